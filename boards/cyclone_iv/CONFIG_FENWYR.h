// Pin table of the Fenwyr board.
#pragma once

#include "boards/cyclone_iv/FenwyrConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, and a master connector for the GPIO header and the HSMC
// connector when they carry a card. False, with nothing added, when the
// record is not a Fenwyr record.
bool CONFIG_FENWYR(TMainBoard* board, const FENWYR_CONFIG& Config);
