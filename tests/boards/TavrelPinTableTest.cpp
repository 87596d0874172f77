/*
 * Checks how CONFIG_TAVREL turns a TAVREL_CONFIG record into a TMainBoard. It covers the board's
 * identity, the groups each flag and card id adds, the DDR2 socket and the two KVIR connectors as
 * master connectors, and the refusal of records it cannot build. Each test builds its record
 * through Record and then inspects the board through board_check helpers. Record stamps the board
 * id and size, so only the chosen flags and card ids vary. Later tests call board_check::Attach
 * after CONFIG_TAVREL, so a master connector must already exist before its card can merge into it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_TAVREL.h"
#include "tests/boards/BoardTableChecks.h"

using board_check::Card;
using board_check::Master;
using board_check::Positions;

namespace {

// Zeroing the whole record first leaves every field not set here at zero, so a case changes only
// what it names. With all=true all six flags are ticked, bPciBus among them, although that flag
// adds no group. kvir1 is an i32 so tests can pass values that do not fit in a byte, such as -1 or
// 256 + DAUGHTER_DVI.
TAVREL_CONFIG Record(bool all, u8 kvir23 = 0, i32 kvir1 = 0) {
    TAVREL_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_TAVREL;
    // Size must equal the record's own size: RecordsItCannotBuildAreRefused shows that a Size of
    // 408 is refused.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Tavrel");
    c.bOSC = c.bLED = c.bButton = c.bGpio = c.bDDR2 = c.bPciBus = all ? 1 : 0;
    c.nKVIR23DaughterId = kvir23;
    c.nKVIR1DaughterId = kvir1;
    return c;
}

// The exact line GetQsfExtraAssignments must return when KVIR 1 position 45 (P28) carries a card
// pin. It is compared as a whole string, so the trailing CRLF is part of the rule.
const char* const kNceo =
    "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";

// The positions of both KVIR connectors without an FPGA pin.
const char* const kKvirEmpty =
    "1-2, 7-8, 13-14, 19-20, 25-26, 31-32, 37-38, 43-44, 49-50, 55-56, 61-62, 67-68, 73-74, 79-80, 85-86, 91-92, "
    "97-98, 103-104, 109-110, 115-116, 121-122, 125-130";

}  // namespace

TEST(TavrelPinTable, IdentityAndEveryConnectorInItsOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_TAVREL(&board, Record(true, DAUGHTER_HDMI, DAUGHTER_DVI)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_TAVREL);
    EXPECT_EQ(board.GetFamily(), "Cyclone III");
    EXPECT_EQ(board.GetDevice(), "EP3C120F780C7");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    // GetPinCount falls back to -1 when the device table gives no pin count, while the family,
    // device and package still come through.
    EXPECT_EQ(board.GetPinCount(), -1);  // no pin-count line
    EXPECT_EQ(board.GetSpeedGrade(), 7);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board_check::GroupNames(board), (std::vector<std::string>{"CLOCK", "LED", "BUTTON", "GPIO Header", "DDR2",
                                                                   "KVIR_23", "KVIR_1"}));
    // These are slot counts, not active counts: the DDR2 socket has 200 slots and each KVIR
    // connector 180, whether or not a slot has an FPGA pin.
    EXPECT_EQ(board_check::PinCounts(board), (std::vector<int>{1, 4, 2, 10, 200, 180, 180}));
    board_check::ExpectPlainGroups(board);
    // Only OSC_100 is a clock, and its value is the same 10 that ends its ExpectPins row below.
    EXPECT_EQ(board_check::Clocks(board), (std::map<std::string, int>{{"OSC_100", 10}}));
    const u8 IN = PIN_DIR_INPUT, OUT = PIN_DIR_OUTPUT, IO = PIN_DIR_INOUT, TTL = IOSTD_3V3_LVTTL;
    // Each row gives group, name, location, direction, I/O standard and clock value, with 0 for
    // non-clock pins. Only the first and last indices of the LED and GPIO buses are sampled.
    board_check::ExpectPins(board, {
        {"CLOCK", "OSC_100", "AG14", IN, TTL, 10},
        {"LED", "LED[0]", "AA23", OUT, TTL, 0},
        {"LED", "LED[3]", "AD12", OUT, TTL, 0},
        {"BUTTON", "BUTTON[1]", "AF6", IN, TTL, 0},
        {"GPIO Header", "GPIO[0]", "N8", IO, TTL, 0},
        {"GPIO Header", "GPIO[9]", "R24", IO, TTL, 0},
    });
}

TEST(TavrelPinTable, MastersOfTheSocketAndBothKvirConnectors) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_TAVREL(&board, Record(true, DAUGHTER_HDMI, DAUGHTER_DVI)));
    // Master fields are group name, description, connector type, master id, slot count, located
    // count, a sample of position-to-location pairs, and the positions without an FPGA pin. For
    // DDR2 that is 200 slots with 112 located.
    board_check::ExpectMaster(
        board, Master{"DDR2", "DDR2 Sodimm Enabled", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, 200, 112,
                      {{4, "B7"}, {7, "E11"}, {10, "A8"}, {67, "C20"}, {119, "C26"}, {140, "AH17"}, {164, "J19"},
                       {166, "H19"}, {194, "AH25"}},
                      Positions("1-3, 8-9, 11-12, 15, 18, 21, 24, 27-29, 33-34, 39-42, 47-50, 53-54, 59-60, 65-66, "
                                "68-69, 71-72, 77-78, 81-83, 87-88, 95-96, 103-104, 111-112, 117-118, 120-122, "
                                "127-129, 132-133, 138-139, 144-146, 149-150, 155-156, 161-163, 165, 167-168, "
                                "171-172, 177-178, 183-184, 186-187, 190, 193, 195-200")});
    // The description joins the connector's name with the name of the card chosen in the record
    // (HDMI here). Both KVIR connectors share kKvirEmpty: 21 pairs from 1-2 to 121-122 plus
    // 125-130 make 48 empty positions, and 180 - 48 = 132 located.
    board_check::ExpectMaster(board, Master{"KVIR_23", "KVIR2/KVIR3 connect to HDMI - FullHD TX/RX", CONNECTOR_KVIR,
                                            MASTER_CONN_KVIR_23, 180, 132,
                                            {{3, "G1"}, {6, "J2"}, {63, "L1"}, {66, "Y2"}, {124, "R5"}, {131, "AA7"},
                                             {180, "AC3"}},
                                            Positions(kKvirEmpty)});
    board_check::ExpectMaster(board, Master{"KVIR_1", "KVIR1 connect to DVI - FullHD TX/RX", CONNECTOR_KVIR,
                                            MASTER_CONN_KVIR_1, 180, 132,
                                            {{3, "J26"}, {45, "P28"}, {120, "AG8"}, {123, "H22"}, {131, "L25"},
                                             {180, "AE7"}},
                                            Positions(kKvirEmpty)});
}

// Starting from no flags, each case ticks one flag or sets one card id and expects exactly the
// group or groups that setting adds.
TEST(TavrelPinTable, EachFlagAndCardAddsItsOwnConnector) {
    const struct {
        TAVREL_CONFIG Rec;
        std::vector<std::string> Names;
    } cases[] = {
        {Record(false), {}},
        {[] { auto r = Record(false); r.bPciBus = 1; return r; }(), {}},  // stored only, no pins
        {[] { auto r = Record(false); r.bOSC = 1; return r; }(), {"CLOCK"}},
        {[] { auto r = Record(false); r.bLED = 1; return r; }(), {"LED"}},
        {[] { auto r = Record(false); r.bButton = 1; return r; }(), {"BUTTON"}},
        {[] { auto r = Record(false); r.bGpio = 1; return r; }(), {"GPIO Header"}},
        {[] { auto r = Record(false); r.bDDR2 = 1; return r; }(), {"DDR2"}},
        {Record(false, DAUGHTER_KVIR_LOOPBACK, 0), {"KVIR_23"}},
        {Record(false, 0, DAUGHTER_WPX), {"KVIR_1"}},
        // KVIR 1's id is a 32-bit field: a card id in its low byte only.
        {Record(false, DAUGHTER_ETHERNET, DAUGHTER_ETHERNET), {"KVIR_23", "KVIR_1"}},
    };
    // A fresh board per case, so groups from one case cannot leak into the next.
    for (const auto& k : cases) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_TAVREL(&board, k.Rec));
        EXPECT_EQ(board_check::GroupNames(board), k.Names);
    }
}

// Both KVIR connectors get the same card id, so any location shared between them would show up in
// RepeatedLocations.
TEST(TavrelPinTable, EveryLocationOnce) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_TAVREL(&board, Record(true, DAUGHTER_HDMI, DAUGHTER_HDMI)));
    int located = 0;
    for (int i = 0; i < board.ConnectorCount(); ++i) located += board.GetConnector(i)->ActivePinCount();
    // 17 is CLOCK 1 + LED 4 + BUTTON 2 + GPIO 10, then 112 located DDR2 positions and 132 located
    // positions on each KVIR connector.
    EXPECT_EQ(located, 17 + 112 + 132 + 132);
    EXPECT_TRUE(board_check::RepeatedLocations(board).empty());
}

// A record is refused for a foreign board id even when its size matches, for a wrong size, and for
// a card id that names no card in either KVIR field.
TEST(TavrelPinTable, RecordsItCannotBuildAreRefused) {
    TAVREL_CONFIG otherBoard = Record(true);
    otherBoard.BoardId = MAINBOARD_ELVERIN;  // same size
    TAVREL_CONFIG otherSize = Record(true);
    otherSize.Size = 408;
    const TAVREL_CONFIG records[] = {
        otherBoard,
        otherSize,
        Record(true, 58, 0),               // no card
        Record(true, 200, 0),              // no card (negative as a signed byte)
        Record(true, 0, 256 + DAUGHTER_DVI),  // a card only in the low byte
        Record(true, 0, -1),
    };
    // The lambda lets ExpectRefused run CONFIG_TAVREL on a board of its own for each record.
    for (const TAVREL_CONFIG& rec : records)
        board_check::ExpectRefused([&](TMainBoard& b) { return CONFIG_TAVREL(&b, rec); });
}

// HSMC cards reach the KVIR connectors through the position map, the KVIR
// cards directly; the DDR2 module's SPD pins find no socket position.
TEST(TavrelPinTable, CardsAndTheModuleMergeIntoTheirMasters) {
    // Active is the located count of each KVIR master after its card merges. Nceo tells whether
    // the card still uses position 45, which brings in the kNceo line.
    const struct {
        int Card;
        int Active;
        bool Nceo;  // KVIR 1 position 45 (P28) still in use
    } cases[] = {
        {DAUGHTER_DVI, 77, true},
        {DAUGHTER_ETHERNET, 74, true},
        {DAUGHTER_WPX, 82, true},
        {DAUGHTER_HDMI, 129, true},
        {DAUGHTER_KVIR_LOOPBACK, 48, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Card);
        TMainBoard board;
        // The same card id goes into both KVIR fields and no flag is ticked, so the board holds
        // only the two KVIR masters.
        ASSERT_TRUE(CONFIG_TAVREL(&board, Record(false, u8(k.Card), k.Card)));
        // The distinct prefixes A_ and B_ keep the names of the two merged copies of the same card
        // apart.
        ASSERT_TRUE(board_check::Attach(board, Card{MASTER_CONN_KVIR_23, k.Card, "A_"}));
        ASSERT_TRUE(board_check::Attach(board, Card{MASTER_CONN_KVIR_1, k.Card, "B_"}));
        EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_KVIR_23)->ActivePinCount(), k.Active);
        EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_KVIR_1)->ActivePinCount(), k.Active);
        // Only the loopback card leaves position 45 unused, so it is the only case that expects no
        // extra QSF line.
        EXPECT_EQ(board.GetQsfExtraAssignments(), k.Nceo ? kNceo : "");
    }
    // A second board with only the DDR2 socket, to check that merging the module leaves exactly
    // the socket's 112 located positions.
    TMainBoard memory;
    TAVREL_CONFIG rec = Record(false);
    rec.bDDR2 = 1;
    ASSERT_TRUE(CONFIG_TAVREL(&memory, rec));
    ASSERT_TRUE(board_check::Attach(memory, Card{MASTER_CONN_DDR2_SODIMM, DAUGHTER_DDR2_SODIMM, "mem_"}));
    const TConnector* ddr2 = memory.FindMasterConnector(MASTER_CONN_DDR2_SODIMM);
    EXPECT_EQ(ddr2->ActivePinCount(), 112);
    for (int s = 0; s < ddr2->PinCount(); ++s) {
        const TPin* pin = ddr2->GetPin(s);
        if (pin == nullptr || !pin->IsActive()) continue;
        // rfind with position 0 returns 0 only when the name starts with "mem_". The slot index s
        // is streamed so a failure names the offending slot.
        EXPECT_EQ(pin->Name().rfind("mem_", 0), 0u) << s;
    }
}

// "KVIR Default" has no pin table: the merge refuses it and the board keeps
// its placeholders.
TEST(TavrelPinTable, KvirDefaultCardIsRefusedByTheMerge) {
    TMainBoard board;
    // With no flags ticked, connector 0 is the KVIR_23 master. Its description already names the
    // card, even though the card cannot be merged afterwards.
    ASSERT_TRUE(CONFIG_TAVREL(&board, Record(false, DAUGHTER_KVIR_DEFAULT, DAUGHTER_KVIR_DEFAULT)));
    EXPECT_EQ(board.GetConnector(0)->Description(), "KVIR2/KVIR3 connect to KVIR Default");
    EXPECT_FALSE(board_check::Attach(board, Card{MASTER_CONN_KVIR_23, DAUGHTER_KVIR_DEFAULT, ""}));
    EXPECT_FALSE(board_check::Attach(board, Card{MASTER_CONN_KVIR_1, DAUGHTER_KVIR_DEFAULT, ""}));
}

// Each project gives a name, both KVIR card ids, the expected extra QSF text and the cards to
// attach in order.
TEST(TavrelPinTable, ProjectsPassTheOutsideTools) {
    const struct {
        const char* Name;
        u8 Kvir23;
        int Kvir1;
        const char* Nceo;
        std::vector<Card> Cards;
    } projects[] = {
        {"Tavrel_HDMI_DVI", DAUGHTER_HDMI, DAUGHTER_DVI, kNceo,
         {{MASTER_CONN_DDR2_SODIMM, DAUGHTER_DDR2_SODIMM, "mem_"},
          {MASTER_CONN_KVIR_23, DAUGHTER_HDMI, ""},
          {MASTER_CONN_KVIR_1, DAUGHTER_DVI, "DVI_"}}},
        {"Tavrel_NET_LOOP", DAUGHTER_ETHERNET, DAUGHTER_KVIR_LOOPBACK, "",
         {{MASTER_CONN_DDR2_SODIMM, DAUGHTER_DDR2_SODIMM, "mem_"},
          {MASTER_CONN_KVIR_23, DAUGHTER_ETHERNET, "NET_"},
          {MASTER_CONN_KVIR_1, DAUGHTER_KVIR_LOOPBACK, "LB_"}}},
        {"Tavrel_WPX", DAUGHTER_WPX, 0, "",
         {{MASTER_CONN_DDR2_SODIMM, DAUGHTER_DDR2_SODIMM, "mem_"}, {MASTER_CONN_KVIR_23, DAUGHTER_WPX, ""}}},
    };
    for (const auto& p : projects) {
        SCOPED_TRACE(p.Name);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_TAVREL(&board, Record(true, p.Kvir23, p.Kvir1)));
        // An empty prefix leaves the card's own pin names unchanged.
        for (const Card& card : p.Cards) ASSERT_TRUE(board_check::Attach(board, card));
        board_check::ProjectPassesTheTools(board, p.Name, p.Nceo);
    }
}
