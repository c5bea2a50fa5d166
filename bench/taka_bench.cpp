// A mill's year of takas: 20 or 200 looms, one taka a day each (7,300 or 73,000 takas, six weaver
// lines each); every benchmark runs at both sizes (its argument is the looms). Saving a taka
// through the taka entry (serial number, taka-number checks, header, six lines and
// the beam flag in one transaction, then the saved taka shown), looking a loom up (its beams with
// what each has left, its latest day and weavers), and opening the form on the first taka, each
// beside plain SQLite statements doing the same reads and writes on the same file.
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "support/BenchCompany.h"
#include "weaving/production/WorkerGrid.h"
#include "weaving/production/frmLoomsProductionEntry.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>

namespace taka_bench {

// The days count from 1 April 2024, so day 365 is 31 March 2025, the year end set below. The bare
// loom reads also work out a loom's last serial number from this count.
constexpr int kDays = 365;

// A mill's data file in a temporary folder, with the connection to it and the globals the form
// runs under. The constructor does all the work; afterwards only the taka counter changes, and the
// saves of the benchmarks stay in the file.
class TakaMill
{
public:
    explicit TakaMill(int loomCount) : looms(loomCount)
    {
        file = dir.filePath(QStringLiteral("DATA.Ruvo"));
        // The schema has to be in the file before the shared connection opens it and the inserts
        // below run.
        CreateDataFile(file, QString::fromLatin1(kCompanySchema));
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(file);
        Connection& cn = *CompanyConnection;
        // These globals get the same values for either size of mill, so switching between two
        // mills needs only the connection set again, as Mill() does.
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        TakaEntryGridStyle = QStringLiteral("Columns");
        SerialWiseTakaNo = QStringLiteral("NO");

        // One transaction holds the whole fill: at 200 looms that is 73,000 headers and 438,000
        // lines, which would otherwise each be a commit of their own.
        cn.BeginTrans();
        cn.Execute(
            QStringLiteral("INSERT INTO tbl_LoomsFirmMaster (Code, Name) VALUES (1, 'MILL')"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, SaleRate, LabourCost, "
                                  "ItemStdWt) VALUES (1, 'GREY 60', 45, 2.5, 10)"));
        cn.Execute(
            QStringLiteral("INSERT INTO tbl_LoomsGradeMaster (Code, Name) VALUES (1, 'NONE')"));
        // Two weavers to a loom: loom l has the codes 2l - 1 and 2l, so loom 3 has weavers 5 and
        // 6, and 200 looms need 400.
        for (int e = 1; e <= 2 * looms; ++e)
            cn.Execute(
                QStringLiteral("INSERT INTO tbl_LoomsEmployeeMaster (Code, Name) VALUES (?, ?)"),
                {e, QStringLiteral("WEAVER %1").arg(e)});
        for (int l = 1; l <= looms; ++l) {
            cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode, "
                                      "TakaNoPrefix) VALUES (?, ?, 1, '')"),
                       {l, QStringLiteral("L%1").arg(l)});
            // Each loom has one open beam, far longer than the year needs: 365 takas of 120 metres
            // are 43,800 of its 10,000,000 metres. It therefore keeps metres and takas left while
            // the benchmarks save more.
            cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, "
                                      "BeamLoadedDate, BeamPosition, Length, Takas, "
                                      "ItemCodeForGrey, BeamCompleted) VALUES (?, ?, ?, "
                                      "'2024-04-01', 'Lower Beam', 10000000, 100000, 1, 'NO')"),
                       {l, QStringLiteral("B%1").arg(l), l});
        }
        // Serial numbers run through the looms within a day, then on to the next day: day d (from
        // 0) and loom l give d * looms + l. With 20 looms, loom 3 on the second day is 23. The
        // bare loom reads depend on this order.
        int srNo = 0;
        for (int d = 0; d < kDays; ++d)
            for (int l = 1; l <= looms; ++l) {
                ++srNo;
                const QDate day = QDate(2024, 4, 1).addDays(d);
                // The header totals agree with the six lines written below: 6 x 20 metres make
                // 120, and 6 x 50 of wages make 300. The taka number is the serial number as text.
                cn.Execute(
                    QStringLiteral("INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, "
                                   "LoomCode, BeamNo, ItemCode, TakaMtrs, TakaWt, "
                                   "OriginalTakaWt, StartingDate, FoldingDate, SalaryDate, "
                                   "GradeCode, WorkerMtrsTot, WorkerAmtTot) VALUES (?, ?, ?, "
                                   "?, 1, 120, 12, 12, ?, ?, ?, 1, 120, 300)"),
                    {srNo, QString::number(srNo), l, QStringLiteral("B%1").arg(l), day,
                     day.addDays(2), day.addDays(2)});
                // Rows 1 to 3 are the starting day and the two after it, ending on the folding
                // date, with a line for each of the loom's two weavers on each day.
                for (int row = 1; row <= 3; ++row)
                    for (int w = 0; w < 2; ++w)
                        cn.Execute(
                            QStringLiteral("INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, "
                                           "ProductionDate, EmployeeCodeForWorker, "
                                           "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                                           "ItemCode) VALUES (?, ?, ?, ?, 1, 20, 2.5, 50, 1)"),
                            {srNo, row, day.addDays(row - 1), 2 * l - 1 + w});
            }
        cn.CommitTrans();
        // Counts the takas typed in the form, on from the last serial number filled in. It makes
        // taka numbers and picks looms; the serial number of a saved taka does not come from it.
        next = srNo;
        // The mill keeps its own share of the connection, so that Mill() can put it back after a
        // mill of the other size has replaced the global one.
        connection = CompanyConnection;
    }

    const int looms;
    // The folder and the data file go when the mill is destroyed. Members are destroyed in reverse
    // order, so the mill lets go of its connection before the folder is removed.
    QTemporaryDir dir;
    QString file;
    std::shared_ptr<Connection> connection;
    int next = 0;
};

// The mill of that many looms, made on first use and kept for the run.
TakaMill& Mill(int looms)
{
    TakaMill& mill = DataOfSize<TakaMill>(looms);
    // A mill made earlier does not run its constructor again, and the global may still point at
    // the other size. The benchmarks call this before they fetch the form.
    CompanyConnection = mill.connection;
    return mill;
}

// A new taka on a loom as the user types it: the loom, three days, two weavers' metres.
void TypeNewTaka(frmLoomsProductionEntry& form, int loom, int takaNo)
{
    form.AddRecord();
    // The lookup takes no argument, so the loom's name has to be in its box first.
    form.txtLoomName->setText(QStringLiteral("L%1").arg(loom));
    form.LookUpLoom();
    // The day after the last starting date in the mill's year; all typed takas share it.
    const QDate start(2025, 4, 1);
    form.DTStartingDt->SetValue(start);
    form.DTFoldingDt->SetValue(start.addDays(2));
    // Both ends count, so this gives the three day rows that the loop below fills; they must exist
    // before their cells are set.
    form.Workers().BuildDateRows(start, start.addDays(2));
    // Columns 2 and 3 are the two weavers: three rows of 2 x 20 metres make the 120 typed as the
    // taka's metres.
    for (int row = 1; row <= 3; ++row)
        for (int col = 2; col <= 3; ++col)
            form.Workers().SetCell(row, col, QStringLiteral("20"));
    form.Workers().GridTotals();
    form.txtTakaMtrs->setText(QStringLiteral("120"));
    // The N keeps typed numbers apart from the mill's plain ones and from the BARE ones of the
    // bare save, so the number check finds no clash with those.
    form.txtTakaNo->setText(QStringLiteral("N%1").arg(takaNo));
}

// One form serves all rounds, and only SaveRecord is timed; the typing and the loom lookup fall in
// the pause. Each round leaves one more taka in the file.
void BM_SaveTaka(benchmark::State& state)
{
    TakaMill& mill = Mill(int(state.range(0)));
    const int looms = mill.looms;
    frmLoomsProductionEntry& form = frmLoomsProductionEntry::Get();
    for (auto _ : state) {
        state.PauseTiming();
        ++mill.next;
        // Takes the looms in turn: with 20 looms, the first taka typed is 7301, and 1 + 7301 % 20
        // puts it on loom 2.
        TypeNewTaka(form, 1 + mill.next % looms, mill.next);
        state.ResumeTiming();
        if (!form.SaveRecord())
            state.SkipWithError("taka refused");
    }
    form.UnloadWithoutAsking();
    // No event loop runs here, so deletions put off until later would stay queued; delivering them
    // now clears them before the next benchmark fetches the form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SaveTaka)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same checks and writes through bare SQLite: the next serial number, the taka number in the
// production table, the header, six lines and the beam flag, one transaction.
void BM_BareSqliteSaveOfATaka(benchmark::State& state)
{
    TakaMill& mill = Mill(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(mill.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // With a rollback journal and full synchronising, a commit waits for the disk. The synchronous
    // setting belongs to a connection, so this handle needs its own.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* next = nullptr;
    sqlite3_stmt* clash = nullptr;
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* beam = nullptr;
    // The statements are compiled once, ahead of the loop, so the rounds time only their running.
    // On an empty table coalesce makes the first serial number 1.
    sqlite3_prepare_v2(db, "SELECT coalesce(max(SrNo), 0) + 1 FROM tbl_LoomsProductionMan", -1,
                       &next, nullptr);
    sqlite3_prepare_v2(db, "SELECT 1 FROM tbl_LoomsProductionMan WHERE TakaNo = ?", -1, &clash,
                       nullptr);
    // Only the serial number and taka number change from round to round; every bare taka goes on
    // loom 1 and its beam B1.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, BeamNo, "
                       "ItemCode, TakaMtrs, TakaWt, OriginalTakaWt, StartingDate, FoldingDate, "
                       "SalaryDate, GradeCode, WorkerMtrsTot, WorkerAmtTot) VALUES (?, ?, 1, 'B1', "
                       "1, 120, 0, 0, '2025-04-01', '2025-04-03', '2025-04-03', 1, 120, 300)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                       "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, "
                       "ItemCode) VALUES (?, ?, '2025-04-01', ?, 1, 20, 2.5, 50, 1)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(db, "UPDATE tbl_LoomsBeamEntry SET BeamCompleted = 'NO' WHERE BeamNo = 'B1'",
                       -1, &beam, nullptr);
    int n = 0;
    for (auto _ : state) {
        // Takes the write lock before the highest serial number is read, so no other writer can
        // use the same number between that read and the insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(next);
        // The value belongs to the current row, so it is read before the reset ends that row.
        const int srNo = sqlite3_column_int(next, 0);
        sqlite3_reset(next);
        // Gives BARE20-1, BARE20-2 and so on, with the mill's size in the number.
        const std::string takaNo = std::string("BARE")
                                       .append(std::to_string(state.range(0)))
                                       .append("-")
                                       .append(std::to_string(++n));
        sqlite3_bind_text(clash, 1, takaNo.c_str(), -1, SQLITE_TRANSIENT);
        // The row, if any, is not looked at: the step is there for the cost of the number check.
        sqlite3_step(clash);
        sqlite3_reset(clash);
        sqlite3_bind_int(header, 1, srNo);
        sqlite3_bind_text(header, 2, takaNo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        // Three rows of two weavers make the six lines; codes 1 and 2 are the weavers of loom 1.
        for (int row = 1; row <= 3; ++row)
            for (int w = 1; w <= 2; ++w) {
                sqlite3_bind_int(line, 1, srNo);
                sqlite3_bind_int(line, 2, row);
                sqlite3_bind_int(line, 3, w);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        // The beam is already marked NO, so the flag keeps its value and the round only pays for
        // the update.
        sqlite3_step(beam);
        sqlite3_reset(beam);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    for (sqlite3_stmt* s : {next, clash, header, line, beam})
        sqlite3_finalize(s);
    // The statements are finalized first; with any left, sqlite3_close_v2 would keep the
    // connection alive until the last one went.
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteSaveOfATaka)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The form is put on a new taka once, and the looms are then looked up on it one after another;
// setting the name is part of the time.
void BM_LoomLookup(benchmark::State& state)
{
    const int looms = Mill(int(state.range(0))).looms;
    frmLoomsProductionEntry& form = frmLoomsProductionEntry::Get();
    form.AddRecord();
    int loom = 0;
    for (auto _ : state) {
        form.txtLoomName->setText(QStringLiteral("L%1").arg(1 + loom++ % looms));
        if (!form.LookUpLoom())
            state.SkipWithError("loom not found");
    }
    form.UnloadWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_LoomLookup)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The lookup's reads through bare SQLite: the loom, its open beams, each beam's woven metres and
// takas, the loom's latest day, its latest taka and that taka's weavers.
void BM_BareSqliteLoomReads(benchmark::State& state)
{
    TakaMill& mill = Mill(int(state.range(0)));
    const int looms = mill.looms;
    sqlite3* db = nullptr;
    sqlite3_open_v2(mill.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The parameter numbers have one meaning across the list: a plain ? is the loom's name, ?2 its
    // code, ?3 its beam number and ?4 the serial number of a taka.
    const char* const sql[] = {
        "SELECT Code, FirmCode FROM tbl_LoomsMaster WHERE Name = ?",
        "SELECT BeamNo, BeamPosition FROM tbl_LoomsBeamEntry WHERE LoomCode = ?2 AND "
        "coalesce(BeamCompleted, '') <> 'YES'",
        "SELECT sum(TakaMtrs), count(*) FROM tbl_LoomsProductionMan WHERE BeamNo = ?3",
        "SELECT max(t.ProductionDate) FROM tbl_LoomsProductionTrn t JOIN tbl_LoomsProductionMan m "
        "ON m.SrNo = t.SrNo WHERE m.LoomCode = ?2",
        "SELECT SrNo FROM tbl_LoomsProductionMan WHERE LoomCode = ?2 ORDER BY SrNo DESC LIMIT 1",
        "SELECT DISTINCT EmployeeCodeForWorker FROM tbl_LoomsProductionTrn WHERE SrNo = ?4",
    };
    std::vector<sqlite3_stmt*> statements;
    for (const char* text : sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, text, -1, &s, nullptr);
        statements.push_back(s);
    }
    int loom = 0;
    for (auto _ : state) {
        const int l = 1 + loom++ % looms;
        const std::string name = std::string("L").append(std::to_string(l));
        const std::string beam = std::string("B").append(std::to_string(l));
        for (sqlite3_stmt* s : statements) {
            // This is the highest parameter number, not how many are used: the statement with only
            // ?3 gives 3. Numbers 1 and 2 then have no name, fall to the "?1" case and get the
            // loom's name, which the statement does not read.
            const int count = sqlite3_bind_parameter_count(s);
            for (int p = 1; p <= count; ++p) {
                const char* which = sqlite3_bind_parameter_name(s, p);
                const std::string key = which ? which : "?1";
                if (key == "?1")
                    sqlite3_bind_text(s, p, name.c_str(), -1, SQLITE_TRANSIENT);
                else if (key == "?3")
                    sqlite3_bind_text(s, p, beam.c_str(), -1, SQLITE_TRANSIENT);
                else if (key == "?4")
                    sqlite3_bind_int(s, p, looms * (kDays - 1) + l);
                else
                    sqlite3_bind_int(s, p, l);
            }
            // Steps through all the rows, so that the whole result is read and not just its first
            // row.
            while (sqlite3_step(s) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_type(s, 0));
            // A statement that has been stepped must be reset before the next round can bind new
            // values to it.
            sqlite3_reset(s);
        }
    }
    for (sqlite3_stmt* s : statements)
        sqlite3_finalize(s);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteLoomReads)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Opening the taka entry: the controls and the first taka with its lines, names and beams; then
// closing it.
void BM_OpenTakaForm(benchmark::State& state)
{
    // Called for its effect: it makes the mill if need be and points the global connection at it.
    Mill(int(state.range(0)));
    for (auto _ : state) {
        frmLoomsProductionEntry& form = frmLoomsProductionEntry::Get();
        benchmark::DoNotOptimize(form.txtSrNo);
        form.UnloadWithoutAsking();
        // Inside the timed loop, so destroying the form counts as part of closing it, and the next
        // round's Get() does not meet a form still waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenTakaForm)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same reads through bare SQLite: the first taka key, the first taka and its lines.
void BM_BareSqliteReadOfTheFirstTaka(benchmark::State& state)
{
    TakaMill& mill = Mill(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(mill.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* keys = nullptr;
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* lines = nullptr;
    sqlite3_prepare_v2(db, "SELECT SrNo FROM tbl_LoomsProductionMan ORDER BY SrNo LIMIT 1", -1,
                       &keys, nullptr);
    // Serial number 1 is loom 1's taka of 1 April 2024. Later saves take higher numbers, so it
    // stays the first; the key is written in here and not taken from the statement above.
    sqlite3_prepare_v2(db, "SELECT * FROM tbl_LoomsProductionMan WHERE SrNo = 1", -1, &header,
                       nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM tbl_LoomsProductionTrn WHERE SrNo = 1", -1, &lines,
                       nullptr);
    // Each round reads one key, one header and the taka's six lines, with statements compiled
    // beforehand.
    for (auto _ : state)
        for (sqlite3_stmt* s : {keys, header, lines}) {
            while (sqlite3_step(s) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int(s, 0));
            sqlite3_reset(s);
        }
    for (sqlite3_stmt* s : {keys, header, lines})
        sqlite3_finalize(s);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteReadOfTheFirstTaka)
    ->Arg(20)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace taka_bench
