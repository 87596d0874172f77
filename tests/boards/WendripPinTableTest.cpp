/*
 * Checks CONFIG_WENDRIP: the copy of the record kept in the board, identity, default groups and
 * sample pins, groups built from several flags, the GPIO and HSMC master connectors placed before
 * Fan Control, refusal of foreign records, and a whole generated project. Record ticks every flag
 * from bOSC up to bPCIeHardIP in one memset, so the defaults leave both PCIe boxes unticked.
 * Record(0) clears them all, letting a case tick only its own. The helpers come from board_check,
 * and GeneratedProject writes and reads back the .v, .qsf and .sdc files.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_WENDRIP.h"
#include "tests/boards/BoardTableChecks.h"

using namespace board_check;

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
// Short standard codes for the ExpectPins rows: T for 3.3 V LVTTL, V25 for 2.5 V.
constexpr u8 T = IOSTD_3V3_LVTTL;
constexpr u8 V25 = IOSTD_2V5;

// The record of the form's defaults: every group but the two PCIe boxes.
WENDRIP_CONFIG Record(u8 flags = 1) {
    WENDRIP_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_WENDRIP;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Wendrip");
    // The memset sets every byte from bOSC up to, but not including, bPCIeHardIP to flags. This
    // relies on those flags being consecutive byte fields, and it leaves the PCIe flags at zero.
    std::memset(&c.bOSC, flags, offsetof(WENDRIP_CONFIG, bPCIeHardIP) - offsetof(WENDRIP_CONFIG, bOSC));
    return c;
}

// EXPECT_TRUE rather than ASSERT_TRUE, so a refused record is reported but the test goes on
// checking the empty board.
void Fill(TMainBoard& board, const WENDRIP_CONFIG& c) { EXPECT_TRUE(CONFIG_WENDRIP(&board, c)); }

const std::vector<std::string> kDefaultGroups = {"CLOCK",
                                                 "SMA",
                                                 "LED (High Active)",
                                                 "KEY (Active Low)",
                                                 "SW",
                                                 "SEG7 (Low Active)",
                                                 "LCD",
                                                 "RS232",
                                                 "SDCARD",
                                                 "VGA",
                                                 "I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)",
                                                 "Ethernet",
                                                 "TV Decoder (I2C ADDRESS W/R = 0x40/0x41)",
                                                 "IR Receiver",
                                                 "SDRAM",
                                                 "SSRAM",
                                                 "Flash",
                                                 "Data and Address bus shared by Flash & SSRAM",
                                                 "G-Sensor",
                                                 "Fan Control"};
// Counts line up index by index with kDefaultGroups, for example CLOCK 3, SEG7 56 and SDRAM 57.
const std::vector<int> kDefaultCounts = {3, 2, 27, 4, 18, 56, 12, 4, 7, 29, 2, 22, 14, 1, 57, 13, 6, 58, 3, 1};

}  // namespace

TEST(WendripPinTable, DefaultsGiveTheRecordCopyIdentityAndGroupsInOrder) {
    WENDRIP_CONFIG rec = Record();
    // The HSMC prefix and Reserved3 add no group. They are set only to show that even such fields
    // reach the board's copy byte for byte.
    SetRecordText(rec.szHSMCPrefixName[0], "HSMC_");
    rec.Reserved3 = 0x01020304;
    TMainBoard board;
    Fill(board, rec);
    EXPECT_EQ(std::memcmp(&board.m_WendripConfig, &rec, sizeof rec), 0);
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_WENDRIP);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV GX");
    EXPECT_EQ(board.GetDevice(), "EP4CGX150DF31C7");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), 7);
    EXPECT_TRUE(board.GetSpeedGradeText().empty());
    EXPECT_EQ(GroupNames(board), kDefaultGroups);
    EXPECT_EQ(PinCounts(board), kDefaultCounts);
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        // Plain groups have no gaps: each slot holds an active pin.
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
    }
    EXPECT_TRUE(RepeatedLocations(board).empty());
    // Rows give group, name, location, direction, standard and an optional clock value, which only
    // the CLOCK pins carry (20).
    ExpectPins(board, {
                          {"CLOCK", "CLOCK_50", "AJ16", IN, T, 20},
                          {"CLOCK", "CLOCK3_50", "V11", IN, V25, 20},
                          {"SMA", "SMA_CLKOUT", "AF25", OUT, T},
                          {"LED (High Active)", "LEDR[17]", "M22", OUT, V25},
                          {"LED (High Active)", "LEDG[0]", "AA25", OUT, V25},
                          {"KEY (Active Low)", "KEY[3]", "AE26", IN, V25},
                          {"SW", "SW[17]", "H25", IN, V25},
                          {"SEG7 (Low Active)", "HEX2[3]", "AG30", OUT, V25},
                          {"SEG7 (Low Active)", "HEX7[6]", "D12", OUT, V25},
                          {"LCD", "LCD_DATA[0]", "AG4", IO, T},
                          {"LCD", "LCD_RS", "AG3", OUT, T},
                          {"LCD", "LCD_ON", "AF27", OUT, V25},
                          {"RS232", "UART_CTS", "D26", IN, T},
                          {"SDCARD", "SD_DAT[3]", "AE18", IO, T},
                          {"VGA", "VGA_CLK", "D27", OUT, T},
                          {"VGA", "VGA_G[3]", "K19", OUT, T},
                          {"I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)", "EEP_I2C_SDAT", "AG25", IO, T},
                          {"Ethernet", "ENET_RX_DATA[2]", "A5", IN, V25},
                          {"Ethernet", "ENET_RX_COL", "G15", IN, V25},
                          {"Ethernet", "ENET_LINK100", "F5", IN, V25},
                          {"TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", "TD_CLK27", "B15", IN, T},
                          {"TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", "I2C_SCLK", "C27", OUT, T},
                          {"TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", "I2C_SDAT", "G21", IO, T},
                          {"IR Receiver", "IRDA_RXD", "AH28", IN, T},
                          {"SDRAM", "DRAM_DQM[3]", "AH10", OUT, T},
                          {"SDRAM", "DRAM_DQ[4]", "AE7", IO, T},
                          {"SDRAM", "DRAM_ADDR[12]", "AE10", OUT, T},
                          {"SSRAM", "SSRAM_BE[3]", "AF21", OUT, T},
                          {"SSRAM", "SSRAM_WE_N", "AK24", OUT, T},
                          {"Flash", "FL_RY", "AF19", IN, T},
                          {"Data and Address bus shared by Flash & SSRAM", "FS_ADDR[26]", "AB16", OUT, T},
                          {"Data and Address bus shared by Flash & SSRAM", "FS_DQ[31]", "AJ9", IO, T},
                          {"G-Sensor", "G_SENSOR_INT1", "AC30", IN, V25},
                          {"Fan Control", "FAN_CTRL", "AF28", IO, V25},
                      });
    const std::vector<std::string> bus = PinNames(Group(board, "Data and Address bus shared by Flash & SSRAM"));
    // The shared bus starts at FS_ADDR[1]. This matches the project test below, where the port is
    // [26:1] and FS_ADDR[0] is a virtual pin.
    EXPECT_EQ(bus.front(), "FS_ADDR[1]");
    const std::vector<std::string> net = PinNames(Group(board, "Ethernet"));
    // Ethernet data pins interleave TX and RX by index.
    EXPECT_EQ(std::vector<std::string>(net.begin(), net.begin() + 3),
              (std::vector<std::string>{"ENET_TX_DATA[0]", "ENET_RX_DATA[0]", "ENET_TX_DATA[1]"}));
    // The clocks carry their banks.
    const char* const banks[] = {"BANK 4", "BANK 7", "BANK 3A"};
    // Bank names follow the order of the CLOCK group's pins.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Group(board, "CLOCK")->GetPin(i)->BankName(), banks[i]);
}

TEST(WendripPinTable, GroupsBuiltFromSeveralFlags) {
    struct Case {
        u8 Flash, Ssram, Hard, Soft;
        std::vector<std::string> Groups;
        std::vector<int> Counts;
    } cases[] = {
        {0, 0, 0, 0, {"Fan Control"}, {1}},
        {1, 0, 0, 0, {"Flash", "Data and Address bus shared by Flash & SSRAM", "Fan Control"}, {6, 58, 1}},
        {0, 1, 0, 0, {"SSRAM", "Data and Address bus shared by Flash & SSRAM", "Fan Control"}, {13, 58, 1}},
        {0, 0, 0, 1, {"PCIe", "Fan Control"}, {3, 1}},
        {0, 0, 1, 0, {"PCIe", "Fan Control"}, {7, 1}},
        {0, 0, 1, 1, {"PCIe", "Fan Control"}, {7, 1}},
    };
    for (const Case& k : cases) {
        WENDRIP_CONFIG rec = Record(0);
        rec.bFlash = k.Flash;
        rec.bSSRAM = k.Ssram;
        rec.bPCIeHardIP = k.Hard;
        rec.bPCIeSoftIP = k.Soft;
        TMainBoard board;
        Fill(board, rec);
        EXPECT_EQ(GroupNames(board), k.Groups);
        EXPECT_EQ(PinCounts(board), k.Counts);
    }
    WENDRIP_CONFIG rec = Record(0);
    rec.bPCIeHardIP = 1;
    TMainBoard board;
    Fill(board, rec);
    ExpectPins(board, {
                          {"PCIe", "PCIE_REFCLK_P", "V15", IN, IOSTD_HCSL},
                          {"PCIe", "PCIE_WAKE_N", "C29", OUT, V25},
                          {"PCIe", "PCIE_PERST_N", "A4", IN, V25},
                          {"PCIe", "PCIE_TX_P[0]", "AB4", OUT, IOSTD_1V5_PCML},
                          {"PCIe", "PCIE_RX_P[1]", "AA2", IN, IOSTD_1V5_PCML},
                      });
    // PinNames keeps slot order, so index 4 checks where RX_P[0] falls within the hard IP group.
    EXPECT_EQ(PinNames(Group(board, "PCIe")).at(4), "PCIE_RX_P[0]");
}

TEST(WendripPinTable, MastersComeBeforeTheFanControl) {
    WENDRIP_CONFIG rec = Record();
    rec.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    rec.nHSMCDaughterId[0] = DAUGHTER_DVI;
    TMainBoard board;
    Fill(board, rec);
    std::vector<std::string> names = kDefaultGroups;
    // Inserting before the last element puts GPIO and HSMC just before Fan Control.
    names.insert(names.end() - 1, {"GPIO", "HSMC"});
    EXPECT_EQ(GroupNames(board), names);

    const TConnector* gpio = Group(board, "GPIO");
    EXPECT_EQ(gpio->Description(), "GPIO connect to GPIO Default");
    EXPECT_EQ(gpio->Type(), CONNECTOR_GPIO40);
    EXPECT_EQ(gpio->IsMaster(), 1);
    EXPECT_EQ(gpio->MasterId(), MASTER_CONN_GPIO_0);
    ASSERT_EQ(gpio->PinCount(), 40);
    // 40 slots minus the 4 empty positions 11, 12, 29 and 30 leave 36 located.
    EXPECT_EQ(gpio->ActivePinCount(), 36);
    for (int p : {11, 12, 29, 30}) EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;
    EXPECT_EQ(gpio->GetPin(0)->Location(), "G16");
    EXPECT_EQ(gpio->GetPin(12)->Location(), "D22");
    EXPECT_EQ(gpio->GetPin(39)->Location(), "Y21");

    const TConnector* hsmc = Group(board, "HSMC");
    EXPECT_EQ(hsmc->Description(), "HSMC connect to DVI - FullHD TX/RX");
    EXPECT_EQ(hsmc->Type(), CONNECTOR_HSMC);
    EXPECT_EQ(hsmc->MasterId(), MASTER_CONN_HSMC_A);
    ASSERT_EQ(hsmc->PinCount(), 160);
    EXPECT_EQ(hsmc->ActivePinCount(), 84);
    // Positions 1 to 32 have no FPGA pin. Only a sample of the remaining gaps is checked, so 84 is
    // checked only as a count.
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    for (int p : {35, 36, 37, 38, 45, 46, 153, 154, 159, 160}) EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    // GetPin takes the position minus one: slot 32 is position 33 at AD25.
    EXPECT_EQ(hsmc->GetPin(32)->Location(), "AD25");
    EXPECT_EQ(hsmc->GetPin(33)->Location(), "AD26");
    EXPECT_EQ(hsmc->GetPin(38)->Location(), "G6");
    EXPECT_EQ(hsmc->GetPin(157)->Location(), "T30");
    for (int p = 1; p <= 160; ++p) {
        const TPin* pin = hsmc->GetPin(p - 1);
        if (!pin) continue;
        EXPECT_TRUE(pin->Name().empty());
        // Position 40 is a 2.5 V input, every other one a placeholder.
        EXPECT_EQ(pin->Direction(), p == 40 ? PIN_DIR_INPUT : PIN_DIR_UNSPECIFIED) << p;
        EXPECT_EQ(pin->IoStandard(), p == 40 ? IOSTD_2V5 : IOSTD_UNSPECIFIED) << p;
    }
    // Position 40 at K15 is the only HSMC position that starts with a direction and standard.
    EXPECT_EQ(hsmc->GetPin(39)->Location(), "K15");
}

TEST(WendripPinTable, RefusesForeignRecords) {
    WENDRIP_CONFIG rec = Record();
    rec.BoardId = MAINBOARD_FENWYR;
    ExpectRefused([&](TMainBoard& b) { return CONFIG_WENDRIP(&b, rec); });
    rec = Record();
    rec.Size = 412;
    ExpectRefused([&](TMainBoard& b) { return CONFIG_WENDRIP(&b, rec); });
}

// Every group, both PCIe boxes, a card on each connector: the fan line, the
// settings lines read from the record copy, and the outside tools.
TEST(WendripPinTable, ProjectWithEveryGroupAndACardOnEachConnectorPassesTheOutsideTools) {
    WENDRIP_CONFIG rec = Record();
    rec.bPCIeHardIP = rec.bPCIeSoftIP = 1;
    rec.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    rec.nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT;
    SetRecordText(rec.szHSMCPrefixName[0], "HSMC_");
    TMainBoard board;
    Fill(board, rec);
    // This Attach overload also takes the card's I/O standard and the name prefix.
    ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, IOSTD_3V3_LVTTL, ""));
    ASSERT_TRUE(Attach(board, MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEFAULT, IOSTD_2V5, "HSMC_"));
    EXPECT_TRUE(RepeatedLocations(board).empty());
    // The card's pin at position 40 became a 2.5 V input.
    const TPin* input = board.FindMasterConnector(MASTER_CONN_HSMC_A)->GetPin(39);
    ASSERT_TRUE(input->IsActive());
    EXPECT_EQ(input->Direction(), PIN_DIR_INPUT);
    EXPECT_EQ(input->IoStandard(), IOSTD_2V5);

    GeneratedProject project(board, "Wendrip");
    ASSERT_TRUE(project.Ok());
    project.RunTools();
    const std::string qsf = project.Read(".qsf");
    const std::string v = project.Read(".v");
    EXPECT_NE(v.find("assign FAN_CTRL = 1'bz;"), std::string::npos);
    EXPECT_NE(v.find("[26:1]\t\tFS_ADDR,"), std::string::npos);
    // DRAM_DQ[4] sits at AE7, as checked in the first test, which is why the NCEO line appears.
    EXPECT_NE(qsf.find("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"), std::string::npos);  // AE7 in use
    EXPECT_NE(qsf.find("VIRTUAL_PIN ON -to FS_ADDR[0]"), std::string::npos);
    EXPECT_NE(qsf.find("IO_STANDARD \"1.5-V PCML\" -to PCIE_TX_P[0]"), std::string::npos);
    // Position 33 (AD25) gets a name starting with the card's prefix.
    EXPECT_NE(qsf.find("set_location_assignment PIN_AD25 -to HSMC_"), std::string::npos);
    const std::string sdc = project.Read(".sdc");
    // All three 50 MHz clocks must appear with a 20.000ns period in the timing file.
    for (const char* clock : {"CLOCK_50", "CLOCK2_50", "CLOCK3_50"})
        EXPECT_NE(sdc.find(std::string("create_clock -period 20.000ns [get_ports ") + clock + "]"), std::string::npos);
}
