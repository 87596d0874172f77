// The whole catalogue at once: every board form with every choice that
// changes the output, generated through the form and the board model, and
// the projects checked by the outside tools, one group of tool runs per board.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "support/TestSupport.h"
#include "tests/matrix/BoardMatrix.h"
#include "tests/matrix/GroupedToolChecks.h"
#include "ui/Ui.h"

namespace {

using board_matrix::TProject;

// Cards the lists offer that have no pin table: the form builds no board
// for them.
bool HasNoPinTable(const std::string& what) {
    for (int id : {5, 42, 43, 44, 45})
        if (what.find(" card " + TDaughterBoard::BoardName(id) + " ") != std::string::npos) return true;
    return false;
}

// The lines of a text that begin with a word (a commented-out command does not).
int LinesStartingWith(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, word.size(), word) == 0) ++n;
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return n;
}

class BoardMatrix : public ::testing::TestWithParam<MAINBOARD_ID> {
protected:
    void SetUp() override {
        ui::Application().ResetForTesting();
        platform::SetProgramPathForTesting(dir / "quillon");
    }
    void TearDown() override {
        main.reset();
        platform::SetProgramPathForTesting("");
        ui::Application().ResetForTesting();
    }
    test_support::TempDir dir;
    test_support::MessageRecorder boxes;
    std::unique_ptr<TFormMain> main;
};

// One board's whole matrix (each board a test of its own, so that they run
// side by side).
TEST_P(BoardMatrix, EveryChoicePassesTheOutsideTools) {
    for (const char* tool : {"iverilog", "verilator", "tclsh"})
        if (!test_support::HaveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    const MAINBOARD_ID id = GetParam();
    main = std::make_unique<TFormMain>(nullptr);
    const std::string root = dir / "m/";
    std::vector<TProject> done;
    board_matrix::TWalker walker(*main, root, [&](TProject& p, const TMainBoard* board) {
        SCOPED_TRACE(p.Name + ": " + p.What);
        if (board == nullptr) {
            EXPECT_TRUE(HasNoPinTable(p.What)) << "the form built no board";
            done.push_back(p);
            return;
        }
        platform::ForceDirectories(p.Folder);
        boxes.Clear();
        TQuillon generator;
        p.Written = generator.Generate(board, p.Folder + p.Name + ".qpf");
        EXPECT_TRUE(p.Written) << testing::PrintToString(boxes.Texts());
        const int boardClocks =
            LinesStartingWith(generator.GetSdcBoardClocks(board) + generator.GetSdcJtagClock(board), "create_clock");
        p.Expected = tool_check::ExpectedStubReport(*board, p.Name, boardClocks);
        done.push_back(p);
    });
    if (!walker.Walk(id)) GTEST_SKIP() << "a placeholder form: nothing to generate";
    std::vector<const TProject*> written;
    int pins = 0;
    for (const TProject& p : done) {
        if (!p.Written) continue;
        written.push_back(&p);
        pins += p.Pins;
    }
    EXPECT_FALSE(written.empty());
    board_matrix::VerilogOfAll(written, root);
    board_matrix::SettingsAndTimingOfAll(written, root);
    board_matrix::ReportsOfAll(written);
    RecordProperty("projects", static_cast<int>(written.size()));
    RecordProperty("pins", pins);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardMatrix, ::testing::ValuesIn(TFormMain::BoardsWithForms()),
                         [](const ::testing::TestParamInfo<MAINBOARD_ID>& param) {
                             return platform::Format("Board%d", static_cast<int>(param.param));
                         });

}  // namespace
