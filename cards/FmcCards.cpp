// FMC HPC cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_FMC_HPC_DEFAULT(TDaughterBoard*, u8) {}
void D_FMC_HPC_VITA(TDaughterBoard*, bool, u8) {}
