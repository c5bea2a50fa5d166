// Every report file shipped, in each of its layouts, prints a rate as the entries keep it, to the
// three decimals of kRateDecimals: a carton, a bill line, an order, a taka or a loom at 0.333
// prints 0.333, so that its quantity times the printed rate is the amount printed beside it
// (25.47 kg at 0.333 is 8.48; at a printed 0.33 it would read 8.41). A column prints a rate when
// the field it shows is named as one (...Rate, ...LabourCost); every line of the walk holds 0.333
// there, and every figure of such a column on a line must read it. A summary prints no lines, and
// a rate is no sum.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportLayout.h"
#include "shell/helpers/NumberFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double kRate = 0.333;

// True when the field holds a rate: the price of a unit (Rate, SaleRate, GreySaleRate, WorkerRate)
// or a labour cost per metre, taka or beam.
bool NamedAsARate(const QString& field)
{
    static const QRegularExpression rate(QStringLiteral("(Rate|LabourCost)$"));
    return rate.match(field).hasMatch();
}

QVariant RateLine(const QString& field, const ReportDefinition& def, int line)
{
    return NamedAsARate(field) ? QVariant(kRate) : PaisaLineFigure(field, def, line);
}

// The cells of the laid-out report that print a rate column and do not read 0.333 to at least
// three decimals ("0.3330" of a four-decimal column reads it); `read` counts those that do.
QStringList RatesCut(const LaidOutReport& report, const ReportDefinition& def, int& read)
{
    // 0.333 as the rates print it, and to any further decimals that are 0.
    static const QRegularExpression kept(
        QStringLiteral("(^|\\s)%1(0*)($|\\s)").arg(QRegularExpression::escape(RateText(kRate))));
    QStringList cut;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const LaidOutLine& line : report.pages[p].lines) {
            if (line.kind != ReportLineKind::Detail)
                continue;
            for (const LaidOutCell& cell : line.cells) {
                if (cell.column < 0 || cell.column >= int(def.columns.size()))
                    continue;
                const ReportColumn& col = def.columns[std::size_t(cell.column)];
                if (!NamedAsARate(col.field) || cell.text.trimmed().isEmpty())
                    continue;
                if (kept.match(cell.text).hasMatch())
                    ++read;
                else
                    cut << QStringLiteral("%1: page %2, column %3 prints %4 for %5")
                               .arg(QFileInfo(report.fileName).fileName())
                               .arg(p + 1)
                               .arg(col.name, cell.text, RateText(kRate));
            }
        }
    return cut;
}

class ReportFileRates : public ReportFileWalk
{
protected:
    static constexpr int kLines = 3;
};

TEST_F(ReportFileRates, EveryRateColumnPrintsTheThreeDecimalsARateKeeps)
{
    QHash<QString, int> read; // rates read, by the files that have a column of one
    const QStringList failing = FilesFaultedInALayout(
        [&](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            bool printsRates = false; // on its lines
            if (def.summaryOnly)
                return QStringList();
            for (const ReportColumn& col : def.columns)
                printsRates = printsRates || NamedAsARate(col.field);
            if (!printsRates)
                return QStringList();
            int cells = 0;
            const QStringList cut =
                RatesCut(LayOutRecords(path, kLines, &RateLine, formulas), def, cells);
            read[QFileInfo(path).fileName()] += cells;
            return cut;
        });
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
    QStringList unread;
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        if (it.value() == 0)
            unread << it.key();
    EXPECT_TRUE(unread.isEmpty()) << "rates not read: " << unread.join(u' ').toStdString();
    // The yarn carton registers, the order book and the loom and item lists among them.
    for (const char* file : {"228.rpt", "241.rpt", "252.rpt", "160.rpt", "itemmasterlist.rpt"})
        EXPECT_GT(read.value(QString::fromLatin1(file)), 0) << file;
}

// The census tells a rate printed to two decimals from one printed as kept, over a file of its own.
TEST_F(ReportFileRates, TheCensusTellsARateCutToTwoDecimals)
{
    const QString path = Home() + QStringLiteral("/cartons.rpt");
    const auto write = [&](const char* format) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(R"({
  "source": "tbl_TempLoomsYarnCartonWiseBal",
  "columns": [
    {"field": "CartonNo", "caption": "Carton No.", "width": 20},
    {"field": "NetWt", "caption": "Net Wt.", "width": 20, "format": "#0.000"},
    {"field": "Rate", "caption": "Rate", "width": 20, "format": ")") +
                   format + R"("},
    {"field": "Amount", "caption": "Amount", "width": 25, "format": "#0.00"}
  ]
})");
    };
    int read = 0;
    write("#0.00");
    const LaidOutReport two = LayOutRecords(path, 1, &RateLine);
    EXPECT_EQ(RatesCut(two, LoadReportDefinition(path), read),
              QStringList{"cartons.rpt: page 1, column Rate prints 0.33 for 0.333"});
    EXPECT_EQ(read, 0);
    write("#0.000");
    const LaidOutReport three = LayOutRecords(path, 1, &RateLine);
    EXPECT_EQ(RatesCut(three, LoadReportDefinition(path), read), QStringList());
    EXPECT_EQ(read, 1);
}

} // namespace
