// The board form of Hollent (board 29): a Stratix V board in two device
// variants with four FMC ports, a 40-pin GPIO header, a DDR3 SO-DIMM socket
// and a programmable PLL whose eight outputs the user chooses.
#pragma once

#include "app/BoardForm.h"

class TFormHollent : public TBoardForm<HOLLENT_CONFIG> {
public:
    explicit TFormHollent(ui::TComponent* owner);

    void SetDefaults(HOLLENT_CONFIG& Config) override;

    // FMC-A and FMC-D carry transceivers: their card lists hold such cards.
    static bool IsTransceiverPort(int port) { return port == 0 || port == 3; }
    // The notices after a generation (empty: no box).
    std::string BoardNotice() const;

    ui::TLabel* LabelBoard;
    ui::TComboBox* ComboBoxBoard;
    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxSma, *CheckBoxTemp;
    ui::TCheckBox *CheckBoxPower, *CheckBoxDDR3, *CheckBoxPCIe, *CheckBoxSataHost, *CheckBoxSataDevice;
    ui::TCheckBox *CheckBoxUart2Usb, *CheckBoxSdcard, *CheckBoxFan, *CheckBoxSSRAM, *CheckBoxFlash, *CheckBoxExtPLL;
    ui::TGroupBox *GroupBoxFmc, *GroupBoxGpio, *GroupBoxPll;
    ui::TComboBox *ComboBoxFmc_A, *ComboBoxFmc_B, *ComboBoxFmc_C, *ComboBoxFmc_D, *ComboBoxGpio;
    ui::TEdit *EditFmc_A, *EditFmc_B, *EditFmc_C, *EditFmc_D, *EditGpio;
    ui::TImage *ImageFmc_A, *ImageFmc_B, *ImageFmc_C, *ImageFmc_D, *ImageGpio;
    // The PLL outputs, in the order of the record's indexes.
    ui::TComboBox *ComboBoxPLL_FMCA, *ComboBoxPLL_FMCA_PLUS, *ComboBoxPLL_FMCD, *ComboBoxPLL_FMCD_PLUS;
    ui::TComboBox *ComboBoxPLL_SATA_HOST, *ComboBoxPLL_SATA_DEVICE, *ComboBoxPLL_PCIE, *ComboBoxPLL_DDR3;
    std::vector<ui::TComboBox*> m_pPllCombo;
    // The FMC ports' combos and prefix edits, port A first.
    std::vector<ui::TComboBox*> m_pFmcCombo;
    std::vector<ui::TEdit*> m_pFmcPrefixEdit;

    ui::TShape *ShapeOSC, *ShapeLED, *ShapeTemp, *ShapePower, *ShapeButton, *ShapeSwitch, *ShapeDDR3, *ShapeSSRAM;
    ui::TShape *ShapeFlash, *ShapePCIe, *ShapeFan, *ShapeSma, *ShapeSataHost, *ShapeSataDevice, *ShapeSdcard;
    ui::TShape *ShapeUart2Usb, *ShapeFmc_A, *ShapeFmc_B, *ShapeFmc_C, *ShapeFmc_D, *ShapeGpio;

protected:
    bool FillBoard(TMainBoard* board, const HOLLENT_CONFIG& Config) override;
    void ShowNotices() override;
};
