// Settings record of the Drumak board: what its form edits, what its pin
// table reads, and byte for byte a Drumak .cfg file (408 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// Sizes both per-header arrays. Changing it shifts every later offset and makes the static_asserts
// fail.
enum { DRUMAK_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
// Packed to one-byte alignment so that the struct's bytes are the file's bytes. Each field sits at
// the offset its comment gives.
struct DRUMAK_CONFIG {
    u8 BoardId;                                   // 0: MAINBOARD_DRUMAK
    u8 Reserved1[3];                              // 1: not used by this board
    // The record's byte count, 408 by the static_assert. A reader can compare it with sizeof to
    // tell this layout from another.
    i32 Size;                                     // 4: 408
    char szProjectName[128];                      // 8
    // Each flag is one byte. The pin tables shown for other boards treat a nonzero byte as ticked.
    u8 bOSC;                                      // 136: "CLOCK"
    u8 bLED;                                      // 137: "LED"
    u8 bSeg7;                                     // 138: "SEG7"
    u8 bButton;                                   // 139: "KEY"
    u8 bSwitch;                                   // 140: "SW"
    u8 bPS2;                                      // 141: "PS2"
    u8 bSDCARD;                                   // 142: "SDCARD"
    u8 bVGA;                                      // 143: "VGA"
    u8 bSDRAM;                                    // 144: "SDRAM"
    u8 bFlash;                                    // 145: "Flash"
    u8 bRS232;                                    // 146: "RS232"
    u8 bSRAM;                                     // 147: "SRAM"
    u8 bSma;                                      // 148: "Sma"
    u8 bAudio;                                    // 149: "Audio"
    // One card id per header: GPIO_0's at byte 150 and GPIO_1's at byte 151.
    u8 nGpioDaughterId[DRUMAK_GPIO_NUM];          // 150, 151
    // Two 128-byte names back to back: 152 + 128 = 280 for the second, and 280 + 128 = 408 ends
    // the record with no trailing reserve.
    char szGpioPrefixName[DRUMAK_GPIO_NUM][128];  // 152, 280
};
#pragma pack(pop)

// Compile-time checks of the file layout: adding, removing or resizing a field moves an offset and
// stops the build.
static_assert(sizeof(DRUMAK_CONFIG) == 408);
static_assert(offsetof(DRUMAK_CONFIG, Reserved1) == 1);
static_assert(offsetof(DRUMAK_CONFIG, Size) == 4);
static_assert(offsetof(DRUMAK_CONFIG, szProjectName) == 8);
static_assert(offsetof(DRUMAK_CONFIG, bOSC) == 136);
static_assert(offsetof(DRUMAK_CONFIG, bLED) == 137);
static_assert(offsetof(DRUMAK_CONFIG, bSeg7) == 138);
static_assert(offsetof(DRUMAK_CONFIG, bButton) == 139);
static_assert(offsetof(DRUMAK_CONFIG, bSwitch) == 140);
static_assert(offsetof(DRUMAK_CONFIG, bPS2) == 141);
static_assert(offsetof(DRUMAK_CONFIG, bSDCARD) == 142);
static_assert(offsetof(DRUMAK_CONFIG, bVGA) == 143);
static_assert(offsetof(DRUMAK_CONFIG, bSDRAM) == 144);
static_assert(offsetof(DRUMAK_CONFIG, bFlash) == 145);
static_assert(offsetof(DRUMAK_CONFIG, bRS232) == 146);
static_assert(offsetof(DRUMAK_CONFIG, bSRAM) == 147);
static_assert(offsetof(DRUMAK_CONFIG, bSma) == 148);
static_assert(offsetof(DRUMAK_CONFIG, bAudio) == 149);
static_assert(offsetof(DRUMAK_CONFIG, nGpioDaughterId) == 150);
static_assert(offsetof(DRUMAK_CONFIG, szGpioPrefixName) == 152);
// Checks that the second header's name starts at 280, one 128-byte name after the first.
static_assert(offsetof(DRUMAK_CONFIG, szGpioPrefixName) + 128 == 280);
