/*
 * Turns a DRUMAK_CONFIG record into a board model for a Cyclone II FPGA in a 484-ball package.
 * Static tables describe each peripheral's signals as rows of a name, its balls and a direction,
 * and some rows add an I/O standard and a clock figure. CONFIG_DRUMAK checks the record, clears
 * the board, sets the device identity, then wraps each table whose flag is set into a pin group
 * with NewPinGroup. Both GPIO headers are described by slot runs and are handed, with the card id,
 * to AddGpioHeaderMasters.
 */
#include "boards/cyclone_iv/CONFIG_DRUMAK.h"

#include "model/GpioHeaders.h"
#include "model/PinTable.h"

namespace {

// Short aliases for the direction constants used in every row below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The last field is 1000 divided by the frequency in MHz, cut to whole nanoseconds: 50 gives 20,
// 27 gives 37.04 kept as 37, and 24 gives 41.67 kept as 41. Rows that stop after the direction
// leave the standard and this figure to TPinRow's defaults.
const TPinRow kClock[] = {
    {"CLOCK_50", "L1", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_27[0..1]", "D12 E12", IN, IOSTD_3V3_LVTTL, 37},
    {"CLOCK_24[0..1]", "B12 A12", IN, IOSTD_3V3_LVTTL, 41},
};
// The SMA input is an ordinary pin, not a clock.
const TPinRow kSma[] = {
    {"EXT_CLOCK", "M21", IN},
};
// A bus row pairs the index range in its name with the same number of balls, in index order:
// LEDR[0..9] takes ten balls, R20 for bit 0 through R17 for bit 9.
const TPinRow kLed[] = {
    {"LEDR[0..9]", "R20 R19 U19 Y19 T18 V19 Y18 U18 R18 R17", OUT},
    {"LEDG[0..7]", "U22 U21 V22 V21 W22 W21 Y22 Y21", OUT},
};
const TPinRow kKey[] = {
    {"KEY[0..3]", "R22 R21 T22 T21", IN},
};
const TPinRow kSwitch[] = {
    {"SW[0..9]", "L22 L21 M22 V12 W12 U12 U11 M2 M1 L2", IN},
};
const TPinRow kSeg7[] = {
    {"HEX0[0..6]", "J2 J1 H2 H1 F2 F1 E2", OUT},
    {"HEX1[0..6]", "E1 H6 H5 H4 G3 D2 D1", OUT},
    {"HEX2[0..6]", "G5 G6 C2 C1 E3 E4 D3", OUT},
    {"HEX3[0..6]", "F4 D5 D6 J4 L8 F3 D4", OUT},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "G12", OUT},
    {"UART_RXD", "F14", IN},
};
const TPinRow kPs2[] = {
    {"PS2_CLK", "H15", IO},
    {"PS2_DAT", "J14", IO},
};
const TPinRow kVga[] = {
    {"VGA_HS", "A11", OUT},
    {"VGA_VS", "B11", OUT},
    {"VGA_R[0..3]", "D9 C9 A7 B7", OUT},
    {"VGA_G[0..3]", "B8 C10 B9 A8", OUT},
    {"VGA_B[0..3]", "A9 D11 A10 B10", OUT},
};
const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "A6", IO},
    {"AUD_ADCDAT", "B6", IN},
    {"AUD_DACLRCK", "A5", IO},
    {"AUD_DACDAT", "B5", OUT},
    {"AUD_XCK", "B4", OUT},
    {"AUD_BCLK", "A4", IO},
    {"I2C_SCLK", "A3", OUT},
    {"I2C_SDAT", "B3", IO},
};
// SD_DAT on W20 brings the nCEO line into the settings file.
const TPinRow kSdCard[] = {
    {"SD_CMD", "Y20", IO},
    {"SD_CLK", "V20", OUT},
    {"SD_DAT", "W20", IO},
    {"SD_DAT3", "U20", IO},
};
const TPinRow kSdram[] = {
    {"DRAM_ADDR[0..11]", "W4 W5 Y3 Y4 R6 R5 P6 P5 P3 N4 W3 N6", OUT},
    {"DRAM_DQ[0..15]", "U1 U2 V1 V2 W1 W2 Y1 Y2 N1 N2 P1 P2 R1 R2 T1 T2", IO},
    {"DRAM_BA[0..1]", "U3 V4", OUT},
    {"DRAM_LDQM", "R7", OUT},
    {"DRAM_UDQM", "M5", OUT},
    {"DRAM_RAS_N", "T5", OUT},
    {"DRAM_CAS_N", "T3", OUT},
    {"DRAM_CKE", "N3", OUT},
    {"DRAM_CLK", "U4", OUT},
    {"DRAM_WE_N", "R8", OUT},
    {"DRAM_CS_N", "T6", OUT},
};
const TPinRow kSram[] = {
    {"SRAM_ADDR[0..17]", "AA3 AB3 AA4 AB4 AA5 AB10 AA11 AB11 V11 W11 R11 T11 Y10 U10 R10 T7 Y6 Y5", OUT},
    {"SRAM_DQ[0..15]", "AA6 AB6 AA7 AB7 AA8 AB8 AA9 AB9 Y9 W9 V9 U9 R9 W8 V8 U8", IO},
    {"SRAM_WE_N", "AA10", OUT},
    {"SRAM_OE_N", "T8", OUT},
    {"SRAM_UB_N", "W7", OUT},
    {"SRAM_LB_N", "Y7", OUT},
    {"SRAM_CE_N", "AB5", OUT},
};
const TPinRow kFlash[] = {
    {"FL_ADDR[0..21]",
     "AB20 AA14 Y16 R15 T15 U15 V15 W15 R14 Y13 R12 T12 AB14 AA13 AB13 AA12 AB12 AA20 U14 V14 U13 R13", OUT},
    {"FL_DQ[0..7]", "AB16 AA16 AB17 AA17 AB18 AA18 AB19 AA19", IO},
    {"FL_OE_N", "AA15", OUT},
    {"FL_RST_N", "W14", OUT},
    {"FL_WE_N", "Y14", OUT},
    {"FL_CE_N", "AB15", OUT},
};

// Each run maps header positions first to last onto its balls in order. That gives 10 + 16 + 10 =
// 36 balls on 40 positions, leaving positions 11, 12, 29 and 30 without an FPGA pin; the second
// header uses the same positions with other balls.
const TSlotRun kGpio0[] = {
    {1, 10, "A13 B13 A14 B14 A15 B15 A16 B16 A17 B17"},
    {13, 28, "A18 B18 A19 B19 A20 B20 C21 C22 D21 D22 E21 E22 F21 F22 G21 G22"},
    {31, 40, "J21 J22 K21 K22 J19 J20 J18 K20 L19 L18"},
};
const TSlotRun kGpio1[] = {
    {1, 10, "H12 H13 H14 G15 E14 E15 F15 G16 F12 F13"},
    {13, 28, "C14 D14 D15 D16 C17 C18 C19 C20 D19 D20 E20 F20 E19 E18 G20 G18"},
    {31, 40, "G17 H17 J15 H18 N22 N21 P15 N15 P17 P18"},
};

}  // namespace

bool CONFIG_DRUMAK(TMainBoard* board, const DRUMAK_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_DRUMAK;
    // The id is written before this check, so a rejected record still leaves m_BoardId set. Both
    // the id and the byte size must match, so a record of another board or another layout returns
    // false.
    if (Config.BoardId != MAINBOARD_DRUMAK || Config.Size != static_cast<i32>(sizeof(DRUMAK_CONFIG))) return false;
    // This runs before ClearConnectors, so a refused card id leaves the board's existing
    // connectors untouched.
    if (!GpioHeaderCardsFit(Config.nGpioDaughterId)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone II";
    board->m_Device = "EP2C20F484C7";
    board->m_PinCount = 484;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 7;

    // Groups are added in this fixed order, one per set flag, whatever the order of the fields in
    // the record. A record with every flag clear gives a board with no peripheral groups.
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("Sma", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bSRAM) board->AddConnector(NewPinGroup("SRAM", kSram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));

    // This call is made whatever the card id is; AddGpioHeaderMasters receives the id and both
    // headers' runs and decides which master connectors to add.
    AddGpioHeaderMasters(board, Config.nGpioDaughterId, kGpio0, kGpio1);
    return true;
}
