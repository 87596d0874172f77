// The board form of Elverin_HDMI (board 24): Elverin's form with the HDMI
// transmitter's check box, and the board-selection button shown.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/Elverin_HDMIConfig.h"

class TFormElverin_HDMI : public TBoardForm<ELVERIN_HDMI_CONFIG> {
public:
    explicit TFormElverin_HDMI(ui::TComponent* owner);

    void SetDefaults(ELVERIN_HDMI_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxADC;
    ui::TCheckBox* CheckBoxArduino;
    ui::TCheckBox* CheckBoxHPS;
    ui::TCheckBox* CheckBoxHdmiTx;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // GPIO headers: title, card, "Prefix Name:" with its edit, card picture.
    TConnectorControls Gpio0;
    TConnectorControls Gpio1;
    ui::TLabel* Label1;
    ui::TComboBox* ComboBoxGpio0;
    ui::TLabel* Label4;
    ui::TEdit* EditPrefixGpio0;
    ui::TImage* ImageGpio0;
    ui::TLabel* Label2;
    ui::TComboBox* ComboBoxGpio1;
    ui::TLabel* Label5;
    ui::TEdit* EditPrefixGpio1;
    ui::TImage* ImageGpio1;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeADC;
    ui::TShape* ShapeArduino_0;
    ui::TShape* ShapeArduino_1;
    ui::TShape* ShapeHPS;
    ui::TShape* ShapeGpio0;
    ui::TShape* ShapeGpio1;
    ui::TShape* ShapeHDMI;
    // A dotted line of the form description that no setting shows.
    ui::TShape* ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const ELVERIN_HDMI_CONFIG& Config) override;
    // The HPS notice when the HPS pins were generated.
    void ShowNotices() override;
};
