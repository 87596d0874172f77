// Settings record of the Havrin board: what its form edits, what its pin
// table reads, and byte for byte a Havrin .cfg file (416 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// Sizes both per-header arrays. Changing it shifts every later offset and makes the static_asserts
// fail.
enum { HAVRIN_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
// Packed to one-byte alignment so the struct's bytes are the file's bytes, at the offsets the
// static_asserts check.
struct HAVRIN_CONFIG {
    u8 BoardId;                                   // 0: MAINBOARD_HAVRIN
    // Nothing shown here reads it. It keeps Reserved1 at byte 2 and Size at byte 4.
    u8 nBoardType;                                // 1: without meaning on this board
    u8 Reserved1[2];                              // 2
    // The record's byte count, 416 by the static_assert. A reader can compare it with sizeof to
    // tell this layout from another.
    i32 Size;                                     // 4: 416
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
    u8 bLCD;                                      // 144: "LCD"
    u8 bSDRAM;                                    // 145: "SDRAM"
    u8 bFlash;                                    // 146: "Flash"
    u8 bRS232;                                    // 147: "RS232"
    u8 bSRAM;                                     // 148: "SRAM"
    u8 bSma;                                      // 149: "Sma"
    // Together with bTvDecode, either flag being set calls for the shared I2C group.
    u8 bAudio;                                    // 150: "Audio" and the shared I2C group
    u8 bEthernet;                                 // 151: "Ethernet"
    u8 bIR;                                       // 152: "IR"
    u8 bTvDecode;                                 // 153: "TV Decoder" and the shared I2C group
    u8 bUSB;                                      // 154: "USB OTG"
    // Two card ids, GPIO_0's at byte 155 and GPIO_1's at byte 156. The pin tables shown for other
    // boards treat 0 as no card.
    u8 nGpioDaughterId[HAVRIN_GPIO_NUM];          // 155, 156
    // Two 128-byte names: the first at 157, the second at 157 + 128 = 285, ending at 285 + 128 =
    // 413.
    char szGpioPrefixName[HAVRIN_GPIO_NUM][128];  // 157, 285
    // Three bytes take the record from 413 to its full 416.
    u8 Reserved2[3];                              // 413
};
#pragma pack(pop)

// Compile-time checks of the file layout: adding, removing or resizing a field moves an offset and
// stops the build.
static_assert(sizeof(HAVRIN_CONFIG) == 416);
static_assert(offsetof(HAVRIN_CONFIG, nBoardType) == 1);
static_assert(offsetof(HAVRIN_CONFIG, Reserved1) == 2);
static_assert(offsetof(HAVRIN_CONFIG, Size) == 4);
static_assert(offsetof(HAVRIN_CONFIG, szProjectName) == 8);
static_assert(offsetof(HAVRIN_CONFIG, bOSC) == 136);
static_assert(offsetof(HAVRIN_CONFIG, bLED) == 137);
static_assert(offsetof(HAVRIN_CONFIG, bSeg7) == 138);
static_assert(offsetof(HAVRIN_CONFIG, bButton) == 139);
static_assert(offsetof(HAVRIN_CONFIG, bSwitch) == 140);
static_assert(offsetof(HAVRIN_CONFIG, bPS2) == 141);
static_assert(offsetof(HAVRIN_CONFIG, bSDCARD) == 142);
static_assert(offsetof(HAVRIN_CONFIG, bVGA) == 143);
static_assert(offsetof(HAVRIN_CONFIG, bLCD) == 144);
static_assert(offsetof(HAVRIN_CONFIG, bSDRAM) == 145);
static_assert(offsetof(HAVRIN_CONFIG, bFlash) == 146);
static_assert(offsetof(HAVRIN_CONFIG, bRS232) == 147);
static_assert(offsetof(HAVRIN_CONFIG, bSRAM) == 148);
static_assert(offsetof(HAVRIN_CONFIG, bSma) == 149);
static_assert(offsetof(HAVRIN_CONFIG, bAudio) == 150);
static_assert(offsetof(HAVRIN_CONFIG, bEthernet) == 151);
static_assert(offsetof(HAVRIN_CONFIG, bIR) == 152);
static_assert(offsetof(HAVRIN_CONFIG, bTvDecode) == 153);
static_assert(offsetof(HAVRIN_CONFIG, bUSB) == 154);
static_assert(offsetof(HAVRIN_CONFIG, nGpioDaughterId) == 155);
static_assert(offsetof(HAVRIN_CONFIG, szGpioPrefixName) == 157);
// Checks that the second header's name starts at 285, one 128-byte name after the first.
static_assert(offsetof(HAVRIN_CONFIG, szGpioPrefixName) + 128 == 285);
// Confirms that the reserve starts right after the second name, so 413 + 3 = 416 matches the size
// check above.
static_assert(offsetof(HAVRIN_CONFIG, Reserved2) == 413);
