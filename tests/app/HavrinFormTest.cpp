// The Havrin form: its defaults and controls (the LED box drives two frames),
// the records it takes, and a project with cards whose shared I2C group is
// named after its users.
#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_HAVRIN.h"

using namespace app_test;
using namespace older_form;

namespace {

// The record a fresh Havrin form holds. Size is set to a literal rather than sizeof; the nineteen
// flags set are one for each of the nineteen boxes the first test lists, and every other field,
// headers included, stays zero.
HAVRIN_CONFIG HavrinDefaults() {
    HAVRIN_CONFIG c{};
    c.BoardId = MAINBOARD_HAVRIN;
    c.Size = 416;
    SetRecordText(c.szProjectName, "Havrin");
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bPS2 = c.bSDCARD = c.bVGA = c.bLCD = c.bSDRAM = 1;
    c.bFlash = c.bRS232 = c.bSRAM = c.bSma = c.bAudio = c.bEthernet = c.bIR = c.bTvDecode = c.bUSB = 1;
    return c;
}

class HavrinForm : public OlderFormTest {
protected:
    TFormHavrin& Show() { return Open<TFormHavrin>(MAINBOARD_HAVRIN); }
};

TEST_F(HavrinForm, StartsWithItsDefaults) {
    TFormHavrin& form = Show();
    // Compares the form's record in memory, not a saved file.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(HavrinDefaults()));
    EXPECT_EQ(form.Caption(), "Havrin");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Havrin FPGA Board");
    EXPECT_EQ(form.ClientWidth(), 793);
    EXPECT_EQ(form.ClientHeight(), 554);
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Havrin_FORM_BITMAP");
    // Each entry gives a box, its caption and the frames it drives; the LED box drives both
    // ShapeLED and ShapeLEDG8.
    ExpectFlagBoxes({
        {form.CheckBoxOSC, "CLOCK", {form.ShapeOSC}},
        {form.CheckBoxRS232, "RS232", {form.ShapeRS232}},
        {form.CheckBoxLED, "LED x 27", {form.ShapeLED, form.ShapeLEDG8}},
        {form.CheckBoxSeg7, "7-Segment x 8", {form.ShapeSeg7}},
        {form.CheckBoxButton, "Button x 4", {form.ShapeButton}},
        {form.CheckBoxSwitch, "Switch x 18", {form.ShapeSwitch}},
        {form.CheckBoxPS2, "PS2", {form.ShapePS2}},
        {form.CheckBoxSDCARD, "SDCARD", {form.ShapeSDCARD}},
        {form.CheckBoxVGA, "VGA", {form.ShapeVGA}},
        {form.CheckBoxLCD, "LCD", {form.ShapeLCD}},
        {form.CheckBoxSDRAM, "SDRAM, 8MB", {form.ShapeSDRAM}},
        {form.CheckBoxFlash, "FLASH, 4MB", {form.ShapeFlash}},
        {form.CheckBoxAudio, "Audio", {form.ShapeAudio}},
        {form.CheckBoxSma, "SMA", {form.ShapeSma}},
        {form.CheckBoxSRAM, "SRAM, 512K", {form.ShapeSRAM}},
        {form.CheckBoxEthernet, "Ethernet", {form.ShapeEthernet}},
        {form.CheckBoxUSB, "USB", {form.ShapeUSB}},
        {form.CheckBoxTvDecode, "TV Decoder", {form.ShapeTvDecode}},
        {form.CheckBoxIR, "IR", {form.ShapeIR}},
    });
    // Both headers offer the same card list.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1})
        EXPECT_EQ(combo->Items().Items(), GpioCardTexts());
    EXPECT_FALSE(form.ShapeGpio0->Visible());
}

// Each record is written as the default settings file and the form shown afresh; a taken record
// shows "loaded", a refused one leaves the default name "Havrin".
TEST_F(HavrinForm, TakesOnlyRecordsItCanShow) {
    const struct {
        const char* What;
        u8 BoardId, Card0;
        bool Taken;
    } records[] = {
        {"its own", MAINBOARD_HAVRIN, DAUGHTER_PUJ, true},
        {"Jostel's record of the same size", MAINBOARD_JOSTEL, 0, false},
        {"a DVI card on a header", MAINBOARD_HAVRIN, DAUGHTER_DVI, false},
    };
    for (const auto& r : records) {
        HAVRIN_CONFIG c = HavrinDefaults();
        c.BoardId = r.BoardId;
        SetRecordText(c.szProjectName, "loaded");
        // The Jostel row puts card 0 on GPIO-0, so only its board id differs from the taken row.
        c.nGpioDaughterId[GPIO_0] = r.Card0;
        // Showing another board first lets Show bring the Havrin form up again after the file
        // below is written.
        if (main) main->ShowBoard(MAINBOARD_ELVERIN);
        test_support::WriteFile(DefaultCfg(), Bytes(c));
        EXPECT_EQ(Show().EditProjectName->Text(), r.Taken ? "loaded" : "Havrin") << r.What;
    }
}

TEST_F(HavrinForm, ProjectWithCardsAndTheSharedI2cGroup) {
    TFormHavrin& form = Show();
    form.EditProjectName->UserType("havrin_cards");
    form.ComboBoxGpio0->UserSelect(VX8);
    form.EditPrefixGpio0->UserType("CAM_");
    form.ComboBoxGpio1->UserSelect(PUJ);
    const std::string qpf = Generate(form, "Havrin");
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string qsf = Qsf(qpf);
    // One I2C group is named after both of its users, audio and the TV decoder.
    EXPECT_TRUE(Contains(qsf, "# I2C for Audioand Tv-Decode\r\n"));
    EXPECT_TRUE(Contains(qsf, "PIN_l4 -to LCD_ON"));
    EXPECT_TRUE(Contains(qsf, "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"));
    // The pins of the card on GPIO-0 carry the prefix typed for it.
    EXPECT_TRUE(Contains(qsf, "-to CAM_"));
    ExpectToolsAccept(qpf);

    // The decoder alone still has the bus, under its own name.
    form.CheckBoxAudio->UserClick();
    form.EditProjectName->UserType("decoder_only");
    const std::string second = Qsf(Generate(form, "Havrin"));
    EXPECT_TRUE(Contains(second, "# I2C for Tv-Decode\r\n"));
    EXPECT_FALSE(Contains(second, "AUD_XCK"));
}

}  // namespace
