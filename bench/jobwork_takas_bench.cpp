// Beams at jobworkers at a mill's year: 2,000 own beams sent to 20 jobworkers and loaded on their
// 200 looms, 60,000 takas received woven from them (30 takas a beam, lower position), in 6,000
// entries. One beam's production (what the loaded-beam grid shows for a taka line), the beam
// register's balances and the beam card's fill, each beside the plain grouped SQL over the same
// lines.
#include "jobwork/JobworkTakas.h"
#include "jobwork/modLoomsJobworkBeamCard.h"
#include "support/BenchCompany.h"

#include <QDate>

namespace jobwork_takas_bench {

// The last 200 of these beams are the running ones, one for each loom. Changing the count also
// changes which beam numbers run, and the production benchmarks name B1990.
constexpr int kBeams = 2000;
constexpr int kTakasPerBeam = 30;
constexpr int kTakas = kBeams * kTakasPerBeam;

// Set by Company() when it creates the file; a PlainQuery built from it earlier would get an empty
// path.
QString& CompanyFile()
{
    static QString file;
    return file;
}

// Challans, looms, beams and takas are tied together by arithmetic on i alone, so a changed
// divisor in one statement must be carried into the others.
void Generate(Connection& cn)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    const auto run = [&cn](const char* sql, const QVariantList& params = {}) {
        cn.Execute(QString::fromLatin1(sql), params);
    };
    run("INSERT INTO tbl_ItemMaster (Code, Name, ItemStdWt) VALUES (7, 'POLY 80/36', 0), "
        "(8, 'GREY 44', 9.5)");
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) INSERT "
        "INTO tbl_AccountMaster (Code, Name, GrpCode) SELECT 100 + i, 'JOBWORKER ' || i, '6500' "
        "FROM n");
    // Integer division gives each jobworker ten looms in a row: looms 1 to 10 belong to party 101,
    // looms 191 to 200 to party 120.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) INSERT "
        "INTO tbl_LoomsJbwkLoomsMaster (Code, Name, PartyCode, TakaNoPrefix) SELECT i, 'JL-' || "
        "i, 101 + (i - 1) / 10, 'K' FROM n");
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
        "tbl_LoomsBeamEntry (BeamNo, LotNo, BeamRecdDate, Ends, Takas, Length, NetWt, "
        "ItemCodeForYarn, ItemCodeForGrey, BeamPosition) SELECT 'B' || i, 'L' || (i % 50), "
        "'2026-04-01', 4800, 30, 3000, 210, 7, 8, 'Not Loaded' FROM n",
        {kBeams});
    // One issue challan of 10 beams; beam i on loom ((i - 1) % 200) + 1, the last 200 running.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
        "tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, PartyCode) SELECT i, 'JW' || i, "
        "date('2026-04-01', '+' || (i % 300) || ' days'), 101 + ((i - 1) % 20) FROM n",
        {kBeams / 10});
    // Beam 1990 lands on challan 199, row 10, loom 190. That challan's party is 101 + 198 % 20 =
    // 119, and loom 190 also belongs to 101 + 189 / 10 = 119. Beams above 1800 stay uncompleted.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
        "tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, NetWt, LoomCode, "
        "BeamLoadedDate, BeamPosition, BeamCompleted) SELECT (i - 1) / 10 + 1, (i - 1) % 10 + 1, "
        "'B' || i, 30, 3000, 210, ((i - 1) % 200) + 1, '2026-04-05', 'Lower Beam', CASE WHEN i > "
        "? THEN 'NO' ELSE 'YES' END FROM n",
        {kBeams, kBeams - 200});
    // Ten lines to an entry, as TotalTakas says. The dates run from 2026-04-10 to 2027-03-05,
    // inside the year that the card's fill asks for.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
        "tbl_LoomsJbwkTakaRecdMan (SrNo, ChallanNo, ChallanDate, PartyCode, ItemCode, TotalTakas) "
        "SELECT i, 'C' || i, date('2026-04-10', '+' || (i % 330) || ' days'), 101 + (i % 20), 8, "
        "10 FROM n",
        {kTakas / 10});
    // Taka 31 is row 1 of entry 4 and the first of beam B2, on loom 2, the loom the issue line
    // gives that beam. Thirty takas of 99.5 make 2,985 metres of the 3,000 issued.
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
        "tbl_LoomsJbwkTakaRecdTrn (SrNo, RowNo, TakaNo, LoomCode, Mtrs, Wt, BeamNo, "
        "BeamNoOfPosition2, BeamNoOfPosition3, GradeCode, ShadeCode) SELECT (i - 1) / 10 + 1, (i - "
        "1) % 10 + 1, 'K' || i, (((i - 1) / 30) % 200) + 1, 99.5, 9.45, 'B' || ((i - 1) / 30 + 1), "
        "'', '', 1, 0 FROM n",
        {kTakas});
    cn.CommitTrans();
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    // Run after the load, so that SQLite's planner has statistics of the filled tables when it
    // chooses the join order and indexes.
    cn.Execute(QStringLiteral("ANALYZE"));
}

Connection& Company()
{
    static Connection cn;
    // The first benchmark to get here pays for the generation, before its timed loop; later ones
    // share the open connection and its data.
    if (!cn.IsOpen()) {
        CompanyFile() = MakeBenchCompany(QStringLiteral("JBWKTAKA"));
        cn.OpenFile(CompanyFile());
        Generate(cn);
    }
    return cn;
}

// One running beam's production, with a line on screen (the loaded-beam grid of a taka line).
void BM_BeamProduction(benchmark::State& state)
{
    Connection& cn = Company();
    // B1990 is a running beam that already has its 30 stored takas, K59671 to K59700; this unsaved
    // line comes on top of them.
    const QList<UnsavedTakaLine> onScreen{{98.5, QStringLiteral("B1990"), {}, {}}};
    int balance = 0;
    for (auto _ : state)
        balance = JobworkBeamProduction(cn, QStringLiteral("B1990"), QStringLiteral("Lower Beam"),
                                        {}, onScreen)
                      .BalanceTakas;
    state.counters["balance"] = balance;
}
BENCHMARK(BM_BeamProduction)->Unit(benchmark::kMicrosecond);

void BM_PlainBeamProduction(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    // Counts stored lines only, without the line on screen. Generated entries start at SrNo 1, so
    // the SrNo condition drops none of them.
    for (auto _ : state)
        plain.Run("SELECT count(*), sum(Mtrs) FROM tbl_LoomsJbwkTakaRecdTrn WHERE BeamNo = ? AND "
                  "SrNo <> 0",
                  {QStringLiteral("B1990")});
}
BENCHMARK(BM_PlainBeamProduction)->Unit(benchmark::kMicrosecond);

// The register's rows with their balances (what 136.rpt reads).
void BM_BeamRegister(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run("SELECT BeamNo, PartyName, LoomName, BalBeamTakas, BalBeamMtrs FROM "
                         "qry_LoomsJbwkBeamRegister");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_BeamRegister)->Unit(benchmark::kMillisecond);

void BM_PlainGroupedBeams(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    // count(t.TakaNo) skips the NULL row the LEFT JOIN gives a beam without takas, and coalesce
    // keeps its metres from becoming NULL. Each beam is issued once, so a group holds one issue
    // line; B1 comes to 30 - 30 = 0 takas and 3000 - 2985 = 15 metres.
    for (auto _ : state)
        rows =
            plain.Run("SELECT i.BeamNo, i.Takas - count(t.TakaNo), i.Mtrs - coalesce(sum(t.Mtrs), "
                      "0) FROM tbl_LoomsJbwkBeamIssueTrn i LEFT JOIN tbl_LoomsJbwkTakaRecdTrn t "
                      "ON t.BeamNo = i.BeamNo GROUP BY i.BeamNo");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainGroupedBeams)->Unit(benchmark::kMillisecond);

// The beam card's fill for the whole year (one row per taka, 60,000 rows).
void BM_BeamCardFill(benchmark::State& state)
{
    Connection& cn = Company();
    int rows = 0;
    for (auto _ : state) {
        // One transaction for each fill, with its commit inside the measured time, as in the plain
        // insert below.
        cn.BeginTrans();
        rows = FillJobworkBeamCard(cn, QDate(2026, 4, 1), QDate(2027, 3, 31));
        cn.CommitTrans();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BeamCardFill)->Unit(benchmark::kMillisecond);

void BM_PlainBeamCardJoin(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    // The order is that of text, so B10 comes before B2.
    for (auto _ : state)
        rows = plain.Run("SELECT i.BeamNo, m.ChallanDate, t.TakaNo, t.Mtrs, t.Wt FROM "
                         "tbl_LoomsJbwkBeamIssueTrn i JOIN tbl_LoomsJbwkBeamIssueMan m ON m.SrNo = "
                         "i.SrNo LEFT JOIN tbl_LoomsJbwkTakaRecdTrn t ON t.BeamNo = i.BeamNo "
                         "ORDER BY i.BeamNo, t.TakaNo");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainBeamCardJoin)->Unit(benchmark::kMillisecond);

// The same join written into the work table as plain SQL (what a fill costs at the least).
void BM_PlainBeamCardInsert(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state) {
        cn.BeginTrans();
        // Without this each round would add another 60,000 rows to the table. It also removes what
        // an earlier benchmark left there, and its cost is part of the measured time.
        cn.Execute(QStringLiteral("DELETE FROM tbl_TempLoomsJobworkBeamCard"));
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_TempLoomsJobworkBeamCard (BeamNo, ChallanDate, TakaNo, TakaMtrs, "
            "TakaWt) SELECT i.BeamNo, m.ChallanDate, t.TakaNo, t.Mtrs, t.Wt FROM "
            "tbl_LoomsJbwkBeamIssueTrn i JOIN tbl_LoomsJbwkBeamIssueMan m ON m.SrNo = i.SrNo LEFT "
            "JOIN tbl_LoomsJbwkTakaRecdTrn t ON t.BeamNo = i.BeamNo ORDER BY i.BeamNo, t.TakaNo"));
        cn.CommitTrans();
    }
}
BENCHMARK(BM_PlainBeamCardInsert)->Unit(benchmark::kMillisecond);

} // namespace jobwork_takas_bench
