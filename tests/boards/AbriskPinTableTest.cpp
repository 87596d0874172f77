/*
 * Checks the pin table that CONFIG_ABRISK builds from a config record. It covers the board
 * identity, which on-board groups appear and in what order, each pin's location, direction and
 * standard, and the master connectors made for GPIO headers that carry a card. Record makes every
 * test's input, so a test varies only the group flags and the two header card ids. Refused records
 * are tried with the assertion handler both throwing and silenced. Project tests attach cards with
 * Attach after configuration and pass the board to ExpectProjectPassesTheTools.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/cyclone_v/CONFIG_ABRISK.h"
#include "tests/boards/PinTableChecks.h"

using namespace pin_table_checks;

namespace {

// Builds the record each test passes to CONFIG_ABRISK: every group flag set from groups, and a
// card id for each header. A card id of 0 yields no connector, as the first case of
// MastersForTheHeadersThatCarryACard shows. memset zeroes the padding too, so two records built
// from the same arguments are equal byte for byte, which the memcmp in the first test relies on.
ABRISK_CONFIG Record(bool groups, u8 card0 = 0, u8 card1 = 0) {
    ABRISK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ABRISK;
    // The size must match the record's own size; RecordsItCannotBuildAreRefused shows that a
    // different value is refused.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Abrisk");
    const u8 v = groups ? 1 : 0;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bSDRAM = c.bAudio = c.bVideoIn = c.bADC = c.bSeg7 = c.bIR =
        c.bPS2 = c.bHPS = v;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

// The groups in the order the board lists them when every flag is on. The shared I2C group appears
// once, although both Audio and Video-In need it.
const std::vector<std::string> kAllGroups = {"ADC",  "Audio", "CLOCK", "SDRAM", "I2C for Audio and Video-In",
                                             "SEG7", "IR",    "KEY",   "LED",   "PS2",
                                             "SW",   "Video-In", "VGA", "HPS"};

}  // namespace

TEST(AbriskPinTable, IdentityGroupOrderAndPinCounts) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ABRISK);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CSEMA5F31C6");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board), kAllGroups);
    // One count for each entry of kAllGroups, in the same order. SEG7's 42 covers HEX0[0] to
    // HEX5[6], six digits of seven segments each. HPS's 128 runs from slot 0 to HPS_CONV_USB_N at
    // slot 127.
    EXPECT_EQ(PinCounts(board), (std::vector<int>{4, 6, 4, 39, 2, 42, 2, 4, 10, 4, 10, 12, 29, 128}));
    // Record(true) gives no header a card, so every connector is an on-board group: no type, no
    // description, not a master, and every slot filled.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->Type(), CONNECTOR_NONE) << c->Name();
        EXPECT_TRUE(c->Description().empty()) << c->Name();
        EXPECT_EQ(c->IsMaster(), 0) << c->Name();
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
    }
    // The record is kept whole for the timing file.
    const ABRISK_CONFIG rec = Record(true);
    // The board keeps the record it was built from. The comparison is byte-wise, which is why
    // Record zeroes the whole struct first.
    EXPECT_EQ(std::memcmp(&board.m_AbriskConfig, &rec, sizeof rec), 0);
    // On-board pins never share a location.
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(AbriskPinTable, PinsCarryTheirLocationsDirectionsAndStandards) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true)));
    // Short names for the two standards the HPS memory pins use: single-ended for address, command
    // and RZQ, and differential for the strobe and clock pairs.
    const u8 DDR = IOSTD_SSTL15_I, DIFF = IOSTD_DIFF_1V5_SSTL_I;
    ExpectPins(board, {
                          {"ADC", 2, "ADC_DOUT", "AK3", PIN_DIR_INPUT},
                          {"Audio", 1, "AUD_ADCLRCK", "K8", PIN_DIR_INOUT},
                          {"Audio", 5, "AUD_XCK", "G7", PIN_DIR_OUTPUT},
                          {"CLOCK", 3, "CLOCK4_50", "K14", PIN_DIR_INPUT},
                          {"SDRAM", 0, "DRAM_ADDR[0]", "AK14", PIN_DIR_OUTPUT},
                          {"SDRAM", 12, "DRAM_ADDR[12]", "AJ14", PIN_DIR_OUTPUT},
                          {"SDRAM", 18, "DRAM_CLK", "AH12", PIN_DIR_OUTPUT},
                          {"SDRAM", 34, "DRAM_DQ[15]", "AJ5", PIN_DIR_INOUT},
                          {"SDRAM", 38, "DRAM_WE_N", "AA13", PIN_DIR_OUTPUT},
                          {"I2C for Audio and Video-In", 1, "FPGA_I2C_SDAT", "K12", PIN_DIR_INOUT},
                          {"SEG7", 0, "HEX0[0]", "AE26", PIN_DIR_OUTPUT},
                          {"SEG7", 41, "HEX5[6]", "AA25", PIN_DIR_OUTPUT},
                          {"IR", 0, "IRDA_RXD", "AA30", PIN_DIR_INPUT},
                          {"KEY", 3, "KEY[3]", "Y16", PIN_DIR_INPUT},
                          {"LED", 9, "LEDR[9]", "Y21", PIN_DIR_OUTPUT},
                          {"PS2", 3, "PS2_DAT2", "AE9", PIN_DIR_INOUT},
                          {"SW", 0, "SW[0]", "AB12", PIN_DIR_INPUT},
                          {"Video-In", 11, "TD_VS", "A3", PIN_DIR_INPUT},
                          {"VGA", 9, "VGA_CLK", "A11", PIN_DIR_OUTPUT},
                          {"VGA", 28, "VGA_VS", "D11", PIN_DIR_OUTPUT},
                          // HPS: no locations; the memory, then the strobes as P/N pairs.
                          {"HPS", 0, "HPS_DDR3_ADDR[0]", "", PIN_DIR_OUTPUT, DDR},
                          {"HPS", 59, "HPS_DDR3_WE_N", "", PIN_DIR_OUTPUT, DDR},
                          {"HPS", 61, "HPS_DDR3_RZQ", "", PIN_DIR_INPUT, DDR},
                          {"HPS", 62, "HPS_DDR3_DQS_P[0]", "", PIN_DIR_INOUT, DIFF},
                          {"HPS", 63, "HPS_DDR3_DQS_N[0]", "", PIN_DIR_INOUT, DIFF},
                          {"HPS", 71, "HPS_DDR3_CK_N", "", PIN_DIR_OUTPUT, DIFF},
                          {"HPS", 72, "HPS_ENET_GTX_CLK", "", PIN_DIR_OUTPUT},
                          {"HPS", 93, "HPS_GPIO[0]", "", PIN_DIR_INOUT},
                          {"HPS", 102, "HPS_LED", "", PIN_DIR_INOUT},
                          {"HPS", 126, "HPS_USB_STP", "", PIN_DIR_OUTPUT},
                          {"HPS", 127, "HPS_CONV_USB_N", "", PIN_DIR_INOUT},
                      });
    const TConnector* hps = FindGroup(board, "HPS");
    // Every HPS pin, not just the sampled ones, has an empty location.
    for (int s = 0; s < hps->PinCount(); ++s) EXPECT_TRUE(hps->GetPin(s)->Location().empty()) << s;
    // The four oscillators are the only clocks: 20 ns, with their banks.
    const std::map<std::string, std::string> clocks = {
        {"CLOCK_50", "20ns"}, {"CLOCK2_50", "20ns"}, {"CLOCK3_50", "20ns"}, {"CLOCK4_50", "20ns"}};
    // Clocks maps each clock pin to its period; 20 ns is one cycle at 50 MHz.
    EXPECT_EQ(Clocks(board), clocks);
    const TConnector* clock = FindGroup(board, "CLOCK");
    const char* banks[] = {"BANK 3B", "BANK 4A", "BANK 5B", "BANK 8A"};
    // Each oscillator sits in a different bank. The pin's own period text stays empty even though
    // Clocks reports 20 ns for it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clock->GetPin(i)->BankName(), banks[i]);
        EXPECT_TRUE(clock->GetPin(i)->ClockPeriodText().empty());
    }
}

TEST(AbriskPinTable, EachFlagMakesItsGroupAndTheSharedI2cComesOnce) {
    struct Case {
        u8 ABRISK_CONFIG::*Flag;
        std::vector<std::string> Groups;
    } cases[] = {
        {&ABRISK_CONFIG::bAudio, {"Audio", "I2C for Audio and Video-In"}},
        {&ABRISK_CONFIG::bVideoIn, {"I2C for Audio and Video-In", "Video-In"}},
        {&ABRISK_CONFIG::bHPS, {"HPS"}},
        {&ABRISK_CONFIG::bOSC, {"CLOCK"}},
    };
    // Each case starts with every flag off and turns on one flag through a pointer to member, so
    // the groups seen come from that flag alone. Audio and Video-In each bring the shared I2C
    // group, placed where it falls in kAllGroups.
    for (const Case& k : cases) {
        ABRISK_CONFIG rec = Record(false);
        rec.*k.Flag = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ABRISK(&board, rec));
        EXPECT_EQ(GroupNames(board), k.Groups);
    }
    // With no flag and no card the board has no groups, yet the device is still set, so the
    // identity does not depend on the flags.
    TMainBoard none;
    ASSERT_TRUE(CONFIG_ABRISK(&none, Record(false)));
    EXPECT_EQ(none.ConnectorCount(), 0);
    EXPECT_EQ(none.GetDevice(), "5CSEMA5F31C6");
}

TEST(AbriskPinTable, MastersForTheHeadersThatCarryACard) {
    struct Case {
        u8 Card0, Card1;
        std::vector<std::string> Names;
        std::vector<std::string> Descriptions;
    } cases[] = {
        {0, 0, {}, {}},
        {0, DAUGHTER_VX8, {"GPIO_1"}, {"GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_VX8)}},
        {DAUGHTER_GPIO_DEFAULT, 0, {"GPIO_0"}, {"GPIO_0 connect to GPIO Default"}},
        {DAUGHTER_GPIO_DEFAULT,
         DAUGHTER_FYR,
         {"GPIO_0", "GPIO_1"},
         {"GPIO_0 connect to GPIO Default", "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_FYR)}},
    };
    // All group flags are off, so the only connectors are the masters for headers that carry a
    // card.
    for (const Case& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ABRISK(&board, Record(false, k.Card0, k.Card1)));
        // This ASSERT keeps Descriptions[i] below within range.
        ASSERT_EQ(GroupNames(board), k.Names);
        for (int i = 0; i < board.ConnectorCount(); ++i) {
            const TConnector* c = board.GetConnector(i);
            // Master ids follow header order: GPIO_1's id is MASTER_CONN_GPIO_0 + 1.
            const int header = c->Name() == "GPIO_0" ? 0 : 1;
            EXPECT_EQ(c->Description(), k.Descriptions[i]);
            EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
            EXPECT_EQ(c->IsMaster(), 1);
            EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0 + header);
            ASSERT_EQ(c->PinCount(), GPIO_PIN_NUM);
            EXPECT_EQ(c->ActivePinCount(), 36);
            // The numbers are 1-based header pins, so pin 11 is slot 10. These four slots hold no
            // pin, which leaves 36 active.
            for (int p : {11, 12, 29, 30}) EXPECT_EQ(c->GetPin(p - 1), nullptr) << p;
            // A master's pins carry only a location: no name, no direction and no standard.
            const TPin* first = c->GetPin(0);
            EXPECT_EQ(first->Location(), header == 0 ? "AC18" : "AB17");
            EXPECT_TRUE(first->Name().empty());
            EXPECT_EQ(first->Direction(), PIN_DIR_UNSPECIFIED);
            EXPECT_EQ(first->IoStandard(), IOSTD_UNSPECIFIED);
            EXPECT_EQ(c->GetPin(39)->Location(), header == 0 ? "AJ21" : "AC22");
        }
    }
}

TEST(AbriskPinTable, AnEightyPinCardSpansBothHeaders) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    // With every flag on, the 80-pin card adds one connector after all the on-board groups.
    std::vector<std::string> names = kAllGroups;
    names.push_back("GPIO_0_1");
    ASSERT_EQ(GroupNames(board), names);
    const TConnector* c = board.GetConnector(board.ConnectorCount() - 1);
    EXPECT_EQ(c->Description(), "GPIO_0_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO));
    EXPECT_EQ(c->Type(), CONNECTOR_GPIO80);
    EXPECT_EQ(c->IsMaster(), 1);
    EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0_1);
    ASSERT_EQ(c->PinCount(), 2 * GPIO_PIN_NUM);
    EXPECT_EQ(c->ActivePinCount(), 72);
    // The second header's empty slots are the first header's shifted by 40: 11 becomes 51 and 30
    // becomes 70.
    for (int p : {11, 12, 29, 30, 51, 52, 69, 70}) EXPECT_EQ(c->GetPin(p - 1), nullptr) << p;
    // Slots 0 to 39 repeat GPIO_0's locations from the previous test, and slots 40 to 79 repeat
    // GPIO_1's.
    EXPECT_EQ(c->GetPin(0)->Location(), "AC18");
    EXPECT_EQ(c->GetPin(39)->Location(), "AJ21");
    EXPECT_EQ(c->GetPin(40)->Location(), "AB17");
    EXPECT_EQ(c->GetPin(79)->Location(), "AC22");
}

TEST(AbriskPinTable, RecordsItCannotBuildAreRefused) {
    struct Case {
        const char* What;
        ABRISK_CONFIG Rec;
    };
    // Every case starts from a valid full record. The first two are changed afterwards, because
    // Record always sets the right board id and size.
    std::vector<Case> cases = {{"another board", Record(true)},
                               {"another size", Record(true)},
                               {"no such card on GPIO_0", Record(true, 58, 0)},
                               {"no such card on GPIO_1", Record(true, 0, 200)},
                               {"80-pin card on GPIO_0 only", Record(true, DAUGHTER_QOR_GPIO, 0)}};
    cases[0].Rec.BoardId = MAINBOARD_BELVARN;
    cases[1].Rec.Size = 404;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        TMainBoard board;
        // Under the assertion handler in force here, a failed check throws AssertionError.
        EXPECT_THROW(CONFIG_ABRISK(&board, k.Rec), test_support::AssertionError);
        // A handler that does nothing lets CONFIG_ABRISK get past the failed check and return
        // false. SetAssertionHandler hands back the previous handler so it can be restored.
        auto old = platform::SetAssertionHandler([](const std::string&) {});
        EXPECT_FALSE(CONFIG_ABRISK(&board, k.Rec));
        // EXPECT_FALSE does not leave the test, so the handler is always put back before the next
        // case.
        platform::SetAssertionHandler(std::move(old));
        // Neither call leaves anything on the board: no groups, and the board id is still 0.
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_EQ(board.GetBoardId(), 0);
    }
}

TEST(AbriskPinTable, ProjectsWithEveryGroupAndCardsPassTheOutsideTools) {
    // The JTAG clock and the video, SDRAM, two audio and VGA clocks.
    const int kBoardClocks = 6;
    {
        // Both headers "GPIO Default" without prefixes: GPIO_0[..] and GPIO_1[..].
        TMainBoard board;
        // Each block builds its own board. Attach needs the master that CONFIG_ABRISK made for the
        // card id in the record, so the record and the Attach calls name the same cards.
        ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT)));
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "", "GPIO_0"));
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_1, DAUGHTER_GPIO_DEFAULT, "", "GPIO_1"));
        ExpectProjectPassesTheTools(board, "Abrisk_GPIO", kBoardClocks);
    }
    {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
        // The 80-pin card attaches to the one master spanning both headers, not to either header,
        // with prefix QOR_.
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, "QOR_"));
        ExpectProjectPassesTheTools(board, "Abrisk_QOR", kBoardClocks);
    }
    {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ABRISK(&board, Record(true, DAUGHTER_VX8, DAUGHTER_FYR)));
        // Different cards on the two headers, each given its own prefix.
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_VX8, "CAM_"));
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_1, DAUGHTER_FYR, "LCD_"));
        ExpectProjectPassesTheTools(board, "Abrisk_CAM_LCD", kBoardClocks);
    }
}
