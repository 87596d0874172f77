// The Si570 controller against an I2C target model of the oscillator: the
// register writes it makes, and their values checked against the
// datasheet's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "hdl/HdlTools.h"
#include "platform/Platform.h"

using namespace hdl_test;

namespace {

constexpr double kTwo28 = 268435456.0;   // RFREQ has 28 fraction bits
constexpr double kDcoMin = 4850.0, kDcoMax = 5670.0;
constexpr double kStartupMHz = 100.0;

// Output frequency of each iFREQ_MODE.
const double kModeMHz[8] = {100.0, 125.0, 156.25, 250.0, 312.5, 322.265625, 644.53125, 100.0};

// HS_DIV register code -> divider (0 = not a valid code).
int HsDivOf(int code) {
    static const int div[8] = {4, 5, 6, 7, 0, 9, 0, 11};
    return div[code & 7];
}

// The oscillator as the factory left it: its crystal and its start-up
// (100 MHz) setting, whose RFREQ the factory fitted to that crystal.
struct Device {
    double CrystalMHz;
    int HsCode;   // start-up HS_DIV code
    int N1Code;   // start-up N1 - 1
    uint64_t Rfreq() const {
        double dco = kStartupMHz * HsDivOf(HsCode) * (N1Code + 1);
        return static_cast<uint64_t>(std::llround(dco / CrystalMHz * kTwo28));
    }
};

struct Write {
    int Reg;
    int Value;
};

struct ProgramRun {
    int Mode = -1;
    std::vector<Write> Writes;
    std::vector<Write> Reads;
    std::vector<std::string> Other;   // NEWFREQ, END lines
};

std::vector<ProgramRun> RunBench(const Device& dev, const std::string& modes, const std::string& extra = "",
                          std::string* log = nullptr) {
    std::vector<std::string> files = {BenchDir() + "si570_controller_tb.v", BenchDir() + "si570_i2c_target.v"};
    for (const std::string& f : Si570Files()) files.push_back(VerilogDir() + f);
    std::string args = platform::Format("+hs0=%d +n10=%d +rfreq0=%llx +runs=%d +modes=", dev.HsCode, dev.N1Code,
                                        static_cast<unsigned long long>(dev.Rfreq()), static_cast<int>(modes.size()));
    // The bench takes the first run's mode from the lowest hex digit.
    args += std::string(modes.rbegin(), modes.rend()) + " " + extra;
    SimResult sim = Simulate("si570_controller_tb", files, args);
    if (log) *log = sim.Log;
    EXPECT_TRUE(sim.Compiled) << sim.Log;
    EXPECT_TRUE(LinesStartingWith(sim.Lines, "ERROR").empty()) << sim.Log;
    EXPECT_EQ(LinesStartingWith(sim.Lines, "FINISH").size(), 1u) << sim.Log;
    std::vector<ProgramRun> runs;
    for (const std::string& line : sim.Lines) {
        int a = 0;
        unsigned b = 0;
        if (std::sscanf(line.c_str(), "RUN %d", &a) == 1) {
            runs.push_back(ProgramRun{});
            runs.back().Mode = a;
        } else if (runs.empty()) {
            continue;
        } else if (std::sscanf(line.c_str(), "W %d %x", &a, &b) == 2) {
            runs.back().Writes.push_back({a, static_cast<int>(b)});
        } else if (std::sscanf(line.c_str(), "R %d %x", &a, &b) == 2) {
            runs.back().Reads.push_back({a, static_cast<int>(b)});
        } else if (!line.empty() && line != "FINISH") {
            runs.back().Other.push_back(line);
        }
    }
    return runs;
}

// The datasheet's choice of dividers: the largest HS_DIV, then the smallest
// N1 (1 or even), that put the DCO into its range.
bool ChooseDividers(double fout, int& hs, int& n1) {
    for (int h : {11, 9, 7, 6, 5, 4}) {
        for (int n = 1; n <= 128; n = (n == 1) ? 2 : n + 2) {
            double dco = fout * h * n;
            if (dco >= kDcoMin && dco <= kDcoMax) {
                hs = h;
                n1 = n;
                return true;
            }
        }
    }
    return false;
}

// Checks one run: the programming sequence and the values written.
void CheckRun(const Device& dev, const ProgramRun& run, int mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ASSERT_EQ(run.Mode, mode);
    const uint64_t rfreq0 = dev.Rfreq();

    // RECALL, freeze the DCO, the six frequency registers, unfreeze, NewFreq.
    ASSERT_EQ(run.Writes.size(), 10u);
    EXPECT_EQ(run.Writes[0].Reg, 135);
    EXPECT_EQ(run.Writes[0].Value, 0x01);
    EXPECT_EQ(run.Writes[1].Reg, 137);
    EXPECT_EQ(run.Writes[1].Value, 0x10);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(run.Writes[2 + i].Reg, 7 + i);
    EXPECT_EQ(run.Writes[8].Reg, 137);
    EXPECT_EQ(run.Writes[8].Value, 0x00);
    EXPECT_EQ(run.Writes[9].Reg, 135);
    EXPECT_EQ(run.Writes[9].Value, 0x40);

    // It waited for RECALL to finish, then read the factory setting.
    ASSERT_GE(run.Reads.size(), 7u);
    size_t i = 0;
    while (i < run.Reads.size() && run.Reads[i].Reg == 135 && (run.Reads[i].Value & 1)) ++i;
    ASSERT_LT(i, run.Reads.size());
    EXPECT_EQ(run.Reads[i].Reg, 135);
    ++i;
    ASSERT_EQ(run.Reads.size() - i, 6u);
    uint64_t startup[6] = {static_cast<uint64_t>((dev.HsCode << 5) | (dev.N1Code >> 2)),
                           static_cast<uint64_t>(((dev.N1Code & 3) << 6) | (rfreq0 >> 32)),
                           (rfreq0 >> 24) & 0xff, (rfreq0 >> 16) & 0xff, (rfreq0 >> 8) & 0xff, rfreq0 & 0xff};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(run.Reads[i + k].Reg, 7 + k);
        EXPECT_EQ(static_cast<uint64_t>(run.Reads[i + k].Value), startup[k]);
    }

    // The values written.
    int r[6];
    for (int k = 0; k < 6; ++k) r[k] = run.Writes[2 + k].Value;
    int hsCode = r[0] >> 5;
    int n1 = (((r[0] & 0x1f) << 2) | (r[1] >> 6)) + 1;
    uint64_t rfreq = (static_cast<uint64_t>(r[1] & 0x3f) << 32) | (static_cast<uint64_t>(r[2]) << 24) |
                     (static_cast<uint64_t>(r[3]) << 16) | (static_cast<uint64_t>(r[4]) << 8) |
                     static_cast<uint64_t>(r[5]);
    const double fout = kModeMHz[mode];
    int wantHs = 0, wantN1 = 0;
    ASSERT_TRUE(ChooseDividers(fout, wantHs, wantN1));
    EXPECT_EQ(HsDivOf(hsCode), wantHs);
    EXPECT_EQ(n1, wantN1);

    // The crystal as the start-up setting gives it, and the new RFREQ.
    double crystal = kStartupMHz * HsDivOf(dev.HsCode) * (dev.N1Code + 1) / (static_cast<double>(rfreq0) / kTwo28);
    double want = fout * wantHs * wantN1 / crystal * kTwo28;
    EXPECT_LE(std::fabs(static_cast<double>(rfreq) - want), 1.0) << "RFREQ " << rfreq << " want " << want;

    // What the device then really puts out: within 1 ppm of the target.
    double actual = dev.CrystalMHz * (static_cast<double>(rfreq) / kTwo28) / (HsDivOf(hsCode) * n1);
    EXPECT_NEAR(actual / fout, 1.0, 1e-6) << actual << " MHz";

    std::vector<std::string> expectOther = {"NEWFREQ frozen=0", "END ready=1 done=1"};
    EXPECT_EQ(run.Other, expectOther);
}

// Every mode, on two devices: one whose crystal is 220 ppm below nominal and
// whose start-up setting uses HS_DIV 5, N1 10, and one with the nominal
// crystal and HS_DIV 7, N1 8. The first run follows reset, the others iStart,
// each starting again from the factory setting.
TEST(Si570Controller, ProgramsEveryModeFromTheFactorySetting) {
    const Device devices[] = {{114.26, 1, 9}, {114.285, 3, 7}};
    for (const Device& dev : devices) {
        SCOPED_TRACE(platform::Format("crystal %.3f", dev.CrystalMHz));
        std::vector<ProgramRun> runs = RunBench(dev, "01234567");
        ASSERT_EQ(runs.size(), 8u);
        for (int mode = 0; mode < 8; ++mode) CheckRun(dev, runs[mode], mode);
    }
}

TEST(Si570Controller, RunsAfterResetWithIStartLeftOpen) {
    const Device dev{114.285, 1, 9};
    std::vector<ProgramRun> runs = RunBench(dev, "5", "+floating");
    ASSERT_EQ(runs.size(), 1u);
    CheckRun(dev, runs[0], 5);
}

TEST(Si570Controller, StopsWhenTheDeviceDoesNotAnswer) {
    std::vector<ProgramRun> runs = RunBench(Device{114.285, 1, 9}, "2", "+absent");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].Writes.empty());
    EXPECT_EQ(runs[0].Other, std::vector<std::string>{"END ready=1 done=0"});
}

// A start-up setting that cannot be 100 MHz (its DCO would run at 400 MHz)
// is refused: nothing is written after the RECALL.
TEST(Si570Controller, RefusesAStartupSettingOutsideTheDcoRange) {
    std::vector<ProgramRun> runs = RunBench(Device{114.285, 0, 0}, "3");
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].Writes.size(), 1u);
    EXPECT_EQ(runs[0].Writes[0].Reg, 135);
    EXPECT_EQ(runs[0].Other, std::vector<std::string>{"END ready=1 done=0"});
}

}  // namespace
