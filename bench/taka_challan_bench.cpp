// Taka challans in a mill of 200 looms over a year: 73,000 takas, 70,000 of them on 3,000 challans.
// "&New" of the challan entry, one typed taka looked up in the stock beside the plain indexed read,
// a challan of 48
// takas typed by number and saved through the form (every taka checked as typed and again inside
// the writing transaction), and the in-stock read through the stock query beside a plain SQL
// anti-join over the same tables; the despatch summary of the year and the transfer copy of a month
// of despatched takas, each beside the plain SQL that reads the same rows.
// The save alone of a challan of 10 or 100 typed takas, in that year and in a year of 20 looms
// (7,300 takas, 7,000 on 300 challans), and the same save as a user waits for it ("&Save" pressed
// on the shown form, until the form has done all the save left it to do), each beside a bare
// transaction that writes the same header and lines. A challan of 10,000 takas shown in its form,
// its qualities' names long or short, beside the plain run of its line query; and four such
// challans of qualities taking turns line by line, shown one after another, with the memory each
// show takes afresh and the texts its grid measures.
#include "platform/db/Connection.h"
#include "platform/db/DbCounters.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"
#include "support/BenchEvents.h"
#include "support/RoundTimes.h"
#include "weaving/despatch/common/ChallanTransferFile.h"
#include "weaving/despatch/common/TakaChallans.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace taka_challan_bench {

constexpr int kTakas = 73000;
constexpr int kDespatched = 70000;
constexpr int kChallans = 3000;
constexpr int kTyped = 48;

// A year of `takas` opening takas: 70,000 on 3,000 challans, or, in a small year, all but 300 on
// 300 challans.
struct TakaCompany
{
    explicit TakaCompany(int takas = kTakas)
        : takas(takas), despatched(takas == kTakas ? kDespatched : takas - 300),
          challans(takas == kTakas ? kChallans : 300), nextTaka(despatched), challan(challans)
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("TAKABENCH%1").arg(takas));
        connection = std::make_shared<Connection>();
        connection->OpenFile(file);
        ApplySchema(*connection, QStringLiteral("company"),
                    SchemaFragments(QStringLiteral("company")));
        Connection& cn = *connection;
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                                  "(101, 'ALPHA TRADERS', '6500')"));
        cn.Execute(QStringLiteral("insert into tbl_ItemMaster (Code, Name, SaleRate) values "
                                  "(202, 'GREY', 20.25)"));
        cn.Execute(
            QStringLiteral("insert into tbl_LoomsFirmMaster (Code, Name) values (1, 'MILL')"));
        cn.Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO tbl_LoomsMaster (Code, Name, FirmCode) SELECT i, 'L' || i, 1 FROM n"));
        // One taka a day from each of 200 looms; the opening takas stand in for the woven ones.
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsTakaOpBal (SrNo, TakaNo, ItemCode, Mtrs, Wt, "
                       "FirmCode, GradeCode, ShadeCode) SELECT i, 'T' || i, 202, 40 + i % 20, "
                       "6 + (i % 7) * 0.25, 1, 0, 0 FROM n"),
                   {takas});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                       "PartyCode, BrokerCode) SELECT i, i, date('2024-04-01', '+' || (i % 360) "
                       "|| ' days'), 101, 0 FROM n"),
                   {challans});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, "
                       "Wt, Rate, Amount) SELECT 1 + (i - 1) % ?, 1 + (i - 1) / ?, 'T' || i, "
                       "202, 40 + i % 20, 6, 20.25, 0 FROM n"),
                   {despatched, challans, challans});
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        CompanyConnection = connection;
    }

    // The challans of the runs are taken off, and their takas back in stock, when fewer than
    // `count` takas are left.
    void KeepFree(int count)
    {
        if (nextTaka + count <= takas)
            return;
        connection->Execute(QStringLiteral("DELETE FROM tbl_LoomsChallanTrn WHERE SrNo > ?"),
                            {challans});
        connection->Execute(QStringLiteral("DELETE FROM tbl_LoomsChallanMan WHERE SrNo > ?"),
                            {challans});
        nextTaka = despatched;
    }

    const int takas;
    const int despatched;
    const int challans;
    QString file;
    std::shared_ptr<Connection> connection;
    int nextTaka;
    int challan;
};

TakaCompany& Company(int takas = kTakas)
{
    static std::map<int, std::unique_ptr<TakaCompany>> companies;
    std::unique_ptr<TakaCompany>& company = companies[takas];
    if (!company)
        company = std::make_unique<TakaCompany>(takas);
    CompanyConnection = company->connection;
    return *company;
}

// "&New" through the form: the blank challan, its proposed number and print flags; no stock is
// read.
void BM_NewChallan(benchmark::State& state)
{
    Company();
    auto& form = frmLoomsChallanEntry::Get();
    for (auto _ : state)
        form.Record().Press(RecordEntryForm::cmdNew);
    form.UnloadWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_NewChallan)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One typed taka looked up in the stock as the challan entry does it.
void BM_TypedTakaInStock(benchmark::State& state)
{
    TakaCompany& company = Company();
    int n = 0;
    for (auto _ : state)
        if (!TakaInStockNow(*company.connection, QStringLiteral("T%1").arg(kTakas - n++ % 1000)))
            state.SkipWithError("taka not in stock");
}
BENCHMARK(BM_TypedTakaInStock)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same through bare SQLite: the taka's row by its number and no challan line of that number.
void BM_BareSqliteTypedTakaInStock(benchmark::State& state)
{
    TakaCompany& company = Company();
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT o.TakaNo, o.ItemCode, i.Name, o.Mtrs, o.Wt, i.SaleRate FROM "
                       "tbl_LoomsTakaOpBal o LEFT JOIN tbl_ItemMaster i ON i.Code = o.ItemCode "
                       "WHERE o.TakaNo = ? AND NOT EXISTS (SELECT 1 FROM tbl_LoomsChallanTrn c "
                       "WHERE c.TakaNo = o.TakaNo)",
                       -1, &s, nullptr);
    int n = 0;
    for (auto _ : state) {
        const std::string taka = std::string("T").append(std::to_string(kTakas - n++ % 1000));
        sqlite3_bind_text(s, 1, taka.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_ROW)
            state.SkipWithError("taka not in stock");
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteTypedTakaInStock)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A challan of `lines` takas typed by number on the form, as the benchmarks of the save type it.
void TypeChallan(TakaCompany& company, frmLoomsChallanEntry& form, int lines)
{
    company.KeepFree(lines);
    form.Record().AddRecord();
    form.txtChallanNo->setText(QString::number(++company.challan));
    form.txtPartyCode->setText(QStringLiteral("101"));
    form.txtPartyName->setText(QStringLiteral("ALPHA TRADERS"));
    form.TakaPrefixEntered();
    for (int i = 0; i < lines; ++i) {
        form.txtGridTextBox->setText(QStringLiteral("T%1").arg(++company.nextTaka));
        form.EnterInGridBox();
    }
}

// 48 takas typed by number with the tick (each judged against the grid, the saved challans and the
// stock), then saved.
void BM_FortyEightTakasTypedAndSaved(benchmark::State& state)
{
    TakaCompany& company = Company();
    auto& form = frmLoomsChallanEntry::Get();
    form.chkTakaNowise->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        company.KeepFree(kTyped);
        state.ResumeTiming();
        TypeChallan(company, form, kTyped);
        if (!form.Record().SaveRecord())
            state.SkipWithError("challan refused");
    }
}
BENCHMARK(BM_FortyEightTakasTypedAndSaved)->Unit(benchmark::kMillisecond)->Iterations(40);

// The save alone of a challan of state.range(1) takas typed by number, in a year of state.range(0)
// takas: the checks inside the writing transaction (the challan number, each taka against the
// stock, the grid and the day it came in), the serial number, header and lines.
void BM_TakaChallanSave(benchmark::State& state)
{
    TakaCompany& company = Company(int(state.range(0)));
    const int lines = int(state.range(1));
    auto& form = frmLoomsChallanEntry::Get();
    form.chkTakaNowise->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        TypeChallan(company, form, lines);
        state.ResumeTiming();
        if (!form.Record().SaveRecord())
            state.SkipWithError("challan refused");
    }
    form.UnloadWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_TakaChallanSave)
    ->ArgsProduct({{7300, kTakas}, {10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// "&Save" pressed by its key (Alt+S takes the focus to the button, then clicks it), and the form
// left to do what the save queued. One function of its own, for a profiler to count.
[[gnu::noinline]] void SaveAndWait(QPushButton& save)
{
    save.setFocus(Qt::ShortcutFocusReason);
    save.click();
    RunUntilIdle();
}

// The save as a user waits for it: "&Save" pressed on the shown form holding a challan of
// state.range(1) typed takas, in a year of state.range(0) takas, and the event loop run until the
// form has done what the save left queued. Counted beside the time: the statements compiled and
// the errors made per save.
void BM_TakaChallanSaveAsTheUserWaits(benchmark::State& state)
{
    TakaCompany& company = Company(int(state.range(0)));
    const int lines = int(state.range(1));
    auto& form = frmLoomsChallanEntry::Get();
    form.show();
    form.activateWindow();
    form.chkTakaNowise->setChecked(true);
    QPushButton* save = form.Record().cmd(RecordEntryForm::cmdSave);
    DbCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        TypeChallan(company, form, lines);
        RunUntilIdle();
        const DbCounts before = DbCounters::Now();
        state.ResumeTiming();
        SaveAndWait(*save);
        state.PauseTiming();
        const DbCounts spent = DbCounters::Now() - before;
        counts.Compiled += spent.Compiled;
        counts.Errors += spent.Errors;
        if (form.txtSrNo->text().isEmpty())
            state.SkipWithError("challan refused");
        state.ResumeTiming();
    }
    state.counters["compiled"] =
        benchmark::Counter(double(counts.Compiled), benchmark::Counter::kAvgIterations);
    state.counters["errors"] =
        benchmark::Counter(double(counts.Errors), benchmark::Counter::kAvgIterations);
    form.UnloadWithoutAsking();
    RunUntilIdle();
}
BENCHMARK(BM_TakaChallanSaveAsTheUserWaits)
    ->ArgsProduct({{7300, kTakas}, {10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// The same header and lines through bare statements in one transaction, same journal settings.
void BM_BareSqliteTakaChallanTransaction(benchmark::State& state)
{
    TakaCompany& company = Company(int(state.range(0)));
    const int lines = int(state.range(1));
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, "
                       "BrokerCode, ChallanMtrs, ChallanWt) VALUES (?, ?, '2025-03-31', 101, 0, "
                       "?, ?)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, Wt, "
                       "Rate, Amount, Remarks) VALUES (?, ?, ?, 202, 45, 6.5, 20.25, 911.25, '')",
                       -1, &line, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        company.KeepFree(lines);
        const int srNo = ++company.challan;
        std::vector<std::string> takas;
        for (int i = 0; i < lines; ++i)
            takas.push_back("T" + std::to_string(++company.nextTaka));
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int(header, 1, srNo);
        sqlite3_bind_int(header, 2, srNo);
        sqlite3_bind_double(header, 3, 45.0 * lines);
        sqlite3_bind_double(header, 4, 6.5 * lines);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int row = 0; row < lines; ++row) {
            sqlite3_bind_int(line, 1, srNo);
            sqlite3_bind_int(line, 2, row + 1);
            sqlite3_bind_text(line, 3, takas[std::size_t(row)].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteTakaChallanTransaction)
    ->ArgsProduct({{7300, kTakas}, {10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// The takas in stock as the stock query gives them.
void BM_InStockThroughTheStockQuery(benchmark::State& state)
{
    TakaCompany& company = Company();
    for (auto _ : state) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT TakaNo, ItemCode, ItemName, Mtrs, Wt, GreySaleRate FROM "
                               "qry_LoomsTakaStockReport WHERE DespatchedSrNo IS NULL"),
                *company.connection);
        int rows = 0;
        while (!rs.Eof()) {
            benchmark::DoNotOptimize(rs.Fields(0).Value());
            ++rows;
            rs.MoveNext();
        }
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_InStockThroughTheStockQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same takas by a plain anti-join of the opening takas and the challan lines.
void BM_BareSqliteInStockAntiJoin(benchmark::State& state)
{
    TakaCompany& company = Company();
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char* sql =
        "select o.TakaNo, o.ItemCode, i.Name, o.Mtrs, o.Wt, i.SaleRate from tbl_LoomsTakaOpBal o "
        "left join tbl_ItemMaster i on i.Code = o.ItemCode where not exists (select 1 from "
        "tbl_LoomsChallanTrn t where t.TakaNo = o.TakaNo)";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteInStockAntiJoin)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reads every row of a statement on a read-only handle of the company file.
void BareRead(benchmark::State& state, const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
}

// The despatch summary of the year: one row per challan and quality.
void BM_DespatchSummaryOfTheYear(benchmark::State& state)
{
    TakaCompany& company = Company();
    for (auto _ : state) {
        Recordset rs;
        rs.Open(
            QStringLiteral("SELECT ChallanNo, PartyName, ItemName, Takas, Mtrs, Wt, Amount FROM "
                           "qry_LoomsChallanSummaryReport WHERE ChallanDate >= '2024-04-01' "
                           "AND ChallanDate <= '2025-03-31'"),
            *company.connection);
        int rows = 0;
        while (!rs.Eof()) {
            ++rows;
            rs.MoveNext();
        }
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_DespatchSummaryOfTheYear)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareSqliteDespatchSummary(benchmark::State& state)
{
    BareRead(state, Company().file,
             "select m.ChallanNo, p.Name, i.Name, count(*), sum(t.Mtrs), sum(t.Wt), "
             "sum(t.Amount) from tbl_LoomsChallanTrn t join tbl_LoomsChallanMan m on m.SrNo = "
             "t.SrNo left join tbl_AccountMaster p on p.Code = m.PartyCode left join "
             "tbl_ItemMaster i on i.Code = t.ItemCode where m.ChallanDate >= '2024-04-01' and "
             "m.ChallanDate <= '2025-03-31' group by m.SrNo, t.ItemCode");
}
BENCHMARK(BM_BareSqliteDespatchSummary)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The transfer copy of a month's despatched takas (about 5,800) into the transfer file, with
// their design, grade and shade looked up in the taka sources.
void BM_TransferCopyOfAMonth(benchmark::State& state)
{
    TakaCompany& company = Company();
    const QString file = TransferWorkingFile();
    Connection transfer;
    transfer.OpenFile(file, true);
    ApplySchema(transfer, QStringLiteral("transfer"), SchemaFragments(QStringLiteral("transfer")));
    int takas = 0;
    for (auto _ : state)
        takas = WriteTransferFile(*company.connection, transfer, QDate(2024, 6, 1),
                                  QDate(2024, 6, 30), true);
    state.counters["takas"] = takas;
}
BENCHMARK(BM_TransferCopyOfAMonth)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareSqliteMonthsDespatchedTakas(benchmark::State& state)
{
    BareRead(state, Company().file,
             "select t.TakaNo, i.Name, t.Mtrs, t.Wt, t.Rate, t.Amount, t.Remarks, g.Name, "
             "o.DesignNo, s.ShadeName from tbl_LoomsChallanTrn t join tbl_LoomsChallanMan m on "
             "m.SrNo = t.SrNo left join tbl_ItemMaster i on i.Code = t.ItemCode left join "
             "tbl_LoomsTakaOpBal o on o.TakaNo = t.TakaNo left join tbl_LoomsGradeMaster g on "
             "g.Code = o.GradeCode left join tbl_LoomsShadeMaster s on s.ShadeCode = o.ShadeCode "
             "where m.ChallanDate >= '2024-06-01' and m.ChallanDate <= '2024-06-30' order by "
             "t.TakaNo");
}
BENCHMARK(BM_BareSqliteMonthsDespatchedTakas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kQualities = 20;
constexpr int kTakasOfAQuality = 25; // a run of takas of one quality, as a loom's takas come

// One challan (number 1) of `lines` takas of 20 qualities, each quality's takas in runs of 25; the
// qualities' names the longest a master allows (50 letters) or 12 letters (`longNames` 0).
struct LongChallanCompany
{
    explicit LongChallanCompany(int shape)
    {
        const int lines = shape / 2;
        const bool longNames = shape % 2 == 1;
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("TAKACHALLAN%1").arg(shape));
        connection = std::make_shared<Connection>();
        Connection& cn = *connection;
        cn.OpenFile(file);
        ApplySchema(cn, QStringLiteral("company"), SchemaFragments(QStringLiteral("company")));
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                                  "(101, 'ALPHA TRADERS', '6500')"));
        cn.Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < ?) INSERT INTO tbl_ItemMaster (Code, Name, SaleRate) "
                           "SELECT 200 + i, ? || printf('%02d', i), 20.25 FROM n"),
            {kQualities, longNames ? QStringLiteral("SHREE LAXMI NARAYANA GEORGETTE SAREE GREY No ")
                                   : QStringLiteral("GREY No ")});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, "
                       "Wt, Rate, Amount) SELECT 1, i, 'T' || i, 201 + ((i - 1) / ?) % ?, "
                       "40 + i % 20, 6 + (i % 7) * 0.25, 20.25, (40 + i % 20) * 20.25 FROM n"),
                   {lines, kTakasOfAQuality, kQualities});
        cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                                  "PartyCode, BrokerCode, ChallanMtrs, ChallanWt) SELECT 1, '1', "
                                  "'2024-06-01', 101, 0, sum(Mtrs), sum(Wt) FROM "
                                  "tbl_LoomsChallanTrn"));
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        cn.Execute(QStringLiteral("ANALYZE"));
    }

    QString file;
    std::shared_ptr<Connection> connection;
};

// The challan shown from a new entry (found by its number, its lines read and filled into the
// grid, the window painted), in CPU time ("shownCpuMs"), each round beside a plain run of the
// form's line query ("plainSqlMs", untimed); "timesPlainSql" is the median of the rounds' ratios.
// Arguments: the takas, and the qualities' names long (1) or short (0).
void BM_ShowTakaChallan(benchmark::State& state)
{
    const int lines = int(state.range(0));
    LongChallanCompany& company = DataOfSize<LongChallanCompany>(lines * 2 + int(state.range(1)));
    CompanyConnection = company.connection;
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    QMdiArea area;
    area.resize(1020, 700);
    area.show();
    FormHost::SetMdiArea(&area);
    auto& form = frmLoomsChallanEntry::Get();
    form.Show();
    RunUntilIdle();
    const FlexGrid& grid = *form.MSHFlexGrid1;
    PlainQuery plain(company.file);
    const char* lineSql =
        "SELECT t.RowNo, t.TakaNo, t.ItemCode, i.Name, printf('%.2f', t.Mtrs), printf('%.3f', "
        "t.Wt), printf('%.2f', t.Rate), printf('%.2f', t.Amount), t.Remarks FROM "
        "tbl_LoomsChallanTrn t LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode WHERE t.SrNo = ? "
        "ORDER BY t.RowNo";
    std::vector<double> shown;
    std::vector<double> plainRuns;
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        form.Record().Press(RecordEntryForm::cmdNew);
        RunUntilIdle();
        const double plainStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(plain.Run(lineSql, {1}));
        plainRuns.push_back(ThreadNanoseconds() - plainStart);
        state.ResumeTiming();
        const double start = ThreadNanoseconds();
        form.FindRecordFromOnLine(QStringLiteral("1"));
        RunUntilIdle();
        shown.push_back(ThreadNanoseconds() - start);
        ratios.push_back(plainRuns.back() > 0 ? shown.back() / plainRuns.back() : 0);
    }
    if (grid.Rows() - 1 < lines)
        state.SkipWithError(qPrintable(QStringLiteral("%1 lines shown").arg(grid.Rows() - 1)));
    state.counters["shownCpuMs"] = Median(shown) / 1e6;
    state.counters["plainSqlMs"] = Median(plainRuns) / 1e6;
    state.counters["timesPlainSql"] = Median(ratios);
    form.UnloadWithoutAsking();
    FormHost::DestroyAll();
    DeliverPostedEvents();
    FormHost::SetMdiArea(nullptr);
}
BENCHMARK(BM_ShowTakaChallan)
    ->ArgsProduct({{10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

constexpr int kChallansShown = 4;
constexpr int kAlternating = 5; // qualities, one after another line by line

// Four challans (numbers 1 to 4) of `lines` takas each, listed by number, the qualities of their
// takas taking turns line by line among five of 50-letter names, as a challan of takas of several
// qualities picked by number lists them.
struct AlternatingChallansCompany
{
    explicit AlternatingChallansCompany(int lines)
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("TAKACHALLANS%1").arg(lines));
        connection = std::make_shared<Connection>();
        Connection& cn = *connection;
        cn.OpenFile(file);
        ApplySchema(cn, QStringLiteral("company"), SchemaFragments(QStringLiteral("company")));
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                                  "(101, 'ALPHA TRADERS', '6500')"));
        cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) INSERT INTO tbl_ItemMaster (Code, Name, SaleRate) "
                                  "SELECT 200 + i, 'SHREE LAXMI NARAYANA GEORGETTE SAREE GREY No ' "
                                  "|| printf('%02d', i), 20.25 FROM n"),
                   {kAlternating});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs, "
                       "Wt, Rate, Amount) SELECT 1 + i / ?, 1 + i % ?, 'T' || (i + 1), "
                       "201 + i % ?, 40 + i % 20, 6 + (i % 7) * 0.25, 20.25, (40 + i % 20) * "
                       "20.25 FROM n"),
                   {lines * kChallansShown - 1, lines, lines, kAlternating});
        cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                                  "PartyCode, BrokerCode, ChallanMtrs, ChallanWt) SELECT SrNo, "
                                  "SrNo, '2024-06-01', 101, 0, sum(Mtrs), sum(Wt) FROM "
                                  "tbl_LoomsChallanTrn GROUP BY SrNo"));
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        cn.Execute(QStringLiteral("ANALYZE"));
    }

    QString file;
    std::shared_ptr<Connection> connection;
};

// This thread's page faults that the kernel met without reading a disk: memory taken afresh.
long ThreadMinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The process's resident memory and its peak since the peak was last set back, in KiB.
long StatusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The peak resident memory set back to what the process holds now.
void SetBackPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Four challans of state.range(0) takas shown in turn from the challan entry (found by number,
// their lines read and filled into the grid, the window painted), as a user pages through them.
// Each show's CPU time beside a plain run of its line query ("timesPlainSql", the median of the
// rounds' ratios); the memory a show takes afresh ("faultsPerShow", the median of this thread's
// page faults a show, after a first round that sets the memory up); the peak memory the shows
// reach above what the process held before them ("peakMiB"); and the texts the grid measured a
// show ("measuresPerShow").
void BM_ShowFourChallansInTurn(benchmark::State& state)
{
    const int lines = int(state.range(0));
    AlternatingChallansCompany& company = DataOfSize<AlternatingChallansCompany>(lines);
    CompanyConnection = company.connection;
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    QMdiArea area;
    area.resize(1020, 700);
    area.show();
    FormHost::SetMdiArea(&area);
    auto& form = frmLoomsChallanEntry::Get();
    form.Show();
    RunUntilIdle();
    const FlexGrid& grid = *form.MSHFlexGrid1;
    PlainQuery plain(company.file);
    const char* lineSql =
        "SELECT t.RowNo, t.TakaNo, t.ItemCode, i.Name, printf('%.2f', t.Mtrs), printf('%.3f', "
        "t.Wt), printf('%.2f', t.Rate), printf('%.2f', t.Amount), t.Remarks FROM "
        "tbl_LoomsChallanTrn t LEFT JOIN tbl_ItemMaster i ON i.Code = t.ItemCode WHERE t.SrNo = ? "
        "ORDER BY t.RowNo";
    const auto show = [&](int challan) {
        form.FindRecordFromOnLine(QString::number(challan));
        RunUntilIdle();
    };
    // A first round sets up what every show keeps.
    for (int challan = 1; challan <= kChallansShown; ++challan)
        show(challan);
    malloc_trim(0);
    RunUntilIdle();
    const long heldKiB = StatusKiB("VmRSS:");
    SetBackPeakMemory();
    std::vector<double> shown, plainRuns, ratios, faults, measures;
    int challan = 0;
    for (auto _ : state) {
        challan = challan % kChallansShown + 1;
        state.PauseTiming();
        const double plainStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(plain.Run(lineSql, {challan}));
        plainRuns.push_back(ThreadNanoseconds() - plainStart);
        const long faultsBefore = ThreadMinorFaults();
        const qint64 measuresBefore = FlexGrid::TextsMeasured();
        state.ResumeTiming();
        const double start = ThreadNanoseconds();
        show(challan);
        shown.push_back(ThreadNanoseconds() - start);
        state.PauseTiming();
        faults.push_back(double(ThreadMinorFaults() - faultsBefore));
        measures.push_back(double(FlexGrid::TextsMeasured() - measuresBefore));
        ratios.push_back(plainRuns.back() > 0 ? shown.back() / plainRuns.back() : 0);
        state.ResumeTiming();
    }
    if (grid.Rows() - 1 < lines)
        state.SkipWithError(qPrintable(QStringLiteral("%1 lines shown").arg(grid.Rows() - 1)));
    state.counters["shownCpuMs"] = Median(shown) / 1e6;
    state.counters["plainSqlMs"] = Median(plainRuns) / 1e6;
    state.counters["timesPlainSql"] = Median(ratios);
    state.counters["faultsPerShow"] = Median(faults);
    state.counters["measuresPerShow"] = Median(measures);
    state.counters["peakMiB"] = double(StatusKiB("VmHWM:") - heldKiB) / 1024.0;
    form.UnloadWithoutAsking();
    FormHost::DestroyAll();
    DeliverPostedEvents();
    FormHost::SetMdiArea(nullptr);
}
BENCHMARK(BM_ShowFourChallansInTurn)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(4.0);

} // namespace taka_challan_bench
