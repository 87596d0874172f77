// Helpers of the Stratix V and Arria 10 pin-table tests: looking at a filled
// board, attaching cards and memory modules as the board forms do, and
// generating a project that the outside tools then check.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generator/Quillon.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

namespace s5_test {

// A record of zeros with the board's id and size.
template <class Record>
Record Blank(u8 boardId) {
    Record r;
    std::memset(&r, 0, sizeof r);
    r.BoardId = boardId;
    r.Size = sizeof r;
    return r;
}

// Sets every flag byte from offset first to offset last (both included).
template <class Record>
void TickAll(Record& r, size_t first, size_t last) {
    std::memset(reinterpret_cast<unsigned char*>(&r) + first, 1, last - first + 1);
}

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

// The first connector of that name, or null.
inline const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// The first active pin of that name on the board, or null.
inline const TPin* FindPin(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        for (int s = 0; s < c->PinCount(); ++s)
            if (c->GetPin(s) && c->GetPin(s)->IsActive() && c->GetPin(s)->Name() == name) return c->GetPin(s);
    }
    return nullptr;
}

// An expected board pin: name, location, direction, standard.
struct PinRow {
    const char* Name;
    const char* Location;
    u8 Direction;
    u8 Standard;
};

inline void ExpectPins(const TMainBoard& b, std::initializer_list<PinRow> rows) {
    for (const PinRow& r : rows) {
        const TPin* pin = FindPin(b, r.Name);
        ASSERT_NE(pin, nullptr) << r.Name;
        EXPECT_EQ(pin->Location(), r.Location) << r.Name;
        EXPECT_EQ(pin->Direction(), r.Direction) << r.Name;
        EXPECT_EQ(pin->IoStandard(), r.Standard) << r.Name;
        EXPECT_EQ(pin->Index(), -1) << r.Name;
    }
}

// The clock of a pin as the timing file writes it: "" for a plain pin, the
// period text, or "<n>ns".
inline std::string ClockOf(const TPin* pin) {
    if (pin == nullptr || pin->IsClock() != 1) return "";
    if (!pin->ClockPeriodText().empty()) return pin->ClockPeriodText();
    return pin->ClockPeriod() != 0 ? platform::Format("%dns", pin->ClockPeriod()) : "";
}

// Locations (upper case) that two active, located pins of the board share,
// with the pins' names.
inline std::map<std::string, std::vector<std::string>> SharedLocations(const TMainBoard& b) {
    std::map<std::string, std::vector<std::string>> byLocation;
    for (int i = 0; i < b.ConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        for (int s = 0; s < c->PinCount(); ++s) {
            const TPin* p = c->GetPin(s);
            if (!p || !p->IsActive() || p->Location().empty()) continue;
            std::string key = p->Location();
            for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            byLocation[key].push_back(p->Name());
        }
    }
    std::map<std::string, std::vector<std::string>> shared;
    for (auto& [loc, names] : byLocation)
        if (names.size() > 1) shared[loc] = names;
    return shared;
}

// A master connector's slots: how many there are, how many hold a pin.
inline int LocatedSlots(const TConnector* c) {
    int n = 0;
    for (int s = 0; s < c->PinCount(); ++s)
        if (c->GetPin(s) != nullptr) ++n;
    return n;
}

// Attaches a card to the master of slotId as the board forms do; false when
// the form's Generate would fail.
inline bool AttachCard(TMainBoard& board, int slotId, int card, u8 ioStandard, const char* prefix) {
    TConnector* master = board.FindMasterConnector(slotId);
    if (!master) return false;
    TDaughterBoard daughter;
    daughter.LoadCard(card, board.GetBoardId(), 0, ioStandard, "");
    return daughter.UpdateMasterConnector(master, prefix);
}

// Attaches the DDR3 SO-DIMM module (upper-case names or not), differential
// strobes, "1.5 V" for its I2C and address-strap pins.
inline bool AttachDdr3(TMainBoard& board, int slotId, bool upper, const char* prefix) {
    TConnector* master = board.FindMasterConnector(slotId);
    if (!master) return false;
    TDaughterBoard daughter;
    if (upper)
        daughter.LoadDdr3SodimmUpper(true, IOSTD_1V5, IOSTD_1V5);
    else
        daughter.LoadDdr3Sodimm(true, IOSTD_1V5, IOSTD_1V5);
    return daughter.UpdateMasterConnector(master, prefix);
}

// A project generated from a filled board into its own folder.
class Project {
public:
    Project(std::unique_ptr<TMainBoard> board, const std::string& name) : m_Board(std::move(board)), m_Name(name) {
        m_Folder = m_Dir / (name + "/");
        if (!m_Board) return;
        EXPECT_TRUE(platform::ForceDirectories(m_Folder));
        test_support::MessageRecorder boxes;
        TQuillon q;
        m_Ok = q.Generate(m_Board.get(), File(".qpf"));
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().at(0);
    }
    bool Ok() const { return m_Ok; }
    const TMainBoard& Board() const { return *m_Board; }
    const std::string& Folder() const { return m_Folder; }
    std::string File(const std::string& ext) const { return m_Folder + m_Name + ext; }
    std::string Text(const std::string& ext) const { return test_support::ReadFile(File(ext)); }

    // The Verilog files written beside the top module.
    std::set<std::string> IpFiles() const {
        std::string listing;
        test_support::RunCommand("cd '" + m_Folder + "' && ls *.v", &listing);
        std::set<std::string> files;
        for (const std::string& f : tool_check::Words(listing))
            if (f != m_Name + ".v") files.insert(f);
        return files;
    }

    // The clocks of the timing file: port -> period text.
    std::map<std::string, std::string> SdcClocks() const {
        std::map<std::string, std::string> clocks;
        const std::string sdc = Text(".sdc");
        const std::regex line("create_clock -period \"?([^\" ]+( MHz)?)\"? \\[get_ports ([^\\]]+)\\]");
        for (auto it = std::sregex_iterator(sdc.begin(), sdc.end(), line); it != std::sregex_iterator(); ++it)
            clocks[(*it)[3]] = (*it)[1];
        return clocks;
    }

    // Every outside tool that is installed: the top module with the exported
    // controllers under the simulator's compiler and the linter, the settings
    // and timing files under the command stand-ins, the report under the HTML
    // checkers.
    void PassesTheTools(int boardClocks = 0) const {
        ASSERT_TRUE(m_Ok);
        if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(m_Folder, m_Name);
        if (test_support::HaveTool("verilator")) tool_check::VerilogLints(m_Folder, m_Name);
        if (test_support::HaveTool("tclsh")) tool_check::SettingsAndTimingRun(*m_Board, m_Folder, m_Name, boardClocks);
        tool_check::ReportIsWellFormed(File(".htm"));
    }

private:
    std::unique_ptr<TMainBoard> m_Board;
    std::string m_Name;
    test_support::TempDir m_Dir;
    std::string m_Folder;
    bool m_Ok = false;
};

// The files of the Si570 controller.
inline std::set<std::string> Si570Files() {
    return {"si570_controller.v", "clock_divider.v", "edge_detector.v", "i2c_bus_controller.v",
            "i2c_controller.v",   "i2c_reg_controller.v", "initial_config.v"};
}

}  // namespace s5_test
