/*
 * Builds the Elverin-HDMI board's form: Elverin's seven groups plus an HDMI TX flag drawn by
 * ShapeHDMI, and two GPIO headers bound slot by slot into nGpioDaughterId and szGpioPrefixName.
 * Unlike Elverin, it places its four buttons itself. It keeps the header controls as the members
 * Gpio0 and Gpio1 and moves them after AddConnectorControls has created them. Every binding comes
 * before InitBoardForm; SetDefaults, FillBoard and ShowNotices are the board's overrides.
 */
#include "boards/cyclone_v/UI_ELVERIN_HDMI.h"

#include "boards/cyclone_v/CONFIG_ELVERIN_HDMI.h"

namespace {

TBoardFormOptions Elverin_HDMIOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Elverin_HDMI";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// Both headers take the 40-pin cards only.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO40, false, VOLTAGE_2V5};

}  // namespace

TFormElverin_HDMI::TFormElverin_HDMI(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_ELVERIN_HDMI, Elverin_HDMIOptions()) {
    SetName("FormElverin_HDMI");
    SetCaption("Elverin-HDMI V1.0.0");
    SetClientSize(789, 520);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 64, 417, 345}, "Elverin-HDMI FPGA Board", "Elverin_HDMI_BITMAP", 8, 48);
    // Moves the board name CreatePanel placed to the panel's top left corner.
    LabelBoardName->SetLeftTop(8, 8);
    ShapeOSC = AddFrame("ShapeOSC", {167, 194, 21, 28});
    ShapeLED = AddFrame("ShapeLED", {308, 263, 54, 17});
    ShapeButton = AddFrame("ShapeButton", {273, 276, 34, 25});
    ShapeSwitch = AddFrame("ShapeSwitch", {132, 225, 75, 32});
    ShapeADC = AddFrame("ShapeADC", {308, 281, 57, 20});
    ShapeArduino_0 = AddFrame("ShapeArduino_0", {60, 72, 194, 16});
    ShapeArduino_1 = AddFrame("ShapeArduino_1", {96, 263, 157, 16});
    ShapeHPS = AddFrame("ShapeHPS", {145, 101, 35, 33});
    ShapeGpio0 = AddFrame("ShapeGpio0", {59, 49, 202, 22});
    ShapeGpio1 = AddFrame("ShapeGpio1", {59, 281, 202, 22});
    ShapeHDMI = AddFrame("ShapeHDMI", {81, 149, 35, 33});
    // A 65 by 1 frame, so a line, drawn dotted yellow; it is hidden and bound to no flag, so no
    // setting ever shows it.
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {96, 144, 65, 1});
    ShapeKVIR23->SetPen({ui::clYellow, 1, ui::psDot});
    ShapeKVIR23->SetVisible(false);  // it marks nothing drawn on this board

    // Save and Load in the left column, Generate and Exit in the right one.
    ButtonSave = AddButton("ButtonSave", "Save Setting", {16, 423, 190, 35});
    // Two columns at x 16 and 224, rows at y 423 and 471, each button 190 by 35.
    ButtonLoad = AddButton("ButtonLoad", "Load Setting", {16, 471, 190, 35});
    ButtonGen = AddButton("ButtonGen", "Generate", {224, 423, 190, 35});
    ButtonExit = AddButton("ButtonExit", "Exit", {224, 471, 190, 35});

    // The configuration group.
    CreateConfigGroup({432, 1, 353, 504}, 16, 56, 326);
    LabelProjectName->SetTop(32);
    // Rows at y 104, 140, 177 and 217, both columns 160 wide; the loop below then sets every box
    // to 17 high.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 104, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 16, 140, 160);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC 2x5 Header", 16, 177, 160);
    CheckBoxHdmiTx = AddCheckBox("CheckBoxHdmiTx", "HDMI TX", 16, 217, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 8", 184, 104, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 4", 184, 140, 160);
    CheckBoxArduino = AddCheckBox("CheckBoxArduino", "Arduino Header", 184, 177, 160);
    CheckBoxHPS = AddCheckBox("CheckBoxHPS", "HPS", 184, 217, 160);
    for (ui::TCheckBox* box : {CheckBoxOSC, CheckBoxButton, CheckBoxADC, CheckBoxHdmiTx, CheckBoxLED, CheckBoxSwitch,
                               CheckBoxArduino, CheckBoxHPS})
        box->SetHeight(17);

    // Each header: its title, the card combo, the prefix (its label on the
    // edit's text line) and the card's picture on the right.
    Gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 296, 240);
    Gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 400, 240);
    // Each header's parts are moved once created: for GPIO-0 the combo goes to 320 and the prefix
    // edit to 352, with its label at 357, five pixels lower, on the edit's text line. The picture
    // goes to x 262, just past the edit's right edge at 120 + 136 = 256.
    Gpio0.Combo->SetTop(320);
    Gpio0.PrefixLabel->SetTop(357);
    Gpio0.Prefix->SetBounds(120, 352, 136, 26);
    Gpio0.Picture->SetLeftTop(262, 320);
    Gpio1.Combo->SetTop(424);
    Gpio1.PrefixLabel->SetTop(461);
    Gpio1.Prefix->SetBounds(120, 456, 136, 26);
    Gpio1.Picture->SetLeftTop(262, 408);
    // Renamed gives the base's controls the names this form's members carry.
    Label3 = Renamed(LabelProjectName, "Label3");
    Label1 = Renamed(Gpio0.Title, "Label1");
    ComboBoxGpio0 = Gpio0.Combo;
    Label4 = Renamed(Gpio0.PrefixLabel, "Label4");
    EditPrefixGpio0 = Gpio0.Prefix;
    ImageGpio0 = Gpio0.Picture;
    Label2 = Renamed(Gpio1.Title, "Label2");
    ComboBoxGpio1 = Gpio1.Combo;
    Label5 = Renamed(Gpio1.PrefixLabel, "Label5");
    EditPrefixGpio1 = Gpio1.Prefix;
    ImageGpio1 = Gpio1.Picture;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &ELVERIN_HDMI_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &ELVERIN_HDMI_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &ELVERIN_HDMI_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ELVERIN_HDMI_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxADC, &ELVERIN_HDMI_CONFIG::bADC, {ShapeADC});
    BindFlag(CheckBoxHPS, &ELVERIN_HDMI_CONFIG::bHPS, {ShapeHPS});
    BindFlag(CheckBoxArduino, &ELVERIN_HDMI_CONFIG::bArduino, {ShapeArduino_0, ShapeArduino_1});
    // HDMI TX drives ShapeHDMI, not a frame named after the check box.
    BindFlag(CheckBoxHdmiTx, &ELVERIN_HDMI_CONFIG::bHdmiTx, {ShapeHDMI});
    // Both headers use kGpioCards and differ only in the GPIO_0 or GPIO_1 slot; these combos bind
    // on TComboEvent::OnChange, where Elverin's use OnClick.
    BindGpioHeader(Gpio0, ShapeGpio0, kGpioCards, CardField(&ELVERIN_HDMI_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&ELVERIN_HDMI_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(Gpio1, ShapeGpio1, kGpioCards, CardField(&ELVERIN_HDMI_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&ELVERIN_HDMI_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    InitBoardForm();
}

void TFormElverin_HDMI::SetDefaults(ELVERIN_HDMI_CONFIG& Config) {
    // Other fields, the headers' cards and prefixes among them, stay value-initialized; HPS is the
    // only group off, and HDMI TX is on.
    Config = ELVERIN_HDMI_CONFIG{};
    Config.BoardId = MAINBOARD_ELVERIN_HDMI;
    Config.Size = sizeof(ELVERIN_HDMI_CONFIG);
    SetRecordText(Config.szProjectName, "Elverin_HDMI");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bADC = 1;
    Config.bHPS = 0;
    Config.bArduino = 1;
    Config.bHdmiTx = 1;
}

bool TFormElverin_HDMI::FillBoard(TMainBoard* board, const ELVERIN_HDMI_CONFIG& Config) {
    return CONFIG_ELVERIN_HDMI(board, Config);
}

void TFormElverin_HDMI::ShowNotices() {
    // Follows the check box at call time, not the record.
    if (CheckBoxHPS->Checked()) ShowHpsNotice();
}
