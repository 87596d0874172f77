/*
 * Builds and drives the form for the X1 board record NELLOX_X1_CONFIG. The constructor draws the
 * board picture with its highlight frames, the buttons, 25 check boxes, the PLL output combos, two
 * GPIO headers and two HSMC ports. It then binds each control to its record field and calls
 * InitBoardForm last. Around generation, the overrides add this board's rules: ConfirmGenerate
 * shows HsmcAWarning, ShowNotices shows NoticeText, IsBoardRecordValid refuses some records, and
 * FillBoard hands the record to CONFIG_NELLOX_X1. A new board type stores and reshows the whole
 * form, and the destructor saves the default setting.
 */
#include "boards/stratix_iv/UI_NELLOX_X1.h"

#include <iterator>

#include "boards/stratix_iv/CONFIG_NELLOX_X1.h"

namespace {

// Built by value for the base constructor; each field the form depends on is set here explicitly.
TBoardFormOptions NelloxOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Nellox";
    // Pairs with the destructor, which calls SaveDefaultCfg.
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.LoadFailureBox = true;
    // After a successful generation only notices follow: the ShowNotices override supplies them
    // and shows no box when NoticeText is empty.
    options.AfterSuccess = TAfterSuccess::NoticesOnly;
    options.GenerationRecord = TGenerationRecord::Own;
    options.WriteRecordHead = false;  // BoardId and Size stay as the defaults or the file put them
    options.LimitPrefixEdits = false;
    options.GpioDefaultPairExempt = false;
    return options;
}

// Shared first sentence of three of the four non-empty HsmcAWarning results; only a SATA card on
// HSMC-A with HSMC-B already taken gets a text of its own.
const char* const kXcvr4 =
    "Both XCVR_TX4p and XCVR_RX4p pins are not connected to Nellox FPGA through HSMC-A Connector.";

}  // namespace

// Order matters here: frames and controls are created first because the Bind calls below take
// their pointers, and InitBoardForm runs only after every binding.
TFormNellox_X1::TFormNellox_X1(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_NELLOX_X1, NelloxOptions()) {
    SetName("FormNellox_X1");
    SetCaption("Varvel - Nellox Quillon V 1.1.2");
    SetClientSize(828, 721);

    // Left: the logos, the board, the buttons (Default Setting and Change Main
    // Board on the third row) and the HSMC ports. Right: the configuration
    // group, the GPIO headers and the PLL's outputs.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {221, 428, 204, 40});
    CreatePanel({8, 60, 417, 268}, "Nellox FPGA Board", "Nellox_X1_400_BITMAP", 8, 48);
    ShapeHSMC_A = AddFrame("ShapeHSMC_A", {12, 52, 110, 14});
    ShapeHSMC_B = AddFrame("ShapeHSMC_B", {130, 52, 110, 14});
    ShapeGpio0 = AddFrame("ShapeGpio0", {250, 52, 70, 12});
    ShapeGpio1 = AddFrame("ShapeGpio1", {330, 52, 70, 12});
    ShapeDDR2_0 = AddFrame("ShapeDDR2_0", {12, 74, 108, 18});
    ShapeDDR2_1 = AddFrame("ShapeDDR2_1", {12, 96, 108, 18});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {12, 120, 50, 20});
    ShapeFlash = AddFrame("ShapeFlash", {68, 120, 50, 20});
    ShapeEEPROM = AddFrame("ShapeEEPROM", {12, 146, 24, 14});
    ShapeTemp = AddFrame("ShapeTemp", {42, 146, 16, 14});
    ShapeCurrent = AddFrame("ShapeCurrent", {64, 146, 24, 14});
    ShapeFan = AddFrame("ShapeFan", {94, 144, 24, 24});
    ShapeOSC = AddFrame("ShapeOSC", {208, 88, 16, 12});
    // Three PLL frames stacked 16 apart in one column: i = 0, 1, 2 give tops 106, 122 and 138.
    for (int i = 0; i < 3; ++i)
        ShapeExtPLL[i] = AddFrame(platform::Format("ShapeExtPLL%d", i), {208, 106 + 16 * i, 14, 12});
    ShapeUsbOTG = AddFrame("ShapeUsbOTG", {232, 76, 24, 18});
    ShapeEthernet = AddFrame("ShapeEthernet", {262, 76, 70, 24});
    // A two-by-two grid where i % 2 picks the column and i / 2 the row, so Sata 0 is at (340, 76),
    // 1 at (370, 76), 2 at (340, 92) and 3 at (370, 92).
    for (int i = 0; i < 4; ++i)
        ShapeSata[i] = AddFrame(platform::Format("ShapeSata_%d", i), {340 + 30 * (i % 2), 76 + 16 * (i / 2), 26, 12});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {232, 104, 24, 30});
    ShapeSma = AddFrame("ShapeSma", {340, 110, 56, 14});
    ShapeRs232 = AddFrame("ShapeRs232", {340, 130, 42, 18});
    ShapeLED = AddFrame("ShapeLED", {232, 166, 60, 8});
    ShapeSeg7 = AddFrame("ShapeSeg7", {302, 156, 40, 24});
    ShapeButton = AddFrame("ShapeButton", {232, 182, 60, 16});
    ShapeSwitch = AddFrame("ShapeSwitch", {12, 178, 60, 14});
    ShapeSlideSwitch = AddFrame("ShapeSlideSwitch", {80, 178, 40, 14});
    ShapePCIe = AddFrame("ShapePCIe", {130, 244, 110, 12});

    CreateButtons(8, 336, 204, 40, 9, 6);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    // Default Setting sits at y 428, the row that CreateTopBar's third rectangle also uses at x
    // 221, so the two buttons share the third row.
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {8, 428, 204, 40});

    CreateConfigGroup({432, 8, 388, 384}, 16, 52, 200);
    // The only option combo; OnOptionChange reacts to this one alone.
    ComboBoxBoard = AddOptionCombo("ComboBoxBoard", "Board Type:", 232, 32, 140);
    // One table holds each check box's member, name and caption so that a single loop can create
    // all of them.
    struct Box {
        ui::TCheckBox** Control;
        const char* Name;
        const char* Caption;
    };
    // Table order is record order. The loop places entry i in column i / 13 and row i % 13: entry
    // 12 (SMA) ends the first column at x 16, y 352, and entry 13 (USB OTG) starts the second at x
    // 200, y 88. With 25 entries, the second column is one short.
    const Box boxes[] = {
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK "},
        {&CheckBoxLED, "CheckBoxLED", "LED x  8"},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 2"},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4"},
        {&CheckBoxSwitch, "CheckBoxSwitch", "DIP Switch x 8"},
        {&CheckBoxSlideSwitch, "CheckBoxSlideSwitch", "Slide Switch x 4"},
        {&CheckBoxSata[0], "CheckBoxSata_0", "Sata Host 0"},
        {&CheckBoxSata[1], "CheckBoxSata_1", "Sata Host 1"},
        {&CheckBoxSata[2], "CheckBoxSata_2", "Sata Device 0"},
        {&CheckBoxSata[3], "CheckBoxSata_3", "Sata Device 1"},
        {&CheckBoxEthernet, "CheckBoxEthernet", "Ethernet x 4"},
        {&CheckBoxSDCARD, "CheckBoxSDCARD", "SD CARD"},
        {&CheckBoxSma, "CheckBoxSma", "SMA"},
        {&CheckBoxUsbOTG, "CheckBoxUsbOTG", "USB OTG"},
        {&CheckBoxCurrent, "CheckBoxCurrent", "Power Measurement"},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature"},
        {&CheckBoxDDR2_0, "CheckBoxDDR2_0", "DDR2 SODIMM_1"},
        {&CheckBoxDDR2_1, "CheckBoxDDR2_1", "DDR2 SODIMM_2"},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe"},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control"},
        {&CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM (2MB)"},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (64MB)"},
        {&CheckBoxEEPROM, "CheckBoxEEPROM", "EEPROM"},
        {&CheckBoxExtPLL, "CheckBoxExtPLL", "Programmable PLL"},
        {&CheckBoxRs232, "CheckBoxRs232", "RS-232"},
    };
    // In record order, two columns of 13.
    for (size_t i = 0; i < std::size(boxes); ++i)
        *boxes[i].Control = AddCheckBox(boxes[i].Name, boxes[i].Caption, 16 + 184 * static_cast<int>(i / 13),
                                        88 + 22 * static_cast<int>(i % 13), 176);
    CheckBoxUsbOTG->SetHint("High-Speed USB FIFO");
    CheckBoxDDR2_0->SetHint("Up to 4GB, 800 data rate");
    CheckBoxDDR2_1->SetHint("Up to 4GB, 800 data rate");

    // The GPIO group and the PLL group stack in the right column below the configuration group, at
    // tops 398 and 610.
    GroupBoxGpio = ui::NewControl<ui::TGroupBox>(this, "GroupBoxGpio", 432, 398, 388, 206);
    GroupBoxGpio->SetCaption("GPIO Expansion");
    // Each call returns a combo, a prefix edit and a picture; the two headers sit 90 apart inside
    // the group.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 22, 240, GroupBoxGpio);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 112, 240, GroupBoxGpio);
    ComboBoxGpio0 = gpio0.Combo;
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    ComboBoxGpio1 = gpio1.Combo;
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    // The programmable PLL's three outputs, each in MHz.
    GroupBoxPLL = ui::NewControl<ui::TGroupBox>(this, "GroupBoxPLL", 432, 610, 388, 106);
    GroupBoxPLL->SetCaption("Programmable PLL");
    // Index i names the same output in the labels, the names and pll; the rows sit 26 apart.
    const char* const pllLabels[3] = {"HSMA_REFCLK:", "HSMB_REFCLK:", "PLL_CLKIN/SATA_REFCLK:"};
    const char* const pllNames[3] = {"ComboBoxPLL_HSMA", "ComboBoxPLL_HSMB", "ComboBoxPLL_SATA"};
    ui::TComboBox* pll[3];
    for (int i = 0; i < 3; ++i) {
        // The label top is 5 below its combo's top: row i = 2 gives combo top 74 and label top 79.
        auto* label = ui::NewControl<ui::TLabel>(GroupBoxPLL, std::string("Label") + pllNames[i], 16, 27 + 26 * i);
        label->SetCaption(pllLabels[i]);
        pll[i] = ui::NewControl<ui::TComboBox>(GroupBoxPLL, pllNames[i], 196, 22 + 26 * i, 130, 24);
        pll[i]->SetCursor(ui::crHandPoint);
        auto* mhz = ui::NewControl<ui::TLabel>(GroupBoxPLL, platform::Format("LabelMHZ%d", i), 334, 27 + 26 * i);
        mhz->SetCaption("MHZ");
    }
    // This HSMA, HSMB, SATA order is also the order in which the combos are handed to BindPllSet.
    ComboBoxPLL_HSMA = pll[0];
    ComboBoxPLL_HSMB = pll[1];
    ComboBoxPLL_SATA = pll[2];

    GroupBoxHsmc = ui::NewControl<ui::TGroupBox>(this, "GroupBoxHsmc", 8, 476, 417, 240);
    GroupBoxHsmc->SetCaption("HSMC Expansion");
    const TConnectorControls hsmcA =
        AddConnectorControls("HSMC_A", "HSMC-A (Transceiver x 4)", 16, 28, 260, GroupBoxHsmc);
    const TConnectorControls hsmcB =
        AddConnectorControls("HSMC_B", "HSMC-B (Transceiver x 8)", 16, 126, 260, GroupBoxHsmc);
    // The prefix edits take the names EditHSMC_A and EditHSMC_B, replacing any name
    // AddConnectorControls set.
    hsmcA.Prefix->SetName("EditHSMC_A");
    hsmcB.Prefix->SetName("EditHSMC_B");
    ComboBoxHSMC_A = hsmcA.Combo;
    EditHSMC_A = hsmcA.Prefix;
    ImageHSMC_A = hsmcA.Picture;
    ComboBoxHSMC_B = hsmcB.Combo;
    EditHSMC_B = hsmcB.Prefix;
    ImageHSMC_B = hsmcB.Picture;

    // The controls on the record.
    BindOption(ComboBoxBoard, OptionField(&NELLOX_X1_CONFIG::nBoardType), {.Items = {"Nellox_230", "Nellox_530"}});
    // Each flag binding ties a check box to its u8 field in the record and to the frame it marks
    // on the picture.
    BindFlag(CheckBoxOSC, &NELLOX_X1_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &NELLOX_X1_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxSeg7, &NELLOX_X1_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &NELLOX_X1_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &NELLOX_X1_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxSlideSwitch, &NELLOX_X1_CONFIG::bSlideSwitch, {ShapeSlideSwitch});
    BindFlag(CheckBoxSata[0], &NELLOX_X1_CONFIG::bSata_0, {ShapeSata[0]});
    BindFlag(CheckBoxSata[1], &NELLOX_X1_CONFIG::bSata_1, {ShapeSata[1]});
    BindFlag(CheckBoxSata[2], &NELLOX_X1_CONFIG::bSata_2, {ShapeSata[2]});
    BindFlag(CheckBoxSata[3], &NELLOX_X1_CONFIG::bSata_3, {ShapeSata[3]});
    BindFlag(CheckBoxEthernet, &NELLOX_X1_CONFIG::bEthernet, {ShapeEthernet});
    BindFlag(CheckBoxSDCARD, &NELLOX_X1_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxSma, &NELLOX_X1_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxUsbOTG, &NELLOX_X1_CONFIG::bUsbOTG, {ShapeUsbOTG});
    BindFlag(CheckBoxCurrent, &NELLOX_X1_CONFIG::bCurrent, {ShapeCurrent});
    BindFlag(CheckBoxTemp, &NELLOX_X1_CONFIG::bTemp, {ShapeTemp});
    BindFlag(CheckBoxDDR2_0, &NELLOX_X1_CONFIG::bDDR2_0, {ShapeDDR2_0});
    BindFlag(CheckBoxDDR2_1, &NELLOX_X1_CONFIG::bDDR2_1, {ShapeDDR2_1});
    BindFlag(CheckBoxPCIe, &NELLOX_X1_CONFIG::bPCIe, {ShapePCIe});
    BindFlag(CheckBoxFan, &NELLOX_X1_CONFIG::bFan, {ShapeFan});
    BindFlag(CheckBoxSSRAM, &NELLOX_X1_CONFIG::bSSRAM, {ShapeSSRAM});
    BindFlag(CheckBoxFlash, &NELLOX_X1_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxEEPROM, &NELLOX_X1_CONFIG::bEEPROM, {ShapeEEPROM});
    // The PLL outputs keep their stored settings while the PLL is off.
    BindPllSet(CheckBoxExtPLL, &NELLOX_X1_CONFIG::bExtPLL, {ShapeExtPLL[0], ShapeExtPLL[1], ShapeExtPLL[2]},
               {ComboBoxPLL_HSMA, ComboBoxPLL_HSMB, ComboBoxPLL_SATA}, &NELLOX_X1_CONFIG::nPllIndex,
               {ExtPllChoices()}, true);
    // RS-232 is bound after the PLL set, keeping the record's field order.
    BindFlag(CheckBoxRs232, &NELLOX_X1_CONFIG::bRs232, {ShapeRs232});

    // Attach order: HSMC-A, HSMC-B, the GPIO headers, the DDR2 modules. The
    // form's own list is the HSMC list.
    TSettings* hsmcCards = CardList({CONNECTOR_HSMC, true, VOLTAGE_2V5});
    // These arrays let index p pick port A or B in the loop. They hold two entries, so
    // NELLOX_X1_HSMC_NUM must not exceed two.
    const TConnectorControls hsmc[2] = {hsmcA, hsmcB};
    ui::TShape* const hsmcFrames[2] = {ShapeHSMC_A, ShapeHSMC_B};
    const char* const defaultPrefixes[2] = {"HSMA_", "HSMB_"};
    // Slot is MASTER_CONN_HSMC_A + p, so HSMC-B's slot constant must directly follow HSMC-A's. The
    // default prefix HSMA_ or HSMB_ goes with the two cards listed in DefaultPrefixCards.
    for (int p = 0; p < NELLOX_X1_HSMC_NUM; ++p)
        BindConnector({.Controls = hsmc[p],
                       .Frames = {hsmcFrames[p]},
                       .Lists = {hsmcCards},
                       .CardId = CardField(&NELLOX_X1_CONFIG::nHSMCDaughterId, p),
                       .Prefix = PrefixField(&NELLOX_X1_CONFIG::szHSMCPrefixName, p),
                       .Attach = {.Kind = TAttachKind::Hsmc,
                                  .Slot = MASTER_CONN_HSMC_A + p,
                                  .IoStandard = IOSTD_2V5,
                                  .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR},
                                  .DefaultPrefix = defaultPrefixes[p]},
                       .Event = TComboEvent::OnChange});
    // Both headers share these list arguments for 80-pin GPIO cards; IsBoardRecordValid expects
    // such a card on both headers at once.
    const TCardListArgs gpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};
    BindGpioHeader(gpio0, ShapeGpio0, gpioCards, CardField(&NELLOX_X1_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&NELLOX_X1_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, gpioCards, CardField(&NELLOX_X1_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&NELLOX_X1_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);
    // The message's two %c take the port letters; the rule spans HSMC-A and HSMC-B.
    AddPrefixRule({{ComboBoxHSMC_A, ComboBoxHSMC_B},
                   "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same type of "
                   "daughter boards."});
    // Each DDR2 socket has its own flag, slot and pin prefix (M1_DDR2_ or M2_DDR2_), so the two
    // modules' names stay apart; the other settings match.
    BindModule(&NELLOX_X1_CONFIG::bDDR2_0, {.Kind = TModuleKind::Ddr2,
                                            .Slot = MASTER_CONN_DDR2_SODIMM_0,
                                            .DiffStrobe = true,
                                            .I2cStandard = IOSTD_1V8,
                                            .SaStandard = IOSTD_1V8,
                                            .Prefix = "M1_DDR2_"});
    BindModule(&NELLOX_X1_CONFIG::bDDR2_1, {.Kind = TModuleKind::Ddr2,
                                            .Slot = MASTER_CONN_DDR2_SODIMM_1,
                                            .DiffStrobe = true,
                                            .I2cStandard = IOSTD_1V8,
                                            .SaStandard = IOSTD_1V8,
                                            .Prefix = "M2_DDR2_"});

    InitBoardForm();
}

// Writes the default setting when the form is destroyed, as the DefaultCfg option asks.
TFormNellox_X1::~TFormNellox_X1() { SaveDefaultCfg(); }

// Starts from a value-initialised record, so every field not set here is zero. The four SATA
// boxes, SMA, both DDR2 sockets and PCIe start unchecked. bMax2 and both GPIO card ids are zero,
// which IsBoardRecordValid accepts.
void TFormNellox_X1::SetDefaults(NELLOX_X1_CONFIG& Config) {
    Config = NELLOX_X1_CONFIG{};
    Config.BoardId = MAINBOARD_NELLOX_X1;
    Config.Size = sizeof(NELLOX_X1_CONFIG);
    Config.nBoardType = 0;
    SetRecordText(Config.szProjectName, "Nellox");
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bSlideSwitch = 1;
    Config.bEthernet = Config.bSDCARD = Config.bUsbOTG = Config.bCurrent = Config.bTemp = 1;
    Config.bFan = Config.bSSRAM = Config.bFlash = Config.bEEPROM = Config.bExtPLL = Config.bRs232 = 1;
    // All three PLL outputs get this index, not only the first.
    for (u8& index : Config.nPllIndex) index = 4;  // "100"
}

// Reads the cards shown in the combos, not the stored record. With an SFP or SATA card on HSMC-A,
// the result starts with the transceiver sentence, and a suggestion to move the card follows after
// CRLF when HSMC-B holds neither card. Example: SATA on A with nothing on B gives kXcvr4, CRLF,
// then the SATA/SAS suggestion, while SATA on both gives the SAS text alone. Any other card on A
// gives an empty string.
std::string TFormNellox_X1::HsmcAWarning() const {
    const u8 a = CardIdOf(ComboBoxHSMC_A);
    const u8 b = CardIdOf(ComboBoxHSMC_B);
    // True when HSMC-B already holds an SFP or SATA card, in which case moving A's card there is
    // not suggested.
    const bool bTakesIt = b == DAUGHTER_SFP || b == DAUGHTER_SATA;
    if (a == DAUGHTER_SFP)
        return bTakesIt ? std::string(kXcvr4)
                        : std::string(kXcvr4) + "\r\n" + "Suggest to plug your SFP board in the HSMC-B Connector.";
    if (a == DAUGHTER_SATA)
        return bTakesIt ? std::string("4-lane SAS in SATA/SAS board are not connected to Nellox FPGA through HSMC-A "
                                      "Connector.")
                        : std::string(kXcvr4) + "\r\n" + "Suggest to plug your SATA/SAS board in the HSMC-B Connector.";
    return std::string();
}

// Always returns true, so generation continues; a non-empty warning is shown first.
bool TFormNellox_X1::ConfirmGenerate() {
    // A warning only: the generation goes on.
    const std::string warning = HsmcAWarning();
    if (!warning.empty()) ShowWarning(warning);
    return true;
}

// Built from the current check boxes and combos. Either DDR2 socket adds the memory notice once.
// The transceiver notice comes when any SATA box, PCIe, or an HSMC card that needs a transceiver
// is present. Each label goes to JoinPresent with its flag, using // as the separator.
std::string TFormNellox_X1::NoticeText() const {
    std::string text;
    if (CheckBoxDDR2_0->Checked() || CheckBoxDDR2_1->Checked()) text += MemoryNotice("DDR2");
    const bool sata = CheckBoxSata[0]->Checked() || CheckBoxSata[1]->Checked() || CheckBoxSata[2]->Checked() ||
                      CheckBoxSata[3]->Checked();
    const bool pcie = CheckBoxPCIe->Checked();
    // Either port counts; BoardNeedsTransceiver judges the card id read from each combo.
    const bool xcvrCard = TDaughterBoard::BoardNeedsTransceiver(CardIdOf(ComboBoxHSMC_A)) ||
                          TDaughterBoard::BoardNeedsTransceiver(CardIdOf(ComboBoxHSMC_B));
    if (sata || pcie || xcvrCard)
        text += IpNotice(JoinPresent({{sata, "SATA"}, {pcie, "PCIe"}, {xcvrCard, "HSMC"}}, "//"), "Transceiver", false);
    return text;
}

// No box appears when NoticeText is empty.
void TFormNellox_X1::ShowNotices() {
    const std::string text = NoticeText();
    if (!text.empty()) ShowInformation(text);
}

// Checks the record, not the controls. A set bMax2 refuses it. An 80-pin card on either header
// requires the same id on both: an 80-pin card on GPIO-0 with a different id on GPIO-1 fails, the
// same 80-pin card on both passes, and two cards that are not 80-pin pass whatever they are.
bool TFormNellox_X1::IsBoardRecordValid(const NELLOX_X1_CONFIG& Config) const {
    if (Config.bMax2 != 0) return false;
    // The pair puts an 80-pin card on both headers, never on one.
    const u8 g0 = Config.nGpioDaughterId[GPIO_0];
    const u8 g1 = Config.nGpioDaughterId[GPIO_1];
    const bool wide = TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80 ||
                      TDaughterBoard::ConnectorTypeOf(g1) == CONNECTOR_GPIO80;
    return !wide || g0 == g1;
}

// Other combos return early. The controls are stored into m_Setting.m_Config before it is shown
// again; in the reverse order, edits made since the last store would be overwritten.
void TFormNellox_X1::OnOptionChange(ui::TComboBox* combo) {
    if (combo != ComboBoxBoard) return;
    UIToConfig(m_Setting.m_Config);
    ConfigToUI(m_Setting.m_Config);
}

// Returns CONFIG_NELLOX_X1's result unchanged; the form adds nothing to the board fill.
bool TFormNellox_X1::FillBoard(TMainBoard* board, const NELLOX_X1_CONFIG& Config) {
    return CONFIG_NELLOX_X1(board, Config);
}
