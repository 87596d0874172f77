// The board form of Korvane (board 100), an Arria II GX board with two HSMC
// ports, a DDR2 SO-DIMM socket and a PCI Express edge. It always starts from
// its defaults and never keeps "default.cfg"; it has no highlight frames.
#pragma once

#include "app/BoardForm.h"
#include "boards/stratix_iv/KorvaneConfig.h"

class TFormKorvane : public TBoardForm<KORVANE_CONFIG> {
public:
    explicit TFormKorvane(ui::TComponent* owner);

    void SetDefaults(KORVANE_CONFIG& Config) override;
    // Both rules are looked at; the box shows the text of the last that fails.
    bool Validate() override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxLCD;
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxDIP;
    ui::TCheckBox* CheckBoxDDR2;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxPciBus;
    // Check boxes of the description that nothing reads.
    ui::TCheckBox* CheckBox2;
    ui::TCheckBox* CheckBoxProgSoc;
    ui::TCheckBox* CheckBox6;
    // The HSMC ports.
    ui::TLabel* LabelPortA;
    ui::TComboBox* ComboBoxPortA;
    ui::TEdit* EditPrefixPortA;
    ui::TImage* ImagePortA;
    ui::TLabel* LabelPortB;
    ui::TComboBox* ComboBoxPortB;
    ui::TEdit* EditPrefixPortB;
    ui::TImage* ImagePortB;
    // "Change Main Board" (the family's ButtonMainBoardSelect).
    ui::TButton* Button1;

protected:
    bool FillBoard(TMainBoard* board, const KORVANE_CONFIG& Config) override;
};
