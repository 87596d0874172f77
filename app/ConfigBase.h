// The settings template every board form embeds: the board's configuration
// record (byte for byte its .cfg file), the folder of the last .cfg chosen,
// one list of the card ids offered on a connector, the project-file dialog
// and the operations that put a daughter card (or a memory module) on a
// master connector of the board being generated.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/DaughterBoard.h"
#include "model/Enums.h"
#include "model/MainBoard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Dialogs.h"

template <class X_CONFIG>
class TConfigBase {
public:
    // boardId and size: the head (BoardId, Size) of every record the board's
    // own form writes. A .cfg file is taken as this board's record only when
    // it carries that head.
    explicit TConfigBase(u8 boardId, i32 size = static_cast<i32>(sizeof(X_CONFIG)))
        : m_ExpectedBoardId(boardId), m_ExpectedSize(size) {}

    X_CONFIG m_Config{};
    std::string m_LastDir;  // with its trailing separator
    int m_nDaughterCount = 0;
    u8 m_DaughterId[256] = {};  // entry i is item i of the connector's combo

    // A further test of a record read from a file (the form's: values that
    // would make a control or a table index invalid). Null: none.
    std::function<bool(const X_CONFIG&)> m_IsValid;

    u8 ExpectedBoardId() const { return m_ExpectedBoardId; }
    i32 ExpectedSize() const { return m_ExpectedSize; }

    // Is this record one this board's form may show?
    bool IsAcceptable(const X_CONFIG& record) const {
        if (record.BoardId != m_ExpectedBoardId || record.Size != m_ExpectedSize) return false;
        return !m_IsValid || m_IsValid(record);
    }

    // Reads a .cfg file into m_Config. False, with m_Config untouched and
    // nothing shown, when the file is missing or unreadable, is not a regular
    // file of exactly the record's length (looked at before a byte is read:
    // a huge file, a device or a FIFO is never read), or does not hold an
    // acceptable record.
    bool Load(const std::string& path) {
        X_CONFIG record{};
        if (!platform::ReadRegularFileExactly(path, &record, sizeof(X_CONFIG))) return false;
        if (!IsAcceptable(record)) return false;
        m_Config = record;
        return true;
    }

    // Writes m_Config as a .cfg file. The bytes go to a temporary file beside
    // the target, which replaces the target only when complete, so a failed
    // save keeps the old file; a read-only target is not replaced, a link is
    // saved through to the file it names. Failures show an error box and
    // return false.
    bool Save(const std::string& path) {
        const long written = platform::WriteFileAtomically(path, &m_Config, sizeof(X_CONFIG));
        if (written < 0) {
            platform::MessageBox("Failed to create file.", platform::MsgType::Error);
            return false;
        }
        if (written != static_cast<long>(sizeof(X_CONFIG))) {
            platform::MessageBox("Failed to write file.", platform::MsgType::Error);
            return false;
        }
        return true;
    }

    // Rebuilds the card list of a connector: entry 0 is "None", then every
    // offered card of ids 0 to 57 that fits the connector type (for HSMC also
    // the voltage class), and needs no transceivers unless bXcvr is set.
    void BuildDaughterList(u8 type, bool bXcvr, u8 voltage) {
        m_DaughterId[0] = DAUGHTER_NONE;
        m_nDaughterCount = 1;
        for (int c = 0; c <= 57; ++c) {
            const u8 t = TDaughterBoard::ConnectorTypeOf(c);
            bool fits = false;
            if (t == type && t != CONNECTOR_NONE)
                fits = type != CONNECTOR_HSMC || TDaughterBoard::IsAnyVoltage(c, type) ||
                       TDaughterBoard::BoardVoltage(c) == voltage;
            else if (type == CONNECTOR_GPIO80 && t == CONNECTOR_GPIO40)
                fits = true;
            else if (type == CONNECTOR_KVIR && t == CONNECTOR_HSMC)
                fits = c == 6 || c == 7 || c == 8 || c == 21 || c == 22 || c == 23;
            if (!fits || !TDaughterBoard::IsBoardOffered(c)) continue;
            if (TDaughterBoard::BoardNeedsTransceiver(c) && !bXcvr) continue;
            if (m_nDaughterCount < 256) m_DaughterId[m_nDaughterCount++] = static_cast<u8>(c);
        }
    }

    // A list made by hand: exactly these ids (entry 0 among them), at most 256.
    void SetDaughterList(const std::vector<u8>& ids) {
        m_nDaughterCount = 0;
        for (u8 id : ids)
            if (m_nDaughterCount < 256) m_DaughterId[m_nDaughterCount++] = id;
    }
    // An id put after the built list (the ids BuildDaughterList never lists).
    void AppendDaughter(u8 id) {
        if (m_nDaughterCount < 256) m_DaughterId[m_nDaughterCount++] = id;
    }

    // The card of combo item `index`; 0 (none) for an index outside the list.
    u8 DaughterIdAt(int index) const {
        return index >= 0 && index < m_nDaughterCount ? m_DaughterId[index] : u8(DAUGHTER_NONE);
    }
    // The first list index holding the card; -1 when the list does not.
    int IndexOfDaughter(int cardId) const {
        for (int i = 0; i < m_nDaughterCount; ++i)
            if (m_DaughterId[i] == cardId) return i;
        return -1;
    }

    // Creates the project folder <program folder>CodeGenerated/<board folder>/
    // <project>/ (also when the user then cancels) and asks for the .qpf file
    // in it. Returns the chosen path, or "" when cancelled.
    std::string GetProjectFileName(ui::TSaveDialog* dialog, const std::string& boardFolder,
                                   const std::string& projectName) {
        const char d = platform::PathDelim;
        const std::string folder = platform::Format("%sCodeGenerated%c%s%c%s%c", platform::ProgramFolder().c_str(), d,
                                                    boardFolder.c_str(), d, projectName.c_str(), d);
        if (!platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
        dialog->SetInitialDir(folder);
        dialog->SetFilter("Quartus Project File (*.qpf)|*.QPF");
        dialog->SetFilterIndex(1);
        dialog->SetDefaultExt("qpf");
        dialog->SetFileName(projectName + ".qpf");
        if (!dialog->Execute()) return std::string();
        return dialog->FileName();
    }

    // Card attaching, used by a form's Generate. Each puts one card on the
    // master connector of the slot id, its signal names prefixed; false when
    // the card's type does not fit, the board has no such master, or the merge
    // refuses the card (a card without a pin table among others). A failure is
    // the form's generation failure, never an abort.
    bool AttachGpioDaughter(TMainBoard* board, int cardId, int masterId, const char* pPrefixName, int portIndex = 0,
                            u8 ioStandard = IOSTD_3V3_LVTTL, const char* customName = nullptr) {
        return AttachCard(board, cardId, masterId, pPrefixName, portIndex, ioStandard, customName,
                          {CONNECTOR_GPIO40, CONNECTOR_GPIO80});
    }
    bool AttachHsmcDaughter(TMainBoard* board, int cardId, int masterId, const char* pPrefixName, int portIndex = 0,
                            u8 ioStandard = IOSTD_3V3_LVTTL, const char* customName = nullptr) {
        return AttachCard(board, cardId, masterId, pPrefixName, portIndex, ioStandard, customName, {CONNECTOR_HSMC});
    }
    bool AttachHsmcOrKvirDaughter(TMainBoard* board, int cardId, int masterId, const char* pPrefixName,
                                  int portIndex = 0, u8 ioStandard = IOSTD_3V3_LVTTL,
                                  const char* customName = nullptr) {
        return AttachCard(board, cardId, masterId, pPrefixName, portIndex, ioStandard, customName,
                          {CONNECTOR_HSMC, CONNECTOR_KVIR});
    }
    bool AttachFmcDaughter(TMainBoard* board, int cardId, int masterId, const char* pPrefixName, int portIndex = 0,
                           u8 ioStandard = IOSTD_3V3_LVTTL, const char* customName = nullptr) {
        return AttachCard(board, cardId, masterId, pPrefixName, portIndex, ioStandard, customName,
                          {CONNECTOR_FMC_HPC});
    }

    // The memory module of an SO-DIMM socket on its master connector.
    bool AttachDdr2Sodimm(TMainBoard* board, int masterId, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard,
                          const char* pPrefixName) {
        return AttachModule(board, masterId, pPrefixName, [&](TDaughterBoard& d) {
            d.LoadDdr2Sodimm(bDiffStrobe, nI2cIoStandard, nSaIoStandard);
        });
    }
    bool AttachDdr3Sodimm(TMainBoard* board, int masterId, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard,
                          const char* pPrefixName) {
        return AttachModule(board, masterId, pPrefixName, [&](TDaughterBoard& d) {
            d.LoadDdr3Sodimm(bDiffStrobe, nI2cIoStandard, nSaIoStandard);
        });
    }
    bool AttachDdr3SodimmUpper(TMainBoard* board, int masterId, bool bDiffStrobe, u8 nI2cIoStandard,
                               u8 nSaIoStandard, const char* pPrefixName) {
        return AttachModule(board, masterId, pPrefixName, [&](TDaughterBoard& d) {
            d.LoadDdr3SodimmUpper(bDiffStrobe, nI2cIoStandard, nSaIoStandard);
        });
    }

private:
    static bool AttachCard(TMainBoard* board, int cardId, int masterId, const char* pPrefixName, int portIndex,
                           u8 ioStandard, const char* customName, std::initializer_list<u8> types) {
        const u8 type = TDaughterBoard::ConnectorTypeOf(cardId);
        bool typeFits = false;
        for (u8 t : types) typeFits = typeFits || t == type;
        if (!typeFits) return false;
        return AttachModule(board, masterId, pPrefixName, [&](TDaughterBoard& d) {
            d.LoadCard(cardId, board->GetBoardId(), portIndex, ioStandard,
                       customName != nullptr && customName[0] != '\0' ? customName : nullptr);
        });
    }

    static bool AttachModule(TMainBoard* board, int masterId, const char* pPrefixName,
                             const std::function<void(TDaughterBoard&)>& load) {
        TConnector* pMasterConn = board->FindMasterConnector(masterId);
        if (pMasterConn == nullptr) return false;
        auto pDaughter = std::make_unique<TDaughterBoard>();
        load(*pDaughter);
        // The pins are copied into the master; the daughter board goes.
        return pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName);
    }

    u8 m_ExpectedBoardId;
    i32 m_ExpectedSize;
};
