// Pin table of the Hollent board.
#pragma once

#include "model/MainBoard.h"

// Fills a fresh board from the record: the record's copy for the programmable
// PLL's controller, FPGA identity of the chosen device, one group per ticked
// peripheral (with the controller's clock when the PLL is programmed), one
// master per DDR3 socket, FMC port and GPIO header in use. False, with no
// connector added, when the record is not a Hollent record, a PLL index lies
// outside its choices or a card id names no card.
bool CONFIG_HOLLENT(TMainBoard* board, const HOLLENT_CONFIG& Config);
