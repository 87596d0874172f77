// Steps shared by the tests of the board forms the main window shows by board
// id: showing a form, generating through the project dialog, loading a record
// file, and the outside tools on a project the form wrote.
#pragma once

#include <string>

#include "AppTestSupport.h"
#include "tests/boards/PinTableChecks.h"

namespace form_steps {

// The board's form, shown by the main window as the selector shows it.
template <class TBoardFormClass>
TBoardFormClass& ShowForm(TFormMain& main, MAINBOARD_ID id) {
    main.ShowBoard(id);
    auto* form = dynamic_cast<TBoardFormClass*>(main.BoardForm());
    EXPECT_NE(form, nullptr);
    return *form;
}

// Clicks Generate and confirms the proposed .qpf in the project folder
// CodeGenerated/<folderWord>/<project>/; returns its path.
inline std::string Generate(TBoardFormBase& form, ui::TUiScript& script, const test_support::TempDir& dir,
                            const std::string& folderWord) {
    const std::string name = form.EditProjectName->Text();
    const std::string qpf = dir / ("CodeGenerated/" + folderWord + "/" + name + "/" + name + ".qpf");
    script.ChooseFile(qpf);
    form.ButtonGen->UserClick();
    return qpf;
}

inline std::string SuccessText(const std::string& qpf) {
    return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
           platform::ExtractFilePath(qpf);
}

inline const char* const kHpsNotice =
    "===== HPS System warning =====\r\nTo prevent any errors while compiling your Quartus project, \r\n"
    "please add the Altera HPS IP to your design.\r\n";

// Writes the bytes as a .cfg file and loads it with Load Setting.
inline void LoadFile(TBoardFormBase& form, ui::TUiScript& script, const std::string& path, const std::string& bytes) {
    test_support::WriteFile(path, bytes);
    script.ChooseFile(path);
    form.ButtonLoad->UserClick();
}

// The outside tools on the project the form wrote at qpf, checked against
// the board built from the same record.
inline void ExpectToolsAccept(const TMainBoard& board, const std::string& qpf, int boardClocks) {
    pin_table_checks::ExpectFilesPassTheTools(board, platform::ExtractFilePath(qpf),
                                              platform::ChangeFileExt(platform::ExtractFileName(qpf), ""),
                                              boardClocks);
}

}  // namespace form_steps
