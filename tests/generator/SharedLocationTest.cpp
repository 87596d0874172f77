// One FPGA location, one signal: a location that several active pins ask for
// is assigned to the first of them in generation order; the others keep their
// I/O standard, show no location in the report, and are named afterwards.
#include "tests/generator/GeneratorTestSupport.h"

using test_support::MessageRecorder;
using test_support::ReadFile;
using test_support::TempDir;

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string ReportRow(const std::string& name, const std::string& location, const std::string& direction,
                      const std::string& standard) {
    return "<tr>\r\n   <td align=\"left\">" + name + "</td>\r\n   <td align=\"left\">" + location +
           "</td>\r\n   <td align=\"left\">" + direction + "</td>\r\n   <td align=\"left\">" + standard +
           "</td>\r\n</tr>\r\n";
}

}  // namespace

TEST(SharedLocation, TheFirstPinKeepsItTheOthersAreWrittenWithoutIt) {
    TempDir dir;
    MessageRecorder boxes;
    auto board = sample::SharedLocationBoard();
    TQuillon q;
    ASSERT_TRUE(q.Generate(board.get(), dir / "p.qpf"));
    EXPECT_TRUE(boxes.Boxes().empty());

    const std::string qsf = ReadFile(dir / "p.qsf");
    for (const char* kept : {"PIN_AF14 -to CLOCK_50", "PIN_V2 -to HEX0_DP", "PIN_W2 -to HEX0[0]", "PIN_Y2 -to HEX0[1]",
                             "PIN_AB3 -to FL_DQ[1]"})
        EXPECT_EQ(Count(qsf, std::string("set_location_assignment ") + kept + "\r\n"), 1) << kept;
    EXPECT_EQ(Count(qsf, "set_location_assignment"), 5);
    // Left unplaced: the I/O standard only.
    for (const char* pin : {"LEDR[0]", "LEDR[1]", "FL_DQ[0]"}) {
        EXPECT_EQ(Count(qsf, std::string("-to ") + pin + "\r\n"), 1) << pin;
        EXPECT_EQ(Count(qsf, std::string("IO_STANDARD \"") + (pin[0] == 'F' ? "2.5 V" : "3.3-V LVTTL") + "\" -to " +
                                 pin + "\r\n"),
                  1)
            << pin;
    }

    const std::string htm = ReadFile(dir / "p.htm");
    EXPECT_EQ(Count(htm, ReportRow("HEX0_DP", "V2", "output", "3.3-V LVTTL")), 1);
    EXPECT_EQ(Count(htm, ReportRow("HEX0[0]", "W2", "output", "3.3-V LVTTL")), 1);
    EXPECT_EQ(Count(htm, ReportRow("LEDR[0]", "", "output", "3.3-V LVTTL")), 1);
    EXPECT_EQ(Count(htm, ReportRow("LEDR[1]", "", "output", "3.3-V LVTTL")), 1);
    EXPECT_EQ(Count(htm, ReportRow("FL_DQ[0]", "", "inout ", "2.5 V")), 1);
    EXPECT_EQ(Count(htm, ReportRow("FL_DQ[1]", "AB3", "inout ", "2.5 V")), 1);

    // What the board form tells after its success box: the locations in the
    // order of the pins that keep them.
    ASSERT_EQ(q.UnplacedPins().size(), 2u);
    EXPECT_EQ(q.UnplacedPins()[0].Location, "V2");
    EXPECT_EQ(q.UnplacedPins()[0].KeptBy, "HEX0_DP");
    EXPECT_EQ(q.UnplacedPins()[0].LeftUnplaced, std::vector<std::string>{"FL_DQ[0]"});
    EXPECT_EQ(q.UnplacedPins()[1].Location, "W2");
    EXPECT_EQ(q.UnplacedPins()[1].KeptBy, "HEX0[0]");
    EXPECT_EQ(q.UnplacedPins()[1].LeftUnplaced, (std::vector<std::string>{"LEDR[0]", "LEDR[1]"}));
    EXPECT_EQ(q.UnplacedPinsText(),
              "Some pins share an FPGA location; only the first keeps it:\r\n"
              "PIN_V2: HEX0_DP keeps it, FL_DQ[0] left unplaced\r\n"
              "PIN_W2: HEX0[0] keeps it, LEDR[0] and LEDR[1] left unplaced\r\n");

    // The next Generate starts afresh: a board without shared locations, and
    // a failed Generate, leave nothing to tell.
    auto plain = sample::SharedLocationBoard();
    plain->GetConnector(2)->GetPin(0)->SetLocation("A1");
    plain->GetConnector(2)->GetPin(1)->SetLocation("A2");
    plain->GetConnector(3)->GetPin(0)->SetLocation("A3");
    ASSERT_TRUE(q.Generate(plain.get(), dir / "p.qpf"));
    EXPECT_TRUE(q.UnplacedPins().empty());
    EXPECT_EQ(q.UnplacedPinsText(), "");
    ASSERT_TRUE(q.Generate(board.get(), dir / "p.qpf"));
    gen_test::BlockWith(dir / "q.htm");
    EXPECT_FALSE(q.Generate(board.get(), dir / "q.qpf"));
    EXPECT_TRUE(q.UnplacedPins().empty());
}

// Only active pins count: switched-off pins and placeholders no card filled
// neither keep a location nor lose it; pins without a location take no part.
TEST(SharedLocation, OnlyActivePinsWithALocationCount) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    TConnector* c = sample::Group(board, "G");
    c->AddPin(sample::Pin("OFF", "K1", PIN_DIR_NONE));
    c->AddPin(sample::Pin("", "K1", PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED));
    c->AddPin(sample::Pin("A", "k1", PIN_DIR_INPUT));
    c->AddPin(nullptr);
    c->AddPin(sample::Pin("NOWHERE_1", "", PIN_DIR_INPUT));
    c->AddPin(sample::Pin("NOWHERE_2", "", PIN_DIR_INPUT));
    c->AddPin(sample::Pin("B", "K1", PIN_DIR_INOUT));
    c->AddPin(sample::Pin("C", "K10", PIN_DIR_OUTPUT));  // another location, though it begins alike
    c->AddPin(sample::Pin("D", "K1", PIN_DIR_OUTPUT));
    c->AddPin(sample::Pin("E", "K1", PIN_DIR_OUTPUT));
    const std::vector<TUnplacedPin> shared = TQuillon::SharedLocations(&board);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].Location, "k1");
    EXPECT_EQ(shared[0].KeptBy, "A");
    EXPECT_EQ(shared[0].LeftUnplaced, (std::vector<std::string>{"B", "D", "E"}));
    EXPECT_EQ(TQuillon::UnplacedPinsText(shared),
              "Some pins share an FPGA location; only the first keeps it:\r\n"
              "PIN_k1: A keeps it, B, D and E left unplaced\r\n");

    TempDir dir;
    TQuillon q;
    ASSERT_TRUE(q.WriteQsf(&board, dir / "p.qsf"));
    const std::string qsf = ReadFile(dir / "p.qsf");
    EXPECT_EQ(Count(qsf, "set_location_assignment"), 2);
    EXPECT_EQ(Count(qsf, "set_location_assignment PIN_k1 -to A\r\n"), 1);
    EXPECT_EQ(Count(qsf, "set_location_assignment PIN_K10 -to C\r\n"), 1);
    EXPECT_TRUE(TQuillon::SharedLocations(nullptr).empty());
}
