// GPIO header cards: the cards of a 40-pin GPIO header and the one card that
// takes both headers of a two-header board as one 80-position connector.
// No pin of these cards is an I2C pin.
#include <iterator>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

using namespace card_rows;

// The 80-position card: both 40-pin headers, GPIO_0 first.
constexpr int GPIO80_PIN_NUM = 2 * GPIO_PIN_NUM;

// The Rovany, WOV, NOVQ and Arduino tables use this fixed standard; their card functions take no
// standard and pass no CardArgs.
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;

// Only Io is set and every other CardArgs field keeps its default, so only runs marked STD_ARG_IO
// pick up nIoStandard.
CardArgs IoArgs(u8 nIoStandard) {
    CardArgs args;
    args.Io = nIoStandard;
    return args;
}

// ---- Default GPIO card ------------------------------------------------------

// Numbered naming: GPIO[n], counting only the positions that carry a pin.
const CardRun kDefaultNumbered[] = {
    {1, 10, "GPIO[0..9]", Io, STD_ARG_IO, 0},
    {13, 28, "GPIO[10..25]", Io, STD_ARG_IO, 0},
    {31, 40, "GPIO[26..35]", Io, STD_ARG_IO, 0},
};

// Named set: two clock inputs, two clock outputs and 32 data pins.
const CardRun kDefaultNamed[] = {
    {1, 1, "GPIO_CLKIN[0]", In, STD_ARG_IO, 0},
    {2, 2, "GPIO_D[0]", Io, STD_ARG_IO, 0},
    {3, 3, "GPIO_CLKIN[1]", In, STD_ARG_IO, 0},
    {4, 10, "GPIO_D[1..7]", Io, STD_ARG_IO, 0},
    {13, 18, "GPIO_D[8..13]", Io, STD_ARG_IO, 0},
    {19, 19, "GPIO_CLKOUT[0]", Out, STD_ARG_IO, 0},
    {20, 20, "GPIO_D[14]", Io, STD_ARG_IO, 0},
    {21, 21, "GPIO_CLKOUT[1]", Out, STD_ARG_IO, 0},
    {22, 28, "GPIO_D[15..21]", Io, STD_ARG_IO, 0},
    {31, 40, "GPIO_D[22..31]", Io, STD_ARG_IO, 0},
};

// Rovany: only the tails of the names; the merge puts the prefix ("GPIO")
// in front of them.
const CardRun kDefaultRovany[] = {
    {1, 1, "_IN[0]", In, LVTTL, 0},
    {2, 2, "[0]", Io, LVTTL, 0},
    {3, 3, "_IN[1]", In, LVTTL, 0},
    {4, 10, "[1..7]", Io, LVTTL, 0},
    {13, 28, "[8..23]", Io, LVTTL, 0},
    {31, 40, "[24..33]", Io, LVTTL, 0},
};

// ---- QOR converter card, both headers ---------------------------------------

const CardRun kQor[] = {
    // First header (GPIO_0): the ADC channels.
    {1, 10, "ADC_OTR_A, ADC_DB[0], ADC_OTR_B, ADC_DB[1], ADC_DB[2], ADC_DB[4], ADC_DB[3], ADC_DB[5], ADC_DB[6], ADC_DB[8]",
     In, STD_ARG_IO, 0},
    {13, 18, "ADC_DB[7], ADC_DB[9], ADC_DB[10], ADC_DB[12], ADC_DB[11], ADC_DB[13]", In, STD_ARG_IO, 0},
    {19, 19, "ADC_CLK_A", Out, STD_ARG_IO, 0},
    {20, 20, "ADC_DA[0]", In, STD_ARG_IO, 0},
    {21, 21, "ADC_CLK_B", Out, STD_ARG_IO, 0},
    {22, 28, "ADC_DA[1], ADC_DA[2], ADC_DA[4], ADC_DA[3], ADC_DA[5], ADC_DA[6], ADC_DA[8]", In, STD_ARG_IO, 0},
    {31, 36, "ADC_DA[7], ADC_DA[9], ADC_DA[10], ADC_DA[12], ADC_DA[11], ADC_DA[13]", In, STD_ARG_IO, 0},
    {37, 38, "POWER_ON, ADC_OEB_B", Out, STD_ARG_IO, 0},
    {40, 40, "ADC_OEB_A", Out, STD_ARG_IO, 0},
    // Second header (GPIO_1): the DAC channels and the clock inputs.
    {41, 41, "SMA_DAC4", In, STD_ARG_IO, 0},
    {42, 42, "DAC_DA[13]", Out, STD_ARG_IO, 0},
    {43, 43, "OSC_SMA_ADC4", In, STD_ARG_IO, 0},
    {44, 50, "DAC_DA[12], DAC_DA[11], DAC_DA[9], DAC_DA[10], DAC_DA[8], DAC_DA[7], DAC_DA[5]", Out, STD_ARG_IO, 0},
    {53, 62,
     "DAC_DA[6], DAC_DA[4], DAC_DA[3], DAC_DA[1], DAC_DA[2], DAC_DA[0], DAC_CLK_A, DAC_WRT_A, DAC_CLK_B, DAC_DB[13]",
     Out, STD_ARG_IO, 0},
    {64, 68, "DAC_DB[12], DAC_DB[11], DAC_DB[9], DAC_DB[10], DAC_DB[8]", Out, STD_ARG_IO, 0},
    {71, 80,
     "DAC_DB[5], DAC_DB[7], DAC_DB[4], DAC_DB[6], DAC_DB[1], DAC_DB[3], DAC_DB[0], DAC_DB[2], DAC_WRT_B, DAC_MODE",
     Out, STD_ARG_IO, 0},
};

// ---- 40-position cards ------------------------------------------------------

const CardRun kVx8[] = {
    {1, 2, "VX8_PIXCLK, VX8_D[11]", In, STD_ARG_IO, 0},
    {4, 10, "VX8_D[10..4]", In, STD_ARG_IO, 0},
    {13, 16, "VX8_D[3..0]", In, STD_ARG_IO, 0},
    {19, 20, "VX8_XCLKIN, VX8_RESET_N", Out, STD_ARG_IO, 0},
    {22, 22, "VX8_TRIGGER", Out, STD_ARG_IO, 0},
    {23, 25, "VX8_STROBE, VX8_LVAL, VX8_FVAL", In, STD_ARG_IO, 0},
    {26, 26, "VX8_SDATA", Io, STD_ARG_IO, 0},
    {27, 27, "VX8_SCLK", Out, STD_ARG_IO, 0},
};

// Each run lists one name per position once ranges are expanded in written order. For example,
// 4..10 is seven positions for DIN, DCLK, B[3], B[2], B[1], B[0] and NCLK. Likewise, 13..28 is
// sixteen: DEN, HD, VD, B[4..7], G[0..7] and R[0].
const CardRun kPuj[] = {
    {1, 3, "PUJ_ADC_PENIRQ_n, PUJ_ADC_DOUT, PUJ_ADC_BUSY", In, STD_ARG_IO, 0},
    {4, 10, "PUJ_ADC_DIN, PUJ_ADC_DCLK, PUJ_B[3..0], PUJ_NCLK", Out, STD_ARG_IO, 0},
    {13, 28, "PUJ_DEN, PUJ_HD, PUJ_VD, PUJ_B[4..7], PUJ_G[0..7], PUJ_R[0]", Out, STD_ARG_IO, 0},
    {31, 39, "PUJ_R[1..7], PUJ_GREST, PUJ_SCEN", Out, STD_ARG_IO, 0},
    {40, 40, "PUJ_SDA", Io, STD_ARG_IO, 0},
};

// FYR and FYR2 share one pin-out (FYR_* names on both cards).
const CardRun kFyr[] = {
    {2, 2, "FYR_DCLK", Out, STD_ARG_IO, 0},
    {4, 10, "FYR_R[0..6]", Out, STD_ARG_IO, 0},
    {13, 18, "FYR_R[7], FYR_G[0..4]", Out, STD_ARG_IO, 0},
    {21, 28, "FYR_G[5], FYR_G[6], FYR_B[0], FYR_G[7], FYR_B[1..4]", Out, STD_ARG_IO, 0},
    {31, 33, "FYR_B[5..7]", Out, STD_ARG_IO, 0},
    {35, 37, "FYR_HSD, FYR_VSD, FYR_TOUCH_I2C_SCL", Out, STD_ARG_IO, 0},
    {38, 38, "FYR_TOUCH_I2C_SDA", Io, STD_ARG_IO, 0},
    {39, 39, "FYR_TOUCH_INT_n", In, STD_ARG_IO, 0},
};

// USB FIFO: up to position 27 only the odd positions carry pins.
const CardRun kObn[] = {
    {1, 1, "USB_FIFO_D[0]", Io, STD_ARG_IO, 0},
    {3, 3, "USB_FIFO_D[1]", Io, STD_ARG_IO, 0},
    {5, 5, "USB_FIFO_D[2]", Io, STD_ARG_IO, 0},
    {7, 7, "USB_FIFO_D[3]", Io, STD_ARG_IO, 0},
    {9, 9, "USB_FIFO_D[4]", Io, STD_ARG_IO, 0},
    {13, 13, "USB_FIFO_D[5]", Io, STD_ARG_IO, 0},
    {15, 15, "USB_FIFO_D[6]", Io, STD_ARG_IO, 0},
    {17, 17, "USB_FIFO_D[7]", Io, STD_ARG_IO, 0},
    {19, 19, "USB_FIFO_RXF_n", In, STD_ARG_IO, 0},
    {21, 21, "USB_FIFO_TXE_n", In, STD_ARG_IO, 0},
    {23, 23, "USB_FIFO_RD_n", Out, STD_ARG_IO, 0},
    {25, 25, "USB_FIFO_WR_n", Out, STD_ARG_IO, 0},
    {27, 27, "USB_FIFO_SIWU_n", Out, STD_ARG_IO, 0},
    {31, 31, "USB_FIFO_CLKOUT", In, STD_ARG_IO, 0},
    {32, 33, "USB_FIFO_PWRSAV_n, USB_FIFO_OE_n", Out, STD_ARG_IO, 0},
    {34, 34, "USB_FIFO_PWREN_n", In, STD_ARG_IO, 0},
    {36, 36, "USB_FIFO_SUSPEND_n", In, STD_ARG_IO, 0},
    {38, 38, "USB_FIFO_RESET_n", Out, STD_ARG_IO, 0},
};

// The only 40-position card with pins at 11 and 12 (and none at 13 and 14).
const CardRun kObnNative[] = {
    {1, 12,
     "ADBUS[0], BDBUS[2], ADBUS[1], BDBUS[3], ADBUS[2], BDBUS[4], ADBUS[3], BDBUS[5], ADBUS[4], BDBUS[6], ADBUS[5], "
     "BDBUS[7]",
     Io, STD_ARG_IO, 0},
    {15, 28,
     "ADBUS[6], BCBUS[0], ADBUS[7], BCBUS[1], ACBUS[0], BCBUS[2], ACBUS[1], BCBUS[3], ACBUS[2], BCBUS[4], ACBUS[3], "
     "BCBUS[5], ACBUS[4], BCBUS[6]",
     Io, STD_ARG_IO, 0},
    {31, 33, "ACBUS[5], BCBUS[7], ACBUS[6]", Io, STD_ARG_IO, 0},
    {34, 34, "PWREN_n", In, STD_ARG_IO, 0},
    {35, 35, "ACBUS[7]", Io, STD_ARG_IO, 0},
    {36, 36, "SUSPEND_n", In, STD_ARG_IO, 0},
    {37, 37, "BDBUS[0]", Io, STD_ARG_IO, 0},
    {38, 38, "RESET_n", Out, STD_ARG_IO, 0},
    {39, 39, "BDBUS[1]", Io, STD_ARG_IO, 0},
};

// Positions 11 to 14 and 16 carry no pin on this card. The run 17..28 holds twelve names for
// twelve positions.
const CardRun kGwe[] = {
    {1, 1, "G_SENSOR_INT1", In, STD_ARG_IO, 0},
    {2, 2, "G_SCL_SCLK", Out, STD_ARG_IO, 0},
    {3, 3, "G_SENSOR_INT2", In, STD_ARG_IO, 0},
    {4, 4, "G_SDA_SDI_SDIO", Io, STD_ARG_IO, 0},
    {5, 5, "TOUCH_DCLK", Out, STD_ARG_IO, 0},
    {6, 8, "TOUCH_PENIRQ_n, TOUCH_DOUT, TOUCH_BUSY", In, STD_ARG_IO, 0},
    {9, 10, "TOUCH_DIN, TOUCH_CS_n", Out, STD_ARG_IO, 0},
    {15, 15, "LCD_R[0]", Out, STD_ARG_IO, 0},
    {17, 28,
     "LCD_R[2], LCD_R[1], LCD_R[4], LCD_R[3], DIM, LCD_R[5], LCD_NCLK, G_ALT_ADDR, LCD_G[0], G_CS_n, LCD_G[2], "
     "LCD_G[1]",
     Out, STD_ARG_IO, 0},
    {31, 40,
     "LCD_G[4], LCD_G[3], LCD_B[0], LCD_G[5], LCD_B[2], LCD_B[1], LCD_B[4], LCD_B[3], LCD_DEN, LCD_B[5]", Out,
     STD_ARG_IO, 0},
};

// Every run here is LVTTL, so D_GPIO_WOV needs no standard argument. The first pin sits at
// position 6, and the card has several gaps after it.
const CardRun kWov[] = {
    {6, 6, "BEEP_OUT", Out, LVTTL, 0},
    {15, 15, "SCL_A_OUT", Out, LVTTL, 0},
    {16, 16, "SDA_A_OUT", Io, LVTTL, 0},
    {17, 20, "INT1_A_OUT, INT2_A_OUT, G_INT2, G_INT1", In, LVTTL, 0},
    {21, 21, "G_SDA_SDI_SDIO", Io, LVTTL, 0},
    {22, 23, "G_SDO_ALT_ADDRESS, SCL_M_OUT", Out, LVTTL, 0},
    {24, 24, "SDA_M_OUT", Io, LVTTL, 0},
    {25, 27, "DRDY_M_OUT, G_SCL_SCLK, G_CS_n", Out, LVTTL, 0},
    {28, 28, "L_INT", In, LVTTL, 0},
    {31, 31, "L_SDA", Io, LVTTL, 0},
    {32, 32, "L_SCL", Out, LVTTL, 0},
    {34, 34, "L_ADDR_SEL", Out, LVTTL, 0},
    {35, 35, "TEMP_OS", In, LVTTL, 0},
    {37, 37, "TEMP_SCL", Out, LVTTL, 0},
    {39, 39, "TEMP_SDA", Io, LVTTL, 0},
};

// The display bus is write-only: every data pin is an output.
const CardRun kNovq[] = {
    {1, 3, "NOVQ_ADC_PENIRQ_N, NOVQ_ADC_DOUT, NOVQ_ADC_BUSY", In, LVTTL, 0},
    {4, 9, "NOVQ_ADC_DIN, NOVQ_ADC_DCLK, NOVQ_D[3..0]", Out, LVTTL, 0},
    {13, 28, "NOVQ_RD_N, NOVQ_WR_N, NOVQ_RS, NOVQ_D[4..15], NOVQ_CS_N", Out, LVTTL, 0},
    {38, 40, "NOVQ_RESET_N, NOVQ_ADC_CS_N, NOVQ_LCD_ON", Out, LVTTL, 0},
};

// Positions 4..10 give Arduino_IO[0..6] (seven pins) and 13..21 give Arduino_IO[7..15] (nine
// pins), sixteen in all. Positions 11 and 12 have no pin, as in every table of this file except
// kObnNative.
const CardRun kArduino[] = {
    {4, 10, "Arduino_IO[0..6]", Io, LVTTL, 0},
    {13, 21, "Arduino_IO[7..15]", Io, LVTTL, 0},
};

}  // namespace

// Both tables cover the same 36 positions (1..10, 13..28, 31..40). bNumbered therefore changes
// only the names, plus the directions of the four clock pins at 1, 3, 19 and 21.
void D_GPIO_DEFAULT(TDaughterBoard* pDaughter, bool bNumbered, u8 nIoStandard) {
    if (bNumbered)
        FillCard(pDaughter, GPIO_PIN_NUM, kDefaultNumbered, IoArgs(nIoStandard));
    else
        FillCard(pDaughter, GPIO_PIN_NUM, kDefaultNamed, IoArgs(nIoStandard));
}

// A null pName is treated as an empty base, which leaves only the bracketed index as each name.
void D_GPIO_DEFAULT_CUSTOM(TDaughterBoard* pDaughter, const char* pName, u8 nIoStandard) {
    // The numbered card's slots, named "<pName>[n]" with the same running
    // count. The base name is used as it is (it never goes through the run
    // notation); a name too long for a project is refused by the generator.
    std::string base = pName ? pName : "";
    // This layout is used only for which slots are in use and for their direction and standard;
    // every used name is replaced below.
    std::vector<CardSlot> slots = LayOutCard(GPIO_PIN_NUM, kDefaultNumbered, std::size(kDefaultNumbered),
                                             IoArgs(nIoStandard));
    // count advances only on used slots, in position order, so position 13 gets [10], position 31
    // gets [26] and the last pin gets [35]. These match the indices of kDefaultNumbered, and
    // unused slots keep their names.
    int count = 0;
    for (CardSlot& slot : slots)
        if (slot.Used) slot.Name = base + platform::Format("[%d]", count++);
    AppendCardSlots(pDaughter, slots);
}

// No CardArgs: the Rovany runs carry LVTTL, not STD_ARG_IO, so there is no caller standard to
// pass.
void D_GPIO_DEFAULT_ROVANY(TDaughterBoard* pDaughter) { FillCard(pDaughter, GPIO_PIN_NUM, kDefaultRovany); }

// The 80-position size lets kQor's runs 41..80 reach the second header, where position 41 is pin 1
// of GPIO_1.
void D_GPIO80_QOR(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO80_PIN_NUM, kQor, IoArgs(nIoStandard));
}

// This and the 40-position cards below differ only in their table. Each fills GPIO_PIN_NUM
// positions with nIoStandard applied to the STD_ARG_IO runs.
void D_GPIO_VX8(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kVx8, IoArgs(nIoStandard));
}

void D_GPIO_PUJ(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kPuj, IoArgs(nIoStandard));
}

void D_GPIO_FYR(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kFyr, IoArgs(nIoStandard));
}

// FYR2 builds the same card as FYR from the one kFyr table, so any change to kFyr changes both.
void D_GPIO_FYR2(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kFyr, IoArgs(nIoStandard));
}

void D_GPIO_OBN(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kObn, IoArgs(nIoStandard));
}

void D_GPIO_OBN_NATIVE(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kObnNative, IoArgs(nIoStandard));
}

void D_GPIO_GWE(TDaughterBoard* pDaughter, u8 nIoStandard) {
    FillCard(pDaughter, GPIO_PIN_NUM, kGwe, IoArgs(nIoStandard));
}

// The WOV, NOVQ and Arduino cards take no standard because their tables use only LVTTL.
void D_GPIO_WOV(TDaughterBoard* pDaughter) { FillCard(pDaughter, GPIO_PIN_NUM, kWov); }

void D_GPIO_NOVQ(TDaughterBoard* pDaughter) { FillCard(pDaughter, GPIO_PIN_NUM, kNovq); }

void D_GPIO_ARDUINO(TDaughterBoard* pDaughter) { FillCard(pDaughter, GPIO_PIN_NUM, kArduino); }
