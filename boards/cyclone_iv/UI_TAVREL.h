// The board form of Tavrel (board 11): six on-board groups, the DDR2 SO-DIMM
// socket with its module, and two KVIR connectors that take KVIR cards and
// some HSMC cards; one of the older forms.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_iv/TavrelConfig.h"

class TFormTavrel : public TBoardForm<TAVREL_CONFIG> {
public:
    explicit TFormTavrel(ui::TComponent* owner);
    ~TFormTavrel() override;

    // The defaults leave BoardId and Size 0: UIToConfig writes them.
    void SetDefaults(TAVREL_CONFIG& Config) override;
    // The KVIR rule's text is the one shown when the project name is empty
    // as well.
    bool Validate() override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxGpio;
    ui::TCheckBox* CheckBoxDDR2;
    ui::TCheckBox* CheckBoxPciBus;
    // The board picture (the family's ImageBoard).
    ui::TImage* Image1;
    // The labels of the configuration group: "Project Name:" (Label3), the
    // connectors' headings (Label1 KVIR 2/3, Label2 KVIR 1) and their
    // "Prefix Name:" labels (Label4, Label5).
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    // KVIR connectors.
    ui::TComboBox* ComboBoxKVIR23;
    ui::TEdit* EditPrefixKVIR23;
    ui::TImage* ImageKVIR23;
    ui::TComboBox* ComboBoxKVIR1;
    ui::TEdit* EditPrefixKVIR1;
    ui::TImage* ImageKVIR1;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapePio;
    ui::TShape* ShapeDDR2;
    ui::TShape* ShapeBridge;
    ui::TShape* ShapeKVIR1;
    ui::TShape* ShapeKVIR2;
    ui::TShape* ShapeKVIR3;
    ui::TShape* ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const TAVREL_CONFIG& Config) override;
};
