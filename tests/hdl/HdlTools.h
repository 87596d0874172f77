// Helpers of the HDL tests: where the Verilog sources and benches are, and
// running the simulator on them.
#pragma once

#include <string>
#include <vector>

namespace hdl_test {

// Folder of the Verilog sources the program carries, ending in '/'.
std::string VerilogDir();
// Folder of the test benches, ending in '/'.
std::string BenchDir();

// The files of the Si570 controller, in the order the program exports them.
const std::vector<std::string>& Si570Files();

// A path quoted for the shell.
std::string Quote(const std::string& path);

struct SimResult {
    bool Compiled = false;
    std::string Log;                  // compiler output, then simulator output
    std::vector<std::string> Lines;   // simulator output lines
};

// Compiles the bench files with iverilog (top module top) and runs it with
// vvp and the given plus-arguments.
SimResult Simulate(const std::string& top, const std::vector<std::string>& files, const std::string& plusargs = "");

// The lines that start with prefix.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace hdl_test
