// The check the Cyclone V pin tables make on the card ids of a record before
// they fill a board: a loaded record may hold any byte there.
#pragma once

#include "model/DaughterBoard.h"
#include "model/Enums.h"

// No card, or a card of the catalogue.
inline bool IsCardOrNone(u8 id) { return id == DAUGHTER_NONE || TDaughterBoard::IsCard(id); }
