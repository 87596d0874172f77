/*
 * Makes the active members of a bus agree on one direction in two passes: the first tallies, per
 * bus base name, how many active members carry each direction, and the second rewrites every
 * active member of a bus that has two or more directions. Tallying everything before writing keeps
 * the result independent of slot order.
 */
#include "model/BusDirections.h"

#include <map>
#include <string>

namespace {

// The bus of a member name "BASE[n]"; empty for a single pin.
std::string BusOf(const std::string& name) {
    // Splits at the last '[', so "A[3]" gives "A", while "[3]" and "A3" give the empty string and
    // count as single pins.
    const size_t open = name.rfind('[');
    if (open == std::string::npos || open == 0 || name.back() != ']') return std::string();
    return name.substr(0, open);
}

}  // namespace

void KeepBusesWhole(TConnector* connector) {
    if (connector == nullptr) return;
    // Per bus: how many active members have each direction.
    std::map<std::string, std::map<u8, int>> counts;
    for (int s = 0; s < connector->PinCount(); ++s) {
        const TPin* pin = connector->GetPin(s);
        if (pin == nullptr || !pin->IsActive()) continue;
        const std::string bus = BusOf(pin->Name());
        if (!bus.empty()) ++counts[bus][pin->Direction()];
    }
    for (int s = 0; s < connector->PinCount(); ++s) {
        TPin* pin = connector->GetPin(s);
        if (pin == nullptr || !pin->IsActive()) continue;
        const auto it = counts.find(BusOf(pin->Name()));
        if (it == counts.end() || it->second.size() < 2) continue;
        u8 direction = PIN_DIR_INOUT;
        int most = 0;
        bool tie = false;
        // Directions are visited in ascending value, and a strictly larger count clears an earlier
        // tie. Counts {2, 2, 3} pick the third direction, and {2, 2} give inout.
        for (const auto& [d, n] : it->second) {
            if (n > most) {
                most = n;
                direction = d;
                tie = false;
            } else if (n == most) {
                tie = true;
            }
        }
        pin->SetDirection(tie ? u8(PIN_DIR_INOUT) : direction);
    }
}
