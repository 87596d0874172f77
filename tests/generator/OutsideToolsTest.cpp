// Generated projects of several hand-built boards, checked by real tools: the
// Verilog simulator and linter, a Tcl interpreter with stand-ins for the
// vendor's commands, and two HTML checkers.
#include "tests/generator/OutsideTools.h"
#include "tests/generator/ToolChecks.h"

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
    // Two locations asked for by several pins: each is assigned once.
    {"shared", sample::SharedLocationBoard, 1, false},
};

}  // namespace

// (a) The top module compiles with the IP files beside it, instantiated by a
// small test bench; the top file itself gives no warning (no implicit nets).
TEST_P(OutsideTools, VerilogCompilesWithTheIpFiles) {
    if (!HaveTool("iverilog")) GTEST_SKIP() << "iverilog missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    tool_check::VerilogCompiles(p.Folder(), p.Name());
    if (GetParam().HasIp) {
        std::string listing;
        p.Run("ls *.v | wc -l", &listing);
        EXPECT_GE(std::stoi(listing), 8);  // top and at least seven controller files
    }
}

TEST_P(OutsideTools, VerilogPassesTheLinter) {
    if (!HaveTool("verilator")) GTEST_SKIP() << "verilator missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    tool_check::VerilogLints(p.Folder(), p.Name());
}

// (b) The settings and timing files run under the stand-in commands.
TEST_P(OutsideTools, SettingsAndTimingFilesRunUnderTheCommandStubs) {
    if (!HaveTool("tclsh")) GTEST_SKIP() << "tclsh missing";
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    tool_check::SettingsAndTimingRun(p.Board(), p.Folder(), p.Name(), GetParam().BoardClocks);
}

// (c) The report parses as HTML.
TEST_P(OutsideTools, ReportIsWellFormedHtml) {
    Project p(GetParam());
    ASSERT_TRUE(p.Ok());
    tool_check::ReportIsWellFormed(p.File(".htm"));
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
        int rc = RunCommand("tclsh '" + tool_check::Script("quartus_stub.tcl") + "' '" + (dir / "t.qsf") + "' '" +
                                (dir / "t.sdc") + "'",
                            &out);
        if (c.Fault.empty()) {
            EXPECT_EQ(rc, 0) << out;
        } else {
            EXPECT_EQ(rc, 1) << c.Fault;
            EXPECT_NE(out.find(c.Fault), std::string::npos) << out;
        }
    }
}
