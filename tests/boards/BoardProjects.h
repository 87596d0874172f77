// Whole projects of a board, filled by its pin table and with cards attached
// the way its form attaches them, run through the outside tools. The checks
// are the parameterised tests BoardProjects.* (BoardProjectsTest.cpp); each
// board's test file instantiates them with its projects:
//   INSTANTIATE_TEST_SUITE_P(Korvane, BoardProjects, ::testing::ValuesIn(kProjects), board_projects::SampleName);
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "model/MainBoard.h"

namespace board_projects {

struct Sample {
    const char* Name;  // also the project's name
    std::function<std::unique_ptr<TMainBoard>()> Make;  // null: the table or a card was refused
    // The board places two active pins on one FPGA location (the settings
    // file gives it to the first of them).
    bool RepeatsLocations = false;
};

inline void PrintTo(const Sample& s, std::ostream* os) { *os << s.Name; }
inline std::string SampleName(const ::testing::TestParamInfo<Sample>& p) { return p.param.Name; }

}  // namespace board_projects

class BoardProjects : public ::testing::TestWithParam<board_projects::Sample> {};
