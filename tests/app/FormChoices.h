// Every choice a board form offers made at once, as a user makes them: every
// peripheral box ticked, the last card of every connector's list chosen
// (with a prefix where the connector takes one).
#pragma once

#include <string>

#include "app/BoardForm.h"

namespace form_choices {

inline void ChooseEverything(ui::TForm* form, const std::string& prefix = "P_") {
    auto* family = dynamic_cast<TBoardFormBase*>(form);
    if (family == nullptr) return;
    const TBoardFormBase::TBoundControls controls = family->BoundControls();
    for (ui::TCheckBox* box : controls.Flags)
        if (!box->Checked() && box->CanUserAct()) box->UserClick();
    for (const auto& [combo, edit] : controls.Connectors) {
        if (!combo->CanUserAct() || combo->Items().Count() < 2) continue;
        combo->UserSelect(combo->Items().Count() - 1);
        if (!prefix.empty() && edit->CanUserAct()) edit->UserType(prefix);
    }
}

}  // namespace form_choices
