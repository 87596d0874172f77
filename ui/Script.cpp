/*
 * Stands in for the user in tests by installing itself as the message box, file dialog and modal
 * form handler while it lives, and putting the previous handlers back when destroyed. Each handler
 * appends a TShown record to m_Shown and then takes the oldest queued answer of its own kind, so
 * answers of different kinds never mix. When a queue is empty, a fixed default answer is used
 * instead.
 */
#include "ui/Script.h"

namespace ui {

TUiScript::TUiScript() {
    // The lambdas capture this, which is why copying is deleted and why the destructor must
    // reinstall the saved handlers before the script goes away.
    m_OldMessage = platform::SetMessageHandler(
        [this](platform::MsgType type, platform::MsgButtons buttons, const std::string& text) {
            return OnMessage(type, buttons, text);
        });
    m_OldFile = SetFileDialogHandler([this](TFileDialog& dialog) { return OnFileDialog(dialog); });
    m_OldModal = SetModalHandler([this](TForm& form) { return OnModal(form); });
}

TUiScript::~TUiScript() {
    // With two scripts alive, each restores what it found, so they must be destroyed in reverse
    // order of construction.
    platform::SetMessageHandler(std::move(m_OldMessage));
    SetFileDialogHandler(std::move(m_OldFile));
    SetModalHandler(std::move(m_OldModal));
}

void TUiScript::AnswerMessage(int button) { m_Messages.push_back(button); }
void TUiScript::ChooseFile(const std::string& path) { m_Files.push_back(TFileAnswer{true, path}); }
void TUiScript::CancelFileDialog() { m_Files.push_back(TFileAnswer{false, std::string()}); }

void TUiScript::AnswerModal(int result) {
    // A fixed result becomes an action that ignores the form, so both overloads share one queue in
    // order.
    m_Modals.push_back([result](TForm&) { return result; });
}

void TUiScript::AnswerModal(std::function<int(TForm& form)> action) { m_Modals.push_back(std::move(action)); }

std::vector<TShown> TUiScript::Shown(TShown::TKind kind) const {
    std::vector<TShown> list;
    for (const TShown& s : m_Shown)
        if (s.Kind == kind) list.push_back(s);
    return list;
}

std::vector<std::string> TUiScript::MessageTexts() const {
    std::vector<std::string> texts;
    for (const TShown& s : m_Shown)
        if (s.Kind == TShown::Message) texts.push_back(s.Text);
    return texts;
}

size_t TUiScript::UnusedAnswers() const { return m_Messages.size() + m_Files.size() + m_Modals.size(); }

int TUiScript::OnMessage(platform::MsgType type, platform::MsgButtons buttons, const std::string& text) {
    TShown shown;
    shown.Kind = TShown::Message;
    shown.Type = type;
    shown.Buttons = buttons;
    shown.Text = text;
    if (!m_Messages.empty()) {
        shown.Result = m_Messages.front();
        m_Messages.pop_front();
    } else {
        // The default depends only on the buttons, not on the message type.
        shown.Result = buttons == platform::MsgButtons::YesNo ? mrYes : mrOk;
    }
    m_Shown.push_back(shown);
    return shown.Result;
}

bool TUiScript::OnFileDialog(TFileDialog& dialog) {
    TShown shown;
    shown.Kind = dialog.Kind() == TFileDialog::Open ? TShown::OpenDialog : TShown::SaveDialog;
    shown.Text = dialog.Title();
    shown.InitialDir = dialog.InitialDir();
    shown.Filter = dialog.Filter();
    shown.FilterIndex = dialog.FilterIndex();
    shown.DefaultExt = dialog.DefaultExt();
    shown.FileName = dialog.FileName();
    // Recorded before answering, so the record stays in showing order; the
    // chosen file is filled in once the dialog has completed it.
    m_Shown.push_back(shown);
    // An index rather than a reference, so the slot stays valid if m_Shown grows while the dialog
    // is answered.
    const size_t at = m_Shown.size() - 1;
    TFileAnswer answer{false, std::string()};
    if (!m_Files.empty()) {
        answer = m_Files.front();
        m_Files.pop_front();
    }
    // An empty queue leaves answer unconfirmed, so the dialog counts as cancelled (Result 0).
    m_Shown[at].Result = answer.Confirm ? 1 : 0;
    if (!answer.Confirm) return false;
    dialog.SetFileName(answer.Path);
    // The record keeps the name as CompletedFileName returns it, which may differ from the queued
    // path.
    m_Shown[at].ChosenFile = dialog.CompletedFileName(answer.Path);
    return true;
}

int TUiScript::OnModal(TForm& form) {
    TShown shown;
    shown.Kind = TShown::Modal;
    shown.Text = form.Caption();
    shown.FormName = form.Name();
    m_Shown.push_back(shown);
    // The action may show further messages or forms, which push onto m_Shown and can reallocate
    // it; the index survives that.
    const size_t at = m_Shown.size() - 1;
    int result = mrCancel;
    if (!m_Modals.empty()) {
        std::function<int(TForm&)> action = std::move(m_Modals.front());
        m_Modals.pop_front();
        // Taken before the action, because the action may delete the form; an expired token means
        // its ModalResult must not be read.
        std::weak_ptr<void> alive = form.AliveToken();
        result = action(form);
        // A ModalResult the form set itself wins over the action's return value.
        if (!alive.expired() && form.ModalResult() != mrNone) result = form.ModalResult();
    }
    if (result == mrNone) result = mrCancel;
    m_Shown[at].Result = result;
    return result;
}

}  // namespace ui
