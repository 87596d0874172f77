// Pin table of the Rovany board.
#pragma once

#include "boards/cyclone_iv/RovanyConfig.h"
#include "model/MainBoard.h"

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral (the accelerometer and the EEPROM share one I2C group), and one
// master connector per GPIO header that carries a card, with positions 1 and
// 3 fixed as inputs. False, with nothing added, when the record is not a
// Rovany record.
bool CONFIG_ROVANY(TMainBoard* board, const ROVANY_CONFIG& Config);
