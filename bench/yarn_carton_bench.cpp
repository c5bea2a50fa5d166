// The carton-wise yarn balance on a mill with 50,000 cartons (20,000 opening, 30,000 bought on
// 3,000 bills), a third of them issued to departments and one in ten of the bought ones returned:
// - the fill of the work table (flag, one numbered INSERT ... SELECT, one transaction) beside the
//   same INSERT ... SELECT of the query's rows without numbering, flag or guard, and beside a copy
//   of the carton tables that leaves out where each carton went;
// - the yarn stock report as the form runs it (the carton flag taken with the fill, the work table
//   refilled, report file 230 read with the stock selection and laid out) beside the plain select
//   of the cartons in stock on that day from the query;
// - one keystroke of the carton pick list (cartons in stock whose number begins with the typed
//   text) beside the plain select of the opening cartons with that beginning.
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/lookup/HelpListCatalogue.h"
#include "shell/lookup/HelpListQuery.h"
#include "shell/lookup/HelpListRows.h"
#include "support/BenchCompany.h"
#include "weaving/reports/YarnCartonReports.h"
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"

#include "support/BenchPaths.h"

namespace yarn_carton_bench {

constexpr int kOpening = 20000;
constexpr int kBought = 30000;

QString& CompanyFile()
{
    static QString file;
    return file;
}

void GenerateCartons(Connection& cn)
{
    cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES (7, 'POLY 150'), "
                              "(8, 'VISCOSE 120')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_DeptMaster (Code, Name) VALUES (1, 'WEAVING')"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                              "(201, 'CHIRAG YARN', '6500')"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, "
                              "ItemCode, CartonNo, LotNo, Cheese, GrossWt, TareWt, NetWt, Rate, "
                              "Amount) SELECT i, 7 + i % 2, 'C' || i, 'L' || (i % 40), 12, 25.125, "
                              "1, 24.125, 150, 3618.75 FROM n"),
               {kOpening});
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, "
                              "AccCode) SELECT i, 'PUR', date('2026-04-01', '+' || (i % 360) || "
                              "' days'), 'Y' || i, 201 FROM n"),
               {kBought / 10});
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ? - 1) INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, "
                              "ItemCode, CartonNo, Cheese, GrossWt, TareWt, Quantity, Rate, "
                              "Amount) SELECT i / 10 + 1, 'PUR', i % 10 + 1, 7, 'B' || i, 12, 21, "
                              "1, 20, 140, 2800 FROM n"),
               {kBought});
    cn.Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode) VALUES "
                              "(1, 'RPR', '2027-03-01', 'R1', 201)"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo, "
                              "Quantity) SELECT 1, 'RPR', RowNo, ItemCode, CartonNo, Quantity "
                              "FROM tbl_PurTrn WHERE Type = 'PUR' AND CAST(substr(CartonNo, 2) "
                              "AS INTEGER) % 10 = 5"));
    cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, "
                              "DeptCode) SELECT row_number() OVER (), '2026-10-01', CartonNo, 1 "
                              "FROM (SELECT CartonNo FROM tbl_LoomsYarnOpStkCartonWise WHERE "
                              "SrNo % 3 = 0 UNION ALL SELECT CartonNo FROM tbl_PurTrn WHERE "
                              "Type = 'PUR' AND RowNo % 3 = 0)"));
    cn.CommitTrans();
    cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
}

Connection& Company()
{
    static Connection cn;
    if (!cn.IsOpen()) {
        CompanyFile() = MakeBenchCompany(QStringLiteral("YARN"));
        cn.OpenFile(CompanyFile());
        GenerateCartons(cn);
    }
    return cn;
}

void BM_FillCartonBalance(benchmark::State& state)
{
    Connection& cn = Company();
    for (auto _ : state)
        if (!FillYarnCartonWiseBalRows(cn))
            state.SkipWithError("the flag was held");
    state.counters["rows"] =
        cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempLoomsYarnCartonWiseBal")).toDouble();
}
BENCHMARK(BM_FillCartonBalance)->Unit(benchmark::kMillisecond);

// The same rows by a bare INSERT ... SELECT of the query on a plain handle.
void BM_PlainInsertSelectOfTheQuery(benchmark::State& state)
{
    Company();
    sqlite3* db = nullptr;
    sqlite3_open(CompanyFile().toUtf8().constData(), &db);
    for (auto _ : state)
        sqlite3_exec(db,
                     "BEGIN; DELETE FROM tbl_TempLoomsYarnCartonWiseBal; "
                     "INSERT INTO tbl_TempLoomsYarnCartonWiseBal (CartonNo, ItemCode, ItemName, "
                     "YarnBase, Denier, LotNo, Grade, SorZ, Cheese, GrossWt, TareWt, NetWt, Rate, "
                     "Amount, OpOrPurSrNo, OpOrPurDate, ComingFromOpOrPur, PartyName, "
                     "RetOrIssueSrNo, RetOrIssueDate, ComingFromRetOrIssue, DeptName) SELECT "
                     "CartonNo, ItemCode, ItemName, YarnBase, Denier, LotNo, Grade, SorZ, Cheese, "
                     "GrossWt, TareWt, NetWt, Rate, Amount, OpOrPurSrNo, OpOrPurDate, "
                     "ComingFromOpOrPur, PartyName, RetOrIssueSrNo, RetOrIssueDate, "
                     "ComingFromRetOrIssue, DeptName FROM qry_LoomsYarnCartonWiseBal; COMMIT;",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
BENCHMARK(BM_PlainInsertSelectOfTheQuery)->Unit(benchmark::kMillisecond);

// A plain copy of the two carton tables, without looking up where each carton went.
void BM_PlainCopyOfTheCartonTables(benchmark::State& state)
{
    Company();
    sqlite3* db = nullptr;
    sqlite3_open(CompanyFile().toUtf8().constData(), &db);
    for (auto _ : state)
        sqlite3_exec(db,
                     "BEGIN; DELETE FROM tbl_TempLoomsYarnCartonWiseBal; "
                     "INSERT INTO tbl_TempLoomsYarnCartonWiseBal (CartonNo, ItemCode, NetWt, "
                     "Amount, OpOrPurSrNo) SELECT CartonNo, ItemCode, NetWt, Amount, SrNo FROM "
                     "tbl_LoomsYarnOpStkCartonWise UNION ALL SELECT CartonNo, ItemCode, Quantity, "
                     "Amount, SrNo FROM tbl_PurTrn WHERE Type = 'PUR'; COMMIT;",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
BENCHMARK(BM_PlainCopyOfTheCartonTables)->Unit(benchmark::kMillisecond);

// The stock of every item as on 28 February, in detail by carton: the run of the stock report.
void BM_YarnStockReport(benchmark::State& state)
{
    Connection& cn = Company();
    const ReportDefinition def =
        LoadReportDefinition(RuvoSourceDir() + QStringLiteral("/rptfiles/230.rpt"));
    const QString connect = JetConnectString(CompanyFile(), AppSettings::DbPassword());
    const QString selection = YarnStockSelection({}, QDate(1980, 1, 1), QDate(2027, 2, 28));
    for (auto _ : state) {
        Transaction fill(cn);
        TempTableInUseGuard flag(cn, QStringLiteral("TempLoomsYarnCartonWiseBal"),
                                 TempTableInUseGuard::InFill{});
        if (!flag.Taken()) {
            state.SkipWithError("the flag was held");
            break;
        }
        WriteYarnCartonWiseBalRows(cn);
        fill.Commit();
        ReportFormulaValues f(def);
        f.Apply(QStringLiteral("SubHeader=' (From 01-Jan-80 to 28-Feb-27)  (Carton No. - Wise)'"));
        const RecordTable rows = ReadDbReportSource(connect, def, f, selection);
        const LaidOutReport r = LayOutReport(def, f, rows, selection, YarnCartonSort({"CartonNo"}));
        state.counters["rows"] = double(r.recordCount);
        state.counters["pages"] = double(r.pages.size());
    }
}
BENCHMARK(BM_YarnStockReport)->Unit(benchmark::kMillisecond);

// The same cartons straight from the query (in stock at the end of the day and come in by it),
// in carton order.
void BM_YarnStockPlainSql(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    for (auto _ : state)
        state.counters["rows"] = double(plain.Run(
            "SELECT CartonNo, ItemName, OpOrPurDate, LotNo, Denier, Grade, SorZ, Cheese, "
            "GrossWt, TareWt, NetWt, Rate, Amount FROM qry_LoomsYarnCartonWiseBal WHERE "
            "(RetOrIssueDate IS NULL OR RetOrIssueDate > '2027-02-28') AND (OpOrPurDate IS "
            "NULL OR OpOrPurDate <= '2027-02-28') ORDER BY CartonNo"));
}
BENCHMARK(BM_YarnStockPlainSql)->Unit(benchmark::kMillisecond);

// One keystroke of the carton list: the cartons in stock beginning with "C12".
void BM_CartonListKeystroke(benchmark::State& state)
{
    Connection& cn = Company();
    const HelpList& list = *FindHelpList(QStringLiteral("LoomsYarnIssueCartonNo"));
    qsizetype rows = 0;
    for (auto _ : state)
        rows =
            ReadHelpListRows(cn, HelpFilterQuery(list, QStringLiteral("C12"), {})).Records.size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CartonListKeystroke)->Unit(benchmark::kMillisecond);

void BM_PlainCartonSelect(benchmark::State& state)
{
    Company();
    PlainQuery plain(CompanyFile());
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run("SELECT CartonNo, NetWt FROM tbl_LoomsYarnOpStkCartonWise WHERE CartonNo "
                         "LIKE 'C12%' ORDER BY CartonNo");
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainCartonSelect)->Unit(benchmark::kMillisecond);

} // namespace yarn_carton_bench
