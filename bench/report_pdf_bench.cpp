// The all-party ledger book of a busy firm's year, 250,000 lines (48.rpt over the ledger work
// table: groups, calculated and wrapped columns, running balances), previewed and written to
// PDF, beside the plain SQLite read of the same rows: the time and the peak memory each takes.
// The report keeps its rows packed, counts its pages in the background while the first page is
// shown, and lays a page out when it is shown or written; the last benchmark lays every page out
// first, as a whole report held at once, for comparison.
//
// Peak memory is the process's high-water mark (VmHWM), reset before each run; "grewMB" is how
// far it rose above what the process held before the run. RUVO_BENCH_BOOK_ROWS sets the lines.
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BenchCompany.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace report_pdf_bench {

struct LedgerBook
{
    QString file;
    QString connect;
    ReportDefinition def;
    ReportDefinition unwrapped; // the same book with no wrapped column: no text measured to page
    int rows = 250000;

    LedgerBook()
    {
        if (qEnvironmentVariableIntValue("RUVO_BENCH_BOOK_ROWS") > 0)
            rows = qEnvironmentVariableIntValue("RUVO_BENCH_BOOK_ROWS");
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("BOOK"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        Connection cn;
        cn.Open(connect);
        // A thousand parties, each with its lines of the year in date order, as the ledger fill
        // leaves them.
        const int parties = 1000;
        const int each = std::max(1, rows / parties);
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
                "INSERT INTO tbl_TempLedger (TempTableRowNo, Date, Day, MainCode, MainName, "
                "RefCode, RefName, Damt, Camt, Balance, OpBal, InvoiceNo, Discr, BVno, ChqDdNo, "
                "Type, SrNo) SELECT i + 1, date('2011-04-01', '+' || ((i % ?) * 365 / ?) || "
                "' days'), '', 101 + i / ?, printf('PARTY %04d TEXTILES', i / ?), "
                "101 + (i * 7919) % 1000, printf('PARTY %04d TEXTILES', (i * 7919) % 1000), "
                "CASE WHEN i % 3 THEN 100 + (i % 977) * 1.25 ELSE 0 END, "
                "CASE WHEN i % 3 THEN 0 ELSE 100 + (i % 613) * 1.25 END, "
                "(i % 1000) * 10.0 - 5000, (i / ? % 13) * 100.0, 'INV' || i, "
                "'Being goods sold', i, '', substr('SALPURJOU', (i % 3) * 3 + 1, 3), i FROM n"),
            {rows, each, each, each, each, each});
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        QFile rpt(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/../bin/RPTFILES/48.rpt"));
        if (!rpt.open(QIODevice::ReadOnly))
            qFatal("48.rpt not found beside the benchmark");
        def = ParseReportDefinition(rpt.readAll(), QStringLiteral("48.rpt"));
        unwrapped = def;
        for (ReportColumn& column : unwrapped.columns)
            column.wrap = false;
    }

    ReportFormulaValues Formulas() const
    {
        ReportFormulaValues f(def);
        f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
        f.Apply(QStringLiteral("SubHeader='(From 01-04-2011 to 31-03-2012)'"));
        return f;
    }

    std::shared_ptr<const ReportPages> Pages(const ReportFormulaValues& f,
                                             bool wrapped = true) const
    {
        const ReportDefinition& d = wrapped ? def : unwrapped;
        return PageReport(d, f, ReadDbReportSourcePacked(connect, d, f), QString(),
                          {QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")});
    }

    QString PdfPath() const { return QFileInfo(file).path() + QStringLiteral("/book.pdf"); }
};

LedgerBook& Book()
{
    static LedgerBook book;
    return book;
}

// The plain run: every row of the work table stepped on a bare handle.
void BM_BookPlainRead(benchmark::State& state)
{
    PlainQuery plain(Book().file);
    for (auto _ : state) {
        const PeakMemory peak;
        state.counters["rows"] = double(plain.Run("SELECT * FROM tbl_TempLedger"));
        peak.Report(state);
    }
}
BENCHMARK(BM_BookPlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine's read alone: the rows stepped into the packed row store.
void BM_BookRead(benchmark::State& state)
{
    const LedgerBook& book = Book();
    const ReportFormulaValues f = book.Formulas();
    for (auto _ : state) {
        const PeakMemory peak;
        const RecordTable rows = ReadDbReportSourcePacked(book.connect, book.def, f);
        state.counters["rows"] = double(rows.RowCount());
        peak.Report(state);
    }
}
BENCHMARK(BM_BookRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the preview waits for: the rows read and selected, the first page counted and laid out
// (the rest is counted in the background, and stops when the report is dropped). With
// `wholeCount`, also the whole count ("of M" known).
void FirstPageShown(benchmark::State& state, bool wrapped, bool wholeCount = false)
{
    const LedgerBook& book = Book();
    const ReportFormulaValues f = book.Formulas();
    for (auto _ : state) {
        const PeakMemory peak;
        const auto pages = book.Pages(f, wrapped);
        const LaidOutPage first = pages->PageSoFar(0);
        benchmark::DoNotOptimize(first.lines.data());
        if (wholeCount)
            state.counters["pages"] = double(pages->PageCount());
        else
            state.counters["countedThen"] = double(pages->PagesCounted());
        peak.Report(state);
    }
}
void BM_BookFirstPageShown(benchmark::State& state)
{
    FirstPageShown(state, true);
}
BENCHMARK(BM_BookFirstPageShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same without wrapped columns.
void BM_BookFirstPageShownUnwrapped(benchmark::State& state)
{
    FirstPageShown(state, false);
}
BENCHMARK(BM_BookFirstPageShownUnwrapped)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole count ("of M" known), with its first page.
void BM_BookWholeCount(benchmark::State& state)
{
    FirstPageShown(state, true, true);
}
BENCHMARK(BM_BookWholeCount)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BookWholeCountUnwrapped(benchmark::State& state)
{
    FirstPageShown(state, false, true);
}
BENCHMARK(BM_BookWholeCountUnwrapped)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole book to PDF, each page laid out as it is written.
void BM_BookToPdf(benchmark::State& state)
{
    const LedgerBook& book = Book();
    const ReportFormulaValues f = book.Formulas();
    for (auto _ : state) {
        const PeakMemory peak;
        const auto pages = book.Pages(f);
        QString error;
        if (!ExportReportPdf(*pages, book.PdfPath(), &error))
            state.SkipWithError(error.toStdString().c_str());
        state.counters["pages"] = double(pages->PageCount());
        state.counters["pdfMB"] = QFileInfo(book.PdfPath()).size() / 1e6;
        peak.Report(state);
    }
}
BENCHMARK(BM_BookToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// For comparison: the rows read as values and every page laid out before the first is written.
void BM_BookToPdfAllPagesHeld(benchmark::State& state)
{
    const LedgerBook& book = Book();
    const ReportFormulaValues f = book.Formulas();
    for (auto _ : state) {
        const PeakMemory peak;
        const RecordTable rows = ReadDbReportSource(book.connect, book.def, f);
        const LaidOutReport all = LayOutReport(
            book.def, f, rows, QString(), {QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")});
        QString error;
        if (!ExportReportPdf(all, book.PdfPath(), &error))
            state.SkipWithError(error.toStdString().c_str());
        state.counters["pages"] = double(all.pages.size());
        peak.Report(state);
    }
}
BENCHMARK(BM_BookToPdfAllPagesHeld)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace report_pdf_bench
