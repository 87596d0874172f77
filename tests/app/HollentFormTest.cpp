// The Hollent form driven as a user drives it: the device variant, the four
// FMC ports with their prefix rule, the GPIO header, the DDR3 module, the
// programmable PLL, the notices, settings files and generated projects.
#include <functional>

#include "StratixVFormSupport.h"
#include "boards/stratix_v/UI_HOLLENT.h"

using namespace app_test;
using namespace s5_form_test;

namespace {

// A printf-style template whose two %c take port letters: Format with 'A' and 'D' gives "FMC-A and
// FMC-D cannot have the same prefix name ...".
const char* const kFmcClash =
    "FMC-%c and FMC-%c cannot have the same prefix name when both connect to the same type of daughter boards.";

// The record a fresh Hollent form writes: twelve flags set and the listed PLL item indices, with
// every other field, cards and prefixes included, at zero.
HOLLENT_CONFIG Defaults() {
    HOLLENT_CONFIG c{};
    c.BoardId = MAINBOARD_HOLLENT;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Hollent");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bPower = c.bUart2Usb = c.bSdcard = c.bFan =
        c.bSSRAM = c.bFlash = 1;
    const u8 pll[HOLLENT_PLL_NUM] = {2, 8, 2, 8, 1, 1, 0, 1};
    // sizeof pll is HOLLENT_PLL_NUM bytes, so the whole index array is filled from the list.
    std::memcpy(c.nPllIndex, pll, sizeof pll);
    return c;
}

// Maps a card id to its item in the combo by the card's name; IndexOf gives -1 when the combo does
// not list that card.
int Item(const ui::TComboBox* combo, u8 card) { return combo->Items().IndexOf(TDaughterBoard::BoardName(card)); }

// Card names in the order given, for comparing with a combo's items.
std::vector<std::string> Names(std::initializer_list<u8> ids) {
    std::vector<std::string> names;
    for (u8 id : ids) names.push_back(TDaughterBoard::BoardName(id));
    return names;
}

// The text each combo shows, in the order of combos.
std::vector<std::string> Shown(const std::vector<ui::TComboBox*>& combos) {
    std::vector<std::string> texts;
    for (const ui::TComboBox* c : combos) texts.push_back(c->Text());
    return texts;
}

class HollentFormTest : public StratixVFormTest {
protected:
    TFormHollent& Show() { return StratixVFormTest::Show<TFormHollent>(MAINBOARD_HOLLENT); }
};

TEST_F(HollentFormTest, StartsWithItsDefaults) {
    TFormHollent& f = Show();
    EXPECT_EQ(f.Caption(), "Varvel Hollent V1.0.0");
    EXPECT_EQ(f.ClientWidth(), 834);
    EXPECT_EQ(f.ClientHeight(), 769);
    EXPECT_EQ(f.ImageBoard->Picture().Name(), "Hollent_400_BITMAP");
    HOLLENT_CONFIG record{};
    // SetDefaults fills an empty record, so the comparison covers every default field at once.
    f.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));
    EXPECT_EQ(Items(f.ComboBoxBoard), (std::vector<std::string>{"Hollent_A7", "Hollent_AB"}));
    EXPECT_EQ(f.ComboBoxBoard->ItemIndex(), 0);
    EXPECT_EQ(f.BoundControls().Flags.size(), 17u);
    EXPECT_FALSE(f.CheckBoxDDR3->Checked());
    EXPECT_FALSE(f.CheckBoxExtPLL->Checked());
    EXPECT_TRUE(f.CheckBoxSdcard->Checked());
    EXPECT_EQ(Items(f.ComboBoxGpio), Names({0, 1, 12, 13, 46, 52, 53}));
    for (ui::TComboBox* c : f.m_pFmcCombo) {
        EXPECT_EQ(Items(c), Names({0, 39, 40, 41, 42, 43, 44, 45})) << c->Name();
        EXPECT_EQ(c->ItemIndex(), 0);
    }
    // Every FMC prefix box takes at most 127 characters.
    for (ui::TEdit* e : f.m_pFmcPrefixEdit) EXPECT_EQ(e->MaxLength(), 127);
    // With the PLL box unticked each PLL combo is disabled and shows "Disable".
    for (ui::TComboBox* c : f.m_pPllCombo) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(c->Text(), "Disable") << c->Name();
    }
    EXPECT_EQ(Items(f.ComboBoxPLL_FMCD_PLUS), (std::vector<std::string>{"Disable", "100.0", "125.0", "156.25", "250",
                                                                        "312.5", "322.265625", "625.0",
                                                                        "644.53125"}));
    // The drop-down count equals the nine items listed above.
    EXPECT_EQ(f.ComboBoxPLL_FMCD_PLUS->DropDownCount(), 9);
    EXPECT_EQ(f.ButtonDefaultSetting->Name(), "ButtonDefault");
    // Generate: the success box alone.
    const std::string qpf = Generate(f, "Hollent");
    // Generating the defaults shows only the success box and writes no IP file.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
    EXPECT_TRUE(IpFiles(qpf).empty());
}

TEST_F(HollentFormTest, TheProgrammablePllKeepsTheUsersChoices) {
    TFormHollent& f = Show();
    f.CheckBoxExtPLL->UserClick();
    // Ticking the box shows the PLL choices held in the default record.
    EXPECT_EQ(Shown(f.m_pPllCombo), (std::vector<std::string>{"125.0", "644.53125", "125.0", "644.53125", "150.0",
                                                              "150.0", "Disable", "133.333"}));
    for (ui::TComboBox* c : f.m_pPllCombo) EXPECT_TRUE(c->Enabled());
    f.ComboBoxPLL_FMCA->UserSelect(3);  // 156.25
    // Toggling an unrelated box leaves the PLL choices alone.
    f.CheckBoxLED->UserClick();         // another box keeps the choice
    EXPECT_EQ(f.ComboBoxPLL_FMCA->Text(), "156.25");
    f.CheckBoxExtPLL->UserClick();
    for (ui::TComboBox* c : f.m_pPllCombo) EXPECT_EQ(c->Text(), "Disable");
    script().ChooseFile(dir / "off.cfg");
    f.ButtonSave->UserClick();
    const HOLLENT_CONFIG off = RecordOf<HOLLENT_CONFIG>(test_support::ReadFile(dir / "off.cfg"));
    // Unticked, the saved record holds index 0 for every PLL.
    for (u8 index : off.nPllIndex) EXPECT_EQ(index, 0);
    // Ticked again: the choices come back.
    f.CheckBoxExtPLL->UserClick();
    // Ticked again, the form shows the user's 156.25 rather than the default, so it kept the
    // choices while unticked.
    EXPECT_EQ(f.ComboBoxPLL_FMCA->Text(), "156.25");
    EXPECT_EQ(f.ComboBoxPLL_DDR3->Text(), "133.333");
    // A file saved with the box off brings "Disable" everywhere.
    script().ChooseFile(dir / "off.cfg");
    f.ButtonLoad->UserClick();
    // After loading the file saved with the box off, its zero indices replaced the kept choices.
    f.CheckBoxExtPLL->UserClick();
    for (ui::TComboBox* c : f.m_pPllCombo) EXPECT_EQ(c->Text(), "Disable");
}

TEST_F(HollentFormTest, CardsFramesPicturesAndThePrefixRule) {
    TFormHollent& f = Show();
    f.ComboBoxGpio->UserSelect(2);  // VX8
    EXPECT_EQ(f.CardIdOf(f.ComboBoxGpio), DAUGHTER_VX8);
    EXPECT_TRUE(f.ShapeGpio->Visible());
    EXPECT_EQ(f.ImageGpio->Picture().Name(), "VX8_80_BITMAP");
    f.EditGpio->UserType("cam_");

    // Each case sets the four ports' cards and prefixes and runs Validate. Ports with the same
    // card and the same prefix clash, an empty prefix included: A and D with card 40 and no
    // prefixes fail, as do A and B with card 39 and "a_"; different cards, or the same card with
    // "x_" and "y_", pass.
    struct Case {
        u8 Cards[HOLLENT_FMC_NUM];
        const char* Prefixes[HOLLENT_FMC_NUM];
        std::string Message;
    } cases[] = {
        {{40, 0, 0, 40}, {"", "", "", ""}, platform::Format(kFmcClash, 'A', 'D')},
        {{40, 39, 0, 0}, {"", "", "", ""}, ""},
        {{39, 39, 0, 0}, {"a_", "a_", "", ""}, platform::Format(kFmcClash, 'A', 'B')},
        {{0, 41, 41, 0}, {"", "x_", "y_", ""}, ""},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < HOLLENT_FMC_NUM; ++i) {
            // Card id 0 selects each port's first item.
            f.m_pFmcCombo[size_t(i)]->UserSelect(Item(f.m_pFmcCombo[size_t(i)], c.Cards[i]));
            f.m_pFmcPrefixEdit[size_t(i)]->UserType(c.Prefixes[i]);
        }
        boxes.Clear();
        // Validate succeeds only when it shows no message, and it shows at most one.
        EXPECT_EQ(f.Validate(), c.Message.empty()) << c.Message;
        EXPECT_EQ(boxes.Texts(), c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
    }
    // The frames and pictures follow the last case: A holds no card, B and C hold card 41.
    EXPECT_TRUE(f.ShapeFmc_B->Visible());
    EXPECT_FALSE(f.ShapeFmc_A->Visible());
    EXPECT_EQ(f.ImageFmc_C->Picture().Name(), "FMC_HPC_VITA_STD_XCVR_80_BITMAP");

    // Saved and loaded back.
    script().ChooseFile(dir / "cards.cfg");
    f.ButtonSave->UserClick();
    const HOLLENT_CONFIG saved = RecordOf<HOLLENT_CONFIG>(test_support::ReadFile(dir / "cards.cfg"));
    EXPECT_EQ(saved.nGpioDaughterId, DAUGHTER_VX8);
    EXPECT_EQ(RecordText(saved.szGpioPrefixName), "cam_");
    EXPECT_EQ(saved.nFMCDaughterId[2], DAUGHTER_FMC_HPC_VITA_XCVR);
    // Default Setting empties the header and prefix first, so the load below must bring them back.
    f.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(f.ComboBoxGpio->ItemIndex(), 0);
    EXPECT_EQ(f.EditGpio->Text(), "");
    script().ChooseFile(dir / "cards.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.ComboBoxGpio->ItemIndex(), 2);
    EXPECT_EQ(f.EditGpio->Text(), "cam_");
    // C's prefix is the "y_" typed in the last case.
    EXPECT_EQ(f.EditFmc_C->Text(), "y_");
}

TEST_F(HollentFormTest, ProjectsWithCardsEverywhereAndTheProgrammablePll) {
    TFormHollent& f = Show();
    f.EditProjectName->UserType("full");
    // Item 1 is the "Hollent_AB" variant, checked below through its device line in the .qsf.
    f.ComboBoxBoard->UserSelect(1);
    for (ui::TCheckBox* box : f.BoundControls().Flags)
        if (!box->Checked()) box->UserClick();
    f.CheckBoxOSC->UserClick();  // the PLL's controller brings its own clock
    const u8 cards[HOLLENT_FMC_NUM] = {DAUGHTER_FMC_HPC_VITA_XCVR, DAUGHTER_FMC_HPC_DEFAULT, DAUGHTER_FMC_HPC_VITA,
                                       DAUGHTER_FMC_HPC_DEFAULT};
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) {
        f.m_pFmcCombo[size_t(i)]->UserSelect(Item(f.m_pFmcCombo[size_t(i)], cards[i]));
        f.m_pFmcPrefixEdit[size_t(i)]->UserType(platform::Format("fmc%c_", 'a' + i));
    }
    f.ComboBoxGpio->UserSelect(Item(f.ComboBoxGpio, DAUGHTER_GPIO_DEFAULT));
    const std::string qpf = Generate(f, "Hollent");
    ASSERT_TRUE(platform::FileExists(qpf)) << (boxes.Texts().empty() ? "" : boxes.Texts()[0]);
    // The DDR3 and transceiver notices come together in one box before the success box.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 TBoardFormBase::MemoryNotice("DDR3") +
                                     TBoardFormBase::IpNotice("PCIe/Sata-Host/Sata-Device", "Transceiver", true),
                                 Success(qpf)}));
    // The only IP file written is the PLL controller's.
    EXPECT_EQ(IpFiles(qpf), (std::set<std::string>{"Hollent_EXT_PLL_CTRL.v"}));
    const std::string qsf = Read(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "DEVICE 5SGXEABN2F45C2"));
    EXPECT_TRUE(Contains(qsf, "-to fmcd_"));
    EXPECT_TRUE(Contains(qsf, "-to DDR3_"));
    EXPECT_TRUE(Contains(qsf, "PIN_AW35 -to OSC_50_B3B"));
    EXPECT_TRUE(Contains(Read(qpf, ".v"), "ext_pll_ctrl "));
    ToolsAccept(qpf);
}

TEST_F(HollentFormTest, NoticesAndACardWithoutTable) {
    TFormHollent& f = Show();
    f.CheckBoxSataDevice->UserClick();
    f.CheckBoxPCIe->UserClick();
    // The notice joins the ticked transceiver users with "/".
    EXPECT_EQ(f.BoardNotice(), TBoardFormBase::IpNotice("PCIe/Sata-Device", "Transceiver", true));
    EXPECT_TRUE(Contains(f.BoardNotice(), "===== PCIe/Sata-Device  Transceiver Quillon warning =====\r\n"));
    // The FMC cards play no part in the notices.
    f.ComboBoxFmc_A->UserSelect(Item(f.ComboBoxFmc_A, DAUGHTER_FMC_HPC_VITA_XCVR));
    EXPECT_EQ(f.BoardNotice(), TBoardFormBase::IpNotice("PCIe/Sata-Device", "Transceiver", true));
    // A card without a pin table: the failure box names it, no abort.
    f.ComboBoxFmc_B->UserSelect(Item(f.ComboBoxFmc_B, DAUGHTER_FMC_HPC_ALTERA));
    f.EditProjectName->UserType("altera");
    Generate(f, "Hollent");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Failed to generate Quartus project: altera.qpf.\r\nThe card \"FMC HPC - Altera "
                                 "Standard\" on FMC-B has no pin assignments; choose another card or None for FMC-B."});
}

// Each refused record also has DDR3 set, so an unticked DDR3 box shows the form started without
// it. Loading it through Load Setting then shows exactly "Failed to load setting".
TEST_F(HollentFormTest, SettingsFilesTheFormCannotShowAreRefused) {
    struct Refused {
        const char* What;
        std::function<void(HOLLENT_CONFIG&)> Change;
    } refused[] = {
        {"another board", [](HOLLENT_CONFIG& c) { c.BoardId = MAINBOARD_TAMBLIN; }},
        {"board type 2", [](HOLLENT_CONFIG& c) { c.nBoardType = 2; }},
        {"a PLL item past its combo", [](HOLLENT_CONFIG& c) { c.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0] = 4; }},
        {"a GPIO card on an FMC port", [](HOLLENT_CONFIG& c) { c.nFMCDaughterId[1] = DAUGHTER_GPIO_DEFAULT; }},
        {"an HSMC card on the header", [](HOLLENT_CONFIG& c) { c.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.What);
        HOLLENT_CONFIG bad = Defaults();
        bad.bDDR3 = 1;
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        TFormHollent& g = RestartWith<TFormHollent>(MAINBOARD_HOLLENT, bad);
        EXPECT_FALSE(g.CheckBoxDDR3->Checked());
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        g.ButtonLoad->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
    }
    // A good one is shown, Exit writes it back.
    HOLLENT_CONFIG good = Defaults();
    good.nBoardType = 1;
    good.nFMCDaughterId[3] = DAUGHTER_FMC_HPC_VITA;
    SetRecordText(good.szFMCPrefixName[3], "d_");
    TFormHollent& g = RestartWith<TFormHollent>(MAINBOARD_HOLLENT, good);
    EXPECT_EQ(g.ComboBoxBoard->ItemIndex(), 1);
    EXPECT_EQ(g.EditFmc_D->Text(), "d_");
    // Exit writes the shown settings back to the default file.
    g.ButtonExit->UserClick();
    // With the PLL unticked the record holds no PLL choice.
    std::memset(good.nPllIndex, 0, sizeof good.nPllIndex);
    // The record written has zero PLL indices because the PLL box is unticked, so the expected
    // bytes drop them too.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(good));
}

TEST_F(HollentFormTest, ChangeMainBoardRunsTheSelector) {
    TFormHollent& f = Show();
    ASSERT_TRUE(f.ButtonMainBoardSelect->OnClick != nullptr);
    script().AnswerModal([](ui::TForm& s) {
        EXPECT_EQ(s.Name(), "FormBoardSelector");
        s.Find<ui::TButton>("ButtonCancel")->UserClick();
        return ui::mrNone;
    });
    f.ButtonMainBoardSelect->UserClick();
    // Pending messages are processed before counting, so a selector shown from the message queue
    // rather than inside the click is counted as well.
    ui::Application().ProcessMessages();
    EXPECT_EQ(script().Shown(ui::TShown::Modal).size(), 1u);
    // Cancelling the selector leaves the same Hollent form in the main window.
    EXPECT_EQ(main->m_pFormHollent, &f);
}

}  // namespace
