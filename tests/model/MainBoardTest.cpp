// The main board: identity, lookups, the supported-board test, prefix checks
// and the card catalogue.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ModelTestHelpers.h"
#include "model/BuildConfig.h"
#include "support/TestSupport.h"

using model_test::MakeMaster;
using test_support::AssertionError;

// A default-constructed board has no connectors or pins and empty device texts. Every byte of each
// per-board configuration struct must read zero, so giving any of those fields a nonzero default
// would fail this test.
TEST(MainBoard, NewBoardIsEmpty) {
    TMainBoard board;
    EXPECT_EQ(board.ConnectorCount(), 0);
    EXPECT_EQ(board.GetPinCount(), 0);
    EXPECT_EQ(board.GetSpeedGrade(), 0);
    EXPECT_EQ(board.GetSpeedGradeText(), "");
    EXPECT_EQ(board.GetFamily(), "");
    EXPECT_EQ(board.GetDevice(), "");
    EXPECT_EQ(board.GetPackage(), "");
    EXPECT_EQ(board.GetBoardId(), 0);
    // The lambda compares raw bytes instead of fields, so it needs no knowledge of each
    // configuration struct's members.
    auto allZero = [](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            if (b[i] != 0) return false;
        return true;
    };
    EXPECT_TRUE(allZero(&board.m_Nellox_X1Config, sizeof board.m_Nellox_X1Config));
    EXPECT_TRUE(allZero(&board.m_StrelkConfig, sizeof board.m_StrelkConfig));
    EXPECT_TRUE(allZero(&board.m_VessamorConfig, sizeof board.m_VessamorConfig));
    EXPECT_TRUE(allZero(&board.m_UlvaranConfig, sizeof board.m_UlvaranConfig));
    EXPECT_TRUE(allZero(&board.m_TusvorConfig, sizeof board.m_TusvorConfig));
    EXPECT_TRUE(allZero(&board.m_WendripConfig, sizeof board.m_WendripConfig));
    EXPECT_TRUE(allZero(&board.m_AbriskConfig, sizeof board.m_AbriskConfig));
    EXPECT_TRUE(allZero(&board.m_BelvarnConfig, sizeof board.m_BelvarnConfig));
    EXPECT_TRUE(allZero(&board.m_CorvaleConfig, sizeof board.m_CorvaleConfig));
    EXPECT_TRUE(allZero(&board.m_TamblinConfig, sizeof board.m_TamblinConfig));
    EXPECT_TRUE(allZero(&board.m_HollentConfig, sizeof board.m_HollentConfig));
}

// AddConnector returns the index the new connector takes, starting at 0. A GetConnector index past
// the end returns nullptr rather than throwing, and ClearConnectors leaves the count at zero.
TEST(MainBoard, ConnectorsKeepTheirOrder) {
    TMainBoard board;
    EXPECT_EQ(board.AddConnector(new TConnector("A", "", CONNECTOR_NONE)), 0);
    EXPECT_EQ(board.AddConnector(new TConnector("B", "", CONNECTOR_NONE)), 1);
    EXPECT_EQ(board.GetConnector(1)->Name(), "B");
    EXPECT_EQ(board.GetConnector(2), nullptr);
    board.ClearConnectors();
    EXPECT_EQ(board.ConnectorCount(), 0);
}

// Listed ids map to fixed names. Ids between or beyond them, such as 30, 49 and 102, raise the
// test-support AssertionError instead of returning an empty name.
TEST(MainBoard, BoardNames) {
    struct Case {
        u8 Id;
        const char* Name;
    } cases[] = {{1, "Quenlo FPGA Board"},  {8, "Nellox FPGA Board"},   {14, "Wendrip Board"},
                 {17, "Ulvaran II"},        {23, "Elverin Board"},      {24, "Elverin-HDMI Board"},
                 {26, "Dunmoth MAX10 Board"}, {28, "Gristane Kit"},     {29, "Hollent FPGA Board"},
                 {50, "Pashtel"},           {100, "Korvane"},           {101, "Sorvint"}};
    for (const Case& c : cases) {
        TMainBoard board;
        board.m_BoardId = c.Id;
        EXPECT_EQ(board.GetBoardName(), c.Name);
    }
    for (int id : {0, 30, 49, 51, 99, 102, 255}) {
        TMainBoard board;
        board.m_BoardId = u8(id);
        EXPECT_THROW(board.GetBoardName(), AssertionError) << id;
    }
}

// The connector given only SetMasterId must be passed over in favour of the one built by
// MakeMaster. When two connectors match, the first one added wins, and an id with no match gives
// nullptr.
TEST(MainBoard, FindMasterConnector) {
    TMainBoard board;
    TConnector* notMaster = new TConnector("X", "", CONNECTOR_HSMC);
    notMaster->SetMasterId(MASTER_CONN_HSMC_A);
    board.AddConnector(notMaster);
    TConnector* first = MakeMaster("A1", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 1);
    TConnector* second = MakeMaster("A2", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 1);
    board.AddConnector(first);
    board.AddConnector(second);
    EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_HSMC_A), first);
    EXPECT_EQ(board.FindMasterConnector(MASTER_CONN_HSMC_B), nullptr);
}

// The lookup ignores case, so "w20" finds W20. It skips the null pin slot, does not count a pin
// whose direction is PIN_DIR_NONE, and needs a whole match, so "W2" does not match W20.
TEST(MainBoard, IsLocationUsed) {
    TMainBoard board;
    TConnector* c = new TConnector("G", "", CONNECTOR_NONE);
    c->AddPin(new TPin("A", "W20", PIN_DIR_INPUT, 8));
    c->AddPin(nullptr);
    c->AddPin(new TPin("B", "K22", PIN_DIR_NONE, 8));
    board.AddConnector(c);
    EXPECT_TRUE(board.IsLocationUsed("w20"));
    EXPECT_TRUE(board.IsLocationUsed("W20"));
    EXPECT_FALSE(board.IsLocationUsed("K22"));  // direction 0
    EXPECT_FALSE(board.IsLocationUsed("W2"));
}

// The first argument counts only HSMC connectors in the order they were added, skipping LED and
// KVIR, so index 1 is board connector 3. Pin numbers are 1-based: 39 reads GetPin(38) and 160
// reads GetPin(159). The pin stored on the board is returned, so renaming it through the result
// shows up on the board.
TEST(MainBoard, GetHsmcPinName) {
    TMainBoard board;
    board.AddConnector(new TConnector("LED", "", CONNECTOR_NONE));
    board.AddConnector(MakeMaster("HSMC_A", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160, {5}));
    board.AddConnector(MakeMaster("KVIR", CONNECTOR_KVIR, MASTER_CONN_KVIR_A, 180));
    board.AddConnector(MakeMaster("HSMC_B", CONNECTOR_HSMC, MASTER_CONN_HSMC_B, 160));
    TPin* pin = board.GetHsmcPinName(0, 39);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->Location(), "L39");
    pin->SetName("HSM_OUT0");
    EXPECT_EQ(board.GetConnector(1)->GetPin(38)->Name(), "HSM_OUT0");
    EXPECT_EQ(board.GetHsmcPinName(1, 160), board.GetConnector(3)->GetPin(159));
    EXPECT_EQ(board.GetHsmcPinName(0, 5), nullptr);    // empty slot
    EXPECT_EQ(board.GetHsmcPinName(0, 0), nullptr);
    EXPECT_EQ(board.GetHsmcPinName(0, 161), nullptr);
    EXPECT_EQ(board.GetHsmcPinName(2, 1), nullptr);    // only two HSMC connectors

    // With only one HSMC connector on the board, HSMC index 1 has nothing to return and gives
    // nullptr.
    TMainBoard single;
    single.AddConnector(MakeMaster("HSMC", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160));
    EXPECT_EQ(single.GetHsmcPinName(1, 1), nullptr);
}

// The build macro expands to a list of ints. IsBoardSupported must agree with that list for every
// id from -1 to 256, values outside u8 included, and must never accept 0.
TEST(MainBoard, IsBoardSupportedFollowsTheBuildSetting) {
    const std::set<int> supported = {QUILLON_SUPPORTED_BOARD_IDS};
    for (int id = -1; id <= 256; ++id) EXPECT_EQ(TMainBoard::IsBoardSupported(id), supported.count(id) > 0) << id;
    EXPECT_FALSE(TMainBoard::IsBoardSupported(0));
}

namespace {

// Ids and Prefixes run in parallel, one entry per connector in slot order. Message is the text the
// string should hold after the call.
struct PrefixCase {
    const char* What;
    std::vector<u8> Ids;
    std::vector<std::string> Prefixes;
    bool Ok;
    const char* Message;
};

// The message is preset to "untouched" so that each passing case also proves the check leaves the
// message unchanged when it returns true.
void RunPrefixCases(bool (*check)(int, const u8[], const std::string[], std::string&),
                    const std::vector<PrefixCase>& cases) {
    for (const PrefixCase& c : cases) {
        std::string message = "untouched";
        bool ok = check(int(c.Ids.size()), c.Ids.data(), c.Prefixes.data(), message);
        EXPECT_EQ(ok, c.Ok) << c.What;
        EXPECT_EQ(message, c.Message) << c.What;
    }
}

}  // namespace

// Equal prefixes on the same card fail even when both are empty, while the comparison is
// case-sensitive, so "a" and "A" pass. Card 11 on both headers passes despite equal prefixes, and
// so do id 0 and a single header.
TEST(PrefixCheck, Gpio) {
    const char* clash01 =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
    RunPrefixCases(TMainBoard::CheckGpioPrefixNames,
                   {
                       {"same card, empty prefixes", {1, 1}, {"", ""}, false, clash01},
                       {"different cards", {1, 59}, {"", ""}, true, "untouched"},
                       {"prefixes differ in case", {1, 1}, {"a", "A"}, true, "untouched"},
                       {"80-pin card on both", {11, 11}, {"Q_", "Q_"}, true, "untouched"},
                       {"no card", {0, 0}, {"", ""}, true, "untouched"},
                       {"one header", {1}, {""}, true, "untouched"},
                   });
}

// Connector letters follow array position. Only the first clashing pair in scan order is reported:
// with card 2 in all three slots the message names A and B, not A and C.
TEST(PrefixCheck, Hsmc) {
    RunPrefixCases(TMainBoard::CheckHsmcPrefixNames,
                   {
                       {"A and C",
                        {2, 0, 2},
                        {"H_", "H_", "H_"},
                        false,
                        "HSMC-A and HSMC-C cannot have the same prefix name when both connect to the same type of "
                        "daughter boards."},
                       {"first pair only",
                        {2, 2, 2},
                        {"", "", ""},
                        false,
                        "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same type of "
                        "daughter boards."},
                       {"B and F",
                        {0, 2, 6, 0, 0, 2},
                        {"", "", "", "", "", ""},
                        false,
                        "HSMC-B and HSMC-F cannot have the same prefix name when both connect to the same type of "
                        "daughter boards."},
                       {"same type, different cards", {2, 3}, {"", ""}, true, "untouched"},
                   });
}

// The four slots map to FMC-A through FMC-D. Card 40 in both A and D clashes, while different
// cards in A and B pass.
TEST(PrefixCheck, Fmc) {
    RunPrefixCases(TMainBoard::CheckFmcPrefixNames,
                   {
                       {"A and D",
                        {40, 39, 0, 40},
                        {"", "", "", ""},
                        false,
                        "FMC-A and FMC-D cannot have the same prefix name when both connect to the same type of "
                        "daughter boards."},
                       {"A and B differ", {40, 39, 0, 0}, {"", "", "", ""}, true, "untouched"},
                   });
}

// Ids 10 and 11 share a name but differ in connector type, descriptions may be empty, and short
// names may repeat, as with 48 and 50.
TEST(Catalogue, Texts) {
    struct Case {
        int Id;
        const char* Name;
        const char* Short;
        const char* Description;
        u8 Type;
    } cases[] = {
        {0, "None", "None", "None", CONNECTOR_NONE},
        {2, "HSMC Default", "HSMC_Default", "HSMC Default Pin Name", CONNECTOR_HSMC},
        {10, "QOR - High Speed ADC/DAC", "QOR", "HSMC 65MSPS-ADC and 125MSPS-DAC", CONNECTOR_HSMC},
        {11, "QOR - High Speed ADC/DAC", "QOR", "GPIO 65MSPS-ADC and 125MSPS-DAC", CONNECTOR_GPIO80},
        {13, "PUJ - 4.3\" LCD and Touch", "PUJ", "PIO Touch LCD", CONNECTOR_GPIO40},
        {31, "HDMI TX", "HDMI_TX", "", CONNECTOR_HSMC},
        {35, "ZIB-Aptina Headboard Adaptor", "ZIB", "", CONNECTOR_HSMC},
        {38, "DDR3 SODIMM", "DDR3_SODIMM", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM},
        {48, "BRQ - J2-VX8", "BRQ_VX8", "HSMC to PIO with VX8", CONNECTOR_HSMC},
        {50, "BRQ - Both VX8", "BRQ_VX8", "HSMC to PIO with VX8", CONNECTOR_HSMC},
        {51, "FYRC -Multi-Touch/LCD/Camera", "FYRC", "HSMC FYRC - Multi-Touch LCD and Camera", CONNECTOR_HSMC},
        {65, "HSMC Default-3.3V w/ Transceiver", "HSMC Default-3.3V w/ Transceiver",
         "HSMC Default - 3.3V (With Transceiver)", CONNECTOR_HSMC},
        {70, "HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC Default - 3.0V", CONNECTOR_HSMC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDaughterBoard::BoardName(c.Id), c.Name) << c.Id;
        EXPECT_EQ(TDaughterBoard::BoardShortName(c.Id), c.Short) << c.Id;
        EXPECT_EQ(TDaughterBoard::BoardDescription(c.Id), c.Description) << c.Id;
        EXPECT_EQ(TDaughterBoard::ConnectorTypeOf(c.Id), c.Type) << c.Id;
    }
}

// These ids have connector type NONE yet still count as offered, and all three name lookups throw.
// Ids 69 and 71 still have a defined voltage.
TEST(Catalogue, IdsThatAreNoCard) {
    for (int id : {55, 58, 69, 71, 255}) {
        EXPECT_EQ(TDaughterBoard::ConnectorTypeOf(id), CONNECTOR_NONE) << id;
        EXPECT_TRUE(TDaughterBoard::IsBoardOffered(id)) << id;
        EXPECT_THROW(TDaughterBoard::BoardName(id), AssertionError) << id;
        EXPECT_THROW(TDaughterBoard::BoardShortName(id), AssertionError) << id;
        EXPECT_THROW(TDaughterBoard::BoardDescription(id), AssertionError) << id;
    }
    EXPECT_EQ(TDaughterBoard::BoardVoltage(69), VOLTAGE_3V0);
    EXPECT_EQ(TDaughterBoard::BoardVoltage(71), VOLTAGE_2V5);
}

// Every id from 0 to 75 is checked against the two sets, and IsAnyVoltage holds only for id 17 on
// an HSMC connector. In the voltage and standard table, the negative id -5 gets the same 2V5
// voltage and standard 6 as id 2.
TEST(Catalogue, Flags) {
    const std::set<int> notOffered = {4, 16, 24, 25, 30, 34, 47, 51, 54};
    const std::set<int> transceiver = {3, 21, 22, 23, 26, 37, 65, 66, 67, 68};
    for (int id = 0; id <= 75; ++id) {
        EXPECT_EQ(TDaughterBoard::IsBoardOffered(id), notOffered.count(id) == 0) << id;
        EXPECT_EQ(TDaughterBoard::BoardNeedsTransceiver(id), transceiver.count(id) > 0) << id;
        EXPECT_EQ(TDaughterBoard::IsAnyVoltage(id, CONNECTOR_HSMC), id == 17) << id;
    }
    struct Case {
        int Id;
        u8 Voltage, Standard;
    } cases[] = {{1, VOLTAGE_3V3, 6},  {60, VOLTAGE_1V8, 6},  {61, VOLTAGE_1V5, 6},  {62, VOLTAGE_3V3, 8},
                 {63, VOLTAGE_1V8, 3}, {64, VOLTAGE_1V5, 0},  {65, VOLTAGE_3V3, 8},  {66, VOLTAGE_3V0, 37},
                 {67, VOLTAGE_1V8, 3}, {68, VOLTAGE_1V5, 0},  {69, VOLTAGE_3V0, 6},  {70, VOLTAGE_3V0, 37},
                 {2, VOLTAGE_2V5, 6},  {-5, VOLTAGE_2V5, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(TDaughterBoard::BoardVoltage(c.Id), c.Voltage) << c.Id;
        EXPECT_EQ(TDaughterBoard::HsmcDefaultIoStandard(c.Id), c.Standard) << c.Id;
    }
}
