/*
 * Runs the Qt program around the form layer and grabs forms as PNG files. RunQtApplication
 * installs the Qt front end and dialogs, builds and shows the main form, and runs the event loop.
 * It then deletes the form and removes the hooks. RenderFormToPng reuses the form's widget or has
 * the front end create one, then saves a grab of it.
 */
#include "ui/qt/QtApplication.h"

#include <QApplication>
#include <QPixmap>

#include <memory>

#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtFrontEnd.h"

namespace ui {

int RunQtApplication(int argc, char** argv, std::function<TForm*()> createMainForm) {
    // One Qt application per process: an existing one (tests) is used.
    std::unique_ptr<QApplication> own;
    // own is destroyed only at return, after the cleanup below, so Qt outlives the forms and their
    // posted deletions.
    if (!qApp) own = std::make_unique<QApplication>(argc, argv);
    qt::InstallQtFrontEnd();
    qt::InstallQtDialogs();
    TForm* mainForm = nullptr;
    qt::Guard([&] { mainForm = createMainForm(); });
    int code = 1;
    if (mainForm) {
        Application().SetMainForm(mainForm);
        code = 0;
        // Creating the form may already have terminated the application; then nothing is shown and
        // the code stays 0.
        if (!Application().Terminated()) mainForm->Show();
        if (!Application().Terminated()) code = QApplication::exec();
        qt::Guard([&] { delete mainForm; });
    }
    // Widgets of deleted forms go with their deferred deletion, before Qt does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetFrontEnd(nullptr);
    platform::SetMessageHandler(nullptr);
    SetFileDialogHandler(nullptr);
    platform::SetBeepHook(nullptr);
    Application().SetKeyStateProvider(nullptr);
    Screen().SetSize(Screen().Width(), Screen().Height());
    return code;
}

bool RenderFormToPng(TForm& form, const std::string& path) {
    qt::QtFrontEnd& frontEnd = qt::InstallQtFrontEnd();
    QWidget* widget = qt::WidgetOf(&form);
    if (!widget) widget = frontEnd.EnsureWindow(&form);
    if (!widget) return false;
    // Pending events are handled first so the widget is laid out and painted before the grab.
    QCoreApplication::processEvents();
    QPixmap picture = widget->grab();
    return picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace ui
