// The Dunmoth form driven as a user drives it: its defaults, the header mode
// with its pictures, frames and stored prefix, the hidden revision the form
// starts at C, the records it takes, the left-Ctrl question, and a project
// of every header mode generated through it.
#include "FormTestSteps.h"
#include "boards/cyclone_v/CONFIG_DUNMOTH.h"
#include "boards/cyclone_v/UI_DUNMOTH.h"

using namespace app_test;
using namespace form_steps;

namespace {

// Item indexes of ComboBoxBBB, in the order checked below (None, Default, WIFI-BLE, BBB Mode 7).
// The same numbers are stored as nBBBMode, as the save at None shows.
enum { NONE = 0, DEFAULT = 1, WIFI_BLE = 2, MODE_7 = 3 };

// Expected starting record: Size taken from sizeof the record, revision C, and every peripheral
// flag set except DDR3, MIPI and SMA ADC. Those three stay zero, along with the header mode and
// prefix.
DUNMOTH_CONFIG Defaults() {
    DUNMOTH_CONFIG c{};
    c.BoardId = MAINBOARD_DUNMOTH;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Dunmoth");
    c.bOSC = c.bLED = c.bButton = c.bCapButton = c.bSwitch = c.bHdmiTx = c.bTempSensor = c.bGSensor = c.bUsb = 1;
    c.bEthernet = c.bSdCard = c.bFlash = c.bAudio = c.bLightSensor = c.bHumiditySensor = c.bPowerMonitor = 1;
    c.nBoardRev = DUNMOTH_REV_C;
    return c;
}

class DunmothFormTest : public AppTest {
protected:
    // Starts the application on first use, then shows the Dunmoth form through the main window, so
    // later calls in one test reuse that window.
    TFormDunmoth& Show() {
        if (!main) Start();
        return ShowForm<TFormDunmoth>(*main, MAINBOARD_DUNMOTH);
    }
    // Generates a project through the form and reads the .qsf file that sits beside the returned
    // .qpf path.
    std::string Qsf(TFormDunmoth& form) {
        return test_support::ReadFile(platform::ChangeFileExt(Generate(form, script(), dir, "Dunmoth"), ".qsf"));
    }
};

TEST_F(DunmothFormTest, StartsWithItsDefaultsAtRevisionC) {
    TFormDunmoth& form = Show();
    EXPECT_EQ(form.ClientWidth(), 794);
    EXPECT_EQ(form.ClientHeight(), 517);
    EXPECT_EQ(form.LabelBoardName->Caption(), "MAX 10 Dunmoth FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Dunmoth_BITMAP");
    EXPECT_EQ(form.PanelBoard->Name(), "PanelBoard");
    EXPECT_EQ(form.PanelBoard->Height(), 365);  // taller by the hidden revision row
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
    // This form has no default-setting button: the pointer is null rather than a hidden control.
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    EXPECT_EQ(form.EditProjectName->Text(), "Dunmoth");
    for (ui::TCheckBox* box :
         {form.CheckBoxOSC, form.CheckBoxLED, form.CheckBoxSwitch, form.CheckBoxLightSensor, form.CheckBoxPowerMonitor,
          form.CheckBoxHdmiTx, form.CheckBoxFlash, form.CheckBoxEthernet, form.CheckBoxButton, form.CheckBoxCapButton,
          form.CheckBoxHumiditySensor, form.CheckBoxTempSensor, form.CheckBoxUsb, form.CheckBoxAudio,
          form.CheckBoxSdCard, form.CheckBoxGSensor}) {
        EXPECT_TRUE(box->Checked()) << box->Name();
        EXPECT_TRUE(box->Visible()) << box->Name();
    }
    // DDR3, MIPI and SMA ADC start unticked, and the SMA ADC box is also hidden, so a user cannot
    // tick it.
    for (ui::TCheckBox* box : {form.CheckBoxDDR3, form.CheckBoxMIPI, form.CheckBoxSmaADC})
        EXPECT_FALSE(box->Checked()) << box->Name();
    EXPECT_FALSE(form.CheckBoxSmaADC->Visible());
    EXPECT_EQ(form.CheckBoxSmaADC->Caption(), "??? SMA ADC");
    for (ui::TShape* frame : {form.ShapeDDR3, form.ShapeMIPI, form.ShapeSMA_ADC, form.ShapeBBB_P8, form.ShapeBBB_P9})
        EXPECT_FALSE(frame->Visible()) << frame->Name();
    EXPECT_TRUE(form.ShapeCapButton->Visible());
    EXPECT_EQ(form.ComboBoxBBB->Items().Items(),
              (std::vector<std::string>{"None", "Default", "WIFI-BLE", "BBB Mode 7"}));
    EXPECT_EQ(form.ComboBoxBBB->ItemIndex(), NONE);
    // Both a change handler and a click handler are wired to the header mode combo.
    EXPECT_TRUE(form.ComboBoxBBB->OnChange != nullptr);
    EXPECT_TRUE(form.ComboBoxBBB->OnClick != nullptr);
    EXPECT_EQ(form.EditPrefixBBB->Text(), "");
    EXPECT_EQ(form.EditPrefixBBB->MaxLength(), 127);
    EXPECT_FALSE(form.ImageBBB->Visible());
    // The revision combo and its label stay hidden, yet the combo still holds revision C.
    EXPECT_FALSE(form.ComboBoxBoardRev->Visible());
    EXPECT_FALSE(form.LabelRevision->Visible());
    EXPECT_EQ(form.ComboBoxBoardRev->Items().Items(),
              (std::vector<std::string>{"revision A", "revision B", "revision C"}));
    EXPECT_EQ(form.ComboBoxBoardRev->ItemIndex(), DUNMOTH_REV_C);

    // Exit writes default.cfg. Opening and closing without edits must write exactly the Defaults
    // record, revision C included.
    form.ButtonExit->UserClick();
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(Defaults()));
}

TEST_F(DunmothFormTest, TheHeaderModeShowsItsPictureAndBothRows) {
    TFormDunmoth& form = Show();
    // Indexed by combo item. The entry for None is never read, because the picture is hidden then.
    const char* const pictures[] = {"", "BBB_DEFAULT_80_BITMAP", "BBB_WIFI_BLE_80_BITMAP", "BBB_MODE7_80_BITMAP"};
    // The order ends at None, so the last step checks that a shown picture and both frames hide
    // again.
    for (int item : {DEFAULT, WIFI_BLE, MODE_7, NONE}) {
        form.ComboBoxBBB->UserSelect(item);
        EXPECT_EQ(form.ImageBBB->Visible(), item != NONE) << item;
        if (item != NONE) {
            EXPECT_EQ(form.ImageBBB->Picture().Name(), pictures[item]);
        }
        EXPECT_EQ(form.ShapeBBB_P8->Visible(), item != NONE) << item;
        EXPECT_EQ(form.ShapeBBB_P9->Visible(), item != NONE) << item;
    }

    // The prefix stays when None is chosen and is saved with the mode; a
    // record with mode None is shown with an empty prefix.
    form.ComboBoxBBB->UserSelect(DEFAULT);
    form.EditPrefixBBB->UserType("PFX_");
    form.ComboBoxBBB->UserSelect(NONE);
    EXPECT_EQ(form.EditPrefixBBB->Text(), "PFX_");
    // Saving at None keeps the typed prefix in the file. Loading that file shows an empty prefix,
    // and saving again writes it empty, so a load followed by a save drops a prefix stored with
    // mode None.
    script().ChooseFile(dir / "none.cfg");
    form.ButtonSave->UserClick();
    const DUNMOTH_CONFIG saved = RecordOf<DUNMOTH_CONFIG>(test_support::ReadFile(dir / "none.cfg"));
    EXPECT_EQ(saved.nBBBMode, NONE);
    EXPECT_EQ(RecordText(saved.szBBBPrefixName), "PFX_");
    script().ChooseFile(dir / "none.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditPrefixBBB->Text(), "");
    script().ChooseFile(dir / "again.cfg");
    form.ButtonSave->UserClick();
    EXPECT_EQ(RecordText(RecordOf<DUNMOTH_CONFIG>(test_support::ReadFile(dir / "again.cfg")).szBBBPrefixName), "");

    // A record with a mode shows its prefix; the prefix names no pin.
    DUNMOTH_CONFIG wifi = Defaults();
    wifi.nBBBMode = WIFI_BLE;
    SetRecordText(wifi.szBBBPrefixName, "PFX_");
    LoadFile(form, script(), dir / "wifi.cfg", Bytes(wifi));
    EXPECT_EQ(form.ComboBoxBBB->ItemIndex(), WIFI_BLE);
    EXPECT_EQ(form.EditPrefixBBB->Text(), "PFX_");
    const std::string qsf = Qsf(form);
    EXPECT_TRUE(Contains(qsf, "PIN_AB7 -to EEPROM_I2C_SDA"));
    EXPECT_FALSE(Contains(qsf, "PFX_"));
}

TEST_F(DunmothFormTest, TheRevisionStartsAtCAndFollowsLoadSettingUntilTheNextStart) {
    // A "default.cfg" saved at revision A with the SMA ADC box: loaded, but
    // the form starts at revision C without that box.
    DUNMOTH_CONFIG revA = Defaults();
    SetRecordText(revA.szProjectName, "revA");
    revA.nBoardRev = DUNMOTH_REV_A;
    revA.bSmaADC = 1;
    // Written before the form is shown, so the form loads it at start.
    test_support::WriteFile(DefaultCfg(), Bytes(revA));
    TFormDunmoth& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "revA");
    // At start the project name is taken, but the revision is forced back to C and the hidden SMA
    // ADC box is cleared. The generated HDMI clock lands on PIN_A20.
    EXPECT_EQ(form.ComboBoxBoardRev->ItemIndex(), DUNMOTH_REV_C);
    EXPECT_FALSE(form.CheckBoxSmaADC->Checked());
    EXPECT_FALSE(form.ShapeSMA_ADC->Visible());
    EXPECT_TRUE(Contains(Qsf(form), "PIN_A20 -to HDMI_TX_CLK"));

    // Load Setting takes revision A (and the invisible box) for what follows.
    LoadFile(form, script(), dir / "revA.cfg", Bytes(revA));
    // Load Setting, unlike start, keeps revision A and the ticked SMA ADC box with its frame.
    // Generation then moves the HDMI clock to PIN_D6 at 1.2 V and adds a GSENSOR_PD pin.
    EXPECT_EQ(form.ComboBoxBoardRev->ItemIndex(), DUNMOTH_REV_A);
    EXPECT_TRUE(form.CheckBoxSmaADC->Checked());
    EXPECT_TRUE(form.ShapeSMA_ADC->Visible());
    const std::string qsf = Qsf(form);
    EXPECT_TRUE(Contains(qsf, "PIN_D6 -to HDMI_TX_CLK"));
    EXPECT_TRUE(Contains(qsf, "\"1.2 V\" -to HDMI_TX_CLK"));
    EXPECT_TRUE(Contains(qsf, "-to GSENSOR_PD"));
    // Closing saves revision A; the next start is revision C again.
    form.ButtonExit->UserClick();
    EXPECT_EQ(RecordOf<DUNMOTH_CONFIG>(test_support::ReadFile(DefaultCfg())).nBoardRev, DUNMOTH_REV_A);
    TFormDunmoth& next = Show();
    EXPECT_EQ(next.ComboBoxBoardRev->ItemIndex(), DUNMOTH_REV_C);
}

// Records refused on Load Setting: mode 4, one past the last item; revisions 3 and -1, outside the
// three revision items; and another board's id. Each is named "refused", so a taken one would show
// that name.
TEST_F(DunmothFormTest, TakesOnlyRecordsItCanShow) {
    DUNMOTH_CONFIG mode4 = Defaults(), rev3 = Defaults(), revNeg = Defaults(), other = Defaults();
    mode4.nBBBMode = 4;
    rev3.nBoardRev = 3;
    revNeg.nBoardRev = -1;
    other.BoardId = MAINBOARD_GRISTANE;
    for (DUNMOTH_CONFIG* c : {&mode4, &rev3, &revNeg, &other}) SetRecordText(c->szProjectName, "refused");
    TFormDunmoth& form = Show();
    // Every refused load leaves the defaults' name and revision C on screen.
    for (const DUNMOTH_CONFIG& bad : {mode4, rev3, revNeg, other}) {
        LoadFile(form, script(), dir / "bad.cfg", Bytes(bad));
        EXPECT_EQ(form.EditProjectName->Text(), "Dunmoth");
        EXPECT_EQ(form.ComboBoxBoardRev->ItemIndex(), DUNMOTH_REV_C);
    }
    // Nor at start.
    test_support::WriteFile(DefaultCfg(), Bytes(mode4));
    EXPECT_EQ(Show().EditProjectName->Text(), "Dunmoth");
    // No message box is expected, so refusals on load and at start are both silent.
    EXPECT_TRUE(boxes.Texts().empty());
}

// Holding left Ctrl while Generate is clicked beeps once and shows only the save dialog, opened at
// CodeGenerated/Dunmoth/Dunmoth/. Neither the chosen batch folder nor the default project file is
// created, and no box appears.
TEST_F(DunmothFormTest, LeftCtrlOnlyAsksForTheFolder) {
    TFormDunmoth& form = Show();
    ui::Application().SetLeftCtrlDown(true);
    const unsigned long beeps = platform::BeepCount();
    script().ChooseFile(dir / "batch/Dunmoth.qpf");
    form.ButtonGen->UserClick();
    // Released right after the click, so the key is not down for the checks that follow.
    ui::Application().SetLeftCtrlDown(false);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    const auto dialogs = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].InitialDir, dir / "CodeGenerated/Dunmoth/Dunmoth/");
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(platform::DirectoryExists(dir / "batch"));
    EXPECT_FALSE(platform::FileExists(dir / "CodeGenerated/Dunmoth/Dunmoth/Dunmoth.qpf"));
}

// DDR3 and MIPI are ticked first, so each mode's project also carries them. For each mode other
// than None, the qsf must hold the pin from present at that mode's index.
TEST_F(DunmothFormTest, EveryHeaderModeGivesAProjectTheToolsAccept) {
    TFormDunmoth& form = Show();
    form.CheckBoxDDR3->UserClick();
    form.CheckBoxMIPI->UserClick();
    const char* const present[] = {"-to CLOCK", "PIN_R13 -to GPIO0_D[43]", "PIN_W3 -to BLE_DIO15",
                                   "PIN_V10 -to gpio3[21]"};
    for (int item : {NONE, DEFAULT, WIFI_BLE, MODE_7}) {
        SCOPED_TRACE(item);
        // Cleared for each mode, so exactly one success message, for this project, is expected.
        boxes.Clear();
        // A name per mode, for example "mode2" for WIFI-BLE, so each pass writes its own project.
        form.EditProjectName->UserType(platform::Format("mode%d", item));
        form.ComboBoxBBB->UserSelect(item);
        const std::string qpf = Generate(form, script(), dir, "Dunmoth");
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{SuccessText(qpf)});
        const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
        if (item != NONE) {
            EXPECT_TRUE(Contains(qsf, present[item]));
        }
        // The BBB power button pin is assigned exactly when a header mode is chosen.
        EXPECT_EQ(Contains(qsf, "-to BBB_PWR_BUT"), item != NONE);
        // The form's controls are turned into a record, and CONFIG_DUNMOTH builds a TMainBoard
        // from it. That must succeed before the tools check runs against the board.
        DUNMOTH_CONFIG rec{};
        form.UIToConfig(rec);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DUNMOTH(&board, rec));
        ExpectToolsAccept(board, qpf, 0);
    }
}

}  // namespace
