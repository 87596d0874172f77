// Forms, the application object (posted messages, main form, termination,
// keyboard state) and the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Controls.h"

namespace ui {

class TButton;

// A window: top-level, or hosted inside another form (Parent set, placed in
// the parent's client area like any control).
//
// Sizes: Width/Height are the outer size, ClientWidth/ClientHeight the inner
// one; the frame (FrameOf the border style) lies between them. Changing the
// border style keeps the client size.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Identity for posting messages; never reused, so a message for a form
    // deleted meanwhile is dropped.
    THandle Handle() const { return m_Handle; }

    // Frame widths of a border style, documented values (the real frame is
    // the window system's):
    //   bsNone      0 on every side;
    //   bsDialog,
    //   bsSingle    3 left, right and bottom, 26 on top (caption bar 23 + 3):
    //               Width = ClientWidth + 6, Height = ClientHeight + 29;
    //   bsSizeable  4 left, right and bottom, 27 on top (caption bar 23 + 4):
    //               Width = ClientWidth + 8, Height = ClientHeight + 31.
    struct TFrame {
        int Left, Top, Right, Bottom;
    };
    static TFrame FrameOf(TFormBorderStyle style);

    TFormBorderStyle BorderStyle() const { return m_BorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    // A set of TBorderIcon bits; without biSystemMenu the window has no close
    // box and the user cannot close it from its frame.
    unsigned BorderIcons() const { return m_BorderIcons; }
    void SetBorderIcons(unsigned icons);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);

    // Applied each time a top-level form is shown: poScreenCenter centres it
    // on the screen, poMainFormCenter on the main form (on the screen when
    // there is none, it is this form or it is not shown), poOwnerFormCenter
    // on the owner form (likewise).
    // Centring divides as signed integers, truncating toward zero.
    TPosition Position() const { return m_Position; }
    void SetPosition(TPosition position) { m_Position = position; }

    // Show makes the form visible (OnShow fires when it was hidden); Hide
    // hides it (OnHide).
    void SetVisible(bool visible) override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Close: on a modal form it ends the modal run with mrCancel. Otherwise
    // OnCloseQuery may refuse; then OnClose runs (its action defaults to
    // caHide) before the form is hidden; caFree also deletes the form once
    // the current handler has returned, caNone keeps it shown. Closing the
    // main form terminates the application.
    void Close();
    // The user closes the window from its frame (close box): nothing when the
    // form has no system menu, else Close().
    bool UserClose();

    // Runs the form modally: shows it (position applied, OnShow), waits for
    // ModalResult (set by the form's code, a button with a ModalResult, or
    // Close), then runs OnClose, hides the form and returns the result.
    // Without a front end or a script the messages posted so far are
    // delivered and the result is what the form set, else mrCancel.
    int ShowModal();
    bool IsModal() const { return m_Modal; }
    int ModalResult() const { return m_ModalResult; }
    void SetModalResult(int result) { m_ModalResult = result; }

    // Deletes the form once the current handler has returned.
    void Release();

    // The first visible, enabled default (Enter) or cancel (Esc) button.
    // Buttons of a form (or hosted form) whose Enter key presses no default
    // button are not searched for the default button.
    TButton* DefaultButton() const;
    TButton* CancelButton() const;
    // Whether Enter pressed away from any button presses the default button
    // (on by default). A form the user types in before acting on it turns
    // it off: there Enter in an edit box does nothing.
    bool EnterPressesDefault() const { return m_EnterPressesDefault; }
    void SetEnterPressesDefault(bool value);
    // The keyboard focus, kept by the outermost form (the controls of a form
    // hosted in another form have their focus in the host): null when none,
    // or when the control can no longer take keys (deleted, hidden,
    // disabled). TControl::SetFocus sets it; a front end reports the focus
    // the user moved with SetActiveControl.
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* control);
    // Keyboard: Enter presses the button that has the focus (when it lies on
    // this form), else the default button (see EnterPressesDefault); Space
    // presses the focused button or toggles the focused check box; Esc
    // presses the cancel button.
    bool UserPressEnter();
    bool UserPressSpace();
    bool UserPressEscape();

    // Receives every message posted to the form. Overrides handle their own
    // messages and call TForm::WndProc for the rest.
    virtual void WndProc(TMessage& message);

    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;
    std::function<void(TObject* Sender, bool& CanClose)> OnCloseQuery;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

private:
    void ApplyPosition();
    void FrameChanged(TFrame old);
    THandle m_Handle;
    TFormBorderStyle m_BorderStyle = bsSizeable;
    unsigned m_BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition m_Position = poDesigned;
    bool m_Modal = false;
    int m_ModalResult = mrNone;
    bool m_EnterPressesDefault = true;
    TControl* m_ActiveControl = nullptr;
    std::weak_ptr<void> m_ActiveAlive;
};

// Runs modal forms in place of the front end (tests). Receives the shown
// form; returns the result to use when the form did not set one itself
// (mrNone: mrCancel).
using ModalHandler = std::function<int(TForm& form)>;
ModalHandler SetModalHandler(ModalHandler handler);

// ---------------------------------------------------------------------------
class TApplication {
public:
    const std::string& Title() const { return m_Title; }
    void SetTitle(const std::string& title) { m_Title = title; }

    TForm* MainForm() const { return m_MainForm; }
    void SetMainForm(TForm* form) { m_MainForm = form; }

    // Every form that exists, in creation order.
    const std::vector<TForm*>& Forms() const { return m_Forms; }
    TForm* FindForm(THandle handle) const;

    // Queues a message for the form; false when no form has that handle.
    // Messages are delivered in posting order by ProcessMessages (the front
    // end calls it from its event loop once the current handler has
    // returned); a message whose form was deleted meanwhile is dropped.
    bool PostMessage(THandle form, unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // Delivers queued messages, also those posted while delivering, until the
    // queue is empty. Returns how many were delivered.
    int ProcessMessages();
    size_t PendingMessages() const { return m_Queue.size(); }

    // Ends the program's event loop (the front end leaves it).
    void Terminate();
    bool Terminated() const { return m_Terminated; }

    // The left Ctrl key. Headless it is what SetLeftCtrlDown set (which also
    // drops a provider); a front end installs a provider (the Qt one reports
    // the Ctrl modifier, since Qt cannot tell the left key from the right).
    bool LeftCtrlDown() const;
    void SetLeftCtrlDown(bool down) {
        m_LeftCtrl = down;
        m_KeyState = nullptr;
    }
    void SetKeyStateProvider(std::function<bool()> leftCtrlDown) { m_KeyState = std::move(leftCtrlDown); }

    // For tests: drops queued messages, the main form, the termination flag
    // and the headless key state, and sets the screen back to 1920 x 1080.
    void ResetForTesting();

private:
    friend class TForm;
    struct TQueued {
        THandle Form;
        TMessage Message;
    };
    std::string m_Title = "Quillon";
    TForm* m_MainForm = nullptr;
    std::vector<TForm*> m_Forms;
    std::deque<TQueued> m_Queue;
    bool m_Terminated = false;
    bool m_LeftCtrl = false;
    std::function<bool()> m_KeyState;
};

TApplication& Application();

// Posts to a form (by handle or pointer): see TApplication::PostMessage.
bool PostMessage(THandle form, unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
bool PostMessage(const TForm* form, unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

// The screen the forms are centred on: 1920 x 1080 headless unless set; a
// front end installs a provider of the real size.
class TScreen {
public:
    int Width() const;
    int Height() const;
    // Sets the size, replacing a provider.
    void SetSize(int width, int height);
    void SetSizeProvider(std::function<std::pair<int, int>()> provider) { m_Provider = std::move(provider); }

private:
    int m_Width = 1920, m_Height = 1080;
    std::function<std::pair<int, int>()> m_Provider;
};

TScreen& Screen();

}  // namespace ui
