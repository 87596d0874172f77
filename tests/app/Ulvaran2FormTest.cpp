// The placeholder form of Ulvaran II: shown by the main window like any
// board form, with the board, one line telling that there is nothing to
// configure, and the two buttons that lead away from it. No record, no file.
#include <set>

#include "AppTestSupport.h"
#include "boards/stratix_v/UI_ULVARAN2.h"

using namespace app_test;

namespace {

class Ulvaran2FormTest : public AppTest {
protected:
    // Starts the application, asks the main window for this board and returns its board form cast
    // to the Ulvaran II type, so each test begins with the form already shown.
    TFormUlvaran2& Show() {
        Start();
        main->ShowBoard(MAINBOARD_ULVARAN2);
        auto* form = dynamic_cast<TFormUlvaran2*>(main->BoardForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }
};

// Walks the control tree depth-first and records the kind of every check box, combo, edit or shape
// it meets, at any depth. Any control that is itself a container is also searched, so controls
// inside panels count too. The set stays empty only if no such control exists anywhere under the
// form.
void CollectKinds(const ui::TWinControl& parent, std::set<std::string>& kinds) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::TControl* c = parent.Controls(i);
        if (dynamic_cast<const ui::TCheckBox*>(c)) kinds.insert("check box");
        if (dynamic_cast<const ui::TComboBox*>(c)) kinds.insert("combo");
        if (dynamic_cast<const ui::TEdit*>(c)) kinds.insert("edit");
        if (dynamic_cast<const ui::TShape*>(c)) kinds.insert("frame");
        if (auto* w = dynamic_cast<const ui::TWinControl*>(c)) CollectKinds(*w, kinds);
    }
}

TEST_F(Ulvaran2FormTest, ShowsTheBoardAndThatThereIsNothingToConfigure) {
    TFormUlvaran2& form = Show();
    // The main window keeps this form as its only board form; the cast is there so the two pointer
    // types can be compared.
    EXPECT_EQ(static_cast<ui::TForm*>(&form), main->m_pFormUlvaran2);
    // One board form at a time: the Elverin slot stays empty while Ulvaran II is shown.
    EXPECT_EQ(main->m_pFormElverin, nullptr);
    EXPECT_EQ(form.Name(), "FormUlvaran2");
    EXPECT_EQ(form.Caption(), "FormUlvaran2");
    EXPECT_EQ(form.Width(), 870);
    EXPECT_EQ(form.Height(), 640);
    EXPECT_EQ(form.BorderStyle(), ui::bsSizeable);
    EXPECT_EQ(form.Parent(), main.get());
    EXPECT_TRUE(form.Visible());
    // The main window's client area takes the form's 870 by 640 size.
    EXPECT_EQ(main->ClientWidth(), 870);
    EXPECT_EQ(main->ClientHeight(), 640);

    EXPECT_EQ(form.LabelBoardName->Caption(), "Ulvaran II FPGA Board");
    EXPECT_FALSE(form.ImageBoard->Picture().Empty());
    EXPECT_EQ(form.LabelNothingToConfigure->Caption(), "This board has nothing to configure.");
    EXPECT_EQ(form.ButtonMainBoardSelect->Caption(), "Change Main Board");
    EXPECT_EQ(form.ButtonExit->Caption(), "Exit");
    // Each named component must be findable by name as well as reachable through its member.
    for (const char* name : {"ButtonMainBoardSelect", "ButtonExit", "LabelNothingToConfigure", "ImageBoard"})
        EXPECT_NE(form.FindComponent(name), nullptr) << name;
    // Nothing to tick, choose or type; no setting buttons.
    std::set<std::string> kinds;
    CollectKinds(form, kinds);
    EXPECT_TRUE(kinds.empty());
    // The setting buttons other board forms carry are null members here, not hidden ones.
    for (ui::TButton* none : {form.ButtonSave, form.ButtonLoad, form.ButtonGen, form.ButtonDefaultSetting})
        EXPECT_EQ(none, nullptr);

    // Another board replaces it; it writes nothing.
    main->ShowBoard(MAINBOARD_ELVERIN);
    // Showing Elverin clears the Ulvaran II slot and fills the Elverin one, so the old form is
    // gone.
    EXPECT_EQ(main->m_pFormUlvaran2, nullptr);
    EXPECT_NE(main->m_pFormElverin, nullptr);
    // Neither showing nor replacing the form writes the default settings file or opens a message
    // box.
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    EXPECT_TRUE(boxes.Texts().empty());
}

// Change Main Board works where the build offers another board to choose.
TEST_F(Ulvaran2FormTest, ChangeMainBoardWorksWhereTheBuildOffersAnotherBoard) {
    // The two board lists the build can be made to offer: Ulvaran II alone, or Ulvaran II with
    // Ulvaran.
    const std::vector<int> onlyThis = {MAINBOARD_ULVARAN2};
    const std::vector<int> withOthers = {MAINBOARD_ULVARAN, MAINBOARD_ULVARAN2};
    // Each case pairs an offered list with whether Change Main Board should be enabled and accept
    // a click.
    const struct {
        const std::vector<int>* Offered;
        bool Works;
    } cases[] = {{&onlyThis, false}, {&withOthers, true}};
    for (const auto& c : cases) {
        // The list size, 1 or 2, tells the two cases apart in a failure message.
        SCOPED_TRACE(c.Offered->size());
        Start();
        // The list must be set after Start and before ShowBoard, because the button's enabled
        // state is checked right after the form is shown.
        TMainBoard::SetSupportedBoardsForTesting(c.Offered);
        main->ShowBoard(MAINBOARD_ULVARAN2);
        auto* shown = dynamic_cast<TFormUlvaran2*>(main->m_pFormUlvaran2);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ButtonMainBoardSelect->Enabled(), c.Works);
        // UserClick returns whether the click took effect, so a disabled button reports false.
        EXPECT_EQ(shown->ButtonMainBoardSelect->UserClick(), c.Works);
        if (c.Works) {
            // The handler only posts; the selector runs once it has returned.
            EXPECT_EQ(ui::Application().PendingMessages(), 1u);
            EXPECT_TRUE(script().Shown(ui::TShown::Modal).empty());
            // Scripts the answer to the next modal form: in the selector it picks list item 0,
            // Ulvaran, and presses OK.
            script().AnswerModal([](ui::TForm& f) {
                EXPECT_EQ(f.Name(), "FormBoardSelector");
                auto* list = f.Find<ui::TListBox>("ListBoxMainBoard");
                list->UserClick(0);  // Ulvaran
                f.Find<ui::TButton>("ButtonOK")->UserClick();
                return ui::mrNone;
            });
            // Running the posted message is what opens the selector and switches the board to
            // Ulvaran.
            ui::Application().ProcessMessages();
            EXPECT_EQ(main->BoardId(), MAINBOARD_ULVARAN);
            EXPECT_NE(main->m_pFormUlvaran, nullptr);
            EXPECT_EQ(main->m_pFormUlvaran2, nullptr);
        } else {
            // With no other board offered, nothing is posted and the same form stays shown.
            EXPECT_EQ(ui::Application().PendingMessages(), 0u);
            EXPECT_EQ(main->m_pFormUlvaran2, static_cast<ui::TForm*>(shown));
        }
        EXPECT_TRUE(boxes.Texts().empty());
        // The offered list points at this loop's local vectors, so it is reset to null once the
        // application has stopped, before the next case or test.
        Stop();
        TMainBoard::SetSupportedBoardsForTesting(nullptr);
    }
}

// Exit hides the form and ends the application; since this board has no settings, default.cfg must
// still not exist and no box is shown.
TEST_F(Ulvaran2FormTest, ExitEndsTheProgramAndWritesNoSettings) {
    TFormUlvaran2& form = Show();
    EXPECT_TRUE(form.ButtonExit->UserClick());
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(ui::Application().Terminated());
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
