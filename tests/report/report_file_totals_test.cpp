// Every report file shipped, in each of its layouts, laid out over lines whose figures show their
// paise, grams and centimetres (amounts 235.59, 78.33, balances below zero, metres 100.25,
// kilograms 12.345, rates 0.333, ...): each total it prints of a column (money, metres, kilograms,
// takas and pieces) is the sum of the printed lines it stands under (a group's sums of
// its lines, the report's totals of every line, a summary's totals of its group lines). What the
// file works out itself (a calculated field summed) is worked from those figures, so a total of
// unrounded worked values shows. The reports whose lines are worked before they reach the file
// (a work table's fill, a view) are walked over a company's entries in the screens' walk of every
// report form (printed_totals_walk_test).
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportLayout.h"
#include "support/PrintedTotals.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Lines enough for a group to hold several, of every figure the walk gives.
constexpr int kPaisaLines = 5;

class ReportFileTotals : public ReportFileWalk
{
};

// A figure a summary's group line prints as it stands rather than summed ({BalanceBroughtForward}
// beside the sums): the forms write it on the group's first line alone, where the lines after it
// hold nothing, so that the report's total of it adds what each group line printed.
bool FirstLineOnly(const QString& field, const ReportDefinition& def)
{
    if (!def.summaryOnly || HoldsAText(field, def))
        return false;
    const QRegularExpression printed(
        QStringLiteral("\\{%1[:}]").arg(QRegularExpression::escape(field)),
        QRegularExpression::CaseInsensitiveOption);
    for (const ReportGroup& g : def.groups)
        for (const ReportTextLine& line : g.footer)
            for (const ReportColumnText& cell : line.cells)
                if (printed.match(cell.text).hasMatch())
                    return true;
    return false;
}

QVariant LineFigure(const QString& field, const ReportDefinition& def, int line)
{
    if (line > 0 && FirstLineOnly(field, def))
        return QVariant();
    return PaisaLineFigure(field, def, line);
}

TEST_F(ReportFileTotals, EveryPrintedTotalIsTheSumOfItsPrintedLines)
{
    QHash<QString, int> read; // totals read, by the files that print totals
    const QStringList failing = FilesFaultedInALayout(
        [&](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            const LaidOutReport report = LayOutRecords(path, kPaisaLines, &LineFigure, formulas);
            int totals = 0;
            const QStringList faults = TotalsApartFromTheirLines(report, &totals);
            if (PrintsTotalsOverLines(def))
                read[QFileInfo(path).fileName()] += totals;
            return faults;
        });
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
    QStringList unread;
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        if (it.value() == 0)
            unread << it.key();
    EXPECT_TRUE(unread.isEmpty()) << "totals not read: " << unread.join(u' ').toStdString();
    EXPECT_GT(read.size(), 150);
}

// The census itself, over a file that works its lines in calculated fields (a taka's value at the
// grey sale rate, its should-be weight at the quality's standard): the totals as the engine prints
// them add their lines; totals of the unrounded worked values (the slip the census is there to
// catch) are told in paise and in grams.
TEST_F(ReportFileTotals, TheCensusTellsATotalOfUnroundedValues)
{
    const QString path = Home() + QStringLiteral("/worked.rpt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({
  "source": "tbl_TempLoomsTakaVariation",
  "calculated": {"Worth": "{Mtrs} * {GreySaleRate}", "ShouldBe": "{Mtrs} * {ItemStdWt} / 100"},
  "groups": [{"field": "ItemName", "sums": ["ShouldBe", "Worth"],
              "sumCaption": "Quality Total : "}],
  "columns": [
    {"field": "TakaNo", "caption": "Taka No.", "width": 20},
    {"field": "Mtrs", "caption": "Mtrs", "width": 20, "format": "#0.00", "total": true},
    {"field": "ShouldBe", "caption": "Should Be", "width": 20, "format": "#0.000",
     "total": true},
    {"field": "Worth", "caption": "Amount", "width": 25, "format": "#0.00", "total": true}
  ],
  "totals": {"caption": "Grand Total : "}
})");
    }
    // Takas of 100.25, 76.40 and 33.33 m of a grey of 8.765 kg a 100 m at 2.35: should-be weights
    // of 8.787, 6.696 and 2.921 (18.404; unrounded, 18.404747), values of 235.59, 179.54 and
    // 78.33 (493.46; unrounded, 493.453).
    const auto takas = [](const QString& field, const ReportDefinition&, int r) -> QVariant {
        if (field == QLatin1String("Mtrs"))
            return std::initializer_list<double>{100.25, 76.40, 33.33}.begin()[r];
        if (field == QLatin1String("GreySaleRate"))
            return 2.35;
        if (field == QLatin1String("ItemStdWt"))
            return 8.765;
        if (field == QLatin1String("ItemName"))
            return QStringLiteral("GREY 90");
        return QStringLiteral("7");
    };
    LaidOutReport report = LayOutRecords(path, 3, takas);
    int read = 0;
    EXPECT_EQ(TotalsApartFromTheirLines(report, &read), QStringList());
    EXPECT_EQ(read, 5); // should-be and value on the group's line; these and metres on the report's

    // The same totals of the unrounded values, as a total that does not add its printed lines
    // prints them.
    int planted = 0;
    for (LaidOutPage& page : report.pages)
        for (LaidOutLine& line : page.lines) {
            if (line.kind != ReportLineKind::GroupFooter &&
                line.kind != ReportLineKind::ReportTotals)
                continue;
            for (LaidOutCell& cell : line.cells) {
                if (cell.text == QLatin1String("18.404"))
                    cell.text = QStringLiteral("18.405");
                else if (cell.text == QLatin1String("493.46"))
                    cell.text = QStringLiteral("493.45");
                else
                    continue;
                ++planted;
            }
        }
    ASSERT_EQ(planted, 4);
    EXPECT_EQ(TotalsApartFromTheirLines(report),
              (QStringList{
                  "worked.rpt: page 1, Quality Total : Should Be prints 18.405, its lines add to "
                  "18.404",
                  "worked.rpt: page 1, Quality Total : Amount prints 493.45, its lines add to "
                  "493.46",
                  "worked.rpt: page 1, Grand Total : Should Be prints 18.405, its lines add to "
                  "18.404",
                  "worked.rpt: page 1, Grand Total : Amount prints 493.45, its lines add to 493.46",
              }));
}

// An invoice's totals on its last page ({Sum(Amount)} under the amounts) are read against the
// lines of the document, from its first page on: five lines of 235.59, 78.33, 38.21, 1315.06 and
// 9444444.45 over two pages add to 9446111.64, and a total a paisa off is told.
TEST_F(ReportFileTotals, TheCensusReadsAnInvoicesTotals)
{
    LaidOutReport invoice =
        LayOutRecords(ShippedFile(QStringLiteral("129.rpt")), kPaisaLines, &LineFigure);
    int read = 0;
    EXPECT_EQ(TotalsApartFromTheirLines(invoice, &read), QStringList());
    EXPECT_EQ(read, 3); // pieces, quantity and amount
    int planted = 0;
    int page = 0;
    for (std::size_t p = 0; p < invoice.pages.size(); ++p)
        for (LaidOutLine& line : invoice.pages[p].lines)
            for (LaidOutCell& cell : line.cells)
                if (line.kind == ReportLineKind::FormText && cell.text == u"9446111.64") {
                    cell.text = QStringLiteral("9446111.63");
                    page = int(p) + 1;
                    ++planted;
                }
    ASSERT_EQ(planted, 1);
    EXPECT_EQ(TotalsApartFromTheirLines(invoice),
              QStringList{QStringLiteral("129.rpt: page %1, Amount prints 9446111.63, its lines "
                                         "add to 9446111.64")
                              .arg(page)});
}

} // namespace
