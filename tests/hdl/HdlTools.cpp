/*
 * Locates the Verilog sources and benches, quotes paths for the shell, and runs benches: Simulate
 * compiles the files with iverilog into an image in a temporary folder, runs it with vvp, and
 * splits the output into lines that LinesStartingWith filters by prefix.
 */
#include "hdl/HdlTools.h"

#include <sstream>

#include "support/TestSupport.h"

namespace hdl_test {

std::string VerilogDir() { return std::string(QUILLON_SOURCE_DIR) + "/resources/verilog/"; }
std::string BenchDir() { return std::string(QUILLON_SOURCE_DIR) + "/tests/hdl/"; }

const std::vector<std::string>& Si570Files() {
    static const std::vector<std::string> files = {
        "si570_controller.v", "clock_divider.v",      "edge_detector.v",   "i2c_bus_controller.v",
        "i2c_controller.v",   "i2c_reg_controller.v", "initial_config.v",
    };
    return files;
}

std::string Quote(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        // A quote ends the quoted text, adds an escaped quote and reopens it, so a'b becomes
        // 'a'\''b'.
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

SimResult Simulate(const std::string& top, const std::vector<std::string>& files, const std::string& plusargs) {
    SimResult result;
    test_support::TempDir dir;
    std::string image = dir / "sim.vvp";
    std::string command = "iverilog -g2001 -Wall -o " + Quote(image) + " -s " + top;
    for (const std::string& f : files) command += " " + Quote(f);
    std::string compileLog;
    result.Compiled = test_support::RunCommand(command, &compileLog) == 0;
    result.Log = compileLog;
    // On a failed compile, Lines stays empty and Log holds only the compiler output.
    if (!result.Compiled) return result;
    std::string simLog;
    // The exit status of vvp is ignored; a run is judged by the lines it prints.
    test_support::RunCommand("vvp -n " + Quote(image) + " " + plusargs, &simLog);
    result.Log += simLog;
    std::istringstream in(simLog);
    std::string line;
    while (std::getline(in, line)) {
        // Drops a trailing carriage return so the lines match the expected strings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        result.Lines.push_back(line);
    }
    return result;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0) found.push_back(l);
    return found;
}

}  // namespace hdl_test
