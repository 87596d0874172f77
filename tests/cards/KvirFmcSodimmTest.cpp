// Contract of the KVIR cards, the FMC HPC cards and the SO-DIMM modules.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/CardContract.h"
#include "cards/CardTables.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"

namespace {

using namespace card_contract;

// Short direction names for the expectation tables below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// Every pin's I2C flag is 1 exactly at i2c; IsClock 2 with period 1 exactly at
// clocks, no clock mark anywhere else.
void ExpectFlags(const TConnector& card, const std::set<int>& i2c, const std::set<int>& clocks,
                 const std::string& what) {
    SCOPED_TRACE(what);
    // Empty slots are skipped, so the sets constrain only filled positions; a set entry that falls
    // on an empty slot is never checked.
    for (int k = 0; k < card.PinCount(); ++k) {
        const TPin* pin = card.GetPin(k);
        if (!pin) continue;
        int p = k + 1;
        // The flag must be exactly 1, not just nonzero, at each listed position, and 0 everywhere
        // else.
        EXPECT_EQ(pin->IsI2cPin(), i2c.count(p) ? 1 : 0) << "position " << p;
        // Listed clock positions must read IsClock 2 and ClockPeriod 1 together. An empty clock
        // set requires both to be 0 on every filled pin.
        EXPECT_EQ(pin->IsClock(), clocks.count(p) ? 2 : 0) << "position " << p;
        EXPECT_EQ(pin->ClockPeriod(), clocks.count(p) ? 1 : 0) << "position " << p;
    }
}

// ---------------------------------------------------------------------------
// Cards loaded by card id.

struct CardCase {
    int CardId;
    // Compared with Description() after loading; the FMC entries expect an empty string.
    const char* Description;
    u8 Type;
    // Slots, then filled pins; HDMI's 180 and 129 leave 51 empty slots.
    Counts Expect;
    // Positions, counted from 1, whose I2C flag must be 1. KVIR to PIO names SDA and SCL yet
    // expects no flag there.
    std::set<int> I2c;
    std::vector<Named> Pins;  // a null name: an empty slot
};

// Built once as a static; the test copies it before adding the VITA entries, so this vector is
// never changed.
const std::vector<CardCase>& LoadedCards() {
    static const std::vector<CardCase> cases = {
        {DAUGHTER_HDMI, "KVIR Full-HD HDMI", CONNECTOR_KVIR, {180, 129, 129}, {131, 132},
         {
             {1, nullptr, 0, 0},
             {2, nullptr, 0, 0},
             {3, "HDMI_RX_I2S[3]", IN, IOSTD_3V3_LVTTL},
             {6, "HDMI_RX_MCLK", IN, IOSTD_3V3_LVTTL},
             {10, "HDMI_RX_GD[10]", IN, IOSTD_3V3_LVTTL},
             {11, "HDMI_RX_GD[11]", IN, IOSTD_3V3_LVTTL},
             {22, "HDMI_RX_HPD_N[1]", OUT, IOSTD_3V3_LVTTL},
             {24, "HDMI_RX_CEC[1]", IO, IOSTD_3V3_LVTTL},
             {45, "HDMI_RX_RD[8]", IN, IOSTD_3V3_LVTTL},
             {46, "HDMI_RX_RD[7]", IN, IOSTD_3V3_LVTTL},
             {47, nullptr, 0, 0},
             {53, "HDMI_EDID_WP", OUT, IOSTD_3V3_LVTTL},
             {84, "HDMI_RX_PCSCL", OUT, IOSTD_3V3_LVTTL},
             {101, "HDMI_TX_GD[8]", OUT, IOSTD_3V3_LVTTL},
             {124, nullptr, 0, 0},
             {130, nullptr, 0, 0},
             {131, "HDMI_SDA", IO, IOSTD_3V3_LVTTL},
             {132, "HDMI_SCL", OUT, IOSTD_3V3_LVTTL},
             {139, "HDMI_TX_PCSCL", OUT, IOSTD_3V3_LVTTL},
             {140, "HDMI_TX_PCSDA", IO, IOSTD_3V3_LVTTL},
             {143, "HDMI_TX_INT_N", IN, IOSTD_3V3_LVTTL},
             {175, "HDMI_TX_I2S[3]", OUT, IOSTD_3V3_LVTTL},
             {180, "HDMI_TX_CEC", IO, IOSTD_3V3_LVTTL},
         }},
        {DAUGHTER_BRQ_KVIR, "KVIR to PIO", CONNECTOR_KVIR, {180, 137, 137}, {},
         {
             {2, nullptr, 0, 0},
             {3, "KVIR_CLKOUT_n[0]", IO, IOSTD_3V3_LVTTL},
             {6, "KVIR_CLKIN_p[0]", IO, IOSTD_3V3_LVTTL},
             {63, "KVIR_CLKOUT_n[1]", IO, IOSTD_3V3_LVTTL},
             {121, "KVIR_POWER_ON", IO, IOSTD_3V3_LVTTL},
             {122, nullptr, 0, 0},
             {123, "KVIR_CLKOUT_2", IO, IOSTD_3V3_LVTTL},
             {126, "KVIR_TDI", IO, IOSTD_3V3_LVTTL},
             {127, nullptr, 0, 0},
             {128, nullptr, 0, 0},
             {131, "KVIR_SDA", IO, IOSTD_3V3_LVTTL},
             {132, "KVIR_SCL", IO, IOSTD_3V3_LVTTL},
         }},
        // 180 positions like every KVIR card; 161 to 180 are empty slots.
        {DAUGHTER_KVIR_LOOPBACK, "KVIR Loopback", CONNECTOR_KVIR, {180, 77, 77}, {},
         {
             {1, nullptr, 0, 0},
             {32, nullptr, 0, 0},
             {33, "DVI_HSMC_SDA", IO, IOSTD_2V5},
             {34, "DVI_HSMC_SCL", OUT, IOSTD_2V5},
             {35, nullptr, 0, 0},
             {41, "DVI_RX_D[0]", IN, IOSTD_2V5},
             {61, "DVI_RX_D[7]", IN, IOSTD_2V5},
             {62, "DVI_RX_D[8]", IN, IOSTD_2V5},
             {89, "DVI_EDID_WP", OUT, IOSTD_2V5},
             {96, "DVI_RX_CLK", IN, IOSTD_2V5},
             {140, "DVI_TX_PD_N", OUT, IOSTD_2V5},
             {151, "DVI_TX_DDCSDA", IO, IOSTD_2V5},
             {156, nullptr, 0, 0},
             {157, "DVI_TX_DDCSCL", IO, IOSTD_2V5},
             {158, nullptr, 0, 0},
             {161, nullptr, 0, 0},
             {180, nullptr, 0, 0},
         }},
        {DAUGHTER_FMC_HPC_DEFAULT, "", CONNECTOR_FMC_HPC, {400, 173, 173}, {},
         {
             {1, nullptr, 0, 0},
             {2, nullptr, 0, 0},    // DP1_M2C_P on the VITA card
             {41, nullptr, 0, 0},   // CLK_DIR
             {90, "LA_p[6]", IO, IOSTD_2V5},
             {91, "LA_n[6]", IO, IOSTD_2V5},
             {110, "SCL", OUT, IOSTD_2V5},
             {111, "SDA", IO, IOSTD_2V5},
             {114, nullptr, 0, 0},  // GA0
             {124, nullptr, 0, 0},  // GBTCLK_M2C_P
             {129, "LA_n[1]", IO, IOSTD_2V5},
             {155, "GA[1]", IO, IOSTD_2V5},
             {201, "PG_M2C_LS", IN, IOSTD_2V5},
             {204, "HA_p[0]", IO, IOSTD_2V5},
             {243, "CLK1_M2C_n", IN, IOSTD_2V5},
             {246, "LA_p[0]", IO, IOSTD_2V5},
             {277, "LA_n[33]", IO, IOSTD_2V5},
             {282, "PRSNT_M2C_L", IN, IOSTD_2V5},
             {284, "CLK0_M2C_p", IN, IOSTD_2V5},
             {322, "CLK3_M2C_p", IN, IOSTD_2V5},
             {323, "CLK3_M2C_n", IN, IOSTD_2V5},
             {364, "CLK2_M2C_p", IN, IOSTD_2V5},
             {365, "CLK2_M2C_n", IN, IOSTD_2V5},
             {385, "HB_p[0]", IO, IOSTD_2V5},
             {398, "HB_n[17]", IO, IOSTD_2V5},
             {400, nullptr, 0, 0},
         }},
    };
    return cases;
}

// The VITA card's pins, the same for cards 40 and 41.
const std::vector<Named>& VitaPins() {
    // Its null entries at 201 and 282 are the two positions where the default card has PG_M2C_LS
    // and PRSNT_M2C_L. SCL at 110 is bidirectional here but an output on the default card.
    static const std::vector<Named> pins = {
        {1, nullptr, 0, 0},
        {2, "DP1_M2C_P", IN, IOSTD_1V5_PCML},
        {39, "DP5_C2M_N", OUT, IOSTD_1V5_PCML},
        {40, nullptr, 0, 0},
        {41, "CLK_DIR", IO, IOSTD_2V5},
        {44, "DP9_M2C_P", IN, IOSTD_1V5_PCML},
        {61, "GBTCLK1_M2C_N", IN, IOSTD_1V5_PCML},
        {82, "DP0_C2M_P", OUT, IOSTD_1V5_PCML},
        {86, "DP0_M2C_P", IN, IOSTD_LVDS},
        {90, "LA06_P", IO, IOSTD_2V5},
        {110, "SCL", IO, IOSTD_2V5},
        {111, "SDA", IO, IOSTD_2V5},
        {114, "GA0", IO, IOSTD_2V5},
        {124, "GBTCLK_M2C_P", IN, IOSTD_LVDS},
        {129, "LA01_N_CC", IO, IOSTD_2V5},
        {155, "GA1", IO, IOSTD_2V5},
        {162, "HA01_P_CC", IO, IOSTD_2V5},
        {201, nullptr, 0, 0},
        {238, "HB20_N", IO, IOSTD_2V5},
        {242, "CLK1_M2C_P", IN, IOSTD_LVDS},
        {282, nullptr, 0, 0},
        {285, "CLK0_M2C_N", IN, IOSTD_LVDS},
        {322, "CLK3_BIDIR_P", OUT, IOSTD_LVDS},
        {323, "CLK3_BIDIR_N", OUT, IOSTD_LVDS},
        {364, "CLK2_BIDIR_P", OUT, IOSTD_LVDS},
        {365, "CLK2_BIDIR_N", OUT, IOSTD_LVDS},
        {397, "HB17_P_CC", IO, IOSTD_2V5},
        {398, "HB17_N_CC", IO, IOSTD_2V5},
        {400, nullptr, 0, 0},
    };
    return pins;
}

// Boards with KVIR or FMC connectors, and Nellox_X1, whose board values differ
// most; none of these cards reads a board value.
const int kBoards[] = {MAINBOARD_TAVREL, MAINBOARD_MORVATH, MAINBOARD_NELLOX_X1, MAINBOARD_ORRIMET,
                       MAINBOARD_HOLLENT};

// Six cards on five boards, thirty loads. The expected counts, sample, flags, name, description
// and type are the same on every board.
TEST(KvirFmcCards, ContractOnEveryBoard) {
    // Copied, so adding the VITA cases leaves the static table intact.
    std::vector<CardCase> cases = LoadedCards();
    // Both VITA ids share one expectation: the same counts and pins, no I2C flag and an empty
    // description.
    cases.push_back({DAUGHTER_FMC_HPC_VITA, "", CONNECTOR_FMC_HPC, {400, 217, 217}, {}, VitaPins()});
    cases.push_back({DAUGHTER_FMC_HPC_VITA_XCVR, "", CONNECTOR_FMC_HPC, {400, 217, 217}, {}, VitaPins()});
    for (const CardCase& c : cases) {
        for (int board : kBoards) {
            std::string what = "card " + std::to_string(c.CardId) + " on board " + std::to_string(board);
            TDaughterBoard card;
            card.LoadCard(c.CardId, board, 1, IOSTD_3V3_LVTTL, "GPIO_0");
            ExpectContract(card, c.Expect, what);
            ExpectNamed(card, c.Pins, what);
            // No clock mark is expected on any of these cards.
            ExpectFlags(card, c.I2c, {}, what);
            // The expected name comes from the static BoardName lookup for the same id, not from a
            // literal.
            EXPECT_EQ(card.Name(), TDaughterBoard::BoardName(c.CardId)) << what;
            EXPECT_EQ(card.Description(), c.Description) << what;
            EXPECT_EQ(card.Type(), c.Type) << what;
        }
    }
}

TEST(KvirFmcCards, CardsWithoutTableLeaveNoSlot) {
    // 5 and 42 to 45 stand in KVIR and FMC card lists; 9 and 38 load only
    // through their module loaders.
    for (int id : {DAUGHTER_KVIR_DEFAULT, DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_FMC_HPC_ALTERA_XCVR, DAUGHTER_FMC_YOK,
                   DAUGHTER_FMC_SDI_12G, DAUGHTER_DDR2_SODIMM, DAUGHTER_DDR3_SODIMM}) {
        // The card is first filled with VITA's 400 positions. A count of 0 after the second load
        // then shows that the load cleared the earlier content instead of leaving it in place.
        TDaughterBoard card;
        card.LoadCard(DAUGHTER_FMC_HPC_VITA, MAINBOARD_ORRIMET, 0, IOSTD_2V5, nullptr);
        ASSERT_EQ(card.PinCount(), FMC_HPC_PIN_NUM);
        card.LoadCard(id, MAINBOARD_ORRIMET, 0, IOSTD_2V5, nullptr);
        EXPECT_EQ(card.PinCount(), 0) << "card " << id;
    }
}

TEST(KvirFmcCards, AdaptorDataPairsFollowTheirThreeBlocks) {
    TDaughterBoard card;
    D_KVIR_BRQ(&card);
    for (int m = 0; m < 30; ++m) {
        // The start of each group follows three runs. For m 0 to 8 it is 9, 15, ..., 57; for m 9
        // to 17 it is 69 to 117, in steps of 6; for m 18 to 29 it is 133 to 177 in steps of 4. The
        // last group therefore fills 177 to 180.
        int first = m <= 8 ? 6 * m + 9 : m <= 17 ? 6 * m + 15 : 4 * m + 61;
        std::string n = "[" + std::to_string(m) + "]";
        // The c_str() pointers refer to temporaries that live until the end of this full
        // expression, so they stay valid through the ExpectNamed call.
        ExpectNamed(card,
                    {{first, ("KVIR_TX_n" + n).c_str(), IO, IOSTD_3V3_LVTTL},
                     {first + 1, ("KVIR_RX_n" + n).c_str(), IO, IOSTD_3V3_LVTTL},
                     {first + 2, ("KVIR_TX_p" + n).c_str(), IO, IOSTD_3V3_LVTTL},
                     {first + 3, ("KVIR_RX_p" + n).c_str(), IO, IOSTD_3V3_LVTTL}},
                    "pair " + std::to_string(m));
    }
}

// The single standard argument replaces 2.5 V only on the single-ended pins; the PCML transceiver
// pins and the LVDS pins keep their fixed standards.
TEST(KvirFmcCards, FmcStandardArgumentReachesOnlyTheMarkedPins) {
    TDaughterBoard vita;
    D_FMC_HPC_VITA(&vita, false, IOSTD_1V8);
    ExpectNamed(vita,
                {{41, "CLK_DIR", IO, IOSTD_1V8},
                 {90, "LA06_P", IO, IOSTD_1V8},
                 {110, "SCL", IO, IOSTD_1V8},
                 {398, "HB17_N_CC", IO, IOSTD_1V8},
                 {2, "DP1_M2C_P", IN, IOSTD_1V5_PCML},
                 {86, "DP0_M2C_P", IN, IOSTD_LVDS},
                 {322, "CLK3_BIDIR_P", OUT, IOSTD_LVDS}},
                "VITA at 1.8 V");

    TDaughterBoard def;
    D_FMC_HPC_DEFAULT(&def, IOSTD_1V8);
    // The default card has no fixed-standard pins, so every filled position must carry the
    // argument.
    for (int k = 0; k < def.PinCount(); ++k) {
        if (const TPin* pin = def.GetPin(k)) {
            EXPECT_EQ(pin->IoStandard(), IOSTD_1V8) << "position " << k + 1;
        }
    }
}

// Rebuilds the default card's layout from the VITA card. A VITA pin keeps its position filled
// unless its name starts with DP or GBTCLK or is CLK_DIR or GA0, and of VITA's empty slots only
// 201 and 282 are filled. With 217 and 173 pins, 46 VITA pins must fall under those names.
TEST(KvirFmcCards, DefaultCardSitsWhereTheVitaCardHasNoTransceiverPin) {
    TDaughterBoard vita, def;
    D_FMC_HPC_VITA(&vita, true, IOSTD_2V5);
    D_FMC_HPC_DEFAULT(&def, IOSTD_2V5);
    ASSERT_EQ(vita.PinCount(), FMC_HPC_PIN_NUM);
    ASSERT_EQ(def.PinCount(), FMC_HPC_PIN_NUM);
    for (int k = 0; k < FMC_HPC_PIN_NUM; ++k) {
        const TPin* v = vita.GetPin(k);
        // Starting value for VITA's empty slots; it is overwritten below whenever VITA has a pin
        // there.
        bool expected = k + 1 == 201 || k + 1 == 282;
        if (v) {
            const std::string& n = v->Name();
            // rfind(prefix, 0) can only match at index 0, so != 0 means the name does not start
            // with that prefix.
            expected = n.rfind("DP", 0) != 0 && n.rfind("GBTCLK", 0) != 0 && n != "CLK_DIR" && n != "GA0";
        }
        EXPECT_EQ(def.GetPin(k) != nullptr, expected) << "position " << k + 1;
    }
}

// ---------------------------------------------------------------------------
// Memory modules, loaded by their module loaders with the values the boards
// pass.

typedef void (TDaughterBoard::*ModuleLoader)(bool, u8, u8);

struct ModuleCase {
    const char* What;
    // Member loader, called with DiffStrobe, I2c and Sa in that order.
    ModuleLoader Load;
    // With true, the strobe complements fill eight more slots, and the strobes and clocks take the
    // differential SSTL standard instead of the single-ended one.
    bool DiffStrobe;
    // Standard expected on SDA, SCL and EVENT_n, and also on RESET_n in the DDR3 upper-case table.
    u8 I2c;
    // Standard expected on the SA address pins; the cases that set it apart from I2c show that the
    // two are applied separately.
    u8 Sa;
    Counts Expect;
    std::vector<Named> Pins;
};

constexpr u8 S18 = IOSTD_SSTL18_I;
constexpr u8 D18 = IOSTD_DIFF_1V8_SSTL_I;
constexpr u8 S15 = IOSTD_SSTL15_I;
constexpr u8 D15 = IOSTD_DIFF_1V5_SSTL_I;

// Each strobe setting adds or removes eight slots. DDR2 has 124 pins with differential strobes and
// 116 without, DDR3 has 126 and 118; the difference is the dqs_n positions, e.g. 11, 29, ..., 186
// on DDR2.
const std::vector<ModuleCase>& Modules() {
    static const std::vector<ModuleCase> cases = {
        {"DDR2, Tavrel", &TDaughterBoard::LoadDdr2Sodimm, false, IOSTD_1V8, IOSTD_1V8, {200, 116, 116},
         {
             {4, "dq[4]", IO, S18},
             {10, "dm[0]", OUT, S18},
             {11, nullptr, 0, 0},
             {13, "dqs[0]", IO, S18},
             {29, nullptr, 0, 0},
             {30, "ck[0]", IO, S18},
             {32, "ck_n[0]", IO, S18},
             {49, nullptr, 0, 0},
             {68, nullptr, 0, 0},
             {79, "cke[0]", OUT, S18},
             {89, "a[12]", OUT, S18},
             {92, "a[7]", OUT, S18},
             {93, "a[8]", OUT, S18},
             {102, "a[0]", OUT, S18},
             {106, "ba[1]", OUT, S18},
             {108, "ras_n", OUT, S18},
             {129, nullptr, 0, 0},
             {146, nullptr, 0, 0},
             {164, "ck[1]", IO, S18},
             {166, "ck_n[1]", IO, S18},
             {167, nullptr, 0, 0},
             {186, nullptr, 0, 0},
             {188, "dqs[7]", IO, S18},
             {194, "dq[63]", IO, S18},
             {195, "SDA", IO, IOSTD_1V8},
             {197, "SCL", OUT, IOSTD_1V8},
             {198, "SA[0]", OUT, IOSTD_1V8},
             {200, "SA[1]", OUT, IOSTD_1V8},
         }},
        {"DDR2, Morvath", &TDaughterBoard::LoadDdr2Sodimm, true, IOSTD_3V3_LVTTL, IOSTD_3V3_LVTTL, {200, 124, 124},
         {
             {4, "dq[4]", IO, S18},
             {11, "dqs_n[0]", IO, D18},
             {13, "dqs[0]", IO, D18},
             {29, "dqs_n[1]", IO, D18},
             {30, "ck[0]", IO, D18},
             {32, "ck_n[0]", IO, D18},
             {166, "ck_n[1]", IO, D18},
             {167, "dqs_n[6]", IO, D18},
             {186, "dqs_n[7]", IO, D18},
             {195, "SDA", IO, IOSTD_3V3_LVTTL},
             {197, "SCL", OUT, IOSTD_3V3_LVTTL},
             {198, "SA[0]", OUT, IOSTD_3V3_LVTTL},
         }},
        {"DDR2, I2C and address standards apart",
         &TDaughterBoard::LoadDdr2Sodimm, true, IOSTD_1V8, IOSTD_2V5, {200, 124, 124},
         {
             {195, "SDA", IO, IOSTD_1V8},
             {197, "SCL", OUT, IOSTD_1V8},
             {198, "SA[0]", OUT, IOSTD_2V5},
             {200, "SA[1]", OUT, IOSTD_2V5},
         }},
        {"DDR3, Orrimet", &TDaughterBoard::LoadDdr3Sodimm, true, IOSTD_1V5, IOSTD_1V5, {204, 126, 126},
         {
             {4, "dq[4]", IO, S15},
             {10, "dqs_n[0]", IO, D15},
             {11, "dm[0]", OUT, S15},
             {12, "dqs[0]", IO, D15},
             {30, "reset_n", OUT, S15},
             {83, "a[12]", OUT, S15},
             {89, "a[8]", OUT, S15},
             {92, "a[4]", OUT, S15},
             {98, "a[0]", OUT, S15},
             {101, "ck[0]", OUT, D15},
             {104, "ck_n[1]", OUT, D15},
             {110, "ras_n", OUT, S15},
             {186, "dqs_n[7]", IO, D15},
             {197, "SA[0]", OUT, IOSTD_1V5},
             {198, "EVENT_n", IN, IOSTD_1V5},
             {200, "SDA", IO, IOSTD_1V5},
             {201, "SA[1]", OUT, IOSTD_1V5},
             {202, "SCL", OUT, IOSTD_1V5},
             {204, nullptr, 0, 0},
         }},
        {"DDR3 without differential strobes",
         &TDaughterBoard::LoadDdr3Sodimm, false, IOSTD_1V8, IOSTD_2V5, {204, 118, 118},
         {
             {10, nullptr, 0, 0},
             {12, "dqs[0]", IO, S15},
             {27, nullptr, 0, 0},
             {45, nullptr, 0, 0},
             {62, nullptr, 0, 0},
             {101, "ck[0]", OUT, S15},
             {104, "ck_n[1]", OUT, S15},
             {135, nullptr, 0, 0},
             {152, nullptr, 0, 0},
             {169, nullptr, 0, 0},
             {186, nullptr, 0, 0},
             {197, "SA[0]", OUT, IOSTD_2V5},
             {198, "EVENT_n", IN, IOSTD_1V8},
             {200, "SDA", IO, IOSTD_1V8},
         }},
        {"DDR3 upper case, Ulvaran", &TDaughterBoard::LoadDdr3SodimmUpper, true, IOSTD_1V5, IOSTD_1V5, {204, 126, 126},
         {
             {4, "DQ[4]", IO, S15},
             {10, "DQS_n[0]", IO, D15},
             {11, "DM[0]", OUT, S15},
             {12, "DQS[0]", IO, D15},
             {30, "RESET_n", OUT, IOSTD_1V5},
             {73, "CKE[0]", OUT, S15},
             {78, "A[15]", OUT, S15},
             {79, "BA[2]", OUT, S15},
             {101, "CK[0]", OUT, D15},
             {103, "CK_n[0]", OUT, D15},
             {110, "RAS_n", OUT, S15},
             {113, "WE_n", OUT, S15},
             {114, "CS_n[0]", OUT, S15},
             {115, "CAS_n", OUT, S15},
             {116, "ODT[0]", OUT, S15},
             {197, "SA[0]", OUT, IOSTD_1V5},
             {198, "EVENT_n", IN, IOSTD_1V5},
             {200, "SDA", IO, IOSTD_1V5},
             {202, "SCL", OUT, IOSTD_1V5},
         }},
        {"DDR3 upper case without differential strobes",
         &TDaughterBoard::LoadDdr3SodimmUpper, false, IOSTD_1V8, IOSTD_2V5,
         {204, 118, 118},
         {
             {10, nullptr, 0, 0},
             {12, "DQS[0]", IO, S15},
             {30, "RESET_n", OUT, IOSTD_1V8},
             {101, "CK[0]", OUT, S15},
             {201, "SA[1]", OUT, IOSTD_2V5},
         }},
    };
    return cases;
}

// Each module is loaded over an HDMI card of 180 slots. Matching counts of 200 or 204 therefore
// show that the loader replaces the earlier content rather than adding to it.
TEST(SodimmModules, ContractForEveryStrobeSetting) {
    for (const ModuleCase& m : Modules()) {
        // Loaded over a card: the loader replaces the whole content.
        TDaughterBoard card;
        card.LoadCard(DAUGHTER_HDMI, MAINBOARD_MORVATH, 0, IOSTD_3V3_LVTTL, nullptr);
        (card.*m.Load)(m.DiffStrobe, m.I2c, m.Sa);
        ExpectContract(card, m.Expect, m.What, true);
        ExpectNamed(card, m.Pins, m.What);
        // The loader is identified by comparing member-function pointers; both DDR3 loaders count
        // as DDR3 for name, type and flag positions.
        const bool ddr2 = m.Load == &TDaughterBoard::LoadDdr2Sodimm;
        EXPECT_EQ(card.Name(), ddr2 ? "DDR2 SODIMM" : "DDR3 SODIMM") << m.What;
        EXPECT_EQ(card.Description(), ddr2 ? "DDR2 SODIMM" : "DDR3 SODIMM") << m.What;
        EXPECT_EQ(card.Type(), ddr2 ? CONNECTOR_DDR2_SODIMM : CONNECTOR_DDR3_SODIMM) << m.What;
        // Ties each case's slot count to the pin-count constant for that module type.
        EXPECT_EQ(m.Expect.Slots, ddr2 ? DDR2_SODIMM_PIN_NUM : DDR3_SODIMM_PIN_NUM) << m.What;
        // DDR2 flags SDA, SCL and both SA pins as I2C, with clock marks on 195 and 197. DDR3 flags
        // 197, 200, 201 and 202 and marks 200 and 202, leaving EVENT_n at 198 unflagged.
        if (ddr2)
            ExpectFlags(card, {195, 197, 198, 200}, {195, 197}, m.What);
        else
            ExpectFlags(card, {197, 200, 201, 202}, {200, 202}, m.What);
    }
}

TEST(SodimmModules, UpperCaseTableDiffersOnlyInNamesAndTheResetStandard) {
    // Both strobe settings are compared, since the strobe setting changes which slots are filled.
    for (bool diff : {false, true}) {
        TDaughterBoard lower, upper;
        lower.LoadDdr3Sodimm(diff, IOSTD_1V8, IOSTD_2V5);
        upper.LoadDdr3SodimmUpper(diff, IOSTD_1V8, IOSTD_2V5);
        ASSERT_EQ(lower.PinCount(), upper.PinCount());
        for (int k = 0; k < lower.PinCount(); ++k) {
            const TPin* l = lower.GetPin(k);
            const TPin* u = upper.GetPin(k);
            // ASSERT stops at the first mismatch in emptiness, since a shifted layout would make
            // every later comparison meaningless.
            ASSERT_EQ(l == nullptr, u == nullptr) << "position " << k + 1;
            if (!l) continue;
            // Names may differ only in letter case, e.g. dq[4] against DQ[4].
            EXPECT_TRUE(platform::SameTextNoCase(l->Name(), u->Name())) << "position " << k + 1;
            EXPECT_EQ(l->Direction(), u->Direction());
            // Position 30 is the reset pin: the upper-case table gives it the I2c argument, 1.8 V
            // here, while the lower-case one keeps its SSTL standard. The cast gives both branches
            // of the conditional one type.
            EXPECT_EQ(u->IoStandard(), k + 1 == 30 ? u8(IOSTD_1V8) : l->IoStandard()) << "position " << k + 1;
        }
    }
}

}  // namespace
