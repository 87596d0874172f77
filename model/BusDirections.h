// A master connector that fixes the direction of some of its slots (an
// input-only FPGA pin under a card position) can give a card's bus members of
// two directions, and no Verilog port declares such a bus. KeepBusesWhole
// gives every member of such a bus the direction most of its members have
// (inout on a tie), so that the bus stays one port; a single pin keeps the
// direction its slot fixes.
#pragma once

#include "model/Connector.h"

void KeepBusesWhole(TConnector* connector);
