// Configuration records that the board model keeps whole copies of. Each is
// the raw settings record of one board, byte for byte its .cfg file: packed,
// little-endian. Text fields are read with RecordText, never past their width.
#pragma once

#include <cstddef>
#include <string>

#include "model/Enums.h"

// Reads a fixed text field of a record: up to its first NUL, at most N - 1
// characters, whatever bytes a loaded file holds.
template <size_t N>
std::string RecordText(const char (&field)[N]) {
    size_t n = 0;
    while (n + 1 < N && field[n] != '\0') ++n;
    return std::string(field, n);
}

// Writes a text into a fixed field: at most N - 1 characters and the NUL; the
// bytes after the NUL are left as they are.
template <size_t N>
void SetRecordText(char (&field)[N], const std::string& text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (size_t i = 0; i < n; ++i) field[i] = text[i];
    field[n] = '\0';
}

#pragma pack(push, 1)

// Head shared by every board's record.
#define QUILLON_CONFIG_HEAD  \
    u8 BoardId;              \
    u8 nBoardType;           \
    u8 Reserved1[2];         \
    i32 Size;                \
    char szProjectName[128];

struct WENDRIP_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[1];
    u8 bLED;            // 137
    u8 bSeg7;           // 138
    u8 bButton;         // 139
    u8 bSwitch;         // 140
    u8 Body2[3];
    u8 bLCD;            // 144
    u8 Body3[1];
    u8 bFlash;          // 146
    u8 Body4[1];
    u8 bAccelerometer;  // 148
    u8 Body5[5];
    u8 bPCIeHardIP;     // 154
    u8 bPCIeSoftIP;     // 155
    u8 Body6[136];
    u8 nHSMCDaughterId;          // 292
    char szHSMCPrefixName[128];  // 293
    u8 Reserved2[3];
};

struct NELLOX_X1_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[24];
    u8 bExtPLL;  // 160
    u8 Body2[1];
    u8 nPllIndex[3];  // 162..164
    u8 Body3[519];
};

struct STRELK_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[12];
    u8 bExtPLL;  // 148
    u8 Body2[1];
    u8 nPllIndex[3];  // 150..152
    u8 Body3[1035];
};

struct ULVARAN_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[28];
    i32 nSi570Index;      // 164
    i32 nCdcm61004Index;  // 168
    i32 nCdcm61001Index;  // 172
};

struct VESSAMOR_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[20];
    i32 nSi570Index;      // 156
    i32 nCdcm61004Index;  // 160
    u8 Body2[132];
};

struct TUSVOR_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[20];
    i32 nSi570Index;      // 156
    i32 nCdcm61004Index;  // 160
};

struct ABRISK_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[4];
    u8 bVGA;      // 140
    u8 bSDRAM;    // 141
    u8 bAudio;    // 142
    u8 bVideoIn;  // 143
    u8 Body2[264];
};

struct BELVARN_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[4];
    u8 bVGA;  // 140
    u8 Body2[2];
    u8 bAudio;    // 143
    u8 bVideoIn;  // 144
    u8 Body3[263];
};

struct CORVALE_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[4];
    u8 bVGA;  // 140
    u8 Body2[263];
};

struct TAMBLIN_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[8];
    u8 bDDR3_0;   // 144
    u8 bDDR3_1;   // 145
    u8 bQdrA;     // 146
    u8 bQdrB;
    u8 bQdrC;
    u8 bQdrD;
    u8 bQsfpA;    // 150
    u8 bQsfpB;
    u8 bQsfpC;
    u8 bQsfpD;
    u8 bPCIe;     // 154
    u8 Body2[2];
    u8 bPceiClk;  // 157
    u8 Body3[30];
};

struct HOLLENT_CONFIG {
    QUILLON_CONFIG_HEAD
    u8 Body1[16];
    u8 bExtPLL;  // 152
    u8 Body2[1];
    u8 nPllIndex[8];  // 154..161
    u8 Body3[646];
};

#pragma pack(pop)

static_assert(sizeof(WENDRIP_CONFIG) == 424);
static_assert(sizeof(NELLOX_X1_CONFIG) == 684);
static_assert(sizeof(STRELK_CONFIG) == 1188);
static_assert(sizeof(ULVARAN_CONFIG) == 176);
static_assert(sizeof(VESSAMOR_CONFIG) == 296);
static_assert(sizeof(TUSVOR_CONFIG) == 164);
static_assert(sizeof(ABRISK_CONFIG) == 408);
static_assert(sizeof(BELVARN_CONFIG) == 408);
static_assert(sizeof(CORVALE_CONFIG) == 404);
static_assert(sizeof(TAMBLIN_CONFIG) == 188);
static_assert(sizeof(HOLLENT_CONFIG) == 808);
static_assert(offsetof(WENDRIP_CONFIG, szHSMCPrefixName) == 293);
static_assert(offsetof(NELLOX_X1_CONFIG, nPllIndex) == 162);
static_assert(offsetof(STRELK_CONFIG, nPllIndex) == 150);
static_assert(offsetof(ULVARAN_CONFIG, nCdcm61001Index) == 172);
static_assert(offsetof(VESSAMOR_CONFIG, nCdcm61004Index) == 160);
static_assert(offsetof(TUSVOR_CONFIG, nCdcm61004Index) == 160);
static_assert(offsetof(BELVARN_CONFIG, bVideoIn) == 144);
static_assert(offsetof(TAMBLIN_CONFIG, bPceiClk) == 157);
static_assert(offsetof(HOLLENT_CONFIG, nPllIndex) == 154);
