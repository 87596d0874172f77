/*
 * Sends message boxes to one handler, stored process-wide, that can be swapped. With no handler
 * set, the text goes to stderr and the box's default answer is returned.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace platform {

namespace {
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}
}  // namespace

int MessageBox(const std::string& text, MsgType type, MsgButtons buttons) {
    if (Handler()) return Handler()(type, buttons, text);
    std::fprintf(stderr, "%s\n", text.c_str());
    // The default answer is mrYes for a Yes/No box and mrOk otherwise.
    return buttons == MsgButtons::YesNo ? mrYes : mrOk;
}

void ShowExceptionBox(const std::string& message) { MessageBox(message, MsgType::Error, MsgButtons::Ok); }

MessageHandler SetMessageHandler(MessageHandler handler) {
    // The old handler is returned so that the caller, a test for example, can put it back.
    MessageHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

}  // namespace platform
