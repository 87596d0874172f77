// The on-board groups Elverin and Elverin_HDMI share: both boards carry the
// same FPGA with the same peripherals on the same pins; only their GPIO
// headers are routed differently (and Elverin_HDMI adds its HDMI group).
#pragma once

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

// The hard processor system's pins: no FPGA location (the HPS IP places them).
inline constexpr TPinRow kElverinHps[] = {
    {"HPS_CONV_USB_N", nullptr, PIN_DIR_INOUT},
    {"HPS_DDR3_ADDR[0..14]", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_BA[0..2]", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_CAS_N", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_CKE", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_CK_N", nullptr, PIN_DIR_OUTPUT, IOSTD_DIFF_1V5_SSTL_I},
    {"HPS_DDR3_CK_P", nullptr, PIN_DIR_OUTPUT, IOSTD_DIFF_1V5_SSTL_I},
    {"HPS_DDR3_CS_N", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_DM[0..3]", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_DQ[0..31]", nullptr, PIN_DIR_INOUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_DQS_N[0..3]", nullptr, PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
    {"HPS_DDR3_DQS_P[0..3]", nullptr, PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
    {"HPS_DDR3_ODT", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_RAS_N", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_RESET_N", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_DDR3_RZQ", nullptr, PIN_DIR_INPUT, IOSTD_1V5},
    {"HPS_DDR3_WE_N", nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"HPS_ENET_GTX_CLK", nullptr, PIN_DIR_OUTPUT},
    {"HPS_ENET_INT_N", nullptr, PIN_DIR_INOUT},
    {"HPS_ENET_MDC", nullptr, PIN_DIR_OUTPUT},
    {"HPS_ENET_MDIO", nullptr, PIN_DIR_INOUT},
    {"HPS_ENET_RX_CLK", nullptr, PIN_DIR_INPUT},
    {"HPS_ENET_RX_DATA[0..3]", nullptr, PIN_DIR_INPUT},
    {"HPS_ENET_RX_DV", nullptr, PIN_DIR_INPUT},
    {"HPS_ENET_TX_DATA[0..3]", nullptr, PIN_DIR_OUTPUT},
    {"HPS_ENET_TX_EN", nullptr, PIN_DIR_OUTPUT},
    {"HPS_GSENSOR_INT", nullptr, PIN_DIR_INOUT},
    {"HPS_I2C0_SCLK", nullptr, PIN_DIR_INOUT},
    {"HPS_I2C0_SDAT", nullptr, PIN_DIR_INOUT},
    {"HPS_I2C1_SCLK", nullptr, PIN_DIR_INOUT},
    {"HPS_I2C1_SDAT", nullptr, PIN_DIR_INOUT},
    {"HPS_KEY", nullptr, PIN_DIR_INOUT},
    {"HPS_LED", nullptr, PIN_DIR_INOUT},
    {"HPS_RUX_GPIO", nullptr, PIN_DIR_INOUT},
    {"HPS_SD_CLK", nullptr, PIN_DIR_OUTPUT},
    {"HPS_SD_CMD", nullptr, PIN_DIR_INOUT},
    {"HPS_SD_DATA[0..3]", nullptr, PIN_DIR_INOUT},
    {"HPS_SPIM_CLK", nullptr, PIN_DIR_OUTPUT},
    {"HPS_SPIM_MISO", nullptr, PIN_DIR_INPUT},
    {"HPS_SPIM_MOSI", nullptr, PIN_DIR_OUTPUT},
    {"HPS_SPIM_SS", nullptr, PIN_DIR_INOUT},
    {"HPS_UART_RX", nullptr, PIN_DIR_INPUT},
    {"HPS_UART_TX", nullptr, PIN_DIR_OUTPUT},
    {"HPS_USB_CLKOUT", nullptr, PIN_DIR_INPUT},
    {"HPS_USB_DATA[0..7]", nullptr, PIN_DIR_INOUT},
    {"HPS_USB_DIR", nullptr, PIN_DIR_INPUT},
    {"HPS_USB_NXT", nullptr, PIN_DIR_INPUT},
    {"HPS_USB_STP", nullptr, PIN_DIR_OUTPUT},
};

inline constexpr TPinRow kElverinKey[] = {
    {"KEY[0..1]", "AH17 AH16", PIN_DIR_INPUT},
};

inline constexpr TPinRow kElverinLed[] = {
    {"LED[0..7]", "W15 AA24 V16 V15 AF26 AE26 Y16 AA23", PIN_DIR_OUTPUT},
};

inline constexpr TPinRow kElverinSw[] = {
    {"SW[0..3]", "L10 L9 H6 H5", PIN_DIR_INPUT},
};
