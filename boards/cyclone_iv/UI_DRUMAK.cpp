/*
 * Builds the Drumak board form in one constructor. It creates the top bar, the board picture with
 * sixteen frames, the four buttons and the configuration group, then moves the controls to the
 * older forms' places and binds each check box and both GPIO headers to a DRUMAK_CONFIG field.
 * InitBoardForm is called only after every control is bound. SetDefaults gives the record the
 * board id, its size and every group ticked, and FillBoard hands the record to CONFIG_DRUMAK. The
 * destructor writes default.cfg, as the older forms' options ask.
 */
#include "boards/cyclone_iv/UI_DRUMAK.h"

#include "boards/cyclone_iv/CONFIG_DRUMAK.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// Both headers share one list: the 40-pin cards and the 80-pin card.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

TFormDrumak::TFormDrumak(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_DRUMAK, OlderBoardFormOptions("Drumak")) {
    SetName("FormDrumak");
    SetCaption("Drumak FPGA Board");
    SetClientSize(793, 517);

    CreateTopBar({10, 7, 103, 50}, {120, 11, 93, 46}, {224, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 64, 417, 345}, "Drumak FPGA Board", "Drumak_FORM_BITMAP", 64, 40);
    LabelBoardName->SetLeftTop(8, 8);
    ShapeOSC = AddFrame("ShapeOSC", {142, 142, 51, 20});
    ShapeRS232 = AddFrame("ShapeRS232", {262, 40, 64, 41});
    ShapeLED = AddFrame("ShapeLED", {88, 290, 241, 17});
    ShapeSeg7 = AddFrame("ShapeSeg7", {88, 262, 59, 25});
    ShapeButton = AddFrame("ShapeButton", {232, 310, 95, 25});
    ShapeSwitch = AddFrame("ShapeSwitch", {86, 310, 139, 23});
    ShapePS2 = AddFrame("ShapePS2", {328, 78, 25, 25});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {304, 218, 49, 52});
    ShapeVGA = AddFrame("ShapeVGA", {192, 40, 64, 41});
    ShapeSRAM = AddFrame("ShapeSRAM", {164, 234, 37, 29});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {156, 200, 44, 28});
    ShapeFlash = AddFrame("ShapeFlash", {222, 234, 42, 28});
    ShapeAudio = AddFrame("ShapeAudio", {128, 40, 57, 49});
    ShapeSma = AddFrame("ShapeSma", {338, 302, 13, 13});
    ShapeGpio0 = AddFrame("ShapeGpio0", {290, 108, 26, 110});
    ShapeGpio1 = AddFrame("ShapeGpio1", {326, 108, 26, 110});
    // All sixteen frames get the older forms' 4-pixel pen.
    SetFramePens({ShapeOSC, ShapeRS232, ShapeLED, ShapeSeg7, ShapeButton, ShapeSwitch, ShapePS2, ShapeSDCARD, ShapeVGA,
                  ShapeSRAM, ShapeSDRAM, ShapeFlash, ShapeAudio, ShapeSma, ShapeGpio0, ShapeGpio1},
                 4);

    // CreateButtons makes the four 190 x 35 buttons, and PlaceOlderButtons then puts Save and
    // Generate at top 423 and Load and Exit at top 471, at lefts 16 and 224. The gaps passed here
    // agree with those places: 224 - (16 + 190) = 18 across and 471 - (423 + 35) = 13 down.
    CreateButtons(16, 423, 190, 35, 18, 13);
    PlaceOlderButtons(*this, {16, 224, 423, 471});

    // The configuration group: two columns of check boxes, then the headers.
    CreateConfigGroup({432, 1, 353, 504}, 16, 56, 326);
    // The family's project-name label is taken under the member name Label3, which the header
    // declares, and moved to (16, 32).
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetLeftTop(16, 32);
    // The boxes stand in two columns at lefts 16 and 184, with rows 28 pixels apart from top 96 to
    // top 264: seven rows, fourteen boxes.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 96, 160);
    CheckBoxRS232 = AddCheckBox("CheckBoxRS232", "RS232", 184, 96, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 18", 16, 124, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 4", 184, 124, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 152, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 152, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 16, 180, 160);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SDCARD", 184, 180, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 208, 160);
    CheckBoxSRAM = AddCheckBox("CheckBoxSRAM", "SRAM, 512KB", 184, 208, 160);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 8MB", 16, 236, 160);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "FLASH, 4MB", 184, 236, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 16, 264, 160);
    CheckBoxSma = AddCheckBox("CheckBoxSma", "SMA", 184, 264, 160);
    // This runs after the last AddCheckBox, so all fourteen boxes exist when it walks GroupBox1's
    // controls and sets each to 17 pixels instead of the family's 22.
    SetCheckBoxHeights(*GroupBox1, 17);

    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 296, 240);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 400, 240);
    // PlaceConnector overrides the places that AddConnectorControls gave. For GPIO-0 the heading
    // is at top 296, the combo at 320 and 240 wide, the prefix row at 352 with its edit at left
    // 120 and 136 wide, and the picture at (262, 320). GPIO-1's heading, combo and prefix row
    // repeat this 104 pixels lower (400 - 296), while its picture sits at top 408.
    PlaceConnector(gpio0, {16, 296, 320, 240, 352, 120, 136, 262, 320});
    PlaceConnector(gpio1, {16, 400, 424, 240, 456, 120, 136, 262, 408});
    // The connector labels are kept under the member names Label1, Label2, Label4 and Label5 that
    // the header declares.
    Label1 = Renamed(gpio0.Title, "Label1");
    Label4 = Renamed(gpio0.PrefixLabel, "Label4");
    Label2 = Renamed(gpio1.Title, "Label2");
    Label5 = Renamed(gpio1.PrefixLabel, "Label5");
    ComboBoxGpio0 = gpio0.Combo;
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    ComboBoxGpio1 = gpio1.Combo;
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    // The controls on the record; all boxes share one click handler, both
    // combos one change handler.
    BindFlag(CheckBoxOSC, &DRUMAK_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &DRUMAK_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxSeg7, &DRUMAK_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &DRUMAK_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &DRUMAK_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxPS2, &DRUMAK_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxSDCARD, &DRUMAK_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxVGA, &DRUMAK_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxSDRAM, &DRUMAK_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxFlash, &DRUMAK_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxRS232, &DRUMAK_CONFIG::bRS232, {ShapeRS232});
    BindFlag(CheckBoxSRAM, &DRUMAK_CONFIG::bSRAM, {ShapeSRAM});
    BindFlag(CheckBoxSma, &DRUMAK_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxAudio, &DRUMAK_CONFIG::bAudio, {ShapeAudio});
    // Both headers bind the same card list. Each uses the GPIO_0 or GPIO_1 element of the
    // per-header id and prefix arrays and reacts to its combo's OnChange event.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&DRUMAK_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&DRUMAK_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&DRUMAK_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&DRUMAK_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    // Called last, once every control exists and is bound.
    InitBoardForm();
}

// Writing default.cfg here is what TDefaultCfg::WrittenByDestructor in the options stands for.
TFormDrumak::~TFormDrumak() { SaveDefaultCfg(); }

void TFormDrumak::SetDefaults(DRUMAK_CONFIG& Config) {
    // Value-initialization zeroes every byte first, so the reserved bytes, both daughter ids and
    // both prefixes start at 0 before the fields below are set.
    Config = DRUMAK_CONFIG{};
    Config.BoardId = MAINBOARD_DRUMAK;
    Config.Size = sizeof(DRUMAK_CONFIG);
    SetRecordText(Config.szProjectName, "Drumak");
    // These two lines tick all fourteen groups, seven on each line.
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bPS2 = Config.bSDCARD = 1;
    Config.bVGA = Config.bSDRAM = Config.bFlash = Config.bRS232 = Config.bSRAM = Config.bSma = Config.bAudio = 1;
}

// Returns CONFIG_DRUMAK's result unchanged, so the form reports its success or failure.
bool TFormDrumak::FillBoard(TMainBoard* board, const DRUMAK_CONFIG& Config) { return CONFIG_DRUMAK(board, Config); }
