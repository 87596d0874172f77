// Pin table of the Lumbrid board.
#pragma once

#include "boards/cyclone_iv/LumbridConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral with the shared I2C group, and a master connector for the GPIO
// header and the HSMC port when they carry a card. The pins wired to the GPIO
// and HSMC banks take the standard of the bank's voltage. False, with nothing
// added, when the record is not a Lumbrid record or a voltage index is not
// one of the four.
bool CONFIG_LUMBRID(TMainBoard* board, const LUMBRID_CONFIG& Config);
