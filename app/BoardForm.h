// The board-form family: what every board form does, written once.
//
// A board form derives from TBoardForm<ITS_CONFIG> and gives only its data:
//
//   class TFormElverin : public TBoardForm<ELVERIN_CONFIG> {
//   public:
//       explicit TFormElverin(ui::TComponent* owner)
//           : TBoardForm(owner, MAINBOARD_ELVERIN, Options()) {
//           // The form description: the TBoardFormBase layout helpers make
//           // the common controls with their names and texts ...
//           CreatePanel({8, 60, 417, 326}, "Elverin FPGA Board", "Elverin_BITMAP", 8, 48);
//           ShapeOSC = AddFrame("ShapeOSC", {167, 194, 21, 28});
//           CreateButtons(8, 398, 204, 50, 9, 10);
//           CreateConfigGroup({432, 8, 349, 500}, 16, 52, 317);
//           CheckBoxOSC = AddCheckBox("CheckBoxOSC", "CLOCK", 16, 98);
//           TConnectorControls gpio0 = AddConnectorControls("Gpio0", "GPIO-0 Header", 16, 246, 225);
//           // ... binds the controls to the record's fields ...
//           BindFlag(CheckBoxOSC, &ELVERIN_CONFIG::bOSC, {ShapeOSC});
//           BindGpioHeader(gpio0, ShapeGpio0, {CONNECTOR_GPIO40, false, VOLTAGE_2V5},
//                          CardField(&ELVERIN_CONFIG::nGpioDaughterId, GPIO_0),
//                          PrefixField(&ELVERIN_CONFIG::szGpioPrefixName, GPIO_0), TComboEvent::OnClick);
//           InitBoardForm();  // last: card lists, "default.cfg" or defaults, shown
//       }
//       void SetDefaults(ELVERIN_CONFIG& Config) override;          // required
//   protected:
//       bool FillBoard(TMainBoard* board, const ELVERIN_CONFIG& Config) override {
//           return CONFIG_ELVERIN(board, Config);                       // required
//       }
//   };
//
// From the bindings the family does FillCombos, ConfigToUI, UIToConfig,
// UpdateImages, UpdateShapes, Validate, Generate (with the GPIO header rules
// of one- and two-header boards), SyncGpioPair, IsBothGpioDefault and every
// button's handler. A board overrides what it does differently (its own
// connectors' attaching in AttachCards, its prefix rules in CheckBoardRules,
// notices after success in ShowNotices, questions in ConfirmGenerate, batch
// generation in RunBatchGeneration, record checks in IsRecordValid, default
// prefixes in SetDefaultPrefixes, option controls in ConfigToUI/UIToConfig
// calling the family's version) and sets the per-board variants in
// TBoardFormOptions. A form whose "default.cfg" is written by its destructor
// calls SaveDefaultCfg() in its own destructor. The main window shows a new
// board form once its row of the board table in app/UnitMain.cpp creates it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigBase.h"
#include "app/UnitMain.h"
#include "generator/Quillon.h"
#include "model/BoardRecords.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

// Where a form writes "default.cfg".
enum class TDefaultCfg {
    WrittenOnClose,       // FormClose, that is on Exit (and the main window's close box)
    WrittenByDestructor,  // the form's own destructor calls SaveDefaultCfg()
    NotUsed,              // neither read nor written: the form starts from its defaults
};

// What follows a successful Generate.
enum class TAfterSuccess {
    SuccessBoxThenNotices,
    NoticesThenSuccessBox,
    NoticesOnly,  // no success box (with no notices: nothing at all)
};

// The record Generate copies the controls into.
enum class TGenerationRecord {
    Fresh,  // a zero-filled record of its own
    Own,    // the form's record m_Setting.m_Config
};

// The connector combo's event that runs the combo handler.
enum class TComboEvent { OnClick, OnChange };

// The variants of the family a board chooses.
struct TBoardFormOptions {
    std::string BoardFolder;  // names the project folder under "CodeGenerated"
    TDefaultCfg DefaultCfg = TDefaultCfg::WrittenOnClose;
    bool LoadFailureBox = false;  // "Failed to load setting" when Load Setting refuses a file
    TAfterSuccess AfterSuccess = TAfterSuccess::SuccessBoxThenNotices;
    TGenerationRecord GenerationRecord = TGenerationRecord::Fresh;
    bool WriteRecordHead = true;       // UIToConfig writes BoardId and Size
    bool LimitPrefixEdits = true;      // prefix edits take at most 127 characters
    bool BindChangeMainBoard = true;   // "Change Main Board" posts WM_MAINBOARD_SELECT
    u8 GpioIoStandard = IOSTD_3V3_LVTTL;  // passed with every GPIO card
};

// A rectangle of the form description: left, top, width, height.
struct TBounds {
    int Left, Top, Width, Height;
};

// The controls of one expansion connector in the configuration group.
struct TConnectorControls {
    ui::TLabel* Title = nullptr;
    ui::TComboBox* Combo = nullptr;
    ui::TLabel* PrefixLabel = nullptr;
    ui::TEdit* Prefix = nullptr;
    ui::TImage* Picture = nullptr;
};

// The arguments of TConfigBase::BuildDaughterList for one card list.
struct TCardListArgs {
    u8 Type;
    bool Xcvr;
    u8 Voltage;
};

// What every board form has that does not depend on its record: the common
// controls, the helpers that lay them out, and the family's fixed texts.
class TBoardFormBase : public ui::TForm {
public:
    static constexpr ui::TColor FORM_COLOR = ui::RGBColor(235, 233, 237);

    explicit TBoardFormBase(ui::TComponent* owner);

    // The common controls (made by the layout helpers; null until then).
    ui::TImage* ImageAltera = nullptr;
    ui::TImage* ImageVarvel = nullptr;
    ui::TButton* ButtonMainBoardSelect = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* LabelBoardName = nullptr;
    ui::TImage* ImageBoard = nullptr;
    ui::TButton* ButtonSave = nullptr;
    ui::TButton* ButtonLoad = nullptr;
    ui::TButton* ButtonGen = nullptr;
    ui::TButton* ButtonExit = nullptr;
    ui::TButton* ButtonDefaultSetting = nullptr;
    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TLabel* LabelProjectName = nullptr;
    ui::TEdit* EditProjectName = nullptr;
    ui::TOpenDialog* OpenDialog = nullptr;
    ui::TSaveDialog* SaveDialog = nullptr;

    // The GPIO headers' combos and prefix edits, GPIO_0 first (filled by
    // BindGpioHeader).
    std::vector<ui::TComboBox*> m_pDaughterCombo;
    std::vector<ui::TEdit*> m_pPrefixEdit;

    // Letters, digits and "_" only (the empty text passes).
    static bool IsPlainName(const std::string& text);
    static std::string DefaultCfgPath();  // "default.cfg" in the program folder
    static void ShowError(const std::string& text);
    static void ShowInformation(const std::string& text);
    // The notice of the boards with an HPS check box.
    static void ShowHpsNotice();

    static constexpr const char* CFG_FILTER = "Board Configuration Files (*.cfg)|*.CFG";

protected:
    // Layout helpers: the form description of a board form.
    // The two logos and the (board-selection) button at the top.
    void CreateTopBar(TBounds altera, TBounds varvel, TBounds changeBoard);
    // Panel1 with the bold board name and the board picture.
    void CreatePanel(TBounds panel, const std::string& boardName, const std::string& pictureName, int pictureLeft,
                     int pictureTop);
    // A highlight frame on Panel1: yellow pen of width 3, clear brush.
    ui::TShape* AddFrame(const std::string& name, TBounds bounds);
    // Save Setting, Load Setting on the first row, Generate, Exit on the second.
    void CreateButtons(int left, int top, int width, int height, int gapX, int gapY);
    ui::TButton* AddButton(const std::string& name, const std::string& caption, TBounds bounds);
    // GroupBox1 "System Configuration" with "Project Name:" and its edit.
    void CreateConfigGroup(TBounds group, int editLeft, int editTop, int editWidth);
    ui::TCheckBox* AddCheckBox(const std::string& name, const std::string& caption, int left, int top,
                               int width = 150);
    // In GroupBox1: the bold title, the card combo (ComboBox<suffix>),
    // "Prefix Name:" with its edit (EditPrefix<suffix>) and the 80 x 80 card
    // picture (Image<suffix>) right of them.
    TConnectorControls AddConnectorControls(const std::string& suffix, const std::string& title, int left, int top,
                                            int width);
};

template <class X_CONFIG>
class TBoardForm : public TBoardFormBase {
public:
    using TSettings = TConfigBase<X_CONFIG>;
    using TText = char[128];
    using TCardField = std::function<u8&(X_CONFIG&)>;
    using TPrefixField = std::function<TText&(X_CONFIG&)>;

    // boardId and recordSize: the head (BoardId, Size) the board's SetDefaults
    // writes, which files must carry to be loaded (a board whose defaults
    // leave the head 0 passes 0 for both).
    TBoardForm(ui::TComponent* owner, u8 boardId, TBoardFormOptions options,
               i32 recordSize = static_cast<i32>(sizeof(X_CONFIG)))
        : TBoardFormBase(owner), m_Setting(boardId, recordSize), m_Options(std::move(options)) {
        m_Setting.m_IsValid = [this](const X_CONFIG& Config) { return IsRecordValid(Config); };
    }

    // The form's settings object: its record, the dialogs' folder and the
    // card list of the GPIO headers (further lists may live in further
    // objects of the board form).
    TSettings m_Setting;

    // ---- Members of every board form ----
    virtual void SetDefaults(X_CONFIG& Config) = 0;

    // Builds every bound connector's card list and fills its combo.
    virtual void FillCombos() {
        for (TConnectorBinding& c : m_Connectors) {
            c.List->BuildDaughterList(c.ListArgs.Type, c.ListArgs.Xcvr, c.ListArgs.Voltage);
            c.Combo->Items().Clear();
            for (int i = 0; i < c.List->m_nDaughterCount; ++i)
                c.Combo->Items().Add(TDaughterBoard::BoardName(c.List->m_DaughterId[i]));
            c.Combo->SetItemIndex(0);
            c.Combo->SetDropDownCount(c.List->m_nDaughterCount);
        }
    }

    virtual void ConfigToUI(const X_CONFIG& Config) {
        X_CONFIG& record = const_cast<X_CONFIG&>(Config);  // the fields are only read
        EditProjectName->SetText(RecordText(record.szProjectName));
        for (const TFlagBinding& f : m_Flags) f.Box->SetChecked(record.*f.Field != 0);
        for (TConnectorBinding& c : m_Connectors) {
            // A card the list does not hold leaves the combo where it stands.
            const int index = c.List->IndexOfDaughter(c.CardId(record));
            if (index >= 0) c.Combo->SetItemIndex(index);
            c.Prefix->SetText(c.Combo->ItemIndex() > 0 ? RecordText(c.PrefixText(record)) : std::string());
        }
        if (m_pDaughterCombo.size() == 2) SyncGpioPair(m_pDaughterCombo[0]);
        UpdateImages();
        UpdateShapes();
    }

    virtual bool UIToConfig(X_CONFIG& Config) {
        if (m_Options.WriteRecordHead) {
            Config.BoardId = m_Setting.ExpectedBoardId();
            Config.Size = m_Setting.ExpectedSize();
        }
        SetRecordText(Config.szProjectName, EditProjectName->Text());
        for (const TFlagBinding& f : m_Flags) Config.*f.Field = f.Box->Checked() ? 1 : 0;
        for (TConnectorBinding& c : m_Connectors) {
            c.CardId(Config) = CardIdOf(c);
            SetRecordText(c.PrefixText(Config), c.Prefix->Text());
        }
        return true;
    }

    virtual void UpdateImages() {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Picture != nullptr) TFormMain::ShowDaughterImage(c.Picture, CardIdOf(c));
    }

    virtual void UpdateShapes() {
        for (const TFlagBinding& f : m_Flags)
            for (ui::TShape* frame : f.Frames) frame->SetVisible(f.Box->Checked());
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Frame != nullptr) c.Frame->SetVisible(c.Combo->ItemIndex() > 0);
    }

    // Checks the controls before Save Setting and Generate; shows its own
    // error box when it refuses.
    virtual bool Validate() {
        std::string message;
        const std::string name = EditProjectName->Text();
        bool ok = false;
        if (name.empty())
            message = "Project Name cannot be empty.";
        else if (!IsPlainName(name))
            message = "Project Name can only contain letters, digits and underscores.";
        else if (!PrefixesArePlain())
            message = "Prefix Name can only contain letters, digits and underscores.";
        else
            ok = CheckBoardRules(message);
        if (ok) return true;
        ShowError(message);
        return false;
    }

    // Builds the board model from the controls, attaches the cards and runs
    // the generator.
    virtual bool Generate(const std::string& qpfPath) {
        X_CONFIG fresh{};
        X_CONFIG& Config = m_Options.GenerationRecord == TGenerationRecord::Own ? m_Setting.m_Config : fresh;
        UIToConfig(Config);
        SetDefaultPrefixes(Config);
        auto board = std::make_unique<TMainBoard>();
        if (!FillBoard(board.get(), Config)) return false;
        if (!AttachCards(board.get(), Config)) return false;
        TQuillon generator;
        return generator.Generate(board.get(), qpfPath);
    }

    // The paired GPIO headers: an 80-pin card chosen on one header takes the
    // other one too (same card, a copy of the prefix, both controls locked);
    // another card frees the other header, which drops an 80-pin card.
    virtual void SyncGpioPair(ui::TComboBox* changed) {
        if (m_pDaughterCombo.size() != 2) return;
        const int self = changed == m_pDaughterCombo[0] ? 0 : 1;
        const int other = 1 - self;
        const u8 c = CardIdOf(m_pDaughterCombo[self]);
        const u8 d = CardIdOf(m_pDaughterCombo[other]);
        if (TDaughterBoard::ConnectorTypeOf(c) == CONNECTOR_GPIO80) {
            m_pDaughterCombo[other]->SetItemIndex(m_pDaughterCombo[self]->ItemIndex());
            m_pPrefixEdit[other]->SetText(m_pPrefixEdit[self]->Text());
            m_pDaughterCombo[other]->SetEnabled(false);
            m_pPrefixEdit[other]->SetEnabled(false);
        } else {
            m_pDaughterCombo[other]->SetEnabled(true);
            m_pPrefixEdit[other]->SetEnabled(true);
            if (TDaughterBoard::ConnectorTypeOf(d) == CONNECTOR_GPIO80) {
                m_pDaughterCombo[other]->SetItemIndex(0);
                m_pPrefixEdit[other]->SetText("");
            }
        }
    }

    // Both headers carry "GPIO Default" with empty prefixes.
    bool IsBothGpioDefault() const {
        if (m_pDaughterCombo.size() != 2) return false;
        for (size_t i = 0; i < 2; ++i)
            if (CardIdOf(m_pDaughterCombo[i]) != DAUGHTER_GPIO_DEFAULT || !m_pPrefixEdit[i]->Text().empty())
                return false;
        return true;
    }

    // ---- Handlers ----
    void FormClose(ui::TObject*, ui::TCloseAction&) {
        if (m_Options.DefaultCfg == TDefaultCfg::WrittenOnClose) SaveDefaultCfg();
    }

    void ButtonSaveClick(ui::TObject*) {
        if (!Validate()) return;
        UIToConfig(m_Setting.m_Config);
        PrepareCfgDialog(*SaveDialog);
        if (!SaveDialog->Execute()) return;
        m_Setting.m_LastDir = platform::ExtractFilePath(SaveDialog->FileName());
        m_Setting.Save(SaveDialog->FileName());
    }

    void ButtonLoadClick(ui::TObject*) {
        PrepareCfgDialog(*OpenDialog);
        if (!OpenDialog->Execute()) return;
        m_Setting.m_LastDir = platform::ExtractFilePath(OpenDialog->FileName());
        if (m_Setting.Load(OpenDialog->FileName()))
            ConfigToUI(m_Setting.m_Config);
        else if (m_Options.LoadFailureBox)
            ShowError("Failed to load setting");
    }

    void ButtonGenClick(ui::TObject*) {
        if (!Validate()) return;
        if (RunBatchGeneration()) return;
        if (!ConfirmGenerate()) return;
        const std::string path =
            m_Setting.GetProjectFileName(SaveDialog, m_Options.BoardFolder, EditProjectName->Text());
        if (path.empty()) return;
        if (!Generate(path)) {
            ShowError(platform::Format("Failed to generate Quartus project: %s.",
                                       platform::ExtractFileName(path).c_str()));
            return;
        }
        const std::string success = platform::Format(
            "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n%s",
            platform::ExtractFilePath(path).c_str());
        switch (m_Options.AfterSuccess) {
        case TAfterSuccess::SuccessBoxThenNotices:
            ShowInformation(success);
            ShowNotices();
            break;
        case TAfterSuccess::NoticesThenSuccessBox:
            ShowNotices();
            ShowInformation(success);
            break;
        case TAfterSuccess::NoticesOnly:
            ShowNotices();
            break;
        }
    }

    // Closes the board form (FormClose), then the main window: the program ends.
    void ButtonExitClick(ui::TObject*) {
        Close();
        if (FormMain != nullptr) FormMain->Close();
    }

    // The main window switches boards once this handler has returned.
    void ButtonMainBoardSelectClick(ui::TObject*) {
        if (FormMain != nullptr) ui::PostMessage(FormMain, WM_MAINBOARD_SELECT, 0, 0);
    }

    void ButtonDefaultSettingClick(ui::TObject*) {
        SetDefaults(m_Setting.m_Config);
        ConfigToUI(m_Setting.m_Config);
    }

    void CheckBoxClick(ui::TObject*) { UpdateShapes(); }

    // The GPIO headers' combos.
    void ComboBoxGpioChange(ui::TObject* Sender) {
        SyncGpioPair(dynamic_cast<ui::TComboBox*>(Sender));
        UpdateImages();
        UpdateShapes();
    }

    // Any other connector's combo.
    void ComboBoxChange(ui::TObject*) {
        UpdateImages();
        UpdateShapes();
    }

    // The card a bound combo shows (0 for none or an unbound combo).
    u8 CardIdOf(const ui::TComboBox* combo) const {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Combo == combo) return CardIdOf(c);
        return DAUGHTER_NONE;
    }

    const TBoardFormOptions& Options() const { return m_Options; }

protected:
    // ---- Board hooks ----
    // The board's pin-table function; false when it refuses the record.
    virtual bool FillBoard(TMainBoard* board, const X_CONFIG& Config) = 0;
    // Default prefixes put into the generation record (most boards: none).
    virtual void SetDefaultPrefixes(X_CONFIG&) {}
    // Puts the chosen cards on their master connectors; false when one cannot
    // be attached. The family attaches the GPIO headers.
    virtual bool AttachCards(TMainBoard* board, const X_CONFIG& Config) { return AttachGpioHeaders(board, Config); }
    // The board's prefix rules, after the name checks; false with the message
    // set to refuse. The family checks the GPIO headers.
    virtual bool CheckBoardRules(std::string& message) { return CheckGpioPrefixes(message); }
    // Questions asked before the project dialog; false stops silently.
    virtual bool ConfirmGenerate() { return true; }
    // A batch generation that replaces the click (left Ctrl); true when it ran.
    virtual bool RunBatchGeneration() { return false; }
    // The boxes after a successful generation (order: TBoardFormOptions).
    virtual void ShowNotices() {}
    // A record read from a file that would make a control or a table index
    // invalid is refused.
    virtual bool IsRecordValid(const X_CONFIG&) const { return true; }

    // ---- Binding the controls to the record ----
    // A peripheral check box, its flag byte and the frames that follow it.
    void BindFlag(ui::TCheckBox* box, u8 X_CONFIG::*field, std::initializer_list<ui::TShape*> frames = {}) {
        m_Flags.push_back(TFlagBinding{box, field, std::vector<ui::TShape*>(frames)});
        box->OnClick = ui::Method(this, &TBoardForm::CheckBoxClick);
    }

    // A connector: its controls, its frame, the settings object whose list
    // feeds its combo and that list's arguments, its card-id and prefix
    // fields, and the combo event that runs the combo handler.
    void BindConnector(const TConnectorControls& controls, ui::TShape* frame, TSettings& list, TCardListArgs args,
                       TCardField cardId, TPrefixField prefix, TComboEvent event) {
        m_Connectors.push_back(TConnectorBinding{controls.Combo, controls.Prefix, controls.Picture, frame, &list,
                                                 args, std::move(cardId), std::move(prefix)});
        BindComboEvent(controls.Combo, event, ui::Method(this, &TBoardForm::ComboBoxChange));
    }

    // A GPIO header (in order GPIO_0, GPIO_1): a connector fed by m_Setting's
    // list, entered into m_pDaughterCombo and m_pPrefixEdit; its combo runs
    // ComboBoxGpioChange.
    void BindGpioHeader(const TConnectorControls& controls, ui::TShape* frame, TCardListArgs args, TCardField cardId,
                        TPrefixField prefix, TComboEvent event) {
        BindConnector(controls, frame, m_Setting, args, std::move(cardId), std::move(prefix), event);
        BindComboEvent(controls.Combo, event, ui::Method(this, &TBoardForm::ComboBoxGpioChange));
        m_pDaughterCombo.push_back(controls.Combo);
        m_pPrefixEdit.push_back(controls.Prefix);
    }

    // Field accessors for the bindings.
    template <size_t N>
    static TCardField CardField(u8 (X_CONFIG::*array)[N], int index) {
        QASSERT(index >= 0 && static_cast<size_t>(index) < N);
        return [array, index](X_CONFIG& c) -> u8& { return (c.*array)[index]; };
    }
    static TCardField CardField(u8 X_CONFIG::*field) {
        return [field](X_CONFIG& c) -> u8& { return c.*field; };
    }
    template <size_t N>
    static TPrefixField PrefixField(char (X_CONFIG::*array)[N][128], int index) {
        QASSERT(index >= 0 && static_cast<size_t>(index) < N);
        return [array, index](X_CONFIG& c) -> TText& { return (c.*array)[index]; };
    }
    static TPrefixField PrefixField(TText X_CONFIG::*field) {
        return [field](X_CONFIG& c) -> TText& { return c.*field; };
    }

    // The family's construction steps; the board form calls it last in its
    // constructor, once its controls are made and bound.
    void InitBoardForm() {
        OnClose = ui::Method(this, &TBoardForm::FormClose);
        if (ButtonSave) ButtonSave->OnClick = ui::Method(this, &TBoardForm::ButtonSaveClick);
        if (ButtonLoad) ButtonLoad->OnClick = ui::Method(this, &TBoardForm::ButtonLoadClick);
        if (ButtonGen) ButtonGen->OnClick = ui::Method(this, &TBoardForm::ButtonGenClick);
        if (ButtonExit) ButtonExit->OnClick = ui::Method(this, &TBoardForm::ButtonExitClick);
        if (ButtonMainBoardSelect && m_Options.BindChangeMainBoard)
            ButtonMainBoardSelect->OnClick = ui::Method(this, &TBoardForm::ButtonMainBoardSelectClick);
        if (ButtonDefaultSetting)
            ButtonDefaultSetting->OnClick = ui::Method(this, &TBoardForm::ButtonDefaultSettingClick);

        EditProjectName->SetMaxLength(127);
        EditProjectName->SetImeName("");
        for (TConnectorBinding& c : m_Connectors) {
            c.Prefix->SetMaxLength(m_Options.LimitPrefixEdits ? 127 : 0);
            c.Prefix->SetImeName("");
        }

        // The defaults carry the head the settings object accepts in files.
        X_CONFIG defaults{};
        SetDefaults(defaults);
        QASSERT(defaults.BoardId == m_Setting.ExpectedBoardId() && defaults.Size == m_Setting.ExpectedSize());

        FillCombos();
        m_Setting.m_LastDir = platform::ProgramFolder();
        const std::string path = DefaultCfgPath();
        const bool loaded =
            m_Options.DefaultCfg != TDefaultCfg::NotUsed && platform::FileExists(path) && m_Setting.Load(path);
        if (!loaded) SetDefaults(m_Setting.m_Config);
        ConfigToUI(m_Setting.m_Config);
    }

    // Copies the controls into the form's record and writes "default.cfg".
    // A form whose "default.cfg" is written by its destructor calls this
    // first thing in its own destructor (a base destructor no longer reaches
    // the form's UIToConfig).
    bool SaveDefaultCfg() {
        UIToConfig(m_Setting.m_Config);
        return m_Setting.Save(DefaultCfgPath());
    }

    // The GPIO headers' cards on their master connectors: one 80-pin card on
    // both headers goes on slot 18 with GPIO-0's prefix; two "GPIO Default"
    // cards without prefixes get the base names GPIO_0 and GPIO_1; otherwise
    // each header's card goes on slot 16 or 17 with its prefix.
    bool AttachGpioHeaders(TMainBoard* board, const X_CONFIG& Config) {
        X_CONFIG& record = const_cast<X_CONFIG&>(Config);  // the fields are only read
        const u8 io = m_Options.GpioIoStandard;
        std::vector<u8> ids;
        std::vector<std::string> prefixes;
        for (ui::TComboBox* combo : m_pDaughterCombo) {
            const TConnectorBinding* c = BindingOf(combo);
            ids.push_back(c->CardId(record));
            prefixes.push_back(RecordText(c->PrefixText(record)));
        }
        if (ids.size() >= 2) {
            if (ids[0] == ids[1] && ids[0] != 0 && TDaughterBoard::ConnectorTypeOf(ids[0]) == CONNECTOR_GPIO80)
                return m_Setting.AttachGpioDaughter(board, ids[0], MASTER_CONN_GPIO_0_1, prefixes[0].c_str(), 0, io);
            if (IsBothGpioDefault())
                return m_Setting.AttachGpioDaughter(board, DAUGHTER_GPIO_DEFAULT, MASTER_CONN_GPIO_0, nullptr, 0, io,
                                                    "GPIO_0") &&
                       m_Setting.AttachGpioDaughter(board, DAUGHTER_GPIO_DEFAULT, MASTER_CONN_GPIO_1, nullptr, 0, io,
                                                    "GPIO_1");
        }
        for (size_t i = 0; i < ids.size() && i < 2; ++i) {
            if (ids[i] == 0) continue;
            const int slot = i == 0 ? MASTER_CONN_GPIO_0 : MASTER_CONN_GPIO_1;
            if (!m_Setting.AttachGpioDaughter(board, ids[i], slot, prefixes[i].c_str(), 0, io)) return false;
        }
        return true;
    }

    // Two GPIO headers with the same card and the same prefix are refused
    // (unless both carry "GPIO Default" without prefixes).
    bool CheckGpioPrefixes(std::string& message) const {
        const size_t n = m_pDaughterCombo.size();
        if (n == 0 || (n == 2 && IsBothGpioDefault())) return true;
        std::vector<u8> ids;
        std::vector<std::string> prefixes;
        for (size_t i = 0; i < n; ++i) {
            ids.push_back(CardIdOf(m_pDaughterCombo[i]));
            prefixes.push_back(m_pPrefixEdit[i]->Text());
        }
        return TMainBoard::CheckGpioPrefixNames(static_cast<int>(n), ids.data(), prefixes.data(), message);
    }

    TBoardFormOptions m_Options;

private:
    struct TFlagBinding {
        ui::TCheckBox* Box;
        u8 X_CONFIG::*Field;
        std::vector<ui::TShape*> Frames;
    };
    struct TConnectorBinding {
        ui::TComboBox* Combo;
        ui::TEdit* Prefix;
        ui::TImage* Picture;
        ui::TShape* Frame;
        TSettings* List;
        TCardListArgs ListArgs;
        TCardField CardId;
        TPrefixField PrefixText;
    };

    u8 CardIdOf(const TConnectorBinding& c) const { return c.List->DaughterIdAt(c.Combo->ItemIndex()); }

    const TConnectorBinding* BindingOf(const ui::TComboBox* combo) const {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Combo == combo) return &c;
        return nullptr;
    }

    // Prefixes that go into the generated names hold only letters, digits
    // and "_".
    bool PrefixesArePlain() const {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Prefix->Enabled() && CardIdOf(c) != DAUGHTER_NONE && !IsPlainName(c.Prefix->Text())) return false;
        return true;
    }

    void PrepareCfgDialog(ui::TFileDialog& dialog) {
        dialog.SetInitialDir(m_Setting.m_LastDir);
        dialog.SetFilter(CFG_FILTER);
        dialog.SetFilterIndex(1);
        dialog.SetDefaultExt("cfg");
    }

    static void BindComboEvent(ui::TComboBox* combo, TComboEvent event, ui::TNotifyEvent handler) {
        if (event == TComboEvent::OnClick) {
            combo->OnClick = std::move(handler);
            combo->OnChange = nullptr;
        } else {
            combo->OnChange = std::move(handler);
            combo->OnClick = nullptr;
        }
    }

    std::vector<TFlagBinding> m_Flags;
    std::vector<TConnectorBinding> m_Connectors;
};
