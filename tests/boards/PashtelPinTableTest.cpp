/*
 * Checks the Pashtel board that CONFIG_PASHTEL builds from a PASHTEL_CONFIG record. Record turns
 * an all-or-nothing feature switch and one HSMC card id into that record. Each test builds a fresh
 * TMainBoard and checks part of it with the board_check helpers: identity and group order, sampled
 * pins, the group each flag adds, the HSMC master, locations used once, refused records and the
 * extra QSF lines. The last test generates whole projects and runs the outside tools on them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_PASHTEL.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;
using board_check::Positions;

namespace {

// all turns every feature flag on or off together; card 0 means no HSMC card. The record is
// zeroed, so the fields not set here are empty.
PASHTEL_CONFIG Record(bool all, u8 card = 0) {
    PASHTEL_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_PASHTEL;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Pashtel");
    c.bOSC = c.bLED = c.bButton = c.bSDRAM = c.bFlashSSRAM = all ? 1 : 0;
    c.nHSMCDaughterId = card;
    return c;
}

// Compared verbatim, CRLF endings included, so the spacing and the line ending must match exactly.
const std::string kData1 = "set_global_assignment -name RESERVE_DATA1_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string kData0 = "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const std::string kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";

}  // namespace

// Group names and pin counts line up by position, so HSMC is last with 160 pins. The clock map
// gives OSC_CLK the same 20 that the pin table lists for it.
TEST(PashtelPinTable, IdentityAndEveryConnectorInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_PASHTEL(&board, Record(true, DAUGHTER_HSMC_DEFAULT)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_PASHTEL);
    EXPECT_EQ(board.GetFamily(), "Cyclone III");
    EXPECT_EQ(board.GetDevice(), "EP3C25F324C6");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 324);
    EXPECT_EQ(board.GetSpeedGrade(), 6);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board_check::GroupNames(board),
              (std::vector<std::string>{"CLOCK", "LED", "KEY", "DDR SDRAM", "FLASH and SSRAM", "HSMC"}));
    EXPECT_EQ(board_check::PinCounts(board), (std::vector<int>{1, 4, 5, 42, 66, 160}));
    board_check::ExpectPlainGroups(board);
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"OSC_CLK", 20}}));
}

TEST(PashtelPinTable, PinsAsTheTableGivesThem) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_PASHTEL(&board, Record(true)));
    // Short aliases keep each expected pin on a single row.
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, V25 = IOSTD_2V5, SSTL = IOSTD_SSTL2_I;
    board_check::ExpectPins(board, {
        {"CLOCK", "OSC_CLK", "V9", IN, V25, 20},
        {"LED", "LED[3]", "N9", OUT, V25, 0},
        {"KEY", "CPU_RESET_N", "N2", IN, V25, 0},
        {"KEY", "KEY[3]", "B10", IN, V25, 0},
        {"DDR SDRAM", "DDR_CLK", "U2", IO, SSTL, 0},
        {"DDR SDRAM", "DDR_CLK_N", "V2", IO, SSTL, 0},
        {"DDR SDRAM", "DDR_CS_N", "V1", OUT, V25, 0},
        {"DDR SDRAM", "DDR_CKE", "R13", OUT, V25, 0},
        {"DDR SDRAM", "DDR_ADDR[0]", "U1", OUT, SSTL, 0},
        {"DDR SDRAM", "DDR_ADDR[12]", "U16", OUT, SSTL, 0},
        {"DDR SDRAM", "DDR_WE_N", "U15", OUT, SSTL, 0},
        {"DDR SDRAM", "DDR_DQ[15]", "V14", IO, SSTL, 0},
        {"DDR SDRAM", "DDR_DQS[1]", "T8", IO, SSTL, 0},
        {"DDR SDRAM", "DDR_DM[1]", "V8", OUT, SSTL, 0},
        {"FLASH and SSRAM", "FLASH_SRAM_A[1]", "E12", OUT, V25, 0},  // no bit 0
        {"FLASH and SSRAM", "FLASH_SRAM_A[25]", "B17", OUT, V25, 0},
        {"FLASH and SSRAM", "FLASH_SRAM_DQ[0]", "H3", IO, V25, 0},
        {"FLASH and SSRAM", "FLASH_SRAM_DQ[1]", "D1", IO, V25, 0},
        {"FLASH and SSRAM", "FLASH_SRAM_DQ[31]", "C7", IO, V25, 0},
        {"FLASH and SSRAM", "SRAM_BE_N[0]", "F10", OUT, V25, 0},
        {"FLASH and SSRAM", "SRAM_CLK", "A2", OUT, V25, 0},
    });
}

// Each flag set alone adds just its own group, a card alone adds just HSMC, and an empty record
// adds none.
TEST(PashtelPinTable, EachFlagAndTheCardAddTheirOwnConnector) {
    const struct {
        PASHTEL_CONFIG Rec;
        std::vector<std::string> Names;
    } cases[] = {
        {Record(false), {}},
        {[] { auto r = Record(false); r.bOSC = 1; return r; }(), {"CLOCK"}},
        {[] { auto r = Record(false); r.bLED = 1; return r; }(), {"LED"}},
        {[] { auto r = Record(false); r.bButton = 1; return r; }(), {"KEY"}},
        {[] { auto r = Record(false); r.bSDRAM = 1; return r; }(), {"DDR SDRAM"}},
        {[] { auto r = Record(false); r.bFlashSSRAM = 1; return r; }(), {"FLASH and SSRAM"}},
        {Record(false, DAUGHTER_KYV), {"HSMC"}},
    };
    for (const auto& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_PASHTEL(&board, k.Rec));
        EXPECT_EQ(board_check::GroupNames(board), k.Names);
    }
}

// Built from the card alone, with no flags. The sample pairs connector positions with FPGA
// locations, e.g. 33 at E1, and the ranges are parsed by Positions.
TEST(PashtelPinTable, HsmcMasterWithoutTheTransceiverPositions) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_PASHTEL(&board, Record(false, DAUGHTER_HSMC_DEFAULT)));
    board_check::ExpectMaster(
        board, Master{"HSMC", "HSMC connect to HSMC Default", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160, 88,
                      {{33, "E1"}, {44, "L6"}, {47, "T1"}, {115, "E18"}, {155, "U18"}, {158, "N18"}},
                      Positions("1-32, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, "
                                "105-106, 111-112, 117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-154, "
                                "159-160")});
}

// Every flag and the card together, the fullest board, still use each location at most once.
TEST(PashtelPinTable, EveryLocationOnce) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_PASHTEL(&board, Record(true, DAUGHTER_HSMC_DEFAULT)));
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

// Each record must be refused: a different board id, a wrong Size, and two card ids the Pashtel
// board does not take.
TEST(PashtelPinTable, RecordsItCannotBuildAreRefused) {
    PASHTEL_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_QUENLO;
    PASHTEL_CONFIG otherSize = Record(true);
    otherSize.Size = 273;
    const PASHTEL_CONFIG records[] = {otherBoard, otherSize, Record(true, 58), Record(true, 130)};
    for (const PASHTEL_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_PASHTEL(&b, rec); });
}

// DATA1 (D1), DATA0 (H3) and nCEO (E18), each while its location is in use,
// in that order.
TEST(PashtelPinTable, ConfigurationPinLinesFollowTheUsedLocations) {
    // The flags alone already use D1 and H3, which the pin table gives to FLASH_SRAM_DQ[1] and
    // FLASH_SRAM_DQ[0], so both DATA lines appear in that order.
    TMainBoard flash;
    ASSERT_TRUE(CONFIG_PASHTEL(&flash, Record(true)));
    EXPECT_EQ(flash.GetQsfExtraAssignments(), kData1 + kData0);
    TMainBoard all;
    // The nCEO line appears only once the card is attached, since the master maps position 115 to
    // E18.
    ASSERT_TRUE(CONFIG_PASHTEL(&all, Record(true, DAUGHTER_HSMC_DEFAULT)));
    ASSERT_TRUE(board_check::Attach(all, Card{MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEFAULT, ""}));
    EXPECT_EQ(all.GetQsfExtraAssignments(), kData1 + kData0 + kNceo);
    TMainBoard card;
    ASSERT_TRUE(CONFIG_PASHTEL(&card, Record(false, DAUGHTER_HSMC_DEFAULT)));
    ASSERT_TRUE(board_check::Attach(card, Card{MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEFAULT, ""}));
    EXPECT_EQ(card.GetQsfExtraAssignments(), kNceo);
    // With no flags and no card nothing uses D1, H3 or E18, so there are no extra lines.
    TMainBoard none;
    ASSERT_TRUE(CONFIG_PASHTEL(&none, Record(false)));
    EXPECT_EQ(none.GetQsfExtraAssignments(), "");
}

TEST(PashtelPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 CardId;
        const char* Prefix;
    } projects[] = {
        {"Pashtel_HSMC", DAUGHTER_HSMC_DEFAULT, "HSMC_"},
        {"Pashtel_DVI", DAUGHTER_DVI, ""},
        {"Pashtel_RUX", DAUGHTER_RUX, "LCD_"},
    };
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_PASHTEL(&board, Record(true, p.CardId)));
        ASSERT_TRUE(board_check::Attach(board, Card{MASTER_CONN_HSMC_A, p.CardId, p.Prefix}));
        // The nCEO line is expected only when the attached card actually uses E18, so the test
        // reads this from the board rather than fixing it per card.
        const bool nceo = board.IsLocationUsed("E18");
        board_check::ProjectPassesTheTools(board, p.Name, kData1 + kData0 + (nceo ? kNceo : ""));
    }
}
