// HSMC adaptor, video and camera cards: the HSMC-to-PIO adaptor and its VX8
// camera variants, DVI, HDMI TX and RX, Camera Link receiver, ZIB adaptor.
#include <iterator>
#include <string>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

// Every card in this file is laid out over the full HSMC size, although the tables here use only
// positions 33 to 158.
const int kPositions = HSMC_PIN_NUM;

// A change to one pin after the slots exist.
struct PIN_OVERRIDE {
    i32 Position;      // HSMC position 1..160; the slot is Position - 1
    // A fixed array keeps the override tables plain constant aggregates. The name is applied only
    // when ApplyOverrides gets a prefix and is otherwise ignored.
    char Name[64];     // new name without prefix
    u8 Direction;      // new direction
};

// HSMC-to-PIO adaptor: header J3 as GPIO1_*, header J2 as GPIO0_*.
const CardRun kBrqRuns[] = {
    {47, 50, "GPIO1_35, GPIO1_31, GPIO1_33, GPIO1_29", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {53, 56, "GPIO1_34, GPIO1_27, GPIO1_32, GPIO1_25", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {59, 62, "GPIO1_30, GPIO1_23, GPIO1_28, GPIO1_21", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {65, 68, "GPIO1_26, GPIO1_19, GPIO1_24, GPIO1_17", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {71, 74, "GPIO1_22, GPIO1_15, GPIO1_20, GPIO1_13", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {77, 80, "GPIO1_14, GPIO1_11, GPIO1_12, GPIO1_9", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {83, 86, "GPIO1_10, GPIO1_7, GPIO1_8, GPIO1_5", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {89, 92, "GPIO1_6, GPIO1_3, GPIO1_4, GPIO1_1", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {95, 98, "GPIO1_18, GPIO1_2, GPIO1_16, GPIO1_0", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {107, 110, "GPIO0_35, GPIO0_31, GPIO0_33, GPIO0_29", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {113, 116, "GPIO0_34, GPIO0_27, GPIO0_32, GPIO0_25", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {119, 122, "GPIO0_30, GPIO0_23, GPIO0_28, GPIO0_21", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {125, 128, "GPIO0_26, GPIO0_19, GPIO0_24, GPIO0_17", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {131, 134, "GPIO0_22, GPIO0_15, GPIO0_20, GPIO0_13", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {137, 140, "GPIO0_14, GPIO0_11, GPIO0_12, GPIO0_9", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {143, 146, "GPIO0_10, GPIO0_7, GPIO0_8, GPIO0_5", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {149, 152, "GPIO0_6, GPIO0_3, GPIO0_4, GPIO0_1", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {155, 158, "GPIO0_18, GPIO0_2, GPIO0_16, GPIO0_0", PIN_DIR_INOUT, STD_ARG_IO, 0},
};

// On Lumbrid four adaptor pins are inputs (the name is not read).
const PIN_OVERRIDE szBRQ_LumbridInputs[] = {
    {96, "GPIO1_2", PIN_DIR_INPUT},
    {98, "GPIO1_0", PIN_DIR_INPUT},
    {156, "GPIO0_2", PIN_DIR_INPUT},
    {158, "GPIO0_0", PIN_DIR_INPUT},
};

// The VX8 camera pins on the adaptor's header J3; header J2 holds the same
// pins 60 positions further on.
const int nNum = 21;
// Every position here falls inside one of the GPIO1_ runs of kBrqRuns (47..98), so each record
// meets a laid-out slot. SDATA and SCLK are bidirectional, TRIGGER, RESET_N and XCLKIN are
// outputs, and the rest are inputs.
const PIN_OVERRIDE szVX8_J3[] = {
    {60, "SDATA", PIN_DIR_INOUT},    {62, "LVAL", PIN_DIR_INPUT},    {66, "TRIGGER", PIN_DIR_OUTPUT},
    {67, "SCLK", PIN_DIR_INOUT},     {68, "RESET_N", PIN_DIR_OUTPUT}, {71, "FVAL", PIN_DIR_INPUT},
    {73, "STROBE", PIN_DIR_INPUT},   {74, "D[0]", PIN_DIR_INPUT},    {78, "D[2]", PIN_DIR_INPUT},
    {79, "D[1]", PIN_DIR_INPUT},     {80, "D[4]", PIN_DIR_INPUT},    {83, "D[3]", PIN_DIR_INPUT},
    {84, "D[6]", PIN_DIR_INPUT},     {85, "D[5]", PIN_DIR_INPUT},    {86, "D[8]", PIN_DIR_INPUT},
    {89, "D[7]", PIN_DIR_INPUT},     {90, "D[10]", PIN_DIR_INPUT},   {91, "D[9]", PIN_DIR_INPUT},
    {92, "D[11]", PIN_DIR_INPUT},    {97, "XCLKIN", PIN_DIR_OUTPUT}, {98, "PIXCLK", PIN_DIR_INPUT},
};
// Same names and directions as szVX8_J3, each position 60 higher (60 becomes 120, 98 becomes 158),
// all inside the GPIO0_ runs 107..158.
const PIN_OVERRIDE szVX8_J2[] = {
    {120, "SDATA", PIN_DIR_INOUT},   {122, "LVAL", PIN_DIR_INPUT},    {126, "TRIGGER", PIN_DIR_OUTPUT},
    {127, "SCLK", PIN_DIR_INOUT},    {128, "RESET_N", PIN_DIR_OUTPUT}, {131, "FVAL", PIN_DIR_INPUT},
    {133, "STROBE", PIN_DIR_INPUT},  {134, "D[0]", PIN_DIR_INPUT},    {138, "D[2]", PIN_DIR_INPUT},
    {139, "D[1]", PIN_DIR_INPUT},    {140, "D[4]", PIN_DIR_INPUT},    {143, "D[3]", PIN_DIR_INPUT},
    {144, "D[6]", PIN_DIR_INPUT},    {145, "D[5]", PIN_DIR_INPUT},    {146, "D[8]", PIN_DIR_INPUT},
    {149, "D[7]", PIN_DIR_INPUT},    {150, "D[10]", PIN_DIR_INPUT},   {151, "D[9]", PIN_DIR_INPUT},
    {152, "D[11]", PIN_DIR_INPUT},   {157, "XCLKIN", PIN_DIR_OUTPUT}, {158, "PIXCLK", PIN_DIR_INPUT},
};
// ApplyOverrides receives nNum rather than the array size. These checks fail the build if a record
// is added to or removed from either table without changing nNum.
static_assert(nNum == sizeof(szVX8_J3) / sizeof(szVX8_J3[0]));
static_assert(nNum == sizeof(szVX8_J2) / sizeof(szVX8_J2[0]));

// Sets the direction of the pins the records reach (and, with a prefix, their
// names); a record whose slot is empty is skipped.
void ApplyOverrides(TDaughterBoard* pDaughter, const PIN_OVERRIDE* records, int count, const char* namePrefix) {
    // Records are applied in table order, so with a duplicate position the later record wins.
    for (int i = 0; i < count; ++i) {
        // GetPin takes the zero-based slot, so position 96 reads slot 95.
        TPin* pin = pDaughter->GetPin(records[i].Position - 1);
        // A position without a pin is skipped silently, so a record outside the card's runs has no
        // effect.
        if (!pin) continue;
        // With a prefix the name becomes prefix + record name, for example VX8_0_ + PIXCLK =
        // VX8_0_PIXCLK. Without one, as for Lumbrid, only the direction changes and the GPIO name
        // stays.
        if (namePrefix) pin->SetName(std::string(namePrefix) + records[i].Name);
        pin->SetDirection(records[i].Direction);
    }
}

// Switches off every pin of positions first..last whose name is no camera pin.
void SwitchOffNonCameraPins(TDaughterBoard* pDaughter, int first, int last) {
    // Both bounds are one-based and inclusive.
    for (int p = first; p <= last; ++p) {
        TPin* pin = pDaughter->GetPin(p - 1);
        // The test is a substring search for VX8 in the current name. It must therefore run after
        // ApplyOverrides has renamed the camera pins; run earlier, every pin in the range still
        // has its GPIO name and would be switched off. Only the direction is changed here.
        if (pin && pin->Name().find("VX8") == std::string::npos) pin->SetDirection(PIN_DIR_NONE);
    }
}

// DVI transmitter and receiver.
const CardRun kDviRuns[] = {
    {33, 33, "DVI_HSMC_SDA", PIN_DIR_INOUT, STD_ARG_I2C, 0},
    {34, 34, "DVI_HSMC_SCL", PIN_DIR_OUTPUT, STD_ARG_I2C, 0},
    {41, 44, "DVI_RX_D[0], DVI_RX_D[14], DVI_RX_D[1], DVI_RX_D[15]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {47, 50, "DVI_RX_D[2], DVI_RX_D[13], DVI_RX_D[3], DVI_RX_D[12]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {53, 56, "DVI_RX_D[4], DVI_RX_D[11], DVI_RX_D[5], DVI_RX_D[10]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {59, 62, "DVI_RX_D[6], DVI_RX_D[9], DVI_RX_D[7..8]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {65, 68, "DVI_RX_CTL[1], DVI_RX_D[23], DVI_RX_HS, DVI_RX_D[22]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {71, 74, "DVI_RX_VS, DVI_RX_D[21], DVI_RX_DE, DVI_RX_D[20]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {77, 80, "DVI_RX_CTL[3], DVI_RX_D[19], DVI_RX_CTL[2], DVI_RX_D[18]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {83, 83, "DVI_RX_DDCSDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {84, 84, "DVI_RX_D[17]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {85, 85, "DVI_RX_DDCSCL", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {86, 86, "DVI_RX_D[16]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {89, 89, "DVI_EDID_WP", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {90, 90, "DVI_RX_SCDT", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {92, 92, "DVI_TX_D[17]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {95, 95, "DVI_TX_D[16]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {96, 96, "DVI_RX_CLK", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {101, 104, "DVI_TX_D[12], DVI_TX_D[18], DVI_TX_D[13], DVI_TX_D[19]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {107, 110, "DVI_TX_D[14], DVI_TX_D[20], DVI_TX_D[15], DVI_TX_D[21]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {113, 116, "DVI_TX_D[11], DVI_TX_D[22], DVI_TX_D[10], DVI_TX_D[23]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {119, 122, "DVI_TX_D[9], DVI_TX_DKEN, DVI_TX_D[8], DVI_TX_HS", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {125, 128, "DVI_TX_D[7], DVI_TX_VS, DVI_TX_D[6], DVI_TX_CTL[3]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {131, 134, "DVI_TX_D[5], DVI_TX_CTL[2], DVI_TX_D[4], DVI_TX_CTL[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {137, 140, "DVI_TX_D[3], DVI_TX_HTPLG, DVI_TX_D[2], DVI_TX_PD_N", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {143, 146, "DVI_TX_D[1], DVI_TX_MSEN, DVI_TX_D[0], DVI_TX_ISEL", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {149, 149, "DVI_TX_DE", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {150, 151, "DVI_TX_SDA, DVI_TX_DDCSDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {152, 152, "DVI_TX_SCL", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {155, 155, "DVI_TX_CLK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {157, 157, "DVI_TX_DDCSCL", PIN_DIR_INOUT, IOSTD_2V5, 0},
};

// HDMI transmitter.
const CardRun kHdmiTxRuns[] = {
    {33, 33, "HDMI_TX_SDA", PIN_DIR_INOUT, STD_ARG_I2C, 0},
    {34, 34, "HDMI_TX_SCL", PIN_DIR_OUTPUT, STD_ARG_I2C, 0},
    {42, 42, "TX_PCSCL", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {44, 44, "TX_PCSDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {48, 48, "TX_CEC", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {50, 50, "TX_RST_N", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {53, 53, "TX_RD[11]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {54, 54, "TX_INT_N", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {55, 56, "TX_RD[10], TX_DSR3L", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {59, 62, "TX_RD[9], TX_DSR3R, TX_RD[8], TX_DSR2L", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {65, 67, "TX_RD[7], TX_DSR2R, TX_RD[6]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {71, 71, "TX_RD[5]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {73, 73, "TX_RD[4]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {77, 80, "TX_RD[3], TX_DSR1L, TX_RD[2], TX_DSR1R", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {83, 83, "TX_RD[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {85, 86, "TX_RD[0], TX_DSR0L", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {90, 90, "TX_PCLK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {92, 92, "TX_SCK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {101, 104, "TX_GD[11], TX_I2S[0], TX_GD[10], TX_I2S[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {107, 110, "TX_GD[9], TX_BD[10], TX_GD[8], TX_BD[9]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {113, 116, "TX_GD[7], TX_BD[8], TX_GD[6], TX_BD[7]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {119, 122, "TX_GD[5], TX_BD[6], TX_GD[4], TX_BD[5]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {125, 128, "TX_GD[3], TX_BD[4], TX_GD[2], TX_BD[3]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {131, 134, "TX_GD[1], TX_BD[2], TX_GD[0], TX_BD[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {137, 138, "TX_BD[11], TX_BD[0]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {140, 140, "TX_DE", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {144, 146, "TX_HS, TX_SPDIF, TX_VS", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {149, 152, "TX_I2S[3], TX_WS, TX_I2S[2], TX_DSR0R", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {155, 155, "TX_MCLK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {157, 157, "TX_DCLK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
};

// HDMI receiver.
const CardRun kHdmiRxRuns[] = {
    {33, 33, "HDMI_RX_SDA", PIN_DIR_INOUT, STD_ARG_I2C, 0},
    {34, 34, "HDMI_RX_SCL", PIN_DIR_OUTPUT, STD_ARG_I2C, 0},
    {55, 56, "RX_RST_N, EDID_WP_N", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {59, 59, "RX_SCDT", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {60, 60, "RX1_CEC", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {61, 61, "RX_INT_N", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {62, 62, "RX1_HPD_N", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {65, 68, "RX_RD[11], RX_MUTE, RX_RD[10], RX_DSD", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {71, 74, "RX_RD[9], RX_SPDIF, RX_RD[8], RX_I2S[0]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {77, 80, "RX_RD[7], RX_WS, RX_RD[6], RX_I2S[3]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {83, 86, "RX_RD[5], RX_I2S[2], RX_RD[4], RX_I2S[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {89, 89, "RX_RD[3]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {90, 90, "RX0_HPD_N", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {91, 91, "RX_RD[2]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {92, 92, "RX0_CEC", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {96, 96, "RX_MCLK", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {98, 98, "RX_SCK", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {101, 101, "RX_RD[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {102, 102, "RX_PCSCL", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {103, 103, "RX_RD[0]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {104, 104, "RX_PCSDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {107, 110, "RX_GD[11], RX_EVENODD, RX_GD[10], RX_VS", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {113, 116, "RX_GD[9], RX_HS, RX_GD[8], RX_DE", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {119, 122, "RX_GD[7], RX_BD[0], RX_GD[6], RX_BD[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {125, 128, "RX_GD[5], RX_BD[2], RX_GD[4], RX_BD[3]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {131, 134, "RX_GD[3], RX_BD[4], RX_GD[2], RX_BD[5]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {137, 140, "RX_GD[1], RX_BD[6], RX_GD[0], RX_BD[7]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {143, 143, "RX0_DDC_SCL", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {144, 144, "RX_BD[11]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {145, 145, "RX0_DDC_SDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {146, 146, "RX_BD[10]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {149, 149, "RX1_DDC_SCL", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {150, 150, "RX_BD[9]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {151, 151, "RX1_DDC_SDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {152, 152, "RX_BD[8]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {156, 156, "RX_PCLK", PIN_DIR_INPUT, IOSTD_2V5, 0},
};

// Camera Link receiver.
const CardRun kCameraLinkRuns[] = {
    {39, 44, "RX_BASE[0..2], RX_BASE[7], RX_BASE[3], RX_BASE[8]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {47, 50, "RX_BASE[4], RX_BASE[9], RX_BASE[5], RX_BASE[10]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {53, 56, "RX_BASE[6], RX_BASE[12..11], RX_BASE[13]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {59, 62, "RX_BASE[16], RX_BASE[14], RX_BASE[18], RX_BASE[15]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {65, 67, "RX_BASE[19], RX_BASE[17], RX_BASE[20]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {68, 68, "RXCC[4]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {71, 71, "RX_BASE[21]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {72, 72, "RXCC[3]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {73, 73, "RX_BASE[27]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {74, 74, "RXCC[2]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {77, 77, "RX_BASE[26]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {78, 78, "RXCC[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {79, 79, "RX_BASE[25]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {80, 80, "RXCC_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {83, 83, "RX_BASE[24]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {84, 84, "RXSERTFG_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {85, 86, "RX_BASE[22], RXSERTFG", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {89, 89, "RX_FULL14_HSMC", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {90, 90, "RXSERTC", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {91, 91, "RX_MEDIUM[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {92, 92, "RXSERTC_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {95, 98, "RX_MEDIUM[2], RXCLK_BASE, RX_MEDIUM[3], RXCLK_FULL", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {101, 101, "RX_MEDIUM[4]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {102, 102, "RX2SERTC_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {103, 104, "RX_MEDIUM[5], RX2SERTFG", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {107, 107, "RX_MEDIUM[6]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {108, 108, "RX2SERTFG_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {109, 109, "RX_MEDIUM[7]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {110, 110, "RX2CC[1]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {113, 113, "RX_MEDIUM[8]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {114, 114, "RX2CC[2]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {115, 115, "RX_MEDIUM[9]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {116, 116, "RX2CC[3]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {119, 119, "RX_MEDIUM[10]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {120, 120, "RX2CC[4]", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {121, 121, "RX_MEDIUM[11]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {122, 122, "RX2CC_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {125, 128, "RX_MEDIUM[12], RX_MEDIUM[0], RX_MEDIUM[13], RX_MEDIUM[27]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {131, 134, "RX_MEDIUM[14], RX_MEDIUM[26], RX_MEDIUM[15], RX_MEDIUM[25]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {137, 137, "RX_MEDIUM[16]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {138, 138, "RX2SERTC", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {139, 140, "RX_MEDIUM[17], RX_FULL9_HSMC", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {143, 146, "RX_MEDIUM[18], RX_FULL10_HSMC, RX_MEDIUM[19], RX_FULL11_HSMC", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {149, 152, "RX_MEDIUM[21], RX_FULL12_HSMC, RX_MEDIUM[20], RX_FULL13_HSMC", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {155, 158, "RX_MEDIUM[22], RXCLK_MEDIUM, RX_MEDIUM[24], RX_FULL27_HSMC", PIN_DIR_INPUT, IOSTD_2V5, 0},
};

// ZIB image-sensor head-board adaptor.
const CardRun kZibRuns[] = {
    {42, 42, "IMG_IN_FV", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {43, 43, "CK_FPGA_MCLK", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {48, 48, "IMG_IN_LV", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {54, 54, "IMG_DIN[3]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {60, 60, "IMG_DIN[2]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {61, 61, "SENSOR_RST", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {66, 66, "IMG_DIN[11]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {67, 67, "SHUTTER", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {72, 72, "IMG_DIN[10]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {73, 73, "DEMO2_I2C_SCL", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {78, 78, "IMG_DIN[9]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {79, 79, "DEMO2_I2C_SDA", PIN_DIR_INOUT, IOSTD_2V5, 0},
    {84, 84, "IMG_DIN[8]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {85, 85, "BUF_HISPI_CLK0_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {90, 90, "IMG_DIN[7]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {91, 91, "BUF_HISPI_DATA0_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {96, 96, "CK_IMG_IN_PIXCLK", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {102, 102, "IMG_DIN[6]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {103, 103, "BUF_HISPI_DATA1_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {108, 108, "IMG_DIN[5]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {109, 109, "BUF_HISPI_DATA2_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {114, 114, "IMG_DIN[4]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {115, 115, "BUF_HISPI_DATA3_EN", PIN_DIR_OUTPUT, IOSTD_2V5, 0},
    {120, 120, "IMG_DIN[1]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {126, 126, "IMG_DIN[0]", PIN_DIR_INPUT, IOSTD_2V5, 0},
    {132, 132, "LVDS_DATA_p[0]", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {138, 138, "LVDS_DATA_p[2]", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {144, 144, "LVDS_DATA_p[3]", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {150, 150, "LVDS_DATA_p[1]", PIN_DIR_INPUT, IOSTD_LVDS, 0},
    {156, 156, "CK_LVDS_CLK0_p", PIN_DIR_INPUT, IOSTD_LVDS, 0},
};

// Only I2c is set, so only the STD_ARG_I2C runs, the SDA and SCL pins at positions 33 and 34,
// follow the caller. Every other run in these tables has a fixed IOSTD_2V5 or IOSTD_LVDS standard.
CardArgs I2cArgs(u8 nI2cIoStandard) {
    CardArgs args;
    args.I2c = nI2cIoStandard;
    return args;
}

}  // namespace

// Every run is marked STD_ARG_IO and args.Io is set, so all 72 adaptor positions share
// nIoStandard.
void D_HSMC_BRQ(TDaughterBoard* pDaughter, u8 nIoStandard, int nBoardId) {
    CardArgs args;
    args.Io = nIoStandard;
    FillCard(pDaughter, kPositions, kBrqRuns, args);
    // Lumbrid only: after the layout, positions 96, 98, 156 and 158 become inputs and keep their
    // GPIO names, because no prefix is passed.
    if (nBoardId == MAINBOARD_LUMBRID)
        ApplyOverrides(pDaughter, szBRQ_LumbridInputs, static_cast<int>(std::size(szBRQ_LumbridInputs)), nullptr);
}

void D_HSMC_BRQ_VX8(TDaughterBoard* pDaughter, bool bUseJ2, bool bUseJ3, u8 nIoStandard, int nBoardId) {
    // The full adaptor, Lumbrid overrides included, is built first. The camera records then
    // overwrite names and directions, and the switch-off runs last because it keys on the new
    // names.
    D_HSMC_BRQ(pDaughter, nIoStandard, nBoardId);
    // Both headers: J2 pins get VX8_0_ and J3 pins get VX8_1_, which keeps the two cameras' names
    // apart. Every other adaptor pin on the card is then switched off.
    if (bUseJ2 && bUseJ3) {
        ApplyOverrides(pDaughter, szVX8_J2, nNum, "VX8_0_");
        ApplyOverrides(pDaughter, szVX8_J3, nNum, "VX8_1_");
        SwitchOffNonCameraPins(pDaughter, 1, kPositions);
    } else if (bUseJ2) {
        // J2 alone uses the plain VX8_ prefix and clears only 100..160, so the J3 pins at 47..98
        // stay as GPIO1_ pins. The split at 99/100 falls between the two headers' runs, which end
        // at 98 and start at 107.
        ApplyOverrides(pDaughter, szVX8_J2, nNum, "VX8_");
        SwitchOffNonCameraPins(pDaughter, 100, kPositions);
    } else if (bUseJ3) {
        // J3 alone mirrors this: the camera names get VX8_, and only 1..99 is cleared, leaving the
        // GPIO0_ pins at 107..158 unchanged. On Lumbrid, position 96 (GPIO1_2) is not a camera
        // pin, so its input override is switched off here.
        ApplyOverrides(pDaughter, szVX8_J3, nNum, "VX8_");
        SwitchOffNonCameraPins(pDaughter, 1, 99);
    } else {
        // The loader always puts a camera on one header at least.
        QASSERT(0);
    }
}

// For DVI and both HDMI cards, only the I2C standard is a parameter; all their other pins take
// IOSTD_2V5 from the tables.
void D_HSMC_DVI(TDaughterBoard* pDaughter, u8 nI2cIoStandard) {
    FillCard(pDaughter, kPositions, kDviRuns, I2cArgs(nI2cIoStandard));
}

// As with DVI, the caller's I2C standard reaches only HDMI_TX_SDA and HDMI_TX_SCL at positions 33
// and 34.
void D_HSMC_HDMI_TX(TDaughterBoard* pDaughter, u8 nI2cIoStandard) {
    FillCard(pDaughter, kPositions, kHdmiTxRuns, I2cArgs(nI2cIoStandard));
}

// The receiver follows the same split: HDMI_RX_SDA and HDMI_RX_SCL take the argument, and the rest
// stays IOSTD_2V5.
void D_HSMC_HDMI_RX(TDaughterBoard* pDaughter, u8 nI2cIoStandard) {
    FillCard(pDaughter, kPositions, kHdmiRxRuns, I2cArgs(nI2cIoStandard));
}

// No CardArgs: every Camera Link run has the fixed IOSTD_2V5 standard, so there is nothing for the
// caller to choose.
void D_HSMC_CAMERA_LINK(TDaughterBoard* pDaughter) { FillCard(pDaughter, kPositions, kCameraLinkRuns); }

// ZIB uses fixed standards too: IOSTD_2V5 for the parallel sensor pins and IOSTD_LVDS at positions
// 132 to 156, where each LVDS pair appears by its p leg only.
void D_HSMC_ZIB(TDaughterBoard* pDaughter) { FillCard(pDaughter, kPositions, kZibRuns); }
