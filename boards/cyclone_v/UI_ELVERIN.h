// The board form of Elverin (board 23), the board the program opens at start:
// seven on-board groups (HPS among them) and two 40-pin GPIO headers.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/ElverinConfig.h"

class TFormElverin : public TBoardForm<ELVERIN_CONFIG> {
public:
    explicit TFormElverin(ui::TComponent* owner);

    void SetDefaults(ELVERIN_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxADC;
    ui::TCheckBox* CheckBoxArduino;
    ui::TCheckBox* CheckBoxHPS;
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
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeADC;
    ui::TShape* ShapeArduino_0;
    ui::TShape* ShapeArduino_1;
    ui::TShape* ShapeHPS;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const ELVERIN_CONFIG& Config) override;
    // The HPS notice when the HPS pins were generated.
    void ShowNotices() override;
};
