/*
 * Builds the Corvale board form: logos, the board picture with its frames, four buttons placed one
 * by one, nine check boxes and two GPIO headers. Each control is bound to CORVALE_CONFIG. A
 * left-Ctrl batch then generates one project per card, placing that card on both headers and
 * setting both prefixes on each pass through a callback. InitBoardForm comes last. SetDefaults
 * turns every group on, FillBoard hands the record to CONFIG_CORVALE, and no override of
 * ShowNotices appears here.
 */
#include "boards/cyclone_v/UI_CORVALE.h"

#include "boards/cyclone_v/CONFIG_CORVALE.h"

namespace {

// The default .cfg is written on close; a success shows the success box and then notices; each
// generation starts from a fresh record.
TBoardFormOptions CorvaleOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Corvale";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// Both headers take the 40-pin cards and the 80-pin card that spans them.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

TFormCorvale::TFormCorvale(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_CORVALE, CorvaleOptions()) {
    SetName("FormCorvale");
    SetCaption("Corvale V1.0.0");
    SetClientSize(793, 536);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 64, 409, 360}, "Corvale FPGA Board", "Corvale_BITMAP", 4, 38);
    // The board-name label is moved to 8, 6 inside the panel after CreatePanel has placed it.
    LabelBoardName->SetLeftTop(8, 6);
    ShapeOSC = AddFrame("ShapeOSC", {161, 119, 27, 19});
    ShapeVGA = AddFrame("ShapeVGA", {164, 41, 96, 72});
    ShapeLED = AddFrame("ShapeLED", {47, 298, 154, 16});
    ShapeSeg7 = AddFrame("ShapeSeg7", {47, 254, 154, 43});
    ShapePS2 = AddFrame("ShapePS2", {270, 55, 45, 41});
    ShapeButton = AddFrame("ShapeButton", {212, 319, 102, 29});
    ShapeSwitch = AddFrame("ShapeSwitch", {48, 317, 157, 31});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {203, 265, 73, 33});
    ShapeSdCard = AddFrame("ShapeSdCard", {327, 73, 46, 48});
    ShapeGpio0 = AddFrame("ShapeGpio0", {312, 128, 24, 174});
    ShapeGpio1 = AddFrame("ShapeGpio1", {372, 128, 24, 174});
    // This mark marks nothing drawn on this board, so it is hidden after its pen is set.
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {96, 144, 65, 1});
    ShapeKVIR23->SetPen({ui::clYellow, 1, ui::psDot});
    ShapeKVIR23->SetVisible(false);  // it marks nothing drawn on this board

    // Save and Load in the left column, Generate and Exit in the right one.
    ButtonSave = AddButton("ButtonSave", "Save Setting", {16, 436, 190, 35});
    // The buttons are added one by one instead of through CreateButtons: Save and Load in the left
    // column, Generate and Exit in the right, 48 pixels apart.
    ButtonLoad = AddButton("ButtonLoad", "Load Setting", {16, 484, 190, 35});
    ButtonGen = AddButton("ButtonGen", "Generate", {224, 436, 190, 35});
    ButtonExit = AddButton("ButtonExit", "Exit", {224, 484, 190, 35});

    // The configuration group.
    CreateConfigGroup({432, 8, 353, 512}, 16, 56, 326);
    // Width 160 for each box, in two columns at left 16 and 184, with rows 30 apart from top 100.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 100, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 10", 16, 130, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 160, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 190, 160);
    CheckBoxSdCard = AddCheckBox("CheckBoxSdCard", "microSD Card", 16, 220, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 6", 184, 100, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 130, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 184, 160, 160);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 64MB", 184, 190, 160);

    // The header bundles are kept in members Gpio0 and Gpio1, and their parts are copied into the
    // form's named fields below.
    Gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 262, 230);
    Gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 382, 230);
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
    BindFlag(CheckBoxOSC, &CORVALE_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &CORVALE_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &CORVALE_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &CORVALE_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxVGA, &CORVALE_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxSDRAM, &CORVALE_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxSeg7, &CORVALE_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxPS2, &CORVALE_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxSdCard, &CORVALE_CONFIG::bSdCard, {ShapeSdCard});
    // Each header uses its own slot of nGpioDaughterId and szGpioPrefixName and reacts on click;
    // both lists come from kGpioCards, so the 80-pin card can be chosen as well.
    BindGpioHeader(Gpio0, ShapeGpio0, kGpioCards, CardField(&CORVALE_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&CORVALE_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnClick);
    BindGpioHeader(Gpio1, ShapeGpio1, kGpioCards, CardField(&CORVALE_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&CORVALE_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnClick);

    // Left Ctrl + Generate: one project per card, each on both headers; the
    // 80-pin card without prefixes, the others named after their header.
    SetBatch(TBatchMode::Generate, {{.Combos = {ComboBoxGpio0, ComboBoxGpio1},
                                     .FromIndex = 1,
                                     .Pattern = "Corvale_GPIO_%s",
                                     .EachPass = [this](u8 card) {
                                         // The pass runs for each card from item 1 onward. An
                                         // 80-pin card spans both headers, so both prefixes are
                                         // cleared. Any other card sits on both headers at once,
                                         // so the prefixes "GPIO_0_" and "GPIO_1_" keep the two
                                         // copies' names apart.
                                         const bool both = TDaughterBoard::ConnectorTypeOf(card) == CONNECTOR_GPIO80;
                                         EditPrefixGpio0->SetText(both ? "" : "GPIO_0_");
                                         EditPrefixGpio1->SetText(both ? "" : "GPIO_1_");
                                     }}});

    // Called last, after the bindings and the batch callback are in place.
    InitBoardForm();
}

// The reset zeroes every byte, so both headers start at card 0 with empty prefixes before the
// groups are set.
void TFormCorvale::SetDefaults(CORVALE_CONFIG& Config) {
    Config = CORVALE_CONFIG{};
    Config.BoardId = MAINBOARD_CORVALE;
    Config.Size = sizeof(CORVALE_CONFIG);
    SetRecordText(Config.szProjectName, "Corvale");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bVGA = 1;
    Config.bSDRAM = 1;
    Config.bSeg7 = 1;
    Config.bPS2 = 1;
    Config.bSdCard = 1;
}

// The pin table comes from CONFIG_CORVALE; its result is the form's success flag.
bool TFormCorvale::FillBoard(TMainBoard* board, const CORVALE_CONFIG& Config) { return CONFIG_CORVALE(board, Config); }
