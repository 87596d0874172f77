// The board form of Nellox_X2 (board 7), a board with two Stratix IV GX
// FPGAs ("nodes"). The record holds one node record per FPGA; the form shows
// and edits the node its FPGA combo names, and generates that node.
#pragma once

#include "app/BoardForm.h"
#include "boards/stratix_iv/Nellox_X2Config.h"

class TFormNellox_X2 : public TBoardForm<NELLOX_X2_CONFIG> {
public:
    explicit TFormNellox_X2(ui::TComponent* owner);
    ~TFormNellox_X2() override;

    void SetDefaults(NELLOX_X2_CONFIG& Config) override;

    // The node shown (0 or 1): always the FPGA combo's item.
    int GetCurrentNode() const { return m_nNode; }
    // The FPGA combo: the node shown is stored, the chosen one shown.
    void ComboBoxFPGAChange(ui::TObject* Sender);

    ui::TComboBox* ComboBoxBoard;
    ui::TComboBox* ComboBoxFPGA;
    // The 18 check boxes of a node.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxSDCARD;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxUSB;
    ui::TCheckBox* CheckBoxTemp;
    ui::TCheckBox* CheckBoxDDR2;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxPCIe;
    ui::TCheckBox* CheckBoxFPGABridge;
    ui::TCheckBox* CheckBoxFan;
    ui::TCheckBox* CheckBoxSSRAM;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxLCD;
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxEEPROM;
    // The HSMC ports, A first.
    ui::TComboBox* ComboBoxHSMC[NELLOX_X2_HSMC_NUM];
    ui::TEdit* EditHSMC[NELLOX_X2_HSMC_NUM];
    ui::TImage* ImageHSMC[NELLOX_X2_HSMC_NUM];
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeLCD;
    ui::TShape* ShapeEEPROM;
    ui::TShape* ShapeTemp;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeDDR2;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapePCIe;
    ui::TShape* ShapeFPGABridge;
    ui::TShape* ShapeFan;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeUSB;
    ui::TShape* ShapeEthernet;
    ui::TShape* ShapeHSMC[NELLOX_X2_HSMC_NUM];

protected:
    bool FillBoard(TMainBoard* board, const NELLOX_X2_CONFIG& Config) override;
    // Both nodes must be ones the form can show and the table can generate.
    bool IsBoardRecordValid(const NELLOX_X2_CONFIG& Config) const override;

private:
    // A field of the node shown.
    TFlagField NodeFlag(u8 NELLOX_X2_NODE_CONFIG::*field);

    int m_nNode = 0;
};
