/*
 * Builds the Fenwyr board form. Its options write default.cfg on close, show a success box before
 * the notices and leave the prefix edits unlimited. The constructor creates the top bar, the board
 * picture with nineteen frames, the buttons plus a Default Setting button, and seventeen check
 * boxes, each paired with a FENWYR_CONFIG flag and its frame. It then binds the GPIO and HSMC
 * connectors, each with its card list, record fields and attach slot, and calls InitBoardForm
 * last. SetDefaults ticks every group except LCD, and FillBoard passes the record to
 * CONFIG_FENWYR.
 */
#include "boards/cyclone_iv/UI_FENWYR.h"

#include <iterator>

#include "boards/cyclone_iv/CONFIG_FENWYR.h"

namespace {

// LoadFailureBox and GpioDefaultPairExempt are not set here, so they keep the values
// TBoardFormOptions gives them.
TBoardFormOptions FenwyrOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Fenwyr";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.LimitPrefixEdits = false;
    return options;
}

}  // namespace

TFormFenwyr::TFormFenwyr(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_FENWYR, FenwyrOptions()) {
    SetName("FormFenwyr");
    SetCaption("Varvel Fenwyr Quillon V1.0.0a");
    SetClientSize(789, 569);

    // The left column (logos, the board, the buttons) and the configuration
    // group end on one line, 8 pixels above the form's bottom edge.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {221, 525, 204, 36});
    // The panel spans top 60 to 429, just above the first button row at 437.
    CreatePanel({8, 60, 417, 369}, "Fenwyr FPGA Board", "Fenwyr_400_BITMAP", 8, 48);
    AddFrames({
        {&ShapeEEPROM, "ShapeEEPROM", {60, 58, 24, 18}},
        {&ShapeSma, "ShapeSma", {96, 56, 38, 20}},
        {&ShapeSDCARD, "ShapeSDCARD", {166, 52, 30, 32}},
        {&ShapeGpio, "ShapeGpio", {206, 54, 140, 20}},
        {&ShapeEthernet, "ShapeEthernet", {12, 92, 40, 30}},
        {&ShapeVGA, "ShapeVGA", {12, 170, 42, 24}},
        {&ShapeAudio, "ShapeAudio", {12, 206, 42, 24}},
        {&ShapePS2, "ShapePS2", {12, 242, 28, 28}},
        {&ShapeRS232, "ShapeRS232", {12, 282, 42, 24}},
        {&ShapeSDRAM, "ShapeSDRAM", {62, 96, 46, 28}},
        {&ShapeSRAM, "ShapeSRAM", {62, 132, 46, 26}},
        {&ShapeFlash, "ShapeFlash", {62, 166, 46, 26}},
        {&ShapeOSC, "ShapeOSC", {238, 100, 24, 16}},
        {&ShapeLCD, "ShapeLCD", {272, 96, 94, 38}},
        {&ShapeHSMC, "ShapeHSMC", {374, 100, 26, 170}},
        {&ShapeLED, "ShapeLED", {62, 214, 200, 12}},
        {&ShapeSeg7, "ShapeSeg7", {62, 236, 140, 36}},
        {&ShapeButton, "ShapeButton", {270, 238, 96, 32}},
        {&ShapeSwitch, "ShapeSwitch", {62, 284, 220, 28}},
    });

    CreateButtons(8, 437, 204, 36, 9, 8);
    // The captions are set after CreateButtons, so these texts replace the ones it gave.
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);
    // This button ends at 525 + 36 = 561 = 569 - 8, level with the configuration group (8 + 553)
    // and the top bar's third box (525 + 36). Its left edge of 8 plus its width of 204 plus 9
    // gives 221, the third box's left.
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {8, 525, 204, 36});

    CreateConfigGroup({432, 8, 349, 553}, 16, 52, 317);
    // Each entry names a box and its caption and pairs it with its record flag and highlight
    // frame. The trailing argument lays out all seventeen boxes.
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK", &FENWYR_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x 18", &FENWYR_CONFIG::bLED, {ShapeLED}},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 4", &FENWYR_CONFIG::bSeg7, {ShapeSeg7}},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4", &FENWYR_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 10", &FENWYR_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxEEPROM, "CheckBoxEEPROM", "EEPROM", &FENWYR_CONFIG::bEEPROM, {ShapeEEPROM}},
        {&CheckBoxPS2, "CheckBoxPS2", "PS2", &FENWYR_CONFIG::bPS2, {ShapePS2}},
        {&CheckBoxSDCARD, "CheckBoxSDCARD", "SD CARD", &FENWYR_CONFIG::bSDCARD, {ShapeSDCARD}},
        {&CheckBoxVGA, "CheckBoxVGA", "VGA", &FENWYR_CONFIG::bVGA, {ShapeVGA}},
        {&CheckBoxSDRAM, "CheckBoxSDRAM", "SDRAM, 64MB", &FENWYR_CONFIG::bSDRAM, {ShapeSDRAM}},
        {&CheckBoxFlash, "CheckBoxFlash", "FLASH, 8MB", &FENWYR_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxRS232, "CheckBoxRS232", "RS-232", &FENWYR_CONFIG::bRS232, {ShapeRS232}},
        {&CheckBoxSRAM, "CheckBoxSRAM", "SRAM, 2MB", &FENWYR_CONFIG::bSRAM, {ShapeSRAM}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &FENWYR_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxAudio, "CheckBoxAudio", "Audio", &FENWYR_CONFIG::bAudio, {ShapeAudio}},
        {&CheckBoxEthernet, "CheckBoxEthernet", "Ethernet", &FENWYR_CONFIG::bEthernet, {ShapeEthernet}},
        {&CheckBoxLCD, "CheckBoxLCD", "LCD (Option)", &FENWYR_CONFIG::bLCD, {ShapeLCD}},
    }, {16, 88, 168, 26, 9, 150});

    // These keep the places AddConnectorControls gives them: GPIO at top 332 and HSMC at top 446,
    // both 225 wide.
    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 332, 225);
    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC", 16, 446, 225);
    ComboBoxGpio = gpio.Combo;
    EditPrefixGpio = gpio.Prefix;
    ImageGpio = gpio.Picture;
    ComboBoxHSMC = hsmc.Combo;
    EditPrefixHSMC = hsmc.Prefix;
    ImageHSMC = hsmc.Picture;
    // The HSMC list is the form's own settings object's (asked for first).
    TSettings* hsmcList = CardList({CONNECTOR_HSMC, false, VOLTAGE_2V5});
    TSettings* gpioList = CardList({CONNECTOR_GPIO40, false, VOLTAGE_2V5});
    // The GPIO header takes its card id and prefix fields without an index, attaches at
    // MASTER_CONN_GPIO_0 with IOSTD_3V3_LVTTL, and highlights ShapeGpio.
    BindConnector({.Controls = gpio,
                   .Frames = {ShapeGpio},
                   .Lists = {gpioList},
                   .CardId = CardField(&FENWYR_CONFIG::nGpioDaughterId),
                   .Prefix = PrefixField(&FENWYR_CONFIG::szGpioPrefixName),
                   .Attach = {.Kind = TAttachKind::Gpio, .Slot = MASTER_CONN_GPIO_0, .IoStandard = IOSTD_3V3_LVTTL}});
    // The HSMC connector uses element 0 of its fields, slot MASTER_CONN_HSMC_A and IOSTD_2V5.
    // DAUGHTER_HSMC_DEFAULT is the only card listed for the default prefix "HSMC_".
    BindConnector({.Controls = hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {hsmcList},
                   .CardId = CardField(&FENWYR_CONFIG::nHSMCDaughterId, 0),
                   .Prefix = PrefixField(&FENWYR_CONFIG::szHSMCPrefixName, 0),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              .IoStandard = IOSTD_2V5,
                              .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT},
                              .DefaultPrefix = "HSMC_"}});

    // Called last, after both connectors are bound.
    InitBoardForm();
}

void TFormFenwyr::SetDefaults(FENWYR_CONFIG& Config) {
    // Zeroes the whole record, so the daughter ids and prefixes start at 0 before the fields below
    // are set.
    Config = FENWYR_CONFIG{};
    Config.BoardId = MAINBOARD_FENWYR;
    Config.Size = sizeof(FENWYR_CONFIG);
    SetRecordText(Config.szProjectName, "Fenwyr");
    // The loop ticks sixteen groups. bLCD is the one group that SetDefaults leaves unticked.
    for (u8* flag : {&Config.bOSC, &Config.bLED, &Config.bSeg7, &Config.bButton, &Config.bSwitch, &Config.bEEPROM,
                     &Config.bPS2, &Config.bSDCARD, &Config.bVGA, &Config.bSDRAM, &Config.bFlash, &Config.bRS232,
                     &Config.bSRAM, &Config.bSma, &Config.bAudio, &Config.bEthernet})
        *flag = 1;
    Config.bLCD = 0;
}

// Returns CONFIG_FENWYR's result unchanged.
bool TFormFenwyr::FillBoard(TMainBoard* board, const FENWYR_CONFIG& Config) { return CONFIG_FENWYR(board, Config); }
