// HSMC transceiver cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_SFP(TDaughterBoard*, u8) {}
void D_HSMC_SDI(TDaughterBoard*, u8) {}
void D_HSMC_YOK(TDaughterBoard*, u8) {}
void D_HSMC_SATA(TDaughterBoard*, u8, u8) {}
