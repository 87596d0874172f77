// The board form of Tamblin (board 27): an Arria 10 board without card
// connectors, two DDR3 SO-DIMM sockets, four QDRII+ SRAMs, four QSFP+ cages
// and two programmable clock chips whose outputs (Si5340A for the cages,
// Si5340B for the memories and the on-board PCIe clock) the user chooses.
#pragma once

#include "app/BoardForm.h"

class TFormTamblin : public TBoardForm<TAMBLIN_CONFIG> {
public:
    explicit TFormTamblin(ui::TComponent* owner);

    void SetDefaults(TAMBLIN_CONFIG& Config) override;
    // Every box, the highest frequencies.
    void ButtonButtonDefaultAllSettingClick(ui::TObject* Sender);

    // The question before generating (empty: none) and the notice after it.
    std::string OscillatorQuestion() const;
    std::string BoardNotice() const;

    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSma;
    ui::TCheckBox *CheckBoxTemp, *CheckBoxPower, *CheckBoxDDR3_0, *CheckBoxDDR3_1, *CheckBoxQdrA, *CheckBoxQdrB;
    ui::TCheckBox *CheckBoxQdrC, *CheckBoxQdrD, *CheckBoxQsfpA, *CheckBoxQsfpB, *CheckBoxQsfpC, *CheckBoxQsfpD;
    ui::TCheckBox *CheckBoxPCIe, *CheckBoxFan, *CheckBoxFlash, *CheckBoxPceiClk;
    ui::TGroupBox *GroupBoxSi5340A, *GroupBoxSi5340B;
    ui::TComboBox *ComboBoxDi5340A_A, *ComboBoxDi5340A_B, *ComboBoxDi5340A_C, *ComboBoxDi5340A_D;
    ui::TComboBox *ComboBoxDi5340B_DDR3, *ComboBoxDi5340B_QDRII, *ComboBoxDi5340B_PCIE;
    ui::TButton* ButtonAllSetting;
    // The combos of each chip, entry i belonging to index field i.
    std::vector<ui::TComboBox*> m_pSi5340ACombo, m_pSi5340BCombo;

    ui::TShape *ShapeOSC, *ShapeLED, *ShapeBracketLED, *ShapeSeg7, *ShapeTemp, *ShapeButton, *ShapeSwitch;
    ui::TShape *ShapeFlash, *ShapePCIe, *ShapeFan, *ShapeSma, *ShapeDDR3_0, *ShapeDDR3_1, *ShapeQDRII_A;
    ui::TShape *ShapeQDRII_B, *ShapeQDRII_C, *ShapeQDRII_D, *ShapeQsfp_A, *ShapeQsfp_B, *ShapeQsfp_C, *ShapeQsfp_D;
    // Frames of the form that no setting shows: they stay hidden.
    ui::TShape *ShapeRs422, *ShapeCdcm61004, *ShapeSi570, *ShapeCdcm61001;

protected:
    bool FillBoard(TMainBoard* board, const TAMBLIN_CONFIG& Config) override;
    bool ConfirmGenerate() override;
    void ShowNotices() override;

private:
    bool AnyDdr3() const;
    bool AnyQdr2() const;
};
