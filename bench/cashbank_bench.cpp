// Opening the settlement grid of a cash receipt for a party with 2,000 sale bills, in a company of
// 100,000 ledger rows whose receipts have settled 30,000 bills over 400 parties: the whole button
// ("&Outstanding": the stored query and 2,000 grid rows) and the query alone through the data
// layer, each beside the plain run of the same statement on a bare SQLite handle. Then a cash book
// of 10,000 or 100,000 receipts in the year (the benchmarks' argument): a receipt saved through the
// form and the form opened on its first voucher, beside the bare SQLite work of the same. And the
// button in a shown form for a party with 10,000 pending bills, to the grid painted.
#include "platform/db/Command.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "support/BenchCompany.h"
#include "support/BenchEvents.h"
#include "support/RoundTimes.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <algorithm>
#include <ctime>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace cashbank_bench {

constexpr int kLedgerRows = 100000;
constexpr int kParties = 400;
constexpr int kPartyBills = 2000;
constexpr int kOtherBills = 28000;
constexpr qlonglong kParty = 101;
constexpr qlonglong kFirstSettlingVoucher = 1000000;

struct SettlementCompany
{
    explicit SettlementCompany(int partyBills)
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder for the benchmark");
        file = MakeBenchCompany(QStringLiteral("CASHBANK%1").arg(partyBills));
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(file);
        Connection& cn = *CompanyConnection;
        GenerateLedger(cn, kLedgerRows, kParties);
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        cn.Execute(QStringLiteral("INSERT OR REPLACE INTO tbl_AccountMaster (Code, Name, GrpCode) "
                                  "VALUES (1, 'CASH', '6000')"));
        // The party's bills (2,000, or 11,111 of which 10,000 pending) and 28,000 of the others,
        // every bill part settled by one receipt and every fifth by a second; a tenth of them
        // marked cleared. The receipts that settle them are numbered past the ledger's vouchers:
        // a voucher the form shows settles no bill of another party.
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "InvoiceAmt, DueDays, MarkOutStandingCleared) SELECT i, 'SAL', "
                       "date('2024-04-01', '+' || (i % 360) || ' days'), 'B' || i, "
                       "CASE WHEN i <= ? THEN ? ELSE 102 + i % (? - 2) END, 2, 1000 + i % 500, "
                       "30, CASE WHEN i % 10 = 0 THEN 'Yes' END FROM n"),
                   {partyBills + kOtherBills, partyBills, kParty, kParties});
        cn.Execute(
            QStringLiteral(
                "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
                "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, 'SAL', BVno, "
                "AccCode, date(Date, '+20 days'), 300, ? + SrNo, 'CIR' FROM tbl_SalMan"),
            {kFirstSettlingVoucher});
        cn.Execute(
            QStringLiteral(
                "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
                "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, 'SAL', BVno, "
                "AccCode, date(Date, '+40 days'), 100, ? + SrNo, 'BSB' FROM tbl_SalMan "
                "WHERE SrNo % 5 = 0"),
            {kFirstSettlingVoucher});
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        cn.Execute(QStringLiteral("ANALYZE"));
        connection = CompanyConnection;

        // The stored query's text, and its named parameters in the order SQLite numbers them.
        sql = cn.Scalar(QStringLiteral("SELECT Sql FROM sys_StoredQueries WHERE Name = ?"),
                        {QStringLiteral("qry_OutStandingSalesBillWiseTotRecAndTotBal")})
                  .toString()
                  .toUtf8();
        const QVariantMap values = {
            {QStringLiteral(":UptoRecPayDt"), QStringLiteral("2025-03-31")},
            {QStringLiteral(":UptoInvoiceDt"), QStringLiteral("2025-03-31")},
            {QStringLiteral(":UptoDueDt"), QStringLiteral("2200-12-31")},
            {QStringLiteral(":BalGreaterThan"), 0},
            {QStringLiteral(":PartyCode"), kParty}};
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        InstallSqlFunctions(db); // the stored query calls the program's functions
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i)
            params << values.value(QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i)));
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }

    QString file;
    QByteArray sql;
    QVariantList params;
    std::shared_ptr<Connection> connection;
};

SettlementCompany& Company(int partyBills = kPartyBills)
{
    SettlementCompany& company = DataOfSize<SettlementCompany>(partyBills);
    CompanyConnection = company.connection;
    return company;
}

// The "&Outstanding" button of a receipt whose party is picked: query, 2,000 grid rows, the box.
void BM_OpenSettlementGrid(benchmark::State& state)
{
    Company();
    CashBankBook = QStringLiteral("CashReceipts");
    frmCashBankEntry& form = frmCashBankEntry::Get();
    form.txtRecCode->setText(QString::number(kParty));
    form.txtRecName->setText(QStringLiteral("PARTY 1"));
    form.txtAmount->setText(QStringLiteral("5000.00"));
    for (auto _ : state) {
        form.cmdInvoiceWise->setEnabled(true);
        form.cmdInvoiceWise->click();
        if (form.MSHFlexGrid1->Rows() < 2)
            state.SkipWithError("no bills listed");
    }
    state.counters["bills"] = form.MSHFlexGrid1->Rows() - 1;
    FormHost::DestroyAll();
}
BENCHMARK(BM_OpenSettlementGrid)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A cash receipt form shown in a main window's area, as the user has it.
class ShownReceiptForm
{
public:
    ShownReceiptForm()
    {
        area_.resize(1020, 700);
        area_.show();
        FormHost::SetMdiArea(&area_);
        CashBankBook = QStringLiteral("CashReceipts");
        form_ = &frmCashBankEntry::Get();
        form_->Show();
        RunUntilIdle();
    }
    ~ShownReceiptForm()
    {
        FormHost::DestroyAll();
        DeliverPostedEvents();
        FormHost::SetMdiArea(nullptr);
    }
    frmCashBankEntry& Form() { return *form_; }

private:
    QMdiArea area_;
    frmCashBankEntry* form_ = nullptr;
};

// "&Outstanding" on a receipt of a party with 10,000 pending bills, the form shown: the query,
// the grid's fill and what the user waits for after it (layout and paint), in CPU time
// ("shownCpuMs", of which "afterClickCpuMs" after the button's handler). Each round also runs the
// stored query plainly on a bare handle ("plainSqlMs"), untimed; "timesPlainSql" is the median of
// the rounds' shown time over their plain run's, the other figures medians too. "queryMs" and
// "queryTimesPlainSql" are the query alone through the data layer, read into the bills. The grid is
// emptied between runs, untimed, as New leaves it.
void BM_ShowPendingBills(benchmark::State& state)
{
    // A tenth of the party's bills are marked cleared, most of them not listed.
    const int pending = int(state.range(0));
    SettlementCompany& company = Company(pending + pending / 9);
    ShownReceiptForm window;
    frmCashBankEntry& form = window.Form();
    form.txtRecCode->setText(QString::number(kParty));
    form.txtRecName->setText(QStringLiteral("PARTY 1"));
    form.txtAmount->setText(QStringLiteral("5000.00"));
    PlainQuery plain(company.file);
    int bills = 0;
    std::vector<double> shown;
    std::vector<double> afterClick;
    std::vector<double> cleared;
    std::vector<double> plainRuns;
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        const double clearing = ThreadNanoseconds();
        form.ClearGrid();
        cleared.push_back(ThreadNanoseconds() - clearing);
        form.cmdInvoiceWise->setEnabled(true);
        RunUntilIdle();
        const double plainStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(plain.Run(company.sql.constData(), company.params));
        plainRuns.push_back(ThreadNanoseconds() - plainStart);
        state.ResumeTiming();
        const double start = ThreadNanoseconds();
        form.cmdInvoiceWise->click();
        const double clicked = ThreadNanoseconds();
        RunUntilIdle();
        const double end = ThreadNanoseconds();
        shown.push_back(end - start);
        afterClick.push_back(end - clicked);
        ratios.push_back(plainRuns.back() > 0 ? shown.back() / plainRuns.back() : 0);
        bills = form.MSHFlexGrid1->Rows() - 1;
    }
    if (bills < pending)
        state.SkipWithError(qPrintable(QStringLiteral("%1 bills listed").arg(bills)));
    state.counters["bills"] = bills;
    state.counters["shownCpuMs"] = Median(shown) / 1e6;
    state.counters["afterClickCpuMs"] = Median(afterClick) / 1e6;
    state.counters["clearCpuMs"] = Median(cleared) / 1e6;
    state.counters["plainSqlMs"] = Median(plainRuns) / 1e6;
    state.counters["timesPlainSql"] = Median(ratios);

    // The data layer's run of the query alone, read into bills, outside the timed loop, each run
    // beside a plain one: "queryMs" the median CPU time, "queryTimesPlainSql" the median ratio.
    constexpr int kRuns = 9;
    const CashBankBookInfo book = *CashBankBookOf(QStringLiteral("CashReceipts"));
    std::vector<double> queries;
    std::vector<double> queryRatios;
    for (int i = 0; i < kRuns; ++i) {
        const double plainStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(plain.Run(company.sql.constData(), company.params));
        const double queryStart = ThreadNanoseconds();
        benchmark::DoNotOptimize(PendingBills(*company.connection, book, kParty, YearEndDate));
        const double queryEnd = ThreadNanoseconds();
        queries.push_back(queryEnd - queryStart);
        queryRatios.push_back((queryEnd - queryStart) / std::max(queryStart - plainStart, 1.0));
    }
    state.counters["queryMs"] = Median(queries) / 1e6;
    state.counters["queryTimesPlainSql"] = Median(queryRatios);
}
BENCHMARK(BM_ShowPendingBills)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The pending-bill query through the data layer, read into bills.
void BM_PendingBillsQuery(benchmark::State& state)
{
    SettlementCompany& company = Company();
    const CashBankBookInfo book = *CashBankBookOf(QStringLiteral("CashReceipts"));
    std::size_t bills = 0;
    for (auto _ : state)
        bills = PendingBills(*company.connection, book, kParty, YearEndDate).size();
    state.counters["bills"] = double(bills);
}
BENCHMARK(BM_PendingBillsQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The plain run: the same statement, bound and stepped on a bare SQLite handle.
void BM_PlainSqliteSameQuery(benchmark::State& state)
{
    SettlementCompany& company = Company();
    PlainQuery plain(company.file);
    qint64 rows = 0;
    for (auto _ : state)
        rows = plain.Run(company.sql.constData(), company.params);
    state.counters["bills"] = double(rows);
}
BENCHMARK(BM_PlainSqliteSameQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kReceiptParties = 50;

// The cash receipts of a year, two ledger rows each (the party credited, the cash debited).
struct ReceiptYear
{
    explicit ReceiptYear(int vouchers)
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder for the benchmark");
        file = MakeBenchCompany(QStringLiteral("RECEIPTS%1").arg(vouchers));
        connection = std::make_shared<Connection>();
        connection->OpenFile(file);
        Connection& cn = *connection;
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("INSERT OR REPLACE INTO tbl_AccountMaster (Code, Name, GrpCode) "
                                  "VALUES (1, 'CASH', '6000')"));
        cn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) INSERT INTO tbl_AccountMaster (Code, Name, "
                                  "GrpCode) SELECT 100 + i, 'PARTY ' || i, '6500' FROM n"),
                   {kReceiptParties});
        cn.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
                "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, Damt, "
                "Camt) SELECT i / 2 + 1, i % 2 + 1, 'CIR', date('2024-04-01', '+' || ((i / 2) * "
                "365 / ?) || ' days'), CASE i % 2 WHEN 0 THEN 101 + (i / 2) % ? ELSE 1 END, "
                "CASE i % 2 WHEN 0 THEN 1 ELSE 101 + (i / 2) % ? END, 500.0 * (i % 2), "
                "500.0 * (1 - i % 2) FROM n"),
            {2 * vouchers, vouchers, kReceiptParties, kReceiptParties});
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    }

    QString file;
    std::shared_ptr<Connection> connection;
};

ReceiptYear& Receipts(int vouchers)
{
    ReceiptYear& year = DataOfSize<ReceiptYear>(vouchers);
    CompanyConnection = year.connection;
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    CashBankBook = QStringLiteral("CashReceipts");
    return year;
}

// A receipt typed into the cash receipt form (date, party, amount) and saved with "&Save".
void BM_SaveCashReceiptThroughTheForm(benchmark::State& state)
{
    Receipts(int(state.range(0)));
    frmCashBankEntry& form = frmCashBankEntry::Get();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DeliverPostedEvents();
        form.AddRecord();
        form.DTPicker1->SetValue(QDate(2025, 3, 31));
        form.txtRecCode->setText(QString::number(101 + n++ % kReceiptParties));
        form.txtAmount->setText(QStringLiteral("500.00"));
        state.ResumeTiming();
        if (!form.SaveRecord()) {
            state.SkipWithError(qPrintable(form.Record().ValidationMessage));
            break;
        }
    }
    FormHost::DestroyAll();
}
BENCHMARK(BM_SaveCashReceiptThroughTheForm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same through bare SQLite: the next serial number of the book and the two rows, one
// transaction, under the same journal and sync settings.
void BM_BareSqliteSaveOfAReceipt(benchmark::State& state)
{
    ReceiptYear& year = Receipts(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(year.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* next = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT coalesce(max(SrNo), 0) + 1 FROM tbl_TrnMan WHERE Type = 'CIR'",
                       -1, &next, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, "
                       "Damt, Camt) VALUES (?, ?, 'CIR', '2025-03-31', ?, ?, ?, ?)",
                       -1, &row, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(next);
        const int srNo = sqlite3_column_int(next, 0);
        sqlite3_reset(next);
        for (int trn = 1; trn <= 2; ++trn) {
            sqlite3_bind_int(row, 1, srNo);
            sqlite3_bind_int(row, 2, trn);
            sqlite3_bind_int(row, 3, trn == 1 ? 101 : 1);
            sqlite3_bind_int(row, 4, trn == 1 ? 1 : 101);
            sqlite3_bind_double(row, 5, trn == 1 ? 0 : 500);
            sqlite3_bind_double(row, 6, trn == 1 ? 500 : 0);
            sqlite3_step(row);
            sqlite3_reset(row);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_finalize(next);
    sqlite3_finalize(row);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteSaveOfAReceipt)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Opening the cash receipt form on its first voucher, with its rows, names and balances; then
// closing it.
void BM_OpenCashReceiptForm(benchmark::State& state)
{
    Receipts(int(state.range(0)));
    for (auto _ : state) {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        benchmark::DoNotOptimize(form.txtSrNo);
        FormHost::DestroyAll();
        DeliverPostedEvents();
    }
}
BENCHMARK(BM_OpenCashReceiptForm)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same reads through bare SQLite: the book's first serial number and that voucher's rows.
void BM_BareSqliteReadOfTheFirstReceipt(benchmark::State& state)
{
    ReceiptYear& year = Receipts(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(year.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char* const queries[] = {
        "SELECT SrNo FROM tbl_TrnMan WHERE Type = 'CIR' AND TrnSrno = 1 ORDER BY SrNo LIMIT 1",
        "SELECT * FROM tbl_TrnMan WHERE Type = 'CIR' AND SrNo = 1 ORDER BY TrnSrno"};
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : queries) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        statements.push_back(s);
    }
    for (auto _ : state)
        for (sqlite3_stmt* s : statements) {
            while (sqlite3_step(s) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
            sqlite3_reset(s);
        }
    for (sqlite3_stmt* s : statements)
        sqlite3_finalize(s);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteReadOfTheFirstReceipt)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace cashbank_bench
