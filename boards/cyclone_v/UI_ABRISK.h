// The board form of Abrisk (board 21): thirteen on-board groups (HPS among
// them) and two 40-pin GPIO headers that one 80-pin card may span.
#pragma once

#include "app/BoardForm.h"
#include "model/BoardRecords.h"

class TFormAbrisk : public TBoardForm<ABRISK_CONFIG> {
public:
    explicit TFormAbrisk(ui::TComponent* owner);

    void SetDefaults(ABRISK_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxSDRAM;
    ui::TCheckBox* CheckBoxHPS;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxIR;
    ui::TCheckBox* CheckBoxVideoIn;
    ui::TCheckBox* CheckBoxADC;
    ui::TCheckBox* CheckBoxPS2;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // GPIO headers: title, card, "Prefix Name:" with its edit, card picture.
    ui::TLabel* Label1;
    ui::TComboBox* ComboBoxGpio0;
    ui::TLabel* Label4;
    ui::TEdit* EditPrefixGpio0;
    ui::TImage* ImageGpio0;
    ui::TLabel* Label2;
    ui::TComboBox* ComboBoxGpio1;
    ui::TLabel* Label5;
    ui::TEdit* EditPrefixGpio1;
    ui::TImage* ImageGpio1;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeVideoIn;
    ui::TShape* ShapeSDRAM;
    ui::TShape* ShapeADC;
    ui::TShape* ShapeIR;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeHPS;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;
    ui::TShape* ShapeKVIR23;  // a dotted line that marks nothing drawn: hidden
    ui::TShape* ShapeEPCQ;

protected:
    bool FillBoard(TMainBoard* board, const ABRISK_CONFIG& Config) override;
    // The HPS notice when the HPS pins were generated.
    void ShowNotices() override;
};
