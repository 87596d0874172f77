// The Gristane form driven as a user drives it: its defaults and Default
// Setting, the Pmod header mode with its stored prefix, the records it takes,
// the left-Ctrl question, and a project of both header modes generated
// through it.
#include <algorithm>

#include "FormTestSteps.h"
#include "boards/cyclone_v/DunmothConfig.h"
#include "boards/cyclone_v/CONFIG_GRISTANE.h"
#include "boards/cyclone_v/UI_GRISTANE.h"

using namespace app_test;
using namespace form_steps;

namespace {

// The record a fresh Gristane form should write. Brace initialization leaves every field not set
// here at zero, so the PMOD mode is None and its prefix empty. The fourteen flags set match the
// twenty boxes of Boxes minus the six the first test expects unticked.
GRISTANE_CONFIG Defaults() {
    GRISTANE_CONFIG c{};
    c.BoardId = MAINBOARD_GRISTANE;
    // Size carries this record type's own size; a record of another type, such as Dunmoth's,
    // differs in size and is refused.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "MAX10");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bHex = c.bPowerMonitor = c.bGSensor = c.bHumiditySensor = 1;
    c.bLightSensor = c.bAudio = c.bHdmiRx = c.bSdCard = c.bQspiFlash = c.bUart2Usb = 1;
    return c;
}

class GristaneFormTest : public AppTest {
protected:
    // Starts the application only on the first call, so a test can call Show again without a
    // second start. ShowForm records a failure if the main window's form is not a TFormGristane.
    TFormGristane& Show() {
        if (!main) Start();
        return ShowForm<TFormGristane>(*main, MAINBOARD_GRISTANE);
    }
    // The twenty peripheral boxes in one list, used to check the defaults box by box and to toggle
    // or tick all of them. ShapeADC has no box here.
    static std::vector<ui::TCheckBox*> Boxes(TFormGristane& f) {
        return {f.CheckBoxOSC,         f.CheckBoxLED,        f.CheckBoxHex,          f.CheckBoxGSensor,
                f.CheckBoxLightSensor, f.CheckBoxHdmiRx,     f.CheckBoxQspiFlash,    f.CheckBoxDDR3,
                f.CheckBoxPS2,         f.CheckBoxMIPI,       f.CheckBoxButton,       f.CheckBoxSwitch,
                f.CheckBoxPowerMonitor, f.CheckBoxHumiditySensor, f.CheckBoxAudio,   f.CheckBoxSdCard,
                f.CheckBoxUart2Usb,    f.CheckBoxEthernet,   f.CheckBoxDAC,          f.CheckBoxFYR2};
    }
};

TEST_F(GristaneFormTest, StartsWithItsDefaultsAndDefaultSettingRestoresThem) {
    TFormGristane& form = Show();
    EXPECT_EQ(form.ClientWidth(), 793);
    EXPECT_EQ(form.ClientHeight(), 559);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Gristane MAX 10 FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Gristane_BITMAP");
    EXPECT_EQ(form.ButtonDefault->Caption(), "Default Setting");
    EXPECT_EQ(form.ButtonDefault->Name(), "ButtonDefault");
    EXPECT_EQ(form.EditProjectName->Text(), "MAX10");
    EXPECT_EQ(form.CheckBoxHex->Caption(), "7-Segment x2");
    EXPECT_EQ(form.CheckBoxFYR2->Caption(), "Touch Panel");
    // Every box of Boxes not in this list must start ticked.
    const std::vector<ui::TCheckBox*> off = {form.CheckBoxPS2, form.CheckBoxDDR3, form.CheckBoxEthernet,
                                             form.CheckBoxDAC, form.CheckBoxMIPI, form.CheckBoxFYR2};
    // find returns end only for a box not in off, so those boxes are expected ticked; the box name
    // is printed on failure.
    for (ui::TCheckBox* box : Boxes(form))
        EXPECT_EQ(box->Checked(), std::find(off.begin(), off.end(), box) == off.end()) << box->Name();
    EXPECT_EQ(form.ComboBoxPMOD->Items().Items(), (std::vector<std::string>{"None", "Default"}));
    EXPECT_EQ(form.ComboBoxPMOD->ItemIndex(), 0);
    EXPECT_EQ(form.EditPrefixPMOD->Text(), "");
    EXPECT_FALSE(form.ShapePMOD->Visible());
    EXPECT_FALSE(form.ImageGpio0->Visible());
    EXPECT_TRUE(form.ShapeADC->Visible());  // no control drives it
    EXPECT_FALSE(form.ShapeDAC->Visible());
    EXPECT_TRUE(form.ShapeHex->Visible());

    // Changes, then Default Setting: the defaults again, header None with an
    // empty prefix.
    form.EditProjectName->UserType("changed");
    // One click on each box inverts it: the fourteen ticked become unticked and the six unticked
    // become ticked, which is why the DAC frame shows and the Hex frame hides below.
    for (ui::TCheckBox* box : Boxes(form)) box->UserClick();
    form.ComboBoxPMOD->UserSelect(1);
    form.EditPrefixPMOD->UserType("p_");
    EXPECT_TRUE(form.ShapePMOD->Visible());
    EXPECT_TRUE(form.ShapeDAC->Visible());
    EXPECT_FALSE(form.ShapeHex->Visible());
    EXPECT_TRUE(form.ShapeADC->Visible());
    form.ButtonDefault->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "MAX10");
    EXPECT_EQ(form.ComboBoxPMOD->ItemIndex(), 0);
    EXPECT_EQ(form.EditPrefixPMOD->Text(), "");
    EXPECT_FALSE(form.ShapePMOD->Visible());
    // Exit writes the settings file, so comparing its bytes with Defaults proves Default Setting
    // also reset the flags and the header mode, not just the controls checked above.
    form.ButtonExit->UserClick();
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(Defaults()));
}

TEST_F(GristaneFormTest, TheHeaderPrefixIsStoredButNamesNoPin) {
    TFormGristane& form = Show();
    form.ComboBoxPMOD->UserSelect(1);
    form.EditPrefixPMOD->UserType("PFX_");
    form.ComboBoxPMOD->UserSelect(0);
    // Mode None does not clear the typed prefix.
    EXPECT_EQ(form.EditPrefixPMOD->Text(), "PFX_");  // None keeps the text
    script().ChooseFile(dir / "none.cfg");
    form.ButtonSave->UserClick();
    // RecordOf reads the file back as a record: it holds mode None and still the prefix "PFX_".
    GRISTANE_CONFIG saved = RecordOf<GRISTANE_CONFIG>(test_support::ReadFile(dir / "none.cfg"));
    EXPECT_EQ(saved.nPMODMode, PMOD_MODE_NONE);
    EXPECT_EQ(RecordText(saved.szPMODPrefixName), "PFX_");
    script().ChooseFile(dir / "none.cfg");
    form.ButtonLoad->UserClick();
    // Loading the file shows an empty prefix, although the record holds "PFX_".
    EXPECT_EQ(form.EditPrefixPMOD->Text(), "");  // a record with mode None shows none

    // The same record with mode Default: the form then shows the stored prefix.
    saved.nPMODMode = PMOD_MODE_DEFAULT;
    LoadFile(form, script(), dir / "pmod.cfg", Bytes(saved));
    EXPECT_EQ(form.ComboBoxPMOD->ItemIndex(), 1);
    EXPECT_EQ(form.EditPrefixPMOD->Text(), "PFX_");
    const std::string qpf = Generate(form, script(), dir, "MAX10");
    const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    // The header pins keep the GPIO bus name and the prefix appears nowhere in the .qsf.
    EXPECT_TRUE(Contains(qsf, "PIN_Y17 -to GPIO[0]"));
    EXPECT_FALSE(Contains(qsf, "PFX_"));
}

// Three records are refused without a message: a PMOD mode of 2, past the combo's two items None
// and Default; another board id; and a record of another type. Each leaves the typed name "mine";
// a good record afterwards proves loading still works.
TEST_F(GristaneFormTest, TakesOnlyRecordsItCanShow) {
    GRISTANE_CONFIG mode2 = Defaults(), other = Defaults();
    mode2.nPMODMode = 2;
    other.BoardId = MAINBOARD_DUNMOTH;
    TFormGristane& form = Show();
    form.EditProjectName->UserType("mine");
    for (const GRISTANE_CONFIG& bad : {mode2, other}) {
        LoadFile(form, script(), dir / "bad.cfg", Bytes(bad));
        EXPECT_EQ(form.EditProjectName->Text(), "mine");
    }
    // A Dunmoth record is another size.
    LoadFile(form, script(), dir / "bad.cfg", Bytes(DUNMOTH_CONFIG{}));
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_TRUE(boxes.Texts().empty());
    LoadFile(form, script(), dir / "good.cfg", Bytes(Defaults()));
    EXPECT_EQ(form.EditProjectName->Text(), "MAX10");
}

TEST_F(GristaneFormTest, LeftCtrlOnlyAsksForTheFolder) {
    TFormGristane& form = Show();
    ui::Application().SetLeftCtrlDown(true);
    // Beeps are counted from here, so the check is relative to any beeps before.
    const unsigned long beeps = platform::BeepCount();
    script().ChooseFile(dir / "batch/MAX10.qpf");
    form.ButtonGen->UserClick();
    // Released before the checks so no later step sees the key pressed.
    ui::Application().SetLeftCtrlDown(false);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    const auto dialogs = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog proposes the usual project folder even with left Ctrl held.
    EXPECT_EQ(dialogs[0].InitialDir, dir / "CodeGenerated/MAX10/MAX10/");
    EXPECT_EQ(dialogs[0].FileName, "MAX10.qpf");
    EXPECT_TRUE(boxes.Texts().empty());
    // The chosen folder is never created, so nothing was generated.
    EXPECT_FALSE(platform::DirectoryExists(dir / "batch"));
}

TEST_F(GristaneFormTest, BothHeaderModesGiveProjectsTheToolsAccept) {
    TFormGristane& form = Show();
    // Every group.
    for (ui::TCheckBox* box : Boxes(form)) {
        if (!box->Checked()) box->UserClick();
    }
    // Mode 0 is the None item and 1 the Default item.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        boxes.Clear();
        // A project name per mode, "pmod0" and "pmod1", gives each generation its own folder.
        form.EditProjectName->UserType(platform::Format("pmod%d", mode));
        form.ComboBoxPMOD->UserSelect(mode);
        const std::string qpf = Generate(form, script(), dir, "MAX10");
        // Anything but the single success box stops the test before the project files are read.
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{SuccessText(qpf)});
        // A "-to GPIO[7]" line appears only with the header in Default mode.
        EXPECT_EQ(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf")), "-to GPIO[7]"), mode == 1);
        // The board is built from the form's own record, so ExpectToolsAccept checks the files
        // against exactly what the form generated; 0 is passed as boardClocks.
        GRISTANE_CONFIG rec{};
        form.UIToConfig(rec);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_GRISTANE(&board, rec));
        ExpectToolsAccept(board, qpf, 0);
    }
}

}  // namespace
