/*
 * Checks the pin table CONFIG_LUMBRID builds from a LUMBRID_CONFIG record. The tests cover the
 * identity, the 23 default groups in order with their pin counts, and single pins with their
 * standards. They also cover how the GPIO and HSMC bank voltages and cards set the standards of
 * the pins wired to those banks, the shared I2C and Ethernet groups, and the masters a card adds.
 * Finally they check that foreign records and out-of-range voltages are refused, and generate
 * whole projects at each voltage. Tests start from Record, change a few fields, fill a fresh
 * TMainBoard with Fill and read it back through the board_check helpers; the project test also
 * attaches cards and runs the generated files through RunTools.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "boards/cyclone_iv/CONFIG_LUMBRID.h"
#include "tests/boards/BoardTableChecks.h"

using namespace board_check;

namespace {

// Short names for the three directions, so each pin row below fits on one line.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The record of the form's defaults: every group, GPIO 3.3 V, HSMC 2.5 V.
LUMBRID_CONFIG Record(u8 flags = 1) {
    // Zeroed first, so every field outside the flag span, card ids included, is 0. Identity, size
    // and project name then make the record pass the board and size checks.
    LUMBRID_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_LUMBRID;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Lumbrid");
    // flags is written into every byte from bOSC up to, but not including, Reserved2, so 1 ticks
    // every group and 0 clears them all in one step.
    std::memset(&c.bOSC, flags, offsetof(LUMBRID_CONFIG, Reserved2) - offsetof(LUMBRID_CONFIG, bOSC));
    // Set after the memset, so these values hold whatever bytes the flag span covered. With no
    // card, this HSMC voltage still leaves that bank at LVTTL, as the first bank case expects.
    c.nGpioVoltage = LUMBRID_VOLTAGE_3V3;
    c.nHSMCVoltage = LUMBRID_VOLTAGE_2V5;
    return c;
}

// Uses EXPECT rather than ASSERT, so a refused record is reported while the test goes on reading
// whatever the board holds. The board is returned for chaining.
TMainBoard* Fill(TMainBoard& board, const LUMBRID_CONFIG& c) {
    EXPECT_TRUE(CONFIG_LUMBRID(&board, c));
    return &board;
}

// The trailing space in the shared I2C name is part of the expected text.
const std::vector<std::string> kDefaultGroups = {
    "CLOCK", "Sma", "LED", "KEY", "EX_IO", "SW", "SEG7", "LCD", "RS232", "PS2 for Keyboard and Mouse", "SDCARD",
    "VGA", "Audio", "I2C for EEPROM", "I2C for Audio Tv-Decoder ", "Ethernet 0", "Ethernet 1", "TV Decoder",
    "USB 2.0 OTG (Cypress CY7C67200)", "IR Receiver", "SDRAM", "SRAM", "Flash"};
// One count per name above, 400 pins in total. Ethernet 0 has one pin more than Ethernet 1 because
// it is built first and carries the shared clock.
const std::vector<int> kDefaultCounts = {3, 2, 27, 4, 7, 18, 56, 13, 4, 4, 7, 29, 6, 2, 2, 23, 22, 12, 23, 1, 57, 41, 37};

}  // namespace

TEST(LumbridPinTable, DefaultsGiveTheIdentityAndEveryGroupInOrder) {
    TMainBoard board;
    Fill(board, Record());
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_LUMBRID);
    EXPECT_EQ(board.GetFamily(), "Cyclone IV E");
    EXPECT_EQ(board.GetDevice(), "EP4CE115F29C7");
    EXPECT_EQ(board.GetPinCount(), 780);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGrade(), 7);
    EXPECT_TRUE(board.GetSpeedGradeText().empty());
    EXPECT_EQ(GroupNames(board), kDefaultGroups);
    EXPECT_EQ(PinCounts(board), kDefaultCounts);
    // Every plain group must be full, of type CONNECTOR_NONE, without a description and not a
    // master.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->ActivePinCount(), c->PinCount()) << c->Name();
        EXPECT_EQ(c->Type(), CONNECTOR_NONE);
        EXPECT_TRUE(c->Description().empty());
        EXPECT_EQ(c->IsMaster(), 0);
    }
    EXPECT_TRUE(RepeatedLocations(board).empty());

    // Clearing every flag leaves no groups but keeps the device identity.
    TMainBoard none;
    Fill(none, Record(0));
    EXPECT_EQ(none.ConnectorCount(), 0);
    EXPECT_EQ(none.GetDevice(), "EP4CE115F29C7");
}

TEST(LumbridPinTable, PinsCarryTheirLocationsDirectionsAndStandards) {
    TMainBoard board;
    Fill(board, Record());
    // Standards differ within a group: LEDs, HEX0[0] to HEX0[2] and a few Ethernet pins are 2.5 V,
    // while HEX0[3] and most other pins are 3.3 V LVTTL.
    const u8 T = IOSTD_3V3_LVTTL, V25 = IOSTD_2V5;
    ExpectPins(board, {
                          {"CLOCK", "CLOCK_50", "Y2", IN, T, 20},
                          {"CLOCK", "CLOCK3_50", "AG15", IN, T, 20},
                          {"Sma", "SMA_CLKOUT", "AE23", OUT, T},
                          {"LED", "LEDR[0]", "G19", OUT, V25},
                          {"LED", "LEDR[17]", "H15", OUT, V25},
                          {"LED", "LEDG[8]", "F17", OUT, V25},
                          {"KEY", "KEY[3]", "R24", IN, T},
                          {"EX_IO", "EX_IO[6]", "D9", IO, T},
                          {"SW", "SW[17]", "Y23", IN, T},
                          {"SEG7", "HEX0[0]", "G18", OUT, V25},
                          {"SEG7", "HEX0[3]", "L26", OUT, T},
                          {"SEG7", "HEX7[6]", "AA14", OUT, T},
                          {"LCD", "LCD_ON", "L5", OUT, T},
                          {"RS232", "UART_CTS", "J13", IN, T},
                          {"PS2 for Keyboard and Mouse", "PS2_DAT2", "F5", IO, T},
                          {"SDCARD", "SD_DAT[3]", "AC14", IO, T},
                          {"VGA", "VGA_BLANK_N", "F11", OUT, T},
                          {"VGA", "VGA_B[7]", "D12", OUT, T},
                          {"Audio", "AUD_BCLK", "F2", IO, T},
                          {"I2C for EEPROM", "EEP_I2C_SDAT", "E14", IO, T},
                          {"I2C for Audio Tv-Decoder ", "I2C_SCLK", "B7", OUT, T},
                          {"Ethernet 0", "ENETCLK_25", "A14", IN, T},
                          {"Ethernet 0", "ENET0_MDIO", "B21", IO, V25},
                          {"Ethernet 0", "ENET0_LINK100", "C14", IN, T},
                          {"Ethernet 1", "ENET1_TX_CLK", "C22", IN, V25},
                          {"TV Decoder", "TD_CLK27", "B14", IN, T},
                          {"TV Decoder", "TD_DATA[7]", "F7", IN, T},
                          {"USB 2.0 OTG (Cypress CY7C67200)", "OTG_ADDR[1]", "C3", OUT, T},
                          {"USB 2.0 OTG (Cypress CY7C67200)", "OTG_WE_N", "A4", OUT, T},
                          {"IR Receiver", "IRDA_RXD", "Y15", IN, T},
                          {"SDRAM", "DRAM_CS_N", "T4", OUT, T},
                          {"SDRAM", "DRAM_DQ[31]", "U1", IO, T},
                          {"SDRAM", "DRAM_ADDR[12]", "Y7", OUT, T},
                          {"SRAM", "SRAM_ADDR[19]", "T8", OUT, T},
                          {"SRAM", "SRAM_WE_N", "AE8", OUT, T},
                          {"Flash", "FL_ADDR[22]", "AD11", OUT, T},
                          {"Flash", "FL_RY", "Y1", IN, T},
                          {"Flash", "FL_WP_N", "AE12", OUT, T},
                      });
    // The data pins of a port alternate TX and RX after the shared clock.
    EXPECT_EQ(PinNames(Group(board, "Ethernet 0")).at(1), "ENET0_TX_DATA[0]");
    // Index 0 of Ethernet 0 is the shared clock, so its data pins start at index 1 with TX before
    // RX. Ethernet 1 has no clock at its head, so RX_DATA[3] lands at index 7.
    EXPECT_EQ(PinNames(Group(board, "Ethernet 0")).at(2), "ENET0_RX_DATA[0]");
    EXPECT_EQ(PinNames(Group(board, "Ethernet 1")).at(7), "ENET1_RX_DATA[3]");
    EXPECT_EQ(PinNames(Group(board, "Ethernet 1")).back(), "ENET1_LINK100");
}

// The GPIO bank and the HSMC bank: the standards of the pins wired to them.
TEST(LumbridPinTable, BankPinsFollowTheVoltagesOfTheirBanks) {
    const u8 T = IOSTD_3V3_LVTTL, V25 = IOSTD_2V5, V18 = IOSTD_1V8, V15 = IOSTD_1V5;
    // Each case sets both bank voltages and card ids and names the standard expected on each
    // bank's pins. From the rows, GPIO index 0 gives LVTTL, 1 gives 2.5 V, 2 gives 1.8 V and 3
    // gives 1.5 V. HSMC index 1 gives LVTTL without a card but 2.5 V with card 2, index 2 gives
    // 1.8 V with no card, index 0 with card 48 gives LVTTL, and index 3 with card 17 gives 1.5 V.
    struct Case {
        i32 GpioVoltage;
        u8 GpioCard;
        i32 HsmcVoltage;
        u8 HsmcCard;
        u8 Gpio, Hsmc;  // the standards the banks' pins take
    } cases[] = {
        {0, 0, 1, 0, T, T},    // the defaults: no switch is on
        {0, 0, 1, 2, T, V25},  // a card turns the HSMC bank to its voltage
        {0, 1, 1, 0, T, T},    // a GPIO card at 3.3 V
        {3, 61, 1, 0, V15, T},
        {1, 59, 0, 48, V25, T},
        {2, 60, 2, 0, V18, V18},  // 1.8 V without an HSMC card
        {0, 0, 3, 17, T, V15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "GPIO " << k.GpioVoltage << " HSMC " << k.HsmcVoltage);
        LUMBRID_CONFIG rec = Record();
        rec.nGpioVoltage = k.GpioVoltage;
        rec.nGpioDaughterId = k.GpioCard;
        rec.nHSMCVoltage = k.HsmcVoltage;
        rec.nHSMCDaughterId = k.HsmcCard;
        TMainBoard board;
        Fill(board, rec);
        // The spots also include pins outside both banks (CLOCK2_50, SMA_CLKIN, HEX0[2], HEX7[6]),
        // whose standards stay the same in every case.
        ExpectPins(board, {
                              {"CLOCK", "CLOCK2_50", "AG14", IN, T, 20},
                              {"CLOCK", "CLOCK3_50", "AG15", IN, k.Gpio, 20},
                              {"Sma", "SMA_CLKIN", "AH14", IN, T},
                              {"Sma", "SMA_CLKOUT", "AE23", OUT, k.Gpio},
                              {"KEY", "KEY[0]", "M23", IN, k.Hsmc},
                              {"SW", "SW[0]", "AB28", IN, k.Hsmc},
                              {"SEG7", "HEX0[2]", "E17", OUT, V25},
                              {"SEG7", "HEX0[3]", "L26", OUT, k.Hsmc},
                              {"SEG7", "HEX2[6]", "W28", OUT, k.Hsmc},
                              {"SEG7", "HEX3[1]", "U21", OUT, k.Hsmc},
                              {"SEG7", "HEX3[2]", "AB20", OUT, k.Gpio},
                              {"SEG7", "HEX5[3]", "AH19", OUT, k.Gpio},
                              {"SEG7", "HEX7[5]", "AG18", OUT, k.Gpio},
                              {"SEG7", "HEX7[6]", "AA14", OUT, T},
                          });
        // Every pin of the two banks' rows, not only the spots: the GPIO bank
        // holds CLOCK3_50, SMA_CLKOUT and HEX3[2] to HEX7[5], the HSMC bank
        // KEY, SW and HEX0[3] to HEX3[1] (the segment names compare in order).
        int gpioPins = 0, hsmcPins = 0;
        for (const char* name : {"CLOCK", "Sma", "KEY", "SW", "SEG7"}) {
            const TConnector* g = Group(board, name);
            for (int i = 0; i < g->PinCount(); ++i) {
                const std::string& pin = g->GetPin(i)->Name();
                // Bank membership is decided by name. The HEX comparisons work as plain string
                // order because every index here is one digit, so pin >= "HEX3[2]" takes HEX3[2]
                // through HEX7[6], and HEX7[6] is then excluded by name.
                const bool inGpioBank = pin == "CLOCK3_50" || pin == "SMA_CLKOUT" ||
                                        (pin.rfind("HEX", 0) == 0 && pin >= "HEX3[2]" && pin != "HEX7[6]");
                const bool inHsmcBank = pin.rfind("KEY", 0) == 0 || pin.rfind("SW", 0) == 0 ||
                                        (pin.rfind("HEX", 0) == 0 && pin >= "HEX0[3]" && pin <= "HEX3[1]");
                if (inGpioBank) {
                    ++gpioPins;
                    EXPECT_EQ(g->GetPin(i)->IoStandard(), k.Gpio) << pin;
                }
                if (inHsmcBank) {
                    ++hsmcPins;
                    EXPECT_EQ(g->GetPin(i)->IoStandard(), k.Hsmc) << pin;
                }
            }
        }
        // 34 GPIO-bank pins: CLOCK3_50 and SMA_CLKOUT, HEX3[2] to HEX3[6], the 21 segments of HEX4
        // to HEX6, and HEX7[0] to HEX7[5].
        EXPECT_EQ(gpioPins, 2 + 5 + 21 + 6);
        // 42 HSMC-bank pins: 4 KEY, 18 SW, HEX0[3] to HEX0[6], the 14 segments of HEX1 and HEX2,
        // and HEX3[0] and HEX3[1].
        EXPECT_EQ(hsmcPins, 4 + 18 + 4 + 14 + 2);
    }
}

TEST(LumbridPinTable, SharedI2cGroupIsNamedAfterItsUsers) {
    struct Case {
        u8 Audio, Tv, HsmcCard;
        const char* Name;  // null: no group
    } cases[] = {
        {1, 1, 0, "I2C for Audio Tv-Decoder "}, {1, 1, 2, "I2C for Audio Tv-Decoder HSMC "},
        {1, 0, 0, "I2C for Audio "},            {0, 1, 0, "I2C for Tv-Decoder "},
        {0, 0, 2, "I2C for HSMC "},             {0, 0, 0, nullptr},
    };
    for (const Case& k : cases) {
        // Starts from an empty record, so only the users in each case are ticked. An HSMC card
        // counts as a user, the name lists each user followed by a space, and with no user there
        // is no group. Whatever the name, the group holds just I2C_SCLK and I2C_SDAT.
        LUMBRID_CONFIG rec = Record(0);
        rec.bAudio = k.Audio;
        rec.bTvDecode = k.Tv;
        rec.nHSMCDaughterId = k.HsmcCard;
        TMainBoard board;
        Fill(board, rec);
        const TConnector* shared = nullptr;
        for (int i = 0; i < board.ConnectorCount(); ++i)
            if (board.GetConnector(i)->Name().rfind("I2C for ", 0) == 0) shared = board.GetConnector(i);
        if (!k.Name) {
            EXPECT_EQ(shared, nullptr);
            continue;
        }
        ASSERT_NE(shared, nullptr) << k.Name;
        EXPECT_EQ(shared->Name(), k.Name);
        EXPECT_EQ(PinNames(shared), (std::vector<std::string>{"I2C_SCLK", "I2C_SDAT"}));
    }
}

TEST(LumbridPinTable, TheFirstEthernetGroupBuiltCarriesTheSharedClock) {
    struct Case {
        u8 Port0, Port1;
        std::vector<std::string> Groups;
        std::vector<int> Counts;
    } cases[] = {
        {1, 1, {"Ethernet 0", "Ethernet 1"}, {23, 22}},
        {0, 1, {"Ethernet 1"}, {23}},
        {1, 0, {"Ethernet 0"}, {23}},
    };
    for (const Case& k : cases) {
        LUMBRID_CONFIG rec = Record(0);
        rec.bEthernet0 = k.Port0;
        rec.bEthernet1 = k.Port1;
        TMainBoard board;
        Fill(board, rec);
        EXPECT_EQ(GroupNames(board), k.Groups);
        EXPECT_EQ(PinCounts(board), k.Counts);
        // Whichever Ethernet group comes first carries ENETCLK_25 at index 0, with 23 pins against
        // 22 for the other group, and that pin is not marked as a clock.
        EXPECT_EQ(board.GetConnector(0)->GetPin(0)->Name(), "ENETCLK_25");
        EXPECT_EQ(board.GetConnector(0)->GetPin(0)->IsClock(), 0);
    }
}

TEST(LumbridPinTable, MastersFollowTheGroupsForConnectorsWithACard) {
    LUMBRID_CONFIG rec = Record();
    rec.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    rec.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    TMainBoard board;
    Fill(board, rec);
    std::vector<std::string> names = kDefaultGroups;
    // The cards add GPIO and HSMC masters after the 23 plain groups and rename the shared I2C
    // group at index 14 to include HSMC.
    names[14] = "I2C for Audio Tv-Decoder HSMC ";
    names.push_back("GPIO");
    names.push_back("HSMC");
    EXPECT_EQ(GroupNames(board), names);

    const TConnector* gpio = Group(board, "GPIO");
    EXPECT_EQ(gpio->Description(), "GPIO connect to GPIO Default");
    EXPECT_EQ(gpio->Type(), CONNECTOR_GPIO40);
    EXPECT_EQ(gpio->IsMaster(), 1);
    EXPECT_EQ(gpio->MasterId(), MASTER_CONN_GPIO_0);
    ASSERT_EQ(gpio->PinCount(), 40);
    EXPECT_EQ(gpio->ActivePinCount(), 36);
    // GetPin takes a 0-based index, so position p is GetPin(p - 1). The four empty positions give
    // 36 active of 40.
    for (int p : {11, 12, 29, 30}) EXPECT_EQ(gpio->GetPin(p - 1), nullptr) << p;
    EXPECT_EQ(gpio->GetPin(0)->Location(), "AB22");
    EXPECT_EQ(gpio->GetPin(12)->Location(), "AC19");
    EXPECT_EQ(gpio->GetPin(39)->Location(), "AG26");

    const TConnector* hsmc = Group(board, "HSMC");
    EXPECT_EQ(hsmc->Description(), "HSMC connect to HSMC Default");
    EXPECT_EQ(hsmc->Type(), CONNECTOR_HSMC);
    EXPECT_EQ(hsmc->MasterId(), MASTER_CONN_HSMC_A);
    ASSERT_EQ(hsmc->PinCount(), 160);
    EXPECT_EQ(hsmc->ActivePinCount(), 82);
    for (int p = 1; p <= 38; ++p) EXPECT_EQ(hsmc->GetPin(p - 1), nullptr) << p;
    // From 45 the pattern repeats every six positions, two empty then four present. That makes 19
    // blocks of four up to 158, and a last block with only the empty 159 and 160. The 82 active
    // pins then need all 76 of those plus all six of positions 39 to 44.
    for (int p = 45; p <= 160; p += 6) {  // four placeholders, then two empty positions
        for (int k = 0; k < 2; ++k) EXPECT_EQ(hsmc->GetPin(p - 1 + k), nullptr) << p + k;
        for (int k = 2; k < 6 && p + k <= 160; ++k) EXPECT_NE(hsmc->GetPin(p - 1 + k), nullptr) << p + k;
    }
    struct Slot {
        int Position;
        const char* Location;
    } slots[] = {{39, "AD28"}, {41, "AE26"}, {44, "AF27"}, {47, "D27"}, {109, "P28"}, {155, "V23"}, {158, "Y28"}};
    // These positions are bare placeholders, holding a location but no name, direction or
    // standard.
    for (const Slot& s : slots) {
        const TPin* pin = hsmc->GetPin(s.Position - 1);
        ASSERT_NE(pin, nullptr) << s.Position;
        EXPECT_EQ(pin->Location(), s.Location);
        EXPECT_TRUE(pin->Name().empty());
        EXPECT_EQ(pin->Direction(), PIN_DIR_UNSPECIFIED);
        EXPECT_EQ(pin->IoStandard(), IOSTD_UNSPECIFIED);
    }
    // Position 40 is an input of the HSMC bank at every voltage.
    for (i32 v = 0; v < LUMBRID_VOLTAGE_NUM; ++v) {
        rec.nHSMCVoltage = v;
        TMainBoard b;
        Fill(b, rec);
        // Position 40, at index 39, is already an input at AH15, and its standard follows
        // LUMBRID_BANK_STANDARD for each voltage index.
        const TPin* input = Group(b, "HSMC")->GetPin(39);
        EXPECT_EQ(input->Location(), "AH15");
        EXPECT_EQ(input->Direction(), PIN_DIR_INPUT);
        EXPECT_EQ(input->IoStandard(), LUMBRID_BANK_STANDARD[v]) << v;
    }

    // A card on one connector only, with no group ticked.
    rec = Record(0);
    // A card alone, with every group cleared, still adds the shared I2C group named for HSMC and
    // then the HSMC master, whose description names card 17.
    rec.nHSMCDaughterId = 17;
    rec.nHSMCVoltage = LUMBRID_VOLTAGE_1V8;
    TMainBoard only;
    Fill(only, rec);
    EXPECT_EQ(GroupNames(only), (std::vector<std::string>{"I2C for HSMC ", "HSMC"}));
    EXPECT_EQ(only.GetConnector(1)->Description(), "HSMC connect to BRQ - HSMC to PIO Adaptor");
}

TEST(LumbridPinTable, RefusesForeignRecordsAndVoltagesOutsideTheTable) {
    struct Case {
        const char* What;
        void (*Spoil)(LUMBRID_CONFIG&);
    } cases[] = {
        {"board id", [](LUMBRID_CONFIG& c) { c.BoardId = MAINBOARD_FENWYR; }},
        {"size", [](LUMBRID_CONFIG& c) { c.Size = 404; }},
        {"GPIO voltage 4", [](LUMBRID_CONFIG& c) { c.nGpioVoltage = 4; }},
        {"GPIO voltage -1", [](LUMBRID_CONFIG& c) { c.nGpioVoltage = -1; }},
        {"HSMC voltage 4", [](LUMBRID_CONFIG& c) { c.nHSMCVoltage = 4; }},
        {"HSMC voltage INT_MIN", [](LUMBRID_CONFIG& c) { c.nHSMCVoltage = INT_MIN; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        // Each case spoils one field of an otherwise buildable record that has an HSMC card.
        // Voltages 0 to 3 build elsewhere in this file, while 4, -1 and INT_MIN must be refused,
        // as must another board id or a size of 404.
        LUMBRID_CONFIG rec = Record();
        rec.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
        k.Spoil(rec);
        ExpectRefused([&](TMainBoard& b) { return CONFIG_LUMBRID(&b, rec); });
    }
}

// Whole projects at each bank voltage with a card on each port: the cards
// follow the voltage (the GPIO header's own card at 3.3 V, the voltage's
// default card below it; an HSMC card of the voltage's list loaded with the
// bank's standard).
TEST(LumbridPinTable, ProjectsAtEveryBankVoltageWithCardsPassTheOutsideTools) {
    struct Case {
        i32 Voltage;
        u8 GpioCard, HsmcCard;
        const char* HsmcPrefix;
        const char* GpioName;  // a merged GPIO signal with its standard
        const char* HsmcName;  // a merged HSMC signal
    } cases[] = {
        {0, DAUGHTER_GPIO_DEFAULT, 48, "VX_", "GPIO[0]", "VX_"},
        {1, DAUGHTER_GPIO_DEFAULT_2V5, DAUGHTER_HSMC_DEFAULT, "HSMC_", "GPIO[0]", "HSMC_"},
        {2, DAUGHTER_GPIO_DEFAULT_1V8, 17, "PIO_", "GPIO[0]", "PIO_"},
        {3, DAUGHTER_GPIO_DEFAULT_1V5, 17, "PIO_", "GPIO[0]", "PIO_"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "voltage " << k.Voltage);
        LUMBRID_CONFIG rec = Record();
        // Both banks share one voltage. The HSMC card is attached with that voltage's bank
        // standard, while the GPIO card is always attached at 3.3 V LVTTL with the prefix G_.
        rec.nGpioVoltage = rec.nHSMCVoltage = k.Voltage;
        rec.nGpioDaughterId = k.GpioCard;
        rec.nHSMCDaughterId = k.HsmcCard;
        TMainBoard board;
        Fill(board, rec);
        const u8 bank = LUMBRID_BANK_STANDARD[k.Voltage];
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, k.GpioCard, IOSTD_3V3_LVTTL, "G_"));
        ASSERT_TRUE(Attach(board, MASTER_CONN_HSMC_A, k.HsmcCard, bank, k.HsmcPrefix));
        // After both cards merge, still no location may be used twice.
        EXPECT_TRUE(RepeatedLocations(board).empty());

        const std::string name = platform::Format("Lumbrid_%d", k.Voltage);
        GeneratedProject project(board, name);
        ASSERT_TRUE(project.Ok());
        project.RunTools();
        const std::string qsf = project.Read(".qsf");
        const std::string standard = TPin::IoStandardName(bank);
        // The project's default standard stays 3.3 V LVTTL. KEY[0] (HSMC bank) and HEX7[0] (GPIO
        // bank) both take the bank standard because the two voltages are equal here, and each line
        // ends in CRLF.
        EXPECT_NE(qsf.find("set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\""),
                  std::string::npos);
        EXPECT_NE(qsf.find("IO_STANDARD \"" + standard + "\" -to KEY[0]\r\n"), std::string::npos) << standard;
        EXPECT_NE(qsf.find("IO_STANDARD \"" + standard + "\" -to HEX7[0]\r\n"), std::string::npos) << standard;
        EXPECT_NE(qsf.find("IO_STANDARD \"" + standard + "\" -to G_" + k.GpioName + "\r\n"), std::string::npos);
        EXPECT_NE(qsf.find("-to " + std::string(k.HsmcName)), std::string::npos);
        // Position 40 of the HSMC port, where the card has a pin there, is an
        // input of the bank's standard.
        const TPin* input = Group(board, "HSMC")->GetPin(39);
        // Among these cards only DAUGHTER_HSMC_DEFAULT puts a pin on position 40, which then keeps
        // the input direction and bank standard and is placed at AH15.
        EXPECT_EQ(input->IsActive(), k.HsmcCard == DAUGHTER_HSMC_DEFAULT);
        if (input->IsActive()) {
            EXPECT_EQ(input->Direction(), PIN_DIR_INPUT);
            EXPECT_EQ(input->IoStandard(), bank);
            EXPECT_NE(qsf.find("set_location_assignment PIN_AH15 -to " + input->Name() + "\r\n"), std::string::npos);
        }
        // The settings release nCEO exactly when HSMC position 109 (P28)
        // carries a pin of the card.
        const bool p28 = Group(board, "HSMC")->GetPin(108)->IsActive();
        // The nCEO setting must appear in the qsf exactly when position 109 is active, and the
        // default HSMC card always makes it active.
        EXPECT_EQ(qsf.find("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION") != std::string::npos, p28);
        if (k.HsmcCard == DAUGHTER_HSMC_DEFAULT) {
            EXPECT_TRUE(p28);
        }
        // Nothing of the card reaches the empty positions 1 to 38.
        for (int p = 0; p < 38; ++p) EXPECT_EQ(Group(board, "HSMC")->GetPin(p), nullptr);
    }
}
