/*
 * Builds the Morvath board form on the shared TBoardForm for MORVATH_CONFIG. It has highlight
 * frames over the board picture, a board-type combo, twelve peripheral boxes, the GPIO-0 header
 * controls, four KVIR port control sets and a GPIO-1 combo and edit placed over KVIR-A's. bGPIO
 * switches the form between header mode and KVIR-A mode through ShowGpioMode, which the
 * constructor, ConfigToUI and OnCheckBoxClick all call. KVIR-A counts as in use only when the
 * headers are off, and KVIR-B only when the DDR2 socket is off. The destructor saves default.cfg,
 * and Validate checks the GPIO prefixes before the base checks.
 */
#include "boards/stratix_iv/UI_MORVATH.h"

#include "boards/stratix_iv/CONFIG_MORVATH.h"

namespace {

// The default.cfg setting matches the destructor, which calls SaveDefaultCfg. No box appears when
// loading fails.
TBoardFormOptions MorvathOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Morvath";
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.LoadFailureBox = false;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;  // and it has none: no box
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.LimitPrefixEdits = false;
    options.GpioDefaultPairExempt = false;
    return options;
}

}  // namespace

TFormMorvath::TFormMorvath(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_MORVATH, MorvathOptions()) {
    SetName("FormMorvath");
    SetCaption("Morvath");
    SetClientSize(791, 727);
    SetColor(ui::clBtnFace);  // the form keeps the default colour

    // The logos share the top row; "Change Main Board" is the third row of
    // buttons below the board.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 548, 204, 50});
    CreatePanel({8, 60, 417, 356}, "Morvath FPGA Board", "Morvath_400_BITMAP", 8, 48);
    // The KVIR frames are indexed by MORVATH_KVIR_A..D, so the port loop below can hand
    // ShapeKVIR[p] to port p.
    ShapeKVIR[MORVATH_KVIR_A] = AddFrame("ShapeKVIR_A", {20, 56, 170, 18});
    ShapeKVIR[MORVATH_KVIR_B] = AddFrame("ShapeKVIR_B", {220, 56, 170, 18});
    ShapeKVIR[MORVATH_KVIR_C] = AddFrame("ShapeKVIR_C", {20, 324, 170, 18});
    ShapeKVIR[MORVATH_KVIR_D] = AddFrame("ShapeKVIR_D", {220, 324, 170, 18});
    // The two header frames are not bound to a box; they go to BindGpioHeader with their header.
    ShapeGPIO_0 = AddFrame("ShapeGPIO_0", {20, 80, 80, 14});
    ShapeGPIO_1 = AddFrame("ShapeGPIO_1", {110, 80, 80, 14});
    ShapeDDR2 = AddFrame("ShapeDDR2", {296, 100, 40, 150});
    ShapeOSC = AddFrame("ShapeOSC", {200, 110, 18, 16});
    ShapeTemp = AddFrame("ShapeTemp", {230, 110, 14, 14});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {350, 110, 30, 36});
    ShapeSma = AddFrame("ShapeSma", {350, 160, 40, 16});
    ShapeUSB = AddFrame("ShapeUSB", {350, 190, 26, 20});
    ShapeLED = AddFrame("ShapeLED", {30, 270, 150, 10});
    ShapeSeg7 = AddFrame("ShapeSeg7", {200, 262, 40, 26});
    ShapeButton = AddFrame("ShapeButton", {250, 270, 60, 16});
    ShapeSwitch = AddFrame("ShapeSwitch", {30, 290, 100, 14});
    ShapeDIP = AddFrame("ShapeDIP", {140, 290, 50, 14});

    CreateButtons(8, 428, 204, 50, 9, 10);

    // The project name beside the board type, two columns of boxes, then
    // GPIO-0 and the KVIR ports, each with its card picture on the right.
    CreateConfigGroup({432, 8, 351, 712}, 16, 52, 180);
    // The combo's item index is stored in nBoardType, so its five items cover the variants 0..4.
    ComboBoxBoard = AddOptionCombo("ComboBoxBoard", "Board Type: ", 206, 32, 129);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 88);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 24", 16, 112);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 2", 16, 136);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 18", 16, 184);
    CheckBoxDIP = AddCheckBox("CheckBoxDIP", "DIP Switch x 8", 16, 208);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SDCARD", 184, 88);
    CheckBoxSma = AddCheckBox("CheckBoxSma", "SMA", 184, 112);
    CheckBoxUSB = AddCheckBox("CheckBoxUSB", "USB", 184, 136);
    CheckBoxTemp = AddCheckBox("CheckBoxTemp", "Temperature", 184, 160);
    // The GPIO box is bound without a frame; what it shows on screen comes through ShowGpioMode.
    CheckBoxGPIO = AddCheckBox("CheckBoxGPIO", "GPIO Header", 184, 184);
    CheckBoxDDR2 = AddCheckBox("CheckBoxDDR2", "DDR2 SODIMM", 184, 208);

    // GPIO-0 below the boxes; the KVIR ports below it.
    TConnectorControls gpio0 = AddConnectorControls("GPIO_0", "GPIO-0", 16, 242, 225);
    gpio0.Title->SetName("LabelGPIO");
    gpio0.PrefixLabel->SetName("LabelPreGPIO_0");
    gpio0.Prefix->SetName("EditGPIO_0");
    gpio0.Picture->SetName("ImageGPIO");
    LabelGPIO = gpio0.Title;
    ComboBoxGPIO_0 = gpio0.Combo;
    LabelPreGPIO_0 = gpio0.PrefixLabel;
    EditGPIO_0 = gpio0.Prefix;
    ImageGPIO = gpio0.Picture;
    TConnectorControls kvir[MORVATH_KVIR_NUM];
    // letter runs "A" to "D", and the row value 334 + 92 * p gives 334, 426, 518 and 610.
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        const std::string letter(1, static_cast<char>('A' + p));
        kvir[p] = AddConnectorControls("KVIR_" + letter, "KVIR-" + letter, 16, 334 + 92 * p, 225);
        kvir[p].Title->SetName("LabelKVIR_" + letter);
        kvir[p].Prefix->SetName("EditKVIR_" + letter);
        LabelKVIR[p] = kvir[p].Title;
        ComboBoxKVIR[p] = kvir[p].Combo;
        EditKVIR[p] = kvir[p].Prefix;
        ImageKVIR[p] = kvir[p].Picture;
    }
    // GPIO-1 lies exactly over KVIR-A's combo and edit; in its mode it takes
    // KVIR-A's title, prefix label and picture.
    const ui::TComboBox* a = ComboBoxKVIR[MORVATH_KVIR_A];
    const ui::TEdit* aEdit = EditKVIR[MORVATH_KVIR_A];
    ComboBoxGPIO_1 = ui::NewControl<ui::TComboBox>(GroupBox1, "ComboBoxGPIO_1", a->Left(), a->Top(), a->Width(),
                                                   a->Height());
    ComboBoxGPIO_1->SetCursor(ui::crHandPoint);
    EditGPIO_1 = ui::NewControl<ui::TEdit>(GroupBox1, "EditGPIO_1", aEdit->Left(), aEdit->Top(), aEdit->Width(),
                                           aEdit->Height());
    // KVIR-A's label and picture are shared by two bindings, so ShowGpioMode retitles one label
    // for both modes.
    const TConnectorControls gpio1 = {LabelKVIR[MORVATH_KVIR_A], ComboBoxGPIO_1, nullptr, EditGPIO_1,
                                      ImageKVIR[MORVATH_KVIR_A]};

    // The combo raises no change event, so a new board type changes only nBoardType.
    BindOption(ComboBoxBoard, OptionField(&MORVATH_CONFIG::nBoardType),
               {.Items = {"Morvath 150", "Morvath 260", "Morvath 340C2", "Morvath 340C3", "Morvath 150ES"}},
               TComboEvent::None);
    // Each box here is bound together with the frame that marks its part on the board.
    BindFlag(CheckBoxOSC, &MORVATH_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &MORVATH_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxSeg7, &MORVATH_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &MORVATH_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &MORVATH_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxDIP, &MORVATH_CONFIG::bDIP, {ShapeDIP});
    BindFlag(CheckBoxSDCARD, &MORVATH_CONFIG::bSDCARD, {ShapeSDCARD});
    BindFlag(CheckBoxSma, &MORVATH_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxUSB, &MORVATH_CONFIG::bUSB, {ShapeUSB});
    BindFlag(CheckBoxTemp, &MORVATH_CONFIG::bTemp, {ShapeTemp});
    BindFlag(CheckBoxGPIO, &MORVATH_CONFIG::bGPIO);
    BindFlag(CheckBoxDDR2, &MORVATH_CONFIG::bDDR2, {ShapeDDR2});

    // Attach order: the GPIO headers, the KVIR ports, the DDR2 module. The
    // first list (the form's own) is the KVIR list.
    TSettings* kvirCards = CardList({CONNECTOR_KVIR, false, VOLTAGE_2V5});
    // The header cards are given as list arguments to each BindGpioHeader call, not as a list made
    // here.
    const TCardListArgs gpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};
    // The lambda reads the box each time it is called, so header mode follows the current tick.
    auto gpioMode = [this] { return CheckBoxGPIO->Checked(); };
    BindGpioHeader(gpio0, ShapeGPIO_0, gpioCards, CardField(&MORVATH_CONFIG::nGpioDaughterId, GPIO_0),
                   PrefixField(&MORVATH_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange, gpioMode);
    BindGpioHeader(gpio1, ShapeGPIO_1, gpioCards, CardField(&MORVATH_CONFIG::nGpioDaughterId, GPIO_1),
                   PrefixField(&MORVATH_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange, gpioMode);
    // KVIR-C and KVIR-D are always in use; only A and B are given conditions.
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        TConnectorDesc desc{.Controls = kvir[p],
                            .Frames = {ShapeKVIR[p]},
                            .Lists = {kvirCards},
                            .CardId = CardField(&MORVATH_CONFIG::nKVIRDaughterId, p),
                            .Prefix = PrefixField(&MORVATH_CONFIG::szKVIRPrefixName, p),
                            .Attach = {.Kind = TAttachKind::HsmcOrKvir, .Slot = MASTER_CONN_KVIR_A + p},
                            .Event = TComboEvent::OnChange};
        // In header mode KVIR-A is out of use but keeps its selection, so unticking GPIO brings
        // its card back.
        if (p == MORVATH_KVIR_A) {
            // Hidden under the headers, it keeps its card for later.
            desc.InUse = [this] { return !CheckBoxGPIO->Checked(); };
            desc.WhenUnused = TWhenUnused::KeepsSelection;
        } else if (p == MORVATH_KVIR_B) {
            // The socket takes it: None, locked.
            desc.InUse = [this] { return !CheckBoxDDR2->Checked(); };
            desc.WhenUnused = TWhenUnused::Cleared;
        }
        BindConnector(std::move(desc));
    }
    AddPrefixRule({{ComboBoxKVIR[0], ComboBoxKVIR[1], ComboBoxKVIR[2], ComboBoxKVIR[3]},
                   "KVIR-%c and KVIR-%c cannot have the same prefix name when both connect to the same type of "
                   "daughter boards."});
    // The DDR2 module is bound last and uses 3.3-V LVTTL for its I2C and SA lines.
    BindModule(&MORVATH_CONFIG::bDDR2, {.Kind = TModuleKind::Ddr2,
                                        .Slot = MASTER_CONN_DDR2_SODIMM,
                                        .DiffStrobe = true,
                                        .I2cStandard = IOSTD_3V3_LVTTL,
                                        .SaStandard = IOSTD_3V3_LVTTL,
                                        .Prefix = "mem_"});

    // The form starts in KVIR mode before InitBoardForm; ConfigToUI later sets the mode from the
    // record.
    ShowGpioMode(false, "KVIR-A");
    InitBoardForm();
}

// The destructor is the one place this form writes default.cfg.
TFormMorvath::~TFormMorvath() { SaveDefaultCfg(); }

// nBoardType 0 selects the first item, "Morvath 150". With bGPIO and bDDR2 at 0, KVIR-A and KVIR-B
// both start in use.
void TFormMorvath::SetDefaults(MORVATH_CONFIG& Config) {
    Config = MORVATH_CONFIG{};
    Config.BoardId = MAINBOARD_MORVATH;
    Config.Size = sizeof(MORVATH_CONFIG);
    Config.nBoardType = 0;
    SetRecordText(Config.szProjectName, "Morvath");
    Config.bOSC = Config.bLED = Config.bSeg7 = Config.bButton = Config.bSwitch = Config.bDIP = 1;
    Config.bSDCARD = Config.bSma = Config.bUSB = Config.bTemp = 1;
    Config.bGPIO = 0;
    Config.bDDR2 = 0;
}

// With gpio true, the six header controls show and KVIR-A's combo and edit hide; false does the
// reverse. The shared label takes kvirATitle in both cases.
void TFormMorvath::ShowGpioMode(bool gpio, const char* kvirATitle) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelGPIO, ComboBoxGPIO_0, LabelPreGPIO_0, EditGPIO_0,
                                                                ComboBoxGPIO_1, EditGPIO_1})
        c->SetVisible(gpio);
    ComboBoxKVIR[MORVATH_KVIR_A]->SetVisible(!gpio);
    EditKVIR[MORVATH_KVIR_A]->SetVisible(!gpio);
    LabelKVIR[MORVATH_KVIR_A]->SetCaption(kvirATitle);
}

void TFormMorvath::ConfigToUI(const MORVATH_CONFIG& Config) {
    // The base call runs first, so the GPIO box already holds the record's value when the mode is
    // chosen.
    TBoardForm::ConfigToUI(Config);
    const bool gpio = CheckBoxGPIO->Checked();
    ShowGpioMode(gpio, gpio ? "GPIO-1 Header" : "KVIR-A");
}

void TFormMorvath::OnCheckBoxClick(ui::TCheckBox* box) {
    // Only the GPIO box reacts here; all other boxes pass through without effect.
    if (box == CheckBoxGPIO) ShowGpioMode(box->Checked(), box->Checked() ? "GPIO-1" : "KVIR-A");
}

void TFormMorvath::UpdateImages() {
    // The base pass runs first, so when DDR2 is ticked the module picture is what KVIR-B's image
    // ends up showing.
    TBoardForm::UpdateImages();
    // The socket's module in KVIR-B's place.
    if (CheckBoxDDR2->Checked()) TFormMain::ShowDaughterImage(ImageKVIR[MORVATH_KVIR_B], DAUGHTER_DDR2_SODIMM);
}

void TFormMorvath::SyncGpioPair(ui::TComboBox* changed) {
    // In KVIR-A mode the headers are hidden, so their pair is not kept in step.
    if (CheckBoxGPIO->Checked()) TBoardForm::SyncGpioPair(changed);
}

bool TFormMorvath::Validate() {
    std::string clash;
    // A header prefix clash stops here, before TBoardForm::Validate runs.
    if (!CheckGpioPrefixes(clash)) {
        ShowError(clash);
        return false;
    }
    return TBoardForm::Validate();
}

// CONFIG_MORVATH does the filling, and its result is passed through unchanged.
bool TFormMorvath::FillBoard(TMainBoard* board, const MORVATH_CONFIG& Config) { return CONFIG_MORVATH(board, Config); }
