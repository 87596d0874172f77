// Loading memory modules and merging cards into master connectors. The cards
// here are hand-made daughter boards, independent of the card tables.
#include <gtest/gtest.h>

#include <memory>

#include "ModelTestHelpers.h"
#include "support/TestSupport.h"

using model_test::BeepCounter;
using model_test::Dump;
using model_test::FillCard;
using model_test::MakeMaster;

namespace {

// Builds a master named "M" with master id 8 through MakeMaster and gives it to a unique_ptr so
// each case deletes it; `empty` holds 1-based positions that are left as null slots.
std::unique_ptr<TConnector> Master(u8 type, int slots, std::initializer_list<int> empty = {}) {
    return std::unique_ptr<TConnector>(MakeMaster("M", type, 8, slots, empty));
}

}  // namespace

// Card and master are both HSMC and both 160 positions long, so card position n lands in master
// slot n. Master slot 7 is null and card position 5 is null, so both kinds of gap are covered.
TEST(Merge, SameTypeFullCard) {
    auto master = Master(CONNECTOR_HSMC, 160, {7});
    TDaughterBoard card;
    FillCard(card, CONNECTOR_HSMC, 160, "D", {5});
    BeepCounter beeps;
    // The prefix goes in front of every card pin name. A full merge of the same type is the only
    // merge in this file that expects a beep; the shorter-card, DDR3 and HSMC-on-KVIR merges
    // expect none.
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), "HSMC_"));
    EXPECT_EQ(beeps.Count(), 1u);
    EXPECT_EQ(master->DaughterType(), CONNECTOR_HSMC);
    EXPECT_EQ(master->PinCount(), 160);

    // Slot 0 mixes both sides: the name, direction, standard and index 1 come from card position
    // 1, and the location "L1" comes from the master placeholder.
    const TPin* p = master->GetPin(0);
    EXPECT_EQ(p->Name(), "HSMC_D[1]");
    EXPECT_EQ(p->Location(), "L1");
    EXPECT_EQ(p->Direction(), PIN_DIR_INOUT);
    EXPECT_EQ(p->IoStandard(), IOSTD_2V5);
    EXPECT_EQ(p->Index(), 1);
    EXPECT_EQ(master->GetPin(159)->Name(), "HSMC_D[160]");
    EXPECT_EQ(master->GetPin(4)->Direction(), PIN_DIR_NONE);  // the card's empty position
    EXPECT_EQ(master->GetPin(6), nullptr);                    // the master's empty position: card pin dropped
    // 158 = 160 slots, less null slot 7 and less slot 5, which stays but is switched off because
    // the card has nothing at its position 5.
    EXPECT_EQ(master->ActivePinCount(), 158);
    // The card keeps its own pins.
    EXPECT_EQ(card.GetPin(0)->Name(), "D[1]");
    // The location is written only into the master slot, so the card pin's own location stays
    // empty.
    EXPECT_EQ(card.GetPin(0)->Location(), "");
}

TEST(Merge, EmptyOrNullPrefixKeepsTheNames) {
    // The cast gives both entries the type const char*; without it, "" and nullptr have no common
    // element type for the braced list.
    for (const char* prefix : {"", static_cast<const char*>(nullptr)}) {
        auto master = Master(CONNECTOR_GPIO40, 40);
        TDaughterBoard card;
        FillCard(card, CONNECTOR_GPIO40, 40, "GPIO");
        EXPECT_TRUE(card.UpdateMasterConnector(master.get(), prefix));
        EXPECT_EQ(master->GetPin(3)->Name(), "GPIO[4]");
    }
}

TEST(Merge, MasterSlotsWithFixedValues) {
    auto master = Master(CONNECTOR_GPIO40, 40);
    // Of a slot's preset fields, only the direction and the I/O standard survive the merge. The
    // bank name, clock flag and clock period set on slot 3 are overwritten with the card pin's
    // empty values.
    master->GetPin(0)->SetDirection(PIN_DIR_INPUT);
    master->GetPin(1)->SetIoStandard(IOSTD_3V3_LVTTL);
    master->GetPin(2)->SetDirection(PIN_DIR_NONE);
    master->GetPin(3)->SetBankName("BANK 3B");
    master->GetPin(3)->SetIsClock(1);
    master->GetPin(3)->SetClockPeriod(20);
    TDaughterBoard card;
    FillCard(card, CONNECTOR_GPIO40, 40);
    card.GetPin(4)->SetClockPeriodText("40.000000 MHz");
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), "G_"));
    EXPECT_EQ(master->GetPin(0)->Direction(), PIN_DIR_INPUT);      // an inout card pin becomes an input
    EXPECT_EQ(master->GetPin(0)->IoStandard(), IOSTD_2V5);
    EXPECT_EQ(master->GetPin(1)->IoStandard(), IOSTD_3V3_LVTTL);   // the slot's standard stays
    EXPECT_EQ(master->GetPin(1)->Direction(), PIN_DIR_INOUT);
    EXPECT_EQ(master->GetPin(2)->Direction(), PIN_DIR_NONE);       // switched off
    EXPECT_EQ(master->GetPin(2)->Name(), "G_P[3]");
    // Every other field of the slot comes from the card pin.
    EXPECT_EQ(master->GetPin(3)->BankName(), "");
    EXPECT_EQ(master->GetPin(3)->IsClock(), 0);
    EXPECT_EQ(master->GetPin(3)->ClockPeriod(), 0);
    EXPECT_EQ(master->GetPin(4)->ClockPeriodText(), "40.000000 MHz");
}

TEST(Merge, ShorterCardSwitchesOffTheRestWithoutBeep) {
    // A 160-position card on a 180-position connector of its own type.
    auto master = Master(CONNECTOR_KVIR, 180);
    TDaughterBoard card;
    FillCard(card, CONNECTOR_KVIR, 160);
    BeepCounter beeps;
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), ""));
    EXPECT_EQ(beeps.Count(), 0u);
    // Indices 160 to 179 are positions 161 to 180, which no card position covers. Each is switched
    // off rather than left as a placeholder, so the active count drops from 180 to 160.
    for (int i = 160; i < 180; ++i) EXPECT_EQ(master->GetPin(i)->Direction(), PIN_DIR_NONE) << i;
    EXPECT_EQ(master->ActivePinCount(), 160);
}

TEST(Merge, NamedBoardPinPastTheCardSurvives) {
    // A DDR3 socket master with its reference clock in slot 205.
    auto master = Master(CONNECTOR_DDR3_SODIMM, 204);
    // This pin is appended after the 204 placeholders, so it sits at index 204, past the card's
    // last position. It keeps its own name, direction, standard and location, and gets no prefix.
    master->AddPin(new TPin("DDR3_REFCLK_p", "BB33", PIN_DIR_INPUT, IOSTD_LVDS));
    master->AddPin(new TPin("", "BB34", PIN_DIR_INPUT, IOSTD_UNSPECIFIED));  // unnamed: no signal
    TDaughterBoard card;
    FillCard(card, CONNECTOR_DDR3_SODIMM, 204, "mem");
    BeepCounter beeps;
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), "DDR3_"));
    EXPECT_EQ(beeps.Count(), 0u);
    const TPin* clock = master->GetPin(204);
    EXPECT_EQ(clock->Name(), "DDR3_REFCLK_p");
    EXPECT_EQ(clock->Direction(), PIN_DIR_INPUT);
    EXPECT_EQ(clock->IoStandard(), IOSTD_LVDS);
    EXPECT_EQ(clock->Location(), "BB33");
    // The unnamed pin at index 205 also lies past the card but carries no signal, so it is
    // switched off.
    EXPECT_EQ(master->GetPin(205)->Direction(), PIN_DIR_NONE);
    EXPECT_EQ(master->GetPin(203)->Name(), "DDR3_mem[204]");
}

TEST(Merge, CardLongerThanMasterDropsTheRest) {
    // A 40-position card on a 30-slot master: positions 31 to 40 have no slot and are dropped, the
    // master keeps its 30 slots, and the merge still reports success.
    auto master = Master(CONNECTOR_GPIO40, 30);
    TDaughterBoard card;
    FillCard(card, CONNECTOR_GPIO40, 40);
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), ""));
    EXPECT_EQ(master->PinCount(), 30);
    EXPECT_EQ(master->GetPin(29)->Name(), "P[30]");
}

TEST(Merge, LongMergedNamesAreKeptWhole) {
    auto master = Master(CONNECTOR_GPIO40, 40);
    TDaughterBoard card;
    FillCard(card, CONNECTOR_GPIO40, 40);
    std::string prefix(200, 'x');
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), prefix.c_str()));
    EXPECT_EQ(master->GetPin(39)->Name(), prefix + "P[40]");
}

// An HSMC card on a KVIR master: KVIR slot n takes the card pin at HSMC position KvirToHsmcPin(n).
// The location "L<n>" stays from the slot, and the master's daughter type becomes HSMC.
TEST(Merge, HsmcCardOnKvirMaster) {
    auto master = Master(CONNECTOR_KVIR, 180, {9});
    TDaughterBoard card;
    FillCard(card, CONNECTOR_HSMC, 160, "H", {155});
    BeepCounter beeps;
    EXPECT_TRUE(card.UpdateMasterConnector(master.get(), "K_"));
    EXPECT_EQ(beeps.Count(), 0u);
    EXPECT_EQ(master->DaughterType(), CONNECTOR_HSMC);
    // Worked entry: KVIR 10 gives (10 - 3) / 6 = 1 and (10 - 3) % 6 = 1, which selects offset 158;
    // 158 less 6 gives HSMC 152.
    struct Case {
        int Kvir, Hsmc;
    } carried[] = {{2, 160}, {3, 157}, {4, 158}, {6, 156}, {10, 152}, {120, 42}, {131, 33}, {132, 34}};
    for (const Case& c : carried) {
        const TPin* p = master->GetPin(c.Kvir - 1);
        EXPECT_EQ(p->Name(), platform::Format("K_H[%d]", c.Hsmc)) << c.Kvir;
        EXPECT_EQ(p->Index(), c.Hsmc) << c.Kvir;
        EXPECT_EQ(p->Location(), platform::Format("L%d", c.Kvir)) << c.Kvir;
        EXPECT_EQ(p->Direction(), PIN_DIR_INOUT) << c.Kvir;
    }
    // Position 5 carries HSMC position 155, which the card leaves empty.
    for (int kvir : {1, 5, 7, 8, 121, 125, 130, 133, 180})
        EXPECT_EQ(master->GetPin(kvir - 1)->Direction(), PIN_DIR_NONE) << kvir;
    EXPECT_EQ(master->GetPin(8), nullptr);  // the master's empty slot stays empty
    // 81 = the 83 KVIR positions that map to an HSMC position, less position 5 (HSMC 155 is empty
    // on the card) and less position 9 (the master's null slot, which would take HSMC 151).
    EXPECT_EQ(master->ActivePinCount(), 81);
}

// Each refused merge returns false, beeps nothing and leaves every slot as Dump saw it before. The
// cases are an empty card, or a card type that the master type does not take.
TEST(Merge, RefusedCardsLeaveTheMasterUntouched) {
    struct Case {
        const char* What;
        u8 CardType;
        int CardSlots;
        u8 MasterType;
    } cases[] = {
        {"card without slots", CONNECTOR_HSMC, 0, CONNECTOR_HSMC},
        {"GPIO card on an HSMC master", CONNECTOR_GPIO40, 40, CONNECTOR_HSMC},
        {"KVIR card on an HSMC master", CONNECTOR_KVIR, 180, CONNECTOR_HSMC},
        {"80-pin card on a 40-pin master", CONNECTOR_GPIO80, 80, CONNECTOR_GPIO40},
        {"FMC card on a KVIR master", CONNECTOR_FMC_HPC, 400, CONNECTOR_KVIR},
    };
    for (const Case& c : cases) {
        auto master = Master(c.MasterType, 160);
        const std::string before = Dump(*master);
        TDaughterBoard card;
        FillCard(card, c.CardType, c.CardSlots);
        BeepCounter beeps;
        EXPECT_FALSE(card.UpdateMasterConnector(master.get(), "X_")) << c.What;
        EXPECT_EQ(Dump(*master), before) << c.What;
        // The daughter type is still set to the card's type on refusal; only the slots stay
        // untouched.
        EXPECT_EQ(master->DaughterType(), c.CardType) << c.What;
        EXPECT_EQ(beeps.Count(), 0u) << c.What;
    }
}

TEST(Merge, MissingMasterIsRefused) {
    TDaughterBoard card;
    FillCard(card, CONNECTOR_HSMC, 160);
    EXPECT_FALSE(card.UpdateMasterConnector(nullptr, "X_"));
}

// Ids without a pin table still set the card's name and type. Unknown ids (56, 71, 255, -3) leave
// an empty name and CONNECTOR_NONE.
TEST(LoadCard, IdsWithoutPinTableLoadNothingAndAreRefused) {
    struct Case {
        int Id;
        const char* Name;
        u8 Type;
    } cases[] = {
        {DAUGHTER_KVIR_DEFAULT, "KVIR Default", CONNECTOR_KVIR},
        {DAUGHTER_FMC_HPC_ALTERA, "FMC HPC - Altera Standard", CONNECTOR_FMC_HPC},
        {DAUGHTER_FMC_SDI_12G, "FMC-SDI(12G)", CONNECTOR_FMC_HPC},
        {DAUGHTER_DDR2_SODIMM, "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM},
        {DAUGHTER_DDR3_SODIMM, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM},
        {DAUGHTER_NONE, "None", CONNECTOR_NONE},
        {56, "", CONNECTOR_NONE},
        {71, "", CONNECTOR_NONE},
        {255, "", CONNECTOR_NONE},
        {-3, "", CONNECTOR_NONE},
    };
    for (const Case& c : cases) {
        TDaughterBoard card;
        // Three "OLD" pins are added first to show that LoadCard clears earlier pins even when it
        // loads none.
        FillCard(card, CONNECTOR_HSMC, 3, "OLD");
        card.LoadCard(c.Id, MAINBOARD_ELVERIN, 0, IOSTD_3V3_LVTTL, nullptr);
        EXPECT_EQ(card.PinCount(), 0) << c.Id;
        EXPECT_EQ(card.Name(), c.Name) << c.Id;
        EXPECT_EQ(card.Type(), c.Type) << c.Id;
        // The master takes the card's type, so the refusal comes from the empty card and not from
        // a type clash. Cards without a type meet an HSMC master.
        auto master = Master(c.Type == CONNECTOR_NONE ? u8(CONNECTOR_HSMC) : c.Type, 10);
        EXPECT_FALSE(card.UpdateMasterConnector(master.get(), "")) << c.Id;
    }
}

// The query the forms ask before a Generate agrees with the loader, id by id.
TEST(LoadCard, HasPinTableIsTrueExactlyWhereTheLoaderFillsSlots) {
    int withTable = 0;
    // Ids from -1 to 256 reach past both ends of the table. Each id is loaded on all three
    // mainboards and must yield pins exactly where HasPinTable says so.
    for (int id = -1; id <= 256; ++id) {
        for (u8 board : {MAINBOARD_ELVERIN, MAINBOARD_ROVANY, MAINBOARD_ORRIMET}) {
            TDaughterBoard card;
            card.LoadCard(id, board, 0, IOSTD_3V3_LVTTL, nullptr);
            EXPECT_EQ(TDaughterBoard::HasPinTable(id), card.PinCount() > 0) << id << " on board " << int(board);
        }
        // Counted once per id, not once per board, so the total is the number of ids that have a
        // table.
        withTable += TDaughterBoard::HasPinTable(id) ? 1 : 0;
    }
    EXPECT_EQ(withTable, 58);  // ids 1 to 70 but 5, 9, 38, 42 to 45, 55 to 58 and 69
}

TEST(LoadSodimm, NameDescriptionAndType) {
    struct Case {
        void (TDaughterBoard::*Load)(bool, u8, u8);
        const char* Name;
        u8 Type;
    } cases[] = {
        {&TDaughterBoard::LoadDdr2Sodimm, "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM},
        {&TDaughterBoard::LoadDdr3Sodimm, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM},
        {&TDaughterBoard::LoadDdr3SodimmUpper, "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM},
    };
    for (const Case& c : cases) {
        TDaughterBoard card;
        FillCard(card, CONNECTOR_HSMC, 3, "OLD");
        (card.*c.Load)(true, IOSTD_1V5, IOSTD_1V5);
        EXPECT_EQ(card.Name(), c.Name);
        // Each loader sets the same text as name and description; the upper DDR3 loader shares the
        // DDR3 name and type.
        EXPECT_EQ(card.Description(), c.Name);
        EXPECT_EQ(card.Type(), c.Type);
        // The old pins are gone, whatever the module's table appends.
        for (int i = 0; i < card.PinCount(); ++i)
            if (const TPin* p = card.GetPin(i)) {
                // rfind with start 0 matches only at the front, so npos means the name does not
                // begin with "OLD". Null slots are skipped by the if above.
                EXPECT_EQ(p->Name().rfind("OLD", 0), std::string::npos) << c.Name;
            }
    }
}
