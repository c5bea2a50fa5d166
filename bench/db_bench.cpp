// The data layer's heavy paths on a generated company: saving many ledger rows in one
// transaction, walking a large recordset, and the sums by account a trial balance makes.
// Set RUVO_BENCH_KEEP=1 to keep the generated program folder (its path is printed) for timing the
// same statements elsewhere.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "support/BenchCompany.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace db_bench {

const QString kLedgerTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS %1 (SrNo INTEGER, TrnSrno INTEGER, Type TEXT COLLATE NOCASE, "
    "Date TEXT, AccCode INTEGER, RefAccCode INTEGER, Damt REAL, Camt REAL, ChqDdNo TEXT COLLATE "
    "NOCASE, Discr TEXT COLLATE NOCASE, BVno INTEGER, InvoiceNo TEXT COLLATE NOCASE)");

const char* const kTypes[] = {"SAL", "PUR", "CIR", "CEP", "JOU", "BSB", "BCB"};

Connection& Company()
{
    static Connection connection;
    if (!connection.IsOpen()) {
        const QString folder = BenchHome().path() + QStringLiteral("/BENCH");
        QDir().mkpath(folder);
        QFile::copy(ProgramFolderFile(QString::fromLatin1(kTemplateFileName)),
                    folder + QStringLiteral("/DATA.Ruvo"));
        connection.Open(JetConnectString(BenchHome().path() + QStringLiteral("\\BENCH\\DATA.Ruvo"),
                                         AppSettings::DbPassword()));
    }
    return connection;
}

// Writes `rows` ledger-shaped rows into `table` in one transaction, as a voucher save does.
void FillLedger(Connection& cn, const QString& table, int rows)
{
    cn.Execute(kLedgerTable.arg(table));
    cn.Execute(QStringLiteral("DELETE FROM ") + table);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (SrNo, TrnSrno, Type, Date, AccCode, "
                       "RefAccCode, Damt, Camt, ChqDdNo, Discr, BVno, InvoiceNo) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table);
    const QDate start(2011, 4, 1);
    Transaction transaction(cn);
    for (int i = 0; i < rows; ++i) {
        const bool debit = i % 2 == 0;
        const double amount = 100.0 + (i % 977) * 1.25;
        cn.Execute(insert,
                   {i / 2 + 1, i % 2 + 1, QString::fromLatin1(kTypes[i % 7]),
                    start.addDays(i % 365), 101 + i % 500, 101 + (i + 1) % 500,
                    debit ? amount : 0.0, debit ? 0.0 : amount, QVariant(),
                    QStringLiteral("Being goods sold"), i / 2 + 1, QString::number(i / 2 + 1)});
    }
    transaction.Commit();
}

void BM_SaveLedgerRowsInOneTransaction(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state)
        FillLedger(cn, QStringLiteral("tbl_TrnManSave"), int(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveLedgerRowsInOneTransaction)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_OpenAndWalkRecordset(benchmark::State& state)
{
    Connection& cn = Company();
    FillLedger(cn, QStringLiteral("tbl_TrnManWalk"), int(state.range(0)));
    for (auto _ : state) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM tbl_TrnManWalk ORDER BY rowid"), cn);
        double total = 0;
        qlonglong codes = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            total += rs.Fields(QStringLiteral("Damt")).toDouble();
            codes += rs.Fields(QStringLiteral("AccCode")).toLongLong();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(codes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndWalkRecordset)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening a record set of one row by its key, as a form does at every move and before every
// save: the opening's own cost (finding the compiled statement, its columns, the row). Arg 0 reads
// a table (written through, so run with its rowid), 1 the same row through a view (read-only).
void BM_OpenOneRow(benchmark::State& state)
{
    Connection& cn = Company();
    FillLedger(cn, QStringLiteral("tbl_TrnManKeyed"), 2000);
    cn.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_TrnManKeyed ON tbl_TrnManKeyed "
                              "(SrNo, TrnSrno)"));
    cn.Execute(QStringLiteral("CREATE VIEW IF NOT EXISTS qry_TrnManKeyed AS SELECT * FROM "
                              "tbl_TrnManKeyed"));
    const QString sql = state.range(0) == 0
                            ? QStringLiteral("SELECT * FROM tbl_TrnManKeyed WHERE SrNo = ? AND "
                                             "TrnSrno = 1")
                            : QStringLiteral("SELECT * FROM qry_TrnManKeyed WHERE SrNo = ? AND "
                                             "TrnSrno = 1");
    int srNo = 0;
    for (auto _ : state) {
        Recordset rs;
        rs.Open(sql, cn, {srNo++ % 1000 + 1});
        benchmark::DoNotOptimize(rs.Fields(QStringLiteral("Damt")).toDouble());
    }
}
BENCHMARK(BM_OpenOneRow)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SumByAccount(benchmark::State& state)
{
    Connection& cn = Company();
    FillLedger(cn, QStringLiteral("tbl_TrnMan"), int(state.range(0)));
    for (auto _ : state) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT AccCode, SUM(Damt) AS Debit, SUM(Camt) AS Credit FROM "
                               "tbl_TrnMan GROUP BY AccCode"),
                cn);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumByAccount)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace db_bench
