#include "model/DaughterBoard.h"

#include "cards/CardTables.h"
#include "platform/Platform.h"

// Not filled in yet: the catalogue and the loaders come next.

TDaughterBoard::TDaughterBoard() : TConnector("", "", CONNECTOR_NONE) {}

void TDaughterBoard::LoadCard(int, int, int, u8, const char*) { ClearPins(); }
void TDaughterBoard::LoadDdr2Sodimm(bool, u8, u8) { ClearPins(); }
void TDaughterBoard::LoadDdr3Sodimm(bool, u8, u8) { ClearPins(); }
void TDaughterBoard::LoadDdr3SodimmUpper(bool, u8, u8) { ClearPins(); }
bool TDaughterBoard::UpdateMasterConnector(TConnector*, const char*) { return false; }

std::string TDaughterBoard::BoardName(int) { return std::string(); }
std::string TDaughterBoard::BoardShortName(int) { return std::string(); }
std::string TDaughterBoard::BoardDescription(int) { return std::string(); }
u8 TDaughterBoard::ConnectorTypeOf(int) { return CONNECTOR_NONE; }
bool TDaughterBoard::IsBoardOffered(int) { return true; }
bool TDaughterBoard::BoardNeedsTransceiver(int) { return false; }
u8 TDaughterBoard::BoardVoltage(int) { return VOLTAGE_2V5; }
u8 TDaughterBoard::HsmcDefaultIoStandard(int) { return IOSTD_2V5; }
bool TDaughterBoard::IsAnyVoltage(int id, u8) { return id == DAUGHTER_BRQ_HSMC; }
bool TDaughterBoard::IsCard(int) { return false; }
