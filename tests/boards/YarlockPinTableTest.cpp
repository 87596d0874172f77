/*
 * Checks that CONFIG_YARLOCK turns a YARLOCK_CONFIG record into a TMainBoard with the expected
 * device identity, pin groups, pin locations, standards and clock periods, plus an HSMC master
 * connector when a card is chosen. Each test builds a record with Record, runs CONFIG_YARLOCK on a
 * fresh board, and then inspects the board with the shared helpers GroupNames, SlotCounts,
 * ExpectSpots, MasterPositions and RepeatedLocations. Some tests then Attach a card at
 * MASTER_CONN_HSMC_A in the standard that YarlockBankStandard derives from the voltage. They then
 * hand the board to Project, which writes the files and runs the outside tools. A spoiled record
 * must give false, throw nothing and leave no connectors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boards/cyclone_v/CONFIG_YARLOCK.h"
#include "tests/boards/CycloneVTableChecks.h"

using namespace board_test;

namespace {

// Builds a record that CONFIG_YARLOCK accepts. Zeroing it first leaves every field not set here at
// 0. The board id and Size are this struct's own, so a refusal test that spoils one field meets
// only that field's check. Card 0 means no HSMC card.
YARLOCK_CONFIG Record(bool all, u8 card = 0, i32 voltage = YARLOCK_HSMC_2V5) {
    YARLOCK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_YARLOCK;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Yarlock");
    const u8 v = all ? 1 : 0;
    // The chained assignment sets all ten group flags to the same value, so `all` switches every
    // group on or off at once.
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bDDR3 = c.bAudio = c.bIR = c.bSi5338 = c.bTemperature = v;
    c.nHSMCVoltage = voltage;
    c.nHSMCDaughterId = card;
    return c;
}

}  // namespace

// With every flag set and no card, the board lists eleven groups in a fixed order. The expected
// "I2C for Audio " keeps its trailing space and is compared exactly.
TEST(YarlockPinTable, IdentityAndGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_YARLOCK);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CSXFC6D6F31C8ES");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "8_H6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board), (std::vector<std::string>{"CLOCK", "LED", "KEY", "SW", "Si5338", "Temperature", "VGA",
                                                           "Audio", "I2C for Audio ", "IR Receiver", "SDRAM"}));
    // The counts run in parallel with the names above, for example VGA holds 29 slots and SDRAM
    // holds 72.
    EXPECT_EQ(SlotCounts(board), (std::vector<int>{4, 4, 5, 4, 2, 4, 29, 7, 2, 1, 72}));
    // The plain groups have all their pins active, no connector type, no description and no master
    // role; only card connectors differ in these fields.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
    }
    // No two pins of the board share an FPGA location.
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(YarlockPinTable, PinsCarryTheirLocationsStandardsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(true)));
    // Each entry gives a pin's name, location and direction, and where present its IO standard and
    // clock period; the Zephane test shows 8 and 20 reported by Clocks as "8 ns" and "20 ns".
    ExpectSpots(board, {
                           {"OSC_50_B3B", "AF14", PIN_DIR_INPUT, IOSTD_1V5, 20},
                           {"OSC_50_B5B", "Y26", PIN_DIR_INPUT, IOSTD_2V5, 20},
                           {"OSC_50_B8A", "K14", PIN_DIR_INPUT, IOSTD_2V5, 20},
                           {"LED[3]", "AD7", PIN_DIR_OUTPUT},
                           {"KEY[0]", "AE9", PIN_DIR_INPUT},
                           {"RESET_n", "AD27", PIN_DIR_INPUT},
                           {"SW[3]", "AC29", PIN_DIR_INPUT, IOSTD_2V5},
                           {"SI5338_SDA", "AJ29", PIN_DIR_INOUT},
                           {"TEMP_DOUT", "AG1", PIN_DIR_INPUT},
                           {"VGA_HS", "AD12", PIN_DIR_OUTPUT},
                           {"VGA_BLANK_n", "AH3", PIN_DIR_OUTPUT},
                           {"VGA_R[0]", "AG5", PIN_DIR_OUTPUT},
                           {"VGA_B[7]", "AF29", PIN_DIR_OUTPUT},
                           {"AUD_MUTE", "AD26", PIN_DIR_OUTPUT},
                           {"AUD_I2C_SDAT", "AF30", PIN_DIR_INOUT},
                           {"IRDA_RXD", "AH2", PIN_DIR_INPUT},
                           {"DDR3_CK_p", "AA14", PIN_DIR_OUTPUT, IOSTD_DIFF_1V5_SSTL_I},
                           {"DDR3_DQS_n[3]", "AD19", PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
                           {"DDR3_BA[2]", "AK11", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
                           {"DDR3_ODT", "AE16", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
                           {"DDR3_RZQ", "AG17", PIN_DIR_INPUT, IOSTD_1V5},
                           {"DDR3_DQ[31]", "AK27", PIN_DIR_INOUT, IOSTD_SSTL15_I},
                           {"DDR3_A[14]", "AG12", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
                       });
    // The memory's pins stand in the listed order.
    const TConnector* sdram = FindGroup(board, "SDRAM");
    // Spot checks on the SDRAM slots: clock at 0, first strobe at 2, CKE at 10, ODT at 23 and RZQ
    // at 24. DQ[0] to DQ[31] fill slots 25 to 56, and A[0] to A[14] fill 57 to 71, which gives the
    // 72 slots counted above.
    const struct {
        int Slot;
        const char* Name;
    } order[] = {{0, "DDR3_CK_p"}, {2, "DDR3_DQS_p[0]"}, {10, "DDR3_CKE"}, {23, "DDR3_ODT"},
                 {24, "DDR3_RZQ"}, {25, "DDR3_DQ[0]"},   {57, "DDR3_A[0]"}, {71, "DDR3_A[14]"}};
    for (const auto& o : order) EXPECT_EQ(sdram->GetPin(o.Slot)->Name(), o.Name) << o.Slot;
}

// The transceiver reference clock joins "CLOCK" only with the group ticked
// and a card that needs transceivers.
TEST(YarlockPinTable, HsmcReferenceClockWithATransceiverCard) {
    // Osc ticks the CLOCK group, Card picks the HSMC card, and RefClock says whether
    // HSMC_REF_CLK_p must appear.
    struct Case {
        bool Osc;
        u8 Card;
        bool RefClock;
    } cases[] = {
        {true, DAUGHTER_HSMC_DEFAULT_XCVR, true},
        {true, DAUGHTER_SATA, true},
        {false, DAUGHTER_HSMC_DEFAULT_XCVR, false},
        {true, DAUGHTER_HSMC_DEFAULT, false},
        {true, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.Card));
        // Every other flag is off, so CLOCK is the only plain group that can appear.
        YARLOCK_CONFIG rec = Record(false, k.Card);
        rec.bOSC = k.Osc ? 1 : 0;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_YARLOCK(&board, rec));
        const TConnector* clock = FindGroup(board, "CLOCK");
        // CLOCK exists exactly when bOSC is set, whatever the card. The third case shows that a
        // transceiver card without bOSC brings no reference clock.
        EXPECT_EQ(clock != nullptr, k.Osc);
        EXPECT_EQ(FindPin(board, "HSMC_REF_CLK_p") != nullptr, k.RefClock);
        if (k.RefClock) {
            // The reference clock is appended after the four oscillators as slot 4, with the HCSL
            // standard and a period of 10.
            ASSERT_EQ(clock->PinCount(), 5);
            EXPECT_EQ(clock->GetPin(4)->Name(), "HSMC_REF_CLK_p");
            ExpectSpots(board, {{"HSMC_REF_CLK_p", "P9", PIN_DIR_INPUT, IOSTD_HCSL, 10}});
        } else if (clock) {
            EXPECT_EQ(clock->PinCount(), 4);
        }
    }
}

// Position 40 is an input in the bank's standard; every other position with a
// location is a placeholder.
TEST(YarlockPinTable, HsmcMasterWithTheBankStandardAtPosition40) {
    // The expected standard for each voltage code from 0 to 3, in the index order that
    // YarlockBankStandard uses.
    const u8 standards[] = {IOSTD_3V3_LVTTL, IOSTD_2V5, IOSTD_1V8, IOSTD_1V5};
    for (i32 voltage = 0; voltage < 4; ++voltage) {
        SCOPED_TRACE(voltage);
        // The starting value has to be overwritten on success, because the next check compares it
        // with the table.
        u8 standard = 99;
        ASSERT_TRUE(YarlockBankStandard(voltage, standard));
        EXPECT_EQ(standard, standards[voltage]);

        TMainBoard board;
        // No flags are set, so the card's master connector is the only group.
        ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(false, DAUGHTER_BRQ_HSMC, voltage)));
        ASSERT_EQ(GroupNames(board), std::vector<std::string>{"HSMC"});
        const TConnector* hsmc = board.GetConnector(0);
        EXPECT_EQ(hsmc->Description(), "HSMC connect to " + TDaughterBoard::BoardName(DAUGHTER_BRQ_HSMC));
        EXPECT_EQ(hsmc->Type(), CONNECTOR_HSMC);
        EXPECT_EQ(hsmc->IsMaster(), 1);
        EXPECT_EQ(hsmc->MasterId(), MASTER_CONN_HSMC_A);
        const Positions p = MasterPositions(*hsmc);
        // The master has 160 positions. Its 116 active pins are 115 placeholders plus the real
        // input at position 40.
        ASSERT_EQ(p.Locations.size(), 160u);
        EXPECT_EQ(hsmc->ActivePinCount(), 116);
        EXPECT_EQ(p.Placeholders, 115);
        // Positions are 1-based and slots are 0-based, so slot 39 is position 40.
        const TPin* input = hsmc->GetPin(39);
        EXPECT_EQ(input->Location(), "J14");
        EXPECT_TRUE(input->Name().empty());
        EXPECT_EQ(input->Direction(), PIN_DIR_INPUT);
        EXPECT_EQ(input->IoStandard(), standards[voltage]);
    }
    // With the DVI card, the check looks at the master's location list directly. An empty string
    // marks a position with no FPGA pin, and position n sits at Locations[n-1].
    TMainBoard board;
    ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(false, DAUGHTER_DVI)));
    const Positions p = MasterPositions(*board.GetConnector(0));
    const struct {
        int Position;
        const char* Location;
    } spots[] = {{1, "H4"},   {33, "AE29"}, {34, "AA28"}, {35, ""},    {38, ""},    {39, "AD29"}, {45, ""},
                 {46, ""},    {96, "AA26"}, {98, "AB27"}, {157, "A10"}, {158, "G15"}, {159, ""},   {160, ""}};
    for (const auto& s : spots) EXPECT_EQ(p.Locations[s.Position - 1], s.Location) << s.Position;
}

// The card's pin at position 40 becomes an input in the bank standard: the
// debug card's own pin there is a 2.5 V inout.
TEST(YarlockPinTable, TheMergedCardTakesPosition40sDirectionAndStandard) {
    // Two voltages with different standards show that the merged pin follows the bank standard and
    // not the card's own.
    for (i32 voltage : {YARLOCK_HSMC_3V3, YARLOCK_HSMC_1V5}) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(false, DAUGHTER_HSMC_DEBUG, voltage)));
        u8 standard = 0;
        ASSERT_TRUE(YarlockBankStandard(voltage, standard));
        // After the merge the pin at position 40 carries the card's name, keeps the master's
        // location J14, and takes the master's direction and the bank standard.
        ASSERT_TRUE(Attach(board, MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEBUG, "", standard));
        const TPin* pin = board.GetConnector(0)->GetPin(39);
        EXPECT_FALSE(pin->Name().empty());
        EXPECT_EQ(pin->Location(), "J14");
        EXPECT_EQ(pin->Direction(), PIN_DIR_INPUT);
        EXPECT_EQ(pin->IoStandard(), standard);
    }
}

TEST(YarlockPinTable, NoFlagsAndNoCardLeaveOnlyTheIdentity) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(false)));
    EXPECT_EQ(board.ConnectorCount(), 0);
    EXPECT_EQ(board.GetDevice(), "5CSXFC6D6F31C8ES");
}

// Each case spoils one field of an otherwise valid record. The voltages probe both sides of the
// range 0 to 3 and the largest i32.
TEST(YarlockPinTable, RecordsOfAnotherKindAreRefusedWithoutAnAssertion) {
    struct Case {
        const char* What;
        void (*Spoil)(YARLOCK_CONFIG&);
    } cases[] = {
        {"Zephane's board id", [](YARLOCK_CONFIG& r) { r.BoardId = MAINBOARD_ZEPHANE; }},
        {"another size", [](YARLOCK_CONFIG& r) { r.Size = 404; }},
        {"voltage -1", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = -1; }},
        {"voltage 4", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = 4; }},
        {"a huge voltage", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = 0x7fffffff; }},
        {"an unknown card", [](YARLOCK_CONFIG& r) { r.nHSMCDaughterId = 200; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        YARLOCK_CONFIG rec = Record(true, DAUGHTER_HSMC_DEFAULT_XCVR);
        k.Spoil(rec);
        TMainBoard board;
        // ok starts true, so a false value can only come from the call.
        bool ok = true;
        EXPECT_NO_THROW(ok = CONFIG_YARLOCK(&board, rec));
        EXPECT_FALSE(ok);
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
    // A refused voltage leaves the output untouched: 77 goes in and 77 comes out.
    u8 standard = 77;
    EXPECT_FALSE(YarlockBankStandard(4, standard));
    EXPECT_EQ(standard, 77);
}

// Every group ticked and a card of each voltage's list, through the generator
// and the outside tools; the transceiver card's reference clock brings its
// termination into the settings file.
TEST(YarlockPinTable, FullProjectsPassTheOutsideTools) {
    // One card for each voltage. Only the transceiver card is expected to bring the termination
    // setting.
    struct Case {
        const char* Name;
        i32 Voltage;
        u8 Card;
        bool Termination;
    } cases[] = {
        {"Yarlock_3V3", YARLOCK_HSMC_3V3, DAUGHTER_BRQ_VX8_BOTH, false},
        {"Yarlock_XCVR", YARLOCK_HSMC_2V5, DAUGHTER_HSMC_DEFAULT_XCVR, true},
        {"Yarlock_1V8", YARLOCK_HSMC_1V8, DAUGHTER_BRQ_HSMC, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_YARLOCK(&board, Record(true, k.Card, k.Voltage)));
        u8 standard = 0;
        ASSERT_TRUE(YarlockBankStandard(k.Voltage, standard));
        // The card is attached with the "HSMC_" prefix in the standard of the chosen voltage, and
        // locations must stay unrepeated after the merge.
        ASSERT_TRUE(Attach(board, MASTER_CONN_HSMC_A, k.Card, "HSMC_", standard));
        EXPECT_TRUE(RepeatedLocations(board).empty());
        // Project writes the files for the board under the case's name. The two Check calls then
        // run the outside tools on them.
        Project project(board, k.Name);
        ASSERT_TRUE(project.Ok());
        project.CheckVerilogAndReport();
        project.CheckSettingsAndTiming(board, 0);
        const std::string qsf = test_support::ReadFile(project.File(".qsf"));
        // The termination line for HSMC_REF_CLK_p must be in the .qsf exactly when the case
        // expects it.
        EXPECT_EQ(qsf.find("XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to HSMC_REF_CLK_p") !=
                      std::string::npos,
                  k.Termination);
    }
}
