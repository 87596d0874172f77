// Every board form as the user sees it, hosted in the main window and
// measured on the real widgets: as it opens, and with every box ticked and a
// card on every connector. Nothing overlaps or is cut, every form fits a
// laptop screen, and Enter typed in an edit box never closes the form. The
// same checks run again at 120 dpi (QT_FONT_DPI=120: Qt scales every window
// by 1.25) in a child process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <memory>

#include "app/BoardForm.h"
#include "app/FormChoices.h"
#include "app/UnitMain.h"
#include "qt/BoardFormsFixture.h"
#include "qt/FormLayoutChecks.h"
#include "support/TestSupport.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

namespace {

constexpr int kMaxClientWidth = 1360;
constexpr int kMaxClientHeight = 769;

using qt_forms::Lines;
using qt_forms::Wanted;

std::vector<ui::TEdit*> Edits(const ui::TWinControl* parent) {
    std::vector<ui::TEdit*> edits;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        ui::TControl* c = parent->Controls(i);
        if (auto* edit = dynamic_cast<ui::TEdit*>(c)) edits.push_back(edit);
        if (auto* w = dynamic_cast<ui::TWinControl*>(c)) {
            std::vector<ui::TEdit*> inner = Edits(w);
            edits.insert(edits.end(), inner.begin(), inner.end());
        }
    }
    return edits;
}

class BoardFormsLayout : public qt_forms::BoardFormsFixture {
protected:
    std::vector<std::string> Faults(ui::TForm* form) {
        QCoreApplication::processEvents();
        std::vector<std::string> faults;
        layout_checks::CheckChildren(form, faults);
        return faults;
    }
};

TEST_F(BoardFormsLayout, EveryFormFitsTheScreenAndShowsEveryControlWhole) {
    const double scale = qApp->devicePixelRatio();
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        ui::TForm* form = Open(id);
        ASSERT_NE(form, nullptr);
        if (!Wanted(form)) continue;
        SCOPED_TRACE(form->Name() + " at scale " + std::to_string(scale));
        EXPECT_LE(form->ClientWidth(), kMaxClientWidth);
        EXPECT_LE(form->ClientHeight(), kMaxClientHeight);
        const std::vector<std::string> opened = Faults(form);
        EXPECT_TRUE(opened.empty()) << "as the form opens:\n" << Lines(opened);
        form_choices::ChooseEverything(form);
        const std::vector<std::string> dressed = Faults(form);
        EXPECT_TRUE(dressed.empty()) << "every box ticked, a card on every connector:\n" << Lines(dressed);
        if (const char* folder = std::getenv("QUILLON_LAYOUT_SHOTS"))
            ui::RenderFormToPng(*m_Main, std::string(folder) + "/" + form->Name() + ".png");
    }
}

// The same at 120 dpi.
TEST(BoardFormsLayoutAt120Dpi, EveryFormFitsAndShowsEveryControlWhole) {
    if (qt_forms::IsChildAt120Dpi()) GTEST_SKIP() << "runs as the child of itself";
    qt_forms::ExpectPassingAt120Dpi("BoardFormsLayout.EveryFormFitsTheScreenAndShowsEveryControlWhole", "1 test");
}

TEST_F(BoardFormsLayout, EnterInAnEditBoxLeavesTheFormOpen) {
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        ui::TForm* form = Open(id);
        if (!Wanted(form)) continue;
        SCOPED_TRACE(form->Name());
        m_Boxes.Clear();
        // The form opens with the focus on the project name, and Enter at
        // once presses nothing.
        if (auto* layout = dynamic_cast<TBoardFormLayout*>(form); layout && layout->EditProjectName) {
            EXPECT_EQ(m_Main->ActiveControl(), layout->EditProjectName);
            EXPECT_EQ(QApplication::focusWidget(), ui::qt::WidgetOf(layout->EditProjectName));
        }
        if (QWidget* focus = QApplication::focusWidget()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(focus, &press);
            QCoreApplication::processEvents();
            EXPECT_EQ(m_Main->BoardForm(), form);
            EXPECT_TRUE(m_Boxes.Script().Shown().empty());
            EXPECT_EQ(ui::Application().PendingMessages(), 0u);
        }
        for (ui::TEdit* edit : Edits(form)) {
            if (!edit->CanUserAct()) continue;
            SCOPED_TRACE(edit->Name());
            std::weak_ptr<void> alive = form->AliveToken();
            // Without a front end's help: the form layer's own Enter key.
            ASSERT_TRUE(edit->SetFocus());
            EXPECT_FALSE(form->UserPressEnter());
            // As the user types it: a key event on the edit's widget, which
            // passes it up to the forms when it does not take it.
            QWidget* widget = ui::qt::WidgetOf(edit);
            ASSERT_NE(widget, nullptr);
            widget->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(widget, &release);
            QCoreApplication::processEvents();
            ASSERT_FALSE(alive.expired());
            EXPECT_EQ(m_Main->BoardForm(), form);
            EXPECT_TRUE(form->Visible());
            EXPECT_FALSE(ui::Application().Terminated());
            EXPECT_TRUE(m_Boxes.Texts().empty());
            EXPECT_TRUE(m_Boxes.Script().Shown().empty());
            m_Boxes.Clear();
        }
    }
}

// Exit still works from the keyboard: Enter (or Space) on the focused Exit
// button ends the program, on a form whose Exit was the default button.
TEST_F(BoardFormsLayout, EnterOnTheFocusedExitButtonEndsTheProgram) {
    auto* form = dynamic_cast<TBoardFormLayout*>(Open(MAINBOARD_LUMBRID));
    ASSERT_NE(form, nullptr);
    QWidget* exit = ui::qt::WidgetOf(form->ButtonExit);
    ASSERT_NE(exit, nullptr);
    exit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->TopForm()->ActiveControl(), form->ButtonExit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(exit, &press);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui::Application().Terminated());
}

}  // namespace
