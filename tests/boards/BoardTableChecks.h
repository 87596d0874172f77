// Checks shared by the board pin-table tests: the groups a table added, spot
// rows of their pins, master connectors with their placeholder slots, and a
// whole project of the board (cards merged as a board form merges them)
// through the generator and the outside tools.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generator/Quillon.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

namespace board_check {

inline std::vector<std::string> Names(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.ConnectorCount(); ++i) names.push_back(b.GetConnector(i)->Name());
    return names;
}

// Slots of every connector, in board order.
inline std::vector<int> Slots(const TMainBoard& b) {
    std::vector<int> n;
    for (int i = 0; i < b.ConnectorCount(); ++i) n.push_back(b.GetConnector(i)->PinCount());
    return n;
}

inline const TConnector* Find(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// Every on-board group: no description, type CONNECTOR_NONE, not a master,
// every slot a board pin (index -1) with a location and a real direction.
inline void ExpectPlainGroups(const TMainBoard& b) {
    for (int i = 0; i < b.ConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        if (c->IsMaster()) continue;
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_EQ(c->Description(), "");
        EXPECT_EQ(c->ActivePinCount(), c->PinCount());
        for (int s = 0; s < c->PinCount(); ++s) {
            const TPin* pin = c->GetPin(s);
            ASSERT_NE(pin, nullptr);
            EXPECT_EQ(pin->Index(), -1) << pin->Name();
            EXPECT_FALSE(pin->Location().empty()) << pin->Name();
            EXPECT_TRUE(pin->Direction() >= PIN_DIR_INOUT && pin->Direction() <= PIN_DIR_OUTPUT) << pin->Name();
        }
    }
}

// One pin of a group, by its slot (from 0). Period: the clock period in ns, 0
// for a pin that is no clock.
struct Row {
    const char* Group;
    int Slot;
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard;
    int Period;
};

inline void ExpectRows(const TMainBoard& b, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.Group) + " " + r.Name);
        const TConnector* c = Find(b, r.Group);
        ASSERT_NE(c, nullptr);
        const TPin* pin = c->GetPin(r.Slot);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Name(), r.Name);
        EXPECT_EQ(pin->Location(), r.Location);
        EXPECT_EQ(pin->Direction(), r.Direction);
        EXPECT_EQ(pin->IoStandard(), r.Standard);
        EXPECT_EQ(pin->IsClock(), r.Period != 0 ? 1 : 0);
        EXPECT_EQ(pin->ClockPeriod(), r.Period);
        EXPECT_EQ(pin->ClockPeriodText(), "");
    }
}

// The pins marked as clocks, by name, with their periods.
inline std::map<std::string, int> Clocks(const TMainBoard& b) {
    std::map<std::string, int> clocks;
    for (int i = 0; i < b.ConnectorCount(); ++i)
        for (int s = 0; s < b.GetConnector(i)->PinCount(); ++s) {
            const TPin* pin = b.GetConnector(i)->GetPin(s);
            if (pin && pin->IsClock()) clocks[pin->Name()] = pin->ClockPeriod();
        }
    return clocks;
}

// Positions written as runs, "1-3, 8, 11-12": 1, 2, 3, 8, 11, 12.
inline std::vector<int> Positions(const std::string& runs) {
    std::vector<int> positions;
    size_t i = 0;
    while (i < runs.size()) {
        size_t end = runs.find(',', i);
        if (end == std::string::npos) end = runs.size();
        const std::string run = runs.substr(i, end - i);
        const size_t dash = run.find('-');
        const int first = std::stoi(run);
        const int last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
        for (int p = first; p <= last; ++p) positions.push_back(p);
        i = end + 1;
    }
    return positions;
}

// A master connector: its identity, its positions with a placeholder, and a
// few positions with their locations (position 1 is slot 0).
struct Master {
    const char* Name;
    const char* Description;
    u8 Type;
    int SlotId;
    int Positions;
    int Placeholders;
    std::vector<std::pair<int, const char*>> Spots;  // position, location
    std::vector<int> Empty;                           // positions without a pin
};

inline void ExpectMaster(const TMainBoard& b, const Master& m) {
    SCOPED_TRACE(m.Name);
    const TConnector* c = Find(b, m.Name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Description(), m.Description);
    EXPECT_EQ(c->Type(), m.Type);
    EXPECT_EQ(c->IsMaster(), 1);
    EXPECT_EQ(c->MasterId(), m.SlotId);
    EXPECT_EQ(b.FindMasterConnector(m.SlotId), c);
    ASSERT_EQ(c->PinCount(), m.Positions);
    int placeholders = 0;
    for (int s = 0; s < c->PinCount(); ++s) {
        const TPin* pin = c->GetPin(s);
        if (!pin) continue;
        ++placeholders;
        EXPECT_EQ(pin->Name(), "");
        EXPECT_FALSE(pin->Location().empty());
        EXPECT_EQ(pin->Direction(), PIN_DIR_UNSPECIFIED);
        EXPECT_EQ(pin->IoStandard(), IOSTD_UNSPECIFIED);
        EXPECT_EQ(pin->Index(), -1);
    }
    EXPECT_EQ(placeholders, m.Placeholders);
    for (const auto& [position, location] : m.Spots) {
        const TPin* pin = c->GetPin(position - 1);
        ASSERT_NE(pin, nullptr) << position;
        EXPECT_EQ(pin->Location(), location) << position;
    }
    for (int position : m.Empty) EXPECT_EQ(c->GetPin(position - 1), nullptr) << position;
}

// Locations that more than one slot of the board holds, compared without
// regard to case as the settings file's tool compares them.
inline std::vector<std::string> RepeatedLocations(const TMainBoard& b) {
    std::map<std::string, int> seen;
    for (int i = 0; i < b.ConnectorCount(); ++i)
        for (int s = 0; s < b.GetConnector(i)->PinCount(); ++s) {
            const TPin* pin = b.GetConnector(i)->GetPin(s);
            if (!pin || pin->Location().empty()) continue;
            std::string key = pin->Location();
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::toupper(ch); });
            ++seen[key];
        }
    std::vector<std::string> repeated;
    for (const auto& [location, count] : seen)
        if (count > 1) repeated.push_back(location);
    return repeated;
}

// A card (or memory module) merged into a master connector, as the board
// forms do it: port index 0, "3.3-V LVTTL", no custom name.
struct Card {
    int SlotId;
    int Id;  // DAUGHTER_DDR2_SODIMM: the DDR2 module with the 1.8 V SPD pins
    const char* Prefix;
};

inline bool Attach(TMainBoard& board, const Card& card) {
    TConnector* master = board.FindMasterConnector(card.SlotId);
    if (!master) return false;
    TDaughterBoard daughter;
    if (card.Id == DAUGHTER_DDR2_SODIMM)
        daughter.LoadDdr2Sodimm(false, IOSTD_1V8, IOSTD_1V8);
    else
        daughter.LoadCard(card.Id, board.GetBoardId(), 0, IOSTD_3V3_LVTTL, nullptr);
    return daughter.UpdateMasterConnector(master, card.Prefix);
}

// Generates the board's project and runs every outside tool that is
// installed on it. The board's settings-file extras are expected verbatim.
inline void ProjectPassesTheTools(const TMainBoard& board, const std::string& name, const std::string& extraLines) {
    test_support::TempDir dir;
    const std::string folder = dir / (name + "/");
    ASSERT_TRUE(platform::ForceDirectories(folder));
    test_support::MessageRecorder boxes;
    TQuillon generator;
    ASSERT_TRUE(generator.Generate(&board, folder + name + ".qpf"));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    const std::string qsf = test_support::ReadFile(folder + name + ".qsf");
    EXPECT_EQ(board.GetQsfExtraAssignments(), extraLines);
    if (!extraLines.empty()) {
        EXPECT_NE(qsf.find(extraLines), std::string::npos);
    }
    if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
    if (test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
    if (test_support::HaveTool("tclsh")) tool_check::SettingsAndTimingRun(board, folder, name, 0);
    tool_check::ReportIsWellFormed(folder + name + ".htm");
}

}  // namespace board_check
