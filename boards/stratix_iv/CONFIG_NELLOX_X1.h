// Pin table of the Nellox_X1 board.
#pragma once

#include "model/BoardRecords.h"
#include "model/MainBoard.h"

// Copies the record into the board (the external-PLL block and the IP export
// read it there), then fills the board: the FPGA of the variant, one group
// per ticked peripheral, and the masters of the DDR2 sockets, the GPIO
// headers and the HSMC ports in use. False, with no connector added, when the
// record is not a Nellox_X1 record, names no variant, has bMax2 set, names a
// card that does not exist, or puts an 80-pin card on GPIO-0 without a card
// on GPIO-1.
bool CONFIG_NELLOX_X1(TMainBoard* board, const NELLOX_X1_CONFIG& Config);
