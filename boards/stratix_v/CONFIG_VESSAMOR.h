// Pin table of the Vessamor board.
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: the record's copy for the clock-chip
// blocks, FPGA identity, one group per ticked peripheral, the reference-clock
// and control pins the oscillator settings need, and the HSMC master when a
// card is chosen. False, with no connector added, when the record is not a
// Vessamor record, an oscillator index lies outside its choices or the card
// id names no card.
bool CONFIG_VESSAMOR(TMainBoard* board, const VESSAMOR_CONFIG& Config);
