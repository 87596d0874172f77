// Every Verilog module the program carries: one module per file with a
// header comment, clean under verilator's full lint, synthesisable by yosys;
// and the program's embedded resources are exactly these files.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>

#include "hdl/HdlTools.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

using namespace hdl_test;

namespace {

// Top is the module the tools take as their top and the one name HoldsOneModuleWithHeaderComment
// expects in Files[0]. The remaining files hold modules that Top instantiates, and they are passed
// along so that verilator and yosys can resolve them.
struct ModuleCase {
    const char* Top;
    std::vector<std::string> Files;   // the module's own file first
};

// The si570 case takes its file list from Si570Files(), the same call the resources test walks.
// The two lists therefore cannot drift apart. The ext_pll_ctrl module lives in a file whose name
// differs in case, so Files[0] is named separately from Top.
std::vector<ModuleCase> Modules() {
    std::vector<ModuleCase> cases = {
        {"clock_divider", {"clock_divider.v"}},
        {"edge_detector", {"edge_detector.v"}},
        {"initial_config", {"initial_config.v"}},
        {"i2c_controller", {"i2c_controller.v", "clock_divider.v"}},
        {"i2c_bus_controller", {"i2c_bus_controller.v"}},
        {"i2c_reg_controller", {"i2c_reg_controller.v", "edge_detector.v"}},
        {"si570_controller", Si570Files()},
        {"CDCM6100x_Config", {"CDCM6100x_Config.v"}},
        {"ext_pll_ctrl", {"EXT_PLL_CTRL.v"}},
    };
    return cases;
}

// Each path is quoted and given a leading space so the result can be appended directly to a
// command line, in the order of Files.
std::string FileList(const ModuleCase& c) {
    std::string list;
    for (const std::string& f : c.Files) list += " " + Quote(VerilogDir() + f);
    return list;
}

// googletest calls this to print a failing parameter, so a failure shows the top name instead of
// the struct's bytes.
void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.Top; }

class VerilogModule : public testing::TestWithParam<ModuleCase> {};

TEST_P(VerilogModule, HoldsOneModuleWithHeaderComment) {
    const ModuleCase& c = GetParam();
    // The header check compares the very first two bytes, so a blank line or any other character
    // before "//" fails it.
    std::string text = test_support::ReadFile(VerilogDir() + c.Files[0]);
    EXPECT_EQ(text.compare(0, 2, "//"), 0) << "no header comment";
    // Group 2 captures the name after "module" at the start of the text or after a newline plus
    // optional whitespace. A line such as "// module x" does not count, because "//" is not
    // whitespace, and "endmodule" never matches.
    std::regex moduleLine(R"((^|\n)\s*module\s+(\w+))");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), moduleLine); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[2]);
    // ASSERT rather than EXPECT, so that names[0] is never read when the file holds no module.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], c.Top);
    EXPECT_EQ(text.find("PLACEHOLDER"), std::string::npos);
}

TEST_P(VerilogModule, PassesVerilatorLint) {
    // A missing tool fails the test rather than skipping it.
    ASSERT_TRUE(test_support::HaveTool("verilator"));
    const ModuleCase& c = GetParam();
    std::string out;
    int rc = test_support::RunCommand(
        "verilator --lint-only -Wall --top-module " + std::string(c.Top) + FileList(c), &out);
    EXPECT_EQ(rc, 0) << out;
    // With -Wall, any warning text fails the test even when verilator exits with 0.
    EXPECT_EQ(out, "");
}

TEST_P(VerilogModule, SynthesisesWithYosys) {
    ASSERT_TRUE(test_support::HaveTool("yosys"));
    const ModuleCase& c = GetParam();
    // "check -assert" makes yosys exit with an error when its design check finds a problem, so rc
    // covers more than parse and synthesis errors.
    std::string script = "synth -top " + std::string(c.Top) + "; check -assert";
    std::string out;
    int rc = test_support::RunCommand("yosys -q -p " + Quote(script) + FileList(c), &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

// Test names come from Top, which is why every Top must be a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(Ip, VerilogModule, testing::ValuesIn(Modules()),
                         [](const testing::TestParamInfo<ModuleCase>& p) { return std::string(p.param.Top); });

// A missing resource yields a marker string instead of a null dereference, so the comparison fails
// and shows the name.
std::string ResourceBytes(const std::string& name) {
    const platform::Resource* r = platform::FindResource(name);
    if (!r) return "<missing " + name + ">";
    return std::string(reinterpret_cast<const char*>(r->Data), r->Size);
}

// The names the IP export asks for, and the file each must carry.
TEST(VerilogResources, AreTheFilesOfTheSourceTree) {
    // Each resource name maps to a source file, and two names may carry the same file.
    const std::pair<const char*, const char*> named[] = {
        {"EXT_PLL_CTRL_VERILOG", "EXT_PLL_CTRL.v"},
        {"Hollent_EXT_PLL_CTRL", "EXT_PLL_CTRL.v"},
        {"cdcm6100x_config_verilog", "CDCM6100x_Config.v"},
        {"CDCM6100X_CONFIG_VERILOG", "CDCM6100x_Config.v"},
    };
    for (const auto& [name, file] : named)
        EXPECT_EQ(ResourceBytes(name), test_support::ReadFile(VerilogDir() + file)) << name;
    // The Si570 files by their export names: the file name with ".v"
    // replaced by "_verilog".
    for (const std::string& file : Si570Files()) {
        // Cutting the last two characters assumes each file ends in ".v". For example, "foo.v"
        // becomes the resource name "foo_verilog".
        std::string name = file.substr(0, file.size() - 2) + "_verilog";
        EXPECT_EQ(ResourceBytes(name), test_support::ReadFile(VerilogDir() + file)) << name;
    }
}

TEST(VerilogResources, BothExternalPllNamesGiveTheSameBytes) {
    const platform::Resource* a = platform::FindResource("EXT_PLL_CTRL_VERILOG");
    const platform::Resource* b = platform::FindResource("Hollent_EXT_PLL_CTRL");
    // Both lookups must succeed before a and b are dereferenced below.
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->Size, b->Size);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a->Data), a->Size),
              std::string(reinterpret_cast<const char*>(b->Data), b->Size));
    // Equal bytes alone would also pass for two identical wrong resources, so the bytes must also
    // contain the ext_pll_ctrl module header.
    EXPECT_NE(std::string(reinterpret_cast<const char*>(a->Data), a->Size).find("module ext_pll_ctrl"),
              std::string::npos);
}

}  // namespace
