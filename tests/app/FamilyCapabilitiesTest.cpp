// What the family offers the boards beyond Elverin's needs, told on a small
// test form: option combos on record fields, card lists chosen by another
// control, connectors with their attach descriptions and prefix rules,
// connectors another mode takes away, memory modules, the programmable PLL
// and clock-chip combos, the batch generation, and the board's own steps in
// the family's handlers.
#include <cstddef>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "model/ModelTestHelpers.h"

using namespace app_test;

namespace {

#pragma pack(push, 1)
struct FIXTURE_CONFIG {
    u8 BoardId;
    u8 nBoardType;
    u8 Reserved[2];
    i32 Size;
    char szProjectName[128];
    u8 bLED;
    u8 bExtPLL;
    u8 bDDR2;
    u8 bKvirMode;  // the headers take KVIR-B's place
    u8 bSata;      // needs the clock chip
    u8 nPllIndex[2];
    u8 Pad;
    i32 nHSMCVoltage;
    i32 nOscCode;  // a code through a table
    u8 nHSMCDaughterId;
    char szHSMCPrefixName[128];
    u8 nKVIRDaughterId[2];
    char szKVIRPrefixName[2][128];
    u8 nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
};
#pragma pack(pop)

constexpr u8 kBoardId = MAINBOARD_SORVINT;
constexpr int kOscCodes[] = {0, 7, 9};  // "not used", 156.25, 200
enum { OSC_NOT_USED = 0, OSC_156 = 1, OSC_200 = 2 };
enum { V3V3 = 0, V2V5 = 1 };

// One master connector per card the fixture's pin table offers a place for.
struct Master {
    const char* Name;
    u8 Type;
    int Slot;
    int Positions;
};
const Master kMasters[] = {
    {"HSMC", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM},
    {"KVIR_A", CONNECTOR_KVIR, MASTER_CONN_KVIR_A, KVIR_PIN_NUM},
    {"KVIR_B", CONNECTOR_KVIR, MASTER_CONN_KVIR_B, KVIR_PIN_NUM},
    {"GPIO_0", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM},
    {"GPIO_1", CONNECTOR_GPIO40, MASTER_CONN_GPIO_1, GPIO_PIN_NUM},
    {"GPIO_0_1", CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM},
    {"DDR2", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM},
};

class TFormFixture : public TBoardForm<FIXTURE_CONFIG> {
public:
    explicit TFormFixture(TBoardFormOptions options) : TBoardForm(nullptr, kBoardId, std::move(options)) {
        SetName("FormFixture");
        SetClientSize(900, 760);
        CreatePanel({8, 60, 417, 326}, "Fixture Board", "", 8, 48);
        CreateButtons(8, 398, 204, 50, 9, 10);
        CreateConfigGroup({432, 8, 460, 740}, 16, 52, 317);
        CheckBoxLED = AddCheckBox("CheckBoxLED", "LED", 16, 90);
        CheckBoxExtPLL = AddCheckBox("CheckBoxExtPLL", "Programmable PLL", 16, 112);
        CheckBoxDDR2 = AddCheckBox("CheckBoxDDR2", "DDR2", 16, 134);
        CheckBoxKvirMode = AddCheckBox("CheckBoxKvirMode", "GPIO Header", 200, 90);
        CheckBoxSata = AddCheckBox("CheckBoxSata", "Sata", 200, 112);
        ShapeLED = AddFrame("ShapeLED", {10, 10, 20, 20});
        ShapeHsmc3V3 = AddFrame("ShapeHsmc3V3", {40, 10, 7, 15});
        ShapeHsmc2V5 = AddFrame("ShapeHsmc2V5", {50, 10, 7, 15});
        ShapeHSMC = AddFrame("ShapeHSMC", {60, 10, 20, 80});
        ShapeKVIR_B = AddFrame("ShapeKVIR_B", {90, 10, 80, 20});
        ComboBoxHsmcVol = AddOptionCombo("ComboBoxHsmcVol", "IO Voltage:", 16, 160, 120);
        ComboBoxPLL_0 = AddOptionCombo("ComboBoxPLL_0", "PLL 0:", 150, 160, 120);
        ComboBoxPLL_1 = AddOptionCombo("ComboBoxPLL_1", "PLL 1:", 280, 160, 120);
        ComboBoxOsc = AddOptionCombo("ComboBoxOsc", "Oscillator:", 16, 210, 120);
        hsmc = AddConnectorControls("HSMC", "HSMC", 16, 260, 225);
        kvirA = AddConnectorControls("KVIR_A", "KVIR-A", 16, 350, 225);
        kvirB = AddConnectorControls("KVIR_B", "KVIR-B", 16, 440, 225);
        gpio0 = AddConnectorControls("Gpio0", "GPIO-0", 16, 530, 225);
        gpio1 = AddConnectorControls("Gpio1", "GPIO-1", 16, 620, 225);

        BindFlag(CheckBoxLED, &FIXTURE_CONFIG::bLED, {ShapeLED});
        BindFlag(CheckBoxDDR2, &FIXTURE_CONFIG::bDDR2);
        BindFlag(CheckBoxKvirMode, &FIXTURE_CONFIG::bKvirMode);
        BindFlag(CheckBoxSata, &FIXTURE_CONFIG::bSata);
        const int vol = BindOption(ComboBoxHsmcVol, OptionField(&FIXTURE_CONFIG::nHSMCVoltage),
                                   {.Items = {"3.3 V", "2.5 V (Default)"}, .FirstItem = V2V5}, TComboEvent::OnChange,
                                   {{ShapeHsmc3V3}, {ShapeHsmc2V5}});
        BindPllSet(CheckBoxExtPLL, &FIXTURE_CONFIG::bExtPLL, {}, {ComboBoxPLL_0, ComboBoxPLL_1},
                   &FIXTURE_CONFIG::nPllIndex, {ExtPllChoices()}, keepPllWhileOff);
        BindOption(ComboBoxOsc, OptionField(&FIXTURE_CONFIG::nOscCode),
                   {.Items = {"not used", "156.25", "200"}, .Codes = {kOscCodes[0], kOscCodes[1], kOscCodes[2]}},
                   TComboEvent::OnChange, {},
                   {.Enabled = [this] { return CheckBoxSata->Checked(); }, .ForcedItem = OSC_NOT_USED});

        // HSMC: the list the voltage chooses, with ids appended to the 3.3 V
        // one; its standard follows the voltage; HSMC Default gets a prefix.
        TSettings* hsmc3v3 = CardList({CONNECTOR_HSMC, false, VOLTAGE_3V3, {DAUGHTER_HSMC_DEFAULT_3V3}});
        TSettings* hsmc2v5 = CardList({CONNECTOR_HSMC, false, VOLTAGE_2V5});
        BindConnector({.Controls = hsmc,
                       .Frames = {ShapeHSMC},
                       .Lists = {hsmc3v3, hsmc2v5},
                       .Selector = vol,
                       .CardId = CardField(&FIXTURE_CONFIG::nHSMCDaughterId),
                       .Prefix = PrefixField(&FIXTURE_CONFIG::szHSMCPrefixName),
                       .Attach = {.Kind = TAttachKind::Hsmc,
                                  .Slot = MASTER_CONN_HSMC_A,
                                  .IoStandardOf = [](const FIXTURE_CONFIG& c) {
                                      return c.nHSMCVoltage == V3V3 ? u8(IOSTD_3V3_LVTTL) : u8(IOSTD_2V5);
                                  },
                                  .DefaultPrefixCards = {DAUGHTER_HSMC_DEFAULT},
                                  .DefaultPrefix = "HSMC_"}});
        // KVIR ports: lists made by hand, B's with a card that has no pin
        // table; B is taken away by the DDR2 socket.
        TSettings* kvir[2] = {
            CardList({.ByHand = {DAUGHTER_NONE, DAUGHTER_DVI, DAUGHTER_KVIR_LOOPBACK}}),
            CardList({.ByHand = {DAUGHTER_NONE, DAUGHTER_DVI, DAUGHTER_KVIR_LOOPBACK, DAUGHTER_KVIR_DEFAULT}})};
        for (int p = 0; p < 2; ++p) {
            TConnectorDesc desc{.Controls = p == 0 ? kvirA : kvirB,
                                .Frames = p == 1 ? std::vector<ui::TShape*>{ShapeKVIR_B} : std::vector<ui::TShape*>{},
                                .Lists = {kvir[p]},
                                .CardId = CardField(&FIXTURE_CONFIG::nKVIRDaughterId, p),
                                .Prefix = PrefixField(&FIXTURE_CONFIG::szKVIRPrefixName, p),
                                .Attach = {.Kind = TAttachKind::HsmcOrKvir, .Slot = MASTER_CONN_KVIR_A + p}};
            if (p == 1) {
                desc.InUse = [this] { return !CheckBoxDDR2->Checked(); };
                desc.WhenUnused = TWhenUnused::Cleared;
            }
            BindConnector(std::move(desc));
        }
        AddPrefixRule({{kvirA.Combo, kvirB.Combo},
                       "KVIR-%c and KVIR-%c cannot have the same prefix name when both connect to the same type of "
                       "daughter boards."});
        // The paired headers, in use only in their mode.
        for (int h = 0; h < 2; ++h)
            BindGpioHeader(h == 0 ? gpio0 : gpio1, nullptr, {CONNECTOR_GPIO80, false, VOLTAGE_2V5},
                           CardField(&FIXTURE_CONFIG::nGpioDaughterId, h),
                           PrefixField(&FIXTURE_CONFIG::szGpioPrefixName, h), TComboEvent::OnChange,
                           [this] { return CheckBoxKvirMode->Checked(); }, TWhenUnused::ShowsNone);
        BindModule(&FIXTURE_CONFIG::bDDR2, {.Kind = TModuleKind::Ddr2,
                                            .Slot = MASTER_CONN_DDR2_SODIMM,
                                            .I2cStandard = IOSTD_1V8,
                                            .SaStandard = IOSTD_1V8,
                                            .Prefix = "mem_"});
        InitBoardForm();
    }
    ~TFormFixture() override {
        if (Options().DefaultCfg == TDefaultCfg::WrittenByDestructor) SaveDefaultCfg();
    }

    void SetDefaults(FIXTURE_CONFIG& c) override {
        c = FIXTURE_CONFIG{};
        c.BoardId = kBoardId;
        c.Size = sizeof(FIXTURE_CONFIG);
        SetRecordText(c.szProjectName, "Fixture");
        c.bLED = 1;
        c.nHSMCVoltage = V2V5;
        c.nPllIndex[0] = c.nPllIndex[1] = 4;  // "100"
    }

    static inline bool keepPllWhileOff = true;
    ui::TCheckBox *CheckBoxLED, *CheckBoxExtPLL, *CheckBoxDDR2, *CheckBoxKvirMode, *CheckBoxSata;
    ui::TShape *ShapeLED, *ShapeHsmc3V3, *ShapeHsmc2V5, *ShapeHSMC, *ShapeKVIR_B;
    ui::TComboBox *ComboBoxHsmcVol, *ComboBoxPLL_0, *ComboBoxPLL_1, *ComboBoxOsc;
    TConnectorControls hsmc, kvirA, kvirB, gpio0, gpio1;

    // What the last Generate attached: per master connector, its name and
    // the name and standard of its first pin.
    std::vector<std::string> attached;
    std::vector<std::string> steps;  // the board's own steps, in order
    bool failFirstGeneration = false;
    bool sharedLocation = false;  // two pins of the table on one ball
    int generations = 0;

    void SetBatchForTest(std::vector<TBatchLoop> loops, TBatchMode mode = TBatchMode::Generate) {
        SetBatch(mode, std::move(loops));
    }

protected:
    bool FillBoard(TMainBoard* board, const FIXTURE_CONFIG& c) override {
        if (++generations == 1 && failFirstGeneration) return false;
        board->m_BoardId = c.BoardId;
        board->m_Family = "Stratix IV";
        board->m_Device = "EP4SGX230KF40C2";
        board->m_Package = "FBGA";
        board->m_PinCount = 1517;
        board->m_SpeedGradeText = "2";
        if (sharedLocation) {
            auto* group = new TConnector("G", "", CONNECTOR_NONE);
            group->AddPin(new TPin("HEX0_DP", "V2", PIN_DIR_OUTPUT, IOSTD_3V3_LVTTL));
            group->AddPin(new TPin("FL_DQ", "v2", PIN_DIR_INOUT, IOSTD_3V3_LVTTL));
            board->AddConnector(group);
        }
        // A master connector for each place that carries a card, as the
        // boards' pin tables make them.
        const u8 g0 = c.nGpioDaughterId[0], g1 = c.nGpioDaughterId[1];
        const bool pair80 = g0 != 0 && g0 == g1 && TDaughterBoard::ConnectorTypeOf(g0) == CONNECTOR_GPIO80;
        const bool used[] = {c.nHSMCDaughterId != 0, c.nKVIRDaughterId[0] != 0, c.nKVIRDaughterId[1] != 0,
                             g0 != 0 && !pair80, g1 != 0 && !pair80, pair80, c.bDDR2 != 0};
        for (size_t i = 0; i < std::size(kMasters); ++i)
            if (used[i])
                board->AddConnector(
                    model_test::MakeMaster(kMasters[i].Name, kMasters[i].Type, kMasters[i].Slot, kMasters[i].Positions));
        return true;
    }
    bool AttachCards(TMainBoard* board, const FIXTURE_CONFIG& c) override {
        const bool ok = TBoardForm::AttachCards(board, c);
        attached.clear();
        for (int i = 0; i < board->ConnectorCount(); ++i) {
            const TConnector* m = board->GetConnector(i);
            std::string first, standards;
            for (int s = 0; s < m->PinCount(); ++s) {
                const TPin* pin = m->GetPin(s);
                if (pin == nullptr || pin->Name().empty()) continue;
                if (first.empty()) first = pin->Name();
                if (standards.find(pin->IoStandardText()) == std::string::npos)
                    standards += "," + pin->IoStandardText();
            }
            if (!first.empty()) attached.push_back(m->Name() + " " + first + " " + standards);
        }
        return ok;
    }
    void OnCheckBoxClick(ui::TCheckBox* box) override { steps.push_back("box " + box->Name()); }
    void OnOptionChange(ui::TComboBox* combo) override { steps.push_back("option " + combo->Name()); }
    void OnConnectorChange(ui::TComboBox* combo) override { steps.push_back("connector " + combo->Name()); }
};

class FamilyCapabilities : public AppTest {
protected:
    TFormFixture& Make(TBoardFormOptions options = {}) {
        options.BoardFolder = "Fixture";
        form = std::make_unique<TFormFixture>(options);
        form->Show();
        return *form;
    }
    FIXTURE_CONFIG Saved() {
        const std::string path = dir / "saved.cfg";
        script().ChooseFile(path);
        form->ButtonSave->UserClick();
        return RecordOf<FIXTURE_CONFIG>(test_support::ReadFile(path));
    }
    std::unique_ptr<TFormFixture> form;
};

int Item(const ui::TComboBox* combo, u8 card) {
    return combo->Items().IndexOf(TDaughterBoard::BoardName(card));
}

TEST_F(FamilyCapabilities, OptionCombosFollowAndStoreTheirFields) {
    TFormFixture& f = Make();
    EXPECT_EQ(f.ComboBoxHsmcVol->Items().Items(), (std::vector<std::string>{"3.3 V", "2.5 V (Default)"}));
    EXPECT_EQ(f.ComboBoxHsmcVol->ItemIndex(), V2V5);
    EXPECT_TRUE(f.ShapeHsmc2V5->Visible());
    EXPECT_FALSE(f.ShapeHsmc3V3->Visible());
    f.ComboBoxHsmcVol->UserSelect(V3V3);
    EXPECT_TRUE(f.ShapeHsmc3V3->Visible());
    EXPECT_FALSE(f.ShapeHsmc2V5->Visible());
    // Stored as the item index, or as the item's code.
    f.CheckBoxSata->UserClick();
    f.ComboBoxOsc->UserSelect(OSC_200);
    FIXTURE_CONFIG saved = Saved();
    EXPECT_EQ(saved.nHSMCVoltage, V3V3);
    EXPECT_EQ(saved.nOscCode, 9);
    // And shown again from a record.
    saved.nOscCode = kOscCodes[OSC_156];
    saved.nHSMCVoltage = V2V5;
    f.ConfigToUI(saved);
    EXPECT_EQ(f.ComboBoxOsc->ItemIndex(), OSC_156);
    EXPECT_EQ(f.ComboBoxHsmcVol->ItemIndex(), V2V5);
    EXPECT_TRUE(f.ShapeHsmc2V5->Visible());

    // A loaded record whose option names no item, or whose card is not in
    // its connector's list, is not taken.
    struct Refused {
        const char* what;
        void (*change)(FIXTURE_CONFIG&);
    };
    const Refused refused[] = {
        {"voltage 2", [](FIXTURE_CONFIG& c) { c.nHSMCVoltage = 2; }},
        {"voltage -1", [](FIXTURE_CONFIG& c) { c.nHSMCVoltage = -1; }},
        {"oscillator code without item", [](FIXTURE_CONFIG& c) { c.nOscCode = 1; }},
        {"PLL index 13", [](FIXTURE_CONFIG& c) { c.nPllIndex[1] = 13; }},
        {"card of the other voltage's list", [](FIXTURE_CONFIG& c) { c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT_3V3; }},
        {"card not on a KVIR port", [](FIXTURE_CONFIG& c) { c.nKVIRDaughterId[1] = DAUGHTER_ETHERNET; }},
        {"no card at all", [](FIXTURE_CONFIG& c) { c.nGpioDaughterId[0] = 255; }},
    };
    for (const Refused& r : refused) {
        FIXTURE_CONFIG bad = saved;
        r.change(bad);
        test_support::WriteFile(dir / "bad.cfg", Bytes(bad));
        f.EditProjectName->UserType("unchanged");
        script().ChooseFile(dir / "bad.cfg");
        f.ButtonLoad->UserClick();
        EXPECT_EQ(f.EditProjectName->Text(), "unchanged") << r.what;
    }
    // The same record with its values in range is taken.
    saved.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT_3V3;
    saved.nHSMCVoltage = V3V3;
    test_support::WriteFile(dir / "good.cfg", Bytes(saved));
    script().ChooseFile(dir / "good.cfg");
    f.ButtonLoad->UserClick();
    EXPECT_EQ(f.EditProjectName->Text(), "Fixture");
    EXPECT_EQ(f.ComboBoxHsmcVol->ItemIndex(), V3V3);
    EXPECT_EQ(f.CardIdOf(f.hsmc.Combo), DAUGHTER_HSMC_DEFAULT_3V3);
}

TEST_F(FamilyCapabilities, AVoltageChoosesTheCardListAndKeepsACardItHolds) {
    TFormFixture& f = Make();
    ui::TComboBox* combo = f.hsmc.Combo;
    // 2.5 V: the built list; 3.3 V: its built list and the appended card.
    EXPECT_EQ(combo->Items().Count(), 18);  // None and the 17 cards of 2.5 V
    f.hsmc.Prefix->UserType("brq_");
    combo->UserSelect(Item(combo, DAUGHTER_BRQ_HSMC));  // fits any voltage
    EXPECT_TRUE(f.ShapeHSMC->Visible());
    f.ComboBoxHsmcVol->UserSelect(V3V3);
    EXPECT_EQ(combo->Items().Items().back(), TDaughterBoard::BoardName(DAUGHTER_HSMC_DEFAULT_3V3));
    EXPECT_EQ(f.CardIdOf(combo), DAUGHTER_BRQ_HSMC);  // kept: the new list holds it
    EXPECT_TRUE(f.ShapeHSMC->Visible());
    EXPECT_TRUE(f.hsmc.Picture->Visible());
    EXPECT_EQ(f.hsmc.Prefix->Text(), "brq_");
    // A card the new list lacks goes; the prefix stays typed.
    combo->UserSelect(Item(combo, DAUGHTER_HSMC_DEFAULT_3V3));
    f.ComboBoxHsmcVol->UserSelect(V2V5);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_FALSE(f.ShapeHSMC->Visible());
    EXPECT_FALSE(f.hsmc.Picture->Visible());
    EXPECT_EQ(f.hsmc.Prefix->Text(), "brq_");
    // The KVIR list is the one made by hand.
    EXPECT_EQ(f.kvirA.Combo->Items().Items(),
              (std::vector<std::string>{"None", TDaughterBoard::BoardName(DAUGHTER_DVI),
                                        TDaughterBoard::BoardName(DAUGHTER_KVIR_LOOPBACK)}));
}

TEST_F(FamilyCapabilities, CardsAreAttachedAsTheirConnectorsSay) {
    TFormFixture& f = Make();
    f.ComboBoxHsmcVol->UserSelect(V3V3);
    f.hsmc.Combo->UserSelect(Item(f.hsmc.Combo, DAUGHTER_BRQ_HSMC));
    f.hsmc.Prefix->UserType("a_");
    f.kvirA.Combo->UserSelect(Item(f.kvirA.Combo, DAUGHTER_DVI));
    f.kvirA.Prefix->UserType("dvi_");
    f.CheckBoxKvirMode->UserClick();
    f.gpio1.Combo->UserSelect(Item(f.gpio1.Combo, DAUGHTER_QOR_GPIO));
    f.gpio1.Prefix->UserType("qor_");  // typed after the pair locked GPIO-0: still the pair's prefix
    f.CheckBoxDDR2->UserClick();
    const std::string qpf = dir / "CodeGenerated/Fixture/Fixture/Fixture.qpf";
    script().ChooseFile(qpf);
    f.ButtonGen->UserClick();
    ASSERT_TRUE(platform::FileExists(qpf)) << testing::PrintToString(boxes.Texts());
    // In binding order; the standard the voltage gives, the DDR2 module's own.
    ASSERT_EQ(f.attached.size(), 4u) << testing::PrintToString(f.attached);
    EXPECT_EQ(f.attached[0].rfind("HSMC a_", 0), 0u) << f.attached[0];
    EXPECT_NE(f.attached[0].find("3.3-V LVTTL"), std::string::npos) << f.attached[0];
    EXPECT_EQ(f.attached[1].rfind("KVIR_A dvi_", 0), 0u) << f.attached[1];
    EXPECT_EQ(f.attached[2].rfind("GPIO_0_1 qor_", 0), 0u) << f.attached[2];  // one 80-pin card, the open edit's prefix
    EXPECT_EQ(f.attached[3].rfind("DDR2 mem_", 0), 0u) << f.attached[3];

    // The HSMC Default card gets its default prefix when none is typed; the
    // 2.5 V list's standard follows.
    f.ComboBoxHsmcVol->UserSelect(V2V5);
    f.hsmc.Combo->UserSelect(Item(f.hsmc.Combo, DAUGHTER_HSMC_DEFAULT));
    f.hsmc.Prefix->UserType("");
    script().ChooseFile(qpf);
    f.ButtonGen->UserClick();
    ASSERT_FALSE(f.attached.empty());
    EXPECT_EQ(f.attached[0].rfind("HSMC HSMC_", 0), 0u) << f.attached[0];
    EXPECT_NE(f.attached[0].find("2.5 V"), std::string::npos) << f.attached[0];
    EXPECT_EQ(f.hsmc.Prefix->Text(), "");  // the form's edit keeps what was typed
}

TEST_F(FamilyCapabilities, ConnectorsAnotherModeTakesAway) {
    TFormFixture& f = Make();
    // The headers are out of use until their mode is ticked: disabled on None.
    EXPECT_FALSE(f.gpio0.Combo->Enabled());
    f.CheckBoxKvirMode->UserClick();
    EXPECT_TRUE(f.gpio0.Combo->Enabled());
    f.gpio0.Combo->UserSelect(Item(f.gpio0.Combo, DAUGHTER_VX8));
    f.gpio0.Prefix->UserType("cam_");
    f.CheckBoxKvirMode->UserClick();  // out of use: None, the prefix is kept and stored
    EXPECT_EQ(f.gpio0.Combo->ItemIndex(), 0);
    EXPECT_FALSE(f.gpio0.Combo->Enabled());
    FIXTURE_CONFIG saved = Saved();
    EXPECT_EQ(saved.nGpioDaughterId[0], DAUGHTER_NONE);
    EXPECT_EQ(RecordText(saved.szGpioPrefixName[0]), "cam_");
    f.CheckBoxKvirMode->UserClick();  // back: the card comes back
    EXPECT_EQ(f.CardIdOf(f.gpio0.Combo), DAUGHTER_VX8);

    // The DDR2 socket takes KVIR-B: None, empty prefix, disabled, stored as
    // none; the card does not come back.
    f.kvirB.Combo->UserSelect(Item(f.kvirB.Combo, DAUGHTER_DVI));
    f.kvirB.Prefix->UserType("b_");
    EXPECT_TRUE(f.ShapeKVIR_B->Visible());
    f.CheckBoxDDR2->UserClick();
    EXPECT_EQ(f.kvirB.Combo->ItemIndex(), 0);
    EXPECT_EQ(f.kvirB.Prefix->Text(), "");
    EXPECT_FALSE(f.kvirB.Combo->Enabled());
    EXPECT_FALSE(f.ShapeKVIR_B->Visible());
    f.CheckBoxDDR2->UserClick();
    EXPECT_TRUE(f.kvirB.Combo->Enabled());
    EXPECT_EQ(f.kvirB.Combo->ItemIndex(), 0);
}

TEST_F(FamilyCapabilities, PrefixRulesOfEveryConnectorKind) {
    const std::string kvir =
        "KVIR-A and KVIR-B cannot have the same prefix name when both connect to the same type of daughter boards.";
    const std::string gpio =
        "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
    struct Case {
        const char* what;
        bool exempt;  // the newer forms' "GPIO Default" pair exemption
        u8 kvirA, kvirB;
        const char *prefixA, *prefixB;
        u8 gpio0, gpio1;
        std::string message;
    };
    const Case cases[] = {
        {"same KVIR card and prefix", true, DAUGHTER_DVI, DAUGHTER_DVI, "x", "x", 0, 0, kvir},
        {"same KVIR card, other prefixes", true, DAUGHTER_DVI, DAUGHTER_DVI, "x", "y", 0, 0, ""},
        {"other KVIR cards", true, DAUGHTER_DVI, DAUGHTER_KVIR_LOOPBACK, "x", "x", 0, 0, ""},
        {"both GPIO Default, newer forms", true, 0, 0, "", "", DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, ""},
        {"both GPIO Default, older forms", false, 0, 0, "", "", DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT, gpio},
        {"80-pin card on both, older forms", false, 0, 0, "", "", DAUGHTER_QOR_GPIO, DAUGHTER_QOR_GPIO, ""},
    };
    for (const Case& c : cases) {
        TFormFixture& f = Make({.GpioDefaultPairExempt = c.exempt});
        f.CheckBoxKvirMode->UserClick();
        f.kvirA.Combo->UserSelect(Item(f.kvirA.Combo, c.kvirA));
        f.kvirA.Prefix->UserType(c.prefixA);
        f.kvirB.Combo->UserSelect(Item(f.kvirB.Combo, c.kvirB));
        f.kvirB.Prefix->UserType(c.prefixB);
        f.gpio0.Combo->UserSelect(Item(f.gpio0.Combo, c.gpio0));
        if (TDaughterBoard::ConnectorTypeOf(c.gpio1) != CONNECTOR_GPIO80)
            f.gpio1.Combo->UserSelect(Item(f.gpio1.Combo, c.gpio1));
        boxes.Clear();
        EXPECT_EQ(f.Validate(), c.message.empty()) << c.what;
        EXPECT_EQ(boxes.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.what;
    }
    // A port out of use never clashes: KVIR-B under the DDR2 socket.
    TFormFixture& f = Make();
    f.kvirA.Combo->UserSelect(Item(f.kvirA.Combo, DAUGHTER_DVI));
    f.kvirB.Combo->UserSelect(Item(f.kvirB.Combo, DAUGHTER_DVI));
    f.CheckBoxDDR2->UserClick();
    EXPECT_TRUE(f.Validate());
}

TEST_F(FamilyCapabilities, ProgrammablePllAndClockChipCombos) {
    for (const bool keep : {true, false}) {
        TFormFixture::keepPllWhileOff = keep;
        TFormFixture& f = Make();
        // Off: item 0, disabled.
        EXPECT_FALSE(f.ComboBoxPLL_0->Enabled());
        EXPECT_EQ(f.ComboBoxPLL_0->ItemIndex(), 0);
        EXPECT_EQ(f.ComboBoxPLL_0->Items().Items(), TBoardFormBase::ExtPllChoices());
        // On: the stored values.
        f.CheckBoxExtPLL->UserClick();
        EXPECT_TRUE(f.ComboBoxPLL_0->Enabled());
        EXPECT_EQ(f.ComboBoxPLL_0->ItemIndex(), 4);
        // Another box's click keeps the user's choices.
        f.ComboBoxPLL_1->UserSelect(9);
        f.CheckBoxLED->UserClick();
        EXPECT_EQ(f.ComboBoxPLL_1->ItemIndex(), 9);
        // Off and on again: the user's choices come back.
        f.CheckBoxExtPLL->UserClick();
        EXPECT_EQ(f.ComboBoxPLL_1->ItemIndex(), 0);
        FIXTURE_CONFIG saved = Saved();
        // Written only while ticked (keep), or as shown.
        EXPECT_EQ(saved.nPllIndex[1], keep ? 4 : 0) << keep;
        f.CheckBoxExtPLL->UserClick();
        EXPECT_EQ(f.ComboBoxPLL_1->ItemIndex(), 9);
        EXPECT_EQ(Saved().nPllIndex[1], 9);
    }
    TFormFixture::keepPllWhileOff = true;

    // A clock chip no interface needs is forced to "not used" and stored so;
    // the user's choice comes back with the interface.
    TFormFixture& f = Make();
    EXPECT_FALSE(f.ComboBoxOsc->Enabled());
    f.CheckBoxSata->UserClick();
    f.ComboBoxOsc->UserSelect(OSC_156);
    f.CheckBoxSata->UserClick();
    EXPECT_EQ(f.ComboBoxOsc->ItemIndex(), OSC_NOT_USED);
    EXPECT_EQ(Saved().nOscCode, kOscCodes[OSC_NOT_USED]);
    f.CheckBoxSata->UserClick();
    EXPECT_EQ(f.ComboBoxOsc->ItemIndex(), OSC_156);
    EXPECT_EQ(Saved().nOscCode, kOscCodes[OSC_156]);
}

TEST_F(FamilyCapabilities, TheBoardsStepsRunInsideTheFamilyHandlers) {
    TFormFixture& f = Make();
    f.CheckBoxLED->UserClick();
    f.ComboBoxHsmcVol->UserSelect(V3V3);
    f.kvirA.Combo->UserSelect(1);
    EXPECT_EQ(f.steps, (std::vector<std::string>{"box CheckBoxLED", "option ComboBoxHsmcVol",
                                                 "connector ComboBoxKVIR_A"}));
    EXPECT_FALSE(f.ShapeLED->Visible());  // and the family's own steps
    EXPECT_TRUE(f.kvirA.Picture->Visible());
}

TEST_F(FamilyCapabilities, TheBoundControlsAreListedForToolsThatWalkEveryChoice) {
    TFormFixture& f = Make();
    const TBoardFormBase::TBoundControls c = f.BoundControls();
    EXPECT_EQ(c.Flags, (std::vector<ui::TCheckBox*>{f.CheckBoxLED, f.CheckBoxDDR2, f.CheckBoxKvirMode, f.CheckBoxSata,
                                                    f.CheckBoxExtPLL}));
    EXPECT_EQ(c.Options, (std::vector<ui::TComboBox*>{f.ComboBoxHsmcVol, f.ComboBoxPLL_0, f.ComboBoxPLL_1,
                                                      f.ComboBoxOsc}));
    ASSERT_EQ(c.Connectors.size(), 5u);
    EXPECT_EQ(c.Connectors[0], std::make_pair(f.hsmc.Combo, f.hsmc.Prefix));
    EXPECT_EQ(c.Connectors[4], std::make_pair(f.gpio1.Combo, f.gpio1.Prefix));
    EXPECT_EQ(c.ConnectorSelectors, (std::vector<int>{0, -1, -1, -1, -1}));  // the voltage chooses HSMC's list
}

TEST_F(FamilyCapabilities, BatchGenerationOverTheCardLists) {
    TFormFixture& f = Make();
    f.SetBatchForTest({{{f.kvirA.Combo}, 1, "Fixture_KVIR_%s"}, {{f.hsmc.Combo}, 0, "Fixture_HSMC_%s", {}, true}});
    f.EditProjectName->UserType("mine");
    f.kvirA.Combo->UserSelect(2);
    f.kvirA.Prefix->UserType("k_");

    // Right Ctrl (or none): the normal road, one project.
    script().ChooseFile(dir / "CodeGenerated/Fixture/mine/mine.qpf");
    f.ButtonGen->UserClick();
    EXPECT_EQ(script().Shown(ui::TShown::SaveDialog).size(), 1u);
    EXPECT_EQ(boxes.Texts().size(), 1u);  // the success box

    // Left Ctrl: a beep, the folder question, one project per card.
    boxes.Clear();
    ui::Application().SetLeftCtrlDown(true);
    const std::string batch = dir / "batch/";
    script().ChooseFile(batch + "mine.qpf");
    f.ButtonGen->UserClick();
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().at(0);
    const int hsmcCards = f.hsmc.Combo->Items().Count();
    EXPECT_EQ(f.generations, 1 + 2 + hsmcCards);
    EXPECT_TRUE(platform::FileExists(batch + "Fixture_KVIR_DVI/Fixture_KVIR_DVI.qpf"));
    EXPECT_TRUE(platform::FileExists(batch + "Fixture_HSMC_None/Fixture_HSMC_None.qpf"));
    // Each pass holds its card and the form's other choices.
    const std::string qsf = test_support::ReadFile(batch + "Fixture_KVIR_DVI/Fixture_KVIR_DVI.qsf");
    EXPECT_TRUE(Contains(qsf, "-to k_")) << qsf.substr(0, 400);
    // The form shows what it showed before.
    EXPECT_EQ(f.EditProjectName->Text(), "mine");
    EXPECT_EQ(f.kvirA.Combo->ItemIndex(), 2);
    EXPECT_EQ(f.kvirA.Prefix->Text(), "k_");
    EXPECT_EQ(f.hsmc.Combo->ItemIndex(), 0);

    // A pass that fails shows the failure box for that pass and stops.
    boxes.Clear();
    f.generations = 0;
    f.failFirstGeneration = true;
    script().ChooseFile(batch + "mine.qpf");
    f.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: Fixture_KVIR_DVI.qpf."});
    EXPECT_EQ(f.generations, 1);
    f.failFirstGeneration = false;

    // Cancelling the folder question writes nothing.
    f.generations = 0;
    script().CancelFileDialog();
    f.ButtonGen->UserClick();
    EXPECT_EQ(f.generations, 0);

    // The boards that only ask: a beep and the question, nothing written.
    f.SetBatchForTest({}, TBatchMode::AskOnly);
    const unsigned long beeps = platform::BeepCount();
    script().ChooseFile(batch + "mine.qpf");
    f.ButtonGen->UserClick();
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(script().Shown(ui::TShown::SaveDialog).back().FileName, "mine.qpf");
    EXPECT_EQ(f.generations, 0);
    ui::Application().SetLeftCtrlDown(false);
}

// A card without a pin table on a connector the batch leaves alone stops the
// click before the folder question; one that a loop sets stops the batch at
// the pass that meets it. Each failure box says which card on which port.
TEST_F(FamilyCapabilities, ACardWithoutPinTableStopsTheClickOrTheBatchPass) {
    TFormFixture& f = Make();
    const std::string why = TBoardFormBase::CardWithoutTableText(DAUGHTER_KVIR_DEFAULT, "KVIR-B");
    f.EditProjectName->UserType("mine");
    f.kvirB.Combo->UserSelect(Item(f.kvirB.Combo, DAUGHTER_KVIR_DEFAULT));
    f.SetBatchForTest({{{f.kvirA.Combo}, 1, "Fixture_KVIR_%s"}});
    for (const bool ctrl : {false, true}) {
        ui::Application().SetLeftCtrlDown(ctrl);
        boxes.Clear();
        f.ButtonGen->UserClick();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: mine.qpf.\r\n" + why});
        EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());
    }
    EXPECT_EQ(f.generations, 0);

    f.SetBatchForTest({{{f.kvirB.Combo}, 1, "Fixture_KVIRB_%s"}});
    boxes.Clear();
    script().ChooseFile(dir / "batch/mine.qpf");
    f.ButtonGen->UserClick();
    ui::Application().SetLeftCtrlDown(false);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Failed to generate Quartus project: Fixture_KVIRB_KVIR_Default.qpf.\r\n" + why});
    EXPECT_EQ(f.generations, 2);  // DVI and KVIR Loopback
    EXPECT_FALSE(platform::FileExists(dir / "batch/Fixture_KVIRB_KVIR_Default/Fixture_KVIRB_KVIR_Default.qpf"));
}

TEST_F(FamilyCapabilities, PinsLeftWithoutTheirLocationAreNamedAfterTheSuccessBox) {
    TFormFixture& f = Make({.AfterSuccess = TAfterSuccess::SuccessBoxThenNotices});
    f.sharedLocation = true;
    script().ChooseFile(dir / "CodeGenerated/Fixture/Fixture/Fixture.qpf");
    f.ButtonGen->UserClick();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0].substr(0, 38), "Generate Quartus Project successfully.");
    EXPECT_EQ(boxes.Texts()[1], "Some pins share an FPGA location; only the first keeps it:\r\n"
                                "PIN_V2: HEX0_DP keeps it, FL_DQ left unplaced\r\n");
    EXPECT_EQ(boxes.Boxes()[1].Type, platform::MsgType::Information);
    // Without such pins: the success box only.
    boxes.Clear();
    f.sharedLocation = false;
    script().ChooseFile(dir / "CodeGenerated/Fixture/Fixture/Fixture.qpf");
    f.ButtonGen->UserClick();
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(FamilyCapabilities, SaveSettingOffersTheProjectNameInTheSettingsFolder) {
    TFormFixture& f = Make();
    const std::string project = dir / "CodeGenerated/Fixture/Fixture/Fixture.qpf";
    script().ChooseFile(project);
    f.ButtonGen->UserClick();
    script().ChooseFile(dir / "settings/mine.cfg");
    platform::ForceDirectories(dir / "settings/");
    f.ButtonSave->UserClick();
    script().CancelFileDialog();
    f.ButtonSave->UserClick();
    const std::vector<ui::TShown> saves = script().Shown(ui::TShown::SaveDialog);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[1].FileName, "Fixture.cfg");  // never the project file
    EXPECT_EQ(saves[1].InitialDir, platform::ProgramFolder());
    EXPECT_EQ(saves[2].InitialDir, dir / "settings/");
    EXPECT_EQ(test_support::ReadFile(project).substr(0, 4), "DATE");  // the project file is the project's
}

// The pair of headers kept by the shared function, as a dialog with its own
// controls uses it.
TEST(GpioPairControls, AnyFormOrDialogCanKeepThePair) {
    ui::TForm dialog(nullptr);
    ui::TComboBox* combos[2] = {ui::NewControl<ui::TComboBox>(&dialog, "A", 0, 0),
                                ui::NewControl<ui::TComboBox>(&dialog, "B", 0, 30)};
    ui::TEdit* prefixes[2] = {ui::NewControl<ui::TEdit>(&dialog, "PA", 0, 60),
                              ui::NewControl<ui::TEdit>(&dialog, "PB", 0, 90)};
    const u8 cards[] = {DAUGHTER_NONE, DAUGHTER_GPIO_DEFAULT, DAUGHTER_QOR_GPIO};
    for (ui::TComboBox* c : combos) c->Items().Assign({"None", "GPIO", "QOR"});
    auto cardAt = [&](int item) { return item >= 0 && item < 3 ? cards[item] : u8(0); };
    prefixes[0]->SetText("q_");
    combos[0]->SetItemIndex(2);
    TBoardFormBase::SyncGpioPairControls(combos[0], combos, prefixes, cardAt);
    EXPECT_EQ(combos[1]->ItemIndex(), 2);
    EXPECT_EQ(prefixes[1]->Text(), "q_");
    EXPECT_FALSE(combos[1]->Enabled());
    combos[0]->SetItemIndex(1);
    TBoardFormBase::SyncGpioPairControls(combos[0], combos, prefixes, cardAt);
    EXPECT_EQ(combos[1]->ItemIndex(), 0);
    EXPECT_EQ(prefixes[1]->Text(), "");
    EXPECT_TRUE(combos[1]->Enabled());
}

TEST(BoardNotices, SharedTextsOfTheBoards) {
    EXPECT_EQ(TBoardFormBase::MemoryNotice("DDR3"),
              "===== DDR3 Quillon warning =====\r\n"
              "Please add the DDR3 Controller IP to your Quartus project, follow by\r\n"
              "the steps below to prevent any errors from occurring during compilation.\r\n"
              "\r\n"
              "1). Create correct pin assignment for DDR3.\r\n"
              "2). Setup correct parameters in DDR3 controller dialog. \r\n"
              "3). Execute TCL files, generated by DDR3 IP, under your Quartus project.\r\n"
              "\r\n");
    EXPECT_EQ(TBoardFormBase::IpNotice("PCIe0//PCIe1", "PCI Express", true),
              "===== PCIe0//PCIe1  PCI Express Quillon warning =====\r\n"
              "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
              "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
              "PCI Express IP to your design.\r\n"
              "\r\n");
    EXPECT_EQ(TBoardFormBase::IpNotice("HSMC", "Transceiver", false).substr(0, 47),
              "===== HSMC  Transceiver Quillon warning =====\r\n");
    EXPECT_EQ(TBoardFormBase::JoinPresent({{true, "SATA"}, {false, "PCIe"}, {true, "HSMC"}}, "//"), "SATA//HSMC");
    EXPECT_EQ(TBoardFormBase::JoinPresent({{false, "SATA"}}, "/"), "");
}

}  // namespace
