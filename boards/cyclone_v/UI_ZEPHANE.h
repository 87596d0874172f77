// The board form of Zephane (board 20): fourteen peripheral groups, one GPIO
// header and one HSMC connector. A GPIO card takes the FPGA pins of the
// displays HEX2 and HEX3: the 7-segment caption, the displays' picture and
// frame, the pin table and a notice after generation follow it.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/ZephaneConfig.h"

class TFormZephane : public TBoardForm<ZEPHANE_CONFIG> {
public:
    explicit TFormZephane(ui::TComponent* owner);

    void SetDefaults(ZEPHANE_CONFIG& Config) override;
    void UpdateImages() override;
    void UpdateShapes() override;

    // All four displays are free: no card on the GPIO header.
    bool IsHexX4() const;
    void UpdateSeg7Caption();
    // The notice after a successful generation with a GPIO card.
    static std::string GpioNotice();

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxHDMI_TX;
    ui::TCheckBox* CheckBoxLPDDR2;
    ui::TCheckBox* CheckBoxSRAM;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxUart2USB;
    ui::TCheckBox* CheckBoxSDCARD;
    ui::TCheckBox* CheckBoxXcvrSma;
    ui::TCheckBox* CheckBoxSi5338_I2C;
    ui::TCheckBox* CheckBoxADC;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // The board panel (the family's Panel1, named "PanelFPGA"; the two
    // separator lines in the configuration group are "Panel1" and "Panel2").
    ui::TPanel* PanelFPGA;
    // The GPIO header and the HSMC connector: title, "Prefix Name:" with its
    // edit, card, card picture.
    TConnectorControls Gpio;
    TConnectorControls Hsmc;
    ui::TLabel* Label1;
    ui::TLabel* Label4;
    ui::TEdit* EditPrefixGpio;
    ui::TComboBox* ComboBoxGpio;
    ui::TImage* ImageGpio;
    ui::TLabel* LabelKVIR;
    ui::TLabel* Label6;
    ui::TEdit* EditPrefixHSMC;
    ui::TComboBox* ComboBoxHSMC;
    ui::TImage* ImageHSMC;
    // The free displays, the dip-switch note and its marks.
    ui::TImage* ImageHex;
    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabel* LabelS1S2;
    ui::TLabel* Label2;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeSeg7_x2;
    ui::TShape* ShapeHDMI_TX;
    ui::TShape* ShapeLPDDR2;
    ui::TShape* ShapeSRAM;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeUart2USB;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeXcvrSma;
    ui::TShape* ShapeXcvrSma2;
    ui::TShape* ShapeSi5338_I2C;
    ui::TShape* ShapeADC;
    ui::TShape* ShapeGpio;
    ui::TShape* ShapeHSMC;
    // A dotted line of the form description that no setting shows.
    ui::TShape* ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const ZEPHANE_CONFIG& Config) override;
    // The GPIO notice when a GPIO card was generated.
    void ShowNotices() override;
};
