/*
 * Builds the editing form for the Lumbrid board, whose GPIO header and HSMC port each sit on a
 * bank with a choice of four IO voltages. The constructor creates the board picture with frames
 * and a voltage picture with green marks, the buttons, 22 check boxes, and two voltage combos. The
 * voltage combos steer the connectors: the GPIO header takes a card only at 3.3 V, and the HSMC
 * card list follows its bank voltage through four lists. Before Generate, PrepareGenerationRecord
 * checks both voltages and swaps in a default GPIO card. ShowNotices warns when either bank is off
 * its default voltage.
 */
#include "boards/cyclone_iv/UI_LUMBRID.h"

#include "boards/cyclone_iv/CONFIG_LUMBRID.h"

namespace {

// Options passed to the base: the board folder, the default configuration written on close (this
// form calls no SaveDefaultCfg itself), a success box followed by notices after success, and a
// fresh generation record.
TBoardFormOptions LumbridOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Lumbrid";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// The card each voltage index puts on the GPIO header at Generate: the
// chosen one at 3.3 V, the voltage's default card below.
constexpr u8 kGpioCardOfVoltage[LUMBRID_VOLTAGE_NUM] = {DAUGHTER_NONE, DAUGHTER_GPIO_DEFAULT_2V5,
                                                       DAUGHTER_GPIO_DEFAULT_1V8, DAUGHTER_GPIO_DEFAULT_1V5};
// The HSMC card lists by voltage index.
constexpr u8 kHsmcListVoltage[LUMBRID_VOLTAGE_NUM] = {VOLTAGE_3V3, VOLTAGE_2V5, VOLTAGE_1V8, VOLTAGE_1V5};

}  // namespace

// Unlike the older forms, the base options come from LumbridOptions rather than
// OlderBoardFormOptions.
TFormLumbrid::TFormLumbrid(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_LUMBRID, LumbridOptions()) {
    SetName("FormLumbrid");
    SetCaption("Varvel Lumbrid Quillon V 2.0.1");
    SetClientSize(788, 613);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 563, 417, 42});
    CreatePanel({8, 60, 417, 395}, "Lumbrid FPGA Board", "Lumbrid_400_BITMAP", 8, 48);
    ShapeTvDecode = AddFrame("ShapeTvDecode", {60, 56, 28, 24});
    ShapeSma = AddFrame("ShapeSma", {96, 56, 38, 20});
    ShapeIR = AddFrame("ShapeIR", {142, 58, 16, 16});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {166, 52, 30, 32});
    ShapeGpio = AddFrame("ShapeGpio", {206, 54, 140, 20});
    ShapeEJTAG = AddFrame("ShapeEJTAG", {352, 54, 46, 16});
    ShapeEthernet0 = AddFrame("ShapeEthernet0", {12, 86, 40, 28});
    ShapeEthernet1 = AddFrame("ShapeEthernet1", {12, 118, 40, 28});
    ShapeUSB = AddFrame("ShapeUSB", {12, 150, 32, 22});
    ShapeVGA = AddFrame("ShapeVGA", {12, 176, 42, 22});
    ShapeAudio = AddFrame("ShapeAudio", {12, 202, 42, 22});
    ShapePS2 = AddFrame("ShapePS2", {12, 228, 30, 22});
    ShapeRS232 = AddFrame("ShapeRS232", {12, 254, 42, 22});
    ShapeSDRAM = AddFrame("ShapeSDRAM", {62, 92, 44, 26});
    ShapeSRAM = AddFrame("ShapeSRAM", {62, 124, 44, 24});
    ShapeFlash = AddFrame("ShapeFlash", {62, 154, 44, 24});
    ShapeOSC = AddFrame("ShapeOSC", {236, 94, 22, 16});
    ShapeEEPROM = AddFrame("ShapeEEPROM", {236, 118, 22, 16});
    ShapeLCD = AddFrame("ShapeLCD", {266, 90, 100, 36});
    ShapeHSMC = AddFrame("ShapeHSMC", {374, 96, 26, 150});
    ShapeLED = AddFrame("ShapeLED", {62, 196, 184, 12});
    ShapeLEDG8 = AddFrame("ShapeLEDG8", {252, 196, 96, 12});
    ShapeSeg7 = AddFrame("ShapeSeg7", {62, 214, 200, 32});
    ShapeSwitch = AddFrame("ShapeSwitch", {62, 254, 200, 26});
    ShapeButton = AddFrame("ShapeButton", {270, 216, 96, 30});
    // The bank voltage picture: one shunt header per bank, a position per
    // voltage; green marks show the chosen ones.
    Image1 = ui::NewControl<ui::TImage>(Panel1, "Image1", 8, 310, 0, 0);
    // Auto-sized and transparent, so the voltage picture takes its bitmap's size and the panel
    // shows through it.
    Image1->SetAutoSize(true);
    Image1->SetTransparent(true);
    Image1->LoadPicture("Lumbrid_Voltage_BITMAP");
    // The pointer array and the name array must stay in the same order, since the loop pairs them
    // by index: GPIO 3.3, 2.5, 1.8 and 1.5 V, then HSMC the same.
    ui::TShape** const marks[] = {&ShapeGpio3V3, &ShapeGpio2V5, &ShapeGpio1V8, &ShapeGpio1V5,
                                  &ShapeHsmc3V3, &ShapeHsmc2V5, &ShapeHsmc1V8, &ShapeHsmc1V5};
    const char* const markNames[] = {"ShapeGpio3V3", "ShapeGpio2V5", "ShapeGpio1V8", "ShapeGpio1V5",
                                     "ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5"};
    // Makes the eight voltage marks, which are lit only by the voltage combos bound below.
    for (int i = 0; i < 8; ++i) {
        // Marks 0 to 3 start at x 24 and marks 4 to 7 at x 224, 44 px apart. For example, i = 6
        // (HSMC 1.8 V) gives 224 + 2*44 = 312, and each 36 px mark leaves an 8 px gap.
        const int left = (i < 4 ? 24 : 224) + (i % 4) * 44;
        *marks[i] = AddFrame(markNames[i], {left, 336, 36, 28});
        (*marks[i])->SetPenColor(ui::clLime);
    }

    CreateButtons(8, 463, 204, 42, 9, 8);
    // Replaces the default captions of the buttons CreateButtons made.
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    // Makes Exit the form's default button.
    ButtonExit->SetDefault(true);

    CreateConfigGroup({432, 8, 349, 597}, 16, 56, 326);
    struct Box {
        ui::TCheckBox** Control;
        const char* Name;
        const char* Caption;
    };
    const Box boxes[] = {
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK"},
        {&CheckBoxLED, "CheckBoxLED", "LED x 27"},
        {&CheckBoxSeg7, "CheckBoxSeg7", "7-Segment x 8"},
        {&CheckBoxButton, "CheckBoxButton", "Button x 4"},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 18"},
        {&CheckBoxEEPROM, "CheckBoxEEPROM", "EEPROM, 32Kb"},
        {&CheckBoxPS2, "CheckBoxPS2", "PS2"},
        {&CheckBoxSDCARD, "CheckBoxSDCARD", "SD CARD"},
        {&CheckBoxVGA, "CheckBoxVGA", "VGA"},
        {&CheckBoxLCD, "CheckBoxLCD", "LCD"},
        {&CheckBoxSDRAM, "CheckBoxSDRAM", "SDRAM, 128MB"},
        {&CheckBoxFlash, "CheckBoxFlash", "FLASH, 8MB"},
        {&CheckBoxRS232, "CheckBoxRS232", "RS-232"},
        {&CheckBoxSRAM, "CheckBoxSRAM", "SRAM, 2MB"},
        {&CheckBoxSma, "CheckBoxSma", "SMA"},
        {&CheckBoxAudio, "CheckBoxAudio", "Audio"},
        {&CheckBoxIR, "CheckBoxIR", "IR Receiver"},
        {&CheckBoxUSB, "CheckBoxUSB", "USB, Cypress"},
        {&CheckBoxEthernet0, "CheckBoxEthernet0", "Ethernet 1"},
        {&CheckBoxEthernet1, "CheckBoxEthernet1", "Ethernet 2"},
        {&CheckBoxTvDecode, "CheckBoxTvDecode", "TV Decoder"},
        {&CheckBoxEJTAG, "CheckBoxEJTAG", "EX_IO"},
    };
    // The bound 22 must match the table length. The first 11 boxes go in the x 16 column and the
    // rest at x 184, 23 px apart from y 90; for example, i = 13 lands at (184, 136).
    for (int i = 0; i < 22; ++i)
        *boxes[i].Control = AddCheckBox(boxes[i].Name, boxes[i].Caption, i < 11 ? 16 : 184, 90 + (i % 11) * 23);

    // The GPIO header and its bank.
    const TConnectorControls gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 350, 240);
    // The combo gets its label from AddOptionCombo and is then moved by SetBounds to sit right of
    // that label.
    ComboBoxGpioVol = AddOptionCombo("ComboBoxGpioVol", "IO Voltage:", 16, 353, 144);
    ComboBoxGpioVol->SetBounds(112, 373, 144, 26);
    LabelGpio = gpio.Title;
    LabelGpio->SetLeftTop(16, 350);
    // Moves the prefix label below the voltage row, since the voltage combo takes the row that
    // follows the title.
    gpio.PrefixLabel->SetLeftTop(16, 413);
    EditPrefixGpio = gpio.Prefix;
    EditPrefixGpio->SetBounds(112, 408, 144, 26);
    ComboBoxGpio = gpio.Combo;
    ComboBoxGpio->SetBounds(16, 440, 240, 26);
    ImageGpio = gpio.Picture;
    ImageGpio->SetLeftTop(262, 378);
    // The HSMC port and its bank.
    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC", 16, 478, 240);
    ComboBoxHsmcVol = AddOptionCombo("ComboBoxHsmcVol", "IO Voltage:", 16, 481, 144);
    ComboBoxHsmcVol->SetBounds(112, 501, 144, 26);
    LabelHSMC = hsmc.Title;
    hsmc.PrefixLabel->SetLeftTop(16, 538);
    EditPrefixHSMC = hsmc.Prefix;
    EditPrefixHSMC->SetBounds(112, 533, 144, 26);
    ComboBoxHSMC = hsmc.Combo;
    ComboBoxHSMC->SetBounds(16, 565, 240, 26);
    ImageHSMC = hsmc.Picture;
    ImageHSMC->SetLeftTop(262, 506);
    // Finds each voltage combo's label by the name "Label" plus the combo's name and sets it 5 px
    // below the combo's top (373 gives 378). If no label has that name, the combo is skipped.
    for (ui::TComboBox* combo : {ComboBoxGpioVol, ComboBoxHsmcVol})
        if (auto* label = Find<ui::TLabel>("Label" + combo->Name())) label->SetLeftTop(16, combo->Top() + 5);

    // The controls on the record.
    struct Flag {
        // One bound box with a pointer to its u8 flag and a single frame to light.
        ui::TCheckBox* Box;
        u8 LUMBRID_CONFIG::*Field;
        ui::TShape* Frame;
    };
    // Holds 21 of the 22 boxes; LED is left out because it lights two frames and Flag holds only
    // one.
    const Flag flags[] = {
        {CheckBoxOSC, &LUMBRID_CONFIG::bOSC, ShapeOSC},
        {CheckBoxSeg7, &LUMBRID_CONFIG::bSeg7, ShapeSeg7},
        {CheckBoxButton, &LUMBRID_CONFIG::bButton, ShapeButton},
        {CheckBoxSwitch, &LUMBRID_CONFIG::bSwitch, ShapeSwitch},
        {CheckBoxEEPROM, &LUMBRID_CONFIG::bEEPROM, ShapeEEPROM},
        {CheckBoxPS2, &LUMBRID_CONFIG::bPS2, ShapePS2},
        {CheckBoxSDCARD, &LUMBRID_CONFIG::bSDCARD, ShapeSDCARD},
        {CheckBoxVGA, &LUMBRID_CONFIG::bVGA, ShapeVGA},
        {CheckBoxLCD, &LUMBRID_CONFIG::bLCD, ShapeLCD},
        {CheckBoxSDRAM, &LUMBRID_CONFIG::bSDRAM, ShapeSDRAM},
        {CheckBoxFlash, &LUMBRID_CONFIG::bFlash, ShapeFlash},
        {CheckBoxRS232, &LUMBRID_CONFIG::bRS232, ShapeRS232},
        {CheckBoxSRAM, &LUMBRID_CONFIG::bSRAM, ShapeSRAM},
        {CheckBoxSma, &LUMBRID_CONFIG::bSma, ShapeSma},
        {CheckBoxAudio, &LUMBRID_CONFIG::bAudio, ShapeAudio},
        {CheckBoxIR, &LUMBRID_CONFIG::bIR, ShapeIR},
        {CheckBoxUSB, &LUMBRID_CONFIG::bUSB, ShapeUSB},
        {CheckBoxEthernet0, &LUMBRID_CONFIG::bEthernet0, ShapeEthernet0},
        {CheckBoxEthernet1, &LUMBRID_CONFIG::bEthernet1, ShapeEthernet1},
        {CheckBoxTvDecode, &LUMBRID_CONFIG::bTvDecode, ShapeTvDecode},
        {CheckBoxEJTAG, &LUMBRID_CONFIG::bEJTAG, ShapeEJTAG},
    };
    // LED is bound by itself so that ShapeLED and ShapeLEDG8 light together.
    BindFlag(CheckBoxLED, &LUMBRID_CONFIG::bLED, {ShapeLED, ShapeLEDG8});
    for (const Flag& f : flags) BindFlag(f.Box, f.Field, {f.Frame});

    // Items follow the voltage index order (3.3, 2.5, 1.8, 1.5 V), and each item lights its own
    // green mark. The stored handle is what OptionItem reads later.
    m_GpioVoltage = BindOption(ComboBoxGpioVol, OptionField(&LUMBRID_CONFIG::nGpioVoltage),
                               {.Items = {"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"}, .FirstItem = 0},
                               TComboEvent::OnChange, {{ShapeGpio3V3}, {ShapeGpio2V5}, {ShapeGpio1V8}, {ShapeGpio1V5}});
    // The same four items and marks as GPIO, but FirstItem 1 makes 2.5 V the HSMC default,
    // matching SetDefaults.
    m_HsmcVoltage = BindOption(ComboBoxHsmcVol, OptionField(&LUMBRID_CONFIG::nHSMCVoltage),
                               {.Items = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}, .FirstItem = 1},
                               TComboEvent::OnChange, {{ShapeHsmc3V3}, {ShapeHsmc2V5}, {ShapeHsmc1V8}, {ShapeHsmc1V5}});

    // The 2.5 V HSMC list is the form's own settings object's, as the first
    // one asked for; then the other voltages and the GPIO list.
    m_HsmcLists[LUMBRID_VOLTAGE_2V5] = CardList({CONNECTOR_HSMC, false, VOLTAGE_2V5});
    // 2.5 V was built just above, so this loop fills the other three slots; kHsmcListVoltage turns
    // each index into the voltage of its card list.
    for (int v : {LUMBRID_VOLTAGE_3V3, LUMBRID_VOLTAGE_1V8, LUMBRID_VOLTAGE_1V5})
        m_HsmcLists[v] = CardList({CONNECTOR_HSMC, false, kHsmcListVoltage[v]});
    // The GPIO header has one list for every voltage, not one per voltage.
    m_GpioList = CardList({CONNECTOR_GPIO40, false, VOLTAGE_2V5});

    // The GPIO header takes a chosen card only at 3.3 V; at the other
    // voltages it shows None, keeps the prefix, and gets the choice back at
    // 3.3 V.
    BindConnector({.Controls = gpio,
                   .Frames = {ShapeGpio},
                   .Lists = {m_GpioList},
                   .CardId = CardField(&LUMBRID_CONFIG::nGpioDaughterId),
                   .Prefix = PrefixField(&LUMBRID_CONFIG::szGpioPrefixName),
                   .Attach = {.Kind = TAttachKind::Gpio, .Slot = MASTER_CONN_GPIO_0, .IoStandard = IOSTD_3V3_LVTTL},
                   .Event = TComboEvent::Both,
                   .InUse = [this] { return OptionItem(m_GpioVoltage) == LUMBRID_VOLTAGE_3V3; },
                   .WhenUnused = TWhenUnused::ShowsNone});
    // The HSMC port's list follows its voltage (a card the new list holds
    // stays chosen); the card is loaded with the bank's standard.
    BindConnector({.Controls = hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {m_HsmcLists[0], m_HsmcLists[1], m_HsmcLists[2], m_HsmcLists[3]},
                   .Selector = m_HsmcVoltage,
                   .CardId = CardField(&LUMBRID_CONFIG::nHSMCDaughterId),
                   .Prefix = PrefixField(&LUMBRID_CONFIG::szHSMCPrefixName),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              .IoStandardOf = [](const LUMBRID_CONFIG& c) {
                                  // An out-of-range voltage index falls back to IOSTD_2V5 instead
                                  // of reading past LUMBRID_BANK_STANDARD.
                                  return IsLumbridVoltage(c.nHSMCVoltage) ? LUMBRID_BANK_STANDARD[c.nHSMCVoltage]
                                                                          : u8(IOSTD_2V5);
                              },
                              .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT},
                              .DefaultPrefix = "HSMC_"},
                   .Event = TComboEvent::OnChange});

    // Runs last, after the connectors and the voltage combos they depend on are bound.
    InitBoardForm();
}

void TFormLumbrid::SetDefaults(LUMBRID_CONFIG& Config) {
    // Clears the record, so both card ids and both prefix names start zero.
    Config = LUMBRID_CONFIG{};
    Config.BoardId = MAINBOARD_LUMBRID;
    Config.Size = sizeof(LUMBRID_CONFIG);
    SetRecordText(Config.szProjectName, "Lumbrid");
    // Points at all 22 peripheral flags, one for each check box.
    u8* const flags[] = {&Config.bOSC,     &Config.bLED,    &Config.bSeg7,      &Config.bButton,    &Config.bSwitch,
                         &Config.bEEPROM,  &Config.bPS2,    &Config.bSDCARD,    &Config.bVGA,       &Config.bLCD,
                         &Config.bSDRAM,   &Config.bFlash,  &Config.bRS232,     &Config.bSRAM,      &Config.bSma,
                         &Config.bAudio,   &Config.bIR,     &Config.bUSB,       &Config.bEthernet0, &Config.bEthernet1,
                         &Config.bTvDecode, &Config.bEJTAG};
    // Turns every listed flag on.
    for (u8* flag : flags) *flag = 1;
    // These voltages match the items marked "(Default)" in the two voltage combos.
    Config.nGpioVoltage = LUMBRID_VOLTAGE_3V3;
    Config.nHSMCVoltage = LUMBRID_VOLTAGE_2V5;
}

// An index outside the voltage range gets the 2.5 V list; for example, 9 returns
// m_HsmcLists[LUMBRID_VOLTAGE_2V5].
TFormLumbrid::TSettings* TFormLumbrid::GetHsmcList(int voltageIndex) const {
    return IsLumbridVoltage(voltageIndex) ? m_HsmcLists[voltageIndex] : m_HsmcLists[LUMBRID_VOLTAGE_2V5];
}

// Returns CONFIG_LUMBRID's result for the record.
bool TFormLumbrid::FillBoard(TMainBoard* board, const LUMBRID_CONFIG& Config) { return CONFIG_LUMBRID(board, Config); }

bool TFormLumbrid::PrepareGenerationRecord(LUMBRID_CONFIG& Config) {
    // Rejects a record with an out-of-range voltage before either voltage is used as an index
    // below.
    if (!IsLumbridVoltage(Config.nGpioVoltage) || !IsLumbridVoltage(Config.nHSMCVoltage)) return false;
    // Away from 3.3 V, the GPIO card id is replaced with that voltage's default card; for example,
    // the 1.8 V index gives DAUGHTER_GPIO_DEFAULT_1V8. At 3.3 V the chosen card stays.
    if (Config.nGpioVoltage != LUMBRID_VOLTAGE_3V3) Config.nGpioDaughterId = kGpioCardOfVoltage[Config.nGpioVoltage];
    // The base preparation runs after the GPIO card has been replaced, so it sees the final card
    // id.
    return TBoardForm::PrepareGenerationRecord(Config);
}

void TFormLumbrid::ShowNotices() {
    // Reads the current combo items, not a record. The first flag is true when GPIO is off 3.3 V
    // and the second when HSMC is off 2.5 V.
    const std::string notice = BankVoltageNotice(OptionItem(m_GpioVoltage) != LUMBRID_VOLTAGE_3V3,
                                                 OptionItem(m_HsmcVoltage) != LUMBRID_VOLTAGE_2V5);
    // A warning is shown only when BankVoltageNotice returns text.
    if (!notice.empty()) ShowWarning(notice);
}
