// Settings record of the Orrimet board: what its form edits, what its pin
// table reads, and byte for byte an Orrimet .cfg file (924 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum {
    ORRIMET_HSMC_NUM = 2,  // HSMC-A, HSMC-B
    ORRIMET_FMC_NUM = 4,   // FMC-A .. FMC-D
};

#pragma pack(push, 1)
struct ORRIMET_CONFIG {
    u8 BoardId;                                     // 0: MAINBOARD_ORRIMET
    u8 nBoardType;                                  // 1: not read on this board
    u8 Reserved1[2];                                // 2
    i32 Size;                                       // 4: 924
    char szProjectName[128];                        // 8
    u8 bOSC;                                        // 136: "CLOCK "
    u8 bLED;                                        // 137: "LED x  8"
    u8 bSeg7;                                       // 138: "7-Segment x 4"
    u8 bButton;                                     // 139: "Button x 4"
    u8 bSwitch;                                     // 140: "Slide Switch x 8"
    u8 bSma;                                        // 141: "SMA"
    u8 bTemp;                                       // 142: "Temperature"
    u8 bDDR3;                                       // 143: "DDR3 SODIMM"
    u8 bFan;                                        // 144: "Fan Control"
    u8 bSSRAM;                                      // 145: "SSRAM (2MB)"
    u8 bFlash;                                      // 146: "Flash (64MB)"
    u8 nHSMCDaughterId[ORRIMET_HSMC_NUM];           // 147: HSMC-A, HSMC-B
    char szHSMCPrefixName[ORRIMET_HSMC_NUM][128];   // 149
    u8 nFMCDaughterId[ORRIMET_FMC_NUM];             // 405: FMC-A .. FMC-D
    char szFMCPrefixName[ORRIMET_FMC_NUM][128];     // 409
    u8 Reserved2[3];                                // 921
};
#pragma pack(pop)

static_assert(sizeof(ORRIMET_CONFIG) == 924);
static_assert(offsetof(ORRIMET_CONFIG, BoardId) == 0);
static_assert(offsetof(ORRIMET_CONFIG, nBoardType) == 1);
static_assert(offsetof(ORRIMET_CONFIG, Reserved1) == 2);
static_assert(offsetof(ORRIMET_CONFIG, Size) == 4);
static_assert(offsetof(ORRIMET_CONFIG, szProjectName) == 8);
static_assert(offsetof(ORRIMET_CONFIG, bOSC) == 136);
static_assert(offsetof(ORRIMET_CONFIG, bLED) == 137);
static_assert(offsetof(ORRIMET_CONFIG, bSeg7) == 138);
static_assert(offsetof(ORRIMET_CONFIG, bButton) == 139);
static_assert(offsetof(ORRIMET_CONFIG, bSwitch) == 140);
static_assert(offsetof(ORRIMET_CONFIG, bSma) == 141);
static_assert(offsetof(ORRIMET_CONFIG, bTemp) == 142);
static_assert(offsetof(ORRIMET_CONFIG, bDDR3) == 143);
static_assert(offsetof(ORRIMET_CONFIG, bFan) == 144);
static_assert(offsetof(ORRIMET_CONFIG, bSSRAM) == 145);
static_assert(offsetof(ORRIMET_CONFIG, bFlash) == 146);
static_assert(offsetof(ORRIMET_CONFIG, nHSMCDaughterId) == 147);
static_assert(offsetof(ORRIMET_CONFIG, szHSMCPrefixName) == 149);
static_assert(offsetof(ORRIMET_CONFIG, nFMCDaughterId) == 405);
static_assert(offsetof(ORRIMET_CONFIG, szFMCPrefixName) == 409);
static_assert(offsetof(ORRIMET_CONFIG, Reserved2) == 921);
