// A bus that a master's fixed-direction slot would split takes one direction.
#include <gtest/gtest.h>

#include "model/BusDirections.h"

namespace {

TEST(BusDirections, ABusSplitBySlotsTakesTheDirectionOfMostMembers) {
    TConnector c("HSMC-A", "", CONNECTOR_HSMC);
    struct Row {
        const char* Name;
        u8 Direction;
        u8 Expected;
    } rows[] = {
        {"D[0]", PIN_DIR_INOUT, PIN_DIR_INOUT},   {"D[1]", PIN_DIR_INOUT, PIN_DIR_INOUT},
        {"D[2]", PIN_DIR_INPUT, PIN_DIR_INOUT},   // an input-only slot inside the bus
        {"CLKIN", PIN_DIR_INPUT, PIN_DIR_INPUT},  // a single pin keeps its slot's direction
        {"Q[0]", PIN_DIR_INPUT, PIN_DIR_INPUT},   {"Q[1]", PIN_DIR_INPUT, PIN_DIR_INPUT},
        {"T[0]", PIN_DIR_OUTPUT, PIN_DIR_INOUT},  {"T[1]", PIN_DIR_INPUT, PIN_DIR_INOUT},  // a tie
        {"LED[0]", PIN_DIR_OUTPUT, PIN_DIR_OUTPUT}, {"LED[1]", PIN_DIR_INPUT, PIN_DIR_OUTPUT},
        {"LED[2]", PIN_DIR_OUTPUT, PIN_DIR_OUTPUT},
    };
    for (const Row& r : rows) c.AddPin(new TPin(r.Name, "A1", r.Direction, IOSTD_2V5));
    c.AddPin(nullptr);
    c.AddPin(new TPin("D[3]", "A2", PIN_DIR_NONE, IOSTD_2V5));  // out of every output: stays so
    KeepBusesWhole(&c);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(c.GetPin(int(i))->Direction(), rows[i].Expected) << rows[i].Name;
    EXPECT_EQ(c.GetPin(int(std::size(rows)) + 1)->Direction(), PIN_DIR_NONE);
    KeepBusesWhole(nullptr);
}

}  // namespace
