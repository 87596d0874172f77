/*
 * Implements the shared test helpers. TempDir makes a unique folder with mkdtemp and removes it
 * recursively when destroyed. MessageRecorder narrows the scripted user's record of shown dialogs
 * down to message boxes. ReadFile and WriteFile move whole files and throw on failure. RunCommand
 * runs a shell line and captures its merged output.
 */
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace test_support {

TempDir::TempDir() {
    std::string base = std::filesystem::temp_directory_path().string() + "/quillon-test-XXXXXX";
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    // If mkdtemp fails the path stays empty, and the destructor then removes nothing. The trailing
    // slash lets operator/ append a bare name.
    m_Path = made ? std::string(made) + "/" : std::string();
}

TempDir::~TempDir() {
    if (m_Path.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

const std::vector<MessageRecorder::Box>& MessageRecorder::Boxes() const {
    // The list is rebuilt from the script on every call, so a reference taken from an earlier call
    // now holds the current contents.
    m_Boxes.clear();
    for (const ui::TShown& s : m_Script.Shown())
        if (s.Kind == ui::TShown::Message) m_Boxes.push_back(Box{s.Type, s.Buttons, s.Text});
    return m_Boxes;
}

std::string ReadFile(const std::string& path) {
    std::string content;
    if (!platform::ReadWholeFile(path, content)) throw std::runtime_error("cannot read " + path);
    return content;
}

void WriteFile(const std::string& path, const std::string& content) {
    if (platform::WriteNewFile(path, content.data(), content.size()) != static_cast<long>(content.size()))
        throw std::runtime_error("cannot write " + path);
}

int RunCommand(const std::string& command, std::string* output) {
    std::string full = command + " 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
    int status = pclose(pipe);
    if (output) *output = text;
    // A command killed by a signal gives -1, the same value as a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveTool(const std::string& name) { return RunCommand("command -v " + name + " >/dev/null") == 0; }

}  // namespace test_support
