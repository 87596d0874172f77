// The board form of Quenlo (board 1): twelve on-board groups and two 40-pin
// GPIO headers that one 80-pin card can span; one of the older forms.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/QuenloConfig.h"

class TFormQuenlo : public TBoardForm<QUENLO_CONFIG> {
public:
    explicit TFormQuenlo(ui::TComponent* owner);
    ~TFormQuenlo() override;

    void SetDefaults(QUENLO_CONFIG& Config) override;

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
    ui::TCheckBox* CheckBoxLCD;
    ui::TCheckBox* CheckBoxSDRAM;
    ui::TCheckBox* CheckBoxFlash;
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
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeRS232;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeSDRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeLCD;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const QUENLO_CONFIG& Config) override;
};
