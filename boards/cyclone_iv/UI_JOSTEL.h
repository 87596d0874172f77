// The board form of Jostel (board 4): 21 on-board groups and two 40-pin GPIO
// headers that one 80-pin card can span; one of the older forms.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/JostelConfig.h"

class TFormJostel : public TBoardForm<JOSTEL_CONFIG> {
public:
    explicit TFormJostel(ui::TComponent* owner);
    ~TFormJostel() override;

    void SetDefaults(JOSTEL_CONFIG& Config) override;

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
    ui::TCheckBox* CheckBoxSDRAM1;
    ui::TCheckBox* CheckBoxSDRAM2;
    ui::TCheckBox* CheckBoxSSRAM;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxUSB;
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxTvDecode1;
    ui::TCheckBox* CheckBoxTvDecode2;
    ui::TCheckBox* CheckBoxIR;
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
    // Highlight frames on the board picture (the LED box drives two).
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeRS232;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeLEDG8;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeLCD;
    ui::TShape* ShapeSDRAM1;
    ui::TShape* ShapeSDRAM2;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeUSB;
    ui::TShape* ShapeEthernet;
    ui::TShape* ShapeTvDecode1;
    ui::TShape* ShapeTvDecode2;
    ui::TShape* ShapeIR;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const JOSTEL_CONFIG& Config) override;
};
