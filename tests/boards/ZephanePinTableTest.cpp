/*
 * Checks that CONFIG_ZEPHANE builds a TMainBoard with the right identity, fourteen groups in
 * order, and the pins' locations, standards and clock periods. It also checks the GPIO header,
 * whose card takes the FPGA pins of HEX2 and HEX3, and one I2C group that is added once for any of
 * its users. Further tests cover the GPIO and HSMC master connectors, the refusal of spoiled
 * records, and full projects through the outside tools. FullBoard runs CONFIG_ZEPHANE first and
 * only then attaches the cards, as every project test needs. The last test reads the generated
 * .qsf to show that HSMC positions sharing a location get that location only once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boards/cyclone_v/CONFIG_ZEPHANE.h"
#include "tests/boards/CycloneVTableChecks.h"

using namespace board_test;

namespace {

// Builds a record that CONFIG_ZEPHANE accepts, zeroed first. A card id of 0 means no card on that
// header.
ZEPHANE_CONFIG Record(bool all, u8 gpioCard = 0, u8 hsmcCard = 0) {
    ZEPHANE_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ZEPHANE;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Zephane");
    const u8 v = all ? 1 : 0;
    // All fourteen group flags take the same value.
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSeg7 = c.bHDMI_TX = c.bLPDDR2 = c.bSRAM = c.bAudio = c.bUart2USB =
        c.bSDCARD = c.bXcvrSma = c.bSi5338_I2C = c.bADC = v;
    c.nGpioDaughterId = gpioCard;
    c.nHSMCDaughterId = hsmcCard;
    return c;
}

// One group name is shared by the audio, HDMI-TX, Si5338 and HSMC users, and tests compare it by
// its exact text.
const char* const kI2c = "I2C for Audio/HDMI-TX/Si5338/HSMC";

}  // namespace

// With every flag set and no cards there are fourteen groups. SEG7 holds 28 slots, seven each for
// HEX0 to HEX3, and CLOCK holds 5, which matches the five clocks listed below.
TEST(ZephanePinTable, IdentityAndGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ZEPHANE(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ZEPHANE);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CGXFC5C6F27C7");
    EXPECT_EQ(board.GetPinCount(), 672);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "8_H6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board), (std::vector<std::string>{"CLOCK", "LED", "KEY", "SW", "SEG7", "HDMI-TX", "ADC SPI",
                                                           "Audio", kI2c, "SMA Transceiver x1", "SDCARD",
                                                           "Uart to USB", "SRAM", "LPDDR2"}));
    EXPECT_EQ(SlotCounts(board), (std::vector<int>{5, 18, 5, 10, 28, 29, 4, 6, 2, 4, 6, 2, 39, 61}));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
    }
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(ZephanePinTable, PinsCarryTheirLocationsStandardsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ZEPHANE(&board, Record(true)));
    // Each entry gives name, location and direction, and optionally standard and clock period. A
    // period such as 8 shows up as "8 ns" in Clocks.
    ExpectSpots(board, {
                           {"CLOCK_125_p", "U12", PIN_DIR_INPUT, IOSTD_LVDS, 8},
                           {"CLOCK_50_B6A", "N20", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 20},
                           {"CLOCK_50_B8A", "M10", PIN_DIR_INPUT, IOSTD_2V5, 20},
                           {"LEDG[0]", "L7", PIN_DIR_OUTPUT, IOSTD_2V5},
                           {"LEDR[9]", "J10", PIN_DIR_OUTPUT, IOSTD_2V5},
                           {"KEY[3]", "Y16", PIN_DIR_INPUT, IOSTD_1V2},
                           {"CPU_RESET_n", "AB24", PIN_DIR_INPUT},
                           {"SW[9]", "AE19", PIN_DIR_INPUT, IOSTD_1V2},
                           {"HEX0[0]", "V19", PIN_DIR_OUTPUT, IOSTD_1V2},
                           {"HEX1[6]", "AF24", PIN_DIR_OUTPUT, IOSTD_1V2},
                           {"HEX2[0]", "AD7", PIN_DIR_OUTPUT},
                           {"HEX3[6]", "AC22", PIN_DIR_OUTPUT},
                           {"HDMI_TX_HS", "U26", PIN_DIR_OUTPUT},
                           {"HDMI_TX_INT", "T12", PIN_DIR_INPUT, IOSTD_1V2},
                           {"HDMI_TX_D[23]", "AD25", PIN_DIR_OUTPUT},
                           {"ADC_SDO", "W10", PIN_DIR_INPUT, IOSTD_1V2},
                           {"AUD_ADCDAT", "D7", PIN_DIR_INPUT, IOSTD_2V5},
                           {"AUD_BCLK", "E6", PIN_DIR_INOUT, IOSTD_2V5},
                           {"I2C_SCL", "B7", PIN_DIR_OUTPUT, IOSTD_2V5},
                           {"I2C_SDA", "G11", PIN_DIR_INOUT, IOSTD_2V5},
                           {"SMA_GXB_TX_p", "K2", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
                           {"SD_CLK", "AB6", PIN_DIR_OUTPUT},
                           {"SD_DAT[3]", "T8", PIN_DIR_INOUT},
                           {"UART_RX", "M9", PIN_DIR_INPUT, IOSTD_2V5},
                           {"SRAM_A[17]", "M24", PIN_DIR_OUTPUT},
                           {"SRAM_D[0]", "E24", PIN_DIR_INOUT},
                           {"SRAM_WE_n", "G25", PIN_DIR_OUTPUT},
                           {"DDR2LP_CK_n", "P10", PIN_DIR_OUTPUT, IOSTD_DIFF_1V2_HSUL},
                           {"DDR2LP_DQS_n[3]", "W17", PIN_DIR_INOUT, IOSTD_DIFF_1V2_HSUL},
                           {"DDR2LP_DM[3]", "AE24", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
                           {"DDR2LP_OCT_RZQ", "AE11", PIN_DIR_INPUT, IOSTD_1V2},
                           {"DDR2LP_DQ[31]", "AF23", PIN_DIR_INOUT, IOSTD_1V2_HSUL},
                           {"DDR2LP_CA[9]", "AB11", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
                       });
    // Clocks reports every clock pin, including CLOCK_50_B5B and CLOCK_50_B7A, which are not
    // spot-checked above.
    EXPECT_EQ(Clocks(board), (std::map<std::string, std::string>{{"CLOCK_125_p", "8 ns"},
                                                                 {"CLOCK_50_B5B", "20 ns"},
                                                                 {"CLOCK_50_B6A", "20 ns"},
                                                                 {"CLOCK_50_B7A", "20 ns"},
                                                                 {"CLOCK_50_B8A", "20 ns"}}));
    // The memory's pins stand in the listed order: clock, strobes, then the buses.
    const TConnector* lpddr2 = FindGroup(board, "LPDDR2");
    // The clock pair fills slots 0 and 1, and the four strobe pairs fill slots 2 to 9. That puts
    // CKE[0] at slot 10 and OCT_RZQ at slot 18.
    const char* const order[] = {"DDR2LP_CK_p", "DDR2LP_CK_n", "DDR2LP_DQS_p[0]", "DDR2LP_DQS_n[0]"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lpddr2->GetPin(i)->Name(), order[i]);
    EXPECT_EQ(lpddr2->GetPin(10)->Name(), "DDR2LP_CKE[0]");
    EXPECT_EQ(lpddr2->GetPin(18)->Name(), "DDR2LP_OCT_RZQ");
}

// A GPIO card takes the FPGA pins of HEX2 and HEX3: the group then holds HEX0
// and HEX1 only, and the header's positions carry the displays' locations.
TEST(ZephanePinTable, AGpioCardTakesHex2AndHex3) {
    // The two boards come from the same record, SEG7 only, and differ in the GPIO card alone.
    TMainBoard without, with;
    ZEPHANE_CONFIG rec = Record(false);
    rec.bSeg7 = 1;
    ASSERT_TRUE(CONFIG_ZEPHANE(&without, rec));
    rec.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    ASSERT_TRUE(CONFIG_ZEPHANE(&with, rec));
    EXPECT_EQ(GroupNames(without), std::vector<std::string>{"SEG7"});
    EXPECT_EQ(GroupNames(with), (std::vector<std::string>{"SEG7", "GPIO"}));
    // The card halves SEG7 from 28 to 14 slots. HEX1[6] becomes the last slot and no HEX2 pin is
    // left.
    EXPECT_EQ(without.GetConnector(0)->PinCount(), 28);
    ASSERT_EQ(with.GetConnector(0)->PinCount(), 14);
    EXPECT_EQ(with.GetConnector(0)->GetPin(13)->Name(), "HEX1[6]");
    EXPECT_EQ(FindPin(with, "HEX2[0]"), nullptr);

    // Header positions 25 to 28 and 31 to 40 carry, in order, the locations of slots 14 to 27 of
    // the cardless SEG7, which are HEX2[0] to HEX3[6]. For example, k=0 compares position 25 with
    // slot 14.
    const Positions header = MasterPositions(*with.GetConnector(1));
    const int positions[] = {25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    const TConnector* seg7 = without.GetConnector(0);
    for (int k = 0; k < 14; ++k) EXPECT_EQ(header.Locations[positions[k] - 1], seg7->GetPin(14 + k)->Location()) << k;
}

// Any single user of the shared I2C bus brings the I2C group, and with several users it still
// appears once. The clock chip alone adds nothing else. The "none" case ticks only the SMA group
// and gets no I2C group.
TEST(ZephanePinTable, OneSharedI2cGroupForAnyOfItsUsers) {
    struct Case {
        const char* What;
        void (*Set)(ZEPHANE_CONFIG&);
        std::vector<std::string> Names;
    } cases[] = {
        {"audio", [](ZEPHANE_CONFIG& r) { r.bAudio = 1; }, {"Audio", kI2c}},
        {"HDMI", [](ZEPHANE_CONFIG& r) { r.bHDMI_TX = 1; }, {"HDMI-TX", kI2c}},
        {"clock chip", [](ZEPHANE_CONFIG& r) { r.bSi5338_I2C = 1; }, {kI2c}},
        {"HSMC card", [](ZEPHANE_CONFIG& r) { r.nHSMCDaughterId = DAUGHTER_DVI; }, {kI2c, "HSMC"}},
        {"all of them",
         [](ZEPHANE_CONFIG& r) {
             r.bAudio = r.bHDMI_TX = r.bSi5338_I2C = r.bXcvrSma = 1;
             r.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
         },
         {"HDMI-TX", "Audio", kI2c, "SMA Transceiver x1", "HSMC"}},
        {"none", [](ZEPHANE_CONFIG& r) { r.bXcvrSma = 1; }, {"SMA Transceiver x1"}},
    };
    // Each case starts from a record with everything off, so the listed names are the only groups.
    for (const Case& k : cases) {
        ZEPHANE_CONFIG rec = Record(false);
        k.Set(rec);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ZEPHANE(&board, rec));
        EXPECT_EQ(GroupNames(board), k.Names) << k.What;
    }
}

// No flags are set, yet the HSMC card brings the shared I2C group as connector 0, ahead of GPIO at
// 1 and HSMC at 2.
TEST(ZephanePinTable, MasterConnectorsOfTheGpioHeaderAndTheHsmc) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ZEPHANE(&board, Record(false, DAUGHTER_VX8, DAUGHTER_HSMC_DEFAULT)));
    ASSERT_EQ(GroupNames(board), (std::vector<std::string>{kI2c, "GPIO", "HSMC"}));

    const TConnector* gpio = board.GetConnector(1);
    EXPECT_EQ(gpio->Description(), "GPIO connect to " + TDaughterBoard::BoardName(DAUGHTER_VX8));
    EXPECT_EQ(gpio->Type(), CONNECTOR_GPIO40);
    EXPECT_EQ(gpio->IsMaster(), 1);
    EXPECT_EQ(gpio->MasterId(), MASTER_CONN_GPIO_0);
    const Positions g = MasterPositions(*gpio);
    // The 40-position header has 36 placeholders: every position except 11, 12, 29 and 30, which
    // carry no location.
    ASSERT_EQ(g.Locations.size(), 40u);
    EXPECT_EQ(g.Placeholders, 36);
    for (int pos : {11, 12, 29, 30}) EXPECT_EQ(g.Locations[pos - 1], "") << pos;
    EXPECT_EQ(g.Locations[0], "T21");
    // Position 40 is AC22, the location of HEX3[6] on a board without a card.
    EXPECT_EQ(g.Locations[39], "AC22");

    const TConnector* hsmc = board.GetConnector(2);
    EXPECT_EQ(hsmc->Description(), "HSMC connect to " + TDaughterBoard::BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(hsmc->Type(), CONNECTOR_HSMC);
    EXPECT_EQ(hsmc->IsMaster(), 1);
    EXPECT_EQ(hsmc->MasterId(), MASTER_CONN_HSMC_A);
    const Positions h = MasterPositions(*hsmc);
    // The HSMC master has 160 positions and 98 placeholders, and positions 1 to 16 and 33 to 38
    // have no location.
    ASSERT_EQ(h.Locations.size(), 160u);
    EXPECT_EQ(h.Placeholders, 98);
    for (int pos = 1; pos <= 16; ++pos) EXPECT_EQ(h.Locations[pos - 1], "") << pos;
    for (int pos = 33; pos <= 38; ++pos) EXPECT_EQ(h.Locations[pos - 1], "") << pos;
    // Position 20 repeats 18's V2 and 27 repeats 25's AC4. These are the pairs that
    // OnlyTheHsmcRepeatsLocations and RepeatedLocationsAreAssignedOnce depend on.
    const struct {
        int Position;
        const char* Location;
    } spots[] = {{17, "W4"}, {18, "V2"}, {20, "V2"}, {25, "AC4"}, {27, "AC4"}, {32, "AD1"}, {39, "A7"},
                 {40, "N9"}, {41, "D11"}, {80, "J11"}, {81, ""},   {120, "C14"}, {157, "A16"}, {158, "K9"},
                 {160, ""}};
    for (const auto& s : spots) EXPECT_EQ(h.Locations[s.Position - 1], s.Location) << s.Position;
}

TEST(ZephanePinTable, NoFlagsAndNoCardsLeaveOnlyTheIdentity) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ZEPHANE(&board, Record(false)));
    EXPECT_EQ(board.ConnectorCount(), 0);
    EXPECT_EQ(board.GetDevice(), "5CGXFC5C6F27C7");
}

// Each case spoils one field. Even a refused record, including the one that claims Abrisk's id,
// leaves the board reporting MAINBOARD_ZEPHANE and no connectors.
TEST(ZephanePinTable, RecordsOfAnotherKindAreRefusedWithoutAnAssertion) {
    struct Case {
        const char* What;
        void (*Spoil)(ZEPHANE_CONFIG&);
    } cases[] = {
        {"Abrisk's board id", [](ZEPHANE_CONFIG& r) { r.BoardId = MAINBOARD_ABRISK; }},
        {"another size", [](ZEPHANE_CONFIG& r) { r.Size = 404; }},
        {"an unknown GPIO card", [](ZEPHANE_CONFIG& r) { r.nGpioDaughterId = 71; }},
        {"an unknown HSMC card", [](ZEPHANE_CONFIG& r) { r.nHSMCDaughterId = 58; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        // Both cards are on in the base record, so the unknown-card cases replace a valid id.
        ZEPHANE_CONFIG rec = Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_HSMC_DEFAULT);
        k.Spoil(rec);
        TMainBoard board;
        bool ok = true;
        EXPECT_NO_THROW(ok = CONFIG_ZEPHANE(&board, rec));
        EXPECT_FALSE(ok);
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_EQ(board.GetBoardId(), MAINBOARD_ZEPHANE);
    }
}

namespace {

// Every group ticked and the cards on, as the form attaches them.
TMainBoard* FullBoard(TMainBoard& board, u8 gpioCard, u8 hsmcCard) {
    // Returns null at the first failing step, for ASSERT_NE in the callers. Cards are attached
    // only after CONFIG_ZEPHANE has built the masters they name, and a card id of 0 skips its
    // header.
    if (!CONFIG_ZEPHANE(&board, Record(true, gpioCard, hsmcCard))) return nullptr;
    if (gpioCard && !Attach(board, MASTER_CONN_GPIO_0, gpioCard, "GPIO_")) return nullptr;
    // The HSMC card is attached with the "HSMC_" prefix, IOSTD_2V5 and an empty last argument. The
    // GPIO card takes only its prefix.
    if (hsmcCard && !Attach(board, MASTER_CONN_HSMC_A, hsmcCard, "HSMC_", IOSTD_2V5, "")) return nullptr;
    return &board;
}

}  // namespace

// Only the HSMC table repeats locations: positions 20 and 27 on those of 18
// and 25, which a card meets when it uses both positions of a pair (the SATA
// card's transceiver pairs do; "HSMC Default" uses 18 and 25 only).
TEST(ZephanePinTable, OnlyTheHsmcRepeatsLocations) {
    // The repeated locations expected for each HSMC card are compared as a whole list, order
    // included. SDI meets one shared pair and SATA meets both.
    struct Case {
        u8 Gpio, Hsmc;
        std::vector<std::string> Repeated;
    } cases[] = {
        {DAUGHTER_GPIO_DEFAULT, 0, {}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_HSMC_DEFAULT, {}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_SDI, {"AC4"}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_SATA, {"AC4", "V2"}},
    };
    for (const Case& k : cases) {
        TMainBoard board;
        ASSERT_NE(FullBoard(board, k.Gpio, k.Hsmc), nullptr);
        EXPECT_EQ(RepeatedLocations(board), k.Repeated) << int(k.Hsmc);
    }
}

// The blocks give each project a fresh board and its own name. The SATA project checks only
// Verilog and the report here, and RepeatedLocationsAreAssignedOnce checks its settings and
// timing.
TEST(ZephanePinTable, FullProjectsPassTheOutsideTools) {
    {
        TMainBoard board;
        ASSERT_NE(FullBoard(board, DAUGHTER_FYR, 0), nullptr);
        Project project(board, "Zephane_GPIO");
        ASSERT_TRUE(project.Ok());
        project.CheckVerilogAndReport();
        project.CheckSettingsAndTiming(board, 0);
    }
    {
        TMainBoard board;
        ASSERT_NE(FullBoard(board, DAUGHTER_GPIO_DEFAULT, DAUGHTER_HSMC_DEFAULT), nullptr);
        Project project(board, "Zephane_HSMC");
        ASSERT_TRUE(project.Ok());
        project.CheckVerilogAndReport();
        project.CheckSettingsAndTiming(board, 0);
    }
    TMainBoard board;
    ASSERT_NE(FullBoard(board, DAUGHTER_GPIO_DEFAULT, DAUGHTER_SATA), nullptr);
    Project project(board, "Zephane_SATA");
    ASSERT_TRUE(project.Ok());
    project.CheckVerilogAndReport();
}

// The SATA card uses positions 18 and 20 and 25 and 27: V2 and AC4 are
// assigned once, to the pins of 18 and 25, and the others keep their standard.
TEST(ZephanePinTable, RepeatedLocationsAreAssignedOnce) {
    TMainBoard board;
    ASSERT_NE(FullBoard(board, DAUGHTER_GPIO_DEFAULT, DAUGHTER_SATA), nullptr);
    Project project(board, "Zephane_SATA");
    ASSERT_TRUE(project.Ok());
    project.CheckSettingsAndTiming(board, 0);
    const std::string qsf = test_support::ReadFile(project.File(".qsf"));
    // The P pins of the two pairs get V2 and AC4. The trailing "\r\n" keeps a longer name from
    // matching.
    EXPECT_NE(qsf.find("set_location_assignment PIN_V2 -to HSMC_SATA_HSM_RX_P[3]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AC4 -to HSMC_SATA_HSM_TX_P[1]\r\n"), std::string::npos);
    // Each N pin of the pairs appears on exactly one line, and that line is an IO_STANDARD
    // assignment. The last IO_STANDARD text before the match must start right after the previous
    // "\n", which is the start of the matched line.
    for (const char* unplaced : {"HSMC_SATA_HSM_RX_N[3]", "HSMC_SATA_HSM_TX_N[1]"}) {
        const std::string to = std::string("-to ") + unplaced + "\r\n";
        const size_t line = qsf.find(to);
        ASSERT_NE(line, std::string::npos) << unplaced;
        EXPECT_EQ(qsf.find(to, line + 1), std::string::npos) << unplaced;  // one line: its standard
        EXPECT_EQ(qsf.rfind("set_instance_assignment -name IO_STANDARD", line), qsf.rfind("\n", line) + 1);
    }
}
