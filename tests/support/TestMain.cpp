// Test entry point: assertions of the program throw instead of aborting, so a
// test can see them; message boxes nobody answers fail loudly.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Platform.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::SetAssertionHandler([](const std::string& report) { throw test_support::AssertionError(report); });
    return RUN_ALL_TESTS();
}
