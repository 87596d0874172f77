// Checks of the pin-table tests of the Stratix III and IV boards: the groups a board holds, spot rows
// of its pins, and the shape of its master connectors.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "model/MainBoard.h"
#include "model/PinTable.h"

namespace pin_check {

inline std::vector<std::string> GroupNames(const TMainBoard& board) {
    std::vector<std::string> names;
    for (int i = 0; i < board.ConnectorCount(); ++i) names.push_back(board.GetConnector(i)->Name());
    return names;
}

// Slots of each connector, in list order.
inline std::vector<int> SlotCounts(const TMainBoard& board) {
    std::vector<int> counts;
    for (int i = 0; i < board.ConnectorCount(); ++i) counts.push_back(board.GetConnector(i)->PinCount());
    return counts;
}

// The first connector of that name, or null.
inline const TConnector* Group(const TMainBoard& board, const std::string& name) {
    for (int i = 0; i < board.ConnectorCount(); ++i)
        if (board.GetConnector(i)->Name() == name) return board.GetConnector(i);
    return nullptr;
}

// One pin of a group: its slot (numbered from 1), name, location, direction,
// standard, and clock period (0: not a clock).
struct Spot {
    const char* Group;
    int Slot;
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard;
    int ClockPeriod = 0;
};

inline void ExpectSpots(const TMainBoard& board, const std::vector<Spot>& spots) {
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.Group) + " / " + s.Name);
        const TConnector* group = Group(board, s.Group);
        ASSERT_NE(group, nullptr);
        const TPin* pin = PinAtPosition(group, s.Slot);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Name(), s.Name);
        EXPECT_EQ(pin->Location(), s.Location);
        EXPECT_EQ(pin->Direction(), s.Direction);
        EXPECT_EQ(pin->IoStandard(), s.Standard);
        EXPECT_EQ(pin->IsClock(), s.ClockPeriod != 0 ? 1 : 0);
        EXPECT_EQ(pin->ClockPeriod(), s.ClockPeriod);
        EXPECT_TRUE(pin->ClockPeriodText().empty());
        EXPECT_EQ(pin->Index(), -1);
    }
}

// Every on-board group: no master, no description, no empty slot.
inline void ExpectPlainGroups(const TMainBoard& board) {
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        if (c->IsMaster()) continue;
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_EQ(c->Description(), "");
        EXPECT_EQ(c->ActivePinCount(), c->PinCount());
    }
}

// A master connector as the board's table makes it: placeholders (no name,
// direction and standard left to the card) at the located positions.
struct Master {
    std::string Name;
    std::string Description;
    u8 Type;
    int MasterId;
    int Slots;
    int Located;
};

inline void ExpectMaster(const TConnector* c, const Master& m) {
    ASSERT_NE(c, nullptr) << m.Name;
    SCOPED_TRACE(m.Name);
    EXPECT_EQ(c->Name(), m.Name);
    EXPECT_EQ(c->Description(), m.Description);
    EXPECT_EQ(c->Type(), m.Type);
    EXPECT_EQ(c->IsMaster(), 1);
    EXPECT_EQ(c->MasterId(), m.MasterId);
    EXPECT_EQ(c->PinCount(), m.Slots);
    EXPECT_EQ(c->ActivePinCount(), m.Located);
    for (int i = 0; i < c->PinCount(); ++i) {
        const TPin* pin = c->GetPin(i);
        if (pin == nullptr) continue;
        EXPECT_EQ(pin->Name(), "");
        EXPECT_FALSE(pin->Location().empty());
        EXPECT_EQ(pin->IoStandard(), IOSTD_UNSPECIFIED);
    }
}

// The located positions of a master, as "position:location" texts, for spot
// checks of its table.
inline std::string At(const TConnector* c, int position) {
    const TPin* pin = PinAtPosition(c, position);
    return pin != nullptr ? pin->Location() : "-";
}

// Locations that more than one active, named pin of the board uses.
inline std::vector<std::string> RepeatedLocations(const TMainBoard& board) {
    std::map<std::string, int> uses;
    for (int c = 0; c < board.ConnectorCount(); ++c)
        for (int i = 0; i < board.GetConnector(c)->PinCount(); ++i) {
            const TPin* pin = board.GetConnector(c)->GetPin(i);
            if (pin == nullptr || pin->Location().empty() || pin->Direction() == PIN_DIR_NONE ||
                pin->Direction() == PIN_DIR_UNSPECIFIED)
                continue;
            std::string key;
            for (char ch : pin->Location()) key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            ++uses[key];
        }
    std::vector<std::string> repeated;
    for (const auto& [location, n] : uses)
        if (n > 1) repeated.push_back(location);
    return repeated;
}

}  // namespace pin_check
