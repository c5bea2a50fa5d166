// The sale book over a busy year: 50,000 sale bills of five lines each (250,000 bill lines) on two
// books and 500 parties, each bill posted as the sale form posts it (party, book, VAT), beside
// 100,000 other ledger rows. Beside each figure the plain SQLite run it is compared with:
// - BM_SaleBookFirstPage: as the book form runs it, from the click (the work table's flag, the
//   first slice) to the first page of 75.rpt laid out ("firstPageMs", "firstPageMB" the peak until
//   then), then the rest written and counted ("wholeMs", "peakMB"), with and without another PC
//   saving meanwhile;
// - BM_FillSaleBook: the whole fill alone; BM_PlainGroupedQueryOfTheBook: the one statement that
//   reads the same lines with their bills' postings grouped per bill, in the book's order, stepped
//   on a bare handle (the whole fill is held to twice this);
// - BM_SaleBookTextFile: the 135-column text file of the whole book, beside a bare read of the
//   work table.
#include "finreports/salepurchase/SalePurchaseBook.h"
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/reporting/DosTextPrint.h"
#include "support/BenchCompany.h"
#include "support/FirstPageAsWritten.h"
#include "support/OtherPc.h"
#include "support/RoundTimes.h"
#include "support/StepToTheEnd.h"

#include <QElapsedTimer>
#include <QFile>
#include <malloc.h>
#include <optional>
#include <thread>

namespace sale_book_bench {

constexpr int kBills = 50000;
constexpr int kLinesPerBill = 5;
constexpr int kParties = 500;
constexpr int kOtherLedgerRows = 100000;

class BusyBook
{
public:
    BusyBook()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("BOOK"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        connection = std::make_unique<Connection>();
        connection->Open(connect);
        Connection& cn = *connection;
        GenerateLedger(cn, kOtherLedgerRows, kParties);
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                  "(4, 'SALES (EXPORT)', 'SALE'), (31, 'OUTPUT VAT 5%', '2100')"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_ItemGroupMaster (Code, Name) VALUES (1, "
                                  "'YARN'), (2, 'GREY')"));
        cn.Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO tbl_ItemMaster (Code, Name, ItemGroupCode) SELECT i, 'ITEM ' || i, "
            "1 + i % 2 FROM n"));
        // Every fifth bill on the export book; a discount on every third.
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "VATCode, VATPer, DisPer, DiscountOption) SELECT i, 'SAL', "
                       "date('2011-04-01', '+' || (i * 365 / ?) || ' days'), i, 101 + i % ?, "
                       "CASE WHEN i % 5 = 0 THEN 4 ELSE 2 END, 31, 5, "
                       "CASE WHEN i % 3 = 0 THEN 2.5 ELSE 0 END, 1 FROM n"),
                   {kBills, kBills + 1, kParties});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "? - 1) INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, "
                       "Quantity, Rate, Amount) SELECT i / ? + 1, 'SAL', i % ? + 1, "
                       "1 + (i * 7) % 50, 1 + i % 3, 20 + i % 7, 25.5, (20 + i % 7) * 25.5 FROM n"),
                   {kBills * kLinesPerBill, kLinesPerBill, kLinesPerBill});
        cn.Execute(QStringLiteral(
            "UPDATE tbl_SalMan SET BasicAmt = (SELECT sum(t.Amount) FROM tbl_SalTrn t WHERE "
            "t.Type = 'SAL' AND t.SrNo = tbl_SalMan.SrNo)"));
        cn.Execute(QStringLiteral(
            "UPDATE tbl_SalMan SET DisAmt = round(BasicAmt * DisPer / 100), VATAmt = "
            "round((BasicAmt - round(BasicAmt * DisPer / 100)) * 0.05)"));
        cn.Execute(QStringLiteral("UPDATE tbl_SalMan SET InvoiceAmt = BasicAmt - DisAmt + VATAmt"));
        // The party's debit, the book's and the VAT account's credits.
        // Written bill by bill, as the sale form writes them.
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, Damt, Camt, "
            "InvoiceNo) SELECT * FROM (SELECT SrNo, 1, 'SAL', Date, AccCode, BookCode, "
            "InvoiceAmt, 0, BVno FROM tbl_SalMan UNION ALL SELECT SrNo, 2, 'SAL', Date, BookCode, "
            "AccCode, 0, InvoiceAmt - VATAmt, NULL FROM tbl_SalMan UNION ALL SELECT SrNo, 3, "
            "'SAL', Date, VATCode, AccCode, 0, VATAmt, NULL FROM tbl_SalMan) ORDER BY 1, 2"));
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        cn.Execute(QStringLiteral("VACUUM"));
        choice.Kind = FindSalePurBookKind(QStringLiteral("SaleBookReport"));
        choice.From = QDate(2011, 4, 1);
        choice.To = QDate(2012, 3, 31);
        choice.AllBooks = true;
    }

    QString file;
    QString connect;
    std::unique_ptr<Connection> connection;
    SalePurBookChoice choice;
};

BusyBook& Book()
{
    static BusyBook book;
    return book;
}

ReportDefinition SaleBookLayout()
{
    return InstalledReportFile(QStringLiteral("75.rpt"));
}

// The book's formulas as its form sets them.
ReportFormulaValues BookFormulas(const ReportDefinition& layout)
{
    ReportFormulaValues f(layout);
    f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    f.Apply(QStringLiteral("SubHeaderMain='Sale Book Reports'"));
    f.Apply(QStringLiteral("SubHeader='From 01-Apr-11 to 31-Mar-12'"));
    return f;
}

// The same lines read by one statement with each bill's postings to its book grouped in, in the
// book's order, on a bare handle.
const char* const kPlainGroupedQuery = R"sql(
SELECT m.SrNo, m.BVno,
       substr('00000000000000000000000000000000000000000000000000', 1,
              max(0, 50 - length(m.BVno))) || m.BVno AS Eff,
       m.Date, p.Code, p.Name, g.Code, g.Name, i.Name, t.Pieces, t.Quantity, t.Rate, t.Amount,
       b.Code, b.Name, m.InvoiceAmt, coalesce(posted.Amt, 0)
FROM tbl_SalMan m
LEFT JOIN (SELECT l.SrNo AS SrNo, l.AccCode AS AccCode, sum(l.Camt - l.Damt) AS Amt
           FROM tbl_TrnMan l WHERE l.Type = 'SAL' AND l.Date >= '2011-04-01'
             AND l.Date <= '2012-03-31'
           GROUP BY l.SrNo, l.AccCode) posted
       ON posted.SrNo = m.SrNo AND posted.AccCode = m.BookCode
JOIN tbl_SalTrn t ON t.SrNo = m.SrNo AND t.Type = m.Type
JOIN tbl_AccountMaster p ON p.Code = m.AccCode
JOIN tbl_ItemMaster i ON i.Code = t.ItemCode
JOIN tbl_AccountMaster b ON b.Code = m.BookCode
JOIN tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode
WHERE m.Type = 'SAL' AND m.Date >= '2011-04-01' AND m.Date <= '2012-03-31'
ORDER BY b.Name, m.Date, Eff, m.SrNo, i.Name, t.RowNo
)sql";

// As the book form runs it: the work table's flag, the bills planned and the first slice written,
// the first page laid out from it while the rest is written a slice every 10 ms (the preview's
// timer) and counted. "firstPageMs" from the click to page 1, "firstPageMB" the peak until then,
// "wholeMs" to the last line written and the page count known, "peakMB" the peak of the run.
// "other" 1: another PC saves meanwhile (otherMaxMs, otherFailed).
void BM_SaleBookFirstPage(benchmark::State& state)
{
    BusyBook& book = Book();
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return book.connection.get(); });
    const ReportDefinition layout = SaleBookLayout();
    for (auto _ : state) {
        malloc_trim(0); // what making the year freed goes back, so that the peak is the run's
        const PeakMemory peak;
        std::optional<OtherPc> other;
        if (state.range(0) != 0)
            other.emplace(book.file);
        QElapsedTimer click;
        click.start();
        TempTableInUseGuard flag(*book.connection, QStringLiteral("TempSalePurBookInUse"));
        SalePurBookFiller fill(*book.connection, book.choice, true);
        const ReportFormulaValues f = BookFormulas(layout);
        const auto pages = FirstPageAsWritten(state, click, fill, book.connect, layout, f);
        while (pages->Feed())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.counters["pages"] = pages->PageCount();
        state.counters["wholeMs"] = double(click.nsecsElapsed()) / 1e6;
        if (other)
            other->Report(state);
        peak.Report(state);
        state.counters["lines"] = fill.Written();
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_SaleBookFirstPage)
    ->ArgName("other")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The whole book as its form runs it, the rest written and counted with no pause between slices,
// beside the plain grouped query each round: "xPlain" is the median round's CPU time of the book
// (every thread of the process: the count runs on threads of its own) over the plain run's.
void BM_SaleBookWhole(benchmark::State& state)
{
    BusyBook& book = Book();
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return book.connection.get(); });
    const ReportDefinition layout = SaleBookLayout();
    PlainQuery plain(book.file);
    ReportRounds rounds;
    const ReportFormulaValues f = BookFormulas(layout);
    for (auto _ : state) {
        ReportRound(
            state, rounds,
            [&] { state.counters["plainLines"] = double(plain.Run(kPlainGroupedQuery)); },
            [&] {
                FlaggedFill run;
                run.flag = std::make_unique<TempTableInUseGuard>(
                    *book.connection, QStringLiteral("TempSalePurBookInUse"));
                run.fill = std::make_unique<SalePurBookFiller>(*book.connection, book.choice, true);
                return run;
            },
            book.connect, layout, f);
    }
    rounds.Report(state);
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_SaleBookWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole fill alone, its slices one after another (no pauses), against the plain grouped query
// below.
void BM_FillSaleBook(benchmark::State& state)
{
    BusyBook& book = Book();
    for (auto _ : state) {
        malloc_trim(0);
        const PeakMemory peak;
        QElapsedTimer clock;
        clock.start();
        SalePurBookFiller fill(*book.connection, book.choice, true);
        state.counters["planMs"] = double(clock.nsecsElapsed()) / 1e6;
        // The new lines, then the last run's removed.
        state.counters["writtenMs"] = StepToTheEnd(fill, clock);
        state.counters["lines"] = fill.Written();
        peak.Report(state);
    }
}
BENCHMARK(BM_FillSaleBook)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainGroupedQueryOfTheBook(benchmark::State& state)
{
    BusyBook& book = Book();
    PlainQuery plain(book.file);
    for (auto _ : state) {
        state.counters["lines"] = double(plain.Run(kPlainGroupedQuery));
    }
}
BENCHMARK(BM_PlainGroupedQueryOfTheBook)->Unit(benchmark::kMillisecond)->Iterations(3);

// The text file of the whole book (in memory; the file is not written).
void BM_SaleBookTextFile(benchmark::State& state)
{
    BusyBook& book = Book();
    FillSalePurBook(*book.connection, book.choice);
    for (auto _ : state) {
        DosTextPrint print(DosTextPrint::Options{135, 59});
        print.Open(BenchHome().path());
        WriteSalePurBookText(print, *book.connection, QStringLiteral("SHREE TEXTILES"),
                             QStringLiteral("Sale Book Reports"), book.choice.From, book.choice.To);
        benchmark::DoNotOptimize(print.Bytes().size());
    }
}
BENCHMARK(BM_SaleBookTextFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// A bare read of the same work-table columns.
void BM_BareSqliteReadOfTheWorkTable(benchmark::State& state)
{
    BusyBook& book = Book();
    PlainQuery plain(book.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plain.Run("SELECT SrNo, BVno, Date, BookName, AccName, Item, Pieces, Qty, Rate, "
                      "SaleAmt, PartyAmt FROM tbl_TempSalePurBook ORDER BY rowid"));
}
BENCHMARK(BM_BareSqliteReadOfTheWorkTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace sale_book_bench
