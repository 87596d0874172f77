// The placeholder form of Ulvaran II (board 17): the main window can show
// it, but it has nothing to configure, save or generate. It shows the board
// and lets the user choose another board or leave the program.
#pragma once

#include "app/BoardForm.h"

class TFormUlvaran2 : public TPlaceholderBoardForm {
public:
    explicit TFormUlvaran2(ui::TComponent* owner);

    ui::TLabel* LabelNothingToConfigure = nullptr;

    // Back to the board selector: the main window switches boards once this
    // handler has returned.
    void ButtonMainBoardSelectClick(ui::TObject* Sender);
    // Closes the form, then the main window: the program ends. Nothing is
    // written.
    void ButtonExitClick(ui::TObject* Sender);

    // The build offers a board besides this one (the selector has a choice).
    static bool OtherBoardOffered();
};
