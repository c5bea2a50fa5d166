// Year end of a busy firm's company: 200,000 ledger rows over 2,000 parties and 20,000 bills
// (10,000 sale and 10,000 purchase bills, two thirds of them settled in part or in full, some
// marked cleared) with opening pending bills, and a mill's 500 employees with 20,000 upar
// vouchers. The whole year end (online copy, emptying the
// year, pending bills, balances, stock, the new company row) and the outstanding fill it runs
// twice are set beside the plain SQLite runs they stand on: the backup API copying the file on a
// bare handle, and the outstanding query stepped on a bare handle. A weaving mill's year (200
// looms over 300 days, with beams, cartons, takas, yarn, rolls and empties at jobworkers and the
// weavers' upar) is closed the same way beside the plain copy of its own file.
#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "shell/globals/Connections.h"
#include "MillYear.h"
#include "support/BenchCompany.h"
#include "yearend/YearEnd.h"

#include <QDate>
#include <QElapsedTimer>
#include <map>
#include <string>

namespace yearend_bench {

constexpr int kLedgerRows = 200000;
constexpr int kParties = 2000;
constexpr int kBillsPerSide = 10000;
constexpr int kEmployees = 500;
constexpr int kUparVouchers = 20000;
const QString Folder = QStringLiteral("YEAREND");

void GenerateBills(Connection& cn)
{
    cn.BeginTrans();
    for (const char* side : {"Sal", "Pur"}) {
        const QString type = QString::fromLatin1(side) == QStringLiteral("Sal")
                                 ? QStringLiteral("SAL")
                                 : QStringLiteral("PUR");
        cn.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO tbl_%1Man (SrNo, Type, Date, BVno, AccCode, AgentCode, "
                "InvoiceAmt, DueDays, MarkOutStandingCleared) SELECT i, ?, "
                "date('2011-04-01', '+' || (i * 360 / ?) || ' days'), CAST(i AS TEXT), "
                "101 + (i * 7) % ?, 101 + i % 50, 1000 + (i % 97) * 10, 30, "
                "CASE WHEN i % 41 = 0 THEN 'Yes' END FROM n")
                .arg(QString::fromLatin1(side)),
            {kBillsPerSide, type, kBillsPerSide, kParties});
        cn.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO tbl_%1Trn (SrNo, Type, RowNo, ItemCode, Quantity, Rate, Amount) "
                "SELECT i, ?, 1, 1 + i % 200, 10 + i % 7, 100, 1000 FROM n")
                .arg(QString::fromLatin1(side)),
            {kBillsPerSide, type});
        // Two thirds settled: every third bill in full, every third in two parts.
        cn.Execute(QStringLiteral(
                       "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, "
                       "PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, "
                       "Type, BVno, AccCode, date(Date, '+20 days'), CASE WHEN SrNo % 3 = 0 THEN "
                       "InvoiceAmt ELSE InvoiceAmt / 3 END, SrNo, 'CIR' FROM tbl_%1Man WHERE "
                       "SrNo % 3 <> 2 AND Type = ?")
                       .arg(QString::fromLatin1(side)),
                   {type});
        cn.Execute(QStringLiteral(
                       "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, "
                       "PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, "
                       "Type, BVno, AccCode, date(Date, '+40 days'), InvoiceAmt / 3, SrNo, 'CIR' "
                       "FROM tbl_%1Man WHERE SrNo % 3 = 1 AND Type = ?")
                       .arg(QString::fromLatin1(side)),
                   {type});
    }
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 200) INSERT INTO tbl_ItemMaster (Code, Name, OpQuantity) "
                              "SELECT i, 'ITEM ' || i, 500 FROM n"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 300) INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, "
                              "Type, PartyCode) SELECT i, 'OpSales', 100 + i FROM n"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 600) INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, "
                              "RowNo, Type, BillNo, BillDate, DueDate, BillAmt, RecPayDate, "
                              "RecPayAmt) SELECT (i + 1) / 2, 2 - i % 2, 'OpSales', 'OB' || i, "
                              "'2011-02-01', '2011-03-01', 2000, '2011-02-15', 500 FROM n"));
    cn.CommitTrans();
}

// Employees with opening upar, and upar vouchers over the year: every third paid back.
void GenerateUpar(Connection& cn)
{
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO tbl_EmployeeTypeMaster (Code, Name) VALUES (1, "
                              "'WEAVER')"));
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_LoomsEmployeeMaster (Code, Name, "
                              "EmployeeTypeCode, OpUpar) SELECT i, 'EMPLOYEE ' || i, 1, "
                              "(i % 11) * 100.5 FROM n"),
               {kEmployees});
    cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO tbl_EmployeeUparEntry (SrNo, UparDt, "
                              "EmployeeCode, PaidAmt, RecdAmt) SELECT i, date('2011-04-01', '+' "
                              "|| (i * 360 / ?) || ' days'), 1 + i % ?, CASE WHEN i % 3 = 0 THEN "
                              "0 ELSE 250.25 END, CASE WHEN i % 3 = 0 THEN 300 ELSE 0 END FROM n"),
               {kUparVouchers, kUparVouchers, kEmployees});
    cn.CommitTrans();
}

const QString& YearEndFile()
{
    static const QString file = [] {
        const QString made = MakeBenchCompany(Folder);
        Connection cn;
        cn.OpenFile(made);
        GenerateLedger(cn, kLedgerRows, kParties);
        cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) SELECT "
                                  "'ZZZ', Code, 0, 0 FROM tbl_AccountMaster WHERE Code > 100"));
        GenerateBills(cn);
        GenerateUpar(cn);
        cn.Execute(QStringLiteral("VACUUM"));
        return made;
    }();
    return file;
}

Connection& Company()
{
    if (!CompanyConnection) {
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(YearEndFile());
        CompanyListConnection = std::make_shared<Connection>();
        CompanyListConnection->OpenFile(
            ProgramFolderFile(QString::fromLatin1(kCompanyListFileName)));
        CompanyListConnection->Execute(
            QStringLiteral(
                "INSERT OR IGNORE INTO CompanyMaster (FolderName, CompanyName, FromDate, "
                "ToDate, FolderExists) VALUES (?, 'BUSY MILLS', '2011-04-01', "
                "'2012-03-31', 'YES')"),
            {Folder});
    }
    return *CompanyConnection;
}

// The plain run of a copy: the backup API on bare handles, the file into a new one.
void TimePlainCopies(benchmark::State& state, const QString& file)
{
    const QString target = BenchHome().path() + QStringLiteral("/plain-copy.db");
    for (auto _ : state) {
        sqlite3* source = nullptr;
        sqlite3* copy = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(target.toUtf8().constData(), &copy,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        sqlite3_close_v2(copy);
        sqlite3_close_v2(source);
    }
    QFile::remove(target);
}

void BM_PlainBackupCopy(benchmark::State& state)
{
    TimePlainCopies(state, YearEndFile());
}
BENCHMARK(BM_PlainBackupCopy)->Unit(benchmark::kMillisecond);

// The plain run of the outstanding query: the stored query's SQL stepped on a bare handle.
void BM_PlainOutStandingQuery(benchmark::State& state)
{
    const QByteArray sql =
        Company()
            .Scalar(QStringLiteral("SELECT Sql FROM sys_StoredQueries WHERE "
                                   "Name = 'qry_OutStandingSalesReport'"))
            .toString()
            .replace(QStringLiteral(":UptoRecPayDt"), QStringLiteral("?1"))
            .replace(QStringLiteral(":UptoInvoiceDt"), QStringLiteral("?2"))
            .replace(QStringLiteral(":UptoDueDt"), QStringLiteral("?3"))
            .replace(QStringLiteral(":ToTreatFinalBillWiseBalAmtGreaterThan"), QStringLiteral("?4"))
            .toUtf8();
    static PlainQuery plain(YearEndFile());
    qint64 rows = 0;
    for (auto _ : state)
        rows =
            plain.Run(sql.constData(), {QStringLiteral("2012-03-31"), QStringLiteral("2012-03-31"),
                                        QStringLiteral("2012-03-31"), -999999});
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PlainOutStandingQuery)->Unit(benchmark::kMillisecond);

// The outstanding fill: the query copied into the work table in one transaction.
void BM_OutStandingFill(benchmark::State& state)
{
    Connection& cn = Company();
    int rows = 0;
    for (auto _ : state)
        rows = RefillOutStandingRows(cn,
                                     {QDate(2012, 3, 31), QDate(2012, 3, 31), QDate(2012, 3, 31),
                                      -999999, QStringLiteral("Sales")},
                                     QString(), false);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OutStandingFill)->Unit(benchmark::kMillisecond);

// Whole year ends of `closing` into a new folder each time (removed again outside the timing),
// with the milliseconds spent from each progress value to the next: where the time goes.
void TimeYearEnds(benchmark::State& state, Connection& closing, const QString& closingFolder,
                  const QString& prefix)
{
    int run = 0;
    std::map<int, double> spent;
    for (auto _ : state) {
        const QString folder = prefix + QString::number(++run);
        QElapsedTimer clock;
        int step = 0;
        YearEnd yearEnd({&closing, CompanyListConnection.get(), closingFolder, QDate(2011, 4, 1),
                         QDate(2012, 3, 31), AppSettings::DbPassword()},
                        folder, [&](int value) {
                            if (step)
                                spent[step] += double(clock.restart());
                            else
                                clock.start();
                            step = value;
                        });
        yearEnd.Run();
        state.PauseTiming();
        QDir(BenchHome().path() + u'/' + folder).removeRecursively();
        CompanyListConnection->Execute(
            QStringLiteral("DELETE FROM CompanyMaster WHERE FolderName = ?"), {folder});
        state.ResumeTiming();
    }
    for (const auto& [value, ms] : spent)
        state.counters["ms_from_" + std::to_string(value)] = ms / double(state.iterations());
}

// The whole year end of the busy firm.
void BM_YearEnd(benchmark::State& state)
{
    TimeYearEnds(state, Company(), Folder, QStringLiteral("NEXT"));
}
BENCHMARK(BM_YearEnd)->Unit(benchmark::kMillisecond);

// The mill's company of `looms` looms (40 or 200) over 300 days.
QString MillFolder(int looms)
{
    return QStringLiteral("MILL%1").arg(looms);
}

const QString& MillYearFile(int looms)
{
    static std::map<int, QString> files;
    auto found = files.find(looms);
    if (found == files.end()) {
        const QString made = MakeBenchCompany(MillFolder(looms));
        Connection cn;
        cn.OpenFile(made);
        const MillYearCounts counts = GenerateMillYear(cn, {looms, 300, QDate(2011, 4, 1), 10});
        std::printf("Mill year of %d looms: %d takas, %d challans, %d cartons, %d beams\n", looms,
                    counts.Takas, counts.Challans, counts.Cartons, counts.Beams);
        cn.Execute(QStringLiteral("VACUUM"));
        found = files.emplace(looms, made).first;
    }
    return found->second;
}

// The plain copy of the mill's file.
void BM_PlainMillCopy(benchmark::State& state)
{
    TimePlainCopies(state, MillYearFile(int(state.range(0))));
}
BENCHMARK(BM_PlainMillCopy)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

// The whole year end of the mill.
void BM_MillYearEnd(benchmark::State& state)
{
    const int looms = int(state.range(0));
    static std::map<int, std::shared_ptr<Connection>> mills;
    std::shared_ptr<Connection>& mill = mills[looms];
    if (!mill) {
        mill = std::make_shared<Connection>();
        mill->OpenFile(MillYearFile(looms));
        Company(); // the company list
        CompanyListConnection->Execute(
            QStringLiteral("INSERT OR IGNORE INTO CompanyMaster (FolderName, CompanyName, "
                           "FromDate, ToDate, FolderExists) VALUES (?, 'BUSY WEAVERS', "
                           "'2011-04-01', '2012-03-31', 'YES')"),
            {MillFolder(looms)});
    }
    TimeYearEnds(state, *mill, MillFolder(looms), MillFolder(looms) + QStringLiteral("NEXT"));
}
BENCHMARK(BM_MillYearEnd)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace yearend_bench
