// The Zephane form driven as a user drives it: the HEX rule, the default
// HSMC prefix, the GPIO notice, Default Setting, and the batch generation.
#include <filesystem>

#include "BoardFormTestSupport.h"
#include "boards/cyclone_v/UI_ZEPHANE.h"

using namespace app_test;

namespace {

// Item positions in the GPIO combo, not card ids.
enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, FYR = 4 };                  // GPIO list items
// Item positions in the HSMC combo, matching `kHsmcList` order.
enum { HSMC_DEFAULT = 1, HSMC_DEFAULT_XCVR = 2, DVI = 3, SATA = 13 };  // HSMC list items

// Card ids in the order the HSMC combo lists them, with 0 as None; there are 24 entries.
const std::vector<u8> kHsmcList = {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21,
                                   22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37};
// Card ids in GPIO combo order; the six after None are the batch's GPIO passes.
const std::vector<u8> kGpioList = {0, 1, 12, 13, 46, 52, 53};

// SMA XCVR and Si5338 I2C stay 0, matching the two groups the table below expects unticked.
ZEPHANE_CONFIG Defaults() {
    ZEPHANE_CONFIG c{};
    c.BoardId = MAINBOARD_ZEPHANE;
    c.Size = 408;
    SetRecordText(c.szProjectName, "Zephane");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSeg7 = c.bHDMI_TX = c.bLPDDR2 = c.bSRAM = c.bAudio = c.bUart2USB =
        c.bSDCARD = c.bADC = 1;
    return c;
}

std::vector<std::string> Names(const std::vector<u8>& ids) {
    std::vector<std::string> names;
    for (u8 id : ids) names.push_back(TDaughterBoard::BoardName(id));
    return names;
}

class ZephaneForm : public BoardFormTest {
protected:
    TFormZephane& Show() { return BoardFormTest::Show<TFormZephane>(MAINBOARD_ZEPHANE); }
    // The left Ctrl state belongs to the application rather than the fixture, so it is cleared
    // here even when a test stops before clearing it itself.
    void TearDown() override {
        ui::Application().SetLeftCtrlDown(false);
        BoardFormTest::TearDown();
    }
};

TEST_F(ZephaneForm, StartsWithItsDefaultsAndDefaultSettingBringsThemBack) {
    TFormZephane& form = Show();
    ZEPHANE_CONFIG record{};
    // Filling with 0x5a makes any byte `SetDefaults` leaves untouched show up in the comparison.
    std::memset(&record, 0x5a, sizeof record);
    form.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));

    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        bool Ticked;
        // SMA XCVR shows two frames; every other group shows one.
        std::vector<ui::TShape*> Frames;
    } groups[] = {
        {form.CheckBoxOSC, "CLOCK", true, {form.ShapeOSC}},
        {form.CheckBoxLED, "LED x 18", true, {form.ShapeLED}},
        {form.CheckBoxButton, "Button x 4", true, {form.ShapeButton}},
        {form.CheckBoxSwitch, "Switch x 10", true, {form.ShapeSwitch}},
        {form.CheckBoxSeg7, "7-Segment x 4", true, {form.ShapeSeg7}},
        {form.CheckBoxHDMI_TX, "HDMI TX", true, {form.ShapeHDMI_TX}},
        {form.CheckBoxLPDDR2, "LPDDR2, 512MB", true, {form.ShapeLPDDR2}},
        {form.CheckBoxSRAM, "SRAM, 512KB", true, {form.ShapeSRAM}},
        {form.CheckBoxAudio, "Audio", true, {form.ShapeAudio}},
        {form.CheckBoxUart2USB, "UART to USB", true, {form.ShapeUart2USB}},
        {form.CheckBoxSDCARD, "SD CARD", true, {form.ShapeSDCARD}},
        {form.CheckBoxXcvrSma, "SMA XCVR (DNI)", false, {form.ShapeXcvrSma, form.ShapeXcvrSma2}},
        {form.CheckBoxSi5338_I2C, "SI5338 I2C", false, {form.ShapeSi5338_I2C}},
        {form.CheckBoxADC, "ADC", true, {form.ShapeADC}},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Caption);
        EXPECT_EQ(g.Box->Caption(), g.Caption);
        EXPECT_EQ(g.Box->Checked(), g.Ticked);
        for (ui::TShape* frame : g.Frames) EXPECT_EQ(frame->Visible(), g.Ticked);
    }
    // The two-digit display frame shows only while a GPIO card is chosen.
    EXPECT_FALSE(form.ShapeSeg7_x2->Visible());
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names(kHsmcList));
    EXPECT_EQ(form.ComboBoxHSMC->DropDownCount(), 24);
    EXPECT_EQ(form.ComboBoxGpio->Items().Items(), Names(kGpioList));
    EXPECT_EQ(form.ComboBoxGpio->DropDownCount(), 7);
    EXPECT_EQ(form.ImageHex->Picture().Name(), "Zephane_HEX_x4_BITMAP");
    EXPECT_EQ(form.Shape1->Pen().Color, ui::clRed);
    EXPECT_EQ(form.LabelS1S2->Caption(), "S1/S2");
    EXPECT_EQ(form.Label2->Caption(), "dip switch");
    EXPECT_EQ(form.Panel1->Name(), "PanelFPGA");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Zephane_BITMAP");
    EXPECT_TRUE(form.m_pDaughterCombo.empty());

    // Default Setting after changes everywhere.
    form.EditProjectName->UserType("changed");
    // Each click toggles, so every group ends up the opposite of its default.
    for (const auto& g : groups) g.Box->UserClick();
    form.ComboBoxGpio->UserSelect(VX8);
    form.EditPrefixGpio->UserType("cam_");
    form.ComboBoxHSMC->UserSelect(DVI);
    form.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "Zephane");
    for (const auto& g : groups) EXPECT_EQ(g.Box->Checked(), g.Ticked) << g.Caption;
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), NONE);
    EXPECT_EQ(form.EditPrefixGpio->Text(), "");
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), NONE);
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 4");
    EXPECT_FALSE(form.ShapeGpio->Visible());
    EXPECT_TRUE(form.ShapeSeg7->Visible());
    // Default Setting also resets the parts of the record no control shows, such as the GPIO
    // prefix.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(Defaults()));
}

TEST_F(ZephaneForm, AGpioCardTakesTwoOfTheDisplays) {
    TFormZephane& form = Show();
    form.ComboBoxGpio->UserSelect(FYR);
    // A GPIO card turns the display group into two digits, swapping its caption, picture and
    // frame.
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 2");
    EXPECT_EQ(form.ImageHex->Picture().Name(), "Zephane_HEX_x2_BITMAP");
    EXPECT_FALSE(form.ShapeSeg7->Visible());
    EXPECT_TRUE(form.ShapeSeg7_x2->Visible());
    EXPECT_TRUE(form.ShapeGpio->Visible());
    EXPECT_EQ(form.ImageGpio->Picture().Name(), "FYR_80_BITMAP");
    // Unticking hides both display frames; the second click ticks the group again.
    form.CheckBoxSeg7->UserClick();
    EXPECT_FALSE(form.ShapeSeg7->Visible());
    EXPECT_FALSE(form.ShapeSeg7_x2->Visible());
    form.CheckBoxSeg7->UserClick();
    // The HSMC card changes nothing of it.
    form.ComboBoxHSMC->UserSelect(DVI);
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ImageHSMC->Picture().Name(), "DVI_80_BITMAP");
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 2");
    // Going back to None restores the four-digit display and leaves the HSMC choice alone.
    form.ComboBoxGpio->UserSelect(NONE);
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 4");
    EXPECT_EQ(form.ImageHex->Picture().Name(), "Zephane_HEX_x4_BITMAP");
    EXPECT_TRUE(form.ShapeSeg7->Visible());
    EXPECT_FALSE(form.ShapeSeg7_x2->Visible());
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), DVI);
}

TEST_F(ZephaneForm, GeneratesWithTheNoticesAndTheDefaultHsmcPrefix) {
    TFormZephane& form = Show();
    // Without a GPIO card: the success box alone; HSMC Default without a
    // prefix gets "HSMC_"; HEX2 and HEX3 are generated.
    form.ComboBoxHSMC->UserSelect(HSMC_DEFAULT);
    const std::string plain = Generate(form.ButtonGen, "Zephane", "Zephane");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(plain)});
    EXPECT_TRUE(Contains(Qsf(plain), "-to HSMC_"));
    // Without a GPIO card, PIN_AD7 drives HEX2.
    EXPECT_TRUE(Contains(Qsf(plain), "PIN_AD7 -to HEX2[0]"));
    EXPECT_EQ(ProjectPassesTheOutsideTools(plain).Clocks, 5);

    // A GPIO card: the notice after the success box, HEX2 and HEX3 left out;
    // a typed HSMC prefix is kept.
    boxes.Clear();
    form.ComboBoxGpio->UserSelect(VX8);
    form.EditPrefixGpio->UserType("CAM_");
    form.ComboBoxHSMC->UserSelect(HSMC_DEFAULT_XCVR);
    form.EditPrefixHSMC->UserType("X_");
    form.EditProjectName->UserType("with_gpio");
    const std::string gpio = Generate(form.ButtonGen, "Zephane", "with_gpio");
    // With a GPIO card the notice follows the success box.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(gpio), TFormZephane::GpioNotice()}));
    EXPECT_EQ(TFormZephane::GpioNotice(),
              "Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n"
              "Before you use the GPIO header, be sure to follow the procedures listed\r\n"
              "below to avoid any hardware damage.\r\n"
              "1. Erase the default code.\r\n"
              "2. Switch the S1/S2 dip switch to the OFF position.\r\n");
    const std::string qsf = Qsf(gpio);
    EXPECT_FALSE(Contains(qsf, "HEX2"));
    // The same PIN_AD7 now goes to the GPIO card's pins, which is why HEX2 and HEX3 are left out.
    EXPECT_TRUE(Contains(qsf, "PIN_AD7 -to CAM_"));
    EXPECT_TRUE(Contains(qsf, "-to X_"));
    // A typed HSMC prefix replaces the default "HSMC_".
    EXPECT_FALSE(Contains(qsf, "-to HSMC_"));
    ProjectPassesTheOutsideTools(gpio);

    // Another HSMC card with an empty prefix stays without one; its card
    // repeats two locations: the pins left unplaced are named last.
    boxes.Clear();
    form.ComboBoxGpio->UserSelect(NONE);
    form.ComboBoxHSMC->UserSelect(SATA);
    // Only the HSMC Default card gets "HSMC_"; this card keeps its empty prefix.
    form.EditPrefixHSMC->UserType("");
    form.EditProjectName->UserType("sata");
    const std::string sata = Generate(form.ButtonGen, "Zephane", "sata");
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], Success(sata));
    // When two pins share a location, the first one named keeps it and each later one is left
    // unplaced.
    EXPECT_EQ(boxes.Texts()[1], "Some pins share an FPGA location; only the first keeps it:\r\n"
                                "PIN_V2: SATA_HSM_RX_P[3] keeps it, SATA_HSM_RX_N[3] left unplaced\r\n"
                                "PIN_AC4: SATA_HSM_TX_P[1] keeps it, SATA_HSM_TX_N[1] left unplaced\r\n");
    EXPECT_TRUE(Contains(Qsf(sata), "PIN_V2 -to SATA_HSM_RX_P[3]"));
    ProjectPassesTheOutsideTools(sata);
}

TEST_F(ZephaneForm, LoadsItsOwnRecordsOnly) {
    ZEPHANE_CONFIG mine = Defaults();
    SetRecordText(mine.szProjectName, "mine");
    mine.nGpioDaughterId = DAUGHTER_PUJ;
    SetRecordText(mine.szGpioPrefixName, "lcd_");
    mine.nHSMCDaughterId = DAUGHTER_SDI;
    mine.bXcvrSma = 1;
    // Written before `Show`, so the form loads it at start.
    test_support::WriteFile(DefaultCfg(), Bytes(mine));
    TFormZephane& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    // The stored GPIO card alone brings the two-digit display caption.
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 2");
    EXPECT_EQ(form.EditPrefixGpio->Text(), "lcd_");
    EXPECT_EQ(form.ComboBoxHSMC->Items()[form.ComboBoxHSMC->ItemIndex()], TDaughterBoard::BoardName(DAUGHTER_SDI));
    EXPECT_TRUE(form.ShapeXcvrSma2->Visible());

    struct Refused {
        const char* What;
        void (*Spoil)(ZEPHANE_CONFIG&);
    } refused[] = {
        {"Abrisk's record", [](ZEPHANE_CONFIG& r) { r.BoardId = MAINBOARD_ABRISK; }},
        {"another size field", [](ZEPHANE_CONFIG& r) { r.Size = 404; }},
        {"a GPIO card the list lacks", [](ZEPHANE_CONFIG& r) { r.nGpioDaughterId = DAUGHTER_QOR_GPIO; }},
        {"an HSMC card the list lacks", [](ZEPHANE_CONFIG& r) { r.nHSMCDaughterId = DAUGHTER_HSMC_LVDS_DEFAULT; }},
        {"an HSMC card on the GPIO header", [](ZEPHANE_CONFIG& r) { r.nGpioDaughterId = DAUGHTER_DVI; }},
    };
    // Each spoiled record starts from `Defaults()` rather than `mine`, so only the spoiled field
    // can cause the refusal.
    for (const Refused& r : refused) {
        ZEPHANE_CONFIG other = Defaults();
        SetRecordText(other.szProjectName, "other");
        r.Spoil(other);
        test_support::WriteFile(dir / "other.cfg", Bytes(other));
        script().ChooseFile(dir / "other.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "mine") << r.What;
    }
    EXPECT_TRUE(boxes.Texts().empty());

    // Exit writes the controls into "default.cfg".
    form.ComboBoxGpio->UserSelect(NONE);
    form.ButtonExit->UserClick();
    const ZEPHANE_CONFIG saved = RecordOf<ZEPHANE_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(saved.nGpioDaughterId, 0);
    // Choosing None does not clear the stored GPIO prefix.
    EXPECT_EQ(RecordText(saved.szGpioPrefixName), "lcd_");  // kept, though not shown
    EXPECT_EQ(saved.nHSMCDaughterId, DAUGHTER_SDI);
}

// Left Ctrl: one project per HSMC card, None first, then one per GPIO card
// without an HSMC card; each passes the outside tools, and the form shows
// what it showed before.
TEST_F(ZephaneForm, BatchWritesOneProjectPerCard) {
    TFormZephane& form = Show();
    form.EditProjectName->UserType("mine");
    form.ComboBoxGpio->UserSelect(VX8);
    form.ComboBoxHSMC->UserSelect(DVI);
    // Holding left Ctrl while clicking Generate turns it into a batch run.
    ui::Application().SetLeftCtrlDown(true);
    const std::string batch = dir / "batch/";
    platform::ForceDirectories(batch);
    script().ChooseFile(batch + "mine.qpf");
    // Beeps are counted from here so that only this batch's beeps are checked.
    const unsigned long beeps = platform::BeepCount();
    form.ButtonGen->UserClick();
    EXPECT_GT(platform::BeepCount(), beeps);  // the batch's beep (merges beep too)
    // gtest evaluates the streamed message only on failure, so `at(0)` runs only when a box
    // exists.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    // The whole batch asks for one file, in the project's default folder.
    ASSERT_EQ(script().Shown(ui::TShown::SaveDialog).size(), 1u);
    EXPECT_EQ(script().Shown(ui::TShown::SaveDialog)[0].InitialDir, dir / "CodeGenerated/Zephane/mine/");

    std::vector<std::string> expected;
    // One project per HSMC entry including None (24), then one per GPIO card without None (6),
    // making 30.
    for (u8 card : kHsmcList) expected.push_back("Zephane_HSMC_" + TDaughterBoard::BoardShortName(card));
    for (size_t i = 1; i < kGpioList.size(); ++i)
        expected.push_back("Zephane_GPIO_" + TDaughterBoard::BoardShortName(kGpioList[i]));
    ASSERT_EQ(expected.size(), 30u);
    std::vector<std::string> written;
    // Only the folders the batch created are counted, and both lists are sorted because the
    // directory order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(batch))
        if (entry.is_directory()) written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(written, sorted);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        const std::string qpf = batch + name + "/" + name + ".qpf";
        ASSERT_TRUE(platform::FileExists(qpf));
        // `rfind` from position 0 tests whether the name starts with the HSMC prefix.
        const bool hsmcPass = name.rfind("Zephane_HSMC_", 0) == 0;
        ProjectPassesTheOutsideTools(qpf, name == expected.front() || name == expected.back());
        // The HSMC passes keep the user's GPIO card (HEX2 and HEX3 left out);
        // the GPIO passes have no HSMC card.
        const std::string top = test_support::ReadFile(platform::ChangeFileExt(qpf, ".v"));
        // Every pass has a GPIO card: the HSMC passes keep the user's, and each GPIO pass has its
        // own.
        EXPECT_TRUE(Contains(top, "//////////// GPIO, GPIO connect to "));
        // Only the HSMC passes with a card have an HSMC section, so the None pass has none.
        EXPECT_EQ(Contains(top, "//////////// HSMC, HSMC connect to "), hsmcPass && name != "Zephane_HSMC_None");
        EXPECT_FALSE(Contains(top, "HEX2"));
    }
    // The HSMC Default pass gets the default prefix just as a single generation does.
    EXPECT_TRUE(Contains(Qsf(batch + "Zephane_HSMC_HSMC_Default/Zephane_HSMC_HSMC_Default.qpf"), "-to HSMC_"));

    // After the batch the form shows the user's settings again.
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), VX8);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), DVI);
    EXPECT_EQ(form.CheckBoxSeg7->Caption(), "7-Segment x 2");

    // Without the left Ctrl key (the right one does not count): one project.
    ui::Application().SetLeftCtrlDown(false);
    const std::string one = Generate(form.ButtonGen, "Zephane", "mine");
    // A plain generation with the GPIO card gives the success box and then the notice.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(one), TFormZephane::GpioNotice()}));
}

TEST_F(ZephaneForm, ABatchStopsAtAFailingPassWithTheFailureBox) {
    TFormZephane& form = Show();
    const std::string batch = dir / "batch/";
    // The settings file of the third pass cannot be written.
    platform::ForceDirectories(batch + "Zephane_HSMC_HSMC_Default_With_Transceiver/"
                                       "Zephane_HSMC_HSMC_Default_With_Transceiver.qsf/");
    ui::Application().SetLeftCtrlDown(true);
    script().ChooseFile(batch + "Zephane.qpf");
    form.ButtonGen->UserClick();
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back(),
              "Failed to generate Quartus project: Zephane_HSMC_HSMC_Default_With_Transceiver.qpf.\r\n"
              "Could not write Zephane_HSMC_HSMC_Default_With_Transceiver.qsf: Is a directory");
    // The pass before the failure was written, and the passes after it never ran.
    EXPECT_TRUE(platform::FileExists(batch + "Zephane_HSMC_HSMC_Default/Zephane_HSMC_HSMC_Default.qsf"));
    EXPECT_FALSE(platform::DirectoryExists(batch + "Zephane_HSMC_DVI"));
    EXPECT_FALSE(platform::DirectoryExists(batch + "Zephane_GPIO_GPIO_Default"));
    // The form returns to what it showed before, here the defaults.
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), NONE);
    EXPECT_EQ(form.EditProjectName->Text(), "Zephane");

    // An empty project name: its box only, no batch.
    boxes.Clear();
    form.EditProjectName->UserType("");
    const unsigned long beeps = platform::BeepCount();
    form.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    // An empty name stops everything before the batch starts, so there is no beep.
    EXPECT_EQ(platform::BeepCount(), beeps);
}

}  // namespace
