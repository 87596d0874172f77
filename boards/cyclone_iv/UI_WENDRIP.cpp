#include "boards/cyclone_iv/UI_WENDRIP.h"

#include <iterator>

#include "boards/cyclone_iv/CONFIG_WENDRIP.h"

namespace {

TBoardFormOptions WendripOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Wendrip";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.LimitPrefixEdits = false;
    return options;
}

}  // namespace

TFormWendrip::TFormWendrip(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_WENDRIP, WendripOptions()) {
    SetName("FormWendrip");
    SetCaption("Varvel Wendrip Quillon V1.1.1");
    SetClientSize(792, 564);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 476, 417, 40});
    CreatePanel({8, 60, 417, 318}, "Wendrip Board", "Wendrip_BITMAP", 8, 48);
    ShapeSma = AddFrame("ShapeSma", {60, 56, 38, 20});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {106, 52, 30, 32});
    ShapeEEPROM = AddFrame("ShapeEEPROM", {146, 60, 22, 16});
    ShapeAccelerometer = AddFrame("ShapeAccelerometer", {176, 58, 20, 20});
    ShapeGpio = AddFrame("ShapeGpio", {206, 54, 140, 20});
    ShapeEthernet = AddFrame("ShapeEthernet", {12, 86, 40, 28});
    ShapeVGA = AddFrame("ShapeVGA", {12, 118, 42, 22});
    ShapeRS232 = AddFrame("ShapeRS232", {12, 144, 42, 22});
    ShapeTvDecode = AddFrame("ShapeTvDecode", {12, 170, 42, 22});
    ShapeIR = AddFrame("ShapeIR", {12, 198, 18, 18});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {62, 92, 44, 26});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {62, 124, 44, 24});
    ShapeFlash = AddFrame("ShapeFlash", {62, 154, 44, 24});
    ShapeOSC = AddFrame("ShapeOSC", {236, 94, 22, 16});
    ShapeLCD = AddFrame("ShapeLCD", {266, 90, 100, 36});
    ShapeHSMC = AddFrame("ShapeHSMC", {374, 96, 26, 150});
    ShapeLED = AddFrame("ShapeLED", {62, 196, 184, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {62, 214, 200, 32});
    ShapeButton = AddFrame("ShapeButton", {270, 216, 96, 30});
    ShapeSwitch = AddFrame("ShapeSwitch", {62, 254, 200, 26});
    ShapePCIeSoftIP = AddFrame("ShapePCIeSoftIP", {266, 280, 104, 22});
    ShapePCIeHardIP = AddFrame("ShapePCIeHardIP", {270, 284, 96, 16});

    CreateButtons(8, 386, 204, 36, 9, 8);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);

    CreateConfigGroup({432, 8, 349, 548}, 16, 52, 317);
    AddFlagBoxes({
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK", &WENDRIP_CONFIG::bOSC, {ShapeOSC}},
        {&CheckBoxLED, "CheckBoxLED", "LED x 27", &WENDRIP_CONFIG::bLED, {ShapeLED}},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 8", &WENDRIP_CONFIG::bSeg7, {ShapeSeg7}},
        {&CheckBoxButton, "CheckBoxButton", "KEY x 4", &WENDRIP_CONFIG::bButton, {ShapeButton}},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 18", &WENDRIP_CONFIG::bSwitch, {ShapeSwitch}},
        {&CheckBoxEEPROM, "CheckBoxEEPROM", "EEPROM, 32Kb", &WENDRIP_CONFIG::bEEPROM, {ShapeEEPROM}},
        {&CheckBoxSDCARD, "CheckBoxSDCARD", "SD CARD", &WENDRIP_CONFIG::bSDCARD, {ShapeSDCARD}},
        {&CheckBoxVGA, "CheckBoxVGA", "VGA", &WENDRIP_CONFIG::bVGA, {ShapeVGA}},
        {&CheckBoxLCD, "CheckBoxLCD", "LCD", &WENDRIP_CONFIG::bLCD, {ShapeLCD}},
        {&CheckBoxSDRAM, "CheckBoxSDRAM", "SDRAM, 128MB", &WENDRIP_CONFIG::bSDRAM, {ShapeSDRAM}},
        {&CheckBoxFlash, "CheckBoxFlash", "FLASH, 64MB", &WENDRIP_CONFIG::bFlash, {ShapeFlash}},
        {&CheckBoxRS232, "CheckBoxRS232", "RS-232", &WENDRIP_CONFIG::bRS232, {ShapeRS232}},
        {&CheckBoxAccelerometer, "CheckBoxAccelerometer", "Accelerometer", &WENDRIP_CONFIG::bAccelerometer,
         {ShapeAccelerometer}},
        {&CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM", &WENDRIP_CONFIG::bSSRAM, {ShapeSSRAM}},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &WENDRIP_CONFIG::bSma, {ShapeSma}},
        {&CheckBoxIR, "CheckBoxIR", "IR Receiver", &WENDRIP_CONFIG::bIR, {ShapeIR}},
        {&CheckBoxEthernet, "CheckBoxEthernet", "Ethernet", &WENDRIP_CONFIG::bEthernet, {ShapeEthernet}},
        {&CheckBoxTvDecode, "CheckBoxTvDecode", "TV Decoder", &WENDRIP_CONFIG::bTvDecode, {ShapeTvDecode}},
        {&CheckBoxPCIeHardIP, "CheckBoxPCIeHardIP", "PCIe Hard IP", &WENDRIP_CONFIG::bPCIeHardIP, {ShapePCIeHardIP}},
        {&CheckBoxPCIeSoftIP, "CheckBoxPCIeSoftIP", "PCIe Soft IP", &WENDRIP_CONFIG::bPCIeSoftIP, {ShapePCIeSoftIP}},
    }, {16, 86, 168, 22, 10, 150});

    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 312, 225);
    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC", 16, 424, 225);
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
                   .CardId = CardField(&WENDRIP_CONFIG::nGpioDaughterId),
                   .Prefix = PrefixField(&WENDRIP_CONFIG::szGpioPrefixName),
                   .Attach = {.Kind = TAttachKind::Gpio, .Slot = MASTER_CONN_GPIO_0, .IoStandard = IOSTD_3V3_LVTTL}});
    // Any HSMC card without a prefix is named with "HSMC_".
    BindConnector({.Controls = hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {hsmcList},
                   .CardId = CardField(&WENDRIP_CONFIG::nHSMCDaughterId, 0),
                   .Prefix = PrefixField(&WENDRIP_CONFIG::szHSMCPrefixName, 0),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              .IoStandard = IOSTD_2V5,
                              .DefaultPrefix = "HSMC_"}});

    InitBoardForm();
}

void TFormWendrip::SetDefaults(WENDRIP_CONFIG& Config) {
    Config = WENDRIP_CONFIG{};
    Config.BoardId = MAINBOARD_WENDRIP;
    Config.Size = sizeof(WENDRIP_CONFIG);
    SetRecordText(Config.szProjectName, "Wendrip");
    for (u8* flag : {&Config.bOSC, &Config.bLED, &Config.bSeg7, &Config.bButton, &Config.bSwitch, &Config.bEEPROM,
                     &Config.bSDCARD, &Config.bVGA, &Config.bLCD, &Config.bSDRAM, &Config.bFlash, &Config.bRS232,
                     &Config.bAccelerometer, &Config.bSSRAM, &Config.bSma, &Config.bIR, &Config.bEthernet,
                     &Config.bTvDecode})
        *flag = 1;
    Config.bPCIeHardIP = 0;
    Config.bPCIeSoftIP = 0;
}

bool TFormWendrip::FillBoard(TMainBoard* board, const WENDRIP_CONFIG& Config) {
    return CONFIG_WENDRIP(board, Config);
}

void TFormWendrip::ShowNotices() {
    if (CheckBoxPCIeHardIP->Checked() || CheckBoxPCIeSoftIP->Checked())
        ShowInformation(IpNotice("PCIe", "Transceiver", false));
}
