// Korvane's pin table: identity, groups, masters, refusals and whole projects.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ConfigBase.h"
#include "boards/stratix_iv/CONFIG_KORVANE.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "tests/boards/BoardProjects.h"
#include "tests/boards/MasterChecks.h"

using namespace pin_check;

namespace {

// The record of the form's defaults (every flag of the defaults set).
KORVANE_CONFIG Defaults() {
    // Zeroes the whole record first, so flags, card ids, prefixes and padding not named below are
    // 0. Only the identity and the six default flags are then set, leaving no card on either HSMC
    // port.
    KORVANE_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_KORVANE;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Korvane");
    c.bLCD = c.bOSC = c.bLED = c.bButton = c.bDIP = c.bEthernet = 1;
    return c;
}

// Adds the remaining four flags to the defaults and puts a card on each HSMC port, the widest
// record these tests build.
KORVANE_CONFIG Everything() {
    KORVANE_CONFIG c = Defaults();
    c.bDDR2 = c.bDDR3 = c.bPciBus = c.bHsmcBPins = 1;
    c.nHSMCDaughterId[KORVANE_HSMC_A] = DAUGHTER_HSMC_DEFAULT;
    c.nHSMCDaughterId[KORVANE_HSMC_B] = DAUGHTER_DVI;
    return c;
}

// Returns nullptr when CONFIG_KORVANE refuses the record, so each test can ASSERT_NE on the result
// before reading the board.
std::unique_ptr<TMainBoard> Fill(const KORVANE_CONFIG& c) {
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_KORVANE(board.get(), c)) return nullptr;
    return board;
}

}  // namespace

// The defaults give 30 slots across five groups (6 + 6 + 3 + 4 + 11), no socket or port groups,
// the two junction-temperature lines with CRLF ends and an empty Verilog extra.
TEST(KorvanePinTable, DefaultsGiveTheFiveGroupsInOrder) {
    auto board = Fill(Defaults());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetBoardId(), MAINBOARD_KORVANE);
    EXPECT_EQ(board->GetFamily(), "Arria II GX");
    EXPECT_EQ(board->GetDevice(), "EP2AGX125EF35C4ES");
    EXPECT_EQ(board->GetPackage(), "FBGA");
    EXPECT_EQ(board->GetPinCount(), 1152);
    EXPECT_EQ(board->GetSpeedGrade(), 4);
    EXPECT_EQ(board->GetSpeedGradeText(), "");
    EXPECT_EQ(GroupNames(*board),
              (std::vector<std::string>{"CLOCK", "LED", "BUTTON and CPU Reset", "DIP", "LCD"}));
    EXPECT_EQ(SlotCounts(*board), (std::vector<int>{6, 6, 3, 4, 11}));
    ExpectPlainGroups(*board);
    // The junction temperatures of the settings file.
    EXPECT_EQ(board->GetQsfExtraAssignments(),
              "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n"
              "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n");
    EXPECT_EQ(board->GetVerilogExtra(), "");
}

// With everything set, CLOCK grows from 6 to 7 slots and LED from 6 to 8, slots 7 and 8 being
// HSMB_TX_LED and HSMB_RX_LED. Four groups follow LCD: PCIe with 25 slots, the 200-position DDR2
// socket and the two 160-position HSMC ports. CLK_155_P is the one row with a clock value, 6.
TEST(KorvanePinTable, EveryGroupWithItsPins) {
    auto board = Fill(Everything());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GroupNames(*board), (std::vector<std::string>{"CLOCK", "LED", "BUTTON and CPU Reset", "DIP", "LCD",
                                                            "PCIe x 8", "DDR2 SODIMM", "HSMC-A", "HSMC-B"}));
    EXPECT_EQ(SlotCounts(*board), (std::vector<int>{7, 8, 3, 4, 11, 25, 200, 160, 160}));
    ExpectPlainGroups(*board);
    ExpectSpots(*board, {
        {"CLOCK", 1, "CLK_155_P", "R29", PIN_DIR_INPUT, IOSTD_DIFF_LVPECL, 6},
        {"CLOCK", 2, "CLKIN_BOT_P", "AJ19", PIN_DIR_INPUT, IOSTD_LVDS},
        {"CLOCK", 6, "CLKIN_REF_Q1_2_P", "W29", PIN_DIR_INPUT, IOSTD_LVDS},
        {"CLOCK", 7, "CLKIN_REF_Q3_P", "N29", PIN_DIR_INPUT, IOSTD_LVDS},
        {"LED", 1, "USER_LED[0]", "G1", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED", 4, "USER_LED[3]", "R5", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED", 6, "HSMA_RX_LED", "N5", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED", 7, "HSMB_TX_LED", "AE24", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"LED", 8, "HSMB_RX_LED", "AE23", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"BUTTON and CPU Reset", 2, "USER_PB[1]", "AL7", PIN_DIR_INPUT, IOSTD_1V8},
        {"BUTTON and CPU Reset", 3, "CPU_RESET", "N10", PIN_DIR_INPUT, IOSTD_2V5},
        {"DIP", 4, "USER_DIP[3]", "U4", PIN_DIR_INPUT, IOSTD_2V5},
        {"LCD", 1, "LCD_DATA[0]", "F1", PIN_DIR_INOUT, IOSTD_2V5},
        {"LCD", 8, "LCD_DATA[7]", "C1", PIN_DIR_INOUT, IOSTD_2V5},
        {"LCD", 11, "LCD_D_Cn", "J1", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"PCIe x 8", 1, "PCIE_RX_p[0]", "AN33", PIN_DIR_INPUT, IOSTD_1V5_PCML},
        {"PCIe x 8", 2, "PCIE_TX_p[0]", "AM31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
        {"PCIe x 8", 16, "PCIE_TX_p[7]", "V31", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
        {"PCIe x 8", 18, "PCIE_REFCLK_n", "AE30", PIN_DIR_INPUT, IOSTD_HCSL},
        {"PCIe x 8", 19, "PCIE_PREST_n", "N1", PIN_DIR_INPUT, IOSTD_2V5},
        {"PCIe x 8", 20, "PCIE_WAKE_n", "C30", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"PCIe x 8", 22, "PCIE_SMBDAT", "D27", PIN_DIR_INPUT, IOSTD_2V5},
        {"PCIe x 8", 25, "PCIE_LED_X8", "C27", PIN_DIR_OUTPUT, IOSTD_2V5},
    });
}

TEST(KorvanePinTable, MastersOfTheSocketAndThePorts) {
    auto board = Fill(Everything());
    ASSERT_NE(board, nullptr);
    // Masters are looked up by their id rather than by their index in the group list.
    const TConnector* ddr2 = board->FindMasterConnector(MASTER_CONN_DDR2_SODIMM);
    const TConnector* a = board->FindMasterConnector(MASTER_CONN_HSMC_A);
    const TConnector* b = board->FindMasterConnector(MASTER_CONN_HSMC_B);
    // The socket locates 112 of its 200 positions.
    ExpectMaster(ddr2, {"DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, 200, 112});
    // Port A locates 101 of its 160 positions while port B locates 99, so the two ports do not
    // share one layout.
    ExpectMaster(a, {"HSMC-A", "HSMC-A connect to HSMC Default", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160, 101});
    ExpectMaster(b, {"HSMC-B", "HSMC-B connect to " + TDaughterBoard::BoardName(DAUGHTER_DVI), CONNECTOR_HSMC,
                     MASTER_CONN_HSMC_B, 160, 99});
    struct Position {
        const TConnector* Master;
        int At;
        const char* Location;
    } positions[] = {
        {ddr2, 1, "-"},   {ddr2, 4, "B7"},    {ddr2, 11, "-"},    {ddr2, 140, "AH17"}, {ddr2, 189, "AE21"},
        {ddr2, 194, "AH25"}, {ddr2, 195, "-"}, {ddr2, 200, "-"},
        {a, 16, "-"},     {a, 17, "K31"},     {a, 34, "T1"},      {a, 35, "-"},        {a, 40, "AP17"},
        {a, 158, "J10"},  {a, 159, "-"},      {a, 160, "U3"},
        {b, 17, "B31"},   {b, 34, "AJ27"},    {b, 150, "C5"},     {b, 151, "-"},       {b, 154, "-"},
        {b, 155, "N8"},   {b, 160, "AG28"},
    };
    // Each row names a master, a 1-based position and the expected location, with "-" where the
    // position has no location. The streamed text names the failing master and position.
    for (const Position& p : positions) EXPECT_EQ(At(p.Master, p.At), p.Location) << p.Master->Name() << " " << p.At;
    for (const TConnector* m : {ddr2, a, b})
        for (int i = 0; i < m->PinCount(); ++i)
            if (m->GetPin(i)) {
                // Before any card or module is attached, every located position of the three
                // masters still has an unspecified direction;
                // TheDdr2ModuleFillsTheLocatedPositions shows the module supplying directions.
                EXPECT_EQ(m->GetPin(i)->Direction(), PIN_DIR_UNSPECIFIED);
            }
}

TEST(KorvanePinTable, APortMasterOnlyWhereACardSits) {
    // A card on port B alone keeps HSMC-B as the last group, adds no master for port A and names
    // the loopback card in B's description.
    KORVANE_CONFIG c = Defaults();
    c.nHSMCDaughterId[KORVANE_HSMC_B] = DAUGHTER_HSMC_LOOPBACK;
    auto board = Fill(c);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GroupNames(*board).back(), "HSMC-B");
    EXPECT_EQ(board->FindMasterConnector(MASTER_CONN_HSMC_A), nullptr);
    EXPECT_EQ(board->FindMasterConnector(MASTER_CONN_HSMC_B)->Description(),
              "HSMC-B connect to " + TDaughterBoard::BoardName(DAUGHTER_HSMC_LOOPBACK));
}

// DDR3 and Ethernet are only kept in the record.
TEST(KorvanePinTable, StoredOnlyFlagsAddNothing) {
    // Turning Ethernet and DDR3 on or off must change neither the group list nor the slot counts.
    KORVANE_CONFIG c = Defaults();
    c.bEthernet = 0;
    auto without = Fill(c);
    c.bEthernet = c.bDDR3 = 1;
    auto with = Fill(c);
    ASSERT_NE(without, nullptr);
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(GroupNames(*without), GroupNames(*with));
    EXPECT_EQ(SlotCounts(*without), SlotCounts(*with));
}

TEST(KorvanePinTable, RecordsItCannotBuildAreRefusedWithNothingAdded) {
    struct Case {
        const char* What;
        void (*Spoil)(KORVANE_CONFIG&);
    } cases[] = {
        {"another board", [](KORVANE_CONFIG& c) { c.BoardId = MAINBOARD_ROVANY; }},
        {"another size", [](KORVANE_CONFIG& c) { c.Size = 408; }},
        {"no such card on A", [](KORVANE_CONFIG& c) { c.nHSMCDaughterId[KORVANE_HSMC_A] = 58; }},
        {"no such card on B", [](KORVANE_CONFIG& c) { c.nHSMCDaughterId[KORVANE_HSMC_B] = 255; }},
    };
    for (const Case& k : cases) {
        // Each case spoils one field of the full record. The board must be refused and left with
        // no connectors, so the refusal comes before any group is added. Card ids 58 and 255 are
        // ids the table refuses.
        KORVANE_CONFIG c = Everything();
        k.Spoil(c);
        TMainBoard board;
        EXPECT_FALSE(CONFIG_KORVANE(&board, c)) << k.What;
        EXPECT_EQ(board.ConnectorCount(), 0) << k.What;
    }
}

namespace {

// The board as the form's Generate builds it: the DDR2 module ("mem_"), then
// the card of port A and of port B, each at "2.5 V" with its own prefix.
std::unique_ptr<TMainBoard> Project(const KORVANE_CONFIG& c) {
    auto board = Fill(c);
    if (!board) return nullptr;
    // The TConfigBase made for this board id supplies the attach helpers used below.
    TConfigBase<KORVANE_CONFIG> settings(MAINBOARD_KORVANE);
    // The DDR2 module is attached only when bDDR2 is set, with 1.8 V standards and the "mem_"
    // prefix. Any failed attach turns the whole project into nullptr.
    if (c.bDDR2 && !settings.AttachDdr2Sodimm(board.get(), MASTER_CONN_DDR2_SODIMM, true, IOSTD_1V8, IOSTD_1V8, "mem_"))
        return nullptr;
    for (int port = 0; port < KORVANE_HSMC_NUM; ++port) {
        // A port whose id is 0 has no card and is skipped.
        if (c.nHSMCDaughterId[port] == 0) continue;
        // The master id is MASTER_CONN_HSMC_A plus the port index, and the prefix comes from the
        // record's text for that port.
        if (!settings.AttachHsmcDaughter(board.get(), c.nHSMCDaughterId[port], MASTER_CONN_HSMC_A + port,
                                         RecordText(c.szHSMCPrefixName[port]).c_str(), 0, IOSTD_2V5, nullptr))
            return nullptr;
    }
    return board;
}

// Builds on Everything but replaces both cards and their prefixes; an empty prefix is stored as
// given.
KORVANE_CONFIG WithCards(u8 a, const char* prefixA, u8 b, const char* prefixB) {
    KORVANE_CONFIG c = Everything();
    c.bHsmcBPins = 0;  // as every record of the form
    c.nHSMCDaughterId[KORVANE_HSMC_A] = a;
    c.nHSMCDaughterId[KORVANE_HSMC_B] = b;
    SetRecordText(c.szHSMCPrefixName[KORVANE_HSMC_A], prefixA);
    SetRecordText(c.szHSMCPrefixName[KORVANE_HSMC_B], prefixB);
    return c;
}

// The DDR2 socket shares locations with port B (AE21, AF24, AF25, C6): a
// project with both gives each to the socket's pin, the first of the two.
const board_projects::Sample kProjects[] = {
    {"korvane_defaults", [] { return Project(Defaults()); }},
    {"korvane_ports",
     [] {
         KORVANE_CONFIG c = WithCards(DAUGHTER_HSMC_DEFAULT, "HSMA_", DAUGHTER_DVI, "");
         // Clearing bDDR2 leaves only the two cards to attach in this sample.
         c.bDDR2 = 0;
         return Project(c);
     }},
    {"korvane_ddr2_port_a", [] { return Project(WithCards(DAUGHTER_HSMC_LOOPBACK_XCVR, "A_", 0, "")); }},
    {"korvane_everything", [] { return Project(WithCards(DAUGHTER_HSMC_DEFAULT, "HSMA_", DAUGHTER_SFP, "B_")); },
     true},
};

}  // namespace

// Runs the shared BoardProjects suite once per sample above, naming each instance with SampleName.
INSTANTIATE_TEST_SUITE_P(Korvane, BoardProjects, ::testing::ValuesIn(kProjects), board_projects::SampleName);

// The DDR2 module merges into the 112 located positions; the module's
// positions without a slot drop out and the generation goes on.
TEST(KorvanePinTable, TheDdr2ModuleFillsTheLocatedPositions) {
    KORVANE_CONFIG c = Defaults();
    // Starts from the defaults plus bDDR2, so the socket is the only master that receives
    // anything.
    c.bDDR2 = 1;
    auto board = Project(c);
    ASSERT_NE(board, nullptr);
    const TConnector* ddr2 = board->FindMasterConnector(MASTER_CONN_DDR2_SODIMM);
    EXPECT_EQ(ddr2->DaughterType(), CONNECTOR_DDR2_SODIMM);
    int named = 0;
    for (int i = 0; i < ddr2->PinCount(); ++i) {
        const TPin* pin = ddr2->GetPin(i);
        // Counts only pins that are present and active. Each must start with "mem_" (rfind at 0
        // returns 0) and carry a direction the module gave it.
        if (pin == nullptr || !pin->IsActive()) continue;
        ++named;
        EXPECT_EQ(pin->Name().rfind("mem_", 0), 0u) << pin->Name();
        EXPECT_NE(pin->Direction(), PIN_DIR_UNSPECIFIED) << pin->Name();
    }
    EXPECT_EQ(named, 112);  // every located position carries a module pin
    // Position 4 is located at B7 in MastersOfTheSocketAndThePorts, so after the merge it must
    // hold a named module pin.
    EXPECT_NE(PinAtPosition(ddr2, 4)->Name(), "");
}
