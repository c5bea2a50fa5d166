// A column's sums add its lines as they print: each line's number taken to the decimals its
// column prints it with, halves away from zero, before it is added to its group's sums and the
// report's totals. So a total of kilograms worked out on each line (a taka's should-be weight, its
// metres at the quality's standard weight) adds the grams printed above it, as a total of amounts
// adds their paise.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormat.h"
#include "support/PrintedPage.h"
#include "support/PrintedTotals.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Three takas of one quality of 8.765 kg a 100 m, as the variation report lists them: their
// metres, weighed kilograms, should-be weights and differences at full precision, and their
// values at 2.35 a metre worked to a tenth of a paisa.
RecordTable Takas()
{
    RecordTable t;
    t.sourceName = QStringLiteral("tbl_TempLoomsTakaVariation");
    t.fields = QStringList{"ItemName", "TakaNo", "Mtrs",  "Wt",     "ShouldBeWt",
                           "WtDiff",   "Amount", "Takas", "Balance"};
    const double mtrs[] = {100.25, 76.40, 33.33};
    const double wt[] = {12.345, 9.347, 4.001};
    const double balance[] = {-2260.274, 361.645, 657.535};
    for (int i = 0; i < 3; ++i) {
        const double shouldBe = mtrs[i] * 8.765 / 100;
        t.rows.push_back({QStringLiteral("GREY 90"), QString::number(i + 1), mtrs[i], wt[i],
                          shouldBe, wt[i] - shouldBe, mtrs[i] * 2.35, 2.5, balance[i]});
    }
    return t;
}

// The report laid out from a file of `folder`, which the page's readers read back.
LaidOutReport LayTakas(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("takas.rpt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({
  "source": "tbl_TempLoomsTakaVariation",
  "groups": [{"field": "ItemName", "sums": ["ShouldBeWt", "WtDiff", "Amount", "Takas", "Balance",
              "Raw"], "sumCaption": "Quality Total : "}],
  "columns": [
    {"field": "TakaNo", "caption": "Taka No.", "width": 20},
    {"field": "Mtrs", "caption": "Mtrs", "width": 20, "format": "#0.00", "total": true},
    {"field": "ShouldBeWt", "caption": "Should Be", "width": 20, "format": "#0.000",
     "total": true},
    {"field": "WtDiff", "caption": "Wt Diff.", "width": 20, "format": "#0.000", "total": true},
    {"field": "Amount", "caption": "Amount", "width": 20, "format": "#0.00", "total": true},
    {"field": "Takas", "caption": "Takas", "width": 12, "format": "#0", "total": true},
    {"field": "Balance", "caption": "Balance", "width": 25, "format": "#0.00 Dr/Cr",
     "total": true},
    {"field": "ShouldBeWt", "name": "Raw", "caption": "Raw", "width": 30, "total": true}
  ],
  "totals": {"caption": "Grand Total : "}
})");
    file.close();
    const ReportDefinition def = LoadReportDefinition(path);
    ReportFormulaValues formulas(def);
    return LayOutReport(def, formulas, Takas(), QString(), {}, QDate(2026, 1, 2));
}

TEST(ReportSumsAsPrinted, EverySummedColumnAddsItsLinesAsTheyPrint)
{
    const QTemporaryDir folder;
    const LaidOutReport report = LayTakas(folder);
    const PrintedPage page(report);
    const QStringList columns{"Taka No.", "Should Be", "Wt Diff.", "Amount", "Takas", "Balance"};
    // 8.7869125 + 6.69646 + 2.9213745 = 18.404747 kg, printed 8.787 + 6.696 + 2.921 = 18.404;
    // 3.5580875 + 2.65054 + 1.0796255 = 7.288253 kg, printed 3.558 + 2.651 + 1.080 = 7.289;
    // 235.5875 + 179.54 + 78.3255 = 493.453, printed 235.59 + 179.54 + 78.33 = 493.46; takas of
    // 2.5 print 3 each; balances of -2260.274, 361.645 and 657.535 print -2260.27, 361.65 and
    // 657.54, -1241.08 in all, where the worked balances add to -1241.094.
    EXPECT_TRUE(SameRows(page.Rows(columns),
                         {
                             "1|8.787|3.558|235.59|3|2260.27 Cr",
                             "2|6.696|2.651|179.54|3|361.65 Dr",
                             "3|2.921|1.080|78.33|3|657.54 Dr",
                             "Quality Total : ||18.404|7.289|493.46|9|1241.08 Cr",
                             "Grand Total : |18.404|7.289|493.46|9|1241.08 Cr",
                         }));
    // A column printed without a format adds what it holds.
    const std::vector<PrintedPage::Line>& lines = page.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(page.Cell(lines.back(), QStringLiteral("Raw")).toDouble(), 18.404747, 1e-9);
    EXPECT_EQ(TotalsApartFromTheirLines(report), QStringList());
}

TEST(ReportSumsAsPrinted, ANumberAsItsFormatPrintsIt)
{
    const struct
    {
        double number;
        const char* format;
        double printed;
    } cases[] = {
        {8.7869125, "#0.000", 8.787},
        {2.9213745, "#0.000", 2.921},
        {0.0005, "#0.000", 0.001},
        {-0.0005, "#0.000", -0.001},
        {235.5875, "#0.00", 235.59},
        {2.675, "#0.00", 2.68},
        {-1052.055, "#0.00", -1052.06},
        {2.5, "#0", 3},
        {-2.5, "#0", -3},
        {0.33335, "#0.0000", 0.3334},
        {-2260.274, "#0.00 Dr/Cr", -2260.27},
        {-0.004, "#0.00", 0},
        {1.23456, "", 1.23456},
        {1.23456, "date", 1.23456},
    };
    for (const auto& c : cases) {
        const double printed = AsPrinted(c.number, QString::fromLatin1(c.format));
        EXPECT_DOUBLE_EQ(printed, c.printed) << c.number << " " << c.format;
        EXPECT_FALSE(std::signbit(printed) && printed == 0) << c.number << " " << c.format;
    }
}

} // namespace
