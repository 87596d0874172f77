// HSMC display and multimedia cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_KYV(TDaughterBoard*, u8) {}
void D_HSMC_RUX(TDaughterBoard*) {}
void D_HSMC_RUX2(TDaughterBoard*) {}
void D_HSMC_FYRC(TDaughterBoard*) {}
