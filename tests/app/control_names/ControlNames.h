// The names of the controls (and dialogs) of each board form, as users'
// scripts and the tests find them: one list per board form, kept as data.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"

namespace control_names {

struct TFormNames {
    MAINBOARD_ID Board;
    std::vector<std::string> Names;
};

// One list per group of boards (control_names/*.cpp).
const std::vector<TFormNames>& CycloneVForms();
const std::vector<TFormNames>& OlderCycloneForms();
const std::vector<TFormNames>& NewerCycloneIvForms();
const std::vector<TFormNames>& StratixIvForms();
const std::vector<TFormNames>& StrelkForms();
const std::vector<TFormNames>& StratixVForms();

}  // namespace control_names
