// The Fenwyr form: its defaults and Default Setting, the HSMC Default card's
// prefix, the pins its table puts on one ball, and the road to a project.
#include <filesystem>

#include "FormProjectChecks.h"
#include "boards/cyclone_iv/UI_FENWYR.h"

using namespace app_test;

namespace {

// Builds the expected record field by field on a value-initialized struct, so every byte not set
// here is zero; this matters because the tests compare whole records byte for byte through
// Bytes().
FENWYR_CONFIG Defaults() {
    FENWYR_CONFIG c{};
    c.BoardId = MAINBOARD_FENWYR;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Fenwyr");
    // Sets the 16 consecutive one-byte flags that start at bOSC to 1, so those fields must stay
    // contiguous bytes; bLCD lies outside this range and stays 0.
    std::memset(&c.bOSC, 1, 16);  // every group but LCD
    return c;
}

class FenwyrFormTest : public AppTest {
protected:
    // Starts the application only on first use, then asks the main form to show this board and
    // casts its form pointer, so every test works on the same live form object.
    TFormFenwyr& Show() {
        if (!main) Start();
        main->ShowBoard(MAINBOARD_FENWYR);
        auto* form = dynamic_cast<TFormFenwyr*>(main->m_pFormFenwyr);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    std::string Generate(TFormFenwyr& form) { return GenerateThroughForm(form, script(), dir.Path(), "Fenwyr"); }
    // Looks the card up by the name shown in the list, with card 0 standing for "None"; a failed
    // lookup ends only this helper and reports the card id.
    static void Choose(ui::TComboBox* combo, u8 card) {
        const int item = combo->Items().IndexOf(card == 0 ? "None" : TDaughterBoard::BoardName(card));
        ASSERT_GE(item, 0) << int(card);
        combo->UserSelect(item);
    }
};

// Expected text of the second message box after a default generate: a header line, then one
// CRLF-terminated line per clash; later checks append further clash lines to it.
const char* const kUnplaced =
    "Some pins share an FPGA location; only the first keeps it:\r\n"
    "PIN_AF12: HEX0_DP keeps it, FL_DQ[7] left unplaced\r\n";

// Checks that the shown form matches Defaults(), that Default Setting undoes every edit but keeps
// m_LastDir and saves nothing, and that Exit then writes the shown state.
TEST_F(FenwyrFormTest, StartsWithItsDefaultsAndDefaultSettingBringsThemBack) {
    TFormFenwyr& form = Show();
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(Defaults()));
    EXPECT_EQ(form.Caption(), "Varvel Fenwyr Quillon V1.0.0a");
    EXPECT_EQ(form.ClientWidth(), 789);
    EXPECT_EQ(form.ClientHeight(), 569);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Fenwyr FPGA Board");
    EXPECT_EQ(form.ButtonDefaultSetting->Caption(), "Default Setting");
    EXPECT_TRUE(form.ButtonExit->Default());
    EXPECT_EQ(form.EditPrefixHSMC->MaxLength(), 0);
    EXPECT_FALSE(form.CheckBoxLCD->Checked());
    EXPECT_FALSE(form.ShapeLCD->Visible());
    EXPECT_TRUE(form.CheckBoxEthernet->Checked());
    EXPECT_EQ(form.CheckBoxLCD->Caption(), "LCD (Option)");
    EXPECT_EQ(form.ComboBoxHSMC->Items().Count(), 18);
    EXPECT_EQ(form.ComboBoxGpio->Items().Count(), 7);
    // The HSMC list is the form's own settings object's.
    EXPECT_EQ(form.CardListOf(form.ComboBoxHSMC), &form.m_Setting);

    form.EditProjectName->UserType("changed");
    form.CheckBoxLCD->UserClick();
    form.CheckBoxOSC->UserClick();
    Choose(form.ComboBoxHSMC, DAUGHTER_ETHERNET);
    form.EditPrefixHSMC->UserType("net_");
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ImageHSMC->Picture().Name(), "NET_80_BITMAP");
    // Points m_LastDir at a fresh folder so the later check can show that Default Setting leaves
    // it alone.
    std::filesystem::create_directory(dir / "sets");
    form.m_Setting.m_LastDir = dir / "sets/";
    form.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "Fenwyr");
    EXPECT_FALSE(form.CheckBoxLCD->Checked());
    EXPECT_TRUE(form.CheckBoxOSC->Checked());
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "");
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.m_Setting.m_LastDir, dir / "sets/");
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));  // nothing saved

    // Exit stores what is shown.
    EXPECT_TRUE(form.ButtonExit->UserClick());
    // Exit has just saved the restored state, so the file on disk must equal Defaults() byte for
    // byte.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(Defaults()));
}

// With the defaults, HEX0_DP and FL_DQ[7] both claim PIN_AF12; the first keeps the ball, and an
// information box lists the loser.
TEST_F(FenwyrFormTest, OneBallTwoPinsTheFirstKeepsItAndTheUserIsTold) {
    TFormFenwyr& form = Show();
    std::string qpf = Generate(form);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{SuccessText(qpf), kUnplaced}));
    std::string qsf = ProjectFile(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_AF12 -to HEX0_DP\r\n"));
    // find and rfind return the same offset only when the text occurs once, so the ball is
    // assigned a single time.
    EXPECT_EQ(qsf.find("PIN_AF12 "), qsf.rfind("PIN_AF12 "));  // assigned once
    // The unplaced pin still gets its I/O standard line; only its location assignment is dropped.
    EXPECT_TRUE(Contains(qsf, "IO_STANDARD \"3.3-V LVTTL\" -to FL_DQ[7]\r\n"));
    ExpectToolsAccept(qpf);

    // A card with a pin at header position 13 meets HEX2_DP on AC19.
    boxes.Clear();
    // A new project name keeps this run's files apart from the first project's.
    form.EditProjectName->UserType("with_lcd_card");
    Choose(form.ComboBoxGpio, DAUGHTER_FYR);
    qpf = Generate(form);
    // Guards the [1] index below, which would be out of range without exactly two boxes.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], std::string(kUnplaced) + "PIN_AC19: HEX2_DP keeps it, FYR_R[7] left unplaced\r\n");
    EXPECT_EQ(boxes.Boxes()[1].Type, platform::MsgType::Information);

    // Without the segments every ball has one pin: no second box.
    boxes.Clear();
    // Seg7 starts checked, so this click turns the segment pins off and frees AC19 for FYR_R[7].
    form.CheckBoxSeg7->UserClick();
    qpf = Generate(form);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{SuccessText(qpf)});
    EXPECT_TRUE(Contains(ProjectFile(qpf, ".qsf"), "set_location_assignment PIN_AC19 -to FYR_R[7]\r\n"));
}

TEST_F(FenwyrFormTest, OnlyTheHsmcDefaultCardGetsADefaultPrefix) {
    struct Case {
        u8 Hsmc;
        const char* HsmcPrefix;
        u8 Gpio;
        std::vector<std::string> Present;
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT, "", DAUGHTER_GPIO_DEFAULT,
         {"PIN_AD28 -to HSMC_", "PIN_AB22 -to GPIO[0]\r\n"}},
        {DAUGHTER_HSMC_DEFAULT, "my_", 0, {"PIN_AD28 -to my_"}},
        {DAUGHTER_DVI, "", DAUGHTER_VX8, {"-to DVI_", "PIN_AB22 -to VX8_PIXCLK\r\n"}},
    };
    TFormFenwyr& form = Show();
    // Turning off the segments removes every shared ball, so each case must produce only the
    // success box.
    form.CheckBoxSeg7->UserClick();  // no shared balls
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        boxes.Clear();
        // n++ gives each case its own project name, cards_0 to cards_2, while SCOPED_TRACE reports
        // the case index.
        form.EditProjectName->UserType(platform::Format("cards_%d", n++));
        Choose(form.ComboBoxHSMC, c.Hsmc);
        form.EditPrefixHSMC->UserType(c.HsmcPrefix);
        Choose(form.ComboBoxGpio, c.Gpio);
        const std::string qpf = Generate(form);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{SuccessText(qpf)});
        const std::string qsf = ProjectFile(qpf, ".qsf");
        for (const std::string& p : c.Present) EXPECT_TRUE(Contains(qsf, p)) << p;
        // Only the DVI case checks that no HSMC_ prefix leaks in and runs the external tools on
        // the result.
        if (c.Hsmc == DAUGHTER_DVI) {
            EXPECT_FALSE(Contains(qsf, "-to HSMC_"));
            ExpectToolsAccept(qpf);
        }
    }
}

// Loads a valid record, then tries several spoiled copies that must each leave the form unchanged.
TEST_F(FenwyrFormTest, LoadSettingTakesOnlyFenwyrRecords) {
    TFormFenwyr& form = Show();
    std::filesystem::create_directory(dir / "sets");
    FENWYR_CONFIG good = Defaults();
    SetRecordText(good.szProjectName, "loaded");
    good.bLCD = 1;
    good.nHSMCDaughterId[0] = DAUGHTER_HDMI_TX;
    SetRecordText(good.szHSMCPrefixName[0], "tx_");
    test_support::WriteFile(dir / "sets/good.cfg", Bytes(good));
    script().ChooseFile(dir / "sets/good.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "loaded");
    EXPECT_TRUE(form.ShapeLCD->Visible());
    EXPECT_EQ(form.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(DAUGHTER_HDMI_TX));
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "tx_");

    struct Refused {
        const char* What;
        void (*Spoil)(FENWYR_CONFIG&);
    } refused[] = {
        {"another board of this size", [](FENWYR_CONFIG& c) { c.BoardId = MAINBOARD_TAVREL; }},
        {"a GPIO card on the HSMC port", [](FENWYR_CONFIG& c) { c.nHSMCDaughterId[0] = DAUGHTER_VX8; }},
        {"no card at all", [](FENWYR_CONFIG& c) { c.nGpioDaughterId = 250; }},
        {"a card needing transceivers", [](FENWYR_CONFIG& c) { c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT_XCVR; }},
    };
    // Each spoiled record differs from good in its name and one field, so a project name still
    // reading "loaded" shows that the load was refused.
    for (const Refused& r : refused) {
        FENWYR_CONFIG bad = good;
        SetRecordText(bad.szProjectName, "bad");
        r.Spoil(bad);
        test_support::WriteFile(dir / "sets/bad.cfg", Bytes(bad));
        script().ChooseFile(dir / "sets/bad.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "loaded") << r.What;
    }
    // Refusals must be silent: no message box appears for any of them.
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
