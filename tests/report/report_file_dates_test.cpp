// Every report file shipped, laid out over one record of its source in a new company, every field
// named as a date (…Date, …Dt, Dated) holding 28 May 2026: each date the first page prints reads
// "28-May-26", the short date format the program sets, whole in its place; never the stored
// "2026-05-28", nor "28-05-26" or "28-05-2026".
#include "ReportFileWalk.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportRenderer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The day every date field holds; the report is printed on another.
const QDate kDay(2026, 5, 28);

// The texts of a page that write a date in another way than the short date format.
QStringList OtherDateWritings(const QStringList& page)
{
    static const QRegularExpression other(
        QStringLiteral("\\b(2026-05-28|28-05-26|28-05-2026|28/05/2026|28/05/26|05-28-26)\\b"));
    QStringList found;
    for (const QString& text : page)
        if (other.match(text).hasMatch())
            found << text;
    return found;
}

class ReportFileDates : public ReportFileWalk
{
protected:
    LaidOutReport LayOut(const QString& path) const
    {
        return ReportFileWalk::LayOut(path, [](const QString& field, const ReportDefinition&) {
            return NamedAsADate(field) ? QVariant(kDay.toString(Qt::ISODate))
                                       : QVariant(QStringLiteral("1"));
        });
    }
};

TEST_F(ReportFileDates, EveryReportFilePrintsItsDatesInTheShortDateFormat)
{
    const QStringList files = ShippedFiles();
    ASSERT_FALSE(files.isEmpty());
    const double pixelsPerMm = 96 / 25.4;
    QStringList printingTheDay;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        LaidOutReport report;
        try {
            report = LayOut(ShippedFile(file));
        } catch (const ReportError& e) {
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        if (report.pages.empty())
            continue;
        const QStringList page = report.PageText(0);
        const QStringList other = OtherDateWritings(page);
        EXPECT_TRUE(other.isEmpty()) << other.join(QStringLiteral("\n")).toStdString();
        QStringList cut;
        for (const QString& cell : CutCells(report, report.pages.front(), pixelsPerMm))
            if (cell.contains(QStringLiteral("28-May")))
                cut << cell;
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        if (page.join(u'\n').contains(QStringLiteral("28-May-26")))
            printingTheDay << file;
    }
    // The walk reads the dates of the files that print one in their records.
    for (const char* file : {"48.rpt", "112.rpt", "116.rpt", "129.rpt", "137.rpt", "154.rpt",
                             "219.rpt", "vatform201a.rpt"})
        EXPECT_TRUE(printingTheDay.contains(QString::fromLatin1(file))) << file;
}

} // namespace
