// A beam despatch challan of 100 beams saved through its form into a company of 20,000 own beams
// (every check inside the writing transaction: each beam against the other challans, the beam
// register and the grid, the challan number, then header and lines), beside a bare SQLite insert
// of the same rows; and the free-beam list read through the stored register query beside the
// same rows read straight from SQLite.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "weaving/despatch/frmLoomsBeamDespatchChallanEntry.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace despatch_bench {

// A tenth of these beams is seeded as loaded on a loom, so 18,000 are free to despatch.
constexpr int kBeams = 20000;
constexpr int kLines = 100;

// Built once and kept for the whole run. The counters live here and not in the benchmarks, so the
// form's saves and the bare inserts draw on one stock of beams and neither despatches a beam the
// other has used.
struct BeamCompany
{
    BeamCompany()
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("BEAMBENCH"));
        connection = std::make_shared<Connection>();
        connection->OpenFile(file);
        ApplySchema(*connection, QStringLiteral("company"),
                    SchemaFragments(QStringLiteral("company")));
        connection->Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) "
                                           "values (101, 'ALPHA TRADERS', '6500')"));
        connection->Execute(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values "
                                           "(201, 'POLY'), (202, 'GREY')"));
        // The recursion stops at i = 20,000, giving beams B1 to B20000. B1 is 'Not Loaded' with
        // length 1001 and weight 201; B10 is 'Lower Beam' on loom 1. The second CASE has no ELSE,
        // so a free beam's LoomCode is NULL. NextBeam relies on the same i % 10 rule.
        connection->Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < ?) INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, Ends, "
                           "Takas, Length, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamPosition, "
                           "LoomCode) SELECT i, 'B' || i, 'L' || (i % 40), 4800, 10, 1000 + i % "
                           "300, 200 + i % 50, 201, 202, CASE WHEN i % 10 = 0 THEN 'Lower Beam' "
                           "ELSE 'Not Loaded' END, CASE WHEN i % 10 = 0 THEN 1 END FROM n"),
            {kBeams});
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        CompanyConnection = connection;
    }

    // The next free beam numbers (beams on a loom are passed over).
    QString NextBeam()
    {
        do
            ++beam;
        while (beam % 10 == 0);
        return QStringLiteral("B%1").arg(beam);
    }

    QString file;
    std::shared_ptr<Connection> connection;
    int beam = 0;
    int challan = 0;
};

BeamCompany& Company()
{
    static BeamCompany company;
    // Set on every call and not just at the first, because other benchmarks point this global at
    // their own company; the form's benchmark must therefore call Company() before it touches the
    // form.
    CompanyConnection = company.connection;
    return company;
}

void BM_SaveHundredBeamChallanThroughTheForm(benchmark::State& state)
{
    BeamCompany& company = Company();
    auto& form = frmLoomsBeamDespatchChallanEntry::Get();
    ChallanVoucher& c = form.Challan();
    for (auto _ : state) {
        // Filling the form is left out of the time; only SaveRecord is measured.
        state.PauseTiming();
        form.AddRecord();
        // The number is checked against the stored challans on saving, so each round takes a new
        // one: 1, 2, 3 and so on.
        c.txtChallanNo->setText(QString::number(++company.challan));
        c.txtPartyCode->setText(QStringLiteral("101"));
        c.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
        form.Lines().ClearGrid();
        FlexGrid& grid = *c.MSHFlexGrid1;
        for (int i = 0; i < kLines; ++i) {
            // Row 0 holds the headings and the cleared grid already has row 1 to fill, so only the
            // lines after the first are added.
            const int row = i == 0 ? 1 : form.Lines().AddLine();
            grid.SetTextMatrix(row, 2, company.NextBeam());
            // Columns 6, 7 and 10 carry the 10, 1000 and 200 that the bare insert writes as Takas,
            // Mtrs and NetWt, so both store like lines.
            grid.SetTextMatrix(row, 6, QStringLiteral("10"));
            grid.SetTextMatrix(row, 7, QStringLiteral("1000.00"));
            grid.SetTextMatrix(row, 10, QStringLiteral("200.000"));
        }
        form.Lines().GridTotals();
        state.ResumeTiming();
        if (!form.SaveRecord())
            state.SkipWithError("challan refused");
    }
}
// The count is fixed because a round uses up 100 beams: 60 rounds take 6,000, and with the bare
// insert's 6,000 the last beam drawn is B13333, within the 20,000 seeded. A run by time could go
// past them.
BENCHMARK(BM_SaveHundredBeamChallanThroughTheForm)->Unit(benchmark::kMillisecond)->Iterations(60);

// The header and 100 lines through bare statements in one transaction, same journal settings.
void BM_BareSqliteInsertOfTheSameChallan(benchmark::State& state)
{
    BeamCompany& company = Company();
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The synchronous setting belongs to a connection and not to the file, so this handle needs
    // its own. FULL makes the commit wait for the disk, which is a large part of what is compared.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    // Both statements are compiled once, before the loop, so the rounds time only binding,
    // stepping and committing.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, "
                       "PartyCode, TotalBeamPipes) VALUES (?, ?, '2024-06-01', 101, 100)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, "
                       "NetWt) VALUES (?, ?, ?, 10, 1000, 200)",
                       -1, &line, nullptr);
    int srNo = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList beams;
        for (int i = 0; i < kLines; ++i)
            beams << company.NextBeam();
        state.ResumeTiming();
        ++srNo;
        // Takes the write lock at once, and puts the header and its 100 lines under a single
        // commit instead of 101.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int(header, 1, srNo);
        // The first is BARE100001; the prefix keeps these numbers apart from the plain ones the
        // form saves.
        const std::string number = "BARE" + std::to_string(srNo);
        sqlite3_bind_text(header, 2, number.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int row = 0; row < kLines; ++row) {
            const QByteArray beam = beams[row].toUtf8();
            sqlite3_bind_int(line, 1, srNo);
            sqlite3_bind_int(line, 2, row + 1);
            sqlite3_bind_text(line, 3, beam.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            // A statement that has been stepped must be reset before it can be bound again. The
            // reset keeps the old bindings, which is why the text is bound as SQLITE_TRANSIENT:
            // SQLite holds its own copy after the local string is gone.
            sqlite3_reset(line);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    // Statements go before the handle, as sqlite3_close_v2 keeps a connection alive while any are
    // left.
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteInsertOfTheSameChallan)->Unit(benchmark::kMillisecond)->Iterations(60);

// The lengths and weights come back as text, 1001 as '1001.00'. The order is by text too, so B11
// comes before B2.
const char* const FreeBeams =
    "select BeamNo, YarnName, LotNo, Ends, Takas, printf('%.2f', Length) as Mtrs, "
    "printf('%.3f', NetWt) as NetWeight, GreyName from qry_LoomsBeamRegister where (BeamPosition "
    "= 'Not Loaded') and (JbwkBeamIssuePartyCode is null) and (BeamDespPartyCode is null) order "
    "by BeamNo";

// The free-beam list as the pick list reads it: every row through the recordset.
void BM_FreeBeamListThroughTheRegister(benchmark::State& state)
{
    BeamCompany& company = Company();
    for (auto _ : state) {
        Recordset rs;
        // Opened anew each round, so the time covers the opening as well as the walk.
        rs.Open(QString::fromLatin1(FreeBeams), *company.connection);
        int rows = 0;
        while (!rs.Eof()) {
            benchmark::DoNotOptimize(rs.Fields(0).toString());
            ++rows;
            rs.MoveNext();
        }
        // Depends on what ran before: beams despatched by the save benchmarks are no longer free.
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_FreeBeamListThroughTheRegister)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same rows straight from the beam table and the despatch lines in bare SQLite.
void BM_BareSqliteFreeBeams(benchmark::State& state)
{
    BeamCompany& company = Company();
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Has no jobwork condition, since the seeding issues no beam to jobwork. The left joins keep a
    // beam whose item is not in the master.
    const char* sql =
        "select b.BeamNo, y.Name, b.LotNo, b.Ends, b.Takas, printf('%.2f', b.Length), "
        "printf('%.3f', b.NetWt), g.Name from tbl_LoomsBeamEntry b left join tbl_ItemMaster y on "
        "y.Code = b.ItemCodeForYarn left join tbl_ItemMaster g on g.Code = b.ItemCodeForGrey "
        "where b.BeamPosition = 'Not Loaded' and not exists (select 1 from "
        "tbl_LoomsBeamDespChlTrn t where t.BeamNo = b.BeamNo) order by b.BeamNo";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Compiled inside the loop to match the recordset's opening in each round.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            // SkipWithError does not end a ranged loop by itself; leaving by break still reaches
            // the close below.
            break;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteFreeBeams)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace despatch_bench
