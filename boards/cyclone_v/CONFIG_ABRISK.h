// Pin table of the Abrisk board (record ABRISK_CONFIG in model/BoardRecords.h).
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: a copy of the record (the timing file
// reads it), FPGA identity, one group per ticked peripheral, and the master
// connectors of the GPIO headers that carry a card (one 80-position master
// for an 80-pin card across both). False, with nothing added, when the record
// is not an Abrisk record or names a card that does not exist or an 80-pin
// card on one header only.
bool CONFIG_ABRISK(TMainBoard* board, const ABRISK_CONFIG& Config);
