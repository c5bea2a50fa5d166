// Every report file shipped, in each of its layouts (as it prints by default, and with every
// switch the forms set on it the other way), laid out over one record of its source in a new
// company, every field holding the widest figure a busy firm prints for what it is: no figure on
// any page is cut or shortened with an ellipsis, at the preview's 100 % nor in the PDF. The values
// are those of WidestValues.h. A figure is a word of a cell's text that holds a digit; a name cut
// after its figures leaves them whole, and a column caption is not a figure.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportRenderer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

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
    const struct
    {
        const char* where;
        double pixelsPerMm;
    } scales[] = {{"preview", 96 / 25.4}, {"PDF", 300 / 25.4}};
    QStringList cut;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const auto& scale : scales)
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

} // namespace
