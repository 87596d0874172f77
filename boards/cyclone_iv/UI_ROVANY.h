// The board form of Rovany (board 10): ten on-board groups and two 40-pin
// GPIO headers that never couple. A header with the default GPIO card and no
// prefix is named with the prefix "GPIO"; "default.cfg" is written whenever
// the form goes.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/RovanyConfig.h"

class TFormRovany : public TBoardForm<ROVANY_CONFIG> {
public:
    explicit TFormRovany(ui::TComponent* owner);
    ~TFormRovany() override;

    void SetDefaults(ROVANY_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSDRAM, *CheckBoxADC,
        *CheckBoxAccelerometer, *CheckBoxEEPROM, *CheckBoxEPCS, *CheckBoxHeader;
    // GPIO headers.
    ui::TComboBox *ComboBoxGpio0, *ComboBoxGpio1;
    ui::TEdit *EditPrefixGpio0, *EditPrefixGpio1;
    ui::TImage *ImageGpio0, *ImageGpio1;
    // Highlight frames on the board picture.
    ui::TShape *ShapeOSC, *ShapeLED, *ShapeButton, *ShapeSwitch, *ShapeSDRAM, *ShapeADC, *ShapeAccelerometer,
        *ShapeEEPROM, *ShapeEPCS, *ShapeHeader, *ShapeGpio0, *ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const ROVANY_CONFIG& Config) override;
    // The default GPIO card without a prefix takes the prefix "GPIO".
    bool PrepareGenerationRecord(ROVANY_CONFIG& Config) override;
};
