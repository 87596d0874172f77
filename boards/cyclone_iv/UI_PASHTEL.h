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
