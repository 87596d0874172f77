// The Drumak form: its defaults and controls, the records it takes, and a
// project with cards on both headers.
#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_DRUMAK.h"

using namespace app_test;
using namespace older_form;

namespace {

// Expected starting record of the form: Drumak's board id, a Size of 408, the project name
// "Drumak" and every peripheral flag set. The value-initialized rest leaves both header card ids
// and prefixes zero.
DRUMAK_CONFIG DrumakDefaults() {
    DRUMAK_CONFIG c{};
    c.BoardId = MAINBOARD_DRUMAK;
    c.Size = 408;
    SetRecordText(c.szProjectName, "Drumak");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bPS2 = c.bSDCARD = 1;
    c.bVGA = c.bSDRAM = c.bFlash = c.bRS232 = c.bSRAM = c.bSma = c.bAudio = 1;
    return c;
}

// Fixture whose Show opens the Drumak form through Open for MAINBOARD_DRUMAK and returns it by
// reference.
class DrumakForm : public OlderFormTest {
protected:
    TFormDrumak& Show() { return Open<TFormDrumak>(MAINBOARD_DRUMAK); }
};

TEST_F(DrumakForm, StartsWithItsDefaults) {
    TFormDrumak& form = Show();
    // The stored record is compared byte for byte with DrumakDefaults, so any field the form sets
    // differently at start fails here.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(DrumakDefaults()));
    EXPECT_EQ(form.Caption(), "Drumak FPGA Board");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Drumak FPGA Board");
    EXPECT_EQ(form.ClientWidth(), 793);
    EXPECT_EQ(form.ClientHeight(), 517);
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Drumak_FORM_BITMAP");
    EXPECT_EQ(form.ImageBoard->Width(), 293);
    EXPECT_EQ(form.ImageBoard->Height(), 300);
    // Each row ties a box to its caption and highlight frame. The loop checks that every box
    // starts ticked with its frame shown, and that one user click hides the frame. Each box is
    // clicked once, so all end unticked, and nothing below reads them.
    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        ui::TShape* Frame;
    } flags[] = {
        {form.CheckBoxOSC, "CLOCK", form.ShapeOSC},          {form.CheckBoxRS232, "RS232", form.ShapeRS232},
        {form.CheckBoxLED, "LED x 18", form.ShapeLED},       {form.CheckBoxSeg7, "7-Segment x 4", form.ShapeSeg7},
        {form.CheckBoxButton, "Button x 4", form.ShapeButton}, {form.CheckBoxSwitch, "Switch x 10", form.ShapeSwitch},
        {form.CheckBoxPS2, "PS2", form.ShapePS2},            {form.CheckBoxSDCARD, "SDCARD", form.ShapeSDCARD},
        {form.CheckBoxVGA, "VGA", form.ShapeVGA},            {form.CheckBoxSRAM, "SRAM, 512KB", form.ShapeSRAM},
        {form.CheckBoxSDRAM, "SDRAM, 8MB", form.ShapeSDRAM}, {form.CheckBoxFlash, "FLASH, 4MB", form.ShapeFlash},
        {form.CheckBoxAudio, "Audio", form.ShapeAudio},      {form.CheckBoxSma, "SMA", form.ShapeSma},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.Box->Caption(), f.Caption);
        EXPECT_TRUE(f.Box->Checked()) << f.Caption;
        EXPECT_TRUE(f.Frame->Visible()) << f.Caption;
        f.Box->UserClick();
        EXPECT_FALSE(f.Frame->Visible()) << f.Caption;
    }
    // Both headers offer the same card list from GpioCardTexts and drop down eight rows. With no
    // card chosen at start, neither header frame shows.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), GpioCardTexts());
        EXPECT_EQ(combo->DropDownCount(), 8);
    }
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_FALSE(form.ShapeGpio1->Visible());
}

// Each record is written as default.cfg before the form opens. A taken record shows its project
// name "loaded" and NOVQ on header 1. A refused one (another board's id, a KVIR card, or card id
// 71) leaves the defaults "Drumak" and None.
TEST_F(DrumakForm, TakesOnlyRecordsItCanShow) {
    const struct {
        const char* What;
        u8 BoardId, Card0, Card1;
        bool Taken;
    } records[] = {
        {"its own", MAINBOARD_DRUMAK, DAUGHTER_VX8, DAUGHTER_NOVQ, true},
        {"Quenlo's record of the same size", MAINBOARD_QUENLO, 0, 0, false},
        {"a KVIR card on a header", MAINBOARD_DRUMAK, DAUGHTER_KVIR_DEFAULT, 0, false},
        {"an id that is no card", MAINBOARD_DRUMAK, 0, 71, false},
    };
    for (const auto& r : records) {
        DRUMAK_CONFIG c = DrumakDefaults();
        c.BoardId = r.BoardId;
        SetRecordText(c.szProjectName, "loaded");
        c.nGpioDaughterId[GPIO_0] = r.Card0;
        c.nGpioDaughterId[GPIO_1] = r.Card1;
        // When a main window exists from the previous case, it is moved to Elverin first, so each
        // case opens Drumak after its own file is written.
        if (main) main->ShowBoard(MAINBOARD_ELVERIN);
        test_support::WriteFile(DefaultCfg(), Bytes(c));
        TFormDrumak& form = Show();
        EXPECT_EQ(form.EditProjectName->Text(), r.Taken ? "loaded" : "Drumak") << r.What;
        EXPECT_EQ(form.ComboBoxGpio1->ItemIndex(), r.Taken ? int(NOVQ) : int(NONE)) << r.What;
    }
}

// Cards on both headers with the prefixes A_ and B_. Generation must raise no message box, and the
// settings file must name each header's clock pin under its own prefix.
TEST_F(DrumakForm, ProjectWithCardsOnBothHeaders) {
    TFormDrumak& form = Show();
    form.EditProjectName->UserType("drumak_cards");
    form.ComboBoxGpio0->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio0->UserType("A_");
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio1->UserType("B_");
    const std::string qpf = Generate(form, "Drumak");
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string qsf = Qsf(qpf);
    // Drumak names the card's pins as buses of their own.
    EXPECT_TRUE(Contains(qsf, "PIN_A13 -to A_GPIO_CLKIN[0]"));
    EXPECT_TRUE(Contains(qsf, "PIN_H12 -to B_GPIO_CLKIN[0]"));
    // Matched with its CRLF ending, so the line must be whole and end with a Windows line break.
    EXPECT_TRUE(Contains(qsf, "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"));
    ExpectToolsAccept(qpf);
}

}  // namespace
