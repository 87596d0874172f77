/*
 * Checks CONFIG_FENWYR, which fills a Cyclone IV E board with 18 groups in a fixed order that is
 * not alphabetical, one GPIO header and an HSMC connector. Record sets every group flag at once
 * with one memset over the flag bytes, and Fill reports a refusal without stopping the test. The
 * tests check chosen pins and clock periods, two balls the table gives twice, which master
 * connectors each card choice makes, the refusal of foreign records, and projects with a card on
 * each connector through the outside tools. The last test shows how repeated balls end up in the
 * generated .qsf: the first pin in generation order keeps the ball.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_FENWYR.h"
#include "tests/boards/BoardTableChecks.h"

using namespace board_check;

namespace {

// Short names so that each ExpectPins row fits on one line.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 T = IOSTD_3V3_LVTTL;
constexpr u8 V25 = IOSTD_2V5;

// Every flag set (the form's defaults leave LCD out), no card.
FENWYR_CONFIG Record(u8 flags = 1) {
    FENWYR_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_FENWYR;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Fenwyr");
    // Sets every byte from bOSC up to, but not including, nGpioDaughterId to flags, so Record()
    // turns on each flag in that span and Record(0) leaves the zeros; the card ids after it stay
    // 0.
    std::memset(&c.bOSC, flags, offsetof(FENWYR_CONFIG, nGpioDaughterId) - offsetof(FENWYR_CONFIG, bOSC));
    return c;
}

// EXPECT rather than ASSERT: a refused record is reported, and the test goes on with whatever the
// board holds.
void Fill(TMainBoard& board, const FENWYR_CONFIG& c) { EXPECT_TRUE(CONFIG_FENWYR(&board, c)); }

}  // namespace

TEST(FenwyrPinTable, EveryGroupInOrderWithItsPins) {
    TMainBoard board;
    Fill(board, Record());
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_FENWYR);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE40F29C7");
    EXPECT_EQ(board.GetPinCount(), 780);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    // Unlike Elverin's boards, the numeric grade is 7 and the text is empty.
    EXPECT_EQ(board.GetSpeedGrade(), 7);
    EXPECT_TRUE(board.GetSpeedGradeText().empty());
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "SMA", "LED", "KEY", "SW", "SEG7", "RS232",
                                        "PS2 for Keyboard and Mouse", "SDCARD", "VGA", "Audio", "I2C for EEPROM",
                                        "I2C for Audio", "Gigabit Ethernet", "SDRAM", "SRAM", "Flash", "LCD"}));
    // Counts are paired with the names above, for example 35 for VGA and 39 for SDRAM.
    EXPECT_EQ(PinCounts(board), (std::vector<int>{3, 1, 18, 4, 10, 32, 4, 4, 7, 35, 6, 2, 2, 23, 39, 41, 37, 13}));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
    }
    // The last column of the three clock rows is the period in ns; the project test finds 20.000ns
    // for CLOCK_50 and 37.000ns for CLOCK_27. An empty location, as on VGA_R[0], means the bit has
    // no ball.
    ExpectPins(board, {
                          {"CLOCK", "CLOCK_50", "Y2", IN, T, 20},
                          {"CLOCK", "CLOCK2_50", "AG14", IN, T, 20},
                          {"CLOCK", "CLOCK_27", "AG15", IN, T, 37},
                          {"SMA", "SMA_CLKIN", "AH14", IN, T},
                          {"LED", "LEDR[9]", "G17", OUT, V25},
                          {"LED", "LEDG[7]", "G21", OUT, V25},
                          {"KEY", "KEY[0]", "M23", IN, V25},
                          {"SW", "SW[9]", "AB25", IN, V25},
                          {"SEG7", "HEX0_DP", "AF12", OUT, V25},
                          {"SEG7", "HEX3_DP", "M4", OUT, V25},
                          {"SEG7", "HEX3[6]", "Y19", OUT, V25},
                          {"RS232", "UART_CTS", "G14", OUT, T},
                          {"RS232", "UART_RTS", "J13", IN, T},
                          {"PS2 for Keyboard and Mouse", "PS2_MSCLK", "F5", IO, T},
                          {"SDCARD", "SD_WP_N", "AF14", IN, T},
                          {"VGA", "VGA_R[0]", "", OUT, T},
                          {"VGA", "VGA_G[1]", "", OUT, T},
                          {"VGA", "VGA_B[2]", "B10", OUT, T},
                          {"VGA", "VGA_R[9]", "H10", OUT, T},
                          {"Audio", "AUD_XCK", "E1", OUT, T},
                          {"I2C for EEPROM", "EEP_I2C_SDA", "E14", IO, T},
                          {"I2C for Audio", "I2C_SCLK", "B7", OUT, T},
                          {"Gigabit Ethernet", "NET_CLK_25", "A14", IN, V25},
                          {"Gigabit Ethernet", "NET_RX_DATA[3]", "D21", IN, V25},
                          {"Gigabit Ethernet", "NET_RESET_N", "C19", OUT, V25},
                          {"Gigabit Ethernet", "NET_LINK100", "C14", IN, V25},
                          {"SDRAM", "DRAM_CS_N", "T4", OUT, T},
                          {"SDRAM", "DRAM_DQ[15]", "AC2", IO, T},
                          {"SRAM", "SRAM_DQ[0]", "AH3", IO, T},
                          {"Flash", "FL_DQ[7]", "AF12", IO, T},
                          {"Flash", "FL_RESET_N", "AE11", OUT, T},
                          {"LCD", "LCD_DATA[7]", "M5", IO, T},
                          {"LCD", "LCD_ON", "L5", OUT, T},
                      });
    const std::vector<std::string> net = PinNames(Group(board, "Gigabit Ethernet"));
    // After the first Ethernet pin, transmit and receive data bits alternate, one bit of each at a
    // time.
    EXPECT_EQ(std::vector<std::string>(net.begin() + 1, net.begin() + 5),
              (std::vector<std::string>{"NET_TX_DATA[0]", "NET_RX_DATA[0]", "NET_TX_DATA[1]", "NET_RX_DATA[1]"}));
    // Only the clock group carries clocks.
    int clocks = 0;
    // Sums IsClock over every pin of every group; all three clock pins are in CLOCK.
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int i = 0; i < board.GetConnector(g)->PinCount(); ++i) clocks += board.GetConnector(g)->GetPin(i)->IsClock();
    EXPECT_EQ(clocks, 3);

    TMainBoard none;
    // Record(0) ticks no group and gives no card, which leaves no connector.
    Fill(none, Record(0));
    EXPECT_EQ(none.ConnectorCount(), 0);
}

// The table gives HEX0_DP the ball of FL_DQ[7] and HEX2_DP that of GPIO
// position 13; no other ball is given twice.
TEST(FenwyrPinTable, TwoBallsAreRepeatedAsTheTableGivesThem) {
    FENWYR_CONFIG rec = Record();
    TMainBoard groupsOnly;
    Fill(groupsOnly, rec);
    // The groups alone repeat only AF12, shared by HEX0_DP and FL_DQ[7].
    EXPECT_EQ(RepeatedLocations(groupsOnly), (std::set<std::string>{"AF12"}));
    // This board has a single GPIO id and an array of HSMC ids, of which only the first is used
    // here.
    rec.nGpioDaughterId = DAUGHTER_FYR;
    rec.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    TMainBoard board;
    Fill(board, rec);
    // With a card on the GPIO header, its position 13, slot 12 at AC19, repeats HEX2_DP's ball as
    // well.
    EXPECT_EQ(RepeatedLocations(board), (std::set<std::string>{"AC19", "AF12"}));
    rec.bSeg7 = 0;
    TMainBoard withoutSegments;
    Fill(withoutSegments, rec);
    // Both repeated balls belong to SEG7 pins, so clearing bSeg7 removes both repeats.
    EXPECT_TRUE(RepeatedLocations(withoutSegments).empty());
}

TEST(FenwyrPinTable, MastersForConnectorsWithACard) {
    struct Case {
        u8 Gpio, Hsmc;
        std::vector<std::string> Masters;
    } cases[] = {
        {DAUGHTER_GPIO_DEFAULT, 0, {"GPIO"}},
        {0, DAUGHTER_DVI, {"HSMC"}},
        {DAUGHTER_VX8, DAUGHTER_HSMC_DEFAULT, {"GPIO", "HSMC"}},
    };
    for (const Case& k : cases) {
        // Record(0) ticks no group, so only the master connectors appear.
        FENWYR_CONFIG rec = Record(0);
        rec.nGpioDaughterId = k.Gpio;
        rec.nHSMCDaughterId[0] = k.Hsmc;
        TMainBoard board;
        Fill(board, rec);
        EXPECT_EQ(GroupNames(board), k.Masters);
        // Group returns null for an absent connector, so each block runs only when that connector
        // is expected.
        if (const TConnector* gpio = Group(board, "GPIO")) {
            EXPECT_EQ(gpio->Description(), "GPIO connect to " + TDaughterBoard::BoardName(k.Gpio));
            EXPECT_EQ(gpio->Type(), CONNECTOR_GPIO40);
            EXPECT_EQ(gpio->IsMaster(), 1);
            EXPECT_EQ(gpio->MasterId(), MASTER_CONN_GPIO_0);
            ASSERT_EQ(gpio->PinCount(), 40);
            EXPECT_EQ(gpio->ActivePinCount(), 36);
            // Four of the header's 40 positions have no pin, leaving 36 active.
            for (int p : {11, 12, 29, 30}) EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;
            EXPECT_EQ(gpio->GetPin(0)->Location(), "AB22");
            EXPECT_EQ(gpio->GetPin(12)->Location(), "AC19");
            EXPECT_EQ(gpio->GetPin(39)->Location(), "AG26");
        }
        if (const TConnector* hsmc = Group(board, "HSMC")) {
            EXPECT_EQ(hsmc->Description(), "HSMC connect to " + TDaughterBoard::BoardName(k.Hsmc));
            EXPECT_EQ(hsmc->Type(), CONNECTOR_HSMC);
            EXPECT_EQ(hsmc->MasterId(), MASTER_CONN_HSMC_A);
            ASSERT_EQ(hsmc->PinCount(), 160);
            EXPECT_EQ(hsmc->ActivePinCount(), 82);
            // The first 38 positions and the eight listed ones have no pin, so the first pin
            // present is at index 38, AD28.
            for (int p = 1; p <= 38; ++p) EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
            for (int p : {45, 46, 51, 52, 153, 154, 159, 160}) EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
            // No position fixes its own direction or standard.
            for (int p = 1; p <= 160; ++p) {
                const TPin* pin = hsmc->GetPin(p - 1);
                if (!pin) continue;
                EXPECT_EQ(pin->Direction(), PIN_DIR_UNSPECIFIED) << p;
                EXPECT_EQ(pin->IoStandard(), IOSTD_UNSPECIFIED) << p;
            }
            EXPECT_EQ(hsmc->GetPin(38)->Location(), "AD28");
            EXPECT_EQ(hsmc->GetPin(39)->Location(), "AH15");
            EXPECT_EQ(hsmc->GetPin(157)->Location(), "Y28");
        }
    }
}

// 424 is a size other than sizeof the record; the board id is restored by calling Record again
// before it is set.
TEST(FenwyrPinTable, RefusesForeignRecords) {
    FENWYR_CONFIG rec = Record();
    rec.BoardId = MAINBOARD_WENDRIP;
    ExpectRefused([&](TMainBoard& b) { return CONFIG_FENWYR(&b, rec); });
    rec = Record();
    rec.Size = 424;
    ExpectRefused([&](TMainBoard& b) { return CONFIG_FENWYR(&b, rec); });
}

// Every group with a card on each connector. With the segments, two balls
// carry two pins each: the first pin in generation order keeps the ball, the
// later one is written with its standard only.
TEST(FenwyrPinTable, ProjectsWithACardOnEachConnectorPassTheOutsideTools) {
    // Runs once with the segments, when two balls repeat, and once without, when none do.
    for (bool segments : {true, false}) {
        SCOPED_TRACE(segments ? "with the segments" : "without the segments");
        FENWYR_CONFIG rec = Record();
        rec.bSeg7 = segments ? 1 : 0;
        rec.nGpioDaughterId = DAUGHTER_FYR;
        rec.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
        TMainBoard board;
        Fill(board, rec);
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_FYR, IOSTD_3V3_LVTTL, ""));
        // The HSMC card gets 2.5-V pins and the prefix "HSMC_", which the .qsf check below looks
        // for; the GPIO card has no prefix, so its pins keep names such as FYR_R[7].
        ASSERT_TRUE(Attach(board, MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEFAULT, IOSTD_2V5, "HSMC_"));
        EXPECT_EQ(RepeatedLocations(board).empty(), !segments);

        GeneratedProject project(board, "Fenwyr");
        ASSERT_TRUE(project.Ok());
        project.RunTools();
        const std::string sdc = project.Read(".sdc");
        EXPECT_NE(sdc.find("create_clock -period 20.000ns [get_ports CLOCK_50]"), std::string::npos);
        EXPECT_NE(sdc.find("create_clock -period 37.000ns [get_ports CLOCK_27]"), std::string::npos);
        const std::string qsf = project.Read(".qsf");
        // Each entry names a repeated ball, the pin that keeps it and the pins left without it, in
        // the order AF12 then AC19.
        EXPECT_EQ(project.Unplaced().size(), segments ? 2u : 0u);
        if (segments) {
            EXPECT_EQ(project.Unplaced()[0].Location, "AF12");
            EXPECT_EQ(project.Unplaced()[0].KeptBy, "HEX0_DP");
            EXPECT_EQ(project.Unplaced()[0].LeftUnplaced, std::vector<std::string>{"FL_DQ[7]"});
            EXPECT_EQ(project.Unplaced()[1].Location, "AC19");
            EXPECT_EQ(project.Unplaced()[1].KeptBy, "HEX2_DP");
            EXPECT_EQ(project.Unplaced()[1].LeftUnplaced, std::vector<std::string>{"FYR_R[7]"});
        }
        // With the segments, HEX2_DP keeps AC19; without them, FYR_R[7] holds it alone.
        const char* const ac19 = segments ? "HEX2_DP" : "FYR_R[7]";
        EXPECT_NE(qsf.find(std::string("set_location_assignment PIN_AC19 -to ") + ac19 + "\r\n"), std::string::npos);
        // FL_DQ[7] gets its AF12 line only when the segments are off.
        EXPECT_EQ(qsf.find("set_location_assignment PIN_AF12 -to FL_DQ[7]") == std::string::npos, segments);
        EXPECT_NE(qsf.find("-to HSMC_"), std::string::npos);
        // The bits without a ball get their standard only.
        const size_t standard = qsf.find("set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to VGA_R[0]\r\n");
        ASSERT_NE(standard, std::string::npos);
        // find equal to rfind means the CRLF-ended "-to VGA_R[0]" line occurs once, the standard
        // line found above, so the bit gets no location line.
        EXPECT_EQ(qsf.find("-to VGA_R[0]\r\n"), qsf.rfind("-to VGA_R[0]\r\n"));
        // In the Verilog ports VGA_R is still the whole [9:0] bus, even though some of its bits
        // have no ball.
        EXPECT_NE(project.Read(".v").find("[9:0]\t\tVGA_R,"), std::string::npos);
        // No board-specific settings lines on this board.
        EXPECT_EQ(qsf.find("RESERVE_"), std::string::npos);
    }
}
