// The report file's layouts, one small report file per feature over the fixture: calculated
// fields, suppress conditions, templates under columns, report header and footer, page lines that
// see the record and the sums, page numbers per group, wrapping.
#include "ReportFixture.h"
#include "platform/report/ReportCompiled.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportWrap.h"

#include <QFont>
#include <QFontMetricsF>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace {

// Checks the report layouts by laying out small report files and comparing the text of the lines.
// Lay takes a file's JSON through the definition and the formula values to the laid-out pages, and
// Lines and Body pick lines from these by kind, with the cells of a line joined by '|'. The date
// handed to the layout is fixed, so results do not depend on the day of the run. The tests of
// number reading and wrapping skip the layout in part: they compare the fast code with a plain
// reference, Qt's own number parse and WordByWord, over many inputs.
LaidOutReport Lay(const QByteArray& json, const QStringList& settings = {},
                  const QString& selection = QString(), const QStringList& sortFields = {},
                  const RecordTable& records = FixtureRecords())
{
    const ReportDefinition def = ParseFixtureReport(json);
    ReportFormulaValues formulas(def);
    // Settings such as "PrintParty='NO'" come after the values from the file, so they override the
    // defaults in its "formulas". That lets one report file be laid out under several settings.
    for (const QString& s : settings)
        formulas.Apply(s);
    return LayOutReport(def, formulas, records, selection, sortFields, QDate(2011, 1, 1));
}

QStringList Lines(const LaidOutReport& r, std::initializer_list<ReportLineKind> kinds)
{
    QStringList out;
    for (const auto& page : r.pages) {
        for (const auto& line : page.lines) {
            // Rules are drawn lines without text of their own; left in, they would put extra
            // entries among the expected texts.
            if (!line.rule && std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end())
                out << line.Text();
        }
    }
    return out;
}

// Page headers, page footers and column captions are left out, since they come again on each page
// and would make the expected lists depend on where the pages break.
QStringList Body(const LaidOutReport& r)
{
    return Lines(r, {ReportLineKind::ReportHeader, ReportLineKind::GroupHeader,
                     ReportLineKind::Detail, ReportLineKind::GroupFooter,
                     ReportLineKind::ReportTotals, ReportLineKind::ReportFooter});
}

TEST(ReportCalculated, SplitArithmeticChoiceAverageInColumnsSumsAndConditions)
{
    // Calculated fields are named both as {@Net} and as {Net}, and both forms must find the same
    // field. They also build on one another: Dr and Cr need Net worked out first.
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "formulas": {"Rate": "2"},
      "calculated": {
        "Net": "{Damt} - {Camt}",
        "Dr": "if {@Net} > 0 then {@Net} else 0",
        "Cr": "if {Net} < 0 then -{Net} else 0",
        "Scaled": "{Damt} * {@Rate} / 4",
        "Mean": "Average({Damt}, {Camt}, {BalBeamTakas}) ",
        "Label": "{Type} & '-' & {SerialNo}",
        "Kind": "if {Type} = 'SAL' then 'Sale' else if {Type} = 'PUR' then 'Purchase' else 'Other'"
      },
      "columns": [
        {"field": "Label", "width": 20},
        {"field": "Dr", "width": 20, "format": "#0.00", "total": true, "suppressIfZero": true},
        {"field": "Cr", "width": 20, "format": "#0.00", "total": true, "suppressIfZero": true},
        {"field": "Scaled", "width": 20, "format": "#0.00"},
        {"field": "Mean", "width": 20, "format": "#0.00"},
        {"field": "Kind", "width": 20}
      ]
    })",
                                {}, "{@Dr} > 5 or {Kind} = 'Purchase'", {"+{SerialNo}"});
    // For PUR-2, Net is 0 - 50.50, so Dr is zero and blank, Cr is 50.50 and Mean is 50.50 / 3 =
    // 16.83. SAL-1 has Scaled = 100 * 2 / 4 = 50. The RSL record has no debit and is no purchase,
    // so the selection drops it; the debits left add up to 100 + 250 + 10 = 360.
    EXPECT_EQ(Body(r),
              (QStringList{"SAL-1|100.00||50.00|35.00|Sale", "PUR-2||50.50|0.00|16.83|Purchase",
                           "SAL-3|250.00||125.00|87.33|Sale", "SAL-4|10.00||5.00|4.33|Sale",
                           "Total|360.00|50.50"}));
}

TEST(ReportCalculated, ErrorsNameTheFieldAndCircles)
{
    // In the first case A needs B and B needs A, so neither can be worked out. The third gives a
    // calculated field the name of a source field, which would leave {Damt} with two meanings.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {R"("calculated": {"A": "{B} + 1", "B": "{@A} * 2"})", "uses itself"},
        {R"("calculated": {"A": "{Nothing} + 1"})", "calculated field A error: unknown field"},
        {R"("calculated": {"Damt": "1"})", "has the name of a field"},
        {R"("calculated": {"A": "1 +"})", "calculated field A error"},
    };
    for (const auto& [calc, message] : cases) {
        // The one column prints Date, so the errors have to be found even though no column uses
        // the calculated field.
        const QByteArray json =
            R"({"source": "qry_Fixture", )" + calc + R"(, "columns": [{"field": "Date"}]})";
        try {
            Lay(json);
            // ADD_FAILURE notes the failure and goes on, so the remaining cases are still tried;
            // FAIL would leave the test here.
            ADD_FAILURE() << "no error for " << calc.constData();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Message().contains(message)) << e.Message().toStdString();
        }
    }
}

TEST(ReportSuppress, LinesColumnsGroupsAndSectionsFollowTheirConditions)
{
    const QByteArray json = R"({
      "source": "qry_Fixture",
      "formulas": {"PrintParty": "YES", "PrintBalance": "YES"},
      "pageHeader": [{"text": "Ledger"},
                     {"text": "Party list", "suppressIf": "{@PrintParty} = 'NO'"}],
      "groups": [{"field": "Type", "header": [{"text": "Type {Type}"}],
                  "suppressHeaderIf": "{Type} = 'RSL'",
                  "footer": [{"text": "End {Type}"}], "suppressFooterIf": "{Type} <> 'SAL'"}],
      "columns": [
        {"field": "AccName", "caption": "Party", "width": 40, "suppressIf": "{@PrintParty} = 'NO'"},
        {"field": "LoomName", "caption": "Loom", "width": 20, "suppressIf": "{Damt} > 200"},
        {"field": "Damt", "caption": "Debit", "width": 20, "format": "#0.00", "total": true,
         "suppressIf": "{@PrintBalance} = 'NO'"}
      ],
      "suppress": {"detail": "{SerialNo} = 4", "totals": "{@PrintBalance} = 'NO'"}
    })";
    // Sorting by SerialNo orders the records inside a group, while the groups themselves come in
    // the order of Type: PUR, RSL, SAL.
    const LaidOutReport shown = Lay(json, {}, QString(), {"+{SerialNo}"});
    EXPECT_EQ(shown.PageText(0).mid(0, 3),
              (QStringList{"Ledger", "Party list", "Party|Loom|Debit"}));
    // Detail 4 is left out but still summed; the RSL header and the non-SAL footers are left out.
    EXPECT_EQ(Body(shown), (QStringList{"Type PUR", "BETA MILLS|L-01|0.00", "GAMMA||0.00",
                                        "Type SAL", "ALPHA TEXTILES||100.00",
                                        "O'NEIL & SONS||250.00", "End SAL", "Total|360.00"}));
    const LaidOutReport hidden =
        Lay(json, {"PrintParty='NO'", "PrintBalance='NO'"}, QString(), {"+{SerialNo}"});
    // The suppressed "Party list" line takes up no room: the captions follow "Ledger" directly.
    // Suppressed columns do keep their place, with caption and cells blank, so Loom stays the
    // second cell.
    EXPECT_EQ(hidden.PageText(0).mid(0, 2), (QStringList{"Ledger", "|Loom|"}));
    // Details whose cells are all blank still print as "||", because only the "detail" condition
    // removes a line. The totals line has a condition of its own and is gone.
    EXPECT_EQ(Body(hidden),
              (QStringList{"Type PUR", "|L-01|", "||", "Type SAL", "||", "||", "End SAL"}));
}

TEST(ReportSuppress, ZeroIsBlankedOnlyForNumbers)
{
    RecordTable t;
    t.sourceName = QStringLiteral("qry_Z");
    t.fields = {"Value"};
    // 0.001 comes out as 0.00 under "#0.00" and is blanked there, but the column without a format
    // keeps it. The text "0" is no number: it is formatted to 0.00 and still shown.
    t.rows = {{0.0},
              {QStringLiteral("ABC")},
              {QStringLiteral("0")},
              {QStringLiteral("2010-04-01")},
              {0.001},
              {QVariant()}};
    const LaidOutReport r = Lay(R"({"source": "qry_Z", "columns": [
        {"field": "Value", "format": "#0.00", "suppressIfZero": true},
        {"field": "Value", "name": "Plain", "suppressIfZero": true}]})",
                                {}, QString(), {}, t);
    EXPECT_EQ(Body(r),
              (QStringList{"|", "ABC|ABC", "0.00|0", "2010-04-01|2010-04-01", "|0.001", "|"}));
}

// A column of texts adds up what reads as a number: a sign only first or in the exponent, so a
// date or a voucher's "SAL-12" adds nothing.
TEST(ReportTotals, TextsAddWhatReadsAsANumber)
{
    RecordTable t;
    t.sourceName = QStringLiteral("qry_T");
    t.fields = {"Value"};
    for (const char* text : {"12.5", " -3 ", "1E+2", "+4.5", "2.5e-1", "2011-04-12", "SAL-12", "7-",
                             "-", "1,000", "PARTY 9", ".5", "12 Being goods sold 12 ", "3 4"})
        t.rows.push_back({QString::fromLatin1(text)});
    // Six of the texts count: 12.5 - 3 + 100 + 4.5 + 0.25 + 0.5 = 114.75. Blanks around a number
    // are allowed, but "1,000", "7-", "3 4" and a number followed by words add nothing.
    const LaidOutReport r = Lay(R"({"source": "qry_T", "columns": [
        {"field": "Value", "format": "#0.00", "total": true}]})",
                                {}, QString(), {}, t);
    // The one column starts at the margin: the caption has a line of its own above the sum.
    EXPECT_EQ(Lines(r, {ReportLineKind::ReportTotals}).join(u'/'), QStringLiteral("Total/114.75"));
}

// A text of digits with a sign or a point reads as the same double the full parse of the text
// gives, bit for bit, in every length and place of the point (past 15 digits as well).
TEST(ReportTotals, ADecimalTextReadsAsTheFullParseReadsIt)
{
    // The fixed seed gives the same 20,000 texts on every run, so a failure can be repeated.
    std::mt19937 random(115);
    // These are the edges random texts may miss: a point at the very end, a signed zero, and
    // 9999999999999999, which lies above 2^53 and has no exact double, so it must round as the
    // full parse rounds it.
    QStringList texts = {"0",
                         "-0",
                         "+0",
                         ".5",
                         "5.",
                         "-.25",
                         "007",
                         "0.1",
                         "0.7",
                         "2.675",
                         "999999999999999",
                         "9999999999999999",
                         "123456789012.345",
                         "1.000000000000001"};
    for (int k = 0; k < 20000; ++k) {
        QString text;
        const int sign = int(random() % 3);
        if (sign > 0)
            text += sign == 1 ? u'-' : u'+';
        const int digits = 1 + int(random() % 17);
        // With 3 digits the draw is 0 to 4: 0, 1 and 2 put the point before that digit, while 3
        // and 4 are never reached by the loop and leave a whole number.
        const int point = int(random() % (digits + 2)); // past the digits: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += u'.';
            text += QChar(u'0' + char16_t(random() % 10));
        }
        texts << text;
    }
    for (const QString& text : texts) {
        bool ok = false;
        const double parsed = text.toDouble(&ok);
        // Qt's parse is the yardstick here, so a text it refuses would make the comparison
        // meaningless.
        ASSERT_TRUE(ok) << text.toStdString();
        const double read = ReportRun::ToNumber(QVariant(text));
        // The bytes are compared because == calls -0 and 0 equal, and would miss a lost sign in
        // "-0".
        EXPECT_EQ(std::memcmp(&read, &parsed, sizeof read), 0)
            << text.toStdString() << ": " << read << " against " << parsed;
    }
}

TEST(ReportTemplates, CaptionsAndLinesStandUnderTheirColumns)
{
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "formulas": {"Month1": "Apr-10", "Month2": "May-10"},
      "pageHeader": [{"columns": {"Damt": "{@Month1}", "Camt": "{@Month2}"}, "bold": true}],
      "columns": [
        {"field": "AccName", "caption": "Party", "width": 50},
        {"field": "Damt", "caption": "Dr {@Month1}", "width": 30, "format": "#0.00", "total": true},
        {"field": "Camt", "caption": "Cr {@Month2}", "width": 30, "format": "#0.00", "total": true}
      ],
      "reportFooter": [{"left": "Net", "columns": {"Camt": "{Sum(Damt)}"}}]
    })",
                                {}, "{SerialNo} <= 2");
    const LaidOutPage& page = r.pages[0];
    ASSERT_GE(page.lines.size(), 2u);
    const LaidOutLine& heading = page.lines[0];
    // A line with "columns" makes cells just for the columns it names, so Party, which is not
    // named, gives no empty cell in front.
    ASSERT_EQ(heading.cells.size(), 2u);
    EXPECT_EQ(heading.cells[0].text, QStringLiteral("Apr-10"));
    // The cells start where their columns do: the left margin of 12 plus Party's 50 mm, and for
    // Camt another 30 mm for Damt. A change of the default margin shows up here.
    EXPECT_DOUBLE_EQ(heading.cells[0].x, 12 + 50);
    EXPECT_EQ(heading.cells[0].align, ReportAlign::Right);
    EXPECT_DOUBLE_EQ(heading.cells[1].x, 12 + 80);
    EXPECT_EQ(page.lines[1].Text(), QStringLiteral("Party|Dr Apr-10|Cr May-10"));
    const QStringList footer = Lines(r, {ReportLineKind::ReportFooter});
    ASSERT_EQ(footer.size(), 1);
    // The sum of one column may stand under another: Sum(Damt) over the two selected records, 100
    // + 0, is printed in Camt's place.
    EXPECT_EQ(footer[0], QStringLiteral("Net|100.00"));
}

TEST(ReportSections, ReportHeaderFooterAndPageLinesSeeRecordSumsAndCount)
{
    RecordTable many = FixtureRecords();
    for (int i = 0; i < 150; ++i) {
        // The row is copied before it is changed and added, since push_back may move the table's
        // rows. The index stays within the first five, so each fixture record comes 30 more times.
        QVariantList row = many.rows[i % 5];
        // New serial numbers from 10 to 159 follow the fixture's 1 to 5 without repeating, so the
        // sort has one possible order and the last record of a page is certain.
        row[8] = 10 + i;
        many.rows.push_back(row);
    }
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "pageHeader": [{"left": "From {SerialNo}", "right": "b/f {Sum(Damt)}"}],
      "pageFooter": [{"left": "To {SerialNo} {AccName}", "right": "c/f {Sum(Damt)} ({Count}) "}],
      "reportHeader": [{"text": "Opening {Date:dd-mm-yy}"}],
      "reportFooter": [{"text": "{Count} records, {Sum(Damt)} debit, average {Avg(Damt)}"}],
      "columns": [{"field": "SerialNo", "width": 20}, {"field": "AccName", "width": 40},
                  {"field": "Damt", "width": 30, "format": "#0.00", "total": true}],
      "totals": {"caption": "Total of {Count}"}
    })",
                                {}, QString(), {"+{SerialNo}"}, many);
    ASSERT_GE(r.pages.size(), 2u);
    const QStringList first = r.PageText(0);
    // The page header sees the first record of its page, while the footer checked below sees the
    // last.
    EXPECT_EQ(first.value(0).section('|', 0, 0), QStringLiteral("From 1"));
    EXPECT_EQ(first.value(2), QStringLiteral("Opening 01-04-10"));
    // The footer sees the page's last record and the sums through the page.
    int lastOnPage = 0;
    double debit = 0;
    int count = 0;
    // The expected footer is worked out from the detail lines printed on the page, so the test
    // holds wherever the page breaks. On page one the sums so far equal the sums of that page; on
    // later pages they would not.
    for (const auto& line : r.pages[0].lines) {
        if (line.kind == ReportLineKind::Detail) {
            lastOnPage = line.cells[0].text.toInt();
            debit += line.cells[2].text.toDouble();
            ++count;
        }
    }
    // The footer's template ends in a blank, which would spoil the endsWith check.
    const QString footer = first.last().trimmed();
    EXPECT_TRUE(footer.startsWith(QStringLiteral("To %1 ").arg(lastOnPage)))
        << footer.toStdString();
    EXPECT_TRUE(footer.endsWith(QStringLiteral("c/f %1 (%2)").arg(debit, 0, 'f', 2).arg(count)))
        << footer.toStdString();
    const QStringList totals =
        Lines(r, {ReportLineKind::ReportTotals, ReportLineKind::ReportFooter});
    // {Count} in the totals covers the whole report: the fixture's 5 records and the 150 added.
    EXPECT_EQ(totals.value(0).section('|', 0, 0), QStringLiteral("Total of 155"));
    EXPECT_TRUE(totals.value(1).startsWith(QStringLiteral("155 records, ")));
}

TEST(ReportGroups, PageNumbersRestartForEachGroup)
{
    RecordTable many = FixtureRecords();
    for (int i = 0; i < 120; ++i)
        many.rows.push_back(many.rows[1]); // BETA MILLS fills more than one page
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
      "groups": [{"field": "AccName", "restartPageNumbers": true}],
      "columns": [{"field": "SerialNo"}]
    })",
                                {}, QString(), {}, many);
    QStringList headers;
    for (int p = 0; p < int(r.pages.size()); ++p)
        headers << r.PageText(p).value(0);
    ASSERT_EQ(headers.size(), 6);
    // {Pages} is the count of the group's own pages, so it can be filled in only after the group
    // has ended. A group also starts a new page, which gives 1 + 3 + 1 + 1 pages.
    EXPECT_EQ(headers, (QStringList{"ALPHA TEXTILES|Page 1 of 1", "BETA MILLS|Page 1 of 3",
                                    "BETA MILLS|Page 2 of 3", "BETA MILLS|Page 3 of 3",
                                    "GAMMA|Page 1 of 1", "O'NEIL & SONS|Page 1 of 1"}));
}

TEST(ReportGroups, SummaryOnlyOrderedByTotalWithClosingBalance)
{
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "summary": true,
      "groups": [{"field": "AccName", "orderBy": "Sum(Damt) ", "order": "descending",
                  "sums": ["Damt", "Camt"], "sumCaption": "{GroupNumber}. {AccName}",
                  "footer": [{"left": "Closing", "columns": {"Balance": "{Balance}"}}]}],
      "columns": [
        {"field": "Date", "width": 30},
        {"field": "Damt", "width": 25, "format": "#0.00"},
        {"field": "Camt", "width": 25, "format": "#0.00"},
        {"name": "Balance", "width": 25, "format": "#0.00",
         "running": {"add": "Damt", "subtract": "Camt"}}
      ]
    })");
    // {GroupNumber} follows the printed order, not the order of the names. BETA MILLS and GAMMA
    // tie at a debit of 0 and stay in name order. Each closing balance is the group's own debit
    // less credit: 110 for ALPHA TEXTILES rather than 250 + 110, and 0 - 75 for GAMMA.
    EXPECT_EQ(Body(r), (QStringList{"1. O'NEIL & SONS|250.00|0.00", "Closing|250.00",
                                    "2. ALPHA TEXTILES|110.00|0.00", "Closing|110.00",
                                    "3. BETA MILLS|0.00|50.50", "Closing|-50.50",
                                    "4. GAMMA|0.00|75.00", "Closing|-75.00"}));
    // Descending by the field itself.
    const LaidOutReport byName = Lay(R"({"source": "qry_Fixture", "summary": true,
      "groups": [{"field": "Type", "order": "descending", "sumCaption": "{Type} {Count}"}],
      "columns": [{"field": "Damt"}]})");
    // A group without "sums" still prints its caption in a summary, here with the number of its
    // records: 3 + 1 + 1 make the fixture's five.
    EXPECT_EQ(Body(byName), (QStringList{"SAL 3", "RSL 1", "PUR 1"}));
}

// A summary of figures alone: its sums start at the margin, leaving their captions no room at
// their left. Each caption gets a line of its own, across the page, above its sums; a caption
// with room keeps its place beside them.
TEST(ReportGroups, ACaptionWithoutRoomLeftOfItsSumsPrintsOnALineOfItsOwn)
{
    const LaidOutReport r = Lay(R"({
      "source": "qry_Fixture",
      "summary": true,
      "groups": [{"field": "Type", "sums": ["Damt", "Camt"], "sumCaption": "Total {Type}"}],
      "columns": [
        {"field": "Damt", "width": 25, "format": "#0.00", "total": true},
        {"field": "Camt", "width": 25, "format": "#0.00", "total": true}
      ],
      "totals": {"caption": "Grand Total"}
    })");
    EXPECT_EQ(Body(r), (QStringList{"Total PUR", "0.00|50.50", "Total RSL", "0.00|75.00",
                                    "Total SAL", "360.00|0.00", "Grand Total", "360.00|125.50"}));
    // A caption on its own line is given the full width between the margins. Kept to its 25 mm
    // column, a long one would be cut.
    const double printable = r.pageWidth - r.marginLeft - r.marginRight;
    for (const LaidOutLine& line : r.pages.front().lines) {
        for (const LaidOutCell& cell : line.cells) {
            if (cell.text.startsWith(QLatin1String("Total")) ||
                cell.text.startsWith(QLatin1String("Grand")))
                EXPECT_DOUBLE_EQ(cell.width, printable) << cell.text.toStdString();
        }
    }

    const LaidOutReport beside = Lay(R"({
      "source": "qry_Fixture",
      "summary": true,
      "groups": [{"field": "Type", "sums": ["Damt"], "sumCaption": "Total {Type}"}],
      "columns": [{"field": "Type", "width": 20}, {"field": "Damt", "width": 25, "format": "#0.00"}]
    })");
    // Type's 20 mm lie to the left of the first sum, which is room enough, so caption and sum
    // share one line.
    EXPECT_EQ(Body(beside), (QStringList{"Total PUR|0.00", "Total RSL|0.00", "Total SAL|360.00"}));
}

TEST(ReportWrap, LongTextsWrapInsideTheirColumn)
{
    RecordTable t = FixtureRecords();
    t.rows[0][7] = QStringLiteral("BEING GOODS SOLD AGAINST BILL NUMBER 1234 DATED 01-04-2010 "
                                  "TRANSPORT BY ROAD TO SURAT");
    const LaidOutReport r = Lay(R"({"source": "qry_Fixture", "columns": [
        {"field": "SerialNo", "width": 10}, {"field": "AgentName", "width": 30, "wrap": true},
        {"field": "Damt", "width": 20, "format": "#0.00"}]})",
                                {}, "{SerialNo} <= 2", {"+{SerialNo}"}, t);
    std::vector<const LaidOutLine*> details;
    for (const auto& line : r.pages[0].lines) {
        if (line.kind == ReportLineKind::Detail)
            details.push_back(&line);
    }
    ASSERT_EQ(details.size(), 2u);
    // A wrapped cell stays one cell of one line, its parts parted by line breaks, so a record is
    // still a single Detail line.
    const QStringList parts = details[0]->cells[1].text.split('\n');
    EXPECT_GT(parts.size(), 2);
    // Joining the parts with blanks gives the text back, so nothing is lost and the breaks fall
    // between words. This works because the text has single blanks.
    EXPECT_EQ(parts.join(' '), t.rows[0][7].toString());
    // The line is as high as its number of parts, and the next record has to start right below it,
    // or the two would print over each other.
    EXPECT_DOUBLE_EQ(details[0]->height, details[1]->height * parts.size());
    EXPECT_DOUBLE_EQ(details[1]->y, details[0]->y + details[0]->height);
}

// The lines a text breaks into: words added to the line one at a time while it fits; a word up
// to 1/0.85 of the column's width on a line of its own, whole (the renderer draws it condensed);
// a word wider than that broken where it reaches the edge; measured at 20 pixels to the mm.
QStringList WordByWord(const QString& text, double widthMm, const QFontMetricsF& metrics)
{
    const auto width = [&](const QString& s) { return metrics.horizontalAdvance(s) / 20.0; };
    QStringList out;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        // Empty parts are skipped, so blanks at the ends disappear and doubled ones count as one.
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (width(candidate) <= widthMm) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            line = word;
            // In a column of 30 mm a word of up to 30 / 0.85 = 35.3 mm stays whole. It remains the
            // current line, and a following word goes on the next one if the two do not fit
            // together.
            if (line.size() > 1 && width(line) <= widthMm / 0.85)
                continue;
            // Once a word is broken the limit is the column's width itself, without the allowance
            // for condensing. At least one letter is taken each time, so the loop ends even in a
            // column narrower than a letter.
            while (line.size() > 1 && width(line) > widthMm) {
                int fit = line.size() - 1;
                while (fit > 1 && width(line.left(fit)) > widthMm)
                    --fit;
                out << line.left(fit);
                // What is left of the broken word stays the current line, so the words after it
                // may still join it.
                line = line.mid(fit);
            }
        }
        // This also runs for an empty paragraph: two line breaks in a row give a blank line, and
        // an empty text gives one empty line rather than none.
        out << line;
    }
    return out;
}

// The font the wrapping is tried in, and its exact metrics at 20 pixels to the mm.
const QString kWrapFamily = QStringLiteral("DejaVu Sans");
constexpr double kWrapPoints = 8;

QFontMetricsF WrapMetrics()
{
    QFont font(kWrapFamily);
    // 8 points are 2.82 mm, or 56.4 pixels at this scale, rounded to 56. The reference has to
    // measure in the size the wrapper uses, or the two would break lines at different places.
    font.setPixelSize(qRound(kWrapPoints * kMmPerPoint * 20));
    return QFontMetricsF(font);
}

TEST(ReportWrap, LinesBreakWhereAddingWordByWordBreaksThemInEveryWidth)
{
    const QFontMetricsF metrics = WrapMetrics();
    const QStringList texts = {
        "INV1234 Being goods sold 1234 ",
        "  BEING GOODS  SOLD AGAINST BILL NO. 1234   DATED 01-04-2010 ",
        "TRANSPORT\nBY ROAD TO SURAT\n\nAVAIL ",
        "\nA LINE BREAK AT EITHER END\n",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW iiii WAVE To Ty",
        "PARTY 0123 TEXTILES",
        "RAMESHBHAI KANTILAL PATEL OF VILLAGE SACHIN SURAT",
        "LOOM-10025",
        "",
        " ",
    };
    // One wrapper serves every text and width, so lines remembered for one width and wrongly given
    // out for the next would show.
    TextWrapper wrapper(kWrapFamily, kWrapPoints);
    // Counted as a count of pages counts them: met for the first time (no lines made), and met
    // again and again (the memo's lines).
    TextWrapper counter(kWrapFamily, kWrapPoints);
    for (const QString& text : texts) {
        // Steps of 0.25 are exact in a double, so the loop does reach 60: 225 widths for each
        // text.
        for (double width = 4; width <= 60; width += 0.25) {
            const QStringList want = WordByWord(text, width, metrics);
            EXPECT_EQ(wrapper.Wrap(text, width), want) << text.toStdString() << " in " << width;
            // Asked again (it comes back: kept), and again (found kept), it gives the same lines,
            // and not those of the same text in the width before.
            EXPECT_EQ(wrapper.Wrap(text, width), want);
            EXPECT_EQ(wrapper.Wrap(text, width), want);
            for (int asked = 0; asked < 3; ++asked)
                EXPECT_EQ(counter.LineCount(text, width), want.size())
                    << text.toStdString() << " in " << width << " asked " << asked;
            // Counting may have kept no lines for this text; asked for them afterwards, the same
            // object must still give the right ones.
            EXPECT_EQ(counter.Wrap(text, width), want);
        }
    }
}

// A short text is kept on its line from its letters' own widths and their pairs' kerning, without
// the font's exact measure: right at its exact width and a hair either side it still breaks where
// the exact measure breaks, for letters the font kerns apart ("O-", "-J") and together ("To",
// "AV"), letters it joins into one glyph ("ffi", "fl"), and blanks at the ends or doubled.
TEST(ReportWrap, ATextNearTheColumnsWidthBreaksWhereTheExactMeasureBreaks)
{
    const QFontMetricsF metrics = WrapMetrics();
    const QStringList texts = {
        "O-O-O-O-O-O-O-O-O-O",
        "-J-J-J-J-J-J-J-J",
        "AA-Q-G-LA-SA-o-O-J",
        "PARTY 4721",
        "To Ty WAVE AVAIL Yo.",
        "i",
        "W W W W",
        "GREY CLOTH 44\" X 38\"",
        "office staff fluffy affix",
        "coffee off-fabric 1234 ",
        "  To  AVAIL  ",
    };
    for (const QString& text : texts) {
        // simplified drops the blanks that wrapping drops, so this is the width the text takes up
        // once it stands on a line.
        const double exact = metrics.horizontalAdvance(text.simplified()) / 20;
        // At the exact width the text must still fit, and 0.01 mm below it must not. The wider
        // ones have room to spare, where a text may be kept on its line without the exact measure.
        for (const double width : {exact - 0.3, exact - 0.01, exact, exact + 0.01, exact + 0.3,
                                   exact * 1.1, exact * 1.3, exact * 2}) {
            // A new wrapper for each width makes LineCount meet the text for the first time. With
            // a shared one, or with Wrap called first, the answer could come from what it
            // remembers.
            TextWrapper wrapper(kWrapFamily, kWrapPoints);
            const QStringList want = WordByWord(text, width, metrics);
            EXPECT_EQ(wrapper.LineCount(text, width), want.size())
                << text.toStdString() << " in " << width << " (exact " << exact << ")";
            EXPECT_EQ(wrapper.Wrap(text, width), want)
                << text.toStdString() << " in " << width << " (exact " << exact << ")";
        }
    }
}

} // namespace
