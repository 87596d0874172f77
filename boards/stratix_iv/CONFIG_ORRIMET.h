// Pin table of the Orrimet board.
#pragma once

#include "boards/stratix_iv/OrrimetConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the DDR3 socket, and one master connector per HSMC or FMC port
// that carries a card. False, with nothing added, when the record is not an
// Orrimet record.
bool CONFIG_ORRIMET(TMainBoard* board, const ORRIMET_CONFIG& Config);
