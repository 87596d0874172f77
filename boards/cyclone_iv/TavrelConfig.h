// Settings record of the Tavrel board: what its form edits, what its pin
// table reads, and byte for byte a Tavrel .cfg file (404 bytes). The two KVIR
// card ids have different widths: a byte on KVIR 2/3, a 32-bit integer on
// KVIR 1.
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

#pragma pack(push, 1)
struct TAVREL_CONFIG {
    u8 BoardId;                    // 0: MAINBOARD_TAVREL
    u8 nBoardType;                 // 1: always 0
    u8 Reserved1[2];               // 2
    i32 Size;                      // 4: 404
    char szProjectName[128];       // 8
    u8 bOSC;                       // 136: "CLOCK"
    u8 bLED;                       // 137: "LED"
    u8 bButton;                    // 138: "BUTTON"
    u8 bGpio;                      // 139: "GPIO Header"
    u8 bDDR2;                      // 140: "DDR2" socket with its module
    u8 bPciBus;                    // 141: shown and stored only, no pins
    u8 nKVIR23DaughterId;          // 142
    char szKVIR23PrefixName[128];  // 143
    u8 Reserved2;                  // 271
    i32 nKVIR1DaughterId;          // 272
    char szKVIR1PrefixName[128];   // 276
};
#pragma pack(pop)

static_assert(sizeof(TAVREL_CONFIG) == 404);
static_assert(offsetof(TAVREL_CONFIG, nBoardType) == 1);
static_assert(offsetof(TAVREL_CONFIG, Reserved1) == 2);
static_assert(offsetof(TAVREL_CONFIG, Size) == 4);
static_assert(offsetof(TAVREL_CONFIG, szProjectName) == 8);
static_assert(offsetof(TAVREL_CONFIG, bOSC) == 136);
static_assert(offsetof(TAVREL_CONFIG, bLED) == 137);
static_assert(offsetof(TAVREL_CONFIG, bButton) == 138);
static_assert(offsetof(TAVREL_CONFIG, bGpio) == 139);
static_assert(offsetof(TAVREL_CONFIG, bDDR2) == 140);
static_assert(offsetof(TAVREL_CONFIG, bPciBus) == 141);
static_assert(offsetof(TAVREL_CONFIG, nKVIR23DaughterId) == 142);
static_assert(offsetof(TAVREL_CONFIG, szKVIR23PrefixName) == 143);
static_assert(offsetof(TAVREL_CONFIG, Reserved2) == 271);
static_assert(offsetof(TAVREL_CONFIG, nKVIR1DaughterId) == 272);
static_assert(offsetof(TAVREL_CONFIG, szKVIR1PrefixName) == 276);
