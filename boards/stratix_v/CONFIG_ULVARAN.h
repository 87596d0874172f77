// Pin table of the Ulvaran board.
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: the record's copy for the clock-chip
// blocks, FPGA identity, one group per ticked peripheral, the reference-clock
// and control pins the oscillator settings need, one master per ticked DDR3
// SO-DIMM socket. False, with no connector added, when the record is not an
// Ulvaran record or an oscillator index lies outside its choices.
bool CONFIG_ULVARAN(TMainBoard* board, const ULVARAN_CONFIG& Config);
