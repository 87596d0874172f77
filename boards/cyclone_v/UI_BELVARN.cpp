/*
 * Builds the Belvarn board form: logos, the board picture with yellow frames for the groups and
 * the header and nine aqua frames for the hard processor's parts, the buttons, fourteen check
 * boxes and one GPIO header. Several controls are placed by the shared helpers and then moved to
 * this board's own layout. Every control is bound to BELVARN_CONFIG; the record's second-header
 * slots stay unbound. A left-Ctrl batch setting runs Generate once per card, and InitBoardForm
 * comes last. SetDefaults, FillBoard and ShowNotices follow the same pattern as the other Cyclone
 * V forms.
 */
#include "boards/cyclone_v/UI_BELVARN.h"

#include "boards/cyclone_v/CONFIG_BELVARN.h"

namespace {

// The default .cfg is written on close; a success shows the success box and then ShowNotices; each
// generation starts from a fresh record.
TBoardFormOptions BelvarnOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Belvarn";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// The one header takes the 40-pin cards.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO40, false, VOLTAGE_2V5};

// The colour that sets the hard processor's frames apart from the yellow ones.
constexpr ui::TColor kHpsFrameColor = ui::RGBColor(0, 255, 255);  // aqua

}  // namespace

TFormBelvarn::TFormBelvarn(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_BELVARN, BelvarnOptions()) {
    SetName("FormBelvarn");
    SetCaption("Belvarn V1.0.0");
    SetClientSize(794, 515);

    // The two logos side by side, left of the board-selection button.
    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 64, 417, 345}, "Belvarn FPGA Board", "Belvarn_BITMAP", 8, 40);
    ShapeOSC = AddFrame("ShapeOSC", {265, 124, 17, 17});
    ShapeVGA = AddFrame("ShapeVGA", {195, 41, 63, 49});
    ShapeHdmi = AddFrame("ShapeHdmi", {153, 51, 39, 25});
    ShapeLED = AddFrame("ShapeLED", {74, 287, 150, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {95, 253, 96, 26});
    ShapePS2 = AddFrame("ShapePS2", {29, 49, 30, 26});
    ShapeButton = AddFrame("ShapeButton", {221, 307, 101, 26});
    ShapeSwitch = AddFrame("ShapeSwitch", {73, 306, 146, 25});
    ShapeVideoIn = AddFrame("ShapeVideoIn", {122, 47, 26, 41});
    ShapeDDR3 = AddFrame("ShapeDDR3", {220, 224, 52, 30});
    ShapeADC = AddFrame("ShapeADC", {13, 178, 19, 37});
    ShapeIR = AddFrame("ShapeIR", {358, 322, 29, 14});
    ShapeAudio = AddFrame("ShapeAudio", {61, 46, 60, 42});
    ShapeGpio = AddFrame("ShapeGpio", {384, 140, 20, 111});
    ShapeHPS = AddFrame("ShapeHPS", {245, 148, 30, 30});
    ShapeHpsDDR3 = AddFrame("ShapeHpsDDR3", {289, 144, 33, 52});
    ShapeHpsEthernet = AddFrame("ShapeHpsEthernet", {263, 45, 33, 47});
    ShapeHpsSdcard = AddFrame("ShapeHpsSdcard", {360, 92, 36, 31});
    ShapeHpsUsb = AddFrame("ShapeHpsUsb", {304, 49, 57, 33});
    ShapeHpsUart = AddFrame("ShapeHpsUart", {369, 51, 18, 24});
    ShapeHpsRUX = AddFrame("ShapeHpsRUX", {387, 260, 15, 44});
    ShapeHpsLCD = AddFrame("ShapeHpsLCD", {20, 218, 70, 58});
    ShapeHpsLedButton = AddFrame("ShapeHpsLedButton", {345, 306, 14, 28});
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {96, 144, 65, 1});
    // These nine frames serve twice: below they get the aqua pen, and later they are the frames
    // that the HPS check box shows and hides.
    const std::initializer_list<ui::TShape*> hpsFrames = {ShapeHPS,       ShapeHpsDDR3, ShapeHpsEthernet,
                                                          ShapeHpsSdcard, ShapeHpsUsb,  ShapeHpsUart,
                                                          ShapeHpsRUX,    ShapeHpsLCD,  ShapeHpsLedButton};
    for (ui::TShape* frame : hpsFrames) frame->SetPenColor(kHpsFrameColor);
    // A dotted yellow pen, then hidden, since nothing on this board's picture lies under it.
    ShapeKVIR23->SetPen({ui::clYellow, 1, ui::psDot});
    ShapeKVIR23->SetVisible(false);

    // Save Setting over Load Setting, Generate over Exit.
    CreateButtons(16, 423, 190, 35, 18, 13);
    // CreateButtons lays out the four buttons; Load and Generate are then moved so that Save sits
    // over Load in the left column and Generate over Exit in the right one.
    ButtonLoad->SetBounds(16, 471, 190, 35);
    ButtonGen->SetBounds(224, 423, 190, 35);

    // The configuration group: the groups in two columns, then the header.
    CreateConfigGroup({432, 9, 353, 496}, 16, 56, 326);
    // The project-name label is moved up to top 32 on this board.
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetTop(32);
    // The fifth argument gives every box a width of 160, so two columns fit at left 16 and 184.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 112, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 10", 16, 145, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 178, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 211, 160);
    CheckBoxHDMI = AddCheckBox("CheckBoxHDMI", "HDMI TX", 16, 244, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 16, 277, 160);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3, 1GB", 16, 310, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 6", 184, 112, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 144, 160);
    CheckBoxIR = AddCheckBox("CheckBoxIR", "IR TX/RX", 184, 177, 160);
    CheckBoxVideoIn = AddCheckBox("CheckBoxVideoIn", "Video-In", 184, 209, 160);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC", 184, 242, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 184, 274, 160);
    CheckBoxHPS = AddCheckBox("CheckBoxHPS", "HPS", 184, 307, 160);
    // All fourteen boxes are set to height 17 once they are placed, so the rows, about 33 apart,
    // keep even gaps.
    for (ui::TCheckBox* box : {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxVGA, CheckBoxHDMI, CheckBoxAudio,
                               CheckBoxDDR3, CheckBoxSeg7, CheckBoxSwitch, CheckBoxIR, CheckBoxVideoIn, CheckBoxADC,
                               CheckBoxPS2, CheckBoxHPS})
        box->SetHeight(17);

    // The header: its title, the card combo, the prefix (its label on the
    // edit's text line) and the card's picture on the right.
    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 376, 240);
    Label1 = Renamed(gpio.Title, "Label1");
    ComboBoxGpio = gpio.Combo;
    // The helper's layout is then changed: the combo moves to top 400, the label to 437, the edit
    // to left 120 with width 136 and its own height kept, and the picture to an 80x80 square at
    // 262, 400.
    ComboBoxGpio->SetTop(400);
    Label4 = Renamed(gpio.PrefixLabel, "Label4");
    Label4->SetTop(437);
    EditPrefixGpio = gpio.Prefix;
    EditPrefixGpio->SetBounds(120, 432, 136, EditPrefixGpio->Height());
    // The only picture here is renamed ImageGpio0, even though the header's controls use the name
    // "Gpio".
    ImageGpio0 = Renamed(gpio.Picture, "ImageGpio0");
    ImageGpio0->SetBounds(262, 400, 80, 80);

    // The controls on the record. The record keeps the places of a second
    // header ([GPIO_1]) reserved; nothing shows or writes them.
    BindFlag(CheckBoxOSC, &BELVARN_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &BELVARN_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &BELVARN_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &BELVARN_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxVGA, &BELVARN_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxHDMI, &BELVARN_CONFIG::bHDMI, {ShapeHdmi});
    BindFlag(CheckBoxDDR3, &BELVARN_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxAudio, &BELVARN_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxVideoIn, &BELVARN_CONFIG::bVideoIn, {ShapeVideoIn});
    BindFlag(CheckBoxADC, &BELVARN_CONFIG::bADC, {ShapeADC});
    BindFlag(CheckBoxSeg7, &BELVARN_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxIR, &BELVARN_CONFIG::bIR, {ShapeIR});
    BindFlag(CheckBoxPS2, &BELVARN_CONFIG::bPS2, {ShapePS2});
    // The HPS flag drives all nine aqua frames at once.
    BindFlag(CheckBoxHPS, &BELVARN_CONFIG::bHPS, hpsFrames);
    // Only slot GPIO_0 is bound; this combo reacts on change, while the other forms react on
    // click.
    BindGpioHeader(gpio, ShapeGpio, kGpioCards, CardField(&BELVARN_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&BELVARN_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);

    // Left Ctrl at Generate: one project per card of the header's list.
    SetBatch(TBatchMode::Generate, {{.Combos = {ComboBoxGpio}, .FromIndex = 1, .Pattern = "Belvarn_GPIO_%s"}});

    // Called last, after every binding and the batch setting.
    InitBoardForm();
}

// The reset zeroes every byte, so the reserved GPIO_1 card and prefix stay zero and nothing here
// sets them.
void TFormBelvarn::SetDefaults(BELVARN_CONFIG& Config) {
    Config = BELVARN_CONFIG{};
    Config.BoardId = MAINBOARD_BELVARN;
    Config.Size = sizeof(BELVARN_CONFIG);
    SetRecordText(Config.szProjectName, "Belvarn");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bVGA = 1;
    Config.bHDMI = 1;
    Config.bDDR3 = 1;
    Config.bAudio = 1;
    Config.bVideoIn = 1;
    Config.bADC = 1;
    Config.bSeg7 = 1;
    Config.bIR = 1;
    Config.bPS2 = 1;
    // Already zero after the reset; HPS stays off by default.
    Config.bHPS = 0;
}

// The pin table comes from CONFIG_BELVARN; its result is the form's success flag.
bool TFormBelvarn::FillBoard(TMainBoard* board, const BELVARN_CONFIG& Config) {
    return CONFIG_BELVARN(board, Config);
}

// Shows the HPS notice only when the HPS box is checked at that moment.
void TFormBelvarn::ShowNotices() {
    if (CheckBoxHPS->Checked()) ShowHpsNotice();
}
