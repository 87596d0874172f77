// GPIO header cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_GPIO_DEFAULT(TDaughterBoard*, bool, u8) {}
void D_GPIO_DEFAULT_CUSTOM(TDaughterBoard*, const char*, u8) {}
void D_GPIO_DEFAULT_ROVANY(TDaughterBoard*) {}
void D_GPIO80_QOR(TDaughterBoard*, u8) {}
void D_GPIO_VX8(TDaughterBoard*, u8) {}
void D_GPIO_PUJ(TDaughterBoard*, u8) {}
void D_GPIO_FYR(TDaughterBoard*, u8) {}
void D_GPIO_FYR2(TDaughterBoard*, u8) {}
void D_GPIO_OBN(TDaughterBoard*, u8) {}
void D_GPIO_OBN_NATIVE(TDaughterBoard*, u8) {}
void D_GPIO_GWE(TDaughterBoard*, u8) {}
void D_GPIO_WOV(TDaughterBoard*) {}
void D_GPIO_NOVQ(TDaughterBoard*) {}
void D_GPIO_ARDUINO(TDaughterBoard*) {}
