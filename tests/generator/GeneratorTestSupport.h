// Small helpers of the generator tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "generator/Quillon.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/SampleBoards.h"

namespace gen_test {

// Lines joined with "\r\n", each line ended by it.
inline std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Fixes the clock for the life of the object.
class FixedClock {
public:
    explicit FixedClock(platform::LocalTime t) { platform::SetClockForTesting(&t); }
    ~FixedClock() { platform::SetClockForTesting(nullptr); }
};

inline bool Exists(const std::string& path) { return platform::FileExists(path); }

// A directory standing where a file should be written: the write must fail.
inline void BlockWith(const std::string& path) { ASSERT_TRUE(platform::ForceDirectories(path)); }

}  // namespace gen_test
