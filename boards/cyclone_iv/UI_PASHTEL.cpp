/*
 * Builds the form for the Pashtel board and moves its state between the controls and a
 * PASHTEL_CONFIG record. The constructor creates the board picture and its highlight frames, then
 * the buttons, then a configuration group with five check boxes and one HSMC connector. Each check
 * box is bound to a flag of the record and to the frames it lights, and the connector is bound to
 * its card list, card-id field, prefix field and attach slot. InitBoardForm runs only after every
 * control and binding exists. SetDefaults gives a fresh record, FillBoard passes a record to
 * CONFIG_PASHTEL, and the destructor saves the default configuration.
 */
#include "boards/cyclone_iv/UI_PASHTEL.h"

#include "boards/cyclone_iv/CONFIG_PASHTEL.h"
#include "boards/cyclone_iv/OlderBoardForm.h"

namespace {

// The 2.5 V HSMC cards (and those of any voltage) without transceivers.
const TCardListArgs kHsmcCards = {CONNECTOR_HSMC, false, VOLTAGE_2V5};

}  // namespace

// The form uses the option set shared by the older forms, built from the board's name.
TFormPashtel::TFormPashtel(ui::TComponent* owner)
    : TBoardForm(owner, MAINBOARD_PASHTEL, OlderBoardFormOptions("Pashtel")) {
    SetName("FormPashtel");
    SetClientSize(803, 468);

    // The board picture with its frames; the logos and the board-selection
    // button stand in the same panel, under the picture.
    CreatePanel({8, 8, 417, 345}, "Pashtel", "Pashtel_FORM_BITMAP", 64, 40);
    LabelBoardName->SetLeftTop(8, 8);
    // Image1 is the same control as the family's ImageBoard, reachable under the name the header
    // declares.
    Image1 = Renamed(ImageBoard, "Image1");
    // These rectangles sit near the bottom of the 417 by 345 panel (for example 287 + 50 = 337).
    // The loop below moves the logos and the button into Panel1, so the panel has to be created
    // before it runs.
    CreateTopBar({106, 287, 103, 50}, {8, 291, 93, 46}, {224, 302, 185, 35});
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ImageAltera, ImageVarvel, ButtonMainBoardSelect})
        c->SetParent(Panel1);
    ShapeOSC = AddFrame("ShapeOSC", {246, 208, 21, 17});
    ShapeLED = AddFrame("ShapeLED", {254, 234, 50, 16});
    ShapeButton = AddFrame("ShapeButton", {232, 252, 92, 21});
    ShapeFlash = AddFrame("ShapeFlash", {120, 128, 33, 33});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {172, 128, 53, 33});
    ShapeDDR = AddFrame("ShapeDDR", {172, 184, 30, 57});
    ShapeHSMC = AddFrame("ShapeHSMC", {336, 88, 25, 145});
    // All seven frames get the same pen setting in one call, so a new frame must be added to this
    // list as well as created.
    SetFramePens({ShapeOSC, ShapeLED, ShapeButton, ShapeFlash, ShapeSSRAM, ShapeDDR, ShapeHSMC}, 4);

    CreateButtons(16, 375, 190, 35, 26, 13);
    // This repositions the buttons made on the line above, so it has to follow CreateButtons.
    PlaceOlderButtons(*this, {16, 232, 375, 423});

    // The configuration group: the check boxes, then the HSMC port.
    CreateConfigGroup({436, 1, 360, 457}, 24, 70, 320);
    Label3 = Renamed(LabelProjectName, "Label3");
    // The project-name label is moved after it is renamed; Label3 and LabelProjectName are the
    // same control.
    Label3->SetLeftTop(24, 40);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 24, 120, 320);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 4", 24, 163, 320);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4 + CPU_RESET_N", 24, 207, 320);
    // This one box stands for two parts; its binding below lights both the Flash and the SSRAM
    // frames.
    CheckBoxFlashSSRAM = AddCheckBox("CheckBoxFlashSSRAM", "Flash and SSRAM", 24, 250, 320);
    CheckBoxSDRAM = AddCheckBox("CheckBoxSDRAM", "DDR SDRAM", 24, 294, 320);
    // This sets the heights of the boxes already in GroupBox1, so it has to come after the last
    // AddCheckBox.
    SetCheckBoxHeights(*GroupBox1, 21);

    const TConnectorControls hsmc = AddConnectorControls("HSMC", "HSMC Connector", 24, 356, 240);
    // This overrides the layout that AddConnectorControls gave the port's controls.
    PlaceConnector(hsmc, {24, 356, 378, 240, 410, 128, 136, 270, 362});
    Label1 = Renamed(hsmc.Title, "Label1");
    Label4 = Renamed(hsmc.PrefixLabel, "Label4");
    // Because this comes after PlaceConnector, this top wins over the one the placement set.
    Label4->SetTop(418);
    ComboBoxHSMC = hsmc.Combo;
    EditPrefixHSMC = hsmc.Prefix;
    ImageHSMC = hsmc.Picture;

    // The controls on the record.
    BindFlag(CheckBoxOSC, &PASHTEL_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &PASHTEL_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &PASHTEL_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSDRAM, &PASHTEL_CONFIG::bSDRAM, {ShapeDDR});
    BindFlag(CheckBoxFlashSSRAM, &PASHTEL_CONFIG::bFlashSSRAM, {ShapeFlash, ShapeSSRAM});
    // The card list allows HSMC cards without transceivers. The chosen card id and prefix are
    // stored in the record's fields, and the card is attached to slot A whenever the combo's
    // OnChange fires.
    BindConnector({.Controls = hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {CardList(kHsmcCards)},
                   .CardId = CardField(&PASHTEL_CONFIG::nHSMCDaughterId),
                   .Prefix = PrefixField(&PASHTEL_CONFIG::szHSMCPrefixName),
                   .Attach = {.Kind = TAttachKind::Hsmc, .Slot = MASTER_CONN_HSMC_A},
                   .Event = TComboEvent::OnChange});

    // Keep this last: it runs once every control, frame and binding above is in place.
    InitBoardForm();
}

// The default configuration is written when the form is destroyed.
TFormPashtel::~TFormPashtel() { SaveDefaultCfg(); }

void TFormPashtel::SetDefaults(PASHTEL_CONFIG& Config) {
    // The whole record is rebuilt first, so every field not set below, such as the HSMC card and
    // prefix, keeps its value-initialized state.
    Config = PASHTEL_CONFIG{};
    Config.BoardId = MAINBOARD_PASHTEL;
    // This records the size of this board's record type.
    Config.Size = sizeof(PASHTEL_CONFIG);
    SetRecordText(Config.szProjectName, "Pashtel");
    // All five on-board groups start enabled.
    Config.bOSC = Config.bLED = Config.bButton = Config.bSDRAM = Config.bFlashSSRAM = 1;
}

// The record is handed unchanged to the board's configuration routine, and its result is passed
// back.
bool TFormPashtel::FillBoard(TMainBoard* board, const PASHTEL_CONFIG& Config) { return CONFIG_PASHTEL(board, Config); }
