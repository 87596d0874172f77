// HSMC display and multimedia cards: KYV multimedia, RUX and RUX2 LCD/touch/
// camera, FYRC multi-touch LCD and camera. One row per run of positions with
// one direction and standard; positions no row covers are empty.
#include "cards/CardTable.h"
#include "cards/CardTables.h"

#include <iterator>
#include <vector>

namespace {

using namespace card_rows;

// Standards of the rows.
constexpr u8 S25 = IOSTD_2V5;
// Alias for the I2C placeholder standard. In kKyv only the management pair on 33 and 34 uses it,
// so only those two pins take the standard passed to D_HSMC_KYV. The ID pair on 41 and 42 is also
// flagged as I2C but keeps the fixed 2.5 V standard, so the caller's I2C standard never reaches
// it.
constexpr u8 I2C = STD_ARG_I2C;

// The only HSMC card that marks its I2C pins: the management pair (33, 34)
// and the ID pair (41, 42), which stays at 2.5 V.
const CardRun kKyv[] = {
    {33, 33, "HC_I2C_SDAT", Io, I2C, 1},
    {34, 34, "HC_I2C_SCLK", Out, I2C, 1},
    {39, 39, "HC_AUD_XCK", Out, S25, 0},
    {40, 40, "HC_AUD_ADCDAT", In, S25, 0},
    {41, 41, "HC_ID_I2CSCL", Out, S25, 1},
    {42, 42, "HC_ID_I2CDAT", Io, S25, 1},
    {43, 43, "HC_PS2_CLK", Out, S25, 0},
    {44, 44, "HC_SD_CMD", Io, S25, 0},
    {47, 50, "HC_PS2_DAT, HC_SD_DAT, HC_MDIO, HC_SDA", Io, S25, 0},
    {53, 53, "HC_SD_DAT3", Io, S25, 0},
    {54, 55, "HC_VGA_HS, HC_VGA_VS", Out, S25, 0},
    {56, 56, "HC_TD_D[0]", In, S25, 0},
    {59, 59, "HC_VGA_BLANK", Out, S25, 0},
    {60, 60, "HC_TD_D[1]", In, S25, 0},
    {61, 61, "HC_VGA_SYNC", Out, S25, 0},
    {62, 62, "HC_TD_D[2]", In, S25, 0},
    {65, 65, "HC_VGA_DATA[0]", Out, S25, 0},
    {66, 66, "HC_TD_D[3]", In, S25, 0},
    {67, 67, "HC_VGA_DATA[1]", Out, S25, 0},
    {68, 68, "HC_TD_D[4]", In, S25, 0},
    {71, 71, "HC_VGA_DATA[2]", Out, S25, 0},
    {72, 72, "HC_TD_D[5]", In, S25, 0},
    {73, 73, "HC_VGA_DATA[3]", Out, S25, 0},
    {74, 74, "HC_TD_D[6]", In, S25, 0},
    {77, 77, "HC_VGA_DATA[4]", Out, S25, 0},
    {78, 78, "HC_TD_D[7]", In, S25, 0},
    {79, 80, "HC_VGA_DATA[5], HC_TD_RESET", Out, S25, 0},
    {83, 83, "HC_VGA_DATA[6]", Out, S25, 0},
    {84, 84, "HC_TD_VS", In, S25, 0},
    {85, 85, "HC_VGA_DATA[7]", Out, S25, 0},
    {86, 86, "HC_TD_HS", In, S25, 0},
    {89, 89, "HC_VGA_DATA[8]", Out, S25, 0},
    {90, 90, "HC_RX_ERR", In, S25, 0},
    {91, 91, "HC_VGA_DATA[9]", Out, S25, 0},
    {92, 92, "HC_RX_CRS", In, S25, 0},
    {95, 95, "HC_NCLK", Out, S25, 0},
    {96, 96, "HC_RX_CLK", In, S25, 0},
    {97, 97, "HC_VGA_CLOCK", Out, S25, 0},
    {98, 98, "HC_TD_27MHZ", In, S25, 0},
    {101, 101, "HC_SD_CLK", Out, S25, 0},
    {102, 102, "HC_RXD[0]", In, S25, 0},
    {103, 103, "HC_AUD_ADCLRCK", Out, S25, 0},
    {104, 104, "HC_RXD[1]", In, S25, 0},
    {107, 107, "HC_AUD_DACLRCK", Out, S25, 0},
    {108, 108, "HC_RXD[2]", In, S25, 0},
    {109, 109, "HC_AUD_DACDAT", Out, S25, 0},
    {110, 110, "HC_RXD[3]", In, S25, 0},
    {113, 113, "HC_AUD_BCLK", Out, S25, 0},
    {114, 116, "HC_RX_COL, HC_UART_RXD, HC_RX_DV", In, S25, 0},
    {119, 119, "HC_UART_TXD", Out, S25, 0},
    {120, 120, "HC_ADC_BUSY", In, S25, 0},
    {121, 121, "HC_ETH_RESET_N", Out, S25, 0},
    {122, 122, "HC_ADC_DOUT", In, S25, 0},
    {125, 128, "HC_TX_EN, HC_LCD_DATA[3], HC_TXD[0], HC_LCD_DATA[4]", Out, S25, 0},
    {131, 134, "HC_TXD[1], HC_VD, HC_TXD[2], HC_HD", Out, S25, 0},
    {137, 140, "HC_TXD[3], HC_DEN, HC_MDC, HC_GRESET", Out, S25, 0},
    {143, 146, "HC_ADC_CS_n, HC_SCEN, HC_LCD_DATA[0], HC_LCD_DATA[5]", Out, S25, 0},
    {149, 152, "HC_LCD_DATA[1], HC_LCD_DATA[6], HC_LCD_DATA[2], HC_LCD_DATA[7]", Out, S25, 0},
    {155, 155, "HC_ADC_DIN", Out, S25, 0},
    {156, 156, "HC_ADC_PENIRQ_n", In, S25, 0},
    {157, 157, "HC_ADC_DCLK", Out, S25, 0},
    {158, 158, "HC_TX_CLK", In, S25, 0},
};

// Camera on 60 to 96, LCD and touch controller on 107 to 157.
const CardRun kRux[] = {
    {60, 60, "CAMERA_D[0]", In, S25, 0},
    {62, 62, "CAMERA_D[1]", In, S25, 0},
    {66, 68, "CAMERA_D[2], CAMERA_STROBE, CAMERA_D[3]", In, S25, 0},
    {71, 74, "CAMERA_LVAL, CAMERA_D[4], CAMERA_FVAL, CAMERA_D[5]", In, S25, 0},
    {78, 78, "CAMERA_D[6]", In, S25, 0},
    {79, 79, "CAMERA_RESET_N", Out, S25, 0},
    {80, 80, "CAMERA_D[7]", In, S25, 0},
    {84, 84, "CAMERA_D[8]", In, S25, 0},
    {85, 85, "CAMERA_SCLK", Out, S25, 0},
    {86, 86, "CAMERA_D[9]", In, S25, 0},
    {89, 89, "CAMERA_TRIGGER", Out, S25, 0},
    {90, 90, "CAMERA_D[10]", In, S25, 0},
    {91, 91, "CAMERA_SDATA", Io, S25, 0},
    {92, 92, "CAMERA_D[11]", In, S25, 0},
    {95, 95, "CAMERA_XCLKIN", Out, S25, 0},
    {96, 96, "CAMERA_PIXCLK", In, S25, 0},
    {107, 108, "LCD_DIM, TOUCH_DCLK", Out, S25, 0},
    {110, 110, "TOUCH_CS_N", Out, S25, 0},
    {114, 115, "TOUCH_DIN, LCD_B[5]", Out, S25, 0},
    {116, 116, "TOUCH_BUSY", In, S25, 0},
    {120, 120, "TOUCH_DOUT", In, S25, 0},
    {121, 121, "LCD_B[4]", Out, S25, 0},
    {122, 122, "TOUCH_PENIRQ_N", In, S25, 0},
    {125, 125, "LCD_B[3]", Out, S25, 0},
    {127, 127, "LCD_R[0]", Out, S25, 0},
    {131, 133, "LCD_R[1], LCD_DEN, LCD_R[2]", Out, S25, 0},
    {137, 140, "LCD_R[3], LCD_G[0], LCD_R[4], LCD_G[1]", Out, S25, 0},
    {143, 146, "LCD_R[5], LCD_G[2], LCD_B[0], LCD_G[3]", Out, S25, 0},
    {149, 152, "LCD_B[1], LCD_G[4], LCD_B[2], LCD_G[5]", Out, S25, 0},
    {157, 157, "LCD_NCLK", Out, S25, 0},
};

// The accelerometer that RUX2 adds below the RUX pins.
const CardRun kRux2Gsensor[] = {
    {41, 41, "GSENSOR_INT1", In, S25, 0},
    {43, 43, "GSENSOR_INT2", In, S25, 0},
    {49, 49, "GSENSOR_CS_n", In, S25, 0},
    {53, 53, "GSENSOR_ALT_ADDR", In, S25, 0},
    {55, 55, "GSENSOR_SDA_SDI_SDIO", In, S25, 0},
    {57, 57, "GSENSOR_SCL_SCLK", In, S25, 0},
};

// FYRC card: camera, accelerometer, light sensor, LCD and a touch controller spread from 41 to
// 157. Every row is fixed 2.5 V and none uses the I2C placeholder or sets the I2C flag, so the
// touch pair on 150 and 152 and the sensor pairs are plain pins here. As in the other tables, a
// row like {83, 86, "A, B, C, D"} gives one name per position, in position order.
const CardRun kFyrc[] = {
    {41, 41, "CAMERA_SCLK", In, S25, 0},
    {43, 43, "CAMERA_SDATA", Io, S25, 0},
    {47, 50, "CAMERA_FVAL, CAMERA_D[0], CAMERA_LVAL, CAMERA_D[1]", In, S25, 0},
    {53, 54, "CAMERA_STROBE, CAMERA_D[2]", In, S25, 0},
    {55, 55, "CAMERA_TRIGGER", Out, S25, 0},
    {56, 56, "CAMERA_D[3]", In, S25, 0},
    {59, 59, "CAMERA_RESET_n", Out, S25, 0},
    {60, 60, "CAMERA_D[4]", In, S25, 0},
    {61, 61, "GSENSOR_CS_n", Out, S25, 0},
    {62, 62, "CAMERA_D[5]", In, S25, 0},
    {65, 68, "GSENSOR_INT1, CAMERA_D[6], GSENSOR_INT2, CAMERA_D[7]", In, S25, 0},
    {71, 71, "GSENSOR_ALT_ADDR", Out, S25, 0},
    {72, 72, "CAMERA_D[8]", In, S25, 0},
    {73, 73, "GSENSOR_SDA_SDI_SDIO", Io, S25, 0},
    {74, 74, "CAMERA_D[9]", In, S25, 0},
    {77, 77, "GSENSOR_SCL_SCLK", Out, S25, 0},
    {78, 78, "CAMERA_D[10]", In, S25, 0},
    {80, 80, "CAMERA_D[11]", In, S25, 0},
    {83, 86, "LCD_UPDN, LCD_DITH, LCD_RSTB, LCD_MODE", Out, S25, 0},
    {89, 91, "LCD_DE, LCD_POWER_CTL, LCD_SHLR", Out, S25, 0},
    {95, 95, "CAMERA_XCLKIN", Out, S25, 0},
    {96, 96, "CAMERA_PIXCLK", In, S25, 0},
    {101, 104, "LCD_B[3], LCD_B[7], LCD_B[2], LCD_B[6]", Out, S25, 0},
    {107, 110, "LCD_B[1], LCD_B[5], LCD_B[0], LCD_B[4]", Out, S25, 0},
    {113, 116, "LSENSOR_ADDR_SEL, LCD_G[7], LSENSOR_SCL, LCD_G[6]", Out, S25, 0},
    {119, 119, "LSENSOR_SDA", Io, S25, 0},
    {120, 120, "LCD_G[5]", Out, S25, 0},
    {121, 121, "LSENSOR_INT", In, S25, 0},
    {122, 122, "LCD_G[4]", Out, S25, 0},
    {125, 128, "LCD_R[7], LCD_G[3], LCD_R[6], LCD_G[2]", Out, S25, 0},
    {131, 134, "LCD_R[5], LCD_G[1], LCD_R[4], LCD_G[0]", Out, S25, 0},
    {137, 139, "LCD_R[3], LCD_DIM, LCD_R[2]", Out, S25, 0},
    {143, 143, "LCD_R[1]", Out, S25, 0},
    {145, 145, "LCD_R[0]", Out, S25, 0},
    {146, 146, "TOUCH_INT_n", In, S25, 0},
    {149, 149, "LCD_HSD", Out, S25, 0},
    {150, 150, "TOUCH_I2C_SDA", Io, S25, 0},
    {151, 152, "LCD_VSD, TOUCH_I2C_SCL", Out, S25, 0},
    {157, 157, "LCD_DCLK", Out, S25, 0},
};

}  // namespace

// Builds the KYV card over 160 positions. The caller's I2C standard is stored in the arguments,
// and FillCard applies it to the rows marked I2C (33 and 34 only); every other row has its own
// fixed standard.
void D_HSMC_KYV(TDaughterBoard* pDaughter, u8 nI2cIoStandard) {
    // Only the I2C field is set because kKyv uses no other placeholder standard; the transceiver,
    // LVDS and I/O fields are never consulted for this table.
    CardArgs args;
    args.I2c = nI2cIoStandard;
    // The table goes in as an array with no explicit count, unlike D_HSMC_RUX2, which must pass a
    // pointer and a size.
    FillCard(pDaughter, 160, kKyv, args);
}

// RUX needs no argument: every row in kRux has the fixed 2.5 V standard and a zero I2C flag.
void D_HSMC_RUX(TDaughterBoard* pDaughter) { FillCard(pDaughter, 160, kRux); }

// RUX2 is the RUX card plus the accelerometer rows. The accelerometer sits on 41 to 57, entirely
// below RUX's lowest position (60), so the two sets never share a position. Putting the
// accelerometer rows first keeps the merged list in ascending position order.
void D_HSMC_RUX2(TDaughterBoard* pDaughter) {
    // The two constant tables are separate arrays, so they are copied into one vector to be handed
    // over as a single run list.
    std::vector<CardRun> runs(std::begin(kRux2Gsensor), std::end(kRux2Gsensor));
    // The RUX rows are appended after the accelerometer rows, continuing the ascending order from
    // 60 up to 157.
    runs.insert(runs.end(), std::begin(kRux), std::end(kRux));
    // Because the rows now live in a vector, the pointer-and-count form of FillCard is used. No
    // arguments are passed because both source tables use only fixed 2.5 V standards.
    FillCard(pDaughter, 160, runs.data(), runs.size());
}

// FYRC takes no argument: all of its rows carry fixed 2.5 V standards and zero I2C flags.
void D_HSMC_FYRC(TDaughterBoard* pDaughter) { FillCard(pDaughter, 160, kFyrc); }
