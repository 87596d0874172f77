// HSMC LVDS cards: the LVDS default card and the LVDS crossover card.
#include "cards/CardTable.h"
#include "cards/CardTables.h"

namespace {

// Position count shared by both LVDS cards in this file. The other HSMC files pass the literal 160
// instead.
const int kPositions = HSMC_PIN_NUM;

// LVDS default card with fixed names: the positive leg of every transceiver
// lane, LVDS row and clock pair; negative legs and card present stay empty.
const CardRun kLvdsDefaultRuns[] = {
    {1, 1, "TX_p[7]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {2, 2, "RX_p[7]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {5, 5, "TX_p[6]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {6, 6, "RX_p[6]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {9, 9, "TX_p[5]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {10, 10, "RX_p[5]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {13, 13, "TX_p[4]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {14, 14, "RX_p[4]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {17, 17, "TX_p[3]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {18, 18, "RX_p[3]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {21, 21, "TX_p[2]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {22, 22, "RX_p[2]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {25, 25, "TX_p[1]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {26, 26, "RX_p[1]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {29, 29, "TX_p[0]", PIN_DIR_OUTPUT, STD_ARG_XCVR, 0},
    {30, 30, "RX_p[0]", PIN_DIR_INPUT, STD_ARG_XCVR, 0},
    {33, 33, "SDA", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {34, 34, "SCL", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {39, 39, "CLKOUT0", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {40, 40, "CLKIN0", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {41, 44, "D[0..3]", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {47, 47, "TX_D_p[0]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {48, 48, "RX_D_p[0]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {53, 53, "TX_D_p[1]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {54, 54, "RX_D_p[1]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {59, 59, "TX_D_p[2]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {60, 60, "RX_D_p[2]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {65, 65, "TX_D_p[3]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {66, 66, "RX_D_p[3]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {71, 71, "TX_D_p[4]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {72, 72, "RX_D_p[4]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {77, 77, "TX_D_p[5]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {78, 78, "RX_D_p[5]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {83, 83, "TX_D_p[6]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {84, 84, "RX_D_p[6]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {89, 89, "TX_D_p[7]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {90, 90, "RX_D_p[7]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {95, 95, "CLKOUT_p1", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {96, 96, "CLKIN_p1", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {101, 101, "TX_D_p[8]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {102, 102, "RX_D_p[8]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {107, 107, "TX_D_p[9]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {108, 108, "RX_D_p[9]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {113, 113, "TX_D_p[10]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {114, 114, "RX_D_p[10]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {119, 119, "TX_D_p[11]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {120, 120, "RX_D_p[11]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {125, 125, "TX_D_p[12]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {126, 126, "RX_D_p[12]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {131, 131, "TX_D_p[13]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {132, 132, "RX_D_p[13]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {137, 137, "TX_D_p[14]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {138, 138, "RX_D_p[14]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {143, 143, "TX_D_p[15]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {144, 144, "RX_D_p[15]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {149, 149, "TX_D_p[16]", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {150, 150, "RX_D_p[16]", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
    {155, 155, "CLKOUT_p2", PIN_DIR_OUTPUT, STD_ARG_LVDS, 0},
    {156, 156, "CLKIN_p2", PIN_DIR_INPUT, STD_ARG_LVDS, 0},
};

// LVDS crossover card: every group mirrored against the default cards (receive
// legs where they transmit), row numbers without brackets.
const CardRun kQwixRuns[] = {
    {33, 34, "SDA, SCL", PIN_DIR_INOUT, STD_ARG_I2C, 0},
    {39, 39, "CLKIN0", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {40, 40, "CLKOUT0", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {41, 41, "DATA_RX[0]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {42, 42, "DATA_TX[0]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {43, 43, "DATA_RX[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {44, 44, "DATA_TX[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {47, 47, "LVDS_RX_p0", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {48, 48, "LVDS_TX_p0", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {49, 49, "LVDS_RX_n0", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {50, 50, "LVDS_TX_n0", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {53, 53, "LVDS_RX_p1", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {54, 54, "LVDS_TX_p1", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {55, 55, "LVDS_RX_n1", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {56, 56, "LVDS_TX_n1", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {59, 59, "LVDS_RX_p2", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {60, 60, "LVDS_TX_p2", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {61, 61, "LVDS_RX_n2", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {62, 62, "LVDS_TX_n2", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {65, 65, "LVDS_RX_p3", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {66, 66, "LVDS_TX_p3", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {67, 67, "LVDS_RX_n3", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {68, 68, "LVDS_TX_n3", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {71, 71, "LVDS_RX_p4", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {72, 72, "LVDS_TX_p4", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {73, 73, "LVDS_RX_n4", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {74, 74, "LVDS_TX_n4", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {77, 77, "LVDS_RX_p5", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {78, 78, "LVDS_TX_p5", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {79, 79, "LVDS_RX_n5", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {80, 80, "LVDS_TX_n5", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {83, 83, "LVDS_RX_p6", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {84, 84, "LVDS_TX_p6", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {85, 85, "LVDS_RX_n6", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {86, 86, "LVDS_TX_n6", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {89, 89, "LVDS_RX_p7", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {90, 90, "LVDS_TX_p7", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {91, 91, "LVDS_RX_n7", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {92, 92, "LVDS_TX_n7", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {95, 95, "CLK_IN_p1", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {96, 96, "CLK_OUT_p1", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {97, 97, "CLK_IN_n1", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {98, 98, "CLK_OUT_n1", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {101, 101, "LVDS_RX_p8", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {102, 102, "LVDS_TX_p8", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {103, 103, "LVDS_RX_n8", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {104, 104, "LVDS_TX_n8", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {107, 107, "LVDS_RX_p9", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {108, 108, "LVDS_TX_p9", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {109, 109, "LVDS_RX_n9", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {110, 110, "LVDS_TX_n9", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {113, 113, "LVDS_RX_p10", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {114, 114, "LVDS_TX_p10", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {115, 115, "LVDS_RX_n10", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {116, 116, "LVDS_TX_n10", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {119, 119, "LVDS_RX_p11", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {120, 120, "LVDS_TX_p11", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {121, 121, "LVDS_RX_n11", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {122, 122, "LVDS_TX_n11", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {125, 125, "LVDS_RX_p12", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {126, 126, "LVDS_TX_p12", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {127, 127, "LVDS_RX_n12", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {128, 128, "LVDS_TX_n12", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {131, 131, "LVDS_RX_p13", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {132, 132, "LVDS_TX_p13", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {133, 133, "LVDS_RX_n13", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {134, 134, "LVDS_TX_n13", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {137, 137, "LVDS_RX_p14", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {138, 138, "LVDS_TX_p14", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {139, 139, "LVDS_RX_n14", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {140, 140, "LVDS_TX_n14", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {143, 143, "LVDS_RX_p15", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {144, 144, "LVDS_TX_p15", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {145, 145, "LVDS_RX_n15", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {146, 146, "LVDS_TX_n15", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {149, 149, "LVDS_RX_p16", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {150, 150, "LVDS_TX_p16", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {151, 151, "LVDS_RX_n16", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {152, 152, "LVDS_TX_n16", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {155, 155, "CLK_IN_p2", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {156, 156, "CLK_OUT_p2", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
    {157, 157, "CLK_IN_n2", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {158, 158, "CLK_OUT_n2", PIN_DIR_OUTPUT, IOSTD_LVDS, 0},
};

}  // namespace

// Builds the LVDS default card in one of two naming modes. With numbered names the card comes
// entirely from D_HSMC_DEFAULT. Otherwise it comes from the fixed-name table, where each of the
// three caller standards drives one class of rows: transceiver rows on 1 to 30, I/O rows on 33 to
// 44, and LVDS rows on 47 to 156.
void D_HSMC_LVDS_DEFAULT(TDaughterBoard* pDaughter, bool bFormulaNames, u8 nXcvrIoStandard, u8 nLvdsIoStandard,
                         u8 nIoStandard) {
    // Numbered-naming path. Only the transceiver and I/O standards are forwarded to
    // D_HSMC_DEFAULT; the LVDS standard plays no part on this path.
    if (bFormulaNames) {
        // The numbered naming is the default card's on Nellox_X1 with transceiver.
        D_HSMC_DEFAULT(pDaughter, MAINBOARD_NELLOX_X1, 0, nXcvrIoStandard, nIoStandard, true, false);
        // Returning here keeps the fixed-name table from also being applied to a card that
        // D_HSMC_DEFAULT has already filled.
        return;
    }
    // Fixed-name path. Each placeholder standard in kLvdsDefaultRuns is filled from the matching
    // field set below.
    CardArgs args;
    // Transceiver standard for the TX_p and RX_p lane pins on odd and even positions 1 to 30, for
    // example TX_p[7] on 1 and RX_p[0] on 30.
    args.Xcvr = nXcvrIoStandard;
    // LVDS standard for the TX_D_p and RX_D_p rows and the CLKOUT_p and CLKIN_p clock pairs, from
    // 47 up to 156.
    args.Lvds = nLvdsIoStandard;
    // Plain I/O standard for SDA and SCL (33, 34), CLKOUT0 and CLKIN0 (39, 40) and D[0..3] on 41
    // to 44. These rows carry a zero I2C flag, so even SDA and SCL are not marked as I2C pins.
    args.Io = nIoStandard;
    // Positions the table leaves out, such as the negative legs on 3, 4, 7 and 8, stay empty on
    // the finished card.
    FillCard(pDaughter, kPositions, kLvdsDefaultRuns, args);
}

// Builds the LVDS crossover card. Only its SDA and SCL pair on 33 and 34 uses the I2C placeholder,
// so the caller's standard affects just those two pins. Every other row is fixed at 2.5 V or LVDS,
// which is why this function takes no transceiver, LVDS or I/O argument.
void D_HSMC_QWIX(TDaughterBoard* pDaughter, u8 nI2cIoStandard) {
    // Unlike the default card, the crossover table lists both legs of every LVDS pair (for example
    // LVDS_RX_p0 on 47 and LVDS_RX_n0 on 49), so there are no gaps for negative legs between 47
    // and 158.
    CardArgs args;
    // The I2C pair's flag is zero in kQwixRuns, so it takes the I2C standard without being marked
    // as an I2C pin.
    args.I2c = nI2cIoStandard;
    // Uses the shared kPositions count, the same as D_HSMC_LVDS_DEFAULT.
    FillCard(pDaughter, kPositions, kQwixRuns, args);
}
