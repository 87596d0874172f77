/*
 * Checks the Rovany pin table through CONFIG_ROVANY. Record fills every flag byte between bOSC and
 * the card ids with one value, so 1 turns on every group and 0 turns on none. The tests cover
 * identity and the nine groups with sampled pins, the shared I2C group named after its users, and
 * the 40-pin header masters whose positions 1 and 3 are always inputs. They also check refused
 * records, and a project with a card on each header through the outside tools and the written
 * files.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "boards/cyclone_iv/CONFIG_ROVANY.h"
#include "tests/boards/BoardTableChecks.h"

using namespace board_check;

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 T = IOSTD_3V3_LVTTL;

// The record of the form's defaults: every group, no card.
ROVANY_CONFIG Record(u8 flags = 1) {
    ROVANY_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ROVANY;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Rovany");
    // The length comes from offsetof, so it covers every flag byte and any padding up to
    // nGpioDaughterId whatever the layout, while leaving the card ids at 0.
    std::memset(&c.bOSC, flags, offsetof(ROVANY_CONFIG, nGpioDaughterId) - offsetof(ROVANY_CONFIG, bOSC));
    return c;
}

// Fill uses EXPECT rather than ASSERT, so a refused record is reported while the test keeps
// checking the board as it was left.
void Fill(TMainBoard& board, const ROVANY_CONFIG& c) { EXPECT_TRUE(CONFIG_ROVANY(&board, c)); }

}  // namespace

TEST(RovanyPinTable, DefaultsGiveTheIdentityAndNineGroupsInOrder) {
    TMainBoard board;
    Fill(board, Record());
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_ROVANY);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE22F17C6");
    EXPECT_EQ(board.GetPinCount(), 256);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), 6);
    EXPECT_TRUE(board.GetSpeedGradeText().empty());
    EXPECT_EQ(GroupNames(board), (std::vector<std::string>{"CLOCK", "LED", "KEY", "SW", "SDRAM", "EPCS",
                                                           "Accelerometer and EEPROM", "ADC", "2x13 GPIO Header"}));
    EXPECT_EQ(PinCounts(board), (std::vector<int>{1, 8, 2, 4, 39, 4, 4, 4, 16}));
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        // Every group pin is active and uses 3.3-V LVTTL. No group has a connector type or
        // description.
        EXPECT_EQ(c->ActivePinCount(), c->PinCount());
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        for (int p = 0; p < c->PinCount(); ++p) EXPECT_EQ(c->GetPin(p)->IoStandard(), T) << c->GetPin(p)->Name();
    }
    EXPECT_TRUE(RepeatedLocations(board).empty());
    // Only CLOCK_50 carries the last value 20; the other rows leave it out.
    ExpectPins(board, {
                          {"CLOCK", "CLOCK_50", "R8", IN, T, 20},
                          {"LED", "LED[0]", "A15", OUT, T},
                          {"LED", "LED[7]", "L3", OUT, T},
                          {"KEY", "KEY[1]", "E1", IN, T},
                          {"SW", "SW[3]", "M15", IN, T},
                          {"SDRAM", "DRAM_BA[0]", "M7", OUT, T},
                          {"SDRAM", "DRAM_CS_N", "P6", OUT, T},
                          {"SDRAM", "DRAM_DQ[15]", "K1", IO, T},
                          {"SDRAM", "DRAM_ADDR[12]", "L4", OUT, T},
                          {"EPCS", "EPCS_DATA0", "H2", IN, T},
                          {"EPCS", "EPCS_ASDO", "C1", OUT, T},
                          {"Accelerometer and EEPROM", "I2C_SDAT", "F1", IO, T},
                          {"Accelerometer and EEPROM", "G_SENSOR_INT", "M2", IN, T},
                          {"ADC", "ADC_SCLK", "B14", OUT, T},
                          {"ADC", "ADC_SDAT", "A9", IN, T},
                          {"2x13 GPIO Header", "GPIO_2[9]", "F16", IO, T},
                          {"2x13 GPIO Header", "GPIO_2[12]", "G15", IO, T},
                          {"2x13 GPIO Header", "GPIO_2_IN[2]", "M16", IN, T},
                      });

    TMainBoard none;
    // Record(0) clears every flag, so no group is built.
    Fill(none, Record(0));
    EXPECT_EQ(none.ConnectorCount(), 0);
}

// The accelerometer and the EEPROM share one group, named after whichever are on. The EEPROM alone
// brings only the two I2C lines.
TEST(RovanyPinTable, SharedI2cGroupIsNamedAfterItsUsers) {
    struct Case {
        u8 Accelerometer, Eeprom;
        const char* Name;  // null: no group
        std::vector<std::string> Pins;
    } cases[] = {
        {1, 1, "Accelerometer and EEPROM", {"I2C_SCLK", "I2C_SDAT", "G_SENSOR_CS_N", "G_SENSOR_INT"}},
        {1, 0, "Accelerometer", {"I2C_SCLK", "I2C_SDAT", "G_SENSOR_CS_N", "G_SENSOR_INT"}},
        {0, 1, "EEPROM", {"I2C_SCLK", "I2C_SDAT"}},
        {0, 0, nullptr, {}},
    };
    for (const Case& k : cases) {
        // Starting from all flags off isolates the I2C group, so it must be the only connector.
        ROVANY_CONFIG rec = Record(0);
        rec.bAccelerometer = k.Accelerometer;
        rec.bEEPROM = k.Eeprom;
        TMainBoard board;
        Fill(board, rec);
        if (!k.Name) {
            EXPECT_EQ(board.ConnectorCount(), 0);
            continue;
        }
        ASSERT_EQ(board.ConnectorCount(), 1);
        EXPECT_EQ(board.GetConnector(0)->Name(), k.Name);
        EXPECT_EQ(PinNames(board.GetConnector(0)), k.Pins);
    }
}

// Header masters are appended after the nine groups, GPIO_0 before GPIO_1. Before a card is
// attached, their pins are nameless apart from the fixed input direction on positions 1 and 3.
TEST(RovanyPinTable, HeaderMastersFixPositionsOneAndThreeAsInputs) {
    struct Case {
        u8 Card0, Card1;
        std::vector<std::string> Masters;
    } cases[] = {
        {0, 12, {"GPIO_1"}},
        {1, 0, {"GPIO_0"}},
        {1, 46, {"GPIO_0", "GPIO_1"}},
    };
    // Locations at positions 1, 3 and 40, indexed by header: 0 for GPIO_0, 1 for GPIO_1.
    const char* const first[] = {"A8", "T9"};
    const char* const third[] = {"B8", "R9"};
    const char* const last[] = {"B12", "J14"};
    for (const Case& k : cases) {
        ROVANY_CONFIG rec = Record();
        rec.nGpioDaughterId[GPIO_0] = k.Card0;
        rec.nGpioDaughterId[GPIO_1] = k.Card1;
        TMainBoard board;
        Fill(board, rec);
        std::vector<std::string> names = GroupNames(board);
        ASSERT_EQ(names.size(), 9 + k.Masters.size());
        EXPECT_EQ(std::vector<std::string>(names.begin() + 9, names.end()), k.Masters);
        for (size_t m = 0; m < k.Masters.size(); ++m) {
            const TConnector* c = board.GetConnector(9 + static_cast<int>(m));
            // The header number, taken from the name, picks the card, the expected description,
            // the location tables, and the master id MASTER_CONN_GPIO_0 + header.
            const int header = c->Name() == "GPIO_0" ? 0 : 1;
            const u8 card = header == 0 ? k.Card0 : k.Card1;
            EXPECT_EQ(c->Description(),
                      platform::Format("GPIO_%d connect to %s", header, TDaughterBoard::BoardName(card).c_str()));
            EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
            EXPECT_EQ(c->IsMaster(), 1);
            EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0 + header);
            ASSERT_EQ(c->PinCount(), 40);
            EXPECT_EQ(c->ActivePinCount(), 36);
            // Positions are 1-based and slots 0-based, so position p sits in slot p-1.
            for (int p : {11, 12, 29, 30}) EXPECT_EQ(c->GetPin(p - 1), nullptr) << p;
            for (int p = 1; p <= 40; ++p) {
                const TPin* pin = c->GetPin(p - 1);
                if (!pin) continue;
                EXPECT_TRUE(pin->Name().empty());
                EXPECT_EQ(pin->IoStandard(), IOSTD_UNSPECIFIED);
                EXPECT_EQ(pin->Direction(), p == 1 || p == 3 ? PIN_DIR_INPUT : PIN_DIR_UNSPECIFIED) << p;
            }
            EXPECT_EQ(c->GetPin(0)->Location(), first[header]);
            EXPECT_EQ(c->GetPin(2)->Location(), third[header]);
            EXPECT_EQ(c->GetPin(39)->Location(), last[header]);
        }
    }
}

TEST(RovanyPinTable, RefusesForeignRecords) {
    ROVANY_CONFIG rec = Record();
    // Only the id differs, so this case exercises the board check apart from the size check below.
    rec.BoardId = MAINBOARD_KORVANE;  // a record of the same size
    ExpectRefused([&](TMainBoard& b) { return CONFIG_ROVANY(&b, rec); });
    rec = Record();
    rec.Size = 408;
    ExpectRefused([&](TMainBoard& b) { return CONFIG_ROVANY(&b, rec); });
}

// Every group with a card on each header: the default card named through the
// prefix "GPIO" on GPIO-0, an LCD card on GPIO-1.
TEST(RovanyPinTable, ProjectWithACardOnEachHeaderPassesTheOutsideTools) {
    ROVANY_CONFIG rec = Record();
    rec.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    rec.nGpioDaughterId[GPIO_1] = DAUGHTER_PUJ;
    TMainBoard board;
    Fill(board, rec);
    // With the prefix "GPIO", the default card's pins are named GPIO_IN[n] and GPIO[n], as
    // expected below.
    ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, IOSTD_3V3_LVTTL, "GPIO"));
    ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_1, DAUGHTER_PUJ, IOSTD_3V3_LVTTL, "LCD_"));
    EXPECT_TRUE(RepeatedLocations(board).empty());

    // Position 1 is GPIO_IN[0], 2 is GPIO[0], 3 is GPIO_IN[1], then GPIO[1] to GPIO[33]: 3 + 33 =
    // 36 names, one per active slot.
    std::vector<std::string> expected = {"GPIO_IN[0]", "GPIO[0]", "GPIO_IN[1]"};
    for (int i = 1; i <= 33; ++i) expected.push_back(platform::Format("GPIO[%d]", i));
    EXPECT_EQ(PinNames(board.FindMasterConnector(MASTER_CONN_GPIO_0)), expected);
    // Positions 1 and 3 are inputs whatever the card makes of them.
    for (int masterId : {MASTER_CONN_GPIO_0, MASTER_CONN_GPIO_1}) {
        const TConnector* c = board.FindMasterConnector(masterId);
        // Slots 0 and 2 are positions 1 and 3, and they are checked only where the card uses them.
        for (int p : {0, 2}) {
            if (c->GetPin(p)->IsActive()) {
                EXPECT_EQ(c->GetPin(p)->Direction(), PIN_DIR_INPUT) << masterId << p;
            }
        }
    }

    GeneratedProject project(board, "Rovany");
    ASSERT_TRUE(project.Ok());
    project.RunTools();
    const std::string qsf = project.Read(".qsf");
    const std::string v = project.Read(".v");
    EXPECT_NE(v.find("GPIO_IN,"), std::string::npos);
    // A8 is GPIO_0 position 1 and B12 is position 40, the last name GPIO[33]. The settings lines
    // end in CRLF.
    EXPECT_NE(qsf.find("set_location_assignment PIN_A8 -to GPIO_IN[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_B12 -to GPIO[33]\r\n"), std::string::npos);
    // F16 and C1 in use: the configuration pins behind them become regular I/O.
    EXPECT_NE(qsf.find("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"), std::string::npos);
    // C1 holds EPCS_ASDO, and with it in use the DCLK pin must also stay regular I/O.
    EXPECT_NE(qsf.find("RESERVE_DCLK_AFTER_CONFIGURATION"), std::string::npos);
}
