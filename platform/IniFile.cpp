/*
 * Parses an INI file into sections kept in file order, each with its key-value pairs in file
 * order, and serves reads and writes from that copy in memory. Section and key names match without
 * regard to case, and a read takes the first match. Writes change only the copy; UpdateFile
 * rebuilds the whole text and replaces the file in one step. Comment lines, and pairs that stand
 * before any section header, are dropped, so they are gone once the file is written back.
 */
#include "platform/IniFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/Platform.h"

namespace platform {

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

// A file that cannot be read leaves no sections, but the path is kept, so a later UpdateFile
// creates the file.
TIniFile::TIniFile(const std::string& path) : m_Path(path) {
    std::string content;
    if (!ReadWholeFile(path, content)) return;
    Section* current = nullptr;
    size_t pos = 0;
    // The "<=" test lets a last line without a newline be read. When the text ends in '\n', one
    // more pass sees an empty line and skips it.
    while (pos <= content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = Trim(content.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            // A repeated header adds a second section of the same name. Find searches every
            // section of that name, in order, but WriteString only touches the first.
            m_Sections.push_back(Section{Trim(line.substr(1, line.size() - 2)), {}});
            current = &m_Sections.back();
            continue;
        }
        size_t eq = line.find('=');
        if (current == nullptr || eq == std::string::npos) continue;
        // The line is split only at the first '='. For example, "a = b=c" gives key "a" and value
        // "b=c".
        current->Values.emplace_back(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
}

const std::string* TIniFile::Find(const std::string& section, const std::string& key) const {
    for (const Section& s : m_Sections) {
        if (!SameTextNoCase(s.Name, section)) continue;
        for (const auto& kv : s.Values)
            if (SameTextNoCase(kv.first, key)) return &kv.second;
    }
    return nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    const std::string* v = Find(section, key);
    return v ? *v : defaultValue;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
    const std::string* v = Find(section, key);
    if (v == nullptr || v->empty()) return defaultValue;
    const char* begin = v->c_str();
    char* end = nullptr;
    errno = 0;
    // A "0x" or "0X" prefix is read as hex only when more digits follow it. For example, "0x1F"
    // gives 31, while a bare "0x" goes the decimal way and stops at the 'x'.
    long value = (v->size() > 2 && (*v)[0] == '0' && ((*v)[1] == 'x' || (*v)[1] == 'X'))
                     ? std::strtol(begin + 2, &end, 16)
                     : std::strtol(begin, &end, 10);
    // Trailing text, an empty number or a value out of int range all give the default. For
    // example, "12abc" returns defaultValue.
    if (errno != 0 || end == begin || *end != '\0' || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

// A key that already exists keeps its stored spelling and gets the new value. A missing key is
// added to the end of its section, and a missing section is added to the end of the file.
void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    for (Section& s : m_Sections) {
        if (!SameTextNoCase(s.Name, section)) continue;
        for (auto& kv : s.Values)
            if (SameTextNoCase(kv.first, key)) {
                kv.second = value;
                return;
            }
        s.Values.emplace_back(key, value);
        return;
    }
    m_Sections.push_back(Section{section, {{key, value}}});
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, Format("%d", value));
}

bool TIniFile::UpdateFile() const {
    std::string out;
    for (const Section& s : m_Sections) {
        out += "[" + s.Name + "]\r\n";
        for (const auto& kv : s.Values) out += kv.first + "=" + kv.second + "\r\n";
        out += "\r\n";
    }
    // Success needs every byte written. Each line ends in CRLF, and each section is followed by a
    // blank line.
    return WriteFileAtomically(m_Path, out.data(), out.size()) == static_cast<long>(out.size());
}

}  // namespace platform
