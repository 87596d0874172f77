/*
 * Builds connectors from static tables. AddPinRows expands each TPinRow in one of three forms:
 * comma-separated name-location pairs, a NAME[a..b] bus with a space-separated location list, or a
 * single name. A "-" location means none, and a row's clock and bank fields apply to every pin it
 * makes. NewMasterConnector instead lays out fixed positions from TSlotRuns and leaves a null slot
 * wherever no location is given. FixSlots and SeparateInputsFromMixedBuses then adjust such
 * masters.
 */
#include "model/PinTable.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace {

// Only spaces separate tokens, so tabs stay inside a token. Repeated, leading and trailing spaces
// give no empty tokens, and null gives none.
std::vector<std::string> SplitBlanks(const char* text) {
    std::vector<std::string> out;
    if (text == nullptr) return out;
    std::string_view s(text);
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

// "NAME[a..b]": the base and both ends; false for anything else.
bool ParseBus(const std::string& pins, std::string& base, int& first, int& last) {
    const size_t open = pins.find('[');
    const size_t dots = pins.find("..");
    // "D[7..0]" gives base "D", first 7 and last 0. atoi reads each end, so an end without digits
    // reads as 0.
    if (open == std::string::npos || dots == std::string::npos || dots < open || pins.back() != ']') return false;
    base = pins.substr(0, open);
    first = std::atoi(pins.substr(open + 1, dots - open - 1).c_str());
    // The length pins.size()-dots-3 skips the ".." and the closing bracket.
    last = std::atoi(pins.substr(dots + 2, pins.size() - dots - 3).c_str());
    return true;
}

// "-" stands for no location while keeping later locations aligned with their pins.
std::string LocationOf(const std::string& token) { return token == "-" ? std::string() : token; }

void AddOne(TConnector* connector, const TPinRow& row, const std::string& name, const std::string& location) {
    auto* pin = new TPin(name, location, row.Direction, row.IoStandard);
    // Either a period or a text marks the pin as a clock, and each is stored only when given.
    if (row.ClockPeriod != 0 || row.ClockText != nullptr) {
        pin->SetIsClock(1);
        if (row.ClockPeriod != 0) pin->SetClockPeriod(row.ClockPeriod);
        if (row.ClockText != nullptr) pin->SetClockPeriodText(row.ClockText);
    }
    if (row.Bank != nullptr) pin->SetBankName(row.Bank);
    connector->AddPin(pin);
}

}  // namespace

void AddPinRows(TConnector* connector, const TPinRow* rows, size_t count) {
    for (size_t r = 0; r < count; ++r) {
        const TPinRow& row = rows[r];
        const std::string pins = Trim(row.Pins != nullptr ? row.Pins : "");
        const std::vector<std::string> locations = SplitBlanks(row.Locations);

        // "A PIN_1, B -" gives pin A at PIN_1 and pin B with no location.
        if (pins.find(',') != std::string::npos) {  // name-location pairs
            QASSERT(locations.empty());
            size_t start = 0;
            // Looping while start <= size visits the piece after the last comma; an empty piece,
            // as after a trailing comma, adds nothing.
            while (start <= pins.size()) {
                size_t comma = pins.find(',', start);
                if (comma == std::string::npos) comma = pins.size();
                const std::vector<std::string> pair = SplitBlanks(Trim(pins.substr(start, comma - start)).c_str());
                QASSERT(pair.size() == 1 || pair.size() == 2);
                if (!pair.empty()) AddOne(connector, row, pair[0], pair.size() == 2 ? LocationOf(pair[1]) : "");
                start = comma + 1;
            }
            continue;
        }

        std::string base;
        int first = 0, last = 0;
        if (ParseBus(pins, base, first, last)) {
            // The step follows the range's direction: [3..0] makes four members named [3], [2],
            // [1], [0], matched to the locations in that order.
            const int step = last >= first ? 1 : -1;
            const size_t members = static_cast<size_t>((last - first) * step + 1);
            QASSERT(locations.empty() || locations.size() == members);
            size_t k = 0;
            for (int i = first;; i += step, ++k) {
                // Members beyond the given locations get an empty location.
                const std::string location = k < locations.size() ? LocationOf(locations[k]) : std::string();
                AddOne(connector, row, platform::Format("%s[%d]", base.c_str(), i), location);
                // The loop stops on reaching last exactly, which the step guarantees.
                if (i == last) break;
            }
            continue;
        }

        QASSERT(locations.size() <= 1);
        // A single name takes at most one location.
        AddOne(connector, row, pins, locations.empty() ? std::string() : LocationOf(locations[0]));
    }
}

TConnector* NewPinGroup(const std::string& name, const TPinRow* rows, size_t count, const std::string& description) {
    auto* group = new TConnector(name, description, CONNECTOR_NONE);
    AddPinRows(group, rows, count);
    return group;
}

std::vector<std::string> SlotLocations(int positions, const TSlotRun* runs, size_t count) {
    // There is one empty slot per position, and a non-positive count gives none.
    std::vector<std::string> slots(static_cast<size_t>(positions > 0 ? positions : 0));
    for (size_t r = 0; r < count; ++r) {
        const TSlotRun& run = runs[r];
        QASSERT(run.First >= 1 && run.First <= run.Last && run.Last <= positions);
        // After the assert, a run outside 1..positions or without locations is skipped.
        if (run.Locations == nullptr || run.First < 1 || run.Last > positions) continue;
        const std::vector<std::string> locations = SplitBlanks(run.Locations);
        QASSERT(locations.size() == static_cast<size_t>(run.Last - run.First + 1));
        // Filling stops at run.Last even when the list has extra tokens. Run 13..28 fills slots
        // 12..27.
        for (size_t k = 0; k < locations.size() && run.First + static_cast<int>(k) <= run.Last; ++k)
            slots[static_cast<size_t>(run.First - 1) + k] = LocationOf(locations[k]);
    }
    return slots;
}

TConnector* NewMasterConnector(const std::string& name, const std::string& description, u8 type, int masterId,
                               int positions, const TSlotRun* runs, size_t count) {
    const std::vector<std::string> slots = SlotLocations(positions, runs, count);
    auto* master = new TConnector(name, description, type);
    for (const std::string& location : slots)
        master->AddPin(location.empty() ? nullptr : new TPin("", location, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED));
    master->SetMaster(1);
    master->SetMasterId(masterId);
    return master;
}

void FixSlots(TConnector* master, const TSlotFix* fixes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        TPin* pin = PinAtPosition(master, fixes[i].Position);
        // A position that has no pin asserts and is skipped.
        QASSERT(pin != nullptr);
        if (pin == nullptr) continue;
        pin->SetDirection(fixes[i].Direction);
        pin->SetIoStandard(fixes[i].IoStandard);
    }
}

namespace {

// "NAME[12]": the base and the index; false for any other name.
bool SplitMember(const std::string& name, std::string& base, int& index) {
    const size_t open = name.find('[');
    // This needs a non-empty base, at least one digit, and ']' as the last character. "D[12]"
    // passes; "D[]" and "[3]" fail.
    if (open == std::string::npos || open == 0 || name.size() < open + 3 || name.back() != ']') return false;
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    base = name.substr(0, open);
    index = std::atoi(digits.c_str());
    return true;
}

}  // namespace

// The first pass records every direction found on each bus. The second renames the input members
// of buses with two or more directions: input D[2] becomes D_IN[2], while output members keep
// their names. This splits the mixed bus into two ports. The return value is the number of pins
// renamed.
int SeparateInputsFromMixedBuses(TConnector* master) {
    // The directions each bus of the master has.
    std::map<std::string, std::set<u8>> directions;
    for (int i = 0; i < master->PinCount(); ++i) {
        const TPin* pin = master->GetPin(i);
        std::string base;
        int index = 0;
        if (pin != nullptr && pin->IsActive() && SplitMember(pin->Name(), base, index))
            directions[base].insert(pin->Direction());
    }
    int renamed = 0;
    for (int i = 0; i < master->PinCount(); ++i) {
        TPin* pin = master->GetPin(i);
        std::string base;
        int index = 0;
        // The direction sets are complete before any renaming, so a renamed pin does not affect
        // them.
        if (pin == nullptr || !pin->IsActive() || pin->Direction() != PIN_DIR_INPUT ||
            !SplitMember(pin->Name(), base, index) || directions[base].size() < 2)
            continue;
        pin->SetName(platform::Format("%s_IN[%d]", base.c_str(), index));
        ++renamed;
    }
    return renamed;
}
