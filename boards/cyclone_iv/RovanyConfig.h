// Settings record of the Rovany board: what its form edits, what its pin
// table reads, and byte for byte a Rovany .cfg file (404 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { ROVANY_GPIO_NUM = 2 };  // headers GPIO-0 and GPIO-1

#pragma pack(push, 1)
struct ROVANY_CONFIG {
    u8 BoardId;                                    // 0: MAINBOARD_ROVANY
    u8 nBoardType;                                 // 1: not used by this board
    u8 Reserved1[2];                               // 2
    i32 Size;                                      // 4: 404
    char szProjectName[128];                       // 8
    u8 bOSC;                                       // 136: "CLOCK"
    u8 bLED;                                       // 137: "LED"
    u8 bButton;                                    // 138: "KEY"
    u8 bSwitch;                                    // 139: "SW"
    u8 bSDRAM;                                     // 140: "SDRAM"
    u8 bADC;                                       // 141: "ADC"
    u8 bAccelerometer;                             // 142: in the shared I2C group
    u8 bEEPROM;                                    // 143: in the shared I2C group
    u8 bEPCS;                                      // 144: "EPCS"
    u8 bHeader;                                    // 145: "2x13 GPIO Header"
    u8 nGpioDaughterId[ROVANY_GPIO_NUM];           // 146, 147
    char szGpioPrefixName[ROVANY_GPIO_NUM][128];   // 148, 276
};
#pragma pack(pop)

static_assert(sizeof(ROVANY_CONFIG) == 404);
static_assert(offsetof(ROVANY_CONFIG, BoardId) == 0);
static_assert(offsetof(ROVANY_CONFIG, nBoardType) == 1);
static_assert(offsetof(ROVANY_CONFIG, Reserved1) == 2);
static_assert(offsetof(ROVANY_CONFIG, Size) == 4);
static_assert(offsetof(ROVANY_CONFIG, szProjectName) == 8);
static_assert(offsetof(ROVANY_CONFIG, bOSC) == 136);
static_assert(offsetof(ROVANY_CONFIG, bLED) == 137);
static_assert(offsetof(ROVANY_CONFIG, bButton) == 138);
static_assert(offsetof(ROVANY_CONFIG, bSwitch) == 139);
static_assert(offsetof(ROVANY_CONFIG, bSDRAM) == 140);
static_assert(offsetof(ROVANY_CONFIG, bADC) == 141);
static_assert(offsetof(ROVANY_CONFIG, bAccelerometer) == 142);
static_assert(offsetof(ROVANY_CONFIG, bEEPROM) == 143);
static_assert(offsetof(ROVANY_CONFIG, bEPCS) == 144);
static_assert(offsetof(ROVANY_CONFIG, bHeader) == 145);
static_assert(offsetof(ROVANY_CONFIG, nGpioDaughterId) == 146);
static_assert(offsetof(ROVANY_CONFIG, szGpioPrefixName) == 148);
static_assert(offsetof(ROVANY_CONFIG, szGpioPrefixName) + 128 == 276);
