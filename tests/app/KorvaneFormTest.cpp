// The Korvane form: its defaults (never "default.cfg"), the check boxes
// without handlers, the port rule whose text wins, Save and Load, and its
// projects, which end without any box.
#include <filesystem>

#include "BoardFormSupport.h"
#include "boards/stratix_iv/UI_KORVANE.h"

using namespace app_test;

namespace {

// The port rule's message. The cases below show that two empty prefixes count as the same prefix.
const char* const kClash =
    "KVIR23 and KVIR1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// Unlike some records, Size here comes from sizeof. Every flag not listed stays 0, including DDR2,
// DDR3 and PciBus.
KORVANE_CONFIG KorvaneDefaults() {
    KORVANE_CONFIG c{};
    c.BoardId = MAINBOARD_KORVANE;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Korvane");
    c.bLCD = c.bOSC = c.bLED = c.bButton = c.bDIP = c.bEthernet = 1;
    return c;
}

class KorvaneForm : public AppTest {
protected:
    // Starts the application on first use. The form is then found through the main form's
    // m_pFormKorvane member.
    TFormKorvane& Show() {
        if (!main) Start();
        return board_form::Show<TFormKorvane>(*main, MAINBOARD_KORVANE, &TFormMain::m_pFormKorvane);
    }
    // Project files are written under the test's temporary dir.
    std::string Generate(TFormKorvane& form) { return board_form::Generate(script(), form, dir.Path(), "Korvane"); }
    // Maps a card id to its index in port A's list. It is also used for port B, which holds
    // because both combos carry the same list (checked in StartsFromItsDefaults).
    int Item(TFormKorvane& form, u8 card) { return form.CardListOf(form.ComboBoxPortA)->IndexOfDaughter(card); }
};

TEST_F(KorvaneForm, StartsFromItsDefaults) {
    // A Korvane "default.cfg" is never read.
    KORVANE_CONFIG other = KorvaneDefaults();
    SetRecordText(other.szProjectName, "from_file");
    test_support::WriteFile(DefaultCfg(), Bytes(other));
    TFormKorvane& form = Show();

    // Zero-filled so the byte comparison sees only what UIToConfig wrote from the controls.
    KORVANE_CONFIG shown{};
    form.UIToConfig(shown);
    EXPECT_EQ(Bytes(shown), Bytes(KorvaneDefaults()));
    KORVANE_CONFIG defaults;
    // The non-zero fill makes any byte that SetDefaults leaves alone differ from the zero bytes of
    // KorvaneDefaults.
    std::memset(&defaults, 0x5a, sizeof defaults);
    form.SetDefaults(defaults);
    EXPECT_EQ(Bytes(defaults), Bytes(KorvaneDefaults()));

    // The same 24 ids, in this order, fill both port combos. DropDownCount equals the count, so
    // the whole list drops down at once.
    const std::vector<u8> cards = {0, 2, 3, 6, 7, 8, 10, 14, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37};
    for (ui::TComboBox* combo : {form.ComboBoxPortA, form.ComboBoxPortB}) {
        ASSERT_EQ(combo->Items().Count(), static_cast<int>(cards.size()));
        for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(combo->Items()[int(i)], TDaughterBoard::BoardName(cards[i]));
        EXPECT_EQ(combo->ItemIndex(), 0);
        EXPECT_EQ(combo->DropDownCount(), static_cast<int>(cards.size()));
    }
    EXPECT_FALSE(form.ImagePortA->Visible());
    EXPECT_FALSE(form.ImagePortB->Visible());
    EXPECT_EQ(form.Caption(), "Korvane Board");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Korvane");
    EXPECT_EQ(form.ClientWidth(), 806);
    EXPECT_EQ(form.ClientHeight(), 474);
    EXPECT_EQ(form.Color(), ui::clBtnFace);  // not the family's colour
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Korvane_400_BITMAP");
    EXPECT_EQ(form.ImageBoard->Picture().Width(), 400);
    EXPECT_EQ(form.ImageBoard->Picture().Height(), 199);
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    // Button1 and ButtonMainBoardSelect are one control, which keeps its designer name "Button1".
    EXPECT_EQ(form.Button1, form.ButtonMainBoardSelect);
    EXPECT_EQ(form.Button1->Name(), "Button1");
    EXPECT_EQ(form.Button1->Caption(), "Change Main Board");
    EXPECT_EQ(form.EditProjectName->MaxLength(), 127);
    EXPECT_EQ(form.EditPrefixPortA->MaxLength(), 0);  // the record cuts a prefix to 127
    // No box has a handler; the three extra boxes change nothing.
    for (ui::TCheckBox* box : {form.CheckBoxLCD, form.CheckBoxOSC, form.CheckBoxLED, form.CheckBoxButton,
                               form.CheckBoxDIP, form.CheckBoxDDR2, form.CheckBoxDDR3, form.CheckBoxEthernet,
                               form.CheckBoxPciBus, form.CheckBox2, form.CheckBoxProgSoc, form.CheckBox6})
        EXPECT_TRUE(box->OnClick == nullptr) << box->Name();
    // After these three clicks, the record built by UIToConfig still equals the defaults, so none
    // of the three boxes feeds a field of it.
    form.CheckBox2->UserClick();
    form.CheckBoxProgSoc->UserClick();
    form.CheckBox6->UserClick();
    form.UIToConfig(shown);
    EXPECT_EQ(Bytes(shown), Bytes(KorvaneDefaults()));

    // Leaving writes no "default.cfg" either.
    platform::DeleteFileIfExists(DefaultCfg());
    form.EditProjectName->UserType("changed");
    // Leaving and coming back shows "Korvane" again, so the typed name does not survive the
    // switch.
    main->ShowBoard(MAINBOARD_ELVERIN);
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    TFormKorvane& again = Show();
    EXPECT_EQ(again.EditProjectName->Text(), "Korvane");
    again.ButtonExit->UserClick();
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
}

TEST_F(KorvaneForm, TheBoxShowsTheLastFailingRule) {
    struct Case {
        const char* name;
        u8 cardA;
        const char* prefixA;
        u8 cardB;
        const char* prefixB;
        std::string message;
    };
    // Row 3 breaks both rules, yet only the port message appears: the box shows the last failing
    // rule. Rows 5 and 6 pass because the clash needs the same card type on both ports.
    const Case cases[] = {
        {"", 0, "", 0, "", "Project Name cannot be empty."},
        {"p", DAUGHTER_DVI, "", DAUGHTER_DVI, "", kClash},
        {"", DAUGHTER_DVI, "x_", DAUGHTER_DVI, "x_", kClash},  // both fail: the port rule's text
        {"p", DAUGHTER_DVI, "A_", DAUGHTER_DVI, "B_", ""},
        {"p", DAUGHTER_DVI, "", 0, "", ""},
        {"p", DAUGHTER_DVI, "x_", DAUGHTER_SFP, "x_", ""},
    };
    TFormKorvane& form = Show();
    for (const Case& c : cases) {
        form.EditProjectName->UserType(c.name);
        form.ComboBoxPortA->UserSelect(Item(form, c.cardA));
        form.EditPrefixPortA->UserType(c.prefixA);
        form.ComboBoxPortB->UserSelect(Item(form, c.cardB));
        form.EditPrefixPortB->UserType(c.prefixB);
        // Cleared per case, so Texts holds only this Validate call's messages.
        boxes.Clear();
        // Validate must return true exactly when the case expects no message.
        EXPECT_EQ(form.Validate(), c.message.empty()) << c.name << c.prefixA;
        EXPECT_EQ(boxes.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name << c.prefixA;
    }
}

TEST_F(KorvaneForm, SavesLoadsAndRefusesWithItsBox) {
    TFormKorvane& form = Show();
    form.EditProjectName->UserType("mine");
    form.CheckBoxEthernet->UserClick();
    form.CheckBoxDDR3->UserClick();
    form.ComboBoxPortB->UserSelect(Item(form, DAUGHTER_SFP));
    form.EditPrefixPortB->UserType("sfp_");
    // Sets the path the next file dialog answers with, here for Save.
    script().ChooseFile(dir / "mine.cfg");
    form.ButtonSave->UserClick();
    // Expected saved record: Ethernet toggled off from its default, DDR3 on, and the SFP card with
    // its prefix on port B.
    KORVANE_CONFIG expected = KorvaneDefaults();
    SetRecordText(expected.szProjectName, "mine");
    expected.bEthernet = 0;
    expected.bDDR3 = 1;
    expected.nHSMCDaughterId[KORVANE_HSMC_B] = DAUGHTER_SFP;
    SetRecordText(expected.szHSMCPrefixName[KORVANE_HSMC_B], "sfp_");
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));

    // A byte no control writes is kept by Load and Save.
    expected.bHsmcBPins = 1;
    test_support::WriteFile(dir / "pins.cfg", Bytes(expected));
    form.EditProjectName->UserType("other");
    script().ChooseFile(dir / "pins.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_EQ(form.ComboBoxPortB->ItemIndex(), Item(form, DAUGHTER_SFP));
    EXPECT_EQ(form.EditPrefixPortB->Text(), "sfp_");
    EXPECT_TRUE(form.ImagePortB->Visible());
    script().ChooseFile(dir / "again.cfg");
    form.ButtonSave->UserClick();
    EXPECT_EQ(RecordOf<KORVANE_CONFIG>(test_support::ReadFile(dir / "again.cfg")).bHsmcBPins, 1);

    // Files it cannot show: its box, nothing changed.
    struct Refused {
        const char* what;
        std::string bytes;
    };
    // The board id differs but the length does not, so only the id can cause the refusal.
    KORVANE_CONFIG rovany = expected;
    rovany.BoardId = MAINBOARD_ROVANY;  // the same length
    KORVANE_CONFIG kvirCard = expected;
    // An HDMI card on port A, which is not in the port's card list.
    kvirCard.nHSMCDaughterId[KORVANE_HSMC_A] = DAUGHTER_HDMI;
    const Refused refused[] = {{"another board", Bytes(rovany)},
                               {"a card no port takes", Bytes(kvirCard)},
                               {"too short", Bytes(expected).substr(4)}};
    for (const Refused& r : refused) {
        test_support::WriteFile(dir / "bad.cfg", r.bytes);
        // The name is typed just before each load, so "unchanged" afterwards means nothing from
        // the file reached the controls.
        form.EditProjectName->UserType("unchanged");
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "unchanged") << r.what;
        // Each refusal shows exactly one box, with this text.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"}) << r.what;
    }
}

TEST_F(KorvaneForm, GeneratesWithoutABox) {
    TFormKorvane& form = Show();
    form.EditProjectName->UserType("korvane_ports");
    form.CheckBoxPciBus->UserClick();
    form.ComboBoxPortA->UserSelect(Item(form, DAUGHTER_HSMC_DEFAULT));
    form.EditPrefixPortA->UserType("A_");
    form.ComboBoxPortB->UserSelect(Item(form, DAUGHTER_DVI));  // no default prefix: the card's own names
    const std::string qpf = Generate(form);
    // The streamed message is evaluated only when the expectation fails, so at(0) is reached only
    // when a box exists.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    ASSERT_TRUE(platform::FileExists(qpf));
    const std::string qsf = board_form::FileOf(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "set_global_assignment -name DEVICE EP2AGX125EF35C4ES"));
    EXPECT_TRUE(Contains(qsf, "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85"));
    EXPECT_TRUE(Contains(qsf, "PIN_K31 -to A_"));
    EXPECT_TRUE(Contains(qsf, "PIN_AN33 -to PCIE_RX_p[0]"));
    EXPECT_FALSE(Contains(qsf, "CLKIN_REF_Q3_P"));
    board_form::ProjectPassesTheTools(form, qpf);

    // With the DDR2 socket, whose 112 located positions take the module; it
    // shares four locations with port B, which the pins of port B give up.
    boxes.Clear();
    form.EditProjectName->UserType("korvane_ddr2");
    form.CheckBoxDDR2->UserClick();
    const std::string ddr2 = Generate(form);
    ASSERT_TRUE(platform::FileExists(ddr2));
    EXPECT_TRUE(Contains(board_form::FileOf(ddr2, ".qsf"), "PIN_B7 -to mem_"));
    // One box reports the shared location; its text pairs the pin with the mem_ name that kept it.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(Contains(boxes.Texts()[0], "PIN_AE21: mem_"));
    board_form::ProjectPassesTheTools(form, ddr2);
}

}  // namespace
