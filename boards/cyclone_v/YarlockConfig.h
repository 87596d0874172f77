// Settings record of the Yarlock board: what its form edits, what its pin
// table reads, and byte for byte a Yarlock .cfg file (284 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { YARLOCK_HSMC_NUM = 1 };  // one HSMC connector

// I/O voltage of the HSMC bank (YARLOCK_CONFIG::nHSMCVoltage), set on the board
// by a jumper.
enum {
    YARLOCK_HSMC_3V3 = 0,
    YARLOCK_HSMC_2V5 = 1,  // the board's default
    YARLOCK_HSMC_1V8 = 2,
    YARLOCK_HSMC_1V5 = 3,
    YARLOCK_HSMC_VOLTAGE_NUM = 4,
};

#pragma pack(push, 1)
struct YARLOCK_CONFIG {
    u8 BoardId;                 // 0: MAINBOARD_YARLOCK
    u8 Reserved1[3];            // 1: not read
    i32 Size;                   // 4: 284
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136: "CLOCK" (with the HSMC reference clock)
    u8 bLED;                    // 137: "LED"
    u8 bButton;                 // 138: "KEY"
    u8 bSwitch;                 // 139: "SW"
    u8 bVGA;                    // 140: "VGA"
    u8 bDDR3;                   // 141: "SDRAM"
    u8 bAudio;                  // 142: "Audio" and "I2C for Audio "
    u8 bIR;                     // 143: "IR Receiver"
    u8 bSi5338;                 // 144: "Si5338"
    u8 bTemperature;            // 145: "Temperature"
    u8 Reserved2[2];            // 146: not read
    i32 nHSMCVoltage;           // 148: YARLOCK_HSMC_3V3 .. YARLOCK_HSMC_1V5
    u8 nHSMCDaughterId;         // 152: card on the HSMC connector, 0 = none
    char szHSMCPrefixName[128]; // 153
    u8 Reserved3[3];            // 281: not read
};
#pragma pack(pop)

static_assert(sizeof(YARLOCK_CONFIG) == 284);
static_assert(offsetof(YARLOCK_CONFIG, BoardId) == 0);
static_assert(offsetof(YARLOCK_CONFIG, Reserved1) == 1);
static_assert(offsetof(YARLOCK_CONFIG, Size) == 4);
static_assert(offsetof(YARLOCK_CONFIG, szProjectName) == 8);
static_assert(offsetof(YARLOCK_CONFIG, bOSC) == 136);
static_assert(offsetof(YARLOCK_CONFIG, bLED) == 137);
static_assert(offsetof(YARLOCK_CONFIG, bButton) == 138);
static_assert(offsetof(YARLOCK_CONFIG, bSwitch) == 139);
static_assert(offsetof(YARLOCK_CONFIG, bVGA) == 140);
static_assert(offsetof(YARLOCK_CONFIG, bDDR3) == 141);
static_assert(offsetof(YARLOCK_CONFIG, bAudio) == 142);
static_assert(offsetof(YARLOCK_CONFIG, bIR) == 143);
static_assert(offsetof(YARLOCK_CONFIG, bSi5338) == 144);
static_assert(offsetof(YARLOCK_CONFIG, bTemperature) == 145);
static_assert(offsetof(YARLOCK_CONFIG, Reserved2) == 146);
static_assert(offsetof(YARLOCK_CONFIG, nHSMCVoltage) == 148);
static_assert(offsetof(YARLOCK_CONFIG, nHSMCDaughterId) == 152);
static_assert(offsetof(YARLOCK_CONFIG, szHSMCPrefixName) == 153);
static_assert(offsetof(YARLOCK_CONFIG, Reserved3) == 281);
