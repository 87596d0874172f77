// The board form of Fenwyr (board 13): 17 on-board groups, one 40-pin GPIO
// header and one HSMC connector, and a Default Setting button.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/FenwyrConfig.h"

class TFormFenwyr : public TBoardForm<FENWYR_CONFIG> {
public:
    explicit TFormFenwyr(ui::TComponent* owner);

    void SetDefaults(FENWYR_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxEEPROM,
        *CheckBoxPS2, *CheckBoxSDCARD, *CheckBoxVGA, *CheckBoxSDRAM, *CheckBoxFlash, *CheckBoxRS232, *CheckBoxSRAM,
        *CheckBoxSma, *CheckBoxAudio, *CheckBoxEthernet, *CheckBoxLCD;
    // The GPIO header and the HSMC connector.
    ui::TComboBox *ComboBoxGpio, *ComboBoxHSMC;
    ui::TEdit *EditPrefixGpio, *EditPrefixHSMC;
    ui::TImage *ImageGpio, *ImageHSMC;
    // Highlight frames on the board picture.
    ui::TShape *ShapeOSC, *ShapeLED, *ShapeSeg7, *ShapeButton, *ShapeSwitch, *ShapeEEPROM, *ShapePS2, *ShapeSDCARD,
        *ShapeVGA, *ShapeSDRAM, *ShapeFlash, *ShapeRS232, *ShapeSRAM, *ShapeSma, *ShapeAudio, *ShapeEthernet,
        *ShapeLCD, *ShapeGpio, *ShapeHSMC;

protected:
    bool FillBoard(TMainBoard* board, const FENWYR_CONFIG& Config) override;
};
