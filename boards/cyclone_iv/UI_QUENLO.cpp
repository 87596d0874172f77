/*
 * Builds the form for the Quenlo board and moves its state between the controls and a
 * QUENLO_CONFIG record. The top bar is placed first, and the board panel with its fourteen frames
 * sits below it. The configuration group then lays out twelve check boxes in two columns and two
 * GPIO header ports. Every box is bound to one record flag and one frame. Each header is bound
 * through BindGpioHeader to its own element of the record's card-id and prefix arrays, and both
 * headers use the same card list. InitBoardForm follows all the bindings. SetDefaults enables
 * every on-board group.
 */
#include "boards/cyclone_iv/UI_QUENLO.h"

#include "boards/cyclone_iv/CONFIG_QUENLO.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// Both headers share one list: the 40-pin cards and the 80-pin card.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

}  // namespace

TFormQuenlo::TFormQuenlo(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_QUENLO, OlderBoardFormOptions("Quenlo")) {
    SetName("FormQuenlo");
    SetClientSize(793, 469);

    // Unlike the forms that place their logos inside the panel, these rectangles are in form
    // coordinates above the panel, which starts at y = 80 (15 + 50 = 65).
    CreateTopBar({10, 15, 103, 50}, {120, 19, 93, 46}, {240, 30, 185, 35});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 80, 417, 281}, "Quenlo FPGA Board", "Quenlo_FORM_BITMAP", 64, 40);
    LabelBoardName->SetLeftTop(8, 8);
    ShapeSDCARD = AddFrame("ShapeSDCARD", {264, 56, 57, 57});
    ShapePS2 = AddFrame("ShapePS2", {222, 54, 33, 33});
    ShapeOSC = AddFrame("ShapeOSC", {222, 110, 17, 17});
    ShapeSeg7 = AddFrame("ShapeSeg7", {86, 208, 73, 33});
    ShapeLED = AddFrame("ShapeLED", {158, 224, 115, 17});
    ShapeSwitch = AddFrame("ShapeSwitch", {86, 242, 123, 23});
    ShapeButton = AddFrame("ShapeButton", {214, 242, 73, 25});
    ShapeRS232 = AddFrame("ShapeRS232", {326, 80, 16, 28});
    ShapeVGA = AddFrame("ShapeVGA", {148, 40, 73, 49});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {164, 188, 51, 34});
    ShapeFlash = AddFrame("ShapeFlash", {220, 188, 46, 30});
    ShapeLCD = AddFrame("ShapeLCD", {72, 132, 129, 53});
    ShapeGpio0 = AddFrame("ShapeGpio0", {274, 116, 26, 125});
    ShapeGpio1 = AddFrame("ShapeGpio1", {318, 116, 26, 125});
    // The LCD frame is left out of this list; it is drawn dotted instead.
    SetFramePens({ShapeSDCARD, ShapePS2, ShapeOSC, ShapeSeg7, ShapeLED, ShapeSwitch, ShapeButton, ShapeRS232,
                  ShapeVGA, ShapeSDRAM, ShapeFlash, ShapeGpio0, ShapeGpio1},
                 4);
    // Since ShapeLCD gets no pen from the call above, dropping this line would leave it with no
    // style set here.
    SetDottedFrames({ShapeLCD});  // the LCD is an option of the board

    CreateButtons(16, 375, 190, 35, 18, 13);
    // This repositions the buttons just created, so it has to follow CreateButtons.
    PlaceOlderButtons(*this, {16, 224, 375, 423});

    // The configuration group: two columns of check boxes, then the headers.
    CreateConfigGroup({432, 1, 353, 457}, 16, 56, 326);
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetLeftTop(16, 32);
    // The boxes form two columns at x = 16 and x = 184, each 160 wide, with rows 24 apart from y =
    // 96 to y = 216. A new box pair goes at y = 240, which is below the GPIO-0 heading at 248.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 96, 160);
    CheckBoxRS232 = AddCheckBox("CheckBoxRS232", "RS232", 184, 96, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 8", 16, 120, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 4", 184, 120, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 3", 16, 144, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 8", 184, 144, 160);
    CheckBoxPS2 = AddCheckBox("CheckBoxPS2", "PS2", 16, 168, 160);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SDCARD", 184, 168, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 192, 160);
    CheckBoxLCD = AddCheckBox("CheckBoxLCD", "LCD (Option)", 184, 192, 160);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 8MB", 16, 216, 160);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "FLASH, 4MB", 184, 216, 160);

    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 248, 240);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 352, 240);
    // The GPIO-1 placement repeats this one 104 pixels lower for most entries (248 to 352, 272 to
    // 376, 304 to 408). The last entry differs, 272 against 360.
    PlaceConnector(gpio0, {16, 248, 272, 240, 304, 120, 136, 262, 272});
    PlaceConnector(gpio1, {16, 352, 376, 240, 408, 120, 136, 262, 360});
    // The renamed labels are the same controls as the port's Title and PrefixLabel; only the names
    // the header exposes change.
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

    // The controls on the record.
    BindFlag(CheckBoxOSC, &QUENLO_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &QUENLO_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxSeg7, &QUENLO_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &QUENLO_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &QUENLO_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxPS2, &QUENLO_CONFIG::bPS2, {ShapePS2});
    BindFlag(CheckBoxSDCARD, &QUENLO_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxVGA, &QUENLO_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxLCD, &QUENLO_CONFIG::bLCD, {ShapeLCD});
    BindFlag(CheckBoxSDRAM, &QUENLO_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxFlash, &QUENLO_CONFIG::bFlash, {ShapeFlash});
    BindFlag(CheckBoxRS232, &QUENLO_CONFIG::bRS232, {ShapeRS232});
    // GPIO_0 and GPIO_1 choose the element of the nGpioDaughterId and szGpioPrefixName arrays that
    // each header reads and writes. Both headers react on OnChange and share the same list.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&QUENLO_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&QUENLO_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&QUENLO_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&QUENLO_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    // Keep this last: it runs after every control and binding above is in place.
    InitBoardForm();
}

// The default configuration is written when the form is destroyed.
TFormQuenlo::~TFormQuenlo() { SaveDefaultCfg(); }

void TFormQuenlo::SetDefaults(QUENLO_CONFIG& Config) {
    // The record is rebuilt first, so both headers' card ids and prefixes keep their
    // value-initialized state.
    Config = QUENLO_CONFIG{};
    Config.BoardId = MAINBOARD_QUENLO;
    Config.Size = sizeof(QUENLO_CONFIG);
    SetRecordText(Config.szProjectName, "Quenlo");
    // All twelve on-board flags are set to 1 across these two lines, including the optional LCD.
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bPS2 = 1;
    Config.bSDCARD = Config.bVGA = Config.bLCD = Config.bSDRAM = Config.bFlash = Config.bRS232 = 1;
}

// The record is passed unchanged to the board's configuration routine, and its result is returned.
bool TFormQuenlo::FillBoard(TMainBoard* board, const QUENLO_CONFIG& Config) { return CONFIG_QUENLO(board, Config); }
