// Settings record of the Zephane board: what its form edits, what its pin
// table reads, and byte for byte a Zephane .cfg file (408 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { ZEPHANE_HSMC_NUM = 1 };  // one HSMC connector

#pragma pack(push, 1)
struct ZEPHANE_CONFIG {
    u8 BoardId;                 // 0: MAINBOARD_ZEPHANE
    u8 Reserved1[3];            // 1: not read
    i32 Size;                   // 4: 408
    char szProjectName[128];    // 8
    u8 bOSC;                    // 136: "CLOCK"
    u8 bLED;                    // 137: "LED"
    u8 bButton;                 // 138: "KEY"
    u8 bSwitch;                 // 139: "SW"
    u8 bSeg7;                   // 140: "SEG7"
    u8 bHDMI_TX;                // 141: "HDMI-TX" and the shared I2C group
    u8 bLPDDR2;                 // 142: "LPDDR2"
    u8 bSRAM;                   // 143: "SRAM"
    u8 bAudio;                  // 144: "Audio" and the shared I2C group
    u8 bUart2USB;               // 145: "Uart to USB"
    u8 bSDCARD;                 // 146: "SDCARD"
    u8 bXcvrSma;                // 147: "SMA Transceiver x1"
    u8 bSi5338_I2C;             // 148: the shared I2C group only
    u8 bADC;                    // 149: "ADC SPI"
    u8 nGpioDaughterId;         // 150: card on the GPIO header, 0 = none
    char szGpioPrefixName[128]; // 151
    u8 nHSMCDaughterId;         // 279: card on the HSMC connector, 0 = none
    char szHSMCPrefixName[128]; // 280
};
#pragma pack(pop)

static_assert(sizeof(ZEPHANE_CONFIG) == 408);
static_assert(offsetof(ZEPHANE_CONFIG, BoardId) == 0);
static_assert(offsetof(ZEPHANE_CONFIG, Reserved1) == 1);
static_assert(offsetof(ZEPHANE_CONFIG, Size) == 4);
static_assert(offsetof(ZEPHANE_CONFIG, szProjectName) == 8);
static_assert(offsetof(ZEPHANE_CONFIG, bOSC) == 136);
static_assert(offsetof(ZEPHANE_CONFIG, bLED) == 137);
static_assert(offsetof(ZEPHANE_CONFIG, bButton) == 138);
static_assert(offsetof(ZEPHANE_CONFIG, bSwitch) == 139);
static_assert(offsetof(ZEPHANE_CONFIG, bSeg7) == 140);
static_assert(offsetof(ZEPHANE_CONFIG, bHDMI_TX) == 141);
static_assert(offsetof(ZEPHANE_CONFIG, bLPDDR2) == 142);
static_assert(offsetof(ZEPHANE_CONFIG, bSRAM) == 143);
static_assert(offsetof(ZEPHANE_CONFIG, bAudio) == 144);
static_assert(offsetof(ZEPHANE_CONFIG, bUart2USB) == 145);
static_assert(offsetof(ZEPHANE_CONFIG, bSDCARD) == 146);
static_assert(offsetof(ZEPHANE_CONFIG, bXcvrSma) == 147);
static_assert(offsetof(ZEPHANE_CONFIG, bSi5338_I2C) == 148);
static_assert(offsetof(ZEPHANE_CONFIG, bADC) == 149);
static_assert(offsetof(ZEPHANE_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(ZEPHANE_CONFIG, szGpioPrefixName) == 151);
static_assert(offsetof(ZEPHANE_CONFIG, nHSMCDaughterId) == 279);
static_assert(offsetof(ZEPHANE_CONFIG, szHSMCPrefixName) == 280);
