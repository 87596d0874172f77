// The Qt front end (the only code that includes Qt): one widget per control,
// kept in step with the control both ways.
#pragma once

#include <QPainter>
#include <QWidget>

#include "ui/Forms.h"
#include "ui/Graphics.h"

namespace ui::qt {

class QtView;

class QtFrontEnd final : public TFrontEnd {
public:
    void ViewNeeded(TControl* control) override;
    void RunModal(TForm* form) override;
    void MessagesPosted() override;
    void Terminate() override;

    // Builds the window of a top-level form (shown or not) when it has none.
    QWidget* EnsureWindow(TForm* form);

private:
    void Build(TControl* control, QWidget* parentWidget);
    void BuildTopLevel(TForm* form);
    void Drop(TControl* control);
};

// Watches the whole application's keys for the left Ctrl key, which Qt's
// modifier state does not tell from the right one; the key symbol of the
// window system does.
class LeftCtrlWatcher : public QObject {
public:
    static constexpr quint32 kLeftControlKeySymbol = 0xffe3;  // Control_L
    explicit LeftCtrlWatcher(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }
    bool Down() const { return m_Down; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool m_Down = false;
};

// A Qt application (created on first use with the Fusion style when there is
// none) and the Qt front end installed as ui::FrontEnd (with the real screen
// size, the Ctrl key and the beep). Message boxes and file dialogs are not
// touched: InstallQtDialogs does that.
QtFrontEnd& InstallQtFrontEnd();
void EnsureQtApplication();
// Message boxes (QMessageBox) and file dialogs (QFileDialog).
void InstallQtDialogs();

// The widget that shows a control; null when it has none.
QWidget* WidgetOf(const TControl* control);

// Runs code called from a Qt event: an exception is shown in the error box
// and ends the program.
void Guard(const std::function<void()>& code);

// Painting shared by the views.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// The font a picture's text is drawn in: its size, made smaller (not below 6
// pixels) until the text fits the width of its box.
QFont PictureTextFont(const TPictureElement& text);
void PaintPicture(QPainter& painter, const TPicture& picture, QPointF at, bool withBackground);
// One element of a picture, in the picture's coordinates. A text is clipped
// to its box unless clipText is false (a box too small for its text shows
// then what it cuts off).
void PaintPictureElement(QPainter& painter, const TPictureElement& element, bool clipText = true);
void PaintCanvas(QPainter& painter, const std::vector<TCanvasOp>& ops);

}  // namespace ui::qt
