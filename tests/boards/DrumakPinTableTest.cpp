/*
 * Checks that CONFIG_DRUMAK turns a DRUMAK_CONFIG record into the Drumak board's identity, its
 * on-board pin groups and its GPIO connector masters. Record builds a zeroed record with the right
 * id and size, sets a block of fourteen flag bytes all on or all off, and names the cards on the
 * two GPIO connectors. Each test fills a fresh TMainBoard from such a record and reads it back
 * through the board_check helpers. The tests cover group order, chosen pin rows, one group per
 * flag, the masters each card gives, refused records, the extra nCEO assignment, and whole
 * projects run through the outside tools.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_DRUMAK.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;

namespace {

// Zeroing the whole record first leaves every field not set here at 0, so a card of 0 means no
// card on that connector: the test with card0 0 gets only GPIO_1. Size is sizeof the record so the
// size check passes; RecordsItCannotBuildAreRefused changes it to see the refusal.
DRUMAK_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    DRUMAK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_DRUMAK;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Drumak");
    // Bytes 136 to 149 are the same offsets EachFlagAddsItsOwnGroup sets one at a time, so with
    // all of them at 1 the board gets all fourteen groups.
    std::memset(reinterpret_cast<u8*>(&c) + 136, all ? 1 : 0, 14);  // the fourteen flags
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

// Drumak's line has no line end of its own.
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";

}  // namespace

TEST(DrumakPinTable, IdentityAndEveryGroupInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DRUMAK(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_DRUMAK);
    EXPECT_EQ(board.GetFamily(), "Cyclone II");
    EXPECT_EQ(board.GetDevice(), "EP2C20F484C7");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetSpeedGrade(), 7);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board_check::GroupNames(board),
              (std::vector<std::string>{"CLOCK", "Sma", "LED", "KEY", "SW", "SEG7", "RS232", "PS2", "VGA", "Audio",
                                        "SDCARD", "SDRAM", "SRAM", "Flash"}));
    // These counts sum to 207, the total that PinsAsTheTableGivesThem checks.
    EXPECT_EQ(board_check::PinCounts(board), (std::vector<int>{5, 1, 18, 4, 10, 28, 2, 2, 14, 8, 4, 38, 39, 34}));
    board_check::ExpectPlainGroups(board);
    // EXT_CLOCK of "Sma" is no clock.
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"CLOCK_50", 20},
                                                                       {"CLOCK_27[0]", 37},
                                                                       {"CLOCK_27[1]", 37},
                                                                       {"CLOCK_24[0]", 41},
                                                                       {"CLOCK_24[1]", 41}}));
}

TEST(DrumakPinTable, PinsAsTheTableGivesThem) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DRUMAK(&board, Record(true)));
    // The rows below are spot checks, mostly the first and last of each bus. All of them use the
    // 3.3 V LVTTL standard, and among them only the CLOCK rows carry a nonzero last value.
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, TTL = IOSTD_3V3_LVTTL;
    board_check::ExpectPins(board, {
        {"CLOCK", "CLOCK_50", "L1", IN, TTL, 20},
        {"CLOCK", "CLOCK_27[1]", "E12", IN, TTL, 37},
        {"CLOCK", "CLOCK_24[1]", "A12", IN, TTL, 41},
        {"Sma", "EXT_CLOCK", "M21", IN, TTL, 0},
        {"LED", "LEDR[0]", "R20", OUT, TTL, 0},
        {"LED", "LEDR[9]", "R17", OUT, TTL, 0},
        {"LED", "LEDG[0]", "U22", OUT, TTL, 0},
        {"LED", "LEDG[7]", "Y21", OUT, TTL, 0},
        {"KEY", "KEY[3]", "T21", IN, TTL, 0},
        {"SW", "SW[9]", "L2", IN, TTL, 0},
        {"SEG7", "HEX0[0]", "J2", OUT, TTL, 0},
        {"SEG7", "HEX3[6]", "D4", OUT, TTL, 0},
        {"RS232", "UART_RXD", "F14", IN, TTL, 0},
        {"PS2", "PS2_DAT", "J14", IO, TTL, 0},
        {"VGA", "VGA_B[3]", "B10", OUT, TTL, 0},
        {"Audio", "AUD_ADCDAT", "B6", IN, TTL, 0},
        {"Audio", "I2C_SCLK", "A3", OUT, TTL, 0},
        {"Audio", "I2C_SDAT", "B3", IO, TTL, 0},
        {"SDCARD", "SD_DAT", "W20", IO, TTL, 0},
        {"SDRAM", "DRAM_ADDR[0]", "W4", OUT, TTL, 0},
        {"SDRAM", "DRAM_ADDR[11]", "N6", OUT, TTL, 0},
        {"SDRAM", "DRAM_DQ[15]", "T2", IO, TTL, 0},
        {"SDRAM", "DRAM_CS_N", "T6", OUT, TTL, 0},
        {"SRAM", "SRAM_ADDR[17]", "Y5", OUT, TTL, 0},
        {"SRAM", "SRAM_DQ[15]", "U8", IO, TTL, 0},
        {"SRAM", "SRAM_CE_N", "AB5", OUT, TTL, 0},
        {"Flash", "FL_ADDR[21]", "R13", OUT, TTL, 0},
        {"Flash", "FL_DQ[7]", "AA19", IO, TTL, 0},
        {"Flash", "FL_CE_N", "AB15", OUT, TTL, 0},
    });
    // 5+1+18+4+10+28+2+2+14+8+4+38+39+34 = 207, so adding a row to any group or dropping one
    // changes this total.
    int pins = 0;
    for (int n : board_check::PinCounts(board)) pins += n;
    EXPECT_EQ(pins, 207);
}

// The offsets don't follow the group order of the full board: 137 gives LED, though LED is third
// there. So each flag is set alone and checked against the single group it adds.
TEST(DrumakPinTable, EachFlagAddsItsOwnGroup) {
    const struct {
        size_t Offset;
        const char* Group;
    } flags[] = {{136, "CLOCK"}, {137, "LED"},   {138, "SEG7"},  {139, "KEY"},   {140, "SW"},  {141, "PS2"},
                 {142, "SDCARD"}, {143, "VGA"},  {144, "SDRAM"}, {145, "Flash"}, {146, "RS232"}, {147, "SRAM"},
                 {148, "Sma"},    {149, "Audio"}};
    TMainBoard none;
    // With every flag off and no cards the board has no connector at all, which is the baseline
    // that each single flag is compared with.
    ASSERT_TRUE(CONFIG_DRUMAK(&none, Record(false)));
    EXPECT_EQ(none.ConnectorCount(), 0);
    for (const auto& f : flags) {
        DRUMAK_CONFIG rec = Record(false);
        reinterpret_cast<u8*>(&rec)[f.Offset] = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DRUMAK(&board, rec));
        // Streaming the offset names the failing byte in the message.
        EXPECT_EQ(board_check::GroupNames(board), std::vector<std::string>{f.Group}) << f.Offset;
    }
}

TEST(DrumakPinTable, GpioMastersFollowTheCards) {
    TMainBoard one;
    ASSERT_TRUE(CONFIG_DRUMAK(&one, Record(false, 0, DAUGHTER_NOVQ)));
    EXPECT_EQ(board_check::GroupNames(one), std::vector<std::string>{"GPIO_1"});
    TMainBoard two;
    ASSERT_TRUE(CONFIG_DRUMAK(&two, Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8)));
    // Fourteen on-board groups plus two masters make 16. The masters come after the groups, so
    // GPIO_0 sits at index 14.
    EXPECT_EQ(two.ConnectorCount(), 16);
    EXPECT_EQ(two.GetConnector(14)->Name(), "GPIO_0");
    // 40 positions but 36 signals: positions 11, 12, 29 and 30 carry none, and 40 − 4 = 36. Both
    // connectors share this layout and differ only in locations.
    board_check::ExpectMaster(two, Master{"GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_0, 40, 36,
                                          {{1, "A13"}, {10, "B17"}, {13, "A18"}, {28, "G22"}, {31, "J21"}, {40, "L18"}},
                                          {11, 12, 29, 30}});
    board_check::ExpectMaster(two, Master{"GPIO_1", "GPIO_1 connect to VX8 - 5M Pixel Camera", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_1, 40, 36,
                                          {{1, "H12"}, {10, "F13"}, {13, "C14"}, {28, "G18"}, {31, "G17"}, {40, "P18"}},
                                          {11, 12, 29, 30}});
    TMainBoard wide;
    // QOR on both connectors merges them into one 80-position master, GPIO_0_1. Positions 1–40 are
    // GPIO_0's (1 on A13, 40 on L18) and 41–80 are GPIO_1's (41 on H12, 80 on P18). The non-signal
    // positions repeat 40 later as 51, 52, 69 and 70, which leaves 72 signals.
    ASSERT_TRUE(CONFIG_DRUMAK(&wide, Record(false, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_EQ(board_check::GroupNames(wide), std::vector<std::string>{"GPIO_0_1"});
    board_check::ExpectMaster(wide, Master{"GPIO_0_1", "GPIO_0_1 connect to QOR - High Speed ADC/DAC",
                                           CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72,
                                           {{1, "A13"}, {40, "L18"}, {41, "H12"}, {80, "P18"}},
                                           {11, 12, 29, 30, 51, 52, 69, 70}});
}

TEST(DrumakPinTable, EveryLocationOnce) {
    TMainBoard board;
    // The fullest record, with every group and the merged master, is where a shared location would
    // show up.
    ASSERT_TRUE(CONFIG_DRUMAK(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

TEST(DrumakPinTable, RecordsItCannotBuildAreRefused) {
    DRUMAK_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_QUENLO;
    DRUMAK_CONFIG otherSize = Record(true);
    otherSize.Size = 416;
    // Refused records: another board's id, a wrong size, the card ids 71 and 255, and QOR on
    // GPIO_0 with no card on GPIO_1. QOR on both connectors is accepted above.
    const DRUMAK_CONFIG records[] = {otherBoard, otherSize, Record(true, 71, 0), Record(true, 0, 255),
                                     Record(true, DAUGHTER_QOR_GPIO, 0)};
    for (const DRUMAK_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_DRUMAK(&b, rec); });
}

// SD_DAT on W20 keeps the nCEO pin as regular I/O.
TEST(DrumakPinTable, NceoLineWhileW20IsUsed) {
    TMainBoard with;
    ASSERT_TRUE(CONFIG_DRUMAK(&with, Record(true)));
    EXPECT_EQ(with.GetQsfExtraAssignments(), kNceo);
    // The nCEO line follows the SDCARD flag alone: clearing bSDCARD while every other flag stays
    // on removes it.
    DRUMAK_CONFIG rec = Record(true);
    rec.bSDCARD = 0;
    TMainBoard without;
    ASSERT_TRUE(CONFIG_DRUMAK(&without, rec));
    EXPECT_EQ(without.GetQsfExtraAssignments(), "");
}

TEST(DrumakPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 Card0, Card1;
        std::vector<Card> Cards;
    } projects[] = {
        {"Drumak_GPIO", DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT,
         {{MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "A_"}, {MASTER_CONN_GPIO_1, DAUGHTER_GPIO_DEFAULT, "B_"}}},
        {"Drumak_QOR", DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {{MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, ""}}},
    };
    // Each project fills the board, attaches its listed cards to their masters, and passes the
    // nCEO line as the extra assignment the tools must see.
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DRUMAK(&board, Record(true, p.Card0, p.Card1)));
        for (const Card& card : p.Cards) ASSERT_TRUE(board_check::Attach(board, card));
        board_check::ProjectPassesTheTools(board, p.Name, kNceo);
    }
}
