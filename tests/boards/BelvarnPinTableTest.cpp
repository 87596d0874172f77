/*
 * Checks the Belvarn pin table: CONFIG_BELVARN fills a TMainBoard from a BELVARN_CONFIG record
 * built by Record, and each test reads the board back through the pin_table_checks helpers. The
 * tests cover the device identity and group order with every flag set, spot pins with their
 * locations, directions and I/O standards, and which flag brings which group. They also cover the
 * single GPIO master for the header card, the refusal of records the table cannot build, and whole
 * projects with a card attached run through the outside tools.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boards/cyclone_v/CONFIG_BELVARN.h"
#include "tests/boards/PinTableChecks.h"

using namespace pin_table_checks;

namespace {

// Builds a record the table accepts: matching board id and size, every group flag 1 when groups is
// true and 0 otherwise, and card on GPIO_0 only, where 0 means no card, so Record(false) asks for
// no group at all.
BELVARN_CONFIG Record(bool groups, u8 card = 0) {
    BELVARN_CONFIG c;
    // Zeroing the whole struct first fixes padding and unset fields, so the memcmp against a
    // second Record(true) further down can compare equal byte for byte.
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_BELVARN;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Belvarn");
    const u8 v = groups ? 1 : 0;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bHDMI = c.bDDR3 = c.bAudio = c.bVideoIn = c.bADC = c.bSeg7 =
        c.bIR = c.bPS2 = c.bHPS = v;
    c.nGpioDaughterId[GPIO_0] = card;
    return c;
}

}  // namespace

TEST(BelvarnPinTable, IdentityGroupOrderAndPinCounts) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_BELVARN(&board, Record(true)));
    EXPECT_EQ(board.GetBoardId(), MAINBOARD_BELVARN);
    EXPECT_EQ(board.GetFamily(), "Cyclone V");
    EXPECT_EQ(board.GetDevice(), "5CSEMA6F31C6");
    EXPECT_EQ(board.GetPinCount(), 896);
    EXPECT_EQ(board.GetPackage(), "FBGA");
    EXPECT_EQ(board.GetSpeedGradeText(), "6");
    // The text grade reads "6" while the numeric grade stays 0; both are pinned as they are.
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    // With every flag set the shared I2C group appears once, although both bAudio and bVideoIn ask
    // for it.
    EXPECT_EQ(GroupNames(board),
              (std::vector<std::string>{"CLOCK", "ADC", "Audio", "I2C for Audio and Video-In", "HDMI", "SEG7", "DDR3",
                                        "HPS", "IR", "KEY", "LED", "PS2", "SW", "Video-In", "VGA"}));
    // One count per group in the order above; SEG7's 42 is six digits of seven segments, which is
    // why HEX3[6] sits at index 3*7+6 = 27 and HEX5[6] at 41.
    EXPECT_EQ(PinCounts(board), (std::vector<int>{4, 4, 6, 2, 33, 42, 72, 134, 2, 4, 10, 4, 10, 12, 29}));
    // No on-board group has a connector type or a description, and none is a master.
    for (int i = 0; i < board.ConnectorCount(); ++i) {
        const TConnector* c = board.GetConnector(i);
        EXPECT_EQ(c->Type(), CONNECTOR_NONE) << c->Name();
        EXPECT_TRUE(c->Description().empty()) << c->Name();
        EXPECT_EQ(c->IsMaster(), 0) << c->Name();
    }
    const BELVARN_CONFIG rec = Record(true);
    // The board keeps a copy of the record it was filled from, identical to a freshly built one.
    EXPECT_EQ(std::memcmp(&board.m_BelvarnConfig, &rec, sizeof rec), 0);
    EXPECT_TRUE(RepeatedLocations(board).empty());
}

TEST(BelvarnPinTable, PinsCarryTheirLocationsDirectionsAndStandards) {
    TMainBoard board;
    ASSERT_TRUE(CONFIG_BELVARN(&board, Record(true)));
    const u8 V15 = IOSTD_1V5, DDR = IOSTD_SSTL15_I, DIFF = IOSTD_DIFF_1V5_SSTL_I;
    // Each entry gives the group, the slot index inside it, the pin name, the location, the
    // direction and, where listed, the standard; the HPS pins have empty locations.
    ExpectPins(board, {
                          {"CLOCK", 0, "CLOCK_50", "AF14", PIN_DIR_INPUT, V15},
                          {"CLOCK", 2, "CLOCK3_50", "Y26", PIN_DIR_INPUT},
                          {"ADC", 2, "ADC_DOUT", "AG1", PIN_DIR_INPUT},
                          {"HDMI", 4, "HDMI_TX_CLK", "A10", PIN_DIR_OUTPUT},
                          {"HDMI", 5, "HDMI_TX_D[0]", "C7", PIN_DIR_OUTPUT},
                          {"HDMI", 28, "HDMI_TX_D[23]", "B5", PIN_DIR_OUTPUT},
                          {"HDMI", 31, "HDMI_TX_INT", "A4", PIN_DIR_INPUT},
                          {"SEG7", 0, "HEX0[0]", "AK28", PIN_DIR_OUTPUT, V15},
                          {"SEG7", 1, "HEX0[1]", "AH28", PIN_DIR_OUTPUT},
                          {"SEG7", 7, "HEX1[0]", "AD21", PIN_DIR_OUTPUT, V15},
                          {"SEG7", 27, "HEX3[6]", "AF13", PIN_DIR_OUTPUT, V15},
                          {"SEG7", 28, "HEX4[0]", "AG8", PIN_DIR_OUTPUT},
                          {"SEG7", 41, "HEX5[6]", "AG7", PIN_DIR_OUTPUT},
                          {"DDR3", 0, "FPGA_DDR3_ADDR[0]", "AJ14", PIN_DIR_OUTPUT, DDR},
                          {"DDR3", 20, "FPGA_DDR3_CK_N", "AA15", PIN_DIR_OUTPUT, DIFF},
                          {"DDR3", 58, "FPGA_DDR3_DQ[31]", "AK27", PIN_DIR_INOUT, DDR},
                          {"DDR3", 59, "FPGA_DDR3_DQS_N[0]", "W16", PIN_DIR_INOUT, DIFF},
                          {"DDR3", 70, "FPGA_DDR3_RZQ", "AG17", PIN_DIR_INPUT, DDR},
                          {"DDR3", 71, "FPGA_DDR3_WE_N", "AJ6", PIN_DIR_OUTPUT, DDR},
                          {"HPS", 0, "HPS_CONV_USB_N", "", PIN_DIR_INOUT},
                          {"HPS", 21, "HPS_DDR3_CK_N", "", PIN_DIR_OUTPUT, DIFF},
                          {"HPS", 71, "HPS_DDR3_RZQ", "", PIN_DIR_INPUT, DDR},
                          {"HPS", 72, "HPS_DDR3_WE_N", "", PIN_DIR_OUTPUT, DDR},
                          {"HPS", 88, "HPS_FLASH_DATA[0]", "", PIN_DIR_INOUT},
                          {"HPS", 99, "HPS_I2C_CONTROL", "", PIN_DIR_INOUT},
                          {"HPS", 104, "HPS_LCM_SPIM_CLK", "", PIN_DIR_OUTPUT},
                          {"HPS", 107, "HPS_SPIM0_MISO", "", PIN_DIR_INPUT},
                          {"HPS", 109, "HPS_RUX_GPIO", "", PIN_DIR_INOUT},
                          {"HPS", 133, "HPS_USB_STP", "", PIN_DIR_OUTPUT},
                          {"KEY", 0, "KEY[0]", "AA13", PIN_DIR_INPUT, V15},
                          {"LED", 9, "LEDR[9]", "AD9", PIN_DIR_OUTPUT},
                          {"PS2", 1, "PS2_CLK2", "AG3", PIN_DIR_INOUT},
                          {"SW", 9, "SW[9]", "AK2", PIN_DIR_INPUT, V15},
                          {"VGA", 28, "VGA_VS", "D11", PIN_DIR_OUTPUT},
                      });
    // "1.5 V": two oscillators, HEX0[0], HEX1 to HEX3, the keys and switches.
    int v15 = 0;
    // Each group is present because Record(true) set every flag, so FindGroup never returns null
    // here.
    for (const char* g : {"CLOCK", "SEG7", "KEY", "SW"})
        for (int s = 0; s < FindGroup(board, g)->PinCount(); ++s)
            if (FindGroup(board, g)->GetPin(s)->IoStandard() == V15) ++v15;
    // 2 oscillators + HEX0[0] + HEX1 to HEX3 (3 digits times 7 = 21) + 4 keys + 10 switches = 38
    // pins on 1.5 V.
    EXPECT_EQ(v15, 2 + 1 + 21 + 4 + 10);
    const TConnector* hps = FindGroup(board, "HPS");
    for (int s = 0; s < hps->PinCount(); ++s) EXPECT_TRUE(hps->GetPin(s)->Location().empty()) << s;
    const std::map<std::string, std::string> clocks = {
        {"CLOCK_50", "20ns"}, {"CLOCK2_50", "20ns"}, {"CLOCK3_50", "20ns"}, {"CLOCK4_50", "20ns"}};
    // All four oscillators are clocks with the period text "20ns", written without a space.
    EXPECT_EQ(Clocks(board), clocks);
    // The last of the four clock slots also records its bank.
    EXPECT_EQ(FindGroup(board, "CLOCK")->GetPin(3)->BankName(), "BANK 8A");
}

TEST(BelvarnPinTable, EachFlagMakesItsGroupAndTheSharedI2cComesOnce) {
    struct Case {
        // A pointer to member, so one loop can set any single flag on an otherwise empty record.
        u8 BELVARN_CONFIG::*Flag;
        std::vector<std::string> Groups;
    } cases[] = {
        {&BELVARN_CONFIG::bAudio, {"Audio", "I2C for Audio and Video-In"}},
        {&BELVARN_CONFIG::bVideoIn, {"I2C for Audio and Video-In", "Video-In"}},
        {&BELVARN_CONFIG::bHDMI, {"HDMI"}},
        {&BELVARN_CONFIG::bHPS, {"HPS"}},
    };
    for (const Case& k : cases) {
        BELVARN_CONFIG rec = Record(false);
        rec.*k.Flag = 1;
        TMainBoard board;
        ASSERT_TRUE(CONFIG_BELVARN(&board, rec));
        // bAudio and bVideoIn each bring the shared I2C group, placed where it sits in the full
        // order.
        EXPECT_EQ(GroupNames(board), k.Groups);
    }
    TMainBoard none;
    // No flag and no card: the table still succeeds but makes no group.
    ASSERT_TRUE(CONFIG_BELVARN(&none, Record(false)));
    EXPECT_EQ(none.ConnectorCount(), 0);
}

TEST(BelvarnPinTable, OneMasterForTheHeaderAndTheReservedHalfIsNotRead) {
    // Only GPIO_0 gets a card and no group flag is set, so the header master is the only group.
    BELVARN_CONFIG rec = Record(false, DAUGHTER_GPIO_DEFAULT);
    rec.nGpioDaughterId[GPIO_1] = DAUGHTER_VX8;  // reserved: never read
    TMainBoard board;
    ASSERT_TRUE(CONFIG_BELVARN(&board, rec));
    // The master is named GPIO, with no header number.
    ASSERT_EQ(GroupNames(board), (std::vector<std::string>{"GPIO"}));
    const TConnector* c = board.GetConnector(0);
    EXPECT_EQ(c->Description(), "GPIO connect to GPIO Default");
    EXPECT_EQ(c->Type(), CONNECTOR_GPIO40);
    EXPECT_EQ(c->IsMaster(), 1);
    EXPECT_EQ(c->MasterId(), MASTER_CONN_GPIO_0);
    ASSERT_EQ(c->PinCount(), GPIO_PIN_NUM);
    // 36 slots hold pins; the four at 1-based positions 11, 12, 29 and 30 (indices 10, 11, 28, 29)
    // hold none.
    EXPECT_EQ(c->ActivePinCount(), 36);
    for (int p : {11, 12, 29, 30}) EXPECT_EQ(c->GetPin(p - 1), nullptr) << p;
    EXPECT_EQ(c->GetPin(0)->Location(), "AA26");
    // Header pins are placeholders: a location, but no direction or standard until a card is
    // attached.
    EXPECT_EQ(c->GetPin(0)->Direction(), PIN_DIR_UNSPECIFIED);
    EXPECT_EQ(c->GetPin(0)->IoStandard(), IOSTD_UNSPECIFIED);
    EXPECT_EQ(c->GetPin(39)->Location(), "AF28");

    // With GPIO_0 cleared, the card left on GPIO_1 makes nothing, because that entry is not read.
    rec.nGpioDaughterId[GPIO_0] = 0;
    TMainBoard none;
    ASSERT_TRUE(CONFIG_BELVARN(&none, rec));
    EXPECT_EQ(none.ConnectorCount(), 0);
}

TEST(BelvarnPinTable, RecordsItCannotBuildAreRefused) {
    // Each case spoils one field of a full record: the board id, the size (404 instead of sizeof),
    // or the GPIO_0 card (58, a card id that does not exist).
    std::vector<std::pair<const char*, BELVARN_CONFIG>> cases = {
        {"another board", Record(true)}, {"another size", Record(true)}, {"no such card", Record(true, 58)}};
    cases[0].second.BoardId = MAINBOARD_ABRISK;
    cases[1].second.Size = 404;
    for (const auto& [what, rec] : cases) {
        SCOPED_TRACE(what);
        TMainBoard board;
        // Under the handler in force, the refused record raises AssertionError.
        EXPECT_THROW(CONFIG_BELVARN(&board, rec), test_support::AssertionError);
        // A handler that does nothing lets the same call run on and return false; the old handler
        // is then put back so later checks throw again.
        auto old = platform::SetAssertionHandler([](const std::string&) {});
        EXPECT_FALSE(CONFIG_BELVARN(&board, rec));
        platform::SetAssertionHandler(std::move(old));
        // Even after two refused calls the board has no group and no board id.
        EXPECT_EQ(board.ConnectorCount(), 0);
        EXPECT_EQ(board.GetBoardId(), 0);
    }
}

TEST(BelvarnPinTable, ProjectsWithEveryGroupAndACardPassTheOutsideTools) {
    // The JTAG clock and the video, two audio and VGA clocks.
    const int kBoardClocks = 5;
    {
        TMainBoard board;
        // Record(true, card) sets every group and the card, and Attach then loads that card onto
        // the GPIO_0 master before the project is generated.
        ASSERT_TRUE(CONFIG_BELVARN(&board, Record(true, DAUGHTER_GPIO_DEFAULT)));
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, ""));
        ExpectProjectPassesTheTools(board, "Belvarn_GPIO", kBoardClocks);
    }
    {
        TMainBoard board;
        ASSERT_TRUE(CONFIG_BELVARN(&board, Record(true, DAUGHTER_NOVQ)));
        // The second project prefixes the card's pins with A_.
        ASSERT_TRUE(Attach(board, MASTER_CONN_GPIO_0, DAUGHTER_NOVQ, "A_"));
        ExpectProjectPassesTheTools(board, "Belvarn_NOVQ", kBoardClocks);
    }
}
