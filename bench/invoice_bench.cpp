// Printing invoices from a busy company (20,000 sale bills of 5 lines, 100,000 invoice lines, a
// 100,000-row ledger): the report invoice (qry_Invoice read with the form's selection, laid out on
// 129.rpt) and the character-printer invoice (the same rows written as text), each for one bill and
// for a range of 100, beside the plain SQLite query of the same rows.
#include "bills/invoice/InvoiceTextPrint.h"
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormulas.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/reporting/DosTextPrint.h"
#include "shell/reporting/FormulaText.h"
#include "support/BenchCompany.h"

#include <QCoreApplication>
#include <QFile>

namespace invoice_bench {

// Measures invoice output over one generated company that its benchmarks share. The first call to
// Company() creates the database, fills it and parses the report definition, and each benchmark
// makes that call before its timed loop, so the setup stays out of the figures. Within the loops
// FirstOfRange picks the bills, and the same inclusive range of serial numbers goes to the report
// reader, the text writer or the plain query. The report benchmark also swaps a process-wide
// connection finder and has to put the old one back.
constexpr int kBills = 20000;
constexpr int kLinesPerBill = 5;

struct InvoiceCompany
{
    QString file;
    QString connect;
    // Owns the connection; the report benchmark's finder lends out only the raw pointer, so this
    // must outlive every report run.
    std::shared_ptr<Connection> cn = std::make_shared<Connection>();
    ReportDefinition def;

    // Builds in dependency order: the program folder, the file, the ledger, then items, bills and
    // their lines. A missing folder or report file ends the process through qFatal, since no
    // figure would mean anything without them.
    InvoiceCompany()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("INVOICE"));
        connect = JetConnectString(file, AppSettings::DbPassword());
        cn->Open(connect);
        GenerateLedger(*cn, 100000, 500);
        // Set before BeginTrans because SQLite refuses to change the synchronous level inside a
        // transaction; for the same reason it is restored only after the commit.
        cn->Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn->BeginTrans();
        cn->Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO tbl_ItemMaster (Code, Name) SELECT i, 'GREY QUALITY ' || i FROM n"));
        // Party codes run from 101 to 600, matching the 500 accounts asked of GenerateLedger.
        // Dates repeat every 365 bills: bill 1 falls on 2 April 2011 and bill 365 on 1 April. Each
        // invoice amount is 1000 + 40 - 10 + 20 = 1050.
        cn->Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, VATCode, "
                "VATPer, VATAmt, DisAmt, FreightAmt, BasicAmt, InvoiceAmt, AmountInWords, "
                "ChlNo, ChlDt, DueDays) SELECT i, 'SAL', date('2011-04-01', '+' || (i % 365) || "
                "' days'), 'B' || i, 101 + i % 500, 2, 101, 4, 40, 10, 20, 1000, 1050, "
                "'Rupees One Thousand Fifty Only', 'C' || i, date('2011-04-01', '+' || (i % 365) "
                "|| ' days'), 30 FROM n"),
            {kBills});
        // One counter from 0 to 99,999 yields both keys by integer division and remainder: i = 7
        // gives 7 / 5 + 1 = bill 2 and 7 % 5 + 1 = row 3. Item codes stay within the 50 items
        // inserted above.
        cn->Execute(QStringLiteral(
                        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                        "? - 1) INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, "
                        "Quantity, Rate, Amount) SELECT i / ? + 1, 'SAL', i % ? + 1, 1 + i % 50, "
                        "2, 10.5, 25.75, 270.38 FROM n"),
                    {kBills * kLinesPerBill, kLinesPerBill, kLinesPerBill});
        cn->CommitTrans();
        cn->Execute(QStringLiteral("PRAGMA synchronous=FULL"));

        QFile rpt(QCoreApplication::applicationDirPath() +
                  QStringLiteral("/../bin/RPTFILES/129.rpt"));
        if (!rpt.open(QIODevice::ReadOnly))
            qFatal("129.rpt not found beside the benchmark");
        def = ParseReportDefinition(rpt.readAll(), QStringLiteral("129.rpt"));
    }

    // The form's selection of bills from..to.
    static QString Selection(int from, int to)
    {
        return QStringLiteral("{qry_Invoice.SerialNo} >=") + FormulaNumber(from) +
               QStringLiteral(" and {qry_Invoice.SerialNo} <= ") + FormulaNumber(to) +
               QStringLiteral(" and {qry_Invoice.Type} = 'SAL'");
    }
};

// The function-local static is built once, on the first call, and lives until the program exits.
InvoiceCompany& Company()
{
    static InvoiceCompany company;
    return company;
}

// A range of `count` bills moving through the file, so no run reads what the last one read.
int FirstOfRange(int iteration, int count)
{
    // With count = 100 the starts go 1, 7920, 15839, 3858. The remainder is at most kBills - count
    // - 1, so the range's last bill never passes kBills - 1. count must stay below kBills, or the
    // divisor is zero or negative.
    return 1 + (iteration * 7919) % (kBills - count);
}

// Read through the company's open connection, as the program does (`kept` = 0: a connection
// opened for each run, as the engine did before).
void BM_InvoiceReport(benchmark::State& state)
{
    InvoiceCompany& c = Company();
    const int count = int(state.range(0));
    const bool kept = state.range(1) != 0;
    // The lambda ignores the connect string it is given and captures locals by reference, so it
    // must not stay installed after this function returns.
    const ReportConnectionFinder was =
        SetReportConnectionFinder([&](const QString&) { return kept ? c.cn.get() : nullptr; });
    ReportFormulaValues f(c.def);
    f.Apply(QStringLiteral("Title='SHREE TEXTILES'"));
    f.Apply(QStringLiteral("For='For  SHREE TEXTILES'"));
    int iteration = 0;
    for (auto _ : state) {
        const int from = FirstOfRange(iteration++, count);
        const QString selection = InvoiceCompany::Selection(from, from + count - 1);
        const RecordTable rows = ReadDbReportSource(c.connect, c.def, f, selection);
        // Sorted by bill and then row, the same order the plain query asks for.
        const LaidOutReport r = LayOutReport(
            c.def, f, rows, selection,
            {QStringLiteral("+{qry_Invoice.SerialNo}"), QStringLiteral("+{qry_Invoice.RowNo}")});
        state.counters["pages"] = double(r.pages.size());
        benchmark::DoNotOptimize(r.pages.data());
    }
    SetReportConnectionFinder(was);
}
BENCHMARK(BM_InvoiceReport)
    ->ArgNames({"bills", "kept"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

void BM_InvoiceText(benchmark::State& state)
{
    InvoiceCompany& c = Company();
    const int count = int(state.range(0));
    const InvoiceTextCompany company{QStringLiteral("SHREE TEXTILES"),
                                     QStringLiteral("RING ROAD"),
                                     QString(),
                                     QStringLiteral("SURAT"),
                                     QStringLiteral("CST"),
                                     QStringLiteral("TIN"),
                                     QDate(2008, 4, 1)};
    int iteration = 0;
    for (auto _ : state) {
        const int from = FirstOfRange(iteration++, count);
        // A new printer for each run, so the bytes counted are those of one range and do not pile
        // up.
        DosTextPrint print(DosTextPrint::Options{.ruleWidth = 0, .linesPerPage = 59});
        WriteInvoiceText(print, InvoiceTextRows(*c.cn, from, from + count - 1), company);
        state.counters["KB"] = double(print.Bytes().size()) / 1024;
        benchmark::DoNotOptimize(print.Bytes().data());
    }
}
BENCHMARK(BM_InvoiceText)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The plain run: the same invoice rows by one query on a bare handle.
void BM_PlainSqliteInvoiceRows(benchmark::State& state)
{
    InvoiceCompany& c = Company();
    const int count = int(state.range(0));
    // Opened once outside the loop, so the runs time the query and not the opening of the file.
    PlainQuery plain(c.file);
    int iteration = 0;
    for (auto _ : state) {
        const int from = FirstOfRange(iteration++, count);
        state.counters["rows"] = double(
            plain.Run("SELECT * FROM qry_Invoice WHERE SerialNo >= ? AND SerialNo <= ? AND Type = "
                      "'SAL' ORDER BY SerialNo, RowNo",
                      {from, from + count - 1}));
    }
}
BENCHMARK(BM_PlainSqliteInvoiceRows)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace invoice_bench
