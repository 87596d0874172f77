// Painting of pictures and recorded canvas steps with QPainter.
#include <QFontMetrics>
#include <QPolygonF>

#include "ui/qt/QtFrontEnd.h"

namespace ui::qt {

namespace {

// Families tried after a font's own name, which (like "MS Sans Serif") the
// system may not have.
const QStringList kFallbackFamilies = {"Liberation Sans", "Arial", "DejaVu Sans"};

const QString kPictureFamily = "DejaVu Sans";
const int kSmallestPictureText = 6;
const int kCrispPictureText = 7;

Qt::Alignment ToAlign(TAlignment a) {
    switch (a) {
    case taLeftJustify:
        return Qt::AlignLeft;
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        break;
    }
    return Qt::AlignHCenter;
}

// An odd pen drawn along whole coordinates runs along the middle of the
// pixels: its lines are offset by half a pixel.
double PenOffset(int penWidth) { return (penWidth % 2) ? 0.5 : 0.0; }

// A pen of width w drawn along a rectangle lies wholly inside it when the
// path runs w/2 in from every edge.
QRectF Inset(double x, double y, double w, double h, int penWidth) {
    double half = penWidth / 2.0;
    return QRectF(x + half, y + half, std::max(w - penWidth, 0.0), std::max(h - penWidth, 0.0));
}

}  // namespace

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QFont PictureTextFont(const TPictureElement& text) {
    // Pictures are drawn in the font the program installs with itself, so a
    // picture looks the same on every machine it runs on.
    QFont font;
    font.setFamilies({kPictureFamily});
    font.setPixelSize(std::max(text.TextSize, 1));
    font.setBold(text.Bold);
    if (text.LetterSpacing > 0) font.setLetterSpacing(QFont::AbsoluteSpacing, text.LetterSpacing);
    // A text never runs out of its box: it is drawn smaller instead.
    const QString string = QString::fromStdString(text.Text);
    while (font.pixelSize() > kSmallestPictureText && QFontMetrics(font).horizontalAdvance(string) > text.W)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QFont ToQFont(const TFont& font) {
    QFont f;
    QStringList families = kFallbackFamilies;
    families.prepend(QString::fromStdString(font.Name));
    f.setFamilies(families);
    f.setPixelSize(std::max(font.Size, 1));
    f.setBold(font.Bold);
    return f;
}

void PaintPictureElement(QPainter& painter, const TPictureElement& e, bool clipText) {
    QPen pen = e.Pen ? QPen(ToQColor(*e.Pen), e.PenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                     : QPen(Qt::NoPen);
    QBrush brush = e.Fill ? QBrush(ToQColor(*e.Fill)) : QBrush(Qt::NoBrush);
    int penWidth = e.Pen ? e.PenWidth : 0;
    switch (e.Kind) {
    case TPictureElement::TKind::Rect: {
        painter.setPen(pen);
        painter.setBrush(brush);
        QRectF r = Inset(e.X, e.Y, e.W, e.H, penWidth);
        if (e.Radius > 0)
            painter.drawRoundedRect(r, e.Radius, e.Radius);
        else
            painter.drawRect(r);
        break;
    }
    case TPictureElement::TKind::Ellipse:
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawEllipse(Inset(e.X, e.Y, e.W, e.H, penWidth));
        break;
    case TPictureElement::TKind::Line: {
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const double off = PenOffset(penWidth);
        painter.drawLine(QLineF(e.X + off, e.Y + off, e.X2 + off, e.Y2 + off));
        break;
    }
    case TPictureElement::TKind::Poly: {
        painter.setPen(pen);
        painter.setBrush(brush);
        const double off = PenOffset(penWidth);
        QPolygonF poly;
        for (const auto& [x, y] : e.Points) poly << QPointF(x + off, y + off);
        painter.drawPolygon(poly);
        break;
    }
    case TPictureElement::TKind::Text: {
        // Drawn pixel for pixel, the smallest texts keep their strokes on
        // the pixel grid, so that digits as alike as 3 and 5 stay apart (on
        // a scaled screen the grid of the font is not the screen's).
        QFont font = PictureTextFont(e);
        if (font.pixelSize() <= kCrispPictureText && painter.deviceTransform().type() <= QTransform::TxTranslate)
            font.setHintingPreference(QFont::PreferFullHinting);
        painter.setFont(font);
        painter.setPen(ToQColor(e.TextColor));
        painter.drawText(QRect(e.X, e.Y, e.W, e.H),
                         int(ToAlign(e.Align) | Qt::AlignVCenter) | (clipText ? 0 : int(Qt::TextDontClip)),
                         QString::fromStdString(e.Text));
        break;
    }
    }
}

void PaintPicture(QPainter& painter, const TPicture& picture, QPointF at, bool withBackground) {
    if (picture.Empty()) return;
    painter.save();
    painter.translate(at);
    painter.setClipRect(QRectF(0, 0, picture.Width(), picture.Height()), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (withBackground && picture.Background())
        painter.fillRect(QRect(0, 0, picture.Width(), picture.Height()), ToQColor(*picture.Background()));
    for (const TPictureElement& e : picture.Elements()) PaintPictureElement(painter, e);
    painter.restore();
}

void PaintCanvas(QPainter& painter, const std::vector<TCanvasOp>& ops) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TCanvasOp& op : ops) {
        const TRect& r = op.Rect;
        QPen pen = op.Pen.Style == psClear || op.Pen.Width <= 0
                       ? QPen(Qt::NoPen)
                       : QPen(ToQColor(op.Pen.Color), op.Pen.Width, op.Pen.Style == psDot ? Qt::DotLine : Qt::SolidLine,
                              Qt::SquareCap, Qt::MiterJoin);
        QBrush brush = op.Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(op.Brush.Color));
        switch (op.Kind) {
        case TCanvasOp::TKind::Line:
            painter.setPen(pen);
            // The end point itself is not drawn. Along the middle of the
            // pixels, a line on the top row stays inside the box at every
            // scale.
            if (r.Left != r.Right || r.Top != r.Bottom) {
                const double off = PenOffset(op.Pen.Width);
                QLineF line(r.Left + off, r.Top + off, r.Right + off, r.Bottom + off);
                line.setLength(std::max(line.length() - 1.0, 0.0));
                painter.drawLine(line);
            }
            break;
        case TCanvasOp::TKind::Rectangle:
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawRect(QRect(r.Left, r.Top, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0)));
            break;
        case TCanvasOp::TKind::Ellipse:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawEllipse(QRectF(r.Left + 0.5, r.Top + 0.5, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0)));
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
        case TCanvasOp::TKind::FillRect:
            if (op.Brush.Style != bsClear) painter.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), brush);
            break;
        case TCanvasOp::TKind::Text: {
            QFont font = ToQFont(op.Font);
            QFontMetrics metrics(font);
            QString text = QString::fromStdString(op.Text);
            if (op.Brush.Style != bsClear)
                painter.fillRect(QRect(r.Left, r.Top, metrics.horizontalAdvance(text), metrics.height()), brush);
            painter.setFont(font);
            painter.setPen(ToQColor(op.Font.Color));
            painter.drawText(QPoint(r.Left, r.Top + metrics.ascent()), text);
            break;
        }
        case TCanvasOp::TKind::Picture:
            if (op.Picture) PaintPicture(painter, *op.Picture, QPointF(r.Left, r.Top), true);
            break;
        }
    }
    painter.restore();
}

}  // namespace ui::qt
