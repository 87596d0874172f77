// The generation driver: names derived from the project path, the order of the
// steps, the failure of each step (a full disk among them), the pin-name
// check and the IP export.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Resources.h"
#include "tests/generator/GeneratorTestSupport.h"

using gen_test::BlockWith;
using gen_test::Exists;
using test_support::MessageRecorder;
using test_support::ReadFile;
using test_support::TempDir;

namespace {

const platform::LocalTime kClock{2015, 3, 3, 9, 5, 7};

// A board with one pin of each direction.
std::unique_ptr<TMainBoard> TinyBoard(u8 id = MAINBOARD_ELVERIN) {
    auto board = std::make_unique<TMainBoard>();
    board->m_BoardId = id;
    TConnector* c = sample::Group(*board, "IO");
    c->AddPin(sample::Pin("IN", "A1", PIN_DIR_INPUT));
    c->AddPin(sample::Pin("OUT[0]", "A2", PIN_DIR_OUTPUT));
    c->AddPin(sample::Pin("BIDIR", "A3", PIN_DIR_INOUT));
    return board;
}

const char* const kProjectExts[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

// The names in a folder, sorted, hidden ones included.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::string listing;
    test_support::RunCommand("ls -A " + folder, &listing);
    std::vector<std::string> names = sample::Words(listing);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(GenerateDriver, FileNamesComeFromTheProjectPath) {
    struct Case {
        const char* Path;  // relative to the folder
        const char* Base;  // folder-relative name without extension of every file
    };
    const Case cases[] = {
        {"proj.qpf", "proj"},
        {"proj", "proj"},              // no extension: appended
        {"proj.txt", "proj"},          // another extension: replaced
        {"sub.dir/proj.QPF", "sub.dir/proj"},  // dots in the folder do not count
        {"9lives.qpf", "9lives"},      // used unchanged, though no identifier
    };
    for (const Case& c : cases) {
        TempDir dir;
        ASSERT_TRUE(platform::ForceDirectories(dir / "sub.dir"));
        MessageRecorder boxes;
        gen_test::FixedClock clock(kClock);
        auto board = TinyBoard();
        TQuillon q;
        ASSERT_TRUE(q.Generate(board.get(), dir / c.Path)) << c.Path;
        for (const char* ext : kProjectExts) EXPECT_TRUE(Exists(dir / (std::string(c.Base) + ext))) << c.Path << ext;
        std::string base = platform::ExtractFileName(c.Base);
        EXPECT_NE(ReadFile(dir / (std::string(c.Base) + ".qpf")).find("PROJECT_REVISION = \"" + base + "\""),
                  std::string::npos);
        std::string qsf = ReadFile(dir / (std::string(c.Base) + ".qsf"));
        EXPECT_NE(qsf.find("TOP_LEVEL_ENTITY \"" + base + "\""), std::string::npos);
        EXPECT_NE(qsf.find("SDC_FILE " + base + ".sdc\r\n"), std::string::npos);
        EXPECT_NE(ReadFile(dir / (std::string(c.Base) + ".v")).find("module " + base + "(\r\n"), std::string::npos);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

TEST(GenerateDriver, ExistingFilesAreReplacedWhole) {
    TempDir dir;
    for (const char* ext : kProjectExts) test_support::WriteFile(dir / (std::string("p") + ext), std::string(70000, '#'));
    auto board = TinyBoard();
    TQuillon q;
    ASSERT_TRUE(q.Generate(board.get(), dir / "p.qpf"));
    for (const char* ext : kProjectExts) {
        std::string text = ReadFile(dir / (std::string("p") + ext));
        EXPECT_LT(text.size(), 20000u) << ext;
        EXPECT_EQ(text.find("######"), std::string::npos) << ext;
    }
}

// Each step fails on a directory standing where its file goes: the boxes are
// the system's error text and "Failed to create file" (none for the report),
// the reason names the file, and nothing of the project is written, neither
// by the earlier steps nor by the later ones; no temporary file remains.
TEST(GenerateDriver, AFailingStepStopsTheGeneration) {
    const std::string isDir = std::strerror(EISDIR);
    struct Case {
        int Step;  // index into kProjectExts
        std::vector<std::string> Boxes;
    };
    const Case cases[] = {
        {0, {isDir, "Failed to create file p.qpf"}}, {1, {isDir, "Failed to create file p.qsf"}},
        {2, {isDir, "Failed to create file p.v"}},   {3, {isDir, "Failed to create file p.sdc"}},
        {4, {}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string blocked = std::string("p") + kProjectExts[c.Step];
        BlockWith(dir / blocked);
        MessageRecorder boxes;
        auto board = TinyBoard();
        TQuillon q;
        EXPECT_FALSE(q.Generate(board.get(), dir / "p.qpf"));
        EXPECT_EQ(boxes.Texts(), c.Boxes) << blocked;
        for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.Type, platform::MsgType::Error);
        EXPECT_EQ(q.FailureReason(), "Could not write " + blocked + ": " + isDir);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{blocked});
    }
}

// An older project in the folder stays byte for byte, the files of the steps
// before the failing one included.
TEST(GenerateDriver, OlderFilesStayUntouched) {
    TempDir dir;
    for (const char* file : {"p.qpf", "p.qsf", "p.sdc", "p.htm"}) test_support::WriteFile(dir / file, file);
    BlockWith(dir / "p.v");
    MessageRecorder boxes;
    auto board = TinyBoard();
    TQuillon q;
    EXPECT_FALSE(q.Generate(board.get(), dir / "p.qpf"));
    for (const char* file : {"p.qpf", "p.qsf", "p.sdc", "p.htm"}) EXPECT_EQ(ReadFile(dir / file), file);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"p.htm", "p.qpf", "p.qsf", "p.sdc", "p.v"}));
}

TEST(GenerateDriver, APortListThatCannotBeBuiltStopsAtTheVerilogFile) {
    TempDir dir;
    MessageRecorder boxes;
    auto board = TinyBoard();
    TConnector* c = sample::Group(*board, "BUS");
    c->AddPin(sample::Pin("D[0]", "B1", PIN_DIR_INPUT));
    c->AddPin(sample::Pin("D[1]", "B2", PIN_DIR_OUTPUT));
    TQuillon q;
    EXPECT_FALSE(q.Generate(board.get(), dir / "p.qpf"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Connector D[1]:1 has an unmathced pin direction"});
    EXPECT_EQ(q.FailureReason(), "");  // the box has told why
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// A full disk

// A small file system of the test's own (tmpfs, where the tests may mount
// one), filled by a filler file up to the room a case leaves free. Where none
// can be mounted, the platform's test hook makes the write of the named file
// fail as a full disk does.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::ForceDirectories(m_Root));
        m_Mounted = mount("tmpfs", m_Root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
    }
    void TearDown() override {
        platform::FailWritesForTesting("", 0);
        if (m_Mounted) umount2(m_Root.c_str(), MNT_DETACH);
    }

    // Leaves room for `pages` pages of file data, so that the write of
    // `failing` is the one that finds the disk full.
    void FillAllBut(size_t pages, const std::string& failing) {
        if (!m_Mounted) {
            platform::FailWritesForTesting(failing, ENOSPC);
            return;
        }
        const int fd = open((m_Root + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string chunk(65536, 'f');
        off_t size = 0;
        for (ssize_t n; (n = write(fd, chunk.data(), chunk.size())) > 0;) size += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(ftruncate(fd, size - off_t(pages * PageSize())), 0);
        close(fd);
    }
    void Empty() {
        platform::FailWritesForTesting("", 0);
        std::filesystem::remove_all(m_Root + "filler");
        std::filesystem::remove_all(Folder());
    }
    std::string Folder() const { return m_Root + "project/"; }
    static size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

    TempDir m_Dir;
    const std::string m_Root = m_Dir / "fs/";
    bool m_Mounted = false;
};

// Whatever step meets the full disk: its boxes name the file and the
// system's reason, so does the failure's reason; no file of the project and
// no temporary file remains, and an older project in the folder is byte for
// byte what it was.
TEST_F(FullDisk, AFailedGenerateLeavesNoCutFileAndTheOlderProjectAsItWas) {
    const std::string full = std::strerror(ENOSPC);
    struct Case {
        u8 Board;
        const char* Failing;
        std::vector<std::string> Boxes;
    };
    const Case cases[] = {
        {MAINBOARD_ELVERIN, "p.qpf", {full, "Failed to create file p.qpf"}},
        {MAINBOARD_ELVERIN, "p.qsf", {full, "Failed to create file p.qsf"}},
        {MAINBOARD_ELVERIN, "p.v", {full, "Failed to create file p.v"}},
        {MAINBOARD_NELLOX_X1, "EXT_PLL_CTRL.v", {"Failed to export verilog IP"}},
        {MAINBOARD_NELLOX_X1, "p.sdc", {full, "Failed to create file p.sdc"}},
        {MAINBOARD_ELVERIN, "p.htm", {}},  // the report shows no box of its own
    };
    gen_test::FixedClock clock(kClock);
    for (const Case& c : cases) {
        auto board = TinyBoard(c.Board);
        // The board's files in the order Generate writes them, with the pages
        // each takes.
        std::vector<std::pair<std::string, size_t>> files;
        {
            TempDir dry;
            ASSERT_TRUE(TQuillon().Generate(board.get(), dry / "p.qpf"));
            std::vector<std::string> order = {"p.qpf", "p.qsf", "p.v"};
            for (const std::string& name : FilesIn(dry.Path()))
                if (name.rfind("p.", 0) != 0) order.push_back(name);
            order.insert(order.end(), {"p.sdc", "p.htm"});
            for (const std::string& name : order)
                files.push_back({name, (ReadFile(dry / name).size() + PageSize() - 1) / PageSize()});
        }
        size_t room = 0;
        for (size_t i = 0; files[i].first != c.Failing; ++i) room += files[i].second;

        for (const bool older : {false, true}) {
            SCOPED_TRACE(std::string(c.Failing) + (older ? " over an older project" : " in a new folder"));
            ASSERT_TRUE(platform::ForceDirectories(Folder()));
            std::vector<std::string> olderFiles;
            for (const auto& [name, pages] : files)
                if (older) {
                    test_support::WriteFile(Folder() + name, "older " + name);
                    olderFiles.push_back(name);
                }
            std::sort(olderFiles.begin(), olderFiles.end());
            FillAllBut(room, c.Failing);
            MessageRecorder boxes;
            TQuillon q;
            EXPECT_FALSE(q.Generate(board.get(), Folder() + "p.qpf"));
            EXPECT_EQ(boxes.Texts(), c.Boxes);
            EXPECT_EQ(q.FailureReason(), "Could not write " + std::string(c.Failing) + ": " + full);
            EXPECT_EQ(FilesIn(Folder()), olderFiles);
            for (const std::string& name : olderFiles) EXPECT_EQ(ReadFile(Folder() + name), "older " + name);
            Empty();
        }
    }
}

// ---------------------------------------------------------------------------
// The pin-name check

TEST(GenerateDriver, PinNameCheckRefusesBeforeAnyFile) {
    struct Case {
        std::vector<std::pair<std::string, u8>> Pins;  // second connector's pins: name, direction
        std::string Box;                               // empty: accepted
    };
    const std::string tooLong(129, 'A');
    const std::string longest = std::string(124, 'B') + "[99]";
    const Case cases[] = {
        {{{"LED[3]", PIN_DIR_OUTPUT}, {"_x9", PIN_DIR_INPUT}, {"Z[2147483647]", PIN_DIR_INPUT}}, ""},
        {{{longest, PIN_DIR_INPUT}}, ""},
        {{{"bad name", PIN_DIR_NONE}, {"", PIN_DIR_NONE}}, ""},  // inactive pins are not looked at
        {{{"LED[1]", PIN_DIR_OUTPUT}, {"LED[1]", PIN_DIR_OUTPUT}},
         "Pin name \"LED[1]\" (G, position 2) is already used by pin \"LED[1]\" (G, position 1)."},
        {{{"in", PIN_DIR_INPUT}},
         "Pin name \"in\" (G, position 1) is already used by pin \"IN\" (IO, position 1)."},
        {{{"other[7]", PIN_DIR_INPUT}, {"Out[00]", PIN_DIR_INPUT}},
         "Pin name \"Out[00]\" (G, position 2) is already used by pin \"OUT[0]\" (IO, position 2)."},
        // One port in two connectors would be declared twice.
        {{{"bidir[7]", PIN_DIR_INPUT}},
         "Pin name \"bidir[7]\" (G, position 1) belongs to the same port as pin \"BIDIR\" (IO, position 3)."},
        {{{"Out", PIN_DIR_INPUT}},
         "Pin name \"Out\" (G, position 1) belongs to the same port as pin \"OUT[0]\" (IO, position 2)."},
        {{{tooLong, PIN_DIR_INPUT}}, "Pin name \"" + tooLong + "\" (G, position 1) is longer than 128 characters."},
        // A single pin and a bus of one name in one connector: one port twice.
        {{{"X", PIN_DIR_INPUT}, {"x[2]", PIN_DIR_INPUT}},
         "Pin name \"x[2]\" (G, position 2) belongs to the same port as pin \"X\" (G, position 1)."},
        {{{"Y[0]", PIN_DIR_OUTPUT}, {"Y", PIN_DIR_OUTPUT}},
         "Pin name \"Y\" (G, position 2) belongs to the same port as pin \"Y[0]\" (G, position 1)."},
        // A named slot whose card left its direction open.
        {{{"CARD_PIN", PIN_DIR_UNSPECIFIED}},
         "Pin \"CARD_PIN\" (G, position 1) has no direction: the card on this connector does not say whether it "
         "is an input or an output."},
    };
    const char* const invalid[] = {"",      "[5]",      "5V",    "A-B",     "A B",    "A[1][2]", "A[1]B",
                                   "A[x]",  "A[-1]",    "A[]",   "A]",      "A[1",    "A.B",     "\xC3\xA9t\xC3\xA9",
                                   "A$",    "A[2147483648]", "$NC", "A\"B", "A;B"};
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* name : invalid)
        all.push_back({{{name, PIN_DIR_INOUT}},
                       "Pin name \"" + std::string(name) +
                           "\" (G, position 1) is not a valid port name: it must begin with a letter or \"_\", hold "
                           "only letters, digits and \"_\", and may end in one index such as [0]."});
    // A placeholder left unmerged: active, without a name.
    all.push_back({{{"", PIN_DIR_UNSPECIFIED}},
                   "Pin name \"\" (G, position 1) is not a valid port name: it must begin with a letter or \"_\", "
                   "hold only letters, digits and \"_\", and may end in one index such as [0]."});

    for (const Case& c : all) {
        TempDir dir;
        MessageRecorder boxes;
        auto board = TinyBoard();
        TConnector* g = sample::Group(*board, "G");
        for (const auto& [name, dir_] : c.Pins) g->AddPin(sample::Pin(name, "Q1", dir_));
        TQuillon q;
        bool ok = q.Generate(board.get(), dir / "p.qpf");
        SCOPED_TRACE(c.Pins.front().first);
        if (c.Box.empty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Box});
            EXPECT_EQ(boxes.Boxes().at(0).Type, platform::MsgType::Error);
            EXPECT_FALSE(Exists(dir / "p.qpf"));
        }
    }
}

TEST(GenerateDriver, TheSameCardOnTwoHeadersWithEqualPrefixesIsRefused) {
    TempDir dir;
    MessageRecorder boxes;
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    sample::Locations loc;
    for (int h = 0; h < 2; ++h)
        sample::Master(board, h ? "GPIO_1" : "GPIO_0", "GPIO connect to GPIO Default", CONNECTOR_GPIO40,
                       CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + h, 40, sample::GpioCard("GPIO"), "", loc);
    TQuillon q;
    EXPECT_FALSE(q.Generate(&board, dir / "p.qpf"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Pin name \"GPIO[0]\" (GPIO_1, position 1) is already used by pin \"GPIO[0]\" "
                                 "(GPIO_0, position 1)."});
    EXPECT_FALSE(Exists(dir / "p.qpf"));
}

TEST(GenerateDriver, ProjectBaseNameMustBeSafe) {
    struct Case {
        const char* File;
        const char* Box;
    };
    const Case cases[] = {
        {".qpf", "Project Name cannot be empty."},
        {"", "Project Name cannot be empty."},
        {"my proj.qpf", "Project name \"my proj\" is not valid: it may hold only letters, digits and \"_\"."},
        {"my.proj.qpf", "Project name \"my.proj\" is not valid: it may hold only letters, digits and \"_\"."},
        {"a;rm.qpf", "Project name \"a;rm\" is not valid: it may hold only letters, digits and \"_\"."},
        {"bl\"ink.qpf", "Project name \"bl\"ink\" is not valid: it may hold only letters, digits and \"_\"."},
    };
    for (const Case& c : cases) {
        TempDir dir;
        MessageRecorder boxes;
        auto board = TinyBoard();
        TQuillon q;
        EXPECT_FALSE(q.Generate(board.get(), dir / c.File));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.Box});
        std::string listing;
        test_support::RunCommand("ls -A " + dir.Path(), &listing);
        EXPECT_EQ(listing, "") << c.File;
    }
}

// ---------------------------------------------------------------------------
// Verilog IP export

namespace {

const std::vector<std::string> kSi570 = {"si570_controller.v",   "clock_divider.v",    "edge_detector.v",
                                         "i2c_bus_controller.v", "i2c_controller.v",   "i2c_reg_controller.v",
                                         "initial_config.v"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(VerilogIp, EachBoardGetsTheFilesOfItsClockChips) {
    struct Case {
        const char* What;
        u8 Board;
        std::function<void(TMainBoard&)> Set;
        std::vector<std::string> Files;  // in export order
    };
    const Case cases[] = {
        {"Nellox_X1, PLL off", MAINBOARD_NELLOX_X1, [](TMainBoard&) {}, {"EXT_PLL_CTRL.v"}},
        {"Strelk, PLL on", MAINBOARD_STRELK, [](TMainBoard& b) { b.m_StrelkConfig.bExtPLL = 1; }, {"EXT_PLL_CTRL.v"}},
        {"Ulvaran, both CDCM not used, no Si570", MAINBOARD_ULVARAN,
         [](TMainBoard& b) { b.m_UlvaranConfig.nCdcm61004Index = b.m_UlvaranConfig.nCdcm61001Index = 1; },
         {}},
        {"Ulvaran, CDCM not used, Si570", MAINBOARD_ULVARAN,
         [](TMainBoard& b) {
             b.m_UlvaranConfig.nCdcm61004Index = b.m_UlvaranConfig.nCdcm61001Index = 1;
             b.m_UlvaranConfig.nSi570Index = 2;
         },
         kSi570},
        {"Ulvaran, one CDCM unchanged", MAINBOARD_ULVARAN,
         [](TMainBoard& b) { b.m_UlvaranConfig.nCdcm61004Index = 1; }, {"EXT_PLL_CTRL.v"}},
        {"Ulvaran, all", MAINBOARD_ULVARAN,
         [](TMainBoard& b) { b.m_UlvaranConfig.nSi570Index = 7; }, With({"EXT_PLL_CTRL.v"}, kSi570)},
        {"Vessamor, both", MAINBOARD_VESSAMOR,
         [](TMainBoard& b) {
             b.m_VessamorConfig.nSi570Index = 1;
             b.m_VessamorConfig.nCdcm61004Index = 3;
         },
         With(kSi570, {"CDCM6100x_Config.v"})},
        {"Vessamor, none", MAINBOARD_VESSAMOR, [](TMainBoard&) {}, {}},
        {"Tusvor, CDCM only", MAINBOARD_TUSVOR, [](TMainBoard& b) { b.m_TusvorConfig.nCdcm61004Index = 11; },
         {"CDCM6100x_Config.v"}},
        {"Tusvor, Si570 only", MAINBOARD_TUSVOR, [](TMainBoard& b) { b.m_TusvorConfig.nSi570Index = -1; }, kSi570},
        {"Hollent, PLL on", MAINBOARD_HOLLENT, [](TMainBoard& b) { b.m_HollentConfig.bExtPLL = 1; },
         {"Hollent_EXT_PLL_CTRL.v"}},
        {"Hollent, PLL off", MAINBOARD_HOLLENT, [](TMainBoard&) {}, {}},
        {"Elverin: another board's settings do not count", MAINBOARD_ELVERIN,
         [](TMainBoard& b) {
             b.m_HollentConfig.bExtPLL = 1;
             b.m_VessamorConfig.nSi570Index = 1;
             b.m_TusvorConfig.nCdcm61004Index = 1;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        MessageRecorder boxes;
        TMainBoard board;
        board.m_BoardId = c.Board;
        c.Set(board);
        TQuillon q;
        ASSERT_TRUE(q.ExportVerilogIp(&board, dir.Path()));
        EXPECT_TRUE(boxes.Boxes().empty());
        std::vector<std::string> expected = c.Files;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FilesIn(dir.Path()), expected);
        // Each file holds its resource byte for byte.
        for (const std::string& file : c.Files) {
            std::string resource = file == "Hollent_EXT_PLL_CTRL.v" ? "Hollent_EXT_PLL_CTRL"
                                                                    : platform::ChangeFileExt(file, "") + "_VERILOG";
            const platform::Resource* r = platform::FindResource(resource);
            ASSERT_NE(r, nullptr) << resource;
            EXPECT_EQ(ReadFile(dir / file), std::string(reinterpret_cast<const char*>(r->Data), r->Size)) << file;
        }
    }
}

TEST(VerilogIp, AFailedExportStopsAtOnce) {
    TempDir dir;
    MessageRecorder boxes;
    auto board = TinyBoard(MAINBOARD_VESSAMOR);
    board->m_VessamorConfig.nSi570Index = 1;
    board->m_VessamorConfig.nCdcm61004Index = 1;
    test_support::WriteFile(dir / "clock_divider.v", "old");
    BlockWith(dir / "edge_detector.v");
    TQuillon q;
    EXPECT_FALSE(q.Generate(board.get(), dir / "p.qpf"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to export verilog IP"});
    EXPECT_EQ(boxes.Boxes().at(0).Type, platform::MsgType::Error);
    EXPECT_EQ(q.FailureReason(), "Could not write edge_detector.v: " + std::string(std::strerror(EISDIR)));
    // Nothing of the project is written; the older file stays.
    EXPECT_EQ(ReadFile(dir / "clock_divider.v"), "old");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"clock_divider.v", "edge_detector.v"}));
}

TEST(VerilogIp, ExportResourceCopiesBytesAndRefusesUnknownNames) {
    TempDir dir;
    TQuillon q;
    const platform::Resource* r = platform::FindResource("EXT_PLL_CTRL_VERILOG");
    ASSERT_NE(r, nullptr);
    test_support::WriteFile(dir / "x.v", std::string(r->Size + 500, 'x'));
    EXPECT_TRUE(q.ExportResource(dir / "x.v", "ext_pll_ctrl_verilog"));  // any case
    EXPECT_EQ(ReadFile(dir / "x.v"), std::string(reinterpret_cast<const char*>(r->Data), r->Size));
    // Unknown resource: false, and the old file stays.
    test_support::WriteFile(dir / "y.v", "old");
    EXPECT_FALSE(q.ExportResource(dir / "y.v", "NO_SUCH_VERILOG"));
    EXPECT_EQ(ReadFile(dir / "y.v"), "old");
    EXPECT_FALSE(q.ExportResource(dir / "missing/z.v", "EXT_PLL_CTRL_VERILOG"));
}

// Every card table, merged as the forms merge it, passes the pin-name check:
// the check refuses only names no card writes (the Rovany names "[0]" become
// names only behind a prefix).
TEST(GenerateDriver, PinNameCheckAcceptsEveryCardTable) {
    const int slots[] = {0, HSMC_PIN_NUM, KVIR_PIN_NUM, GPIO_PIN_NUM, 2 * GPIO_PIN_NUM, DDR2_SODIMM_PIN_NUM,
                         DDR3_SODIMM_PIN_NUM, FMC_HPC_PIN_NUM, 0};
    const u8 boards[] = {MAINBOARD_QUENLO, MAINBOARD_LUMBRID, MAINBOARD_NELLOX_X1, MAINBOARD_ROVANY,
                         MAINBOARD_STRELK, MAINBOARD_ELVERIN};
    int merged = 0;
    for (u8 boardId : boards) {
        for (int id = -int(DAUGHTER_DDR3_SODIMM); id <= 70; ++id) {
            int card = id < 0 ? -id : id;
            if (id < 0 && card != DAUGHTER_DDR2_SODIMM && card != DAUGHTER_DDR3_SODIMM) continue;
            u8 type = TDaughterBoard::ConnectorTypeOf(card);
            if (type == CONNECTOR_NONE || slots[type] == 0) continue;
            for (const char* prefix : {"", "P1_"}) {
                if (*prefix == '\0' && boardId == MAINBOARD_ROVANY && card == DAUGHTER_GPIO_DEFAULT) continue;
                TMainBoard board;
                board.m_BoardId = boardId;
                sample::Locations loc;
                TConnector* master = sample::PlaceholderMaster(board, "M", "", type, 1, slots[type], loc);
                if (!sample::Attach(board, master, id, 0, prefix)) continue;  // a card without a table
                ++merged;
                MessageRecorder boxes;
                TQuillon q;
                EXPECT_TRUE(q.CheckPinNames(&board, "/x/p.qpf")) << "card " << id << " on board " << int(boardId);
                EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Texts().front());
            }
        }
    }
    EXPECT_GT(merged, 400);
}

// ---------------------------------------------------------------------------
// What stands in the project folder under a project file's name

// Links there (to files outside the folder, or to nothing), a FIFO and a hard
// link are replaced by the project's files; nothing outside the folder is
// written or created, and nothing waits.
TEST(GenerateDriver, ProjectFilesReplaceLinksAndNeverWriteOutsideTheFolder) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string folder = dir / "project/";
    ASSERT_TRUE(platform::ForceDirectories(folder));
    ASSERT_TRUE(platform::ForceDirectories(dir / "outside/"));
    const std::vector<std::string> files = {"p.qpf", "p.qsf", "p.v", "p.sdc", "p.htm", "EXT_PLL_CTRL.v"};
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string outside = dir / ("outside/" + files[i]);
        const std::string name = folder + files[i];
        switch (i % 3) {
        case 0:  // a link to an existing file
            test_support::WriteFile(outside, "outside");
            fs::create_symlink(outside, name);
            break;
        case 1:  // a link to nothing yet
            fs::create_symlink(outside, name);
            break;
        default:  // a hard link
            test_support::WriteFile(outside, "outside");
            fs::create_hard_link(outside, name);
            break;
        }
    }
    fs::remove(folder + "p.sdc");
    ASSERT_EQ(mkfifo((folder + "p.sdc").c_str(), 0600), 0);

    MessageRecorder boxes;
    auto board = TinyBoard(MAINBOARD_NELLOX_X1);
    TQuillon q;
    ASSERT_TRUE(q.Generate(board.get(), folder + "p.qpf"));
    EXPECT_TRUE(boxes.Boxes().empty());
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + file))) << file;
        EXPECT_NE(ReadFile(folder + file), "outside") << file;
        const std::string outside = dir / ("outside/" + file);
        if (fs::exists(outside)) {
            EXPECT_EQ(ReadFile(outside), "outside") << file;
        }
    }
    EXPECT_EQ(FilesIn(dir / "outside"), (std::vector<std::string>{"EXT_PLL_CTRL.v", "p.qpf", "p.sdc", "p.v"}));
}
