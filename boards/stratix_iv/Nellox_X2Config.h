// Settings record of the Nellox_X2 board: what its form edits, what its pin
// table reads, and byte for byte a Nellox_X2 .cfg file (1336 bytes). The
// board carries two FPGAs ("nodes"); each has a node record of its own.
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum {
    NELLOX_X2_NODE_NUM = 2,     // FPGA nodes 0 and 1
    NELLOX_X2_HSMC_NUM = 4,     // ports HSMC-A to HSMC-D
    NELLOX_X2_VARIANT_NUM = 2,  // nBoardType 0, 1
};

#pragma pack(push, 1)
// The settings of one FPGA node (664 bytes, no head of its own).
struct NELLOX_X2_NODE_CONFIG {
    char szProjectName[128];                         // 0
    u8 bOSC;                                         // 128: "CLOCK "
    u8 bLED;                                         // 129: "LED x  8"
    u8 bButton;                                      // 130: "Button x 8"
    u8 bSwitch;                                      // 131: "Switch x 8"
    u8 bSDCARD;                                      // 132: "SDCARD"
    u8 bSma;                                         // 133: "SMA"
    u8 bUSB;                                         // 134: "USB FIFO"
    u8 bTemp;                                        // 135: "Temperature"
    u8 Reserved1;                                    // 136: no control, not read
    u8 bDDR2;                                        // 137: "DDR2 SODIMM"
    u8 bDDR3;                                        // 138: "DDR3 (256MB)"
    u8 bPCIe;                                        // 139: "PCIe"
    u8 bFPGABridge;                                  // 140: "FPGA Bridge (!)"
    u8 bFan;                                         // 141: "Fan Control"
    u8 bSSRAM;                                       // 142: "SSRAM (2MB)"
    u8 bFlash;                                       // 143: "Flash (64MB)"
    u8 bMax2;                                        // 144: no control; must be 0
    u8 bLCD;                                         // 145: "LCD"
    u8 bEthernet;                                    // 146: "Ethernet x 4"
    u8 bEEPROM;                                      // 147: "EEPROM (?)"
    u8 nHSMCDaughterId[NELLOX_X2_HSMC_NUM];          // 148: HSMC-A..D
    char szHSMCPrefixName[NELLOX_X2_HSMC_NUM][128];  // 152
};

struct NELLOX_X2_CONFIG {
    u8 BoardId;                                      // 0: MAINBOARD_NELLOX_X2
    u8 nBoardType;                                   // 1: device variant; the form offers 0 only
    u8 Reserved1[2];                                 // 2
    i32 Size;                                        // 4: 1336
    NELLOX_X2_NODE_CONFIG F[NELLOX_X2_NODE_NUM];     // 8, 672
};
#pragma pack(pop)

static_assert(sizeof(NELLOX_X2_NODE_CONFIG) == 664);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, szProjectName) == 0);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bOSC) == 128);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bLED) == 129);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bButton) == 130);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bSwitch) == 131);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bSDCARD) == 132);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bSma) == 133);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bUSB) == 134);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bTemp) == 135);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, Reserved1) == 136);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bDDR2) == 137);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bDDR3) == 138);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bPCIe) == 139);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bFPGABridge) == 140);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bFan) == 141);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bSSRAM) == 142);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bFlash) == 143);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bMax2) == 144);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bLCD) == 145);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bEthernet) == 146);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, bEEPROM) == 147);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, nHSMCDaughterId) == 148);
static_assert(offsetof(NELLOX_X2_NODE_CONFIG, szHSMCPrefixName) == 152);

static_assert(sizeof(NELLOX_X2_CONFIG) == 1336);
static_assert(offsetof(NELLOX_X2_CONFIG, BoardId) == 0);
static_assert(offsetof(NELLOX_X2_CONFIG, nBoardType) == 1);
static_assert(offsetof(NELLOX_X2_CONFIG, Reserved1) == 2);
static_assert(offsetof(NELLOX_X2_CONFIG, Size) == 4);
static_assert(offsetof(NELLOX_X2_CONFIG, F) == 8);
static_assert(offsetof(NELLOX_X2_CONFIG, F) + sizeof(NELLOX_X2_NODE_CONFIG) == 672);
