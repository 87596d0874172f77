// Pin table of the Belvarn board (record BELVARN_CONFIG in model/BoardRecords.h).
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: a copy of the record (the timing file
// reads it), FPGA identity, one group per ticked peripheral, and the master
// connector of the GPIO header when it carries a card. The record's second
// header places are reserved and never read. False, with nothing added, when
// the record is not a Belvarn record or names a card that does not exist.
bool CONFIG_BELVARN(TMainBoard* board, const BELVARN_CONFIG& Config);
