// Checks of a generated project by real tools: the Verilog simulator and
// linter, a Tcl interpreter with stand-ins for the vendor's commands, and two
// HTML checkers. Each check reports through gtest expectations; the callers
// test for the simulator, the linter and tclsh first (test_support::HaveTool),
// the report check uses whichever HTML checker is installed.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

namespace tool_check {

// The non-empty lines of a tool's output.
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

inline std::string Script(const char* name) {
    return std::string(QUILLON_SOURCE_DIR) + "/tests/generator/" + name;
}

// Runs a command in a folder (ending in the separator).
inline int RunIn(const std::string& folder, const std::string& command, std::string* output) {
    return test_support::RunCommand("cd '" + folder + "' && " + command, output);
}

// The top module <name>.v compiles with every other .v file of the folder (the
// IP files) under a small test bench that instantiates it; the bench and the
// top module give no remark but the open ports the bench leaves.
inline void VerilogCompiles(const std::string& folder, const std::string& name) {
    test_support::WriteFile(folder + "tb.v", "module tb;\n  " + name + " dut();\nendmodule\n");
    std::string out;
    int rc = RunIn(folder, "iverilog -g2005 -Wall -o /dev/null -s tb tb.v $(ls *.v | grep -v '^tb\\.v$')", &out);
    EXPECT_EQ(rc, 0) << out;
    // The test bench leaves every port open, and the board's clock-chip
    // instances leave the controllers' unused inputs open: no other remark
    // about the bench or the top module (no implicit net, for one).
    for (const std::string& line : OutputLines(out)) {
        if (line.rfind("tb.v:", 0) == 0 || line.rfind(name + ".v:", 0) == 0) {
            EXPECT_NE(line.find("dangling input port"), std::string::npos) << line;
        }
    }
    RunIn(folder, "rm -f tb.v", nullptr);
}

// The top module passes the linter without a remark; the other .v files of the
// folder are read but not linted (their warnings are their own).
inline void VerilogLints(const std::string& folder, const std::string& name) {
    std::string waivers = "`verilator_config\n";
    std::string others;
    std::string listing;
    RunIn(folder, "ls *.v", &listing);
    for (const std::string& file : Words(listing)) {
        if (file == name + ".v") continue;
        waivers += "lint_off -file \"*" + file + "\"\n";
        others += " " + file;
    }
    test_support::WriteFile(folder + "waivers.vlt", waivers);
    std::string out;
    // A module of ports only: its outputs are undriven and its inputs unused;
    // board instances leave controller pins open on purpose.
    int rc = RunIn(folder,
                   "verilator --lint-only -Wall -Wno-UNDRIVEN -Wno-UNUSED -Wno-PINCONNECTEMPTY -Wno-PINMISSING "
                   "waivers.vlt --top-module " +
                       name + " " + name + ".v" + others,
                   &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "");
    RunIn(folder, "rm -f waivers.vlt", nullptr);
}

// The locations the board-specific lines of the settings file assign (pads
// that are not pins of the board's connectors).
inline int ExtraLocationCount(const TMainBoard& board) {
    const std::string extra = board.GetQsfExtraAssignments();
    int count = 0;
    for (size_t at = extra.find("set_location_assignment"); at != std::string::npos;
         at = extra.find("set_location_assignment", at + 1))
        ++count;
    return count;
}

// The settings and timing files run under the stand-in commands: every
// command and option is one these files may use, no location is assigned
// twice, every located pin has a standard, delays use created clocks; and the
// counts of locations, standards and clocks match the board (boardClocks: the
// clocks the timing file creates besides those of the pins). A location that
// several active pins ask for is assigned once (to the first of them), so the
// locations counted are the distinct ones, without regard to case.
// What the stand-ins report for a board's project: the locations the
// settings assign (each once, and the pads the board's own lines place), the
// pins with a standard, and the clocks the timing file creates (boardClocks:
// those besides the pins').
inline std::string ExpectedStubReport(const TMainBoard& board, const std::string& name, int boardClocks) {
    int written = 0, clocks = boardClocks;
    std::set<std::string> locations;  // lower case
    for (int c = 0; c < board.ConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* pin = con->GetPin(i);
            if (!pin || pin->Direction() == PIN_DIR_NONE || pin->Direction() == PIN_DIR_UNSPECIFIED) continue;
            ++written;
            if (!pin->Location().empty()) locations.insert(platform::LowerCase(pin->Location()));
            if (pin->IsClock() == 1 && (!pin->ClockPeriodText().empty() || pin->ClockPeriod() != 0)) ++clocks;
        }
    }
    return platform::Format("locations=%d standards=%d clocks=%d sdc_file=%s.sdc",
                            static_cast<int>(locations.size()) + ExtraLocationCount(board), written, clocks,
                            name.c_str());
}

inline void SettingsAndTimingRun(const TMainBoard& board, const std::string& folder, const std::string& name,
                                 int boardClocks) {
    std::string out;
    int rc = test_support::RunCommand("tclsh '" + Script("quartus_stub.tcl") + "' '" + folder + name + ".qsf' '" +
                                          folder + name + ".sdc'",
                                      &out);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, ExpectedStubReport(board, name, boardClocks) + "\n");
    // The timing file the settings name is the one written.
    EXPECT_TRUE(platform::FileExists(folder + name + ".sdc"));
}

// The report parses as HTML (each checker that is installed). Tidy's remaining
// warnings all come from the report's fixed, old-fashioned markup, or from
// connector names with blanks (two in a row, or one at the end) used as link
// anchors; never from the pin names.
inline void ReportIsWellFormed(const std::string& htmPath) {
    std::string out;
    if (test_support::HaveTool("xmllint")) {
        EXPECT_EQ(test_support::RunCommand("xmllint --html --noout '" + htmPath + "'", &out), 0) << out;
        EXPECT_EQ(out, "");
    }
    if (test_support::HaveTool("tidy")) {
        int rc = test_support::RunCommand("tidy -q -e '" + htmPath + "'", &out);
        EXPECT_LE(rc, 1) << out;  // 2 would be errors
        const std::regex known(
            "line [0-9]+ column [0-9]+ - Warning: ("
            "<(h1|h2|td|th|caption)> attribute \"align\" not allowed for HTML5"
            "|<th> attribute \"bgcolor\" has invalid value \"Khaki\""
            "|<br> isn't allowed in <table> elements"
            "|missing </a> before <li>"
            "|discarding unexpected </a>"
            "|inserting missing 'title' element"
            "|missing <!DOCTYPE> declaration"
            "|<a> cannot copy name attribute to id"
            "|<a> escaping malformed URI reference"
            "|<a> discarding whitespace in URI reference"
            "|<a> illegal characters found in URI)");
        for (const std::string& line : OutputLines(out)) EXPECT_TRUE(std::regex_match(line, known)) << line;
    }
}

// A project a board form wrote (no board model at hand): the top module
// compiles and lints, the settings and timing files run under the stand-in
// commands, the report parses. Each tool that is missing is left out.
inline void ProjectPassesTheTools(const std::string& folder, const std::string& name) {
    if (test_support::HaveTool("iverilog")) VerilogCompiles(folder, name);
    if (test_support::HaveTool("verilator")) VerilogLints(folder, name);
    if (test_support::HaveTool("tclsh")) {
        std::string out;
        const int rc = test_support::RunCommand(
            "tclsh '" + Script("quartus_stub.tcl") + "' '" + folder + name + ".qsf' '" + folder + name + ".sdc'", &out);
        EXPECT_EQ(rc, 0) << out;
        EXPECT_EQ(out.rfind("locations=", 0), 0u) << out;
    }
    ReportIsWellFormed(folder + name + ".htm");
}

}  // namespace tool_check
