/*
 * Builds the Hollent board form and ties its controls to the fields of a HOLLENT_CONFIG record.
 * The constructor lays out the picture panel and its frames first, because the flag boxes,
 * connectors and PLL rows copy those frame pointers as they are bound. It then adds the config
 * group, the four FMC connectors and the GPIO header with their card lists, the DDR3 module and
 * the PLL outputs, and calls InitBoardForm only after every binding. SetDefaults gives the record
 * a fresh board's values, FillBoard hands a record to CONFIG_HOLLENT, and ShowNotices shows
 * BoardNotice's text when there is any.
 */
#include "boards/stratix_v/UI_HOLLENT.h"

#include "boards/stratix_v/CONFIG_HOLLENT.h"
#include "boards/stratix_v/ClockChipControls.h"

namespace {

// These are the base form's choices for this board. The GPIO standard matters because the header's
// cards below are listed at 2.5 V.
TBoardFormOptions HollentOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Hollent";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.GpioIoStandard = IOSTD_2V5;  // the header's bank
    return options;
}

// The board picture stands at (8, 60) of the panel; frames are given in the
// picture's own coordinates (scripts/boards/hollent.py draws the parts).
constexpr int kPictureLeft = 8, kPictureTop = 60;
// Shifts a frame from picture coordinates to panel coordinates: OnPicture(10, 8, 130, 22) gives
// {18, 68, 130, 22}. The offsets must equal those passed to CreatePanel, or the frames drift off
// their parts.
TBounds OnPicture(int x, int y, int w, int h) { return {x + kPictureLeft, y + kPictureTop, w, h}; }

// The items of the eight PLL outputs, in the order of the record's indexes.
const std::vector<std::string> kRefclk0 = {"Disable", "100.0", "125.0", "156.25"};
// Record index k picks item k here. Index 8 of this list is 644.53125, and index 2 of either list
// is 125.0, the values SetDefaults stores.
const std::vector<std::string> kRefclk1 = {"Disable", "100.0",      "125.0", "156.25",   "250",
                                           "312.5",   "322.265625", "625.0", "644.53125"};

}  // namespace

TFormHollent::TFormHollent(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_HOLLENT, HollentOptions()) {
    SetName("FormHollent");
    SetCaption("Varvel Hollent V1.0.0");
    SetClientSize(834, 769);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {633, 736, 193, 26});
    // Passes the same picture offsets OnPicture adds, so the frames land on the drawn parts.
    CreatePanel({8, 60, 417, 318}, "Hollent FPGA Board", "Hollent_400_BITMAP", kPictureLeft, kPictureTop);
    // Each entry creates a shape and stores it through the member pointer. This must come before
    // the flag boxes, the FMC loop and the GPIO binding, which copy these pointers when their
    // entries are built and would otherwise copy unset values.
    AddFrames({
        {&ShapeFmc_A, "ShapeFmc_A", OnPicture(10, 8, 130, 22)},
        {&ShapeFmc_B, "ShapeFmc_B", OnPicture(150, 8, 130, 22)},
        {&ShapeFmc_C, "ShapeFmc_C", OnPicture(10, 220, 130, 22)},
        {&ShapeFmc_D, "ShapeFmc_D", OnPicture(150, 220, 130, 22)},
        {&ShapeGpio, "ShapeGpio", OnPicture(290, 8, 100, 16)},
        {&ShapeDDR3, "ShapeDDR3", OnPicture(324, 40, 24, 170)},
        {&ShapeSSRAM, "ShapeSSRAM", OnPicture(100, 40, 40, 22)},
        {&ShapeFlash, "ShapeFlash", OnPicture(100, 68, 40, 22)},
        {&ShapePCIe, "ShapePCIe", OnPicture(374, 36, 20, 44)},
        {&ShapeSataHost, "ShapeSataHost", OnPicture(356, 86, 38, 14)},
        {&ShapeSataDevice, "ShapeSataDevice", OnPicture(356, 106, 38, 14)},
        {&ShapeSdcard, "ShapeSdcard", OnPicture(356, 128, 30, 30)},
        {&ShapeUart2Usb, "ShapeUart2Usb", OnPicture(8, 40, 30, 24)},
        {&ShapeSma, "ShapeSma", OnPicture(8, 70, 16, 36)},
        {&ShapeFan, "ShapeFan", OnPicture(44, 40, 40, 36)},
        {&ShapeTemp, "ShapeTemp", OnPicture(44, 82, 18, 16)},
        {&ShapePower, "ShapePower", OnPicture(66, 82, 18, 16)},
        {&ShapeOSC, "ShapeOSC", OnPicture(44, 104, 18, 16)},
        {&ShapeLED, "ShapeLED", OnPicture(240, 170, 48, 10)},
        {&ShapeSwitch, "ShapeSwitch", OnPicture(240, 184, 40, 14)},
        {&ShapeButton, "ShapeButton", OnPicture(240, 202, 56, 16)},
    });

    CreateButtons(432, 676, 193, 26, 8, 4);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefault", "Default Setting", {432, 736, 193, 26});

    // The project, the device variant and the 17 boxes in the record's order.
    CreateConfigGroup({432, 8, 394, 308}, 16, 44, 362);
    // GroupBox1 exists only after CreateConfigGroup, so the board-type label and combo must follow
    // it.
    LabelBoard = clock_chips::AddLabel(GroupBox1, "LabelBoard", "Board Type:", 16, 80);
    ComboBoxBoard = ui::NewControl<ui::TComboBox>(GroupBox1, "ComboBoxBoard", 110, 76, 150, 24);
    ComboBoxBoard->SetCursor(ui::crHandPoint);
    // Each entry ties a box to one byte of the record and to the frames it shows. The boxes start
    // at y 106 with a pitch of 22.
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &HOLLENT_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x  4", &HOLLENT_CONFIG::bLED, {ShapeLED}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4", &HOLLENT_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 4", &HOLLENT_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &HOLLENT_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature Sensor", &HOLLENT_CONFIG::bTemp, {ShapeTemp}},
        {&CheckBoxPower, "CheckBoxPower", "Power Monitor", &HOLLENT_CONFIG::bPower, {ShapePower}},
        {&CheckBoxDDR3, "CheckBoxDDR3", "DDR3 SODIMM", &HOLLENT_CONFIG::bDDR3, {ShapeDDR3}},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe Cabling", &HOLLENT_CONFIG::bPCIe, {ShapePCIe}},
        {&CheckBoxSataHost, "CheckBoxSataHost", "Sata Host", &HOLLENT_CONFIG::bSataHost, {ShapeSataHost}},
        {&CheckBoxSataDevice, "CheckBoxSataDevice", "Sata Device", &HOLLENT_CONFIG::bSataDevice, {ShapeSataDevice}},
        {&CheckBoxUart2Usb, "CheckBoxUart2Usb", "UART to USB", &HOLLENT_CONFIG::bUart2Usb, {ShapeUart2Usb}},
        {&CheckBoxSdcard, "CheckBoxSdcard", "MicroSD Socket", &HOLLENT_CONFIG::bSdcard, {ShapeSdcard}},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &HOLLENT_CONFIG::bFan, {ShapeFan}},
        {&CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM (2MB)", &HOLLENT_CONFIG::bSSRAM, {ShapeSSRAM}},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (64MB)", &HOLLENT_CONFIG::bFlash, {ShapeFlash}},
    }, {16, 106, 184, 22, 9, 170});
    // The PLL box is kept out of the flag boxes because BindPllSet ties it to bExtPLL below. It
    // sits at x 200 = 16 + 184 and y 106 + 22 * 7 = 260.
    CheckBoxExtPLL = AddCheckBox("CheckBoxExtPLL", "Programmable PLL", 200, 106 + 22 * 7, 170);
    CheckBoxDDR3->SetHint("Up to 4GB, 1066 data rate");
    CheckBoxDDR3->SetShowHint(true);
    // Item 0 is Hollent_A7 and item 1 is Hollent_AB; the chosen index is stored in nBoardType.
    BindOption(ComboBoxBoard, OptionField(&HOLLENT_CONFIG::nBoardType), {.Items = {"Hollent_A7", "Hollent_AB"}},
               TComboEvent::None);

    // The FMC ports: A and D list the cards with transceivers too. Their
    // cards go on first, then the header's, then the DDR3 module.
    GroupBoxFmc = clock_chips::AddGroup(this, "GroupBoxFmc", "FMC Expansion", {8, 384, 417, 378});
    const char* const titles[HOLLENT_FMC_NUM] = {"FMC-A (Transceiver x16)", "FMC-B", "FMC-C",
                                                 "FMC-D (Transceiver x16)"};
    ui::TShape* const fmcFrames[HOLLENT_FMC_NUM] = {ShapeFmc_A, ShapeFmc_B, ShapeFmc_C, ShapeFmc_D};
    ui::TComboBox** const combos[HOLLENT_FMC_NUM] = {&ComboBoxFmc_A, &ComboBoxFmc_B, &ComboBoxFmc_C, &ComboBoxFmc_D};
    ui::TEdit** const edits[HOLLENT_FMC_NUM] = {&EditFmc_A, &EditFmc_B, &EditFmc_C, &EditFmc_D};
    ui::TImage** const images[HOLLENT_FMC_NUM] = {&ImageFmc_A, &ImageFmc_B, &ImageFmc_C, &ImageFmc_D};
    // Port i takes the letter 'A' + i, so its controls are named Fmc_A to Fmc_D and placed 88
    // apart from y 22, at 22, 110, 198 and 286.
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) {
        const TConnectorControls c = AddConnectorControls(platform::Format("Fmc_%c", 'A' + i), titles[i], 12,
                                                          22 + 88 * i, 300, GroupBoxFmc);
        *combos[i] = c.Combo;
        *edits[i] = c.Prefix;
        // Renamed so the edit's name matches its member, EditFmc_A to EditFmc_D.
        c.Prefix->SetName(platform::Format("EditFmc_%c", 'A' + i));
        *images[i] = c.Picture;
        // m_pFmcCombo is handed to AddPrefixRule after the loop, so it must hold all four combos
        // before that call.
        m_pFmcCombo.push_back(c.Combo);
        m_pFmcPrefixEdit.push_back(c.Prefix);
        // The card list holds FMC HPC cards at 2.5 V, with transceiver cards only on ports A and
        // D. The card id and prefix are element i of their record arrays. The master slot
        // MASTER_CONN_FMC_A + i needs the four FMC slot constants to be consecutive in port order.
        BindConnector({.Controls = c,
                       .Frames = {fmcFrames[i]},
                       .Lists = {CardList({CONNECTOR_FMC_HPC, IsTransceiverPort(i), VOLTAGE_2V5})},
                       .CardId = CardField(&HOLLENT_CONFIG::nFMCDaughterId, i),
                       .Prefix = PrefixField(&HOLLENT_CONFIG::szFMCPrefixName, i),
                       .Attach = {.Kind = TAttachKind::Fmc,
                                  .Slot = MASTER_CONN_FMC_A + i,
                                  .PortIndex = 0,
                                  .IoStandard = IOSTD_3V3_LVTTL},
                       .Event = TComboEvent::OnChange});
    }
    AddPrefixRule({m_pFmcCombo,
                   "FMC-%c and FMC-%c cannot have the same prefix name when both connect to the same type of "
                   "daughter boards."});

    // The header has no title of its own: the group's caption names it.
    GroupBoxGpio = clock_chips::AddGroup(this, "GroupBoxGpio", "2x20 GPIO Expansion", {432, 322, 394, 104});
    // A top of -2 with the title hidden, and the picture raised to 18, pull the header's controls
    // up under the group caption, which stands in for the title.
    const TConnectorControls gpio = AddConnectorControls("Gpio", "", 12, -2, 270, GroupBoxGpio);
    gpio.Title->SetVisible(false);
    gpio.Picture->SetTop(18);
    ComboBoxGpio = gpio.Combo;
    EditGpio = gpio.Prefix;
    EditGpio->SetName("EditGpio");
    ImageGpio = gpio.Picture;
    // The header lists 40-pin GPIO cards at 2.5 V without transceivers, matching the IOSTD_2V5 in
    // the options.
    BindGpioHeader(gpio, ShapeGpio, {CONNECTOR_GPIO40, false, VOLTAGE_2V5}, CardField(&HOLLENT_CONFIG::nGpioDaughterId),
                   PrefixField(&HOLLENT_CONFIG::szGpioPrefixName), TComboEvent::OnChange);
    // The SO-DIMM module follows the bDDR3 flag, with its pins prefixed DDR3_ and its I2C and SA
    // pins at the 1.5 V standard.
    BindModule(&HOLLENT_CONFIG::bDDR3, {.Kind = TModuleKind::Ddr3,
                                        .Slot = MASTER_CONN_DDR3_SODIMM_A,
                                        .I2cStandard = IOSTD_1V5,
                                        .SaStandard = IOSTD_1V5,
                                        .Prefix = "DDR3_"});

    // The programmable PLL: its eight outputs usable while its box is ticked;
    // unticked, each shows "Disable" and the record stores 0; the user's
    // choices come back with the box.
    GroupBoxPll = clock_chips::AddGroup(this, "GroupBoxPll", "Programmable PLL", {432, 432, 394, 238});
    // One entry per PLL output in the record's index order, so entry k ends up bound to
    // nPllIndex[k].
    const struct {
        ui::TComboBox** Member;
        const char* Name;
        const char* Clock;
        std::vector<std::string> Items;
    } outputs[HOLLENT_PLL_NUM] = {
        {&ComboBoxPLL_FMCA, "ComboBoxPLL_FMCA", "FMCA_REFCLK_0:", kRefclk0},
        {&ComboBoxPLL_FMCA_PLUS, "ComboBoxPLL_FMCA_PLUS", "FMCA_REFCLK_1:", kRefclk1},
        {&ComboBoxPLL_FMCD, "ComboBoxPLL_FMCD", "FMCD_REFCLK_0:", kRefclk0},
        {&ComboBoxPLL_FMCD_PLUS, "ComboBoxPLL_FMCD_PLUS", "FMCD_REFCLK_1:", kRefclk1},
        {&ComboBoxPLL_SATA_HOST, "ComboBoxPLL_SATA_HOST", "SATA_HOST_REFCLK:", {"Disable", "150.0"}},
        {&ComboBoxPLL_SATA_DEVICE, "ComboBoxPLL_SATA_DEVICE", "SATA_DEVICE_REFCLK:", {"Disable", "150.0"}},
        {&ComboBoxPLL_PCIE, "ComboBoxPLL_PCIE", "PCIE_OB_REFCLK:", {"Disable", "100.0"}},
        {&ComboBoxPLL_DDR3, "ComboBoxPLL_DDR3", "DDR3_REFCLK:", {"Disable", "133.333"}},
    };
    // Filled in step with m_pPllCombo, so items[k] holds the choices of combo k.
    std::vector<std::vector<std::string>> items;
    // Rows stand 27 apart from y 20. Each has one untitled clock label at x 12 and its combo at 12
    // + 160 = 172, 150 wide.
    for (int k = 0; k < HOLLENT_PLL_NUM; ++k) {
        *outputs[k].Member =
            clock_chips::AddFrequencyRow(GroupBoxPll, outputs[k].Name, "", {outputs[k].Clock}, 12, 20 + 27 * k, 160,
                                         150, "MHZ");
        m_pPllCombo.push_back(*outputs[k].Member);
        items.push_back(outputs[k].Items);
    }
    // Ties the box to bExtPLL and each combo k to nPllIndex[k], offering items[k].
    BindPllSet(CheckBoxExtPLL, &HOLLENT_CONFIG::bExtPLL, {}, m_pPllCombo, &HOLLENT_CONFIG::nPllIndex, items, false);
    // Called last, once every control and binding exists.
    InitBoardForm();
    // The four FMC reference outputs drop down up to nine rows, the length of kRefclk1, the
    // longest list.
    for (int k = 0; k < 4; ++k) m_pPllCombo[size_t(k)]->SetDropDownCount(9);
}

void TFormHollent::SetDefaults(HOLLENT_CONFIG& Config) {
    // Starts from a zeroed record, so every field not set here is 0: DDR3, PCIe, both SATA boxes,
    // the PLL box and every card id.
    Config = HOLLENT_CONFIG{};
    Config.BoardId = MAINBOARD_HOLLENT;
    Config.Size = sizeof(HOLLENT_CONFIG);
    SetRecordText(Config.szProjectName, "Hollent");
    Config.bOSC = Config.bLED = Config.bButton = Config.bSwitch = Config.bSma = Config.bTemp = 1;
    Config.bPower = Config.bUart2Usb = Config.bSdcard = Config.bFan = Config.bSSRAM = Config.bFlash = 1;
    // Read through the item lists above: 125.0 and 644.53125 for both FMC pairs, 150.0 for both
    // SATA clocks, Disable for PCIe and 133.333 for DDR3.
    const u8 pll[HOLLENT_PLL_NUM] = {2, 8, 2, 8, 1, 1, 0, 1};
    for (int k = 0; k < HOLLENT_PLL_NUM; ++k) Config.nPllIndex[k] = pll[k];
}

// CONFIG_HOLLENT checks the record and adds the connectors; its result is returned as is.
bool TFormHollent::FillBoard(TMainBoard* board, const HOLLENT_CONFIG& Config) { return CONFIG_HOLLENT(board, Config); }

std::string TFormHollent::BoardNotice() const {
    std::string text;
    // Reads the boxes as they stand on the form, not the saved record.
    if (CheckBoxDDR3->Checked()) text += MemoryNotice("DDR3");
    // Only ticked interfaces join the list, in the order PCIe, Sata-Host, Sata-Device.
    const std::string transceivers = JoinPresent({{CheckBoxPCIe->Checked(), "PCIe"},
                                                  {CheckBoxSataHost->Checked(), "Sata-Host"},
                                                  {CheckBoxSataDevice->Checked(), "Sata-Device"}},
                                                 "/");
    if (!transceivers.empty()) text += IpNotice(transceivers, "Transceiver", true);
    return text;
}

void TFormHollent::ShowNotices() {
    const std::string notice = BoardNotice();
    if (!notice.empty()) ShowInformation(notice);
}
