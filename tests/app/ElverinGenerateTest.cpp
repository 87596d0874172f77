// The Generate road of the Elverin form: the project dialog, the generated
// files, the boxes after success and failure, and the header rules.
#include <cerrno>
#include <filesystem>
#include <map>

#include "AppTestSupport.h"

using namespace app_test;

namespace {

enum { NONE = 0, GPIO_DEFAULT = 1, VX8 = 2, PUJ = 3 };

const char* const kHpsNotice =
    "===== HPS System warning =====\r\nTo prevent any errors while compiling your Quartus project, \r\n"
    "please add the Altera HPS IP to your design.\r\n";

class ElverinGenerateTest : public AppTest {
protected:
    // Clicks Generate and confirms the proposed .qpf in the project folder.
    std::string Generate(TFormElverin& form) {
        const std::string name = form.EditProjectName->Text();
        const std::string qpf = dir / ("CodeGenerated/Elverin/" + name + "/" + name + ".qpf");
        script().ChooseFile(qpf);
        form.ButtonGen->UserClick();
        return qpf;
    }
    static std::string Success(const std::string& qpf) {
        return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
               platform::ExtractFilePath(qpf);
    }
};

TEST_F(ElverinGenerateTest, SuccessWritesTheProjectAndShowsTheBoxes) {
    TFormElverin& form = Start();
    const std::string qpf = Generate(form);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Information);
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(platform::FileExists(platform::ChangeFileExt(qpf, ext))) << ext;
    const auto dialogs = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].InitialDir, dir / "CodeGenerated/Elverin/Elverin/");
    EXPECT_EQ(dialogs[0].FileName, "Elverin.qpf");
    EXPECT_EQ(dialogs[0].Filter, "Quartus Project File (*.qpf)|*.QPF");
    const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    EXPECT_TRUE(Contains(qsf, "PIN_V11 -to FPGA_CLK1_50"));
    EXPECT_FALSE(Contains(qsf, "HPS_"));

    // With HPS: the success box, then the HPS notice.
    boxes.Clear();
    form.CheckBoxHPS->UserClick();
    form.EditProjectName->UserType("with_hps");
    const std::string second = Generate(form);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(second), kHpsNotice}));
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(second, ".qsf")), "HPS_DDR3_ADDR[0]"));
    // Generate does not touch the form's record.
    EXPECT_EQ(RecordText(form.m_Setting.m_Config.szProjectName), "Elverin");
}

TEST_F(ElverinGenerateTest, CancelledDialogLeavesOnlyTheFolder) {
    TFormElverin& form = Start();
    form.EditProjectName->UserType("later");
    script().CancelFileDialog();
    form.ButtonGen->UserClick();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(platform::DirectoryExists(dir / "CodeGenerated/Elverin/later/"));
    EXPECT_FALSE(platform::FileExists(dir / "CodeGenerated/Elverin/later/later.qpf"));
}

// The failure box names the project file and, on a line of its own, the file
// that could not be written with the system's reason.
TEST_F(ElverinGenerateTest, FailureNamesTheProjectFileAndWhy) {
    TFormElverin& form = Start();
    // The user picks a file in a folder that does not exist.
    script().ChooseFile(dir / "gone/elsewhere.qpf");
    form.ButtonGen->UserClick();
    const auto texts = boxes.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Failed to generate Quartus project: elsewhere.qpf.\r\n"
                            "Could not write elsewhere.qpf: No such file or directory");
    EXPECT_EQ(boxes.Boxes().back().Type, platform::MsgType::Error);

    // The report meets a full disk over an older project: its box, and the
    // older project stays byte for byte.
    const std::string folder = platform::ExtractFilePath(Generate(form));
    auto snapshot = [&folder] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files[e.path().filename().string()] = test_support::ReadFile(e.path().string());
        return files;
    };
    const auto older = snapshot();
    ASSERT_EQ(older.size(), 5u);
    boxes.Clear();
    platform::FailWritesForTesting("Elverin.htm", ENOSPC);
    Generate(form);
    platform::FailWritesForTesting("", 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: Elverin.qpf.\r\n"
                                                      "Could not write Elverin.htm: No space left on device"});
    EXPECT_EQ(snapshot(), older);

    // The generator's own name check refuses a project name it cannot use.
    boxes.Clear();
    script().ChooseFile(dir / "CodeGenerated/Elverin/Elverin/bad-name.qpf");
    form.ButtonGen->UserClick();
    ASSERT_GE(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts().back(), "Failed to generate Quartus project: bad-name.qpf.");
}

TEST_F(ElverinGenerateTest, HeaderCardsGoOnTheirHeaders) {
    struct Case {
        const char* what;
        int card0;
        const char* prefix0;
        int card1;
        const char* prefix1;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"both GPIO Default without prefixes get the base names GPIO_0 and GPIO_1",
         GPIO_DEFAULT, "", GPIO_DEFAULT, "",
         {"PIN_V12 -to GPIO_0[0]", "PIN_AE12 -to GPIO_0[35]", "PIN_Y15 -to GPIO_1[0]", "PIN_AC22 -to GPIO_1[35]"},
         {"-to GPIO[0]"}},
        {"prefixes in front of the card's names", GPIO_DEFAULT, "a_", GPIO_DEFAULT, "b_",
         {"PIN_V12 -to a_", "PIN_Y15 -to b_"}, {"-to GPIO_0[0]"}},
        {"a card on GPIO-1 only", NONE, "", VX8, "cam_", {"PIN_Y15 -to cam_"}, {"PIN_V12 "}},
        {"different cards, one prefix", PUJ, "x_", VX8, "", {"PIN_V12 -to x_"}, {"PIN_Y15 -to x_"}},
    };
    TFormElverin& form = Start();
    int n = 0;
    for (const Case& c : cases) {
        boxes.Clear();
        form.EditProjectName->UserType(platform::Format("headers_%d", n++));
        form.ComboBoxGpio0->UserSelect(c.card0);
        form.EditPrefixGpio0->UserType(c.prefix0);
        form.ComboBoxGpio1->UserSelect(c.card1);
        form.EditPrefixGpio1->UserType(c.prefix1);
        const std::string qpf = Generate(form);
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)}) << c.what;
        const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
        for (const std::string& p : c.present) EXPECT_TRUE(Contains(qsf, p)) << c.what << ": " << p;
        for (const std::string& p : c.absent) EXPECT_FALSE(Contains(qsf, p)) << c.what << ": " << p;
    }
}

}  // namespace
