/*
 * Checks CONFIG_HAVRIN, which turns a HAVRIN_CONFIG record of nineteen one-byte flags and two GPIO
 * daughter-card ids into a TMainBoard. Record() writes the flag bytes directly by offset, so the
 * tests can tick all flags, none, or exactly one. The tests read back the board's identity, its
 * group order and counts, single pins and clock values, and the master connectors that the cards
 * create. They also cover records that are refused, the extra assignment line that depends on the
 * IR group, and whole projects passed through the board_check helpers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_HAVRIN.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;

namespace {

// With all false and both card ids at zero, the board stays empty (see EachFlagAddsItsOwnGroup),
// so a card id of zero adds no GPIO group.
HAVRIN_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    HAVRIN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_HAVRIN;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Havrin");
    // This works only while the flags are one-byte fields that sit back to back from offset 136;
    // the table in EachFlagAddsItsOwnGroup names the group that each of these offsets adds.
    std::memset(reinterpret_cast<u8*>(&c) + 136, all ? 1 : 0, 19);  // the nineteen flags
    // The two ids go into the slots indexed by GPIO_0 and GPIO_1, which give the names of the
    // master connectors in GpioMastersFollowTheCards.
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

// Havrin's line has no line end of its own.
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";

}  // namespace

TEST(HavrinPinTable, IdentityAndEveryGroupInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_HAVRIN(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_HAVRIN);
    EXPECT_EQ(board.GetFamily(), "Cyclone II");
    EXPECT_EQ(board.GetDevice(), "EP2C35F672C6");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 672);
    // Here the numeric speed grade is 6 and its text is empty, the opposite of the Gristane board.
    EXPECT_EQ(board.GetSpeedGrade(), 6);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    // "I2C for Audioand Tv-Decode" is a single name, spelled as stored. It appears when both audio
    // and the TV decoder are ticked; with only one of them the group is named after that user
    // alone.
    EXPECT_EQ(board_check::GroupNames(board),
              (std::vector<std::string>{"CLOCK", "Sma", "LED", "KEY", "SW", "SEG7", "LCD", "RS232", "PS2", "SDCARD",
                                        "VGA", "Audio", "I2C for Audioand Tv-Decode", "Ethernet", "TV Decoder",
                                        "USB OTG", "IR", "SDRAM", "SRAM", "Flash"}));
    // These are the twenty counts, in the same order as the names above; their total is checked
    // next as 350.
    EXPECT_EQ(board_check::PinCounts(board),
              (std::vector<int>{2, 1, 27, 4, 18, 56, 13, 2, 2, 4, 35, 6, 2, 23, 12, 30, 2, 38, 39, 34}));
    int pins = 0;
    for (int n : board_check::PinCounts(board)) pins += n;
    EXPECT_EQ(pins, 350);
    board_check::ExpectPlainGroups(board);
    // EXT_CLOCK and TD_CLK27 are no clocks.
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"CLOCK_50", 20}, {"CLOCK_27", 37}}));
}

TEST(HavrinPinTable, PinsAsTheTableGivesThem) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_HAVRIN(&board, Record(true)));
    // Every row uses the 3.3 V LVTTL standard. The last column matches the value that Clocks gives
    // for the two clock pins and is 0 for every other row.
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, TTL = IOSTD_3V3_LVTTL;
    const char* i2c = "I2C for Audioand Tv-Decode";
    board_check::ExpectPins(board, {
        {"CLOCK", "CLOCK_50", "N2", IN, TTL, 20},
        {"CLOCK", "CLOCK_27", "D13", IN, TTL, 37},
        {"Sma", "EXT_CLOCK", "P26", IN, TTL, 0},
        {"LED", "LEDR[17]", "AD12", OUT, TTL, 0},
        {"LED", "LEDG[0]", "AE22", OUT, TTL, 0},
        {"LED", "LEDG[8]", "Y12", OUT, TTL, 0},
        {"KEY", "KEY[0]", "G26", IN, TTL, 0},
        {"SW", "SW[17]", "V2", IN, TTL, 0},
        {"SEG7", "HEX0_D[0]", "AF10", OUT, TTL, 0},
        {"SEG7", "HEX7_D[6]", "N9", OUT, TTL, 0},
        {"LCD", "LCD_ON", "l4", OUT, TTL, 0},  // lower case, as stored
        {"RS232", "UART_TXD", "B25", OUT, TTL, 0},
        {"PS2", "PS2_CLK", "D26", IO, TTL, 0},
        {"SDCARD", "SD_CLK", "AD25", OUT, TTL, 0},
        {"VGA", "VGA_BLANK", "D6", OUT, TTL, 0},
        {"VGA", "VGA_B[9]", "B12", OUT, TTL, 0},
        {"Audio", "AUD_BCLK", "B4", IO, TTL, 0},
        {i2c, "I2C_SCLK", "A6", OUT, TTL, 0},
        {i2c, "I2C_SDAT", "B6", IO, TTL, 0},
        {"Ethernet", "ENET_INT", "B21", IN, TTL, 0},
        {"Ethernet", "ENET_DATA[15]", "D18", IO, TTL, 0},
        {"TV Decoder", "TD_CLK27", "C16", IN, TTL, 0},
        {"TV Decoder", "TD_RESET", "C4", OUT, TTL, 0},
        {"TV Decoder", "TD_DATA[7]", "C7", IN, TTL, 0},
        {"USB OTG", "OTG_INT[0]", "B3", IN, TTL, 0},
        {"USB OTG", "OTG_DATA[15]", "K8", IO, TTL, 0},
        {"IR", "IRDA_TXD", "AE24", OUT, TTL, 0},
        {"SDRAM", "DRAM_ADDR[11]", "V5", OUT, TTL, 0},
        {"SRAM", "SRAM_DQ[15]", "AC10", IO, TTL, 0},
        {"Flash", "FL_ADDR[0]", "AC18", OUT, TTL, 0},
        {"Flash", "FL_WE_N", "AA17", OUT, TTL, 0},
    });
}

// Offsets 150 and 153 each bring two groups, because the shared I2C group comes with either audio
// or the decoder. Within each pair the board's order holds: "Audio" comes before its I2C group,
// but the decoder's I2C group comes before "TV Decoder".
TEST(HavrinPinTable, EachFlagAddsItsOwnGroup) {
    const struct {
        size_t Offset;
        std::vector<std::string> Groups;
    } flags[] = {{136, {"CLOCK"}},    {137, {"LED"}},      {138, {"SEG7"}},  {139, {"KEY"}},
                 {140, {"SW"}},       {141, {"PS2"}},      {142, {"SDCARD"}}, {143, {"VGA"}},
                 {144, {"LCD"}},      {145, {"SDRAM"}},    {146, {"Flash"}}, {147, {"RS232"}},
                 {148, {"SRAM"}},     {149, {"Sma"}},      {150, {"Audio", "I2C for Audio"}},
                 {151, {"Ethernet"}}, {152, {"IR"}},       {153, {"I2C for Tv-Decode", "TV Decoder"}},
                 {154, {"USB OTG"}}};
    // The baseline shows that with no flag and no card there are no connectors, so every group in
    // the table comes only from its one byte.
    TMainBoard none;
    ASSERT_TRUE(CONFIG_HAVRIN(&none, Record(false)));
    EXPECT_EQ(none.ConnectorCount(), 0);
    for (const auto& f : flags) {
        HAVRIN_CONFIG rec = Record(false);
        // Sets exactly one flag byte on an otherwise empty record.
        reinterpret_cast<u8*>(&rec)[f.Offset] = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_HAVRIN(&board, rec));
        // The offset is streamed so that a failure shows which flag it came from.
        EXPECT_EQ(board_check::GroupNames(board), f.Groups) << f.Offset;
    }
}

// The I2C group keeps its place after "Audio", also when only the decoder
// uses it.
TEST(HavrinPinTable, SharedI2cGroupStandsBeforeEthernetAndTheDecoder) {
    HAVRIN_CONFIG rec = Record(false);
    // Ethernet, whose place falls between the I2C group and the decoder, is ticked too, so the
    // test checks where the shared group is placed relative to other groups.
    rec.bTvDecode = rec.bEthernet = 1;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_HAVRIN(&board, rec));
    EXPECT_EQ(board_check::GroupNames(board), (std::vector<std::string>{"I2C for Tv-Decode", "Ethernet", "TV Decoder"}));
}

TEST(HavrinPinTable, GpioMastersFollowTheCards) {
    TMainBoard one;
    // A card only on GPIO_1 gives one group named after that connector. Its description is the
    // connector name, " connect to ", and the card's name.
    ASSERT_TRUE(CONFIG_HAVRIN(&one, Record(false, 0, DAUGHTER_FYR2)));
    EXPECT_EQ(board_check::GroupNames(one), std::vector<std::string>{"GPIO_1"});
    EXPECT_EQ(one.GetConnector(0)->Description(), "GPIO_1 connect to FYR2 - Multi-Touch LCD Panel");
    TMainBoard two;
    ASSERT_TRUE(CONFIG_HAVRIN(&two, Record(true, DAUGHTER_PUJ, DAUGHTER_GPIO_DEFAULT)));
    // All twenty flag groups plus one master per card make 22 connectors, with the masters
    // appended after the flag groups at indices 20 and 21.
    EXPECT_EQ(two.ConnectorCount(), 22);
    EXPECT_EQ(two.GetConnector(20)->Name(), "GPIO_0");
    // The header has 40 positions, of which 36 are located; 40 − 4 = 36 matches the four positions
    // listed last, which have no pin. The position pairs are spot checks of locations.
    board_check::ExpectMaster(two, Master{"GPIO_0", "GPIO_0 connect to PUJ - 4.3\" LCD and Touch", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_0, 40, 36,
                                          {{1, "D25"}, {10, "F26"}, {13, "N18"}, {28, "K21"}, {31, "K23"}, {40, "L19"}},
                                          {11, 12, 29, 30}});
    board_check::ExpectMaster(two, Master{"GPIO_1", "GPIO_1 connect to GPIO Default", CONNECTOR_GPIO40,
                                          MASTER_CONN_GPIO_1, 40, 36,
                                          {{1, "K25"}, {10, "M25"}, {13, "N24"}, {28, "U24"}, {31, "R19"}, {40, "W23"}},
                                          {11, 12, 29, 30}});
    TMainBoard wide;
    // The same QOR card on both connectors merges them into one GPIO_0_1 group of 80 positions.
    // Positions 41 to 80 repeat GPIO_1's pins, for example 41 at K25 and 80 at W23, and the
    // unlocated positions are GPIO_0's four plus the same four shifted by 40.
    ASSERT_TRUE(CONFIG_HAVRIN(&wide, Record(false, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_EQ(board_check::GroupNames(wide), std::vector<std::string>{"GPIO_0_1"});
    board_check::ExpectMaster(wide, Master{"GPIO_0_1", "GPIO_0_1 connect to QOR - High Speed ADC/DAC",
                                           CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72,
                                           {{1, "D25"}, {40, "L19"}, {41, "K25"}, {80, "W23"}},
                                           {11, 12, 29, 30, 51, 52, 69, 70}});
}

TEST(HavrinPinTable, EveryLocationOnce) {
    TMainBoard board;
    // The merged header is used together with every flag, so that every location the board can
    // produce is checked for repeats at once.
    ASSERT_TRUE(CONFIG_HAVRIN(&board, Record(true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

TEST(HavrinPinTable, RecordsItCannotBuildAreRefused) {
    HAVRIN_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_JOSTEL;  // same size
    HAVRIN_CONFIG otherSize = Record(true);
    // Any value other than sizeof the record counts as a wrong size.
    otherSize.Size = 408;
    // Card ids 58 and 128 are refused on either connector. A QOR card on GPIO_0 with no card on
    // GPIO_1 is also refused, unlike the QOR pair built in GpioMastersFollowTheCards.
    const HAVRIN_CONFIG records[] = {otherBoard, otherSize, Record(true, 58, 0), Record(true, 0, 128),
                                     Record(true, DAUGHTER_QOR_GPIO, 0)};
    for (const HAVRIN_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_HAVRIN(&b, rec); });
}

// IRDA_TXD on AE24 keeps the nCEO pin as regular I/O.
TEST(HavrinPinTable, NceoLineWhileAe24IsUsed) {
    TMainBoard with;
    ASSERT_TRUE(CONFIG_HAVRIN(&with, Record(true)));
    // The whole extra assignment text is exactly kNceo, with no trailing line end.
    EXPECT_EQ(with.GetQsfExtraAssignments(), kNceo);
    HAVRIN_CONFIG rec = Record(true);
    // Turning off only the IR group removes the line, so it depends on that group alone.
    rec.bIR = 0;
    TMainBoard without;
    ASSERT_TRUE(CONFIG_HAVRIN(&without, rec));
    EXPECT_EQ(without.GetQsfExtraAssignments(), "");
}

TEST(HavrinPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 Card0, Card1;
        // Each card names its master connector, its daughter card and the prefix for its pin
        // names.
        std::vector<Card> Cards;
    } projects[] = {
        {"Havrin_GPIO", DAUGHTER_VX8, DAUGHTER_GPIO_DEFAULT,
         {{MASTER_CONN_GPIO_0, DAUGHTER_VX8, "CAM_"}, {MASTER_CONN_GPIO_1, DAUGHTER_GPIO_DEFAULT, ""}}},
        {"Havrin_QOR", DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {{MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, "Q_"}}},
    };
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_HAVRIN(&board, Record(true, p.Card0, p.Card1)));
        // Every card must attach before the tool run, so a failed attach stops that project.
        for (const Card& card : p.Cards) ASSERT_TRUE(board_check::Attach(board, card));
        // kNceo is passed as the expected extra line because Record(true) ticks the IR group.
        board_check::ProjectPassesTheTools(board, p.Name, kNceo);
    }
}
