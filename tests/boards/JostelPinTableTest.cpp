/*
 * Checks the pin table that CONFIG_JOSTEL builds into a TMainBoard from a JOSTEL_CONFIG record.
 * The tests cover the board identity, the ordered groups with their pin counts, single pins, the
 * groups each flag byte adds, the shared I2C group's name, the GPIO masters that daughter-card ids
 * add, the refusal of records it cannot build, the nCEO settings line and whole generated
 * projects. Every test builds its record with Record, changes a few fields or raw bytes, fills a
 * fresh board and reads it back through the board_check helpers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_JOSTEL.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;

namespace {

// Builds a record that passes the identity checks. It is zeroed first, so every field not set
// here, padding and card ids included, starts at 0. Then it sets the board id, the size and the
// project name. all ticks or clears every flag at once. card0 and card1 go into the two GPIO
// daughter-id slots, where 0 adds no master, as GpioMastersFollowTheCards shows.
JOSTEL_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    JOSTEL_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_JOSTEL;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Jostel");
    // The flags are written as raw bytes 136 to 156, the same offsets EachFlagAddsItsOwnGroup
    // ticks one at a time, so all true sets each to 1 and false leaves each at 0.
    std::memset(reinterpret_cast<u8*>(&c) + 136, all ? 1 : 0, 21);  // the 21 flags
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

// Jostel's line has no line end of its own.
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";

}  // namespace

// With every flag ticked and no card, the board holds only the 22 plain groups. The CLOCK_50 pins
// expect 20 (1000 / 50), and CLOCK_28 expects 35, the whole part of 1000 / 28 ≈ 35.7.
TEST(JostelPinTable, IdentityAndEveryGroupInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_JOSTEL(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_JOSTEL);
    EXPECT_EQ(board.GetFamily(), "Cyclone II");
    EXPECT_EQ(board.GetDevice(), "EP2C70F896C6");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetSpeedGrade(), 6);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board_check::GroupNames(board),
              (std::vector<std::string>{"CLOCK", "Sma", "LED", "BUTTON", "SW", "SEG7", "LCD", "RS232", "PS2", "SDCARD",
                                        "VGA", "Audio", "I2C for Audioand Tv-Decode 1 and 2", "Ethernet",
                                        "TV Decoder 1", "TV Decoder 2", "USB OTG", "IR", "SDRAM0", "SDRAM1", "SSRAM",
                                        "Flash"}));
    // The counts pair one for one with the names above and add up to 458, which the loop below
    // checks again as a sum.
    EXPECT_EQ(board_check::PinCounts(board), (std::vector<int>{5, 1, 27, 4, 18, 64, 13, 4, 4, 4, 35, 6, 2, 23, 12, 12,
                                                           30, 2, 39, 39, 69, 45}));
    int pins = 0;
    for (int n : board_check::PinCounts(board)) pins += n;
    EXPECT_EQ(pins, 458);
    board_check::ExpectPlainGroups(board);
    // CLOCK_28 in whole nanoseconds; EXT_CLOCK and the decoders' clocks are no clocks.
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"CLOCK_50", 20},
                                                                       {"CLOCK_50_2", 20},
                                                                       {"CLOCK_50_3", 20},
                                                                       {"CLOCK_50_4", 20},
                                                                       {"CLOCK_28", 35}}));
}

// Spot-checks pins across every group of the fully ticked board. Each row gives the group, pin
// name, location, direction, I/O standard and clock value, and the clock value is nonzero only for
// the two clock inputs. Every pin listed is 3.3 V LVTTL, and UART_CTS is expected as an output
// while UART_RTS is an input.
TEST(JostelPinTable, PinsAsTheTableGivesThem) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_JOSTEL(&board, Record(true)));
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, TTL = IOSTD_3V3_LVTTL;
    // Kept in one variable because the shared I2C group's name, with all three users ticked, is
    // long and must be spelled exactly.
    const char* i2c = "I2C for Audioand Tv-Decode 1 and 2";
    board_check::ExpectPins(board, {
        {"CLOCK", "CLOCK_50_4", "R3", IN, TTL, 20},
        {"CLOCK", "CLOCK_28", "E16", IN, TTL, 35},
        {"Sma", "EXT_CLOCK", "R29", IN, TTL, 0},
        {"LED", "LEDR[0]", "AJ6", OUT, TTL, 0},
        {"LED", "LEDG[8]", "AC14", OUT, TTL, 0},
        {"BUTTON", "BUTTON[3]", "U29", IN, TTL, 0},
        {"SW", "SW[7]", "AD25", IN, TTL, 0},
        {"SEG7", "HEX7_DP", "G2", OUT, TTL, 0},
        {"SEG7", "HEX0_D[0]", "AE8", OUT, TTL, 0},
        {"SEG7", "HEX7_D[6]", "G1", OUT, TTL, 0},
        {"LCD", "LCD_ON", "F1", OUT, TTL, 0},
        {"RS232", "UART_CTS", "G22", OUT, TTL, 0},
        {"RS232", "UART_RTS", "F23", IN, TTL, 0},
        {"PS2", "PS2_KBCLK", "F24", IO, TTL, 0},
        {"SDCARD", "SD_DAT3", "Y30", IO, TTL, 0},
        {"VGA", "VGA_BLANK_N", "C15", OUT, TTL, 0},
        {"VGA", "VGA_R[9]", "G20", OUT, TTL, 0},
        {"Audio", "AUD_ADCLRCK", "F19", IO, TTL, 0},
        {i2c, "I2C_SDAT", "H18", IO, TTL, 0},
        {"Ethernet", "ENET_DATA[0]", "A23", IO, TTL, 0},
        {"TV Decoder 1", "TD_CLK27", "G15", IN, TTL, 0},
        {"TV Decoder 1", "TD_DATA[7]", "B3", IN, TTL, 0},
        {"TV Decoder 2", "TD2_RESET_N", "B10", OUT, TTL, 0},
        {"TV Decoder 2", "TD2_DATA[0]", "C10", IO, TTL, 0},  // inout, unlike TD_DATA
        {"USB OTG", "OTG_LSPEED", "F8", IO, TTL, 0},
        {"IR", "IRDA_RXD", "W22", IN, TTL, 0},
        {"SDRAM0", "DRAM0_DQ[0]", "AC1", IO, TTL, 0},
        {"SDRAM0", "DRAM0_ADDR[12]", "AF4", OUT, TTL, 0},
        {"SDRAM1", "DRAM1_CLK", "G5", OUT, TTL, 0},
        {"SDRAM1", "DRAM1_ADDR[12]", "Y7", OUT, TTL, 0},
        {"SSRAM", "SRAM_ADDR[18]", "AF11", OUT, TTL, 0},
        {"SSRAM", "SRAM_DQ[31]", "AK8", IO, TTL, 0},
        {"SSRAM", "SRAM_DPA[0]", "AK9", IO, TTL, 0},
        {"SSRAM", "SRAM_WE_N", "AF18", OUT, TTL, 0},
        {"Flash", "FLASH_DQ[14]", "AA30", IO, TTL, 0},
        {"Flash", "FLASH_DQ15_AM1", "AE24", OUT, TTL, 0},
        {"Flash", "FLASH_RY", "AH30", OUT, TTL, 0},
        {"Flash", "FLASH_WP_N", "AH29", OUT, TTL, 0},
    });
}

// Ticks one flag byte at a time on an otherwise empty record and checks that exactly the listed
// groups appear. Offsets 151, 154 and 155 each bring two groups: the device group plus the shared
// I2C group named for that user alone. The I2C group follows Audio but precedes each TV decoder
// group.
TEST(JostelPinTable, EachFlagAddsItsOwnGroup) {
    const struct {
        size_t Offset;
        std::vector<std::string> Groups;
    } flags[] = {{136, {"CLOCK"}},  {137, {"LED"}},      {138, {"SEG7"}},   {139, {"BUTTON"}},
                 {140, {"SW"}},     {141, {"PS2"}},      {142, {"SDCARD"}}, {143, {"VGA"}},
                 {144, {"LCD"}},    {145, {"SDRAM0"}},   {146, {"SDRAM1"}}, {147, {"Flash"}},
                 {148, {"RS232"}},  {149, {"SSRAM"}},    {150, {"Sma"}},    {151, {"Audio", "I2C for Audio"}},
                 {152, {"Ethernet"}}, {153, {"IR"}},     {154, {"I2C for Tv-Decode 1", "TV Decoder 1"}},
                 {155, {"I2C for Tv-Decode 2", "TV Decoder 2"}}, {156, {"USB OTG"}}};
    TMainBoard none;
    ASSERT_TRUE(CONFIG_JOSTEL(&none, Record(false)));
    // With no flags and no cards the table adds no connector at all, the baseline each single flag
    // is compared against.
    EXPECT_EQ(none.ConnectorCount(), 0);
    for (const auto& f : flags) {
        JOSTEL_CONFIG rec = Record(false);
        reinterpret_cast<u8*>(&rec)[f.Offset] = 7;  // any value but 0 ticks
        TMainBoard board;
        ASSERT_TRUE(CONFIG_JOSTEL(&board, rec));
        EXPECT_EQ(board_check::GroupNames(board), f.Groups) << f.Offset;
    }
}

// The one I2C group takes its name from the ticked users, and keeps its place
// after "Audio" whoever uses it.
TEST(JostelPinTable, SharedI2cGroupNames) {
    const struct {
        u8 Audio, Tv1, Tv2;
        const char* Name;
    } cases[] = {
        {1, 0, 0, "I2C for Audio"},
        {0, 1, 0, "I2C for Tv-Decode 1"},
        {0, 0, 1, "I2C for Tv-Decode 2"},
        {0, 1, 1, "I2C for Tv-Decode 1 and 2"},
        {1, 1, 0, "I2C for Audioand Tv-Decode 1"},
        {1, 0, 1, "I2C for Audioand Tv-Decode 2"},
        {1, 1, 1, "I2C for Audioand Tv-Decode 1 and 2"},
    };
    // Each case ticks a different mix of the three I2C users. Ethernet is ticked too, so the I2C
    // group has a known neighbour after it. With Audio off there is no Audio group and the I2C
    // group is connector 0; with Audio on, Audio is 0 and I2C is 1.
    for (const auto& k : cases) {
        JOSTEL_CONFIG rec = Record(false);
        rec.bAudio = k.Audio;
        rec.bTvDecode1 = k.Tv1;
        rec.bTvDecode2 = k.Tv2;
        rec.bEthernet = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_JOSTEL(&board, rec));
        const int i2c = k.Audio ? 1 : 0;
        ASSERT_GT(board.ConnectorCount(), i2c + 1);
        EXPECT_EQ(board.GetConnector(i2c)->Name(), k.Name);
        EXPECT_EQ(board.GetConnector(i2c + 1)->Name(), "Ethernet");
    }
}

// The card ids in the two GPIO slots decide the masters. A card on GPIO_1 alone gives only its
// master. A card on each slot gives two 40-position masters after the 22 plain groups, so there
// are 24 connectors with GPIO_0 at index 22. Both headers locate 36 of their 40 positions, leaving
// 11, 12, 29 and 30 empty.
TEST(JostelPinTable, GpioMastersFollowTheCards) {
    TMainBoard one;
    ASSERT_TRUE(CONFIG_JOSTEL(&one, Record(false, 0, DAUGHTER_PUJ)));
    EXPECT_EQ(board_check::GroupNames(one), std::vector<std::string>{"GPIO_1"});
    TMainBoard two;
    ASSERT_TRUE(CONFIG_JOSTEL(&two, Record(true, DAUGHTER_NOVQ, DAUGHTER_FYR)));
    EXPECT_EQ(two.ConnectorCount(), 24);
    EXPECT_EQ(two.GetConnector(22)->Name(), "GPIO_0");
    board_check::ExpectMaster(two, Master{"GPIO_0", "GPIO_0 connect to NOVQ - 2.4\" LCD and Touch", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_0, 40, 36,
                                          {{1, "T25"}, {10, "G25"}, {13, "E30"}, {28, "K24"}, {31, "J24"}, {40, "N24"}},
                                          {11, 12, 29, 30}});
    board_check::ExpectMaster(two, Master{"GPIO_1", "GPIO_1 connect to FYR - Multi-Touch LCD Panel", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_1, 40, 36,
                                          {{1, "AH14"}, {10, "L28"}, {13, "K28"}, {28, "R26"}, {31, "M30"}, {40, "P30"}},
                                          {11, 12, 29, 30}});
    // The QOR card on both slots merges them into one 80-position master. Positions 1 to 40 repeat
    // GPIO_0's locations (1 is T25, 40 is N24) and 41 to 80 repeat GPIO_1's (41 is AH14, 80 is
    // P30). The empty positions are therefore 11, 12, 29 and 30 plus the same four shifted by 40,
    // leaving 72 located.
    TMainBoard wide;
    ASSERT_TRUE(CONFIG_JOSTEL(&wide, Record(false, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_EQ(board_check::GroupNames(wide), std::vector<std::string>{"GPIO_0_1"});
    board_check::ExpectMaster(wide, Master{"GPIO_0_1", "GPIO_0_1 connect to QOR - High Speed ADC/DAC",
                                           CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72,
                                           {{1, "T25"}, {40, "N24"}, {41, "AH14"}, {59, "AF27"}, {80, "P30"}},
                                           {11, 12, 29, 30, 51, 52, 69, 70}});
}

// Uses the widest build, with every flag and the merged GPIO_0_1 master, and expects no location
// to be used twice.
TEST(JostelPinTable, EveryLocationOnce) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_JOSTEL(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

// Each record must be refused: a different board id with the same size, a size of 0, id 100 on
// GPIO_0, id 71 on GPIO_1, and the QOR card on GPIO_0 with no card on GPIO_1. The last is refused
// even though the same card on both slots builds.
TEST(JostelPinTable, RecordsItCannotBuildAreRefused) {
    JOSTEL_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_HAVRIN;  // same size
    JOSTEL_CONFIG otherSize = Record(true);
    otherSize.Size = 0;
    const JOSTEL_CONFIG records[] = {otherBoard, otherSize, Record(true, 100, 0), Record(true, 0, 70 + 1),
                                     Record(true, DAUGHTER_QOR_GPIO, 0)};
    for (const JOSTEL_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_JOSTEL(&b, rec); });
}

// SW[7] on AD25 keeps the nCEO pin as regular I/O.
TEST(JostelPinTable, NceoLineWhileAd25IsUsed) {
    // With all flags set, SW[7] occupies AD25 and the extra assignments are exactly the nCEO line.
    // Clearing bSwitch alone turns them into an empty string.
    TMainBoard with;
    ASSERT_TRUE(CONFIG_JOSTEL(&with, Record(true)));
    EXPECT_EQ(with.GetQsfExtraAssignments(), kNceo);
    JOSTEL_CONFIG rec = Record(true);
    rec.bSwitch = 0;
    TMainBoard without;
    ASSERT_TRUE(CONFIG_JOSTEL(&without, rec));
    EXPECT_EQ(without.GetQsfExtraAssignments(), "");
}

// Each project builds the full board and attaches its cards to their masters, one name prefix per
// card. It then checks the generated project with ProjectPassesTheTools, passing the nCEO line the
// board carries because every flag, bSwitch included, is ticked.
TEST(JostelPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 Card0, Card1;
        std::vector<Card> Cards;
    } projects[] = {
        {"Jostel_GPIO", DAUGHTER_GPIO_DEFAULT, DAUGHTER_NOVQ,
         {{MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "J0_"}, {MASTER_CONN_GPIO_1, DAUGHTER_NOVQ, "J1_"}}},
        {"Jostel_QOR", DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {{MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, "ADC_"}}},
    };
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_JOSTEL(&board, Record(true, p.Card0, p.Card1)));
        for (const Card& card : p.Cards) ASSERT_TRUE(board_check::Attach(board, card));
        board_check::ProjectPassesTheTools(board, p.Name, kNceo);
    }
}
