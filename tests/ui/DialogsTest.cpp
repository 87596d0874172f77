// File dialogs, message boxes and the scripted user that answers them.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/Script.h"
#include "ui/Ui.h"

using namespace ui;

namespace {

// The text before the bar is the description and the text after it is the pattern, as ParseFilter
// splits them.
const char* const kCfgFilter = "Board Configuration Files (*.cfg)|*.CFG";

TEST(Filters, MatchWithoutRegardToCase) {
    // Description and patterns alternate between bars. The second pattern part splits at the
    // semicolon, with the space dropped.
    std::vector<TFilterEntry> entries = ParseFilter("Board Configuration Files (*.cfg)|*.CFG|All|*.a; x?.B");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Description, "Board Configuration Files (*.cfg)");
    EXPECT_EQ(entries[1].Patterns, (std::vector<std::string>{"*.a", "x?.B"}));
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // "?" stands for exactly one character and "*" for any run, even an empty one. So "*.*"
    // matches "noext" although it has no dot, and the trailing ".bak" makes "*.CFG" fail.
    const Case cases[] = {
        {"*.CFG", "default.cfg", true}, {"*.CFG", "X.Cfg", true},    {"*.CFG", "x.cfg.bak", false},
        {"*.cfg", "cfg", false},        {"x?.B", "xy.b", true},       {"x?.B", "x.b", false},
        {"*.*", "noext", true},         {"a*b*c", "aXXbYYc", true},   {"a*b*c", "aXXbYY", false},
        {"*.QPF", "blink.qpf", true},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    EXPECT_TRUE(ParseFilter("").empty());
}

TEST(FileDialogs, TheScriptAnswersAndRecordsEveryDialog) {
    test_support::TempDir dir;
    // The folder holds two .cfg files in different case, one with another extension and one with
    // none, to test listing against the filter.
    test_support::WriteFile(dir / "x.cfg", "");
    test_support::WriteFile(dir / "Y.CFG", "");
    test_support::WriteFile(dir / "z.txt", "");
    test_support::WriteFile(dir / "plain", "");
    TForm form(nullptr);
    TOpenDialog open(&form);
    TSaveDialog save(&form);
    for (TFileDialog* d : {static_cast<TFileDialog*>(&open), static_cast<TFileDialog*>(&save)}) {
        d->SetInitialDir(dir.Path());
        d->SetFilter(kCfgFilter);
        d->SetFilterIndex(1);
        d->SetDefaultExt("cfg");
    }
    // Only the names that match the filter are listed, whatever their case.
    EXPECT_EQ(open.ListFiles(), (std::vector<std::string>{"Y.CFG", "x.cfg"}));

    // Without a handler nobody can answer: cancelled.
    EXPECT_FALSE(save.Execute());

    // Answers are used in order across both dialogs: three go to the save dialog and two to the
    // open dialog, which leaves the last open call unanswered.
    TUiScript script;
    script.ChooseFile(dir / "board");      // no extension: the default one is added
    script.ChooseFile("other.CFG");        // no folder: taken in the initial folder
    script.CancelFileDialog();
    script.ChooseFile(dir / "plain");      // open: an existing file is taken as typed
    script.ChooseFile(dir / "missing");    // open: else the default extension is added
    // The name offered before the first answer is recorded as shown[0].FileName.
    save.SetFileName("Elverin.qpf");
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), dir / "board.cfg");
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), dir / "other.CFG");
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), dir / "other.CFG");  // a cancelled dialog keeps the name
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), dir / "plain");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), dir / "missing.cfg");
    EXPECT_FALSE(open.Execute());  // the script has run out: cancelled

    const std::vector<TShown>& shown = script.Shown();
    // Six dialogs were shown: three saves and three opens, counting the last open that found no
    // answer.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].Kind, TShown::SaveDialog);
    EXPECT_EQ(shown[0].InitialDir, dir.Path());
    EXPECT_EQ(shown[0].Filter, kCfgFilter);
    EXPECT_EQ(shown[0].FilterIndex, 1);
    EXPECT_EQ(shown[0].DefaultExt, "cfg");
    EXPECT_EQ(shown[0].FileName, "Elverin.qpf");
    EXPECT_EQ(shown[0].ChosenFile, dir / "board.cfg");
    EXPECT_EQ(shown[1].FileName, dir / "board.cfg");  // the dialog offers the name last chosen
    EXPECT_EQ(shown[2].Result, 0);
    EXPECT_EQ(shown[3].Kind, TShown::OpenDialog);
    EXPECT_EQ(shown[5].Result, 0);
    EXPECT_EQ(script.UnusedAnswers(), 0u);
}

TEST(MessageBoxes, TheScriptAnswersInOrderThenTakesTheDefault) {
    TUiScript script;
    script.AnswerMessage(mrNo);
    // The first box takes the scripted No. The second finds no answer and takes Yes, the default
    // for a Yes/No box. The error box gets OK buttons and the result mrOk.
    EXPECT_EQ(platform::MessageBox("Clock?", platform::MsgType::Confirmation, platform::MsgButtons::YesNo), mrNo);
    EXPECT_EQ(platform::MessageBox("Again?", platform::MsgType::Confirmation, platform::MsgButtons::YesNo), mrYes);
    EXPECT_EQ(platform::MessageBox("Project Name cannot be empty.", platform::MsgType::Error), mrOk);
    EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"Clock?", "Again?", "Project Name cannot be empty."}));
    EXPECT_EQ(script.Shown()[2].Type, platform::MsgType::Error);
    EXPECT_EQ(script.Shown()[2].Buttons, platform::MsgButtons::Ok);

    // The shared test support wraps the same script; the outer script's
    // handlers come back when it goes.
    {
        // A second script made while the first one lives takes over the message boxes until it is
        // destroyed.
        test_support::MessageRecorder recorder;
        recorder.Answer(mrNo);
        platform::MessageBox("inner", platform::MsgType::Warning, platform::MsgButtons::YesNo);
        // Boxes keeps only the message entries from the inner script's record of shown dialogs.
        ASSERT_EQ(recorder.Boxes().size(), 1u);
        EXPECT_EQ(recorder.Boxes()[0].Type, platform::MsgType::Warning);
        EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"inner"}));
    }
    platform::MessageBox("outer", platform::MsgType::Information);
    EXPECT_EQ(script.MessageTexts().back(), "outer");
}

}  // namespace
