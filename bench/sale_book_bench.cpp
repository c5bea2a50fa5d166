// The sale book over a busy year: 50,000 sale bills of two lines each (100,000 bill lines) and
// 100,000 ledger rows. The book's fill (the joined query, the bill amounts, one work-table row per
// line, one transaction) beside a bare SQLite copy of the same joined rows into the same table,
// and the 135-column text file beside a bare read of the work table.
#include "finreports/salepurchase/SalePurchaseBook.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/reporting/DosTextPrint.h"
#include "support/BenchCompany.h"

namespace sale_book_bench {

constexpr int kBills = 50000;
constexpr int kParties = 500;
constexpr int kLedgerRows = 100000;

class BusyBook
{
public:
    BusyBook()
    {
        if (!SetUpBenchProgramFolder())
            qFatal("no program folder");
        file = MakeBenchCompany(QStringLiteral("BOOK"));
        connection = std::make_unique<Connection>();
        connection->OpenFile(file);
        Connection& cn = *connection;
        GenerateLedger(cn, kLedgerRows, kParties);
        cn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        cn.BeginTrans();
        cn.Execute(QStringLiteral("INSERT INTO tbl_ItemGroupMaster (Code, Name) VALUES (1, "
                                  "'YARN'), (2, 'GREY')"));
        cn.Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO tbl_ItemMaster (Code, Name, ItemGroupCode) SELECT i, 'ITEM ' || i, "
            "1 + i % 2 FROM n"));
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "?) INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                       "VATPer, VATAmt, DisPer, BasicAmt, InvoiceAmt, DiscountOption) SELECT i, "
                       "'SAL', date('2011-04-01', '+' || (i * 365 / ?) || ' days'), i, 101 + i "
                       "% ?, 2, 4, 40, i % 3, 1000, 1040, 1 + i % 3 FROM n"),
                   {kBills, kBills + 1, kParties});
        cn.Execute(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "? - 1) INSERT INTO tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, "
                       "Quantity, Rate, Amount) SELECT i / 2 + 1, 'SAL', i % 2 + 1, 1 + i % 50, "
                       "2, 20, 25, 500 FROM n"),
                   {2 * kBills});
        cn.CommitTrans();
        cn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
        choice.Kind = FindSalePurBookKind(QStringLiteral("SaleBookReport"));
        choice.From = QDate(2011, 4, 1);
        choice.To = QDate(2012, 3, 31);
        choice.AllBooks = true;
    }

    QString file;
    std::unique_ptr<Connection> connection;
    SalePurBookChoice choice;
};

BusyBook& Book()
{
    static BusyBook book;
    return book;
}

void BM_FillSaleBook(benchmark::State& state)
{
    BusyBook& book = Book();
    for (auto _ : state) {
        Transaction fill(*book.connection);
        benchmark::DoNotOptimize(FillSalePurBook(*book.connection, book.choice));
        fill.Commit();
    }
}
BENCHMARK(BM_FillSaleBook)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same joined rows copied by one INSERT ... SELECT on a bare handle, one transaction (no
// bill amounts: the plain cost of reading and writing the lines).
void BM_BareSqliteCopyOfTheSameLines(benchmark::State& state)
{
    BusyBook& book = Book();
    sqlite3* db = nullptr;
    sqlite3_open_v2(book.file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    const char* copy =
        "INSERT INTO tbl_TempSalePurBook (SrNo, BVno, EffectiveBillNo, Date, BookCode, BookName, "
        "AccCode, AccName, ItemGroupCode, ItemGroupName, Item, Pieces, Qty, Rate, ItemAmount, "
        "SaleAmt, PartyAmt) SELECT m.SrNo, m.BVno, substr('0000000000000000000000000000000000000"
        "0000000000000', 1, max(0, 50 - length(m.BVno))) || m.BVno AS Eff, m.Date, b.Code, "
        "b.Name, p.Code, p.Name, g.Code, g.Name, i.Name, t.Pieces, t.Quantity, t.Rate, t.Amount, "
        "m.InvoiceAmt, m.InvoiceAmt FROM tbl_SalMan m JOIN tbl_SalTrn t ON t.SrNo = m.SrNo AND "
        "t.Type = m.Type JOIN tbl_AccountMaster p ON p.Code = m.AccCode JOIN tbl_ItemMaster i ON "
        "i.Code = t.ItemCode JOIN tbl_AccountMaster b ON b.Code = m.BookCode JOIN "
        "tbl_ItemGroupMaster g ON g.Code = i.ItemGroupCode WHERE m.Type = 'SAL' AND m.Date >= "
        "'2011-04-01' AND m.Date <= '2012-03-31' ORDER BY b.Name, m.Date, Eff, m.SrNo, i.Name, "
        "t.RowNo";
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM tbl_TempSalePurBook", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, copy, nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_BareSqliteCopyOfTheSameLines)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The text file of the whole book (in memory; the file is not written).
void BM_SaleBookTextFile(benchmark::State& state)
{
    BusyBook& book = Book();
    {
        Transaction fill(*book.connection);
        FillSalePurBook(*book.connection, book.choice);
        fill.Commit();
    }
    for (auto _ : state) {
        DosTextPrint print(DosTextPrint::Options{135, 59});
        print.Open(BenchHome().path());
        WriteSalePurBookText(print, *book.connection, QStringLiteral("SHREE TEXTILES"),
                             QStringLiteral("Sale Book Reports"), book.choice.From, book.choice.To);
        benchmark::DoNotOptimize(print.Bytes().size());
    }
}
BENCHMARK(BM_SaleBookTextFile)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A bare read of the same work-table columns.
void BM_BareSqliteReadOfTheWorkTable(benchmark::State& state)
{
    BusyBook& book = Book();
    PlainQuery plain(book.file);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            plain.Run("SELECT SrNo, BVno, Date, BookName, AccName, Item, Pieces, Qty, Rate, "
                      "SaleAmt, PartyAmt FROM tbl_TempSalePurBook ORDER BY rowid"));
}
BENCHMARK(BM_BareSqliteReadOfTheWorkTable)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace sale_book_bench
