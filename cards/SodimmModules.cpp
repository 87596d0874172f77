// SO-DIMM memory modules.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_DDR2_SODIMM(TDaughterBoard*, bool, u8, u8) {}
void D_DDR3_SODIMM(TDaughterBoard*, bool, u8, u8) {}
void D_DDR3_SODIMM_UPPER(TDaughterBoard*, bool, u8, u8) {}
