// The year's ledger of every party on a busy firm's year (100,000 and 1,000,000 ledger rows over
// 5,000 parties), as the books form fills it: the work table's flag, then the lines written in
// slices, each committed. Beside it the plain SQLite run of the one statement that makes the same
// lines, and the same fill held in one transaction (the earlier way). While a fill runs another
// PC saves a small entry every 20 ms on a connection of its own: "otherMaxMs" is the longest any
// of its saves took, "otherFailed" how many failed as busy (the busy timeout is ten seconds).
// "first page" runs on to the first page of 48.rpt counted and laid out, as the preview shows it
// (the rest is counted in the background): the time from the click and the peak memory.
// BM_AllPartyLedgerAsWritten shows the first page as the books form does now, from the first
// slice while the rest is written: "firstPageMs" from the click to page 1 laid out, then the rest
// written a slice every 10 ms (the preview's timer) and counted: "writtenMs" from the click to the
// last line read, "lastCountMs" to the page count known; "firstPageMB" the peak until page 1,
// "peakMB" until the page count.
#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowStore.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "support/BenchCompany.h"
#include "support/FirstPageAsWritten.h"
#include "support/OtherPc.h"

#include <QElapsedTimer>
#include <QFile>
#include <malloc.h>
#include <map>
#include <optional>
#include <thread>

namespace allparty_ledger_bench {

constexpr int kParties = 5000;

struct Year
{
    QString file;
    QString connect;
    std::unique_ptr<Connection> cn = std::make_unique<Connection>();
};

Year& YearOf(int rows)
{
    static std::map<int, Year> years;
    Year& year = years[rows];
    if (year.file.isEmpty()) {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        year.file = MakeBenchCompany(QStringLiteral("ALLPARTY%1").arg(rows));
        year.connect = JetConnectString(year.file, AppSettings::DbPassword());
        year.cn->Open(year.connect);
        GenerateLedger(*year.cn, rows, kParties);
        year.cn->Execute(QStringLiteral("VACUUM"));
    }
    return year;
}

TempLedgerRequest AllParties()
{
    TempLedgerRequest request;
    request.accounts = TempLedgerRequest::Accounts::All;
    request.from = QDate(2011, 4, 1);
    request.to = QDate(2012, 3, 31);
    return request;
}

// The plain run: the statement that makes every party's lines of the year, as the fill made them
// in one piece, stepped on a bare handle.
void BM_AllPartyLedgerPlain(benchmark::State& state)
{
    const Year& year = YearOf(int(state.range(0)));
    PlainQuery plain(year.file);
    for (auto _ : state) {
        const PeakMemory peak;
        state.counters["lines"] = double(plain.Run(R"sql(
WITH accs AS MATERIALIZED (
    SELECT a.Code AS AccCode, a.Name AS Name,
           round(a.OpBal + coalesce((SELECT Sum(x.Damt) - Sum(x.Camt) FROM tbl_TrnMan x
                                     WHERE x.AccCode = a.Code AND x.Date < '2011-04-01'
                                       AND x.Type <> 'ZZZ'), 0), 4) AS OpBal
    FROM tbl_AccountMaster a WHERE a.Code > 0)
SELECT row_number() OVER (ORDER BY accs.Name, t.AccCode, t.Date, t.Damt DESC, t.Type, t.SrNo,
                                   t.rowid),
       t.Date, t.AccCode, accs.Name, t.RefAccCode, r.Name, t.Damt, t.Camt,
       round(accs.OpBal + Sum(t.Damt - t.Camt) OVER (
                 PARTITION BY accs.Name, t.AccCode
                 ORDER BY t.Date, t.Damt DESC, t.Type, t.SrNo, t.rowid
                 ROWS UNBOUNDED PRECEDING), 4),
       accs.OpBal, t.InvoiceNo, t.Discr, t.BVno, t.ChqDdNo, t.Type, t.SrNo
FROM accs JOIN tbl_TrnMan t ON t.AccCode = accs.AccCode
LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode
WHERE t.Date >= '2011-04-01' AND t.Date <= '2012-03-31' AND t.Type <> 'ZZZ'
ORDER BY accs.Name, t.AccCode, t.Date, t.Damt DESC, t.Type, t.SrNo, t.rowid
)sql"));
        peak.Report(state);
    }
}

enum Way
{
    InSlices = 0,
    OneTransaction = 1,
    FirstPage = 2,
    FirstPageAlone = 3 // the first page with no other PC at work
};

void BM_AllPartyLedgerFill(benchmark::State& state)
{
    Year& year = YearOf(int(state.range(0)));
    const Way way = Way(state.range(1));
    ReportDefinition book;
    const bool firstPage = way == FirstPage || way == FirstPageAlone;
    // The report reads through the company's connection, as the program's does.
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return year.cn.get(); });
    if (firstPage)
        book = InstalledReportFile(QStringLiteral("48.rpt"));
    for (auto _ : state) {
        malloc_trim(0); // what making the year freed goes back, so that the peak is the run's
        const PeakMemory peak;
        std::optional<OtherPc> other;
        if (way != FirstPageAlone)
            other.emplace(year.file);
        {
            TempTableInUseGuard flag(*year.cn, QStringLiteral("TempLedgerInUse"));
            if (way == OneTransaction) {
                Transaction fill(*year.cn);
                FillTempLedger(*year.cn, AllParties());
                fill.Commit();
            } else {
                FillTempLedger(*year.cn, AllParties());
            }
            if (firstPage) {
                ReportFormulaValues f(book);
                f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
                f.Apply(QStringLiteral("SubHeader='(From 01-04-2011 to 31-03-2012)'"));
                // Read as the program's report control reads it: only the columns it uses.
                const QStringList sort = {QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")};
                RecordTable lines =
                    ReadDbReportSourcePacked(year.connect, book, f, QString(), &sort);
                state.counters["columns"] = double(lines.fields.size());
                state.counters["rowsMB"] = double(lines.packed->Bytes()) / (1024 * 1024);
                const auto pages = PageReport(book, f, std::move(lines), QString(), sort);
                const LaidOutPage first = pages->PageSoFar(0);
                benchmark::DoNotOptimize(first.lines.data());
                state.counters["countedThen"] = double(pages->PagesCounted());
                state.PauseTiming();
                pages->StopCounting();
                state.ResumeTiming();
            }
        }
        if (other)
            other->Report(state);
        peak.Report(state);
        state.counters["lines"] =
            year.cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempLedger")).toDouble();
    }
    SetReportConnectionFinder(was);
    state.SetLabel(way == InSlices         ? "in slices"
                   : way == OneTransaction ? "one transaction"
                   : way == FirstPage      ? "first page"
                                           : "first page, no other PC");
}

void BM_AllPartyLedgerAsWritten(benchmark::State& state)
{
    Year& year = YearOf(int(state.range(0)));
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return year.cn.get(); });
    const ReportDefinition book = InstalledReportFile(QStringLiteral("48.rpt"));
    for (auto _ : state) {
        malloc_trim(0); // what making the year freed goes back, so that the peak is the run's
        const PeakMemory peak;
        std::optional<OtherPc> other;
        if (state.range(1) != 0)
            other.emplace(year.file);
        QElapsedTimer click;
        click.start();
        TempTableInUseGuard flag(*year.cn, QStringLiteral("TempLedgerInUse"));
        TempLedgerFiller fill(*year.cn, AllParties());
        ReportFormulaValues f(book);
        f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
        f.Apply(QStringLiteral("SubHeader='(From 01-04-2011 to 31-03-2012)'"));
        const auto pages = FirstPageAsWritten(state, click, fill, year.connect, book, f);
        state.counters["linesThen"] =
            year.cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempLedger")).toDouble();
        while (pages->Feed())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.counters["writtenMs"] = double(click.nsecsElapsed()) / 1e6;
        state.counters["pages"] = pages->PageCount();
        state.counters["lastCountMs"] = double(click.nsecsElapsed()) / 1e6;
        if (other)
            other->Report(state);
        peak.Report(state);
        state.counters["lines"] = fill.Written();
    }
    SetReportConnectionFinder(was);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"rows", "way"});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_AllPartyLedgerPlain)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_AllPartyLedgerFill)
    ->Apply(Sizes)
    ->Args({100000, InSlices})
    ->Args({100000, OneTransaction})
    ->Args({100000, FirstPage})
    ->Args({100000, FirstPageAlone})
    ->Args({1000000, InSlices})
    ->Args({1000000, OneTransaction})
    ->Args({1000000, FirstPage})
    ->Args({1000000, FirstPageAlone});
// "other" 1: another PC saves meanwhile; the table holds the last run's lines then, which the
// fill empties first.
BENCHMARK(BM_AllPartyLedgerAsWritten)
    ->ArgNames({"rows", "other"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace allparty_ledger_bench
