#include "app/control_names/ControlNames.h"

namespace control_names {

const std::vector<TFormNames>& StrelkForms() {
    static const std::vector<TFormNames> forms = {};
    return forms;
}

}  // namespace control_names
