// The main window: hosts one board form at a time, sizes itself to it and
// centres itself on the screen, runs the board selector when a board form
// asks for it, and remembers the board in the INI file.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "ui/Ui.h"

// Posted (never sent) by a board form's "Change Main Board" button to the
// main window, so that the switch happens after the click handler returned.
constexpr unsigned WM_MAINBOARD_SELECT = ui::WM_USER + 1;

class TFormElverin;

class TFormMain : public ui::TForm {
public:
    explicit TFormMain(ui::TComponent* owner);
    ~TFormMain() override;

    // Replaces the hosted board form by a new form of that board.
    void ShowBoard(MAINBOARD_ID id);
    // Runs the board selector modally and shows the chosen board.
    void SelectBoard(bool bFirstRun);
    // Deletes every board form the main window holds.
    void DeleteBoardForms();

    void WndProc(ui::TMessage& message) override;

    void LoadIni();
    void SaveIni();
    static std::string IniPath();

    // The card picture resource of a card id; empty when it has none.
    static std::string GetDaughterBitmapName(int id);
    // Shows the card's picture in the picture box, or hides the box when the
    // card has none (its old picture stays loaded).
    static void ShowDaughterImage(ui::TImage* image, int id);

    MAINBOARD_ID BoardId() const { return m_BoardId; }
    // The boards whose form the main window can show, in board-table order.
    static std::vector<MAINBOARD_ID> BoardsWithForms();
    // The board form shown, or null.
    ui::TForm* BoardForm() const;

    // One pointer per board form class, non-null while its form exists.
    ui::TForm* m_pFormTavrel = nullptr;
    ui::TForm* m_pFormKorvane = nullptr;
    ui::TForm* m_pFormSorvint = nullptr;
    ui::TForm* m_pFormRovany = nullptr;
    ui::TForm* m_pFormQuenlo = nullptr;
    ui::TForm* m_pFormDrumak = nullptr;
    ui::TForm* m_pFormFenwyr = nullptr;
    ui::TForm* m_pFormHavrin = nullptr;
    ui::TForm* m_pFormJostel = nullptr;
    ui::TForm* m_pFormLumbrid = nullptr;
    ui::TForm* m_pFormMorvath = nullptr;
    ui::TForm* m_pFormNellox_X2 = nullptr;
    ui::TForm* m_pFormNellox_X1 = nullptr;
    ui::TForm* m_pFormOrrimet = nullptr;
    ui::TForm* m_pFormPashtel = nullptr;
    ui::TForm* m_pFormStrelk = nullptr;
    ui::TForm* m_pFormTusvor = nullptr;
    ui::TForm* m_pFormUlvaran = nullptr;
    ui::TForm* m_pFormUlvaran2 = nullptr;
    ui::TForm* m_pFormVessamor = nullptr;
    ui::TForm* m_pFormWendrip = nullptr;
    ui::TForm* m_pFormYarlock = nullptr;
    ui::TForm* m_pFormZephane = nullptr;
    ui::TForm* m_pFormAbrisk = nullptr;
    ui::TForm* m_pFormBelvarn = nullptr;
    ui::TForm* m_pFormCorvale = nullptr;
    ui::TForm* m_pFormDunmoth = nullptr;
    TFormElverin* m_pFormElverin = nullptr;
    ui::TForm* m_pFormElverin_HDMI = nullptr;
    ui::TForm* m_pFormTamblin = nullptr;
    ui::TForm* m_pFormGristane = nullptr;
    ui::TForm* m_pFormHollent = nullptr;

private:
    // Closing the main window from its close box closes the hosted board
    // form first, as Exit does.
    void FormMainClose(ui::TObject* Sender, ui::TCloseAction& Action);

    MAINBOARD_ID m_BoardId = 0;
};

// The one main window.
extern TFormMain* FormMain;
