/*
 * Builds the Korvane board form on the shared TBoardForm for KORVANE_CONFIG. The constructor lays
 * out the logos, the board panel and the buttons, adds two columns of check boxes and one set of
 * controls per HSMC port, and binds nine boxes, the DDR2 module and both ports to fields of the
 * record before InitBoardForm. SetDefaults gives the starting record. Validate checks the port
 * prefix rule before the base checks, and FillBoard hands the finished record to CONFIG_KORVANE.
 */
#include "boards/stratix_iv/UI_KORVANE.h"

#include "boards/stratix_iv/CONFIG_KORVANE.h"

namespace {

// These settings tune the shared form for this board: it keeps no default.cfg, shows a box when
// loading fails and takes a fresh record for generation.
TBoardFormOptions KorvaneOptions() {
    TBoardFormOptions options;
    options.BoardFolder = "Korvane";
    options.DefaultCfg = TDefaultCfg::NotUsed;
    options.LoadFailureBox = true;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;  // and it has none: no box
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.LimitPrefixEdits = false;
    return options;
}

}  // namespace

TFormKorvane::TFormKorvane(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_KORVANE, KorvaneOptions()) {
    SetName("FormKorvane");
    SetCaption("Korvane Board");
    SetClientSize(806, 474);
    SetColor(ui::clBtnFace);  // the form keeps the default colour

    // The logos share the top row; "Change Main Board" is the third row of
    // buttons below the board.
    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 420, 204, 40});
    // The "Change Main Board" button made by CreateTopBar is renamed and also kept as Button1, so
    // both members point to one control.
    ButtonMainBoardSelect->SetName("Button1");
    Button1 = ButtonMainBoardSelect;
    CreatePanel({8, 60, 417, 256}, "Korvane", "Korvane_400_BITMAP", 8, 48);
    CreateButtons(8, 324, 204, 40, 9, 8);

    CreateConfigGroup({432, 8, 366, 458}, 16, 52, 330);
    // The boxes form two columns, at x 16 and x 190, in rows 24 apart from y 88 to y 208.
    CheckBoxLCD = AddCheckBox("CheckBoxLCD", "LCD(?)", 16, 88);
    CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 112);
    CheckBoxLED = AddCheckBox("CheckBoxLED", "LED x 4", 16, 136);
    CheckBoxButton = AddCheckBox("CheckBoxButton", "Button x 2", 16, 160);
    CheckBoxDIP = AddCheckBox("CheckBoxDIP", "DIP x 4", 16, 184);
    CheckBoxDDR2 = AddCheckBox("CheckBoxDDR2", "DDR2 SODIMM(!)", 16, 208);
    CheckBoxDDR3 = AddCheckBox("CheckBoxDDR3", "DDR3(!)", 190, 88);
    CheckBoxEthernet = AddCheckBox("CheckBoxEthernet", "Ethernet(?)", 190, 112);
    CheckBoxPciBus = AddCheckBox("CheckBoxPciBus", "PCIe(!)", 190, 136);
    CheckBox2 = AddCheckBox("CheckBox2", "LED x 4", 190, 160);
    CheckBoxProgSoc = AddCheckBox("CheckBoxProgSoc", "Prog. OSC(/)", 190, 184);
    CheckBox6 = AddCheckBox("CheckBox6", "PCIe(!)", 190, 208);

    const TConnectorControls portA = AddConnectorControls("PortA", "HSMC - Port A", 16, 244, 244);
    const TConnectorControls portB = AddConnectorControls("PortB", "HSMC - Port B", 16, 346, 244);
    LabelPortA = portA.Title;
    ComboBoxPortA = portA.Combo;
    EditPrefixPortA = portA.Prefix;
    ImagePortA = portA.Picture;
    LabelPortB = portB.Title;
    ComboBoxPortB = portB.Combo;
    EditPrefixPortB = portB.Prefix;
    ImagePortB = portB.Picture;

    // bHsmcBPins has no box, so nothing on this form changes it.
    BindFlag(CheckBoxLCD, &KORVANE_CONFIG::bLCD);
    BindFlag(CheckBoxOSC, &KORVANE_CONFIG::bOSC);
    BindFlag(CheckBoxLED, &KORVANE_CONFIG::bLED);
    BindFlag(CheckBoxButton, &KORVANE_CONFIG::bButton);
    BindFlag(CheckBoxDIP, &KORVANE_CONFIG::bDIP);
    BindFlag(CheckBoxDDR2, &KORVANE_CONFIG::bDDR2);
    BindFlag(CheckBoxDDR3, &KORVANE_CONFIG::bDDR3);
    BindFlag(CheckBoxEthernet, &KORVANE_CONFIG::bEthernet);
    BindFlag(CheckBoxPciBus, &KORVANE_CONFIG::bPciBus);
    // No frame follows a box: the boxes have no handler.
    for (ui::TCheckBox* box : {CheckBoxLCD, CheckBoxOSC, CheckBoxLED, CheckBoxButton, CheckBoxDIP, CheckBoxDDR2,
                               CheckBoxDDR3, CheckBoxEthernet, CheckBoxPciBus})
        box->OnClick = nullptr;

    // The DDR2 module goes on first, then the cards of port A and port B.
    BindModule(&KORVANE_CONFIG::bDDR2, {.Kind = TModuleKind::Ddr2,
                                        .Slot = MASTER_CONN_DDR2_SODIMM,
                                        .DiffStrobe = true,
                                        .I2cStandard = IOSTD_1V8,
                                        .SaStandard = IOSTD_1V8,
                                        .Prefix = "mem_"});
    // One card list serves both ports.
    TSettings* hsmcCards = CardList({CONNECTOR_HSMC, true, VOLTAGE_2V5});
    const TConnectorControls ports[KORVANE_HSMC_NUM] = {portA, portB};
    // Port 0 binds nHSMCDaughterId[0], szHSMCPrefixName[0] and MASTER_CONN_HSMC_A; port 1 binds
    // index 1 and MASTER_CONN_HSMC_A + 1.
    for (int port = 0; port < KORVANE_HSMC_NUM; ++port)
        BindConnector({.Controls = ports[port],
                       .Lists = {hsmcCards},
                       .CardId = CardField(&KORVANE_CONFIG::nHSMCDaughterId, port),
                       .Prefix = PrefixField(&KORVANE_CONFIG::szHSMCPrefixName, port),
                       // Both ports pass port index 0 to the card's table.
                       .Attach = {.Kind = TAttachKind::Hsmc, .Slot = MASTER_CONN_HSMC_A + port, .IoStandard = IOSTD_2V5},
                       .Event = TComboEvent::OnChange});
    // The rule covers both port combos, and its message is shown as written.
    AddPrefixRule({{ComboBoxPortA, ComboBoxPortB},
                   "KVIR23 and KVIR1 cannot have the same prefix name when both connect to the same type of daughter "
                   "boards."});

    InitBoardForm();
}

// The record is zeroed first. DDR2, DDR3, PCIe, bHsmcBPins, both card ids and both prefix names
// therefore stay 0 or empty.
void TFormKorvane::SetDefaults(KORVANE_CONFIG& Config) {
    Config = KORVANE_CONFIG{};
    Config.BoardId = MAINBOARD_KORVANE;
    Config.Size = sizeof(KORVANE_CONFIG);
    SetRecordText(Config.szProjectName, "Korvane");
    Config.bLCD = 1;
    Config.bOSC = 1;
    Config.bLED = 1;
    Config.bButton = 1;
    Config.bDIP = 1;
    Config.bEthernet = 1;
}

bool TFormKorvane::Validate() {
    // The port rule is the later one: its text wins over the name's.
    std::string clash;
    // A clash shows its text and returns at once, so TBoardForm::Validate runs only when the
    // prefix rules pass.
    if (!CheckPrefixRules(clash)) {
        ShowError(clash);
        return false;
    }
    return TBoardForm::Validate();
}

// The form adds nothing of its own here; the result of CONFIG_KORVANE is passed through unchanged.
bool TFormKorvane::FillBoard(TMainBoard* board, const KORVANE_CONFIG& Config) { return CONFIG_KORVANE(board, Config); }
