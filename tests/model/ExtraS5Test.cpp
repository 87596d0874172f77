// The clock-chip blocks of Ulvaran, Tusvor and Vessamor.
#include <gtest/gtest.h>

#include "ModelTestHelpers.h"
#include "model/ExtraS5.h"
#include "support/TestSupport.h"

namespace {

// Every expected block is built from this separator, and all lines end in CRLF, so output with
// bare LF line ends fails every exact-text comparison below.
const std::string kRule = "//=======================================================\r\n";

const char* const kDesired[11] = {
    "assign desired_freq = 4'd0;  // 62.5 \tMHz",  "assign desired_freq = 4'd1;  // 75 \tMHz",
    "assign desired_freq = 4'd2;  // 100 \tMHz",   "assign desired_freq = 4'd3;  // 125 \tMHz",
    "assign desired_freq = 4'd4;  // 150 \tMHz",   "assign desired_freq = 4'd5;  // 156.25\tMHz",
    "assign desired_freq = 4'd6;  // 187.5 \tMHz", "assign desired_freq = 4'd7;  // 200 \tMHz",
    "assign desired_freq = 4'd8;  // 250 \tMHz",   "assign desired_freq = 4'd9;  // 312.5 \tMHz",
    "assign desired_freq = 4'd10; // 625 \tMHz",
};

// The index is 1-based into kDesired. The heading is passed in rather than taken from the table,
// so the tests check the generator's own two-decimal heading, e.g. index 1 gives "62.50".
std::string ExpectedCdcm61004(int index, const char* heading) {
    std::string s = "\r\n\r\n" + kRule + "//  Configure CDCM61004 as " + heading + " MHz ====================\r\n" +
                    kRule + "wire [3:0] desired_freq;\r\n\r\n";
    // Only the line whose k + 1 equals index loses its "//" prefix. For example, index 10 leaves
    // "4'd9; // 312.5" active and comments out the other ten lines.
    for (int k = 0; k < 11; ++k) s += std::string(k + 1 == index ? "" : "//") + kDesired[k] + "\r\n";
    s += "\r\n"
         "CDCM6100x_Config CDCM61004_Config_inst(\r\n"
         "\t.clk_50m(OSC_50_B3B),\r\n"
         "\t.recal_n(CPU_RESET_n),\r\n"
         "\t.desired_freq(desired_freq),\r\n"
         "\t.CLK_CE(CLK_CE),\r\n"
         "\t.CLK_OD(CLK_OD),\r\n"
         "\t.CLK_OS(CLK_OS),\r\n"
         "\t.CLK_PR(CLK_PR),\r\n"
         "\t.CLK_RST_n(CLK_RST_n)\r\n"
         ");\r\n"
         "\r\n";
    return s;
}

// The heading carries four decimals and mode is a 3-bit literal. The reset parameter lets a caller
// check that the generator places its second argument on iRST_n instead of a fixed net. This rule
// line has one more "=" than the CDCM61004 heading.
std::string ExpectedSi570(const char* heading, const char* mode, const char* reset = "CPU_RESET_n") {
    return "\r\n\r\n" + kRule + "//  Configure SI570 as " + heading + " MHz =====================\r\n" + kRule +
           "\r\n"
           "si570_controller si570_controller_inst(\r\n"
           "    .iCLK(OSC_50_B3B), // system   clock 50mhz \r\n"
           "    .iRST_n(" + reset + "), // system reset;\r\n"
           "    .iFREQ_MODE(" + mode + "),\r\n"
           "    .I2C_CLK(CLOCK_SCL),\r\n"
           "    .I2C_DATA(CLOCK_SDA),\r\n"
           "    .oController_Ready()\r\n"
           ");\r\n";
}

// The c and l arguments are the code and label of each of the three devices. The heading names
// only the first two, while all three codes and labels reach the assign lines through
// platform::Format.
std::string ExpectedExtPll(int c1, const char* l1, int c2, const char* l2, int c3, const char* l3) {
    return "\r\n\r\n" + kRule +
           "//  CDCM61001/CDCM61004 External PLL Configuration \r\n"
           "//      Configure CDCM61001 as " + l1 + "\r\n"
           "//      Configure CDCM61004 as " + l2 + "\r\n" +
           kRule +
           "\r\n"
           "//  Signal declarations\r\n"
           "wire [ 3: 0] clk1_set_wr, clk2_set_wr, clk3_set_wr;\r\n"
           "wire         rstn;\r\n"
           "wire         conf_ready;\r\n"
           "wire         counter_max;\r\n"
           "wire  [7:0]  counter_inc;\r\n"
           "reg   [7:0]  auto_set_counter;\r\n"
           "reg          conf_wr;\r\n"
           "\r\n"
           "//  Structural coding\r\n" +
           platform::Format("assign clk1_set_wr = 4'd%d; //%s\r\n", c1, l1) +
           platform::Format("assign clk2_set_wr = 4'd%d; //%s\r\n", c2, l2) +
           platform::Format("assign clk3_set_wr = 4'd%d; //%s\r\n", c3, l3) +
           "\r\n"
           "assign rstn = CPU_RESET_n;\r\n"
           "assign counter_max = &auto_set_counter;\r\n"
           "assign counter_inc = auto_set_counter + 1'b1;\r\n"
           "\r\n"
           "always @(posedge OSC_50_B3B or negedge rstn)\r\n"
           "\tif(!rstn)\r\n"
           "\tbegin\r\n"
           "\t\tauto_set_counter <= 0;\r\n"
           "\t\tconf_wr <= 0;\r\n"
           "\tend \r\n"
           "\telse if (counter_max)\r\n"
           "\t\tconf_wr <= 1;\r\n"
           "\telse\r\n"
           "\t\tauto_set_counter <= counter_inc;\r\n"
           "\r\n"
           "\r\n"
           "ext_pll_ctrl ext_pll_ctrl_Inst(\r\n"
           "\t.osc_50(OSC_50_B3B), //50MHZ\r\n"
           "\t.rstn(rstn),\r\n"
           "\r\n"
           "\t// device 1 (SFP1G_REFCLK_p)\r\n"
           "\t.clk1_set_wr(clk1_set_wr),\r\n"
           "\t.clk1_set_rd(),\r\n"
           "\r\n"
           "\t// device 2 (SATA_HOST_REFCLK_p/SATA_DEVICE_REFCLK_p)\r\n"
           "\t.clk2_set_wr(clk2_set_wr),\r\n"
           "\t.clk2_set_rd(),\r\n"
           "\r\n"
           "\t// device 3 (reserved)\r\n"
           "\t.clk3_set_wr(clk3_set_wr),\r\n"
           "\t.clk3_set_rd(),\r\n"
           "\r\n"
           "\t// setting trigger\r\n"
           "\t.conf_wr(conf_wr), // 1T 50MHz \r\n"
           "\t.conf_rd(), // 1T 50MHz\r\n"
           "\r\n"
           "\t// status \r\n"
           "\t.conf_ready(conf_ready),\r\n"
           "\r\n"
           "\t// 2-wire interface \r\n"
           "\t.max_sclk(PLL_SCL),\r\n"
           "\t.max_sdat(PLL_SDA)\r\n"
           "\r\n"
           ");\r\n";
}

// The board is returned on the heap and the caller owns it; the Ulvaran test wraps each one in a
// unique_ptr.
TMainBoard* Ulvaran(i32 si570, i32 cdcm61004, i32 cdcm61001) {
    TMainBoard* board = new TMainBoard;
    board->m_BoardId = MAINBOARD_ULVARAN;
    board->m_UlvaranConfig.nSi570Index = si570;
    board->m_UlvaranConfig.nCdcm61004Index = cdcm61004;
    board->m_UlvaranConfig.nCdcm61001Index = cdcm61001;
    return board;
}

}  // namespace

// Index 10 gives the 312.50 block, 1 the first table line and 11 the last. Index 6 is checked only
// through its heading, which shows the 156.25 heading is printed with two decimals.
TEST(Cdcm61004Block, ExactText) {
    EXPECT_EQ(GetCdcm61004Verilog(10), ExpectedCdcm61004(10, "312.50"));
    EXPECT_EQ(GetCdcm61004Verilog(1), ExpectedCdcm61004(1, "62.50"));
    EXPECT_EQ(GetCdcm61004Verilog(11), ExpectedCdcm61004(11, "625.00"));
    EXPECT_NE(GetCdcm61004Verilog(6).find("//  Configure CDCM61004 as 156.25 MHz"), std::string::npos);
}

// Indexes 0 and 12 sit just outside the valid range 1..11, and 255 is the largest u8. Each must
// yield an empty string rather than a block with every line commented out.
TEST(Cdcm61004Block, IndexOutsideTheTableGivesNoBlock) {
    for (int index : {0, 12, 13, 255}) EXPECT_EQ(GetCdcm61004Verilog(u8(index)), "") << index;
}

// In these samples the mode is index - 1 in binary: 1 gives 3'b000, 6 gives 3'b101 and 7 gives
// 3'b110. Indexes 0 and 8 fall outside 1..7 and give no text.
TEST(Si570Block, ExactText) {
    EXPECT_EQ(GetSi570Verilog(1, "CPU_RESET_n"), ExpectedSi570("100.0000", "3'b000"));
    EXPECT_EQ(GetSi570Verilog(6, "CPU_RESET_n"), ExpectedSi570("322.2650", "3'b101"));
    EXPECT_EQ(GetSi570Verilog(7, "RST"), ExpectedSi570("644.5312", "3'b110", "RST"));
    for (int index : {0, 8, 255}) EXPECT_EQ(GetSi570Verilog(u8(index), "CPU_RESET_n"), "") << index;
}

// Codes 13 and 255 are unknown, so both the written code and the label fall back to 0 and
// "Unchange". The known code 2 in the same array is still kept with its label "62.5 MHz".
TEST(ExtPllBlock, ExactText) {
    const u8 codes[3] = {0, 1, 0};
    EXPECT_EQ(GetCdcmExtPllVerilog(codes), ExpectedExtPll(0, "Unchange", 1, "Disabled", 0, "Unchange"));
    const u8 codes2[3] = {12, 7, 0};
    EXPECT_EQ(GetCdcmExtPllVerilog(codes2), ExpectedExtPll(12, "625 MHz", 7, "156.25 MHz", 0, "Unchange"));
    const u8 unknown[3] = {13, 2, 255};
    EXPECT_EQ(GetCdcmExtPllVerilog(unknown), ExpectedExtPll(0, "Unchange", 2, "62.5 MHz", 0, "Unchange"));
}

// Index 0 leaves the Si570 out. The external PLL block appears unless both CDCM indexes are 1, and
// it comes before the Si570 block. In "codes outside the table", 257 gives code 0 rather than 1,
// and Si570 index 257 gives no block rather than the 100 MHz one, so values are not cut down to u8
// before the range check.
TEST(Ulvaran, Blocks) {
    struct Case {
        const char* What;
        i32 Si570, Cdcm61004, Cdcm61001;
        std::string Text;
    } cases[] = {
        {"nothing used", 0, 1, 1, ""},
        {"CDCM61001 unchanged", 0, 1, 0, ExpectedExtPll(0, "Unchange", 1, "Disabled", 0, "Unchange")},
        {"CDCM61001 at 625", 0, 1, 12, ExpectedExtPll(12, "625 MHz", 1, "Disabled", 0, "Unchange")},
        {"Si570 only", 4, 1, 1, ExpectedSi570("250.0000", "3'b011")},
        {"both", 2, 9, 1,
         ExpectedExtPll(1, "Disabled", 9, "200 MHz", 0, "Unchange") + ExpectedSi570("125.0000", "3'b001")},
        {"codes outside the table", 0, 257, -1, ExpectedExtPll(0, "Unchange", 0, "Unchange", 0, "Unchange")},
        {"Si570 index outside the table", 8, 1, 1, ""},
        {"negative Si570 index", -7, 1, 1, ""},
        {"Si570 index 257", 257, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // The unique_ptr frees each heap board once its case is checked.
        std::unique_ptr<TMainBoard> board(Ulvaran(c.Si570, c.Cdcm61004, c.Cdcm61001));
        EXPECT_EQ(board->GetVerilogExtra(), c.Text) << c.What;
    }
}

// Both boards must give the same text for the same indexes, with the CDCM61004 block ahead of the
// Si570 block. An index of 257 or 1 << 20 must not wrap to a valid index; 257 cut to u8 would be
// 1.
TEST(TusvorAndVessamor, Blocks) {
    struct Case {
        const char* What;
        i32 Si570, Cdcm61004;
        std::string Text;
    } cases[] = {
        {"neither", 0, 0, ""},
        {"CDCM61004 at 312.5", 0, 10, ExpectedCdcm61004(10, "312.50")},
        {"Si570 only", 6, 0, ExpectedSi570("322.2650", "3'b101")},
        {"both: CDCM first", 1, 11, ExpectedCdcm61004(11, "625.00") + ExpectedSi570("100.0000", "3'b000")},
        {"indexes outside the tables", 8, 12, ""},
        {"negative indexes", -1, -256, ""},
        {"large indexes", 1 << 20, 257, ""},
    };
    // Fresh boards are built for each case, so no configuration carries over from one case to the
    // next.
    for (const Case& c : cases) {
        TMainBoard tusvor;
        tusvor.m_BoardId = MAINBOARD_TUSVOR;
        tusvor.m_TusvorConfig.nSi570Index = c.Si570;
        tusvor.m_TusvorConfig.nCdcm61004Index = c.Cdcm61004;
        EXPECT_EQ(tusvor.GetVerilogExtra(), c.Text) << "Tusvor: " << c.What;

        TMainBoard vessamor;
        vessamor.m_BoardId = MAINBOARD_VESSAMOR;
        vessamor.m_VessamorConfig.nSi570Index = c.Si570;
        vessamor.m_VessamorConfig.nCdcm61004Index = c.Cdcm61004;
        EXPECT_EQ(vessamor.GetVerilogExtra(), c.Text) << "Vessamor: " << c.What;
    }
}
