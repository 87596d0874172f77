// Settings record of the Dunmoth board: what its form edits, what its pin
// table reads, and byte for byte a Dunmoth .cfg file (292 bytes).
#pragma once

#include <cstddef>

#include "boards/cyclone_v/BBB_PinOut.h"
#include "model/BoardRecords.h"
#include "model/Enums.h"

// Board revisions, the item indexes of the (hidden) revision combo. The pin
// table takes any other value for revision C.
enum : i32 {
    DUNMOTH_REV_A = 0,
    DUNMOTH_REV_B = 1,
    DUNMOTH_REV_C = 2,
    DUNMOTH_REV_NUM = 3,
};

// The header modes, in the order of the mode combo: nBBBMode is the item
// index, Mode the header pin-out's mode number.
struct TBbbModeItem {
    i32 Mode;
    char Text[32];
};
inline constexpr TBbbModeItem kDunmothBbbModes[] = {
    {BBB_MODE_NONE, "None"},
    {BBB_MODE_DEFAULT, "Default"},
    {BBB_MODE_WIFI_BLE, "WIFI-BLE"},
    {BBB_MODE_7, "BBB Mode 7"},
};
enum { DUNMOTH_BBB_MODE_NUM = sizeof kDunmothBbbModes / sizeof kDunmothBbbModes[0] };

#pragma pack(push, 1)
struct DUNMOTH_CONFIG {
    u8 BoardId;                  // 0: MAINBOARD_DUNMOTH
    u8 Reserved1[3];             // 1: never written by the form
    i32 Size;                    // 4: 292
    char szProjectName[128];     // 8
    u8 bOSC;                     // 136: "CLOCK"
    u8 bLED;                     // 137: "LED"
    u8 bButton;                  // 138: "KEY"
    u8 bCapButton;               // 139: "CapSense Button"
    u8 bSwitch;                  // 140: "SW"
    u8 bHdmiTx;                  // 141: "HDMI-TX"
    u8 bTempSensor;              // 142: "Board Temperature Sensor"
    u8 bGSensor;                 // 143: "G-Sensor"
    u8 bUsb;                     // 144: "USB"
    u8 bMIPI;                    // 145: "MIPI"
    u8 bEthernet;                // 146: "Ethernet"
    u8 bSdCard;                  // 147: "MicroSD Card"
    u8 bDDR3;                    // 148: "SDRAM"
    u8 bFlash;                   // 149: "Flash"
    u8 bAudio;                   // 150: "Audio"
    u8 bSmaADC;                  // 151: no group
    u8 bLightSensor;             // 152: "Light Sensor"
    u8 bHumiditySensor;          // 153: "Humidity and Temperature Sensor"
    u8 bPowerMonitor;            // 154: "Power Monitor"
    u8 Reserved2;                // 155: never written by the form
    i32 nBoardRev;               // 156: DUNMOTH_REV_*
    u8 nBBBMode;                 // 160: item of kDunmothBbbModes
    char szBBBPrefixName[128];   // 161: stored and shown, not generated
    u8 Reserved3[3];             // 289: never written by the form
};
#pragma pack(pop)

static_assert(sizeof(DUNMOTH_CONFIG) == 292);
static_assert(offsetof(DUNMOTH_CONFIG, BoardId) == 0);
static_assert(offsetof(DUNMOTH_CONFIG, Reserved1) == 1);
static_assert(offsetof(DUNMOTH_CONFIG, Size) == 4);
static_assert(offsetof(DUNMOTH_CONFIG, szProjectName) == 8);
static_assert(offsetof(DUNMOTH_CONFIG, bOSC) == 136);
static_assert(offsetof(DUNMOTH_CONFIG, bLED) == 137);
static_assert(offsetof(DUNMOTH_CONFIG, bButton) == 138);
static_assert(offsetof(DUNMOTH_CONFIG, bCapButton) == 139);
static_assert(offsetof(DUNMOTH_CONFIG, bSwitch) == 140);
static_assert(offsetof(DUNMOTH_CONFIG, bHdmiTx) == 141);
static_assert(offsetof(DUNMOTH_CONFIG, bTempSensor) == 142);
static_assert(offsetof(DUNMOTH_CONFIG, bGSensor) == 143);
static_assert(offsetof(DUNMOTH_CONFIG, bUsb) == 144);
static_assert(offsetof(DUNMOTH_CONFIG, bMIPI) == 145);
static_assert(offsetof(DUNMOTH_CONFIG, bEthernet) == 146);
static_assert(offsetof(DUNMOTH_CONFIG, bSdCard) == 147);
static_assert(offsetof(DUNMOTH_CONFIG, bDDR3) == 148);
static_assert(offsetof(DUNMOTH_CONFIG, bFlash) == 149);
static_assert(offsetof(DUNMOTH_CONFIG, bAudio) == 150);
static_assert(offsetof(DUNMOTH_CONFIG, bSmaADC) == 151);
static_assert(offsetof(DUNMOTH_CONFIG, bLightSensor) == 152);
static_assert(offsetof(DUNMOTH_CONFIG, bHumiditySensor) == 153);
static_assert(offsetof(DUNMOTH_CONFIG, bPowerMonitor) == 154);
static_assert(offsetof(DUNMOTH_CONFIG, Reserved2) == 155);
static_assert(offsetof(DUNMOTH_CONFIG, nBoardRev) == 156);
static_assert(offsetof(DUNMOTH_CONFIG, nBBBMode) == 160);
static_assert(offsetof(DUNMOTH_CONFIG, szBBBPrefixName) == 161);
static_assert(offsetof(DUNMOTH_CONFIG, Reserved3) == 289);
