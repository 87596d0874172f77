// The line-buffer writer, the HTML emitter and the pin report's special rows.
#include <functional>

#include "generator/FileGenerator.h"
#include "tests/generator/GeneratorTestSupport.h"

using gen_test::Lines;
using test_support::ReadFile;
using test_support::TempDir;

// Each case runs its emitter call on a fresh generator and compares the whole text, so one call's
// output never mixes with another's. `ListItem` only returns its markup and appends nothing, which
// is why the "x" case expects "" and `Link` can wrap its result. `LineBreak` with a count of 0 or
// less appends nothing.
TEST(HtmlEmitter, EveryOperationAppendsItsPiece) {
    struct Case {
        std::function<void(THtmlGenerator&)> Emit;
        std::string Text;
    };
    const Case cases[] = {
        {[](THtmlGenerator& h) { h.HtmlBegin(); }, "<html>\r\n<body>\r\n"},
        {[](THtmlGenerator& h) { h.HtmlEnd(); }, "</body>\r\n</html>\r\n"},
        {[](THtmlGenerator& h) { h.Heading("T", 1, "center"); }, "<h1 align=\"center\">T</h1>\r\n"},
        {[](THtmlGenerator& h) { h.Heading("T", 3, ""); }, "<h3>T</h3>\r\n"},
        {[](THtmlGenerator& h) { h.LineBreak(2); }, "<br />\r\n<br />\r\n"},
        {[](THtmlGenerator& h) { h.LineBreak(0); }, ""},
        {[](THtmlGenerator& h) { h.LineBreak(-3); }, ""},
        {[](THtmlGenerator& h) { h.ListBegin(true); }, "<ol>\r\n"},
        {[](THtmlGenerator& h) { h.ListBegin(false); }, "<ul>\r\n"},
        {[](THtmlGenerator& h) { h.ListEnd(true); }, "</ol>\r\n"},
        {[](THtmlGenerator& h) { h.ListEnd(false); }, "</ul>\r\n"},
        {[](THtmlGenerator& h) { h.ListItem("x"); }, ""},
        {[](THtmlGenerator& h) { h.Link("a", h.ListItem("b")); }, "<a href=\"#a\"><li>b</li></a>\r\n"},
        {[](THtmlGenerator& h) {
             // `AnchorHeading` ends without "\r\n", so the table tag that follows lands on the
             // same line, as the expected text shows.
             h.AnchorHeading("GPIO", "");
             h.TableBegin(true, "", "left");
         },
         "<h2><a name=\"GPIO\"></a></h2><table border=\"3\">\r\n"},
        {[](THtmlGenerator& h) { h.TableBegin(false, "Cap", "left"); },
         "<table>\r\n<caption  align=\"left\">Cap</caption>\r\n"},
        {[](THtmlGenerator& h) { h.TableBegin(true, "Cap", ""); }, "<table border=\"3\">\r\n<caption>Cap</caption>\r\n"},
        {[](THtmlGenerator& h) { h.TableEnd(); }, "</table>\r\n"},
        {[](THtmlGenerator& h) { h.RowBegin(); }, "<tr>\r\n"},
        {[](THtmlGenerator& h) { h.RowEnd(); }, "</tr>\r\n"},
        {[](THtmlGenerator& h) { h.Cell("N", "left", true, "Khaki"); },
         "   <th align=\"left\" bgcolor=\"Khaki\">N</th>\r\n"},
        {[](THtmlGenerator& h) { h.Cell("N", "right", false, ""); }, "   <td align=\"right\">N</td>\r\n"},
        {[](THtmlGenerator& h) { h.Cell("N", "left", true, ""); }, "   <th align=\"left\">N</th>\r\n"},
    };
    // A fresh generator per case keeps the expected text limited to that case's own output.
    for (const Case& c : cases) {
        THtmlGenerator html;
        c.Emit(html);
        EXPECT_EQ(html.Text(), c.Text);
    }
    // Called directly, `ListItem` hands back the markup with no line ending.
    THtmlGenerator html;
    EXPECT_EQ(html.ListItem("x"), "<li>x</li>");
}

// With "%.2f", 1.5 must come out as "1.50" with a point whatever the process locale is. The
// 2000-character argument checks that `Add` keeps a long piece whole.
TEST(HtmlEmitter, AddFormatsInTheCLocaleAndKeepsLongPiecesWhole) {
    FileGenerator f;
    f.Add("%s=%d;%.2f", "a", 7, 1.5);
    std::string longText(2000, 'x');
    f.Add("<%s>", longText.c_str());
    // Each `Add` call makes exactly one piece, however long its text is.
    ASSERT_EQ(f.PieceCount(), 2);
    EXPECT_EQ(f.Piece(0), "a=7;1.50");
    // 2000 x's plus "<" and ">" gives 2002.
    EXPECT_EQ(f.Piece(1).size(), 2002u);
    EXPECT_EQ(f.Text(), "a=7;1.50<" + longText + ">");
}

TEST(HtmlEmitter, SaveReplacesTheFileCreatesTheFolderAndReportsFailure) {
    TempDir dir;
    FileGenerator f;
    f.Add("one\r\n");
    f.Add("two");

    // A folder that does not exist yet, two levels deep.
    std::string nested = dir / "a/b/report.htm";
    // `SaveToFile` must create both missing levels a/ and a/b/ before writing.
    ASSERT_TRUE(f.SaveToFile(nested));
    EXPECT_EQ(ReadFile(nested), "one\r\ntwo");

    // An older, longer file is replaced, not overwritten in part.
    test_support::WriteFile(dir / "old.htm", std::string(500, 'z'));
    // The new content is 8 bytes long. A write over the file in place would leave 492 trailing 'z'
    // bytes, so the exact match proves the file was replaced.
    ASSERT_TRUE(f.SaveToFile(dir / "old.htm"));
    EXPECT_EQ(ReadFile(dir / "old.htm"), "one\r\ntwo");

    // A directory where the file should go, and a file where the folder
    // should go: false, and no box.
    test_support::MessageRecorder boxes;
    // A directory now sits at the target path, so opening it as a file fails.
    gen_test::BlockWith(dir / "blocked.htm");
    EXPECT_FALSE(f.SaveToFile(dir / "blocked.htm"));
    // Because "plain" is a file, the folder "plain/sub" cannot be created and the save fails
    // before any write.
    test_support::WriteFile(dir / "plain", "x");
    EXPECT_FALSE(f.SaveToFile(dir / "plain/sub/r.htm"));
    // Both failures are reported only through the false return; the recorder must have caught no
    // message box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

namespace {

// `EXPECT_TRUE` rather than `ASSERT_TRUE`, so a failed write is recorded but the helper still
// returns whatever can be read back.
std::string ReportOf(const TMainBoard& board) {
    TempDir dir;
    TQuillon q;
    EXPECT_TRUE(q.WriteHtmlReport(&board, dir / "r.htm"));
    return ReadFile(dir / "r.htm");
}

// The part of the report between the anchor heading of a connector and the
// end of its table.
std::string TableOf(const std::string& report, const std::string& anchor) {
    // The search for the table end starts at the anchor, so it finds the end of this connector's
    // table and not an earlier one. If the anchor is missing, `from` is npos and the second find
    // also yields npos. `to + 10` keeps the 10 characters of "</table>\r\n" in the result.
    size_t from = report.find("<h2><a name=\"" + anchor + "\"></a></h2>");
    size_t to = report.find("</table>\r\n", from);
    if (from == std::string::npos || to == std::string::npos) return "(missing)";
    return report.substr(from, to + 10 - from);
}

// These match the cell formats the report uses: data cells left-aligned, header cells left-aligned
// on a Khaki background.
std::string Td(const std::string& text) { return "   <td align=\"left\">" + text + "</td>\r\n"; }
std::string Th(const std::string& text) {
    return "   <th align=\"left\" bgcolor=\"Khaki\">" + text + "</th>\r\n";
}

}  // namespace

// Without connectors, the report still carries the title, the empty index list and the table
// heading, but no table.
TEST(HtmlReport, BoardWithoutConnectorsHasTheFrameOnly) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_DUNMOTH;
    EXPECT_EQ(ReportOf(board), Lines({
                                   "<html>",
                                   "<body>",
                                   "<h1 align=\"center\">Dunmoth MAX10 Board Configuration</h1>",
                                   "<br />",
                                   "<br />",
                                   "<h2 align=\"left\">Pin Assignments:</h2>",
                                   "<ul>",
                                   "</ul>",
                                   "<br />",
                                   "<br />",
                                   "<br />",
                                   "<h2 align=\"left\">Pin Assignment Table:</h2>",
                                   "</body>",
                                   "</html>",
                               }));
}

// Positions count every added slot, including an empty-name pin and a null slot. Neither of those
// yields a row, so the printed indices are 2 and 4, not 1 and 2. The last column shows the number
// given as the fourth `TPin` constructor argument.
TEST(HtmlReport, DollarPinsCardColumnsAndSkippedSlots) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_MORVATH;
    // A KVIR connector that took an HSMC card: six columns, the card index last.
    TConnector* kvir = new TConnector("KVIR_A", "KVIR connect to HSMC Default", CONNECTOR_KVIR);
    kvir->SetDaughterType(CONNECTOR_HSMC);
    // Position 1 is taken by this pin, so the next pin reports index 2.
    kvir->AddPin(sample::Pin("", "A1", PIN_DIR_NONE, IOSTD_UNSPECIFIED));  // position 1: no row, still counted
    TPin* p = new TPin("HSMC_OUT0", PIN_DIR_OUTPUT, IOSTD_2V5, 160, 0);
    p->SetLocation("A2");
    kvir->AddPin(p);
    // A null slot at position 3 is skipped but still counted.
    kvir->AddPin(nullptr);
    p = new TPin("$NC", PIN_DIR_INPUT, IOSTD_2V5, 157, 0);
    p->SetLocation("A4");
    kvir->AddPin(p);
    board.AddConnector(kvir);
    // A "$" name on an on-board group is an ordinary row.
    sample::Group(board, "MISC")->AddPin(sample::Pin("$X", "B1", PIN_DIR_INPUT));
    // An empty connector: its table with the header row only.
    sample::Group(board, "NONE")->AddPin(sample::Pin("OFF", "C1", PIN_DIR_NONE));

    // The caption is followed by two line breaks before the header row.
    std::string report = ReportOf(board);
    // Under the HSMC card, "$NC" keeps its row and indices, but location, direction and standard
    // print as "-".
    EXPECT_EQ(TableOf(report, "KVIR_A"),
              Lines({
                  "<h2><a name=\"KVIR_A\"></a></h2><table border=\"3\">",
                  "<caption  align=\"left\">KVIR connect to HSMC Default</caption>",
                  "<br />",
                  "<br />",
                  "<tr>",
              }) + Th("Name") +
                  Th("Location") + Th("Direction") + Th("Standard") + Th("KVIR Pin Index") +
                  Th("Daughter HSMC Pin Index") + "</tr>\r\n<tr>\r\n" + Td("HSMC_OUT0") + Td("A2") + Td("output") +
                  Td("2.5 V") + Td("2") + Td("160") + "</tr>\r\n<tr>\r\n" + Td("$NC") + Td("-") + Td("-") + Td("-") +
                  Td("4") + Td("157") + "</tr>\r\n</table>\r\n");
    // On a plain group, "$X" shows its real location, direction and standard. The input direction
    // text carries a trailing space; "output" above has none.
    EXPECT_EQ(TableOf(report, "MISC"), Lines({
                                           "<h2><a name=\"MISC\"></a></h2><table border=\"3\">",
                                           "<caption  align=\"left\">MISC</caption>",
                                           "<br />",
                                           "<br />",
                                           "<tr>",
                                       }) + Th("Name") + Th("Location") +
                                           Th("Direction") + Th("Standard") + "</tr>\r\n<tr>\r\n" + Td("$X") +
                                           Td("B1") + Td("input ") + Td("3.3-V LVTTL") + "</tr>\r\n</table>\r\n");
    // A pin with no direction yields no row, leaving the header only.
    EXPECT_EQ(TableOf(report, "NONE"), Lines({
                                           "<h2><a name=\"NONE\"></a></h2><table border=\"3\">",
                                           "<caption  align=\"left\">NONE</caption>",
                                           "<br />",
                                           "<br />",
                                           "<tr>",
                                       }) + Th("Name") + Th("Location") +
                                           Th("Direction") + Th("Standard") + "</tr>\r\n</table>\r\n");
}

// Quotes are escaped inside attributes but kept as they are in element text; "<", ">" and "&" are
// escaped in both. A connector with an empty description gets no caption element.
TEST(HtmlReport, MarkupCharactersAreEscapedAndAnEmptyCaptionIsLeftOut) {
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    TConnector* gpio = new TConnector("GPIO\"<0>", "", CONNECTOR_GPIO40);
    gpio->SetDaughterType(CONNECTOR_GPIO40);
    board.AddConnector(gpio);
    TConnector* card = new TConnector("GPIO_1", "GPIO connect to PUJ - 4.3\" LCD & <Touch>", CONNECTOR_GPIO40);
    card->SetDaughterType(CONNECTOR_GPIO40);
    board.AddConnector(card);

    std::string report = ReportOf(board);
    // The href escapes the quote; the list item text keeps it and escapes only the angle brackets.
    EXPECT_NE(report.find("<a href=\"#GPIO&quot;&lt;0&gt;\"><li>GPIO\"&lt;0&gt;</li></a>\r\n"), std::string::npos);
    // With no caption, the line break comes right after the table tag.
    EXPECT_NE(report.find("<h2><a name=\"GPIO&quot;&lt;0&gt;\"></a></h2><table border=\"3\">\r\n<br />\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("<caption  align=\"left\">GPIO connect to PUJ - 4.3\" LCD &amp; &lt;Touch&gt;</caption>"),
              std::string::npos);
}

// Two sockets of one kind carry the same name: each index entry still leads
// to its own table.
TEST(HtmlReport, ARepeatedConnectorNameGetsAnAnchorOfItsOwn) {
    // Both sockets share the name "DDR2 SODIMM". The index and table anchors must still differ, or
    // both index links would lead to the first table.
    TMainBoard board;
    board.m_BoardId = MAINBOARD_NELLOX_X1;
    for (const char* description : {"DDR2 SODIMM_0", "DDR2 SODIMM_1"}) {
        TConnector* socket = new TConnector("DDR2 SODIMM", description, CONNECTOR_DDR2_SODIMM);
        socket->SetDaughterType(CONNECTOR_DDR2_SODIMM);
        board.AddConnector(socket);
        sample::Group(board, std::string(description) + " RUP/RDN");
    }
    std::string report = ReportOf(board);
    // The first socket keeps the bare name as its anchor.
    EXPECT_NE(report.find("<a href=\"#DDR2 SODIMM\"><li>DDR2 SODIMM</li></a>\r\n"), std::string::npos);
    // The second socket's anchor carries the suffix "_3", which differs from its description's
    // "_1".
    EXPECT_NE(report.find("<a href=\"#DDR2 SODIMM_3\"><li>DDR2 SODIMM</li></a>\r\n"), std::string::npos);
    EXPECT_NE(TableOf(report, "DDR2 SODIMM").find("DDR2 SODIMM_0</caption>"), std::string::npos);
    EXPECT_NE(TableOf(report, "DDR2 SODIMM_3").find("DDR2 SODIMM_1</caption>"), std::string::npos);
    // The group named from the second description keeps that name as its anchor.
    EXPECT_NE(TableOf(report, "DDR2 SODIMM_1 RUP/RDN"), "(missing)");
}

// The same replace-and-fail-quietly rules as `SaveToFile`, this time through the report writer.
TEST(HtmlReport, WriterDeletesTheOldReportAndFailsSilently) {
    TempDir dir;
    TMainBoard board;
    board.m_BoardId = MAINBOARD_ELVERIN;
    TQuillon q;
    test_support::WriteFile(dir / "r.htm", std::string(10000, '~'));
    ASSERT_TRUE(q.WriteHtmlReport(&board, dir / "r.htm"));
    // The report of a board with no connectors is far shorter than 10000 bytes, so any '~' left
    // over would show the old file was only partly overwritten.
    EXPECT_EQ(ReadFile(dir / "r.htm").find('~'), std::string::npos);

    test_support::MessageRecorder boxes;
    gen_test::BlockWith(dir / "d.htm");
    // A directory standing at the report path makes the write return false without showing a
    // message box.
    EXPECT_FALSE(q.WriteHtmlReport(&board, dir / "d.htm"));
    EXPECT_TRUE(boxes.Boxes().empty());
}
