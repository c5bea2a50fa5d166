// The ledger's readers (and the forms' look-ups) reach their rows through indexes: a balance, a
// ledger, a book and a trial balance over a busy firm's million rows must never walk the whole
// table or sort it.
// The planner's choice is read with EXPLAIN QUERY PLAN on the company file the program makes.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace {

using LedgerIndexesTest = ProgramFolderFixture;

// The plan's lines, e.g. "SEARCH t USING COVERING INDEX idx_TrnMan_AccCodeDate (AccCode=?)".
QStringList Plan(Connection& cn, const QString& sql)
{
    QStringList lines;
    const QVariantList unbound(sql.count(QLatin1Char('?')));
    for (const QVariantMap& row :
         ReadRows(cn, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, unbound))
        lines << row.value(QStringLiteral("detail")).toString();
    return lines;
}

// A step that reads every ledger row from the table itself (the readers name the ledger
// tbl_TrnMan or t), or sorts what it read.
bool Slow(const QString& step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const bool ledgerScan =
        words.value(0) == QLatin1String("SCAN") &&
        (words.value(1).compare(QLatin1String("tbl_TrnMan"), Qt::CaseInsensitive) == 0 ||
         words.value(1) == QLatin1String("t")) &&
        !step.contains(QLatin1String("COVERING INDEX"));
    return ledgerScan || step.contains(QLatin1String("TEMP B-TREE"));
}

QStringList Indexes(Connection& cn)
{
    QStringList names;
    for (const QVariantMap& row :
         ReadRows(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                     "tbl_name = 'tbl_TrnMan' ORDER BY name")))
        names << row.value(QStringLiteral("name")).toString();
    return names;
}

struct ReaderCase
{
    const char* reader;
    const char* sql;
    const char* uses; // the plan must hold this text
};

// The readers' shapes: what the voucher forms, the books and the final-accounts reports ask.
const ReaderCase kReaders[] = {
    {"current balance of an account",
     "SELECT tbl_Trnman.AccCode, tbl_AccountMaster.Name, tbl_AccountMaster.OpBal, "
     "Sum(tbl_Trnman.Damt) AS DbAmt, Sum(tbl_Trnman.Camt) AS CrAmt, "
     "(OpBal + Sum(tbl_Trnman.Damt) - Sum(tbl_Trnman.Camt)) AS CuBal FROM tbl_Trnman INNER JOIN "
     "tbl_AccountMaster ON tbl_Trnman.AccCode = tbl_AccountMaster.Code WHERE tbl_Trnman.AccCode = "
     "? GROUP BY tbl_Trnman.AccCode, tbl_AccountMaster.Name, tbl_AccountMaster.OpBal",
     "COVERING INDEX idx_TrnMan_AccCodeDate (AccCode=?)"},
    {"opening balance as of a date",
     "SELECT Sum(Damt) - Sum(Camt) FROM tbl_TrnMan WHERE AccCode = ? AND Date < ? AND Type <> "
     "'ZZZ'",
     "COVERING INDEX idx_TrnMan_AccCodeDate (AccCode=? AND Date<?)"},
    {"ledger of an account",
     "SELECT t.Date, t.Type, t.SrNo, t.RefAccCode, r.Name, t.Damt, t.Camt, t.Discr, t.BVno, "
     "t.ChqDdNo FROM tbl_TrnMan t LEFT JOIN tbl_AccountMaster r ON r.Code = t.RefAccCode WHERE "
     "t.AccCode = ? AND t.Date BETWEEN ? AND ? ORDER BY t.Date",
     "INDEX idx_TrnMan_AccCodeDate (AccCode=? AND Date>? AND Date<?)"},
    {"cash book",
     "SELECT * FROM tbl_TrnMan WHERE AccCode = 1 AND Date BETWEEN ? AND ? ORDER BY Date",
     "INDEX idx_TrnMan_AccCodeDate (AccCode=? AND Date>? AND Date<?)"},
    {"day book", "SELECT * FROM tbl_TrnMan WHERE Date BETWEEN ? AND ? ORDER BY Date, Type, SrNo",
     "INDEX idx_TrnMan_Date (Date>? AND Date<?)"},
    {"trial balance up to a date",
     "SELECT AccCode, Sum(Damt) AS DbAmt, Sum(Camt) AS CrAmt FROM tbl_TrnMan WHERE Date <= ? "
     "GROUP BY AccCode",
     "SCAN tbl_TrnMan USING COVERING INDEX idx_TrnMan_AccCodeDate"},
    {"trial balance with the accounts",
     "SELECT a.Code, a.Name, a.OpBal, Sum(t.Damt) AS DbAmt, Sum(t.Camt) AS CrAmt FROM "
     "tbl_AccountMaster a JOIN tbl_TrnMan t ON t.AccCode = a.Code WHERE t.Date <= ? GROUP BY "
     "a.Code, a.Name, a.OpBal",
     "COVERING INDEX idx_TrnMan_AccCodeDate (AccCode=? AND Date<?)"},
    {"an account's year in the account tree",
     "SELECT a.OpBal, round(coalesce(Sum(t.Damt), 0), 4), round(coalesce(Sum(t.Camt), 0), 4), "
     "round(a.OpBal + coalesce(Sum(t.Damt), 0) - coalesce(Sum(t.Camt), 0), 4) FROM "
     "tbl_AccountMaster a LEFT JOIN tbl_TrnMan t ON t.AccCode = a.Code AND t.Type <> 'ZZZ' WHERE "
     "a.Code = ? GROUP BY a.Code",
     "COVERING INDEX idx_TrnMan_AccCodeDate (AccCode=?)"},
    {"rows of a voucher", "SELECT * FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?",
     "INDEX idx_TrnMan_TypeSrNo (Type=? AND SrNo=?)"},
    {"last serial number of a kind", "SELECT Max(SrNo) FROM tbl_TrnMan WHERE Type = ?",
     "COVERING INDEX idx_TrnMan_TypeSrNo"},
};

// Each reader's plan holds its index and no slow step.
template <std::size_t N> void ExpectIndexed(const ReaderCase (&readers)[N])
{
    MakeCompanyFile(QStringLiteral("ABC"));
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    for (const ReaderCase& reader : readers) {
        const QStringList plan = Plan(*company, QString::fromLatin1(reader.sql));
        const QString shown = plan.join(QStringLiteral(" | "));
        EXPECT_TRUE(shown.contains(QString::fromLatin1(reader.uses)))
            << reader.reader << ": " << shown.toStdString();
        for (const QString& step : plan)
            EXPECT_FALSE(Slow(step)) << reader.reader << ": " << shown.toStdString();
    }
}

TEST_F(LedgerIndexesTest, EveryReaderOfTheLedgerUsesItsIndexWithoutScanOrSort)
{
    ExpectIndexed(kReaders);
}

// What a form asks on opening, on "&New" and on its moves, whatever the size of the year: the
// current balance of an account, the last bill of either kind (SrNo, then the row written last),
// the order book's orders by their key. One index step each, no scan, no sort.
const ReaderCase kFormLookUps[] = {
    {"kept balance of an account",
     "SELECT tbl_AccountMaster.OpBal, sys_AccountBalance.Paise, sys_AccountBalance.OddRows FROM "
     "sys_AccountBalance INNER JOIN tbl_AccountMaster ON tbl_AccountMaster.Code = "
     "sys_AccountBalance.AccCode WHERE sys_AccountBalance.AccCode = ?",
     "SEARCH sys_AccountBalance USING INTEGER PRIMARY KEY (rowid=?)"},
    {"number of the last sale bill",
     "SELECT BVno FROM tbl_SalMan ORDER BY SrNo DESC, rowid DESC LIMIT 1",
     "SCAN tbl_SalMan USING INDEX idx_SalMan_SrNo"},
    {"taxes of the last sale bill",
     "SELECT tbl_SalMan.VATCode, a.Name AS VATName, tbl_SalMan.VATPer, tbl_SalMan.VATADDCode, "
     "b.Name AS VATADDName, tbl_SalMan.VATADDPer, c.Name AS STName, tbl_SalMan.STPer FROM "
     "tbl_SalMan LEFT JOIN tbl_AccountMaster AS a ON tbl_SalMan.VATCode = a.Code LEFT JOIN "
     "tbl_AccountMaster AS b ON tbl_SalMan.VATADDCode = b.Code LEFT JOIN tbl_AccountMaster AS c "
     "ON tbl_SalMan.STCode = c.Code ORDER BY tbl_SalMan.SrNo DESC, tbl_SalMan.rowid DESC LIMIT 1",
     "SCAN tbl_SalMan USING INDEX idx_SalMan_SrNo"},
    {"document type of the last purchase bill",
     "SELECT InvDocumentTypeCode FROM tbl_PurMan ORDER BY SrNo DESC, rowid DESC LIMIT 1",
     "SCAN tbl_PurMan USING INDEX idx_PurMan_SrNo"},
    {"an order by its key", "select SrNo from tbl_OrderBook where SrNo = ? limit 1",
     "INDEX idx_OrderBook_SrNo (SrNo=?)"},
    {"the next order", "select SrNo from tbl_OrderBook where SrNo > ? order by SrNo limit 1",
     "INDEX idx_OrderBook_SrNo (SrNo>?)"},
};

TEST_F(LedgerIndexesTest, TheFormsLookUpsTakeOneIndexStep)
{
    ExpectIndexed(kFormLookUps);
}

// The year's result the profit and loss account shows when it opens reads the balances kept per
// account and, of the ledger, only the rows its trial balance leaves out, each kind through an
// index: no step walks the ledger, even through a covering index.
TEST_F(LedgerIndexesTest, TheYearsResultWalksNoLedger)
{
    MakeCompanyFile(QStringLiteral("ABC"));
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    // The date as a plain parameter, which Plan binds.
    const QString sql = Command(*company, QStringLiteral("qry_SumNetProfitLossKept"))
                            .CommandText()
                            .replace(QStringLiteral(":AsOnDate"), QStringLiteral("?"));
    const QStringList plan = Plan(*company, sql);
    const QString shown = plan.join(QStringLiteral(" | "));
    for (const char* index : {"idx_TrnMan_TypeSrNo (Type=?)", "idx_TrnMan_Date (Date>?)",
                              "SEARCH k USING INTEGER PRIMARY KEY"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(index)))
            << index << ": " << shown.toStdString();
    for (const QString& step : plan)
        EXPECT_FALSE(step.startsWith(QStringLiteral("SCAN tbl_TrnMan")) ||
                     step.startsWith(QStringLiteral("SCAN r ")))
            << shown.toStdString();
}

TEST_F(LedgerIndexesTest, AnOlderCompanyFileTradesItsAccountIndexForTheCoveringOnes)
{
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    {
        // What an older build left: only the voucher index and the (AccCode, Date) one.
        Connection cn;
        cn.OpenFile(file);
        cn.Execute(QStringLiteral("DROP INDEX idx_TrnMan_AccCodeDate"));
        cn.Execute(QStringLiteral("DROP INDEX idx_TrnMan_Date"));
        cn.Execute(QStringLiteral("CREATE INDEX idx_TrnMan_AccCode ON tbl_TrnMan (AccCode, Date)"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, Damt) "
                                  "VALUES (1, 'JOU', '2011-04-01', 101, 5)"));
        cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    }
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_EQ(Indexes(*company), (QStringList{QStringLiteral("idx_TrnMan_AccCodeDate"),
                                              QStringLiteral("idx_TrnMan_Date"),
                                              QStringLiteral("idx_TrnMan_TypeSrNo")}));
    EXPECT_EQ(company
                  ->Scalar(QStringLiteral("SELECT Sum(Damt) FROM tbl_TrnMan WHERE AccCode = 101 "
                                          "AND Date <= '2011-04-30'"))
                  .toDouble(),
              5.0);
}

} // namespace
