/*
 * Checks CONFIG_HOLLENT, which builds a TMainBoard from a HOLLENT_CONFIG record of group flags,
 * eight PLL item indices, a board type, four FMC card ids and one GPIO card id. Defaults(),
 * Everything() and Bare() supply the starting records, and Fill() returns null when CONFIG_HOLLENT
 * refuses a record. The tests read back the board's identity, its group order and counts, pins
 * found by name, clock texts, and the DDR3, FMC and GPIO master connectors. Further tests cover
 * refused records and whole projects with their cards attached, including which IP files they
 * produce and whether the PLL controller appears.
 */
#include <gtest/gtest.h>

#include "boards/stratix_v/CONFIG_HOLLENT.h"
#include "tests/boards/StratixVTestSupport.h"

using namespace s5_test;

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The trailing spaces are part of the stored group names, so they are kept here for the
// comparisons to match.
const char* const kSharedI2c = "I2C for Temperature-Sensor or Fan-Control or Power-Monitor ";
const char* const kSharedBus = "Share Bus for Flash and SSRAM ";
const char* const kRzq = "RZQ for FMC or DDR3 ";

// The form's defaults: every box but DDR3, PCIe, the SATA ports and the
// programmable PLL; the PLL's remembered items; no card.
HOLLENT_CONFIG Defaults() {
    HOLLENT_CONFIG r = Blank<HOLLENT_CONFIG>(MAINBOARD_HOLLENT);
    SetRecordText(r.szProjectName, "Hollent");
    // These are twelve flags. The two shared groups, the I2C bus and the flash/SSRAM bus, come
    // along with their users, which makes the fourteen names expected in the first test.
    r.bOSC = r.bLED = r.bButton = r.bSwitch = r.bSma = r.bTemp = r.bPower = r.bUart2Usb = r.bSdcard = r.bFan =
        r.bSSRAM = r.bFlash = 1;
    // One item index for each of the HOLLENT_PLL_NUM entries.
    // RecordsOfAnotherBoardOrWithUnknownChoicesAreRefused shows that some values out of range for
    // an entry make the record be refused.
    const u8 pll[HOLLENT_PLL_NUM] = {2, 8, 2, 8, 1, 1, 0, 1};
    std::memcpy(r.nPllIndex, pll, sizeof pll);
    return r;
}

// Every box, a card on every connector.
HOLLENT_CONFIG Everything() {
    HOLLENT_CONFIG r = Defaults();
    // Ticks the flags that lie from bOSC to bExtPLL. The "External PLL" group in
    // EveryGroupInItsOrder shows that the PLL flag ends up set.
    TickAll(r, offsetof(HOLLENT_CONFIG, bOSC), offsetof(HOLLENT_CONFIG, bExtPLL));
    // Ports A and D carry the same card, and MastersOfTheMemoryTheFmcPortsAndTheHeader finds the
    // same count of located slots on both (134).
    const u8 fmc[HOLLENT_FMC_NUM] = {DAUGHTER_FMC_HPC_VITA_XCVR, DAUGHTER_FMC_HPC_DEFAULT, DAUGHTER_FMC_HPC_VITA,
                                     DAUGHTER_FMC_HPC_VITA_XCVR};
    std::memcpy(r.nFMCDaughterId, fmc, sizeof fmc);
    r.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    return r;
}

// No flag, no card and all PLL items at zero, so each case in GroupsThatFollowFlagsAndCards adds
// only what it changes.
HOLLENT_CONFIG Bare() { return Blank<HOLLENT_CONFIG>(MAINBOARD_HOLLENT); }

std::unique_ptr<TMainBoard> Fill(const HOLLENT_CONFIG& r) {
    auto board = std::make_unique<TMainBoard>();
    // A refused record gives null, so callers can ASSERT_TRUE on the pointer before using it.
    if (!CONFIG_HOLLENT(board.get(), r)) return nullptr;
    return board;
}

}  // namespace

TEST(HollentPinTable, DefaultsGiveIdentityAndTheDefaultGroups) {
    auto b = Fill(Defaults());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetBoardId(), MAINBOARD_HOLLENT);
    EXPECT_EQ(b->GetFamily(), "Stratix V");
    EXPECT_EQ(b->GetDevice(), "5SGXEA7N2F45C2");
    EXPECT_EQ(b->GetPackage(), "FBGA");
    EXPECT_EQ(b->GetPinCount(), 1932);
    EXPECT_EQ(b->GetSpeedGradeText(), "C2");
    EXPECT_EQ(GroupNames(*b),
              (std::vector<std::string>{"KEY", kSharedI2c, "FAN", "FLASH", kSharedBus, "LED", "CLOCK",
                                        "POWER Monitor", "SD Card", "SMA", "SSRAM", "SW", "Temperature",
                                        "Uart to Usb"}));
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{5, 2, 1, 7, 42, 4, 7, 1, 6, 2, 8, 4, 2, 2}));
    const HOLLENT_CONFIG defaults = Defaults();
    // The board keeps a byte-for-byte copy of the record it was filled from.
    EXPECT_EQ(std::memcmp(&b->m_HollentConfig, &defaults, sizeof defaults), 0);
}

TEST(HollentPinTable, DeviceFollowsTheBoardType) {
    const struct {
        u8 Type;
        const char* Device;
    } cases[] = {{0, "5SGXEA7N2F45C2"}, {1, "5SGXEABN2F45C2"}, {2, "5SGXEA7N2F45C2"}, {255, "5SGXEA7N2F45C2"}};
    for (const auto& k : cases) {
        HOLLENT_CONFIG r = Defaults();
        r.nBoardType = k.Type;
        auto b = Fill(r);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->GetDevice(), k.Device) << int(k.Type);
    }
}

TEST(HollentPinTable, EveryGroupInItsOrder) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    // "External PLL" sits between LED and CLOCK. The four FMC masters, their shared "FMC I2C "
    // group and the GPIO master come after all the flag groups.
    EXPECT_EQ(GroupNames(*b),
              (std::vector<std::string>{"KEY", kSharedI2c, "DDR3 SODIMM", "FAN", "FLASH", kSharedBus, "LED",
                                        "External PLL", "CLOCK", "PCIE", "POWER Monitor", kRzq, "Sata Device",
                                        "Sata Host", "SD Card", "SMA", "SSRAM", "SW", "Temperature", "Uart to Usb",
                                        "FMCA", "FMCB", "FMCC", "FMCD", "FMC I2C ", "GPIO"}));
    // The DDR3 and FMC figures count slots, not located pins (125 of 205 and 134 or 164 of 400 in
    // the master test), which is why the total is larger than the package's 1932 pins.
    EXPECT_EQ(PinCounts(*b), (std::vector<int>{5, 2, 205, 1, 7, 42, 4, 4, 7, 12, 1, 2, 3, 3, 6, 2, 8, 4, 2, 2, 400,
                                               400, 400, 400, 2, 40}));
    EXPECT_TRUE(SharedLocations(*b).empty());
}

TEST(HollentPinTable, PinsCarryLocationsDirectionsAndStandards) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    // Pins are looked up by name alone. Standards differ within a group: the External PLL pins mix
    // 2.5 V and 1.5 V, and the oscillators sit on both.
    ExpectPins(*b, {
        {"BUTTON[3]", "BB9", IN, IOSTD_1V5},
        {"CPU_RESET_n", "BC37", IN, IOSTD_2V5},
        {"FPGA_I2C_SDA", "AP9", IO, IOSTD_1V5},
        {"DDR3_REFCLK_p", "BB33", IN, IOSTD_LVDS},
        {"FAN_ALERT_n", "AM11", IN, IOSTD_1V5},
        {"FLASH_RDY_BSY_n", "AU25", IN, IOSTD_2V5},
        {"FLASH_WE_n", "AT12", OUT, IOSTD_2V5},
        {"FSM_A[1]", "AE11", OUT, IOSTD_2V5},
        {"FSM_A[26]", "AJ11", OUT, IOSTD_2V5},
        {"FSM_D[15]", "AV10", IO, IOSTD_2V5},
        {"LED[0]", "AT32", OUT, IOSTD_1V5},
        {"LMK04906_DATAIN", "BD25", OUT, IOSTD_2V5},
        {"LMK04906_LE", "AT33", OUT, IOSTD_1V5},
        {"LMK04906_DATAOUT", "BC29", IN, IOSTD_1V5},
        {"OSC_50_B4A", "AP10", IN, IOSTD_1V5},
        {"OSC_50_B8D", "R25", IN, IOSTD_2V5},
        {"PCIE_ONBOARD_REFCLK_p", "AH39", IN, IOSTD_LVDS},
        {"PCIE_REFCLK_p", "AK38", IN, IOSTD_HCSL},
        {"PCIE_TX_p[3]", "AU41", OUT, IOSTD_1V4_PCML},
        {"POWER_MONITOR_ALERT", "AY9", IN, IOSTD_1V5},
        {"RZQ_FMC", "H9", IN, IOSTD_2V5},
        {"SATA_DEVICE_RX_p", "BB2", IN, IOSTD_1V4_PCML},
        {"SATA_HOST_REFCLK_p", "AH6", IN, IOSTD_LVDS},
        {"SD_DATA[3]", "AW37", IO, IOSTD_2V5},
        {"SMA_CLKOUT_p", "AV8", OUT, IOSTD_1V5},
        {"SSRAM_WE_n", "AV11", OUT, IOSTD_2V5},
        {"SW[2]", "AK9", IN, IOSTD_1V5},
        {"TEMP_OVERT_n", "AR9", IN, IOSTD_1V5},
        {"UART_TX", "T26", OUT, IOSTD_2V5},
        {"FMC_SDA", "F28", IO, IOSTD_2V5},
    });
    // Only the seven oscillators are clocks.
    int clocks = 0;
    // Every slot of every group is visited. A master connector can return null for an empty slot,
    // so p is checked before use.
    for (int g = 0; g < b->ConnectorCount(); ++g)
        for (int s = 0; s < b->GetConnector(g)->PinCount(); ++s) {
            const TPin* p = b->GetConnector(g)->GetPin(s);
            if (p && p->IsClock()) {
                ++clocks;
                // Every clock found must give the same period text.
                EXPECT_EQ(ClockOf(p), "50.000000 MHz") << p->Name();
            }
        }
    EXPECT_EQ(clocks, 7);
}

TEST(HollentPinTable, GroupsThatFollowFlagsAndCards) {
    struct Case {
        const char* What;
        std::function<void(HOLLENT_CONFIG&)> Change;
        std::vector<std::string> Groups;
    } cases[] = {
        {"only the power monitor on the shared I2C bus", [](HOLLENT_CONFIG& r) { r.bPower = 1; },
         {kSharedI2c, "POWER Monitor"}},
        {"SSRAM without flash", [](HOLLENT_CONFIG& r) { r.bSSRAM = 1; }, {kSharedBus, "SSRAM"}},
        {"a card only on FMC-C", [](HOLLENT_CONFIG& r) { r.nFMCDaughterId[2] = DAUGHTER_FMC_HPC_DEFAULT; },
         {kRzq, "FMCC", "FMC I2C "}},
        {"DDR3 alone", [](HOLLENT_CONFIG& r) { r.bDDR3 = 1; }, {"DDR3 SODIMM", kRzq}},
        {"the programmable PLL with the CLOCK group",
         [](HOLLENT_CONFIG& r) { r.bExtPLL = r.bLED = r.bOSC = 1; }, {"LED", "External PLL", "CLOCK"}},
        // The PLL's controller needs its clock even with CLOCK unticked.
        {"the programmable PLL alone", [](HOLLENT_CONFIG& r) { r.bExtPLL = 1; }, {"External PLL", "CLOCK"}},
        {"the GPIO Default card", [](HOLLENT_CONFIG& r) { r.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT; }, {"GPIO"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        HOLLENT_CONFIG r = Bare();
        k.Change(r);
        auto b = Fill(r);
        ASSERT_TRUE(b);
        EXPECT_EQ(GroupNames(*b), k.Groups);
    }
    // With only the PLL flag set, the CLOCK group holds exactly one oscillator, and that pin still
    // reports a clock period.
    HOLLENT_CONFIG r = Bare();
    r.bExtPLL = 1;
    auto b = Fill(r);
    ASSERT_EQ(Group(*b, "CLOCK")->PinCount(), 1);
    ExpectPins(*b, {{"OSC_50_B3B", "AW35", IN, IOSTD_1V5}});
    EXPECT_EQ(ClockOf(FindPin(*b, "OSC_50_B3B")), "50.000000 MHz");
}

TEST(HollentPinTable, MastersOfTheMemoryTheFmcPortsAndTheHeader) {
    auto b = Fill(Everything());
    ASSERT_TRUE(b);
    const TConnector* ddr3 = b->FindMasterConnector(MASTER_CONN_DDR3_SODIMM_A);
    ASSERT_NE(ddr3, nullptr);
    EXPECT_EQ(ddr3->Name(), "DDR3 SODIMM");
    EXPECT_EQ(ddr3->Description(), "DDR3 SODIMM");
    EXPECT_EQ(ddr3->Type(), CONNECTOR_DDR3_SODIMM);
    // The module has 205 slots, but only 125 of them are located.
    ASSERT_EQ(ddr3->PinCount(), 205);
    EXPECT_EQ(LocatedSlots(ddr3), 125);
    EXPECT_EQ(PinAtPosition(ddr3, 4)->Location(), "AH31");
    EXPECT_EQ(PinAtPosition(ddr3, 202)->Location(), "AT29");
    EXPECT_EQ(PinAtPosition(ddr3, 205)->Name(), "DDR3_REFCLK_p");
    // DDR3_REFCLK_p is a reference clock input, yet it is not flagged as a clock, which keeps it
    // out of the count of seven clocks.
    EXPECT_EQ(PinAtPosition(ddr3, 205)->IsClock(), 0);

    const struct {
        int Port;
        int Located;
        int Position;
        const char* Location;
    } fmc[] = {{0, 134, 90, "U18"}, {1, 164, 2, "AM43"}, {2, 164, 379, "C4"}, {3, 134, 341, "R19"}};
    for (const auto& k : fmc) {
        // Port masters are consecutive from MASTER_CONN_FMC_A, and their names are built the same
        // way, 'A' + port giving FMCA to FMCD.
        const TConnector* m = b->FindMasterConnector(MASTER_CONN_FMC_A + k.Port);
        ASSERT_NE(m, nullptr) << k.Port;
        const std::string name = platform::Format("FMC%c", 'A' + k.Port);
        EXPECT_EQ(m->Name(), name);
        // Calls Everything() again only to read the card expected on this port.
        const int card = Everything().nFMCDaughterId[k.Port];
        EXPECT_EQ(m->Description(), name + " connect to " + TDaughterBoard::BoardName(card));
        EXPECT_EQ(m->Type(), CONNECTOR_FMC_HPC);
        EXPECT_EQ(m->IsMaster(), 1);
        ASSERT_EQ(m->PinCount(), 400);
        EXPECT_EQ(LocatedSlots(m), k.Located) << name;
        EXPECT_EQ(PinAtPosition(m, k.Position)->Location(), k.Location) << name;
        // Position 400 has no pin on any port, and FMC-A also leaves position 80 empty.
        EXPECT_EQ(PinAtPosition(m, 400), nullptr) << name;
    }
    EXPECT_EQ(PinAtPosition(b->FindMasterConnector(MASTER_CONN_FMC_A), 80), nullptr);

    const TConnector* gpio = b->FindMasterConnector(MASTER_CONN_GPIO_0);
    ASSERT_NE(gpio, nullptr);
    EXPECT_EQ(gpio->Name(), "GPIO");
    EXPECT_EQ(gpio->Description(), "GPIO connect to GPIO Default");
    EXPECT_EQ(gpio->Type(), CONNECTOR_GPIO40);
    ASSERT_EQ(gpio->PinCount(), 40);
    EXPECT_EQ(LocatedSlots(gpio), 36);
    // The four unlocated header positions come back as null, not as pins without a location.
    for (int empty : {11, 12, 29, 30}) EXPECT_EQ(PinAtPosition(gpio, empty), nullptr);
    EXPECT_EQ(PinAtPosition(gpio, 1)->Location(), "AU36");
    EXPECT_EQ(PinAtPosition(gpio, 40)->Location(), "AR24");
}

TEST(HollentPinTable, RecordsOfAnotherBoardOrWithUnknownChoicesAreRefused) {
    struct Case {
        const char* What;
        std::function<void(HOLLENT_CONFIG&)> Change;
    } cases[] = {
        {"Tamblin's id", [](HOLLENT_CONFIG& r) { r.BoardId = MAINBOARD_TAMBLIN; }},
        {"size 807", [](HOLLENT_CONFIG& r) { r.Size = 807; }},
        {"FMCA_REFCLK_0 item 4", [](HOLLENT_CONFIG& r) { r.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0] = 4; }},
        {"FMCD_REFCLK_1 item 9", [](HOLLENT_CONFIG& r) { r.nPllIndex[HOLLENT_PLL_FMCD_REFCLK_1] = 9; }},
        {"DDR3_REFCLK item 2", [](HOLLENT_CONFIG& r) { r.nPllIndex[HOLLENT_PLL_DDR3_REFCLK] = 2; }},
        {"GPIO card 58, no card", [](HOLLENT_CONFIG& r) { r.nGpioDaughterId = 58; }},
        {"FMC-D card 99", [](HOLLENT_CONFIG& r) { r.nFMCDaughterId[3] = 99; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        // Every case starts from the full record, so only the one change can cause the refusal,
        // and a refused record must leave the board without connectors.
        HOLLENT_CONFIG r = Everything();
        k.Change(r);
        TMainBoard board;
        EXPECT_FALSE(CONFIG_HOLLENT(&board, r));
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

// Whole projects through the outside tools: every group with a card on each
// FMC port, on the header and the DDR3 module merged; the programmable PLL
// with and without the CLOCK group elaborates with its controller.
TEST(HollentProjects, EveryGroupWithCardsEverywherePassesTheTools) {
    const HOLLENT_CONFIG r = Everything();
    auto b = Fill(r);
    ASSERT_TRUE(b);
    // Each port gets its own card at 3.3 V LVTTL with a prefix of FMCA_ to FMCD_, so pin names
    // from different ports cannot collide.
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) {
        const std::string prefix = platform::Format("FMC%c_", 'A' + i);
        ASSERT_TRUE(AttachCard(*b, MASTER_CONN_FMC_A + i, r.nFMCDaughterId[i], IOSTD_3V3_LVTTL, prefix.c_str())) << i;
    }
    ASSERT_TRUE(AttachCard(*b, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, IOSTD_2V5, ""));
    ASSERT_TRUE(AttachDdr3(*b, MASTER_CONN_DDR3_SODIMM_A, false, "DDR3_"));
    // The board is handed over to Project, so b must not be used after this line.
    Project p(std::move(b), "Hollent");
    p.PassesTheTools();
    // The programmable PLL's controller is the only IP file this project produces.
    EXPECT_EQ(p.IpFiles(), (std::set<std::string>{"Hollent_EXT_PLL_CTRL.v"}));
}

TEST(HollentProjects, ProgrammablePllElaboratesWithItsController) {
    struct Case {
        const char* Name;
        bool Pll, Clock;
        std::set<std::string> Files;
    } cases[] = {
        {"no_pll", false, true, {}},
        {"pll", true, true, {"Hollent_EXT_PLL_CTRL.v"}},
        {"pll_without_clock", true, false, {"Hollent_EXT_PLL_CTRL.v"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        HOLLENT_CONFIG r = Bare();
        SetRecordText(r.szProjectName, k.Name);
        r.bExtPLL = k.Pll;
        // Toggling bOSC together with bExtPLL covers the PLL both with and without the CLOCK group
        // ticked.
        r.bOSC = k.Clock;
        r.bSataHost = 1;
        r.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0] = 3;
        r.nPllIndex[HOLLENT_PLL_SATA_HOST_REFCLK] = 1;
        // Fill can return null; p.Ok() catches that before anything is read.
        Project p(Fill(r), k.Name);
        ASSERT_TRUE(p.Ok());
        EXPECT_EQ(p.IpFiles(), k.Files);
        // The controller's instance appears in the Verilog text exactly when the PLL flag is set.
        EXPECT_EQ(p.Text(".v").find("ext_pll_ctrl ") != std::string::npos, k.Pll);
        // OSC_50_B3B is constrained as a clock in all three cases: through CLOCK when the PLL is
        // off, and through the PLL even when CLOCK is unticked.
        EXPECT_EQ(p.SdcClocks().count("OSC_50_B3B"), 1u);
        p.PassesTheTools();
    }
}
