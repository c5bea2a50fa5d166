// Every report file shipped, in each of its layouts, laid out over lines whose figures show their
// paise (amounts 235.59, 78.33, balances below zero, metres 100.25, rates 0.333, ...): each total
// it prints of a money column is the sum of the printed lines it stands under (a group's sums of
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

// A report file that prints a total of a money column over lines (a column's total or a group's
// sums printed to the paisa; in a summary, the sums of a group around its lines): the census
// must read its totals.
bool TotalsMoney(const ReportDefinition& def)
{
    if (def.form.present || def.crossTab.present)
        return false;
    // A summary's innermost group that sums prints its lines.
    int lines = -1;
    for (int g = 0; g < int(def.groups.size()); ++g)
        if (def.summaryOnly && !def.groups[size_t(g)].sums.isEmpty())
            lines = g;
    for (const ReportColumn& col : def.columns) {
        if (!col.format.startsWith(QLatin1String("#0.00")) ||
            col.format.startsWith(QLatin1String("#0.000")))
            continue;
        if (col.total)
            return true;
        for (int g = 0; g < int(def.groups.size()); ++g)
            if (g != lines && def.groups[size_t(g)].sums.contains(col.name, Qt::CaseInsensitive))
                return true;
    }
    return false;
}

TEST_F(ReportFileTotals, EveryPrintedMoneyTotalIsTheSumOfItsPrintedLines)
{
    QHash<QString, int> read; // totals read, by the files that print money totals
    const QStringList failing = FilesFaultedInALayout(
        [&](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            const LaidOutReport report = LayOutRecords(path, kPaisaLines, &LineFigure, formulas);
            int totals = 0;
            const QStringList faults = TotalsApartFromTheirLines(report, &totals);
            if (TotalsMoney(def))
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

// The census itself: a total of the unrounded worked values (the slip it is there to catch), and
// one that adds its lines, read from a file that works its line in a calculated field.
TEST_F(ReportFileTotals, TheCensusTellsATotalOfUnroundedValues)
{
    const QString path = Home() + QStringLiteral("/worked.rpt");
    const auto write = [&](const char* amount) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(R"({
  "source": "tbl_TempLoomsTakaVariation",
  "calculated": {"Worth": ")") +
                   amount + R"("},
  "groups": [{"field": "ItemName", "sums": ["Worth"], "sumCaption": "Quality Total : "}],
  "columns": [
    {"field": "TakaNo", "caption": "Taka No.", "width": 20},
    {"field": "Mtrs", "caption": "Mtrs", "width": 20, "format": "#0.00", "total": true},
    {"field": "Worth", "caption": "Amount", "width": 25, "format": "#0.00", "total": true}
  ],
  "totals": {"caption": "Grand Total : "}
})");
    };
    // Three takas of 100.25 m at 2.35: 235.59 each.
    const auto takas = [](const QString& field, const ReportDefinition&, int) -> QVariant {
        if (field == QLatin1String("Mtrs"))
            return 100.25;
        if (field == QLatin1String("GreySaleRate"))
            return 2.35;
        if (field == QLatin1String("ItemName"))
            return QStringLiteral("GREY 90");
        return QStringLiteral("7");
    };
    write("{Mtrs} * {GreySaleRate}");
    const QStringList apart = TotalsApartFromTheirLines(LayOutRecords(path, 3, takas));
    EXPECT_EQ(apart, (QStringList{
                         "worked.rpt: page 1, Quality Total : Amount prints 706.76, its lines add "
                         "to 706.77",
                         "worked.rpt: page 1, Grand Total : Amount prints 706.76, its lines add to "
                         "706.77",
                     }));
    write("Round({Mtrs} * {GreySaleRate}, 2)");
    int read = 0;
    EXPECT_EQ(TotalsApartFromTheirLines(LayOutRecords(path, 3, takas), &read), QStringList());
    EXPECT_EQ(read, 3); // the amount on the group's line, metres and amount on the report's
}

} // namespace
