/*
 * Splits filter texts into description and pattern entries, matches file names against '*' and '?'
 * patterns without regard to case, and runs file dialogs through one process-wide handler. Execute
 * saves FileName and FilterIndex, calls the handler, and puts both back when the user cancels or
 * gives an empty name. Otherwise it completes the name with InitialDir and DefaultExt. ListFiles
 * reads a folder and keeps the regular files that the entry chosen by FilterIndex lets through.
 */
#include "ui/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/Platform.h"

namespace ui {

namespace {

// A function-local static, so it exists from its first use; an empty function means no handler is
// set.
FileDialogHandler& HandlerRef() {
    static FileDialogHandler handler;
    return handler;
}

// Only spaces and tabs are cut, and an all-blank text gives empty: " *.cfg\t" gives "*.cfg".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Empty parts are kept: "a||b" gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// Parts are taken in pairs, and an odd last part has no partner, so the loop stops before it.
// "Cfg|*.cfg; *.ini|All" gives one entry with "*.cfg" and "*.ini". Patterns that are empty after
// trimming are dropped, so an entry can have none.
std::vector<TFilterEntry> ParseFilter(const std::string& filter) {
    std::vector<TFilterEntry> entries;
    if (filter.empty()) return entries;
    std::vector<std::string> parts = Split(filter, '|');
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        TFilterEntry e;
        e.Description = parts[i];
        for (const std::string& p : Split(parts[i + 1], ';')) {
            std::string pattern = Trim(p);
            if (!pattern.empty()) e.Patterns.push_back(pattern);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

bool MatchesPattern(const std::string& pattern, const std::string& fileName) {
    if (pattern == "*.*" || pattern == "*") return true;
    // Iterative wildcard match, remembering the last '*' to back up to.
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    // Trace of "*.c?g" against "a.cfg": the '*' marks n=0; '.' fails on 'a', so p goes back to 1
    // and n to 1; then '.', 'c', '?'='f' and 'g' match, and p ends at the pattern's end.
    while (n < fileName.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(fileName[n]))) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars were skipped above, so they match an empty rest; an empty name against "*x"
    // fails.
    return p == pattern.size();
}

bool MatchesFilter(const TFilterEntry& entry, const std::string& fileName) {
    for (const std::string& p : entry.Patterns)
        if (MatchesPattern(p, fileName)) return true;
    return false;
}

// Returns the previous handler so the caller can put it back.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler old = std::move(HandlerRef());
    HandlerRef() = std::move(handler);
    return old;
}

TFileDialog::TFileDialog(TComponent* owner, TKind kind) : TComponent(owner), m_Kind(kind) {}

bool TFileDialog::Execute() {
    // Without a handler, nothing is changed and the dialog counts as cancelled.
    if (!HandlerRef()) return false;
    const std::string before = m_FileName;
    const int beforeIndex = m_FilterIndex;
    // The handler is copied before the call, so it can replace itself through SetFileDialogHandler
    // while it runs.
    FileDialogHandler handler = HandlerRef();
    // A confirmation with an empty name counts as a cancel.
    bool confirmed = handler(*this) && !m_FileName.empty();
    if (!confirmed) {
        m_FileName = before;
        m_FilterIndex = beforeIndex;
        return false;
    }
    m_FileName = CompletedFileName(m_FileName);
    return true;
}

std::string TFileDialog::CompletedFileName(const std::string& chosen) const {
    std::string name = chosen;
    // A name that holds a path delimiter is kept as it is. A bare name is put in InitialDir, with
    // a delimiter added when the folder lacks one.
    if (name.find(platform::PathDelim) == std::string::npos && !m_InitialDir.empty()) {
        std::string dir = m_InitialDir;
        if (dir.back() != platform::PathDelim) dir += platform::PathDelim;
        name = dir + name;
    }
    // With DefaultExt "cfg", a save of "a" in folder d gives "d/a.cfg", while an open keeps "d/a"
    // when that file exists.
    if (m_DefaultExt.empty() || !platform::ExtractFileExt(name).empty()) return name;
    if (m_Kind == Open && platform::FileExists(name)) return name;
    return name + "." + m_DefaultExt;
}

bool TFileDialog::Matches(const std::string& fileName) const {
    std::vector<TFilterEntry> filters = Filters();
    if (filters.empty()) return true;
    // A FilterIndex of 0, or one past the end, falls back to the first entry: with 3 entries,
    // index 5 uses entry 0.
    size_t index = m_FilterIndex >= 1 && static_cast<size_t>(m_FilterIndex) <= filters.size()
                       ? static_cast<size_t>(m_FilterIndex - 1)
                       : 0;
    return MatchesFilter(filters[index], platform::ExtractFileName(fileName));
}

std::vector<std::string> TFileDialog::ListFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    std::string dir = m_InitialDir.empty() ? platform::ExtractFilePath(m_FileName) : m_InitialDir;
    if (dir.empty()) return names;
    // The error-code form ends the scan on a read error instead of throwing, so an unreadable
    // folder gives whatever was listed so far.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Entries whose type cannot be read are skipped.
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (Matches(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ui
