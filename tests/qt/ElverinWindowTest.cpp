// The main window with the Elverin form, rendered off screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "app/UnitMain.h"
#include "boards/cyclone_v/UI_ELVERIN.h"
#include "support/TestSupport.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

namespace {

TEST(ElverinWindowTest, MainWindowWithTheElverinFormRendersToAPicture) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::qt::InstallQtFrontEnd();
    ui::Application().ResetForTesting();
    test_support::TempDir dir;
    platform::SetProgramPathForTesting(dir / "quillon");
    {
        auto main = std::make_unique<TFormMain>(nullptr);
        main->Show();
        TFormElverin* form = main->m_pFormElverin;
        ASSERT_NE(form, nullptr);
        // A card on each header, so the pictures and frames show.
        form->ComboBoxGpio0->UserSelect(1);
        form->ComboBoxGpio1->UserSelect(2);
        form->EditPrefixGpio1->UserType("cam");

        const std::string path = std::string(QUILLON_BINARY_DIR) + "/elverin-main-window.png";
        platform::DeleteFileIfExists(path);
        ASSERT_TRUE(ui::RenderFormToPng(*main, path));
        QImage picture(QString::fromStdString(path));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 789);
        EXPECT_EQ(picture.height(), 520);
        // The form's colour between the controls.
        EXPECT_EQ(picture.pixelColor(428, 300), QColor(235, 233, 237));
        // The yellow frame of GPIO-0 over the board picture, the card picture
        // beside the GPIO-0 combo.
        const int frameX = form->Panel1->Left() + form->ShapeGpio0->Left() + 1;
        const int frameY = form->Panel1->Top() + form->ShapeGpio0->Top() + 10;
        EXPECT_EQ(picture.pixelColor(frameX, frameY), QColor(255, 255, 0));
        EXPECT_TRUE(form->ImageGpio0->Visible());
        main.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::SetFrontEnd(nullptr);
    platform::SetProgramPathForTesting("");
}

// The program as the user runs it: started, then left with Exit or with the
// main window's close box; both write "default.cfg" and the INI file.
TEST(ElverinWindowTest, TheProgramEndsByExitOrByTheCloseBox) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const bool closeBox : {false, true}) {
        ui::Application().ResetForTesting();
        test_support::TempDir dir;
        platform::SetProgramPathForTesting(dir / "quillon");
        QTimer::singleShot(0, [closeBox] {
            ASSERT_NE(FormMain, nullptr);
            TFormElverin* form = FormMain->m_pFormElverin;
            ASSERT_NE(form, nullptr);
            form->EditProjectName->UserType("left");
            if (closeBox) {
                ui::qt::WidgetOf(FormMain)->close();
            } else if (auto* exit = qobject_cast<QPushButton*>(ui::qt::WidgetOf(form->ButtonExit))) {
                exit->click();
            }
        });
        char name[] = "quillon";
        char* argv[] = {name, nullptr};
        EXPECT_EQ(ui::RunQtApplication(1, argv, [] { return new TFormMain(nullptr); }), 0);
        EXPECT_EQ(FormMain, nullptr);
        const std::string cfg = test_support::ReadFile(dir / "default.cfg");
        ASSERT_EQ(cfg.size(), sizeof(ELVERIN_CONFIG));
        EXPECT_EQ(cfg.substr(8, 5), std::string("left\0", 5));
        EXPECT_NE(test_support::ReadFile(dir / "quillon.INI").find("MainBoard=23"), std::string::npos);
        platform::SetProgramPathForTesting("");
    }
    ui::Application().ResetForTesting();
}

}  // namespace
