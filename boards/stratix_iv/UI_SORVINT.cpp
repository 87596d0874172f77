/*
 * Builds the controls of the Sorvint placeholder form from three tables: check box names and
 * captions, frame names and bounds, and PLL labels. The constructor is the only method, and it
 * binds nothing to a record and sets no handlers. Its members keep the created controls in table
 * order.
 */
#include "boards/stratix_iv/UI_SORVINT.h"

namespace {

// Each row pairs a control name with its caption. The table order sets placement: entries 0 to 11
// go in the left column and 12 to 23 in the right one. Inserting a row shifts the index used for
// the USB hint below.
const char* const kCheckBoxes[][2] = {
    {"CheckBoxLED", "LED x  8"},
    {"CheckBoxButton", "Button x 4"},
    {"CheckBoxSDCARD", "SDCARD"},
    {"CheckBoxOSC", "CLOCK "},
    {"CheckBoxDipSwitch", "DIP Switch x 8"},
    {"CheckBoxSma", "SMA"},
    {"CheckBoxTemp", "Temperature"},
    {"CheckBoxPCIe", "PCIe"},
    {"CheckBoxDDR2_0", "DDR2 SODIMM_1"},
    {"CheckBoxSSRAM", "SSRAM (2MB)"},
    {"CheckBoxFan", "Fan Control"},
    {"CheckBoxEthernet", "Ethernet x 4"},
    {"CheckBoxFlash", "Flash (64MB)"},
    {"CheckBoxEEPROM", "EEPROM"},
    {"CheckBoxCurrent", "Power Measurement"},
    {"CheckBoxUsbOTG", "USB OTG"},
    {"CheckBoxDDR2_1", "DDR2 SODIMM_2"},
    {"CheckBoxSataHost1", "Sata Host 1"},
    {"CheckBoxSataHost2", "Sata Host 2"},
    {"CheckBoxSataDevice1", "Sata Device 1"},
    {"CheckBoxSataDevice2", "Sata Device 2"},
    {"CheckBoxSlideSwitch", "Slide Switch x 4"},
    {"CheckBoxSeg7", "SEG7 x  2"},
    {"CheckBoxExtPLL", "Programmable PLL"},
};

// Frames over the parts of the board picture, as the layout places them.
struct TFrameDesc {
    const char* Name;
    TBounds Bounds;
};
// Eleven frames, each created hidden, in the order they are pushed into Frames.
const TFrameDesc kFrames[] = {
    {"ShapeGpio0", {20, 56, 150, 20}},   {"ShapeGpio1", {180, 56, 150, 20}},
    {"ShapeHSMC_A", {382, 86, 20, 96}},  {"ShapeHSMC_B", {382, 190, 20, 96}},
    {"ShapeDDR2_0", {300, 90, 30, 150}}, {"ShapeDDR2_1", {340, 90, 30, 150}},
    {"ShapeSata", {20, 96, 40, 60}},     {"ShapeLED", {30, 236, 76, 14}},
    {"ShapeSeg7", {120, 228, 46, 30}},   {"ShapeSwitch", {30, 262, 98, 30}},
    {"ShapeButton", {140, 266, 84, 26}},
};

// One label per PLL row, matching the three combos in ComboBoxPLL.
const char* const kPllLabels[3] = {"HSMA_REFCLK:", "HSMB_REFCLK:", "PLL_CLKIN/SATA_REFCLK:"};

}  // namespace

TFormSorvint::TFormSorvint(ui::TComponent* owner) : TPlaceholderBoardForm(owner) {
    SetName("FormSorvint");
    SetCaption("Varvel Sorvint Quillon V0.1");
    SetClientSize(833, 742);
    SetPosition(ui::poScreenCenter);

    CreateTopBar({8, 8, 160, 44}, {265, 8, 160, 44}, {8, 490, 204, 40});
    CreatePanel({8, 60, 417, 326}, "Sorvint", "Sorvint_400_BITMAP", 8, 48);
    for (const TFrameDesc& f : kFrames) {
        ui::TShape* frame = AddFrame(f.Name, f.Bounds);
        frame->SetVisible(false);
        Frames.push_back(frame);
    }
    // Starts under the picture panel, which ends at y 60 + 326 = 386.
    CreateButtons(8, 394, 204, 40, 9, 8);
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonGen->SetCaption("Generate...");
    ButtonExit->SetDefault(true);
    // 8 + 204 + 9 = 221 puts this button right of the top bar's third box, on the same row, y 490.
    ButtonDefaultSetting = AddButton("ButtonDefaultSetting", "Default Setting", {221, 490, 204, 40});

    // The project name beside the board type; the boxes in two columns of 12.
    CreateConfigGroup({432, 8, 393, 366}, 16, 52, 200);
    ComboBoxBoard = AddOptionCombo("ComboBoxBoard", "Board Type:", 232, 32, 145);
    for (size_t i = 0; i < std::size(kCheckBoxes); ++i) {
        // Twelve boxes per column, 184 pixels between columns and 22 between rows. For example, i
        // = 15 gives column 1, row 3, so x 200, y 154.
        const int column = static_cast<int>(i) / 12, row = static_cast<int>(i) % 12;
        CheckBoxes.push_back(AddCheckBox(kCheckBoxes[i][0], kCheckBoxes[i][1], 16 + column * 184, 88 + row * 22, 176));
    }
    // Index 15 is the "CheckBoxUsbOTG" row of kCheckBoxes.
    CheckBoxes[15]->SetHint("High-Speed USB FIFO");
    CheckBoxes[15]->SetShowHint(true);

    GroupBoxGpio = ui::NewControl<ui::TGroupBox>(this, "GroupBoxGpio", 432, 380, 393, 196);
    GroupBoxGpio->SetCaption("GPIO Expansion");
    // The two header rows are 86 pixels apart in their group box, and the HSMC rows below are 88
    // apart.
    Gpio[0] = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 22, 225, GroupBoxGpio);
    Gpio[1] = AddConnectorControls("Gpio1", "GPIO-1 Header", 16, 108, 225, GroupBoxGpio);
    GroupBoxHSMC = ui::NewControl<ui::TGroupBox>(this, "GroupBoxHSMC", 8, 538, 417, 196);
    GroupBoxHSMC->SetCaption("HSMC Expansion");
    Hsmc[0] = AddConnectorControls("HSMC_A", "HSMC-A (Transceiver x 4)", 16, 22, 225, GroupBoxHSMC);
    Hsmc[1] = AddConnectorControls("HSMC_B", "HSMC-B (Transceiver x 8)", 16, 110, 225, GroupBoxHSMC);

    GroupBoxPLL = ui::NewControl<ui::TGroupBox>(this, "GroupBoxPLL", 432, 582, 393, 156);
    GroupBoxPLL->SetCaption("Programmable PLL");
    // Rows are 40 pixels apart. Each label and "MHZ" unit sits 6 pixels below its combo's top (34
    // against 28) to line up with the combo's text.
    for (int i = 0; i < 3; ++i) {
        auto* label = ui::NewControl<ui::TLabel>(GroupBoxPLL, "LabelPLL_" + std::to_string(i), 16, 34 + i * 40);
        label->SetCaption(kPllLabels[i]);
        ComboBoxPLL[i] = ui::NewControl<ui::TComboBox>(GroupBoxPLL, "ComboBoxPLL_" + std::to_string(i), 190, 28 + i * 40,
                                                       130, 26);
        ComboBoxPLL[i]->SetDropDownCount(15);
        auto* unit = ui::NewControl<ui::TLabel>(GroupBoxPLL, "LabelMHZ_" + std::to_string(i), 330, 34 + i * 40);
        unit->SetCaption("MHZ");
    }
}
