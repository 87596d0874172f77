// The Corvale form driven as a user drives it: the paired headers with the
// 80-pin card, the VGA clock, and the batch generation.
#include <filesystem>

#include "BoardFormTestSupport.h"
#include "boards/cyclone_v/UI_CORVALE.h"

using namespace app_test;

namespace {

// Item positions in the GPIO combos, in kList order; UserSelect and ItemIndex take and return
// these positions, not card ids.
enum { NONE = 0, GPIO_DEFAULT = 1, QOR = 2, VX8 = 3, PUJ = 4, FYR = 5 };

// The card ids in the order both GPIO combos list them; BoardName of each gives the item text.
const std::vector<u8> kList = {0, 1, 11, 12, 13, 46, 52, 53};

// The record SetDefaults must produce: all bytes zero except the board id, Size, name and the nine
// on-board groups. Both GPIO cards are 0 and both prefixes are empty.
CORVALE_CONFIG Defaults() {
    CORVALE_CONFIG c{};
    c.BoardId = MAINBOARD_CORVALE;
    c.Size = 404;
    SetRecordText(c.szProjectName, "Corvale");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bSDRAM = c.bSeg7 = c.bPS2 = c.bSdCard = 1;
    return c;
}

// TearDown releases left Ctrl so that a test ending with the key held does not change later
// generations.
class CorvaleForm : public BoardFormTest {
protected:
    TFormCorvale& Show() { return BoardFormTest::Show<TFormCorvale>(MAINBOARD_CORVALE); }
    void TearDown() override {
        ui::Application().SetLeftCtrlDown(false);
        BoardFormTest::TearDown();
    }
};

TEST_F(CorvaleForm, StartsWithItsDefaults) {
    TFormCorvale& form = Show();
    CORVALE_CONFIG record{};
    // Filling with 0x5a makes any byte SetDefaults leaves untouched differ from the zeros in
    // Defaults().
    std::memset(&record, 0x5a, sizeof record);
    form.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));

    EXPECT_EQ(form.EditProjectName->Text(), "Corvale");
    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        ui::TShape* Frame;
    } groups[] = {
        {form.CheckBoxOSC, "CLOCK", form.ShapeOSC},         {form.CheckBoxLED, "LED x 10", form.ShapeLED},
        {form.CheckBoxButton, "Button x 4", form.ShapeButton}, {form.CheckBoxSwitch, "Switch x 10", form.ShapeSwitch},
        {form.CheckBoxVGA, "VGA", form.ShapeVGA},             {form.CheckBoxSDRAM, "SDRAM, 64MB", form.ShapeSDRAM},
        {form.CheckBoxSeg7, "7-Segment x 6", form.ShapeSeg7}, {form.CheckBoxPS2, "PS2", form.ShapePS2},
        {form.CheckBoxSdCard, "microSD Card", form.ShapeSdCard},
    };
    // Each group starts checked with its frame shown; one click unchecks it and hides the frame.
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Caption);
        EXPECT_EQ(g.Box->Caption(), g.Caption);
        EXPECT_TRUE(g.Box->Checked());
        EXPECT_TRUE(g.Frame->Visible());
        g.Box->UserClick();
        EXPECT_FALSE(g.Frame->Visible());
    }
    std::vector<std::string> cards;
    for (u8 id : kList) cards.push_back(TDaughterBoard::BoardName(id));
    // Both headers offer the same eight cards, and DropDownCount 8 shows them all at once.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), cards);
        EXPECT_EQ(combo->DropDownCount(), 8);
        EXPECT_TRUE(combo->OnClick != nullptr);
    }
    EXPECT_EQ(form.Caption(), "Corvale V1.0.0");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Corvale FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Corvale_BITMAP");
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
}

// Choosing the 80-pin card on GPIO-0 copies the card and prefix onto GPIO-1 and disables it;
// generating then writes one joint GPIO_0_1 connector.
TEST_F(CorvaleForm, TheEightyPinCardTakesBothHeadersAndGeneratesOneConnector) {
    TFormCorvale& form = Show();
    form.EditPrefixGpio0->UserType("QOR_");
    form.ComboBoxGpio0->UserSelect(QOR);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), QOR);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "QOR_");
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());
    EXPECT_FALSE(form.EditPrefixGpio1->Enabled());
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ShapeGpio1->Visible());
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "QOR_GPIO_80_BITMAP");

    const std::string qpf = Generate(form.ButtonGen, "Corvale", "Corvale");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
    const std::string top = test_support::ReadFile(platform::ChangeFileExt(qpf, ".v"));
    EXPECT_TRUE(Contains(top, "//////////// GPIO_0_1, GPIO_0_1 connect to "));
    // PIN_N16 belongs to GPIO-0's part of the joint connector and now carries the card's prefix.
    EXPECT_TRUE(Contains(Qsf(qpf), "PIN_N16 -to QOR_"));
    EXPECT_TRUE(Contains(Qsf(qpf), "PIN_H16 -to QOR_"));  // GPIO_1's first position
    EXPECT_EQ(ProjectPassesTheOutsideTools(qpf).Clocks, 5);  // four oscillators and the VGA clock

    // Without VGA the timing file has no VGA clock.
    boxes.Clear();
    form.CheckBoxVGA->UserClick();
    // A 40-pin card on GPIO-0 frees GPIO-1 again and resets it to None.
    form.ComboBoxGpio0->UserSelect(VX8);
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), NONE);
    form.EditProjectName->UserType("no_vga");
    const std::string noVga = Generate(form.ButtonGen, "Corvale", "no_vga");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(noVga)});
    EXPECT_FALSE(Contains(test_support::ReadFile(platform::ChangeFileExt(noVga, ".sdc")), "clk_vga"));
    EXPECT_EQ(ProjectPassesTheOutsideTools(noVga).Clocks, 4);
}

// The clash box appears only when both headers hold the same card with the same non-empty prefix.
// Two empty prefixes pass, and so does the 80-pin card, which forms one connector.
TEST_F(CorvaleForm, PrefixesOfTheTwoHeaders) {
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
        {PUJ, "p_", PUJ, "p_", false},
        {PUJ, "p_", PUJ, "q_", true},
        {QOR, "q_", QOR, "q_", true},
    };
    TFormCorvale& form = Show();
    for (const Case& c : cases) {
        boxes.Clear();
        form.ComboBoxGpio0->UserSelect(c.Card0);
        form.EditPrefixGpio0->UserType(c.Prefix0);
        // While GPIO-0 holds the 80-pin card, GPIO-1 is disabled and already mirrors it, so
        // nothing is typed into it.
        if (form.ComboBoxGpio1->Enabled()) {
            form.ComboBoxGpio1->UserSelect(c.Card1);
            form.EditPrefixGpio1->UserType(c.Prefix1);
        }
        // Validate both returns the verdict and shows the clash box.
        EXPECT_EQ(form.Validate(), c.Accepted) << c.Card0 << c.Prefix0;
        EXPECT_EQ(boxes.Texts(), c.Accepted ? std::vector<std::string>{} : std::vector<std::string>{clash});
    }
    // Both on "GPIO Default" without prefixes: named after the headers.
    form.ComboBoxGpio0->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio0->UserType("");
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio1->UserType("");
    const std::string qpf = Generate(form.ButtonGen, "Corvale", "Corvale");
    EXPECT_TRUE(Contains(Qsf(qpf), "PIN_N16 -to GPIO_0[0]"));
    EXPECT_TRUE(Contains(Qsf(qpf), "PIN_H16 -to GPIO_1[0]"));
}

TEST_F(CorvaleForm, SavesLoadsAndRefusesRecordsItCannotShow) {
    TFormCorvale& form = Show();
    form.CheckBoxSdCard->UserClick();
    form.ComboBoxGpio1->UserSelect(FYR);
    form.EditPrefixGpio1->UserType("lcd_");
    // The script answers the save dialog that ButtonSave opens.
    script().ChooseFile(dir / "mine.cfg");
    form.ButtonSave->UserClick();
    // What the file must hold: the defaults with the SD card off and the FYR card with its prefix
    // on GPIO_1.
    CORVALE_CONFIG expected = Defaults();
    expected.bSdCard = 0;
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_FYR;
    SetRecordText(expected.szGpioPrefixName[GPIO_1], "lcd_");
    const std::string saved = test_support::ReadFile(dir / "mine.cfg");
    EXPECT_EQ(saved, Bytes(expected));
    EXPECT_EQ(saved[144], 0);

    // The 80-pin card stored on GPIO-1 alone is not shown; on GPIO-0 alone it
    // takes GPIO-1 too.
    CORVALE_CONFIG odd = Defaults();
    // The 80-pin card on GPIO_1 only cannot be shown, so GPIO-1 loads as None while GPIO-0 keeps
    // its card.
    odd.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    odd.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
    test_support::WriteFile(dir / "odd.cfg", Bytes(odd));
    script().ChooseFile(dir / "odd.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), GPIO_DEFAULT);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), NONE);
    // On GPIO_0 alone, loading mirrors the card onto GPIO-1 and disables it, as a user's choice
    // would.
    odd.nGpioDaughterId[GPIO_0] = DAUGHTER_QOR_GPIO;
    odd.nGpioDaughterId[GPIO_1] = NONE;
    test_support::WriteFile(dir / "odd.cfg", Bytes(odd));
    script().ChooseFile(dir / "odd.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), QOR);
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());

    struct Refused {
        const char* What;
        void (*Spoil)(CORVALE_CONFIG&);
    } refused[] = {
        {"Elverin's record", [](CORVALE_CONFIG& r) { r.BoardId = MAINBOARD_ELVERIN; }},
        {"another size field", [](CORVALE_CONFIG& r) { r.Size = 408; }},
        {"an HSMC card", [](CORVALE_CONFIG& r) { r.nGpioDaughterId[GPIO_0] = DAUGHTER_HSMC_DEFAULT; }},
        {"no card at all", [](CORVALE_CONFIG& r) { r.nGpioDaughterId[GPIO_1] = 200; }},
    };
    // Each spoiled record must be refused by Load; the name stays "Corvale" because the last
    // accepted file, odd.cfg, held the defaults.
    for (const Refused& r : refused) {
        CORVALE_CONFIG other = Defaults();
        SetRecordText(other.szProjectName, "other");
        r.Spoil(other);
        test_support::WriteFile(dir / "other.cfg", Bytes(other));
        script().ChooseFile(dir / "other.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "Corvale") << r.What;
    }

    // Loading the saved file brings back the unchecked SD card, its hidden frame and FYR on
    // GPIO-1.
    script().ChooseFile(dir / "mine.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_FALSE(form.CheckBoxSdCard->Checked());
    EXPECT_FALSE(form.ShapeSdCard->Visible());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), FYR);
    EXPECT_TRUE(form.ComboBoxGpio1->Enabled());
    const std::string qpf = Generate(form.ButtonGen, "Corvale", "Corvale");
    // With the SD card off, no SD_CLK pin assignment is written.
    EXPECT_FALSE(Contains(Qsf(qpf), "SD_CLK"));
    EXPECT_TRUE(Contains(Qsf(qpf), "-to lcd_"));

    // Exit stores the current settings in default.cfg; after loading mine.cfg they equal expected.
    form.ButtonExit->UserClick();
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(expected));
}

// Left Ctrl: one project per card, each card on both headers; the 80-pin
// card without prefixes, the others with the headers' prefixes.
TEST_F(CorvaleForm, BatchWritesOneProjectPerCard) {
    TFormCorvale& form = Show();
    form.EditProjectName->UserType("mine");
    form.EditPrefixGpio0->UserType("kept_");
    form.ComboBoxGpio0->UserSelect(QOR);  // both headers, the prefix copied
    // With left Ctrl down, ButtonGen runs the batch instead of a single project.
    ui::Application().SetLeftCtrlDown(true);
    const std::string batch = dir / "batch/";
    platform::ForceDirectories(batch);
    // The batch puts its project folders next to the chosen file, one per card.
    script().ChooseFile(batch + "mine.qpf");
    form.ButtonGen->UserClick();
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);

    // Seven names for eight list entries: every card except None.
    const char* const names[] = {"Corvale_GPIO_GPIO_Default", "Corvale_GPIO_QOR", "Corvale_GPIO_VX8",
                                 "Corvale_GPIO_PUJ",          "Corvale_GPIO_FYR", "Corvale_GPIO_NOVQ",
                                 "Corvale_GPIO_FYR2"};
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(batch)) folders += entry.is_directory() ? 1 : 0;
    EXPECT_EQ(folders, 7);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string qpf = batch + name + "/" + name + ".qpf";
        ASSERT_TRUE(platform::FileExists(qpf));
        ProjectPassesTheOutsideTools(qpf, name == names[0] || name == names[1]);
        const std::string qsf = Qsf(qpf);
        // Only the 80-pin project has no per-header GPIO_0_ or GPIO_1_ pins and writes the joint
        // GPIO_0_1 connector instead.
        const bool eighty = std::string(name) == "Corvale_GPIO_QOR";
        EXPECT_EQ(Contains(qsf, "-to GPIO_0_"), !eighty);
        EXPECT_EQ(Contains(qsf, "-to GPIO_1_"), !eighty);
        EXPECT_EQ(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".v")), "GPIO_0_1 connect to"),
                  eighty);
    }
    // The form shows what it showed before.
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), QOR);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), QOR);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "kept_");
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "kept_");
    EXPECT_FALSE(form.ComboBoxGpio1->Enabled());

    // A pass that fails: its box, and the batch stops.
    boxes.Clear();
    const std::string again = dir / "again/";
    // A directory at the VX8 project's .v path makes that write fail. VX8 is third in the batch
    // order, so the first two projects exist and PUJ's was never begun.
    platform::ForceDirectories(again + "Corvale_GPIO_VX8/Corvale_GPIO_VX8.v/");
    script().ChooseFile(again + "mine.qpf");
    form.ButtonGen->UserClick();
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back(), "Failed to generate Quartus project: Corvale_GPIO_VX8.qpf.\r\n"
                                    "Could not write Corvale_GPIO_VX8.v: Is a directory");
    EXPECT_TRUE(platform::FileExists(again + "Corvale_GPIO_QOR/Corvale_GPIO_QOR.v"));
    EXPECT_FALSE(platform::DirectoryExists(again + "Corvale_GPIO_PUJ"));
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "kept_");

    // Without the left Ctrl key: the one project of the normal road.
    boxes.Clear();
    // Releasing Ctrl brings back the normal single project and its one success box.
    ui::Application().SetLeftCtrlDown(false);
    const std::string one = Generate(form.ButtonGen, "Corvale", "mine");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(one)});
}

}  // namespace
