// The Ulvaran form driven as a user drives it: the oscillator combos that
// follow the interfaces, the questions before the project dialog, the
// notices, settings files, and projects generated with the clock chips'
// controllers.
#include <algorithm>
#include <functional>

#include "StratixVFormSupport.h"
#include "boards/stratix_v/UI_ULVARAN.h"

using namespace app_test;
using namespace s5_form_test;

namespace {

// Item indexes into the oscillator combos. SI570_156 is index 3, "156.2500" in the Si570 list; the
// CDCM values index the 13-item list, where 0 is "Unchanged", 1 "Not Use", 4 "100.00", 7 "156.25"
// and 12 "625.00".
enum { SI570_NOT_USED = 0, SI570_156 = 3 };
enum { CDCM_UNCHANGED = 0, CDCM_NOT_USED = 1, CDCM_100 = 4, CDCM_156 = 7, CDCM_625 = 12 };

// The texts are compared verbatim with the boxes shown, so every character and the \r\n must match
// what the form shows.
const char* const kSfpQuestion =
    "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61001 is not "
    "enalbed.\r\nDo you want to continued?";
const char* const kSataQuestion =
    "SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not enabled.\r\nDo you "
    "want to continued?";

// The record the form's defaults should produce. It is zero-initialised so that every field not
// set here is zero, because the tests compare records byte for byte.
ULVARAN_CONFIG Defaults() {
    ULVARAN_CONFIG c{};
    c.BoardId = MAINBOARD_ULVARAN;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "S5");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bRs422 = 1;
    // The Si570 index stays 0, which is also "Not Use"; the two CDCM fields need 1 because their
    // lists start with "Unchanged".
    c.nCdcm61004Index = c.nCdcm61001Index = CDCM_NOT_USED;
    return c;
}

class UlvaranFormTest : public StratixVFormTest {
protected:
    TFormUlvaran& Show() { return StratixVFormTest::Show<TFormUlvaran>(MAINBOARD_ULVARAN); }
};

// Checks the caption, sizes, picture and default record, and that every oscillator combo starts
// disabled at "Not Use".
TEST_F(UlvaranFormTest, StartsWithItsDefaults) {
    TFormUlvaran& f = Show();
    EXPECT_EQ(f.Caption(), "Varvel - Ulvaran V2.0.2");
    EXPECT_EQ(f.ClientWidth(), 832);
    EXPECT_EQ(f.ClientHeight(), 499);
    EXPECT_EQ(f.ImageBoard->Picture().Name(), "Ulvaran_BITMAP");
    EXPECT_EQ(f.ImageBoard->Width(), 400);
    EXPECT_EQ(f.ImageBoard->Height(), 184);
    EXPECT_EQ(f.Color(), ui::RGBColor(235, 233, 237));
    // The record the defaults make.
    ULVARAN_CONFIG record{};
    f.SetDefaults(record);
    // A byte comparison, so a wrong Size, board id or any stray non-zero field fails.
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));
    EXPECT_EQ(f.EditProjectName->Text(), "S5");
    const TBoardFormBase::TBoundControls bound = f.BoundControls();
    // 25 bound check boxes, of which exactly the nine named below start ticked.
    ASSERT_EQ(bound.Flags.size(), 25u);
    const std::vector<std::string> ticked = {"CheckBoxOSC",  "CheckBoxLED",   "CheckBoxSeg7",
                                             "CheckBoxButton", "CheckBoxSwitch", "CheckBoxTemp",
                                             "CheckBoxFan",  "CheckBoxFlash", "CheckBoxRs422"};
    for (ui::TCheckBox* box : bound.Flags)
        EXPECT_EQ(box->Checked(), std::count(ticked.begin(), ticked.end(), box->Name()) == 1) << box->Name();
    EXPECT_EQ(f.CheckBoxOSC->Caption(), "CLOCK ");
    EXPECT_EQ(f.CheckBoxLED->Caption(), "LED x  10");
    EXPECT_EQ(f.CheckBoxFlash->Caption(), "Flash (256MB)");
    // The oscillators: every interface off, every combo forced to "Not Use".
    EXPECT_EQ(Items(f.ComboBoxSi570), (std::vector<std::string>{"Not Use", "100.0000", "125.0000", "156.2500",
                                                                "250.0000", "312.5000", "322.2650", "644.5312"}));
    const std::vector<std::string> cdcm = {"Unchanged", "Not Use", "62.50",  "75.00",  "100.00", "125.00", "150.00",
                                           "156.25",    "187.50",  "200.00", "250.00", "312.50", "625.00"};
    EXPECT_EQ(Items(f.ComboBoxCdcm61001), cdcm);
    EXPECT_EQ(Items(f.ComboBoxCdcm61004), cdcm);
    // The CDCM61004 list has 13 items but drops down 12 at a time.
    EXPECT_EQ(f.ComboBoxCdcm61004->DropDownCount(), 12);
    for (ui::TComboBox* c : {f.ComboBoxSi570, f.ComboBoxCdcm61001, f.ComboBoxCdcm61004})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_NOT_USED);
    EXPECT_EQ(f.ComboBoxCdcm61001->ItemIndex(), CDCM_NOT_USED);
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_NOT_USED);
    EXPECT_TRUE(f.ShapeOSC->Visible());
    EXPECT_FALSE(f.ShapeSfp_A->Visible());
    EXPECT_FALSE(f.ShapeSi570->Visible());
    // The board-selection button does nothing on this board.
    EXPECT_EQ(f.ButtonMainBoardSelect->Caption(), "Change Main Board");
    // The button has no handler, so clicking it changes nothing on this board.
    EXPECT_TRUE(f.ButtonMainBoardSelect->OnClick == nullptr);
    EXPECT_TRUE(f.ButtonExit->Default());
}

TEST_F(UlvaranFormTest, OscillatorsFollowTheirInterfacesAndKeepTheUsersChoice) {
    TFormUlvaran& f = Show();
    // An SFP+ cage enables the Si570 and CDCM61001 combos but not the CDCM61004, which belongs to
    // the SATA ports.
    f.CheckBoxSfpA->UserClick();
    EXPECT_TRUE(f.ComboBoxSi570->Enabled());
    EXPECT_TRUE(f.ComboBoxCdcm61001->Enabled());
    EXPECT_FALSE(f.ComboBoxCdcm61004->Enabled());
    // The remembered item comes from the defaults, CDCM_NOT_USED, not from the forced value.
    EXPECT_EQ(f.ComboBoxCdcm61001->ItemIndex(), CDCM_NOT_USED);  // the remembered item of the defaults
    f.ComboBoxSi570->UserSelect(SI570_156);
    f.ComboBoxCdcm61001->UserSelect(CDCM_625);
    EXPECT_TRUE(f.ShapeSi570->Visible());
    // Another box's click keeps the choices.
    f.CheckBoxLED->UserClick();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_156);
    // The last SFP+ cage unticked: forced and stored as "Not Use".
    f.CheckBoxSfpA->UserClick();
    EXPECT_FALSE(f.ComboBoxSi570->Enabled());
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_NOT_USED);
    EXPECT_EQ(f.ComboBoxCdcm61001->ItemIndex(), CDCM_NOT_USED);
    EXPECT_FALSE(f.ShapeSi570->Visible());
    // The saved file proves the forced "Not Use" values are what the record stores, even though
    // the form still remembers 156.2500 and 625.00.
    script().ChooseFile(dir / "forced.cfg");
    f.ButtonSave->UserClick();
    const ULVARAN_CONFIG saved = RecordOf<ULVARAN_CONFIG>(test_support::ReadFile(dir / "forced.cfg"));
    EXPECT_EQ(saved.nSi570Index, SI570_NOT_USED);
    EXPECT_EQ(saved.nCdcm61001Index, CDCM_NOT_USED);
    // Another cage brings the choices back.
    f.CheckBoxSfpC->UserClick();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_156);
    EXPECT_EQ(f.ComboBoxCdcm61001->ItemIndex(), CDCM_625);
    // The SATA chip follows the SATA ports alone.
    f.CheckBoxSata_3->UserClick();
    EXPECT_TRUE(f.ComboBoxCdcm61004->Enabled());
    f.ComboBoxCdcm61004->UserSelect(CDCM_100);
    f.CheckBoxSfpC->UserClick();
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_100);
    EXPECT_TRUE(f.ShapeCdcm61004->Visible());
}

TEST_F(UlvaranFormTest, QuestionsBeforeTheProjectDialog) {
    // Each case sets the form up, queues answers for the Yes/No boxes in order, and gives the
    // questions expected and whether the project is generated.
    struct Case {
        const char* What;
        std::function<void(TFormUlvaran&)> Set;
        std::vector<int> Answers;
        std::vector<std::string> Questions;
        bool Generated;
    } cases[] = {
        {"SFP+ with neither chip set, No",
         [](TFormUlvaran& f) {
             f.CheckBoxSfpA->UserClick();
             // With the Si570 still at "Not Use" and the CDCM61001 at "Unchanged", neither SFP+
             // chip counts as set, so the SFP+ question comes up.
             f.ComboBoxCdcm61001->UserSelect(CDCM_UNCHANGED);
         },
         {ui::mrNo}, {kSfpQuestion}, false},
        {"SFP+ and SATA unset, Yes then No",
         [](TFormUlvaran& f) {
             f.CheckBoxSfpA->UserClick();
             f.ComboBoxCdcm61001->UserSelect(CDCM_UNCHANGED);
             f.CheckBoxSata_3->UserClick();
             f.ComboBoxCdcm61004->UserSelect(CDCM_UNCHANGED);
         },
         {ui::mrYes, ui::mrNo}, {kSfpQuestion, kSataQuestion}, false},
        {"SATA unset, Yes",
         [](TFormUlvaran& f) {
             f.CheckBoxSata_0->UserClick();
             f.ComboBoxCdcm61004->UserSelect(CDCM_UNCHANGED);
         },
         {ui::mrYes}, {kSataQuestion}, true},
        {"the CDCM61001 at \"Not Use\" asks nothing",
         [](TFormUlvaran& f) { f.CheckBoxSfpB->UserClick(); }, {}, {}, true},
        {"one SFP+ chip set asks nothing",
         [](TFormUlvaran& f) {
             f.CheckBoxSfpB->UserClick();
             f.ComboBoxCdcm61001->UserSelect(CDCM_UNCHANGED);
             // One SFP+ chip given a frequency is enough, even with the other at "Unchanged".
             f.ComboBoxSi570->UserSelect(SI570_156);
         },
         {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh application for each case, stopped at the end of the loop.
        TFormUlvaran& f = Show();
        c.Set(f);
        // The boxes are cleared before the answers are queued, so only boxes shown by Generate are
        // counted.
        boxes.Clear();
        for (int a : c.Answers) boxes.Answer(a);
        const std::string qpf = Generate(f, "S5");
        std::vector<std::string> questions;
        for (const auto& b : boxes.Boxes()) {
            // Only Yes/No boxes count as questions, and each must be a warning.
            if (b.Buttons != platform::MsgButtons::YesNo) continue;
            EXPECT_EQ(b.Type, platform::MsgType::Warning);
            questions.push_back(b.Text);
        }
        EXPECT_EQ(questions, c.Questions);
        EXPECT_EQ(platform::FileExists(qpf), c.Generated);
        if (!c.Generated) {
            // When the user says No, the questions are the only boxes: no notice, no CodeGenerated
            // folder and no save dialog, so they come before the project dialog.
            EXPECT_EQ(boxes.Boxes().size(), c.Questions.size());  // no other box
            EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));
            EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());
        }
        Stop();
    }
}

TEST_F(UlvaranFormTest, NoticesComeBeforeTheSuccessBox) {
    TFormUlvaran& f = Show();
    // The defaults: the success box alone.
    std::string qpf = Generate(f, "S5");
    // With the defaults nothing needs a notice, and no IP file is copied.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
    EXPECT_TRUE(IpFiles(qpf).empty());

    boxes.Clear();
    // DDR3 and QDRII+ ticked together give a single memory notice naming both, shown as
    // information before the success box.
    f.CheckBoxDDR3_0->UserClick();
    f.CheckBoxQdrC->UserClick();
    qpf = Generate(f, "S5");
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], TBoardFormBase::MemoryNotice("DDR3-SDRAM/QDRII+ SRAM"));
    EXPECT_EQ(boxes.Texts()[1], Success(qpf));
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Information);

    // Unticks the two memories again, then ticks SATA, PCIe and a cage and sets their chips so
    // that no question comes up.
    f.CheckBoxDDR3_0->UserClick();
    f.CheckBoxQdrC->UserClick();
    f.CheckBoxSata_0->UserClick();
    f.CheckBoxPCIe->UserClick();
    f.CheckBoxSfpD->UserClick();
    f.ComboBoxSi570->UserSelect(SI570_156);
    f.ComboBoxCdcm61004->UserSelect(CDCM_156);
    // The three transceiver interfaces are named in one notice, joined by slashes.
    EXPECT_EQ(f.BoardNotice(), TBoardFormBase::IpNotice("SATA/PCIe/SFP+", "Transceiver", false));
    EXPECT_TRUE(Contains(f.BoardNotice(), "===== SATA/PCIe/SFP+  Transceiver Quillon warning =====\r\n"));
}

TEST_F(UlvaranFormTest, GeneratedProjectsCarryTheChosenClockChips) {
    TFormUlvaran& f = Show();
    // Two DDR3 modules, a cage and a SATA port, with all three chips given frequencies, so no
    // question stops generation.
    f.EditProjectName->UserType("clocks");
    f.CheckBoxDDR3_0->UserClick();
    f.CheckBoxDDR3_1->UserClick();
    f.CheckBoxSfpA->UserClick();
    f.CheckBoxSata_1->UserClick();
    f.ComboBoxSi570->UserSelect(SI570_156);
    f.ComboBoxCdcm61001->UserSelect(CDCM_625);
    f.ComboBoxCdcm61004->UserSelect(CDCM_100);
    const std::string qpf = Generate(f, "S5");
    // On failure the first box shown is printed to tell why.
    ASSERT_TRUE(platform::FileExists(qpf)) << (boxes.Texts().empty() ? "" : boxes.Texts()[0]);
    EXPECT_EQ(boxes.Texts().back(), Success(qpf));
    // Both clock chips' controllers are copied, with the I2C and helper modules they use.
    std::set<std::string> files = {"EXT_PLL_CTRL.v", "si570_controller.v", "clock_divider.v", "edge_detector.v",
                                   "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                   "initial_config.v"};
    EXPECT_EQ(IpFiles(qpf), files);
    const std::string sdc = Read(qpf, ".sdc");
    // The clock periods use the combo item texts: "156.2500" from the Si570, "625.00" from the
    // CDCM61001 and "100.00" from the CDCM61004.
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"156.2500 MHz\" [get_ports SFP_REFCLK_p]"));
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"625.00 MHz\" [get_ports SFP1G_REFCLK_p]"));
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"100.00 MHz\" [get_ports SATA_HOST_REFCLK_p]"));
    const std::string top = Read(qpf, ".v");
    // The top level gets the combo indexes: CDCM_625 is 12, giving 4'd12, and CDCM_100 is 4,
    // giving 4'd4.
    EXPECT_TRUE(Contains(top, "assign clk1_set_wr = 4'd12; //625 MHz"));
    EXPECT_TRUE(Contains(top, "assign clk2_set_wr = 4'd4; //100 MHz"));
    // Both modules, with their fixed prefixes.
    const std::string qsf = Read(qpf, ".qsf");
    // The two DDR3 modules get the fixed prefixes DDR3A_ and DDR3B_.
    EXPECT_TRUE(Contains(qsf, "-to DDR3A_DQ[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "-to DDR3B_DQ[0]\r\n"));
    ToolsAccept(qpf);
    // The record itself was generated from: it holds the choices.
    EXPECT_EQ(f.m_Setting.m_Config.nCdcm61001Index, CDCM_625);

    // A chip "Unchanged" gives its pin no clock line.
    f.ComboBoxCdcm61001->UserSelect(CDCM_UNCHANGED);
    f.EditProjectName->UserType("unchanged");
    const std::string second = Generate(f, "S5");
    ASSERT_TRUE(platform::FileExists(second));
    EXPECT_FALSE(Contains(Read(second, ".sdc"), "SFP1G_REFCLK_p"));
    EXPECT_TRUE(Contains(Read(second, ".qsf"), "PIN_AH6 -to SFP1G_REFCLK_p"));
    ToolsAccept(second);
}

TEST_F(UlvaranFormTest, SettingsFilesRoundTripAndUnknownOnesAreRefused) {
    TFormUlvaran& f = Show();
    f.EditProjectName->UserType("kept");
    f.CheckBoxSfpB->UserClick();
    f.ComboBoxSi570->UserSelect(SI570_156);
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonSave->UserClick();
    // The expected file is the defaults plus the three changes, compared byte for byte with what
    // Save Setting wrote.
    ULVARAN_CONFIG expected = Defaults();
    SetRecordText(expected.szProjectName, "kept");
    expected.bSfpB = 1;
    expected.nSi570Index = SI570_156;
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));

    // Default Setting restores "S5" and unticks the cage before the file is loaded back.
    f.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(f.EditProjectName->Text(), "S5");
    EXPECT_FALSE(f.CheckBoxSfpB->Checked());
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.EditProjectName->Text(), "kept");
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_156);
    // Loading enables the Si570 combo as well as selecting it, because the loaded cage B is
    // ticked.
    EXPECT_TRUE(f.ComboBoxSi570->Enabled());

    // Files the form cannot show are refused, as Load Setting (with the box)
    // and as "default.cfg" (the defaults are shown).
    struct Refused {
        const char* What;
        std::function<void(ULVARAN_CONFIG&)> Change;
    } refused[] = {
        {"another board", [](ULVARAN_CONFIG& c) { c.BoardId = MAINBOARD_TUSVOR; }},
        {"Si570 index 8", [](ULVARAN_CONFIG& c) { c.nSi570Index = 8; }},
        {"CDCM61004 code 13", [](ULVARAN_CONFIG& c) { c.nCdcm61004Index = 13; }},
        {"CDCM61001 code -1", [](ULVARAN_CONFIG& c) { c.nCdcm61001Index = -1; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.What);
        ULVARAN_CONFIG bad = expected;
        // The name "bad" would show if the record were taken, so seeing "S5" proves it was
        // refused.
        SetRecordText(bad.szProjectName, "bad");
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        // Restarts with the bad record as the saved settings; the form must still show its
        // defaults.
        TFormUlvaran& g = RestartWith<TFormUlvaran>(MAINBOARD_ULVARAN, bad);
        EXPECT_EQ(g.EditProjectName->Text(), "S5");
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        g.ButtonLoad->UserClick();
        // Exactly one box, the failure message, and the form keeps its defaults.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(g.EditProjectName->Text(), "S5");
    }
}

TEST_F(UlvaranFormTest, ExitWritesDefaultCfg) {
    TFormUlvaran& f = Show();
    f.EditProjectName->UserType("left");
    f.CheckBoxSata_2->UserClick();
    f.ComboBoxCdcm61004->UserSelect(CDCM_156);
    // Exit returns true, ends the application and leaves the form's current record in default.cfg.
    EXPECT_TRUE(f.ButtonExit->UserClick());
    EXPECT_TRUE(ui::Application().Terminated());
    const ULVARAN_CONFIG saved = RecordOf<ULVARAN_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(RecordText(saved.szProjectName), "left");
    EXPECT_EQ(saved.bSata_2, 1);
    EXPECT_EQ(saved.nCdcm61004Index, CDCM_156);
    // A restart with the saved record reselects 156.25 and enables the combo, because SATA port 2
    // is ticked.
    TFormUlvaran& again = RestartWith<TFormUlvaran>(MAINBOARD_ULVARAN, saved);
    EXPECT_EQ(again.ComboBoxCdcm61004->ItemIndex(), CDCM_156);
    EXPECT_TRUE(again.ComboBoxCdcm61004->Enabled());
}

}  // namespace
