// Saving a sale bill of 20 lines into a busy company (5,000 or 50,000 credit bills in the year, at
// least 100,000 ledger rows; the benchmark's argument is the bills): the whole save through the
// store (check, serial number, header, lines, ledger rows, order, one transaction) and through the
// form (the same, with the record protocol's look-ups of the shown bill), beside a bare SQLite
// insert of the same rows on the same file, so the ratio shows what the bill logic costs over the
// disk's own commit; and opening the form on its first bill beside the plain reads of it.
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "bills/sale/frmSaleEntry.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "support/BenchCompany.h"
#include "support/BenchEvents.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace sale_bench {

constexpr int kSavedBills = 5000; // saved through the store; the rest are copies of them
constexpr int kLedgerRows = 100000;
constexpr int kParties = 500;

SaleBill MakeBill(int n, int lines)
{
    SaleBill bill;
    bill.Date = QDate(2024, 4, 1).addDays(n % 365);
    bill.BVno = QStringLiteral("B%1").arg(n);
    bill.AccCode = 101 + n % kParties;
    bill.BookCode = 2;
    bill.VAT = {11, 4, 0};
    bill.FreightAmt = n % 3 == 0 ? 150 : 0;
    for (int i = 0; i < lines; ++i) {
        SaleLine line;
        line.ItemCode = 1 + i % 50;
        line.Pieces = 1 + i % 7;
        line.Quantity = 10.5 + i;
        line.Rate = 25.75 + n % 40;
        line.Amount = SaleLineAmount(line.Quantity, line.Rate, 0);
        bill.Lines.push_back(line);
    }
    RecomputeSaleBill(bill, SaleSettings());
    return bill;
}

class BusyCompany
{
public:
    explicit BusyCompany(int bills) : next(bills)
    {
        file = dir.filePath(QStringLiteral("DATA.Ruvo"));
        CreateDataFile(file, QString::fromLatin1(kCompanySchema));
        CompanyConnection = std::make_shared<Connection>();
        CompanyConnection->OpenFile(file);
        Connection& cn = *CompanyConnection;
        CompanyType = QStringLiteral("ACCOUNT");
        YearStartDate = QDate(2024, 4, 1);
        YearEndDate = QDate(2025, 3, 31);
        CompanyFolder = QStringLiteral("BENCH");

        cn.BeginTrans();
        cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                  "(11, 'VAT PAYABLE', '6000')"));
        for (int code = 101; code < 101 + kParties; ++code) {
            cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) "
                                      "VALUES (?, ?, '6500')"),
                       {code, QStringLiteral("PARTY %1 TEXTILES").arg(code)});
            cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode) VALUES ('ZZZ', ?)"),
                       {code});
        }
        QString message;
        for (int n = 0; n < std::min(bills, kSavedBills); ++n) {
            SaleBill bill = MakeBill(n, 3 + n % 5);
            if (!SaveSaleBill(cn, bill, message))
                qFatal("bench bill refused: %s", qPrintable(message));
        }
        // A bigger year: the saved bills again under later serial and bill numbers, with their
        // lines and ledger rows.
        for (int from = kSavedBills; from < bills; from += kSavedBills) {
            const QVariantList shift{from};
            cn.Execute(QStringLiteral("CREATE TEMP TABLE m AS SELECT * FROM tbl_SalMan WHERE "
                                      "Type = 'SAL' AND SrNo <= ?"),
                       {kSavedBills});
            cn.Execute(QStringLiteral("UPDATE m SET SrNo = SrNo + ?, BVno = BVno || '-' || ?"),
                       {from, from});
            cn.Execute(QStringLiteral("INSERT INTO tbl_SalMan SELECT * FROM m"));
            cn.Execute(QStringLiteral("CREATE TEMP TABLE t AS SELECT * FROM tbl_SalTrn WHERE "
                                      "Type = 'SAL' AND SrNo <= ?"),
                       {kSavedBills});
            cn.Execute(QStringLiteral("UPDATE t SET SrNo = SrNo + ?"), shift);
            cn.Execute(QStringLiteral("INSERT INTO tbl_SalTrn SELECT * FROM t"));
            cn.Execute(QStringLiteral("CREATE TEMP TABLE l AS SELECT * FROM tbl_TrnMan WHERE "
                                      "Type = 'SAL' AND SrNo <= ?"),
                       {kSavedBills});
            cn.Execute(QStringLiteral("UPDATE l SET SrNo = SrNo + ?"), shift);
            cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan SELECT * FROM l"));
            for (const char* copy : {"m", "t", "l"})
                cn.Execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(copy));
        }
        // The rest of a busy year's ledger: receipts, payments and journal rows.
        const qlonglong have =
            cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_TrnMan")).toLongLong();
        static const char* const kTypes[] = {"CIR", "CEP", "JOU", "BSB", "BCB"};
        for (qlonglong i = have; i < kLedgerRows; ++i)
            cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, "
                                      "RefAccCode, Damt, Camt) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {i / 2, QString::fromLatin1(kTypes[i % 5]),
                        QDate(2024, 4, 1).addDays(int(i % 365)), 101 + i % kParties, 1,
                        i % 2 ? 0.0 : 500.0, i % 2 ? 500.0 : 0.0});
        cn.CommitTrans();
        connection = CompanyConnection;
    }

    QTemporaryDir dir;
    QString file;
    std::shared_ptr<Connection> connection;
    int next;
};

// The company of that many bills, made on first use and kept for the run.
BusyCompany& Company(int bills)
{
    BusyCompany& company = DataOfSize<BusyCompany>(bills);
    CompanyConnection = company.connection;
    return company;
}

void BM_SaveTwentyLineBill(benchmark::State& state)
{
    BusyCompany& company = Company(int(state.range(0)));
    QString message;
    for (auto _ : state) {
        state.PauseTiming();
        SaleBill bill = MakeBill(company.next++, 20);
        state.ResumeTiming();
        if (!SaveSaleBill(*company.connection, bill, message))
            state.SkipWithError("bill refused");
    }
}
BENCHMARK(BM_SaveTwentyLineBill)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same bill typed into the credit sale form (shown in its boxes) and saved with "&Save".
void BM_SaveTwentyLineBillThroughTheForm(benchmark::State& state)
{
    BusyCompany& company = Company(int(state.range(0)));
    SaleKind = QStringLiteral("Credit");
    frmSaleEntry& form = frmSaleEntry::Get();
    for (auto _ : state) {
        state.PauseTiming();
        DeliverPostedEvents();
        form.AddRecord();
        form.ShowBill(MakeBill(company.next++, 20));
        state.ResumeTiming();
        if (!form.SaveRecord())
            state.SkipWithError("bill refused");
    }
    form.UnloadWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SaveTwentyLineBillThroughTheForm)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same header, 20 lines and 3 ledger rows through bare SQLite statements, one transaction,
// under the same journal and sync settings.
void BM_BareSqliteInsertOfTheSameRows(benchmark::State& state)
{
    BusyCompany& company = Company(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* ledger = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "VATCode, VATPer, VATAmt, BasicAmt, InvoiceAmt, AmountInWords) VALUES "
                       "(?, 'BSL', '2024-06-10', ?, 101, 2, 11, 4, 40, 1000, 1040, 'Rupees')",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, "
                       "Quantity, Rate, Amount, ItemDiscount, TakasWt) VALUES (?, 'BSL', ?, 1, '', "
                       "2, 10.5, 25.75, 270.38, 0, 0)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, "
                       "Camt, InvoiceNo) VALUES (?, 'BSL', '2024-06-10', ?, 101, ?, ?, 'B')",
                       -1, &ledger, nullptr);
    int srNo = 1000000;
    for (auto _ : state) {
        ++srNo;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const std::string billNo = "BARE" + std::to_string(srNo);
        sqlite3_bind_int(header, 1, srNo);
        sqlite3_bind_text(header, 2, billNo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int row = 1; row <= 20; ++row) {
            sqlite3_bind_int(line, 1, srNo);
            sqlite3_bind_int(line, 2, row);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        for (int row = 0; row < 3; ++row) {
            sqlite3_bind_int(ledger, 1, srNo);
            sqlite3_bind_int(ledger, 2, row == 0 ? 101 : row == 1 ? 2 : 11);
            sqlite3_bind_double(ledger, 3, row == 0 ? 1040 : 0);
            sqlite3_bind_double(ledger, 4, row == 0 ? 0 : row == 1 ? 1000 : 40);
            sqlite3_step(ledger);
            sqlite3_reset(ledger);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    sqlite3_finalize(ledger);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteInsertOfTheSameRows)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Opening the credit sale form: the controls and the first bill with its lines, names and
// balances; then closing it.
void BM_OpenSaleForm(benchmark::State& state)
{
    Company(int(state.range(0)));
    SaleKind = QStringLiteral("Credit");
    for (auto _ : state) {
        frmSaleEntry& form = frmSaleEntry::Get();
        benchmark::DoNotOptimize(form.txtSrNo);
        form.UnloadWithoutAsking();
        DeliverPostedEvents();
    }
}
BENCHMARK(BM_OpenSaleForm)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "&New" on the credit sale form: the boxes emptied, the next bill number and the taxes proposed
// from the last bill of either kind.
void BM_NewSaleBill(benchmark::State& state)
{
    Company(int(state.range(0)));
    SaleKind = QStringLiteral("Credit");
    frmSaleEntry& form = frmSaleEntry::Get();
    for (auto _ : state) {
        form.AddRecord();
        benchmark::DoNotOptimize(form.txtBillNo);
        state.PauseTiming();
        DeliverPostedEvents();
        state.ResumeTiming();
    }
    form.UnloadWithoutAsking();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_NewSaleBill)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same reads through bare SQLite: the first bill's key, its header and its lines.
void BM_BareSqliteReadOfTheFirstBill(benchmark::State& state)
{
    BusyCompany& company = Company(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char* const queries[] = {
        "SELECT SrNo FROM tbl_SalMan WHERE Type = 'SAL' ORDER BY SrNo LIMIT 1",
        "SELECT * FROM tbl_SalMan WHERE Type = 'SAL' AND SrNo = 1",
        "SELECT * FROM tbl_SalTrn WHERE Type = 'SAL' AND SrNo = 1 ORDER BY RowNo"};
    for (auto _ : state) {
        for (const char* sql : queries) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteReadOfTheFirstBill)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace sale_bench
