/*
 * Implements the form controls as state holders: each setter skips an unchanged value, stores the
 * new one and reports a TChange to the control's view if one is attached. Parent links form the
 * tree that colour and font are inherited through and that CanUserAct, OwningForm and TopForm
 * walk; a TWinControl deletes its children. User* methods stand for what the user did: they check
 * CanUserAct, change state as a setter would, then fire handlers through Fire, checking AliveToken
 * between events because a handler may delete the control. TStrings reports its edits through
 * m_Changed, which TItemsControl uses to keep the selected index on the same item.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "ui/Forms.h"

namespace ui {

namespace {

// Runs a copy of the handler, so that a handler that replaces itself or
// deletes its control does not pull the function from under its own feet.
void Fire(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    TNotifyEvent copy = handler;
    copy(sender);
}

// The longest start of text of at most maxBytes bytes that does not end
// inside a UTF-8 character.
std::string CutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[n] is the first byte cut off; while it is a continuation byte (10xxxxxx), n sits inside
    // a character, so n backs up to that character's lead byte. E.g. "aé" is 'a',0xC3,0xA9; with
    // maxBytes 2, text[2] is 0xA9, so n becomes 1 and the result is "a".
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

// Counts characters by counting every byte that is not a continuation byte, so "aé" (3 bytes)
// gives 2; TLabel sizes itself from this.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------
// TStrings

const std::string& TStrings::operator[](int index) const {
    // Returned for an out-of-range index when QASSERT lets execution go on, so the caller gets an
    // empty string instead of a read past the vector.
    static const std::string empty;
    QASSERT(index >= 0 && index < Count());
    if (index < 0 || index >= Count()) return empty;
    return m_Items[static_cast<size_t>(index)];
}

int TStrings::Add(const std::string& text) {
    m_Items.push_back(text);
    // Add reports kind 0, which TItemsControl handles like any unlisted kind (view notified,
    // selection untouched), since appending never moves the selected item.
    if (m_Changed) m_Changed(0, Count() - 1);
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& text) {
    QASSERT(index >= 0 && index <= Count());
    // Clamping keeps an out-of-range index from inserting outside the vector; kind 1 then shifts a
    // selection at or after the inserted index.
    index = std::clamp(index, 0, Count());
    m_Items.insert(m_Items.begin() + index, text);
    if (m_Changed) m_Changed(1, index);
}

void TStrings::Delete(int index) {
    QASSERT(index >= 0 && index < Count());
    if (index < 0 || index >= Count()) return;
    m_Items.erase(m_Items.begin() + index);
    if (m_Changed) m_Changed(2, index);
}

void TStrings::Clear() {
    m_Items.clear();
    if (m_Changed) m_Changed(3, -1);
}

int TStrings::IndexOf(const std::string& text) const {
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i] == text) return static_cast<int>(i);
    return -1;
}

void TStrings::Assign(const std::vector<std::string>& items) {
    m_Items = items;
    // Assign reports the same reset as Clear, so an items control drops its selection to -1.
    if (m_Changed) m_Changed(3, -1);
}

// ---------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    // The view goes before the control leaves its parent's list. The parent's list must lose this
    // pointer, or the parent's destructor loop and child walks would reach a deleted control; the
    // TComponent base destructor then handles the owner's list.
    m_View.reset();
    if (m_Parent) {
        auto& list = m_Parent->m_Controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_Parent = nullptr;
    }
}

void TControl::SetParent(TWinControl* parent) {
    // Re-setting the same parent is a no-op and asks for no new view.
    if (parent == m_Parent) return;
    // Walks up from the new parent; meeting this control there means it would become its own
    // ancestor, so the call is refused and nothing changes.
    for (TControl* p = parent; p; p = p->m_Parent) {
        QASSERT(p != this);  // a control cannot hold itself
        if (p == this) return;
    }
    if (m_Parent) {
        auto& list = m_Parent->m_Controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    m_Parent = parent;
    // Appended at the end, which is the front of the order, as BringToFront also places controls.
    if (m_Parent) m_Parent->m_Controls.push_back(this);
    // What is inherited may differ under the new parent.
    FontChanged();
    ColorChanged();
    if (FrontEnd()) FrontEnd()->ViewNeeded(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes are clamped to 0 before the comparison, so a width of -5 on a zero-width
    // control counts as no change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == m_Left && top == m_Top && width == m_Width && height == m_Height) return;
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Height = height;
    Changed(TChange::Bounds);
}

void TControl::SetVisible(bool visible) {
    if (visible == m_Visible) return;
    m_Visible = visible;
    Changed(TChange::Visible);
    // A control becoming visible without a view asks the front end for one.
    if (visible && !m_View && FrontEnd()) FrontEnd()->ViewNeeded(this);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    Changed(TChange::Enabled);
}

void TControl::SetCaption(const std::string& caption) {
    if (caption == m_Caption) return;
    m_Caption = caption;
    Changed(TChange::Text);
    // Runs after the view is told, letting subclasses react; TLabel resizes itself here.
    CaptionChanged();
}

TColor TControl::Color() const {
    // With ParentColor on, the colour comes from the parent, recursively up the tree; a control
    // with no parent falls back to its own m_Color.
    if (m_ParentColor && m_Parent) return m_Parent->Color();
    return m_Color;
}

void TControl::SetColor(TColor color) {
    // An inherited control goes on even with an equal colour, so setting any colour always turns
    // inheritance off.
    if (!m_ParentColor && color == m_Color) return;
    m_Color = color;
    m_ParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    if (parentColor == m_ParentColor) return;
    // Turning inheritance off first copies the colour currently inherited, so the control looks
    // the same until a new colour is set.
    if (!parentColor) m_Color = Color();
    m_ParentColor = parentColor;
    ColorChanged();
}

// Sets the colour without notifying anyone; used by constructors before a view exists.
void TControl::InitOwnColor(TColor color) {
    m_Color = color;
    m_ParentColor = false;
}

TFont TControl::Font() const {
    if (m_ParentFont && m_Parent) return m_Parent->Font();
    return m_Font;
}

void TControl::SetFont(const TFont& font) {
    if (!m_ParentFont && font == m_Font) return;
    m_Font = font;
    m_ParentFont = false;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == m_ParentFont) return;
    if (!parentFont) m_Font = Font();
    m_ParentFont = parentFont;
    FontChanged();
}

void TControl::SetFontName(const std::string& name) {
    // Starts from the effective font, so an inherited control keeps the other inherited fields and
    // SetFont then turns ParentFont off.
    TFont f = Font();
    f.Name = name;
    SetFont(f);
}

void TControl::SetFontSize(int pixels) {
    TFont f = Font();
    f.Size = pixels;
    SetFont(f);
}

void TControl::SetFontBold(bool bold) {
    TFont f = Font();
    f.Bold = bold;
    SetFont(f);
}

void TControl::SetFontColor(TColor color) {
    TFont f = Font();
    f.Color = color;
    SetFont(f);
}

void TControl::FontChanged() { Changed(TChange::Font); }
void TControl::ColorChanged() { Changed(TChange::Color); }

void TControl::SetCursor(TCursor cursor) {
    if (cursor == m_Cursor) return;
    m_Cursor = cursor;
    Changed(TChange::Cursor);
}

void TControl::SetHint(const std::string& hint) {
    if (hint == m_Hint) return;
    m_Hint = hint;
    Changed(TChange::Hint);
}

void TControl::SetShowHint(bool show) {
    if (show == m_ShowHint) return;
    m_ShowHint = show;
    Changed(TChange::Hint);
}

// The end of the parent's list is the front; the control is moved there and the view is told the
// order changed.
void TControl::BringToFront() {
    if (!m_Parent) return;
    auto& list = m_Parent->m_Controls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    Changed(TChange::Order);
}

void TControl::SendToBack() {
    if (!m_Parent) return;
    auto& list = m_Parent->m_Controls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    Changed(TChange::Order);
}

TForm* TControl::OwningForm() const {
    // Returns the nearest TForm starting with the control itself, while TopForm only looks at the
    // root of the parent chain.
    for (const TControl* c = this; c; c = c->m_Parent)
        if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
    return nullptr;
}

TForm* TControl::TopForm() const {
    const TControl* root = this;
    while (root->m_Parent) root = root->m_Parent;
    return const_cast<TForm*>(dynamic_cast<const TForm*>(root));
}

bool TControl::SetFocus() {
    // Only edits, buttons, check boxes and item controls can take focus.
    const bool takesKeys = dynamic_cast<TEdit*>(this) || dynamic_cast<TButton*>(this) ||
                           dynamic_cast<TCheckBox*>(this) || dynamic_cast<TItemsControl*>(this);
    TForm* top = TopForm();
    // Focus is refused for other kinds, for a control whose root is not a form, and for one the
    // user cannot reach.
    if (!takesKeys || top == nullptr || !CanUserAct()) return false;
    top->SetActiveControl(this);
    Changed(TChange::Focus);
    return true;
}

bool TControl::Focused() const {
    TForm* top = TopForm();
    return top != nullptr && top->ActiveControl() == this;
}

bool TControl::CanUserAct() const {
    for (const TControl* c = this; c; c = c->m_Parent) {
        // Every control up the chain must be enabled; visibility is only required of controls that
        // have a parent, so a hidden root form does not block its children here.
        if (!c->m_Enabled) return false;
        if (c->m_Parent && !c->m_Visible) return false;
    }
    return true;
}

void TControl::SetView(std::unique_ptr<TControlView> view) {
    // The old view goes first: it may release what the new one takes over.
    m_View.reset();
    m_View = std::move(view);
}

void TControl::Changed(TChange what) {
    // With no view attached the change lives only in the fields.
    if (m_View) m_View->Changed(what);
}

// ---------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // Children go first, the last placed first; each leaves the list itself.
    while (!m_Controls.empty()) delete m_Controls.back();
}

TControl* TWinControl::Controls(int index) const {
    QASSERT(index >= 0 && index < ControlCount());
    if (index < 0 || index >= ControlCount()) return nullptr;
    return m_Controls[static_cast<size_t>(index)];
}

// Picks the owner for a control placed in parent: the parent's form when it has one, otherwise the
// parent itself, and null for no parent.
TComponent* OwnerFor(TWinControl* parent) {
    if (!parent) return nullptr;
    if (TForm* form = parent->OwningForm()) return form;
    return parent;
}

// Searches depth-first in placement order, checking each child before its own children,
// case-insensitively; unlike FindComponent it goes deep and follows the parent tree, not
// ownership.
TControl* TWinControl::FindChild(const std::string& name) const {
    for (TControl* c : m_Controls) {
        if (platform::SameTextNoCase(c->Name(), name)) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = w->FindChild(name)) return found;
    }
    return nullptr;
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    // Only children that inherit the font are told; a container child passes it further down
    // through its own override.
    for (TControl* c : m_Controls)
        if (c->ParentFont()) c->FontChanged();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* c : m_Controls)
        if (c->ParentColor()) c->ColorChanged();
}

// ---------------------------------------------------------------------------
// TButton

TButton::TButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool value) {
    if (value == m_Default) return;
    m_Default = value;
    Changed(TChange::Style);
}

// The modal result goes to the owning form before OnClick runs, so the handler already sees it.
bool TButton::UserClick() {
    if (!CanUserAct()) return false;
    if (m_ModalResult != mrNone)
        if (TForm* form = OwningForm()) form->SetModalResult(m_ModalResult);
    Fire(OnClick, this);
    return true;
}

// ---------------------------------------------------------------------------
// TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 97, 17); }

void TCheckBox::SetChecked(bool checked) {
    if (checked == m_Checked) return;
    m_Checked = checked;
    Changed(TChange::Checked);
}

bool TCheckBox::UserClick() {
    if (!CanUserAct()) return false;
    // A user click toggles and fires OnClick, while SetChecked only notifies the view.
    m_Checked = !m_Checked;
    Changed(TChange::Checked);
    Fire(OnClick, this);
    return true;
}

// ---------------------------------------------------------------------------
// TItemsControl, TComboBox, TListBox

TItemsControl::TItemsControl(TComponent* owner) : TWinControl(owner) {
    InitOwnColor(clWindow);
    // Keeps the selection on the same item. E.g. with item 2 selected: insert at 1 or at 2 gives
    // 3, insert at 5 leaves 2; delete at 2 gives -1, delete at 0 gives 1; any reset gives -1.
    m_Items.m_Changed = [this](int kind, int index) {
        switch (kind) {
        case 1:  // insert
            if (m_ItemIndex >= index) ++m_ItemIndex;
            break;
        case 2:  // delete
            if (m_ItemIndex == index) m_ItemIndex = -1;
            else if (m_ItemIndex > index) --m_ItemIndex;
            break;
        case 3:  // reset
            m_ItemIndex = -1;
            break;
        default:
            break;
        }
        Changed(TChange::Items);
    };
}

void TItemsControl::SetItemIndex(int index) {
    // Any index outside -1..Count()-1 becomes -1, no selection; e.g. 7 with 3 items.
    if (index < -1 || index >= m_Items.Count()) index = -1;
    if (index == m_ItemIndex) return;
    m_ItemIndex = index;
    Changed(TChange::ItemIndex);
}

TComboBox::TComboBox(TComponent* owner) : TItemsControl(owner) { SetBounds(0, 0, 145, 24); }

std::string TComboBox::Text() const {
    return ItemIndex() >= 0 ? Items()[ItemIndex()] : std::string();
}

void TComboBox::SetText(const std::string& text) {
    int index = Items().IndexOf(text);
    // Text not found among the items is ignored and leaves the selection as it was.
    if (index >= 0) SetItemIndex(index);
}

void TComboBox::SetDropDownCount(int count) {
    // At least one row is always dropped down.
    count = std::max(count, 1);
    if (count == m_DropDownCount) return;
    m_DropDownCount = count;
    Changed(TChange::Style);
}

bool TComboBox::UserSelect(int index) {
    if (!CanUserAct() || index < 0 || index >= Items().Count()) return false;
    SetItemIndex(index);
    // OnClick may delete the combo box; OnChange is then skipped. OnChange fires even when the
    // chosen item was already selected.
    std::weak_ptr<void> alive = AliveToken();
    Fire(OnClick, this);
    if (alive.expired()) return true;
    Fire(OnChange, this);
    return true;
}

TListBox::TListBox(TComponent* owner) : TItemsControl(owner) { SetBounds(0, 0, 121, 97); }

void TListBox::SetItemHeight(int height) {
    height = std::max(height, 1);
    if (height == m_ItemHeight) return;
    m_ItemHeight = height;
    Changed(TChange::Style);
}

bool TListBox::UserClick(int index) {
    if (!CanUserAct() || index < 0 || index >= Items().Count()) return false;
    SetItemIndex(index);
    Fire(OnClick, this);
    return true;
}

bool TListBox::UserDblClick(int index) {
    if (!CanUserAct() || index < 0 || index >= Items().Count()) return false;
    std::weak_ptr<void> alive = AliveToken();
    // Double-clicking an item other than the selected one first acts as a click on it (select and
    // OnClick), then fires OnDblClick if the control still exists.
    if (ItemIndex() != index) {
        UserClick(index);
        if (alive.expired()) return true;
    }
    Fire(OnDblClick, this);
    return true;
}

// ---------------------------------------------------------------------------
// TEdit

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
    InitOwnColor(clWindow);
    SetBounds(0, 0, 121, 24);
}

void TEdit::SetMaxLength(int length) {
    length = std::max(length, 0);
    if (length == m_MaxLength) return;
    m_MaxLength = length;
    Changed(TChange::MaxLength);
}

bool TEdit::UserType(const std::string& text) {
    // MaxLength counts bytes, 0 meaning no limit; the cut never splits a UTF-8 character.
    if (m_MaxLength > 0) return UserSetText(CutUtf8(text, static_cast<size_t>(m_MaxLength)));
    return UserSetText(text);
}

bool TEdit::UserAppend(const std::string& text) {
    std::string now = Caption();
    if (m_MaxLength > 0) {
        // Room is the bytes left under the limit, 0 when the text is already at or over it; e.g.
        // limit 10 with 8 bytes typed leaves 2.
        size_t room = now.size() < static_cast<size_t>(m_MaxLength) ? m_MaxLength - now.size() : 0;
        return UserSetText(now + CutUtf8(text, room));
    }
    return UserSetText(now + text);
}

bool TEdit::UserSetText(std::string text) {
    if (!CanUserAct()) return false;
    // Unchanged text still counts as handled but fires no OnChange.
    if (text == Caption()) return true;
    SetCaption(text);
    Fire(OnChange, this);
    return true;
}

// ---------------------------------------------------------------------------
// TLabel

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { FitToText(); }

void TLabel::FitToText() {
    // Only an auto-sized label that does not wrap is resized.
    if (!m_AutoSize || m_WordWrap) return;
    TFont font = Font();
    // An estimate from the font size: 0.6 × size per character wide, 1.25 × size high; e.g. size
    // 12 and "Hello" give 36 × 15.
    int width = static_cast<int>(std::lround(0.6 * font.Size * static_cast<double>(Utf8Length(Caption()))));
    int height = static_cast<int>(std::lround(1.25 * font.Size));
    SetSize(width, height);
}

void TLabel::SetAutoSize(bool autoSize) {
    if (autoSize == m_AutoSize) return;
    m_AutoSize = autoSize;
    FitToText();
    Changed(TChange::Style);
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment == m_Alignment) return;
    m_Alignment = alignment;
    Changed(TChange::Style);
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == m_Transparent) return;
    m_Transparent = transparent;
    Changed(TChange::Style);
}

void TLabel::SetWordWrap(bool wrap) {
    if (wrap == m_WordWrap) return;
    m_WordWrap = wrap;
    FitToText();
    Changed(TChange::Style);
}

void TLabel::FontChanged() {
    // The new size is set before the view hears about the font change.
    FitToText();
    TGraphicControl::FontChanged();
}

void TLabel::CaptionChanged() { FitToText(); }

// ---------------------------------------------------------------------------
// TPanel, TGroupBox

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TBevelCut bevel) {
    if (bevel == m_BevelOuter) return;
    m_BevelOuter = bevel;
    Changed(TChange::Style);
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

}  // namespace ui
