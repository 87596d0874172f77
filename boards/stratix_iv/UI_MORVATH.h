// The board form of Morvath (board 6), a Stratix III board in five variants
// with four KVIR ports. In GPIO header mode two 40-pin headers take KVIR-A's
// pins (and its place on the form); the DDR2 SO-DIMM socket takes KVIR-B's.
#pragma once

#include "app/BoardForm.h"
#include "boards/stratix_iv/MorvathConfig.h"

class TFormMorvath : public TBoardForm<MORVATH_CONFIG> {
public:
    explicit TFormMorvath(ui::TComponent* owner);
    ~TFormMorvath() override;

    void SetDefaults(MORVATH_CONFIG& Config) override;
    void ConfigToUI(const MORVATH_CONFIG& Config) override;
    void UpdateImages() override;
    // The headers keep their pair only in GPIO header mode.
    void SyncGpioPair(ui::TComboBox* changed) override;
    // A clash of the GPIO headers is told even when the project name is also
    // wrong; the KVIR ports are looked at after the name.
    bool Validate() override;

    ui::TComboBox* ComboBoxBoard;
    // Peripheral groups and the two modes.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxDIP;
    ui::TCheckBox* CheckBoxSDCARD;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxUSB;
    ui::TCheckBox* CheckBoxTemp;
    ui::TCheckBox* CheckBoxGPIO;
    ui::TCheckBox* CheckBoxDDR2;
    // GPIO header mode: GPIO-0 below the boxes, GPIO-1 over KVIR-A's place.
    ui::TLabel* LabelGPIO;
    ui::TComboBox* ComboBoxGPIO_0;
    ui::TLabel* LabelPreGPIO_0;
    ui::TEdit* EditGPIO_0;
    ui::TImage* ImageGPIO;
    ui::TComboBox* ComboBoxGPIO_1;
    ui::TEdit* EditGPIO_1;
    // The KVIR ports, A first.
    ui::TLabel* LabelKVIR[MORVATH_KVIR_NUM];
    ui::TComboBox* ComboBoxKVIR[MORVATH_KVIR_NUM];
    ui::TEdit* EditKVIR[MORVATH_KVIR_NUM];
    ui::TImage* ImageKVIR[MORVATH_KVIR_NUM];
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeTemp;
    ui::TShape* ShapeSDCARD;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeDDR2;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeUSB;
    ui::TShape* ShapeDIP;
    ui::TShape* ShapeGPIO_0;
    ui::TShape* ShapeGPIO_1;
    ui::TShape* ShapeKVIR[MORVATH_KVIR_NUM];

protected:
    bool FillBoard(TMainBoard* board, const MORVATH_CONFIG& Config) override;
    void OnCheckBoxClick(ui::TCheckBox* box) override;

private:
    // Shows the controls of the mode; KVIR-A's title names what its place holds.
    void ShowGpioMode(bool gpio, const char* kvirATitle);
};
