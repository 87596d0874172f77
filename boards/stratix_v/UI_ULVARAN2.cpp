#include "boards/stratix_v/UI_ULVARAN2.h"

#include "app/UnitMain.h"

// The form keeps the frame and size of its description; inside it shows the
// logos, the board, one line and the two buttons that lead away from it.
TFormUlvaran2::TFormUlvaran2(ui::TComponent* owner) : TPlaceholderBoardForm(owner) {
    SetName("FormUlvaran2");
    SetCaption("FormUlvaran2");
    SetBorderStyle(ui::bsSizeable);
    SetWidth(870);
    SetHeight(640);

    // Everything stands in one column of the panel's width, centred in the
    // client area: the logos, the board, the line, the buttons.
    const int columnWidth = 417, logoHeight = 44, panelHeight = 252, lineHeight = 24, buttonHeight = 32;
    const int columnHeight = logoHeight + 8 + panelHeight + 18 + lineHeight + 24 + buttonHeight;
    const int left = (ClientWidth() - columnWidth) / 2;
    const int top = (ClientHeight() - columnHeight) / 2;
    const int panelTop = top + logoHeight + 8;
    const int lineTop = panelTop + panelHeight + 18;
    const int buttonTop = lineTop + lineHeight + 24;
    CreateTopBar({left, top, 160, logoHeight}, {left + columnWidth - 160, top, 160, logoHeight},
                 {left, buttonTop, 204, buttonHeight});
    CreatePanel({left, panelTop, columnWidth, panelHeight}, "Ulvaran II FPGA Board", "Ulvaran_BITMAP", 8, 60);
    LabelNothingToConfigure = ui::NewControl<ui::TLabel>(this, "LabelNothingToConfigure", left, lineTop);
    LabelNothingToConfigure->SetAutoSize(false);
    LabelNothingToConfigure->SetAlignment(ui::taCenter);
    LabelNothingToConfigure->SetBounds(left, lineTop, columnWidth, lineHeight);
    LabelNothingToConfigure->SetCaption("This board has nothing to configure.");
    ButtonExit = AddButton("ButtonExit", "Exit", {left + columnWidth - 204, buttonTop, 204, buttonHeight});

    ButtonMainBoardSelect->OnClick = ui::Method<TBoardFormLayout>(this, &TFormUlvaran2::ButtonMainBoardSelectClick);
    ButtonMainBoardSelect->SetEnabled(OtherBoardOffered());
    ButtonExit->OnClick = ui::Method<TBoardFormLayout>(this, &TFormUlvaran2::ButtonExitClick);
}

bool TFormUlvaran2::OtherBoardOffered() {
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms())
        if (id != MAINBOARD_ULVARAN2 && TMainBoard::IsBoardSupported(id)) return true;
    return false;
}
