// Line-buffer file writer and the HTML emitter of the pin report.
//
// FileGenerator collects a file as an ordered list of formatted pieces (a line
// with its "\r\n", several lines, or a fragment) and writes them back to back
// in one go. THtmlGenerator appends one fixed piece of markup per HTML
// construct; it inserts its texts as they are, so callers escape them.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

class FileGenerator {
public:
    FileGenerator() = default;
    ~FileGenerator() = default;
    FileGenerator(const FileGenerator&) = delete;
    FileGenerator& operator=(const FileGenerator&) = delete;

    // Formats printf-style (C locale) and appends the result as one piece.
    // The piece is kept whole, however long.
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Deletes an old file of that path, creates a missing folder, and writes
    // every piece with one write. True only when every byte was written; no
    // message is shown here.
    bool SaveToFile(const std::string& path) const;

    // The file as it would be written: the pieces back to back.
    std::string Text() const;
    int PieceCount() const { return static_cast<int>(m_Pieces.size()); }
    const std::string& Piece(int i) const { return m_Pieces[static_cast<size_t>(i)]; }

protected:
    // Appends a piece that is already formatted.
    void AddPiece(std::string piece) { m_Pieces.push_back(std::move(piece)); }

private:
    std::vector<std::string> m_Pieces;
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
