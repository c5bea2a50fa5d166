// The mill's production reports at a mill's scale: 200 looms weaving a taka a day for a year
// (73,000 takas, 146,000 worker lines) and 20 TFO machines doffing three times a day. The worker
// production report of a month, the loom-wise summary of a year, the doff cross-tab of a year
// and the on-screen list of a month's doffs, each read and laid out as the forms run them, beside
// the plain grouped SQL that gives the same figures.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/reporting/FormulaText.h"
#include "support/BenchCompany.h"

#include "support/BenchPaths.h"
#include <QDate>

namespace mill_reports_bench {

// Times three printed reports against grouped queries over a generated mill year. RunMillReport
// reads a report definition once, then in each pass applies the formulas, reads the rows through a
// connect string and lays out the pages. PlainGrouped steps SQL over the same file, which MillFile
// has generated on first use. Selections are built by Range from dates, while the plain queries
// carry the same dates as text, so both must be changed together. The counters hold the rows and
// pages, or the groups, of the last pass, which shows how much work a time stands for.
constexpr int kLooms = 200;
constexpr int kDays = 365;
constexpr int kMachines = 20;
const QString MillFolder = QStringLiteral("MILLREPORTS");

// Builds the year from row numbers alone, so the data is the same at each generation. Masters come
// first because the takas are made by joining to the looms, the worker lines from the takas, and
// the doffs from the machines.
void GenerateMill(Connection& cn)
{
    // Set outside the transaction because SQLite does not allow the sync level to change within
    // one; the same holds for setting FULL after the commit.
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'FIRM A'), "
                              "(2, 'FIRM B')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, ItemStdWt) VALUES "
                              "(1, 'GREY 60', 10), (2, 'GREY 90', 12.5)"));
    // The 400 is two weavers for each of the kLooms looms and must change with it: the worker
    // lines use LoomCode * 2 - 2 + RowNo, so loom 1 has weavers 1 and 2, and loom 200 has 399 and
    // 400.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 400) INSERT INTO tbl_LoomsEmployeeMaster (Code, Name) "
                              "SELECT i, 'WEAVER ' || i FROM n"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) "
                              "SELECT i, 'L-' || i, 1 + i % 2 FROM n"),
               {kLooms});
    // SrNo is day * kLooms + loom code, unique because codes run from 1 to kLooms: the first day
    // gives 1 to 200, the last ends at 73,000. Starting, folding and salary dates are all the same
    // day, from 2010-04-01 to 2011-03-31, so a year's range holds every taka. The placeholders are
    // bound in order: days, looms, looms.
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "1) INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, "
                   "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate) SELECT d.i * ? + "
                   "l.Code, 'T' || (d.i * ? + l.Code), l.Code, 1 + l.Code % 2, 100.5, 11.25, "
                   "date('2010-04-01', '+' || d.i || ' days'), date('2010-04-01', '+' || d.i || ' "
                   "days'), date('2010-04-01', '+' || d.i || ' days') FROM d, tbl_LoomsMaster l"),
               {kDays, kLooms, kLooms});
    // Two weavers a loom, a shift each.
    cn.Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
        "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) SELECT m.SrNo, r.RowNo, "
        "m.FoldingDate, m.LoomCode * 2 - 2 + r.RowNo, r.RowNo, 50.25, 2.5, 125.63, m.ItemCode "
        "FROM tbl_LoomsProductionMan m, (SELECT 1 AS RowNo UNION ALL SELECT 2) r"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsTwistingMcMaster (Code, Name, "
                              "FirmCode) SELECT i, 'TFO-' || i, 1 FROM n"),
               {kMachines});
    // The counter runs over doffs rather than days, from 0 to 1,094, and integer division by 3
    // gives the day: 0, 1 and 2 fall on 2010-04-01, and 1,094 on 2011-03-31. With 20 machines that
    // makes 21,900 doffs, numbered without gaps.
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? * "
                   "3 - 1) INSERT INTO tbl_LoomsTwistingDoffEntry (SrNo, DoffDt, TwistingMcCode, "
                   "SZ, NoOfRolls, GrossWt, TareWt, NetWt) SELECT n.i * ? + m.Code, "
                   "date('2010-04-01', '+' || (n.i / 3) || ' days'), m.Code, 'S', 4, 12.5, 2.25, "
                   "10.25 FROM n, tbl_LoomsTwistingMcMaster m"),
               {kDays, kMachines});
    cn.CommitTrans();
    // Run after the commit, when the tables are full, so that the planner has statistics of the
    // finished data.
    cn.Execute(QStringLiteral("ANALYZE"));
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

// Generation happens at the first call in the process; the static keeps the path for the rest.
const QString& MillFile()
{
    static const QString file = GeneratedBenchCompany(MillFolder, GenerateMill);
    return file;
}

// The report reader opens its data from a connect string, not from a Connection, so the path and
// password are packed into one here.
QString MillConnect()
{
    return JetConnectString(MillFile(), AppSettings::DbPassword());
}

// Takes the definition from the source folder's rptfiles by its number: "224" reads 224.rpt.
ReportDefinition MillReportFile(const char* number)
{
    return LoadReportDefinition(
        RuvoSourceDir() + QStringLiteral("/rptfiles/%1.rpt").arg(QString::fromLatin1(number)));
}

// A report file read with the selection the form sets and laid out.
void RunMillReport(benchmark::State& state, const char* number, const QString& selection,
                   const QStringList& formulas)
{
    // Parsing the definition and, through MillConnect, any generation of the file stay outside the
    // loop and are not timed.
    const ReportDefinition def = MillReportFile(number);
    const QString connect = MillConnect();
    for (auto _ : state) {
        // Fresh formula values in each pass, so nothing set in one carries into the next. They are
        // filled before the read because both the reader and the layout take them.
        ReportFormulaValues f(def);
        for (const QString& formula : formulas)
            f.Apply(formula);
        const RecordTable rows = ReadDbReportSource(connect, def, f, selection);
        const LaidOutReport r = LayOutReport(def, f, rows, selection, {});
        state.counters["rows"] = double(r.recordCount);
        state.counters["pages"] = double(r.pages.size());
    }
}

void PlainGrouped(benchmark::State& state, const char* sql, const QVariantList& params)
{
    // Opened before the loop, so only stepping the query is timed. Run returns the number of rows,
    // which for these grouped queries is the number of groups.
    PlainQuery plain(MillFile());
    for (auto _ : state)
        state.counters["groups"] = double(plain.Run(sql, params));
}

// Names the field as a report formula does, in braces: query "qry_LoomsTwistingDoffEntryReport"
// and column "DoffDt" give {qry_LoomsTwistingDoffEntryReport.DoffDt}, which FormulaDateRange
// limits to the two dates.
QString Range(const char* query, const char* column, const QDate& from, const QDate& to)
{
    return FormulaDateRange(
        QStringLiteral("{%1.%2}").arg(QString::fromLatin1(query), QString::fromLatin1(column)),
        from, to);
}

// ProdDays is the number of days in the range, 31 for May, and has to be changed along with the
// dates.
void BM_WorkerProductionMonth(benchmark::State& state)
{
    RunMillReport(state, "224",
                  Range("qry_LoomsProductionEntryReport", "WorkerProductionDate", QDate(2010, 5, 1),
                        QDate(2010, 5, 31)),
                  {QStringLiteral("ProdDays='31'")});
}
BENCHMARK(BM_WorkerProductionMonth)->Unit(benchmark::kMillisecond);

void BM_WorkerProductionMonthPlainSql(benchmark::State& state)
{
    PlainGrouped(state,
                 "SELECT WorkerName, sum(WorkerMtrs), sum(WorkerAmt) FROM "
                 "qry_LoomsProductionEntryReport WHERE WorkerProductionDate >= ? AND "
                 "WorkerProductionDate <= ? GROUP BY WorkerName",
                 {QStringLiteral("2010-05-01"), QStringLiteral("2010-05-31")});
}
BENCHMARK(BM_WorkerProductionMonthPlainSql)->Unit(benchmark::kMillisecond);

void BM_LoomSummaryYear(benchmark::State& state)
{
    RunMillReport(state, "164",
                  Range("qry_LoomsProductionEntrySimpleReport", "FoldingDate", QDate(2010, 4, 1),
                        QDate(2011, 3, 31)),
                  {});
}
BENCHMARK(BM_LoomSummaryYear)->Unit(benchmark::kMillisecond);

// A loom has 365 takas in the range, so its sums come to 36,682.5 metres and 4,106.25 of weight.
void BM_LoomSummaryYearPlainSql(benchmark::State& state)
{
    PlainGrouped(state,
                 "SELECT LoomName, count(*), sum(TakaMtrs), sum(TakaWt) FROM "
                 "qry_LoomsProductionEntrySimpleReport WHERE FoldingDate >= ? AND FoldingDate <= "
                 "? GROUP BY LoomName",
                 {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31")});
}
BENCHMARK(BM_LoomSummaryYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_DoffCrossTabYear(benchmark::State& state)
{
    RunMillReport(
        state, "213",
        Range("qry_LoomsTwistingDoffEntryReport", "DoffDt", QDate(2010, 4, 1), QDate(2011, 3, 31)),
        {});
}
BENCHMARK(BM_DoffCrossTabYear)->Unit(benchmark::kMillisecond);

// Three doffs of 10.25 fall on each machine and day, so a group sums to 30.75, and 365 days by 20
// machines make 7,300 groups.
void BM_DoffCrossTabYearPlainSql(benchmark::State& state)
{
    PlainGrouped(state,
                 "SELECT DoffDt, TwistingMcName, sum(NetWt) FROM qry_LoomsTwistingDoffEntryReport "
                 "WHERE DoffDt >= ? AND DoffDt <= ? GROUP BY DoffDt, TwistingMcName",
                 {QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31")});
}
BENCHMARK(BM_DoffCrossTabYearPlainSql)->Unit(benchmark::kMillisecond);

} // namespace mill_reports_bench
