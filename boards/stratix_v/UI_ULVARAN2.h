// The placeholder form of Ulvaran II (board 17): the main window can show
// it, but it has nothing to configure, save or generate.
#pragma once

#include "ui/Ui.h"

class TFormUlvaran2 : public ui::TForm {
public:
    explicit TFormUlvaran2(ui::TComponent* owner);
};
