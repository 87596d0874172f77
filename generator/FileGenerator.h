// Line-buffer file writer and the HTML emitter of the pin report.
//
// FileGenerator collects a file as an ordered list of formatted pieces (a line
// with its "\r\n", several lines, or a fragment) and writes them back to back
// in one go. THtmlGenerator appends one fixed piece of markup per HTML
// construct; it inserts its texts as they are, so callers escape them.
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct StagedFile;
}

class FileGenerator {
public:
    FileGenerator() = default;
    ~FileGenerator() = default;
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // Formats printf-style (C locale) and appends the result as one piece.
    // The piece is kept whole, however long.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Creates a missing folder and writes every piece with one write to a
    // temporary file beside the path, which then replaces the old file: the
    // file is written whole or not at all. Given `stageInto`, the temporary
    // file waits there to be committed with the others of the list. True
    // only when every byte was written (errno tells why not); no message is
    // shown here.
    bool SaveToFile(const std::string& path, std::vector<platform::StagedFile>* stageInto = nullptr) const;

    // The file as it will be written: the pieces back to back.
    const std::string& Text() const { return m_Text; }
    int PieceCount() const { return static_cast<int>(m_PieceEnds.size()); }
    std::string Piece(int i) const;

protected:
    // Appends one piece made of the given parts.
    void AddPiece(std::initializer_list<std::string_view> parts);

private:
    // The pieces are kept back to back in one text, with the end of each.
    std::string m_Text;
    std::vector<size_t> m_PieceEnds;
};

class THtmlGenerator : public FileGenerator {
public:
    void HtmlBegin();
    void HtmlEnd();
    void Heading(const std::string& text, int level, const std::string& align);
    void LineBreak(int count);
    void ListBegin(bool ordered);
    void ListEnd(bool ordered);
    // Appends nothing: returns "<li>text</li>".
    std::string ListItem(const std::string& text);
    void Link(const std::string& anchor, const std::string& text);
    // No line end: the next piece continues the line.
    void AnchorHeading(const std::string& anchor, const std::string& text);
    void TableBegin(bool border, const std::string& caption, const std::string& align);
    void TableEnd();
    void RowBegin();
    void RowEnd();
    void Cell(const std::string& text, const std::string& align, bool header, const std::string& color);
};
