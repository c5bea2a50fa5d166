// Payroll at a mill's scale: 300 employees with a year of daily attendance (about 100,000 lines)
// and 10,000 upar vouchers, and 440,000 taka production lines (110,000 takas on 60 looms of three
// firms). A month of the attendance grid loaded and stored, the upar balances filled, the worker
// rate change over a firm's lines, and the worker-wise wage summary of the year with the workers'
// upar are set beside the plain SQLite runs they stand on.
#include "payroll/common/AttendanceMonth.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Connections.h"
#include "shell/reporting/FormulaText.h"
#include "support/BenchCompany.h"
#include "weaving/production/WorkerRateChange.h"

#include "support/BenchPaths.h"
#include <QDate>

namespace payroll_bench {

// The counts are bound into the generator's SQL both as row limits and as moduli, so employee
// codes run from 1 to 300 and a voucher or production line made with 1 + x % 300 lands on an
// existing employee.
constexpr int kEmployees = 300;
constexpr int kTakas = 110000;
constexpr int kLinesPerTaka = 4;
const QString Folder = QStringLiteral("PAYROLL");

// Fills the empty tables in order of dependence: attendance lines are selected from the headers
// and employees written before them, and production lines from the takas. The values come from row
// numbers by modulus, with nothing random, so the data is the same each time it is generated.
void Generate(Connection& cn)
{
    // Set before BeginTrans because SQLite refuses to change the synchronous level inside a
    // transaction. It holds for this connection only.
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    // Codes 1 to 3 must match the 1 + i % 3 that gives each employee a type below.
    cn.Execute(QStringLiteral("INSERT INTO tbl_EmployeeTypeMaster (Code, Name) VALUES "
                              "(1, 'WEAVER'), (2, 'HELPER'), (3, 'FOLDER')"));
    // Employee 7, for instance, gets type 2, 307 a day and an opening upar of 700. The joining
    // date in 2010 lies before the attendance year, so the joining test of the month's query
    // passes for all 300.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsEmployeeMaster (Code, Name, "
                              "EmployeeTypeCode, SalaryPerDay, OpUpar, JoiningDate) SELECT i, "
                              "'EMPLOYEE ' || i, 1 + i % 3, 300 + i % 50, (i % 20) * 100, "
                              "'2010-01-01' FROM n"),
               {kEmployees});
    // A header per day of the year; each employee present on six days of seven.
    cn.Execute(QStringLiteral("WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d "
                              "WHERE i < 364) INSERT INTO tbl_AttendanceMan (SrNo, AttenDt) SELECT "
                              "i + 1, date('2011-04-01', '+' || i || ' days') FROM d"));
    // The join without a condition pairs each day with each employee, and the modulus drops the
    // absences: employee 3 is absent on days 4, 11, 18 and so on. Of the 109,500 pairs 93,857
    // remain.
    cn.Execute(QStringLiteral("INSERT INTO tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) "
                              "SELECT m.SrNo, e.Code, 1, e.SalaryPerDay, e.SalaryPerDay FROM "
                              "tbl_AttendanceMan m, tbl_LoomsEmployeeMaster e WHERE (m.SrNo + "
                              "e.Code) % 7 <> 0"));
    // Every third voucher is a receipt of 250.25, the others payments of 500.5. Since 300 is a
    // multiple of 3, an employee has vouchers of one kind only: employee 1 gets numbers 300, 600
    // up to 9900, all receipts.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 10000) INSERT INTO tbl_EmployeeUparEntry (SrNo, UparDt, "
                              "EmployeeCode, PaidAmt, RecdAmt) SELECT i, date('2011-04-01', '+' "
                              "|| (i % 365) || ' days'), 1 + i % ?, CASE WHEN i % 3 = 0 THEN 0 "
                              "ELSE 500.5 END, CASE WHEN i % 3 = 0 THEN 250.25 ELSE 0 END FROM n"),
               {kEmployees});
    // The looms of three firms, two qualities, and the takas with their worker lines.
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'FIRM A'), "
                              "(2, 'FIRM B'), (3, 'FIRM C')"));
    // Firm 2, the one whose rates are changed below, gets looms 1, 4, 7 up to 58, twenty in all.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 60) INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) "
                              "SELECT i, CAST(i AS TEXT), 1 + i % 3 FROM n"));
    // The header totals must agree with the four lines written next: 4 x 25 metres is 100, and 4 x
    // 62.5 is 250.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, "
                              "LoomCode, ItemCode, WorkerMtrsTot, WorkerAmtTot) SELECT i, 'T' || "
                              "i, 1 + i % 60, 1 + i % 2, 100, 250 FROM n"),
               {kTakas});
    // The taka number is scaled over the year, so the dates rise with SrNo and the last taka falls
    // on 2012-03-31, still inside the range the benchmarks ask for. A taka's four lines share its
    // date and go to neighbouring workers: taka 1 to workers 6, 7, 8 and 9.
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                              "EmployeeCodeForWorker, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
                              "SELECT m.SrNo, r.RowNo, date('2011-04-01', '+' || (m.SrNo * 365 / "
                              "?) || ' days'), 1 + (m.SrNo * 4 + r.RowNo) % ?, 25, 2.5, 62.5, "
                              "m.ItemCode FROM tbl_LoomsProductionMan m, (SELECT 1 AS RowNo UNION "
                              "ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) r"),
               {kTakas, kEmployees});
    cn.CommitTrans();
    // Run once the tables are full, so that the statistics SQLite's planner reads describe the
    // real row counts. They are kept in the file and serve the bare handles as well.
    cn.Execute(QStringLiteral("ANALYZE"));
    // Commits on this connection wait for the disk again from here on.
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

// The static makes the file path once per process, on the first call. The plain and the program's
// benchmarks all take it from here, so both sides of a comparison read the same data.
const QString& PayrollFile()
{
    static const QString file = GeneratedBenchCompany(Folder, Generate);
    return file;
}

// Opens the company into the global CompanyConnection only when that is empty. Later benchmarks
// get the same open connection, so opening the file is not part of their timed loops.
Connection& Company()
{
    if (!CompanyConnection) {
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(PayrollFile());
    }
    return *CompanyConnection;
}

// The plain queries and the plain store carry this month as literal dates, 2011-08-01 to
// 2011-08-31, and must be changed together with it.
const QDate Month(2011, 8, 1);

// The plain month: the employees' query and the month's lines stepped on a bare handle.
void BM_PlainAttendanceMonthQueries(benchmark::State& state)
{
    // The library may call a benchmark function several times while it settles the number of
    // iterations; the static keeps one query object over those calls.
    static PlainQuery plain(PayrollFile());
    for (auto _ : state) {
        // Keeps those whose service overlaps the month: joined by its last day (?1) and not gone
        // before its first (?2). Someone leaving on 2011-08-10 would still be listed.
        plain.Run("SELECT EmployeeCode, EmployeeName, EmployeeTypeName, SalaryPerDay FROM "
                  "qry_EmployeeMasterReport WHERE JoiningDate <= ?1 AND (LeavingDate >= ?2 OR "
                  "LeavingDate IS NULL) ORDER BY EmployeeTypeName, EmployeeName",
                  {QStringLiteral("2011-08-31"), QStringLiteral("2011-08-01")});
        // Here ?1 is the first day and ?2 the last, the reverse of the query above. ISO dates
        // compare correctly as text.
        plain.Run("SELECT EmployeeCode, AttenDt, Days, Rate FROM qry_AttendanceEntry WHERE "
                  "AttenDt >= ?1 AND AttenDt <= ?2 ORDER BY AttenDt, SrNo, RowNo",
                  {QStringLiteral("2011-08-01"), QStringLiteral("2011-08-31")});
    }
}
// Benchmarks run in order of registration by default, so both loads are timed before the stores
// rewrite the month.
BENCHMARK(BM_PlainAttendanceMonthQueries)->Unit(benchmark::kMillisecond);

void BM_AttendanceMonthLoad(benchmark::State& state)
{
    Connection& cn = Company();
    // DoNotOptimize uses the row count, so the compiler cannot drop the load as having no effect.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadAttendanceMonth(cn, Month).Rows.size());
}
BENCHMARK(BM_AttendanceMonthLoad)->Unit(benchmark::kMillisecond);

// The plain store: on a bare handle, in one transaction, the month's rows deleted and written
// again by two prepared statements.
void BM_PlainAttendanceMonthStore(benchmark::State& state)
{
    // Loaded once outside the loop. Each pass deletes the month and writes these same rows back,
    // so the work doesn't change from pass to pass.
    const AttendanceMonth month = LoadAttendanceMonth(Company(), Month);
    sqlite3* db = nullptr;
    sqlite3_open_v2(PayrollFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Waits up to five seconds for a lock held by another connection to the file instead of
    // failing at once.
    sqlite3_busy_timeout(db, 5000);
    for (auto _ : state) {
        // Takes the write lock at the start, so the deletes need not upgrade a read lock later.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The lines go first, because they are found through the headers' dates; with the headers
        // gone the subquery would find nothing.
        sqlite3_exec(db,
                     "DELETE FROM tbl_AttendanceTrn WHERE SrNo IN (SELECT SrNo FROM "
                     "tbl_AttendanceMan WHERE AttenDt >= '2011-08-01' AND AttenDt <= "
                     "'2011-08-31'); DELETE FROM tbl_AttendanceMan WHERE AttenDt >= "
                     "'2011-08-01' AND AttenDt <= '2011-08-31'",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* man = nullptr;
        sqlite3_stmt* trn = nullptr;
        // Both statements are prepared anew in each pass, so compiling them counts in the measured
        // time.
        sqlite3_prepare_v2(db, "INSERT INTO tbl_AttendanceMan (SrNo, AttenDt) VALUES (?, ?)", -1,
                           &man, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) "
                           "VALUES (?, ?, ?, ?, ?)",
                           -1, &trn, nullptr);
        // Well above the generator's 1 to 365. The first day gets 100001, and each pass can use
        // the same numbers again because the rows were deleted by date.
        sqlite3_int64 srNo = 100000;
        // The day index d serves both as offset from the month's start and as index into each
        // row's Days. A day gets its header even if nobody was present.
        for (int d = 0; d < month.DayCount(); ++d) {
            const QByteArray date = month.Start.addDays(d).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_int64(man, 1, ++srNo);
            sqlite3_bind_text(man, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(man);
            sqlite3_reset(man);
            for (const AttendanceRow& row : month.Rows) {
                // An absence is stored as no line at all, not as a line with zero days.
                if (row.Days[size_t(d)] == 0)
                    continue;
                sqlite3_bind_int64(trn, 1, srNo);
                sqlite3_bind_int64(trn, 2, row.Code);
                sqlite3_bind_double(trn, 3, row.Days[size_t(d)]);
                sqlite3_bind_double(trn, 4, row.Rate);
                // The amount is days times rate: one day at 310 gives 310, half a day 155.
                sqlite3_bind_double(trn, 5, row.Days[size_t(d)] * row.Rate);
                sqlite3_step(trn);
                sqlite3_reset(trn);
            }
        }
        // Finalized in each pass, since the next one prepares new statements; one left open would
        // also keep the connection alive after sqlite3_close_v2.
        sqlite3_finalize(man);
        sqlite3_finalize(trn);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_PlainAttendanceMonthStore)->Unit(benchmark::kMillisecond);

void BM_AttendanceMonthStore(benchmark::State& state)
{
    Connection& cn = Company();
    // Loaded before the loop, so only the store is timed.
    const AttendanceMonth month = LoadAttendanceMonth(cn, Month);
    for (auto _ : state)
        StoreAttendanceMonth(cn, month);
}
BENCHMARK(BM_AttendanceMonthStore)->Unit(benchmark::kMillisecond);

// The plain balance query: the stored query's SQL stepped on a bare handle.
void BM_PlainUparBalanceQuery(benchmark::State& state)
{
    // The stored SQL is fetched once and its named parameters become numbered ones, so that values
    // can be bound by position. A name that occurs several times still takes one value.
    const QByteArray sql = Company()
                               .Scalar(QStringLiteral("SELECT Sql FROM sys_StoredQueries WHERE "
                                                      "Name = 'qry_EmployeeUparBalanceAsOn'"))
                               .toString()
                               .replace(QStringLiteral(":FromDate"), QStringLiteral("?1"))
                               .replace(QStringLiteral(":ToDate"), QStringLiteral("?2"))
                               .toUtf8();
    static PlainQuery plain(PayrollFile());
    // The range starts in 1980, before any generated voucher, so the balance takes in all of them
    // up to the as-on date.
    for (auto _ : state)
        plain.Run(sql.constData(), {QStringLiteral("1980-01-01"), QStringLiteral("2012-03-31")});
}
BENCHMARK(BM_PlainUparBalanceQuery)->Unit(benchmark::kMillisecond);

void BM_UparBalanceFill(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        // Each pass fills inside a transaction of its own and commits it, so the commit is part of
        // the time.
        Transaction fill(cn);
        FillUparBalanceAsOn(cn, {}, QDate(2012, 3, 31), UparAsOnDateMode());
        fill.Commit();
    }
}
BENCHMARK(BM_UparBalanceFill)->Unit(benchmark::kMillisecond);

// The plain rate change: one UPDATE of a firm's lines of the year, through their taka's loom,
// and one of its takas' totals, on a bare handle.
void BM_PlainWorkerRateUpdate(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(PayrollFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    // Firm 2 has 36,666 takas, hence 146,664 lines, each going to 25 x 2.75 = 68.75 and a taka's
    // total to 275. The lines must be updated first, as the totals are summed from them. Without a
    // BEGIN each UPDATE commits by itself.
    for (auto _ : state)
        sqlite3_exec(db,
                     "UPDATE tbl_LoomsProductionTrn SET WorkerRate = 2.75, WorkerAmt = WorkerMtrs "
                     "* 2.75 WHERE ProductionDate >= '2011-04-01' AND ProductionDate <= "
                     "'2012-03-31' AND SrNo IN (SELECT m.SrNo FROM tbl_LoomsProductionMan m JOIN "
                     "tbl_LoomsMaster l ON l.Code = m.LoomCode WHERE l.FirmCode = 2); UPDATE "
                     "tbl_LoomsProductionMan SET WorkerAmtTot = (SELECT sum(t.WorkerAmt) FROM "
                     "tbl_LoomsProductionTrn t WHERE t.SrNo = tbl_LoomsProductionMan.SrNo) WHERE "
                     "LoomCode IN (SELECT Code FROM tbl_LoomsMaster WHERE FirmCode = 2)",
                     nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_PlainWorkerRateUpdate)->Unit(benchmark::kMillisecond);

void BM_WorkerRateChange(benchmark::State& state)
{
    Connection& cn = Company();
    int lines = 0;
    // The same dates, firm and rate as the plain update, so that both work on the same lines.
    for (auto _ : state)
        lines = ChangeWorkerRate(cn,
                                 {.From = QDate(2011, 4, 1),
                                  .To = QDate(2012, 3, 31),
                                  .LoomCode = {},
                                  .FirmCode = 2,
                                  .ItemCode = {}},
                                 2.75);
    // The count from the last pass, shown beside the time as a check on how much was changed.
    state.counters["lines"] = lines;
}
BENCHMARK(BM_WorkerRateChange)->Unit(benchmark::kMillisecond);

// The worker-wise wage summary of the year as its form runs it: the upar balances filled, the
// grand total of upar over the year's workers, and the summary laid out over 440,000 lines.
void BM_WorkerWiseWageSummary(benchmark::State& state)
{
    Connection& cn = Company();
    ReportControl report;
    int records = 0;
    for (auto _ : state) {
        {
            // The block ends the transaction before the total is read. The report gets the file by
            // connect string, not through cn, and another connection sees only committed balances.
            Transaction fill(cn);
            FillUparBalanceAsOn(cn, {}, QDate(2012, 3, 31), UparAsOnDateMode());
            fill.Commit();
        }
        // The IN test counts a worker's balance once however many lines he has, and coalesce gives
        // 0 instead of null when no worker matches.
        const double total =
            cn.Scalar(QStringLiteral("select coalesce(sum(BalanceAsOn), 0) from "
                                     "tbl_TempEmployeeUparBalanceAsOn where Code in (select "
                                     "WorkerCode from qry_LoomsProductionEntryReport where "
                                     "WorkerProductionDate >= ? and WorkerProductionDate <= ?)"),
                      {QDate(2011, 4, 1), QDate(2012, 3, 31)})
                .toDouble();
        report.ReportFileName = RuvoSourceDir() + QStringLiteral("/rptfiles/194.rpt");
        report.Connect = JetConnectString(PayrollFile(), AppSettings::DbPassword());
        // The inner quotes belong to the formula text, which makes each value a string literal in
        // the report.
        report.Formulas(0) = QStringLiteral("Title='SHREE TEXTILES'");
        report.Formulas(1) = QStringLiteral("SubHeader='(Production Date From 01-Apr-11 to "
                                            "31-Mar-12)  (Worker-Wise)'");
        // Passed as text with two decimals: 1234.5 becomes '1234.50'.
        report.Formulas(2) = QStringLiteral("GrandTotUpar='%1'").arg(total, 0, 'f', 2);
        // Must cover the same dates as the total above, or the grand total would not belong to the
        // lines shown.
        report.SelectionFormula = FormulaDateRange(
            QStringLiteral("{qry_LoomsProductionEntryReportWithUpar.WorkerProductionDate}"),
            QDate(2011, 4, 1), QDate(2012, 3, 31));
        records = report.LayOut().recordCount;
        report.ClearSettings();
    }
    state.counters["lines"] = records;
}
// Three fixed passes instead of a count chosen by the library, as each lays out the whole year.
BENCHMARK(BM_WorkerWiseWageSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain summary: the workers' metres, amounts and balances of the year grouped by one query
// on a bare handle (the balances as the form's fill leaves them).
void BM_PlainWorkerWiseWageSummary(benchmark::State& state)
{
    // max takes a worker's balance once where a sum would add it for each line. The balances are
    // those last filled, which in the default order is by the benchmark registered just before.
    static PlainQuery plain(PayrollFile());
    for (auto _ : state)
        plain.Run("SELECT WorkerName, sum(WorkerMtrs), sum(WorkerAmt), max(BalanceAsOn) FROM "
                  "qry_LoomsProductionEntryReportWithUpar WHERE WorkerProductionDate >= ?1 AND "
                  "WorkerProductionDate <= ?2 GROUP BY WorkerCode ORDER BY WorkerName",
                  {QStringLiteral("2011-04-01"), QStringLiteral("2012-03-31")});
}
BENCHMARK(BM_PlainWorkerWiseWageSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace payroll_bench
