// Pin table of the Corvale board. Its record, CORVALE_CONFIG, lives with the
// records the board model keeps copies of (model/BoardRecords.h).
#pragma once

#include "model/BoardRecords.h"
#include "model/MainBoard.h"

// Copies the record into the board (the timing file reads its VGA flag), then
// fills the board: FPGA identity, one group per ticked peripheral, and the
// master connectors of the GPIO headers that carry a card, or one connector
// over both headers for an 80-pin card. False, with no connector added, when
// the record is not a Corvale record, names a card id the catalogue does not
// know, or puts an 80-pin card on GPIO_0 with no card on GPIO_1.
bool CONFIG_CORVALE(TMainBoard* board, const CORVALE_CONFIG& Config);
