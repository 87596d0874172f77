// Pin table of the Gristane board.
#pragma once

#include "boards/cyclone_v/GristaneConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, and the group of the 2x6 GPIO header for any header mode but
// "None". The board takes no cards. False, with nothing added, when the
// record is not a Gristane record.
bool CONFIG_GRISTANE(TMainBoard* board, const GRISTANE_CONFIG& Config);
