/*
 * Builds an output file in memory as a run of pieces kept end to end in one string, with a list of
 * where each piece ends, and writes the whole text in one call. Add formats printf-style and
 * AddPiece joins string_view parts; each call appends exactly one piece, which Piece(i) slices
 * back out. THtmlGenerator's methods append fixed markup with CRLF line ends around the texts they
 * are given, without escaping them. ListItem appends nothing and only returns a string for the
 * caller to pass on. SaveToFile writes whatever has been appended so far.
 */
#include "generator/FileGenerator.h"

#include <algorithm>
#include <cstring>

#include "platform/Platform.h"

void FileGenerator::Add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // VFormat consumes args between va_start and va_end. The result is added as a single part, so
    // a format that produces several lines is still one piece.
    std::string piece = platform::VFormat(format, args);
    va_end(args);
    AddPiece({piece});
}

void FileGenerator::AddPiece(std::initializer_list<std::string_view> parts) {
    // One size change, then the parts copied in: a report holds thousands of
    // small pieces.
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    size_t at = m_Text.size();
    // Capacity at least doubles, with 4096 bytes of slack, so thousands of small appends stay
    // amortised linear. For example, capacity 100, text length 90 and 20 more bytes reserve
    // max(200, 4206) = 4206.
    if (m_Text.capacity() < at + size) m_Text.reserve(std::max(2 * m_Text.capacity(), at + size + 4096));
    // The string is resized before the copies so that every memcpy target below lies inside it.
    m_Text.resize(at + size);
    char* out = m_Text.data() + at;
    for (std::string_view part : parts) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    }
    // The end is recorded after the copy, so piece i spans from the previous end to its own.
    // Pieces "ab" and "cde" give ends 2 and 5, so Piece(1) is substr(2, 3).
    m_PieceEnds.push_back(m_Text.size());
}

std::string FileGenerator::Piece(int i) const {
    size_t begin = i > 0 ? m_PieceEnds[static_cast<size_t>(i - 1)] : 0;
    return m_Text.substr(begin, m_PieceEnds[static_cast<size_t>(i)] - begin);
}

bool FileGenerator::SaveToFile(const std::string& path, std::vector<platform::StagedFile>* stageInto) const {
    // If the folder cannot be made, false is returned before any file is touched.
    if (!platform::ForceFolderOf(path)) return false;
    // A short write counts as failure, because the returned count must equal the text size.
    return platform::ReplaceFileWhole(path, m_Text.data(), m_Text.size(), stageInto) ==
           static_cast<long>(m_Text.size());
}

// ---------------------------------------------------------------------------
// The HTML pieces, appended part by part: the same bytes as formatting gives.

void THtmlGenerator::HtmlBegin() { AddPiece({"<html>\r\n<body>\r\n"}); }

void THtmlGenerator::HtmlEnd() {
    AddPiece({"</body>\r\n"});
    AddPiece({"</html>\r\n"});
}

void THtmlGenerator::Heading(const std::string& text, int level, const std::string& align) {
    std::string n = std::to_string(level);
    if (!align.empty())
        AddPiece({"<h", n, " align=\"", align, "\">", text, "</h", n, ">\r\n"});
    else
        AddPiece({"<h", n, ">", text, "</h", n, ">\r\n"});
}

void THtmlGenerator::LineBreak(int count) {
    // A count of zero or less adds nothing.
    for (int i = 0; i < count; ++i) AddPiece({"<br />\r\n"});
}

void THtmlGenerator::ListBegin(bool ordered) { AddPiece({ordered ? "<ol>\r\n" : "<ul>\r\n"}); }

void THtmlGenerator::ListEnd(bool ordered) { AddPiece({ordered ? "</ol>\r\n" : "</ul>\r\n"}); }

std::string THtmlGenerator::ListItem(const std::string& text) { return "<li>" + text + "</li>"; }

void THtmlGenerator::Link(const std::string& anchor, const std::string& text) {
    AddPiece({"<a href=\"#", anchor, "\">", text, "</a>\r\n"});
}

void THtmlGenerator::AnchorHeading(const std::string& anchor, const std::string& text) {
    AddPiece({"<h2><a name=\"", anchor, "\"></a>", text, "</h2>"});
}

void THtmlGenerator::TableBegin(bool border, const std::string& caption, const std::string& align) {
    AddPiece({border ? "<table border=\"3\">\r\n" : "<table>\r\n"});
    // Without a caption only the table tag is added, and align is not used.
    if (caption.empty()) return;
    if (!align.empty())
        AddPiece({"<caption  align=\"", align, "\">", caption, "</caption>\r\n"});
    else
        AddPiece({"<caption>", caption, "</caption>\r\n"});
}

void THtmlGenerator::TableEnd() { AddPiece({"</table>\r\n"}); }

void THtmlGenerator::RowBegin() { AddPiece({"<tr>\r\n"}); }

void THtmlGenerator::RowEnd() { AddPiece({"</tr>\r\n"}); }

void THtmlGenerator::Cell(const std::string& text, const std::string& align, bool header, const std::string& color) {
    // Header cells use th and data cells use td. Both get the same alignment and optional colour
    // attributes.
    std::string_view open = header ? "   <th align=\"" : "   <td align=\"";
    std::string_view close = header ? "</th>\r\n" : "</td>\r\n";
    if (!color.empty())
        AddPiece({open, align, "\" bgcolor=\"", color, "\">", text, close});
    else
        AddPiece({open, align, "\">", text, close});
}
