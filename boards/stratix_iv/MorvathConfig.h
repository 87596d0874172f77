// Settings record of the Morvath board: what its form edits, what its pin
// table reads, and byte for byte a Morvath .cfg file (924 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum {
    MORVATH_GPIO_NUM = 2,     // headers GPIO-0 and GPIO-1 (in place of KVIR-A)
    MORVATH_KVIR_NUM = 4,     // ports KVIR-A to KVIR-D
    MORVATH_KVIR_A = 0,
    MORVATH_KVIR_B = 1,
    MORVATH_KVIR_C = 2,
    MORVATH_KVIR_D = 3,
    MORVATH_VARIANT_NUM = 5,  // nBoardType 0..4
};

#pragma pack(push, 1)
struct MORVATH_CONFIG {
    u8 BoardId;                                    // 0: MAINBOARD_MORVATH
    u8 nBoardType;                                 // 1: FPGA variant 0..4
    u8 Reserved1[2];                               // 2
    i32 Size;                                      // 4: 924
    char szProjectName[128];                       // 8
    u8 bOSC;                                       // 136: "CLOCK"
    u8 bLED;                                       // 137: "LED x 24"
    u8 bSeg7;                                      // 138: "7-Segment x 2"
    u8 bButton;                                    // 139: "Button x 4"
    u8 bSwitch;                                    // 140: "Switch x 18"
    u8 bDIP;                                       // 141: "DIP Switch x 8"
    u8 bSDCARD;                                    // 142: "SDCARD"
    u8 bSma;                                       // 143: "SMA", highlight only
    u8 bUSB;                                       // 144: "USB"
    u8 bTemp;                                      // 145: "Temperature"
    u8 bGPIO;                                      // 146: "GPIO Header": the KVIR-A pins serve the headers
    u8 bDDR2;                                      // 147: "DDR2 SODIMM": the KVIR-B pins serve the socket
    u8 nGpioDaughterId[MORVATH_GPIO_NUM];          // 148: GPIO-0, GPIO-1
    char szGpioPrefixName[MORVATH_GPIO_NUM][128];  // 150
    u8 nKVIRDaughterId[MORVATH_KVIR_NUM];          // 406: KVIR-A..D
    char szKVIRPrefixName[MORVATH_KVIR_NUM][128];  // 410
    u8 Reserved2[2];                               // 922
};
#pragma pack(pop)

static_assert(sizeof(MORVATH_CONFIG) == 924);
static_assert(offsetof(MORVATH_CONFIG, BoardId) == 0);
static_assert(offsetof(MORVATH_CONFIG, nBoardType) == 1);
static_assert(offsetof(MORVATH_CONFIG, Reserved1) == 2);
static_assert(offsetof(MORVATH_CONFIG, Size) == 4);
static_assert(offsetof(MORVATH_CONFIG, szProjectName) == 8);
static_assert(offsetof(MORVATH_CONFIG, bOSC) == 136);
static_assert(offsetof(MORVATH_CONFIG, bLED) == 137);
static_assert(offsetof(MORVATH_CONFIG, bSeg7) == 138);
static_assert(offsetof(MORVATH_CONFIG, bButton) == 139);
static_assert(offsetof(MORVATH_CONFIG, bSwitch) == 140);
static_assert(offsetof(MORVATH_CONFIG, bDIP) == 141);
static_assert(offsetof(MORVATH_CONFIG, bSDCARD) == 142);
static_assert(offsetof(MORVATH_CONFIG, bSma) == 143);
static_assert(offsetof(MORVATH_CONFIG, bUSB) == 144);
static_assert(offsetof(MORVATH_CONFIG, bTemp) == 145);
static_assert(offsetof(MORVATH_CONFIG, bGPIO) == 146);
static_assert(offsetof(MORVATH_CONFIG, bDDR2) == 147);
static_assert(offsetof(MORVATH_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(MORVATH_CONFIG, szGpioPrefixName) == 150);
static_assert(offsetof(MORVATH_CONFIG, nKVIRDaughterId) == 406);
static_assert(offsetof(MORVATH_CONFIG, szKVIRPrefixName) == 410);
static_assert(offsetof(MORVATH_CONFIG, Reserved2) == 922);
