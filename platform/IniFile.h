// A small INI file: sections of "key=value" lines, read and written whole.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

class TIniFile {
public:
    explicit TIniFile(const std::string& path);

    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Writes the file back; false when it cannot be written.
    bool UpdateFile() const;

private:
    struct Section {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Values;
    };
    const std::string* Find(const std::string& section, const std::string& key) const;

    std::string m_Path;
    std::vector<Section> m_Sections;
};

}  // namespace platform
