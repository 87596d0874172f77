// Pin table of the Pashtel board.
#pragma once

#include "boards/cyclone_iv/PashtelConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the HSMC port's master connector when it carries a card.
// False, with nothing added, when the record is not a Pashtel record or
// names a card the catalogue does not know.
bool CONFIG_PASHTEL(TMainBoard* board, const PASHTEL_CONFIG& Config);
