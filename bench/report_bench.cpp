// The report engine on a 100,000-row ledger: selection, sort, groups with sums, running balance
// and pages laid out; then every page exported to PDF. And a 1,000,000-row ledger in a data file
// read with a date-range and party selection (pushed into the source's SQL) and laid out, beside
// the plain SQL query of the same rows, and beside reading every row and selecting in memory.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/reporting/FormulaText.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace report_bench {

// One ledger row of a party among 250, dated within `days` days of 1 April.
QVariantList LedgerRow(int i, const QDate& start, int days)
{
    const int account = (i * 7919) % 250;
    // Rows 0, 3, 6 and so on are credits, the rest debits: row 0 credits 500, row 1 debits 1001.
    // Exactly one side is non-zero, and the report leaves the zero side blank.
    const bool debit = i % 3 != 0;
    // The values carry no names. Their order must match both the field list in LedgerRows and the
    // columns of tbl_BenchLedger, which is filled by position.
    return {i + 1,
            account + 101,
            QStringLiteral("PARTY NUMBER %1 TEXTILES").arg(account, 3, 10, QChar('0')),
            start.addDays(i % days).toString(Qt::ISODate),
            QStringLiteral("SALES ACCOUNT"),
            QStringLiteral("BILL NO. %1").arg(i),
            debit ? 1000.0 + i % 977 : 0.0,
            debit ? 0.0 : 500.0 + i % 613,
            2500.0};
}

RecordTable LedgerRows(int count)
{
    RecordTable t;
    t.sourceName = QStringLiteral("tbl_TempLedger");
    // Same order as the list LedgerRow returns; a field moved here alone would put values under
    // the wrong name.
    t.fields = {"TempTableRowNo", "MainCode", "MainName", "Date", "RefName",
                "Discr",          "Damt",     "Camt",     "OpBal"};
    t.rows.reserve(count);
    // 365 days from 1 April 2010 end on 31 March 2011, so the selection in Ledger::Lay tests every
    // row and drops none.
    for (int i = 0; i < count; ++i)
        t.rows.push_back(LedgerRow(i, QDate(2010, 4, 1), 365));
    return t;
}

// Title and SubHeader are empty here and filled by Lay. The balance column starts from OpBal, adds
// debits and takes off credits: party 000 opens at 2500, its row 0 credits 500, and 2000 is shown.
// DbLedger uses the same text with the table name replaced.
const char* kLedger = R"json({
  "source": "tbl_TempLedger",
  "formulas": {"Title": "", "SubHeader": ""},
  "page": {"size": "A4", "margins": 10},
  "pageHeader": [{"center": "{@Title}", "bold": true, "size": 12},
                 {"left": "{@SubHeader}", "right": "Page {Page} of {Pages}"}],
  "groups": [{"field": "MainName", "header": [{"text": "{MainName}", "bold": true}],
              "sums": ["Damt", "Camt"], "sumCaption": "Party Totals : ",
              "footer": [{"left": "Closing Balance", "columns": {"Balance": "{Balance}"}}]}],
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
    // An unset, unreadable, zero or negative RUVO_BENCH_ROWS falls back to 100,000 rows.
    RecordTable rows = LedgerRows(qEnvironmentVariableIntValue("RUVO_BENCH_ROWS") > 0
                                      ? qEnvironmentVariableIntValue("RUVO_BENCH_ROWS")
                                      : 100000);
    // Builds its formula values afresh on each call and leaves the definition and rows untouched,
    // so repeated runs start from the same state.
    LaidOutReport Lay() const
    {
        ReportFormulaValues f(def);
        f.Apply(QStringLiteral("Title='Shree Textiles'"));
        f.Apply(QStringLiteral("SubHeader='(From 01-Apr-10 to 31-Mar-11)'"));
        // The row number is the second sort key: many rows share a date, and the running balance
        // depends on their order.
        return LayOutReport(
            def, f, rows,
            QStringLiteral("({tbl_TempLedger.Date} in Date (2010,04,01) to Date (2011,03,31))"),
            {QStringLiteral("+{tbl_TempLedger.Date}"),
             QStringLiteral("+{tbl_TempLedger.TempTableRowNo}")});
    }
};

const Ledger& Data()
{
    // Parsed and filled on the first call only, before the caller's timed loop.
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
    // Laid out once before the loop, so the time is that of the export alone. The temporary folder
    // and the PDF go when the function returns.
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

// ---- a million-row ledger in a data file ----

QString PartyName(int party)
{
    // Must give the same text as the MainName in LedgerRow, padding included, because the
    // selection and the plain query compare whole names. Party 3 is "PARTY NUMBER 003 TEXTILES".
    return QStringLiteral("PARTY NUMBER %1 TEXTILES").arg(party, 3, 10, QChar('0'));
}

struct DbLedger
{
    // Holds the data file that connect names, so it has to live as long as this struct is used;
    // the folder is deleted with it.
    QTemporaryDir home;
    QString connect;
    // The source name must agree with the table created below and with the field references in the
    // selection and sort keys.
    ReportDefinition def = ParseReportDefinition(
        QByteArray(kLedger).replace("tbl_TempLedger", "tbl_BenchLedger"), QStringLiteral("48.rpt"));
    QString selection;
    QStringList parties;

    DbLedger()
    {
        // The program folder is set first, since the calls after it work from that path. BENCH is
        // made before the copy because QFile::copy does not create folders.
        ProgramFolder::SetPath(home.path());
        EnsureProgramFiles();
        QDir().mkpath(home.path() + QStringLiteral("/BENCH"));
        QFile::copy(ProgramFolderFile(QString::fromLatin1(kTemplateFileName)),
                    home.path() + QStringLiteral("/BENCH/DATA.Ruvo"));
        connect = JetConnectString(home.path() + QStringLiteral("\\BENCH\\DATA.Ruvo"),
                                   AppSettings::DbPassword());
        // RUVO_BENCH_DB_ROWS sets the size; unset, unreadable, zero or negative gives a million.
        const int rows = qEnvironmentVariableIntValue("RUVO_BENCH_DB_ROWS") > 0
                             ? qEnvironmentVariableIntValue("RUVO_BENCH_DB_ROWS")
                             : 1000000;
        Connection cn;
        cn.Open(connect);
        cn.Execute(QStringLiteral(
            "CREATE TABLE tbl_BenchLedger (TempTableRowNo INTEGER, MainCode INTEGER, MainName "
            "TEXT, "
            "Date TEXT, RefName TEXT, Discr TEXT, Damt REAL, Camt REAL, OpBal REAL)"));
        // Only the date is indexed; the party names have no index of their own.
        cn.Execute(QStringLiteral("CREATE INDEX idx_BenchLedger_Date ON tbl_BenchLedger (Date)"));
        const QDate start(2009, 4, 1);
        // One transaction round all the inserts; otherwise SQLite would commit each row by itself.
        Transaction transaction(cn);
        // The dates cover 1095 days and the selection takes 365 of them, a third. A million rows
        // hold 913 full rounds, the last part round stopping short of the selected year, so 913 x
        // 365 = 333,245 rows pass the date test before the parties narrow them.
        for (int i = 0; i < rows; ++i)
            cn.Execute(
                QStringLiteral("INSERT INTO tbl_BenchLedger VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                LedgerRow(i, QDate(2009, 4, 1), 1095));
        transaction.Commit();
        // These five names feed both the selection formula and the parameters of the plain query,
        // which keeps the two comparable.
        for (int p : {3, 47, 101, 188, 242})
            parties << PartyName(p);
        QStringList terms;
        for (const QString& name : parties)
            terms << FormulaEquals(QStringLiteral("{tbl_BenchLedger.MainName}"), name);
        // Both dates are included. The brackets hold the party terms together, so the date range
        // applies to each of them.
        selection = FormulaDateRange(QStringLiteral("{tbl_BenchLedger.Date}"), QDate(2010, 4, 1),
                                     QDate(2011, 3, 31)) +
                    QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + u')';
    }

    // Takes the rows and the selection from the caller, so the same layout serves rows already
    // narrowed in SQL and rows read whole.
    LaidOutReport Lay(const RecordTable& rows, const QString& selectionFormula) const
    {
        ReportFormulaValues f(def);
        f.Apply(QStringLiteral("Title='Shree Textiles'"));
        f.Apply(QStringLiteral("SubHeader='(From 01-Apr-10 to 31-Mar-11)'"));
        return LayOutReport(def, f, rows, selectionFormula,
                            {QStringLiteral("+{tbl_BenchLedger.Date}"),
                             QStringLiteral("+{tbl_BenchLedger.TempTableRowNo}")});
    }
};

const DbLedger& Db()
{
    // The table is filled on the first call, which each benchmark makes before its timed loop.
    static const DbLedger ledger;
    return ledger;
}

// The report as a form runs it: the selection's plain conditions read inside SQL, then laid out.
void BM_DbLedgerSelectedLaidOut(benchmark::State& state)
{
    const DbLedger& db = Db();
    // Serves the reading only, so no title is applied; Lay makes its own values for the layout.
    const ReportFormulaValues f(db.def);
    for (auto _ : state) {
        const RecordTable rows = ReadDbReportSource(db.connect, db.def, f, db.selection);
        // The full selection is tested again on the rows read, so a condition that was not taken
        // into the SQL still counts.
        const LaidOutReport r = db.Lay(rows, db.selection);
        state.counters["rows"] = double(r.recordCount);
        state.counters["pages"] = double(r.pages.size());
        state.counters["pages/s"] =
            benchmark::Counter(double(r.pages.size()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_DbLedgerSelectedLaidOut)->Unit(benchmark::kMillisecond)->Iterations(5);

// The plain run: the same rows read by a hand-written query into a recordset.
void BM_DbLedgerPlainQuery(benchmark::State& state)
{
    const DbLedger& db = Db();
    Connection cn;
    cn.Open(db.connect);
    // The upper bound is the day after the selection's last day, compared with "less than". ISO
    // dates sort as text in date order.
    QVariantList params = {QStringLiteral("2010-04-01"), QStringLiteral("2011-04-01")};
    // The query has exactly five name placeholders after the two dates, so a party added to
    // DbLedger needs one more there.
    for (const QString& p : db.parties)
        params << p;
    for (auto _ : state) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tbl_BenchLedger WHERE Date >= ? AND Date < ? AND "
                               "MainName IN (?, ?, ?, ?, ?)"),
                cn, params);
        state.counters["rows"] = double(rs.RecordCount());
    }
}
BENCHMARK(BM_DbLedgerPlainQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

// Without the push-down: every row read, the selection tested in memory.
void BM_DbLedgerAllRowsSelectedInMemory(benchmark::State& state)
{
    const DbLedger& db = Db();
    const ReportFormulaValues f(db.def);
    for (auto _ : state) {
        // The reader gets no condition and Lay gets the whole selection, so the rows counter can
        // be set against that of the pushed-down run.
        const RecordTable rows = ReadDbReportSource(db.connect, db.def, f, QString());
        const LaidOutReport r = db.Lay(rows, db.selection);
        state.counters["rows"] = double(r.recordCount);
        state.counters["pages"] = double(r.pages.size());
    }
}
// One pass only, as each pass reads the entire table into memory.
BENCHMARK(BM_DbLedgerAllRowsSelectedInMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace report_bench
