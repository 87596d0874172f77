// Generated projects of several hand-built boards, checked by real tools: the
// Verilog simulator and linter, a Tcl interpreter with stand-ins for the
// vendor's commands, and two HTML checkers.
#include <regex>
#include <sstream>

#include "tests/generator/OutsideTools.h"

using outside_tools::Project;
using outside_tools::Sample;
using test_support::HaveTool;
using test_support::RunCommand;
using test_support::TempDir;

namespace {

// Hand-built boards; boards with real card tables instantiate the same
// checks in RealCardProjectsTest.cpp.
const Sample kSamples[] = {
    // The JTAG clock.
    {"elverin", sample::ElverinBoard, 1, false},
    {"morvath", sample::HsmcBoard, 0, false},
    // The video, SDRAM, two audio and VGA clocks, and JTAG.
    {"abrisk", sample::AbriskBoard, 6, false},
    {"ulvaran", sample::UlvaranBoard, 0, true},
    {"vessamor", sample::VessamorBoard, 0, true},
};

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Script(const char* name) { return std::string(QUILLON_SOURCE_DIR) + "/tests/generator/" + name; }

}  // namespace

// (a) The top module compiles with the IP files beside it, instantiated by a
// small test bench; the top file itself gives no warning (no implicit nets).
TEST_P(OutsideTools, VerilogCompilesWithTheIpFiles) {
    if (!HaveTool("iverilog")) GTEST_SKIP() << "iverilog missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    test_support::WriteFile(p.Folder() + "tb.v", "module tb;\n  " + p.Name() + " dut();\nendmodule\n");
    std::string out;
    int rc = p.Run("iverilog -g2005 -Wall -o /dev/null -s tb tb.v $(ls *.v | grep -v '^tb\\.v$')", &out);
    EXPECT_EQ(rc, 0) << out;
    // The test bench leaves every port open, and the board's clock-chip
    // instances leave the controllers' unused inputs open: no other remark
    // about the bench or the top module (no implicit net, for one).
    for (const std::string& line : OutputLines(out)) {
        if (line.rfind("tb.v:", 0) == 0 || line.rfind(p.Name() + ".v:", 0) == 0) {
            EXPECT_NE(line.find("dangling input port"), std::string::npos) << line;
        }
    }
    if (GetParam().HasIp) {
        std::string listing;
        p.Run("ls *.v | wc -l", &listing);
        EXPECT_GE(std::stoi(listing), 9);  // top, tb and at least seven controller files
    }
}

TEST_P(OutsideTools, VerilogPassesTheLinter) {
    if (!HaveTool("verilator")) GTEST_SKIP() << "verilator missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    // The controllers beside the top module are read but not linted here;
    // their warnings are their own.
    std::string waivers = "`verilator_config\n";
    std::string others;
    std::string listing;
    p.Run("ls *.v", &listing);
    for (const std::string& file : sample::Words(listing)) {
        if (file == p.Name() + ".v") continue;
        waivers += "lint_off -file \"*" + file + "\"\n";
        others += " " + file;
    }
    test_support::WriteFile(p.Folder() + "waivers.vlt", waivers);
    std::string out;
    // A module of ports only: its outputs are undriven and its inputs unused;
    // board instances leave controller pins open on purpose.
    int rc = p.Run("verilator --lint-only -Wall -Wno-UNDRIVEN -Wno-UNUSED -Wno-PINCONNECTEMPTY -Wno-PINMISSING "
                   "waivers.vlt --top-module " +
                       p.Name() + " " + p.Name() + ".v" + others,
                   &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(out, "");
}

// (b) The settings and timing files run under the stand-in commands: every
// command and option is one these files may use, no location is assigned
// twice, every located pin has a standard, delays use created clocks.
TEST_P(OutsideTools, SettingsAndTimingFilesRunUnderTheCommandStubs) {
    if (!HaveTool("tclsh")) GTEST_SKIP() << "tclsh missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    int located = 0, written = 0, clocks = GetParam().BoardClocks;
    for (int c = 0; c < p.Board().ConnectorCount(); ++c) {
        const TConnector* con = p.Board().GetConnector(c);
        for (int i = 0; i < con->PinCount(); ++i) {
            const TPin* pin = con->GetPin(i);
            if (!pin || pin->Direction() == PIN_DIR_NONE || pin->Direction() == PIN_DIR_UNSPECIFIED) continue;
            ++written;
            if (!pin->Location().empty()) ++located;
            if (pin->IsClock() == 1 && (!pin->ClockPeriodText().empty() || pin->ClockPeriod() != 0)) ++clocks;
        }
    }
    std::string out;
    int rc = RunCommand("tclsh '" + Script("quartus_stub.tcl") + "' '" + p.File(".qsf") + "' '" + p.File(".sdc") + "'",
                        &out);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, platform::Format("locations=%d standards=%d clocks=%d sdc_file=%s.sdc\n", located, written,
                                    clocks, p.Name().c_str()));
    // The timing file the settings name is the one written.
    EXPECT_TRUE(platform::FileExists(p.File(".sdc")));
}

// (c) The report parses as HTML. Tidy's remaining warnings all come from the
// report's fixed, old-fashioned markup, never from the names in it.
TEST_P(OutsideTools, ReportIsWellFormedHtml) {
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    std::string out;
    if (HaveTool("xmllint")) {
        EXPECT_EQ(RunCommand("xmllint --html --noout '" + p.File(".htm") + "'", &out), 0) << out;
        EXPECT_EQ(out, "");
    }
    if (HaveTool("tidy")) {
        int rc = RunCommand("tidy -q -e '" + p.File(".htm") + "'", &out);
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
            "|<a> illegal characters found in URI)");
        for (const std::string& line : OutputLines(out)) EXPECT_TRUE(std::regex_match(line, known)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, OutsideTools, ::testing::ValuesIn(kSamples), outside_tools::SampleName);

// A report whose texts hold markup characters still parses: they are escaped.
TEST(OutsideToolsReport, EscapedTextsKeepTheReportValid) {
    if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
    TempDir dir;
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    TConnector* c = new TConnector("GPIO_0", "GPIO connect to PUJ - 4.3\" LCD & <Touch>", CONNECTOR_GPIO40);
    c->SetDaughterType(CONNECTOR_GPIO40);
    board.AddConnector(c);
    sample::Group(board, "A<B>\"&")->AddPin(sample::Pin("X", "A1", PIN_DIR_INPUT));
    TQuillon q;
    ASSERT_TRUE(q.WriteHtmlReport(&board, dir / "r.htm"));
    std::string out;
    EXPECT_EQ(RunCommand("xmllint --html --noout '" + (dir / "r.htm") + "'", &out), 0) << out;
    EXPECT_EQ(out, "");
}

// The stand-ins catch the faults they are there for.
TEST(OutsideToolsStubs, CommandStubsRejectFaultyFiles) {
    if (!HaveTool("tclsh")) GTEST_SKIP() << "tclsh missing";
    const std::string head =
        "set_global_assignment -name FAMILY \"Cyclone V\"\r\nset_global_assignment -name DEVICE X\r\n"
        "set_global_assignment -name TOP_LEVEL_ENTITY \"t\"\r\nset_global_assignment -name SDC_FILE t.sdc\r\n";
    const std::string pin = "set_location_assignment PIN_A1 -to LED[0]\r\n"
                            "set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to LED[0]\r\n";
    struct Case {
        std::string Qsf, Sdc, Fault;  // Fault empty: accepted
    };
    const Case cases[] = {
        {head + pin, "create_clock -period 20.000ns [get_ports LED[0]]\r\n", ""},
        {head + pin + "set_location_assignment PIN_a1 -to LED[1]\r\n", "", "location a1 assigned to LED[0]"},
        {head + "set_location_assignment PIN_B2 -to X\r\n", "", "pin X is located but has no I/O standard"},
        {head + pin + "set_instance_assignment -name IO_STANDARD \"\" -to Y\r\n", "", "unknown I/O standard"},
        {head + pin + "set_global_assignment -name FAMILY \"Cyclone V\"\r\n", "", "FAMILY given twice"},
        {head + pin + "set_location_assignment PIN_C3 -to\r\n", "", "set_location_assignment"},
        {head + pin + "set_global_assignment -name BOGUS 1\r\n", "", "unexpected global assignment BOGUS"},
        {head + pin, "set_input_delay -clock nope 1 [get_ports X]\r\n", "not created"},
        {head + pin, "create_clock -period \"fast\" [get_ports X]\r\n", "period"},
        {head + pin, "create_clock -period 1 -waveform {0 1} [get_ports X]\r\n", "option -waveform"},
        {head + pin, "remove_clock X\r\n", "unknown command"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        test_support::WriteFile(dir / "t.qsf", c.Qsf);
        test_support::WriteFile(dir / "t.sdc", c.Sdc);
        std::string out;
        int rc = RunCommand("tclsh '" + Script("quartus_stub.tcl") + "' '" + (dir / "t.qsf") + "' '" + (dir / "t.sdc") +
                                "'",
                            &out);
        if (c.Fault.empty()) {
            EXPECT_EQ(rc, 0) << out;
        } else {
            EXPECT_EQ(rc, 1) << c.Fault;
            EXPECT_NE(out.find(c.Fault), std::string::npos) << out;
        }
    }
}
