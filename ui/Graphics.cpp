/*
 * Records drawing as a list of steps and implements the three drawn controls. Each TCanvas drawing
 * call builds a TCanvasOp, and Record stamps it with the current pen, brush and font, appends it
 * and calls the optional change callback. TImage wires that callback to report a Picture change,
 * and wipes the recorded drawing whenever its picture changes. TShape reports a Shape change only
 * when its kind, pen or brush really differs. TPaintBox resets its canvas and reruns OnPaint on
 * each Paint call.
 */
#include "ui/Graphics.h"

#include <algorithm>

namespace ui {

// ---------------------------------------------------------------------------
// TCanvas

void TCanvas::Record(TCanvasOp op) {
    // The step keeps the pen, brush and font as they are now, so changing them later leaves steps
    // already recorded as they were.
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    m_Ops.push_back(std::move(op));
    if (m_Changed) m_Changed();
}

// Moving the pen records nothing and reports no change.
void TCanvas::MoveTo(int x, int y) {
    m_PenX = x;
    m_PenY = y;
}

void TCanvas::LineTo(int x, int y) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Line;
    op.Rect = TRect{m_PenX, m_PenY, x, y};
    m_PenX = x;
    m_PenY = y;
    Record(std::move(op));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Rectangle;
    op.Rect = TRect{left, top, right, bottom};
    Record(std::move(op));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Ellipse;
    op.Rect = TRect{left, top, right, bottom};
    Record(std::move(op));
}

void TCanvas::FillRect(const TRect& r) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::FillRect;
    op.Rect = r;
    Record(std::move(op));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Text;
    // A text step's rect is empty at its start point; its extent is left to whoever replays it.
    op.Rect = TRect{x, y, x, y};
    op.Text = text;
    Record(std::move(op));
}

void TCanvas::Draw(int x, int y, const TPicture& picture) {
    TCanvasOp op;
    op.Kind = TCanvasOp::TKind::Picture;
    // Example: a 40 x 30 picture drawn at (10, 5) records Rect 10,5 to 50,35.
    op.Rect = TRect{x, y, x + picture.Width(), y + picture.Height()};
    // The step holds its own copy, so later changes to the caller's picture do not alter it.
    op.Picture = std::make_shared<const TPicture>(picture);
    Record(std::move(op));
}

bool TCanvas::Draw(int x, int y, const std::string& pictureName) {
    TPicture picture;
    if (!picture.LoadFromResource(pictureName)) return false;
    Draw(x, y, picture);
    return true;
}

void TCanvas::Clear() {
    m_Ops.clear();
    if (m_Changed) m_Changed();
}

// ---------------------------------------------------------------------------
// TImage

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    // Only an image's canvas reports changes; a paint box's canvas has no callback.
    m_Canvas.m_Changed = [this] { Changed(TChange::Picture); };
}

void TImage::PictureChanged() {
    // Any new, failed or cleared picture wipes what was drawn on the canvas; AutoSize resizes only
    // for a non-empty picture.
    m_Canvas.m_Ops.clear();
    if (m_AutoSize && !m_Picture.Empty()) SetSize(m_Picture.Width(), m_Picture.Height());
    Changed(TChange::Picture);
}

void TImage::SetPicture(const TPicture& picture) {
    m_Picture = picture;
    PictureChanged();
}

bool TImage::LoadPicture(const std::string& resourceName) {
    TPicture picture;
    bool loaded = picture.LoadFromResource(resourceName);
    // A failed load leaves the image empty rather than keeping the previous picture.
    m_Picture = loaded ? picture : TPicture();
    PictureChanged();
    return loaded;
}

void TImage::ClearPicture() {
    m_Picture.Clear();
    PictureChanged();
}

void TImage::SetAutoSize(bool autoSize) {
    if (autoSize == m_AutoSize) return;
    m_AutoSize = autoSize;
    if (m_AutoSize && !m_Picture.Empty()) SetSize(m_Picture.Width(), m_Picture.Height());
    Changed(TChange::Style);
}

void TImage::SetTransparent(bool transparent) {
    if (transparent == m_Transparent) return;
    m_Transparent = transparent;
    Changed(TChange::Style);
}

void TImage::SetStretch(bool stretch) {
    if (stretch == m_Stretch) return;
    m_Stretch = stretch;
    Changed(TChange::Style);
}

void TImage::SetCenter(bool center) {
    if (center == m_Center) return;
    m_Center = center;
    Changed(TChange::Style);
}

// ---------------------------------------------------------------------------
// TShape

TShape::TShape(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 65, 65); }

void TShape::SetShape(TShapeType shape) {
    if (shape == m_Shape) return;
    m_Shape = shape;
    Changed(TChange::Shape);
}

void TShape::SetPen(const TPen& pen) {
    TPen p = pen;
    // Negative widths become 0 before the comparison, so SetPenWidth(-3) on a width-0 pen reports
    // no change.
    p.Width = std::max(p.Width, 0);
    if (p == m_Pen) return;
    m_Pen = p;
    Changed(TChange::Shape);
}

void TShape::SetPenColor(TColor color) {
    TPen p = m_Pen;
    p.Color = color;
    SetPen(p);
}

void TShape::SetPenWidth(int width) {
    TPen p = m_Pen;
    p.Width = width;
    SetPen(p);
}

void TShape::SetBrush(const TBrush& brush) {
    if (brush == m_Brush) return;
    m_Brush = brush;
    Changed(TChange::Shape);
}

void TShape::SetBrushStyle(TBrushStyle style) {
    TBrush b = m_Brush;
    b.Style = style;
    SetBrush(b);
}

// ---------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

const std::vector<TCanvasOp>& TPaintBox::Paint() {
    // Each painting starts from nothing: earlier steps are dropped and the pen, font and brush are
    // reset before OnPaint runs.
    m_Canvas.m_Ops.clear();
    m_Canvas.Pen = TPen();
    m_Canvas.Font = Font();
    m_Canvas.Brush = TBrush{Color(), bsSolid};
    if (OnPaint) {
        // The handler is copied and an alive token taken, so a handler that deletes the box
        // returns a static empty list instead of touching the deleted canvas.
        TNotifyEvent handler = OnPaint;
        std::weak_ptr<void> alive = AliveToken();
        handler(this);
        if (alive.expired()) {
            static const std::vector<TCanvasOp> none;
            return none;
        }
    }
    return m_Canvas.Ops();
}

}  // namespace ui
