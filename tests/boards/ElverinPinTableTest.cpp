/*
 * Checks what CONFIG_ELVERIN puts into a TMainBoard for a given ELVERIN_CONFIG record: the board
 * identity, one connector per ticked group, the pins of those groups, a master connector for each
 * GPIO header that carries a card, and the refusal of a record of another board id or size. Record
 * builds a zero-filled record with all or none of the seven group flags set, and each test changes
 * only the fields it is about. GroupNames lists connector names in index order, so comparing it
 * against a vector checks both which groups exist and their order, here alphabetical.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boards/cyclone_v/CONFIG_ELVERIN.h"
#include "support/TestSupport.h"

namespace {

// Zero-filling before setting the identity leaves every field not named here at 0, so both GPIO
// headers carry no card and both prefixes are empty unless a test sets them.
ELVERIN_CONFIG Record(bool all) {
    ELVERIN_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ELVERIN;
    // The size must equal sizeof the record; the refusal test shows that another size makes
    // CONFIG_ELVERIN return false.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Elverin");
    u8 v = all ? 1 : 0;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bADC = c.bHPS = c.bArduino = v;
    return c;
}

std::vector<std::string> GroupNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.ConnectorCount(); ++i) names.push_back(b.GetConnector(i)->Name());
    return names;
}

}  // namespace

TEST(ElverinPinTable, IdentityAndGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ELVERIN(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ELVERIN);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CSEMA4U23C6");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "UFBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    // The numeric speed grade is expected to stay 0 although the text is "6", so the two are not
    // derived from each other.
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board), (std::vector<std::string>{"ADC", "ARDUINO", "CLOCK", "HPS", "KEY", "LED", "SW"}));
    // pins[i] pairs with the i-th name above, for example index 3 is HPS with 120 pins and index 1
    // is ARDUINO with 17.
    const int pins[] = {4, 17, 3, 120, 2, 8, 4};
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->PinCount(), pins[i]) << c->Name();
        // Elverin's own groups have no placeholder slots, so every slot counts as active.
        EXPECT_EQ(c->ActivePinCount(), pins[i]) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
    }
}

TEST(ElverinPinTable, PinsCarryTheirLocationsStandardsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ELVERIN(&board, Record(true)));
    // Group is the connector index in the order checked by the first test (0 ADC, 1 ARDUINO, 2
    // CLOCK, 3 HPS, 4 KEY, 5 LED, 6 SW), and Slot is the 0-based pin index within that group.
    struct Row {
        int Group, Slot;
        const char* Name;
        const char* Location;
        u8 Direction, Standard;
    } rows[] = {
        {0, 3, "ADC_SDO", "AD4", PIN_DIR_INPUT, IOSTD_3V3_LVTTL},
        {1, 0, "ARDUINO_IO[0]", "AG13", PIN_DIR_INOUT, IOSTD_3V3_LVTTL},
        {1, 15, "ARDUINO_IO[15]", "AG11", PIN_DIR_INOUT, IOSTD_3V3_LVTTL},
        {1, 16, "ARDUINO_RESET_N", "AH7", PIN_DIR_INOUT, IOSTD_3V3_LVTTL},
        {2, 2, "FPGA_CLK3_50", "E11", PIN_DIR_INPUT, IOSTD_3V3_LVTTL},
        {3, 0, "HPS_CONV_USB_N", "", PIN_DIR_INOUT, IOSTD_3V3_LVTTL},
        {3, 1, "HPS_DDR3_ADDR[0]", "", PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
        {3, 21, "HPS_DDR3_CK_N", "", PIN_DIR_OUTPUT, IOSTD_DIFF_1V5_SSTL_I},
        {3, 71, "HPS_DDR3_RZQ", "", PIN_DIR_INPUT, IOSTD_1V5},
        {3, 119, "HPS_USB_STP", "", PIN_DIR_OUTPUT, IOSTD_3V3_LVTTL},
        {4, 1, "KEY[1]", "AH16", PIN_DIR_INPUT, IOSTD_3V3_LVTTL},
        {5, 7, "LED[7]", "AA23", PIN_DIR_OUTPUT, IOSTD_3V3_LVTTL},
        {6, 3, "SW[3]", "H5", PIN_DIR_INPUT, IOSTD_3V3_LVTTL},
    };
    for (const Row& r : rows) {
        const TPin* pin = board.GetConnector(r.Group)->GetPin(r.Slot);
        ASSERT_NE(pin, nullptr) << r.Name;
        EXPECT_EQ(pin->Name(), r.Name);
        EXPECT_EQ(pin->Location(), r.Location) << r.Name;
        EXPECT_EQ(pin->Direction(), r.Direction) << r.Name;
        EXPECT_EQ(pin->IoStandard(), r.Standard) << r.Name;
        // An Index of -1 is expected for every listed pin.
        EXPECT_EQ(pin->Index(), -1);
    }
    // Counts clock pins over every slot of every group; each one found must read "50.0 MHz" with a
    // numeric period of 0.
    int clocks = 0;
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int s = 0; s < board.GetConnector(g)->PinCount(); ++s)
            if (board.GetConnector(g)->GetPin(s)->IsClock()) {
                ++clocks;
                EXPECT_EQ(board.GetConnector(g)->GetPin(s)->ClockPeriodText(), "50.0 MHz");
                EXPECT_EQ(board.GetConnector(g)->GetPin(s)->ClockPeriod(), 0);
            }
    // Three clock pins in all, matching the three slots of the CLOCK group, one of them
    // FPGA_CLK3_50 at slot 2.
    EXPECT_EQ(clocks, 3);
    // Every HPS pin is without location.
    for (int s = 0; s < 120; ++s) EXPECT_TRUE(board.GetConnector(3)->GetPin(s)->Location().empty());
}

// With no flag and no card the identity is still filled in, so the device can be checked on an
// empty board.
TEST(ElverinPinTable, NoFlagsAndNoCardsLeaveOnlyTheIdentity) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ELVERIN(&board, Record(false)));
    EXPECT_EQ(board.ConnectorCount(), 0);
    EXPECT_EQ(board.GetDevice(), "5CSEMA4U23C6");
}

// A nonzero card id on a header makes a master connector for it; GPIO_0 comes before GPIO_1 when
// both are present.
TEST(ElverinPinTable, GpioMastersOnlyForHeadersWithACard) {
    struct Case {
        u8 Card0, Card1;
        std::vector<std::string> Names;
    } cases[] = {
        {0, 12, {"GPIO_1"}},
        {1, 0, {"GPIO_0"}},
        {1, 46, {"GPIO_0", "GPIO_1"}},
    };
    for (const Case& k : cases) {
        ELVERIN_CONFIG rec = Record(false);
        rec.nGpioDaughterId[GPIO_0] = k.Card0;
        rec.nGpioDaughterId[GPIO_1] = k.Card1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ELVERIN(&board, rec));
        EXPECT_EQ(GroupNames(board), k.Names);
        for (int i = 0; i < board.ConnectorCount(); ++i) {
            const TConnector* c = board.GetConnector(i);
            // The header number comes from the name, 0 for "GPIO_0" and 1 otherwise, and picks the
            // expected master id and locations.
            int header = c->Name() == "GPIO_0" ? 0 : 1;
            EXPECT_EQ(c->IsMaster(), 1);
            EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0 + header);
            EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
            ASSERT_EQ(c->PinCount(), 40);
            EXPECT_EQ(c->ActivePinCount(), 36);  // placeholders count as active
            // Positions are counted from 1 and GetPin from 0, so position 11 is slot 10; these
            // four positions have no pin at all.
            for (int p : {11, 12, 29, 30}) EXPECT_EQ(c->GetPin(p - 1), nullptr);
            // The header's pins carry a location but no name, direction or standard until a card
            // is attached.
            const TPin* first = c->GetPin(0);
            EXPECT_EQ(first->Location(), header == 0 ? "V12" : "Y15");
            EXPECT_EQ(first->Direction(), PIN_DIR_UNSPECIFIED);
            EXPECT_EQ(first->IoStandard(), IOSTD_UNSPECIFIED);
            EXPECT_TRUE(first->Name().empty());
            EXPECT_EQ(c->GetPin(39)->Location(), header == 0 ? "AE12" : "AC22");
        }
    }
    // A single default card on GPIO_0 makes that header connector 0; its description names the
    // card.
    ELVERIN_CONFIG rec = Record(false);
    rec.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    TMainBoard board;
    CONFIG_ELVERIN(&board, rec);
    EXPECT_EQ(board.GetConnector(0)->Description(), "GPIO connect to GPIO Default");
}

TEST(ElverinPinTable, ARecordOfAnotherBoardIsRefused) {
    ELVERIN_CONFIG rec = Record(true);
    rec.BoardId = MAINBOARD_CORVALE;
    TMainBoard board;
    EXPECT_FALSE(CONFIG_ELVERIN(&board, rec));  // refused quietly, no assertion
    rec.BoardId = MAINBOARD_ELVERIN;
    // With the right board id but a size other than sizeof the record, the record is still
    // refused.
    rec.Size = 408;
    EXPECT_FALSE(CONFIG_ELVERIN(&board, rec));
    // The same board served both refused calls, and neither left a connector behind.
    EXPECT_EQ(board.ConnectorCount(), 0);
}
