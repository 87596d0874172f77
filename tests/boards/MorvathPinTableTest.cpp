// Morvath's pin table: variants, groups, the KVIR, GPIO and DDR2 masters,
// refusals and whole projects in every mode.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/ConfigBase.h"
#include "boards/stratix_iv/CONFIG_MORVATH.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"
#include "tests/boards/BoardProjects.h"
#include "tests/boards/MasterChecks.h"

using namespace pin_check;

namespace {

// The record of the form's defaults: every check box but GPIO Header and
// DDR2 SODIMM.
MORVATH_CONFIG Defaults() {
    // MORVATH_CONFIG is cleared with memset before any field is set, so every field this function
    // leaves alone starts at zero: variant 0, no cards on any port, empty prefixes, and GPIO and
    // DDR2 off.
    MORVATH_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_MORVATH;
    // Size has to equal the record's own size. The refusal test shows that CONFIG_MORVATH rejects
    // a record whose Size is 404.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Morvath");
    // These ten flags are the form's default ticks. bGPIO and bDDR2 stay zero from the memset, so
    // neither the headers nor the socket replace a KVIR port.
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bDIP = c.bSDCARD = c.bSma = c.bUSB = c.bTemp = 1;
    return c;
}

// WithKvir takes the defaults and puts cards a, b, c_ and d on ports A to D in that order. The
// trailing underscore on c_ keeps that parameter apart from the record c.
MORVATH_CONFIG WithKvir(u8 a, u8 b, u8 c_, u8 d) {
    MORVATH_CONFIG c = Defaults();
    const u8 cards[MORVATH_KVIR_NUM] = {a, b, c_, d};
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        c.nKVIRDaughterId[p] = cards[p];
        // Each port gets its letter and an underscore as its prefix. For example, p = 2 gives 'A'
        // + 2 = 'C', so the prefix is "C_". The KVIR map test relies on port A getting "A_".
        SetRecordText(c.szKVIRPrefixName[p], std::string(1, static_cast<char>('A' + p)) + "_");
    }
    return c;
}

// No peripheral group ticked.
void NoGroups(MORVATH_CONFIG& c) {
    // NoGroups clears exactly the ten flags that Defaults sets. It leaves bGPIO, bDDR2 and the
    // card ids alone, so tests set the modes and cards themselves.
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bDIP = c.bSDCARD = c.bSma = c.bUSB = c.bTemp = 0;
}

std::unique_ptr<TMainBoard> Fill(const MORVATH_CONFIG& c) {
    auto board = std::make_unique<TMainBoard>();
    // A refused record gives nullptr, which is why tests assert on the pointer. The refusal test
    // calls CONFIG_MORVATH directly instead, so that it can also look at the board left behind.
    if (!CONFIG_MORVATH(board.get(), c)) return nullptr;
    return board;
}

}  // namespace

// Each case pairs a variant index with the device and speed grade it should give. Variants 0 and 4
// give the same device.
TEST(MorvathPinTable, EachVariantSetsItsDeviceAndSpeedGrade) {
    struct Case {
        u8 Variant;
        const char* Device;
        int SpeedGrade;
    } cases[] = {
        {0, "EP3SL150F1152C3", 2}, {1, "EP3SE260F1152C2", 2}, {2, "EP3SL340H1152C2", 2},
        {3, "EP3SL340H1152C3", 3}, {4, "EP3SL150F1152C3", 2},
    };
    for (const Case& k : cases) {
        // Every variant is built from the same defaults, so only nBoardType changes between cases.
        MORVATH_CONFIG c = Defaults();
        c.nBoardType = k.Variant;
        auto board = Fill(c);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetBoardId(), MAINBOARD_MORVATH);
        EXPECT_EQ(board->GetFamily(), "Stratix III");
        EXPECT_EQ(board->GetDevice(), k.Device);
        EXPECT_EQ(board->GetSpeedGrade(), k.SpeedGrade);
        EXPECT_EQ(board->GetSpeedGradeText(), "");
        EXPECT_EQ(board->GetPackage(), "FBGA");
        EXPECT_EQ(board->GetPinCount(), 1152);
    }
}

TEST(MorvathPinTable, DefaultsGiveTheGroupsInOrderWithTheirPins) {
    auto board = Fill(Defaults());
    ASSERT_NE(board, nullptr);
    // SMA adds no group.
    EXPECT_EQ(GroupNames(*board), (std::vector<std::string>{"CLOCK", "LED", "BUTTON", "SWITCH", "DIP SWITCH",
                                                            "Temperature", "SEG7", "USB OTG", "SDCARD"}));
    // The counts follow the group order above. For example, LED holds 24 slots: LEDR[0] is at 1,
    // LEDG[0] at 9 and LEDB[7] at 24, so there are three banks of eight. In USB OTG, the 32 data
    // lines take slots 1 to 32 and OTG_A[1] to OTG_A[17] take 33 to 49.
    EXPECT_EQ(SlotCounts(*board), (std::vector<int>{8, 24, 4, 4, 8, 3, 16, 59, 5}));
    // The defaults add no master, so every group here must pass the plain-group checks.
    ExpectPlainGroups(*board);
    // A trailing 20 marks a clock pin with that period. Rows without one default ClockPeriod to 0,
    // which ExpectSpots takes to mean the pin is not a clock.
    const u8 T = IOSTD_3V3_LVTTL;
    ExpectSpots(*board, {
        {"CLOCK", 1, "OSC1_50", "T33", PIN_DIR_INPUT, T, 20},
        {"CLOCK", 6, "OSC_BD", "B19", PIN_DIR_INPUT, T, 20},
        {"CLOCK", 7, "EXT_CLK_OUT", "V10", PIN_DIR_OUTPUT, T},
        {"CLOCK", 8, "EXT_CLK_IN", "U2", PIN_DIR_INPUT, T},
        {"LED", 1, "LEDR[0]", "AD1", PIN_DIR_OUTPUT, T},
        {"LED", 9, "LEDG[0]", "AB1", PIN_DIR_OUTPUT, T},
        {"LED", 24, "LEDB[7]", "Y10", PIN_DIR_OUTPUT, T},
        {"BUTTON", 4, "BUTTON[3]", "M3", PIN_DIR_INPUT, T},
        {"SWITCH", 1, "SW[0]", "W5", PIN_DIR_INPUT, T},
        {"DIP SWITCH", 8, "DIP_SW[7]", "T1", PIN_DIR_INPUT, T},
        {"Temperature", 1, "TEMP_CLK", "P4", PIN_DIR_OUTPUT, T},
        {"Temperature", 2, "TEMP_DATA", "P1", PIN_DIR_INOUT, T},
        {"Temperature", 3, "TEMP_INTn", "N2", PIN_DIR_INPUT, T},
        {"SEG7", 1, "HEX0_DP", "W12", PIN_DIR_OUTPUT, T},
        {"SEG7", 2, "HEX1_DP", "P3", PIN_DIR_OUTPUT, T},
        {"SEG7", 3, "HEX0_D[0]", "Y11", PIN_DIR_OUTPUT, T},
        {"SEG7", 16, "HEX1_D[6]", "V4", PIN_DIR_OUTPUT, T},
        {"USB OTG", 1, "OTG_D[0]", "Y25", PIN_DIR_INOUT, T},
        {"USB OTG", 32, "OTG_D[31]", "AA29", PIN_DIR_INOUT, T},
        {"USB OTG", 33, "OTG_A[1]", "N32", PIN_DIR_OUTPUT, T},
        {"USB OTG", 49, "OTG_A[17]", "R31", PIN_DIR_OUTPUT, T},
        {"USB OTG", 50, "OTG_CS_n", "P28", PIN_DIR_OUTPUT, T},
        {"USB OTG", 53, "OTG_HC_IRQ", "P29", PIN_DIR_INPUT, T},
        {"USB OTG", 55, "OTG_RESET_n", "T23", PIN_DIR_OUTPUT, T},
        {"USB OTG", 59, "OTG_DC_DACK", "R24", PIN_DIR_OUTPUT, T},
        {"SDCARD", 3, "SD_WPn", "N5", PIN_DIR_INPUT, T},
        {"SDCARD", 4, "SD_DAT", "P7", PIN_DIR_INOUT, T},
        {"SDCARD", 5, "SD_DAT3", "R9", PIN_DIR_INOUT, T},
    });
}

TEST(MorvathPinTable, NoFlagsAndNoCardsLeaveOnlyTheIdentity) {
    MORVATH_CONFIG c = Defaults();
    NoGroups(c);
    auto board = Fill(c);
    ASSERT_NE(board, nullptr);
    // With every flag off, no card and both modes off, CONFIG_MORVATH still succeeds. It adds no
    // connector but still sets the variant-0 device.
    EXPECT_EQ(board->ConnectorCount(), 0);
    EXPECT_EQ(board->GetDevice(), "EP3SL150F1152C3");
}

// Which masters the two modes leave: KVIR-A gives way to the GPIO headers,
// KVIR-B to the DDR2 socket; the same 80-pin card on both headers makes one
// 80-position master.
TEST(MorvathPinTable, TheModesDecideWhichMastersExist) {
    // Card names come from TDaughterBoard::BoardName, so the expected descriptions follow the card
    // table rather than being copied by hand. Only "GPIO Default" is spelt out.
    const std::string qor = TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO);
    const std::string hdmi = TDaughterBoard::BoardName(DAUGHTER_HDMI);
    struct Case {
        const char* What;
        u8 Gpio, Ddr2;
        u8 GpioCards[2];
        u8 KvirCards[4];
        std::vector<Master> Masters;
    } cases[] = {
        {"four KVIR ports", 0, 0, {0, 0}, {DAUGHTER_HDMI, DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_KVIR_LOOPBACK},
         {{"KVIR-A", "KVIR-A connect to " + hdmi, CONNECTOR_KVIR, MASTER_CONN_KVIR_A, 180, 130},
          {"KVIR-B", "KVIR-B connect to " + TDaughterBoard::BoardName(DAUGHTER_DVI), CONNECTOR_KVIR,
           MASTER_CONN_KVIR_B, 180, 132},
          {"KVIR-C", "KVIR-C connect to " + TDaughterBoard::BoardName(DAUGHTER_ETHERNET), CONNECTOR_KVIR,
           MASTER_CONN_KVIR_C, 180, 132},
          {"KVIR-D", "KVIR-D connect to " + TDaughterBoard::BoardName(DAUGHTER_KVIR_LOOPBACK), CONNECTOR_KVIR,
           MASTER_CONN_KVIR_D, 180, 132}}},
        {"GPIO headers in place of KVIR-A", 1, 0, {DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8},
         {DAUGHTER_HDMI, 0, DAUGHTER_HDMI, 0},
         {{"GPIO_0", "GPIO_0 connect to GPIO Default", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, 40, 36},
          {"GPIO_1", "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_VX8), CONNECTOR_GPIO40,
           MASTER_CONN_GPIO_1, 40, 36},
          {"KVIR-C", "KVIR-C connect to " + hdmi, CONNECTOR_KVIR, MASTER_CONN_KVIR_C, 180, 132}}},
        {"one 80-pin card on both headers", 1, 0, {DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO}, {0, 0, 0, 0},
         {{"GPIO_0_1", "GPIO_0_1 connect to " + qor, CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80, 72}}},
        {"a card on GPIO-1 only", 1, 0, {0, DAUGHTER_FYR}, {0, 0, 0, 0},
         {{"GPIO_1", "GPIO_1 connect to " + TDaughterBoard::BoardName(DAUGHTER_FYR), CONNECTOR_GPIO40,
           MASTER_CONN_GPIO_1, 40, 36}}},
        {"GPIO cards kept while the mode is off", 0, 0, {DAUGHTER_GPIO_DEFAULT, 0}, {0, 0, 0, 0}, {}},
        {"DDR2 socket in place of KVIR-B", 0, 1, {0, 0}, {0, DAUGHTER_WPX, 0, DAUGHTER_HDMI},
         {{"DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, 200, 121},
          {"KVIR-D", "KVIR-D connect to " + hdmi, CONNECTOR_KVIR, MASTER_CONN_KVIR_D, 180, 132}}},
    };
    // The masters are checked by index, so each case's list must be in the board's connector
    // order. In the 80-pin case, 80 slots with 72 located is two 40-slot headers with 36 located
    // each.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        // NoGroups runs after WithKvir, so the only connectors left are the masters.
        MORVATH_CONFIG c = WithKvir(k.KvirCards[0], k.KvirCards[1], k.KvirCards[2], k.KvirCards[3]);
        NoGroups(c);
        c.bGPIO = k.Gpio;
        c.bDDR2 = k.Ddr2;
        c.nGpioDaughterId[GPIO_0] = k.GpioCards[0];
        c.nGpioDaughterId[GPIO_1] = k.GpioCards[1];
        auto board = Fill(c);
        ASSERT_NE(board, nullptr);
        // ASSERT_EQ is used instead of EXPECT_EQ so that a short list stops the case before
        // GetConnector is called with an index past the end.
        ASSERT_EQ(board->ConnectorCount(), static_cast<int>(k.Masters.size()));
        for (size_t i = 0; i < k.Masters.size(); ++i) ExpectMaster(board->GetConnector(static_cast<int>(i)), k.Masters[i]);
    }
}

TEST(MorvathPinTable, MasterPositionsSpotChecks) {
    // All four ports take HDMI here, which gives the KVIR masters for the spot checks.
    MORVATH_CONFIG c = WithKvir(DAUGHTER_HDMI, DAUGHTER_HDMI, DAUGHTER_HDMI, DAUGHTER_HDMI);
    auto kvir = Fill(c);
    // c is reset to the defaults, which clears the KVIR cards. The GPIO and DDR2 modes are then
    // turned on, with one 80-pin card on both headers.
    c = Defaults();
    c.bGPIO = c.bDDR2 = 1;
    c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
    auto gpio = Fill(c);
    // Only GPIO_1 changes here; the modes and GPIO_0 carry over from the board above. Different
    // cards on the two headers give two separate 40-position masters.
    c.nGpioDaughterId[GPIO_1] = DAUGHTER_GPIO_DEFAULT;
    auto headers = Fill(c);
    // Each unique_ptr converts to false when its Fill was refused.
    ASSERT_TRUE(kvir && gpio && headers);
    const TConnector* a = kvir->FindMasterConnector(MASTER_CONN_KVIR_A);
    const TConnector* b = kvir->FindMasterConnector(MASTER_CONN_KVIR_B);
    const TConnector* cc = kvir->FindMasterConnector(MASTER_CONN_KVIR_C);
    const TConnector* d = kvir->FindMasterConnector(MASTER_CONN_KVIR_D);
    const TConnector* ddr2 = gpio->FindMasterConnector(MASTER_CONN_DDR2_SODIMM);
    const TConnector* both = gpio->FindMasterConnector(MASTER_CONN_GPIO_0_1);
    const TConnector* g0 = headers->FindMasterConnector(MASTER_CONN_GPIO_0);
    const TConnector* g1 = headers->FindMasterConnector(MASTER_CONN_GPIO_1);
    ASSERT_TRUE(a && b && cc && d && ddr2 && both && g0 && g1);
    struct Position {
        const TConnector* Master;
        int At;
        const char* Location;
    } positions[] = {
        {a, 1, "-"},      {a, 3, "AE19"},   {a, 124, "AP18"},  {a, 125, "-"},     {a, 133, "AM28"},  {a, 180, "AF19"},
        {b, 3, "AD16"},   {b, 131, "T9"},   {b, 180, "AJ16"},  {cc, 3, "L16"},    {cc, 180, "J15"},
        {d, 123, "M29"},  {d, 124, "A19"},  {d, 131, "R30"},   {d, 132, "R29"},   {d, 180, "F19"},
        {ddr2, 4, "AE7"}, {ddr2, 199, "U6"}, {ddr2, 200, "U7"}, {ddr2, 198, "-"},
        {g0, 1, "AE32"},  {g0, 11, "-"},    {g0, 40, "AF21"},  {g1, 1, "AP19"},   {g1, 30, "-"},     {g1, 40, "AE21"},
        {both, 1, "AE32"}, {both, 40, "AF21"}, {both, 41, "AP19"}, {both, 51, "-"}, {both, 80, "AE21"},
    };
    for (const Position& p : positions) EXPECT_EQ(At(p.Master, p.At), p.Location) << p.Master->Name() << " " << p.At;
    // The 80-pin master is the two headers one after the other.
    for (int i = 1; i <= GPIO_PIN_NUM; ++i) {
        EXPECT_EQ(At(both, i), At(g0, i)) << i;
        EXPECT_EQ(At(both, GPIO_PIN_NUM + i), At(g1, i)) << i;
    }
}

// Each case spoils one field of a record that would otherwise build. The refusal must return false
// and leave the board with no connectors, so no half-built board is left behind.
TEST(MorvathPinTable, RecordsItCannotBuildAreRefusedWithNothingAdded) {
    struct Case {
        const char* What;
        void (*Spoil)(MORVATH_CONFIG&);
    } cases[] = {
        {"another board", [](MORVATH_CONFIG& c) { c.BoardId = MAINBOARD_ORRIMET; }},
        {"another size", [](MORVATH_CONFIG& c) { c.Size = 404; }},
        {"variant 5", [](MORVATH_CONFIG& c) { c.nBoardType = MORVATH_VARIANT_NUM; }},
        {"variant 255", [](MORVATH_CONFIG& c) { c.nBoardType = 255; }},
        {"no such card on KVIR-C", [](MORVATH_CONFIG& c) { c.nKVIRDaughterId[MORVATH_KVIR_C] = 58; }},
        {"no such card on GPIO-1", [](MORVATH_CONFIG& c) {
             c.bGPIO = 1;
             c.nGpioDaughterId[GPIO_1] = 200;
         }},
    };
    for (const Case& k : cases) {
        // The cards on all four ports are valid, so each refusal comes only from the field the
        // case spoils.
        MORVATH_CONFIG c = WithKvir(DAUGHTER_HDMI, DAUGHTER_DVI, DAUGHTER_HDMI, DAUGHTER_WPX);
        k.Spoil(c);
        TMainBoard board;
        EXPECT_FALSE(CONFIG_MORVATH(&board, c)) << k.What;
        EXPECT_EQ(board.ConnectorCount(), 0) << k.What;
    }
    // A connector out of use is not looked at.
    MORVATH_CONFIG c = Defaults();
    c.bGPIO = c.bDDR2 = 1;
    // Card id 200 is refused on GPIO-1 in the case above. Here it sits on KVIR-A and KVIR-B, which
    // the GPIO headers and the DDR2 socket replace, so the record is still accepted.
    c.nKVIRDaughterId[MORVATH_KVIR_A] = c.nKVIRDaughterId[MORVATH_KVIR_B] = 200;
    c.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    EXPECT_NE(Fill(c), nullptr);
}

namespace {

// The board as the form's Generate builds it: the GPIO cards (one 80-pin card
// on both headers, or each header's own), the KVIR cards (HSMC cards through
// the KVIR map), then the DDR2 module; "3.3-V LVTTL", port index 0.
std::unique_ptr<TMainBoard> Project(const MORVATH_CONFIG& c) {
    // Project builds the pin table first and returns nullptr as soon as the table or any attach
    // step fails.
    auto board = Fill(c);
    if (!board) return nullptr;
    TConfigBase<MORVATH_CONFIG> settings(MAINBOARD_MORVATH);
    TMainBoard* b = board.get();
    if (c.bGPIO) {
        const u8 g0 = c.nGpioDaughterId[GPIO_0], g1 = c.nGpioDaughterId[GPIO_1];
        // One 80-pin master is used only when both headers hold the same non-zero card whose
        // connector type is GPIO80. That master takes GPIO_0's prefix.
        if (g0 != 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80) {
            if (!settings.AttachGpioDaughter(b, g0, MASTER_CONN_GPIO_0_1, c.szGpioPrefixName[GPIO_0])) return nullptr;
        } else {
            // The loop adds MASTER_CONN_GPIO_0 + h, so it relies on GPIO_1's master id following
            // GPIO_0's.
            for (int h = 0; h < MORVATH_GPIO_NUM; ++h)
                if (c.nGpioDaughterId[h] != 0 &&
                    !settings.AttachGpioDaughter(b, c.nGpioDaughterId[h], MASTER_CONN_GPIO_0 + h, c.szGpioPrefixName[h]))
                    return nullptr;
        }
    }
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        // These are the same replacement rules the modes test shows for CONFIG_MORVATH. Port A is
        // skipped while GPIO is on and port B while DDR2 is on, so a card left on a replaced port
        // is never attached.
        if (c.nKVIRDaughterId[p] == 0 || (p == MORVATH_KVIR_A && c.bGPIO) || (p == MORVATH_KVIR_B && c.bDDR2))
            continue;
        if (!settings.AttachHsmcOrKvirDaughter(b, c.nKVIRDaughterId[p], MASTER_CONN_KVIR_A + p, c.szKVIRPrefixName[p]))
            return nullptr;
    }
    // The DDR2 module is attached last, with a fixed "mem_" prefix and 3.3-V LVTTL on both
    // standards.
    if (c.bDDR2 && !settings.AttachDdr2Sodimm(b, MASTER_CONN_DDR2_SODIMM, true, IOSTD_3V3_LVTTL, IOSTD_3V3_LVTTL, "mem_"))
        return nullptr;
    return board;
}

// The record is taken by value, so Variant can wrap a call to Defaults or WithKvir directly.
MORVATH_CONFIG Variant(MORVATH_CONFIG c, u8 variant) {
    c.nBoardType = variant;
    return c;
}

// Every variant and every mode: KVIR cards of both kinds on the four ports,
// the two headers with 40-pin cards beside the DDR2 socket, one 80-pin card.
const board_projects::Sample kProjects[] = {
    {"morvath_150_kvir",
     [] { return Project(Variant(WithKvir(DAUGHTER_HDMI, DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_KVIR_LOOPBACK), 0)); }},
    {"morvath_260_headers_ddr2",
     [] {
         // Headers and DDR2 are both on, so the HDMI cards on ports A and B are skipped; only WPX
         // on C and HDMI on D attach. GPIO_1 keeps the empty prefix it got from the memset.
         MORVATH_CONFIG c = Variant(WithKvir(DAUGHTER_HDMI, DAUGHTER_HDMI, DAUGHTER_WPX, DAUGHTER_HDMI), 1);
         c.bGPIO = c.bDDR2 = 1;
         c.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
         c.nGpioDaughterId[GPIO_1] = DAUGHTER_VX8;
         SetRecordText(c.szGpioPrefixName[GPIO_0], "G0_");
         return Project(c);
     }},
    {"morvath_340c2_qor",
     [] {
         // One card on KVIR-C, plus the 80-pin card on both headers, named with the "QOR_" prefix.
         MORVATH_CONFIG c = Variant(WithKvir(0, 0, DAUGHTER_KVIR_LOOPBACK, 0), 2);
         c.bGPIO = 1;
         c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
         SetRecordText(c.szGpioPrefixName[GPIO_0], "QOR_");
         return Project(c);
     }},
    {"morvath_340c3_defaults", [] { return Project(Variant(Defaults(), 3)); }},
    {"morvath_150es_ddr2", [] {
         // DDR2 takes port B, which is empty here anyway, so cards attach on A, C and D.
         MORVATH_CONFIG c = Variant(WithKvir(DAUGHTER_ETHERNET, 0, DAUGHTER_DVI, DAUGHTER_WPX), 4);
         c.bDDR2 = 1;
         return Project(c);
     }},
};

}  // namespace

// kProjects is fed into the shared BoardProjects suite, with each sample named by
// board_projects::SampleName.
INSTANTIATE_TEST_SUITE_P(Morvath, BoardProjects, ::testing::ValuesIn(kProjects), board_projects::SampleName);

// An HSMC card on a KVIR port reaches its positions through the KVIR map;
// the KVIR default card, which has no pin table, is refused by the merge.
TEST(MorvathPinTable, KvirPortsTakeHsmcCardsThroughTheMap) {
    auto board = Project(WithKvir(DAUGHTER_DVI, 0, 0, 0));
    ASSERT_NE(board, nullptr);
    const TConnector* a = board->FindMasterConnector(MASTER_CONN_KVIR_A);
    // The DVI card lands on a KVIR master but keeps the HSMC connector type as its daughter type.
    EXPECT_EQ(a->DaughterType(), CONNECTOR_HSMC);
    int named = 0;
    for (int i = 0; i < a->PinCount(); ++i)
        if (a->GetPin(i) && a->GetPin(i)->IsActive()) {
            ++named;
            // rfind with position 0 matches only at the start, so this checks that every active
            // pin name begins with port A's "A_" prefix.
            EXPECT_EQ(a->GetPin(i)->Name().rfind("A_", 0), 0u) << a->GetPin(i)->Name();
        }
    // Checking for at least one named pin keeps the loop from passing on a master with no active
    // pins.
    EXPECT_GT(named, 0);
    // The KVIR default card on port C makes the whole project fail, because it has no pin table to
    // merge.
    EXPECT_EQ(Project(WithKvir(0, 0, DAUGHTER_KVIR_DEFAULT, 0)), nullptr);
}
