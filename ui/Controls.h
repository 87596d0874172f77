// The visual controls of the form layer.
//
// A control holds its state (position, size, texts, selection ...) and fires
// its events. The rule for events: an event fires when the USER acts, through
// the user-action methods (UserClick, UserSelect, UserType, ...), which the
// front end calls for real input and tests call directly. Changes made by
// code (SetChecked, SetItemIndex, SetText ...) fire no event. A user action
// on a control the user cannot reach (hidden or disabled, itself or a parent
// up to its top-level form) does nothing and returns false.
//
// Ownership: the owner (TComponent) deletes what it owns; a parent
// (TWinControl) also deletes its child controls when it is deleted, and a
// deleted control leaves its parent's list.
//
// Z-order: children are stacked in the order they got their parent, later
// ones on top; BringToFront/SendToBack change that.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/FrontEnd.h"
#include "ui/Types.h"

namespace ui {

class TWinControl;
class TForm;

// ---------------------------------------------------------------------------
// A list of texts (the items of combo and list boxes). Changes by code fire
// no events; the control that holds the list keeps its selection valid.
class TStrings {
public:
    int Count() const { return static_cast<int>(m_Items.size()); }
    // Out of range: an internal error (assertion) and an empty text.
    const std::string& operator[](int index) const;
    int Add(const std::string& text);  // returns the new item's index
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;  // exact match; -1 when absent
    void Assign(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return m_Items; }

private:
    friend class TItemsControl;
    std::vector<std::string> m_Items;
    std::function<void(int kind, int index)> m_Changed;  // kind: 0 add, 1 insert, 2 delete, 3 reset
};

// ---------------------------------------------------------------------------
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return m_Parent; }
    void SetParent(TWinControl* parent);

    int Left() const { return m_Left; }
    int Top() const { return m_Top; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void SetLeft(int left) { SetBounds(left, m_Top, m_Width, m_Height); }
    void SetTop(int top) { SetBounds(m_Left, top, m_Width, m_Height); }
    void SetWidth(int width) { SetBounds(m_Left, m_Top, width, m_Height); }
    void SetHeight(int height) { SetBounds(m_Left, m_Top, m_Width, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeftTop(int left, int top) { SetBounds(left, top, m_Width, m_Height); }
    void SetSize(int width, int height) { SetBounds(m_Left, m_Top, width, height); }

    bool Visible() const { return m_Visible; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    // Caption and Text are one text (as on the platform the forms came from);
    // a combo box's Text is its selected item.
    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& caption);
    virtual std::string Text() const { return m_Caption; }
    virtual void SetText(const std::string& text) { SetCaption(text); }

    // Colour and font are taken from the parent until set on the control
    // (ParentColor / ParentFont). Setting a font copies it: a later change of
    // the parent's font no longer reaches the control.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return m_ParentColor; }
    void SetParentColor(bool parentColor);
    TFont Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return m_ParentFont; }
    void SetParentFont(bool parentFont);
    void SetFontName(const std::string& name);
    void SetFontSize(int pixels);
    void SetFontBold(bool bold);
    void SetFontColor(TColor color);

    TCursor Cursor() const { return m_Cursor; }
    void SetCursor(TCursor cursor);
    const std::string& Hint() const { return m_Hint; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return m_ShowHint; }
    void SetShowHint(bool show);

    // Gives the control the keyboard focus (TForm::ActiveControl); only a
    // control that takes keys (edit, button, check box, combo or list box)
    // and that the user can reach. False when it cannot have it.
    bool SetFocus();
    bool Focused() const;

    void BringToFront();
    void SendToBack();
    void Invalidate() { Changed(TChange::Paint); }

    // The nearest form among the parents (the control itself when it is a
    // form); null when there is none.
    TForm* OwningForm() const;
    // The outermost parent when it is a form (a board form hosted in the main
    // window gives the main window); null otherwise.
    TForm* TopForm() const;
    // Visible and enabled, and so every parent up to the top-level form (the
    // top-level form itself need only be enabled).
    bool CanUserAct() const;

    // Front-end view; the control owns it. Setting another view deletes the
    // old one.
    TControlView* View() const { return m_View.get(); }
    void SetView(std::unique_ptr<TControlView> view);

protected:
    void Changed(TChange what);
    // Default colour of the control (when ParentColor is off and no colour was
    // set) and whether it starts with its own colour.
    void InitOwnColor(TColor color);
    // Initial visibility, without notifying anyone (forms start hidden).
    void InitVisible(bool visible) { m_Visible = visible; }
    // The font/colour of this control changed: this one and every child that
    // inherits it must show it.
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void CaptionChanged() {}

private:
    friend class TWinControl;
    TWinControl* m_Parent = nullptr;
    int m_Left = 0, m_Top = 0, m_Width = 0, m_Height = 0;
    bool m_Visible = true;
    bool m_Enabled = true;
    std::string m_Caption;
    TColor m_Color = clBtnFace;
    bool m_ParentColor = true;
    TFont m_Font;
    bool m_ParentFont = true;
    TCursor m_Cursor = crDefault;
    std::string m_Hint;
    bool m_ShowHint = false;
    std::unique_ptr<TControlView> m_View;
};

// A control that can hold child controls. Deleting it deletes its children.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(m_Controls.size()); }
    TControl* Controls(int index) const;

    // The area children are placed in (a form's client area).
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }

    // Finds a control by name among the children and their children.
    TControl* FindChild(const std::string& name) const;

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    friend class TControl;
    std::vector<TControl*> m_Controls;
};

// A control drawn on its parent (label, image, shape, paint box).
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
};

// The form holding parent (or parent itself when no form holds it).
TComponent* OwnerFor(TWinControl* parent);

// Creates a control of type T owned by the form that holds `parent` (or by
// parent itself when no form holds it), parented and placed. A width or
// height below 0 keeps the control's default.
template <class T>
T* NewControl(TWinControl* parent, const std::string& name, int left, int top, int width = -1,
              int height = -1);

// ---------------------------------------------------------------------------
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Enter on the form presses the default button, Esc the cancel button.
    bool Default() const { return m_Default; }
    void SetDefault(bool value);
    bool Cancel() const { return m_Cancel; }
    void SetCancel(bool value) { m_Cancel = value; }
    // When not mrNone, a click sets the form's ModalResult to it before
    // OnClick runs.
    int ModalResult() const { return m_ModalResult; }
    void SetModalResult(int result) { m_ModalResult = result; }

    TNotifyEvent OnClick;
    bool UserClick();

private:
    bool m_Default = false;
    bool m_Cancel = false;
    int m_ModalResult = mrNone;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return m_Checked; }
    void SetChecked(bool checked);

    TNotifyEvent OnClick;
    // The user clicks the box: it toggles, then OnClick fires.
    bool UserClick();

private:
    bool m_Checked = false;
};

// Base of the controls with an item list and a selection.
class TItemsControl : public TWinControl {
public:
    explicit TItemsControl(TComponent* owner);

    TStrings& Items() { return m_Items; }
    const TStrings& Items() const { return m_Items; }
    // -1 is no selection; an index out of range selects nothing.
    int ItemIndex() const { return m_ItemIndex; }
    void SetItemIndex(int index);

private:
    TStrings m_Items;
    int m_ItemIndex = -1;
};

// A drop-down list: the user picks one of its items.
class TComboBox : public TItemsControl {
public:
    explicit TComboBox(TComponent* owner);

    std::string Text() const override;  // the selected item, or empty
    void SetText(const std::string& text) override;  // selects the item with that text, if any

    int DropDownCount() const { return m_DropDownCount; }
    void SetDropDownCount(int count);

    // Both fire, OnClick first, when the user picks an item (also the item
    // already selected).
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    bool UserSelect(int index);

private:
    int m_DropDownCount = 8;
};

class TListBox : public TItemsControl {
public:
    explicit TListBox(TComponent* owner);

    int ItemHeight() const { return m_ItemHeight; }
    void SetItemHeight(int height);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // A click on item index: it is selected, then OnClick fires.
    bool UserClick(int index);
    // A double click on item index: the first click of the pair selects it
    // (OnClick) when it is not selected yet, then OnDblClick fires.
    bool UserDblClick(int index);

private:
    int m_ItemHeight = 16;
};

// A one-line text box. MaxLength (0: no limit) limits what the user types,
// counted in bytes and never cutting a UTF-8 character; text set by code is
// taken whole.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    int MaxLength() const { return m_MaxLength; }
    void SetMaxLength(int length);
    // The input-method preset of the form description; kept, has no effect.
    const std::string& ImeName() const { return m_ImeName; }
    void SetImeName(const std::string& name) { m_ImeName = name; }

    TNotifyEvent OnChange;
    // The user replaces the whole text by typing text (select all, type).
    bool UserType(const std::string& text);
    // The user types text at the end of what the box holds.
    bool UserAppend(const std::string& text);

private:
    bool UserSetText(std::string text);
    int m_MaxLength = 0;
    std::string m_ImeName;
};

// A text on its parent. With AutoSize (the default) the size follows the
// caption: headless it is estimated (width 0.6 x font size per character,
// height 1.25 x font size), the Qt view uses the text's real size.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return m_AutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wrap);

protected:
    void FontChanged() override;
    void CaptionChanged() override;

private:
    void FitToText();
    bool m_AutoSize = true;
    TAlignment m_Alignment = taLeftJustify;
    bool m_Transparent = true;
    bool m_WordWrap = false;
};

// A container with a bevelled edge and a centred caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelOuter() const { return m_BevelOuter; }
    void SetBevelOuter(TBevelCut bevel);

private:
    TBevelCut m_BevelOuter = bvRaised;
};

// A container with a frame and its caption at the top left.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
};

// ---------------------------------------------------------------------------
template <class T>
T* NewControl(TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    T* control = new T(OwnerFor(parent));
    control->SetName(name);
    control->SetBounds(left, top, width < 0 ? control->Width() : width, height < 0 ? control->Height() : height);
    control->SetParent(parent);
    return control;
}

}  // namespace ui
