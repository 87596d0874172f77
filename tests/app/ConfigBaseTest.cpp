// The settings template: .cfg files, card lists, the project dialog and the
// card-attaching operations.
#include <filesystem>

#include "AppTestSupport.h"
#include "app/ConfigBase.h"
#include "boards/cyclone_v/CONFIG_ELVERIN.h"

using namespace app_test;

namespace {

using TElverinSettings = TConfigBase<ELVERIN_CONFIG>;

TEST_F(AppTest, CfgFilesAreTakenOnlyWithTheBoardsLengthAndHead) {
    ELVERIN_CONFIG good = ElverinDefaults();
    SetRecordText(good.szProjectName, "from_file");
    ELVERIN_CONFIG otherBoard = good;  // a Corvale record has the same length
    otherBoard.BoardId = MAINBOARD_CORVALE;
    ELVERIN_CONFIG otherSize = good;
    otherSize.Size = 408;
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
        TElverinSettings settings(MAINBOARD_ELVERIN);
        settings.m_Config = ElverinDefaults();
        test_support::WriteFile(dir / "x.cfg", c.bytes);
        EXPECT_EQ(settings.Load(dir / "x.cfg"), c.accepted) << c.what;
        EXPECT_EQ(RecordText(settings.m_Config.szProjectName), c.accepted ? "from_file" : "Elverin") << c.what;
    }
    TElverinSettings settings(MAINBOARD_ELVERIN);
    EXPECT_FALSE(settings.Load(dir / "missing.cfg"));
    std::filesystem::create_directory(dir / "folder.cfg");
    EXPECT_FALSE(settings.Load(dir / "folder.cfg"));
    // The form's validity test may refuse a record too.
    settings.m_IsValid = [](const ELVERIN_CONFIG& c) { return c.nGpioDaughterId[0] < 100; };
    good.nGpioDaughterId[0] = 200;
    test_support::WriteFile(dir / "x.cfg", Bytes(good));
    EXPECT_FALSE(settings.Load(dir / "x.cfg"));
    EXPECT_TRUE(boxes.Texts().empty());  // loading is silent
}

TEST_F(AppTest, SavingWritesTheRecordWholeOrKeepsTheOldFile) {
    TElverinSettings settings(MAINBOARD_ELVERIN);
    settings.m_Config = ElverinDefaults();
    const std::string path = dir / "board.cfg";
    ASSERT_TRUE(settings.Save(path));
    EXPECT_EQ(test_support::ReadFile(path), Bytes(settings.m_Config));
    TElverinSettings reader(MAINBOARD_ELVERIN);
    EXPECT_TRUE(reader.Load(path));

    // Where the temporary file would go stands a folder: the save fails and
    // the old file stays as it was.
    const std::string before = test_support::ReadFile(path);
    std::filesystem::create_directory(path + ".tmp~");
    SetRecordText(settings.m_Config.szProjectName, "newer");
    EXPECT_FALSE(settings.Save(path));
    EXPECT_EQ(test_support::ReadFile(path), before);
    EXPECT_FALSE(settings.Save(dir / "no_such_folder/board.cfg"));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Failed to create file.", "Failed to create file."}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Error);
}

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

TEST_F(AppTest, ProjectFolderIsMadeBeforeTheDialogEvenWhenCancelled) {
    TElverinSettings settings(MAINBOARD_ELVERIN);
    ui::TForm owner(nullptr);
    ui::TSaveDialog dialog(&owner);
    const std::string folder = dir / "CodeGenerated/Elverin/test/";
    script().CancelFileDialog();
    EXPECT_EQ(settings.GetProjectFileName(&dialog, "Elverin", "test"), "");
    EXPECT_TRUE(platform::DirectoryExists(folder));
    const auto shown = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].InitialDir, folder);
    EXPECT_EQ(shown[0].Filter, "Quartus Project File (*.qpf)|*.QPF");
    EXPECT_EQ(shown[0].FilterIndex, 1);
    EXPECT_EQ(shown[0].DefaultExt, "qpf");
    EXPECT_EQ(shown[0].FileName, "test.qpf");

    script().ChooseFile(folder + "test.qpf");
    EXPECT_EQ(settings.GetProjectFileName(&dialog, "Elverin", "test"), folder + "test.qpf");
}

TEST_F(AppTest, CardsThatCannotBeAttachedFailWithoutAbort) {
    ELVERIN_CONFIG config = ElverinDefaults();
    config.bOSC = config.bLED = config.bButton = config.bSwitch = config.bADC = config.bArduino = 0;
    config.nGpioDaughterId[GPIO_0] = DAUGHTER_VX8;  // a master on GPIO_0 only
    TMainBoard board;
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
    for (int i = 0; i < master->PinCount(); ++i)
        if (const TPin* pin = master->GetPin(i)) prefixed = prefixed || pin->Name().rfind("cam_", 0) == 0;
    EXPECT_TRUE(prefixed);
}

}  // namespace
