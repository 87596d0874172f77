/*
 * Builds the Dunmoth board's form and links its controls to a DUNMOTH_CONFIG record. The
 * constructor lays out the top bar, the board picture with its frames, the buttons and the
 * configuration group. It then binds each check box and combo to a record field, with the frames
 * and pictures that field drives, and only after that calls InitBoardForm. Last, it forces the
 * revision and the SMA ADC flag in m_Setting.m_Config and pushes the record back to the controls.
 * SetDefaults gives a fresh record, and FillBoard returns CONFIG_DUNMOTH's result.
 */
#include "boards/cyclone_v/UI_DUNMOTH.h"

#include "boards/cyclone_v/CONFIG_DUNMOTH.h"

namespace {

// Built in a function so the base constructor in the initializer list gets the options before any
// control of this form exists.
TBoardFormOptions DunmothOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Dunmoth";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// The header modes' items, and the card whose picture each one shows.
std::vector<std::string> BbbModeTexts() {
    // Items keep the order of kDunmothBbbModes, so item i is that table's entry i;
    // kBbbModePictures and the frame lists given to BindOption are matched to these items by
    // position.
    std::vector<std::string> texts;
    for (const TBbbModeItem& m : kDunmothBbbModes) texts.push_back(RecordText(m.Text));
    return texts;
}
// Item 0 shows DAUGHTER_NONE, so the "None" mode puts up no card picture.
const std::vector<u8> kBbbModePictures = {DAUGHTER_NONE, DAUGHTER_BBB_DEFAULT, DAUGHTER_BBB_WIFI_BLE,
                                          DAUGHTER_BBB_MODE7};

}  // namespace

TFormDunmoth::TFormDunmoth(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_DUNMOTH, DunmothOptions()) {
    SetName("FormDunmoth");
    SetCaption("Dunmoth V1.0.0");
    SetClientSize(794, 517);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside the panel).
    CreatePanel({8, 60, 417, 330}, "MAX 10 Dunmoth FPGA Board", "Dunmoth_BITMAP", 8, 40);
    // PanelBoard is a second name for the panel CreatePanel made, and the resize below goes
    // through it.
    PanelBoard = Panel1;
    PanelBoard->SetName("PanelBoard");
    // Rectangles read left, top, width, height inside the panel: the P9 row at {60, 46, 230, 16}
    // runs from x 60 to 290, and the P8 row mirrors it at y 298.
    ShapeBBB_P9 = AddFrame("ShapeBBB_P9", {60, 46, 230, 16});
    ShapeHdmiTx = AddFrame("ShapeHdmiTx", {320, 60, 50, 28});
    ShapeMIPI = AddFrame("ShapeMIPI", {20, 80, 30, 60});
    ShapeTempSensor = AddFrame("ShapeTempSensor", {100, 100, 20, 16});
    ShapeUsb = AddFrame("ShapeUsb", {330, 100, 28, 22});
    ShapeGsensor = AddFrame("ShapeGsensor", {100, 124, 20, 16});
    ShapeDDR3 = AddFrame("ShapeDDR3", {270, 120, 40, 26});
    ShapeEthernet = AddFrame("ShapeEthernet", {330, 130, 50, 40});
    ShapeOSC = AddFrame("ShapeOSC", {150, 150, 20, 16});
    ShapeLightSensor = AddFrame("ShapeLightSensor", {100, 148, 20, 16});
    ShapeFlash = AddFrame("ShapeFlash", {268, 154, 40, 22});
    ShapeSMA_ADC = AddFrame("ShapeSMA_ADC", {20, 160, 30, 30});
    ShapeHumiditySensor = AddFrame("ShapeHumiditySensor", {100, 172, 20, 16});
    ShapeSdCard = AddFrame("ShapeSdCard", {330, 180, 40, 32});
    ShapePowerMonitor = AddFrame("ShapePowerMonitor", {100, 196, 20, 16});
    ShapeAudio = AddFrame("ShapeAudio", {330, 222, 60, 26});
    ShapeSwitch = AddFrame("ShapeSwitch", {60, 266, 40, 24});
    ShapeLED = AddFrame("ShapeLED", {120, 272, 80, 12});
    ShapeButton = AddFrame("ShapeButton", {210, 266, 36, 24});
    ShapeCapButton = AddFrame("ShapeCapButton", {256, 266, 36, 24});
    ShapeBBB_P8 = AddFrame("ShapeBBB_P8", {60, 298, 230, 16});

    // The board revision below the panel: hidden, the panel takes its place.
    LabelRevision = ui::NewControl<ui::TLabel>(this, "LabelRevision", 8, 399);
    LabelRevision->SetCaption("Board Revision:");
    ComboBoxBoardRev = ui::NewControl<ui::TComboBox>(this, "ComboBoxBoardRev", 130, 394, 200, 26);
    // Both revision controls are hidden, though ComboBoxBoardRev still carries nBoardRev; the
    // panel grows from 330 to 365 high, moving its bottom from 60 + 330 = 390 to 425, over the
    // label at y 399 and the combo spanning 394 to 420.
    LabelRevision->SetVisible(false);
    ComboBoxBoardRev->SetVisible(false);
    PanelBoard->SetHeight(PanelBoard->Height() + 35);

    // The buttons start at y 433, just below the enlarged panel's bottom at 425.
    CreateButtons(8, 433, 204, 36, 9, 6);

    // The configuration group: the groups in two columns, then the header.
    CreateConfigGroup({432, 8, 354, 501}, 16, 52, 322);
    // Two columns at x 16 and 184, rows 28 pixels apart from y 92; the left column ends at 316,
    // the right one at 344 with the hidden SMA ADC box.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 92);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 8", 16, 120);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 2", 16, 148);
    CheckBoxLightSensor = AddCheckBox("CheckBoxLightSensor", "Light Sensor", 16, 176);
    CheckBoxPowerMonitor = AddCheckBox("CheckBoxPowerMonitor", "Power Monitor", 16, 204);
    CheckBoxHdmiTx = AddCheckBox("CheckBoxHdmiTx", "HDMI TX", 16, 232);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "QSPI Flash", 16, 260);
    CheckBoxEthernet = AddCheckBox("CheckBoxEthernet", "Ethernet", 16, 288);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3 SDRAM", 16, 316);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 184, 92);
    CheckBoxCapButton = AddCheckBox("CheckBoxCapButton", "Cap. Button x 2", 184, 120);
    CheckBoxHumiditySensor = AddCheckBox("CheckBoxHumiditySensor", "Humidity Sensor", 184, 148);
    CheckBoxTempSensor = AddCheckBox("CheckBoxTempSensor", "Temp. Sensor", 184, 176);
    CheckBoxUsb = AddCheckBox("CheckBoxUsb", "USB", 184, 204);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio Codec", 184, 232);
    CheckBoxSdCard = AddCheckBox("CheckBoxSdCard", "microSD Card", 184, 260);
    CheckBoxGSensor = AddCheckBox("CheckBoxGSensor", "G-sensor", 184, 288);
    CheckBoxMIPI = AddCheckBox("CheckBoxMIPI", "MIPI", 184, 316);
    CheckBoxSmaADC = AddCheckBox("CheckBoxSmaADC", "??? SMA ADC", 184, 344);
    // Hidden yet still bound below, so bSmaADC keeps moving between record and box; the
    // constructor zeroes it after loading.
    CheckBoxSmaADC->SetVisible(false);

    // The header block starts at y 378, below the lowest check box row at 344.
    const TConnectorControls bbb = AddConnectorControls("BBB", "BBB Header", 16, 378, 230);
    ComboBoxBBB = bbb.Combo;
    EditPrefixBBB = bbb.Prefix;
    ImageBBB = bbb.Picture;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &DUNMOTH_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &DUNMOTH_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &DUNMOTH_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxCapButton, &DUNMOTH_CONFIG::bCapButton, {ShapeCapButton});
    BindFlag(CheckBoxSwitch, &DUNMOTH_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxHdmiTx, &DUNMOTH_CONFIG::bHdmiTx, {ShapeHdmiTx});
    BindFlag(CheckBoxTempSensor, &DUNMOTH_CONFIG::bTempSensor, {ShapeTempSensor});
    BindFlag(CheckBoxGSensor, &DUNMOTH_CONFIG::bGSensor, {ShapeGsensor});
    BindFlag(CheckBoxUsb, &DUNMOTH_CONFIG::bUsb, {ShapeUsb});
    BindFlag(CheckBoxMIPI, &DUNMOTH_CONFIG::bMIPI, {ShapeMIPI});
    BindFlag(CheckBoxEthernet, &DUNMOTH_CONFIG::bEthernet, {ShapeEthernet});
    BindFlag(CheckBoxSdCard, &DUNMOTH_CONFIG::bSdCard, {ShapeSdCard});
    BindFlag(CheckBoxDDR3, &DUNMOTH_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxFlash, &DUNMOTH_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxAudio, &DUNMOTH_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxSmaADC, &DUNMOTH_CONFIG::bSmaADC, {ShapeSMA_ADC});
    BindFlag(CheckBoxLightSensor, &DUNMOTH_CONFIG::bLightSensor, {ShapeLightSensor});
    BindFlag(CheckBoxHumiditySensor, &DUNMOTH_CONFIG::bHumiditySensor, {ShapeHumiditySensor});
    BindFlag(CheckBoxPowerMonitor, &DUNMOTH_CONFIG::bPowerMonitor, {ShapePowerMonitor});
    // The header mode: the record holds the item; both header rows are framed
    // and the mode's picture shown in every mode but "None".
    const std::vector<ui::TShape*> rows = {ShapeBBB_P8, ShapeBBB_P9};
    // The int BindOption returns is what BindOptionPrefix uses to tie the prefix edit to this
    // option.
    const int mode = BindOption(ComboBoxBBB, OptionField(&DUNMOTH_CONFIG::nBBBMode), {.Items = BbbModeTexts()},
                                TComboEvent::Both, {{}, rows, rows, rows}, {}, {ImageBBB, kBbbModePictures});
    BindOptionPrefix(mode, EditPrefixBBB, PrefixField(&DUNMOTH_CONFIG::szBBBPrefixName));
    BindOption(ComboBoxBoardRev, OptionField(&DUNMOTH_CONFIG::nBoardRev),
               {.Items = {"revision A", "revision B", "revision C"}});

    // Left Ctrl at Generate: a beep and the folder question, nothing written.
    SetBatch(TBatchMode::AskOnly);

    // Every control is bound before this call, and the overrides below come after it so they win
    // over whatever it loaded.
    InitBoardForm();
    // Whatever was loaded, the form starts at revision C without the SMA ADC.
    m_Setting.m_Config.nBoardRev = DUNMOTH_REV_C;
    m_Setting.m_Config.bSmaADC = 0;
    // Without this the hidden combo and hidden SMA ADC box would still show the loaded values
    // while the record holds the forced ones.
    ConfigToUI(m_Setting.m_Config);
}

void TFormDunmoth::SetDefaults(DUNMOTH_CONFIG& Config) {
    // Value-initializing first leaves each field not named below, such as the BBB prefix, at its
    // zero state; BoardId and Size then mark the record's board and layout.
    Config = DUNMOTH_CONFIG{};
    Config.BoardId = MAINBOARD_DUNMOTH;
    Config.Size = sizeof(DUNMOTH_CONFIG);
    SetRecordText(Config.szProjectName, "Dunmoth");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bCapButton = 1;
    Config.bSwitch = 1;
    Config.bHdmiTx = 1;
    Config.bTempSensor = 1;
    Config.bGSensor = 1;
    Config.bUsb = 1;
    // MIPI, DDR3 and the SMA ADC are the only groups off by default.
    Config.bMIPI = 0;
    Config.bEthernet = 1;
    Config.bSdCard = 1;
    Config.bDDR3 = 0;
    Config.bFlash = 1;
    Config.bAudio = 1;
    Config.bSmaADC = 0;
    Config.bLightSensor = 1;
    Config.bHumiditySensor = 1;
    Config.bPowerMonitor = 1;
    Config.nBoardRev = DUNMOTH_REV_C;
    // Mode 0 is the first item, which frames no header row and shows DAUGHTER_NONE.
    Config.nBBBMode = 0;
}

bool TFormDunmoth::FillBoard(TMainBoard* board, const DUNMOTH_CONFIG& Config) {
    return CONFIG_DUNMOTH(board, Config);
}
