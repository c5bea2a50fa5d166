// Saving a weaving purchase bill of 100 yarn cartons into a mill that has bought 50,000 cartons
// (500 bills) over 100,000 ledger rows: the whole save (the line checks of every carton against
// the opening stock, the jobwork issues, the other bills and the bill itself, the header check,
// serial number, header, carton lines, ledger rows and the order's net weight, one transaction)
// beside a bare SQLite insert of the same rows on the same file.
#include "bills/purchase/PurchaseBillStore.h"
#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/BenchCompany.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace purchase_cartons_bench {

// kBills does double duty: the setup saves bills 0 to 499, and Mill::next then starts at the same
// figure.
constexpr int kCartonsPerBill = 100;
constexpr int kBills = 500; // 50,000 cartons
constexpr int kLedgerRows = 100000;
// Used both for GenerateLedger and for spreading the bills over account codes 101 to 600.
constexpr int kParties = 500;

// Everything in a bill follows from n, so two different n never share a bill number or a carton
// number, while the same n gives the same bill again.
PurchaseBill MakeBill(int n)
{
    PurchaseBill bill;
    bill.Cartons = true;
    // The remainder keeps the dates between 1 April 2011 and 30 March 2012, inside the year Mill
    // sets.
    bill.Date = QDate(2011, 4, 1).addDays(n % 365);
    for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
        *date = bill.Date;
    bill.BVno = QStringLiteral("Y%1").arg(n);
    bill.AccCode = 101 + n % kParties;
    bill.BookCode = 3;
    for (int i = 0; i < kCartonsPerBill; ++i) {
        PurchaseLine line{.ItemCode = 1 + i % 50, .Pieces = 1, .Rate = 180};
        // Bill 2 gets cartons 201 to 300. The step must stay kCartonsPerBill, or neighbouring
        // bills would overlap.
        line.CartonNo = QString::number(n * kCartonsPerBill + i + 1);
        line.Denier = QStringLiteral("80/72");
        line.LotNo = QStringLiteral("L%1").arg(n);
        line.Cheese = 12;
        // Gross weight runs from 25.5 to 31.5, so the net quantity is a whole 25 to 31.
        line.GrossWt = 25.5 + i % 7;
        line.TareWt = 0.5;
        line.Quantity = line.GrossWt - line.TareWt;
        line.Amount = PurchaseLineAmount(line.Quantity, line.Rate);
        bill.BasicAmt += line.Amount;
        bill.Lines.push_back(line);
    }
    // The three taxes are worked on BasicAmt, so they come after the loop has summed the lines,
    // and the invoice total is taken last from the filled bill.
    bill.Excise = {104, 8, PurchaseTaxAmount(bill.BasicAmt, 8)};
    bill.VAT = {102, 4, PurchaseTaxAmount(bill.BasicAmt, 4)};
    bill.VATADD = {103, 1, PurchaseTaxAmount(bill.BasicAmt, 1)};
    bill.InvoiceAmt = PurchaseBillTotal(bill);
    return bill;
}

struct Mill
{
    Mill()
    {
        SetUpBenchProgramFolder();
        file = MakeBenchCompany(QStringLiteral("YARNBENCH"));
        connection = std::make_shared<Connection>();
        connection->OpenFile(file);
        GenerateLedger(*connection, kLedgerRows, kParties);
        // The company globals are set before the first save.
        YearStartDate = QDate(2011, 4, 1);
        YearEndDate = QDate(2012, 3, 31);
        CompanyConnection = connection;
        QString message;
        // One transaction is held round the filling of all 500 bills and committed after the last.
        connection->BeginTrans();
        for (int n = 0; n < kBills; ++n) {
            PurchaseBill bill = MakeBill(n);
            // A refused bill stops the program, since a timing taken over fewer than 50,000
            // cartons would not be the one promised.
            if (!SavePurchaseBill(*connection, bill, message))
                qFatal("bench bill refused: %s", qPrintable(message));
        }
        connection->CommitTrans();
    }

    QString file;
    std::shared_ptr<Connection> connection;
    // First number not used by the setup: bill 500 is Y500 with cartons 50001 to 50100.
    int next = kBills;
};

// The mill is built on the first call and shared afterwards. Callers fetch it before their timed
// loop, so the setup is not measured. The global connection is pointed at the mill again on each
// call, in case it was changed in between.
Mill& TheMill()
{
    static Mill mill;
    CompanyConnection = mill.connection;
    return mill;
}

void BM_SaveHundredCartonPurchaseBill(benchmark::State& state)
{
    Mill& mill = TheMill();
    QString message;
    for (auto _ : state) {
        state.PauseTiming();
        // The number is taken from the shared mill and never goes back, because the library may
        // call this function several times to fill the minimum time and a repeated bill would
        // repeat its cartons. Building the bill is kept off the clock.
        PurchaseBill bill = MakeBill(mill.next++);
        state.ResumeTiming();
        if (!SavePurchaseBill(*mill.connection, bill, message))
            state.SkipWithError("bill refused");
    }
}
BENCHMARK(BM_SaveHundredCartonPurchaseBill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same header, 100 carton lines and 5 ledger rows through bare SQLite statements, one
// transaction, under the same journal and sync settings.
void BM_BareSqliteInsertOfTheSameCartonRows(benchmark::State& state)
{
    Mill& mill = TheMill();
    sqlite3* db = nullptr;
    sqlite3_open_v2(mill.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The sync setting belongs to a handle, so this second handle needs its own.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* ledger = nullptr;
    // The statements are prepared once, outside the loop; only binding, stepping and the
    // transaction are timed. The fixed amounts add up: 1000 + 80 + 40 + 10 = 1130.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "ExcCode, ExcPer, ExcAmt, VATCode, VATPer, VATAmt, VATADDCode, VATADDPer, "
                       "VATADDAmt, BasicAmt, InvoiceAmt) VALUES (?, 'BPR', '2011-06-10', ?, 101, "
                       "3, 104, 8, 80, 102, 4, 40, 103, 1, 10, 1000, 1130)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Description, Pieces, "
                       "Quantity, Rate, Amount, YarnBase, Denier, LotNo, Grade, SorZ, CartonNo, "
                       "Cheese, GrossWt, TareWt) VALUES (?, 'BPR', ?, 1, '', 1, 25, 180, 4500, '', "
                       "'80/72', 'L1', '', '', ?, 12, 25.5, 0.5)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, "
                       "Camt, InvoiceNo) VALUES (?, 'BPR', '2011-06-10', ?, 101, ?, ?, 'S')",
                       -1, &ledger, nullptr);
    int srNo = 0;
    // Read in pairs by row: the party is credited 1130 in the first, and the other four debit
    // 1000, 80, 40 and 10, which balances it.
    const double debit[] = {0, 1000, 80, 40, 10};
    const double credit[] = {1130, 0, 0, 0, 0};
    for (auto _ : state) {
        ++srNo;
        // Takes the write lock at once instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const std::string billNo = "BARE" + std::to_string(srNo);
        sqlite3_bind_int(header, 1, srNo);
        sqlite3_bind_text(header, 2, billNo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int row = 1; row <= kCartonsPerBill; ++row) {
            char carton[32];
            std::snprintf(carton, sizeof carton, "B%d", srNo * 1000 + row);
            sqlite3_bind_int(line, 1, srNo);
            sqlite3_bind_int(line, 2, row);
            // SQLite copies the text, as the buffer ends with each pass while the binding outlives
            // the reset.
            sqlite3_bind_text(line, 3, carton, -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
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
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    // Statements go before the handle; sqlite3_close_v2 would otherwise keep the database open
    // until the last one is finalized.
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    sqlite3_finalize(ledger);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteInsertOfTheSameCartonRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace purchase_cartons_bench
