// Forms: posted messages, modal runs, closing, frames and placement.
#include <gtest/gtest.h>

#include <memory>

#include "support/TestSupport.h"
#include "ui/Script.h"
#include "ui/Ui.h"

using namespace ui;

namespace {

constexpr unsigned WM_TEST = WM_USER + 1;

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { Application().ResetForTesting(); }
    void TearDown() override { Application().ResetForTesting(); }
};

// A main window that hosts one child form and replaces it when asked, the
// way the application shell does.
struct HostForm : TForm {
    TForm* child = nullptr;
    std::vector<std::string>* log;
    explicit HostForm(std::vector<std::string>* l) : TForm(nullptr), log(l) {}
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_TEST) {
            log->push_back("deliver " + std::to_string(m.WParam) + " " + std::to_string(m.LParam));
            delete child;
            child = nullptr;
        }
        TForm::WndProc(m);
    }
};

TEST_F(FormsTest, PostedMessagesArriveAfterTheHandlerReturnedInOrder) {
    std::vector<std::string> log;
    HostForm host(&log);
    host.child = new TForm(&host);
    host.child->SetParent(&host);
    host.child->Show();
    auto* button = NewControl<TButton>(host.child, "ButtonMainBoardSelect", 10, 10);
    button->OnClick = [&](TObject*) {
        EXPECT_TRUE(PostMessage(&host, WM_TEST, 1, 2));
        EXPECT_TRUE(PostMessage(host.Handle(), WM_TEST, 3, 4));
        log.push_back("handler done");
    };
    ASSERT_TRUE(button->UserClick());
    EXPECT_EQ(Application().PendingMessages(), 2u);
    EXPECT_EQ(Application().ProcessMessages(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"handler done", "deliver 1 2", "deliver 3 4"}));
    EXPECT_EQ(host.ControlCount(), 0);  // the child form went with its controls

    // Messages posted while delivering are delivered in the same run; those of
    // a form deleted meanwhile are dropped; an unknown handle is refused.
    auto* other = new TForm(nullptr);
    PostMessage(other, WM_TEST);
    THandle gone = other->Handle();
    delete other;
    EXPECT_FALSE(PostMessage(gone, WM_TEST));
    EXPECT_EQ(Application().ProcessMessages(), 0);
}

TEST_F(FormsTest, ReleaseDeletesTheFormOnceTheHandlerReturned) {
    auto* dialog = new TForm(nullptr);
    bool deleted = false;
    auto* button = NewControl<TButton>(dialog, "B", 0, 0);
    std::weak_ptr<void> alive = dialog->AliveToken();
    button->OnClick = [&](TObject*) {
        dialog->Release();
        deleted = alive.expired();
    };
    button->UserClick();
    EXPECT_FALSE(deleted);
    Application().ProcessMessages();
    EXPECT_TRUE(alive.expired());
}

// A dialog like the board selector: OK and Cancel set the modal result.
struct Selector : TForm {
    TButton* ok;
    TButton* cancel;
    Selector() : TForm(nullptr) {
        SetName("FormBoardSelector");
        SetCaption("FPGA Main Board Selector");
        SetBorderStyle(bsDialog);
        SetBorderIcons(0);
        ok = NewControl<TButton>(this, "ButtonOK", 16, 295, 150, 35);
        cancel = NewControl<TButton>(this, "ButtonCancel", 184, 295, 150, 35);
        ok->OnClick = [this](TObject*) { SetModalResult(mrOk); };
        cancel->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    }
};

TEST_F(FormsTest, ModalRunsEndWithTheResultTheFormGets) {
    TUiScript script;
    Selector dialog;
    std::vector<std::string> log;
    dialog.OnShow = [&](TObject*) { log.push_back("show"); };
    dialog.OnClose = [&](TObject*, TCloseAction&) { log.push_back(dialog.Visible() ? "close (shown)" : "close"); };
    script.AnswerModal([&](TForm& f) {
        log.push_back("script");
        EXPECT_TRUE(f.IsModal());
        f.Find<TButton>("ButtonOK")->UserClick();
        return mrNone;
    });
    script.AnswerModal([](TForm& f) {
        static_cast<Selector&>(f).cancel->SetEnabled(false);  // the first-run selector
        EXPECT_FALSE(static_cast<Selector&>(f).cancel->UserClick());
        return mrNone;
    });
    script.AnswerModal(mrOk);
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "script", "close (shown)"}));
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.ShowModal(), mrCancel);  // nothing set it
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);  // the script has run out
    ASSERT_EQ(script.Shown(TShown::Modal).size(), 4u);
    EXPECT_EQ(script.Shown()[0].FormName, "FormBoardSelector");
    EXPECT_EQ(script.Shown()[0].Text, "FPGA Main Board Selector");
    EXPECT_EQ(script.Shown()[0].Result, mrOk);
}

TEST_F(FormsTest, WithoutFrontEndOrScriptAModalRunTakesWhatIsAlreadyDecided) {
    Selector dialog;
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    // A result posted when shown, or set by a button, ends it.
    struct Closer : TForm {
        Closer() : TForm(nullptr) {}
        void WndProc(TMessage& m) override {
            if (m.Msg == WM_TEST) SetModalResult(mrYes);
        }
    } closer;
    closer.OnShow = [&](TObject*) { PostMessage(&closer, WM_TEST); };
    EXPECT_EQ(closer.ShowModal(), mrYes);
    // A button with a modal result sets it on its form; Close cancels.
    auto* yes = NewControl<TButton>(&closer, "Yes", 0, 0);
    yes->SetModalResult(mrYes);
    closer.OnShow = [&](TObject*) { yes->UserClick(); };
    EXPECT_EQ(closer.ShowModal(), mrYes);
    closer.OnShow = [&](TObject*) { closer.Close(); };
    EXPECT_EQ(closer.ShowModal(), mrCancel);
}

TEST_F(FormsTest, CloseRunsOnCloseBeforeHidingAndTheMainFormEndsTheProgram) {
    TForm mainForm(nullptr);
    Application().SetMainForm(&mainForm);
    TForm board(&mainForm);
    board.SetParent(&mainForm);
    board.Show();
    mainForm.Show();
    std::vector<std::string> log;
    board.OnClose = [&](TObject*, TCloseAction& action) {
        log.push_back(board.Visible() ? "close while shown" : "close");
        EXPECT_EQ(action, caHide);
    };
    board.Close();
    EXPECT_FALSE(board.Visible());
    EXPECT_FALSE(Application().Terminated());
    mainForm.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = log.size() > 1; log.push_back("query"); };
    mainForm.Close();  // refused
    EXPECT_FALSE(Application().Terminated());
    mainForm.Close();
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(log, (std::vector<std::string>{"close while shown", "query", "query"}));

    TForm kept(nullptr);
    kept.Show();
    kept.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    kept.Close();
    EXPECT_TRUE(kept.Visible());
    // Without a close box the user cannot close a window from its frame.
    kept.OnClose = nullptr;
    kept.SetBorderStyle(bsDialog);
    kept.SetBorderIcons(0);
    EXPECT_FALSE(kept.UserClose());
    kept.SetBorderIcons(biSystemMenu);
    EXPECT_TRUE(kept.UserClose());
    EXPECT_FALSE(kept.Visible());
}

TEST_F(FormsTest, FramesLieBetweenClientAndOuterSize) {
    struct Case {
        TFormBorderStyle style;
        int width, height;  // for a client area of 433 x 210
    };
    const Case cases[] = {{bsNone, 433, 210}, {bsDialog, 439, 239}, {bsSingle, 439, 239}, {bsSizeable, 441, 241}};
    TForm form(nullptr);
    for (const Case& c : cases) {
        form.SetBorderStyle(c.style);
        form.SetClientSize(433, 210);
        EXPECT_EQ(form.Width(), c.width);
        EXPECT_EQ(form.Height(), c.height);
    }
    form.SetBorderStyle(bsDialog);  // the client size stays
    EXPECT_EQ(form.ClientWidth(), 433);
    EXPECT_EQ(form.ClientHeight(), 210);
    form.SetClientWidth(789);
    EXPECT_EQ(form.Width(), 795);
}

TEST_F(FormsTest, PositionCentresOnTheScreenOrTheMainForm) {
    EXPECT_EQ(Screen().Width(), 1920);
    EXPECT_EQ(Screen().Height(), 1080);
    TForm mainForm(nullptr);
    mainForm.SetBorderStyle(bsNone);
    mainForm.SetClientSize(789, 520);
    mainForm.SetPosition(poScreenCenter);
    Screen().SetSize(700, 500);
    mainForm.Show();
    EXPECT_EQ(mainForm.Left(), -44);  // signed division, toward zero
    EXPECT_EQ(mainForm.Top(), -10);
    Application().SetMainForm(&mainForm);
    TForm dialog(&mainForm);
    dialog.SetBorderStyle(bsNone);
    dialog.SetClientSize(424, 300);
    dialog.SetPosition(poMainFormCenter);
    dialog.Show();
    EXPECT_EQ(dialog.Left(), -44 + (789 - 424) / 2);
    EXPECT_EQ(dialog.Top(), -10 + (520 - 300) / 2);

    // A main form not shown yet (still where it was made, perhaps off the
    // screen) is no place to centre on: the screen is.
    dialog.Hide();
    mainForm.Hide();
    mainForm.SetLeftTop(-5000, -5000);
    dialog.Show();
    EXPECT_EQ(dialog.Left(), (700 - 424) / 2);
    EXPECT_EQ(dialog.Top(), (500 - 300) / 2);
}

TEST_F(FormsTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
    TForm form(nullptr);
    std::vector<std::string> log;
    auto* exit = NewControl<TButton>(&form, "ButtonExit", 0, 0);
    exit->OnClick = [&](TObject*) { log.push_back("exit"); };
    EXPECT_FALSE(form.UserPressEnter());
    exit->SetDefault(true);
    EXPECT_TRUE(form.UserPressEnter());
    EXPECT_FALSE(form.UserPressEscape());
    exit->SetCancel(true);
    exit->SetEnabled(false);
    EXPECT_FALSE(form.UserPressEscape());
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
}

// A form the user types in (a board form) hosted in another form: Enter in
// its edit box presses nothing, not even a default button of either form;
// Enter and Space press the button that has the focus.
TEST_F(FormsTest, EnterInAnEditOfATypingFormPressesOnlyAFocusedButton) {
    TForm host(nullptr);
    auto* hostOk = NewControl<TButton>(&host, "ButtonOk", 0, 0);
    hostOk->SetDefault(true);
    auto* board = new TForm(&host);
    board->SetParent(&host);
    board->Show();
    board->SetEnterPressesDefault(false);
    std::vector<std::string> log;
    auto* exit = NewControl<TButton>(board, "ButtonExit", 0, 0);
    exit->SetDefault(true);
    exit->OnClick = [&](TObject*) { log.push_back("exit"); };
    auto* gen = NewControl<TButton>(board, "ButtonGen", 0, 40);
    gen->OnClick = [&](TObject*) { log.push_back("gen"); };
    auto* edit = NewControl<TEdit>(board, "EditProjectName", 0, 80);
    auto* box = NewControl<TCheckBox>(board, "CheckBoxLED", 0, 120);
    hostOk->OnClick = [&](TObject*) { log.push_back("host ok"); };
    hostOk->SetVisible(false);  // the host's own default button is out of reach

    EXPECT_EQ(board->DefaultButton(), nullptr);
    EXPECT_TRUE(edit->SetFocus());
    EXPECT_EQ(host.ActiveControl(), edit);
    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(board->UserPressEnter());
    EXPECT_FALSE(host.UserPressEnter());
    EXPECT_FALSE(board->UserPressSpace());
    EXPECT_TRUE(log.empty());

    EXPECT_TRUE(gen->SetFocus());
    EXPECT_TRUE(board->UserPressEnter());
    EXPECT_TRUE(board->UserPressSpace());
    EXPECT_TRUE(box->SetFocus());
    EXPECT_TRUE(board->UserPressSpace());
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(exit->SetFocus());
    EXPECT_TRUE(host.UserPressEnter());
    EXPECT_EQ(log, (std::vector<std::string>{"gen", "gen", "exit"}));

    // A label takes no focus; a disabled focused control loses it.
    auto* label = NewControl<TLabel>(board, "Label1", 0, 160);
    EXPECT_FALSE(label->SetFocus());
    exit->SetEnabled(false);
    EXPECT_EQ(host.ActiveControl(), nullptr);
    EXPECT_FALSE(board->UserPressEnter());
    // A deleted focused control is forgotten.
    EXPECT_TRUE(gen->SetFocus());
    delete gen;
    EXPECT_EQ(host.ActiveControl(), nullptr);
}

TEST_F(FormsTest, KeyStateIsSettableHeadless) {
    EXPECT_FALSE(Application().LeftCtrlDown());
    Application().SetLeftCtrlDown(true);
    EXPECT_TRUE(Application().LeftCtrlDown());
    Application().ResetForTesting();
    EXPECT_FALSE(Application().LeftCtrlDown());
}

}  // namespace
