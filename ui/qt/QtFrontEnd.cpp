// The views: one widget per control, built when the control's form gets a
// window, updated on every change of the control, and calling the control's
// user-action methods for real input so that the same events fire as in
// tests.
#include "ui/qt/QtFrontEnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>

#include <memory>

#include "platform/Messages.h"
#include "platform/Platform.h"

namespace ui::qt {

namespace {

// Converts a std::string to a QString, reading its bytes as UTF-8 as QString::fromStdString does.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Tool tips take text that looks like markup as markup; a hint is shown as
// written.
QString PlainToolTip(const QString& text) {
    // Qt guesses markup from the text, so a hint such as "<b>x</b>" would show as bold x.
    // Converting it to escaped HTML makes it show as typed, with normal word wrapping. Text that
    // Qt does not take for markup is passed through unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// Custom widgets know their control while a view links them.
struct ControlLink {
    // Set by the QtView constructor and set back to null by its destructor. While it is null, the
    // custom widgets paint nothing of their own and FormWidget ignores close and key input.
    TControl* Control = nullptr;
};

// Every widget of a view names its control in this property while the view
// lives, so that the widget the user put the focus on leads to its control.
constexpr const char* kControlProperty = "quillonControl";

// Reads the pointer that QtView stored in the widget's property. A widget with no such property
// gives an empty variant and so null, for example a widget that no view created.
TControl* ControlOfWidget(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

// The focus the user moved: the form layer's active control follows it.
void NoteFocus(QWidget* now) {
    // Null when the focus left the application or went to a widget without a control. Only a
    // control that has a top form moves that form's active control.
    TControl* control = ControlOfWidget(now);
    if (control == nullptr) return;
    if (TForm* top = control->TopForm()) top->SetActiveControl(control);
}

class FormWidget : public QWidget, public ControlLink {
public:
    using QWidget::QWidget;

protected:
    // The close button never closes the window by itself. UserClose lets the form decide, and the
    // window is hidden only through the Visible change that ApplyVisible handles.
    void closeEvent(QCloseEvent* event) override {
        // The form decides; the window only goes when the form hides it.
        event->ignore();
        if (auto* form = dynamic_cast<TForm*>(Control)) Guard([form] { form->UserClose(); });
    }
    // Keys that the focused child does not take reach the form widget. The focus is noted first so
    // the form's active control is current before Enter or Escape is handled. Other keys, and any
    // Enter or Escape the form does not handle, go to QWidget's default handler, which leaves them
    // unaccepted.
    void keyPressEvent(QKeyEvent* event) override {
        auto* form = dynamic_cast<TForm*>(Control);
        bool handled = false;
        if (form) NoteFocus(QApplication::focusWidget());
        if (form && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            Guard([&] { handled = form->UserPressEnter(); });
        else if (form && event->key() == Qt::Key_Escape)
            Guard([&] { handled = form->UserPressEscape(); });
        if (handled)
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }
};

class PanelWidget : public QFrame, public ControlLink {
public:
    using QFrame::QFrame;

protected:
    // The frame is drawn first, then the caption centred over the whole panel in the widget's font
    // and the control's font colour. A panel with an empty caption draws only the frame.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!Control || Control->Caption().empty()) return;
        QPainter p(this);
        p.setFont(font());
        p.setPen(ToQColor(Control->Font().Color));
        p.drawText(rect(), Qt::AlignCenter, Q(Control->Caption()));
    }
};

// A group box framed as on the forms' home platform: the frame starts half a
// line below the top and the caption stands on its top edge, at the left.
// The contents lie below the caption.
class GroupBoxWidget : public QWidget, public ControlLink {
public:
    // The margins are set at once so that children are placed below the caption line from the
    // first layout.
    explicit GroupBoxWidget(QWidget* parent) : QWidget(parent) { UpdateMargins(); }

protected:
    // The caption height depends on the font, so a font change must move the contents again.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) UpdateMargins();
        QWidget::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        // An etched frame: a dark line with a light one inside it.
        const int top = fm.height() / 2;
        // The half-pixel offsets put the one-pixel lines on whole pixels. Taking 2 off the size
        // leaves room for the light copy shifted by one pixel.
        const QRectF outer(0.5, top + 0.5, width() - 2, height() - top - 2);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The light line goes in first, shifted down and right, and the darker Mid line is drawn
        // over it. Together they give the etched look.
        p.setPen(QPen(palette().color(QPalette::Light), 1));
        p.drawRoundedRect(outer.translated(1, 1), 3, 3);
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
        p.drawRoundedRect(outer, 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QString caption = Control ? QString::fromStdString(Control->Caption()) : QString();
        if (caption.isEmpty()) return;
        // The caption box starts 8 pixels in and is 4 pixels wider than the text, which gives 2
        // pixels on each side once centred. Filling it with the window colour wipes out the frame
        // behind the text.
        const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        p.fillRect(text, palette().color(QPalette::Window));
        // A disabled group box draws its caption in the disabled text colour.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, caption);
    }

private:
    // The top margin is one whole line, so children start under the caption. The 2-pixel margins
    // on the other sides keep them clear of the frame lines.
    void UpdateMargins() { setContentsMargins(2, QFontMetrics(font()).height(), 2, 2); }
};

class ImageWidget : public QWidget, public ControlLink {
public:
    using QWidget::QWidget;

protected:
    // Without a picture, only the canvas operations are drawn. With a picture, the canvas is drawn
    // after it and under the same scaling or offset.
    void paintEvent(QPaintEvent*) override {
        auto* image = dynamic_cast<TImage*>(Control);
        if (!image) return;
        const TPicture& picture = image->Picture();
        QPainter p(this);
        p.setClipRect(rect());
        if (picture.Empty()) {
            PaintCanvas(p, image->Canvas().Ops());
            return;
        }
        // Stretch scales the picture to fill the widget. Center shifts it by half the size
        // difference, using integer division: a 60-pixel picture in a 100-pixel widget starts at
        // 20. Otherwise the picture sits at the top-left.
        if (image->Stretch()) {
            p.scale(double(width()) / picture.Width(), double(height()) / picture.Height());
        } else if (image->Center()) {
            p.translate((width() - picture.Width()) / 2, (height() - picture.Height()) / 2);
        }
        // The picture's background is painted unless the image is transparent.
        PaintPicture(p, picture, QPointF(0, 0), !image->Transparent());
        PaintCanvas(p, image->Canvas().Ops());
    }
};

class ShapeWidget : public QWidget, public ControlLink {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        auto* shape = dynamic_cast<TShape*>(Control);
        if (!shape) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const TPen& pen = shape->Pen();
        // psClear gives a width of 0 and so no pen at all. Only psDot is drawn dotted; every other
        // style is drawn solid.
        int penWidth = pen.Style == psClear ? 0 : pen.Width;
        const Qt::PenStyle line = pen.Style == psDot ? Qt::DotLine : Qt::SolidLine;
        p.setPen(penWidth > 0 ? QPen(ToQColor(pen.Color), penWidth, line, Qt::SquareCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen));
        p.setBrush(shape->Brush().Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(shape->Brush().Color)));
        double half = penWidth / 2.0;
        // The outline is drawn centred on r, so r is inset by half the pen width to keep the
        // stroke inside the widget. For a 40×20 widget with a 4-pixel pen, r is (2, 2, 36, 16).
        // std::max keeps the size from going negative when the pen is wider than the widget.
        QRectF r(half, half, std::max(width() - penWidth, 0), std::max(height() - penWidth, 0));
        switch (shape->Shape()) {
        case stRectangle:
            p.drawRect(r);
            break;
        case stRoundRect: {
            // The corner radius is a quarter of the shorter side, so a 40×20 shape gets a radius
            // of 5.
            double radius = std::min(width(), height()) / 4.0;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case stEllipse:
            p.drawEllipse(r);
            break;
        }
    }
};

class PaintBoxWidget : public QWidget, public ControlLink {
public:
    using QWidget::QWidget;

protected:
    // The control's Paint code runs under Guard each time Qt repaints, and the operations it
    // returns are replayed clipped to the widget. If Paint throws, ops stays empty and nothing is
    // drawn.
    void paintEvent(QPaintEvent*) override {
        auto* box = dynamic_cast<TPaintBox*>(Control);
        if (!box) return;
        std::vector<TCanvasOp> ops;
        Guard([&] { ops = box->Paint(); });
        QPainter p(this);
        p.setClipRect(rect());
        PaintCanvas(p, ops);
    }
};

// Gives every row of a list box the control's item height.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    // Keeps the width Qt computes and replaces only the height. The list is created with uniform
    // item sizes, so this one height applies to every row.
    ItemHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), m_Height(height) {}
    void SetHeight(int height) { m_Height = height; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_Height);
        return size;
    }

private:
    int m_Height;
};

}  // namespace

// ---------------------------------------------------------------------------
// The view of one control.

class QtView final : public TControlView {
public:
    // The widget is linked to its control in two ways. ControlLink is set for the custom widgets
    // that paint or handle input from the control. The property is set on any widget, so focus
    // tracking can find the control. The builder calls ApplyAll afterwards; the constructor only
    // wires the signals.
    QtView(TControl* control, QWidget* widget, bool topLevel)
        : m_Control(control), m_Widget(widget), m_TopLevel(topLevel), m_Guard(std::make_unique<QObject>()) {
        if (auto* link = dynamic_cast<ControlLink*>(widget)) link->Control = control;
        widget->setProperty(kControlProperty, QVariant::fromValue<void*>(control));
        Connect();
    }

    ~QtView() override {
        // Dropping the receiver first cuts every connection made in Connect. After that, no signal
        // from the widget reaches the control while the view is torn down.
        m_Guard.reset();  // no more calls into the control
        // m_Widget becomes null once Qt has deleted the widget, for example together with a parent
        // widget that was deleted earlier.
        if (!m_Widget) return;
        if (auto* link = dynamic_cast<ControlLink*>(m_Widget.data())) link->Control = nullptr;
        m_Widget->setProperty(kControlProperty, QVariant());
        // Hiding it removes the widget from the screen at once, even though its deletion waits for
        // the event loop.
        m_Widget->hide();
        // Later: the widget may be inside one of its own signals right now.
        m_Widget->deleteLater();
    }

    QWidget* Widget() const { return m_Widget; }
    bool TopLevel() const { return m_TopLevel; }

    // Style comes first because, for a window, it may reset the window flags, and for a label it
    // sets alignment and wrapping. Font and Text come before Bounds, so an auto-sized label is
    // measured with its final text. Visible runs last and on its own, so a window appears only
    // after everything else is applied. A child added to a parent that is already shown needs the
    // setVisible call here to appear at all.
    void ApplyAll() {
        for (TChange c : {TChange::Style, TChange::Font, TChange::Color, TChange::Text, TChange::Items,
                          TChange::ItemIndex, TChange::Checked, TChange::MaxLength, TChange::Enabled,
                          TChange::Cursor, TChange::Hint, TChange::Bounds})
            Changed(c);
        Changed(TChange::Visible);
    }

    // Called by the control layer on every change, and also by ApplyAll and Resync. Each case
    // reads the control's current state, so calling it again with the same value is harmless. It
    // does nothing once the widget is gone.
    void Changed(TChange what) override {
        if (!m_Widget) return;
        QWidget* w = m_Widget;
        switch (what) {
        case TChange::Bounds:
            ApplyBounds();
            break;
        case TChange::Visible:
            ApplyVisible();
            break;
        case TChange::Enabled:
            w->setEnabled(m_Control->Enabled());
            break;
        case TChange::Text:
            ApplyText();
            break;
        case TChange::Color:
            ApplyColors();
            break;
        case TChange::Font:
            w->setFont(ToQFont(m_Control->Font()));
            ApplyColors();
            // A font change alters the size of an auto-sized label.
            if (IsAutoSizeLabel()) ApplyBounds();
            break;
        case TChange::Cursor:
            // Only crHandPoint maps to a Qt cursor. Any other value falls back to the cursor of
            // the parent widget.
            if (m_Control->Cursor() == crHandPoint)
                w->setCursor(Qt::PointingHandCursor);
            else
                w->unsetCursor();
            break;
        case TChange::Hint:
            // When ShowHint is off, the tool tip is emptied, so no tip shows even if a hint is
            // set.
            w->setToolTip(m_Control->ShowHint() ? PlainToolTip(Q(m_Control->Hint())) : QString());
            break;
        case TChange::Items:
            ApplyItems();
            break;
        case TChange::ItemIndex:
            ApplyItemIndex();
            break;
        case TChange::Checked:
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                // Blocking the box's signals keeps a state set by code from being taken as user
                // input. A QCheckBox exists only for TCheckBox controls, so the cast holds.
                QSignalBlocker block(box);
                box->setChecked(static_cast<TCheckBox*>(m_Control)->Checked());
            }
            break;
        case TChange::MaxLength:
            ApplyMaxLength();
            break;
        case TChange::Picture:
        case TChange::Shape:
        case TChange::Paint:
            // These widgets read the control while painting, so a repaint is enough.
            w->update();
            break;
        case TChange::Order:
            ApplyOrder();
            break;
        case TChange::Focus:
            // When the focus moves, the focusChanged connection in InstallQtFrontEnd passes it
            // through NoteFocus back to the form's active control.
            w->setFocus(Qt::OtherFocusReason);
            break;
        case TChange::Style:
            ApplyStyle();
            break;
        }
    }

private:
    bool IsAutoSizeLabel() const {
        auto* label = dynamic_cast<TLabel*>(m_Control);
        // A word-wrapped label keeps its given bounds, because its height depends on its width.
        return label && label->AutoSize() && !label->WordWrap();
    }

    void ApplyBounds() {
        QWidget* w = m_Widget;
        // For a window, Left and Top place the window itself, and ClientWidth and ClientHeight
        // give the widget's size without the frame.
        if (m_TopLevel) {
            auto* form = static_cast<TForm*>(m_Control);
            w->move(form->Left(), form->Top());
            QSize client(form->ClientWidth(), form->ClientHeight());
            if (form->BorderStyle() == bsSizeable) {
                // A sizeable window clears the fixed size that an earlier non-sizeable style may
                // have set, so the user can resize it. Other styles fix the size.
                w->setMinimumSize(0, 0);
                w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                w->resize(client);
            } else {
                w->setFixedSize(client);
            }
            return;
        }
        // An auto-sized label takes its position from the control but its size from the text's
        // size hint, not from the control's Width and Height.
        if (IsAutoSizeLabel()) {
            w->move(m_Control->Left(), m_Control->Top());
            w->adjustSize();
            return;
        }
        w->setGeometry(m_Control->Left(), m_Control->Top(), m_Control->Width(), m_Control->Height());
    }

    void ApplyVisible() {
        QWidget* w = m_Widget;
        if (!m_TopLevel) {
            w->setVisible(m_Control->Visible());
            return;
        }
        auto* form = static_cast<TForm*>(m_Control);
        if (form->Visible()) {
            // Modality is set only while the window is hidden, because Qt applies it when the
            // window is shown.
            if (!w->isVisible()) w->setWindowModality(form->IsModal() ? Qt::ApplicationModal : Qt::NonModal);
            // The bounds are applied before show, so the window appears at the form's place. raise
            // and activateWindow then bring it to the front with the focus.
            ApplyBounds();
            w->show();
            w->raise();
            w->activateWindow();
        } else {
            w->hide();
        }
    }

    void ApplyText() {
        QWidget* w = m_Widget;
        QString text = Q(m_Control->Caption());
        if (m_TopLevel) {
            w->setWindowTitle(text);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(text);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
            if (IsAutoSizeLabel()) ApplyBounds();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Comparing first means that the echo of the user's own typing, sent back by Resync,
            // does not move the cursor.
            if (e->text() != text) {
                QSignalBlocker block(e);
                int cursor = e->cursorPosition();
                // The limit is raised to the new text's length before setText, because QLineEdit
                // cuts text longer than its maximum length. For example, a MaxLength of 5 with an
                // 8-character text gives a limit of 8.
                ApplyMaxLength(text.size());
                e->setText(text);
                // The cursor keeps its place, but no further than the new end. A cursor at 8 with
                // a new 5-character text ends at 5.
                e->setCursorPosition(std::min<int>(cursor, text.size()));
            }
        } else {
            // Group boxes, panels and the other painted widgets draw their caption themselves, so
            // they only need a repaint.
            w->update();
        }
    }

    void ApplyColors() {
        QWidget* w = m_Widget;
        QPalette pal = w->palette();
        QColor bg = ToQColor(m_Control->Color());
        QColor fg = ToQColor(m_Control->Font().Color);
        // Window is the background that autofill paints. Base is the field colour of the input
        // widgets.
        pal.setColor(QPalette::Window, bg);
        // Text colours only for the active states: disabled text stays grey.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(g, QPalette::WindowText, fg);
            pal.setColor(g, QPalette::Text, fg);
        }
        bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QComboBox*>(w);
        if (input) pal.setColor(QPalette::Base, bg);
        w->setPalette(pal);
        // Only forms, panels, group boxes and labels fill their background. A label fills it only
        // when it is neither transparent nor using its parent's colour. Every other widget paints
        // over whatever its parent shows.
        bool fill = dynamic_cast<TForm*>(m_Control) || dynamic_cast<TPanel*>(m_Control) ||
                    dynamic_cast<TGroupBox*>(m_Control);
        if (auto* label = dynamic_cast<TLabel*>(m_Control)) fill = !label->Transparent() && !label->ParentColor();
        w->setAutoFillBackground(fill);
    }

    void ApplyItems() {
        auto* items = dynamic_cast<TItemsControl*>(m_Control);
        if (!items) return;
        QStringList list;
        // The whole item list is rebuilt on every change. Clearing resets Qt's current item, so
        // the index is applied again afterwards.
        for (const std::string& s : items->Items().Items()) list << Q(s);
        if (auto* combo = qobject_cast<QComboBox*>(m_Widget)) {
            QSignalBlocker block(combo);
            combo->clear();
            combo->addItems(list);
        } else if (auto* box = qobject_cast<QListWidget*>(m_Widget)) {
            QSignalBlocker block(box);
            box->clear();
            box->addItems(list);
        }
        ApplyItemIndex();
    }

    void ApplyItemIndex() {
        auto* items = dynamic_cast<TItemsControl*>(m_Control);
        if (!items) return;
        if (auto* combo = qobject_cast<QComboBox*>(m_Widget)) {
            QSignalBlocker block(combo);
            combo->setCurrentIndex(items->ItemIndex());
        } else if (auto* box = qobject_cast<QListWidget*>(m_Widget)) {
            QSignalBlocker block(box);
            // An ItemIndex of -1 leaves no current row. The selection is cleared as well, so no
            // row stays highlighted.
            box->setCurrentRow(items->ItemIndex());
            if (items->ItemIndex() < 0) box->clearSelection();
        }
    }

    // The edit's limit holds back the user; text set by code is shown whole,
    // so the limit is never below the text's length.
    void ApplyMaxLength(qsizetype textLength = -1) {
        auto* edit = qobject_cast<QLineEdit*>(m_Widget);
        if (!edit) return;
        int max = static_cast<TEdit*>(m_Control)->MaxLength();
        // The default of -1 means that the edit's present text is measured. ApplyText passes the
        // new text's length instead, because it calls this before setText.
        if (textLength < 0) textLength = edit->text().size();
        // A MaxLength of 0 gives a fixed limit of 32767.
        edit->setMaxLength(max == 0 ? 32767 : std::max<int>(max, static_cast<int>(textLength)));
    }

    void ApplyOrder() {
        TWinControl* parent = m_Control->Parent();
        if (!parent) return;
        // Every sibling is raised in the parent's control order, so the last control in the list
        // ends on top. Siblings without a widget are skipped.
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (QWidget* w = WidgetOf(parent->Controls(i))) w->raise();
    }

    void ApplyStyle() {
        QWidget* w = m_Widget;
        if (m_TopLevel) {
            auto* form = static_cast<TForm*>(m_Control);
            Qt::WindowFlags flags = Qt::Window;
            unsigned icons = form->BorderIcons();
            // Only bsSingle and bsSizeable can have a minimize button, and only bsSizeable can
            // have a maximize button. A dialog can show at most a close button, and bsNone has no
            // frame at all.
            switch (form->BorderStyle()) {
            case bsNone:
                flags |= Qt::FramelessWindowHint;
                break;
            case bsDialog:
                flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
                if (icons & biSystemMenu) flags |= Qt::WindowCloseButtonHint;
                break;
            case bsSingle:
            case bsSizeable:
                flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
                if (icons & biSystemMenu) flags |= Qt::WindowCloseButtonHint;
                if (icons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
                if (icons & biMaximize && form->BorderStyle() == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
                break;
            }
            // The flags are reset only when they differ, since each reset hides the window and
            // shows it again. Bounds follow, because fixed or free sizing depends on the border
            // style.
            if (w->windowFlags() != flags) {
                bool shown = w->isVisible();
                w->setWindowFlags(flags);  // hides the window
                if (shown) w->show();
            }
            ApplyBounds();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setMaxVisibleItems(static_cast<TComboBox*>(m_Control)->DropDownCount());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            int height = static_cast<TListBox*>(m_Control)->ItemHeight();
            // An existing ItemHeightDelegate is reused. A new one gets the list as its parent, so
            // the list owns it. doItemsLayout makes the rows take the new height.
            if (auto* d = dynamic_cast<ItemHeightDelegate*>(list->itemDelegate()))
                d->SetHeight(height);
            else
                list->setItemDelegate(new ItemHeightDelegate(list, height));
            list->doItemsLayout();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            auto* l = static_cast<TLabel*>(m_Control);
            Qt::Alignment h = l->Alignment() == taCenter         ? Qt::AlignHCenter
                              : l->Alignment() == taRightJustify ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
            label->setAlignment(h | Qt::AlignTop);
            label->setWordWrap(l->WordWrap());
            // Colours and bounds are applied again because Transparent, ParentColor and WordWrap
            // may have changed with the style.
            ApplyColors();
            ApplyBounds();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Drawn as the default button only where Enter presses it.
            bool isDefault = static_cast<TButton*>(m_Control)->Default();
            // Any enclosing form whose EnterPressesDefault is false stops the button from being
            // drawn as the default button.
            for (const TControl* c = m_Control; c && isDefault; c = c->Parent())
                if (auto* form = dynamic_cast<const TForm*>(c); form && !form->EnterPressesDefault()) isDefault = false;
            button->setDefault(isDefault);
        } else if (auto* panel = dynamic_cast<PanelWidget*>(w)) {
            switch (static_cast<TPanel*>(m_Control)->BevelOuter()) {
            case bvNone:
                // Each bevel value maps to one frame style; the frame is drawn by QFrame in
                // PanelWidget's paintEvent.
                panel->setFrameStyle(QFrame::NoFrame);
                break;
            case bvLowered:
                panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                break;
            case bvRaised:
                panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
                break;
            }
        } else {
            w->update();
        }
    }

    // User input into the user-action methods. After each, the widget shows
    // what the control holds (the action may have been refused or changed).
    void Connect() {
        // Every connection uses m_Guard as its receiver, so the destructor cuts them all by
        // dropping it. Each lambda copies the control pointer and does not read it through this.
        QObject* guard = m_Guard.get();
        TControl* control = m_Control;
        if (auto* b = qobject_cast<QPushButton*>(m_Widget.data())) {
            // With auto-default off, Qt does not make whichever button has the focus the default
            // button. ApplyStyle alone decides the default.
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, guard,
                             [control] { Guard([control] { static_cast<TButton*>(control)->UserClick(); }); });
        } else if (auto* c = qobject_cast<QCheckBox*>(m_Widget.data())) {
            // clicked comes only from the user, and the box has already toggled. UserClick runs
            // only when the control disagrees with the new state, so the control toggles to match
            // the box.
            QObject::connect(c, &QCheckBox::clicked, guard, [this, control](bool checked) {
                auto* box = static_cast<TCheckBox*>(control);
                // The token is taken before the action, because the action may destroy the control
                // and with it this view. Resync checks it before touching either.
                std::weak_ptr<void> alive = box->AliveToken();
                Guard([box, checked] {
                    if (box->Checked() != checked) box->UserClick();
                });
                Resync(this, control, alive, TChange::Checked);
            });
        } else if (auto* combo = qobject_cast<QComboBox*>(m_Widget.data())) {
            // activated fires only for a choice the user makes, not for setCurrentIndex from code.
            QObject::connect(combo, &QComboBox::activated, guard, [this, control](int index) {
                auto* box = static_cast<TComboBox*>(control);
                std::weak_ptr<void> alive = box->AliveToken();
                Guard([box, index] { box->UserSelect(index); });
                Resync(this, control, alive, TChange::ItemIndex);
            });
        } else if (auto* edit = qobject_cast<QLineEdit*>(m_Widget.data())) {
            // textEdited fires only for typing, not for setText, so text set by code is not sent
            // back as input.
            QObject::connect(edit, &QLineEdit::textEdited, guard, [this, control](const QString& text) {
                auto* box = static_cast<TEdit*>(control);
                std::weak_ptr<void> alive = box->AliveToken();
                Guard([box, &text] { box->UserType(text.toStdString()); });
                Resync(this, control, alive, TChange::Text);
            });
        } else if (auto* list = qobject_cast<QListWidget*>(m_Widget.data())) {
            // Rows set by code do not arrive here, because ApplyItemIndex blocks the signals. A
            // row of -1 is not passed on as a click, but the list still shows the control's index
            // again.
            QObject::connect(list, &QListWidget::currentRowChanged, guard, [this, control](int row) {
                auto* box = static_cast<TListBox*>(control);
                std::weak_ptr<void> alive = box->AliveToken();
                if (row >= 0) Guard([box, row] { box->UserClick(row); });
                Resync(this, control, alive, TChange::ItemIndex);
            });
            // A double click passes the row but is not followed by Resync.
            QObject::connect(list, &QListWidget::itemDoubleClicked, guard, [list, control](QListWidgetItem* item) {
                int row = list->row(item);
                Guard([control, row] { static_cast<TListBox*>(control)->UserDblClick(row); });
            });
        }
    }

    // After a user action: show the control's state again, unless the
    // control (and with it this view) is gone or has another view now.
    static void Resync(QtView* self, TControl* control, const std::weak_ptr<void>& alive, TChange what) {
        // The control pointer is used only after the token proves the control still exists. If the
        // control now has a different view, that view shows its state, not this stale one.
        if (alive.expired() || control->View() != self) return;
        self->Changed(what);
    }

    // The control is not owned by the view.
    TControl* m_Control;
    // A QPointer, so it becomes null when Qt deletes the widget first.
    QPointer<QWidget> m_Widget;
    // True only for form windows made by BuildTopLevel. It decides whether Text sets the window
    // title and whether Bounds, Visible and Style treat the widget as a window.
    bool m_TopLevel;
    std::unique_ptr<QObject> m_Guard;  // receiver of the connections: dropping it cuts them
};

namespace {

// Null for a null control, a control without a view, or a view of another kind.
QtView* ViewOf(const TControl* control) { return control ? dynamic_cast<QtView*>(control->View()) : nullptr; }

// The types are tested in this order. A control that matches none of them gets a plain QWidget.
QWidget* CreateWidget(TControl* c, QWidget* parent) {
    if (dynamic_cast<TForm*>(c)) return new FormWidget(parent);
    if (dynamic_cast<TButton*>(c)) return new QPushButton(parent);
    if (dynamic_cast<TCheckBox*>(c)) return new QCheckBox(parent);
    if (dynamic_cast<TComboBox*>(c)) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        return combo;
    }
    if (dynamic_cast<TListBox*>(c)) {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        return list;
    }
    if (dynamic_cast<TEdit*>(c)) return new QLineEdit(parent);
    if (dynamic_cast<TLabel*>(c)) {
        auto* label = new QLabel(parent);
        // Plain text format makes a caption that looks like markup show as written.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    if (dynamic_cast<TGroupBox*>(c)) return new GroupBoxWidget(parent);
    if (dynamic_cast<TPanel*>(c)) return new PanelWidget(parent);
    if (dynamic_cast<TImage*>(c)) return new ImageWidget(parent);
    if (dynamic_cast<TShape*>(c)) {
        auto* shape = new ShapeWidget(parent);
        // A shape lets mouse input through to the widgets beneath it.
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        return shape;
    }
    if (dynamic_cast<TPaintBox*>(c)) return new PaintBoxWidget(parent);
    return new QWidget(parent);
}

}  // namespace

// Also used by ApplyOrder, to restack siblings, and by BuildTopLevel, to set the initial focus.
QWidget* WidgetOf(const TControl* control) {
    QtView* view = ViewOf(control);
    return view ? view->Widget() : nullptr;
}

// ---------------------------------------------------------------------------
// QtFrontEnd

void QtFrontEnd::Drop(TControl* control) {
    // Children are dropped before their parent. Only a control that holds a QtView is given a null
    // view.
    if (auto* w = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < w->ControlCount(); ++i) Drop(w->Controls(i));
    if (ViewOf(control)) control->SetView(nullptr);
}

// The view is installed and applied before the children are built, so each child's widget is
// created inside its parent's widget.
void QtFrontEnd::Build(TControl* control, QWidget* parentWidget) {
    QWidget* widget = CreateWidget(control, parentWidget);
    auto view = std::make_unique<QtView>(control, widget, false);
    QtView* v = view.get();
    control->SetView(std::move(view));
    v->ApplyAll();
    if (auto* w = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < w->ControlCount(); ++i) Build(w->Controls(i), widget);
}

// A window owned by the main window's widget stays above that window. The main form gets no owner,
// and neither does a form when the main form has no window.
void QtFrontEnd::BuildTopLevel(TForm* form) {
    // A window over the main window stays with it.
    QWidget* owner = nullptr;
    TForm* mainForm = Application().MainForm();
    if (mainForm && mainForm != form)
        if (QtView* v = ViewOf(mainForm); v && v->TopLevel()) owner = v->Widget();
    auto* widget = new FormWidget(owner, Qt::Window);
    auto view = std::make_unique<QtView>(form, widget, true);
    QtView* v = view.get();
    form->SetView(std::move(view));
    // Unlike Build, the children come first here, so ApplyAll shows the window with its contents
    // already in place.
    for (int i = 0; i < form->ControlCount(); ++i) Build(form->Controls(i), widget);
    v->ApplyAll();
    // The focus the form's code gave before the window existed.
    if (QWidget* focus = WidgetOf(form->ActiveControl())) focus->setFocus(Qt::OtherFocusReason);
}

// Returns the existing widget of any form that has a view. A form with a parent and no view gets
// null and no window.
QWidget* QtFrontEnd::EnsureWindow(TForm* form) {
    if (QtView* v = ViewOf(form)) return v->Widget();
    if (form->Parent()) return nullptr;
    BuildTopLevel(form);
    return WidgetOf(form);
}

// A control with a parent is dropped with its whole subtree and rebuilt under the parent's widget.
// If the parent has no widget, the control stays without a view.
void QtFrontEnd::ViewNeeded(TControl* control) {
    if (TWinControl* parent = control->Parent()) {
        QtView* pv = ViewOf(parent);
        Drop(control);
        if (pv && pv->Widget()) Build(control, pv->Widget());
        return;
    }
    QtView* v = ViewOf(control);
    auto* form = dynamic_cast<TForm*>(control);
    // A form that already has a window keeps it. Otherwise only a visible form gets a new window,
    // and any other parentless control is left without a view.
    if (v && v->TopLevel()) return;
    Drop(control);
    if (form && form->Visible()) BuildTopLevel(form);
}

void QtFrontEnd::RunModal(TForm* form) {
    // The form is looked up by its handle on every pass instead of kept as a pointer, because it
    // may be destroyed while events are processed. The loop ends when the form is gone, has a
    // modal result, is hidden, or the application is terminating.
    const THandle handle = form->Handle();
    while (true) {
        TForm* f = Application().FindForm(handle);
        if (!f || f->ModalResult() != mrNone || !f->Visible() || Application().Terminated()) break;
        // Blocks until at least one event arrives, so the loop does not spin.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void QtFrontEnd::MessagesPosted() {
    if (!qApp) return;
    // The zero-delay timer runs ProcessMessages from the Qt event loop after the current event.
    // Each post queues its own call. Without a Qt application, nothing is queued.
    QTimer::singleShot(0, qApp, [] { Guard([] { Application().ProcessMessages(); }); });
}

void QtFrontEnd::Terminate() {
    if (qApp) QCoreApplication::quit();
}

// ---------------------------------------------------------------------------

void Guard(const std::function<void()>& code) {
    // No exception travels back into Qt. Every exception shows the error box and ends the
    // application, and an exception of unknown type shows it with empty text.
    try {
        code();
    } catch (const std::exception& e) {
        platform::ShowExceptionBox(e.what());
        Application().Terminate();
    } catch (...) {
        platform::ShowExceptionBox("");
        Application().Terminate();
    }
}

// The filter is installed on the application object, so it sees the events of every object. It
// never consumes an event, because the base class returns false.
bool LeftCtrlWatcher::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every widget of a window sees the key on its way up: the state is
        // only taken from the first, a repeat changes nothing.
        if (key->key() == Qt::Key_Control && key->nativeVirtualKey() == kLeftControlKeySymbol)
            m_Down = event->type() == QEvent::KeyPress;
        break;
    }
    // Because that release is never seen, the key counts as up once the application loses the
    // focus.
    case QEvent::ApplicationDeactivate:
        // A key released while another program had the focus is never seen.
        m_Down = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

void EnsureQtApplication() {
    if (qApp) return;
    // The statics stay alive as long as QApplication, which keeps references to argc and argv.
    static int argc = 1;
    static char name[] = "quillon";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives to the end of the process
}

// The function may be called more than once. The front end, the watcher and the focus connection
// are each created only once, and the style switch happens only when Fusion is not already set.
QtFrontEnd& InstallQtFrontEnd() {
    EnsureQtApplication();
    static QtFrontEnd frontEnd;
    if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Closing the last window does not end the event loop; Terminate does.
    QApplication::setQuitOnLastWindowClosed(false);
    SetFrontEnd(&frontEnd);
    Screen().SetSizeProvider([] {
        QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen, a fixed fallback size is reported.
        if (!screen) return std::make_pair(1920, 1080);
        QRect g = screen->geometry();
        return std::make_pair(g.width(), g.height());
    });
    // The left Ctrl key, told from the right one by its key symbol.
    static LeftCtrlWatcher* watcher = new LeftCtrlWatcher(qApp);
    Application().SetKeyStateProvider([] { return watcher->Down(); });
    platform::SetBeepHook([] { QApplication::beep(); });
    static bool focusWatched = false;
    if (!focusWatched) {
        focusWatched = true;
        // Every focus change, including one made by the mouse or by Tab, moves the form's active
        // control through NoteFocus.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) { NoteFocus(now); });
    }
    return frontEnd;
}

}  // namespace ui::qt
