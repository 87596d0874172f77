// Every board form's pictures as the user sees them, in every state in which
// a frame can show: as the form opens, with every box ticked, with every box
// ticked and a card on every connector, and, from every box ticked, with each
// item of each list. Each text of a picture, measured by the pixels the real
// font inks (after any shrinking to its box), inks the same drawn unclipped
// as drawn into its box, lies inside that box, a pixel clear of the outline
// of the part it labels and of the pen of every shown frame it meets, at a
// readable size, with the labels of one kind of part on a picture drawn
// alike; a round feature (a button cap, a jack, a lens) under a shown frame
// stays inside the frame less its pen; a drawing at least half inside a
// shown frame lies within the frame, and less than 2 px under its pen on
// each axis where the frame less its pen has room for it; a solid frame's
// pen lies less than 2 px deep on any drawing mostly outside it (a thin bar
// that joins two frames apart); and nothing of a picture but its background
// reaches the picture's edge. The same runs at 120 dpi in a child process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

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

double Area(const QRectF& r) { return r.isEmpty() ? 0.0 : r.width() * r.height(); }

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

    int Pen() const { return Shape->Pen().Width; }
    bool Solid() const { return Shape->Pen().Style == ui::psSolid; }
    std::string Describe() const {
        return Shape->Name() + " (" + ::Describe(QRectF(Box)) + ", pen " + std::to_string(Pen()) + ")";
    }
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
        const int clear = f.Pen() + gap;
        if (!Within(shown, frame.adjusted(clear, clear, -clear, -clear), Slack(scale)))
            faults.push_back(what + " inks " + Describe(shown) + ", under the pen of " + f.Describe());
    }
}

// How deep a pen lies on ink: 2 px or more hides a drawing's edge.
constexpr double kUnderThePen = 2.0;
// A bar drawn to join two framed connectors is at most this thick.
constexpr double kThinBar = 8.0;

// How far ink reaches past [lo, hi] on one axis (0 when it keeps inside).
double Past(double inkLo, double inkHi, double lo, double hi) { return std::max({lo - inkLo, inkHi - hi, 0.0}); }

// How deep a frame's pen lies on ink: of the pen's four sides, the most that
// one of them hides of the ink across its thinner way.
double PenDepth(const QRectF& ink, const ShownFrame& f) {
    const QRectF frame(f.Box);
    const double pen = f.Pen();
    const QRectF sides[] = {{frame.left(), frame.top(), pen, frame.height()},
                            {frame.right() - pen, frame.top(), pen, frame.height()},
                            {frame.left(), frame.top(), frame.width(), pen},
                            {frame.left(), frame.bottom() - pen, frame.width(), pen}};
    double depth = 0;
    for (const QRectF& side : sides) {
        const QRectF hidden = ink.intersected(side);
        if (!hidden.isEmpty()) depth = std::max(depth, std::min(hidden.width(), hidden.height()));
    }
    return depth;
}

// A thin bar that meets two shown frames: drawn to join them.
bool JoinsFrames(const QRectF& ink, const std::vector<ShownFrame>& frames) {
    if (std::min(ink.width(), ink.height()) > kThinBar) return false;
    int met = 0;
    for (const ShownFrame& f : frames)
        if (QRectF(f.Box).intersects(ink)) ++met;
    return met >= 2;
}

// A drawing shown on the form against the shown frames: one at least half
// inside a frame lies within the frame's outer edge and, on each axis where
// the frame less its pen has room for it, less than 2 px under the pen; a
// solid frame's pen lies less than 2 px deep on a drawing mostly outside it
// (one the frame stands on for the most of it, as the board, and a thin bar
// joining two frames, apart).
void CheckAgainstFrames(const QRectF& shown, const std::vector<ShownFrame>& frames, double scale,
                        const std::string& what, std::vector<std::string>& faults) {
    const double slack = Slack(scale);
    for (const ShownFrame& f : frames) {
        const QRectF frame(f.Box);
        const QRectF common = shown.intersected(frame);
        if (common.isEmpty()) continue;
        const std::string inks = what + " inks " + Describe(shown);
        if (2 * Area(common) >= Area(shown)) {
            if (!Within(shown, frame, slack)) {
                faults.push_back(inks + ", out of " + f.Describe());
                continue;
            }
            const double pen = f.Pen();
            const QRectF inner = frame.adjusted(pen, pen, -pen, -pen);
            const double underX = Past(shown.left(), shown.right(), inner.left(), inner.right());
            const double underY = Past(shown.top(), shown.bottom(), inner.top(), inner.bottom());
            const bool roomX = shown.width() <= inner.width() + 2 * slack;
            const bool roomY = shown.height() <= inner.height() + 2 * slack;
            if ((roomX && underX >= kUnderThePen + slack) || (roomY && underY >= kUnderThePen + slack))
                faults.push_back(inks + ", " + Num(roomX ? underX : underY) + " px under the pen of " + f.Describe() +
                                 ", which has room for it");
        } else if (f.Solid()) {
            // The board, or a part the frame stands on for the most of it.
            const bool standsOnIt = 2 * Area(common) >= Area(frame);
            const double depth = PenDepth(shown, f);
            if (!standsOnIt && depth >= kUnderThePen + slack && !JoinsFrames(shown, frames))
                faults.push_back(inks + ", the pen of " + f.Describe() + " lies " + Num(depth) + " px deep on it");
        }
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

// Checks the pictures of board forms state after state. An element's ink is
// measured once (pictures are loaded from resources and never change), and
// a fault is reported once, with the first state it was seen in.
class PictureChecker {
public:
    explicit PictureChecker(double scale) : m_Meter(scale), m_Scale(scale) {}

    // Every picture the form shows now, against the frames it shows now.
    void CheckForm(const ui::TForm* form, const std::string& state) {
        const QWidget* top = ui::qt::WidgetOf(form);
        if (top == nullptr) {
            Add("no widget for " + form->Name(), state);
            return;
        }
        std::vector<const ui::TImage*> images;
        std::vector<ShownFrame> frames;
        CollectShown(form, images, frames, top);
        std::vector<std::string> faults;
        for (const ui::TImage* image : images) {
            const QPoint at = ui::qt::WidgetOf(image)->mapTo(top, QPoint(0, 0));
            const std::string where = form->Name() + " " + image->Name();
            if (!image->Picture().Empty())
                CheckPicture(image->Picture(), {nullptr, QPoint(), at}, frames, where + " " + image->Picture().Name(),
                             faults);
            // Pictures the form draws onto the image.
            for (const ui::TCanvasOp& op : image->Canvas().Ops()) {
                if (op.Kind != ui::TCanvasOp::TKind::Picture || !op.Picture) continue;
                const QPoint inHost(op.Rect.Left, op.Rect.Top);
                CheckPicture(*op.Picture, {image->Picture().Empty() ? nullptr : &image->Picture(), inHost, at + inHost},
                             frames, where + " " + op.Picture->Name(), faults);
            }
        }
        for (const std::string& fault : faults) Add(fault, state);
    }

    // A picture on its own.
    void CheckAlone(const ui::TPicture& picture) {
        std::vector<std::string> faults;
        CheckPicture(picture, {}, {}, picture.Name(), faults);
        for (const std::string& fault : faults) Add(fault, "");
    }

    std::vector<std::string> Faults() const {
        std::vector<std::string> lines;
        for (const auto& [fault, state] : m_Order) lines.push_back(fault + (state.empty() ? "" : " [" + state + "]"));
        return lines;
    }

private:
    struct Measured {
        QRectF Ink;
        std::optional<QRectF> Whole;  // a text's ink drawn unclipped, where it differs
    };

    const Measured& Measure(const ui::TPicture& picture, size_t index) {
        const std::string key = picture.Name() + "#" + std::to_string(index);
        const auto found = m_Measured.find(key);
        if (found != m_Measured.end() && !picture.Name().empty()) return found->second;
        const ui::TPictureElement& e = picture.Elements()[index];
        Measured m;
        m.Ink = m_Meter.Ink(picture, e, e.Kind == ui::TPictureElement::TKind::Text ? &m.Whole : nullptr);
        return m_Measured[key] = m;
    }

    void Add(const std::string& fault, const std::string& state) {
        if (m_Seen.insert(fault).second) m_Order.emplace_back(fault, state);
    }

    // Faults of one picture: texts cut by their boxes, out of their boxes,
    // too small, crowding the outline of the part they label (a text keeps
    // a pixel between its ink and the part's outline), under the pen of a
    // shown frame they meet (a text keeps a pixel inside the frame less its
    // pen), or labels of one kind of part drawn at different sizes; round
    // features running under the pen of a shown frame; drawings that do not
    // fit the frames they meet; elements reaching the edge of the picture
    // (of its host, for a picture drawn onto another), its background apart.
    void CheckPicture(const ui::TPicture& picture, const Placement& place, const std::vector<ShownFrame>& frames,
                      const std::string& where, std::vector<std::string>& faults) {
        const ui::TPicture& outer = place.Host ? *place.Host : picture;
        const QRectF inside(1, 1, outer.Width() - 2, outer.Height() - 2);
        std::map<std::string, std::pair<int, std::string>> sizeOfKind;  // the first label seen of each kind
        for (size_t i = 0; i < picture.Elements().size(); ++i) {
            const ui::TPictureElement& e = picture.Elements()[i];
            const bool background = IsBackground(picture, e);
            if (!place.Host && background) continue;
            const bool isText = e.Kind == ui::TPictureElement::TKind::Text;
            const auto& [ink, whole] = Measure(picture, i);
            const std::string what = where + ": " + What(e);
            const QRectF box(e.X, e.Y, e.W, e.H);
            if (whole)
                faults.push_back(what + " is cut by its box " + Describe(box) + " (drawn unclipped it inks " +
                                 Describe(*whole) + ")");
            if (ink.isEmpty()) continue;
            if (!Within(ink.translated(place.InHost), inside, Slack(m_Scale)))
                faults.push_back(what + " reaches the picture's edge (inks " + Describe(ink) + ")");
            const QRectF shown = ink.translated(place.OnForm);
            if (!background) CheckAgainstFrames(shown, frames, m_Scale, what, faults);
            if (e.Kind == ui::TPictureElement::TKind::Ellipse) CheckClearOfPens(shown, 0, frames, m_Scale, what, faults);
            if (!isText) continue;
            if (!Within(ink, box, Slack(m_Scale)))
                faults.push_back(what + " inks " + Describe(ink) + " out of its box " + Describe(box));
            const int size = ui::qt::PictureTextFont(e).pixelSize();
            if (size < Readable(picture, e)) faults.push_back(what + " is drawn " + std::to_string(size) + " px high");
            if (const ui::TPicturePart* part = PartHolding(picture, e)) {
                const QRectF outline(part->X, part->Y, part->W, part->H);
                if (!Within(ink, outline.adjusted(2, 2, -2, -2), Slack(m_Scale)))
                    faults.push_back(what + " inks " + Describe(ink) + ", crowding the outline of its " + part->Kind +
                                     " (" + Describe(outline) + ")");
                const auto [first, added] = sizeOfKind.try_emplace(part->Kind, size, What(e));
                if (!added && first->second.first != size)
                    faults.push_back(what + " is drawn " + std::to_string(size) + " px high, " + first->second.second +
                                     " on a " + part->Kind + " " + std::to_string(first->second.first) + " px");
            }
            CheckClearOfPens(shown, 1, frames, m_Scale, what, faults);
        }
    }

    InkMeter m_Meter;
    double m_Scale;
    std::map<std::string, Measured> m_Measured;
    std::set<std::string> m_Seen;
    std::vector<std::pair<std::string, std::string>> m_Order;
};

// The lists a user can choose from on a form, by name, in the form's order.
void CollectLists(const ui::TWinControl* parent, std::vector<std::string>& names) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const ui::TControl* c = parent->Controls(i);
        if (dynamic_cast<const ui::TComboBox*>(c)) names.push_back(c->Name());
        if (auto* win = dynamic_cast<const ui::TWinControl*>(c)) CollectLists(win, names);
    }
}

class BoardPictures : public qt_forms::BoardFormsFixture {
protected:
    // The board's form as a new user opens it: no "default.cfg" of an
    // earlier form of the board.
    ui::TForm* OpenAfresh(MAINBOARD_ID id) {
        m_Main->DeleteBoardForms();
        std::filesystem::remove(m_Dir / "default.cfg");
        ui::TForm* form = Open(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form;
    }

    // Checks the form in a state and, where QUILLON_LAYOUT_SHOTS names a
    // folder, keeps a picture of it there.
    void Look(PictureChecker& checker, const ui::TForm* form, const std::string& state) {
        QCoreApplication::processEvents();
        checker.CheckForm(form, state);
        const char* folder = std::getenv("QUILLON_LAYOUT_SHOTS");
        if (folder == nullptr || *folder == 0) return;
        std::string file = form->Name() + " " + state;
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        ui::RenderFormToPng(*m_Main, std::string(folder) + "/" + file + ".png");
    }
};

TEST_F(BoardPictures, TheFontOfThePicturesIsInstalled) {
    ui::TPictureElement text;
    text.Kind = ui::TPictureElement::TKind::Text;
    text.Text = "QDR A";
    text.W = 200;
    EXPECT_EQ(QFontInfo(ui::qt::PictureTextFont(text)).family(), "DejaVu Sans");
}

// Texts are measured with the fonts a fresh machine has once the install
// script has run, not with whatever else this machine carries: the forms'
// font falls back to one of them too.
TEST_F(BoardPictures, TextsAreMeasuredWithTheFontsTheInstallScriptInstalls) {
#ifdef QUILLON_TEST_FONTCONFIG
    if (std::string(std::getenv("FONTCONFIG_FILE")) != QUILLON_TEST_FONTCONFIG)
        GTEST_SKIP() << "FONTCONFIG_FILE names another font configuration";
    // Qt names the generic families too.
    const QStringList generic = {"Sans Serif", "Serif", "Monospace"};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(family.startsWith("DejaVu ") || generic.contains(family)) << family.toStdString();
    ui::TFont formFont;
    EXPECT_EQ(QFontInfo(ui::qt::ToQFont(formFont)).family(), "DejaVu Sans");
#else
    GTEST_SKIP() << "the install script's fonts are not known to dpkg here";
#endif
}

// Every state in which a frame can show: as the form opens; every box
// ticked; from there each item of each list on its own; every box ticked
// with a card on every connector.
TEST_F(BoardPictures, EveryTextIsWholeAndEveryDrawingFitsItsFramesInEveryStateOfTheForm) {
    const double scale = qApp->devicePixelRatio();
    PictureChecker checker(scale);
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        ui::TForm* form = OpenAfresh(id);
        ASSERT_NE(form, nullptr);
        if (!Wanted(form)) continue;
        SCOPED_TRACE(form->Name() + " at scale " + Num(scale));
        Look(checker, form, "as opened");
        form_choices::TickEveryBox(form);
        Look(checker, form, "every box ticked");
        std::vector<std::string> lists;
        CollectLists(form, lists);
        for (const std::string& name : lists) {
            form = OpenAfresh(id);
            form_choices::TickEveryBox(form);
            auto* list = form->Find<ui::TComboBox>(name);
            if (list == nullptr || !list->CanUserAct()) continue;
            for (int i = 0; i < list->Items().Count(); ++i) {
                const std::string item = list->Items()[i];
                list->UserSelect(i);
                Look(checker, form, "every box ticked, " + name + " \"" + item + "\"");
            }
        }
        form = OpenAfresh(id);
        form_choices::ChooseEverything(form);
        Look(checker, form, "every box ticked and a card on every connector");
    }
    EXPECT_TRUE(checker.Faults().empty()) << Lines(checker.Faults());
}

// Every picture the program carries, on its own (the selector's boards, the
// cards of every list): texts whole in their boxes at a readable size and
// clear of their parts' outlines, and nothing but the background at the
// edge.
TEST_F(BoardPictures, EveryPictureResourceKeepsItsTextsAndDrawingInside) {
    const double scale = qApp->devicePixelRatio();
    PictureChecker checker(scale);
    for (const platform::Resource* r : platform::AllResources()) {
        ui::TPicture picture;
        if (picture.LoadFromResource(r->Name)) checker.CheckAlone(picture);
    }
    EXPECT_TRUE(checker.Faults().empty()) << Lines(checker.Faults());
}

// The same at 120 dpi.
TEST(BoardPicturesAt120Dpi, EveryTextIsWholeAndNothingRunsOffItsPicture) {
    if (qt_forms::IsChildAt120Dpi()) GTEST_SKIP() << "runs as the child of itself";
    qt_forms::ExpectPassingAt120Dpi("BoardPictures.*", "4 tests");
}

}  // namespace
