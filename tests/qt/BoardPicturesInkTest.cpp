// Every board form's pictures as the user sees them, with every box ticked
// and a card on every connector: each text of a picture, measured by the
// pixels the real font inks (after any shrinking to its box), inks the same
// drawn unclipped as drawn into its box, lies inside that box, a pixel clear
// of the outline of the part it labels and of the pen of every shown frame it
// meets, at a readable size, with the labels of one kind of part on a picture
// drawn alike; a round feature (a button cap, a jack, a lens) under a shown
// frame stays inside the frame less its pen; and nothing of a picture but its
// background reaches the picture's edge. The same runs at 120 dpi in a child
// process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "app/BoardForm.h"
#include "app/FormChoices.h"
#include "app/UnitMain.h"
#include "qt/BoardFormsFixture.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"

namespace {

// The smallest text a user reads on a picture; the voltage rows of Strelk's
// voltage picture ("1.5V" .. "3.3V"), fixed 8 pixels apart, are drawn a
// pixel smaller.
constexpr int kReadableText = 8;
constexpr int kVoltageRowText = 7;

int Readable(const ui::TPicture& picture, const ui::TPictureElement& text) {
    const bool voltageRow = text.Text.size() == 4 && text.Text[1] == '.' && text.Text[3] == 'V';
    return picture.Name() == "Strelk_VOL" && voltageRow ? kVoltageRowText : kReadableText;
}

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

    // Given cutOff, the element is drawn unclipped as well: where that inks
    // other pixels than drawn into its box, cutOff gets its whole ink.
    QRectF Ink(const ui::TPicture& picture, const ui::TPictureElement& e, std::optional<QRectF>* cutOff = nullptr) {
        Paint(picture, e, true, m_Image);
        if (cutOff != nullptr) {
            Paint(picture, e, false, m_Unclipped);
            *cutOff = m_Image == m_Unclipped ? std::nullopt : std::optional<QRectF>(Bounds(m_Unclipped));
        }
        return Bounds(m_Image);
    }

private:
    static constexpr int kMargin = 40;

    void Paint(const ui::TPicture& picture, const ui::TPictureElement& e, bool clipText, QImage& image) const {
        const QSize size(int(std::ceil((picture.Width() + 2 * kMargin) * m_Scale)),
                         int(std::ceil((picture.Height() + 2 * kMargin) * m_Scale)));
        if (image.size() != size) image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1.0);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(m_Scale, m_Scale);
        painter.translate(kMargin, kMargin);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        ui::qt::PaintPictureElement(painter, e, clipText);
    }

    QRectF Bounds(const QImage& image) const {
        const QSize size = image.size();
        int left = size.width(), top = size.height(), right = -1, bottom = -1;
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(line[x]) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return QRectF();
        const double m = kMargin * m_Scale;
        return QRectF((left - m) / m_Scale, (top - m) / m_Scale, (right - left + 1) / m_Scale,
                      (bottom - top + 1) / m_Scale);
    }

    double m_Scale;
    QImage m_Image, m_Unclipped;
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

// Ink shown on the form that meets a shown frame stays inside the frame less
// its pen, gap pixels clear of the pen.
void CheckClearOfPens(const QRectF& shown, int gap, const std::vector<ShownFrame>& frames, double scale,
                      const std::string& what, std::vector<std::string>& faults) {
    for (const ShownFrame& f : frames) {
        const QRectF frame(f.Box);
        if (!frame.intersects(shown)) continue;
        const int clear = f.Shape->Pen().Width + gap;
        if (!Within(shown, frame.adjusted(clear, clear, -clear, -clear), Slack(scale)))
            faults.push_back(what + " inks " + Describe(shown) + ", under the pen of " + f.Shape->Name() + " (" +
                             Describe(frame) + ", pen " + std::to_string(f.Shape->Pen().Width) + ")");
    }
}

// The smallest part of the picture whose box holds the text's box; null
// when none does.
const ui::TPicturePart* PartHolding(const ui::TPicture& picture, const ui::TPictureElement& text) {
    const ui::TPicturePart* smallest = nullptr;
    for (const ui::TPicturePart& part : picture.Parts()) {
        if (text.X < part.X || text.Y < part.Y || text.X + text.W > part.X + part.W || text.Y + text.H > part.Y + part.H)
            continue;
        if (smallest == nullptr || part.W * part.H < smallest->W * smallest->H) smallest = &part;
    }
    return smallest;
}

// Faults of one picture: texts cut by their boxes, out of their boxes, too
// small, crowding the outline of the part they label (a text keeps a pixel
// between its ink and the part's outline), under the pen of a shown frame
// they meet (a text keeps a pixel inside the frame less its pen), or labels
// of one kind of part drawn at different sizes; round features running
// under the pen of a shown frame; elements reaching the edge of the picture
// (of its host, for a picture drawn onto another), its background apart.
void CheckPicture(const ui::TPicture& picture, const Placement& place, const std::vector<ShownFrame>& frames,
                  InkMeter& meter, double scale, const std::string& where, std::vector<std::string>& faults) {
    const ui::TPicture& outer = place.Host ? *place.Host : picture;
    const QRectF inside(1, 1, outer.Width() - 2, outer.Height() - 2);
    std::map<std::string, std::pair<int, std::string>> sizeOfKind;  // the first label seen of each kind
    for (const ui::TPictureElement& e : picture.Elements()) {
        if (!place.Host && IsBackground(picture, e)) continue;
        const bool isText = e.Kind == ui::TPictureElement::TKind::Text;
        std::optional<QRectF> whole;
        const QRectF ink = meter.Ink(picture, e, isText ? &whole : nullptr);
        const std::string what = What(e);
        const QRectF box(e.X, e.Y, e.W, e.H);
        if (whole)
            faults.push_back(where + ": " + what + " is cut by its box " + Describe(box) + " (drawn unclipped it inks " +
                             Describe(*whole) + ")");
        if (ink.isEmpty()) continue;
        if (!Within(ink.translated(place.InHost), inside, Slack(scale)))
            faults.push_back(where + ": " + what + " reaches the picture's edge (inks " + Describe(ink) + ")");
        if (e.Kind == ui::TPictureElement::TKind::Ellipse)
            CheckClearOfPens(ink.translated(place.OnForm), 0, frames, scale, where + ": " + what, faults);
        if (!isText) continue;
        if (!Within(ink, box, Slack(scale)))
            faults.push_back(where + ": " + what + " inks " + Describe(ink) + " out of its box " + Describe(box));
        const int size = ui::qt::PictureTextFont(e).pixelSize();
        if (size < Readable(picture, e))
            faults.push_back(where + ": " + what + " is drawn " + std::to_string(size) + " px high");
        if (const ui::TPicturePart* part = PartHolding(picture, e)) {
            const QRectF outline(part->X, part->Y, part->W, part->H);
            if (!Within(ink, outline.adjusted(2, 2, -2, -2), Slack(scale)))
                faults.push_back(where + ": " + what + " inks " + Describe(ink) + ", crowding the outline of its " +
                                 part->Kind + " (" + Describe(outline) + ")");
            const auto [first, added] = sizeOfKind.try_emplace(part->Kind, size, what);
            if (!added && first->second.first != size)
                faults.push_back(where + ": " + what + " is drawn " + std::to_string(size) + " px high, " +
                                 first->second.second + " on a " + part->Kind + " " +
                                 std::to_string(first->second.first) + " px");
        }
        CheckClearOfPens(ink.translated(place.OnForm), 1, frames, scale, where + ": " + what, faults);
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
// cards of every list): texts whole in their boxes at a readable size and
// clear of their parts' outlines, and nothing but the background at the
// edge.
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
