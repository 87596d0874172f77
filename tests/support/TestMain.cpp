// Test entry point: assertions of the program throw instead of aborting, so a
// test can see them; message boxes nobody answers fail loudly. The Qt tests
// see only the fonts the install script installs, unless FONTCONFIG_FILE
// names another configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Platform.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
#ifdef QUILLON_TEST_FONTCONFIG
    setenv("FONTCONFIG_FILE", QUILLON_TEST_FONTCONFIG, 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    platform::SetAssertionHandler([](const std::string& report) { throw test_support::AssertionError(report); });
    return RUN_ALL_TESTS();
}
