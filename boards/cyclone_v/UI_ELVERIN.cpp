/*
 * Builds the Elverin board's form and links it to an ELVERIN_CONFIG record. The constructor lays
 * out the controls and binds the seven group check boxes to their flags and frames. It binds each
 * GPIO header's card combo and prefix edit to its own slot, GPIO_0 or GPIO_1, of nGpioDaughterId
 * and szGpioPrefixName, and only then runs InitBoardForm. SetDefaults, FillBoard and ShowNotices
 * are this board's overrides of the base.
 */
#include "boards/cyclone_v/UI_ELVERIN.h"

#include "boards/cyclone_v/CONFIG_ELVERIN.h"

namespace {

TBoardFormOptions ElverinOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Elverin";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// Both headers take the 40-pin cards only.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO40, false, VOLTAGE_2V5};

}  // namespace

TFormElverin::TFormElverin(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ELVERIN, ElverinOptions()) {
    SetName("FormElverin");
    SetCaption("Elverin V1.0.1");
    SetClientSize(789, 520);

    // Top: the logos and the hidden board-selection button.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {150, 14, 120, 32});
    // CreateTopBar makes the button and this hides it, so this form offers no board selection.
    ButtonMainBoardSelect->SetVisible(false);
    // The main window carries this form's caption.
    if (FormMain != nullptr) FormMain->SetCaption(Caption());

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 60, 417, 326}, "Elverin FPGA Board", "Elverin_BITMAP", 8, 48);
    ShapeOSC = AddFrame("ShapeOSC", {167, 194, 21, 28});
    ShapeLED = AddFrame("ShapeLED", {308, 263, 54, 17});
    ShapeSwitch = AddFrame("ShapeSwitch", {132, 225, 75, 32});
    ShapeButton = AddFrame("ShapeButton", {273, 276, 34, 25});
    ShapeADC = AddFrame("ShapeADC", {308, 281, 57, 20});
    ShapeArduino_0 = AddFrame("ShapeArduino_0", {60, 72, 194, 16});
    ShapeArduino_1 = AddFrame("ShapeArduino_1", {96, 263, 157, 16});
    ShapeHPS = AddFrame("ShapeHPS", {145, 101, 35, 33});
    ShapeGpio0 = AddFrame("ShapeGpio0", {59, 49, 202, 22});
    ShapeGpio1 = AddFrame("ShapeGpio1", {59, 281, 202, 22});

    CreateButtons(8, 398, 204, 50, 9, 10);

    // The configuration group.
    CreateConfigGroup({432, 8, 349, 500}, 16, 52, 317);
    // Left column at x 16, right at x 184, rows 32 pixels apart from y 98.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 98);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 16, 130);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC 2x5 Header", 16, 162);
    CheckBoxHPS = AddCheckBox("CheckBoxHPS", "HPS", 16, 194);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 8", 184, 98);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 4", 184, 130);
    CheckBoxArduino = AddCheckBox("CheckBoxArduino", "Arduino Header", 184, 162);

    // The two headers sit 136 pixels apart, at y 246 and 382, each 225 wide.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 246, 225);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 382, 225);
    // Renamed gives the controls the base made the names this form's members carry: Label3 for the
    // project label, Label1 to Label5 for the header labels.
    Label3 = Renamed(LabelProjectName, "Label3");
    Label1 = Renamed(gpio0.Title, "Label1");
    ComboBoxGpio0 = gpio0.Combo;
    Label4 = Renamed(gpio0.PrefixLabel, "Label4");
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    Label2 = Renamed(gpio1.Title, "Label2");
    ComboBoxGpio1 = gpio1.Combo;
    Label5 = Renamed(gpio1.PrefixLabel, "Label5");
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &ELVERIN_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &ELVERIN_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &ELVERIN_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ELVERIN_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxADC, &ELVERIN_CONFIG::bADC, {ShapeADC});
    BindFlag(CheckBoxHPS, &ELVERIN_CONFIG::bHPS, {ShapeHPS});
    // The Arduino flag drives both Arduino frames at once.
    BindFlag(CheckBoxArduino, &ELVERIN_CONFIG::bArduino, {ShapeArduino_0, ShapeArduino_1});
    // Both headers share kGpioCards and differ only in the slot index, so a card picked on GPIO-1
    // lands in nGpioDaughterId at GPIO_1.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&ELVERIN_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&ELVERIN_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnClick);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&ELVERIN_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&ELVERIN_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnClick);

    InitBoardForm();
}

void TFormElverin::SetDefaults(ELVERIN_CONFIG& Config) {
    // Fields not named below, both headers' cards and prefixes among them, keep their
    // value-initialized zero state; HPS is the only group off by default.
    Config = ELVERIN_CONFIG{};
    Config.BoardId = MAINBOARD_ELVERIN;
    Config.Size = sizeof(ELVERIN_CONFIG);
    SetRecordText(Config.szProjectName, "Elverin");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bADC = 1;
    Config.bHPS = 0;
    Config.bArduino = 1;
}

bool TFormElverin::FillBoard(TMainBoard* board, const ELVERIN_CONFIG& Config) { return CONFIG_ELVERIN(board, Config); }

void TFormElverin::ShowNotices() {
    // Reads the check box at call time, not the record, so the notice follows what the form shows.
    if (CheckBoxHPS->Checked()) ShowHpsNotice();
}
