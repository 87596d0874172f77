/*
 * Fills a TMainBoard with the pin map of one FPGA node of a Nellox_X2 board, taken from a config
 * record. CONFIG_NELLOX_X2 checks the record and the node index first, then sets the device
 * fields. It then adds one pin group per ticked on-board peripheral, built from the constant
 * TPinRow tables. Last come master connectors for the DDR2 socket and each HSMC port holding a
 * card, built from the TSlotRun tables. Connectors appear on the board in the order the
 * AddConnector calls run.
 */
#include "boards/stratix_iv/CONFIG_NELLOX_X2.h"

#include <iterator>
#include <string>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// One device name per board variant, indexed by Config.nBoardType once CONFIG_NELLOX_X2 has
// checked it against NELLOX_X2_VARIANT_NUM.
const char* const kDevices[NELLOX_X2_VARIANT_NUM] = {"EP4SGX230KF40C2", "EP4SGX530KH40C2"};

// On-board groups of one node, pins in output order; 3.3-V LVTTL unless a
// row says otherwise. Several control pins share the locations P4, P1 and N2
// with each other and with the bridge lanes, and several have no location:
// the board leaves them so.
const TPinRow kClock[] = {
    {"OSC_B[2..7]", "AC35 AW22 AW19 AC6 AB6 A19", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 20},
    {"CPU_RESET_n", "V34", PIN_DIR_INPUT},
};
// Rows are written in two forms. In one, a name or bus range sits in the first column with its
// locations in the second. In the other, the first column holds comma-separated name-location
// pairs and the second column is empty. A name written with no location after it is left without
// one.
const TPinRow kSma[] = {
    {"SMA_CLKIN_p B23, SMA_CLKIN_n A22", "", PIN_DIR_INPUT, IOSTD_LVDS},
    {"SMA_CLKOUT_p M20, SMA_CLKOUT_n L20", "", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"SMA_GXBCLK_p[0] G38, SMA_GXBCLK_n[0] G39, SMA_GXBCLK_p[1] W2, SMA_GXBCLK_n[1] W1", "", PIN_DIR_INPUT,
     IOSTD_LVDS},
};
// A bus range pairs with its location list in order, so LED[0] lands on AG30 and LED[7] on AB10.
const TPinRow kLed[] = {
    {"LED[0..7]", "AG30 AE30 AE31 AL34 AL35 AH32 AH33 AB10", PIN_DIR_OUTPUT},
};
const TPinRow kButton[] = {
    {"BUTTON[0..7]", "AB13 AB12 AB9 AC8 AH6 AH5 L7 K7", PIN_DIR_INPUT},
};
const TPinRow kSwitch[] = {
    {"SW[0..7]", "J7 K6 K5 J6 J5 M27 K27 J27", PIN_DIR_INPUT},
};
const TPinRow kTemperature[] = {
    {"TEMP_CLK", "P4", PIN_DIR_OUTPUT},
    {"TEMP_DATA", "P1", PIN_DIR_INOUT},
    {"TEMP_INT_n", "N2", PIN_DIR_INPUT},
};
const TPinRow kFan[] = {
    {"FAN_PWR_ON", "AP20", PIN_DIR_OUTPUT},
};
const TPinRow kLcd[] = {
    {"LCD_PWR_ON P4, LCD_BL_ON P4", "", PIN_DIR_OUTPUT},
};
// The LCD, temperature sensor and EEPROM share this one bus. It is added once whichever of them is
// ticked, under the name I2cBusName builds.
const TPinRow kI2cBus[] = {
    {"I2C_SDA", "P4", PIN_DIR_INOUT},
    {"I2C_SCL", "P4", PIN_DIR_OUTPUT},
};
// USB_RESET_n carries no location, unlike the other output lines of the FIFO.
const TPinRow kUsbFifo[] = {
    {"USB_D[0..7]", "AD19 AG19 AG18 AE18 AT17 AW18 AT18 AU18", PIN_DIR_INOUT},
    {"USB_RXF_n AE19, USB_TXE_n AF19, USB_CLKOUT AV19", "", PIN_DIR_INPUT},
    {"USB_RD_n AU17, USB_WR_n AV17, USB_OE_n AN19, USB_SIWU_n AM19, USB_RESET_n", "", PIN_DIR_OUTPUT},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "AV20", PIN_DIR_INOUT},
    {"SD_CLK", "AT19", PIN_DIR_OUTPUT},
    {"SD_WP_n", "AH18", PIN_DIR_INPUT},
    {"SD_DAT[0..3]", "AR20 AT20 AU19 AU20", PIN_DIR_INOUT},
};
// Port by port: the receive pair, then the transmit pair.
const TPinRow kEthernet[] = {
    {"ETH_RX_p[0] N33, ETH_RX_n[0] N34", "", PIN_DIR_INPUT}, {"ETH_TX_p[0] M32, ETH_TX_n[0] L32", "", PIN_DIR_OUTPUT},
    {"ETH_RX_p[1] J34, ETH_RX_n[1] J35", "", PIN_DIR_INPUT}, {"ETH_TX_p[1] P31, ETH_TX_n[1] P32", "", PIN_DIR_OUTPUT},
    {"ETH_RX_p[2] K34, ETH_RX_n[2] K35", "", PIN_DIR_INPUT}, {"ETH_TX_p[2] T30, ETH_TX_n[2] T31", "", PIN_DIR_OUTPUT},
    {"ETH_RX_p[3] U31, ETH_RX_n[3] V31", "", PIN_DIR_INPUT}, {"ETH_TX_p[3] R32, ETH_TX_n[3] R33", "", PIN_DIR_OUTPUT},
    {"ETH_INT", "M34", PIN_DIR_INPUT},
    {"ETH_MDIO", "M33", PIN_DIR_INOUT},
    {"ETH_MDC R30, ETH_RST_n", "", PIN_DIR_OUTPUT},
};
// Lane by lane, the receive pin before the transmit pin.
const TPinRow kPcie[] = {
    {"PCIE_RX_p[0]", "AU38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[0]", "AT36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[1]", "AR38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[1]", "AP36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[2]", "AJ38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[2]", "AH36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[3]", "AG38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[3]", "AF36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[4]", "AE38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[4]", "AD36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[5]", "AC38", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"PCIE_TX_p[5]", "AB36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[6]", "U38", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"PCIE_TX_p[6]", "T36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_RX_p[7]", "R38", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"PCIE_TX_p[7]", "P36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"PCIE_REFCLKI_p AN38, PCIE_REFCLKI_n AN39", "", PIN_DIR_INPUT, IOSTD_HCSL},
    {"PCIE_RESET_n", "", PIN_DIR_OUTPUT},
    {"PCIE_PREST_n, PCIE_PWRON", "", PIN_DIR_INPUT},
    {"PCIE_WAKE_n", "", PIN_DIR_OUTPUT},
};
// The transceiver link to the other FPGA.
const TPinRow kFpgaBridge[] = {
    {"FPGA_RX_p[0]", "AE2", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"FPGA_TX_p[0]", "AD4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[1]", "AC2", PIN_DIR_INPUT, IOSTD_1V4_PCML}, {"FPGA_TX_p[1]", "AB4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[2]", "U2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[2]", "T4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[3]", "R2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[3]", "P4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[4]", "N2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[4]", "M4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[5]", "L2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[5]", "K4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[6]", "E2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[6]", "D4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_RX_p[7]", "C2", PIN_DIR_INPUT, IOSTD_1V4_PCML},  {"FPGA_TX_p[7]", "B4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
    {"FPGA_REFCLK_p", "AA22", PIN_DIR_INPUT, IOSTD_HCSL},
};
// The bus the flash and the SSRAM share; the SSRAM alone uses 20 address
// lines, the flash all 25. The address bus counts from 1.
const TPinRow kSharedBus[] = {
    {"FSM_D[0..15]", "J25 M24 K24 J24 M23 N22 P22 R22 L23 K23 P23 N23 D25 G25 G24 F24", PIN_DIR_INOUT},
    {"FSM_A[1..20]", "M21 R20 N21 M22 G22 K22 J22 H22 D24 C24 J23 H23 E22 D22 G23 F23 E23 D23 D21 C22",
     PIN_DIR_OUTPUT},
};
// Address lines A21 to A25, appended after A1 to A20 only when flash is ticked. This keeps the
// shared group's address lines in order.
const TPinRow kSharedBusFlash[] = {
    {"FSM_A[21..25]", "A25 A24 B25 C25 D26", PIN_DIR_OUTPUT},
};
// Flash control lines are kept out of the shared bus because they are added only with flash, never
// for the SSRAM alone.
const TPinRow kFlashControl[] = {
    {"FLASH_RYBY_n", "L35", PIN_DIR_INPUT},
    {"FLASH_CLK A26, FLASH_RST_n W28, FLASH_OE_n, FLASH_WE_n, FLASH_ADV_n L34, FLASH_CS_n V28", "", PIN_DIR_OUTPUT},
};
// SSRAM control lines, added only when SSRAM is ticked; several have no location.
const TPinRow kSsramControl[] = {
    {"SSRAM_BWA_n, SSRAM_BWB_n, SSRAM_CLK N20, SSRAM_OE_n P20, SSRAM_WE_n, SSRAM_CKE_n, SSRAM_CE_n, SSRAM_ADV E25",
     "", PIN_DIR_OUTPUT},
};
// 32 data lines with 4 dm lines and 4 dqs pairs, 15 address lines and 3 bank lines. The dqs pairs
// and the clock pair use the differential standard; the rest use single-ended SSTL 1.5 V.
const TPinRow kDdr3[] = {
    {"DDR3_ba[0..2]", "J18 L14 K14", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"DDR3_dm[0..3]", "H13 B11 N16 G16", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"DDR3_dqs[0] F13, DDR3_dqsn[0] E13, DDR3_dqs[1] D14, DDR3_dqsn[1] C14, "
     "DDR3_dqs[2] K16, DDR3_dqsn[2] J16, DDR3_dqs[3] D15, DDR3_dqsn[3] C15",
     "", PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3_cke[0]", "A16", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"DDR3_clk[0] L13, DDR3_clk_n[0] K13", "", PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3_cs_n F17, DDR3_we_n C17, DDR3_ras_n D18, DDR3_cas_n C18, DDR3_reset_n F20, DDR3_odt G20", "",
     PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"DDR3_dq[0..31]",
     "E14 G13 J13 F14 G14 F12 H14 J12 B13 B10 A13 D11 C13 C11 A11 C12 "
     "K17 L16 P17 M16 M17 H17 N17 J17 E16 G15 C16 G17 B16 D16 F16 F15",
     PIN_DIR_INOUT, IOSTD_SSTL15_I},
    {"DDR3_addr[0..14]", "N15 K12 R18 A10 K15 D13 M14 A14 N13 M13 J15 R14 P16 B14 P18", PIN_DIR_OUTPUT,
     IOSTD_SSTL15_I},
};
// One I2C pair serves every HSMC port. It is added once when at least one port holds a card.
const TPinRow kHsmcI2c[] = {
    {"HSMC_SCL", "G26", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"HSMC_SDA", "F26", PIN_DIR_INOUT, IOSTD_2V5},
};

// Master connectors, 10 positions a run ("-": no FPGA pin).
const TSlotRun kDdr2Sodimm[] = {
    {1, 10, "- - - AW34 AV32 AW33 AV31 - - AW31"},
    {11, 20, "AW30 - AV29 AW28 - AW27 AW29 - AV28 AM25"},
    {21, 30, "- AN24 AP25 - AR25 AN25 - - AU26 AP28"},
    {31, 40, "AT26 AR28 - - AU25 AV26 AT25 AW26 - -"},
    {41, 50, "- - AN23 AM23 AP23 AU23 - - AU24 -"},
    {51, 60, "AT24 AM22 - - AT23 AL22 AR23 AL21 - -"},
    {61, 70, "AJ22 AK24 AH23 AJ23 - - AH22 AL23 - AK23"},
    {71, 80, "- - AE22 AF23 AE23 AF22 - - AT28 AN27"},
    {81, 90, "- - - AT29 AU27 AU29 - - AP26 AU28"},
    {91, 100, "AN26 AT27 AW23 AP27 - - AL27 AV23 AM26 AL25"},
    {101, 110, "AK27 AJ26 - - AK26 AE25 AK25 AE21 AJ25 AG21"},
    {111, 120, "- - AH26 AG20 AE24 AD21 - - AD25 -"},
    {121, 130, "- - AT14 AW12 AU14 AW11 - - AW13 AU11"},
    {131, 140, "AV13 - - AT12 AV14 AU12 AW14 - - AN13"},
    {141, 150, "AP13 AL15 AN14 - - AT13 AL13 AR13 - -"},
    {151, 160, "AP14 AL14 AR14 AM14 - - AN16 AW16 AN17 AT16"},
    {161, 170, "- - - AE20 - AF20 AR16 - AP16 AU16"},
    {171, 180, "- - AP17 AU15 AR17 AT15 - - AJ16 AH17"},
    {181, 190, "AM17 AE17 - - AF17 AL16 - AK16 AK17 -"},
    {191, 200, "AL17 AH16 - AG16 AG24 AH24 - AV25 - AW25"},
};

// HSMC-A and HSMC-B carry four transceiver lanes at positions 17 to 32; C and
// D have none.
const TSlotRun kHsmcA[] = {
    {1, 10, "- - - - - - - - - -"},
    {11, 20, "- - - - - - M36 N38 M37 N39"},
    {21, 30, "K36 L38 K37 L39 D36 E38 D37 E39 B36 C38"},
    {31, 40, "B37 C39 - - - - - - L8 AA5"},
    {41, 50, "T13 G5 T12 F5 - - H7 F7 G7 E7"},
    {51, 60, "- - R13 G6 P13 F6 - - R12 F10"},
    {61, 70, "R11 E10 - - N11 G9 N10 F9 - -"},
    {71, 80, "M10 D7 L10 C7 - - V12 W8 V11 W7"},
    {81, 90, "- - U10 V6 T9 U5 - - V10 R6"},
    {91, 100, "V9 R5 - - N9 R7 P8 P6 - -"},
    {101, 110, "T10 N6 R10 N5 - - R9 K6 R8 L5"},
    {111, 120, "- - K9 D9 J9 C9 - - K8 D8"},
    {121, 130, "J8 C8 - - M11 D5 L11 C5 - -"},
    {131, 140, "N12 D10 M12 C10 - - K10 G8 J10 F8"},
    {141, 150, "- - H10 D6 G10 C6 - - M8 N8"},
    {151, 160, "M7 N7 - - W12 W6 W11 W5 - -"},
};

// Same layout as kHsmcA: 16 runs cover positions 1 to 160, with positions 1 to 16 unmapped.
const TSlotRun kHsmcB[] = {
    {1, 10, "- - - - - - - - - -"},
    {11, 20, "- - - - - - AT4 AU2 AT3 AU1"},
    {21, 30, "AP4 AR2 AP3 AR1 AH4 AJ2 AH3 AJ1 AF4 AG2"},
    {31, 40, "AF3 AG1 - - - - - - AB11 AC5"},
    {41, 50, "AN10 AV10 AP10 AW10 - - AH11 AV8 AJ11 AW8"},
    {51, 60, "- - AG12 AT10 AH12 AU10 - - AF13 AP8"},
    {61, 70, "AG13 AR8 - - AN9 AT9 AP9 AU9 - -"},
    {71, 80, "AN7 AT8 AP7 AU8 - - AH9 AN6 AH8 AN5"},
    {81, 90, "- - AK8 AP6 AK7 AP5 - - AE11 AM6"},
    {91, 100, "AE10 AM5 - - AF11 AJ6 AF10 AJ5 - -"},
    {101, 110, "AG10 AL6 AG9 AL5 - - AD10 AK6 AD9 AK5"},
    {111, 120, "- - AK9 AV5 AL9 AW4 - - AL8 AT7"},
    {121, 130, "AM8 AU7 - - AH10 AT6 AJ10 AU6 - -"},
    {131, 140, "AE13 AR5 AE12 AT5 - - AD13 AV7 AD12 AW7"},
    {141, 150, "- - AL10 AW6 AM10 AW5 - - AG8 AG6"},
    {151, 160, "AG7 AG5 - - AC11 AF6 AC10 AE5 - -"},
};

// The first 38 positions have no FPGA pin; mapped pins start at position 39 (AF29).
const TSlotRun kHsmcC[] = {
    {1, 10, "- - - - - - - - - -"},
    {11, 20, "- - - - - - - - - -"},
    {21, 30, "- - - - - - - - - -"},
    {31, 40, "- - - - - - - - AF29 AC34"},
    {41, 50, "AC26 AT34 AD26 AR34 - - AD27 AN33 AE27 AP34"},
    {51, 60, "- - AJ31 AT33 AH30 AU33 - - AK32 AP32"},
    {61, 70, "AL32 AR32 - - AG29 AP35 AH29 AR35 - -"},
    {71, 80, "AK31 AN30 AL31 AP30 - - AB30 AU34 AB31 AV34"},
    {81, 90, "- - AB27 AC31 AB28 AC32 - - AC28 AJ34"},
    {91, 100, "AC29 AJ35 - - AG31 AH34 AG32 AH35 - -"},
    {101, 110, "AD28 AK35 AD29 AK34 - - AE29 AT31 AE28 AU31"},
    {111, 120, "- - AE26 AM31 AF26 AN31 - - AK30 AR31"},
    {121, 130, "AL30 AT30 - - AG28 AT32 AH28 AU32 - -"},
    {131, 140, "AG27 AN32 AH27 AP33 - - AL29 AM34 AM29 AM35"},
    {141, 150, "- - AJ29 AJ32 AK29 AK33 - - AD30 AN34"},
    {151, 160, "AD31 AN35 - - AG34 AF34 AG35 AE35 - -"},
};

// Laid out like kHsmcC, with positions 1 to 38 unmapped.
const TSlotRun kHsmcD[] = {
    {1, 10, "- - - - - - - - - -"},
    {11, 20, "- - - - - - - - - -"},
    {21, 30, "- - - - - - - - - -"},
    {31, 40, "- - - - - - - - W32 AB34"},
    {41, 50, "K30 C32 J30 B32 - - N28 D31 M28 C31"},
    {51, 60, "- - J32 D35 H32 C35 - - N31 F31"},
    {61, 70, "M31 E31 - - N30 D33 M30 C33 - -"},
    {71, 80, "N29 H31 M29 G31 - - L31 D34 K31 C34"},
    {81, 90, "- - T28 G35 R28 F35 - - T27 F32"},
    {91, 100, "R27 E32 - - K32 F34 J33 E34 - -"},
    {101, 110, "R29 G33 P29 F33 - - L29 H34 K29 H35"},
    {111, 120, "- - C27 A28 D27 A27 - - B31 C28"},
    {121, 130, "A31 B28 - - C29 B29 C30 A29 - -"},
    {131, 140, "D28 F28 F27 E28 - - G27 E29 H26 D29"},
    {141, 150, "- - J26 H28 G29 G28 - - L25 L26"},
    {151, 160, "K28 K26 - - M25 W34 N25 W35 - -"},
};

// Indexed by port number p. The A to D order must match the 'A' + p letter and MASTER_CONN_HSMC_A
// + p used in the HSMC loop, or a port would get another port's pins.
const TSlotRun* const kHsmc[NELLOX_X2_HSMC_NUM] = {kHsmcA, kHsmcB, kHsmcC, kHsmcD};
// The run counts travel beside the pointers because kHsmc holds bare pointers, and a pointer no
// longer carries its array's length.
const size_t kHsmcRuns[NELLOX_X2_HSMC_NUM] = {std::size(kHsmcA), std::size(kHsmcB), std::size(kHsmcC),
                                              std::size(kHsmcD)};

// "LCD+Temperatur+EEPROM I2C Shared Bus", naming the devices on the bus.
std::string I2cBusName(const NELLOX_X2_NODE_CONFIG& node) {
    std::string name;
    // Puts "+" only between device names, never first. With bLCD and bEEPROM set, the result is
    // "LCD+EEPROM I2C Shared Bus".
    auto add = [&name](const char* device) {
        if (!name.empty()) name += "+";
        name += device;
    };
    if (node.bLCD) add("LCD");
    if (node.bTemp) add("Temperatur");
    if (node.bEEPROM) add("EEPROM");
    // With no device ticked the name would start with a space. The caller never reaches that case,
    // since it calls this only when one of the three flags is set.
    return name + " I2C Shared Bus";
}

}  // namespace

// Builds the board for node f, where f selects Config.F[f]. Returns false when the record's id or
// size is wrong, f or nBoardType is out of range, bMax2 is set, or a daughter id names no known
// card. All of these checks run before ClearConnectors, so a refused record leaves the board's
// connectors as they were.
bool CONFIG_NELLOX_X2(TMainBoard* board, const NELLOX_X2_CONFIG& Config, int f) {
    // Written before any check, so m_BoardId holds the Nellox_X2 id even when the call returns
    // false.
    board->m_BoardId = MAINBOARD_NELLOX_X2;
    // The size check refuses a record whose byte size differs from this build's NELLOX_X2_CONFIG,
    // so its fields are not read at the wrong offsets.
    if (Config.BoardId != MAINBOARD_NELLOX_X2 || Config.Size != static_cast<i32>(sizeof(NELLOX_X2_CONFIG)))
        return false;
    // nBoardType indexes kDevices and f indexes Config.F, so both bounds are checked here before
    // either is used.
    if (f < 0 || f >= NELLOX_X2_NODE_NUM || Config.nBoardType >= NELLOX_X2_VARIANT_NUM) return false;
    const NELLOX_X2_NODE_CONFIG& node = Config.F[f];
    if (node.bMax2 != 0) return false;
    // A zero id marks an empty port and passes. Every other id must be a known card, or HSMC
    // naming below would have no card to name.
    for (u8 card : node.nHSMCDaughterId)
        if (card != 0 && !TDaughterBoard::IsCard(card)) return false;

    // Removes connectors left from an earlier call, so building the board twice does not add each
    // group twice.
    board->ClearConnectors();
    board->m_Family = "Stratix IV";
    board->m_Device = kDevices[Config.nBoardType];
    board->m_Package = "FBGA";
    board->m_PinCount = 1517;
    board->m_SpeedGrade = 2;

    // Each ticked flag adds its group independently. Peripherals that share locations, such as P4,
    // all land on the board if ticked together.
    if (node.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (node.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (node.bLED) board->AddConnector(NewPinGroup("LED x 8", kLed));
    if (node.bButton) board->AddConnector(NewPinGroup("BUTTON x 8", kButton));
    if (node.bSwitch) board->AddConnector(NewPinGroup("SWITCH x 8", kSwitch));
    if (node.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemperature));
    if (node.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    // The LCD group is also added when only the EEPROM is ticked. The temperature sensor alone
    // does not add it.
    if (node.bLCD || node.bEEPROM) board->AddConnector(NewPinGroup("16x2 Character LCD", kLcd));
    if (node.bLCD || node.bTemp || node.bEEPROM) board->AddConnector(NewPinGroup(I2cBusName(node), kI2cBus));
    if (node.bUSB) board->AddConnector(NewPinGroup("High-Speed USB-FIFO", kUsbFifo));
    if (node.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (node.bEthernet) board->AddConnector(NewPinGroup("Ethernet x 4", kEthernet));
    if (node.bPCIe) board->AddConnector(NewPinGroup("PCIe x 8", kPcie));
    if (node.bFPGABridge) board->AddConnector(NewPinGroup("FPGA Bridge (Transceiver x 8)", kFpgaBridge));
    // The group is built before it is added, so the flash-only address lines can be appended
    // first. With SSRAM alone it holds 16 data and 20 address lines; with flash it holds 25
    // address lines.
    if (node.bFlash || node.bSSRAM) {
        TConnector* bus = NewPinGroup("Flash and SRAM Address/Data Share Bus", kSharedBus);
        if (node.bFlash) AddPinRows(bus, kSharedBusFlash);
        board->AddConnector(bus);
    }
    if (node.bFlash) board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    if (node.bSSRAM) board->AddConnector(NewPinGroup("SSRAM Control", kSsramControl));
    if (node.bDDR3) board->AddConnector(NewPinGroup("DDR3", kDdr3));
    // The DDR2 socket is one master connector, spread over its slot positions by the kDdr2Sodimm
    // runs.
    if (node.bDDR2)
        board->AddConnector(NewMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM,
                                               MASTER_CONN_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM, kDdr2Sodimm));
    // Tracks whether any port got a card, so the shared HSMC I2C group is added only once and only
    // when needed.
    bool anyHsmc = false;
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p) {
        const u8 card = node.nHSMCDaughterId[p];
        if (card == 0) continue;
        anyHsmc = true;
        // Port p maps to letter, table and master id together. For p = 2 that gives 'C', kHsmcC
        // and MASTER_CONN_HSMC_A + 2.
        const char letter = static_cast<char>('A' + p);
        // The first name is the short "HSMC-C"; the second appends "connect to" and the card's
        // board name.
        board->AddConnector(NewMasterConnector(
            platform::Format("HSMC-%c", letter),
            platform::Format("HSMC-%c connect to %s", letter, TDaughterBoard::BoardName(card).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A + p, HSMC_PIN_NUM, kHsmc[p], kHsmcRuns[p]));
    }
    // Added after the loop, so the shared I2C group follows all HSMC connectors in the board's
    // list.
    if (anyHsmc) board->AddConnector(NewPinGroup("HSMC I2C", kHsmcI2c));
    return true;
}
