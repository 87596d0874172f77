// Pin table of the Wendrip board.
#pragma once

#include "model/BoardRecords.h"
#include "model/MainBoard.h"

// Copies the record into the board (the settings and Verilog extras read it
// there), then fills the board: FPGA identity, one group per ticked
// peripheral, a master connector for the GPIO header and the HSMC connector
// when they carry a card, and last the fan control. False, with nothing
// added, when the record is not a Wendrip record.
bool CONFIG_WENDRIP(TMainBoard* board, const WENDRIP_CONFIG& Config);
