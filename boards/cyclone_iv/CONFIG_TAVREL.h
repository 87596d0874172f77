// Pin table of the Tavrel board.
#pragma once

#include "boards/cyclone_iv/TavrelConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, the DDR2 socket's master when its module is ticked, and the
// master connectors of the KVIR connectors that carry a card. False, with
// nothing added, when the record is not a Tavrel record or a card id is
// neither 0 nor a card of the catalogue.
bool CONFIG_TAVREL(TMainBoard* board, const TAVREL_CONFIG& Config);
