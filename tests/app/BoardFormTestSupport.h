// Shared steps of the board-form tests: a board form shown by the main window
// as the board selection shows it, Generate clicked with the proposed
// project file confirmed, and a generated project run through the outside
// tools (the Verilog compiler and linter, the command stubs, the HTML
// checkers).
#pragma once

#include <regex>
#include <string>

#include "AppTestSupport.h"
#include "tests/generator/ToolChecks.h"

namespace app_test {

// What the command stubs counted in a project's settings and timing files.
struct TStubCounts {
    int Locations = -1, Standards = -1, Clocks = -1;
};

// The project of a .qpf path through the outside tools; the stubs' counts.
// Without everyTool the slower checkers (the linter, tidy) are left out: for
// the many projects of a batch, which the same Generate writes.
inline TStubCounts ProjectPassesTheOutsideTools(const std::string& qpf, bool everyTool = true) {
    const std::string folder = platform::ExtractFilePath(qpf);
    const std::string name = platform::ChangeFileExt(platform::ExtractFileName(qpf), "");
    if (test_support::HaveTool("iverilog")) tool_check::VerilogCompiles(folder, name);
    if (everyTool && test_support::HaveTool("verilator")) tool_check::VerilogLints(folder, name);
    if (everyTool) {
        tool_check::ReportIsWellFormed(folder + name + ".htm");
    } else if (test_support::HaveTool("xmllint")) {
        std::string out;
        EXPECT_EQ(test_support::RunCommand("xmllint --html --noout '" + folder + name + ".htm'", &out), 0) << out;
        EXPECT_EQ(out, "") << name;
    }
    TStubCounts counts;
    if (!test_support::HaveTool("tclsh")) return counts;
    std::string out;
    const int rc = test_support::RunCommand("tclsh '" + tool_check::Script("quartus_stub.tcl") + "' '" + folder +
                                                name + ".qsf' '" + folder + name + ".sdc'",
                                            &out);
    EXPECT_EQ(rc, 0) << name << ": " << out;
    std::smatch m;
    const std::regex line("locations=([0-9]+) standards=([0-9]+) clocks=([0-9]+) sdc_file=(.*)\\.sdc\n");
    if (!std::regex_match(out, m, line)) {
        ADD_FAILURE() << name << ": " << out;
        return counts;
    }
    EXPECT_EQ(m[4].str(), name);
    counts.Locations = std::stoi(m[1].str());
    counts.Standards = std::stoi(m[2].str());
    counts.Clocks = std::stoi(m[3].str());
    return counts;
}

class BoardFormTest : public AppTest {
protected:
    // The program started, then the board's form shown in its main window.
    template <class F>
    F& Show(MAINBOARD_ID id) {
        Start();
        main->ShowBoard(id);
        auto* form = dynamic_cast<F*>(main->BoardForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Clicks Generate and confirms the proposed .qpf in the project folder
    // of the board's folder word; returns its path.
    std::string Generate(ui::TButton* gen, const std::string& folderWord, const std::string& name) {
        const std::string qpf = dir / ("CodeGenerated/" + folderWord + "/" + name + "/" + name + ".qpf");
        script().ChooseFile(qpf);
        gen->UserClick();
        return qpf;
    }

    static std::string Success(const std::string& qpf) {
        return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
               platform::ExtractFilePath(qpf);
    }

    std::string Qsf(const std::string& qpf) const {
        return test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    }
};

}  // namespace app_test
