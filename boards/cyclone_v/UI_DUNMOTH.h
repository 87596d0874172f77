// The board form of Dunmoth (board 26), a MAX 10 board: eighteen on-board
// groups, the BeagleBone Black header in one of four modes, and a board
// revision the form always starts at C.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/DunmothConfig.h"

class TFormDunmoth : public TBoardForm<DUNMOTH_CONFIG> {
public:
    explicit TFormDunmoth(ui::TComponent* owner);

    void SetDefaults(DUNMOTH_CONFIG& Config) override;

    ui::TPanel* PanelBoard;  // the panel of the board picture
    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxLightSensor;
    ui::TCheckBox* CheckBoxPowerMonitor;
    ui::TCheckBox* CheckBoxHdmiTx;
    ui::TCheckBox* CheckBoxFlash;
    ui::TCheckBox* CheckBoxEthernet;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxCapButton;
    ui::TCheckBox* CheckBoxHumiditySensor;
    ui::TCheckBox* CheckBoxTempSensor;
    ui::TCheckBox* CheckBoxUsb;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxSdCard;
    ui::TCheckBox* CheckBoxGSensor;
    ui::TCheckBox* CheckBoxMIPI;
    ui::TCheckBox* CheckBoxSmaADC;  // hidden
    // The header mode, its picture and its prefix (stored, never generated).
    ui::TComboBox* ComboBoxBBB;
    ui::TImage* ImageBBB;
    ui::TEdit* EditPrefixBBB;
    // The board revision (hidden).
    ui::TLabel* LabelRevision;
    ui::TComboBox* ComboBoxBoardRev;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeCapButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeHdmiTx;
    ui::TShape* ShapeTempSensor;
    ui::TShape* ShapeGsensor;
    ui::TShape* ShapeUsb;
    ui::TShape* ShapeMIPI;
    ui::TShape* ShapeEthernet;
    ui::TShape* ShapeSdCard;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeSMA_ADC;
    ui::TShape* ShapeLightSensor;
    ui::TShape* ShapeHumiditySensor;
    ui::TShape* ShapePowerMonitor;
    ui::TShape* ShapeBBB_P8;
    ui::TShape* ShapeBBB_P9;

protected:
    bool FillBoard(TMainBoard* board, const DUNMOTH_CONFIG& Config) override;
};
