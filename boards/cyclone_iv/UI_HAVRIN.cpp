/*
 * Builds the editing form for the Havrin board and keeps it in step with a HAVRIN_CONFIG record.
 * The constructor lays out the board picture with its highlight frames, the shared buttons, and a
 * configuration group of check boxes and two GPIO header controls. It then binds each control to a
 * record field and calls InitBoardForm last. SetDefaults writes the starting record, FillBoard
 * passes a record to CONFIG_HAVRIN, and the destructor calls SaveDefaultCfg so the settings are
 * stored when the form goes away.
 */
#include "boards/cyclone_iv/UI_HAVRIN.h"

#include "boards/cyclone_iv/CONFIG_HAVRIN.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// Both headers share one list: the 40-pin cards and the 80-pin card.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

// The board id given here must match the BoardId that SetDefaults writes, since both name the same
// board.
TFormHavrin::TFormHavrin(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_HAVRIN, OlderBoardFormOptions("Havrin")) {
    SetName("FormHavrin");
    SetCaption("Havrin");
    SetClientSize(793, 554);

    CreateTopBar({10, 15, 103, 50}, {120, 19, 93, 46}, {232, 30, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 80, 417, 361}, "Havrin FPGA Board", "Havrin_FORM_BITMAP", 16, 48);
    // Moved only after CreatePanel, the call that comes before it, so the panel and its label are
    // already in place.
    LabelBoardName->SetLeftTop(8, 8);
    // Each frame takes {left, top, width, height} in panel pixels; ShapeOSC covers x 222 to 244
    // and y 192 to 209.
    ShapeOSC = AddFrame("ShapeOSC", {222, 192, 22, 17});
    ShapeRS232 = AddFrame("ShapeRS232", {330, 48, 55, 41});
    ShapeLED = AddFrame("ShapeLED", {40, 296, 345, 17});
    // A second LED frame with no check box of its own; the LED binding below lights it together
    // with ShapeLED.
    ShapeLEDG8 = AddFrame("ShapeLEDG8", {115, 274, 12, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {38, 264, 155, 30});
    ShapeButton = AddFrame("ShapeButton", {288, 314, 95, 25});
    ShapeSwitch = AddFrame("ShapeSwitch", {32, 314, 233, 23});
    ShapePS2 = AddFrame("ShapePS2", {382, 86, 23, 23});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {354, 224, 49, 49});
    ShapeVGA = AddFrame("ShapeVGA", {238, 48, 49, 41});
    ShapeLCD = AddFrame("ShapeLCD", {40, 188, 153, 69});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {204, 212, 45, 29});
    ShapeFlash = AddFrame("ShapeFlash", {276, 244, 37, 30});
    ShapeAudio = AddFrame("ShapeAudio", {144, 48, 60, 41});
    ShapeSma = AddFrame("ShapeSma", {390, 309, 13, 15});
    ShapeSRAM = AddFrame("ShapeSRAM", {212, 244, 37, 29});
    ShapeEthernet = AddFrame("ShapeEthernet", {294, 48, 30, 50});
    ShapeUSB = AddFrame("ShapeUSB", {80, 56, 65, 33});
    ShapeTvDecode = AddFrame("ShapeTvDecode", {208, 48, 25, 41});
    ShapeIR = AddFrame("ShapeIR", {390, 290, 13, 20});
    // The two header frames sit side by side, 36 px apart; each is lit by its own BindGpioHeader
    // call.
    ShapeGpio0 = AddFrame("ShapeGpio0", {338, 116, 26, 101});
    ShapeGpio1 = AddFrame("ShapeGpio1", {374, 116, 26, 101});
    // All 22 frames made above get pen setting 4 here, and a frame added later must be put in this
    // list to get it too.
    SetFramePens({ShapeOSC, ShapeRS232, ShapeLED, ShapeLEDG8, ShapeSeg7, ShapeButton, ShapeSwitch, ShapePS2,
                  ShapeSDCARD, ShapeVGA, ShapeLCD, ShapeSDRAM, ShapeFlash, ShapeAudio, ShapeSma, ShapeSRAM,
                  ShapeEthernet, ShapeUSB, ShapeTvDecode, ShapeIR, ShapeGpio0, ShapeGpio1},
                 4);

    CreateButtons(16, 455, 190, 35, 18, 13);
    PlaceOlderButtons(*this, {16, 224, 455, 503});

    // The configuration group: two columns of check boxes, then the headers.
    CreateConfigGroup({432, 1, 353, 544}, 16, 56, 326);
    // The project-name label from CreateConfigGroup is kept under the member name Label3 and moved
    // below the group's top edge.
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetLeftTop(16, 32);
    // Two columns at x 16 and 184 hold the 19 boxes, paired on rows about 23 px apart from y 99;
    // IR stands alone on the last row at y 312.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 99, 160);
    CheckBoxRS232 = AddCheckBox("CheckBoxRS232", "RS232", 184, 99, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 27", 16, 122, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 8", 184, 122, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 146, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 18", 184, 146, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 16, 169, 160);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SDCARD", 184, 169, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 193, 160);
    CheckBoxLCD = AddCheckBox("CheckBoxLCD", "LCD", 184, 193, 160);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 8MB", 16, 217, 160);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "FLASH, 4MB", 184, 217, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 16, 240, 160);
    CheckBoxSma = AddCheckBox("CheckBoxSma", "SMA", 184, 240, 160);
    CheckBoxSRAM = AddCheckBox("CheckBoxSRAM", "SRAM, 512K", 16, 264, 160);
    CheckBoxEthernet = AddCheckBox("CheckBoxEthernet", "Ethernet", 184, 264, 160);
    CheckBoxUSB = AddCheckBox("CheckBoxUSB", "USB", 16, 288, 160);
    CheckBoxTvDecode = AddCheckBox("CheckBoxTvDecode", "TV Decoder", 184, 288, 160);
    CheckBoxIR = AddCheckBox("CheckBoxIR", "IR", 16, 312, 160);
    // Runs after every box has been added, so all 19 boxes get height 17; a box added after this
    // call keeps its own height.
    SetCheckBoxHeights(*GroupBox1, 17);

    // The second header's controls start 104 px lower (440 against 336), which leaves room for the
    // first header's picture.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 336, 240);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 440, 240);
    PlaceConnector(gpio0, {16, 336, 360, 240, 392, 120, 136, 262, 360});
    PlaceConnector(gpio1, {16, 440, 464, 240, 496, 120, 136, 262, 448});
    // The titles and prefix labels made by AddConnectorControls are stored as Label1, Label2,
    // Label4 and Label5, so those members point at live controls.
    Label1 = Renamed(gpio0.Title, "Label1");
    Label4 = Renamed(gpio0.PrefixLabel, "Label4");
    Label2 = Renamed(gpio1.Title, "Label2");
    Label5 = Renamed(gpio1.PrefixLabel, "Label5");
    // These pointers are copied out of the local control sets, so each header's combo, prefix edit
    // and picture stay reachable after the constructor returns.
    ComboBoxGpio0 = gpio0.Combo;
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    ComboBoxGpio1 = gpio1.Combo;
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    // The controls on the record; all boxes share one click handler, both
    // combos one change handler.
    BindFlag(CheckBoxOSC, &HAVRIN_CONFIG::bOSC, {ShapeOSC});
    // The LED box is bound to two frames, so ShapeLED and ShapeLEDG8 are lit together by one flag.
    BindFlag(CheckBoxLED, &HAVRIN_CONFIG::bLED, {ShapeLED, ShapeLEDG8});
    BindFlag(CheckBoxSeg7, &HAVRIN_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &HAVRIN_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &HAVRIN_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxPS2, &HAVRIN_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxSDCARD, &HAVRIN_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxVGA, &HAVRIN_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxLCD, &HAVRIN_CONFIG::bLCD, {ShapeLCD});
    BindFlag(CheckBoxSDRAM, &HAVRIN_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxFlash, &HAVRIN_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxRS232, &HAVRIN_CONFIG::bRS232, {ShapeRS232});
    BindFlag(CheckBoxSRAM, &HAVRIN_CONFIG::bSRAM, {ShapeSRAM});
    BindFlag(CheckBoxSma, &HAVRIN_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxAudio, &HAVRIN_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxEthernet, &HAVRIN_CONFIG::bEthernet, {ShapeEthernet});
    BindFlag(CheckBoxIR, &HAVRIN_CONFIG::bIR, {ShapeIR});
    BindFlag(CheckBoxTvDecode, &HAVRIN_CONFIG::bTvDecode, {ShapeTvDecode});
    BindFlag(CheckBoxUSB, &HAVRIN_CONFIG::bUSB, {ShapeUSB});
    // Both headers share the nGpioDaughterId and szGpioPrefixName fields and are told apart by the
    // GPIO_0 and GPIO_1 index. Both draw from the one card list in kGpioCards.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&HAVRIN_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&HAVRIN_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&HAVRIN_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&HAVRIN_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    // Called only after every Bind call, so it sees all the bound controls and frames.
    InitBoardForm();
}

// Saves the default configuration as the form is destroyed.
TFormHavrin::~TFormHavrin() { SaveDefaultCfg(); }

void TFormHavrin::SetDefaults(HAVRIN_CONFIG& Config) {
    // Starts from a value-initialised record, so every field not set below, including the GPIO
    // card ids and prefixes, is zero.
    Config = HAVRIN_CONFIG{};
    Config.BoardId = MAINBOARD_HAVRIN;
    // Stores the record's own byte size in the record.
    Config.Size = sizeof(HAVRIN_CONFIG);
    SetRecordText(Config.szProjectName, "Havrin");
    // These three chained assignments set all 19 flags bound above to 1, so every peripheral
    // starts checked.
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bPS2 = Config.bSDCARD = 1;
    Config.bVGA = Config.bLCD = Config.bSDRAM = Config.bFlash = Config.bRS232 = Config.bSRAM = Config.bSma = 1;
    Config.bAudio = Config.bEthernet = Config.bIR = Config.bTvDecode = Config.bUSB = 1;
}

// Returns whatever CONFIG_HAVRIN reports for this record.
bool TFormHavrin::FillBoard(TMainBoard* board, const HAVRIN_CONFIG& Config) { return CONFIG_HAVRIN(board, Config); }
