// Pin table of the Strelk board.
#pragma once

#include "model/BoardRecords.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: a copy of the record (read by the
// external-PLL Verilog block), FPGA identity by the board variant, one group
// per ticked peripheral, and one master connector per expansion connector
// that receives a card. False, with nothing added, for a record that is not a
// Strelk record or that no Strelk form makes (a variant above 1, an 80-pin
// card on GPIO-0 without a card on GPIO-1).
bool CONFIG_STRELK(TMainBoard* board, const STRELK_CONFIG& Config);

// The I/O standard of the FPGA bank shared with an HSMC port (0 = A .. 5 = F):
// the standard the card on that port sets the bank to ("2.5 V" with no card).
// On-board pins in that bank take it.
u8 StrelkHsmcIoStandard(const TMainBoard* board, const STRELK_CONFIG& Config, int port);
// The standard of the board's 1.5-V banks.
u8 StrelkDefaultIoStandard(const TMainBoard* board, const STRELK_CONFIG& Config);
