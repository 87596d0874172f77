// The board form of Lumbrid (board 5): 22 on-board groups, one 40-pin GPIO
// header and one HSMC port, each behind an I/O bank whose voltage the user
// chooses. The voltage chooses the connector's card list, the GPIO header's
// card below 3.3 V, the standard an HSMC card is loaded with, and the jumper
// warning after generating.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/LumbridConfig.h"

class TFormLumbrid : public TBoardForm<LUMBRID_CONFIG> {
public:
    explicit TFormLumbrid(ui::TComponent* owner);

    void SetDefaults(LUMBRID_CONFIG& Config) override;

    // The HSMC card list of a voltage index (the 2.5 V list for any index
    // outside the four).
    TSettings* GetHsmcList(int voltageIndex) const;
    // The GPIO card list.
    TSettings* GpioList() const { return m_GpioList; }

    // Peripheral groups.
    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxEEPROM,
        *CheckBoxPS2, *CheckBoxSDCARD, *CheckBoxVGA, *CheckBoxLCD, *CheckBoxSDRAM, *CheckBoxFlash, *CheckBoxRS232,
        *CheckBoxSRAM, *CheckBoxSma, *CheckBoxAudio, *CheckBoxIR, *CheckBoxUSB, *CheckBoxEthernet0,
        *CheckBoxEthernet1, *CheckBoxTvDecode, *CheckBoxEJTAG;
    // The two banks and their connectors.
    ui::TComboBox* ComboBoxGpioVol;
    ui::TComboBox* ComboBoxHsmcVol;
    ui::TLabel* LabelGpio;
    ui::TComboBox* ComboBoxGpio;
    ui::TEdit* EditPrefixGpio;
    ui::TImage* ImageGpio;
    ui::TLabel* LabelHSMC;
    ui::TComboBox* ComboBoxHSMC;
    ui::TEdit* EditPrefixHSMC;
    ui::TImage* ImageHSMC;
    // Highlight frames on the board picture.
    ui::TShape *ShapeOSC, *ShapeLED, *ShapeLEDG8, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeEEPROM, *ShapePS2,
        *ShapeSDCARD, *ShapeVGA, *ShapeLCD, *ShapeSDRAM, *ShapeFlash, *ShapeRS232, *ShapeSRAM, *ShapeSma, *ShapeAudio,
        *ShapeIR, *ShapeUSB, *ShapeEthernet0, *ShapeEthernet1, *ShapeTvDecode, *ShapeEJTAG, *ShapeGpio, *ShapeHSMC;
    // The bank voltage picture below the board picture and its marks, one
    // per bank and voltage, in the voltage indexes' order.
    ui::TImage* Image1;
    ui::TShape *ShapeGpio3V3, *ShapeGpio2V5, *ShapeGpio1V8, *ShapeGpio1V5;
    ui::TShape *ShapeHsmc3V3, *ShapeHsmc2V5, *ShapeHsmc1V8, *ShapeHsmc1V5;

protected:
    bool FillBoard(TMainBoard* board, const LUMBRID_CONFIG& Config) override;
    // Below 3.3 V the GPIO header gets the voltage's own default card.
    bool PrepareGenerationRecord(LUMBRID_CONFIG& Config) override;
    // The jumper warning when a bank voltage left its default.
    void ShowNotices() override;

private:
    int m_GpioVoltage = -1;  // option ids of the voltage combos
    int m_HsmcVoltage = -1;
    TSettings* m_GpioList = nullptr;
    TSettings* m_HsmcLists[LUMBRID_VOLTAGE_NUM] = {};
};
