// The Morvath form: five variants, GPIO header mode in KVIR-A's place, the
// DDR2 socket in KVIR-B's, the GPIO pair, the order of its validation
// messages, "default.cfg" kept by the destructor, and its projects.
#include "BoardFormSupport.h"
#include "boards/stratix_iv/UI_MORVATH.h"

using namespace app_test;

namespace {

// Drives the Morvath board form through AppTest's scripted UI. Each test shows the form with Show,
// acts on it with UserSelect, UserType and UserClick, then checks the controls, the record written
// by Save Setting, the texts collected in boxes, or the project files that Generate writes into
// dir. The fixture starts the main window on the first Show and reaches the form through
// TFormMain::m_pFormMorvath. File dialogs and modal forms are answered through script() before the
// click that opens them. MorvathDefaults is the record a fresh form must give, compared byte for
// byte, so a changed default must be changed there too.
const char* const kGpioClash =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

// The record a fresh form gives when no default.cfg exists. The empty braces zero every field not
// set below, so bGPIO, the card ids and the prefixes start as 0 or empty, and Size holds this
// struct's length.
MORVATH_CONFIG MorvathDefaults() {
    MORVATH_CONFIG c{};
    c.BoardId = MAINBOARD_MORVATH;
    c.Size = sizeof c;
    SetRecordText(c.szProjectName, "Morvath");
    // The chained assignment sets all ten listed peripheral flags to 1; every other flag, bGPIO
    // included, stays 0.
    c.bOSC = c.bLED = c.bSeg7 = c.bButton = c.bSwitch = c.bDIP = c.bSDCARD = c.bSma = c.bUSB = c.bTemp = 1;
    return c;
}

// Adds Morvath helpers to AppTest; each one acts on the single form that the main window holds.
class MorvathForm : public AppTest {
protected:
    // Start runs only while main is empty, so a second Show after ShowBoard reuses the same main
    // window and builds a new form, which is how a test sees what the old form's destructor kept.
    TFormMorvath& Show() {
        if (!main) Start();
        return board_form::Show<TFormMorvath>(*main, MAINBOARD_MORVATH, &TFormMain::m_pFormMorvath);
    }
    // Returns the .qpf path even when generation fails, so callers check FileExists before reading
    // the project.
    std::string Generate(TFormMorvath& form) { return board_form::Generate(script(), form, dir.Path(), "Morvath"); }
    // Each port has its own card list (KVIR ports and GPIO headers offer different cards), so the
    // same card can sit at a different index in each combo; callers never hard-code indexes.
    static int Item(TFormMorvath& form, ui::TComboBox* combo, u8 card) {
        return form.CardListOf(combo)->IndexOfDaughter(card);
    }
    // The save dialog is answered before the click. The bytes read back show what the form stores,
    // which can differ from what it shows, as with KVIR-A under GPIO header mode.
    MORVATH_CONFIG Saved(TFormMorvath& form) {
        script().ChooseFile(dir / "saved.cfg");
        form.ButtonSave->UserClick();
        return RecordOf<MORVATH_CONFIG>(test_support::ReadFile(dir / "saved.cfg"));
    }
};

TEST_F(MorvathForm, StartsWithItsDefaults) {
    TFormMorvath& form = Show();
    MORVATH_CONFIG shown{};
    form.UIToConfig(shown);
    EXPECT_EQ(Bytes(shown), Bytes(MorvathDefaults()));
    EXPECT_EQ(form.ComboBoxBoard->Items().Items(), (std::vector<std::string>{"Morvath 150", "Morvath 260",
                                                                               "Morvath 340C2", "Morvath 340C3",
                                                                               "Morvath 150ES"}));
    EXPECT_TRUE(form.ComboBoxBoard->OnChange == nullptr && form.ComboBoxBoard->OnClick == nullptr);
    auto names = [](std::initializer_list<u8> ids) {
        std::vector<std::string> out;
        for (u8 id : ids) out.push_back(TDaughterBoard::BoardName(id));
        return out;
    };
    // Each KVIR port offers the same cards in this order, with id 0 first as None.
    for (ui::TComboBox* combo : form.ComboBoxKVIR)
        EXPECT_EQ(combo->Items().Items(), names({0, 5, 6, 7, 8, 15, 20})) << combo->Name();
    for (ui::TComboBox* combo : {form.ComboBoxGPIO_0, form.ComboBoxGPIO_1})
        EXPECT_EQ(combo->Items().Items(), names({0, 1, 11, 12, 13, 46, 52, 53})) << combo->Name();
    // GPIO header mode is off: its controls are hidden, KVIR-A shows.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{form.LabelGPIO, form.ComboBoxGPIO_0, form.LabelPreGPIO_0,
                                                                form.EditGPIO_0, form.ComboBoxGPIO_1, form.EditGPIO_1})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(form.ComboBoxKVIR[MORVATH_KVIR_A]->Visible());
    EXPECT_EQ(form.LabelKVIR[MORVATH_KVIR_A]->Caption(), "KVIR-A");
    // GPIO-1's controls sit at KVIR-A's coordinates, so turning header mode on puts the header in
    // KVIR-A's place on screen.
    EXPECT_EQ(form.ComboBoxGPIO_1->Left(), form.ComboBoxKVIR[MORVATH_KVIR_A]->Left());
    EXPECT_EQ(form.EditGPIO_1->Top(), form.EditKVIR[MORVATH_KVIR_A]->Top());
    EXPECT_TRUE(form.ShapeOSC->Visible());
    EXPECT_FALSE(form.ShapeDDR2->Visible());
    EXPECT_EQ(form.Color(), ui::clBtnFace);
    // Morvath has no Default Setting button, unlike the Nellox_X1 form.
    EXPECT_EQ(form.ButtonDefaultSetting, nullptr);
    EXPECT_EQ(form.LabelBoardName->Caption(), "Morvath FPGA Board");
}

TEST_F(MorvathForm, GpioHeaderModeTakesKvirAsPlace) {
    TFormMorvath& form = Show();
    ui::TComboBox* kvirA = form.ComboBoxKVIR[MORVATH_KVIR_A];
    // A card and prefix are set on KVIR-A before the mode is entered, so the test can later check
    // that they come back when the mode is left.
    kvirA->UserSelect(Item(form, kvirA, DAUGHTER_HDMI));
    form.EditKVIR[MORVATH_KVIR_A]->UserType("hdmi_");
    form.CheckBoxGPIO->UserClick();
    EXPECT_EQ(form.LabelKVIR[MORVATH_KVIR_A]->Caption(), "GPIO-1");
    EXPECT_TRUE(form.ComboBoxGPIO_1->Visible());
    EXPECT_FALSE(kvirA->Visible());
    EXPECT_FALSE(form.ShapeKVIR[MORVATH_KVIR_A]->Visible());

    // An 80-pin card on GPIO-0 takes GPIO-1 too, locked, with GPIO-0's prefix.
    form.EditGPIO_0->UserType("qor_");
    // The prefix is typed before the 80-pin card is chosen, so GPIO-1 receives "qor_" with the
    // card.
    form.ComboBoxGPIO_0->UserSelect(Item(form, form.ComboBoxGPIO_0, DAUGHTER_QOR_GPIO));
    EXPECT_EQ(form.ComboBoxGPIO_1->ItemIndex(), form.ComboBoxGPIO_0->ItemIndex());
    EXPECT_EQ(form.EditGPIO_1->Text(), "qor_");
    EXPECT_FALSE(form.ComboBoxGPIO_1->Enabled());
    EXPECT_FALSE(form.EditGPIO_1->Enabled());
    EXPECT_TRUE(form.ShapeGPIO_0->Visible() && form.ShapeGPIO_1->Visible());
    // The header's picture appears in KVIR-A's image, since GPIO-1 occupies that place.
    EXPECT_EQ(form.ImageKVIR[MORVATH_KVIR_A]->Picture().Name(), "QOR_GPIO_80_BITMAP");
    // A KVIR change leaves the pair as it is.
    form.ComboBoxKVIR[MORVATH_KVIR_C]->UserSelect(1);
    EXPECT_FALSE(form.ComboBoxGPIO_1->Enabled());

    // Stored: the headers, KVIR-A as none.
    const MORVATH_CONFIG saved = Saved(form);
    EXPECT_EQ(saved.bGPIO, 1);
    EXPECT_EQ(saved.nGpioDaughterId[GPIO_0], DAUGHTER_QOR_GPIO);
    EXPECT_EQ(saved.nGpioDaughterId[GPIO_1], DAUGHTER_QOR_GPIO);
    EXPECT_EQ(RecordText(saved.szGpioPrefixName[GPIO_1]), "qor_");
    // Under header mode KVIR-A is stored as None with an empty prefix, although the form still
    // holds "hdmi_" for it.
    EXPECT_EQ(saved.nKVIRDaughterId[MORVATH_KVIR_A], 0);
    EXPECT_EQ(RecordText(saved.szKVIRPrefixName[MORVATH_KVIR_A]), "");

    // One card on both headers' 80-pin master, no KVIR-A.
    form.ComboBoxKVIR[MORVATH_KVIR_C]->UserSelect(0);
    const std::string qpf = Generate(form);
    ASSERT_TRUE(platform::FileExists(qpf)) << testing::PrintToString(boxes.Texts());
    const std::string qsf = board_form::FileOf(qpf, ".qsf");
    EXPECT_TRUE(Contains(qsf, "PIN_AE32 -to qor_"));
    // One prefix covers pins on both headers, and the hidden KVIR-A card leaves no trace in the
    // project.
    EXPECT_TRUE(Contains(qsf, "PIN_AP19 -to qor_"));  // GPIO-1's first position
    EXPECT_FALSE(Contains(qsf, "hdmi_"));

    // None on GPIO-0 frees GPIO-1 and drops the 80-pin card there.
    form.ComboBoxGPIO_0->UserSelect(0);
    EXPECT_TRUE(form.ComboBoxGPIO_1->Enabled());
    EXPECT_EQ(form.ComboBoxGPIO_1->ItemIndex(), 0);
    EXPECT_EQ(form.EditGPIO_1->Text(), "");

    // Leaving the mode shows KVIR-A again with its card.
    form.CheckBoxGPIO->UserClick();
    EXPECT_EQ(form.LabelKVIR[MORVATH_KVIR_A]->Caption(), "KVIR-A");
    EXPECT_TRUE(kvirA->Visible());
    EXPECT_EQ(form.CardIdOf(kvirA), DAUGHTER_HDMI);
    EXPECT_EQ(form.EditKVIR[MORVATH_KVIR_A]->Text(), "hdmi_");
    EXPECT_EQ(form.ImageKVIR[MORVATH_KVIR_A]->Picture().Name(), "HDMI_80_BITMAP");

    // A record in the mode is shown with the header title.
    MORVATH_CONFIG mode = MorvathDefaults();
    mode.bGPIO = 1;
    form.ConfigToUI(mode);
    EXPECT_EQ(form.LabelKVIR[MORVATH_KVIR_A]->Caption(), "GPIO-1 Header");
    EXPECT_FALSE(kvirA->Visible());
}

TEST_F(MorvathForm, TheDdr2SocketTakesKvirB) {
    TFormMorvath& form = Show();
    ui::TComboBox* kvirB = form.ComboBoxKVIR[MORVATH_KVIR_B];
    kvirB->UserSelect(Item(form, kvirB, DAUGHTER_ETHERNET));
    form.EditKVIR[MORVATH_KVIR_B]->UserType("net_");
    // Checking DDR2 sets KVIR-B to None, clears its prefix and locks the combo, but leaves the
    // prefix edit enabled.
    form.CheckBoxDDR2->UserClick();
    EXPECT_EQ(kvirB->ItemIndex(), 0);
    EXPECT_EQ(form.EditKVIR[MORVATH_KVIR_B]->Text(), "");
    EXPECT_FALSE(kvirB->Enabled());
    EXPECT_TRUE(form.EditKVIR[MORVATH_KVIR_B]->Enabled());
    EXPECT_TRUE(form.ShapeDDR2->Visible());
    EXPECT_FALSE(form.ShapeKVIR[MORVATH_KVIR_B]->Visible());
    const std::string qpf = Generate(form);
    const std::string qsf = board_form::FileOf(qpf, ".qsf");
    // The DDR2 pins appear under mem_ and the card that was on KVIR-B is gone.
    EXPECT_TRUE(Contains(qsf, "PIN_AE7 -to mem_"));
    EXPECT_FALSE(Contains(qsf, "net_"));
    // Unlike leaving GPIO header mode, unchecking DDR2 does not bring back KVIR-B's card.
    form.CheckBoxDDR2->UserClick();
    EXPECT_TRUE(kvirB->Enabled());
    EXPECT_EQ(kvirB->ItemIndex(), 0);
}

// Each case sets the mode, name, header cards and prefixes and the KVIR-A and KVIR-C cards, then
// expects Validate to pass exactly when no text is given and to show only that text. The cases fix
// the order: a GPIO clash is reported before an empty name, and an empty name before a KVIR clash.
TEST_F(MorvathForm, ValidationMessagesInTheirOrder) {
    const std::string kvirAC =
        "KVIR-A and KVIR-C cannot have the same prefix name when both connect to the same type of daughter boards.";
    struct Case {
        const char* what;
        const char* name;
        bool gpio;
        u8 gpio0, gpio1;
        const char *gpioPrefix0, *gpioPrefix1;
        u8 kvirA, kvirC;
        std::string message;
    };
    const Case cases[] = {
        {"same 40-pin card, both prefixes empty", "p", true, DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, "", "", 0, 0,
         kGpioClash},
        {"same 40-pin card, other prefixes", "p", true, DAUGHTER_VX8, DAUGHTER_VX8, "a_", "b_", 0, 0, ""},
        {"KVIR-A and KVIR-C, same card and prefix", "p", false, 0, 0, "", "", DAUGHTER_DVI, DAUGHTER_DVI, kvirAC},
        {"KVIR-A and KVIR-C, other cards", "p", false, 0, 0, "", "", DAUGHTER_DVI, DAUGHTER_HDMI, ""},
        {"empty name and a GPIO clash: the GPIO text", "", true, DAUGHTER_PUJ, DAUGHTER_PUJ, "x", "x", 0, 0,
         kGpioClash},
        {"empty name and a KVIR clash: the name", "", false, 0, 0, "", "", DAUGHTER_DVI, DAUGHTER_DVI,
         "Project Name cannot be empty."},
        {"a clash under the headers' mode does not count", "p", true, 0, 0, "", "", DAUGHTER_DVI, DAUGHTER_DVI, ""},
    };
    TFormMorvath& form = Show();
    for (const Case& c : cases) {
        if (form.CheckBoxGPIO->Checked() != c.gpio) form.CheckBoxGPIO->UserClick();
        form.EditProjectName->UserType(c.name);
        if (c.gpio) {
            form.ComboBoxGPIO_0->UserSelect(Item(form, form.ComboBoxGPIO_0, c.gpio0));
            form.EditGPIO_0->UserType(c.gpioPrefix0);
            form.ComboBoxGPIO_1->UserSelect(Item(form, form.ComboBoxGPIO_1, c.gpio1));
            form.EditGPIO_1->UserType(c.gpioPrefix1);
        }
        for (int p : {MORVATH_KVIR_A, MORVATH_KVIR_C}) {
            // KVIR prefixes are emptied for every case, so a KVIR clash depends on the cards
            // alone.
            form.EditKVIR[p]->UserType("");
            form.ComboBoxKVIR[p]->SetItemIndex(Item(form, form.ComboBoxKVIR[p], p == 0 ? c.kvirA : c.kvirC));
        }
        // Cleared so each case sees only the boxes its own Validate showed.
        boxes.Clear();
        EXPECT_EQ(form.Validate(), c.message.empty()) << c.what;
        EXPECT_EQ(boxes.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.what;
    }
}

TEST_F(MorvathForm, VariantsAndTheirRecords) {
    TFormMorvath& form = Show();
    form.ComboBoxBoard->UserSelect(3);  // "Morvath 340C3"
    form.EditProjectName->UserType("m340c3");
    const std::string qpf = Generate(form);
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);  // no box after success
    EXPECT_TRUE(Contains(board_form::FileOf(qpf, ".qsf"), "set_global_assignment -name DEVICE EP3SL340H1152C3"));
    board_form::ProjectPassesTheTools(form, qpf);
    // nBoardType stores the combo index, 3 for "Morvath 340C3".
    EXPECT_EQ(Saved(form).nBoardType, 3);

    // The destructor keeps the form in "default.cfg"; the next form shows it.
    main->ShowBoard(MAINBOARD_ELVERIN);
    EXPECT_EQ(RecordOf<MORVATH_CONFIG>(test_support::ReadFile(DefaultCfg())).nBoardType, 3);
    TFormMorvath& again = Show();
    EXPECT_EQ(again.ComboBoxBoard->ItemIndex(), 3);
    EXPECT_EQ(again.EditProjectName->Text(), "m340c3");

    // Files it cannot show are not loaded, without a box.
    struct Refused {
        const char* what;
        void (*spoil)(MORVATH_CONFIG&);
    } refused[] = {
        {"variant 5", [](MORVATH_CONFIG& c) { c.nBoardType = 5; }},
        {"a card no KVIR port takes", [](MORVATH_CONFIG& c) { c.nKVIRDaughterId[MORVATH_KVIR_D] = DAUGHTER_SFP; }},
        {"a card no header takes", [](MORVATH_CONFIG& c) { c.nGpioDaughterId[GPIO_1] = DAUGHTER_HSMC_DEFAULT; }},
        {"another board of the same length", [](MORVATH_CONFIG& c) { c.BoardId = MAINBOARD_ORRIMET; }},
    };
    // Each spoiled record is written, loaded and refused: the form keeps "m340c3" and no box is
    // shown, unlike Nellox_X1, which says "Failed to load setting".
    for (const Refused& r : refused) {
        MORVATH_CONFIG bad = MorvathDefaults();
        r.spoil(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        boxes.Clear();
        script().ChooseFile(dir / "bad.cfg");
        again.ButtonLoad->UserClick();
        EXPECT_EQ(again.EditProjectName->Text(), "m340c3") << r.what;
        EXPECT_TRUE(boxes.Texts().empty()) << r.what;
    }
    // Variant 4 loads while 5 was refused above, so 4 is the last accepted index of the five
    // variants.
    MORVATH_CONFIG good = MorvathDefaults();
    good.nBoardType = 4;
    test_support::WriteFile(dir / "good.cfg", Bytes(good));
    script().ChooseFile(dir / "good.cfg");
    again.ButtonLoad->UserClick();
    EXPECT_EQ(again.ComboBoxBoard->ItemIndex(), 4);
}

TEST_F(MorvathForm, KvirPortsTakeHsmcCardsAndRefuseTheDefaultCard) {
    TFormMorvath& form = Show();
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        // Each port gets a different card and a one-letter prefix (a_, b_, c_, d_), so no two
        // ports clash.
        const u8 cards[] = {DAUGHTER_DVI, DAUGHTER_ETHERNET, DAUGHTER_WPX, DAUGHTER_KVIR_LOOPBACK};
        form.ComboBoxKVIR[p]->UserSelect(Item(form, form.ComboBoxKVIR[p], cards[p]));
        form.EditKVIR[p]->UserType(std::string(1, static_cast<char>('a' + p)) + "_");
    }
    form.EditProjectName->UserType("morvath_kvir");
    const std::string qpf = Generate(form);
    ASSERT_TRUE(platform::FileExists(qpf)) << testing::PrintToString(boxes.Texts());
    EXPECT_TRUE(Contains(board_form::FileOf(qpf, ".htm"), "Daughter HSMC Pin Index"));  // through the KVIR map
    board_form::ProjectPassesTheTools(form, qpf);

    // KVIR Default has no pin table: the failure box says so, nothing written.
    form.ComboBoxKVIR[MORVATH_KVIR_D]->UserSelect(Item(form, form.ComboBoxKVIR[MORVATH_KVIR_D], DAUGHTER_KVIR_DEFAULT));
    form.EditProjectName->UserType("morvath_default");
    boxes.Clear();
    const std::string failed = Generate(form);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: morvath_default.qpf.\r\n"
                                                      "The card \"KVIR Default\" on KVIR-D has no pin assignments; "
                                                      "choose another card or None for KVIR-D."});
    EXPECT_FALSE(platform::FileExists(failed));
}

}  // namespace
