// The Belvarn form driven as a user drives it: its defaults, the records it
// takes (the second header's places stay as loaded), the HPS frames, the
// left-Ctrl batch over the header's cards, and projects generated through it.
#include "FormTestSteps.h"
#include "boards/cyclone_v/CONFIG_BELVARN.h"
#include "boards/cyclone_v/UI_BELVARN.h"

using namespace app_test;
using namespace form_steps;

namespace {

// Combo items of the header card list.
enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, PUJ = 3, FYR = 4, NOVQ = 5, FYR2 = 6 };

// The record an untouched Belvarn form writes: zero-initialised, so HPS is off, the one header is
// None and the reserved places are all zero.
BELVARN_CONFIG Defaults() {
    BELVARN_CONFIG c{};
    c.BoardId = MAINBOARD_BELVARN;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Belvarn");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bHDMI = c.bDDR3 = c.bAudio = c.bVideoIn = c.bADC = c.bSeg7 =
        c.bIR = c.bPS2 = 1;
    return c;
}

// Show starts the main window (which opens on Elverin) and then switches it to the Belvarn form.
class BelvarnFormTest : public AppTest {
protected:
    TFormBelvarn& Show() {
        Start();
        return ShowForm<TFormBelvarn>(*main, MAINBOARD_BELVARN);
    }
    // The nine frames of the hard processor; all of them follow the HPS box together.
    static std::vector<ui::TShape*> HpsFrames(TFormBelvarn& f) {
        return {f.ShapeHPS,    f.ShapeHpsDDR3,  f.ShapeHpsEthernet, f.ShapeHpsSdcard,   f.ShapeHpsUsb,
                f.ShapeHpsUart, f.ShapeHpsRUX, f.ShapeHpsLCD,      f.ShapeHpsLedButton};
    }
};

TEST_F(BelvarnFormTest, StartsWithItsDefaults) {
    TFormBelvarn& form = Show();
    EXPECT_EQ(form.Caption(), "Belvarn V1.0.0");
    EXPECT_EQ(form.ClientWidth(), 794);
    EXPECT_EQ(form.ClientHeight(), 515);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Belvarn FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Belvarn_BITMAP");
    EXPECT_EQ(form.ImageBoard->Width(), 400);
    EXPECT_EQ(form.ImageBoard->Height(), 297);
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
    EXPECT_EQ(form.EditProjectName->Text(), "Belvarn");
    for (ui::TCheckBox* box : {form.CheckBoxOSC, form.CheckBoxLED, form.CheckBoxButton, form.CheckBoxVGA,
                               form.CheckBoxHDMI, form.CheckBoxAudio, form.CheckBoxDDR3, form.CheckBoxSeg7,
                               form.CheckBoxSwitch, form.CheckBoxIR, form.CheckBoxVideoIn, form.CheckBoxADC,
                               form.CheckBoxPS2})
        EXPECT_TRUE(box->Checked()) << box->Name();
    EXPECT_FALSE(form.CheckBoxHPS->Checked());
    EXPECT_EQ(form.CheckBoxDDR3->Caption(), "DDR3, 1GB");
    // The thirteen frames of the ticked groups show in yellow, while the one header's frame stays
    // hidden with no card chosen.
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeVGA, form.ShapeHdmi, form.ShapeLED, form.ShapeSeg7,
                              form.ShapePS2, form.ShapeButton, form.ShapeSwitch, form.ShapeVideoIn, form.ShapeDDR3,
                              form.ShapeADC, form.ShapeIR, form.ShapeAudio}) {
        EXPECT_TRUE(frame->Visible()) << frame->Name();
        EXPECT_EQ(frame->Pen().Color, ui::clYellow) << frame->Name();
    }
    EXPECT_FALSE(form.ShapeGpio->Visible());
    // The dotted line marks nothing drawn on the board: it stays hidden.
    EXPECT_FALSE(form.ShapeKVIR23->Visible());
    // The hard processor's frames: aqua, all following the HPS box.
    for (ui::TShape* frame : HpsFrames(form)) {
        EXPECT_FALSE(frame->Visible()) << frame->Name();
        EXPECT_EQ(frame->Pen().Color, ui::RGBColor(0, 255, 255)) << frame->Name();
        EXPECT_EQ(frame->Pen().Width, 3) << frame->Name();
    }
    // Ticking HPS shows all nine frames; the second click clears it again, so the record Exit
    // writes below still equals Defaults().
    form.CheckBoxHPS->UserClick();
    for (ui::TShape* frame : HpsFrames(form)) EXPECT_TRUE(frame->Visible()) << frame->Name();
    form.CheckBoxHPS->UserClick();

    // Unlike Abrisk's list, this one has no 80-pin card; the enum at the top indexes these seven
    // items.
    EXPECT_EQ(form.ComboBoxGpio->Items().Items(),
              (std::vector<std::string>{"None", "GPIO Default", TDaughterBoard::BoardName(DAUGHTER_VX8),
                                        TDaughterBoard::BoardName(DAUGHTER_PUJ),
                                        TDaughterBoard::BoardName(DAUGHTER_FYR),
                                        TDaughterBoard::BoardName(DAUGHTER_NOVQ),
                                        TDaughterBoard::BoardName(DAUGHTER_FYR2)}));
    EXPECT_EQ(form.ComboBoxGpio->DropDownCount(), 7);
    // One header, so the list of card combos holds just this one.
    EXPECT_EQ(form.m_pDaughterCombo, std::vector<ui::TComboBox*>{form.ComboBoxGpio});
    EXPECT_EQ(form.ImageGpio0->Name(), "ImageGpio0");
    // With a single header on None, the both-default case is never met.
    EXPECT_FALSE(form.IsBothGpioDefault());

    form.ButtonExit->UserClick();
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(Defaults()));
}

// The record's GPIO_1 card, prefix and Reserved1 bytes are set to values the form never shows
// (0xEE, "reserved", 7); the saved file proves they are carried through untouched.
TEST_F(BelvarnFormTest, TakesOnlyRecordsItCanShowAndKeepsTheReservedPlaces) {
    BELVARN_CONFIG good = Defaults();
    SetRecordText(good.szProjectName, "loaded");
    good.nGpioDaughterId[GPIO_0] = DAUGHTER_NOVQ;
    SetRecordText(good.szGpioPrefixName[GPIO_0], "n_");
    // The second header's places are reserved: whatever they hold stays.
    good.nGpioDaughterId[GPIO_1] = 0xEE;
    SetRecordText(good.szGpioPrefixName[GPIO_1], "reserved");
    good.Reserved1[1] = 7;
    // Each copy breaks `good` in one way: an 80-pin card the list lacks, or another board's id.
    BELVARN_CONFIG qor = good, abrisk = good;
    qor.nGpioDaughterId[GPIO_0] = DAUGHTER_QOR_GPIO;  // the 80-pin card is not in the list
    abrisk.BoardId = MAINBOARD_ABRISK;
    TFormBelvarn& form = Show();
    // After each refused load the form still shows its defaults.
    for (const BELVARN_CONFIG& bad : {qor, abrisk}) {
        LoadFile(form, script(), dir / "bad.cfg", Bytes(bad));
        EXPECT_EQ(form.EditProjectName->Text(), "Belvarn");
        EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), NONE);
    }
    LoadFile(form, script(), dir / "good.cfg", Bytes(good));
    EXPECT_EQ(form.EditProjectName->Text(), "loaded");
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), NOVQ);
    EXPECT_EQ(form.EditPrefixGpio->Text(), "n_");
    EXPECT_TRUE(form.ShapeGpio->Visible());
    EXPECT_TRUE(form.ImageGpio0->Visible());

    // None keeps the typed prefix; Save Setting stores it with the reserved
    // places as loaded.
    form.ComboBoxGpio->UserSelect(NONE);
    EXPECT_FALSE(form.ShapeGpio->Visible());
    EXPECT_FALSE(form.ImageGpio0->Visible());
    EXPECT_EQ(form.EditPrefixGpio->Text(), "n_");
    // Answers the next file dialog with saved.cfg, so Save Setting writes there.
    script().ChooseFile(dir / "saved.cfg");
    form.ButtonSave->UserClick();
    // The expected file is `good` with only GPIO-0's card cleared: the prefix "n_" and every
    // reserved place stay as loaded.
    BELVARN_CONFIG saved = good;
    saved.nGpioDaughterId[GPIO_0] = 0;
    EXPECT_EQ(test_support::ReadFile(dir / "saved.cfg"), Bytes(saved));
}

TEST_F(BelvarnFormTest, LeftCtrlGeneratesOneProjectPerCard) {
    TFormBelvarn& form = Show();
    form.EditProjectName->UserType("mine");
    form.EditPrefixGpio->UserType("A_");
    // With left Ctrl held, Generate makes one project for each card instead of one for the form.
    ui::Application().SetLeftCtrlDown(true);

    // An empty project name: its box only, no beep, no question.
    form.EditProjectName->UserType("");
    // The beep count so far; the empty name must add no beep.
    const unsigned long beeps = platform::BeepCount();
    form.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    EXPECT_EQ(platform::BeepCount(), beeps);
    // No save dialog is shown: the empty name stops the batch before any question.
    EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());

    boxes.Clear();
    form.EditProjectName->UserType("mine");
    // A preset answer for the folder question; the batch writes its projects beside this chosen
    // file.
    const std::string batch = dir / "batch/";
    script().ChooseFile(batch + "mine.qpf");
    form.ButtonGen->UserClick();
    EXPECT_GT(platform::BeepCount(), beeps);  // the batch's beep (merges may beep too)
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    const auto dialogs = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog opens in CodeGenerated/Belvarn/<project name>/ under the program folder.
    EXPECT_EQ(dialogs[0].InitialDir, dir / "CodeGenerated/Belvarn/mine/");
    // One project for each list item but None, named Belvarn_GPIO_ and the card's name, each in a
    // folder of that name.
    for (const char* name : {"Belvarn_GPIO_GPIO_Default", "Belvarn_GPIO_VX8", "Belvarn_GPIO_PUJ", "Belvarn_GPIO_FYR",
                             "Belvarn_GPIO_NOVQ", "Belvarn_GPIO_FYR2"}) {
        const std::string qsf = batch + name + "/" + name + ".qsf";
        ASSERT_TRUE(platform::FileExists(qsf)) << name;
        // Each project holds the ticked groups and this pass's card with the
        // prefix as it stands.
        const std::string text = test_support::ReadFile(qsf);
        // Each project carries the typed A_ prefix on its card's pins and CLOCK_50 from the ticked
        // oscillator.
        EXPECT_TRUE(Contains(text, "-to A_")) << name;
        EXPECT_TRUE(Contains(text, "-to CLOCK_50")) << name;
    }
    // The form shows what it showed before.
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), NONE);
    EXPECT_EQ(form.EditPrefixGpio->Text(), "A_");

    // Cancelling the folder question writes nothing more.
    script().CancelFileDialog();
    form.EditProjectName->UserType("other");
    form.ButtonGen->UserClick();
    EXPECT_FALSE(platform::FileExists(batch + "other.qpf"));
    // Releases Ctrl so the state does not leak into what follows.
    ui::Application().SetLeftCtrlDown(false);
}

TEST_F(BelvarnFormTest, GeneratedProjectsPassTheOutsideTools) {
    struct Case {
        const char* Project;
        bool Hps;
        int Card;
        const char* Prefix;
        const char* Present;
    } cases[] = {
        {"plain", false, NONE, "", "-to CLOCK4_50"},
        {"gpio", true, GPIO_DEFAULT, "", "PIN_AA26 -to GPIO[0]"},
        {"lcd", false, FYR2, "lcd_", "-to lcd_"},
    };
    TFormBelvarn& form = Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Project);
        boxes.Clear();
        form.EditProjectName->UserType(c.Project);
        if (form.CheckBoxHPS->Checked() != c.Hps) form.CheckBoxHPS->UserClick();
        form.ComboBoxGpio->UserSelect(c.Card);
        form.EditPrefixGpio->UserType(c.Prefix);
        const std::string qpf = Generate(form, script(), dir, "Belvarn");
        std::vector<std::string> expected = {SuccessText(qpf)};
        if (c.Hps) expected.push_back(kHpsNotice);
        ASSERT_EQ(boxes.Texts(), expected);
        const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
        EXPECT_TRUE(Contains(qsf, c.Present));

        BELVARN_CONFIG rec{};
        form.UIToConfig(rec);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_BELVARN(&board, rec));
        // Only a chosen card is attached; the header's connector takes the form's prefix.
        if (rec.nGpioDaughterId[GPIO_0] != 0) {
            ASSERT_TRUE(pin_table_checks::Attach(board, MASTER_CONN_GPIO_0, rec.nGpioDaughterId[GPIO_0], c.Prefix));
        }
        // The JTAG clock and the video, two audio and VGA clocks.
        ExpectToolsAccept(board, qpf, 5);
    }
}

}  // namespace
