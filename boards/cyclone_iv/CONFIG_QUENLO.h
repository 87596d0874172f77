// Pin table of the Quenlo board.
#pragma once

#include "boards/cyclone_iv/QuenloConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the master connectors of the GPIO headers that carry a card.
// False, with nothing added, when the record is not a Quenlo record or names
// a card the catalogue does not know.
bool CONFIG_QUENLO(TMainBoard* board, const QUENLO_CONFIG& Config);
