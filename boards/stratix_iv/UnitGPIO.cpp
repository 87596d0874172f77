/*
 * Builds and runs the Strelk form's GPIO dialog: two header rows, each with a card combo, a prefix
 * edit and a card picture, all made in one loop. The owner sets the kept indices and prefixes.
 * They are copied into the controls when the dialog shows and copied back only on OK. Each combo
 * change or prefix edit passes both headers to shared TBoardFormBase helpers, which couple the
 * pair when a card spans both headers; CardAt turns combo items into cards for them.
 */
#include "boards/stratix_iv/UnitGPIO.h"

#include "app/BoardForm.h"
#include "app/UnitMain.h"

TFormGPIO::TFormGPIO(ui::TComponent* owner) : TForm(owner) {
    SetName("FormGPIO");
    SetCaption("GPIO Expansion");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::poMainFormCenter);
    SetClientSize(424, 300);

    GroupBoxGpio = ui::NewControl<ui::TGroupBox>(this, "GroupBoxGpio", 8, 8, 408, 236);
    GroupBoxGpio->SetCaption("GPIO Expansion");
    // Reference members bind each row to the dialog's own pointer fields, so the assignments in
    // the loop below set LabelGpio0, ComboBoxGpio1 and the rest.
    struct Header {
        ui::TLabel*& Title;
        ui::TComboBox*& Combo;
        ui::TLabel*& PrefixLabel;
        ui::TEdit*& Prefix;
        ui::TImage*& Picture;
    } headers[] = {
        {LabelGpio0, ComboBoxGpio0, LabelPrefixGpio0, EditPrefixGpio0, ImageGpio0},
        {LabelGpio1, ComboBoxGpio1, LabelPrefixGpio1, EditPrefixGpio1, ImageGpio1},
    };
    for (int j = 0; j < 2; ++j) {
        const std::string n = std::to_string(j);
        // Rows are 106 pixels apart: GPIO-0 starts at 24 and GPIO-1 at 130, and every control of a
        // row is placed relative to top.
        const int top = 24 + j * 106;
        Header& h = headers[j];
        h.Title = ui::NewControl<ui::TLabel>(GroupBoxGpio, "LabelGpio" + n, 16, top);
        h.Title->SetFontBold(true);
        h.Title->SetCaption("GPIO-" + n + " Header");
        h.Combo = ui::NewControl<ui::TComboBox>(GroupBoxGpio, "ComboBoxGpio" + n, 16, top + 22, 280, 26);
        h.Combo->SetCursor(ui::crHandPoint);
        h.Combo->OnChange = ui::Method(this, &TFormGPIO::ComboBoxGpioChange);
        h.PrefixLabel = ui::NewControl<ui::TLabel>(GroupBoxGpio, "LabelPrefixGpio" + n, 16, top + 61);
        h.PrefixLabel->SetCaption("Prefix Name:");
        h.Prefix = ui::NewControl<ui::TEdit>(GroupBoxGpio, "EditPrefixGpio" + n, 108, top + 56, 188, 26);
        h.Picture = ui::NewControl<ui::TImage>(GroupBoxGpio, "ImageGpio" + n, 312, top + 6, 80, 80);
        h.Picture->SetTransparent(true);
        // Pictures start hidden; UpdateImages fills them from the chosen cards.
        h.Picture->SetVisible(false);
    }
    ButtonOk = ui::NewControl<ui::TButton>(this, "ButtonOk", 118, 256, 90, 34);
    ButtonOk->SetCaption("OK");
    ButtonOk->SetDefault(true);
    // Prefixes are typed here: Enter in an edit box must not close the dialog.
    SetEnterPressesDefault(false);
    ButtonOk->OnClick = ui::Method(this, &TFormGPIO::ButtonOkClick);
    ButtonCancel = ui::NewControl<ui::TButton>(this, "ButtonCancel", 216, 256, 90, 34);
    ButtonCancel->SetCaption("Cancel");
    ButtonCancel->SetCancel(true);
    ButtonCancel->OnClick = ui::Method(this, &TFormGPIO::ButtonCancelClick);
    OnShow = ui::Method(this, &TFormGPIO::FormShow);
    // Hooked after the loop, once both edits exist; both edits share one handler because it treats
    // the pair as a whole.
    EditPrefixGpio0->OnChange = ui::Method(this, &TFormGPIO::EditPrefixGpioChange);
    EditPrefixGpio1->OnChange = ui::Method(this, &TFormGPIO::EditPrefixGpioChange);
}

void TFormGPIO::SetGpio0Index(int index) {
    // Stores only the kept value; the combo is loaded from it at the next FormShow, not now.
    if (index != m_nGpio0Index) m_nGpio0Index = index;
}

void TFormGPIO::SetGpio1Index(int index) {
    if (index != m_nGpio1Index) m_nGpio1Index = index;
}

void TFormGPIO::SetGpio0Prefix(const std::string& prefix) {
    if (prefix != m_Gpio0Prefix) m_Gpio0Prefix = prefix;
}

void TFormGPIO::SetGpio1Prefix(const std::string& prefix) {
    if (prefix != m_Gpio1Prefix) m_Gpio1Prefix = prefix;
}

u8 TFormGPIO::CardAt(int item) const {
    // With no list set yet, every item maps to DAUGHTER_NONE.
    return m_pDaughterList != nullptr ? m_pDaughterList->DaughterIdAt(item) : u8(DAUGHTER_NONE);
}

void TFormGPIO::FormShow(ui::TObject*) {
    ComboBoxGpio0->SetItemIndex(m_nGpio0Index);
    ComboBoxGpio1->SetItemIndex(m_nGpio1Index);
    EditPrefixGpio0->SetText(m_Gpio0Prefix);
    EditPrefixGpio1->SetText(m_Gpio1Prefix);
    // Runs after the kept items and prefixes are in the controls, so the pairing is based on them;
    // with the dialog as sender, GPIO-1 leads.
    SyncGpioPair(this);
    UpdateImages();
}

void TFormGPIO::ComboBoxGpioChange(ui::TObject* Sender) {
    SyncGpioPair(Sender);
    UpdateImages();
}

void TFormGPIO::EditPrefixGpioChange(ui::TObject*) {
    // Coupled by an 80-pin card, the locked header shows the prefix typed in
    // the header the user edits: the one the card's names get.
    ui::TComboBox* const combos[2] = {ComboBoxGpio0, ComboBoxGpio1};
    ui::TEdit* const prefixes[2] = {EditPrefixGpio0, EditPrefixGpio1};
    TBoardFormBase::FollowCoupledPrefix(combos, prefixes, [this](int item) { return CardAt(item); });
}

void TFormGPIO::ButtonOkClick(ui::TObject*) {
    // Only OK copies the controls back; Cancel leaves the kept values untouched, so the next
    // showing restores them.
    m_nGpio0Index = ComboBoxGpio0->ItemIndex();
    m_nGpio1Index = ComboBoxGpio1->ItemIndex();
    m_Gpio0Prefix = EditPrefixGpio0->Text();
    m_Gpio1Prefix = EditPrefixGpio1->Text();
    SetModalResult(ui::mrOk);
}

void TFormGPIO::ButtonCancelClick(ui::TObject*) { SetModalResult(ui::mrCancel); }

void TFormGPIO::UpdateImages() {
    // Reads the combos' current items, not the kept values, so the pictures follow a choice before
    // it is confirmed.
    TFormMain::ShowDaughterImage(ImageGpio0, CardAt(ComboBoxGpio0->ItemIndex()));
    TFormMain::ShowDaughterImage(ImageGpio1, CardAt(ComboBoxGpio1->ItemIndex()));
}

void TFormGPIO::SyncGpioPair(ui::TObject* Sender) {
    ui::TComboBox* const combos[2] = {ComboBoxGpio0, ComboBoxGpio1};
    ui::TEdit* const prefixes[2] = {EditPrefixGpio0, EditPrefixGpio1};
    // The leading header is the one the user acts on: it is always usable.
    const int lead = Sender == ComboBoxGpio0 ? 0 : 1;
    combos[lead]->SetEnabled(true);
    prefixes[lead]->SetEnabled(true);
    // The card lookup is passed as a lambda so the shared helper can test cards without knowing
    // this dialog's list.
    TBoardFormBase::SyncGpioPairControls(combos[lead], combos, prefixes, [this](int item) { return CardAt(item); });
}
