// The Pashtel form: its defaults and controls ("Flash and SSRAM" drives two
// frames), the HSMC card list, the records it takes and projects with an HSMC
// card.
#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_PASHTEL.h"

using namespace app_test;
using namespace older_form;

namespace {

// Builds the record the form should hold when it takes no saved record: board id, the size the
// head must carry, the board's name as project name, and the five component flags set. Every other
// field stays zero from the braces, so the byte comparison also checks that the HSMC card and
// prefix start empty.
PASHTEL_CONFIG PashtelDefaults() {
    PASHTEL_CONFIG c{};
    c.BoardId = MAINBOARD_PASHTEL;
    c.Size = 272;
    SetRecordText(c.szProjectName, "Pashtel");
    c.bOSC = c.bLED = c.bButton = c.bSDRAM = c.bFlashSSRAM = 1;
    return c;
}

class PashtelForm : public OlderFormTest {
protected:
    // Each test reaches the form through this, so the Pashtel board is shown before any control is
    // touched.
    TFormPashtel& Show() { return Open<TFormPashtel>(MAINBOARD_PASHTEL); }
};

TEST_F(PashtelForm, StartsWithItsDefaults) {
    TFormPashtel& form = Show();
    // Comparing raw bytes instead of single fields means any field the form sets beyond the five
    // flags fails the test.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(PashtelDefaults()));
    EXPECT_EQ(form.LabelBoardName->Caption(), "Pashtel");
    EXPECT_EQ(form.ClientWidth(), 803);
    EXPECT_EQ(form.ClientHeight(), 468);
    EXPECT_EQ(form.Image1->Picture().Name(), "Pashtel_FORM_BITMAP");
    // Each entry pairs a box with its caption and the frames it drives; "Flash and SSRAM" names
    // two shapes, so one tick shows or hides both.
    ExpectFlagBoxes({
        {form.CheckBoxOSC, "CLOCK", {form.ShapeOSC}},
        {form.CheckBoxLED, "LED x 4", {form.ShapeLED}},
        {form.CheckBoxButton, "Button x 4 + CPU_RESET_N", {form.ShapeButton}},
        {form.CheckBoxFlashSSRAM, "Flash and SSRAM", {form.ShapeFlash, form.ShapeSSRAM}},
        {form.CheckBoxSDRAM, "DDR SDRAM", {form.ShapeDDR}},
    });
    // The order matters elsewhere: index 1 is HSMC Default, 2 is DVI and 6 is KYV, the indices the
    // load and project tests rely on.
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(),
              CardTexts({DAUGHTER_NONE, DAUGHTER_HSMC_DEFAULT, DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_WPX,
                         DAUGHTER_QOR_HSMC, DAUGHTER_KYV, DAUGHTER_BRQ_HSMC, DAUGHTER_HSMC_DEBUG,
                         DAUGHTER_HSMC_LOOPBACK, DAUGHTER_ZEL, DAUGHTER_KEJ, DAUGHTER_RUX, DAUGHTER_HDMI_TX,
                         DAUGHTER_HDMI_RX, DAUGHTER_CAMERA_LINK_RX, DAUGHTER_ZIB, DAUGHTER_RUX2}));
    // 18 equals the number of cards listed above.
    EXPECT_EQ(form.ComboBoxHSMC->DropDownCount(), 18);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    // UserSelect runs the change handler, so choosing item 1 shows the HSMC frame and loads that
    // card's picture.
    form.ComboBoxHSMC->UserSelect(1);
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ImageHSMC->Picture().Name(), "HSMC_DEFAULT_80_BITMAP");
}

// A record is taken only when its HSMC card is in this form's list; otherwise the defaults show,
// seen as the name "Pashtel" and item 0. The three refused cards are all absent from the list.
TEST_F(PashtelForm, TakesOnlyRecordsItCanShow) {
    const struct {
        const char* What;
        u8 Card;
        bool Taken;
    } records[] = {
        {"its own", DAUGHTER_KYV, true},
        {"a card that needs transceivers", DAUGHTER_HSMC_DEFAULT_XCVR, false},
        {"a 3.3 V card", DAUGHTER_BRQ_VX8_J2, false},
        {"a GPIO card", DAUGHTER_GPIO_DEFAULT, false},
    };
    for (const auto& r : records) {
        PASHTEL_CONFIG c = PashtelDefaults();
        SetRecordText(c.szProjectName, "loaded");
        c.nHSMCDaughterId = r.Card;
        // The file is written after the switch, so a departing form that saves its settings on the
        // way out cannot overwrite the record under test. On the first pass no main window exists
        // yet.
        if (main) main->ShowBoard(MAINBOARD_ELVERIN);
        test_support::WriteFile(DefaultCfg(), Bytes(c));
        TFormPashtel& form = Show();
        EXPECT_EQ(form.EditProjectName->Text(), r.Taken ? "loaded" : "Pashtel") << r.What;
        // Index 6 is DAUGHTER_KYV in the list order.
        EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), r.Taken ? 6 : 0) << r.What;
    }
}

TEST_F(PashtelForm, ProjectsWithAnHsmcCard) {
    const struct {
        const char* Name;
        int Item;
        const char* Prefix;
        std::vector<std::string> Present, Absent;
    } projects[] = {
        {"hsmc_default", 1, "HSMC_", {"# HSMC, HSMC connect to HSMC Default", "PIN_E1 -to HSMC_"}, {}},
        {"dvi", 2, "", {"# HSMC, HSMC connect to DVI - FullHD TX/RX"}, {}},
        {"no_card", 0, "", {"RESERVE_DATA1_AFTER_CONFIGURATION", "RESERVE_DATA0_AFTER_CONFIGURATION"},
         {"# HSMC,", "NCEO"}},
    };
    // One form serves all three projects, so every pass sets the name, card and prefix again. The
    // boxes are cleared each time so that the empty-box check sees only this generation's
    // messages.
    TFormPashtel& form = Show();
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        boxes.Clear();
        form.EditProjectName->UserType(p.Name);
        form.ComboBoxHSMC->UserSelect(p.Item);
        form.EditPrefixHSMC->UserType(p.Prefix);
        // The returned project path is turned into the settings text that the checks below search.
        const std::string qpf = Generate(form, "Pashtel");
        EXPECT_TRUE(boxes.Texts().empty());
        const std::string qsf = Qsf(qpf);
        EXPECT_TRUE(Contains(qsf, "set_global_assignment -name DEVICE EP3C25F324C6"));
        for (const std::string& text : p.Present) EXPECT_TRUE(Contains(qsf, text)) << text;
        // With no card, the HSMC header comment and "NCEO" must not appear, while both
        // RESERVE_DATA assignments must.
        for (const std::string& text : p.Absent) EXPECT_FALSE(Contains(qsf, text)) << text;
        ExpectToolsAccept(qpf);
    }
}

}  // namespace
