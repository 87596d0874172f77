// The placeholder form of Ulvaran II (board 17): the main window can show
// it, but it has nothing to configure, save or generate. It shows the board
// and lets the user choose another board or leave the program (the board
// forms' Change Main Board and Exit; nothing is written).
#pragma once

#include "app/BoardForm.h"

class TFormUlvaran2 : public TPlaceholderBoardForm {
public:
    explicit TFormUlvaran2(ui::TComponent* owner);

    ui::TLabel* LabelNothingToConfigure = nullptr;

    // The build offers a board besides this one (the selector has a choice).
    static bool OtherBoardOffered();
};
