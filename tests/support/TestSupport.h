// Helpers shared by the tests.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Script.h"

namespace test_support {

// Thrown by a failed internal assertion while tests run.
struct AssertionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A fresh, empty folder below the build's temporary area, removed when the
// object goes; the path ends in the separator.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + name; }

private:
    std::string m_Path;
};

// Records every message box shown while it lives and answers each with the
// next scripted answer (mrOk for an OK box, mrYes for a Yes/No box when the
// script has run out). A thin wrapper over the form layer's scripted user
// (ui::TUiScript), which also answers file dialogs and modal forms: use
// Script() for those.
class MessageRecorder {
public:
    struct Box {
        platform::MsgType Type;
        platform::MsgButtons Buttons;
        std::string Text;
    };
    void Answer(int result) { m_Script.AnswerMessage(result); }
    const std::vector<Box>& Boxes() const;
    std::vector<std::string> Texts() const { return m_Script.MessageTexts(); }
    void Clear() { m_Script.ClearShown(); }
    ui::TUiScript& Script() { return m_Script; }

private:
    ui::TUiScript m_Script;
    mutable std::vector<Box> m_Boxes;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// Runs a command line; returns its exit status and puts its output (stdout and
// stderr) in output.
int RunCommand(const std::string& command, std::string* output = nullptr);
bool HaveTool(const std::string& name);

}  // namespace test_support
