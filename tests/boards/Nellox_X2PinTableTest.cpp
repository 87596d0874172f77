// Nellox_X2's pin table: one FPGA node of the record at a time, its groups
// (the shared I2C bus named after its devices, the placeholder locations),
// the DDR2 and HSMC masters, refusals and whole projects of both nodes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ConfigBase.h"
#include "boards/stratix_iv/CONFIG_NELLOX_X2.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "tests/boards/BoardProjects.h"
#include "tests/boards/MasterChecks.h"

using namespace pin_check;

namespace {

// Fills one node with the defaults: it sets the project name and turns on all fourteen on-board
// group flags. It leaves DDR2, DDR3, PCIe, the bridge and the HSMC card ids as they were, which is
// zero when they come from Defaults.
void NodeDefaults(NELLOX_X2_NODE_CONFIG& n, const char* project) {
    SetRecordText(n.szProjectName, project);
    n.bOSC = n.bLED = n.bButton = n.bSwitch = n.bSDCARD = n.bSma = n.bUSB = n.bTemp = n.bFan = n.bSSRAM = n.bFlash =
        n.bLCD = n.bEthernet = n.bEEPROM = 1;
}

// Adds the four optional groups and a card on each of the four HSMC ports: the default card, DVI,
// loopback, then the default card again.
void NodeEverything(NELLOX_X2_NODE_CONFIG& n) {
    n.bDDR2 = n.bDDR3 = n.bPCIe = n.bFPGABridge = 1;
    const u8 cards[NELLOX_X2_HSMC_NUM] = {DAUGHTER_HSMC_DEFAULT, DAUGHTER_DVI, DAUGHTER_HSMC_LOOPBACK, DAUGHTER_HSMC_DEFAULT};
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p) {
        n.nHSMCDaughterId[p] = cards[p];
        // The prefix letter follows the port index. For example, p = 2 gives 'A' + 2 = 'C', so the
        // prefix is "HSMC_".
        SetRecordText(n.szHSMCPrefixName[p], std::string("HSM") + static_cast<char>('A' + p) + "_");
    }
}

// Zeroes every byte from bOSC up to, but not including, nHSMCDaughterId. This relies on the group
// flags lying between those two fields in the record. The HSMC card ids are not cleared.
void NodeNothing(NELLOX_X2_NODE_CONFIG& n) {
    std::memset(&n.bOSC, 0, offsetof(NELLOX_X2_NODE_CONFIG, nHSMCDaughterId) - offsetof(NELLOX_X2_NODE_CONFIG, bOSC));
}

// The record of the form's defaults: both nodes with their default groups.
NELLOX_X2_CONFIG Defaults() {
    NELLOX_X2_CONFIG c;
    // Zeroing the whole record leaves nBoardType, bDDR2, bDDR3, bPCIe, bFPGABridge and every card
    // id at 0 unless a test sets them.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_NELLOX_X2;
    // Size must equal sizeof the record to be accepted; the refusal test shows that 684 is
    // refused.
    c.Size = sizeof c;
    NodeDefaults(c.F[0], "F1_Nellox");
    NodeDefaults(c.F[1], "F2_Nellox");
    return c;
}

// Returns nullptr when CONFIG_NELLOX_X2 refuses the record or node. Otherwise the returned pointer
// owns the filled board.
std::unique_ptr<TMainBoard> Fill(const NELLOX_X2_CONFIG& c, int node) {
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_NELLOX_X2(board.get(), c, node)) return nullptr;
    return board;
}

// The group order expected from a node that has only the NodeDefaults flags. kDefaultSlots gives
// each group's slot count at the same index.
const std::vector<std::string> kDefaultGroups = {
    "CLOCK",
    "SMA",
    "LED x 8",
    "BUTTON x 8",
    "SWITCH x 8",
    "Temperature",
    "Fan",
    "16x2 Character LCD",
    "LCD+Temperatur+EEPROM I2C Shared Bus",
    "High-Speed USB-FIFO",
    "SDCARD",
    "Ethernet x 4",
    "Flash and SRAM Address/Data Share Bus",
    "Flash Control",
    "SSRAM Control",
};
// Worked example: the shared bus has 41 slots, which is 16 data lines (FSM_D[0..15]) plus 25
// address lines ending at FSM_A[25].
const std::vector<int> kDefaultSlots = {7, 8, 8, 8, 8, 3, 1, 2, 2, 16, 7, 20, 41, 7, 8};

}  // namespace

TEST(Nellox_X2PinTable, EachNodeHasTheIdentityAndItsDefaultGroups) {
    // Both nodes get the same board identity and default groups. The defaults differ only in the
    // project name.
    for (int node : {0, 1}) {
        auto board = Fill(Defaults(), node);
        ASSERT_NE(board, nullptr) << node;
        EXPECT_EQ(board->GetBoardId(), MAINBOARD_NELLOX_X2);
        EXPECT_EQ(board->GetFamily(), "Stratix IV");
        EXPECT_EQ(board->GetDevice(), "EP4SGX230KF40C2");
        EXPECT_EQ(board->GetPackage(), "FBGA");
        EXPECT_EQ(board->GetPinCount(), 1517);
        EXPECT_EQ(board->GetSpeedGrade(), 2);
        EXPECT_EQ(GroupNames(*board), kDefaultGroups);
        EXPECT_EQ(SlotCounts(*board), kDefaultSlots);
        ExpectPlainGroups(*board);
        EXPECT_EQ(board->GetQsfExtraAssignments(), "");
        EXPECT_EQ(board->GetVerilogExtra(), "");
    }
    NELLOX_X2_CONFIG c = Defaults();
    // nBoardType 1 selects the larger device. The refusal test shows that 2 is refused.
    c.nBoardType = 1;
    EXPECT_EQ(Fill(c, 0)->GetDevice(), "EP4SGX530KH40C2");
}

TEST(Nellox_X2PinTable, EveryGroupWithItsPins) {
    NELLOX_X2_CONFIG c = Defaults();
    // Only node 1 gets everything, and only node 1 is generated.
    NodeEverything(c.F[1]);
    auto board = Fill(c, 1);
    ASSERT_NE(board, nullptr);
    std::vector<std::string> groups = kDefaultGroups;
    // PCIe and the bridge go in at index 12, which is after "Ethernet x 4" and before the shared
    // bus. The memory and HSMC groups come after all the default groups.
    groups.insert(groups.begin() + 12, {"PCIe x 8", "FPGA Bridge (Transceiver x 8)"});
    for (const char* g : {"DDR3", "DDR2 SODIMM", "HSMC-A", "HSMC-B", "HSMC-C", "HSMC-D", "HSMC I2C"}) groups.push_back(g);
    EXPECT_EQ(GroupNames(*board), groups);
    std::vector<int> slots = kDefaultSlots;
    slots.insert(slots.begin() + 12, {22, 17});
    // DDR3 has 71 slots, DDR2 200, each HSMC port 160 and the HSMC I2C pair 2.
    for (int n : {71, 200, 160, 160, 160, 160, 2}) slots.push_back(n);
    EXPECT_EQ(SlotCounts(*board), slots);
    ExpectPlainGroups(*board);
    // Each spot is a group, a slot counted from 1, a name, a location, a direction, a standard
    // and, for clocks, a period of 20. An empty location is expected where the pin is given none.
    // P4 and N2 appear under several pins.
    const u8 T = IOSTD_3V3_LVTTL, PCML = IOSTD_1V4_PCML, SSTL = IOSTD_SSTL15_I, DIFF = IOSTD_DIFF_1V5_SSTL_I;
    ExpectSpots(*board, {
        {"CLOCK", 1, "OSC_B[2]", "AC35", PIN_DIR_INPUT, T, 20},
        {"CLOCK", 6, "OSC_B[7]", "A19", PIN_DIR_INPUT, T, 20},
        {"CLOCK", 7, "CPU_RESET_n", "V34", PIN_DIR_INPUT, T},
        {"SMA", 2, "SMA_CLKIN_n", "A22", PIN_DIR_INPUT, IOSTD_LVDS},
        {"SMA", 4, "SMA_CLKOUT_n", "L20", PIN_DIR_OUTPUT, IOSTD_LVDS},
        {"SMA", 8, "SMA_GXBCLK_n[1]", "W1", PIN_DIR_INPUT, IOSTD_LVDS},
        {"LED x 8", 8, "LED[7]", "AB10", PIN_DIR_OUTPUT, T},
        {"BUTTON x 8", 7, "BUTTON[6]", "L7", PIN_DIR_INPUT, T},
        {"SWITCH x 8", 8, "SW[7]", "J27", PIN_DIR_INPUT, T},
        {"Temperature", 1, "TEMP_CLK", "P4", PIN_DIR_OUTPUT, T},
        {"Temperature", 3, "TEMP_INT_n", "N2", PIN_DIR_INPUT, T},
        {"Fan", 1, "FAN_PWR_ON", "AP20", PIN_DIR_OUTPUT, T},
        {"16x2 Character LCD", 2, "LCD_BL_ON", "P4", PIN_DIR_OUTPUT, T},
        {"LCD+Temperatur+EEPROM I2C Shared Bus", 1, "I2C_SDA", "P4", PIN_DIR_INOUT, T},
        {"LCD+Temperatur+EEPROM I2C Shared Bus", 2, "I2C_SCL", "P4", PIN_DIR_OUTPUT, T},
        {"High-Speed USB-FIFO", 8, "USB_D[7]", "AU18", PIN_DIR_INOUT, T},
        {"High-Speed USB-FIFO", 11, "USB_CLKOUT", "AV19", PIN_DIR_INPUT, T},
        {"High-Speed USB-FIFO", 16, "USB_RESET_n", "", PIN_DIR_OUTPUT, T},
        {"SDCARD", 4, "SD_DAT[0]", "AR20", PIN_DIR_INOUT, T},
        {"Ethernet x 4", 1, "ETH_RX_p[0]", "N33", PIN_DIR_INPUT, T},
        {"Ethernet x 4", 4, "ETH_TX_n[0]", "L32", PIN_DIR_OUTPUT, T},
        {"Ethernet x 4", 16, "ETH_TX_n[3]", "R33", PIN_DIR_OUTPUT, T},
        {"Ethernet x 4", 17, "ETH_INT", "M34", PIN_DIR_INPUT, T},
        {"Ethernet x 4", 20, "ETH_RST_n", "", PIN_DIR_OUTPUT, T},
        {"PCIe x 8", 15, "PCIE_RX_p[7]", "R38", PIN_DIR_INPUT, PCML},
        {"PCIe x 8", 18, "PCIE_REFCLKI_n", "AN39", PIN_DIR_INPUT, IOSTD_HCSL},
        {"PCIe x 8", 19, "PCIE_RESET_n", "", PIN_DIR_OUTPUT, T},
        {"PCIe x 8", 21, "PCIE_PWRON", "", PIN_DIR_INPUT, T},
        {"PCIe x 8", 22, "PCIE_WAKE_n", "", PIN_DIR_OUTPUT, T},
        {"FPGA Bridge (Transceiver x 8)", 8, "FPGA_TX_p[3]", "P4", PIN_DIR_OUTPUT, PCML},
        {"FPGA Bridge (Transceiver x 8)", 9, "FPGA_RX_p[4]", "N2", PIN_DIR_INPUT, PCML},
        {"FPGA Bridge (Transceiver x 8)", 17, "FPGA_REFCLK_p", "AA22", PIN_DIR_INPUT, IOSTD_HCSL},
        {"Flash and SRAM Address/Data Share Bus", 16, "FSM_D[15]", "F24", PIN_DIR_INOUT, T},
        {"Flash and SRAM Address/Data Share Bus", 41, "FSM_A[25]", "D26", PIN_DIR_OUTPUT, T},
        {"Flash Control", 4, "FLASH_OE_n", "", PIN_DIR_OUTPUT, T},
        {"Flash Control", 7, "FLASH_CS_n", "V28", PIN_DIR_OUTPUT, T},
        {"SSRAM Control", 1, "SSRAM_BWA_n", "", PIN_DIR_OUTPUT, T},
        {"SSRAM Control", 3, "SSRAM_CLK", "N20", PIN_DIR_OUTPUT, T},
        {"SSRAM Control", 8, "SSRAM_ADV", "E25", PIN_DIR_OUTPUT, T},
        {"DDR3", 1, "DDR3_ba[0]", "J18", PIN_DIR_OUTPUT, SSTL},
        {"DDR3", 8, "DDR3_dqs[0]", "F13", PIN_DIR_INOUT, DIFF},
        {"DDR3", 15, "DDR3_dqsn[3]", "C15", PIN_DIR_INOUT, DIFF},
        {"DDR3", 16, "DDR3_cke[0]", "A16", PIN_DIR_OUTPUT, SSTL},
        {"DDR3", 18, "DDR3_clk_n[0]", "K13", PIN_DIR_INOUT, DIFF},
        {"DDR3", 24, "DDR3_odt", "G20", PIN_DIR_OUTPUT, SSTL},
        {"DDR3", 56, "DDR3_dq[31]", "F15", PIN_DIR_INOUT, SSTL},
        {"DDR3", 71, "DDR3_addr[14]", "P18", PIN_DIR_OUTPUT, SSTL},
        {"HSMC I2C", 1, "HSMC_SCL", "G26", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"HSMC I2C", 2, "HSMC_SDA", "F26", PIN_DIR_INOUT, IOSTD_2V5},
    });
}

// The shared bus is named after the devices on it; the LCD group comes with
// the LCD or the EEPROM.
TEST(Nellox_X2PinTable, TheSharedI2cBusIsNamedAfterItsDevices) {
    // Each case sets the three flags that decide the bus; the other flags are cleared. Groups is
    // the full expected list. The bus name joins the present devices with '+', in the order LCD,
    // Temperatur, EEPROM.
    struct Case {
        u8 Lcd, Temp, Eeprom;
        std::vector<std::string> Groups;
    } cases[] = {
        {0, 0, 1, {"16x2 Character LCD", "EEPROM I2C Shared Bus"}},
        {0, 1, 0, {"Temperature", "Temperatur I2C Shared Bus"}},
        {1, 0, 0, {"16x2 Character LCD", "LCD I2C Shared Bus"}},
        {1, 0, 1, {"16x2 Character LCD", "LCD+EEPROM I2C Shared Bus"}},
        {0, 1, 1, {"Temperature", "16x2 Character LCD", "Temperatur+EEPROM I2C Shared Bus"}},
        {0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        NELLOX_X2_CONFIG c = Defaults();
        // Clearing node 0 first leaves only the three flags of the case to decide which groups
        // appear.
        NodeNothing(c.F[0]);
        c.F[0].bLCD = k.Lcd;
        c.F[0].bTemp = k.Temp;
        c.F[0].bEEPROM = k.Eeprom;
        auto board = Fill(c, 0);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(GroupNames(*board), k.Groups);
    }
}

// With SSRAM alone the bus ends at FSM_A[20], so it has 16 + 20 = 36 slots rather than 41.
TEST(Nellox_X2PinTable, SsramWithoutFlashUsesTwentyAddressLines) {
    NELLOX_X2_CONFIG c = Defaults();
    NodeNothing(c.F[0]);
    c.F[0].bSSRAM = 1;
    auto board = Fill(c, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GroupNames(*board), (std::vector<std::string>{"Flash and SRAM Address/Data Share Bus", "SSRAM Control"}));
    EXPECT_EQ(SlotCounts(*board), (std::vector<int>{36, 8}));
    ExpectSpots(*board, {{"Flash and SRAM Address/Data Share Bus", 36, "FSM_A[20]", "C22", PIN_DIR_OUTPUT,
                          IOSTD_3V3_LVTTL}});
}

TEST(Nellox_X2PinTable, MastersOfTheSocketAndThePorts) {
    NELLOX_X2_CONFIG c = Defaults();
    // Node 0 carries the cards from NodeEverything, so HSMC-B's description names DVI and HSMC-C's
    // names the loopback card.
    NodeEverything(c.F[0]);
    auto board = Fill(c, 0);
    ASSERT_NE(board, nullptr);
    const TConnector* ddr2 = board->FindMasterConnector(MASTER_CONN_DDR2_SODIMM);
    const TConnector* port[4];
    // The last field each port expects in ExpectMaster: 98 for HSMC-A and HSMC-B, 82 for HSMC-C
    // and HSMC-D.
    const int located[4] = {98, 98, 82, 82};
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p) {
        port[p] = board->FindMasterConnector(MASTER_CONN_HSMC_A + p);
        const char letter = static_cast<char>('A' + p);
        ExpectMaster(port[p], {std::string("HSMC-") + letter,
                               std::string("HSMC-") + letter + " connect to " +
                                   TDaughterBoard::BoardName(c.F[0].nHSMCDaughterId[p]),
                               CONNECTOR_HSMC, MASTER_CONN_HSMC_A + p, 160, located[p]});
        // Slots without a pin return null and are skipped. Every pin that is present on a port
        // must have no direction.
        for (int i = 0; i < HSMC_PIN_NUM; ++i)
            if (port[p]->GetPin(i)) {
                EXPECT_EQ(port[p]->GetPin(i)->Direction(), PIN_DIR_UNSPECIFIED);
            }
    }
    ExpectMaster(ddr2, {"DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, 200, 124});
    // Each Position is a master, a slot passed to At and the location expected there. The expected
    // "-" entries are at DDR2 slot 199, HSMC-C slot 38 and HSMC-D slot 160.
    struct Position {
        const TConnector* Master;
        int At;
        const char* Location;
    } positions[] = {
        {ddr2, 4, "AW34"},   {ddr2, 200, "AW25"}, {ddr2, 199, "-"},      {port[0], 17, "M36"}, {port[0], 40, "AA5"},
        {port[0], 158, "W5"}, {port[1], 17, "AT4"}, {port[1], 158, "AE5"}, {port[2], 38, "-"},  {port[2], 39, "AF29"},
        {port[2], 158, "AE35"}, {port[3], 39, "W32"}, {port[3], 156, "W34"}, {port[3], 160, "-"},
    };
    for (const Position& p : positions) EXPECT_EQ(At(p.Master, p.At), p.Location) << p.Master->Name() << " " << p.At;

    // A card on HSMC-C alone: its master, then the I2C pins.
    c = Defaults();
    // A fresh Defaults record gives node 1 a card on HSMC-C alone, so only that master and the I2C
    // pair are added after the defaults.
    c.F[1].nHSMCDaughterId[2] = DAUGHTER_DVI;
    board = Fill(c, 1);
    ASSERT_NE(board, nullptr);
    std::vector<std::string> groups = kDefaultGroups;
    groups.push_back("HSMC-C");
    groups.push_back("HSMC I2C");
    EXPECT_EQ(GroupNames(*board), groups);
    // The description is the port name, " connect to " and the board name of the card id.
    EXPECT_EQ(board->FindMasterConnector(MASTER_CONN_HSMC_C)->Description(),
              "HSMC-C connect to " + TDaughterBoard::BoardName(DAUGHTER_DVI));
}

// A generation reads only the node it is given.
TEST(Nellox_X2PinTable, OnlyTheGivenNodeIsRead) {
    NELLOX_X2_CONFIG c = Defaults();
    // Node 0 keeps only the LEDs and an HSMC-A card. Node 1 gets bMax2 and id 58 on HSMC-D, which
    // make node 1's generation fail. Node 0 must ignore both.
    NodeNothing(c.F[0]);
    c.F[0].bLED = 1;
    c.F[0].nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    c.F[1].bMax2 = 1;  // refused only for node 1
    c.F[1].nHSMCDaughterId[3] = 58;
    auto node0 = Fill(c, 0);
    ASSERT_NE(node0, nullptr);
    EXPECT_EQ(GroupNames(*node0), (std::vector<std::string>{"LED x 8", "HSMC-A", "HSMC I2C"}));
    EXPECT_EQ(Fill(c, 1), nullptr);
    // Both fields are reset before node 1 is expected to succeed again with its default groups.
    c.F[1].bMax2 = 0;
    c.F[1].nHSMCDaughterId[3] = 0;
    auto node1 = Fill(c, 1);
    ASSERT_NE(node1, nullptr);
    EXPECT_EQ(GroupNames(*node1), kDefaultGroups);
}

TEST(Nellox_X2PinTable, RecordsItCannotBuildAreRefusedWithNothingAdded) {
    // Each case damages one field of a fresh record, or passes a node outside 0 and 1.
    struct Case {
        const char* What;
        int Node;
        void (*Spoil)(NELLOX_X2_CONFIG&);
    } cases[] = {
        {"another board", 0, [](NELLOX_X2_CONFIG& c) { c.BoardId = MAINBOARD_NELLOX_X1; }},
        {"another size", 0, [](NELLOX_X2_CONFIG& c) { c.Size = 684; }},
        {"variant 2", 0, [](NELLOX_X2_CONFIG& c) { c.nBoardType = 2; }},
        {"node -1", -1, [](NELLOX_X2_CONFIG&) {}},
        {"node 2", 2, [](NELLOX_X2_CONFIG&) {}},
        {"bMax2 of the node", 1, [](NELLOX_X2_CONFIG& c) { c.F[1].bMax2 = 1; }},
        {"no such card on HSMC-D", 0, [](NELLOX_X2_CONFIG& c) { c.F[0].nHSMCDaughterId[3] = 71; }},
    };
    for (const Case& k : cases) {
        NELLOX_X2_CONFIG c = Defaults();
        k.Spoil(c);
        TMainBoard board;
        // A refused record must leave the board empty. The check runs on a plain TMainBoard, so
        // the connector count is read even after failure.
        EXPECT_FALSE(CONFIG_NELLOX_X2(&board, c, k.Node)) << k.What;
        EXPECT_EQ(board.ConnectorCount(), 0) << k.What;
    }
}

namespace {

// The board as the form's Generate builds it for one node: the HSMC cards
// ("2.5 V"), then the DDR2 module ("mem_").
std::unique_ptr<TMainBoard> Project(const NELLOX_X2_CONFIG& c, int node) {
    // A refusal from Fill ends the project before any attachment.
    auto board = Fill(c, node);
    if (!board) return nullptr;
    TConfigBase<NELLOX_X2_CONFIG> settings(MAINBOARD_NELLOX_X2);
    const NELLOX_X2_NODE_CONFIG& n = c.F[node];
    // Ports are attached in order A to D, each with its own prefix and 2.5 V standard. A port with
    // id 0 is skipped. The first failed attachment makes the whole project nullptr.
    for (int p = 0; p < NELLOX_X2_HSMC_NUM; ++p)
        if (n.nHSMCDaughterId[p] != 0 && !settings.AttachHsmcDaughter(board.get(), n.nHSMCDaughterId[p],
                                                                      MASTER_CONN_HSMC_A + p, n.szHSMCPrefixName[p], 0,
                                                                      IOSTD_2V5))
            return nullptr;
    // The DDR2 module is attached after the cards, only when bDDR2 is set, with 1.8 V standards
    // and the "mem_" prefix.
    if (n.bDDR2 &&
        !settings.AttachDdr2Sodimm(board.get(), MASTER_CONN_DDR2_SODIMM, true, IOSTD_1V8, IOSTD_1V8, "mem_"))
        return nullptr;
    return board;
}

// Only the given node gets NodeEverything; the other node keeps its defaults.
NELLOX_X2_CONFIG Everything(int node) {
    NELLOX_X2_CONFIG c = Defaults();
    NodeEverything(c.F[node]);
    return c;
}

// Several control pins share P4 (and N2 with a bridge lane), and SW[1] shares
// K6 with HSMC-A: each such location goes to the first of its pins.
const board_projects::Sample kProjects[] = {
    {"nellox_x2_node1_everything", [] { return Project(Everything(0), 0); }, true},
    {"nellox_x2_node2_everything", [] { return Project(Everything(1), 1); }, true},
    {"nellox_x2_node2_no_shared_pins",
     [] {
         NELLOX_X2_CONFIG c = Everything(1);
         // Clearing these five groups removes the pins that share P4, N2 and K6, which are named
         // in the comment above.
         c.F[1].bTemp = c.F[1].bLCD = c.F[1].bEEPROM = c.F[1].bFPGABridge = c.F[1].bSwitch = 0;
         return Project(c, 1);
     }},
};

}  // namespace

// Runs the shared BoardProjects checks once for each sample, and SampleName names each instance.
INSTANTIATE_TEST_SUITE_P(Nellox_X2, BoardProjects, ::testing::ValuesIn(kProjects), board_projects::SampleName);
