// The board form of Ulvaran (board 16): a Stratix V board without card
// connectors, two DDR3 SO-DIMM sockets, and three programmable oscillators
// (Si570, CDCM61001, CDCM61004) for its transceiver reference clocks.
#pragma once

#include "app/BoardForm.h"

class TFormUlvaran : public TBoardForm<ULVARAN_CONFIG> {
public:
    explicit TFormUlvaran(ui::TComponent* owner);

    void SetDefaults(ULVARAN_CONFIG& Config) override;

    // Interfaces that need the oscillators.
    bool AnySfp() const;
    bool AnySata() const;
    // The notice after a generation (empty: no box).
    std::string BoardNotice() const;

    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch;
    ui::TCheckBox *CheckBoxSata_0, *CheckBoxSata_1, *CheckBoxSata_2, *CheckBoxSata_3, *CheckBoxSma, *CheckBoxTemp;
    ui::TCheckBox *CheckBoxDDR3_0, *CheckBoxDDR3_1, *CheckBoxQdrA, *CheckBoxQdrB, *CheckBoxQdrC, *CheckBoxQdrD;
    ui::TCheckBox *CheckBoxSfpA, *CheckBoxSfpB, *CheckBoxSfpC, *CheckBoxSfpD, *CheckBoxPCIe, *CheckBoxFan;
    ui::TCheckBox *CheckBoxFlash, *CheckBoxRs422;
    ui::TGroupBox* GroupBoxOscillator;
    ui::TComboBox *ComboBoxSi570, *ComboBoxCdcm61001, *ComboBoxCdcm61004;

    ui::TShape *ShapeOSC, *ShapeLED, *ShapeRJ45LED, *ShapeBracketLED, *ShapeSeg7, *ShapeTemp, *ShapeButton;
    ui::TShape *ShapeSwitch, *ShapeFlash, *ShapePCIe, *ShapeFan, *ShapeSma, *ShapeRs422, *ShapeDDR3_0, *ShapeDDR3_1;
    ui::TShape *ShapeSata_0, *ShapeSata_1, *ShapeSata_2, *ShapeSata_3, *ShapeSfp_A, *ShapeSfp_B, *ShapeSfp_C;
    ui::TShape *ShapeSfp_D, *ShapeQDRII_A, *ShapeQDRII_B, *ShapeQDRII_C, *ShapeQDRII_D, *ShapeCdcm61001;
    ui::TShape *ShapeCdcm61004, *ShapeSi570;

protected:
    bool FillBoard(TMainBoard* board, const ULVARAN_CONFIG& Config) override;
    // The questions about oscillators left unset for the interfaces ticked.
    bool ConfirmGenerate() override;
    void ShowNotices() override;
};
