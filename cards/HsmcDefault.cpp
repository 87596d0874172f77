// HSMC default family: one generic name per signal position of the HSMC
// connector, in one of several namings chosen by the board.
#include <iterator>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

const int kPositions = HSMC_PIN_NUM;
const int kLanes = 8;       // transceiver lanes 7 down to 0, four positions each
const int kLvdsRows = 17;   // LVDS rows 0 to 16, six positions each

// Positions every naming shares: management pair, single-ended clocks and
// data, the two clock pairs and the card-present pin.
const CardRun kCommonRuns[] = {
    {33, 33, "SDA", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {34, 34, "SCL", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {39, 39, "CLKOUT0", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {40, 40, "CLKIN0", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {41, 44, "D[0..3]", PIN_DIR_INOUT, STD_ARG_IO, 0},
    {95, 95, "CLKOUT_p1", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {96, 96, "CLKIN_p1", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {97, 97, "CLKOUT_n1", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {98, 98, "CLKIN_n1", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {155, 155, "CLKOUT_p2", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {156, 156, "CLKIN_p2", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {157, 157, "CLKOUT_n2", PIN_DIR_OUTPUT, STD_ARG_IO, 0},
    {158, 158, "CLKIN_n2", PIN_DIR_INPUT, STD_ARG_IO, 0},
    {160, 160, "PRSNT_n", PIN_DIR_INPUT, STD_ARG_IO, 0},
};

// The leg names of a transceiver lane (TX positive, RX positive, TX negative,
// RX negative; null: the leg has no pin) and of an LVDS row, per naming set.
struct Naming {
    const char* LaneLegs[4];
    const char* RowLegs[4];
};
// Set A: every leg of every lane.
const Naming kSetA = {{"TX_p", "RX_p", "TX_n", "RX_n"}, {"TX_D_p", "RX_D_p", "TX_D_n", "RX_D_n"}};
// Set B: the positive legs of the lanes only.
const Naming kSetB = {{"GXB_TX_p", "GXB_RX_p", nullptr, nullptr}, {"TX_p", "RX_p", "TX_n", "RX_n"}};

const u8 kLaneDirections[4] = {PIN_DIR_OUTPUT, PIN_DIR_INPUT, PIN_DIR_OUTPUT, PIN_DIR_INPUT};

// Board variants: new names at single positions; direction and standard stay.
struct Rename {
    int Position;
    const char* Name;
};
const Rename kWendripNames[] = {{33, "I2C_SDAT"}, {34, "I2C_SCLK"}};
const Rename kOutClockNames[] = {{39, "OUT0"}, {95, "OUT_p1"}, {97, "OUT_n1"}};  // Orrimet, Nellox_X1
const Rename kOrrimetPortBNames[] = {{155, "OUT_p2"}, {157, "OUT_n2"}};
const Rename kBracketedClockNames[] = {  // Yarlock, Zephane
    {95, "CLKOUT_p[1]"},  {96, "CLKIN_p[1]"},  {97, "CLKOUT_n[1]"},  {98, "CLKIN_n[1]"},
    {155, "CLKOUT_p[2]"}, {156, "CLKIN_p[2]"}, {157, "CLKOUT_n[2]"}, {158, "CLKIN_n[2]"},
};
const Rename kYarlockClockNames[] = {{39, "CLK_OUT0"}, {40, "CLK_IN0"}};

// First position of lane n and of LVDS row r.
int LanePosition(int lane) { return 1 + 4 * (kLanes - 1 - lane); }
int LvdsRowPosition(int row) { return row < 8 ? 47 + 6 * row : 101 + 6 * (row - 8); }

void Put(std::vector<CardSlot>& slots, int position, const std::string& name, u8 direction, u8 standard) {
    QASSERT(position >= 1 && position <= static_cast<int>(slots.size()));
    if (position < 1 || position > static_cast<int>(slots.size())) return;
    CardSlot& slot = slots[static_cast<size_t>(position - 1)];
    QASSERT(!slot.Used);
    slot.Used = true;
    slot.Name = name;
    slot.Direction = direction;
    slot.Standard = standard;
    slot.I2c = 0;
}

void PutLanes(std::vector<CardSlot>& slots, const Naming& naming, u8 xcvrStandard) {
    for (int lane = kLanes - 1; lane >= 0; --lane)
        for (int leg = 0; leg < 4; ++leg)
            if (naming.LaneLegs[leg] != nullptr)
                Put(slots, LanePosition(lane) + leg, platform::Format("%s[%d]", naming.LaneLegs[leg], lane),
                    kLaneDirections[leg], xcvrStandard);
}

void PutLvdsRows(std::vector<CardSlot>& slots, const Naming& naming, u8 ioStandard) {
    for (int row = 0; row < kLvdsRows; ++row)
        for (int leg = 0; leg < 4; ++leg)
            Put(slots, LvdsRowPosition(row) + leg, platform::Format("%s[%d]", naming.RowLegs[leg], row),
                PIN_DIR_INOUT, ioStandard);
}

template <size_t N>
void RenameSlots(std::vector<CardSlot>& slots, const Rename (&names)[N]) {
    for (const Rename& r : names) {
        CardSlot& slot = slots[static_cast<size_t>(r.Position - 1)];
        QASSERT(slot.Used);
        slot.Name = r.Name;
    }
}

}  // namespace

void D_HSMC_DEFAULT(TDaughterBoard* pDaughter, int nBoardId, int nPortIndex, u8 nXcvrIoStandard, u8 nIoStandard,
                    bool bWithTransceiver, bool bUpperCase) {
    CardArgs args;
    args.Io = nIoStandard;
    args.Xcvr = nXcvrIoStandard;
    std::vector<CardSlot> slots = LayOutCard(kPositions, kCommonRuns, std::size(kCommonRuns), args);

    switch (nBoardId) {
    case MAINBOARD_NELLOX_X1:
        // Set B, the lanes only on the transceiver card, no card-present pin.
        if (bWithTransceiver) PutLanes(slots, kSetB, nXcvrIoStandard);
        PutLvdsRows(slots, kSetB, nIoStandard);
        RenameSlots(slots, kOutClockNames);
        slots[kPositions - 1] = CardSlot();
        break;
    case MAINBOARD_STRELK:
    case MAINBOARD_VESSAMOR:
        PutLanes(slots, kSetB, nXcvrIoStandard);
        PutLvdsRows(slots, kSetB, nIoStandard);
        break;
    case MAINBOARD_YARLOCK:
    case MAINBOARD_ZEPHANE:
        PutLanes(slots, kSetB, nXcvrIoStandard);
        PutLvdsRows(slots, kSetB, nIoStandard);
        RenameSlots(slots, kBracketedClockNames);
        if (nBoardId == MAINBOARD_YARLOCK) RenameSlots(slots, kYarlockClockNames);
        break;
    default:
        PutLanes(slots, kSetA, nXcvrIoStandard);
        PutLvdsRows(slots, kSetA, nIoStandard);
        if (nBoardId == MAINBOARD_WENDRIP) RenameSlots(slots, kWendripNames);
        if (nBoardId == MAINBOARD_ORRIMET) {
            RenameSlots(slots, kOutClockNames);
            if (nPortIndex == 1) RenameSlots(slots, kOrrimetPortBNames);
        }
        break;
    }

    if (bUpperCase)
        for (CardSlot& slot : slots)
            if (slot.Used) slot.Name = platform::UpperCase(slot.Name);
    AppendCardSlots(pDaughter, slots);
}
