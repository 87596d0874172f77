// The board form of Yarlock (board 19): ten peripheral groups and one HSMC
// connector whose bank voltage (a jumper on the board) the user names; the
// voltage chooses the card list, the cards' I/O standard and the jumper
// warning after generation.
#pragma once

#include "app/BoardForm.h"
#include "boards/cyclone_v/YarlockConfig.h"

class TFormYarlock : public TBoardForm<YARLOCK_CONFIG> {
public:
    explicit TFormYarlock(ui::TComponent* owner);

    void SetDefaults(YARLOCK_CONFIG& Config) override;

    // The card list of a voltage index: 0 3.3 V, 2 1.8 V, 3 1.5 V, any other
    // the 2.5 V list (the settings object's own).
    TSettings* GetHsmcList(int voltage) const;
    // The warning after a successful generation at another voltage than 2.5 V.
    static std::string JumperWarning();

    // Peripheral groups.
    ui::TCheckBox* CheckBoxOSC;
    ui::TCheckBox* CheckBoxLED;
    ui::TCheckBox* CheckBoxButton;
    ui::TCheckBox* CheckBoxSwitch;
    ui::TCheckBox* CheckBoxVGA;
    ui::TCheckBox* CheckBoxDDR3;
    ui::TCheckBox* CheckBoxAudio;
    ui::TCheckBox* CheckBoxIR;
    ui::TCheckBox* CheckBoxSi5338;
    ui::TCheckBox* CheckBoxTemperature;
    // The board panel (the family's Panel1, named "PanelFPGA"; the separator
    // line in the configuration group is "Panel1").
    ui::TPanel* PanelFPGA;
    // "Project Name:" (the family's LabelProjectName).
    ui::TLabel* Label3;
    // The HSMC connector: its title, the bank voltage, "Prefix Name:" with
    // its edit, the card and its picture.
    TConnectorControls Hsmc;
    ui::TLabel* LabelKVIR;
    ui::TLabel* Label2;
    ui::TComboBox* ComboBoxHsmcVol;
    ui::TLabel* Label6;
    ui::TEdit* EditPrefixHSMC;
    ui::TComboBox* ComboBoxHSMC;
    ui::TImage* ImageHSMC;
    // Highlight frames on the board picture.
    ui::TShape* ShapeOSC;
    ui::TShape* ShapeVGA;
    ui::TShape* ShapeLED;
    ui::TShape* ShapeButton;
    ui::TShape* ShapeSwitch;
    ui::TShape* ShapeDDR3;
    ui::TShape* ShapeAudio;
    ui::TShape* ShapeIR;
    ui::TShape* ShapeTemperature;
    ui::TShape* ShapeSi5338;
    ui::TShape* ShapeHSMC;
    ui::TShape* ShapeHsmc3V3;
    ui::TShape* ShapeHsmc2V5;
    ui::TShape* ShapeHsmc1V8;
    ui::TShape* ShapeHsmc1V5;
    // Frames of the form description that no setting changes: the EPCQ and
    // EEPROM chips stay framed; the dotted line marks nothing drawn and
    // stays hidden.
    ui::TShape* ShapeEPCQ;
    ui::TShape* ShapeEEPROM;
    ui::TShape* ShapeKVIR23;

protected:
    bool FillBoard(TMainBoard* board, const YARLOCK_CONFIG& Config) override;
    // The jumper warning when the voltage is not the board's default.
    void ShowNotices() override;

private:
    TSettings* m_HsmcLists[YARLOCK_HSMC_VOLTAGE_NUM] = {};  // by voltage index
    int m_Voltage = -1;                                    // the voltage combo's option id
};
