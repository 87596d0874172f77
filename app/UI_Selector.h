// The board selector: a modal dialog listing the boards the supported-board
// test admits, with a picture of the selected one.
#pragma once

#include <string>

#include "model/Enums.h"
#include "ui/Ui.h"

class TFormBoardSelector : public ui::TForm {
public:
    explicit TFormBoardSelector(ui::TComponent* owner);

    // Lists, in ascending board-id order, every board the supported-board
    // test admits, and selects the first.
    void FillBoardList();
    // Loads the selected board's picture and centres it in the panel.
    void ShowSelectedBoardImage();
    // Selects the board when it is listed; otherwise nothing changes.
    void SelectBoardId(MAINBOARD_ID id);
    MAINBOARD_ID GetSelectedBoardId() const;

    void ListBoxMainBoardClick(ui::TObject* Sender);
    void ListBoxMainBoardDblClick(ui::TObject* Sender);
    void ButtonOKClick(ui::TObject* Sender);
    void ButtonCancelClick(ui::TObject* Sender);

    ui::TListBox* ListBoxMainBoard;
    ui::TButton* ButtonOK;
    ui::TButton* ButtonCancel;
    ui::TPanel* PanelImage;
    ui::TImage* ImageBoard;

    enum { MAX_BOARDS = 32 };
    std::string m_BitmapName[MAX_BOARDS];
    MAINBOARD_ID m_BoardId[MAX_BOARDS] = {};
    int m_nCount = 0;
};
