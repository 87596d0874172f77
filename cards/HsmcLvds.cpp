// HSMC LVDS cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_LVDS_DEFAULT(TDaughterBoard*, bool, u8, u8, u8) {}
void D_HSMC_QWIX(TDaughterBoard*, u8) {}
