// The Rovany form: two GPIO headers that never couple, the default prefix
// "GPIO", the prefix rule without the default-pair exemption, no box after a
// successful generation, and "default.cfg" written whenever the form goes.
#include <filesystem>

#include "FormProjectChecks.h"
#include "boards/cyclone_iv/UI_ROVANY.h"

using namespace app_test;

namespace {

// These are indices into the Rovany card list checked in StartsWithItsDefaults; only its first
// four entries are named here.
enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, PUJ = 3 };

// This is the exact text of the refusal box compared in the validation test.
const char* const kClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// The size comes from sizeof here. The memset sets ten consecutive flag bytes to 1, starting at
// bOSC.
ROVANY_CONFIG Defaults() {
    ROVANY_CONFIG c{};
    c.BoardId = MAINBOARD_ROVANY;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Rovany");
    std::memset(&c.bOSC, 1, 10);
    return c;
}

class RovanyFormTest : public AppTest {
protected:
    // The app starts on first use only. The null check is non-fatal because the helper returns a
    // reference, where gtest's fatal asserts cannot be used.
    TFormRovany& Show() {
        if (!main) Start();
        main->ShowBoard(MAINBOARD_ROVANY);
        auto* form = dynamic_cast<TFormRovany*>(main->m_pFormRovany);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    std::string Generate(TFormRovany& form) { return GenerateThroughForm(form, script(), dir.Path(), "Rovany"); }
    // For each header the card is set before its prefix, GPIO-0 first.
    void Put(TFormRovany& form, int card0, const char* prefix0, int card1, const char* prefix1) {
        form.ComboBoxGpio0->UserSelect(card0);
        form.EditPrefixGpio0->UserType(prefix0);
        form.ComboBoxGpio1->UserSelect(card1);
        form.EditPrefixGpio1->UserType(prefix1);
    }
};

TEST_F(RovanyFormTest, StartsWithItsDefaults) {
    TFormRovany& form = Show();
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(Defaults()));
    EXPECT_EQ(form.Caption(), "Varvel Rovany Quillon V1.0.2");
    EXPECT_EQ(form.ClientWidth(), 793);
    EXPECT_EQ(form.ClientHeight(), 469);
    EXPECT_EQ(form.Color(), ui::RGBColor(235, 233, 237));
    EXPECT_EQ(form.LabelBoardName->Caption(), "Rovany FPGA Board");
    EXPECT_EQ(form.ButtonSave->Caption(), "Save Setting");
    EXPECT_EQ(form.ButtonLoad->Caption(), "Load Setting");
    EXPECT_FALSE(form.ButtonExit->Default());
    // This board's form has no default-setting button at all.
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    EXPECT_EQ(form.Find<ui::TLabel>("LabelTitleGpio0")->Caption(), "GPIO-0 Header");
    EXPECT_EQ(form.Find<ui::TLabel>("LabelTitleGpio1")->Caption(), "GPIO-1 Header");
    EXPECT_EQ(form.EditProjectName->MaxLength(), 127);
    EXPECT_EQ(form.EditPrefixGpio0->MaxLength(), 0);  // the record keeps 127 characters
    // There are seven entries. The first four match the enum above, and the rest come from the
    // daughter board names.
    const std::vector<std::string> cards = {"None",
                                            "GPIO Default",
                                            TDaughterBoard::BoardName(DAUGHTER_VX8),
                                            TDaughterBoard::BoardName(DAUGHTER_PUJ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR),
                                            TDaughterBoard::BoardName(DAUGHTER_NOVQ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR2)};
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), cards);
        EXPECT_EQ(combo->ItemIndex(), NONE);
        EXPECT_TRUE(combo->OnChange != nullptr);
    }
    // The combos and prefix edits are kept in per-header arrays, ordered GPIO-0 then GPIO-1.
    EXPECT_EQ(form.m_pDaughterCombo, (std::vector<ui::TComboBox*>{form.ComboBoxGpio0, form.ComboBoxGpio1}));
    EXPECT_EQ(form.m_pPrefixEdit, (std::vector<ui::TEdit*>{form.EditPrefixGpio0, form.EditPrefixGpio1}));
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeAccelerometer, form.ShapeEPCS, form.ShapeHeader})
        EXPECT_TRUE(frame->Visible()) << frame->Name();

    // The headers never lock each other; frames and pictures follow.
    form.ComboBoxGpio0->UserSelect(VX8);
    // Unticking the header box hides its frame, independently of the card just chosen, which shows
    // GPIO-0's frame and VX8 picture. GPIO-1 stays unlocked and frameless.
    form.CheckBoxHeader->UserClick();
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_EQ(form.ImageGpio0->Picture().Name(), "VX8_80_BITMAP");
    EXPECT_FALSE(form.ShapeGpio1->Visible());
    EXPECT_FALSE(form.ShapeHeader->Visible());
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    EXPECT_TRUE(form.EditPrefixGpio1->Enabled());
}

TEST_F(RovanyFormTest, TwoHeadersWithOneCardNeedTwoPrefixes) {
    struct Case {
        int Card0;
        const char* Prefix0;
        int Card1;
        const char* Prefix1;
        bool Accepted;
    } cases[] = {
        {GPIO_DEFAULT, "", GPIO_DEFAULT, "", false},  // no exemption for the default pair here
        {VX8, "cam_", VX8, "cam_", false},
        {GPIO_DEFAULT, "A_", GPIO_DEFAULT, "B_", true},
        {VX8, "", PUJ, "", true},
        {GPIO_DEFAULT, "", GPIO_DEFAULT, "GPIO", true},  // as typed
    };
    // The last case passes because the rule compares prefixes as typed. The empty one and "GPIO"
    // differ as text even though the default prefix is "GPIO".
    TFormRovany& form = Show();
    for (const Case& c : cases) {
        boxes.Clear();
        Put(form, c.Card0, c.Prefix0, c.Card1, c.Prefix1);
        // When accepted, no box is shown. When refused, exactly the clash box is shown.
        EXPECT_EQ(form.Validate(), c.Accepted) << c.Prefix0 << "/" << c.Prefix1;
        EXPECT_EQ(boxes.Texts(), c.Accepted ? std::vector<std::string>{} : std::vector<std::string>{kClash});
    }
}

// An empty prefix on the default card yields pins named from "GPIO", such as GPIO_IN[0] at PIN_A8
// up to GPIO[33] at PIN_B12. PUJ's pins get "lcd_" prepended.
TEST_F(RovanyFormTest, GenerateNamesTheDefaultCardGpioAndShowsNoBox) {
    TFormRovany& form = Show();
    Put(form, GPIO_DEFAULT, "", PUJ, "lcd_");
    const std::string qpf = Generate(form);
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string qsf = ProjectFile(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_A8 -to GPIO_IN[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_B8 -to GPIO_IN[1]\r\n"));
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_D3 -to GPIO[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_B12 -to GPIO[33]\r\n"));
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_T9 -to lcd_PUJ_ADC_PENIRQ_n\r\n"));
    const std::string v = ProjectFile(qpf, ".v");
    // This checks the exact tab layout of the Verilog port for the two GPIO_IN pins.
    EXPECT_TRUE(Contains(v, "\tinput \t\t     [1:0]\t\tGPIO_IN,"));
    ExpectToolsAccept(qpf);
    // The form's own record keeps the empty prefix.
    EXPECT_EQ(form.m_Setting.m_Config.szGpioPrefixName[GPIO_0][0], '\0');
}

// The typed prefix "GPIO" beside the default one gives both headers the same
// names: the generator's name check refuses them with its box, then the form
// reports the failed generation.
TEST_F(RovanyFormTest, TheNameCheckRefusesHeadersThatEndWithTheSameNames) {
    TFormRovany& form = Show();
    // The empty default prefix and the typed "GPIO" produce identical pin names on both headers,
    // which validation did not catch.
    Put(form, GPIO_DEFAULT, "", GPIO_DEFAULT, "GPIO");
    const std::string qpf = Generate(form);
    const auto texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The first box names the clashing GPIO_IN pins and is an error box. No settings file is left
    // once generation fails.
    EXPECT_TRUE(Contains(texts[0], "GPIO_IN")) << texts[0];
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Error);
    EXPECT_EQ(texts[1], "Failed to generate Quartus project: Rovany.qpf.");
    EXPECT_FALSE(platform::FileExists(platform::ChangeFileExt(qpf, ".qsf")));
}

TEST_F(RovanyFormTest, DefaultCfgIsWrittenWheneverTheFormGoes) {
    TFormRovany& form = Show();
    form.EditProjectName->UserType("kept");
    // A prefix typed on a header with no card is still kept in the record, as the expected bytes
    // below show.
    Put(form, NONE, "unused", VX8, "cam_");
    // Changing the board deletes the form, which writes its settings.
    main->ShowBoard(MAINBOARD_ELVERIN);
    // The saved record must equal the defaults with exactly these four changes, byte for byte.
    ROVANY_CONFIG saved = RecordOf<ROVANY_CONFIG>(test_support::ReadFile(DefaultCfg()));
    ROVANY_CONFIG expected = Defaults();
    SetRecordText(expected.szProjectName, "kept");
    SetRecordText(expected.szGpioPrefixName[GPIO_0], "unused");
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_VX8;
    SetRecordText(expected.szGpioPrefixName[GPIO_1], "cam_");
    EXPECT_EQ(Bytes(saved), Bytes(expected));

    TFormRovany& again = Show();
    EXPECT_EQ(again.EditProjectName->Text(), "kept");
    EXPECT_EQ(again.ComboBoxGpio1->ItemIndex(), VX8);
    EXPECT_EQ(again.EditPrefixGpio0->Text(), "");  // no card: the prefix is not shown
    again.EditProjectName->UserType("at_the_end");
    Stop();  // the program ends
    saved = RecordOf<ROVANY_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(RecordText(saved.szProjectName), "at_the_end");

    // A record of the same size from another board, or with a card the list
    // lacks, is not shown: the defaults are.
    for (u8 boardId : {u8(MAINBOARD_KORVANE), u8(MAINBOARD_ROVANY)}) {
        // A Korvane board id, or a Rovany record naming QOR (absent from this list), must both
        // fall back to "Rovany".
        ROVANY_CONFIG other = expected;
        other.BoardId = boardId;
        other.nGpioDaughterId[GPIO_0] = boardId == MAINBOARD_ROVANY ? DAUGHTER_QOR_GPIO : 0;
        test_support::WriteFile(DefaultCfg(), Bytes(other));
        TFormRovany& fresh = Show();
        EXPECT_EQ(fresh.EditProjectName->Text(), "Rovany") << int(boardId);
        // Stop writes the file again, but the next pass rewrites it before showing the form.
        Stop();
    }
}

TEST_F(RovanyFormTest, LoadSettingShowsAGoodFileAndIgnoresAnother) {
    TFormRovany& form = Show();
    std::filesystem::create_directory(dir / "sets");
    ROVANY_CONFIG good = Defaults();
    SetRecordText(good.szProjectName, "loaded");
    // With ADC off, loading must untick its box and hide its frame.
    good.bADC = 0;
    good.nGpioDaughterId[GPIO_0] = DAUGHTER_FYR;
    SetRecordText(good.szGpioPrefixName[GPIO_0], "fyr_");
    test_support::WriteFile(dir / "sets/good.cfg", Bytes(good));
    script().ChooseFile(dir / "sets/good.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "loaded");
    EXPECT_FALSE(form.CheckBoxADC->Checked());
    EXPECT_FALSE(form.ShapeADC->Visible());
    EXPECT_EQ(form.ComboBoxGpio0->Text(), TDaughterBoard::BoardName(DAUGHTER_FYR));
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "fyr_");

    // A file one byte longer than the record is ignored silently: the typed name stays and no box
    // appears.
    test_support::WriteFile(dir / "sets/long.cfg", Bytes(good) + "x");
    script().ChooseFile(dir / "sets/long.cfg");
    form.EditProjectName->UserType("mine");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_TRUE(boxes.Texts().empty());  // no box on this board
}

}  // namespace
