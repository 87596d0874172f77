// Pins, connectors, the shared code texts and the KVIR-to-HSMC map.
#include <gtest/gtest.h>

#include "ModelTestHelpers.h"
#include "support/TestSupport.h"

using model_test::BeepCounter;
using test_support::AssertionError;

// Each listed code has its own text; a fresh BeepCounter per case shows that a known code gives no
// beep.
TEST(IoStandardName, TextsOfTheCodes) {
    struct Case {
        u8 Code;
        const char* Text;
    } cases[] = {
        {0, "1.5 V"},           {3, "1.8 V"},          {6, "2.5 V"},
        {8, "3.3-V LVTTL"},     {20, "LVDS"},          {33, "1.4-V PCML"},
        {34, "1.5-V PCML"},     {37, "3.0-V PCI-X"},   {45, "1.5 V Schmitt Trigger"},
        {50, "Differential 1.5-V SSTL"},               {51, "HSSI Differential I/O"},
    };
    for (const Case& c : cases) {
        BeepCounter beeps;
        EXPECT_EQ(TPin::IoStandardName(c.Code), c.Text) << int(c.Code);
        EXPECT_EQ(beeps.Count(), 0u);
    }
}

TEST(IoStandardName, CodesWithoutTextBeepOnceAndGiveEmptyText) {
    // Codes 52 to 54 and 255 have no text: each lookup gives "" and exactly one beep.
    for (int code : {52, 53, 54, 255}) {
        BeepCounter beeps;
        EXPECT_EQ(TPin::IoStandardName(u8(code)), "") << code;
        EXPECT_EQ(beeps.Count(), 1u) << code;
    }
}

TEST(Pin, DirectionTextsAreSixCharacters) {
    // Direction texts are padded to six characters, "inout " and "input " with a trailing space,
    // which matches the direction column the port list's Decl helper expects.
    EXPECT_EQ(TPin("A", "X1", PIN_DIR_INOUT, 6).DirectionText(), "inout ");
    EXPECT_EQ(TPin("A", "X1", PIN_DIR_INPUT, 6).DirectionText(), "input ");
    EXPECT_EQ(TPin("A", "X1", PIN_DIR_OUTPUT, 6).DirectionText(), "output");
}

TEST(Pin, DirectionWithoutTextBreaksAnInvariant) {
    // PIN_DIR_NONE and PIN_DIR_UNSPECIFIED have no text; asking for one throws AssertionError.
    EXPECT_THROW(TPin("A", "X1", PIN_DIR_NONE, 6).DirectionText(), AssertionError);
    EXPECT_THROW(TPin("A", "X1", PIN_DIR_UNSPECIFIED, 6).DirectionText(), AssertionError);
}

TEST(Pin, Constructors) {
    // A default pin is nameless, with direction NONE, standard 8 and index 0; with direction NONE
    // it is not active.
    TPin scratch;
    EXPECT_EQ(scratch.Name(), "");
    EXPECT_EQ(scratch.Location(), "");
    EXPECT_EQ(scratch.Direction(), PIN_DIR_NONE);
    EXPECT_EQ(scratch.IoStandard(), 8);
    EXPECT_EQ(scratch.Index(), 0);
    EXPECT_EQ(scratch.IsI2cPin(), 0);
    EXPECT_EQ(scratch.IsClock(), 0);
    EXPECT_FALSE(scratch.IsActive());

    // The board form takes name, location, direction and standard. The index is -1, and a
    // direction other than NONE makes the pin active.
    TPin board("CLOCK_50", "AF14", PIN_DIR_INPUT, 8);
    EXPECT_EQ(board.Index(), -1);
    EXPECT_EQ(board.Location(), "AF14");
    EXPECT_EQ(board.IsI2cPin(), 0);
    EXPECT_EQ(board.ClockPeriod(), 0);
    EXPECT_TRUE(board.IsActive());

    // The card form takes name, direction, standard, index and I2C flag, and has no location;
    // standard 6 reads "2.5 V".
    TPin card("SDA", PIN_DIR_INOUT, 6, 34, 1);
    EXPECT_EQ(card.Location(), "");
    EXPECT_EQ(card.Index(), 34);
    EXPECT_EQ(card.IsI2cPin(), 1);
    EXPECT_EQ(card.IndexText(), "34");
    EXPECT_EQ(card.IoStandardText(), "2.5 V");
}

TEST(Pin, AssignmentCopiesEveryField) {
    TPin a("NAME[3]", "AB12", PIN_DIR_OUTPUT, 20);
    a.SetIndex(7);
    a.SetIsI2cPin(1);
    a.SetIsClock(1);
    a.SetClockPeriod(20);
    a.SetClockPeriodText("50.000000 MHz");
    a.SetBankName("BANK 3B");
    TPin b;
    b = a;
    EXPECT_EQ(b.Name(), "NAME[3]");
    EXPECT_EQ(b.Location(), "AB12");
    EXPECT_EQ(b.Direction(), PIN_DIR_OUTPUT);
    EXPECT_EQ(b.IoStandard(), 20);
    EXPECT_EQ(b.Index(), 7);
    EXPECT_EQ(b.IsI2cPin(), 1);
    EXPECT_EQ(b.IsClock(), 1);
    EXPECT_EQ(b.ClockPeriod(), 20);
    EXPECT_EQ(b.ClockPeriodText(), "50.000000 MHz");
    EXPECT_EQ(b.BankName(), "BANK 3B");
}

TEST(Pin, LongNamesAreKeptWhole) {
    std::string longName(300, 'N');
    TPin p(longName, PIN_DIR_INOUT, 6, 1, 0);
    EXPECT_EQ(p.Name(), longName);
    // SetName keeps every character too: 300 plus one gives 301.
    p.SetName(longName + "X");
    EXPECT_EQ(p.Name().size(), 301u);
}

TEST(Connector, CountsSlotsAndActivePins) {
    // 40 slots: 4 empty, 2 of direction 0, 34 active.
    TConnector c("GPIO", "", CONNECTOR_GPIO40);
    for (int pos = 1; pos <= 40; ++pos) {
        if (pos == 11 || pos == 12 || pos == 29 || pos == 30)
            c.AddPin(nullptr);
        else
            c.AddPin(new TPin("G", PIN_DIR_INOUT, 8, pos, 0));
    }
    // Slots 0 and 1 stay in PinCount but drop out of ActivePinCount: 40 slots, less 4 null and 2
    // switched off, give 34.
    c.GetPin(0)->SetDirection(PIN_DIR_NONE);
    c.GetPin(1)->SetDirection(PIN_DIR_NONE);
    EXPECT_EQ(c.PinCount(), 40);
    EXPECT_EQ(c.ActivePinCount(), 34);
    EXPECT_EQ(c.GetPin(10), nullptr);
    // An index below 0, or from PinCount on, gives null, the same as a null slot.
    EXPECT_EQ(c.GetPin(-1), nullptr);
    EXPECT_EQ(c.GetPin(40), nullptr);
    c.ClearPins();
    EXPECT_EQ(c.PinCount(), 0);
}

TEST(Connector, PlaceholdersCountAsActive) {
    std::unique_ptr<TConnector> master(model_test::MakeMaster("KVIR", CONNECTOR_KVIR, MASTER_CONN_KVIR_A, 180));
    // Placeholders have direction UNSPECIFIED yet count as active: 180 less the 50 switched off
    // gives 130.
    for (int i = 130; i < 180; ++i) master->GetPin(i)->SetDirection(PIN_DIR_NONE);
    EXPECT_EQ(master->ActivePinCount(), 130);
}

TEST(Connector, NewConnector) {
    TConnector c("HSMC", "HSMC connect to X", CONNECTOR_HSMC);
    EXPECT_EQ(c.Name(), "HSMC");
    EXPECT_EQ(c.Description(), "HSMC connect to X");
    EXPECT_EQ(c.Type(), CONNECTOR_HSMC);
    EXPECT_EQ(c.DaughterType(), 0);
    EXPECT_EQ(c.IsMaster(), 0);
    EXPECT_EQ(c.MasterId(), 0);
}

TEST(Connector, TypeNames) {
    const char* names[] = {nullptr, "HSMC", "KVIR", "GPIO", "GPIO", "DDR2 SODIMM", "DDR3 SODIMM", "FMC HPC", "FMC LPC"};
    // Type codes 1 to 8 have names, and both GPIO codes share "GPIO"; codes 0 and 9 throw
    // AssertionError.
    for (u8 t = 1; t <= 8; ++t) EXPECT_EQ(TConnector::TypeName(t), names[t]);
    EXPECT_THROW(TConnector::TypeName(0), AssertionError);
    EXPECT_THROW(TConnector::TypeName(9), AssertionError);
}

TEST(KvirToHsmcPin, EdgeCases) {
    struct Case {
        int Kvir, Hsmc;
    } cases[] = {{1, -1},   {2, 160},  {3, 157},  {4, 158}, {5, 155},  {6, 156},  {7, -1},  {8, -1},
                 {9, 151},  {117, 43}, {118, 44}, {119, 41}, {120, 42}, {121, -1}, {122, -1}, {130, -1},
                 {131, 33}, {132, 34}, {133, -1}, {180, -1}, {0, -1},   {181, -1}, {-5, -1}};
    // Positions outside 1 to 180 (0, 181, -5) map to -1, as do unmapped positions such as 1, 7,
    // 121 and 133.
    for (const Case& c : cases) EXPECT_EQ(TConnector::KvirToHsmcPin(c.Kvir), c.Hsmc) << c.Kvir;
}

TEST(KvirToHsmcPin, WholeTableFollowsTheRule) {
    int mapped = 0;
    for (int n = 1; n <= 180; ++n) {
        int expected = -1;
        if (n == 2) expected = 160;
        if (n >= 3 && n <= 122) {
            // Positions 3 to 122 form 20 groups of six. In group m the first four map to 157, 158,
            // 155 and 156, each less 6m, and the last two map to nothing. For 119: m = 19 and k =
            // 2, so 155 - 114 = 41.
            int m = (n - 3) / 6, k = (n - 3) % 6;
            const int offsets[6] = {157, 158, 155, 156, -1, -1};
            expected = offsets[k] < 0 ? -1 : offsets[k] - 6 * m;
        }
        if (n == 131) expected = 33;
        if (n == 132) expected = 34;
        EXPECT_EQ(TConnector::KvirToHsmcPin(n), expected) << n;
        if (expected > 0) ++mapped;
    }
    // 83 = 20 groups of four, plus position 2, plus positions 131 and 132.
    EXPECT_EQ(mapped, 83);
}
