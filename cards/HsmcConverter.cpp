// HSMC converter, network, interface, loopback and debug cards. One row per
// run of positions with one direction and standard; positions no row covers
// are empty. No pin of these cards is marked as an I2C pin.
#include "cards/CardTable.h"
#include "cards/CardTables.h"

#include <iterator>
#include <vector>

namespace {

using namespace card_rows;

// Standards of the rows.
constexpr u8 S25 = IOSTD_2V5;
// Marker, not a fixed standard: rows tagged with it carry no I2C standard of their own here. The
// caller's standard goes beside the table to FillCard in CardArgs::I2c, built by I2cArgs. Each of
// the five fixed cards uses it only at positions 33 and 34, with SDA bidirectional and SCL an
// output.
constexpr u8 I2C = STD_ARG_I2C;
// Marker for the transceiver standard, used only by kLoopbackXcvr. D_HSMC_LOOPBACK passes the
// caller's value in CardArgs::Xcvr next to it, so the lanes at positions 1 to 30 take whatever
// standard the board hands in, while the rest of the loopback card stays at S25.
constexpr u8 XCVR = STD_ARG_XCVR;

// ADA_*/ADB_*: the two ADC channels, DA/DB: the two DAC channels, AIC_*: the
// audio codec.
const CardRun kWpx[] = {
    {33, 33, "SDA", Io, I2C, 0},
    {34, 34, "SCL", Out, I2C, 0},
    {39, 39, "CLKOUT0", Out, S25, 0},
    {40, 44, "CLKIN1, ADA_D[13], ADB_D[13], ADA_D[12], ADB_D[12]", In, S25, 0},
    {47, 50, "ADA_D[11], ADB_D[11], ADA_D[10], ADB_D[10]", In, S25, 0},
    {53, 56, "ADA_D[9], ADB_D[9], ADA_D[8], ADB_D[8]", In, S25, 0},
    {59, 62, "ADA_D[7], ADB_D[7], ADA_D[6], ADB_D[6]", In, S25, 0},
    {65, 68, "ADA_D[5], ADB_D[5], ADA_D[4], ADB_D[4]", In, S25, 0},
    {71, 74, "ADA_D[3], ADB_D[3], ADA_D[2], ADB_D[2]", In, S25, 0},
    {77, 80, "ADA_D[1], ADB_D[1], ADA_D[0], ADB_D[0]", In, S25, 0},
    {83, 84, "ADA_OR, ADB_OR", In, S25, 0},
    {85, 86, "ADA_OE, ADB_OE", Out, S25, 0},
    {89, 90, "ADA_SPI_CS, ADB_SPI_CS", Out, S25, 0},
    {91, 92, "AD_SDIO, AD_SCLK", Io, S25, 0},
    {95, 95, "FPGA_CLK_A_P", Io, S25, 0},
    {96, 96, "XT_IN_P", In, S25, 0},
    {97, 97, "FPGA_CLK_A_N", Io, S25, 0},
    {98, 98, "XT_IN_N", In, S25, 0},
    {101, 104, "DA[13], DB[13], DA[12], DB[12]", Out, S25, 0},
    {107, 110, "DA[11], DB[11], DA[10], DB[10]", Out, S25, 0},
    {113, 116, "DA[9], DB[9], DA[8], DB[8]", Out, S25, 0},
    {119, 122, "DA[7], DB[7], DA[6], DB[6]", Out, S25, 0},
    {125, 128, "DA[5], DB[5], DA[4], DB[4]", Out, S25, 0},
    {131, 134, "DA[3], DB[3], DA[2], DB[2]", Out, S25, 0},
    {137, 140, "DA[1], DB[1], DA[0], DB[0]", Out, S25, 0},
    {143, 143, "AIC_DIN", Out, S25, 0},
    {144, 144, "AIC_DOUT", In, S25, 0},
    {145, 146, "AIC_LRCIN, AIC_LRCOUT", Io, S25, 0},
    {149, 149, "AIC_BCLK", Io, S25, 0},
    {150, 151, "AIC_XCLK, AIC_SPI_CS", Out, S25, 0},
    {152, 152, "J1_152", Io, S25, 0},
    {155, 155, "FPGA_CLK_B_P", Io, S25, 0},
    {156, 156, "ADA_DCO", In, S25, 0},
    {157, 157, "FPGA_CLK_B_N", Io, S25, 0},
    {158, 158, "ADB_DCO", In, S25, 0},
};

// DAC data and control are outputs packed from 47 to 91, and ADC data are inputs from 113 to 152.
// Between them only the two output-enable pins at 108 and 110 are used. Positions without a row,
// such as 35 to 46, 87 to 88 and 101 to 107, stay empty. Within each four-position run the two
// channels alternate, so 47 to 50 are DA[0], DB[0], DA[1], DB[1].
const CardRun kQor[] = {
    {33, 33, "QOR_SDA", Io, I2C, 0},
    {34, 34, "QOR_SCL", Out, I2C, 0},
    {47, 50, "DAC_DA[0], DAC_DB[0], DAC_DA[1], DAC_DB[1]", Out, S25, 0},
    {53, 56, "DAC_DA[2], DAC_DB[2], DAC_DA[3], DAC_DB[3]", Out, S25, 0},
    {59, 62, "DAC_DA[4], DAC_DB[4], DAC_DA[5], DAC_DB[5]", Out, S25, 0},
    {65, 68, "DAC_DA[6], DAC_DB[6], DAC_DA[7], DAC_DB[7]", Out, S25, 0},
    {71, 74, "DAC_DA[8], DAC_DB[8], DAC_DA[9], DAC_DB[9]", Out, S25, 0},
    {77, 80, "DAC_DA[10], DAC_DB[10], DAC_DA[11], DAC_DB[11]", Out, S25, 0},
    {83, 86, "DAC_DA[12], DAC_DB[12], DAC_DA[13], DAC_DB[13]", Out, S25, 0},
    {89, 91, "DAC_WRT_A, DAC_WRT_B, DAC_MODE", Out, S25, 0},
    {95, 95, "DAC_CLK_A", Out, S25, 0},
    {96, 96, "OSC_SMA_ADC4", In, S25, 0},
    {97, 97, "DAC_CLK_B", Out, S25, 0},
    {98, 98, "SMA_DAC4", In, S25, 0},
    {108, 108, "ADC_OEB_A", Out, S25, 0},
    {110, 110, "ADC_OEB_B", Out, S25, 0},
    {113, 116, "ADC_DB[13], ADC_DA[13], ADC_DB[12], ADC_DA[12]", In, S25, 0},
    {119, 122, "ADC_DB[11], ADC_DA[11], ADC_DB[10], ADC_DA[10]", In, S25, 0},
    {125, 128, "ADC_DB[9], ADC_DA[9], ADC_DB[8], ADC_DA[8]", In, S25, 0},
    {131, 134, "ADC_DB[7], ADC_DA[7], ADC_DB[6], ADC_DA[6]", In, S25, 0},
    {137, 140, "ADC_DB[5], ADC_DA[5], ADC_DB[4], ADC_DA[4]", In, S25, 0},
    {143, 146, "ADC_DB[3], ADC_DA[3], ADC_DB[2], ADC_DA[2]", In, S25, 0},
    {149, 152, "ADC_DB[1], ADC_DA[1], ADC_DB[0], ADC_DA[0]", In, S25, 0},
    {155, 155, "ADC_CLK_B", Out, S25, 0},
    {156, 156, "ADC_OTR_B", In, S25, 0},
    {157, 157, "ADC_CLK_A", Out, S25, 0},
    {158, 158, "ADC_OTR_A", In, S25, 0},
};

// Two Ethernet ports NET0_* and NET1_*.
const CardRun kNet[] = {
    {33, 33, "NET_HSMC_SDA", Io, I2C, 0},
    {34, 34, "NET_HSMC_SCL", Out, I2C, 0},
    {42, 42, "NET1_S_RX_P", In, S25, 0},
    {44, 44, "NET1_S_RX_N", In, S25, 0},
    {47, 47, "NET1_RX_CRS", In, S25, 0},
    {48, 48, "NET1_S_TX_P", Out, S25, 0},
    {49, 49, "NET1_RX_D[7]", In, S25, 0},
    {50, 50, "NET1_S_TX_N", Out, S25, 0},
    {53, 53, "NET1_RX_D[1]", In, S25, 0},
    {55, 56, "NET1_RX_D[5], NET1_RX_D[2]", In, S25, 0},
    {59, 62, "NET1_RX_D[6], NET1_RX_D[0], NET1_RX_D[3..4]", In, S25, 0},
    {65, 68, "NET1_RX_COL, NET1_RX_DV, NET1_LINK1000, NET1_RX_CLK", In, S25, 0},
    {71, 71, "NET1_TX_D[1]", Out, S25, 0},
    {72, 72, "NET1_TX_CLK", In, S25, 0},
    {73, 73, "NET1_TX_D[5]", Out, S25, 0},
    {74, 74, "NET1_RX_ER", In, S25, 0},
    {77, 80, "NET1_TX_ER, NET1_TX_D[6], NET1_TX_EN, NET1_TX_D[7]", Out, S25, 0},
    {83, 86, "NET1_TX_D[0], NET1_RESETN, NET1_TX_D[4], NET1_MDC", Out, S25, 0},
    {89, 89, "NET1_MDIO", Io, S25, 0},
    {90, 90, "NET1_TX_D[2]", Out, S25, 0},
    {91, 91, "NET1_INTN", In, S25, 0},
    {92, 92, "NET1_TX_D[3]", Out, S25, 0},
    {95, 95, "NET1_GTX_CLK", Out, S25, 0},
    {96, 96, "NET0_S_CLKP", In, S25, 0},
    {97, 97, "NET0_GTX_CLK", Out, S25, 0},
    {98, 98, "NET0_S_CLKN", In, S25, 0},
    {101, 104, "NET0_RX_D[2], NET0_LINK1000, NET0_RX_D[0], NET0_RX_CRS", In, S25, 0},
    {107, 108, "NET0_RX_DV, NET0_RX_D[7]", In, S25, 0},
    {109, 109, "NET0_TX_D[5]", Out, S25, 0},
    {110, 110, "NET0_RX_D[4]", In, S25, 0},
    {113, 113, "NET0_TX_D[7]", Out, S25, 0},
    {114, 116, "NET0_RX_COL, NET0_RX_ER, NET0_RX_D[6]", In, S25, 0},
    {119, 119, "NET0_TX_ER", Out, S25, 0},
    {120, 120, "NET0_RX_D[5]", In, S25, 0},
    {121, 121, "NET0_TX_EN", Out, S25, 0},
    {122, 122, "NET0_RX_D[3]", In, S25, 0},
    {125, 125, "NET0_TX_D[0]", Out, S25, 0},
    {126, 126, "NET0_RX_D[1]", In, S25, 0},
    {127, 127, "NET0_TX_D[4]", Out, S25, 0},
    {128, 128, "NET0_RX_CLK", In, S25, 0},
    {131, 131, "NET0_TX_D[6]", Out, S25, 0},
    {132, 132, "NET0_TX_CLK", In, S25, 0},
    {133, 133, "NET0_MDIO", Io, S25, 0},
    {134, 134, "NET0_TX_D[1]", Out, S25, 0},
    {137, 138, "NET0_MDC, NET0_TX_D[2]", Out, S25, 0},
    {139, 139, "NET0_INTN", In, S25, 0},
    {140, 140, "NET0_TX_D[3]", Out, S25, 0},
    {146, 146, "NET0_RESETN", Out, S25, 0},
    {149, 149, "NET0_S_RX_P", In, S25, 0},
    {151, 151, "NET0_S_RX_N", In, S25, 0},
    {155, 155, "NET0_S_TX_P", Out, S25, 0},
    {156, 156, "NET1_S_CLKP", In, S25, 0},
    {157, 157, "NET0_S_TX_N", Out, S25, 0},
    {158, 158, "NET1_S_CLKN", In, S25, 0},
};

// SD card, Santa Cruz prototype header and trace connector.
const CardRun kKej[] = {
    {33, 33, "KEJ_SDA", Io, I2C, 0},
    {34, 34, "KEJ_SCL", Out, I2C, 0},
    {39, 39, "KEJ_SD_DAT[1]", Io, S25, 0},
    {40, 40, "KEJ_SD_WPn", In, S25, 0},
    {41, 42, "KEJ_SD_DAT[0], KEJ_SD_DAT[3]", Io, S25, 0},
    {43, 43, "KEJ_SD_CLK", Out, S25, 0},
    {44, 44, "KEJ_SD_DAT[2]", Io, S25, 0},
    {47, 47, "KEJ_SD_CMD", Io, S25, 0},
    {48, 48, "HSPROTO_RESET", Out, S25, 0},
    {49, 50, "HSPROTO_IO[40], HSPROTO_IO[0]", Io, S25, 0},
    {53, 56, "HSPROTO_IO[29], HSPROTO_IO[1], HSPROTO_IO[30], HSPROTO_IO[2]", Io, S25, 0},
    {59, 62, "HSPROTO_IO[31], HSPROTO_IO[3], HSPROTO_IO[33], HSPROTO_IO[4]", Io, S25, 0},
    {65, 68, "HSPROTO_IO[32], HSPROTO_IO[5], HSPROTO_IO[35], HSPROTO_IO[6]", Io, S25, 0},
    {71, 74, "HSPROTO_IO[34], HSPROTO_IO[7], HSPROTO_IO[37], HSPROTO_IO[8]", Io, S25, 0},
    {77, 80, "HSPROTO_IO[36], HSPROTO_IO[9], HSPROTO_IO[39], HSPROTO_IO[10]", Io, S25, 0},
    {83, 86, "HSPROTO_IO[38], HSPROTO_IO[11], HSPROTO_IO[15], HSPROTO_IO[12]", Io, S25, 0},
    {89, 92, "HSPROTO_IO[16], HSPROTO_IO[13], HSPROTO_IO[17], HSPROTO_IO[14]", Io, S25, 0},
    {95, 95, "OSC", Out, S25, 0},
    {96, 98, "EXT_CLK, CLK1, CLK2", In, S25, 0},
    {101, 104, "MICTOR_D[0], MICTOR_D[14], MICTOR_D[1], MICTOR_D[15]", Io, S25, 0},
    {107, 110, "MICTOR_D[4], MICTOR_D[16], MICTOR_D[5], MICTOR_D[17]", Io, S25, 0},
    {113, 116, "MICTOR_D[2], MICTOR_D[18], MICTOR_D[3], MICTOR_D[19]", Io, S25, 0},
    {119, 122, "MICTOR_D[6], MICTOR_D[20], MICTOR_D[13], MICTOR_D[21]", Io, S25, 0},
    {125, 128, "MICTOR_D[12], MICTOR_D[22], MICTOR_D[11], MICTOR_D[23]", Io, S25, 0},
    {131, 134, "MICTOR_D[10], MICTOR_D[24], MICTOR_D[9], HSPROTO_IO[23]", Io, S25, 0},
    {137, 140, "MICTOR_D[8], HSPROTO_IO[24], MICTOR_D[7], HSPROTO_IO[25]", Io, S25, 0},
    {143, 146, "HSPROTO_IO[18], HSPROTO_IO[26], HSPROTO_IO[19], HSPROTO_IO[27]", Io, S25, 0},
    {149, 149, "HSPROTO_IO[20]", Io, S25, 0},
    {150, 150, "HSPROTO_CARDSEL", Out, S25, 0},
    {151, 152, "HSPROTO_IO[21], HSPROTO_IO[28]", Io, S25, 0},
    {155, 155, "HSPROTO_IO[22]", Io, S25, 0},
    {156, 156, "MICTOR_CLK", In, S25, 0},
    {157, 157, "TR_CLK", Out, S25, 0},
};

// The HSMC JTAG lines sit on 35 to 38.
const CardRun kZel[] = {
    {33, 33, "ZEL_SDA", Io, I2C, 0},
    {34, 34, "ZEL_SCL", Out, I2C, 0},
    {35, 35, "HSMC_TCK", Io, S25, 0},
    {36, 36, "HSMC_TMS", Out, S25, 0},
    {37, 37, "HSMC_TDO", Io, S25, 0},
    {38, 38, "HSMC_TDI", Out, S25, 0},
    {41, 44, "GPIO_DATA[34..33], GPIO_DATA[35], GPIO_DATA[32]", Io, S25, 0},
    {47, 50, "GPIO_DATA[4], GPIO_DATA[0], GPIO_DATA[5], GPIO_DATA[1]", Io, S25, 0},
    {53, 56, "GPIO_DATA[6], GPIO_DATA[2], GPIO_DATA[7], GPIO_DATA[3]", Io, S25, 0},
    {59, 62, "GPIO_DATA[12], GPIO_DATA[8], GPIO_DATA[13], GPIO_DATA[9]", Io, S25, 0},
    {65, 68, "GPIO_DATA[14], GPIO_DATA[10], GPIO_DATA[15], GPIO_DATA[11]", Io, S25, 0},
    {71, 74, "GPIO_DATA[20], GPIO_DATA[16], GPIO_DATA[21], GPIO_DATA[17]", Io, S25, 0},
    {77, 80, "GPIO_DATA[22], GPIO_DATA[18], GPIO_DATA[23], GPIO_DATA[19]", Io, S25, 0},
    {83, 86, "GPIO_DATA[28], GPIO_DATA[24], GPIO_DATA[29], GPIO_DATA[25]", Io, S25, 0},
    {89, 92, "GPIO_DATA[30], GPIO_DATA[26], GPIO_DATA[31], GPIO_DATA[27]", Io, S25, 0},
    {95, 95, "RS232_RI", Out, S25, 0},
    {96, 96, "RS232_RTS", In, S25, 0},
    {97, 97, "RS232_CTS", Out, S25, 0},
    {98, 98, "RS232_DTR", In, S25, 0},
    {101, 104, "PIO1_DATA[0], PIO0_DATA[0], PIO1_DATA[1], PIO0_DATA[1]", Io, S25, 0},
    {107, 110, "PIO1_DATA[2], PIO0_DATA[2], PIO1_DATA[3], PIO0_DATA[3]", Io, S25, 0},
    {113, 116, "PIO3_DATA[0], PIO2_DATA[0], PIO3_DATA[1], PIO2_DATA[1]", Io, S25, 0},
    {119, 122, "PIO3_DATA[2], PIO2_DATA[2], PIO3_DATA[3], PIO2_DATA[3]", Io, S25, 0},
    {125, 126, "RS485_2_RXD, RS485_0_RXD", In, S25, 0},
    {127, 128, "RS485_2_TXD, RS485_0_TXD", Out, S25, 0},
    {131, 132, "RS485_2_RTS, RS485_0_RTS", Out, S25, 0},
    {133, 134, "RS485_3_RXD, RS485_1_RXD", In, S25, 0},
    {137, 140, "RS485_3_TXD, RS485_1_TXD, RS485_3_RTS, RS485_1_RTS", Out, S25, 0},
    {143, 146, "RS232_DSR, POWER_VALID, RS232_TXD, RS232_DCD", Out, S25, 0},
    {149, 150, "CAN1_T, CAN0_T", Out, S25, 0},
    {151, 152, "CAN1_R, CAN0_R", In, S25, 0},
    {156, 156, "RS232_RXD", In, S25, 0},
};

// Transceiver lanes of the loopback card, present only on the variant with
// transceivers.
const CardRun kLoopbackXcvr[] = {
    {1, 1, "L_P[7]", Out, XCVR, 0},
    {2, 2, "R_P[7]", In, XCVR, 0},
    {5, 5, "L_P[6]", Out, XCVR, 0},
    {6, 6, "R_P[6]", In, XCVR, 0},
    {9, 9, "L_P[5]", Out, XCVR, 0},
    {10, 10, "R_P[5]", In, XCVR, 0},
    {13, 13, "L_P[4]", Out, XCVR, 0},
    {14, 14, "R_P[4]", In, XCVR, 0},
    {17, 17, "L_P[3]", Out, XCVR, 0},
    {18, 18, "R_P[3]", In, XCVR, 0},
    {21, 21, "L_P[2]", Out, XCVR, 0},
    {22, 22, "R_P[2]", In, XCVR, 0},
    {25, 25, "L_P[1]", Out, XCVR, 0},
    {26, 26, "R_P[1]", In, XCVR, 0},
    {29, 29, "L_P[0]", Out, XCVR, 0},
    {30, 30, "R_P[0]", In, XCVR, 0},
};

// Positions 31 to 160, the same on both loopback variants.
const CardRun kLoopback[] = {
    {39, 44, "L_CLK0, R_CLK0, L_D[0], R_D[0], L_D[1], R_D[1]", Io, S25, 0},
    {47, 50, "L_D_P[0], R_D_P[0], L_D_N[0], R_D_N[0]", Io, S25, 0},
    {53, 56, "L_D_P[1], R_D_P[1], L_D_N[1], R_D_N[1]", Io, S25, 0},
    {59, 62, "L_D_P[2], R_D_P[2], L_D_N[2], R_D_N[2]", Io, S25, 0},
    {65, 68, "L_D_P[3], R_D_P[3], L_D_N[3], R_D_N[3]", Io, S25, 0},
    {71, 74, "L_D_P[4], R_D_P[4], L_D_N[4], R_D_N[4]", Io, S25, 0},
    {77, 80, "L_D_P[5], R_D_P[5], L_D_N[5], R_D_N[5]", Io, S25, 0},
    {83, 86, "L_D_P[6], R_D_P[6], L_D_N[6], R_D_N[6]", Io, S25, 0},
    {89, 92, "L_D_P[7], R_D_P[7], L_D_N[7], R_D_N[7]", Io, S25, 0},
    {95, 98, "L_CLK_P1, R_CLK_P1, L_CLK_N1, R_CLK_N1", Io, S25, 0},
    {101, 104, "L_D_P[8], R_D_P[8], L_D_N[8], R_D_N[8]", Io, S25, 0},
    {107, 110, "L_D_P[9], R_D_P[9], L_D_N[9], R_D_N[9]", Io, S25, 0},
    {113, 116, "L_D_P[10], R_D_P[10], L_D_N[10], R_D_N[10]", Io, S25, 0},
    {119, 122, "L_D_P[11], R_D_P[11], L_D_N[11], R_D_N[11]", Io, S25, 0},
    {125, 128, "L_D_P[12], R_D_P[12], L_D_N[12], R_D_N[12]", Io, S25, 0},
    {131, 134, "L_D_P[13], R_D_P[13], L_D_N[13], R_D_N[13]", Io, S25, 0},
    {137, 140, "L_D_P[14], R_D_P[14], L_D_N[14], R_D_N[14]", Io, S25, 0},
    {143, 146, "L_D_P[15], R_D_P[15], L_D_N[15], R_D_N[15]", Io, S25, 0},
    {149, 152, "L_D_P[16], R_D_P[16], L_D_N[16], R_D_N[16]", Io, S25, 0},
    {155, 158, "L_CLK_P2, R_CLK_P2, L_CLK_N2, R_CLK_N2", Io, S25, 0},
    {160, 160, "PSNTn", In, S25, 0},
};

// Every row is S25, and none uses the I2C or transceiver markers, so D_HSMC_DEBUG lays it out with
// a default CardArgs. Each run's position count matches its name count; for example, 39 to 44 has
// six positions for two clock names plus HSM_D[0..3]. The run 95 to 96 ends the HSM_D bus at 37 on
// position 96, which D_HSMC_DEBUG patches for two boards. Positions 97 to 100 stay empty.
const CardRun kDebug[] = {
    {39, 44, "HSM_CLKCOUT0, HSM_CLKIN0, HSM_D[0..3]", Io, S25, 0},
    {47, 50, "HSM_D[4..7]", Io, S25, 0},
    {53, 56, "HSM_D[8..11]", Io, S25, 0},
    {59, 62, "HSM_D[12..15]", Io, S25, 0},
    {65, 68, "HSM_D[16..19]", Io, S25, 0},
    {71, 74, "HSM_D[20..23]", Io, S25, 0},
    {77, 80, "HSM_D[24..27]", Io, S25, 0},
    {83, 86, "HSM_D[28..31]", Io, S25, 0},
    {89, 92, "HSM_D[32..35]", Io, S25, 0},
    {95, 96, "HSM_D[36..37]", Io, S25, 0},
    {101, 104, "HSM_D_LED[40..43]", Io, S25, 0},
    {107, 110, "HSM_D_LED[44..47]", Io, S25, 0},
    {113, 116, "HSM_D_LED[48..51]", Io, S25, 0},
    {119, 122, "HSM_D_LED[52..55]", Io, S25, 0},
    {125, 128, "HSM_D_LED[56..59]", Io, S25, 0},
    {131, 134, "HSM_D_LED[60..63]", Io, S25, 0},
    {137, 140, "HSM_D_LED[64..67]", Io, S25, 0},
    {143, 146, "HSM_D_LED[68..71]", Io, S25, 0},
    {149, 152, "HSM_D_LED[72..75]", Io, S25, 0},
    {155, 158, "HSM_D_LED[76..79]", Io, S25, 0},
    {160, 160, "HSM_PSNTn", In, S25, 0},
};

// Builds the arguments for the five fixed-table cards, which all use only S25 and the I2C marker.
// Only the I2c field is set; Io and Xcvr keep whatever a default-constructed CardArgs holds, since
// none of these tables refers to them.
CardArgs I2cArgs(u8 nI2cIoStandard) {
    CardArgs args;
    args.I2c = nI2cIoStandard;
    return args;
}

}  // namespace

// Each of these five wrappers lays its whole table over the 160 HSMC positions through the array
// overload of FillCard. The card's I2C standard is the only per-call input, so two boards differ
// here only in what positions 33 and 34 get.
void D_HSMC_NET(TDaughterBoard* pDaughter, u8 nI2cIoStandard) { FillCard(pDaughter, 160, kNet, I2cArgs(nI2cIoStandard)); }

void D_HSMC_WPX(TDaughterBoard* pDaughter, u8 nI2cIoStandard) { FillCard(pDaughter, 160, kWpx, I2cArgs(nI2cIoStandard)); }

void D_HSMC_QOR(TDaughterBoard* pDaughter, u8 nI2cIoStandard) { FillCard(pDaughter, 160, kQor, I2cArgs(nI2cIoStandard)); }

void D_HSMC_ZEL(TDaughterBoard* pDaughter, u8 nI2cIoStandard) { FillCard(pDaughter, 160, kZel, I2cArgs(nI2cIoStandard)); }

void D_HSMC_KEJ(TDaughterBoard* pDaughter, u8 nI2cIoStandard) { FillCard(pDaughter, 160, kKej, I2cArgs(nI2cIoStandard)); }

// Without transceivers, only the 31-to-160 table is used and positions 1 to 30 stay empty. With
// them, the card has 16 lane rows plus 21 rows, 37 in all.
void D_HSMC_LOOPBACK(TDaughterBoard* pDaughter, bool bWithTransceiver, u8 nXcvrIoStandard) {
    std::vector<CardRun> runs;
    // The lane rows (1 to 30) go in first and the shared rows (39 to 160) are appended after them.
    // The combined list therefore stays in ascending position order, just like each fixed table.
    if (bWithTransceiver) runs.assign(std::begin(kLoopbackXcvr), std::end(kLoopbackXcvr));
    runs.insert(runs.end(), std::begin(kLoopback), std::end(kLoopback));
    // Only Xcvr is set because neither loopback table has an I2C row. A false bWithTransceiver
    // leaves this value unused.
    CardArgs args;
    args.Xcvr = nXcvrIoStandard;
    // The pointer-and-count overload is needed here because the rows are now in a vector rather
    // than in a fixed array whose size could be deduced.
    FillCard(pDaughter, 160, runs.data(), runs.size(), args);
}

// Unlike the other cards, this one lays out the slots first and appends them last, so one slot can
// be patched in between for boards with a different debug wiring.
void D_HSMC_DEBUG(TDaughterBoard* pDaughter, int nBoardId) {
    // The returned slots are indexed by position minus one, so the 160 positions become indices 0
    // to 159.
    std::vector<CardSlot> slots = LayOutCard(160, kDebug, std::size(kDebug), CardArgs());
    // On Nellox_X1 and Orrimet position 96 is an input of its own and the
    // HSM_D bus ends at 36.
    if (nBoardId == MAINBOARD_NELLOX_X1 || nBoardId == MAINBOARD_ORRIMET) {
        // Index 95 is position 96, which the row 95 to 96 would otherwise give to the
        // bidirectional HSM_D bus.
        CardSlot& slot = slots[96 - 1];
        slot.Name = "HSM_D_IN[37]";
        // Only the name and direction change; the standard stays S25 as laid out from the row.
        slot.Direction = PIN_DIR_INPUT;
    }
    // The patched slots are appended to the daughter board as one batch, the same way
    // D_HSMC_DEFAULT finishes its layout.
    AppendCardSlots(pDaughter, slots);
}
