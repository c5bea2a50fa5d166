// The trial balance as on a date on a busy firm's company: 1,000,000 ledger rows over 5,000
// parties in one year, each with its opening placeholder row. The program's fill (the stored
// query copied into the work table under its flag, in one transaction) and the stored query read
// through a recordset are each set beside the plain SQLite run of the grouped sum they stand on;
// so are the account and group balance lists of the whole year, read and laid out on pages as the
// master-list report form prints them. BM_TrialBalanceFirstPage: the trial balance report's first
// page from the click, as its form runs it, beside the plain grouped sum.
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "support/RoundTimes.h"

#include "support/BenchPaths.h"
#include <QDate>
#include <QElapsedTimer>

namespace trialbalance_bench {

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

// The plain run of the whole year: every account's debits and credits, grouped.
void BM_PlainGroupedSumYear(benchmark::State& state)
{
    static PlainQuery plain(TrialBalanceFile());
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run("SELECT AccCode, Sum(Damt), Sum(Camt) FROM tbl_TrnMan WHERE Type <> 'ZZZ' "
                         "GROUP BY AccCode",
                         {});
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainGroupedSumYear)->Unit(benchmark::kMillisecond);

// A balance list as the master-list form prints it: its view read with the sort fields and laid
// out on pages. 0: the accounts by code (1.rpt); 1: the accounts under their groups (2.rpt);
// 2: the groups (17.rpt); 3: the accounts not settled (56.rpt).
void BM_BalanceList(benchmark::State& state)
{
    struct List
    {
        const char* file;
        QStringList sort;
    };
    static const List lists[] = {
        {"1.rpt", {"+{qry_TrialBalanceWithGroupReport.Account Code}"}},
        {"2.rpt",
         {"+{qry_TrialBalanceWithGroupReport.Group Name}",
          "+{qry_TrialBalanceWithGroupReport.Account Name}"}},
        {"17.rpt", {"+{qry_GroupBalances.Code}"}},
        {"56.rpt", {"+{qry_AccountOutStandingReport.AccCode}"}},
    };
    const List& list = lists[state.range(0)];
    const ReportDefinition def = LoadReportDefinition(
        RuvoSourceDir() + QStringLiteral("/rptfiles/") + QString::fromLatin1(list.file));
    const QString connect = JetConnectString(TrialBalanceFile(), AppSettings::DbPassword());
    ReportFormulaValues formulas(def);
    formulas.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    formulas.Apply(QStringLiteral("SubHeader='Balance (Code-Wise)'"));
    for (auto _ : state) {
        const RecordTable rows = ReadDbReportSource(connect, def, formulas, QString());
        const LaidOutReport report = LayOutReport(def, formulas, rows, QString(), list.sort);
        state.counters["rows"] = double(report.recordCount);
        state.counters["pages"] = double(report.pages.size());
    }
}
BENCHMARK(BM_BalanceList)->ArgName("list")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The trial balance report (87.rpt, accounts by name) as its form runs it, from the click: the work
// table's flag taken and the table filled in one transaction, read and sorted, and page 1 laid
// out ("firstPageMs"; "freshFirstPageMs" the process's first run, "fillMs" to the fill's commit).
// Each round runs the plain grouped sum of the same date first: "xPlain" is the median round's
// first page over the plain run's, by wall time.
void BM_TrialBalanceFirstPage(benchmark::State& state)
{
    Connection& cn = Company();
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return &cn; });
    static PlainQuery plain(TrialBalanceFile());
    const QString asOn = AsOn(state).toString(Qt::ISODate);
    const ReportDefinition def =
        LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/87.rpt"));
    const QString connect = JetConnectString(TrialBalanceFile(), AppSettings::DbPassword());
    const QStringList sort{QStringLiteral("+{tbl_TempTrialBalanceUpto.AccName}")};
    std::vector<double> plainMs, firstMs;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        plain.Run("SELECT AccCode, Sum(Damt), Sum(Camt) FROM tbl_TrnMan WHERE Date <= ? AND "
                  "Type <> 'ZZZ' GROUP BY AccCode",
                  {asOn});
        plainMs.push_back(double(clock.nsecsElapsed()) / 1e6);

        QElapsedTimer click;
        click.start();
        ReportFormulaValues formulas(def);
        formulas.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
        formulas.Apply(QStringLiteral("SubHeaderMain='Trial Balance Report'"));
        formulas.Apply(QStringLiteral("SubHeader='As on ") + AsOn(state).toString(u"dd/MM/yyyy") +
                       u'\'');
        std::unique_ptr<TempTableInUseGuard> flag;
        {
            Transaction fill(cn);
            flag = std::make_unique<TempTableInUseGuard>(cn, TrialBalanceUptoFlag(),
                                                         TempTableInUseGuard::InFill{});
            CopyTrialBalanceUpto(cn, AsOn(state));
            fill.Commit();
        }
        state.counters["fillMs"] = double(click.nsecsElapsed()) / 1e6;
        const auto pages = PageReport(def, formulas, ReadDbReportSource(connect, def, formulas, {}),
                                      QString(), sort);
        const LaidOutPage first = pages->PageSoFar(0);
        benchmark::DoNotOptimize(first.lines.data());
        firstMs.push_back(double(click.nsecsElapsed()) / 1e6);
        static const double fresh = firstMs.back();
        state.counters["freshFirstPageMs"] = fresh;
        state.counters["pages"] = pages->PageCount();
    }
    state.counters["firstPageMs"] = Median(firstMs);
    state.counters["plainMs"] = Median(plainMs);
    state.counters["xPlain"] = Median(firstMs) / Median(plainMs);
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_TrialBalanceFirstPage)->Apply(AsOnDates)->Iterations(5);

} // namespace trialbalance_bench
