// Laying out a report: groups with their sums, running totals, report totals, sort fields,
// formula substitution, paging and the errors that stop a run.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Parses the ledger report anew for each run and applies the settings in the order given, then
// lays out with a fixed date so the results do not depend on the day the tests run. A ReportError
// from either step passes through to the caller, which the error cases below rely on.
LaidOutReport LayOut(const QStringList& formulaSettings, const QString& selection = QString(),
                     const QStringList& sortFields = {},
                     const RecordTable& records = FixtureRecords())
{
    const ReportDefinition def = ParseFixtureReport(LedgerReportJson());
    ReportFormulaValues formulas(def);
    for (const QString& s : formulaSettings)
        formulas.Apply(s);
    return LayOutReport(def, formulas, records, selection, sortFields, QDate(2011, 1, 1));
}

// Joins the body of all pages into one list. Rules, page headers, page footers and column captions
// are dropped; group headers, details, sums and the report total stay, so a page break leaves no
// trace in the list and the grand total comes last.
QStringList BodyLines(const LaidOutReport& r)
{
    QStringList out;
    for (const auto& page : r.pages) {
        for (const auto& line : page.lines) {
            if (!line.rule && line.kind != ReportLineKind::PageHeader &&
                line.kind != ReportLineKind::PageFooter &&
                line.kind != ReportLineKind::ColumnCaptions)
                out << line.Text();
        }
    }
    return out;
}

TEST(ReportLayout, GroupsSortWithSumsRunningBalanceAndTotals)
{
    const LaidOutReport r = LayOut({"Title='Shree Textiles'"}, QString(), {"-{qry_Fixture.Date}"});
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.recordCount, 5);
    // Groups come in name order without regard to case ("ALPHA" and "alpha" are one group);
    // within a group the sort field (date, descending) orders the lines.
    const QStringList expected = {
        "Account : alpha textiles",
        "31-Mar-11|SAL|10.00||10.00",
        "01-Apr-10|SAL|100.00||110.00",
        "Total alpha textiles (2)|110.00|0.00",
        "Account : BETA MILLS",
        "15-Apr-10|PUR||50.50|-50.50",
        "Total BETA MILLS (1)|0.00|50.50",
        "Account : GAMMA",
        "01-Apr-11|RSL||75.00|-75.00",
        "Total GAMMA (1)|0.00|75.00",
        "Account : O'NEIL & SONS",
        "02-May-10|SAL|250.00||250.00",
        "Total O'NEIL & SONS (1)|250.00|0.00",
        "Grand Total|360.00|125.50",
    };
    // The balance is debit less credit and starts again in each group: alpha runs 10.00, then 10 +
    // 100 = 110.00, while BETA begins at -50.50. An amount of zero leaves an empty cell in a
    // detail line, hence the double bar, but prints as 0.00 in a total. The grand total adds the
    // groups: 110 + 250 = 360.00 and 50.50 + 75 = 125.50.
    EXPECT_EQ(BodyLines(r), expected);
    const QStringList page = r.PageText(0);
    EXPECT_EQ(page.value(0), QStringLiteral("Shree Textiles"));
    // Only Title was set, so this text is what the header prints when SubHeader gets no setting.
    EXPECT_EQ(page.value(1), QStringLiteral("(All Parties)|Page 1 of 1"));
    EXPECT_EQ(page.value(2), QStringLiteral("Date|Type|Debit|Credit|Balance"));
}

TEST(ReportLayout, FormulasAreMatchedByNameWhateverTheSlot)
{
    // Slot order does not matter, an empty slot is ignored, a value keeps its inner quotes.
    const LaidOutReport r =
        LayOut({"", "SubHeader='(From 01-Apr-10 to 31-Mar-11)'", "", "Title='O'Neil's Mills'"});
    const QStringList page = r.PageText(0);
    EXPECT_EQ(page.value(0), QStringLiteral("O'Neil's Mills"));
    EXPECT_EQ(page.value(1), QStringLiteral("(From 01-Apr-10 to 31-Mar-11)|Page 1 of 1"));
}

TEST(ReportLayout, SelectionAndAscendingSortWithoutGroups)
{
    ReportDefinition def = ParseFixtureReport(LedgerReportJson());
    // With no groups left there is nothing to restart the balance or to order the rows before the
    // sort field does.
    def.groups.clear();
    ReportFormulaValues formulas(def);
    const LaidOutReport r =
        LayOutReport(def, formulas, FixtureRecords(), "{qry_Fixture.Type} = 'SAL'",
                     {"+{qry_Fixture.Damt}", ""}, QDate(2011, 1, 1));
    // The debits rise 10, 100, 250 and the balance runs on across accounts: 10, 110, 360. The rows
    // the selection leaves out add nothing to the grand total, so its credit is 0.00. The empty
    // second sort field is ignored.
    EXPECT_EQ(BodyLines(r),
              (QStringList{"31-Mar-11|SAL|10.00||10.00", "01-Apr-10|SAL|100.00||110.00",
                           "02-May-10|SAL|250.00||360.00", "Grand Total|360.00|0.00"}));
}

TEST(ReportLayout, PagesBreakWithHeaderAndPageNumbersOnEveryPage)
{
    RecordTable many = FixtureRecords();
    // A copy, not a reference: the rows it is taken from are cleared on the next line.
    const QVariantList row = many.rows[0];
    many.rows.clear();
    for (int i = 0; i < 300; ++i)
        many.rows.push_back(row);
    const LaidOutReport r = LayOut({"Title='T'"}, QString(), {}, many);
    // More than three pages, so that some pages are neither the first nor the last.
    ASSERT_GT(r.pages.size(), 3u);
    const int pages = int(r.pages.size());
    int details = 0;
    for (int p = 0; p < pages; ++p) {
        const QStringList text = r.PageText(p);
        EXPECT_EQ(text.value(1),
                  QStringLiteral("(All Parties)|Page %1 of %2").arg(p + 1).arg(pages));
        for (const auto& line : r.pages[p].lines) {
            if (line.kind == ReportLineKind::Detail) {
                ++details;
                // The lower edge of each detail must stay 10 above the foot of the page; the small
                // allowance absorbs floating-point rounding.
                EXPECT_LE(line.y + line.height, r.pageHeight - 10 + 1e-6);
            }
        }
    }
    EXPECT_EQ(details, 300);
    // 300 copies of a row with a debit of 100 make 30000.00, so the total is summed through the
    // page breaks.
    EXPECT_EQ(BodyLines(r).last(), QStringLiteral("Grand Total|30000.00|0.00"));
}

TEST(ReportLayout, NewPagePerGroupAndBarChartByMonth)
{
    QByteArray json = LedgerReportJson();
    // The report is changed by replacing text, which does nothing if the text is not found; the
    // page count below would then give it away.
    json.replace("\"sumCaption\"", "\"newPage\": true, \"sumCaption\"");
    json.replace("\"totals\"",
                 "\"chart\": {\"kind\": \"bar\", \"dateField\": \"Date\", \"valueField\": "
                 "\"Damt\", \"title\": \"Monthly Sales\"}, \"totals\"");
    const ReportDefinition def = ParseFixtureReport(json);
    ReportFormulaValues formulas(def);
    const LaidOutReport r =
        LayOutReport(def, formulas, FixtureRecords(), "", {}, QDate(2011, 1, 1));
    ASSERT_EQ(r.pages.size(), 5u); // four groups, then the chart
    EXPECT_TRUE(r.PageText(1).contains("Account : BETA MILLS"));
    ASSERT_EQ(r.pages[4].charts.size(), 1u);
    const LaidOutChart& chart = r.pages[4].charts[0];
    QStringList labels;
    std::vector<double> values;
    for (const auto& item : chart.items) {
        labels << item.label;
        values.push_back(item.value);
    }
    // The months stand in order of date, not of label or account. Months without a row, such as
    // Jun-10, get no bar.
    EXPECT_EQ(labels, (QStringList{"Apr-10", "May-10", "Mar-11", "Apr-11"}));
    // Only debits are charted: Apr-10 is 100 without BETA's credit of 50.50, and Apr-11, which has
    // a credit alone, still has its bar with the value 0.
    EXPECT_EQ(values, (std::vector<double>{100, 250, 10, 0}));
    EXPECT_GT(chart.items[1].bar.height(), chart.items[0].bar.height());
}

// A page a date within each account: an account's name prints above its first date's lines on
// the page that date starts, never at the foot of the page before.
TEST(ReportLayout, AnInnerGroupsNewPageTakesTheOuterGroupsHeaderAlong)
{
    QByteArray json = LedgerReportJson();
    // The replaced text ends with the brace that closes the account group, so the date group is
    // added after it as the inner one.
    json.replace("\"sumCaption\": \"Total {AccName} ({Count})\"}",
                 "\"sumCaption\": \"Total {AccName} ({Count})\"}, {\"field\": \"Date\", "
                 "\"newPage\": true}");
    const ReportDefinition def = ParseFixtureReport(json);
    // Stops here if the replacement found nothing to replace, before the pages are compared.
    ASSERT_EQ(def.groups.size(), 2u);
    ReportFormulaValues formulas(def);
    const LaidOutReport r =
        LayOutReport(def, formulas, FixtureRecords(), "", {}, QDate(2011, 1, 1));
    // A date a page; the two dates of ALPHA TEXTILES (its name in either case) on two pages.
    const std::vector<QStringList> pages = {{"Account : ALPHA TEXTILES", "detail"},
                                            {"detail"},
                                            {"Account : BETA MILLS", "detail"},
                                            {"Account : GAMMA", "detail"},
                                            {"Account : O'NEIL & SONS", "detail"}};
    ASSERT_EQ(r.pages.size(), pages.size());
    for (size_t p = 0; p < r.pages.size(); ++p) {
        QStringList body;
        for (const auto& line : r.pages[p].lines) {
            if (line.kind == ReportLineKind::GroupHeader)
                body << line.Text();
            else if (line.kind == ReportLineKind::Detail)
                body << QStringLiteral("detail");
        }
        EXPECT_EQ(body, pages[p]) << "page " << p + 1;
    }
}

// One run that must fail: the arguments for LayOut and the text its error must contain.
struct LayoutError
{
    QStringList formulas;
    QString selection;
    QStringList sortFields;
    // Looked for within the error's message, so it may be just a part of it.
    QString message;
};

TEST(ReportLayout, ErrorsNameTheFileAndTheName)
{
    const std::vector<LayoutError> cases = {
        {{"Nonsense='x'"}, "", {}, "Report file 48.rpt has no formula named Nonsense."},
        {{"Title"},
         "",
         {},
         "Report file 48.rpt: the formula setting \"Title\" has no name and value"},
        {{}, "{@Nonsense}={@Nonsense}", {}, "unknown formula {@Nonsense}"},
        {{},
         "",
         {"+{qry_Fixture.Missing}"},
         "Report file 48.rpt: the field qry_Fixture.Missing (sort field)"},
        {{}, "", {"{qry_Fixture.Date}"}, "the sort field \"{qry_Fixture.Date}\" cannot be read"},
    };
    for (const auto& c : cases) {
        try {
            LayOut(c.formulas, c.selection, c.sortFields);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message.toStdString();
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << e.Message().toStdString();
        }
    }
    // A report file naming a field its source does not have.
    QByteArray json = LedgerReportJson();
    // Renames the field of a column only in the report file; the records keep Type, so the file
    // parses and the error comes from the layout.
    json.replace("{\"field\": \"Type\"", "{\"field\": \"VoucherType\"");
    const ReportDefinition def = ParseFixtureReport(json);
    ReportFormulaValues formulas(def);
    try {
        LayOutReport(def, formulas, FixtureRecords(), "", {});
        ADD_FAILURE() << "no error for a missing field";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Report file 48.rpt: the field VoucherType (column VoucherType) "
                                 "is not in the record source qry_Fixture."));
    }
    // A malformed report file names the key.
    try {
        ParseFixtureReport(
            R"({"source": "qry_Fixture", "columns": [{"field": "Date", "width": "wide"}]})");
        ADD_FAILURE() << "no error for a bad width";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Message().contains("columns[0].width")) << e.Message().toStdString();
    }
}

} // namespace

namespace {

// Every report file shipped in RPTFILES reads without an error.
TEST(ReportFiles, EveryShippedFileParses)
{
    const QDir dir(RuvoSourceDir() + QStringLiteral("/rptfiles"));
    const QStringList files = dir.entryList({"*.rpt"}, QDir::Files);
    // Without this, a wrong or empty folder would pass, since the loop would have nothing to read.
    EXPECT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        try {
            LoadReportDefinition(dir.filePath(f));
        } catch (const ReportError& e) {
            // Caught inside the loop, so one run names every file that fails with a ReportError.
            ADD_FAILURE() << e.Message().toStdString();
        }
    }
}

// Every example of the file-format description reads: whole files as they stand, fragments
// inside a file that has a source and a column.
TEST(ReportFiles, EveryExampleOfTheDescriptionParses)
{
    QFile readme(RuvoSourceDir() + QStringLiteral("/rptfiles/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    int examples = 0;
    for (int at = text.indexOf("```json\n"); at >= 0; at = text.indexOf("```json\n", at)) {
        // Skips the eight characters of the opening fence, its line break included.
        const int from = at + 8;
        const int to = text.indexOf("```", from);
        // A block that is never closed gives -1 here and ends the test, instead of taking the rest
        // of the text as one example.
        ASSERT_GT(to, from);
        QString block = text.mid(from, to - from).trimmed();
        // A fragment such as "totals": {...} is put after a source and a column and closed with a
        // brace, which makes it a whole report.
        if (!block.startsWith('{'))
            block = R"({"source": "qry_Example", "columns": [{"field": "A"}], )" + block + '}';
        try {
            // The number goes up before parsing, so a failing example is counted too and its name
            // carries its place in the description.
            ParseReportDefinition(block.toUtf8(),
                                  QStringLiteral("README example %1").arg(++examples));
        } catch (const ReportError& e) {
            ADD_FAILURE() << e.Message().toStdString() << "\n" << block.toStdString();
        }
        // Goes on after the closing fence, so the next search starts outside this block.
        at = to + 3;
    }
    // Guards against a search that finds few or no examples, which would otherwise pass.
    EXPECT_GT(examples, 10);
}

} // namespace
