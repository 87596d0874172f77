/*
 * Builds the Yarlock board form on the shared TBoardForm base. The constructor lays out the board
 * picture with its highlight frames, the button row and the configuration group. It then binds
 * each check box to a YARLOCK_CONFIG flag and the HSMC controls to the voltage, card and prefix
 * fields, and calls InitBoardForm last. The voltage combo, held through the option id m_Voltage,
 * picks which of the four card lists fills the card combo and, through the lambda, the I/O
 * standard the HSMC card is attached with. SetDefaults fills a fresh record, FillBoard hands the
 * record to CONFIG_YARLOCK, and ShowNotices warns about the jumper when the voltage is not 2.5 V.
 */
#include "boards/cyclone_v/UI_YARLOCK.h"

#include "boards/cyclone_v/CONFIG_YARLOCK.h"

namespace {

// The options go to the base constructor: the board's folder name, and enum choices for the
// default configuration file, what follows a successful generation and which record generation
// uses; their effects are the base's.
TBoardFormOptions YarlockOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Yarlock";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// Yarlock's frames: yellow, pen width 2, some dotted.
ui::TShape* Frame(ui::TShape* shape, bool dotted = false) {
    // Colour, width and style are set in one call, and the same shape is returned so the call can
    // wrap AddFrame inline.
    shape->SetPen({ui::clYellow, 2, dotted ? ui::psDot : ui::psSolid});
    return shape;
}

}  // namespace

TFormYarlock::TFormYarlock(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_YARLOCK, YarlockOptions()) {
    SetName("FormYarlock");
    SetCaption("Cylone V Yarlock V1.0.1");
    SetClientSize(794, 485);

    // The maker's logo at the left, the board-selection button at the right
    // end of the board panel.
    CreateTopBar({8, 8, 0, 0}, {10, 8, 93, 46}, {232, 14, 185, 35});
    ImageAltera->SetVisible(false);  // the board's form carries the maker's logo only

    // The board picture and its frames (rectangles inside the board panel).
    CreatePanel({8, 60, 409, 360}, "Cylone V Yarlock Evaluation Board", "Yarlock_BITMAP", 1, 36);
    // Renamed hands back the base's Panel1 under the name PanelFPGA, which leaves the name Panel1
    // free for the separator line made in the configuration group.
    PanelFPGA = Renamed(Panel1, "PanelFPGA");
    LabelBoardName->SetLeftTop(8, 6);
    LabelBoardName->SetFontSize(20);
    ShapeOSC = Frame(AddFrame("ShapeOSC", {273, 284, 17, 16}));
    ShapeVGA = Frame(AddFrame("ShapeVGA", {221, 45, 83, 59}));
    ShapeLED = Frame(AddFrame("ShapeLED", {195, 310, 51, 14}));
    ShapeButton = Frame(AddFrame("ShapeButton", {248, 328, 77, 22}));
    ShapeSwitch = Frame(AddFrame("ShapeSwitch", {192, 326, 54, 26}));
    ShapeDDR3 = Frame(AddFrame("ShapeDDR3", {246, 121, 67, 45}));
    ShapeAudio = Frame(AddFrame("ShapeAudio", {310, 46, 82, 59}));
    // The IR frame and the four HSMC voltage marks pass true and get a dotted pen; every other
    // Frame call keeps the solid default.
    ShapeIR = Frame(AddFrame("ShapeIR", {384, 316, 17, 18}), true);
    ShapeTemperature = Frame(AddFrame("ShapeTemperature", {313, 309, 17, 16}));
    ShapeSi5338 = Frame(AddFrame("ShapeSi5338", {273, 301, 17, 16}));
    ShapeHSMC = Frame(AddFrame("ShapeHSMC", {375, 128, 26, 169}));
    ShapeHsmc3V3 = Frame(AddFrame("ShapeHsmc3V3", {373, 336, 7, 15}), true);
    ShapeHsmc2V5 = Frame(AddFrame("ShapeHsmc2V5", {365, 336, 7, 15}), true);
    ShapeHsmc1V8 = Frame(AddFrame("ShapeHsmc1V8", {357, 336, 7, 15}), true);
    ShapeHsmc1V5 = Frame(AddFrame("ShapeHsmc1V5", {349, 336, 7, 15}), true);
    ShapeEPCQ = Frame(AddFrame("ShapeEPCQ", {314, 147, 29, 19}));
    // EEPROM and KVIR23 skip Frame; the loop below gives them a width-1 dotted yellow pen instead
    // of the width-2 one.
    ShapeEEPROM = AddFrame("ShapeEEPROM", {191, 156, 17, 17});
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {93, 153, 65, 1});
    for (ui::TShape* mark : {ShapeEEPROM, ShapeKVIR23}) mark->SetPen({ui::clYellow, 1, ui::psDot});
    // Frames no setting drives would look like a choice made: they stay hidden.
    for (ui::TShape* idle : {ShapeEPCQ, ShapeEEPROM, ShapeKVIR23}) idle->SetVisible(false);

    // One row of buttons below the panel; Exit is the default button.
    ButtonLoad = AddButton("ButtonLoad", "Load Setting...", {8, 432, 190, 40});
    ButtonSave = AddButton("ButtonSave", "Save Setting...", {206, 432, 190, 40});
    ButtonGen = AddButton("ButtonGen", "Generate", {432, 432, 170, 40});
    ButtonExit = AddButton("ButtonExit", "Exit", {614, 432, 170, 40});
    ButtonExit->SetDefault(true);

    // The configuration group.
    CreateConfigGroup({432, 8, 353, 412}, 16, 48, 326);
    Label3 = Renamed(LabelProjectName, "Label3");
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 88, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4, Reset", 16, 116, 160);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3", 16, 144, 160);
    CheckBoxVGA = AddCheckBox("CheckBoxVGA", "VGA", 16, 172, 160);
    CheckBoxTemperature = AddCheckBox("CheckBoxTemperature", "Temperature", 16, 200, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 4", 184, 88, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 4", 184, 116, 160);
    CheckBoxIR = AddCheckBox("CheckBoxIR", "IR Receiver", 184, 144, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 184, 172, 160);
    CheckBoxSi5338 = AddCheckBox("CheckBoxSi5338", "Si5338 I2C", 184, 200, 160);
    // The separator takes the name Panel1, freed by the PanelFPGA rename, and sits at 236 between
    // the last check box row (200) and the HSMC title (248).
    auto* line = ui::NewControl<ui::TPanel>(GroupBox1, "Panel1", 16, 236, 321, 3);
    line->SetBevelOuter(ui::bvLowered);

    // The HSMC connector: its voltage, then the prefix and the card.
    Hsmc = AddConnectorControls("HSMC", "HSMC", 16, 248, 240);
    // AddConnectorControls places the connector at its own default spacing; the SetTop calls below
    // push the prefix, card combo and picture down to 328, 366 and 300 so the IO Voltage label
    // (274) and combo (294) fit in between.
    Label2 = ui::NewControl<ui::TLabel>(GroupBox1, "Label2", 16, 274);
    Label2->SetCaption("IO Voltage:");
    ComboBoxHsmcVol = ui::NewControl<ui::TComboBox>(GroupBox1, "ComboBoxHsmcVol", 16, 294, 240, 26);
    ComboBoxHsmcVol->SetCursor(ui::crHandPoint);
    Hsmc.PrefixLabel->SetTop(333);
    Hsmc.Prefix->SetTop(328);
    Hsmc.Combo->SetTop(366);
    Hsmc.Picture->SetLeftTop(262, 300);
    // The family's field names are pointed at the controls held in Hsmc, so ComboBoxHSMC and
    // Hsmc.Combo are the same object.
    LabelKVIR = Renamed(Hsmc.Title, "LabelKVIR");
    Label6 = Renamed(Hsmc.PrefixLabel, "Label6");
    ComboBoxHSMC = Hsmc.Combo;
    EditPrefixHSMC = Hsmc.Prefix;
    ImageHSMC = Hsmc.Picture;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &YARLOCK_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &YARLOCK_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &YARLOCK_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &YARLOCK_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxVGA, &YARLOCK_CONFIG::bVGA, {ShapeVGA});
    BindFlag(CheckBoxDDR3, &YARLOCK_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxAudio, &YARLOCK_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxIR, &YARLOCK_CONFIG::bIR, {ShapeIR});
    BindFlag(CheckBoxSi5338, &YARLOCK_CONFIG::bSi5338, {ShapeSi5338});
    BindFlag(CheckBoxTemperature, &YARLOCK_CONFIG::bTemperature, {ShapeTemperature});

    // One card list per voltage; the 2.5 V list is the settings object's.
    m_HsmcLists[YARLOCK_HSMC_2V5] = CardList({CONNECTOR_HSMC, true, VOLTAGE_2V5});
    // The array is indexed by the YARLOCK_HSMC_* constants, which is the index GetHsmcList and the
    // voltage option use.
    m_HsmcLists[YARLOCK_HSMC_3V3] = CardList({CONNECTOR_HSMC, true, VOLTAGE_3V3});
    m_HsmcLists[YARLOCK_HSMC_1V8] = CardList({CONNECTOR_HSMC, true, VOLTAGE_1V8});
    m_HsmcLists[YARLOCK_HSMC_1V5] = CardList({CONNECTOR_HSMC, true, VOLTAGE_1V5});
    // BindOption returns an option id kept in m_Voltage. The four frame groups follow the item
    // order, so 3.3 V lights ShapeHsmc3V3 and 2.5 V lights ShapeHsmc2V5, and ShowNotices reads the
    // item back through the same id.
    m_Voltage = BindOption(ComboBoxHsmcVol, OptionField(&YARLOCK_CONFIG::nHSMCVoltage),
                           {.Items = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}, .FirstItem = YARLOCK_HSMC_2V5},
                           TComboEvent::OnChange, {{ShapeHsmc3V3}, {ShapeHsmc2V5}, {ShapeHsmc1V8}, {ShapeHsmc1V5}});
    // Selector = m_Voltage lets the voltage choose among the four Lists, and IoStandardOf derives
    // the attach standard from the record's nHSMCVoltage rather than a fixed value.
    BindConnector({.Controls = Hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {m_HsmcLists[0], m_HsmcLists[1], m_HsmcLists[2], m_HsmcLists[3]},
                   .Selector = m_Voltage,
                   .CardId = CardField(&YARLOCK_CONFIG::nHSMCDaughterId),
                   .Prefix = PrefixField(&YARLOCK_CONFIG::szHSMCPrefixName),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              // The bank's standard; the pin table refuses a voltage outside 0 to 3.
                              .IoStandardOf =
                                  [](const YARLOCK_CONFIG& c) {
                                      // standard starts at IOSTD_2V5 and is handed to
                                      // YarlockBankStandard to fill from the voltage index.
                                      u8 standard = IOSTD_2V5;
                                      YarlockBankStandard(c.nHSMCVoltage, standard);
                                      return standard;
                                  },
                              .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR},
                              .DefaultPrefix = "HSMC_"},
                   .Event = TComboEvent::OnChange});

    // InitBoardForm runs after every control and binding exists.
    InitBoardForm();
}

// Value-initialising the record clears every field first. Identity, name, all ten peripheral
// groups and the 2.5 V bank are then set, and fields not named here, such as the card id and
// prefix, keep what YARLOCK_CONFIG{} gives them.
void TFormYarlock::SetDefaults(YARLOCK_CONFIG& Config) {
    Config = YARLOCK_CONFIG{};
    Config.BoardId = MAINBOARD_YARLOCK;
    // BoardId and Size mark which board and which record layout the saved settings belong to.
    Config.Size = sizeof(YARLOCK_CONFIG);
    SetRecordText(Config.szProjectName, "Yarlock");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bVGA = 1;
    Config.bDDR3 = 1;
    Config.bAudio = 1;
    Config.bIR = 1;
    Config.bSi5338 = 1;
    Config.bTemperature = 1;
    Config.nHSMCVoltage = YARLOCK_HSMC_2V5;
}

TBoardForm<YARLOCK_CONFIG>::TSettings* TFormYarlock::GetHsmcList(int voltage) const {
    // Any index outside 0 to YARLOCK_HSMC_VOLTAGE_NUM-1, for example -1 or 4, falls back to the
    // 2.5 V list, so m_HsmcLists is never read out of range.
    const bool listed = voltage >= 0 && voltage < YARLOCK_HSMC_VOLTAGE_NUM;
    return m_HsmcLists[listed ? voltage : YARLOCK_HSMC_2V5];
}

std::string TFormYarlock::JumperWarning() {
    // Two string pieces are joined into one message: the jumper advice, then a blank line and the
    // damage warning.
    return std::string("You have changed the default voltage level of HSMC interface. \n"
                       "Please remember to change the shunt position on JP7 accordingly.") +
           "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";
}

// FillBoard forwards the record to CONFIG_YARLOCK, and that call's result is returned unchanged.
bool TFormYarlock::FillBoard(TMainBoard* board, const YARLOCK_CONFIG& Config) { return CONFIG_YARLOCK(board, Config); }

void TFormYarlock::ShowNotices() {
    // Only 2.5 V stays silent; 3.3, 1.8 or 1.5 V each bring up the jumper warning.
    if (OptionItem(m_Voltage) != YARLOCK_HSMC_2V5) ShowWarning(JumperWarning());
}
