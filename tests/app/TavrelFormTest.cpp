// The Tavrel form: defaults that leave the record head to UIToConfig, the
// KVIR connectors with their mixed card-id fields and prefix rule, the DDR2
// module, the card without a table, and projects through the form.
#include <cstring>
#include <filesystem>

#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_TAVREL.h"

using namespace app_test;
using namespace older_form;

namespace {

// Items of the KVIR card list.
enum KvirItem { K_NONE = 0, K_DEFAULT = 1, K_DVI = 2, K_NET = 3, K_WPX = 4, K_HDMI = 5, K_LOOPBACK = 6 };

// The message Validate shows when both connectors hold the same card type under the same prefix
// text.
const char* const kKvirClash =
    "KVIR23 and KVIR1 cannot have the same prefix name when both connect to the same type of daughter boards.";

class TavrelForm : public OlderFormTest {
protected:
    // Opens the form for the Tavrel board id through the older-form fixture.
    TFormTavrel& Show() { return Open<TFormTavrel>(MAINBOARD_TAVREL); }
    // Sets KVIR 2/3 first and then KVIR 1, each card before its prefix. The second connector's
    // prefix is typed last, after both cards are chosen.
    void Choose(TFormTavrel& form, int kvir23, const char* prefix23, int kvir1, const char* prefix1) {
        form.ComboBoxKVIR23->UserSelect(kvir23);
        form.EditPrefixKVIR23->UserType(prefix23);
        form.ComboBoxKVIR1->UserSelect(kvir1);
        form.EditPrefixKVIR1->UserType(prefix1);
    }
};

TEST_F(TavrelForm, StartsWithItsDefaults) {
    TFormTavrel& form = Show();
    // The defaults leave BoardId and Size 0.
    TAVREL_CONFIG defaults{};
    SetRecordText(defaults.szProjectName, "Tavrel");
    defaults.bOSC = defaults.bLED = defaults.bButton = 1;
    // Unlike the Stratix V forms, this form's own config starts with only the project name and
    // three flags set, so BoardId and Size stay 0 until UIToConfig fills them.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(defaults));
    EXPECT_EQ(form.LabelBoardName->Caption(), "Cyclone III Tavrel FPGA Board");
    EXPECT_EQ(form.ClientWidth(), 810);
    EXPECT_EQ(form.ClientHeight(), 475);
    EXPECT_EQ(form.Image1->Picture().Name(), "Tavrel_400_BITMAP");
    EXPECT_EQ(form.ButtonMainBoardSelect->Parent(), form.Panel1);
    // Each flag box is listed with its caption, its default tick and the frame whose visibility
    // follows that tick.
    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        ui::TShape* Frame;
        bool Ticked;
    } flags[] = {
        {form.CheckBoxOSC, "CLOCK", form.ShapeOSC, true},
        {form.CheckBoxLED, "LED x 4", form.ShapeLED, true},
        {form.CheckBoxButton, "Button x 2", form.ShapeButton, true},
        {form.CheckBoxGpio, "PIO Header", form.ShapePio, false},
        {form.CheckBoxDDR2, "DDR2 SODIMM", form.ShapeDDR2, false},
        {form.CheckBoxPciBus, "PCI Bridge Local Bus", form.ShapeBridge, false},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.Box->Caption(), f.Caption);
        EXPECT_EQ(f.Box->Checked(), f.Ticked) << f.Caption;
        EXPECT_EQ(f.Frame->Visible(), f.Ticked) << f.Caption;
    }
    // The DDR2 and KVIR 2/3 frames use a yellow dotted pen of width 1; the KVIR 1 frame's pen is 4
    // wide.
    EXPECT_EQ(form.ShapeDDR2->Pen(), (ui::TPen{ui::clYellow, 1, ui::psDot}));
    EXPECT_EQ(form.ShapeKVIR23->Pen(), (ui::TPen{ui::clYellow, 1, ui::psDot}));
    EXPECT_EQ(form.ShapeKVIR1->Pen().Width, 4);
    // Both combos list the same cards in KvirItem order, so K_HDMI = 5 is the position of
    // DAUGHTER_HDMI.
    const auto cards = CardTexts({DAUGHTER_NONE, DAUGHTER_KVIR_DEFAULT, DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_WPX,
                                  DAUGHTER_HDMI, DAUGHTER_KVIR_LOOPBACK});
    for (ui::TComboBox* combo : {form.ComboBoxKVIR23, form.ComboBoxKVIR1}) {
        EXPECT_EQ(combo->Items().Items(), cards);
        EXPECT_EQ(combo->DropDownCount(), 7);
        EXPECT_EQ(combo->ItemIndex(), K_NONE);
    }
    // With no card chosen, every connector frame is hidden.
    for (ui::TShape* frame : {form.ShapeKVIR1, form.ShapeKVIR2, form.ShapeKVIR3, form.ShapeKVIR23})
        EXPECT_FALSE(frame->Visible()) << frame->Name();
}

TEST_F(TavrelForm, ConnectorFramesAndTheSavedRecord) {
    TFormTavrel& form = Show();
    // A card on KVIR 2/3 shows the KVIR2, KVIR3 and KVIR23 frames and the card's picture. The
    // KVIR1 frame stays hidden until KVIR 1 gets a card.
    form.ComboBoxKVIR23->UserSelect(K_HDMI);
    for (ui::TShape* frame : {form.ShapeKVIR2, form.ShapeKVIR3, form.ShapeKVIR23}) EXPECT_TRUE(frame->Visible());
    EXPECT_FALSE(form.ShapeKVIR1->Visible());
    EXPECT_EQ(form.ImageKVIR23->Picture().Name(), "HDMI_80_BITMAP");
    form.ComboBoxKVIR1->UserSelect(K_DVI);
    EXPECT_TRUE(form.ShapeKVIR1->Visible());
    EXPECT_EQ(form.ImageKVIR1->Picture().Name(), "DVI_80_BITMAP");
    form.CheckBoxPciBus->UserClick();
    EXPECT_TRUE(form.ShapeBridge->Visible());

    // The dialog returns a path inside this directory, so it has to exist before Save.
    std::filesystem::create_directory(dir / "sets");
    script().ChooseFile(dir / "sets/t.cfg");
    form.ButtonSave->UserClick();
    const std::string saved = test_support::ReadFile(dir / "sets/t.cfg");
    // The saved file is the record's image: 404 bytes, with the board id in the first byte.
    ASSERT_EQ(saved.size(), 404u);
    EXPECT_EQ(u8(saved[0]), MAINBOARD_TAVREL);
    EXPECT_EQ(saved.substr(4, 4), std::string("\x94\x01\x00\x00", 4));
    EXPECT_EQ(u8(saved[141]), 1);  // the PCI bridge's box, stored only
    // This byte holds the card's daughter id, DAUGHTER_HDMI, not its combo position K_HDMI.
    EXPECT_EQ(u8(saved[142]), DAUGHTER_HDMI);
    EXPECT_EQ(saved.substr(272, 4), std::string("\x06\x00\x00\x00", 4));  // KVIR 1: 32 bits

    // A record whose KVIR 1 id holds more than a card in its low byte, or
    // whose KVIR 2/3 card is not in the list, is not taken.
    TAVREL_CONFIG record = RecordOf<TAVREL_CONFIG>(saved);
    TAVREL_CONFIG wide = record;
    wide.nKVIR1DaughterId = 256 + DAUGHTER_DVI;
    TAVREL_CONFIG hsmc = record;
    hsmc.nKVIR23DaughterId = DAUGHTER_HSMC_DEFAULT;
    // KVIR 1 is set to None first, so a load that wrongly took a bad record would show up as
    // K_DVI.
    form.ComboBoxKVIR1->UserSelect(K_NONE);
    for (const TAVREL_CONFIG& bad : {wide, hsmc}) {
        test_support::WriteFile(dir / "sets/bad.cfg", Bytes(bad));
        script().ChooseFile(dir / "sets/bad.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.ComboBoxKVIR1->ItemIndex(), K_NONE);
    }
    // Loading the good file restores DVI. The two refused loads before it showed no box at all,
    // because boxes was never cleared in this test.
    script().ChooseFile(dir / "sets/t.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.ComboBoxKVIR1->ItemIndex(), K_DVI);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(TavrelForm, KvirPrefixRule) {
    // Clashes need the same card on both connectors and equal prefixes, and two empty prefixes
    // count as equal. The same prefix on different cards passes. When the name is empty and the
    // prefixes clash, only the clash message shows, so the prefix rule is checked before the
    // project name.
    const struct {
        const char* Name;
        int Kvir23;
        const char* Prefix23;
        int Kvir1;
        const char* Prefix1;
        const char* Message;  // null: accepted
    } cases[] = {
        {"p", K_DVI, "", K_DVI, "", kKvirClash},
        {"p", K_DVI, "a_", K_DVI, "a_", kKvirClash},
        {"", K_DVI, "", K_DVI, "", kKvirClash},  // the KVIR text, not the name's
        {"", K_NONE, "", K_NONE, "", "Project Name cannot be empty."},
        {"p", K_DVI, "a_", K_DVI, "b_", nullptr},
        {"p", K_HDMI, "x_", K_WPX, "x_", nullptr},
    };
    TFormTavrel& form = Show();
    for (const auto& c : cases) {
        boxes.Clear();
        form.EditProjectName->UserType(c.Name);
        Choose(form, c.Kvir23, c.Prefix23, c.Kvir1, c.Prefix1);
        // Validate returns true exactly when it shows no box.
        EXPECT_EQ(form.Validate(), c.Message == nullptr);
        EXPECT_EQ(boxes.Texts(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
    }
}

TEST_F(TavrelForm, GenerationsThatCannotBeBuiltFailWithTheBox) {
    TFormTavrel& form = Show();
    // "KVIR Default" has no pin table.
    Choose(form, K_DEFAULT, "", K_NONE, "");
    // Generation fails with a single box and writes no qpf.
    std::string qpf = Generate(form, "Tavrel");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Failed to generate Quartus project: Tavrel.qpf.\r\nThe card \"KVIR Default\" on "
                                 "KVIR 2/3 has no pin assignments; choose another card or None for KVIR 2/3."});
    EXPECT_FALSE(platform::FileExists(qpf));

    // The DVI card and the KVIR loopback name pins alike: different cards
    // pass the prefix rule, the generator's name check refuses.
    boxes.Clear();
    Choose(form, K_DVI, "", K_LOOPBACK, "");
    EXPECT_TRUE(form.Validate());
    qpf = Generate(form, "Tavrel");
    const auto texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Only the start of the pin-name box is fixed. The second box is the plain failure line, with
    // no reason after it.
    EXPECT_EQ(texts[0].rfind("Pin name \"", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Failed to generate Quartus project: Tavrel.qpf.");
    EXPECT_FALSE(platform::FileExists(qpf));
}

TEST_F(TavrelForm, ProjectsWithTheModuleAndCardsOnBothConnectors) {
    const struct {
        const char* Name;
        int Kvir23;
        const char* Prefix23;
        int Kvir1;
        const char* Prefix1;
        std::vector<std::string> Present;
    } projects[] = {
        {"hdmi_dvi", K_HDMI, "", K_DVI, "DVI_",
         {"# KVIR_23, KVIR2/KVIR3 connect to HDMI - FullHD TX/RX", "# KVIR_1, KVIR1 connect to DVI - FullHD TX/RX",
          "-to DVI_", "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"}},
        {"net_loopback", K_NET, "NET_", K_LOOPBACK, "LB_", {"-to NET_", "-to LB_"}},
    };
    TFormTavrel& form = Show();
    // DDR2 and the PIO header are ticked once before the loop and stay on for both projects. Each
    // pass types a new name, so each project gets its own qpf.
    form.CheckBoxDDR2->UserClick();
    form.CheckBoxGpio->UserClick();
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        boxes.Clear();
        form.EditProjectName->UserType(p.Name);
        Choose(form, p.Kvir23, p.Prefix23, p.Kvir1, p.Prefix1);
        const std::string qpf = Generate(form, "Tavrel");
        // On success, generation through this form shows no box at all.
        EXPECT_TRUE(boxes.Texts().empty());
        const std::string qsf = Qsf(qpf);
        EXPECT_TRUE(Contains(qsf, "# DDR2, DDR2 Sodimm Enabled"));
        EXPECT_TRUE(Contains(qsf, "-to mem_"));
        EXPECT_FALSE(Contains(qsf, "mem_SDA"));  // the SPD pins find no socket position
        for (const std::string& text : p.Present) EXPECT_TRUE(Contains(qsf, text)) << text;
        // Runs the fixture's tool check on each generated project.
        ExpectToolsAccept(qpf);
    }
}

}  // namespace
