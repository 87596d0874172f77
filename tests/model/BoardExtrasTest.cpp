// Board-specific settings lines, board-specific Verilog and the clock-chip
// frequency tables.
#include <gtest/gtest.h>

#include <cstring>

#include "ModelTestHelpers.h"
#include "support/TestSupport.h"

using test_support::AssertionError;

namespace {

// N is the reserve-nCEO line with its CRLF, and N0 below is the same line without one. The Drumak,
// Havrin and Jostel cases show their text ending without a line end.
const std::string N =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string N0 = "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";
// R is the rule line that frames the headed blocks (Yarlock, Dunmoth, Wendrip LVDS).
const std::string R = "#============================================================\r\n";
// These reserve lines make up the Rovany and Pashtel expectations. Their order in each case string
// is the order the board writes them.
const std::string D0 = "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string D1 = "set_global_assignment -name RESERVE_DATA1_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string FN = "set_global_assignment -name RESERVE_FLASH_NCE_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string DC = "set_global_assignment -name RESERVE_DCLK_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";

// Toggle builds the line the Wendrip LVDS block writes for each target. The target is pasted
// verbatim, so any prefix or spacing in it appears in the output.
std::string Toggle(const std::string& target) {
    return "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to " + target + "\r\n";
}

// A board of the given id with one group whose active pins sit on the
// locations (a trailing '-' marks a pin of direction 0).
std::unique_ptr<TMainBoard> BoardWithPins(u8 id, std::initializer_list<const char*> locations) {
    // The board holds exactly one connector "G" with pins named P0, P1 and so on in the order of
    // the locations. An empty list gives a connector with no pins.
    auto board = std::make_unique<TMainBoard>();
    board->m_BoardId = id;
    TConnector* c = new TConnector("G", "", CONNECTOR_NONE);
    int n = 0;
    for (const char* loc : locations) {
        std::string l = loc;
        // The marker is stripped before the location is stored, so "K22-" places a pin at K22 with
        // PIN_DIR_NONE. The Quenlo case shows such a pin does not trigger the K22 line.
        bool off = !l.empty() && l.back() == '-';
        if (off) l.pop_back();
        c->AddPin(new TPin(platform::Format("P%d", n++), l, off ? PIN_DIR_NONE : PIN_DIR_INPUT, 8));
    }
    board->AddConnector(c);
    return board;
}

}  // namespace

// Each case compares the whole extra text for one set of pin locations. "k22" shows that location
// matching ignores case. Rovany shows the output order belongs to the board, not the pin list: C1
// alone gives FN, D0, D1, DC, and adding F16 puts N first. Two Dunmoth config pins still yield one
// block. On Nellox_X1, a pin on a termination location removes that location's line.
TEST(QsfExtra, LocationDependentLines) {
    struct Case {
        const char* What;
        u8 Id;
        std::initializer_list<const char*> Used;
        std::string Text;
    } cases[] = {
        {"Quenlo without K22", MAINBOARD_QUENLO, {"K21", "K22-"}, ""},
        {"Quenlo with K22", MAINBOARD_QUENLO, {"k22"}, N},
        {"Drumak ends without line end", MAINBOARD_DRUMAK, {"W20"}, N0},
        {"Havrin", MAINBOARD_HAVRIN, {"AE24"}, N0},
        {"Jostel", MAINBOARD_JOSTEL, {"AD25"}, N0},
        {"Lumbrid without P28", MAINBOARD_LUMBRID, {},
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n"},
        {"Lumbrid with P28", MAINBOARD_LUMBRID, {"P28"},
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n" + N},
        {"Rovany with C1 only", MAINBOARD_ROVANY, {"C1"}, FN + D0 + D1 + DC},
        {"Rovany with F16 and C1", MAINBOARD_ROVANY, {"C1", "F16"}, N + FN + D0 + D1 + DC},
        {"Tavrel", MAINBOARD_TAVREL, {"P28"}, N},
        {"Pashtel, all three", MAINBOARD_PASHTEL, {"E18", "H3", "D1"}, D1 + D0 + N},
        {"Pashtel, H3 only", MAINBOARD_PASHTEL, {"H3"}, D0},
        {"Yarlock without P9", MAINBOARD_YARLOCK, {}, ""},
        {"Yarlock with P9", MAINBOARD_YARLOCK, {"P9"},
         "\r\n" + R + "# Transceiver \r\n" + R +
             "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
             "HSMC_REF_CLK_p\r\n\r\n"},
        {"Dunmoth with E9 only", MAINBOARD_DUNMOTH, {"E9"},
         "\r\n" + R + "# disable config pin so bank8 can use 1.2V \r\n" + R +
             "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
             "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
             "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n\r\n"},
        {"Dunmoth with two pins: one block", MAINBOARD_DUNMOTH, {"C7", "D8"},
         "\r\n" + R + "# disable config pin so bank8 can use 1.2V \r\n" + R +
             "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
             "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
             "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n\r\n"},
        {"Dunmoth without config pins", MAINBOARD_DUNMOTH, {"E8"}, ""},
        // A board pin on a termination pin takes the place of its line.
        {"Nellox_X1 with its DDR2 calibration pins", MAINBOARD_NELLOX_X1, {"AF25", "ag25"},
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"},
        {"Nellox_X1 with AG25 only", MAINBOARD_NELLOX_X1, {"AG25"},
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"
         "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"},
    };
    // A fresh board is built per case, so no state carries between cases.
    for (const Case& c : cases) EXPECT_EQ(BoardWithPins(c.Id, c.Used)->GetQsfExtraAssignments(), c.Text) << c.What;
}

// Boards listed in the first table get the same text regardless of pins, as long as no termination
// location is used.
TEST(QsfExtra, FixedLines) {
    struct Case {
        u8 Id;
        std::string Text;
    } cases[] = {
        {MAINBOARD_NELLOX_X1,
         "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"
         "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n"
         "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n"},
        {MAINBOARD_ORRIMET, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"1.5 V\"\r\n"},
        {MAINBOARD_STRELK, "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n"},
        {MAINBOARD_KORVANE,
         "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
         "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n"},
    };
    // K22 and P28 are not Nellox_X1 termination locations, so its full text, including both
    // termination lines, is expected.
    for (const Case& c : cases) EXPECT_EQ(BoardWithPins(c.Id, {"K22", "P28"})->GetQsfExtraAssignments(), c.Text);
    // These ids get nothing even with pins on locations that trigger lines for other boards. The
    // check shows the location rules apply only to their own boards.
    for (u8 id : {6, 7, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 28, 29, 101, 0, 200})
        EXPECT_EQ(BoardWithPins(id, {"K22", "P28", "C1", "E9", "P9", "AE7"})->GetQsfExtraAssignments(), "") << int(id);
}

// Tamblin's text depends only on its config flags and ignores pins.
TEST(QsfExtra, Tamblin) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_TAMBLIN;
    // With every flag zero, only the two line ends framing the block remain.
    EXPECT_EQ(board.GetQsfExtraAssignments(), "\r\n\r\n");

    board.m_TamblinConfig.bDDR3_1 = 1;
    board.m_TamblinConfig.bQdrC = 1;
    board.m_TamblinConfig.bPCIe = 1;
    board.m_TamblinConfig.bPceiClk = 1;
    board.m_TamblinConfig.bQsfpB = 1;
    board.m_TamblinConfig.bQsfpD = 1;
    // Each set flag adds its termination lines between the opening and closing line ends, in the
    // fixed order shown.
    EXPECT_EQ(board.GetQsfExtraAssignments(),
              "\r\n"
              "set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to DDR3B_REFCLK_p\r\n"
              "set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to QDRIIC_REFCLK_p\r\n"
              "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_EXTERNAL_RESISTOR -to "
              "PCIE_REFCLK_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to PCIE_TX_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to PCIE_RX_p\r\n"
              "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to OB_PCIE_REFCLK_p\r\n"
              "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to QSFPB_REFCLK_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to QSFPB_RX_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to QSFPB_TX_p\r\n"
              "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to QSFPD_REFCLK_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to QSFPD_RX_p\r\n"
              "set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to QSFPD_TX_p\r\n"
              "\r\n");
}

// On Wendrip the pin at AE7 brings the N line, which stays first in every expectation below.
TEST(QsfExtra, Wendrip) {
    auto board = BoardWithPins(MAINBOARD_WENDRIP, {"AE7"});
    WENDRIP_CONFIG& cfg = board->m_WendripConfig;
    EXPECT_EQ(board->GetQsfExtraAssignments(), N);

    cfg.bFlash = 1;
    // bLED alone changes nothing, because it is read only inside the LVDS block, which needs the
    // LVDS card.
    cfg.bLED = 1;  // read only inside the LVDS block
    const std::string virtualPin = "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    EXPECT_EQ(board->GetQsfExtraAssignments(), N + virtualPin);

    // The LVDS card on the HSMC connector, only the keys ticked, no prefix.
    cfg.bLED = 0;
    cfg.bButton = 1;
    // The LVDS default card on the first HSMC connector opens the headed block. After the ticked
    // boxes' targets come the card's HSMC_D[1] and HSMC_D[3], then FAN_CTRL, which are always
    // last.
    cfg.nHSMCDaughterId[0] = DAUGHTER_HSMC_LVDS_DEFAULT;
    const std::string head =
        N + virtualPin + R +
        "# When Wendrip HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n" + R;
    const std::string keys = Toggle("KEY[0]") + Toggle("KEY[1]") + Toggle("KEY[2]") + Toggle("KEY[3]");
    EXPECT_EQ(board->GetQsfExtraAssignments(),
              head + keys + Toggle("HSMC_D[1]") + Toggle("HSMC_D[3]") + Toggle("FAN_CTRL"));

    // Every box ticked, a prefix of 127 characters not followed by a NUL.
    cfg.bSwitch = cfg.bLED = cfg.bSeg7 = cfg.bLCD = cfg.bAccelerometer = cfg.bPCIeSoftIP = 1;
    // Filling every byte leaves no NUL in the prefix field. RecordText reads at most one byte less
    // than a field's size (see the RecordText test), so 127 'p' characters are expected.
    // Reserved4[0] gets a non-NUL byte so that a read running on would pick up 'Z'.
    std::memset(cfg.szHSMCPrefixName[0], 'p', sizeof cfg.szHSMCPrefixName[0]);
    cfg.Reserved4[0] = 'Z';
    std::string expected = head + keys;
    for (int i = 0; i < 18; ++i) expected += Toggle(platform::Format("SW[%d]", i));
    // The LEDG and LEDR targets are expected with a leading space. The comparison is exact, so the
    // expectation keeps it.
    for (int i = 0; i < 9; ++i) expected += Toggle(platform::Format(" LEDG[%d]", i));
    for (int i = 0; i < 18; ++i) expected += Toggle(platform::Format(" LEDR[%d]", i));
    // The prefix replaces the "HSMC_" part of the card's data lines, giving prefix + "D[1]" and
    // prefix + "D[3]".
    const std::string prefix(127, 'p');
    expected += Toggle("HEX2[3]") + Toggle("LCD_ON") + Toggle("G_SENSOR_INT1") + Toggle("PCIE_WAKE_N") +
                Toggle(prefix + "D[1]") + Toggle(prefix + "D[3]") + Toggle("FAN_CTRL");
    EXPECT_EQ(board->GetQsfExtraAssignments(), expected);

    // Another card: no block.
    cfg.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    // With any other card the whole headed block disappears, while the flash virtual-pin line
    // stays.
    EXPECT_EQ(board->GetQsfExtraAssignments(), N + virtualPin);
}

namespace {

// The external-PLL block written out line by line.
struct ExtPllLines {
    // Members are initialised in declaration order. The nine-value lists in the tests below
    // therefore fill C1 through Sdat, and Device1 keeps "HSMA_REFCLK". The Hollent list gives a
    // tenth value to override it.
    std::string C1, C2, C3, Reset, Clock, Device2, Device3, Sclk, Sdat, Device1 = "HSMA_REFCLK";
};

// The block's counter starts at 0 on reset and rises once per clock edge. Once all eight bits are
// 1 (after 255 edges, counter_max), it stops, and conf_wr goes to 1 and stays there. That triggers
// one configuration write of the three clk*_set_wr codes.
std::string ExpectedExtPll(const ExtPllLines& l) {
    return "\r\n\r\n"
           "//=======================================================\r\n"
           "//  External PLL Configuration ==========================\r\n"
           "//=======================================================\r\n"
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
           l.C1 + l.C2 + l.C3 +
           "\r\n"
           "assign rstn = " + l.Reset + ";\r\n"
           "assign counter_max = &auto_set_counter;\r\n"
           "assign counter_inc = auto_set_counter + 1'b1;\r\n"
           "\r\n"
           "always @(posedge " + l.Clock + " or negedge rstn)\r\n"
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
           "\t.osc_50(" + l.Clock + "), //50MHZ\r\n"
           "\t.rstn(rstn),\r\n"
           "\r\n"
           "\t// device 1 (" + l.Device1 + ")\r\n"
           "\t.clk1_set_wr(clk1_set_wr),\r\n"
           "\t.clk1_set_rd(),\r\n"
           "\r\n"
           "\t// device 2 (" + l.Device2 + ")\r\n"
           "\t.clk2_set_wr(clk2_set_wr),\r\n"
           "\t.clk2_set_rd(),\r\n"
           "\r\n"
           "\t// device 3 (" + l.Device3 + ")\r\n"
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
           "\t.max_sclk(" + l.Sclk + "),\r\n"
           "\t.max_sdat(" + l.Sdat + ")\r\n"
           "\r\n"
           ");\r\n";
}

}  // namespace

TEST(VerilogExtra, Nellox_X1) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_NELLOX_X1;
    board.m_Nellox_X1Config.nPllIndex[0] = 4;
    board.m_Nellox_X1Config.nPllIndex[1] = 0;
    board.m_Nellox_X1Config.nPllIndex[2] = 12;
    // Without bExtPLL the indices are ignored and nothing is written.
    EXPECT_EQ(board.GetVerilogExtra(), "");  // Programmable PLL off

    board.m_Nellox_X1Config.bExtPLL = 1;
    // On this board the index passes straight through as the controller code: 4 gives "4'd4" at
    // 100 MHz, and 12 gives 625. ExtPllFrequency(12) is also 625.
    EXPECT_EQ(board.GetVerilogExtra(),
              ExpectedExtPll({"assign clk1_set_wr = 4'd4; //100 MHZ\r\n", "assign clk2_set_wr = 4'd0; //Unchange MHZ\r\n",
                              "assign clk3_set_wr = 4'd12; //625 MHZ\r\n", "CPU_RESET_n", "OSC_50_BANK2",
                              "HSMB_REFCLK", "PLL_CLKIN/SATA_REFCLK", "MAX_I2C_SCLK", "MAX_I2C_SDAT"}));
}

TEST(VerilogExtra, Strelk) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_STRELK;
    board.m_StrelkConfig.bExtPLL = 1;
    board.m_StrelkConfig.nPllIndex[0] = 0;
    board.m_StrelkConfig.nPllIndex[1] = 1;
    board.m_StrelkConfig.nPllIndex[2] = 11;
    // On Strelk, index 1 gives code 1, labelled "Disable". Reset is tied to 1'b1 instead of a
    // board reset pin.
    EXPECT_EQ(board.GetVerilogExtra(),
              ExpectedExtPll({"assign clk1_set_wr = 4'd0; //Unchange MHZ\r\n",
                              "assign clk2_set_wr = 4'd1; //Disable MHZ\r\n",
                              "assign clk3_set_wr = 4'd11; //312.5 MHZ\r\n", "1'b1", "OSC_50_BANK1", "HSME_REFCLK",
                              "PGM_GXB_CLK", "MAX2_I2C_SCL", "MAX2_I2C_SDA"}));
    board.m_StrelkConfig.bExtPLL = 0;
    EXPECT_EQ(board.GetVerilogExtra(), "");
}

// The three slots are read independently, so an out-of-table index in slots 1 and 3 does not
// disturb the valid 5 in slot 2.
TEST(VerilogExtra, UnknownPllCodesLeaveTheClockUnchanged) {
    for (int code : {13, 15, 16, 200, 255}) {
        TMainBoard board;
        board.m_BoardId = MAINBOARD_NELLOX_X1;
        board.m_Nellox_X1Config.bExtPLL = 1;
        board.m_Nellox_X1Config.nPllIndex[0] = u8(code);
        board.m_Nellox_X1Config.nPllIndex[1] = 5;
        board.m_Nellox_X1Config.nPllIndex[2] = u8(code);
        const std::string text = board.GetVerilogExtra();
        EXPECT_NE(text.find("assign clk1_set_wr = 4'd0; //Unchange MHZ\r\n"), std::string::npos) << code;
        EXPECT_NE(text.find("assign clk2_set_wr = 4'd5; //125 MHZ\r\n"), std::string::npos) << code;
        EXPECT_NE(text.find("assign clk3_set_wr = 4'd0; //Unchange MHZ\r\n"), std::string::npos) << code;
    }
}

// The fan line is written for Wendrip with an all-default config.
TEST(VerilogExtra, WendripFan) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_WENDRIP;
    EXPECT_EQ(board.GetVerilogExtra(),
              "\r\n\t//////////// FAN Control //////////\r\nassign FAN_CTRL = 1'bz; // turn on FAN\r\n\r\n");
}

TEST(VerilogExtra, Hollent) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_HOLLENT;
    HOLLENT_CONFIG& cfg = board.m_HollentConfig;
    // These eight defaults include items that map to codes 5, 5 and 6 on the three channels. The
    // expected lines show this.
    const u8 defaults[8] = {2, 8, 2, 8, 1, 1, 0, 1};
    std::memcpy(cfg.nPllIndex, defaults, sizeof defaults);
    EXPECT_EQ(board.GetVerilogExtra(), "");

    cfg.bExtPLL = 1;
    ExtPllLines lines = {"assign clk1_set_wr = 4'd5; //125 MHZ\r\n",
                         "assign clk2_set_wr = 4'd5; //125 MHZ\r\n",
                         "assign clk3_set_wr = 4'd6; //150 MHZ\r\n",
                         "1'b1", "OSC_50_B3B", "FMCD_REFCLK_0", "SATA_HOST_REFCLK",
                         "LMK04906_CLK", "LMK04906_DATAIN", "FMCA_REFCLK_0"};
    EXPECT_EQ(board.GetVerilogExtra(), ExpectedExtPll(lines));

    // Items translate into controller codes; items a combo does not have
    // leave the clock unchanged.
    struct Case {
        u8 FmcA, FmcD, SataHost;
        int CodeA, CodeD, CodeSata;
    } cases[] = {{0, 1, 0, 1, 4, 1}, {3, 2, 1, 7, 5, 6}, {4, 255, 2, 0, 0, 0}};
    for (const Case& c : cases) {
        cfg.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0] = c.FmcA;
        cfg.nPllIndex[HOLLENT_PLL_FMCD_REFCLK_0] = c.FmcD;
        cfg.nPllIndex[HOLLENT_PLL_SATA_HOST_REFCLK] = c.SataHost;
        const std::string text = board.GetVerilogExtra();
        EXPECT_NE(text.find(platform::Format("assign clk1_set_wr = 4'd%d;", c.CodeA)), std::string::npos);
        EXPECT_NE(text.find(platform::Format("assign clk2_set_wr = 4'd%d;", c.CodeD)), std::string::npos);
        EXPECT_NE(text.find(platform::Format("assign clk3_set_wr = 4'd%d;", c.CodeSata)), std::string::npos);
    }
}

TEST(VerilogExtra, OtherBoardsGetNothing) {
    for (u8 id : {1, 5, 6, 7, 13, 17, 19, 23, 27, 50, 100, 101, 0, 255}) {
        TMainBoard board;
        board.m_BoardId = id;
        // All three ext-PLL flags are set so that only the board id decides. None of these ids
        // writes any extra Verilog.
        board.m_Nellox_X1Config.bExtPLL = 1;
        board.m_StrelkConfig.bExtPLL = 1;
        board.m_HollentConfig.bExtPLL = 1;
        EXPECT_EQ(board.GetVerilogExtra(), "") << int(id);
    }
}

TEST(VerilogExtra, PerBoardMembersRequireTheirBoard) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    // Each per-board member checks the board id first and throws AssertionError for any other
    // board.
    EXPECT_THROW(board.GetVerilogExtraNellox_X1(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraStrelk(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraWendrip(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraHollent(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraUlvaran(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraTusvor(), AssertionError);
    EXPECT_THROW(board.GetVerilogExtraVessamor(), AssertionError);
    EXPECT_THROW(board.GetQsfExtraAssignmentsWendrip(), AssertionError);
}

TEST(FrequencyTables, Values) {
    struct Case {
        double (*Table)(u8);
        u8 Index;
        double MHz;
    } cases[] = {
        {TMainBoard::Si570Frequency, 0, 0},         {TMainBoard::Si570Frequency, 1, 100},
        {TMainBoard::Si570Frequency, 6, 322.265},   {TMainBoard::Si570Frequency, 7, 644.53125},
        {TMainBoard::Si570Frequency, 8, 0},         {TMainBoard::Cdcm61004Frequency, 0, 0},
        {TMainBoard::Cdcm61004Frequency, 1, 62.5},  {TMainBoard::Cdcm61004Frequency, 10, 312.5},
        {TMainBoard::Cdcm61004Frequency, 11, 625},  {TMainBoard::Cdcm61004Frequency, 12, 0},
        {TMainBoard::ExtPllFrequency, 0, 0},        {TMainBoard::ExtPllFrequency, 1, 0},
        {TMainBoard::ExtPllFrequency, 2, 62.5},     {TMainBoard::ExtPllFrequency, 11, 312.5},
        {TMainBoard::ExtPllFrequency, 12, 625},     {TMainBoard::ExtPllFrequency, 13, 0},
        {TMainBoard::ExtPllFrequency, 255, 0},      {TMainBoard::Si5340aFrequency, 3, 156.25},
        {TMainBoard::Si5340aFrequency, 8, 0},       {TMainBoard::Si5340bDdr3Frequency, 2, 233.333},
        {TMainBoard::Si5340bDdr3Frequency, 3, 266.667}, {TMainBoard::Si5340bDdr3Frequency, 4, 0},
        {TMainBoard::Si5340bQdr2Frequency, 3, 275}, {TMainBoard::Si5340bQdr2Frequency, 0, 0},
        {TMainBoard::Si5340bPcieFrequency, 1, 100}, {TMainBoard::Si5340bPcieFrequency, 2, 0},
    };
    // Indices past each table's end return 0, for example Si570Frequency(8) and ExtPllFrequency(13
    // or 255).
    for (const Case& c : cases) EXPECT_EQ(c.Table(c.Index), c.MHz) << int(c.Index) << " " << c.MHz;
    // Over every u8 index, Si5340aFrequency equals Si570Frequency. For index 2 and above,
    // ExtPllFrequency(i) equals Cdcm61004Frequency(i - 1); for example, ExtPll 12 and Cdcm 11 both
    // give 625. Index 1 is excluded because ExtPll gives 0 there, while Cdcm 0 is also 0 but not
    // by the shift.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(TMainBoard::Si5340aFrequency(u8(i)), TMainBoard::Si570Frequency(u8(i)));
        if (i >= 2) {
            EXPECT_EQ(TMainBoard::ExtPllFrequency(u8(i)), TMainBoard::Cdcm61004Frequency(u8(i - 1)));
        }
    }
}

TEST(RecordText, StaysInsideTheField) {
    char field[8];
    std::memset(field, 'a', sizeof field);
    // With no NUL in the field, RecordText stops one byte short of the end: eight 'a' bytes give
    // seven.
    EXPECT_EQ(RecordText(field), "aaaaaaa");
    field[3] = '\0';
    EXPECT_EQ(RecordText(field), "aaa");
    // SetRecordText copies at most size minus one characters and then writes a NUL. The
    // ten-character input leaves "0123456", which std::string can read up to the terminator.
    SetRecordText(field, "0123456789");
    EXPECT_EQ(std::string(field), "0123456");
    SetRecordText(field, "xy");
    EXPECT_EQ(RecordText(field), "xy");
}
