/*
 * Builds the modal board-choice dialog in code, fills its list from the supported-board test and
 * the selector's own table, and shows a centred picture of the selected board. FillBoardList keeps
 * three parallel records by list position: the list text, m_BitmapName and m_BoardId, counted by
 * m_nCount. Every later lookup maps the list box item index back through these arrays. Clicking an
 * item reloads the picture. OK or a double click closes the dialog with mrOk and Cancel with
 * mrCancel, after which the caller reads GetSelectedBoardId.
 */
#include "app/UI_Selector.h"

#include "model/MainBoard.h"
#include "platform/Platform.h"

namespace {

// One row of the selector table: the board id the supported-board test is asked about, the text
// shown in the list, and the name of the picture resource loaded for that board.
struct TSelectorBoard {
    MAINBOARD_ID Id;
    const char* Text;
    const char* Picture;
};

// The selector's own list texts and board pictures.
const TSelectorBoard kSelectorBoards[] = {
    {MAINBOARD_QUENLO, "Quenlo FPGA Board", "Quenlo_400_BITMAP"},
    {MAINBOARD_DRUMAK, "Drumak FPGA Board", "Drumak_400_BITMAP"},
    {MAINBOARD_HAVRIN, "Havrin FPGA Board", "Havrin_400_BITMAP"},
    {MAINBOARD_JOSTEL, "Jostel FPGA Board", "Jostel_400_BITMAP"},
    {MAINBOARD_LUMBRID, "Lumbrid FPGA Board", "Lumbrid_400_BITMAP"},
    {MAINBOARD_MORVATH, "Morvath FPGA Board", "Morvath_400_BITMAP"},
    {MAINBOARD_NELLOX_X2, "Nellox X2 FPGA Board", "Nellox_X2_400_BITMAP"},
    {MAINBOARD_NELLOX_X1, "Nellox FPGA Board", "Nellox_X1_400_BITMAP"},
    {MAINBOARD_ORRIMET, "Orrimet FPGA Board", "Orrimet_400_BITMAP"},
    {MAINBOARD_ROVANY, "Rovany FPGA Board", "Rovany_400_BITMAP"},
    {MAINBOARD_TAVREL, "Tavrel FPGA Board", "Tavrel_400_BITMAP"},
    {MAINBOARD_STRELK, "Strelk FPGA Board", "Strelk_400_BITMAP"},
    {MAINBOARD_FENWYR, "Fenwyr FPGA Board", "Fenwyr_400_BITMAP"},
    {MAINBOARD_WENDRIP, "Wendrip FPGA Board", "Wendrip_BITMAP"},
    {MAINBOARD_TUSVOR, "Tusvor FPGA Board", "Strelk_400_BITMAP"},
    {MAINBOARD_ULVARAN, "Ulvaran FPGA Board", "Ulvaran_BITMAP"},
    {MAINBOARD_ULVARAN2, "Ulvaran II FPGA Board", "Ulvaran_BITMAP"},
    {MAINBOARD_VESSAMOR, "Vessamor II FPGA Board", "Vessamor_BITMAP"},
    {MAINBOARD_YARLOCK, "Yarlock FPGA Board", "Yarlock_BITMAP"},
    {MAINBOARD_ZEPHANE, "Zephane FPGA Board", "Zephane_BITMAP"},
    {MAINBOARD_ABRISK, "Abrisk Board", "Abrisk_BITMAP"},
    {MAINBOARD_BELVARN, "Belvarn Board", "Belvarn_BITMAP"},
    {MAINBOARD_ELVERIN, "Elverin SoC Board", "Elverin_BITMAP"},
    {MAINBOARD_ELVERIN_HDMI, "Elverin-HDMI SoC Board", "Elverin_HDMI_BITMAP"},
    {MAINBOARD_CORVALE, "Corvale Board", "Corvale_BITMAP"},
    {MAINBOARD_DUNMOTH, "Dunmoth MAX10", "Dunmoth_BITMAP"},
    {MAINBOARD_TAMBLIN, "Tamblin FPGA Board", "Tamblin_BITMAP"},
    {MAINBOARD_GRISTANE, "Gristane KIT", "Gristane_BITMAP"},
    {MAINBOARD_HOLLENT, "Hollent FPGA Board", "Hollent_400_BITMAP"},
    {MAINBOARD_PASHTEL, "Pashtel", "Pashtel_400_BITMAP"},
    {MAINBOARD_KORVANE, "Korvane", "Korvane_400_BITMAP"},
    {MAINBOARD_SORVINT, "Sorvint", "Sorvint_400_BITMAP"},
};
// The table must hold exactly MAX_BOARDS rows. Adding a board therefore means raising MAX_BOARDS
// as well, since m_BitmapName and m_BoardId are sized by it and FillBoardList stops storing at
// that count.
static_assert(sizeof kSelectorBoards / sizeof kSelectorBoards[0] == TFormBoardSelector::MAX_BOARDS);

}  // namespace

TFormBoardSelector::TFormBoardSelector(ui::TComponent* owner) : TForm(owner) {
    SetName("FormBoardSelector");
    SetCaption("FPGA Main Board Selector");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);  // no close box, no system menu
    SetClientSize(770, 342);
    SetPosition(ui::poMainFormCenter);
    SetFontSize(16);

    ListBoxMainBoard = ui::NewControl<ui::TListBox>(this, "ListBoxMainBoard", 14, 16, 321, 265);
    ListBoxMainBoard->SetItemHeight(20);
    ListBoxMainBoard->SetCursor(ui::crHandPoint);
    ListBoxMainBoard->OnClick = ui::Method(this, &TFormBoardSelector::ListBoxMainBoardClick);
    ListBoxMainBoard->OnDblClick = ui::Method(this, &TFormBoardSelector::ListBoxMainBoardDblClick);

    ButtonOK = ui::NewControl<ui::TButton>(this, "ButtonOK", 16, 295, 150, 35);
    ButtonOK->SetCaption("OK");
    ButtonOK->SetCursor(ui::crHandPoint);
    ButtonOK->OnClick = ui::Method(this, &TFormBoardSelector::ButtonOKClick);

    ButtonCancel = ui::NewControl<ui::TButton>(this, "ButtonCancel", 184, 295, 150, 35);
    ButtonCancel->SetCaption("Cancel");
    ButtonCancel->SetCursor(ui::crHandPoint);
    ButtonCancel->OnClick = ui::Method(this, &TFormBoardSelector::ButtonCancelClick);

    PanelImage = ui::NewControl<ui::TPanel>(this, "PanelImage", 344, 16, 417, 320);
    // The image starts with zero size and gets its real bounds from ShowSelectedBoardImage once a
    // picture is loaded.
    ImageBoard = ui::NewControl<ui::TImage>(PanelImage, "ImageBoard", 0, 0, 0, 0);
    ImageBoard->SetAutoSize(true);
    ImageBoard->SetTransparent(true);

    // The list must be filled and an item selected before the picture is shown, because
    // ShowSelectedBoardImage returns early while the index is outside 0..m_nCount-1.
    FillBoardList();
    ShowSelectedBoardImage();
}

void TFormBoardSelector::FillBoardList() {
    ListBoxMainBoard->Items().Clear();
    m_nCount = 0;
    // Ids 0 through 101 are tried in ascending order, so the list order follows the ids, not the
    // order of kSelectorBoards.
    for (int id = 0; id <= 101; ++id) {
        if (!TMainBoard::IsBoardSupported(id)) continue;
        const TSelectorBoard* board = nullptr;
        // This linear search keeps the last matching row, so a duplicated id would show the later
        // row's text and picture.
        for (const TSelectorBoard& b : kSelectorBoards)
            if (b.Id == id) board = &b;
        // When a board is skipped here, nothing is added to the list or to either array, so list
        // item n, m_BitmapName[n] and m_BoardId[n] stay in step.
        if (board == nullptr || m_nCount >= MAX_BOARDS) {
            QASSERT(0);  // an admitted board the selector does not know
            continue;
        }
        ListBoxMainBoard->Items().Add(board->Text);
        m_BitmapName[m_nCount] = board->Picture;
        m_BoardId[m_nCount] = board->Id;
        ++m_nCount;
    }
    // Selects the first listed board. When nothing was admitted the list is empty, and later
    // lookups fall back through their range checks.
    ListBoxMainBoard->SetItemIndex(0);
}

void TFormBoardSelector::ShowSelectedBoardImage() {
    const int item = ListBoxMainBoard->ItemIndex();
    // The range check covers both no selection (index -1) and an index past the stored boards.
    if (item < 0 || item >= m_nCount) return;
    // A board without a picture shows none.
    ImageBoard->LoadPicture(m_BitmapName[item]);
    const ui::TPicture& picture = ImageBoard->Picture();
    // Centres the picture by integer halving of the free space. For a panel 417 wide and a picture
    // 400 wide, left is (417 - 400) / 2 = 8; a picture 430 wide gives a negative left of (417 -
    // 430) / 2 = -6.
    ImageBoard->SetBounds((PanelImage->Width() - picture.Width()) / 2, (PanelImage->Height() - picture.Height()) / 2,
                          picture.Width(), picture.Height());
}

// Searches the stored ids in list order, selects the first match and refreshes the picture itself.
void TFormBoardSelector::SelectBoardId(MAINBOARD_ID id) {
    for (int i = 0; i < m_nCount; ++i) {
        if (m_BoardId[i] != id) continue;
        ListBoxMainBoard->SetItemIndex(i);
        ShowSelectedBoardImage();
        return;
    }
}

MAINBOARD_ID TFormBoardSelector::GetSelectedBoardId() const {
    const int item = ListBoxMainBoard->ItemIndex();
    // Returns id 0 when no valid item is selected; TFormMain::SelectBoard treats 0 as no choice.
    return item >= 0 && item < m_nCount ? m_BoardId[item] : MAINBOARD_ID(0);
}

// A single click only refreshes the picture; the choice is read after the dialog closes.
void TFormBoardSelector::ListBoxMainBoardClick(ui::TObject*) { ShowSelectedBoardImage(); }

// Accepts the selected item exactly as OK does, ending the dialog with the mrOk that
// TFormMain::SelectBoard checks.
void TFormBoardSelector::ListBoxMainBoardDblClick(ui::TObject*) { SetModalResult(ui::mrOk); }

void TFormBoardSelector::ButtonOKClick(ui::TObject*) { SetModalResult(ui::mrOk); }

// mrCancel makes TFormMain::SelectBoard keep the current board; on the first run this button is
// disabled.
void TFormBoardSelector::ButtonCancelClick(ui::TObject*) { SetModalResult(ui::mrCancel); }
