// HSMC default family.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_DEFAULT(TDaughterBoard*, int, int, u8, u8, bool, bool) {}
