// The whole form layer in one include.
//
// A form is a class derived from TForm that builds its controls in its
// constructor, for example:
//
//   class TFormSelector : public ui::TForm {
//   public:
//       explicit TFormSelector(ui::TComponent* owner) : TForm(owner) {
//           SetName("FormBoardSelector");
//           SetCaption("FPGA Main Board Selector");
//           SetBorderStyle(ui::bsDialog);
//           SetBorderIcons(0);                       // no close box
//           SetClientSize(770, 342);
//           SetPosition(ui::poMainFormCenter);
//           SetFontSize(16);                         // before the controls: they inherit it
//           ListBoxMainBoard = ui::NewControl<ui::TListBox>(this, "ListBoxMainBoard", 14, 16, 321, 265);
//           ListBoxMainBoard->SetItemHeight(20);
//           ListBoxMainBoard->OnClick = ui::Method(this, &TFormSelector::ListBoxMainBoardClick);
//           ButtonOK = ui::NewControl<ui::TButton>(this, "ButtonOK", 16, 295, 150, 35);
//           ButtonOK->SetCaption("OK");
//           ButtonOK->SetCursor(ui::crHandPoint);
//           ButtonOK->OnClick = [this](ui::TObject*) { SetModalResult(ui::mrOk); };
//           ...
//       }
//       ui::TListBox* ListBoxMainBoard;
//       ui::TButton* ButtonOK;
//       void ListBoxMainBoardClick(ui::TObject* Sender);
//   };
//
// The form owns the controls NewControl makes (deleting the form deletes
// them); handlers fire only for the user's actions. Tests drive forms with
// the user-action methods (UserClick, UserSelect, UserType ...) and answer
// message boxes, file dialogs and modal forms with ui::TUiScript
// (ui/Script.h). The Qt front end (ui/qt/QtApplication.h) shows the same
// forms as windows.
#pragma once

#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/FrontEnd.h"
#include "ui/Graphics.h"
#include "ui/Picture.h"
#include "ui/Types.h"
