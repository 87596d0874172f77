// The board form of Gristane (board 28), a MAX 10 kit: twenty on-board
// groups, a 2x6 GPIO (Pmod) header in mode "None" or "Default", and the
// Default Setting button.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/GristaneConfig.h"

class TFormGristane : public TBoardForm<GRISTANE_CONFIG> {
public:
    explicit TFormGristane(ui::TComponent* owner);

    void SetDefaults(GRISTANE_CONFIG& Config) override;

    ui::TButton* ButtonDefault;  // "Default Setting"
    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxHex;
    ui::TCheckBox* CheckBoxGSensor;
    ui::TCheckBox* CheckBoxLightSensor;
    ui::TCheckBox* CheckBoxHdmiRx;
    ui::TCheckBox* CheckBoxQspiFlash;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxPS2;
    ui::TCheckBox* CheckBoxMIPI;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxPowerMonitor;
    ui::TCheckBox* CheckBoxHumiditySensor;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxSdCard;
    ui::TCheckBox* CheckBoxUart2Usb;
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxDAC;
    ui::TCheckBox* CheckBoxFYR2;
    // The header mode, its (empty) picture and its prefix (stored, never
    // generated).
    ui::TComboBox* ComboBoxPMOD;
    ui::TImage* ImageGpio0;
    ui::TEdit* EditPrefixPMOD;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeHex;
    ui::TShape* ShapePowerMonitor;
    ui::TShape* ShapeGsensor;
    ui::TShape* ShapeHumiditySensor;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeLightSensor;
    ui::TShape* ShapeHdmiRx;
    ui::TShape* ShapeSdCard;
    ui::TShape* ShapeQspiFlash;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeUart2Usb;
    ui::TShape* ShapeEthernet;
    ui::TShape* ShapeDAC;
    ui::TShape* ShapeMIPI;
    ui::TShape* ShapeFYR2;
    ui::TShape* ShapePMOD;
    ui::TShape* ShapeADC;  // no control drives it

protected:
    bool FillBoard(TMainBoard* board, const GRISTANE_CONFIG& Config) override;
};
