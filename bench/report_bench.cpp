// The report engine on a 100,000-row ledger: selection, sort, groups with sums, running balance
// and pages laid out; then every page exported to PDF.
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRenderer.h"
#include "support/WidgetBenchmarks.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

RecordTable LedgerRows(int count)
{
    RecordTable t;
    t.sourceName = QStringLiteral("tbl_TempLedger");
    t.fields = {"TempTableRowNo", "MainCode", "MainName", "Date", "RefName",
                "Discr",          "Damt",     "Camt",     "OpBal"};
    t.rows.reserve(count);
    const QDate start(2010, 4, 1);
    for (int i = 0; i < count; ++i) {
        const int account = (i * 7919) % 250;
        const bool debit = i % 3 != 0;
        t.rows.push_back(
            {i + 1, account + 101,
             QStringLiteral("PARTY NUMBER %1 TEXTILES").arg(account, 3, 10, QChar('0')),
             start.addDays(i % 365).toString(Qt::ISODate), QStringLiteral("SALES ACCOUNT"),
             QStringLiteral("BILL NO. %1").arg(i), debit ? 1000.0 + i % 977 : 0.0,
             debit ? 0.0 : 500.0 + i % 613, 2500.0});
    }
    return t;
}

const char* kLedger = R"json({
  "source": "tbl_TempLedger",
  "formulas": {"Title": "", "SubHeader": ""},
  "page": {"size": "A4", "margins": 10},
  "pageHeader": [{"center": "{@Title}", "bold": true, "size": 12},
                 {"left": "{@SubHeader}", "right": "Page {Page} of {Pages}"}],
  "groups": [{"field": "MainName", "header": [{"text": "{MainName}", "bold": true}],
              "sums": ["Damt", "Camt"], "sumCaption": "Party Totals : "}],
  "columns": [
    {"field": "Date", "caption": "Date", "width": 20, "format": "date"},
    {"field": "RefName", "caption": "Description", "width": 45},
    {"field": "Discr", "caption": "Narration", "width": 35},
    {"field": "Damt", "caption": "Debit", "width": 28, "format": "#0.00", "total": true, "suppressIfZero": true},
    {"field": "Camt", "caption": "Credit", "width": 28, "format": "#0.00", "total": true, "suppressIfZero": true},
    {"name": "Balance", "caption": "Balance", "width": 30, "format": "#0.00",
     "running": {"add": "Damt", "subtract": "Camt", "start": "OpBal"}}
  ],
  "totals": {"caption": "Grand Totals : "}
})json";

struct Ledger
{
    ReportDefinition def = ParseReportDefinition(kLedger, QStringLiteral("48.rpt"));
    RecordTable rows = LedgerRows(qEnvironmentVariableIntValue("RUVO_BENCH_ROWS") > 0
                                      ? qEnvironmentVariableIntValue("RUVO_BENCH_ROWS")
                                      : 100000);
    LaidOutReport Lay() const
    {
        ReportFormulaValues f(def);
        f.Apply(QStringLiteral("Title='Shree Textiles'"));
        f.Apply(QStringLiteral("SubHeader='(From 01-Apr-10 to 31-Mar-11)'"));
        return LayOutReport(
            def, f, rows,
            QStringLiteral("({tbl_TempLedger.Date} in Date (2010,04,01) to Date (2011,03,31))"),
            {QStringLiteral("+{tbl_TempLedger.Date}"),
             QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")});
    }
};

const Ledger& Data()
{
    static const Ledger ledger;
    return ledger;
}

void BM_LayOutLedger100k(benchmark::State& state)
{
    const Ledger& ledger = Data();
    for (auto _ : state) {
        const LaidOutReport r = ledger.Lay();
        state.counters["pages"] = double(r.pages.size());
        benchmark::DoNotOptimize(r.pages.data());
    }
}
BENCHMARK(BM_LayOutLedger100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportLedger100kPdf(benchmark::State& state)
{
    const LaidOutReport r = Data().Lay();
    QTemporaryDir dir;
    for (auto _ : state) {
        QString error;
        if (!ExportReportPdf(r, dir.filePath("ledger.pdf"), &error))
            state.SkipWithError(error.toStdString().c_str());
        state.counters["pages"] = double(r.pages.size());
        state.counters["MB"] = QFileInfo(dir.filePath("ledger.pdf")).size() / 1e6;
    }
}
BENCHMARK(BM_ExportLedger100kPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
