// Settings record of the Elverin board: what its form edits, what its pin
// table reads, and byte for byte an Elverin .cfg file (404 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { ELVERIN_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
struct ELVERIN_CONFIG {
    u8 BoardId;                                   // 0: MAINBOARD_ELVERIN
    u8 Reserved1[3];                              // 1: not read
    i32 Size;                                     // 4: 404
    char szProjectName[128];                      // 8
    u8 bOSC;                                      // 136: "CLOCK"
    u8 bLED;                                      // 137: "LED"
    u8 bButton;                                   // 138: "KEY"
    u8 bSwitch;                                   // 139: "SW"
    u8 bADC;                                      // 140: "ADC"
    u8 bHPS;                                      // 141: "HPS"
    u8 bArduino;                                  // 142: "ARDUINO"
    u8 nGpioDaughterId[ELVERIN_GPIO_NUM];         // 143, 144
    char szGpioPrefixName[ELVERIN_GPIO_NUM][128];  // 145, 273
    u8 Reserved2[3];                              // 401: not read
};
#pragma pack(pop)

static_assert(sizeof(ELVERIN_CONFIG) == 404);
static_assert(offsetof(ELVERIN_CONFIG, bOSC) == 136);
static_assert(offsetof(ELVERIN_CONFIG, nGpioDaughterId) == 143);
static_assert(offsetof(ELVERIN_CONFIG, szGpioPrefixName) == 145);
static_assert(offsetof(ELVERIN_CONFIG, Reserved2) == 401);
