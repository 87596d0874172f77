/*
 * Builds the Zephane board form on TBoardForm. The constructor lays out two logos, the board
 * picture with its frames, a hex-display picture and a red note on the S1/S2 dip switch, the
 * button row, and a configuration group with fourteen check boxes, a GPIO header and an HSMC
 * connector. It binds them to ZEPHANE_CONFIG fields, sets a batch generation over the card combos
 * and calls InitBoardForm last. The GPIO combo also drives the 7-segment display: item 0 means
 * four digits, any other item two. The overridden UpdateImages and UpdateShapes swap the hex
 * picture, the check box caption and the two 7-segment frames to match. ShowNotices shows the GPIO
 * notice whenever a GPIO card is chosen.
 */
#include "boards/cyclone_v/UI_ZEPHANE.h"

#include "boards/cyclone_v/CONFIG_ZEPHANE.h"

namespace {

TBoardFormOptions ZephaneOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Zephane";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    options.GenerationRecord = TGenerationRecord::Fresh;
    return options;
}

// The first list is the settings object's own.
const TCardListArgs kHsmcCards = {CONNECTOR_HSMC, true, VOLTAGE_2V5};
const TCardListArgs kGpioCards = {CONNECTOR_GPIO40, false, VOLTAGE_2V5};

// Zephane's frames: yellow, pen width 2.
ui::TShape* Frame(ui::TShape* shape) {
    // Only the pen width is set here; colour and style stay as AddFrame made them.
    shape->SetPenWidth(2);
    return shape;
}

}  // namespace

TFormZephane::TFormZephane(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_ZEPHANE, ZephaneOptions()) {
    SetName("FormZephane");
    SetCaption("Varvel Zephane V1.0.1");
    SetClientSize(796, 529);

    // The two logos side by side, left of the board-selection button, all
    // above the board panel.
    CreateTopBar({10, 7, 103, 44}, {120, 9, 93, 44}, {224, 14, 185, 35});

    // The board picture with its frames, the free displays and the
    // dip-switch note (rectangles inside the board panel).
    CreatePanel({8, 56, 409, 425}, "Zephane", "Zephane_BITMAP", 5, 40);
    // Renaming the base's Panel1 frees the names Panel1 and Panel2 for the two separator lines in
    // the configuration group.
    PanelFPGA = Renamed(Panel1, "PanelFPGA");
    LabelBoardName->SetLeftTop(5, 4);
    // ImageHex lies over the board picture's display area, and UpdateImages loads the x4 or x2
    // picture into it.
    ImageHex = ui::NewControl<ui::TImage>(Panel1, "ImageHex", 50, 360, 135, 60);
    ImageHex->SetTransparent(true);
    // The red note on the S1/S2 dip switch and its pointer, which ends on
    // that switch (drawn under the note).
    Shape1 = AddFrame("Shape1", {68, 202, 100, 47});
    // The pointer is a 3-pixel strip starting at 248, just above the note's bottom edge (202 + 47
    // = 249), so it joins the note and runs 20 pixels down.
    Shape2 = AddFrame("Shape2", {142, 248, 3, 20});
    for (ui::TShape* mark : {Shape1, Shape2}) {
        mark->SetPenColor(ui::clRed);
        mark->SetPenWidth(2);
    }
    // Two lines of text centred in the note, a pixel apart.
    LabelS1S2 = ui::NewControl<ui::TLabel>(Panel1, "LabelS1S2", 70, 203, 96, 20);
    LabelS1S2->SetCaption("S1/S2");
    Label2 = ui::NewControl<ui::TLabel>(Panel1, "Label2", 70, 225, 96, 20);
    Label2->SetCaption("dip switch");
    for (ui::TLabel* label : {LabelS1S2, Label2}) {
        label->SetAutoSize(false);
        // AutoSize must be off before SetBounds, or the width would snap back to the text. Each
        // label keeps its own top (203 and 225) and spans 70 to 166 inside the note's 68 to 168.
        label->SetBounds(70, label->Top(), 96, 20);
        label->SetFontColor(ui::clBlue);
        label->SetFontBold(true);
        label->SetAlignment(ui::taCenter);
    }
    // ShapeSeg7 (41 to 125) covers four digits and ShapeSeg7_x2 (81 to 125) only the right two;
    // UpdateShapes shows at most one of them.
    ShapeOSC = Frame(AddFrame("ShapeOSC", {242, 284, 57, 14}));
    ShapeLED = Frame(AddFrame("ShapeLED", {40, 299, 319, 13}));
    ShapeButton = Frame(AddFrame("ShapeButton", {221, 317, 138, 34}));
    ShapeSwitch = Frame(AddFrame("ShapeSwitch", {34, 316, 186, 35}));
    ShapeSeg7 = Frame(AddFrame("ShapeSeg7", {41, 259, 84, 37}));
    ShapeSeg7_x2 = Frame(AddFrame("ShapeSeg7_x2", {81, 259, 44, 37}));
    ShapeHDMI_TX = Frame(AddFrame("ShapeHDMI_TX", {163, 43, 43, 34}));
    ShapeLPDDR2 = Frame(AddFrame("ShapeLPDDR2", {259, 125, 38, 36}));
    ShapeSRAM = Frame(AddFrame("ShapeSRAM", {169, 190, 53, 33}));
    ShapeAudio = Frame(AddFrame("ShapeAudio", {213, 40, 83, 55}));
    ShapeUart2USB = Frame(AddFrame("ShapeUart2USB", {117, 40, 34, 44}));
    ShapeSDCARD = Frame(AddFrame("ShapeSDCARD", {300, 54, 40, 43}));
    ShapeXcvrSma = Frame(AddFrame("ShapeXcvrSma", {343, 74, 52, 22}));
    // ShapeXcvrSma2 has no check box of its own; the XcvrSma flag drives it together with
    // ShapeXcvrSma.
    ShapeXcvrSma2 = Frame(AddFrame("ShapeXcvrSma2", {301, 102, 50, 23}));
    ShapeSi5338_I2C = Frame(AddFrame("ShapeSi5338_I2C", {283, 260, 8, 22}));
    ShapeADC = Frame(AddFrame("ShapeADC", {187, 278, 51, 13}));
    ShapeGpio = Frame(AddFrame("ShapeGpio", {9, 133, 23, 155}));
    ShapeHSMC = Frame(AddFrame("ShapeHSMC", {372, 129, 23, 166}));
    ShapeKVIR23 = AddFrame("ShapeKVIR23", {69, 145, 65, 1});
    ShapeKVIR23->SetPen({ui::clYellow, 1, ui::psDot});
    ShapeKVIR23->SetVisible(false);  // it marks nothing drawn on this board

    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {8, 485, 130, 35});
    ButtonLoad = AddButton("ButtonLoad", "Load Setting...", {147, 486, 130, 35});
    ButtonSave = AddButton("ButtonSave", "Save Setting...", {286, 486, 130, 35});
    ButtonGen = AddButton("ButtonGen", "Generate", {432, 486, 170, 35});
    ButtonExit = AddButton("ButtonExit", "Exit", {614, 486, 170, 35});
    ButtonExit->SetDefault(true);

    // The configuration group: two columns of check boxes, then the GPIO
    // header and the HSMC connector below separator lines.
    CreateConfigGroup({432, 3, 353, 478}, 16, 48, 326);
    Label3 = Renamed(LabelProjectName, "Label3");
    Label3->SetTop(24);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 91, 160);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 18", 16, 117, 160);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 4", 16, 144, 160);
    CheckBoxHDMI_TX = AddCheckBox("CheckBoxHDMI_TX", "HDMI TX", 16, 170, 160);
    CheckBoxSRAM = AddCheckBox("CheckBoxSRAM", "SRAM, 512KB", 16, 197, 160);
    CheckBoxUart2USB = AddCheckBox("CheckBoxUart2USB", "UART to USB", 16, 223, 160);
    CheckBoxSi5338_I2C = AddCheckBox("CheckBoxSi5338_I2C", "SI5338 I2C", 16, 250, 160);
    CheckBoxSeg7 = AddCheckBox("CheckBoxSeg7", "7-Segment x 4", 184, 91, 160);
    CheckBoxSwitch = AddCheckBox("CheckBoxSwitch", "Switch x 10", 184, 117, 160);
    CheckBoxSDCARD = AddCheckBox("CheckBoxSDCARD", "SD CARD", 184, 144, 160);
    CheckBoxAudio = AddCheckBox("CheckBoxAudio", "Audio", 184, 170, 160);
    CheckBoxLPDDR2 = AddCheckBox("CheckBoxLPDDR2", "LPDDR2, 512MB", 184, 197, 160);
    CheckBoxADC = AddCheckBox("CheckBoxADC", "ADC", 184, 223, 160);
    CheckBoxXcvrSma = AddCheckBox("CheckBoxXcvrSma", "SMA XCVR (DNI)", 184, 250, 160);
    // Every box is set to 20 px high, so the rows, whose tops are 26 or 27 px apart (91, 117, 144
    // and so on), do not overlap.
    for (ui::TCheckBox* box : {CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxHDMI_TX, CheckBoxSRAM,
                               CheckBoxUart2USB, CheckBoxSi5338_I2C, CheckBoxSeg7, CheckBoxSwitch, CheckBoxSDCARD,
                               CheckBoxAudio, CheckBoxLPDDR2, CheckBoxADC, CheckBoxXcvrSma})
        box->SetHeight(20);
    // The lines at 280 and 376 separate the check boxes (last row at 250) from the GPIO block
    // (288), and the GPIO block from the HSMC block (381).
    for (const auto& [name, top] : {std::pair{"Panel1", 280}, std::pair{"Panel2", 376}}) {
        auto* line = ui::NewControl<ui::TPanel>(GroupBox1, name, 16, top, 321, 3);
        line->SetBevelOuter(ui::bvLowered);
    }

    // Each connector: its title, the prefix above the card combo, the card's
    // picture on the right.
    Gpio = AddConnectorControls("Gpio", "GPIO Header", 16, 288, 240);
    Hsmc = AddConnectorControls("HSMC", "HSMC", 16, 381, 240);
    // places gives, for each connector, the family's control names and vertical positions, so one
    // loop lays out both connectors the same way; Controls refers to the members Gpio and Hsmc
    // themselves.
    const struct {
        TConnectorControls& Controls;
        const char *TitleName, *PrefixLabelName;
        int PrefixLabelTop, PrefixTop, ComboTop, PictureTop;
    } places[] = {{Gpio, "Label1", "Label4", 314, 312, 344, 288}, {Hsmc, "LabelKVIR", "Label6", 410, 405, 437, 385}};
    for (const auto& p : places) {
        p.Controls.Title->SetName(p.TitleName);
        // "Prefix Name:" right-aligned against its edit.
        p.Controls.PrefixLabel->SetName(p.PrefixLabelName);
        p.Controls.PrefixLabel->SetAutoSize(false);
        // The label spans 16 to 108 and is right-justified, so its text ends just before the edit
        // at 112.
        p.Controls.PrefixLabel->SetBounds(16, p.PrefixLabelTop, 92, 20);
        p.Controls.PrefixLabel->SetAlignment(ui::taRightJustify);
        p.Controls.Prefix->SetBounds(112, p.PrefixTop, 144, 26);
        p.Controls.Combo->SetTop(p.ComboTop);
        p.Controls.Picture->SetLeftTop(262, p.PictureTop);
    }
    // The family's field names are pointed at the renamed controls held in Gpio and Hsmc.
    Label1 = Gpio.Title;
    Label4 = Gpio.PrefixLabel;
    EditPrefixGpio = Gpio.Prefix;
    ComboBoxGpio = Gpio.Combo;
    ImageGpio = Gpio.Picture;
    LabelKVIR = Hsmc.Title;
    Label6 = Hsmc.PrefixLabel;
    EditPrefixHSMC = Hsmc.Prefix;
    ComboBoxHSMC = Hsmc.Combo;
    ImageHSMC = Hsmc.Picture;

    // The controls on the record. The 7-segment frames follow the HEX rule
    // (UpdateShapes), not the box alone.
    BindFlag(CheckBoxOSC, &ZEPHANE_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &ZEPHANE_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &ZEPHANE_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &ZEPHANE_CONFIG::bSwitch, {ShapeSwitch});
    // No frames are bound here, because UpdateShapes picks between ShapeSeg7 and ShapeSeg7_x2.
    BindFlag(CheckBoxSeg7, &ZEPHANE_CONFIG::bSeg7);
    BindFlag(CheckBoxHDMI_TX, &ZEPHANE_CONFIG::bHDMI_TX, {ShapeHDMI_TX});
    BindFlag(CheckBoxLPDDR2, &ZEPHANE_CONFIG::bLPDDR2, {ShapeLPDDR2});
    BindFlag(CheckBoxSRAM, &ZEPHANE_CONFIG::bSRAM, {ShapeSRAM});
    BindFlag(CheckBoxAudio, &ZEPHANE_CONFIG::bAudio, {ShapeAudio});
    BindFlag(CheckBoxUart2USB, &ZEPHANE_CONFIG::bUart2USB, {ShapeUart2USB});
    BindFlag(CheckBoxSDCARD, &ZEPHANE_CONFIG::bSDCARD, {ShapeSDCARD});
    // One flag shows or hides both SMA frames.
    BindFlag(CheckBoxXcvrSma, &ZEPHANE_CONFIG::bXcvrSma, {ShapeXcvrSma, ShapeXcvrSma2});
    BindFlag(CheckBoxSi5338_I2C, &ZEPHANE_CONFIG::bSi5338_I2C, {ShapeSi5338_I2C});
    BindFlag(CheckBoxADC, &ZEPHANE_CONFIG::bADC, {ShapeADC});

    // The HSMC list first: it is the settings object's. The GPIO card goes on
    // the board before the HSMC card.
    TSettings* hsmcCards = CardList(kHsmcCards);
    // GPIO has one list, no Selector and a fixed 3.3 V LVTTL standard; its CardList call runs
    // after hsmcCards, so the HSMC list stays first.
    BindConnector({.Controls = Gpio,
                   .Frames = {ShapeGpio},
                   .Lists = {CardList(kGpioCards)},
                   .CardId = CardField(&ZEPHANE_CONFIG::nGpioDaughterId),
                   .Prefix = PrefixField(&ZEPHANE_CONFIG::szGpioPrefixName),
                   .Attach = {.Kind = TAttachKind::Gpio, .Slot = MASTER_CONN_GPIO_0, .IoStandard = IOSTD_3V3_LVTTL},
                   .Event = TComboEvent::OnChange});
    // HSMC attaches at a fixed 2.5 V standard, with the prefix HSMC_ given as DefaultPrefix for
    // the two default card ids.
    BindConnector({.Controls = Hsmc,
                   .Frames = {ShapeHSMC},
                   .Lists = {hsmcCards},
                   .CardId = CardField(&ZEPHANE_CONFIG::nHSMCDaughterId),
                   .Prefix = PrefixField(&ZEPHANE_CONFIG::szHSMCPrefixName),
                   .Attach = {.Kind = TAttachKind::Hsmc,
                              .Slot = MASTER_CONN_HSMC_A,
                              .IoStandard = IOSTD_2V5,
                              .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT_XCVR},
                              .DefaultPrefix = "HSMC_"},
                   .Event = TComboEvent::OnChange});

    // Left Ctrl + Generate: one project per HSMC card (None first), then,
    // without an HSMC card, one per GPIO card.
    SetBatch(TBatchMode::Generate, {{.Combos = {ComboBoxHSMC}, .FromIndex = 0, .Pattern = "Zephane_HSMC_%s",
                                     .NoneAfterwards = true},
                                    {.Combos = {ComboBoxGpio}, .FromIndex = 1, .Pattern = "Zephane_GPIO_%s"}});

    // InitBoardForm runs after every control, binding and batch entry exists.
    InitBoardForm();
}

// Twelve groups are switched on, while SMA XCVR and Si5338 I2C are set off explicitly; card ids
// and prefixes keep what ZEPHANE_CONFIG{} gives them.
void TFormZephane::SetDefaults(ZEPHANE_CONFIG& Config) {
    Config = ZEPHANE_CONFIG{};
    Config.BoardId = MAINBOARD_ZEPHANE;
    Config.Size = sizeof(ZEPHANE_CONFIG);
    SetRecordText(Config.szProjectName, "Zephane");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bSeg7 = 1;
    Config.bHDMI_TX = 1;
    Config.bLPDDR2 = 1;
    Config.bSRAM = 1;
    Config.bAudio = 1;
    Config.bUart2USB = 1;
    Config.bSDCARD = 1;
    Config.bXcvrSma = 0;
    Config.bSi5338_I2C = 0;
    Config.bADC = 1;
}

// Only item 0 counts as four digits; any other index, including -1 when nothing is selected, gives
// two.
bool TFormZephane::IsHexX4() const { return ComboBoxGpio->ItemIndex() == 0; }

void TFormZephane::UpdateSeg7Caption() {
    // For example, a GPIO combo at item 3 gives the caption 7-Segment x 2.
    CheckBoxSeg7->SetCaption(platform::Format("7-Segment x %d", IsHexX4() ? 4 : 2));
}

void TFormZephane::UpdateImages() {
    // The base loads its images first, and ImageHex then follows the same IsHexX4 test the frames
    // use.
    TBoardForm::UpdateImages();
    ImageHex->LoadPicture(IsHexX4() ? "Zephane_HEX_x4_BITMAP" : "Zephane_HEX_x2_BITMAP");
}

void TFormZephane::UpdateShapes() {
    // The base pass runs first. The caption and the two 7-segment frames are then set from
    // IsHexX4; an unchecked box hides both frames, a checked one shows exactly one.
    TBoardForm::UpdateShapes();
    UpdateSeg7Caption();
    ShapeSeg7->SetVisible(CheckBoxSeg7->Checked() && IsHexX4());
    ShapeSeg7_x2->SetVisible(CheckBoxSeg7->Checked() && !IsHexX4());
}

std::string TFormZephane::GpioNotice() {
    // The pieces join into one message with CR LF line ends: the pin-sharing note, then the two
    // numbered steps.
    return std::string("Please note that the 2x20 GPIO header share FPGA pins with HEX2/HEX3.\r\n") +
           "Before you use the GPIO header, be sure to follow the procedures listed\r\n" +
           "below to avoid any hardware damage.\r\n" + "1. Erase the default code.\r\n" +
           "2. Switch the S1/S2 dip switch to the OFF position.\r\n";
}

// FillBoard forwards the record to CONFIG_ZEPHANE, and that call's result is returned unchanged.
bool TFormZephane::FillBoard(TMainBoard* board, const ZEPHANE_CONFIG& Config) { return CONFIG_ZEPHANE(board, Config); }

void TFormZephane::ShowNotices() {
    // CardIdOf reads the chosen card's id, not the item index, so the test is against
    // DAUGHTER_NONE rather than item 0.
    if (CardIdOf(ComboBoxGpio) != DAUGHTER_NONE) ShowInformation(GpioNotice());
}
