// HSMC transceiver cards: SFP, SDI, SATA/SAS and YOK. One row per run of
// positions with one direction and standard; positions no row covers are
// empty. Clock and data pairs that are no transceiver lanes are LVDS; no pin
// is marked as an I2C pin.
#include "cards/CardTable.h"
#include "cards/CardTables.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace card_rows;

// Standards of the rows.
constexpr u8 S25 = IOSTD_2V5;
// Fixed LVDS standard for pairs that are not transceiver lanes: the SFP cages 4 to 7, the clock
// inputs such as SFP_CLKp[1] on 96, and the SDI and SATA clock pairs on 156 and 158.
constexpr u8 LVDS = IOSTD_LVDS;
// I2C placeholder. In this file only kSata uses it, for SATA_HSM_SDA and SATA_HSM_SCL on 33 and
// 34, so only D_HSMC_SATA sets the matching argument. Those rows still carry a zero flag.
constexpr u8 I2C = STD_ARG_I2C;
// Transceiver placeholder. Every table here uses it for its lane pins, and each public function
// supplies its value through XcvrArgs.
constexpr u8 XCVR = STD_ARG_XCVR;

// Cages 0 to 3 on transceiver lanes, 4 to 7 on LVDS pairs; only the positive
// leg of each pair has a pin.
const CardRun kSfp[] = {
    {13, 13, "XCVR_TX4p", Out, XCVR, 0},
    {14, 14, "XCVR_RX4p", In, XCVR, 0},
    {17, 17, "SFP_TD_XCVRp[3]", Out, XCVR, 0},
    {18, 18, "SFP_RD_XCVRp[3]", In, XCVR, 0},
    {21, 21, "SFP_TD_XCVRp[2]", Out, XCVR, 0},
    {22, 22, "SFP_RD_XCVRp[2]", In, XCVR, 0},
    {25, 25, "SFP_TD_XCVRp[1]", Out, XCVR, 0},
    {26, 26, "SFP_RD_XCVRp[1]", In, XCVR, 0},
    {29, 29, "SFP_TD_XCVRp[0]", Out, XCVR, 0},
    {30, 30, "SFP_RD_XCVRp[0]", In, XCVR, 0},
    {39, 39, "CLK_IN", Out, S25, 0},
    {40, 40, "CLK1", In, S25, 0},
    {41, 44, "SEL[0..3]", Io, S25, 0},
    {47, 47, "SFP_TXFAULT[3]", In, S25, 0},
    {48, 48, "SFP_TXDISABLE[3]", Out, S25, 0},
    {49, 49, "SFP_MOD2_SDA[3]", Io, S25, 0},
    {50, 50, "SFP_MOD1_SCL[3]", Out, S25, 0},
    {53, 53, "SFP_MOD0_PRSNT_N[3]", In, S25, 0},
    {54, 54, "SFP_RATESEL[3]", Out, S25, 0},
    {55, 56, "SFP_LOS[3], SFP_TXFAULT[2]", In, S25, 0},
    {59, 59, "SFP_TXDISABLE[2]", Out, S25, 0},
    {60, 60, "SFP_MOD2_SDA[2]", Io, S25, 0},
    {61, 61, "SFP_MOD1_SCL[2]", Out, S25, 0},
    {62, 62, "SFP_MOD0_PRSNT_N[2]", In, S25, 0},
    {65, 65, "SFP_RATESEL[2]", Out, S25, 0},
    {66, 67, "SFP_LOS[2], SFP_TXFAULT[1]", In, S25, 0},
    {68, 68, "SFP_TXDISABLE[1]", Out, S25, 0},
    {71, 71, "SFP_MOD2_SDA[1]", Io, S25, 0},
    {72, 72, "SFP_MOD1_SCL[1]", Out, S25, 0},
    {73, 73, "SFP_MOD0_PRSNT_N[1]", In, S25, 0},
    {74, 74, "SFP_RATESEL[1]", Out, S25, 0},
    {77, 78, "SFP_LOS[1], SFP_TXFAULT[0]", In, S25, 0},
    {79, 79, "SFP_TXDISABLE[0]", Out, S25, 0},
    {80, 80, "SFP_MOD2_SDA[0]", Io, S25, 0},
    {83, 83, "SFP_MOD1_SCL[0]", Out, S25, 0},
    {84, 84, "SFP_MOD0_PRSNT_N[0]", In, S25, 0},
    {85, 85, "SFP_RATESEL[0]", Out, S25, 0},
    {86, 86, "SFP_LOS[0]", In, S25, 0},
    {89, 89, "SFP_TD_LVDSp[4]", Out, LVDS, 0},
    {90, 90, "SFP_RD_LVDSp[4]", In, LVDS, 0},
    {95, 95, "SFP_TXFAULT[4]", In, S25, 0},
    {96, 96, "SFP_CLKp[1]", In, LVDS, 0},
    {97, 97, "SFP_TXDISABLE[4]", Out, S25, 0},
    {101, 101, "SFP_MOD2_SDA[4]", Io, S25, 0},
    {102, 102, "SFP_MOD1_SCL[4]", Out, S25, 0},
    {103, 103, "SFP_MOD0_PRSNT_N[4]", In, S25, 0},
    {104, 104, "SFP_RATESEL[4]", Out, S25, 0},
    {107, 108, "SFP_LOS[4], SFP_TXFAULT[5]", In, S25, 0},
    {109, 109, "SFP_TXDISABLE[5]", Out, S25, 0},
    {110, 110, "SFP_MOD2_SDA[5]", Io, S25, 0},
    {113, 113, "SFP_TD_LVDSp[5]", Out, LVDS, 0},
    {114, 114, "SFP_RD_LVDSp[5]", In, LVDS, 0},
    {119, 119, "SFP_MOD1_SCL[5]", Out, S25, 0},
    {120, 120, "SFP_MOD0_PRSNT_N[5]", In, S25, 0},
    {121, 121, "SFP_RATESEL[5]", Out, S25, 0},
    {122, 122, "SFP_LOS[5]", In, S25, 0},
    {125, 125, "SFP_TD_LVDSp[6]", Out, LVDS, 0},
    {126, 126, "SFP_RD_LVDSp[6]", In, LVDS, 0},
    {131, 131, "SFP_TXFAULT[6]", In, S25, 0},
    {132, 132, "SFP_TXDISABLE[6]", Out, S25, 0},
    {133, 133, "SFP_MOD2_SDA[6]", Io, S25, 0},
    {134, 134, "SFP_MOD1_SCL[6]", Out, S25, 0},
    {137, 137, "SFP_MOD0_PRSNT_N[6]", In, S25, 0},
    {138, 138, "SFP_RATESEL[6]", Out, S25, 0},
    {139, 140, "SFP_LOS[6], SFP_TXFAULT[7]", In, S25, 0},
    {143, 143, "SFP_TD_LVDSp[7]", Out, LVDS, 0},
    {144, 144, "SFP_RD_LVDSp[7]", In, LVDS, 0},
    {149, 149, "SFP_TXDISABLE[7]", Out, S25, 0},
    {150, 150, "SFP_MOD2_SDA[7]", Io, S25, 0},
    {151, 151, "SFP_MOD1_SCL[7]", Out, S25, 0},
    {152, 152, "SFP_MOD0_PRSNT_N[7]", In, S25, 0},
    {155, 155, "SFP_RATESEL[7]", Out, S25, 0},
    {156, 156, "SFP_CLKp[2]", In, LVDS, 0},
    {157, 157, "SFP_LOS[7]", In, S25, 0},
    {160, 160, "SFP_PSNTn", In, S25, 0},
};

// SDI card: two channels on 25 to 32 with both legs listed (P on 25 and 29, N on 27 and 31),
// unlike the SFP and YOK cards, which list only the positive legs. All control, LED and AES pins
// are fixed 2.5 V. The HSMC clock pair on 156 and 158 is LVDS.
const CardRun kSdi[] = {
    {25, 25, "SDI_TX_P[2]", Out, XCVR, 0},
    {26, 26, "SDI_EQOUT_P[2]", In, XCVR, 0},
    {27, 27, "SDI_TX_N[2]", Out, XCVR, 0},
    {28, 28, "SDI_EQOUT_N[2]", In, XCVR, 0},
    {29, 29, "SDI_TX_P[1]", Out, XCVR, 0},
    {30, 30, "SDI_EQOUT_P[1]", In, XCVR, 0},
    {31, 31, "SDI_TX_N[1]", Out, XCVR, 0},
    {32, 32, "SDI_EQOUT_N[1]", In, XCVR, 0},
    {41, 41, "SDI_LED_TX_R[1]", Out, S25, 0},
    {43, 43, "SDI_LED_TX_R[2]", Out, S25, 0},
    {47, 47, "SDI_LED_TX_G[1]", Out, S25, 0},
    {49, 49, "SDI_LED_TX_G[2]", Out, S25, 0},
    {53, 53, "SDI_LED_RX_R[2]", Out, S25, 0},
    {55, 55, "SDI_LED_RX_G[2]", Out, S25, 0},
    {59, 59, "SDI_LED_RX_R[1]", Out, S25, 0},
    {61, 61, "SDI_LED_RX_G[1]", Out, S25, 0},
    {71, 71, "SDI_RATE_SEL[1]", Out, S25, 0},
    {73, 73, "SDI_RATE_SEL[2]", Out, S25, 0},
    {77, 77, "SDI_BYPASS[1]", Out, S25, 0},
    {79, 79, "SDI_BYPASS[2]", Out, S25, 0},
    {83, 83, "AES_CLK_S[0]", Out, S25, 0},
    {85, 85, "AES_CLK_S[1]", Out, S25, 0},
    {89, 89, "AES_CLK_S[2]", Out, S25, 0},
    {91, 91, "AES_CLK_PDTSn", Out, S25, 0},
    {96, 96, "AES_CLK", In, S25, 0},
    {101, 101, "AES_OUT[1]", Out, S25, 0},
    {102, 102, "AES_IN[1]", In, S25, 0},
    {103, 103, "AES_OUT[2]", Out, S25, 0},
    {104, 104, "AES_IN[2]", In, S25, 0},
    {107, 107, "AES_VCXO_UP", Out, S25, 0},
    {109, 109, "AES_VCXO_DN", Out, S25, 0},
    {113, 113, "SDI_CLK_SEL", Out, S25, 0},
    {115, 115, "SDI_XTAL_SEL", Out, S25, 0},
    {119, 119, "SDI_CLK_BP[0]", Out, S25, 0},
    {121, 121, "SDI_CLK_BP[1]", Out, S25, 0},
    {127, 127, "SDI_CLK_N[0]", Out, S25, 0},
    {131, 131, "SDI_CLK_N[1]", Out, S25, 0},
    {133, 133, "SDI_CLK_V[0]", Out, S25, 0},
    {137, 137, "SDI_CLK_V[1]", Out, S25, 0},
    {139, 139, "SDI_CLK_V[2]", Out, S25, 0},
    {143, 143, "SDI_CLK_V[3]", Out, S25, 0},
    {144, 144, "ODDEVEN", In, S25, 0},
    {145, 145, "SDI_CLK_MLTF", Out, S25, 0},
    {146, 146, "VFORMAT", In, S25, 0},
    {149, 149, "SDI_CLK_RST", Out, S25, 0},
    {150, 150, "VSYNC", In, S25, 0},
    {151, 151, "SDI_CLK_OE", Out, S25, 0},
    {152, 152, "HSYNC", In, S25, 0},
    {155, 155, "SDI_HSMC_CLK", Out, S25, 0},
    {156, 156, "SDI_HSMC_CLK_P", In, LVDS, 0},
    {158, 158, "SDI_HSMC_CLK_N", In, LVDS, 0},
    {160, 160, "SDI_PSNTn", Out, S25, 0},
};

// From position 33 on; the lanes on 1 to 32 follow a rule (D_HSMC_SATA).
const CardRun kSata[] = {
    {33, 33, "SATA_HSM_SDA", Io, I2C, 0},
    {34, 34, "SATA_HSM_SCL", Out, I2C, 0},
    {41, 41, "SATA_RX_LED_R[7]", Out, S25, 0},
    {42, 42, "SATA_USER_DIPSW[7]", In, S25, 0},
    {43, 43, "SATA_RX_LED_G[7]", Out, S25, 0},
    {44, 44, "SATA_USER_DIPSW[6]", In, S25, 0},
    {47, 47, "SATA_RX_LED_R[6]", Out, S25, 0},
    {48, 48, "SATA_USER_DIPSW[5]", In, S25, 0},
    {49, 49, "SATA_RX_LED_G[6]", Out, S25, 0},
    {50, 50, "SATA_USER_DIPSW[4]", In, S25, 0},
    {53, 53, "SATA_RX_LED_R[5]", Out, S25, 0},
    {54, 54, "SATA_USER_DIPSW[3]", In, S25, 0},
    {55, 55, "SATA_RX_LED_G[5]", Out, S25, 0},
    {56, 56, "SATA_USER_DIPSW[2]", In, S25, 0},
    {59, 59, "SATA_RX_LED_R[4]", Out, S25, 0},
    {60, 60, "SATA_USER_DIPSW[1]", In, S25, 0},
    {61, 61, "SATA_RX_LED_G[4]", Out, S25, 0},
    {62, 62, "SATA_USER_DIPSW[0]", In, S25, 0},
    {65, 65, "SATA_RX_LED_R[3]", Out, S25, 0},
    {67, 67, "SATA_RX_LED_G[3]", Out, S25, 0},
    {71, 71, "SATA_RX_LED_R[2]", Out, S25, 0},
    {73, 73, "SATA_RX_LED_G[2]", Out, S25, 0},
    {77, 77, "SATA_RX_LED_R[1]", Out, S25, 0},
    {79, 79, "SATA_RX_LED_G[1]", Out, S25, 0},
    {83, 83, "SATA_RX_LED_R[0]", Out, S25, 0},
    {84, 84, "SAS_SIDEBAND[0]", In, S25, 0},
    {85, 85, "SATA_RX_LED_G[0]", Out, S25, 0},
    {86, 86, "SAS_SIDEBAND[1]", In, S25, 0},
    {89, 89, "SATA_TX_LED_R[7]", Out, S25, 0},
    {90, 90, "SAS_SIDEBAND[2]", In, S25, 0},
    {91, 91, "SATA_TX_LED_G[7]", Out, S25, 0},
    {92, 92, "SAS_SIDEBAND[3]", In, S25, 0},
    {95, 95, "SATA_TX_LED_R[6]", Out, S25, 0},
    {96, 96, "SAS_SIDEBAND[4]", In, S25, 0},
    {97, 97, "SATA_TX_LED_G[6]", Out, S25, 0},
    {98, 98, "SAS_SIDEBAND[5]", In, S25, 0},
    {101, 101, "SATA_TX_LED_R[5]", Out, S25, 0},
    {103, 103, "SATA_TX_LED_G[5]", Out, S25, 0},
    {107, 107, "SATA_TX_LED_R[4]", Out, S25, 0},
    {109, 109, "SATA_TX_LED_G[4]", Out, S25, 0},
    {111, 111, "SATA_TX_LED_R[3]", Out, S25, 0},
    {113, 113, "SATA_TX_LED_G[3]", Out, S25, 0},
    {119, 119, "SATA_TX_LED_R[2]", Out, S25, 0},
    {121, 121, "SATA_TX_LED_G[2]", Out, S25, 0},
    {125, 125, "SATA_TX_LED_R[1]", Out, S25, 0},
    {127, 127, "SATA_TX_LED_G[1]", Out, S25, 0},
    {131, 131, "SATA_TX_LED_R[0]", Out, S25, 0},
    {133, 133, "SATA_TX_LED_G[0]", Out, S25, 0},
    {137, 137, "SATA_CLK_OE", Out, S25, 0},
    {139, 139, "SATA_CLK_FS", Out, S25, 0},
    {156, 156, "SATA_CLK_P", In, LVDS, 0},
    {158, 158, "SATA_CLK_N", In, LVDS, 0},
    {160, 160, "SATA_HSM_PSNTn", In, S25, 0},
};

// YOK card: four transceiver lanes on 17 to 30 (positive legs only), one 2.5 V clock pair on 39
// and 40, two LVDS clock pairs and the present pin on 160. Everything from 41 to 94 and 97 to 154
// stays empty.
const CardRun kYok[] = {
    {17, 17, "TX_P[3]", Out, XCVR, 0},
    {18, 18, "RX_P[3]", In, XCVR, 0},
    {21, 21, "TX_P[2]", Out, XCVR, 0},
    {22, 22, "RX_P[2]", In, XCVR, 0},
    {25, 25, "TX_P[1]", Out, XCVR, 0},
    {26, 26, "RX_P[1]", In, XCVR, 0},
    {29, 29, "TX_P[0]", Out, XCVR, 0},
    {30, 30, "RX_P[0]", In, XCVR, 0},
    {39, 39, "CLKOUT0", Out, S25, 0},
    {40, 40, "CLKIN0", In, S25, 0},
    {95, 95, "CLKOUT_P[1]", Out, LVDS, 0},
    {96, 96, "CLKIN_P[1]", In, LVDS, 0},
    {155, 155, "CLKOUT_P[2]", Out, LVDS, 0},
    {156, 156, "CLKIN_P[2]", In, LVDS, 0},
    {160, 160, "SFP_PSNTn", In, S25, 0},
};

// Builds the arguments shared by all four cards in this file, with only the transceiver standard
// filled in. D_HSMC_SATA takes this result and adds the I2C standard on top.
CardArgs XcvrArgs(u8 nXcvrIoStandard) {
    CardArgs args;
    args.Xcvr = nXcvrIoStandard;
    return args;
}

}  // namespace

// SFP card over 160 positions. Cages 0 to 3 (and XCVR_TX4p and XCVR_RX4p on 13 and 14) take the
// caller's transceiver standard; cages 4 to 7 use fixed LVDS.
void D_HSMC_SFP(TDaughterBoard* pDaughter, u8 nXcvrIoStandard) { FillCard(pDaughter, 160, kSfp, XcvrArgs(nXcvrIoStandard)); }

// SDI card. The caller's standard applies to the eight lane pins on 25 to 32; everything else is
// fixed.
void D_HSMC_SDI(TDaughterBoard* pDaughter, u8 nXcvrIoStandard) { FillCard(pDaughter, 160, kSdi, XcvrArgs(nXcvrIoStandard)); }

// YOK card. The caller's standard applies to its eight lane pins on 17 to 30.
void D_HSMC_YOK(TDaughterBoard* pDaughter, u8 nXcvrIoStandard) { FillCard(pDaughter, 160, kYok, XcvrArgs(nXcvrIoStandard)); }

// SATA card, built in three steps: lay out the table rows from 33 onward into a slot list, write
// lanes 1 to 32 into that list by rule, then append the finished list. LayOutCard must run before
// the loop so the slot list exists, and AppendCardSlots must run after it so the lane slots are
// included.
void D_HSMC_SATA(TDaughterBoard* pDaughter, u8 nXcvrIoStandard, u8 nI2cIoStandard) {
    CardArgs args = XcvrArgs(nXcvrIoStandard);
    args.I2c = nI2cIoStandard;
    // The slot list is indexed from zero, one entry per position, so index 0 is position 1. kSata
    // starts at 33, so indices 0 to 31 are untouched by the table and are free for the lane loop.
    std::vector<CardSlot> slots = LayOutCard(160, kSata, std::size(kSata), args);
    // Eight lanes, lane 7 first, four positions to a lane: TX_P, RX_P, TX_N, RX_N.
    static const struct {
        // Base name of one leg. The lane number in brackets is added in the loop.
        const char* Name;
        // Direction of that leg: Out for the two TX legs, In for the two RX legs.
        u8 Direction;
    } kLane[4] = {{"SATA_HSM_TX_P", Out}, {"SATA_HSM_RX_P", In}, {"SATA_HSM_TX_N", Out}, {"SATA_HSM_RX_N", In}};
    // k counts lanes in position order. k = 0 covers positions 1 to 4 and belongs to lane 7; k = 7
    // covers 29 to 32 and belongs to lane 0.
    for (int k = 0; k < 8; ++k) {
        // j picks the leg within a lane in the fixed order TX_P, RX_P, TX_N, RX_N.
        for (int j = 0; j < 4; ++j) {
            // Worked example: k = 2, j = 3 gives index 11, which is position 12, named
            // SATA_HSM_RX_N[5] with direction In. The highest index reached is 4 × 7 + 3 = 31,
            // which is position 32.
            CardSlot& slot = slots[static_cast<size_t>(4 * k + j)];
            // Marking the slot used is what makes AppendCardSlots treat it as a pin and not as an
            // empty position.
            slot.Used = true;
            // 7 − k numbers the lanes downward, so positions 1 to 4 carry lane [7] and positions
            // 29 to 32 carry lane [0].
            slot.Name = std::string(kLane[j].Name) + "[" + std::to_string(7 - k) + "]";
            slot.Direction = kLane[j].Direction;
            // These slots bypass the table, so the caller's transceiver standard is written
            // directly instead of through the XCVR placeholder.
            slot.Standard = nXcvrIoStandard;
            // Lane pins are never flagged as I2C pins.
            slot.I2c = 0;
        }
    }
    // Adds every slot to the card: the table rows from 33 on plus the 32 lane slots written above.
    AppendCardSlots(pDaughter, slots);
}
