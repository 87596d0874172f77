/*
 * Checks that CONFIG_STRELK turns a STRELK_CONFIG record into a TMainBoard's identity, a byte copy
 * of the record, and an ordered list of pin groups and connector masters. Three record builders
 * (Defaults, Empty, Everything) feed the tests. The lookup helpers walk the board's connectors in
 * index order, so every expectation is written in output order. The tests cover group order and
 * pin counts, spot pin rows, bank standards that follow the card on a shared HSMC port, and the
 * optional clock, bus, DDR3, HSMC and GPIO blocks. They also cover records that must be refused
 * without adding anything to the board.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/stratix_iv/CONFIG_STRELK.h"
#include "model/DaughterBoard.h"
#include "model/PinTable.h"

namespace {

// The form's default record.
STRELK_CONFIG Defaults() {
    STRELK_CONFIG c;
    // Zeroing every byte first leaves each flag, card id and index not set below at 0. A card id
    // of 0 leaves its port empty, which is what the tests expect from unset ports.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_STRELK;
    // CONFIG_STRELK compares Size against the record it expects, and a different Size is refused
    // (see the last test).
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Strelk");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    c.nPllIndex[0] = c.nPllIndex[1] = c.nPllIndex[2] = 4;
    return c;
}

// Only the identity fields are set, so every optional group is off. Even so, the board still gets
// a Loop group, as the shared-bus case with both flags 0 shows.
STRELK_CONFIG Empty() {
    STRELK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_STRELK;
    c.Size = sizeof c;
    return c;
}

// Every group and a card on each of the six ports.
STRELK_CONFIG Everything() {
    STRELK_CONFIG c = Defaults();
    // Everything() turns on the groups Defaults leaves off, on top of the eight default groups.
    c.bSma = c.bDDR3 = c.bPCIe0 = c.bPCIe1 = c.bExtPLL = 1;
    // One card per port, in order A to F. In the expectations below, ports A and E, holding the
    // transceiver and SFP cards, get 114 active pins and the rest get 82.
    const u8 cards[STRELK_HSMC_NUM] = {DAUGHTER_HSMC_DEFAULT_XCVR, DAUGHTER_DVI, DAUGHTER_HSMC_DEFAULT,
                                       DAUGHTER_ETHERNET, DAUGHTER_SFP, DAUGHTER_HSMC_DEFAULT_3V0};
    // cards is sized by STRELK_HSMC_NUM, so the memcpy writes exactly one id per port.
    std::memcpy(c.nHSMCDaughterId, cards, sizeof cards);
    return c;
}

// Connector names in index order, duplicates kept, so a comparison with a vector checks both
// membership and order.
std::vector<std::string> Names(const TMainBoard& b) {
    std::vector<std::string> out;
    for (int i = 0; i < b.ConnectorCount(); ++i) out.push_back(b.GetConnector(i)->Name());
    return out;
}

// Returns the first connector with that name, or nullptr. The tests use the nullptr result to
// prove a group is absent.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.ConnectorCount(); ++i)
        if (b.GetConnector(i)->Name() == name) return b.GetConnector(i);
    return nullptr;
}

// The pin of that name anywhere on the board.
const TPin* FindPin(const TMainBoard& b, const std::string& name) {
    // Empty slots come back as nullptr and are skipped. The first match in connector order wins,
    // so a name used twice reports only its earlier pin.
    for (int i = 0; i < b.ConnectorCount(); ++i)
        for (int s = 0; s < b.GetConnector(i)->PinCount(); ++s) {
            const TPin* pin = b.GetConnector(i)->GetPin(s);
            if (pin != nullptr && pin->Name() == name) return pin;
        }
    return nullptr;
}

}  // namespace

TEST(StrelkPinTable, DefaultsGiveTheIdentityTheRecordCopyAndTheGroupsInOrder) {
    const STRELK_CONFIG rec = Defaults();
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, rec));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_STRELK);
    EXPECT_EQ(board.GetFamily(), "Stratix IV");
    EXPECT_EQ(board.GetDevice(), "EP4SGX230KF40C2");
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetPinCount(), 1517);
    EXPECT_EQ(board.GetSpeedGrade(), 2);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    // The board keeps a byte-for-byte copy of the accepted record, including the unused fields
    // zeroed by Defaults.
    EXPECT_EQ(std::memcmp(&board.m_StrelkConfig, &rec, sizeof rec), 0);
    const std::vector<std::pair<std::string, int>> expected = {
        {"CLOCK", 5},   {"Loop", 4}, {"LED x 4", 4}, {"BUTTON x 4", 4},
        {"SWITCH x 4", 4}, {"Temperature", 4}, {"Fan", 1}, {"Flash and SRAM Address/Data/OE/WM Share Bus", 59},
        {"Flash Control", 6}, {"SSRAM Control", 9},
    };
    // ASSERT rather than EXPECT, so the loop below never indexes past the end of expected.
    ASSERT_EQ(board.ConnectorCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->Name(), expected[i].first);
        EXPECT_EQ(c->PinCount(), expected[i].second) << c->Name();
        // On-board groups carry no connector type and no description; only masters such as HSMC,
        // DDR3 and GPIO set these.
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_EQ(c->Description(), "");
    }

    STRELK_CONFIG big = rec;
    // nBoardType 1 selects the larger device. 0 and 1 are the only values these tests accept; 2 is
    // refused in the last test.
    big.nBoardType = 1;
    TMainBoard board530;
    ASSERT_TRUE(CONFIG_STRELK(&board530, big));
    EXPECT_EQ(board530.GetDevice(), "EP4SGX530KH40C2");
}

TEST(StrelkPinTable, EveryGroupAndEveryPortInOutputOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, Everything()));
    // The third column is active pins. It falls below the slot count only for the DDR3 and HSMC
    // masters, which count every socket position: 204 against 124, and 160 against 114 or 82.
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"CLOCK", 5, 5},
        {"Loop", 4, 4},
        {"SMA", 4, 4},
        {"LED x 4", 4, 4},
        {"BUTTON x 4", 4, 4},
        {"SWITCH x 4", 4, 4},
        {"Temperature", 4, 4},
        {"Fan", 1, 1},
        {"PCIe0 4-Lane Downstream", 11, 11},
        {"PCIe1 4-Lane Downstream", 11, 11},
        {"Flash and SRAM Address/Data/OE/WM Share Bus", 59, 59},
        {"Flash Control", 6, 6},
        {"SSRAM Control", 9, 9},
        {"MAX2", 2, 2},
        {"Programming PLL", 3, 3},
        {"DDR3 SODIMM", 204, 124},
        {"OCT RUP/RDN for Altera DDR3 UniPHY Controller", 2, 2},
        {"HSMC-A", 160, 114},
        {"HSMC-B", 160, 82},
        {"HSMC-C", 160, 82},
        {"HSMC-D", 160, 82},
        {"HSMC-E", 160, 114},
        {"HSMC-F", 160, 82},
        {"HSMC A/B/C I2C", 2, 2},
        {"HSMC D/E/F I2C", 2, 2},
    };
    ASSERT_EQ(board.ConnectorCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->Name(), std::get<0>(expected[i]));
        EXPECT_EQ(c->PinCount(), std::get<1>(expected[i])) << c->Name();
        EXPECT_EQ(c->ActivePinCount(), std::get<2>(expected[i])) << c->Name();
    }
}

TEST(StrelkPinTable, SpotRowsCarryLocationsDirectionsStandardsAndClocks) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, Everything()));
    // Each row names one pin and its expected location, direction and I/O standard, all taken from
    // the Everything() board.
    struct Row {
        const char* Name;
        const char* Location;
        u8 Direction, Standard;
    } rows[] = {
        {"OSC_50_BANK1", "AB34", PIN_DIR_INPUT, IOSTD_2V5},
        {"OSC_50_BANK8", "B23", PIN_DIR_INPUT, IOSTD_1V5},
        {"LOOP_CLKIN0", "B22", PIN_DIR_INPUT, IOSTD_1V5},
        {"LOOP_CLKOUT1", "L20", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"SMA_CLKOUT_p", "AC11", PIN_DIR_OUTPUT, IOSTD_LVDS},
        {"SMA_GXBCLK_p", "J38", PIN_DIR_INPUT, IOSTD_1V4_PCML},
        {"LED[0]", "B19", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"LED[3]", "C19", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"BUTTON[3]", "P20", PIN_DIR_INPUT, IOSTD_1V5},
        {"TEMP_SMDAT", "AP14", PIN_DIR_INOUT, IOSTD_2V5},
        {"FAN_CTRL", "B17", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"PCIE0_REFCLK_p", "AN38", PIN_DIR_INPUT, IOSTD_HCSL},
        {"PCIE0_TX_p[0]", "AT36", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
        {"PCIE1_RX_p[3]", "AG2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
        {"FSM_D[0]", "B32", PIN_DIR_INOUT, IOSTD_3V0_PCIX},
        {"FSM_D[31]", "D33", PIN_DIR_INOUT, IOSTD_3V0_PCIX},
        {"FSM_A[1]", "L31", PIN_DIR_OUTPUT, IOSTD_3V0_PCIX},
        {"FSM_A[25]", "M30", PIN_DIR_OUTPUT, IOSTD_3V0_PCIX},
        {"FSM_WE_n", "AL16", PIN_DIR_OUTPUT, IOSTD_3V0_PCIX},
        {"FLASH_RDY_BSY_n", "A23", PIN_DIR_INPUT, IOSTD_1V5},
        {"FLASH_WP_n", "A20", PIN_DIR_OUTPUT, IOSTD_1V5},
        {"SSRAM_CLK", "AG17", PIN_DIR_OUTPUT, IOSTD_3V0_PCIX},
        {"SSRAM_BE_n[3]", "AU16", PIN_DIR_OUTPUT, IOSTD_3V0_PCIX},
        {"MAX2_I2C_SDA", "A17", PIN_DIR_INOUT, IOSTD_1V5},
        {"PGM_GXB_CLK_p1", "J2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
        {"mem_oct_rdn", "N26", PIN_DIR_INPUT, IOSTD_1V5},
        {"HSMC_ABC_SCL", "AE16", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"HSMC_DEF_SDA", "F21", PIN_DIR_INOUT, IOSTD_1V5},
    };
    // FindPin searches the whole board, so a row does not need to know which group its pin is in.
    for (const Row& r : rows) {
        const TPin* pin = FindPin(board, r.Name);
        ASSERT_NE(pin, nullptr) << r.Name;
        EXPECT_EQ(pin->Location(), r.Location) << r.Name;
        EXPECT_EQ(pin->Direction(), r.Direction) << r.Name;
        EXPECT_EQ(pin->IoStandard(), r.Standard) << r.Name;
    }
    // The five oscillators are the only clocks, each of 20 ns.
    int clocks = 0;
    for (int g = 0; g < board.ConnectorCount(); ++g)
        for (int s = 0; s < board.GetConnector(g)->PinCount(); ++s) {
            const TPin* pin = board.GetConnector(g)->GetPin(s);
            // Empty slots are skipped before IsClock is called. A 20 ns period is 50 MHz, matching
            // the OSC_50 oscillators.
            if (pin == nullptr || !pin->IsClock()) continue;
            ++clocks;
            EXPECT_EQ(pin->ClockPeriod(), 20) << pin->Name();
        }
    EXPECT_EQ(clocks, 5);
}

// On-board pins in a bank shared with an HSMC port take the standard that
// port's card sets the bank to.
TEST(StrelkPinTable, BankStandardsFollowTheCardOnTheirPort) {
    // Port is the HSMC index, 0 to 5 for A to F. The pins listed sit in a bank shared with that
    // port. Ports 2 and 4 share no bank with on-board pins here.
    struct Bank {
        int Port;
        std::vector<std::string> Pins;
    } banks[] = {
        {0, {"SW[2]", "SW[3]", "PCIE0_PERST_n", "PCIE0_WAKE_n", "PCIE1_PERST_n", "PCIE1_WAKE_n"}},
        {1, {"TEMP_SMCLK", "TEMP_SMDAT", "TEMP_INT_n", "TEMP_OVERT_n", "HSMC_ABC_SCL", "HSMC_ABC_SDA"}},
        {3, {"OSC_50_BANK1"}},
        {5, {"OSC_50_BANK3", "OSC_50_BANK4", "SMA_CLKIN", "SMA_CLKOUT", "SW[0]", "SW[1]"}},
    };
    // Id 0, an empty port, yields 2.5 V, the same as the DVI card. Each other card's voltage
    // becomes the bank standard.
    struct Card {
        u8 Id, Standard;
    } cards[] = {
        {0, IOSTD_2V5},
        {DAUGHTER_HSMC_DEFAULT_1V5, IOSTD_1V5},
        {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, IOSTD_1V5},
        {DAUGHTER_HSMC_DEFAULT_1V8, IOSTD_1V8},
        {DAUGHTER_HSMC_DEFAULT_1V8_XCVR, IOSTD_1V8},
        {DAUGHTER_HSMC_DEFAULT_3V0, IOSTD_3V0_PCIX},
        {DAUGHTER_HSMC_DEFAULT_3V0_XCVR, IOSTD_3V0_PCIX},
        {DAUGHTER_HSMC_DEFAULT_3V3, IOSTD_3V3_LVTTL},
        {DAUGHTER_DVI, IOSTD_2V5},
    };
    // Each bank is tried with each card, building two boards: one with the card on the bank's port
    // and one with the same card moved to port C.
    for (const Bank& bank : banks)
        for (const Card& card : cards) {
            STRELK_CONFIG rec = Everything();
            // Everything() fills all six ports; clearing them keeps other ports' cards from
            // setting the bank standard under test.
            std::memset(rec.nHSMCDaughterId, 0, sizeof rec.nHSMCDaughterId);
            rec.nHSMCDaughterId[bank.Port] = card.Id;
            rec.nHSMCDaughterId[2] = DAUGHTER_DVI;  // keeps the A/B/C I2C group
            // StrelkHsmcIoStandard is called with a null first argument and reads only the record
            // and the port index.
            EXPECT_EQ(StrelkHsmcIoStandard(nullptr, rec, bank.Port), card.Standard);
            TMainBoard board;
            ASSERT_TRUE(CONFIG_STRELK(&board, rec));
            for (const std::string& name : bank.Pins) {
                const TPin* pin = FindPin(board, name);
                ASSERT_NE(pin, nullptr) << name;
                EXPECT_EQ(pin->IoStandard(), card.Standard) << name << " card " << int(card.Id);
            }
            // The same card on port C, which shares no bank with them, leaves
            // them at 2.5 V.
            STRELK_CONFIG other = rec;
            std::memset(other.nHSMCDaughterId, 0, sizeof other.nHSMCDaughterId);
            // An empty port C would drop the A/B/C I2C group whose pins the second bank lists, so
            // id 0 is replaced by DVI, which also gives 2.5 V.
            other.nHSMCDaughterId[2] = card.Id == 0 ? u8(DAUGHTER_DVI) : card.Id;
            TMainBoard plain;
            ASSERT_TRUE(CONFIG_STRELK(&plain, other));
            for (const std::string& name : bank.Pins) {
                const TPin* pin = FindPin(plain, name);
                ASSERT_NE(pin, nullptr) << name;
                EXPECT_EQ(pin->IoStandard(), IOSTD_2V5) << name;
            }
        }
    // With no cards at all, the default on-board standard is 1.5 V. A port index of 6, one past F,
    // still reports 2.5 V.
    EXPECT_EQ(StrelkDefaultIoStandard(nullptr, Defaults()), IOSTD_1V5);
    EXPECT_EQ(StrelkHsmcIoStandard(nullptr, Defaults(), 6), IOSTD_2V5);
}

// Without the CLOCK group the external-PLL block still gets its clock; the
// PLL's own groups follow the SSRAM group.
TEST(StrelkPinTable, ProgrammablePllWithoutTheClockGroup) {
    STRELK_CONFIG rec = Defaults();
    // The oscillator group is off, but the external-PLL option is on; the expected list still
    // contains a one-pin CLOCK group.
    rec.bOSC = 0;
    rec.bExtPLL = 1;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, rec));
    const std::vector<std::string> expected = {"CLOCK",       "Loop", "LED x 4",        "BUTTON x 4",
                                               "SWITCH x 4",  "Temperature", "Fan",
                                               "Flash and SRAM Address/Data/OE/WM Share Bus",
                                               "Flash Control", "SSRAM Control", "MAX2", "Programming PLL"};
    // MAX2 and Programming PLL come after SSRAM Control, as in the full order of the second test.
    EXPECT_EQ(Names(board), expected);
    const TConnector* clock = Group(board, "CLOCK");
    ASSERT_EQ(clock->PinCount(), 1);
    // The one pin kept is the bank-1 oscillator, with the same location and 20 ns period it has in
    // the full CLOCK group.
    EXPECT_EQ(clock->GetPin(0)->Name(), "OSC_50_BANK1");
    EXPECT_EQ(clock->GetPin(0)->Location(), "AB34");
    EXPECT_EQ(clock->GetPin(0)->IoStandard(), IOSTD_2V5);
    EXPECT_EQ(clock->GetPin(0)->ClockPeriod(), 20);

    // The oscillator sits in port D's bank: a 1.5-V card there sets it.
    rec.nHSMCDaughterId[3] = DAUGHTER_HSMC_DEFAULT_1V5;
    TMainBoard onCard;
    ASSERT_TRUE(CONFIG_STRELK(&onCard, rec));
    EXPECT_EQ(Group(onCard, "CLOCK")->GetPin(0)->IoStandard(), IOSTD_1V5);

    // With both options off, neither CLOCK nor MAX2 appears, so MAX2 here depends on the
    // external-PLL flag.
    rec.bExtPLL = 0;
    TMainBoard none;
    ASSERT_TRUE(CONFIG_STRELK(&none, rec));
    EXPECT_EQ(Group(none, "CLOCK"), nullptr);
    EXPECT_EQ(Group(none, "MAX2"), nullptr);
}

TEST(StrelkPinTable, SharedBusFollowsTheFlashAndSsramFlags) {
    // BusPins is the shared bus's slot count for that flag pair, and LastAddress is the highest
    // address pin on it.
    struct Case {
        u8 Flash, Ssram;
        int BusPins;
        const char* LastAddress;
        std::vector<std::string> Groups;
    } cases[] = {
        {0, 1, 54, "FSM_A[20]", {"Loop", "Flash and SRAM Address/Data/OE/WM Share Bus", "SSRAM Control"}},
        {1, 0, 59, "FSM_A[25]", {"Loop", "Flash and SRAM Address/Data/OE/WM Share Bus", "Flash Control"}},
        {0, 0, 0, nullptr, {"Loop"}},
    };
    for (const Case& k : cases) {
        STRELK_CONFIG rec = Empty();
        rec.bFlash = k.Flash;
        rec.bSSRAM = k.Ssram;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_STRELK(&board, rec));
        EXPECT_EQ(Names(board), k.Groups);
        // No bus group exists when both flags are 0, so there is nothing to index.
        if (k.BusPins == 0) continue;
        // Index 1, because Loop is always first in this Empty-based record.
        const TConnector* bus = board.GetConnector(1);
        ASSERT_EQ(bus->PinCount(), k.BusPins);
        // The bus ends with the last address pin, then OE, then WE. With 54 pins that is indexes
        // 51, 52 and 53.
        EXPECT_EQ(bus->GetPin(k.BusPins - 3)->Name(), k.LastAddress);
        EXPECT_EQ(bus->GetPin(k.BusPins - 2)->Name(), "FSM_OE_n");
        EXPECT_EQ(bus->GetPin(k.BusPins - 1)->Name(), "FSM_WE_n");
    }
}

TEST(StrelkPinTable, HsmcMastersWithTheirSlotIdsLanesAndFixedSlots) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, Everything()));
    struct Port {
        const char* Name;
        const char* Description;
        // Transceiver ports have a pin at position 1; the others start at 39.
        const char* First;  // position 1 (transceiver ports) or 39
        const char* Last;   // position 158
    } ports[] = {
        {"HSMC-A", "HSMC-A connect to HSMC Default w/ Transceiver", "B4", "AC5"},
        {"HSMC-B", "HSMC-B connect to DVI - FullHD TX/RX", "AN15", "AW14"},
        {"HSMC-C", "HSMC-C connect to HSMC Default", "AT27", "AC35"},
        {"HSMC-D", "HSMC-D connect to Ethernet - 4 Port", "P19", "J35"},
        {"HSMC-E", "HSMC-E connect to SFP - 4 Port", "B36", "AA5"},
        {"HSMC-F", "HSMC-F connect to HSMC Default - 3.0V", "AP20", "AT21"},
    };
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        SCOPED_TRACE(ports[p].Name);
        // Master ids for the six ports are consecutive from MASTER_CONN_HSMC_A, so adding p
        // selects port p.
        const TConnector* c = board.FindMasterConnector(MASTER_CONN_HSMC_A + p);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Name(), ports[p].Name);
        EXPECT_EQ(c->Type(), CONNECTOR_HSMC);
        EXPECT_EQ(board.GetHsmcPin(p, 158), PinAtPosition(c, 158));  // the p-th HSMC connector
        // Ports A and E, indexes 0 and 4, are the transceiver ports.
        const bool lanes = p == 0 || p == 4;
        EXPECT_EQ(PinAtPosition(c, 1) != nullptr, lanes);
        EXPECT_EQ(PinAtPosition(c, lanes ? 1 : 39)->Location(), ports[p].First);
        EXPECT_EQ(PinAtPosition(c, 158)->Location(), ports[p].Last);
        // On every port, positions 33 to 38 and 159 to 160 hold no pin.
        for (int pos = 33; pos <= 38; ++pos) EXPECT_EQ(PinAtPosition(c, pos), nullptr) << pos;
        for (int pos : {159, 160}) EXPECT_EQ(PinAtPosition(c, pos), nullptr) << pos;
    }
    EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_HSMC_B)->Description(), "HSMC-B connect to DVI - FullHD TX/RX");
    // Fixed slots hold nameless pins that still carry a direction or standard. Port D's position
    // 39 is the only one here with a standard, 1.5 V.
    struct Fix {
        int Port, Position;
        u8 Direction, Standard;
    } fixes[] = {
        {0, 156, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},       {0, 158, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},
        {0, 155, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED}, {1, 156, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED},
        {2, 156, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},       {2, 158, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},
        {3, 39, PIN_DIR_UNSPECIFIED, IOSTD_1V5},          {3, 40, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},
        {4, 156, PIN_DIR_INPUT, IOSTD_UNSPECIFIED},       {4, 158, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED},
        {5, 39, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED},  {5, 156, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED},
    };
    for (const Fix& f : fixes) {
        const TPin* pin = PinAtPosition(board.FindMasterConnector(MASTER_CONN_HSMC_A + f.Port), f.Position);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->Direction(), f.Direction) << f.Port << " " << f.Position;
        EXPECT_EQ(pin->IoStandard(), f.Standard) << f.Port << " " << f.Position;
        EXPECT_EQ(pin->Name(), "");
    }
}

TEST(StrelkPinTable, Ddr3SocketWithItsFixedSlotsAndOctGroup) {
    STRELK_CONFIG rec = Empty();
    rec.bDDR3 = 1;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, rec));
    // DDR3 alone adds the socket master and its OCT pair after Loop.
    EXPECT_EQ(Names(board),
              (std::vector<std::string>{"Loop", "DDR3 SODIMM", "OCT RUP/RDN for Altera DDR3 UniPHY Controller"}));
    const TConnector* ddr3 = board.FindMasterConnector(MASTER_CONN_DDR3_SODIMM);
    // The master found by id is the same object as connector index 1.
    ASSERT_EQ(ddr3, board.GetConnector(1));
    EXPECT_EQ(ddr3->Type(), CONNECTOR_DDR3_SODIMM);
    EXPECT_EQ(ddr3->Description(), "");
    // Position 3 is empty and 4 is the first located position. 202 is the last position checked.
    EXPECT_EQ(PinAtPosition(ddr3, 3), nullptr);
    EXPECT_EQ(PinAtPosition(ddr3, 4)->Location(), "G17");
    EXPECT_EQ(PinAtPosition(ddr3, 202)->Location(), "H19");
    // These four positions are 1.5 V with no direction, while 29 carries no standard.
    for (int pos : {30, 198, 200, 202}) {
        EXPECT_EQ(PinAtPosition(ddr3, pos)->IoStandard(), IOSTD_1V5) << pos;
        EXPECT_EQ(PinAtPosition(ddr3, pos)->Direction(), PIN_DIR_UNSPECIFIED) << pos;
    }
    EXPECT_EQ(PinAtPosition(ddr3, 29)->IoStandard(), IOSTD_UNSPECIFIED);
}

// Port C as two GPIO headers: their masters replace HSMC-C's, which stays
// out even with a card stored; the I2C group still counts that card.
TEST(StrelkPinTable, GpioModeHeadersReplaceHsmcC) {
    // G0 and G1 are the two header card ids, and Groups is the expected group order.
    struct Case {
        u8 Gpio, G0, G1;
        std::vector<std::string> Groups;
    } cases[] = {
        {1, DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8, {"Loop", "GPIO_0", "GPIO_1", "HSMC A/B/C I2C"}},
        {1, 0, DAUGHTER_VX8, {"Loop", "GPIO_1", "HSMC A/B/C I2C"}},
        {1, DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, {"Loop", "GPIO_0_1", "HSMC A/B/C I2C"}},
        {1, 0, 0, {"Loop", "HSMC A/B/C I2C"}},
        {0, DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8, {"Loop", "HSMC-C", "HSMC A/B/C I2C"}},
    };
    for (const Case& k : cases) {
        STRELK_CONFIG rec = Empty();
        rec.bHsmcGpio = k.Gpio;
        rec.nGpioDaughterId[0] = k.G0;
        rec.nGpioDaughterId[1] = k.G1;
        // Port C holds a DVI card in every case, so HSMC-C's absence comes from GPIO mode alone.
        // The A/B/C I2C group still counts that card.
        rec.nHSMCDaughterId[2] = DAUGHTER_DVI;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_STRELK(&board, rec));
        EXPECT_EQ(Names(board), k.Groups);
    }

    STRELK_CONFIG rec = Empty();
    rec.bHsmcGpio = 1;
    rec.nGpioDaughterId[0] = DAUGHTER_GPIO_DEFAULT;
    rec.nGpioDaughterId[1] = DAUGHTER_VX8;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, rec));
    struct Header {
        int Id;
        std::string Description;
        const char* First;
        const char* Last;
    } headers[] = {
        {MASTER_CONN_GPIO_0, "GPIO_0 connect to GPIO Default", "AF34", "AR28"},
        {MASTER_CONN_GPIO_1, "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_VX8), "AB27", "AD29"},
    };
    for (const Header& h : headers) {
        const TConnector* c = board.FindMasterConnector(h.Id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
        ASSERT_EQ(c->PinCount(), GPIO_PIN_NUM);
        EXPECT_EQ(c->ActivePinCount(), 36);
        EXPECT_EQ(c->Description(), h.Description);
        // Each header has 40 positions, and 11, 12, 29 and 30 are empty, leaving 36 active.
        for (int pos : {11, 12, 29, 30}) EXPECT_EQ(PinAtPosition(c, pos), nullptr) << pos;
        EXPECT_EQ(PinAtPosition(c, 1)->Location(), h.First);
        EXPECT_EQ(PinAtPosition(c, 40)->Location(), h.Last);
    }

    rec.nGpioDaughterId[0] = rec.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO;
    TMainBoard both;
    ASSERT_TRUE(CONFIG_STRELK(&both, rec));
    // Two QOR cards give one 80-pin master with GPIO_0 at positions 1 to 40 and GPIO_1 at 41 to
    // 80.
    const TConnector* c = both.FindMasterConnector(MASTER_CONN_GPIO_0_1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), "GPIO_0_1");
    EXPECT_EQ(c->Type(), CONNECTOR_GPIO80);
    ASSERT_EQ(c->PinCount(), 2 * GPIO_PIN_NUM);
    EXPECT_EQ(c->ActivePinCount(), 72);
    EXPECT_EQ(PinAtPosition(c, 40)->Location(), "AR28");
    // Position 41 holds GPIO_1's position-1 location and 80 its position-40 one. The empty
    // positions 51, 52, 69 and 70 are 11, 12, 29 and 30 plus 40. Active pins are 2 × 36 = 72.
    EXPECT_EQ(PinAtPosition(c, 41)->Location(), "AB27");
    EXPECT_EQ(PinAtPosition(c, 80)->Location(), "AD29");
    for (int pos : {51, 52, 69, 70}) EXPECT_EQ(PinAtPosition(c, pos), nullptr) << pos;
    // No separate GPIO_0 master exists when the merged one does.
    EXPECT_EQ(both.FindMasterConnector(MASTER_CONN_GPIO_0), nullptr);
}

TEST(StrelkPinTable, HsmcEOnlyGivesItsMasterAndTheDefI2cGroup) {
    STRELK_CONFIG rec = Empty();
    rec.nHSMCDaughterId[4] = DAUGHTER_SFP;
    TMainBoard board;
    ASSERT_TRUE(CONFIG_STRELK(&board, rec));
    // A card on port E alone gives its master and the D/E/F I2C group, and no A/B/C group.
    EXPECT_EQ(Names(board), (std::vector<std::string>{"Loop", "HSMC-E", "HSMC D/E/F I2C"}));
    EXPECT_EQ(board.GetConnector(1)->MasterId(), MASTER_CONN_HSMC_E);
    // GetHsmcPin counts only the HSMC masters present, so index 0 here is HSMC-E, whose position 1
    // is B36.
    EXPECT_EQ(board.GetHsmcPin(0, 1)->Location(), "B36");
}

// Records no Strelk form makes are refused with nothing added.
TEST(StrelkPinTable, RefusedRecordsAddNothing) {
    STRELK_CONFIG otherBoard = Everything();
    otherBoard.BoardId = MAINBOARD_NELLOX_X1;
    STRELK_CONFIG otherSize = Everything();
    // A Size other than sizeof(STRELK_CONFIG).
    otherSize.Size = 1184;
    STRELK_CONFIG variant = Everything();
    variant.nBoardType = 2;
    STRELK_CONFIG lone80 = Everything();
    lone80.bHsmcGpio = 1;
    // GPIO mode with the 80-pin QOR card on header 0 alone, which the GpioMode cases pair only
    // with the same card on header 1.
    lone80.nGpioDaughterId[0] = DAUGHTER_QOR_GPIO;
    for (const STRELK_CONFIG& rec : {otherBoard, otherSize, variant, lone80}) {
        TMainBoard board;
        EXPECT_FALSE(CONFIG_STRELK(&board, rec));
        // Refusal leaves the board untouched: no connectors and no device name.
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_EQ(board.GetDevice(), "");
    }
    // The lone 80-pin card is harmless while port C is an HSMC port.
    lone80.bHsmcGpio = 0;
    TMainBoard board;
    EXPECT_TRUE(CONFIG_STRELK(&board, lone80));
    EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_GPIO_0_1), nullptr);
}
