// The board form of Pashtel (board 50): five on-board groups and one HSMC
// port; one of the older forms.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/PashtelConfig.h"

class TFormPashtel : public TBoardForm<PASHTEL_CONFIG> {
public:
    explicit TFormPashtel(ui::TComponent* owner);
    ~TFormPashtel() override;

    void SetDefaults(PASHTEL_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxFlashSSRAM;
    ui::TCheckBox* CheckBoxSDRAM;
    // The board picture (the family's ImageBoard).
    ui::TImage* Image1;
    // The labels of the configuration group: "Project Name:" (Label3), the
    // HSMC port's heading (Label1) and its "Prefix Name:" label (Label4).
    ui::TLabel* Label1;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    // The HSMC port.
    ui::TComboBox* ComboBoxHSMC;
    ui::TEdit* EditPrefixHSMC;
    ui::TImage* ImageHSMC;
    // Highlight frames on the board picture ("Flash and SSRAM" drives two).
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeDDR;
    ui::TShape* ShapeHSMC;

protected:
    bool FillBoard(TMainBoard* board, const PASHTEL_CONFIG& Config) override;
};
