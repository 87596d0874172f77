// The outside-tool checks of the boards' whole projects (BoardProjects.h).
#include "tests/boards/BoardProjects.h"

#include "support/TestSupport.h"
#include "tests/boards/MasterChecks.h"
#include "tests/generator/OutsideTools.h"
#include "tests/generator/ToolChecks.h"

using test_support::HaveTool;

namespace {

outside_tools::Sample ToolSample(const board_projects::Sample& s) { return {s.Name, s.Make, 0, false}; }

}  // namespace

TEST_P(BoardProjects, TopModuleCompilesWithTheIpFilesAndLints) {
    outside_tools::Project p(ToolSample(GetParam()));
    ASSERT_TRUE(p.Ok());
    if (HaveTool("iverilog")) tool_check::VerilogCompiles(p.Folder(), p.Name());
    if (HaveTool("verilator")) tool_check::VerilogLints(p.Folder(), p.Name());
}

TEST_P(BoardProjects, SettingsAndTimingFilesRunUnderTheCommandStubs) {
    outside_tools::Project p(ToolSample(GetParam()));
    ASSERT_TRUE(p.Ok());
    // The flag stays honest: set exactly when the board repeats a location,
    // which the settings file then assigns once, to the first pin.
    EXPECT_EQ(GetParam().RepeatsLocations, !pin_check::RepeatedLocations(p.Board()).empty());
    if (!HaveTool("tclsh")) GTEST_SKIP() << "tclsh missing";
    tool_check::SettingsAndTimingRun(p.Board(), p.Folder(), p.Name(), 0);
}

TEST_P(BoardProjects, ReportIsWellFormedHtml) {
    outside_tools::Project p(ToolSample(GetParam()));
    ASSERT_TRUE(p.Ok());
    tool_check::ReportIsWellFormed(p.File(".htm"));
}
