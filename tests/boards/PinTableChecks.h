// Checks shared by the pin-table tests of the boards: group names, spot rows,
// repeated locations, attaching a card as the forms do, and a generated
// project through the outside tools.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "generator/Quillon.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

namespace pin_table_checks {

inline std::vector<std::string> GroupNames(const TMainBoard& board) {
    std::vector<std::string> names;
    for (int i = 0; i < board.ConnectorCount(); ++i) names.push_back(board.GetConnector(i)->Name());
    return names;
}

inline std::vector<int> PinCounts(const TMainBoard& board) {
    std::vector<int> counts;
    for (int i = 0; i < board.ConnectorCount(); ++i) counts.push_back(board.GetConnector(i)->PinCount());
    return counts;
}

inline const TConnector* FindGroup(const TMainBoard& board, const std::string& name) {
    for (int i = 0; i < board.ConnectorCount(); ++i)
        if (board.GetConnector(i)->Name() == name) return board.GetConnector(i);
    return nullptr;
}

// One expected pin: the slot of a group, and what the pin there carries.
struct TSpot {
    const char* Group;
    int Slot;
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard = IOSTD_3V3_LVTTL;
};

inline void ExpectPins(const TMainBoard& board, std::initializer_list<TSpot> spots) {
    for (const TSpot& s : spots) {
        SCOPED_TRACE(std::string(s.Group) + " " + s.Name);
        const TConnector* group = FindGroup(board, s.Group);
        ASSERT_NE(group, nullptr);
        const TPin* pin = group->GetPin(s.Slot);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Name(), s.Name);
        EXPECT_EQ(pin->Location(), s.Location);
        EXPECT_EQ(pin->Direction(), s.Direction);
        EXPECT_EQ(pin->IoStandard(), s.Standard);
        EXPECT_EQ(pin->Index(), -1);
    }
}

// The clock pins of the board: name -> period text, or the period in ns.
inline std::map<std::string, std::string> Clocks(const TMainBoard& board) {
    std::map<std::string, std::string> clocks;
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int s = 0; s < board.GetConnector(g)->PinCount(); ++s) {
            const TPin* pin = board.GetConnector(g)->GetPin(s);
            if (pin && pin->IsClock())
                clocks[pin->Name()] = !pin->ClockPeriodText().empty() ? pin->ClockPeriodText()
                                                                       : platform::Format("%dns", pin->ClockPeriod());
        }
    return clocks;
}

// Locations that more than one pin of the board's on-board groups carries
// (letter case ignored).
inline std::vector<std::string> RepeatedLocations(const TMainBoard& board) {
    std::map<std::string, int> seen;
    std::vector<std::string> repeated;
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int s = 0; s < board.GetConnector(g)->PinCount(); ++s) {
            const TPin* pin = board.GetConnector(g)->GetPin(s);
            if (!pin || !pin->IsActive() || pin->Location().empty()) continue;
            std::string key = pin->Location();
            for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (++seen[key] == 2) repeated.push_back(key);
        }
    return repeated;
}

// One card onto a master connector as the forms attach it: the board's id,
// port index 0, "3.3-V LVTTL".
inline bool Attach(TMainBoard& board, int slotId, int card, const std::string& prefix,
                   const char* customName = nullptr) {
    TConnector* master = board.FindMasterConnector(slotId);
    if (!master) return false;
    TDaughterBoard daughter;
    daughter.LoadCard(card, board.GetBoardId(), 0, IOSTD_3V3_LVTTL, customName);
    return daughter.UpdateMasterConnector(master, prefix.c_str());
}

// The outside tools on a project written for the board into a folder (with
// its separator): the top module compiles and lints, the settings and timing
// files run under the stand-in commands (boardClocks: clocks the timing file
// creates besides the pins'), the report is well-formed HTML.
inline void ExpectFilesPassTheTools(const TMainBoard& board, const std::string& folder, const std::string& name,
                                    int boardClocks) {
    SCOPED_TRACE(name);
    if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
    if (test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
    if (test_support::HaveTool("tclsh")) tool_check::SettingsAndTimingRun(board, folder, name, boardClocks);
    tool_check::ReportIsWellFormed(folder + name + ".htm");
}

// Writes the board's project into a fresh folder and runs the outside tools
// on it.
inline void ExpectProjectPassesTheTools(const TMainBoard& board, const std::string& name, int boardClocks) {
    SCOPED_TRACE(name);
    test_support::TempDir dir;
    const std::string folder = dir / (name + "/");
    ASSERT_TRUE(platform::ForceDirectories(folder));
    test_support::MessageRecorder boxes;
    TQuillon generator;
    ASSERT_TRUE(generator.Generate(&board, folder + name + ".qpf"));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    ExpectFilesPassTheTools(board, folder, name, boardClocks);
}

}  // namespace pin_table_checks
