/*
 * Runs the main window, which hosts at most one board form, chosen by board id through the kBoards
 * table of factory lambdas. ShowBoard deletes every existing board form through DeleteBoardForms,
 * then calls the entry's Create, which both constructs the form and stores it in the matching
 * m_pForm member. ShowBoard then parents, sizes and centres the window around that form, and
 * BoardForm later finds it as the first non-null member. The board id is read from and written to
 * an INI file beside the program. SelectBoard runs TFormBoardSelector when WM_MAINBOARD_SELECT
 * arrives or when no start board is usable. The static helpers map a card id to its picture name
 * and show or hide a picture box accordingly.
 */
#include "app/UnitMain.h"

#include "app/UI_Selector.h"
#include "boards/cyclone_iv/UI_DRUMAK.h"
#include "boards/cyclone_iv/UI_FENWYR.h"
#include "boards/cyclone_iv/UI_HAVRIN.h"
#include "boards/cyclone_iv/UI_JOSTEL.h"
#include "boards/cyclone_iv/UI_LUMBRID.h"
#include "boards/cyclone_iv/UI_PASHTEL.h"
#include "boards/cyclone_iv/UI_QUENLO.h"
#include "boards/cyclone_iv/UI_ROVANY.h"
#include "boards/cyclone_iv/UI_TAVREL.h"
#include "boards/cyclone_iv/UI_WENDRIP.h"
#include "boards/cyclone_v/UI_ABRISK.h"
#include "boards/cyclone_v/UI_BELVARN.h"
#include "boards/cyclone_v/UI_CORVALE.h"
#include "boards/cyclone_v/UI_DUNMOTH.h"
#include "boards/cyclone_v/UI_ELVERIN.h"
#include "boards/cyclone_v/UI_ELVERIN_HDMI.h"
#include "boards/cyclone_v/UI_GRISTANE.h"
#include "boards/cyclone_v/UI_YARLOCK.h"
#include "boards/cyclone_v/UI_ZEPHANE.h"
#include "boards/stratix_iv/UI_KORVANE.h"
#include "boards/stratix_iv/UI_MORVATH.h"
#include "boards/stratix_iv/UI_NELLOX_X1.h"
#include "boards/stratix_iv/UI_NELLOX_X2.h"
#include "boards/stratix_iv/UI_ORRIMET.h"
#include "boards/stratix_iv/UI_SORVINT.h"
#include "boards/stratix_iv/UI_STRELK.h"
#include "boards/stratix_v/UI_HOLLENT.h"
#include "boards/stratix_v/UI_TAMBLIN.h"
#include "boards/stratix_v/UI_TUSVOR.h"
#include "boards/stratix_v/UI_ULVARAN.h"
#include "boards/stratix_v/UI_ULVARAN2.h"
#include "boards/stratix_v/UI_VESSAMOR.h"
#include "model/MainBoard.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"

// Set by the TFormMain constructor, and cleared by its destructor only while it still points to
// that window.
TFormMain* FormMain = nullptr;

namespace {

// The board forms the main window can show, by board id. Create makes the
// form with the main window as owner and stores it in its pointer; a board
// whose form is not built yet has none.
struct TBoardEntry {
    MAINBOARD_ID Id;
    // Each lambda captures nothing, so it converts to this plain function pointer. It returns the
    // new form, so ShowBoard can place the form without knowing its class.
    ui::TForm* (*Create)(TFormMain& main);
};

// Table order is the order BoardsWithForms reports. ShowBoard searches all entries and keeps the
// last match for an id.
const TBoardEntry kBoards[] = {
    {MAINBOARD_QUENLO, [](TFormMain& m) -> ui::TForm* { return m.m_pFormQuenlo = new TFormQuenlo(&m); }},
    {MAINBOARD_DRUMAK, [](TFormMain& m) -> ui::TForm* { return m.m_pFormDrumak = new TFormDrumak(&m); }},
    {MAINBOARD_HAVRIN, [](TFormMain& m) -> ui::TForm* { return m.m_pFormHavrin = new TFormHavrin(&m); }},
    {MAINBOARD_JOSTEL, [](TFormMain& m) -> ui::TForm* { return m.m_pFormJostel = new TFormJostel(&m); }},
    {MAINBOARD_LUMBRID, [](TFormMain& m) -> ui::TForm* { return m.m_pFormLumbrid = new TFormLumbrid(&m); }},
    {MAINBOARD_MORVATH, [](TFormMain& m) -> ui::TForm* { return m.m_pFormMorvath = new TFormMorvath(&m); }},
    {MAINBOARD_NELLOX_X2, [](TFormMain& m) -> ui::TForm* { return m.m_pFormNellox_X2 = new TFormNellox_X2(&m); }},
    {MAINBOARD_NELLOX_X1, [](TFormMain& m) -> ui::TForm* { return m.m_pFormNellox_X1 = new TFormNellox_X1(&m); }},
    {MAINBOARD_ORRIMET, [](TFormMain& m) -> ui::TForm* { return m.m_pFormOrrimet = new TFormOrrimet(&m); }},
    {MAINBOARD_ROVANY, [](TFormMain& m) -> ui::TForm* { return m.m_pFormRovany = new TFormRovany(&m); }},
    {MAINBOARD_TAVREL, [](TFormMain& m) -> ui::TForm* { return m.m_pFormTavrel = new TFormTavrel(&m); }},
    {MAINBOARD_STRELK, [](TFormMain& m) -> ui::TForm* { return m.m_pFormStrelk = new TFormStrelk(&m); }},
    {MAINBOARD_FENWYR, [](TFormMain& m) -> ui::TForm* { return m.m_pFormFenwyr = new TFormFenwyr(&m); }},
    {MAINBOARD_WENDRIP, [](TFormMain& m) -> ui::TForm* { return m.m_pFormWendrip = new TFormWendrip(&m); }},
    {MAINBOARD_TUSVOR, [](TFormMain& m) -> ui::TForm* { return m.m_pFormTusvor = new TFormTusvor(&m); }},
    {MAINBOARD_ULVARAN, [](TFormMain& m) -> ui::TForm* { return m.m_pFormUlvaran = new TFormUlvaran(&m); }},
    {MAINBOARD_ULVARAN2, [](TFormMain& m) -> ui::TForm* { return m.m_pFormUlvaran2 = new TFormUlvaran2(&m); }},
    {MAINBOARD_VESSAMOR, [](TFormMain& m) -> ui::TForm* { return m.m_pFormVessamor = new TFormVessamor(&m); }},
    {MAINBOARD_YARLOCK, [](TFormMain& m) -> ui::TForm* { return m.m_pFormYarlock = new TFormYarlock(&m); }},
    {MAINBOARD_ZEPHANE, [](TFormMain& m) -> ui::TForm* { return m.m_pFormZephane = new TFormZephane(&m); }},
    {MAINBOARD_ABRISK, [](TFormMain& m) -> ui::TForm* { return m.m_pFormAbrisk = new TFormAbrisk(&m); }},
    {MAINBOARD_BELVARN, [](TFormMain& m) -> ui::TForm* { return m.m_pFormBelvarn = new TFormBelvarn(&m); }},
    {MAINBOARD_ELVERIN, [](TFormMain& m) -> ui::TForm* { return m.m_pFormElverin = new TFormElverin(&m); }},
    {MAINBOARD_ELVERIN_HDMI,
     [](TFormMain& m) -> ui::TForm* { return m.m_pFormElverin_HDMI = new TFormElverin_HDMI(&m); }},
    {MAINBOARD_CORVALE, [](TFormMain& m) -> ui::TForm* { return m.m_pFormCorvale = new TFormCorvale(&m); }},
    {MAINBOARD_DUNMOTH, [](TFormMain& m) -> ui::TForm* { return m.m_pFormDunmoth = new TFormDunmoth(&m); }},
    {MAINBOARD_TAMBLIN, [](TFormMain& m) -> ui::TForm* { return m.m_pFormTamblin = new TFormTamblin(&m); }},
    {MAINBOARD_GRISTANE, [](TFormMain& m) -> ui::TForm* { return m.m_pFormGristane = new TFormGristane(&m); }},
    {MAINBOARD_HOLLENT, [](TFormMain& m) -> ui::TForm* { return m.m_pFormHollent = new TFormHollent(&m); }},
    {MAINBOARD_PASHTEL, [](TFormMain& m) -> ui::TForm* { return m.m_pFormPashtel = new TFormPashtel(&m); }},
    {MAINBOARD_KORVANE, [](TFormMain& m) -> ui::TForm* { return m.m_pFormKorvane = new TFormKorvane(&m); }},
    {MAINBOARD_SORVINT, [](TFormMain& m) -> ui::TForm* { return m.m_pFormSorvint = new TFormSorvint(&m); }},
};

// Card pictures (80 x 80) by card id; "" for a card without one.
const char* const kCardPictures[] = {
    "",                                   // 0
    "GPIO_80_BITMAP",                     // 1
    "HSMC_DEFAULT_80_BITMAP",             // 2
    "HSMC_DEFAULT_XCVR_80_BITMAP",        // 3
    "HSMC_LVDS_80_BITMAP",                // 4
    "KVIR_80_BITMAP",                     // 5
    "DVI_80_BITMAP",                      // 6
    "NET_80_BITMAP",                      // 7
    "WPX_80_BITMAP",                      // 8
    "",                                   // 9
    "QOR_HSMC_80_BITMAP",                 // 10
    "QOR_GPIO_80_BITMAP",                 // 11
    "VX8_80_BITMAP",                      // 12
    "PUJ_80_BITMAP",                      // 13
    "ROX_80_BITMAP",                      // 14
    "HDMI_80_BITMAP",                     // 15
    "QP4_80_BITMAP",                      // 16
    "VN6_80_BITMAP",                      // 17
    "HSMC_DEBUG_80_BITMAP",               // 18
    "HSMC_LOOPBACK_80_BITMAP",            // 19
    "KVIR_LOOPBACK_80_BITMAP",            // 20
    "SFP_80_BITMAP",                      // 21
    "SDI_80_BITMAP",                      // 22
    "HSMC_SATA_80_BITMAP",                // 23
    "OBN_80_BITMAP",                      // 24
    "OBN_80_BITMAP",                      // 25
    "YOK_80_BITMAP",                      // 26
    "ZEL_HSMC_80_BITMAP",                 // 27
    "KEJ_80_BITMAP",                      // 28
    "HSMC_ULMA_80_BITMAP",                // 29
    "GPIO_GWE_80_BITMAP",                 // 30
    "HSMC_HDMI_TX_80_BITMAP",             // 31
    "HSMC_HDMI_RX_80_BITMAP",             // 32
    "HSMC_QEM_80_BITMAP",                 // 33
    "WOV_80_BITMAP",                      // 34
    "HSMC_ZIB_80_BITMAP",                 // 35
    "HSMC_RUX2_80_BITMAP",                // 36
    "HSMC_LOOPBACK_XCVR_80_BITMAP",       // 37
    "",                                   // 38
    "FMC_HPC_DEFAULT_80_BITMAP",          // 39
    "FMC_HPC_VITA_STD_80_BITMAP",         // 40
    "FMC_HPC_VITA_STD_XCVR_80_BITMAP",    // 41
    "FMC_HPC_ALTERA_STD_80_BITMAP",       // 42
    "FMC_HPC_ALTERA_STD_XCVR_80_BITMAP",  // 43
    "FMC_YOK_80_BITMAP",                  // 44
    "FMC_SDI_80_BITMAP",                  // 45
    "FYR_80_BITMAP",                      // 46
    "HSMC_QWIX_80_BITMAP",                // 47
    "VN6_VX8_J2_80_BITMAP",               // 48
    "VN6_VX8_J3_80_BITMAP",               // 49
    "VN6_VX8_x2_80_BITMAP",               // 50
    "HSMC_FYRC_80_BITMAP",                // 51
    "GPIO_NOVQ_80_BITMAP",                // 52
    "GPIO_FYR2_80_BITMAP",                // 53
    "ARDUINO_80_BITMAP",                  // 54
    "BBB_DEFAULT_80_BITMAP",              // 55
    "BBB_WIFI_BLE_80_BITMAP",             // 56
    "BBB_MODE7_80_BITMAP",                // 57
    "",                                   // 58
    "GPIO_80_2V5_BITMAP",                 // 59
    "GPIO_80_1V8_BITMAP",                 // 60
    "GPIO_80_1V5_BITMAP",                 // 61
    "HSMC_3V3_DEFAULT_80_BITMAP",         // 62
    "HSMC_1V8_DEFAULT_80_BITMAP",         // 63
    "HSMC_1V5_DEFAULT_80_BITMAP",         // 64
    "HSMC_3V3_DEFAULT_XCVR_80_BITMAP",    // 65
    "HSMC_3V0_DEFAULT_XCVR_80_BITMAP",    // 66
    "HSMC_1V8_DEFAULT_XCVR_80_BITMAP",    // 67
    "HSMC_1V5_DEFAULT_XCVR_80_BITMAP",    // 68
    "GPIO_80_3V0_BITMAP",                 // 69
    "HSMC_3V0_DEFAULT_80_BITMAP",         // 70
};
// Pins the card table at 71 entries, ids 0 through 70. GetDaughterBitmapName derives its bound
// from the same sizeof expression.
static_assert(sizeof kCardPictures / sizeof kCardPictures[0] == 71);

// Takes the pointer by reference so it can null the member itself. It is a template because a
// ui::TForm*& parameter could not bind the TFormElverin* member.
template <class T>
void DeleteForm(T*& form) {
    // A null pointer is skipped, so DeleteBoardForms can be called any number of times, and forms
    // already deleted are left alone.
    if (form == nullptr) return;
    delete form;
    form = nullptr;
}

}  // namespace

TFormMain::TFormMain(ui::TComponent* owner) : TForm(owner) {
    // The board forms reach the main window through FormMain from their
    // constructors on, so it is set before the first board form is made.
    FormMain = this;
    // Takes the application main-form slot only while it is still empty; the destructor gives the
    // slot back only if it still holds this window.
    if (ui::Application().MainForm() == nullptr) ui::Application().SetMainForm(this);
    SetName("FormMain");
    SetCaption("Quillon");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::poDesigned);
    SetClientSize(433, 210);
    OnClose = ui::Method(this, &TFormMain::FormMainClose);

    // Cleared before LoadIni, so that with no INI file the id stays 0.
    m_BoardId = 0;
    LoadIni();
    // The build's start board; the INI file's board does not decide.
    m_BoardId = MAINBOARD_ELVERIN;
    // An unsupported start board becomes 0, which sends the constructor down the selector path
    // instead of ShowBoard.
    if (!TMainBoard::IsBoardSupported(m_BoardId)) m_BoardId = 0;
    if (m_BoardId != 0) {
        ShowBoard(m_BoardId);
    } else {
        // On the first run the selector opens with Cancel disabled. SaveIni then writes whatever
        // ShowBoard stored in m_BoardId, or 0 when nothing was chosen.
        SelectBoard(true);
        SaveIni();
    }
}

TFormMain::~TFormMain() {
    // Board forms are deleted before the INI write. SaveIni reads only m_BoardId, which
    // DeleteBoardForms leaves unchanged, so the last shown board is saved.
    DeleteBoardForms();
    SaveIni();
    if (FormMain == this) FormMain = nullptr;
    if (ui::Application().MainForm() == this) ui::Application().SetMainForm(nullptr);
}

void TFormMain::ShowBoard(MAINBOARD_ID id) {
    const TBoardEntry* entry = nullptr;
    // Linear search that keeps the last entry with this id.
    for (const TBoardEntry& e : kBoards)
        if (e.Id == id) entry = &e;
    // Every caller passes a board of the table whose form exists; the form
    // shown stays when it is not so.
    if (entry == nullptr || entry->Create == nullptr) {
        QASSERT(0);
        return;
    }

    // The old form goes first, so Create fills its own pointer while every other pointer is null;
    // this keeps BoardForm returning the hosted form.
    DeleteBoardForms();
    ui::TForm* form = entry->Create(*this);
    // m_BoardId changes only after Create has returned, so a failed lookup above leaves both the
    // shown form and the id as they were.
    m_BoardId = id;
    form->SetParent(this);
    form->SetLeftTop(0, 0);
    form->Show();
    // The client area takes the board form's size, and the window is then centred by halving the
    // free screen space. A 1920 x 1080 screen and an 800 x 600 form give left 560 and top 240.
    SetClientSize(form->Width(), form->Height());
    SetLeft((ui::Screen().Width() - form->Width()) / 2);
    SetTop((ui::Screen().Height() - form->Height()) / 2);
}

std::vector<MAINBOARD_ID> TFormMain::BoardsWithForms() {
    std::vector<MAINBOARD_ID> ids;
    // Every entry in the table has a Create, so the list holds all table ids; an entry with a null
    // Create would be left out.
    for (const TBoardEntry& e : kBoards)
        if (e.Create != nullptr) ids.push_back(e.Id);
    return ids;
}

void TFormMain::SelectBoard(bool bFirstRun) {
    auto* selector = new TFormBoardSelector(this);
    // Preselects the current board, or MAINBOARD_NELLOX_X2 when none is set. An id the selector
    // did not list leaves its first item selected.
    selector->SelectBoardId(m_BoardId != 0 ? m_BoardId : MAINBOARD_ID(MAINBOARD_NELLOX_X2));
    // On the first run there is no board to go back to, so Cancel cannot be chosen; the dialog
    // also has no close box.
    if (bFirstRun) selector->ButtonCancel->SetEnabled(false);
    const int result = selector->ShowModal();
    // The choice is read before the selector is deleted, since its list box is deleted with it.
    const MAINBOARD_ID chosen = selector->GetSelectedBoardId();
    delete selector;
    // Cancel, or OK with no listed board (id 0), keeps the current form and m_BoardId.
    if (result == ui::mrOk && chosen != 0) ShowBoard(chosen);
}

void TFormMain::DeleteBoardForms() {
    // Each board pointer member goes through DeleteForm, which also nulls it. The order here is
    // independent of kBoards, but every member must appear here, or its form would survive a board
    // switch alongside the new one.
    DeleteForm(m_pFormTavrel);
    DeleteForm(m_pFormKorvane);
    DeleteForm(m_pFormSorvint);
    DeleteForm(m_pFormRovany);
    DeleteForm(m_pFormQuenlo);
    DeleteForm(m_pFormDrumak);
    DeleteForm(m_pFormFenwyr);
    DeleteForm(m_pFormHavrin);
    DeleteForm(m_pFormJostel);
    DeleteForm(m_pFormLumbrid);
    DeleteForm(m_pFormMorvath);
    DeleteForm(m_pFormNellox_X2);
    DeleteForm(m_pFormNellox_X1);
    DeleteForm(m_pFormOrrimet);
    DeleteForm(m_pFormPashtel);
    DeleteForm(m_pFormStrelk);
    DeleteForm(m_pFormTusvor);
    DeleteForm(m_pFormUlvaran);
    DeleteForm(m_pFormUlvaran2);
    DeleteForm(m_pFormVessamor);
    DeleteForm(m_pFormWendrip);
    DeleteForm(m_pFormYarlock);
    DeleteForm(m_pFormZephane);
    DeleteForm(m_pFormAbrisk);
    DeleteForm(m_pFormBelvarn);
    DeleteForm(m_pFormCorvale);
    DeleteForm(m_pFormDunmoth);
    DeleteForm(m_pFormElverin);
    DeleteForm(m_pFormElverin_HDMI);
    DeleteForm(m_pFormTamblin);
    DeleteForm(m_pFormGristane);
    DeleteForm(m_pFormHollent);
}

ui::TForm* TFormMain::BoardForm() const {
    ui::TForm* const forms[] = {
        m_pFormTavrel,   m_pFormKorvane,  m_pFormSorvint,   m_pFormRovany,  m_pFormQuenlo,   m_pFormDrumak,
        m_pFormFenwyr,   m_pFormHavrin,   m_pFormJostel,    m_pFormLumbrid, m_pFormMorvath,  m_pFormNellox_X2,
        m_pFormNellox_X1, m_pFormOrrimet, m_pFormPashtel,   m_pFormStrelk,  m_pFormTusvor,   m_pFormUlvaran,
        m_pFormUlvaran2, m_pFormVessamor, m_pFormWendrip,   m_pFormYarlock, m_pFormZephane,  m_pFormAbrisk,
        m_pFormBelvarn,  m_pFormCorvale,  m_pFormDunmoth,   m_pFormElverin, m_pFormElverin_HDMI, m_pFormTamblin,
        m_pFormGristane, m_pFormHollent};
    // Returns the first non-null pointer. ShowBoard keeps at most one pointer set, so this is the
    // hosted form.
    for (ui::TForm* f : forms)
        if (f != nullptr) return f;
    return nullptr;
}

void TFormMain::WndProc(ui::TMessage& message) {
    // The selector runs inside the message handler, and the base WndProc still receives the
    // message afterwards.
    if (message.Msg == WM_MAINBOARD_SELECT) SelectBoard(false);
    TForm::WndProc(message);
}

void TFormMain::FormMainClose(ui::TObject*, ui::TCloseAction&) {
    // After Exit the board form is already closed (hidden).
    ui::TForm* board = BoardForm();
    // Closes the board form only while it is visible, so a board form that is already hidden is
    // not closed again.
    if (board != nullptr && board->Visible()) board->Close();
}

// Replaces the program file's extension, so a program at dir/app.exe keeps its setting in
// dir/app.INI.
std::string TFormMain::IniPath() { return platform::ChangeFileExt(platform::ProgramPath(), ".INI"); }

void TFormMain::LoadIni() {
    const std::string path = IniPath();
    // Without the file, m_BoardId keeps its current value.
    if (!platform::FileExists(path)) return;
    platform::TIniFile ini(path);
    // A missing key reads as 0, and only the low byte is kept: a stored 0x1A5 becomes 0xA5.
    m_BoardId = static_cast<MAINBOARD_ID>(ini.ReadInteger("Quillon", "MainBoard", 0) & 0xFF);
}

void TFormMain::SaveIni() {
    platform::TIniFile ini(IniPath());
    // Writes the current id, including 0 when no board was ever chosen.
    ini.WriteInteger("Quillon", "MainBoard", m_BoardId);
    ini.UpdateFile();  // a failure is not reported
}

std::string TFormMain::GetDaughterBitmapName(int id) {
    // Negative and too-large ids, such as -1 or 71, give an empty name, exactly like ids whose
    // entry is empty.
    if (id < 0 || id >= static_cast<int>(sizeof kCardPictures / sizeof kCardPictures[0])) return std::string();
    return kCardPictures[id];
}

void TFormMain::ShowDaughterImage(ui::TImage* image, int id) {
    // A null picture box is ignored.
    if (image == nullptr) return;
    const std::string name = GetDaughterBitmapName(id);
    // An empty name hides the box instead of loading anything.
    if (name.empty()) {
        image->SetVisible(false);
        return;
    }
    // The box is made visible before loading, so a box hidden for an earlier card without a
    // picture reappears.
    image->SetVisible(true);
    image->LoadPicture(name);
}
