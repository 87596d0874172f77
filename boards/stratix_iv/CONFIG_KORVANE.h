// Pin table of the Korvane board.
#pragma once

#include "boards/stratix_iv/KorvaneConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the DDR2 SO-DIMM master when the socket is used and one HSMC
// master per port that carries a card. False, with nothing added, when the
// record is not a Korvane record or names a card that does not exist.
bool CONFIG_KORVANE(TMainBoard* board, const KORVANE_CONFIG& Config);
