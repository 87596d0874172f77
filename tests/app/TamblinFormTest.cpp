// The Tamblin form driven as a user drives it: the seven clock outputs that
// follow their interfaces (each remembering its own choice), the one
// question, All Setting, the notices, settings files and generated projects.
#include <functional>

#include "StratixVFormSupport.h"
#include "boards/stratix_v/UI_TAMBLIN.h"

using namespace app_test;
using namespace s5_form_test;

namespace {

// Item indices into the clock lists, so each value only has meaning in its own list. QSFP_156 = 3
// picks "156.2500" in the Si5340A lists and DDR3_266 = 3 picks "266.6670" in the DDR3 list.
// QSFP_250 = 4 picks "250.0000", QSFP_644 = 7 picks "644.5312", QDR2_250 = 2 picks "250.0000" and
// PCIE_100 = 1 picks "100.0000".
enum { NOT_USE = 0, QSFP_156 = 3, QSFP_250 = 4, QSFP_644 = 7, DDR3_266 = 3, QDR2_250 = 2, PCIE_100 = 1 };

// The record a fresh form writes through SetDefaults. It is zero-filled, carries its board id and
// its own size and the project name "Tamblin", and has nine on-board flags ticked. Every clock
// index stays 0, which is NOT_USE. Tests compare its raw bytes, so a new default field has to be
// set here too.
TAMBLIN_CONFIG Defaults() {
    TAMBLIN_CONFIG c{};
    c.BoardId = MAINBOARD_TAMBLIN;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Tamblin");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bTemp = c.bPower = c.bFan = c.bFlash = 1;
    return c;
}

class TamblinFormTest : public StratixVFormTest {
protected:
    // Opens the form for the Tamblin board id through the shared fixture and returns it with its
    // own type.
    TFormTamblin& Show() { return StratixVFormTest::Show<TFormTamblin>(MAINBOARD_TAMBLIN); }
    // Joins the Si5340A outputs and then the Si5340B outputs into one list, so a loop can check
    // every output the same way.
    static std::vector<ui::TComboBox*> Combos(const TFormTamblin& f) {
        std::vector<ui::TComboBox*> all = f.m_pSi5340ACombo;
        all.insert(all.end(), f.m_pSi5340BCombo.begin(), f.m_pSi5340BCombo.end());
        return all;
    }
};

TEST_F(TamblinFormTest, StartsWithItsDefaults) {
    TFormTamblin& f = Show();
    EXPECT_EQ(f.Caption(), "Tamblin V1.0.0");
    EXPECT_EQ(f.ClientWidth(), 831);
    EXPECT_EQ(f.ClientHeight(), 560);
    EXPECT_EQ(f.ImageBoard->Picture().Name(), "Tamblin_BITMAP");
    EXPECT_EQ(f.ImageBoard->Height(), 189);
    TAMBLIN_CONFIG record{};
    // SetDefaults fills a record the caller zeroed first; a byte comparison with Defaults()
    // catches any field that differs.
    f.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));
    EXPECT_EQ(f.BoundControls().Flags.size(), 22u);
    EXPECT_EQ(f.GroupBoxSi5340A->Caption(), "Qi5340A");
    EXPECT_EQ(f.ButtonAllSetting->Caption(), "All Setting");
    // The list runs in cage order A to D. The saved record's nSi5340AIndex uses the same
    // positions: picking cage A's output writes slot 0 in the settings test.
    EXPECT_EQ(f.m_pSi5340ACombo,
              (std::vector<ui::TComboBox*>{f.ComboBoxDi5340A_A, f.ComboBoxDi5340A_B, f.ComboBoxDi5340A_C,
                                           f.ComboBoxDi5340A_D}));
    // No interface that an output serves is ticked by default, so every output starts disabled at
    // Not Use.
    for (ui::TComboBox* c : Combos(f)) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(c->ItemIndex(), NOT_USE) << c->Name();
    }
    EXPECT_EQ(Items(f.ComboBoxDi5340A_C), (std::vector<std::string>{"Not Use", "100.0000", "125.0000", "156.2500",
                                                                    "250.0000", "312.5000", "322.2650", "644.5312"}));
    EXPECT_EQ(Items(f.ComboBoxDi5340B_DDR3), (std::vector<std::string>{"Not Use", "200.0000", "233.3330", "266.6670"}));
    EXPECT_EQ(Items(f.ComboBoxDi5340B_QDRII),
              (std::vector<std::string>{"Not Use", "200.0000", "250.0000", "275.0000"}));
    EXPECT_EQ(Items(f.ComboBoxDi5340B_PCIE), (std::vector<std::string>{"Not Use", "100.0000"}));
    // The drop-down shows three rows for the four QDRII items and one row for the two PCIe items.
    EXPECT_EQ(f.ComboBoxDi5340B_QDRII->DropDownCount(), 3);
    EXPECT_EQ(f.ComboBoxDi5340B_PCIE->DropDownCount(), 1);
    EXPECT_TRUE(f.ButtonMainBoardSelect->OnClick == nullptr);
    // The defaults generate with no question and no notice.
    const std::string qpf = Generate(f, "Tamblin");
    // With no clock-served interface ticked, the only box generation shows is the success box.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
}

TEST_F(TamblinFormTest, EachOutputFollowsItsInterfaceAndRemembersItsOwnChoice) {
    TFormTamblin& f = Show();
    // Ticking cage C enables only cage C's output; cage A's output stays disabled.
    f.CheckBoxQsfpC->UserClick();
    EXPECT_TRUE(f.ComboBoxDi5340A_C->Enabled());
    EXPECT_FALSE(f.ComboBoxDi5340A_A->Enabled());
    f.ComboBoxDi5340A_C->UserSelect(QSFP_250);
    // Unticking the cage shows Not Use, but the earlier pick is kept: ticking the cage again
    // brings back index 4, "250.0000".
    f.CheckBoxQsfpC->UserClick();
    EXPECT_EQ(f.ComboBoxDi5340A_C->ItemIndex(), NOT_USE);
    f.CheckBoxQsfpC->UserClick();
    EXPECT_EQ(f.ComboBoxDi5340A_C->ItemIndex(), QSFP_250);
    // Another cage's choice while cage C is off leaves C's choice alone.
    f.CheckBoxQsfpC->UserClick();
    f.CheckBoxQsfpA->UserClick();
    f.ComboBoxDi5340A_A->UserSelect(QSFP_156);
    f.CheckBoxQsfpC->UserClick();
    EXPECT_EQ(f.ComboBoxDi5340A_C->ItemIndex(), QSFP_250);
    EXPECT_EQ(f.ComboBoxDi5340A_A->ItemIndex(), QSFP_156);
    // The Si5340B outputs: memories and the on-board PCIe clock; the PCIe
    // box plays no part.
    f.CheckBoxPCIe->UserClick();
    EXPECT_FALSE(f.ComboBoxDi5340B_PCIE->Enabled());
    // This is the on-board clock box, unlike the PCIe box just above; only this box enables the
    // PCIE output.
    f.CheckBoxPceiClk->UserClick();
    EXPECT_TRUE(f.ComboBoxDi5340B_PCIE->Enabled());
    // A QDR cage enables the QDRII output and leaves the DDR3 output disabled.
    f.CheckBoxQdrD->UserClick();
    EXPECT_TRUE(f.ComboBoxDi5340B_QDRII->Enabled());
    EXPECT_FALSE(f.ComboBoxDi5340B_DDR3->Enabled());
    f.ComboBoxDi5340B_QDRII->UserSelect(QDR2_250);
    f.CheckBoxDDR3_1->UserClick();
    f.ComboBoxDi5340B_DDR3->UserSelect(DDR3_266);
    // Swapping QDR D for QDR B gives the QDRII output back its remembered 250 pick. The choice
    // belongs to the output, not to one interface.
    f.CheckBoxQdrD->UserClick();
    f.CheckBoxQdrB->UserClick();
    EXPECT_EQ(f.ComboBoxDi5340B_QDRII->ItemIndex(), QDR2_250);
    EXPECT_EQ(f.ComboBoxDi5340B_DDR3->ItemIndex(), DDR3_266);
}

TEST_F(TamblinFormTest, OneQuestionNamesTheInterfacesWithoutTheirClock) {
    TFormTamblin& f = Show();
    // Cages B and D share one line in the question, joined by a slash, because both lack an
    // Si5340A clock. QDR C adds a separate Si5340B line.
    f.CheckBoxQsfpB->UserClick();
    f.CheckBoxQsfpD->UserClick();
    f.CheckBoxQdrC->UserClick();
    f.CheckBoxPCIe->UserClick();  // not the on-board clock: no part of the question
    const std::string question =
        "QSFPB/QSFPD interface is enabled, but the associated programmable oscillator SI5338A is not enalbed.\r\n"
        "QDRII interface is enabled, but the associated programmable oscillator SI5338B is not enabled.\r\n"
        "Do you want to continued?";
    EXPECT_EQ(f.OscillatorQuestion(), question);
    // No stops generation: the question is the only box, and no CodeGenerated directory is
    // created.
    boxes.Answer(ui::mrNo);
    const std::string qpf = Generate(f, "Tamblin");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{question});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Warning);
    EXPECT_EQ(boxes.Boxes()[0].Buttons, platform::MsgButtons::YesNo);
    EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));

    // Clocks for B and D remove the Si5340A line. The on-board PCIe clock is ticked with its
    // output still at Not Use, so it joins the QDRII line as "QDRII/On-Board PCIe ref clock".
    f.ComboBoxDi5340A_B->UserSelect(QSFP_156);
    f.ComboBoxDi5340A_D->UserSelect(QSFP_156);
    f.CheckBoxPceiClk->UserClick();
    EXPECT_EQ(f.OscillatorQuestion(),
              "QDRII/On-Board PCIe ref clock interface is enabled, but the associated programmable oscillator "
              "SI5338B is not enabled.\r\nDo you want to continued?");
    // Yes: the project, the notice with both parts, the success box.
    boxes.Clear();
    boxes.Answer(ui::mrYes);
    // Yes continues generation. Three boxes appear in order: the question, the combined notice and
    // the success box.
    const std::string second = Generate(f, "Tamblin");
    ASSERT_TRUE(platform::FileExists(second));
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts()[1], TBoardFormBase::MemoryNotice("QDRII+ SRAM") +
                                    TBoardFormBase::IpNotice("PCIe/QSFP+", "Transceiver", false));
    EXPECT_EQ(boxes.Texts()[2], Success(second));
    // An output "Not Use" gives its reference clock no clock line.
    EXPECT_FALSE(Contains(Read(second, ".sdc"), "QDRIIC_REFCLK_p"));
    EXPECT_TRUE(Contains(Read(second, ".sdc"), "create_clock -period \"156.250000 MHz\" [get_ports QSFPB_REFCLK_p]"));
}

TEST_F(TamblinFormTest, AllSettingGeneratesEveryGroupWithBothModules) {
    TFormTamblin& f = Show();
    // All Setting ticks every bound flag. It sets each Si5340A output to its last item, index 7.
    // It sets DDR3 to 266.6670, QDRII to 250.0000 and PCIe to 100.0000.
    f.ButtonAllSetting->UserClick();
    for (ui::TCheckBox* box : f.BoundControls().Flags) EXPECT_TRUE(box->Checked()) << box->Name();
    for (ui::TComboBox* c : f.m_pSi5340ACombo) {
        EXPECT_TRUE(c->Enabled());
        EXPECT_EQ(c->ItemIndex(), QSFP_644);
    }
    EXPECT_EQ(f.ComboBoxDi5340B_DDR3->ItemIndex(), DDR3_266);
    EXPECT_EQ(f.ComboBoxDi5340B_QDRII->ItemIndex(), QDR2_250);
    EXPECT_EQ(f.ComboBoxDi5340B_PCIE->ItemIndex(), PCIE_100);
    EXPECT_TRUE(f.ComboBoxDi5340B_PCIE->Enabled());
    const std::string qpf = Generate(f, "Tamblin");
    ASSERT_TRUE(platform::FileExists(qpf));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{TBoardFormBase::MemoryNotice("DDR3-SDRAM/QDRII+ SRAM") +
                                            TBoardFormBase::IpNotice("PCIe/QSFP+", "Transceiver", false),
                                        Success(qpf)}));
    // Even with every group ticked, this board generates no IP files.
    EXPECT_TRUE(IpFiles(qpf).empty());
    const std::string sdc = Read(qpf, ".sdc");
    // The sdc frequency carries six decimals: the "644.5312" item appears as "644.531250 MHz".
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"644.531250 MHz\" [get_ports QSFPD_REFCLK_p]"));
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"266.667000 MHz\" [get_ports DDR3B_REFCLK_p]"));
    EXPECT_TRUE(Contains(sdc, "create_clock -period \"250.000000 MHz\" [get_ports QDRIIA_REFCLK_p]"));
    const std::string qsf = Read(qpf, ".qsf");
    // Both DDR3 modules get their own pin lines, and each line ends in CRLF.
    EXPECT_TRUE(Contains(qsf, "-to DDR3A_DQ[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "-to DDR3B_DQ[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "PIN_AV33 -to DDR3A_REFCLK_p"));
    // Runs the fixture's tool check on the generated project.
    ToolsAccept(qpf);
}

TEST_F(TamblinFormTest, SettingsFilesRoundTripAndUnknownOnesAreRefused) {
    TFormTamblin& f = Show();
    f.CheckBoxQsfpA->UserClick();
    f.ComboBoxDi5340A_A->UserSelect(QSFP_644);
    f.CheckBoxQdrA->UserClick();
    // ChooseFile queues the path the next file dialog returns, so it has to come before the click
    // that opens the dialog.
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonSave->UserClick();
    // The saved file equals the raw bytes of this record. It is the defaults plus the cage A and
    // QDR A flags, with slot 0 set to index 7.
    TAMBLIN_CONFIG expected = Defaults();
    expected.bQsfpA = expected.bQdrA = 1;
    expected.nSi5340AIndex[0] = QSFP_644;
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));
    // The notice follows the current ticks: QDR A gives the memory part and QSFP A gives the
    // transceiver part.
    EXPECT_EQ(f.BoardNotice(), TBoardFormBase::MemoryNotice("QDRII+ SRAM") +
                                   TBoardFormBase::IpNotice("QSFP+", "Transceiver", false));
    // Default Setting disables output A again, so the Load that follows must be what brings back
    // index 7.
    f.ButtonDefaultSetting->UserClick();
    EXPECT_FALSE(f.ComboBoxDi5340A_A->Enabled());
    script().ChooseFile(dir / "mine.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.ComboBoxDi5340A_A->ItemIndex(), QSFP_644);

    // Each case changes one field of a valid record. The Si5340A lists have eight items (0 to 7),
    // so 8 is out of range. DDR3 in slot 0 has four (0 to 3), and the on-board PCIe output in slot
    // 2 has two (0 to 1).
    struct Refused {
        const char* What;
        std::function<void(TAMBLIN_CONFIG&)> Change;
    } refused[] = {
        {"another board", [](TAMBLIN_CONFIG& c) { c.BoardId = MAINBOARD_HOLLENT; }},
        {"Si5340A index 8", [](TAMBLIN_CONFIG& c) { c.nSi5340AIndex[2] = 8; }},
        {"DDR3 index 4", [](TAMBLIN_CONFIG& c) { c.nSi5340BIndex[0] = 4; }},
        {"on-board PCIe index 2", [](TAMBLIN_CONFIG& c) { c.nSi5340BIndex[2] = 2; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.What);
        TAMBLIN_CONFIG bad = expected;
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        // A form started from the bad record shows QSFP A unticked even though the record sets
        // bQsfpA. The bad record is not applied at start either.
        TFormTamblin& g = RestartWith<TFormTamblin>(MAINBOARD_TAMBLIN, bad);
        EXPECT_FALSE(g.CheckBoxQsfpA->Checked());
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        g.ButtonLoad->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
    }
    // Exit writes the current state to the default settings file: ticking SMA and then exiting
    // leaves bSma at 1 there.
    TFormTamblin& g = Show();
    g.CheckBoxSma->UserClick();
    g.ButtonExit->UserClick();
    EXPECT_EQ(RecordOf<TAMBLIN_CONFIG>(test_support::ReadFile(DefaultCfg())).bSma, 1);
}

}  // namespace
