// The Nellox_X2 form: two FPGA nodes in one record, the node shown always
// the FPGA combo's item, validation and generation of the node shown, Save
// and Load of both nodes, and the node's projects.
#include "BoardFormSupport.h"
#include "boards/stratix_iv/UI_NELLOX_X2.h"

using namespace app_test;

namespace {

NELLOX_X2_CONFIG NelloxX2Defaults() {
    NELLOX_X2_CONFIG c{};
    c.BoardId = MAINBOARD_NELLOX_X2;
    c.Size = sizeof c;
    for (int node = 0; node < NELLOX_X2_NODE_NUM; ++node) {
        NELLOX_X2_NODE_CONFIG& n = c.F[node];
        SetRecordText(n.szProjectName, node == 0 ? "F1_Nellox" : "F2_Nellox");
        n.bOSC = n.bLED = n.bButton = n.bSwitch = n.bSDCARD = n.bSma = n.bUSB = n.bTemp = 1;
        n.bFan = n.bSSRAM = n.bFlash = n.bLCD = n.bEthernet = n.bEEPROM = 1;
    }
    return c;
}

class Nellox_X2Form : public AppTest {
protected:
    TFormNellox_X2& Show() {
        if (!main) Start();
        return board_form::Show<TFormNellox_X2>(*main, MAINBOARD_NELLOX_X2, &TFormMain::m_pFormNellox_X2);
    }
    std::string Generate(TFormNellox_X2& form) { return board_form::Generate(script(), form, dir.Path(), "Nellox_X2"); }
    static int Item(TFormNellox_X2& form, u8 card) { return form.CardListOf(form.ComboBoxHSMC[0])->IndexOfDaughter(card); }
};

TEST_F(Nellox_X2Form, ShowsOneNodeAtATime) {
    TFormNellox_X2& form = Show();
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(NelloxX2Defaults()));
    EXPECT_EQ(form.ComboBoxFPGA->Items().Items(), (std::vector<std::string>{"FPAG 1", "FPAG 2"}));
    EXPECT_EQ(form.ComboBoxBoard->Items().Items(), (std::vector<std::string>{"Nellox 230x2"}));
    EXPECT_EQ(form.ComboBoxHSMC[0]->Items().Count(), 18);  // None and the 2.5 V cards without transceivers
    EXPECT_EQ(form.GetCurrentNode(), 0);
    EXPECT_EQ(form.EditProjectName->Text(), "F1_Nellox");
    EXPECT_EQ(form.BorderStyle(), ui::bsDialog);
    EXPECT_EQ(form.Color(), ui::clBtnFace);
    EXPECT_EQ(form.ImageBoard->Picture().Height(), 452);
    EXPECT_EQ(form.ClientWidth(), 789);
    EXPECT_EQ(form.ClientHeight(), 723);
    // The logos, the board's name and Change Main Board lie on the silver panel.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{form.ImageAltera, form.ImageVarvel,
                                                                form.LabelBoardName, form.ButtonMainBoardSelect})
        EXPECT_EQ(c->Parent(), form.Panel1) << c->Name();
    EXPECT_EQ(form.Panel1->Color(), ui::clSilver);

    // Edits of node 0, a switch to node 1 and back: each node as it was left.
    form.EditProjectName->UserType("first");
    form.CheckBoxDDR3->UserClick();
    form.ComboBoxHSMC[2]->UserSelect(Item(form, DAUGHTER_DVI));
    form.ComboBoxFPGA->UserSelect(1);
    EXPECT_EQ(form.GetCurrentNode(), 1);
    EXPECT_EQ(form.EditProjectName->Text(), "F2_Nellox");
    EXPECT_FALSE(form.CheckBoxDDR3->Checked());
    EXPECT_EQ(form.ComboBoxHSMC[2]->ItemIndex(), 0);
    EXPECT_FALSE(form.ShapeHSMC[2]->Visible());
    form.CheckBoxLED->UserClick();
    form.ComboBoxFPGA->UserSelect(0);
    EXPECT_EQ(form.EditProjectName->Text(), "first");
    EXPECT_TRUE(form.CheckBoxDDR3->Checked());
    EXPECT_EQ(form.CardIdOf(form.ComboBoxHSMC[2]), DAUGHTER_DVI);
    EXPECT_TRUE(form.ShapeHSMC[2]->Visible());
    EXPECT_EQ(form.m_Setting.m_Config.F[1].bLED, 0);

    // Events that change nothing (or repeat) never part the node from the combo.
    form.ComboBoxFPGA->OnChange(form.ComboBoxFPGA);
    form.ComboBoxFPGA->OnChange(form.ComboBoxFPGA);
    EXPECT_EQ(form.GetCurrentNode(), 0);
    EXPECT_EQ(form.EditProjectName->Text(), "first");
    form.ComboBoxFPGA->SetItemIndex(1);
    form.ComboBoxFPGA->OnChange(form.ComboBoxFPGA);
    form.ComboBoxFPGA->OnChange(form.ComboBoxFPGA);
    EXPECT_EQ(form.GetCurrentNode(), 1);
    EXPECT_EQ(form.EditProjectName->Text(), "F2_Nellox");
}

TEST_F(Nellox_X2Form, ValidatesAndGeneratesTheNodeShown) {
    TFormNellox_X2& form = Show();
    // Node 0 holds a clash that is not looked at while node 1 is shown.
    form.ComboBoxHSMC[0]->UserSelect(Item(form, DAUGHTER_DVI));
    form.ComboBoxHSMC[1]->UserSelect(Item(form, DAUGHTER_DVI));
    form.ComboBoxFPGA->UserSelect(1);
    const std::string clash =
        "HSMC-B and HSMC-D cannot have the same prefix name when both connect to the same type of daughter boards.";
    form.ComboBoxHSMC[1]->UserSelect(Item(form, DAUGHTER_HSMC_LOOPBACK));
    form.ComboBoxHSMC[3]->UserSelect(Item(form, DAUGHTER_HSMC_LOOPBACK));
    form.EditHSMC[1]->UserType("lb");
    form.EditHSMC[3]->UserType("lb");
    boxes.Clear();
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{clash});
    form.EditHSMC[3]->UserType("lb2_");
    form.EditHSMC[1]->UserType("lb1_");
    form.CheckBoxFPGABridge->UserClick();
    form.CheckBoxDDR2->UserClick();
    form.ComboBoxHSMC[2]->UserSelect(Item(form, DAUGHTER_DVI));  // no default prefix
    boxes.Clear();
    const std::string qpf = Generate(form);
    ASSERT_TRUE(platform::FileExists(qpf)) << testing::PrintToString(boxes.Texts());
    EXPECT_EQ(qpf, dir / "CodeGenerated/Nellox_X2/F2_Nellox/F2_Nellox.qpf");
    // The only box names the pins that share P4, N2 or K6 with an earlier one.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(Contains(boxes.Texts()[0], "PIN_P4: TEMP_CLK keeps it"));
    const std::string qsf = board_form::FileOf(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "-to lb1_"));
    EXPECT_TRUE(Contains(qsf, "-to mem_"));
    EXPECT_TRUE(Contains(qsf, "FPGA_RX_p[0]"));
    EXPECT_TRUE(Contains(qsf, "PIN_AC26 -to DVI_RX_D[0]"));
    EXPECT_FALSE(Contains(qsf, "PIN_M36"));  // node 0's card on HSMC-A is not in node 1's project
    board_form::ProjectPassesTheTools(form, qpf);
}

TEST_F(Nellox_X2Form, SavesBothNodesAndLoadsIntoTheNodeShown) {
    TFormNellox_X2& form = Show();
    form.EditProjectName->UserType("zero");
    form.ComboBoxFPGA->UserSelect(1);
    form.EditProjectName->UserType("one");
    form.CheckBoxPCIe->UserClick();
    script().ChooseFile(dir / "both.cfg");
    form.ButtonSave->UserClick();
    NELLOX_X2_CONFIG expected = NelloxX2Defaults();
    SetRecordText(expected.F[0].szProjectName, "zero");
    SetRecordText(expected.F[1].szProjectName, "one");
    expected.F[1].bPCIe = 1;
    EXPECT_EQ(test_support::ReadFile(dir / "both.cfg"), Bytes(expected));

    // Loaded while node 1 is shown: node 1 of the file shows.
    NELLOX_X2_CONFIG other = expected;
    SetRecordText(other.F[1].szProjectName, "loaded_one");
    other.F[1].nHSMCDaughterId[3] = DAUGHTER_DVI;
    SetRecordText(other.F[1].szHSMCPrefixName[3], "d_");
    test_support::WriteFile(dir / "other.cfg", Bytes(other));
    script().ChooseFile(dir / "other.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.GetCurrentNode(), 1);
    EXPECT_EQ(form.EditProjectName->Text(), "loaded_one");
    EXPECT_EQ(form.EditHSMC[3]->Text(), "d_");

    // Files it cannot use: its box, nothing changed.
    struct Refused {
        const char* what;
        void (*spoil)(NELLOX_X2_CONFIG&);
    } refused[] = {
        {"another board", [](NELLOX_X2_CONFIG& c) { c.BoardId = MAINBOARD_NELLOX_X1; }},
        {"variant 1, which the form does not offer", [](NELLOX_X2_CONFIG& c) { c.nBoardType = 1; }},
        {"bMax2 in the node not shown", [](NELLOX_X2_CONFIG& c) { c.F[0].bMax2 = 1; }},
        {"a card of the node not shown that no port takes",
         [](NELLOX_X2_CONFIG& c) { c.F[0].nHSMCDaughterId[0] = DAUGHTER_SFP; }},
    };
    for (const Refused& r : refused) {
        NELLOX_X2_CONFIG bad = NelloxX2Defaults();
        r.spoil(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "loaded_one") << r.what;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"}) << r.what;
    }

    // The destructor keeps the record with the node shown stored.
    form.EditProjectName->UserType("kept");
    main->ShowBoard(MAINBOARD_ELVERIN);
    const NELLOX_X2_CONFIG kept = RecordOf<NELLOX_X2_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(RecordText(kept.F[1].szProjectName), "kept");
    EXPECT_EQ(RecordText(kept.F[0].szProjectName), "zero");
    TFormNellox_X2& again = Show();  // shows node 0 of it
    EXPECT_EQ(again.GetCurrentNode(), 0);
    EXPECT_EQ(again.EditProjectName->Text(), "zero");
}

}  // namespace
