// Pictures: small vector drawings in the program's own text format (".qpic",
// described at the parser in Picture.cpp), carried as resources and found by
// name. The headless layer knows their size and elements; the Qt front end
// paints them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Types.h"

namespace ui {

struct TPictureElement {
    enum class TKind { Rect, Ellipse, Line, Poly, Text };
    TKind Kind = TKind::Rect;
    int X = 0, Y = 0, W = 0, H = 0;   // Rect, Ellipse, Text box; Line: X,Y to X2,Y2
    int X2 = 0, Y2 = 0;
    std::vector<std::pair<int, int>> Points;  // Poly
    std::optional<TColor> Fill;
    std::optional<TColor> Pen;
    int PenWidth = 1;
    int Radius = 0;                    // Rect corners
    std::string Text;
    int TextSize = 12;                 // pixels
    bool Bold = false;
    int LetterSpacing = 0;             // pixels after each letter
    TAlignment Align = taCenter;
    TColor TextColor = clBlack;
};

// What a region of a drawing shows (a board's connector, chip, LED row ...):
// not painted, kept so that what stands on the picture can be matched with
// the part it points at.
struct TPicturePart {
    std::string Kind;
    int X = 0, Y = 0, W = 0, H = 0;
};

class TPicture {
public:
    // Parses the text. On an error the picture stays empty, false is returned
    // and error (when given) says where.
    bool LoadFromText(const std::string& text, std::string* error = nullptr);
    // Loads the picture resource of that name (found without regard to case);
    // false and an empty picture when there is none or it does not parse.
    bool LoadFromResource(const std::string& name, std::string* error = nullptr);
    void Clear();

    bool Empty() const { return m_Width == 0; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::string& Name() const { return m_Name; }  // the resource name, when loaded from one
    const std::optional<TColor>& Background() const { return m_Background; }
    const std::vector<TPictureElement>& Elements() const { return m_Elements; }
    const std::vector<TPicturePart>& Parts() const { return m_Parts; }

private:
    std::string m_Name;
    int m_Width = 0, m_Height = 0;
    std::optional<TColor> m_Background;
    std::vector<TPictureElement> m_Elements;
    std::vector<TPicturePart> m_Parts;
};

}  // namespace ui
