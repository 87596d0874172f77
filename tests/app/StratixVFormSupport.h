// Shared set-up of the Stratix V and Arria 10 form tests: the board's form
// shown by the main window, Generate through the button with the proposed
// project file confirmed, and the outside tools on what it wrote.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "tests/generator/ToolChecks.h"

namespace s5_form_test {

class StratixVFormTest : public app_test::AppTest {
protected:
    // Starts the program and shows the board's form, as the selector does.
    template <class Form>
    Form& Show(MAINBOARD_ID id) {
        Start();
        main->ShowBoard(id);
        auto* form = dynamic_cast<Form*>(main->BoardForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // The .qpf the project dialog proposes for the form's project name.
    std::string ProjectFile(const TBoardFormBase& form, const std::string& folderWord) const {
        const std::string name = form.EditProjectName->Text();
        return dir / ("CodeGenerated/" + folderWord + "/" + name + "/" + name + ".qpf");
    }

    // Clicks Generate; the project dialog (when it comes) takes the proposed
    // file. Returns that file.
    std::string Generate(TBoardFormBase& form, const std::string& folderWord) {
        const std::string qpf = ProjectFile(form, folderWord);
        script().ChooseFile(qpf);
        form.ButtonGen->UserClick();
        return qpf;
    }

    static std::string Success(const std::string& qpf) {
        return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
               platform::ExtractFilePath(qpf);
    }

    // Writes a record as "default.cfg" and starts again with it.
    template <class Form, class Record>
    Form& RestartWith(MAINBOARD_ID id, const Record& record) {
        Stop();
        test_support::WriteFile(DefaultCfg(), app_test::Bytes(record));
        return Show<Form>(id);
    }

    // The Verilog files written beside the top module of a project.
    static std::set<std::string> IpFiles(const std::string& qpf) {
        const std::string folder = platform::ExtractFilePath(qpf);
        const std::string top = platform::ExtractFileName(platform::ChangeFileExt(qpf, ".v"));
        std::string listing;
        test_support::RunCommand("cd '" + folder + "' && ls *.v", &listing);
        std::set<std::string> files;
        for (const std::string& f : tool_check::Words(listing))
            if (f != top) files.insert(f);
        return files;
    }

    // Every outside tool that is installed accepts the project: the top
    // module with its controllers, the settings and timing files under the
    // command stand-ins, the report.
    static void ToolsAccept(const std::string& qpf) {
        const std::string folder = platform::ExtractFilePath(qpf);
        const std::string name = platform::ExtractFileName(platform::ChangeFileExt(qpf, ""));
        if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
        if (test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
        if (test_support::HaveTool("tclsh")) {
            std::string out;
            EXPECT_EQ(test_support::RunCommand("tclsh '" + tool_check::Script("quartus_stub.tcl") + "' '" + folder +
                                                   name + ".qsf' '" + folder + name + ".sdc'",
                                               &out),
                      0)
                << out;
        }
        tool_check::ReportIsWellFormed(folder + name + ".htm");
    }

    static std::string Read(const std::string& qpf, const char* ext) {
        return test_support::ReadFile(platform::ChangeFileExt(qpf, ext));
    }
};

// The items of a combo.
inline std::vector<std::string> Items(const ui::TComboBox* combo) { return combo->Items().Items(); }

}  // namespace s5_form_test
