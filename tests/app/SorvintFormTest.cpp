// Sorvint's placeholder form: the layout of a board form that does nothing.
#include "AppTestSupport.h"
#include "boards/stratix_iv/UI_SORVINT.h"

using namespace app_test;

namespace {

TEST_F(AppTest, SorvintShowsItsLayoutAndDoesNothing) {
    // A "default.cfg" is neither read nor written by the placeholder.
    test_support::WriteFile(DefaultCfg(), "left by another board");
    // The file is written before the app starts, so any read at startup would meet this text.
    Start();
    main->ShowBoard(MAINBOARD_SORVINT);
    auto* form = dynamic_cast<TFormSorvint*>(main->m_pFormSorvint);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(main->BoardForm(), form);
    EXPECT_EQ(form->Caption(), "Varvel Sorvint Quillon V0.1");
    EXPECT_EQ(form->ClientWidth(), 833);
    EXPECT_EQ(form->ClientHeight(), 742);
    EXPECT_EQ(form->BorderStyle(), ui::bsNone);
    EXPECT_EQ(form->ImageBoard->Picture().Name(), "Sorvint_400_BITMAP");
    // Not a form of the family: nothing is bound, built or generated.
    EXPECT_EQ(dynamic_cast<TBoardFormBase*>(form), nullptr);

    // The captions must match exactly, including the doubled spaces and the trailing space in
    // "CLOCK ".
    const std::vector<std::string> captions = {
        "LED x  8",        "Button x 4",    "SDCARD",        "CLOCK ",        "DIP Switch x 8",   "SMA",
        "Temperature",     "PCIe",          "DDR2 SODIMM_1", "SSRAM (2MB)",   "Fan Control",      "Ethernet x 4",
        "Flash (64MB)",    "EEPROM",        "Power Measurement", "USB OTG",   "DDR2 SODIMM_2",    "Sata Host 1",
        "Sata Host 2",     "Sata Device 1", "Sata Device 2", "Slide Switch x 4", "SEG7 x  2",     "Programmable PLL"};
    // The count is asserted first so that the indexed loop cannot run past either vector.
    ASSERT_EQ(form->CheckBoxes.size(), captions.size());
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form->CheckBoxes[i]->Caption(), captions[i]);
        EXPECT_FALSE(form->CheckBoxes[i]->Checked());
    }
    // Index 15 is "USB OTG", the only box carrying a hint.
    EXPECT_EQ(form->CheckBoxes[15]->Hint(), "High-Speed USB FIFO");
    EXPECT_EQ(form->GroupBox1->Caption(), "System Configuration");
    EXPECT_EQ(form->GroupBoxGpio->Caption(), "GPIO Expansion");
    EXPECT_EQ(form->GroupBoxHSMC->Caption(), "HSMC Expansion");
    EXPECT_EQ(form->GroupBoxPLL->Caption(), "Programmable PLL");
    const char* const titles[] = {"GPIO-0 Header", "GPIO-1 Header", "HSMC-A (Transceiver x 4)",
                                  "HSMC-B (Transceiver x 8)"};
    // The two GPIO headers and the two HSMC ports are checked alike: title, empty list, prefix
    // label and empty prefix.
    const TConnectorControls ports[] = {form->Gpio[0], form->Gpio[1], form->Hsmc[0], form->Hsmc[1]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ports[i].Title->Caption(), titles[i]);
        EXPECT_EQ(ports[i].Combo->Items().Count(), 0);
        EXPECT_EQ(ports[i].PrefixLabel->Caption(), "Prefix Name:");
        EXPECT_EQ(ports[i].Prefix->Text(), "");
    }
    for (ui::TComboBox* pll : form->ComboBoxPLL) {
        EXPECT_EQ(pll->Items().Count(), 0);
        EXPECT_EQ(pll->DropDownCount(), 15);
    }
    EXPECT_EQ(form->ComboBoxBoard->Items().Count(), 0);
    EXPECT_EQ(form->EditProjectName->Text(), "");
    EXPECT_EQ(form->ButtonSave->Caption(), "Save Setting...");
    EXPECT_EQ(form->ButtonExit->Caption(), "Exit");
    EXPECT_TRUE(form->ButtonExit->Default());

    // Every button, tick and choice does nothing beyond what the control shows.
    form->CheckBoxes[0]->UserClick();
    EXPECT_TRUE(form->CheckBoxes[0]->Checked());
    form->EditProjectName->UserType("typed");
    for (ui::TButton* button : {form->ButtonSave, form->ButtonLoad, form->ButtonGen, form->ButtonExit,
                                form->ButtonMainBoardSelect, form->ButtonDefaultSetting})
        EXPECT_TRUE(button->UserClick()) << button->Name();
    EXPECT_TRUE(script().Shown().empty());
    EXPECT_EQ(ui::Application().PendingMessages(), 0u);
    EXPECT_FALSE(ui::Application().Terminated());
    EXPECT_EQ(main->BoardForm(), form);
    EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));

    Stop();
    // The earlier text survives, proving that the placeholder wrote nothing on exit.
    EXPECT_EQ(test_support::ReadFile(DefaultCfg()), "left by another board");
}

}  // namespace
