// Pin table of the Tamblin board.
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: the record's copy for the settings
// file's terminations, FPGA identity, one group per ticked peripheral, one
// master per ticked DDR3 SO-DIMM socket, the Si5340 groups the frequency
// choices need; the chosen frequencies become the reference clocks' periods.
// False, with no connector added, when the record is not a Tamblin record or
// a frequency index lies outside its choices.
bool CONFIG_TAMBLIN(TMainBoard* board, const TAMBLIN_CONFIG& Config);
