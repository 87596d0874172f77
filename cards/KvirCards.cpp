// KVIR connector cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_KVIR_HDMI(TDaughterBoard*) {}
void D_KVIR_BRQ(TDaughterBoard*) {}
void D_KVIR_LOOPBACK(TDaughterBoard*) {}
