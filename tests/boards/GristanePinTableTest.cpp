/*
 * Checks the pin table that CONFIG_GRISTANE fills into a TMainBoard from a GRISTANE_CONFIG record.
 * Each test builds a record with Defaults() or Everything(), calls CONFIG_GRISTANE, and then reads
 * the board back through the pin_table_checks helpers: its identity, its groups in order, their
 * pin counts, sample rows and clock texts. The header tests show how nPMODMode decides whether a
 * GPIO group is added. The refusal test shows that a record with the wrong board id or size raises
 * through the platform assertion handler, or returns false once that handler is silenced, and in
 * both cases leaves the board without connectors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "boards/cyclone_v/CONFIG_GRISTANE.h"
#include "tests/boards/PinTableChecks.h"

using namespace pin_table_checks;

namespace {

// The form's defaults: every group but PS2, DDR3, Ethernet, DAC, MIPI and
// the touch panel; header "None".
GRISTANE_CONFIG Defaults() {
    GRISTANE_CONFIG c;
    // Zeroing the whole record first means every flag, count and text that is not set below stays
    // off, so each test controls exactly which groups appear.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_GRISTANE;
    // CONFIG_GRISTANE checks Size against the record it expects; the refusal test sets a different
    // value here and gets a refusal.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "MAX10");
    // Together with the next line this ticks fourteen flags, which gives the fourteen group names
    // that DefaultsGiveTheirGroupsInOrder expects; nPMODMode keeps the zero from memset.
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bHex = c.bPowerMonitor = c.bGSensor = c.bHumiditySensor = 1;
    c.bLightSensor = c.bAudio = c.bHdmiRx = c.bSdCard = c.bQspiFlash = c.bUart2Usb = 1;
    return c;
}

// Starts from the defaults, adds the six remaining groups and sets the header mode, so a single
// call yields every group the board can build.
GRISTANE_CONFIG Everything(u8 pmodMode) {
    GRISTANE_CONFIG c = Defaults();
    c.bPS2 = c.bDDR3 = c.bEthernet = c.bDAC = c.bMIPI = c.bFYR2 = 1;
    c.nPMODMode = pmodMode;
    // The prefix is set so the header test can show that it is not applied to the GPIO pin names.
    SetRecordText(c.szPMODPrefixName, "PFX_");
    return c;
}

}  // namespace

TEST(GristanePinTable, DefaultsGiveTheirGroupsInOrder) {
    TMainBoard board;
    // ASSERT rather than EXPECT, so a refused record stops the test before an empty board is read.
    ASSERT_TRUE(CONFIG_GRISTANE(&board, Defaults()));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_GRISTANE);
    EXPECT_EQ(board.GetFamily(), "MAX 10 FPGA");
    EXPECT_EQ(board.GetDevice(), "10M50DAF484C6GES");
    EXPECT_EQ(board.GetPinCount(), 484);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    // The speed grade comes back only as the text "6" while the numeric grade stays 0, the reverse
    // of the Havrin board, where the number is 6 and the text is empty.
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    // The order is the board's own fixed order of groups, not the order the flags are ticked in
    // Defaults.
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "KEY", "SW", "LEDR", "HEX", "Audio", "QSPI Flash", "G-Sensor",
                                        "HDMI-RX", "Light Sensor", "Power Monitor",
                                        "Humidity and Temperature Sensor", "MicroSD Card", "Uart to USB"}));
}

TEST(GristanePinTable, EveryGroupWithItsPinCountsAndSpotRows) {
    TMainBoard board;
    // PMOD_MODE_DEFAULT is what adds the trailing GPIO group to the twenty flag groups.
    ASSERT_TRUE(CONFIG_GRISTANE(&board, Everything(PMOD_MODE_DEFAULT)));
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "KEY", "SW", "LEDR", "HEX", "Audio", "DAC", "DDR3 SDRAM",
                                        "QSPI Flash", "G-Sensor", "HDMI-RX", "Light Sensor", "MIPI", "FYR2",
                                        "Ethernet", "Power Monitor", "PS2", "Humidity and Temperature Sensor",
                                        "MicroSD Card", "Uart to USB", "GPIO"}));
    const std::vector<int> counts = PinCounts(board);
    // The counts pair one for one with the names above; for example DDR3 SDRAM has 60 pins,
    // HDMI-RX 36 and GPIO 8, and they add up to the 285 checked next.
    EXPECT_EQ(counts, (std::vector<int>{4, 6, 10, 10, 14, 12, 3, 60, 7, 6, 36, 3, 35, 31, 22, 2, 4, 3, 6, 3, 8}));
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 285);
    // No location is assigned to two pins anywhere on the board, across all groups.
    EXPECT_TRUE(RepeatedLocations(board).empty());
    // On this board every group, the GPIO header included, is a plain connector: none has a
    // connector type, none is a master and none has a description.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        EXPECT_EQ(board.GetConnector(i)->Type(), CONNECTOR_NONE);
        EXPECT_EQ(board.GetConnector(i)->IsMaster(), 0);
        EXPECT_TRUE(board.GetConnector(i)->Description().empty());
    }
    // Short aliases for the standards in the rows below; a row that has no sixth value leaves the
    // standard check to the ExpectPins default.
    const u8 V15 = IOSTD_1V5, V25 = IOSTD_2V5, DDR = IOSTD_SSTL15_I, DIFF = IOSTD_DIFF_1V5_SSTL_I;
    // Each row gives group, slot index, pin name, location, direction and an optional standard.
    // DDR3_DQS_n[0] is expected with an empty location. The DDR3 clock and strobe pairs carry the
    // differential SSTL standard, while the address, data and control rows carry the single-ended
    // one.
    ExpectPins(board, {
                          {"CLOCK", 3, "MAX10_CLK3_50", "N14", PIN_DIR_INPUT, V15},
                          {"KEY", 4, "KEY[4]", "R22", PIN_DIR_INPUT, IOSTD_1V5_SCHMITT},
                          {"KEY", 5, "FPGA_RESET_n", "D9", PIN_DIR_INPUT},
                          {"SW", 9, "SW[9]", "H21", PIN_DIR_INPUT, V15},
                          {"LEDR", 0, "LEDR[0]", "C2", PIN_DIR_OUTPUT},
                          {"HEX", 13, "HEX1[6]", "E6", PIN_DIR_OUTPUT},
                          {"Audio", 2, "AUDIO_DOUT_MFP2", "H13", PIN_DIR_INPUT, V25},
                          {"DAC", 2, "DAC_SYNC_n", "B2", PIN_DIR_OUTPUT},
                          {"DDR3 SDRAM", 14, "DDR3_A[14]", "C20", PIN_DIR_OUTPUT, DDR},
                          {"DDR3 SDRAM", 20, "DDR3_CK_n", "E18", PIN_DIR_INOUT, DIFF},
                          {"DDR3 SDRAM", 49, "DDR3_DQ[23]", "P20", PIN_DIR_INOUT, DDR},
                          {"DDR3 SDRAM", 50, "DDR3_DQS_n[0]", "", PIN_DIR_INOUT, DIFF},
                          {"DDR3 SDRAM", 55, "DDR3_DQS_p[2]", "R18", PIN_DIR_INOUT, DIFF},
                          {"DDR3 SDRAM", 59, "DDR3_WE_n", "W19", PIN_DIR_OUTPUT, DDR},
                          {"QSPI Flash", 0, "FLASH_DATA[0]", "AB18", PIN_DIR_INOUT},
                          {"G-Sensor", 1, "GSENSOR_INT[1]", "B15", PIN_DIR_INPUT, V25},
                          {"G-Sensor", 2, "GSENSOR_INT[2]", "D17", PIN_DIR_INPUT, V25},
                          {"HDMI-RX", 5, "HDMI_RX_CLK", "P11", PIN_DIR_INPUT},
                          {"HDMI-RX", 29, "HDMI_RX_D[23]", "V13", PIN_DIR_INPUT},
                          {"HDMI-RX", 35, "HDMI_SCLK", "W8", PIN_DIR_INOUT},
                          {"Light Sensor", 2, "LSENSOR_SDA", "T3", PIN_DIR_INOUT},
                          {"MIPI", 6, "MIPI_PIXEL_D[0]", "U6", PIN_DIR_INPUT},
                          {"MIPI", 34, "MIPI_WP", "V8", PIN_DIR_OUTPUT},
                          {"FYR2", 0, "FYR2_B[0]", "P4", PIN_DIR_OUTPUT},
                          {"FYR2", 30, "FYR2_VSD", "N2", PIN_DIR_OUTPUT},
                          {"Ethernet", 6, "NET_RX_CLK", "J10", PIN_DIR_INPUT},
                          {"Ethernet", 21, "NET_TX_ER", "C12", PIN_DIR_OUTPUT, V25},
                          {"Power Monitor", 1, "PM_I2C_SDA", "E9", PIN_DIR_INOUT},
                          {"PS2", 3, "PS2_DAT2", "R3", PIN_DIR_INOUT},
                          {"Humidity and Temperature Sensor", 0, "RH_TEMP_DRDY_n", "Y19", PIN_DIR_INPUT},
                          {"MicroSD Card", 5, "SD_DATA[3]", "C17", PIN_DIR_INOUT, V25},
                          {"Uart to USB", 2, "UART_TX", "E15", PIN_DIR_OUTPUT, V25},
                          {"GPIO", 0, "GPIO[0]", "Y17", PIN_DIR_INOUT},
                          {"GPIO", 7, "GPIO[7]", "W16", PIN_DIR_INOUT},
                      });
    // Six clocks with period texts; the HDMI and MIPI pixel clocks are plain pins.
    EXPECT_EQ(Clocks(board), (std::map<std::string, std::string>{{"ADC_CLK_10", "10.0 MHz"},
                                                                 {"MAX10_CLK1_50", "50.0 MHz"},
                                                                 {"MAX10_CLK2_50", "50.0 MHz"},
                                                                 {"MAX10_CLK3_50", "50.0 MHz"},
                                                                 {"NET_RX_CLK", "25.0 MHz"},
                                                                 {"NET_TX_CLK", "25.0 MHz"}}));
}

TEST(GristanePinTable, AnyHeaderModeButNoneGivesTheGpioGroup) {
    // Mode 255 is outside the defined modes, yet the record is still accepted, so an unknown
    // header mode is not a reason to refuse the record.
    for (u8 mode : {u8(0), u8(1), u8(2), u8(255)}) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_GRISTANE(&board, Everything(mode)));
        const TConnector* gpio = FindGroup(board, "GPIO");
        // The mode is streamed as an int so that a failure names it as a number and not as a
        // character.
        EXPECT_EQ(gpio != nullptr, mode != PMOD_MODE_NONE) << int(mode);
        // The form's prefix never reaches the header pins.
        if (gpio) {
            EXPECT_EQ(gpio->GetPin(0)->Name(), "GPIO[0]");
        }
    }
    // Clearing every byte from bOSC up to the prefix text removes all the group flags that
    // Defaults ticked; the zero connector count then shows that no group is built without its
    // flag.
    GRISTANE_CONFIG rec = Defaults();
    std::memset(&rec.bOSC, 0, offsetof(GRISTANE_CONFIG, szPMODPrefixName) - offsetof(GRISTANE_CONFIG, bOSC));
    TMainBoard none;
    ASSERT_TRUE(CONFIG_GRISTANE(&none, rec));
    EXPECT_EQ(none.ConnectorCount(), 0);
}

TEST(GristanePinTable, ARecordOfAnotherBoardOrSizeIsRefused) {
    GRISTANE_CONFIG other = Defaults(), size = Defaults();
    other.BoardId = MAINBOARD_DUNMOTH;
    // Any value other than sizeof the record counts as a wrong size.
    size.Size = 292;
    for (const GRISTANE_CONFIG& rec : {other, size}) {
        TMainBoard board;
        // With the test's default assertion handler, a refusal surfaces as
        // test_support::AssertionError.
        EXPECT_THROW(CONFIG_GRISTANE(&board, rec), test_support::AssertionError);
        // A do-nothing handler turns the same refusal into a plain false return. The old handler
        // is put back afterwards so that later tests still throw.
        auto old = platform::SetAssertionHandler([](const std::string&) {});
        EXPECT_FALSE(CONFIG_GRISTANE(&board, rec));
        platform::SetAssertionHandler(std::move(old));
        // Neither the throwing call nor the silent one leaves a connector on the board.
        EXPECT_EQ(board.ConnectorCount(), 0);
    }
}

TEST(GristanePinTable, ProjectsOfBothHeaderModesPassTheOutsideTools) {
    // Runs once for each defined header mode, each time with every group ticked, and names each
    // project after its mode.
    for (u8 mode = 0; mode < GRISTANE_PMOD_MODE_NUM; ++mode) {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_GRISTANE(&board, Everything(mode)));
        ExpectProjectPassesTheTools(board, platform::Format("MAX10_pmod%d", mode), 0);
    }
}
