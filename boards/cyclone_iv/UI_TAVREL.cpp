/*
 * Builds the form for the Tavrel board and moves its state to and from a TAVREL_CONFIG record. It
 * starts from the older forms' options with DefaultsLeaveHeadZero set. The constructor lays out
 * the board panel with the logos inside it, six check boxes and two KVIR connectors that share one
 * card list. It binds the boxes to flags, the DDR2 module to the DDR2 flag, and each connector to
 * its card, prefix and slot fields. It also adds a rule that ties the two connectors' prefixes to
 * the clash message. Validate runs the board's rules before the base checks, and SetDefaults
 * enables only the clock, LEDs and buttons.
 */
#include "boards/cyclone_iv/UI_TAVREL.h"

#include "boards/cyclone_iv/CONFIG_TAVREL.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// The older forms' option set is taken as it is, with only DefaultsLeaveHeadZero turned on.
TBoardFormOptions TavrelOptions() {
    TBoardFormOptions options = OlderBoardFormOptions("Tavrel");
    options.DefaultsLeaveHeadZero = true;
    return options;
}

// Both KVIR connectors share one list: the KVIR cards and the HSMC cards the
// KVIR map carries (without transceivers).
const TCardListArgs kKvirCards = {CONNECTOR_KVIR, false, VOLTAGE_2V5};

// This is the message for the prefix rule that covers the two KVIR combos.
const char* const kKvirClash =
    "KVIR23 and KVIR1 cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

TFormTavrel::TFormTavrel(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_TAVREL, TavrelOptions()) {
    SetName("FormTavrel");
    SetClientSize(810, 475);

    // The board picture with its frames; the logos and the board-selection
    // button stand in the same panel, under the picture.
    CreatePanel({8, 16, 417, 345}, "Cyclone III Tavrel FPGA Board", "Tavrel_400_BITMAP", 8, 40);
    LabelBoardName->SetLeftTop(8, 8);
    // Image1 is the same control as ImageBoard, under the name the header declares.
    Image1 = Renamed(ImageBoard, "Image1");
    // These rectangles are in Panel1's coordinates because the loop below moves the controls into
    // the panel. The panel therefore has to be created first.
    CreateTopBar({106, 287, 103, 50}, {8, 291, 93, 46}, {224, 302, 185, 35});
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ImageAltera, ImageVarvel, ButtonMainBoardSelect})
        c->SetParent(Panel1);
    ShapeOSC = AddFrame("ShapeOSC", {210, 74, 20, 20});
    ShapeLED = AddFrame("ShapeLED", {176, 48, 33, 25});
    ShapeButton = AddFrame("ShapeButton", {72, 48, 33, 17});
    ShapePio = AddFrame("ShapePio", {32, 48, 41, 17});
    ShapeDDR2 = AddFrame("ShapeDDR2", {144, 48, 153, 57});
    ShapeBridge = AddFrame("ShapeBridge", {208, 192, 49, 41});
    ShapeKVIR1 = AddFrame("ShapeKVIR1", {304, 88, 25, 129});
    ShapeKVIR2 = AddFrame("ShapeKVIR2", {158, 88, 25, 129});
    ShapeKVIR3 = AddFrame("ShapeKVIR3", {72, 88, 25, 129});
    // This frame is a one-pixel line from x = 96 to 161. It runs from just inside KVIR 3's right
    // edge (72 + 25 = 97) to just past KVIR 2's left edge at 158.
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {96, 144, 65, 1});
    // DDR2 and KVIR23 are left out of this list and drawn dotted on the next line instead.
    SetFramePens({ShapeOSC, ShapeLED, ShapeButton, ShapePio, ShapeBridge, ShapeKVIR1, ShapeKVIR2, ShapeKVIR3}, 4);
    SetDottedFrames({ShapeDDR2, ShapeKVIR23});  // the socket under the board, the line joining KVIR 2 and 3

    CreateButtons(16, 375, 190, 35, 26, 13);
    PlaceOlderButtons(*this, {16, 232, 375, 423});

    // The configuration group: the check boxes, then the two connectors.
    CreateConfigGroup({440, 8, 360, 457}, 24, 56, 320);
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetLeftTop(24, 32);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 24, 96, 320);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 4", 24, 120, 320);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 24, 144, 320);
    CheckBoxGpio = AddCheckBox("CheckBoxGpio", "PIO Header", 24, 168, 320);
    CheckBoxDDR2 = AddCheckBox("CheckBoxDDR2", "DDR2 SODIMM", 24, 192, 320);
    CheckBoxPciBus = AddCheckBox("CheckBoxPciBus", "PCI Bridge Local Bus", 24, 216, 320);
    // This applies to the boxes already in GroupBox1, so it has to follow the last AddCheckBox.
    SetCheckBoxHeights(*GroupBox1, 17);

    const TConnectorControls kvir23 = AddConnectorControls("KVIR23", "KVIR 2/3 Connector", 24, 248, 240);
    const TConnectorControls kvir1 = AddConnectorControls("KVIR1", "KVIR 1 Connector", 24, 360, 240);
    // This overrides the layout from AddConnectorControls; the KVIR 1 placement sits 112 pixels
    // lower for most entries.
    PlaceConnector(kvir23, {24, 248, 272, 240, 304, 128, 136, 270, 272});
    PlaceConnector(kvir1, {24, 360, 384, 240, 416, 128, 136, 270, 368});
    Label1 = Renamed(kvir23.Title, "Label1");
    Label4 = Renamed(kvir23.PrefixLabel, "Label4");
    Label2 = Renamed(kvir1.Title, "Label2");
    Label5 = Renamed(kvir1.PrefixLabel, "Label5");
    ComboBoxKVIR23 = kvir23.Combo;
    EditPrefixKVIR23 = kvir23.Prefix;
    ImageKVIR23 = kvir23.Picture;
    ComboBoxKVIR1 = kvir1.Combo;
    EditPrefixKVIR1 = kvir1.Prefix;
    ImageKVIR1 = kvir1.Picture;

    // The controls on the record. The PCI bridge's box is stored and shown
    // only; its pins are not generated.
    BindFlag(CheckBoxOSC, &TAVREL_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &TAVREL_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &TAVREL_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxGpio, &TAVREL_CONFIG::bGpio, {ShapePio});
    BindFlag(CheckBoxDDR2, &TAVREL_CONFIG::bDDR2, {ShapeDDR2});
    BindFlag(CheckBoxPciBus, &TAVREL_CONFIG::bPciBus, {ShapeBridge});
    // Attached in this order: the DDR2 module (its one prefix is "mem_"),
    // KVIR 2/3, KVIR 1.
    BindModule(&TAVREL_CONFIG::bDDR2, {.Kind = TModuleKind::Ddr2,
                                       .Slot = MASTER_CONN_DDR2_SODIMM,
                                       .DiffStrobe = false,
                                       .I2cStandard = IOSTD_1V8,
                                       .SaStandard = IOSTD_1V8,
                                       .Prefix = "mem_"});
    // This connector lights three frames, KVIR 2, KVIR 3 and the line joining them, and attaches
    // its card to the KVIR 2/3 slot.
    BindConnector({.Controls = kvir23,
                   .Frames = {ShapeKVIR2, ShapeKVIR3, ShapeKVIR23},
                   .Lists = {CardList(kKvirCards)},
                   .CardId = CardField(&TAVREL_CONFIG::nKVIR23DaughterId),
                   .Prefix = PrefixField(&TAVREL_CONFIG::szKVIR23PrefixName),
                   .Attach = {.Kind = TAttachKind::HsmcOrKvir, .Slot = MASTER_CONN_KVIR_23},
                   .Event = TComboEvent::OnChange});
    BindConnector({.Controls = kvir1,
                   .Frames = {ShapeKVIR1},
                   .Lists = {CardList(kKvirCards)},
                   .CardId = CardField(&TAVREL_CONFIG::nKVIR1DaughterId),
                   .Prefix = PrefixField(&TAVREL_CONFIG::szKVIR1PrefixName),
                   .Attach = {.Kind = TAttachKind::HsmcOrKvir, .Slot = MASTER_CONN_KVIR_1},
                   .Event = TComboEvent::OnChange});
    // This rule covers both KVIR combos and uses kKvirClash as its message. Removing a combo from
    // Ports would leave that connector out of the rule.
    AddPrefixRule({.Ports = {ComboBoxKVIR23, ComboBoxKVIR1}, .Format = kKvirClash});

    // Keep this last: it runs after every control, binding and rule above is in place.
    InitBoardForm();
}

// The default configuration is written when the form is destroyed.
TFormTavrel::~TFormTavrel() { SaveDefaultCfg(); }

void TFormTavrel::SetDefaults(TAVREL_CONFIG& Config) {
    // Unlike the other forms, this leaves BoardId and Size as the value-initialized record has
    // them.
    Config = TAVREL_CONFIG{};
    SetRecordText(Config.szProjectName, "Tavrel");
    // Only these three flags start enabled. PIO, DDR2 and the PCI bridge start off, so the DDR2
    // module also starts unbound by default.
    Config.bOSC = Config.bLED = Config.bButton = 1;
}

// If the board's rules fail, their message is shown and false is returned without running the base
// checks. Otherwise the result is the base Validate's result.
bool TFormTavrel::Validate() {
    std::string message;
    if (!CheckBoardRules(message)) {
        ShowError(message);
        return false;
    }
    return TBoardForm::Validate();
}

// The record is passed unchanged to the board's configuration routine, and its result is returned.
bool TFormTavrel::FillBoard(TMainBoard* board, const TAVREL_CONFIG& Config) { return CONFIG_TAVREL(board, Config); }
