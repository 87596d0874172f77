// The board form of Wendrip (board 14): 20 on-board groups with PCI Express
// as hard or soft IP, one 40-pin GPIO header and one HSMC connector. A
// generation with PCIe tells of the transceiver IP before the success box.
#pragma once

#include "app/BoardForm.h"
#include "model/BoardRecords.h"

class TFormWendrip : public TBoardForm<WENDRIP_CONFIG> {
public:
    explicit TFormWendrip(ui::TComponent* owner);

    void SetDefaults(WENDRIP_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox *CheckBoxOSC, *CheckBoxLED, *CheckBoxSeg7, *CheckBoxButton, *CheckBoxSwitch, *CheckBoxEEPROM,
        *CheckBoxSDCARD, *CheckBoxVGA, *CheckBoxLCD, *CheckBoxSDRAM, *CheckBoxFlash, *CheckBoxRS232,
        *CheckBoxAccelerometer, *CheckBoxSSRAM, *CheckBoxSma, *CheckBoxIR, *CheckBoxEthernet, *CheckBoxTvDecode,
        *CheckBoxPCIeHardIP, *CheckBoxPCIeSoftIP;
    // The GPIO header and the HSMC connector.
    ui::TComboBox *ComboBoxGpio, *ComboBoxHSMC;
    ui::TEdit *EditPrefixGpio, *EditPrefixHSMC;
    ui::TImage *ImageGpio, *ImageHSMC;
    // Highlight frames on the board picture.
    ui::TShape *ShapeOSC, *ShapeVGA, *ShapeLED, *ShapeSeg7, *ShapeSDCARD, *ShapeButton, *ShapeSwitch, *ShapeFlash,
        *ShapeSDRAM, *ShapeLCD, *ShapeRS232, *ShapeSSRAM, *ShapeSma, *ShapeTvDecode, *ShapeIR, *ShapeEEPROM,
        *ShapeEthernet, *ShapeGpio, *ShapeHSMC, *ShapePCIeHardIP, *ShapePCIeSoftIP, *ShapeAccelerometer;
    // Frames that no setting shows.
    ui::TShape *ShapeLEDG8, *ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const WENDRIP_CONFIG& Config) override;
    // The transceiver notice when PCIe was generated.
    void ShowNotices() override;
};
