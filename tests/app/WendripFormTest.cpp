// The Wendrip form: the PCIe notice before the success box, the "HSMC_"
// prefix of any HSMC card, the record copy the board reads, and the road to a
// project.
#include <filesystem>

#include "FormProjectChecks.h"
#include "boards/cyclone_iv/UI_WENDRIP.h"

using namespace app_test;

namespace {

const char* const kPcieNotice =
    "===== PCIe  Transceiver Quillon warning =====\r\n"
    "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
    "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
    "Transceiver IP to your design.\r\n";

// Builds the record the form must hold at start, compared byte for byte; the value-initialised
// `{}` zeroes padding and every field not set below, so the comparison has something fixed to
// match.
WENDRIP_CONFIG Defaults() {
    WENDRIP_CONFIG c{};
    c.BoardId = MAINBOARD_WENDRIP;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Wendrip");
    // The memset relies on the 18 bytes from `bOSC` onward being the one-byte group flags in
    // record order.
    std::memset(&c.bOSC, 1, 18);  // every group but the two PCIe boxes
    return c;
}

class WendripFormTest : public AppTest {
protected:
    // Starts the application only on the first call, then shows the Wendrip board; `EXPECT_NE`
    // records a missing form but does not stop the test.
    TFormWendrip& Show() {
        if (!main) Start();
        main->ShowBoard(MAINBOARD_WENDRIP);
        auto* form = dynamic_cast<TFormWendrip*>(main->m_pFormWendrip);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    std::string Generate(TFormWendrip& form) { return GenerateThroughForm(form, script(), dir.Path(), "Wendrip"); }
    // Looks the card up by its display name, so the test does not depend on where it sits in the
    // list, and card 0 stands for "None"; the `ASSERT` leaves only this helper, and the id is
    // printed as an `int` because a `u8` would print as a character.
    static void Choose(ui::TComboBox* combo, u8 card) {
        const int item = combo->Items().IndexOf(card == 0 ? "None" : TDaughterBoard::BoardName(card));
        ASSERT_GE(item, 0) << int(card);
        combo->UserSelect(item);
    }
};

TEST_F(WendripFormTest, StartsWithItsDefaults) {
    TFormWendrip& form = Show();
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(Defaults()));
    EXPECT_EQ(form.Caption(), "Varvel Wendrip Quillon V1.1.1");
    EXPECT_EQ(form.ClientWidth(), 792);
    EXPECT_EQ(form.ClientHeight(), 564);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Wendrip Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Wendrip_BITMAP");
    // This form has no Default Setting button.
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    EXPECT_EQ(form.CheckBoxButton->Caption(), "KEY x 4");
    EXPECT_FALSE(form.CheckBoxPCIeHardIP->Checked());
    EXPECT_FALSE(form.ShapePCIeSoftIP->Visible());
    EXPECT_TRUE(form.ShapeSSRAM->Visible());
    EXPECT_EQ(form.ComboBoxHSMC->Items().Count(), 18);
    EXPECT_EQ(form.ComboBoxGpio->Items().Count(), 7);
    // With the hard box still unticked, ticking the soft one shows only the soft frame.
    form.CheckBoxPCIeSoftIP->UserClick();
    EXPECT_TRUE(form.ShapePCIeSoftIP->Visible());
    EXPECT_FALSE(form.ShapePCIeHardIP->Visible());
}

TEST_F(WendripFormTest, PcieGivesTheTransceiverNoticeBeforeTheSuccessBox) {
    // `Hard` and `Soft` are the wanted tick states; `Lanes` says whether the TX lane pins must
    // appear, and `Notice` whether the PCIe box must come before the success box.
    struct Case {
        bool Hard, Soft;
        bool Lanes, Notice;
    } cases[] = {
        {false, false, false, false},
        {false, true, false, true},
        {true, false, true, true},
        {true, true, true, true},
    };
    TFormWendrip& form = Show();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // Cleared per case so the comparison below sees only this generation's boxes.
        boxes.Clear();
        // Each case gets its own project name, `pcie_0` to `pcie_3`; `n` is traced before it is
        // bumped, so the trace and the name agree.
        form.EditProjectName->UserType(platform::Format("pcie_%d", n++));
        // `UserClick` toggles and the boxes keep their state from the previous case, so each box
        // is clicked only when it differs from the wanted state.
        if (form.CheckBoxPCIeHardIP->Checked() != c.Hard) form.CheckBoxPCIeHardIP->UserClick();
        if (form.CheckBoxPCIeSoftIP->Checked() != c.Soft) form.CheckBoxPCIeSoftIP->UserClick();
        const std::string qpf = Generate(form);
        std::vector<std::string> expected;
        if (c.Notice) expected.push_back(kPcieNotice);
        expected.push_back(SuccessText(qpf));
        EXPECT_EQ(boxes.Texts(), expected);
        const std::string qsf = ProjectFile(qpf, ".qsf");
        // The reference clock comes with either PCIe option, while the TX lanes come only with the
        // hard IP.
        EXPECT_EQ(Contains(qsf, "-to PCIE_REFCLK_P\r\n"), c.Hard || c.Soft);
        EXPECT_EQ(Contains(qsf, "-to PCIE_TX_P[0]\r\n"), c.Lanes);
        EXPECT_TRUE(Contains(ProjectFile(qpf, ".v"), "assign FAN_CTRL = 1'bz;"));
    }
    // A failed generation shows no notice.
    boxes.Clear();
    // The chosen file lies in a folder that does not exist, so writing the project fails.
    script().ChooseFile(dir / "gone/elsewhere.qpf");
    form.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts().back(), "Failed to generate Quartus project: elsewhere.qpf.\r\n"
                                    "Could not write elsewhere.qpf: No such file or directory");
    // Neither the failure nor anything before it brings up the PCIe notice.
    for (const std::string& text : boxes.Texts()) EXPECT_NE(text, kPcieNotice);
}

// Every group with a card on each connector: any HSMC card without a prefix
// is named with "HSMC_", the GPIO card keeps its names, and the outside tools
// accept the project.
TEST_F(WendripFormTest, ProjectWithEveryGroupAndACardOnEachConnector) {
    TFormWendrip& form = Show();
    form.CheckBoxPCIeHardIP->UserClick();
    form.CheckBoxPCIeSoftIP->UserClick();
    Choose(form.ComboBoxGpio, DAUGHTER_NOVQ);
    Choose(form.ComboBoxHSMC, DAUGHTER_HDMI_RX);
    EXPECT_TRUE(form.ShapeGpio->Visible());
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    // The two frames no setting drives stay hidden.
    EXPECT_FALSE(form.ShapeLEDG8->Visible());
    EXPECT_FALSE(form.ShapeKVIR23->Visible());
    const std::string qpf = Generate(form);
    // One box for the PCIe notice and one for the success.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    ExpectToolsAccept(qpf);
    const std::string qsf = ProjectFile(qpf, ".qsf");
    // The HSMC card's pins carry the "HSMC_" prefix in the settings file, while the GPIO card's
    // keep "NOVQ_".
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_AD25 -to HSMC_"));
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_G16 -to NOVQ_"));
    EXPECT_TRUE(Contains(qsf, "VIRTUAL_PIN ON -to FS_ADDR[0]"));
    EXPECT_TRUE(Contains(qsf, "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"));
    // The form's record keeps the empty prefix.
    EXPECT_EQ(form.m_Setting.m_Config.szHSMCPrefixName[0][0], '\0');
}

TEST_F(WendripFormTest, SaveLoadAndExit) {
    TFormWendrip& form = Show();
    form.EditProjectName->UserType("kept");
    // The TV decoder starts ticked, so one click clears it; this is why `bTvDecode` is 0 in the
    // expected record.
    form.CheckBoxTvDecode->UserClick();
    Choose(form.ComboBoxHSMC, DAUGHTER_KYV);
    form.EditPrefixHSMC->UserType("av_");
    // The save folder must exist before Save writes into it.
    std::filesystem::create_directory(dir / "sets");
    script().ChooseFile(dir / "sets/kept.cfg");
    form.ButtonSave->UserClick();
    WENDRIP_CONFIG expected = Defaults();
    SetRecordText(expected.szProjectName, "kept");
    expected.bTvDecode = 0;
    expected.nHSMCDaughterId[0] = DAUGHTER_KYV;
    SetRecordText(expected.szHSMCPrefixName[0], "av_");
    // The saved file holds exactly the record bytes, with nothing around them.
    EXPECT_EQ(test_support::ReadFile(dir / "sets/kept.cfg"), Bytes(expected));

    // A record whose reserved field holds something keeps it through Load
    // and Exit; a record with a card the list lacks is not loaded.
    WENDRIP_CONFIG loaded = expected;
    SetRecordText(loaded.szProjectName, "loaded");
    // A value that no control shows, used to check that Load and Exit carry the whole record.
    loaded.Reserved3 = 77;
    test_support::WriteFile(dir / "sets/loaded.cfg", Bytes(loaded));
    WENDRIP_CONFIG bad = loaded;
    SetRecordText(bad.szProjectName, "bad");
    // A GPIO card the Wendrip list does not offer, so this record must be refused.
    bad.nGpioDaughterId = DAUGHTER_QOR_GPIO;
    test_support::WriteFile(dir / "sets/bad.cfg", Bytes(bad));
    script().ChooseFile(dir / "sets/loaded.cfg");
    form.ButtonLoad->UserClick();
    script().ChooseFile(dir / "sets/bad.cfg");
    // The refused load shows no box and leaves the first load in place.
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "loaded");
    EXPECT_EQ(form.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(DAUGHTER_KYV));
    EXPECT_TRUE(boxes.Texts().empty());

    EXPECT_TRUE(form.ButtonExit->UserClick());
    // Exit writes the current record to the default file; since it matches `loaded`, `Reserved3`
    // survived both the load and the save.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(loaded));
}

}  // namespace
