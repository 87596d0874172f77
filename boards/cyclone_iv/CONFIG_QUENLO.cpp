/*
 * Builds the pin table of the Quenlo board from its configuration record. CONFIG_QUENLO checks the
 * record's id and size and checks that the GPIO card selection fits the two headers. It then
 * writes the FPGA identity and adds one group per ticked peripheral from the static row tables.
 * The two headers' slot runs, kGpio0 and kGpio1, go to AddGpioHeaderMasters together with the card
 * id. Only the clock rows name a standard.
 */
#include "boards/cyclone_iv/CONFIG_QUENLO.h"

#include "model/GpioHeaders.h"
#include "model/PinTable.h"

namespace {

// These are aliases for the direction field, the third field of each row.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// Only these rows give a standard and the extra fifth field; every other row ends at its
// direction.
const TPinRow kClock[] = {
    {"CLOCK_50", "G21", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_2", "B12", IN, IOSTD_3V3_LVTTL, 20},
};
const TPinRow kLed[] = {
    {"LED[0..9]", "J1 J2 J3 H1 F2 E1 C1 C2 B2 B1", OUT},
};
const TPinRow kButton[] = {
    {"BUTTON[0..2]", "H2 G3 F1", IN},
};
const TPinRow kSwitch[] = {
    {"SW[0..9]", "J6 H5 H6 G4 G5 J7 H7 E3 E4 D2", IN},
};
// The decimal-point rows come first, then each digit's seven segments from index 0. For example,
// HEX0_D[0] is E11 and HEX0_D[6] is F13.
const TPinRow kSeg7[] = {
    {"HEX0_DP", "D13", OUT},
    {"HEX1_DP", "B15", OUT},
    {"HEX2_DP", "A18", OUT},
    {"HEX3_DP", "G16", OUT},
    {"HEX0_D[0..6]", "E11 F11 H12 H13 G12 F12 F13", OUT},
    {"HEX1_D[0..6]", "A13 B13 C13 A14 B14 E14 A15", OUT},
    {"HEX2_D[0..6]", "D15 A16 B16 E15 A17 B17 F14", OUT},
    {"HEX3_D[0..6]", "B18 F15 A19 B19 C19 D19 G15", OUT},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "U21", OUT},
    {"UART_RXD", "U22", IN},
    {"UART_CTS", "V21", OUT},
    {"UART_RTS", "V22", IN},
};
const TPinRow kPs2[] = {
    {"PS2_KBDAT", "P21", IO},
    {"PS2_KBCLK", "P22", IO},
    {"PS2_MSDAT", "R22", IO},
    {"PS2_MSCLK", "R21", IO},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "Y22", IO},
    {"SD_CLK", "Y21", OUT},
    {"SD_WPn", "W20", IN},
    {"SD_DAT", "AA22", IO},
    {"SD_DAT3", "W21", IO},
};
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "D22 D21 C22 C21 B22 B21 D20 C20", IO},
    {"LCD_BLON", "F21", OUT},
    {"LCD_RW", "E22", OUT},
    {"LCD_EN", "E21", OUT},
    {"LCD_RS", "F22", OUT},
};
const TPinRow kVga[] = {
    {"VGA_HS", "L21", OUT},
    {"VGA_VS", "L22", OUT},
    {"VGA_R[0..3]", "H19 H17 H20 H21", OUT},
    {"VGA_G[0..3]", "H22 J17 K17 J21", OUT},
    {"VGA_B[0..3]", "K22 K21 J22 K18", OUT},
};
// The single control pins are listed first, then the 16-bit data bus and the 13 address lines.
const TPinRow kSdram[] = {
    {"DRAM_BA[0..1]", "B5 A4", OUT},
    {"DRAM_LDQM", "E7", OUT},
    {"DRAM_UDQM", "B8", OUT},
    {"DRAM_RAS_N", "F7", OUT},
    {"DRAM_CAS_N", "G8", OUT},
    {"DRAM_CKE", "E6", OUT},
    {"DRAM_CLK", "E5", OUT},
    {"DRAM_WE_N", "D6", OUT},
    {"DRAM_CS_N", "G7", OUT},
    {"DRAM_DQ[0..15]", "D10 G10 H10 E9 F9 G9 H9 F8 A8 B9 A9 C10 B10 A10 E10 F10", IO},
    {"DRAM_ADDR[0..12]", "C4 A3 B3 C3 A5 C6 B6 A6 C7 B7 B4 A7 C8", OUT},
};
// FLASH_DQ[4] sits on "v2", stored in lower case.
const TPinRow kFlash[] = {
    {"FLASH_ADDR[0..21]", "P7 P5 P6 N7 N5 N6 M8 M4 P2 N2 N1 M3 M2 M1 L7 L6 AA2 M5 M6 P1 P3 R2", OUT},
    {"FLASH_DQ[0..14]", "R7 P8 R8 U1 v2 V3 W1 Y1 T5 T7 T4 U2 V1 V4 W2", IO},
    {"FLASH_DQ15_AM1", "Y2", OUT},
    {"FLASH_BYTE_N", "AA1", OUT},
    {"FLASH_CE_N", "N8", OUT},
    {"FLASH_OE_N", "R6", OUT},
    {"FLASH_RESET_N", "R1", OUT},
    {"FLASH_RY", "M7", OUT},
    {"FLASH_WE_N", "P4", OUT},
    {"FLASH_WP_N", "T3", OUT},
};

// Header 0 positions reached by the FPGA are 1 to 10, 13 to 28 and 31 to 40, which is 36
// locations; positions 11, 12, 29 and 30 have none.
const TSlotRun kGpio0[] = {
    {1, 10, "AB12 AB16 AA12 AA16 AA15 AB15 AA14 AB14 AB13 AA13"},
    {13, 28, "AB10 AA10 AB8 AA8 AB5 AA5 AB3 AB4 AA3 AA4 V14 U14 Y13 W13 U13 V12"},
    {31, 40, "R10 V11 Y10 W10 T8 V8 W7 W6 V5 U7"},
};
// Uses the same run layout as kGpio0, with the second header's locations.
const TSlotRun kGpio1[] = {
    {1, 10, "AB11 AA20 AA11 AB20 AA19 AB19 AB18 AA18 AA17 AB17"},
    {13, 28, "Y17 W17 U15 T15 W15 V15 R16 AB9 T16 AA9 AA7 AB7 T14 R14 U12 T12"},
    {31, 40, "R11 R12 U10 T10 U9 T9 Y7 U8 V6 V7"},
};

}  // namespace

bool CONFIG_QUENLO(TMainBoard* board, const QUENLO_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_QUENLO;
    // The board id is written before this check, so it stays set even when the record is rejected.
    if (Config.BoardId != MAINBOARD_QUENLO || Config.Size != static_cast<i32>(sizeof(QUENLO_CONFIG))) return false;
    // The card check runs before ClearConnectors, so a rejected selection leaves the board's
    // groups as they were.
    if (!GpioHeaderCardsFit(Config.nGpioDaughterId)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone III";
    board->m_Device = "EP3C16F484C6";
    board->m_PinCount = 484;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 6;

    // The groups' order is not that of their flags in the record.
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON", kButton));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));

    // This call comes last, so any header masters follow the peripheral groups. Both slot tables
    // are passed whatever card id the record holds.
    AddGpioHeaderMasters(board, Config.nGpioDaughterId, kGpio0, kGpio1);
    return true;
}
