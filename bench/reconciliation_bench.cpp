// Bank reconciliation on a busy firm's company: 200,000 ledger rows over 500 parties plus a bank
// book of 100,000 rows in one year, a third of them cleared. The rows of a month with their contra
// names and the book balances, and the statement of what was not cleared at the year's end filled
// into its work table, are each set beside the plain SQLite run of the statement they stand on.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "vouchers/Reconciliation.h"

#include <QDate>

namespace reconciliation_bench {

constexpr int kLedgerRows = 200000;
constexpr int kParties = 500;
constexpr int kBankRows = 100000;
constexpr qlonglong kBank = 99;

const QDate kMonthFrom(2011, 9, 1);
const QDate kMonthTo(2011, 9, 30);
const QDate kYearEnd(2012, 3, 31);

const QString& ReconciliationFile()
{
    static const QString file = [] {
        const QString made = MakeBenchCompany(QStringLiteral("RECONCILIATION"));
        Connection cn;
        cn.OpenFile(made);
        GenerateLedger(cn, kLedgerRows, kParties);
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                  "VALUES (99, 'STATE BANK', '1500', 250000)"));
        // Deposits and cheques in turn, every tenth a journal row; a third cleared a week later.
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "? - 1) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, "
                       "RefAccCode, Damt, Camt, ChqDdNo, Discr, BVno, Reconciled, "
                       "ReconciledDate) SELECT i + 1, 1, CASE WHEN i % 10 = 0 THEN 'JOU' WHEN "
                       "i % 2 = 0 THEN 'BSB' ELSE 'BCB' END, date('2011-04-01', '+' || (i * "
                       "365 / ?) || ' days'), 99, CASE WHEN i % 10 = 0 THEN -1 ELSE 101 + (i * "
                       "7919) % ? END, CASE WHEN i % 2 = 0 THEN 100 + (i % 977) * 1.25 ELSE 0 "
                       "END, CASE WHEN i % 2 = 1 THEN 100 + (i % 977) * 1.25 ELSE 0 END, CASE "
                       "WHEN i % 10 = 0 THEN NULL ELSE 'C' || i END, 'Being cheque', i + 1, "
                       "CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 3 = 0 THEN "
                       "date('2011-04-08', '+' || (i * 365 / ?) || ' days') END FROM n"),
                   {kBankRows, kBankRows, kParties, kBankRows});
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        cn.Execute(QStringLiteral("VACUUM"));
        return made;
    }();
    return file;
}

Connection& Company()
{
    if (!CompanyConnection) {
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(ReconciliationFile());
    }
    return *CompanyConnection;
}

const char* const kRowsOfMonth =
    "SELECT T.rowid, T.Type, T.SrNo, T.Date, T.ChqDdNo, T.AccCode, A.Name, T.RefAccCode, CASE "
    "WHEN T.RefAccCode = -1 THEN 'JOURNAL ENTRY' ELSE R.Name END, T.Damt, T.Camt, T.Reconciled, "
    "T.ReconciledDate, T.Discr, T.BVno FROM tbl_TrnMan AS T INNER JOIN tbl_AccountMaster AS A ON "
    "T.AccCode = A.Code LEFT JOIN tbl_AccountMaster AS R ON T.RefAccCode = R.Code AND R.Code > 0 "
    "WHERE T.AccCode = ? AND (T.RefAccCode = -1 OR R.Code IS NOT NULL) AND T.Date >= ? AND "
    "T.Date <= ? ORDER BY T.Date, T.rowid";

// The plain run: the month's rows with their names, read on a bare handle.
void BM_PlainRowsOfAMonth(benchmark::State& state)
{
    static PlainQuery plain(ReconciliationFile());
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run(kRowsOfMonth,
                         {kBank, kMonthFrom.toString(Qt::ISODate), kMonthTo.toString(Qt::ISODate)});
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainRowsOfAMonth)->Unit(benchmark::kMillisecond);

// The plain run of all the form reads: the month's rows, the account's sums up to the month's end
// and its opening balance.
void BM_PlainRowsAndBalancesOfAMonth(benchmark::State& state)
{
    static PlainQuery plain(ReconciliationFile());
    const QString from = kMonthFrom.toString(Qt::ISODate);
    const QString to = kMonthTo.toString(Qt::ISODate);
    qint64 rows = 0;
    for (auto _ : state) {
        rows = plain.Run(kRowsOfMonth, {kBank, from, to});
        plain.Run("SELECT total(CASE WHEN Date < ? THEN Damt END), total(CASE WHEN Date < ? THEN "
                  "Camt END), total(CASE WHEN Date >= ? THEN Damt END), total(CASE WHEN Date >= ? "
                  "THEN Camt END) FROM tbl_TrnMan WHERE AccCode = ? AND Date <= ?",
                  {from, from, from, from, kBank, to});
        plain.Run("SELECT OpBal FROM tbl_AccountMaster WHERE Code = ?", {kBank});
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainRowsAndBalancesOfAMonth)->Unit(benchmark::kMillisecond);

// The form's reads: the month's rows as ledger rows, and the book balances.
void BM_RowsAndBalancesOfAMonth(benchmark::State& state)
{
    Connection& cn = Company();
    qint64 rows = 0;
    for (auto _ : state) {
        const auto list = Reconciliation::Rows(cn, kBank, kMonthFrom, kMonthTo);
        const auto balances = Reconciliation::BookBalances(cn, kBank, kMonthFrom, kMonthTo);
        benchmark::DoNotOptimize(balances.Current());
        rows = list.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_RowsAndBalancesOfAMonth)->Unit(benchmark::kMillisecond);

// The plain run of the statement: the rows not cleared by the year's end, read on a bare handle.
void BM_PlainRowsNotCleared(benchmark::State& state)
{
    static PlainQuery plain(ReconciliationFile());
    qint64 rows = 0;
    const QString to = kYearEnd.toString(Qt::ISODate);
    for (auto _ : state)
        rows = plain.Run(
            "SELECT T.Date, T.ChqDdNo, T.AccCode, A.Name, T.RefAccCode, CASE WHEN T.RefAccCode = "
            "-1 THEN 'JOURNAL ENTRY' ELSE R.Name END, T.Damt, T.Camt, T.Discr, T.BVno FROM "
            "tbl_TrnMan AS T INNER JOIN tbl_AccountMaster AS A ON T.AccCode = A.Code LEFT JOIN "
            "tbl_AccountMaster AS R ON T.RefAccCode = R.Code AND R.Code > 0 WHERE T.AccCode = ? "
            "AND (T.RefAccCode = -1 OR R.Code IS NOT NULL) AND T.Date <= ? AND (T.Reconciled = 0 "
            "OR T.ReconciledDate > ?) ORDER BY T.Date, T.rowid",
            {kBank, to, to});
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainRowsNotCleared)->Unit(benchmark::kMillisecond);

// The plain run of the fill: the same delete and insert stepped on a bare handle in one
// transaction, under the same journal and sync settings.
void BM_PlainStatementWrite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(ReconciliationFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO tbl_TempReconcillation (Date, ChqDdNo, MainCode, MainName, RefCode, RefName, "
        "Damt, Camt, Discr, BVno, DbCr, BankPartyBalance, BookBalanceText, BooksBalanceAmt) "
        "SELECT T.Date, T.ChqDdNo, T.AccCode, A.Name, T.RefAccCode, CASE WHEN T.RefAccCode = -1 "
        "THEN 'JOURNAL ENTRY' ELSE R.Name END, T.Damt, T.Camt, T.Discr, T.BVno, CASE WHEN T.Damt "
        "<> 0 THEN 'Less' ELSE 'Add' END, CASE WHEN T.Damt <> 0 THEN 'Bank' END, CASE WHEN T.Damt "
        "= 0 THEN 'Books' END, 1000 FROM tbl_TrnMan AS T INNER JOIN tbl_AccountMaster AS A ON "
        "T.AccCode = A.Code LEFT JOIN tbl_AccountMaster AS R ON T.RefAccCode = R.Code AND R.Code "
        "> 0 WHERE T.AccCode = 99 AND (T.RefAccCode = -1 OR R.Code IS NOT NULL) AND T.Date <= "
        "'2012-03-31' AND (T.Reconciled = 0 OR T.ReconciledDate > '2012-03-31') ORDER BY T.Date, "
        "T.rowid",
        -1, &insert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM tbl_TempReconcillation", nullptr, nullptr,
                     nullptr);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_PlainStatementWrite)->Unit(benchmark::kMillisecond);

// The statement's fill as the report runs it: the work table emptied and refilled in one
// transaction.
void BM_FillStatement(benchmark::State& state)
{
    Connection& cn = Company();
    qint64 rows = 0;
    for (auto _ : state) {
        Transaction fill(cn);
        rows = Reconciliation::FillStatement(cn, kBank, kYearEnd, 1000);
        fill.Commit();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FillStatement)->Unit(benchmark::kMillisecond);

} // namespace reconciliation_bench
