// Every board form's pictures as the user sees them, with every box ticked
// and a card on every connector: each text of a picture, measured by the
// pixels the real font inks (after any shrinking to its box), lies inside its
// own box and a pixel clear of the pen of every shown frame it meets, at a
// readable size; and nothing of a picture but its background reaches the
// picture's edge. The same runs at 120 dpi in a child process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/BoardForm.h"
#include "app/FormChoices.h"
#include "app/UnitMain.h"
#include "qt/BoardFormsFixture.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

namespace {

// The smallest text a user reads on a board picture.
constexpr int kReadableText = 7;

using qt_forms::Lines;
using qt_forms::Wanted;

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Describe(const QRectF& r) {
    return Num(r.left()) + "," + Num(r.top()) + " " + Num(r.width()) + "x" + Num(r.height());
}

// The pixels one element inks when painted alone, as a box in the picture's
// coordinates (device pixels divided by the scale); empty when it inks none.
// The canvas reaches past the picture on every side, so that what runs off
// the picture is measured too.
class InkMeter {
public:
    explicit InkMeter(double scale) : m_Scale(scale) {}

    QRectF Ink(const ui::TPicture& picture, const ui::TPictureElement& e) {
        const int margin = 40;
        const QSize size(int(std::ceil((picture.Width() + 2 * margin) * m_Scale)),
                         int(std::ceil((picture.Height() + 2 * margin) * m_Scale)));
        if (m_Image.size() != size) m_Image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_Image.setDevicePixelRatio(1.0);
        m_Image.fill(Qt::transparent);
        {
            QPainter painter(&m_Image);
            painter.scale(m_Scale, m_Scale);
            painter.translate(margin, margin);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            ui::qt::PaintPictureElement(painter, e);
        }
        int left = size.width(), top = size.height(), right = -1, bottom = -1;
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m_Image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(line[x]) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return QRectF();
        const double m = margin * m_Scale;
        return QRectF((left - m) / m_Scale, (top - m) / m_Scale, (right - left + 1) / m_Scale,
                      (bottom - top + 1) / m_Scale);
    }

private:
    double m_Scale;
    QImage m_Image;
};

// A pixel of slack for the scaled grid: at 1.25 a device pixel is 0.8 of a
// picture pixel, and the form's picture may sit a fraction of a pixel off
// the meter's grid.
double Slack(double scale) { return scale == 1.0 ? 0.0 : 1.0 / scale; }

bool Within(const QRectF& ink, const QRectF& box, double slack) {
    return ink.left() >= box.left() - slack && ink.top() >= box.top() - slack &&
           ink.right() <= box.right() + slack && ink.bottom() <= box.bottom() + slack;
}

// A filled rectangle over the whole picture is its background (a piece that
// a form draws onto another picture is filled to its edges).
bool IsBackground(const ui::TPicture& picture, const ui::TPictureElement& e) {
    return e.Kind == ui::TPictureElement::TKind::Rect && e.Fill && e.X <= 0 && e.Y <= 0 &&
           e.X + e.W >= picture.Width() && e.Y + e.H >= picture.Height();
}

std::string What(const ui::TPictureElement& e) {
    using K = ui::TPictureElement::TKind;
    if (e.Kind == K::Text) return "text \"" + e.Text + "\"";
    const auto [x, y] = e.Kind == K::Poly && !e.Points.empty() ? e.Points[0] : std::pair<int, int>(e.X, e.Y);
    const char* kind = e.Kind == K::Rect ? "rect" : e.Kind == K::Ellipse ? "ellipse" : e.Kind == K::Line ? "line" : "poly";
    return std::string(kind) + " at " + std::to_string(x) + "," + std::to_string(y);
}

struct ShownFrame {
    const ui::TShape* Shape;
    QRect Box;  // in the form's coordinates
};

void CollectShown(const ui::TWinControl* parent, std::vector<const ui::TImage*>& images,
                  std::vector<ShownFrame>& frames, const QWidget* top) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const ui::TControl* c = parent->Controls(i);
        const QWidget* w = ui::qt::WidgetOf(c);
        if (!c->Visible() || w == nullptr || !w->isVisibleTo(top)) continue;
        if (auto* image = dynamic_cast<const ui::TImage*>(c)) images.push_back(image);
        if (auto* shape = dynamic_cast<const ui::TShape*>(c);
            shape && shape->Pen().Style != ui::psClear && shape->Pen().Width > 0 && shape->Brush().Style == ui::bsClear)
            frames.push_back({shape, QRect(w->mapTo(top, QPoint(0, 0)), w->size())});
        if (auto* win = dynamic_cast<const ui::TWinControl*>(c)) CollectShown(win, images, frames, top);
    }
}

// Where a picture stands: drawn onto another picture (its host) at a place
// of that one, and on the form.
struct Placement {
    const ui::TPicture* Host = nullptr;
    QPoint InHost;
    QPoint OnForm;
};

// Faults of one picture: texts out of their boxes, too small, or under the
// pen of a shown frame they meet (a text keeps a pixel inside the frame less
// its pen); elements reaching the edge of the picture (of its host, for a
// picture drawn onto another), its background apart.
void CheckPicture(const ui::TPicture& picture, const Placement& place, const std::vector<ShownFrame>& frames,
                  InkMeter& meter, double scale, const std::string& where, std::vector<std::string>& faults) {
    const ui::TPicture& outer = place.Host ? *place.Host : picture;
    const QRectF inside(1, 1, outer.Width() - 2, outer.Height() - 2);
    for (const ui::TPictureElement& e : picture.Elements()) {
        if (!place.Host && IsBackground(picture, e)) continue;
        const QRectF ink = meter.Ink(picture, e);
        if (ink.isEmpty()) continue;
        const std::string what = What(e);
        if (!Within(ink.translated(place.InHost), inside, Slack(scale)))
            faults.push_back(where + ": " + what + " reaches the picture's edge (inks " + Describe(ink) + ")");
        if (e.Kind != ui::TPictureElement::TKind::Text) continue;
        if (!Within(ink, QRectF(e.X, e.Y, e.W, e.H), Slack(scale)))
            faults.push_back(where + ": " + what + " inks " + Describe(ink) + " out of its box " +
                             Describe(QRectF(e.X, e.Y, e.W, e.H)));
        const int size = ui::qt::PictureTextFont(e).pixelSize();
        if (size < kReadableText)
            faults.push_back(where + ": " + what + " is drawn " + std::to_string(size) + " px high");
        const QRectF shown = ink.translated(place.OnForm);
        for (const ShownFrame& f : frames) {
            const QRectF box(f.Box);
            if (!box.intersects(shown)) continue;
            const int pen = f.Shape->Pen().Width;
            const QRectF clear = box.adjusted(pen + 1, pen + 1, -(pen + 1), -(pen + 1));
            if (!Within(shown, clear, Slack(scale)))
                faults.push_back(where + ": " + what + " inks " + Describe(shown) + ", under the pen of " +
                                 f.Shape->Name() + " (" + Describe(box) + ", pen " + std::to_string(pen) + ")");
        }
    }
}

using BoardPictures = qt_forms::BoardFormsFixture;

TEST_F(BoardPictures, TheFontOfThePicturesIsInstalled) {
    ui::TPictureElement text;
    text.Kind = ui::TPictureElement::TKind::Text;
    text.Text = "QDR A";
    text.W = 200;
    EXPECT_EQ(QFontInfo(ui::qt::PictureTextFont(text)).family(), "DejaVu Sans");
}

TEST_F(BoardPictures, EveryTextIsWholeAndClearOfTheFramesAndNothingRunsOffItsPicture) {
    const double scale = qApp->devicePixelRatio();
    InkMeter meter(scale);
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        ui::TForm* form = Open(id);
        ASSERT_NE(form, nullptr);
        if (!Wanted(form)) continue;
        SCOPED_TRACE(form->Name() + " at scale " + Num(scale));
        form_choices::ChooseEverything(form);
        QCoreApplication::processEvents();
        const QWidget* top = ui::qt::WidgetOf(form);
        ASSERT_NE(top, nullptr);
        std::vector<const ui::TImage*> images;
        std::vector<ShownFrame> frames;
        CollectShown(form, images, frames, top);
        std::vector<std::string> faults;
        for (const ui::TImage* image : images) {
            const QPoint at = ui::qt::WidgetOf(image)->mapTo(top, QPoint(0, 0));
            const std::string where = form->Name() + " " + image->Name();
            if (!image->Picture().Empty())
                CheckPicture(image->Picture(), {nullptr, QPoint(), at}, frames, meter, scale,
                             where + " " + image->Picture().Name(), faults);
            // Pictures the form draws onto the image.
            for (const ui::TCanvasOp& op : image->Canvas().Ops()) {
                if (op.Kind != ui::TCanvasOp::TKind::Picture || !op.Picture) continue;
                const QPoint inHost(op.Rect.Left, op.Rect.Top);
                CheckPicture(*op.Picture, {image->Picture().Empty() ? nullptr : &image->Picture(), inHost, at + inHost},
                             frames, meter, scale, where + " " + op.Picture->Name(), faults);
            }
        }
        EXPECT_TRUE(faults.empty()) << Lines(faults);
    }
}

// Every picture the program carries, on its own (the selector's boards, the
// cards of every list): texts whole in their boxes at a readable size, and
// nothing but the background at the edge.
TEST_F(BoardPictures, EveryPictureResourceKeepsItsTextsAndDrawingInside) {
    const double scale = qApp->devicePixelRatio();
    InkMeter meter(scale);
    std::vector<std::string> faults;
    for (const platform::Resource* r : platform::AllResources()) {
        const std::string name = r->Name;
        ui::TPicture picture;
        if (!picture.LoadFromResource(name)) continue;
        CheckPicture(picture, {}, {}, meter, scale, name, faults);
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The same at 120 dpi.
TEST(BoardPicturesAt120Dpi, EveryTextIsWholeAndNothingRunsOffItsPicture) {
    if (qt_forms::IsChildAt120Dpi()) GTEST_SKIP() << "runs as the child of itself";
    qt_forms::ExpectPassingAt120Dpi("BoardPictures.*", "3 tests");
}

}  // namespace
