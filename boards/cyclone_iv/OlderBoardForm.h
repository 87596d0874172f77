// What the older board forms of Quenlo, Tavrel, Pashtel, Drumak, Havrin and
// Jostel share on top of the board-form family: their variant of the family
// ("default.cfg" written by the form's destructor, no success box, the two
// GPIO headers' prefix rule without the "GPIO Default" exemption) and the
// places of their controls as their form descriptions give them.
#pragma once

#include <initializer_list>
#include <string>

#include "app/BoardForm.h"

inline TBoardFormOptions OlderBoardFormOptions(const std::string& boardFolder) {
    TBoardFormOptions options;
    options.BoardFolder = boardFolder;
    options.DefaultCfg = TDefaultCfg::WrittenByDestructor;
    options.LoadFailureBox = false;
    options.AfterSuccess = TAfterSuccess::NoticesOnly;
    options.GenerationRecord = TGenerationRecord::Fresh;
    options.GpioDefaultPairExempt = false;
    return options;
}

// Where a connector's controls stand in the configuration group.
struct TConnectorPlace {
    int Left;
    int TitleTop;
    int ComboTop;
    int ComboWidth;
    int PrefixTop;  // the "Prefix Name:" label and the edit
    int EditLeft;
    int EditWidth;
    int ImageLeft;
    int ImageTop;
};

inline void PlaceConnector(const TConnectorControls& c, const TConnectorPlace& p) {
    c.Title->SetLeftTop(p.Left, p.TitleTop);
    c.Combo->SetBounds(p.Left, p.ComboTop, p.ComboWidth, c.Combo->Height());
    c.PrefixLabel->SetLeftTop(p.Left, p.PrefixTop);
    c.Prefix->SetBounds(p.EditLeft, p.PrefixTop, p.EditWidth, c.Prefix->Height());
    c.Picture->SetLeftTop(p.ImageLeft, p.ImageTop);
}

// The older forms' check boxes are as high as their descriptions make them
// (17 or 21 pixels; the family makes them 22).
inline void SetCheckBoxHeights(const ui::TWinControl& group, int height) {
    for (int i = 0; i < group.ControlCount(); ++i)
        if (auto* box = dynamic_cast<ui::TCheckBox*>(group.Controls(i))) box->SetHeight(height);
}

// The older forms draw their frames with a yellow pen 4 pixels wide, or a
// dotted one 1 pixel wide.
inline void SetFramePens(std::initializer_list<ui::TShape*> frames, int width) {
    for (ui::TShape* frame : frames) frame->SetPenWidth(width);
}
inline void SetDottedFrames(std::initializer_list<ui::TShape*> frames) {
    for (ui::TShape* frame : frames) frame->SetPen({ui::clYellow, 1, ui::psDot});
}

// The older forms' four buttons, each 190 x 35 (CreateButtons makes them):
// Save Setting and Generate on the first row, Load Setting and Exit on the
// second.
struct TOlderButtons {
    int Left;       // Save Setting and Load Setting
    int RightLeft;  // Generate and Exit
    int Top;        // first row
    int SecondTop;  // second row
};

inline void PlaceOlderButtons(TBoardFormBase& form, const TOlderButtons& b) {
    form.ButtonSave->SetBounds(b.Left, b.Top, 190, 35);
    form.ButtonGen->SetBounds(b.RightLeft, b.Top, 190, 35);
    form.ButtonLoad->SetBounds(b.Left, b.SecondTop, 190, 35);
    form.ButtonExit->SetBounds(b.RightLeft, b.SecondTop, 190, 35);
}
