// Scripted user for tests of every layer: answers message boxes, file
// dialogs and modal forms from queues of answers given in advance, and
// records everything shown, in order.
//
//   ui::TUiScript script;                      // installs itself
//   script.ChooseFile(dir / "board.cfg");      // the next file dialog
//   script.AnswerMessage(mrNo);                // the next message box
//   script.AnswerModal([](ui::TForm& f) {      // the next modal form
//       f.Find<ui::TButton>("ButtonOK")->UserClick();
//       return ui::mrNone;                      // the form set its result
//   });
//   ... run the code ...
//   EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"..."}));
//
// Each kind takes its answers in order. When a kind has none left: a message
// box is answered OK (Yes for a Yes/No box), a file dialog is cancelled, a
// modal form ends with mrCancel. The previous handlers come back when the
// script is destroyed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace ui {

struct TShown {
    enum TKind { Message, OpenDialog, SaveDialog, Modal };
    TKind Kind = Message;
    // Message boxes.
    platform::MsgType Type = platform::MsgType::Information;
    platform::MsgButtons Buttons = platform::MsgButtons::Ok;
    // The message text; the dialog's title; the modal form's caption.
    std::string Text;
    // File dialogs, as the dialog was opened.
    std::string InitialDir, Filter, DefaultExt, FileName;
    int FilterIndex = 0;
    // Modal forms: the form's Name.
    std::string FormName;
    // The answer: the button or modal result; 1 or 0 for a confirmed or
    // cancelled file dialog.
    int Result = 0;
    // File dialogs: the file chosen (completed as the dialog returns it).
    std::string ChosenFile;
};

class TUiScript {
public:
    TUiScript();
    ~TUiScript();
    TUiScript(const TUiScript&) = delete;
    TUiScript& operator=(const TUiScript&) = delete;

    // Answers.
    void AnswerMessage(int button);                 // mrOk, mrYes, mrNo
    void ChooseFile(const std::string& path);       // confirm with this file name
    void CancelFileDialog();
    void AnswerModal(int result);                   // end the next modal form with result
    // Act on the next modal form (click its buttons ...); the return value is
    // used when the form has not set a ModalResult itself (mrNone: mrCancel).
    void AnswerModal(std::function<int(TForm& form)> action);

    // Records.
    const std::vector<TShown>& Shown() const { return m_Shown; }
    std::vector<TShown> Shown(TShown::TKind kind) const;
    std::vector<std::string> MessageTexts() const;
    // Answers given but not (yet) used.
    size_t UnusedAnswers() const;
    void ClearShown() { m_Shown.clear(); }

private:
    int OnMessage(platform::MsgType type, platform::MsgButtons buttons, const std::string& text);
    bool OnFileDialog(TFileDialog& dialog);
    int OnModal(TForm& form);

    struct TFileAnswer {
        bool Confirm;
        std::string Path;
    };
    std::deque<int> m_Messages;
    std::deque<TFileAnswer> m_Files;
    std::deque<std::function<int(TForm&)>> m_Modals;
    std::vector<TShown> m_Shown;
    platform::MessageHandler m_OldMessage;
    FileDialogHandler m_OldFile;
    ModalHandler m_OldModal;
};

}  // namespace ui
