// The CDCM61004 configurator: its control pins for every frequency code,
// read through the device's pin-control tables, and the reset pulses that
// make the device calibrate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "hdl/HdlTools.h"

using namespace hdl_test;

namespace {

constexpr double kCrystalMHz = 25.0;
constexpr int kResetCycles = 20;   // the bench's RESET_CYCLES

// The device's tables: PR[1:0] -> prescaler P and feedback divider M,
// OD[2:0] -> output divider; OS[1:0] "01" is LVDS.
const std::map<std::string, std::pair<int, int>> kPrescaler = {
    {"00", {3, 24}}, {"01", {5, 15}}, {"10", {4, 20}}, {"11", {3, 25}}};
const std::map<std::string, int> kOutputDivider = {{"000", 1}, {"001", 2}, {"010", 3},
                                                   {"011", 4}, {"100", 6}, {"101", 8}};

const double kCodeMHz[11] = {62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625};

struct Pins {
    int Code;
    std::string Pr, Od, Os;
    int Ce;
    int Low;
};

TEST(Cdcm6100xConfig, SetsThePinsOfEveryFrequencyAndRestartsTheDevice) {
    SimResult sim = Simulate("CDCM6100x_Config_tb",
                             {BenchDir() + "cdcm6100x_config_tb.v", VerilogDir() + "CDCM6100x_Config.v"});
    ASSERT_TRUE(sim.Compiled) << sim.Log;
    EXPECT_TRUE(LinesStartingWith(sim.Lines, "ERROR").empty()) << sim.Log;
    ASSERT_EQ(LinesStartingWith(sim.Lines, "FINISH").size(), 1u) << sim.Log;

    std::vector<Pins> pins;
    for (const std::string& line : LinesStartingWith(sim.Lines, "PINS ")) {
        Pins p;
        char pr[8], od[8], os[8];
        ASSERT_EQ(std::sscanf(line.c_str(), "PINS %d %7s %7s %7s %d low=%d", &p.Code, pr, od, os, &p.Ce, &p.Low), 6)
            << line;
        p.Pr = pr;
        p.Od = od;
        p.Os = os;
        pins.push_back(p);
    }
    // Code 0 after the first recalibration, 1..10, 11, 15, 5, then 5 again
    // after the second recalibration.
    std::vector<int> codes;
    for (const Pins& p : pins) codes.push_back(p.Code);
    ASSERT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 5, 5}));

    for (const Pins& p : pins) {
        SCOPED_TRACE("code " + std::to_string(p.Code));
        EXPECT_GE(p.Low, kResetCycles);
        EXPECT_EQ(p.Os, "01");
        if (p.Code > 10) {
            EXPECT_EQ(p.Ce, 0);   // no such frequency: outputs off
            continue;
        }
        EXPECT_EQ(p.Ce, 1);
        ASSERT_TRUE(kPrescaler.count(p.Pr) && kOutputDivider.count(p.Od)) << p.Pr << " " << p.Od;
        auto [prescaler, feedback] = kPrescaler.at(p.Pr);
        double vco = kCrystalMHz * feedback * prescaler;
        EXPECT_GE(vco, 1750.0);
        EXPECT_LE(vco, 2050.0);
        EXPECT_DOUBLE_EQ(kCrystalMHz * feedback / kOutputDivider.at(p.Od), kCodeMHz[p.Code]);
    }

    std::vector<std::string> recal = LinesStartingWith(sim.Lines, "RECAL ");
    ASSERT_EQ(recal.size(), 2u);
    for (const std::string& line : recal) {
        int low = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "RECAL low=%d", &low), 1);
        EXPECT_GE(low, kResetCycles);
    }
}

}  // namespace
