// Pin table of the Jostel board.
#pragma once

#include "boards/cyclone_iv/JostelConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral (the audio codec and both TV decoders share one I2C group), the
// master connectors of the GPIO headers that carry a card. False, with
// nothing added, when the record is not a Jostel record or names a card the
// catalogue does not know.
bool CONFIG_JOSTEL(TMainBoard* board, const JOSTEL_CONFIG& Config);
