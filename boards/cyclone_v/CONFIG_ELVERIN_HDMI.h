// Pin table of the Elverin_HDMI board.
#pragma once

#include "boards/cyclone_v/Elverin_HDMIConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral, one master connector per GPIO header that carries a card.
// False, with no connector added, when the record is not an Elverin_HDMI
// record or names a card id the catalogue does not know.
bool CONFIG_ELVERIN_HDMI(TMainBoard* board, const ELVERIN_HDMI_CONFIG& Config);
