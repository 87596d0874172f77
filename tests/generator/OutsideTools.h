// The outside-tool checks of a generated project, shared by every test file
// that instantiates them: the checks themselves are the parameterised tests
// OutsideTools.* (OutsideToolsTest.cpp); a file that has boards of its own
// instantiates them with INSTANTIATE_TEST_SUITE_P(<Name>, OutsideTools, ...).
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/generator/GeneratorTestSupport.h"

namespace outside_tools {

struct Sample {
    const char* Name;  // also the project's name
    std::function<std::unique_ptr<TMainBoard>()> Make;  // null: a card was refused
    int BoardClocks;  // clocks the timing file creates besides those of the pins
    bool HasIp;
};

inline void PrintTo(const Sample& s, std::ostream* os) { *os << s.Name; }

inline std::string SampleName(const ::testing::TestParamInfo<Sample>& p) { return p.param.Name; }

// A project of one sample, generated into its own folder.
class Project {
public:
    explicit Project(const Sample& s) : m_Name(s.Name), m_Board(s.Make()) {
        m_Folder = m_Dir / (m_Name + "/");
        if (!m_Board) {
            ADD_FAILURE() << "a card was refused";
            return;
        }
        EXPECT_TRUE(platform::ForceDirectories(m_Folder));
        test_support::MessageRecorder boxes;
        TQuillon q;
        m_Ok = q.Generate(m_Board.get(), File(".qpf"));
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().at(0);
    }
    bool Ok() const { return m_Ok; }
    const TMainBoard& Board() const { return *m_Board; }
    const std::string& Name() const { return m_Name; }
    const std::string& Folder() const { return m_Folder; }
    std::string File(const std::string& ext) const { return m_Folder + m_Name + ext; }
    // Runs a command in the project folder.
    int Run(const std::string& command, std::string* output) const {
        return test_support::RunCommand("cd '" + m_Folder + "' && " + command, output);
    }

private:
    test_support::TempDir m_Dir;
    std::string m_Name;
    std::unique_ptr<TMainBoard> m_Board;
    std::string m_Folder;
    bool m_Ok = false;
};

}  // namespace outside_tools

class OutsideTools : public ::testing::TestWithParam<outside_tools::Sample> {};
