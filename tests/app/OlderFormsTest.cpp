// What the six older board forms share: "default.cfg" written whenever the
// form is destroyed and taken back only from the same board, Save and Load
// Setting of the raw record, and a Generate that shows no box when it
// succeeds.
#include <cstring>
#include <filesystem>

#include "OlderFormSupport.h"

using namespace app_test;
using older_form::OlderFormTest;

namespace {

struct Board {
    MAINBOARD_ID Id;
    const char* Word;  // default project name and project folder
    size_t Size;       // record size
};

const Board kBoards[] = {
    {MAINBOARD_QUENLO, "Quenlo", 408}, {MAINBOARD_TAVREL, "Tavrel", 404}, {MAINBOARD_PASHTEL, "Pashtel", 272},
    {MAINBOARD_DRUMAK, "Drumak", 408}, {MAINBOARD_HAVRIN, "Havrin", 416}, {MAINBOARD_JOSTEL, "Jostel", 416},
};

class OlderForms : public OlderFormTest {
protected:
    TBoardFormBase& Show(const Board& b) { return Open<TBoardFormBase>(b.Id); }

    // The head and the project name of a saved record.
    static void ExpectRecord(const std::string& bytes, const Board& b, const std::string& project) {
        ASSERT_EQ(bytes.size(), b.Size);
        EXPECT_EQ(u8(bytes[0]), b.Id);
        i32 size = 0;
        std::memcpy(&size, bytes.data() + 4, 4);
        EXPECT_EQ(size, static_cast<i32>(b.Size));
        EXPECT_EQ(std::string(bytes.c_str() + 8), project);
    }
};

TEST_F(OlderForms, DefaultCfgIsWrittenWheneverTheFormIsDestroyed) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.Word);
        platform::DeleteFileIfExists(DefaultCfg());
        TBoardFormBase& form = Show(b);
        EXPECT_EQ(form.EditProjectName->Text(), b.Word);
        form.EditProjectName->UserType("on_change");
        // Another board chosen: this form goes and leaves its settings.
        main->ShowBoard(MAINBOARD_ELVERIN);
        ExpectRecord(test_support::ReadFile(DefaultCfg()), b, "on_change");
        // Shown again, it takes them back.
        TBoardFormBase& again = Show(b);
        EXPECT_EQ(again.EditProjectName->Text(), "on_change");
        // Exit closes the program; the form writes when the main window goes.
        again.EditProjectName->UserType("at_exit");
        EXPECT_TRUE(again.ButtonExit->UserClick());
        EXPECT_TRUE(ui::Application().Terminated());
        Stop();
        ExpectRecord(test_support::ReadFile(DefaultCfg()), b, "at_exit");
        EXPECT_TRUE(boxes.Texts().empty());
        ui::Application().ResetForTesting();
    }
}

// One "default.cfg" serves every board, but a board takes only its own
// record: the other board of the same record size starts from its defaults.
TEST_F(OlderForms, AnotherBoardsDefaultCfgOfTheSameSizeIsNotTaken) {
    const std::pair<Board, Board> pairs[] = {{kBoards[0], kBoards[3]},
                                             {kBoards[3], kBoards[0]},
                                             {kBoards[4], kBoards[5]},
                                             {kBoards[5], kBoards[4]}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(std::string(first.Word) + " then " + second.Word);
        platform::DeleteFileIfExists(DefaultCfg());
        Show(first).EditProjectName->UserType("first_board");
        EXPECT_EQ(Show(second).EditProjectName->Text(), second.Word);
        // The second board wrote its own file on leaving: the first one
        // starts from its defaults too.
        EXPECT_EQ(Show(first).EditProjectName->Text(), first.Word);
    }
    // Tavrel's 404 bytes are those of Elverin's record as well.
    ELVERIN_CONFIG elverin = ElverinDefaults();
    SetRecordText(elverin.szProjectName, "from_elverin");
    test_support::WriteFile(DefaultCfg(), Bytes(elverin));
    EXPECT_EQ(Show(kBoards[1]).EditProjectName->Text(), "Tavrel");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(OlderForms, SaveAndLoadSettingKeepTheRawRecord) {
    std::filesystem::create_directory(dir / "sets");
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.Word);
        boxes.Clear();
        TBoardFormBase& form = Show(b);
        const std::string file = dir / ("sets/" + std::string(b.Word) + ".cfg");
        form.EditProjectName->UserType("saved");
        script().ChooseFile(file);
        form.ButtonSave->UserClick();
        const std::string saved = test_support::ReadFile(file);
        ExpectRecord(saved, b, "saved");

        // Loaded back over other settings.
        form.EditProjectName->UserType("changed");
        script().ChooseFile(file);
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "saved");

        // A file of another length or of another board changes nothing and
        // shows nothing.
        std::string otherBoard = saved;
        otherBoard[0] = static_cast<char>(b.Id == MAINBOARD_QUENLO ? MAINBOARD_DRUMAK : MAINBOARD_QUENLO);
        test_support::WriteFile(dir / "sets/other.cfg", otherBoard);
        test_support::WriteFile(dir / "sets/short.cfg", saved.substr(1));
        test_support::WriteFile(dir / "sets/long.cfg", saved + '\0');
        form.EditProjectName->UserType("kept");
        for (const char* refused : {"sets/other.cfg", "sets/short.cfg", "sets/long.cfg"}) {
            script().ChooseFile(dir / refused);
            form.ButtonLoad->UserClick();
            EXPECT_EQ(form.EditProjectName->Text(), "kept") << refused;
        }
        EXPECT_TRUE(boxes.Texts().empty());

        // Save Setting validates first: an empty name saves nothing.
        form.EditProjectName->UserType("");
        form.ButtonSave->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Project Name cannot be empty."});
        EXPECT_EQ(script().Shown(ui::TShown::SaveDialog).size(), 1u);
    }
}

// The older forms confirm nothing after a successful Generate; a failure
// names the project file and why it failed.
TEST_F(OlderForms, GenerateShowsNoBoxOnSuccessAndNamesTheFileOnFailure) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.Word);
        boxes.Clear();
        TBoardFormBase& form = Show(b);
        const std::string qpf = Generate(form, b.Word);
        EXPECT_TRUE(boxes.Texts().empty());
        const auto dialogs = script().Shown(ui::TShown::SaveDialog);
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.back().InitialDir, dir / ("CodeGenerated/" + std::string(b.Word) + "/" + b.Word + "/"));
        EXPECT_EQ(dialogs.back().FileName, std::string(b.Word) + ".qpf");
        ExpectToolsAccept(qpf);

        script().ChooseFile(dir / "gone/elsewhere.qpf");
        form.ButtonGen->UserClick();
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts().back(), "Failed to generate Quartus project: elsewhere.qpf.\r\n"
                                        "Could not write elsewhere.qpf: No such file or directory");

        // A cancelled dialog stops silently; the folder is there.
        boxes.Clear();
        form.EditProjectName->UserType("later");
        script().CancelFileDialog();
        form.ButtonGen->UserClick();
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(platform::DirectoryExists(dir / ("CodeGenerated/" + std::string(b.Word) + "/later/")));
    }
}

// On the four two-header boards the 80-pin card chosen on GPIO-1 takes
// GPIO-0 too and is merged once, across both headers, with the prefix GPIO-0
// shows; two equal cards with equal prefixes are refused, empty ones too.
TEST_F(OlderForms, TheHeadersOfTheTwoHeaderBoards) {
    using namespace older_form;
    const struct {
        Board B;
        const char* FirstOfGpio0;  // the location of each header's position 1
        const char* FirstOfGpio1;
    } headers[] = {{kBoards[0], "AB12", "AB11"}, {kBoards[3], "A13", "H12"}, {kBoards[4], "D25", "K25"},
                   {kBoards[5], "T25", "AH14"}};
    for (const auto& h : headers) {
        SCOPED_TRACE(h.B.Word);
        boxes.Clear();
        TBoardFormBase& form = Show(h.B);
        ASSERT_EQ(form.m_pDaughterCombo.size(), 2u);
        ui::TComboBox* const* combo = form.m_pDaughterCombo.data();
        ui::TEdit* const* prefix = form.m_pPrefixEdit.data();
        combo[0]->UserSelect(GPIO_DEFAULT);
        combo[1]->UserSelect(GPIO_DEFAULT);
        form.ButtonSave->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kGpioClash});
        EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());

        boxes.Clear();
        prefix[1]->UserType("wide_");
        combo[1]->UserSelect(QOR);
        EXPECT_EQ(combo[0]->ItemIndex(), QOR);
        EXPECT_FALSE(combo[0]->Enabled());
        EXPECT_EQ(prefix[0]->Text(), "wide_");
        const std::string qsf = Qsf(Generate(form, h.B.Word));
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(Contains(qsf, "# GPIO_0_1, GPIO_0_1 connect to QOR - High Speed ADC/DAC"));
        EXPECT_TRUE(Contains(qsf, std::string("PIN_") + h.FirstOfGpio0 + " -to wide_"));
        EXPECT_TRUE(Contains(qsf, std::string("PIN_") + h.FirstOfGpio1 + " -to wide_"));
    }
}

// Scripts find the configuration labels by the names the form descriptions
// give them, and the peripheral check boxes have the descriptions' size.
TEST_F(OlderForms, LabelsAndCheckBoxesAsTheDescriptionsGiveThem) {
    struct Case {
        MAINBOARD_ID Id;
        std::vector<std::pair<const char*, const char*>> Labels;  // name, caption
        int BoxWidth, BoxHeight;                                  // 0: not given
    };
    const std::vector<std::pair<const char*, const char*>> gpio = {
        {"Label3", "Project Name:"}, {"Label1", "GPIO-0 Header"}, {"Label4", "Prefix Name:"},
        {"Label2", "GPIO-1 Header"}, {"Label5", "Prefix Name:"}};
    const Case cases[] = {
        {MAINBOARD_QUENLO, gpio, 0, 0},
        {MAINBOARD_DRUMAK, gpio, 160, 17},
        {MAINBOARD_HAVRIN, gpio, 160, 17},
        {MAINBOARD_JOSTEL, gpio, 160, 17},
        {MAINBOARD_TAVREL,
         {{"Label3", "Project Name:"}, {"Label1", "KVIR 2/3 Connector"}, {"Label4", "Prefix Name:"},
          {"Label2", "KVIR 1 Connector"}, {"Label5", "Prefix Name:"}},
         320, 17},
        {MAINBOARD_PASHTEL, {{"Label3", "Project Name:"}, {"Label1", "HSMC Connector"}, {"Label4", "Prefix Name:"}},
         320, 21},
    };
    for (const Case& c : cases) {
        TBoardFormBase& form = Open<TBoardFormBase>(c.Id);
        SCOPED_TRACE(form.Name());
        for (const auto& [name, caption] : c.Labels) {
            auto* label = form.Find<ui::TLabel>(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->Caption(), caption) << name;
            EXPECT_EQ(label->Parent(), form.GroupBox1) << name;
        }
        if (c.BoxWidth == 0) continue;
        for (ui::TCheckBox* box : form.BoundControls().Flags) {
            EXPECT_EQ(box->Width(), c.BoxWidth) << box->Name();
            EXPECT_EQ(box->Height(), c.BoxHeight) << box->Name();
        }
    }
}

}  // namespace
