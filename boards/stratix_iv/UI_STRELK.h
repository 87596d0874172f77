// The board form of Strelk (board 12): two FPGA variants, thirteen on-board
// groups with the programmable PLL, a DDR3 SO-DIMM socket and six HSMC ports;
// port HSMC-C can instead carry two 40-pin GPIO headers, edited in the GPIO
// dialog. A small picture shows how the ports' I/O-voltage jumpers and LEDs
// must be set for the chosen cards.
#pragma once

#include "app/BoardForm.h"
#include "boards/stratix_iv/UnitGPIO.h"
#include "model/BoardRecords.h"

class TFormStrelk : public TBoardForm<STRELK_CONFIG> {
public:
    explicit TFormStrelk(ui::TComponent* owner);

    void SetDefaults(STRELK_CONFIG& Config) override;
    void FillCombos() override;
    void ConfigToUI(const STRELK_CONFIG& Config) override;
    bool UIToConfig(STRELK_CONFIG& Config) override;
    void UpdateImages() override;
    void UpdateShapes() override;

    // HSMC-A and HSMC-E carry transceiver lanes and list the cards that need them.
    static bool IsTransceiverPort(int port) { return port == 0 || port == 4; }
    // Port HSMC-C is two GPIO headers (what the mode combo shows).
    bool IsGpioMode() const;
    // The HSMC Default cards of every voltage.
    static bool IsHsmcDefaultCard(int card);
    // The I/O-voltage state of a port's jumper (0: 1.5 V, 1: 1.8 V, 2: 2.5 V,
    // 3: 3.0 V, 4: 3.3 V) for the card its combo shows; HSMC-C in GPIO mode
    // is at 3.0 V.
    int VoltageState(int port) const;
    // The mode's controls of HSMC-C: its card controls, or the GPIO button
    // and the label naming the two GPIO cards.
    void UpdateGpioLabel();
    // Redraws the voltage picture from the ports' cards.
    void DrawVoltagePicture();
    // Names the pin of HSMC connector n (in board order) at a position and
    // sets its direction; false when there is no such pin.
    static bool RenameMasterPin(TMainBoard* board, int n, int position, const std::string& prefix,
                                const std::string& suffix, u8 direction);
    // The boxes shown after a successful generation, as one text ("" none).
    std::string NoticeText() const;

    // Handlers of Strelk's own controls.
    void ButtonGpioClick(ui::TObject* Sender);
    void PaintBoxHintPaint(ui::TObject* Sender);

    // System configuration.
    ui::TComboBox* ComboBoxBoard;
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxTemp;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxPCIe0;
    ui::TCheckBox* CheckBoxPCIe1;
    ui::TCheckBox* CheckBoxFan;
    ui::TCheckBox* CheckBoxSSRAM;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxExtPLL;
    // Programmable PLL.
    ui::TGroupBox* GroupBoxPLL;
    ui::TComboBox* ComboBoxPLL_HSMA;
    ui::TComboBox* ComboBoxPLL_HSME;
    ui::TComboBox* ComboBoxPLL_GXB;
    // HSMC ports A..F.
    ui::TGroupBox* GroupBoxHSMC;
    ui::TComboBox* ComboBoxHSMC[STRELK_HSMC_NUM];
    ui::TEdit* EditHSMC[STRELK_HSMC_NUM];
    ui::TImage* ImageHSMC[STRELK_HSMC_NUM];
    ui::TLabel* LabelHSMCPrefix;  // HSMC-C's prefix label
    ui::TComboBox* ComboBoxHsmcGpio;
    ui::TButton* ButtonGpio;
    ui::TLabel* LabelGPIO;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeTemp;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeFan;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapePCIe_0;
    ui::TShape* ShapePCIe_1;
    ui::TShape* ShapeExtPll_0;
    ui::TShape* ShapeExtPll_1;
    ui::TShape* ShapeExtPll_2;
    ui::TShape* ShapeHSMC[STRELK_HSMC_NUM];
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;
    // The voltage picture and the lines that tie it to the board picture.
    ui::TImage* ImageVol;
    ui::TPaintBox* PaintBoxHint;

    // The GPIO dialog (owned by the form) and the card lists.
    TFormGPIO* m_pFormGPIO;
    TSettings* m_ConfigBase;      // HSMC-B, C, D, F (the form's own settings object)
    TSettings* m_XcvrConfigBase;  // HSMC-A, E
    TSettings* m_GpioConfigBase;  // the GPIO headers

protected:
    bool FillBoard(TMainBoard* board, const STRELK_CONFIG& Config) override;
    // HSMC cards in port order (HSMC-C not in GPIO mode) with the HSMC Default
    // cards' pins renamed, the GPIO cards in GPIO mode, the DDR3 module.
    bool AttachCards(TMainBoard* board, const STRELK_CONFIG& Config) override;
    // GPIO mode: the GPIO prefixes; then the six HSMC ports (HSMC-C out of
    // the check in GPIO mode).
    bool CheckBoardRules(std::string& message) override;
    // The GPIO cards are in their list, and an 80-pin card is on both headers.
    bool IsBoardRecordValid(const STRELK_CONFIG& Config) const override;
    // DDR3, PCI Express and transceiver notices in one box.
    void ShowNotices() override;
    void OnConnectorChange(ui::TComboBox* combo) override;
    void OnOptionChange(ui::TComboBox* combo) override;

private:
    u8 GpioCard(int header) const;
};
