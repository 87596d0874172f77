// The board form of Orrimet (board 9): eleven on-board groups, a DDR3 SO-DIMM
// socket, two HSMC ports and four FMC high-pin-count ports.
#pragma once

#include "app/BoardForm.h"
#include "boards/stratix_iv/OrrimetConfig.h"

class TFormOrrimet : public TBoardForm<ORRIMET_CONFIG> {
public:
    explicit TFormOrrimet(ui::TComponent* owner);
    // Writes "default.cfg" with what the controls show.
    ~TFormOrrimet() override;

    void SetDefaults(ORRIMET_CONFIG& Config) override;

    // The DDR3 notice shown after a generation with the DDR3 socket.
    static std::string Ddr3Notice();

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxSma;
    ui::TCheckBox* CheckBoxTemp;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxFan;
    ui::TCheckBox* CheckBoxSSRAM;
    ui::TCheckBox* CheckBoxFlash;
    // HSMC ports, with their card pictures.
    ui::TGroupBox* GroupBoxHSMC;
    ui::TComboBox* ComboBoxHSMC_A;
    ui::TEdit* EditHSMC_A;
    ui::TImage* ImageHSMC_A;
    ui::TComboBox* ComboBoxHSMC_B;
    ui::TEdit* EditHSMC_B;
    ui::TImage* ImageHSMC_B;
    // FMC ports, one group box each; FMC cards have no picture.
    ui::TGroupBox* GroupBoxFMC[ORRIMET_FMC_NUM];
    ui::TComboBox* ComboBoxFMC_A;
    ui::TComboBox* ComboBoxFMC_B;
    ui::TComboBox* ComboBoxFMC_C;
    ui::TComboBox* ComboBoxFMC_D;
    ui::TEdit* EditFMC_A;
    ui::TEdit* EditFMC_B;
    ui::TEdit* EditFMC_C;
    ui::TEdit* EditFMC_D;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapeTemp;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeSSRAM;
    ui::TShape* ShapeFlash;
    ui::TShape* ShapeFan;
    ui::TShape* ShapeSma;
    ui::TShape* ShapeHSMC_A;
    ui::TShape* ShapeHSMC_B;
    ui::TShape* ShapeFMC_A;
    ui::TShape* ShapeFMC_B;
    ui::TShape* ShapeFMC_C;
    ui::TShape* ShapeFMC_D;

protected:
    bool FillBoard(TMainBoard* board, const ORRIMET_CONFIG& Config) override;
    // The DDR3 notice, only when the socket was generated.
    void ShowNotices() override;
};
