// The settings template: .cfg files, card lists, the project dialog and the
// card-attaching operations.
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "AppTestSupport.h"
#include "app/ConfigBase.h"
#include "boards/cyclone_v/CONFIG_ELVERIN.h"

using namespace app_test;

namespace {

using TElverinSettings = TConfigBase<ELVERIN_CONFIG>;

// Load accepts a file only when its byte count equals the record and its BoardId and Size fields
// match the board's. Every refused case must leave m_Config as it was, so a project name that is
// still "Elverin" shows that nothing was copied in.
TEST_F(AppTest, CfgFilesAreTakenOnlyWithTheBoardsLengthAndHead) {
    ELVERIN_CONFIG good = ElverinDefaults();
    SetRecordText(good.szProjectName, "from_file");
    // Only BoardId differs, so the length check alone would pass this record; refusing it shows
    // that the id is compared too.
    ELVERIN_CONFIG otherBoard = good;  // a Corvale record has the same length
    otherBoard.BoardId = MAINBOARD_CORVALE;
    ELVERIN_CONFIG otherSize = good;
    otherSize.Size = 408;
    // what labels a failure, bytes is the whole file content written to disk, and accepted is the
    // expected result of Load.
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"the record", Bytes(good), true},
        {"one byte short", Bytes(good).substr(0, 403), false},
        {"one byte long", Bytes(good) + '\0', false},
        {"another board's id", Bytes(otherBoard), false},
        {"another size field", Bytes(otherSize), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        // Each case gets new settings holding the defaults, so a refused load can be told apart
        // from an accepted one by the project name.
        TElverinSettings settings(MAINBOARD_ELVERIN);
        settings.m_Config = ElverinDefaults();
        test_support::WriteFile(dir / "x.cfg", c.bytes);
        EXPECT_EQ(settings.Load(dir / "x.cfg"), c.accepted) << c.what;
        EXPECT_EQ(RecordText(settings.m_Config.szProjectName), c.accepted ? "from_file" : "Elverin") << c.what;
    }
    TElverinSettings settings(MAINBOARD_ELVERIN);
    // A missing path and a directory named like a .cfg file are both refused with false, and
    // neither shows a box.
    EXPECT_FALSE(settings.Load(dir / "missing.cfg"));
    std::filesystem::create_directory(dir / "folder.cfg");
    EXPECT_FALSE(settings.Load(dir / "folder.cfg"));
    // Looked at before it is read: a 3 GB file (that takes no room), a FIFO
    // no one writes to and an endless device are refused at once.
    test_support::WriteFile(dir / "huge.cfg", "");
    // resize_file on an empty file makes a sparse file of 3 << 30 = 3221225472 bytes, so its size
    // can be known without reading or storing any data.
    std::filesystem::resize_file(dir / "huge.cfg", 3ull << 30);
    // A FIFO with no writer never delivers data; the test would hang rather than fail if Load
    // waited on it.
    ASSERT_EQ(mkfifo((dir / "fifo.cfg").c_str(), 0600), 0);
    // The link resolves to a character device that yields zeros without end, so a read-until-end
    // would never stop.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.cfg");
    for (const char* name : {"huge.cfg", "fifo.cfg", "zero.cfg"}) {
        // The defaults are reset before each name, so any bytes read by a refused load would show
        // in the project name.
        settings.m_Config = ElverinDefaults();
        EXPECT_FALSE(settings.Load(dir / name)) << name;
        EXPECT_EQ(RecordText(settings.m_Config.szProjectName), "Elverin") << name;
    }
    // The form's validity test may refuse a record too.
    settings.m_IsValid = [](const ELVERIN_CONFIG& c) { return c.nGpioDaughterId[0] < 100; };
    good.nGpioDaughterId[0] = 200;
    test_support::WriteFile(dir / "x.cfg", Bytes(good));
    EXPECT_FALSE(settings.Load(dir / "x.cfg"));
    // None of the loads in this test, accepted or refused, put up a message box.
    EXPECT_TRUE(boxes.Texts().empty());  // loading is silent
}

// A "default.cfg" that is no settings file does not stop the program from
// starting: the form starts with its defaults, without waiting.
TEST_F(AppTest, StartUpTakesTheDefaultsWhenDefaultCfgIsNoSettingsFile) {
    // A sparse 3 GiB file that the third maker links default.cfg to.
    const std::string huge = dir / "huge";
    test_support::WriteFile(huge, "");
    std::filesystem::resize_file(huge, 3ull << 30);
    // Each maker puts something at the default.cfg path that is not a readable settings record: a
    // FIFO, a link to /dev/zero, or a link to the huge file.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(mkfifo(DefaultCfg().c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", DefaultCfg()); },
        [&] { std::filesystem::create_symlink(huge, DefaultCfg()); },
    };
    for (const auto& make : makers) {
        // mkfifo and create_symlink both fail when the path already exists, so the previous
        // round's entry is removed first.
        std::filesystem::remove(DefaultCfg());
        make();
        // Start reads default.cfg; a blocking read here would stall the test instead of letting it
        // reach the name check.
        TFormElverin& form = Start();
        EXPECT_EQ(form.EditProjectName->Text(), "Elverin");
        Stop();
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

// Save writes exactly the record's bytes; when the write fails it shows a box and leaves the
// previous file content in place.
TEST_F(AppTest, SavingWritesTheRecordWholeOrKeepsTheOldFile) {
    TElverinSettings settings(MAINBOARD_ELVERIN);
    settings.m_Config = ElverinDefaults();
    const std::string path = dir / "board.cfg";
    ASSERT_TRUE(settings.Save(path));
    EXPECT_EQ(test_support::ReadFile(path), Bytes(settings.m_Config));
    TElverinSettings reader(MAINBOARD_ELVERIN);
    EXPECT_TRUE(reader.Load(path));

    // The disk takes only part of the record: "Failed to write file.", and the
    // old file stays as it was.
    const std::string before = test_support::ReadFile(path);
    SetRecordText(settings.m_Config.szProjectName, "newer");
    {
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        // A 100-byte limit is below the record's length, so the write is cut short partway
        // through.
        small.rlim_cur = 100;
        // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring
        // it makes the write fail with an error instead.
        void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = settings.Save(path);
        // The limit and the handler are restored right after Save, before any check runs, so later
        // writes in this process are not capped.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
    }
    // Equality with the earlier bytes shows the failed save left the existing file unchanged.
    EXPECT_EQ(test_support::ReadFile(path), before);
    EXPECT_FALSE(settings.Save(dir / "no_such_folder/board.cfg"));
    // The boxes come in the order of the failures: the cut-short write first, then the missing
    // folder.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Failed to write file.", "Failed to create file."}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Error);
    EXPECT_EQ(boxes.Boxes()[1].Type, platform::MsgType::Error);
    // No temporary file is left behind.
    int entries = 0;
    // Every entry except quillon.INI is counted (the bool adds 0 or 1), so board.cfg must be the
    // only one.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) entries += e.path().filename() != "quillon.INI";
    EXPECT_EQ(entries, 1);
}

// A read-only settings file is not replaced; a link is saved through to the
// file it names and stays a link; a new file gets the usual mode, an old one
// keeps its own.
TEST_F(AppTest, SavingKeepsReadOnlyFilesAndLinks) {
    namespace fs = std::filesystem;
    TElverinSettings settings(MAINBOARD_ELVERIN);
    settings.m_Config = ElverinDefaults();
    // stat follows links, and the 07777 mask keeps the permission bits together with setuid,
    // setgid and sticky.
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    };

    const std::string readOnly = dir / "read_only.cfg";
    test_support::WriteFile(readOnly, "old settings");
    // Mode 0444 makes the file read-only; Save must refuse with "Failed to create file." and
    // change neither the content nor the mode.
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    EXPECT_FALSE(settings.Save(readOnly));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to create file."});
    EXPECT_EQ(test_support::ReadFile(readOnly), "old settings");
    EXPECT_EQ(modeOf(readOnly), 0444u);
    boxes.Clear();

    ASSERT_TRUE(platform::ForceDirectories(dir / "kept/"));
    const std::string real = dir / "kept/real.cfg";
    test_support::WriteFile(real, "old");
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    // The link target is relative, so it resolves against dir, the folder that holds the link.
    fs::create_symlink("kept/real.cfg", dir / "link.cfg");
    // Saving through the link leaves link.cfg as a link, puts the record into real.cfg and keeps
    // real.cfg's own 0600 mode.
    ASSERT_TRUE(settings.Save(dir / "link.cfg"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link.cfg")));
    EXPECT_EQ(test_support::ReadFile(real), Bytes(settings.m_Config));
    EXPECT_EQ(modeOf(real), 0600u);

    // A fixed umask of 022 makes the new file's mode predictable; umask returns the previous mask,
    // which is put back right after.
    const mode_t mask = umask(022);
    ASSERT_TRUE(settings.Save(dir / "fresh.cfg"));
    umask(mask);
    // Example: the requested 0666 with 022 masked off gives 0644.
    EXPECT_EQ(modeOf(dir / "fresh.cfg"), 0644u);
    EXPECT_TRUE(boxes.Texts().empty());
}

// BuildDaughterList fills m_DaughterId[0, m_nDaughterCount) with the card ids for a connector
// type, transceiver flag and voltage. Id 0 comes first in every list, and the transceiver KVIR
// list is the plain one plus 21, 22 and 23.
TEST_F(AppTest, CardListsFollowTypeTransceiverAndVoltage) {
    struct Case {
        u8 type;
        bool xcvr;
        u8 voltage;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {CONNECTOR_GPIO40, false, VOLTAGE_2V5, {0, 1, 12, 13, 46, 52, 53}},
        {CONNECTOR_GPIO40, false, VOLTAGE_3V3, {0, 1, 12, 13, 46, 52, 53}},
        {CONNECTOR_GPIO80, false, VOLTAGE_2V5, {0, 1, 11, 12, 13, 46, 52, 53}},
        {CONNECTOR_KVIR, false, VOLTAGE_2V5, {0, 5, 6, 7, 8, 15, 20}},
        {CONNECTOR_KVIR, true, VOLTAGE_2V5, {0, 5, 6, 7, 8, 15, 20, 21, 22, 23}},
        {CONNECTOR_HSMC, false, VOLTAGE_2V5, {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36}},
        {CONNECTOR_HSMC, false, VOLTAGE_3V3, {0, 17, 48, 49, 50}},
        {CONNECTOR_HSMC, false, VOLTAGE_1V8, {0, 17}},
        {CONNECTOR_FMC_HPC, false, VOLTAGE_2V5, {0, 39, 40, 41, 42, 43, 44, 45}},
    };
    for (const Case& c : cases) {
        TElverinSettings settings(MAINBOARD_ELVERIN);
        settings.BuildDaughterList(c.type, c.xcvr, c.voltage);
        std::vector<int> ids(settings.m_DaughterId, settings.m_DaughterId + settings.m_nDaughterCount);
        EXPECT_EQ(ids, c.ids) << int(c.type) << " xcvr " << c.xcvr << " voltage " << int(c.voltage);
    }
}

// GetProjectFileName creates CodeGenerated/<board>/<project>/ under dir before it shows the
// dialog, so the folder remains even when the user cancels and "" is returned.
TEST_F(AppTest, ProjectFolderIsMadeBeforeTheDialogEvenWhenCancelled) {
    TElverinSettings settings(MAINBOARD_ELVERIN);
    ui::TForm owner(nullptr);
    ui::TSaveDialog dialog(&owner);
    const std::string folder = dir / "CodeGenerated/Elverin/test/";
    // The script answers the next file dialog; here it cancels.
    script().CancelFileDialog();
    EXPECT_EQ(settings.GetProjectFileName(&dialog, "Elverin", "test"), "");
    EXPECT_TRUE(platform::DirectoryExists(folder));
    // Shown records the settings each save dialog was opened with: folder, filter, default
    // extension and file name.
    const auto shown = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].InitialDir, folder);
    EXPECT_EQ(shown[0].Filter, "Quartus Project File (*.qpf)|*.QPF");
    EXPECT_EQ(shown[0].FilterIndex, 1);
    EXPECT_EQ(shown[0].DefaultExt, "qpf");
    EXPECT_EQ(shown[0].FileName, "test.qpf");

    // With a file chosen, the same call returns the full path of the chosen .qpf.
    script().ChooseFile(folder + "test.qpf");
    EXPECT_EQ(settings.GetProjectFileName(&dialog, "Elverin", "test"), folder + "test.qpf");
}

// Each Attach operation returns false on a mismatch, and the board stays usable for a later attach
// that fits.
TEST_F(AppTest, CardsThatCannotBeAttachedFailWithoutAbort) {
    ELVERIN_CONFIG config = ElverinDefaults();
    config.bOSC = config.bLED = config.bButton = config.bSwitch = config.bADC = config.bArduino = 0;
    config.nGpioDaughterId[GPIO_0] = DAUGHTER_VX8;  // a master on GPIO_0 only
    TMainBoard board;
    // The board must be built from the record before any card can be attached to it.
    ASSERT_TRUE(CONFIG_ELVERIN(&board, config));
    TElverinSettings settings(MAINBOARD_ELVERIN);
    // Wrong type, no master, a card without pin table.
    EXPECT_FALSE(settings.AttachGpioDaughter(&board, DAUGHTER_HSMC_DEFAULT, MASTER_CONN_GPIO_0, "x_"));
    EXPECT_FALSE(settings.AttachGpioDaughter(&board, DAUGHTER_VX8, MASTER_CONN_GPIO_1, "x_"));
    EXPECT_FALSE(settings.AttachHsmcOrKvirDaughter(&board, DAUGHTER_KVIR_DEFAULT, MASTER_CONN_GPIO_0, ""));
    EXPECT_FALSE(settings.AttachFmcDaughter(&board, DAUGHTER_FMC_HPC_ALTERA, MASTER_CONN_GPIO_0, ""));
    EXPECT_FALSE(settings.AttachDdr3Sodimm(&board, MASTER_CONN_DDR3_SODIMM, true, IOSTD_1V5, IOSTD_1V5, "mem_"));
    // A fitting card merges with its prefix.
    ASSERT_TRUE(settings.AttachGpioDaughter(&board, DAUGHTER_VX8, MASTER_CONN_GPIO_0, "cam_"));
    TConnector* master = board.FindMasterConnector(MASTER_CONN_GPIO_0);
    ASSERT_NE(master, nullptr);
    bool prefixed = false;
    // rfind(prefix, 0) == 0 tests whether the name starts with the prefix; positions where GetPin
    // returns null are skipped.
    for (int i = 0; i < master->PinCount(); ++i)
        if (const TPin* pin = master->GetPin(i)) prefixed = prefixed || pin->Name().rfind("cam_", 0) == 0;
    EXPECT_TRUE(prefixed);
}

}  // namespace
