/*
 * Checks CONFIG_ELVERIN_HDMI, which fills the same device as Elverin with an FBGA package and an
 * extra HDMI group. Record sets all eight group flags or none and puts card ids on both headers
 * directly; the board_test helpers then compare group names, slot counts, chosen pins, clocks and
 * header positions. One test fills an Elverin board beside an HDMI board and matches their shared
 * groups by name, pin for pin. Refusals cover board id, size and unknown card ids, and full
 * projects with cards attached go through the generator and the outside tools.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boards/cyclone_v/CONFIG_ELVERIN.h"
#include "boards/cyclone_v/CONFIG_ELVERIN_HDMI.h"
#include "tests/boards/CycloneVTableChecks.h"

using namespace board_test;

namespace {

// Unlike the Elverin test's Record, the card ids are taken as arguments so a case can pass them in
// one call.
ELVERIN_HDMI_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    ELVERIN_HDMI_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ELVERIN_HDMI;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Elverin_HDMI");
    const u8 v = all ? 1 : 0;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bADC = c.bHPS = c.bArduino = c.bHdmiTx = v;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

}  // namespace

TEST(Elverin_HDMIPinTable, IdentityAndGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ELVERIN_HDMI);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CSEMA4U23C6");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");  // Elverin's same device says "UFBGA"
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"ADC", "ARDUINO", "CLOCK", "HDMI", "HPS", "KEY", "LED", "SW"}));
    // HDMI's 35 slots sit between CLOCK and HPS; every other count equals Elverin's, for example
    // HPS 120.
    EXPECT_EQ(SlotCounts(board), (std::vector<int>{4, 17, 3, 35, 120, 2, 8, 4}));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
    }
    // With all groups ticked and no card, no ball is given to two pins.
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(Elverin_HDMIPinTable, HdmiGroupPins) {
    TMainBoard board;
    ELVERIN_HDMI_CONFIG rec = Record(false);
    // Only the HDMI group is ticked, so it becomes connector 0.
    rec.bHdmiTx = 1;
    ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&board, rec));
    ASSERT_EQ(GroupNames(board), std::vector<std::string>{"HDMI"});
    ExpectSpots(board, {
                           {"HDMI_I2C_SCL", "U10", PIN_DIR_INOUT},
                           {"HDMI_SCLK", "T12", PIN_DIR_INOUT},
                           {"HDMI_TX_CLK", "AG5", PIN_DIR_OUTPUT},
                           {"HDMI_TX_D[0]", "AD12", PIN_DIR_OUTPUT},
                           {"HDMI_TX_D[23]", "AE8", PIN_DIR_OUTPUT},
                           {"HDMI_TX_DE", "AD19", PIN_DIR_OUTPUT},
                           {"HDMI_TX_INT", "AF11", PIN_DIR_INPUT},
                           {"HDMI_TX_VS", "V13", PIN_DIR_OUTPUT},
                       });
    const TConnector* hdmi = board.GetConnector(0);
    int inputs = 0;
    // All 35 HDMI pins use 3.3-V LVTTL and exactly one of them, HDMI_TX_INT among those listed, is
    // an input.
    for (int i = 0; i < hdmi->PinCount(); ++i) {
        EXPECT_EQ(hdmi->GetPin(i)->IoStandard(), IOSTD_3V3_LVTTL);
        if (hdmi->GetPin(i)->Direction() == PIN_DIR_INPUT) ++inputs;
    }
    EXPECT_EQ(inputs, 1);
    // Slot 34 is the last of the 35, so HDMI_TX_VS ends the group.
    EXPECT_EQ(hdmi->GetPin(34)->Name(), "HDMI_TX_VS");
}

// Every group but HDMI is Elverin's, pin for pin.
TEST(Elverin_HDMIPinTable, SharedGroupsEqualElverins) {
    TMainBoard hdmi, elverin;
    ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&hdmi, Record(true)));
    ELVERIN_CONFIG e;
    std::memset(&e, 0, sizeof e);
    e.BoardId = MAINBOARD_ELVERIN;
    e.Size = sizeof e;
    e.bOSC = e.bLED = e.bButton = e.bSwitch = e.bADC = e.bHPS = e.bArduino = 1;
    ASSERT_TRUE(CONFIG_ELVERIN(&elverin, e));
    // Groups are matched by name, not index, because HDMI shifts the later ones, as with HPS at
    // index 3 on Elverin and 4 here.
    ASSERT_EQ(elverin.ConnectorCount(), 7);
    for (int g = 0; g < elverin.ConnectorCount(); ++g) {
        const TConnector* a = elverin.GetConnector(g);
        const TConnector* b = FindGroup(hdmi, a->Name());
        ASSERT_NE(b, nullptr) << a->Name();
        ASSERT_EQ(a->PinCount(), b->PinCount()) << a->Name();
        for (int i = 0; i < a->PinCount(); ++i) {
            const TPin *p = a->GetPin(i), *q = b->GetPin(i);
            EXPECT_EQ(p->Name(), q->Name());
            EXPECT_EQ(p->Location(), q->Location()) << p->Name();
            EXPECT_EQ(p->Direction(), q->Direction()) << p->Name();
            EXPECT_EQ(p->IoStandard(), q->IoStandard()) << p->Name();
            EXPECT_EQ(p->IsClock(), q->IsClock()) << p->Name();
            EXPECT_EQ(p->ClockPeriodText(), q->ClockPeriodText()) << p->Name();
        }
    }
    // Clocks maps each clock pin's name to its period text; the three CLOCK pins are the only
    // ones.
    EXPECT_EQ(Clocks(hdmi), (std::map<std::string, std::string>{
                                {"FPGA_CLK1_50", "50.0 MHz"}, {"FPGA_CLK2_50", "50.0 MHz"}, {"FPGA_CLK3_50", "50.0 MHz"}}));
}

TEST(Elverin_HDMIPinTable, NoFlagsAndNoCardsLeaveOnlyTheIdentity) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&board, Record(false)));
    EXPECT_EQ(board.ConnectorCount(), 0);
    // The package is set even when no group is ticked.
    EXPECT_EQ(board.GetPackage(), "FBGA");
}

TEST(Elverin_HDMIPinTable, GpioMastersOnlyForHeadersWithACard) {
    struct Case {
        u8 Card0, Card1;
        std::vector<std::string> Names;
    } cases[] = {
        {0, DAUGHTER_VX8, {"GPIO_1"}},
        {DAUGHTER_GPIO_DEFAULT, 0, {"GPIO_0"}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_FYR, {"GPIO_0", "GPIO_1"}},
    };
    for (const Case& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&board, Record(false, k.Card0, k.Card1)));
        ASSERT_EQ(GroupNames(board), k.Names);
        for (int i = 0; i < board.ConnectorCount(); ++i) {
            const TConnector* c = board.GetConnector(i);
            const int header = c->Name() == "GPIO_0" ? 0 : 1;
            EXPECT_EQ(c->IsMaster(), 1);
            EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0 + header);
            EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
            EXPECT_EQ(c->Description(),
                      "GPIO connect to " + TDaughterBoard::BoardName(header == 0 ? k.Card0 : k.Card1));
            const Positions p = MasterPositions(*c);
            ASSERT_EQ(p.Locations.size(), 40u);
            // The helper's counts are checked as given: 40 positions, and 36 for Placeholders.
            EXPECT_EQ(p.Placeholders, 36);
            // Position pos is index pos-1; these four positions carry no location.
            for (int pos : {11, 12, 29, 30}) EXPECT_EQ(p.Locations[pos - 1], "") << pos;
            EXPECT_EQ(p.Locations[0], header == 0 ? "V12" : "Y15");
            EXPECT_EQ(p.Locations[1], header == 0 ? "E8" : "AC24");
            // Position 1 matches Elverin's headers (V12 and Y15), while position 40 here reads
            // AA11 and AE17 instead of AE12 and AC22.
            EXPECT_EQ(p.Locations[39], header == 0 ? "AA11" : "AE17");
        }
    }
}

TEST(Elverin_HDMIPinTable, RecordsOfAnotherKindAreRefusedWithoutAnAssertion) {
    struct Case {
        const char* What;
        // Each case changes one field of an otherwise valid record that has all groups and a
        // default card on both headers.
        void (*Spoil)(ELVERIN_HDMI_CONFIG&);
    } cases[] = {
        {"Elverin's board id", [](ELVERIN_HDMI_CONFIG& r) { r.BoardId = MAINBOARD_ELVERIN; }},
        {"another size", [](ELVERIN_HDMI_CONFIG& r) { r.Size = 408; }},
        {"an unknown card on GPIO_0", [](ELVERIN_HDMI_CONFIG& r) { r.nGpioDaughterId[GPIO_0] = 58; }},
        {"an unknown card on GPIO_1", [](ELVERIN_HDMI_CONFIG& r) { r.nGpioDaughterId[GPIO_1] = 255; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        ELVERIN_HDMI_CONFIG rec = Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT);
        k.Spoil(rec);
        TMainBoard board;
        // ok starts true, so if the call threw, the EXPECT_FALSE check would fail as well.
        bool ok = true;
        EXPECT_NO_THROW(ok = CONFIG_ELVERIN_HDMI(&board, rec));
        EXPECT_FALSE(ok);
        // The board must stay empty in every case, including the card cases where all groups are
        // ticked.
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

// Every group ticked and a card on each header, through the generator and the
// outside tools: both headers "GPIO Default" named after the headers, and two
// different cards with prefixes.
TEST(Elverin_HDMIPinTable, FullProjectsPassTheOutsideTools) {
    struct Case {
        const char* Name;
        u8 Card0, Card1;
        const char *Prefix0, *Prefix1, *Custom0, *Custom1;
    } cases[] = {
        {"Elverin_HDMI_GPIO", DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, "", "", "GPIO_0", "GPIO_1"},
        {"Elverin_HDMI_CAM", DAUGHTER_VX8, DAUGHTER_FYR2, "CAM_", "LCD_", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ELVERIN_HDMI(&board, Record(true, k.Card0, k.Card1)));
        // This Attach takes the IO standard as an argument, here 3.3-V LVTTL on both headers.
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, k.Card0, k.Prefix0, IOSTD_3V3_LVTTL, k.Custom0));
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_1, k.Card1, k.Prefix1, IOSTD_3V3_LVTTL, k.Custom1));
        // After both cards are attached, still no ball is given twice.
        EXPECT_TRUE(RepeatedLocations(board).empty());
        Project project(board, k.Name);
        ASSERT_TRUE(project.Ok());
        project.CheckVerilogAndReport();
        project.CheckSettingsAndTiming(board, 1);  // the JTAG clock
    }
}
