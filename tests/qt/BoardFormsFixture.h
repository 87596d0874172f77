// The main window on the Qt front end, for tests that open every board form
// as the user sees it (the offscreen platform, or a real X screen where
// QT_QPA_PLATFORM asks for one).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/UnitMain.h"
#include "support/TestSupport.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

namespace qt_forms {

// While forms are being drawn, QUILLON_LAYOUT_FORMS (names of forms,
// "FormQuenlo,FormHavrin") limits the checks to those forms, and
// QUILLON_LAYOUT_SHOTS (a folder) keeps a picture of each form checked.
inline bool Wanted(const ui::TForm* form) {
    const char* only = std::getenv("QUILLON_LAYOUT_FORMS");
    if (only == nullptr || *only == 0) return true;
    const std::string list = std::string(",") + only + ",";
    return list.find("," + form->Name() + ",") != std::string::npos;
}

// Faults one to a line, for a failure message.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

class BoardFormsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ui::qt::InstallQtFrontEnd();
        ui::Application().ResetForTesting();
        platform::SetProgramPathForTesting(m_Dir / "quillon");
        m_Main = std::make_unique<TFormMain>(nullptr);
        m_Main->Show();
    }
    void TearDown() override {
        m_Main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::SetFrontEnd(nullptr);
        platform::SetProgramPathForTesting("");
    }

    // The board's form in the main window, its widgets built and laid out.
    ui::TForm* Open(MAINBOARD_ID id) {
        m_Main->ShowBoard(id);
        ui::TForm* form = m_Main->BoardForm();
        if (QWidget* window = ui::qt::WidgetOf(m_Main.get())) QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        return form;
    }

    test_support::TempDir m_Dir;
    test_support::MessageRecorder m_Boxes;
    std::unique_ptr<TFormMain> m_Main;
};

}  // namespace qt_forms
