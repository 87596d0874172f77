// Settings record of the Quenlo board: what its form edits, what its pin
// table reads, and byte for byte a Quenlo .cfg file (408 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// Sizes both per-header arrays below, so the record holds two id bytes and two 128-byte prefix
// rows. Changing it moves every later offset and fails the asserts.
enum { QUENLO_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
// Packing to 1 byte puts each field at the offset in its comment with no padding, so the struct's
// bytes are the file's bytes.
struct QUENLO_CONFIG {
    u8 BoardId;                                   // 0: MAINBOARD_QUENLO
    u8 nBoardType;                                // 1: always 0
    u8 Reserved1[2];                              // 2
    // Equals sizeof(QUENLO_CONFIG), 408, which the first assert checks.
    i32 Size;                                     // 4: 408
    char szProjectName[128];                      // 8
    // Twelve one-byte group flags fill bytes 136 to 147, right after the 128-byte project name (8
    // + 128 = 136).
    u8 bOSC;                                      // 136: "CLOCK"
    u8 bLED;                                      // 137: "LED"
    u8 bSeg7;                                     // 138: "SEG7"
    u8 bButton;                                   // 139: "BUTTON"
    u8 bSwitch;                                   // 140: "SW"
    u8 bPS2;                                      // 141: "PS2"
    u8 bSDCARD;                                   // 142: "SDCARD"
    u8 bVGA;                                      // 143: "VGA"
    u8 bLCD;                                      // 144: "LCD"
    u8 bSDRAM;                                    // 145: "SDRAM"
    u8 bFlash;                                    // 146: "Flash"
    u8 bRS232;                                    // 147: "RS232"
    // Index 0 is header GPIO_0 at byte 148, and index 1 is GPIO_1 at byte 149.
    u8 nGpioDaughterId[QUENLO_GPIO_NUM];          // 148, 149
    // Row i is header i's prefix: 150 + 128 = 278 starts the second row, and 278 + 128 = 406 ends
    // it.
    char szGpioPrefixName[QUENLO_GPIO_NUM][128];  // 150, 278
    // Two pad bytes bring 406 up to the 408-byte total.
    u8 Reserved2[2];                              // 406
};
#pragma pack(pop)

// These asserts stop the build if a field's type, order or packing moves any offset away from the
// file layout.
static_assert(sizeof(QUENLO_CONFIG) == 408);
static_assert(offsetof(QUENLO_CONFIG, nBoardType) == 1);
static_assert(offsetof(QUENLO_CONFIG, Reserved1) == 2);
static_assert(offsetof(QUENLO_CONFIG, Size) == 4);
static_assert(offsetof(QUENLO_CONFIG, szProjectName) == 8);
static_assert(offsetof(QUENLO_CONFIG, bOSC) == 136);
static_assert(offsetof(QUENLO_CONFIG, bLED) == 137);
static_assert(offsetof(QUENLO_CONFIG, bSeg7) == 138);
static_assert(offsetof(QUENLO_CONFIG, bButton) == 139);
static_assert(offsetof(QUENLO_CONFIG, bSwitch) == 140);
static_assert(offsetof(QUENLO_CONFIG, bPS2) == 141);
static_assert(offsetof(QUENLO_CONFIG, bSDCARD) == 142);
static_assert(offsetof(QUENLO_CONFIG, bVGA) == 143);
static_assert(offsetof(QUENLO_CONFIG, bLCD) == 144);
static_assert(offsetof(QUENLO_CONFIG, bSDRAM) == 145);
static_assert(offsetof(QUENLO_CONFIG, bFlash) == 146);
static_assert(offsetof(QUENLO_CONFIG, bRS232) == 147);
static_assert(offsetof(QUENLO_CONFIG, nGpioDaughterId) == 148);
static_assert(offsetof(QUENLO_CONFIG, szGpioPrefixName) == 150);
// Checks that the second prefix row begins at 278, one 128-byte row after the first.
static_assert(offsetof(QUENLO_CONFIG, szGpioPrefixName) + 128 == 278);
static_assert(offsetof(QUENLO_CONFIG, Reserved2) == 406);
