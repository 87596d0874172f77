/*
 * Builds the form for the Orrimet board and ties its controls to an ORRIMET_CONFIG record. The
 * constructor first lays out the controls: the board picture with its highlight frames, the
 * buttons, the configuration check boxes, two HSMC ports with card pictures and four FMC ports. It
 * then binds each control to a record field, describes how each port's card and the DDR3 module
 * attach, and adds the prefix-clash rule, calling InitBoardForm only after all of that.
 * SetDefaults gives a fresh record, FillBoard passes a record to CONFIG_ORRIMET, and ShowNotices
 * adds the DDR3 notice.
 */
#include "boards/stratix_iv/UI_ORRIMET.h"

#include "boards/stratix_iv/CONFIG_ORRIMET.h"

namespace {

// Settings the shared form base reads for this board.
TBoardFormOptions OrrimetOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Orrimet";
    // This option goes with the destructor below, which calls SaveDefaultCfg itself.
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;
    options.GenerationRecord = TGenerationRecord::Own;
    options.WriteRecordHead = false;
    options.LimitPrefixEdits = false;  // the record keeps 127 characters of a prefix
    return options;
}

// Both card lists are built once in the constructor, and each list is shared by all ports of its
// kind.
const TCardListArgs kHsmcCards = {CONNECTOR_HSMC, false, VOLTAGE_2V5};
const TCardListArgs kFmcCards = {CONNECTOR_FMC_HPC, false, VOLTAGE_2V5};

// Two %c place-holders for the two port letters; the rule added at the end of the constructor
// counts them from 'A'.
const char* const kHsmcClash =
    "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

TFormOrrimet::TFormOrrimet(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ORRIMET, OrrimetOptions()) {
    SetName("FormOrrimet");
    SetCaption("Varvel Orrimet V1.0.0");
    SetClientSize(831, 736);

    // Left: the logos, the board, three rows of buttons and the HSMC ports.
    // Right: the configuration group and the four FMC ports.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 472, 204, 36});

    // The board picture and its frames (rectangles inside Panel1).
    CreatePanel({8, 60, 417, 320}, "Orrimet FPGA Board", "Orrimet_400_BITMAP", 8, 48);
    // Frame bounds are relative to the board picture in Panel1: the four FMC frames run along the
    // top edge 92 pixels apart (18, 110, 202, 294), and the two HSMC frames stand on the right
    // edge at x 382.
    ShapeFMC_A = AddFrame("ShapeFMC_A", {18, 56, 84, 20});
    ShapeFMC_B = AddFrame("ShapeFMC_B", {110, 56, 84, 20});
    ShapeFMC_C = AddFrame("ShapeFMC_C", {202, 56, 84, 20});
    ShapeFMC_D = AddFrame("ShapeFMC_D", {294, 56, 84, 20});
    ShapeHSMC_A = AddFrame("ShapeHSMC_A", {382, 86, 20, 96});
    ShapeHSMC_B = AddFrame("ShapeHSMC_B", {382, 190, 20, 96});
    ShapeDDR3 = AddFrame("ShapeDDR3", {334, 90, 40, 150});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {280, 96, 46, 26});
    ShapeFlash = AddFrame("ShapeFlash", {280, 132, 46, 34});
    ShapeTemp = AddFrame("ShapeTemp", {116, 100, 36, 20});
    ShapeOSC = AddFrame("ShapeOSC", {116, 130, 36, 20});
    ShapeFan = AddFrame("ShapeFan", {70, 96, 38, 38});
    ShapeSma = AddFrame("ShapeSma", {20, 150, 44, 22});
    ShapeLED = AddFrame("ShapeLED", {30, 236, 76, 14});
    ShapeSeg7 = AddFrame("ShapeSeg7", {120, 228, 92, 30});
    ShapeSwitch = AddFrame("ShapeSwitch", {30, 262, 98, 30});
    ShapeButton = AddFrame("ShapeButton", {140, 266, 84, 26});

    // The rows of buttons sit under the picture, whose panel ends at y 60 + 320 = 380.
    CreateButtons(8, 388, 204, 36, 9, 6);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    // Placed in the top bar's third row: 8 + 204 + 9 = 221 puts it to the right of the 204-wide
    // box at x 8, on the same y 472.
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {221, 472, 204, 36});

    // The configuration group: the project and the on-board groups.
    CreateConfigGroup({432, 8, 391, 230}, 16, 52, 359);
    // Two columns of boxes, 22 pixels apart from y 88. Six boxes at x 16 end at y 198, and five at
    // x 200 end at y 176.
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK ", 16, 88, 176);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x  8", 16, 110, 176);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 4", 16, 132, 176);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 154, 176);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Slide Switch x 8", 16, 176, 176);
    CheckBoxSma = AddCheckBox("CheckBoxSma", "SMA", 16, 198, 176);
    CheckBoxTemp = AddCheckBox("CheckBoxTemp", "Temperature", 200, 88, 176);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3 SODIMM", 200, 110, 176);
    CheckBoxFan = AddCheckBox("CheckBoxFan", "Fan Control", 200, 132, 176);
    CheckBoxSSRAM = AddCheckBox("CheckBoxSSRAM", "SSRAM (2MB)", 200, 154, 176);
    CheckBoxFlash = AddCheckBox("CheckBoxFlash", "Flash (64MB)", 200, 176, 176);

    // The HSMC ports with their card pictures.
    GroupBoxHSMC = ui::NewControl<ui::TGroupBox>(this, "GroupBoxHSMC", 8, 516, 417, 212);
    GroupBoxHSMC->SetCaption("HSMC Expansion");
    // The two ports are 92 pixels apart in the group box, at y 24 and 116.
    TConnectorControls hsmc[ORRIMET_HSMC_NUM] = {
        AddConnectorControls("HSMC_A", "HSMC-A", 16, 24, 260, GroupBoxHSMC),
        AddConnectorControls("HSMC_B", "HSMC-B", 16, 116, 260, GroupBoxHSMC),
    };
    hsmc[0].Prefix->SetName("EditHSMC_A");
    hsmc[1].Prefix->SetName("EditHSMC_B");
    ComboBoxHSMC_A = hsmc[0].Combo;
    EditHSMC_A = hsmc[0].Prefix;
    ImageHSMC_A = hsmc[0].Picture;
    ComboBoxHSMC_B = hsmc[1].Combo;
    EditHSMC_B = hsmc[1].Prefix;
    ImageHSMC_B = hsmc[1].Picture;

    // The FMC ports, a group box each, without a card picture.
    TConnectorControls fmc[ORRIMET_FMC_NUM];
    // FMC ports are built by hand rather than with AddConnectorControls, so only Combo,
    // PrefixLabel and Prefix are set. Boxes go down at y 244 + p * 122 (244, 366, 488, 610); the
    // last one ends at 726, inside the 736 client height.
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) {
        // p 0..3 gives the letters "A".."D" used in each control name and caption.
        const std::string letter(1, static_cast<char>('A' + p));
        GroupBoxFMC[p] = ui::NewControl<ui::TGroupBox>(this, "GroupBoxFMC_" + letter, 432, 244 + p * 122, 391, 116);
        GroupBoxFMC[p]->SetCaption("FMC-" + letter);
        fmc[p].Combo = ui::NewControl<ui::TComboBox>(GroupBoxFMC[p], "ComboBoxFMC_" + letter, 16, 28, 359, 26);
        fmc[p].Combo->SetCursor(ui::crHandPoint);
        fmc[p].PrefixLabel = ui::NewControl<ui::TLabel>(GroupBoxFMC[p], "LabelPrefixFMC_" + letter, 16, 71);
        fmc[p].PrefixLabel->SetCaption("Prefix Name:");
        // The prefix edit starts at 108 and is 267 wide, so it ends at 375, level with the right
        // edge of the combo (16 + 359).
        fmc[p].Prefix = ui::NewControl<ui::TEdit>(GroupBoxFMC[p], "EditFMC_" + letter, 108, 66, 267, 26);
    }
    ComboBoxFMC_A = fmc[0].Combo;
    ComboBoxFMC_B = fmc[1].Combo;
    ComboBoxFMC_C = fmc[2].Combo;
    ComboBoxFMC_D = fmc[3].Combo;
    EditFMC_A = fmc[0].Prefix;
    EditFMC_B = fmc[1].Prefix;
    EditFMC_C = fmc[2].Prefix;
    EditFMC_D = fmc[3].Prefix;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &ORRIMET_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &ORRIMET_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxSeg7, &ORRIMET_CONFIG::bSeg7, {ShapeSeg7});
    BindFlag(CheckBoxButton, &ORRIMET_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ORRIMET_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxSma, &ORRIMET_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxTemp, &ORRIMET_CONFIG::bTemp, {ShapeTemp});
    BindFlag(CheckBoxDDR3, &ORRIMET_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxFan, &ORRIMET_CONFIG::bFan, {ShapeFan});
    BindFlag(CheckBoxSSRAM, &ORRIMET_CONFIG::bSSRAM, {ShapeSSRAM});
    BindFlag(CheckBoxFlash, &ORRIMET_CONFIG::bFlash, {ShapeFlash});

    // In attach order: the HSMC ports (with their port index), the FMC ports,
    // then the DDR3 module. The HSMC Default cards and FMC-A's FMC HPC
    // Default get a prefix when none is typed.
    ui::TShape* const hsmcFrames[ORRIMET_HSMC_NUM] = {ShapeHSMC_A, ShapeHSMC_B};
    // Indexed by port, in step with hsmc[] and hsmcFrames[].
    const char* const hsmcDefaultPrefix[ORRIMET_HSMC_NUM] = {"HSMA_", "HSMB_"};
    TSettings* hsmcList = CardList(kHsmcCards);
    // The slot is MASTER_CONN_HSMC_A + p, so HSMC-B's slot constant must follow HSMC-A's. Only
    // HSMC attachments carry PortIndex, and both ports use 2.5 V.
    for (int p = 0; p < ORRIMET_HSMC_NUM; ++p)
        BindConnector({.Controls = hsmc[p],
                       .Frames = {hsmcFrames[p]},
                       .Lists = {hsmcList},
                       .CardId = CardField(&ORRIMET_CONFIG::nHSMCDaughterId, p),
                       .Prefix = PrefixField(&ORRIMET_CONFIG::szHSMCPrefixName, p),
                       .Attach = {.Kind = TAttachKind::Hsmc,
                                  .Slot = MASTER_CONN_HSMC_A + p,
                                  .PortIndex = p,
                                  .IoStandard = IOSTD_2V5,
                                  .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR},
                                  .DefaultPrefix = hsmcDefaultPrefix[p]},
                       .Event = TComboEvent::OnChange});
    ui::TShape* const fmcFrames[ORRIMET_FMC_NUM] = {ShapeFMC_A, ShapeFMC_B, ShapeFMC_C, ShapeFMC_D};
    TSettings* fmcList = CardList(kFmcCards);
    // The slot is MASTER_CONN_FMC_A + p, so the four FMC slot constants must be consecutive. FMC
    // ports attach at 3.3 V LVTTL.
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) {
        TAttach attach{.Kind = TAttachKind::Fmc, .Slot = MASTER_CONN_FMC_A + p, .IoStandard = IOSTD_3V3_LVTTL};
        // Only FMC-A gets a fallback prefix ("FMA_"), and only for DAUGHTER_FMC_HPC_DEFAULT. FMC-B
        // to D have no default prefix cards.
        if (p == 0) {
            attach.DefaultPrefixCards = {DAUGHTER_FMC_HPC_DEFAULT};
            attach.DefaultPrefix = "FMA_";
        }
        BindConnector({.Controls = fmc[p],
                       .Frames = {fmcFrames[p]},
                       .Lists = {fmcList},
                       .CardId = CardField(&ORRIMET_CONFIG::nFMCDaughterId, p),
                       .Prefix = PrefixField(&ORRIMET_CONFIG::szFMCPrefixName, p),
                       .Attach = attach,
                       .Event = TComboEvent::OnChange});
    }
    // Bound to the same bDDR3 field as CheckBoxDDR3, with 1.5 V standards and the "mem_" prefix.
    BindModule(&ORRIMET_CONFIG::bDDR3, {.Kind = TModuleKind::Ddr3,
                                        .Slot = MASTER_CONN_DDR3_SODIMM,
                                        .DiffStrobe = true,
                                        .I2cStandard = IOSTD_1V5,
                                        .SaStandard = IOSTD_1V5,
                                        .Prefix = "mem_"});
    // Only the HSMC ports are checked for a shared prefix.
    AddPrefixRule({.Ports = {ComboBoxHSMC_A, ComboBoxHSMC_B}, .Format = kHsmcClash, .FirstLabel = 'A'});

    // Called last, after every control, binding and rule above exists.
    InitBoardForm();
}

// Writes the default file from what the controls show when the form is destroyed, as DefaultCfg
// WrittenByDestructor requires.
TFormOrrimet::~TFormOrrimet() { SaveDefaultCfg(); }

// Value-initialising first leaves every field not set below, such as card ids and prefixes, at
// zero. Ten groups start ticked and only the DDR3 socket starts off.
void TFormOrrimet::SetDefaults(ORRIMET_CONFIG& Config) {
    Config = ORRIMET_CONFIG{};
    Config.BoardId = MAINBOARD_ORRIMET;
    // Size is the record's own byte size.
    Config.Size = sizeof(ORRIMET_CONFIG);
    SetRecordText(Config.szProjectName, "Orrimet");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bSeg7 = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bSma = 1;
    Config.bTemp = 1;
    Config.bDDR3 = 0;
    Config.bFan = 1;
    Config.bSSRAM = 1;
    Config.bFlash = 1;
}

// Generation is handed to CONFIG_ORRIMET unchanged.
bool TFormOrrimet::FillBoard(TMainBoard* board, const ORRIMET_CONFIG& Config) { return CONFIG_ORRIMET(board, Config); }

std::string TFormOrrimet::Ddr3Notice() { return MemoryNotice("DDR3"); }

void TFormOrrimet::ShowNotices() {
    // Reads the check box rather than a record, so the notice follows what the form shows when it
    // is called.
    if (CheckBoxDDR3->Checked()) ShowInformation(Ddr3Notice());
}
