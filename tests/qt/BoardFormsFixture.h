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
#include <unistd.h>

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

// The same tests again at 120 dpi (QT_FONT_DPI=120: Qt scales every window by
// 1.25, as on a desktop set to 120 dpi), in a process of their own, since the
// dpi is fixed when the Qt application starts. A test that starts them skips
// itself in that child (IsChildAt120Dpi). `passed` is gtest's count of the
// tests the filter runs ("1 test", "3 tests").
inline bool IsChildAt120Dpi() { return std::getenv("QT_FONT_DPI") != nullptr; }

inline void ExpectPassingAt120Dpi(const std::string& filter, const std::string& passed) {
    std::string output;
    const int code = test_support::RunCommand("QT_QPA_PLATFORM=offscreen QT_FONT_DPI=120 /proc/" +
                                                  std::to_string(getpid()) + "/exe --gtest_filter=" + filter + " 2>&1",
                                              &output);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] " + passed), std::string::npos) << output;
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
