// Settings record of the Pashtel board: what its form edits, what its pin
// table reads, and byte for byte a Pashtel .cfg file (272 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

#pragma pack(push, 1)
struct PASHTEL_CONFIG {
    u8 BoardId;                  // 0: MAINBOARD_PASHTEL
    u8 nBoardType;               // 1: always 0
    u8 Reserved1[2];             // 2
    i32 Size;                    // 4: 272
    char szProjectName[128];     // 8
    u8 bOSC;                     // 136: "CLOCK"
    u8 bLED;                     // 137: "LED"
    u8 bButton;                  // 138: "KEY"
    u8 bSDRAM;                   // 139: "DDR SDRAM"
    u8 bFlashSSRAM;              // 140: "FLASH and SSRAM"
    u8 nHSMCDaughterId;          // 141
    char szHSMCPrefixName[128];  // 142
    u8 Reserved2[2];             // 270
};
#pragma pack(pop)

static_assert(sizeof(PASHTEL_CONFIG) == 272);
static_assert(offsetof(PASHTEL_CONFIG, nBoardType) == 1);
static_assert(offsetof(PASHTEL_CONFIG, Reserved1) == 2);
static_assert(offsetof(PASHTEL_CONFIG, Size) == 4);
static_assert(offsetof(PASHTEL_CONFIG, szProjectName) == 8);
static_assert(offsetof(PASHTEL_CONFIG, bOSC) == 136);
static_assert(offsetof(PASHTEL_CONFIG, bLED) == 137);
static_assert(offsetof(PASHTEL_CONFIG, bButton) == 138);
static_assert(offsetof(PASHTEL_CONFIG, bSDRAM) == 139);
static_assert(offsetof(PASHTEL_CONFIG, bFlashSSRAM) == 140);
static_assert(offsetof(PASHTEL_CONFIG, nHSMCDaughterId) == 141);
static_assert(offsetof(PASHTEL_CONFIG, szHSMCPrefixName) == 142);
static_assert(offsetof(PASHTEL_CONFIG, Reserved2) == 270);
