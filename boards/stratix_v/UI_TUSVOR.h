// The board form of Tusvor (board 15): a Stratix V board without card
// connectors, with DDR3 and QDRII+ memories on board, two SFP+ cages, a SATA
// host port, and two programmable oscillators (Si570, CDCM61004) for the
// SFP+ reference clocks.
#pragma once

#include "app/BoardForm.h"

class TFormTusvor : public TBoardForm<TUSVOR_CONFIG> {
public:
    explicit TFormTusvor(ui::TComponent* owner);

    void SetDefaults(TUSVOR_CONFIG& Config) override;

    // Both oscillators serve the SFP+ cages only.
    bool AnySfp() const;
    // The notice after a generation (empty: no box).
    std::string BoardNotice() const;

    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxTemp, *CheckBoxDDR3_0;
    ui::TCheckBox *CheckBoxDDR3_1, *CheckBoxQdrA, *CheckBoxQdrB, *CheckBoxQdrC, *CheckBoxQdrD, *CheckBoxSfpA;
    ui::TCheckBox *CheckBoxSfpB, *CheckBoxSata, *CheckBoxPCIe, *CheckBoxFan, *CheckBoxFlash, *CheckBoxRs422;
    ui::TGroupBox* GroupBoxOscillator;
    ui::TComboBox *ComboBoxSi570, *ComboBoxCdcm61004;

    ui::TShape *ShapeOSC, *ShapeLED, *ShapeTemp, *ShapeButton, *ShapeSwitch, *ShapeFlash, *ShapePCIe, *ShapeFan;
    ui::TShape *ShapeRs422, *ShapeDDR3_0, *ShapeDDR3_1, *ShapeQDRII_A, *ShapeQDRII_B, *ShapeQDRII_C, *ShapeQDRII_D;
    ui::TShape *ShapeSfp_A, *ShapeSfp_B, *ShapeSata, *ShapeCdcm61004, *ShapeSi570;

protected:
    bool FillBoard(TMainBoard* board, const TUSVOR_CONFIG& Config) override;
    bool ConfirmGenerate() override;
    void ShowNotices() override;
};
