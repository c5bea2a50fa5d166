// The mill's material ledgers at a mill's scale: 200 looms weaving a taka a day for a year
// (73,000 takas, despatched on daily challans three days after folding) and 50,000 yarn cartons
// (5,000 opening, 45,000 bought on daily bills, 40,000 issued to the looms). The kilogram and
// metre ledgers of the year, the work-in-process ledger and the total stock on a date, each
// filled as the forms fill them, beside the plain SQL that reads the same movements.
//
// Each benchmark also runs on the generated mill year of the year-end test (MillYear: 40 or 200
// looms over 300 days, ten jobworkers weaving beams sent to them into takas received back, yarn,
// rolls and twisted yarn moving both ways); the first argument is the year (0 the mill above, else
// the looms of the mill year).
//
// RUVO_BENCH_KEEP keeps the generated file; RUVO_BENCH_MILL_FILE runs the benchmarks on such a
// file instead of generating the mill above. RUVO_BENCH_OTHER_VIEWS names a file of CREATE VIEW
// statements: each benchmark then runs, beside each year's file (views 0), on a copy of it whose
// views of those names are replaced by them (views 1), so that two texts of the views are timed
// side by side on one year in one run (the copy keeps this build's schema hash, so opening it
// applies nothing).
#include "MillYear.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchCompany.h"
#include "weaving/reports/RunningStock.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <map>

namespace running_stock_bench {

constexpr int kLooms = 200;
constexpr int kDays = 365;
constexpr int kOpeningCartons = 5000;
constexpr int kCartonsPerBill = 124; // 365 bills: 45,260 cartons bought
const QDate kFrom(2010, 4, 1);

void GenerateMill(Connection& cn)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'FIRM A')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES (1, 'GREY 60'), "
                              "(2, 'GREY 90'), (3, 'YARN 150D')"));
    cn.Execute(
        QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name) VALUES (901, 'SUPPLIER'), "
                       "(902, 'BUYER')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_DeptMaster (Code, Name) VALUES (1, 'WEAVING')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsUnderProcessOpStk (SrNo, OpKgs) VALUES (1, "
                              "25000.5)"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) "
                              "SELECT i, 'L-' || i, 1 FROM n"),
               {kLooms});
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "1) INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, "
                   "TakaMtrs, TakaWt, StartingDate, FoldingDate, SalaryDate) SELECT d.i * ? + "
                   "l.Code, 'T' || (d.i * ? + l.Code), l.Code, 1 + l.Code % 2, 100.5, 11.25, "
                   "date('2010-04-01', '+' || d.i || ' days'), date('2010-04-01', '+' || d.i || ' "
                   "days'), date('2010-04-01', '+' || d.i || ' days') FROM d, tbl_LoomsMaster l"),
               {kDays, kLooms, kLooms});
    // A challan a day of the takas folded three days before.
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "1) INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                   "FirmCode) SELECT i, 'C' || i, date('2010-04-01', '+' || i || ' days'), 902, 1 "
                   "FROM d"),
               {kDays});
    cn.Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt) SELECT "
        "c.SrNo, p.LoomCode, p.TakaNo, p.ItemCode, p.TakaMtrs, p.TakaWt FROM tbl_LoomsChallanMan "
        "c JOIN tbl_LoomsProductionMan p ON p.FoldingDate = date(c.ChallanDate, '-3 days')"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, "
                              "ItemCode, CartonNo, NetWt) SELECT i, 3, 'O' || i, 30.125 FROM n"),
               {kOpeningCartons});
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < ? - "
                   "1) INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode) SELECT i + 1, "
                   "'PUR', date('2010-04-01', '+' || i || ' days'), 'B' || i, 901 FROM d"),
               {kDays});
    cn.Execute(QStringLiteral(
                   "WITH RECURSIVE r(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM r WHERE j < ?) "
                   "INSERT INTO tbl_PurTrn (Type, SrNo, RowNo, ItemCode, Quantity, CartonNo) "
                   "SELECT 'PUR', m.SrNo, r.j, 3, 29.875, 'P' || m.SrNo || '-' || r.j FROM "
                   "tbl_PurMan m, r"),
               {kCartonsPerBill});
    // 40,000 cartons issued five days after they came (the opening ones in the first days).
    cn.Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, DeptCode) SELECT "
        "row_number() OVER (), date(coalesce(OpOrPurDate, '2010-04-01'), '+5 days'), CartonNo, 1 "
        "FROM (SELECT OpOrPurDate, CartonNo FROM qry_LoomsYarnCartonWiseBal LIMIT 40000)"));
    cn.CommitTrans();
    cn.Execute(QStringLiteral("ANALYZE"));
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

const QDate kMillYearStart(2011, 4, 1);

QString YearFile(int year)
{
    if (year == 0)
        return qEnvironmentVariableIsSet("RUVO_BENCH_MILL_FILE")
                   ? qEnvironmentVariable("RUVO_BENCH_MILL_FILE")
                   : GeneratedBenchCompany(QStringLiteral("RUNNINGSTOCK"), GenerateMill);
    const QString file = MakeBenchCompany(QStringLiteral("RUNNINGSTOCKMILL%1").arg(year));
    Connection cn;
    cn.OpenFile(file);
    const MillYearCounts counts = GenerateMillYear(cn, {year, 300, kMillYearStart, 10});
    std::printf("Mill year of %d looms: %d takas, %d challans, %d cartons, %d beams\n", year,
                counts.Takas, counts.Challans, counts.Cartons, counts.Beams);
    return file;
}

// A copy of `file` whose views named in the file RUVO_BENCH_OTHER_VIEWS are replaced by its own.
QString WithOtherViews(const QString& file)
{
    QFile views(qEnvironmentVariable("RUVO_BENCH_OTHER_VIEWS"));
    if (!views.open(QIODevice::ReadOnly))
        throw std::runtime_error("RUVO_BENCH_OTHER_VIEWS cannot be read");
    const QString sql = QString::fromUtf8(views.readAll());
    const QString copy = file + QStringLiteral(".views");
    QFile::remove(copy);
    QFile::copy(file, copy);
    sqlite3* db = nullptr;
    sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QString script = QStringLiteral("BEGIN;");
    static const QRegularExpression view(QStringLiteral("CREATE VIEW (\\w+)"));
    for (auto it = view.globalMatch(sql); it.hasNext();)
        script += QStringLiteral("DROP VIEW IF EXISTS %1;").arg(it.next().captured(1));
    script += sql + QStringLiteral(";COMMIT;");
    char* error = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "the views were not replaced";
        sqlite3_free(error);
        sqlite3_close_v2(db);
        throw std::runtime_error(message);
    }
    sqlite3_close_v2(db);
    return copy;
}

const QString& MillFile(int year, int views)
{
    static std::map<std::pair<int, int>, QString> files;
    auto found = files.find({year, views});
    if (found == files.end()) {
        const QString file = views == 0 ? YearFile(year) : WithOtherViews(MillFile(year, 0));
        found = files.emplace(std::pair{year, views}, file).first;
    }
    return found->second;
}

// The file of the benchmark's year (its first argument) and views (its second).
const QString& MillFile(const benchmark::State& state)
{
    return MillFile(int(state.range(0)), int(state.range(1)));
}

// The year's first and last day.
QDate From(const benchmark::State& state)
{
    return state.range(0) == 0 ? kFrom : kMillYearStart;
}

QDate To(const benchmark::State& state)
{
    return From(state).addYears(1).addDays(-1);
}

QVariantList Year(const benchmark::State& state)
{
    return {From(state).toString(Qt::ISODate), To(state).toString(Qt::ISODate)};
}

// The day the total stock is taken on: the end of the year's ninth month.
QDate AsOn(const benchmark::State& state)
{
    return From(state).addMonths(9).addDays(-1);
}

// Every benchmark on each year, and with RUVO_BENCH_OTHER_VIEWS on each year's copy beside it.
void Years(benchmark::internal::Benchmark* b)
{
    const int views = qEnvironmentVariableIsSet("RUVO_BENCH_OTHER_VIEWS") ? 1 : 0;
    for (const int year : {0, 40, 200})
        for (int v = 0; v <= views; ++v)
            b->Args({year, v});
    b->ArgNames({"year", "views"});
    b->Unit(benchmark::kMillisecond);
}

template <class Fill> void FillOnce(benchmark::State& state, Fill fill)
{
    Connection cn;
    cn.OpenFile(MillFile(state));
    for (auto _ : state) {
        Transaction t(cn);
        fill(cn);
        t.Commit();
    }
}

void Plain(benchmark::State& state, const char* sql, const QVariantList& params)
{
    PlainQuery plain(MillFile(state));
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(sql, params));
}

void BM_RunningStkInKgsYear(benchmark::State& state)
{
    FillOnce(state, [&state](Connection& cn) {
        FillRunningStkInKgs(cn, From(state), To(state), true, RunningStkLayout::Detailed);
    });
}
BENCHMARK(BM_RunningStkInKgsYear)->Apply(Years);

void BM_RunningStkInKgsYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, SrNo, ChallanNo, PartyName, ItemName, Description, ComingFrom, Kgs FROM "
          "qry_LoomsRunningStkInKgsWithJbwk WHERE Dated >= ? AND Dated <= ? ORDER BY Dated, Kgs "
          "DESC, ComingFrom, ChallanNo",
          Year(state));
}
BENCHMARK(BM_RunningStkInKgsYearPlainSql)->Apply(Years);

void BM_RunningStkInKgsDateWiseYear(benchmark::State& state)
{
    FillOnce(state, [&state](Connection& cn) {
        FillRunningStkInKgs(cn, From(state), To(state), false, RunningStkLayout::DateWiseSummary);
    });
}
BENCHMARK(BM_RunningStkInKgsDateWiseYear)->Apply(Years);

void BM_RunningStkInKgsDateWiseYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, sum(Kgs) FROM qry_LoomsRunningStkInKgs WHERE Dated >= ? AND Dated <= ? "
          "GROUP BY Dated ORDER BY Dated",
          Year(state));
}
BENCHMARK(BM_RunningStkInKgsDateWiseYearPlainSql)->Apply(Years);

void BM_RunningStkInKgsChallanWiseYear(benchmark::State& state)
{
    FillOnce(state, [&state](Connection& cn) {
        FillRunningStkInKgs(cn, From(state), To(state), true, RunningStkLayout::ChallanWiseSummary);
    });
}
BENCHMARK(BM_RunningStkInKgsChallanWiseYear)->Apply(Years);

void BM_RunningStkInKgsChallanWiseYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, SrNo, ChallanNo, PartyName, ComingFrom, sum(Kgs) FROM "
          "qry_LoomsRunningStkInKgsWithJbwk WHERE Dated >= ? AND Dated <= ? GROUP BY ComingFrom, "
          "Dated, SrNo, ChallanNo, PartyName ORDER BY Dated, sum(Kgs) DESC, ComingFrom, ChallanNo",
          Year(state));
}
BENCHMARK(BM_RunningStkInKgsChallanWiseYearPlainSql)->Apply(Years);

void BM_RunningStkInMtrsYear(benchmark::State& state)
{
    FillOnce(state, [&state](Connection& cn) {
        FillRunningStkInMtrs(cn, From(state), To(state), QString(), RunningStkLayout::Detailed);
    });
}
BENCHMARK(BM_RunningStkInMtrsYear)->Apply(Years);

void BM_RunningStkInMtrsYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT TakaDate, TakaNo, ItemName, ComingFrom, Mtrs FROM qry_LoomsRunningStkInMtrs "
          "WHERE TakaDate >= ? AND TakaDate <= ? ORDER BY TakaDate, Mtrs DESC, ComingFrom, TakaNo",
          Year(state));
}
BENCHMARK(BM_RunningStkInMtrsYearPlainSql)->Apply(Years);

void BM_UnderProcessYear(benchmark::State& state)
{
    FillOnce(state,
             [&state](Connection& cn) { FillUnderProcessStk(cn, From(state), To(state), true); });
}
BENCHMARK(BM_UnderProcessYear)->Apply(Years);

void BM_UnderProcessYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT YarnIssueOrFoldingDate, CartonOrTakaNo, CartonOrTakaType, ItemCode, ItemName, "
          "NetWt FROM qry_LoomsUnderProcessStkWithJbwk WHERE YarnIssueOrFoldingDate >= ? AND "
          "YarnIssueOrFoldingDate <= ? ORDER BY YarnIssueOrFoldingDate, NetWt DESC",
          Year(state));
}
BENCHMARK(BM_UnderProcessYearPlainSql)->Apply(Years);

void BM_TotalStockAsOn(benchmark::State& state)
{
    Connection cn;
    cn.OpenFile(MillFile(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(TotalStockAsOn(cn, AsOn(state), true).Grand());
}
BENCHMARK(BM_TotalStockAsOn)->Apply(Years);

void BM_TotalStockAsOnPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT (SELECT sum(NetWt) FROM qry_LoomsTotStkInKgsCarton WHERE "
          "(YarnIssueOrFoldingDate IS NULL OR YarnIssueOrFoldingDate > ?1) AND "
          "EffectiveOpOrPurDate <= ?1), (SELECT sum(Wt) FROM qry_LoomsTakaStockReport WHERE "
          "TakaDate <= ?1 AND (DespatchedSrNo IS NULL OR DespatchedChallanDate > ?1)), (SELECT "
          "sum(NetWt) FROM qry_LoomsUnderProcessStkWithJbwk WHERE YarnIssueOrFoldingDate <= ?1)",
          {AsOn(state).toString(Qt::ISODate)});
}
BENCHMARK(BM_TotalStockAsOnPlainSql)->Apply(Years);

} // namespace running_stock_bench
