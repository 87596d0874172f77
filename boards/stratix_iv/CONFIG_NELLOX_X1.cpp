/*
 * Turns a Nellox X1 settings record into the board's pin table. It first stores a byte copy of the
 * record on the board. It then checks the id, size, variant, the bMax2 flag and every GPIO and
 * HSMC card id, and only then clears and refills the connectors. Ticked peripherals become pin
 * groups built from the row tables below; some groups are assembled from several tables, so one
 * flag can extend another flag's group. The two DDR2 sockets, the GPIO headers and the HSMC ports
 * become master connectors built from position runs. Three HSMC positions are then forced to
 * inputs, and one shared I2C group is added when any HSMC port has a card.
 */
#include "boards/stratix_iv/CONFIG_NELLOX_X1.h"

#include <cstring>
#include <iterator>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Indexed by nBoardType. kVariantCount must stay equal to this array's length, because the
// nBoardType check uses it.
const char* const kDevices[] = {"EP4SGX230KF40C2", "EP4SGX530KH40C2"};  // nBoardType 0, 1
const int kVariantCount = 2;

// On-board groups, pins in output order.
const TPinRow kOsc50Bank2[] = {
    {"OSC_50_BANK2", "AC35", PIN_DIR_INPUT, IOSTD_2V5, 20},
};
// The oscillators of banks 3 to 7 (banks 0 and 1 have none) and the global
// clock pins.
const TPinRow kClockRest[] = {
    {"OSC_50_BANK3 AV22, OSC_50_BANK4 AV19", "", PIN_DIR_INPUT, IOSTD_1V8, 20},
    {"OSC_50_BANK5", "AC6", PIN_DIR_INPUT, IOSTD_3V0_PCIX, 20},
    {"OSC_50_BANK6", "AB6", PIN_DIR_INPUT, IOSTD_2V5, 20},
    {"OSC_50_BANK7", "A19", PIN_DIR_INPUT, IOSTD_1V8, 20},
    {"GCLKOUT_FPGA", "AH19", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"GCLKIN", "A21", PIN_DIR_INPUT, IOSTD_1V8},
    {"PLL_CLKIN_p", "B22", PIN_DIR_INPUT, IOSTD_LVDS},
};
// Only the two MAX I2C lines. The OSC_50_BANK2 and CPU_RESET_n pins that bExtPLL also brings in
// come from their own tables.
const TPinRow kExtPll[] = {
    {"MAX_I2C_SCLK", "AP24", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"MAX_I2C_SDAT", "AN22", PIN_DIR_INOUT, IOSTD_1V8},
};
const TPinRow kSma[] = {
    {"SMA_CLKIN_p", "B23", PIN_DIR_INPUT, IOSTD_LVDS},
    {"SMA_CLKOUT_p", "M20", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"SMA_GXBCLK_p", "W2", PIN_DIR_INPUT, IOSTD_LVDS},
};
// Eight LEDs as one bus row, LED[0] on V28.
const TPinRow kLed[] = {
    {"LED[0..7]", "V28 W28 R29 P29 N29 M29 M30 N30", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// The four buttons and EXT_IO are on the 3.0-V PCI-X standard. CPU_RESET_n is 2.5-V and kept in
// kCpuReset so that it can also be emitted on its own.
const TPinRow kButtons[] = {
    {"BUTTON[0..3]", "AH5 AG5 AG7 AG8", PIN_DIR_INPUT, IOSTD_3V0_PCIX},
    {"EXT_IO", "AC11", PIN_DIR_INOUT, IOSTD_3V0_PCIX},
};
// Appended to the button group when bButton is set, or emitted alone as "CPU_RESET_n" when only
// bExtPLL is set.
const TPinRow kCpuReset[] = {
    {"CPU_RESET_n", "V34", PIN_DIR_INPUT, IOSTD_2V5},
};
const TPinRow kDipSwitch[] = {
    {"SW[0..7]", "AB13 AB12 AB11 AB10 AB9 AC8 AH6 AG6", PIN_DIR_INPUT, IOSTD_3V0_PCIX},
};
// SLIDE_SW[2] is on a 3.0-V PCI-X pin while its neighbours are 2.5-V, which splits the four
// switches into three rows.
const TPinRow kSlideSwitch[] = {
    {"SLIDE_SW[0..1]", "J7 K7", PIN_DIR_INPUT, IOSTD_2V5},
    {"SLIDE_SW[2]", "AK6", PIN_DIR_INPUT, IOSTD_3V0_PCIX},
    {"SLIDE_SW[3]", "L7", PIN_DIR_INPUT, IOSTD_2V5},
};
// Each display lists its seven segments, D[0..6], and then its decimal point, display 0 first.
const TPinRow kSeg7[] = {
    {"SEG0_D[0..6]", "L34 M34 M33 H31 J33 L35 K32", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"SEG0_DP", "AL34", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"SEG1_D[0..6]", "E31 F31 G31 C34 C33 D33 D34", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"SEG1_DP", "AL35", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// Clock out, data both ways and an interrupt in, all 1.8-V.
const TPinRow kTemperature[] = {
    {"TEMP_SMCLK", "AN18", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"TEMP_SMDAT", "AP18", PIN_DIR_INOUT, IOSTD_1V8},
    {"TEMP_INT_n", "AP19", PIN_DIR_INPUT, IOSTD_1V8},
};
// Clock and data-in share an output row; the two chip selects form a two-pin bus.
const TPinRow kCurrent[] = {
    {"CSENSE_SCK AH13, CSENSE_SDI AJ13", "", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"CSENSE_SDO", "AK14", PIN_DIR_INPUT, IOSTD_1V8},
    {"CSENSE_ADC_FO", "AK13", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"CSENSE_CS_n[0..1]", "AG14 AG15", PIN_DIR_OUTPUT, IOSTD_1V8},
};
const TPinRow kFan[] = {
    {"FAN_CTRL", "AP20", PIN_DIR_OUTPUT, IOSTD_1V8},
};
// Clock out and data both ways, 2.5-V.
const TPinRow kEeprom[] = {
    {"EEP_SCL", "G33", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"EEP_SDA", "F33", PIN_DIR_INOUT, IOSTD_2V5},
};
// Four data lines as one bidirectional bus, all on 1.8-V.
const TPinRow kSdCard[] = {
    {"SD_CMD", "AV20", PIN_DIR_INOUT, IOSTD_1V8},
    {"SD_CLK", "AT19", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"SD_WP_n", "AH18", PIN_DIR_INPUT, IOSTD_1V8},
    {"SD_DAT[0..3]", "AR20 AT20 AU19 AU20", PIN_DIR_INOUT, IOSTD_1V8},
};
// Each row groups two pins of one direction: receive and RTS as inputs, transmit and CTS as
// outputs.
const TPinRow kRs232[] = {
    {"UART_RXD AH32, UART_RTS AH33", "", PIN_DIR_INPUT, IOSTD_2V5},
    {"UART_TXD AN34, UART_CTS AN35", "", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// Port by port: receive, transmit, management data and clock, interrupt.
const TPinRow kEthernet[] = {
    {"ETH_RX_p[0]", "U31", PIN_DIR_INPUT, IOSTD_LVDS},    {"ETH_TX_p[0]", "T30", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"ETH_MDIO[0]", "W32", PIN_DIR_INOUT, IOSTD_2V5},     {"ETH_MDC[0]", "R30", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"ETH_INT_n[0]", "B20", PIN_DIR_INPUT, IOSTD_1V8},
    {"ETH_RX_p[1]", "N33", PIN_DIR_INPUT, IOSTD_LVDS},    {"ETH_TX_p[1]", "R32", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"ETH_MDIO[1]", "J5", PIN_DIR_INOUT, IOSTD_2V5},      {"ETH_MDC[1]", "J6", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"ETH_INT_n[1]", "AG30", PIN_DIR_INPUT, IOSTD_2V5},
    {"ETH_RX_p[2]", "K34", PIN_DIR_INPUT, IOSTD_LVDS},    {"ETH_TX_p[2]", "M32", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"ETH_MDIO[2]", "K5", PIN_DIR_INOUT, IOSTD_2V5},      {"ETH_MDC[2]", "K6", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"ETH_INT_n[2]", "AE30", PIN_DIR_INPUT, IOSTD_2V5},
    {"ETH_RX_p[3]", "J34", PIN_DIR_INPUT, IOSTD_LVDS},    {"ETH_TX_p[3]", "P31", PIN_DIR_OUTPUT, IOSTD_LVDS},
    {"ETH_MDIO[3]", "N8", PIN_DIR_INOUT, IOSTD_2V5},      {"ETH_MDC[3]", "N7", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"ETH_INT_n[3]", "AE31", PIN_DIR_INPUT, IOSTD_2V5},
    {"ETH_RST_n", "V29", PIN_DIR_OUTPUT, IOSTD_2V5},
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
    {"PCIE_REFCLK_p", "AN38", PIN_DIR_INPUT, IOSTD_HCSL},
    {"PCIE_PREST_n", "V30", PIN_DIR_INPUT, IOSTD_2V5},
    {"PCIE_WAKE_n", "U35", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"PCIE_SMBCLK", "R31", PIN_DIR_INPUT, IOSTD_2V5},
    {"PCIE_SMBDAT", "W33", PIN_DIR_INOUT, IOSTD_2V5},
};
// The bus the flash and the SSRAM share; the SSRAM alone uses 20 address
// lines, the flash all 25. The address bus counts from 1.
const TPinRow kSharedBus[] = {
    {"FSM_D[0..15]", "K29 J30 K30 L29 K31 E32 F32 H32 B32 C32 C35 D35 M22 M28 C31 D31", PIN_DIR_INOUT, IOSTD_2V5},
    {"FSM_A[1..20]", "G22 G23 A25 H22 H23 J22 K22 M21 J23 F34 G35 E34 J32 F35 C24 A24 D23 D24 T27 T28",
     PIN_DIR_OUTPUT, IOSTD_2V5},
};
// Appended only when bFlash is set, extending the address bus from 20 lines (FSM_A[1..20]) to 25.
const TPinRow kSharedBusFlash[] = {
    {"FSM_A[21..25]", "D22 E23 N20 P20 C22", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// One input row for the ready/busy pin, then all six control outputs in a single row.
const TPinRow kFlashControl[] = {
    {"FLASH_RYBY_n", "G21", PIN_DIR_INPUT, IOSTD_2V5},
    {"FLASH_CLK E22, FLASH_RESET_n D21, FLASH_OE_n N21, FLASH_WE_n R20, FLASH_ADV_n F21, FLASH_CE_n F23", "",
     PIN_DIR_OUTPUT, IOSTD_2V5},
};
// All eight SSRAM control pins are outputs and share one row.
const TPinRow kSsramControl[] = {
    {"SSRAM_BWA_n R27, SSRAM_BWB_n N31, SSRAM_CLK M31, SSRAM_OE_n H34, SSRAM_WE_n L31, SSRAM_CKE_n N28, "
     "SSRAM_CE_n R28, SSRAM_ADV H35",
     "", PIN_DIR_OUTPUT, IOSTD_2V5},
};
// OTG_A counts from 1, giving seventeen pins. The host and device controllers' request,
// acknowledge and interrupt pins are grouped by direction.
const TPinRow kUsbOtg[] = {
    {"OTG_D[0..31]",
     "AF16 AJ14 AD15 AE15 AE16 AH14 AM13 AN15 AP15 AG18 AG19 AM19 AN19 AV16 AT17 AV17 "
     "AU17 AW18 AT18 AU18 AR19 AW20 AW21 AF19 AE19 AE18 AD19 G13 M16 M27 K27 L26",
     PIN_DIR_INOUT, IOSTD_1V8},
    {"OTG_A[1..17]", "K26 P25 N25 R24 P24 M25 L25 N23 K28 A29 J27 G26 F26 G28 B26 D17 F16", PIN_DIR_OUTPUT,
     IOSTD_1V8},
    {"OTG_CS_n P19, OTG_DC_DACK AH20", "", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"OTG_DC_DREQ AP21, OTG_DC_IRQ AT22", "", PIN_DIR_INPUT, IOSTD_1V8},
    {"OTG_HC_DACK", "AT21", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"OTG_HC_DREQ AN21, OTG_HC_IRQ AJ20", "", PIN_DIR_INPUT, IOSTD_1V8},
    {"OTG_OE_n N19, OTG_RESET_n AU22, OTG_WE_n AR22", "", PIN_DIR_OUTPUT, IOSTD_1V8},
};
// One receive/transmit pair per SATA port (host 0, host 1, device 0,
// device 1), then the reference clock the ports share.
const TPinRow kSataPorts[4][2] = {
    {{"SATA_HOST_RX_p[0]", "AR2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
     {"SATA_HOST_TX_p[0]", "AP4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML}},
    {{"SATA_HOST_RX_p[1]", "AG2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
     {"SATA_HOST_TX_p[1]", "AF4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML}},
    {{"SATA_DEVICE_RX_p[0]", "AU2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
     {"SATA_DEVICE_TX_p[0]", "AT4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML}},
    {{"SATA_DEVICE_RX_p[1]", "AJ2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
     {"SATA_DEVICE_TX_p[1]", "AH4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML}},
};
// Appended once, after whichever port pairs were added, so it is the last row whenever the SATA
// group exists.
const TPinRow kSataRefclk[] = {
    {"SATA_REFCLK_p", "AN2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
};
// The on-chip termination pins beside each DDR2 socket.
const TPinRow kDdr2Oct[2][2] = {
    {{"M1_DDR2_oct_rup", "AF25", PIN_DIR_INPUT, IOSTD_1V8}, {"M1_DDR2_oct_rdn", "AG25", PIN_DIR_INPUT, IOSTD_1V8}},
    {{"M2_DDR2_oct_rup", "P14", PIN_DIR_INPUT, IOSTD_1V8}, {"M2_DDR2_oct_rdn", "N14", PIN_DIR_INPUT, IOSTD_1V8}},
};
// Added once, after the HSMC loop, when at least one port carries a card, whichever ports those
// are.
const TPinRow kHsmcI2c[] = {
    {"HSMC_SCL", "L19", PIN_DIR_OUTPUT, IOSTD_1V8},
    {"HSMC_SDA", "M19", PIN_DIR_INOUT, IOSTD_1V8},
};

// Master connectors, 10 positions a run ("-": no FPGA pin).
const TSlotRun kDdr2Sodimm0[] = {
    {1, 10, "- - - AW34 AV32 AW33 AV31 - - AW31"},
    {11, 20, "AW30 - AV29 AW28 - AW27 AW29 - AV28 AM25"},
    {21, 30, "- AN25 AP25 - AV26 AW26 - - AU26 AP28"},
    {31, 40, "AT26 AR28 - - AU25 AR25 AT25 AN24 - -"},
    {41, 50, "- - AN23 AM23 AP23 AR23 - - AU24 -"},
    {51, 60, "AT24 AU23 - - AL22 AT23 AM22 AL21 - -"},
    {61, 70, "AJ22 AK24 AH23 AJ23 - - AH22 AL23 - AK23"},
    {71, 80, "- - AF22 AF23 AE23 AE22 - - AT28 AK27"},
    {81, 90, "- - - AT29 AP27 AU29 - - AP26 AU28"},
    {91, 100, "AN27 AT27 AL27 AU27 - - AK26 AN26 AM26 AW23"},
    {101, 110, "AL25 AV23 - - AJ26 AD25 AH26 AE21 AK25 AG21"},
    {111, 120, "- - AJ25 AG20 AE25 AD21 - - AE24 -"},
    {121, 130, "- - AK17 AG16 AM17 AH17 - - AL16 AL17"},
    {131, 140, "AK16 - - AF17 AH16 AE17 AJ16 - - AN17"},
    {141, 150, "AR17 AP17 AN16 - - AR16 AT16 AP16 - -"},
    {151, 160, "AU16 AU15 AW16 AT15 - - AW11 AW14 AW12 AV14"},
    {161, 170, "- - - AE20 - AF20 AW13 - AV13 AU14"},
    {171, 180, "- - AT14 AU11 AU12 AT12 - - AP13 AR14"},
    {181, 190, "AN14 AP14 - - AN13 AT13 - AR13 AL15 -"},
    {191, 200, "AM14 AL14 - AL13 AG24 - AH24 AV25 - AW25"},
};

// The second socket's table, 20 runs of 10 positions like kDdr2Sodimm0. Both leave positions 1 to
// 3, 8, 9 and 12 without a pin.
const TSlotRun kDdr2Sodimm1[] = {
    {1, 10, "- - - J12 F12 J13 H13 - - H14"},
    {11, 20, "E13 - F13 G14 - D13 E14 - F14 P16"},
    {21, 30, "- N16 P17 - N17 M17 - - J16 L13"},
    {31, 40, "K16 K13 - - L16 J17 K17 H17 - -"},
    {41, 50, "- - B16 C16 A16 E16 - - C15 -"},
    {51, 60, "D15 G15 - - F15 G16 D16 G17 - -"},
    {61, 70, "C17 C18 E17 D18 - - F17 F18 - G18"},
    {71, 80, "- - F19 F20 G19 G20 - - D11 K12"},
    {81, 90, "- - - M13 B10 K14 - - N15 L14"},
    {91, 100, "M14 N13 A10 A11 - - C11 C13 R14 D14"},
    {101, 110, "B11 B14 - - R18 C14 C12 J18 P18 H19"},
    {111, 120, "- - A13 D19 B13 C19 - - A14 -"},
    {121, 130, "- - N22 R22 M23 P22 - - K23 P23"},
    {131, 140, "L23 - - M24 K24 J24 J25 - - G24"},
    {141, 150, "G25 F24 C25 - - E25 B25 F25 - -"},
    {151, 160, "A26 D25 C26 D26 - - F27 H26 G27 J26"},
    {161, 170, "- - - B17 - A17 D29 - E29 D28"},
    {171, 180, "- - F28 E28 H28 G29 - - C29 A27"},
    {181, 190, "A31 A28 - - C30 B28 - C28 C27 -"},
    {191, 200, "D27 B29 - B31 J15 - K15 A18 - B19"},
};

// The two 40-pin headers, 10 positions a run; taken together they are the
// 80-pin connector.
const char* const kGpio0Run1 = "AF6 AU9 AE5 AR8 AN9 AP9 AV5 AW6 AV7 AW7";
// Positions 11 and 12 of GPIO_0 have no pin; kGpio0Run3 leaves 29 and 30 empty.
const char* const kGpio0Run2 = "- - AT5 AT8 AP5 AP7 AN5 AN10 AM5 AM10";
const char* const kGpio0Run3 = "AL10 AM8 AL8 AK8 AJ11 AK7 AJ5 AH12 - -";
const char* const kGpio0Run4 = "AG10 AG13 AG9 AF11 AT9 AF10 AD10 AD9 AD12 AD13";
const char* const kGpio1Run1 = "AW5 AW8 AW4 AV10 AV8 AW10 AU10 AU8 AP8 AT10";
const char* const kGpio1Run2 = "- - AU6 AT6 AU7 AR5 AP6 AT7 AN7 AN6";
const char* const kGpio1Run3 = "AL6 AM6 AL5 AL9 AK9 AJ6 AJ10 AH11 - -";
const char* const kGpio1Run4 = "AH8 AH9 AG12 AH10 AF13 AE13 AE10 AP10 AE12 AE11";
// Each 40-pin table has four runs of ten, which matches the run count of 4 passed in the GPIO loop
// below.
const TSlotRun kGpio0[] = {{1, 10, kGpio0Run1}, {11, 20, kGpio0Run2}, {21, 30, kGpio0Run3}, {31, 40, kGpio0Run4}};
const TSlotRun kGpio1[] = {{1, 10, kGpio1Run1}, {11, 20, kGpio1Run2}, {21, 30, kGpio1Run3}, {31, 40, kGpio1Run4}};
// Header 0's strings sit at 1 to 40 and header 1's at 41 to 80, so GPIO_1's position 1 (AW5) is
// position 41 here.
const TSlotRun kGpio01[] = {{1, 10, kGpio0Run1},  {11, 20, kGpio0Run2}, {21, 30, kGpio0Run3}, {31, 40, kGpio0Run4},
                            {41, 50, kGpio1Run1}, {51, 60, kGpio1Run2}, {61, 70, kGpio1Run3}, {71, 80, kGpio1Run4}};

// HSMC-A carries four transceiver lanes at positions 17 to 32, HSMC-B eight
// at 1 to 32.
const TSlotRun kHsmcA[] = {
    {1, 10, "- - - - - - - - - -"},
    {11, 20, "- - - - - - B36 C38 B37 C39"},
    {21, 30, "D36 E38 D37 E39 K36 L38 K37 L39 M36 N38"},
    {31, 40, "M37 N39 - - - - - F30 AF29 AC34"},
    {41, 50, "AC26 AC31 AD26 AC32 - - AB27 AJ32 AB28 AK33"},
    {51, 60, "- - AB30 AH34 AB31 AH35 - - AD27 AJ34"},
    {61, 70, "AE27 AJ35 - - AD28 AK34 AD29 AK35 - -"},
    {71, 80, "AE28 AN30 AE29 AP30 - - AE26 AM34 AF26 AM35"},
    {81, 90, "- - AG31 AM31 AG32 AN31 - - AG29 AN33"},
    {91, 100, "AH29 AP34 - - AG28 AB34 AH28 AA35 - -"},
    {101, 110, "AC28 AP32 AC29 AR32 - - AJ29 AR31 AK29 AT30"},
    {111, 120, "- - AD30 AT33 AD31 AU33 - - AK32 AU34"},
    {121, 130, "AL32 AV34 - - AG27 AT32 AH27 AU32 - -"},
    {131, 140, "AK31 AT31 AL31 AU31 - - AJ31 AP35 AH30 AR35"},
    {141, 150, "- - AL29 AN32 AM29 AP33 - - AK30 AT34"},
    {151, 160, "AL30 AR34 - - AG34 AF34 AG35 AE35 - -"},
};

// Positions 1 to 32 all carry pins; 33 to 38 are empty, and pins resume with L8 at 39 and AA5 at
// 40.
const TSlotRun kHsmcB[] = {
    {1, 10, "B4 C2 B3 C1 D4 E2 D3 E1 K4 L2"},
    {11, 20, "K3 L1 M4 N2 M3 N1 P4 R2 P3 R1"},
    {21, 30, "T4 U2 T3 U1 AB4 AC2 AB3 AC1 AD4 AE2"},
    {31, 40, "AD3 AE1 - - - - - - L8 AA5"},
    {41, 50, "H10 D6 G10 C6 - - K9 D5 J9 C5"},
    {51, 60, "- - K10 D10 J10 C10 - - N11 D9"},
    {61, 70, "N10 C9 - - N12 D8 M12 C8 - -"},
    {71, 80, "R12 D7 R11 C7 - - T13 F10 T12 E10"},
    {81, 90, "- - R13 G5 P13 F5 - - H7 G6"},
    {91, 100, "G7 F6 - - K8 W34 J8 W35 - -"},
    {101, 110, "M10 F7 L10 E7 - - M8 G8 M7 F8"},
    {111, 120, "- - M11 G9 L11 F9 - - N9 N6"},
    {121, 130, "P8 N5 - - R9 M6 R8 L5 - -"},
    {131, 140, "U10 R6 T9 R5 - - V10 R7 V9 P6"},
    {141, 150, "- - T10 V6 R10 U5 - - V12 W8"},
    {151, 160, "V11 W7 - - W12 W6 W11 W5 - -"},
};

// HSMC positions whose placeholder is an input whatever the card says.
const int kHsmcInputPositions[] = {40, 96, 98};

// 0 marks an empty connector and passes; any other id must be a known card.
bool IsCardOrNone(u8 card) { return card == 0 || TDaughterBoard::IsCard(card); }

// Looks only at the connector type; both callers test the id for 0 before asking.
bool Is80PinCard(u8 card) { return TDaughterBoard::ConnectorTypeOf(card) == CONNECTOR_GPIO80; }

}  // namespace

// Returns false, with no connectors added, when a check fails; returns true once the table has
// been rebuilt.
bool CONFIG_NELLOX_X1(TMainBoard* board, const NELLOX_X1_CONFIG& Config) {
    // The whole record is copied onto the board first, so the board holds it even when a check
    // below returns false.
    std::memcpy(&board->m_Nellox_X1Config, &Config, sizeof Config);
    // Taken from the record, not a constant, and before the id check, so a record from another
    // board leaves that board's id here on failure.
    board->m_BoardId = Config.BoardId;
    if (Config.BoardId != MAINBOARD_NELLOX_X1 || Config.Size != static_cast<i32>(sizeof(NELLOX_X1_CONFIG)))
        return false;
    // Rejects a variant beyond kDevices and any record with bMax2 set.
    if (Config.nBoardType >= kVariantCount || Config.bMax2 != 0) return false;
    // Every entry of both arrays is checked, whether or not its connector ends up used.
    for (u8 card : Config.nGpioDaughterId)
        if (!IsCardOrNone(card)) return false;
    for (u8 card : Config.nHSMCDaughterId)
        if (!IsCardOrNone(card)) return false;
    const u8 gpio0 = Config.nGpioDaughterId[GPIO_0];
    const u8 gpio1 = Config.nGpioDaughterId[GPIO_1];
    // An 80-pin card on header 0 is accepted only if header 1 also has a nonzero id. That id is
    // not compared with header 0's, and the GPIO branch below names the master after header 0's
    // card alone.
    if (gpio0 != 0 && Is80PinCard(gpio0) && gpio1 == 0) return false;  // an 80-pin card covers both headers

    // Cleared only after every check has passed, so a rejected record leaves the earlier
    // connectors in place.
    board->ClearConnectors();
    board->m_Family = "Stratix IV";
    board->m_Device = kDevices[Config.nBoardType];
    board->m_Package = "FBGA";
    board->m_PinCount = 1517;
    board->m_SpeedGrade = 2;

    // The external-PLL controller needs OSC_50_BANK2 and CPU_RESET_n even
    // when their groups are not ticked.
    if (Config.bOSC) {
        // The bank-2 oscillator row comes first, then the other banks and the global clock pins
        // appended from kClockRest.
        TConnector* clock = NewPinGroup("CLOCK", kOsc50Bank2);
        AddPinRows(clock, kClockRest);
        board->AddConnector(clock);
    } else if (Config.bExtPLL) {
        board->AddConnector(NewPinGroup("CLOCK", kOsc50Bank2));
    }
    if (Config.bExtPLL) board->AddConnector(NewPinGroup("External PLL", kExtPll));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 8", kLed));
    if (Config.bButton) {
        TConnector* buttons = NewPinGroup("BUTTON x 4, EXT_IO and CPU_RESET_n", kButtons);
        AddPinRows(buttons, kCpuReset);
        board->AddConnector(buttons);
    } else if (Config.bExtPLL) {
        board->AddConnector(NewPinGroup("CPU_RESET_n", kCpuReset));
    }
    if (Config.bSwitch) board->AddConnector(NewPinGroup("DIP SWITCH x 8", kDipSwitch));
    if (Config.bSlideSwitch) board->AddConnector(NewPinGroup("SLIDE SWITCH x 4", kSlideSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemperature));
    if (Config.bCurrent) board->AddConnector(NewPinGroup("Current", kCurrent));
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    if (Config.bEEPROM) board->AddConnector(NewPinGroup("EEPROM", kEeprom));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bRs232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet x 4", kEthernet));
    if (Config.bPCIe) board->AddConnector(NewPinGroup("PCIe x 8", kPcie));
    // One bus group serves both memories. With the SSRAM alone it holds FSM_D[0..15] and
    // FSM_A[1..20]; bFlash appends FSM_A[21..25].
    if (Config.bFlash || Config.bSSRAM) {
        TConnector* bus = NewPinGroup("Flash and SRAM Address/Data Share Bus", kSharedBus);
        if (Config.bFlash) AddPinRows(bus, kSharedBusFlash);
        board->AddConnector(bus);
    }
    // The control groups follow their own flags, independently of the shared bus.
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM Control", kSsramControl));
    if (Config.bUsbOTG) board->AddConnector(NewPinGroup("3-Ports High-Speed USB OTG", kUsbOtg));
    // Packs the four flags in the order of kSataPorts' first index, so each port index selects its
    // matching row pair.
    const u8 sata[4] = {Config.bSata_0, Config.bSata_1, Config.bSata_2, Config.bSata_3};
    // Built only when at least one port is ticked. It starts from an empty connector because its
    // rows come from several tables. Example: ports 1 and 3 give SATA_HOST_RX/TX_p[1],
    // SATA_DEVICE_RX/TX_p[1] and SATA_REFCLK_p, five rows in all.
    if (sata[0] || sata[1] || sata[2] || sata[3]) {
        auto* group = new TConnector("SATA", "", CONNECTOR_NONE);
        for (int port = 0; port < 4; ++port)
            if (sata[port]) AddPinRows(group, kSataPorts[port]);
        AddPinRows(group, kSataRefclk);
        board->AddConnector(group);
    }

    // ddr2, sockets and socketRuns are parallel arrays; index 0 is the first socket.
    const u8 ddr2[2] = {Config.bDDR2_0, Config.bDDR2_1};
    const TSlotRun* const sockets[2] = {kDdr2Sodimm0, kDdr2Sodimm1};
    const size_t socketRuns[2] = {std::size(kDdr2Sodimm0), std::size(kDdr2Sodimm1)};
    for (int i = 0; i < 2; ++i) {
        if (!ddr2[i]) continue;
        // Both masters share the name "DDR2 SODIMM". They differ in caption ("DDR2 SODIMM_0" or
        // "DDR2 SODIMM_1") and in master id, MASTER_CONN_DDR2_SODIMM_0 + i.
        board->AddConnector(NewMasterConnector("DDR2 SODIMM", platform::Format("DDR2 SODIMM_%d", i),
                                               CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM_0 + i,
                                               DDR2_SODIMM_PIN_NUM, sockets[i], socketRuns[i]));
        // Each socket's two termination pins, rup then rdn, follow its master as a separate group.
        board->AddConnector(NewPinGroup(platform::Format("DDR2 SODIMM_%d RUP/RDN", i), kDdr2Oct[i], 2));
    }

    // The 80-pin branch is chosen by header 0's card type alone. Header 1's id, already required
    // to be nonzero, plays no further part.
    if (gpio0 != 0 && Is80PinCard(gpio0)) {
        board->AddConnector(NewMasterConnector(
            "GPIO_0_1", platform::Format("GPIO_0_1 connect to %s", TDaughterBoard::BoardName(gpio0).c_str()),
            CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM, kGpio01));
    } else {
        // Otherwise each header with a card gets its own 40-pin master. Header 1 can still hold an
        // 80-pin card here, since only header 0's type is tested.
        const TSlotRun* const headers[2] = {kGpio0, kGpio1};
        for (int k = 0; k < NELLOX_X1_GPIO_NUM; ++k) {
            const u8 card = Config.nGpioDaughterId[k];
            if (card == 0) continue;
            // Header k gives "GPIO_k", MASTER_CONN_GPIO_0 + k and headers[k].
            board->AddConnector(NewMasterConnector(
                platform::Format("GPIO_%d", k),
                platform::Format("GPIO_%d connect to %s", k, TDaughterBoard::BoardName(card).c_str()),
                CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + k, GPIO_PIN_NUM, headers[k], 4));
        }
    }

    // Indexed by port, in step with nHSMCDaughterId; hsmcRuns carries each table's run count.
    const TSlotRun* const hsmc[2] = {kHsmcA, kHsmcB};
    const size_t hsmcRuns[2] = {std::size(kHsmcA), std::size(kHsmcB)};
    // Records whether any port had a card, so that the shared I2C group is added only once.
    bool anyHsmc = false;
    for (int p = 0; p < NELLOX_X1_HSMC_NUM; ++p) {
        const u8 card = Config.nHSMCDaughterId[p];
        if (card == 0) continue;
        anyHsmc = true;
        const char letter = static_cast<char>('A' + p);
        // Port 1 gives "HSMC-B", MASTER_CONN_HSMC_A + 1 and kHsmcB with its 16 runs.
        TConnector* master = NewMasterConnector(
            platform::Format("HSMC-%c", letter),
            platform::Format("HSMC-%c connect to %s", letter, TDaughterBoard::BoardName(card).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A + p, HSMC_PIN_NUM, hsmc[p], hsmcRuns[p]);
        // On HSMC-A these positions hold AC34, AB34 and AA35; on HSMC-B they hold AA5, W34 and
        // W35. A direction is set only where PinAtPosition yields a pin, and this happens before
        // the master is added to the board.
        for (int position : kHsmcInputPositions)
            if (TPin* pin = PinAtPosition(master, position)) pin->SetDirection(PIN_DIR_INPUT);
        board->AddConnector(master);
    }
    // One I2C group serves both HSMC ports.
    if (anyHsmc) board->AddConnector(NewPinGroup("HSMC I2C", kHsmcI2c));
    return true;
}
