/*
 * Checks the Corvale pin table: CONFIG_CORVALE fills a TMainBoard from a CORVALE_CONFIG record
 * made by Record, and the board_test helpers read groups, pins, clocks and master positions back.
 * The tests pin the identity and group order, spot pins and slot order, the byte-for-byte copy of
 * the record into the board, and which GPIO masters the card ids make, including one 80-pin card
 * spanning both headers. They also check refusals that raise no assertion, and full projects with
 * cards attached run through the generator and the outside tools.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boards/cyclone_v/CONFIG_CORVALE.h"
#include "tests/boards/CycloneVTableChecks.h"

using namespace board_test;

namespace {

// A record the table accepts: matching id and size, every flag 1 or 0 by all, and one card id per
// header, where 0 means no card.
CORVALE_CONFIG Record(bool all, u8 card0 = 0, u8 card1 = 0) {
    CORVALE_CONFIG c;
    // Zeroing first makes padding and unset fields fixed, so byte compares of the record are
    // meaningful.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_CORVALE;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Corvale");
    const u8 v = all ? 1 : 0;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bSDRAM = c.bSeg7 = c.bPS2 = c.bSdCard = v;
    c.nGpioDaughterId[GPIO_0] = card0;
    c.nGpioDaughterId[GPIO_1] = card1;
    return c;
}

}  // namespace

TEST(CorvalePinTable, IdentityAndGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_CORVALE(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_CORVALE);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CEBA4F23C7");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "7");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board), (std::vector<std::string>{"CLOCK", "SDRAM", "SEG7", "KEY", "LED", "PS2",
                                                           "microSD Card", "SW", "VGA"}));
    // One count per group in the order above; SEG7's 42 is HEX0 to HEX5, six digits times seven
    // segments.
    EXPECT_EQ(SlotCounts(board), (std::vector<int>{4, 39, 42, 5, 10, 4, 6, 10, 14}));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        // Every on-board slot holds an active pin, so GetPin(s) below is never null here, and
        // every one uses 3.3 V LVTTL.
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
        for (int s = 0; s < c->PinCount(); ++s) EXPECT_EQ(c->GetPin(s)->IoStandard(), IOSTD_3V3_LVTTL);
    }
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(CorvalePinTable, PinsCarryTheirLocationsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_CORVALE(&board, Record(true)));
    // Spots leave Standard at 3.3 V LVTTL, Period at 0 and Text null unless given; these clocks
    // are marked by the text "50.0 MHz" while their period stays 0. FindPin takes the first pin of
    // each name across all groups.
    ExpectSpots(board, {
                           {"CLOCK_50", "M9", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
                           {"CLOCK4_50", "V15", PIN_DIR_INOUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
                           {"DRAM_ADDR[0]", "W8", PIN_DIR_OUTPUT},
                           {"DRAM_ADDR[12]", "R7", PIN_DIR_OUTPUT},
                           {"DRAM_BA[1]", "AB7", PIN_DIR_OUTPUT},
                           {"DRAM_CLK", "AB11", PIN_DIR_OUTPUT},
                           {"DRAM_DQ[15]", "T9", PIN_DIR_INOUT},
                           {"DRAM_WE_N", "AB5", PIN_DIR_OUTPUT},
                           {"HEX0[0]", "U21", PIN_DIR_OUTPUT},
                           {"HEX4[6]", "P9", PIN_DIR_OUTPUT},
                           {"HEX5[6]", "W19", PIN_DIR_OUTPUT},
                           {"KEY[3]", "M6", PIN_DIR_INPUT},
                           {"RESET_N", "P22", PIN_DIR_INPUT},
                           {"LEDR[9]", "L1", PIN_DIR_OUTPUT},
                           {"PS2_DAT2", "G1", PIN_DIR_INOUT},
                           {"SD_CLK", "H11", PIN_DIR_OUTPUT},
                           {"SD_DATA[3]", "C11", PIN_DIR_INOUT},
                           {"SW[9]", "AB12", PIN_DIR_INPUT},
                           {"VGA_B[0]", "B6", PIN_DIR_OUTPUT},
                           {"VGA_R[3]", "A5", PIN_DIR_OUTPUT},
                           {"VGA_VS", "G8", PIN_DIR_OUTPUT},
                       });
    // Each clock reports its text; a clock with only a period would show as its number followed by
    // " ns".
    EXPECT_EQ(Clocks(board), (std::map<std::string, std::string>{{"CLOCK_50", "50.0 MHz"},
                                                                 {"CLOCK2_50", "50.0 MHz"},
                                                                 {"CLOCK3_50", "50.0 MHz"},
                                                                 {"CLOCK4_50", "50.0 MHz"}}));
    const TConnector* vga = FindGroup(board, "VGA");
    const char* const order[] = {"VGA_B[0]", "VGA_B[1]", "VGA_B[2]", "VGA_B[3]", "VGA_G[0]", "VGA_G[1]", "VGA_G[2]",
                                 "VGA_G[3]", "VGA_HS",   "VGA_R[0]", "VGA_R[1]", "VGA_R[2]", "VGA_R[3]", "VGA_VS"};
    // The VGA slots follow the names in sorted order (B, G, HS, R, VS), not the colour order R, G,
    // B.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(vga->GetPin(i)->Name(), order[i]);
    const TConnector* sdram = FindGroup(board, "SDRAM");
    // Indices 0 to 12 hold DRAM_ADDR[0] to [12], so BA[0] lands at 13; DQ[0] at 19 with sixteen
    // data pins through DQ[15] puts DRAM_LDQM at 35.
    EXPECT_EQ(sdram->GetPin(13)->Name(), "DRAM_BA[0]");
    EXPECT_EQ(sdram->GetPin(19)->Name(), "DRAM_DQ[0]");
    EXPECT_EQ(sdram->GetPin(35)->Name(), "DRAM_LDQM");
}

// The whole record lands in the board's copy, whatever the copy held before
// and whatever the record asks for.
TEST(CorvalePinTable, TheRecordIsCopiedIntoTheBoard) {
    for (bool all : {true, false}) {
        // A card, a prefix and a reserved byte are set, so fields the table does not use still
        // have to arrive in the copy.
        CORVALE_CONFIG rec = Record(all, DAUGHTER_VX8, 0);
        SetRecordText(rec.szGpioPrefixName[GPIO_0], "CAM_");
        rec.Reserved2[0] = 0x5a;
        TMainBoard board;
        // Filling the board's copy with 0xff first means any byte left unwritten would fail the
        // memcmp.
        std::memset(&board.m_CorvaleConfig, 0xff, sizeof board.m_CorvaleConfig);
        ASSERT_TRUE(CONFIG_CORVALE(&board, rec));
        EXPECT_EQ(std::memcmp(&board.m_CorvaleConfig, &rec, sizeof rec), 0);
        // With all false the copy still carries bVGA 0.
        EXPECT_EQ(board.m_CorvaleConfig.bVGA, all ? 1 : 0);
    }
}

TEST(CorvalePinTable, GpioMastersForTheHeadersThatCarryACard) {
    struct Case {
        u8 Card0, Card1;
        std::vector<std::string> Names;
    } cases[] = {
        {0, DAUGHTER_VX8, {"GPIO_1"}},
        {DAUGHTER_GPIO_DEFAULT, 0, {"GPIO_0"}},
        {DAUGHTER_GPIO_DEFAULT, DAUGHTER_FYR, {"GPIO_0", "GPIO_1"}},
        {0, DAUGHTER_QOR_GPIO, {"GPIO_1"}},  // only GPIO_0's card can span both headers
    };
    for (const Case& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_CORVALE(&board, Record(false, k.Card0, k.Card1)));
        ASSERT_EQ(GroupNames(board), k.Names);
        for (int i = 0; i < board.ConnectorCount(); ++i) {
            const TConnector* c = board.GetConnector(i);
            const int header = c->Name() == "GPIO_0" ? 0 : 1;
            EXPECT_EQ(c->Description(), platform::Format("GPIO_%d connect to %s", header,
                                                         TDaughterBoard::BoardName(header ? k.Card1 : k.Card0).c_str()));
            EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
            EXPECT_EQ(c->IsMaster(), 1);
            // GPIO_1's master id is one above GPIO_0's.
            EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0 + header);
            const Positions p = MasterPositions(*c);
            ASSERT_EQ(p.Locations.size(), 40u);
            // Placeholders are pins with no name, direction or standard: 36 of the 40, with the
            // four positions below left empty.
            EXPECT_EQ(p.Placeholders, 36);
            for (int pos : {11, 12, 29, 30}) EXPECT_EQ(p.Locations[pos - 1], "") << pos;
            EXPECT_EQ(p.Locations[0], header == 0 ? "N16" : "H16");
            EXPECT_EQ(p.Locations[39], header == 0 ? "T15" : "K16");
        }
    }
}

TEST(CorvalePinTable, AnEightyPinCardSpansBothHeadersOnSlot18) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_CORVALE(&board, Record(false, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO)));
    // Both headers carry the 80-pin card, so a single master replaces the two and no GPIO_0 master
    // is left.
    ASSERT_EQ(GroupNames(board), std::vector<std::string>{"GPIO_0_1"});
    const TConnector* c = board.GetConnector(0);
    EXPECT_EQ(c->Description(), "GPIO_0_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO));
    EXPECT_EQ(c->Type(), CONNECTOR_GPIO80);
    EXPECT_EQ(c->IsMaster(), 1);
    EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0_1);
    EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_GPIO_0), nullptr);
    const Positions p = MasterPositions(*c);
    ASSERT_EQ(p.Locations.size(), 80u);
    EXPECT_EQ(p.Placeholders, 72);
    // The empty positions of the second header are the first header's plus 40: 11+40=51, 12+40=52,
    // 29+40=69, 30+40=70.
    for (int slot : {11, 12, 29, 30, 51, 52, 69, 70}) EXPECT_EQ(p.Locations[slot - 1], "") << slot;
    const struct {
        int Slot;
        const char* Location;
    } spots[] = {{1, "N16"}, {40, "T15"}, {41, "H16"}, {42, "A12"}, {80, "K16"}};
    for (const auto& s : spots) EXPECT_EQ(p.Locations[s.Slot - 1], s.Location) << s.Slot;
}

TEST(CorvalePinTable, NoFlagsAndNoCardsLeaveOnlyTheIdentity) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_CORVALE(&board, Record(false)));
    EXPECT_EQ(board.ConnectorCount(), 0);
    // The identity is set even when no group is made.
    EXPECT_EQ(board.GetDevice(), "5CEBA4F23C7");
}

TEST(CorvalePinTable, RecordsOfAnotherKindAreRefusedWithoutAnAssertion) {
    struct Case {
        const char* What;
        // Each case spoils one field of a record that is otherwise accepted, with cards GPIO
        // Default and VX8.
        void (*Spoil)(CORVALE_CONFIG&);
    } cases[] = {
        {"Elverin's board id", [](CORVALE_CONFIG& r) { r.BoardId = MAINBOARD_ELVERIN; }},
        {"another size", [](CORVALE_CONFIG& r) { r.Size = 408; }},
        {"an unknown card on GPIO_0", [](CORVALE_CONFIG& r) { r.nGpioDaughterId[GPIO_0] = 58; }},
        {"an unknown card on GPIO_1", [](CORVALE_CONFIG& r) { r.nGpioDaughterId[GPIO_1] = 250; }},
        {"an 80-pin card on GPIO_0 alone",
         [](CORVALE_CONFIG& r) {
             // The 80-pin card is accepted only with the same card on GPIO_1 as well; here it
             // stands alone.
             r.nGpioDaughterId[GPIO_0] = DAUGHTER_QOR_GPIO;
             r.nGpioDaughterId[GPIO_1] = 0;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        CORVALE_CONFIG rec = Record(true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8);
        k.Spoil(rec);
        TMainBoard board;
        bool ok = true;
        // A refusal must come back as false without throwing, and leave no group behind.
        EXPECT_NO_THROW(ok = CONFIG_CORVALE(&board, rec));
        EXPECT_FALSE(ok);
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

// Every group ticked (and once without VGA) with cards on the headers, as the
// form attaches them, through the generator and the outside tools; the VGA
// flag of the record copy brings the VGA clock into the timing file.
TEST(CorvalePinTable, FullProjectsPassTheOutsideTools) {
    struct Case {
        const char* Name;
        bool Vga;
        u8 Card0, Card1;
        // A Slot1 of 0 means no second attach: the QOR case has the single GPIO_0_1 master.
        int Slot0, Slot1;
        const char *Prefix0, *Prefix1, *Custom0, *Custom1;
    } cases[] = {
        {"Corvale_QOR", true, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, MASTER_CONN_GPIO_0_1, 0, "QOR_", "", nullptr,
         nullptr},
        {"Corvale_GPIO", true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, MASTER_CONN_GPIO_0, MASTER_CONN_GPIO_1,
         "", "", "GPIO_0", "GPIO_1"},
        {"Corvale_NoVga", false, DAUGHTER_VX8, DAUGHTER_NOVQ, MASTER_CONN_GPIO_0, MASTER_CONN_GPIO_1, "CAM_",
         "LCD_", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        CORVALE_CONFIG rec = Record(true, k.Card0, k.Card1);
        rec.bVGA = k.Vga ? 1 : 0;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_CORVALE(&board, rec));
        ASSERT_TRUE(Attach(board, k.Slot0, k.Card0, k.Prefix0, IOSTD_3V3_LVTTL, k.Custom0));
        if (k.Slot1) {
            ASSERT_TRUE(Attach(board, k.Slot1, k.Card1, k.Prefix1, IOSTD_3V3_LVTTL, k.Custom1));
        }
        // The cards as attached must not put two active pins on one location.
        EXPECT_TRUE(RepeatedLocations(board).empty());
        Project project(board, k.Name);
        ASSERT_TRUE(project.Ok());
        project.CheckVerilogAndReport();
        // boardClocks is 1 when VGA is ticked, because the timing file then creates the VGA clock
        // besides the pins' clocks.
        project.CheckSettingsAndTiming(board, k.Vga ? 1 : 0);  // the VGA clock
        const std::string sdc = test_support::ReadFile(project.File(".sdc"));
        // The clk_vga clock on VGA_CLK appears exactly when the record's bVGA is set.
        EXPECT_EQ(sdc.find("-name clk_vga [get_ports VGA_CLK]") != std::string::npos, k.Vga);
    }
}
