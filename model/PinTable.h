// Board pin tables as data: the rows of an on-board group and the position
// runs of a master connector, written as the board's pin table lists them,
// turned into TPin slots.
//
//   const TPinRow kLed[] = {
//       {"LED[0..7]", "A15 A13 B13 A11 D1 F3 B1 L3", PIN_DIR_OUTPUT, IOSTD_3V3_LVTTL},
//   };
//   board->AddConnector(NewPinGroup("LED", kLed));
//
//   const TSlotRun kGpio0[] = {{1, 10, "A8 D3 B8 C3 A2 A3 B3 B4 A4 B5"}, {13, 28, "..."}, {31, 40, "..."}};
//   board->AddConnector(NewMasterConnector("GPIO_0", description, CONNECTOR_GPIO40, MASTER_CONN_GPIO_0,
//                                          GPIO_PIN_NUM, kGpio0));
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Connector.h"
#include "model/Enums.h"
#include "model/Pin.h"

// One row of an on-board group.
//
// Pins is one of
//   - a scalar name, "CLOCK_50", with one location;
//   - a bus, "LED[0..7]" or "HEX0[6..0]": members NAME[a] to NAME[b] in that
//     order (upwards or downwards), with as many locations, in member order;
//   - a list of name-location pairs, "DRAM_BA[0] M7, DRAM_BA[1] M6", with
//     Locations empty (a pair may leave out its location).
// Locations are blank-separated and stored as written (letter case kept);
// an empty or null Locations gives every member an empty location, and the
// token "-" stands for one member without a location.
// A row with ClockPeriod (whole nanoseconds) or ClockText marks every member
// as a clock; Bank is carried by every member.
struct TPinRow {
    const char* Pins;
    const char* Locations;
    u8 Direction;
    u8 IoStandard = IOSTD_3V3_LVTTL;
    int ClockPeriod = 0;
    const char* ClockText = nullptr;
    const char* Bank = nullptr;
};

// A run of master-connector positions First..Last (numbered from 1) with
// their locations in position order, blank-separated ("-" for a position
// without an FPGA pin). Null Locations: the whole run has no FPGA pins.
struct TSlotRun {
    int First;
    int Last;
    const char* Locations;
};

// Appends the pins of the rows to a connector, in row order. Every pin is a
// board pin (position index -1). A row whose locations do not match its
// members is a fault of the table (asserted).
void AddPinRows(TConnector* connector, const TPinRow* rows, size_t count);
inline void AddPinRows(TConnector* connector, std::initializer_list<TPinRow> rows) {
    AddPinRows(connector, rows.begin(), rows.size());
}
template <size_t N>
void AddPinRows(TConnector* connector, const TPinRow (&rows)[N]) {
    AddPinRows(connector, rows, N);
}

// A new on-board group (type CONNECTOR_NONE) holding the rows' pins.
TConnector* NewPinGroup(const std::string& name, const TPinRow* rows, size_t count,
                        const std::string& description = std::string());
inline TConnector* NewPinGroup(const std::string& name, std::initializer_list<TPinRow> rows,
                               const std::string& description = std::string()) {
    return NewPinGroup(name, rows.begin(), rows.size(), description);
}
template <size_t N>
TConnector* NewPinGroup(const std::string& name, const TPinRow (&rows)[N],
                        const std::string& description = std::string()) {
    return NewPinGroup(name, rows, N, description);
}

// A new master connector of `positions` slots: a placeholder pin (empty
// name, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED) at every position a run gives
// a location, an empty slot everywhere else; master flag set, slot id
// masterId. Runs outside 1..positions are a fault of the table (asserted).
TConnector* NewMasterConnector(const std::string& name, const std::string& description, u8 type, int masterId,
                               int positions, const TSlotRun* runs, size_t count);
inline TConnector* NewMasterConnector(const std::string& name, const std::string& description, u8 type,
                                      int masterId, int positions, std::initializer_list<TSlotRun> runs) {
    return NewMasterConnector(name, description, type, masterId, positions, runs.begin(), runs.size());
}
template <size_t N>
TConnector* NewMasterConnector(const std::string& name, const std::string& description, u8 type, int masterId,
                               int positions, const TSlotRun (&runs)[N]) {
    return NewMasterConnector(name, description, type, masterId, positions, runs, N);
}

// The locations of positions 1..positions as the runs give them (index 0 is
// position 1); an empty text for a position without an FPGA pin. Runs outside
// 1..positions are a fault of the table (asserted).
std::vector<std::string> SlotLocations(int positions, const TSlotRun* runs, size_t count);
template <size_t N>
std::vector<std::string> SlotLocations(int positions, const TSlotRun (&runs)[N]) {
    return SlotLocations(positions, runs, N);
}

// The pin of a connector position (numbered from 1); null for an empty slot.
inline TPin* PinAtPosition(const TConnector* connector, int position) { return connector->GetPin(position - 1); }

// A fixed direction or I/O standard of one master-connector position, which
// then overrides the merged card's (PIN_DIR_UNSPECIFIED or IOSTD_UNSPECIFIED:
// the card's value stays).
struct TSlotFix {
    int Position;
    u8 Direction;
    u8 IoStandard;
};

// Applies the fixes to the placeholders of a master connector. A fix at a
// position without a placeholder is a fault of the table (asserted).
void FixSlots(TConnector* master, const TSlotFix* fixes, size_t count);
template <size_t N>
void FixSlots(TConnector* master, const TSlotFix (&fixes)[N]) {
    FixSlots(master, fixes, N);
}

// A merged master whose fixed input slots (clock inputs of the FPGA) fall on
// a card's bus of another direction: the bus members those slots made inputs
// leave the bus, named <bus>_IN[<index>], so that the top module can declare
// the bus and the inputs apart. Returns how many pins were renamed.
int SeparateInputsFromMixedBuses(TConnector* master);
