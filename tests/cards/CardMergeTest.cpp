// Real card tables and memory modules merged into master connectors of
// placeholder slots, the way a board form attaches them: the card loaded by
// its loader, then UpdateMasterConnector with the connector's prefix. One
// table of cases per card family.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardContract.h"
#include "model/DaughterBoard.h"
#include "tests/model/ModelTestHelpers.h"

namespace {

using card_contract::Named;
using model_test::BeepCounter;

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 OFF = PIN_DIR_NONE;
constexpr u8 ANY = IOSTD_UNSPECIFIED;  // a placeholder's standard, or a fixed slot that keeps the card's
constexpr u8 S15 = IOSTD_1V5, S18 = IOSTD_1V8, S25 = IOSTD_2V5, S30 = IOSTD_3V0_PCIX, S33 = IOSTD_3V3_LVTTL;
constexpr u8 LVDS = IOSTD_LVDS, PCML14 = IOSTD_1V4_PCML, PCML15 = IOSTD_1V5_PCML;
constexpr u8 SSTL18 = IOSTD_SSTL18_I, DSSTL18 = IOSTD_DIFF_1V8_SSTL_I;
constexpr u8 SSTL15 = IOSTD_SSTL15_I, DSSTL15 = IOSTD_DIFF_1V5_SSTL_I;

using Loader = std::function<void(TDaughterBoard&)>;

Loader Card(int id, int board, int port = 0, const char* custom = nullptr) {
    return [=](TDaughterBoard& d) { d.LoadCard(id, board, port, S33, custom); };
}

Loader Module(void (TDaughterBoard::*load)(bool, u8, u8), bool diffStrobe, u8 i2c, u8 sa) {
    return [=](TDaughterBoard& d) { (d.*load)(diffStrobe, i2c, sa); };
}

// A slot of the master with a value of its own (PIN_DIR_UNSPECIFIED or
// IOSTD_UNSPECIFIED where the card decides).
struct Fixed {
    int Position;
    u8 Direction;
    u8 Standard;
};

// A named board pin that the board's pin table places after the socket's
// positions (a memory socket's reference clock).
struct BoardPin {
    const char* Name = nullptr;
    const char* Location = nullptr;
    u8 IsClock = 0;
    const char* PeriodText = "";
};

// The master connector as a board's pin table makes it: one placeholder per
// position located at "L<position>", empty slots where the connector position
// has no FPGA pin.
struct MasterDesc {
    u8 Type;
    int Slots;
    int MasterId;
    std::vector<int> Empty;
    std::vector<Fixed> FixedSlots = {};
    BoardPin After = {};
};

struct MergeCase {
    const char* What;
    Loader Load;
    MasterDesc Master;
    const char* Prefix;
    u8 DaughterType;
    int Beeps;
    int Active;               // active pins of the master afterwards
    std::vector<Named> Pins;  // master positions afterwards, names with the prefix
    std::vector<int> Off;     // master positions that carry no signal afterwards
};

std::unique_ptr<TConnector> MakeMaster(const MasterDesc& m) {
    std::unique_ptr<TConnector> master(model_test::MakeMaster("M", m.Type, m.MasterId, m.Slots, m.Empty));
    for (const Fixed& f : m.FixedSlots) {
        TPin* pin = master->GetPin(f.Position - 1);
        pin->SetDirection(f.Direction);
        pin->SetIoStandard(f.Standard);
    }
    if (m.After.Name) {
        TPin* pin = new TPin(m.After.Name, m.After.Location, IN, LVDS);
        pin->SetIsClock(m.After.IsClock);
        pin->SetClockPeriodText(m.After.PeriodText);
        master->AddPin(pin);
    }
    return master;
}

const Fixed* FindFixed(const MasterDesc& m, int position) {
    for (const Fixed& f : m.FixedSlots)
        if (f.Position == position) return &f;
    return nullptr;
}

// Every master slot against the card it received: a card pin sits in the slot
// of its position (for an HSMC card on a KVIR master, the position the KVIR
// map gives) with the slot's location, the prefix, the card's index, flags
// and clock marks, and the slot's fixed direction or standard where it has
// one; a slot without a card pin carries no signal; empty slots stay empty.
void ExpectSlotsCarryTheCard(const TConnector& master, const TDaughterBoard& card, const MergeCase& c) {
    const bool viaKvirMap = card.Type() == CONNECTOR_HSMC && master.Type() == CONNECTOR_KVIR;
    for (int p = 1; p <= master.PinCount(); ++p) {
        SCOPED_TRACE("master position " + std::to_string(p));
        const TPin* pin = master.GetPin(p - 1);
        if (std::count(c.Master.Empty.begin(), c.Master.Empty.end(), p)) {
            EXPECT_EQ(pin, nullptr);
            continue;
        }
        ASSERT_NE(pin, nullptr);
        if (p > c.Master.Slots) {  // the board pin after the positions stays as it was
            EXPECT_EQ(pin->Name(), c.Master.After.Name);
            EXPECT_EQ(pin->Location(), c.Master.After.Location);
            EXPECT_EQ(pin->Direction(), IN);
            EXPECT_EQ(pin->IoStandard(), LVDS);
            EXPECT_EQ(pin->IsClock(), c.Master.After.IsClock);
            EXPECT_EQ(pin->ClockPeriodText(), c.Master.After.PeriodText);
            continue;
        }
        EXPECT_EQ(pin->Location(), "L" + std::to_string(p));
        const int at = viaKvirMap ? TConnector::KvirToHsmcPin(p) : p;
        const TPin* cardPin = at > 0 ? card.GetPin(at - 1) : nullptr;
        if (!cardPin) {
            EXPECT_EQ(pin->Direction(), OFF);
            EXPECT_EQ(pin->Name(), "");
            continue;
        }
        const Fixed* fixed = FindFixed(c.Master, p);
        EXPECT_EQ(pin->Name(), c.Prefix + cardPin->Name());
        EXPECT_EQ(pin->Index(), at);
        EXPECT_EQ(pin->Direction(), fixed && fixed->Direction != PIN_DIR_UNSPECIFIED ? fixed->Direction
                                                                                     : cardPin->Direction());
        EXPECT_EQ(pin->IoStandard(), fixed && fixed->Standard != ANY ? fixed->Standard : cardPin->IoStandard());
        EXPECT_EQ(pin->IsI2cPin(), cardPin->IsI2cPin());
        EXPECT_EQ(pin->IsClock(), cardPin->IsClock());
        EXPECT_EQ(pin->ClockPeriod(), cardPin->ClockPeriod());
    }
}

void RunMerges(const std::vector<MergeCase>& cases) {
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDaughterBoard card;
        c.Load(card);
        ASSERT_GT(card.PinCount(), 0);
        std::unique_ptr<TConnector> master = MakeMaster(c.Master);
        BeepCounter beeps;
        EXPECT_TRUE(card.UpdateMasterConnector(master.get(), c.Prefix));
        EXPECT_EQ(beeps.Count(), static_cast<unsigned long>(c.Beeps));
        EXPECT_EQ(master->DaughterType(), c.DaughterType);
        EXPECT_EQ(master->Type(), c.Master.Type);
        EXPECT_EQ(master->PinCount(), c.Master.Slots + (c.Master.After.Name ? 1 : 0));
        EXPECT_EQ(master->ActivePinCount(), c.Active);
        card_contract::ExpectNamed(*master, c.Pins, c.What);
        for (int p : c.Off) {
            ASSERT_NE(master->GetPin(p - 1), nullptr) << "position " << p;
            EXPECT_EQ(master->GetPin(p - 1)->Direction(), OFF) << "position " << p;
        }
        ExpectSlotsCarryTheCard(*master, card, c);
    }
}

const std::vector<int> kHeaderEmpty = {11, 12, 29, 30};

// ---------------------------------------------------------------------------

TEST(CardMerge, GpioCards) {
    const MasterDesc header0{CONNECTOR_GPIO40, GPIO_PIN_NUM, MASTER_CONN_GPIO_0, kHeaderEmpty};
    const MasterDesc header1{CONNECTOR_GPIO40, GPIO_PIN_NUM, MASTER_CONN_GPIO_1, kHeaderEmpty};
    RunMerges({
        // A header whose first pin is a clock input only, whose second has a
        // fixed standard and whose third is not usable; no prefix.
        {"card 1 with the header's name", Card(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ELVERIN, 0, "GPIO_0"),
         {CONNECTOR_GPIO40, GPIO_PIN_NUM, MASTER_CONN_GPIO_0, kHeaderEmpty,
          {{1, IN, ANY}, {2, PIN_DIR_UNSPECIFIED, S25}, {3, OFF, ANY}}},
         "", CONNECTOR_GPIO40, 1, 35,
         {{1, "GPIO_0[0]", IN, S33},
          {2, "GPIO_0[1]", IO, S25},
          {3, "GPIO_0[2]", OFF, S33},
          {10, "GPIO_0[9]", IO, S33},
          {11, nullptr, 0, 0},
          {13, "GPIO_0[10]", IO, S33},
          {40, "GPIO_0[35]", IO, S33}},
         {3}},
        {"card 1 on Rovany with the prefix GPIO", Card(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ROVANY), header0, "GPIO",
         CONNECTOR_GPIO40, 1, 36,
         {{1, "GPIO_IN[0]", IN, S33},
          {2, "GPIO[0]", IO, S33},
          {3, "GPIO_IN[1]", IN, S33},
          {4, "GPIO[1]", IO, S33},
          {10, "GPIO[7]", IO, S33},
          {13, "GPIO[8]", IO, S33},
          {28, "GPIO[23]", IO, S33},
          {31, "GPIO[24]", IO, S33},
          {40, "GPIO[33]", IO, S33}},
         {}},
        {"card 12 on Orrimet, second header", Card(DAUGHTER_VX8, MAINBOARD_ORRIMET, 1), header1, "J5_",
         CONNECTOR_GPIO40, 1, 21,
         {{1, "J5_VX8_PIXCLK", IN, S30},
          {4, "J5_VX8_D[10]", IN, S30},
          {16, "J5_VX8_D[0]", IN, S30},
          {19, "J5_VX8_XCLKIN", OUT, S30},
          {26, "J5_VX8_SDATA", IO, S30},
          {27, "J5_VX8_SCLK", OUT, S30},
          {28, "", OFF, ANY}},
         {3, 17, 18, 21, 28, 40}},
        // Its pins at 11 and 12 have no FPGA pin and are dropped; its empty
        // 13 and 14 switch the header's pins there off.
        {"card 25 with pins where the header has none", Card(DAUGHTER_OBN_NATIVE, MAINBOARD_ELVERIN), header0,
         "USB_", CONNECTOR_GPIO40, 1, 33,
         {{1, "USB_ADBUS[0]", IO, S33},
          {10, "USB_BDBUS[6]", IO, S33},
          {11, nullptr, 0, 0},
          {12, nullptr, 0, 0},
          {13, "", OFF, ANY},
          {15, "USB_ADBUS[6]", IO, S33},
          {34, "USB_PWREN_n", IN, S33},
          {38, "USB_RESET_n", OUT, S33}},
         {13, 14, 40}},
        // Both headers as one 80-position connector, header GPIO_0 first.
        {"card 11 on both headers", Card(DAUGHTER_QOR_GPIO, MAINBOARD_ELVERIN),
         {CONNECTOR_GPIO80, 2 * GPIO_PIN_NUM, MASTER_CONN_GPIO_0_1, {11, 12, 29, 30, 51, 52, 69, 70}}, "QOR_",
         CONNECTOR_GPIO80, 1, 70,
         {{1, "QOR_ADC_OTR_A", IN, S33},
          {19, "QOR_ADC_CLK_A", OUT, S33},
          {40, "QOR_ADC_OEB_A", OUT, S33},
          {41, "QOR_SMA_DAC4", IN, S33},
          {51, nullptr, 0, 0},
          {62, "QOR_DAC_DB[13]", OUT, S33},
          {80, "QOR_DAC_MODE", OUT, S33}},
         {39, 63}},
    });
}

// The Rovany table's names are only tails: behind the prefix they become
// exactly the header's two clock inputs and 34 numbered pins.
TEST(CardMerge, RovanyNamesBecomeSignalsBehindThePrefix) {
    TDaughterBoard card;
    card.LoadCard(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ROVANY, 0, S33, "");
    std::unique_ptr<TConnector> master(
        model_test::MakeMaster("GPIO_0", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kHeaderEmpty));
    ASSERT_TRUE(card.UpdateMasterConnector(master.get(), "GPIO"));
    std::set<std::string> names;
    for (int i = 0; i < master->PinCount(); ++i)
        if (const TPin* pin = master->GetPin(i)) names.insert(pin->Name());
    std::set<std::string> expected = {"GPIO_IN[0]", "GPIO_IN[1]"};
    for (int k = 0; k <= 33; ++k) expected.insert("GPIO[" + std::to_string(k) + "]");
    EXPECT_EQ(names, expected);
}

TEST(CardMerge, HsmcCards) {
    const MasterDesc portA{CONNECTOR_HSMC, HSMC_PIN_NUM, MASTER_CONN_HSMC_A, {}};
    const MasterDesc portB{CONNECTOR_HSMC, HSMC_PIN_NUM, MASTER_CONN_HSMC_B, {}};
    RunMerges({
        // The port does not wire lane 7's negative legs, has a clock output of
        // its own standard, an input-only data pin and an unusable one.
        {"card 2, default", Card(DAUGHTER_HSMC_DEFAULT, MAINBOARD_HAVRIN),
         {CONNECTOR_HSMC, HSMC_PIN_NUM, MASTER_CONN_HSMC_A, {3, 4},
          {{39, PIN_DIR_UNSPECIFIED, S18}, {41, IN, ANY}, {44, OFF, ANY}}},
         "HSMC_", CONNECTOR_HSMC, 1, 114,
         {{1, "HSMC_TX_p[7]", OUT, PCML15},
          {2, "HSMC_RX_p[7]", IN, PCML15},
          {3, nullptr, 0, 0},
          {33, "HSMC_SDA", IO, S25},
          {34, "HSMC_SCL", OUT, S25},
          {35, "", OFF, ANY},
          {39, "HSMC_CLKOUT0", OUT, S18},
          {40, "HSMC_CLKIN0", IN, S25},
          {41, "HSMC_D[0]", IN, S25},
          {44, "HSMC_D[3]", OFF, S25},
          {47, "HSMC_TX_D_p[0]", IO, S25},
          {158, "HSMC_CLKIN_n2", IN, S25},
          {160, "HSMC_PRSNT_n", IN, S25}},
         {35, 36, 37, 38, 44, 45, 46, 99, 100, 153, 154, 159}},
        {"card 47, LVDS crossover", Card(DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_HAVRIN, 1), portB, "X_",
         CONNECTOR_HSMC, 1, 84,
         {{33, "X_SDA", IO, S25},
          {47, "X_LVDS_RX_p0", IN, LVDS},
          {48, "X_LVDS_TX_p0", OUT, LVDS},
          {95, "X_CLK_IN_p1", IN, LVDS},
          {158, "X_CLK_OUT_n2", OUT, LVDS}},
         {1, 16, 32, 160}},
        // Nellox_X1 gives the management pair 1.8 V.
        {"card 6, DVI on Nellox_X1", Card(DAUGHTER_DVI, MAINBOARD_NELLOX_X1, 1), portB, "HSMB_", CONNECTOR_HSMC,
         1, 77,
         {{33, "HSMB_DVI_HSMC_SDA", IO, S18},
          {34, "HSMB_DVI_HSMC_SCL", OUT, S18},
          {41, "HSMB_DVI_RX_D[0]", IN, S25},
          {96, "HSMB_DVI_RX_CLK", IN, S25},
          {155, "HSMB_DVI_TX_CLK", OUT, S25}},
         {1, 35, 40, 156, 160}},
        {"card 14, multimedia", Card(DAUGHTER_KYV, MAINBOARD_ELVERIN), portA, "KYV_", CONNECTOR_HSMC, 1, 84,
         {{33, "KYV_HC_I2C_SDAT", IO, S25},
          {42, "KYV_HC_ID_I2CDAT", IO, S25},
          {56, "KYV_HC_TD_D[0]", IN, S25},
          {158, "KYV_HC_TX_CLK", IN, S25}},
         {1, 32, 160}},
        {"card 7, network", Card(DAUGHTER_ETHERNET, MAINBOARD_ELVERIN), portA, "E_", CONNECTOR_HSMC, 1, 74,
         {{33, "E_NET_HSMC_SDA", IO, S25},
          {42, "E_NET1_S_RX_P", IN, S25},
          {89, "E_NET1_MDIO", IO, S25},
          {157, "E_NET0_S_TX_N", OUT, S25}},
         {41, 43, 160}},
        // Strelk gives the transceiver pins 1.4-V PCML.
        {"card 21, transceivers on Strelk", Card(DAUGHTER_SFP, MAINBOARD_STRELK), portA, "HSMA_", CONNECTOR_HSMC,
         1, 83,
         {{13, "HSMA_XCVR_TX4p", OUT, PCML14},
          {30, "HSMA_SFP_RD_XCVRp[0]", IN, PCML14},
          {89, "HSMA_SFP_TD_LVDSp[4]", OUT, LVDS},
          {160, "HSMA_SFP_PSNTn", IN, S25}},
         {1, 33, 34}},
        // Each KVIR position takes the HSMC position of the map, whose index
        // the pin keeps; position 9 of the master has no FPGA pin.
        {"card 2 on a KVIR master", Card(DAUGHTER_HSMC_DEFAULT, MAINBOARD_MORVATH),
         {CONNECTOR_KVIR, KVIR_PIN_NUM, MASTER_CONN_KVIR_A, {9}}, "KV_", CONNECTOR_HSMC, 0, 82,
         {{2, "KV_PRSNT_n", IN, S25},
          {3, "KV_CLKOUT_n2", OUT, S25},
          {4, "KV_CLKIN_n2", IN, S25},
          {5, "KV_CLKOUT_p2", OUT, S25},
          {6, "KV_CLKIN_p2", IN, S25},
          {9, nullptr, 0, 0},
          {120, "KV_D[1]", IO, S25},
          {131, "KV_SDA", IO, S25},
          {132, "KV_SCL", OUT, S25}},
         {1, 7, 8, 121, 122, 125, 130, 133, 150, 180}},
    });
}

TEST(CardMerge, KvirCards) {
    RunMerges({
        {"card 15, HDMI", Card(DAUGHTER_HDMI, MAINBOARD_MORVATH),
         {CONNECTOR_KVIR, KVIR_PIN_NUM, MASTER_CONN_KVIR_A, {3}}, "KVA_", CONNECTOR_KVIR, 1, 128,
         {{3, nullptr, 0, 0},
          {6, "KVA_HDMI_RX_MCLK", IN, S33},
          {131, "KVA_HDMI_SDA", IO, S33},
          {132, "KVA_HDMI_SCL", OUT, S33},
          {180, "KVA_HDMI_TX_CEC", IO, S33}},
         {1, 2, 47, 124, 130}},
        {"card 16, adaptor, a slot fixed as output", Card(DAUGHTER_BRQ_KVIR, MAINBOARD_TAVREL),
         {CONNECTOR_KVIR, KVIR_PIN_NUM, MASTER_CONN_KVIR_B, {}, {{123, OUT, ANY}}}, "", CONNECTOR_KVIR, 1, 137,
         {{3, "KVIR_CLKOUT_n[0]", IO, S33},
          {121, "KVIR_POWER_ON", IO, S33},
          {123, "KVIR_CLKOUT_2", OUT, S33},
          {132, "KVIR_SCL", IO, S33}},
         {2, 122, 127, 128}},
        // 180 positions like the connector: the merge beeps.
        {"card 20, loopback", Card(DAUGHTER_KVIR_LOOPBACK, MAINBOARD_MORVATH),
         {CONNECTOR_KVIR, KVIR_PIN_NUM, MASTER_CONN_KVIR_1, {}}, "LB_", CONNECTOR_KVIR, 1, 77,
         {{33, "LB_DVI_HSMC_SDA", IO, S25},
          {34, "LB_DVI_HSMC_SCL", OUT, S25},
          {96, "LB_DVI_RX_CLK", IN, S25},
          {157, "LB_DVI_TX_DDCSCL", IO, S25}},
         {1, 32, 35, 156, 158, 161, 170, 180}},
    });
}

TEST(CardMerge, FmcCards) {
    RunMerges({
        {"card 39, default", Card(DAUGHTER_FMC_HPC_DEFAULT, MAINBOARD_ORRIMET),
         {CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM, MASTER_CONN_FMC_A, {90}}, "FMCA_", CONNECTOR_FMC_HPC, 1, 172,
         {{90, nullptr, 0, 0},
          {91, "FMCA_LA_n[6]", IO, S25},
          {110, "FMCA_SCL", OUT, S25},
          {284, "FMCA_CLK0_M2C_p", IN, S25},
          {398, "FMCA_HB_n[17]", IO, S25}},
         {1, 2, 41, 114, 124, 400}},
        {"card 40, VITA", Card(DAUGHTER_FMC_HPC_VITA, MAINBOARD_HOLLENT),
         {CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM, MASTER_CONN_FMC_B, {2}}, "FMCB_", CONNECTOR_FMC_HPC, 1, 216,
         {{2, nullptr, 0, 0},
          {3, "FMCB_DP1_M2C_N", IN, PCML15},
          {41, "FMCB_CLK_DIR", IO, S25},
          {86, "FMCB_DP0_M2C_P", IN, LVDS},
          {322, "FMCB_CLK3_BIDIR_P", OUT, LVDS}},
         {1, 40, 201, 282, 400}},
        {"card 41, VITA with transceivers, a slot fixed as input", Card(DAUGHTER_FMC_HPC_VITA_XCVR, MAINBOARD_HOLLENT),
         {CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM, MASTER_CONN_FMC_D, {}, {{41, IN, ANY}}}, "FMCD_", CONNECTOR_FMC_HPC, 1,
         217,
         {{41, "FMCD_CLK_DIR", IN, S25},
          {124, "FMCD_GBTCLK_M2C_P", IN, LVDS},
          {398, "FMCD_HB17_N_CC", IO, S25}},
         {1, 201, 282, 400}},
    });
}

TEST(CardMerge, SodimmModules) {
    RunMerges({
        // Morvath: SPD pins at 3.3 V; the socket does not wire SA[0] and SA[1].
        {"DDR2 on Morvath", Module(&TDaughterBoard::LoadDdr2Sodimm, true, S33, S33),
         {CONNECTOR_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM, MASTER_CONN_DDR2_SODIMM, {198, 200}}, "mem_",
         CONNECTOR_DDR2_SODIMM, 1, 122,
         {{4, "mem_dq[4]", IO, SSTL18},
          {11, "mem_dqs_n[0]", IO, DSSTL18},
          {30, "mem_ck[0]", IO, DSSTL18},
          {108, "mem_ras_n", OUT, SSTL18},
          {195, "mem_SDA", IO, S33},
          {197, "mem_SCL", OUT, S33},
          {198, nullptr, 0, 0}},
         {1, 3, 8, 12, 196, 199}},
        // Slot 205, the socket's reference clock, is no module position and
        // stays the board's pin.
        {"DDR3 on Hollent", Module(&TDaughterBoard::LoadDdr3Sodimm, true, S15, S15),
         {CONNECTOR_DDR3_SODIMM, DDR3_SODIMM_PIN_NUM, MASTER_CONN_DDR3_SODIMM_A, {197, 201}, {},
          {"DDR3_REFCLK_p", "BB33"}},
         "DDR3_", CONNECTOR_DDR3_SODIMM, 0, 125,
         {{10, "DDR3_dqs_n[0]", IO, DSSTL15},
          {30, "DDR3_reset_n", OUT, SSTL15},
          {101, "DDR3_ck[0]", OUT, DSSTL15},
          {198, "DDR3_EVENT_n", IN, S15},
          {200, "DDR3_SDA", IO, S15},
          {202, "DDR3_SCL", OUT, S15},
          {205, "DDR3_REFCLK_p", IN, LVDS}},
         {1, 199, 203, 204}},
        {"DDR3 upper case on Tamblin", Module(&TDaughterBoard::LoadDdr3SodimmUpper, true, S15, S15),
         {CONNECTOR_DDR3_SODIMM, DDR3_SODIMM_PIN_NUM, MASTER_CONN_DDR3_SODIMM_A, {}, {},
          {"DDR3A_REFCLK_p", "AV33", 1, "266.667000 MHz"}},
         "DDR3A_", CONNECTOR_DDR3_SODIMM, 0, 127,
         {{4, "DDR3A_DQ[4]", IO, SSTL15},
          {12, "DDR3A_DQS[0]", IO, DSSTL15},
          {30, "DDR3A_RESET_n", OUT, S15},
          {110, "DDR3A_RAS_n", OUT, SSTL15},
          {201, "DDR3A_SA[1]", OUT, S15},
          {205, "DDR3A_REFCLK_p", IN, LVDS}},
         {1, 203, 204}},
    });
}

// A card without a pin table, or one that does not fit the master, is
// refused: no slot of the master changes and nothing beeps; the master
// records the card's type.
TEST(CardMerge, RefusedCardsLeaveTheMasterUntouched) {
    struct Case {
        const char* What;
        Loader Load;
        u8 MasterType;
        int Slots;
        u8 CardType;
    };
    const Case cases[] = {
        {"card 5, KVIR default", Card(DAUGHTER_KVIR_DEFAULT, MAINBOARD_MORVATH), CONNECTOR_KVIR, KVIR_PIN_NUM,
         CONNECTOR_KVIR},
        {"card 42", Card(DAUGHTER_FMC_HPC_ALTERA, MAINBOARD_ORRIMET), CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM,
         CONNECTOR_FMC_HPC},
        {"card 43", Card(DAUGHTER_FMC_HPC_ALTERA_XCVR, MAINBOARD_ORRIMET), CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM,
         CONNECTOR_FMC_HPC},
        {"card 44", Card(DAUGHTER_FMC_YOK, MAINBOARD_HOLLENT), CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM,
         CONNECTOR_FMC_HPC},
        {"card 45", Card(DAUGHTER_FMC_SDI_12G, MAINBOARD_HOLLENT), CONNECTOR_FMC_HPC, FMC_HPC_PIN_NUM,
         CONNECTOR_FMC_HPC},
        {"GPIO card on an HSMC master", Card(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ELVERIN, 0, "GPIO_0"), CONNECTOR_HSMC,
         HSMC_PIN_NUM, CONNECTOR_GPIO40},
        {"KVIR card on an HSMC master", Card(DAUGHTER_HDMI, MAINBOARD_MORVATH), CONNECTOR_HSMC, HSMC_PIN_NUM,
         CONNECTOR_KVIR},
        {"DDR2 module in a DDR3 socket", Module(&TDaughterBoard::LoadDdr2Sodimm, true, S18, S18),
         CONNECTOR_DDR3_SODIMM, DDR3_SODIMM_PIN_NUM, CONNECTOR_DDR2_SODIMM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TDaughterBoard card;
        c.Load(card);
        std::unique_ptr<TConnector> master(model_test::MakeMaster("M", c.MasterType, 8, c.Slots, {5}));
        const std::string before = model_test::Dump(*master);
        BeepCounter beeps;
        EXPECT_FALSE(card.UpdateMasterConnector(master.get(), "P_"));
        EXPECT_EQ(model_test::Dump(*master), before);
        EXPECT_EQ(master->ActivePinCount(), c.Slots - 1);
        EXPECT_EQ(master->DaughterType(), c.CardType);
        EXPECT_EQ(beeps.Count(), 0u);
    }
}

}  // namespace
