// The ledger's readers on a busy firm's company: 1,000,000 ledger rows over 5,000 parties in one
// year. Each reader runs on the ledger's indexes of this build ("covering") and on the earlier
// layout with only (AccCode, Date) and (Type, SrNo) ("earlier"), through the program's recordset
// and as the plain SQLite run of the same statement. Writing pays for the indexes: the bulk save
// of ledger rows and the file size are measured on both layouts.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/BenchCompany.h"

#include <QFileInfo>
#include <unistd.h>

namespace ledger_bench {

constexpr int kLedgerRows = 1000000;
constexpr int kParties = 5000;

enum Layout
{
    Earlier = 0,
    Covering = 1
};
enum Runner
{
    ThroughRecordset = 0,
    PlainSqlite = 1
};

// Takes a covering-layout file back to the earlier indexes.
void UseEarlierIndexes(const QString& file)
{
    Connection cn;
    cn.OpenFile(file);
    cn.Execute(QStringLiteral("DROP INDEX idx_TrnMan_AccCodeDate; DROP INDEX idx_TrnMan_Date; "
                              "CREATE INDEX idx_TrnMan_AccCode ON tbl_TrnMan (AccCode, Date)"));
}

const QString& LedgerFile(int layout)
{
    static const QString covering = [] {
        const QString file = MakeBenchCompany(QStringLiteral("COVERING"));
        Connection cn;
        cn.OpenFile(file);
        GenerateLedger(cn, kLedgerRows, kParties);
        cn.Execute(QStringLiteral("VACUUM"));
        return file;
    }();
    static const QString earlier = [] {
        const QString file = MakeBenchCompany(QStringLiteral("EARLIER"));
        QFile::remove(file);
        QFile::copy(covering, file);
        UseEarlierIndexes(file);
        Connection cn;
        cn.OpenFile(file);
        cn.Execute(QStringLiteral("VACUUM"));
        return file;
    }();
    return layout == Covering ? covering : earlier;
}

Connection& LedgerConnection(int layout)
{
    static Connection connections[2];
    Connection& cn = connections[layout];
    if (!cn.IsOpen())
        cn.OpenFile(LedgerFile(layout));
    return cn;
}

// Runs `sql` once, through the recordset (open, then every field of every row read by position)
// or as the plain run; returns the rows.
qint64 RunReader(benchmark::State& state, const char* sql, const QVariantList& params)
{
    const int layout = int(state.range(0));
    if (state.range(1) == PlainSqlite) {
        static std::unique_ptr<PlainQuery> plain[2];
        if (!plain[layout])
            plain[layout] = std::make_unique<PlainQuery>(LedgerFile(layout));
        return plain[layout]->Run(sql, params);
    }
    Recordset rs;
    rs.Open(QString::fromLatin1(sql), LedgerConnection(layout), params);
    double sum = 0;
    qsizetype chars = 0;
    const int fields = rs.FieldCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int f = 0; f < fields; ++f) {
            const QVariant value = rs.Fields(f).Value();
            if (value.typeId() == QMetaType::QString)
                chars += value.toString().size();
            else
                sum += value.toDouble();
        }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
    return rs.RecordCount();
}

void Label(benchmark::State& state)
{
    state.SetLabel(std::string(state.range(0) == Covering ? "covering" : "earlier") + "/" +
                   (state.range(1) == PlainSqlite ? "plain" : "recordset"));
}

void Layouts(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"layout", "plain"});
    for (int layout : {Earlier, Covering})
        for (int runner : {ThroughRecordset, PlainSqlite})
            b->Args({layout, runner});
    b->Unit(benchmark::kMillisecond);
}

// The trial balance as on the year's last day: every party's debits and credits.
void BM_TrialBalance(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state)
        rows = RunReader(state,
                         "SELECT a.Code, a.Name, a.OpBal, Sum(t.Damt) AS DbAmt, Sum(t.Camt) AS "
                         "CrAmt FROM tbl_AccountMaster a JOIN tbl_TrnMan t ON t.AccCode = a.Code "
                         "WHERE t.Date <= ? GROUP BY a.Code, a.Name, a.OpBal",
                         {QStringLiteral("2012-03-31")});
    state.counters["rows"] = double(rows);
    state.counters["fileMB"] = double(QFileInfo(LedgerFile(int(state.range(0)))).size()) / 1e6;
    Label(state);
}
BENCHMARK(BM_TrialBalance)->Apply(Layouts);

// The current balance a voucher form shows, for 100 parties one after another.
void BM_CurrentBalance(benchmark::State& state)
{
    for (auto _ : state)
        for (int code = 101; code < 101 + kParties; code += kParties / 100)
            RunReader(state,
                      "SELECT tbl_Trnman.AccCode, tbl_AccountMaster.Name, tbl_AccountMaster.OpBal, "
                      "Sum(tbl_Trnman.Damt) AS DbAmt, Sum(tbl_Trnman.Camt) AS CrAmt, (OpBal + "
                      "Sum(tbl_Trnman.Damt) - Sum(tbl_Trnman.Camt)) AS CuBal FROM tbl_Trnman "
                      "INNER JOIN tbl_AccountMaster ON tbl_Trnman.AccCode = tbl_AccountMaster.Code "
                      "WHERE tbl_Trnman.AccCode = ? GROUP BY tbl_Trnman.AccCode, "
                      "tbl_AccountMaster.Name, tbl_AccountMaster.OpBal",
                      {code});
    state.SetItemsProcessed(state.iterations() * 100);
    Label(state);
}
BENCHMARK(BM_CurrentBalance)->Apply(Layouts);

// A party's ledger for the year with the contra accounts' names, for 20 parties.
void BM_Ledger(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int code = 101; code < 101 + kParties; code += kParties / 20)
            rows += RunReader(state,
                              "SELECT t.Date, t.Type, t.SrNo, t.RefAccCode, r.Name, t.Damt, "
                              "t.Camt, t.Discr, t.BVno, t.ChqDdNo FROM tbl_TrnMan t LEFT JOIN "
                              "tbl_AccountMaster r ON r.Code = t.RefAccCode WHERE t.AccCode = ? "
                              "AND t.Date BETWEEN ? AND ? ORDER BY t.Date",
                              {code, QStringLiteral("2011-04-01"), QStringLiteral("2012-03-31")});
    }
    state.counters["rows"] = double(rows);
    Label(state);
}
BENCHMARK(BM_Ledger)->Apply(Layouts);

// The day book of one day.
void BM_DayBook(benchmark::State& state)
{
    qint64 rows = 0;
    for (auto _ : state)
        rows = RunReader(state,
                         "SELECT * FROM tbl_TrnMan WHERE Date BETWEEN ? AND ? ORDER BY Date, "
                         "Type, SrNo",
                         {QStringLiteral("2011-09-15"), QStringLiteral("2011-09-15")});
    state.counters["rows"] = double(rows);
    Label(state);
}
BENCHMARK(BM_DayBook)->Apply(Layouts);

// What the indexes cost a writer: a year's 100,000 ledger rows saved in date order in one
// transaction into a company that already holds 100,000.
void BM_SaveLedgerRows(benchmark::State& state)
{
    const int layout = int(state.range(0));
    const QString file = MakeBenchCompany(layout == Covering ? QStringLiteral("SAVE_COVERING")
                                                             : QStringLiteral("SAVE_EARLIER"));
    if (layout == Earlier)
        UseEarlierIndexes(file);
    Connection cn;
    cn.OpenFile(file);
    GenerateLedger(cn, 100000, kParties);
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, Damt, Camt, "
        "Discr, BVno, InvoiceNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        cn.BeginTrans();
        for (int i = 0; i < 100000; ++i) {
            const bool debit = i % 2 == 0;
            const double amount = 100.0 + (i % 977) * 1.25;
            cn.Execute(insert,
                       {900000 + i / 2, i % 2 + 1, QStringLiteral("JOU"),
                        QDate(2011, 4, 1).addDays(i / 2 * 365 / 50000), 101 + (i * 7919) % kParties,
                        -1, debit ? amount : 0.0, debit ? 0.0 : amount,
                        QStringLiteral("Being goods sold"), i / 2, QString()});
        }
        cn.CommitTrans();
        state.PauseTiming();
        cn.Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE SrNo >= 900000"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    state.SetLabel(layout == Covering ? "covering" : "earlier");
}
BENCHMARK(BM_SaveLedgerRows)
    ->ArgName("layout")
    ->Arg(Earlier)
    ->Arg(Covering)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Resident memory of the program, in bytes.
double ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE));
}

// The whole ledger held, as a voucher form's ledger recordset opens it ("select * from
// tbl_TrnMan", written through by rowid), against the bare statement loop over the same rows.
void BM_OpenWholeLedger(benchmark::State& state)
{
    const char* sql = "SELECT * FROM tbl_TrnMan";
    LedgerFile(Covering); // generated before the timed loop
    double held = 0;
    for (auto _ : state) {
        if (state.range(0) == PlainSqlite) {
            static PlainQuery plain(LedgerFile(Covering));
            plain.Run(sql);
            continue;
        }
        const double before = ResidentBytes();
        Recordset rs;
        rs.Open(QString::fromLatin1(sql), LedgerConnection(Covering));
        held = ResidentBytes() - before;
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    state.counters["heldMB"] = held / 1e6;
    state.SetLabel(state.range(0) == PlainSqlite ? "plain" : "recordset");
}
BENCHMARK(BM_OpenWholeLedger)
    ->ArgName("plain")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

// Walking the held ledger and reading four fields of each row, by name as the forms do and by
// position.
void BM_ReadHeldFields(benchmark::State& state)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_TrnMan"), LedgerConnection(Covering));
    const bool byName = state.range(0) != 0;
    for (auto _ : state) {
        double total = 0;
        qlonglong codes = 0;
        qsizetype dates = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (byName) {
                total += rs.Fields(QStringLiteral("Damt")).toDouble() -
                         rs.Fields(QStringLiteral("Camt")).toDouble();
                codes += rs.Fields(QStringLiteral("AccCode")).toLongLong();
                dates += rs.Fields(QStringLiteral("Date")).toString().size();
            } else {
                total += rs.Fields(6).toDouble() - rs.Fields(7).toDouble();
                codes += rs.Fields(4).toLongLong();
                dates += rs.Fields(3).toString().size();
            }
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(codes);
        benchmark::DoNotOptimize(dates);
    }
    state.SetItemsProcessed(state.iterations() * rs.RecordCount());
    state.SetLabel(byName ? "by name" : "by position");
}
BENCHMARK(BM_ReadHeldFields)->ArgName("byName")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace ledger_bench
