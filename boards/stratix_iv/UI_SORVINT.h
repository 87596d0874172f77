// The form of Sorvint (board 101): a placeholder that shows the layout of a
// Stratix IV GX board form and does nothing; no record, no file, no project.
#pragma once

#include "app/BoardForm.h"

class TFormSorvint : public TPlaceholderBoardForm {
public:
    explicit TFormSorvint(ui::TComponent* owner);

    ui::TComboBox* ComboBoxBoard;
    std::vector<ui::TCheckBox*> CheckBoxes;  // in the order of the group
    ui::TGroupBox* GroupBoxGpio;
    ui::TGroupBox* GroupBoxHSMC;
    ui::TGroupBox* GroupBoxPLL;
    TConnectorControls Gpio[2];
    TConnectorControls Hsmc[2];
    ui::TComboBox* ComboBoxPLL[3];
    std::vector<ui::TShape*> Frames;
};
