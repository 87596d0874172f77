// The clock-chip blocks that the board model writes into a top-level module
// elaborate together with the controllers the program exports beside it:
// module names, port names and widths agree. The blocks are wrapped in a
// module whose ports are the signals the blocks name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>

#include "hdl/HdlTools.h"
#include "model/MainBoard.h"
#include "support/TestSupport.h"

using namespace hdl_test;

namespace {

struct BlockCase {
    const char* Name;
    u8 BoardId;
    std::function<void(TMainBoard&)> Configure;
    const char* Ports;                     // the wrapper's port list
    std::vector<std::string> Files;        // exported files
    std::vector<std::string> Instances;    // module names the text must instantiate
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<BlockCase> Cases() {
    const char* s5Ports =
        "input OSC_50_B3B, input CPU_RESET_n, output PLL_SCL, inout PLL_SDA, output CLOCK_SCL, inout CLOCK_SDA, "
        "output CLK_CE, output [2:0] CLK_OD, output [1:0] CLK_OS, output [1:0] CLK_PR, output CLK_RST_n";
    return {
        {"Nellox_X1", MAINBOARD_NELLOX_X1,
         [](TMainBoard& b) {
             b.m_Nellox_X1Config.bExtPLL = 1;
             b.m_Nellox_X1Config.nPllIndex[0] = 4;
             b.m_Nellox_X1Config.nPllIndex[1] = 12;
             b.m_Nellox_X1Config.nPllIndex[2] = 0;
         },
         "input OSC_50_BANK2, input CPU_RESET_n, output MAX_I2C_SCLK, inout MAX_I2C_SDAT",
         {"EXT_PLL_CTRL.v"},
         {"ext_pll_ctrl"}},
        {"Strelk", MAINBOARD_STRELK,
         [](TMainBoard& b) {
             b.m_StrelkConfig.bExtPLL = 1;
             b.m_StrelkConfig.nPllIndex[0] = 11;
         },
         "input OSC_50_BANK1, output MAX2_I2C_SCL, inout MAX2_I2C_SDA",
         {"EXT_PLL_CTRL.v"},
         {"ext_pll_ctrl"}},
        {"Ulvaran", MAINBOARD_ULVARAN,
         [](TMainBoard& b) {
             b.m_UlvaranConfig.nCdcm61001Index = 12;
             b.m_UlvaranConfig.nCdcm61004Index = 7;
             b.m_UlvaranConfig.nSi570Index = 6;
         },
         s5Ports, Join({"EXT_PLL_CTRL.v"}, Si570Files()),
         {"ext_pll_ctrl", "si570_controller"}},
        {"Tusvor", MAINBOARD_TUSVOR,
         [](TMainBoard& b) {
             b.m_TusvorConfig.nCdcm61004Index = 11;
             b.m_TusvorConfig.nSi570Index = 1;
         },
         s5Ports, Join({"CDCM6100x_Config.v"}, Si570Files()),
         {"CDCM6100x_Config", "si570_controller"}},
        {"Vessamor", MAINBOARD_VESSAMOR,
         [](TMainBoard& b) {
             b.m_VessamorConfig.nCdcm61004Index = 1;
             b.m_VessamorConfig.nSi570Index = 7;
         },
         s5Ports, Join({"CDCM6100x_Config.v"}, Si570Files()),
         {"CDCM6100x_Config", "si570_controller"}},
        {"Hollent", MAINBOARD_HOLLENT,
         [](TMainBoard& b) {
             b.m_HollentConfig.bExtPLL = 1;
             b.m_HollentConfig.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0] = 2;
             b.m_HollentConfig.nPllIndex[HOLLENT_PLL_SATA_HOST_REFCLK] = 1;
         },
         "input OSC_50_B3B, output LMK04906_CLK, inout LMK04906_DATAIN",
         {"EXT_PLL_CTRL.v"},
         {"ext_pll_ctrl"}},
    };
}

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.Name; }

// The board's blocks wrapped in module top.
std::string TopModule(const BlockCase& c) {
    TMainBoard board;
    board.m_BoardId = c.BoardId;
    c.Configure(board);
    return std::string("module top(") + c.Ports + ");\r\n" + board.GetVerilogExtra() + "\r\nendmodule\r\n";
}

class BoardBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(BoardBlocks, ElaborateWithTheExportedControllers) {
    ASSERT_TRUE(test_support::HaveTool("iverilog"));
    const BlockCase& c = GetParam();
    TMainBoard board;
    board.m_BoardId = c.BoardId;
    c.Configure(board);
    std::string extra = board.GetVerilogExtra();
    for (const std::string& m : c.Instances) EXPECT_NE(extra.find(m + " "), std::string::npos) << m;

    test_support::TempDir dir;
    std::string top = TopModule(c);
    test_support::WriteFile(dir / "top.v", top);
    std::string command = "iverilog -g2001 -Wall -o " + Quote(dir / "top.vvp") + " -s top " + Quote(dir / "top.v");
    for (const std::string& f : c.Files) command += " " + Quote(VerilogDir() + f);
    std::string out;
    EXPECT_EQ(test_support::RunCommand(command, &out), 0) << out << "\n" << top;
    // Width or port mismatches come as warnings. The blocks leave iStart and
    // conf_rd open on purpose; the controllers work so.
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        bool open = line.find("dangling input port") != std::string::npos &&
                    (line.find("(iStart)") != std::string::npos || line.find("(conf_rd)") != std::string::npos);
        EXPECT_TRUE(open) << line << "\n" << top;
    }
}

INSTANTIATE_TEST_SUITE_P(Ip, BoardBlocks, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BlockCase>& p) { return std::string(p.param.Name); });

// The blocks of Ulvaran (external PLL and Si570) and Tusvor (CDCM61004 and
// Si570) at work: the external-PLL frame carries the record's codes, the
// Si570 gets the dividers of the chosen frequency, the CDCM61004 the pins.
TEST(BoardBlocksAtWork, ProgramTheClockChips) {
    struct SimCase {
        const char* Name;
        const char* Defines;
        std::vector<std::string> Expected;   // lines that must appear
    };
    const SimCase sims[] = {
        // Si570 index 6 = 322.265625 MHz: HS_DIV 4 (code 0), N1 4 (code 3).
        {"Ulvaran", "`define HAS_EXT_PLL\n`define HAS_SI570\n",
         {"FRAME W 12 7 0", "W 7 00", "SI570 done=1", "FINISH"}},
        // CDCM61004 index 11 = 625 MHz: PR 11, OD 000; Si570 index 1 =
        // 100 MHz: HS_DIV 9 (code 5), N1 6 (code 5).
        {"Tusvor", "`define HAS_CDCM\n`define HAS_SI570\n",
         {"W 7 a1", "CDCM 11 000 01 1 1", "SI570 done=1", "FINISH"}},
    };
    for (const SimCase& sc : sims) {
        SCOPED_TRACE(sc.Name);
        const BlockCase* c = nullptr;
        std::vector<BlockCase> cases = Cases();
        for (const BlockCase& bc : cases)
            if (std::string(bc.Name) == sc.Name) c = &bc;
        ASSERT_TRUE(c);
        test_support::TempDir dir;
        test_support::WriteFile(dir / "defines.v", sc.Defines);
        test_support::WriteFile(dir / "top.v", TopModule(*c));
        std::vector<std::string> files = {dir / "defines.v", dir / "top.v", BenchDir() + "board_top_tb.v",
                                          BenchDir() + "ext_pll_device.v", BenchDir() + "si570_i2c_target.v"};
        for (const std::string& f : c->Files) files.push_back(VerilogDir() + f);
        SimResult sim = Simulate("board_top_tb", files);
        ASSERT_TRUE(sim.Compiled) << sim.Log;
        EXPECT_TRUE(LinesStartingWith(sim.Lines, "ERROR").empty()) << sim.Log;
        for (const std::string& line : sc.Expected)
            EXPECT_EQ(std::count(sim.Lines.begin(), sim.Lines.end(), line), 1) << line << "\n" << sim.Log;
    }
}

}  // namespace
