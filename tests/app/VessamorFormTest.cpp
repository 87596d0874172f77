// The Vessamor form driven as a user drives it: the oscillators that follow
// the interfaces and the HSMC card, the questions, the transceiver notice,
// the HSMC Default card's prefix, settings files and generated projects.
#include <functional>

#include "StratixVFormSupport.h"
#include "boards/stratix_v/UI_VESSAMOR.h"
#include "model/PinTable.h"

using namespace app_test;
using namespace s5_form_test;

namespace {

// Item indexes. In the Si570 list 2 is "125.0000" and 6 is "322.2650"; the CDCM61004 list has no
// "Unchanged", so 1 is "62.50", 6 "156.25" and 9 "250.00"; 0 is "Disable" in both.
enum { DISABLE = 0, SI570_125 = 2, SI570_322 = 6, CDCM_62 = 1, CDCM_156 = 6, CDCM_250 = 9 };

// Unlike Ulvaran's, the SFP+ question names the CDCM61004, the chip this board's cages share with
// SATA.
const char* const kSfpQuestion =
    "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
    "enalbed.\r\nDo you want to continued?";
const char* const kSataQuestion =
    "SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not enabled.\r\nDo you "
    "want to continued?";

// Zero-initialised, so both oscillator indexes start at 0, "Disable", and no card or prefix is
// set.
VESSAMOR_CONFIG Defaults() {
    VESSAMOR_CONFIG c{};
    c.BoardId = MAINBOARD_VESSAMOR;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Vessamor");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bSSRAM = c.bRs422 = 1;
    return c;
}

// The combo position of a card, found by its name, since the HSMC list is not ordered by card id.
int Item(const ui::TComboBox* combo, u8 card) { return combo->Items().IndexOf(TDaughterBoard::BoardName(card)); }

class VessamorFormTest : public StratixVFormTest {
protected:
    TFormVessamor& Show() { return StratixVFormTest::Show<TFormVessamor>(MAINBOARD_VESSAMOR); }
    // Unticks every box.
    static void UntickAll(TFormVessamor& f) {
        for (ui::TCheckBox* box : f.BoundControls().Flags)
            if (box->Checked()) box->UserClick();
    }
};

TEST_F(VessamorFormTest, StartsWithItsDefaults) {
    TFormVessamor& f = Show();
    EXPECT_EQ(f.Caption(), "Varvel - Vessamor V1.0.1");
    EXPECT_EQ(f.ClientWidth(), 830);
    EXPECT_EQ(f.ClientHeight(), 525);
    EXPECT_EQ(f.ImageBoard->Picture().Name(), "Vessamor_BITMAP");
    EXPECT_EQ(f.ImageBoard->Height(), 250);
    VESSAMOR_CONFIG record{};
    f.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));
    // 17 bound check boxes, fewer than Ulvaran's 25.
    EXPECT_EQ(f.BoundControls().Flags.size(), 17u);
    EXPECT_TRUE(f.CheckBoxSSRAM->Checked());
    EXPECT_FALSE(f.CheckBoxSfpA->Checked());
    EXPECT_EQ(f.CheckBoxSata_1->Caption(), "Sata Device");
    EXPECT_EQ(Items(f.ComboBoxSi570), (std::vector<std::string>{"Disable", "100.0000", "125.0000", "156.2500",
                                                                "250.0000", "312.5000", "322.2650", "644.5312"}));
    EXPECT_EQ(Items(f.ComboBoxCdcm61004),
              (std::vector<std::string>{"Disable", "62.50", "75.00", "100.00", "125.00", "150.00", "156.25", "187.50",
                                        "200.00", "250.00", "312.50", "625.00"}));
    for (ui::TComboBox* c : {f.ComboBoxSi570, f.ComboBoxCdcm61004}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(c->ItemIndex(), DISABLE) << c->Name();
    }
    // The HSMC list: every HSMC card for 2.5 V, transceiver cards included.
    std::vector<std::string> cards;
    // The expected card ids in list order; position 0 is card 0, the one selected by default.
    for (u8 id : {0, 2, 3, 6, 7, 8, 10, 14, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37})
        cards.push_back(TDaughterBoard::BoardName(id));
    EXPECT_EQ(Items(f.ComboBoxHSMC_A), cards);
    EXPECT_EQ(f.ComboBoxHSMC_A->ItemIndex(), 0);
    EXPECT_EQ(f.EditHSMC_A->Text(), "");
    // The prefix edit holds at most 127 characters and starts empty.
    EXPECT_EQ(f.EditHSMC_A->MaxLength(), 127);
    EXPECT_FALSE(f.ShapeHSMC->Visible());
    EXPECT_FALSE(f.ImageHSMC_A->Visible());
    EXPECT_TRUE(f.ButtonMainBoardSelect->OnClick == nullptr);
}

TEST_F(VessamorFormTest, OscillatorsFollowTheInterfacesAndTheCard) {
    TFormVessamor& f = Show();
    // Here a cage enables both the Si570 and the CDCM61004.
    f.CheckBoxSfpB->UserClick();
    EXPECT_TRUE(f.ComboBoxSi570->Enabled());
    EXPECT_TRUE(f.ComboBoxCdcm61004->Enabled());
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), DISABLE);
    f.ComboBoxSi570->UserSelect(SI570_322);
    f.ComboBoxCdcm61004->UserSelect(CDCM_156);
    EXPECT_TRUE(f.ShapeSi570->Visible());
    EXPECT_TRUE(f.ShapeCdcm61004->Visible());
    // A SATA port keeps the CDCM61004 when the cage goes.
    f.CheckBoxSata_1->UserClick();
    f.CheckBoxSfpB->UserClick();
    EXPECT_FALSE(f.ComboBoxSi570->Enabled());
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), DISABLE);
    EXPECT_TRUE(f.ComboBoxCdcm61004->Enabled());
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_156);
    // With no SATA port and no cage left, the CDCM61004 is disabled and shows "Disable".
    f.CheckBoxSata_1->UserClick();
    EXPECT_FALSE(f.ComboBoxCdcm61004->Enabled());
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), DISABLE);
    // A card with transceivers needs the CDCM61004 alone.
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT_XCVR));
    EXPECT_TRUE(f.ComboBoxCdcm61004->Enabled());
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_156);
    EXPECT_FALSE(f.ComboBoxSi570->Enabled());
    EXPECT_TRUE(f.ShapeHSMC->Visible());
    EXPECT_EQ(f.ImageHSMC_A->Picture().Name(), "HSMC_DEFAULT_XCVR_80_BITMAP");
    // A card without transceivers turns the CDCM61004 off again.
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_DVI));
    EXPECT_FALSE(f.ComboBoxCdcm61004->Enabled());
    // Back to a cage: both choices come back.
    f.CheckBoxSfpD->UserClick();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_322);
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_156);
}

TEST_F(VessamorFormTest, QuestionsBeforeTheProjectDialog) {
    // Each case sets the form up, queues answers for the Yes/No boxes in order, and gives the
    // expected questions and whether the project is made.
    struct Case {
        const char* What;
        std::function<void(TFormVessamor&)> Set;
        std::vector<int> Answers;
        std::vector<std::string> Questions;
        bool Generated;
    } cases[] = {
        {"SFP+ and SATA with both chips disabled, No",
         [](TFormVessamor& f) {
             f.CheckBoxSfpA->UserClick();
             f.CheckBoxSata_0->UserClick();
         },
         {ui::mrNo}, {kSfpQuestion}, false},
        {"the same, Yes then Yes",
         [](TFormVessamor& f) {
             f.CheckBoxSfpA->UserClick();
             f.CheckBoxSata_0->UserClick();
         },
         {ui::mrYes, ui::mrYes}, {kSfpQuestion, kSataQuestion}, true},
        {"SFP+ with the CDCM61004 set",
         [](TFormVessamor& f) {
             // With the CDCM61004 set, the SFP+ question stays away although the Si570 is still
             // "Disable".
             f.CheckBoxSfpA->UserClick();
             f.ComboBoxCdcm61004->UserSelect(CDCM_156);
         },
         {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TFormVessamor& f = Show();
        c.Set(f);
        boxes.Clear();
        for (int a : c.Answers) boxes.Answer(a);
        const std::string qpf = Generate(f, "Vessamor");
        std::vector<std::string> questions;
        for (const auto& b : boxes.Boxes())
            if (b.Buttons == platform::MsgButtons::YesNo) questions.push_back(b.Text);
        EXPECT_EQ(questions, c.Questions);
        EXPECT_EQ(platform::FileExists(qpf), c.Generated);
        // A No leaves the question as the only box and creates no CodeGenerated folder.
        if (!c.Generated) {
            EXPECT_EQ(boxes.Boxes().size(), c.Questions.size());
            EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));
        }
        Stop();
    }
}

TEST_F(VessamorFormTest, TheHsmcDefaultCardTakesItsPrefixAndTheNoticeNamesTheInterfaces) {
    TFormVessamor& f = Show();
    // With every box unticked, the card's transceivers are the only interface the notice can name.
    UntickAll(f);
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT_XCVR));
    const std::string qpf = Generate(f, "Vessamor");
    const std::string notice = TBoardFormBase::IpNotice("HSMC-Transceiver", "Transceiver", false);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{notice, Success(qpf)}));
    EXPECT_TRUE(Contains(notice, "===== HSMC-Transceiver  Transceiver Quillon warning =====\r\n"));
    const std::string qsf = Read(qpf, ".qsf");
    // The empty prefix edit makes the generator use "HSMC_"; the record keeps that prefix while
    // the edit stays empty.
    EXPECT_TRUE(Contains(qsf, "-to HSMC_"));
    EXPECT_EQ(RecordText(f.m_Setting.m_Config.szHSMCPrefixName[0]), "HSMC_");
    EXPECT_EQ(f.EditHSMC_A->Text(), "");  // the edit keeps what the user typed
    EXPECT_TRUE(TFormVessamor::IsHsmcDefaultCard(DAUGHTER_HSMC_DEFAULT_3V0));
    EXPECT_FALSE(TFormVessamor::IsHsmcDefaultCard(DAUGHTER_DVI));

    boxes.Clear();
    // Card 0 off the list, then SATA and PCIe ticked with a chip set, so the notice names just
    // those two.
    f.ComboBoxHSMC_A->UserSelect(0);
    f.CheckBoxSata_1->UserClick();
    f.CheckBoxPCIe->UserClick();
    f.ComboBoxCdcm61004->UserSelect(CDCM_62);
    EXPECT_EQ(f.TransceiverNotice(), TBoardFormBase::IpNotice("SATA/PCIe", "Transceiver", false));
}

TEST_F(VessamorFormTest, GeneratedProjectsCarryTheClockChipsAndTheCard) {
    TFormVessamor& f = Show();
    f.EditProjectName->UserType("full");
    // Ticks every bound box, then sets both chips and the transceiver card with a typed prefix.
    for (ui::TCheckBox* box : f.BoundControls().Flags)
        if (!box->Checked()) box->UserClick();
    f.ComboBoxSi570->UserSelect(SI570_125);
    f.ComboBoxCdcm61004->UserSelect(CDCM_250);
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT_XCVR));
    f.EditHSMC_A->UserType("xc_");
    const std::string qpf = Generate(f, "Vessamor");
    ASSERT_TRUE(platform::FileExists(qpf));
    // The notice, the success box, then the reference clock that shares
    // the 1G clock's ball.
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts()[0], TBoardFormBase::IpNotice("SATA/PCIe/SFP+/HSMC-Transceiver", "Transceiver", false));
    EXPECT_EQ(boxes.Texts()[1], Success(qpf));
    EXPECT_TRUE(Contains(boxes.Texts()[2], "HSMC_REFCLK_p")) << boxes.Texts()[2];
    std::set<std::string> files = {"CDCM6100x_Config.v", "si570_controller.v", "clock_divider.v",
                                   "edge_detector.v",    "i2c_bus_controller.v", "i2c_controller.v",
                                   "i2c_reg_controller.v", "initial_config.v"};
    EXPECT_EQ(IpFiles(qpf), files);
    const std::string sdc = Read(qpf, ".sdc");
    // The one CDCM61004 at 250.00 clocks the SATA, 1G SFP and HSMC reference pins; the Si570 at
    // 125.0000 clocks SFP_REFCLK_p.
    for (const char* clock : {"SATA_REFCLK_p", "SFP1G_REFCLK_p", "HSMC_REFCLK_p"})
        EXPECT_TRUE(Contains(sdc, std::string("create_clock -period \"250.00 MHz\" [get_ports ") + clock + "]"))
            << clock;
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"125.0000 MHz\" [get_ports SFP_REFCLK_p]"));
    // A typed prefix replaces "HSMC_" in the pin names.
    EXPECT_TRUE(Contains(Read(qpf, ".qsf"), "-to xc_"));
    ToolsAccept(qpf);
}

// The connector's input-only positions: a single card signal there becomes an
// input; a bus member there keeps its bus in one direction.
TEST_F(VessamorFormTest, InputOnlyPositionsKeepTheCardsBusesWhole) {
    TFormVessamor& f = Show();
    // The debug card's pin at connector position 96 must come out as HSM_D[37] on PIN_M23.
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_HSMC_DEBUG));
    f.EditProjectName->UserType("debug");
    std::string qpf = Generate(f, "Vessamor");
    ASSERT_TRUE(platform::FileExists(qpf)) << testing::PrintToString(boxes.Texts());
    EXPECT_TRUE(Contains(Read(qpf, ".qsf"), "PIN_M23 -to HSM_D[37]"));
    ToolsAccept(qpf);

    // Builds the board model straight from the form, so pin directions can be read without
    // generating a project.
    const std::unique_ptr<TMainBoard> board = f.BuildBoard();
    ASSERT_TRUE(board);
    const TConnector* m = board->FindMasterConnector(MASTER_CONN_HSMC_A);
    EXPECT_EQ(PinAtPosition(m, 96)->Name(), "HSM_D[37]");
    // Position 96 is a bus member and stays in/out like its bus, while position 40 holds a single
    // signal and becomes an input.
    EXPECT_EQ(PinAtPosition(m, 96)->Direction(), PIN_DIR_INOUT);
    EXPECT_EQ(PinAtPosition(m, 40)->Direction(), PIN_DIR_INPUT);  // HSM_CLKIN0 alone

    // With the default card all three positions, 40, 96 and 98, become inputs.
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT));
    const std::unique_ptr<TMainBoard> other = f.BuildBoard();
    ASSERT_TRUE(other);
    for (int position : {40, 96, 98})
        EXPECT_EQ(PinAtPosition(other->FindMasterConnector(MASTER_CONN_HSMC_A), position)->Direction(), PIN_DIR_INPUT)
            << position;
}

TEST_F(VessamorFormTest, SettingsFilesRoundTripAndUnknownOnesAreRefused) {
    TFormVessamor& f = Show();
    f.CheckBoxSata_0->UserClick();
    f.ComboBoxCdcm61004->UserSelect(CDCM_250);
    f.ComboBoxHSMC_A->UserSelect(Item(f.ComboBoxHSMC_A, DAUGHTER_DVI));
    f.EditHSMC_A->UserType("dvi_");
    script().ChooseFile(dir / "mine.cfg");
    // The saved file must be the defaults plus the SATA port, 250.00, the DVI card and its prefix,
    // byte for byte.
    f.ButtonSave->UserClick();
    VESSAMOR_CONFIG expected = Defaults();
    expected.bSata_0 = 1;
    expected.nCdcm61004Index = CDCM_250;
    expected.nHSMCDaughterId[0] = DAUGHTER_DVI;
    SetRecordText(expected.szHSMCPrefixName[0], "dvi_");
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));

    // Default Setting resets the card to position 0 and clears the prefix; loading the file then
    // brings all three back.
    f.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(f.ComboBoxHSMC_A->ItemIndex(), 0);
    EXPECT_EQ(f.EditHSMC_A->Text(), "");
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.ComboBoxHSMC_A->ItemIndex(), Item(f.ComboBoxHSMC_A, DAUGHTER_DVI));
    EXPECT_EQ(f.EditHSMC_A->Text(), "dvi_");
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_250);

    // Each case makes one field invalid: another board's id, Si570 index 8 past eight items, CDCM
    // index 12 past twelve, a card missing from the HSMC list, or id 99.
    struct Refused {
        const char* What;
        std::function<void(VESSAMOR_CONFIG&)> Change;
    } refused[] = {
        {"another board", [](VESSAMOR_CONFIG& c) { c.BoardId = MAINBOARD_ULVARAN; }},
        {"Si570 index 8", [](VESSAMOR_CONFIG& c) { c.nSi570Index = 8; }},
        {"CDCM61004 index 12", [](VESSAMOR_CONFIG& c) { c.nCdcm61004Index = 12; }},
        {"a card not in the list", [](VESSAMOR_CONFIG& c) { c.nHSMCDaughterId[0] = DAUGHTER_GPIO_DEFAULT; }},
        {"no card at all", [](VESSAMOR_CONFIG& c) { c.nHSMCDaughterId[0] = 99; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.What);
        VESSAMOR_CONFIG bad = expected;
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        // Restarting with the bad record leaves the defaults: card 0 and SATA port 0 unticked.
        TFormVessamor& g = RestartWith<TFormVessamor>(MAINBOARD_VESSAMOR, bad);
        EXPECT_EQ(g.ComboBoxHSMC_A->ItemIndex(), 0);
        EXPECT_FALSE(g.CheckBoxSata_0->Checked());
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        g.ButtonLoad->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
    }

    // Exit keeps the form's settings in "default.cfg".
    TFormVessamor& g = Show();
    g.CheckBoxSfpC->UserClick();
    g.ComboBoxSi570->UserSelect(SI570_125);
    g.ButtonExit->UserClick();
    const VESSAMOR_CONFIG saved = RecordOf<VESSAMOR_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(saved.bSfpC, 1);
    EXPECT_EQ(saved.nSi570Index, SI570_125);
}

}  // namespace
