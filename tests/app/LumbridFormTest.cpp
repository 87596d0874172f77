// The Lumbrid form driven as a user drives it: the two bank voltages with the
// card lists they choose, the GPIO header below 3.3 V, saving and loading,
// generating with the jumper warning, and leaving.
#include <filesystem>

#include "FormProjectChecks.h"
#include "boards/cyclone_iv/UI_LUMBRID.h"

using namespace app_test;

namespace {

// Item indices of both voltage combos, also stored as-is in nGpioVoltage and nHSMCVoltage.
enum { V3V3 = 0, V2V5 = 1, V1V8 = 2, V1V5 = 3 };

// Appended after a blank line to each jumper notice, and matched exactly as the form shows it.
const char* const kWarningTail =
    "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage level.";

// Display names of the given ids, in the given order, for comparing whole combo lists.
std::vector<std::string> Names(std::initializer_list<u8> ids) {
    std::vector<std::string> names;
    for (u8 id : ids) names.push_back(TDaughterBoard::BoardName(id));
    return names;
}

// The record of the form's defaults.
LUMBRID_CONFIG Defaults() {
    LUMBRID_CONFIG c{};
    c.BoardId = MAINBOARD_LUMBRID;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Lumbrid");
    // Relies on the 22 flag bytes being contiguous from bOSC. The 22 bound flag boxes checked in
    // StartsWithItsDefaults match this count.
    std::memset(&c.bOSC, 1, 22);
    // These match the items marked "(Default)" in the two voltage combos.
    c.nGpioVoltage = V3V3;
    c.nHSMCVoltage = V2V5;
    return c;
}

class LumbridFormTest : public AppTest {
protected:
    // Calls ShowBoard every time, so it also brings the form back after main has moved to another
    // board.
    TFormLumbrid& Show() {
        if (!main) Start();
        main->ShowBoard(MAINBOARD_LUMBRID);
        auto* form = dynamic_cast<TFormLumbrid*>(main->m_pFormLumbrid);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    std::string Generate(TFormLumbrid& form) { return GenerateThroughForm(form, script(), dir.Path(), "Lumbrid"); }
    // Selects a card by its display text.
    static void Choose(ui::TComboBox* combo, u8 card) {
        // Looks the card up by display text; card 0 is the "None" item rather than BoardName(0). A
        // failed ASSERT returns only from Choose, so the calling test goes on.
        const int item = combo->Items().IndexOf(card == 0 ? "None" : TDaughterBoard::BoardName(card));
        ASSERT_GE(item, 0) << int(card);
        combo->UserSelect(item);
    }
    // Collects the visible voltage marks in a fixed order: GPIO then HSMC, each from 3.3 V down to
    // 1.5 V. Comparisons below rely on that order.
    static std::vector<const ui::TShape*> VisibleMarks(const TFormLumbrid& f) {
        std::vector<const ui::TShape*> shown;
        for (const ui::TShape* s : {f.ShapeGpio3V3, f.ShapeGpio2V5, f.ShapeGpio1V8, f.ShapeGpio1V5, f.ShapeHsmc3V3,
                                    f.ShapeHsmc2V5, f.ShapeHsmc1V8, f.ShapeHsmc1V5})
            if (s->Visible()) shown.push_back(s);
        return shown;
    }
};

TEST_F(LumbridFormTest, StartsWithItsDefaults) {
    TFormLumbrid& form = Show();
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(Defaults()));
    EXPECT_EQ(form.Caption(), "Varvel Lumbrid Quillon V 2.0.1");
    EXPECT_EQ(form.ClientWidth(), 788);
    EXPECT_EQ(form.ClientHeight(), 613);
    EXPECT_EQ(form.Color(), ui::RGBColor(235, 233, 237));
    EXPECT_EQ(form.LabelBoardName->Caption(), "Lumbrid FPGA Board");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Lumbrid_400_BITMAP");
    EXPECT_EQ(form.ButtonSave->Caption(), "Save Setting...");
    EXPECT_EQ(form.ButtonLoad->Caption(), "Load Setting...");
    EXPECT_TRUE(form.ButtonExit->Default());
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    EXPECT_EQ(form.EditProjectName->Text(), "Lumbrid");
    for (ui::TEdit* edit : {form.EditProjectName, form.EditPrefixGpio, form.EditPrefixHSMC})
        EXPECT_EQ(edit->MaxLength(), 127) << edit->Name();

    EXPECT_EQ(form.ComboBoxGpioVol->Items().Items(),
              (std::vector<std::string>{"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"}));
    EXPECT_EQ(form.ComboBoxHsmcVol->Items().Items(),
              (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(form.ComboBoxGpioVol->ItemIndex(), V3V3);
    EXPECT_EQ(form.ComboBoxHsmcVol->ItemIndex(), V2V5);
    // The GPIO header list, used only at 3.3 V; below that the combo is disabled.
    EXPECT_EQ(form.ComboBoxGpio->Items().Items(), Names({0, 1, 12, 13, 46, 52, 53}));
    EXPECT_TRUE(form.ComboBoxGpio->Enabled());
    EXPECT_EQ(form.ComboBoxGpio->DropDownCount(), 7);
    EXPECT_TRUE(form.ComboBoxGpio->OnClick != nullptr && form.ComboBoxGpio->OnChange != nullptr);
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(),
              Names({0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36}));
    EXPECT_EQ(form.ComboBoxHSMC->DropDownCount(), 18);
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), 0);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);

    // The card lists by voltage: the 2.5 V one is the form's own.
    EXPECT_EQ(form.GetHsmcList(V2V5), &form.m_Setting);
    EXPECT_EQ(form.GetHsmcList(7), &form.m_Setting);
    EXPECT_EQ(form.GetHsmcList(-1), &form.m_Setting);
    // Indexed by voltage. The 2.5 V slot is left empty because the loop skips it, that list having
    // been checked above.
    const std::vector<u8> lists[] = {{0, 17, 48, 49, 50}, {}, {0, 17}, {0, 17}};
    for (int v : {V3V3, V1V8, V1V5}) {
        const auto* list = form.GetHsmcList(v);
        EXPECT_EQ(std::vector<u8>(list->m_DaughterId, list->m_DaughterId + list->m_nDaughterCount), lists[v]) << v;
    }

    // Every bound flag box starts checked, matching the 22 flag bytes set to 1 in Defaults.
    for (ui::TCheckBox* box : form.BoundControls().Flags) EXPECT_TRUE(box->Checked()) << box->Name();
    EXPECT_EQ(form.BoundControls().Flags.size(), 22u);
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeLED, form.ShapeLEDG8, form.ShapeSeg7, form.ShapeEJTAG,
                              form.ShapeTvDecode, form.ShapeEthernet1})
        EXPECT_TRUE(frame->Visible()) << frame->Name();
    EXPECT_FALSE(form.ShapeGpio->Visible());
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    EXPECT_FALSE(form.ImageGpio->Visible());
    EXPECT_EQ(VisibleMarks(form), (std::vector<const ui::TShape*>{form.ShapeGpio3V3, form.ShapeHsmc2V5}));
    EXPECT_EQ(form.ShapeGpio3V3->Pen().Color, ui::clLime);
    EXPECT_EQ(form.Image1->Picture().Name(), "Lumbrid_Voltage_BITMAP");

    // Unchecking LED hides both of its frames.
    form.CheckBoxLED->UserClick();
    EXPECT_FALSE(form.ShapeLED->Visible());
    EXPECT_FALSE(form.ShapeLEDG8->Visible());
}

TEST_F(LumbridFormTest, TheVoltagesChooseTheCardListsAndKeepTheCards) {
    TFormLumbrid& form = Show();
    // A card every HSMC list holds stays through every voltage.
    Choose(form.ComboBoxHSMC, DAUGHTER_BRQ_HSMC);
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    for (int v : {V3V3, V1V8, V1V5, V2V5}) {
        form.ComboBoxHsmcVol->UserSelect(v);
        EXPECT_EQ(form.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(DAUGHTER_BRQ_HSMC)) << v;
        EXPECT_EQ(form.ComboBoxHSMC->Items().Count(), v == V3V3 ? 5 : v == V2V5 ? 18 : 2) << v;
        EXPECT_TRUE(form.ShapeHSMC->Visible());
        EXPECT_EQ(form.ImageHSMC->Picture().Name(), "VN6_80_BITMAP");
    }
    form.ComboBoxHsmcVol->UserSelect(V3V3);
    EXPECT_EQ(form.ComboBoxHSMC->Items().Items(), Names({0, 17, 48, 49, 50}));
    EXPECT_EQ(VisibleMarks(form), (std::vector<const ui::TShape*>{form.ShapeGpio3V3, form.ShapeHsmc3V3}));

    // A card the new list lacks gives way to None, with its picture and frame.
    form.ComboBoxHsmcVol->UserSelect(V2V5);
    Choose(form.ComboBoxHSMC, DAUGHTER_HSMC_DEFAULT);
    form.EditPrefixHSMC->UserType("H_");
    form.ComboBoxHsmcVol->UserSelect(V3V3);
    EXPECT_EQ(form.ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_FALSE(form.ShapeHSMC->Visible());
    EXPECT_FALSE(form.ImageHSMC->Visible());
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "H_");  // the prefix edit keeps its text

    // The GPIO voltage leaves the HSMC card alone; below 3.3 V the header
    // shows None, disabled, and gets the last card back at 3.3 V.
    Choose(form.ComboBoxHSMC, 48);
    Choose(form.ComboBoxGpio, DAUGHTER_VX8);
    EXPECT_TRUE(form.ShapeGpio->Visible());
    // Below 3.3 V the GPIO combo is disabled at None, but its prefix edit stays enabled.
    for (int v : {V2V5, V1V8, V1V5}) {
        form.ComboBoxGpioVol->UserSelect(v);
        EXPECT_FALSE(form.ComboBoxGpio->Enabled()) << v;
        EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), 0);
        EXPECT_FALSE(form.ShapeGpio->Visible());
        EXPECT_FALSE(form.ImageGpio->Visible());
        EXPECT_TRUE(form.EditPrefixGpio->Enabled());
        EXPECT_EQ(form.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(48));
        EXPECT_TRUE(form.ShapeHSMC->Visible());
    }
    // The loop ended at 1.5 V, so that GPIO mark is the one shown.
    EXPECT_EQ(VisibleMarks(form), (std::vector<const ui::TShape*>{form.ShapeGpio1V5, form.ShapeHsmc3V3}));
    // Back at 3.3 V the form restores VX8, the card chosen before the voltage dropped.
    form.ComboBoxGpioVol->UserSelect(V3V3);
    EXPECT_TRUE(form.ComboBoxGpio->Enabled());
    EXPECT_EQ(form.ComboBoxGpio->Text(), TDaughterBoard::BoardName(DAUGHTER_VX8));
    EXPECT_EQ(form.ImageGpio->Picture().Name(), "VX8_80_BITMAP");
    EXPECT_TRUE(form.ShapeGpio->Visible());
}

TEST_F(LumbridFormTest, SavesAndLoadsItsRecord) {
    TFormLumbrid& form = Show();
    form.EditProjectName->UserType("banks");
    form.CheckBoxUSB->UserClick();
    form.ComboBoxGpioVol->UserSelect(V1V8);
    form.EditPrefixGpio->UserType("G_");
    form.ComboBoxHsmcVol->UserSelect(V1V8);
    Choose(form.ComboBoxHSMC, DAUGHTER_BRQ_HSMC);
    form.EditPrefixHSMC->UserType("P_");
    // The dialog answers with a path inside a subdirectory, which must exist before Save.
    std::filesystem::create_directory(dir / "sets");
    script().ChooseFile(dir / "sets/banks.cfg");
    form.ButtonSave->UserClick();

    LUMBRID_CONFIG expected = Defaults();
    SetRecordText(expected.szProjectName, "banks");
    expected.bUSB = 0;
    expected.nGpioVoltage = V1V8;
    expected.nGpioDaughterId = 0;  // no card of its own below 3.3 V
    SetRecordText(expected.szGpioPrefixName, "G_");
    expected.nHSMCVoltage = V1V8;
    expected.nHSMCDaughterId = DAUGHTER_BRQ_HSMC;
    SetRecordText(expected.szHSMCPrefixName, "P_");
    EXPECT_EQ(test_support::ReadFile(dir / "sets/banks.cfg"), Bytes(expected));

    // Back to the defaults by hand, then the file again.
    form.ComboBoxGpioVol->UserSelect(V3V3);
    form.ComboBoxHsmcVol->UserSelect(V2V5);
    form.ComboBoxHSMC->UserSelect(0);
    form.EditProjectName->UserType("other");
    script().ChooseFile(dir / "sets/banks.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "banks");
    EXPECT_FALSE(form.CheckBoxUSB->Checked());
    EXPECT_EQ(form.ComboBoxGpioVol->Text(), "1.8 V");
    // At 1.8 V the header is disabled and shows None, as when chosen by hand.
    EXPECT_FALSE(form.ComboBoxGpio->Enabled());
    EXPECT_EQ(form.ComboBoxGpio->ItemIndex(), 0);
    EXPECT_EQ(form.EditPrefixGpio->Text(), "");  // the stored card is none
    EXPECT_EQ(form.ComboBoxHsmcVol->Text(), "1.8 V");
    EXPECT_EQ(form.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(DAUGHTER_BRQ_HSMC));
    EXPECT_EQ(form.EditPrefixHSMC->Text(), "P_");
    EXPECT_TRUE(form.ShapeHSMC->Visible());
    EXPECT_EQ(form.ImageHSMC->Picture().Name(), "VN6_80_BITMAP");
    EXPECT_EQ(VisibleMarks(form), (std::vector<const ui::TShape*>{form.ShapeGpio1V8, form.ShapeHsmc1V8}));

    // Records the form cannot show are not loaded, and nothing is said.
    struct Refused {
        const char* What;
        void (*Spoil)(LUMBRID_CONFIG&);
    } refused[] = {
        {"GPIO voltage 4", [](LUMBRID_CONFIG& c) { c.nGpioVoltage = 4; }},
        {"GPIO voltage -1", [](LUMBRID_CONFIG& c) { c.nGpioVoltage = -1; }},
        {"HSMC voltage 4", [](LUMBRID_CONFIG& c) { c.nHSMCVoltage = 4; }},
        {"a card of another voltage", [](LUMBRID_CONFIG& c) { c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT; }},
        {"an HSMC card on the header", [](LUMBRID_CONFIG& c) { c.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT; }},
        {"another board", [](LUMBRID_CONFIG& c) { c.BoardId = MAINBOARD_FENWYR; }},
        {"another size", [](LUMBRID_CONFIG& c) { c.Size = 404; }},
    };
    for (const Refused& r : refused) {
        LUMBRID_CONFIG bad = Defaults();
        SetRecordText(bad.szProjectName, "bad");
        bad.nHSMCVoltage = V1V8;
        bad.nHSMCDaughterId = DAUGHTER_BRQ_HSMC;
        r.Spoil(bad);
        test_support::WriteFile(dir / "sets/bad.cfg", Bytes(bad));
        script().ChooseFile(dir / "sets/bad.cfg");
        form.ButtonLoad->UserClick();
        EXPECT_EQ(form.EditProjectName->Text(), "banks") << r.What;
    }
    // The first 404 bytes make a file shorter than the record.
    test_support::WriteFile(dir / "sets/short.cfg", Bytes(expected).substr(0, 404));
    script().ChooseFile(dir / "sets/short.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(form.EditProjectName->Text(), "banks");
    // boxes was never cleared in this test, so none of its saves or loads showed any box.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(LumbridFormTest, GenerateWarnsAboutTheJumpersAfterTheSuccessBox) {
    TFormLumbrid& form = Show();
    // The notice depends on which voltage leaves its default: GPIO off 3.3 V names JP6, HSMC off
    // 2.5 V names JP7, and both together names both jumpers.
    struct Case {
        int Gpio, Hsmc;
        const char* Notice;  // "" none
    } cases[] = {
        {V3V3, V2V5, ""},
        {V1V8, V2V5,
         "You have changed the default voltage level of GPIO expansion header. \nPlease remember to change the shunt "
         "position on JP6 accordingly."},
        {V3V3, V1V5,
         "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt "
         "position on JP7 accordingly."},
        {V2V5, V3V3,
         "You have changed the default voltage level of GPIO and HSMC interface. \nPlease remember to change the "
         "shunt position on JP6 and JP7 accordingly."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        boxes.Clear();
        // A different project name per case keeps each generation's files apart.
        form.EditProjectName->UserType(platform::Format("jumpers_%d", n++));
        form.ComboBoxGpioVol->UserSelect(c.Gpio);
        form.ComboBoxHsmcVol->UserSelect(c.Hsmc);
        const std::string qpf = Generate(form);
        std::vector<std::string> expected = {SuccessText(qpf)};
        // The warning is expected after the success box, never before it.
        if (*c.Notice) expected.push_back(std::string(c.Notice) + kWarningTail);
        EXPECT_EQ(boxes.Texts(), expected);
        if (*c.Notice) {
            EXPECT_EQ(boxes.Boxes().at(1).Type, platform::MsgType::Warning);
        }
    }
}

TEST_F(LumbridFormTest, GenerateForcesTheVoltagesGpioCardAndTheHsmcDefaultPrefix) {
    TFormLumbrid& form = Show();
    // GPIO at 1.8 V with a prefix: the voltage's own card under that prefix.
    form.EditProjectName->UserType("gpio_1v8");
    form.ComboBoxGpioVol->UserSelect(V1V8);
    form.EditPrefixGpio->UserType("G_");
    // No GPIO card was chosen (the combo is disabled at 1.8 V), yet the .qsf holds header pins
    // under G_, and HEX7 takes the 1.8 V standard too.
    std::string qpf = Generate(form);
    std::string qsf = ProjectFile(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_AB22 -to G_GPIO[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "IO_STANDARD \"1.8 V\" -to G_GPIO[0]\r\n"));
    EXPECT_TRUE(Contains(qsf, "IO_STANDARD \"1.8 V\" -to HEX7[0]\r\n"));
    // The form's record is not the generation's.
    EXPECT_EQ(form.m_Setting.m_Config.nGpioDaughterId, 0);
    EXPECT_EQ(boxes.Texts().size(), 2u);  // the success box and the JP6 warning

    boxes.Clear();
    // HSMC Default without a prefix takes "HSMC_"; a typed prefix wins.
    form.ComboBoxGpioVol->UserSelect(V3V3);
    // Both voltages are now at their defaults, so the generations below show no jumper warning.
    Choose(form.ComboBoxHSMC, DAUGHTER_HSMC_DEFAULT);
    for (const char* prefix : {"", "X"}) {
        form.EditProjectName->UserType(*prefix ? "hsmc_x" : "hsmc_default");
        form.EditPrefixHSMC->UserType(prefix);
        qpf = Generate(form);
        qsf = ProjectFile(qpf, ".qsf");
        const std::string used = *prefix ? "X" : "HSMC_";
        EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_AD28 -to " + used)) << used;
        EXPECT_TRUE(Contains(qsf, "IO_STANDARD \"2.5 V\" -to KEY[0]\r\n"));
        EXPECT_TRUE(Contains(ProjectFile(qpf, ".v"), "I2C_SCLK"));
    }
    // boxes is not cleared inside the loop, so this counts both generations' boxes.
    EXPECT_EQ(boxes.Texts().size(), 2u);  // two success boxes, no warning
}

// Each bank voltage with a card on each port, generated through the form and
// accepted by the outside tools.
TEST_F(LumbridFormTest, ProjectsAtEveryBankVoltagePassTheOutsideTools) {
    TFormLumbrid& form = Show();
    struct Case {
        int Voltage;
        u8 GpioCard;  // chosen at 3.3 V; the voltage's own card below
        u8 HsmcCard;
        const char* Standard;
    } cases[] = {
        {V3V3, DAUGHTER_PUJ, 49, "3.3-V LVTTL"},
        {V2V5, 0, DAUGHTER_DVI, "2.5 V"},
        {V1V8, 0, DAUGHTER_BRQ_HSMC, "1.8 V"},
        {V1V5, 0, DAUGHTER_BRQ_HSMC, "1.5 V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Voltage);
        boxes.Clear();
        form.EditProjectName->UserType(platform::Format("banks_%d", c.Voltage));
        form.ComboBoxGpioVol->UserSelect(c.Voltage);
        form.ComboBoxHsmcVol->UserSelect(c.Voltage);
        // A GPIO card can be chosen only at 3.3 V; below that the form supplies the voltage's own
        // card.
        if (c.GpioCard) Choose(form.ComboBoxGpio, c.GpioCard);
        form.EditPrefixGpio->UserType("G_");
        Choose(form.ComboBoxHSMC, c.HsmcCard);
        form.EditPrefixHSMC->UserType("H_");
        const std::string qpf = Generate(form);
        // Guards the [0] index on the next line.
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts()[0], SuccessText(qpf));
        ExpectToolsAccept(qpf);
        const std::string qsf = ProjectFile(qpf, ".qsf");
        // Both banks share one voltage here, so SW[0]'s standard follows it; 3.3 V appears as
        // "3.3-V LVTTL".
        EXPECT_TRUE(Contains(qsf, std::string("IO_STANDARD \"") + c.Standard + "\" -to SW[0]\r\n"));
        // PIN_AB22 carries a G_ name at every voltage, whether from PUJ at 3.3 V or from the
        // forced card below it.
        EXPECT_TRUE(Contains(qsf, "set_location_assignment PIN_AB22 -to G_"));
        EXPECT_TRUE(Contains(qsf, "-to H_"));
    }
}

TEST_F(LumbridFormTest, ExitWritesDefaultCfgAndOtherEndsDoNot) {
    // Another board's "default.cfg" (another size) is not taken.
    test_support::WriteFile(DefaultCfg(), std::string(404, '\0'));
    TFormLumbrid& form = Show();
    EXPECT_EQ(form.EditProjectName->Text(), "Lumbrid");
    form.EditProjectName->UserType("left");
    form.ComboBoxHsmcVol->UserSelect(V1V5);
    Choose(form.ComboBoxHSMC, DAUGHTER_BRQ_HSMC);
    // Leaving the board otherwise writes nothing.
    main->ShowBoard(MAINBOARD_ELVERIN);
    // Still 404 bytes after switching boards, so leaving that way wrote nothing.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()).size(), 404u);

    TFormLumbrid& again = Show();
    again.EditProjectName->UserType("left");
    again.ComboBoxHsmcVol->UserSelect(V1V5);
    Choose(again.ComboBoxHSMC, DAUGHTER_BRQ_HSMC);
    // Exit returns true, ends the application, and writes the shown settings to default.cfg.
    EXPECT_TRUE(again.ButtonExit->UserClick());
    EXPECT_TRUE(ui::Application().Terminated());
    const LUMBRID_CONFIG saved = RecordOf<LUMBRID_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(saved.BoardId, MAINBOARD_LUMBRID);
    EXPECT_EQ(RecordText(saved.szProjectName), "left");
    EXPECT_EQ(saved.nHSMCVoltage, V1V5);
    EXPECT_EQ(saved.nHSMCDaughterId, DAUGHTER_BRQ_HSMC);
    // Ends this run. The next Show starts the application again, and the form reads the
    // default.cfg written by Exit.
    Stop();

    // The next start shows the stored HSMC card in its voltage's list.
    TFormLumbrid& shown = Show();
    EXPECT_EQ(shown.EditProjectName->Text(), "left");
    // The stored 1.5 V is applied before the card, so the BRQ card is found in the 1.5 V list.
    EXPECT_EQ(shown.ComboBoxHsmcVol->ItemIndex(), V1V5);
    EXPECT_EQ(shown.ComboBoxHSMC->Text(), TDaughterBoard::BoardName(DAUGHTER_BRQ_HSMC));
}

}  // namespace
