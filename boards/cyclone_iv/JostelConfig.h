// Settings record of the Jostel board: what its form edits, what its pin
// table reads, and byte for byte a Jostel .cfg file (416 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { JOSTEL_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
struct JOSTEL_CONFIG {
    u8 BoardId;                                   // 0: MAINBOARD_JOSTEL
    u8 nBoardType;                                // 1: without meaning on this board
    u8 Reserved1[2];                              // 2
    i32 Size;                                     // 4: 416
    char szProjectName[128];                      // 8
    u8 bOSC;                                      // 136: "CLOCK"
    u8 bLED;                                      // 137: "LED"
    u8 bSeg7;                                     // 138: "SEG7"
    u8 bButton;                                   // 139: "BUTTON"
    u8 bSwitch;                                   // 140: "SW"
    u8 bPS2;                                      // 141: "PS2"
    u8 bSDCARD;                                   // 142: "SDCARD"
    u8 bVGA;                                      // 143: "VGA"
    u8 bLCD;                                      // 144: "LCD"
    u8 bSDRAM1;                                   // 145: "SDRAM0"
    u8 bSDRAM2;                                   // 146: "SDRAM1"
    u8 bFlash;                                    // 147: "Flash"
    u8 bRS232;                                    // 148: "RS232"
    u8 bSSRAM;                                    // 149: "SSRAM"
    u8 bSma;                                      // 150: "Sma"
    u8 bAudio;                                    // 151: "Audio" and the shared I2C group
    u8 bEthernet;                                 // 152: "Ethernet"
    u8 bIR;                                       // 153: "IR"
    u8 bTvDecode1;                                // 154: "TV Decoder 1" and the shared I2C group
    u8 bTvDecode2;                                // 155: "TV Decoder 2" and the shared I2C group
    u8 bUSB;                                      // 156: "USB OTG"
    u8 nGpioDaughterId[JOSTEL_GPIO_NUM];          // 157, 158
    char szGpioPrefixName[JOSTEL_GPIO_NUM][128];  // 159, 287
    u8 Reserved2;                                 // 415
};
#pragma pack(pop)

static_assert(sizeof(JOSTEL_CONFIG) == 416);
static_assert(offsetof(JOSTEL_CONFIG, nBoardType) == 1);
static_assert(offsetof(JOSTEL_CONFIG, Reserved1) == 2);
static_assert(offsetof(JOSTEL_CONFIG, Size) == 4);
static_assert(offsetof(JOSTEL_CONFIG, szProjectName) == 8);
static_assert(offsetof(JOSTEL_CONFIG, bOSC) == 136);
static_assert(offsetof(JOSTEL_CONFIG, bLED) == 137);
static_assert(offsetof(JOSTEL_CONFIG, bSeg7) == 138);
static_assert(offsetof(JOSTEL_CONFIG, bButton) == 139);
static_assert(offsetof(JOSTEL_CONFIG, bSwitch) == 140);
static_assert(offsetof(JOSTEL_CONFIG, bPS2) == 141);
static_assert(offsetof(JOSTEL_CONFIG, bSDCARD) == 142);
static_assert(offsetof(JOSTEL_CONFIG, bVGA) == 143);
static_assert(offsetof(JOSTEL_CONFIG, bLCD) == 144);
static_assert(offsetof(JOSTEL_CONFIG, bSDRAM1) == 145);
static_assert(offsetof(JOSTEL_CONFIG, bSDRAM2) == 146);
static_assert(offsetof(JOSTEL_CONFIG, bFlash) == 147);
static_assert(offsetof(JOSTEL_CONFIG, bRS232) == 148);
static_assert(offsetof(JOSTEL_CONFIG, bSSRAM) == 149);
static_assert(offsetof(JOSTEL_CONFIG, bSma) == 150);
static_assert(offsetof(JOSTEL_CONFIG, bAudio) == 151);
static_assert(offsetof(JOSTEL_CONFIG, bEthernet) == 152);
static_assert(offsetof(JOSTEL_CONFIG, bIR) == 153);
static_assert(offsetof(JOSTEL_CONFIG, bTvDecode1) == 154);
static_assert(offsetof(JOSTEL_CONFIG, bTvDecode2) == 155);
static_assert(offsetof(JOSTEL_CONFIG, bUSB) == 156);
static_assert(offsetof(JOSTEL_CONFIG, nGpioDaughterId) == 157);
static_assert(offsetof(JOSTEL_CONFIG, szGpioPrefixName) == 159);
static_assert(offsetof(JOSTEL_CONFIG, szGpioPrefixName) + 128 == 287);
static_assert(offsetof(JOSTEL_CONFIG, Reserved2) == 415);
