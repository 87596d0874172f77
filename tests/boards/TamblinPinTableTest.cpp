/*
 * Checks that CONFIG_TAMBLIN turns a TAMBLIN_CONFIG record into a board's identity, record copy,
 * groups, pins and reference clocks. It also checks that whole projects built from such a board
 * pass the outside tools. Defaults, AllSetting and Bare build records, and Fill returns null when
 * the record is refused, so ASSERT_TRUE on its result also checks acceptance. Each AttachDdr3 call
 * merges a module into an already filled socket. Project then takes the board by move and produces
 * the settings and timing files.
 */
#include <gtest/gtest.h>

#include "boards/stratix_v/CONFIG_TAMBLIN.h"
#include "tests/boards/StratixVTestSupport.h"

using namespace s5_test;

namespace {

// Short names for the directions used in the ExpectPins rows.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The form's defaults: CLOCK, LED, 7-segment, buttons, switches, temperature,
// power monitor, fan and flash; every frequency "not used".
TAMBLIN_CONFIG Defaults() {
    TAMBLIN_CONFIG r = Blank<TAMBLIN_CONFIG>(MAINBOARD_TAMBLIN);
    SetRecordText(r.szProjectName, "Tamblin");
    // Nine default groups; the frequency indexes stay 0.
    r.bOSC = r.bLED = r.bSeg7 = r.bButton = r.bSwitch = r.bTemp = r.bPower = r.bFan = r.bFlash = 1;
    return r;
}

// The form's All Setting: every box, the highest Si5340A frequency on every
// cage, 266.667, 250 and 100 MHz from the Si5340B.
TAMBLIN_CONFIG AllSetting() {
    TAMBLIN_CONFIG r = Defaults();
    TickAll(r, offsetof(TAMBLIN_CONFIG, bOSC), offsetof(TAMBLIN_CONFIG, bPceiClk));
    // Index 7 is the highest Si5340A index accepted (8 and -1 are refused) and gives 644.531250
    // MHz.
    for (i32& a : r.nSi5340AIndex) a = 7;
    // Si5340B indexes: 0 is DDR3, where 3 gives 266.667 MHz; 1 is QDRII, where 2 gives 250 MHz; 2
    // is on-board PCIe. Accepted ranges are 0 to 3, 0 to 3 and 0 to 1.
    r.nSi5340BIndex[0] = 3;
    r.nSi5340BIndex[1] = 2;
    r.nSi5340BIndex[2] = 1;
    return r;
}

TAMBLIN_CONFIG Bare() { return Blank<TAMBLIN_CONFIG>(MAINBOARD_TAMBLIN); }

// A refused record yields nullptr rather than a half-filled board.
std::unique_ptr<TMainBoard> Fill(const TAMBLIN_CONFIG& r) {
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_TAMBLIN(board.get(), r)) return nullptr;
    return board;
}

}  // namespace

TEST(TamblinPinTable, DefaultsGiveIdentityAndTheDefaultGroups) {
    auto b = Fill(Defaults());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetBoardId(), MAINBOARD_TAMBLIN);
    EXPECT_EQ(b->GetFamily(), "Arria 10");
    EXPECT_EQ(b->GetDevice(), "10AX115N3F45I2SGES");
    EXPECT_EQ(b->GetPackage(), "FBGA");
    EXPECT_EQ(b->GetPinCount(), 1932);
    EXPECT_EQ(b->GetSpeedGradeText(), "C2");
    EXPECT_EQ(GroupNames(*b), (std::vector<std::string>{"KEY", "CLOCK", "FAN", "FLASH", "SEG7", "LED",
                                                        "POWER Monitor", "SW", "Temperature"}));
    // Counts line up with GroupNames, for example 67 for FLASH and 16 for SEG7.
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{5, 6, 3, 67, 16, 4, 3, 2, 4}));
    const TAMBLIN_CONFIG defaults = Defaults();
    // The board keeps a byte copy of the accepted record.
    EXPECT_EQ(std::memcmp(&b->m_TamblinConfig, &defaults, sizeof defaults), 0);
}

TEST(TamblinPinTable, AllSettingGivesEveryGroupInItsOrder) {
    auto b = Fill(AllSetting());
    ASSERT_TRUE(b);
    // The two DDR3 sockets share one name and differ by description and master id (see the socket
    // test).
    EXPECT_EQ(GroupNames(*b),
              (std::vector<std::string>{"KEY", "CLOCK", "DDR3 SODIMM", "DDR3 SODIMM", "FAN", "FLASH", "SEG7", "LED",
                                        "PCIe On-Board Ref Clock", "PCIE", "POWER Monitor", "QDRIIA", "QDRIIB",
                                        "QDRIIC", "QDRIID", "QSFPA", "QSFPB", "QSFPC", "QSFPD", "RZQ", "SI5340A",
                                        "SI5340B", "SMA", "SW", "Temperature"}));
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{5, 6, 205, 205, 3, 67, 16, 4, 1, 21, 3, 70, 70, 70, 70, 17, 17, 17,
                                               17, 6, 5, 5, 2, 2, 4}));
    EXPECT_TRUE(SharedLocations(*b).empty());
    // The chosen frequencies are the reference clocks' periods.
    const struct {
        const char* Name;
        const char* Clock;
    } clocks[] = {{"QSFPA_REFCLK_p", "644.531250 MHz"}, {"QSFPD_REFCLK_p", "644.531250 MHz"},
                  {"DDR3A_REFCLK_p", "266.667000 MHz"}, {"DDR3B_REFCLK_p", "266.667000 MHz"},
                  {"QDRIIA_REFCLK_p", "250.000000 MHz"}, {"QDRIID_REFCLK_p", "250.000000 MHz"}};
    for (const auto& c : clocks) EXPECT_EQ(ClockOf(FindPin(*b, c.Name)), c.Clock) << c.Name;
    EXPECT_EQ(ClockOf(FindPin(*b, "CLK_50_B3H")), "50.000000 MHz");
    EXPECT_EQ(ClockOf(FindPin(*b, "USRCLK_100")), "100.000000 MHz");
    // The PCIe reference pins are not clocks even with the on-board PCIe index set.
    for (const char* name : {"OB_PCIE_REFCLK_p", "PCIE_REFCLK_p"}) EXPECT_EQ(FindPin(*b, name)->IsClock(), 0) << name;
}

TEST(TamblinPinTable, PinsCarryLocationsDirectionsAndStandards) {
    auto b = Fill(AllSetting());
    ASSERT_TRUE(b);
    ExpectPins(*b, {
        {"BUTTON[0]", "AJ13", IN, IOSTD_1V5},
        {"CPU_RESET_n", "AP24", IN, IOSTD_1V8},
        {"CLK_50_B2J", "W36", IN, IOSTD_1V8},
        {"USRCLK_100", "AV26", IN, IOSTD_1V8},
        {"DDR3A_REFCLK_p", "AV33", IN, IOSTD_LVDS},
        {"DDR3B_REFCLK_p", "AP14", IN, IOSTD_LVDS},
        {"FAN_I2C_SDA", "AK33", IO, IOSTD_1V5},
        {"FLASH_A[1]", "H26", OUT, IOSTD_1V8},
        {"FLASH_A[26]", "B14", OUT, IOSTD_1V8},
        {"FLASH_D[31]", "J33", IO, IOSTD_1V8},
        {"FLASH_OE_n", "C16", IO, IOSTD_1V8},
        {"FLASH_WE_n", "U10", OUT, IOSTD_1V8},
        {"HEX1_DP", "AK31", OUT, IOSTD_1V5},
        {"LED[3]", "M15", OUT, IOSTD_1V8},
        {"OB_PCIE_REFCLK_p", "AK40", IN, IOSTD_LVDS},
        {"PCIE_RX_p[7]", "AC42", IN, IOSTD_HSSI_DIFF},
        {"PCIE_TX_p[0]", "AV44", OUT, IOSTD_HSSI_DIFF},
        {"PCIE_SMBCLK", "AM25", IN, IOSTD_1V8},
        {"POWER_MONITOR_I2C_SDA", "AP25", IO, IOSTD_1V8},
        {"QDRIIA_A[0]", "V12", OUT, IOSTD_1V8_HSTL_I},
        {"QDRIIB_CQ_n", "C23", IN, IOSTD_1V8_HSTL_I},
        {"QDRIIC_K_p", "AF34", OUT, IOSTD_DIFF_1V8_HSTL_I},
        {"QDRIIC_REFCLK_p", "G24", IN, IOSTD_LVDS},
        {"QDRIID_WPS_n", "V32", OUT, IOSTD_1V8_HSTL_I},
        {"QSFPA_INTERRUPT_n", "AB9", IN, IOSTD_1V8},
        {"QSFPB_LP_MODE", "AM10", IN, IOSTD_1V8},
        {"QSFPC_MOD_PRS_n", "AD10", OUT, IOSTD_1V8},
        {"QSFPD_RX_p[3]", "D5", IN, IOSTD_HSSI_DIFF},
        {"QSFPD_TX_p[3]", "D1", OUT, IOSTD_HSSI_DIFF},
        {"QSFPA_SDA", "Y9", IO, IOSTD_1V8},
        {"RZQ_DDR3_B", "BB15", IN, IOSTD_1V5},
        {"RZQ_QDRII_D", "K37", IN, IOSTD_1V8},
        {"SI5340A_RST_n", "AN6", OUT, IOSTD_1V8},
        {"SI5340B_OE_n", "AL31", OUT, IOSTD_1V5},
        {"SMA_CLKOUT", "AA36", OUT, IOSTD_1V8},
        {"SW[1]", "AM27", IN, IOSTD_1V5},
        {"TEMP_OVERT_n", "AW11", IN, IOSTD_1V5},
    });
    const TConnector* qdr = Group(*b, "QDRIIB");
    // QDRIIB pins start with the address bus. Byte enable 0 is at index 22, and WPS_n is last of
    // 70 at index 69.
    EXPECT_EQ(qdr->GetPin(0)->Name(), "QDRIIB_A[0]");
    EXPECT_EQ(qdr->GetPin(22)->Name(), "QDRIIB_BWS_n[0]");
    EXPECT_EQ(qdr->GetPin(69)->Name(), "QDRIIB_WPS_n");
}

TEST(TamblinPinTable, GroupsThatFollowFlagsAndIndexes) {
    struct Case {
        const char* What;
        std::function<void(TAMBLIN_CONFIG&)> Change;
        std::vector<std::string> Groups;
    } cases[] = {
        {"on-board PCIe clock without its frequency", [](TAMBLIN_CONFIG& r) { r.bPceiClk = 1; }, {}},
        {"on-board PCIe clock with its frequency",
         [](TAMBLIN_CONFIG& r) {
             r.bPceiClk = 1;
             r.nSi5340BIndex[2] = 1;
         },
         {"PCIe On-Board Ref Clock", "SI5340B"}},
        {"one QDRII+ SRAM with its frequency",
         [](TAMBLIN_CONFIG& r) {
             r.bQdrB = 1;
             r.nSi5340BIndex[1] = 2;
         },
         {"QDRIIB", "RZQ", "SI5340B"}},
        {"a cage's frequency without its cage", [](TAMBLIN_CONFIG& r) { r.nSi5340AIndex[1] = 3; }, {"SI5340A"}},
        {"DDR3 B alone", [](TAMBLIN_CONFIG& r) { r.bDDR3_1 = 1; }, {"DDR3 SODIMM", "RZQ"}},
        {"QSFP+ C with no frequency", [](TAMBLIN_CONFIG& r) { r.bQsfpC = 1; }, {"QSFPC"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        TAMBLIN_CONFIG r = Bare();
        k.Change(r);
        auto b = Fill(r);
        ASSERT_TRUE(b);
        EXPECT_EQ(GroupNames(*b), k.Groups);
        // RZQ, when present, always has six pins, whether one memory or several asked for it.
        if (const TConnector* rzq = Group(*b, "RZQ")) {
            EXPECT_EQ(rzq->PinCount(), 6);
        }
    }
    TAMBLIN_CONFIG r = Bare();
    r.bQdrB = 1;
    r.nSi5340BIndex[1] = 2;
    // QDRII index 2 gives 250 MHz on the chosen memory's reference clock.
    EXPECT_EQ(ClockOf(FindPin(*Fill(r), "QDRIIB_REFCLK_p")), "250.000000 MHz");
}

TEST(TamblinPinTable, ReferenceClocksOfUnusedOutputsArePlainPins) {
    TAMBLIN_CONFIG r = Bare();
    r.bQsfpC = r.bQdrA = r.bDDR3_0 = 1;
    // Only cage A's index is set, so cage C has no frequency. The Si5340B indexes are 0, so the
    // QDRII and DDR3 clocks also stay plain pins.
    r.nSi5340AIndex[0] = 2;  // another cage's output
    auto b = Fill(r);
    ASSERT_TRUE(b);
    for (const char* name : {"QSFPC_REFCLK_p", "QDRIIA_REFCLK_p", "DDR3A_REFCLK_p"}) {
        const TPin* pin = FindPin(*b, name);
        ASSERT_NE(pin, nullptr) << name;
        EXPECT_EQ(pin->IsClock(), 0) << name;
        EXPECT_TRUE(pin->ClockPeriodText().empty()) << name;
    }
}

TEST(TamblinPinTable, Ddr3SocketsKeepTheirReferenceClockAfterTheModule) {
    TAMBLIN_CONFIG r = Bare();
    r.bDDR3_0 = r.bDDR3_1 = 1;
    // Both sockets share DDR3 index 1, which gives 200 MHz.
    r.nSi5340BIndex[0] = 1;
    auto b = Fill(r);
    ASSERT_TRUE(b);
    struct Socket {
        const char* Description;
        int MasterId;
        const char *Pos4, *Pos202, *Clock;
    } sockets[] = {{"DDR3 SODIMM_A", MASTER_CONN_DDR3_SODIMM_A, "AH35", "AT35", "DDR3A_REFCLK_p"},
                   {"DDR3 SODIMM_B", MASTER_CONN_DDR3_SODIMM_B, "AM20", "AP16", "DDR3B_REFCLK_p"}};
    for (int i = 0; i < 2; ++i) {
        const TConnector* c = b->GetConnector(i);
        EXPECT_EQ(c->Name(), "DDR3 SODIMM");
        EXPECT_EQ(c->Description(), sockets[i].Description);
        EXPECT_EQ(c->Type(), CONNECTOR_DDR3_SODIMM);
        EXPECT_EQ(c->IsMaster(), 1);
        EXPECT_EQ(c->MasterId(), sockets[i].MasterId);
        ASSERT_EQ(c->PinCount(), 205);
        // 125 located slots are the socket's 124 located positions plus the reference clock at
        // 205.
        EXPECT_EQ(LocatedSlots(c), 125);
        EXPECT_EQ(PinAtPosition(c, 4)->Location(), sockets[i].Pos4);
        EXPECT_EQ(PinAtPosition(c, 202)->Location(), sockets[i].Pos202);
        for (int empty : {1, 3, 122, 128, 197, 199, 201, 203, 204}) EXPECT_EQ(PinAtPosition(c, empty), nullptr);
        EXPECT_EQ(PinAtPosition(c, 205)->Name(), sockets[i].Clock);
        EXPECT_EQ(ClockOf(PinAtPosition(c, 205)), "200.000000 MHz");
    }
    // The module fills the 124 located positions; the clock stays.
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_A, true, "DDR3A_"));
    const TConnector* a = b->GetConnector(0);
    int merged = 0;
    // Indexes 0 to 203 leave out the last of the 205 slots, which is checked on its own below.
    for (int s = 0; s < 204; ++s) {
        const TPin* p = a->GetPin(s);
        if (!p || !p->IsActive()) continue;
        ++merged;
        EXPECT_EQ(p->Name().rfind("DDR3A_", 0), 0u) << p->Name();
        EXPECT_FALSE(p->Location().empty());
    }
    EXPECT_GT(merged, 100);
    const TPin* clock = PinAtPosition(a, 205);
    EXPECT_EQ(clock->Name(), "DDR3A_REFCLK_p");
    EXPECT_EQ(clock->Location(), "AV33");
    EXPECT_EQ(clock->Direction(), PIN_DIR_INPUT);
    EXPECT_EQ(ClockOf(clock), "200.000000 MHz");
}

TEST(TamblinPinTable, RecordsOfAnotherBoardOrWithUnknownChoicesAreRefused) {
    struct Case {
        const char* What;
        std::function<void(TAMBLIN_CONFIG&)> Change;
    } cases[] = {
        {"Hollent's id", [](TAMBLIN_CONFIG& r) { r.BoardId = MAINBOARD_HOLLENT; }},
        {"size 187", [](TAMBLIN_CONFIG& r) { r.Size = 187; }},
        {"Si5340A index 8 on cage D", [](TAMBLIN_CONFIG& r) { r.nSi5340AIndex[3] = 8; }},
        {"Si5340A index -1 on cage A", [](TAMBLIN_CONFIG& r) { r.nSi5340AIndex[0] = -1; }},
        {"DDR3 index 4", [](TAMBLIN_CONFIG& r) { r.nSi5340BIndex[0] = 4; }},
        {"QDRII index 4", [](TAMBLIN_CONFIG& r) { r.nSi5340BIndex[1] = 4; }},
        {"on-board PCIe index 2", [](TAMBLIN_CONFIG& r) { r.nSi5340BIndex[2] = 2; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        TAMBLIN_CONFIG r = AllSetting();
        k.Change(r);
        TMainBoard board;
        EXPECT_FALSE(CONFIG_TAMBLIN(&board, r));
        // A refused record adds no group to the board.
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

// Whole projects through the outside tools: All Setting with both modules
// merged, and a spread of frequency choices whose clocks the timing file holds.
TEST(TamblinProjects, AllSettingWithBothModulesPassesTheTools) {
    auto b = Fill(AllSetting());
    ASSERT_TRUE(b);
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_A, true, "DDR3A_"));
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_B, true, "DDR3B_"));
    Project p(std::move(b), "Tamblin");
    p.PassesTheTools();
    // These settings produce no IP files.
    EXPECT_TRUE(p.IpFiles().empty());
    // The settings file terminates the reference clocks that the flags name.
    const std::string qsf = p.Text(".qsf");
    // Termination and coupling lines appear only for reference clocks whose flags are set; All
    // Setting sets them all.
    EXPECT_NE(qsf.find("INPUT_TERMINATION DIFFERENTIAL -to DDR3A_REFCLK_p"), std::string::npos);
    EXPECT_NE(qsf.find("AC_COUPLING -to QSFPD_REFCLK_p"), std::string::npos);
}

TEST(TamblinProjects, FrequencyChoicesBecomeTheTimingFilesClocks) {
    struct Case {
        const char* Name;
        i32 Qsfp, Ddr3, Qdr2;
        std::map<std::string, std::string> RefClocks;
    } cases[] = {
        {"none", 0, 0, 0, {}},
        {"si5340a", 3, 0, 0, {{"QSFPA_REFCLK_p", "156.250000 MHz"}}},
        {"si5340b", 0, 2, 3, {{"DDR3B_REFCLK_p", "233.333000 MHz"}, {"QDRIIC_REFCLK_p", "275.000000 MHz"}}},
        {"all", 6, 1, 1,
         {{"QSFPA_REFCLK_p", "322.265000 MHz"}, {"DDR3B_REFCLK_p", "200.000000 MHz"},
          {"QDRIIC_REFCLK_p", "200.000000 MHz"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TAMBLIN_CONFIG r = Bare();
        SetRecordText(r.szProjectName, k.Name);
        // One cage, one DDR3 socket and one QDRII memory, so each index maps to exactly one
        // reference clock.
        r.bQsfpA = r.bDDR3_1 = r.bQdrC = 1;
        r.nSi5340AIndex[0] = k.Qsfp;
        r.nSi5340BIndex[0] = k.Ddr3;
        r.nSi5340BIndex[1] = k.Qdr2;
        auto b = Fill(r);
        ASSERT_TRUE(b);
        ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_B, true, "DDR3B_"));
        Project p(std::move(b), k.Name);
        ASSERT_TRUE(p.Ok());
        // SdcClocks maps pin name to frequency. The none case is empty because index 0 leaves
        // those pins plain. In the all case, Si5340A index 6 gives 322.265 MHz, and index 1 gives
        // 200 MHz for both DDR3 and QDRII.
        EXPECT_EQ(p.SdcClocks(), k.RefClocks);
        p.PassesTheTools();
    }
}
