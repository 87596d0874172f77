// The cards the lists offer without a pin table: choosing one and pressing
// Generate says which card on which connector stops the project, before
// the project dialog, and writes nothing.
#include <set>
#include <utility>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "model/DaughterBoard.h"

using namespace app_test;

namespace {

struct TCardCase {
    MAINBOARD_ID Board;
    const char* Combo;      // the connector's card combo
    u8 Card;
    const char* Connector;  // as the message names it
};

// Every card list that offers such a card, each connector once.
const TCardCase kCases[] = {
    {MAINBOARD_MORVATH, "ComboBoxKVIR_A", DAUGHTER_KVIR_DEFAULT, "KVIR-A"},
    {MAINBOARD_MORVATH, "ComboBoxKVIR_B", DAUGHTER_KVIR_DEFAULT, "KVIR-B"},
    {MAINBOARD_MORVATH, "ComboBoxKVIR_C", DAUGHTER_KVIR_DEFAULT, "KVIR-C"},
    {MAINBOARD_MORVATH, "ComboBoxKVIR_D", DAUGHTER_KVIR_DEFAULT, "KVIR-D"},
    {MAINBOARD_TAVREL, "ComboBoxKVIR23", DAUGHTER_KVIR_DEFAULT, "KVIR 2/3"},
    {MAINBOARD_TAVREL, "ComboBoxKVIR1", DAUGHTER_KVIR_DEFAULT, "KVIR 1"},
    {MAINBOARD_ORRIMET, "ComboBoxFMC_A", DAUGHTER_FMC_HPC_ALTERA, "FMC-A"},
    {MAINBOARD_ORRIMET, "ComboBoxFMC_B", DAUGHTER_FMC_HPC_ALTERA_XCVR, "FMC-B"},
    {MAINBOARD_ORRIMET, "ComboBoxFMC_C", DAUGHTER_FMC_YOK, "FMC-C"},
    {MAINBOARD_ORRIMET, "ComboBoxFMC_D", DAUGHTER_FMC_SDI_12G, "FMC-D"},
    {MAINBOARD_HOLLENT, "ComboBoxFmc_A", DAUGHTER_FMC_YOK, "FMC-A"},
    {MAINBOARD_HOLLENT, "ComboBoxFmc_B", DAUGHTER_FMC_SDI_12G, "FMC-B"},
    {MAINBOARD_HOLLENT, "ComboBoxFmc_C", DAUGHTER_FMC_HPC_ALTERA, "FMC-C"},
    {MAINBOARD_HOLLENT, "ComboBoxFmc_D", DAUGHTER_FMC_HPC_ALTERA_XCVR, "FMC-D"},
};

bool HasCardWithoutTable(const ui::TComboBox* combo) {
    for (const std::string& item : combo->Items().Items())
        for (int id = 1; id <= 70; ++id)
            if (TDaughterBoard::IsCard(id) && !TDaughterBoard::HasPinTable(id) && item == TDaughterBoard::BoardName(id))
                return true;
    return false;
}

TEST_F(AppTest, ACardWithoutPinTableStopsGenerateBeforeTheProjectDialog) {
    Start();
    // The table holds every connector of every board form whose list offers
    // such a card.
    std::set<std::pair<MAINBOARD_ID, std::string>> offered, listed;
    for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
        main->ShowBoard(id);
        if (auto* form = dynamic_cast<TBoardFormBase*>(main->BoardForm()))
            for (const auto& [combo, prefix] : form->BoundControls().Connectors)
                if (HasCardWithoutTable(combo)) offered.insert({id, combo->Name()});
    }
    for (const TCardCase& c : kCases) listed.insert({c.Board, c.Combo});
    EXPECT_EQ(offered, listed);

    for (const TCardCase& c : kCases) {
        SCOPED_TRACE(c.Combo);
        main->ShowBoard(c.Board);
        auto* form = dynamic_cast<TBoardFormBase*>(main->BoardForm());
        ASSERT_NE(form, nullptr);
        auto* combo = form->Find<ui::TComboBox>(c.Combo);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->UserSelect(combo->Items().IndexOf(TDaughterBoard::BoardName(c.Card))));
        form->EditProjectName->UserType("nocard");
        boxes.Clear();
        form->ButtonGen->UserClick();
        const std::string card = TDaughterBoard::BoardName(c.Card);
        const std::string port = c.Connector;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Failed to generate Quartus project: nocard.qpf.\r\n"
                                                          "The card \"" + card + "\" on " + port +
                                                          " has no pin assignments; choose another card or None for " +
                                                          port + "."});
        EXPECT_EQ(boxes.Boxes().at(0).Type, platform::MsgType::Error);
        EXPECT_TRUE(script().Shown(ui::TShown::SaveDialog).empty());
        EXPECT_FALSE(platform::DirectoryExists(dir / "CodeGenerated"));
        // The next form of this board starts without the card.
        combo->UserSelect(0);
    }
}

}  // namespace
