// Whole Elverin projects, built as the board form's Generate builds them, against
// files written independently from the board's tables and the file formats
// (tests/data/elverin/make_expected.py), then through the outside tools.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "boards/cyclone_v/CONFIG_ELVERIN.h"
#include "generator/Quillon.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

using test_support::HaveTool;
using test_support::TempDir;

namespace {

// One generated project: Card and Prefix are indexed by header in MASTER_CONN_GPIO_0 order, and a
// card id of 0 leaves that header without a card.
struct Config {
    const char* Folder;   // below tests/data/elverin/
    const char* Project;  // the project name and so the files' base name
    // Ticks the HPS group, the one group the form leaves off by default.
    bool Hps;
    u8 Card[ELVERIN_GPIO_NUM];
    const char* Prefix[ELVERIN_GPIO_NUM];
};

// Folder "d" takes Build's path for two default cards without prefixes; "e" has a default card
// only on one header, so it takes the per-header loop.
const Config kConfigs[] = {
    {"a", "Elverin", false, {0, 0}, {"", ""}},
    {"b", "Elverin_HPS", true, {0, 0}, {"", ""}},
    {"c", "Elverin_CAM", false, {0, DAUGHTER_VX8}, {"", "CAM_"}},
    {"d", "Elverin_GPIO", false, {DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT}, {"", ""}},
    {"e", "Elverin_LCD", false, {DAUGHTER_FYR, DAUGHTER_GPIO_DEFAULT}, {"LCD_", "EXP_"}},
};

// Lets googletest print a configuration by its folder letter instead of its raw bytes.
void PrintTo(const Config& c, std::ostream* os) { *os << c.Folder; }

// Every project writes these five files beside each other with the project name as base name.
const char* const kExtensions[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

// The record the form makes from its controls: the defaults (every group but
// HPS) on a zero-filled record, with the configuration's changes.
ELVERIN_CONFIG Record(const Config& c) {
    ELVERIN_CONFIG r;
    std::memset(&r, 0, sizeof r);
    r.BoardId = MAINBOARD_ELVERIN;
    r.Size = sizeof r;
    SetRecordText(r.szProjectName, c.Project);
    r.bOSC = r.bLED = r.bButton = r.bSwitch = r.bADC = r.bArduino = 1;
    r.bHPS = c.Hps ? 1 : 0;
    for (int i = 0; i < ELVERIN_GPIO_NUM; ++i) {
        r.nGpioDaughterId[i] = c.Card[i];
        // An empty prefix leaves a zero first byte, which Build tests to choose its path.
        SetRecordText(r.szGpioPrefixName[i], c.Prefix[i]);
    }
    return r;
}

// One card onto the header's master connector: port index 0, "3.3-V LVTTL".
bool Attach(TMainBoard& board, int slotId, int card, const char* prefix, const char* customName) {
    TConnector* master = board.FindMasterConnector(slotId);
    if (!master) return false;
    TDaughterBoard daughter;
    // Port index 0 and the 3.3-V LVTTL standard are fixed here; the custom name is nullptr except
    // in the two-default-card path.
    daughter.LoadCard(card, board.GetBoardId(), 0, IOSTD_3V3_LVTTL, customName);
    return daughter.UpdateMasterConnector(master, prefix);
}

// The board as the form's Generate fills it.
std::unique_ptr<TMainBoard> Build(const Config& c) {
    const ELVERIN_CONFIG rec = Record(c);
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_ELVERIN(board.get(), rec)) return nullptr;
    // Only two default cards with no prefix on either header take this path, where each card is
    // named after its header.
    const bool bothDefault = rec.nGpioDaughterId[GPIO_0] == DAUGHTER_GPIO_DEFAULT &&
                             rec.nGpioDaughterId[GPIO_1] == DAUGHTER_GPIO_DEFAULT &&
                             rec.szGpioPrefixName[GPIO_0][0] == 0 && rec.szGpioPrefixName[GPIO_1][0] == 0;
    if (bothDefault) {
        if (!Attach(*board, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, "", "GPIO_0")) return nullptr;
        if (!Attach(*board, MASTER_CONN_GPIO_1, DAUGHTER_GPIO_DEFAULT, "", "GPIO_1")) return nullptr;
        return board;
    }
    for (int i = 0; i < ELVERIN_GPIO_NUM; ++i) {
        // A header without a card has no master connector, so Attach would fail on it.
        if (rec.nGpioDaughterId[i] == 0) continue;
        if (!Attach(*board, MASTER_CONN_GPIO_0 + i, rec.nGpioDaughterId[i], rec.szGpioPrefixName[i], nullptr))
            return nullptr;
    }
    return board;
}

// Where two texts first part, as line numbers and lines, for the failure text.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    // Walks both texts one line at a time; if all lines match and both end together, they can only
    // differ after the last newline, as "a\n" against "a".
    for (int line = 1;; ++line) {
        bool moreE = bool(std::getline(e, le)), moreA = bool(std::getline(a, la));
        if (!moreE && !moreA) return "texts differ only in their last bytes";
        if (!moreE || !moreA || le != la)
            return platform::Format("line %d: expected \"%s\", written \"%s\"", line, moreE ? le.c_str() : "<end>",
                                    moreA ? la.c_str() : "<end>");
    }
}

class ElverinProjects : public ::testing::TestWithParam<Config> {
protected:
    void SetUp() override {
        const Config& c = GetParam();
        m_Board = Build(c);
        ASSERT_NE(m_Board, nullptr) << "a card was refused";
        m_Folder = m_Dir / (std::string(c.Folder) + "/");
        ASSERT_TRUE(platform::ForceDirectories(m_Folder));
        // A fixed clock makes any time written into the files equal the expected ones; it is reset
        // before ASSERT_TRUE so a failed generation cannot leave it set for later tests.
        platform::LocalTime clock{2015, 3, 3, 9, 5, 7};
        platform::SetClockForTesting(&clock);
        // Captures message boxes raised during generation; none are expected, so at(0) is reached
        // only on failure, when one exists.
        test_support::MessageRecorder boxes;
        TQuillon generator;
        // The generator is given the .qpf path and writes the other four files next to it.
        bool ok = generator.Generate(m_Board.get(), File(".qpf"));
        platform::SetClockForTesting(nullptr);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    }
    std::string File(const std::string& ext) const { return m_Folder + GetParam().Project + ext; }
    std::string Expected(const std::string& ext) const {
        return std::string(QUILLON_TEST_DATA_DIR) + "/elverin/" + GetParam().Folder + "/" + GetParam().Project + ext;
    }

    TempDir m_Dir;
    std::string m_Folder;
    std::unique_ptr<TMainBoard> m_Board;
};

}  // namespace

TEST_P(ElverinProjects, EveryFileIsTheExpectedOneByteForByte) {
    for (const char* ext : kExtensions) {
        SCOPED_TRACE(ext);
        ASSERT_TRUE(platform::FileExists(Expected(ext))) << Expected(ext);
        const std::string expected = test_support::ReadFile(Expected(ext));
        const std::string written = test_support::ReadFile(File(ext));
        // The message operand is evaluated only when the check fails, so FirstDifference runs only
        // on differing texts.
        EXPECT_TRUE(expected == written) << FirstDifference(expected, written);
    }
}

TEST_P(ElverinProjects, FilesPassTheOutsideTools) {
    const std::string name = GetParam().Project;
    // Each outside tool check is skipped when its tool is absent, while the report check always
    // runs.
    if (HaveTool("iverilog")) tool_check::VerilogCompiles(m_Folder, name);
    if (HaveTool("verilator")) tool_check::VerilogLints(m_Folder, name);
    // The JTAG clock besides the pins' clocks.
    if (HaveTool("tclsh")) tool_check::SettingsAndTimingRun(*m_Board, m_Folder, name, 1);
    tool_check::ReportIsWellFormed(File(".htm"));
}

// Test names end in the folder letter, as in
// Configurations/ElverinProjects.FilesPassTheOutsideTools/c.
INSTANTIATE_TEST_SUITE_P(Configurations, ElverinProjects, ::testing::ValuesIn(kConfigs),
                         [](const ::testing::TestParamInfo<Config>& p) { return std::string(p.param.Folder); });
