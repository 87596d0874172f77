// Start-up, the main window, the INI file, the board selector and the card
// pictures.
#include <algorithm>

#include "app/UI_Selector.h"
#include "platform/IniFile.h"
#include "platform/Resources.h"
#include "AppTestSupport.h"
#include "app/BoardForm.h"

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
        selector.ListBoxMainBoard->UserDblClick(selector.ListBoxMainBoard->Items().IndexOf("Elverin SoC Board"));
        return ui::mrNone;
    });
    main->SelectBoard(true);
    EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
    EXPECT_NE(main->m_pFormElverin, nullptr);
}

TEST_F(AppTest, SelectorListsTheAdmittedBoardsWithItsPictureCentred) {
    // The list of the default build: Elverin only.
    const std::vector<int> elverin = {MAINBOARD_ELVERIN};
    TMainBoard::SetSupportedBoardsForTesting(&elverin);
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

// The selector of the build that offers every board lists the 32 boards,
// each with its picture, and opens each of them.
TEST_F(AppTest, TheSelectorOfEveryBoardOpensEachBoard) {
    const std::vector<int> every = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 50, 100, 101};
    TMainBoard::SetSupportedBoardsForTesting(&every);
    Start();
    std::vector<MAINBOARD_ID> listed;
    {
        TFormBoardSelector selector(main.get());
        ASSERT_EQ(selector.m_nCount, 32);
        for (int i = 0; i < selector.m_nCount; ++i) {
            SCOPED_TRACE(selector.ListBoxMainBoard->Items()[i]);
            selector.ListBoxMainBoard->UserClick(i);
            EXPECT_FALSE(selector.ImageBoard->Picture().Empty());
            listed.push_back(selector.GetSelectedBoardId());
        }
    }
    const std::vector<MAINBOARD_ID> withForms = TFormMain::BoardsWithForms();
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
        SCOPED_TRACE(static_cast<int>(listed[size_t(i)]));
        EXPECT_NE(std::find(withForms.begin(), withForms.end(), listed[size_t(i)]), withForms.end());
        script().AnswerModal([i](ui::TForm& f) {
            auto& s = dynamic_cast<TFormBoardSelector&>(f);
            s.ListBoxMainBoard->UserClick(i);
            s.ButtonOK->UserClick();
            return ui::mrNone;
        });
        main->SelectBoard(false);
        EXPECT_EQ(main->BoardId(), listed[size_t(i)]);
        ASSERT_NE(main->BoardForm(), nullptr);
        EXPECT_TRUE(main->BoardForm()->Visible());
    }
}

// A build whose list leaves Elverin out asks for the board at each start,
// where the user sees it, and lets the user change it from the board's form.
TEST_F(AppTest, AListWithoutElverinAsksForTheBoardAndOffersItAgain) {
    std::vector<int> list;
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        // Their Change Main Board button does nothing.
        const bool inert = id == MAINBOARD_ULVARAN || id == MAINBOARD_VESSAMOR || id == MAINBOARD_TUSVOR ||
                           id == MAINBOARD_TAMBLIN || id == MAINBOARD_ELVERIN;
        if (!inert) list.push_back(id);
    }
    if (list.size() < 2) GTEST_SKIP() << "fewer than two board forms besides Elverin's";
    list.resize(2);
    TMainBoard::SetSupportedBoardsForTesting(&list);
    auto pick = [this](int item, bool firstRun) {
        script().AnswerModal([item, firstRun](ui::TForm& f) {
            auto& s = dynamic_cast<TFormBoardSelector&>(f);
            EXPECT_EQ(s.ButtonCancel->Enabled(), !firstRun);
            EXPECT_EQ(s.m_nCount, 2);
            // On the screen: all of it, title bar and buttons included.
            EXPECT_GE(s.Left(), 0);
            EXPECT_GE(s.Top(), 0);
            EXPECT_LE(s.Left() + s.Width(), ui::Screen().Width());
            EXPECT_LE(s.Top() + s.Height(), ui::Screen().Height());
            s.ListBoxMainBoard->UserClick(item);
            s.ButtonOK->UserClick();
            return ui::mrNone;
        });
    };
    pick(0, true);
    main = std::make_unique<TFormMain>(nullptr);
    EXPECT_EQ(main->BoardId(), list[0]);
    ASSERT_NE(main->BoardForm(), nullptr);
    auto* form = dynamic_cast<TBoardFormBase*>(main->BoardForm());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->ButtonMainBoardSelect, nullptr);
    // From the board's form back to the selector, and on to the other board.
    pick(1, false);
    EXPECT_TRUE(form->ButtonMainBoardSelect->UserClick());
    ui::Application().ProcessMessages();
    EXPECT_EQ(main->BoardId(), list[1]);
    EXPECT_EQ(script().Shown(ui::TShown::Modal).size(), 2u);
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
