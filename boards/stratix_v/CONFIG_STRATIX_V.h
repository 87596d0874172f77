// Pieces shared by the pin tables of the Stratix V and Arria 10 boards: the
// SFP+ cage and QDRII+ SRAM groups that several boards lay out alike,
// transceiver lanes listed receive-then-transmit, and reference clocks fed by
// a programmable clock chip.
#pragma once

#include <string>

#include "model/MainBoard.h"
#include "model/PinTable.h"

namespace stratix_v {

// The period text of a reference clock fed by a clock chip: the chip's
// frequency in MHz through format ("%.2f MHz"); empty when the chip is not in
// use (frequency 0).
std::string ChipClockText(const char* format, double mhz);

// Appends an input pin that is a clock with the given period text, or a plain
// pin without clock attributes when the text is empty (a chip not in use
// gives no clock line).
void AddChipClock(TConnector* connector, const char* name, const char* location, u8 ioStandard,
                  const std::string& periodText);

// Appends count lanes: RX[i] (input) then TX[i] (output) for i = 0..count-1,
// all of one standard; locations blank-separated in lane order.
void AddLanes(TConnector* connector, const char* rxName, const char* rxLocations, const char* txName,
              const char* txLocations, u8 ioStandard, int count);

// A row of a group whose pin names carry a letter (a bank or port):
// Format holds one %c ("SFP%c_TX_p", "DDR3%c_A[0..15]").
struct TLetterRow {
    const char* Format;
    u8 Direction;
    u8 IoStandard;
};

// A group of the rows' pins, names formatted with the letter; locations
// blank-separated in pin order (a row naming a bus takes one per member).
TConnector* NewLetterGroup(const std::string& name, char letter, const TLetterRow* rows, size_t count,
                           const char* locations);
template <size_t N>
TConnector* NewLetterGroup(const std::string& name, char letter, const TLetterRow (&rows)[N], const char* locations) {
    return NewLetterGroup(name, letter, rows, N, locations);
}

// The ten pins of SFP+ cage letter, named "SFP<letter>_...", in the order
// TX_p, RX_p, RATESEL[0], RATESEL[1], LOS, MOD0_PRSNT_n, MOD1_SCL, MOD2_SDA,
// TXDISABLE, TXFAULT, with their ten locations in that order.
TConnector* NewSfpGroup(const std::string& name, char letter, const char* locations);

// Locations of one QDRII+ SRAM, each blank-separated: A[0..20], D[0..17],
// Q[0..17], BWS_n[0..1], and the nine single pins K_p, K_n, CQ_p, CQ_n,
// DOFF_n, ODT, QVLD, RPS_n, WPS_n.
struct TQdr2Locations {
    const char* A;
    const char* D;
    const char* Q;
    const char* BWS;
    const char* Singles;
};

// The 68 pins of QDRII+ SRAM letter, named "QDRII<letter>_...", in the order
// of TQdr2Locations; "1.8-V HSTL Class I" but K_p and K_n, which are
// differential.
TConnector* NewQdr2Group(const std::string& name, char letter, const TQdr2Locations& locations);

// True when the record is a record of the board: its BoardId and Size.
template <class Record>
bool IsRecordOf(const Record& config, u8 boardId) {
    return config.BoardId == boardId && config.Size == static_cast<i32>(sizeof(Record));
}

// True when a 32-bit option index lies in first..last.
inline bool InRange(i32 value, i32 first, i32 last) { return value >= first && value <= last; }

}  // namespace stratix_v
