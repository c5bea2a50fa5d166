// The ledger of one busy account: 100,000 ledger rows of one party in a year, among 1,000,000
// rows of 5,000 parties. The program's fill of the ledger work table (opening balance, contra
// names, running balances, in one transaction under the work table's flag) is set beside the
// plain SQLite run of the rows it reads.
#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/data/TempTableInUseGuard.h"
#include "support/BenchCompany.h"

namespace books_bench {

Connection& Company()
{
    static Connection cn;
    if (!cn.IsOpen()) {
        const QString file = MakeBenchCompany(QStringLiteral("BOOKS"));
        cn.OpenFile(file);
        GenerateLedger(cn, 900000, 5000);
        // Account 99 holds 100,000 rows, its contra accounts spread over the parties.
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) VALUES (99, 'BUSY "
            "PARTY', '6500', 1000)"));
        cn.Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt, Discr, "
            "BVno) SELECT 500000 + i, 'JOU', date('2011-04-01', '+' || (i * 365 / 100000) || "
            "' days'), 99, 101 + i % 5000, CASE WHEN i % 2 = 0 THEN 100 + i % 97 ELSE 0 END, "
            "CASE WHEN i % 2 = 1 THEN 100 + i % 89 ELSE 0 END, 'Being goods sold', i FROM n"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) SELECT "
                                  "'ZZZ', Code, 0, 0 FROM tbl_AccountMaster WHERE Code > 3"));
        cn.Execute(QStringLiteral("VACUUM"));
    }
    return cn;
}

// From the first day of the second quarter: the first quarter's rows make the opening balance.
TempLedgerRequest BusyLedger()
{
    TempLedgerRequest request;
    request.accounts = TempLedgerRequest::Accounts::Selected;
    request.names = QStringList{QStringLiteral("BUSY PARTY")};
    request.from = QDate(2011, 7, 1);
    request.to = QDate(2012, 3, 31);
    return request;
}

void BM_PlainLedgerRows(benchmark::State& state)
{
    static PlainQuery plain(Company().DataFile());
    qint64 rows = 0;
    for (auto _ : state) {
        plain.Run("SELECT Sum(Damt) - Sum(Camt) FROM tbl_TrnMan WHERE AccCode = 99 AND Date < "
                  "'2011-07-01' AND Type <> 'ZZZ'");
        rows = plain.Run("SELECT t.Date, t.Type, t.SrNo, r.Name, t.Damt, t.Camt, t.Discr, "
                         "t.BVno, t.ChqDdNo, t.InvoiceNo FROM tbl_TrnMan t LEFT JOIN "
                         "tbl_AccountMaster r ON r.Code = t.RefAccCode WHERE t.AccCode = 99 AND "
                         "t.Date BETWEEN '2011-07-01' AND '2012-03-31' ORDER BY t.Date, t.Damt "
                         "DESC, t.Type, t.SrNo");
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainLedgerRows)->Unit(benchmark::kMillisecond);

void BM_FillTempLedger(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        TempTableInUseGuard flag(cn, QStringLiteral("TempLedgerInUse"));
        Transaction fill(cn);
        FillTempLedger(cn, BusyLedger());
        fill.Commit();
    }
    state.counters["rows"] =
        cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempLedger")).toDouble();
}
BENCHMARK(BM_FillTempLedger)->Unit(benchmark::kMillisecond);

} // namespace books_bench
