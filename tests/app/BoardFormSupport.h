// Helpers of the board-form tests: a board's form shown by the main window,
// the Generate road with the project file confirmed, and the outside tools
// run on the project the form wrote.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "tests/generator/ToolChecks.h"

namespace board_form {

// The form of a board, made by the main window as the selector makes it.
template <class F>
F& Show(TFormMain& main, MAINBOARD_ID id, ui::TForm* TFormMain::*pointer) {
    main.ShowBoard(id);
    auto* form = dynamic_cast<F*>(main.*pointer);
    EXPECT_NE(form, nullptr);
    return *form;
}

// Clicks Generate and confirms the proposed project file in
// CodeGenerated/<folder word>/<project>/; returns its path.
inline std::string Generate(ui::TUiScript& script, TBoardFormBase& form, const std::string& programFolder,
                            const std::string& folderWord) {
    const std::string name = form.EditProjectName->Text();
    const std::string qpf = programFolder + "CodeGenerated/" + folderWord + "/" + name + "/" + name + ".qpf";
    script.ChooseFile(qpf);
    form.ButtonGen->UserClick();
    return qpf;
}

inline std::string FileOf(const std::string& qpf, const char* ext) {
    return test_support::ReadFile(platform::ChangeFileExt(qpf, ext));
}

// The project the form wrote passes the outside tools; the board model is
// the one the form's controls describe.
inline void ProjectPassesTheTools(TBoardFormBase& form, const std::string& qpf) {
    const std::unique_ptr<TMainBoard> board = form.BuildBoard();
    ASSERT_NE(board, nullptr);
    const std::string folder = platform::ExtractFilePath(qpf);
    const std::string name = platform::ChangeFileExt(platform::ExtractFileName(qpf), "");
    if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
    if (test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
    if (test_support::HaveTool("tclsh")) tool_check::SettingsAndTimingRun(*board, folder, name, 0);
    tool_check::ReportIsWellFormed(platform::ChangeFileExt(qpf, ".htm"));
}

}  // namespace board_form
