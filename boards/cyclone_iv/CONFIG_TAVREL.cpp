/*
 * Builds the Tavrel board's model from its settings record. Peripheral pins are rows of signal
 * name, FPGA pin and direction. The DDR2 SO-DIMM socket and the KVIR connectors are runs of
 * consecutive connector positions that become master connectors. CONFIG_TAVREL validates the
 * record and both card ids before it touches the connectors. It then writes the Cyclone III
 * identity and adds connectors in a fixed order: clock, LED, button, GPIO, DDR2, KVIR 2/3, KVIR 1.
 */
#include "boards/cyclone_iv/CONFIG_TAVREL.h"

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases for the pin directions used in the rows below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

const TPinRow kClock[] = {
    {"OSC_100", "AG14", IN, IOSTD_3V3_LVTTL, 10},
};
// Four indexes take four pins in order, so LED[0] is on AA23 and LED[3] is on AD12.
const TPinRow kLed[] = {
    {"LED[0..3]", "AA23 AA22 AF9 AD12", OUT},
};
const TPinRow kButton[] = {
    {"BUTTON[0..1]", "AD7 AF6", IN},
};
// Ten bidirectional pins, GPIO[0] on N8 through GPIO[9] on R24.
const TPinRow kGpio[] = {
    {"GPIO[0..9]", "N8 E1 H6 F5 H5 U7 U8 M24 U21 R24", IO},
};

// The SO-DIMM socket, positions 1 to 200; 112 of them reach the FPGA.
const TSlotRun kDdr2[] = {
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

// KVIR 2 and 3 taken as one connector, positions 1 to 180.
const TSlotRun kKvir23[] = {
    {3, 6, "G1 J1 G2 J2"},
    {9, 12, "K1 C2 K2 D3"},
    {15, 18, "K3 D1 K4 D2"},
    {21, 24, "L8 F3 K8 E3"},
    {27, 30, "K7 F1 J7 F2"},
    {33, 36, "L6 G3 L7 G4"},
    {39, 42, "J5 H3 J6 H4"},
    {45, 48, "M3 J3 M4 J4"},
    {51, 54, "L3 G5 L4 G6"},
    {57, 60, "M7 N3 M8 N4"},
    {63, 66, "L1 Y1 L2 Y2"},
    {69, 72, "F25 H24 F24 H23"},
    {75, 78, "G24 G26 G23 G25"},
    {81, 84, "K26 J24 K25 J23"},
    {87, 90, "U26 K22 U25 K21"},
    {93, 96, "V26 L22 V25 L21"},
    {99, 102, "V24 V22 V23 U22"},
    {105, 108, "W21 M1 V21 M2"},
    {111, 114, "Y22 P1 W22 P2"},
    {117, 120, "Y7 R1 W8 R2"},
    {123, 124, "AB3 R5"},
    {131, 180,
     "AA7 W7 V1 T3 V2 T4 U1 R6 U2 R7 V3 AA3 V4 AA4 U5 R4 U6 R3 Y5 V5 Y6 V6 W1 U4 W2 "
     "U3 AB1 AC1 AB2 AC2 Y3 V7 Y4 V8 AA5 AD1 AA6 AD2 AB5 W3 AB6 W4 AF2 AE1 AE3 AE2 AC4 AD3 AC5 AC3"},
};

// KVIR 1, positions 1 to 180. Position 45 (P28) in use brings the nCEO line
// into the settings file.
const TSlotRun kKvir1[] = {
    {3, 6, "J26 J28 J25 J27"},
    {9, 12, "D28 L24 D27 L23"},
    {15, 18, "E28 R21 E27 P21"},
    {21, 24, "F28 C27 F27 D26"},
    {27, 30, "G28 R23 G27 R22"},
    {33, 36, "K28 E26 K27 F26"},
    {39, 42, "M28 H26 M27 H25"},
    {45, 48, "P28 AA13 P27 Y13"},
    {51, 54, "L28 AB14 L27 AA14"},
    {57, 60, "M26 AD11 M25 AC11"},
    {63, 66, "AF5 Y28 AE5 Y27"},
    {69, 72, "N26 AA10 N25 AA8"},
    {75, 78, "P26 AB8 P25 AB9"},
    {81, 84, "R28 AB12 R27 AC12"},
    {87, 90, "T26 AC7 T25 AD8"},
    {93, 96, "R26 AF11 R25 AE11"},
    {99, 102, "U28 AF14 U27 AE14"},
    {105, 108, "V28 AF12 V27 AE12"},
    {111, 114, "W27 AH10 W28 AG10"},
    {117, 120, "T22 AH8 T21 AG8"},
    {123, 124, "H22 L26"},
    {131, 180,
     "L25 M23 W26 AC10 W25 AB10 AC28 AC8 AC27 AB7 Y26 AH6 Y25 AG6 AA26 AH12 AA25 AG12 AB28 AF8 "
     "AB27 AE8 AB26 AF13 AB25 AE13 AD28 AH4 AD27 AG4 AD26 AH11 AC26 AG11 AF27 AH7 AE26 AG7 AE28 AF10 "
     "AE27 AE10 AC25 AA12 AC24 Y12 Y24 AF7 Y23 AE7"},
};

}  // namespace

bool CONFIG_TAVREL(TMainBoard* board, const TAVREL_CONFIG& Config) {
    // The board id is written before the record is checked, so a refused record still leaves the
    // board tagged as Tavrel.
    board->m_BoardId = MAINBOARD_TAVREL;
    // Size must equal this build's record size, so a record with another layout or from another
    // board is refused before anything is cleared.
    if (Config.BoardId != MAINBOARD_TAVREL || Config.Size != static_cast<i32>(sizeof(TAVREL_CONFIG))) return false;
    // KVIR 2/3 keeps its card id in a byte, KVIR 1 in a 32-bit integer.
    const int kvir23 = Config.nKVIR23DaughterId;
    const int kvir1 = Config.nKVIR1DaughterId;
    // Both ids are checked before ClearConnectors. An id that is neither DAUGHTER_NONE nor a
    // catalogue card refuses the whole record and keeps the existing connectors. Once past this
    // check, BoardName is called only on known cards.
    if (!TDaughterBoard::IsCardOrNone(kvir23) || !TDaughterBoard::IsCardOrNone(kvir1)) return false;

    // Clearing happens only after every check has passed.
    board->ClearConnectors();
    board->m_Family = "Cyclone III";
    board->m_Device = "EP3C120F780C7";
    board->m_PinCount = -1;  // no pin-count line
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 7;

    // The PCI bridge's local bus (bPciBus) has no pin group.
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON", kButton));
    if (Config.bGpio) board->AddConnector(NewPinGroup("GPIO Header", kGpio));
    // The socket becomes a master connector rather than a pin group. A run such as {4, 7} puts B7,
    // C10, B6 and E11 on positions 4 to 7, and positions outside every run carry no FPGA pin.
    if (Config.bDDR2)
        board->AddConnector(NewMasterConnector("DDR2", "DDR2 Sodimm Enabled", CONNECTOR_DDR2_SODIMM,
                                               MASTER_CONN_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM, kDdr2));
    // KVIR 2 and 3 share one master. kKvir23 and kKvir1 use the same position runs, from 3–6 up to
    // 131–180, so the two masters differ only in their FPGA pins.
    if (kvir23 != DAUGHTER_NONE)
        board->AddConnector(NewMasterConnector(
            "KVIR_23", platform::Format("KVIR2/KVIR3 connect to %s", TDaughterBoard::BoardName(kvir23).c_str()),
            CONNECTOR_KVIR, MASTER_CONN_KVIR_23, KVIR_PIN_NUM, kKvir23));
    // KVIR_1 uses the same connector type and pin count as KVIR_23 and is added after it.
    if (kvir1 != DAUGHTER_NONE)
        board->AddConnector(NewMasterConnector(
            "KVIR_1", platform::Format("KVIR1 connect to %s", TDaughterBoard::BoardName(kvir1).c_str()),
            CONNECTOR_KVIR, MASTER_CONN_KVIR_1, KVIR_PIN_NUM, kKvir1));
    // True once the record and both ids have been accepted, even when no box is ticked and no
    // connector has been added.
    return true;
}
