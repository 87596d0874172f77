// The board form of Drumak (board 2): fourteen on-board groups and two 40-pin
// GPIO headers that one 80-pin card can span; one of the older forms.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/DrumakConfig.h"

class TFormDrumak : public TBoardForm<DRUMAK_CONFIG> {
public:
    explicit TFormDrumak(ui::TComponent* owner);
    ~TFormDrumak() override;

    void SetDefaults(DRUMAK_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxRS232;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxPS2;
    ui::TCheckBox* CheckBoxSDCARD;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxSRAM;
    ui::TCheckBox* CheckBoxSDRAM;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxSma;
    // The labels of the configuration group: "Project Name:" (Label3), the
    // headers' headings (Label1, Label2) and their "Prefix Name:" labels
    // (Label4, Label5).
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    // GPIO headers.
    ui::TComboBox* ComboBoxGpio0;
    ui::TEdit* EditPrefixGpio0;
    ui::TImage* ImageGpio0;
    ui::TComboBox* ComboBoxGpio1;
    ui::TEdit* EditPrefixGpio1;
    ui::TImage* ImageGpio1;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeRS232;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeSRAM;
    ui::TShape* ShapeSDRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const DRUMAK_CONFIG& Config) override;
};
