/*
 * Turns the run tables of card pins into per-position card pins. ExpandPinList splits a run's
 * comma list into single names, widening NAME[a..b] ranges. LayOutCard places those names on
 * positions and resolves STD_ARG_* standards from CardArgs. AppendCardSlots adds one TPin or empty
 * slot per position to the daughter board, and FillCard chains the two.
 */
#include "cards/CardTable.h"

#include <cstdlib>

#include "platform/Platform.h"

namespace {

// Trims spaces and tabs only; an all-blank item gives an empty string, which ExpandPinList skips.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// "NAME[a..b]" -> true with base "NAME", a and b.
bool SplitRange(const std::string& item, std::string& base, int& from, int& to) {
    size_t open = item.find('[');
    size_t dots = item.find("..");
    size_t close = item.find(']');
    if (open == std::string::npos || dots == std::string::npos || close == std::string::npos) return false;
    // The order check and the ']' at the end reject items such as "A]..[B" or "D[0..3]x";
    // "D[3..0]" gives base "D", from 3, to 0.
    if (!(open < dots && dots < close) || close + 1 != item.size()) return false;
    base = item.substr(0, open);
    from = std::atoi(item.substr(open + 1, dots - open - 1).c_str());
    to = std::atoi(item.substr(dots + 2, close - dots - 2).c_str());
    return true;
}

// The STD_ARG_* codes become the table's argument values; any other code is already a fixed
// standard and passes through.
u8 ResolveStandard(u8 standard, const CardArgs& args) {
    switch (standard) {
    case STD_ARG_IO: return args.Io;
    case STD_ARG_I2C: return args.I2c;
    case STD_ARG_XCVR: return args.Xcvr;
    case STD_ARG_LVDS: return args.Lvds;
    case STD_ARG_SA: return args.Sa;
    default: return standard;
    }
}

}  // namespace

std::vector<std::string> ExpandPinList(const char* pins) {
    std::vector<std::string> names;
    if (pins == nullptr) return names;
    std::string list(pins);
    size_t pos = 0;
    // Using <= reads the item after the last comma; a trailing or doubled comma yields an empty
    // item, which is skipped.
    while (pos <= list.size()) {
        size_t comma = list.find(',', pos);
        if (comma == std::string::npos) comma = list.size();
        std::string item = Trim(list.substr(pos, comma - pos));
        pos = comma + 1;
        if (item.empty()) continue;
        std::string base;
        int from = 0, to = 0;
        if (SplitRange(item, base, from, to)) {
            int step = to >= from ? 1 : -1;
            // Both ends are included: "D[2..0]" gives D[2], D[1], D[0], and "D[5..5]" gives only
            // D[5].
            for (int i = from;; i += step) {
                names.push_back(platform::Format("%s[%d]", base.c_str(), i));
                if (i == to) break;
            }
        } else {
            names.push_back(item);
        }
    }
    return names;
}

std::vector<CardSlot> LayOutCard(int nPositions, const CardRun* runs, size_t nRuns, const CardArgs& args) {
    // A zero or negative position count gives no slots.
    std::vector<CardSlot> slots(static_cast<size_t>(nPositions > 0 ? nPositions : 0));
    for (size_t r = 0; r < nRuns; ++r) {
        const CardRun& run = runs[r];
        std::vector<std::string> names = ExpandPinList(run.Pins);
        int length = run.Last - run.First + 1;
        QASSERT(run.First >= 1 && run.Last <= nPositions && length >= 1);
        QASSERT(static_cast<int>(names.size()) == length);
        // The loop bounds and the position check keep surplus names and out-of-range positions
        // from being written even if an assertion above does not stop the run.
        for (int i = 0; i < length && i < static_cast<int>(names.size()); ++i) {
            int p = run.First + i;
            if (p < 1 || p > nPositions) continue;
            CardSlot& slot = slots[static_cast<size_t>(p - 1)];
            QASSERT(!slot.Used);
            slot.Used = true;
            // Upper-casing applies to each expanded name, including its index brackets.
            slot.Name = args.UpperCase ? platform::UpperCase(names[static_cast<size_t>(i)]) : names[static_cast<size_t>(i)];
            slot.Direction = run.Direction;
            slot.Standard = ResolveStandard(run.Standard, args);
            slot.I2c = run.I2c;
        }
    }
    return slots;
}

void AppendCardSlots(TDaughterBoard* pDaughter, const std::vector<CardSlot>& slots) {
    // Counting from 1 makes each pin's index equal its position; empty slots add nullptr so later
    // positions keep their index.
    int position = 1;
    for (const CardSlot& slot : slots) {
        if (slot.Used)
            pDaughter->AddPin(new TPin(slot.Name, slot.Direction, slot.Standard, position, slot.I2c));
        else
            pDaughter->AddPin(nullptr);
        ++position;
    }
}

void FillCard(TDaughterBoard* pDaughter, int nPositions, const CardRun* runs, size_t nRuns, const CardArgs& args) {
    AppendCardSlots(pDaughter, LayOutCard(nPositions, runs, nRuns, args));
}
