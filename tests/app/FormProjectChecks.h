// Projects generated through a board form's Generate button, and the outside
// tools on them.
#pragma once

#include <string>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "tests/generator/ToolChecks.h"

namespace app_test {

// Clicks Generate and confirms the .qpf the form proposes in its project
// folder ("CodeGenerated/<boardFolder>/<project name>/" below the program
// folder); returns that path.
inline std::string GenerateThroughForm(TBoardFormBase& form, ui::TUiScript& script, const std::string& programFolder,
                                       const std::string& boardFolder) {
    const std::string name = form.EditProjectName->Text();
    const std::string qpf = programFolder + "CodeGenerated/" + boardFolder + "/" + name + "/" + name + ".qpf";
    script.ChooseFile(qpf);
    form.ButtonGen->UserClick();
    return qpf;
}

inline std::string SuccessText(const std::string& qpf) {
    return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
           platform::ExtractFilePath(qpf);
}

inline std::string ProjectFile(const std::string& qpf, const char* ext) {
    return test_support::ReadFile(platform::ChangeFileExt(qpf, ext));
}

// The outside tools accept the project of qpf: the top module compiles and
// passes the linter, the settings and timing files run under the command
// stand-ins (which refuse a location given twice, a located pin without a
// standard and any command or option they do not know), the report parses.
inline void ExpectToolsAccept(const std::string& qpf) {
    using test_support::HaveTool;
    const std::string folder = platform::ExtractFilePath(qpf);
    const std::string name = platform::ChangeFileExt(platform::ExtractFileName(qpf), "");
    if (HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
    if (HaveTool("verilator")) tool_check::VerilogLints(folder, name);
    if (HaveTool("tclsh")) {
        std::string out;
        const int rc = test_support::RunCommand("tclsh '" + tool_check::Script("quartus_stub.tcl") + "' '" + folder +
                                                    name + ".qsf' '" + folder + name + ".sdc'",
                                                &out);
        EXPECT_EQ(rc, 0) << out;
        EXPECT_EQ(out.rfind("locations=", 0), 0u) << out;
    }
    tool_check::ReportIsWellFormed(folder + name + ".htm");
}

}  // namespace app_test
