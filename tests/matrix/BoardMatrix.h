// Every choice of every board form, generated: the defaults, every group
// ticked, every option item, every card each connector offers (with and
// without a prefix, for every list a voltage or mode chooses) and the
// paired-header rules. Each configuration is set on a fresh form the way a
// user sets it, built into a board model through the form and written by
// the generator; what it took is kept for the outside tools' checks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardForm.h"
#include "app/UnitMain.h"
#include "generator/Quillon.h"
#include "platform/Platform.h"

namespace board_matrix {

struct TProject {
    MAINBOARD_ID Board = 0;
    std::string Name;    // the project's and its top module's name
    std::string What;    // the configuration, for messages
    std::string Folder;  // ends in the separator
    bool Built = false;  // the form built a board model
    bool Written = false;
    int Pins = 0;  // active pins of the board model
    // What the tests need of the model (filled by the visitor).
    std::string Expected;
};

// Walks the boards of the main window's table. For every configuration the
// visitor gets the project and its board model (null when the form built
// none); it writes the project (or not, for a benchmark of building only).
class TWalker {
public:
    using TVisit = std::function<void(TProject& project, const TMainBoard* board)>;

    TWalker(TFormMain& main, std::string root, TVisit visit)
        : m_Main(main), m_Root(std::move(root)), m_Visit(std::move(visit)) {}

    // Every configuration of one board; false when the board has no family
    // form (the placeholder forms).
    bool Walk(MAINBOARD_ID id) {
        m_Id = id;
        m_Count = 0;
        TBoardFormBase* form = Fresh(false);
        if (form == nullptr) return false;
        const TBoardFormBase::TBoundControls controls = form->BoundControls();
        Emit(*form, "defaults");
        Emit(*Fresh(true), "every group");

        for (size_t o = 0; o < controls.Options.size(); ++o) {
            const int items = controls.Options[o]->Items().Count();
            for (int item = 0; item < items; ++item) {
                TBoardFormBase& f = *Fresh(true);
                ui::TComboBox* combo = f.BoundControls().Options[o];
                if (combo->ItemIndex() == item || !combo->UserSelect(item)) continue;
                Emit(f, platform::Format("option %s item %d", combo->Name().c_str(), item));
            }
        }

        for (size_t c = 0; c < controls.Connectors.size(); ++c) {
            // The connector as the defaults or every group leave it usable.
            bool ticked = false;
            if (!Fresh(false)->BoundControls().Connectors[c].first->CanUserAct()) {
                ticked = true;
                if (!Fresh(true)->BoundControls().Connectors[c].first->CanUserAct()) continue;
            }
            const int selector = controls.ConnectorSelectors[c];
            const int lists = selector >= 0 ? controls.Options[size_t(selector)]->Items().Count() : 1;
            for (int list = 0; list < lists; ++list) {
                for (int item = 1;; ++item) {
                    bool more = false;
                    for (const char* prefix : {"", "P_"}) {
                        TBoardFormBase& f = *Fresh(ticked);
                        const TBoardFormBase::TBoundControls now = f.BoundControls();
                        if (selector >= 0 && now.Options[size_t(selector)]->ItemIndex() != list &&
                            !now.Options[size_t(selector)]->UserSelect(list))
                            break;
                        auto [combo, edit] = now.Connectors[c];
                        if (item >= combo->Items().Count()) break;
                        more = true;
                        if (!combo->UserSelect(item)) continue;
                        if (edit->CanUserAct()) edit->UserType(prefix);
                        Emit(f, platform::Format("%s list %d card %s prefix \"%s\"", combo->Name().c_str(), list,
                                                 combo->Text().c_str(), prefix));
                    }
                    if (!more) break;
                }
            }
        }

        // The paired headers: "GPIO Default" on both without prefixes.
        TBoardFormBase& f = *Fresh(false);
        if (f.m_pDaughterCombo.size() == 2) {
            const std::string name = TDaughterBoard::BoardName(DAUGHTER_GPIO_DEFAULT);
            bool both = true;
            for (ui::TComboBox* header : f.m_pDaughterCombo) {
                const int item = header->Items().IndexOf(name);
                both = both && item > 0 && header->UserSelect(item);
            }
            // Forms without the default pair's exemption refuse it (their
            // own tests say so): no project to make then.
            if (both && f.Validate()) Emit(f, "both headers GPIO Default");
        }
        return true;
    }

    const std::string& Root() const { return m_Root; }

private:
    // The board's form as a fresh start makes it (no "default.cfg"), with
    // every group ticked when asked.
    TBoardFormBase* Fresh(bool everyGroup) {
        m_Main.DeleteBoardForms();
        platform::DeleteFileIfExists(platform::ProgramFolder() + "default.cfg");
        m_Main.ShowBoard(m_Id);
        auto* form = dynamic_cast<TBoardFormBase*>(m_Main.BoardForm());
        if (form != nullptr && everyGroup)
            for (ui::TCheckBox* box : form->BoundControls().Flags)
                if (!box->Checked() && box->CanUserAct()) box->UserClick();
        return form;
    }

    void Emit(TBoardFormBase& form, const std::string& what) {
        TProject p;
        p.Board = m_Id;
        p.Name = platform::Format("B%d_%d", static_cast<int>(m_Id), m_Count++);
        p.What = what;
        p.Folder = m_Root + p.Name + std::string(1, platform::PathDelim);
        const std::unique_ptr<TMainBoard> board = form.BuildBoard();
        p.Built = board != nullptr;
        if (board) {
            for (int c = 0; c < board->ConnectorCount(); ++c) p.Pins += board->GetConnector(c)->ActivePinCount();
        }
        m_Visit(p, board.get());
    }

    TFormMain& m_Main;
    std::string m_Root;
    TVisit m_Visit;
    MAINBOARD_ID m_Id = 0;
    int m_Count = 0;
};

}  // namespace board_matrix
