// What every card table keeps, checked the same way for every card family.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "model/DaughterBoard.h"

namespace card_contract {

struct Counts {
    int Slots;   // positions of the connector type
    int Pins;    // non-empty slots
    int Active;  // pins whose direction is not PIN_DIR_NONE
};

// One expected position of a card: its name, direction and standard code.
struct Named {
    int Position;
    const char* Name;
    u8 Direction;
    u8 Standard;
};

inline int PinsOf(const TConnector& c) {
    int n = 0;
    for (int i = 0; i < c.PinCount(); ++i)
        if (c.GetPin(i)) ++n;
    return n;
}

// Slot count and pin counts, then the contract of every pin: Index is its
// position, no location, a real direction (active pins), no clock marks
// unless allowed.
inline void ExpectContract(const TConnector& card, const Counts& counts, const std::string& what,
                           bool clocksAllowed = false) {
    SCOPED_TRACE(what);
    ASSERT_EQ(card.PinCount(), counts.Slots);
    EXPECT_EQ(PinsOf(card), counts.Pins);
    EXPECT_EQ(card.ActivePinCount(), counts.Active);
    for (int k = 0; k < card.PinCount(); ++k) {
        const TPin* pin = card.GetPin(k);
        if (!pin) continue;
        SCOPED_TRACE("position " + std::to_string(k + 1) + " " + pin->Name());
        EXPECT_EQ(pin->Index(), k + 1);
        EXPECT_TRUE(pin->Location().empty());
        EXPECT_FALSE(pin->Name().empty());
        EXPECT_NE(pin->Direction(), PIN_DIR_UNSPECIFIED);
        EXPECT_LE(pin->IoStandard(), 51);
        if (!clocksAllowed) {
            EXPECT_EQ(pin->IsClock(), 0);
        }
    }
}

inline void ExpectNamed(const TConnector& card, const std::vector<Named>& named, const std::string& what) {
    SCOPED_TRACE(what);
    for (const Named& n : named) {
        SCOPED_TRACE("position " + std::to_string(n.Position));
        const TPin* pin = card.GetPin(n.Position - 1);
        if (n.Name == nullptr) {
            EXPECT_EQ(pin, nullptr);
            continue;
        }
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Name(), n.Name);
        EXPECT_EQ(pin->Direction(), n.Direction);
        EXPECT_EQ(pin->IoStandard(), n.Standard);
    }
}

// Positions that must be empty slots.
inline void ExpectEmpty(const TConnector& card, const std::vector<int>& positions, const std::string& what) {
    SCOPED_TRACE(what);
    for (int p : positions) EXPECT_EQ(card.GetPin(p - 1), nullptr) << "position " << p;
}

}  // namespace card_contract
