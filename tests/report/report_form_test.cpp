// Form-style documents: texts, boxes and lines at their places, detail lines in a band, totals
// on each document's last page; and a form printed from its formulas alone.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRenderer.h"

#include <gtest/gtest.h>

namespace {

// The groups entry makes each AccName its own document, and {Sum(Damt)} and {Count} run over that
// document alone. A box is given as x, y, width and height, so [10, 30, 190, 110] ends at 200
// across and 140 down. A line is given by its two end points. The detail band, 31 to 129, stays
// inside the box and above the rule at 130, under which the total stands at 132.
const QByteArray kInvoice = R"json({
  "source": "qry_Fixture",
  "formulas": {"Title": ""},
  "page": {"margins": 10},
  "groups": [{"field": "AccName"}],
  "form": {
    "elements": [
      {"at": [10, 10], "text": "INVOICE {@Title}", "bold": true, "size": 14},
      {"at": [150, 10], "width": 50, "align": "right", "text": "Page {Page} of {Pages}"},
      {"at": [10, 20], "text": "Party : {AccName}"},
      {"box": [10, 30, 190, 110]},
      {"line": [10, 130, 200, 130]}
    ],
    "lastPage": [{"at": [120, 132], "width": 80, "align": "right", "text": "Total {Sum(Damt)} ({Count} lines)"}],
    "detail": {"top": 31, "bottom": 129}
  },
  "columns": [
    {"field": "Date", "caption": "Date", "width": 30, "format": "date"},
    {"field": "Damt", "caption": "Amount", "width": 30, "format": "#0.00"}
  ]
})json";

// Compares the whole line, whose cells Text() joins with "|", and returns the first match or null.
// The pointer leads into the page, so it holds only while the report lives unchanged; callers that
// read through it assert it is not null first.
const LaidOutLine* FindLine(const LaidOutPage& page, const QString& text)
{
    for (const auto& line : page.lines) {
        if (line.Text() == text)
            return &line;
    }
    return nullptr;
}

TEST(ReportForm, InvoicePerGroupWithPlacedTextsBoxesAndBottomTotals)
{
    RecordTable records = FixtureRecords();
    // The copies go in after all the other rows, yet must print in one document with the row they
    // repeat, which shows that the lines are gathered by AccName and not merely cut where the name
    // changes.
    for (int i = 0; i < 30; ++i)
        records.rows.push_back(records.rows[1]); // a long bill for BETA MILLS
    const ReportDefinition def = ParseFixtureReport(kInvoice);
    ReportFormulaValues formulas(def);
    formulas.Apply("Title='Shree Textiles'");
    const LaidOutReport r = LayOutReport(def, formulas, records, "", {"+{SerialNo}"});
    // Four documents, BETA MILLS on two pages.
    ASSERT_EQ(r.pages.size(), 5u);
    const LaidOutPage& first = r.pages[0];
    const LaidOutLine* title = FindLine(first, "INVOICE Shree Textiles");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->y, 10);
    EXPECT_DOUBLE_EQ(title->cells[0].x, 10);
    EXPECT_TRUE(title->bold);
    EXPECT_DOUBLE_EQ(title->fontSize, 14);
    // Page and Pages count within the document, so the first one reads 1 of 1 although the report
    // has five pages.
    const LaidOutLine* number = FindLine(first, "Page 1 of 1");
    ASSERT_NE(number, nullptr);
    EXPECT_DOUBLE_EQ(number->cells[0].x, 150);
    EXPECT_EQ(number->cells[0].align, ReportAlign::Right);
    EXPECT_NE(FindLine(first, "Party : ALPHA TEXTILES"), nullptr);
    ASSERT_EQ(first.shapes.size(), 2u);
    EXPECT_TRUE(first.shapes[0].box);
    EXPECT_EQ(first.shapes[0].rect, QRectF(10, 30, 190, 110));
    EXPECT_EQ(first.shapes[1].line, QLineF(10, 130, 200, 130));
    // Captions at the top of the band, detail lines inside it.
    const LaidOutLine* captions = FindLine(first, "Date|Amount");
    ASSERT_NE(captions, nullptr);
    EXPECT_DOUBLE_EQ(captions->y, 31);
    int details = 0;
    for (const auto& page : r.pages) {
        for (const auto& line : page.lines) {
            if (line.kind == ReportLineKind::Detail) {
                ++details;
                EXPECT_GT(line.y, 31);
                // The bottom of a line may touch the end of the band; the small allowance takes up
                // floating-point error in the added heights.
                EXPECT_LE(line.y + line.height, 129 + 1e-6);
            }
        }
    }
    // Two lines for ALPHA TEXTILES, 31 for BETA MILLS and one for each of the other two documents:
    // 2 + 31 + 1 + 1 = 35, so no line is lost or printed twice at the page break.
    EXPECT_EQ(details, 35);
    const LaidOutLine* total = FindLine(first, "Total 110.00 (2 lines)");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->y, 132);
    // The long bill: its pages number 1 of 2 and 2 of 2; its total only on its last page.
    EXPECT_NE(FindLine(r.pages[1], "Page 1 of 2"), nullptr);
    EXPECT_NE(FindLine(r.pages[2], "Page 2 of 2"), nullptr);
    EXPECT_NE(FindLine(r.pages[2], "Party : BETA MILLS"), nullptr);
    EXPECT_EQ(FindLine(r.pages[1], "Total 0.00 (31 lines)"), nullptr);
    EXPECT_NE(FindLine(r.pages[2], "Total 0.00 (31 lines)"), nullptr);
    // BETA MILLS fills pages[1] and pages[2], so pages[4] is the fourth document; its own sum and
    // count show that both start afresh with each group.
    EXPECT_NE(FindLine(r.pages[4], "Total 250.00 (1 lines)"), nullptr);
}

TEST(ReportForm, SlipWithoutSourcePrintsItsFormulas)
{
    const ReportDefinition def = ParseFixtureReport(R"json({
      "formulas": {"Party": "", "Amount": "", "ChequeNo": ""},
      "form": {"elements": [
        {"box": [10, 10, 190, 60]},
        {"at": [15, 15], "text": "Received with thanks from {@Party}"},
        {"at": [15, 25], "text": "Rupees {@Amount}"},
        {"at": [15, 35], "text": "Cheque No. {@ChequeNo}", "suppressIf": "{@ChequeNo} = ''"}
      ]}
    })json");
    ReportFormulaValues formulas(def);
    // The apostrophe inside the name is not doubled; the value must run on to the closing quote
    // and not stop at O.
    formulas.Apply("Party='O'Neil & Sons'");
    formulas.Apply("Amount='1500.00'");
    // With no source and an empty table the form still prints once, on one page. ChequeNo is given
    // no value, so suppressIf drops its text and two texts remain.
    const LaidOutReport r = LayOutReport(def, formulas, RecordTable{}, "", {});
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.PageText(0),
              (QStringList{"Received with thanks from O'Neil & Sons", "Rupees 1500.00"}));
    EXPECT_EQ(r.pages[0].shapes.size(), 1u);
    // A field on a form without a source is an error naming it.
    EXPECT_THROW(
        LayOutReport(
            ParseFixtureReport(R"({"form": {"elements": [{"at": [1, 1], "text": "{AccName}"}]}})"),
            formulas, RecordTable{}, "", {}),
        ReportError);
}

// A text marked to wrap breaks at its blanks onto the lines below its place, in its width, so
// that a long name shows whole; one that fits, or one not marked, keeps to its line.
TEST(ReportForm, ATextThatWrapsTakesTheLinesBelowItsPlace)
{
    // Both elements print the same text at the same height and width, and differ only in wrap.
    // Lines come in the order of the elements, so lines[0] is the wrapped one and lines[1] the
    // measure of a single line.
    const ReportDefinition def = ParseFixtureReport(R"json({
      "formulas": {"Agent": ""},
      "form": {"elements": [
        {"at": [150, 40], "width": 40, "text": "{@Agent}", "wrap": true},
        {"at": [10, 40], "width": 40, "text": "{@Agent}"}
      ]}
    })json");
    ReportFormulaValues formulas(def);
    formulas.Apply("Agent='JAYESHBHAI NATVARLAL BROKERS AND COMMISSION AGENTS'");
    LaidOutReport r = LayOutReport(def, formulas, RecordTable{}, "", {});
    ASSERT_EQ(r.pages.size(), 1u);
    ASSERT_EQ(r.pages[0].lines.size(), 2u);
    const LaidOutLine& wrapped = r.pages[0].lines[0];
    const LaidOutLine& kept = r.pages[0].lines[1];
    const QStringList lines = wrapped.cells[0].text.split(u'\n');
    EXPECT_GT(lines.size(), 1);
    // The breaks are newlines within one cell; joining the pieces with blanks must give back the
    // name, so no word is split or dropped.
    EXPECT_EQ(lines.join(u' '),
              QStringLiteral("JAYESHBHAI NATVARLAL BROKERS AND COMMISSION AGENTS"));
    EXPECT_DOUBLE_EQ(wrapped.y, 40);
    EXPECT_DOUBLE_EQ(wrapped.cells[0].width, 40);
    EXPECT_DOUBLE_EQ(wrapped.height, lines.size() * kept.height);
    // Only the unwrapped text is told as cut. 300 / 25.4 turns 300 to the inch into about 11.8 to
    // the millimetre.
    EXPECT_EQ(CutCells(r, r.pages[0], 300 / 25.4),
              QStringList{QStringLiteral(
                  "cell \"JAYESHBHAI NATVARLAL BROKERS AND COMMISSION AGENTS\" 40.0 mm")});

    formulas.Apply("Agent='GOPAL BROKER'");
    // This replaces the pages that wrapped and kept refer to, so the checks after it index r anew.
    r = LayOutReport(def, formulas, RecordTable{}, "", {});
    EXPECT_EQ(r.pages[0].lines[0].cells[0].text, QStringLiteral("GOPAL BROKER"));
    EXPECT_DOUBLE_EQ(r.pages[0].lines[0].height, r.pages[0].lines[1].height);
}

// Ranking by kind keeps one consistent order. Comparing numbers by value but a number with a text
// as texts could run in a circle: 3 before 10, 10 before "2a", "2a" before 3.
TEST(ReportSort, ColumnMixingNumbersAndTextsSortsNumbersFirst)
{
    RecordTable t;
    t.sourceName = QStringLiteral("qry_M");
    t.fields = {"Value"};
    t.rows = {{10},         {QStringLiteral("9a")}, {2.5}, {QStringLiteral("b")},
              {QVariant()}, {QStringLiteral("A")},  {3}};
    const ReportDefinition def =
        ParseFixtureReport(R"({"source": "qry_M", "columns": [{"field": "Value"}]})");
    ReportFormulaValues formulas(def);
    for (const bool descending : {false, true}) {
        const LaidOutReport r =
            LayOutReport(def, formulas, t, "", {descending ? "-{qry_M.Value}" : "+{qry_M.Value}"});
        QStringList values;
        for (const auto& line : r.pages[0].lines) {
            if (line.kind == ReportLineKind::Detail)
                values << line.Text();
        }
        // The empty value comes first, then numbers by value (10 after 3), then texts, where "9a"
        // belongs despite its digit. No two values are equal, so descending is the exact reverse,
        // with the empty value last.
        QStringList expected = {"", "2.5", "3", "10", "9a", "A", "b"};
        if (descending)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(values, expected);
    }
}

} // namespace
