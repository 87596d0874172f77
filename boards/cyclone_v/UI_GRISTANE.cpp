/*
 * Builds the Gristane MAX 10 board's form and links it to a GRISTANE_CONFIG record. The
 * constructor lays out twenty group check boxes with their frames and puts a Default Setting
 * button above the usual buttons. It binds one 2x6 header's mode combo and prefix edit to
 * nPMODMode and szPMODPrefixName, then calls InitBoardForm. SetDefaults gives a fresh record with
 * the header at PMOD_MODE_NONE, and FillBoard returns CONFIG_GRISTANE's result.
 */
#include "boards/cyclone_v/UI_GRISTANE.h"

#include "boards/cyclone_v/CONFIG_GRISTANE.h"

namespace {

TBoardFormOptions GristaneOptions() {
    TBoardFormOptions options;
    // The folder is "MAX10" rather than the board's name, and SetDefaults uses the same text as
    // the project name.
    options.BoardFolder = "MAX10";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

std::vector<std::string> PmodModeTexts() {
    // Items keep the order of kGristanePmodModes, so the combo's item index is the table's index.
    std::vector<std::string> texts;
    for (const TPmodModeItem& m : kGristanePmodModes) texts.push_back(RecordText(m.Text));
    return texts;
}

}  // namespace

TFormGristane::TFormGristane(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_GRISTANE, GristaneOptions()) {
    SetName("FormGristane");
    SetCaption("Gristane V1.0.0");
    SetClientSize(793, 559);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 60, 417, 350}, "Gristane MAX 10 FPGA Board", "Gristane_BITMAP", 8, 40);
    // Rectangles are left, top, width, height inside the panel, listed roughly top to bottom; the
    // LED frame at {60, 280, 150, 12} spans x 60 to 210, above the switch frame at y 300.
    ShapeADC = AddFrame("ShapeADC", {80, 46, 100, 16});
    ShapeFYR2 = AddFrame("ShapeFYR2", {200, 46, 120, 20});
    ShapeHdmiRx = AddFrame("ShapeHdmiRx", {20, 60, 40, 26});
    ShapeSdCard = AddFrame("ShapeSdCard", {340, 60, 40, 32});
    ShapePS2 = AddFrame("ShapePS2", {20, 100, 34, 30});
    ShapeOSC = AddFrame("ShapeOSC", {150, 100, 18, 16});
    ShapePowerMonitor = AddFrame("ShapePowerMonitor", {110, 100, 20, 16});
    ShapeMIPI = AddFrame("ShapeMIPI", {320, 110, 24, 60});
    ShapeDDR3 = AddFrame("ShapeDDR3", {260, 120, 44, 28});
    ShapeGsensor = AddFrame("ShapeGsensor", {110, 124, 20, 16});
    ShapeUart2Usb = AddFrame("ShapeUart2Usb", {20, 140, 28, 22});
    ShapeHumiditySensor = AddFrame("ShapeHumiditySensor", {110, 148, 20, 16});
    ShapeQspiFlash = AddFrame("ShapeQspiFlash", {258, 170, 40, 22});
    ShapeLightSensor = AddFrame("ShapeLightSensor", {110, 172, 20, 16});
    ShapeEthernet = AddFrame("ShapeEthernet", {20, 172, 44, 38});
    ShapeDAC = AddFrame("ShapeDAC", {104, 198, 34, 20});
    ShapePMOD = AddFrame("ShapePMOD", {340, 200, 50, 20});
    ShapeAudio = AddFrame("ShapeAudio", {20, 220, 50, 24});
    ShapeLED = AddFrame("ShapeLED", {60, 280, 150, 12});
    ShapeHex = AddFrame("ShapeHex", {330, 290, 60, 36});
    ShapeSwitch = AddFrame("ShapeSwitch", {60, 300, 150, 26});
    ShapeButton = AddFrame("ShapeButton", {220, 300, 100, 24});

    // The Default Setting button spans the panel's full width, x 8 to 425, at y 418, and is also
    // stored as ButtonDefaultSetting; the other buttons then start at 418 + 36 + 8 = 462.
    ButtonDefault = AddButton("ButtonDefault", "Default Setting", {8, 418, 417, 36});
    ButtonDefaultSetting = ButtonDefault;
    CreateButtons(8, 462, 204, 40, 9, 6);

    // The configuration group: the groups in two columns, then the header.
    CreateConfigGroup({432, 8, 354, 543}, 16, 52, 322);
    // Ten rows per column at x 16 and 184, 28 pixels apart from y 92 to 344.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 92);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 10", 16, 120);
    CheckBoxHex = AddCheckBox("CheckBoxHex", "7-Segment x2", 16, 148);
    CheckBoxGSensor = AddCheckBox("CheckBoxGSensor", "G-sensor", 16, 176);
    CheckBoxLightSensor = AddCheckBox("CheckBoxLightSensor", "Light Sensor", 16, 204);
    CheckBoxHdmiRx = AddCheckBox("CheckBoxHdmiRx", "HDMI RX", 16, 232);
    CheckBoxQspiFlash = AddCheckBox("CheckBoxQspiFlash", "QSPI Flash", 16, 260);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3 SDRAM", 16, 288);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 16, 316);
    CheckBoxMIPI = AddCheckBox("CheckBoxMIPI", "MIPI", 16, 344);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 5", 184, 92);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 120);
    CheckBoxPowerMonitor = AddCheckBox("CheckBoxPowerMonitor", "Power Monitor", 184, 148);
    CheckBoxHumiditySensor = AddCheckBox("CheckBoxHumiditySensor", "Humidity Sensor", 184, 176);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio Codec", 184, 204);
    CheckBoxSdCard = AddCheckBox("CheckBoxSdCard", "microSD Card", 184, 232);
    CheckBoxUart2Usb = AddCheckBox("CheckBoxUart2Usb", "UART to USB", 184, 260);
    CheckBoxEthernet = AddCheckBox("CheckBoxEthernet", "Ethernet", 184, 288);
    CheckBoxDAC = AddCheckBox("CheckBoxDAC", "DAC", 184, 316);
    CheckBoxFYR2 = AddCheckBox("CheckBoxFYR2", "Touch Panel", 184, 344);

    // The header starts at y 384, below the last row at 344.
    const TConnectorControls pmod = AddConnectorControls("PMOD", "2x6 GPIO Header", 16, 384, 230);
    ComboBoxPMOD = pmod.Combo;
    EditPrefixPMOD = pmod.Prefix;
    // The header's picture is kept as ImageGpio0, yet, unlike the Dunmoth header, no picture list
    // is passed to BindOption below.
    ImageGpio0 = pmod.Picture;
    ImageGpio0->SetName("ImageGpio0");

    // The controls on the record.
    BindFlag(CheckBoxOSC, &GRISTANE_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &GRISTANE_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &GRISTANE_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &GRISTANE_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxHex, &GRISTANE_CONFIG::bHex, {ShapeHex});
    BindFlag(CheckBoxPowerMonitor, &GRISTANE_CONFIG::bPowerMonitor, {ShapePowerMonitor});
    BindFlag(CheckBoxGSensor, &GRISTANE_CONFIG::bGSensor, {ShapeGsensor});
    BindFlag(CheckBoxHumiditySensor, &GRISTANE_CONFIG::bHumiditySensor, {ShapeHumiditySensor});
    BindFlag(CheckBoxLightSensor, &GRISTANE_CONFIG::bLightSensor, {ShapeLightSensor});
    BindFlag(CheckBoxAudio, &GRISTANE_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxHdmiRx, &GRISTANE_CONFIG::bHdmiRx, {ShapeHdmiRx});
    BindFlag(CheckBoxSdCard, &GRISTANE_CONFIG::bSdCard, {ShapeSdCard});
    BindFlag(CheckBoxQspiFlash, &GRISTANE_CONFIG::bQspiFlash, {ShapeQspiFlash});
    BindFlag(CheckBoxPS2, &GRISTANE_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxDDR3, &GRISTANE_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxUart2Usb, &GRISTANE_CONFIG::bUart2Usb, {ShapeUart2Usb});
    BindFlag(CheckBoxEthernet, &GRISTANE_CONFIG::bEthernet, {ShapeEthernet});
    BindFlag(CheckBoxDAC, &GRISTANE_CONFIG::bDAC, {ShapeDAC});
    BindFlag(CheckBoxMIPI, &GRISTANE_CONFIG::bMIPI, {ShapeMIPI});
    BindFlag(CheckBoxFYR2, &GRISTANE_CONFIG::bFYR2, {ShapeFYR2});
    // The header mode: the record holds the item (the mode number).
    const int mode = BindOption(ComboBoxPMOD, OptionField(&GRISTANE_CONFIG::nPMODMode), {.Items = PmodModeTexts()},
                                TComboEvent::OnChange, {{}, {ShapePMOD}});
    // The mode value BindOption returned ties the prefix edit to this option; in the frame lists,
    // item 0 frames nothing and item 1 frames ShapePMOD.
    BindOptionPrefix(mode, EditPrefixPMOD, PrefixField(&GRISTANE_CONFIG::szPMODPrefixName));

    // Left Ctrl at Generate: a beep and the folder question, nothing written.
    SetBatch(TBatchMode::AskOnly);

    // Every binding comes before this call, and, unlike Dunmoth, nothing is forced after it.
    InitBoardForm();
}

void TFormGristane::SetDefaults(GRISTANE_CONFIG& Config) {
    // Value-initializing first leaves any field not named below, such as the PMOD prefix, at its
    // zero state; BoardId and Size then mark the record's board and layout.
    Config = GRISTANE_CONFIG{};
    Config.BoardId = MAINBOARD_GRISTANE;
    Config.Size = sizeof(GRISTANE_CONFIG);
    SetRecordText(Config.szProjectName, "MAX10");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bHex = 1;
    Config.bPowerMonitor = 1;
    Config.bGSensor = 1;
    Config.bHumiditySensor = 1;
    Config.bLightSensor = 1;
    Config.bAudio = 1;
    Config.bHdmiRx = 1;
    Config.bSdCard = 1;
    Config.bQspiFlash = 1;
    // PS2, DDR3, Ethernet, DAC, MIPI and FYR2 (the Touch Panel box) are off by default; the other
    // fourteen groups are on.
    Config.bPS2 = 0;
    Config.bDDR3 = 0;
    Config.bUart2Usb = 1;
    Config.bEthernet = 0;
    Config.bDAC = 0;
    Config.bMIPI = 0;
    Config.bFYR2 = 0;
    Config.nPMODMode = PMOD_MODE_NONE;
}

bool TFormGristane::FillBoard(TMainBoard* board, const GRISTANE_CONFIG& Config) {
    // Returns CONFIG_GRISTANE's result unchanged.
    return CONFIG_GRISTANE(board, Config);
}
