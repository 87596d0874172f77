// The board form of Vessamor (board 18): a Stratix V board with four SFP+
// cages, two SATA ports, an HSMC connector with transceivers, and two
// programmable oscillators (Si570, CDCM61004) for their reference clocks.
#pragma once

#include "app/BoardForm.h"

class TFormVessamor : public TBoardForm<VESSAMOR_CONFIG> {
public:
    explicit TFormVessamor(ui::TComponent* owner);

    void SetDefaults(VESSAMOR_CONFIG& Config) override;

    // What needs the oscillators.
    bool AnySfp() const;
    bool AnySata() const;
    bool HsmcCardHasTransceiver() const;
    bool NeedCdcm() const { return AnySata() || AnySfp() || HsmcCardHasTransceiver(); }
    // The HSMC Default cards, which get the prefix "HSMC_" when none is typed.
    static bool IsHsmcDefaultCard(u8 card);
    // The transceiver notice after a generation (empty: no box).
    std::string TransceiverNotice() const;

    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSata_0, *CheckBoxSata_1;
    ui::TCheckBox *CheckBoxSma, *CheckBoxTemp, *CheckBoxSfpA, *CheckBoxSfpB, *CheckBoxSfpC, *CheckBoxSfpD;
    ui::TCheckBox *CheckBoxPCIe, *CheckBoxFan, *CheckBoxFlash, *CheckBoxSSRAM, *CheckBoxRs422;
    ui::TGroupBox *GroupBoxOscillator, *GroupBoxHsmc;
    ui::TComboBox *ComboBoxSi570, *ComboBoxCdcm61004;
    ui::TComboBox* ComboBoxHSMC_A;
    ui::TEdit* EditHSMC_A;
    ui::TImage* ImageHSMC_A;

    ui::TShape *ShapeOSC, *ShapeLED, *ShapeBracketLED, *ShapeRJ45LED, *ShapeTemp, *ShapeButton, *ShapeSwitch;
    ui::TShape *ShapeSSRAM, *ShapeFlash, *ShapePCIe, *ShapeFan, *ShapeSma, *ShapeRs422, *ShapeSata_0, *ShapeSata_1;
    ui::TShape *ShapeSfp_A, *ShapeSfp_B, *ShapeSfp_C, *ShapeSfp_D, *ShapeCdcm61004, *ShapeSi570, *ShapeHSMC;

protected:
    bool FillBoard(TMainBoard* board, const VESSAMOR_CONFIG& Config) override;
    bool ConfirmGenerate() override;
    void ShowNotices() override;
    // A transceiver card needs the CDCM61004.
    void OnConnectorChange(ui::TComboBox*) override { UpdateOptionStates(); }
    // The card's buses stay whole across the connector's input-only
    // positions.
    bool AttachCards(TMainBoard* board, const VESSAMOR_CONFIG& Config) override;
};
