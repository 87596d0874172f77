// Settings record of the Korvane board: what its form edits, what its pin
// table reads, and byte for byte a Korvane .cfg file (404 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum {
    KORVANE_HSMC_NUM = 2,  // ports A and B
    KORVANE_HSMC_A = 0,
    KORVANE_HSMC_B = 1,
};

#pragma pack(push, 1)
struct KORVANE_CONFIG {
    u8 BoardId;                                        // 0: MAINBOARD_KORVANE
    u8 nBoardType;                                     // 1: no variants, 0
    u8 Reserved1[2];                                   // 2
    i32 Size;                                          // 4: 404
    char szProjectName[128];                           // 8
    u8 bHsmcBPins;                                     // 136: no control; three more pins when set
    u8 bLCD;                                           // 137: "LCD(?)"
    u8 bOSC;                                           // 138: "CLOCK"
    u8 bLED;                                           // 139: "LED x 4"
    u8 bButton;                                        // 140: "Button x 2"
    u8 bDIP;                                           // 141: "DIP x 4"
    u8 bDDR2;                                          // 142: "DDR2 SODIMM(!)"
    u8 bDDR3;                                          // 143: "DDR3(!)", stored only
    u8 bEthernet;                                      // 144: "Ethernet(?)", stored only
    u8 bPciBus;                                        // 145: "PCIe(!)"
    u8 nHSMCDaughterId[KORVANE_HSMC_NUM];              // 146: port A, B
    char szHSMCPrefixName[KORVANE_HSMC_NUM][128];      // 148: port A, B
};
#pragma pack(pop)

static_assert(sizeof(KORVANE_CONFIG) == 404);
static_assert(offsetof(KORVANE_CONFIG, BoardId) == 0);
static_assert(offsetof(KORVANE_CONFIG, nBoardType) == 1);
static_assert(offsetof(KORVANE_CONFIG, Reserved1) == 2);
static_assert(offsetof(KORVANE_CONFIG, Size) == 4);
static_assert(offsetof(KORVANE_CONFIG, szProjectName) == 8);
static_assert(offsetof(KORVANE_CONFIG, bHsmcBPins) == 136);
static_assert(offsetof(KORVANE_CONFIG, bLCD) == 137);
static_assert(offsetof(KORVANE_CONFIG, bOSC) == 138);
static_assert(offsetof(KORVANE_CONFIG, bLED) == 139);
static_assert(offsetof(KORVANE_CONFIG, bButton) == 140);
static_assert(offsetof(KORVANE_CONFIG, bDIP) == 141);
static_assert(offsetof(KORVANE_CONFIG, bDDR2) == 142);
static_assert(offsetof(KORVANE_CONFIG, bDDR3) == 143);
static_assert(offsetof(KORVANE_CONFIG, bEthernet) == 144);
static_assert(offsetof(KORVANE_CONFIG, bPciBus) == 145);
static_assert(offsetof(KORVANE_CONFIG, nHSMCDaughterId) == 146);
static_assert(offsetof(KORVANE_CONFIG, szHSMCPrefixName) == 148);
