// Elverin_HDMI, Zephane, Yarlock and Corvale reached through the board
// selection: their Change Main Board button opens the selector, and the
// build that offers every board lists them with their pictures. The top bar
// of every Cyclone V form.
#include <optional>

#include "BoardFormTestSupport.h"
#include "app/UI_Selector.h"
#include "boards/cyclone_v/UI_CORVALE.h"
#include "boards/cyclone_v/UI_ELVERIN_HDMI.h"
#include "boards/cyclone_v/UI_YARLOCK.h"
#include "boards/cyclone_v/UI_ZEPHANE.h"

using namespace app_test;

namespace {

struct Board {
    MAINBOARD_ID Id;
    const char* ListText;
    const char* Picture;
    const char* Caption;
};

const Board kBoards[] = {
    {MAINBOARD_ZEPHANE, "Zephane FPGA Board", "Zephane_BITMAP", "Varvel Zephane V1.0.1"},
    {MAINBOARD_YARLOCK, "Yarlock FPGA Board", "Yarlock_BITMAP", "Cylone V Yarlock V1.0.1"},
    {MAINBOARD_CORVALE, "Corvale Board", "Corvale_BITMAP", "Corvale V1.0.0"},
    {MAINBOARD_ELVERIN_HDMI, "Elverin-HDMI SoC Board", "Elverin_HDMI_BITMAP", "Elverin-HDMI V1.0.0"},
};

// Clicks the shown form's Change Main Board and lets the selector choose the
// board (or Cancel for 0); returns what the selector showed for it.
std::string ChangeBoard(ui::TUiScript& script, TBoardFormBase& form, MAINBOARD_ID id) {
    std::string picture;
    script.AnswerModal([id, &picture](ui::TForm& f) {
        auto& selector = dynamic_cast<TFormBoardSelector&>(f);
        if (id == 0) {
            selector.ButtonCancel->UserClick();
            return ui::mrNone;
        }
        selector.SelectBoardId(id);
        EXPECT_EQ(selector.GetSelectedBoardId(), id);
        picture = selector.ImageBoard->Picture().Name();
        selector.ButtonOK->UserClick();
        return ui::mrNone;
    });
    EXPECT_TRUE(form.ButtonMainBoardSelect->Visible());
    EXPECT_TRUE(form.ButtonMainBoardSelect->UserClick());
    ui::Application().ProcessMessages();
    return picture;
}

TEST_F(BoardFormTest, EachFormLeadsBackToTheBoardSelection) {
    Start();
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.Caption);
        main->ShowBoard(b.Id);
        auto* form = dynamic_cast<TBoardFormBase*>(main->BoardForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), b.Caption);
        // Cancel keeps the form; OK on Elverin (the one board every build
        // offers) replaces it.
        ChangeBoard(script(), *form, 0);
        EXPECT_EQ(main->BoardForm(), form);
        ChangeBoard(script(), *form, MAINBOARD_ELVERIN);
        EXPECT_EQ(main->BoardId(), MAINBOARD_ELVERIN);
        EXPECT_NE(main->m_pFormElverin, nullptr);
    }
}

// The top of every board form of the family: the two logos and the
// board-selection button side by side, none covering another, all inside the
// form above the board panel; on the forms that place the button, where they
// place it.
TEST_F(BoardFormTest, TheTopBarHoldsTheLogosBesideTheBoardSelectionButton) {
    struct Top {
        MAINBOARD_ID Id;
        std::optional<TBounds> Button;  // as the form places it
    };
    const Top tops[] = {
        {MAINBOARD_ELVERIN, {}},
        {MAINBOARD_ELVERIN_HDMI, TBounds{224, 22, 185, 35}},
        {MAINBOARD_ZEPHANE, TBounds{224, 14, 185, 35}},
        {MAINBOARD_YARLOCK, {}},
        {MAINBOARD_CORVALE, {}},
        {MAINBOARD_ABRISK, {}},
        {MAINBOARD_BELVARN, TBounds{224, 22, 185, 35}},
        {MAINBOARD_DUNMOTH, {}},
        {MAINBOARD_GRISTANE, {}},
    };
    auto apart = [](const ui::TControl* a, const ui::TControl* b) {
        return a->Left() + a->Width() <= b->Left() || b->Left() + b->Width() <= a->Left() ||
               a->Top() + a->Height() <= b->Top() || b->Top() + b->Height() <= a->Top();
    };
    Start();
    for (const Top& t : tops) {
        main->ShowBoard(t.Id);
        auto* form = dynamic_cast<TBoardFormLayout*>(main->BoardForm());
        ASSERT_NE(form, nullptr);
        SCOPED_TRACE(form->Name());
        ui::TButton* button = form->ButtonMainBoardSelect;
        if (t.Button) {
            EXPECT_EQ(button->Left(), t.Button->Left);
            EXPECT_EQ(button->Top(), t.Button->Top);
            EXPECT_EQ(button->Width(), t.Button->Width);
            EXPECT_EQ(button->Height(), t.Button->Height);
        }
        std::vector<ui::TControl*> top;
        for (ui::TControl* c : {static_cast<ui::TControl*>(form->ImageAltera),
                                static_cast<ui::TControl*>(form->ImageVarvel), static_cast<ui::TControl*>(button)})
            if (c->Visible()) top.push_back(c);
        EXPECT_GE(top.size(), 2u);
        for (size_t i = 0; i < top.size(); ++i) {
            SCOPED_TRACE(top[i]->Name());
            EXPECT_GE(top[i]->Left(), 0);
            EXPECT_GE(top[i]->Top(), 0);
            EXPECT_LE(top[i]->Top() + top[i]->Height(), form->Panel1->Top());
            for (size_t j = i + 1; j < top.size(); ++j) EXPECT_TRUE(apart(top[i], top[j])) << top[j]->Name();
        }
    }
}

TEST_F(BoardFormTest, TheBuildThatOffersEveryBoardListsTheseForms) {
    if (!TMainBoard::IsBoardSupported(MAINBOARD_CORVALE)) GTEST_SKIP() << "a build that offers Elverin only";
    Start();
    TFormBoardSelector selector(main.get());
    const std::vector<std::string>& texts = selector.ListBoxMainBoard->Items().Items();
    for (const Board& b : kBoards) EXPECT_NE(std::find(texts.begin(), texts.end(), b.ListText), texts.end());

    // From one form to the next through the selector.
    main->ShowBoard(MAINBOARD_ELVERIN_HDMI);
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.Caption);
        auto* form = dynamic_cast<TBoardFormBase*>(main->BoardForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(ChangeBoard(script(), *form, b.Id), b.Picture);
        EXPECT_EQ(main->BoardId(), b.Id);
        ASSERT_NE(main->BoardForm(), nullptr);
        EXPECT_EQ(main->BoardForm()->Caption(), b.Caption);
    }
}

}  // namespace
