/*
 * Builds pin rows and connectors that several board tables share. Blank-separated location lists
 * are split into words and then either consumed a fixed number per row or turned into pins one by
 * one. NewLetterGroup does most of the work: NewSfpGroup and NewQdr2Group only supply fixed row
 * lists and one location string. AddLanes and AddChipClock append straight to a connector the
 * caller already holds.
 */
#include "boards/stratix_v/CONFIG_STRATIX_V.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/Platform.h"

namespace stratix_v {

namespace {

// Splits on any whitespace, so repeated blanks and trailing blanks yield no empty words; a null
// text gives no words.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text != nullptr ? text : "");
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// How many pins a row name stands for: NAME[a..b] is |b - a| + 1 pins.
size_t Members(const std::string& pins) {
    const size_t open = pins.find('[');
    const size_t dots = pins.find("..");
    if (open == std::string::npos || dots == std::string::npos) return 1;
    // atoi reads the digits after '[' and after '..': "QDRII%c_A[0..20]" gives 0 and 20, so 21
    // pins, and a reversed [3..0] also gives 4; "SFP%c_RATESEL[0]" has no '..' and counts as one
    // pin.
    const int a = std::atoi(pins.c_str() + open + 1);
    const int b = std::atoi(pins.c_str() + dots + 2);
    return static_cast<size_t>(a <= b ? b - a + 1 : a - b + 1);
}

}  // namespace

std::string ChipClockText(const char* format, double mhz) {
    // A frequency of exactly 0 stands for an unused chip output and yields the empty text.
    return mhz != 0 ? platform::Format(format, mhz) : std::string();
}

void AddChipClock(TConnector* connector, const char* name, const char* location, u8 ioStandard,
                  const std::string& periodText) {
    // An empty text passes nullptr as the period, giving a plain input pin rather than a clock.
    AddPinRows(connector, {{name, location, PIN_DIR_INPUT, ioStandard, 0,
                            periodText.empty() ? nullptr : periodText.c_str()}});
}

void AddLanes(TConnector* connector, const char* rxName, const char* rxLocations, const char* txName,
              const char* txLocations, u8 ioStandard, int count) {
    const std::vector<std::string> rx = Words(rxLocations);
    const std::vector<std::string> tx = Words(txLocations);
    // The assert catches lists whose word count differs from count; the loop is also bounded by
    // both list sizes, so a short list yields fewer lanes instead of reading past its end.
    QASSERT(rx.size() == static_cast<size_t>(count) && tx.size() == static_cast<size_t>(count));
    for (int i = 0; i < count && static_cast<size_t>(i) < rx.size() && static_cast<size_t>(i) < tx.size(); ++i) {
        // Each lane's RX and TX pins go in side by side: lane 0 RX, lane 0 TX, then lane 1 RX.
        connector->AddPin(new TPin(platform::Format("%s[%d]", rxName, i), rx[size_t(i)], PIN_DIR_INPUT, ioStandard));
        connector->AddPin(new TPin(platform::Format("%s[%d]", txName, i), tx[size_t(i)], PIN_DIR_OUTPUT, ioStandard));
    }
}

TConnector* NewLetterGroup(const std::string& name, char letter, const TLetterRow* rows, size_t count,
                           const char* locations) {
    const std::vector<std::string> words = Words(locations);
    TConnector* group = new TConnector(name, "", CONNECTOR_NONE);
    // next walks the location words; each row takes as many words as Members counts in its
    // formatted name.
    size_t next = 0;
    for (size_t r = 0; r < count; ++r) {
        // The letter fills %c before counting, e.g. "SFP%c_TX_p" with 'B' becomes "SFPB_TX_p", one
        // pin.
        const std::string pins = platform::Format(rows[r].Format, letter);
        const size_t n = Members(pins);
        QASSERT(next + n <= words.size());
        std::string rowLocations;
        // The row's words are joined back into one blank-separated list for AddPinRows; the next +
        // k bound stops an under-long list from being read past its end.
        for (size_t k = 0; k < n && next + k < words.size(); ++k) rowLocations += words[next + k] + " ";
        next += n;
        AddPinRows(group, {{pins.c_str(), rowLocations.c_str(), rows[r].Direction, rows[r].IoStandard}});
    }
    // Every location word must be used: ten for an SFP group, 68 for a QDRII+ group.
    QASSERT(next == words.size());
    return group;
}

TConnector* NewSfpGroup(const std::string& name, char letter, const char* locations) {
    // Static, so the ten rows are built once and shared by every cage letter.
    static const TLetterRow kRows[] = {
        {"SFP%c_TX_p", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
        {"SFP%c_RX_p", PIN_DIR_INPUT, IOSTD_1V5_PCML},
        {"SFP%c_RATESEL[0]", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SFP%c_RATESEL[1]", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SFP%c_LOS", PIN_DIR_INPUT, IOSTD_2V5},
        {"SFP%c_MOD0_PRSNT_n", PIN_DIR_INPUT, IOSTD_2V5},
        {"SFP%c_MOD1_SCL", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SFP%c_MOD2_SDA", PIN_DIR_INOUT, IOSTD_2V5},
        {"SFP%c_TXDISABLE", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SFP%c_TXFAULT", PIN_DIR_INPUT, IOSTD_2V5},
    };
    return NewLetterGroup(name, letter, kRows, std::size(kRows), locations);
}

TConnector* NewQdr2Group(const std::string& name, char letter, const TQdr2Locations& locations) {
    const u8 HSTL = IOSTD_1V8_HSTL_I;
    const u8 DIFF = IOSTD_DIFF_1V8_HSTL_I;
    static const TLetterRow kBuses[] = {
        {"QDRII%c_A[0..20]", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_D[0..17]", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_Q[0..17]", PIN_DIR_INPUT, HSTL},
        {"QDRII%c_BWS_n[0..1]", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_K_p", PIN_DIR_OUTPUT, DIFF},
        {"QDRII%c_K_n", PIN_DIR_OUTPUT, DIFF},
        {"QDRII%c_CQ_p", PIN_DIR_INPUT, HSTL},
        {"QDRII%c_CQ_n", PIN_DIR_INPUT, HSTL},
        {"QDRII%c_DOFF_n", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_ODT", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_QVLD", PIN_DIR_INPUT, HSTL},
        {"QDRII%c_RPS_n", PIN_DIR_OUTPUT, HSTL},
        {"QDRII%c_WPS_n", PIN_DIR_OUTPUT, HSTL},
    };
    // Joined with blanks in the order of kBuses, so the 21 + 18 + 18 + 2 bus words come first and
    // the nine single pins last, 68 in all.
    const std::string all = std::string(locations.A) + " " + locations.D + " " + locations.Q + " " + locations.BWS +
                            " " + locations.Singles;
    return NewLetterGroup(name, letter, kBuses, std::size(kBuses), all.c_str());
}

}  // namespace stratix_v
