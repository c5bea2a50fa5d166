// Opening the settlement grid of a cash receipt for a party with 2,000 sale bills, in a company of
// 100,000 ledger rows whose receipts have settled 30,000 bills over 400 parties: the whole button
// ("&Outstanding": the stored query and 2,000 grid rows) and the query alone through the data
// layer, each beside the plain run of the same statement on a bare SQLite handle.
#include "platform/db/Command.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "support/BenchCompany.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"

#include <QLineEdit>
#include <QPushButton>

namespace cashbank_bench {

constexpr int kLedgerRows = 100000;
constexpr int kParties = 400;
constexpr int kPartyBills = 2000;
constexpr int kOtherBills = 28000;
constexpr qlonglong kParty = 101;

struct SettlementCompany
{
    SettlementCompany()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder for the benchmark");
        file = MakeBenchCompany(QStringLiteral("CASHBANK"));
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(file);
        Connection& cn = *CompanyConnection;
        GenerateLedger(cn, kLedgerRows, kParties);
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        cn.Execute(QStringLiteral("INSERT OR REPLACE INTO tbl_AccountMaster (Code, Name, GrpCode) "
                                  "VALUES (1, 'CASH', '6000')"));
        // The party's 2,000 bills and 28,000 of the others, every bill part settled by one
        // receipt and every fifth by a second; a tenth of them marked cleared.
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "InvoiceAmt, DueDays, MarkOutStandingCleared) SELECT i, 'SAL', "
                       "date('2024-04-01', '+' || (i % 360) || ' days'), 'B' || i, "
                       "CASE WHEN i <= ? THEN ? ELSE 102 + i % (? - 2) END, 2, 1000 + i % 500, "
                       "30, CASE WHEN i % 10 = 0 THEN 'Yes' END FROM n"),
                   {kPartyBills + kOtherBills, kPartyBills, kParty, kParties});
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
            "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, 'SAL', BVno, "
            "AccCode, date(Date, '+20 days'), 300, SrNo, 'CIR' FROM tbl_SalMan"));
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
            "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) SELECT SrNo, 'SAL', BVno, "
            "AccCode, date(Date, '+40 days'), 100, SrNo, 'BSB' FROM tbl_SalMan WHERE SrNo % 5 = "
            "0"));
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

SettlementCompany& Company()
{
    static SettlementCompany company;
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

} // namespace cashbank_bench
