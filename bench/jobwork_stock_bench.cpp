// The stock with jobworkers on a year of 100,000 movements over 50 jobworkers and 500 lots (yarn
// challans of one carton, rolls sent and twisted yarn received, a third each): the fill of the
// kilogram and the lot-wise work tables through the running-balance walk (the period the year's
// second half, so that every key has a brought-forward balance), each beside the plain grouped
// sum of the same stored query.
#include "jobwork/JobworkStockReport.h"
#include "support/BenchCompany.h"

#include <QDate>

namespace jobwork_stock_bench {

// Not divisible by three: 33,333 yarn challans and 33,333 roll challans leave 33,334 receipts of
// twisted yarn.
constexpr int kMovements = 100000;

// Empty until Company() has run, so the plain benchmarks call Company() before they open this
// path.
QString& CompanyFile()
{
    static QString file;
    return file;
}

// Rows are computed from the counter i, so each run gets the same movements. The brackets after ||
// are needed: SQLite binds || tighter than %, and 'L' || i % 500 would take the remainder of the
// joined text.
void GenerateMovements(Connection& cn)
{
    // SQLite refuses to change this setting inside a transaction, so it is switched before
    // BeginTrans and set back after CommitTrans. The timed fills run on FULL.
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, EmptyRollWt) VALUES "
                              "(7, 'POLY 150', 0.45)"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 50) INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) "
                              "SELECT 100 + i, 'JOBWORKER ' || i, '6500' FROM n"));
    const int third = kMovements / 3;
    // Parties run from 101 to 150, the accounts inserted above, and i % 365 gives the days from
    // 2026-04-01 to 2027-03-31.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsJbwkYarnIssueMan (SrNo, "
                              "ChallanNo, ChallanDate, PartyCode) SELECT i, 'Y' || i, "
                              "date('2026-04-01', '+' || (i % 365) || ' days'), 101 + i % 50 "
                              "FROM n"),
               {third});
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, RowNo, "
                              "CartonNo, ItemCodeForYarn, LotNo, NetWt) SELECT i, 1, 'C' || i, 7, "
                              "'L' || (i % 500), 24.125 FROM n"),
               {third});
    // The multipliers pair lots with other parties: i = 1 puts L3 at party 108, while yarn lot L3
    // (i = 3) is at 104. One lot can so belong to more than one jobworker.
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsJbwkRollsIssueEntry (SrNo, "
                              "ChallanNo, ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt, "
                              "Rolls) SELECT i, 'R' || i, date('2026-04-01', '+' || (i % 365) || "
                              "' days'), 101 + (i * 7) % 50, 7, 'L' || (i * 3 % 500), 54.6, 12 "
                              "FROM n"),
               {third});
    // These lots start with a small l, so a receipt of l7 meets the issues of L7 only where case
    // is ignored.
    cn.Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < ?) INSERT INTO tbl_LoomsJbwkTwistedYarnRecdEntry (SrNo, "
                       "ChallanNo, ChallanDate, PartyCode, ItemCodeForYarn, LotNo, NetWt) "
                       "SELECT i, 'T' || i, date('2026-04-01', '+' || (i % 365) || ' days'), "
                       "101 + (i * 11) % 50, 7, 'l' || (i * 7 % 500), 40.5 FROM n"),
        {kMovements - 2 * third});
    cn.CommitTrans();
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

Connection& Company()
{
    static Connection cn;
    if (!cn.IsOpen()) {
        CompanyFile() = MakeBenchCompany(QStringLiteral("JOBWORK"));
        cn.OpenFile(CompanyFile());
        GenerateMovements(cn);
    }
    return cn;
}

// The 183 days before 1 October make the brought-forward part. A yarn lot recurs every 500 rows,
// which moves its date 135 days on around the year, so it falls on both sides of From.
JobworkStockFilter SecondHalf()
{
    JobworkStockFilter filter;
    filter.YearStart = QDate(2026, 4, 1);
    filter.From = QDate(2026, 10, 1);
    filter.To = QDate(2027, 3, 31);
    filter.Quantity = QStringLiteral("Kgs");
    return filter;
}

// The commit is part of the measured time. The rows are counted once after the loop, outside it.
void Walk(benchmark::State& state, const JobworkStockSource& source)
{
    Connection& cn = Company();
    for (auto _ : state) {
        cn.BeginTrans();
        FillJobworkStock(cn, source, SecondHalf());
        cn.CommitTrans();
    }
    state.counters["rows"] =
        cn.Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(source.WorkTable)).toDouble();
}

void BM_KilogramWalk(benchmark::State& state)
{
    JobworkStockSource source;
    source.Query = QStringLiteral("qry_LoomsJbwkStockInKgs");
    source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkStkInKgs");
    Walk(state, source);
}
BENCHMARK(BM_KilogramWalk)->Unit(benchmark::kMillisecond);

void BM_LotWiseWalk(benchmark::State& state)
{
    JobworkStockSource source;
    source.Query = QStringLiteral("qry_LoomsJbwkPartyLotWiseStock");
    source.WorkTable = QStringLiteral("tbl_TempLoomsJobworkPartyLotWiseStk");
    source.ByLot = true;
    source.Closing = QStringLiteral("TotPartyLotWiseBalanceKgs");
    Walk(state, source);
}
BENCHMARK(BM_LotWiseWalk)->Unit(benchmark::kMillisecond);

// The plain grouped sums to the To date, stepped on a bare handle.
void BM_PlainGroupedKilograms(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    // A row without a date counts as the year's first day; a bare comparison with NULL would drop
    // it from the sum.
    for (auto _ : state)
        rows = plain.Run("SELECT PartyName, sum(Kgs) FROM qry_LoomsJbwkStockInKgs WHERE "
                         "coalesce(Dated, '2026-04-01') <= '2027-03-31' GROUP BY PartyName");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainGroupedKilograms)->Unit(benchmark::kMillisecond);

void BM_PlainGroupedLots(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    // upper() puts l7 and L7 into one group, as the generated receipts and issues differ in case.
    for (auto _ : state)
        rows = plain.Run("SELECT PartyName, upper(LotNo), sum(Kgs) FROM "
                         "qry_LoomsJbwkPartyLotWiseStock WHERE coalesce(Dated, '2026-04-01') <= "
                         "'2027-03-31' GROUP BY PartyName, upper(LotNo)");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainGroupedLots)->Unit(benchmark::kMillisecond);

} // namespace jobwork_stock_bench
