// HSMC converter, network, interface, loopback and debug cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_NET(TDaughterBoard*, u8) {}
void D_HSMC_WPX(TDaughterBoard*, u8) {}
void D_HSMC_QOR(TDaughterBoard*, u8) {}
void D_HSMC_ZEL(TDaughterBoard*, u8) {}
void D_HSMC_KEJ(TDaughterBoard*, u8) {}
void D_HSMC_LOOPBACK(TDaughterBoard*, bool, u8) {}
void D_HSMC_DEBUG(TDaughterBoard*, int) {}
