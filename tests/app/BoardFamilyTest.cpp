// The family's shared behaviour that Elverin does not reach: the paired
// headers with the 80-pin card, and the per-board variants of the options.
// Told on a small test form with the record of a two-header board.
#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "model/ModelTestHelpers.h"

using namespace app_test;

namespace {

enum { NONE = 0, GPIO_DEFAULT = 1, QOR80 = 2, VX8 = 3 };  // items of the 80-pin list

class TFormPair : public TBoardForm<ABRISK_CONFIG> {
public:
    TFormPair(ui::TComponent* owner, TBoardFormOptions options) : TBoardForm(owner, MAINBOARD_ABRISK, options) {
        SetName("FormPair");
        SetClientSize(789, 520);
        CreatePanel({8, 60, 417, 326}, "Pair Board", "", 8, 48);
        CreateButtons(8, 398, 204, 50, 9, 10);
        ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {8, 8, 150, 32});
        CreateConfigGroup({432, 8, 349, 500}, 16, 52, 317);
        CheckBoxLED = AddCheckBox("CheckBoxLED", "LED", 16, 96);
        ShapeLED = AddFrame("ShapeLED", {10, 10, 20, 20});
        const TCardListArgs cards = {CONNECTOR_GPIO80, false, VOLTAGE_2V5};
        const TConnectorControls g0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 232, 225);
        const TConnectorControls g1 = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 364, 225);
        ComboBoxGpio0 = g0.Combo;
        ComboBoxGpio1 = g1.Combo;
        EditPrefixGpio0 = g0.Prefix;
        EditPrefixGpio1 = g1.Prefix;
        BindFlag(CheckBoxLED, &ABRISK_CONFIG::bLED, {ShapeLED});
        BindGpioHeader(g0, nullptr, cards, CardField(&ABRISK_CONFIG::nGpioDaughterId, GPIO_0),
                       PrefixField(&ABRISK_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnChange);
        BindGpioHeader(g1, nullptr, cards, CardField(&ABRISK_CONFIG::nGpioDaughterId, GPIO_1),
                       PrefixField(&ABRISK_CONFIG::szGpioPrefixName, GPIO_1), TComboEvent::OnChange);
        InitBoardForm();
    }
    ~TFormPair() override {
        if (Options().DefaultCfg == TDefaultCfg::WrittenByDestructor) SaveDefaultCfg();
    }

    void SetDefaults(ABRISK_CONFIG& c) override {
        c = ABRISK_CONFIG{};
        c.BoardId = MAINBOARD_ABRISK;
        c.Size = sizeof(ABRISK_CONFIG);
        SetRecordText(c.szProjectName, "Pair");
        c.bLED = 1;
    }

    ui::TCheckBox* CheckBoxLED;
    ui::TShape* ShapeLED;
    ui::TComboBox* ComboBoxGpio0;
    ui::TComboBox* ComboBoxGpio1;
    ui::TEdit* EditPrefixGpio0;
    ui::TEdit* EditPrefixGpio1;
    std::vector<std::string> attachedTo;  // master connectors the last Generate made
    bool withoutMasters = false;          // a pin table that makes no master connector

protected:
    // A pin table of its own: one LED and a master per header that carries a
    // card, or one 80-slot master when both carry the 80-pin card.
    bool FillBoard(TMainBoard* board, const ABRISK_CONFIG& c) override {
        board->m_BoardId = c.BoardId;
        board->m_Family = "Cyclone V";
        board->m_Device = "5CSEMA5F31C6";
        board->m_Package = "FBGA";
        board->m_PinCount = 896;
        board->m_SpeedGradeText = "6";
        board->m_AbriskConfig = c;
        auto* led = new TConnector("LED", "", CONNECTOR_NONE);
        led->AddPin(new TPin("LED[0]", "A1", PIN_DIR_OUTPUT, IOSTD_3V3_LVTTL));
        board->AddConnector(led);
        const u8 c0 = c.nGpioDaughterId[GPIO_0], c1 = c.nGpioDaughterId[GPIO_1];
        attachedTo.clear();
        if (withoutMasters) return true;
        if (c0 != 0 && c0 == c1 && TDaughterBoard::ConnectorTypeOf(c0) == CONNECTOR_GPIO80) {
            board->AddConnector(model_test::MakeMaster("GPIO_0_1", CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 80));
            attachedTo.push_back("GPIO_0_1");
            return true;
        }
        if (c0 != 0) board->AddConnector(model_test::MakeMaster("GPIO_0", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, 40));
        if (c1 != 0) board->AddConnector(model_test::MakeMaster("GPIO_1", CONNECTOR_GPIO40, MASTER_CONN_GPIO_1, 40));
        return true;
    }
    void ShowNotices() override { ShowInformation("notice"); }
};

template <class F>
TBoardFormOptions With(F change) {
    TBoardFormOptions o;
    change(o);
    return o;
}

class BoardFamilyTest : public AppTest {
protected:
    TFormPair& Make(TBoardFormOptions options = {}) {
        if (options.BoardFolder.empty()) options.BoardFolder = "Pair";
        form = std::make_unique<TFormPair>(nullptr, options);
        form->Show();
        return *form;
    }
    std::unique_ptr<TFormPair> form;
};

TEST_F(BoardFamilyTest, An80PinCardTakesBothHeaders) {
    TFormPair& f = Make();
    ASSERT_EQ(f.ComboBoxGpio0->Items()[QOR80], TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO));
    // Chosen on GPIO-1: GPIO-0 shows it too, with a copy of the prefix, locked.
    f.EditPrefixGpio1->UserType("q_");
    f.ComboBoxGpio1->UserSelect(QOR80);
    EXPECT_EQ(f.ComboBoxGpio0->ItemIndex(), QOR80);
    EXPECT_EQ(f.EditPrefixGpio0->Text(), "q_");
    EXPECT_FALSE(f.ComboBoxGpio0->Enabled());
    EXPECT_FALSE(f.EditPrefixGpio0->Enabled());
    EXPECT_FALSE(f.ComboBoxGpio0->UserSelect(NONE));  // the user cannot reach it
    // What is typed afterwards into the edit still open is the pair's prefix.
    f.EditPrefixGpio1->UserType("later_");
    EXPECT_TRUE(f.Validate());  // 80-pin cards never clash
    const std::string qpf = dir / "CodeGenerated/Pair/Pair/Pair.qpf";
    script().ChooseFile(qpf);
    f.ButtonGen->UserClick();
    EXPECT_EQ(f.attachedTo, std::vector<std::string>{"GPIO_0_1"});
    ASSERT_EQ(boxes.Texts().size(), 2u);
    const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    EXPECT_TRUE(Contains(qsf, "-to later_"));
    EXPECT_FALSE(Contains(qsf, "-to q_"));

    // A card that cannot be attached fails the generation with the box, before
    // any file is written.
    boxes.Clear();
    f.withoutMasters = true;
    f.EditProjectName->UserType("unattached");
    script().ChooseFile(dir / "CodeGenerated/Pair/unattached/unattached.qpf");
    f.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: unattached.qpf."});
    EXPECT_FALSE(platform::FileExists(dir / "CodeGenerated/Pair/unattached/unattached.qpf"));
    f.withoutMasters = false;

    // A 40-pin card on GPIO-1 frees GPIO-0, which drops the 80-pin card.
    f.ComboBoxGpio1->UserSelect(VX8);
    EXPECT_TRUE(f.ComboBoxGpio0->Enabled());
    EXPECT_TRUE(f.EditPrefixGpio0->Enabled());
    EXPECT_EQ(f.ComboBoxGpio0->ItemIndex(), NONE);
    EXPECT_EQ(f.EditPrefixGpio0->Text(), "");

    // A record with the 80-pin card only on GPIO-1 shows GPIO-1 as None.
    ABRISK_CONFIG record{};
    f.SetDefaults(record);
    record.nGpioDaughterId[GPIO_0] = DAUGHTER_GPIO_DEFAULT;
    record.nGpioDaughterId[GPIO_1] = DAUGHTER_QOR_GPIO;
    f.ConfigToUI(record);
    EXPECT_EQ(f.ComboBoxGpio0->ItemIndex(), GPIO_DEFAULT);
    EXPECT_EQ(f.ComboBoxGpio1->ItemIndex(), NONE);
    EXPECT_TRUE(f.ComboBoxGpio1->Enabled());
}

TEST_F(BoardFamilyTest, OptionsChooseTheBoardsVariants) {
    struct Case {
        const char* what;
        TBoardFormOptions options;
        std::vector<std::string> afterSuccess;
    };
    const std::string success = "Generate Quartus Project successfully.";
    const Case cases[] = {
        {"success box then notices", {}, {success, "notice"}},
        {"notices then success box",
         With([](TBoardFormOptions& o) { o.AfterSuccess = TAfterSuccess::NoticesThenSuccessBox; }),
         {"notice", success}},
        {"notices only", With([](TBoardFormOptions& o) { o.AfterSuccess = TAfterSuccess::NoticesOnly; }),
         {"notice"}},
    };
    for (const Case& c : cases) {
        TFormPair& f = Make(c.options);
        boxes.Clear();
        script().ChooseFile(dir / "CodeGenerated/Pair/Pair/Pair.qpf");
        f.ButtonGen->UserClick();
        std::vector<std::string> shown;
        for (const std::string& t : boxes.Texts()) shown.push_back(t.substr(0, t.find('\r')));
        EXPECT_EQ(shown, c.afterSuccess) << c.what;
    }

    // "Failed to load setting" where the board shows it.
    test_support::WriteFile(dir / "bad.cfg", "short");
    TFormPair& loud = Make(With([](TBoardFormOptions& o) { o.LoadFailureBox = true; }));
    boxes.Clear();
    script().ChooseFile(dir / "bad.cfg");
    loud.ButtonLoad->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});

    // Generate into the form's own record, where the board says so.
    TFormPair& own = Make(With([](TBoardFormOptions& o) { o.GenerationRecord = TGenerationRecord::Own; }));
    own.EditProjectName->UserType("owned");
    script().ChooseFile(dir / "CodeGenerated/Pair/owned/owned.qpf");
    own.ButtonGen->UserClick();
    EXPECT_EQ(RecordText(own.m_Setting.m_Config.szProjectName), "owned");

    // Default Setting puts the defaults back.
    own.CheckBoxLED->UserClick();
    own.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(own.EditProjectName->Text(), "Pair");
    EXPECT_TRUE(own.CheckBoxLED->Checked());
    EXPECT_TRUE(own.ShapeLED->Visible());
}

TEST_F(BoardFamilyTest, DefaultCfgWrittenWhereTheBoardSays) {
    // By the destructor: also without Exit.
    TFormPair& f = Make(With([](TBoardFormOptions& o) { o.DefaultCfg = TDefaultCfg::WrittenByDestructor; }));
    f.EditProjectName->UserType("destroyed");
    form.reset();
    EXPECT_EQ(RecordText(RecordOf<ABRISK_CONFIG>(test_support::ReadFile(DefaultCfg())).szProjectName), "destroyed");
    // Read back by the next form.
    EXPECT_EQ(Make().EditProjectName->Text(), "destroyed");
    // Never read nor written: the defaults, and nothing at close.
    TFormPair& none = Make(With([](TBoardFormOptions& o) { o.DefaultCfg = TDefaultCfg::NotUsed; }));
    EXPECT_EQ(none.EditProjectName->Text(), "Pair");
    none.EditProjectName->UserType("not_written");
    none.Close();
    EXPECT_EQ(RecordText(RecordOf<ABRISK_CONFIG>(test_support::ReadFile(DefaultCfg())).szProjectName), "destroyed");
}

}  // namespace
