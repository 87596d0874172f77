// Orrimet, Strelk and Sorvint through the board selector of a build that
// admits them (the development build offers every board).
#include "AppTestSupport.h"
#include "app/UI_Selector.h"
#include "model/MainBoard.h"

using namespace app_test;

namespace {

TEST_F(AppTest, TheSelectorOpensOrrimetStrelkAndSorvint) {
    struct Board {
        MAINBOARD_ID Id;
        const char* Text;
        const char* Picture;
        // A pointer to member lets one loop check whichever TFormMain field holds each board's
        // form.
        ui::TForm* TFormMain::*Form;
    } boards[] = {
        {MAINBOARD_ORRIMET, "Orrimet FPGA Board", "Orrimet_400_BITMAP", &TFormMain::m_pFormOrrimet},
        {MAINBOARD_STRELK, "Strelk FPGA Board", "Strelk_400_BITMAP", &TFormMain::m_pFormStrelk},
        {MAINBOARD_SORVINT, "Sorvint", "Sorvint_400_BITMAP", &TFormMain::m_pFormSorvint},
    };
    Start();
    int offered = 0;
    for (const Board& b : boards) {
        // Boards this build does not admit are skipped. If none is offered, the test reports a
        // skip instead of passing empty.
        if (!TMainBoard::IsBoardSupported(b.Id)) continue;
        ++offered;
        // The modal answer picks the board, checks the list text and picture, then clicks OK
        // itself; the callback returns mrNone.
        script().AnswerModal([&](ui::TForm& f) {
            auto& selector = dynamic_cast<TFormBoardSelector&>(f);
            selector.SelectBoardId(b.Id);
            EXPECT_EQ(selector.GetSelectedBoardId(), b.Id);
            EXPECT_EQ(selector.ListBoxMainBoard->Items()[selector.ListBoxMainBoard->ItemIndex()], b.Text);
            EXPECT_EQ(selector.ImageBoard->Picture().Name(), b.Picture);
            selector.ButtonOK->UserClick();
            return ui::mrNone;
        });
        // SelectBoard runs the selector answered above. Afterwards the board id, the form field
        // and the shown form must all agree.
        main->SelectBoard(false);
        EXPECT_EQ(main->BoardId(), b.Id);
        EXPECT_NE(main.get()->*b.Form, nullptr);
        EXPECT_EQ(main->BoardForm(), main.get()->*b.Form);
    }
    if (offered == 0) GTEST_SKIP() << "this build admits none of these boards";
}

}  // namespace
