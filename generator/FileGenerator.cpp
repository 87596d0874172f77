#include "generator/FileGenerator.h"

#include "platform/Platform.h"

void FileGenerator::Add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_Pieces.push_back(platform::VFormat(format, args));
    va_end(args);
}

std::string FileGenerator::Text() const {
    size_t size = 0;
    for (const std::string& piece : m_Pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string& piece : m_Pieces) text += piece;
    return text;
}

bool FileGenerator::SaveToFile(const std::string& path) const {
    // A failure to delete is not reported here: the write below then fails.
    platform::DeleteFileIfExists(path);
    std::string folder = platform::ExtractFilePath(path);
    if (!folder.empty() && !platform::DirectoryExists(folder) && !platform::ForceDirectories(folder)) return false;
    std::string text = Text();
    return platform::WriteNewFile(path, text.data(), text.size()) == static_cast<long>(text.size());
}

// ---------------------------------------------------------------------------
// The HTML pieces. Each is built by plain concatenation, which gives the same
// bytes as formatting would, only faster.

void THtmlGenerator::HtmlBegin() { AddPiece("<html>\r\n<body>\r\n"); }

void THtmlGenerator::HtmlEnd() {
    AddPiece("</body>\r\n");
    AddPiece("</html>\r\n");
}

void THtmlGenerator::Heading(const std::string& text, int level, const std::string& align) {
    std::string n = std::to_string(level);
    if (!align.empty())
        AddPiece("<h" + n + " align=\"" + align + "\">" + text + "</h" + n + ">\r\n");
    else
        AddPiece("<h" + n + ">" + text + "</h" + n + ">\r\n");
}

void THtmlGenerator::LineBreak(int count) {
    for (int i = 0; i < count; ++i) AddPiece("<br />\r\n");
}

void THtmlGenerator::ListBegin(bool ordered) { AddPiece(ordered ? "<ol>\r\n" : "<ul>\r\n"); }

void THtmlGenerator::ListEnd(bool ordered) { AddPiece(ordered ? "</ol>\r\n" : "</ul>\r\n"); }

std::string THtmlGenerator::ListItem(const std::string& text) { return "<li>" + text + "</li>"; }

void THtmlGenerator::Link(const std::string& anchor, const std::string& text) {
    AddPiece("<a href=\"#" + anchor + "\">" + text + "</a>\r\n");
}

void THtmlGenerator::AnchorHeading(const std::string& anchor, const std::string& text) {
    AddPiece("<h2><a name=\"" + anchor + "\"></a>" + text + "</h2>");
}

void THtmlGenerator::TableBegin(bool border, const std::string& caption, const std::string& align) {
    AddPiece(border ? "<table border=\"3\">\r\n" : "<table>\r\n");
    if (caption.empty()) return;
    if (!align.empty())
        AddPiece("<caption  align=\"" + align + "\">" + caption + "</caption>\r\n");
    else
        AddPiece("<caption>" + caption + "</caption>\r\n");
}

void THtmlGenerator::TableEnd() { AddPiece("</table>\r\n"); }

void THtmlGenerator::RowBegin() { AddPiece("<tr>\r\n"); }

void THtmlGenerator::RowEnd() { AddPiece("</tr>\r\n"); }

void THtmlGenerator::Cell(const std::string& text, const std::string& align, bool header, const std::string& color) {
    const char* tag = header ? "th" : "td";
    std::string piece = "   <";
    piece += tag;
    piece += " align=\"" + align + "\"";
    if (!color.empty()) piece += " bgcolor=\"" + color + "\"";
    piece += ">" + text + "</" + tag + ">\r\n";
    AddPiece(std::move(piece));
}
