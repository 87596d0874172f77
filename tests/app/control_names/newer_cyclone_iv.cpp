/*
 * Lists the control and dialog names of four board forms, each list tied to its MAINBOARD id. The
 * lists are written out in full: each repeats the project name, the frame and connector controls,
 * and the shared buttons and dialogs, with no helper that adds the common part.
 * NewerCycloneIvForms builds the table once and gives every caller the same table.
 */
#include "app/control_names/ControlNames.h"

namespace control_names {

// Returns a reference to a function-local static. The table is built on the first call, and C++
// initializes such a static exactly once, even when several threads make that first call. The
// reference stays valid until the program ends, so callers get the same table each time, never a
// fresh copy.
const std::vector<TFormNames>& NewerCycloneIvForms() {
    // Each entry names its board's controls as they stand, so the lists differ. A Shape name need
    // not have a CheckBox of its own: the first list has ShapeLEDG8 and the eight voltage-mark
    // shapes with no CheckBox beside them. Only the third list has ButtonDefaultSetting, and only
    // the first has Image1. Nothing checks for a board id or a name given twice; such a name would
    // simply be listed twice.
    static const std::vector<TFormNames> forms = {
        {MAINBOARD_LUMBRID,
         {"GroupBox1", "LabelBoardName", "ImageBoard", "Image1", "EditProjectName",
          // Peripheral groups and their frames.
          "CheckBoxOSC", "CheckBoxLED", "CheckBoxSeg7", "CheckBoxButton", "CheckBoxSwitch", "CheckBoxEEPROM",
          "CheckBoxPS2", "CheckBoxSDCARD", "CheckBoxVGA", "CheckBoxLCD", "CheckBoxSDRAM", "CheckBoxFlash",
          "CheckBoxRS232", "CheckBoxSRAM", "CheckBoxSma", "CheckBoxAudio", "CheckBoxIR", "CheckBoxUSB",
          "CheckBoxEthernet0", "CheckBoxEthernet1", "CheckBoxTvDecode", "CheckBoxEJTAG", "ShapeOSC", "ShapeLED",
          "ShapeLEDG8", "ShapeSeg7", "ShapeButton", "ShapeSwitch", "ShapeEEPROM", "ShapePS2", "ShapeSDCARD",
          "ShapeVGA", "ShapeLCD", "ShapeSDRAM", "ShapeFlash", "ShapeRS232", "ShapeSRAM", "ShapeSma", "ShapeAudio",
          "ShapeIR", "ShapeUSB", "ShapeEthernet0", "ShapeEthernet1", "ShapeTvDecode", "ShapeEJTAG",
          // The two banks, their connectors and voltage marks.
          "ComboBoxGpioVol", "ComboBoxGpio", "EditPrefixGpio", "ImageGpio", "ShapeGpio", "ComboBoxHsmcVol",
          "ComboBoxHSMC", "EditPrefixHSMC", "ImageHSMC", "ShapeHSMC", "ShapeGpio3V3", "ShapeGpio2V5",
          "ShapeGpio1V8", "ShapeGpio1V5", "ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5",
          // Buttons and dialogs.
          "ButtonGen", "ButtonSave", "ButtonLoad", "ButtonExit", "ButtonMainBoardSelect", "OpenDialog",
          "SaveDialog"}},
        {MAINBOARD_ROVANY,
         {"GroupBox1", "LabelBoardName", "ImageBoard", "EditProjectName",
          // Peripheral groups and their frames.
          "CheckBoxOSC", "CheckBoxLED", "CheckBoxButton", "CheckBoxSwitch", "CheckBoxSDRAM", "CheckBoxADC",
          "CheckBoxAccelerometer", "CheckBoxEEPROM", "CheckBoxEPCS", "CheckBoxHeader", "ShapeOSC", "ShapeLED",
          "ShapeButton", "ShapeSwitch", "ShapeSDRAM", "ShapeADC", "ShapeAccelerometer", "ShapeEEPROM", "ShapeEPCS",
          "ShapeHeader",
          // The two GPIO headers.
          "ComboBoxGpio0", "ComboBoxGpio1", "EditPrefixGpio0", "EditPrefixGpio1", "ImageGpio0", "ImageGpio1",
          "ShapeGpio0", "ShapeGpio1",
          // Buttons and dialogs.
          "ButtonGen", "ButtonSave", "ButtonLoad", "ButtonExit", "ButtonMainBoardSelect", "OpenDialog",
          "SaveDialog"}},
        {MAINBOARD_FENWYR,
         {"GroupBox1", "LabelBoardName", "ImageBoard", "EditProjectName",
          // Peripheral groups and their frames.
          "CheckBoxOSC", "CheckBoxLED", "CheckBoxSeg7", "CheckBoxButton", "CheckBoxSwitch", "CheckBoxEEPROM",
          "CheckBoxPS2", "CheckBoxSDCARD", "CheckBoxVGA", "CheckBoxSDRAM", "CheckBoxFlash", "CheckBoxRS232",
          "CheckBoxSRAM", "CheckBoxSma", "CheckBoxAudio", "CheckBoxEthernet", "CheckBoxLCD", "ShapeOSC", "ShapeLED",
          "ShapeSeg7", "ShapeButton", "ShapeSwitch", "ShapeEEPROM", "ShapePS2", "ShapeSDCARD", "ShapeVGA",
          "ShapeSDRAM", "ShapeFlash", "ShapeRS232", "ShapeSRAM", "ShapeSma", "ShapeAudio", "ShapeEthernet",
          "ShapeLCD",
          // The GPIO header and the HSMC connector.
          "ComboBoxGpio", "EditPrefixGpio", "ImageGpio", "ShapeGpio", "ComboBoxHSMC", "EditPrefixHSMC",
          "ImageHSMC", "ShapeHSMC",
          // Buttons and dialogs.
          "ButtonGen", "ButtonSave", "ButtonLoad", "ButtonExit", "ButtonMainBoardSelect", "ButtonDefaultSetting",
          "OpenDialog", "SaveDialog"}},
        {MAINBOARD_WENDRIP,
         {"GroupBox1", "LabelBoardName", "ImageBoard", "EditProjectName",
          // Peripheral groups and their frames.
          "CheckBoxOSC", "CheckBoxLED", "CheckBoxSeg7", "CheckBoxButton", "CheckBoxSwitch", "CheckBoxEEPROM",
          "CheckBoxSDCARD", "CheckBoxVGA", "CheckBoxLCD", "CheckBoxSDRAM", "CheckBoxFlash", "CheckBoxRS232",
          "CheckBoxAccelerometer", "CheckBoxSSRAM", "CheckBoxSma", "CheckBoxIR", "CheckBoxEthernet",
          "CheckBoxTvDecode", "CheckBoxPCIeHardIP", "CheckBoxPCIeSoftIP", "ShapeOSC", "ShapeVGA", "ShapeLED",
          "ShapeSeg7", "ShapeSDCARD", "ShapeButton", "ShapeSwitch", "ShapeFlash", "ShapeSDRAM", "ShapeLCD",
          "ShapeRS232", "ShapeSSRAM", "ShapeSma", "ShapeTvDecode", "ShapeIR", "ShapeEEPROM", "ShapeEthernet",
          "ShapePCIeHardIP", "ShapePCIeSoftIP", "ShapeAccelerometer", "ShapeLEDG8", "ShapeKVIR23",
          // The GPIO header and the HSMC connector.
          "ComboBoxGpio", "EditPrefixGpio", "ImageGpio", "ShapeGpio", "ComboBoxHSMC", "EditPrefixHSMC",
          "ImageHSMC", "ShapeHSMC",
          // Buttons and dialogs.
          "ButtonGen", "ButtonSave", "ButtonLoad", "ButtonExit", "ButtonMainBoardSelect", "OpenDialog",
          "SaveDialog"}},
    };
    // Returning by reference means no call copies the lists; a return by value would copy every
    // string of all four entries each time.
    return forms;
}

}  // namespace control_names
