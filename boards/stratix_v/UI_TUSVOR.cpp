/*
 * Builds the Tusvor board form. The constructor lays out the picture panel with one frame per
 * part, the buttons, eighteen flag boxes tied to TUSVOR_CONFIG fields and two oscillator combos,
 * and calls InitBoardForm last. SetDefaults rebuilds a record from nothing, and FillBoard hands
 * the record to CONFIG_TUSVOR. ConfirmGenerate returns false only when the user declines the
 * oscillator question. ShowNotices shows BoardNotice's text when it is not empty. These checks
 * read the live check boxes, not a record, and AnySfp is the shared test behind the oscillator
 * combos, the question and the SFP+ part of the notice.
 */
#include "boards/stratix_v/UI_TUSVOR.h"

#include "boards/stratix_v/CONFIG_TUSVOR.h"
#include "boards/stratix_v/ClockChipControls.h"

namespace {

// Collects the per-board switches passed to the TBoardForm base in the constructor's initializer,
// so they are fixed before any control is built.
TBoardFormOptions TusvorOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Tusvor";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.BindChangeMainBoard = false;  // the button does nothing on this board
    return options;
}

// The board picture stands at (8, 60) of the panel; frames are given in the
// picture's own coordinates (scripts/boards/tusvor.py draws the parts).
constexpr int kPictureLeft = 8, kPictureTop = 60;
// Shifts a frame from picture coordinates to panel coordinates by the fixed picture offset. For
// example, the SFP+ A frame at (4, 8) lands at (12, 68), and its 44 x 38 size is unchanged.
TBounds OnPicture(int x, int y, int w, int h) { return {x + kPictureLeft, y + kPictureTop, w, h}; }

}  // namespace

TFormTusvor::TFormTusvor(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_TUSVOR, TusvorOptions()) {
    SetName("FormTusvor");
    SetCaption("Varvel - Tusvor V1.1.0");
    SetClientSize(834, 452);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {633, 380, 193, 28});
    ImageAltera->SetVisible(false);  // this board shows the maker's logo only
    // The offset passed here is the same kPictureLeft/kPictureTop that OnPicture adds, so the
    // frames stay aligned with the bitmap only while both use these constants.
    CreatePanel({8, 60, 417, 252}, "Tusvor FPGA Board", "Tusvor_BITMAP", kPictureLeft, kPictureTop);
    // Each entry stores the created shape into the named member. The frames must exist before
    // AddFlagBoxes, whose entries copy these member pointers at the call; a shape created later
    // would be linked as whatever the member held then.
    AddFrames({
        {&ShapeSfp_A, "ShapeSfp_A", OnPicture(4, 8, 44, 38)},
        {&ShapeSfp_B, "ShapeSfp_B", OnPicture(4, 52, 44, 38)},
        {&ShapeSata, "ShapeSata", OnPicture(4, 98, 44, 16)},
        {&ShapeRs422, "ShapeRs422", OnPicture(4, 122, 44, 20)},
        {&ShapeFan, "ShapeFan", OnPicture(52, 8, 36, 32)},
        {&ShapeTemp, "ShapeTemp", OnPicture(52, 46, 16, 14)},
        {&ShapeOSC, "ShapeOSC", OnPicture(72, 46, 16, 14)},
        {&ShapeSi570, "ShapeSi570", OnPicture(52, 66, 16, 16)},
        {&ShapeCdcm61004, "ShapeCdcm61004", OnPicture(72, 66, 16, 16)},
        {&ShapeFlash, "ShapeFlash", OnPicture(52, 90, 36, 22)},
        {&ShapeQDRII_A, "ShapeQDRII_A", OnPicture(100, 8, 34, 22)},
        {&ShapeQDRII_B, "ShapeQDRII_B", OnPicture(100, 36, 34, 22)},
        {&ShapeQDRII_C, "ShapeQDRII_C", OnPicture(100, 120, 34, 22)},
        {&ShapeQDRII_D, "ShapeQDRII_D", OnPicture(100, 148, 34, 22)},
        {&ShapeDDR3_0, "ShapeDDR3_0", OnPicture(246, 8, 60, 24)},
        {&ShapeDDR3_1, "ShapeDDR3_1", OnPicture(246, 148, 60, 24)},
        {&ShapePCIe, "ShapePCIe", OnPicture(140, 168, 100, 14)},
        {&ShapeLED, "ShapeLED", OnPicture(320, 8, 40, 10)},
        {&ShapeSwitch, "ShapeSwitch", OnPicture(320, 24, 30, 14)},
        {&ShapeButton, "ShapeButton", OnPicture(320, 44, 40, 16)},
    });

    CreateButtons(432, 316, 193, 28, 8, 4);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {432, 380, 193, 28});

    // The 18 boxes, two columns, in the record's order.
    CreateConfigGroup({432, 8, 394, 300}, 16, 44, 362);
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &TUSVOR_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x  4", &TUSVOR_CONFIG::bLED, {ShapeLED}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 2", &TUSVOR_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "DIP Switch x 4", &TUSVOR_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature", &TUSVOR_CONFIG::bTemp, {ShapeTemp}},
        {&CheckBoxDDR3_0, "CheckBoxDDR3_0", "DDR3 A (1GB)", &TUSVOR_CONFIG::bDDR3_0, {ShapeDDR3_0}},
        {&CheckBoxDDR3_1, "CheckBoxDDR3_1", "DDR3 B (1GB)", &TUSVOR_CONFIG::bDDR3_1, {ShapeDDR3_1}},
        {&CheckBoxQdrA, "CheckBoxQdrA", "QDRII+ A (72Mb)", &TUSVOR_CONFIG::bQdrA, {ShapeQDRII_A}},
        {&CheckBoxQdrB, "CheckBoxQdrB", "QDRII+ B (72Mb)", &TUSVOR_CONFIG::bQdrB, {ShapeQDRII_B}},
        {&CheckBoxQdrC, "CheckBoxQdrC", "QDRII+ C (72Mb)", &TUSVOR_CONFIG::bQdrC, {ShapeQDRII_C}},
        {&CheckBoxQdrD, "CheckBoxQdrD", "QDRII+ D (72Mb)", &TUSVOR_CONFIG::bQdrD, {ShapeQDRII_D}},
        {&CheckBoxSfpA, "CheckBoxSfpA", "SFP+ A", &TUSVOR_CONFIG::bSfpA, {ShapeSfp_A}},
        {&CheckBoxSfpB, "CheckBoxSfpB", "SFP+ B", &TUSVOR_CONFIG::bSfpB, {ShapeSfp_B}},
        {&CheckBoxSata, "CheckBoxSata", "SATA Host", &TUSVOR_CONFIG::bSata, {ShapeSata}},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe x 8 ", &TUSVOR_CONFIG::bPCIe, {ShapePCIe}},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &TUSVOR_CONFIG::bFan, {ShapeFan}},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (256MB)", &TUSVOR_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxRs422, "CheckBoxRs422", "1394 to RS-422", &TUSVOR_CONFIG::bRs422, {ShapeRs422}},
    }, {16, 80, 184, 22, 9, 170});
    // Both DDR3 boxes get the same hover hint, and it is switched on for each.
    for (ui::TCheckBox* ddr3 : {CheckBoxDDR3_0, CheckBoxDDR3_1}) {
        ddr3->SetHint("Up to 4GB, 800 data rate");
        ddr3->SetShowHint(true);
    }

    // The oscillators: both serve the SFP+ cages; "Disable" while no cage is
    // ticked, the choices come back with a cage.
    GroupBoxOscillator =
        clock_chips::AddGroup(this, "GroupBoxOscillator", "Programmable Oscillator", {8, 318, 417, 126});
    ComboBoxSi570 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxSi570", "Si570", {"SFP_REFCLK_p/n:"},
                                                 12, 22, 190, 150);
    // The second row's top is the first row's top plus the height of a one-label row plus an
    // 8-pixel gap, so it sits just below the Si570 row.
    ComboBoxCdcm61004 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxCdcm61004", "CDCM61004",
                                                     {"SFP1G_REFCLK_p/n:"}, 12,
                                                     22 + clock_chips::FrequencyRowHeight(true, 1) + 8, 190, 150);
    // Item 0 of this list is the "Disable" entry. ForcedItem 0 below and the ItemIndex() == 0 test
    // in ConfirmGenerate both refer to it.
    const std::vector<std::string> si570 =
        clock_chips::FrequencyItems("Disable", 7, &TMainBoard::Si570Frequency, "%.4f");
    const std::vector<std::string> cdcm =
        clock_chips::FrequencyItems("Disable", 11, &TMainBoard::Cdcm61004Frequency, "%.2f");
    // Ties the combo's item index to nSi570Index and passes ShapeSi570 with the list's size to the
    // frame helper. The Enabled lambda captures this, so AnySfp reads the boxes as they are
    // whenever it is evaluated.
    BindOption(ComboBoxSi570, OptionField(&TUSVOR_CONFIG::nSi570Index), {.Items = si570}, TComboEvent::OnChange,
               clock_chips::FrameButOnFirstItem(ShapeSi570, si570.size()),
               {.Enabled = [this] { return AnySfp(); }, .ForcedItem = 0});
    BindOption(ComboBoxCdcm61004, OptionField(&TUSVOR_CONFIG::nCdcm61004Index), {.Items = cdcm},
               TComboEvent::OnChange, clock_chips::FrameButOnFirstItem(ShapeCdcm61004, cdcm.size()),
               {.Enabled = [this] { return AnySfp(); }, .ForcedItem = 0});
    // Runs after every frame, box and binding above is registered, so it works on the complete
    // form.
    InitBoardForm();
}

// Assigning a fresh record first drops everything from the previous one. The DDR3, QDRII+, SFP+,
// SATA and PCIe flags and both oscillator indices keep the record's default values.
void TFormTusvor::SetDefaults(TUSVOR_CONFIG& Config) {
    Config = TUSVOR_CONFIG{};
    Config.BoardId = MAINBOARD_TUSVOR;
    Config.Size = sizeof(TUSVOR_CONFIG);
    SetRecordText(Config.szProjectName, "Tusvor");
    Config.bOSC = Config.bLED = Config.bButton = Config.bSwitch = Config.bTemp = 1;
    Config.bFan = Config.bFlash = Config.bRs422 = 1;
}

// True while either SFP+ box is ticked. It reads the controls, so it follows clicks before
// anything is saved.
bool TFormTusvor::AnySfp() const { return CheckBoxSfpA->Checked() || CheckBoxSfpB->Checked(); }

// The bool result is CONFIG_TUSVOR's, unchanged.
bool TFormTusvor::FillBoard(TMainBoard* board, const TUSVOR_CONFIG& Config) { return CONFIG_TUSVOR(board, Config); }

bool TFormTusvor::ConfirmGenerate() {
    // Asks only when a cage is ticked and both oscillators sit on item 0; one chip set to a
    // frequency skips the question. With no cage ticked both combos are forced to item 0, and the
    // AnySfp test keeps that state from asking. The user's answer becomes the result.
    if (AnySfp() && ComboBoxSi570->ItemIndex() == 0 && ComboBoxCdcm61004->ItemIndex() == 0)
        return clock_chips::AskToContinue(
            "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
            "enalbed.\r\nDo you want to continued?");
    return true;
}

std::string TFormTusvor::BoardNotice() const {
    // The notice depends on three facts: whether any DDR3 box is ticked, whether any QDRII+ box is
    // ticked, and which transceivers are ticked.
    const bool ddr3 = CheckBoxDDR3_0->Checked() || CheckBoxDDR3_1->Checked();
    const bool qdr2 =
        CheckBoxQdrA->Checked() || CheckBoxQdrB->Checked() || CheckBoxQdrC->Checked() || CheckBoxQdrD->Checked();
    // Each transceiver flag is paired with its label in PCIe, SFP+, SATA order, with "/" as the
    // separator.
    const std::string transceivers =
        JoinPresent({{CheckBoxPCIe->Checked(), "PCIe"}, {AnySfp(), "SFP+"}, {CheckBoxSata->Checked(), "SATA"}}, "/");
    return clock_chips::MemoryAndTransceiverNotice(ddr3, qdr2, transceivers);
}

// When BoardNotice returns an empty text, no information box is shown.
void TFormTusvor::ShowNotices() {
    const std::string notice = BoardNotice();
    if (!notice.empty()) ShowInformation(notice);
}
