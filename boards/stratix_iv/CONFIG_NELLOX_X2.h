// Pin table of the Nellox_X2 board.
#pragma once

#include "boards/stratix_iv/Nellox_X2Config.h"
#include "model/MainBoard.h"

// Fills a fresh board with one FPGA node of the record (node 0 or 1): the
// FPGA identity, one group per peripheral ticked on that node, and the
// masters of its DDR2 socket and of its HSMC ports that carry a card. False,
// with nothing added, when the record is not a Nellox_X2 record, the node or
// the variant does not exist, the node has bMax2 set, or it names a card
// that does not exist.
bool CONFIG_NELLOX_X2(TMainBoard* board, const NELLOX_X2_CONFIG& Config, int f);
