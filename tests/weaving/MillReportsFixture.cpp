/*
 * Adds the report files, the company year and the report connection to the seeded mill. Takas are
 * built in two steps joined by SrNo: a header, then as many worker lines as the test wants.
 */
#include "MillReportsFixture.h"

#include "support/ReportFiles.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"

void MillReportsFixture::SetUp()
{
    MillFixture::SetUp();
    InstallReportFiles(Home());
    YearStartDate = QDate(2010, 4, 1);
    YearEndDate = QDate(2011, 3, 31);
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC"), Db().DataFile(), AppSettings::DbPassword());
}

// The header has 100 metres whatever its lines say, so a test that needs the two to agree must add
// lines that sum to 100.
void MillReportsFixture::Taka(int srNo, const QString& takaNo, int loom, int grey,
                              const QString& folded)
{
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, TakaWt, "
         "StartingDate, FoldingDate, SalaryDate) values (?, ?, ?, ?, 100, 10, ?, ?, ?)",
         {srNo, takaNo, loom, grey, folded, folded, folded});
}

void MillReportsFixture::Line(int srNo, const QString& produced, int worker, double mtrs)
{
    // Numbers the line after those the taka already has: the first gets 1, the third 3.
    const int rowNo =
        Value("select count(*) + 1 from tbl_LoomsProductionTrn where SrNo = ?", {srNo}).toInt();
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
         "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt) values (?, ?, ?, ?, 1, ?, 2.5, ?)",
         {srNo, rowNo, produced, worker, mtrs, mtrs * 2.5});
}

QStringList MillReportsFixture::Rows(const QString& sql)
{
    QStringList rows;
    Recordset rs;
    rs.Open(sql, Db());
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        // The mark for Null keeps it apart from empty text: 5, Null and an empty string give
        // "5|~|".
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells << (rs.Fields(i).isNull() ? QStringLiteral("~") : rs.Fields(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}
