/*
 * Builds the form for the Rovany board from its own option set rather than the older forms' one,
 * and moves its state to and from a ROVANY_CONFIG record. The constructor places the top bar, the
 * board panel with twelve frames, the buttons and a configuration group. That group holds ten
 * check boxes in two columns and two GPIO header ports with their default layout. Each box is
 * bound to one flag and one frame, and each header to its own element of the record's card-id and
 * prefix arrays. Before generating, PrepareGenerationRecord gives a default card with an empty
 * prefix the prefix "GPIO", then calls the base.
 */
#include "boards/cyclone_iv/UI_ROVANY.h"

#include "boards/cyclone_iv/CONFIG_ROVANY.h"

namespace {

// Every option set here is fixed for this board. The destructor's SaveDefaultCfg call is where
// this form writes the default configuration.
TBoardFormOptions RovanyOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Rovany";
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;  // no box after success
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.LimitPrefixEdits = false;
    // Two default cards without prefixes clash like any other pair.
    options.GpioDefaultPairExempt = false;
    return options;
}

// Both headers take the 40-pin cards only.
const TCardListArgs kGpioCards = {CONNECTOR_GPIO40, false, VOLTAGE_2V5};

}  // namespace

TFormRovany::TFormRovany(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ROVANY, RovanyOptions()) {
    SetName("FormRovany");
    SetCaption("Varvel Rovany Quillon V1.0.2");
    SetClientSize(793, 469);

    // The board selection button stands between the two logos, its caption
    // whole, the logos clear of it.
    CreateTopBar({8, 8, 134, 44}, {306, 8, 119, 44}, {150, 13, 148, 34});
    // The panel starts at y = 60, just below the top bar, whose tallest rectangles end at 8 + 44 =
    // 52.
    CreatePanel({8, 60, 417, 318}, "Rovany FPGA Board", "Rovany_400_BITMAP", 8, 48);
    ShapeGpio0 = AddFrame("ShapeGpio0", {60, 54, 240, 20});
    ShapeGpio1 = AddFrame("ShapeGpio1", {60, 278, 240, 20});
    ShapeHeader = AddFrame("ShapeHeader", {372, 90, 20, 150});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {70, 110, 60, 34});
    ShapeEPCS = AddFrame("ShapeEPCS", {70, 152, 34, 24});
    ShapeADC = AddFrame("ShapeADC", {250, 110, 30, 24});
    ShapeAccelerometer = AddFrame("ShapeAccelerometer", {250, 142, 24, 24});
    ShapeEEPROM = AddFrame("ShapeEEPROM", {290, 142, 26, 16});
    ShapeOSC = AddFrame("ShapeOSC", {250, 176, 22, 16});
    ShapeLED = AddFrame("ShapeLED", {70, 220, 150, 12});
    ShapeButton = AddFrame("ShapeButton", {240, 214, 70, 28});
    ShapeSwitch = AddFrame("ShapeSwitch", {70, 244, 60, 24});

    // No older-form button placement follows, so the buttons keep the layout CreateButtons gives
    // them.
    CreateButtons(8, 386, 204, 34, 9, 6);

    CreateConfigGroup({432, 8, 353, 453}, 16, 52, 317);
    // No width is passed, so the boxes take AddCheckBox's default. Columns are at x = 16 and x =
    // 184, with rows 24 apart from 90 to 186.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 90);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 8", 16, 114);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 16, 138);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Dip Switch x 4", 16, 162);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "SDRAM, 32MB", 16, 186);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC", 184, 90);
    CheckBoxAccelerometer = AddCheckBox("CheckBoxAccelerometer", "Accelerometer", 184, 114);
    CheckBoxEEPROM = AddCheckBox("CheckBoxEEPROM", "EEPROM, 2Kb", 184, 138);
    CheckBoxEPCS = AddCheckBox("CheckBoxEPCS", "EPCS", 184, 162);
    CheckBoxHeader = AddCheckBox("CheckBoxHeader", "2x13 Pin Header", 184, 186);

    // No PlaceConnector call or label renames follow, so both ports keep the layout these calls
    // give them.
    const TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 224, 225);
    const TConnectorControls gpio1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 334, 225);
    ComboBoxGpio0 = gpio0.Combo;
    EditPrefixGpio0 = gpio0.Prefix;
    ImageGpio0 = gpio0.Picture;
    ComboBoxGpio1 = gpio1.Combo;
    EditPrefixGpio1 = gpio1.Prefix;
    ImageGpio1 = gpio1.Picture;

    BindFlag(CheckBoxOSC, &ROVANY_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &ROVANY_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &ROVANY_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ROVANY_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxSDRAM, &ROVANY_CONFIG::bSDRAM, {ShapeSDRAM});
    BindFlag(CheckBoxADC, &ROVANY_CONFIG::bADC, {ShapeADC});
    BindFlag(CheckBoxAccelerometer, &ROVANY_CONFIG::bAccelerometer, {ShapeAccelerometer});
    BindFlag(CheckBoxEEPROM, &ROVANY_CONFIG::bEEPROM, {ShapeEEPROM});
    BindFlag(CheckBoxEPCS, &ROVANY_CONFIG::bEPCS, {ShapeEPCS});
    BindFlag(CheckBoxHeader, &ROVANY_CONFIG::bHeader, {ShapeHeader});
    // Each header writes its own array element, GPIO_0 or GPIO_1, and both take only the 40-pin
    // cards.
    BindGpioHeader(gpio0, ShapeGpio0, kGpioCards, CardField(&ROVANY_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&ROVANY_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
    BindGpioHeader(gpio1, ShapeGpio1, kGpioCards, CardField(&ROVANY_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&ROVANY_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);

    // Keep this last: it runs after every control and binding above is in place.
    InitBoardForm();
}

TFormRovany::~TFormRovany() { SaveDefaultCfg(); }

void TFormRovany::SetDefaults(ROVANY_CONFIG& Config) {
    // The record is rebuilt first, so both headers' card ids and prefixes keep their
    // value-initialized state.
    Config = ROVANY_CONFIG{};
    Config.BoardId = MAINBOARD_ROVANY;
    Config.Size = sizeof(ROVANY_CONFIG);
    SetRecordText(Config.szProjectName, "Rovany");
    // The loop walks pointers to the ten u8 flags and sets each one to 1, so every on-board group
    // starts enabled.
    for (u8* flag : {&Config.bOSC, &Config.bLED, &Config.bButton, &Config.bSwitch, &Config.bSDRAM, &Config.bADC,
                     &Config.bAccelerometer, &Config.bEEPROM, &Config.bEPCS, &Config.bHeader})
        *flag = 1;
}

bool TFormRovany::FillBoard(TMainBoard* board, const ROVANY_CONFIG& Config) { return CONFIG_ROVANY(board, Config); }

// This edits the record in place before the base preparation runs, so the base sees the filled
// prefix. For example, a header with DAUGHTER_GPIO_DEFAULT and an empty prefix gets "GPIO", and
// "_IN[0]" then reads "GPIO_IN[0]". A header with any other card, or with a prefix already typed,
// is left as it is. Its result is the base's result.
bool TFormRovany::PrepareGenerationRecord(ROVANY_CONFIG& Config) {
    // The card's own names on this board are tails ("_IN[0]", "[0]") that
    // the prefix completes.
    for (int i = 0; i < ROVANY_GPIO_NUM; ++i)
        if (Config.nGpioDaughterId[i] == DAUGHTER_GPIO_DEFAULT && Config.szGpioPrefixName[i][0] == '\0')
            SetRecordText(Config.szGpioPrefixName[i], "GPIO");
    return TBoardForm::PrepareGenerationRecord(Config);
}
