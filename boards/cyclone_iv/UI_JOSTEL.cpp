/*
 * Builds the editing form for the Jostel board and ties it to a JOSTEL_CONFIG record. The
 * constructor creates the board picture with 24 highlight frames, the shared buttons, 21 check
 * boxes and two GPIO header control sets. Each control is then bound to a record field, and
 * InitBoardForm runs once everything exists. SetDefaults produces the starting record, with all 21
 * peripherals on and the GPIO fields zeroed. FillBoard passes a record to CONFIG_JOSTEL, and the
 * destructor calls SaveDefaultCfg so the current settings are stored when the form closes.
 */
#include "boards/cyclone_iv/UI_JOSTEL.h"

#include "boards/cyclone_iv/CONFIG_JOSTEL.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// Both headers share one list: the 40-pin cards and the 80-pin card.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

// MAINBOARD_JOSTEL is given to the base here and written again as BoardId by SetDefaults.
TFormJostel::TFormJostel(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_JOSTEL, OlderBoardFormOptions("Jostel")) {
    SetName("FormJostel");
    SetCaption("Jostel");
    SetClientSize(792, 553);

    // The top bar is built before the panel and config group, which sit below it.
    CreateTopBar({10, 7, 103, 50}, {128, 11, 93, 46}, {232, 22, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 72, 417, 369}, "Jostel FPGA Board", "Jostel_FORM_BITMAP", 16, 56);
    // Placed after CreatePanel, which comes just before it, so the panel and the label are in
    // place.
    LabelBoardName->SetLeftTop(8, 8);
    // Each frame is {left, top, width, height} inside the panel; ShapeOSC spans x 268 to 290.
    ShapeOSC = AddFrame("ShapeOSC", {268, 162, 22, 17});
    ShapeRS232 = AddFrame("ShapeRS232", {328, 56, 61, 41});
    ShapeLED = AddFrame("ShapeLED", {32, 304, 353, 17});
    // Extra LED frame with no box of its own; it is lit together with ShapeLED by the LED binding.
    ShapeLEDG8 = AddFrame("ShapeLEDG8", {115, 282, 12, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {30, 272, 163, 30});
    ShapeButton = AddFrame("ShapeButton", {286, 322, 100, 25});
    ShapeSwitch = AddFrame("ShapeSwitch", {32, 322, 249, 23});
    ShapePS2 = AddFrame("ShapePS2", {380, 94, 26, 27});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {352, 224, 49, 49});
    ShapeVGA = AddFrame("ShapeVGA", {240, 56, 49, 41});
    ShapeLCD = AddFrame("ShapeLCD", {32, 192, 161, 70});
    // Each SDRAM chip has its own frame, 30 px apart vertically, so the two SDRAM boxes can be
    // shown apart.
    ShapeSDRAM1 = AddFrame("ShapeSDRAM1", {196, 208, 45, 26});
    ShapeSDRAM2 = AddFrame("ShapeSDRAM2", {196, 238, 45, 26});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {258, 266, 46, 34});
    ShapeFlash = AddFrame("ShapeFlash", {316, 268, 37, 30});
    ShapeAudio = AddFrame("ShapeAudio", {120, 56, 60, 41});
    ShapeSma = AddFrame("ShapeSma", {386, 314, 13, 13});
    ShapeUSB = AddFrame("ShapeUSB", {58, 64, 58, 33});
    ShapeEthernet = AddFrame("ShapeEthernet", {296, 56, 30, 50});
    // Two decoder frames side by side (x 180 and 208), one for each TV decoder box.
    ShapeTvDecode1 = AddFrame("ShapeTvDecode1", {180, 56, 25, 41});
    ShapeTvDecode2 = AddFrame("ShapeTvDecode2", {208, 56, 25, 41});
    ShapeIR = AddFrame("ShapeIR", {386, 298, 13, 20});
    ShapeGpio0 = AddFrame("ShapeGpio0", {344, 124, 26, 101});
    ShapeGpio1 = AddFrame("ShapeGpio1", {380, 124, 26, 101});
    // The pen setting reaches only the frames listed here; all 24 made above are in the list, and
    // a new frame must be added to it.
    SetFramePens({ShapeOSC, ShapeRS232, ShapeLED, ShapeLEDG8, ShapeSeg7, ShapeButton, ShapeSwitch, ShapePS2,
                  ShapeSDCARD, ShapeVGA, ShapeLCD, ShapeSDRAM1, ShapeSDRAM2, ShapeSSRAM, ShapeFlash, ShapeAudio,
                  ShapeSma, ShapeUSB, ShapeEthernet, ShapeTvDecode1, ShapeTvDecode2, ShapeIR, ShapeGpio0, ShapeGpio1},
                 4);

    CreateButtons(16, 455, 190, 35, 18, 13);
    PlaceOlderButtons(*this, {16, 224, 455, 503});

    // The configuration group: two columns of check boxes, then the headers.
    CreateConfigGroup({432, 1, 353, 544}, 16, 56, 326);
    // The project-name label made by CreateConfigGroup is kept as Label3 and moved to its place in
    // the group.
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetLeftTop(16, 32);
    // Boxes pair across two columns (x 16 and 184) on rows about 22 px apart from y 91, so there
    // are 11 rows for 21 boxes and IR sits alone at y 312.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 91, 160);
    CheckBoxRS232 = AddCheckBox("CheckBoxRS232", "RS232", 184, 91, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 27", 16, 112, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 8", 184, 112, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 134, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 18", 184, 134, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 16, 156, 160);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SDCARD", 184, 156, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 178, 160);
    CheckBoxLCD = AddCheckBox("CheckBoxLCD", "LCD", 184, 178, 160);
    // SDRAM_1 and SDRAM_2 have separate boxes and flags, so each chip can be turned on or off by
    // itself.
    CheckBoxSDRAM1 = AddCheckBox("CheckBoxSDRAM1", "SDRAM_1, 32MB", 16, 200, 160);
    CheckBoxSDRAM2 = AddCheckBox("CheckBoxSDRAM2", "SDRAM_2, 32MB", 184, 200, 160);
    CheckBoxSSRAM = AddCheckBox("CheckBoxSSRAM", "SSRAM, 2MB", 16, 222, 160);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "FLASH, 8MB", 184, 222, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 16, 244, 160);
    CheckBoxSma = AddCheckBox("CheckBoxSma", "SMA", 184, 244, 160);
    CheckBoxUSB = AddCheckBox("CheckBoxUSB", "USB", 16, 266, 160);
    CheckBoxEthernet = AddCheckBox("CheckBoxEthernet", "Ethernet", 184, 266, 160);
    CheckBoxTvDecode1 = AddCheckBox("CheckBoxTvDecode1", "TV Decoder 1", 16, 288, 160);
    CheckBoxTvDecode2 = AddCheckBox("CheckBoxTvDecode2", "TV Decoder 2", 184, 288, 160);
    CheckBoxIR = AddCheckBox("CheckBoxIR", "IR", 16, 312, 160);
    // All 21 boxes exist by now, so each gets height 17.
    SetCheckBoxHeights(*GroupBox1, 17);

    // GPIO-1's controls sit 104 px below GPIO-0's (440 against 336), leaving room for the first
    // header's picture.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 336, 240);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 440, 240);
    PlaceConnector(gpio0, {16, 336, 360, 240, 392, 120, 136, 262, 360});
    PlaceConnector(gpio1, {16, 440, 464, 240, 496, 120, 136, 262, 448});
    // The titles and prefix labels from AddConnectorControls become the members Label1, Label2,
    // Label4 and Label5 declared for the form.
    Label1 = Renamed(gpio0.Title, "Label1");
    Label4 = Renamed(gpio0.PrefixLabel, "Label4");
    Label2 = Renamed(gpio1.Title, "Label2");
    Label5 = Renamed(gpio1.PrefixLabel, "Label5");
    // The header controls are copied out of the local control sets, which go out of scope when the
    // constructor ends.
    ComboBoxGpio0 = gpio0.Combo;
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    ComboBoxGpio1 = gpio1.Combo;
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    // The controls on the record; all boxes share one click handler, both
    // combos one change handler.
    BindFlag(CheckBoxOSC, &JOSTEL_CONFIG::bOSC, {ShapeOSC});
    // One box and one flag drive two frames, ShapeLED and ShapeLEDG8.
    BindFlag(CheckBoxLED, &JOSTEL_CONFIG::bLED, {ShapeLED, ShapeLEDG8});
    BindFlag(CheckBoxSeg7, &JOSTEL_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &JOSTEL_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &JOSTEL_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxPS2, &JOSTEL_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxSDCARD, &JOSTEL_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxVGA, &JOSTEL_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxLCD, &JOSTEL_CONFIG::bLCD, {ShapeLCD});
    // Each SDRAM flag lights only its own chip's frame.
    BindFlag(CheckBoxSDRAM1, &JOSTEL_CONFIG::bSDRAM1, {ShapeSDRAM1});
    BindFlag(CheckBoxSDRAM2, &JOSTEL_CONFIG::bSDRAM2, {ShapeSDRAM2});
    BindFlag(CheckBoxFlash, &JOSTEL_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxRS232, &JOSTEL_CONFIG::bRS232, {ShapeRS232});
    BindFlag(CheckBoxSSRAM, &JOSTEL_CONFIG::bSSRAM, {ShapeSSRAM});
    BindFlag(CheckBoxSma, &JOSTEL_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxAudio, &JOSTEL_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxEthernet, &JOSTEL_CONFIG::bEthernet, {ShapeEthernet});
    BindFlag(CheckBoxIR, &JOSTEL_CONFIG::bIR, {ShapeIR});
    // Each decoder flag is tied to its own frame, the first to ShapeTvDecode1 and the second to
    // ShapeTvDecode2.
    BindFlag(CheckBoxTvDecode1, &JOSTEL_CONFIG::bTvDecode1, {ShapeTvDecode1});
    BindFlag(CheckBoxTvDecode2, &JOSTEL_CONFIG::bTvDecode2, {ShapeTvDecode2});
    BindFlag(CheckBoxUSB, &JOSTEL_CONFIG::bUSB, {ShapeUSB});
    // Both headers use the shared kGpioCards list and write to the same nGpioDaughterId and
    // szGpioPrefixName fields, chosen by the GPIO_0 or GPIO_1 index.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&JOSTEL_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&JOSTEL_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&JOSTEL_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&JOSTEL_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    // Runs after every binding, so it sees the full set of bound controls.
    InitBoardForm();
}

// Saves the default configuration when the form is destroyed.
TFormJostel::~TFormJostel() { SaveDefaultCfg(); }

void TFormJostel::SetDefaults(JOSTEL_CONFIG& Config) {
    // Resets the record to zero first, so the GPIO card ids and prefix names start empty.
    Config = JOSTEL_CONFIG{};
    Config.BoardId = MAINBOARD_JOSTEL;
    Config.Size = sizeof(JOSTEL_CONFIG);
    SetRecordText(Config.szProjectName, "Jostel");
    // Together with the three lines after it, sets all 21 flags bound above to 1 (7 + 7 + 6 + 1).
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bPS2 = Config.bSDCARD = 1;
    Config.bVGA = Config.bLCD = Config.bSDRAM1 = Config.bSDRAM2 = Config.bFlash = Config.bRS232 = Config.bSSRAM = 1;
    Config.bSma = Config.bAudio = Config.bEthernet = Config.bIR = Config.bTvDecode1 = Config.bTvDecode2 = 1;
    Config.bUSB = 1;
}

// Forwards the record to CONFIG_JOSTEL and returns its result.
bool TFormJostel::FillBoard(TMainBoard* board, const JOSTEL_CONFIG& Config) { return CONFIG_JOSTEL(board, Config); }
