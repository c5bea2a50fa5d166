// The journal day book of one day from a busy firm's year (1,000,000 ledger rows, some 140,000 of
// them journal rows): the report's rows read through the engine with the form's date selection
// (44.rpt) and laid out, beside the plain SQLite read of the same rows. The day moves through the
// year, so no run reads what the last one read; the cost must not grow with the year.
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportPages.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/reporting/FormulaText.h"
#include "support/BenchCompany.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace daybook_bench {

struct DayBookCompany
{
    QString file;
    QString connect;
    ReportDefinition def;

    DayBookCompany()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("DAYBOOK"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        Connection cn;
        cn.Open(connect);
        GenerateLedger(cn, 1000000, 5000);
        QFile rpt(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/../bin/RPTFILES/44.rpt"));
        if (!rpt.open(QIODevice::ReadOnly))
            qFatal("44.rpt not found beside the benchmark");
        def = ParseReportDefinition(rpt.readAll(), QStringLiteral("44.rpt"));
    }
};

DayBookCompany& Company()
{
    static DayBookCompany company;
    return company;
}

QDate DayOf(int iteration)
{
    return QDate(2011, 4, 1).addDays((iteration * 37) % 365);
}

// The form's selection of that day.
QString DaySelection(int iteration)
{
    const QDate day = DayOf(iteration);
    return FormulaDateRange(QStringLiteral("{qry_JournalReport.Date}"), day, day);
}

// The program reads through the company's open connection; `kept` = 0 opens one for each run, as
// the engine did before. `layout` = 0 reads the rows only: the rest of a run is their layout.
void BM_DayBookOfOneDay(benchmark::State& state)
{
    DayBookCompany& c = Company();
    Connection company;
    company.Open(c.connect);
    const bool kept = state.range(0) != 0;
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return kept ? &company : nullptr; });
    ReportFormulaValues f(c.def);
    f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    int iteration = 0;
    for (auto _ : state) {
        const QString selection = DaySelection(iteration++);
        const RecordTable rows = ReadDbReportSource(c.connect, c.def, f, selection);
        if (state.range(1)) {
            const LaidOutReport r = LayOutReport(c.def, f, rows, selection, {});
            state.counters["pages"] = double(r.pages.size());
            benchmark::DoNotOptimize(r.pages.data());
        }
        state.counters["rows"] = double(rows.rows.size());
    }
    SetReportConnectionFinder(was);
    state.SetLabel(kept ? "company's connection" : "a connection a run");
}
BENCHMARK(BM_DayBookOfOneDay)
    ->ArgNames({"kept", "layout"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The day book as the preview opens it: the pages counted in the background and the first one
// laid out as soon as it is counted, then the page count ("Page 1 of N"); its CPU time is the
// whole program's, the count's thread with it. `narrow` = 1 prints the accounts in a column too
// narrow for their names, so that every name is wrapped by measure.
void BM_DayBookFirstPage(benchmark::State& state)
{
    DayBookCompany& c = Company();
    Connection company;
    company.Open(c.connect);
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return &company; });
    ReportDefinition def = c.def;
    if (state.range(0))
        def.columns[2].width = 14;
    ReportFormulaValues f(def);
    f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    int iteration = 0;
    for (auto _ : state) {
        const QString selection = DaySelection(iteration++);
        const std::shared_ptr<const ReportPages> pages =
            PageReport(def, f, ReadDbReportSource(c.connect, def, f, selection), selection, {});
        const LaidOutPage first = pages->PageSoFar(0);
        benchmark::DoNotOptimize(first.lines.data());
        state.counters["pages"] = double(pages->PageCount());
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_DayBookFirstPage)
    ->ArgNames({"narrow"})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime() // the count's thread too
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The plain run: the same rows by one indexed query on a bare handle.
void BM_PlainDayBookRows(benchmark::State& state)
{
    DayBookCompany& c = Company();
    PlainQuery plain(c.file);
    int iteration = 0;
    for (auto _ : state) {
        const QDate day = DayOf(iteration++);
        state.counters["rows"] = double(plain.Run("SELECT * FROM qry_JournalReport WHERE Date = ?",
                                                  {day.toString(Qt::ISODate)}));
    }
}
BENCHMARK(BM_PlainDayBookRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace daybook_bench
