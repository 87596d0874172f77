// The board form of Corvale (board 25): nine peripheral groups and two 40-pin
// GPIO headers, which one 80-pin card may span.
#pragma once

#include "app/BoardForm.h"
#include "model/BoardRecords.h"

class TFormCorvale : public TBoardForm<CORVALE_CONFIG> {
public:
    explicit TFormCorvale(ui::TComponent* owner);

    void SetDefaults(CORVALE_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxSDRAM;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxPS2;
    ui::TCheckBox* CheckBoxSdCard;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // GPIO headers: title, card, "Prefix Name:" with its edit, card picture.
    TConnectorControls Gpio0;
    TConnectorControls Gpio1;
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
    ui::TShape* ShapeSDRAM;
    ui::TShape* ShapeSdCard;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;
    // A dotted line of the form description that no setting shows.
    ui::TShape* ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const CORVALE_CONFIG& Config) override;
};
