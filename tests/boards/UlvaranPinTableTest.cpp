/*
 * Checks CONFIG_ULVARAN on ULVARAN_CONFIG records: identity, group order and slot counts, pin
 * attributes, how the three oscillator index fields choose reference-clock pins and controller
 * groups, the two DDR3 master sockets, refusal, and whole projects through the outside tools.
 * Records start from Blank, Defaults or Everything and are turned into a board by Fill, which
 * returns null on refusal. Every test therefore asserts on Fill's result before using the board.
 * The project tests hand the filled board to Project, which reports the generated IP files and SDC
 * clocks and runs the tools.
 */
#include <gtest/gtest.h>

#include "boards/stratix_v/CONFIG_ULVARAN.h"
#include "tests/boards/StratixVTestSupport.h"

using namespace s5_test;

namespace {

// Short direction codes for the ExpectPins rows below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The form's defaults: CLOCK, LED, 7-segment, buttons, switches, temperature,
// fan, flash and RS-422; the Si570 unused, both CDCM chips "not used".
ULVARAN_CONFIG Defaults() {
    // Blank supplies the starting record for this board id. Setting both CDCM indexes to 1 matches
    // the "no chip in use" case below, which yields no controller group.
    ULVARAN_CONFIG r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
    SetRecordText(r.szProjectName, "S5");
    r.bOSC = r.bLED = r.bSeg7 = r.bButton = r.bSwitch = r.bTemp = r.bFan = r.bFlash = r.bRs422 = 1;
    r.nCdcm61004Index = 1;
    r.nCdcm61001Index = 1;
    return r;
}

// Every box ticked, every chip set.
ULVARAN_CONFIG Everything() {
    ULVARAN_CONFIG r = Defaults();
    // TickAll turns on the flag fields in the byte range between the two offsets, so every group
    // box is ticked without naming each one.
    TickAll(r, offsetof(ULVARAN_CONFIG, bOSC), offsetof(ULVARAN_CONFIG, bRs422));
    r.nSi570Index = 3;       // 156.25 MHz
    r.nCdcm61001Index = 7;   // 156.25 MHz
    r.nCdcm61004Index = 12;  // 625 MHz
    return r;
}

// Fill returns null when CONFIG_ULVARAN refuses the record and the board otherwise. The unique_ptr
// lets Project take ownership by move.
std::unique_ptr<TMainBoard> Fill(const ULVARAN_CONFIG& r) {
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_ULVARAN(board.get(), r)) return nullptr;
    return board;
}

// These group names are kept exactly as the board writes them, because GroupNames is compared
// string for string.
const char* const kExtPllBoth = "Programmalbe Oscillator CDCM61001/CDCM61004 for SPF1G/SATA";
const char* const kSi570Group = "SFP+ 10G Referece Clock and Programmalbe Oscillator Si570";

}  // namespace

TEST(UlvaranPinTable, DefaultsGiveIdentityAndTheDefaultGroups) {
    auto b = Fill(Defaults());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetBoardId(), MAINBOARD_ULVARAN);
    EXPECT_EQ(b->GetFamily(), "Stratix V");
    EXPECT_EQ(b->GetDevice(), "5SGXEA7N2F45C2");
    EXPECT_EQ(b->GetPackage(), "FBGA");
    // Unlike the Cyclone boards, this device has a pin count, and its speed grade comes only as
    // text ("2_H2") while the number stays 0.
    EXPECT_EQ(b->GetPinCount(), 1932);
    EXPECT_EQ(b->GetSpeedGradeText(), "2_H2");
    EXPECT_EQ(b->GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(*b), (std::vector<std::string>{"CLOCK", "LED x 10", "BUTTON x 4 and CPU_RESET_n",
                                                        "SWITCH x 4", "7-Segement", "Temperature", "Fan", "RS232",
                                                        "Flash/MAX Address/Data Share Bus", "Flash Control"}));
    // With the defaults, the Si570 and CDCM groups are absent, so there are ten groups, led by
    // CLOCK with 8 pins.
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{8, 10, 5, 4, 16, 4, 1, 5, 59, 9}));
    // Every default group is plain: no connector type and no description, unlike the DDR3 masters.
    for (int i = 0; i < b->ConnectorCount(); ++i) {
        EXPECT_EQ(b->GetConnector(i)->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(b->GetConnector(i)->Description().empty());
    }
    // The record travels whole into the board.
    const ULVARAN_CONFIG defaults = Defaults();
    // A byte compare covers the whole record, padding included, so the board's copy must match the
    // caller's record byte for byte.
    EXPECT_EQ(std::memcmp(&b->m_UlvaranConfig, &defaults, sizeof defaults), 0);
}

TEST(UlvaranPinTable, EveryGroupInItsOrder) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    // DDR3 SODIMM appears twice, once for each socket, both with 204 slots in the counts below.
    EXPECT_EQ(GroupNames(*b),
              (std::vector<std::string>{"CLOCK", "SMA", "LED x 10", "BUTTON x 4 and CPU_RESET_n", "SWITCH x 4",
                                        "7-Segement", "Temperature", "Fan", "RS232", "PCIe x 8",
                                        "Flash/MAX Address/Data Share Bus", "Flash Control", "SATA", "RZQ",
                                        "QDRII+ SRAM A", "QDRII+ SRAM B", "QDRII+ SRAM C", "QDRII+ SRAM D",
                                        "DDR3 SODIMM", "DDR3 SODIMM", "SFP+ A", "SFP+ B", "SFP+ C", "SFP+ D",
                                        kSi570Group, "SFP+ 1G Referece Clock", kExtPllBoth}));
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{8, 2, 10, 5, 4, 16, 4, 1, 5, 21, 59, 9, 10, 4, 68, 68, 68, 68, 204,
                                               204, 10, 10, 10, 10, 3, 1, 2}));
    // No location is given to two pins.
    EXPECT_TRUE(SharedLocations(*b).empty());
}

// Rows here give name, location, direction and standard, without a group, across every kind of pin
// in the full record.
TEST(UlvaranPinTable, PinsCarryLocationsDirectionsAndStandards) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    ExpectPins(*b, {
        {"OSC_50_B3B", "AW35", IN, IOSTD_2V5},
        {"OSC_50_B4D", "AY18", IN, IOSTD_1V8},
        {"OSC_50_B8A", "R36", IN, IOSTD_1V5},
        {"OSC_50_B8D", "R25", IN, IOSTD_1V8},
        {"SMA_CLKOUT", "AV34", OUT, IOSTD_2V5},
        {"LED[3]", "BB39", OUT, IOSTD_2V5},
        {"LED_BRACKET[0]", "AH15", OUT, IOSTD_2V5},
        {"LED_RJ45_R", "AG16", OUT, IOSTD_2V5},
        {"CPU_RESET_n", "BC37", IN, IOSTD_2V5},
        {"SW[3]", "A23", IN, IOSTD_1V8},
        {"HEX0_D[0]", "G8", OUT, IOSTD_1V5},
        {"HEX1_DP", "E9", OUT, IOSTD_1V5},
        {"TEMP_DATA", "D20", IO, IOSTD_2V5},
        {"FAN_CTRL", "AR32", IO, IOSTD_2V5},
        {"RS422_TE", "AF16", OUT, IOSTD_2V5},
        {"PCIE_TX_p[7]", "AG41", OUT, IOSTD_1V5_PCML},
        {"PCIE_REFCLK_p", "AK38", IN, IOSTD_HCSL},
        {"PCIE_SMBDAT", "AT33", IO, IOSTD_2V5},
        {"FSM_D[31]", "BD31", IO, IOSTD_2V5},
        {"FSM_A[26]", "AT30", OUT, IOSTD_2V5},
        {"FLASH_CE_n[1]", "BA31", OUT, IOSTD_2V5},
        {"FLASH_RDY_BSY_n[1]", "BB32", IN, IOSTD_2V5},
        {"SATA_DEVICE_TX_p[1]", "H39", OUT, IOSTD_1V5_PCML},
        {"SATA_HOST_REFCLK_p", "V6", IN, IOSTD_HCSL},
        {"RZQ_1", "AR8", IN, IOSTD_1V8},
        {"RZQ_5", "P35", IN, IOSTD_1V5},
        {"QDRIIA_A[0]", "AU29", OUT, IOSTD_1V8_HSTL_I},
        {"QDRIIB_Q[17]", "AN20", IN, IOSTD_1V8_HSTL_I},
        {"QDRIIC_K_n", "AP13", OUT, IOSTD_DIFF_1V8_HSTL_I},
        {"QDRIID_WPS_n", "M23", OUT, IOSTD_1V8_HSTL_I},
        {"SFPA_TX_p", "AG4", OUT, IOSTD_1V5_PCML},
        {"SFPD_MOD2_SDA", "V19", IO, IOSTD_2V5},
        {"SFPC_TXFAULT", "F20", IN, IOSTD_2V5},
        {"CLOCK_SDA", "AE16", IO, IOSTD_2V5},
        {"SFP1G_REFCLK_p", "AH6", IN, IOSTD_HCSL},
        {"PLL_SCL", "AF32", OUT, IOSTD_2V5},
    });
    // Lanes alternate receive and transmit.
    const TConnector* pcie = Group(*b, "PCIe x 8");
    // Lanes are laid out RX then TX, two slots per lane, so 8 lanes fill slots 0 to 15 and the
    // reference clock lands at slot 16.
    EXPECT_EQ(pcie->GetPin(0)->Name(), "PCIE_RX_p[0]");
    EXPECT_EQ(pcie->GetPin(1)->Name(), "PCIE_TX_p[0]");
    EXPECT_EQ(pcie->GetPin(16)->Name(), "PCIE_REFCLK_p");
    // The order of a QDRII+ group's single pins.
    const TConnector* qdr = Group(*b, "QDRII+ SRAM D");
    const char* const singles[] = {"QDRIID_K_p",  "QDRIID_K_n", "QDRIID_CQ_p",  "QDRIID_CQ_n", "QDRIID_DOFF_n",
                                   "QDRIID_ODT", "QDRIID_QVLD", "QDRIID_RPS_n", "QDRIID_WPS_n"};
    // A QDRII+ group has 68 pins, and its 9 single pins fill the last slots, 59 to 67.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(qdr->GetPin(59 + i)->Name(), singles[i]);
}

TEST(UlvaranPinTable, ReferenceClocksFollowTheChosenFrequencies) {
    struct Case {
        i32 Si570, Cdcm61001, Cdcm61004;
        const char *SfpRefclk, *Sfp1gRefclk, *SataRefclk;  // "" plain pin, nullptr no pin
    } cases[] = {
        {3, 7, 12, "156.2500 MHz", "156.25 MHz", "625.00 MHz"},
        {6, 2, 5, "322.2650 MHz", "62.50 MHz", "125.00 MHz"},
        // "Unchanged" has no frequency: the pins are there, without a clock.
        {0, 0, 0, nullptr, "", ""},
        // "Not used": no 1G reference clock; the SATA clock stays a plain pin.
        {1, 1, 1, "100.0000 MHz", nullptr, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Si570);
        // Starting from Everything keeps every interface that uses these clocks ticked, so only
        // the three indexes vary.
        ULVARAN_CONFIG r = Everything();
        r.nSi570Index = k.Si570;
        r.nCdcm61001Index = k.Cdcm61001;
        r.nCdcm61004Index = k.Cdcm61004;
        auto b = Fill(r);
        ASSERT_TRUE(b);
        const struct {
            const char* Name;
            const char* Clock;
        } pins[] = {{"SFP_REFCLK_p", k.SfpRefclk}, {"SFP1G_REFCLK_p", k.Sfp1gRefclk},
                    {"SATA_HOST_REFCLK_p", k.SataRefclk}, {"SATA_DEVICE_REFCLK_p", k.SataRefclk}};
        for (const auto& p : pins) {
            const TPin* pin = FindPin(*b, p.Name);
            // For these pins a null expectation means the pin must not exist at all.
            if (p.Clock == nullptr) {
                EXPECT_EQ(pin, nullptr) << p.Name;
                continue;
            }
            ASSERT_NE(pin, nullptr) << p.Name;
            EXPECT_EQ(ClockOf(pin), p.Clock) << p.Name;
            // IsClock is 1 only when the pin carries frequency text, so an empty string expects a
            // plain pin.
            EXPECT_EQ(pin->IsClock(), p.Clock[0] != '\0' ? 1 : 0) << p.Name;
        }
        // The 50 MHz oscillator keeps its 20ns period whatever the three indexes are.
        EXPECT_EQ(ClockOf(FindPin(*b, "OSC_50_B7A")), "20ns");
    }
}

// Each case starts from Defaults, though most replace the record entirely with Blank. Whenever any
// controller group is present, CLOCK and CPU_RESET_n also appear, even with their boxes unticked.
// They are the controllers' clock and reset.
TEST(UlvaranPinTable, OscillatorSettingsAddTheirControllersPorts) {
    struct Case {
        const char* What;
        std::function<void(ULVARAN_CONFIG&)> Change;
        std::vector<std::string> Groups;
    } cases[] = {
        {"CLOCK and buttons unticked, SFP+ A with the CDCM61001 unchanged",
         [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.bSfpA = 1;
             // A CDCM61001 index of 0 with the CDCM61004 at 1 yields only the CDCM61001 controller
             // group, not kExtPllBoth.
             r.nCdcm61001Index = 0;
             r.nCdcm61004Index = 1;
         },
         {"CLOCK", "CPU_RESET_n", "SFP+ A", "SFP+ 1G Referece Clock", "Programmalbe Oscillator CDCM61001 for SPF1G"}},
        {"only QDRII+ SRAM C",
         [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.bQdrC = 1;
             // QDRII+ alone brings RZQ with it but no controller group, so no CLOCK or
             // CPU_RESET_n.
             r.nCdcm61001Index = r.nCdcm61004Index = 1;
         },
         {"RZQ", "QDRII+ SRAM C"}},
        {"SFP+ B and SATA host 1, both CDCM chips set",
         [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.bSfpB = r.bSata_1 = 1;
             r.nCdcm61001Index = 4;
             r.nCdcm61004Index = 9;
         },
         {"CLOCK", "CPU_RESET_n", "SATA", "SFP+ B", "SFP+ 1G Referece Clock", kExtPllBoth}},
        {"SATA device 0, only the CDCM61004 set",
         [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.bSata_2 = 1;
             r.nCdcm61001Index = 1;
             r.nCdcm61004Index = 3;
         },
         {"CLOCK", "CPU_RESET_n", "SATA", "Programmalbe Oscillator CDCM61004 for SATA"}},
        // Settings no form writes (chips set for unticked interfaces) still
        // give the buses their controllers drive.
        {"the Si570 and the CDCM61001 set, no SFP+ cage",
         [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.nSi570Index = 2;
             r.nCdcm61001Index = 5;
             r.nCdcm61004Index = 1;
         },
         {"CLOCK", "CPU_RESET_n", kSi570Group, kExtPllBoth}},
        {"a zero record: both CDCM chips unchanged",
         [](ULVARAN_CONFIG& r) { r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN); },
         {"CLOCK", "CPU_RESET_n", kExtPllBoth}},
        {"no chip in use", [](ULVARAN_CONFIG& r) {
             r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
             r.nCdcm61001Index = r.nCdcm61004Index = 1;
         }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        ULVARAN_CONFIG r = Defaults();
        k.Change(r);
        auto b = Fill(r);
        ASSERT_TRUE(b);
        EXPECT_EQ(GroupNames(*b), k.Groups);
    }
    // The controllers' clock and reset alone.
    ULVARAN_CONFIG r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
    auto b = Fill(r);
    ExpectPins(*b, {{"OSC_50_B3B", "AW35", IN, IOSTD_2V5}, {"CPU_RESET_n", "BC37", IN, IOSTD_2V5},
                    {"PLL_SDA", "AG32", IO, IOSTD_2V5}});
    EXPECT_EQ(ClockOf(FindPin(*b, "OSC_50_B3B")), "20ns");
    // Connectors 0 and 1 are CLOCK and CPU_RESET_n, one pin each: only what the controllers need.
    EXPECT_EQ(b->GetConnector(0)->PinCount(), 1);
    EXPECT_EQ(b->GetConnector(1)->PinCount(), 1);
}

TEST(UlvaranPinTable, Ddr3SocketsAreMastersOfTheirPositions) {
    ULVARAN_CONFIG r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
    r.nCdcm61001Index = r.nCdcm61004Index = 1;
    r.bDDR3_0 = r.bDDR3_1 = 1;
    auto b = Fill(r);
    ASSERT_TRUE(b);
    // RZQ comes with the DDR3 groups as it does with QDRII+, so the sockets are connectors 1 and
    // 2.
    ASSERT_EQ(GroupNames(*b), (std::vector<std::string>{"RZQ", "DDR3 SODIMM", "DDR3 SODIMM"}));
    struct Socket {
        const char* Description;
        int MasterId;
        const char *Pos4, *Pos121, *Pos202;
    } sockets[] = {{"DDR3 SODIMM_A", MASTER_CONN_DDR3_SODIMM_A, "B32", "R28", "C15"},
                   {"DDR3 SODIMM_B", MASTER_CONN_DDR3_SODIMM_B, "V13", "B17", "P18"}};
    for (int i = 0; i < 2; ++i) {
        const TConnector* c = b->GetConnector(1 + i);
        EXPECT_EQ(c->Description(), sockets[i].Description);
        EXPECT_EQ(c->Type(), CONNECTOR_DDR3_SODIMM);
        EXPECT_EQ(c->IsMaster(), 1);
        EXPECT_EQ(c->MasterId(), sockets[i].MasterId);
        ASSERT_EQ(c->PinCount(), 204);
        // Of 204 positions, 124 have a location. GetPin takes the position minus one, so slot 3 is
        // position 4 and slot 201 is position 202.
        EXPECT_EQ(LocatedSlots(c), 124);
        for (int empty : {1, 3, 8, 9, 122, 128, 199, 201, 203, 204}) EXPECT_EQ(c->GetPin(empty - 1), nullptr) << empty;
        // A located socket position starts as a placeholder, with a location but no name,
        // direction or standard, until a module is merged.
        const TPin* p = c->GetPin(3);
        EXPECT_EQ(p->Location(), sockets[i].Pos4);
        EXPECT_TRUE(p->Name().empty());
        EXPECT_EQ(p->Direction(), PIN_DIR_UNSPECIFIED);
        EXPECT_EQ(p->IoStandard(), IOSTD_UNSPECIFIED);
        EXPECT_EQ(c->GetPin(120)->Location(), sockets[i].Pos121);
        EXPECT_EQ(c->GetPin(201)->Location(), sockets[i].Pos202);
    }
}

// Each case starts from Everything and breaks one field.
TEST(UlvaranPinTable, RecordsOfAnotherBoardOrWithUnknownChoicesAreRefused) {
    struct Case {
        const char* What;
        std::function<void(ULVARAN_CONFIG&)> Change;
    } cases[] = {
        {"board id 0", [](ULVARAN_CONFIG& r) { r.BoardId = 0; }},
        {"Vessamor's id", [](ULVARAN_CONFIG& r) { r.BoardId = MAINBOARD_VESSAMOR; }},
        {"size 175", [](ULVARAN_CONFIG& r) { r.Size = 175; }},
        {"Si570 index 8", [](ULVARAN_CONFIG& r) { r.nSi570Index = 8; }},
        {"Si570 index -1", [](ULVARAN_CONFIG& r) { r.nSi570Index = -1; }},
        {"CDCM61004 code 13", [](ULVARAN_CONFIG& r) { r.nCdcm61004Index = 13; }},
        {"CDCM61001 code 256 + 7", [](ULVARAN_CONFIG& r) { r.nCdcm61001Index = 263; }},
        {"CDCM61001 code -1", [](ULVARAN_CONFIG& r) { r.nCdcm61001Index = -1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        ULVARAN_CONFIG r = Everything();
        k.Change(r);
        TMainBoard board;
        // After a refusal the board must still be empty, with no connectors and no device, so
        // nothing is half built.
        EXPECT_FALSE(CONFIG_ULVARAN(&board, r));
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_TRUE(board.GetDevice().empty());
    }
}

// Whole projects: every group with both DDR3 modules merged, and a spread of
// oscillator choices, through the outside tools; the exported controllers
// are the ones the top module instantiates, the timing file's clocks the
// chosen frequencies.
TEST(UlvaranProjects, EveryGroupWithBothModulesPassesTheTools) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    // The prefixed DQ[0] names confirm that each module merged into its own socket.
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_A, true, "DDR3A_"));
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_B, true, "DDR3B_"));
    EXPECT_TRUE(FindPin(*b, "DDR3A_DQ[0]") != nullptr);
    EXPECT_TRUE(FindPin(*b, "DDR3B_DQ[0]") != nullptr);
    // The board is moved into Project, so b must not be used after this line.
    Project p(std::move(b), "S5");
    p.PassesTheTools();
}

TEST(UlvaranProjects, OscillatorChoicesElaborateWithTheirControllers) {
    struct Case {
        const char* Name;
        i32 Si570, Cdcm61001, Cdcm61004;
        bool Sfp, Sata;
        std::set<std::string> Files;
        std::map<std::string, std::string> RefClocks;  // besides the 20 ns oscillators
    } cases[] = {
        {"none", 0, 1, 1, true, true, {}, {}},
        {"si570", 7, 1, 1, true, false, Si570Files(), {{"SFP_REFCLK_p", "644.5312 MHz"}}},
        {"cdcm61001", 0, 9, 1, true, false, {"EXT_PLL_CTRL.v"}, {{"SFP1G_REFCLK_p", "200.00 MHz"}}},
        {"cdcm61004", 0, 1, 2, false, true, {"EXT_PLL_CTRL.v"},
         {{"SATA_HOST_REFCLK_p", "62.50 MHz"}, {"SATA_DEVICE_REFCLK_p", "62.50 MHz"}}},
        {"all", 4, 12, 11, true, true, Si570Files(),
         {{"SFP_REFCLK_p", "250.0000 MHz"}, {"SFP1G_REFCLK_p", "625.00 MHz"}, {"SATA_HOST_REFCLK_p", "312.50 MHz"},
          {"SATA_DEVICE_REFCLK_p", "312.50 MHz"}}},
    };
    // k is taken by non-const reference so the "all" case can add to its expected files.
    for (Case& k : cases) {
        SCOPED_TRACE(k.Name);
        ULVARAN_CONFIG r = Blank<ULVARAN_CONFIG>(MAINBOARD_ULVARAN);
        SetRecordText(r.szProjectName, k.Name);
        // Two SFP+ cages and two SATA ports come from a single flag each, so one bool switches
        // both interfaces.
        r.bSfpA = r.bSfpD = k.Sfp;
        r.bSata_0 = r.bSata_3 = k.Sata;
        r.nSi570Index = k.Si570;
        r.nCdcm61001Index = k.Cdcm61001;
        r.nCdcm61004Index = k.Cdcm61004;
        // With both the Si570 and a CDCM chip set, the expected IP files are the Si570 files plus
        // EXT_PLL_CTRL.v.
        if (std::string(k.Name) == "all") k.Files.insert("EXT_PLL_CTRL.v");
        Project p(Fill(r), k.Name);
        ASSERT_TRUE(p.Ok());
        EXPECT_EQ(p.IpFiles(), k.Files);
        std::map<std::string, std::string> clocks = p.SdcClocks();
        std::map<std::string, std::string> expected = k.RefClocks;
        // OSC_50_B3B's 20.000ns clock is expected only when a controller file is expected. In the
        // "none" case the clock map stays empty.
        if (!k.Files.empty()) expected["OSC_50_B3B"] = "20.000ns";
        EXPECT_EQ(clocks, expected);
        p.PassesTheTools();
    }
}
