/*
 * These tests check that CONFIG_ORRIMET fills a TMainBoard from an ORRIMET_CONFIG record. They
 * cover the board identity, the groups in output order with their slot and active-pin counts,
 * chosen pins, the shared bus variants, the master connectors of the two HSMC and four FMC ports,
 * and refusals. Each record starts zeroed with BoardId and Size set before any flags or card ids.
 * Shapes reduces a board to comparable GroupShape rows, which EXPECT_EQ compares through
 * operator== and prints through PrintTo. Group finds a connector by name, and PinAtPosition reads
 * slots counted from 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/stratix_iv/CONFIG_ORRIMET.h"
#include "model/PinTable.h"

namespace {

// The form's default record: every group but the DDR3 socket, no card.
ORRIMET_CONFIG Defaults() {
    ORRIMET_CONFIG c;
    // Zeroing leaves bDDR3 and all six card ids at 0, so the defaults add no masters.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ORRIMET;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Orrimet");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    return c;
}

// Every group, the DDR3 socket and a card on each of the six ports.
ORRIMET_CONFIG Everything() {
    // HSMC-A gets the default card, HSMC-B gets DVI and all four FMC ports get the HPC default
    // card.
    ORRIMET_CONFIG c = Defaults();
    c.bDDR3 = 1;
    c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    c.nHSMCDaughterId[1] = DAUGHTER_DVI;
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) c.nFMCDaughterId[p] = DAUGHTER_FMC_HPC_DEFAULT;
    return c;
}

// Slots is the connector's PinCount and Active its ActivePinCount. For example, an FMC port has
// 400 slots but only 168 active pins.
struct GroupShape {
    std::string Name;
    int Slots, Active;
};

// One row per connector, in the board's connector order, so comparing the vectors also checks
// group order.
std::vector<GroupShape> Shapes(const TMainBoard& b) {
    std::vector<GroupShape> out;
    for (int i = 0; i < b.ConnectorCount(); ++i)
        out.push_back({b.GetConnector(i)->Name(), b.GetConnector(i)->PinCount(), b.GetConnector(i)->ActivePinCount()});
    return out;
}

// Defined beside GroupShape so that EXPECT_EQ on vectors of rows can find the equality and
// printing through argument-dependent lookup.
bool operator==(const GroupShape& a, const GroupShape& b) {
    return a.Name == b.Name && a.Slots == b.Slots && a.Active == b.Active;
}
void PrintTo(const GroupShape& g, std::ostream* os) { *os << g.Name << " " << g.Slots << "/" << g.Active; }

// Linear scan that returns the first connector with that name, or nullptr when there is none.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// Every default group has all its slots active. The shared bus has 41 slots: 16 data lines plus 25
// address lines.
const std::vector<GroupShape> kDefaultGroups = {
    {"CLOCK", 5, 5},
    {"SMA", 4, 4},
    {"LED x 8", 8, 8},
    {"BUTTON x 4 and CPU_RESET_n", 5, 5},
    {"SLIDE SWITCH x 8", 8, 8},
    {"I2C 7-Segment", 3, 3},
    {"Temperature (Addresss 0011000b)", 4, 4},
    {"Fan", 2, 2},
    {"Flash and SSRAM Address/Data Share Bus", 41, 41},
    {"Flash Control", 8, 8},
    {"SSRAM Control", 12, 12},
};

}  // namespace

TEST(OrrimetPinTable, IdentityAndTheDefaultGroupsInTheirOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ORRIMET(&board, Defaults()));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ORRIMET);
    EXPECT_EQ(board.GetFamily(), "Stratix IV");
    EXPECT_EQ(board.GetDevice(), "EP4SE820F43C3");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 1760);
    EXPECT_EQ(board.GetSpeedGrade(), 2);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(Shapes(board), kDefaultGroups);
    // Every default group is plain: no connector type, no description and not a master.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->Type(), CONNECTOR_NONE) << c->Name();
        EXPECT_EQ(c->Description(), "") << c->Name();
        EXPECT_EQ(c->IsMaster(), 0) << c->Name();
    }
}

TEST(OrrimetPinTable, EveryGroupAndEveryPortInOutputOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ORRIMET(&board, Everything()));
    std::vector<GroupShape> expected = kDefaultGroups;
    // These groups follow the defaults in this order: the DDR3 socket, its OCT pair, the two HSMC
    // ports, the four FMC ports and one FMC I2C group.
    const std::vector<GroupShape> more = {
        {"DDR3 SODIMM", 204, 124},
        {"OCT RUP/RDN for Altera DDR3 NewPHY Controller", 2, 2},
        {"HSMC-A", 160, 84},
        {"HSMC-B", 160, 84},
        {"FMC-A", 400, 168},
        {"FMC-B", 400, 168},
        {"FMC-C", 400, 168},
        {"FMC-D", 400, 168},
        {"FMC I2C", 4, 4},
    };
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(Shapes(board), expected);
}

TEST(OrrimetPinTable, SpotRowsCarryLocationsDirectionsStandardsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ORRIMET(&board, Everything()));
    struct Row {
        const char* Group;
        int Slot;  // from 1
        const char* Name;
        const char* Location;
        u8 Direction, Standard;
    } rows[] = {
        {"CLOCK", 1, "OSC_50_BANK2", "AB41", PIN_DIR_INPUT, IOSTD_2V5},
        {"CLOCK", 5, "OSC_50_BANK8", "B22", PIN_DIR_INPUT, IOSTD_1V5},
        {"SMA", 1, "SMA_CLKIN_p", "AB4", PIN_DIR_INPUT, IOSTD_2V5},
        {"SMA", 4, "SMA_CLKOUT_n", "E21", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED x 8", 1, "LED[0]", "N37", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED x 8", 8, "LED[7]", "L40", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"BUTTON x 4 and CPU_RESET_n", 4, "BUTTON[3]", "AD38", PIN_DIR_INPUT, IOSTD_2V5},
        {"BUTTON x 4 and CPU_RESET_n", 5, "CPU_RESET_n", "W39", PIN_DIR_INPUT, IOSTD_2V5},
        {"SLIDE SWITCH x 8", 8, "SW[7]", "AE37", PIN_DIR_INPUT, IOSTD_2V5},
        {"I2C 7-Segment", 3, "MAX2_I2C_SDA", "W38", PIN_DIR_INOUT, IOSTD_2V5},
        {"Temperature (Addresss 0011000b)", 1, "TEMP_CLK", "M30", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"Temperature (Addresss 0011000b)", 4, "TEMP_OVERT_n", "C25", PIN_DIR_INPUT, IOSTD_1V5},
        {"Fan", 2, "FAN_SPEED", "A23", PIN_DIR_INPUT, IOSTD_1V5},
        {"Flash and SSRAM Address/Data Share Bus", 1, "FSM_D[0]", "M42", PIN_DIR_INOUT, IOSTD_2V5},
        {"Flash and SSRAM Address/Data Share Bus", 16, "FSM_D[15]", "N40", PIN_DIR_INOUT, IOSTD_2V5},
        {"Flash and SSRAM Address/Data Share Bus", 17, "FSM_A[1]", "U40", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"Flash and SSRAM Address/Data Share Bus", 41, "FSM_A[25]", "U36", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"Flash Control", 1, "FLASH_RDY_BSY_n", "Y36", PIN_DIR_INPUT, IOSTD_2V5},
        {"Flash Control", 8, "FLASH_WP_n", "AA36", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SSRAM Control", 1, "SSRAM_BWA_n", "AA31", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"SSRAM Control", 12, "SSRAM_ZZ", "T32", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"OCT RUP/RDN for Altera DDR3 NewPHY Controller", 2, "mem_oct_rup", "K32", PIN_DIR_INPUT, IOSTD_1V5},
        {"FMC I2C", 1, "FMAB_CLK", "AD30", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"FMC I2C", 4, "FMCD_SDA", "AD31", PIN_DIR_INOUT, IOSTD_2V5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const TConnector* g = Group(board, r.Group);
        ASSERT_NE(g, nullptr);
        const TPin* pin = PinAtPosition(g, r.Slot);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Name(), r.Name);
        EXPECT_EQ(pin->Location(), r.Location);
        EXPECT_EQ(pin->Direction(), r.Direction);
        EXPECT_EQ(pin->IoStandard(), r.Standard);
        // Every checked pin reports index -1.
        EXPECT_EQ(pin->Index(), -1);
    }
    // The five oscillators are the only clocks, each of 20 ns.
    int clocks = 0;
    // Slots that hold no pin come back null and are skipped. The count must come to exactly the
    // five CLOCK pins, each with period 20 and no period text.
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int s = 0; s < board.GetConnector(g)->PinCount(); ++s) {
            const TPin* pin = board.GetConnector(g)->GetPin(s);
            if (pin == nullptr || !pin->IsClock()) continue;
            ++clocks;
            EXPECT_EQ(board.GetConnector(g)->Name(), "CLOCK");
            EXPECT_EQ(pin->ClockPeriod(), 20);
            EXPECT_EQ(pin->ClockPeriodText(), "");
        }
    EXPECT_EQ(clocks, 5);
}

// The address bus has 20 lines for the SSRAM and 25 with the flash.
TEST(OrrimetPinTable, SharedBusFollowsTheFlashAndSsramFlags) {
    struct Case {
        u8 Flash, Ssram;
        std::vector<GroupShape> Groups;
    } cases[] = {
        {0, 1, {{"Flash and SSRAM Address/Data Share Bus", 36, 36}, {"SSRAM Control", 12, 12}}},
        {1, 0, {{"Flash and SSRAM Address/Data Share Bus", 41, 41}, {"Flash Control", 8, 8}}},
        {0, 0, {}},
    };
    for (const Case& k : cases) {
        // The record is built from zero rather than from Defaults, so only the two flags decide
        // the groups.
        ORRIMET_CONFIG rec;
        std::memset(&rec, 0, sizeof rec);
        rec.BoardId = MAINBOARD_ORRIMET;
        rec.Size = sizeof rec;
        rec.bFlash = k.Flash;
        rec.bSSRAM = k.Ssram;
        TMainBoard board;
        // With both flags off the call still succeeds and adds no groups.
        ASSERT_TRUE(CONFIG_ORRIMET(&board, rec));
        EXPECT_EQ(Shapes(board), k.Groups);
        if (!k.Groups.empty()) {
            // The bus is the first connector, and its last slot shows the width: FSM_A[25] with
            // the flash, FSM_A[20] with SSRAM alone.
            EXPECT_EQ(board.GetConnector(0)->GetPin(board.GetConnector(0)->PinCount() - 1)->Name(),
                      k.Flash ? "FSM_A[25]" : "FSM_A[20]");
        }
    }
}

TEST(OrrimetPinTable, MastersCarryTheirSlotIdsDescriptionsAndPlaceholders) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ORRIMET(&board, Everything()));
    // FirstLocated and LastLocated are the 1-based slots of the first and last pins that are
    // present. Every slot before the first and after the last must be empty.
    struct Master {
        const char* Name;
        const char* Description;
        u8 Type;
        int Id;
        int FirstLocated;
        const char* First;
        int LastLocated;
        const char* Last;
    } masters[] = {
        {"DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM, 4, "C28", 202, "C23"},
        {"HSMC-A", "HSMC-A connect to HSMC Default", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 33, "D20", 158, "H18"},
        {"HSMC-B", "HSMC-B connect to DVI - FullHD TX/RX", CONNECTOR_HSMC, MASTER_CONN_HSMC_B, 33, "D14", 158, "AA40"},
        {"FMC-A", "FMC-A connect to FMC HPC Default", CONNECTOR_FMC_HPC, MASTER_CONN_FMC_A, 90, "G3", 398, "AB7"},
        {"FMC-B", "FMC-B connect to FMC HPC Default", CONNECTOR_FMC_HPC, MASTER_CONN_FMC_B, 90, "AN12", 398, "AV22"},
        {"FMC-C", "FMC-C connect to FMC HPC Default", CONNECTOR_FMC_HPC, MASTER_CONN_FMC_C, 90, "AR19", 398, "AP33"},
        {"FMC-D", "FMC-D connect to FMC HPC Default", CONNECTOR_FMC_HPC, MASTER_CONN_FMC_D, 90, "AG35", 398, "E40"},
    };
    for (const Master& m : masters) {
        SCOPED_TRACE(m.Name);
        const TConnector* c = Group(board, m.Name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Description(), m.Description);
        EXPECT_EQ(c->Type(), m.Type);
        EXPECT_EQ(c->IsMaster(), 1);
        EXPECT_EQ(c->MasterId(), m.Id);
        // Finding the master by id must give the same connector as finding it by name.
        EXPECT_EQ(board.FindMasterConnector(m.Id), c);
        for (int p = 1; p < m.FirstLocated; ++p) EXPECT_EQ(PinAtPosition(c, p), nullptr) << p;
        for (int p = m.LastLocated + 1; p <= c->PinCount(); ++p) EXPECT_EQ(PinAtPosition(c, p), nullptr) << p;
        for (const auto& [position, location] : {std::pair{m.FirstLocated, m.First}, {m.LastLocated, m.Last}}) {
            const TPin* pin = PinAtPosition(c, position);
            ASSERT_NE(pin, nullptr) << position;
            EXPECT_EQ(pin->Location(), location);
            // Placeholder pins carry a location but no name.
            EXPECT_EQ(pin->Name(), "");
        }
    }
    // Plain placeholders, and the fixed slots of both HSMC ports.
    const TPin* ddr3 = PinAtPosition(Group(board, "DDR3 SODIMM"), 30);
    EXPECT_EQ(ddr3->Direction(), PIN_DIR_UNSPECIFIED);
    EXPECT_EQ(ddr3->IoStandard(), IOSTD_UNSPECIFIED);
    // Slots that both HSMC ports fill with a fixed direction and standard. For example, slot 40 is
    // an input at 1.5 V.
    struct Fix {
        int Position;
        u8 Direction, Standard;
    } fixes[] = {
        {33, PIN_DIR_UNSPECIFIED, IOSTD_2V5},       {34, PIN_DIR_UNSPECIFIED, IOSTD_2V5},
        {39, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED}, {40, PIN_DIR_INPUT, IOSTD_1V5},
        {95, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED}, {96, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},
        {98, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},
    };
    for (const char* port : {"HSMC-A", "HSMC-B"})
        for (const Fix& f : fixes) {
            const TPin* pin = PinAtPosition(Group(board, port), f.Position);
            ASSERT_NE(pin, nullptr) << port << " " << f.Position;
            EXPECT_EQ(pin->Direction(), f.Direction) << port << " " << f.Position;
            EXPECT_EQ(pin->IoStandard(), f.Standard) << port << " " << f.Position;
        }
}

// Each port adds its master only with a card; the FMC I2C pair of a port
// pair only when one of its two ports has a card.
TEST(OrrimetPinTable, PortsAndFmcI2cPairsFollowTheCards) {
    struct Case {
        // Hsmc and Fmc are copied whole into the record. Groups is the expected connector order,
        // and I2c lists the FMC I2C pin names.
        u8 Hsmc[ORRIMET_HSMC_NUM];
        u8 Fmc[ORRIMET_FMC_NUM];
        std::vector<std::string> Groups;
        std::vector<std::string> I2c;
    } cases[] = {
        {{0, DAUGHTER_DVI}, {0, 0, 0, 0}, {"HSMC-B"}, {}},
        {{0, 0}, {0, 0, DAUGHTER_FMC_HPC_VITA, 0}, {"FMC-C", "FMC I2C"}, {"FMCD_CLK", "FMCD_SDA"}},
        {{0, 0}, {0, DAUGHTER_FMC_HPC_DEFAULT, 0, 0}, {"FMC-B", "FMC I2C"}, {"FMAB_CLK", "FMAB_SDA"}},
        {{DAUGHTER_HSMC_DEFAULT, 0}, {0, 0, 0, DAUGHTER_FMC_YOK}, {"HSMC-A", "FMC-D", "FMC I2C"},
         {"FMCD_CLK", "FMCD_SDA"}},
        {{0, 0}, {0, 0, 0, 0}, {}, {}},
    };
    for (const Case& k : cases) {
        ORRIMET_CONFIG rec;
        std::memset(&rec, 0, sizeof rec);
        rec.BoardId = MAINBOARD_ORRIMET;
        rec.Size = sizeof rec;
        // The arrays are u8, so sizeof gives exactly one byte per port.
        std::memcpy(rec.nHSMCDaughterId, k.Hsmc, sizeof k.Hsmc);
        std::memcpy(rec.nFMCDaughterId, k.Fmc, sizeof k.Fmc);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_ORRIMET(&board, rec));
        std::vector<std::string> names, i2c;
        for (int i = 0; i < board.ConnectorCount(); ++i) names.push_back(board.GetConnector(i)->Name());
        EXPECT_EQ(names, k.Groups);
        // Without an FMC I2C group the list stays empty. Cases with HSMC cards only expect it
        // empty.
        if (const TConnector* g = Group(board, "FMC I2C"))
            for (int s = 0; s < g->PinCount(); ++s) i2c.push_back(g->GetPin(s)->Name());
        EXPECT_EQ(i2c, k.I2c);
    }
}

// A record of another board or size adds nothing; an id that is no card
// (a hand-made file) still gives its port a master, to be refused on attach.
TEST(OrrimetPinTable, RefusedRecordsAddNothing) {
    ORRIMET_CONFIG otherBoard = Everything();
    otherBoard.BoardId = MAINBOARD_MORVATH;
    ORRIMET_CONFIG otherSize = Everything();
    otherSize.Size = 928;
    // A wrong BoardId or Size must return false before anything is set, which leaves no connectors
    // and an empty device name.
    for (const ORRIMET_CONFIG& rec : {otherBoard, otherSize}) {
        TMainBoard board;
        EXPECT_FALSE(CONFIG_ORRIMET(&board, rec));
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_EQ(board.GetDevice(), "");
    }
    ORRIMET_CONFIG noCard = Defaults();
    // Id 200 is not a card, yet the call succeeds and FMC-A gets a master whose description ends
    // right after "connect to ".
    noCard.nFMCDaughterId[0] = 200;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_ORRIMET(&board, noCard));
    EXPECT_EQ(Group(board, "FMC-A")->Description(), "FMC-A connect to ");
}
