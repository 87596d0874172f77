/*
 * Holds the process-wide front end, modal handler, application and screen, and implements forms.
 * Forms have frame sizes per border style, centre themselves on show, close through OnCloseQuery
 * and OnClose, run modally, and send Enter, Space and Escape to buttons. Each form gets a new
 * handle when it is made and stays in the application's form list until its destructor removes it.
 * Messages are posted by handle and delivered only to forms still in that list, so a release
 * message for a form already deleted is dropped. Event handlers are copied before they are called,
 * and the form's alive token is checked afterwards, because a handler may delete the form.
 */
#include "ui/Forms.h"

#include <algorithm>

#include "platform/Platform.h"

namespace ui {

namespace {

// Internal message: delete the form (Release, caFree).
constexpr unsigned CM_RELEASE = 0xB021;

// Null means no front end: modal runs and message delivery then happen in-process.
TFrontEnd*& FrontEndRef() {
    static TFrontEnd* frontEnd = nullptr;
    return frontEnd;
}

ModalHandler& ModalHandlerRef() {
    static ModalHandler handler;
    return handler;
}

// Handles start at 1 and only grow, so 0 never names a form, and FindForm relies on that.
THandle NextHandle() {
    static THandle last = 0;
    return ++last;
}

// Centres a size on a rectangle, dividing as signed integers.
int Centre(int start, int outer, int inner) { return start + (outer - inner) / 2; }

}  // namespace

TFrontEnd* SetFrontEnd(TFrontEnd* frontEnd) {
    TFrontEnd* old = FrontEndRef();
    FrontEndRef() = frontEnd;
    return old;
}

TFrontEnd* FrontEnd() { return FrontEndRef(); }

ModalHandler SetModalHandler(ModalHandler handler) {
    ModalHandler old = std::move(ModalHandlerRef());
    ModalHandlerRef() = std::move(handler);
    return old;
}

// ---------------------------------------------------------------------------
// TForm

TForm::TForm(TComponent* owner) : TWinControl(owner), m_Handle(NextHandle()) {
    // Forms start hidden, so the first Show runs ApplyPosition and OnShow.
    InitVisible(false);
    InitOwnColor(clBtnFace);
    TFrame f = FrameOf(m_BorderStyle);
    // A default client area of 320 x 240, plus the frame of the current border style.
    SetBounds(0, 0, 320 + f.Left + f.Right, 240 + f.Top + f.Bottom);
    // The form list is what FindForm, PostMessage and ShowModal use to tell whether a form still
    // exists.
    Application().m_Forms.push_back(this);
}

TForm::~TForm() {
    auto& forms = Application().m_Forms;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    // Clears MainForm, so it never points to a deleted form.
    if (Application().m_MainForm == this) Application().m_MainForm = nullptr;
}

TForm::TFrame TForm::FrameOf(TFormBorderStyle style) {
    switch (style) {
    case bsNone:
        return {0, 0, 0, 0};
    case bsSingle:
    case bsDialog:
        return {3, 26, 3, 3};
    case bsSizeable:
        return {4, 27, 4, 4};
    }
    // Reached only for a style value outside the enum.
    return {0, 0, 0, 0};
}

// Keeps the client area when the frame changes: the old frame is taken off the outer size and the
// new one added.
void TForm::FrameChanged(TFrame old) {
    TFrame f = FrameOf(m_BorderStyle);
    int clientWidth = Width() - old.Left - old.Right;
    int clientHeight = Height() - old.Top - old.Bottom;
    SetSize(clientWidth + f.Left + f.Right, clientHeight + f.Top + f.Bottom);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == m_BorderStyle) return;
    TFrame old = FrameOf(m_BorderStyle);
    m_BorderStyle = style;
    FrameChanged(old);
    Changed(TChange::Style);
}

void TForm::SetBorderIcons(unsigned icons) {
    if (icons == m_BorderIcons) return;
    m_BorderIcons = icons;
    Changed(TChange::Style);
}

int TForm::ClientWidth() const {
    TFrame f = FrameOf(m_BorderStyle);
    // Clamped, so a form smaller than its frame reports 0 rather than a negative size.
    return std::max(Width() - f.Left - f.Right, 0);
}

int TForm::ClientHeight() const {
    TFrame f = FrameOf(m_BorderStyle);
    return std::max(Height() - f.Top - f.Bottom, 0);
}

void TForm::SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
void TForm::SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }

void TForm::SetClientSize(int width, int height) {
    TFrame f = FrameOf(m_BorderStyle);
    SetSize(std::max(width, 0) + f.Left + f.Right, std::max(height, 0) + f.Top + f.Bottom);
}

void TForm::ApplyPosition() {
    const TForm* on = nullptr;
    switch (m_Position) {
    case poDesigned:
        return;
    case poScreenCenter:
        break;
    case poMainFormCenter:
        on = Application().MainForm();
        break;
    case poOwnerFormCenter:
        // Walks up the owner chain to the first owner that is a form.
        for (TComponent* o = Owner(); o && !on; o = o->Owner()) on = dynamic_cast<TForm*>(o);
        break;
    }
    // A form to centre on must be on the screen itself: a main window that is
    // not shown yet stands where it was made, perhaps off the screen.
    if (on == this || (on && (on->Parent() || !on->Visible()))) on = nullptr;
    if (on) {
        // With an owner at Left 100 and Width 800, a form 300 wide lands at 100 + 250 = 350. On a
        // 1920-wide screen it lands at 810, and a 2000-wide form at -40.
        SetLeftTop(Centre(on->Left(), on->Width(), Width()), Centre(on->Top(), on->Height(), Height()));
    } else {
        SetLeftTop(Centre(0, Screen().Width(), Width()), Centre(0, Screen().Height(), Height()));
    }
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible()) return;
    // Only top-level forms are placed, and this happens before they become visible, so they appear
    // at their place.
    if (visible && !Parent()) ApplyPosition();
    TWinControl::SetVisible(visible);
    const TNotifyEvent& handler = visible ? OnShow : OnHide;
    if (handler) {
        // The copy keeps the handler alive even if OnShow or OnHide reassigns the event.
        TNotifyEvent copy = handler;
        copy(this);
    }
}

void TForm::Close() {
    if (m_Modal) {
        // During a modal run, Close only sets the result; ShowModal ends the run and then calls
        // OnClose and hides the form itself.
        m_ModalResult = mrCancel;
        return;
    }
    std::weak_ptr<void> alive = AliveToken();
    bool canClose = true;
    if (OnCloseQuery) {
        auto handler = OnCloseQuery;
        handler(this, canClose);
        if (alive.expired()) return;
    }
    if (!canClose) return;
    TCloseAction action = caHide;
    if (OnClose) {
        auto handler = OnClose;
        handler(this, action);
        if (alive.expired()) return;
    }
    if (action == caNone) return;
    // Read before Hide, so an OnHide handler that changes MainForm cannot change which branch
    // runs.
    bool isMain = Application().MainForm() == this;
    Hide();
    if (alive.expired()) return;
    if (isMain) {
        // Closing the main form ends the application, and the form is not released even with
        // caFree.
        Application().Terminate();
        return;
    }
    // Release only posts a message; the form is deleted in a later ProcessMessages, so the caller
    // can still use it after Close.
    if (action == caFree) Release();
}

bool TForm::UserClose() {
    // The user can close a form only when it has a border, a system menu and is enabled.
    if (m_BorderStyle == bsNone || !(m_BorderIcons & biSystemMenu) || !Enabled()) return false;
    Close();
    return true;
}

int TForm::ShowModal() {
    QASSERT(!m_Modal);  // one modal run of a form at a time
    if (m_Modal) return mrCancel;
    // The handle is copied because the form may be deleted during the run, and exists() looks it
    // up without touching this.
    const THandle handle = m_Handle;
    auto exists = [handle] { return Application().FindForm(handle) != nullptr; };
    m_ModalResult = mrNone;
    m_Modal = true;
    Show();
    int answer = mrNone;
    // OnShow may already have closed or deleted the form, and then there is no run. Otherwise the
    // modal handler is used first, then the front end, and else one pass of queued messages.
    if (exists() && m_ModalResult == mrNone) {
        if (ModalHandlerRef()) {
            ModalHandler handler = ModalHandlerRef();
            answer = handler(*this);
        } else if (FrontEnd()) {
            FrontEnd()->RunModal(this);
        } else {
            Application().ProcessMessages();
        }
    }
    // When the form was deleted, only the handler's answer or mrCancel is returned; no member is
    // touched.
    if (!exists()) return answer != mrNone ? answer : mrCancel;
    m_Modal = false;
    // A result already set by a button or by Close wins over the handler's answer.
    if (m_ModalResult == mrNone) m_ModalResult = answer != mrNone ? answer : mrCancel;
    const int result = m_ModalResult;
    std::weak_ptr<void> alive = AliveToken();
    TCloseAction action = caHide;
    if (OnClose) {
        auto handler = OnClose;
        handler(this, action);
        if (alive.expired()) return result;
    }
    Hide();
    if (alive.expired()) return result;
    if (action == caFree) Release();
    return result;
}

void TForm::Release() { Application().PostMessage(m_Handle, CM_RELEASE); }

namespace {
// Searches depth-first in child order for the first default or cancel button the user can reach. A
// form on any level with EnterPressesDefault off gives no default button from its part of the
// tree.
TButton* FindButton(const TWinControl* parent, bool wantDefault) {
    if (auto* form = dynamic_cast<const TForm*>(parent); form && wantDefault && !form->EnterPressesDefault())
        return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (auto* b = dynamic_cast<TButton*>(c))
            if ((wantDefault ? b->Default() : b->Cancel()) && b->CanUserAct()) return b;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* found = FindButton(w, wantDefault)) return found;
    }
    return nullptr;
}

// A control counts as inside itself; a null control is inside nothing.
bool Inside(const TControl* control, const TControl* ancestor) {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == ancestor) return true;
    return false;
}
}  // namespace

TButton* TForm::DefaultButton() const { return FindButton(this, true); }
TButton* TForm::CancelButton() const { return FindButton(this, false); }

void TForm::SetEnterPressesDefault(bool value) {
    if (value == m_EnterPressesDefault) return;
    m_EnterPressesDefault = value;
    // Buttons show whether they are the default one.
    std::function<void(TWinControl*)> restyle = [&](TWinControl* parent) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (auto* b = dynamic_cast<TButton*>(c); b && b->View()) b->View()->Changed(TChange::Style);
            if (auto* w = dynamic_cast<TWinControl*>(c)) restyle(w);
        }
    };
    restyle(this);
}

TControl* TForm::ActiveControl() const {
    // The alive token guards against a deleted control. A hidden, disabled or moved control reads
    // as null but stays stored, so it can be active again later.
    if (m_ActiveControl == nullptr || m_ActiveAlive.expired()) return nullptr;
    if (!m_ActiveControl->CanUserAct() || !Inside(m_ActiveControl, this)) return nullptr;
    return m_ActiveControl;
}

void TForm::SetActiveControl(TControl* control) {
    m_ActiveControl = control;
    m_ActiveAlive = control ? control->AliveToken() : std::weak_ptr<void>();
}

namespace {
TControl* FocusOn(const TForm* form) {
    // Focus is held by the top form; a hosted form sees it only when the focused control lies
    // inside that form.
    const TForm* top = form->TopForm() ? form->TopForm() : form;
    TControl* focus = top->ActiveControl();
    return Inside(focus, form) ? focus : nullptr;
}
}  // namespace

bool TForm::UserPressEnter() {
    // A focused button is clicked before the default button.
    if (auto* focused = dynamic_cast<TButton*>(FocusOn(this))) return focused->UserClick();
    TButton* b = DefaultButton();
    return b && b->UserClick();
}

bool TForm::UserPressSpace() {
    TControl* focus = FocusOn(this);
    if (auto* b = dynamic_cast<TButton*>(focus)) return b->UserClick();
    if (auto* box = dynamic_cast<TCheckBox*>(focus)) return box->UserClick();
    return false;
}

bool TForm::UserPressEscape() {
    TButton* b = CancelButton();
    return b && b->UserClick();
}

void TForm::WndProc(TMessage& /*message*/) {}

// ---------------------------------------------------------------------------
// TApplication

TApplication& Application() {
    static TApplication application;
    return application;
}

TForm* TApplication::FindForm(THandle handle) const {
    // Handle 0 names no form.
    if (handle == 0) return nullptr;
    for (TForm* f : m_Forms)
        if (f->Handle() == handle) return f;
    return nullptr;
}

bool TApplication::PostMessage(THandle form, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!FindForm(form)) return false;
    TQueued q;
    q.Form = form;
    q.Message.Msg = msg;
    q.Message.WParam = wParam;
    q.Message.LParam = lParam;
    m_Queue.push_back(q);
    // Tells the front end so it can schedule delivery.
    if (FrontEnd()) FrontEnd()->MessagesPosted();
    return true;
}

int TApplication::ProcessMessages() {
    int delivered = 0;
    // Runs until the queue is empty, including messages posted during delivery; dropped messages
    // are not counted.
    while (!m_Queue.empty()) {
        // Copied before the pop, because delivery may post messages and change the queue.
        TQueued q = m_Queue.front();
        m_Queue.pop_front();
        TForm* form = FindForm(q.Form);
        if (!form) continue;
        ++delivered;
        if (q.Message.Msg == CM_RELEASE) {
            delete form;
        } else {
            form->WndProc(q.Message);
        }
    }
    return delivered;
}

void TApplication::Terminate() {
    m_Terminated = true;
    if (FrontEnd()) FrontEnd()->Terminate();
}

// A key-state provider, when set, overrides the stored flag.
bool TApplication::LeftCtrlDown() const { return m_KeyState ? m_KeyState() : m_LeftCtrl; }

void TApplication::ResetForTesting() {
    // The form list is left as it is; only the queue and the application state are reset.
    m_Queue.clear();
    m_MainForm = nullptr;
    m_Terminated = false;
    m_LeftCtrl = false;
    Screen().SetSize(1920, 1080);
}

bool PostMessage(THandle form, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return Application().PostMessage(form, msg, wParam, lParam);
}

bool PostMessage(const TForm* form, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return form && Application().PostMessage(form->Handle(), msg, wParam, lParam);
}

// ---------------------------------------------------------------------------
// TScreen

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

// A size provider, when set, overrides the stored size; SetSize removes the provider.
int TScreen::Width() const { return m_Provider ? m_Provider().first : m_Width; }
int TScreen::Height() const { return m_Provider ? m_Provider().second : m_Height; }

void TScreen::SetSize(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Provider = nullptr;
}

}  // namespace ui
