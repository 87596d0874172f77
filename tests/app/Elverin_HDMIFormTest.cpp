// The Elverin_HDMI form driven as a user drives it.
#include "BoardFormTestSupport.h"
#include "boards/cyclone_v/UI_ELVERIN_HDMI.h"

using namespace app_test;

namespace {

enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, PUJ = 3, FYR = 4, NOVQ = 5, FYR2 = 6 };

const char* const kHpsNotice =
    "===== HPS System warning =====\r\nTo prevent any errors while compiling your Quartus project, \r\n"
    "please add the Altera HPS IP to your design.\r\n";

// The record SetDefaults must produce: zeroed, with the board id, Size 404, the project name, and
// every group flag but HPS set; both header cards stay 0 (None) with empty prefixes.
ELVERIN_HDMI_CONFIG Defaults() {
    ELVERIN_HDMI_CONFIG c{};
    c.BoardId = MAINBOARD_ELVERIN_HDMI;
    c.Size = 404;
    SetRecordText(c.szProjectName, "Elverin_HDMI");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bADC = c.bArduino = c.bHdmiTx = 1;
    return c;
}

class Elverin_HDMIForm : public BoardFormTest {
protected:
    TFormElverin_HDMI& Show() { return BoardFormTest::Show<TFormElverin_HDMI>(MAINBOARD_ELVERIN_HDMI); }
};

TEST_F(Elverin_HDMIForm, StartsWithItsDefaults) {
    TFormElverin_HDMI& form = Show();
    ELVERIN_HDMI_CONFIG record{};
    // Filling with 0x5a first makes any byte SetDefaults leaves unwritten, padding included, show
    // up in the byte comparison.
    std::memset(&record, 0x5a, sizeof record);
    form.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));

    EXPECT_EQ(form.EditProjectName->Text(), "Elverin_HDMI");
    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        std::vector<ui::TShape*> Frames;
    } groups[] = {
        {form.CheckBoxOSC, "CLOCK", {form.ShapeOSC}},
        {form.CheckBoxLED, "LED x 8", {form.ShapeLED}},
        {form.CheckBoxButton, "Button x 2", {form.ShapeButton}},
        {form.CheckBoxSwitch, "Switch x 4", {form.ShapeSwitch}},
        {form.CheckBoxADC, "ADC 2x5 Header", {form.ShapeADC}},
        {form.CheckBoxArduino, "Arduino Header", {form.ShapeArduino_0, form.ShapeArduino_1}},
        {form.CheckBoxHdmiTx, "HDMI TX", {form.ShapeHDMI}},
        {form.CheckBoxHPS, "HPS", {form.ShapeHPS}},
    };
    // HPS alone starts unticked; every other group starts ticked with its frames shown. Each click
    // flips the tick and the frames together, and groups are independent, so earlier clicks do not
    // affect later checks.
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Caption);
        EXPECT_EQ(g.Box->Caption(), g.Caption);
        const bool ticked = g.Box != form.CheckBoxHPS;
        EXPECT_EQ(g.Box->Checked(), ticked);
        for (ui::TShape* frame : g.Frames) EXPECT_EQ(frame->Visible(), ticked);
        // Every group can be ticked alone, its frames following it.
        g.Box->UserClick();
        EXPECT_EQ(g.Box->Checked(), !ticked);
        for (ui::TShape* frame : g.Frames) EXPECT_EQ(frame->Visible(), !ticked);
    }
    // The combo items are in the order of the enum above, so the enum values double as item
    // indexes for UserSelect and ItemIndex.
    const std::vector<std::string> cards = {"None",
                                            "GPIO Default",
                                            TDaughterBoard::BoardName(DAUGHTER_VX8),
                                            TDaughterBoard::BoardName(DAUGHTER_PUJ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR),
                                            TDaughterBoard::BoardName(DAUGHTER_NOVQ),
                                            TDaughterBoard::BoardName(DAUGHTER_FYR2)};
    // Both headers start on None, offer all seven cards, and show all seven without scrolling.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), cards);
        EXPECT_EQ(combo->ItemIndex(), NONE);
        EXPECT_EQ(combo->DropDownCount(), 7);
        EXPECT_TRUE(combo->OnChange != nullptr);
    }
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_EQ(form.Caption(), "Elverin-HDMI V1.0.0");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Elverin-HDMI FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Elverin_HDMI_BITMAP");
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
    EXPECT_TRUE(form.ButtonMainBoardSelect->OnClick != nullptr);
    // The form lists its header combos in header order, GPIO-0 first.
    EXPECT_EQ(form.m_pDaughterCombo, (std::vector<ui::TComboBox*>{form.ComboBoxGpio0, form.ComboBoxGpio1}));
}

// A card chosen on one header does not change the other. Choosing None on GPIO-0 hides its frame
// and picture while GPIO-1 keeps FYR2.
TEST_F(Elverin_HDMIForm, CardsOnTheHeadersStayApart) {
    TFormElverin_HDMI& form = Show();
    form.ComboBoxGpio0->UserSelect(VX8);
    form.ComboBoxGpio1->UserSelect(FYR2);
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ShapeGpio1->Visible());
    EXPECT_EQ(form.ImageGpio0->Picture().Name(), "VX8_80_BITMAP");
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "GPIO_FYR2_80_BITMAP");
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{form.ComboBoxGpio0, form.ComboBoxGpio1,
                                                                form.EditPrefixGpio0, form.EditPrefixGpio1})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    form.ComboBoxGpio0->UserSelect(NONE);
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_FALSE(form.ImageGpio0->Visible());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), FYR2);
}

// Save writes the raw record bytes, so the expected record starts from the defaults and changes
// only the fields the clicks above touched; the GPIO-1 prefix stays empty.
TEST_F(Elverin_HDMIForm, SavesLoadsAndRefusesRecordsItCannotShow) {
    TFormElverin_HDMI& form = Show();
    form.EditProjectName->UserType("hdmi_demo");
    form.CheckBoxHdmiTx->UserClick();
    form.CheckBoxHPS->UserClick();
    form.ComboBoxGpio0->UserSelect(PUJ);
    form.EditPrefixGpio0->UserType("lcd_");
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    script().ChooseFile(dir / "mine.cfg");
    form.ButtonSave->UserClick();
    ELVERIN_HDMI_CONFIG expected = Defaults();
    SetRecordText(expected.szProjectName, "hdmi_demo");
    expected.bHdmiTx = 0;
    expected.bHPS = 1;
    expected.nGpioDaughterId[GPIO_0] = DAUGHTER_PUJ;
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_GPIO_DEFAULT;
    SetRecordText(expected.szGpioPrefixName[GPIO_0], "lcd_");
    EXPECT_EQ(test_support::ReadFile(dir / "mine.cfg"), Bytes(expected));

    // Records another board wrote, or with a card its list does not hold,
    // change nothing.
    struct Refused {
        // Each case starts from the defaults with project name "other" and spoils one field, so a
        // load that wrongly succeeded would show "other".
        const char* What;
        void (*Spoil)(ELVERIN_HDMI_CONFIG&);
    } refused[] = {
        {"Elverin's record", [](ELVERIN_HDMI_CONFIG& r) { r.BoardId = MAINBOARD_ELVERIN; }},
        {"another size field", [](ELVERIN_HDMI_CONFIG& r) { r.Size = 408; }},
        {"the 80-pin card", [](ELVERIN_HDMI_CONFIG& r) { r.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO; }},
        {"an HSMC card", [](ELVERIN_HDMI_CONFIG& r) { r.nGpioDaughterId[GPIO_0] = DAUGHTER_HSMC_DEFAULT; }},
        {"no card at all", [](ELVERIN_HDMI_CONFIG& r) { r.nGpioDaughterId[GPIO_0] = 200; }},
    };
    // A refused record changes no control. The check after the loop shows that no refusal opens a
    // message box either.
    for (const Refused& r : refused) {
        ELVERIN_HDMI_CONFIG other = Defaults();
        SetRecordText(other.szProjectName, "other");
        r.Spoil(other);
        test_support::WriteFile(dir / "other.cfg", Bytes(other));
        script().ChooseFile(dir / "other.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "hdmi_demo") << r.What;
    }
    EXPECT_TRUE(boxes.Texts().empty());

    // The controls are moved away from the saved values first, so the load below must put each one
    // back.
    form.ComboBoxGpio0->UserSelect(NONE);
    form.CheckBoxHPS->UserClick();
    script().ChooseFile(dir / "mine.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "hdmi_demo");
    EXPECT_FALSE(form.CheckBoxHdmiTx->Checked());
    EXPECT_FALSE(form.ShapeHDMI->Visible());
    EXPECT_TRUE(form.CheckBoxHPS->Checked());
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), PUJ);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "lcd_");
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), GPIO_DEFAULT);

    // Exit leaves the controls in "default.cfg", which the next start shows.
    form.ComboBoxGpio1->UserSelect(NOVQ);
    // Exit writes the current controls to the default config, NOVQ on GPIO-1 included. A new form
    // after Stop reads them back.
    form.ButtonExit->UserClick();
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_NOVQ;
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(expected));
    Stop();
    TFormElverin_HDMI& again = Show();
    EXPECT_EQ(again.ComboBoxGpio1->ItemIndex(), NOVQ);
    EXPECT_FALSE(again.CheckBoxHdmiTx->Checked());
}

TEST_F(Elverin_HDMIForm, PrefixesOfTheTwoHeaders) {
    // The clash box appears only for the same card type on both headers with equal prefixes. Two
    // GPIO Default cards with empty prefixes pass, two FYR cards with empty prefixes fail, and
    // different cards may share a prefix.
    const char* const clash =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
    struct Case {
        int Card0;
        const char* Prefix0;
        int Card1;
        const char* Prefix1;
        bool Accepted;
    } cases[] = {
        {GPIO_DEFAULT, "", GPIO_DEFAULT, "", true},
        {GPIO_DEFAULT, "g_", GPIO_DEFAULT, "g_", false},
        {FYR, "", FYR, "", false},
        {FYR, "a_", FYR, "b_", true},
        {VX8, "x_", PUJ, "x_", true},
    };
    TFormElverin_HDMI& form = Show();
    for (const Case& c : cases) {
        boxes.Clear();
        form.ComboBoxGpio0->UserSelect(c.Card0);
        form.EditPrefixGpio0->UserType(c.Prefix0);
        form.ComboBoxGpio1->UserSelect(c.Card1);
        form.EditPrefixGpio1->UserType(c.Prefix1);
        // Validate returns false and shows exactly one clash box on refusal, and shows no box when
        // it accepts.
        EXPECT_EQ(form.Validate(), c.Accepted) << c.Card0 << c.Prefix0;
        EXPECT_EQ(boxes.Texts(), c.Accepted ? std::vector<std::string>{} : std::vector<std::string>{clash});
    }
}

// Through the form: every group with the cards, then both headers on "GPIO
// Default" named after the headers; the outside tools accept both projects.
TEST_F(Elverin_HDMIForm, GeneratesProjectsTheOutsideToolsAccept) {
    // Every group is ticked and HPS is added, with a card and a prefix on each header; the HPS
    // tick makes the HPS notice follow the success box.
    TFormElverin_HDMI& form = Show();
    form.CheckBoxHPS->UserClick();
    form.ComboBoxGpio0->UserSelect(VX8);
    form.EditPrefixGpio0->UserType("CAM_");
    form.ComboBoxGpio1->UserSelect(FYR2);
    form.EditPrefixGpio1->UserType("LCD_");
    form.EditProjectName->UserType("hdmi_all");
    const std::string all = Generate(form.ButtonGen, "Elverin_HDMI", "hdmi_all");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(all), kHpsNotice}));
    const TStubCounts counts = ProjectPassesTheOutsideTools(all);
    // The outside tools count four clocks here.
    EXPECT_EQ(counts.Clocks, 4);  // three oscillators and the JTAG clock
    const std::string qsf = Qsf(all);
    EXPECT_TRUE(Contains(qsf, "set_global_assignment -name DEVICE_FILTER_PACKAGE FBGA"));
    EXPECT_TRUE(Contains(qsf, "PIN_AD12 -to HDMI_TX_D[0]"));
    EXPECT_TRUE(Contains(qsf, "-to CAM_"));
    EXPECT_TRUE(Contains(qsf, "-to LCD_"));

    boxes.Clear();
    // This click unticks HPS again, so this project shows only the success box.
    form.CheckBoxHPS->UserClick();
    form.ComboBoxGpio0->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio0->UserType("");
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio1->UserType("");
    form.EditProjectName->UserType("hdmi_gpio");
    const std::string gpio = Generate(form.ButtonGen, "Elverin_HDMI", "hdmi_gpio");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(gpio)});
    ProjectPassesTheOutsideTools(gpio);
    // With GPIO Default on both headers and no prefixes, the pins take the header names GPIO_0 and
    // GPIO_1.
    EXPECT_TRUE(Contains(Qsf(gpio), "PIN_V12 -to GPIO_0[0]"));
    EXPECT_TRUE(Contains(Qsf(gpio), "PIN_Y15 -to GPIO_1[0]"));
}

}  // namespace
