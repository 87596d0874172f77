// The Yarlock form driven as a user drives it: the HSMC bank voltage chooses
// the card list, the cards' standard and the jumper warning.
#include "BoardFormTestSupport.h"
#include "boards/cyclone_v/UI_YARLOCK.h"

using namespace app_test;

namespace {

// Values for the voltage combo's `ItemIndex` and for `nHSMCVoltage`, in the order the combo lists
// them.
enum { V3V3 = 0, V2V5 = 1, V1V8 = 2, V1V5 = 3 };

const std::vector<u8> kLists[] = {
    {0, 17, 48, 49, 50},
    {0, 2, 3, 6, 7, 8, 10, 14, 17, 18, 19, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37},
    {0, 17},
    {0, 17},
};

// Shown as a warning box after the success box whenever the voltage is not 2.5 V; it uses bare
// `\n` line ends and is compared verbatim.
const char* const kWarning =
    "You have changed the default voltage level of HSMC interface. \n"
    "Please remember to change the shunt position on JP7 accordingly.\n\n"
    "Wanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";

// The expected record after `SetDefaults`; `Size` is a fixed 284 rather than `sizeof`, and a
// record with another size is refused on load.
YARLOCK_CONFIG Defaults() {
    YARLOCK_CONFIG c{};
    c.BoardId = MAINBOARD_YARLOCK;
    c.Size = 284;
    SetRecordText(c.szProjectName, "Yarlock");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bVGA = c.bDDR3 = c.bAudio = c.bIR = c.bSi5338 = c.bTemperature = 1;
    // 1 is the 2.5 V default.
    c.nHSMCVoltage = 1;
    return c;
}

std::vector<std::string> Names(const std::vector<u8>& ids) {
    std::vector<std::string> names;
    for (u8 id : ids) names.push_back(TDaughterBoard::BoardName(id));
    return names;
}

// Finds the item by display name, since the same card sits at different positions in the different
// lists.
int ItemOf(const ui::TComboBox* combo, u8 card) { return combo->Items().IndexOf(TDaughterBoard::BoardName(card)); }

class YarlockForm : public BoardFormTest {
protected:
    TFormYarlock& Show() { return BoardFormTest::Show<TFormYarlock>(MAINBOARD_YARLOCK); }
    // Exactly the frame of the chosen voltage is shown.
    static void ExpectVoltageFrame(const TFormYarlock& form, int voltage) {
        // The order matches the voltage enum, so index `v` is the frame for voltage `v`.
        const ui::TShape* frames[] = {form.ShapeHsmc3V3, form.ShapeHsmc2V5, form.ShapeHsmc1V8, form.ShapeHsmc1V5};
        for (int v = 0; v < 4; ++v) EXPECT_EQ(frames[v]->Visible(), v == voltage) << frames[v]->Name();
    }
};

TEST_F(YarlockForm, StartsWithItsDefaults) {
    TFormYarlock& form = Show();
    YARLOCK_CONFIG record{};
    // Filling with 0x5a makes any byte `SetDefaults` leaves untouched show up in the comparison.
    std::memset(&record, 0x5a, sizeof record);
    form.SetDefaults(record);
    EXPECT_EQ(Bytes(record), Bytes(Defaults()));

    EXPECT_EQ(form.EditProjectName->Text(), "Yarlock");
    const struct {
        ui::TCheckBox* Box;
        const char* Caption;
        ui::TShape* Frame;
    } groups[] = {
        {form.CheckBoxOSC, "CLOCK", form.ShapeOSC},
        {form.CheckBoxLED, "LED x 4", form.ShapeLED},
        {form.CheckBoxButton, "Button x 4, Reset", form.ShapeButton},
        {form.CheckBoxSwitch, "Switch x 4", form.ShapeSwitch},
        {form.CheckBoxVGA, "VGA", form.ShapeVGA},
        {form.CheckBoxDDR3, "DDR3", form.ShapeDDR3},
        {form.CheckBoxAudio, "Audio", form.ShapeAudio},
        {form.CheckBoxIR, "IR Receiver", form.ShapeIR},
        {form.CheckBoxSi5338, "Si5338 I2C", form.ShapeSi5338},
        {form.CheckBoxTemperature, "Temperature", form.ShapeTemperature},
    };
    // Each group starts ticked with its frame shown, and unticking hides the frame; the groups
    // stay unticked for the rest of this test.
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Caption);
        EXPECT_EQ(g.Box->Caption(), g.Caption);
        EXPECT_TRUE(g.Box->Checked());
        EXPECT_TRUE(g.Frame->Visible());
        g.Box->UserClick();
        EXPECT_FALSE(g.Frame->Visible());
    }
    EXPECT_EQ(form.ComboBoxHsmcVol->Items().Items(),
              (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(form.ComboBoxHsmcVol->ItemIndex(), V2V5);
    ExpectVoltageFrame(form, V2V5);
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names(kLists[V2V5]));
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ShapeIR->Pen().Style, ui::psDot);
    EXPECT_EQ(form.ShapeHsmc2V5->Pen().Style, ui::psDot);
    EXPECT_EQ(form.ShapeOSC->Pen().Width, 2);
    EXPECT_EQ(form.Caption(), "Cylone V Yarlock V1.0.1");
    EXPECT_EQ(form.LabelBoardName->Caption(), "Cylone V Yarlock Evaluation Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Yarlock_BITMAP");
    // The list for 2.5 V is the form's own setting object.
    EXPECT_EQ(form.GetHsmcList(V2V5), &form.m_Setting);
    for (int v = 0; v < 4; ++v) EXPECT_EQ(form.GetHsmcList(v)->m_nDaughterCount, int(kLists[v].size()));
    // A voltage outside 0 to 3 falls back to the form's own setting object.
    EXPECT_EQ(form.GetHsmcList(9), &form.m_Setting);
}

TEST_F(YarlockForm, TheVoltageChoosesTheCardList) {
    TFormYarlock& form = Show();
    form.ComboBoxHSMC->UserSelect(ItemOf(form.ComboBoxHSMC, DAUGHTER_DVI));
    form.EditPrefixHSMC->UserType("dvi_");
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ImageHSMC->Picture().Name(), "DVI_80_BITMAP");
    // A list without the card: None, the frame and the picture go, the
    // prefix stays.
    form.ComboBoxHsmcVol->UserSelect(V3V3);
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names(kLists[V3V3]));
    // The drop-down height follows the new list's five entries.
    EXPECT_EQ(form.ComboBoxHSMC->DropDownCount(), 5);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    EXPECT_FALSE(form.ImageHSMC->Visible());
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "dvi_");
    ExpectVoltageFrame(form, V3V3);
    // A card every list holds stays.
    form.ComboBoxHSMC->UserSelect(ItemOf(form.ComboBoxHSMC, DAUGHTER_BRQ_HSMC));
    // The card's position differs between lists, so each step reads the selected name rather than
    // an index; the loop ends back at 2.5 V.
    for (int v : {V1V8, V1V5, V2V5}) {
        form.ComboBoxHsmcVol->UserSelect(v);
        EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names(kLists[v]));
        EXPECT_EQ(form.ComboBoxHSMC->Items()[form.ComboBoxHSMC->ItemIndex()],
                  TDaughterBoard::BoardName(DAUGHTER_BRQ_HSMC));
        EXPECT_TRUE(form.ShapeHSMC->Visible());
        ExpectVoltageFrame(form, v);
    }
}

TEST_F(YarlockForm, GeneratesWithTheBankStandardAndTheJumperWarning) {
    TFormYarlock& form = Show();
    // 2.5 V with the transceiver card and no prefix: "HSMC_", the reference
    // clock with its termination, no warning.
    form.ComboBoxHSMC->UserSelect(ItemOf(form.ComboBoxHSMC, DAUGHTER_HSMC_DEFAULT_XCVR));
    const std::string xcvr = Generate(form.ButtonGen, "Yarlock", "Yarlock");
    // At the default voltage the success box comes alone.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(xcvr)});
    std::string qsf = Qsf(xcvr);
    EXPECT_TRUE(Contains(qsf, "XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to HSMC_REF_CLK_p"));
    EXPECT_TRUE(Contains(qsf, "PIN_J14 -to HSMC_CLK_IN0"));
    EXPECT_TRUE(Contains(qsf, "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to HSMC_CLK_IN0"));
    EXPECT_EQ(ProjectPassesTheOutsideTools(xcvr).Clocks, 5);

    // 1.8 V: the card in 1.8 V, then the warning after the success box.
    boxes.Clear();
    // The voltage is set before the card, because the card must be picked from the 1.8 V list.
    form.ComboBoxHsmcVol->UserSelect(V1V8);
    form.ComboBoxHSMC->UserSelect(ItemOf(form.ComboBoxHSMC, DAUGHTER_BRQ_HSMC));
    form.EditPrefixHSMC->UserType("brq_");
    form.EditProjectName->UserType("low_volt");
    const std::string low = Generate(form.ButtonGen, "Yarlock", "low_volt");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(low), kWarning}));
    // The second box must also have the warning type, not just the warning text.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].Type, platform::MsgType::Warning);
    qsf = Qsf(low);
    EXPECT_TRUE(Contains(qsf, "IO_STANDARD \"1.8 V\" -to brq_"));
    EXPECT_FALSE(Contains(qsf, "HSMC_REF_CLK_p"));
    // Without the transceiver card's `HSMC_REF_CLK_p` the tools count 4 clocks instead of 5.
    EXPECT_EQ(ProjectPassesTheOutsideTools(low).Clocks, 4);

    // 3.3 V keeps the card, which every list holds, in the new standard.
    boxes.Clear();
    form.ComboBoxHsmcVol->UserSelect(V3V3);
    const std::string high = Generate(form.ButtonGen, "Yarlock", "low_volt");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Success(high), kWarning}));
    // At 3.3 V the card's pins take the "3.3-V LVTTL" standard instead of the 1.8 V one.
    EXPECT_TRUE(Contains(Qsf(high), "IO_STANDARD \"3.3-V LVTTL\" -to brq_"));
    EXPECT_FALSE(Contains(Qsf(high), "IO_STANDARD \"1.8 V\" -to brq_"));
}

TEST_F(YarlockForm, LoadsOnlyRecordsItCanShow) {
    YARLOCK_CONFIG stored = Defaults();
    SetRecordText(stored.szProjectName, "stored");
    stored.nHSMCDaughterId = DAUGHTER_DVI;
    SetRecordText(stored.szHSMCPrefixName, "dvi_");
    // Written before `Show`, so the form picks up this record when it starts.
    test_support::WriteFile(DefaultCfg(), Bytes(stored));
    TFormYarlock& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "stored");
    EXPECT_EQ(form.ComboBoxHsmcVol->ItemIndex(), V2V5);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), ItemOf(form.ComboBoxHSMC, DAUGHTER_DVI));
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "dvi_");
    EXPECT_TRUE(form.ShapeHSMC->Visible());

    YARLOCK_CONFIG bv = stored;
    bv.nHSMCVoltage = V3V3;
    bv.nHSMCDaughterId = DAUGHTER_BRQ_VX8_BOTH;
    SetRecordText(bv.szProjectName, "three_volt");
    test_support::WriteFile(dir / "bv.cfg", Bytes(bv));
    script().ChooseFile(dir / "bv.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "three_volt");
    EXPECT_EQ(form.ComboBoxHsmcVol->ItemIndex(), V3V3);
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names(kLists[V3V3]));
    // Index 4 is the last entry of the five-entry 3.3 V list, after the form has swapped its list
    // to match the loaded voltage.
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 4);
    ExpectVoltageFrame(form, V3V3);

    // Each entry spoils one field of a record that would otherwise load; captureless lambdas turn
    // into the plain function pointer.
    struct Refused {
        const char* What;
        void (*Spoil)(YARLOCK_CONFIG&);
    } refused[] = {
        {"voltage 4", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = 4; }},
        {"voltage -1", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = -1; }},
        {"a card outside its voltage's list", [](YARLOCK_CONFIG& r) { r.nHSMCVoltage = V1V5; }},
        {"a GPIO card", [](YARLOCK_CONFIG& r) { r.nHSMCDaughterId = DAUGHTER_GPIO_DEFAULT; }},
        {"Zephane's board id", [](YARLOCK_CONFIG& r) { r.BoardId = MAINBOARD_ZEPHANE; }},
        {"another size field", [](YARLOCK_CONFIG& r) { r.Size = 404; }},
    };
    // Every refused load must keep the "three_volt" record in the form and show no box.
    for (const Refused& r : refused) {
        YARLOCK_CONFIG other = stored;
        SetRecordText(other.szProjectName, "other");
        r.Spoil(other);
        test_support::WriteFile(dir / "other.cfg", Bytes(other));
        script().ChooseFile(dir / "other.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "three_volt") << r.What;
    }
    EXPECT_TRUE(boxes.Texts().empty());

    // Exit leaves the voltage, the card and the prefix in "default.cfg".
    form.ButtonExit->UserClick();
    // Exit writes the "three_volt" record back unchanged.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), Bytes(bv));
}

}  // namespace
