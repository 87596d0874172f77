// Settings record of the Gristane board: what its form edits, what its pin
// table reads, and byte for byte a Gristane .cfg file (288 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

// The modes of the 2x6 GPIO (Pmod) header, in the order of the mode combo:
// nPMODMode is the item index, which equals the mode number.
enum : i32 {
    PMOD_MODE_NONE = 0,
    PMOD_MODE_DEFAULT = 1,
};
struct TPmodModeItem {
    i32 Mode;
    char Text[32];
};
inline constexpr TPmodModeItem kGristanePmodModes[] = {
    {PMOD_MODE_NONE, "None"},
    {PMOD_MODE_DEFAULT, "Default"},
};
enum { GRISTANE_PMOD_MODE_NUM = sizeof kGristanePmodModes / sizeof kGristanePmodModes[0] };

#pragma pack(push, 1)
struct GRISTANE_CONFIG {
    u8 BoardId;                  // 0: MAINBOARD_GRISTANE
    u8 Reserved1[3];             // 1: never written by the form
    i32 Size;                    // 4: 288
    char szProjectName[128];     // 8
    u8 bOSC;                     // 136: "CLOCK"
    u8 bLED;                     // 137: "LEDR"
    u8 bButton;                  // 138: "KEY"
    u8 bSwitch;                  // 139: "SW"
    u8 bHex;                     // 140: "HEX"
    u8 bPowerMonitor;            // 141: "Power Monitor"
    u8 bGSensor;                 // 142: "G-Sensor"
    u8 bHumiditySensor;          // 143: "Humidity and Temperature Sensor"
    u8 bLightSensor;             // 144: "Light Sensor"
    u8 bAudio;                   // 145: "Audio"
    u8 bHdmiRx;                  // 146: "HDMI-RX"
    u8 bSdCard;                  // 147: "MicroSD Card"
    u8 bQspiFlash;               // 148: "QSPI Flash"
    u8 bPS2;                     // 149: "PS2"
    u8 bDDR3;                    // 150: "DDR3 SDRAM"
    u8 bUart2Usb;                // 151: "Uart to USB"
    u8 bEthernet;                // 152: "Ethernet"
    u8 Reserved2;                // 153: never written, read by nothing
    u8 bDAC;                     // 154: "DAC"
    u8 bMIPI;                    // 155: "MIPI"
    u8 bFYR2;                    // 156: "FYR2", the touch panel
    u8 nPMODMode;                // 157: item of kGristanePmodModes
    char szPMODPrefixName[128];  // 158: stored and shown, not generated
    u8 Reserved3[2];             // 286: never written by the form
};
#pragma pack(pop)

static_assert(sizeof(GRISTANE_CONFIG) == 288);
static_assert(offsetof(GRISTANE_CONFIG, BoardId) == 0);
static_assert(offsetof(GRISTANE_CONFIG, Reserved1) == 1);
static_assert(offsetof(GRISTANE_CONFIG, Size) == 4);
static_assert(offsetof(GRISTANE_CONFIG, szProjectName) == 8);
static_assert(offsetof(GRISTANE_CONFIG, bOSC) == 136);
static_assert(offsetof(GRISTANE_CONFIG, bLED) == 137);
static_assert(offsetof(GRISTANE_CONFIG, bButton) == 138);
static_assert(offsetof(GRISTANE_CONFIG, bSwitch) == 139);
static_assert(offsetof(GRISTANE_CONFIG, bHex) == 140);
static_assert(offsetof(GRISTANE_CONFIG, bPowerMonitor) == 141);
static_assert(offsetof(GRISTANE_CONFIG, bGSensor) == 142);
static_assert(offsetof(GRISTANE_CONFIG, bHumiditySensor) == 143);
static_assert(offsetof(GRISTANE_CONFIG, bLightSensor) == 144);
static_assert(offsetof(GRISTANE_CONFIG, bAudio) == 145);
static_assert(offsetof(GRISTANE_CONFIG, bHdmiRx) == 146);
static_assert(offsetof(GRISTANE_CONFIG, bSdCard) == 147);
static_assert(offsetof(GRISTANE_CONFIG, bQspiFlash) == 148);
static_assert(offsetof(GRISTANE_CONFIG, bPS2) == 149);
static_assert(offsetof(GRISTANE_CONFIG, bDDR3) == 150);
static_assert(offsetof(GRISTANE_CONFIG, bUart2Usb) == 151);
static_assert(offsetof(GRISTANE_CONFIG, bEthernet) == 152);
static_assert(offsetof(GRISTANE_CONFIG, Reserved2) == 153);
static_assert(offsetof(GRISTANE_CONFIG, bDAC) == 154);
static_assert(offsetof(GRISTANE_CONFIG, bMIPI) == 155);
static_assert(offsetof(GRISTANE_CONFIG, bFYR2) == 156);
static_assert(offsetof(GRISTANE_CONFIG, nPMODMode) == 157);
static_assert(offsetof(GRISTANE_CONFIG, szPMODPrefixName) == 158);
static_assert(offsetof(GRISTANE_CONFIG, Reserved3) == 286);
