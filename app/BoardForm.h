// The board-form family: what every board form does, written once.
//
// A board form derives from TBoardForm<ITS_CONFIG>, lays out its controls with
// the layout helpers of TBoardFormBase and binds them to its record; the
// family then does FillCombos, ConfigToUI, UIToConfig, UpdateImages,
// UpdateShapes, Validate, Generate (attaching every card in binding order),
// SyncGpioPair, IsBothGpioDefault, the batch generation and every button's
// handler. A form is mostly data:
//
//   class TFormYarlock : public TBoardForm<YARLOCK_CONFIG> {
//   public:
//       explicit TFormYarlock(ui::TComponent* owner) : TBoardForm(owner, MAINBOARD_YARLOCK, Options()) {
//           CreatePanel(...); CreateButtons(...); CreateConfigGroup(...);
//           BindFlag(CheckBoxOSC, &YARLOCK_CONFIG::bOSC, {ShapeOSC});
//           // An option combo on a record field, with a frame per item:
//           const int vol = BindOption(ComboBoxHsmcVol, OptionField(&YARLOCK_CONFIG::nHSMCVoltage),
//                                      {.Items = {"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}, .FirstItem = 1},
//                                      TComboEvent::OnChange, {{ShapeHsmc3V3}, {ShapeHsmc2V5}, ...});
//           // A connector whose card list the voltage chooses, and how its
//           // card goes on the board:
//           BindConnector({.Controls = hsmc, .Frames = {ShapeHSMC},
//                          .Lists = {CardList({CONNECTOR_HSMC, true, VOLTAGE_3V3}), ...}, .Selector = vol,
//                          .CardId = CardField(&YARLOCK_CONFIG::nHSMCDaughterId),
//                          .Prefix = PrefixField(&YARLOCK_CONFIG::szHSMCPrefixName),
//                          .Attach = {.Kind = TAttachKind::Hsmc, .Slot = MASTER_CONN_HSMC_A,
//                                     .IoStandardOf = ..., .DefaultPrefixCards = {2, 3}, .DefaultPrefix = "HSMC_"},
//                          .Event = TComboEvent::OnChange});
//           InitBoardForm();  // last: card lists, "default.cfg" or defaults, shown
//       }
//       void SetDefaults(YARLOCK_CONFIG& Config) override;              // required
//   protected:
//       bool FillBoard(TMainBoard* b, const YARLOCK_CONFIG& c) override { return CONFIG_YARLOCK(b, c); }
//       void ShowNotices() override;                                    // the board's boxes after success
//   };
//
// What the family offers a board:
// - BindFlag: a peripheral check box on its flag byte, with the frames that
//   follow it. A record whose settings lie in sub-records (one per FPGA of
//   a board with several) binds its flags, modules and project name through
//   accessors (FlagField, BindProjectName) that pick the sub-record shown.
// - BindOption: a combo on a record field (an index, or a code through a
//   table), with frames per item, a picture per item, and an availability
//   rule (enabled while some boxes are ticked, a forced item otherwise, the
//   user's choice remembered and shown again; the field either stores what
//   the combo shows or keeps its value while the combo is disabled). A loaded
//   record whose field names no item is refused. BindPllSet binds the
//   programmable-PLL box with its frequency combos on this mechanism.
// - BindOptionPrefix: a prefix edit beside an option combo (a header whose
//   mode is the option): stored as typed, shown while the option is not on
//   its first item.
// - CardList: one card list (built by type, transceiver flag and voltage,
//   with ids appended, or made by hand); the first is m_Setting's own, others
//   live in further settings objects of the form.
// - BindConnector: a card combo with its prefix edit, picture and frames, fed
//   by one list or by one of several lists chosen by an option combo (the
//   card stays when the new list holds it), with its attach description (kind,
//   slot id, port index, I/O standard or the rule that gives it, default
//   prefix), an in-use rule (a connector another mode takes away), and its
//   place in the attach order. BindGpioHeader binds the paired GPIO headers.
// - BindModule: a memory module attached while a flag is set.
// - AddPrefixRule: two ports with the same card under the same prefix are
//   refused, with the board's text; the GPIO headers' rule (with or without
//   the "GPIO Default" pair exemption: TBoardFormOptions) is built in.
// - SetBatch: the left-Ctrl batch generation over the card lists, as loops
//   given as data.
// - Hooks: OnCheckBoxClick, OnOptionChange and OnConnectorChange run the
//   board's own steps inside the family handlers; CheckBoardRules,
//   ConfirmGenerate, PrepareGenerationRecord, AttachCards, ShowNotices,
//   IsBoardRecordValid; and every member of the family is virtual where a
//   board may need to do it differently.
// - Notices shared by the boards: HpsNotice, MemoryNotice, IpNotice,
//   JoinPresent.
// A placeholder form (a board whose form only shows its layout) derives from
// TPlaceholderBoardForm: the same layout helpers and the Exit and Change Main
// Board handlers, nothing else of the family.
// A form whose "default.cfg" is written by its destructor calls
// SaveDefaultCfg() in its own destructor. The main window shows a new board
// form once its row of the board table in app/UnitMain.cpp creates it.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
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

// The combo event that runs a bound combo's handler.
enum class TComboEvent { OnClick, OnChange, Both, None };

// The left-Ctrl batch generation.
enum class TBatchMode {
    None,      // Generate is always one project
    Generate,  // one project per card of the board's loops
    AskOnly,   // beeps and asks for the folder, then writes nothing
};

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
    u8 GpioIoStandard = IOSTD_3V3_LVTTL;  // passed with every card of the paired headers
    // Two GPIO headers with "GPIO Default" and no prefixes pass the prefix
    // rule and become GPIO_0[...] and GPIO_1[...] (the newer forms); the
    // older forms refuse them like any other pair.
    bool GpioDefaultPairExempt = true;
    // SetDefaults leaves BoardId and Size 0; UIToConfig writes the board's
    // head before every save and generation, so its files still carry it.
    bool DefaultsLeaveHeadZero = false;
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

// One card list: built by TConfigBase::BuildDaughterList from the type, the
// transceiver flag and the voltage class, then the Appended ids; or, when
// ByHand is not empty, exactly those ids (entry 0 included).
struct TCardListArgs {
    u8 Type = CONNECTOR_NONE;
    bool Xcvr = false;
    u8 Voltage = VOLTAGE_2V5;
    std::vector<u8> Appended = {};
    std::vector<u8> ByHand = {};
    bool operator==(const TCardListArgs&) const = default;
};

// The items of an option combo and what the record stores for each.
struct TOptionDesc {
    std::vector<std::string> Items;
    std::vector<int> Codes = {};  // the record value of each item; empty: the item index
    int FirstItem = 0;            // the item FillCombos selects
};

// When an option combo can be used.
struct TAvailability {
    std::function<bool()> Enabled;  // null: always
    int ForcedItem = 0;             // shown while not enabled
    // While disabled the field keeps its value (true) or stores what the combo
    // shows (false).
    bool KeepFieldWhileDisabled = false;
};

// A picture that shows the card of an option's item (card 0: hidden).
struct TOptionPicture {
    ui::TImage* Image = nullptr;
    std::vector<u8> ItemCards;
};

// How Generate puts a connector's card on the board.
enum class TAttachKind {
    None,        // the board attaches it itself (AttachCards)
    Gpio,        // a 40- or 80-pin GPIO card
    Hsmc,        // an HSMC card
    HsmcOrKvir,  // an HSMC or KVIR card on a KVIR port
    Fmc,         // an FMC card
};

// A memory module on an SO-DIMM socket.
enum class TModuleKind { Ddr2, Ddr3, Ddr3Upper };

struct TModuleAttach {
    TModuleKind Kind = TModuleKind::Ddr2;
    int Slot = 0;  // master slot id
    bool DiffStrobe = true;
    u8 I2cStandard = IOSTD_3V3_LVTTL;
    u8 SaStandard = IOSTD_3V3_LVTTL;
    std::string Prefix;
};

// What a connector that another mode takes away shows and stores.
enum class TWhenUnused {
    KeepsSelection,  // controls keep their card (often hidden by the board); the record stores none
    ShowsNone,       // disabled on None, the card comes back when in use again; the prefix is stored
    Cleared,         // disabled on None with an empty prefix; the record stores none
};

// Two ports with the same card under the same prefix clash. Format names
// the two ports by their labels, for example "HSMC-%c and HSMC-%c cannot
// have the same prefix name when both connect to the same type of daughter
// boards." with FirstLabel 'A'.
struct TPrefixRule {
    std::vector<ui::TComboBox*> Ports;
    std::string Format;
    char FirstLabel = 'A';
    bool Exempt80Pin = false;  // an 80-pin GPIO card never clashes
};

// A loop of the batch generation: for list index FromIndex on, each combo of
// Combos is set to that index (they share one list), EachPass does the
// board's per-pass settings, and a project named Pattern (with the card's
// short code) is generated. NoneAfterwards sets the combos to None after
// the loop.
struct TBatchLoop {
    std::vector<ui::TComboBox*> Combos;
    int FromIndex = 1;
    std::string Pattern;
    std::function<void(u8 card)> EachPass = {};
    bool NoneAfterwards = false;
};

// What every board form shows: the common controls and the helpers that lay
// them out (the board forms of the family and the placeholder forms).
class TBoardFormLayout : public ui::TForm {
public:
    static constexpr ui::TColor FORM_COLOR = ui::RGBColor(235, 233, 237);

    explicit TBoardFormLayout(ui::TComponent* owner);

    // Shown, the form puts the keyboard focus on the project name: the first
    // thing a user types, and no button a stray Enter would press.
    void SetVisible(bool visible) override;

    // Exit: closes the board form (its close handler runs), then the main
    // window: the program ends.
    void ButtonExitClick(ui::TObject* Sender);
    // Change Main Board: the main window switches boards once this handler
    // has returned.
    void ButtonMainBoardSelectClick(ui::TObject* Sender);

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

protected:
    // Layout helpers: the form description of a board form.
    // The two logos and the (board-selection) button at the top.
    void CreateTopBar(TBounds altera, TBounds varvel, TBounds changeBoard);
    // Panel1 with the bold board name and the board picture.
    void CreatePanel(TBounds panel, const std::string& boardName, const std::string& pictureName, int pictureLeft,
                     int pictureTop);
    // A control of the common layout under the name the board's form gives
    // it ("Project Name:" as Label3, the board picture as Image1 ...).
    template <class T>
    static T* Renamed(T* control, const char* name) {
        control->SetName(name);
        return control;
    }
    // A highlight frame on Panel1: yellow pen of width 3, clear brush.
    ui::TShape* AddFrame(const std::string& name, TBounds bounds);
    // Frames made from a table, each into its member.
    struct TNamedFrame {
        ui::TShape** Member;
        const char* Name;
        TBounds Bounds;
    };
    void AddFrames(std::initializer_list<TNamedFrame> frames) {
        for (const TNamedFrame& f : frames) *f.Member = AddFrame(f.Name, f.Bounds);
    }
    // Save Setting, Load Setting on the first row, Generate, Exit on the second.
    void CreateButtons(int left, int top, int width, int height, int gapX, int gapY);
    ui::TButton* AddButton(const std::string& name, const std::string& caption, TBounds bounds);
    // GroupBox1 "System Configuration" with "Project Name:" and its edit.
    void CreateConfigGroup(TBounds group, int editLeft, int editTop, int editWidth);
    ui::TCheckBox* AddCheckBox(const std::string& name, const std::string& caption, int left, int top,
                               int width = 150);
    // Where a table of check boxes goes: PerColumn boxes down each column
    // from (Left, Top), RowStep apart; the columns ColumnStep apart.
    struct TBoxColumns {
        int Left, Top, ColumnStep, RowStep, PerColumn, Width = 150;
        int LeftOf(int i) const { return Left + ColumnStep * (i / PerColumn); }
        int TopOf(int i) const { return Top + RowStep * (i % PerColumn); }
    };
    // In GroupBox1 (or another parent): the bold title, the card combo
    // (ComboBox<suffix>), "Prefix Name:" with its edit (EditPrefix<suffix>)
    // and the 80 x 80 card picture (Image<suffix>) right of them.
    TConnectorControls AddConnectorControls(const std::string& suffix, const std::string& title, int left, int top,
                                            int width, ui::TWinControl* parent = nullptr);
    // A label and a drop-down list (an option combo) below it.
    ui::TComboBox* AddOptionCombo(const std::string& name, const std::string& label, int left, int top, int width,
                                  ui::TWinControl* parent = nullptr);
};

// A placeholder board form: the layout of a board form (picture, frames,
// check boxes, connector combos, buttons) made with the layout helpers, and
// nothing else of the family: no record, no file read or written, no
// project. Its Change Main Board and Exit may take the layout's handlers.
class TPlaceholderBoardForm : public TBoardFormLayout {
public:
    explicit TPlaceholderBoardForm(ui::TComponent* owner) : TBoardFormLayout(owner) {}
};

// What every board form of the family has that does not depend on its
// record: the dialogs, the family's fixed texts and the notices the boards
// share.
class TBoardFormBase : public TBoardFormLayout {
public:
    explicit TBoardFormBase(ui::TComponent* owner);

    ui::TOpenDialog* OpenDialog = nullptr;
    ui::TSaveDialog* SaveDialog = nullptr;

    // The GPIO headers' combos and prefix edits, GPIO_0 first (filled by
    // BindGpioHeader).
    std::vector<ui::TComboBox*> m_pDaughterCombo;
    std::vector<ui::TEdit*> m_pPrefixEdit;

    // Letters, digits and "_" only (the empty text passes).
    static bool IsPlainName(const std::string& text);
    // A letter or "_" first.
    static bool StartsLikeAName(const std::string& text);
    // A word Verilog or SystemVerilog keeps for itself ("wire", "module" ...).
    static bool IsVerilogKeyword(const std::string& text);
    // Why a project name cannot name a top module; empty when it can.
    static std::string ProjectNameProblem(const std::string& name);
    static std::string DefaultCfgPath();  // "default.cfg" in the program folder
    static void ShowError(const std::string& text);
    // The failure box's text: "Failed to generate Quartus project: %s." with
    // the file name of the path, and the reason (when known) on a line of
    // its own.
    static std::string GenerationFailureText(const std::string& qpfPath, const std::string& reason);
    // Why a Generate with a card that has no pin table stops, naming the card
    // and its connector.
    static std::string CardWithoutTableText(u8 card, const std::string& connector);
    // The name a connector goes by on the form: its title without a trailing
    // " Connector" or " Header" and without a note in brackets.
    static std::string ConnectorNameOf(const std::string& title);
    static void ShowInformation(const std::string& text);
    static void ShowWarning(const std::string& text);

    // The paired GPIO headers: an 80-pin card chosen on one header takes the
    // other one too (same item, a copy of the prefix, both controls locked);
    // another card frees the other header, which drops an 80-pin card.
    // cardAt gives the card of a combo item. Any other changed combo counts
    // as the second header. Usable by any form or dialog with such a pair.
    static void SyncGpioPairControls(ui::TComboBox* changed, ui::TComboBox* const combos[2],
                                     ui::TEdit* const prefixes[2], const std::function<u8(int item)>& cardAt);
    // While an 80-pin card couples the pair (both combos on it, one header
    // locked), the locked header's prefix edit shows the text of the header
    // still open: the pair has one prefix, the one shown, saved and
    // generated. Run whenever a prefix edit of the pair changes.
    static void FollowCoupledPrefix(ui::TComboBox* const combos[2], ui::TEdit* const prefixes[2],
                                    const std::function<u8(int item)>& cardAt);

    // ---- Notices the boards share ----
    // After a generation with the hard processor's pins.
    static std::string HpsNotice();
    static void ShowHpsNotice() { ShowInformation(HpsNotice()); }
    // The memory controller's IP to add ("DDR2", "DDR3", "DDR3-SDRAM/QDRII+ SRAM").
    static std::string MemoryNotice(const std::string& memory);
    // The IP of the interfaces in `list` ("SATA//PCIe", "PCIe/SFP+") to add:
    // ip "Transceiver" or "PCI Express"; a blank line after it when asked.
    static std::string IpNotice(const std::string& list, const std::string& ip, bool blankLineAfter);
    // The warning after a generation whose I/O bank voltages left their
    // defaults: the GPIO header's bank (shunt JP6), the HSMC port's bank
    // (JP7) or both; empty when neither did. Shown with ShowWarning.
    static std::string BankVoltageNotice(bool gpioChanged, bool hsmcChanged);
    // The names whose condition holds, in order, joined by the separator.
    static std::string JoinPresent(std::initializer_list<std::pair<bool, const char*>> names,
                                   const std::string& separator);
    // The thirteen choices of an external-PLL output ("Unchange", "Disable",
    // "62.5" ... "625").
    static const std::vector<std::string>& ExtPllChoices();

    static constexpr const char* CFG_FILTER = "Board Configuration Files (*.cfg)|*.CFG";

    // The controls a form binds to its record, for tools that walk every
    // choice of every board (the catalogue's tests and benchmark).
    struct TBoundControls {
        std::vector<ui::TCheckBox*> Flags;
        std::vector<ui::TComboBox*> Options;
        std::vector<std::pair<ui::TComboBox*, ui::TEdit*>> Connectors;
        std::vector<int> ConnectorSelectors;  // per connector: the option whose item chooses its list, or -1
    };
    virtual TBoundControls BoundControls() const = 0;
    // The board model the controls describe, with its cards attached; null
    // when the pin table refuses the record or a card cannot be attached.
    virtual std::unique_ptr<TMainBoard> BuildBoard() = 0;
    // Checks the controls as Save Setting and Generate do (an error box when
    // it refuses).
    virtual bool Validate() = 0;
    // Builds the board from the controls and writes the project (no box of
    // the Generate button's road).
    virtual bool Generate(const std::string& qpfPath) = 0;
};

template <class X_CONFIG>
class TBoardForm : public TBoardFormBase {
public:
    using TSettings = TConfigBase<X_CONFIG>;
    using TText = char[128];
    using TPrefixField = std::function<TText&(X_CONFIG&)>;
    // A flag byte of the record (or of a sub-record the form picks).
    using TFlagField = std::function<u8&(X_CONFIG&)>;

    // How a record field holds an option's value or a card id (a byte or a
    // 32-bit field, or an element of an array of them).
    struct TOptionField {
        std::function<int(const X_CONFIG&)> Get;
        std::function<void(X_CONFIG&, int)> Set;
        explicit operator bool() const { return Get && Set; }
    };
    using TCardField = TOptionField;

    // How Generate puts a connector's card on the board.
    struct TAttach {
        TAttachKind Kind = TAttachKind::None;
        int Slot = 0;       // master slot id
        int PortIndex = 0;  // passed to the card's table
        u8 IoStandard = IOSTD_3V3_LVTTL;
        std::function<u8(const X_CONFIG&)> IoStandardOf = {};  // a rule that gives the standard instead
        // An empty prefix becomes DefaultPrefix for these cards (for any card
        // when the list is empty).
        std::vector<u8> DefaultPrefixCards = {};
        std::string DefaultPrefix = {};
        std::string CustomName = {};  // base name passed to the card's table
    };

    // A connector as the board binds it.
    struct TConnectorDesc {
        TConnectorControls Controls;
        std::vector<ui::TShape*> Frames = {};
        // The card list, or one per item of the Selector option.
        std::vector<TSettings*> Lists = {};
        int Selector = -1;
        TCardField CardId = {};
        TPrefixField Prefix = {};
        TAttach Attach = {};
        TComboEvent Event = TComboEvent::OnChange;
        // Null: always in use.
        std::function<bool()> InUse = {};
        TWhenUnused WhenUnused = TWhenUnused::KeepsSelection;
    };

    // boardId and recordSize: the head (BoardId, Size) UIToConfig writes,
    // which files must carry to be loaded; SetDefaults writes it too unless
    // the options say the defaults leave it 0.
    TBoardForm(ui::TComponent* owner, u8 boardId, TBoardFormOptions options,
               i32 recordSize = static_cast<i32>(sizeof(X_CONFIG)))
        : TBoardFormBase(owner), m_Setting(boardId, recordSize), m_Options(std::move(options)) {
        m_Setting.m_IsValid = [this](const X_CONFIG& Config) { return IsRecordValid(Config); };
        if constexpr (requires(X_CONFIG& c) { c.szProjectName; })
            m_ProjectName = [](X_CONFIG& c) -> TText& { return c.szProjectName; };
    }

    // The form's settings object: its record, the dialogs' folder and the
    // first card list (further lists live in further objects of the form).
    TSettings m_Setting;

    // ---- Members of every board form ----
    virtual void SetDefaults(X_CONFIG& Config) = 0;

    // Builds every card list, fills the connector combos from their lists and
    // the option combos with their items.
    virtual void FillCombos() {
        for (TCardList& l : m_Lists) {
            if (!l.Args.ByHand.empty()) {
                l.Settings->SetDaughterList(l.Args.ByHand);
            } else {
                l.Settings->BuildDaughterList(l.Args.Type, l.Args.Xcvr, l.Args.Voltage);
                for (u8 id : l.Args.Appended) l.Settings->AppendDaughter(id);
            }
        }
        for (TOptionBinding& o : m_OptionBindings) {
            o.Combo->Items().Assign(o.Desc.Items);
            o.Combo->SetItemIndex(o.Desc.FirstItem);
            o.Combo->SetDropDownCount(static_cast<int>(o.Desc.Items.size()));
            o.Remembered = o.Desc.FirstItem;
        }
        for (TConnectorBinding& c : m_Connectors)
            FillConnectorCombo(c, c.Desc.Selector >= 0
                                      ? ListForItem(c, m_OptionBindings[size_t(c.Desc.Selector)].Desc.FirstItem)
                                      : c.Desc.Lists[0]);
    }

    virtual void ConfigToUI(const X_CONFIG& Config) {
        X_CONFIG& shown = const_cast<X_CONFIG&>(Config);  // the fields are only read
        EditProjectName->SetText(RecordText(m_ProjectName(shown)));
        for (const TFlagBinding& f : m_Flags) f.Box->SetChecked(f.Field(shown) != 0);
        for (TOptionBinding& o : m_OptionBindings) {
            const int item = ItemOfValue(o, o.Field.Get(Config));
            if (item >= 0) {
                o.Combo->SetItemIndex(item);
                o.Remembered = item;
            }
        }
        X_CONFIG& record = const_cast<X_CONFIG&>(Config);  // the fields are only read
        for (const TOptionPrefix& p : m_OptionPrefixes)
            p.Edit->SetText(m_OptionBindings[size_t(p.Option)].Combo->ItemIndex() > 0 ? RecordText(p.Field(record))
                                                                                     : std::string());
        for (TConnectorBinding& c : m_Connectors) {
            if (c.Desc.Selector >= 0)
                FillConnectorCombo(c, ListForItem(c, m_OptionBindings[size_t(c.Desc.Selector)].Combo->ItemIndex()));
            // A connector another mode hides keeps what it showed.
            if (!ConnectorInUse(c) && c.Desc.WhenUnused == TWhenUnused::KeepsSelection) continue;
            // A card the list does not hold leaves the combo where it stands.
            const int index = ListOf(c)->IndexOfDaughter(c.Desc.CardId.Get(Config));
            if (index >= 0) {
                c.Combo()->SetItemIndex(index);
                c.RememberedItem = index;
            }
            c.Prefix()->SetText(c.Combo()->ItemIndex() > 0 ? RecordText(c.Desc.Prefix(record)) : std::string());
        }
        UpdateOptionStates();
        UpdateConnectorStates();
        if (m_pDaughterCombo.size() == 2) SyncGpioPair(m_pDaughterCombo[0]);
        UpdateImages();
        UpdateShapes();
    }

    virtual bool UIToConfig(X_CONFIG& Config) {
        if (m_Options.WriteRecordHead) {
            Config.BoardId = m_Setting.ExpectedBoardId();
            Config.Size = m_Setting.ExpectedSize();
        }
        SetRecordText(m_ProjectName(Config), EditProjectName->Text());
        for (const TFlagBinding& f : m_Flags) f.Field(Config) = f.Box->Checked() ? 1 : 0;
        for (const TOptionBinding& o : m_OptionBindings) {
            if (!OptionEnabled(o) && o.Availability.KeepFieldWhileDisabled) continue;
            if (o.Combo->ItemIndex() >= 0) o.Field.Set(Config, ValueOfItem(o, o.Combo->ItemIndex()));
        }
        for (const TOptionPrefix& p : m_OptionPrefixes) SetRecordText(p.Field(Config), p.Edit->Text());
        for (TConnectorBinding& c : m_Connectors) {
            const bool inUse = ConnectorInUse(c);
            c.Desc.CardId.Set(Config, inUse ? CardIdOf(c) : u8(DAUGHTER_NONE));
            const bool keepPrefix = inUse || c.Desc.WhenUnused == TWhenUnused::ShowsNone;
            SetRecordText(c.Desc.Prefix(Config), keepPrefix ? c.Prefix()->Text() : std::string());
        }
        return true;
    }

    virtual void UpdateImages() {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Picture() != nullptr && (ConnectorInUse(c) || c.Desc.WhenUnused != TWhenUnused::KeepsSelection))
                TFormMain::ShowDaughterImage(c.Picture(), CardIdOf(c));
        for (const TOptionBinding& o : m_OptionBindings) {
            if (o.Picture.Image == nullptr) continue;
            const int item = o.Combo->ItemIndex();
            const bool known = item >= 0 && static_cast<size_t>(item) < o.Picture.ItemCards.size();
            TFormMain::ShowDaughterImage(o.Picture.Image, known ? o.Picture.ItemCards[size_t(item)] : 0);
        }
    }

    virtual void UpdateShapes() {
        for (const TFlagBinding& f : m_Flags)
            for (ui::TShape* frame : f.Frames) frame->SetVisible(f.Box->Checked());
        for (const TConnectorBinding& c : m_Connectors)
            for (ui::TShape* frame : c.Desc.Frames) frame->SetVisible(ConnectorInUse(c) && c.Combo()->ItemIndex() > 0);
        for (const TOptionBinding& o : m_OptionBindings) {
            for (const auto& frames : o.ItemFrames)
                for (ui::TShape* frame : frames) frame->SetVisible(false);
            const int item = o.Combo->ItemIndex();
            if (item >= 0 && static_cast<size_t>(item) < o.ItemFrames.size())
                for (ui::TShape* frame : o.ItemFrames[size_t(item)]) frame->SetVisible(true);
        }
    }

    // Checks the controls before Save Setting and Generate; shows its own
    // error box when it refuses.
    bool Validate() override {
        std::string message = ProjectNameProblem(EditProjectName->Text());
        bool ok = false;
        if (!message.empty())
            ;
        else if (!PrefixesArePlain())
            message = "Prefix Name can only contain letters, digits and underscores.";
        else if (!PrefixesStartLikeNames())
            message = "Prefix Name must begin with a letter or an underscore.";
        else
            ok = CheckBoardRules(message);
        if (ok) return true;
        ShowError(message);
        return false;
    }

    // Copies the controls into the generation record, builds the board
    // model from it and attaches the cards.
    std::unique_ptr<TMainBoard> BuildBoard() override {
        X_CONFIG fresh{};
        X_CONFIG& Config = m_Options.GenerationRecord == TGenerationRecord::Own ? m_Setting.m_Config : fresh;
        UIToConfig(Config);
        if (!PrepareGenerationRecord(Config)) return nullptr;
        auto board = std::make_unique<TMainBoard>();
        if (!FillBoard(board.get(), Config)) return nullptr;
        if (!AttachCards(board.get(), Config)) return nullptr;
        return board;
    }

    // Builds the board model from the controls and runs the generator. A
    // failure keeps its reason, where one is known, for the failure box.
    bool Generate(const std::string& qpfPath) override {
        m_UnplacedPinsText.clear();
        m_FailureReason = CardWithoutTable();
        if (!m_FailureReason.empty()) return false;
        const std::unique_ptr<TMainBoard> board = BuildBoard();
        if (!board) return false;
        TQuillon generator;
        if (!generator.Generate(board.get(), qpfPath)) {
            m_FailureReason = generator.FailureReason();
            return false;
        }
        m_UnplacedPinsText = generator.UnplacedPinsText();
        return true;
    }

    // The first connector in use that carries a card without a pin table:
    // the line that names the card and the connector ("" when there is
    // none). The combos of `skipped` are not looked at.
    std::string CardWithoutTable(const std::vector<ui::TComboBox*>& skipped = {}) const {
        for (const TConnectorBinding& c : m_Connectors) {
            if (!ConnectorInUse(c) || std::find(skipped.begin(), skipped.end(), c.Combo()) != skipped.end()) continue;
            const u8 card = CardIdOf(c);
            if (card != DAUGHTER_NONE && !TDaughterBoard::HasPinTable(card))
                return CardWithoutTableText(card, ConnectorName(c));
        }
        return std::string();
    }

    // The paired GPIO headers (SyncGpioPairControls).
    virtual void SyncGpioPair(ui::TComboBox* changed) {
        if (m_pDaughterCombo.size() != 2) return;
        const TConnectorBinding* header = BindingOf(m_pDaughterCombo[0]);
        SyncGpioPairControls(changed, m_pDaughterCombo.data(), m_pPrefixEdit.data(),
                             [this, header](int item) { return ListOf(*header)->DaughterIdAt(item); });
    }

    // While an 80-pin card couples the two headers, the locked header's edit
    // shows the prefix typed in the header still open (FollowCoupledPrefix).
    void FollowCoupledGpioPrefix() {
        if (m_pDaughterCombo.size() != 2) return;
        const TConnectorBinding* header = BindingOf(m_pDaughterCombo[0]);
        FollowCoupledPrefix(m_pDaughterCombo.data(), m_pPrefixEdit.data(),
                            [this, header](int item) { return ListOf(*header)->DaughterIdAt(item); });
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
        // The settings are offered under the project's name, never under the
        // last project file the dialog chose.
        SaveDialog->SetFileName(EditProjectName->Text() + ".cfg");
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
        const bool batch = m_BatchMode != TBatchMode::None && ui::Application().LeftCtrlDown();
        // A card without a pin table stops the click before any question or
        // dialog (a batch sets the cards of its loops itself).
        m_FailureReason = CardWithoutTable(batch ? BatchCombos() : std::vector<ui::TComboBox*>{});
        if (!m_FailureReason.empty()) {
            ShowGenerationFailure(EditProjectName->Text() + ".qpf");
            return;
        }
        if (batch) {
            BatchGenerate();
            return;
        }
        if (!ConfirmGenerate()) return;
        const std::string path =
            m_Setting.GetProjectFileName(SaveDialog, m_Options.BoardFolder, EditProjectName->Text());
        if (path.empty()) return;
        if (!Generate(path)) {
            ShowGenerationFailure(path);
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
        // Pins whose table shares an FPGA location with an earlier pin were
        // written without it: the user is told which.
        if (!m_UnplacedPinsText.empty()) ShowInformation(m_UnplacedPinsText);
    }

    void ButtonDefaultSettingClick(ui::TObject*) {
        SetDefaults(m_Setting.m_Config);
        ConfigToUI(m_Setting.m_Config);
    }

    void CheckBoxClick(ui::TObject* Sender) {
        OnCheckBoxClick(dynamic_cast<ui::TCheckBox*>(Sender));
        UpdateOptionStates();
        UpdateConnectorStates();
        UpdateImages();
        UpdateShapes();
    }

    // Any connector's combo; the GPIO headers keep their pair.
    void ComboBoxChange(ui::TObject* Sender) {
        auto* combo = dynamic_cast<ui::TComboBox*>(Sender);
        if (TConnectorBinding* c = BindingOf(combo)) c->RememberedItem = combo->ItemIndex();
        if (IsGpioHeader(combo)) SyncGpioPair(combo);
        OnConnectorChange(combo);
        UpdateImages();
        UpdateShapes();
    }
    // The name the GPIO header combos' handler has on the boards.
    void ComboBoxGpioChange(ui::TObject* Sender) { ComboBoxChange(Sender); }
    // A GPIO header's prefix edit, as the user types: the coupled pair shows
    // one prefix.
    void EditPrefixGpioChange(ui::TObject*) { FollowCoupledGpioPrefix(); }

    // An option combo: its remembered choice, the card lists it chooses, the
    // board's steps.
    void OptionChange(ui::TObject* Sender) {
        auto* combo = dynamic_cast<ui::TComboBox*>(Sender);
        const int id = OptionIdOf(combo);
        if (id >= 0) {
            m_OptionBindings[size_t(id)].Remembered = combo->ItemIndex();
            for (TConnectorBinding& c : m_Connectors) {
                if (c.Desc.Selector != id) continue;
                // The card stays when the new list holds it.
                const u8 card = CardIdOf(c);
                FillConnectorCombo(c, ListForItem(c, combo->ItemIndex()));
                const int index = ListOf(c)->IndexOfDaughter(card);
                c.Combo()->SetItemIndex(index > 0 ? index : 0);
                c.RememberedItem = c.Combo()->ItemIndex();
            }
        }
        OnOptionChange(combo);
        UpdateOptionStates();
        UpdateConnectorStates();
        UpdateImages();
        UpdateShapes();
    }

    TBoundControls BoundControls() const override {
        TBoundControls controls;
        for (const TFlagBinding& f : m_Flags) controls.Flags.push_back(f.Box);
        for (const TOptionBinding& o : m_OptionBindings) controls.Options.push_back(o.Combo);
        for (const TConnectorBinding& c : m_Connectors) {
            controls.Connectors.push_back({c.Combo(), c.Prefix()});
            controls.ConnectorSelectors.push_back(c.Desc.Selector);
        }
        return controls;
    }

    // The card a bound combo shows (0 for none or an unbound combo).
    u8 CardIdOf(const ui::TComboBox* combo) const {
        const TConnectorBinding* c = BindingOf(combo);
        return c != nullptr ? CardIdOf(*c) : u8(DAUGHTER_NONE);
    }
    // The card list a bound combo shows now (null for an unbound combo).
    TSettings* CardListOf(const ui::TComboBox* combo) const {
        const TConnectorBinding* c = BindingOf(combo);
        return c != nullptr ? ListOf(*c) : nullptr;
    }
    // The item an option combo shows, and the value the record would store.
    int OptionItem(int option) const { return m_OptionBindings.at(size_t(option)).Combo->ItemIndex(); }

    const TBoardFormOptions& Options() const { return m_Options; }

    // The left-Ctrl batch generation: one project per card of the loops, in
    // folders named after the board and the card below the folder the user
    // picks; the form shows what it showed before afterwards.
    virtual void BatchGenerate() {
        platform::Beep();
        // What the loops change comes back afterwards.
        const std::string projectName = EditProjectName->Text();
        std::vector<int> items;
        std::vector<bool> enabled;
        std::vector<std::string> prefixes;
        for (TConnectorBinding& c : m_Connectors) {
            items.push_back(c.Combo()->ItemIndex());
            enabled.push_back(c.Combo()->Enabled());
            prefixes.push_back(c.Prefix()->Text());
        }
        const std::string path = m_Setting.GetProjectFileName(SaveDialog, m_Options.BoardFolder, projectName);
        if (path.empty() || m_BatchMode == TBatchMode::AskOnly) return;
        const std::string batchFolder = platform::ExtractFilePath(path);
        bool ok = true;
        for (const TBatchLoop& loop : m_BatchLoops) {
            if (loop.Combos.empty()) continue;
            TSettings* list = CardListOf(loop.Combos[0]);
            if (list == nullptr) continue;
            for (int i = loop.FromIndex; ok && i < loop.Combos[0]->Items().Count(); ++i) {
                const u8 card = list->DaughterIdAt(i);
                const std::string name = platform::Format(loop.Pattern.c_str(), TDaughterBoard::BoardShortName(card).c_str());
                const std::string folder = platform::Format("%s%s", batchFolder.c_str(), name.c_str());
                for (ui::TComboBox* combo : loop.Combos) combo->SetItemIndex(i);
                if (loop.EachPass) loop.EachPass(card);
                EditProjectName->SetText(name);
                if (!platform::DirectoryExists(folder)) platform::ForceDirectories(folder);
                const std::string qpf =
                    platform::Format("%s%c%s.qpf", folder.c_str(), platform::PathDelim, name.c_str());
                ok = Generate(qpf);
                if (!ok) ShowGenerationFailure(qpf);
            }
            if (loop.NoneAfterwards)
                for (ui::TComboBox* combo : loop.Combos) combo->SetItemIndex(0);
            if (!ok) break;
        }
        EditProjectName->SetText(projectName);
        for (size_t i = 0; i < m_Connectors.size(); ++i) {
            m_Connectors[i].Combo()->SetItemIndex(items[i]);
            m_Connectors[i].Combo()->SetEnabled(enabled[i]);
            m_Connectors[i].Prefix()->SetText(prefixes[i]);
        }
    }

protected:
    // ---- Board hooks ----
    // The board's pin-table function; false when it refuses the record.
    virtual bool FillBoard(TMainBoard* board, const X_CONFIG& Config) = 0;
    // The generation record before the board is built: the family puts in
    // the bound default prefixes; a board may force cards or refuse (false).
    virtual bool PrepareGenerationRecord(X_CONFIG& Config) {
        ApplyDefaultPrefixes(Config);
        return true;
    }
    // Puts the chosen cards on their master connectors; false when one cannot
    // be attached. The family attaches every bound connector and module.
    virtual bool AttachCards(TMainBoard* board, const X_CONFIG& Config) { return AttachBound(board, Config); }
    // The board's prefix rules, after the name checks; false with the message
    // set to refuse. The family checks the GPIO headers, then the rules.
    virtual bool CheckBoardRules(std::string& message) { return CheckGpioPrefixes(message) && CheckPrefixRules(message); }
    // Questions asked (and warnings shown) before the project dialog; false
    // stops silently.
    virtual bool ConfirmGenerate() { return true; }
    // The boxes after a successful generation (order: TBoardFormOptions).
    virtual void ShowNotices() {}
    // A record read from a file that the family accepts may still be refused
    // by the board (values its own controls or table cannot show).
    virtual bool IsBoardRecordValid(const X_CONFIG&) const { return true; }
    // The board's own steps inside the family's handlers, before the pictures
    // and frames are refreshed.
    virtual void OnCheckBoxClick(ui::TCheckBox*) {}
    virtual void OnOptionChange(ui::TComboBox*) {}
    virtual void OnConnectorChange(ui::TComboBox*) {}

    // A record from a file: its option values name items, its cards are in
    // their connectors' lists, and the board accepts it.
    bool IsRecordValid(const X_CONFIG& Config) const {
        for (const TOptionBinding& o : m_OptionBindings)
            if (ItemOfValue(o, o.Field.Get(Config)) < 0) return false;
        for (const TConnectorBinding& c : m_Connectors) {
            const TSettings* list = ListOf(c);
            if (c.Desc.Selector >= 0) {
                const TOptionBinding& o = m_OptionBindings[size_t(c.Desc.Selector)];
                list = ListForItem(c, ItemOfValue(o, o.Field.Get(Config)));
            }
            if (list->IndexOfDaughter(c.Desc.CardId.Get(Config)) < 0) return false;
        }
        return IsBoardRecordValid(Config);
    }

    // ---- Binding the controls to the record ----
    // Peripheral check boxes made from a table, in columns, each bound to its
    // flag with the frames that follow it.
    struct TFlagBox {
        ui::TCheckBox** Member;
        const char* Name;
        const char* Caption;
        u8 X_CONFIG::*Field;
        std::vector<ui::TShape*> Frames;
    };
    void AddFlagBoxes(std::initializer_list<TFlagBox> boxes, const TBoxColumns& columns) {
        int i = 0;
        for (const TFlagBox& b : boxes) {
            *b.Member = AddCheckBox(b.Name, b.Caption, columns.LeftOf(i), columns.TopOf(i), columns.Width);
            BindFlag(*b.Member, b.Field, b.Frames);
            ++i;
        }
    }
    // A peripheral check box, its flag byte and the frames that follow it.
    void BindFlag(ui::TCheckBox* box, u8 X_CONFIG::*field, std::initializer_list<ui::TShape*> frames = {}) {
        BindFlag(box, FlagField(field), std::vector<ui::TShape*>(frames));
    }
    // The same with the frames in a vector (a form that binds its boxes from
    // a table).
    void BindFlag(ui::TCheckBox* box, u8 X_CONFIG::*field, std::vector<ui::TShape*> frames) {
        BindFlag(box, FlagField(field), std::move(frames));
    }
    void BindFlag(ui::TCheckBox* box, TFlagField field, std::initializer_list<ui::TShape*> frames = {}) {
        BindFlag(box, std::move(field), std::vector<ui::TShape*>(frames));
    }
    void BindFlag(ui::TCheckBox* box, TFlagField field, std::vector<ui::TShape*> frames) {
        m_Flags.push_back(TFlagBinding{box, std::move(field), std::move(frames)});
        box->OnClick = ui::Method(this, &TBoardForm::CheckBoxClick);
    }
    // The project name's field, where the record has no szProjectName of its
    // own (it lies in the sub-record shown).
    void BindProjectName(TPrefixField field) { m_ProjectName = std::move(field); }

    // An option combo on a record field; returns its id (the order of
    // binding, from 0). itemFrames[k]: the frames shown while item k is.
    int BindOption(ui::TComboBox* combo, TOptionField field, TOptionDesc desc, TComboEvent event = TComboEvent::OnChange,
                   std::vector<std::vector<ui::TShape*>> itemFrames = {}, TAvailability availability = {},
                   TOptionPicture picture = {}) {
        QASSERT(desc.Codes.empty() || desc.Codes.size() == desc.Items.size());
        m_OptionBindings.push_back(TOptionBinding{combo, std::move(field), std::move(desc), std::move(itemFrames),
                                                  std::move(availability), std::move(picture), 0, true});
        BindComboEvent(combo, event, ui::Method(this, &TBoardForm::OptionChange));
        return static_cast<int>(m_OptionBindings.size()) - 1;
    }

    // A prefix edit that goes with an option combo (a header whose mode is the
    // option, not a card): the record keeps what is typed; the edit shows the
    // record's prefix while the option is not on its first item, and is
    // emptied otherwise. Such a prefix names no generated pin, so it is not
    // checked.
    void BindOptionPrefix(int option, ui::TEdit* edit, TPrefixField field) {
        QASSERT(option >= 0 && static_cast<size_t>(option) < m_OptionBindings.size() && edit != nullptr && field);
        m_OptionPrefixes.push_back(TOptionPrefix{option, edit, std::move(field)});
    }

    // The programmable PLL: the box on its flag and its frames, and one combo
    // per output on its index byte, enabled only while the box is ticked;
    // while it is not, each shows item 0 and the indexes keep their values
    // (keepWhileOff) or store 0. A box click shows the user's last choices
    // again. Returns the first combo's option id.
    template <size_t N>
    int BindPllSet(ui::TCheckBox* box, u8 X_CONFIG::*flag, std::initializer_list<ui::TShape*> frames,
                   const std::vector<ui::TComboBox*>& combos, u8 (X_CONFIG::*indexes)[N],
                   const std::vector<std::vector<std::string>>& items, bool keepWhileOff) {
        QASSERT(combos.size() == N && (items.size() == 1 || items.size() == N));
        BindFlag(box, flag, frames);
        int first = -1;
        for (size_t i = 0; i < N; ++i) {
            const int id = BindOption(combos[i], OptionField(indexes, static_cast<int>(i)),
                                      {.Items = items.size() == 1 ? items[0] : items[i]}, TComboEvent::OnChange, {},
                                      {.Enabled = [box] { return box->Checked(); }, .ForcedItem = 0,
                                       .KeepFieldWhileDisabled = keepWhileOff});
            if (first < 0) first = id;
        }
        return first;
    }

    // A card list: the first one the form asks for is m_Setting's own, each
    // further one lives in a settings object of its own; equal arguments give
    // the same list.
    TSettings* CardList(const TCardListArgs& args) {
        for (TCardList& l : m_Lists)
            if (l.Args == args) return l.Settings;
        TSettings* settings = nullptr;
        if (m_Lists.empty()) {
            settings = &m_Setting;
        } else {
            m_ExtraSettings.emplace_back(m_Setting.ExpectedBoardId(), m_Setting.ExpectedSize());
            settings = &m_ExtraSettings.back();
        }
        m_Lists.push_back(TCardList{settings, args});
        return settings;
    }

    // A connector: its controls, frames, card list(s), fields, attach
    // description and in-use rule. Its place among the bindings is its place
    // in the attach order.
    void BindConnector(TConnectorDesc desc) {
        QASSERT(!desc.Lists.empty() && desc.CardId && desc.Prefix);
        if (desc.Selector >= 0)
            QASSERT(desc.Lists.size() == m_OptionBindings.at(size_t(desc.Selector)).Desc.Items.size());
        BindComboEvent(desc.Controls.Combo, desc.Event, ui::Method(this, &TBoardForm::ComboBoxChange));
        m_Connectors.push_back(TConnectorBinding{std::move(desc), 0, nullptr, true});
        m_AttachOrder.push_back({TStep::Connector, m_Connectors.size() - 1});
    }

    // A GPIO header (in order GPIO_0, GPIO_1) fed by the list of args,
    // entered into m_pDaughterCombo and m_pPrefixEdit. Two headers are a pair
    // (the 80-pin card, the GPIO Default names) attached together on slots
    // 16, 17 or 18; one header alone goes on slot 16.
    void BindGpioHeader(const TConnectorControls& controls, ui::TShape* frame, TCardListArgs args, TCardField cardId,
                        TPrefixField prefix, TComboEvent event, std::function<bool()> inUse = {},
                        TWhenUnused whenUnused = TWhenUnused::KeepsSelection) {
        TConnectorDesc desc{.Controls = controls,
                            .Frames = frame != nullptr ? std::vector<ui::TShape*>{frame} : std::vector<ui::TShape*>{},
                            .Lists = {CardList(args)},
                            .CardId = std::move(cardId),
                            .Prefix = std::move(prefix),
                            .Attach = {.Kind = TAttachKind::Gpio},
                            .Event = event,
                            .InUse = std::move(inUse),
                            .WhenUnused = whenUnused};
        BindConnector(std::move(desc));
        m_AttachOrder.back().Kind = TStep::GpioHeader;
        m_pDaughterCombo.push_back(controls.Combo);
        m_pPrefixEdit.push_back(controls.Prefix);
        controls.Prefix->OnChange = ui::Method(this, &TBoardForm::EditPrefixGpioChange);
    }

    // A memory module attached while its flag byte is set, at this place of
    // the attach order.
    void BindModule(u8 X_CONFIG::*flag, TModuleAttach module) { BindModule(FlagField(flag), std::move(module)); }
    void BindModule(TFlagField flag, TModuleAttach module) {
        m_Modules.push_back(TModuleBinding{std::move(flag), std::move(module)});
        m_AttachOrder.push_back({TStep::Module, m_Modules.size() - 1});
    }

    void AddPrefixRule(TPrefixRule rule) { m_PrefixRules.push_back(std::move(rule)); }

    void SetBatch(TBatchMode mode, std::vector<TBatchLoop> loops = {}) {
        m_BatchMode = mode;
        m_BatchLoops = std::move(loops);
    }

    // Field accessors for the bindings.
    static TFlagField FlagField(u8 X_CONFIG::*field) {
        return [field](X_CONFIG& c) -> u8& { return c.*field; };
    }
    template <class T, size_t N>
    static TCardField CardField(T (X_CONFIG::*array)[N], int index) {
        return OptionField(array, index);
    }
    template <class T>
    static TCardField CardField(T X_CONFIG::*field) {
        return OptionField(field);
    }
    template <size_t N>
    static TPrefixField PrefixField(char (X_CONFIG::*array)[N][128], int index) {
        QASSERT(index >= 0 && static_cast<size_t>(index) < N);
        return [array, index](X_CONFIG& c) -> TText& { return (c.*array)[index]; };
    }
    static TPrefixField PrefixField(TText X_CONFIG::*field) {
        return [field](X_CONFIG& c) -> TText& { return c.*field; };
    }
    // An option stored in a byte or a 32-bit field, or in an element of an
    // array of them.
    template <class T>
    static TOptionField OptionField(T X_CONFIG::*field) {
        return {[field](const X_CONFIG& c) { return static_cast<int>(c.*field); },
                [field](X_CONFIG& c, int v) { c.*field = static_cast<T>(v); }};
    }
    template <class T, size_t N>
    static TOptionField OptionField(T (X_CONFIG::*array)[N], int index) {
        QASSERT(index >= 0 && static_cast<size_t>(index) < N);
        return {[array, index](const X_CONFIG& c) { return static_cast<int>((c.*array)[index]); },
                [array, index](X_CONFIG& c, int v) { (c.*array)[index] = static_cast<T>(v); }};
    }

    // The family's construction steps; the board form calls it last in its
    // constructor, once its controls are made and bound.
    void InitBoardForm() {
        QASSERT(m_ProjectName);  // a record without szProjectName binds its own
        OnClose = ui::Method(this, &TBoardForm::FormClose);
        if (ButtonSave) ButtonSave->OnClick = ui::Method(this, &TBoardForm::ButtonSaveClick);
        if (ButtonLoad) ButtonLoad->OnClick = ui::Method(this, &TBoardForm::ButtonLoadClick);
        if (ButtonGen) ButtonGen->OnClick = ui::Method(this, &TBoardForm::ButtonGenClick);
        if (ButtonExit) ButtonExit->OnClick = ui::Method<TBoardFormLayout>(this, &TBoardFormLayout::ButtonExitClick);
        if (ButtonMainBoardSelect && m_Options.BindChangeMainBoard)
            ButtonMainBoardSelect->OnClick =
                ui::Method<TBoardFormLayout>(this, &TBoardFormLayout::ButtonMainBoardSelectClick);
        if (ButtonDefaultSetting)
            ButtonDefaultSetting->OnClick = ui::Method(this, &TBoardForm::ButtonDefaultSettingClick);

        EditProjectName->SetMaxLength(127);
        EditProjectName->SetImeName("");
        for (TConnectorBinding& c : m_Connectors) {
            c.Prefix()->SetMaxLength(m_Options.LimitPrefixEdits ? 127 : 0);
            c.Prefix()->SetImeName("");
        }
        for (const TOptionPrefix& p : m_OptionPrefixes) {
            p.Edit->SetMaxLength(m_Options.LimitPrefixEdits ? 127 : 0);
            p.Edit->SetImeName("");
        }

        FillCombos();
        // The defaults carry the head the settings object accepts in files,
        // and are a record the form can show.
        X_CONFIG defaults{};
        SetDefaults(defaults);
        const bool ownHead =
            defaults.BoardId == m_Setting.ExpectedBoardId() && defaults.Size == m_Setting.ExpectedSize();
        const bool zeroHead = m_Options.DefaultsLeaveHeadZero && defaults.BoardId == 0 && defaults.Size == 0;
        QASSERT(ownHead || zeroHead);
        QASSERT(IsRecordValid(defaults));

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

    // The bound default prefixes: a connector with a card and an empty
    // prefix gets its attach description's default prefix.
    void ApplyDefaultPrefixes(X_CONFIG& Config) {
        for (TConnectorBinding& c : m_Connectors) {
            const TAttach& a = c.Desc.Attach;
            if (a.DefaultPrefix.empty()) continue;
            const int card = c.Desc.CardId.Get(Config);
            if (card == DAUGHTER_NONE || c.Desc.Prefix(Config)[0] != '\0') continue;
            bool listed = a.DefaultPrefixCards.empty();
            for (u8 id : a.DefaultPrefixCards) listed = listed || id == card;
            if (listed) SetRecordText(c.Desc.Prefix(Config), a.DefaultPrefix);
        }
    }

    // Attaches every bound connector that carries a card and every module
    // whose flag is set, in binding order (the paired GPIO headers at the
    // first header's place).
    bool AttachBound(TMainBoard* board, const X_CONFIG& Config) {
        X_CONFIG& record = const_cast<X_CONFIG&>(Config);  // the fields are only read
        bool headersDone = false;
        for (const TStepRef& step : m_AttachOrder) {
            if (step.Kind == TStep::GpioHeader) {
                if (!headersDone && !AttachGpioHeaders(board, Config)) return false;
                headersDone = true;
                continue;
            }
            if (step.Kind == TStep::Module) {
                const TModuleBinding& m = m_Modules[step.Index];
                if (m.Flag(record) == 0) continue;
                if (!AttachModule(board, m.Module)) return false;
                continue;
            }
            const TConnectorBinding& c = m_Connectors[step.Index];
            const int card = c.Desc.CardId.Get(Config);
            if (card == DAUGHTER_NONE || c.Desc.Attach.Kind == TAttachKind::None) continue;
            const TAttach& a = c.Desc.Attach;
            const u8 io = a.IoStandardOf ? a.IoStandardOf(Config) : a.IoStandard;
            const std::string prefix = RecordText(c.Desc.Prefix(record));
            const char* custom = a.CustomName.empty() ? nullptr : a.CustomName.c_str();
            bool ok = false;
            switch (a.Kind) {
            case TAttachKind::Gpio:
                ok = m_Setting.AttachGpioDaughter(board, card, a.Slot, prefix.c_str(), a.PortIndex, io, custom);
                break;
            case TAttachKind::Hsmc:
                ok = m_Setting.AttachHsmcDaughter(board, card, a.Slot, prefix.c_str(), a.PortIndex, io, custom);
                break;
            case TAttachKind::HsmcOrKvir:
                ok = m_Setting.AttachHsmcOrKvirDaughter(board, card, a.Slot, prefix.c_str(), a.PortIndex, io, custom);
                break;
            case TAttachKind::Fmc:
                ok = m_Setting.AttachFmcDaughter(board, card, a.Slot, prefix.c_str(), a.PortIndex, io, custom);
                break;
            case TAttachKind::None:
                ok = true;
                break;
            }
            if (!ok) return false;
        }
        return true;
    }

    bool AttachModule(TMainBoard* board, const TModuleAttach& m) {
        switch (m.Kind) {
        case TModuleKind::Ddr2:
            return m_Setting.AttachDdr2Sodimm(board, m.Slot, m.DiffStrobe, m.I2cStandard, m.SaStandard,
                                              m.Prefix.c_str());
        case TModuleKind::Ddr3:
            return m_Setting.AttachDdr3Sodimm(board, m.Slot, m.DiffStrobe, m.I2cStandard, m.SaStandard,
                                              m.Prefix.c_str());
        case TModuleKind::Ddr3Upper:
            return m_Setting.AttachDdr3SodimmUpper(board, m.Slot, m.DiffStrobe, m.I2cStandard, m.SaStandard,
                                                   m.Prefix.c_str());
        }
        return false;
    }

    // The GPIO headers' cards on their master connectors: one 80-pin card on
    // both headers goes on slot 18 with GPIO-0's prefix; two "GPIO Default"
    // cards without prefixes get the base names GPIO_0 and GPIO_1 (where the
    // board has that exemption); otherwise each header's card goes on slot 16
    // or 17 with its prefix.
    bool AttachGpioHeaders(TMainBoard* board, const X_CONFIG& Config) {
        X_CONFIG& record = const_cast<X_CONFIG&>(Config);  // the fields are only read
        const u8 io = m_Options.GpioIoStandard;
        std::vector<u8> ids;
        std::vector<std::string> prefixes;
        for (ui::TComboBox* combo : m_pDaughterCombo) {
            const TConnectorBinding* c = BindingOf(combo);
            ids.push_back(static_cast<u8>(c->Desc.CardId.Get(Config)));
            prefixes.push_back(RecordText(c->Desc.Prefix(record)));
        }
        if (ids.size() >= 2) {
            if (ids[0] == ids[1] && ids[0] != 0 && TDaughterBoard::ConnectorTypeOf(ids[0]) == CONNECTOR_GPIO80)
                return m_Setting.AttachGpioDaughter(board, ids[0], MASTER_CONN_GPIO_0_1, prefixes[0].c_str(), 0, io);
            const bool bothDefault = ids[0] == DAUGHTER_GPIO_DEFAULT && ids[1] == DAUGHTER_GPIO_DEFAULT &&
                                     prefixes[0].empty() && prefixes[1].empty();
            if (m_Options.GpioDefaultPairExempt && bothDefault)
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

    // Two GPIO headers in use with the same card and the same prefix are
    // refused (80-pin cards never clash; nor, where the board has that
    // exemption, two "GPIO Default" cards without prefixes).
    bool CheckGpioPrefixes(std::string& message) const {
        std::vector<u8> ids;
        std::vector<std::string> prefixes;
        for (size_t i = 0; i < m_pDaughterCombo.size(); ++i) {
            if (!ConnectorInUse(*BindingOf(m_pDaughterCombo[i]))) return true;
            ids.push_back(CardIdOf(m_pDaughterCombo[i]));
            prefixes.push_back(m_pPrefixEdit[i]->Text());
        }
        if (ids.empty() || (m_Options.GpioDefaultPairExempt && IsBothGpioDefault())) return true;
        return TMainBoard::CheckGpioPrefixNames(static_cast<int>(ids.size()), ids.data(), prefixes.data(), message);
    }

    // The board's prefix rules in order; the first clash sets the message.
    bool CheckPrefixRules(std::string& message) const {
        for (const TPrefixRule& rule : m_PrefixRules) {
            std::vector<u8> ids;
            std::vector<std::string> prefixes;
            for (ui::TComboBox* combo : rule.Ports) {
                const TConnectorBinding* c = BindingOf(combo);
                const bool inUse = c != nullptr && ConnectorInUse(*c);
                ids.push_back(inUse ? CardIdOf(*c) : u8(DAUGHTER_NONE));
                prefixes.push_back(inUse ? c->Prefix()->Text() : std::string());
            }
            if (!TMainBoard::CheckPrefixNames(static_cast<int>(ids.size()), ids.data(), prefixes.data(), message,
                                              rule.Format.c_str(), rule.FirstLabel, rule.Exempt80Pin))
                return false;
        }
        return true;
    }

    // Enables or forces each option combo by its availability: a combo that
    // becomes usable shows the user's last choice again; one that stays usable
    // keeps what it shows.
    void UpdateOptionStates() {
        for (TOptionBinding& o : m_OptionBindings) {
            if (!o.Availability.Enabled) continue;
            const bool enabled = o.Availability.Enabled();
            o.Combo->SetEnabled(enabled);
            if (!enabled)
                o.Combo->SetItemIndex(o.Availability.ForcedItem);
            else if (!o.WasEnabled)
                o.Combo->SetItemIndex(o.Remembered);
            o.WasEnabled = enabled;
        }
    }

    // Enables each connector by its in-use rule (see TWhenUnused): one taken
    // away shows None; one given back shows its card again.
    void UpdateConnectorStates() {
        bool headersBack = false;
        for (TConnectorBinding& c : m_Connectors) {
            if (!c.Desc.InUse || c.Desc.WhenUnused == TWhenUnused::KeepsSelection) continue;
            const bool inUse = c.Desc.InUse();
            if (!inUse) {
                c.Combo()->SetEnabled(false);
                c.Combo()->SetItemIndex(0);
                if (c.Desc.WhenUnused == TWhenUnused::Cleared) {
                    c.Prefix()->SetText("");
                    c.RememberedItem = 0;
                }
            } else if (!c.WasInUse) {
                c.Combo()->SetEnabled(true);
                c.Combo()->SetItemIndex(c.RememberedItem);
                headersBack = headersBack || IsGpioHeader(c.Combo());
            }
            c.WasInUse = inUse;
        }
        // The pair decides again which header an 80-pin card locks.
        if (headersBack && m_pDaughterCombo.size() == 2) SyncGpioPair(m_pDaughterCombo[0]);
    }

    bool IsGpioHeader(const ui::TComboBox* combo) const {
        for (ui::TComboBox* header : m_pDaughterCombo)
            if (header == combo) return true;
        return false;
    }

    // The failure box of the project file, with the reason of the last
    // failed Generate.
    void ShowGenerationFailure(const std::string& qpfPath) {
        ShowError(GenerationFailureText(qpfPath, m_FailureReason));
    }

    // The combos the batch's loops set.
    std::vector<ui::TComboBox*> BatchCombos() const {
        std::vector<ui::TComboBox*> combos;
        for (const TBatchLoop& loop : m_BatchLoops) combos.insert(combos.end(), loop.Combos.begin(), loop.Combos.end());
        return combos;
    }

    TBoardFormOptions m_Options;

private:
    struct TFlagBinding {
        ui::TCheckBox* Box;
        TFlagField Field;
        std::vector<ui::TShape*> Frames;
    };
    struct TOptionBinding {
        ui::TComboBox* Combo;
        TOptionField Field;
        TOptionDesc Desc;
        std::vector<std::vector<ui::TShape*>> ItemFrames;
        TAvailability Availability;
        TOptionPicture Picture;
        int Remembered;     // the user's last choice
        bool WasEnabled;    // as UpdateOptionStates last found it
    };
    struct TConnectorBinding {
        TConnectorDesc Desc;
        int RememberedItem;        // the card shown again when the connector is in use again
        TSettings* CurrentList;    // the list the combo holds now
        bool WasInUse;             // as UpdateConnectorStates last found it
        ui::TComboBox* Combo() const { return Desc.Controls.Combo; }
        ui::TEdit* Prefix() const { return Desc.Controls.Prefix; }
        ui::TImage* Picture() const { return Desc.Controls.Picture; }
    };
    struct TOptionPrefix {
        int Option;
        ui::TEdit* Edit;
        TPrefixField Field;
    };
    struct TModuleBinding {
        TFlagField Flag;
        TModuleAttach Module;
    };
    struct TCardList {
        TSettings* Settings;
        TCardListArgs Args;
    };
    enum class TStep { Connector, GpioHeader, Module };
    struct TStepRef {
        TStep Kind;
        size_t Index;
    };

    TSettings* ListForItem(const TConnectorBinding& c, int item) const {
        if (c.Desc.Lists.size() == 1) return c.Desc.Lists[0];
        return item >= 0 && static_cast<size_t>(item) < c.Desc.Lists.size() ? c.Desc.Lists[size_t(item)]
                                                                             : c.Desc.Lists[0];
    }
    // The list the connector's combo holds now.
    TSettings* ListOf(const TConnectorBinding& c) const {
        return c.CurrentList != nullptr ? c.CurrentList : c.Desc.Lists[0];
    }
    u8 CardIdOf(const TConnectorBinding& c) const { return ListOf(c)->DaughterIdAt(c.Combo()->ItemIndex()); }

    bool ConnectorInUse(const TConnectorBinding& c) const { return !c.Desc.InUse || c.Desc.InUse(); }

    // The name the user sees for a connector: its title, or the caption of
    // the group box it sits in (ConnectorNameOf).
    std::string ConnectorName(const TConnectorBinding& c) const {
        std::string title = c.Desc.Controls.Title != nullptr ? c.Desc.Controls.Title->Caption() : std::string();
        if (title.empty())
            if (const auto* group = dynamic_cast<const ui::TGroupBox*>(c.Combo()->Parent());
                group != nullptr && group != GroupBox1)
                title = group->Caption();
        return ConnectorNameOf(title);
    }

    void FillConnectorCombo(TConnectorBinding& c, TSettings* list) {
        c.CurrentList = list;
        c.Combo()->Items().Clear();
        for (int i = 0; i < list->m_nDaughterCount; ++i)
            c.Combo()->Items().Add(TDaughterBoard::BoardName(list->m_DaughterId[i]));
        c.Combo()->SetItemIndex(0);
        c.Combo()->SetDropDownCount(list->m_nDaughterCount);
    }

    TConnectorBinding* BindingOf(const ui::TComboBox* combo) {
        for (TConnectorBinding& c : m_Connectors)
            if (c.Combo() == combo) return &c;
        return nullptr;
    }
    const TConnectorBinding* BindingOf(const ui::TComboBox* combo) const {
        for (const TConnectorBinding& c : m_Connectors)
            if (c.Combo() == combo) return &c;
        return nullptr;
    }
    int OptionIdOf(const ui::TComboBox* combo) const {
        for (size_t i = 0; i < m_OptionBindings.size(); ++i)
            if (m_OptionBindings[i].Combo == combo) return static_cast<int>(i);
        return -1;
    }
    bool OptionEnabled(const TOptionBinding& o) const { return !o.Availability.Enabled || o.Availability.Enabled(); }

    // The item of a record value; -1 when no item has it.
    static int ItemOfValue(const TOptionBinding& o, int value) {
        const int n = static_cast<int>(o.Desc.Items.size());
        if (o.Desc.Codes.empty()) return value >= 0 && value < n ? value : -1;
        for (int i = 0; i < n; ++i)
            if (o.Desc.Codes[size_t(i)] == value) return i;
        return -1;
    }
    static int ValueOfItem(const TOptionBinding& o, int item) {
        return o.Desc.Codes.empty() ? item : o.Desc.Codes.at(size_t(item));
    }

    // Prefixes that go into the generated names hold only letters, digits
    // and "_" ...
    bool PrefixesArePlain() const {
        for (const TConnectorBinding& c : m_Connectors)
            if (PrefixMatters(c) && !IsPlainName(c.Prefix()->Text())) return false;
        return true;
    }
    // ... and begin with a letter or "_" (an empty prefix adds nothing).
    bool PrefixesStartLikeNames() const {
        for (const TConnectorBinding& c : m_Connectors)
            if (PrefixMatters(c) && !c.Prefix()->Text().empty() && !StartsLikeAName(c.Prefix()->Text())) return false;
        return true;
    }
    // A prefix reaches the generated names when its connector carries a card
    // (or, taken away by another mode, still has its prefix used).
    bool PrefixMatters(const TConnectorBinding& c) const {
        if (!c.Prefix()->Enabled()) return false;
        if (!ConnectorInUse(c)) return c.Desc.WhenUnused == TWhenUnused::ShowsNone;
        return CardIdOf(c) != DAUGHTER_NONE;
    }

    void PrepareCfgDialog(ui::TFileDialog& dialog) {
        dialog.SetInitialDir(m_Setting.m_LastDir);
        dialog.SetFilter(CFG_FILTER);
        dialog.SetFilterIndex(1);
        dialog.SetDefaultExt("cfg");
    }

    static void BindComboEvent(ui::TComboBox* combo, TComboEvent event, ui::TNotifyEvent handler) {
        combo->OnClick = event == TComboEvent::OnClick || event == TComboEvent::Both ? handler : nullptr;
        combo->OnChange = event == TComboEvent::OnChange || event == TComboEvent::Both ? handler : nullptr;
    }

    std::vector<TFlagBinding> m_Flags;
    TPrefixField m_ProjectName;  // the project name's field
    std::vector<TOptionBinding> m_OptionBindings;
    std::vector<TOptionPrefix> m_OptionPrefixes;
    std::vector<TConnectorBinding> m_Connectors;
    std::vector<TModuleBinding> m_Modules;
    std::vector<TStepRef> m_AttachOrder;
    std::vector<TPrefixRule> m_PrefixRules;
    std::vector<TCardList> m_Lists;
    std::deque<TSettings> m_ExtraSettings;  // the lists beyond m_Setting's (stable addresses)
    TBatchMode m_BatchMode = TBatchMode::None;
    std::vector<TBatchLoop> m_BatchLoops;
    std::string m_UnplacedPinsText;  // of the last successful Generate
    std::string m_FailureReason;     // of the last failed Generate, when known
};
