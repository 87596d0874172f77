// Helpers of the pin-table tests of Elverin_HDMI, Zephane, Yarlock and
// Corvale: reading a filled board back (group names, slot counts, pins by name
// with their clock period or period text, master positions, repeated
// locations), putting real cards on its master connectors, and generating its
// whole project through the outside tools (with the clocks the timing file
// creates besides the pins').
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "generator/Quillon.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

namespace board_test {

inline std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.ConnectorCount(); ++i) names.push_back(b.GetConnector(i)->Name());
    return names;
}

// Slots of every connector, empty ones included, in board order.
inline std::vector<int> SlotCounts(const TMainBoard& b) {
    std::vector<int> counts;
    for (int i = 0; i < b.ConnectorCount(); ++i) counts.push_back(b.GetConnector(i)->PinCount());
    return counts;
}

inline const TConnector* FindGroup(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// The first pin of that name on the board; null when there is none.
inline const TPin* FindPin(const TMainBoard& b, const std::string& name) {
    for (int c = 0; c < b.ConnectorCount(); ++c) {
        const TConnector* con = b.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i)
            if (con->GetPin(i) && con->GetPin(i)->Name() == name) return con->GetPin(i);
    }
    return nullptr;
}

// One expected on-board pin; a clock when Period or Text is given.
struct Spot {
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard = IOSTD_3V3_LVTTL;
    int Period = 0;
    const char* Text = nullptr;
};

inline void ExpectSpots(const TMainBoard& b, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.Name);
        const TPin* pin = FindPin(b, s.Name);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Location(), s.Location);
        EXPECT_EQ(pin->Direction(), s.Direction);
        EXPECT_EQ(pin->IoStandard(), s.Standard);
        EXPECT_EQ(pin->Index(), -1);
        const bool clock = s.Period != 0 || s.Text != nullptr;
        EXPECT_EQ(pin->IsClock(), clock ? 1 : 0);
        EXPECT_EQ(pin->ClockPeriod(), s.Period);
        EXPECT_EQ(pin->ClockPeriodText(), s.Text ? s.Text : "");
        EXPECT_TRUE(pin->BankName().empty());
    }
}

// Every clock pin of the board by name, with its period or period text.
inline std::map<std::string, std::string> Clocks(const TMainBoard& b) {
    std::map<std::string, std::string> clocks;
    for (int c = 0; c < b.ConnectorCount(); ++c) {
        const TConnector* con = b.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* pin = con->GetPin(i);
            if (pin && pin->IsClock())
                clocks[pin->Name()] = pin->ClockPeriodText().empty() ? std::to_string(pin->ClockPeriod()) + " ns"
                                                                     : pin->ClockPeriodText();
        }
    }
    return clocks;
}

// The positions (from 1) of a master connector that hold a pin, with its
// location, and those left empty.
struct Positions {
    std::vector<std::string> Locations;  // one per slot, "" for an empty slot
    int Placeholders = 0;
};
inline Positions MasterPositions(const TConnector& c) {
    Positions p;
    for (int i = 0; i < c.PinCount(); ++i) {
        const TPin* pin = c.GetPin(i);
        p.Locations.push_back(pin ? pin->Location() : "");
        if (pin && pin->Direction() == PIN_DIR_UNSPECIFIED && pin->IoStandard() == IOSTD_UNSPECIFIED &&
            pin->Name().empty())
            ++p.Placeholders;
    }
    return p;
}

// Locations that more than one active pin of the board holds, upper-cased,
// in order.
inline std::vector<std::string> RepeatedLocations(const TMainBoard& b) {
    std::map<std::string, int> uses;
    for (int c = 0; c < b.ConnectorCount(); ++c) {
        const TConnector* con = b.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* pin = con->GetPin(i);
            if (!pin || !pin->IsActive() || pin->Location().empty()) continue;
            std::string loc = pin->Location();
            std::transform(loc.begin(), loc.end(), loc.begin(), [](unsigned char ch) { return std::toupper(ch); });
            ++uses[loc];
        }
    }
    std::vector<std::string> repeated;
    for (const auto& [loc, n] : uses)
        if (n > 1) repeated.push_back(loc);
    return repeated;
}

// One real card onto a master connector, as the forms' attach steps do.
inline bool Attach(TMainBoard& board, int slotId, int card, const char* prefix, u8 ioStandard = IOSTD_3V3_LVTTL,
                   const char* customName = nullptr) {
    TConnector* master = board.FindMasterConnector(slotId);
    if (!master) return false;
    TDaughterBoard daughter;
    daughter.LoadCard(card, board.GetBoardId(), 0, ioStandard, customName);
    return daughter.UpdateMasterConnector(master, prefix);
}

// Writes the board's project into a fresh folder; the generator shows no box.
class Project {
public:
    Project(const TMainBoard& board, const std::string& name) : m_Name(name) {
        m_Folder = m_Dir / (name + "/");
        EXPECT_TRUE(platform::ForceDirectories(m_Folder));
        test_support::MessageRecorder boxes;
        TQuillon generator;
        m_Ok = generator.Generate(&board, File(".qpf"));
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    }
    bool Ok() const { return m_Ok; }
    const std::string& Folder() const { return m_Folder; }
    std::string File(const std::string& ext) const { return m_Folder + m_Name + ext; }

    // The Verilog compiler and linter on the top module, and the HTML checks.
    void CheckVerilogAndReport() const {
        if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(m_Folder, m_Name);
        if (test_support::HaveTool("verilator")) tool_check::VerilogLints(m_Folder, m_Name);
        tool_check::ReportIsWellFormed(File(".htm"));
    }
    // The settings and timing files under the command stubs (boardClocks: the
    // clocks the timing file creates besides those of the pins).
    void CheckSettingsAndTiming(const TMainBoard& board, int boardClocks) const {
        if (test_support::HaveTool("tclsh")) tool_check::SettingsAndTimingRun(board, m_Folder, m_Name, boardClocks);
    }

private:
    test_support::TempDir m_Dir;
    std::string m_Name;
    std::string m_Folder;
    bool m_Ok = false;
};

}  // namespace board_test
