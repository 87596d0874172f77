/*
 * Checks two things. The first is CONFIG_DUNMOTH, which fills a TMainBoard from a DUNMOTH_CONFIG
 * record. The second is BBB_PinOut, which gives the signal at a position of one header in a given
 * mode. Defaults builds the record with the usual flags on and revision C; Everything adds the
 * remaining flags, a revision, a header mode and a name prefix; Pin looks up a pin by name inside
 * one group. The tests read back group order and sizes, chosen pin rows and clocks, check how the
 * revision moves pins and how the header mode fills the header group, and check that wrong records
 * and bad lookups are refused through the assertion handler.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/cyclone_v/BBB_PinOut.h"
#include "boards/cyclone_v/CONFIG_DUNMOTH.h"
#include "tests/boards/PinTableChecks.h"

using namespace pin_table_checks;

namespace {

// The form's defaults: revision C, every group but MIPI and the DDR3
// memory, no header.
DUNMOTH_CONFIG Defaults() {
    // Zeroed first, so MIPI, DDR3, SmaADC and the header mode stay 0 unless set. Size equal to
    // sizeof the record is what lets the record be accepted.
    DUNMOTH_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_DUNMOTH;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Dunmoth");
    c.bOSC = c.bLED = c.bButton = c.bCapButton = c.bSwitch = c.bHdmiTx = c.bTempSensor = c.bGSensor = c.bUsb = 1;
    c.bEthernet = c.bSdCard = c.bFlash = c.bAudio = c.bLightSensor = c.bHumiditySensor = c.bPowerMonitor = 1;
    c.nBoardRev = DUNMOTH_REV_C;
    return c;
}

DUNMOTH_CONFIG Everything(i32 rev, u8 mode) {
    DUNMOTH_CONFIG c = Defaults();
    c.bMIPI = c.bDDR3 = c.bSmaADC = 1;
    c.nBoardRev = rev;
    c.nBBBMode = mode;
    // HeaderModesNameTheHeaderPositions checks that no header pin name starts with this prefix.
    SetRecordText(c.szBBBPrefixName, "PFX_");
    return c;
}

// Walks the group's slots in order and returns the first pin with that name, skipping null slots.
// A missing group or no match gives nullptr.
const TPin* Pin(const TMainBoard& board, const char* group, const std::string& name) {
    const TConnector* c = FindGroup(board, group);
    for (int s = 0; c && s < c->PinCount(); ++s)
        if (c->GetPin(s) && c->GetPin(s)->Name() == name) return c->GetPin(s);
    return nullptr;
}

}  // namespace

TEST(DunmothPinTable, DefaultsGiveTheRevisionCGroupsInOrder) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DUNMOTH(&board, Defaults()));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_DUNMOTH);
    EXPECT_EQ(board.GetFamily(), "MAX 10 FPGA");
    EXPECT_EQ(board.GetDevice(), "10M50DAF484C6GES");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    // The speed grade is given only as text here; the number stays 0.
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "KEY", "LED", "CapSense Button", "Audio", "Flash", "G-Sensor",
                                        "HDMI-TX", "Light Sensor", "Ethernet", "Power Monitor",
                                        "Humidity and Temperature Sensor", "MicroSD Card", "SW",
                                        "Board Temperature Sensor", "USB"}));
    // On revision C the G-Sensor group starts with G_SENSOR_CS_n. Revisions A and B start with
    // GSENSOR_PD instead, as the revision test shows.
    EXPECT_EQ(FindGroup(board, "G-Sensor")->GetPin(0)->Name(), "G_SENSOR_CS_n");
    EXPECT_EQ(Pin(board, "HDMI-TX", "HDMI_TX_CLK")->Location(), "A20");
}

TEST(DunmothPinTable, EveryGroupWithItsPinCountsAndSpotRows) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(DUNMOTH_REV_C, 1)));
    // With everything on, SDRAM comes in after Audio, MIPI after Light Sensor, and the header
    // group last, making 19 groups.
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "KEY", "LED", "CapSense Button", "Audio", "SDRAM", "Flash",
                                        "G-Sensor", "HDMI-TX", "Light Sensor", "MIPI", "Ethernet", "Power Monitor",
                                        "Humidity and Temperature Sensor", "MicroSD Card", "SW",
                                        "Board Temperature Sensor", "USB", "BBB Conector"}));
    // The last count is the mode-1 header: 67 header positions plus the two button pins make 69.
    // SDRAM's 50 sits at index 5.
    EXPECT_EQ(PinCounts(board),
              (std::vector<int>{3, 2, 8, 2, 12, 50, 7, 6, 38, 3, 21, 19, 3, 3, 11, 2, 3, 15, 69}));
    // No group here is a connector master: each has no connector type, no master flag and no
    // description.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        EXPECT_EQ(board.GetConnector(i)->Type(), CONNECTOR_NONE);
        EXPECT_EQ(board.GetConnector(i)->IsMaster(), 0);
        EXPECT_TRUE(board.GetConnector(i)->Description().empty());
    }
    const u8 V15 = IOSTD_1V5, V18 = IOSTD_1V8, V25 = IOSTD_2V5, V12 = IOSTD_1V2;
    const u8 DDR = IOSTD_SSTL15_I, DIFF = IOSTD_DIFF_1V5_SSTL_I;
    // DDR3_DQS_n[0] is expected with an empty location, unlike its DQS neighbours.
    ExpectPins(board, {
                          {"CLOCK", 0, "ADC_CLK_10", "M9", PIN_DIR_INPUT, V25},
                          {"CLOCK", 2, "MAX10_CLK2_50", "P11", PIN_DIR_INPUT},
                          {"KEY", 1, "KEY[1]", "H22", PIN_DIR_INPUT, IOSTD_1V5_SCHMITT},
                          {"LED", 7, "LED[7]", "C5", PIN_DIR_OUTPUT, V12},
                          {"CapSense Button", 1, "CAP_SENSE_I2C_SDA", "AB3", PIN_DIR_INOUT},
                          {"Audio", 0, "AUDIO_BCLK", "R14", PIN_DIR_INOUT, V15},
                          {"Audio", 11, "AUDIO_WCLK", "R15", PIN_DIR_INOUT, V15},
                          {"SDRAM", 0, "DDR3_A[0]", "E21", PIN_DIR_OUTPUT, DDR},
                          {"SDRAM", 20, "DDR3_CK_n", "E18", PIN_DIR_INOUT, DIFF},
                          {"SDRAM", 22, "DDR3_CLK_50", "N15", PIN_DIR_INPUT, V15},
                          {"SDRAM", 41, "DDR3_DQ[15]", "H19", PIN_DIR_INOUT, DDR},
                          {"SDRAM", 42, "DDR3_DQS_n[0]", "", PIN_DIR_INOUT, DIFF},
                          {"SDRAM", 45, "DDR3_DQS_p[1]", "K14", PIN_DIR_INOUT, DIFF},
                          {"SDRAM", 49, "DDR3_WE_n", "E22", PIN_DIR_OUTPUT, DDR},
                          {"Flash", 6, "FLASH_RESET_n", "W10", PIN_DIR_OUTPUT},
                          {"HDMI-TX", 0, "HDMI_I2C_SCL", "C10", PIN_DIR_INOUT, V18},
                          {"HDMI-TX", 10, "HDMI_TX_D[0]", "C18", PIN_DIR_OUTPUT, V18},
                          {"HDMI-TX", 36, "HDMI_TX_INT", "B10", PIN_DIR_INPUT, V18},
                          {"MIPI", 3, "MIPI_LP_MC_n", "E10", PIN_DIR_INPUT, V12},
                          {"MIPI", 14, "MIPI_MC_p", "N5", PIN_DIR_INPUT, IOSTD_LVDS},
                          {"MIPI", 20, "MIPI_WP", "U1", PIN_DIR_OUTPUT, V25},
                          {"Ethernet", 4, "NET_PCF_EN", "V9", PIN_DIR_OUTPUT},
                          {"Ethernet", 18, "NET_TX_EN", "P3", PIN_DIR_OUTPUT, V25},
                          {"MicroSD Card", 10, "SD_SEL", "P13", PIN_DIR_OUTPUT},
                          {"MicroSD Card", 9, "SD_FB_CLK", "R22", PIN_DIR_INPUT, V15},
                          {"SW", 0, "SW[0]", "J21", PIN_DIR_INPUT, IOSTD_1V5_SCHMITT},
                          {"Board Temperature Sensor", 2, "TEMP_SIO", "Y2", PIN_DIR_INOUT},
                          {"USB", 0, "USB_CLKIN", "H11", PIN_DIR_INPUT, V12},
                          {"USB", 11, "USB_FAULT_n", "D8", PIN_DIR_INPUT, V12},
                          {"USB", 14, "USB_STP", "J12", PIN_DIR_OUTPUT, V18},
                          {"BBB Conector", 67, "BBB_PWR_BUT", "U6", PIN_DIR_INPUT},
                          {"BBB Conector", 68, "BBB_SYS_RESET_n", "AA2", PIN_DIR_INPUT},
                      });
    // Six clocks, each with its period text and no period number.
    EXPECT_EQ(Clocks(board), (std::map<std::string, std::string>{{"ADC_CLK_10", "10.0 MHz"},
                                                                 {"MAX10_CLK1_50", "50.0 MHz"},
                                                                 {"MAX10_CLK2_50", "50.0 MHz"},
                                                                 {"NET_RX_CLK", "25.0 MHz"},
                                                                 {"NET_TX_CLK", "25.0 MHz"},
                                                                 {"USB_CLKIN", "60.0 MHz"}}));
    // The first letter picks the group: 'A' means ADC_CLK_10 in CLOCK, anything else means
    // NET_RX_CLK in Ethernet. Both are listed as clocks with a frequency text, yet they have
    // period 0 and no bank name.
    for (const char* none : {"ADC_CLK_10", "NET_RX_CLK"}) {
        const TPin* p = Pin(board, none[0] == 'A' ? "CLOCK" : "Ethernet", none);
        EXPECT_EQ(p->ClockPeriod(), 0);
        EXPECT_TRUE(p->BankName().empty());
    }
    // Despite its name, DDR3_CLK_50 is not marked as a clock, which is why it is missing from the
    // six.
    EXPECT_EQ(Pin(board, "SDRAM", "DDR3_CLK_50")->IsClock(), 0);
}

TEST(DunmothPinTable, TheRevisionMovesDdr3HdmiClockAndGSensorPins) {
    struct Case {
        i32 Rev;
        const char* A3;
        const char* Ba0;
        const char* CsN;
        const char* Odt;
        const char* TxClk;
        u8 TxClkStandard;
        const char* GSensorFirst;
        int GSensorPins;
    } cases[] = {
        {DUNMOTH_REV_A, "F18", "E19", "F20", "F21", "D6", IOSTD_1V2, "GSENSOR_PD", 2},
        {DUNMOTH_REV_B, "F18", "E19", "F20", "F21", "A20", IOSTD_1V8, "GSENSOR_PD", 2},
        {DUNMOTH_REV_C, "C20", "D19", "F22", "G22", "A20", IOSTD_1V8, "G_SENSOR_CS_n", 6},
        {7, "C20", "D19", "F22", "G22", "A20", IOSTD_1V8, "G_SENSOR_CS_n", 6},
        {-1, "C20", "D19", "F22", "G22", "A20", IOSTD_1V8, "G_SENSOR_CS_n", 6},
    };
    // Revisions A and B share the older DDR3 locations and a two-pin G-Sensor; revision C moves
    // A[3], BA[0], CS_n and ODT and has six G-Sensor pins. A[4] and BA[1] stay put in all
    // revisions. HDMI_TX_CLK is on D6 at 1.2 V only on revision A. The values 7 and −1 fall back
    // to revision C.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Rev);
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(k.Rev, 0)));
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_A[3]")->Location(), k.A3);
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_A[4]")->Location(), "Y21");
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_BA[0]")->Location(), k.Ba0);
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_BA[1]")->Location(), "W19");
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_CS_n")->Location(), k.CsN);
        EXPECT_EQ(Pin(board, "SDRAM", "DDR3_ODT")->Location(), k.Odt);
        EXPECT_EQ(Pin(board, "HDMI-TX", "HDMI_TX_CLK")->Location(), k.TxClk);
        EXPECT_EQ(Pin(board, "HDMI-TX", "HDMI_TX_CLK")->IoStandard(), k.TxClkStandard);
        const TConnector* g = FindGroup(board, "G-Sensor");
        ASSERT_EQ(g->PinCount(), k.GSensorPins);
        EXPECT_EQ(g->GetPin(0)->Name(), k.GSensorFirst);
        // SDRAM keeps 50 pins in every revision, and it stays at index 5 because Everything turns
        // on every flag.
        EXPECT_EQ(PinCounts(board)[5], 50);  // SDRAM
    }
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(DUNMOTH_REV_A, 0)));
    // GSENSOR_ST on AA5, the second of revision A's two G-Sensor pins.
    ExpectPins(board, {{"G-Sensor", 1, "GSENSOR_ST", "AA5", PIN_DIR_OUTPUT}});
}

TEST(DunmothPinTable, HeaderModesNameTheHeaderPositions) {
    struct Spot {
        int Slot;
        const char* Name;
        const char* Location;
        u8 Direction;
    };
    struct Case {
        u8 Item;
        int HeaderPins;  // before the two button pins
        std::vector<Spot> Spots;
    } cases[] = {
        {1,
         67,
         {{0, "GPIO0_D[0]", "W18", PIN_DIR_INOUT},
          {43, "GPIO0_D[43]", "R13", PIN_DIR_INOUT},
          {44, "GPIO1_D[0]", "Y5", PIN_DIR_INOUT},
          {65, "GPIO1_D[21]", "V17", PIN_DIR_INOUT},
          {66, "GPIO1_D[22]", "W3", PIN_DIR_INOUT}}},
        // P8 positions 3 to 10 carry nothing in this mode.
        {2,
         30,
         {{0, "BLE_DIO6", "AB19", PIN_DIR_INPUT},
          {3, "WIFI_HIB_N", "V15", PIN_DIR_OUTPUT},
          {9, "WIFI_UART_RTS", "Y11", PIN_DIR_OUTPUT},
          {10, "WIFI_UART_RXD", "Y5", PIN_DIR_INPUT},
          {17, "EEPROM_I2C_SDA", "AB7", PIN_DIR_INOUT},
          {29, "BLE_DIO15", "W3", PIN_DIR_INPUT}}},
        {3,
         67,
         {{0, "gpio1[6]", "W18", PIN_DIR_INOUT},
          {43, "gpio2[7]", "R13", PIN_DIR_INOUT},
          {58, "gpio3[21]", "V10", PIN_DIR_INOUT},
          {66, "gpio0[7]", "W3", PIN_DIR_INOUT}}},
    };
    // Item 1 puts GPIO0_D[0..43] in slots 0–43 and GPIO1_D[0..22] in slots 44–66, and 44 + 23 =
    // 67. Item 2 fills only 30 slots. Item 3 uses 67 slots with gpio names on the same W18, R13
    // and W3 locations as item 1.
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.Item));
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(DUNMOTH_REV_C, k.Item)));
        const TConnector* header = FindGroup(board, "BBB Conector");
        ASSERT_NE(header, nullptr);
        // The extra 2 are BBB_PWR_BUT and BBB_SYS_RESET_n after the header pins, for example 30 +
        // 2 = 32 for item 2.
        ASSERT_EQ(header->PinCount(), k.HeaderPins + 2);
        for (const Spot& s : k.Spots) {
            const TPin* pin = header->GetPin(s.Slot);
            EXPECT_EQ(pin->Name(), s.Name);
            EXPECT_EQ(pin->Location(), s.Location) << s.Name;
            EXPECT_EQ(pin->Direction(), s.Direction) << s.Name;
            EXPECT_EQ(pin->IoStandard(), IOSTD_3V3_LVTTL) << s.Name;
        }
        // The first button pin follows straight after the header pins, at slot HeaderPins.
        EXPECT_EQ(header->GetPin(k.HeaderPins)->Name(), "BBB_PWR_BUT");
        // The form's prefix never reaches a header pin.
        for (int s = 0; s < header->PinCount(); ++s) EXPECT_NE(header->GetPin(s)->Name().rfind("PFX_", 0), 0u) << s;
    }
    // Any item past the combo's is mode 7; item 0 has no header group.
    for (u8 item : {u8(4), u8(255)}) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(DUNMOTH_REV_C, item)));
        EXPECT_EQ(FindGroup(board, "BBB Conector")->GetPin(0)->Name(), "gpio1[6]");
    }
    TMainBoard none;
    ASSERT_TRUE(CONFIG_DUNMOTH(&none, Everything(DUNMOTH_REV_C, 0)));
    EXPECT_EQ(FindGroup(none, "BBB Conector"), nullptr);
}

TEST(DunmothPinTable, NoLocationIsUsedTwiceInAnyRevisionOrHeaderMode) {
    // Three revisions times every header mode below DUNMOTH_BBB_MODE_NUM, each with every flag on.
    for (i32 rev : {DUNMOTH_REV_A, DUNMOTH_REV_B, DUNMOTH_REV_C})
        for (u8 mode = 0; mode < DUNMOTH_BBB_MODE_NUM; ++mode) {
            TMainBoard board;
            ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(rev, mode)));
            // The streamed message is built only when the check fails, so front() is called only
            // on a non-empty list.
            EXPECT_TRUE(RepeatedLocations(board).empty()) << rev << " " << int(mode) << " "
                                                          << RepeatedLocations(board).front();
        }
}

TEST(DunmothPinTable, NoFlagsAndNoHeaderLeaveOnlyTheIdentity) {
    DUNMOTH_CONFIG rec = Defaults();
    // Clears every byte from bOSC up to, but not including, Reserved2. The board then keeps its
    // device identity but gets no group.
    std::memset(&rec.bOSC, 0, offsetof(DUNMOTH_CONFIG, Reserved2) - offsetof(DUNMOTH_CONFIG, bOSC));
    TMainBoard board;
    ASSERT_TRUE(CONFIG_DUNMOTH(&board, rec));
    EXPECT_EQ(board.ConnectorCount(), 0);
    EXPECT_EQ(board.GetDevice(), "10M50DAF484C6GES");
}

TEST(DunmothPinTable, ARecordOfAnotherBoardOrSizeIsRefused) {
    DUNMOTH_CONFIG other = Defaults(), size = Defaults();
    other.BoardId = MAINBOARD_GRISTANE;
    size.Size = 288;
    // Under the default handler the refusal raises AssertionError; with a silent handler the same
    // call returns false. The old handler is put back so later checks throw again, and the board
    // gains no connector either way.
    for (const DUNMOTH_CONFIG& rec : {other, size}) {
        TMainBoard board;
        EXPECT_THROW(CONFIG_DUNMOTH(&board, rec), test_support::AssertionError);
        auto old = platform::SetAssertionHandler([](const std::string&) {});
        EXPECT_FALSE(CONFIG_DUNMOTH(&board, rec));
        platform::SetAssertionHandler(std::move(old));
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

TEST(DunmothPinTable, ProjectsOfEveryHeaderModePassTheOutsideTools) {
    for (u8 mode = 0; mode < DUNMOTH_BBB_MODE_NUM; ++mode) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_DUNMOTH(&board, Everything(DUNMOTH_REV_C, mode)));
        ExpectProjectPassesTheTools(board, platform::Format("Dunmoth_mode%d", mode), 0);
    }
    TMainBoard revA;
    ASSERT_TRUE(CONFIG_DUNMOTH(&revA, Everything(DUNMOTH_REV_A, 1)));
    ExpectProjectPassesTheTools(revA, "Dunmoth_revA", 0);
}

// The header pin-out lookup.
TEST(BbbPinOut, GivesTheSignalOfAPositionInTheNamedModes) {
    struct Case {
        u8 Mode, Header;
        int Position;
        const char* Name;
        int Direction;
    } cases[] = {
        {BBB_MODE_WIFI_BLE, BBB_HEADER_P8, 3, "", PIN_DIR_INOUT},
        {BBB_MODE_WIFI_BLE, BBB_HEADER_P8, 35, "WIFI_UART_RTS", PIN_DIR_OUTPUT},
        {BBB_MODE_WIFI_BLE, BBB_HEADER_P9, 20, "EEPROM_I2C_SDA", PIN_DIR_INOUT},
        {BBB_MODE_WIFI_BLE, BBB_HEADER_P9, 28, "BLE_SPI_CS_N", PIN_DIR_INPUT},
        {BBB_MODE_WIFI_BLE, BBB_HEADER_P9, 46, "", PIN_DIR_INOUT},
        {BBB_MODE_7, BBB_HEADER_P9, 25, "gpio3[21]", PIN_DIR_INOUT},
        {BBB_MODE_7, BBB_HEADER_P8, 1, "", PIN_DIR_INOUT},
        {BBB_MODE_7, BBB_HEADER_P8, 46, "gpio2[7]", PIN_DIR_INOUT},
    };
    for (const Case& k : cases) {
        // The out-parameters start at values the lookup never gives, so each check shows that they
        // were written.
        std::string name = "x";
        int direction = -1, standard = -1;
        EXPECT_TRUE(BBB_PinOut(k.Mode, k.Header, k.Position, name, direction, standard));
        EXPECT_EQ(name, k.Name);
        EXPECT_EQ(direction, k.Direction) << k.Name;
        EXPECT_EQ(standard, IOSTD_3V3_LVTTL) << k.Name;
    }
    // Named positions per table.
    const int named[2][2] = {{10, 20}, {44, 23}};
    const u8 modes[2] = {BBB_MODE_WIFI_BLE, BBB_MODE_7};
    for (int m = 0; m < 2; ++m)
        for (u8 h = 0; h < 2; ++h) {
            int count = 0;
            // Positions run from 1 to BBB_PIN_NUM inclusive. Each one returns true, and an unnamed
            // position gives an empty name.
            for (int p = 1; p <= BBB_PIN_NUM; ++p) {
                std::string name;
                int d = 0, s = 0;
                ASSERT_TRUE(BBB_PinOut(modes[m], h, p, name, d, s));
                if (!name.empty()) ++count;
            }
            EXPECT_EQ(count, named[m][h]) << m << " " << int(h);
        }
}

TEST(BbbPinOut, OtherModesAndCallerFaultsGiveFalse) {
    // Modes without a table: false, out-parameters untouched, no fault.
    for (u8 mode : {u8(0), u8(3), u8(255)}) {
        std::string name = "kept";
        int direction = 7, standard = 9;
        EXPECT_FALSE(BBB_PinOut(mode, BBB_HEADER_P8, 3, name, direction, standard));
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(direction, 7);
        EXPECT_EQ(standard, 9);
    }
    // Caller faults: the "Default" mode, another header, a position outside
    // the row on either side.
    struct Fault {
        u8 Mode, Header;
        int Position;
    } faults[] = {{BBB_MODE_DEFAULT, 0, 3}, {BBB_MODE_7, 2, 3}, {BBB_MODE_7, 0, 0},
                  {BBB_MODE_7, 1, -5},      {BBB_MODE_7, 1, 47}, {BBB_MODE_WIFI_BLE, 0, 1000}};
    for (const Fault& f : faults) {
        std::string name = "kept";
        int direction = 7, standard = 9;
        // Each fault first throws under the default handler, then returns false under the silent
        // one, leaving the name as it was.
        EXPECT_THROW(BBB_PinOut(f.Mode, f.Header, f.Position, name, direction, standard),
                     test_support::AssertionError);
        auto old = platform::SetAssertionHandler([](const std::string&) {});
        EXPECT_FALSE(BBB_PinOut(f.Mode, f.Header, f.Position, name, direction, standard));
        platform::SetAssertionHandler(std::move(old));
        EXPECT_EQ(name, "kept");
    }
}
