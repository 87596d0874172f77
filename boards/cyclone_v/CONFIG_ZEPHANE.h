// Pin table of the Zephane board.
#pragma once

#include "boards/cyclone_v/ZephaneConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral (HEX2 and HEX3 only while the GPIO header carries no card: they
// share its FPGA pins), the master connectors of the GPIO header and the HSMC
// connector when they carry a card. False, with no connector added, when the
// record is not a Zephane record or names a card id the catalogue does not
// know.
bool CONFIG_ZEPHANE(TMainBoard* board, const ZEPHANE_CONFIG& Config);
