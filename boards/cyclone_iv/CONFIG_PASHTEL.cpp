/*
 * Builds the pin table of the Pashtel board from its configuration record. CONFIG_PASHTEL checks
 * the record's id, its size and its HSMC card id, then writes the FPGA identity. It adds one group
 * per ticked peripheral from the static row tables, in the order clock, LEDs, keys, DDR SDRAM,
 * then flash and SSRAM. A master connector built from the HSMC slot runs follows only when a card
 * is named. Every row carries its standard directly, so no bank substitution takes place.
 */
#include "boards/cyclone_iv/CONFIG_PASHTEL.h"

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases keep each row on one line. Each row states its standard, either 2.5 V or SSTL2.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V25 = IOSTD_2V5;
constexpr u8 SSTL2 = IOSTD_SSTL2_I;

const TPinRow kClock[] = {
    {"OSC_CLK", "V9", IN, V25, 20},
};
const TPinRow kLed[] = {
    {"LED[0..3]", "P13 P12 N12 N9", OUT, V25},
};
const TPinRow kKey[] = {
    {"CPU_RESET_N", "N2", IN, V25},
    {"KEY[0..3]", "F1 F2 A10 B10", IN, V25},
};
// The clock pair is inout; chip select and clock enable are 2.5 V pins.
const TPinRow kDdrSdram[] = {
    {"DDR_CLK", "U2", IO, SSTL2},
    {"DDR_CLK_N", "V2", IO, SSTL2},
    {"DDR_CS_N", "V1", OUT, V25},
    {"DDR_CKE", "R13", OUT, V25},
    {"DDR_ADDR[0..12]", "U1 U5 U7 U8 P8 P7 P6 T14 T13 V13 U17 V17 U16", OUT, SSTL2},
    {"DDR_BA[0..1]", "V11 V12", OUT, SSTL2},
    {"DDR_RAS_N", "V16", OUT, SSTL2},
    {"DDR_CAS_N", "T4", OUT, SSTL2},
    {"DDR_WE_N", "U15", OUT, SSTL2},
    {"DDR_DQ[0..15]", "U4 V4 R8 V5 P9 U6 V6 V7 U13 U12 U11 V15 U14 R11 P10 V14", IO, SSTL2},
    {"DDR_DQS[0..1]", "U3 T8", IO, SSTL2},
    {"DDR_DM[0..1]", "V3 V8", OUT, SSTL2},
};
// The address bus has no bit 0. FLASH_SRAM_DQ[0] (H3) and [1] (D1) in use
// bring the DATA0 and DATA1 lines into the settings file.
const TPinRow kFlashSsram[] = {
    {"FLASH_SRAM_A[1..25]",
     "E12 A16 B16 A15 B15 A14 B14 A13 B13 A12 B12 A11 B11 C10 D10 E10 C9 D9 A7 A6 B18 C17 C18 G14 B17", OUT, V25},
    {"FLASH_SRAM_DQ[0..31]",
     "H3 D1 A8 B8 B7 C5 E8 A4 B4 E7 A3 B3 D5 B5 A5 B6 C16 D12 E11 D2 E13 E14 A17 D16 C12 A18 F8 D7 F6 E6 G6 C7", IO,
     V25},
    {"SRAM_OE_N", "E9", OUT, V25},
    {"SRAM_CE_N", "F9", OUT, V25},
    {"SRAM_WE_N", "G13", OUT, V25},
    {"SRAM_BE_N[0..3]", "F10 F11 F12 F13", OUT, V25},
    {"SRAM_ADSC_N", "F7", OUT, V25},
    {"SRAM_CLK", "A2", OUT, V25},
};

// HSMC positions 1 to 160; the transceiver positions 1 to 32 have no FPGA
// pin. Position 115 (E18) in use brings the nCEO line into the settings file.
const TSlotRun kHsmc[] = {
    {33, 44, "E1 F3 J1 J2 J6 J5 A1 A9 H6 D3 M5 L6"},
    {47, 50, "T1 M3 N7 T2"},
    {53, 56, "N8 H15 J13 H16"},
    {59, 62, "N10 N16 N11 N15"},
    {65, 68, "K17 R16 P11 T16"},
    {71, 74, "B2 C2 B1 C1"},
    {77, 80, "G2 H2 G1 H1"},
    {83, 86, "K2 K5 K1 L5"},
    {89, 92, "L2 L4 L1 L3"},
    {95, 98, "D14 F17 C14 F18"},
    {101, 104, "M2 P2 M1 P1"},
    {107, 110, "R2 T3 R1 R3"},
    {113, 116, "E17 G17 E18 G18"},
    {119, 122, "H17 K18 H18 L18"},
    {125, 128, "L17 L16 M18 M17"},
    {131, 134, "L14 L13 L15 M14"},
    {137, 140, "P17 R17 P18 R18"},
    {143, 146, "R5 M6 R4 N6"},
    {149, 152, "T17 M13 T18 N13"},
    {155, 158, "U18 N17 V18 N18"},
};

}  // namespace

bool CONFIG_PASHTEL(TMainBoard* board, const PASHTEL_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_PASHTEL;
    // The size check rejects a record of another layout. The board id has already been written
    // when either check fails.
    if (Config.BoardId != MAINBOARD_PASHTEL || Config.Size != static_cast<i32>(sizeof(PASHTEL_CONFIG))) return false;
    const int card = Config.nHSMCDaughterId;
    // The card is checked before anything is cleared, so an unknown id leaves the board's existing
    // connectors untouched. DAUGHTER_NONE passes this check and simply skips the HSMC connector
    // below.
    if (!TDaughterBoard::IsCardOrNone(card)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone III";
    board->m_Device = "EP3C25F324C6";
    board->m_PinCount = 324;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 6;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("DDR SDRAM", kDdrSdram));
    if (Config.bFlashSSRAM) board->AddConnector(NewPinGroup("FLASH and SSRAM", kFlashSsram));
    // The title uses the card's catalogue name, which the check above has already made valid.
    if (card != DAUGHTER_NONE)
        board->AddConnector(NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", TDaughterBoard::BoardName(card).c_str()), CONNECTOR_HSMC,
            MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmc));
    return true;
}
