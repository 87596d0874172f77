// Pin tables written as rows and position runs.
#include <gtest/gtest.h>

#include <memory>

#include "model/PinTable.h"

TEST(PinTable, RowsGiveScalarsBusesBothWaysAndPairLists) {
    // A row holds name, location text, direction, I/O standard, clock period, clock text and bank
    // name; trailing fields may be left out.
    const TPinRow rows[] = {
        {"CLOCK_50", "R8", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 20, nullptr, "BANK 4"},
        {"LED[0..2]", "A15 a13 B13", PIN_DIR_OUTPUT},
        {"HEX0[2..0]", "C1 - C3", PIN_DIR_OUTPUT, IOSTD_2V5},
        {"DRAM_BA[0] M7, DRAM_BA[1] M6, DRAM_CKE", "", PIN_DIR_OUTPUT},
        {"HPS_KEY", "", PIN_DIR_INOUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    };
    std::unique_ptr<TConnector> group(NewPinGroup("G", rows));
    // 11 pins: one per plain name, one per index of a "[a..b]" range in either direction, and one
    // per comma-separated name of a pair list.
    ASSERT_EQ(group->PinCount(), 1 + 3 + 3 + 3 + 1);
    EXPECT_EQ(group->Type(), CONNECTOR_NONE);
    EXPECT_EQ(group->Description(), "");

    const TPin* clock = group->GetPin(0);
    EXPECT_EQ(clock->Name(), "CLOCK_50");
    EXPECT_EQ(clock->Location(), "R8");
    // A clock period of 20 makes the pin a clock; pins built from rows get index -1.
    EXPECT_EQ(clock->IsClock(), 1);
    EXPECT_EQ(clock->ClockPeriod(), 20);
    EXPECT_EQ(clock->BankName(), "BANK 4");
    EXPECT_EQ(clock->Index(), -1);

    EXPECT_EQ(group->GetPin(2)->Name(), "LED[1]");
    EXPECT_EQ(group->GetPin(2)->Location(), "a13");  // letter case as written
    EXPECT_EQ(group->GetPin(2)->IsClock(), 0);
    // A descending range gives the members in written order: HEX0[2] first, HEX0[0] last.
    EXPECT_EQ(group->GetPin(4)->Name(), "HEX0[2]");
    EXPECT_EQ(group->GetPin(5)->Name(), "HEX0[1]");
    // The "-" in "C1 - C3" is a location token of its own and leaves HEX0[1] without a location.
    EXPECT_EQ(group->GetPin(5)->Location(), "");
    EXPECT_EQ(group->GetPin(6)->Location(), "C3");
    EXPECT_EQ(group->GetPin(6)->IoStandard(), IOSTD_2V5);
    EXPECT_EQ(group->GetPin(8)->Name(), "DRAM_BA[1]");
    EXPECT_EQ(group->GetPin(8)->Location(), "M6");
    // In a pair list, a name given without a location, such as DRAM_CKE, gets no location.
    EXPECT_EQ(group->GetPin(9)->Name(), "DRAM_CKE");
    EXPECT_EQ(group->GetPin(9)->Location(), "");
    EXPECT_EQ(group->GetPin(10)->ClockPeriodText(), "50.0 MHz");
    // A clock text alone also marks the pin as a clock.
    EXPECT_EQ(group->GetPin(10)->IsClock(), 1);
}

TEST(PinTable, MasterConnectorHasPlaceholdersAtLocatedPositionsOnly) {
    // Run {1, 3, "A8 - B8"} puts placeholders at positions 1 and 3 and leaves 2 empty. A run with
    // no text, and positions past every run, stay null.
    const TSlotRun runs[] = {{1, 3, "A8 - B8"}, {4, 5, nullptr}, {6, 6, "C9"}};
    std::unique_ptr<TConnector> master(
        NewMasterConnector("GPIO_0", "GPIO_0 connect to X", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, 8, runs));
    // The slot count comes from the argument 8, not from the runs, which end at 6.
    ASSERT_EQ(master->PinCount(), 8);
    EXPECT_EQ(master->IsMaster(), 1);
    EXPECT_EQ(master->MasterId(), MASTER_CONN_GPIO_0);
    EXPECT_EQ(master->Type(), CONNECTOR_GPIO40);
    const TPin* first = PinAtPosition(master.get(), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "");
    EXPECT_EQ(first->Location(), "A8");
    EXPECT_EQ(first->Direction(), PIN_DIR_UNSPECIFIED);
    EXPECT_EQ(first->IoStandard(), IOSTD_UNSPECIFIED);
    for (int empty : {2, 4, 5, 7, 8}) EXPECT_EQ(PinAtPosition(master.get(), empty), nullptr) << empty;
    EXPECT_EQ(PinAtPosition(master.get(), 6)->Location(), "C9");
}

TEST(PinTable, SlotLocationsGiveEveryPositionItsLocationOrNone) {
    const TSlotRun runs[] = {{2, 4, "A8 - b8"}, {6, 6, "C9"}};
    // There is one entry per position from 1 to 7, with "" where no run gives a location; "b8"
    // keeps its lower case.
    EXPECT_EQ(SlotLocations(7, runs), (std::vector<std::string>{"", "A8", "", "b8", "", "C9", ""}));
}

TEST(PinTable, SlotFixesSetTheFixedDirectionsAndStandardsOfPlaceholders) {
    const TSlotRun runs[] = {{1, 3, "A8 B8 C8"}};
    std::unique_ptr<TConnector> master(
        NewMasterConnector("HSMC-A", "", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 4, runs));
    const TSlotFix fixes[] = {{1, PIN_DIR_INPUT, IOSTD_UNSPECIFIED}, {3, PIN_DIR_UNSPECIFIED, IOSTD_1V5}};
    // Each fix names a 1-based position. Slot 2 has no fix and keeps its direction, and slot 3
    // keeps its location "C8".
    FixSlots(master.get(), fixes);
    EXPECT_EQ(PinAtPosition(master.get(), 1)->Direction(), PIN_DIR_INPUT);
    EXPECT_EQ(PinAtPosition(master.get(), 1)->IoStandard(), IOSTD_UNSPECIFIED);
    EXPECT_EQ(PinAtPosition(master.get(), 2)->Direction(), PIN_DIR_UNSPECIFIED);
    EXPECT_EQ(PinAtPosition(master.get(), 3)->Direction(), PIN_DIR_UNSPECIFIED);
    EXPECT_EQ(PinAtPosition(master.get(), 3)->IoStandard(), IOSTD_1V5);
    EXPECT_EQ(PinAtPosition(master.get(), 3)->Location(), "C8");
}

TEST(PinTable, InputsFixedInABusOfAnotherDirectionLeaveTheBus) {
    TConnector master("HSMC-A", "", CONNECTOR_HSMC);
    master.AddPin(new TPin("LED[76]", "A1", PIN_DIR_INOUT, IOSTD_2V5));
    master.AddPin(new TPin("LED[77]", "A2", PIN_DIR_INPUT, IOSTD_2V5));  // a fixed clock input
    master.AddPin(new TPin("LED[78]", "A3", PIN_DIR_INOUT, IOSTD_2V5));
    master.AddPin(new TPin("CLKIN[0]", "A4", PIN_DIR_INPUT, IOSTD_2V5));
    master.AddPin(new TPin("CLKIN[1]", "A5", PIN_DIR_INPUT, IOSTD_2V5));
    master.AddPin(new TPin("CLKIN", "A6", PIN_DIR_INPUT, IOSTD_2V5));
    master.AddPin(new TPin("D[0]", "A7", PIN_DIR_NONE, IOSTD_2V5));  // left out of the outputs
    master.AddPin(nullptr);
    // Only LED[77] is an input in a bus whose other members are inout. It is renamed to its base
    // plus "_IN" with its index kept, and the call returns that count of 1.
    EXPECT_EQ(SeparateInputsFromMixedBuses(&master), 1);
    EXPECT_EQ(master.GetPin(0)->Name(), "LED[76]");
    EXPECT_EQ(master.GetPin(1)->Name(), "LED_IN[77]");
    EXPECT_EQ(master.GetPin(1)->Direction(), PIN_DIR_INPUT);
    EXPECT_EQ(master.GetPin(3)->Name(), "CLKIN[0]");
    // The all-input CLKIN bus and the single CLKIN are left as written.
    EXPECT_EQ(master.GetPin(5)->Name(), "CLKIN");
    // A second pass finds nothing left to move and returns 0.
    EXPECT_EQ(SeparateInputsFromMixedBuses(&master), 0);
}
