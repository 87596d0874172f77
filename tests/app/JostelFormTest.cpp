// The Jostel form: its defaults and controls (the LED box drives two frames),
// the records it takes, and a project with cards whose shared I2C group is
// named after its users.
#include "OlderFormSupport.h"
#include "boards/cyclone_iv/UI_JOSTEL.h"

using namespace app_test;
using namespace older_form;

namespace {

// Builds the record the form should hold when it opens. The {} zero-fills every byte, so fields
// and padding that are not set here must read as zero in the byte comparison. Size is written as a
// fixed value rather than taken from sizeof.
JOSTEL_CONFIG JostelDefaults() {
    JOSTEL_CONFIG c{};
    c.BoardId = MAINBOARD_JOSTEL;
    c.Size = 416;
    SetRecordText(c.szProjectName, "Jostel");
    // The three assignment chains set 21 flags to 1, one for each entry checked by ExpectFlagBoxes
    // below.
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bPS2 = c.bSDCARD = c.bVGA = c.bLCD = c.bSDRAM1 = 1;
    c.bSDRAM2 = c.bFlash = c.bRS232 = c.bSSRAM = c.bSma = c.bAudio = c.bEthernet = c.bIR = c.bTvDecode1 = 1;
    c.bTvDecode2 = c.bUSB = 1;
    return c;
}

class JostelForm : public OlderFormTest {
protected:
    // Opens the form through OlderFormTest::Open for the Jostel board id and returns a reference
    // to it.
    TFormJostel& Show() { return Open<TFormJostel>(MAINBOARD_JOSTEL); }
};

TEST_F(JostelForm, StartsWithItsDefaults) {
    TFormJostel& form = Show();
    // Comparing whole byte strings, not fields, also catches stray bytes in padding or in fields
    // these tests never name.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(JostelDefaults()));
    EXPECT_EQ(form.Caption(), "Jostel");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Jostel FPGA Board");
    EXPECT_EQ(form.ClientWidth(), 792);
    EXPECT_EQ(form.ClientHeight(), 553);
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Jostel_FORM_BITMAP");
    // Each entry gives a box, its caption and the frames the box shows or hides. LED is the only
    // entry with two frames, ShapeLED and ShapeLEDG8.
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
        {form.CheckBoxSDRAM1, "SDRAM_1, 32MB", {form.ShapeSDRAM1}},
        {form.CheckBoxSDRAM2, "SDRAM_2, 32MB", {form.ShapeSDRAM2}},
        {form.CheckBoxSSRAM, "SSRAM, 2MB", {form.ShapeSSRAM}},
        {form.CheckBoxFlash, "FLASH, 8MB", {form.ShapeFlash}},
        {form.CheckBoxAudio, "Audio", {form.ShapeAudio}},
        {form.CheckBoxSma, "SMA", {form.ShapeSma}},
        {form.CheckBoxUSB, "USB", {form.ShapeUSB}},
        {form.CheckBoxEthernet, "Ethernet", {form.ShapeEthernet}},
        {form.CheckBoxTvDecode1, "TV Decoder 1", {form.ShapeTvDecode1}},
        {form.CheckBoxTvDecode2, "TV Decoder 2", {form.ShapeTvDecode2}},
        {form.CheckBoxIR, "IR", {form.ShapeIR}},
    });
    // Both headers must offer the same card texts, in the same order.
    for (ui::TComboBox* combo : {form.ComboBoxGpio0, form.ComboBoxGpio1})
        EXPECT_EQ(combo->Items().Items(), GpioCardTexts());
    // The default record holds 0 for header 1's card, so its frame starts hidden.
    EXPECT_FALSE(form.ShapeGpio1->Visible());
}

TEST_F(JostelForm, TakesOnlyRecordsItCanShow) {
    // Each row changes only the board id and the card on header 1. A taken record shows "loaded"
    // as its project name; a refused one leaves the form at its default "Jostel".
    const struct {
        const char* What;
        u8 BoardId, Card1;
        bool Taken;
    } records[] = {
        {"its own", MAINBOARD_JOSTEL, DAUGHTER_FYR2, true},
        {"Havrin's record of the same size", MAINBOARD_HAVRIN, 0, false},
        {"an HSMC card on a header", MAINBOARD_JOSTEL, DAUGHTER_HSMC_DEFAULT, false},
    };
    for (const auto& r : records) {
        JOSTEL_CONFIG c = JostelDefaults();
        c.BoardId = r.BoardId;
        SetRecordText(c.szProjectName, "loaded");
        c.nGpioDaughterId[GPIO_1] = r.Card1;
        // Switching main to another board before writing default.cfg makes the next Show bring the
        // Jostel form up again, so it reads the file written just below.
        if (main) main->ShowBoard(MAINBOARD_ELVERIN);
        test_support::WriteFile(DefaultCfg(), Bytes(c));
        // The Havrin row matches the record size but is still refused, so the board id alone
        // decides. The HSMC row is refused because of the card id on a GPIO header.
        EXPECT_EQ(Show().EditProjectName->Text(), r.Taken ? "loaded" : "Jostel") << r.What;
    }
}

TEST_F(JostelForm, ProjectWithCardsAndTheSharedI2cGroup) {
    TFormJostel& form = Show();
    form.EditProjectName->UserType("jostel_cards");
    form.ComboBoxGpio0->UserSelect(NOVQ);
    form.EditPrefixGpio0->UserType("J0_");
    form.ComboBoxGpio1->UserSelect(GPIO_DEFAULT);
    form.EditPrefixGpio1->UserType("J1_");
    // Generate is expected to show no box. The .qsf checks below run on the project it returns.
    const std::string qpf = Generate(form, "Jostel");
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string qsf = Qsf(qpf);
    // With Audio and both decoders on, the comment line names all three I2C users. It is matched
    // exactly as written, CRLF included.
    EXPECT_TRUE(Contains(qsf, "# I2C for Audioand Tv-Decode 1 and 2\r\n"));
    EXPECT_TRUE(Contains(qsf, "PIN_AH14 -to J1_"));
    // This line needs the switches box checked (the default). The second project below drops it by
    // unchecking Switch.
    EXPECT_TRUE(Contains(qsf, "CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n"));
    ExpectToolsAccept(qpf);

    // Without the switches (AD25) no nCEO line; one decoder names the bus.
    form.CheckBoxSwitch->UserClick();
    // These clicks clear Audio and Tv Decoder 1, which were checked by default. That leaves
    // decoder 2 as the only I2C user, so the group is named after it alone.
    form.CheckBoxAudio->UserClick();
    form.CheckBoxTvDecode1->UserClick();
    form.EditProjectName->UserType("second_decoder");
    const std::string second = Qsf(Generate(form, "Jostel"));
    EXPECT_TRUE(Contains(second, "# I2C for Tv-Decode 2\r\n"));
    EXPECT_FALSE(Contains(second, "NCEO"));
}

}  // namespace
