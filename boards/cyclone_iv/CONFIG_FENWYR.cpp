/*
 * Builds the board model for a Cyclone IV E FPGA in a 780-ball package from a FENWYR_CONFIG
 * record. The peripheral tables become pin groups in a fixed order as their flags allow. Several
 * tables use a compact row that lists name and ball pairs in its first field and has no ball
 * string. Instead of the shared GPIO helper, CONFIG_FENWYR itself adds one master connector for
 * the GPIO header and one for the HSMC connector. Each of these is labelled with the name CardName
 * finds for the card on it, and the only condition for adding it is a nonzero id.
 */
#include "boards/cyclone_iv/CONFIG_FENWYR.h"

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
// Short names for the two I/O standards the rows choose from; a row that names no standard takes
// TPinRow's default.
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 V25 = IOSTD_2V5;

// Periods of 1000 / MHz in whole nanoseconds: 50 MHz 20, 27 MHz 37.
const TPinRow kClock[] = {
    {"CLOCK_50", "Y2", IN, LVTTL, 20},
    {"CLOCK2_50", "AG14", IN, LVTTL, 20},
    {"CLOCK_27", "AG15", IN, LVTTL, 37},
};
const TPinRow kSma[] = {
    {"SMA_CLKIN", "AH14", IN},
};
// The LED, key, switch and seven-segment rows all pass V25, unlike the clock, UART and PS/2 rows.
const TPinRow kLed[] = {
    {"LEDR[0..9]", "G19 F19 E19 F21 F18 E18 J19 H19 J17 G17", OUT, V25},
    {"LEDG[0..7]", "E21 E22 E25 E24 H21 G20 G22 G21", OUT, V25},
};
const TPinRow kKey[] = {
    {"KEY[0..3]", "M23 M21 N21 R24", IN, V25},
};
const TPinRow kSwitch[] = {
    {"SW[0..9]", "AB28 AC28 AC27 AD27 AB27 AC26 AD26 AB26 AC25 AB25", IN, V25},
};
// HEX0_DP stands on the ball of FL_DQ[7] (AF12) and HEX2_DP on that of GPIO
// position 13 (AC19), as the board's table gives them.
const TPinRow kSeg7[] = {
    {"HEX0_DP AF12, HEX1_DP AC17, HEX2_DP AC19, HEX3_DP M4", nullptr, OUT, V25},
    {"HEX0[0..6]", "G18 F22 E17 L26 L25 J22 H22", OUT, V25},
    {"HEX1[0..6]", "M24 Y22 W21 W22 W25 U23 U24", OUT, V25},
    {"HEX2[0..6]", "AA25 AA26 Y25 W26 Y26 W27 W28", OUT, V25},
    {"HEX3[0..6]", "V21 U21 AB20 AA21 AD24 AF23 Y19", OUT, V25},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "G9", OUT},
    {"UART_RXD", "G12", IN},
    {"UART_CTS", "G14", OUT},
    {"UART_RTS", "J13", IN},
};
// This row has no ball string. Its first field holds comma-separated pairs of a name and its ball,
// and all four signals take the row's single direction.
const TPinRow kPs2[] = {
    {"PS2_KBDAT G6, PS2_KBCLK H5, PS2_MSDAT G5, PS2_MSCLK F5", nullptr, IO},
};
// SD_DAT[0..3] is a four-bit bus here, so the group has seven pins.
const TPinRow kSdCard[] = {
    {"SD_CMD", "AD14", IO},
    {"SD_CLK", "AE13", OUT},
    {"SD_WP_N", "AF14", IN},
    {"SD_DAT[0..3]", "AE14 AF13 AB14 AC14", IO},
};
// Bits 0 and 1 of each colour have no FPGA pin.
const TPinRow kVga[] = {
    {"VGA_HS G13, VGA_VS C13, VGA_SYNC_N C10, VGA_CLK A12, VGA_BLANK_N F11", nullptr, OUT},
    {"VGA_R[0..9]", "- - E12 E11 D10 F12 G10 J12 H8 H10", OUT},
    {"VGA_G[0..9]", "- - G8 G11 F8 H12 C8 B8 F10 C9", OUT},
    {"VGA_B[0..9]", "- - B10 A10 C11 B11 A11 C12 D11 D12", OUT},
};
// The compact row holds the two outputs together, while each inout or input signal keeps a row of
// its own.
const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "C2", IO},
    {"AUD_ADCDAT", "D2", IN},
    {"AUD_DACLRCK", "E3", IO},
    {"AUD_DACDAT D1, AUD_XCK E1", nullptr, OUT},
    {"AUD_BCLK", "F2", IO},
};
const TPinRow kEeprom[] = {
    {"EEP_I2C_CLK", "D14", OUT},
    {"EEP_I2C_SDA", "E14", IO},
};
const TPinRow kAudioI2c[] = {
    {"I2C_SCLK", "B7", OUT},
    {"I2C_SDAT", "A8", IO},
};
// The data pins alternate TX and RX.
const TPinRow kEthernet[] = {
    {"NET_CLK_25", "A14", IN, V25},
    {"NET_TX_DATA[0]", "C25", OUT, V25}, {"NET_RX_DATA[0]", "B23", IN, V25},
    {"NET_TX_DATA[1]", "A26", OUT, V25}, {"NET_RX_DATA[1]", "C21", IN, V25},
    {"NET_TX_DATA[2]", "B26", OUT, V25}, {"NET_RX_DATA[2]", "A23", IN, V25},
    {"NET_TX_DATA[3]", "C26", OUT, V25}, {"NET_RX_DATA[3]", "D21", IN, V25},
    {"NET_GTX_CLK A17, NET_TX_EN A18, NET_TX_ER B18", nullptr, OUT, V25},
    {"NET_INT_N", "A21", IN, V25},
    {"NET_RESET_N", "C19", OUT, V25},
    {"NET_RX_DV C17, NET_RX_ER D18, NET_RX_CRS D15, NET_RX_COL E15, NET_RX_CLK A15, NET_TX_CLK B17", nullptr, IN,
     V25},
    {"NET_MDC", "C20", OUT, V25},
    {"NET_MDIO", "B21", IO, V25},
    {"NET_LINK100", "C14", IN, V25},
};
// The first entry is made of two string literals that the compiler joins. The joined text reads
// "... DRAM_CKE AA6, DRAM_CLK AE5 ...", because the first literal ends with a space.
const TPinRow kSdram[] = {
    {"DRAM_BA[0] U7, DRAM_BA[1] R4, DRAM_DQM[0] U2, DRAM_DQM[1] W4, DRAM_RAS_N U6, DRAM_CAS_N V7, DRAM_CKE AA6, "
     "DRAM_CLK AE5, DRAM_WE_N V6, DRAM_CS_N T4",
     nullptr, OUT},
    {"DRAM_DQ[0..15]", "W3 W2 V4 W1 V3 V2 V1 U3 Y3 Y4 AB1 AA3 AB2 AC1 AB3 AC2", IO},
    {"DRAM_ADDR[0..12]", "R6 V8 U8 P1 V5 W8 W7 AA7 Y5 Y6 R5 AA5 Y7", OUT},
};
const TPinRow kSram[] = {
    {"SRAM_ADDR[0..19]", "AB7 AD7 AE7 AC7 AB6 AE6 AB5 AC5 AF5 T7 AF2 AD3 AB4 AC3 AA4 AB11 AC11 AB9 AB8 T8", OUT},
    {"SRAM_DQ[0..15]", "AH3 AF4 AG4 AH4 AF6 AG6 AH6 AF7 AD1 AD2 AE2 AE1 AE3 AE4 AF3 AG3", IO},
    {"SRAM_UB_N AC4, SRAM_LB_N AD4, SRAM_CE_N AF8, SRAM_OE_N AD5, SRAM_WE_N AE8", nullptr, OUT},
};
// FL_RY is the only input in the group, so it sits in its own row between the compact output rows.
const TPinRow kFlash[] = {
    {"FL_ADDR[0..22]",
     "AG12 AH7 Y13 Y14 Y12 AA13 AA12 AB13 AB12 AB10 AE9 AF9 AA10 AD8 AC8 Y10 AA8 AH12 AC12 AD12 AE10 AD10 AD11", OUT},
    {"FL_DQ[0..7]", "AH8 AF10 AG10 AH10 AF11 AG11 AH11 AF12", IO},
    {"FL_CE_N AG7, FL_OE_N AG8, FL_RESET_N AE11", nullptr, OUT},
    {"FL_RY", "Y1", IN},
    {"FL_WE_N AC10, FL_WP_N AE12", nullptr, OUT},
};
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "L3 L1 L2 K7 K1 K2 M3 M5", IO},
    {"LCD_BLON L6, LCD_RW M1, LCD_EN L4, LCD_RS M2, LCD_ON L5", nullptr, OUT},
};

// 10 + 16 + 10 = 36 balls on 40 positions; positions 11, 12, 29 and 30 get none.
const TSlotRun kGpioSlots[] = {
    {1, 10, "AB22 AC15 AB21 Y17 AC21 Y16 AD21 AE16 AD15 AE15"},
    {13, 28, "AC19 AF16 AD19 AF15 AF24 AE21 AF25 AC22 AE22 AF21 AF22 AD22 AG25 AD25 AH25 AE25"},
    {31, 40, "AG22 AE24 AH22 AF26 AE20 AG23 AF20 AH26 AH23 AG26"},
};
// Positions 1 to 38 carry no FPGA pin (nor the management pair at 33 and
// 34); from 45 on, each run of four is followed by two positions without one.
const TSlotRun kHsmcSlots[] = {
    {39, 44, "AD28 AH15 AE26 AE28 AE27 AF27"},
    {47, 50, "D27 F24 D28 F25"},    {53, 56, "E27 D26 E28 C27"},    {59, 62, "F27 F26 F28 E26"},
    {65, 68, "G27 G25 G28 G26"},    {71, 74, "K27 H25 K28 H26"},    {77, 80, "M27 K25 M28 K26"},
    {83, 86, "K21 L23 K22 L24"},    {89, 92, "H23 M25 H24 M26"},    {95, 98, "G23 J27 G24 J28"},
    {101, 104, "J23 R25 J24 R26"},  {107, 110, "P27 T25 P28 T26"},  {113, 116, "J25 U25 J26 U26"},
    {119, 122, "L27 L21 L28 L22"},  {125, 128, "V25 N25 V26 N26"},  {131, 134, "R27 P25 R28 P26"},
    {137, 140, "U27 P21 U28 R21"},  {143, 146, "V27 R22 V28 R23"},  {149, 152, "U22 T21 V22 T22"},
    {155, 158, "V23 Y27 V24 Y28"},
};

// An id that IsCard rejects gives an empty name, so the label becomes "GPIO connect to " with
// nothing after it.
std::string CardName(u8 card) { return TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : ""; }

}  // namespace

bool CONFIG_FENWYR(TMainBoard* board, const FENWYR_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_FENWYR;
    // As on the other boards, the id is stamped before the check, so a record with the wrong id or
    // size still leaves m_BoardId set.
    if (Config.BoardId != MAINBOARD_FENWYR || Config.Size != static_cast<i32>(sizeof(FENWYR_CONFIG))) return false;

    // This is reached only after the check passes, so a refused record leaves any earlier
    // connectors in place.
    board->ClearConnectors();
    board->m_Family = "Cyclone IV E";
    board->m_Device = "EP4CE40F29C7";
    board->m_Package = "FBGA";
    board->m_PinCount = 780;
    board->m_SpeedGrade = 7;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2 for Keyboard and Mouse", kPs2));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    if (Config.bEEPROM) board->AddConnector(NewPinGroup("I2C for EEPROM", kEeprom));
    // bAudio drives two groups, "Audio" above and this I2C group. With EEPROM also ticked, the
    // EEPROM bus comes between them.
    if (Config.bAudio) board->AddConnector(NewPinGroup("I2C for Audio", kAudioI2c));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Gigabit Ethernet", kEthernet));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bSRAM) board->AddConnector(NewPinGroup("SRAM", kSram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));

    // Only zero leaves the header out; any other id, including one that IsCard rejects, adds the
    // connector. GPIO_PIN_NUM and the slot runs go to NewMasterConnector together.
    if (Config.nGpioDaughterId != 0)
        board->AddConnector(NewMasterConnector(
            "GPIO", platform::Format("GPIO connect to %s", CardName(Config.nGpioDaughterId).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpioSlots));
    // Only the first entry of nHSMCDaughterId is read. The HSMC runs give 6 balls at positions 39
    // to 44, then nineteen runs of four starting every six positions from 47 to 155: 6 + 76 = 82
    // balls.
    if (Config.nHSMCDaughterId[0] != 0)
        board->AddConnector(NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", CardName(Config.nHSMCDaughterId[0]).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmcSlots));
    return true;
}
