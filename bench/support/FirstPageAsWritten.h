// The first page of a report over a work table that is still being written, as a report form
// shows it: the fill's first lines are written, read (past the last run's lines) and laid out as
// page 1, and the rest comes a slice at a time as the preview's timer brings it in (ReportPages'
// Feed), through the report's selection formula when it has one. "firstPageMs" is the time from
// `click` to page 1, "firstPageMB" the peak until then; "freshFirstPageMs" is the first page of the
// process's first such run (the other figures are the last run's). `sort` holds the form's sort
// fields, when it has any.
#pragma once

#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/report/WorkTableSlices.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/reporting/WorkTableFill.h"
#include "support/BenchCompany.h"
#include "support/RoundTimes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <memory>

// A report file of the program's RPTFILES beside the benchmark, read as the program reads it.
inline ReportDefinition InstalledReportFile(const QString& name)
{
    QFile rpt(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/RPTFILES/") + name);
    if (!rpt.open(QIODevice::ReadOnly))
        qFatal("%s not found beside the benchmark", qPrintable(name));
    return ParseReportDefinition(rpt.readAll(), name);
}

inline std::shared_ptr<const ReportPages>
FirstPageAsWritten(benchmark::State& state, const QElapsedTimer& click, WorkTableFill& fill,
                   const QString& connect, const ReportDefinition& layout,
                   const ReportFormulaValues& formulas, const QString& selection = QString(),
                   const QStringList& sort = {})
{
    bool more = true;
    while (!fill.Found() && (more = fill.Step()))
        ;
    auto rows = std::make_shared<PackedReportSource>(connect, layout, formulas, selection, &sort);
    if (fill.LinesAfter() >= 0)
        rows->SkipRowsUpTo(fill.LinesAfter());
    if (WorkTableSlices* slices = fill.Slices()) // held by the caller past the pages
        rows->ReadSlicesOf(std::shared_ptr<WorkTableSlices>(std::shared_ptr<void>(), slices));
    rows->ReadOn();
    ReportRowFeed feed;
    feed.write = [&fill, more]() mutable { return more = more && fill.Step(); };
    feed.read = [rows] { rows->ReadOn(); };
    auto pages =
        PageReportAsWritten(layout, formulas, rows->Table(), std::move(feed), selection, sort);
    const LaidOutPage first = pages->PageSoFar(0);
    benchmark::DoNotOptimize(first.lines.data());
    const double firstPageMs = double(click.nsecsElapsed()) / 1e6;
    state.counters["firstPageMs"] = firstPageMs;
    // The first report of the process: fonts, statements and the file's pages met for the first
    // time, as after the program starts.
    static const double freshFirstPageMs = firstPageMs;
    state.counters["freshFirstPageMs"] = freshFirstPageMs;
    state.counters["firstPageMB"] = StatusMb("VmHWM");
    return pages;
}

// A fill of a work table with the flag it is written under.
struct FlaggedFill
{
    std::unique_ptr<TempTableInUseGuard> flag;
    std::unique_ptr<WorkTableFill> fill;
};

// One of ReportRounds' rounds for a report over a work table: `plain()` the plain run, then from
// the click the flag taken and the fill made by `start()`, the first page shown as the form shows
// it, and the rest written, read and counted with no pause between slices.
template <class Plain, class Start>
void ReportRound(benchmark::State& state, ReportRounds& rounds, Plain plain, Start start,
                 const QString& connect, const ReportDefinition& layout,
                 const ReportFormulaValues& formulas)
{
    double cpu = ProcessNanoseconds();
    plain();
    rounds.plainCpu.push_back(ProcessNanoseconds() - cpu);

    cpu = ProcessNanoseconds();
    QElapsedTimer click;
    click.start();
    const FlaggedFill run = start();
    const auto pages = FirstPageAsWritten(state, click, *run.fill, connect, layout, formulas);
    rounds.firstPageMs.push_back(double(click.nsecsElapsed()) / 1e6);
    while (pages->Feed())
        ;
    state.counters["pages"] = pages->PageCount();
    rounds.wholeMs.push_back(double(click.nsecsElapsed()) / 1e6);
    rounds.reportCpu.push_back(ProcessNanoseconds() - cpu);
}
