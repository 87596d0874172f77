/*
 * Builds the Wendrip board form on the shared TBoardForm base and hands generation to
 * CONFIG_WENDRIP. The constructor lays out the top bar, the board panel with its highlight frames,
 * the buttons, a configuration group of 20 flag boxes tied to WENDRIP_CONFIG fields, and two
 * connector rows bound to card lists and record fields, then calls InitBoardForm. Order matters:
 * frames are created before the boxes and connectors that name them, and every control exists
 * before InitBoardForm runs. SetDefaults supplies the fresh record, and ShowNotices adds the PCIe
 * notice after a generation.
 */
#include "boards/cyclone_iv/UI_WENDRIP.h"

#include <iterator>

#include "boards/cyclone_iv/CONFIG_WENDRIP.h"

namespace {

// Behaviour switches for the base form, built once and passed to its constructor; every field not
// set here keeps TBoardFormOptions' own value.
TBoardFormOptions WendripOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Wendrip";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    // Pairs with the ShowNotices override below, whose PCIe notice comes before the success box.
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

    // The left column (logos, the board, the buttons) and the configuration
    // group end on one line, 8 pixels above the form's bottom edge.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 520, 417, 36});
    // Its 417-pixel width matches the top bar's last rectangle, so the left column keeps one width
    // from top to bottom.
    CreatePanel({8, 60, 417, 364}, "Wendrip Board", "Wendrip_BITMAP", 8, 48);
    // Each entry writes one Shape member through its address, so this call must precede
    // AddFlagBoxes and BindConnector, which copy those pointers; moved after them, they would copy
    // members not yet set.
    AddFrames({
        {&ShapeSma, "ShapeSma", {60, 56, 38, 20}},
        {&ShapeSDCARD, "ShapeSDCARD", {106, 52, 30, 32}},
        {&ShapeEEPROM, "ShapeEEPROM", {146, 60, 22, 16}},
        {&ShapeAccelerometer, "ShapeAccelerometer", {176, 58, 20, 20}},
        {&ShapeGpio, "ShapeGpio", {206, 54, 140, 20}},
        {&ShapeEthernet, "ShapeEthernet", {12, 92, 40, 30}},
        {&ShapeVGA, "ShapeVGA", {12, 132, 42, 24}},
        {&ShapeRS232, "ShapeRS232", {12, 166, 42, 24}},
        {&ShapeTvDecode, "ShapeTvDecode", {12, 232, 36, 26}},
        {&ShapeIR, "ShapeIR", {12, 270, 20, 20}},
        {&ShapeSDRAM, "ShapeSDRAM", {62, 96, 46, 28}},
        {&ShapeSSRAM, "ShapeSSRAM", {62, 132, 46, 26}},
        {&ShapeFlash, "ShapeFlash", {62, 166, 46, 26}},
        {&ShapeOSC, "ShapeOSC", {238, 100, 24, 16}},
        {&ShapeLCD, "ShapeLCD", {272, 96, 94, 38}},
        {&ShapeHSMC, "ShapeHSMC", {374, 100, 26, 170}},
        {&ShapeLED, "ShapeLED", {62, 214, 184, 12}},
        {&ShapeLEDG8, "ShapeLEDG8", {252, 214, 100, 12}},
        {&ShapeSeg7, "ShapeSeg7", {62, 234, 200, 36}},
        {&ShapeButton, "ShapeButton", {270, 236, 96, 32}},
        {&ShapeSwitch, "ShapeSwitch", {62, 282, 200, 28}},
        {&ShapePCIeSoftIP, "ShapePCIeSoftIP", {262, 322, 108, 26}},
        {&ShapePCIeHardIP, "ShapePCIeHardIP", {266, 326, 100, 18}},
        // No connector of that kind on this board: a name only.
        {&ShapeKVIR23, "ShapeKVIR23", {374, 280, 26, 30}},
    });
    // Frames no setting drives: never shown (the second LED frame lies over
    // the green LEDs).
    ShapeLEDG8->SetVisible(false);
    ShapeKVIR23->SetVisible(false);

    // ButtonSave, ButtonLoad and ButtonExit are created here, so the caption and default settings
    // that follow must stay after this call.
    CreateButtons(8, 432, 204, 36, 9, 8);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);

    // Placed right of the left column: 8 + 417 = 425, then a 7-pixel gap gives x 432; its bottom,
    // 8 + 548 = 556, matches the top bar's last rectangle at 520 + 36.
    CreateConfigGroup({432, 8, 349, 548}, 16, 52, 317);
    // Each entry ties a box and its caption to one u8 field of WENDRIP_CONFIG through a member
    // pointer, so the base can move values between record and form without per-field code; the
    // last item lists the frames tied to that box.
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
    }, {16, 86, 168, 24, 10, 150});

    // Both rows share the 225 width; the named members are only copied from the returned controls,
    // while BindConnector works from the TConnectorControls value itself.
    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 336, 225);
    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC", 16, 450, 225);
    ComboBoxGpio = gpio.Combo;
    EditPrefixGpio = gpio.Prefix;
    ImageGpio = gpio.Picture;
    ComboBoxHSMC = hsmc.Combo;
    EditPrefixHSMC = hsmc.Prefix;
    ImageHSMC = hsmc.Picture;
    // The HSMC list is the form's own settings object's (asked for first).
    TSettings* hsmcList = CardList({CONNECTOR_HSMC, false, VOLTAGE_2V5});
    TSettings* gpioList = CardList({CONNECTOR_GPIO40, false, VOLTAGE_2V5});
    // The GPIO header attaches at MASTER_CONN_GPIO_0 with 3.3-V LVTTL and, unlike the HSMC
    // connector, gives no default prefix.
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

    // Kept last so that it acts on the full set of controls, frames and bindings made above.
    InitBoardForm();
}

// Every peripheral except the two PCIe forms starts ticked: 18 of the 20 flags are set to 1.
void TFormWendrip::SetDefaults(WENDRIP_CONFIG& Config) {
    // Value-initialisation first zeroes every field, card ids and prefix texts included, so only
    // the fields named after it differ from zero.
    Config = WENDRIP_CONFIG{};
    Config.BoardId = MAINBOARD_WENDRIP;
    Config.Size = sizeof(WENDRIP_CONFIG);
    SetRecordText(Config.szProjectName, "Wendrip");
    for (u8* flag : {&Config.bOSC, &Config.bLED, &Config.bSeg7, &Config.bButton, &Config.bSwitch, &Config.bEEPROM,
                     &Config.bSDCARD, &Config.bVGA, &Config.bLCD, &Config.bSDRAM, &Config.bFlash, &Config.bRS232,
                     &Config.bAccelerometer, &Config.bSSRAM, &Config.bSma, &Config.bIR, &Config.bEthernet,
                     &Config.bTvDecode})
        *flag = 1;
    // With both PCIe boxes left unticked by the defaults, ShowNotices has nothing to show.
    Config.bPCIeHardIP = 0;
    Config.bPCIeSoftIP = 0;
}

bool TFormWendrip::FillBoard(TMainBoard* board, const WENDRIP_CONFIG& Config) {
    return CONFIG_WENDRIP(board, Config);
}

// Reads the boxes, not the saved record; ticking either PCIe box, or both, gives exactly one
// notice.
void TFormWendrip::ShowNotices() {
    if (CheckBoxPCIeHardIP->Checked() || CheckBoxPCIeSoftIP->Checked())
        ShowInformation(IpNotice("PCIe", "Transceiver", false));
}
