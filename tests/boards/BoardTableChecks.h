// Helpers of the board pin-table tests: the groups of a filled board, spot
// checks of single pins, a card attached the way a board form attaches it,
// and a whole generated project under the outside tools.
#pragma once

#include <gtest/gtest.h>

#include <map>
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

inline std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.ConnectorCount(); ++i) names.push_back(b.GetConnector(i)->Name());
    return names;
}

inline std::vector<int> PinCounts(const TMainBoard& b) {
    std::vector<int> counts;
    for (int i = 0; i < b.ConnectorCount(); ++i) counts.push_back(b.GetConnector(i)->PinCount());
    return counts;
}

inline const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// One expected pin of a named group.
struct Spot {
    const char* Group;
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard;
    int ClockPeriod = 0;  // 0: not a clock
};

inline void ExpectPins(const TMainBoard& b, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.Group) + " / " + s.Name);
        const TConnector* group = Group(b, s.Group);
        ASSERT_NE(group, nullptr);
        const TPin* found = nullptr;
        for (int i = 0; i < group->PinCount() && !found; ++i)
            if (group->GetPin(i) && group->GetPin(i)->Name() == s.Name) found = group->GetPin(i);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Location(), s.Location);
        EXPECT_EQ(found->Direction(), s.Direction);
        EXPECT_EQ(found->IoStandard(), s.Standard);
        EXPECT_EQ(found->Index(), -1);
        EXPECT_EQ(found->IsClock(), s.ClockPeriod != 0 ? 1 : 0);
        EXPECT_EQ(found->ClockPeriod(), s.ClockPeriod);
        EXPECT_TRUE(found->ClockPeriodText().empty());
    }
}

// The names of the pins in one group, in slot order (empty slots left out).
inline std::vector<std::string> PinNames(const TConnector* c) {
    std::vector<std::string> names;
    for (int i = 0; i < c->PinCount(); ++i)
        if (c->GetPin(i)) names.push_back(c->GetPin(i)->Name());
    return names;
}

// The locations that more than one active pin of the board carries.
inline std::set<std::string> RepeatedLocations(const TMainBoard& b) {
    std::map<std::string, int> seen;
    for (int c = 0; c < b.ConnectorCount(); ++c)
        for (int i = 0; i < b.GetConnector(c)->PinCount(); ++i) {
            const TPin* pin = b.GetConnector(c)->GetPin(i);
            if (pin && pin->IsActive() && !pin->Location().empty()) ++seen[pin->Location()];
        }
    std::set<std::string> repeated;
    for (const auto& [location, count] : seen)
        if (count > 1) repeated.insert(location);
    return repeated;
}

// Loads a card and merges it into the master of the slot id; false when
// there is no such master or the card is refused.
inline bool Attach(TMainBoard& b, int masterId, int card, u8 ioStandard, const char* prefix) {
    TConnector* master = b.FindMasterConnector(masterId);
    if (!master) return false;
    TDaughterBoard daughter;
    daughter.LoadCard(card, b.GetBoardId(), 0, ioStandard, "");
    return daughter.UpdateMasterConnector(master, prefix);
}

// A board's project generated into a fresh folder and read back.
class GeneratedProject {
public:
    GeneratedProject(TMainBoard& board, const std::string& name) : m_Board(board), m_Name(name) {
        m_Folder = m_Dir / (name + "/");
        EXPECT_TRUE(platform::ForceDirectories(m_Folder));
        test_support::MessageRecorder boxes;
        TQuillon generator;
        m_Ok = generator.Generate(&board, File(".qpf"));
        m_Unplaced = generator.UnplacedPins();
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    }
    bool Ok() const { return m_Ok; }
    // The locations several pins asked for, as the generator reports them.
    const std::vector<TUnplacedPin>& Unplaced() const { return m_Unplaced; }
    std::string File(const std::string& ext) const { return m_Folder + m_Name + ext; }
    std::string Read(const std::string& ext) const { return test_support::ReadFile(File(ext)); }

    // The outside tools on every file.
    void RunTools() const {
        using test_support::HaveTool;
        if (HaveTool("iverilog")) tool_check::VerilogCompiles(m_Folder, m_Name);
        if (HaveTool("verilator")) tool_check::VerilogLints(m_Folder, m_Name);
        if (HaveTool("tclsh")) tool_check::SettingsAndTimingRun(m_Board, m_Folder, m_Name, 0);
        tool_check::ReportIsWellFormed(File(".htm"));
    }

private:
    test_support::TempDir m_Dir;
    TMainBoard& m_Board;
    std::string m_Name;
    std::string m_Folder;
    bool m_Ok = false;
    std::vector<TUnplacedPin> m_Unplaced;
};

// Runs a pin-table call that must refuse the record: false, no group, and no
// internal check raised on the way.
template <typename Fn>
void ExpectRefused(Fn call) {
    TMainBoard board;
    bool result = true;
    EXPECT_NO_THROW(result = call(board));
    EXPECT_FALSE(result);
    EXPECT_EQ(board.ConnectorCount(), 0);
}

}  // namespace board_check
