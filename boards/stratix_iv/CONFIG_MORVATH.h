// Pin table of the Morvath board.
#pragma once

#include "boards/stratix_iv/MorvathConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: the FPGA of the variant, one group per
// ticked peripheral, then the masters of the connectors in use: the DDR2
// SO-DIMM socket (in place of KVIR-B), the GPIO headers (in place of KVIR-A;
// one 80-pin master when both carry the same 80-pin card) and the KVIR
// ports. False, with nothing added, when the record is not a Morvath record,
// names no variant, or names a card that does not exist.
bool CONFIG_MORVATH(TMainBoard* board, const MORVATH_CONFIG& Config);
