/*
 * Builds the Ulvaran board form in the same way as the other board forms, but with three
 * programmable oscillators. The Si570 and CDCM61001 combos follow the four SFP+ boxes, and the
 * CDCM61004 combo follows the four SATA boxes. Both CDCM combos share one item list whose first
 * two entries are "Unchanged" and "Not Use", named by CDCM_UNCHANGED and CDCM_NOT_USED. The
 * constructor also binds the two DDR3 SO-DIMM flags to module descriptions through BindModule.
 * ConfirmGenerate can ask two questions in turn, and BoardNotice builds the text that ShowNotices
 * shows.
 */
#include "boards/stratix_v/UI_ULVARAN.h"

#include "boards/stratix_v/CONFIG_ULVARAN.h"
#include "boards/stratix_v/ClockChipControls.h"

namespace {

// The folder name "S5" is the same text SetDefaults writes as the project name.
TBoardFormOptions UlvaranOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "S5";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.BindChangeMainBoard = false;  // the button does nothing on this board
    return options;
}

// The board picture stands at (8, 60) of the panel; frames are given in the
// picture's own coordinates (scripts/boards/ulvaran.py draws the parts).
constexpr int kPictureLeft = 8, kPictureTop = 60;
// Adds the picture's offset to picture coordinates. For example, the SFP+ A frame at (4, 6)
// becomes (12, 66), 44 x 38.
TBounds OnPicture(int x, int y, int w, int h) { return {x + kPictureLeft, y + kPictureTop, w, h}; }

// The two CDCM chips' items: "Unchanged", "Not Use", then the external-PLL
// frequencies of the codes 2..12.
std::vector<std::string> CdcmItems() {
    // The two fixed entries take indices 0 and 1, so each appended code c lands at item c: code 2
    // is item 2 and code 12 is item 12, for 13 items in all.
    std::vector<std::string> items = {"Unchanged", "Not Use"};
    for (int code = 2; code <= 12; ++code)
        items.push_back(platform::Format("%.2f", TMainBoard::ExtPllFrequency(static_cast<u8>(code))));
    return items;
}

// Item indices valid in both CDCM combos. They must keep matching the first two entries of
// CdcmItems.
const int CDCM_UNCHANGED = 0, CDCM_NOT_USED = 1;

}  // namespace

TFormUlvaran::TFormUlvaran(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ULVARAN, UlvaranOptions()) {
    SetName("FormUlvaran");
    SetCaption("Varvel - Ulvaran V2.0.2");
    SetClientSize(832, 499);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {632, 462, 192, 28});
    // The offset given here is the same one OnPicture adds, which keeps the frames over the right
    // parts of the bitmap.
    CreatePanel({8, 60, 417, 252}, "Ulvaran FPGA Board", "Ulvaran_BITMAP", kPictureLeft, kPictureTop);
    // The frames are created first because the flag box entries below copy these shape members
    // when AddFlagBoxes is called.
    AddFrames({
        {&ShapeSfp_A, "ShapeSfp_A", OnPicture(4, 6, 44, 38)},
        {&ShapeSfp_B, "ShapeSfp_B", OnPicture(4, 48, 44, 38)},
        {&ShapeSfp_C, "ShapeSfp_C", OnPicture(4, 90, 44, 38)},
        {&ShapeSfp_D, "ShapeSfp_D", OnPicture(4, 132, 44, 38)},
        {&ShapeBracketLED, "ShapeBracketLED", OnPicture(52, 6, 12, 60)},
        {&ShapeRJ45LED, "ShapeRJ45LED", OnPicture(52, 70, 12, 22)},
        {&ShapeSma, "ShapeSma", OnPicture(50, 98, 16, 36)},
        {&ShapeFan, "ShapeFan", OnPicture(70, 6, 40, 36)},
        {&ShapeTemp, "ShapeTemp", OnPicture(70, 48, 18, 16)},
        {&ShapeOSC, "ShapeOSC", OnPicture(92, 48, 18, 16)},
        {&ShapeRs422, "ShapeRs422", OnPicture(70, 168, 40, 14)},
        {&ShapeCdcm61001, "ShapeCdcm61001", OnPicture(70, 94, 18, 18)},
        {&ShapeCdcm61004, "ShapeCdcm61004", OnPicture(92, 94, 18, 18)},
        {&ShapeSi570, "ShapeSi570", OnPicture(70, 118, 18, 18)},
        {&ShapeFlash, "ShapeFlash", OnPicture(70, 142, 40, 22)},
        {&ShapeQDRII_A, "ShapeQDRII_A", OnPicture(120, 8, 36, 24)},
        {&ShapeQDRII_B, "ShapeQDRII_B", OnPicture(120, 128, 36, 24)},
        {&ShapeQDRII_C, "ShapeQDRII_C", OnPicture(244, 8, 36, 24)},
        {&ShapeQDRII_D, "ShapeQDRII_D", OnPicture(244, 128, 36, 24)},
        {&ShapePCIe, "ShapePCIe", OnPicture(140, 166, 120, 14)},
        {&ShapeDDR3_0, "ShapeDDR3_0", OnPicture(288, 6, 22, 156)},
        {&ShapeDDR3_1, "ShapeDDR3_1", OnPicture(314, 6, 22, 156)},
        {&ShapeSata_0, "ShapeSata_0", OnPicture(344, 6, 52, 14)},
        {&ShapeSata_1, "ShapeSata_1", OnPicture(344, 24, 52, 14)},
        {&ShapeSata_2, "ShapeSata_2", OnPicture(344, 42, 52, 14)},
        {&ShapeSata_3, "ShapeSata_3", OnPicture(344, 60, 52, 14)},
        {&ShapeSeg7, "ShapeSeg7", OnPicture(344, 80, 40, 24)},
        {&ShapeLED, "ShapeLED", OnPicture(344, 108, 48, 10)},
        {&ShapeSwitch, "ShapeSwitch", OnPicture(344, 122, 40, 14)},
        {&ShapeButton, "ShapeButton", OnPicture(344, 140, 52, 18)},
    });

    CreateButtons(432, 398, 192, 28, 8, 4);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {432, 462, 192, 28});

    // The 25 boxes, two columns, in the record's order.
    CreateConfigGroup({432, 8, 392, 382}, 16, 44, 360);
    // Each entry links a box to a byte field of the record through a member pointer, along with
    // the frames it highlights. The LED box lights three frames: the LED row, the RJ45 LEDs and
    // the bracket LEDs.
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &ULVARAN_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x  10", &ULVARAN_CONFIG::bLED, {ShapeLED, ShapeRJ45LED, ShapeBracketLED}},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 2", &ULVARAN_CONFIG::bSeg7, {ShapeSeg7}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4", &ULVARAN_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 4", &ULVARAN_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxSata_0, "CheckBoxSata_0", "Sata Host 0", &ULVARAN_CONFIG::bSata_0, {ShapeSata_0}},
        {&CheckBoxSata_1, "CheckBoxSata_1", "Sata Host 1", &ULVARAN_CONFIG::bSata_1, {ShapeSata_1}},
        {&CheckBoxSata_2, "CheckBoxSata_2", "Sata Device 0", &ULVARAN_CONFIG::bSata_2, {ShapeSata_2}},
        {&CheckBoxSata_3, "CheckBoxSata_3", "Sata Device 1", &ULVARAN_CONFIG::bSata_3, {ShapeSata_3}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &ULVARAN_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature", &ULVARAN_CONFIG::bTemp, {ShapeTemp}},
        {&CheckBoxDDR3_0, "CheckBoxDDR3_0", "DDR3 SODIMM_A", &ULVARAN_CONFIG::bDDR3_0, {ShapeDDR3_0}},
        {&CheckBoxDDR3_1, "CheckBoxDDR3_1", "DDR3 SODIMM_B", &ULVARAN_CONFIG::bDDR3_1, {ShapeDDR3_1}},
        {&CheckBoxQdrA, "CheckBoxQdrA", "QDRII+ SRAM A", &ULVARAN_CONFIG::bQdrA, {ShapeQDRII_A}},
        {&CheckBoxQdrB, "CheckBoxQdrB", "QDRII+ SRAM B", &ULVARAN_CONFIG::bQdrB, {ShapeQDRII_B}},
        {&CheckBoxQdrC, "CheckBoxQdrC", "QDRII+ SRAM C", &ULVARAN_CONFIG::bQdrC, {ShapeQDRII_C}},
        {&CheckBoxQdrD, "CheckBoxQdrD", "QDRII+ SRAM D", &ULVARAN_CONFIG::bQdrD, {ShapeQDRII_D}},
        {&CheckBoxSfpA, "CheckBoxSfpA", "SFP+ A", &ULVARAN_CONFIG::bSfpA, {ShapeSfp_A}},
        {&CheckBoxSfpB, "CheckBoxSfpB", "SFP+ B", &ULVARAN_CONFIG::bSfpB, {ShapeSfp_B}},
        {&CheckBoxSfpC, "CheckBoxSfpC", "SFP+ C", &ULVARAN_CONFIG::bSfpC, {ShapeSfp_C}},
        {&CheckBoxSfpD, "CheckBoxSfpD", "SFP+ D", &ULVARAN_CONFIG::bSfpD, {ShapeSfp_D}},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe", &ULVARAN_CONFIG::bPCIe, {ShapePCIe}},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &ULVARAN_CONFIG::bFan, {ShapeFan}},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (256MB)", &ULVARAN_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxRs422, "CheckBoxRs422", "RS-422", &ULVARAN_CONFIG::bRs422, {ShapeRs422}},
    }, {16, 80, 184, 22, 13, 170});

    // The oscillators: each combo enabled only while an interface needs its
    // chip, forced to "Not Use" otherwise; the choice comes back with it.
    GroupBoxOscillator =
        clock_chips::AddGroup(this, "GroupBoxOscillator", "Programmable Oscillator", {8, 318, 417, 173});
    // Running top of the next oscillator row. Each step adds a one-label row height plus a 6-pixel
    // gap. The CDCM61004 row has two labels, but it is last, so no row depends on its height.
    int row = 20;
    ComboBoxSi570 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxSi570", "Si570", {"SFP_REFCLK_p/n:"},
                                                 12, row, 190, 150);
    row += clock_chips::FrequencyRowHeight(true, 1) + 6;
    ComboBoxCdcm61001 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxCdcm61001", "CDCM61001",
                                                     {"SFP1G_REFCLK_p/n:"}, 12, row, 190, 150);
    row += clock_chips::FrequencyRowHeight(true, 1) + 6;
    ComboBoxCdcm61004 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxCdcm61004", "CDCM61004",
                                                     {"SATA_HOST_REFCLK_p/n:", "SATA_DEVICE_REFCLK_p/n:"}, 12, row,
                                                     190, 150);
    // In this list, item 0 is "Not Use", which is what ForcedItem 0 and the Si570 test in
    // ConfirmGenerate mean.
    const std::vector<std::string> si570 =
        clock_chips::FrequencyItems("Not Use", 7, &TMainBoard::Si570Frequency, "%.4f");
    // One list serves both CDCM combos, so CDCM_UNCHANGED and CDCM_NOT_USED mean the same entry in
    // each.
    const std::vector<std::string> cdcm = CdcmItems();
    BindOption(ComboBoxSi570, OptionField(&ULVARAN_CONFIG::nSi570Index), {.Items = si570}, TComboEvent::OnChange,
               clock_chips::FrameButOnFirstItem(ShapeSi570, si570.size()),
               {.Enabled = [this] { return AnySfp(); }, .ForcedItem = 0});
    // This combo is forced to CDCM_NOT_USED, not 0, so a disabled CDCM61001 shows "Not Use" rather
    // than "Unchanged". It follows the SFP+ boxes, like the Si570.
    BindOption(ComboBoxCdcm61001, OptionField(&ULVARAN_CONFIG::nCdcm61001Index), {.Items = cdcm},
               TComboEvent::OnChange, clock_chips::FrameButOnFirstItem(ShapeCdcm61001, cdcm.size()),
               {.Enabled = [this] { return AnySfp(); }, .ForcedItem = CDCM_NOT_USED});
    // CDCM61004 is gated by AnySata, matching its two SATA reference clock labels, and it is
    // forced to "Not Use" while no SATA box is ticked.
    BindOption(ComboBoxCdcm61004, OptionField(&ULVARAN_CONFIG::nCdcm61004Index), {.Items = cdcm},
               TComboEvent::OnChange, clock_chips::FrameButOnFirstItem(ShapeCdcm61004, cdcm.size()),
               {.Enabled = [this] { return AnySata(); }, .ForcedItem = CDCM_NOT_USED});

    // Binds the DDR3 A flag to a description for slot SODIMM A, with IOSTD_1V5 for both standards
    // and pin names prefixed "DDR3A_". The B binding differs only in its slot and prefix.
    BindModule(&ULVARAN_CONFIG::bDDR3_0, {.Kind = TModuleKind::Ddr3Upper,
                                          .Slot = MASTER_CONN_DDR3_SODIMM_A,
                                          .I2cStandard = IOSTD_1V5,
                                          .SaStandard = IOSTD_1V5,
                                          .Prefix = "DDR3A_"});
    BindModule(&ULVARAN_CONFIG::bDDR3_1, {.Kind = TModuleKind::Ddr3Upper,
                                          .Slot = MASTER_CONN_DDR3_SODIMM_B,
                                          .I2cStandard = IOSTD_1V5,
                                          .SaStandard = IOSTD_1V5,
                                          .Prefix = "DDR3B_"});
    InitBoardForm();
    // Opens each CDCM list 12 rows tall. This is done after InitBoardForm has run.
    ComboBoxCdcm61001->SetDropDownCount(12);
    ComboBoxCdcm61004->SetDropDownCount(12);
}

// Starts from a fresh record. The SATA, SMA, DDR3, QDRII+, SFP+ and PCIe flags keep their
// defaults, Si570 starts on item 0 ("Not Use"), and both CDCM chips start on "Not Use" rather than
// "Unchanged".
void TFormUlvaran::SetDefaults(ULVARAN_CONFIG& Config) {
    Config = ULVARAN_CONFIG{};
    Config.BoardId = MAINBOARD_ULVARAN;
    Config.Size = sizeof(ULVARAN_CONFIG);
    SetRecordText(Config.szProjectName, "S5");
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = 1;
    Config.bTemp = Config.bFan = Config.bFlash = Config.bRs422 = 1;
    Config.nSi570Index = 0;
    Config.nCdcm61004Index = CDCM_NOT_USED;
    Config.nCdcm61001Index = CDCM_NOT_USED;
}

// Reads the four SFP+ boxes live. It gates the Si570 and CDCM61001 combos, the first question and
// the SFP+ part of the notice.
bool TFormUlvaran::AnySfp() const {
    return CheckBoxSfpA->Checked() || CheckBoxSfpB->Checked() || CheckBoxSfpC->Checked() || CheckBoxSfpD->Checked();
}

// Host and device ports count alike: any of the four SATA boxes makes this true.
bool TFormUlvaran::AnySata() const {
    return CheckBoxSata_0->Checked() || CheckBoxSata_1->Checked() || CheckBoxSata_2->Checked() ||
           CheckBoxSata_3->Checked();
}

bool TFormUlvaran::FillBoard(TMainBoard* board, const ULVARAN_CONFIG& Config) { return CONFIG_ULVARAN(board, Config); }

// Only "Unchanged" on CDCM61001 counts as not set. For example, with SFP+ A ticked, Si570 on item
// 0 and CDCM61001 on "Not Use" (1), nothing is asked. Declining this question returns false before
// the SATA question is asked.
bool TFormUlvaran::ConfirmGenerate() {
    if (AnySfp() && ComboBoxSi570->ItemIndex() == 0 && ComboBoxCdcm61001->ItemIndex() == CDCM_UNCHANGED &&
        !clock_chips::AskToContinue("QSP interface is enabled, but the associated programmable oscillator SI570 or "
                                    "CDCM61001 is not enalbed.\r\nDo you want to continued?"))
        return false;
    // Asked only when a SATA box is ticked and CDCM61004 sits on "Unchanged". Its answer decides
    // the result on its own.
    if (AnySata() && ComboBoxCdcm61004->ItemIndex() == CDCM_UNCHANGED &&
        !clock_chips::AskToContinue("SATA interface is enabled, but the associated programmable oscillator CDCM61004 "
                                    "is not enabled.\r\nDo you want to continued?"))
        return false;
    return true;
}

// The notice uses the same DDR3/QDRII+ tests as the boxes. The transceivers are listed in SATA,
// PCIe, SFP+ order, with SATA counting any of its four ports.
std::string TFormUlvaran::BoardNotice() const {
    const bool ddr3 = CheckBoxDDR3_0->Checked() || CheckBoxDDR3_1->Checked();
    const bool qdr2 =
        CheckBoxQdrA->Checked() || CheckBoxQdrB->Checked() || CheckBoxQdrC->Checked() || CheckBoxQdrD->Checked();
    const std::string transceivers =
        JoinPresent({{AnySata(), "SATA"}, {CheckBoxPCIe->Checked(), "PCIe"}, {AnySfp(), "SFP+"}}, "/");
    return clock_chips::MemoryAndTransceiverNotice(ddr3, qdr2, transceivers);
}

// When BoardNotice returns an empty text, no information box is shown.
void TFormUlvaran::ShowNotices() {
    const std::string notice = BoardNotice();
    if (!notice.empty()) ShowInformation(notice);
}
