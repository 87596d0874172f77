// Every choice a board form offers made at once, as a user makes them: every
// peripheral box ticked, the last card of every connector's list chosen
// (with a prefix where the connector takes one).
#pragma once

#include <string>

#include "app/BoardForm.h"

namespace form_choices {

// Every peripheral box the user can tick, ticked.
inline void TickEveryBox(ui::TForm* form) {
    auto* family = dynamic_cast<TBoardFormBase*>(form);
    if (family == nullptr) return;
    for (ui::TCheckBox* box : family->BoundControls().Flags)
        if (!box->Checked() && box->CanUserAct()) box->UserClick();
}

inline void ChooseEverything(ui::TForm* form, const std::string& prefix = "P_") {
    auto* family = dynamic_cast<TBoardFormBase*>(form);
    if (family == nullptr) return;
    TickEveryBox(form);
    for (const auto& [combo, edit] : family->BoundControls().Connectors) {
        if (!combo->CanUserAct() || combo->Items().Count() < 2) continue;
        combo->UserSelect(combo->Items().Count() - 1);
        if (!prefix.empty() && edit->CanUserAct()) edit->UserType(prefix);
    }
}

}  // namespace form_choices
