// Pin table of the Tusvor board.
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: the record's copy for the clock-chip
// blocks, FPGA identity, one group per ticked peripheral and the
// reference-clock and control pins the oscillator settings need. False, with
// no connector added, when the record is not a Tusvor record or an oscillator
// index lies outside its choices.
bool CONFIG_TUSVOR(TMainBoard* board, const TUSVOR_CONFIG& Config);
