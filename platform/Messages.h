// Modal message boxes, as the model and the generator need them. The user
// interface installs the handler that really shows them (or, in tests, a
// script that answers them); without one the text goes to stderr and the
// default answer is taken.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MsgType { Error, Information, Warning, Confirmation };
enum class MsgButtons { Ok, YesNo };

// Modal results, with the values the forms use.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

using MessageHandler = std::function<int(MsgType type, MsgButtons buttons, const std::string& text)>;

// Shows the box and returns the button pressed (mrOk, mrYes or mrNo).
int MessageBox(const std::string& text, MsgType type, MsgButtons buttons = MsgButtons::Ok);

// The box the application shows for an error raised by the runtime (a file
// that cannot be created, ...): an error box with the error's own message.
void ShowExceptionBox(const std::string& message);

MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
