/*
 * Builds the Tamblin board form and binds its controls to a TAMBLIN_CONFIG record. Beyond the
 * picture frames and 22 flag boxes, it lays out two clock-chip groups with clock_chips rows. The
 * first has one output per QSFP+ cage, usable only while that cage is ticked. The second has three
 * outputs, usable only while a DDR3 socket, a QDRII+ SRAM or the on-board PCIe clock is ticked.
 * SetDefaults and the All Setting button fill the record, the latter then pushing it to the
 * controls. Before a generation ConfirmGenerate asks whether to go on when a ticked interface's
 * clock is left at item 0, and afterwards ShowNotices reports memories and transceivers.
 */
#include "boards/stratix_v/UI_TAMBLIN.h"

#include <cstddef>

#include "boards/stratix_v/CONFIG_TAMBLIN.h"
#include "boards/stratix_v/ClockChipControls.h"

namespace {

TBoardFormOptions TamblinOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Tamblin";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.BindChangeMainBoard = false;  // the button does nothing on this board
    return options;
}

// The board picture stands at (8, 46) of the panel; frames are given in the
// picture's own coordinates (scripts/boards/tamblin.py draws the parts).
constexpr int kPictureLeft = 8, kPictureTop = 46;
// OnPicture(4, 6, 44, 36) gives {12, 52, 44, 36}. The offsets must equal those given to
// CreatePanel.
TBounds OnPicture(int x, int y, int w, int h) { return {x + kPictureLeft, y + kPictureTop, w, h}; }

// The Si5340B outputs, by their index field.
enum { SI5340B_DDR3 = 0, SI5340B_QDRII = 1, SI5340B_PCIE = 2 };

}  // namespace

TFormTamblin::TFormTamblin(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_TAMBLIN, TamblinOptions()) {
    SetName("FormTamblin");
    SetCaption("Tamblin V1.0.0");
    SetClientSize(831, 560);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {432, 523, 191, 28});
    CreatePanel({8, 60, 417, 243}, "Tamblin FPGA Board", "Tamblin_BITMAP", kPictureLeft, kPictureTop);
    // The shapes must exist before AddFlagBoxes, which copies these pointers into its entries.
    AddFrames({
        {&ShapeQsfp_A, "ShapeQsfp_A", OnPicture(4, 6, 44, 36)},
        {&ShapeQsfp_B, "ShapeQsfp_B", OnPicture(4, 46, 44, 36)},
        {&ShapeQsfp_C, "ShapeQsfp_C", OnPicture(4, 86, 44, 36)},
        {&ShapeQsfp_D, "ShapeQsfp_D", OnPicture(4, 126, 44, 36)},
        {&ShapeSma, "ShapeSma", OnPicture(4, 166, 40, 18)},
        {&ShapeBracketLED, "ShapeBracketLED", OnPicture(52, 6, 12, 60)},
        {&ShapeFan, "ShapeFan", OnPicture(70, 6, 40, 34)},
        {&ShapeTemp, "ShapeTemp", OnPicture(70, 46, 18, 16)},
        {&ShapeOSC, "ShapeOSC", OnPicture(92, 46, 18, 16)},
        {&ShapeFlash, "ShapeFlash", OnPicture(70, 70, 40, 22)},
        {&ShapeQDRII_A, "ShapeQDRII_A", OnPicture(118, 6, 36, 24)},
        {&ShapeQDRII_B, "ShapeQDRII_B", OnPicture(118, 150, 36, 24)},
        {&ShapeQDRII_C, "ShapeQDRII_C", OnPicture(236, 6, 36, 24)},
        {&ShapeQDRII_D, "ShapeQDRII_D", OnPicture(236, 150, 36, 24)},
        {&ShapeDDR3_0, "ShapeDDR3_0", OnPicture(282, 6, 22, 160)},
        {&ShapeDDR3_1, "ShapeDDR3_1", OnPicture(308, 6, 22, 160)},
        {&ShapePCIe, "ShapePCIe", OnPicture(130, 176, 100, 12)},
        {&ShapeSeg7, "ShapeSeg7", OnPicture(338, 6, 40, 24)},
        {&ShapeLED, "ShapeLED", OnPicture(338, 36, 48, 10)},
        {&ShapeSwitch, "ShapeSwitch", OnPicture(338, 52, 30, 14)},
        {&ShapeButton, "ShapeButton", OnPicture(338, 72, 56, 18)},
        {&ShapeRs422, "ShapeRs422", OnPicture(70, 124, 40, 18)},
        {&ShapeSi570, "ShapeSi570", OnPicture(70, 100, 18, 18)},
        {&ShapeCdcm61004, "ShapeCdcm61004", OnPicture(92, 100, 18, 18)},
        {&ShapeCdcm61001, "ShapeCdcm61001", OnPicture(92, 100, 18, 18)},
    });
    // The frames no check box or combo of this board shows.
    for (ui::TShape* unused : {ShapeRs422, ShapeSi570, ShapeCdcm61004, ShapeCdcm61001}) unused->SetVisible(false);

    CreateButtons(432, 427, 191, 28, 9, 4);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {432, 491, 191, 28});
    // Its handler, ButtonButtonDefaultAllSettingClick, rewrites the record with every flag ticked
    // and then refreshes the controls from it.
    ButtonAllSetting = AddButton("ButtonButtonDefaultAllSetting", "All Setting", {632, 491, 191, 28});
    ButtonAllSetting->OnClick = ui::Method(this, &TFormTamblin::ButtonButtonDefaultAllSettingClick);

    // The 22 boxes, two columns, in the record's order.
    CreateConfigGroup({432, 8, 391, 411}, 16, 44, 359);
    // Each box is tied to one byte of the record and to its frames. Power Monitor and PCIe
    // On-Board Clock have no frame, and LED shows both LED frames. With 11 per column, the 22
    // boxes fill both columns from y 80.
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &TAMBLIN_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x  8", &TAMBLIN_CONFIG::bLED, {ShapeLED, ShapeBracketLED}},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 2", &TAMBLIN_CONFIG::bSeg7, {ShapeSeg7}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4", &TAMBLIN_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 2", &TAMBLIN_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &TAMBLIN_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature Sensor", &TAMBLIN_CONFIG::bTemp, {ShapeTemp}},
        {&CheckBoxPower, "CheckBoxPower", "Power Monitor", &TAMBLIN_CONFIG::bPower, {}},
        {&CheckBoxDDR3_0, "CheckBoxDDR3_0", "DDR3 SODIMM_A", &TAMBLIN_CONFIG::bDDR3_0, {ShapeDDR3_0}},
        {&CheckBoxDDR3_1, "CheckBoxDDR3_1", "DDR3 SODIMM_B", &TAMBLIN_CONFIG::bDDR3_1, {ShapeDDR3_1}},
        {&CheckBoxQdrA, "CheckBoxQdrA", "QDRII+ SRAM A", &TAMBLIN_CONFIG::bQdrA, {ShapeQDRII_A}},
        {&CheckBoxQdrB, "CheckBoxQdrB", "QDRII+ SRAM B", &TAMBLIN_CONFIG::bQdrB, {ShapeQDRII_B}},
        {&CheckBoxQdrC, "CheckBoxQdrC", "QDRII+ SRAM C", &TAMBLIN_CONFIG::bQdrC, {ShapeQDRII_C}},
        {&CheckBoxQdrD, "CheckBoxQdrD", "QDRII+ SRAM D", &TAMBLIN_CONFIG::bQdrD, {ShapeQDRII_D}},
        {&CheckBoxQsfpA, "CheckBoxQsfpA", "QSFP+ A", &TAMBLIN_CONFIG::bQsfpA, {ShapeQsfp_A}},
        {&CheckBoxQsfpB, "CheckBoxQsfpB", "QSFP+ B", &TAMBLIN_CONFIG::bQsfpB, {ShapeQsfp_B}},
        {&CheckBoxQsfpC, "CheckBoxQsfpC", "QSFP+ C", &TAMBLIN_CONFIG::bQsfpC, {ShapeQsfp_C}},
        {&CheckBoxQsfpD, "CheckBoxQsfpD", "QSFP+ D", &TAMBLIN_CONFIG::bQsfpD, {ShapeQsfp_D}},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe", &TAMBLIN_CONFIG::bPCIe, {ShapePCIe}},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &TAMBLIN_CONFIG::bFan, {ShapeFan}},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (256MB)", &TAMBLIN_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxPceiClk, "CheckBoxPceiClk", "PCIe On-Board Clock", &TAMBLIN_CONFIG::bPceiClk, {}},
    }, {16, 80, 184, 22, 11, 170});
    for (ui::TCheckBox* ddr3 : {CheckBoxDDR3_0, CheckBoxDDR3_1}) {
        ddr3->SetHint("Up to 4GB, 800 data rate");
        ddr3->SetShowHint(true);
    }

    // The Si5340A: one output per QSFP+ cage, usable while its cage is
    // ticked. Each combo remembers its own choice.
    GroupBoxSi5340A = clock_chips::AddGroup(this, "GroupBoxSi5340A", "Qi5340A", {8, 309, 417, 132});
    // Eight items shared by the four cages: "Not Use" at 0, then Si5340aFrequency of 1 to 7, so
    // the stored index equals the table index.
    const std::vector<std::string> qsfpItems =
        clock_chips::FrequencyItems("Not Use", 7, &TMainBoard::Si5340aFrequency, "%.4f");
    ui::TCheckBox* const cages[TAMBLIN_SI5340A_NUM] = {CheckBoxQsfpA, CheckBoxQsfpB, CheckBoxQsfpC, CheckBoxQsfpD};
    ui::TComboBox** const aCombos[TAMBLIN_SI5340A_NUM] = {&ComboBoxDi5340A_A, &ComboBoxDi5340A_B,
                                                          &ComboBoxDi5340A_C, &ComboBoxDi5340A_D};
    // Cage i takes the letter 'A' + i. Rows stand 28 apart from y 20, with the label at x 12 and
    // the combo at 12 + 190 = 202, 150 wide.
    for (int i = 0; i < TAMBLIN_SI5340A_NUM; ++i) {
        const char letter = static_cast<char>('A' + i);
        ui::TComboBox* combo = clock_chips::AddFrequencyRow(
            GroupBoxSi5340A, platform::Format("ComboBoxDi5340A_%c", letter), "",
            {platform::Format("QSFP%c_REFCLK_p/n:", letter)}, 12, 20 + 28 * i, 190, 150);
        *aCombos[i] = combo;
        m_pSi5340ACombo.push_back(combo);
        // The lambda captures the box pointer, so it reads the cage's state each time the form
        // evaluates it, not at bind time.
        ui::TCheckBox* cage = cages[i];
        // Bound to element i of nSi5340AIndex. While Enabled is false, the combo shows ForcedItem
        // 0, "Not Use".
        BindOption(combo, OptionField(&TAMBLIN_CONFIG::nSi5340AIndex, i), {.Items = qsfpItems}, TComboEvent::OnChange,
                   {}, {.Enabled = [cage] { return cage->Checked(); }, .ForcedItem = 0});
    }

    // The Si5340B: the DDR3 sockets' clock, the QDRII+ SRAMs' clock and the
    // on-board PCIe clock, each usable while something needs it.
    GroupBoxSi5340B = clock_chips::AddGroup(this, "GroupBoxSi5340B", "Si5340B", {8, 447, 417, 104});
    // Per output: its name, its clock label, the last table index it lists, the table giving its
    // frequencies, and when it is usable. The lambdas capture this and call AnyDdr3, AnyQdr2 or
    // the PCIe clock box only when evaluated.
    const struct {
        ui::TComboBox** Member;
        const char* Name;
        const char* Clock;
        int Last;
        double (*Frequency)(u8);
        std::function<bool()> Enabled;
    } outputs[TAMBLIN_SI5340B_NUM] = {
        {&ComboBoxDi5340B_DDR3, "ComboBoxDi5340B_DDR3", "DDR3_REFCLK_p/n:", 3, &TMainBoard::Si5340bDdr3Frequency,
         [this] { return AnyDdr3(); }},
        {&ComboBoxDi5340B_QDRII, "ComboBoxDi5340B_QDRII", "QDRII_REFCLK_p/n:", 3, &TMainBoard::Si5340bQdr2Frequency,
         [this] { return AnyQdr2(); }},
        {&ComboBoxDi5340B_PCIE, "ComboBoxDi5340B_PCIE", "OB_PCIE_REFCLK_p/n:", 1, &TMainBoard::Si5340bPcieFrequency,
         [this] { return CheckBoxPceiClk->Checked(); }},
    };
    // Output j binds nSi5340BIndex[j], so the table's order must match the SI5340B_ enum.
    for (int j = 0; j < TAMBLIN_SI5340B_NUM; ++j) {
        const auto& o = outputs[j];
        ui::TComboBox* combo =
            clock_chips::AddFrequencyRow(GroupBoxSi5340B, o.Name, "", {o.Clock}, 12, 20 + 28 * j, 190, 150);
        *o.Member = combo;
        m_pSi5340BCombo.push_back(combo);
        // The items are "Not Use" plus Last frequencies: 4 items for DDR3 and QDRII, 2 for PCIe.
        BindOption(combo, OptionField(&TAMBLIN_CONFIG::nSi5340BIndex, j),
                   {.Items = clock_chips::FrequencyItems("Not Use", o.Last, o.Frequency, "%.4f")},
                   TComboEvent::OnClick, {}, {.Enabled = o.Enabled, .ForcedItem = 0});
    }

    // Each socket's module follows its own flag and slot and uses its own pin prefix, DDR3A_ or
    // DDR3B_.
    BindModule(&TAMBLIN_CONFIG::bDDR3_0, {.Kind = TModuleKind::Ddr3Upper,
                                          .Slot = MASTER_CONN_DDR3_SODIMM_A,
                                          .I2cStandard = IOSTD_1V5,
                                          .SaStandard = IOSTD_1V5,
                                          .Prefix = "DDR3A_"});
    BindModule(&TAMBLIN_CONFIG::bDDR3_1, {.Kind = TModuleKind::Ddr3Upper,
                                          .Slot = MASTER_CONN_DDR3_SODIMM_B,
                                          .I2cStandard = IOSTD_1V5,
                                          .SaStandard = IOSTD_1V5,
                                          .Prefix = "DDR3B_"});
    // Called once every control and binding exists.
    InitBoardForm();
    // Each drop-down count equals the output's Last: 3, 3 and 1.
    ComboBoxDi5340B_DDR3->SetDropDownCount(3);
    ComboBoxDi5340B_QDRII->SetDropDownCount(3);
    ComboBoxDi5340B_PCIE->SetDropDownCount(1);
}

void TFormTamblin::SetDefaults(TAMBLIN_CONFIG& Config) {
    // Starts from a zeroed record. SMA, both DDR3 sockets, all QDRII+ SRAMs and QSFP+ cages, PCIe
    // and the on-board PCIe clock stay off, and every clock index is 0, "Not Use".
    Config = TAMBLIN_CONFIG{};
    Config.BoardId = MAINBOARD_TAMBLIN;
    Config.Size = sizeof(TAMBLIN_CONFIG);
    SetRecordText(Config.szProjectName, "Tamblin");
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = 1;
    Config.bTemp = Config.bPower = Config.bFan = Config.bFlash = 1;
}

// Edits the record held in m_Setting in place. SetDefaults runs first so the id, size and project
// name are set, then all 22 flags are turned on and every clock output gets a frequency, and only
// then does ConfigToUI copy it all into the controls.
void TFormTamblin::ButtonButtonDefaultAllSettingClick(ui::TObject*) {
    TAMBLIN_CONFIG& c = m_Setting.m_Config;
    SetDefaults(c);
    for (u8* flag : {&c.bOSC,   &c.bLED,   &c.bSeg7,  &c.bButton, &c.bSwitch, &c.bSma,   &c.bTemp,   &c.bPower,
                     &c.bDDR3_0, &c.bDDR3_1, &c.bQdrA, &c.bQdrB,   &c.bQdrC,   &c.bQdrD,  &c.bQsfpA,  &c.bQsfpB,
                     &c.bQsfpC, &c.bQsfpD, &c.bPCIe, &c.bFan,    &c.bFlash,  &c.bPceiClk})
        *flag = 1;
    for (i32& index : c.nSi5340AIndex) index = 7;  // 644.53125 MHz on every cage
    c.nSi5340BIndex[SI5340B_DDR3] = 3;             // 266.667 MHz
    c.nSi5340BIndex[SI5340B_QDRII] = 2;            // 250 MHz
    c.nSi5340BIndex[SI5340B_PCIE] = 1;             // 100 MHz
    ConfigToUI(c);
}

// True while either DDR3 socket is ticked; it enables the Si5340B DDR3 output.
bool TFormTamblin::AnyDdr3() const { return CheckBoxDDR3_0->Checked() || CheckBoxDDR3_1->Checked(); }

// True while any of the four QDRII+ SRAMs is ticked; it enables the QDRII output.
bool TFormTamblin::AnyQdr2() const {
    return CheckBoxQdrA->Checked() || CheckBoxQdrB->Checked() || CheckBoxQdrC->Checked() || CheckBoxQdrD->Checked();
}

bool TFormTamblin::FillBoard(TMainBoard* board, const TAMBLIN_CONFIG& Config) { return CONFIG_TAMBLIN(board, Config); }

// Builds the question ConfirmGenerate asks. An interface counts only when it is ticked and its
// clock combo stands at item 0, "Not Use". For example, QSFP+ A and C ticked at item 0, plus
// DDR3_A ticked with the DDR3 clock at item 0, give one line naming QSFPA and QSFPC, one line
// naming DDR3, then the closing question. With nothing flagged the result is empty.
std::string TFormTamblin::OscillatorQuestion() const {
    auto unset = [](const ui::TComboBox* combo) { return combo->ItemIndex() == 0; };
    const std::string cages = JoinPresent({{CheckBoxQsfpA->Checked() && unset(ComboBoxDi5340A_A), "QSFPA"},
                                           {CheckBoxQsfpB->Checked() && unset(ComboBoxDi5340A_B), "QSFPB"},
                                           {CheckBoxQsfpC->Checked() && unset(ComboBoxDi5340A_C), "QSFPC"},
                                           {CheckBoxQsfpD->Checked() && unset(ComboBoxDi5340A_D), "QSFPD"}},
                                          "/");
    const std::string others =
        JoinPresent({{AnyDdr3() && unset(ComboBoxDi5340B_DDR3), "DDR3"},
                     {AnyQdr2() && unset(ComboBoxDi5340B_QDRII), "QDRII"},
                     {CheckBoxPceiClk->Checked() && unset(ComboBoxDi5340B_PCIE), "On-Board PCIe ref clock"}},
                    "/");
    std::string message;
    if (!cages.empty())
        message += platform::Format(
            "%s interface is enabled, but the associated programmable oscillator SI5338A is not enalbed.\r\n",
            cages.c_str());
    if (!others.empty())
        message += platform::Format(
            "%s interface is enabled, but the associated programmable oscillator SI5338B is not enabled.\r\n",
            others.c_str());
    // The closing question is added only when at least one line was written.
    if (!message.empty()) message += "Do you want to continued?";
    return message;
}

// With no question, generation goes ahead without a box; otherwise only a Yes lets it go on.
bool TFormTamblin::ConfirmGenerate() {
    const std::string question = OscillatorQuestion();
    return question.empty() || clock_chips::AskToContinue(question);
}

// Any ticked cage adds one QSFP+ entry to the transceiver list, after PCIe. The memories come from
// the same AnyDdr3 and AnyQdr2 checks that enable the clock outputs.
std::string TFormTamblin::BoardNotice() const {
    const bool qsfp = CheckBoxQsfpA->Checked() || CheckBoxQsfpB->Checked() || CheckBoxQsfpC->Checked() ||
                      CheckBoxQsfpD->Checked();
    const std::string transceivers = JoinPresent({{CheckBoxPCIe->Checked(), "PCIe"}, {qsfp, "QSFP+"}}, "/");
    return clock_chips::MemoryAndTransceiverNotice(AnyDdr3(), AnyQdr2(), transceivers);
}

void TFormTamblin::ShowNotices() {
    const std::string notice = BoardNotice();
    if (!notice.empty()) ShowInformation(notice);
}
