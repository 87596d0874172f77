// Settings record of the Lumbrid board: what its form edits, what its pin
// table reads, and byte for byte a Lumbrid .cfg file (432 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// Voltage indexes of the GPIO and HSMC banks, as the voltage combos list them.
enum {
    LUMBRID_VOLTAGE_3V3 = 0,
    LUMBRID_VOLTAGE_2V5 = 1,
    LUMBRID_VOLTAGE_1V8 = 2,
    LUMBRID_VOLTAGE_1V5 = 3,
    LUMBRID_VOLTAGE_NUM = 4,
};

// The I/O standard of a bank at each voltage index.
inline constexpr u8 LUMBRID_BANK_STANDARD[LUMBRID_VOLTAGE_NUM] = {IOSTD_3V3_LVTTL, IOSTD_2V5, IOSTD_1V8, IOSTD_1V5};

inline bool IsLumbridVoltage(i32 index) { return index >= 0 && index < LUMBRID_VOLTAGE_NUM; }

#pragma pack(push, 1)
struct LUMBRID_CONFIG {
    u8 BoardId;                   // 0: MAINBOARD_LUMBRID
    u8 nBoardType;                // 1: not used by this board
    u8 Reserved1[2];              // 2
    i32 Size;                     // 4: 432
    char szProjectName[128];      // 8
    u8 bOSC;                      // 136: "CLOCK"
    u8 bLED;                      // 137: "LED"
    u8 bSeg7;                     // 138: "SEG7"
    u8 bButton;                   // 139: "KEY"
    u8 bSwitch;                   // 140: "SW"
    u8 bEEPROM;                   // 141: "I2C for EEPROM"
    u8 bPS2;                      // 142: "PS2 for Keyboard and Mouse"
    u8 bSDCARD;                   // 143: "SDCARD"
    u8 bVGA;                      // 144: "VGA"
    u8 bLCD;                      // 145: "LCD"
    u8 bSDRAM;                    // 146: "SDRAM"
    u8 bFlash;                    // 147: "Flash"
    u8 bRS232;                    // 148: "RS232"
    u8 bSRAM;                     // 149: "SRAM"
    u8 bSma;                      // 150: "Sma"
    u8 bAudio;                    // 151: "Audio", and the shared I2C group
    u8 bIR;                       // 152: "IR Receiver"
    u8 bUSB;                      // 153: "USB 2.0 OTG (Cypress CY7C67200)"
    u8 bEthernet0;                // 154: "Ethernet 0"
    u8 bEthernet1;                // 155: "Ethernet 1"
    u8 bTvDecode;                 // 156: "TV Decoder", and the shared I2C group
    u8 bEJTAG;                    // 157: "EX_IO"
    u8 Reserved2[2];              // 158
    i32 nGpioVoltage;             // 160: LUMBRID_VOLTAGE_* of the GPIO bank
    u8 nGpioDaughterId;           // 164: 0 whenever nGpioVoltage is not 3.3 V
    char szGpioPrefixName[128];   // 165
    u8 Reserved3[3];              // 293
    i32 nHSMCVoltage;             // 296: LUMBRID_VOLTAGE_* of the HSMC bank
    u8 nHSMCDaughterId;           // 300
    char szHSMCPrefixName[128];   // 301
    u8 Reserved4[3];              // 429
};
#pragma pack(pop)

static_assert(sizeof(LUMBRID_CONFIG) == 432);
static_assert(offsetof(LUMBRID_CONFIG, BoardId) == 0);
static_assert(offsetof(LUMBRID_CONFIG, nBoardType) == 1);
static_assert(offsetof(LUMBRID_CONFIG, Reserved1) == 2);
static_assert(offsetof(LUMBRID_CONFIG, Size) == 4);
static_assert(offsetof(LUMBRID_CONFIG, szProjectName) == 8);
static_assert(offsetof(LUMBRID_CONFIG, bOSC) == 136);
static_assert(offsetof(LUMBRID_CONFIG, bLED) == 137);
static_assert(offsetof(LUMBRID_CONFIG, bSeg7) == 138);
static_assert(offsetof(LUMBRID_CONFIG, bButton) == 139);
static_assert(offsetof(LUMBRID_CONFIG, bSwitch) == 140);
static_assert(offsetof(LUMBRID_CONFIG, bEEPROM) == 141);
static_assert(offsetof(LUMBRID_CONFIG, bPS2) == 142);
static_assert(offsetof(LUMBRID_CONFIG, bSDCARD) == 143);
static_assert(offsetof(LUMBRID_CONFIG, bVGA) == 144);
static_assert(offsetof(LUMBRID_CONFIG, bLCD) == 145);
static_assert(offsetof(LUMBRID_CONFIG, bSDRAM) == 146);
static_assert(offsetof(LUMBRID_CONFIG, bFlash) == 147);
static_assert(offsetof(LUMBRID_CONFIG, bRS232) == 148);
static_assert(offsetof(LUMBRID_CONFIG, bSRAM) == 149);
static_assert(offsetof(LUMBRID_CONFIG, bSma) == 150);
static_assert(offsetof(LUMBRID_CONFIG, bAudio) == 151);
static_assert(offsetof(LUMBRID_CONFIG, bIR) == 152);
static_assert(offsetof(LUMBRID_CONFIG, bUSB) == 153);
static_assert(offsetof(LUMBRID_CONFIG, bEthernet0) == 154);
static_assert(offsetof(LUMBRID_CONFIG, bEthernet1) == 155);
static_assert(offsetof(LUMBRID_CONFIG, bTvDecode) == 156);
static_assert(offsetof(LUMBRID_CONFIG, bEJTAG) == 157);
static_assert(offsetof(LUMBRID_CONFIG, Reserved2) == 158);
static_assert(offsetof(LUMBRID_CONFIG, nGpioVoltage) == 160);
static_assert(offsetof(LUMBRID_CONFIG, nGpioDaughterId) == 164);
static_assert(offsetof(LUMBRID_CONFIG, szGpioPrefixName) == 165);
static_assert(offsetof(LUMBRID_CONFIG, Reserved3) == 293);
static_assert(offsetof(LUMBRID_CONFIG, nHSMCVoltage) == 296);
static_assert(offsetof(LUMBRID_CONFIG, nHSMCDaughterId) == 300);
static_assert(offsetof(LUMBRID_CONFIG, szHSMCPrefixName) == 301);
static_assert(offsetof(LUMBRID_CONFIG, Reserved4) == 429);
