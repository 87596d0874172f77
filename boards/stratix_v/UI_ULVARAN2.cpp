#include "boards/stratix_v/UI_ULVARAN2.h"

// An empty form with a sizeable frame; the user leaves it by closing the main
// window.
TFormUlvaran2::TFormUlvaran2(ui::TComponent* owner) : TForm(owner) {
    SetName("FormUlvaran2");
    SetCaption("FormUlvaran2");
    ui::TFont font;
    font.Name = "MS Sans Serif";
    font.Size = 11;
    SetFont(font);
    SetWidth(870);
    SetHeight(640);
}
