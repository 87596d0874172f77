// Pin table of the Elverin board.
#pragma once

#include "boards/cyclone_v/ElverinConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, one master connector per GPIO header that carries a card.
// False, with nothing added, when the record is not an Elverin record.
bool CONFIG_ELVERIN(TMainBoard* board, const ELVERIN_CONFIG& Config);
