// The outside tools' checks of many generated projects at once, grouped so
// that each tool starts once per group: the Verilog simulator and linter on
// every top module with the controller files, the stand-ins of the vendor's
// commands on every settings and timing file, the HTML checker on every
// report.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"
#include "tests/matrix/BoardMatrix.h"

namespace board_matrix {

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// The controller files written beside the projects, once each by name (the
// same name always holds the same text).
inline std::vector<std::string> IpFiles(const std::vector<const TProject*>& projects) {
    std::map<std::string, std::string> byName;
    for (const TProject* p : projects) {
        std::string listing;
        test_support::RunCommand("cd " + Quoted(p->Folder) + " && ls *.v", &listing);
        for (const std::string& file : tool_check::Words(listing)) {
            if (file == p->Name + ".v") continue;
            const std::string path = p->Folder + file;
            auto [it, added] = byName.emplace(file, path);
            if (!added) {
                EXPECT_EQ(test_support::ReadFile(it->second), test_support::ReadFile(path)) << file << " differs";
            }
        }
    }
    std::vector<std::string> files;
    for (const auto& [name, path] : byName) files.push_back(path);
    return files;
}

// Every top module elaborates with the controllers under the simulator, and
// lints clean under the linter inside one module that holds them all.
inline void VerilogOfAll(const std::vector<const TProject*>& projects, const std::string& work) {
    if (projects.empty()) return;
    const std::vector<std::string> ips = IpFiles(projects);
    std::string tops, others;
    std::string wrapper = "module matrix_top;\n";
    for (const TProject* p : projects) {
        tops += " " + Quoted(p->Folder + p->Name + ".v");
        wrapper += "  " + p->Name + " u_" + p->Name + "();\n";
    }
    wrapper += "endmodule\n";
    for (const std::string& ip : ips) others += " " + Quoted(ip);
    test_support::WriteFile(work + "matrix_top.v", wrapper);

    std::string out;
    int rc = test_support::RunCommand("iverilog -g2005 -Wall -o /dev/null -s matrix_top " + Quoted(work + "matrix_top.v") +
                                          tops + others,
                                      &out);
    EXPECT_EQ(rc, 0) << out.substr(0, 4000);
    // The wrapper leaves every port open and the board instances leave the
    // controllers' unused inputs open: no other remark (no implicit net).
    for (const std::string& line : tool_check::OutputLines(out))
        EXPECT_NE(line.find("dangling input port"), std::string::npos) << line;

    std::string waivers = "`verilator_config\nlint_off -file \"*matrix_top.v\"\n";
    for (const std::string& ip : ips) waivers += "lint_off -file \"*" + platform::ExtractFileName(ip) + "\"\n";
    test_support::WriteFile(work + "waivers.vlt", waivers);
    rc = test_support::RunCommand("verilator --lint-only -Wall -Wno-UNDRIVEN -Wno-UNUSED -Wno-PINCONNECTEMPTY "
                                  "-Wno-PINMISSING " +
                                      Quoted(work + "waivers.vlt") + " --top-module matrix_top " +
                                      Quoted(work + "matrix_top.v") + tops + others,
                                  &out);
    EXPECT_EQ(rc, 0) << out.substr(0, 4000);
    EXPECT_EQ(out.substr(0, 4000), "");
}

// Every settings and timing file runs under the stand-ins and reports what
// the project's board model holds.
inline void SettingsAndTimingOfAll(const std::vector<const TProject*>& projects, const std::string& work) {
    if (projects.empty()) return;
    std::string list;
    for (const TProject* p : projects)
        list += p->Folder + p->Name + ".qsf " + p->Folder + p->Name + ".sdc\n";
    test_support::WriteFile(work + "stub.list", list);
    std::string out;
    const int rc = test_support::RunCommand(
        "tclsh " + Quoted(tool_check::Script("quartus_stub_batch.tcl")) + " " + Quoted(work + "stub.list"), &out);
    ASSERT_EQ(rc, 0) << out.substr(0, 4000);
    std::map<std::string, std::string> report;  // .qsf -> the stub's lines
    std::string current;
    for (const std::string& line : tool_check::OutputLines(out)) {
        if (line.rfind("== ", 0) == 0)
            current = line.substr(3);
        else
            report[current] += line + "\n";
    }
    for (const TProject* p : projects) {
        SCOPED_TRACE(p->Name + ": " + p->What);
        EXPECT_EQ(report[p->Folder + p->Name + ".qsf"], p->Expected + "\nexit=0\n");
    }
}

// Every report parses as HTML.
inline void ReportsOfAll(const std::vector<const TProject*>& projects) {
    if (projects.empty() || !test_support::HaveTool("xmllint")) return;
    std::string files;
    for (const TProject* p : projects) files += " " + Quoted(p->Folder + p->Name + ".htm");
    std::string out;
    EXPECT_EQ(test_support::RunCommand("xmllint --html --noout" + files, &out), 0) << out.substr(0, 4000);
    EXPECT_EQ(out.substr(0, 4000), "");
}

}  // namespace board_matrix
