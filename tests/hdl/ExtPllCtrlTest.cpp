// The external-PLL controller against a model of the configuration device
// that decodes its frames.
#include <gtest/gtest.h>

#include "hdl/HdlTools.h"

using namespace hdl_test;

namespace {

SimResult RunBench(const std::string& plusargs) {
    return Simulate("ext_pll_ctrl_tb", {BenchDir() + "ext_pll_ctrl_tb.v", BenchDir() + "ext_pll_device.v", VerilogDir() + "EXT_PLL_CTRL.v"},
                    plusargs);
}

TEST(ExtPllCtrl, SendsTheCodesAndReadsThemBack) {
    SimResult sim = RunBench("");
    ASSERT_TRUE(sim.Compiled) << sim.Log;
    const std::vector<std::string> expected = {
        "READY 1",                 // idle after reset
        "READY 0",                 // busy right after the rising conf_wr
        "FRAME W 4 11 0",          // the codes of that moment
        "READY 1",
        "FRAME R",
        "READBACK 4 11 0",
        "FRAME W 12 1 7",          // conf_wr held high: one frame only
        "HELD",
        "FRAME W 3 5 6",           // a write, then a write and a read asked
        "FRAME W 8 9 10",          // for during it: both kept, write first
        "FRAME R",
        "READBACK 8 9 10",
        "FRAME R",                 // a device that does not answer
        "READBACK 15 15 15",
        "FINISH",
    };
    EXPECT_EQ(sim.Lines, expected) << sim.Log;
}

TEST(ExtPllCtrl, WritesWithConfRdLeftOpen) {
    SimResult sim = RunBench("+floating");
    ASSERT_TRUE(sim.Compiled) << sim.Log;
    const std::vector<std::string> expected = {"READY 1", "READY 0", "FRAME W 4 11 0", "READY 1", "FINISH"};
    EXPECT_EQ(sim.Lines, expected) << sim.Log;
}

}  // namespace
