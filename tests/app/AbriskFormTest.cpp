// The Abrisk form driven as a user drives it: its defaults, the records it
// takes, the 80-pin card across both headers, the prefix rule, and projects
// generated through it.
#include "FormTestSteps.h"
#include "boards/cyclone_v/CONFIG_ABRISK.h"
#include "boards/cyclone_v/UI_ABRISK.h"

using namespace app_test;
using namespace form_steps;

namespace {

// Combo items of the header card list.
enum { NONE = 0, GPIO_DEFAULT = 1, QOR = 2, VX8 = 3, PUJ = 4 };

// The record an untouched Abrisk form writes. Value-initialising with {} zeroes every byte,
// padding included, so the byte-for-byte comparisons below hold: HPS off, both headers None (card
// id 0), both prefixes empty.
ABRISK_CONFIG Defaults() {
    ABRISK_CONFIG c{};
    c.BoardId = MAINBOARD_ABRISK;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Abrisk");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bSDRAM = c.bAudio = c.bVideoIn = c.bADC = c.bSeg7 = c.bIR =
        c.bPS2 = 1;
    return c;
}

// Show first starts the main window, which opens on the Elverin form, then switches it to the
// Abrisk form; the returned form belongs to `main`.
class AbriskFormTest : public AppTest {
protected:
    TFormAbrisk& Show() {
        Start();
        return ShowForm<TFormAbrisk>(*main, MAINBOARD_ABRISK);
    }
};

TEST_F(AbriskFormTest, StartsWithItsDefaults) {
    TFormAbrisk& form = Show();
    EXPECT_EQ(form.Caption(), "Abrisk V1.1.0");
    EXPECT_EQ(form.ClientWidth(), 798);
    EXPECT_EQ(form.ClientHeight(), 519);
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
    EXPECT_TRUE(form.ButtonMainBoardSelect->OnClick != nullptr);
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Abrisk_FORM_BITMAP");
    EXPECT_EQ(form.ImageBoard->Width(), 377);
    EXPECT_EQ(form.ImageBoard->Height(), 300);
    EXPECT_EQ(form.EditProjectName->Text(), "Abrisk");
    // The twelve peripheral groups the defaults turn on; HPS is the one box left clear.
    for (ui::TCheckBox* box : {form.CheckBoxOSC, form.CheckBoxLED, form.CheckBoxButton, form.CheckBoxVGA,
                               form.CheckBoxAudio, form.CheckBoxSDRAM, form.CheckBoxSeg7, form.CheckBoxSwitch,
                               form.CheckBoxIR, form.CheckBoxVideoIn, form.CheckBoxADC, form.CheckBoxPS2})
        EXPECT_TRUE(box->Checked()) << box->Name();
    EXPECT_FALSE(form.CheckBoxHPS->Checked());
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeVGA, form.ShapeLED, form.ShapeSeg7, form.ShapePS2,
                              form.ShapeButton, form.ShapeSwitch, form.ShapeVideoIn, form.ShapeSDRAM, form.ShapeADC,
                              form.ShapeIR, form.ShapeAudio})
        EXPECT_TRUE(frame->Visible()) << frame->Name();
    // The dotted frames no setting drives stay hidden.
    for (ui::TShape* frame : {form.ShapeHPS, form.ShapeGpio0, form.ShapeGpio1, form.ShapeKVIR23, form.ShapeEPCQ})
        EXPECT_FALSE(frame->Visible()) << frame->Name();
    EXPECT_EQ(form.ShapeKVIR23->Pen().Width, 1);
    EXPECT_EQ(form.ShapeKVIR23->Pen().Style, ui::psDot);
    // The items the enum at the top indexes: NONE is 0, GPIO_DEFAULT 1, QOR 2, VX8 3, PUJ 4. The
    // three cards after PUJ are listed but not used by these tests.
    const std::vector<std::string> cards = {"None",
                                            "GPIO Default",
                                            TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO),
                                            TDaughterBoard::BoardName(DAUGHTER_VX8),
                                            TDaughterBoard::BoardName(DAUGHTER_PUJ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR),
                                            TDaughterBoard::BoardName(DAUGHTER_NOVQ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR2)};
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), cards);
        EXPECT_EQ(combo->DropDownCount(), 8);
        EXPECT_EQ(combo->ItemIndex(), NONE);
        EXPECT_TRUE(combo->OnClick != nullptr);
    }
    for (ui::TEdit* edit : {form.EditProjectName, form.EditPrefixGpio0, form.EditPrefixGpio1})
        EXPECT_EQ(edit->MaxLength(), 127) << edit->Name();

    // Exit writes the record the defaults make.
    form.ButtonExit->UserClick();
    // Exit saves to default.cfg in the program folder; an equal byte string shows that the whole
    // record matches Defaults(), size, board id and zeroed fields included.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(Defaults()));
}

// Each refused record differs from `good` in exactly one way, so each case tests one reason for
// refusal; after each, the form must still show its defaults.
TEST_F(AbriskFormTest, TakesOnlyRecordsItCanShow) {
    ABRISK_CONFIG good = Defaults();
    SetRecordText(good.szProjectName, "loaded");
    good.bHPS = 1;
    good.nGpioDaughterId[GPIO_1] = DAUGHTER_PUJ;
    SetRecordText(good.szGpioPrefixName[GPIO_1], "lcd_");
    struct Case {
        const char* What;
        std::string Bytes;
    };
    ABRISK_CONFIG belvarn = good, size = good, hsmc = good, unknown = good;
    // The board id alone is wrong here, so the refusal rests on the id.
    belvarn.BoardId = MAINBOARD_BELVARN;  // a 408-byte record of another board
    // 404 is not sizeof(ABRISK_CONFIG), while the byte length stays correct, so the form checks
    // the Size field itself.
    size.Size = 404;
    hsmc.nGpioDaughterId[GPIO_0] = DAUGHTER_HSMC_DEFAULT;  // not in the header's list
    // 200 is not a daughter card id the form knows.
    unknown.nGpioDaughterId[GPIO_1] = 200;
    const Case refused[] = {{"another board", Bytes(belvarn)},
                            {"another size field", Bytes(size)},
                            {"an HSMC card", Bytes(hsmc)},
                            {"no such card", Bytes(unknown)},
                            {"one byte short", Bytes(good).substr(1)},
                            {"one byte long", Bytes(good) + "x"}};
    TFormAbrisk& form = Show();
    for (const Case& c : refused) {
        LoadFile(form, script(), dir / "refused.cfg", c.Bytes);
        EXPECT_EQ(form.EditProjectName->Text(), "Abrisk") << c.What;
        EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), NONE) << c.What;
    }
    // Refusals are silent: no message box is shown for any of the six records.
    EXPECT_TRUE(boxes.Texts().empty());
    // The good record changes every widget it drives: project name, HPS box and frame, GPIO-1
    // card, prefix and picture.
    LoadFile(form, script(), dir / "good.cfg", Bytes(good));
    EXPECT_EQ(form.EditProjectName->Text(), "loaded");
    EXPECT_TRUE(form.CheckBoxHPS->Checked());
    EXPECT_TRUE(form.ShapeHPS->Visible());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), PUJ);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "lcd_");
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "PUJ_80_BITMAP");

    // "default.cfg" of the same record is read at the next start.
    test_support::WriteFile(DefaultCfg(), Bytes(good));
    // A second form shown on the same main window reads the default.cfg written just before it.
    TFormAbrisk& again = ShowForm<TFormAbrisk>(*main, MAINBOARD_ABRISK);
    EXPECT_EQ(again.EditProjectName->Text(), "loaded");
    EXPECT_EQ(again.ComboBoxGpio1->ItemIndex(), PUJ);
}

TEST_F(AbriskFormTest, TheEightyPinCardTakesBothHeaders) {
    TFormAbrisk& form = Show();
    form.EditPrefixGpio0->UserType("q_");
    // The prefix is typed before the card is chosen: choosing the 80-pin card copies the card and
    // GPIO-0's prefix into GPIO-1 and disables GPIO-1's combo and edit.
    form.ComboBoxGpio0->UserSelect(QOR);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), QOR);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "q_");
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());
    EXPECT_FALSE(form.EditPrefixGpio1->Enabled());
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ShapeGpio1->Visible());
    EXPECT_EQ(form.ImageGpio0->Picture().Name(), "QOR_GPIO_80_BITMAP");

    // One GPIO_0_1 connector with GPIO-0's prefix, no GPIO_0 or GPIO_1.
    form.EditProjectName->UserType("qor");
    // The one message box must be the success box; with HPS off, no HPS notice follows it.
    const std::string qpf = Generate(form, script(), dir, "Abrisk");
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{SuccessText(qpf)});
    const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    // PIN_AC18 is GPIO-0's first pin and PIN_AB17 GPIO-1's (see the "gpio" case below), so both
    // headers carry the q_ prefix.
    EXPECT_TRUE(Contains(qsf, "PIN_AC18 -to q_")) << qsf.substr(0, 300);
    EXPECT_TRUE(Contains(qsf, "PIN_AB17 -to q_"));
    const std::string report = test_support::ReadFile(platform::ChangeFileExt(qpf, ".htm"));
    EXPECT_TRUE(Contains(report, "GPIO_0_1"));

    // A 40-pin card on GPIO-0 frees GPIO-1, which drops the 80-pin card.
    form.ComboBoxGpio0->UserSelect(VX8);
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    EXPECT_TRUE(form.EditPrefixGpio1->Enabled());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), NONE);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "");

    // A record with the 80-pin card on GPIO-1 alone shows GPIO-1 as None.
    ABRISK_CONFIG odd = Defaults();
    odd.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
    LoadFile(form, script(), dir / "odd.cfg", Bytes(odd));
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), NONE);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), NONE);
}

// A pair is refused when both headers hold the same card type with the same prefix, even an empty
// one (VX8 with ""). GPIO Default with no prefix on both is accepted, and so is the 80-pin card,
// whose second header is only GPIO-0's copy.
TEST_F(AbriskFormTest, PrefixRuleOfTheTwoHeaders) {
    const std::string clash =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
    struct Case {
        int Card0;
        const char* Prefix0;
        int Card1;
        const char* Prefix1;
        bool Accepted;
    } cases[] = {
        {VX8, "a_", VX8, "a_", false}, {VX8, "a_", VX8, "b_", true},        {GPIO_DEFAULT, "", GPIO_DEFAULT, "", true},
        {VX8, "", VX8, "", false},     {GPIO_DEFAULT, "", NONE, "", true}, {QOR, "q_", QOR, "q_", true},
    };
    TFormAbrisk& form = Show();
    for (const Case& c : cases) {
        boxes.Clear();
        // Clears the previous row's second card before the first card is set, so no row inherits a
        // card or a lock.
        form.ComboBoxGpio1->UserSelect(NONE);
        form.ComboBoxGpio0->UserSelect(c.Card0);
        form.EditPrefixGpio0->UserType(c.Prefix0);
        // After the 80-pin card GPIO-1 is disabled and left alone; in the QOR row, Card1 and
        // Prefix1 only record what the form copies.
        if (form.ComboBoxGpio1->Enabled()) {
            form.ComboBoxGpio1->UserSelect(c.Card1);
            form.EditPrefixGpio1->UserType(c.Prefix1);
        }
        // Validate both returns the verdict and, only on refusal, shows the clash box; an accepted
        // pair shows no box at all.
        EXPECT_EQ(form.Validate(), c.Accepted) << c.Card0 << c.Prefix0 << c.Card1 << c.Prefix1;
        EXPECT_EQ(boxes.Texts(), c.Accepted ? std::vector<std::string>{} : std::vector<std::string>{clash});
    }
}

TEST_F(AbriskFormTest, GeneratedProjectsPassTheOutsideTools) {
    struct Case {
        const char* Project;
        bool Hps;
        int Card0;
        const char* Prefix0;
        int Card1;
        const char* Prefix1;
        // Substrings each of which must occur in the generated .qsf.
        std::vector<std::string> Present;
    } cases[] = {
        // Both "GPIO Default" without prefixes: GPIO_0[...] and GPIO_1[...].
        {"gpio", true, GPIO_DEFAULT, "", GPIO_DEFAULT, "", {"PIN_AC18 -to GPIO_0[0]", "PIN_AB17 -to GPIO_1[0]"}},
        // One card alone keeps its own pin names.
        {"alone", false, GPIO_DEFAULT, "", NONE, "", {"PIN_AC18 -to GPIO[0]"}},
        {"cards", true, VX8, "cam_", PUJ, "lcd_", {"-to cam_", "-to lcd_"}},
    };
    TFormAbrisk& form = Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Project);
        boxes.Clear();
        form.EditProjectName->UserType(c.Project);
        // A click toggles the box, so it is clicked only when its state differs from the case's;
        // the state carries over from one case to the next.
        if (form.CheckBoxHPS->Checked() != c.Hps) form.CheckBoxHPS->UserClick();
        form.ComboBoxGpio0->UserSelect(c.Card0);
        form.EditPrefixGpio0->UserType(c.Prefix0);
        // Every case writes both headers; none uses the 80-pin card, so GPIO-1 stays enabled.
        form.ComboBoxGpio1->UserSelect(c.Card1);
        form.EditPrefixGpio1->UserType(c.Prefix1);
        const std::string qpf = Generate(form, script(), dir, "Abrisk");
        // The success box, then the HPS notice when the HPS pins were written.
        std::vector<std::string> expected = {SuccessText(qpf)};
        if (c.Hps) expected.push_back(kHpsNotice);
        ASSERT_EQ(boxes.Texts(), expected);
        const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
        for (const std::string& p : c.Present) EXPECT_TRUE(Contains(qsf, p)) << p;
        // The first HPS DDR3 address pin appears exactly when HPS is ticked.
        EXPECT_EQ(Contains(qsf, "-to HPS_DDR3_ADDR[0]"), c.Hps);

        // The same board from the form's record, for the tools' counts.
        ABRISK_CONFIG rec{};
        // The record the form would save, turned back into a board so the pin tables can be
        // checked apart from the form.
        form.UIToConfig(rec);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ABRISK(&board, rec));
        // Both headers on GPIO Default get explicit names GPIO_0 and GPIO_1, matching the qsf's
        // GPIO_0[0] and GPIO_1[0]; a single GPIO Default card keeps its plain GPIO name.
        if (c.Card0 == GPIO_DEFAULT && c.Card1 == GPIO_DEFAULT) {
            ASSERT_TRUE(pin_table_checks::Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "", "GPIO_0"));
            ASSERT_TRUE(pin_table_checks::Attach(board, MASTER_CONN_GPIO_1, DAUGHTER_GPIO_DEFAULT, "", "GPIO_1"));
        } else {
            for (int i = 0; i < ABRISK_GPIO_NUM; ++i) {
                if (rec.nGpioDaughterId[i] == 0) continue;
                // Header i is attached as connector MASTER_CONN_GPIO_0 + i, so the connector ids
                // of the two headers follow one another; a card id of 0 (None) is skipped.
                ASSERT_TRUE(pin_table_checks::Attach(board, MASTER_CONN_GPIO_0 + i, rec.nGpioDaughterId[i],
                                                     RecordText(rec.szGpioPrefixName[i])));
            }
        }
        // The JTAG clock and the video, SDRAM, two audio and VGA clocks.
        ExpectToolsAccept(board, qpf, 6);
    }
}

}  // namespace
