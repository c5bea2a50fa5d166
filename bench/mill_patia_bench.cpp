// The mill's production reports computed in code, at a mill's scale: 200 looms woven every day of
// a year, a taka a loom a day, each taka shared by two of the loom's three workers (73,000 takas,
// 146,000 worker lines). A month's patia and worker card and a year's daily summary and worker
// taka-wise totals are set beside the plain grouped SQL each stands on, stepped on a bare handle.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "weaving/reports/PatiaBuilder.h"
#include "weaving/reports/ProductionSummaries.h"
#include "weaving/reports/WorkerCard.h"

#include <QDate>

namespace mill_patia_bench {

// Times four report builders against four grouped queries over one generated company file.
// MillFile has the file made through Generate on its first use. The plain queries step it on
// static handles of their own, while the builders share the global connection that Company hands
// out. Each builder runs in a transaction opened and committed inside the timing loop, so the
// commit counts in its figure, while generation and opening happen before the loops and do not.
// The queries spell their dates out as text, which must match MonthFrom to YearTo for a pair to
// cover the same days.
constexpr int kLooms = 200;
constexpr int kDays = 365;
const QString Folder = QStringLiteral("MILLREPORTS");

// Fills an empty company in dependency order: the looms are read back to make the takas, and the
// takas to make the worker lines. Every value is computed from row numbers, so each generation
// gives the same data and the timings stay comparable.
void Generate(Connection& cn)
{
    // Skips the disk syncs while loading. SQLite refuses to change this setting inside a
    // transaction, so it is set before BeginTrans and raised to FULL only after CommitTrans.
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'FIRM A'), "
                              "(2, 'FIRM B')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES (1, 'GREY 60'), "
                              "(2, 'GREY 80'), (3, 'GREY 100')"));
    // Looms alternate between the two firms: loom 1 gets firm 2, loom 2 gets firm 1.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) "
                              "SELECT i, CAST(i AS TEXT), 1 + i % 2 FROM n"),
               {kLooms});
    // Three workers per loom, so loom L has the codes (L - 1) * 3 + 1 to L * 3; loom 2 has 4, 5
    // and 6. The worker lines below rely on this numbering.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsEmployeeMaster (Code, Name) "
                              "SELECT i, 'WORKER ' || i FROM n"),
               {kLooms * 3});
    // A taka per loom per day, woven that day and folded the next.
    cn.Execute(
        QStringLiteral("WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d "
                       "WHERE i < ? - 1) INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, "
                       "LoomCode, ItemCode, TakaMtrs, TakaWt, StartingDate, FoldingDate, "
                       "SalaryDate) SELECT d.i * ? + l.Code, 'T' || (d.i * ? + l.Code), "
                       "l.Code, 1 + (l.Code + d.i / 30) % 3, 100.25, 10.5, date('2011-04-01', "
                       "'+' || d.i || ' days'), date('2011-04-01', '+' || (d.i + 1) || "
                       "' days'), date('2011-04-01', '+' || (d.i + 1) || ' days') FROM d, "
                       "tbl_LoomsMaster l"),
        {kDays, kLooms, kLooms});
    // Rows 1 and 2 of a taka differ by one before the modulo, so they name two different workers
    // of the loom's three, and the pair moves on daily. For loom 2, taka 2 of the first day gives
    // workers 5 and 6, and taka 202 of the next day gives 6 and 4. The division by kLooms recovers
    // the day from SrNo; for loom 200 it is one higher, which only shifts its rotation.
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                              "EmployeeCodeForWorker, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
                              "SELECT m.SrNo, r.RowNo, m.StartingDate, (m.LoomCode - 1) * 3 + 1 + "
                              "(m.SrNo / ? + r.RowNo) % 3, 50.13 - r.RowNo * 0.01, 2.5, "
                              "(50.13 - r.RowNo * 0.01) * 2.5, m.ItemCode FROM "
                              "tbl_LoomsProductionMan m, (SELECT 1 AS RowNo UNION ALL SELECT 2) r"),
               {kLooms});
    cn.CommitTrans();
    // Gathers the planner's statistics once the tables are full, so that index choices rest on the
    // real row counts.
    cn.Execute(QStringLiteral("ANALYZE"));
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

// The static runs the generation once per process, at the first call, and later calls return the
// same path.
const QString& MillFile()
{
    static const QString file = GeneratedBenchCompany(Folder, Generate);
    return file;
}

// Opens the global connection only if none is set, so the builders' benchmarks work on one handle.
// They call it before their loops, which keeps generating and opening the file out of the timing.
Connection& Company()
{
    if (!CompanyConnection) {
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(MillFile());
    }
    return *CompanyConnection;
}

// Both ends are included. The generated takas start from 2011-04-01 to 2012-03-30 and the last are
// folded on 2012-03-31, so the year range takes in all of them.
const QDate MonthFrom(2011, 8, 1), MonthTo(2011, 8, 31);
const QDate YearFrom(2011, 4, 1), YearTo(2012, 3, 31);

// The patia's cells, grouped by loom, worker, date and taka.
void BM_PlainPatiaCellsQuery(benchmark::State& state)
{
    // Static because the library may call the function several times while it settles the
    // iteration count; the handle is then opened once.
    static PlainQuery plain(MillFile());
    for (auto _ : state)
        plain.Run("SELECT LoomName, WorkerProductionDate, WorkerName, sum(WorkerMtrs), TakaNo "
                  "FROM qry_LoomsProductionEntryReport WHERE WorkerProductionDate >= ?1 AND "
                  "WorkerProductionDate <= ?2 GROUP BY LoomName, WorkerName, "
                  "WorkerProductionDate, TakaNo ORDER BY LoomName, WorkerName, "
                  "WorkerProductionDate, TakaNo",
                  {QStringLiteral("2011-08-01"), QStringLiteral("2011-08-31")});
}
BENCHMARK(BM_PlainPatiaCellsQuery)->Unit(benchmark::kMillisecond);

// August has 31 days of 200 takas with two workers each, so 12,400 generated worker lines fall in
// the month.
void BM_PatiaMonth(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        Transaction fill(cn);
        BuildPatia(cn, MonthFrom, MonthTo, QString());
        fill.Commit();
    }
}
BENCHMARK(BM_PatiaMonth)->Unit(benchmark::kMillisecond);

// The worker card's cells, grouped by worker, date, loom and quality over a month of folding.
void BM_PlainWorkerCardCellsQuery(benchmark::State& state)
{
    // The range is on the folding date, a day after weaving, so these are the takas woven from 31
    // July to 30 August.
    static PlainQuery plain(MillFile());
    for (auto _ : state)
        plain.Run("SELECT WorkerName, WorkerProductionDate, LoomName, GreyName, sum(WorkerMtrs), "
                  "sum(WorkerAmt) FROM qry_LoomsProductionEntryReport WHERE FoldingDate >= ?1 "
                  "AND FoldingDate <= ?2 GROUP BY WorkerName, WorkerProductionDate, LoomName, "
                  "GreyName ORDER BY WorkerName, WorkerProductionDate, LoomName, GreyName",
                  {QStringLiteral("2011-08-01"), QStringLiteral("2011-08-31")});
}
BENCHMARK(BM_PlainWorkerCardCellsQuery)->Unit(benchmark::kMillisecond);

void BM_WorkerCardMonth(benchmark::State& state)
{
    Connection& cn = Company();
    // Only the dates are set; the other fields of the request keep their defaults.
    WorkerCardRequest request;
    request.From = MonthFrom;
    request.To = MonthTo;
    for (auto _ : state) {
        Transaction fill(cn);
        BuildWorkerCard(cn, request);
        fill.Commit();
    }
}
BENCHMARK(BM_WorkerCardMonth)->Unit(benchmark::kMillisecond);

// The year's metres per production day.
void BM_PlainDailyTotalsQuery(benchmark::State& state)
{
    static PlainQuery plain(MillFile());
    for (auto _ : state)
        plain.Run("SELECT WorkerProductionDate, sum(WorkerMtrs) FROM "
                  "qry_LoomsProductionEntryReport WHERE WorkerProductionDate >= ?1 AND "
                  "WorkerProductionDate <= ?2 GROUP BY WorkerProductionDate ORDER BY "
                  "WorkerProductionDate",
                  {QStringLiteral("2011-04-01"), QStringLiteral("2012-03-31")});
}
BENCHMARK(BM_PlainDailyTotalsQuery)->Unit(benchmark::kMillisecond);

void BM_DailySummaryYear(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        Transaction fill(cn);
        FillDailyProductionSummary(cn, YearFrom, YearTo, {});
        fill.Commit();
    }
}
BENCHMARK(BM_DailySummaryYear)->Unit(benchmark::kMillisecond);

// The year's metres per firm, grey, loom, taka and worker.
void BM_PlainTakaWiseTotalsQuery(benchmark::State& state)
{
    // A taka has one firm, grey and loom but two workers, so each of the 146,000 lines is a group
    // of its own and the grouping folds nothing. Unlike the other plain queries, this one asks for
    // no order.
    static PlainQuery plain(MillFile());
    for (auto _ : state)
        plain.Run("SELECT FirmName, GreyName, LoomName, TakaNo, WorkerName, sum(WorkerMtrs) FROM "
                  "qry_LoomsProductionEntryReport WHERE WorkerProductionDate >= ?1 AND "
                  "WorkerProductionDate <= ?2 GROUP BY FirmName, GreyName, LoomName, TakaNo, "
                  "WorkerName",
                  {QStringLiteral("2011-04-01"), QStringLiteral("2012-03-31")});
}
BENCHMARK(BM_PlainTakaWiseTotalsQuery)->Unit(benchmark::kMillisecond);

void BM_WorkerTakaWiseTotalsYear(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        Transaction fill(cn);
        FillWorkerTakaWiseTotals(cn, YearFrom, YearTo, {});
        fill.Commit();
    }
}
BENCHMARK(BM_WorkerTakaWiseTotalsYear)->Unit(benchmark::kMillisecond);

} // namespace mill_patia_bench
