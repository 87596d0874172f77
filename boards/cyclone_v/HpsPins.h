// The pins of the hard processor system (HPS) of the Cyclone V SoC boards.
// HPS pins have no FPGA location: the settings file carries only their I/O
// standards, and the HPS IP the user adds to the project places them. The
// boards list many of the same signals, in orders of their own, so the rows
// come in blocks that each board strings together into its "HPS" group.
#pragma once

#include <initializer_list>
#include <span>

#include "model/PinTable.h"

using TPinRows = std::span<const TPinRow>;

namespace hps {

extern const TPinRows ConvUsb;       // HPS_CONV_USB_N
extern const TPinRows Ddr3;          // HPS_DDR3_ADDR .. HPS_DDR3_RESET_N, without RZQ and WE_N
extern const TPinRows Ddr3WeN;       // HPS_DDR3_WE_N
extern const TPinRows Ethernet;      // HPS_ENET_*
extern const TPinRows Flash;         // HPS_FLASH_*
extern const TPinRows SensorI2cKey;  // HPS_GSENSOR_INT, HPS_I2C1_*, HPS_I2C2_*, HPS_I2C_CONTROL, HPS_KEY
extern const TPinRows LedRux;        // HPS_LED, HPS_RUX_GPIO
extern const TPinRows SdSpiUartUsb;  // HPS_SD_*, HPS_SPIM_*, HPS_UART_*, HPS_USB_*

}  // namespace hps

// The "HPS" group: the blocks' pins in the order given.
TConnector* NewHpsGroup(std::initializer_list<TPinRows> blocks);
