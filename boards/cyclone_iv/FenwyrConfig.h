// Settings record of the Fenwyr board: what its form edits, what its pin
// table reads, and byte for byte a Fenwyr .cfg file (412 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// With a count of 1, the HSMC id takes the single byte 282 and its name the 128 bytes from 283.
enum { FENWYR_HSMC_NUM = 1 };  // one HSMC connector

#pragma pack(push, 1)
// Packed to one-byte alignment so the struct's bytes are the file's bytes, at the offsets the
// static_asserts check.
struct FENWYR_CONFIG {
    u8 BoardId;                                    // 0: MAINBOARD_FENWYR
    // Nothing shown here reads it. It keeps Reserved1 at byte 2 and Size at byte 4.
    u8 nBoardType;                                 // 1: not used by this board
    u8 Reserved1[2];                               // 2
    // The record's byte count, 412 by the static_assert. A reader can compare it with sizeof to
    // tell this layout from another.
    i32 Size;                                      // 4: 412
    char szProjectName[128];                       // 8
    // Each flag is one byte. The pin tables shown for other boards treat a nonzero byte as ticked.
    u8 bOSC;                                       // 136: "CLOCK"
    u8 bLED;                                       // 137: "LED"
    u8 bSeg7;                                      // 138: "SEG7"
    u8 bButton;                                    // 139: "KEY"
    u8 bSwitch;                                    // 140: "SW"
    u8 bEEPROM;                                    // 141: "I2C for EEPROM"
    u8 bPS2;                                       // 142: "PS2 for Keyboard and Mouse"
    u8 bSDCARD;                                    // 143: "SDCARD"
    u8 bVGA;                                       // 144: "VGA"
    u8 bSDRAM;                                     // 145: "SDRAM"
    u8 bFlash;                                     // 146: "Flash"
    u8 bRS232;                                     // 147: "RS232"
    u8 bSRAM;                                      // 148: "SRAM"
    u8 bSma;                                       // 149: "SMA"
    // One flag stands for both the Audio group and the I2C group for Audio.
    u8 bAudio;                                     // 150: "Audio" and "I2C for Audio"
    u8 bEthernet;                                  // 151: "Gigabit Ethernet"
    u8 bLCD;                                       // 152: "LCD"
    // A single byte rather than an array, since there is one GPIO header. The pin tables shown for
    // other boards treat id 0 as no card.
    u8 nGpioDaughterId;                            // 153
    // This name fills bytes 154 to 281, which puts the HSMC id at 282.
    char szGpioPrefixName[128];                    // 154
    u8 nHSMCDaughterId[FENWYR_HSMC_NUM];           // 282
    // 283 + 128 = 411, which leaves one byte before the record's end.
    char szHSMCPrefixName[FENWYR_HSMC_NUM][128];   // 283
    // Pads the record from 411 to its full 412 bytes.
    u8 Reserved2[1];                               // 411
};
#pragma pack(pop)

// Compile-time checks of the file layout: adding, removing or resizing a field moves an offset and
// stops the build.
static_assert(sizeof(FENWYR_CONFIG) == 412);
// Unlike the other records here, this one also pins BoardId at byte 0. That is the byte the pin
// tables shown compare with their board's id.
static_assert(offsetof(FENWYR_CONFIG, BoardId) == 0);
static_assert(offsetof(FENWYR_CONFIG, nBoardType) == 1);
static_assert(offsetof(FENWYR_CONFIG, Reserved1) == 2);
static_assert(offsetof(FENWYR_CONFIG, Size) == 4);
static_assert(offsetof(FENWYR_CONFIG, szProjectName) == 8);
static_assert(offsetof(FENWYR_CONFIG, bOSC) == 136);
static_assert(offsetof(FENWYR_CONFIG, bLED) == 137);
static_assert(offsetof(FENWYR_CONFIG, bSeg7) == 138);
static_assert(offsetof(FENWYR_CONFIG, bButton) == 139);
static_assert(offsetof(FENWYR_CONFIG, bSwitch) == 140);
static_assert(offsetof(FENWYR_CONFIG, bEEPROM) == 141);
static_assert(offsetof(FENWYR_CONFIG, bPS2) == 142);
static_assert(offsetof(FENWYR_CONFIG, bSDCARD) == 143);
static_assert(offsetof(FENWYR_CONFIG, bVGA) == 144);
static_assert(offsetof(FENWYR_CONFIG, bSDRAM) == 145);
static_assert(offsetof(FENWYR_CONFIG, bFlash) == 146);
static_assert(offsetof(FENWYR_CONFIG, bRS232) == 147);
static_assert(offsetof(FENWYR_CONFIG, bSRAM) == 148);
static_assert(offsetof(FENWYR_CONFIG, bSma) == 149);
static_assert(offsetof(FENWYR_CONFIG, bAudio) == 150);
static_assert(offsetof(FENWYR_CONFIG, bEthernet) == 151);
static_assert(offsetof(FENWYR_CONFIG, bLCD) == 152);
static_assert(offsetof(FENWYR_CONFIG, nGpioDaughterId) == 153);
static_assert(offsetof(FENWYR_CONFIG, szGpioPrefixName) == 154);
static_assert(offsetof(FENWYR_CONFIG, nHSMCDaughterId) == 282);
static_assert(offsetof(FENWYR_CONFIG, szHSMCPrefixName) == 283);
// Confirms that the padding byte is last, so 411 + 1 = 412 matches the size check above.
static_assert(offsetof(FENWYR_CONFIG, Reserved2) == 411);
