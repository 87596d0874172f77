// Settings record of the Elverin_HDMI board: Elverin's with the HDMI TX flag
// after the Arduino flag, which moves the cards and prefixes one byte up; byte
// for byte an Elverin_HDMI .cfg file (404 bytes).
#pragma once

#include <cstddef>

#include "model/BoardRecords.h"
#include "model/Enums.h"

enum { ELVERIN_HDMI_GPIO_NUM = 2 };  // headers GPIO_0 and GPIO_1

#pragma pack(push, 1)
struct ELVERIN_HDMI_CONFIG {
    u8 BoardId;                                        // 0: MAINBOARD_ELVERIN_HDMI
    u8 Reserved1[3];                                   // 1: not read
    i32 Size;                                          // 4: 404
    char szProjectName[128];                           // 8
    u8 bOSC;                                           // 136: "CLOCK"
    u8 bLED;                                           // 137: "LED"
    u8 bButton;                                        // 138: "KEY"
    u8 bSwitch;                                        // 139: "SW"
    u8 bADC;                                           // 140: "ADC"
    u8 bHPS;                                           // 141: "HPS"
    u8 bArduino;                                       // 142: "ARDUINO"
    u8 bHdmiTx;                                        // 143: "HDMI"
    u8 nGpioDaughterId[ELVERIN_HDMI_GPIO_NUM];         // 144, 145
    char szGpioPrefixName[ELVERIN_HDMI_GPIO_NUM][128];  // 146, 274
    u8 Reserved2[2];                                   // 402: not read
};
#pragma pack(pop)

static_assert(sizeof(ELVERIN_HDMI_CONFIG) == 404);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, BoardId) == 0);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, Reserved1) == 1);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, Size) == 4);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, szProjectName) == 8);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bOSC) == 136);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bLED) == 137);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bButton) == 138);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bSwitch) == 139);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bADC) == 140);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bHPS) == 141);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bArduino) == 142);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, bHdmiTx) == 143);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, nGpioDaughterId) == 144);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, szGpioPrefixName) == 146);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, szGpioPrefixName) + 128 == 274);
static_assert(offsetof(ELVERIN_HDMI_CONFIG, Reserved2) == 402);
