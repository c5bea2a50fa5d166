// Every report file shipped, laid out over one record of its source in a new company, every field
// named as a date (…Date, …Dt, Dated) holding 28 May 2026: each date the first page prints reads
// "28-May-26", the short date format the program sets, whole in its place; never the stored
// "2026-05-28", nor "28-05-26" or "28-05-2026".
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BuildPaths.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The day every date field holds; the report is printed on another.
const QDate kDay(2026, 5, 28);
const QDate kPrinted(2026, 1, 2);

bool NamedAsADate(const QString& field)
{
    static const QRegularExpression name(QStringLiteral("(Date|Dt|Dated)$"));
    return name.match(field).hasMatch();
}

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

class ReportFileDates : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        m_file = MakeCompanyFile(QStringLiteral("Co1"));
    }

    // The file laid out over its source's columns in the new company, with one record.
    LaidOutReport LayOut(const QString& path)
    {
        const ReportDefinition definition = LoadReportDefinition(path);
        const ReportFormulaValues formulas(definition);
        RecordTable records = ReadDbReportSource(
            OdbcConnectString(QStringLiteral("Co1"), m_file, AppSettings::DbPassword()), definition,
            formulas);
        QVariantList row;
        for (const QString& field : records.fields)
            row << (NamedAsADate(field) ? QVariant(QStringLiteral("2026-05-28"))
                                        : QVariant(QStringLiteral("1")));
        records.rows = {row};
        return LayOutReport(definition, formulas, records, QString(), {}, kPrinted);
    }

    QString m_file;
};

TEST_F(ReportFileDates, EveryReportFilePrintsItsDatesInTheShortDateFormat)
{
    const QDir dir(RuvoSourceDir() + QStringLiteral("/rptfiles"));
    const QStringList files = dir.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    const double pixelsPerMm = 96 / 25.4;
    QStringList printingTheDay;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        LaidOutReport report;
        try {
            report = LayOut(dir.filePath(file));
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
