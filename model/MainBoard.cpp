/*
 * Holds a generated board's connectors, owned through unique_ptr and kept in insertion order, and
 * answers lookups over them. The constructor zeroes every per-board settings record, so a board
 * whose record is never filled reads zeros. IsBoardSupported checks the build's list unless
 * SetSupportedBoardsForTesting has installed a test list. CheckPrefixNames holds the pairwise
 * prefix-clash rule, which the GPIO, HSMC and FMC wrappers call with their own message and first
 * label.
 */
#include "model/MainBoard.h"

#include <cstring>

#include "model/BuildConfig.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"

TMainBoard::TMainBoard() : m_PinCount(0), m_SpeedGrade(0), m_BoardId(0) {
    // Each settings record starts all zero until board-specific code writes it.
    std::memset(&m_Nellox_X1Config, 0, sizeof m_Nellox_X1Config);
    std::memset(&m_StrelkConfig, 0, sizeof m_StrelkConfig);
    std::memset(&m_VessamorConfig, 0, sizeof m_VessamorConfig);
    std::memset(&m_UlvaranConfig, 0, sizeof m_UlvaranConfig);
    std::memset(&m_TusvorConfig, 0, sizeof m_TusvorConfig);
    std::memset(&m_WendripConfig, 0, sizeof m_WendripConfig);
    std::memset(&m_AbriskConfig, 0, sizeof m_AbriskConfig);
    std::memset(&m_BelvarnConfig, 0, sizeof m_BelvarnConfig);
    std::memset(&m_CorvaleConfig, 0, sizeof m_CorvaleConfig);
    std::memset(&m_TamblinConfig, 0, sizeof m_TamblinConfig);
    std::memset(&m_HollentConfig, 0, sizeof m_HollentConfig);
}

TMainBoard::~TMainBoard() { ClearConnectors(); }

int TMainBoard::AddConnector(TConnector* connector) {
    // The vector takes ownership of the raw pointer; the returned value is the index that
    // GetConnector accepts.
    m_Connectors.emplace_back(connector);
    return ConnectorCount() - 1;
}

void TMainBoard::ClearConnectors() { m_Connectors.clear(); }

TConnector* TMainBoard::GetConnector(int i) const {
    // Any index out of range, negative ones included, gives null instead of reading past the
    // vector.
    if (i < 0 || i >= ConnectorCount()) return nullptr;
    return m_Connectors[static_cast<size_t>(i)].get();
}

std::string TMainBoard::GetBoardName() const {
    switch (m_BoardId) {
    case MAINBOARD_QUENLO: return "Quenlo FPGA Board";
    case MAINBOARD_DRUMAK: return "Drumak FPGA Board";
    case MAINBOARD_HAVRIN: return "Havrin FPGA Board";
    case MAINBOARD_JOSTEL: return "Jostel FPGA Board";
    case MAINBOARD_LUMBRID: return "Lumbrid FPGA Board";
    case MAINBOARD_MORVATH: return "Morvath FPGA Board";
    case MAINBOARD_NELLOX_X2: return "Nellox_X2 FPGA Board";
    case MAINBOARD_NELLOX_X1: return "Nellox FPGA Board";
    case MAINBOARD_ORRIMET: return "Orrimet FPGA Board";
    case MAINBOARD_ROVANY: return "Rovany FPGA Board";
    case MAINBOARD_TAVREL: return "Tavrel FPGA Board";
    case MAINBOARD_STRELK: return "Strelk FPGA Board";
    case MAINBOARD_FENWYR: return "Fenwyr FPGA Board";
    case MAINBOARD_WENDRIP: return "Wendrip Board";
    case MAINBOARD_TUSVOR: return "Tusvor";
    case MAINBOARD_ULVARAN: return "Ulvaran";
    case MAINBOARD_ULVARAN2: return "Ulvaran II";
    case MAINBOARD_VESSAMOR: return "Vessamor";
    case MAINBOARD_YARLOCK: return "Yarlock";
    case MAINBOARD_ZEPHANE: return "Zephane";
    case MAINBOARD_ABRISK: return "Abrisk Board";
    case MAINBOARD_BELVARN: return "Belvarn Board";
    case MAINBOARD_ELVERIN: return "Elverin Board";
    case MAINBOARD_ELVERIN_HDMI: return "Elverin-HDMI Board";
    case MAINBOARD_CORVALE: return "Corvale Board";
    case MAINBOARD_DUNMOTH: return "Dunmoth MAX10 Board";
    case MAINBOARD_TAMBLIN: return "Tamblin";
    case MAINBOARD_GRISTANE: return "Gristane Kit";
    case MAINBOARD_HOLLENT: return "Hollent FPGA Board";
    case MAINBOARD_PASHTEL: return "Pashtel";
    case MAINBOARD_KORVANE: return "Korvane";
    case MAINBOARD_SORVINT: return "Sorvint";
    // An id with no name asserts and gives an empty name.
    default: QASSERT(0); return std::string();
    }
}

TConnector* TMainBoard::FindMasterConnector(int masterId) const {
    // The first match in connector order wins; only connectors whose IsMaster is exactly 1 are
    // considered.
    for (const auto& c : m_Connectors)
        if (c->IsMaster() == 1 && c->MasterId() == masterId) return c.get();
    return nullptr;
}

bool TMainBoard::IsLocationUsed(const std::string& location) const {
    for (const auto& c : m_Connectors) {
        for (int i = 0; i < c->PinCount(); ++i) {
            const TPin* pin = c->GetPin(i);
            // Null slots are skipped, as are inactive pins (PIN_DIR_NONE). Locations compare
            // without case, so "pin_a1" matches "PIN_A1".
            if (pin && pin->IsActive() && platform::SameTextNoCase(pin->Location(), location)) return true;
        }
    }
    return false;
}

// n counts HSMC connectors from 0 in list order, while pinIndex is 1-based: n=1, pinIndex=1 gives
// the first pin of the second HSMC connector. Fewer than n+1 HSMC connectors, or pinIndex outside
// 1..PinCount, gives null.
TPin* TMainBoard::GetHsmcPinName(int n, int pinIndex) const {
    int rank = 0;
    for (const auto& c : m_Connectors) {
        if (c->Type() != CONNECTOR_HSMC) continue;
        // The post-increment compares this connector's rank before counting it, and only HSMC
        // connectors are counted.
        if (rank++ != n) continue;
        if (pinIndex < 1 || pinIndex > c->PinCount()) return nullptr;
        return c->GetPin(pinIndex - 1);
    }
    return nullptr;
}

namespace {
std::vector<int>& SupportedForTesting() {
    // The list is constructed on first use, so it exists whenever a test installs one.
    static std::vector<int> ids;
    return ids;
}
// While this is set, the build's list is ignored entirely; an empty test list supports no board.
bool g_SupportedForTesting = false;
}  // namespace

bool TMainBoard::IsBoardSupported(int boardId) {
    if (boardId == 0) return false;  // never a board
    if (g_SupportedForTesting) {
        for (int id : SupportedForTesting())
            if (id == boardId) return true;
        return false;
    }
    // The leading 0 keeps the list valid when the setting names no board.
    static const int kSupported[] = {0, QUILLON_SUPPORTED_BOARD_IDS};
    for (int id : kSupported)
        if (id == boardId) return true;
    return false;
}

void TMainBoard::SetSupportedBoardsForTesting(const std::vector<int>* ids) {
    // Null restores the build's list and empties the test list. Otherwise the ids are copied, so
    // the caller's vector does not need to outlive the call.
    g_SupportedForTesting = ids != nullptr;
    SupportedForTesting() = ids != nullptr ? *ids : std::vector<int>();
}

bool TMainBoard::CheckPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message,
                                  const char* format, char firstLabel, bool exemptGpio80) {
    // Each unordered pair i<j is checked once, and a zero id (no card) never clashes. Only the
    // first clash found is reported: with firstLabel 'A', ports 0 and 2 give "HSMC-A and HSMC-C
    // ...".
    for (int i = 0; i < count; ++i) {
        if (ids[i] == 0) continue;
        for (int j = i + 1; j < count; ++j) {
            if (ids[j] == 0) continue;
            if (ids[i] != ids[j] || prefixes[i] != prefixes[j]) continue;
            // An 80-pin GPIO card sits on both headers, so the same card with the same prefix on
            // both is expected and is not a clash.
            if (exemptGpio80 && TDaughterBoard::ConnectorTypeOf(ids[i]) == CONNECTOR_GPIO80) continue;
            // firstLabel + i is promoted to int and printed by %c as a character, so '0' + 1
            // prints '1'.
            message = platform::Format(format, firstLabel + i, firstLabel + j);
            return false;
        }
    }
    return true;
}

bool TMainBoard::CheckGpioPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message) {
    return CheckPrefixNames(count, ids, prefixes, message,
                            "GPIO-%c and GPIO-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            '0', true);
}

bool TMainBoard::CheckHsmcPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message) {
    return CheckPrefixNames(count, ids, prefixes, message,
                            "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            'A', false);
}

bool TMainBoard::CheckFmcPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message) {
    return CheckPrefixNames(count, ids, prefixes, message,
                            "FMC-%c and FMC-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            'A', false);
}
