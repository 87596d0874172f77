/*
 * Builds the board model for a Cyclone II FPGA in an 896-ball package from a JOSTEL_CONFIG record,
 * using the same steps as the Havrin board. It carries two TV decoders, two SDRAM chips with
 * separate tables, and a synchronous SRAM. DecoderText turns the two decoder flags into the text
 * that SharedI2cGroupName places in the shared I2C group's name. Its null result also serves as
 * the test for whether any decoder is ticked. The GPIO headers go to AddGpioHeaderMasters with the
 * card id, as on the Drumak and Havrin boards.
 */
#include "boards/cyclone_iv/CONFIG_JOSTEL.h"

#include "boards/cyclone_iv/SharedI2cGroup.h"
#include "model/GpioHeaders.h"
#include "model/PinTable.h"

namespace {

// Short aliases for the direction constants used in every row below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// CLOCK_28 runs at 28.6 MHz: 35 whole nanoseconds.
const TPinRow kClock[] = {
    {"CLOCK_50", "AD15", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_2", "D16", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_3", "R28", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_4", "R3", IN, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_28", "E16", IN, IOSTD_3V3_LVTTL, 35},
};
// The SMA input is an ordinary pin, not a clock.
const TPinRow kSma[] = {
    {"EXT_CLOCK", "R29", IN},
};
// The ball counts match the index ranges: eighteen for LEDR[0..17] and nine for LEDG[0..8].
const TPinRow kLed[] = {
    {"LEDR[0..17]", "AJ6 AK5 AJ5 AJ4 AK3 AH4 AJ3 AJ2 AH3 AD14 AC13 AB13 AC12 AB12 AC11 AD9 AD8 AJ7", OUT},
    {"LEDG[0..8]", "W27 W25 W23 Y27 Y24 Y23 AA27 AA24 AC14", OUT},
};
// The key group on this board is named "BUTTON" with signals BUTTON[0..3], where the other boards
// use KEY.
const TPinRow kButton[] = {
    {"BUTTON[0..3]", "T29 T28 U30 U29", IN},
};
// SW[7] on AD25 brings the nCEO line into the settings file.
const TPinRow kSwitch[] = {
    {"SW[0..17]", "AA23 AB26 AB25 AC27 AC26 AC24 AC23 AD25 AD24 AE27 W5 V10 U9 T9 L5 L4 L7 L8", IN},
};
// Each decimal point has its own row, so eight single outputs come before the eight seven-ball
// digit buses: 8 + 56 = 64 pins.
const TPinRow kSeg7[] = {
    {"HEX0_DP", "AF12", OUT},
    {"HEX1_DP", "AC17", OUT},
    {"HEX2_DP", "AC19", OUT},
    {"HEX3_DP", "M4", OUT},
    {"HEX4_DP", "L6", OUT},
    {"HEX5_DP", "K6", OUT},
    {"HEX6_DP", "K2", OUT},
    {"HEX7_DP", "G2", OUT},
    {"HEX0_D[0..6]", "AE8 AF9 AH9 AD10 AF10 AD11 AD12", OUT},
    {"HEX1_D[0..6]", "AG13 AE16 AF16 AG16 AE17 AF17 AD17", OUT},
    {"HEX2_D[0..6]", "AE7 AF7 AH5 AG4 AB18 AB19 AE19", OUT},
    {"HEX3_D[0..6]", "P6 P4 N10 N7 M8 M7 M6", OUT},
    {"HEX4_D[0..6]", "P1 P2 P3 N2 N3 M1 M2", OUT},
    {"HEX5_D[0..6]", "M3 L1 L2 L3 K1 K4 K5", OUT},
    {"HEX6_D[0..6]", "H6 H4 H7 H8 G4 F4 E4", OUT},
    {"HEX7_D[0..6]", "K3 J1 J2 H1 H2 H3 G1", OUT},
};
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "E1 E3 D2 D3 C1 C2 C3 B2", IO},
    {"LCD_BLON", "G3", OUT},
    {"LCD_RW", "F3", OUT},
    {"LCD_EN", "E2", OUT},
    {"LCD_RS", "F2", OUT},
    {"LCD_ON", "F1", OUT},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "E21", OUT},
    {"UART_RXD", "D21", IN},
    {"UART_CTS", "G22", OUT},
    {"UART_RTS", "F23", IN},
};
// The keyboard and the mouse each have their own clock and data pair, all four inout.
const TPinRow kPs2[] = {
    {"PS2_KBCLK", "F24", IO},
    {"PS2_KBDAT", "E24", IO},
    {"PS2_MSCLK", "D26", IO},
    {"PS2_MSDAT", "D25", IO},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "W28", IO},
    {"SD_CLK", "T26", OUT},
    {"SD_DAT", "W29", IO},
    {"SD_DAT3", "Y30", IO},
};
const TPinRow kVga[] = {
    {"VGA_HS", "J19", OUT},
    {"VGA_VS", "H19", OUT},
    {"VGA_SYNC", "B15", OUT},
    {"VGA_CLK", "D24", OUT},
    {"VGA_BLANK_N", "C15", OUT},
    {"VGA_R[0..9]", "D23 E23 E22 D22 H21 G21 H20 F20 E20 G20", OUT},
    {"VGA_G[0..9]", "A10 B11 A11 C12 B12 A12 C13 B13 B14 A14", OUT},
    {"VGA_B[0..9]", "B16 C16 A17 B17 C18 B18 B19 A19 C19 D19", OUT},
};
const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "F19", IO},
    {"AUD_ADCDAT", "E19", IN},
    {"AUD_DACLRCK", "G18", IO},
    {"AUD_DACDAT", "F18", OUT},
    {"AUD_XCK", "D17", OUT},
    {"AUD_BCLK", "E17", IO},
};
const TPinRow kI2c[] = {
    {"I2C_SCLK", "J18", OUT},
    {"I2C_SDAT", "H18", IO},
};
const TPinRow kEthernet[] = {
    {"ENET_CLK", "D27", OUT},
    {"ENET_CMD", "B27", OUT},
    {"ENET_CS_N", "C28", OUT},
    {"ENET_INT", "C27", IN},
    {"ENET_RD_N", "A28", OUT},
    {"ENET_WR_N", "B28", OUT},
    {"ENET_RST_N", "B29", OUT},
    {"ENET_DATA[0..15]", "A23 C22 B22 A22 B21 A21 B20 A20 B26 A26 B25 A25 C24 B24 A24 B23", IO},
};
// In the first decoder, TD_RESET_N is the only output; the sync, clock and data lines are inputs.
const TPinRow kTvDecoder1[] = {
    {"TD_HS", "E13", IN},
    {"TD_VS", "E14", IN},
    {"TD_CLK27", "G15", IN},
    {"TD_RESET_N", "D14", OUT},
    {"TD_DATA[0..7]", "A6 B6 A5 B5 B4 C4 A3 B3", IN},
};
// The second decoder's data bus is inout, the first one's input.
const TPinRow kTvDecoder2[] = {
    {"TD2_HS", "E15", IN},
    {"TD2_VS", "D15", IN},
    {"TD2_CLK27", "H15", IN},
    {"TD2_RESET_N", "B10", OUT},
    {"TD2_DATA[0..7]", "C10 A9 B9 C9 A8 B8 A7 B7", IO},
};
const TPinRow kUsb[] = {
    {"OTG_ADDR[0..1]", "E9 D8", OUT},
    {"OTG_CS_N", "E10", OUT},
    {"OTG_RD_N", "D10", OUT},
    {"OTG_WR_N", "E11", OUT},
    {"OTG_RST_N", "H14", OUT},
    {"OTG_INT[0..1]", "F13 J13", IN},
    {"OTG_DACK_N[0..1]", "D12 E12", OUT},
    {"OTG_DREQ[0..1]", "G12 F12", IN},
    {"OTG_FSPEED", "F7", IO},
    {"OTG_LSPEED", "F8", IO},
    {"OTG_DATA[0..15]", "H10 G9 G11 F11 J12 H12 H13 G13 D4 D5 D6 E7 D7 E8 D9 G10", IO},
};
const TPinRow kIr[] = {
    {"IRDA_TXD", "W21", OUT},
    {"IRDA_RXD", "W22", IN},
};
// Each SDRAM has a thirteen-bit address, DRAM0_ADDR[0..12] with thirteen balls, and a sixteen-bit
// inout data bus.
const TPinRow kSdram0[] = {
    {"DRAM0_BA[0..1]", "AA9 AA10", OUT},
    {"DRAM0_LDQM", "V9", OUT},
    {"DRAM0_UDQM", "AB6", OUT},
    {"DRAM0_RAS_N", "Y9", OUT},
    {"DRAM0_CAS_N", "W10", OUT},
    {"DRAM0_CKE", "AA8", OUT},
    {"DRAM0_CLK", "AD6", OUT},
    {"DRAM0_WE_N", "W9", OUT},
    {"DRAM0_CS_N", "Y10", OUT},
    {"DRAM0_DQ[0..15]", "AC1 AC2 AC3 AD1 AD2 AD3 AE1 AE2 AE3 AF1 AF2 AF3 AG2 AG3 AH1 AH2", IO},
    {"DRAM0_ADDR[0..12]", "AA4 AA5 AA6 AB5 AB7 AC4 AC5 AC6 AD4 AC7 Y8 AE4 AF4", OUT},
};
const TPinRow kSdram1[] = {
    {"DRAM1_BA[0..1]", "T7 T8", OUT},
    {"DRAM1_LDQM", "M10", OUT},
    {"DRAM1_UDQM", "U8", OUT},
    {"DRAM1_RAS_N", "N9", OUT},
    {"DRAM1_CAS_N", "N8", OUT},
    {"DRAM1_CKE", "L10", OUT},
    {"DRAM1_CLK", "G5", OUT},
    {"DRAM1_WE_N", "M9", OUT},
    {"DRAM1_CS_N", "P9", OUT},
    {"DRAM1_DQ[0..15]", "U1 U2 U3 V2 V3 W1 W2 W3 Y1 Y2 Y3 AA1 AA2 AA3 AB1 AB2", IO},
    {"DRAM1_ADDR[0..12]", "T5 T6 U4 U6 U7 V7 V8 W4 W7 W8 T4 Y4 Y7", OUT},
};
// SRAM_DQ spans two literals that the compiler joins. The trailing space after AK23 keeps it apart
// from AJ20, giving 16 + 16 = 32 balls for [0..31].
const TPinRow kSsram[] = {
    {"SRAM_ADDR[0..18]", "AG8 AF8 AH7 AG7 AG6 AG5 AE12 AG12 AD13 AE13 AF14 AG14 AE15 AF15 AC16 AF20 AG20 AE11 AF11",
     OUT},
    {"SRAM_DQ[0..31]",
     "AH10 AJ10 AK10 AJ11 AK11 AH12 AJ12 AH16 AK17 AJ17 AH17 AJ18 AH18 AK19 AJ19 AK23 "
     "AJ20 AK21 AJ21 AK22 AJ22 AH15 AJ15 AJ16 AK14 AJ14 AJ13 AH13 AK12 AK7 AJ8 AK8",
     IO},
    {"SRAM_ADSC_N", "AG17", OUT},
    {"SRAM_ADSP_N", "AC18", OUT},
    {"SRAM_ADV_N", "AD16", OUT},
    {"SRAM_BE_N[0..3]", "AC21 AC20 AD20 AH20", OUT},
    {"SRAM_CE1_N", "AH19", OUT},
    {"SRAM_CE2", "AG19", OUT},
    {"SRAM_CE3_N", "AD22", OUT},
    {"SRAM_CLK", "AD7", OUT},
    {"SRAM_DPA[0..3]", "AK9 AJ23 AK20 AJ9", IO},
    {"SRAM_GW_N", "AG18", OUT},
    {"SRAM_OE_N", "AD18", OUT},
    {"SRAM_WE_N", "AF18", OUT},
};
// FLASH_DQ[0..14] holds fifteen balls, and bit 15 has its own output row as FLASH_DQ15_AM1.
// FLASH_RY is listed here as an output.
const TPinRow kFlash[] = {
    {"FLASH_ADDR[0..21]",
     "AF24 AG24 AE23 AG23 AF23 AG22 AH22 AF22 AH27 AJ27 AH26 AJ26 AK26 AJ25 AK25 AH24 AG25 AF21 AD21 AK28 AJ28 AE20",
     OUT},
    {"FLASH_DQ[0..14]", "AF29 AE28 AE30 AD30 AC29 AB29 AA29 Y28 AF30 AE29 AD29 AC28 AC30 AB30 AA30", IO},
    {"FLASH_DQ15_AM1", "AE24", OUT},
    {"FLASH_BYTE_N", "Y29", OUT},
    {"FLASH_CE_N", "AG28", OUT},
    {"FLASH_OE_N", "AG29", OUT},
    {"FLASH_RESET_N", "AH28", OUT},
    {"FLASH_RY", "AH30", OUT},
    {"FLASH_WE_N", "AJ29", OUT},
    {"FLASH_WP_N", "AH29", OUT},
};

// 10 + 16 + 10 = 36 balls on 40 positions, with 11, 12, 29 and 30 left empty.
const TSlotRun kGpio0[] = {
    {1, 10, "T25 C30 T24 C29 E28 D29 E27 D28 E29 G25"},
    {13, 28, "E30 G26 F29 G29 F30 G30 H23 H29 G24 H30 J29 H25 J30 H24 J25 K24"},
    {31, 40, "J24 K25 L22 M21 L21 M22 N22 N25 N21 N24"},
};
const TSlotRun kGpio1[] = {
    {1, 10, "AH14 G27 AG15 G28 H27 L24 H28 L25 K27 L28"},
    {13, 28, "K28 L27 K29 M25 K30 M24 AF27 L29 AF28 L30 P26 P28 P25 P27 M29 R26"},
    {31, 40, "M30 R27 P24 N28 P23 N29 R23 P29 R22 P30"},
};

// The text of the ticked decoders in the shared I2C group's name.
const char* DecoderText(bool first, bool second) {
    // Both flags are tested first, so each single case below is reached only when just that flag
    // is set. Neither set returns nullptr, which CONFIG_JOSTEL reads as no decoder ticked.
    if (first && second) return "Tv-Decode 1 and 2";
    if (first) return "Tv-Decode 1";
    if (second) return "Tv-Decode 2";
    return nullptr;
}

}  // namespace

bool CONFIG_JOSTEL(TMainBoard* board, const JOSTEL_CONFIG& Config) {
    board->m_BoardId = MAINBOARD_JOSTEL;
    // The id is stamped before the check, so a rejected record still leaves m_BoardId set.
    if (Config.BoardId != MAINBOARD_JOSTEL || Config.Size != static_cast<i32>(sizeof(JOSTEL_CONFIG))) return false;
    // This runs before ClearConnectors, so a refused card id leaves the board's existing
    // connectors untouched.
    if (!GpioHeaderCardsFit(Config.nGpioDaughterId)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone II";
    board->m_Device = "EP2C70F896C6";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 6;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("Sma", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON", kButton));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    // One I2C group for the codec and both decoders, after "Audio" even when
    // only a decoder is ticked.
    const char* decoders = DecoderText(Config.bTvDecode1 != 0, Config.bTvDecode2 != 0);
    // With bAudio clear and only bTvDecode2 set, decoders is "Tv-Decode 2" and the call passes
    // false with that text. Audio alone passes true and nullptr. With all three clear, no I2C
    // group is added.
    if (Config.bAudio || decoders != nullptr)
        board->AddConnector(NewPinGroup(SharedI2cGroupName(Config.bAudio != 0, decoders), kI2c));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet", kEthernet));
    // Each decoder adds its own pin group; their I2C lines are already in the shared group above.
    if (Config.bTvDecode1) board->AddConnector(NewPinGroup("TV Decoder 1", kTvDecoder1));
    if (Config.bTvDecode2) board->AddConnector(NewPinGroup("TV Decoder 2", kTvDecoder2));
    if (Config.bUSB) board->AddConnector(NewPinGroup("USB OTG", kUsb));
    if (Config.bIR) board->AddConnector(NewPinGroup("IR", kIr));
    // The flags count from 1 while the group names and tables count from 0: bSDRAM1 adds "SDRAM0"
    // from kSdram0, and bSDRAM2 adds "SDRAM1" from kSdram1.
    if (Config.bSDRAM1) board->AddConnector(NewPinGroup("SDRAM0", kSdram0));
    if (Config.bSDRAM2) board->AddConnector(NewPinGroup("SDRAM1", kSdram1));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM", kSsram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));

    // This call is made whatever the card id is; the id and both headers' runs go to
    // AddGpioHeaderMasters.
    AddGpioHeaderMasters(board, Config.nGpioDaughterId, kGpio0, kGpio1);
    return true;
}
