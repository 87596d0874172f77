// The placeholder form of Ulvaran II: shown by the main window like any
// board form, with nothing on it.
#include "AppTestSupport.h"
#include "boards/stratix_v/UI_ULVARAN2.h"

using namespace app_test;

namespace {

TEST_F(AppTest, Ulvaran2ShowsAnEmptySizeableForm) {
    Start();
    main->ShowBoard(MAINBOARD_ULVARAN2);
    auto* form = dynamic_cast<TFormUlvaran2*>(main->BoardForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form, main->m_pFormUlvaran2);
    EXPECT_EQ(main->m_pFormElverin, nullptr);
    EXPECT_EQ(form->Name(), "FormUlvaran2");
    EXPECT_EQ(form->Caption(), "FormUlvaran2");
    EXPECT_EQ(form->Width(), 870);
    EXPECT_EQ(form->Height(), 640);
    EXPECT_EQ(form->BorderStyle(), ui::bsSizeable);
    EXPECT_EQ(form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form->Font().Size, 11);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(form->Parent(), main.get());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(main->ClientWidth(), 870);
    EXPECT_EQ(main->ClientHeight(), 640);
    // Another board replaces it; it writes nothing.
    main->ShowBoard(MAINBOARD_ELVERIN);
    EXPECT_EQ(main->m_pFormUlvaran2, nullptr);
    EXPECT_NE(main->m_pFormElverin, nullptr);
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
