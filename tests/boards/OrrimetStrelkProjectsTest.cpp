// Whole Orrimet and Strelk projects, built as their forms' Generate builds
// them (default prefixes, the cards attached in the boards' order, Strelk's
// renamed HSMC Default pins), written by the generator and checked by the
// outside tools.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ConfigBase.h"
#include "boards/stratix_iv/CONFIG_ORRIMET.h"
#include "boards/stratix_iv/CONFIG_STRELK.h"
#include "generator/Quillon.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"
#include "tests/generator/ToolChecks.h"

using test_support::HaveTool;
using test_support::ReadFile;
using test_support::TempDir;

namespace {

// ---------------------------------------------------------------------------
// Orrimet

struct OrrimetPorts {
    // Daughter-card id for each HSMC port, with index 0 for HSMC-A. A zero id leaves the port
    // empty, because BuildOrrimet skips zero ids.
    u8 Hsmc[ORRIMET_HSMC_NUM];
    // An empty prefix lets BuildOrrimet give the HSMC Default cards their port's default prefix.
    const char* HsmcPrefix[ORRIMET_HSMC_NUM];
    u8 Fmc[ORRIMET_FMC_NUM];
    const char* FmcPrefix[ORRIMET_FMC_NUM];
};

// Zeroes the whole record first, so every text field the ports don't set starts empty;
// BuildOrrimet's "[0] == 0" checks depend on that. Size is set to the record's own size.
ORRIMET_CONFIG OrrimetRecord(const OrrimetPorts& ports) {
    ORRIMET_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_ORRIMET;
    c.Size = sizeof c;
    // Every on-board feature is on, so each group reaches the project and bDDR3 makes BuildOrrimet
    // attach the SODIMM.
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bDDR3 = c.bFan = c.bSSRAM = c.bFlash = 1;
    for (int p = 0; p < ORRIMET_HSMC_NUM; ++p) {
        c.nHSMCDaughterId[p] = ports.Hsmc[p];
        SetRecordText(c.szHSMCPrefixName[p], ports.HsmcPrefix[p]);
    }
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) {
        c.nFMCDaughterId[p] = ports.Fmc[p];
        SetRecordText(c.szFMCPrefixName[p], ports.FmcPrefix[p]);
    }
    return c;
}

// Builds the board the way the Orrimet form's Generate does. It fills in default prefixes, builds
// the board from the record with CONFIG_ORRIMET, then attaches the HSMC cards, the FMC cards and
// the DDR3 SODIMM in that order. It returns nullptr as soon as any step refuses. The record is
// taken by value, so the default prefixes are written only into this copy.
std::unique_ptr<TMainBoard> BuildOrrimet(ORRIMET_CONFIG rec) {
    TConfigBase<ORRIMET_CONFIG> settings(MAINBOARD_ORRIMET);
    // Indexed by port: HSMC-A gets "HSMA_" and HSMC-B gets "HSMB_".
    const char* const hsmcDefault[ORRIMET_HSMC_NUM] = {"HSMA_", "HSMB_"};
    for (int p = 0; p < ORRIMET_HSMC_NUM; ++p) {
        const u8 card = rec.nHSMCDaughterId[p];
        // Only the two HSMC Default ids get a default, and only when no prefix was given. In
        // orrimet_all both default cards have "" and become HSMA_ and HSMB_, while orrimet_cards
        // keeps DVI_ and NET_.
        if ((card == DAUGHTER_HSMC_DEFAULT || card == DAUGHTER_HSMC_DEFAULT_XCVR) && rec.szHSMCPrefixName[p][0] == 0)
            SetRecordText(rec.szHSMCPrefixName[p], hsmcDefault[p]);
    }
    // Only FMC-A gets a default. orrimet_all's FMC-D also holds DAUGHTER_FMC_HPC_DEFAULT but keeps
    // its given "FMD_". orrimet_cards' default card on FMC-C keeps its empty prefix.
    if (rec.nFMCDaughterId[0] == DAUGHTER_FMC_HPC_DEFAULT && rec.szFMCPrefixName[0][0] == 0)
        SetRecordText(rec.szFMCPrefixName[0], "FMA_");
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_ORRIMET(board.get(), rec)) return nullptr;
    for (int p = 0; p < ORRIMET_HSMC_NUM; ++p) {
        if (rec.nHSMCDaughterId[p] == 0) continue;
        // The connector id is MASTER_CONN_HSMC_A plus the port index, so port 1 is taken as the
        // next id. The port index is also passed on as the card's index.
        if (!settings.AttachHsmcDaughter(board.get(), rec.nHSMCDaughterId[p], MASTER_CONN_HSMC_A + p,
                                         RecordText(rec.szHSMCPrefixName[p]).c_str(), p, IOSTD_2V5, ""))
            return nullptr;
    }
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) {
        if (rec.nFMCDaughterId[p] == 0) continue;
        // FMC cards are attached with index 0 and 3.3 V LVTTL, where HSMC cards use their port
        // index and 2.5 V.
        if (!settings.AttachFmcDaughter(board.get(), rec.nFMCDaughterId[p], MASTER_CONN_FMC_A + p,
                                        RecordText(rec.szFMCPrefixName[p]).c_str(), 0, IOSTD_3V3_LVTTL, ""))
            return nullptr;
    }
    // DDR3 is attached last with the "mem_" prefix. The texts test looks for mem_dq and
    // mem_oct_rdn in orrimet_all's Verilog.
    if (rec.bDDR3 && !settings.AttachDdr3Sodimm(board.get(), MASTER_CONN_DDR3_SODIMM, true, IOSTD_1V5, IOSTD_1V5, "mem_"))
        return nullptr;
    return board;
}

// ---------------------------------------------------------------------------
// Strelk

struct StrelkPorts {
    u8 BoardType;
    u8 Hsmc[STRELK_HSMC_NUM];
    const char* HsmcPrefix[STRELK_HSMC_NUM];
    // Becomes bHsmcGpio. When it is on, BuildStrelk skips the card on HSMC port index 2 and
    // attaches the GPIO cards.
    bool GpioMode;
    u8 Gpio[STRELK_GPIO_NUM];
    const char* GpioPrefix[STRELK_GPIO_NUM];
};

// Same pattern as OrrimetRecord: the record is zeroed, every feature flag is set (the external PLL
// included), and the PLL indices are fixed.
STRELK_CONFIG StrelkRecord(const StrelkPorts& ports) {
    STRELK_CONFIG c;
    std::memset(&c, 0, sizeof c);
    c.BoardId = MAINBOARD_STRELK;
    c.nBoardType = ports.BoardType;
    c.Size = sizeof c;
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bSma = c.bTemp = c.bDDR3 = c.bPCIe0 = c.bPCIe1 = c.bFan = c.bSSRAM =
        c.bFlash = c.bExtPLL = 1;
    // Every Strelk case uses the same three PLL indices.
    c.nPllIndex[0] = 4;
    c.nPllIndex[1] = 7;
    c.nPllIndex[2] = 1;
    c.bHsmcGpio = ports.GpioMode ? 1 : 0;
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        c.nHSMCDaughterId[p] = ports.Hsmc[p];
        SetRecordText(c.szHSMCPrefixName[p], ports.HsmcPrefix[p]);
    }
    for (int j = 0; j < STRELK_GPIO_NUM; ++j) {
        c.nGpioDaughterId[j] = ports.Gpio[j];
        SetRecordText(c.szGpioPrefixName[j], ports.GpioPrefix[j]);
    }
    return c;
}

// Card ids matched as written. Each of them gets the shared "HSM_" default prefix and the pin
// renames in BuildStrelk.
bool IsHsmcDefault(u8 card) {
    switch (card) {
    case 2: case 3: case 62: case 63: case 64: case 65: case 66: case 67: case 68: case 70: return true;
    default: return false;
    }
}

// Mirrors BuildOrrimet, with these differences: every HSMC Default card shares "HSM_" on any port,
// each HSMC card attaches with index 0, some pins of each default card are renamed, and the GPIO
// cards attach only in GPIO mode before DDR3.
std::unique_ptr<TMainBoard> BuildStrelk(STRELK_CONFIG rec) {
    TConfigBase<STRELK_CONFIG> settings(MAINBOARD_STRELK);
    // Also fills port index 2 in GPIO mode, although that card is skipped below.
    for (int p = 0; p < STRELK_HSMC_NUM; ++p)
        if (rec.szHSMCPrefixName[p][0] == 0 && IsHsmcDefault(rec.nHSMCDaughterId[p]))
            SetRecordText(rec.szHSMCPrefixName[p], "HSM_");
    auto board = std::make_unique<TMainBoard>();
    if (!CONFIG_STRELK(board.get(), rec)) return nullptr;
    // Counts the HSMC cards attached so far and is passed to GetHsmcPin as the index of the card
    // just attached. Skipped ports don't advance it: in strelk_gpio only port 0's card is
    // attached, as n = 0.
    int n = 0;
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        const u8 card = rec.nHSMCDaughterId[p];
        // Skips empty ports and, in GPIO mode, port index 2, which the strelk_gpio case calls the
        // hidden HSMC-C port.
        if (card == 0 || (p == 2 && rec.bHsmcGpio)) continue;
        const std::string prefix = RecordText(rec.szHSMCPrefixName[p]);
        if (!settings.AttachHsmcDaughter(board.get(), card, MASTER_CONN_HSMC_A + p, prefix.c_str(), 0, IOSTD_2V5, ""))
            return nullptr;
        // Every default card gets position 39 renamed to prefix + "OUT0". Ports other than index 5
        // also rename 155 and 157, and only index 1 adds 95 and 97. In strelk_voltages this gives
        // HSM_OUT0 and HSM_OUT_p2 on port 0, B_OUT_p1 and B_OUT_n1 on port 1, and only F_OUT0 on
        // port 5. Each renamed pin becomes inout.
        if (IsHsmcDefault(card)) {
            std::vector<std::pair<int, const char*>> renames = {{39, "OUT0"}};
            if (p != 5) renames.insert(renames.end(), {{155, "OUT_p2"}, {157, "OUT_n2"}});
            if (p == 1) renames.insert(renames.end(), {{95, "OUT_p1"}, {97, "OUT_n1"}});
            for (const auto& [position, suffix] : renames) {
                TPin* pin = board->GetHsmcPin(n, position);
                // A position missing from the card drops the whole board.
                if (pin == nullptr) return nullptr;
                pin->SetName(prefix + suffix);
                pin->SetDirection(PIN_DIR_INOUT);
            }
        }
        ++n;
    }
    if (rec.bHsmcGpio) {
        const u8 g0 = rec.nGpioDaughterId[0], g1 = rec.nGpioDaughterId[1];
        const std::string p0 = RecordText(rec.szGpioPrefixName[0]), p1 = RecordText(rec.szGpioPrefixName[1]);
        // The same GPIO80-type card on both headers is attached once, across the joined GPIO_0_1
        // connector, with the first prefix. strelk_gpio80 puts one card id on both headers to
        // reach this path. Otherwise each nonzero card attaches to its own header.
        if (g0 > 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80) {
            if (!settings.AttachGpioDaughter(board.get(), g0, MASTER_CONN_GPIO_0_1, p0.c_str())) return nullptr;
        } else {
            if (g0 > 0 && !settings.AttachGpioDaughter(board.get(), g0, MASTER_CONN_GPIO_0, p0.c_str())) return nullptr;
            if (g1 > 0 && !settings.AttachGpioDaughter(board.get(), g1, MASTER_CONN_GPIO_1, p1.c_str())) return nullptr;
        }
    }
    if (rec.bDDR3 && !settings.AttachDdr3Sodimm(board.get(), MASTER_CONN_DDR3_SODIMM, true, IOSTD_1V5, IOSTD_1V5, "mem_"))
        return nullptr;
    return board;
}

// ---------------------------------------------------------------------------

struct Case {
    // Also becomes the gtest parameter name, so it may hold only letters, digits and underscores.
    const char* Name;  // also the project's name
    // Builds a fresh board on every call, or returns nullptr when a card is refused.
    std::function<std::unique_ptr<TMainBoard>()> Build;
};
// Lets gtest name a failing case by its Name instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// Order matters: BoardRulesReachTheFiles picks cases 0, 2 and 4 by index.
const Case kCases[] = {
    // Default prefixes on HSMC-A, HSMC-B and FMC-A.
    {"orrimet_all",
     [] {
         return BuildOrrimet(OrrimetRecord({{DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT},
                                            {"", ""},
                                            {DAUGHTER_FMC_HPC_DEFAULT, DAUGHTER_FMC_HPC_VITA, DAUGHTER_FMC_HPC_VITA_XCVR,
                                             DAUGHTER_FMC_HPC_DEFAULT},
                                            {"", "FMB_", "FMC_", "FMD_"}}));
     }},
    {"orrimet_cards",
     [] {
         return BuildOrrimet(OrrimetRecord({{DAUGHTER_DVI, DAUGHTER_ETHERNET},
                                            {"DVI_", "NET_"},
                                            {0, 0, DAUGHTER_FMC_HPC_DEFAULT, 0},
                                            {"", "", "", ""}}));
     }},
    // Each voltage the port lists offer: 1.5 V, 1.8 V, 3.0 V and 2.5 V.
    {"strelk_voltages",
     [] {
         return BuildStrelk(StrelkRecord({0,
                                          {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8,
                                           DAUGHTER_HSMC_DEFAULT_3V0, DAUGHTER_HSMC_DEFAULT_1V5,
                                           DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT},
                                          {"", "B_", "C_", "D_", "E_", "F_"},
                                          false,
                                          {0, 0},
                                          {"", ""}}));
     }},
    {"strelk_cards",
     [] {
         return BuildStrelk(StrelkRecord({1,
                                          {DAUGHTER_SFP, DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_QOR_HSMC,
                                           DAUGHTER_HSMC_DEFAULT_XCVR, DAUGHTER_BRQ_HSMC},
                                          {"SFP_", "DVI_", "NET_", "QOR_", "", "BRQ_"},
                                          false,
                                          {0, 0},
                                          {"", ""}}));
     }},
    // GPIO mode: a card left on the hidden HSMC-C port is not attached.
    {"strelk_gpio",
     [] {
         // The DVI card on port index 2 stays in the record but is never attached, since GPIO mode
         // is on.
         return BuildStrelk(StrelkRecord({0,
                                          {DAUGHTER_HSMC_DEFAULT_1V8_XCVR, 0, DAUGHTER_DVI, 0, 0, 0},
                                          {"A_", "", "DVI_", "", "", ""},
                                          true,
                                          {DAUGHTER_GPIO_DEFAULT, DAUGHTER_VX8},
                                          {"G0_", "CAM_"}}));
     }},
    {"strelk_gpio80",
     [] {
         // The same card and prefix on both GPIO headers, for the joined-connector path in
         // BuildStrelk.
         return BuildStrelk(StrelkRecord({0,
                                          {0, 0, 0, 0, 0, DAUGHTER_HSMC_DEFAULT_1V5},
                                          {"", "", "", "", "", ""},
                                          true,
                                          {DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO},
                                          {"QOR_", "QOR_"}}));
     }},
};

class OrrimetStrelkProjects : public ::testing::TestWithParam<Case> {
protected:
    // The ASSERTs end SetUp early, so the test body never runs without a board or a generated
    // project. The project goes into a folder named after the case.
    void SetUp() override {
        m_Board = GetParam().Build();
        ASSERT_NE(m_Board, nullptr) << "a card was refused";
        m_Folder = m_Dir / (std::string(GetParam().Name) + "/");
        ASSERT_TRUE(platform::ForceDirectories(m_Folder));
        // Created before Generate so that it collects any messages shown while generating.
        test_support::MessageRecorder boxes;
        TQuillon generator;
        ASSERT_TRUE(generator.Generate(m_Board.get(), File(".qpf")));
        // gtest streams the message only on failure, so at(0) runs only when at least one text was
        // recorded.
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    }
    // For example, File(".htm") for orrimet_all is <temp>/orrimet_all/orrimet_all.htm.
    std::string File(const std::string& ext) const { return m_Folder + GetParam().Name + ext; }

    // Declared first, so it is destroyed after the board and the folder path that point into it.
    TempDir m_Dir;
    std::string m_Folder;
    std::unique_ptr<TMainBoard> m_Board;
};

}  // namespace

// Each outside tool runs only when HaveTool finds it, so a missing tool skips its check silently.
// The report check always runs.
TEST_P(OrrimetStrelkProjects, FilesPassTheOutsideTools) {
    const std::string name = GetParam().Name;
    if (HaveTool("iverilog")) tool_check::VerilogCompiles(m_Folder, name);
    if (HaveTool("verilator")) tool_check::VerilogLints(m_Folder, name);
    if (HaveTool("tclsh")) tool_check::SettingsAndTimingRun(*m_Board, m_Folder, name, 0);
    tool_check::ReportIsWellFormed(File(".htm"));
}

// Names each instance after its case, e.g.
// Boards/OrrimetStrelkProjects.FilesPassTheOutsideTools/orrimet_all.
INSTANTIATE_TEST_SUITE_P(Boards, OrrimetStrelkProjects, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.Name); });

// What the projects show of the boards' rules: default prefixes, Strelk's
// renamed HSMC Default pins, bank standards that follow the cards, the
// external-PLL block with its controller file, the settings' extra line.
TEST(OrrimetStrelkProjectTexts, BoardRulesReachTheFiles) {
    // Texts that must each appear somewhere in the .v or .qsf, and files that must exist beside
    // the project.
    struct Expect {
        // Refers to the static kCases entries, so the reference outlives the loop.
        const Case& Project;
        std::vector<std::string> Verilog, Settings;
        std::vector<std::string> Files;  // beside the project
    };
    const Expect expects[] = {
        {kCases[0],
         {"HSMA_", "HSMB_", "FMA_", "FMB_", "mem_dq,", "mem_oct_rdn,"},
         {"STRATIX_DEVICE_IO_STANDARD \"1.5 V\"", "-name DEVICE EP4SE820F43C3", "PIN_AB41 -to OSC_50_BANK2"},
         {}},
        {kCases[2],
         {"HSM_OUT0", "HSM_OUT_p2", "B_OUT_p1", "B_OUT_n1", "F_OUT0", "ext_pll_ctrl ext_pll_ctrl_Inst(",
          "assign clk2_set_wr = 4'd7; //156.25 MHZ"},
         {"STRATIX_DEVICE_IO_STANDARD \"2.5 V\"", "-name DEVICE EP4SGX230KF40C2",
          "IO_STANDARD \"1.5 V\" -to SW[2]", "IO_STANDARD \"1.8 V\" -to TEMP_SMCLK",
          "IO_STANDARD \"1.5 V\" -to OSC_50_BANK1", "IO_STANDARD \"2.5 V\" -to OSC_50_BANK3"},
         {"EXT_PLL_CTRL.v"}},
        {kCases[4], {"G0_", "CAM_"}, {"-name DEVICE EP4SGX230KF40C2"}, {"EXT_PLL_CTRL.v"}},
    };
    // Each project is generated straight into its own temp dir, with no case subfolder, under the
    // case's name.
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.Project.Name);
        TempDir dir;
        std::unique_ptr<TMainBoard> board = e.Project.Build();
        ASSERT_NE(board, nullptr);
        const std::string base = dir / e.Project.Name;
        TQuillon generator;
        ASSERT_TRUE(generator.Generate(board.get(), base + ".qpf"));
        const std::string v = ReadFile(base + ".v"), qsf = ReadFile(base + ".qsf");
        // Substring checks only: where a text appears and in what order are not checked. Each
        // missing text is printed.
        for (const std::string& t : e.Verilog) EXPECT_NE(v.find(t), std::string::npos) << t;
        for (const std::string& t : e.Settings) EXPECT_NE(qsf.find(t), std::string::npos) << t;
        for (const std::string& f : e.Files) EXPECT_TRUE(platform::FileExists(dir / f)) << f;
    }
    // GPIO mode leaves the stored HSMC-C card out.
    std::unique_ptr<TMainBoard> gpio = kCases[4].Build();
    // This is the stored DVI card from strelk_gpio.
    EXPECT_EQ(gpio->FindMasterConnector(MASTER_CONN_HSMC_C), nullptr);
}
