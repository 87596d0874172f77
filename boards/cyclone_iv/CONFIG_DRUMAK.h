// Pin table of the Drumak board.
#pragma once

#include "boards/cyclone_iv/DrumakConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the master connectors of the GPIO headers that carry a card.
// False, with nothing added, when the record is not a Drumak record or names
// a card the catalogue does not know.
bool CONFIG_DRUMAK(TMainBoard* board, const DRUMAK_CONFIG& Config);
