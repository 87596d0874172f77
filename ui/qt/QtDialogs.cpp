// Message boxes and file dialogs shown with Qt.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtFrontEnd.h"

namespace ui::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QWidget* DialogParent() {
    // The parent is the active window, otherwise the main form's widget, otherwise none.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return Application().MainForm() ? WidgetOf(Application().MainForm()) : nullptr;
}

int ShowMessage(platform::MsgType type, platform::MsgButtons buttons, const std::string& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (type) {
    case platform::MsgType::Error:
        icon = QMessageBox::Critical;
        break;
    case platform::MsgType::Warning:
        icon = QMessageBox::Warning;
        break;
    case platform::MsgType::Confirmation:
        icon = QMessageBox::Question;
        break;
    case platform::MsgType::Information:
        break;
    }
    QString body = Q(text);
    // Line ends are brought to a single newline each.
    body.replace("\r\n", "\n");
    bool yesNo = buttons == platform::MsgButtons::YesNo;
    QMessageBox box(icon, Q(Application().Title()), body,
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, DialogParent());
    // The text may hold what the user typed (a file name): shown as typed,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    int answer = box.exec();
    if (answer == QMessageBox::Yes) return platform::mrYes;
    if (answer == QMessageBox::No) return platform::mrNo;
    // Any answer other than Yes or No is reported as mrOk.
    return platform::mrOk;
}

// Qt matches name filters with regard to case on this system: "*.CFG"
// becomes "*.[cC][fF][gG]" so that x.cfg shows as well.
QString NoCasePattern(const std::string& pattern) {
    QString out;
    for (QChar c : Q(pattern)) {
        // Only letters with distinct lower and upper case are bracketed; '*', '.', digits and
        // caseless letters pass unchanged, so "*.cfg" gives "*.[cC][fF][gG]".
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else
            out += c;
    }
    return out;
}

bool ShowFileDialog(TFileDialog& dialog) {
    // With no InitialDir, the dialog opens in the directory part of FileName.
    std::string dir = dialog.InitialDir().empty() ? platform::ExtractFilePath(dialog.FileName()) : dialog.InitialDir();
    QFileDialog box(DialogParent(), Q(dialog.Title()), Q(dir));
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.Kind() == TFileDialog::Save) {
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        // Qt does not ask before an existing file is overwritten.
        box.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode(QFileDialog::ExistingFile);
    }
    QStringList filters;
    for (const TFilterEntry& e : dialog.Filters()) {
        QStringList patterns;
        for (const std::string& p : e.Patterns) patterns << NoCasePattern(p);
        filters << Q(e.Description) + " (" + patterns.join(' ') + ")";
    }
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        // FilterIndex counts from 1: FilterIndex 2 selects the second filter, while 0 or a number
        // past the end selects the first.
        int index = dialog.FilterIndex() - 1;
        box.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    if (!dialog.DefaultExt().empty()) box.setDefaultSuffix(Q(dialog.DefaultExt()));
    std::string name = platform::ExtractFileName(dialog.FileName());
    // Only the name part is preselected; the directory comes from dir above.
    if (!name.empty()) box.selectFile(Q(name));
    if (box.exec() != QDialog::Accepted) return false;
    QStringList chosen = box.selectedFiles();
    // An accepted dialog with no selected file is treated as cancelled.
    if (chosen.isEmpty()) return false;
    dialog.SetFileName(chosen.first().toStdString());
    // The chosen filter goes back counted from 1; an unmatched filter gives indexOf -1, so 0.
    if (!filters.isEmpty()) dialog.SetFilterIndex(static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1);
    return true;
}

}  // namespace

// RunQtApplication removes both handlers again after its event loop.
void InstallQtDialogs() {
    platform::SetMessageHandler(ShowMessage);
    SetFileDialogHandler(ShowFileDialog);
}

}  // namespace ui::qt
