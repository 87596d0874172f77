#include "ui/Picture.h"

#include <charconv>

#include "platform/Platform.h"
#include "platform/Resources.h"

namespace ui {

// ---------------------------------------------------------------------------
// The picture format (".qpic"): plain text, one command per line.
//
//   size W H                       required, the first command; 1 <= W, H <= 4096
//   background #RRGGBB             painted under everything unless the image
//                                  showing the picture is transparent
//   rect X Y W H [options]         rectangle; radius=R rounds its corners
//   ellipse X Y W H [options]      ellipse (circle) inside the box
//   line X1 Y1 X2 Y2 [options]     line; its pen is black, width 1 unless given
//   poly X1,Y1 X2,Y2 X3,Y3 ... [options]
//                                  closed polygon of at least 3 points
//   text X Y W H "TEXT" [options]  one line of text in the box, centred
//                                  vertically; a text wider than its box is
//                                  drawn smaller until it fits (not below
//                                  6 pixels)
//   part KIND X Y W H              not drawn: says that the box shows a part
//                                  of that kind (a word: "header", "led" ...)
//
// Options are words key=value, or a bare key:
//   fill=#RRGGBB    fill colour (rect, ellipse, poly); without it: not filled
//   pen=#RRGGBB     outline colour (rect, ellipse, poly, line); without it no
//                   outline (a line is black)
//   width=N         outline width, 1..64 (default 1)
//   radius=N        corner radius of a rect, 0..2048
//   size=N          text height in pixels, 1..512 (default 12)
//   color=#RRGGBB   text colour (default black)
//   bold            bold text
//   spacing=N       pixels added after each letter of a text, 0..16 (default
//                   0): letters of a small text that would touch stand apart
//   align=left|center|right
//                   text alignment in its box (default center)
//
// Coordinates are integers (negative ones allowed), in pixels from the top
// left; elements are painted in file order and clipped to the picture.
// Blank lines and lines whose first non-blank character is '#' are comments.
// In TEXT, \" stands for a double quote and \\ for a backslash.
// Any error (unknown command or option, bad number or colour, a missing
// size) rejects the whole picture.
// ---------------------------------------------------------------------------

namespace {

struct TParseError {
    std::string Message;
};

[[noreturn]] void Fail(const std::string& message) { throw TParseError{message}; }

// Splits a line into words; a word starting with '"' runs to the closing
// quote and keeps its text (quotes removed, escapes resolved) with a leading
// '"' marker.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '"') {
            std::string text = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    text += d;
                }
            }
            if (!closed) Fail("unterminated text");
            words.push_back(text);
            continue;
        }
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

int Number(const std::string& word, int low, int high) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end) Fail("bad number '" + word + "'");
    if (value < low || value > high) Fail("number out of range '" + word + "'");
    return value;
}

int Coordinate(const std::string& word) { return Number(word, -100000, 100000); }

TColor Colour(const std::string& word) {
    if (word.size() != 7 || word[0] != '#') Fail("bad colour '" + word + "'");
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(word.data() + 1, word.data() + 7, value, 16);
    if (ec != std::errc() || ptr != word.data() + 7) Fail("bad colour '" + word + "'");
    return RGBColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

void Options(const std::vector<std::string>& words, size_t first, TPictureElement& e) {
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& w = words[i];
        size_t eq = w.find('=');
        std::string key = eq == std::string::npos ? w : w.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : w.substr(eq + 1);
        bool isText = e.Kind == TPictureElement::TKind::Text;
        if (key == "bold" && eq == std::string::npos && isText) {
            e.Bold = true;
        } else if (eq == std::string::npos) {
            Fail("bad option '" + w + "'");
        } else if (key == "fill" && !isText && e.Kind != TPictureElement::TKind::Line) {
            e.Fill = Colour(value);
        } else if (key == "pen" && !isText) {
            e.Pen = Colour(value);
        } else if (key == "width" && !isText) {
            e.PenWidth = Number(value, 1, 64);
        } else if (key == "radius" && e.Kind == TPictureElement::TKind::Rect) {
            e.Radius = Number(value, 0, 2048);
        } else if (key == "size" && isText) {
            e.TextSize = Number(value, 1, 512);
        } else if (key == "spacing" && isText) {
            e.LetterSpacing = Number(value, 0, 16);
        } else if (key == "color" && isText) {
            e.TextColor = Colour(value);
        } else if (key == "align" && isText) {
            if (value == "left") e.Align = taLeftJustify;
            else if (value == "center") e.Align = taCenter;
            else if (value == "right") e.Align = taRightJustify;
            else Fail("bad alignment '" + value + "'");
        } else {
            Fail("bad option '" + w + "'");
        }
    }
}

void Need(const std::vector<std::string>& words, size_t count) {
    if (words.size() < count) Fail("'" + words[0] + "' needs more values");
}

}  // namespace

bool TPicture::LoadFromText(const std::string& text, std::string* error) {
    TPicture result;
    int lineNo = 0;
    try {
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            std::vector<std::string> w = Words(line);
            const std::string& cmd = w[0];
            if (cmd == "size") {
                if (result.m_Width != 0) Fail("size given twice");
                if (w.size() != 3) Fail("size needs W H");
                result.m_Width = Number(w[1], 1, 4096);
                result.m_Height = Number(w[2], 1, 4096);
                continue;
            }
            if (result.m_Width == 0) Fail("size must come first");
            if (cmd == "background") {
                if (w.size() != 2) Fail("background needs one colour");
                result.m_Background = Colour(w[1]);
                continue;
            }
            if (cmd == "part") {
                if (w.size() != 6) Fail("part needs KIND X Y W H");
                TPicturePart part;
                part.Kind = w[1];
                if (part.Kind.empty() || part.Kind[0] == '"') Fail("part needs a kind word");
                part.X = Coordinate(w[2]);
                part.Y = Coordinate(w[3]);
                part.W = Number(w[4], 0, 100000);
                part.H = Number(w[5], 0, 100000);
                result.m_Parts.push_back(std::move(part));
                continue;
            }
            TPictureElement e;
            if (cmd == "rect" || cmd == "ellipse" || cmd == "text") {
                e.Kind = cmd == "rect" ? TPictureElement::TKind::Rect
                       : cmd == "ellipse" ? TPictureElement::TKind::Ellipse
                                          : TPictureElement::TKind::Text;
                Need(w, e.Kind == TPictureElement::TKind::Text ? 6 : 5);
                e.X = Coordinate(w[1]);
                e.Y = Coordinate(w[2]);
                e.W = Number(w[3], 0, 100000);
                e.H = Number(w[4], 0, 100000);
                size_t next = 5;
                if (e.Kind == TPictureElement::TKind::Text) {
                    if (w[5].empty() || w[5][0] != '"') Fail("text needs a quoted text");
                    e.Text = w[5].substr(1);
                    next = 6;
                }
                Options(w, next, e);
            } else if (cmd == "line") {
                e.Kind = TPictureElement::TKind::Line;
                Need(w, 5);
                e.X = Coordinate(w[1]);
                e.Y = Coordinate(w[2]);
                e.X2 = Coordinate(w[3]);
                e.Y2 = Coordinate(w[4]);
                e.Pen = clBlack;
                Options(w, 5, e);
            } else if (cmd == "poly") {
                e.Kind = TPictureElement::TKind::Poly;
                size_t i = 1;
                for (; i < w.size() && w[i].find('=') == std::string::npos; ++i) {
                    size_t comma = w[i].find(',');
                    if (comma == std::string::npos) Fail("bad point '" + w[i] + "'");
                    e.Points.emplace_back(Coordinate(w[i].substr(0, comma)), Coordinate(w[i].substr(comma + 1)));
                }
                if (e.Points.size() < 3) Fail("poly needs at least 3 points");
                Options(w, i, e);
            } else {
                Fail("unknown command '" + cmd + "'");
            }
            result.m_Elements.push_back(std::move(e));
        }
        lineNo = 0;
        if (result.m_Width == 0) Fail("no size");
    } catch (const TParseError& e) {
        if (error) *error = lineNo ? platform::Format("line %d: %s", lineNo, e.Message.c_str()) : e.Message;
        Clear();
        return false;
    }
    *this = std::move(result);
    if (error) error->clear();
    return true;
}

bool TPicture::LoadFromResource(const std::string& name, std::string* error) {
    const platform::Resource* resource = platform::FindResource(name);
    if (!resource) {
        if (error) *error = "no picture resource " + name;
        Clear();
        return false;
    }
    std::string text(reinterpret_cast<const char*>(resource->Data), resource->Size);
    if (!LoadFromText(text, error)) return false;
    m_Name = resource->Name;
    return true;
}

void TPicture::Clear() { *this = TPicture(); }

}  // namespace ui
