/*
 * Turns a Korvane settings record into the board's pin table. It first checks the record's id,
 * size and HSMC card ids. It then sets the FPGA identity and adds one connector per ticked
 * peripheral, built from the constant row tables below. Last come the master connectors: one for
 * the DDR2 socket and one for each HSMC port that carries a card. CONFIG_KORVANE only picks among
 * the tables, reaching the two HSMC tables by port index through a pair of parallel arrays.
 */
#include "boards/stratix_iv/CONFIG_KORVANE.h"

#include <iterator>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// On-board groups, pins in output order. With bHsmcBPins the CLOCK and LED
// groups end with the port-B rows.
const TPinRow kClock[] = {
    {"CLK_155_P", "R29", PIN_DIR_INPUT, IOSTD_DIFF_LVPECL, 6},
    {"CLKIN_BOT_P AJ19, CLKIN_REF_Q2_P U29, CLKIN_TOP_P F18, CLKIN_REF_Q1_1_P AA29, CLKIN_REF_Q1_2_P W29", "",
     PIN_DIR_INPUT, IOSTD_LVDS},
};
// Added to the end of CLOCK, after both kClock rows, only when bHsmcBPins is set.
const TPinRow kClockHsmcB[] = {
    {"CLKIN_REF_Q3_P", "N29", PIN_DIR_INPUT, IOSTD_LVDS},
};
// The first row pairs four names with four pins: USER_LED[0] on G1 through USER_LED[3] on R5. The
// second row leaves its pin field empty and writes each signal with its pin in the name field.
const TPinRow kLed[] = {
    {"USER_LED[0..3]", "G1 J4 J5 R5", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"HSMA_TX_LED C29, HSMA_RX_LED N5", "", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// Port-B LED pins, appended after kLed's two rows under the same bHsmcBPins flag as kClockHsmcB.
const TPinRow kLedHsmcB[] = {
    {"HSMB_TX_LED AE24, HSMB_RX_LED AE23", "", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// The two push buttons are 1.8-V and CPU_RESET is 2.5-V, so they take separate rows of the one
// group.
const TPinRow kButton[] = {
    {"USER_PB[0..1]", "AK9 AL7", PIN_DIR_INPUT, IOSTD_1V8},
    {"CPU_RESET", "N10", PIN_DIR_INPUT, IOSTD_2V5},
};
const TPinRow kDip[] = {
    {"USER_DIP[0..3]", "N2 U9 V9 U4", PIN_DIR_INPUT, IOSTD_2V5},
};
// The data bus is bidirectional and the three strobes are outputs, so each direction has its own
// row.
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "F1 H3 E1 F2 D2 D1 C2 C1", PIN_DIR_INOUT, IOSTD_2V5},
    {"LCD_WEn H1, LCD_CSn J2, LCD_D_Cn J1", "", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// Lane by lane, the receive pin before the transmit pin.
const TPinRow kPcie[] = {
    {"PCIE_RX_p[0]", "AN33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[0]", "AM31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[1]", "AL33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[1]", "AK31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[2]", "AJ33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[2]", "AH31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[3]", "AG33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[3]", "AF31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[4]", "AE33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[4]", "AD31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[5]", "AC33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[5]", "AB31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[6]", "AA33", PIN_DIR_INPUT, IOSTD_1V5_PCML},  {"PCIE_TX_p[6]", "Y31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_RX_p[7]", "W33", PIN_DIR_INPUT, IOSTD_1V5_PCML},   {"PCIE_TX_p[7]", "V31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
    {"PCIE_REFCLK_p AE29, PCIE_REFCLK_n AE30", "", PIN_DIR_INPUT, IOSTD_HCSL},
    {"PCIE_PREST_n", "N1", PIN_DIR_INPUT, IOSTD_2V5},
    {"PCIE_WAKE_n", "C30", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"PCIE_SMBCLK M18, PCIE_SMBDAT D27", "", PIN_DIR_INPUT, IOSTD_2V5},
    {"PCIE_LED_X1 C28, PCIE_LED_X4 D26, PCIE_LED_X8 C27", "", PIN_DIR_OUTPUT, IOSTD_2V5},
};

// Master connectors: the located positions, in position order. The socket
// locates 112 of its 200 positions; the module's positions without an FPGA
// pin (its dqs_n strobes and the SPD address pins) drop out in the merge.
const TSlotRun kDdr2Sodimm[] = {
    {4, 7, "B7 C10 B6 E11"},
    {10, 10, "A8"},
    {13, 14, "E12 A7"},
    {16, 17, "D10 C11"},
    {19, 20, "H13 C12"},
    {22, 23, "A12 D13"},
    {25, 26, "C13 B10"},
    {30, 32, "D8 D12 C8"},
    {35, 38, "E14 B11 C14 A11"},
    {43, 46, "C17 C16 B18 E17"},
    {51, 52, "B17 E15"},
    {55, 58, "A19 C19 D20 B19"},
    {61, 64, "C22 E18 C21 D21"},
    {67, 67, "C20"},
    {70, 70, "D17"},
    {73, 76, "A22 B21 C24 A21"},
    {79, 80, "H8 E8"},
    {84, 86, "C6 H12 A6"},
    {89, 94, "B12 C7 J13 D7 F14 F8"},
    {97, 102, "J15 A10 H15 E10 D15 G11"},
    {105, 110, "F15 A17 D16 J16 H16 G18"},
    {113, 116, "D19 E21 D25 D24"},
    {119, 119, "C26"},
    {123, 126, "A23 B25 D22 C25"},
    {130, 131, "B23 A25"},
    {134, 137, "A26 E22 B26 F21"},
    {140, 143, "AH17 AG17 AH18 AG18"},
    {147, 148, "AC15 AF17"},
    {151, 154, "AF15 AB16 AF16 AE17"},
    {157, 160, "AD17 AG21 AE19 AH21"},
    {164, 164, "J19"},
    {166, 166, "H19"},
    {169, 170, "AE18 AH19"},
    {173, 176, "AG22 AH22 AF24 AH23"},
    {179, 182, "AD18 AE24 AF20 AE25"},
    {185, 185, "AF25"},
    {188, 189, "AF26 AE21"},
    {191, 192, "AF22 AG26"},
    {194, 194, "AH25"},
};

// Each run maps positions first to last onto its pins in order, one pin per position. The first
// run puts K31 at position 17 and T1 at 34: eighteen positions and eighteen pins.
const TSlotRun kHsmcA[] = {
    {17, 34, "K31 L33 K32 L34 M31 N33 M32 N34 P31 R33 P32 R34 T31 U33 T32 U34 R1 T1"},
    {39, 44, "P10 AP17 L1 R6 K1 M1"},
    {47, 50, "AA10 AC5 AA9 AC4"},
    {53, 56, "Y11 AE4 Y10 AF4"},
    {59, 62, "AH2 AF1 AH1 AG1"},
    {65, 68, "AB10 AE2 AB9 AE1"},
    {71, 74, "Y8 AC1 Y7 AD1"},
    {77, 80, "AF3 AB2 AF2 AB1"},
    {83, 86, "AD4 Y1 AE3 AA1"},
    {89, 92, "V4 Y2 V3 W1"},
    {95, 98, "AD7 U6 AD6 U5"},
    {101, 104, "AA7 V2 Y6 V1"},
    {107, 110, "W7 W4 W6 W3"},
    {113, 116, "Y5 U2 AA4 U1"},
    {119, 122, "AC3 Y4 AC2 Y3"},
    {125, 128, "W10 AB4 Y9 AB3"},
    {131, 134, "R7 AB6 T7 AB5"},
    {137, 140, "R2 U7 P1 V7"},
    {143, 146, "V11 AB8 V10 AB7"},
    {149, 152, "U11 AC7 U10 AC6"},
    {155, 158, "V12 K18 W12 J10"},
    {160, 160, "U3"},
};

// Port B follows port A's run layout, except that its 149 run stops at 150, so positions 151 and
// 152 get no pin on this port.
const TSlotRun kHsmcB[] = {
    {17, 34, "B31 C33 B32 C34 D31 E33 D32 E34 F31 G33 F32 G34 H31 J33 H32 J34 AK27 AJ27"},
    {39, 44, "AG30 AP16 AH29 AH30 AK30 AJ30"},
    {47, 50, "AF28 AJ29 AL28 AE28"},
    {53, 56, "AK28 AH28 AJ28 AH27"},
    {59, 62, "AJ26 AG27 AH26 AF27"},
    {65, 68, "AG24 AF24 AF25 AE23"},
    {71, 74, "AE27 AE21 AE26 AD21"},
    {77, 80, "AD22 AC22 AG4 AH5"},
    {83, 86, "AF6 AF5 AH7 AG6"},
    {89, 92, "AG7 AF7 AE7 AE8"},
    {95, 98, "AF8 AD10 AD9 AJ6"},
    {101, 104, "AK4 AL2 AK3 AL1"},
    {107, 110, "AJ4 AK1 AJ3 AJ1"},
    {113, 116, "AJ2 AH3 AH6 AH4"},
    {119, 122, "AC10 M10 AC11 M9"},
    {125, 128, "M8 L7 M7 K8"},
    {131, 134, "K7 J8 K6 J6"},
    {137, 140, "J7 G5 H7 F5"},
    {143, 146, "G6 D5 G4 C6"},
    {149, 150, "D6 C5"},
    {155, 158, "N8 AE5 N7 V5"},
    {160, 160, "AG28"},
};

// Indexed by port number, in step with nHSMCDaughterId. kHsmcRuns carries each table's run count,
// because a pointer in this array no longer knows its table's length.
const TSlotRun* const kHsmc[KORVANE_HSMC_NUM] = {kHsmcA, kHsmcB};
const size_t kHsmcRuns[KORVANE_HSMC_NUM] = {std::size(kHsmcA), std::size(kHsmcB)};

}  // namespace

bool CONFIG_KORVANE(TMainBoard* board, const KORVANE_CONFIG& Config) {
    // Written before any check, so the board id is set even when the record is then rejected.
    board->m_BoardId = MAINBOARD_KORVANE;
    // The cast lets the signed Size field be compared with the unsigned sizeof result.
    if (Config.BoardId != MAINBOARD_KORVANE || Config.Size != static_cast<i32>(sizeof(KORVANE_CONFIG))) return false;
    // Every card id is checked before the board is touched, so a rejected record leaves the
    // connectors as they were. Id 0 means an empty port and passes.
    for (int port = 0; port < KORVANE_HSMC_NUM; ++port) {
        const u8 card = Config.nHSMCDaughterId[port];
        if (card != 0 && !TDaughterBoard::IsCard(card)) return false;
    }

    // Cleared only once validation has passed; the connectors added below then make up the whole
    // table.
    board->ClearConnectors();
    board->m_Family = "Arria II GX";
    board->m_Device = "EP2AGX125EF35C4ES";
    board->m_Package = "FBGA";
    board->m_PinCount = 1152;
    board->m_SpeedGrade = 4;

    if (Config.bOSC) {
        TConnector* clock = NewPinGroup("CLOCK", kClock);
        // The port-B rows join the same CLOCK connector rather than forming a group of their own,
        // and are appended before the group is added to the board.
        if (Config.bHsmcBPins) AddPinRows(clock, kClockHsmcB);
        board->AddConnector(clock);
    }
    if (Config.bLED) {
        TConnector* led = NewPinGroup("LED", kLed);
        if (Config.bHsmcBPins) AddPinRows(led, kLedHsmcB);
        board->AddConnector(led);
    }
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON and CPU Reset", kButton));
    if (Config.bDIP) board->AddConnector(NewPinGroup("DIP", kDip));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));
    if (Config.bPciBus) board->AddConnector(NewPinGroup("PCIe x 8", kPcie));
    // This call takes the run count from the kDdr2Sodimm array itself, whereas the HSMC call below
    // passes kHsmcRuns because it holds only a pointer.
    if (Config.bDDR2)
        board->AddConnector(NewMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM,
                                               MASTER_CONN_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM, kDdr2Sodimm));
    // A port whose card id is 0 gets no master at all.
    for (int port = 0; port < KORVANE_HSMC_NUM; ++port) {
        const u8 card = Config.nHSMCDaughterId[port];
        if (card == 0) continue;
        // Port 0 gives "HSMC-A" and MASTER_CONN_HSMC_A. Port 1 gives "HSMC-B", MASTER_CONN_HSMC_A
        // + 1 and kHsmcB with its 22 runs. The caption appends the card's BoardName.
        const char letter = static_cast<char>('A' + port);
        board->AddConnector(NewMasterConnector(
            platform::Format("HSMC-%c", letter),
            platform::Format("HSMC-%c connect to %s", letter, TDaughterBoard::BoardName(card).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A + port, HSMC_PIN_NUM, kHsmc[port], kHsmcRuns[port]));
    }
    return true;
}
