// What a form looks like on the screen, measured on its Qt widgets (real
// font metrics): controls of one parent that overlap, controls that stick
// out of their parent, and captions that do not fit their control.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/Ui.h"
#include "ui/qt/QtFrontEnd.h"

namespace layout_checks {

inline QRect GeometryOf(const ui::TControl* c) {
    const QWidget* w = ui::qt::WidgetOf(c);
    return w ? w->geometry() : QRect();
}

inline std::string Describe(const ui::TControl* c) {
    const QRect g = GeometryOf(c);
    std::string text = c->Name();
    if (!c->Caption().empty() && dynamic_cast<const ui::TEdit*>(c) == nullptr) text += " \"" + c->Caption() + "\"";
    return text + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) +
           "x" + std::to_string(g.height());
}

// The width a control's caption needs inside it; 0 when it has none to show.
inline int CaptionNeed(const ui::TControl* c, const QWidget* w) {
    const QString text = QString::fromStdString(c->Caption());
    if (text.isEmpty()) return 0;
    const QFontMetrics fm(w->font());
    if (qobject_cast<const QCheckBox*>(w)) return w->sizeHint().width();
    if (qobject_cast<const QPushButton*>(w)) {
        // The text with the button's frame and margins (the style's minimum
        // button width is no part of it).
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin) +
                           2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return fm.horizontalAdvance(text) + margin;
    }
    if (dynamic_cast<const ui::TGroupBox*>(c)) return fm.horizontalAdvance(text) + 16;
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->wordWrap() ? 0 : fm.horizontalAdvance(text);
    return 0;
}

inline bool IsFrame(const ui::TControl* c) { return dynamic_cast<const ui::TShape*>(c) != nullptr; }

// What may stand on a picture as part of its drawing: frames, marks,
// labels and further pictures wholly inside it.
inline bool DrawnOn(const ui::TControl* mark, const ui::TControl* picture) {
    if (dynamic_cast<const ui::TImage*>(picture) == nullptr && !IsFrame(picture)) return false;
    const bool drawing = IsFrame(mark) || dynamic_cast<const ui::TLabel*>(mark) != nullptr ||
                         dynamic_cast<const ui::TImage*>(mark) != nullptr ||
                         dynamic_cast<const ui::TPaintBox*>(mark) != nullptr;
    return drawing && GeometryOf(picture).contains(GeometryOf(mark));
}

inline bool Shown(const ui::TControl* c) { return c->Visible() && ui::qt::WidgetOf(c) != nullptr; }

// Every fault of one parent's shown children, and of their children in turn,
// each as a line of text.
inline void CheckChildren(const ui::TWinControl* parent, std::vector<std::string>& faults) {
    const QWidget* pw = ui::qt::WidgetOf(parent);
    if (pw == nullptr) return;
    const QRect inside = pw->contentsRect();
    const std::string where = parent->Name() + ": ";
    std::vector<const ui::TControl*> shown;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const ui::TControl* c = parent->Controls(i);
        if (!Shown(c)) continue;
        const QRect g = GeometryOf(c);
        if (g.width() <= 0 || g.height() <= 0) continue;
        shown.push_back(c);
        const QWidget* w = ui::qt::WidgetOf(c);
        if (!inside.contains(g))
            faults.push_back(where + Describe(c) + " sticks out of its parent's inside (" +
                             std::to_string(inside.x()) + "," + std::to_string(inside.y()) + " " +
                             std::to_string(inside.width()) + "x" + std::to_string(inside.height()) + ")");
        const int need = CaptionNeed(c, w);
        if (need > g.width())
            faults.push_back(where + Describe(c) + " cuts its caption (it needs " + std::to_string(need) + ")");
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QPushButton*>(w)) {
            const int height = QFontMetrics(w->font()).height();
            if (height > g.height())
                faults.push_back(where + Describe(c) + " is lower than its caption (" + std::to_string(height) + ")");
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::TControl* a = shown[i];
            const ui::TControl* b = shown[j];
            if (IsFrame(a) && IsFrame(b)) continue;
            if (DrawnOn(a, b) || DrawnOn(b, a)) continue;
            QRect ga = GeometryOf(a), gb = GeometryOf(b);
            // A text must keep a pixel away from what stands beside it.
            if (dynamic_cast<const ui::TLabel*>(a)) ga.adjust(-1, -1, 1, 1);
            if (dynamic_cast<const ui::TLabel*>(b)) gb.adjust(-1, -1, 1, 1);
            if (ga.intersects(gb)) faults.push_back(where + Describe(a) + " overlaps " + Describe(b));
        }
    for (const ui::TControl* c : shown)
        if (auto* w = dynamic_cast<const ui::TWinControl*>(c)) CheckChildren(w, faults);
}

}  // namespace layout_checks
