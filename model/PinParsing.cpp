/*
 * Turns a connector's active pins into Verilog port declarations and joins them into the board's
 * port list. Parse groups pins by base name without case: NAME[n] pins form one bus whose range
 * widens with each member, and other pins stand alone. GetPortList runs Parse on each connector in
 * order, writes a banner and then one declaration per record, and drops the final comma.
 */
#include "model/PinParsing.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "model/MainBoard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"

namespace {

// Reads the text between the brackets as a decimal integer.
bool ParseIndex(const std::string& text, int& index) {
    // Empty brackets, as in "D[]", are rejected.
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // errno is reset so that an ERANGE from strtol can be detected.
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    // end must reach the terminator, so "3a" fails, while strtol accepts leading blanks and a
    // sign, so "-2" gives -2. The INT range test matters where long is wider than int.
    if (errno != 0 || end == begin || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
    index = static_cast<int>(value);
    return true;
}

// SplitArrayName with the index check: 1 bus member, 0 single name, -1 a
// bracket pair whose content is no integer.
int SplitChecked(const std::string& name, std::string& base, int& index) {
    size_t open = name.find('[');
    size_t close = name.find(']');
    // Only the first '[' and the first ']' count. A name without both, or with ']' before '[', is
    // a single name. "D[7]" gives base "D" and index 7; "D[x]" gives -1.
    if (open == std::string::npos || close == std::string::npos || close < open) {
        base.clear();
        index = -1;
        return 0;
    }
    base = name.substr(0, open);
    // Resetting first leaves index at -1 when the parse fails.
    index = -1;
    return ParseIndex(name.substr(open + 1, close - open - 1), index) ? 1 : -1;
}

}  // namespace

bool TPinParsing::SplitArrayName(const std::string& name, std::string& base, int& index) {
    // True for both a valid member and a malformed bracket pair; only SplitChecked tells them
    // apart.
    return SplitChecked(name, base, index) != 0;
}

void TPinParsing::Clear() { m_Infos.clear(); }

PIN_INFO* TPinParsing::FindInfo(const std::string& base) {
    for (PIN_INFO& info : m_Infos)
        if (platform::SameTextNoCase(info.Name, base)) return &info;
    return nullptr;
}

bool TPinParsing::Parse(const TConnector* connector) {
    // Earlier records are dropped, so one TPinParsing can serve every connector in turn.
    Clear();
    for (int slot = 0; slot < connector->PinCount(); ++slot) {
        const TPin* pin = connector->GetPin(slot);
        if (pin == nullptr || !pin->IsActive()) continue;
        std::string base;
        int index = -1;
        int split = SplitChecked(pin->Name(), base, index);
        // One malformed bracket name aborts the whole connector.
        if (split < 0) {
            platform::Beep();
            return false;
        }
        bool isMember = split > 0;
        if (!isMember) {
            base = pin->Name();
            index = -1;
        }
        PIN_INFO* info = FindInfo(base);
        if (info == nullptr) {
            // The first pin of a name creates the record with min = max = its index and sets its
            // standard, direction and bank; later members change only the range.
            m_Infos.push_back(PIN_INFO{base, static_cast<u8>(isMember ? 1 : 0), index, index, pin->IoStandard(),
                                       pin->Direction(), pin->BankName()});
            continue;
        }
        // A repeated single name fails.
        if (!isMember) {
            platform::Beep();
            return false;
        }
        // Members D[3], D[0], D[7] give the range 7 down to 0. Gaps and repeated indexes are not
        // detected.
        if (index > info->MaxIndex) info->MaxIndex = index;
        if (index < info->MinIndex) info->MinIndex = index;
        // A bus takes its first member's direction, and any member that differs fails with an
        // error box naming the base, index and slot.
        if (pin->Direction() != info->Direction) {
            platform::Beep();
            platform::MessageBox(
                platform::Format("Connector %s[%d]:%d has an unmathced pin direction", base.c_str(), index, slot),
                platform::MsgType::Error);
            return false;
        }
    }
    SortByName();
    return true;
}

void TPinParsing::SortByName() {
    // The stable sort keeps records that compare equal in first-seen order.
    std::stable_sort(m_Infos.begin(), m_Infos.end(), [](const PIN_INFO& a, const PIN_INFO& b) {
        return platform::CompareWordSort(a.Name, b.Name) < 0;
    });
}

std::string TPinParsing::DeclarationText(int i) const {
    const PIN_INFO& info = m_Infos[static_cast<size_t>(i)];
    std::string direction;
    switch (info.Direction) {
    case PIN_DIR_INOUT: direction = "inout "; break;
    case PIN_DIR_INPUT: direction = "input "; break;
    case PIN_DIR_OUTPUT: direction = "output"; break;
    default: QASSERT(0); break;
    }
    // The range is written high to low, as in "[7:0]", right-aligned in 10 columns and empty for
    // single pins.
    std::string range = info.IsArray ? platform::Format("[%d:%d]", info.MaxIndex, info.MinIndex) : std::string();
    return platform::Format("%s\t\t%10s\t\t%s", direction.c_str(), range.c_str(), info.Name.c_str());
}

std::string TMainBoard::GetPortList(bool* ok) const {
    if (ok) *ok = true;
    TPinParsing parsing;
    std::string text;
    size_t lastComma = std::string::npos;  // position of the comma of the last declaration so far
    for (int c = 0; c < ConnectorCount(); ++c) {
        const TConnector* connector = GetConnector(c);
        if (!connector->Description().empty())
            text += platform::Format("\r\n\t//////////// %s, %s //////////\r\n", connector->Name().c_str(),
                                     connector->Description().c_str());
        else
            text += platform::Format("\r\n\t//////////// %s //////////\r\n", connector->Name().c_str());
        // On failure, the text so far, including this connector's banner, is returned with ok
        // false.
        if (!parsing.Parse(connector)) {
            if (ok) *ok = false;
            return text;
        }
        for (int i = 0; i < parsing.Count(); ++i) {
            text += "\t";
            text += parsing.DeclarationText(i);
            // This records where the comma goes just before it is appended.
            lastComma = text.size();
            text += ",\r\n";
        }
    }
    // Only the last declaration's comma is removed, and banners after it stay. With no
    // declarations, nothing is erased.
    if (lastComma != std::string::npos) text.erase(lastComma, 1);
    return text;
}
