// Start-up, the main window, the INI file, the board selector and the card
// pictures.
#include "app/UI_Selector.h"
#include "platform/IniFile.h"
#include "platform/Resources.h"
#include "AppTestSupport.h"

using namespace app_test;

namespace {

int IniBoard(const std::string& path) { return platform::TIniFile(path).ReadInteger("Quillon", "MainBoard", -1); }

TEST_F(AppTest, FirstStartOpensElverinSizedAndCentredAndTheIniGetsItsBoard) {
    TFormElverin& form = Start();
    EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
    EXPECT_EQ(main->BoardForm(), &form);
    EXPECT_EQ(ui::Application().MainForm(), main.get());
    EXPECT_EQ(FormMain, main.get());
    // The form fills the client area at its top-left corner.
    EXPECT_EQ(form.Parent(), main.get());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Top(), 0);
    EXPECT_EQ(main->ClientWidth(), 789);
    EXPECT_EQ(main->ClientHeight(), 520);
    // Centred by the form's size on the 1920 x 1080 screen.
    EXPECT_EQ(main->Left(), (1920 - 789) / 2);
    EXPECT_EQ(main->Top(), (1080 - 520) / 2);
    EXPECT_EQ(main->Caption(), "Elverin V1.0.1");
    EXPECT_EQ(main->BorderStyle(), ui::bsDialog);
    EXPECT_FALSE(platform::FileExists(Ini()));
    Stop();
    EXPECT_EQ(IniBoard(Ini()), 23);
    EXPECT_EQ(FormMain, nullptr);
}

TEST_F(AppTest, TheIniBoardDecidesNothingAndTheScreenSizeIsUsedAsIs) {
    test_support::WriteFile(Ini(), "[Quillon]\r\nMainBoard=5\r\n");
    ui::Screen().SetSize(700, 400);
    Start();
    EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
    EXPECT_EQ(main->Left(), -44);
    EXPECT_EQ(main->Top(), -60);
    Stop();
    EXPECT_EQ(IniBoard(Ini()), 23);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(AppTest, ShowBoardReplacesTheFormAndRefusesABoardWithoutForm) {
    TFormElverin& first = Start();
    first.EditProjectName->UserType("changed");
    main->ShowBoard(MAINBOARD_ELVERIN);
    TFormElverin* second = main->m_pFormElverin;
    ASSERT_NE(second, nullptr);
    // A fresh form: the settings come back from the defaults (no default.cfg).
    EXPECT_EQ(second->EditProjectName->Text(), "Elverin");
    EXPECT_EQ(main->BoardForm(), second);
    int boardForms = 0;
    for (ui::TForm* f : ui::Application().Forms()) boardForms += dynamic_cast<TBoardFormBase*>(f) != nullptr;
    EXPECT_EQ(boardForms, 1);
    // A board without a form (here an id no board has) is an internal
    // error; the form stays.
    EXPECT_THROW(main->ShowBoard(static_cast<MAINBOARD_ID>(30)), test_support::AssertionError);
    EXPECT_EQ(main->m_pFormElverin, second);
    EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
}

TEST_F(AppTest, ChangeMainBoardRunsTheSelectorAfterTheHandlerReturned) {
    TFormElverin& form = Start();
    // Elverin hides its button: the user cannot reach it.
    EXPECT_FALSE(form.ButtonMainBoardSelect->Visible());
    EXPECT_FALSE(form.ButtonMainBoardSelect->UserClick());

    // The handler itself only posts the message.
    form.ButtonMainBoardSelectClick(&form);
    EXPECT_EQ(ui::Application().PendingMessages(), 1u);
    EXPECT_TRUE(script().Shown(ui::TShown::Modal).empty());
    script().AnswerModal([](ui::TForm& f) {
        EXPECT_EQ(f.Name(), "FormBoardSelector");
        EXPECT_TRUE(f.Find<ui::TButton>("ButtonCancel")->Enabled());
        f.Find<ui::TButton>("ButtonCancel")->UserClick();
        return ui::mrNone;
    });
    ui::Application().ProcessMessages();
    EXPECT_EQ(main->m_pFormElverin, &form);  // Cancel: no change

    form.EditProjectName->UserType("kept_in_memory_only");
    form.ButtonMainBoardSelectClick(&form);
    script().AnswerModal([](ui::TForm& f) {
        f.Find<ui::TButton>("ButtonOK")->UserClick();
        return ui::mrNone;
    });
    ui::Application().ProcessMessages();
    ASSERT_NE(main->m_pFormElverin, nullptr);
    EXPECT_NE(main->m_pFormElverin->EditProjectName->Text(), "kept_in_memory_only");
    EXPECT_EQ(script().Shown(ui::TShown::Modal).size(), 2u);
}

TEST_F(AppTest, FirstRunSelectorCannotBeCancelled) {
    Start();
    script().AnswerModal([](ui::TForm& f) {
        auto& selector = dynamic_cast<TFormBoardSelector&>(f);
        EXPECT_FALSE(selector.ButtonCancel->Enabled());
        EXPECT_EQ(selector.BorderIcons(), 0u);  // no close box either
        EXPECT_FALSE(selector.UserClose());
        EXPECT_FALSE(selector.ButtonCancel->UserClick());
        selector.ListBoxMainBoard->UserDblClick(0);
        return ui::mrNone;
    });
    main->SelectBoard(true);
    EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
    EXPECT_NE(main->m_pFormElverin, nullptr);
}

TEST_F(AppTest, SelectorListsTheAdmittedBoardsWithItsPictureCentred) {
    Start();
    TFormBoardSelector selector(main.get());
    EXPECT_EQ(selector.Caption(), "FPGA Main Board Selector");
    EXPECT_EQ(selector.ClientWidth(), 770);
    EXPECT_EQ(selector.ClientHeight(), 342);
    EXPECT_EQ(selector.BorderIcons(), 0u);
    ASSERT_EQ(selector.ListBoxMainBoard->Items().Items(), std::vector<std::string>{"Elverin SoC Board"});
    EXPECT_EQ(selector.m_nCount, 1);
    EXPECT_EQ(selector.m_BitmapName[0], "Elverin_BITMAP");
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 0);
    EXPECT_EQ(selector.GetSelectedBoardId(), MAINBOARD_ELVERIN);

    // The 400 x 256 board picture centred in the 417 x 320 panel.
    EXPECT_EQ(selector.ImageBoard->Picture().Name(), "Elverin_BITMAP");
    EXPECT_EQ(selector.ImageBoard->Width(), 400);
    EXPECT_EQ(selector.ImageBoard->Height(), 256);
    EXPECT_EQ(selector.ImageBoard->Left(), 8);
    EXPECT_EQ(selector.ImageBoard->Top(), 32);
    EXPECT_EQ(selector.ImageBoard->Parent(), selector.PanelImage);

    // A board that is not listed leaves the first item selected.
    selector.SelectBoardId(MAINBOARD_NELLOX_X2);
    EXPECT_EQ(selector.ListBoxMainBoard->ItemIndex(), 0);
    selector.SelectBoardId(MAINBOARD_ELVERIN);
    EXPECT_EQ(selector.GetSelectedBoardId(), MAINBOARD_ELVERIN);

    struct Case {
        const char* action;
        int result;
    };
    const Case cases[] = {{"OK", ui::mrOk}, {"Cancel", ui::mrCancel}, {"double click", ui::mrOk}};
    for (const Case& c : cases) {
        const std::string action = c.action;
        script().AnswerModal([action](ui::TForm& f) {
            auto& s = dynamic_cast<TFormBoardSelector&>(f);
            if (action == "OK") s.ButtonOK->UserClick();
            if (action == "Cancel") s.ButtonCancel->UserClick();
            if (action == "double click") s.ListBoxMainBoard->UserDblClick(0);
            return ui::mrNone;
        });
        EXPECT_EQ(selector.ShowModal(), c.result) << c.action;
    }
}

TEST_F(AppTest, CardPicturesByCardId) {
    struct Case {
        int id;
        const char* name;
    };
    const Case cases[] = {{0, ""},
                          {1, "GPIO_80_BITMAP"},
                          {9, ""},
                          {12, "VX8_80_BITMAP"},
                          {24, "OBN_80_BITMAP"},
                          {25, "OBN_80_BITMAP"},
                          {38, ""},
                          {50, "VN6_VX8_x2_80_BITMAP"},
                          {58, ""},
                          {70, "HSMC_3V0_DEFAULT_80_BITMAP"},
                          {71, ""},
                          {255, ""},
                          {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(TFormMain::GetDaughterBitmapName(c.id), c.name) << c.id;
    // Every picture named is one the program carries.
    for (int id = 0; id <= 70; ++id) {
        const std::string name = TFormMain::GetDaughterBitmapName(id);
        if (!name.empty()) {
            EXPECT_NE(platform::FindResource(name), nullptr) << name;
        }
    }

    ui::TForm owner(nullptr);
    auto* image = ui::NewControl<ui::TImage>(&owner, "Image", 0, 0, 80, 80);
    TFormMain::ShowDaughterImage(image, 12);
    EXPECT_TRUE(image->Visible());
    EXPECT_EQ(image->Picture().Name(), "VX8_80_BITMAP");
    // No picture: hidden, the old one stays loaded.
    TFormMain::ShowDaughterImage(image, 9);
    EXPECT_FALSE(image->Visible());
    EXPECT_EQ(image->Picture().Name(), "VX8_80_BITMAP");
}

}  // namespace
