// Pin table of the Yarlock board.
#pragma once

#include "boards/cyclone_v/YarlockConfig.h"
#include "model/MainBoard.h"

// The I/O standard of the HSMC bank at a voltage index (0 to 3): the standard
// of the input at HSMC position 40 and of the card's pins the form loads.
// False, with standard untouched, for an index outside 0 to 3.
bool YarlockBankStandard(i32 voltage, u8& standard);

// Fills a fresh board from the record: FPGA identity, one group per ticked
// peripheral (the HSMC reference clock joins "CLOCK" when the card needs
// transceivers), the HSMC master connector when it carries a card. False,
// with no connector added, when the record is not a Yarlock record, its HSMC
// voltage lies outside 0 to 3, or it names a card id the catalogue does not
// know.
bool CONFIG_YARLOCK(TMainBoard* board, const YARLOCK_CONFIG& Config);
