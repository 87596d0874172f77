/*
 * Checks the Quenlo pin table by filling a board from a hand-built record through CONFIG_QUENLO
 * and reading it back. Record zeroes the record, stamps id, size and project name, then sets the
 * group flags and the two header card ids. The tests check the board's identity, the group order,
 * sampled pins and clocks, that each flag adds exactly its own group, the header masters chosen by
 * the card ids, unique locations, refused records and the extra nCEO assignment. Finally,
 * generated projects are run through the outside tools.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_QUENLO.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;

namespace {

// all switches every group flag on. card0 and card1 are the daughter ids for GPIO_0 and GPIO_1,
// where 0 means no card, so Record(false) yields a board with no connectors.
QUENLO_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    QUENLO_CONFIG c;
    // Zeroing first leaves every field and padding byte that is not set below at 0, so only the
    // flags and cards chosen here are on.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_QUENLO;
    // The converter refuses a record whose Size differs from its own struct, as
    // RecordsItCannotBuildAreRefused shows with 404.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Quenlo");
    // The flags are written as raw bytes 136 to 147, the same offsets that EachFlagAddsItsOwnGroup
    // maps to groups, so a layout change in QUENLO_CONFIG must be mirrored in both places.
    std::memset(reinterpret_cast<u8*>(&c) + 136, all ? 1 : 0, 12);  // the twelve flags
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

// The exact settings line, ending in CRLF, that the board adds while K22 is used; it is compared
// whole, so spacing and line ending matter.
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";

}  // namespace

TEST(QuenloPinTable, IdentityAndEveryGroupInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_QUENLO(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_QUENLO);
    EXPECT_EQ(board.GetFamily(), "Cyclone III");
    EXPECT_EQ(board.GetDevice(), "EP3C16F484C6");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetSpeedGrade(), 6);
    // The numeric grade is 6 while the grade text stays empty.
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board_check::GroupNames(board),
              (std::vector<std::string>{"CLOCK", "LED", "BUTTON", "SW", "SEG7", "RS232", "PS2", "SDCARD", "LCD", "VGA",
                                        "SDRAM", "Flash"}));
    // Same order as the names above, for example SEG7 has 32 pins and Flash has 45.
    EXPECT_EQ(board_check::PinCounts(board), (std::vector<int>{2, 10, 3, 10, 32, 4, 4, 5, 12, 14, 39, 45}));
    board_check::ExpectPlainGroups(board);
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"CLOCK_50", 20}, {"CLOCK_50_2", 20}}));
}

TEST(QuenloPinTable, PinsAsTheTableGivesThem) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_QUENLO(&board, Record(true)));
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, TTL = IOSTD_3V3_LVTTL;
    // Each row gives the group, pin name, location, direction, standard, and a last value that is
    // 20 for the two clock pins and 0 elsewhere.
    board_check::ExpectPins(board, {
        {"CLOCK", "CLOCK_50", "G21", IN, TTL, 20},
        {"CLOCK", "CLOCK_50_2", "B12", IN, TTL, 20},
        {"LED", "LED[0]", "J1", OUT, TTL, 0},
        {"LED", "LED[9]", "B1", OUT, TTL, 0},
        {"BUTTON", "BUTTON[2]", "F1", IN, TTL, 0},
        {"SW", "SW[9]", "D2", IN, TTL, 0},
        {"SEG7", "HEX0_DP", "D13", OUT, TTL, 0},
        {"SEG7", "HEX3_DP", "G16", OUT, TTL, 0},
        {"SEG7", "HEX0_D[0]", "E11", OUT, TTL, 0},
        {"SEG7", "HEX3_D[6]", "G15", OUT, TTL, 0},
        {"RS232", "UART_CTS", "V21", OUT, TTL, 0},
        {"RS232", "UART_RTS", "V22", IN, TTL, 0},
        {"PS2", "PS2_MSCLK", "R21", IO, TTL, 0},
        {"SDCARD", "SD_WPn", "W20", IN, TTL, 0},
        {"SDCARD", "SD_DAT", "AA22", IO, TTL, 0},
        {"LCD", "LCD_DATA[7]", "C20", IO, TTL, 0},
        {"LCD", "LCD_RS", "F22", OUT, TTL, 0},
        {"VGA", "VGA_B[0]", "K22", OUT, TTL, 0},
        {"VGA", "VGA_B[3]", "K18", OUT, TTL, 0},
        {"SDRAM", "DRAM_BA[0]", "B5", OUT, TTL, 0},
        {"SDRAM", "DRAM_DQ[0]", "D10", IO, TTL, 0},
        {"SDRAM", "DRAM_DQ[15]", "F10", IO, TTL, 0},
        {"SDRAM", "DRAM_ADDR[12]", "C8", OUT, TTL, 0},
        {"Flash", "FLASH_ADDR[21]", "R2", OUT, TTL, 0},
        {"Flash", "FLASH_DQ[4]", "v2", IO, TTL, 0},  // lower case, as stored
        {"Flash", "FLASH_DQ[14]", "W2", IO, TTL, 0},
        {"Flash", "FLASH_DQ15_AM1", "Y2", OUT, TTL, 0},
        {"Flash", "FLASH_RY", "M7", OUT, TTL, 0},
        {"Flash", "FLASH_WP_N", "T3", OUT, TTL, 0},
    });
}

// The offsets run in record order, which is not the board's group order: SEG7 sits at 138 before
// BUTTON at 139, yet BUTTON comes first on the board.
TEST(QuenloPinTable, EachFlagAddsItsOwnGroup) {
    const struct {
        size_t Offset;
        const char* Group;
    } flags[] = {{136, "CLOCK"}, {137, "LED"},  {138, "SEG7"}, {139, "BUTTON"}, {140, "SW"},    {141, "PS2"},
                 {142, "SDCARD"}, {143, "VGA"}, {144, "LCD"},  {145, "SDRAM"},  {146, "Flash"}, {147, "RS232"}};
    TMainBoard none;
    // With every flag and card off, no group is built, but the device identity is still set.
    ASSERT_TRUE(CONFIG_QUENLO(&none, Record(false)));
    EXPECT_EQ(none.ConnectorCount(), 0);
    EXPECT_EQ(none.GetDevice(), "EP3C16F484C6");
    for (const auto& f : flags) {
        QUENLO_CONFIG rec = Record(false);
        // Exactly one flag byte is on per round, so any extra group would show up as a second
        // name.
        reinterpret_cast<u8*>(&rec)[f.Offset] = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_QUENLO(&board, rec));
        EXPECT_EQ(board_check::GroupNames(board), std::vector<std::string>{f.Group}) << f.Offset;
    }
}

// The GPIO_0 card alone decides between two 40-pin masters and one shared 80-pin master, as the
// last two cases show.
TEST(QuenloPinTable, GpioMastersFollowTheCards) {
    const struct {
        u8 Card0, Card1;
        std::vector<std::string> Names;
    } cases[] = {
        {0, 0, {}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, {"GPIO_0", "GPIO_1"}},
        {0, DAUGHTER_VX8, {"GPIO_1"}},
        {DAUGHTER_FYR, 0, {"GPIO_0"}},
        {DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {"GPIO_0_1"}},
        // Only the GPIO-0 card's type decides.
        {DAUGHTER_QOR_GPIO, DAUGHTER_PUJ, {"GPIO_0_1"}},
        {DAUGHTER_PUJ, DAUGHTER_QOR_GPIO, {"GPIO_0", "GPIO_1"}},
    };
    for (const auto& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_QUENLO(&board, Record(false, k.Card0, k.Card1)));
        EXPECT_EQ(board_check::GroupNames(board), k.Names) << int(k.Card0) << "," << int(k.Card1);
    }
    TMainBoard two;
    ASSERT_TRUE(CONFIG_QUENLO(&two, Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8)));
    // Twelve groups plus the two 40-pin masters make 14.
    EXPECT_EQ(two.ConnectorCount(), 14);
    // The fields are name, description, type, master id, slots, active slots, location samples by
    // 1-based position, and the empty positions. 40 slots minus the 4 empty ones give 36.
    board_check::ExpectMaster(two, Master{"GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_0, 40, 36,
                                          {{1, "AB12"}, {10, "AA13"}, {13, "AB10"}, {28, "V12"}, {31, "R10"}, {40, "U7"}},
                                          {11, 12, 29, 30}});
    board_check::ExpectMaster(two, Master{"GPIO_1", "GPIO_1 connect to VX8 - 5M Pixel Camera", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_1, 40, 36,
                                          {{1, "AB11"}, {10, "AB17"}, {13, "Y17"}, {28, "T12"}, {31, "R11"}, {40, "V7"}},
                                          {11, 12, 29, 30}});
    TMainBoard wide;
    ASSERT_TRUE(CONFIG_QUENLO(&wide, Record(false, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    // The 80-slot master takes GPIO_0's locations at positions 1 to 40 and GPIO_1's at 41 to 80.
    // For example, 41 is AB11 (GPIO_1 position 1) and 53 is Y17 (GPIO_1 position 13). It has 8
    // empty positions, so 72 are active.
    board_check::ExpectMaster(wide, Master{"GPIO_0_1", "GPIO_0_1 connect to QOR - High Speed ADC/DAC",
                                           CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72,
                                           {{1, "AB12"}, {40, "U7"}, {41, "AB11"}, {53, "Y17"}, {80, "V7"}},
                                           {11, 12, 29, 30, 51, 52, 69, 70}});
}

// The groups and both headers use 252 locations, all different.
TEST(QuenloPinTable, EveryLocationOnce) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_QUENLO(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    int located = 0;
    for (int i = 0; i < board.ConnectorCount(); ++i) located += board.GetConnector(i)->ActivePinCount();
    // The twelve groups hold 180 slots, and the 80-slot master adds 72 active ones: 180 + 72 =
    // 252.
    EXPECT_EQ(located, 252);
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

TEST(QuenloPinTable, RecordsItCannotBuildAreRefused) {
    QUENLO_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_DRUMAK;
    QUENLO_CONFIG otherSize = Record(true);
    otherSize.Size = 404;
    // These are refused for a wrong board id, a wrong size, card ids that name no card, and the
    // 80-pin card on GPIO_0 with nothing on GPIO_1.
    const QUENLO_CONFIG records[] = {
        otherBoard,
        otherSize,
        Record(true, 58, 0),                  // no card
        Record(true, 0, 200),                 // no card
        Record(true, DAUGHTER_QOR_GPIO, 0),  // the 80-pin card on one header only
    };
    for (const QUENLO_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_QUENLO(&b, rec); });
}

// VGA_B[0] on K22 keeps the nCEO pin as regular I/O.
TEST(QuenloPinTable, NceoLineWhileK22IsUsed) {
    TMainBoard with;
    ASSERT_TRUE(CONFIG_QUENLO(&with, Record(true)));
    EXPECT_EQ(with.GetQsfExtraAssignments(), kNceo);
    QUENLO_CONFIG rec = Record(true);
    // Turning off only the VGA group frees K22, and the extra assignments become empty.
    rec.bVGA = 0;
    TMainBoard without;
    ASSERT_TRUE(CONFIG_QUENLO(&without, rec));
    EXPECT_EQ(without.GetQsfExtraAssignments(), "");
}

TEST(QuenloPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 Card0, Card1;
        std::vector<Card> Cards;
    } projects[] = {
        {"Quenlo_GPIO", DAUGHTER_GPIO_DEFAULT, DAUGHTER_FYR,
         {{MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "G0_"}, {MASTER_CONN_GPIO_1, DAUGHTER_FYR, "LCD_"}}},
        {"Quenlo_QOR", DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {{MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, "QOR_"}}},
    };
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_QUENLO(&board, Record(true, p.Card0, p.Card1)));
        // Cards are attached after the fill, the way the forms do it; the prefix names the card's
        // pins.
        for (const Card& card : p.Cards) ASSERT_TRUE(board_check::Attach(board, card));
        // Every group is on, so K22 is in use and kNceo is expected in the project.
        board_check::ProjectPassesTheTools(board, p.Name, kNceo);
    }
}
