// The Nellox_X1 form: defaults and Default Setting, the programmable PLL, the
// GPIO pair, the prefix rules, the HSMC-A warning before the project dialog,
// the notices in place of the success box, its record kept by Generate and
// by the destructor, and its projects with the PLL controller.
#include "BoardFormSupport.h"
#include "boards/stratix_iv/UI_NELLOX_X1.h"

using namespace app_test;

namespace {

// Drives the Nellox_X1 board form through AppTest's scripted UI and checks its controls, the
// records written by Save Setting, by Generate and by the destructor into default.cfg, the boxes
// and dialogs listed by script().Shown(), and the generated project files. The fixture starts the
// main window on the first Show and reaches the form through TFormMain::m_pFormNellox_X1; dialogs
// are answered through script() before the click that opens them. NelloxDefaults is the exact
// record of a fresh form, with each PLL index at 4, the position of "100" in the PLL choices.
// Unlike Morvath, a refused record here shows "Failed to load setting", and notices replace the
// success box after Generate.
NELLOX_X1_CONFIG NelloxDefaults() {
    NELLOX_X1_CONFIG c{};
    c.BoardId = MAINBOARD_NELLOX_X1;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Nellox");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSlideSwitch = c.bEthernet = c.bSDCARD = c.bUsbOTG = 1;
    c.bCurrent = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = c.bEEPROM = c.bExtPLL = c.bRs232 = 1;
    c.nPllIndex[0] = c.nPllIndex[1] = c.nPllIndex[2] = 4;
    return c;
}

// Used alone, or followed by "\r\n" and a suggestion to move the card to HSMC-B.
const std::string kXcvr4 =
    "Both XCVR_TX4p and XCVR_RX4p pins are not connected to Nellox FPGA through HSMC-A Connector.";
const std::string kHsmcClash =
    "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same type of daughter boards.";

// Adds Nellox_X1 helpers to AppTest; each one acts on the single form that the main window holds.
class Nellox_X1Form : public AppTest {
protected:
    TFormNellox_X1& Show() {
        if (!main) Start();
        // Start runs only while main is empty, so Show after ShowBoard builds a new form under the
        // same main window.
        return board_form::Show<TFormNellox_X1>(*main, MAINBOARD_NELLOX_X1, &TFormMain::m_pFormNellox_X1);
    }
    // Returns the .qpf path whether or not generation succeeded.
    std::string Generate(TFormNellox_X1& form) { return board_form::Generate(script(), form, dir.Path(), "Nellox"); }
    // The headers and HSMC ports hold different card lists, so indexes come from the form rather
    // than being hard-coded.
    static int Item(TFormNellox_X1& form, ui::TComboBox* combo, u8 card) {
        return form.CardListOf(combo)->IndexOfDaughter(card);
    }
    // Reads back the bytes Save Setting wrote, so it checks what the form stores rather than what
    // it shows.
    NELLOX_X1_CONFIG Saved(TFormNellox_X1& form) {
        script().ChooseFile(dir / "saved.cfg");
        form.ButtonSave->UserClick();
        return RecordOf<NELLOX_X1_CONFIG>(test_support::ReadFile(dir / "saved.cfg"));
    }
};

TEST_F(Nellox_X1Form, DefaultSettingAndAPlainGeneration) {
    TFormNellox_X1& form = Show();
    // Compares the record the form holds, m_Setting.m_Config, where the Morvath tests read the
    // controls through UIToConfig.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(NelloxDefaults()));
    EXPECT_EQ(form.ComboBoxBoard->Items().Items(), (std::vector<std::string>{"Nellox_230", "Nellox_530"}));
    for (ui::TComboBox* pll : {form.ComboBoxPLL_HSMA, form.ComboBoxPLL_HSMB, form.ComboBoxPLL_SATA}) {
        EXPECT_EQ(pll->Items().Items(), TBoardFormBase::ExtPllChoices());
        EXPECT_TRUE(pll->Enabled());
        EXPECT_EQ(pll->Items()[pll->ItemIndex()], "100");
        EXPECT_EQ(pll->DropDownCount(), 13);
    }
    EXPECT_EQ(form.ComboBoxGpio0->Items().Count(), 8);  // None, six 40-pin cards and the 80-pin card
    EXPECT_EQ(form.Color(), TBoardFormBase::FORM_COLOR);
    EXPECT_EQ(form.ButtonGen->Caption(), "Generate...");
    EXPECT_TRUE(form.ButtonExit->Default());
    EXPECT_EQ(form.CheckBoxUsbOTG->Hint(), "High-Speed USB FIFO");
    EXPECT_TRUE(form.ShapeExtPLL[2]->Visible());
    EXPECT_FALSE(form.ShapePCIe->Visible());

    // Default Setting brings the defaults back, nothing is saved.
    form.EditProjectName->UserType("x");
    form.CheckBoxLED->UserClick();
    form.ComboBoxPLL_SATA->UserSelect(9);
    form.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "Nellox");
    EXPECT_TRUE(form.CheckBoxLED->Checked());
    EXPECT_EQ(form.ComboBoxPLL_SATA->ItemIndex(), 4);
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));

    // Generate: no card, no DDR2, SATA, PCIe or transceiver card: no box.
    const std::string qpf = Generate(form);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    EXPECT_TRUE(platform::FileExists(platform::ExtractFilePath(qpf) + "EXT_PLL_CTRL.v"));
    const std::string top = board_form::FileOf(qpf, ".v");
    EXPECT_TRUE(Contains(top, "ext_pll_ctrl ext_pll_ctrl_Inst("));
    EXPECT_FALSE(Contains(board_form::FileOf(qpf, ".qsf"), "GPIO"));
    board_form::ProjectPassesTheTools(form, qpf);
}

TEST_F(Nellox_X1Form, TheProgrammablePllKeepsTheUsersChoices) {
    TFormNellox_X1& form = Show();
    form.ComboBoxPLL_HSMB->UserSelect(7);  // "156.25"
    form.CheckBoxLED->UserClick();         // another box keeps it
    EXPECT_EQ(form.ComboBoxPLL_HSMB->ItemIndex(), 7);
    // Turning the PLL off locks the three combos and shows "Unchange" without forgetting the
    // chosen index.
    form.CheckBoxExtPLL->UserClick();
    for (ui::TComboBox* pll : {form.ComboBoxPLL_HSMA, form.ComboBoxPLL_HSMB, form.ComboBoxPLL_SATA}) {
        EXPECT_FALSE(pll->Enabled());
        EXPECT_EQ(pll->Items()[pll->ItemIndex()], "Unchange");
    }
    EXPECT_FALSE(form.ShapeExtPLL[0]->Visible());
    // Off: the stored settings stay as they were.
    const NELLOX_X1_CONFIG off = Saved(form);
    EXPECT_EQ(off.bExtPLL, 0);
    EXPECT_EQ(off.nPllIndex[1], 4);
    form.CheckBoxExtPLL->UserClick();
    EXPECT_EQ(form.ComboBoxPLL_HSMB->ItemIndex(), 7);
    EXPECT_EQ(Saved(form).nPllIndex[1], 7);

    // Off, the controller is still written but not instantiated.
    form.CheckBoxExtPLL->UserClick();
    form.EditProjectName->UserType("no_pll");
    const std::string qpf = Generate(form);
    EXPECT_TRUE(platform::FileExists(platform::ExtractFilePath(qpf) + "EXT_PLL_CTRL.v"));
    EXPECT_FALSE(Contains(board_form::FileOf(qpf, ".v"), "ext_pll_ctrl"));
}

TEST_F(Nellox_X1Form, TheGpioHeadersKeepTheirPair) {
    TFormNellox_X1& form = Show();
    // The prefix is typed before the 80-pin card is chosen, so GPIO-1 receives "q_" with the card.
    form.EditPrefixGpio0->UserType("q_");
    form.ComboBoxGpio0->UserSelect(Item(form, form.ComboBoxGpio0, DAUGHTER_QOR_GPIO));
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), form.ComboBoxGpio0->ItemIndex());
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "q_");
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());
    EXPECT_FALSE(form.EditPrefixGpio1->Enabled());
    // An HSMC change leaves the headers as they are.
    form.ComboBoxHSMC_A->UserSelect(Item(form, form.ComboBoxHSMC_A, DAUGHTER_DVI));
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "q_");
    // A 40-pin card frees GPIO-1, which drops the 80-pin card.
    form.ComboBoxGpio0->UserSelect(Item(form, form.ComboBoxGpio0, DAUGHTER_VX8));
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), 0);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "");
}

// The 80-pin card is on both headers or on neither: a record with it on one
// header only is not loaded (nor is such a "default.cfg"), one with it on
// both loads with GPIO-1 locked.
TEST_F(Nellox_X1Form, An80PinCardLoadsOnlyOnBothHeaders) {
    // A record with the 80-pin card on GPIO-0 alone is written as default.cfg, so the new form
    // refuses it and starts from the defaults: name "Nellox", both headers None and GPIO-1
    // unlocked.
    NELLOX_X1_CONFIG half = NelloxDefaults();
    SetRecordText(half.szProjectName, "half");
    half.nGpioDaughterId[0] = DAUGHTER_QOR_GPIO;
    Start();
    test_support::WriteFile(DefaultCfg(), Bytes(half));
    TFormNellox_X1& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "Nellox");
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), 0);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), 0);
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    EXPECT_TRUE(form.EditPrefixGpio1->Enabled());

    // With the card on both headers the record loads without a box, and GPIO-1 is locked with its
    // own stored prefix.
    NELLOX_X1_CONFIG both = NelloxDefaults();
    both.nGpioDaughterId[0] = both.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO;
    SetRecordText(both.szGpioPrefixName[0], "adc_");
    SetRecordText(both.szGpioPrefixName[1], "adc_");
    test_support::WriteFile(dir / "both.cfg", Bytes(both));
    script().ChooseFile(dir / "both.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_TRUE(boxes.Texts().empty());
    const int qor = Item(form, form.ComboBoxGpio0, DAUGHTER_QOR_GPIO);
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), qor);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), qor);
    EXPECT_TRUE(form.ComboBoxGpio0->Enabled());
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());
    EXPECT_FALSE(form.EditPrefixGpio1->Enabled());
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "adc_");
}

TEST_F(Nellox_X1Form, PrefixRulesAndTheHsmcAWarning) {
    TFormNellox_X1& form = Show();
    // Two HSMC Default cards without prefixes: refused before the default
    // prefixes could part them.
    form.ComboBoxHSMC_A->UserSelect(Item(form, form.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT));
    form.ComboBoxHSMC_B->UserSelect(Item(form, form.ComboBoxHSMC_B, DAUGHTER_HSMC_DEFAULT));
    form.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kHsmcClash});
    // The headers are looked at first; GPIO Default twice without prefixes clashes.
    form.ComboBoxGpio0->UserSelect(Item(form, form.ComboBoxGpio0, DAUGHTER_GPIO_DEFAULT));
    form.ComboBoxGpio1->UserSelect(Item(form, form.ComboBoxGpio1, DAUGHTER_GPIO_DEFAULT));
    boxes.Clear();
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same "
                                 "type of daughter boards."});
    // GPIO-1 and HSMC-B go back to None so the warning cases below start with no clash.
    form.ComboBoxGpio1->UserSelect(0);
    form.ComboBoxHSMC_B->UserSelect(0);

    struct Case {
        u8 a, b;
        std::string warning;
    };
    // HSMC-B's card decides the text. A free port or a DVI card there adds the suggestion to move
    // the card to HSMC-B. An SFP on A with SATA on B gives kXcvr4 alone, SATA on A with SFP on B
    // gives only the SAS line, and DVI on A gives nothing.
    const Case cases[] = {
        {DAUGHTER_SFP, 0, kXcvr4 + "\r\nSuggest to plug your SFP board in the HSMC-B Connector."},
        {DAUGHTER_SFP, DAUGHTER_SATA, kXcvr4},
        {DAUGHTER_SATA, DAUGHTER_SFP, "4-lane SAS in SATA/SAS board are not connected to Nellox FPGA through HSMC-A "
                                      "Connector."},
        {DAUGHTER_SATA, DAUGHTER_DVI, kXcvr4 + "\r\nSuggest to plug your SATA/SAS board in the HSMC-B Connector."},
        {DAUGHTER_DVI, DAUGHTER_SFP, ""},
    };
    for (const Case& c : cases) {
        form.ComboBoxHSMC_A->UserSelect(Item(form, form.ComboBoxHSMC_A, c.a));
        form.ComboBoxHSMC_B->UserSelect(Item(form, form.ComboBoxHSMC_B, c.b));
        EXPECT_EQ(form.HsmcAWarning(), c.warning);
    }

    // SFP on HSMC-A alone: the warning, then the project dialog; Save Setting
    // never warns.
    form.ComboBoxHSMC_A->UserSelect(Item(form, form.ComboBoxHSMC_A, DAUGHTER_SFP));
    form.ComboBoxHSMC_B->UserSelect(0);
    // Save Setting is checked with SFP on HSMC-A alone and shows no message, so the warning
    // belongs to Generate only.
    script().ClearShown();
    script().ChooseFile(dir / "saved.cfg");
    form.ButtonSave->UserClick();
    EXPECT_TRUE(script().Shown(ui::TShown::Message).empty());
    script().ClearShown();
    form.EditProjectName->UserType("sfp");
    Generate(form);
    const std::vector<ui::TShown> shown = script().Shown();
    // Exactly three entries: the warning, then the save dialog, then the notice; so no success box
    // follows the project.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Kind, ui::TShown::Message);
    EXPECT_EQ(shown[0].Type, platform::MsgType::Warning);
    EXPECT_EQ(shown[0].Text, cases[0].warning);
    EXPECT_EQ(shown[1].Kind, ui::TShown::SaveDialog);
    // After the project: the transceiver notice naming HSMC alone, no success box.
    EXPECT_EQ(shown[2].Text, TBoardFormBase::IpNotice("HSMC", "Transceiver", false));
    EXPECT_EQ(shown[2].Type, platform::MsgType::Information);
}

TEST_F(Nellox_X1Form, NoticesAfterAGenerationWithEverything) {
    TFormNellox_X1& form = Show();
    form.CheckBoxSata[0]->UserClick();
    form.CheckBoxPCIe->UserClick();
    form.CheckBoxDDR2_0->UserClick();
    form.CheckBoxDDR2_1->UserClick();
    form.CheckBoxSma->UserClick();
    // HSMC-A's prefix is left empty so generation fills in the default prefix.
    form.ComboBoxHSMC_A->UserSelect(Item(form, form.ComboBoxHSMC_A, DAUGHTER_HSMC_DEFAULT));  // default prefix
    form.ComboBoxHSMC_B->UserSelect(Item(form, form.ComboBoxHSMC_B, DAUGHTER_SFP));
    form.EditHSMC_B->UserType("sfp_");
    form.ComboBoxGpio0->UserSelect(Item(form, form.ComboBoxGpio0, DAUGHTER_QOR_GPIO));
    form.EditProjectName->UserType("nellox_all");
    const std::string qpf = Generate(form);
    // Exactly one box, holding the DDR2 memory notice followed by the transceiver notice for SATA,
    // PCIe and HSMC.
    ASSERT_EQ(boxes.Texts().size(), 1u) << testing::PrintToString(boxes.Texts());
    EXPECT_EQ(boxes.Texts()[0], TBoardFormBase::MemoryNotice("DDR2") +
                                    TBoardFormBase::IpNotice("SATA//PCIe//HSMC", "Transceiver", false));
    const std::string qsf = board_form::FileOf(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "-to HSMA_"));
    EXPECT_TRUE(Contains(qsf, "-to M1_DDR2_"));
    EXPECT_TRUE(Contains(qsf, "-to M2_DDR2_"));
    EXPECT_TRUE(Contains(qsf, "PIN_AF25 -to M1_DDR2_oct_rup"));
    EXPECT_FALSE(Contains(qsf, "termination_blk0~_rup_pad"));  // the board pin has the location
    // The generation record is the form's own: the default prefix stays in it.
    EXPECT_EQ(RecordText(form.m_Setting.m_Config.szHSMCPrefixName[0]), "HSMA_");
    // The default prefix goes into the record only; the edit on screen stays empty.
    EXPECT_EQ(form.EditHSMC_A->Text(), "");
    board_form::ProjectPassesTheTools(form, qpf);
}

TEST_F(Nellox_X1Form, BoardTypeRecordsAndDefaultCfg) {
    TFormNellox_X1& form = Show();
    form.EditProjectName->UserType("n530");
    form.ComboBoxBoard->UserSelect(1);  // the form is stored and shown again
    // Changing the variant stores the form and shows it again, so the record and the edit both
    // keep "n530".
    EXPECT_EQ(form.m_Setting.m_Config.nBoardType, 1);
    EXPECT_EQ(RecordText(form.m_Setting.m_Config.szProjectName), "n530");
    EXPECT_EQ(form.EditProjectName->Text(), "n530");
    const std::string qpf = Generate(form);
    // Variant index 1 selects the 530 device in the generated project.
    EXPECT_TRUE(Contains(board_form::FileOf(qpf, ".qsf"), "set_global_assignment -name DEVICE EP4SGX530KH40C2"));

    main->ShowBoard(MAINBOARD_ELVERIN);  // the destructor keeps "default.cfg"
    const NELLOX_X1_CONFIG kept = RecordOf<NELLOX_X1_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(kept.nBoardType, 1);
    // The new form reads the default.cfg written by the old form's destructor and shows variant 1.
    TFormNellox_X1& again = Show();
    EXPECT_EQ(again.ComboBoxBoard->ItemIndex(), 1);

    struct Refused {
        const char* what;
        void (*spoil)(NELLOX_X1_CONFIG&);
    } refused[] = {
        {"variant 2", [](NELLOX_X1_CONFIG& c) { c.nBoardType = 2; }},
        {"bMax2 set", [](NELLOX_X1_CONFIG& c) { c.bMax2 = 1; }},
        {"PLL setting 13", [](NELLOX_X1_CONFIG& c) { c.nPllIndex[2] = 13; }},
        {"a card no HSMC port takes", [](NELLOX_X1_CONFIG& c) { c.nHSMCDaughterId[1] = DAUGHTER_HDMI; }},
        {"another board's head", [](NELLOX_X1_CONFIG& c) { c.BoardId = MAINBOARD_STRELK; }},
        {"an 80-pin card on GPIO-0 only", [](NELLOX_X1_CONFIG& c) { c.nGpioDaughterId[0] = DAUGHTER_QOR_GPIO; }},
        {"an 80-pin card on GPIO-1 only", [](NELLOX_X1_CONFIG& c) { c.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO; }},
        {"an 80-pin card beside a 40-pin card",
         [](NELLOX_X1_CONFIG& c) {
             c.nGpioDaughterId[0] = DAUGHTER_QOR_GPIO;
             c.nGpioDaughterId[1] = DAUGHTER_VX8;
         }},
    };
    // Each spoiled record is refused with the single box "Failed to load setting", and the form
    // keeps "n530".
    for (const Refused& r : refused) {
        NELLOX_X1_CONFIG bad = NelloxDefaults();
        r.spoil(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        again.ButtonLoad->UserClick();
        EXPECT_EQ(again.EditProjectName->Text(), "n530") << r.what;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"}) << r.what;
    }
}

}  // namespace
