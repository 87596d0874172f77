// The Quenlo form: its defaults and controls, the 80-pin card across both
// headers, the headers' prefix rule without exemption, the records it takes,
// and projects with cards.
#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_QUENLO.h"

using namespace app_test;
using namespace older_form;

namespace {

// Twelve flags are set, one for each of the twelve boxes checked below. The fixed size must match
// the head of any record the form will take.
QUENLO_CONFIG QuenloDefaults() {
    QUENLO_CONFIG c{};
    c.BoardId = MAINBOARD_QUENLO;
    c.Size = 408;
    SetRecordText(c.szProjectName, "Quenlo");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bPS2 = 1;
    c.bSDCARD = c.bVGA = c.bLCD = c.bSDRAM = c.bFlash = c.bRS232 = 1;
    return c;
}

class QuenloForm : public OlderFormTest {
protected:
    TFormQuenlo& Show() { return Open<TFormQuenlo>(MAINBOARD_QUENLO); }
};

TEST_F(QuenloForm, StartsWithItsDefaults) {
    TFormQuenlo& form = Show();
    // Raw bytes, so no field beyond those set here may differ.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(QuenloDefaults()));
    EXPECT_EQ(form.ClientWidth(), 793);
    EXPECT_EQ(form.ClientHeight(), 469);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Quenlo FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Quenlo_FORM_BITMAP");
    EXPECT_EQ(form.ImageBoard->Left(), 64);
    EXPECT_EQ(form.ImageBoard->Top(), 40);
    EXPECT_EQ(form.ImageBoard->Width(), 280);
    EXPECT_EQ(form.ImageBoard->Height(), 227);
    const std::pair<ui::TCheckBox*, const char*> flags[] = {
        {form.CheckBoxOSC, "CLOCK"},          {form.CheckBoxRS232, "RS232"},     {form.CheckBoxLED, "LED x 8"},
        {form.CheckBoxSeg7, "7-Segment x 4"}, {form.CheckBoxButton, "Button x 3"}, {form.CheckBoxSwitch, "Switch x 8"},
        {form.CheckBoxPS2, "PS2"},            {form.CheckBoxSDCARD, "SDCARD"},   {form.CheckBoxVGA, "VGA"},
        {form.CheckBoxLCD, "LCD (Option)"},   {form.CheckBoxSDRAM, "SDRAM, 8MB"}, {form.CheckBoxFlash, "FLASH, 4MB"}};
    // Every box starts ticked, matching the twelve flags in QuenloDefaults.
    for (const auto& [box, caption] : flags) {
        EXPECT_EQ(box->Caption(), caption);
        EXPECT_TRUE(box->Checked()) << caption;
    }
    // Eleven frames share a pen width of 4. The LCD frame is checked apart because its pen is a
    // one-pixel yellow dotted line.
    for (ui::TShape* frame : {form.ShapeSDCARD, form.ShapePS2, form.ShapeOSC, form.ShapeSeg7, form.ShapeLED,
                              form.ShapeSwitch, form.ShapeButton, form.ShapeRS232, form.ShapeVGA, form.ShapeSDRAM,
                              form.ShapeFlash}) {
        EXPECT_TRUE(frame->Visible()) << frame->Name();
        EXPECT_EQ(frame->Pen().Width, 4) << frame->Name();
    }
    EXPECT_TRUE(form.ShapeLCD->Visible());
    EXPECT_EQ(form.ShapeLCD->Pen(), (ui::TPen{ui::clYellow, 1, ui::psDot}));
    // Both headers share the GPIO card list and start with no card.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), GpioCardTexts());
        EXPECT_EQ(combo->DropDownCount(), 8);
        EXPECT_EQ(combo->ItemIndex(), NONE);
    }
    // The project name and both prefixes are limited to 127 characters.
    for (ui::TEdit* edit : {form.EditProjectName, form.EditPrefixGpio0, form.EditPrefixGpio1})
        EXPECT_EQ(edit->MaxLength(), 127) << edit->Name();
    // With no card, a header's frame and picture stay hidden.
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_FALSE(form.ImageGpio1->Visible());
}

TEST_F(QuenloForm, TheQorCardTakesBothHeaders) {
    TFormQuenlo& form = Show();
    // The LCD frame goes at once; the record follows only when copied.
    form.CheckBoxLCD->UserClick();
    EXPECT_FALSE(form.ShapeLCD->Visible());
    EXPECT_EQ(form.m_Setting.m_Config.bLCD, 1);

    // The prefix is typed on GPIO-1 before the 80-pin card is chosen. Choosing the card copies
    // both the card and the prefix to GPIO-0 and locks GPIO-0's combo and edit.
    form.EditPrefixGpio1->UserType("adc_");
    form.ComboBoxGpio1->UserSelect(QOR);
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), QOR);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "adc_");
    EXPECT_FALSE(form.ComboBoxGpio0->Enabled());
    EXPECT_FALSE(form.EditPrefixGpio0->Enabled());
    for (ui::TShape* frame : {form.ShapeGpio0, form.ShapeGpio1}) EXPECT_TRUE(frame->Visible());
    EXPECT_EQ(form.ImageGpio0->Picture().Name(), "QOR_GPIO_80_BITMAP");
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "QOR_GPIO_80_BITMAP");

    // One card, on both headers' master, with the prefix of the edit still
    // open (GPIO-1's), typed after the card was chosen.
    form.EditPrefixGpio1->UserType("late_");
    // Generation reads the controls, so the prefix typed after the card was chosen is the one
    // used.
    const std::string qsf = Qsf(Generate(form, "Quenlo"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Contains(qsf, "# GPIO_0_1, GPIO_0_1 connect to QOR - High Speed ADC/DAC"));
    // Both headers' pins carry "late_": PIN_AB12 is GPIO-0's first position, as the two-card
    // project test below also shows.
    EXPECT_TRUE(Contains(qsf, "PIN_AB12 -to late_"));
    EXPECT_TRUE(Contains(qsf, "PIN_AB11 -to late_"));  // GPIO-1's first position
    // The "adc_" copied into the locked GPIO-0 edit is never used.
    EXPECT_FALSE(Contains(qsf, "adc_"));
    // The LCD box was unticked while bLCD was still 1, yet no LCD pins appear, so generation
    // follows the box and not the stale record.
    EXPECT_FALSE(Contains(qsf, "LCD_DATA"));

    // Another card on GPIO-1 frees GPIO-0, which drops the 80-pin card.
    form.ComboBoxGpio1->UserSelect(VX8);
    // Leaving the coupling unlocks GPIO-0 and clears its card, prefix and frame.
    EXPECT_TRUE(form.ComboBoxGpio0->Enabled());
    EXPECT_TRUE(form.EditPrefixGpio0->Enabled());
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), NONE);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "");
    EXPECT_FALSE(form.ShapeGpio0->Visible());
}

TEST_F(QuenloForm, HeadersPrefixRuleKnowsNoExemption) {
    struct Case {
        int Card0;
        const char* Prefix0;
        int Card1;
        const char* Prefix1;
        bool Refused;
    };
    // A refusal needs the same card type on both headers and equal prefixes, empty ones included.
    // QOR on both is a single coupled card, so the rule does not apply to it.
    const Case cases[] = {
        {GPIO_DEFAULT, "", GPIO_DEFAULT, "", true},  // no exemption for two empty prefixes
        {GPIO_DEFAULT, "A_", GPIO_DEFAULT, "A_", true},
        {GPIO_DEFAULT, "A_", GPIO_DEFAULT, "B_", false},
        {VX8, "x_", PUJ, "x_", false},
        {QOR, "", QOR, "", false},  // the 80-pin card is one card
        {GPIO_DEFAULT, "", NONE, "", false},
    };
    TFormQuenlo& form = Show();
    for (const Case& c : cases) {
        boxes.Clear();
        // Both headers are cleared first so that a QOR coupling left by an earlier case cannot
        // keep GPIO-1 locked.
        form.ComboBoxGpio0->UserSelect(NONE);
        form.ComboBoxGpio1->UserSelect(NONE);
        form.ComboBoxGpio0->UserSelect(c.Card0);
        form.EditPrefixGpio0->UserType(c.Prefix0);
        // When Card0 is QOR, GPIO-1 is disabled and already follows GPIO-0, so its card and prefix
        // are not typed.
        if (form.ComboBoxGpio1->Enabled()) {
            form.ComboBoxGpio1->UserSelect(c.Card1);
            form.EditPrefixGpio1->UserType(c.Prefix1);
        }
        // Validate returns true when accepted. A refusal shows exactly one box, with the clash
        // text.
        EXPECT_EQ(form.Validate(), !c.Refused) << c.Card0 << c.Prefix0 << c.Card1 << c.Prefix1;
        EXPECT_EQ(boxes.Texts(), c.Refused ? std::vector<std::string>{kGpioClash} : std::vector<std::string>{});
    }
    // Two cards of other types with the same pin names and the same prefix
    // pass the rule; the generator's name check refuses the project.
    boxes.Clear();
    // FYR and FYR2 are different types, so the prefix rule lets them pass with empty prefixes.
    form.ComboBoxGpio0->UserSelect(FYR);
    form.EditPrefixGpio0->UserType("");
    form.ComboBoxGpio1->UserSelect(FYR2);
    form.EditPrefixGpio1->UserType("");
    const std::string qpf = Generate(form, "Quenlo");
    const auto texts = boxes.Texts();
    // Two boxes are expected in order: the name check's message, then the form's failure message.
    // The project file must not be left behind.
    ASSERT_EQ(texts.size(), 2u);
    // rfind from position 0 checks that the text starts with the quoted prefix.
    EXPECT_EQ(texts[0].rfind("Pin name \"", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Failed to generate Quartus project: Quenlo.qpf.");
    EXPECT_FALSE(platform::FileExists(qpf));
}

TEST_F(QuenloForm, TakesOnlyRecordsItCanShow) {
    QUENLO_CONFIG good = QuenloDefaults();
    SetRecordText(good.szProjectName, "good");
    good.bLCD = 0;
    // Both headers name QOR in the record, but only GPIO-0 has a prefix. After loading, GPIO-1
    // shows QOR, is locked and displays "q_", which it takes from GPIO-0.
    good.nGpioDaughterId[GPIO_0] = DAUGHTER_QOR_GPIO;
    good.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
    SetRecordText(good.szGpioPrefixName[GPIO_0], "q_");
    test_support::WriteFile(DefaultCfg(), Bytes(good));
    TFormQuenlo& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "good");
    EXPECT_FALSE(form.CheckBoxLCD->Checked());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), QOR);
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());  // the pair is coupled as loaded
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "q_");

    struct Refused {
        const char* What;
        u8 Card0, Card1;
        i32 Size;
    };
    // The refusals are an HSMC card on a GPIO header, an id of 200 that is not in the list, and a
    // size one byte off the 408 in QuenloDefaults.
    const Refused refused[] = {
        {"an HSMC card on a header", DAUGHTER_HSMC_DEFAULT, 0, 408},
        {"no card at all", 200, 0, 408},
        {"another size in the head", 0, 0, 409},
    };
    for (const Refused& r : refused) {
        QUENLO_CONFIG bad = good;
        bad.nGpioDaughterId[GPIO_0] = r.Card0;
        bad.nGpioDaughterId[GPIO_1] = r.Card1;
        bad.Size = r.Size;
        // The board is switched before writing, so the next Show builds a fresh form that reads
        // this file and not one the departing form saved.
        main->ShowBoard(MAINBOARD_ELVERIN);
        test_support::WriteFile(DefaultCfg(), Bytes(bad));
        // A refused record leaves the defaults, seen as the name "Quenlo".
        EXPECT_EQ(Show().EditProjectName->Text(), "Quenlo") << r.What;
    }
}

TEST_F(QuenloForm, ProjectWithCardsOnBothHeaders) {
    TFormQuenlo& form = Show();
    form.EditProjectName->UserType("with_cards");
    form.ComboBoxGpio0->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio0->UserType("G_");
    form.ComboBoxGpio1->UserSelect(FYR);
    form.EditPrefixGpio1->UserType("LCD_");
    const std::string qpf = Generate(form, "Quenlo");
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string qsf = Qsf(qpf);
    EXPECT_TRUE(Contains(qsf, "# GPIO_0, GPIO_0 connect to GPIO Default"));
    EXPECT_TRUE(Contains(qsf, "# GPIO_1, GPIO_1 connect to FYR - Multi-Touch LCD Panel"));
    // The default card's pin names take the "G_" prefix, for example GPIO_CLKIN[0] at PIN_AB12.
    EXPECT_TRUE(Contains(qsf, "PIN_AB12 -to G_GPIO_CLKIN[0]"));
    // The line ending is checked too: assignments end in CR LF.
    EXPECT_TRUE(Contains(qsf, "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"));
    EXPECT_TRUE(Contains(qsf, "PIN_v2 -to FLASH_DQ[4]"));
    ExpectToolsAccept(qpf);
}

}  // namespace
