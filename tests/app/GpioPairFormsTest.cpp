// The paired GPIO headers of every board form that has them. While the
// 80-pin card couples the two headers, the pair has one prefix: the one typed
// in the header still open, shown at once by the locked header, kept through
// Save Setting and Load Setting, and carried by the generated names.
#include <functional>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "boards/stratix_iv/UI_MORVATH.h"
#include "boards/stratix_iv/UI_STRELK.h"
#include "boards/stratix_iv/UnitGPIO.h"

using namespace app_test;

namespace {

// The two headers' controls as the user reaches them.
struct TPair {
    ui::TComboBox* Combo[2];
    ui::TEdit* Prefix[2];
};

struct TPairForm {
    MAINBOARD_ID Board;
    bool Offers80Pin;  // false: 40-pin cards only, the headers never couple
    // Where the headers are one mode of a connector: that mode chosen.
    std::function<void(ui::TForm&)> GpioMode = {};
};

class GpioPairForms : public AppTest {
protected:
    // Runs steps on the pair: on the board form itself, or inside Strelk's
    // GPIO dialog, closed with OK.
    void InPair(ui::TForm& form, const std::function<void(const TPair&)>& steps) {
        if (auto* strelk = dynamic_cast<TFormStrelk*>(&form)) {
            TFormGPIO& dlg = *strelk->m_pFormGPIO;
            script().AnswerModal([&](ui::TForm&) {
                steps({{dlg.ComboBoxGpio0, dlg.ComboBoxGpio1}, {dlg.EditPrefixGpio0, dlg.EditPrefixGpio1}});
                dlg.ButtonOk->UserClick();
                return ui::mrNone;
            });
            ASSERT_TRUE(strelk->ButtonGpio->UserClick());
            return;
        }
        auto& board = dynamic_cast<TBoardFormBase&>(form);
        ASSERT_EQ(board.m_pDaughterCombo.size(), 2u);
        steps({{board.m_pDaughterCombo[0], board.m_pDaughterCombo[1]},
               {board.m_pPrefixEdit[0], board.m_pPrefixEdit[1]}});
    }

    // The pins of the board the form's controls describe whose names begin
    // with prefix.
    static int PinsNamed(TBoardFormBase& form, const std::string& prefix) {
        const std::unique_ptr<TMainBoard> board = form.BuildBoard();
        EXPECT_NE(board, nullptr);
        if (!board) return 0;
        int count = 0;
        for (int c = 0; c < board->ConnectorCount(); ++c) {
            const TConnector* connector = board->GetConnector(c);
            for (int i = 0; i < connector->PinCount(); ++i) {
                const TPin* pin = connector->GetPin(i);
                if (pin != nullptr && pin->Name().rfind(prefix, 0) == 0) ++count;
            }
        }
        return count;
    }
};

TEST_F(GpioPairForms, CoupledHeadersShowSaveAndGenerateOnePrefix) {
    const TPairForm forms[] = {
        {MAINBOARD_ELVERIN, false},
        {MAINBOARD_ELVERIN_HDMI, false},
        {MAINBOARD_BELVARN, false},
        {MAINBOARD_ROVANY, false},
        {MAINBOARD_CORVALE, true},
        {MAINBOARD_ABRISK, true},
        {MAINBOARD_QUENLO, true},
        {MAINBOARD_DRUMAK, true},
        {MAINBOARD_HAVRIN, true},
        {MAINBOARD_JOSTEL, true},
        {MAINBOARD_MORVATH, true, [](ui::TForm& f) { dynamic_cast<TFormMorvath&>(f).CheckBoxGPIO->UserClick(); }},
        {MAINBOARD_NELLOX_X1, true},
        {MAINBOARD_STRELK, true,
         [](ui::TForm& f) { dynamic_cast<TFormStrelk&>(f).ComboBoxHsmcGpio->UserSelect(1); }},  // "GPIO"
    };
    const std::string qor = TDaughterBoard::BoardName(DAUGHTER_QOR_GPIO);
    Start();
    for (const TPairForm& row : forms) {
        main->ShowBoard(row.Board);
        ASSERT_NE(main->BoardForm(), nullptr) << int(row.Board);
        ui::TForm& form = *main->BoardForm();
        auto& board = dynamic_cast<TBoardFormBase&>(form);
        SCOPED_TRACE(form.Name());
        boxes.Clear();
        if (row.GpioMode) row.GpioMode(form);

        if (!row.Offers80Pin) {
            // No header offers the 80-pin card: nothing couples the headers.
            ASSERT_FALSE(board.m_pDaughterCombo.empty());
            for (ui::TComboBox* combo : board.m_pDaughterCombo) EXPECT_EQ(combo->Items().IndexOf(qor), -1);
            continue;
        }

        // The card chosen on GPIO-0 locks GPIO-1 with a copy of the prefix;
        // what is typed into GPIO-0 afterwards shows in GPIO-1 at once.
        InPair(form, [&](const TPair& p) {
            const int item = p.Combo[0]->Items().IndexOf(qor);
            ASSERT_GT(item, 0);
            p.Prefix[0]->UserType("Q_");
            ASSERT_TRUE(p.Combo[0]->UserSelect(item));
            EXPECT_EQ(p.Combo[1]->ItemIndex(), item);
            EXPECT_FALSE(p.Combo[1]->Enabled());
            EXPECT_FALSE(p.Prefix[1]->Enabled());
            EXPECT_EQ(p.Prefix[1]->Text(), "Q_");
            p.Prefix[0]->UserType("R_");
            EXPECT_EQ(p.Prefix[1]->Text(), "R_");
        });

        // Saved, changed, loaded again: the texts shown before the save.
        script().ChooseFile(dir / "pair.cfg");
        board.ButtonSave->UserClick();
        InPair(form, [](const TPair& p) {
            const int open = p.Prefix[0]->Enabled() ? 0 : 1;  // shown again, Strelk's dialog locks GPIO-0
            EXPECT_TRUE(p.Prefix[open]->UserType("Z_"));
            EXPECT_EQ(p.Prefix[1 - open]->Text(), "Z_");
        });
        script().ChooseFile(dir / "pair.cfg");
        board.ButtonLoad->UserClick();
        EXPECT_TRUE(boxes.Texts().empty());
        InPair(form, [&](const TPair& p) {
            EXPECT_EQ(p.Combo[0]->Items()[p.Combo[0]->ItemIndex()], qor);
            EXPECT_EQ(p.Combo[1]->ItemIndex(), p.Combo[0]->ItemIndex());
            EXPECT_NE(p.Prefix[0]->Enabled(), p.Prefix[1]->Enabled());  // one header locked
            EXPECT_EQ(p.Prefix[0]->Text(), "R_");
            EXPECT_EQ(p.Prefix[1]->Text(), "R_");
        });

        // The generated names carry that prefix, and no other.
        EXPECT_GT(PinsNamed(board, "R_"), 0);
        EXPECT_EQ(PinsNamed(board, "Q_"), 0);
        EXPECT_EQ(PinsNamed(board, "Z_"), 0);
    }
}

}  // namespace
