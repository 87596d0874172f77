#include "boards/stratix_iv/UI_STRELK.h"

#include "boards/stratix_iv/CONFIG_STRELK.h"
#include "model/PinTable.h"

namespace {

enum { PORT_A = 0, PORT_C = 2, PORT_E = 4, PORT_F = 5 };
enum { MODE_HSMC = 0, MODE_GPIO = 1 };

TBoardFormOptions StrelkOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Strelk";
    options.DefaultCfg = TDefaultCfg::WrittenOnClose;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox;
    options.GenerationRecord = TGenerationRecord::Own;
    options.WriteRecordHead = false;
    options.LimitPrefixEdits = false;  // the record keeps 127 characters of a prefix
    return options;
}

// HSMC-B, C, D and F; HSMC-A and E also take the transceiver cards; the GPIO
// headers take the 40- and 80-pin cards. The voltage variants of HSMC Default
// follow the lists.
const TCardListArgs kHsmcCards = {CONNECTOR_HSMC, false, VOLTAGE_2V5, {64, 63, 70}};
const TCardListArgs kXcvrCards = {CONNECTOR_HSMC, true, VOLTAGE_2V5, {68, 67, 66, 64, 63, 70}};
const TCardListArgs kGpioCards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};

const std::vector<u8> kHsmcDefaultCards = {2, 3, 62, 63, 64, 65, 66, 67, 68, 70};

const char* const kPortTitles[STRELK_HSMC_NUM] = {"HSMC-A (Transceiver x 8)", "HSMC-B", "HSMC-C/GPIO",
                                                  "HSMC-D", "HSMC-E (Transceiver x 8)", "HSMC-F"};

// The voltage picture: where each port's jumper stands at its lowest setting
// and where its two LEDs are (the jumper moves 8 pixels a setting). The
// picture keeps a margin inside its 120 x 111: the lower headers end above
// its bottom edge with the jumper at 3.3 V.
struct TPortDrawing {
    int JumperX, JumperY;
    int FirstLedX, SecondLedX;
};
const TPortDrawing kPortDrawing[STRELK_HSMC_NUM] = {
    {91, 68, 87, 79}, {63, 68, 71, 63}, {35, 68, 56, 48}, {91, 25, 41, 33}, {63, 25, 26, 18}, {35, 25, 10, 2},
};
constexpr int kLedY = 3;
constexpr int kJumperStep = 8;
enum { STATE_1V5, STATE_1V8, STATE_2V5, STATE_3V0, STATE_3V3 };

int StateOfStandard(u8 standard) {
    switch (standard) {
    case IOSTD_1V5: return STATE_1V5;
    case IOSTD_1V8: return STATE_1V8;
    case IOSTD_3V0_PCIX: return STATE_3V0;
    case IOSTD_3V3_LVTTL: return STATE_3V3;
    default: return STATE_2V5;
    }
}

const char* const kBadPrefix = "Prefix Name can only contain letters, digits and underscores.";
const char* const kPrefixStart = "Prefix Name must begin with a letter or an underscore.";

}  // namespace

TFormStrelk::TFormStrelk(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_STRELK, StrelkOptions()) {
    SetName("FormStrelk");
    SetCaption("Varvel Strelk V1.0.0");
    SetClientSize(833, 750);

    // Left: the logos over the board picture; right: the system configuration
    // and the programmable PLL; below: the six HSMC ports in two columns, and
    // the buttons in a column beside them. The controls are made in the order
    // the keyboard visits them: the project name first, the buttons last.

    // The board picture with its frames, and the voltage picture beside it.
    CreatePanel({8, 60, 417, 330}, "Strelk FPGA Board", "Strelk_400_BITMAP", 8, 40);
    AddFrames({
        {&ShapeHSMC[5], "ShapeHSMC_F", {14, 46, 72, 16}},
        {&ShapeHSMC[4], "ShapeHSMC_E", {94, 46, 72, 16}},
        {&ShapeHSMC[3], "ShapeHSMC_D", {174, 46, 72, 16}},
        {&ShapeHSMC[2], "ShapeHSMC_C", {14, 292, 72, 16}},
        {&ShapeHSMC[1], "ShapeHSMC_B", {94, 292, 72, 16}},
        {&ShapeHSMC[0], "ShapeHSMC_A", {174, 292, 72, 16}},
        {&ShapeGpio0, "ShapeGpio0", {14, 272, 35, 16}},
        {&ShapeGpio1, "ShapeGpio1", {51, 272, 35, 16}},
        {&ShapePCIe_0, "ShapePCIe_0", {60, 70, 56, 12}},
        {&ShapePCIe_1, "ShapePCIe_1", {124, 70, 56, 12}},
        // Around the parts that carry a name, clear of it.
        {&ShapeDDR3, "ShapeDDR3", {13, 89, 32, 126}},
        {&ShapeSSRAM, "ShapeSSRAM", {163, 93, 38, 26}},
        {&ShapeFlash, "ShapeFlash", {163, 121, 38, 32}},
        {&ShapeExtPll_0, "ShapeExtPll_0", {203, 91, 28, 22}},
        {&ShapeExtPll_1, "ShapeExtPll_1", {203, 113, 28, 22}},
        {&ShapeExtPll_2, "ShapeExtPll_2", {203, 135, 28, 22}},
        {&ShapeOSC, "ShapeOSC", {53, 209, 28, 22}},
        {&ShapeTemp, "ShapeTemp", {84, 212, 18, 16}},
        {&ShapeFan, "ShapeFan", {196, 206, 28, 28}},
        {&ShapeLED, "ShapeLED", {56, 240, 30, 12}},
        {&ShapeButton, "ShapeButton", {94, 238, 58, 18}},
        {&ShapeSwitch, "ShapeSwitch", {158, 238, 34, 18}},
        {&ShapeSma, "ShapeSma", {198, 240, 40, 18}},
    });
    // The jumpers stand at the picture's right edge, from y 150 to 200.
    PaintBoxHint = ui::NewControl<ui::TPaintBox>(Panel1, "PaintBoxHint", 258, 150, 24, 108);
    PaintBoxHint->OnPaint = ui::Method(this, &TFormStrelk::PaintBoxHintPaint);
    ImageVol = ui::NewControl<ui::TImage>(Panel1, "ImageVol", 282, 150, 120, 111);

    // System configuration: the project and the board type side by side, the
    // thirteen boxes in two columns.
    CreateConfigGroup({432, 8, 393, 256}, 16, 44, 200);
    ComboBoxBoard = AddOptionCombo("ComboBoxBoard", "Board Type:", 232, 24, 145);
    struct Box {
        ui::TCheckBox*& Box;
        const char* Name;
        const char* Caption;
    } boxes[] = {
        {CheckBoxOSC, "CheckBoxOSC", "CLOCK "},           {CheckBoxLED, "CheckBoxLED", "LED x  4"},
        {CheckBoxButton, "CheckBoxButton", "Button x 4"}, {CheckBoxSwitch, "CheckBoxSwitch", "Switch x 4"},
        {CheckBoxSma, "CheckBoxSma", "SMA"},              {CheckBoxTemp, "CheckBoxTemp", "Temperature"},
        {CheckBoxDDR3, "CheckBoxDDR3", "DDR3 SODIMM"},    {CheckBoxPCIe0, "CheckBoxPCIe0", "PCIe 0"},
        {CheckBoxPCIe1, "CheckBoxPCIe1", "PCIe 1"},       {CheckBoxFan, "CheckBoxFan", "Fan Control"},
        {CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM (2MB)"},  {CheckBoxFlash, "CheckBoxFlash", "Flash (64MB)"},
        {CheckBoxExtPLL, "CheckBoxExtPLL", "Programmable PLL"},
    };
    const TBoxColumns columns{.Left = 16, .Top = 82, .ColumnStep = 216, .RowStep = 24, .PerColumn = 7};
    for (int i = 0; i < static_cast<int>(std::size(boxes)); ++i)
        boxes[i].Box = AddCheckBox(boxes[i].Name, boxes[i].Caption, columns.LeftOf(i), columns.TopOf(i), columns.Width);

    // Programmable PLL.
    GroupBoxPLL = ui::NewControl<ui::TGroupBox>(this, "GroupBoxPLL", 432, 272, 393, 118);
    GroupBoxPLL->SetCaption("Programmable PLL");
    const char* const pllLabels[STRELK_PLL_NUM] = {"HSMA_REFCLK:", "HSME_REFCLK:", "PGM_GXBCLK:"};
    const char* const pllNames[STRELK_PLL_NUM] = {"ComboBoxPLL_HSMA", "ComboBoxPLL_HSME", "ComboBoxPLL_GXB"};
    ui::TComboBox* pll[STRELK_PLL_NUM];
    for (int i = 0; i < STRELK_PLL_NUM; ++i) {
        const std::string n = std::to_string(i);
        const int top = 22 + i * 31;
        auto* label = ui::NewControl<ui::TLabel>(GroupBoxPLL, "LabelPLL_" + n, 16, top + 5);
        label->SetCaption(pllLabels[i]);
        pll[i] = ui::NewControl<ui::TComboBox>(GroupBoxPLL, pllNames[i], 130, top, 120, 26);
        pll[i]->SetCursor(ui::crHandPoint);
        auto* unit = ui::NewControl<ui::TLabel>(GroupBoxPLL, "LabelMHZ_" + n, 262, top + 5);
        unit->SetCaption("MHZ");
    }
    ComboBoxPLL_HSMA = pll[0];
    ComboBoxPLL_HSME = pll[1];
    ComboBoxPLL_GXB = pll[2];

    // HSMC ports: A, B and C in the left column, D, E and F in the right one.
    // A port: its title (HSMC-C's with the mode combo beside it), the card
    // combo and the prefix below, the card picture on their right.
    GroupBoxHSMC = ui::NewControl<ui::TGroupBox>(this, "GroupBoxHSMC", 8, 398, 626, 344);
    GroupBoxHSMC->SetCaption("HSMC Expansion");
    constexpr int kComboWidth = 200, kPortStep = 304, kRowStep = 104;
    TConnectorControls ports[STRELK_HSMC_NUM];
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        const std::string letter(1, static_cast<char>('A' + p));
        const int left = 16 + (p / 3) * kPortStep, top = 26 + (p % 3) * kRowStep;
        ports[p] = AddConnectorControls("HSMC_" + letter, kPortTitles[p], left, top, kComboWidth, GroupBoxHSMC);
        ports[p].Title->SetTop(top + 5);
        ports[p].Combo->SetTop(top + 30);
        ports[p].PrefixLabel->SetTop(top + 67);
        ports[p].Prefix->SetTop(top + 62);
        ports[p].Picture->SetLeftTop(left + kComboWidth + 10, top + 6);
        ports[p].Prefix->SetName("EditHSMC_" + letter);
        ComboBoxHSMC[p] = ports[p].Combo;
        EditHSMC[p] = ports[p].Prefix;
        ImageHSMC[p] = ports[p].Picture;
    }
    LabelHSMCPrefix = ports[PORT_C].PrefixLabel;
    LabelHSMCPrefix->SetName("LabelHSMCPrefix");
    // HSMC-C's mode beside its title, right-aligned with the card combo; in
    // GPIO mode the edit button takes the hidden picture's column.
    const int cLeft = ComboBoxHSMC[PORT_C]->Left(), cTop = ComboBoxHSMC[PORT_C]->Top() - 30;
    ComboBoxHsmcGpio =
        ui::NewControl<ui::TComboBox>(GroupBoxHSMC, "ComboBoxHsmcGpio", cLeft + kComboWidth - 80, cTop, 80, 26);
    ComboBoxHsmcGpio->SetCursor(ui::crHandPoint);
    ButtonGpio = ui::NewControl<ui::TButton>(GroupBoxHSMC, "ButtonGpio", cLeft + kComboWidth + 10, cTop, 80, 26);
    ButtonGpio->SetCaption("GPIO Edit");
    ButtonGpio->SetCursor(ui::crHandPoint);
    ButtonGpio->OnClick = ui::Method(this, &TFormStrelk::ButtonGpioClick);
    LabelGPIO = ui::NewControl<ui::TLabel>(GroupBoxHSMC, "LabelGPIO", 0, 0);

    // The buttons, in a column: Generate first, Change Main Board and Exit last.
    const int buttonLeft = 642, buttonWidth = 183, buttonHeight = 50, buttonStep = 58;
    auto buttonAt = [&](int row) { return TBounds{buttonLeft, 402 + row * buttonStep, buttonWidth, buttonHeight}; };
    ButtonGen = AddButton("ButtonGen", "Generate...", buttonAt(0));
    ButtonSave = AddButton("ButtonSave", "Save Setting...", buttonAt(1));
    ButtonLoad = AddButton("ButtonLoad", "Load Setting...", buttonAt(2));
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", buttonAt(3));
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, buttonAt(4));
    ButtonExit = AddButton("ButtonExit", "Exit", buttonAt(5));
    ButtonExit->SetDefault(true);

    // The GPIO dialog, with the list its combos show.
    m_pFormGPIO = new TFormGPIO(this);

    // The controls on the record.
    BindOption(ComboBoxBoard, OptionField(&STRELK_CONFIG::nBoardType), {.Items = {"Strelk_230", "Strelk_530"}});
    BindFlag(CheckBoxOSC, &STRELK_CONFIG::bOSC, {ShapeOSC});
    BindFlag(CheckBoxLED, &STRELK_CONFIG::bLED, {ShapeLED});
    BindFlag(CheckBoxButton, &STRELK_CONFIG::bButton, {ShapeButton});
    BindFlag(CheckBoxSwitch, &STRELK_CONFIG::bSwitch, {ShapeSwitch});
    BindFlag(CheckBoxSma, &STRELK_CONFIG::bSma, {ShapeSma});
    BindFlag(CheckBoxTemp, &STRELK_CONFIG::bTemp, {ShapeTemp});
    BindFlag(CheckBoxDDR3, &STRELK_CONFIG::bDDR3, {ShapeDDR3});
    BindFlag(CheckBoxPCIe0, &STRELK_CONFIG::bPCIe0, {ShapePCIe_0});
    BindFlag(CheckBoxPCIe1, &STRELK_CONFIG::bPCIe1, {ShapePCIe_1});
    BindFlag(CheckBoxFan, &STRELK_CONFIG::bFan, {ShapeFan});
    BindFlag(CheckBoxSSRAM, &STRELK_CONFIG::bSSRAM, {ShapeSSRAM});
    BindFlag(CheckBoxFlash, &STRELK_CONFIG::bFlash, {ShapeFlash});
    // The PLL choices are kept in the record while the box is not ticked.
    BindPllSet(CheckBoxExtPLL, &STRELK_CONFIG::bExtPLL, {ShapeExtPll_0, ShapeExtPll_1, ShapeExtPll_2},
               {ComboBoxPLL_HSMA, ComboBoxPLL_HSME, ComboBoxPLL_GXB}, &STRELK_CONFIG::nPllIndex, {ExtPllChoices()},
               true);
    BindOption(ComboBoxHsmcGpio, OptionField(&STRELK_CONFIG::bHsmcGpio), {.Items = {"HSMC", "GPIO"}});

    m_ConfigBase = CardList(kHsmcCards);
    m_XcvrConfigBase = CardList(kXcvrCards);
    m_GpioConfigBase = CardList(kGpioCards);
    m_pFormGPIO->SetDaughterList(m_GpioConfigBase);
    // Every port keeps its card and prefix in the record, HSMC-C also in GPIO
    // mode; the form attaches the cards itself (AttachCards).
    for (int p = 0; p < STRELK_HSMC_NUM; ++p)
        BindConnector({.Controls = ports[p],
                       .Frames = {ShapeHSMC[p]},
                       .Lists = {IsTransceiverPort(p) ? m_XcvrConfigBase : m_ConfigBase},
                       .CardId = CardField(&STRELK_CONFIG::nHSMCDaughterId, p),
                       .Prefix = PrefixField(&STRELK_CONFIG::szHSMCPrefixName, p),
                       .Attach = {.Kind = TAttachKind::None,
                                  .Slot = MASTER_CONN_HSMC_A + p,
                                  .IoStandard = IOSTD_2V5,
                                  .DefaultPrefixCards = kHsmcDefaultCards,
                                  .DefaultPrefix = "HSM_"},
                       .Event = TComboEvent::OnChange});

    InitBoardForm();
}

void TFormStrelk::SetDefaults(STRELK_CONFIG& Config) {
    Config = STRELK_CONFIG{};
    Config.BoardId = MAINBOARD_STRELK;
    Config.nBoardType = 0;
    Config.Size = sizeof(STRELK_CONFIG);
    SetRecordText(Config.szProjectName, "Strelk");
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bSwitch = 1;
    Config.bSma = 0;
    Config.bTemp = 1;
    Config.bDDR3 = 0;
    Config.bPCIe0 = 0;
    Config.bPCIe1 = 0;
    Config.bFan = 1;
    Config.bSSRAM = 1;
    Config.bFlash = 1;
    Config.bExtPLL = 0;
    Config.bHsmcGpio = 0;
    for (u8& index : Config.nPllIndex) index = 4;  // "100"
}

void TFormStrelk::FillCombos() {
    TBoardForm::FillCombos();
    // The dialog's two combos show the GPIO list.
    for (ui::TComboBox* combo : {m_pFormGPIO->ComboBoxGpio0, m_pFormGPIO->ComboBoxGpio1}) {
        combo->Items().Clear();
        for (int i = 0; i < m_GpioConfigBase->m_nDaughterCount; ++i)
            combo->Items().Add(TDaughterBoard::BoardName(m_GpioConfigBase->m_DaughterId[i]));
        combo->SetItemIndex(0);
        combo->SetDropDownCount(m_GpioConfigBase->m_nDaughterCount);
    }
    m_pFormGPIO->EditPrefixGpio0->SetImeName("");
    m_pFormGPIO->EditPrefixGpio1->SetImeName("");
    // The mode's label lies over HSMC-C's combo, twice its height.
    ui::TComboBox* c = ComboBoxHSMC[PORT_C];
    LabelGPIO->SetAutoSize(false);
    LabelGPIO->SetBounds(c->Left(), c->Top(), ImageHSMC[PORT_C]->Left() + ImageHSMC[PORT_C]->Width() - c->Left(),
                         2 * c->Height());  // over the hidden picture too
}

void TFormStrelk::ConfigToUI(const STRELK_CONFIG& Config) {
    // The GPIO headers first: the frames and pictures read them.
    const int g0 = m_GpioConfigBase->IndexOfDaughter(Config.nGpioDaughterId[GPIO_0]);
    if (g0 >= 0) {
        m_pFormGPIO->SetGpio0Index(g0);
        m_pFormGPIO->SetGpio0Prefix(RecordText(Config.szGpioPrefixName[GPIO_0]));
    }
    const int g1 = m_GpioConfigBase->IndexOfDaughter(Config.nGpioDaughterId[GPIO_1]);
    if (g1 >= 0) {
        m_pFormGPIO->SetGpio1Index(g1);
        m_pFormGPIO->SetGpio1Prefix(RecordText(Config.szGpioPrefixName[GPIO_1]));
    }
    // An 80-pin card on both headers gets GPIO-0's prefix: the dialog shows
    // that one on both.
    if (g0 >= 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(GpioCard(GPIO_0)) == CONNECTOR_GPIO80)
        m_pFormGPIO->SetGpio1Prefix(m_pFormGPIO->GetGpio0Prefix());
    TBoardForm::ConfigToUI(Config);
    DrawVoltagePicture();
    UpdateGpioLabel();
}

bool TFormStrelk::UIToConfig(STRELK_CONFIG& Config) {
    TBoardForm::UIToConfig(Config);
    Config.nGpioDaughterId[GPIO_0] = GpioCard(GPIO_0);
    Config.nGpioDaughterId[GPIO_1] = GpioCard(GPIO_1);
    SetRecordText(Config.szGpioPrefixName[GPIO_0], m_pFormGPIO->GetGpio0Prefix());
    SetRecordText(Config.szGpioPrefixName[GPIO_1], m_pFormGPIO->GetGpio1Prefix());
    return true;
}

void TFormStrelk::UpdateImages() {
    TBoardForm::UpdateImages();
    if (IsGpioMode()) ImageHSMC[PORT_C]->SetVisible(false);
}

void TFormStrelk::UpdateShapes() {
    TBoardForm::UpdateShapes();
    const bool gpio = IsGpioMode();
    ShapeHSMC[PORT_C]->SetVisible(!gpio && ComboBoxHSMC[PORT_C]->ItemIndex() > 0);
    ShapeGpio0->SetVisible(gpio && m_pFormGPIO->GetGpio0Index() != 0);
    ShapeGpio1->SetVisible(gpio && m_pFormGPIO->GetGpio1Index() != 0);
}

bool TFormStrelk::IsGpioMode() const { return ComboBoxHsmcGpio->ItemIndex() == MODE_GPIO; }

bool TFormStrelk::IsHsmcDefaultCard(int card) {
    for (u8 id : kHsmcDefaultCards)
        if (id == card) return true;
    return false;
}

int TFormStrelk::VoltageState(int port) const {
    if (port == PORT_C && IsGpioMode()) return STATE_3V0;
    if (port < 0 || port >= STRELK_HSMC_NUM || ComboBoxHSMC[port]->ItemIndex() < 1) return STATE_2V5;
    return StateOfStandard(TDaughterBoard::HsmcDefaultIoStandard(CardIdOf(ComboBoxHSMC[port])));
}

void TFormStrelk::UpdateGpioLabel() {
    const bool gpio = IsGpioMode();
    ComboBoxHSMC[PORT_C]->SetVisible(!gpio);
    EditHSMC[PORT_C]->SetVisible(!gpio);
    // Hidden, the prefix takes no part in the checks of the typed names.
    EditHSMC[PORT_C]->SetEnabled(!gpio);
    LabelHSMCPrefix->SetVisible(!gpio);
    if (gpio) ImageHSMC[PORT_C]->SetVisible(false);
    LabelGPIO->SetVisible(gpio);
    ButtonGpio->SetVisible(gpio);
    LabelGPIO->SetCaption(platform::Format("GPIO 0:%s\r\nGPIO 1:%s", TDaughterBoard::BoardName(GpioCard(GPIO_0)).c_str(),
                                           TDaughterBoard::BoardName(GpioCard(GPIO_1)).c_str()));
}

void TFormStrelk::DrawVoltagePicture() {
    ImageVol->LoadPicture("Strelk_VOL");
    ui::TPicture led, jumper;
    led.LoadFromResource("Strelk_VOL_LED_ON");
    jumper.LoadFromResource("Strelk_VOL_JUMPER");
    ui::TCanvas& canvas = ImageVol->Canvas();
    for (int port = 0; port < STRELK_HSMC_NUM; ++port) {
        const TPortDrawing& d = kPortDrawing[port];
        const int state = VoltageState(port);
        canvas.Draw(d.JumperX, d.JumperY + state * kJumperStep, jumper);
        if (state == STATE_1V8 || state == STATE_3V0) canvas.Draw(d.FirstLedX, kLedY, led);
        if (state == STATE_3V0 || state == STATE_2V5) canvas.Draw(d.SecondLedX, kLedY, led);
    }
}

void TFormStrelk::PaintBoxHintPaint(ui::TObject*) {
    ui::TCanvas& canvas = PaintBoxHint->Canvas();
    canvas.Pen.Color = ui::clBlack;
    canvas.Pen.Width = 1;
    canvas.Line(0, 0, PaintBoxHint->Width(), 0);
    canvas.Line(0, 50, PaintBoxHint->Width(), PaintBoxHint->Height());
}

void TFormStrelk::ButtonGpioClick(ui::TObject*) {
    if (m_pFormGPIO->ShowModal() != ui::mrOk) return;
    UpdateImages();
    UpdateShapes();
    UpdateGpioLabel();
    DrawVoltagePicture();
}

bool TFormStrelk::RenameMasterPin(TMainBoard* board, int n, int position, const std::string& prefix,
                                  const std::string& suffix, u8 direction) {
    TPin* pin = board->GetHsmcPin(n, position);
    if (pin == nullptr) return false;
    pin->SetName(prefix + suffix);
    pin->SetDirection(direction);
    return true;
}

bool TFormStrelk::FillBoard(TMainBoard* board, const STRELK_CONFIG& Config) { return CONFIG_STRELK(board, Config); }

bool TFormStrelk::AttachCards(TMainBoard* board, const STRELK_CONFIG& Config) {
    // The HSMC masters stand in port order: the n-th is the n-th port attached.
    int n = 0;
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        const u8 card = Config.nHSMCDaughterId[p];
        if (card == 0 || (p == PORT_C && Config.bHsmcGpio)) continue;
        const std::string prefix = RecordText(Config.szHSMCPrefixName[p]);
        if (!m_Setting.AttachHsmcDaughter(board, card, MASTER_CONN_HSMC_A + p, prefix.c_str(), 0, IOSTD_2V5, ""))
            return false;
        // The clock inputs of ports A, C, D and E are inputs whatever the card
        // puts there: a card line of a bus there becomes an input of its own.
        SeparateInputsFromMixedBuses(board->FindMasterConnector(MASTER_CONN_HSMC_A + p));
        if (IsHsmcDefaultCard(card)) {
            // The clock lines of HSMC Default become inouts of their own names.
            struct Rename {
                int Position;
                const char* Suffix;
            };
            std::vector<Rename> renames = {{39, "OUT0"}};
            if (p != PORT_F) renames.insert(renames.end(), {{155, "OUT_p2"}, {157, "OUT_n2"}});
            if (p == 1) renames.insert(renames.end(), {{95, "OUT_p1"}, {97, "OUT_n1"}});
            for (const Rename& r : renames)
                if (!RenameMasterPin(board, n, r.Position, prefix, r.Suffix, PIN_DIR_INOUT)) return false;
        }
        ++n;
    }
    if (Config.bHsmcGpio) {
        const u8 g0 = Config.nGpioDaughterId[GPIO_0];
        const u8 g1 = Config.nGpioDaughterId[GPIO_1];
        const std::string p0 = RecordText(Config.szGpioPrefixName[GPIO_0]);
        const std::string p1 = RecordText(Config.szGpioPrefixName[GPIO_1]);
        if (g0 > 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80) {
            if (!m_Setting.AttachGpioDaughter(board, g0, MASTER_CONN_GPIO_0_1, p0.c_str(), 0, IOSTD_3V3_LVTTL))
                return false;
        } else {
            if (g0 > 0 && !m_Setting.AttachGpioDaughter(board, g0, MASTER_CONN_GPIO_0, p0.c_str(), 0, IOSTD_3V3_LVTTL))
                return false;
            if (g1 > 0 && !m_Setting.AttachGpioDaughter(board, g1, MASTER_CONN_GPIO_1, p1.c_str(), 0, IOSTD_3V3_LVTTL))
                return false;
        }
    }
    if (Config.bDDR3 &&
        !m_Setting.AttachDdr3Sodimm(board, MASTER_CONN_DDR3_SODIMM, true, IOSTD_1V5, IOSTD_1V5, "mem_"))
        return false;
    return true;
}

bool TFormStrelk::CheckBoardRules(std::string& message) {
    const bool gpio = IsGpioMode();
    if (gpio) {
        const u8 ids[STRELK_GPIO_NUM] = {GpioCard(GPIO_0), GpioCard(GPIO_1)};
        const std::string prefixes[STRELK_GPIO_NUM] = {m_pFormGPIO->GetGpio0Prefix(), m_pFormGPIO->GetGpio1Prefix()};
        for (int j = 0; j < STRELK_GPIO_NUM; ++j) {
            if (ids[j] == DAUGHTER_NONE) continue;
            if (!IsPlainName(prefixes[j])) {
                message = kBadPrefix;
                return false;
            }
            if (!prefixes[j].empty() && !StartsLikeAName(prefixes[j])) {
                message = kPrefixStart;
                return false;
            }
        }
        if (!TMainBoard::CheckGpioPrefixNames(STRELK_GPIO_NUM, ids, prefixes, message)) return false;
    }
    u8 ids[STRELK_HSMC_NUM];
    std::string prefixes[STRELK_HSMC_NUM];
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        const bool taken = p == PORT_C && gpio;
        ids[p] = taken ? u8(DAUGHTER_NONE) : CardIdOf(ComboBoxHSMC[p]);
        prefixes[p] = taken ? std::string() : EditHSMC[p]->Text();
    }
    return TMainBoard::CheckHsmcPrefixNames(STRELK_HSMC_NUM, ids, prefixes, message);
}

bool TFormStrelk::IsBoardRecordValid(const STRELK_CONFIG& Config) const {
    const u8 g0 = Config.nGpioDaughterId[GPIO_0];
    const u8 g1 = Config.nGpioDaughterId[GPIO_1];
    if (m_GpioConfigBase->IndexOfDaughter(g0) < 0 || m_GpioConfigBase->IndexOfDaughter(g1) < 0) return false;
    // The dialog puts an 80-pin card on both headers, never on one.
    const bool wide = TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80 ||
                      TDaughterBoard::ConnectorTypeOf(g1) == CONNECTOR_GPIO80;
    return !wide || g0 == g1;
}

std::string TFormStrelk::NoticeText() const {
    std::string text;
    if (CheckBoxDDR3->Checked()) text += MemoryNotice("DDR3");
    if (CheckBoxPCIe0->Checked() || CheckBoxPCIe1->Checked())
        text += IpNotice(JoinPresent({{CheckBoxPCIe0->Checked(), "PCIe0"}, {CheckBoxPCIe1->Checked(), "PCIe1"}}, "//"),
                         "PCI Express", true);
    if (TDaughterBoard::BoardNeedsTransceiver(CardIdOf(ComboBoxHSMC[PORT_A])) ||
        TDaughterBoard::BoardNeedsTransceiver(CardIdOf(ComboBoxHSMC[PORT_E])))
        text += IpNotice("HSMC", "Transceiver", true);
    return text;
}

void TFormStrelk::ShowNotices() {
    const std::string text = NoticeText();
    if (!text.empty()) ShowInformation(text);
}

void TFormStrelk::OnConnectorChange(ui::TComboBox*) { DrawVoltagePicture(); }

void TFormStrelk::OnOptionChange(ui::TComboBox* combo) {
    if (combo != ComboBoxHsmcGpio) return;
    UpdateGpioLabel();
    DrawVoltagePicture();
}

u8 TFormStrelk::GpioCard(int header) const {
    return m_GpioConfigBase->DaughterIdAt(header == GPIO_0 ? m_pFormGPIO->GetGpio0Index()
                                                           : m_pFormGPIO->GetGpio1Index());
}
