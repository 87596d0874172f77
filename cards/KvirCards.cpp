// KVIR connector cards: 180 positions each, fixed standards, no argument.
#include "cards/CardTable.h"
#include "cards/CardTables.h"

namespace {

using namespace card_rows;


// HDMI transmitter and receiver card: every pin 3.3-V LVTTL; the card's own
// I2C pair (HDMI_SDA, HDMI_SCL) carries the I2C flag.
const CardRun kHdmiRuns[] = {
    {3, 6, "HDMI_RX_I2S[3], HDMI_RX_SCK, HDMI_RX_WS, HDMI_RX_MCLK", In, IOSTD_3V3_LVTTL, 0},
    {9, 12, "HDMI_RX_RD[0], HDMI_RX_GD[10..11], HDMI_RX_GD[9]", In, IOSTD_3V3_LVTTL, 0},
    {15, 18, "HDMI_RX_RD[2], HDMI_RX_GD[8], HDMI_RX_RD[1], HDMI_RX_GD[7]", In, IOSTD_3V3_LVTTL, 0},
    {21, 21, "HDMI_RX_RD[4]", In, IOSTD_3V3_LVTTL, 0},
    {22, 22, "HDMI_RX_HPD_N[1]", Out, IOSTD_3V3_LVTTL, 0},
    {23, 23, "HDMI_RX_RD[3]", In, IOSTD_3V3_LVTTL, 0},
    {24, 24, "HDMI_RX_CEC[1]", Io, IOSTD_3V3_LVTTL, 0},
    {27, 27, "HDMI_RX_I2S[1]", In, IOSTD_3V3_LVTTL, 0},
    {28, 28, "HDMI_RX_RST_N", Out, IOSTD_3V3_LVTTL, 0},
    {29, 30, "HDMI_RX_I2S[2], HDMI_RX_SCDT", In, IOSTD_3V3_LVTTL, 0},
    {33, 36, "HDMI_RX_SPDIF, HDMI_RX_INT_N, HDMI_RX_I2S[0], HDMI_RX_RD[11]", In, IOSTD_3V3_LVTTL, 0},
    {39, 42, "HDMI_RX_MUTE, HDMI_RX_RD[10], HDMI_RX_DSD, HDMI_RX_RD[9]", In, IOSTD_3V3_LVTTL, 0},
    {45, 46, "HDMI_RX_RD[8..7]", In, IOSTD_3V3_LVTTL, 0},
    {48, 48, "HDMI_RX_RD[6]", In, IOSTD_3V3_LVTTL, 0},
    {52, 52, "HDMI_RX_RD[5]", In, IOSTD_3V3_LVTTL, 0},
    {53, 53, "HDMI_EDID_WP", Out, IOSTD_3V3_LVTTL, 0},
    {54, 54, "HDMI_RX_GD[3]", In, IOSTD_3V3_LVTTL, 0},
    {57, 60, "HDMI_RX_GD[1], HDMI_RX_GD[5], HDMI_RX_GD[2], HDMI_RX_GD[6]", In, IOSTD_3V3_LVTTL, 0},
    {63, 66, "HDMI_RX_GD[0], HDMI_RX_GD[4], HDMI_RX_BD[10], HDMI_RX_PCLK", In, IOSTD_3V3_LVTTL, 0},
    {69, 72, "HDMI_RX_BD[8], HDMI_RX_BD[11], HDMI_RX_BD[9], HDMI_RX_BD[3]", In, IOSTD_3V3_LVTTL, 0},
    {75, 78, "HDMI_RX_BD[2..1], HDMI_RX_DE, HDMI_RX_BD[0]", In, IOSTD_3V3_LVTTL, 0},
    {81, 81, "HDMI_RX_PCSDA", Io, IOSTD_3V3_LVTTL, 0},
    {82, 83, "HDMI_RX_HS, HDMI_RX_BD[4]", In, IOSTD_3V3_LVTTL, 0},
    {84, 84, "HDMI_RX_PCSCL", Out, IOSTD_3V3_LVTTL, 0},
    {87, 87, "HDMI_RX_DDC_SDA[1]", Io, IOSTD_3V3_LVTTL, 0},
    {88, 88, "HDMI_RX_EVENODD", In, IOSTD_3V3_LVTTL, 0},
    {89, 89, "HDMI_RX_DDC_SCL[1]", Io, IOSTD_3V3_LVTTL, 0},
    {90, 90, "HDMI_RX_VS", In, IOSTD_3V3_LVTTL, 0},
    {93, 93, "HDMI_RX_DDC_SDA[0]", Io, IOSTD_3V3_LVTTL, 0},
    {94, 94, "HDMI_RX_BD[5]", In, IOSTD_3V3_LVTTL, 0},
    {95, 95, "HDMI_RX_DDC_SCL[0]", Io, IOSTD_3V3_LVTTL, 0},
    {96, 96, "HDMI_RX_BD[6]", In, IOSTD_3V3_LVTTL, 0},
    {99, 99, "HDMI_RX_HPD_N[0]", Out, IOSTD_3V3_LVTTL, 0},
    {100, 100, "HDMI_RX_BD[7]", In, IOSTD_3V3_LVTTL, 0},
    {101, 101, "HDMI_TX_GD[8]", Out, IOSTD_3V3_LVTTL, 0},
    {102, 102, "HDMI_RX_CEC[0]", Io, IOSTD_3V3_LVTTL, 0},
    {105, 108, "HDMI_TX_GD[9..10], HDMI_TX_RD[0], HDMI_TX_GD[11]", Out, IOSTD_3V3_LVTTL, 0},
    {111, 114, "HDMI_TX_RD[3], HDMI_TX_RD[1], HDMI_TX_RD[6], HDMI_TX_RD[2]", Out, IOSTD_3V3_LVTTL, 0},
    {117, 120, "HDMI_TX_RD[8], HDMI_TX_RD[4], HDMI_TX_RD[9], HDMI_TX_RD[5]", Out, IOSTD_3V3_LVTTL, 0},
    {123, 123, "HDMI_TX_RD[7]", Out, IOSTD_3V3_LVTTL, 0},
    {131, 131, "HDMI_SDA", Io, IOSTD_3V3_LVTTL, 1},
    {132, 132, "HDMI_SCL", Out, IOSTD_3V3_LVTTL, 1},
    {133, 139,
     "HDMI_TX_RD[11], HDMI_TX_GD[6], HDMI_TX_RD[10], HDMI_TX_GD[5], HDMI_TX_GD[7], HDMI_TX_GD[4], HDMI_TX_PCSCL", Out,
     IOSTD_3V3_LVTTL, 0},
    {140, 140, "HDMI_TX_PCSDA", Io, IOSTD_3V3_LVTTL, 0},
    {141, 142, "HDMI_TX_RST_N, HDMI_TX_GD[3]", Out, IOSTD_3V3_LVTTL, 0},
    {143, 143, "HDMI_TX_INT_N", In, IOSTD_3V3_LVTTL, 0},
    {144, 151,
     "HDMI_TX_GD[2], HDMI_TX_DSD_L[3], HDMI_TX_GD[1], HDMI_TX_DSD_R[3], HDMI_TX_GD[0], HDMI_TX_DSD_L[2], "
     "HDMI_TX_BD[11], HDMI_TX_DSD_R[2]",
     Out, IOSTD_3V3_LVTTL, 0},
    {152, 159,
     "HDMI_TX_BD[10], HDMI_TX_DSD_L[1], HDMI_TX_BD[9], HDMI_TX_DSD_R[1], HDMI_TX_PCLK, HDMI_TX_DSD_L[0], "
     "HDMI_TX_BD[8], HDMI_TX_DSD_R[0]",
     Out, IOSTD_3V3_LVTTL, 0},
    {160, 167,
     "HDMI_TX_BD[7], HDMI_TX_DCLK, HDMI_TX_BD[6], HDMI_TX_SCK, HDMI_TX_BD[5], HDMI_TX_WS, HDMI_TX_BD[4], "
     "HDMI_TX_MCLK",
     Out, IOSTD_3V3_LVTTL, 0},
    {168, 175,
     "HDMI_TX_BD[3], HDMI_TX_I2S[0], HDMI_TX_BD[2], HDMI_TX_I2S[1], HDMI_TX_BD[1], HDMI_TX_I2S[2], HDMI_TX_BD[0], "
     "HDMI_TX_I2S[3]",
     Out, IOSTD_3V3_LVTTL, 0},
    {176, 179, "HDMI_TX_DE, HDMI_TX_VS, HDMI_TX_HS, HDMI_TX_SPDIF", Out, IOSTD_3V3_LVTTL, 0},
    {180, 180, "HDMI_TX_CEC", Io, IOSTD_3V3_LVTTL, 0},
};

// KVIR to PIO adaptor: the connector's own signal names, every pin inout
// 3.3-V LVTTL, no I2C flag (KVIR_SDA and KVIR_SCL are plain I/O here). The
// data pairs m = 0..8 sit at 6m+9.., m = 9..17 at 6m+15.., m = 18..29 at 4m+61..
#define KVIR_PAIR(m) "KVIR_TX_n[" #m "], KVIR_RX_n[" #m "], KVIR_TX_p[" #m "], KVIR_RX_p[" #m "]"
// KVIR to PIO adaptor table. Each KVIR_PAIR(m) row expands, through stringizing and adjacent
// literal joining, to four names for four positions. For example, KVIR_PAIR(3) gives
// "KVIR_TX_n[3], KVIR_RX_n[3], KVIR_TX_p[3], KVIR_RX_p[3]" on 27 to 30. The start positions follow
// the formulas in the comment above: m = 8 gives 6·8+9 = 57, m = 9 gives 6·9+15 = 69, and m = 29
// gives 4·29+61 = 177, ending the table at 180. Between pairs 0 to 17 two positions stay empty
// each time (for example 13 and 14), while pairs 18 to 29 sit back to back.
const CardRun kBrqRuns[] = {
    {3, 6, "KVIR_CLKOUT_n[0], KVIR_CLKIN_n[0], KVIR_CLKOUT_p[0], KVIR_CLKIN_p[0]", Io, IOSTD_3V3_LVTTL, 0},
    {9, 12, KVIR_PAIR(0), Io, IOSTD_3V3_LVTTL, 0},
    {15, 18, KVIR_PAIR(1), Io, IOSTD_3V3_LVTTL, 0},
    {21, 24, KVIR_PAIR(2), Io, IOSTD_3V3_LVTTL, 0},
    {27, 30, KVIR_PAIR(3), Io, IOSTD_3V3_LVTTL, 0},
    {33, 36, KVIR_PAIR(4), Io, IOSTD_3V3_LVTTL, 0},
    {39, 42, KVIR_PAIR(5), Io, IOSTD_3V3_LVTTL, 0},
    {45, 48, KVIR_PAIR(6), Io, IOSTD_3V3_LVTTL, 0},
    {51, 54, KVIR_PAIR(7), Io, IOSTD_3V3_LVTTL, 0},
    {57, 60, KVIR_PAIR(8), Io, IOSTD_3V3_LVTTL, 0},
    {63, 66, "KVIR_CLKOUT_n[1], KVIR_CLKIN_n[1], KVIR_CLKOUT_p[1], KVIR_CLKIN_p[1]", Io, IOSTD_3V3_LVTTL, 0},
    {69, 72, KVIR_PAIR(9), Io, IOSTD_3V3_LVTTL, 0},
    {75, 78, KVIR_PAIR(10), Io, IOSTD_3V3_LVTTL, 0},
    {81, 84, KVIR_PAIR(11), Io, IOSTD_3V3_LVTTL, 0},
    {87, 90, KVIR_PAIR(12), Io, IOSTD_3V3_LVTTL, 0},
    {93, 96, KVIR_PAIR(13), Io, IOSTD_3V3_LVTTL, 0},
    {99, 102, KVIR_PAIR(14), Io, IOSTD_3V3_LVTTL, 0},
    {105, 108, KVIR_PAIR(15), Io, IOSTD_3V3_LVTTL, 0},
    {111, 114, KVIR_PAIR(16), Io, IOSTD_3V3_LVTTL, 0},
    {117, 120, KVIR_PAIR(17), Io, IOSTD_3V3_LVTTL, 0},
    {121, 121, "KVIR_POWER_ON", Io, IOSTD_3V3_LVTTL, 0},
    {123, 126, "KVIR_CLKOUT_2, KVIR_CLKIN_2, KVIR_TDO, KVIR_TDI", Io, IOSTD_3V3_LVTTL, 0},
    {129, 132, "KVIR_TCK, KVIR_TMS, KVIR_SDA, KVIR_SCL", Io, IOSTD_3V3_LVTTL, 0},
    {133, 136, KVIR_PAIR(18), Io, IOSTD_3V3_LVTTL, 0},
    {137, 140, KVIR_PAIR(19), Io, IOSTD_3V3_LVTTL, 0},
    {141, 144, KVIR_PAIR(20), Io, IOSTD_3V3_LVTTL, 0},
    {145, 148, KVIR_PAIR(21), Io, IOSTD_3V3_LVTTL, 0},
    {149, 152, KVIR_PAIR(22), Io, IOSTD_3V3_LVTTL, 0},
    {153, 156, KVIR_PAIR(23), Io, IOSTD_3V3_LVTTL, 0},
    {157, 160, KVIR_PAIR(24), Io, IOSTD_3V3_LVTTL, 0},
    {161, 164, KVIR_PAIR(25), Io, IOSTD_3V3_LVTTL, 0},
    {165, 168, KVIR_PAIR(26), Io, IOSTD_3V3_LVTTL, 0},
    {169, 172, KVIR_PAIR(27), Io, IOSTD_3V3_LVTTL, 0},
    {173, 176, KVIR_PAIR(28), Io, IOSTD_3V3_LVTTL, 0},
    {177, 180, KVIR_PAIR(29), Io, IOSTD_3V3_LVTTL, 0},
};
#undef KVIR_PAIR

// KVIR loopback card: the DVI card's names and directions at positions 33 to
// 157, every pin 2.5 V (also the I2C pair), no I2C flag.
const CardRun kLoopbackRuns[] = {
    {33, 33, "DVI_HSMC_SDA", Io, IOSTD_2V5, 0},
    {34, 34, "DVI_HSMC_SCL", Out, IOSTD_2V5, 0},
    {41, 44, "DVI_RX_D[0], DVI_RX_D[14], DVI_RX_D[1], DVI_RX_D[15]", In, IOSTD_2V5, 0},
    {47, 50, "DVI_RX_D[2], DVI_RX_D[13], DVI_RX_D[3], DVI_RX_D[12]", In, IOSTD_2V5, 0},
    {53, 56, "DVI_RX_D[4], DVI_RX_D[11], DVI_RX_D[5], DVI_RX_D[10]", In, IOSTD_2V5, 0},
    {59, 62, "DVI_RX_D[6], DVI_RX_D[9], DVI_RX_D[7..8]", In, IOSTD_2V5, 0},
    {65, 68, "DVI_RX_CTL[1], DVI_RX_D[23], DVI_RX_HS, DVI_RX_D[22]", In, IOSTD_2V5, 0},
    {71, 74, "DVI_RX_VS, DVI_RX_D[21], DVI_RX_DE, DVI_RX_D[20]", In, IOSTD_2V5, 0},
    {77, 80, "DVI_RX_CTL[3], DVI_RX_D[19], DVI_RX_CTL[2], DVI_RX_D[18]", In, IOSTD_2V5, 0},
    {83, 83, "DVI_RX_DDCSDA", Io, IOSTD_2V5, 0},
    {84, 84, "DVI_RX_D[17]", In, IOSTD_2V5, 0},
    {85, 85, "DVI_RX_DDCSCL", Io, IOSTD_2V5, 0},
    {86, 86, "DVI_RX_D[16]", In, IOSTD_2V5, 0},
    {89, 89, "DVI_EDID_WP", Out, IOSTD_2V5, 0},
    {90, 90, "DVI_RX_SCDT", In, IOSTD_2V5, 0},
    {92, 92, "DVI_TX_D[17]", Out, IOSTD_2V5, 0},
    {95, 95, "DVI_TX_D[16]", Out, IOSTD_2V5, 0},
    {96, 96, "DVI_RX_CLK", In, IOSTD_2V5, 0},
    {101, 104, "DVI_TX_D[12], DVI_TX_D[18], DVI_TX_D[13], DVI_TX_D[19]", Out, IOSTD_2V5, 0},
    {107, 110, "DVI_TX_D[14], DVI_TX_D[20], DVI_TX_D[15], DVI_TX_D[21]", Out, IOSTD_2V5, 0},
    {113, 116, "DVI_TX_D[11], DVI_TX_D[22], DVI_TX_D[10], DVI_TX_D[23]", Out, IOSTD_2V5, 0},
    {119, 122, "DVI_TX_D[9], DVI_TX_DKEN, DVI_TX_D[8], DVI_TX_HS", Out, IOSTD_2V5, 0},
    {125, 128, "DVI_TX_D[7], DVI_TX_VS, DVI_TX_D[6], DVI_TX_CTL[3]", Out, IOSTD_2V5, 0},
    {131, 134, "DVI_TX_D[5], DVI_TX_CTL[2], DVI_TX_D[4], DVI_TX_CTL[1]", Out, IOSTD_2V5, 0},
    {137, 140, "DVI_TX_D[3], DVI_TX_HTPLG, DVI_TX_D[2], DVI_TX_PD_N", Out, IOSTD_2V5, 0},
    {143, 146, "DVI_TX_D[1], DVI_TX_MSEN, DVI_TX_D[0], DVI_TX_ISEL", Out, IOSTD_2V5, 0},
    {149, 149, "DVI_TX_DE", Out, IOSTD_2V5, 0},
    {150, 151, "DVI_TX_SDA, DVI_TX_DDCSDA", Io, IOSTD_2V5, 0},
    {152, 152, "DVI_TX_SCL", Out, IOSTD_2V5, 0},
    {155, 155, "DVI_TX_CLK", Out, IOSTD_2V5, 0},
    {157, 157, "DVI_TX_DDCSCL", Io, IOSTD_2V5, 0},
};

}  // namespace

// HDMI card over all KVIR_PIN_NUM positions. No argument is needed because every row is fixed
// 3.3-V LVTTL, and only HDMI_SDA and HDMI_SCL on 131 and 132 carry the I2C flag.
void D_KVIR_HDMI(TDaughterBoard* pDaughter) { FillCard(pDaughter, KVIR_PIN_NUM, kHdmiRuns); }

// PIO adaptor card. Every row is fixed inout 3.3-V LVTTL with a zero flag, so the card takes no
// standard argument, and KVIR_SDA and KVIR_SCL on 131 and 132 are not treated as I2C pins.
void D_KVIR_BRQ(TDaughterBoard* pDaughter) { FillCard(pDaughter, KVIR_PIN_NUM, kBrqRuns); }

// The loopback card has the full 180 KVIR positions like every KVIR card, so
// the merge pairs all of the master's positions (161 to 180 stay empty).
void D_KVIR_LOOPBACK(TDaughterBoard* pDaughter) { FillCard(pDaughter, KVIR_PIN_NUM, kLoopbackRuns); }
