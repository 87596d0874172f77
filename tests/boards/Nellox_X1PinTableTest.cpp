// Nellox_X1's pin table: the record copy, variants, groups (with the reduced
// clock and reset groups of the external PLL), the masters of the DDR2
// sockets, GPIO headers and HSMC ports, refusals and whole projects with the
// PLL controller on and off.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ConfigBase.h"
#include "boards/stratix_iv/CONFIG_NELLOX_X1.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "tests/boards/BoardProjects.h"
#include "tests/boards/MasterChecks.h"
#include "tests/generator/OutsideTools.h"

using namespace pin_check;

namespace {

// The record of the form's defaults.
NELLOX_X1_CONFIG Defaults() {
    // NELLOX_X1_CONFIG is cleared with memset first, so card ids, prefixes, the variant and every
    // flag not set below start at zero.
    NELLOX_X1_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_NELLOX_X1;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Nellox");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSlideSwitch = c.bEthernet = c.bSDCARD = c.bUsbOTG =
        c.bCurrent = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = c.bEEPROM = c.bExtPLL = c.bRs232 = 1;
    // The three PLL outputs all start at index 4. The projects below try other indices, such as 1,
    // 7, 9 and 12.
    c.nPllIndex[0] = c.nPllIndex[1] = c.nPllIndex[2] = 4;  // "100"
    return c;
}

NELLOX_X1_CONFIG Everything() {
    NELLOX_X1_CONFIG c = Defaults();
    // Everything adds the optional groups that the defaults leave off: the four SATA ports, SMA,
    // both DDR2 sockets and PCIe.
    c.bSata_0 = c.bSata_1 = c.bSata_2 = c.bSata_3 = c.bSma = c.bDDR2_0 = c.bDDR2_1 = c.bPCIe = 1;
    return c;
}

// No group ticked, the external PLL off.
NELLOX_X1_CONFIG Nothing() {
    NELLOX_X1_CONFIG c = Defaults();
    // The memset clears every byte from bOSC up to, but not including, nPllIndex, which turns off
    // all the flags declared between them, bExtPLL among them. nPllIndex, the card ids and the
    // prefixes keep their Defaults values. A flag declared before bOSC or after nPllIndex would
    // stay set.
    std::memset(&c.bOSC, 0, offsetof(NELLOX_X1_CONFIG, nPllIndex) - offsetof(NELLOX_X1_CONFIG, bOSC));
    return c;
}

std::unique_ptr<TMainBoard> Fill(const NELLOX_X1_CONFIG& c) {
    auto board = std::make_unique<TMainBoard>();
    // A refused record gives nullptr. The refusal test calls CONFIG_NELLOX_X1 itself so that it
    // can also check that the board stays empty.
    if (!CONFIG_NELLOX_X1(board.get(), c)) return nullptr;
    return board;
}

// kDefaultGroups is the group order the defaults give. EveryGroupWithItsPins builds its own list
// from this one, so the two stay in step.
const std::vector<std::string> kDefaultGroups = {
    "CLOCK",
    "External PLL",
    "LED x 8",
    "BUTTON x 4, EXT_IO and CPU_RESET_n",
    "DIP SWITCH x 8",
    "SLIDE SWITCH x 4",
    "SEG7",
    "Temperature",
    "Current",
    "Fan",
    "EEPROM",
    "SDCARD",
    "RS232",
    "Ethernet x 4",
    "Flash and SRAM Address/Data Share Bus",
    "Flash Control",
    "SSRAM Control",
    "3-Ports High-Speed USB OTG",
};

}  // namespace

TEST(Nellox_X1PinTable, BothVariantsAndTheRecordCopy) {
    const char* const devices[] = {"EP4SGX230KF40C2", "EP4SGX530KH40C2"};
    for (u8 variant : {0, 1}) {
        NELLOX_X1_CONFIG c = Everything();
        c.nBoardType = variant;
        // PLL index 9 makes the record differ from the defaults, so the memcmp shows that the
        // board keeps a copy of this exact record.
        c.nPllIndex[2] = 9;
        auto board = Fill(c);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetBoardId(), MAINBOARD_NELLOX_X1);
        EXPECT_EQ(board->GetFamily(), "Stratix IV");
        EXPECT_EQ(board->GetDevice(), devices[variant]);
        EXPECT_EQ(board->GetPackage(), "FBGA");
        EXPECT_EQ(board->GetPinCount(), 1517);
        EXPECT_EQ(board->GetSpeedGrade(), 2);
        EXPECT_EQ(board->GetSpeedGradeText(), "");
        // The external-PLL block and the IP export read the copy.
        EXPECT_EQ(std::memcmp(&board->m_Nellox_X1Config, &c, sizeof c), 0);
    }
}

TEST(Nellox_X1PinTable, DefaultsGiveTheGroupsInOrder) {
    auto board = Fill(Defaults());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GroupNames(*board), kDefaultGroups);
    // BUTTON holds 6 slots: four buttons, then EXT_IO at 5 and CPU_RESET_n at 6. The shared bus
    // holds 41: FSM_D takes slots 1 to 16 and FSM_A[1] to FSM_A[25] take 17 to 41.
    EXPECT_EQ(SlotCounts(*board), (std::vector<int>{9, 2, 8, 6, 8, 4, 16, 3, 6, 1, 2, 7, 4, 21, 41, 7, 8, 59}));
    ExpectPlainGroups(*board);
}

TEST(Nellox_X1PinTable, EveryGroupWithItsPins) {
    auto board = Fill(Everything());
    ASSERT_NE(board, nullptr);
    std::vector<std::string> groups = kDefaultGroups;
    // SMA comes right after "External PLL". After that insert, "Ethernet x 4" sits at index 14, so
    // PCIe at index 15 lands between Ethernet and the shared bus.
    groups.insert(groups.begin() + 2, "SMA");
    groups.insert(groups.begin() + 15, "PCIe x 8");
    // "DDR2 SODIMM" appears twice and Group finds only the first match. That is why the spot
    // checks below use the RUP/RDN groups and never the socket masters.
    for (const char* g : {"SATA", "DDR2 SODIMM", "DDR2 SODIMM_0 RUP/RDN", "DDR2 SODIMM", "DDR2 SODIMM_1 RUP/RDN"})
        groups.push_back(g);
    EXPECT_EQ(GroupNames(*board), groups);
    // The two "DDR2 SODIMM" entries are masters, which ExpectPlainGroups skips.
    ExpectPlainGroups(*board);
    // Each oscillator bank has its own standard. For example, slot 1 is 2.5 V, slot 2 is 1.8 V and
    // slot 4 is 3.0-V PCI-X.
    const u8 V25 = IOSTD_2V5, V18 = IOSTD_1V8, PCIX = IOSTD_3V0_PCIX, PCML = IOSTD_1V4_PCML;
    ExpectSpots(*board, {
        {"CLOCK", 1, "OSC_50_BANK2", "AC35", PIN_DIR_INPUT, V25, 20},
        {"CLOCK", 2, "OSC_50_BANK3", "AV22", PIN_DIR_INPUT, V18, 20},
        {"CLOCK", 4, "OSC_50_BANK5", "AC6", PIN_DIR_INPUT, PCIX, 20},
        {"CLOCK", 6, "OSC_50_BANK7", "A19", PIN_DIR_INPUT, V18, 20},
        {"CLOCK", 7, "GCLKOUT_FPGA", "AH19", PIN_DIR_OUTPUT, V18},
        {"CLOCK", 9, "PLL_CLKIN_p", "B22", PIN_DIR_INPUT, IOSTD_LVDS},
        {"External PLL", 1, "MAX_I2C_SCLK", "AP24", PIN_DIR_OUTPUT, V18},
        {"External PLL", 2, "MAX_I2C_SDAT", "AN22", PIN_DIR_INOUT, V18},
        {"SMA", 3, "SMA_GXBCLK_p", "W2", PIN_DIR_INPUT, IOSTD_LVDS},
        {"LED x 8", 8, "LED[7]", "N30", PIN_DIR_OUTPUT, V25},
        {"BUTTON x 4, EXT_IO and CPU_RESET_n", 1, "BUTTON[0]", "AH5", PIN_DIR_INPUT, PCIX},
        {"BUTTON x 4, EXT_IO and CPU_RESET_n", 5, "EXT_IO", "AC11", PIN_DIR_INOUT, PCIX},
        {"BUTTON x 4, EXT_IO and CPU_RESET_n", 6, "CPU_RESET_n", "V34", PIN_DIR_INPUT, V25},
        {"DIP SWITCH x 8", 8, "SW[7]", "AG6", PIN_DIR_INPUT, PCIX},
        {"SLIDE SWITCH x 4", 2, "SLIDE_SW[1]", "K7", PIN_DIR_INPUT, V25},
        {"SLIDE SWITCH x 4", 3, "SLIDE_SW[2]", "AK6", PIN_DIR_INPUT, PCIX},
        {"SLIDE SWITCH x 4", 4, "SLIDE_SW[3]", "L7", PIN_DIR_INPUT, V25},
        {"SEG7", 8, "SEG0_DP", "AL34", PIN_DIR_OUTPUT, V25},
        {"SEG7", 16, "SEG1_DP", "AL35", PIN_DIR_OUTPUT, V25},
        {"Temperature", 2, "TEMP_SMDAT", "AP18", PIN_DIR_INOUT, V18},
        {"Current", 6, "CSENSE_CS_n[1]", "AG15", PIN_DIR_OUTPUT, V18},
        {"Fan", 1, "FAN_CTRL", "AP20", PIN_DIR_OUTPUT, V18},
        {"EEPROM", 2, "EEP_SDA", "F33", PIN_DIR_INOUT, V25},
        {"SDCARD", 7, "SD_DAT[3]", "AU20", PIN_DIR_INOUT, V18},
        {"RS232", 4, "UART_CTS", "AN35", PIN_DIR_OUTPUT, V25},
        {"Ethernet x 4", 1, "ETH_RX_p[0]", "U31", PIN_DIR_INPUT, IOSTD_LVDS},
        {"Ethernet x 4", 5, "ETH_INT_n[0]", "B20", PIN_DIR_INPUT, V18},
        {"Ethernet x 4", 6, "ETH_RX_p[1]", "N33", PIN_DIR_INPUT, IOSTD_LVDS},
        {"Ethernet x 4", 10, "ETH_INT_n[1]", "AG30", PIN_DIR_INPUT, V25},
        {"Ethernet x 4", 19, "ETH_MDC[3]", "N7", PIN_DIR_OUTPUT, V25},
        {"Ethernet x 4", 21, "ETH_RST_n", "V29", PIN_DIR_OUTPUT, V25},
        {"PCIe x 8", 1, "PCIE_RX_p[0]", "AU38", PIN_DIR_INPUT, PCML},
        {"PCIe x 8", 16, "PCIE_TX_p[7]", "P36", PIN_DIR_OUTPUT, PCML},
        {"PCIe x 8", 17, "PCIE_REFCLK_p", "AN38", PIN_DIR_INPUT, IOSTD_HCSL},
        {"PCIe x 8", 21, "PCIE_SMBDAT", "W33", PIN_DIR_INOUT, V25},
        {"Flash and SRAM Address/Data Share Bus", 1, "FSM_D[0]", "K29", PIN_DIR_INOUT, V25},
        {"Flash and SRAM Address/Data Share Bus", 17, "FSM_A[1]", "G22", PIN_DIR_OUTPUT, V25},
        {"Flash and SRAM Address/Data Share Bus", 36, "FSM_A[20]", "T28", PIN_DIR_OUTPUT, V25},
        {"Flash and SRAM Address/Data Share Bus", 41, "FSM_A[25]", "C22", PIN_DIR_OUTPUT, V25},
        {"Flash Control", 1, "FLASH_RYBY_n", "G21", PIN_DIR_INPUT, V25},
        {"Flash Control", 7, "FLASH_CE_n", "F23", PIN_DIR_OUTPUT, V25},
        {"SSRAM Control", 8, "SSRAM_ADV", "H35", PIN_DIR_OUTPUT, V25},
        {"3-Ports High-Speed USB OTG", 32, "OTG_D[31]", "L26", PIN_DIR_INOUT, V18},
        {"3-Ports High-Speed USB OTG", 33, "OTG_A[1]", "K26", PIN_DIR_OUTPUT, V18},
        {"3-Ports High-Speed USB OTG", 50, "OTG_CS_n", "P19", PIN_DIR_OUTPUT, V18},
        {"3-Ports High-Speed USB OTG", 52, "OTG_DC_DREQ", "AP21", PIN_DIR_INPUT, V18},
        {"3-Ports High-Speed USB OTG", 59, "OTG_WE_n", "AR22", PIN_DIR_OUTPUT, V18},
        {"SATA", 1, "SATA_HOST_RX_p[0]", "AR2", PIN_DIR_INPUT, PCML},
        {"SATA", 8, "SATA_DEVICE_TX_p[1]", "AH4", PIN_DIR_OUTPUT, PCML},
        {"SATA", 9, "SATA_REFCLK_p", "AN2", PIN_DIR_INPUT, PCML},
        {"DDR2 SODIMM_0 RUP/RDN", 1, "M1_DDR2_oct_rup", "AF25", PIN_DIR_INPUT, V18},
        {"DDR2 SODIMM_1 RUP/RDN", 2, "M2_DDR2_oct_rdn", "N14", PIN_DIR_INPUT, V18},
    });
}

// The controller needs its clock, reset and two-wire pins whatever else is
// ticked; the shared bus is shorter without the flash; SATA holds only the
// ticked ports.
TEST(Nellox_X1PinTable, GroupsBuiltFromSeveralFlags) {
    // Every case starts from Nothing and sets only its own flags, so each expected list holds just
    // the groups those flags build.
    struct Case {
        const char* What;
        void (*Set)(NELLOX_X1_CONFIG&);
        std::vector<std::string> Groups;
        std::vector<int> Slots;
    } cases[] = {
        {"PLL alone", [](NELLOX_X1_CONFIG& c) { c.bExtPLL = 1; }, {"CLOCK", "External PLL", "CPU_RESET_n"}, {1, 2, 1}},
        {"PLL and buttons", [](NELLOX_X1_CONFIG& c) { c.bExtPLL = c.bButton = 1; },
         {"CLOCK", "External PLL", "BUTTON x 4, EXT_IO and CPU_RESET_n"}, {1, 2, 6}},
        {"clock without PLL", [](NELLOX_X1_CONFIG& c) { c.bOSC = 1; }, {"CLOCK"}, {9}},
        {"SSRAM without flash", [](NELLOX_X1_CONFIG& c) { c.bSSRAM = 1; },
         {"Flash and SRAM Address/Data Share Bus", "SSRAM Control"}, {36, 8}},
        {"flash without SSRAM", [](NELLOX_X1_CONFIG& c) { c.bFlash = 1; },
         {"Flash and SRAM Address/Data Share Bus", "Flash Control"}, {41, 7}},
        {"SATA device 0", [](NELLOX_X1_CONFIG& c) { c.bSata_2 = 1; }, {"SATA"}, {3}},
        {"DDR2 socket 1", [](NELLOX_X1_CONFIG& c) { c.bDDR2_1 = 1; }, {"DDR2 SODIMM", "DDR2 SODIMM_1 RUP/RDN"},
         {200, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        NELLOX_X1_CONFIG c = Nothing();
        k.Set(c);
        auto board = Fill(c);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(GroupNames(*board), k.Groups);
        EXPECT_EQ(SlotCounts(*board), k.Slots);
    }
    NELLOX_X1_CONFIG c = Nothing();
    c.bExtPLL = 1;
    auto board = Fill(c);
    // In the reduced clock group, slot 1 is still OSC_50_BANK2, with the same location and period
    // as in the full group.
    ExpectSpots(*board, {{"CLOCK", 1, "OSC_50_BANK2", "AC35", PIN_DIR_INPUT, IOSTD_2V5, 20},
                         {"CPU_RESET_n", 1, "CPU_RESET_n", "V34", PIN_DIR_INPUT, IOSTD_2V5}});
    // bExtPLL stays on from above. Two ports give 2 + 2 slots plus the reference clock, so
    // SATA_REFCLK_p moves to slot 5.
    c.bSata_1 = c.bSata_3 = 1;
    board = Fill(c);
    ExpectSpots(*board, {{"SATA", 2, "SATA_HOST_TX_p[1]", "AF4", PIN_DIR_OUTPUT, IOSTD_1V4_PCML},
                         {"SATA", 3, "SATA_DEVICE_RX_p[1]", "AJ2", PIN_DIR_INPUT, IOSTD_1V4_PCML},
                         {"SATA", 5, "SATA_REFCLK_p", "AN2", PIN_DIR_INPUT, IOSTD_1V4_PCML}});
}

// Every case starts from Nothing, so the only connectors are the masters, plus an "HSMC I2C" group
// whenever an HSMC card is present.
TEST(Nellox_X1PinTable, MastersOfSocketsHeadersAndPorts) {
    const std::string qor = TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO);
    const std::string sfp = TDaughterBoard::BoardName(DAUGHTER_SFP);
    struct Case {
        const char* What;
        u8 Gpio[2], Hsmc[2];
        std::vector<Master> Masters;
        bool I2c;
    } cases[] = {
        {"an 80-pin card on both headers", {DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO}, {0, 0},
         {{"GPIO_0_1", "GPIO_0_1 connect to " + qor, CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72}}, false},
        {"two 40-pin cards", {DAUGHTER_GPIO_DEFAULT, DAUGHTER_PUJ}, {0, 0},
         {{"GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, 40, 36},
          {"GPIO_1", "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_PUJ), CONNECTOR_GPIO40,
           MASTER_CONN_GPIO_1, 40, 36}},
         false},
        {"a 40-pin card on GPIO-1 only", {0, DAUGHTER_NOVQ}, {0, 0},
         {{"GPIO_1", "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_NOVQ), CONNECTOR_GPIO40,
           MASTER_CONN_GPIO_1, 40, 36}},
         false},
        {"both HSMC ports", {0, 0}, {DAUGHTER_HSMC_DEFAULT, DAUGHTER_SFP},
         {{"HSMC-A", "HSMC-A connect to HSMC Default", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160, 99},
          {"HSMC-B", "HSMC-B connect to " + sfp, CONNECTOR_HSMC, MASTER_CONN_HSMC_B, 160, 114}},
         true},
        {"HSMC-B only", {0, 0}, {0, DAUGHTER_SFP},
         {{"HSMC-B", "HSMC-B connect to " + sfp, CONNECTOR_HSMC, MASTER_CONN_HSMC_B, 160, 114}}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        NELLOX_X1_CONFIG c = Nothing();
        for (int i = 0; i < 2; ++i) {
            c.nGpioDaughterId[i] = k.Gpio[i];
            c.nHSMCDaughterId[i] = k.Hsmc[i];
        }
        auto board = Fill(c);
        ASSERT_NE(board, nullptr);
        // The I2C group is counted after the masters, because the masters are checked at indices 0
        // to n-1.
        ASSERT_EQ(board->ConnectorCount(), static_cast<int>(k.Masters.size()) + (k.I2c ? 1 : 0));
        for (size_t i = 0; i < k.Masters.size(); ++i) ExpectMaster(board->GetConnector(static_cast<int>(i)), k.Masters[i]);
        if (k.I2c)
            ExpectSpots(*board, {{"HSMC I2C", 1, "HSMC_SCL", "L19", PIN_DIR_OUTPUT, IOSTD_1V8},
                                 {"HSMC I2C", 2, "HSMC_SDA", "M19", PIN_DIR_INOUT, IOSTD_1V8}});
    }

    NELLOX_X1_CONFIG c = Everything();
    // HSMC default cards on both ports and the 80-pin card on both headers, on top of every group
    // and both DDR2 sockets.
    c.nHSMCDaughterId[0] = c.nHSMCDaughterId[1] = DAUGHTER_HSMC_DEFAULT;
    c.nGpioDaughterId[0] = c.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO;
    auto board = Fill(c);
    ASSERT_NE(board, nullptr);
    // Both sockets' masters are named "DDR2 SODIMM" and differ only in description, so they are
    // looked up by master id rather than by name.
    const TConnector* s0 = board->FindMasterConnector(MASTER_CONN_DDR2_SODIMM_0);
    const TConnector* s1 = board->FindMasterConnector(MASTER_CONN_DDR2_SODIMM_1);
    const TConnector* both = board->FindMasterConnector(MASTER_CONN_GPIO_0_1);
    const TConnector* a = board->FindMasterConnector(MASTER_CONN_HSMC_A);
    const TConnector* b = board->FindMasterConnector(MASTER_CONN_HSMC_B);
    // Each socket has 200 positions, of which 124 are located.
    ExpectMaster(s0, {"DDR2 SODIMM", "DDR2 SODIMM_0", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM_0, 200, 124});
    ExpectMaster(s1, {"DDR2 SODIMM", "DDR2 SODIMM_1", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM_1, 200, 124});
    struct Position {
        const TConnector* Master;
        int At;
        const char* Location;
    } positions[] = {
        {s0, 3, "-"},      {s0, 4, "AW34"},   {s0, 200, "AW25"}, {s1, 4, "J12"},    {s1, 198, "A18"},
        {both, 1, "AF6"},  {both, 11, "-"},   {both, 40, "AD13"}, {both, 41, "AW5"}, {both, 80, "AE11"},
        {a, 16, "-"},      {a, 17, "B36"},    {a, 32, "N39"},    {a, 38, "F30"},    {a, 158, "AE35"},
        {b, 1, "B4"},      {b, 32, "AE1"},    {b, 39, "L8"},     {b, 158, "W5"},    {b, 160, "-"},
    };
    // The description is printed because the socket masters share a name.
    for (const Position& p : positions) EXPECT_EQ(At(p.Master, p.At), p.Location) << p.Master->Description() << " " << p.At;
    // Three positions of each port take the card's pin as an input.
    for (const TConnector* port : {a, b})
        for (int i = 1; i <= HSMC_PIN_NUM; ++i) {
            const TPin* pin = PinAtPosition(port, i);
            if (pin == nullptr) continue;
            const bool input = i == 40 || i == 96 || i == 98;
            EXPECT_EQ(pin->Direction(), input ? PIN_DIR_INPUT : PIN_DIR_UNSPECIFIED) << port->Name() << " " << i;
        }
}

// Each case spoils one field of a record that would otherwise build, with every group on and a
// card on HSMC-A. A refused record must leave the board with no connectors.
TEST(Nellox_X1PinTable, RecordsItCannotBuildAreRefusedWithNothingAdded) {
    struct Case {
        const char* What;
        void (*Spoil)(NELLOX_X1_CONFIG&);
    } cases[] = {
        {"another board", [](NELLOX_X1_CONFIG& c) { c.BoardId = MAINBOARD_STRELK; }},
        {"another size", [](NELLOX_X1_CONFIG& c) { c.Size = 924; }},
        {"variant 2", [](NELLOX_X1_CONFIG& c) { c.nBoardType = 2; }},
        {"bMax2 set", [](NELLOX_X1_CONFIG& c) { c.bMax2 = 1; }},
        {"an 80-pin card on GPIO-0 alone", [](NELLOX_X1_CONFIG& c) {
             // An 80-pin card is refused unless GPIO_1 holds the same card.
             c.nGpioDaughterId[GPIO_0] = DAUGHTER_QOR_GPIO;
             c.nGpioDaughterId[GPIO_1] = 0;
         }},
        {"no such card on HSMC-B", [](NELLOX_X1_CONFIG& c) { c.nHSMCDaughterId[1] = 58; }},
        {"no such card on GPIO-0", [](NELLOX_X1_CONFIG& c) { c.nGpioDaughterId[GPIO_0] = 250; }},
    };
    for (const Case& k : cases) {
        NELLOX_X1_CONFIG c = Everything();
        c.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
        k.Spoil(c);
        TMainBoard board;
        EXPECT_FALSE(CONFIG_NELLOX_X1(&board, c)) << k.What;
        EXPECT_EQ(board.ConnectorCount(), 0) << k.What;
    }
}

namespace {

// The board as the form's Generate builds it: the HSMC cards ("2.5 V"), the
// GPIO cards (one 80-pin card on both headers, or each header's own), then
// the DDR2 modules with their fixed prefixes.
std::unique_ptr<TMainBoard> Project(const NELLOX_X1_CONFIG& c) {
    // Unlike Morvath, there is no GPIO mode flag here. HSMC cards attach first, then any non-zero
    // GPIO card, then the sockets.
    auto board = Fill(c);
    if (!board) return nullptr;
    TConfigBase<NELLOX_X1_CONFIG> settings(MAINBOARD_NELLOX_X1);
    TMainBoard* b = board.get();
    // Each port's master id is MASTER_CONN_HSMC_A + p, so the loop relies on port B's id following
    // port A's.
    for (int p = 0; p < NELLOX_X1_HSMC_NUM; ++p)
        if (c.nHSMCDaughterId[p] != 0 && !settings.AttachHsmcDaughter(b, c.nHSMCDaughterId[p], MASTER_CONN_HSMC_A + p,
                                                                      c.szHSMCPrefixName[p], 0, IOSTD_2V5))
            return nullptr;
    const u8 g0 = c.nGpioDaughterId[GPIO_0], g1 = c.nGpioDaughterId[GPIO_1];
    // The same choice as Morvath: one 80-pin master with GPIO_0's prefix when both headers hold
    // the same GPIO80 card, and separate headers otherwise.
    if (g0 != 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80) {
        if (!settings.AttachGpioDaughter(b, g0, MASTER_CONN_GPIO_0_1, c.szGpioPrefixName[GPIO_0])) return nullptr;
    } else {
        for (int h = 0; h < NELLOX_X1_GPIO_NUM; ++h)
            if (c.nGpioDaughterId[h] != 0 &&
                !settings.AttachGpioDaughter(b, c.nGpioDaughterId[h], MASTER_CONN_GPIO_0 + h, c.szGpioPrefixName[h]))
                return nullptr;
    }
    // The two sockets take the fixed prefixes "M1_DDR2_" and "M2_DDR2_", with 1.8 V on both
    // standards.
    if (c.bDDR2_0 && !settings.AttachDdr2Sodimm(b, MASTER_CONN_DDR2_SODIMM_0, true, IOSTD_1V8, IOSTD_1V8, "M1_DDR2_"))
        return nullptr;
    if (c.bDDR2_1 && !settings.AttachDdr2Sodimm(b, MASTER_CONN_DDR2_SODIMM_1, true, IOSTD_1V8, IOSTD_1V8, "M2_DDR2_"))
        return nullptr;
    return board;
}

// Cards sets all four card ids and all four prefixes, even when an id is 0.
NELLOX_X1_CONFIG Cards(NELLOX_X1_CONFIG c, u8 gpio0, u8 gpio1, u8 hsmcA, u8 hsmcB) {
    c.nGpioDaughterId[GPIO_0] = gpio0;
    c.nGpioDaughterId[GPIO_1] = gpio1;
    c.nHSMCDaughterId[0] = hsmcA;
    c.nHSMCDaughterId[1] = hsmcB;
    SetRecordText(c.szGpioPrefixName[GPIO_0], "G0_");
    SetRecordText(c.szGpioPrefixName[GPIO_1], "G1_");
    SetRecordText(c.szHSMCPrefixName[0], "HSMA_");
    SetRecordText(c.szHSMCPrefixName[1], "HSMB_");
    return c;
}

NELLOX_X1_CONFIG Variant(NELLOX_X1_CONFIG c, u8 variant, bool pll) {
    c.nBoardType = variant;
    // The bool is stored as 0 or 1, which the controller test reads back through bExtPLL != 0.
    c.bExtPLL = pll ? 1 : 0;
    return c;
}

// Both variants with the PLL on and off; the controller alone with its
// reduced clock and reset groups.
const board_projects::Sample kProjects[] = {
    {"nellox_230_pll_everything",
     [] {
         // Variant 0 with the PLL on and every group, the 80-pin card on both headers, and the
         // HSMC default and SFP cards.
         return Project(Cards(Variant(Everything(), 0, true), DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO,
                              DAUGHTER_HSMC_DEFAULT, DAUGHTER_SFP));
     }},
    {"nellox_230_no_pll",
     [] {
         // Variant 0 with the PLL off, two 40-pin cards, and a card on HSMC-B only.
         return Project(Cards(Variant(Defaults(), 0, false), DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8, 0, DAUGHTER_DVI));
     }},
    {"nellox_530_pll_reduced",
     [] {
         // Nothing with the PLL on leaves just the reduced CLOCK, External PLL and CPU_RESET_n
         // groups. The three outputs take different indices.
         NELLOX_X1_CONFIG c = Variant(Nothing(), 1, true);
         c.nPllIndex[0] = 1;
         c.nPllIndex[1] = 7;
         c.nPllIndex[2] = 12;
         return Project(c);
     }},
    {"nellox_530_no_pll_everything",
     [] {
         // Variant 1 with the PLL off and every group, one 40-pin card on GPIO_0 only, and
         // transceiver cards on both HSMC ports.
         return Project(Cards(Variant(Everything(), 1, false), DAUGHTER_FYR, 0, DAUGHTER_HSMC_LOOPBACK_XCVR,
                              DAUGHTER_HSMC_DEFAULT_XCVR));
     }},
};

}  // namespace

// The Nellox samples go into the same shared BoardProjects suite, named by
// board_projects::SampleName.
INSTANTIATE_TEST_SUITE_P(Nellox_X1, BoardProjects, ::testing::ValuesIn(kProjects), board_projects::SampleName);

// The controller file is written for every project of the board; the top
// module instantiates it only while the programmable PLL is on.
TEST(Nellox_X1PinTable, TheControllerIsExportedAndInstantiatedWithThePll) {
    // The loop reuses kProjects, so every sample is checked with the PLL both on and off.
    for (const board_projects::Sample& s : kProjects) {
        SCOPED_TRACE(s.Name);
        outside_tools::Project p({s.Name, s.Make, 0, true});
        ASSERT_TRUE(p.Ok());
        // EXT_PLL_CTRL.v must exist whether or not the PLL is on.
        EXPECT_TRUE(platform::FileExists(p.Folder() + "EXT_PLL_CTRL.v"));
        // The PLL state is read from the board's own copy of the record, the same copy that
        // BothVariantsAndTheRecordCopy checks.
        const bool pll = p.Board().m_Nellox_X1Config.bExtPLL != 0;
        const std::string top = test_support::ReadFile(p.File(".v"));
        // The instance line must appear exactly when the PLL is on, and never otherwise.
        EXPECT_EQ(top.find("ext_pll_ctrl ext_pll_ctrl_Inst(") != std::string::npos, pll);
        const std::string qsf = test_support::ReadFile(p.File(".qsf"));
        // The settings file must name "2.5 V" as the device's global I/O standard in every sample.
        EXPECT_NE(qsf.find("set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\""), std::string::npos);
    }
}
