// HSMC adaptor, video and camera cards.
// Not filled in yet: every table appends nothing, so the merge refuses the card.
#include "cards/CardTables.h"

void D_HSMC_DVI(TDaughterBoard*, u8) {}
void D_HSMC_HDMI_TX(TDaughterBoard*, u8) {}
void D_HSMC_HDMI_RX(TDaughterBoard*, u8) {}
void D_HSMC_BRQ(TDaughterBoard*, u8, int) {}
void D_HSMC_BRQ_VX8(TDaughterBoard*, bool, bool, u8, int) {}
void D_HSMC_CAMERA_LINK(TDaughterBoard*) {}
void D_HSMC_ZIB(TDaughterBoard*) {}
