// The on-board groups Elverin and Elverin_HDMI share: both boards carry the
// same FPGA with the same peripherals on the same pins; only their GPIO
// headers are routed differently (and Elverin_HDMI adds its HDMI group).
#pragma once

#include "boards/cyclone_v/HpsPins.h"
#include "model/PinTable.h"

inline constexpr TPinRow kElverinAdc[] = {
    {"ADC_CONVST", "U9", PIN_DIR_OUTPUT},
    {"ADC_SCK", "V10", PIN_DIR_OUTPUT},
    {"ADC_SDI", "AC4", PIN_DIR_OUTPUT},
    {"ADC_SDO", "AD4", PIN_DIR_INPUT},
};

inline constexpr TPinRow kElverinArduino[] = {
    {"ARDUINO_IO[0..15]", "AG13 AF13 AG10 AG9 U14 U13 AG8 AH8 AF17 AE15 AF15 AG16 AH11 AH12 AH9 AG11", PIN_DIR_INOUT},
    {"ARDUINO_RESET_N", "AH7", PIN_DIR_INOUT},
};

inline constexpr TPinRow kElverinClock[] = {
    {"FPGA_CLK1_50", "V11", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    {"FPGA_CLK2_50", "Y13", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    {"FPGA_CLK3_50", "E11", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
};

// The hard processor system's pins: the blocks the SoC boards share, with
// Elverin's own rows between them.
inline constexpr TPinRow kElverinHpsDdr3Rzq[] = {
    {"HPS_DDR3_RZQ", nullptr, PIN_DIR_INPUT, IOSTD_1V5},
};
inline constexpr TPinRow kElverinHpsSensorI2cKey[] = {
    {"HPS_GSENSOR_INT, HPS_I2C0_SCLK, HPS_I2C0_SDAT, HPS_I2C1_SCLK, HPS_I2C1_SDAT, HPS_KEY", nullptr, PIN_DIR_INOUT},
};
inline TConnector* NewElverinHpsGroup() {
    return NewHpsGroup({hps::ConvUsb, hps::Ddr3, kElverinHpsDdr3Rzq, hps::Ddr3WeN, hps::Ethernet,
                        kElverinHpsSensorI2cKey, hps::LedRux, hps::SdSpiUartUsb});
}

inline constexpr TPinRow kElverinKey[] = {
    {"KEY[0..1]", "AH17 AH16", PIN_DIR_INPUT},
};

inline constexpr TPinRow kElverinLed[] = {
    {"LED[0..7]", "W15 AA24 V16 V15 AF26 AE26 Y16 AA23", PIN_DIR_OUTPUT},
};

inline constexpr TPinRow kElverinSw[] = {
    {"SW[0..3]", "L10 L9 H6 H5", PIN_DIR_INPUT},
};
