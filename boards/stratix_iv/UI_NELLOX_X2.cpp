/*
 * Builds and drives the form for the two-FPGA X2 board, whose record NELLOX_X2_CONFIG keeps a head
 * and one NELLOX_X2_NODE_CONFIG per node in F. The controls show one node at a time: m_nNode picks
 * it, and every binding below the head reaches the record through a lambda that reads c.F[m_nNode]
 * when called. Changing the FPGA combo stores the shown node, moves m_nNode and shows the other
 * node. Generation fills the board for the node shown, while the validity check walks every node.
 * The destructor saves the default setting.
 */
#include "boards/stratix_iv/UI_NELLOX_X2.h"

#include <iterator>

#include "boards/stratix_iv/CONFIG_NELLOX_X2.h"

namespace {

TBoardFormOptions NelloxX2Options() {
    TBoardFormOptions options;
    options.BoardFolder = "Nellox_X2";
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;  // and it has none: no box
    options.GenerationRecord = TGenerationRecord::Own;
    options.LimitPrefixEdits = false;
    return options;
}

// One list of HSMC cards serves all four ports; CardList is called with it once, in the
// constructor.
const TCardListArgs kHsmcCards = {CONNECTOR_HSMC, false, VOLTAGE_2V5};

}  // namespace

// Frames are made before the Box table, which copies their pointers, and every binding comes
// before InitBoardForm at the end.
TFormNellox_X2::TFormNellox_X2(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_NELLOX_X2, NelloxX2Options()) {
    SetName("FormNellox_X2");
    SetCaption("FormNellox_X2");
    SetBorderStyle(ui::bsDialog);
    SetClientSize(789, 723);
    SetColor(ui::clBtnFace);  // the form keeps the default colour

    // The logos, the board's name with "Change Main Board" beside it, and the
    // board picture lie on one silver panel.
    CreatePanel({8, 8, 417, 560}, "Nellox FPGA Board", "Nellox_X2_BITMAP", 8, 100);
    Panel1->SetColor(ui::clSilver);
    CreateTopBar({6, 6, 160, 44}, {251, 6, 160, 44}, {268, 60, 141, 32});
    // Panel1 already exists because CreatePanel ran first; the logos and Change Main Board are
    // moved onto it after CreateTopBar has made them.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{ImageAltera, ImageVarvel, ButtonMainBoardSelect})
        c->SetParent(Panel1);
    LabelBoardName->SetTop(56);
    // A and B frame the top edge at y 108, and C and D the bottom edge at y 528; the array index
    // follows the port letter.
    ShapeHSMC[0] = AddFrame("ShapeHSMC_A", {20, 108, 170, 16});
    ShapeHSMC[1] = AddFrame("ShapeHSMC_B", {220, 108, 170, 16});
    ShapeHSMC[2] = AddFrame("ShapeHSMC_C", {20, 528, 170, 16});
    ShapeHSMC[3] = AddFrame("ShapeHSMC_D", {220, 528, 170, 16});
    ShapeDDR2 = AddFrame("ShapeDDR2", {20, 142, 170, 24});
    ShapeDDR3 = AddFrame("ShapeDDR3", {220, 142, 60, 30});
    ShapeSSRAM = AddFrame("ShapeSSRAM", {290, 142, 40, 24});
    ShapeFlash = AddFrame("ShapeFlash", {340, 142, 50, 24});
    ShapeOSC = AddFrame("ShapeOSC", {160, 182, 20, 16});
    ShapeTemp = AddFrame("ShapeTemp", {190, 182, 16, 14});
    ShapeEEPROM = AddFrame("ShapeEEPROM", {214, 182, 20, 12});
    ShapeFPGABridge = AddFrame("ShapeFPGABridge", {160, 232, 80, 30});
    ShapeFan = AddFrame("ShapeFan", {160, 302, 30, 30});
    ShapeLCD = AddFrame("ShapeLCD", {20, 352, 120, 36});
    ShapeLED = AddFrame("ShapeLED", {160, 352, 80, 10});
    ShapeButton = AddFrame("ShapeButton", {160, 368, 90, 18});
    ShapeSwitch = AddFrame("ShapeSwitch", {260, 352, 80, 16});
    ShapeSDCARD = AddFrame("ShapeSDCARD", {360, 352, 30, 40});
    ShapeSma = AddFrame("ShapeSma", {20, 402, 120, 20});
    ShapeUSB = AddFrame("ShapeUSB", {160, 402, 30, 22});
    ShapeEthernet = AddFrame("ShapeEthernet", {200, 402, 140, 28});
    ShapePCIe = AddFrame("ShapePCIe", {60, 452, 280, 14});

    CreateButtons(8, 578, 204, 50, 9, 10);

    CreateConfigGroup({432, 8, 349, 708}, 16, 52, 317);
    ComboBoxBoard = AddOptionCombo("ComboBoxBoard", "Board Type: ", 16, 84, 150);
    ComboBoxFPGA = AddOptionCombo("ComboBoxFPGA", "Current FPGA Node:", 182, 84, 150);
    // Each entry also carries its node field and frame, so the same table drives both creation
    // here and binding below.
    struct Box {
        ui::TCheckBox** Control;
        const char* Name;
        const char* Caption;
        u8 NELLOX_X2_NODE_CONFIG::*Field;
        ui::TShape* Frame;
    };
    // The frames were made above, and the table copies their pointers when it is built.
    const Box boxes[] = {
        {&CheckBoxOSC, "CheckBoxOSC", "CLOCK ", &NELLOX_X2_NODE_CONFIG::bOSC, ShapeOSC},
        {&CheckBoxLED, "CheckBoxLED", "LED x  8", &NELLOX_X2_NODE_CONFIG::bLED, ShapeLED},
        {&CheckBoxButton, "CheckBoxButton", "Button x 8", &NELLOX_X2_NODE_CONFIG::bButton, ShapeButton},
        {&CheckBoxSwitch, "CheckBoxSwitch", "Switch x 8", &NELLOX_X2_NODE_CONFIG::bSwitch, ShapeSwitch},
        {&CheckBoxSDCARD, "CheckBoxSDCARD", "SDCARD", &NELLOX_X2_NODE_CONFIG::bSDCARD, ShapeSDCARD},
        {&CheckBoxSma, "CheckBoxSma", "SMA", &NELLOX_X2_NODE_CONFIG::bSma, ShapeSma},
        {&CheckBoxUSB, "CheckBoxUSB", "USB FIFO", &NELLOX_X2_NODE_CONFIG::bUSB, ShapeUSB},
        {&CheckBoxTemp, "CheckBoxTemp", "Temperature", &NELLOX_X2_NODE_CONFIG::bTemp, ShapeTemp},
        {&CheckBoxDDR2, "CheckBoxDDR2", "DDR2 SODIMM", &NELLOX_X2_NODE_CONFIG::bDDR2, ShapeDDR2},
        {&CheckBoxDDR3, "CheckBoxDDR3", "DDR3 (256MB)", &NELLOX_X2_NODE_CONFIG::bDDR3, ShapeDDR3},
        {&CheckBoxPCIe, "CheckBoxPCIe", "PCIe", &NELLOX_X2_NODE_CONFIG::bPCIe, ShapePCIe},
        {&CheckBoxFPGABridge, "CheckBoxFPGABridge", "FPGA Bridge (!)", &NELLOX_X2_NODE_CONFIG::bFPGABridge,
         ShapeFPGABridge},
        {&CheckBoxFan, "CheckBoxFan", "Fan Control", &NELLOX_X2_NODE_CONFIG::bFan, ShapeFan},
        {&CheckBoxSSRAM, "CheckBoxSSRAM", "SSRAM (2MB)", &NELLOX_X2_NODE_CONFIG::bSSRAM, ShapeSSRAM},
        {&CheckBoxFlash, "CheckBoxFlash", "Flash (64MB)", &NELLOX_X2_NODE_CONFIG::bFlash, ShapeFlash},
        {&CheckBoxLCD, "CheckBoxLCD", "LCD", &NELLOX_X2_NODE_CONFIG::bLCD, ShapeLCD},
        {&CheckBoxEthernet, "CheckBoxEthernet", "Ethernet x 4", &NELLOX_X2_NODE_CONFIG::bEthernet, ShapeEthernet},
        {&CheckBoxEEPROM, "CheckBoxEEPROM", "EEPROM (?)", &NELLOX_X2_NODE_CONFIG::bEEPROM, ShapeEEPROM},
    };
    // Entry i goes to column i / 9 and row i % 9, giving two full columns of 9: entry 9 (DDR3)
    // starts the second column at x 184, y 144, and entry 17 (EEPROM) ends it at y 320.
    for (size_t i = 0; i < std::size(boxes); ++i)
        *boxes[i].Control = AddCheckBox(boxes[i].Name, boxes[i].Caption, 16 + 168 * static_cast<int>(i / 9),
                                        144 + 22 * static_cast<int>(i % 9));
    CheckBoxUSB->SetHint("High-Speed USB FIFO");
    CheckBoxDDR2->SetHint("Up to 4GB, 800 data rate");
    CheckBoxDDR3->SetHint("up to 1066 data rate");
    TConnectorControls hsmc[NELLOX_X2_HSMC_NUM];
    // Port p takes the letter 'A' + p for its names and sits 86 lower per port: p = 2 gives
    // HSMC_C, EditHSMC_C and top 524.
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p) {
        const std::string letter(1, static_cast<char>('A' + p));
        hsmc[p] = AddConnectorControls("HSMC_" + letter, "HSMC-" + letter, 16, 352 + 86 * p, 225);
        hsmc[p].Prefix->SetName("EditHSMC_" + letter);
        ComboBoxHSMC[p] = hsmc[p].Combo;
        EditHSMC[p] = hsmc[p].Prefix;
        ImageHSMC[p] = hsmc[p].Picture;
    }

    // The node shown is not part of the record: the combo only switches.
    ComboBoxFPGA->Items().Assign({"FPAG 1", "FPAG 2"});
    ComboBoxFPGA->SetItemIndex(0);
    ComboBoxFPGA->SetDropDownCount(2);
    ComboBoxFPGA->OnChange = ui::Method(this, &TFormNellox_X2::ComboBoxFPGAChange);
    // Matches item 0 selected above.
    m_nNode = 0;

    // Every field below the head lies in the node shown.
    BindProjectName([this](NELLOX_X2_CONFIG& c) -> TText& { return c.F[m_nNode].szProjectName; });
    BindOption(ComboBoxBoard, OptionField(&NELLOX_X2_CONFIG::nBoardType), {.Items = {"Nellox 230x2"}},
               TComboEvent::None);
    // NodeFlag turns each node member into a field of the node currently shown.
    for (const Box& b : boxes) BindFlag(*b.Control, NodeFlag(b.Field), {b.Frame});
    TSettings* hsmcCards = CardList(kHsmcCards);
    // The card-id getter and setter and the prefix all capture p by value along with this, so they
    // act on port p of whichever node is shown when they are called. Slot MASTER_CONN_HSMC_A + p
    // needs the four slot constants to run from A to D in order.
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p)
        BindConnector(
            {.Controls = hsmc[p],
             .Frames = {ShapeHSMC[p]},
             .Lists = {hsmcCards},
             .CardId = {[this, p](const NELLOX_X2_CONFIG& c) { return static_cast<int>(c.F[m_nNode].nHSMCDaughterId[p]); },
                        [this, p](NELLOX_X2_CONFIG& c, int id) { c.F[m_nNode].nHSMCDaughterId[p] = static_cast<u8>(id); }},
             .Prefix = [this, p](NELLOX_X2_CONFIG& c) -> TText& { return c.F[m_nNode].szHSMCPrefixName[p]; },
             .Attach = {.Kind = TAttachKind::Hsmc, .Slot = MASTER_CONN_HSMC_A + p, .IoStandard = IOSTD_2V5},
             .Event = TComboEvent::OnChange});
    // One rule covers all four ports; the two %c take the letters of a clashing pair.
    AddPrefixRule({{ComboBoxHSMC[0], ComboBoxHSMC[1], ComboBoxHSMC[2], ComboBoxHSMC[3]},
                   "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same type of "
                   "daughter boards."});
    // The DDR2 socket is per node as well, bound through NodeFlag with the prefix mem_.
    BindModule(NodeFlag(&NELLOX_X2_NODE_CONFIG::bDDR2), {.Kind = TModuleKind::Ddr2,
                                                         .Slot = MASTER_CONN_DDR2_SODIMM,
                                                         .DiffStrobe = true,
                                                         .I2cStandard = IOSTD_1V8,
                                                         .SaStandard = IOSTD_1V8,
                                                         .Prefix = "mem_"});

    InitBoardForm();
}

TFormNellox_X2::~TFormNellox_X2() { SaveDefaultCfg(); }

// The returned lambda applies the member pointer to c.F[m_nNode] on each call, so one binding
// serves both nodes.
TBoardForm<NELLOX_X2_CONFIG>::TFlagField TFormNellox_X2::NodeFlag(u8 NELLOX_X2_NODE_CONFIG::*field) {
    return [this, field](NELLOX_X2_CONFIG& c) -> u8& { return c.F[m_nNode].*field; };
}

// Starts from a value-initialised record, so DDR2, DDR3, PCIe and FPGA Bridge start unchecked in
// every node, and bMax2 stays zero. Node 0's project name gets F1_ in front, and node 1's gets
// F2_.
void TFormNellox_X2::SetDefaults(NELLOX_X2_CONFIG& Config) {
    Config = NELLOX_X2_CONFIG{};
    Config.BoardId = MAINBOARD_NELLOX_X2;
    Config.nBoardType = 0;
    Config.Size = sizeof(NELLOX_X2_CONFIG);
    for (int node = 0; node < NELLOX_X2_NODE_NUM; ++node) {
        NELLOX_X2_NODE_CONFIG& n = Config.F[node];
        SetRecordText(n.szProjectName, platform::Format("F%d_Nellox", node + 1));
        n.bOSC = n.bLED = n.bButton = n.bSwitch = n.bSDCARD = n.bSma = n.bUSB = n.bTemp = 1;
        n.bFan = n.bSSRAM = n.bFlash = n.bLCD = n.bEthernet = n.bEEPROM = 1;
    }
}

// An index outside 0 to NELLOX_X2_NODE_NUM - 1, such as -1 with nothing chosen, puts the shown
// node's item back and stores nothing. Choosing the node already shown does nothing.
void TFormNellox_X2::ComboBoxFPGAChange(ui::TObject*) {
    // The node shown follows the combo's item, whatever events come.
    const int chosen = ComboBoxFPGA->ItemIndex();
    if (chosen < 0 || chosen >= NELLOX_X2_NODE_NUM) {
        ComboBoxFPGA->SetItemIndex(m_nNode);
        return;
    }
    if (chosen == m_nNode) return;
    // Must run before m_nNode changes: the bindings write to the node m_nNode names, so storing
    // after the switch would copy node 0's controls into node 1.
    UIToConfig(m_Setting.m_Config);  // the node shown so far
    m_nNode = chosen;
    ConfigToUI(m_Setting.m_Config);
}

// The list comes from HSMC-A's combo and is the one shared by all four ports. A node with bMax2
// set, or any HSMC card id in any node that is missing from the list, refuses the record; with no
// list at all, every record is refused.
bool TFormNellox_X2::IsBoardRecordValid(const NELLOX_X2_CONFIG& Config) const {
    const TSettings* hsmcCards = CardListOf(ComboBoxHSMC[0]);
    for (const NELLOX_X2_NODE_CONFIG& node : Config.F) {
        if (node.bMax2 != 0) return false;
        for (u8 card : node.nHSMCDaughterId)
            if (hsmcCards == nullptr || hsmcCards->IndexOfDaughter(card) < 0) return false;
    }
    return true;
}

// Passes m_nNode, so what is generated depends on which node is shown at that moment.
bool TFormNellox_X2::FillBoard(TMainBoard* board, const NELLOX_X2_CONFIG& Config) {
    return CONFIG_NELLOX_X2(board, Config, m_nNode);
}
