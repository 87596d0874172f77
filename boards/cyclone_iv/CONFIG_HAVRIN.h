// Pin table of the Havrin board.
#pragma once

#include "boards/cyclone_iv/HavrinConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral (the audio codec and the TV decoder share one I2C group), the
// master connectors of the GPIO headers that carry a card. False, with
// nothing added, when the record is not a Havrin record or names a card the
// catalogue does not know.
bool CONFIG_HAVRIN(TMainBoard* board, const HAVRIN_CONFIG& Config);
