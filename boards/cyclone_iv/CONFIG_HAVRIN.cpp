/*
 * Builds the board model for a Cyclone II FPGA in a 672-ball package from a HAVRIN_CONFIG record.
 * The steps are the same as on the Drumak board: check the record and the GPIO header cards, clear
 * the board, set the identity, add one pin group per set flag in a fixed order, then pass both
 * headers' slot runs to AddGpioHeaderMasters. The one group shared between peripherals is the I2C
 * bus. It is added once when the audio codec, the TV decoder or both are ticked, under a name
 * SharedI2cGroupName builds from those two choices.
 */
#include "boards/cyclone_iv/CONFIG_HAVRIN.h"

#include "boards/cyclone_iv/SharedI2cGroup.h"
#include "model/GpioHeaders.h"
#include "model/PinTable.h"

namespace {

// Short aliases for the direction constants used in every row below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

const TPinRow kClock[] = {
    {"CLOCK_50", "N2", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_27", "D13", IN, IOSTD_3V3_LVTTL, 37},
};
// The SMA input is an ordinary pin, not a clock.
const TPinRow kSma[] = {
    {"EXT_CLOCK", "P26", IN},
};
// The ball counts match the index ranges: eighteen for LEDR[0..17] and nine for LEDG[0..8].
const TPinRow kLed[] = {
    {"LEDR[0..17]", "AE23 AF23 AB21 AC22 AD22 AD23 AD21 AC21 AA14 Y13 AA13 AC14 AD15 AE15 AF13 AE13 AE12 AD12", OUT},
    {"LEDG[0..8]", "AE22 AF22 W19 V18 U18 U17 AA20 Y18 Y12", OUT},
};
const TPinRow kKey[] = {
    {"KEY[0..3]", "G26 N23 P23 W26", IN},
};
const TPinRow kSwitch[] = {
    {"SW[0..17]", "N25 N26 P25 AE14 AF14 AD13 AC13 C13 B13 A13 N1 P1 P2 T7 U3 U4 V1 V2", IN},
};
// Eight digits, HEX0_D to HEX7_D, with seven balls each make 56 outputs; this board's table has no
// decimal-point rows.
const TPinRow kSeg7[] = {
    {"HEX0_D[0..6]", "AF10 AB12 AC12 AD11 AE11 V14 V13", OUT},
    {"HEX1_D[0..6]", "V20 V21 W21 Y22 AA24 AA23 AB24", OUT},
    {"HEX2_D[0..6]", "AB23 V22 AC25 AC26 AB26 AB25 Y24", OUT},
    {"HEX3_D[0..6]", "Y23 AA25 AA26 Y26 Y25 U22 W24", OUT},
    {"HEX4_D[0..6]", "U9 U1 U2 T4 R7 R6 T3", OUT},
    {"HEX5_D[0..6]", "T2 P6 P7 T9 R5 R4 R3", OUT},
    {"HEX6_D[0..6]", "R2 P4 P3 M2 M3 M5 M4", OUT},
    {"HEX7_D[0..6]", "L3 L2 L9 L6 L7 P9 N9", OUT},
};
// LCD_ON sits on "l4", stored in lower case.
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "J1 J2 H1 H2 J4 J3 H4 H3", IO},
    {"LCD_BLON", "K2", OUT},
    {"LCD_RW", "K4", OUT},
    {"LCD_EN", "K3", OUT},
    {"LCD_RS", "K1", OUT},
    {"LCD_ON", "l4", OUT},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "B25", OUT},
    {"UART_RXD", "C25", IN},
};
const TPinRow kPs2[] = {
    {"PS2_CLK", "D26", IO},
    {"PS2_DAT", "C24", IO},
};
// SD_DAT is a single pin here, not a bus, next to SD_DAT3.
const TPinRow kSdCard[] = {
    {"SD_CMD", "Y21", IO},
    {"SD_CLK", "AD25", OUT},
    {"SD_DAT", "AD24", IO},
    {"SD_DAT3", "AC23", IO},
};
const TPinRow kVga[] = {
    {"VGA_HS", "A7", OUT},
    {"VGA_VS", "D8", OUT},
    {"VGA_SYNC", "B7", OUT},
    {"VGA_CLK", "B8", OUT},
    {"VGA_BLANK", "D6", OUT},
    {"VGA_R[0..9]", "C8 F10 G10 D9 C9 A8 H11 H12 F11 E10", OUT},
    {"VGA_G[0..9]", "B9 A9 C10 D10 B10 A10 G11 D11 E12 D12", OUT},
    {"VGA_B[0..9]", "J13 J14 F12 G12 J10 J11 C11 B11 C12 B12", OUT},
};
const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "C5", IO},
    {"AUD_ADCDAT", "B5", IN},
    {"AUD_DACLRCK", "C6", IO},
    {"AUD_DACDAT", "A4", OUT},
    {"AUD_XCK", "A5", OUT},
    {"AUD_BCLK", "B4", IO},
};
// No single flag owns this table. The one NewPinGroup call below takes it when bAudio or bTvDecode
// is set.
const TPinRow kI2c[] = {
    {"I2C_SCLK", "A6", OUT},
    {"I2C_SDAT", "B6", IO},
};
// The sixteen-bit ENET_DATA bus is inout, and every control line is an output except ENET_INT.
const TPinRow kEthernet[] = {
    {"ENET_CLK", "B24", OUT},
    {"ENET_CMD", "A21", OUT},
    {"ENET_CS_N", "A23", OUT},
    {"ENET_INT", "B21", IN},
    {"ENET_RD_N", "A22", OUT},
    {"ENET_WR_N", "B22", OUT},
    {"ENET_RST_N", "B23", OUT},
    {"ENET_DATA[0..15]", "D17 C17 B18 A18 B17 A17 B16 B15 B20 A20 C19 D19 B19 A19 E18 D18", IO},
};
// TD_CLK27 is an ordinary input, not a clock.
const TPinRow kTvDecoder[] = {
    {"TD_HS", "D5", IN},
    {"TD_VS", "K9", IN},
    {"TD_CLK27", "C16", IN},
    {"TD_RESET", "C4", OUT},
    {"TD_DATA[0..7]", "J9 E8 H8 H10 G9 F9 D7 C7", IN},
};
// OTG_INT and OTG_DREQ are two-bit input buses, OTG_DACK_N is a two-bit output bus, and the
// sixteen data lines are inout.
const TPinRow kUsb[] = {
    {"OTG_ADDR[0..1]", "K7 F2", OUT},
    {"OTG_CS_N", "F1", OUT},
    {"OTG_RD_N", "G2", OUT},
    {"OTG_WR_N", "G1", OUT},
    {"OTG_RST_N", "G5", OUT},
    {"OTG_INT[0..1]", "B3 C3", IN},
    {"OTG_DACK_N[0..1]", "C2 B2", OUT},
    {"OTG_DREQ[0..1]", "F6 E5", IN},
    {"OTG_FSPEED", "F3", IO},
    {"OTG_LSPEED", "G6", IO},
    {"OTG_DATA[0..15]", "F4 D2 D1 F7 J5 J8 J7 H6 E2 E1 K6 K5 G4 G3 J6 K8", IO},
};
// IRDA_TXD on AE24 brings the nCEO line into the settings file.
const TPinRow kIr[] = {
    {"IRDA_TXD", "AE24", OUT},
    {"IRDA_RXD", "AE25", IN},
};
const TPinRow kSdram[] = {
    {"DRAM_BA[0..1]", "AE2 AE3", OUT},
    {"DRAM_LDQM", "AD2", OUT},
    {"DRAM_UDQM", "Y5", OUT},
    {"DRAM_RAS_N", "AB4", OUT},
    {"DRAM_CAS_N", "AB3", OUT},
    {"DRAM_CKE", "AA6", OUT},
    {"DRAM_CLK", "AA7", OUT},
    {"DRAM_WE_N", "AD3", OUT},
    {"DRAM_CS_N", "AC3", OUT},
    {"DRAM_DQ[0..15]", "V6 AA2 AA1 Y3 Y4 R8 T8 V7 W6 AB2 AB1 AA4 AA3 AC2 AC1 AA5", IO},
    {"DRAM_ADDR[0..11]", "T6 V4 V3 W2 W1 U6 U7 U5 W4 W3 Y1 V5", OUT},
};
const TPinRow kSram[] = {
    {"SRAM_ADDR[0..17]", "AE4 AF4 AC5 AC6 AD4 AD5 AE5 AF5 AD6 AD7 V10 V9 AC7 W8 W10 Y10 AB8 AC8", OUT},
    {"SRAM_DQ[0..15]", "AD8 AE6 AF6 AA9 AA10 AB10 AA11 Y11 AE7 AF7 AE8 AF8 W11 W12 AC9 AC10", IO},
    {"SRAM_WE_N", "AE10", OUT},
    {"SRAM_OE_N", "AD10", OUT},
    {"SRAM_UB_N", "AF9", OUT},
    {"SRAM_LB_N", "AE9", OUT},
    {"SRAM_CE_N", "AC11", OUT},
};
const TPinRow kFlash[] = {
    {"FL_ADDR[0..21]",
     "AC18 AB18 AE19 AF19 AE18 AF18 Y16 AA16 AD17 AC17 AE17 AF17 W16 W15 AC16 AD16 AE16 AC15 AB15 AA15 Y15 Y14",
     OUT},
    {"FL_DQ[0..7]", "AD19 AC19 AF20 AE20 AB20 AC20 AF21 AE21", IO},
    {"FL_CE_N", "V17", OUT},
    {"FL_OE_N", "W17", OUT},
    {"FL_RST_N", "AA18", OUT},
    {"FL_WE_N", "AA17", OUT},
};

// 10 + 16 + 10 = 36 balls on 40 positions, with 11, 12, 29 and 30 left empty, the same layout as
// the Drumak headers.
const TSlotRun kGpio0[] = {
    {1, 10, "D25 J22 E26 E25 F24 F23 J21 J20 F25 F26"},
    {13, 28, "N18 P18 G23 G24 K22 G25 H23 H24 J23 J24 H25 H26 H19 K18 K19 K21"},
    {31, 40, "K23 K24 L21 L20 J25 J26 L23 L24 L25 L19"},
};
const TSlotRun kGpio1[] = {
    {1, 10, "K25 K26 M22 M23 M19 M20 N20 M21 M24 M25"},
    {13, 28, "N24 P24 R25 R24 R20 T22 T23 T24 T25 T18 T21 T20 U26 U25 U23 U24"},
    {31, 40, "R19 T19 U20 U21 V26 V25 V24 V23 W25 W23"},
};

}  // namespace

bool CONFIG_HAVRIN(TMainBoard* board, const HAVRIN_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_HAVRIN;
    // The id is stamped before the check, so a rejected record still leaves m_BoardId set.
    if (Config.BoardId != MAINBOARD_HAVRIN || Config.Size != static_cast<i32>(sizeof(HAVRIN_CONFIG))) return false;
    // This runs before ClearConnectors, so a refused card id leaves the board's existing
    // connectors untouched.
    if (!GpioHeaderCardsFit(Config.nGpioDaughterId)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone II";
    board->m_Device = "EP2C35F672C6";
    board->m_PinCount = 672;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 6;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("Sma", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    // In the shared I2C call that follows, bAudio clear with bTvDecode set passes false and
    // "Tv-Decode". Both set passes true and "Tv-Decode", and audio alone passes true and nullptr.
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    // One I2C group for the codec and the decoder, after "Audio" even when
    // only the decoder is ticked.
    if (Config.bAudio || Config.bTvDecode)
        board->AddConnector(
            NewPinGroup(SharedI2cGroupName(Config.bAudio != 0, Config.bTvDecode ? "Tv-Decode" : nullptr), kI2c));
    // Ethernet comes after the shared I2C group. With audio off and the decoder on, the order
    // reads ..., VGA, I2C group, Ethernet, TV Decoder.
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet", kEthernet));
    // The decoder's own pins form a group separate from its I2C lines, which sit in the shared
    // group above.
    if (Config.bTvDecode) board->AddConnector(NewPinGroup("TV Decoder", kTvDecoder));
    if (Config.bUSB) board->AddConnector(NewPinGroup("USB OTG", kUsb));
    if (Config.bIR) board->AddConnector(NewPinGroup("IR", kIr));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bSRAM) board->AddConnector(NewPinGroup("SRAM", kSram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));

    // This call is made whatever the card id is; the id and both headers' runs go to
    // AddGpioHeaderMasters.
    AddGpioHeaderMasters(board, Config.nGpioDaughterId, kGpio0, kGpio1);
    return true;
}
