/*
 * Builds the Vessamor board form and carries its generation steps. The constructor first creates
 * the picture frames, then the flag boxes, the oscillator combos and the HSMC connector controls,
 * binding each to a field of VESSAMOR_CONFIG, and calls InitBoardForm last. The oscillator combos
 * are enabled by lambdas that read the live check boxes and the HSMC card, and OnConnectorChange
 * reruns UpdateOptionStates so the CDCM61004 combo follows a card change. On generation,
 * ConfirmGenerate asks about disabled oscillators, FillBoard and AttachCards build the board, and
 * ShowNotices reports the transceivers in use.
 */
#include "boards/stratix_v/UI_VESSAMOR.h"

#include <algorithm>

#include "boards/stratix_v/CONFIG_VESSAMOR.h"
#include "boards/stratix_v/ClockChipControls.h"
#include "model/BusDirections.h"

namespace {

// Options handed to the base form: the board's folder name, a default configuration written when
// the form closes, a box on a failed load, notices shown before the success box, and the form's
// own generation record.
TBoardFormOptions VessamorOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Vessamor";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.BindChangeMainBoard = false;  // the button does nothing on this board
    return options;
}

// The board picture stands at (8, 60) of the panel; frames are given in the
// picture's own coordinates (scripts/boards/vessamor.py draws the parts).
constexpr int kPictureLeft = 8, kPictureTop = 60;
// Turns picture coordinates into panel coordinates, e.g. OnPicture(4, 6, 44, 40) gives {12, 66,
// 44, 40}; frames therefore stay on the bitmap as long as CreatePanel gets the same offsets.
TBounds OnPicture(int x, int y, int w, int h) { return {x + kPictureLeft, y + kPictureTop, w, h}; }

// One list serves both BindConnector's DefaultPrefixCards and IsHsmcDefaultCard, so the cards that
// get the default prefix and the cards the static test reports always agree.
const u8 kHsmcDefaultCards[] = {DAUGHTER_HSMC_DEFAULT,          DAUGHTER_HSMC_DEFAULT_XCVR,
                                DAUGHTER_HSMC_DEFAULT_3V3,      DAUGHTER_HSMC_DEFAULT_1V8,
                                DAUGHTER_HSMC_DEFAULT_1V5,      DAUGHTER_HSMC_DEFAULT_3V3_XCVR,
                                DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT_1V8_XCVR,
                                DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_3V0};

}  // namespace

TFormVessamor::TFormVessamor(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_VESSAMOR, VessamorOptions()) {
    SetName("FormVessamor");
    SetCaption("Varvel - Vessamor V1.0.1");
    SetClientSize(830, 525);

    // The third frame shares the bottom row (y 486) with Default Setting, right of it.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {631, 486, 191, 28});
    CreatePanel({8, 60, 417, 318}, "Vessamor FPGA Board", "Vessamor_BITMAP", kPictureLeft, kPictureTop);
    // Must run before AddFlagBoxes and BindOption: those calls copy the Shape pointers at call
    // time, so shapes not yet created here would be passed to them unset.
    AddFrames({
        {&ShapeSfp_A, "ShapeSfp_A", OnPicture(4, 6, 44, 40)},
        {&ShapeSfp_B, "ShapeSfp_B", OnPicture(4, 50, 44, 40)},
        {&ShapeSfp_C, "ShapeSfp_C", OnPicture(4, 94, 44, 40)},
        {&ShapeSfp_D, "ShapeSfp_D", OnPicture(4, 138, 44, 40)},
        {&ShapeSata_0, "ShapeSata_0", OnPicture(4, 184, 44, 16)},
        {&ShapeSata_1, "ShapeSata_1", OnPicture(4, 204, 44, 16)},
        {&ShapeBracketLED, "ShapeBracketLED", OnPicture(52, 6, 12, 60)},
        {&ShapeRJ45LED, "ShapeRJ45LED", OnPicture(52, 70, 12, 22)},
        {&ShapeSma, "ShapeSma", OnPicture(50, 98, 16, 36)},
        {&ShapeFan, "ShapeFan", OnPicture(70, 6, 40, 36)},
        {&ShapeTemp, "ShapeTemp", OnPicture(70, 48, 18, 16)},
        {&ShapeOSC, "ShapeOSC", OnPicture(92, 48, 18, 16)},
        {&ShapeRs422, "ShapeRs422", OnPicture(70, 230, 44, 16)},
        {&ShapeCdcm61004, "ShapeCdcm61004", OnPicture(70, 94, 18, 18)},
        {&ShapeSi570, "ShapeSi570", OnPicture(92, 94, 18, 18)},
        {&ShapeFlash, "ShapeFlash", OnPicture(70, 120, 40, 22)},
        {&ShapeSSRAM, "ShapeSSRAM", OnPicture(70, 148, 40, 22)},
        {&ShapeHSMC, "ShapeHSMC", OnPicture(350, 30, 24, 170)},
        {&ShapePCIe, "ShapePCIe", OnPicture(130, 232, 140, 14)},
        {&ShapeLED, "ShapeLED", OnPicture(250, 150, 48, 10)},
        {&ShapeSwitch, "ShapeSwitch", OnPicture(250, 166, 40, 14)},
        {&ShapeButton, "ShapeButton", OnPicture(250, 186, 52, 18)},
    });

    // Save, Load, Gen and Exit exist once CreateButtons returns, which is why their captions are
    // only changed after it.
    CreateButtons(432, 422, 191, 28, 8, 4);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {432, 486, 191, 28});

    // The 17 boxes, two columns, in the record's order.
    CreateConfigGroup({432, 8, 390, 290}, 16, 44, 358);
    // Each entry ties a check box to one byte of the record and to the frames it lights; LED
    // lights three frames (LED row, bracket and RJ45 LEDs).
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &VESSAMOR_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x  10", &VESSAMOR_CONFIG::bLED, {ShapeLED, ShapeBracketLED, ShapeRJ45LED}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4", &VESSAMOR_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 4", &VESSAMOR_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxSata_0, "CheckBoxSata_0", "Sata Host", &VESSAMOR_CONFIG::bSata_0, {ShapeSata_0}},
        {&CheckBoxSata_1, "CheckBoxSata_1", "Sata Device", &VESSAMOR_CONFIG::bSata_1, {ShapeSata_1}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &VESSAMOR_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature", &VESSAMOR_CONFIG::bTemp, {ShapeTemp}},
        {&CheckBoxSfpA, "CheckBoxSfpA", "SFP+ A", &VESSAMOR_CONFIG::bSfpA, {ShapeSfp_A}},
        {&CheckBoxSfpB, "CheckBoxSfpB", "SFP+ B", &VESSAMOR_CONFIG::bSfpB, {ShapeSfp_B}},
        {&CheckBoxSfpC, "CheckBoxSfpC", "SFP+ C", &VESSAMOR_CONFIG::bSfpC, {ShapeSfp_C}},
        {&CheckBoxSfpD, "CheckBoxSfpD", "SFP+ D", &VESSAMOR_CONFIG::bSfpD, {ShapeSfp_D}},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe", &VESSAMOR_CONFIG::bPCIe, {ShapePCIe}},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &VESSAMOR_CONFIG::bFan, {ShapeFan}},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (256MB)", &VESSAMOR_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM", &VESSAMOR_CONFIG::bSSRAM, {ShapeSSRAM}},
        {&CheckBoxRs422, "CheckBoxRs422", "RS-422", &VESSAMOR_CONFIG::bRs422, {ShapeRs422}},
    }, {16, 80, 184, 22, 9, 170});

    // The oscillators: the Si570 serves the SFP+ cages, the CDCM61004 the
    // SATA ports, the SFP+ cages and a transceiver card; each combo is
    // "Disable" while nothing needs its chip, and the choice comes back.
    GroupBoxOscillator =
        clock_chips::AddGroup(this, "GroupBoxOscillator", "Programmable Oscillator", {8, 384, 417, 137});
    // The Si570 row has one reference-clock label; the CDCM61004 row's top is that row's height
    // plus an 8-pixel gap, so the rows never overlap whatever height one label takes.
    ComboBoxSi570 = clock_chips::AddFrequencyRow(GroupBoxOscillator, "ComboBoxSi570", "Si570", {"SFP_REFCLK_p/n:"},
                                                 12, 20, 190, 150);
    ComboBoxCdcm61004 = clock_chips::AddFrequencyRow(
        GroupBoxOscillator, "ComboBoxCdcm61004", "CDCM61004",
        {"SATA_REFCLK_p/n:", "SFP1G_REFCLK_p/n:", "HSMC_REFCLK_p/n:"}, 12,
        20 + clock_chips::FrequencyRowHeight(true, 1) + 8, 190, 150);
    // Item 0 of each list is "Disable", followed by 7 Si570 or 11 CDCM61004 frequencies;
    // ConfirmGenerate and ForcedItem both rely on index 0 meaning off.
    const std::vector<std::string> si570 =
        clock_chips::FrequencyItems("Disable", 7, &TMainBoard::Si570Frequency, "%.4f");
    const std::vector<std::string> cdcm =
        clock_chips::FrequencyItems("Disable", 11, &TMainBoard::Cdcm61004Frequency, "%.2f");
    // The index is stored in nSi570Index; the frame is lit except on "Disable", and while no SFP+
    // cage is ticked the combo is disabled and forced to item 0.
    BindOption(ComboBoxSi570, OptionField(&VESSAMOR_CONFIG::nSi570Index), {.Items = si570}, TComboEvent::OnChange,
               clock_chips::FrameButOnFirstItem(ShapeSi570, si570.size()),
               {.Enabled = [this] { return AnySfp(); }, .ForcedItem = 0});
    // Enabled through NeedCdcm, which also looks at the HSMC card, so a transceiver card alone
    // keeps this combo usable.
    BindOption(ComboBoxCdcm61004, OptionField(&VESSAMOR_CONFIG::nCdcm61004Index), {.Items = cdcm},
               TComboEvent::OnChange, clock_chips::FrameButOnFirstItem(ShapeCdcm61004, cdcm.size()),
               {.Enabled = [this] { return NeedCdcm(); }, .ForcedItem = 0});

    // The HSMC connector, its cards with transceivers included.
    GroupBoxHsmc = clock_chips::AddGroup(this, "GroupBoxHsmc", "HSMC Expansion", {432, 304, 390, 112});
    // The returned combo, prefix edit and picture are kept as members; HsmcCardHasTransceiver
    // reads ComboBoxHSMC_A.
    const TConnectorControls hsmc =
        AddConnectorControls("HSMC_A", "HSMC (Transceiver x 8)", 12, 20, 270, GroupBoxHsmc);
    ComboBoxHSMC_A = hsmc.Combo;
    EditHSMC_A = hsmc.Prefix;
    EditHSMC_A->SetName("EditHSMC_A");
    ImageHSMC_A = hsmc.Picture;
    // The card id and prefix go to index 0 of their record arrays, and the card is attached at
    // MASTER_CONN_HSMC_A with a 2.5 V I/O standard; cards in kHsmcDefaultCards get "HSMC_" when no
    // prefix is typed.
    BindConnector({.Controls = hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {CardList({CONNECTOR_HSMC, true, VOLTAGE_2V5})},
                   .CardId = CardField(&VESSAMOR_CONFIG::nHSMCDaughterId, 0),
                   .Prefix = PrefixField(&VESSAMOR_CONFIG::szHSMCPrefixName, 0),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              .PortIndex = 0,
                              .IoStandard = IOSTD_2V5,
                              .DefaultPrefixCards = std::vector<u8>(std::begin(kHsmcDefaultCards),
                                                                    std::end(kHsmcDefaultCards)),
                              .DefaultPrefix = "HSMC_"},
                   .Event = TComboEvent::OnChange});
    // Runs once every frame, box, combo and connector binding exists.
    InitBoardForm();
}

// Fields not set here keep their value-initialized values; SATA, SFP+, SMA and PCIe stay unticked,
// so both oscillator combos start at "Disable".
void TFormVessamor::SetDefaults(VESSAMOR_CONFIG& Config) {
    Config = VESSAMOR_CONFIG{};
    Config.BoardId = MAINBOARD_VESSAMOR;
    Config.Size = sizeof(VESSAMOR_CONFIG);
    SetRecordText(Config.szProjectName, "Vessamor");
    Config.bOSC = Config.bLED = Config.bButton = Config.bSwitch = Config.bTemp = 1;
    Config.bFan = Config.bFlash = Config.bSSRAM = Config.bRs422 = 1;
}

// Reads the check boxes, not the record, so the enable lambdas and ConfirmGenerate follow the
// ticks as they are now.
bool TFormVessamor::AnySfp() const {
    return CheckBoxSfpA->Checked() || CheckBoxSfpB->Checked() || CheckBoxSfpC->Checked() || CheckBoxSfpD->Checked();
}

bool TFormVessamor::AnySata() const { return CheckBoxSata_0->Checked() || CheckBoxSata_1->Checked(); }

// Takes the card id currently chosen in the HSMC combo and lets TDaughterBoard decide whether it
// carries transceivers.
bool TFormVessamor::HsmcCardHasTransceiver() const {
    return TDaughterBoard::BoardNeedsTransceiver(CardIdOf(ComboBoxHSMC_A));
}

// Linear search over the ten-entry table.
bool TFormVessamor::IsHsmcDefaultCard(u8 card) {
    return std::find(std::begin(kHsmcDefaultCards), std::end(kHsmcDefaultCards), card) != std::end(kHsmcDefaultCards);
}

// The result of CONFIG_VESSAMOR is passed through unchanged.
bool TFormVessamor::FillBoard(TMainBoard* board, const VESSAMOR_CONFIG& Config) {
    return CONFIG_VESSAMOR(board, Config);
}

// When the base attach fails, false is returned before the buses are touched.
bool TFormVessamor::AttachCards(TMainBoard* board, const VESSAMOR_CONFIG& Config) {
    if (!TBoardForm::AttachCards(board, Config)) return false;
    // Positions 40, 96 and 98 make their card signal an input; a card that
    // has a bus member there (the debug card's HSM_D[37]) keeps the bus in
    // one direction, or the top module could not declare it.
    KeepBusesWhole(board->FindMasterConnector(MASTER_CONN_HSMC_A));
    // Success is reported only after the base attach and KeepBusesWhole have both run.
    return true;
}

// The SFP+ question comes only when both chips are "Disable": e.g. SFP+ A ticked with a Si570
// frequency chosen and the CDCM61004 off asks nothing here.
bool TFormVessamor::ConfirmGenerate() {
    if (AnySfp() && ComboBoxSi570->ItemIndex() == 0 && ComboBoxCdcm61004->ItemIndex() == 0 &&
        !clock_chips::AskToContinue("QSP interface is enabled, but the associated programmable oscillator SI570 or "
                                    "CDCM61004 is not enalbed.\r\nDo you want to continued?"))
        return false;
    // SATA has only the CDCM61004, so that combo alone decides; answering no to either question
    // returns false and stops the generation.
    if (AnySata() && ComboBoxCdcm61004->ItemIndex() == 0 &&
        !clock_chips::AskToContinue("SATA interface is enabled, but the associated programmable oscillator CDCM61004 "
                                    "is not enabled.\r\nDo you want to continued?"))
        return false;
    // Both questions passed or were not needed.
    return true;
}

// JoinPresent keeps the names whose flag is true, joined by "/": SATA and SFP+ ticked, no PCIe and
// no transceiver card give "SATA/SFP+".
std::string TFormVessamor::TransceiverNotice() const {
    const std::string list = JoinPresent({{AnySata(), "SATA"},
                                          {CheckBoxPCIe->Checked(), "PCIe"},
                                          {AnySfp(), "SFP+"},
                                          {HsmcCardHasTransceiver(), "HSMC-Transceiver"}},
                                         "/");
    return clock_chips::MemoryAndTransceiverNotice(false, false, list);
}

// An empty notice means no information box is shown.
void TFormVessamor::ShowNotices() {
    const std::string notice = TransceiverNotice();
    if (!notice.empty()) ShowInformation(notice);
}
