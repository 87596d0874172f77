// The Tusvor form driven as a user drives it: both oscillators follow the
// SFP+ cages, the one question, the memory and transceiver notice, settings
// files and generated projects with the clock chips' controllers.
#include <functional>

#include "StratixVFormSupport.h"
#include "boards/stratix_v/UI_TUSVOR.h"

using namespace app_test;
using namespace s5_form_test;

namespace {

// Item indices into the two oscillator lists. DISABLE = 0 is the "Disable" entry. CDCM_625 = 11 is
// the last of twelve CDCM items, "625.00". SI570_100 = 1 shows up in the sdc as "100.0000 MHz".
enum { DISABLE = 0, SI570_100 = 1, SI570_644 = 7, CDCM_156 = 6, CDCM_625 = 11 };

// Shown when an SFP+ cage is ticked while both oscillators are at Disable.
const char* const kQuestion =
    "QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
    "enalbed.\r\nDo you want to continued?";

// Defaults for this board: board id, size, project name "Tusvor" and eight ticked on-board flags,
// with both oscillator indices at 0.
TUSVOR_CONFIG Defaults() {
    TUSVOR_CONFIG c{};
    c.BoardId = MAINBOARD_TUSVOR;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Tusvor");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bFlash = c.bRs422 = 1;
    return c;
}

class TusvorFormTest : public StratixVFormTest {
protected:
    // Opens the form for the Tusvor board id through the shared fixture.
    TFormTusvor& Show() { return StratixVFormTest::Show<TFormTusvor>(MAINBOARD_TUSVOR); }
};

TEST_F(TusvorFormTest, StartsWithItsDefaults) {
    TFormTusvor& f = Show();
    EXPECT_EQ(f.Caption(), "Varvel - Tusvor V1.1.0");
    EXPECT_EQ(f.ClientWidth(), 834);
    EXPECT_EQ(f.ClientHeight(), 452);
    EXPECT_EQ(f.ImageBoard->Picture().Name(), "Tusvor_BITMAP");
    EXPECT_EQ(f.ImageBoard->Height(), 185);
    TUSVOR_CONFIG record{};
    f.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));
    EXPECT_EQ(f.BoundControls().Flags.size(), 18u);
    EXPECT_EQ(f.CheckBoxRs422->Caption(), "1394 to RS-422");
    EXPECT_EQ(f.CheckBoxDDR3_1->Hint(), "Up to 4GB, 800 data rate");
    EXPECT_TRUE(f.CheckBoxSwitch->Checked());
    EXPECT_FALSE(f.CheckBoxQdrA->Checked());
    // Both oscillators start disabled at Disable, because no SFP+ cage is ticked by default.
    for (ui::TComboBox* c : {f.ComboBoxSi570, f.ComboBoxCdcm61004}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(c->ItemIndex(), DISABLE) << c->Name();
        EXPECT_EQ(Items(c).at(0), "Disable");
    }
    EXPECT_EQ(Items(f.ComboBoxCdcm61004).size(), 12u);
    EXPECT_EQ(Items(f.ComboBoxCdcm61004).at(11), "625.00");
    EXPECT_TRUE(f.ButtonMainBoardSelect->OnClick == nullptr);
}

// Either cage enables both oscillators, and a frame shows only once its chip has a pick other than
// Disable. Unticking cage A resets both outputs and hides the frames. Ticking cage B brings back
// both picks, so the memory is shared by the cages.
TEST_F(TusvorFormTest, OscillatorsFollowTheCagesAndTheirFramesTheChoice) {
    TFormTusvor& f = Show();
    f.CheckBoxSfpA->UserClick();
    EXPECT_TRUE(f.ComboBoxSi570->Enabled());
    EXPECT_TRUE(f.ComboBoxCdcm61004->Enabled());
    f.ComboBoxSi570->UserSelect(SI570_644);
    EXPECT_TRUE(f.ShapeSi570->Visible());
    EXPECT_FALSE(f.ShapeCdcm61004->Visible());
    f.ComboBoxCdcm61004->UserSelect(CDCM_156);
    EXPECT_TRUE(f.ShapeCdcm61004->Visible());
    f.CheckBoxSfpA->UserClick();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), DISABLE);
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), DISABLE);
    EXPECT_FALSE(f.ShapeSi570->Visible());
    f.CheckBoxSfpB->UserClick();
    EXPECT_EQ(f.ComboBoxSi570->ItemIndex(), SI570_644);
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_156);
}

TEST_F(TusvorFormTest, TheQuestionAndTheNotice) {
    TFormTusvor& f = Show();
    f.CheckBoxSfpA->UserClick();
    // With cage A on and both chips at Disable, No stops everything: no qpf and no output
    // directory.
    boxes.Answer(ui::mrNo);
    std::string qpf = Generate(f, "Tusvor");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kQuestion});
    EXPECT_FALSE(platform::FileExists(qpf));
    EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));

    // One chip set: no question. DDR3 A, QDRII+ C and SATA: one box with
    // both parts, then the success box.
    boxes.Clear();
    f.ComboBoxCdcm61004->UserSelect(CDCM_156);
    // This click unticks cage A, which was ticked at the start of the test, before the memories
    // and SATA are ticked.
    f.CheckBoxSfpA->UserClick();
    f.CheckBoxDDR3_0->UserClick();
    f.CheckBoxQdrC->UserClick();
    f.CheckBoxSata->UserClick();
    qpf = Generate(f, "Tusvor");
    ASSERT_TRUE(platform::FileExists(qpf));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{TBoardFormBase::MemoryNotice("DDR3-SDRAM/QDRII+ SRAM") +
                                                           TBoardFormBase::IpNotice("SATA", "Transceiver", false),
                                                       Success(qpf)}));
    // BoardNotice is rebuilt from the current boxes, so unticking DDR3 A drops DDR3-SDRAM from the
    // memory part at once.
    f.CheckBoxDDR3_0->UserClick();
    EXPECT_EQ(f.BoardNotice(), TBoardFormBase::MemoryNotice("QDRII+ SRAM") +
                                   TBoardFormBase::IpNotice("SATA", "Transceiver", false));
    f.CheckBoxPCIe->UserClick();
    f.CheckBoxSfpB->UserClick();
    // With PCIe and SFP B added, the transceiver part names all three interfaces joined by
    // slashes.
    EXPECT_TRUE(Contains(f.BoardNotice(), "===== PCIe/SFP+/SATA  Transceiver Quillon warning =====\r\n"));
}

TEST_F(TusvorFormTest, GeneratedProjectsCarryTheChosenClockChips) {
    // The IP files expected for each chip choice: CDCM adds its config file, and the Si570 adds
    // its controller and the I2C helpers.
    struct Case {
        const char* Name;
        int Si570, Cdcm;
        std::set<std::string> Files;
    } cases[] = {
        {"none", DISABLE, DISABLE, {}},
        {"cdcm", DISABLE, CDCM_625, {"CDCM6100x_Config.v"}},
        {"both", SI570_100, CDCM_625,
         {"CDCM6100x_Config.v", "si570_controller.v", "clock_divider.v", "edge_detector.v", "i2c_bus_controller.v",
          "i2c_controller.v", "i2c_reg_controller.v", "initial_config.v"}},
    };
    TFormTusvor& f = Show();
    // Cage B stays ticked for every case so both oscillator combos are enabled; each case then
    // sets both combos before generating.
    f.CheckBoxSfpB->UserClick();
    f.CheckBoxButton->UserClick();  // the controllers' reset comes alone
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        f.EditProjectName->UserType(c.Name);
        f.ComboBoxSi570->UserSelect(c.Si570);
        f.ComboBoxCdcm61004->UserSelect(c.Cdcm);
        // Both chips at Disable with a cage ticked raises the question, so Yes is queued to let
        // generation go on.
        if (c.Si570 == DISABLE && c.Cdcm == DISABLE) boxes.Answer(ui::mrYes);  // the question
        const std::string qpf = Generate(f, "Tusvor");
        ASSERT_TRUE(platform::FileExists(qpf));
        EXPECT_EQ(IpFiles(qpf), c.Files);
        const std::string sdc = Read(qpf, ".sdc");
        // The sdc frequency copies the item text as it stands: "625.00" for the CDCM and
        // "100.0000" for the Si570.
        EXPECT_EQ(Contains(sdc, "create_clock -period \"625.00 MHz\" [get_ports SFP1G_REFCLK_p]"), c.Cdcm != DISABLE);
        EXPECT_EQ(Contains(sdc, "create_clock -period \"100.0000 MHz\" [get_ports SFP_REFCLK_p]"), c.Si570 != DISABLE);
        // With the Button box off, the reset pin appears only when the CDCM output is set.
        EXPECT_EQ(Contains(Read(qpf, ".qsf"), "-to CPU_RESET_n"), c.Cdcm != DISABLE);
        ToolsAccept(qpf);
    }
}

TEST_F(TusvorFormTest, SettingsFilesRoundTripAndUnknownOnesAreRefused) {
    TFormTusvor& f = Show();
    f.CheckBoxSfpB->UserClick();
    f.ComboBoxCdcm61004->UserSelect(CDCM_625);
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonSave->UserClick();
    // The saved record is the defaults plus cage B and CDCM index 11; the Si570 index stays 0.
    TUSVOR_CONFIG expected = Defaults();
    expected.bSfpB = 1;
    expected.nCdcm61004Index = CDCM_625;
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));
    f.ButtonDefaultSetting->UserClick();
    EXPECT_FALSE(f.CheckBoxSfpB->Checked());
    EXPECT_FALSE(f.ComboBoxCdcm61004->Enabled());
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.ComboBoxCdcm61004->ItemIndex(), CDCM_625);

    // The board-id case keeps the record size, so a matching size alone does not make a record
    // acceptable. The CDCM list has twelve items (0 to 11), so 12 is one past its end.
    struct Refused {
        const char* What;
        std::function<void(TUSVOR_CONFIG&)> Change;
    } refused[] = {
        {"another board of the same size", [](TUSVOR_CONFIG& c) { c.BoardId = MAINBOARD_ULVARAN; }},
        {"Si570 index 8", [](TUSVOR_CONFIG& c) { c.nSi570Index = 8; }},
        {"CDCM61004 index 12", [](TUSVOR_CONFIG& c) { c.nCdcm61004Index = 12; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.What);
        TUSVOR_CONFIG bad = expected;
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        // A form started from the bad record shows SFP B unticked even though the record sets
        // bSfpB.
        TFormTusvor& g = RestartWith<TFormTusvor>(MAINBOARD_TUSVOR, bad);
        EXPECT_FALSE(g.CheckBoxSfpB->Checked());
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        g.ButtonLoad->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
    }
    // Exit stores the typed project name in the default settings file.
    TFormTusvor& g = Show();
    g.EditProjectName->UserType("left");
    g.ButtonExit->UserClick();
    EXPECT_EQ(RecordText(RecordOf<TUSVOR_CONFIG>(test_support::ReadFile(DefaultCfg())).szProjectName), "left");
}

}  // namespace
