// Pin tables of the add-on cards and memory modules. Each appends exactly the
// positions of its connector type to an empty daughter board, one slot per
// position, in position order; TDaughterBoard::LoadCard chooses them by card id.
#pragma once

#include "model/DaughterBoard.h"
#include "model/Enums.h"

// GPIO header cards
void D_GPIO_DEFAULT(TDaughterBoard* pDaughter, bool bNumbered, u8 nIoStandard);
void D_GPIO_DEFAULT_CUSTOM(TDaughterBoard* pDaughter, const char* pName, u8 nIoStandard);
void D_GPIO_DEFAULT_ROVANY(TDaughterBoard* pDaughter);
void D_GPIO80_QOR(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_VX8(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_PUJ(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_FYR(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_FYR2(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_OBN(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_OBN_NATIVE(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_GWE(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_GPIO_WOV(TDaughterBoard* pDaughter);
void D_GPIO_NOVQ(TDaughterBoard* pDaughter);
void D_GPIO_ARDUINO(TDaughterBoard* pDaughter);

// HSMC default family
void D_HSMC_DEFAULT(TDaughterBoard* pDaughter, int nBoardId, int nPortIndex, u8 nXcvrIoStandard, u8 nIoStandard,
                    bool bWithTransceiver, bool bUpperCase);

// HSMC LVDS cards
void D_HSMC_LVDS_DEFAULT(TDaughterBoard* pDaughter, bool bFormulaNames, u8 nXcvrIoStandard, u8 nLvdsIoStandard,
                         u8 nIoStandard);
void D_HSMC_QWIX(TDaughterBoard* pDaughter, u8 nI2cIoStandard);

// HSMC adaptor, video and camera cards
void D_HSMC_DVI(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_HDMI_TX(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_HDMI_RX(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_BRQ(TDaughterBoard* pDaughter, u8 nIoStandard, int nBoardId);
void D_HSMC_BRQ_VX8(TDaughterBoard* pDaughter, bool bUseJ2, bool bUseJ3, u8 nIoStandard, int nBoardId);
void D_HSMC_CAMERA_LINK(TDaughterBoard* pDaughter);
void D_HSMC_ZIB(TDaughterBoard* pDaughter);

// HSMC display and multimedia cards
void D_HSMC_KYV(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_RUX(TDaughterBoard* pDaughter);
void D_HSMC_RUX2(TDaughterBoard* pDaughter);
void D_HSMC_FYRC(TDaughterBoard* pDaughter);

// HSMC converter, network, interface, loopback and debug cards
void D_HSMC_NET(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_WPX(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_QOR(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_ZEL(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_KEJ(TDaughterBoard* pDaughter, u8 nI2cIoStandard);
void D_HSMC_LOOPBACK(TDaughterBoard* pDaughter, bool bWithTransceiver, u8 nXcvrIoStandard);
void D_HSMC_DEBUG(TDaughterBoard* pDaughter, int nBoardId);

// HSMC transceiver cards
void D_HSMC_SFP(TDaughterBoard* pDaughter, u8 nXcvrIoStandard);
void D_HSMC_SDI(TDaughterBoard* pDaughter, u8 nXcvrIoStandard);
void D_HSMC_YOK(TDaughterBoard* pDaughter, u8 nXcvrIoStandard);
void D_HSMC_SATA(TDaughterBoard* pDaughter, u8 nXcvrIoStandard, u8 nI2cIoStandard);

// KVIR connector cards
void D_KVIR_HDMI(TDaughterBoard* pDaughter);
void D_KVIR_BRQ(TDaughterBoard* pDaughter);
void D_KVIR_LOOPBACK(TDaughterBoard* pDaughter);

// FMC HPC cards
void D_FMC_HPC_DEFAULT(TDaughterBoard* pDaughter, u8 nIoStandard);
void D_FMC_HPC_VITA(TDaughterBoard* pDaughter, bool bWithTransceiver, u8 nIoStandard);

// SO-DIMM memory modules
void D_DDR2_SODIMM(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard);
void D_DDR3_SODIMM(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard);
void D_DDR3_SODIMM_UPPER(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard);
