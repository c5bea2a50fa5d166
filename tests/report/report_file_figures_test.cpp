// Every report file shipped, in each of its layouts (as it prints by default, and with every
// switch the forms set on it the other way), laid out in a new company, shows every figure whole,
// at the preview's 100 % and in the PDF: no figure on any page is cut or shortened with an
// ellipsis. Laid out over one record whose every field holds the widest figure a busy firm prints
// for what it is (WidestValues.h), and over a busy year's lines, whose totals reach the year's. A
// figure is a word of a cell's text that holds a digit; a name cut after its figures leaves them
// whole, and a column caption is not a figure.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportRenderer.h"
#include "support/PrintedPage.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The figures a text prints: its words that hold a digit ("-12345678.99", "28-May-26", "(1").
QStringList Figures(const QString& text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QStringList figures;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (word.contains(digit))
            figures << word;
    return figures;
}

// The figures of every page that are not shown whole, at each of the scales the report is drawn
// at: a name cut after its figures leaves them whole.
QStringList CutFigures(const LaidOutReport& report, const ReportDefinition& def)
{
    QStringList cut;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const DrawnScale& scale : kDrawnScales)
            for (const CutCell& cell : CutCellsShown(report, report.pages[p], scale.pixelsPerMm)) {
                if (cell.caption)
                    continue;
                const QStringList shown = cell.shown.split(u' ', Qt::SkipEmptyParts);
                for (const QString& figure : Figures(cell.text))
                    if (!shown.contains(figure))
                        cut << QStringLiteral("page %1 (%2): \"%3\" of \"%4\" in %5 mm%6")
                                   .arg(p + 1)
                                   .arg(QString::fromLatin1(scale.where), figure, cell.text)
                                   .arg(cell.width, 0, 'f', 1)
                                   .arg(cell.column >= 0 && cell.column < int(def.columns.size())
                                            ? QStringLiteral(" (column %1)")
                                                  .arg(def.columns[std::size_t(cell.column)].name)
                                            : QString());
            }
    return cut;
}

class ReportFileFigures : public ReportFileWalk
{
protected:
    // A field's value on a line of a busy year (YearLineFigure), worked out once a field, as every
    // line holds the same; but a cross-tab's lines stand each in a column of its own, a machine's:
    // a day's doff of one machine is no year's, and its cells and each machine's total hold a
    // line's figure, its Total column and its totals line the year's.
    static RecordValue YearLine()
    {
        auto values = std::make_shared<QHash<QString, QVariant>>();
        return [values](const QString& field, const ReportDefinition& d, int line) {
            auto it = values->find(field);
            if (it == values->end())
                it = values->insert(field, YearLineFigure(field, d));
            if (d.crossTab.present &&
                field.compare(d.crossTab.columnField, Qt::CaseInsensitive) == 0)
                return QVariant(QStringLiteral("%1 %2").arg(it->toString()).arg(line + 1));
            return *it;
        };
    }
};

TEST_F(ReportFileFigures, EveryReportFilePrintsTheWidestFiguresWhole)
{
    ASSERT_FALSE(ShippedFiles().isEmpty());
    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            return CutFigures(LayOut(path, WidestFigure, formulas, kWidestDay), def);
        });
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
}

// The same files laid out over a busy year's lines, all of one group: every group's and the
// report's totals, and every running sum, reach the year's (kilograms 9,999,999.900, metres
// 9,999,999.00) and print whole at both scales.
TEST_F(ReportFileFigures, EveryReportFilePrintsAYearsTotalsWhole)
{
    // The lines reach the year's totals: the registers of yarn received and of beams with the
    // jobworkers.
    const struct
    {
        const char* file;
        const char* column;
        const char* total;
    } years[] = {{"157.rpt", "Net Wt.", "9999999.900"}, {"136.rpt", "Mtrs", "9999999.00"}};
    for (const auto& year : years) {
        const PrintedPage page(LayOutRecords(ShippedFile(QString::fromLatin1(year.file)),
                                             kYearLines, YearLine(), {}, kWidestDay));
        const auto totals =
            std::find_if(page.Lines().begin(), page.Lines().end(), [](const auto& line) {
                return line.kind == ReportLineKind::ReportTotals;
            });
        ASSERT_NE(totals, page.Lines().end()) << year.file;
        EXPECT_EQ(page.Cell(*totals, QString::fromLatin1(year.column)),
                  QString::fromLatin1(year.total));
    }

    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            return CutFigures(LayOutRecords(path, kYearLines, YearLine(), formulas, kWidestDay),
                              def);
        });
    EXPECT_TRUE(failing.isEmpty())
        << failing.size() << " files: " << failing.join(u' ').toStdString();
}

} // namespace
