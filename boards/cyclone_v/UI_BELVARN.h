// The board form of Belvarn (board 22): fourteen on-board groups (HPS among
// them, its frames in a colour of their own), one 40-pin GPIO header, and the
// left-Ctrl batch generation over the header's card list.
#pragma once

#include "app/BoardForm.h"
#include "model/BoardRecords.h"

class TFormBelvarn : public TBoardForm<BELVARN_CONFIG> {
public:
    explicit TFormBelvarn(ui::TComponent* owner);

    void SetDefaults(BELVARN_CONFIG& Config) override;

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxHDMI;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxSeg7;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxIR;
    ui::TCheckBox* CheckBoxVideoIn;
    ui::TCheckBox* CheckBoxADC;
    ui::TCheckBox* CheckBoxPS2;
    ui::TCheckBox* CheckBoxHPS;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // The GPIO header: title, card, "Prefix Name:" with its edit, card picture.
    ui::TLabel* Label1;
    ui::TComboBox* ComboBoxGpio;
    ui::TLabel* Label4;
    ui::TEdit* EditPrefixGpio;
    ui::TImage* ImageGpio0;
    // Highlight frames on the board picture: yellow for the groups and the
    // header, aqua for the hard processor's parts.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeHdmi;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeSeg7;
    ui::TShape* ShapePS2;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeVideoIn;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeADC;
    ui::TShape* ShapeIR;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeGpio;
    ui::TShape* ShapeHPS;
    ui::TShape* ShapeHpsDDR3;
    ui::TShape* ShapeHpsEthernet;
    ui::TShape* ShapeHpsSdcard;
    ui::TShape* ShapeHpsUsb;
    ui::TShape* ShapeHpsUart;
    ui::TShape* ShapeHpsRUX;
    ui::TShape* ShapeHpsLCD;
    ui::TShape* ShapeHpsLedButton;
    ui::TShape* ShapeKVIR23;  // a dotted line that marks nothing drawn: hidden

protected:
    bool FillBoard(TMainBoard* board, const BELVARN_CONFIG& Config) override;
    // The HPS notice when the HPS pins were generated.
    void ShowNotices() override;
};
