// The ledger of one busy account over a year: 50,001 ledger rows of the account (and as many of
// its contra account), printed by 48.rpt as the books form runs it: the work table's flag, the
// first slice written and its first page laid out ("firstPageMs" from the click), then the rest
// written, read and counted ("wholeMs", the page count known). Beside it the plain run: the same
// lines with their running balances read in the same order by one statement on a bare handle.
// Each round runs both; "xPlain" is the median round's CPU time of the report (every thread of
// the process: the count runs on threads of its own) over the plain run's.
#include "finreports/books/TempLedgerFill.h"
#include "platform/db/RowStore.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/report/WorkTableSlices.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "support/BenchCompany.h"
#include "support/FirstPageAsWritten.h"
#include "support/RoundTimes.h"

#include <QElapsedTimer>

namespace ledger_account_bench {

// Two parties, each row of a pair on one of them: 50,001 rows each.
constexpr int kRows = 100002;

struct Year
{
    Year()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("ONEACCOUNT"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        cn->Open(connect);
        GenerateLedger(*cn, kRows, 2);
        cn->Execute(QStringLiteral("VACUUM"));
    }
    QString file;
    QString connect;
    std::unique_ptr<Connection> cn = std::make_unique<Connection>();
};

Year& TheYear()
{
    static Year year;
    return year;
}

TempLedgerRequest OneAccount()
{
    TempLedgerRequest request;
    request.accounts = TempLedgerRequest::Accounts::Selected;
    request.names = {QStringLiteral("PARTY 1")};
    request.from = QDate(2011, 4, 1);
    request.to = QDate(2012, 3, 31);
    return request;
}

const char* const kPlain = R"sql(
WITH accs AS MATERIALIZED (
    SELECT a.Code AS AccCode, a.Name AS Name,
           round(a.OpBal + coalesce((SELECT Sum(x.Damt) - Sum(x.Camt) FROM tbl_TrnMan x
                                     WHERE x.AccCode = a.Code AND x.Date < '2011-04-01'
                                       AND x.Type <> 'ZZZ'), 0), 4) AS OpBal
    FROM tbl_AccountMaster a WHERE a.Code > 0 AND a.Name IN ('PARTY 1'))
SELECT t.Date, t.AccCode, accs.Name, t.RefAccCode, r.Name, t.Damt, t.Camt,
       round(accs.OpBal + Sum(t.Damt - t.Camt) OVER (
                 ORDER BY t.Date, t.Damt DESC, t.Type, t.SrNo, t.rowid
                 ROWS UNBOUNDED PRECEDING), 4),
       accs.OpBal, t.InvoiceNo, t.Discr, t.BVno, t.ChqDdNo, t.Type, t.SrNo
FROM accs JOIN tbl_TrnMan t ON t.AccCode = accs.AccCode
LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode
WHERE t.Date >= '2011-04-01' AND t.Date <= '2012-03-31' AND t.Type <> 'ZZZ'
ORDER BY t.Date, t.Damt DESC, t.Type, t.SrNo, t.rowid
)sql";

void BM_AccountLedger(benchmark::State& state)
{
    Year& year = TheYear();
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return year.cn.get(); });
    const ReportDefinition book = InstalledReportFile(QStringLiteral("48.rpt"));
    PlainQuery plain(year.file);
    ReportRounds rounds;
    ReportFormulaValues f(book);
    f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    f.Apply(QStringLiteral("SubHeader='(From 01-04-2011 to 31-03-2012)'"));
    for (auto _ : state) {
        ReportRound(
            state, rounds, [&] { state.counters["plainLines"] = double(plain.Run(kPlain, {})); },
            [&] {
                FlaggedFill run;
                run.flag = std::make_unique<TempTableInUseGuard>(*year.cn,
                                                                 QStringLiteral("TempLedgerInUse"));
                run.fill = std::make_unique<TempLedgerFiller>(*year.cn, OneAccount());
                return run;
            },
            year.connect, book, f);
    }
    rounds.Report(state);
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_AccountLedger)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace ledger_account_bench

namespace ledger_account_bench {

// The parts of the report alone: the fill to its end; the filled lines read and counted; and the
// fill with its lines read as the form's report reads them, past the first slice straight from
// the fill's statement ("fillReadGivenMs", against fillMs + readMs).
void BM_AccountLedgerParts(benchmark::State& state)
{
    Year& year = TheYear();
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return year.cn.get(); });
    const ReportDefinition book = InstalledReportFile(QStringLiteral("48.rpt"));
    const QStringList noSort;
    for (auto _ : state) {
        // The same lines as the form's report reads them: the first slice written and read from
        // the table, the rest read slice by slice from the fill's statement. Each fill starts on
        // an empty table: no earlier run's lines to remove.
        year.cn->Execute(QStringLiteral("DELETE FROM tbl_TempLedger"));
        double cpu = ProcessNanoseconds();
        {
            TempTableInUseGuard flag(*year.cn, QStringLiteral("TempLedgerInUse"));
            TempLedgerFiller fill(*year.cn, OneAccount());
            while (!fill.Found() && fill.Step())
                ;
            const ReportFormulaValues none(book);
            PackedReportSource rows(year.connect, book, none, QString(), &noSort);
            if (fill.LinesAfter() >= 0)
                rows.SkipRowsUpTo(fill.LinesAfter());
            rows.ReadSlicesOf(
                std::shared_ptr<WorkTableSlices>(std::shared_ptr<void>(), fill.Slices()));
            rows.ReadOn();
            while (fill.Step())
                rows.ReadOn();
            state.counters["givenRows"] = rows.Table().packed->Rows();
        }
        state.counters["fillReadGivenMs"] = (ProcessNanoseconds() - cpu) / 1e6;
        year.cn->Execute(QStringLiteral("DELETE FROM tbl_TempLedger"));
        cpu = ProcessNanoseconds();
        {
            TempTableInUseGuard flag(*year.cn, QStringLiteral("TempLedgerInUse"));
            TempLedgerFiller fill(*year.cn, OneAccount());
            while (fill.Step())
                ;
        }
        state.counters["fillMs"] = (ProcessNanoseconds() - cpu) / 1e6;
        cpu = ProcessNanoseconds();
        ReportFormulaValues f(book);
        const QStringList sort;
        RecordTable lines = ReadDbReportSourcePacked(year.connect, book, f, QString(), &sort);
        state.counters["readMs"] = (ProcessNanoseconds() - cpu) / 1e6;
        cpu = ProcessNanoseconds();
        const auto pages = PageReport(book, f, std::move(lines), QString(), sort);
        state.counters["pages"] = pages->PageCount();
        state.counters["countMs"] = (ProcessNanoseconds() - cpu) / 1e6;
        cpu = ProcessNanoseconds();
        for (int p = 0; p < 50; ++p)
            benchmark::DoNotOptimize(pages->Page(p).lines.size());
        state.counters["fiftyPagesMs"] = (ProcessNanoseconds() - cpu) / 1e6;
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_AccountLedgerParts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace ledger_account_bench
