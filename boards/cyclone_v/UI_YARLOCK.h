// The board form of Yarlock (board 19): ten peripheral groups and one HSMC
// connector whose bank voltage (a jumper on the board) the user names; the
// voltage chooses the card list, the cards' I/O standard and the jumper
// warning after generation.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/YarlockConfig.h"

class TFormYarlock : public TBoardForm<YARLOCK_CONFIG> {
public:
    explicit TFormYarlock(ui::TComponent* owner);

    void SetDefaults(YARLOCK_CONFIG& Config) override;

    // The card list of a voltage index: 0 3.3 V, 2 1.8 V, 3 1.5 V, any other
    // the 2.5 V list (the settings object's own).
    TSettings* GetHsmcList(int voltage) const;
    // The warning after a successful generation at another voltage than 2.5 V.
    static std::string JumperWarning();

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxIR;
    ui::TCheckBox* CheckBoxSi5338;
    ui::TCheckBox* CheckBoxTemperature;
    // The HSMC connector and its bank voltage.
    TConnectorControls Hsmc;
    ui::TComboBox* ComboBoxHsmcVol;
    ui::TComboBox* ComboBoxHSMC;
    ui::TEdit* EditPrefixHSMC;
    ui::TImage* ImageHSMC;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeIR;
    ui::TShape* ShapeTemperature;
    ui::TShape* ShapeSi5338;
    ui::TShape* ShapeHSMC;
    ui::TShape* ShapeHsmc3V3;
    ui::TShape* ShapeHsmc2V5;
    ui::TShape* ShapeHsmc1V8;
    ui::TShape* ShapeHsmc1V5;

protected:
    bool FillBoard(TMainBoard* board, const YARLOCK_CONFIG& Config) override;
    // The jumper warning when the voltage is not the board's default.
    void ShowNotices() override;

private:
    TSettings* m_HsmcLists[YARLOCK_HSMC_VOLTAGE_NUM] = {};  // by voltage index
    int m_Voltage = -1;                                    // the voltage combo's option id
};
