/*
 * Checks the card-table helpers directly. ExpandPinList turns a comma list with "[a..b]" ranges
 * into single names, counting up or down. FillCard lays CardRun entries over the 1-based positions
 * of a TDaughterBoard and takes a run's standard from CardArgs where the run names STD_ARG_IO or
 * STD_ARG_I2C. Positions that no run covers stay empty, and a table whose names don't fill its
 * range, or whose runs overlap, throws test_support::AssertionError.
 */
#include <gtest/gtest.h>

#include "cards/CardTable.h"
#include "support/TestSupport.h"

TEST(CardTable, ExpandsBusesUpAndDown) {
    EXPECT_EQ(ExpandPinList("A, B[0..2], C"), (std::vector<std::string>{"A", "B[0]", "B[1]", "B[2]", "C"}));
    EXPECT_EQ(ExpandPinList("D[3..1]"), (std::vector<std::string>{"D[3]", "D[2]", "D[1]"}));
    EXPECT_EQ(ExpandPinList("X[5]"), (std::vector<std::string>{"X[5]"}));
}

TEST(CardTable, LaysRunsOverPositionsAndLeavesTheRestEmpty) {
    // Runs cover positions 1–2 and 4–5 of a six-slot card, so indices 2 and 5 must stay empty; the
    // second run's pins take args.I2c and are marked as I2C pins.
    static const CardRun runs[] = {
        {1, 2, "CLK, D[0]", PIN_DIR_INPUT, STD_ARG_IO, 0},
        {4, 5, "SCL, SDA", PIN_DIR_INOUT, STD_ARG_I2C, 1},
    };
    CardArgs args;
    args.Io = IOSTD_2V5;
    args.I2c = IOSTD_1V8;
    TDaughterBoard card;
    FillCard(&card, 6, runs, args);
    ASSERT_EQ(card.PinCount(), 6);
    EXPECT_EQ(card.GetPin(0)->Name(), "CLK");
    EXPECT_EQ(card.GetPin(1)->Index(), 2);
    EXPECT_EQ(card.GetPin(1)->IoStandard(), IOSTD_2V5);
    EXPECT_EQ(card.GetPin(2), nullptr);
    EXPECT_EQ(card.GetPin(4)->IoStandard(), IOSTD_1V8);
    EXPECT_EQ(card.GetPin(4)->IsI2cPin(), 1);
    EXPECT_EQ(card.GetPin(5), nullptr);
}

TEST(CardTable, UpperCaseNaming) {
    static const CardRun runs[] = {{1, 1, "hsmc_clkin0", PIN_DIR_INPUT, IOSTD_2V5, 0}};
    CardArgs args;
    args.UpperCase = true;
    TDaughterBoard card;
    FillCard(&card, 1, runs, args);
    EXPECT_EQ(card.GetPin(0)->Name(), "HSMC_CLKIN0");
}

TEST(CardTable, AFaultyTableIsAsserted) {
    // The first table has three positions (1..3) but only two names; in the second, position 2 is
    // claimed by both runs.
    static const CardRun tooFew[] = {{1, 3, "A, B", PIN_DIR_INPUT, IOSTD_2V5, 0}};
    static const CardRun overlap[] = {{1, 2, "A, B", PIN_DIR_INPUT, IOSTD_2V5, 0}, {2, 2, "C", PIN_DIR_INPUT, IOSTD_2V5, 0}};
    TDaughterBoard card;
    EXPECT_THROW(FillCard(&card, 4, tooFew), test_support::AssertionError);
    EXPECT_THROW(FillCard(&card, 4, overlap), test_support::AssertionError);
}
