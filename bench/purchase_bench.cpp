// Saving a purchase bill of 20 lines with TDS, VAT and additional VAT into a busy company (100,000
// ledger rows, 5,000 purchase bills): the whole save (check with the supplier's bill numbers,
// serial number, header, lines, five ledger rows, one transaction) beside a bare SQLite insert of
// the same rows on the same file, so the ratio shows what the bill logic costs over the disk's own
// commit.
#include "bills/purchase/PurchaseBillStore.h"
#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace purchase_bench {

// Also the first number the timed saves use, as the setup takes 0 to 4999.
constexpr int kBills = 5000;
constexpr int kLedgerRows = 100000;
constexpr int kParties = 500;

// Builds a bill from n alone, so the same n gives the same bill. Bill 5000 is S5000 of 2011-12-12
// for account 101, at a rate of 25.75 and without freight.
PurchaseBill MakeBill(int n, int lines)
{
    PurchaseBill bill;
    // The remainder keeps the date between 2011-04-01 and 2012-03-30, inside the year set in
    // BusyCompany.
    bill.Date = QDate(2011, 4, 1).addDays(n % 365);
    bill.LRDt = bill.Date;
    bill.BVno = QStringLiteral("S%1").arg(n);
    // Accounts run from 101 to 600, then start again.
    bill.AccCode = 101 + n % kParties;
    bill.BookCode = 3;
    for (int i = 0; i < lines; ++i) {
        const double quantity = 10.5 + i;
        const double rate = 25.75 + n % 40;
        bill.Lines.push_back({.ItemCode = 1 + i % 50,
                              .Pieces = double(1 + i % 7),
                              .Quantity = quantity,
                              .Rate = rate,
                              .Amount = PurchaseLineAmount(quantity, rate)});
        // The taxes below are worked out on this sum, so it has to be complete before them.
        bill.BasicAmt += bill.Lines.back().Amount;
    }
    // Account, per cent and amount. All three taxes are taken on the basic amount, not on one
    // another.
    bill.TDS = {101, 2, PurchaseTaxAmount(bill.BasicAmt, 2)};
    bill.VAT = {102, 4, PurchaseTaxAmount(bill.BasicAmt, 4)};
    bill.VATADD = {103, 1, PurchaseTaxAmount(bill.BasicAmt, 1)};
    bill.FreightAmt = n % 3 == 0 ? 150 : 0;
    // Comes last because the total is computed from the bill as filled in so far.
    bill.InvoiceAmt = PurchaseBillTotal(bill);
    return bill;
}

// Builds the company in its constructor: the file and ledger first, then the globals for the year
// and connection, then the bills through the same SavePurchaseBill that is timed later.
struct BusyCompany
{
    BusyCompany()
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("PURBENCH"));
        connection = std::make_shared<Connection>();
        connection->OpenFile(file);
        GenerateLedger(*connection, kLedgerRows, kParties);
        YearStartDate = QDate(2011, 4, 1);
        YearEndDate = QDate(2012, 3, 31);
        CompanyConnection = connection;
        QString message;
        // One transaction is held round all 5,000 saves of the setup.
        connection->BeginTrans();
        for (int n = 0; n < kBills; ++n) {
            // Three to seven lines a bill, 25,000 in all.
            PurchaseBill bill = MakeBill(n, 3 + n % 5);
            // Stops the program, since timings on a company with fewer bills would not be
            // comparable.
            if (!SavePurchaseBill(*connection, bill, message))
                qFatal("bench bill refused: %s", qPrintable(message));
        }
        connection->CommitTrans();
    }

    QString file;
    std::shared_ptr<Connection> connection;
    // Carries on after the setup's bills and is never set back, so a bill number isn't used twice
    // even when the library calls the benchmark again.
    int next = kBills;
};

// The company is built on the first call only, but the global connection is set on each call, in
// case other code has pointed it elsewhere meanwhile.
BusyCompany& Company()
{
    static BusyCompany company;
    CompanyConnection = company.connection;
    return company;
}

void BM_SaveTwentyLinePurchaseBill(benchmark::State& state)
{
    BusyCompany& company = Company();
    QString message;
    for (auto _ : state) {
        // Building the bill is kept out of the measured time.
        state.PauseTiming();
        PurchaseBill bill = MakeBill(company.next++, 20);
        state.ResumeTiming();
        if (!SavePurchaseBill(*company.connection, bill, message))
            state.SkipWithError("bill refused");
    }
}
// At least two seconds of measuring, to even out the varying cost of disk commits.
BENCHMARK(BM_SaveTwentyLinePurchaseBill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same header, 20 lines and 5 ledger rows through bare SQLite statements, one transaction,
// under the same journal and sync settings.
void BM_BareSqliteInsertOfTheSamePurchaseRows(benchmark::State& state)
{
    BusyCompany& company = Company();
    sqlite3* db = nullptr;
    sqlite3_open_v2(company.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Synchronous belongs to the connection, so this handle has to set it for itself.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* ledger = nullptr;
    // The amounts are fixed and fit together: on 1000, 2% is 20, 4% is 40 and 1% is 10, and 1000 +
    // 40 + 10 - 20 gives 1030. Only the serial and bill numbers are bound.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "TDSCode, TDSPer, TDSAmt, VATCode, VATPer, VATAmt, VATADDCode, VATADDPer, "
                       "VATADDAmt, BasicAmt, InvoiceAmt) VALUES (?, 'BPR', '2011-06-10', ?, 101, "
                       "3, 101, 2, 20, 102, 4, 40, 103, 1, 10, 1000, 1030)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, "
                       "Quantity, Rate, Amount) VALUES (?, 'BPR', ?, 1, '', 2, 10.5, 25.75, "
                       "270.38)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, "
                       "Camt, InvoiceNo) VALUES (?, 'BPR', '2011-06-10', ?, 101, ?, ?, 'S')",
                       -1, &ledger, nullptr);
    int srNo = 0;
    // Read in step with credit by row number; row 1 puts 980 on the debit side of account 102.
    const double debit[] = {0, 980, 0, 40, 10};
    const double credit[] = {1030, 0, 20, 0, 0};
    for (auto _ : state) {
        ++srNo;
        // One transaction for each bill, so every pass pays for a commit of its own.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const std::string billNo = "BARE" + std::to_string(srNo);
        sqlite3_bind_int(header, 1, srNo);
        // SQLITE_TRANSIENT makes SQLite copy the text, as the binding outlives billNo, which ends
        // with the pass.
        sqlite3_bind_text(header, 2, billNo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int row = 1; row <= 20; ++row) {
            sqlite3_bind_int(line, 1, srNo);
            sqlite3_bind_int(line, 2, row);
            sqlite3_step(line);
            // A statement must be reset before it can be bound and run again.
            sqlite3_reset(line);
        }
        for (int row = 0; row < 5; ++row) {
            sqlite3_bind_int(ledger, 1, srNo);
            sqlite3_bind_int(ledger, 2, 101 + row);
            sqlite3_bind_double(ledger, 3, debit[row]);
            sqlite3_bind_double(ledger, 4, credit[row]);
            sqlite3_step(ledger);
            sqlite3_reset(ledger);
        }
        // With synchronous at FULL the wait for the disk falls here. A failed commit marks the run
        // as an error instead of giving a time.
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    sqlite3_finalize(ledger);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteInsertOfTheSamePurchaseRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace purchase_bench
