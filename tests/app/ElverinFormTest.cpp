// The Elverin form driven as a user drives it: ticking groups, putting cards
// on the headers, saving, loading, generating and leaving.
#include <filesystem>

#include "AppTestSupport.h"

using namespace app_test;

namespace {

// Exact error text expected when both headers hold the same type of card with the same prefix, an
// empty prefix included.
const char* const kClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// Combo items of the header card list.
enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, PUJ = 3 };

// Start brings up Elverin as the first form. This test checks its starting controls, its layout
// and the last folder.
TEST_F(AppTest, ElverinStartsWithItsDefaults) {
    TFormElverin& form = Start();
    EXPECT_EQ(form.EditProjectName->Text(), "Elverin");
    for (ui::TCheckBox* box : {form.CheckBoxOSC, form.CheckBoxLED, form.CheckBoxButton, form.CheckBoxSwitch,
                               form.CheckBoxADC, form.CheckBoxArduino})
        EXPECT_TRUE(box->Checked()) << box->Name();
    EXPECT_FALSE(form.CheckBoxHPS->Checked());
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeLED, form.ShapeSwitch, form.ShapeButton, form.ShapeADC,
                              form.ShapeArduino_0, form.ShapeArduino_1})
        EXPECT_TRUE(frame->Visible()) << frame->Name();
    for (ui::TShape* frame : {form.ShapeHPS, form.ShapeGpio0, form.ShapeGpio1})
        EXPECT_FALSE(frame->Visible()) << frame->Name();
    // None and GPIO Default come first, then the board names of five cards, seven items in all, so
    // a drop-down count of 7 shows the whole list.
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
        EXPECT_EQ(combo->DropDownCount(), 7);
        EXPECT_TRUE(combo->OnClick != nullptr);
    }
    // 127 characters for the name and both prefixes. Longer typed text is cut, as the validation
    // test shows.
    for (ui::TEdit* edit : {form.EditProjectName, form.EditPrefixGpio0, form.EditPrefixGpio1})
        EXPECT_EQ(edit->MaxLength(), 127) << edit->Name();
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "");
    EXPECT_FALSE(form.ImageGpio0->Visible());
    EXPECT_EQ(form.Color(), ui::RGBColor(235, 233, 237));
    EXPECT_EQ(form.ClientWidth(), 789);
    EXPECT_EQ(form.ClientHeight(), 520);
    EXPECT_EQ(form.Caption(), "Elverin V1.0.1");
    // The header combos and prefix edits are kept in header order, so index GPIO_0 or GPIO_1
    // reaches the matching controls.
    EXPECT_EQ(form.m_pDaughterCombo, (std::vector<ui::TComboBox*>{form.ComboBoxGpio0, form.ComboBoxGpio1}));
    EXPECT_EQ(form.m_pPrefixEdit, (std::vector<ui::TEdit*>{form.EditPrefixGpio0, form.EditPrefixGpio1}));
    // The last folder starts at the test directory, which the first save dialog then opens.
    EXPECT_EQ(form.m_Setting.m_LastDir, dir.Path());
    // The highlight frames lie where the board picture has its parts.
    EXPECT_EQ(form.ImageBoard->Left(), 8);
    EXPECT_EQ(form.ImageBoard->Top(), 48);
    EXPECT_EQ(form.ImageBoard->Parent(), form.Panel1);
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Elverin_BITMAP");
    EXPECT_EQ(form.ImageBoard->Width(), 400);
    EXPECT_EQ(form.ImageBoard->Height(), 256);
    EXPECT_EQ(form.ShapeGpio1->Parent(), form.Panel1);
    // GPIO-1's frame sits on Panel1 at a fixed spot with a 3-pixel pen. Panel1 must be at least
    // 417 by 312 to hold the frames.
    EXPECT_EQ(form.ShapeGpio1->Left(), 59);
    EXPECT_EQ(form.ShapeGpio1->Top(), 281);
    EXPECT_EQ(form.ShapeGpio1->Pen().Width, 3);
    EXPECT_GE(form.Panel1->Width(), 417);
    EXPECT_GE(form.Panel1->Height(), 312);
}

// Ticking HPS shows its frame, and unticking OSC and Arduino hides theirs. The one Arduino box
// controls both Arduino frames.
TEST_F(AppTest, ElverinFramesAndPicturesFollowTheControls) {
    TFormElverin& form = Start();
    form.CheckBoxHPS->UserClick();
    form.CheckBoxOSC->UserClick();
    form.CheckBoxArduino->UserClick();
    EXPECT_TRUE(form.ShapeHPS->Visible());
    EXPECT_FALSE(form.ShapeOSC->Visible());
    EXPECT_FALSE(form.ShapeArduino_0->Visible());
    EXPECT_FALSE(form.ShapeArduino_1->Visible());

    // Choosing a card shows that header's frame and picture with the card's bitmap, and leaves the
    // other header's picture hidden.
    form.ComboBoxGpio0->UserSelect(VX8);
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ImageGpio0->Visible());
    EXPECT_EQ(form.ImageGpio0->Picture().Name(), "VX8_80_BITMAP");
    EXPECT_FALSE(form.ImageGpio1->Visible());
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "GPIO_80_BITMAP");
    // 40-pin cards only: the headers never lock each other.
    EXPECT_TRUE(form.ComboBoxGpio0->Enabled());
    EXPECT_TRUE(form.EditPrefixGpio0->Enabled());
    // Clearing header 0 hides its frame and picture but keeps the card chosen on header 1.
    form.ComboBoxGpio0->UserSelect(NONE);
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_FALSE(form.ImageGpio0->Visible());
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), GPIO_DEFAULT);
}

TEST_F(AppTest, ElverinSavesAndLoadsSettings) {
    TFormElverin& form = Start();
    form.EditProjectName->UserType("blinky");
    form.CheckBoxHPS->UserClick();
    form.CheckBoxADC->UserClick();
    form.ComboBoxGpio0->UserSelect(PUJ);
    form.EditPrefixGpio0->UserType("lcd_");
    form.ComboBoxGpio1->UserSelect(VX8);
    form.EditPrefixGpio1->UserType("cam_");

    // The folder must exist before a file in it can be chosen in the save dialog.
    std::filesystem::create_directory(dir / "sets");
    script().ChooseFile(dir / "sets/mine.cfg");
    form.ButtonSave->UserClick();
    auto dialogs = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    // The first save dialog opens at the test directory. After saving, the last folder becomes the
    // chosen file's folder, with a trailing slash.
    EXPECT_EQ(dialogs[0].InitialDir, dir.Path());
    EXPECT_EQ(dialogs[0].Filter, "Board Configuration Files (*.cfg)|*.CFG");
    EXPECT_EQ(dialogs[0].FilterIndex, 1);
    EXPECT_EQ(dialogs[0].DefaultExt, "cfg");
    EXPECT_EQ(form.m_Setting.m_LastDir, dir / "sets/");

    // The file must equal the defaults byte for byte, except for the typed name, HPS on, ADC off,
    // and PUJ and VX8 with their prefixes.
    ELVERIN_CONFIG expected = ElverinDefaults();
    SetRecordText(expected.szProjectName, "blinky");
    expected.bHPS = 1;
    expected.bADC = 0;
    expected.nGpioDaughterId[GPIO_0] = DAUGHTER_PUJ;
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_VX8;
    SetRecordText(expected.szGpioPrefixName[GPIO_0], "lcd_");
    SetRecordText(expected.szGpioPrefixName[GPIO_1], "cam_");
    EXPECT_EQ(test_support::ReadFile(dir / "sets/mine.cfg"), Bytes(expected));

    // Change everything, then load the file back.
    form.EditProjectName->UserType("other");
    form.CheckBoxHPS->UserClick();
    form.ComboBoxGpio0->UserSelect(NONE);
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio1->UserType("");
    script().ChooseFile(dir / "sets/mine.cfg");
    // Loading restores every control, including the HPS frame and header 1's picture.
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "blinky");
    EXPECT_TRUE(form.CheckBoxHPS->Checked());
    EXPECT_TRUE(form.ShapeHPS->Visible());
    EXPECT_FALSE(form.CheckBoxADC->Checked());
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), PUJ);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "lcd_");
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), VX8);
    EXPECT_EQ(form.EditPrefixGpio1->Text(), "cam_");
    EXPECT_EQ(form.ImageGpio1->Picture().Name(), "VX8_80_BITMAP");

    // Files that are not Elverin records change nothing but the folder.
    ELVERIN_CONFIG corvale = expected;
    corvale.BoardId = MAINBOARD_CORVALE;
    SetRecordText(corvale.szProjectName, "corvale");
    std::filesystem::create_directory(dir / "other");
    test_support::WriteFile(dir / "other/corvale.cfg", Bytes(corvale));
    // substr(1) drops the first byte, so this file is one byte shorter than a record.
    test_support::WriteFile(dir / "other/short.cfg", Bytes(expected).substr(1));
    // Both files are refused, yet each load still moves the last folder to other/.
    for (const char* name : {"other/corvale.cfg", "other/short.cfg"}) {
        script().ChooseFile(dir / name);
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "blinky") << name;
        EXPECT_EQ(form.m_Setting.m_LastDir, dir / "other/");
    }
    // A cancelled open dialog changes nothing and shows no box.
    script().CancelFileDialog();
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "blinky");
    EXPECT_TRUE(boxes.Texts().empty());
    const auto opens = script().Shown(ui::TShown::OpenDialog);
    // Four open dialogs: the reload, the two refused files and the cancelled one. The first opens
    // at sets/, left by the save; the last opens at other/.
    ASSERT_EQ(opens.size(), 4u);
    EXPECT_EQ(opens[0].InitialDir, dir / "sets/");
    EXPECT_EQ(opens[3].InitialDir, dir / "other/");
}

TEST_F(AppTest, ElverinValidatesNamesAndPrefixes) {
    struct Case {
        const char* name;
        int card0;
        const char* prefix0;
        int card1;
        const char* prefix1;
        const char* message;  // "" accepted
    };
    const char* const badName = "Project Name can only contain letters, digits and underscores.";
    const char* const badPrefix = "Prefix Name can only contain letters, digits and underscores.";
    // Name rules come before prefix rules, so an empty name is reported even when the headers
    // clash. A clash needs the same card type with equal prefixes, empty or not; GPIO Default on
    // both headers with no prefix is the one accepted case.
    const Case cases[] = {
        {"", NONE, "", NONE, "", "Project Name cannot be empty."},
        {"", VX8, "a", VX8, "a", "Project Name cannot be empty."},
        {"my proj", NONE, "", NONE, "", badName},
        {"proj-1", NONE, "", NONE, "", badName},
        {"../up", NONE, "", NONE, "", badName},
        // A top module needs a name Verilog takes as one.
        {"1st_Project", NONE, "", NONE, "", "Project Name must begin with a letter or an underscore."},
        {"wire", NONE, "", NONE, "", "Project Name cannot be a Verilog keyword: it names the project's top-level module."},
        {"_wire", NONE, "", NONE, "", ""},
        {"Module", NONE, "", NONE, "", ""},  // keywords are lower case
        {"p", VX8, "9x_", NONE, "", "Prefix Name must begin with a letter or an underscore."},
        {"p", VX8, "a-b", NONE, "", badPrefix},
        {"p", NONE, "", PUJ, "x/", badPrefix},
        {"p", VX8, "a b", VX8, "a b", badPrefix},
        {"p", NONE, "a-b", NONE, "", ""},  // a prefix without card goes nowhere
        {"p", VX8, "x_", VX8, "x_", kClash},
        {"p", VX8, "", VX8, "", kClash},
        {"p", GPIO_DEFAULT, "g_", GPIO_DEFAULT, "g_", kClash},
        {"p", GPIO_DEFAULT, "", GPIO_DEFAULT, "", ""},
        {"p", VX8, "a_", VX8, "b_", ""},
        {"p", VX8, "x_", PUJ, "x_", ""},
    };
    TFormElverin& form = Start();
    for (const Case& c : cases) {
        boxes.Clear();
        form.EditProjectName->UserType(c.name);
        form.ComboBoxGpio0->UserSelect(c.card0);
        form.EditPrefixGpio0->UserType(c.prefix0);
        form.ComboBoxGpio1->UserSelect(c.card1);
        form.EditPrefixGpio1->UserType(c.prefix1);
        // An empty message means Validate passes with no box. Otherwise it fails with exactly one
        // error box holding that message.
        const std::string message = c.message;
        EXPECT_EQ(form.Validate(), message.empty()) << c.name << " " << c.prefix0;
        if (message.empty()) {
            EXPECT_TRUE(boxes.Texts().empty()) << c.name << " " << c.prefix0;
            continue;
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{message}) << c.name << " " << c.prefix0;
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Error);
    }
    // Save Setting and Generate refuse before any dialog or folder.
    form.EditProjectName->UserType("bad name");
    boxes.Clear();
    form.ButtonSave->UserClick();
    form.ButtonGen->UserClick();
    // Each button shows the name error once, and neither a save dialog nor the CodeGenerated
    // folder appears.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{badName, badName}));
    EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());
    EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));
    // Names longer than the record's field cannot be typed.
    form.EditProjectName->UserType(std::string(200, 'n'));
    EXPECT_EQ(form.EditProjectName->Text(), std::string(127, 'n'));
}

TEST_F(AppTest, ElverinShowsLoadedRecordsSafely) {
    ELVERIN_CONFIG odd = ElverinDefaults();
    std::memset(odd.szProjectName, 'A', sizeof odd.szProjectName);  // no NUL at all
    // Any nonzero flag, such as 7, shows as ticked.
    odd.bHPS = 7;
    odd.bOSC = 0;
    odd.nGpioDaughterId[GPIO_0] = NONE;
    odd.nGpioDaughterId[GPIO_1] = DAUGHTER_VX8;
    SetRecordText(odd.szGpioPrefixName[GPIO_0], "kept");
    std::memset(odd.szGpioPrefixName[GPIO_1], 'B', 128);  // no NUL either
    test_support::WriteFile(DefaultCfg(), Bytes(odd));
    TFormElverin& form = Start();
    // A name with no terminating byte is shown as its first 127 characters. Header 1's prefix is
    // cut the same way.
    EXPECT_EQ(form.EditProjectName->Text(), std::string(127, 'A'));
    EXPECT_TRUE(form.CheckBoxHPS->Checked());
    EXPECT_FALSE(form.CheckBoxOSC->Checked());
    EXPECT_EQ(form.ComboBoxGpio0->ItemIndex(), NONE);
    EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), VX8);
    EXPECT_EQ(form.EditPrefixGpio0->Text(), "");  // the prefix of no card is not shown
    EXPECT_EQ(form.EditPrefixGpio1->Text(), std::string(127, 'B'));

    // Records the form cannot show are not taken: another board's record of
    // the same length, and card ids that are no card or not in Elverin's
    // list. The defaults are shown.
    struct Refused {
        const char* what;
        u8 boardId, card0, card1;
    };
    const Refused refused[] = {
        {"another board", MAINBOARD_CORVALE, NONE, DAUGHTER_VX8},
        {"no card", MAINBOARD_ELVERIN, 200, NONE},
        {"an 80-pin card", MAINBOARD_ELVERIN, NONE, DAUGHTER_QOR_GPIO},
        {"an HSMC card", MAINBOARD_ELVERIN, DAUGHTER_HSMC_DEFAULT, NONE},
    };
    // Stop runs before each case, so Start reads default.cfg anew. Each case starts from the odd
    // record, so the defaults must show through: OSC ticked though odd clears it, and HPS unticked
    // though odd sets it.
    for (const Refused& r : refused) {
        Stop();
        ELVERIN_CONFIG other = odd;
        other.BoardId = r.boardId;
        other.nGpioDaughterId[GPIO_0] = r.card0;
        other.nGpioDaughterId[GPIO_1] = r.card1;
        test_support::WriteFile(DefaultCfg(), Bytes(other));
        TFormElverin& fresh = Start();
        EXPECT_EQ(fresh.EditProjectName->Text(), "Elverin") << r.what;
        EXPECT_TRUE(fresh.CheckBoxOSC->Checked()) << r.what;
        EXPECT_FALSE(fresh.CheckBoxHPS->Checked()) << r.what;
        EXPECT_EQ(fresh.ComboBoxGpio1->ItemIndex(), NONE) << r.what;
    }
}

TEST_F(AppTest, ElverinExitAndTheCloseBoxWriteDefaultCfg) {
    for (const bool closeBox : {false, true}) {
        // Removing default.cfg and resetting the application lets each pass start from the
        // defaults and see only its own termination.
        platform::DeleteFileIfExists(DefaultCfg());
        ui::Application().ResetForTesting();
        TFormElverin& form = Start();
        form.EditProjectName->UserType(closeBox ? "closed" : "exited");
        form.ComboBoxGpio1->UserSelect(PUJ);
        // A prefix typed while the header has no card is kept in the record.
        form.EditPrefixGpio0->UserType("unused_");
        // Both ways of leaving report success, end the application and hide the form. They write
        // default.cfg with the name, PUJ on header 1 and the unused prefix.
        if (closeBox)
            EXPECT_TRUE(main->UserClose());
        else
            EXPECT_TRUE(form.ButtonExit->UserClick());
        EXPECT_TRUE(ui::Application().Terminated());
        EXPECT_FALSE(form.Visible());
        const ELVERIN_CONFIG saved = RecordOf<ELVERIN_CONFIG>(test_support::ReadFile(DefaultCfg()));
        EXPECT_EQ(RecordText(saved.szProjectName), closeBox ? "closed" : "exited");
        EXPECT_EQ(saved.nGpioDaughterId[GPIO_1], DAUGHTER_PUJ);
        EXPECT_EQ(RecordText(saved.szGpioPrefixName[GPIO_0]), "unused_");
        EXPECT_TRUE(boxes.Texts().empty());
        Stop();

        // The next start shows what was left.
        TFormElverin& again = Start();
        EXPECT_EQ(again.EditProjectName->Text(), closeBox ? "closed" : "exited");
        EXPECT_EQ(again.ComboBoxGpio1->ItemIndex(), PUJ);
        // The stored unused prefix is not shown, since header 0 has no card.
        EXPECT_EQ(again.EditPrefixGpio0->Text(), "");
        Stop();
    }
}

TEST_F(AppTest, ElverinLeavesWithoutDefaultCfgOnlyThroughExit) {
    // Ending the program otherwise (the main window deleted) writes none.
    TFormElverin& form = Start();
    form.EditProjectName->UserType("lost");
    Stop();
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));

    // Exit when "default.cfg" cannot be written: the box, then the end.
    Start();
    // A folder at the default.cfg path makes the write fail. Exit then shows "Failed to create
    // file." and still ends the application.
    std::filesystem::create_directory(DefaultCfg());
    main->m_pFormElverin->ButtonExit->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to create file."});
    EXPECT_TRUE(ui::Application().Terminated());
}

// Even when the save dialog is cancelled, the form copies its controls into its record, but no
// default.cfg is written.
TEST_F(AppTest, ElverinSaveSettingCancelledStillKeepsTheControlsInItsRecord) {
    TFormElverin& form = Start();
    form.EditProjectName->UserType("not_saved_to_a_file");
    script().CancelFileDialog();
    form.ButtonSave->UserClick();
    EXPECT_EQ(RecordText(form.m_Setting.m_Config.szProjectName), "not_saved_to_a_file");
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
}

}  // namespace
