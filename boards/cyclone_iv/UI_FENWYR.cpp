#include "boards/cyclone_iv/UI_FENWYR.h"

#include <iterator>

#include "boards/cyclone_iv/CONFIG_FENWYR.h"

namespace {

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

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {221, 474, 204, 36});
    CreatePanel({8, 60, 417, 318}, "Fenwyr FPGA Board", "Fenwyr_400_BITMAP", 8, 48);
    ShapeEEPROM = AddFrame("ShapeEEPROM", {60, 58, 24, 18});
    ShapeSma = AddFrame("ShapeSma", {96, 56, 38, 20});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {166, 52, 30, 32});
    ShapeGpio = AddFrame("ShapeGpio", {206, 54, 140, 20});
    ShapeEthernet = AddFrame("ShapeEthernet", {12, 86, 40, 28});
    ShapeVGA = AddFrame("ShapeVGA", {12, 150, 42, 22});
    ShapeAudio = AddFrame("ShapeAudio", {12, 176, 42, 22});
    ShapePS2 = AddFrame("ShapePS2", {12, 202, 30, 22});
    ShapeRS232 = AddFrame("ShapeRS232", {12, 228, 42, 22});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {62, 92, 44, 26});
    ShapeSRAM = AddFrame("ShapeSRAM", {62, 124, 44, 24});
    ShapeFlash = AddFrame("ShapeFlash", {62, 154, 44, 24});
    ShapeOSC = AddFrame("ShapeOSC", {236, 94, 22, 16});
    ShapeLCD = AddFrame("ShapeLCD", {266, 90, 100, 36});
    ShapeHSMC = AddFrame("ShapeHSMC", {374, 96, 26, 150});
    ShapeLED = AddFrame("ShapeLED", {62, 196, 184, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {62, 214, 120, 32});
    ShapeButton = AddFrame("ShapeButton", {270, 216, 96, 30});
    ShapeSwitch = AddFrame("ShapeSwitch", {62, 254, 200, 26});

    CreateButtons(8, 386, 204, 36, 9, 8);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {8, 474, 204, 36});

    CreateConfigGroup({432, 8, 349, 553}, 16, 52, 317);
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
    }, {16, 88, 168, 24, 9, 150});

    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 316, 225);
    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC", 16, 430, 225);
    ComboBoxGpio = gpio.Combo;
    EditPrefixGpio = gpio.Prefix;
    ImageGpio = gpio.Picture;
    ComboBoxHSMC = hsmc.Combo;
    EditPrefixHSMC = hsmc.Prefix;
    ImageHSMC = hsmc.Picture;
    // The HSMC list is the form's own settings object's (asked for first).
    TSettings* hsmcList = CardList({CONNECTOR_HSMC, false, VOLTAGE_2V5});
    TSettings* gpioList = CardList({CONNECTOR_GPIO40, false, VOLTAGE_2V5});
    BindConnector({.Controls = gpio,
                   .Frames = {ShapeGpio},
                   .Lists = {gpioList},
                   .CardId = CardField(&FENWYR_CONFIG::nGpioDaughterId),
                   .Prefix = PrefixField(&FENWYR_CONFIG::szGpioPrefixName),
                   .Attach = {.Kind = TAttachKind::Gpio, .Slot = MASTER_CONN_GPIO_0, .IoStandard = IOSTD_3V3_LVTTL}});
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

    InitBoardForm();
}

void TFormFenwyr::SetDefaults(FENWYR_CONFIG& Config) {
    Config = FENWYR_CONFIG{};
    Config.BoardId = MAINBOARD_FENWYR;
    Config.Size = sizeof(FENWYR_CONFIG);
    SetRecordText(Config.szProjectName, "Fenwyr");
    for (u8* flag : {&Config.bOSC, &Config.bLED, &Config.bSeg7, &Config.bButton, &Config.bSwitch, &Config.bEEPROM,
                     &Config.bPS2, &Config.bSDCARD, &Config.bVGA, &Config.bSDRAM, &Config.bFlash, &Config.bRS232,
                     &Config.bSRAM, &Config.bSma, &Config.bAudio, &Config.bEthernet})
        *flag = 1;
    Config.bLCD = 0;
}

bool TFormFenwyr::FillBoard(TMainBoard* board, const FENWYR_CONFIG& Config) { return CONFIG_FENWYR(board, Config); }
