// Every report file shipped, in each of its layouts (as it prints by default, and with every
// switch the forms set on it the other way), laid out in a new company over one record of the
// widest figures and names a busy firm prints (WidestValues.h) with the longest headings the forms
// write: every cell of every page, its column captions, sums, totals and page lines included,
// lies between the margins of its paper, where the preview and the PDF draw it. A cell that
// reaches past the right margin prints its figure off the paper's printable width, or not at all.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Less than this past a margin is the rounding of the column widths' sum.
constexpr double kMarginSlackMm = 0.05;

// The cells of the report that stand past a margin: "page 1, Value: "-12345678.99" 22.0 mm past
// the right margin".
QStringList CellsPastTheMargins(const LaidOutReport& report, const ReportDefinition& def)
{
    const double left = report.marginLeft, right = report.pageWidth - report.marginRight;
    QStringList past;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const LaidOutLine& line : report.pages[p].lines)
            for (const LaidOutCell& cell : line.cells) {
                const double over = std::max(cell.x + cell.width - right, left - cell.x);
                if (over <= kMarginSlackMm)
                    continue;
                const QString where = cell.column >= 0 && cell.column < int(def.columns.size())
                                          ? def.columns[std::size_t(cell.column)].name
                                          : QStringLiteral("a text over the line");
                const QString fault =
                    QStringLiteral("page %1, %2: \"%3\" %4 mm past the %5 margin")
                        .arg(p + 1)
                        .arg(where, cell.text.left(40))
                        .arg(over, 0, 'f', 1)
                        .arg(cell.x + cell.width - right > 0 ? QStringLiteral("right")
                                                             : QStringLiteral("left"));
                if (!past.contains(fault))
                    past << fault;
            }
    return past;
}

class ReportFileMargins : public ReportFileWalk
{
};

TEST_F(ReportFileMargins, EveryCellOfEveryReportFileLiesInsideItsPage)
{
    ASSERT_FALSE(ShippedFiles().isEmpty());
    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            const LaidOutReport report =
                LayOut(path, WidestFigure, WithLongestHeadings(formulas), kWidestDay);
            QStringList faults = CellsPastTheMargins(report, def);
            for (QString& fault : faults)
                fault.prepend(QFileInfo(path).fileName() + QStringLiteral(": "));
            return faults;
        });
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
}

// The check itself: a column laid out past the right margin of a portrait A4 page is told, with
// how far it reaches; the same columns a little narrower are not.
TEST_F(ReportFileMargins, ACellPastTheRightMarginIsTold)
{
    const QString path = Home() + QStringLiteral("/wide.rpt");
    const auto write = [&](int valueWidth) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(R"({
  "source": "tbl_TempItemLedger",
  "page": {"size": "A4", "orientation": "portrait", "margins": 10, "fontSize": 8},
  "columns": [
    {"field": "ItemName", "caption": "Item", "width": 150},
    {"field": "BalanceAmount", "caption": "Value", "width": %1, "format": "#0.00",
     "total": true}
  ],
  "totals": {"caption": "Total"}
})")
                       .arg(valueWidth)
                       .toUtf8());
    };
    const auto value = [](const QString& field, const ReportDefinition&) -> QVariant {
        return field == QLatin1String("BalanceAmount") ? QVariant(-10669690.25)
                                                       : QVariant(QStringLiteral("GREY 90"));
    };
    write(62);
    const ReportDefinition def = LoadReportDefinition(path);
    const QStringList past = CellsPastTheMargins(LayOut(path, value), def);
    EXPECT_TRUE(past.contains(
        QStringLiteral("page 1, BalanceAmount: \"-10669690.25\" 22.0 mm past the right margin")))
        << past.join(u'\n').toStdString();
    write(40);
    EXPECT_EQ(CellsPastTheMargins(LayOut(path, value), LoadReportDefinition(path)), QStringList());
}

} // namespace
