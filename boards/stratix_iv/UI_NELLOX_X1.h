// The board form of Nellox_X1 (board 8), a Stratix IV GX board in two
// variants with a programmable external PLL, two DDR2 SO-DIMM sockets, two
// GPIO headers (one 80-pin card may take both) and two HSMC ports.
#pragma once

#include "app/BoardForm.h"
#include "model/BoardRecords.h"

class TFormNellox_X1 : public TBoardForm<NELLOX_X1_CONFIG> {
public:
    explicit TFormNellox_X1(ui::TComponent* owner);
    ~TFormNellox_X1() override;

    void SetDefaults(NELLOX_X1_CONFIG& Config) override;

    // The warning about a card on HSMC-A that the port cannot serve whole
    // (shown before the project dialog, never by Save Setting); empty when
    // there is none.
    std::string HsmcAWarning() const;
    // The notices shown after a successful generation, built from the
    // controls; empty when none applies.
    std::string NoticeText() const;

    ui::TComboBox* ComboBoxBoard;
    // The 25 check boxes, in record order.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxSlideSwitch;
    ui::TCheckBox* CheckBoxSata[4];
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxSDCARD;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxUsbOTG;
    ui::TCheckBox* CheckBoxCurrent;
    ui::TCheckBox* CheckBoxTemp;
    ui::TCheckBox* CheckBoxDDR2_0;
    ui::TCheckBox* CheckBoxDDR2_1;
    ui::TCheckBox* CheckBoxPCIe;
    ui::TCheckBox* CheckBoxFan;
    ui::TCheckBox* CheckBoxSSRAM;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxEEPROM;
    ui::TCheckBox* CheckBoxExtPLL;
    ui::TCheckBox* CheckBoxRs232;
    // The programmable PLL's outputs.
    ui::TGroupBox* GroupBoxPLL;
    ui::TComboBox* ComboBoxPLL_HSMA;
    ui::TComboBox* ComboBoxPLL_HSMB;
    ui::TComboBox* ComboBoxPLL_SATA;
    // GPIO headers and HSMC ports.
    ui::TGroupBox* GroupBoxGpio;
    ui::TComboBox* ComboBoxGpio0;
    ui::TEdit* EditPrefixGpio0;
    ui::TImage* ImageGpio0;
    ui::TComboBox* ComboBoxGpio1;
    ui::TEdit* EditPrefixGpio1;
    ui::TImage* ImageGpio1;
    ui::TGroupBox* GroupBoxHsmc;
    ui::TComboBox* ComboBoxHSMC_A;
    ui::TEdit* EditHSMC_A;
    ui::TImage* ImageHSMC_A;
    ui::TComboBox* ComboBoxHSMC_B;
    ui::TEdit* EditHSMC_B;
    ui::TImage* ImageHSMC_B;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeEEPROM;
    ui::TShape* ShapeTemp;
    ui::TShape* ShapeCurrent;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeSlideSwitch;
    ui::TShape* ShapeDDR2_0;
    ui::TShape* ShapeDDR2_1;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapePCIe;
    ui::TShape* ShapeFan;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeUsbOTG;
    ui::TShape* ShapeEthernet;
    ui::TShape* ShapeSata[4];
    ui::TShape* ShapeRs232;
    ui::TShape* ShapeExtPLL[3];
    ui::TShape* ShapeHSMC_A;
    ui::TShape* ShapeHSMC_B;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;

protected:
    bool FillBoard(TMainBoard* board, const NELLOX_X1_CONFIG& Config) override;
    bool ConfirmGenerate() override;
    void ShowNotices() override;
    // A record whose bMax2 is set, or with an 80-pin card on one GPIO header
    // only (or beside another card), cannot be generated: it is not loaded.
    bool IsBoardRecordValid(const NELLOX_X1_CONFIG& Config) const override;
    // A new board type: the whole form is stored and shown again.
    void OnOptionChange(ui::TComboBox* combo) override;
};
