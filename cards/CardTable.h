// The one way card pin tables are written: runs of consecutive positions that
// share a direction and a standard, with the pin names of the run in position
// order ("A, B, NAME[0..7], C"; NAME[a..b] counts down when b < a). Positions
// no run covers are empty slots.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/DaughterBoard.h"
#include "model/Enums.h"

// Standard of a run: a fixed IO_STANDARD code (0..53) or one of the table's
// arguments.
enum : u8 {
    STD_ARG_IO = 200,  // nIoStandard
    STD_ARG_I2C,       // nI2cIoStandard
    STD_ARG_XCVR,      // nXcvrIoStandard
    STD_ARG_LVDS,      // nLvdsIoStandard
    STD_ARG_SA,        // nSaIoStandard
};

// Short names that keep the rows of a table readable.
namespace card_rows {
constexpr u8 In = PIN_DIR_INPUT;
constexpr u8 Out = PIN_DIR_OUTPUT;
constexpr u8 Io = PIN_DIR_INOUT;
}  // namespace card_rows

struct CardRun {
    int First;         // first position of the run (1-based)
    int Last;          // last position of the run (== First for one position)
    const char* Pins;  // the run's pin names, comma-separated, in position order
    u8 Direction;      // PIN_DIR_INPUT, PIN_DIR_OUTPUT or PIN_DIR_INOUT
    u8 Standard;       // IO_STANDARD code or STD_ARG_*
    u8 I2c;            // IsI2cPin of the run's pins
};

// Values of the STD_ARG_* standards, and the upper-case naming flag.
struct CardArgs {
    u8 Io = IOSTD_3V3_LVTTL;
    u8 I2c = IOSTD_2V5;
    u8 Xcvr = IOSTD_1V5_PCML;
    u8 Lvds = IOSTD_LVDS;
    u8 Sa = IOSTD_2V5;
    bool UpperCase = false;
};

// One position of a card while a table is built.
struct CardSlot {
    bool Used = false;
    std::string Name;
    u8 Direction = PIN_DIR_NONE;
    u8 Standard = IOSTD_3V3_LVTTL;  // resolved code
    u8 I2c = 0;
};

// Expands a run's pin list into single names.
std::vector<std::string> ExpandPinList(const char* pins);

// Lays the runs out over nPositions positions (index 0 = position 1). A run
// whose name count differs from its length, lies outside the positions or
// overlaps an earlier run is a fault of the table and is asserted.
std::vector<CardSlot> LayOutCard(int nPositions, const CardRun* runs, size_t nRuns, const CardArgs& args);

// Appends one slot per position: a card pin (Index = position) or an empty slot.
void AppendCardSlots(TDaughterBoard* pDaughter, const std::vector<CardSlot>& slots);

// LayOutCard followed by AppendCardSlots.
void FillCard(TDaughterBoard* pDaughter, int nPositions, const CardRun* runs, size_t nRuns,
              const CardArgs& args = CardArgs());

template <size_t N>
void FillCard(TDaughterBoard* pDaughter, int nPositions, const CardRun (&runs)[N],
              const CardArgs& args = CardArgs()) {
    FillCard(pDaughter, nPositions, runs, N, args);
}
