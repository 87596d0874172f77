// The Strelk form driven as a user drives it: defaults and card lists, the
// programmable PLL, port HSMC-C as two GPIO headers with the GPIO dialog, the
// voltage picture, the prefix rules, Save and Load, the projects it generates
// with their notices, and "default.cfg" on Exit.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "AppTestSupport.h"
#include "boards/stratix_iv/CONFIG_STRELK.h"
#include "boards/stratix_iv/UI_STRELK.h"
#include "tests/generator/ToolChecks.h"

using namespace app_test;

namespace {

// Port indexes 0 to 5, used with ComboBoxHSMC, EditHSMC, ShapeHSMC, the record's nHSMCDaughterId
// and szHSMCPrefixName arrays, and the six voltage states. C (2) is the port that GPIO mode
// replaces with the two GPIO headers.
enum { A, B, C, D, E, F };
// Item indexes of ComboBoxHsmcGpio. The record's bHsmcGpio takes the same values: after MODE_GPIO
// is picked, UIToConfig writes 1. A loaded value of 2 is refused.
enum { MODE_HSMC = 0, MODE_GPIO = 1 };

// Daughter ids in the order the non-transceiver port combos list them, so a card's position here
// is its combo item index. Item 0 is id 0, which every port shows at start.
const std::vector<u8> kHsmcList = {0,  2,  6,  7,  8,  10, 14, 17, 18, 19, 27,
                                   28, 29, 31, 32, 33, 35, 36, 64, 63, 70};
// The list for transceiver ports. It holds every id of kHsmcList plus nine more (30 against 21),
// so the same card can sit at different positions. Choose must therefore look a card up in the
// list its port uses.
const std::vector<u8> kXcvrList = {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22, 23, 26,
                                   27, 28, 29, 31, 32, 33, 35, 36, 37, 68, 67, 66, 64, 63, 70};
// The eight cards the GPIO headers offer. Both dialog combos must show all of them, which is why
// their DropDownCount is 8.
const std::vector<u8> kGpioList = {0, 1, 11, 12, 13, 46, 52, 53};

// Exact box text expected when ports B and F carry the same card type under equal prefixes;
// compared whole, so any change to the wording breaks the match.
const char* const kHsmcClashBF =
    "HSMC-B and HSMC-F cannot have the same prefix name when both connect to the same type of daughter boards.";
// The matching box text for the two GPIO headers, shown when both take the same 40-pin card under
// one prefix.
const char* const kGpioClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// The record the form must produce as its defaults. Value-initialising zeroes every other field,
// which means variant 0, HSMC mode, no cards, empty prefixes, and the PLL, SMA, DDR3 and PCIe
// boxes off.
STRELK_CONFIG StrelkDefaults() {
    STRELK_CONFIG c{};
    c.BoardId = MAINBOARD_STRELK;
    // The record carries its own size. Loading refuses a record whose Size differs, such as 1184.
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Strelk");
    c.bOSC = c.bLED = c.bButton = c.bSwitch = c.bTemp = c.bFan = c.bSSRAM = c.bFlash = 1;
    // The defaults store index 4 for all three PLLs, even though the PLL combos start disabled at
    // item 0.
    c.nPllIndex[0] = c.nPllIndex[1] = c.nPllIndex[2] = 4;
    return c;
}

// Returns the combo item index of a card by a linear search of the given list. An unlisted card is
// reported as a test failure and yields 0, the first item, so the test can go on.
int Item(const std::vector<u8>& list, u8 card) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == card) return static_cast<int>(i);
    ADD_FAILURE() << "card " << int(card) << " is not listed";
    return 0;
}

// Maps ids to the names TDaughterBoard gives them, keeping list order, so the result can be
// compared item by item with a combo's items.
std::vector<std::string> Names(const std::vector<u8>& ids) {
    std::vector<std::string> names;
    for (u8 id : ids) names.push_back(TDaughterBoard::BoardName(id));
    return names;
}

// Copies the first m_nDaughterCount ids out of a config base's daughter array. The copy lets the
// form's lists be compared with the constant lists above.
std::vector<u8> ListOf(const TConfigBase<STRELK_CONFIG>& list) {
    return std::vector<u8>(list.m_DaughterId, list.m_DaughterId + list.m_nDaughterCount);
}

// One picture drawn on the voltage picture.
struct Drawn {
    // Name of the picture drawn; empty when the canvas op carried no picture.
    std::string Picture;
    // Top-left corner of the drawn picture, taken from the op's rectangle.
    int X, Y;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of drawings, order included.
    bool operator==(const Drawn&) const = default;
};
// Lets googletest print a Drawn as "name@x,y" when a comparison fails.
void PrintTo(const Drawn& d, std::ostream* os) { *os << d.Picture << "@" << d.X << "," << d.Y; }

// Reads back, in drawing order, every canvas op the voltage image holds. Each op is expected to be
// a picture, and only its name and top-left corner are kept.
std::vector<Drawn> Drawing(const TFormStrelk& form) {
    std::vector<Drawn> out;
    for (const ui::TCanvasOp& op : form.ImageVol->Canvas().Ops()) {
        EXPECT_EQ(op.Kind, ui::TCanvasOp::TKind::Picture);
        out.push_back({op.Picture ? op.Picture->Name() : "", op.Rect.Left, op.Rect.Top});
    }
    return out;
}

// The expected drawing: per port A..F its state (0 1.5 V .. 4 3.3 V).
std::vector<Drawn> ExpectedDrawing(const std::vector<int>& states) {
    // Jumper corner per port A..F. The jumper moves down 8 pixels per voltage state. For example,
    // E (index 4) at state 3 is drawn at (63, 25 + 24) = (63, 49).
    const int jumper[6][2] = {{91, 68}, {63, 68}, {35, 68}, {91, 25}, {63, 25}, {35, 25}};
    // The two LED x positions per port; every LED is drawn at y = 3.
    const int leds[6][2] = {{87, 79}, {71, 63}, {56, 48}, {41, 33}, {26, 18}, {10, 2}};
    std::vector<Drawn> out;
    // Per port the jumper comes first, then its LEDs, so the expected order matches what the form
    // draws.
    for (int p = 0; p < 6; ++p) {
        const int s = states[size_t(p)];
        out.push_back({"Strelk_VOL_JUMPER", jumper[p][0], jumper[p][1] + 8 * s});
        // States 1 and 3 light the first LED and states 2 and 3 the second; states 0 and 4 light
        // none. E at state 3 therefore draws LEDs at (26, 3) and (18, 3).
        if (s == 1 || s == 3) out.push_back({"Strelk_VOL_LED_ON", leds[p][0], 3});
        if (s == 3 || s == 2) out.push_back({"Strelk_VOL_LED_ON", leds[p][1], 3});
    }
    return out;
}

// Drives the form through the main window as a user would, with helpers for the port combos, the
// GPIO dialog and Generate.
class StrelkFormTest : public AppTest {
protected:
    // Starts the program, shows the board's form, and returns it as found through the main
    // window's m_pFormStrelk pointer.
    TFormStrelk& Show() {
        Start();
        main->ShowBoard(MAINBOARD_STRELK);
        auto* form = dynamic_cast<TFormStrelk*>(main->m_pFormStrelk);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Picks a card on a port from the port's list.
    static void Choose(TFormStrelk& form, int port, u8 card) {
        // Chooses the list by IsTransceiverPort so the item index matches what that port's combo
        // actually lists. UserSelect goes through the user path, so the form's change handlers
        // run.
        form.ComboBoxHSMC[port]->UserSelect(Item(TFormStrelk::IsTransceiverPort(port) ? kXcvrList : kHsmcList, card));
    }
    // Opens the GPIO dialog; the user picks the cards and prefixes (a card of
    // -1 or a null prefix is left alone, header 1 after header 0) and presses
    // OK or Cancel.
    void EditGpio(TFormStrelk& form, int card0, const char* prefix0, int card1, const char* prefix1, bool ok) {
        // The handler runs later, while ButtonGpio's click shows the dialog modally. It therefore
        // captures the arguments by value, and it must be registered before that click.
        script().AnswerModal([=](ui::TForm& f) {
            auto& dlg = dynamic_cast<TFormGPIO&>(f);
            EXPECT_TRUE(dlg.IsModal());
            if (card0 >= 0) {
                // The result of each user action is checked, so a control that does not take the
                // input fails the test at that point.
                EXPECT_TRUE(dlg.ComboBoxGpio0->UserSelect(Item(kGpioList, u8(card0))));
            }
            if (prefix0) {
                EXPECT_TRUE(dlg.EditPrefixGpio0->UserType(prefix0));
                // Enter typed after the prefix ends nothing: only OK does.
                EXPECT_TRUE(dlg.EditPrefixGpio0->SetFocus());
                EXPECT_FALSE(dlg.UserPressEnter());
                EXPECT_EQ(dlg.ModalResult(), ui::mrNone);
            }
            if (card1 >= 0) {
                EXPECT_TRUE(dlg.ComboBoxGpio1->UserSelect(Item(kGpioList, u8(card1))));
            }
            if (prefix1) {
                EXPECT_TRUE(dlg.EditPrefixGpio1->UserType(prefix1));
            }
            (ok ? dlg.ButtonOk : dlg.ButtonCancel)->UserClick();
            // The handler closes the dialog by clicking a button itself and returns mrNone.
            return ui::mrNone;
        });
        // This click shows the dialog and so runs the handler registered above.
        EXPECT_TRUE(form.ButtonGpio->UserClick());
    }
    // The save dialog is answered before Generate is clicked, with a path built from the project
    // name. For example, "coupled" gives dir/CodeGenerated/Strelk/coupled/coupled.qpf, which is
    // returned.
    std::string Generate(TFormStrelk& form) {
        const std::string name = form.EditProjectName->Text();
        const std::string qpf = dir / ("CodeGenerated/Strelk/" + name + "/" + name + ".qpf");
        script().ChooseFile(qpf);
        form.ButtonGen->UserClick();
        return qpf;
    }
    // The success box text; it ends with the project's folder as ExtractFilePath gives it.
    static std::string Success(const std::string& qpf) {
        return "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
               platform::ExtractFilePath(qpf);
    }
};

TEST_F(StrelkFormTest, StartsWithItsDefaultsListsAndTexts) {
    TFormStrelk& form = Show();
    // Filling every byte with 0x5a, padding included, means that comparing bytes proves
    // SetDefaults wrote every field of the record.
    STRELK_CONFIG defaults;
    std::memset(&defaults, 0x5a, sizeof defaults);
    form.SetDefaults(defaults);
    EXPECT_EQ(Bytes(defaults), Bytes(StrelkDefaults()));
    // The record the shown form holds must also equal the defaults, byte for byte.
    EXPECT_EQ(Bytes(form.m_Setting.m_Config), Bytes(StrelkDefaults()));

    EXPECT_EQ(form.Caption(), "Varvel Strelk V1.0.0");
    EXPECT_EQ(form.Color(), ui::RGBColor(235, 233, 237));
    EXPECT_EQ(form.Options().BoardFolder, "Strelk");
    EXPECT_EQ(form.ImageBoard->Picture().Name(), "Strelk_400_BITMAP");
    EXPECT_EQ(form.ImageBoard->Width(), 250);
    EXPECT_EQ(form.ImageBoard->Height(), 274);
    EXPECT_EQ(form.EditProjectName->Text(), "Strelk");
    // Two board variants, with the first one shown; this is the record's nBoardType 0.
    EXPECT_EQ(form.ComboBoxBoard->Items().Items(), (std::vector<std::string>{"Strelk_230", "Strelk_530"}));
    EXPECT_EQ(form.ComboBoxBoard->ItemIndex(), 0);
    // Captions are matched exactly, spaces included. Each ticked box matches a field that
    // StrelkDefaults sets to 1.
    struct Box {
        ui::TCheckBox* Box;
        const char* Caption;
        bool Checked;
    } checks[] = {
        {form.CheckBoxOSC, "CLOCK ", true},     {form.CheckBoxLED, "LED x  4", true},
        {form.CheckBoxButton, "Button x 4", true}, {form.CheckBoxSwitch, "Switch x 4", true},
        {form.CheckBoxSma, "SMA", false},       {form.CheckBoxTemp, "Temperature", true},
        {form.CheckBoxDDR3, "DDR3 SODIMM", false}, {form.CheckBoxPCIe0, "PCIe 0", false},
        {form.CheckBoxPCIe1, "PCIe 1", false},  {form.CheckBoxFan, "Fan Control", true},
        {form.CheckBoxSSRAM, "SSRAM (2MB)", true}, {form.CheckBoxFlash, "Flash (64MB)", true},
        {form.CheckBoxExtPLL, "Programmable PLL", false},
    };
    for (const Box& b : checks) {
        EXPECT_EQ(b.Box->Caption(), b.Caption);
        EXPECT_EQ(b.Box->Checked(), b.Checked) << b.Caption;
    }
    // The card lists of the ports and of the GPIO headers.
    EXPECT_EQ(form.m_ConfigBase, &form.m_Setting);
    EXPECT_EQ(ListOf(*form.m_ConfigBase), kHsmcList);
    EXPECT_EQ(ListOf(*form.m_XcvrConfigBase), kXcvrList);
    EXPECT_EQ(ListOf(*form.m_GpioConfigBase), kGpioList);
    // Each port's combo must list its list's names, start at item 0, and drop down as many rows as
    // the list holds (21 or 30). With no card chosen, its frame is hidden.
    for (int p = A; p <= F; ++p) {
        const std::vector<u8>& list = TFormStrelk::IsTransceiverPort(p) ? kXcvrList : kHsmcList;
        EXPECT_EQ(form.ComboBoxHSMC[p]->Items().Items(), Names(list)) << p;
        EXPECT_EQ(form.ComboBoxHSMC[p]->ItemIndex(), 0);
        EXPECT_EQ(form.ComboBoxHSMC[p]->DropDownCount(), static_cast<int>(list.size()));
        EXPECT_FALSE(form.ShapeHSMC[p]->Visible());
    }
    // Control names carry the port letter, from ComboBoxHSMC_A to EditHSMC_F.
    EXPECT_EQ(form.ComboBoxHSMC[A]->Name(), "ComboBoxHSMC_A");
    EXPECT_EQ(form.EditHSMC[F]->Name(), "EditHSMC_F");
    for (ui::TComboBox* combo : {form.m_pFormGPIO->ComboBoxGpio0, form.m_pFormGPIO->ComboBoxGpio1}) {
        EXPECT_EQ(combo->Items().Items(), Names(kGpioList));
        EXPECT_EQ(combo->DropDownCount(), 8);
    }
    // HSMC mode; the PLL combos disabled at "Unchange".
    EXPECT_EQ(form.ComboBoxHsmcGpio->Items().Items(), (std::vector<std::string>{"HSMC", "GPIO"}));
    EXPECT_EQ(form.ComboBoxHsmcGpio->ItemIndex(), MODE_HSMC);
    EXPECT_TRUE(form.ComboBoxHSMC[C]->Visible());
    EXPECT_FALSE(form.LabelGPIO->Visible());
    EXPECT_FALSE(form.ButtonGpio->Visible());
    // The three PLL combos share ExtPllChoices and show 13 rows. Loading refuses index 13 as past
    // the list, and all three stay disabled until the Programmable PLL box is ticked.
    for (ui::TComboBox* pll : {form.ComboBoxPLL_HSMA, form.ComboBoxPLL_HSME, form.ComboBoxPLL_GXB}) {
        EXPECT_EQ(pll->Items().Items(), TBoardFormBase::ExtPllChoices());
        EXPECT_EQ(pll->DropDownCount(), 13);
        EXPECT_EQ(pll->ItemIndex(), 0);
        EXPECT_FALSE(pll->Enabled());
    }
    // Frames show for the parts that the defaults tick.
    for (ui::TShape* frame : {form.ShapeOSC, form.ShapeLED, form.ShapeButton, form.ShapeSwitch, form.ShapeTemp,
                              form.ShapeFan, form.ShapeSSRAM, form.ShapeFlash})
        EXPECT_TRUE(frame->Visible()) << frame->Name();
    // Frames of unticked parts, of the PLLs and of the GPIO headers stay hidden at start.
    for (ui::TShape* frame : {form.ShapeSma, form.ShapeDDR3, form.ShapePCIe_0, form.ShapePCIe_1, form.ShapeExtPll_0,
                              form.ShapeExtPll_1, form.ShapeExtPll_2, form.ShapeGpio0, form.ShapeGpio1})
        EXPECT_FALSE(frame->Visible()) << frame->Name();
    // The GPIO dialog.
    TFormGPIO& dlg = *form.m_pFormGPIO;
    // The form owns the dialog; the end of the GPIO dialog test relies on this when the dialog
    // goes away with the form.
    EXPECT_EQ(dlg.Owner(), &form);
    EXPECT_EQ(dlg.Caption(), "GPIO Expansion");
    EXPECT_EQ(dlg.BorderStyle(), ui::bsDialog);
    EXPECT_EQ(dlg.Position(), ui::poMainFormCenter);
    EXPECT_EQ(dlg.ClientWidth(), 424);
    EXPECT_EQ(dlg.ClientHeight(), 300);
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(dlg.LabelGpio0->Caption(), "GPIO-0 Header");
    EXPECT_EQ(dlg.LabelGpio1->Caption(), "GPIO-1 Header");
    EXPECT_EQ(dlg.ButtonOk->Caption(), "OK");
    EXPECT_EQ(dlg.ButtonCancel->Caption(), "Cancel");
    // Each dialog control must be found under its own name.
    for (const char* name : {"ComboBoxGpio0", "ComboBoxGpio1", "EditPrefixGpio0", "EditPrefixGpio1", "ImageGpio0",
                             "ImageGpio1", "ButtonOk", "ButtonCancel"}) {
        const ui::TComponent* control = dlg.FindComponent(name);
        EXPECT_TRUE(control != nullptr && control->Name() == name) << name;
    }
    // The voltage picture: every port at 2.5 V.
    EXPECT_EQ(form.ImageVol->Picture().Name(), "Strelk_VOL");
    // At start every port is drawn at state 2, which is the 2.5 V state.
    EXPECT_EQ(Drawing(form), ExpectedDrawing({2, 2, 2, 2, 2, 2}));
}

// A check box click keeps the PLL choices; they come back when the box
// itself is ticked again, and the record keeps them while it is not.
TEST_F(StrelkFormTest, ProgrammablePllKeepsTheUsersChoices) {
    TFormStrelk& form = Show();
    // Ticking the box enables the three combos, each at "100", and shows the PLL frames.
    form.CheckBoxExtPLL->UserClick();
    for (ui::TComboBox* pll : {form.ComboBoxPLL_HSMA, form.ComboBoxPLL_HSME, form.ComboBoxPLL_GXB}) {
        EXPECT_TRUE(pll->Enabled());
        EXPECT_EQ(pll->Text(), "100");
    }
    EXPECT_TRUE(form.ShapeExtPll_0->Visible());
    EXPECT_TRUE(form.ShapeExtPll_2->Visible());
    // Item 7 shows "156.25". Clicking another check box must leave that choice as it is.
    form.ComboBoxPLL_HSMA->UserSelect(7);
    form.CheckBoxLED->UserClick();
    EXPECT_EQ(form.ComboBoxPLL_HSMA->Text(), "156.25");
    form.CheckBoxExtPLL->UserClick();
    // Unticking puts the combo back on item 0 and disables it.
    EXPECT_EQ(form.ComboBoxPLL_HSMA->ItemIndex(), 0);
    EXPECT_FALSE(form.ComboBoxPLL_HSMA->Enabled());
    EXPECT_FALSE(form.ShapeExtPll_1->Visible());
    // Changing the variant in between must not lose the remembered choices: ticking again brings
    // back 156.25 on HSMA and 100 on HSME.
    form.ComboBoxBoard->UserSelect(1);
    form.CheckBoxExtPLL->UserClick();
    EXPECT_EQ(form.ComboBoxPLL_HSMA->Text(), "156.25");
    EXPECT_EQ(form.ComboBoxPLL_HSME->Text(), "100");
    // Unticked, the record keeps the last indexes it had.
    form.CheckBoxExtPLL->UserClick();
    // The record is pre-set to index 9 so the next step can show whether an unticked form writes
    // the PLL indexes.
    STRELK_CONFIG record = StrelkDefaults();
    record.nPllIndex[0] = 9;
    form.UIToConfig(record);
    // Unticked, UIToConfig leaves the PLL index alone but still writes the variant and bExtPLL 0.
    // Ticked again, it writes the remembered item 7.
    EXPECT_EQ(record.nPllIndex[0], 9);
    EXPECT_EQ(record.nBoardType, 1);
    EXPECT_EQ(record.bExtPLL, 0);
    form.CheckBoxExtPLL->UserClick();
    form.UIToConfig(record);
    EXPECT_EQ(record.nPllIndex[0], 7);
}

TEST_F(StrelkFormTest, GpioModeSwapsHsmcCsControlsAndKeepsBothSets) {
    TFormStrelk& form = Show();
    // A card and prefix on C, set before GPIO mode, so the later steps can show that they survive
    // the switch.
    Choose(form, C, DAUGHTER_DVI);
    form.EditHSMC[C]->UserType("dvi_");
    EXPECT_TRUE(form.ShapeHSMC[C]->Visible());
    EXPECT_TRUE(form.ImageHSMC[C]->Visible());

    // GPIO mode hides all of C's controls and shows the GPIO label and button instead.
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    EXPECT_FALSE(form.ComboBoxHSMC[C]->Visible());
    EXPECT_FALSE(form.EditHSMC[C]->Visible());
    EXPECT_FALSE(form.LabelHSMCPrefix->Visible());
    EXPECT_FALSE(form.ImageHSMC[C]->Visible());
    EXPECT_FALSE(form.ShapeHSMC[C]->Visible());
    EXPECT_TRUE(form.LabelGPIO->Visible());
    EXPECT_TRUE(form.ButtonGpio->Visible());
    EXPECT_EQ(form.LabelGPIO->Caption(), "GPIO 0:None\r\nGPIO 1:None");
    // The label takes the combo's place and twice its height, one line per header.
    EXPECT_EQ(form.LabelGPIO->Left(), form.ComboBoxHSMC[C]->Left());
    EXPECT_EQ(form.LabelGPIO->Top(), form.ComboBoxHSMC[C]->Top());
    EXPECT_EQ(form.LabelGPIO->Height(), 2 * form.ComboBoxHSMC[C]->Height());
    // GPIO mode without a card: HSMC-C is drawn at 3.0 V.
    EXPECT_EQ(Drawing(form), ExpectedDrawing({2, 2, 3, 2, 2, 2}));

    // Header 0 takes the GPIO default card, header 1 the VX8 card, each with its own prefix, and
    // OK keeps them.
    EditGpio(form, DAUGHTER_GPIO_DEFAULT, "g0_", DAUGHTER_VX8, "cam_", true);
    EXPECT_EQ(form.LabelGPIO->Caption(),
              "GPIO 0:GPIO Default\r\nGPIO 1:" + TDaughterBoard::BoardName(DAUGHTER_VX8));
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ShapeGpio1->Visible());

    // Both sets are stored; the hidden HSMC-C card comes back in HSMC mode.
    STRELK_CONFIG record = StrelkDefaults();
    // The record holds C's card and prefix and both headers together, with bHsmcGpio at 1.
    form.UIToConfig(record);
    EXPECT_EQ(record.bHsmcGpio, 1);
    EXPECT_EQ(record.nHSMCDaughterId[C], DAUGHTER_DVI);
    EXPECT_EQ(RecordText(record.szHSMCPrefixName[C]), "dvi_");
    EXPECT_EQ(record.nGpioDaughterId[0], DAUGHTER_GPIO_DEFAULT);
    EXPECT_EQ(record.nGpioDaughterId[1], DAUGHTER_VX8);
    EXPECT_EQ(RecordText(record.szGpioPrefixName[1]), "cam_");
    // Back in HSMC mode, C shows its old card and prefix again, and the GPIO label and frames
    // hide.
    form.ComboBoxHsmcGpio->UserSelect(MODE_HSMC);
    EXPECT_TRUE(form.ComboBoxHSMC[C]->Visible());
    EXPECT_EQ(form.ComboBoxHSMC[C]->ItemIndex(), Item(kHsmcList, DAUGHTER_DVI));
    EXPECT_EQ(form.EditHSMC[C]->Text(), "dvi_");
    EXPECT_TRUE(form.ImageHSMC[C]->Visible());
    EXPECT_TRUE(form.ShapeHSMC[C]->Visible());
    EXPECT_FALSE(form.ShapeGpio0->Visible());
    EXPECT_FALSE(form.LabelGPIO->Visible());
    // The dialog keeps the header values even while HSMC mode hides them.
    EXPECT_EQ(form.m_pFormGPIO->GetGpio1Prefix(), "cam_");
}

// The dialog: an 80-pin card takes both headers, the header the user acts
// on leads, OK keeps and Cancel drops the changes.
TEST_F(StrelkFormTest, GpioDialogPairsTheHeadersAndKeepsItsValues) {
    TFormStrelk& form = Show();
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    TFormGPIO& dlg = *form.m_pFormGPIO;
    // Combo index of the 80-pin card in the header lists.
    const int qor = Item(kGpioList, DAUGHTER_QOR_GPIO);

    // Card 11 on GPIO-0: GPIO-1 shows it with GPIO-0's prefix, locked.
    script().AnswerModal([&](ui::TForm&) {
        // The prefix is typed before the card is chosen. Choosing the 80-pin card then copies both
        // the card and that prefix into GPIO-1 and locks it.
        dlg.EditPrefixGpio0->UserType("adc_");
        dlg.ComboBoxGpio0->UserSelect(qor);
        EXPECT_EQ(dlg.ComboBoxGpio1->ItemIndex(), qor);
        EXPECT_EQ(dlg.EditPrefixGpio1->Text(), "adc_");
        EXPECT_FALSE(dlg.ComboBoxGpio1->Enabled());
        EXPECT_FALSE(dlg.EditPrefixGpio1->Enabled());
        EXPECT_TRUE(dlg.ComboBoxGpio0->Enabled());
        // Both headers show the same card picture.
        EXPECT_EQ(dlg.ImageGpio1->Picture().Name(), dlg.ImageGpio0->Picture().Name());
        dlg.ButtonOk->UserClick();
        return ui::mrNone;
    });
    form.ButtonGpio->UserClick();
    // OK stored the card on both headers and GPIO-0's prefix on GPIO-1.
    EXPECT_EQ(dlg.GetGpio0Index(), qor);
    EXPECT_EQ(dlg.GetGpio1Index(), qor);
    EXPECT_EQ(dlg.GetGpio1Prefix(), "adc_");

    // Shown again, GPIO-1 leads: GPIO-0 mirrors it and is locked.
    script().AnswerModal([&](ui::TForm&) {
        // On the second showing the roles swap: GPIO-0 is locked and GPIO-1 can be edited.
        EXPECT_FALSE(dlg.ComboBoxGpio0->Enabled());
        EXPECT_TRUE(dlg.ComboBoxGpio1->Enabled());
        EXPECT_TRUE(dlg.ImageGpio0->Visible());
        EXPECT_TRUE(dlg.ImageGpio1->Visible());
        // A 40-pin card on GPIO-1 frees GPIO-0, which drops the 80-pin card.
        dlg.ComboBoxGpio1->UserSelect(Item(kGpioList, DAUGHTER_GPIO_DEFAULT));
        EXPECT_TRUE(dlg.ComboBoxGpio0->Enabled());
        EXPECT_EQ(dlg.ComboBoxGpio0->ItemIndex(), 0);
        EXPECT_EQ(dlg.EditPrefixGpio0->Text(), "");
        EXPECT_FALSE(dlg.ImageGpio0->Visible());
        // Card 11 on GPIO-1: GPIO-0 copies it.
        dlg.ComboBoxGpio1->UserSelect(qor);
        EXPECT_EQ(dlg.ComboBoxGpio0->ItemIndex(), qor);
        EXPECT_FALSE(dlg.ComboBoxGpio0->Enabled());
        dlg.ButtonCancel->UserClick();
        return ui::mrNone;
    });
    form.ButtonGpio->UserClick();
    // Cancel kept nothing of it.
    EXPECT_EQ(dlg.GetGpio0Index(), qor);
    EXPECT_EQ(dlg.GetGpio0Prefix(), "adc_");

    // The close box is a Cancel too; the form shows nothing new.
    EditGpio(form, -1, nullptr, DAUGHTER_GPIO_DEFAULT, "x_", false);
    EXPECT_EQ(dlg.GetGpio1Index(), qor);
    // Closing the dialog by its close box must also keep nothing.
    script().AnswerModal([&](ui::TForm& f) {
        f.UserClose();
        return ui::mrNone;
    });
    form.ButtonGpio->UserClick();
    EXPECT_EQ(dlg.GetGpio1Index(), qor);

    // The 80-pin card on both headers shows its frames and name twice.
    EXPECT_EQ(form.LabelGPIO->Caption(), "GPIO 0:" + TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO) +
                                             "\r\nGPIO 1:" + TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO));
    EXPECT_TRUE(form.ShapeGpio0->Visible());
    EXPECT_TRUE(form.ShapeGpio1->Visible());
    // Four modal showings are recorded: the two handled here by hand, the EditGpio one, and the
    // close-box one.
    const auto modals = script().Shown(ui::TShown::Modal);
    ASSERT_EQ(modals.size(), 4u);
    EXPECT_EQ(modals[0].FormName, "FormGPIO");

    // The dialog goes with the form.
    const ui::THandle handle = dlg.Handle();
    main->ShowBoard(MAINBOARD_ELVERIN);
    EXPECT_EQ(ui::Application().FindForm(handle), nullptr);
}

// Coupled by an 80-pin card, the headers keep the prefix typed into the
// header that can be edited, which is the one the generated names get.
TEST_F(StrelkFormTest, CoupledHeadersKeepThePrefixTheUserEdits) {
    TFormStrelk& form = Show();
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    TFormGPIO& dlg = *form.m_pFormGPIO;
    // The card first, then the prefix on GPIO-0.
    EditGpio(form, DAUGHTER_QOR_GPIO, "adc_", -1, nullptr, true);
    EXPECT_EQ(dlg.GetGpio0Prefix(), "adc_");
    EXPECT_EQ(dlg.GetGpio1Prefix(), "adc_");
    // Shown again GPIO-1 leads: its prefix is the one kept.
    script().AnswerModal([&](ui::TForm&) {
        EXPECT_EQ(dlg.EditPrefixGpio1->Text(), "adc_");
        EXPECT_EQ(dlg.EditPrefixGpio0->Text(), "adc_");
        // The prefix typed into the editable GPIO-1 becomes the prefix of both headers.
        dlg.EditPrefixGpio1->UserType("dac_");
        dlg.ButtonOk->UserClick();
        return ui::mrNone;
    });
    form.ButtonGpio->UserClick();
    EXPECT_EQ(dlg.GetGpio0Prefix(), "dac_");
    form.EditProjectName->UserType("coupled");
    const std::string qpf = Generate(form);
    // Generation uses the kept prefix, so the pin assignments target dac_ names.
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf")), "-to dac_"));
    // A record whose coupled headers differ shows and keeps GPIO-0's prefix.
    STRELK_CONFIG record = StrelkDefaults();
    // A record whose coupled headers have different prefixes; this is not something the dialog
    // itself would write.
    record.bHsmcGpio = 1;
    record.nGpioDaughterId[0] = record.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO;
    SetRecordText(record.szGpioPrefixName[0], "first_");
    SetRecordText(record.szGpioPrefixName[1], "second_");
    test_support::WriteFile(dir / "coupled.cfg", Bytes(record));
    script().ChooseFile(dir / "coupled.cfg");
    form.ButtonLoad->UserClick();
    // After loading, GPIO-0's prefix wins on both headers.
    EXPECT_EQ(dlg.GetGpio0Prefix(), "first_");
    EXPECT_EQ(dlg.GetGpio1Prefix(), "first_");
}

TEST_F(StrelkFormTest, VoltagePictureFollowsTheCards) {
    // Per case, the cards to put on ports and the expected state of each port. For example, B with
    // the 1.5 V card gives state 0, and E with the 3.0 V transceiver card gives state 3.
    struct Case {
        std::vector<std::pair<int, u8>> Cards;
        std::vector<int> States;
    } cases[] = {
        {{{B, DAUGHTER_HSMC_DEFAULT_1V5}}, {2, 0, 2, 2, 2, 2}},
        {{{E, DAUGHTER_HSMC_DEFAULT_3V0_XCVR}}, {2, 2, 2, 2, 3, 2}},
        {{{A, DAUGHTER_HSMC_DEFAULT_1V5_XCVR}, {C, DAUGHTER_HSMC_DEFAULT_1V8}, {D, DAUGHTER_HSMC_DEFAULT_3V0},
          {F, DAUGHTER_DVI}},
         {0, 2, 1, 3, 2, 2}},
        {{{A, DAUGHTER_HSMC_DEFAULT_1V8_XCVR}, {B, DAUGHTER_HSMC_DEFAULT_1V8}, {E, DAUGHTER_SFP}}, {1, 1, 2, 2, 2, 2}},
    };
    TFormStrelk& form = Show();
    for (const Case& c : cases) {
        // Each case starts from the default settings, so only its own cards decide the drawing.
        form.ButtonDefaultSetting->UserClick();
        for (const auto& [port, card] : c.Cards) Choose(form, port, card);
        EXPECT_EQ(form.ImageVol->Picture().Name(), "Strelk_VOL");
        EXPECT_EQ(Drawing(form), ExpectedDrawing(c.States));
    }
    // Loaded settings are drawn too.
    STRELK_CONFIG loaded = StrelkDefaults();
    // A loaded record with the 3.0 V card on E in GPIO mode draws both E and C at state 3.
    loaded.nHSMCDaughterId[E] = DAUGHTER_HSMC_DEFAULT_3V0_XCVR;
    loaded.bHsmcGpio = 1;
    test_support::WriteFile(dir / "vol.cfg", Bytes(loaded));
    script().ChooseFile(dir / "vol.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(Drawing(form), ExpectedDrawing({2, 2, 3, 2, 3, 2}));
    // E's jumper at (63, 49), both of its LEDs lit.
    const std::vector<Drawn> drawn = Drawing(form);
    // Spot checks traced from the tables: E's jumper at (63, 25 + 8 × 3) and its LEDs at x = 26
    // and 18.
    for (const Drawn& d : {Drawn{"Strelk_VOL_JUMPER", 63, 49}, Drawn{"Strelk_VOL_LED_ON", 26, 3},
                           Drawn{"Strelk_VOL_LED_ON", 18, 3}})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), d), drawn.end()) << d.X;

    // The two lines that tie it to the board picture.
    EXPECT_EQ(form.PaintBoxHint->Width(), 24);
    EXPECT_EQ(form.PaintBoxHint->Height(), 108);
    EXPECT_EQ(form.PaintBoxHint->Left() + form.PaintBoxHint->Width(), form.ImageVol->Left());
    const std::vector<ui::TCanvasOp>& lines = form.PaintBoxHint->Paint();
    // Exactly two black lines, 1 pixel wide: one along the top and one slanting from (0, 50) to
    // (24, 108).
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Rect, ui::Rect(0, 0, 24, 0));
    EXPECT_EQ(lines[1].Rect, ui::Rect(0, 50, 24, 108));
    for (const ui::TCanvasOp& line : lines) {
        EXPECT_EQ(line.Kind, ui::TCanvasOp::TKind::Line);
        EXPECT_EQ(line.Pen.Color, ui::clBlack);
        EXPECT_EQ(line.Pen.Width, 1);
    }
}

TEST_F(StrelkFormTest, ValidatesNamesGpioAndHsmcPrefixes) {
    TFormStrelk& form = Show();
    // The same HSMC Default on B and F with empty prefixes clash.
    Choose(form, B, DAUGHTER_HSMC_DEFAULT);
    Choose(form, F, DAUGHTER_HSMC_DEFAULT);
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kHsmcClashBF});
    // An empty name is all that is said.
    boxes.Clear();
    // With the name empty, only the name message appears, even though the B/F clash is still
    // there.
    form.EditProjectName->UserType("");
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Project Name cannot be empty."});
    form.EditProjectName->UserType("p");
    // A prefix on F ends the B/F clash.
    form.EditHSMC[F]->UserType("f_");

    // GPIO mode: HSMC-C's hidden card and prefix take no part.
    Choose(form, C, DAUGHTER_HSMC_DEFAULT);
    // In HSMC mode this prefix on C makes validation fail. Once in GPIO mode the same hidden
    // setting passes with no box.
    form.EditHSMC[C]->UserType("bad-prefix");
    boxes.Clear();
    EXPECT_FALSE(form.Validate());
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    boxes.Clear();
    EXPECT_TRUE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    // The GPIO headers: the same 40-pin card under one prefix clash; prefixes
    // must make names.
    EditGpio(form, DAUGHTER_VX8, "v_", DAUGHTER_VX8, "v_", true);
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kGpioClash});
    boxes.Clear();
    // A prefix that starts with a digit gives the first prefix rule's message.
    EditGpio(form, -1, nullptr, -1, "9v", true);
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Prefix Name must begin with a letter or an underscore."});
    boxes.Clear();
    // A space in GPIO-0's prefix gives the character rule's message.
    EditGpio(form, -1, "a b", -1, "w_", true);
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Prefix Name can only contain letters, digits and underscores."});
    boxes.Clear();
    // An 80-pin card on both headers never clashes.
    EditGpio(form, DAUGHTER_QOR_GPIO, "q_", -1, nullptr, true);
    EXPECT_TRUE(form.Validate());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(StrelkFormTest, SavesLoadsAndRefusesRecordsItCannotShow) {
    TFormStrelk& form = Show();
    // Settings are changed across every part of the record, so the saved bytes test each field
    // UIToConfig writes.
    form.EditProjectName->UserType("mine");
    form.ComboBoxBoard->UserSelect(1);
    form.CheckBoxExtPLL->UserClick();
    form.ComboBoxPLL_GXB->UserSelect(12);
    Choose(form, A, DAUGHTER_SFP);
    form.EditHSMC[A]->UserType("sfp_");
    Choose(form, C, DAUGHTER_ETHERNET);
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    EditGpio(form, DAUGHTER_QOR_GPIO, "adc_", -1, nullptr, true);
    std::filesystem::create_directory(dir / "sets");
    script().ChooseFile(dir / "sets/mine.cfg");
    form.ButtonSave->UserClick();
    // Starts from the defaults and sets just the fields changed above; the file must equal this
    // record byte for byte.
    STRELK_CONFIG expected = StrelkDefaults();
    SetRecordText(expected.szProjectName, "mine");
    expected.nBoardType = 1;
    expected.bExtPLL = 1;
    expected.nPllIndex[2] = 12;
    expected.bHsmcGpio = 1;
    expected.nHSMCDaughterId[A] = DAUGHTER_SFP;
    SetRecordText(expected.szHSMCPrefixName[A], "sfp_");
    expected.nHSMCDaughterId[C] = DAUGHTER_ETHERNET;
    expected.nGpioDaughterId[0] = expected.nGpioDaughterId[1] = DAUGHTER_QOR_GPIO;
    SetRecordText(expected.szGpioPrefixName[0], "adc_");
    SetRecordText(expected.szGpioPrefixName[1], "adc_");
    EXPECT_EQ(test_support::ReadFile(dir / "sets/mine.cfg"), Bytes(expected));

    // Default Setting returns the form to HSMC mode and resets the dialog to item 0 before the
    // load.
    form.ButtonDefaultSetting->UserClick();
    EXPECT_EQ(form.ComboBoxHsmcGpio->ItemIndex(), MODE_HSMC);
    EXPECT_EQ(form.m_pFormGPIO->GetGpio0Index(), 0);
    script().ChooseFile(dir / "sets/mine.cfg");
    // A good record loads without any box and restores each control, so GXB's item 12 reads "625".
    form.ButtonLoad->UserClick();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(form.EditProjectName->Text(), "mine");
    EXPECT_EQ(form.ComboBoxBoard->ItemIndex(), 1);
    EXPECT_EQ(form.ComboBoxPLL_GXB->Text(), "625");
    EXPECT_EQ(form.ComboBoxHsmcGpio->ItemIndex(), MODE_GPIO);
    EXPECT_EQ(form.ComboBoxHSMC[C]->ItemIndex(), Item(kHsmcList, DAUGHTER_ETHERNET));
    EXPECT_TRUE(form.ShapeGpio1->Visible());
    // The first showing of the dialog shows the loaded cards.
    script().AnswerModal([&](ui::TForm&) {
        const int qor = Item(kGpioList, DAUGHTER_QOR_GPIO);
        EXPECT_EQ(form.m_pFormGPIO->ComboBoxGpio0->ItemIndex(), qor);
        EXPECT_EQ(form.m_pFormGPIO->ComboBoxGpio1->ItemIndex(), qor);
        EXPECT_EQ(form.m_pFormGPIO->EditPrefixGpio0->Text(), "adc_");
        EXPECT_TRUE(form.m_pFormGPIO->ImageGpio0->Visible());
        return ui::mrCancel;
    });
    form.ButtonGpio->UserClick();

    // Records no Strelk form makes.
    struct Refused {
        const char* What;
        std::function<void(STRELK_CONFIG&)> Change;
    } refused[] = {
        {"another board", [](STRELK_CONFIG& c) { c.BoardId = MAINBOARD_NELLOX_X1; }},
        {"another size", [](STRELK_CONFIG& c) { c.Size = 1184; }},
        {"a third variant", [](STRELK_CONFIG& c) { c.nBoardType = 2; }},
        {"a third mode", [](STRELK_CONFIG& c) { c.bHsmcGpio = 2; }},
        {"a PLL code past the list", [](STRELK_CONFIG& c) { c.nPllIndex[1] = 13; }},
        {"a card of no list", [](STRELK_CONFIG& c) { c.nHSMCDaughterId[B] = 62; }},
        {"a transceiver card on B", [](STRELK_CONFIG& c) { c.nHSMCDaughterId[B] = DAUGHTER_SFP; }},
        {"an HSMC card on a header", [](STRELK_CONFIG& c) { c.nGpioDaughterId[1] = DAUGHTER_DVI; }},
        {"an 80-pin card on one header", [](STRELK_CONFIG& c) { c.nGpioDaughterId[1] = 0; }},
        {"an 80-pin card beside a 40-pin one", [](STRELK_CONFIG& c) { c.nGpioDaughterId[1] = 1; }},
    };
    // The project name is set to "kept" so that each refused load can be seen to leave the form
    // untouched.
    form.EditProjectName->UserType("kept");
    for (const Refused& r : refused) {
        boxes.Clear();
        STRELK_CONFIG bad = expected;
        r.Change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        script().ChooseFile(dir / "bad.cfg");
        form.ButtonLoad->UserClick();
        // Every refused record gives one failure box and leaves the project name as typed.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"}) << r.What;
        EXPECT_EQ(form.EditProjectName->Text(), "kept") << r.What;
    }
    // The file lacks its first 4 bytes, so it is shorter than a record and must be refused too.
    test_support::WriteFile(dir / "short.cfg", Bytes(expected).substr(4));
    boxes.Clear();
    script().ChooseFile(dir / "short.cfg");
    form.ButtonLoad->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to load setting"});
}

TEST_F(StrelkFormTest, GeneratesWithRenamedHsmcDefaultPinsAndItsNotices) {
    TFormStrelk& form = Show();
    // HSMC Default on HSMC-A without a prefix: "HSM_" and the renamed pins.
    Choose(form, A, DAUGHTER_HSMC_DEFAULT);
    const std::string first = Generate(form);
    // Generation gives only the success box.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(first)});
    const std::string v = test_support::ReadFile(platform::ChangeFileExt(first, ".v"));
    // The top module declares the renamed pins under "HSM_", matched with their exact tabs and
    // spaces.
    for (const char* pin : {"HSM_OUT0,", "HSM_OUT_p2,", "HSM_OUT_n2,"}) {
        EXPECT_TRUE(Contains(v, std::string("\tinout \t\t          \t\t") + pin)) << pin;
    }
    // The "HSM_" default goes into the form's record while the edit box stays empty.
    EXPECT_EQ(form.EditHSMC[A]->Text(), "");
    EXPECT_EQ(RecordText(form.m_Setting.m_Config.szHSMCPrefixName[A]), "HSM_");

    // DDR3, both PCIe ports and a transceiver card on HSMC-E: one box of three
    // notices, then the success box.
    boxes.Clear();
    // Item 0 clears A again before the notices case.
    Choose(form, A, 0);
    form.CheckBoxDDR3->UserClick();
    form.CheckBoxPCIe0->UserClick();
    form.CheckBoxPCIe1->UserClick();
    Choose(form, E, DAUGHTER_SFP);
    form.EditProjectName->UserType("notices");
    // Three notices come in one box, in this order, before the success box.
    const std::string second = Generate(form);
    const std::string notices =
        TBoardFormBase::MemoryNotice("DDR3") +
        "===== PCIe0//PCIe1  PCI Express Quillon warning =====\r\n"
        "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
        "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
        "PCI Express IP to your design.\r\n\r\n"
        "===== HSMC  Transceiver Quillon warning =====\r\n"
        "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
        "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
        "Transceiver IP to your design.\r\n\r\n";
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{notices, Success(second)}));
    // One PCIe port names only itself.
    form.CheckBoxPCIe0->UserClick();
    EXPECT_TRUE(Contains(form.NoticeText(), "===== PCIe1  PCI Express Quillon warning ====="));
}

// Cards on all six ports, one of each voltage the lists offer, GPIO mode,
// the 80-pin card, the PLL: projects the outside tools accept.
TEST_F(StrelkFormTest, GeneratedProjectsPassTheOutsideTools) {
    TFormStrelk& form = Show();
    form.CheckBoxSma->UserClick();
    form.CheckBoxDDR3->UserClick();
    form.CheckBoxPCIe0->UserClick();
    form.CheckBoxExtPLL->UserClick();
    // Each port gets one voltage variant. A has no prefix and so takes the default one, while the
    // others get their letter.
    const u8 cards[6] = {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0,
                         DAUGHTER_HSMC_DEFAULT_1V5,      DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT};
    const char* const prefixes[6] = {"", "b_", "c_", "d_", "e_", "f_"};
    for (int p = A; p <= F; ++p) {
        Choose(form, p, cards[p]);
        form.EditHSMC[p]->UserType(prefixes[p]);
    }
    form.EditProjectName->UserType("voltages");
    std::string qpf = Generate(form);
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back(), Success(qpf));
    // The written project must pass the outside tools, and its .qsf must carry these I/O standard
    // lines.
    tool_check::ProjectPassesTheTools(platform::ExtractFilePath(qpf), "voltages");
    const std::string qsf = test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf"));
    for (const char* line : {"\"1.5 V\" -to SW[2]", "\"1.8 V\" -to TEMP_SMCLK", "\"1.5 V\" -to OSC_50_BANK1",
                             "\"2.5 V\" -to OSC_50_BANK3", "\"1.5 V\" -to PCIE0_PERST_n", "\"1.8 V\" -to HSMC_ABC_SDA"})
        EXPECT_TRUE(Contains(qsf, line)) << line;
    // Ticking the PLL box adds its controller file beside the project and an instance of it in the
    // top module.
    EXPECT_TRUE(platform::FileExists(platform::ExtractFilePath(qpf) + "EXT_PLL_CTRL.v"));
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".v")), "c_OUT0"));
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".v")), "ext_pll_ctrl ext_pll_ctrl_Inst("));

    // GPIO mode with two 40-pin cards, then with the 80-pin card.
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    // Two different 40-pin cards with their own prefixes.
    EditGpio(form, DAUGHTER_GPIO_DEFAULT, "g0_", DAUGHTER_VX8, "cam_", true);
    form.EditProjectName->UserType("gpio");
    boxes.Clear();
    qpf = Generate(form);
    EXPECT_EQ(boxes.Texts().back(), Success(qpf));
    tool_check::ProjectPassesTheTools(platform::ExtractFilePath(qpf), "gpio");
    // HSMC-C's card stays out in GPIO mode.
    EXPECT_FALSE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".v")), "c_OUT0"));

    EditGpio(form, DAUGHTER_QOR_GPIO, "adc_", -1, nullptr, true);
    form.EditProjectName->UserType("gpio80");
    boxes.Clear();
    qpf = Generate(form);
    EXPECT_EQ(boxes.Texts().back(), Success(qpf));
    tool_check::ProjectPassesTheTools(platform::ExtractFilePath(qpf), "gpio80");
    // With the 80-pin card, the report names the header pair and the .qsf assigns pins to adc_
    // names.
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".htm")), "GPIO_0_1"));
    EXPECT_TRUE(Contains(test_support::ReadFile(platform::ChangeFileExt(qpf, ".qsf")), "PIN_AD29 -to adc_"));
}

// A card bus over a clock input of the board (HSMC Debug's LEDs at 156 and
// 158 on HSMC-A): those lines become inputs of their own and the project is
// written.
TEST_F(StrelkFormTest, CardLinesOnClockInputsBecomeInputsOfTheirOwn) {
    TFormStrelk& form = Show();
    // The same card on A without a prefix and on B with one. Only A's bus is split.
    Choose(form, A, DAUGHTER_HSMC_DEBUG);
    Choose(form, B, DAUGHTER_HSMC_DEBUG);
    form.EditHSMC[B]->UserType("b_");
    form.EditProjectName->UserType("debug");
    const std::string qpf = Generate(form);
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
    const std::string v = test_support::ReadFile(platform::ChangeFileExt(qpf, ".v"));
    // On A the bus is declared in two parts: an input named with an _IN suffix and an inout part.
    EXPECT_TRUE(Contains(v, "\tinput \t\t   [79:77]\t\tHSM_D_LED_IN,"));
    EXPECT_TRUE(Contains(v, "\tinout \t\t   [78:40]\t\tHSM_D_LED,"));
    // On HSMC-B every slot takes the card's direction.
    EXPECT_TRUE(Contains(v, "\tinout \t\t   [79:40]\t\tb_HSM_D_LED,"));
    // B's declaration has no _IN part at all.
    EXPECT_FALSE(Contains(v, "b_HSM_D_LED_IN"));
    tool_check::ProjectPassesTheTools(platform::ExtractFilePath(qpf), "debug");
}

// Two voltage variants of HSMC Default pass the prefix rule (their ids
// differ) but both take "HSM_": the names they make twice stop the
// generation with the generator's box and the failure box.
TEST_F(StrelkFormTest, HsmcDefaultVariantsUnderTheDefaultPrefixFailTheGeneration) {
    TFormStrelk& form = Show();
    // These two ids differ, so validation finds no clash, but both cards take the "HSM_" default.
    Choose(form, B, DAUGHTER_HSMC_DEFAULT_1V5);
    Choose(form, D, DAUGHTER_HSMC_DEFAULT);
    form.EditProjectName->UserType("twice");
    EXPECT_TRUE(form.Validate());
    const std::string qpf = Generate(form);
    const auto texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Two boxes come in order, the generator's duplicate-name message and then the failure box,
    // and no .qpf is written.
    EXPECT_TRUE(Contains(texts[0], "is already used by pin")) << texts[0];
    EXPECT_EQ(texts[1], "Failed to generate Quartus project: twice.qpf.");
    EXPECT_FALSE(platform::FileExists(qpf));
    // A prefix on one of them is enough.
    boxes.Clear();
    // A prefix on D ends the duplicate, and typing it raises no box.
    form.EditHSMC[D]->UserType("d_");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    // The same path is proposed again, and this time generation succeeds.
    EXPECT_EQ(Generate(form), qpf);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{Success(qpf)});
}

// A slot that cannot be renamed, a record the pin table refuses: failed
// generations, never an end of the program.
TEST_F(StrelkFormTest, FailuresEndInTheFailureBox) {
    TMainBoard empty;
    // Renaming on a board without pins must return false.
    EXPECT_FALSE(TFormStrelk::RenameMasterPin(&empty, 0, 39, "p_", "OUT0", PIN_DIR_INOUT));
    TFormStrelk& form = Show();
    Choose(form, B, DAUGHTER_HSMC_DEFAULT);
    form.EditHSMC[B]->UserType("b_");
    // A board id that does not match the form makes generation end in the failure box.
    form.m_Setting.m_Config.BoardId = MAINBOARD_NELLOX_X1;  // not from a file: set by hand
    Generate(form);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: Strelk.qpf."});
    // Default Setting restores the form's record before the direct calls on a separately built
    // board.
    form.ButtonDefaultSetting->UserClick();
    TMainBoard board;
    STRELK_CONFIG record = StrelkDefaults();
    record.nHSMCDaughterId[B] = DAUGHTER_HSMC_DEFAULT;
    // CONFIG_STRELK builds the pin table for a record with HSMC Default on B.
    ASSERT_TRUE(CONFIG_STRELK(&board, record));
    // A successful rename gives the pin the prefix plus the name, so "b_" and "OUT_p1" make
    // "b_OUT_p1".
    EXPECT_TRUE(TFormStrelk::RenameMasterPin(&board, 0, 95, "b_", "OUT_p1", PIN_DIR_INOUT));
    EXPECT_EQ(board.GetHsmcPin(0, 95)->Name(), "b_OUT_p1");
    EXPECT_FALSE(TFormStrelk::RenameMasterPin(&board, 0, 34, "b_", "X", PIN_DIR_INOUT));  // no pin there
    EXPECT_FALSE(TFormStrelk::RenameMasterPin(&board, 1, 39, "b_", "X", PIN_DIR_INOUT));  // no second port
    // Port 0, slot 161 is refused as well.
    EXPECT_FALSE(TFormStrelk::RenameMasterPin(&board, 0, 161, "b_", "X", PIN_DIR_INOUT));
}

// "default.cfg" on Exit only; the next start shows it.
TEST_F(StrelkFormTest, ExitWritesDefaultCfg) {
    TFormStrelk& form = Show();
    form.EditProjectName->UserType("exited");
    form.ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    EditGpio(form, DAUGHTER_VX8, "cam_", -1, nullptr, true);
    // Showing the board again replaces the form. Only Exit writes default.cfg, so no file exists
    // yet.
    main->ShowBoard(MAINBOARD_STRELK);  // a new form: the old one wrote nothing
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    // The new form takes the same changes again before its Exit.
    auto* again = dynamic_cast<TFormStrelk*>(main->m_pFormStrelk);
    again->EditProjectName->UserType("exited");
    again->ComboBoxHsmcGpio->UserSelect(MODE_GPIO);
    EditGpio(*again, DAUGHTER_VX8, "cam_", -1, nullptr, true);
    // Exit must be handled and must end the application.
    EXPECT_TRUE(again->ButtonExit->UserClick());
    EXPECT_TRUE(ui::Application().Terminated());
    // The saved record holds the name, GPIO mode and header 0's card and prefix.
    const STRELK_CONFIG saved = RecordOf<STRELK_CONFIG>(test_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(RecordText(saved.szProjectName), "exited");
    EXPECT_EQ(saved.bHsmcGpio, 1);
    EXPECT_EQ(saved.nGpioDaughterId[0], DAUGHTER_VX8);
    EXPECT_EQ(RecordText(saved.szGpioPrefixName[0]), "cam_");
    Stop();
    // The application's ended state is reset before the program starts again.
    ui::Application().ResetForTesting();
    TFormStrelk& shown = Show();
    EXPECT_EQ(shown.EditProjectName->Text(), "exited");
    EXPECT_EQ(shown.ComboBoxHsmcGpio->ItemIndex(), MODE_GPIO);
    // The new start loads default.cfg. The label shows the VX8 card on GPIO-0 and None on GPIO-1.
    EXPECT_EQ(shown.LabelGPIO->Caption(), "GPIO 0:" + TDaughterBoard::BoardName(DAUGHTER_VX8) + "\r\nGPIO 1:None");
}

}  // namespace
