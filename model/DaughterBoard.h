// One add-on card's pin table while it is merged into a master connector,
// and the static card catalogue.
#pragma once

#include <string>

#include "model/Connector.h"
#include "model/Enums.h"

class TDaughterBoard : public TConnector {
public:
    TDaughterBoard();

    // Replaces the content by the card's pin table; a card without a table
    // leaves no slot (the merge then refuses it).
    void LoadCard(int cardId, int boardId, int portIndex, u8 ioStandard, const char* customName);
    // True when LoadCard has a pin table for the id. The card lists offer a
    // few cards without one (KVIR Default, four FMC cards); the memory
    // modules load only through their own loaders.
    static bool HasPinTable(int id);
    void LoadDdr2Sodimm(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard);
    void LoadDdr3Sodimm(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard);
    void LoadDdr3SodimmUpper(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard);

    // Copies the card's pins into the master connector with the prefix; false
    // when the card is refused (no slot, or types that do not fit).
    bool UpdateMasterConnector(TConnector* pMasterConn, const char* pPrefixName);

    // Catalogue.
    static std::string BoardName(int id);
    static std::string BoardShortName(int id);
    static std::string BoardDescription(int id);
    static u8 ConnectorTypeOf(int id);
    static bool IsBoardOffered(int id);
    static bool BoardNeedsTransceiver(int id);
    static u8 BoardVoltage(int id);
    static u8 HsmcDefaultIoStandard(int id);
    static bool IsAnyVoltage(int id, u8 connectorType);
    // True when the card id has texts (is a card at all).
    static bool IsCard(int id);
    // True for 0 (no card) and for every card: the ids a record's card field may hold.
    static bool IsCardOrNone(int id) { return id == 0 || IsCard(id); }
};
