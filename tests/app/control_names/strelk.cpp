/*
 * Lists the control names of the single board form in this group, MAINBOARD_STRELK. The list is
 * written out in full and grouped by the area of the form each control belongs to, with the shared
 * buttons and dialogs last. StrelkForms builds it once and returns the same table by reference.
 */
#include "app/control_names/ControlNames.h"

namespace control_names {

// Builds the one-entry table on the first call and returns that static table by reference on every
// later call.
const std::vector<TFormNames>& StrelkForms() {
    static const std::vector<TFormNames> forms = {
        {MAINBOARD_STRELK,
         {// System configuration.
          "EditProjectName", "ComboBoxBoard", "CheckBoxOSC", "CheckBoxLED", "CheckBoxButton", "CheckBoxSwitch",
          "CheckBoxSma", "CheckBoxTemp", "CheckBoxDDR3", "CheckBoxPCIe0", "CheckBoxPCIe1", "CheckBoxFan",
          "CheckBoxSSRAM", "CheckBoxFlash", "CheckBoxExtPLL",
          // HSMC ports, HSMC-C's mode and its GPIO headers.
          "ComboBoxHSMC_A", "ComboBoxHSMC_B", "ComboBoxHSMC_C", "ComboBoxHSMC_D", "ComboBoxHSMC_E", "ComboBoxHSMC_F",
          "EditHSMC_A", "EditHSMC_B", "EditHSMC_C", "EditHSMC_D", "EditHSMC_E", "EditHSMC_F", "ImageHSMC_A",
          "ImageHSMC_B", "ImageHSMC_C", "ImageHSMC_D", "ImageHSMC_E", "ImageHSMC_F", "LabelHSMCPrefix",
          "ComboBoxHsmcGpio", "ButtonGpio", "LabelGPIO",
          // Programmable PLL.
          "ComboBoxPLL_HSMA", "ComboBoxPLL_HSME", "ComboBoxPLL_GXB",
          // The board picture's frames, the voltage picture and its lines.
          "ShapeOSC", "ShapeLED", "ShapeButton", "ShapeSwitch", "ShapeSma", "ShapeTemp", "ShapeDDR3", "ShapeFan",
          "ShapeSSRAM", "ShapeFlash", "ShapePCIe_0", "ShapePCIe_1", "ShapeExtPll_0", "ShapeExtPll_1",
          "ShapeExtPll_2", "ShapeHSMC_A", "ShapeHSMC_B", "ShapeHSMC_C", "ShapeHSMC_D", "ShapeHSMC_E", "ShapeHSMC_F",
          "ShapeGpio0", "ShapeGpio1", "ImageVol", "PaintBoxHint",
          // Buttons and dialogs.
          "ButtonGen", "ButtonSave", "ButtonLoad", "ButtonExit", "ButtonMainBoardSelect", "ButtonDefaultSetting",
          "OpenDialog", "SaveDialog"}},
    };
    // The table has exactly one entry, so a search here for any other board id finds nothing.
    return forms;
}

}  // namespace control_names
