// Drawn controls: the picture box (TImage), the frame (TShape) and the box
// drawn in code (TPaintBox), with the small canvas they draw on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Picture.h"

namespace ui {

// One recorded drawing step, with the pen, brush and font it was drawn with.
struct TCanvasOp {
    enum class TKind {
        Line,       // Rect.Left/Top to Rect.Right/Bottom, the end point not drawn
        Rectangle,  // outlined with the pen, filled with the brush
        Ellipse,    // inside Rect, outlined and filled
        FillRect,   // filled with the brush, no outline
        Text,       // Text at Rect.Left/Top, in Font, over the brush unless clear
        Picture,    // Picture at Rect.Left/Top
    };
    TKind Kind = TKind::Line;
    TRect Rect;
    std::string Text;
    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::shared_ptr<const TPicture> Picture;
};

// A canvas records what is drawn on it; the front end replays it. Coordinates
// are the control's own, right and bottom exclusive.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // from the pen position; moves the pen there
    void Line(int x1, int y1, int x2, int y2) { MoveTo(x1, y1); LineTo(x2, y2); }
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const TRect& r);
    void TextOut(int x, int y, const std::string& text);
    void Draw(int x, int y, const TPicture& picture);
    // Draws the picture resource of that name; false (nothing drawn) when
    // there is none.
    bool Draw(int x, int y, const std::string& pictureName);

    // Forgets everything drawn (pen, brush and font stay).
    void Clear();
    const std::vector<TCanvasOp>& Ops() const { return m_Ops; }
    int PenX() const { return m_PenX; }
    int PenY() const { return m_PenY; }

private:
    friend class TImage;
    friend class TPaintBox;
    void Record(TCanvasOp op);
    std::vector<TCanvasOp> m_Ops;
    int m_PenX = 0, m_PenY = 0;
    std::function<void()> m_Changed;
};

// A picture box. The picture is drawn at the top left (or centred, or
// stretched) and clipped to the box; a picture's background colour is
// painted only when the image is not transparent. Drawing on Canvas() goes
// over the picture and is wiped when another picture is loaded.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    const TPicture& Picture() const { return m_Picture; }
    void SetPicture(const TPicture& picture);
    // Loads the picture resource of that name. Without such a resource the
    // picture is emptied and false returned.
    bool LoadPicture(const std::string& resourceName);
    void ClearPicture();

    // With AutoSize the box takes the picture's size when one is loaded.
    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool transparent);
    bool Stretch() const { return m_Stretch; }
    void SetStretch(bool stretch);
    bool Center() const { return m_Center; }
    void SetCenter(bool center);

    TCanvas& Canvas() { return m_Canvas; }
    const TCanvas& Canvas() const { return m_Canvas; }

private:
    void PictureChanged();
    TPicture m_Picture;
    TCanvas m_Canvas;
    bool m_AutoSize = false;
    bool m_Transparent = false;
    bool m_Stretch = false;
    bool m_Center = false;
};

// A rectangle (or rounded rectangle, or ellipse) frame. The outline lies
// inside the bounds: a pen of width w is drawn w/2 pixels in from the edge.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);

    TShapeType Shape() const { return m_Shape; }
    void SetShape(TShapeType shape);
    const TPen& Pen() const { return m_Pen; }
    void SetPen(const TPen& pen);
    void SetPenColor(TColor color);
    void SetPenWidth(int width);
    const TBrush& Brush() const { return m_Brush; }
    void SetBrush(const TBrush& brush);
    void SetBrushStyle(TBrushStyle style);

private:
    TShapeType m_Shape = stRectangle;
    TPen m_Pen;
    TBrush m_Brush;
};

// A box drawn in code: whenever it must be painted, Paint() clears the
// canvas (pen back to black, width 1; brush the box's colour; font the box's)
// and runs OnPaint, which draws on Canvas(); the front end shows what
// was recorded. Invalidate() asks for a new painting.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);

    TCanvas& Canvas() { return m_Canvas; }
    const TCanvas& Canvas() const { return m_Canvas; }

    TNotifyEvent OnPaint;
    // Runs the painting; returns the recorded steps.
    const std::vector<TCanvasOp>& Paint();

private:
    TCanvas m_Canvas;
};

}  // namespace ui
