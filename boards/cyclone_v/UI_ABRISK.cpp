/*
 * Builds the Abrisk board form: logos, the board picture with its highlight frames, the four
 * buttons, and a configuration group of thirteen check boxes and two GPIO header controls. Each
 * control is then bound to a field of ABRISK_CONFIG, and InitBoardForm runs only after every
 * binding is in place. SetDefaults gives a fresh record with every group on except HPS. FillBoard
 * hands the record to CONFIG_ABRISK. After a successful generation, ShowNotices adds the HPS
 * notice.
 */
#include "boards/cyclone_v/UI_ABRISK.h"

#include "boards/cyclone_v/CONFIG_ABRISK.h"

namespace {

// The default .cfg is written on close; a success shows the success box and then ShowNotices; each
// generation works from a fresh record.
TBoardFormOptions AbriskOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Abrisk";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// Both headers take the 40-pin cards and the 80-pin card that spans them.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

TFormAbrisk::TFormAbrisk(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ABRISK, AbriskOptions()) {
    SetName("FormAbrisk");
    SetCaption("Abrisk V1.1.0");
    SetClientSize(798, 519);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 60, 417, 350}, "Abrisk FPGA Board", "Abrisk_FORM_BITMAP", 24, 40);
    ShapeOSC = AddFrame("ShapeOSC", {240, 124, 20, 20});
    ShapeVGA = AddFrame("ShapeVGA", {161, 41, 68, 49});
    ShapeLED = AddFrame("ShapeLED", {58, 290, 156, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {62, 258, 111, 31});
    ShapePS2 = AddFrame("ShapePS2", {27, 105, 35, 32});
    ShapeButton = AddFrame("ShapeButton", {215, 304, 115, 30});
    ShapeSwitch = AddFrame("ShapeSwitch", {58, 305, 156, 29});
    ShapeVideoIn = AddFrame("ShapeVideoIn", {124, 49, 29, 41});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {182, 232, 56, 30});
    ShapeADC = AddFrame("ShapeADC", {34, 222, 22, 48});
    ShapeIR = AddFrame("ShapeIR", {334, 318, 43, 18});
    ShapeAudio = AddFrame("ShapeAudio", {50, 51, 72, 43});
    ShapeHPS = AddFrame("ShapeHPS", {219, 153, 30, 30});
    ShapeGpio0 = AddFrame("ShapeGpio0", {330, 136, 24, 124});
    ShapeGpio1 = AddFrame("ShapeGpio1", {374, 136, 24, 124});
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {96, 144, 65, 1});
    ShapeEPCQ = AddFrame("ShapeEPCQ", {156, 227, 22, 29});
    // Both marks get a dotted one-pixel yellow pen before they are hidden, so they keep that look
    // if they are ever shown.
    for (ui::TShape* mark : {ShapeKVIR23, ShapeEPCQ}) mark->SetPen({ui::clYellow, 1, ui::psDot});
    // The EPCQ chip stays framed; the dotted line marks nothing drawn.
    // Frames no setting drives would look like a choice made: they stay hidden.
    for (ui::TShape* idle : {ShapeKVIR23, ShapeEPCQ}) idle->SetVisible(false);

    CreateButtons(8, 418, 204, 40, 9, 10);

    // The configuration group: the groups in two columns, then the headers.
    CreateConfigGroup({432, 8, 358, 503}, 16, 52, 326);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 92);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 10", 16, 120);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 148);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 176);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 16, 204);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 32MB", 16, 232);
    CheckBoxHPS = AddCheckBox("CheckBoxHPS", "HPS", 16, 260);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 6", 184, 92);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 120);
    CheckBoxIR = AddCheckBox("CheckBoxIR", "IR TX/RX", 184, 148);
    CheckBoxVideoIn = AddCheckBox("CheckBoxVideoIn", "Video-In", 184, 176);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC", 184, 204);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 184, 232);

    // Each call returns the header's title, card combo, prefix label, prefix edit and card
    // picture; the renames below give them this form's names Label1 to Label5.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 296, 230);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 400, 230);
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
    BindFlag(CheckBoxOSC, &ABRISK_CONFIG::bOSC, {ShapeOSC});
    // Each flag couples a check box, a byte of the record and the frames that follow that box.
    BindFlag(CheckBoxLED, &ABRISK_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &ABRISK_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ABRISK_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxVGA, &ABRISK_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxSDRAM, &ABRISK_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxAudio, &ABRISK_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxVideoIn, &ABRISK_CONFIG::bVideoIn, {ShapeVideoIn});
    BindFlag(CheckBoxADC, &ABRISK_CONFIG::bADC, {ShapeADC});
    BindFlag(CheckBoxSeg7, &ABRISK_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxIR, &ABRISK_CONFIG::bIR, {ShapeIR});
    BindFlag(CheckBoxPS2, &ABRISK_CONFIG::bPS2, {ShapePS2});
    // The HPS flag drives only ShapeHPS; the HPS notice reads this check box after generation.
    BindFlag(CheckBoxHPS, &ABRISK_CONFIG::bHPS, {ShapeHPS});
    // Header GPIO_0 uses slot 0 of nGpioDaughterId and of szGpioPrefixName, and its combo reacts
    // on click. Both headers share kGpioCards, so each list also offers the 80-pin card.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&ABRISK_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&ABRISK_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnClick);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&ABRISK_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&ABRISK_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnClick);

    // Called last, once every control exists and is bound.
    InitBoardForm();
}

// Value-initialising first zeroes every byte, reserved ones included, so both headers start at
// card 0 with empty prefixes. BoardId and Size then mark the record as an Abrisk record of its own
// size.
void TFormAbrisk::SetDefaults(ABRISK_CONFIG& Config) {
    Config = ABRISK_CONFIG{};
    Config.BoardId = MAINBOARD_ABRISK;
    Config.Size = sizeof(ABRISK_CONFIG);
    SetRecordText(Config.szProjectName, "Abrisk");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bVGA = 1;
    Config.bSDRAM = 1;
    Config.bAudio = 1;
    Config.bVideoIn = 1;
    Config.bADC = 1;
    Config.bSeg7 = 1;
    Config.bIR = 1;
    Config.bPS2 = 1;
    // Already zero after the reset; stated so that HPS is plainly off by default.
    Config.bHPS = 0;
}

// The whole pin table comes from CONFIG_ABRISK; its result is the form's success flag.
bool TFormAbrisk::FillBoard(TMainBoard* board, const ABRISK_CONFIG& Config) { return CONFIG_ABRISK(board, Config); }

// Reads the check box rather than the record, and shows the notice only when HPS is checked.
void TFormAbrisk::ShowNotices() {
    if (CheckBoxHPS->Checked()) ShowHpsNotice();
}
