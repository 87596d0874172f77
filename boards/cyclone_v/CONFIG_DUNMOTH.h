// Pin table of the Dunmoth board.
#pragma once

#include "boards/cyclone_v/DunmothConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral with the pins of the record's board revision (any revision
// other than A and B is C), and the BeagleBone Black header group when a
// header mode is chosen. The board takes no cards. False, with nothing
// added, when the record is not a Dunmoth record.
bool CONFIG_DUNMOTH(TMainBoard* board, const DUNMOTH_CONFIG& Config);
