// The trial balance as on a date on a busy firm's company: 1,000,000 ledger rows over 5,000
// parties in one year, each with its opening placeholder row. The program's fill (the stored
// query copied into the work table under its flag, in one transaction) and the stored query read
// through a recordset are each set beside the plain SQLite run of the grouped sum they stand on.
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"

#include <QCoreApplication>
#include <QDate>

namespace {

constexpr int kLedgerRows = 1000000;
constexpr int kParties = 5000;

const QString& TrialBalanceFile()
{
    static const QString file = [] {
        const QString made = MakeBenchCompany(QStringLiteral("TRIALBALANCE"));
        Connection cn;
        cn.OpenFile(made);
        GenerateLedger(cn, kLedgerRows, kParties);
        cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) SELECT "
                                  "'ZZZ', Code, 0, 0 FROM tbl_AccountMaster WHERE Code > 100"));
        cn.Execute(QStringLiteral("VACUUM"));
        return made;
    }();
    return file;
}

Connection& Company()
{
    if (!CompanyConnection) {
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(TrialBalanceFile());
    }
    return *CompanyConnection;
}

// The as-on dates: mid-year and the year's last day.
QDate AsOn(const benchmark::State& state)
{
    return state.range(0) == 0 ? QDate(2011, 9, 30) : QDate(2012, 3, 31);
}

void AsOnDates(benchmark::internal::Benchmark* b)
{
    b->ArgName("yearEnd")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

// The plain run: every account's debits and credits up to the date, grouped, on a bare handle.
void BM_PlainGroupedSum(benchmark::State& state)
{
    static PlainQuery plain(TrialBalanceFile());
    const QString asOn = AsOn(state).toString(Qt::ISODate);
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run("SELECT AccCode, Sum(Damt), Sum(Camt) FROM tbl_TrnMan WHERE Date <= ? "
                         "GROUP BY AccCode",
                         {asOn});
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainGroupedSum)->Apply(AsOnDates);

// The stored query with its accounts, groups and categories, read through a recordset.
void BM_TrialBalanceQuery(benchmark::State& state)
{
    Connection& cn = Company();
    qint64 rows = 0;
    for (auto _ : state) {
        Command query(cn, QStringLiteral("qry_TrialBalanceUpto"));
        query.Parameter(QStringLiteral("AsOnDate")) = AsOn(state);
        Recordset rs = query.Execute();
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Fields(5).toDouble();
        benchmark::DoNotOptimize(total);
        rows = rs.RecordCount();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_TrialBalanceQuery)->Apply(AsOnDates);

// The whole fill as a report runs it: flag taken, work table emptied and refilled in one
// transaction, flag given back.
void BM_FillTrialBalanceUpto(benchmark::State& state)
{
    Company();
    for (auto _ : state) {
        const auto held = FillTrialBalanceUpto(AsOn(state));
        benchmark::DoNotOptimize(held.get());
    }
    state.counters["rows"] =
        Company()
            .Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempTrialBalanceUpto"))
            .toDouble();
}
BENCHMARK(BM_FillTrialBalanceUpto)->Apply(AsOnDates);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!SetUpBenchProgramFolder())
        return 1;
    TrialBalanceFile(); // generated before any timing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompanyConnection.reset();
    return 0;
}
