// How a front end (the Qt one, or none in tests) follows the headless
// controls. The controls hold all state; a front end attaches one view to a
// control and is told of every change made to it, by code or by the user.
#pragma once

namespace ui {

class TControl;
class TForm;

// What changed on a control.
enum class TChange {
    Bounds,     // Left, Top, Width, Height (for forms also the client size)
    Visible,
    Enabled,
    Text,       // caption or text
    Color,      // own or inherited colour
    Font,       // own or inherited font
    Cursor,
    Hint,
    Items,      // the item list of a combo or list box
    ItemIndex,
    Checked,
    MaxLength,
    Picture,    // the picture of an image (and its overlay drawing)
    Shape,      // pen, brush or kind of a shape
    Paint,      // the control asks to be painted again
    Order,      // moved in front of or behind its siblings
    Focus,      // the control was given the keyboard focus by code
    Style,      // any other look: border style and icons, alignment, auto size,
                // transparency, bevel, item height, drop-down count, ...
};

// One per control, owned by the control while it is attached.
class TControlView {
public:
    virtual ~TControlView() = default;
    virtual void Changed(TChange what) = 0;
};

// The services a front end gives the headless layer.
class TFrontEnd {
public:
    virtual ~TFrontEnd() = default;
    // The control got another parent (or none), or a control without a view
    // became visible: build, move or drop its view.
    virtual void ViewNeeded(TControl* control) = 0;
    // Runs a modal loop for a form already shown, until its ModalResult is
    // set, the form is deleted or the application terminates.
    virtual void RunModal(TForm* form) = 0;
    // Messages were posted: deliver them (ui::Application().ProcessMessages())
    // from the event loop after the current handler has returned.
    virtual void MessagesPosted() = 0;
    // The application was told to end: leave the event loop.
    virtual void Terminate() = 0;
};

// Installs the front end (null: none, the headless default). Returns the
// previous one.
TFrontEnd* SetFrontEnd(TFrontEnd* frontEnd);
TFrontEnd* FrontEnd();

}  // namespace ui
