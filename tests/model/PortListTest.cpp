// The Verilog port list: grouping pins into ports, sorting, declarations and
// the failures.
#include <gtest/gtest.h>

#include "ModelTestHelpers.h"
#include "model/PinParsing.h"
#include "support/TestSupport.h"

using model_test::BeepCounter;

namespace {

// A test pin with a name and a direction; a null name adds a null slot.
struct P {
    const char* Name;
    u8 Direction;
};

// Builds a connector of type NONE whose pins all sit at "A1" with standard 8; AddConnector
// receives the raw pointer.
TConnector* Group(const std::string& name, std::initializer_list<P> pins, const std::string& description = "") {
    TConnector* c = new TConnector(name, description, CONNECTOR_NONE);
    for (const P& p : pins) c->AddPin(p.Name ? new TPin(p.Name, "A1", p.Direction, 8) : nullptr);
    return c;
}

// Each connector opens with a CRLF, a tab and this banner line.
std::string Banner(const std::string& name) { return "\r\n\t//////////// " + name + " //////////\r\n"; }

// One declaration line as the port list writes it, with or without the comma.
std::string Decl(const char* direction, const char* range, const char* name, bool comma = true) {
    // %10s right-aligns the range in ten columns but never cuts a longer one, which the
    // [1000000:0] case relies on.
    return platform::Format("\t%s\t\t%10s\t\t%s%s\r\n", direction, range, name, comma ? "," : "");
}

}  // namespace

// A bus gets the range [max:min] of its indices, whatever their order or gaps. Bases match
// regardless of case and keep the first spelling, and a single name hides a later member of its
// base. Declarations sort with "_" before digits before letters and a shorter prefix first, and
// only the last one has no comma.
TEST(PortList, Grouping) {
    struct Case {
        const char* What;
        std::initializer_list<P> Pins;
        std::string Declarations;
    } cases[] = {
        {"a bus of ten outputs",
         {{"LEDR[0]", PIN_DIR_OUTPUT}, {"LEDR[1]", PIN_DIR_OUTPUT}, {"LEDR[2]", PIN_DIR_OUTPUT},
          {"LEDR[3]", PIN_DIR_OUTPUT}, {"LEDR[4]", PIN_DIR_OUTPUT}, {"LEDR[5]", PIN_DIR_OUTPUT},
          {"LEDR[6]", PIN_DIR_OUTPUT}, {"LEDR[7]", PIN_DIR_OUTPUT}, {"LEDR[8]", PIN_DIR_OUTPUT},
          {"LEDR[9]", PIN_DIR_OUTPUT}},
         "\toutput\t\t     [9:0]\t\tLEDR\r\n"},
        {"members out of order",
         {{"D[3]", PIN_DIR_INOUT}, {"D[0]", PIN_DIR_INOUT}, {"D[7]", PIN_DIR_INOUT}},
         Decl("inout ", "[7:0]", "D", false)},
        {"gaps are not detected", {{"D[0]", PIN_DIR_INOUT}, {"D[5]", PIN_DIR_INOUT}}, Decl("inout ", "[5:0]", "D", false)},
        {"base names match without case",
         {{"Key[0]", PIN_DIR_INPUT}, {"KEY[1]", PIN_DIR_INPUT}},
         Decl("input ", "[1:0]", "Key", false)},
        {"a single pin followed by a member of its name",
         {{"X", PIN_DIR_INPUT}, {"X[2]", PIN_DIR_INPUT}},
         Decl("input ", "", "X", false)},
        {"an empty base", {{"[5]", PIN_DIR_INOUT}}, Decl("inout ", "[5:5]", "", false)},
        {"a range longer than ten characters",
         {{"W[1000000]", PIN_DIR_OUTPUT}, {"W[0]", PIN_DIR_OUTPUT}},
         Decl("output", "[1000000:0]", "W", false)},
        {"empty slots and inactive pins are skipped",
         {{nullptr, 0}, {"A", PIN_DIR_NONE}, {"B", PIN_DIR_INPUT}},
         Decl("input ", "", "B", false)},
        {"underscore before letters, a prefix first",
         {{"HPS_DDR3_CKE", PIN_DIR_OUTPUT}, {"HPS_DDR3_CK_P", PIN_DIR_OUTPUT}, {"HPS_DDR3_CK_N", PIN_DIR_OUTPUT},
          {"LEDR[0]", PIN_DIR_OUTPUT}, {"LED_G", PIN_DIR_OUTPUT}, {"LED", PIN_DIR_OUTPUT}},
         Decl("output", "", "HPS_DDR3_CK_N") + Decl("output", "", "HPS_DDR3_CK_P") +
             Decl("output", "", "HPS_DDR3_CKE") + Decl("output", "", "LED") + Decl("output", "", "LED_G") +
             Decl("output", "[0:0]", "LEDR", false)},
        {"digits before letters", {{"B1", PIN_DIR_INPUT}, {"BA", PIN_DIR_INPUT}, {"B_", PIN_DIR_INPUT}},
         Decl("input ", "", "B_") + Decl("input ", "", "B1") + Decl("input ", "", "BA", false)},
    };
    for (const Case& c : cases) {
        TMainBoard board;
        board.AddConnector(Group("G", c.Pins));
        bool ok = false;
        // GetPortList reports success through ok, which starts false so the check shows that it is
        // set.
        EXPECT_EQ(board.GetPortList(&ok), Banner("G") + c.Declarations) << c.What;
        EXPECT_TRUE(ok) << c.What;
    }
}

TEST(PortList, ConnectorsBannersAndTheLastComma) {
    TMainBoard board;
    board.AddConnector(Group("CLOCK", {{"CLOCK_50", PIN_DIR_INPUT}}));
    board.AddConnector(Group("HSMC", {{"HSMC_D[0]", PIN_DIR_INOUT}}, "HSMC connect to HSMC Default"));
    board.AddConnector(Group("EMPTY", {{"Z", PIN_DIR_NONE}, {nullptr, 0}}));
    board.AddConnector(Group("NONE", {}));
    bool ok = false;
    // A description follows the name after a comma, and connectors with no active pin still get a
    // banner. The comma is left off only the last declaration of the whole list, even though two
    // banners follow it.
    EXPECT_EQ(board.GetPortList(&ok), Banner("CLOCK") + Decl("input ", "", "CLOCK_50") +
                                          "\r\n\t//////////// HSMC, HSMC connect to HSMC Default //////////\r\n" +
                                          Decl("inout ", "[0:0]", "HSMC_D", false) + Banner("EMPTY") +
                                          Banner("NONE"));
    EXPECT_TRUE(ok);
}

TEST(PortList, ClashesBetweenConnectorsAreNotDetected) {
    TMainBoard board;
    board.AddConnector(Group("A", {{"X", PIN_DIR_INPUT}}));
    board.AddConnector(Group("B", {{"X", PIN_DIR_INPUT}}));
    // Both connectors declare X and nothing reports the clash; the ok argument can be left out.
    EXPECT_EQ(board.GetPortList(), Banner("A") + Decl("input ", "", "X") + Banner("B") + Decl("input ", "", "X", false));
}

TEST(PortList, BoardWithoutConnectorsGivesEmptyText) {
    TMainBoard board;
    bool ok = false;
    // No connectors give empty text, not even a banner, and still count as success.
    EXPECT_EQ(board.GetPortList(&ok), "");
    EXPECT_TRUE(ok);
}

TEST(PortList, DirectionMismatchBeepsAndShowsTheBox) {
    test_support::MessageRecorder boxes;
    TMainBoard board;
    // D[0] is inout and D[3] is output in the same bus, so they disagree; the null slot between
    // them is skipped.
    board.AddConnector(Group("SDRAM", {{"D[0]", PIN_DIR_INOUT}, {nullptr, 0}, {"D[3]", PIN_DIR_OUTPUT}}));
    BeepCounter beeps;
    bool ok = true;
    board.GetPortList(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(beeps.Count(), 1u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The box text is compared exactly as GetPortList writes it.
    EXPECT_EQ(boxes.Boxes()[0].Text, "Connector D[3]:2 has an unmathced pin direction");
    EXPECT_EQ(boxes.Boxes()[0].Type, platform::MsgType::Error);
    EXPECT_EQ(boxes.Boxes()[0].Buttons, platform::MsgButtons::Ok);
}

TEST(PortList, OtherFailuresBeepWithoutBox) {
    struct Case {
        const char* What;
        std::initializer_list<P> Pins;
    } cases[] = {
        {"a repeated single name", {{"RESET", PIN_DIR_INPUT}, {"RESET", PIN_DIR_INPUT}}},
        {"a single name after a bus of that name", {{"D[0]", PIN_DIR_INPUT}, {"d", PIN_DIR_INPUT}}},
        {"an index that is no integer", {{"D[x]", PIN_DIR_INPUT}}},
    };
    // A name used twice as a single pin, a single "d" after bus "D" (case ignored), or an index
    // that is not an integer each fails with one beep and no box.
    for (const Case& c : cases) {
        test_support::MessageRecorder boxes;
        TMainBoard board;
        board.AddConnector(Group("G", c.Pins));
        BeepCounter beeps;
        bool ok = true;
        board.GetPortList(&ok);
        EXPECT_FALSE(ok) << c.What;
        EXPECT_EQ(beeps.Count(), 1u) << c.What;
        EXPECT_TRUE(boxes.Boxes().empty()) << c.What;
    }
}

TEST(PinParsing, SplitArrayName) {
    struct Case {
        const char* Name;
        bool IsMember;
        const char* Base;
        int Index;
    } cases[] = {
        {"LEDR[7]", true, "LEDR", 7}, {"A[12]B", true, "A", 12}, {"[5]", true, "", 5},
        {"PLAIN", false, "", -1},     {"A]B[1", false, "", -1},  {"A[3", false, "", -1},
    };
    for (const Case& c : cases) {
        // The starting values "?" and 99 show that the function overwrites both outputs in every
        // case.
        std::string base = "?";
        int index = 99;
        // Returns true only when a "[" comes before a "]": base is the text before "[", index is
        // the number between them, and text after "]" is ignored. On false, base becomes "" and
        // index -1.
        EXPECT_EQ(TPinParsing::SplitArrayName(c.Name, base, index), c.IsMember) << c.Name;
        EXPECT_EQ(base, c.Base) << c.Name;
        EXPECT_EQ(index, c.Index) << c.Name;
    }
}
