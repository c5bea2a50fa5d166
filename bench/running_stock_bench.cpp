// The mill's material ledgers at a mill's scale: 200 looms weaving a taka a day for a year
// (73,000 takas, despatched on daily challans three days after folding) and 50,000 yarn cartons
// (5,000 opening, 45,000 bought on daily bills, 40,000 issued to the looms). The kilogram and
// metre ledgers of the year, the work-in-process ledger and the total stock on a date, each
// filled as the forms fill them, beside the plain SQL that reads the same movements.
//
// RUVO_BENCH_KEEP keeps the generated file; RUVO_BENCH_MILL_FILE runs the benchmarks on such a
// file instead of generating one, so that the same year is timed under other views side by side
// (a copy whose views were replaced, its schema hash left as this build's so that opening it
// applies nothing).
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchCompany.h"
#include "weaving/reports/RunningStock.h"

#include <QDate>

namespace running_stock_bench {

constexpr int kLooms = 200;
constexpr int kDays = 365;
constexpr int kOpeningCartons = 5000;
constexpr int kCartonsPerBill = 124; // 365 bills: 45,260 cartons bought
const QDate kFrom(2010, 4, 1);
const QDate kTo(2011, 3, 31);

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

const QString& MillFile()
{
    static const QString file =
        qEnvironmentVariableIsSet("RUVO_BENCH_MILL_FILE")
            ? qEnvironmentVariable("RUVO_BENCH_MILL_FILE")
            : GeneratedBenchCompany(QStringLiteral("RUNNINGSTOCK"), GenerateMill);
    return file;
}

template <class Fill> void FillOnce(benchmark::State& state, Fill fill)
{
    Connection cn;
    cn.OpenFile(MillFile());
    for (auto _ : state) {
        Transaction t(cn);
        fill(cn);
        t.Commit();
    }
}

void Plain(benchmark::State& state, const char* sql, const QVariantList& params)
{
    PlainQuery plain(MillFile());
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(sql, params));
}

const QVariantList kYear{QStringLiteral("2010-04-01"), QStringLiteral("2011-03-31")};

void BM_RunningStkInKgsYear(benchmark::State& state)
{
    FillOnce(state, [](Connection& cn) {
        FillRunningStkInKgs(cn, kFrom, kTo, true, RunningStkLayout::Detailed);
    });
}
BENCHMARK(BM_RunningStkInKgsYear)->Unit(benchmark::kMillisecond);

void BM_RunningStkInKgsYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, SrNo, ChallanNo, PartyName, ItemName, Description, ComingFrom, Kgs FROM "
          "qry_LoomsRunningStkInKgsWithJbwk WHERE Dated >= ? AND Dated <= ? ORDER BY Dated, Kgs "
          "DESC, ComingFrom, ChallanNo",
          kYear);
}
BENCHMARK(BM_RunningStkInKgsYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_RunningStkInKgsDateWiseYear(benchmark::State& state)
{
    FillOnce(state, [](Connection& cn) {
        FillRunningStkInKgs(cn, kFrom, kTo, false, RunningStkLayout::DateWiseSummary);
    });
}
BENCHMARK(BM_RunningStkInKgsDateWiseYear)->Unit(benchmark::kMillisecond);

void BM_RunningStkInKgsDateWiseYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, sum(Kgs) FROM qry_LoomsRunningStkInKgs WHERE Dated >= ? AND Dated <= ? "
          "GROUP BY Dated ORDER BY Dated",
          kYear);
}
BENCHMARK(BM_RunningStkInKgsDateWiseYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_RunningStkInKgsChallanWiseYear(benchmark::State& state)
{
    FillOnce(state, [](Connection& cn) {
        FillRunningStkInKgs(cn, kFrom, kTo, true, RunningStkLayout::ChallanWiseSummary);
    });
}
BENCHMARK(BM_RunningStkInKgsChallanWiseYear)->Unit(benchmark::kMillisecond);

void BM_RunningStkInKgsChallanWiseYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT Dated, SrNo, ChallanNo, PartyName, ComingFrom, sum(Kgs) FROM "
          "qry_LoomsRunningStkInKgsWithJbwk WHERE Dated >= ? AND Dated <= ? GROUP BY ComingFrom, "
          "Dated, SrNo, ChallanNo, PartyName ORDER BY Dated, sum(Kgs) DESC, ComingFrom, ChallanNo",
          kYear);
}
BENCHMARK(BM_RunningStkInKgsChallanWiseYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_RunningStkInMtrsYear(benchmark::State& state)
{
    FillOnce(state, [](Connection& cn) {
        FillRunningStkInMtrs(cn, kFrom, kTo, QString(), RunningStkLayout::Detailed);
    });
}
BENCHMARK(BM_RunningStkInMtrsYear)->Unit(benchmark::kMillisecond);

void BM_RunningStkInMtrsYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT TakaDate, TakaNo, ItemName, ComingFrom, Mtrs FROM qry_LoomsRunningStkInMtrs "
          "WHERE TakaDate >= ? AND TakaDate <= ? ORDER BY TakaDate, Mtrs DESC, ComingFrom, TakaNo",
          kYear);
}
BENCHMARK(BM_RunningStkInMtrsYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_UnderProcessYear(benchmark::State& state)
{
    FillOnce(state, [](Connection& cn) { FillUnderProcessStk(cn, kFrom, kTo, true); });
}
BENCHMARK(BM_UnderProcessYear)->Unit(benchmark::kMillisecond);

void BM_UnderProcessYearPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT YarnIssueOrFoldingDate, CartonOrTakaNo, CartonOrTakaType, ItemCode, ItemName, "
          "NetWt FROM qry_LoomsUnderProcessStkWithJbwk WHERE YarnIssueOrFoldingDate >= ? AND "
          "YarnIssueOrFoldingDate <= ? ORDER BY YarnIssueOrFoldingDate, NetWt DESC",
          kYear);
}
BENCHMARK(BM_UnderProcessYearPlainSql)->Unit(benchmark::kMillisecond);

void BM_TotalStockAsOn(benchmark::State& state)
{
    Connection cn;
    cn.OpenFile(MillFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(TotalStockAsOn(cn, QDate(2010, 12, 31), true).Grand());
}
BENCHMARK(BM_TotalStockAsOn)->Unit(benchmark::kMillisecond);

void BM_TotalStockAsOnPlainSql(benchmark::State& state)
{
    Plain(state,
          "SELECT (SELECT sum(NetWt) FROM qry_LoomsTotStkInKgsCarton WHERE "
          "(YarnIssueOrFoldingDate IS NULL OR YarnIssueOrFoldingDate > ?1) AND "
          "EffectiveOpOrPurDate <= ?1), (SELECT sum(Wt) FROM qry_LoomsTakaStockReport WHERE "
          "TakaDate <= ?1 AND (DespatchedSrNo IS NULL OR DespatchedChallanDate > ?1)), (SELECT "
          "sum(NetWt) FROM qry_LoomsUnderProcessStkWithJbwk WHERE YarnIssueOrFoldingDate <= ?1)",
          {QStringLiteral("2010-12-31")});
}
BENCHMARK(BM_TotalStockAsOnPlainSql)->Unit(benchmark::kMillisecond);

} // namespace running_stock_bench
