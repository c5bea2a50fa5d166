// A report drawn page by page: each page laid out on its own, in any order, is the page the whole
// run lays out; page totals, group totals and "page N of M" stay right across page breaks, also
// where a group's header is the last line of a page; rows read packed from a data file lay out
// as the same rows given as values.
#include "ReportFixture.h"
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// A party ledger with a page header and footer that read the page's sums and numbers.
const char* kPagedLedger = R"json({
  "source": "qry_Fixture",
  "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
  "pageFooter": [{"left": "c/f {Sum(Damt)} ({Count})"}],
  "groups": [{"field": "AccName", "header": [{"text": "Account : {AccName}"}],
              "sums": ["Damt"], "sumCaption": "Total {AccName} ({Count})"}],
  "columns": [{"field": "SerialNo", "width": 20}, {"field": "AccName", "width": 40},
              {"field": "Damt", "width": 30, "format": "#0.00", "total": true},
              {"name": "Balance", "width": 30, "format": "#0.00",
               "running": {"add": "Damt", "reset": "group"}}],
  "totals": {"caption": "Grand Total"}
})json";

// `first` rows of ALPHA, then 30 of BETA; each row's debit is its serial number.
RecordTable Parties(int first)
{
    // The fixture lends its field list; only the rows are replaced, so each new row must give its
    // values in the fixture's field order: party first, debit third, serial number ninth.
    RecordTable t = FixtureRecords();
    t.rows.clear();
    for (int i = 1; i <= first + 30; ++i) {
        const QVariant null;
        // Parties(2) gives 32 rows: serials 1 and 2 for ALPHA with debits adding up to 3, and 3 to
        // 32 for BETA adding up to 525. Whole-number debits keep the sums exact, so the totals can
        // be compared as text.
        t.rows.push_back(
            {i <= first ? "ALPHA" : "BETA", "2010-04-01", double(i), 0.0, "SAL", null, 0, null, i});
    }
    return t;
}

void ExpectSamePages(const LaidOutReport& all, const ReportPages& pages, const QString& what)
{
    // The page counts must agree before anything is indexed. A failed ASSERT here returns from
    // this helper only; the calling test goes on with its next layout.
    ASSERT_EQ(pages.PageCount(), int(all.pages.size())) << what.toStdString();
    // Last to first, then the first again: each page stands on its own.
    std::vector<int> asked;
    for (int p = pages.PageCount() - 1; p >= 0; --p)
        asked.push_back(p);
    asked.push_back(0);
    for (int p : asked) {
        const LaidOutPage page = pages.Page(p);
        const LaidOutPage& expected = all.pages[std::size_t(p)];
        // The line counts are settled first because the loop below indexes both pages by the same
        // i.
        ASSERT_EQ(page.lines.size(), expected.lines.size()) << what.toStdString() << " page " << p;
        for (size_t i = 0; i < page.lines.size(); ++i) {
            // Text, kind and position are compared separately: two lines may read alike and still
            // differ in kind or in their place on the page.
            EXPECT_EQ(page.lines[i].Text(), expected.lines[i].Text()) << what.toStdString();
            EXPECT_EQ(page.lines[i].kind, expected.lines[i].kind);
            EXPECT_DOUBLE_EQ(page.lines[i].y, expected.lines[i].y);
        }
        EXPECT_EQ(page.shapes.size(), expected.shapes.size());
        EXPECT_EQ(page.charts.size(), expected.charts.size());
    }
}

TEST(ReportPages, PageAndGroupTotalsAndPageNumbersAcrossEveryBreak)
{
    const ReportDefinition def = ParseFixtureReport(kPagedLedger);
    const ReportFormulaValues formulas(def);
    // Gathered over all the layouts and checked once after the loop, since only some row counts
    // bring a header to the foot of a page.
    bool headerEndsPage = false;
    // ALPHA grows a row at a time, so that its total, BETA's header and the grand total fall on
    // every place of a page, the last line included.
    for (int first = 1; first <= 75; ++first) {
        const QString what = QStringLiteral("ALPHA with %1 rows").arg(first);
        const RecordTable rows = Parties(first);
        const LaidOutReport all = LayOutReport(def, formulas, rows, "", {}, QDate(2011, 1, 1));
        const auto pages = PageReport(def, formulas, rows, "", {}, QDate(2011, 1, 1));
        ExpectSamePages(all, *pages, what);

        const int count = int(all.pages.size());
        // The carried sum and count are declared outside the page loop and never reset, because
        // the page footer shows the figures from the report's start through its page.
        double carried = 0;
        int counted = 0;
        // A party's entry starts at 0 and 0 when it is first looked up, and keeps growing when its
        // group runs on to another page.
        std::map<QString, std::pair<double, int>> groups; // party -> debit, lines
        // Kept from page to page: a group that continues may have no header on the next page, and
        // its lines still belong to the last party named.
        QString party;
        for (int p = 0; p < count; ++p) {
            const QStringList text = all.PageText(p);
            // Only the end of the header line is compared, since the party on its left changes
            // with the page. The bar parts one cell's text from the next.
            EXPECT_TRUE(
                text.value(0).endsWith(QStringLiteral("|Page %1 of %2").arg(p + 1).arg(count)))
                << what.toStdString() << ": " << text.value(0).toStdString();
            const auto& lines = all.pages[std::size_t(p)].lines;
            const LaidOutLine* lastBody = nullptr;
            for (const LaidOutLine& line : lines) {
                // The header reads "Account : ALPHA"; the part after " : " is the party's name,
                // used as the key for its sums.
                if (line.kind == ReportLineKind::GroupHeader)
                    party = line.Text().section(QStringLiteral(" : "), 1);
                if (line.kind == ReportLineKind::Detail) {
                    // Cell 2 is the Damt column, after SerialNo and AccName. The printed text is
                    // read back, so the totals are checked against what the page shows and not
                    // against the source rows.
                    carried += line.cells[2].text.toDouble();
                    ++counted;
                    groups[party].first += line.cells[2].text.toDouble();
                    ++groups[party].second;
                }
                if (line.kind == ReportLineKind::GroupFooter) {
                    // By the time a group's footer comes, all its detail lines have been added, on
                    // earlier pages too. With two ALPHA rows the expected text is "Total ALPHA
                    // (2)|3.00".
                    const auto [debit, lines] = groups[party];
                    EXPECT_EQ(line.Text(), QStringLiteral("Total %1 (%2)|%3")
                                               .arg(party)
                                               .arg(lines)
                                               .arg(debit, 0, 'f', 2))
                        << what.toStdString();
                }
                // Page headers and footers are passed over, so that lastBody ends as the last line
                // of the report's own content on this page.
                if (line.kind != ReportLineKind::PageFooter &&
                    line.kind != ReportLineKind::PageHeader)
                    lastBody = &line;
            }
            // The last page is left out because only a header with a page after it has its group's
            // rows on the other side of a break.
            if (lastBody && lastBody->kind == ReportLineKind::GroupHeader && p + 1 < count)
                headerEndsPage = true;
            // The footer carries the sums and the count through the page.
            EXPECT_EQ(text.last(),
                      QStringLiteral("c/f %1 (%2)").arg(carried, 0, 'f', 2).arg(counted))
                << what.toStdString() << " page " << p + 1;
        }
        const int n = first + 30;
        // Counts the detail lines of all pages: a row lost or printed twice at a break would show
        // here.
        EXPECT_EQ(counted, n) << what.toStdString();
        // The grand total is the last line but one of the last page, above the page footer. The
        // debits run from 1 to n, so 31 rows give 31 * 32 / 2 = 496.00.
        EXPECT_EQ(all.PageText(count - 1).value(all.PageText(count - 1).size() - 2),
                  QStringLiteral("Grand Total|%1").arg(n * (n + 1) / 2.0, 0, 'f', 2))
            << what.toStdString();
    }
    // Without this the test could pass and never have met the case it is meant to cover.
    EXPECT_TRUE(headerEndsPage) << "no layout put a group's header last on a page";
}

TEST(ReportPages, FormsChartsWrappedAndCalculatedColumnsPageAsAWhole)
{
    RecordTable many = FixtureRecords();
    for (int i = 0; i < 140; ++i) {
        // The index i % 5 stays within the fixture's own five rows while the list grows. The row
        // is copied before it is changed and appended, so the originals stay as they were.
        QVariantList row = many.rows[i % 5];
        // The copies get serials 10 to 149, each different, so the sort by serial number leaves no
        // ties among them.
        row[8] = 10 + i;
        row[4] = QStringLiteral("A LONG NARRATION THAT WRAPS ON TO A SECOND LINE %1").arg(i);
        many.rows.push_back(row);
    }
    // Each case has something that one page cannot settle from its own rows: line heights that
    // vary with wrapping, groups on calculated values, page numbers that start again, a chart
    // after the last line.
    const struct
    {
        const char* name;
        const char* json;
    } cases[] = {
        {"wrapped column", R"json({"source": "qry_Fixture",
          "pageHeader": [{"right": "Page {Page} of {Pages}"}],
          "columns": [{"field": "SerialNo", "width": 20},
                      {"field": "Type", "width": 30, "wrap": true},
                      {"field": "Damt", "width": 30, "format": "#0.00", "total": true}]})json"},
        {"calculated fields in groups and sort", R"json({"source": "qry_Fixture",
          "calculated": {"Net": "{Damt} - {Camt}", "Side": "if {@Net} >= 0 then 'Dr' else 'Cr'"},
          "pageFooter": [{"left": "c/f {Sum(Net)}", "right": "{Pages}"}],
          "groups": [{"field": "Side", "header": [{"text": "{Side}"}], "sums": ["Net"],
                      "sumCaption": "{Side} {Count}", "newPage": true}],
          "columns": [{"field": "SerialNo", "width": 20},
                      {"field": "Net", "width": 30, "format": "#0.00", "total": true}]})json"},
        {"documents restart their numbers", R"json({"source": "qry_Fixture",
          "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
          "groups": [{"field": "AccName", "restartPageNumbers": true, "sums": ["Damt"]}],
          "reportFooter": [{"text": "{Count} records"}],
          "columns": [{"field": "SerialNo"}, {"field": "Damt", "format": "#0.00"}]})json"},
        {"chart after the lines", R"json({"source": "qry_Fixture",
          "chart": {"kind": "pie", "dateField": "Date", "valueField": "Damt", "title": "Sales"},
          "columns": [{"field": "SerialNo"}, {"field": "Damt", "format": "#0.00"}]})json"},
    };
    for (const auto& c : cases) {
        const ReportDefinition def = ParseFixtureReport(c.json);
        const ReportFormulaValues formulas(def);
        const QStringList sort = {"+{SerialNo}"};
        const LaidOutReport all = LayOutReport(def, formulas, many, "", sort, QDate(2011, 1, 1));
        // A report of a single page would compare equal without testing any break.
        ASSERT_GT(all.pages.size(), 1u) << c.name;
        ExpectSamePages(all, *PageReport(def, formulas, many, "", sort, QDate(2011, 1, 1)),
                        QString::fromLatin1(c.name));
    }
}

class ReportPagesDbTest : public ProgramFolderFixture
{
};

TEST_F(ReportPagesDbTest, PackedRowsLayOutAsTheSameRowsAsValues)
{
    const QString file = MakeCompanyFile("Co1");
    {
        // The inner scope lets go of this connection once the rows are written; the reads below
        // open the file through the connect string.
        auto cn = OpenCompanyFile("Co1");
        // Note has no declared type, so SQLite keeps each value in the type it was written with,
        // and one column holds null, text, integer, real and blob.
        cn->Execute("CREATE TABLE tbl_RptPacked (SrNo INTEGER, Name TEXT, BillDate TEXT, "
                    "Amount REAL, Qty NUMERIC, Note)");
        // The values sit at the edges of a packed form: letters beyond ASCII, a quote, an empty
        // name beside a null one, 40000 beyond 16 signed bits, -3000000000 beyond 32, and a blob
        // that starts with a zero byte.
        cn->Execute("INSERT INTO tbl_RptPacked VALUES (1, 'ALPHA', '2010-04-01', 100, 2.5, NULL), "
                    "(2, 'ßETA ÇO', '2010-06-15', 250.5, 3, 'x'), (3, 'O''NEIL', '2011-01-10', "
                    "NULL, NULL, 7), (40000, '', '2011-02-01', -0.25, 1e12, 1.5), "
                    "(5, NULL, NULL, 0, -3000000000, X'00ff')");
    }
    const ReportDefinition def = ParseReportDefinition(R"json({"source": "tbl_RptPacked",
      "calculated": {"Value": "{Amount} * {Qty}"},
      "groups": [{"field": "Name", "header": [{"text": "{Name} {BillDate}"}], "sums": ["Amount"]}],
      "columns": [{"field": "SrNo"}, {"field": "Amount", "format": "#0.00", "total": true},
                  {"field": "Qty"}, {"field": "Value", "format": "#0.00"}, {"field": "Note"}]})json",
                                                       QStringLiteral("packed.rpt"));
    const ReportFormulaValues formulas(def);
    const QString connect = OdbcConnectString("Co1", file, AppSettings::DbPassword());
    // Every row passes this selection, so all five are expected back.
    const QString selection = QStringLiteral("{tbl_RptPacked.SrNo} > 0");
    const RecordTable values = ReadDbReportSource(connect, def, formulas, selection);
    const RecordTable packed = ReadDbReportSourcePacked(connect, def, formulas, selection);
    // Makes sure the rows really came packed; otherwise the comparison below would only set plain
    // values against plain values.
    ASSERT_TRUE(packed.packed);
    EXPECT_TRUE(packed.rows.empty());
    EXPECT_EQ(packed.fields, values.fields);
    ASSERT_EQ(packed.RowCount(), 5);
    for (int i = 0; i < packed.RowCount(); ++i) {
        const QVariantList a = packed.Row(i), b = values.Row(i);
        ASSERT_EQ(a.size(), b.size());
        for (int c = 0; c < a.size(); ++c) {
            // Nulls are compared apart from the text, because a null and an empty string both turn
            // into an empty text.
            EXPECT_EQ(a[c].isNull(), b[c].isNull()) << i << ' ' << c;
            EXPECT_EQ(a[c].toString(), b[c].toString()) << i << ' ' << c;
        }
    }
    // The rows were written as 1, 2, 3, 40000, 5, which is in order neither upwards nor downwards,
    // so the sort cannot be met by reading them as stored.
    const QStringList sort = {"-{tbl_RptPacked.SrNo}"};
    const LaidOutReport fromValues =
        LayOutReport(def, formulas, values, selection, sort, QDate(2011, 1, 1));
    // The values laid out as a whole run are set against pages drawn from the packed rows, so the
    // packed reading and the paging must both agree.
    ExpectSamePages(fromValues,
                    *PageReport(def, formulas, packed, selection, sort, QDate(2011, 1, 1)),
                    QStringLiteral("packed"));
}

} // namespace
