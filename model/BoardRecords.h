// Configuration records that the board model keeps whole copies of. Each is
// the raw settings record of one board, byte for byte its .cfg file: packed,
// little-endian. Flags are one byte, 0 = off. Text fields are read with
// RecordText, never past their width, whatever bytes a loaded file holds.
#pragma once

#include <cstddef>
#include <string>

#include "model/Enums.h"

// Reads a fixed text field of a record: up to its first NUL, at most N - 1
// characters, whatever bytes a loaded file holds.
template <size_t N>
std::string RecordText(const char (&field)[N]) {
    // n stops at the first NUL or at N - 1, so the loop reads field[0] to field[N-2] at most and
    // never the last byte. A char[128] holding 128 non-NUL bytes gives 127 characters, and a field
    // whose first byte is NUL gives an empty string.
    size_t n = 0;
    while (n + 1 < N && field[n] != '\0') ++n;
    // The (pointer, length) constructor copies exactly n bytes and does not look for a terminator,
    // so bytes after the first NUL never reach the result.
    return std::string(field, n);
}

// Writes a text into a fixed field: at most N - 1 characters and the NUL; the
// bytes after the NUL are left as they are.
template <size_t N>
void SetRecordText(char (&field)[N], const std::string& text) {
    // The text is cut so the terminator still fits. 200 characters into a char[128] give n = 127
    // with the NUL at index 127; an empty text gives n = 0 and only a NUL at index 0.
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    // Bytes are copied as they are, so a NUL inside the text is copied too, and RecordText would
    // later stop at it.
    for (size_t i = 0; i < n; ++i) field[i] = text[i];
    // n is at most N - 1, so this write always stays inside the field, and every field written
    // here ends in a NUL.
    field[n] = '\0';
}

// Array sizes and indexes of the connector fields.
enum {
    // GPIO_0 and GPIO_1 index the two-element GPIO arrays (nGpioDaughterId, szGpioPrefixName). The
    // *_NUM values are array lengths that fix the record layout: changing one shifts every later
    // offset, and the static_asserts below then stop the build.
    GPIO_0 = 0,
    GPIO_1 = 1,
    // This is a length, not an index, though it equals GPIO_1. Wendrip has one HSMC slot, read as
    // nHSMCDaughterId[0] and szHSMCPrefixName[0].
    WENDRIP_HSMC_NUM = 1,
    NELLOX_X1_GPIO_NUM = 2,
    NELLOX_X1_HSMC_NUM = 2,
    // There are three PLL codes, one per device of the block that ExtPllVerilog writes
    // (clk1..clk3_set_wr), so nPllIndex is passed to it as its codes[3] array.
    NELLOX_X1_PLL_NUM = 3,
    STRELK_GPIO_NUM = 2,
    // Six HSMC slots take 6 id bytes at 411 and 6 * 128 = 768 name bytes at 417, ending at 1185
    // where Reserved2 starts.
    STRELK_HSMC_NUM = 6,
    STRELK_PLL_NUM = 3,
    VESSAMOR_HSMC_NUM = 1,
    // The Si5340 indexes are i32, so four A entries take 16 bytes at 160 and three B entries take
    // 12 bytes at 176, giving Tamblin's 188.
    TAMBLIN_SI5340A_NUM = 4,
    TAMBLIN_SI5340B_NUM = 3,
    // There are eight entries, one per HOLLENT_PLL_* index below; 8 bytes at 154 put
    // nGpioDaughterId at 162.
    HOLLENT_PLL_NUM = 8,
    // Four FMC slots take 4 id bytes at 291 and 4 * 128 name bytes at 295, ending at 807.
    HOLLENT_FMC_NUM = 4,
    ABRISK_GPIO_NUM = 2,
    // Belvarn keeps two entries for its one header; the [GPIO_1] places are checked by the
    // static_asserts at offsets 151 and 280.
    BELVARN_GPIO_NUM = 2,
    CORVALE_GPIO_NUM = 2,
};

// Indexes of HOLLENT_CONFIG::nPllIndex, one per programmable PLL output.
enum {
    // These are positions in nPllIndex, so their order must follow record bytes 154..161.
    // GetVerilogExtraHollent reads only FMCA_REFCLK_0, FMCD_REFCLK_0 and SATA_HOST_REFCLK; the
    // other five produce no Verilog there.
    HOLLENT_PLL_FMCA_REFCLK_0 = 0,
    HOLLENT_PLL_FMCA_REFCLK_1 = 1,
    HOLLENT_PLL_FMCD_REFCLK_0 = 2,
    HOLLENT_PLL_FMCD_REFCLK_1 = 3,
    HOLLENT_PLL_SATA_HOST_REFCLK = 4,
    HOLLENT_PLL_SATA_DEVICE_REFCLK = 5,
    HOLLENT_PLL_PCIE_OB_REFCLK = 6,
    HOLLENT_PLL_DDR3_REFCLK = 7,
};

#pragma pack(push, 1)

// Wendrip (board 14), 424 bytes.
struct WENDRIP_CONFIG {
    // Byte 0 of every record shown here is BoardId, and Size sits at byte 4 in each.
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, not used by this board
    u8 Reserved1[2];            // 2
    // With pack(1) the compiler adds no padding, so Reserved1's two bytes are what place this i32
    // at offset 4.
    i32 Size;                   // 4
    // The field is 128 bytes in the file, and RecordText yields at most 127 characters of it.
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    // This matters to the .qsf only with the LVDS default HSMC card. Each of 9 LEDG and 18 LEDR
    // pins then gets a zero-toggle-rate line, 27 lines in all.
    u8 bLED;                    // 137
    // With the LVDS card, only HEX2[3] of the seven-segment pins gets a zero-toggle line.
    u8 bSeg7;                   // 138
    // With the LVDS card, KEY[0]..KEY[3] get four zero-toggle lines.
    u8 bButton;                 // 139
    // With the LVDS card, SW[0]..SW[17] get 18 zero-toggle lines.
    u8 bSwitch;                 // 140
    u8 bEEPROM;                 // 141
    u8 bSDCARD;                 // 142
    u8 bVGA;                    // 143
    // With the LVDS card, this adds LCD_ON at zero toggle rate.
    u8 bLCD;                    // 144
    u8 bSDRAM;                  // 145
    // This adds the VIRTUAL_PIN line for FS_ADDR[0] whatever HSMC card is chosen, because that
    // test comes before the LVDS check.
    u8 bFlash;                  // 146
    u8 bRS232;                  // 147
    // With the LVDS card, this adds G_SENSOR_INT1 at zero toggle rate.
    u8 bAccelerometer;          // 148
    u8 bSSRAM;                  // 149
    u8 bSma;                    // 150
    u8 bIR;                     // 151
    u8 bEthernet;               // 152
    u8 bTvDecode;               // 153
    // Either PCIe flag adds one zero-toggle line for PCIE_WAKE_N; with both set it is still added
    // once.
    u8 bPCIeHardIP;             // 154
    u8 bPCIeSoftIP;             // 155
    u8 nGpioDaughterId;         // 156
    char szGpioPrefixName[128]; // 157
    // These bytes pad 285 to 288, so the i32 after them starts on a four-byte offset in the file.
    u8 Reserved2[3];            // 285
    i32 Reserved3;              // 288, no control sets it
    // Slot 0 is compared with DAUGHTER_HSMC_LVDS_DEFAULT. Any other id ends Wendrip's .qsf lines
    // after the NCEO and flash lines.
    u8 nHSMCDaughterId[WENDRIP_HSMC_NUM];        // 292
    // The prefix is read with RecordText. A prefix such as "X_" names the pins X_D[1] and X_D[3];
    // an empty one falls back to HSMC_D[1] and HSMC_D[3].
    char szHSMCPrefixName[WENDRIP_HSMC_NUM][128];  // 293
    // Pads the record from 421 to its 424 bytes.
    u8 Reserved4[3];            // 421
};

// Nellox_X1 (board 8), 684 bytes.
struct NELLOX_X1_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, device variant
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bSeg7;                   // 138
    u8 bButton;                 // 139
    u8 bSwitch;                 // 140
    u8 bSlideSwitch;            // 141
    u8 bSata_0;                 // 142
    u8 bSata_1;                 // 143
    u8 bSata_2;                 // 144
    u8 bSata_3;                 // 145
    u8 bEthernet;               // 146
    u8 bSDCARD;                 // 147
    u8 bSma;                    // 148
    u8 bUsbOTG;                 // 149
    u8 bCurrent;                // 150
    u8 bTemp;                   // 151
    u8 bDDR2_0;                 // 152
    u8 bDDR2_1;                 // 153
    u8 bPCIe;                   // 154
    u8 bFan;                    // 155
    u8 bSSRAM;                  // 156
    u8 bFlash;                  // 157
    u8 bMax2;                   // 158, no control; must be 0
    u8 bEEPROM;                 // 159
    // When this is 0, GetVerilogExtraNellox_X1 returns an empty string and nPllIndex is not read.
    u8 bExtPLL;                 // 160
    u8 bRs232;                  // 161
    // The codes are passed unchanged to ExtPllVerilog, which runs each byte through
    // KnownExtPllCode before writing it as a 4-bit value with its kPllLabel comment. Element 0
    // drives device 1, HSMA_REFCLK.
    u8 nPllIndex[NELLOX_X1_PLL_NUM];                       // 162: HSMA, HSMB, SATA
    // Indexed by GPIO_0 and GPIO_1; each id pairs with the 128-byte name at the same index.
    u8 nGpioDaughterId[NELLOX_X1_GPIO_NUM];                // 165
    char szGpioPrefixName[NELLOX_X1_GPIO_NUM][128];        // 167
    // Two HSMC slots: ids at 423 and 424, names at 425 and 553.
    u8 nHSMCDaughterId[NELLOX_X1_HSMC_NUM];                // 423
    char szHSMCPrefixName[NELLOX_X1_HSMC_NUM][128];        // 425
    // Pads 681 to 684.
    u8 Reserved2[3];            // 681
};

// Strelk (board 12), 1188 bytes.
struct STRELK_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, FPGA variant
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bSma;                    // 140
    u8 bTemp;                   // 141
    u8 bDDR3;                   // 142
    u8 bPCIe0;                  // 143
    u8 bPCIe1;                  // 144
    u8 bFan;                    // 145
    u8 bSSRAM;                  // 146
    u8 bFlash;                  // 147
    // This gates GetVerilogExtraStrelk; while it is 0, no external-PLL Verilog is written.
    u8 bExtPLL;                 // 148
    u8 bHsmcGpio;               // 149
    // This uses the same code scale as Nellox_X1. In the generated block, device 1 is HSMA_REFCLK,
    // device 2 is HSME_REFCLK and device 3 is PGM_GXB_CLK.
    u8 nPllIndex[STRELK_PLL_NUM];                    // 150: HSMA_REFCLK, HSME_REFCLK, PGM_GXBCLK
    u8 nGpioDaughterId[STRELK_GPIO_NUM];             // 153
    char szGpioPrefixName[STRELK_GPIO_NUM][128];     // 155
    // Six one-byte slots, paired by index with the six names that follow.
    u8 nHSMCDaughterId[STRELK_HSMC_NUM];             // 411
    char szHSMCPrefixName[STRELK_HSMC_NUM][128];     // 417
    // Pads 1185 to 1188.
    u8 Reserved2[3];            // 1185
};

// Ulvaran (board 16), 176 bytes.
struct ULVARAN_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, always 0
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bSeg7;                   // 138
    u8 bButton;                 // 139
    u8 bSwitch;                 // 140
    u8 bSata_0;                 // 141
    u8 bSata_1;                 // 142
    u8 bSata_2;                 // 143
    u8 bSata_3;                 // 144
    u8 bSma;                    // 145
    u8 bTemp;                   // 146
    u8 bDDR3_0;                 // 147
    u8 bDDR3_1;                 // 148
    u8 bQdrA;                   // 149
    u8 bQdrB;                   // 150
    u8 bQdrC;                   // 151
    u8 bQdrD;                   // 152
    u8 bSfpA;                   // 153
    u8 bSfpB;                   // 154
    u8 bSfpC;                   // 155
    u8 bSfpD;                   // 156
    u8 bPCIe;                   // 157
    u8 bFan;                    // 158
    u8 bFlash;                  // 159
    u8 bRs422;                  // 160
    // Three bytes take 161 to 164, so the three i32 indexes sit on four-byte offsets.
    u8 Reserved2[3];            // 161
    // Si570Frequency maps 1..7 to MHz: 3 gives 156.25 and 7 gives 644.53125, while 0 and anything
    // above 7 give 0.
    i32 nSi570Index;            // 164: 0 not used, 1..7
    // As an external-PLL code, 0 leaves the chip unchanged and 1 disables it. ExtPllFrequency maps
    // a code c ≥ 2 to Cdcm61004Frequency(c - 1), so 4 gives 100 MHz and 12 gives 625, matching
    // kPllLabel[4] and kPllLabel[12].
    i32 nCdcm61004Index;        // 168: external-PLL code 0..12
    // Uses the same 0..12 code scale as nCdcm61004Index.
    i32 nCdcm61001Index;        // 172: external-PLL code 0..12
};

// Vessamor (board 18), 296 bytes.
struct VESSAMOR_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, always 0
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bSata_0;                 // 140
    u8 bSata_1;                 // 141
    u8 bSma;                    // 142
    u8 bTemp;                   // 143
    u8 bSfpA;                   // 144
    u8 bSfpB;                   // 145
    u8 bSfpC;                   // 146
    u8 bSfpD;                   // 147
    u8 bPCIe;                   // 148
    u8 bFan;                    // 149
    u8 bFlash;                  // 150
    u8 bSSRAM;                  // 151
    u8 bRs422;                  // 152
    // Pads 153 to 156 for the i32 fields.
    u8 Reserved2[3];            // 153
    i32 nSi570Index;            // 156: 0 not used, 1..7
    // This counts from 1 rather than using the external-PLL code scale. Cdcm61004Frequency(3) is
    // 100 MHz, whereas code 3 in Ulvaran's field of this name gives ExtPllFrequency(3) = 75 MHz.
    i32 nCdcm61004Index;        // 160: 0 not used, 1..11
    // One HSMC slot at 164, with its name at 165.
    u8 nHSMCDaughterId[VESSAMOR_HSMC_NUM];          // 164
    char szHSMCPrefixName[VESSAMOR_HSMC_NUM][128];  // 165
    // Pads 293 to 296.
    u8 Reserved3[3];            // 293
};

// Tusvor (board 15), 164 bytes.
struct TUSVOR_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, always 0
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bTemp;                   // 140
    u8 bDDR3_0;                 // 141
    u8 bDDR3_1;                 // 142
    u8 bQdrA;                   // 143
    u8 bQdrB;                   // 144
    u8 bQdrC;                   // 145
    u8 bQdrD;                   // 146
    u8 bSfpA;                   // 147
    u8 bSfpB;                   // 148
    u8 bSata;                   // 149
    u8 bPCIe;                   // 150
    u8 bFan;                    // 151
    u8 bFlash;                  // 152
    u8 bRs422;                  // 153
    // Two bytes here, not three, because the flags end at 153; the Si570 index still lands at 156.
    u8 Reserved2[2];            // 154
    i32 nSi570Index;            // 156: 0 not used, 1..7
    // This uses Vessamor's scale, not Ulvaran's external-PLL codes, so 3 means 100 MHz.
    i32 nCdcm61004Index;        // 160: 0 not used, 1..11
};

// Abrisk (board 21), 408 bytes.
struct ABRISK_CONFIG {
    u8 BoardId;                 // 0
    // There is no nBoardType byte. Three reserved bytes fill 1 to 4, so Size keeps offset 4 as in
    // the other records.
    u8 Reserved1[3];            // 1, no variants
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bVGA;                    // 140
    u8 bSDRAM;                  // 141
    u8 bAudio;                  // 142
    u8 bVideoIn;                // 143
    u8 bADC;                    // 144
    u8 bSeg7;                   // 145
    u8 bIR;                     // 146
    u8 bPS2;                    // 147
    u8 bHPS;                    // 148
    // Two ids at 149 and 150; the names are at 151 and 279.
    u8 nGpioDaughterId[ABRISK_GPIO_NUM];          // 149
    char szGpioPrefixName[ABRISK_GPIO_NUM][128];  // 151
    // Pads 407 to 408.
    u8 Reserved2[1];            // 407
};

// Belvarn (board 22), 408 bytes. One GPIO header; the [GPIO_1] places are
// reserved.
struct BELVARN_CONFIG {
    u8 BoardId;                 // 0
    u8 Reserved1[3];            // 1
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bVGA;                    // 140
    u8 bHDMI;                   // 141
    u8 bDDR3;                   // 142
    u8 bAudio;                  // 143
    u8 bVideoIn;                // 144
    u8 bADC;                    // 145
    u8 bSeg7;                   // 146
    u8 bIR;                     // 147
    u8 bPS2;                    // 148
    u8 bHPS;                    // 149
    // Ids at 150 and 151; only [GPIO_0] describes the header.
    u8 nGpioDaughterId[BELVARN_GPIO_NUM];          // 150
    // Names at 152 and 280. The second name ends at byte 408, so this record has no trailing
    // reserved byte.
    char szGpioPrefixName[BELVARN_GPIO_NUM][128];  // 152
};

// Corvale (board 25), 404 bytes.
struct CORVALE_CONFIG {
    u8 BoardId;                 // 0
    u8 Reserved1[3];            // 1
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bVGA;                    // 140
    u8 bSDRAM;                  // 141
    u8 bSeg7;                   // 142
    u8 bPS2;                    // 143
    // bSdCard sits at 144, right after bPS2 and before the GPIO ids at 145.
    u8 bSdCard;                 // 144
    u8 nGpioDaughterId[CORVALE_GPIO_NUM];          // 145
    char szGpioPrefixName[CORVALE_GPIO_NUM][128];  // 147
    // Pads 403 to 404.
    u8 Reserved2[1];            // 403
};

// Tamblin (board 27), 188 bytes.
struct TAMBLIN_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, always 0
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bSeg7;                   // 138
    u8 bButton;                 // 139
    u8 bSwitch;                 // 140
    u8 bSma;                    // 141
    u8 bTemp;                   // 142
    u8 bPower;                  // 143
    // bDDR3_0 and bDDR3_1 each add one differential INPUT_TERMINATION line, for DDR3A_REFCLK_p and
    // DDR3B_REFCLK_p respectively.
    u8 bDDR3_0;                 // 144
    u8 bDDR3_1;                 // 145
    // In TamblinAssignments, each of the four QDR flags adds one differential-termination line,
    // for QDRIIA..D_REFCLK_p.
    u8 bQdrA;                   // 146
    u8 bQdrB;                   // 147
    u8 bQdrC;                   // 148
    u8 bQdrD;                   // 149
    // TamblinAssignments reads the four QSFP flags as ports A..D. Each set flag adds three lines:
    // AC-coupled REFCLK, RX termination and TX termination. So A and C set give six lines, for
    // QSFPA and QSFPC.
    u8 bQsfpA;                  // 150
    u8 bQsfpB;                  // 151
    u8 bQsfpC;                  // 152
    u8 bQsfpD;                  // 153
    // Adds three lines: DC coupling with an external resistor on PCIE_REFCLK_p, plus termination
    // on PCIE_TX_p and PCIE_RX_p.
    u8 bPCIe;                   // 154
    u8 bFan;                    // 155
    u8 bFlash;                  // 156
    // Independent of bPCIe, this adds only the AC-coupling line for OB_PCIE_REFCLK_p.
    u8 bPceiClk;                // 157
    // Pads 158 to 160, so the i32 arrays sit on four-byte offsets.
    u8 Reserved2[2];            // 158
    // Si5340aFrequency uses Si570Frequency's table, so each entry counts 1..7 with 0 meaning not
    // used; 5 gives 312.5 MHz.
    i32 nSi5340AIndex[TAMBLIN_SI5340A_NUM];  // 160: QSFP+ A..D
    // The matching tables run 1..3 for DDR3 (2 gives 233.333 MHz) and QDRII (3 gives 275 MHz). The
    // PCIe one knows only 1 = 100 MHz, and any other value gives 0.
    i32 nSi5340BIndex[TAMBLIN_SI5340B_NUM];  // 176: DDR3, QDRII, on-board PCIe
};

// Hollent (board 29), 808 bytes.
struct HOLLENT_CONFIG {
    u8 BoardId;                 // 0
    u8 nBoardType;              // 1, device variant
    u8 Reserved1[2];            // 2
    i32 Size;                   // 4
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136
    u8 bLED;                    // 137
    u8 bButton;                 // 138
    u8 bSwitch;                 // 139
    u8 bSma;                    // 140
    u8 bTemp;                   // 141
    u8 bPower;                  // 142
    u8 bDDR3;                   // 143
    u8 bPCIe;                   // 144
    u8 bSataHost;               // 145
    u8 bSataDevice;             // 146
    u8 bUart2Usb;               // 147
    u8 bSdcard;                 // 148
    u8 bFan;                    // 149
    u8 bSSRAM;                  // 150
    u8 bFlash;                  // 151
    // When this is 0, GetVerilogExtraHollent returns an empty string.
    u8 bExtPLL;                 // 152
    // One byte, so nPllIndex starts at 154.
    u8 Reserved2[1];            // 153
    // These hold combo item numbers, not controller codes, and HollentCode translates them. FMCA
    // item 2 becomes kHollentRefclk0Code[2] = 5, labelled "125"; SATA host item 1 becomes 6,
    // labelled "150"; an item past its table becomes 0, leaving that clock unchanged.
    u8 nPllIndex[HOLLENT_PLL_NUM];                 // 154, HOLLENT_PLL_* order
    // A single id with a single 128-byte name, unlike the two-entry GPIO arrays of the other
    // boards.
    u8 nGpioDaughterId;                            // 162
    char szGpioPrefixName[128];                    // 163
    // Four FMC ids at 291..294, with names at 295 + 128 * i.
    u8 nFMCDaughterId[HOLLENT_FMC_NUM];            // 291
    char szFMCPrefixName[HOLLENT_FMC_NUM][128];    // 295
    // Pads 807 to 808.
    u8 Reserved3[1];            // 807
};

#pragma pack(pop)

// The size and offset checks compare the packed layout with the .cfg byte positions at compile
// time. Any change to a field's width or order, or to a *_NUM constant, breaks the build here.
static_assert(sizeof(WENDRIP_CONFIG) == 424);
static_assert(offsetof(WENDRIP_CONFIG, nBoardType) == 1);
static_assert(offsetof(WENDRIP_CONFIG, Reserved1) == 2);
static_assert(offsetof(WENDRIP_CONFIG, Size) == 4);
static_assert(offsetof(WENDRIP_CONFIG, szProjectName) == 8);
static_assert(offsetof(WENDRIP_CONFIG, bOSC) == 136);
static_assert(offsetof(WENDRIP_CONFIG, bLED) == 137);
static_assert(offsetof(WENDRIP_CONFIG, bSeg7) == 138);
static_assert(offsetof(WENDRIP_CONFIG, bButton) == 139);
static_assert(offsetof(WENDRIP_CONFIG, bSwitch) == 140);
static_assert(offsetof(WENDRIP_CONFIG, bEEPROM) == 141);
static_assert(offsetof(WENDRIP_CONFIG, bSDCARD) == 142);
static_assert(offsetof(WENDRIP_CONFIG, bVGA) == 143);
static_assert(offsetof(WENDRIP_CONFIG, bLCD) == 144);
static_assert(offsetof(WENDRIP_CONFIG, bSDRAM) == 145);
static_assert(offsetof(WENDRIP_CONFIG, bFlash) == 146);
static_assert(offsetof(WENDRIP_CONFIG, bRS232) == 147);
static_assert(offsetof(WENDRIP_CONFIG, bAccelerometer) == 148);
static_assert(offsetof(WENDRIP_CONFIG, bSSRAM) == 149);
static_assert(offsetof(WENDRIP_CONFIG, bSma) == 150);
static_assert(offsetof(WENDRIP_CONFIG, bIR) == 151);
static_assert(offsetof(WENDRIP_CONFIG, bEthernet) == 152);
static_assert(offsetof(WENDRIP_CONFIG, bTvDecode) == 153);
static_assert(offsetof(WENDRIP_CONFIG, bPCIeHardIP) == 154);
static_assert(offsetof(WENDRIP_CONFIG, bPCIeSoftIP) == 155);
static_assert(offsetof(WENDRIP_CONFIG, nGpioDaughterId) == 156);
static_assert(offsetof(WENDRIP_CONFIG, szGpioPrefixName) == 157);
static_assert(offsetof(WENDRIP_CONFIG, Reserved2) == 285);
static_assert(offsetof(WENDRIP_CONFIG, Reserved3) == 288);
static_assert(offsetof(WENDRIP_CONFIG, nHSMCDaughterId) == 292);
static_assert(offsetof(WENDRIP_CONFIG, szHSMCPrefixName) == 293);
static_assert(offsetof(WENDRIP_CONFIG, Reserved4) == 421);

// 684 is Reserved2 at 681 plus its 3 bytes.
static_assert(sizeof(NELLOX_X1_CONFIG) == 684);
static_assert(offsetof(NELLOX_X1_CONFIG, BoardId) == 0);
static_assert(offsetof(NELLOX_X1_CONFIG, nBoardType) == 1);
static_assert(offsetof(NELLOX_X1_CONFIG, Reserved1) == 2);
static_assert(offsetof(NELLOX_X1_CONFIG, Size) == 4);
static_assert(offsetof(NELLOX_X1_CONFIG, szProjectName) == 8);
static_assert(offsetof(NELLOX_X1_CONFIG, bOSC) == 136);
static_assert(offsetof(NELLOX_X1_CONFIG, bLED) == 137);
static_assert(offsetof(NELLOX_X1_CONFIG, bSeg7) == 138);
static_assert(offsetof(NELLOX_X1_CONFIG, bButton) == 139);
static_assert(offsetof(NELLOX_X1_CONFIG, bSwitch) == 140);
static_assert(offsetof(NELLOX_X1_CONFIG, bSlideSwitch) == 141);
static_assert(offsetof(NELLOX_X1_CONFIG, bSata_0) == 142);
static_assert(offsetof(NELLOX_X1_CONFIG, bSata_1) == 143);
static_assert(offsetof(NELLOX_X1_CONFIG, bSata_2) == 144);
static_assert(offsetof(NELLOX_X1_CONFIG, bSata_3) == 145);
static_assert(offsetof(NELLOX_X1_CONFIG, bEthernet) == 146);
static_assert(offsetof(NELLOX_X1_CONFIG, bSDCARD) == 147);
static_assert(offsetof(NELLOX_X1_CONFIG, bSma) == 148);
static_assert(offsetof(NELLOX_X1_CONFIG, bUsbOTG) == 149);
static_assert(offsetof(NELLOX_X1_CONFIG, bCurrent) == 150);
static_assert(offsetof(NELLOX_X1_CONFIG, bTemp) == 151);
static_assert(offsetof(NELLOX_X1_CONFIG, bDDR2_0) == 152);
static_assert(offsetof(NELLOX_X1_CONFIG, bDDR2_1) == 153);
static_assert(offsetof(NELLOX_X1_CONFIG, bPCIe) == 154);
static_assert(offsetof(NELLOX_X1_CONFIG, bFan) == 155);
static_assert(offsetof(NELLOX_X1_CONFIG, bSSRAM) == 156);
static_assert(offsetof(NELLOX_X1_CONFIG, bFlash) == 157);
static_assert(offsetof(NELLOX_X1_CONFIG, bMax2) == 158);
static_assert(offsetof(NELLOX_X1_CONFIG, bEEPROM) == 159);
static_assert(offsetof(NELLOX_X1_CONFIG, bExtPLL) == 160);
static_assert(offsetof(NELLOX_X1_CONFIG, bRs232) == 161);
static_assert(offsetof(NELLOX_X1_CONFIG, nPllIndex) == 162);
static_assert(offsetof(NELLOX_X1_CONFIG, nGpioDaughterId) == 165);
static_assert(offsetof(NELLOX_X1_CONFIG, szGpioPrefixName) == 167);
static_assert(offsetof(NELLOX_X1_CONFIG, nHSMCDaughterId) == 423);
static_assert(offsetof(NELLOX_X1_CONFIG, szHSMCPrefixName) == 425);
static_assert(offsetof(NELLOX_X1_CONFIG, Reserved2) == 681);

// 1188 is Reserved2 at 1185 plus its 3 bytes.
static_assert(sizeof(STRELK_CONFIG) == 1188);
static_assert(offsetof(STRELK_CONFIG, BoardId) == 0);
static_assert(offsetof(STRELK_CONFIG, nBoardType) == 1);
static_assert(offsetof(STRELK_CONFIG, Reserved1) == 2);
static_assert(offsetof(STRELK_CONFIG, Size) == 4);
static_assert(offsetof(STRELK_CONFIG, szProjectName) == 8);
static_assert(offsetof(STRELK_CONFIG, bOSC) == 136);
static_assert(offsetof(STRELK_CONFIG, bLED) == 137);
static_assert(offsetof(STRELK_CONFIG, bButton) == 138);
static_assert(offsetof(STRELK_CONFIG, bSwitch) == 139);
static_assert(offsetof(STRELK_CONFIG, bSma) == 140);
static_assert(offsetof(STRELK_CONFIG, bTemp) == 141);
static_assert(offsetof(STRELK_CONFIG, bDDR3) == 142);
static_assert(offsetof(STRELK_CONFIG, bPCIe0) == 143);
static_assert(offsetof(STRELK_CONFIG, bPCIe1) == 144);
static_assert(offsetof(STRELK_CONFIG, bFan) == 145);
static_assert(offsetof(STRELK_CONFIG, bSSRAM) == 146);
static_assert(offsetof(STRELK_CONFIG, bFlash) == 147);
static_assert(offsetof(STRELK_CONFIG, bExtPLL) == 148);
static_assert(offsetof(STRELK_CONFIG, bHsmcGpio) == 149);
static_assert(offsetof(STRELK_CONFIG, nPllIndex) == 150);
static_assert(offsetof(STRELK_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(STRELK_CONFIG, szGpioPrefixName) == 155);
static_assert(offsetof(STRELK_CONFIG, nHSMCDaughterId) == 411);
static_assert(offsetof(STRELK_CONFIG, szHSMCPrefixName) == 417);
static_assert(offsetof(STRELK_CONFIG, Reserved2) == 1185);

// Ulvaran ends with three i32 indexes at 164, 168 and 172, so the size is 172 + 4 = 176.
static_assert(sizeof(ULVARAN_CONFIG) == 176);
static_assert(offsetof(ULVARAN_CONFIG, BoardId) == 0);
static_assert(offsetof(ULVARAN_CONFIG, nBoardType) == 1);
static_assert(offsetof(ULVARAN_CONFIG, Reserved1) == 2);
static_assert(offsetof(ULVARAN_CONFIG, Size) == 4);
static_assert(offsetof(ULVARAN_CONFIG, szProjectName) == 8);
static_assert(offsetof(ULVARAN_CONFIG, bOSC) == 136);
static_assert(offsetof(ULVARAN_CONFIG, bLED) == 137);
static_assert(offsetof(ULVARAN_CONFIG, bSeg7) == 138);
static_assert(offsetof(ULVARAN_CONFIG, bButton) == 139);
static_assert(offsetof(ULVARAN_CONFIG, bSwitch) == 140);
static_assert(offsetof(ULVARAN_CONFIG, bSata_0) == 141);
static_assert(offsetof(ULVARAN_CONFIG, bSata_1) == 142);
static_assert(offsetof(ULVARAN_CONFIG, bSata_2) == 143);
static_assert(offsetof(ULVARAN_CONFIG, bSata_3) == 144);
static_assert(offsetof(ULVARAN_CONFIG, bSma) == 145);
static_assert(offsetof(ULVARAN_CONFIG, bTemp) == 146);
static_assert(offsetof(ULVARAN_CONFIG, bDDR3_0) == 147);
static_assert(offsetof(ULVARAN_CONFIG, bDDR3_1) == 148);
static_assert(offsetof(ULVARAN_CONFIG, bQdrA) == 149);
static_assert(offsetof(ULVARAN_CONFIG, bQdrB) == 150);
static_assert(offsetof(ULVARAN_CONFIG, bQdrC) == 151);
static_assert(offsetof(ULVARAN_CONFIG, bQdrD) == 152);
static_assert(offsetof(ULVARAN_CONFIG, bSfpA) == 153);
static_assert(offsetof(ULVARAN_CONFIG, bSfpB) == 154);
static_assert(offsetof(ULVARAN_CONFIG, bSfpC) == 155);
static_assert(offsetof(ULVARAN_CONFIG, bSfpD) == 156);
static_assert(offsetof(ULVARAN_CONFIG, bPCIe) == 157);
static_assert(offsetof(ULVARAN_CONFIG, bFan) == 158);
static_assert(offsetof(ULVARAN_CONFIG, bFlash) == 159);
static_assert(offsetof(ULVARAN_CONFIG, bRs422) == 160);
static_assert(offsetof(ULVARAN_CONFIG, Reserved2) == 161);
static_assert(offsetof(ULVARAN_CONFIG, nSi570Index) == 164);
static_assert(offsetof(ULVARAN_CONFIG, nCdcm61004Index) == 168);
static_assert(offsetof(ULVARAN_CONFIG, nCdcm61001Index) == 172);

// 296 is Reserved3 at 293 plus its 3 bytes.
static_assert(sizeof(VESSAMOR_CONFIG) == 296);
static_assert(offsetof(VESSAMOR_CONFIG, BoardId) == 0);
static_assert(offsetof(VESSAMOR_CONFIG, nBoardType) == 1);
static_assert(offsetof(VESSAMOR_CONFIG, Reserved1) == 2);
static_assert(offsetof(VESSAMOR_CONFIG, Size) == 4);
static_assert(offsetof(VESSAMOR_CONFIG, szProjectName) == 8);
static_assert(offsetof(VESSAMOR_CONFIG, bOSC) == 136);
static_assert(offsetof(VESSAMOR_CONFIG, bLED) == 137);
static_assert(offsetof(VESSAMOR_CONFIG, bButton) == 138);
static_assert(offsetof(VESSAMOR_CONFIG, bSwitch) == 139);
static_assert(offsetof(VESSAMOR_CONFIG, bSata_0) == 140);
static_assert(offsetof(VESSAMOR_CONFIG, bSata_1) == 141);
static_assert(offsetof(VESSAMOR_CONFIG, bSma) == 142);
static_assert(offsetof(VESSAMOR_CONFIG, bTemp) == 143);
static_assert(offsetof(VESSAMOR_CONFIG, bSfpA) == 144);
static_assert(offsetof(VESSAMOR_CONFIG, bSfpB) == 145);
static_assert(offsetof(VESSAMOR_CONFIG, bSfpC) == 146);
static_assert(offsetof(VESSAMOR_CONFIG, bSfpD) == 147);
static_assert(offsetof(VESSAMOR_CONFIG, bPCIe) == 148);
static_assert(offsetof(VESSAMOR_CONFIG, bFan) == 149);
static_assert(offsetof(VESSAMOR_CONFIG, bFlash) == 150);
static_assert(offsetof(VESSAMOR_CONFIG, bSSRAM) == 151);
static_assert(offsetof(VESSAMOR_CONFIG, bRs422) == 152);
static_assert(offsetof(VESSAMOR_CONFIG, Reserved2) == 153);
static_assert(offsetof(VESSAMOR_CONFIG, nSi570Index) == 156);
static_assert(offsetof(VESSAMOR_CONFIG, nCdcm61004Index) == 160);
static_assert(offsetof(VESSAMOR_CONFIG, nHSMCDaughterId) == 164);
static_assert(offsetof(VESSAMOR_CONFIG, szHSMCPrefixName) == 165);
static_assert(offsetof(VESSAMOR_CONFIG, Reserved3) == 293);

// Tusvor ends with the i32 at 160, so the size is 160 + 4 = 164.
static_assert(sizeof(TUSVOR_CONFIG) == 164);
static_assert(offsetof(TUSVOR_CONFIG, BoardId) == 0);
static_assert(offsetof(TUSVOR_CONFIG, nBoardType) == 1);
static_assert(offsetof(TUSVOR_CONFIG, Reserved1) == 2);
static_assert(offsetof(TUSVOR_CONFIG, Size) == 4);
static_assert(offsetof(TUSVOR_CONFIG, szProjectName) == 8);
static_assert(offsetof(TUSVOR_CONFIG, bOSC) == 136);
static_assert(offsetof(TUSVOR_CONFIG, bLED) == 137);
static_assert(offsetof(TUSVOR_CONFIG, bButton) == 138);
static_assert(offsetof(TUSVOR_CONFIG, bSwitch) == 139);
static_assert(offsetof(TUSVOR_CONFIG, bTemp) == 140);
static_assert(offsetof(TUSVOR_CONFIG, bDDR3_0) == 141);
static_assert(offsetof(TUSVOR_CONFIG, bDDR3_1) == 142);
static_assert(offsetof(TUSVOR_CONFIG, bQdrA) == 143);
static_assert(offsetof(TUSVOR_CONFIG, bQdrB) == 144);
static_assert(offsetof(TUSVOR_CONFIG, bQdrC) == 145);
static_assert(offsetof(TUSVOR_CONFIG, bQdrD) == 146);
static_assert(offsetof(TUSVOR_CONFIG, bSfpA) == 147);
static_assert(offsetof(TUSVOR_CONFIG, bSfpB) == 148);
static_assert(offsetof(TUSVOR_CONFIG, bSata) == 149);
static_assert(offsetof(TUSVOR_CONFIG, bPCIe) == 150);
static_assert(offsetof(TUSVOR_CONFIG, bFan) == 151);
static_assert(offsetof(TUSVOR_CONFIG, bFlash) == 152);
static_assert(offsetof(TUSVOR_CONFIG, bRs422) == 153);
static_assert(offsetof(TUSVOR_CONFIG, Reserved2) == 154);
static_assert(offsetof(TUSVOR_CONFIG, nSi570Index) == 156);
static_assert(offsetof(TUSVOR_CONFIG, nCdcm61004Index) == 160);

static_assert(sizeof(ABRISK_CONFIG) == 408);
static_assert(offsetof(ABRISK_CONFIG, BoardId) == 0);
static_assert(offsetof(ABRISK_CONFIG, Reserved1) == 1);
static_assert(offsetof(ABRISK_CONFIG, Size) == 4);
static_assert(offsetof(ABRISK_CONFIG, szProjectName) == 8);
static_assert(offsetof(ABRISK_CONFIG, bOSC) == 136);
static_assert(offsetof(ABRISK_CONFIG, bLED) == 137);
static_assert(offsetof(ABRISK_CONFIG, bButton) == 138);
static_assert(offsetof(ABRISK_CONFIG, bSwitch) == 139);
static_assert(offsetof(ABRISK_CONFIG, bVGA) == 140);
static_assert(offsetof(ABRISK_CONFIG, bSDRAM) == 141);
static_assert(offsetof(ABRISK_CONFIG, bAudio) == 142);
static_assert(offsetof(ABRISK_CONFIG, bVideoIn) == 143);
static_assert(offsetof(ABRISK_CONFIG, bADC) == 144);
static_assert(offsetof(ABRISK_CONFIG, bSeg7) == 145);
static_assert(offsetof(ABRISK_CONFIG, bIR) == 146);
static_assert(offsetof(ABRISK_CONFIG, bPS2) == 147);
static_assert(offsetof(ABRISK_CONFIG, bHPS) == 148);
static_assert(offsetof(ABRISK_CONFIG, nGpioDaughterId) == 149);
static_assert(offsetof(ABRISK_CONFIG, szGpioPrefixName) == 151);
static_assert(offsetof(ABRISK_CONFIG, Reserved2) == 407);
// Checks the second GPIO name at 151 + 128 = 279.
static_assert(offsetof(ABRISK_CONFIG, szGpioPrefixName[GPIO_1]) == 279);

static_assert(sizeof(BELVARN_CONFIG) == 408);
static_assert(offsetof(BELVARN_CONFIG, BoardId) == 0);
static_assert(offsetof(BELVARN_CONFIG, Reserved1) == 1);
static_assert(offsetof(BELVARN_CONFIG, Size) == 4);
static_assert(offsetof(BELVARN_CONFIG, szProjectName) == 8);
static_assert(offsetof(BELVARN_CONFIG, bOSC) == 136);
static_assert(offsetof(BELVARN_CONFIG, bLED) == 137);
static_assert(offsetof(BELVARN_CONFIG, bButton) == 138);
static_assert(offsetof(BELVARN_CONFIG, bSwitch) == 139);
static_assert(offsetof(BELVARN_CONFIG, bVGA) == 140);
static_assert(offsetof(BELVARN_CONFIG, bHDMI) == 141);
static_assert(offsetof(BELVARN_CONFIG, bDDR3) == 142);
static_assert(offsetof(BELVARN_CONFIG, bAudio) == 143);
static_assert(offsetof(BELVARN_CONFIG, bVideoIn) == 144);
static_assert(offsetof(BELVARN_CONFIG, bADC) == 145);
static_assert(offsetof(BELVARN_CONFIG, bSeg7) == 146);
static_assert(offsetof(BELVARN_CONFIG, bIR) == 147);
static_assert(offsetof(BELVARN_CONFIG, bPS2) == 148);
static_assert(offsetof(BELVARN_CONFIG, bHPS) == 149);
static_assert(offsetof(BELVARN_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(BELVARN_CONFIG, szGpioPrefixName) == 152);
// Belvarn's reserved [GPIO_1] entries still take their places: the id at 151 and the name at 152 +
// 128 = 280.
static_assert(offsetof(BELVARN_CONFIG, nGpioDaughterId[GPIO_1]) == 151);
static_assert(offsetof(BELVARN_CONFIG, szGpioPrefixName[GPIO_1]) == 280);

static_assert(sizeof(CORVALE_CONFIG) == 404);
static_assert(offsetof(CORVALE_CONFIG, bVGA) == 140);
static_assert(offsetof(CORVALE_CONFIG, bSdCard) == 144);
static_assert(offsetof(CORVALE_CONFIG, nGpioDaughterId) == 145);
static_assert(offsetof(CORVALE_CONFIG, szGpioPrefixName) == 147);
static_assert(offsetof(CORVALE_CONFIG, Reserved1) == 1);
static_assert(offsetof(CORVALE_CONFIG, Size) == 4);
static_assert(offsetof(CORVALE_CONFIG, szProjectName) == 8);
static_assert(offsetof(CORVALE_CONFIG, bOSC) == 136);
static_assert(offsetof(CORVALE_CONFIG, bLED) == 137);
static_assert(offsetof(CORVALE_CONFIG, bButton) == 138);
static_assert(offsetof(CORVALE_CONFIG, bSwitch) == 139);
static_assert(offsetof(CORVALE_CONFIG, bSDRAM) == 141);
static_assert(offsetof(CORVALE_CONFIG, bSeg7) == 142);
static_assert(offsetof(CORVALE_CONFIG, bPS2) == 143);
// The first GPIO name ends at 275, where the second one begins.
static_assert(offsetof(CORVALE_CONFIG, szGpioPrefixName) + 128 == 275);
static_assert(offsetof(CORVALE_CONFIG, Reserved2) == 403);

// Tamblin's size is the B array at 176 plus 3 * 4 bytes, which is 188.
static_assert(sizeof(TAMBLIN_CONFIG) == 188);
static_assert(offsetof(TAMBLIN_CONFIG, BoardId) == 0);
static_assert(offsetof(TAMBLIN_CONFIG, nBoardType) == 1);
static_assert(offsetof(TAMBLIN_CONFIG, Reserved1) == 2);
static_assert(offsetof(TAMBLIN_CONFIG, Size) == 4);
static_assert(offsetof(TAMBLIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(TAMBLIN_CONFIG, bOSC) == 136);
static_assert(offsetof(TAMBLIN_CONFIG, bLED) == 137);
static_assert(offsetof(TAMBLIN_CONFIG, bSeg7) == 138);
static_assert(offsetof(TAMBLIN_CONFIG, bButton) == 139);
static_assert(offsetof(TAMBLIN_CONFIG, bSwitch) == 140);
static_assert(offsetof(TAMBLIN_CONFIG, bSma) == 141);
static_assert(offsetof(TAMBLIN_CONFIG, bTemp) == 142);
static_assert(offsetof(TAMBLIN_CONFIG, bPower) == 143);
static_assert(offsetof(TAMBLIN_CONFIG, bDDR3_0) == 144);
static_assert(offsetof(TAMBLIN_CONFIG, bDDR3_1) == 145);
static_assert(offsetof(TAMBLIN_CONFIG, bQdrA) == 146);
static_assert(offsetof(TAMBLIN_CONFIG, bQdrB) == 147);
static_assert(offsetof(TAMBLIN_CONFIG, bQdrC) == 148);
static_assert(offsetof(TAMBLIN_CONFIG, bQdrD) == 149);
static_assert(offsetof(TAMBLIN_CONFIG, bQsfpA) == 150);
static_assert(offsetof(TAMBLIN_CONFIG, bQsfpB) == 151);
static_assert(offsetof(TAMBLIN_CONFIG, bQsfpC) == 152);
static_assert(offsetof(TAMBLIN_CONFIG, bQsfpD) == 153);
static_assert(offsetof(TAMBLIN_CONFIG, bPCIe) == 154);
static_assert(offsetof(TAMBLIN_CONFIG, bFan) == 155);
static_assert(offsetof(TAMBLIN_CONFIG, bFlash) == 156);
static_assert(offsetof(TAMBLIN_CONFIG, bPceiClk) == 157);
static_assert(offsetof(TAMBLIN_CONFIG, Reserved2) == 158);
static_assert(offsetof(TAMBLIN_CONFIG, nSi5340AIndex) == 160);
// The A array takes 4 * 4 bytes from 160, so B starts at 176.
static_assert(offsetof(TAMBLIN_CONFIG, nSi5340BIndex) == 176);

static_assert(sizeof(HOLLENT_CONFIG) == 808);
static_assert(offsetof(HOLLENT_CONFIG, BoardId) == 0);
static_assert(offsetof(HOLLENT_CONFIG, nBoardType) == 1);
static_assert(offsetof(HOLLENT_CONFIG, Reserved1) == 2);
static_assert(offsetof(HOLLENT_CONFIG, Size) == 4);
static_assert(offsetof(HOLLENT_CONFIG, szProjectName) == 8);
static_assert(offsetof(HOLLENT_CONFIG, bOSC) == 136);
static_assert(offsetof(HOLLENT_CONFIG, bLED) == 137);
static_assert(offsetof(HOLLENT_CONFIG, bButton) == 138);
static_assert(offsetof(HOLLENT_CONFIG, bSwitch) == 139);
static_assert(offsetof(HOLLENT_CONFIG, bSma) == 140);
static_assert(offsetof(HOLLENT_CONFIG, bTemp) == 141);
static_assert(offsetof(HOLLENT_CONFIG, bPower) == 142);
static_assert(offsetof(HOLLENT_CONFIG, bDDR3) == 143);
static_assert(offsetof(HOLLENT_CONFIG, bPCIe) == 144);
static_assert(offsetof(HOLLENT_CONFIG, bSataHost) == 145);
static_assert(offsetof(HOLLENT_CONFIG, bSataDevice) == 146);
static_assert(offsetof(HOLLENT_CONFIG, bUart2Usb) == 147);
static_assert(offsetof(HOLLENT_CONFIG, bSdcard) == 148);
static_assert(offsetof(HOLLENT_CONFIG, bFan) == 149);
static_assert(offsetof(HOLLENT_CONFIG, bSSRAM) == 150);
static_assert(offsetof(HOLLENT_CONFIG, bFlash) == 151);
static_assert(offsetof(HOLLENT_CONFIG, bExtPLL) == 152);
static_assert(offsetof(HOLLENT_CONFIG, Reserved2) == 153);
static_assert(offsetof(HOLLENT_CONFIG, nPllIndex) == 154);
static_assert(offsetof(HOLLENT_CONFIG, nGpioDaughterId) == 162);
static_assert(offsetof(HOLLENT_CONFIG, szGpioPrefixName) == 163);
static_assert(offsetof(HOLLENT_CONFIG, nFMCDaughterId) == 291);
static_assert(offsetof(HOLLENT_CONFIG, szFMCPrefixName) == 295);
// Reserved3 at 807 plus its one byte gives the 808 checked for the size.
static_assert(offsetof(HOLLENT_CONFIG, Reserved3) == 807);
