// The trial balance as on a date: the work table's rows on the hand-worked year for several
// as-on dates, its totals balancing, the flag that guards it, and the ledger left as it was.
#include "BooksFixture.h"

#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QRegularExpression>

namespace {

// Runs FillTrialBalanceUpto for a date and reads tbl_TempTrialBalanceUpto back through SQL, mostly
// as one string built by Table(). A successful fill returns a hold on the work table's flag. The
// flag stays taken while that hold lives, but the rows outlast it, so a test may drop the hold at
// once and still read the table. The later tests take the flag from a second connection, break the
// stored query or log in read-only. The last one runs the related opening-balance query directly.
class TrialBalanceUpto : public BooksFixture
{
protected:
    // "code:Db/Cr=Cu" for every row of the work table, in its stored order.
    QString Table()
    {
        // The inner select fixes the order in which group_concat meets the rows, so comparing two
        // results also compares row order. A null in one of the joined columns would make that
        // row's text null, and group_concat would drop the row from the string.
        return Value(
                   QStringLiteral(
                       "select group_concat(AccCode || ':' || DbAmt || '/' || CrAmt || '=' || "
                       "CuBal, ' ') from (select * from tbl_TempTrialBalanceUpto order by rowid)"))
            .toString();
    }
};

// One date with the whole table expected for it. Comparing complete strings also catches a
// missing, extra or misplaced account.
struct AsOnCase
{
    // Vouchers dated on this day are counted.
    QDate asOn;
    const char* rows; // "code:Db/Cr=Cu", in code order
};

TEST_F(TrialBalanceUpto, FillsEveryAccountAsOnTheDateAndBalances)
{
    // Debits are positive and credits negative, and Cu is the opening balance plus Db less Cr.
    // Account 102 on the last day: -3000 + 2400 - 2750 = -3350. The first row shows the opening
    // balances that the later rows build on.
    const AsOnCase cases[] = {
        // The year's first day: nothing posted yet, every account at its opening balance.
        {D(2024, 4, 1), "1:0.0/0.0=5000.0 2:0.0/0.0=0.0 3:0.0/0.0=0.0 101:0.0/0.0=2000.0 "
                        "102:0.0/0.0=-3000.0 103:0.0/0.0=10000.0 104:0.0/0.0=-14000.0 "
                        "105:0.0/0.0=0.0 106:0.0/0.0=0.0"},
        // The day before the first bill, then its own day: the as-on date is included.
        {D(2024, 4, 9), "1:0.0/0.0=5000.0 2:0.0/0.0=0.0 3:0.0/0.0=0.0 101:0.0/0.0=2000.0 "
                        "102:0.0/0.0=-3000.0 103:0.0/0.0=10000.0 104:0.0/0.0=-14000.0 "
                        "105:0.0/0.0=0.0 106:0.0/0.0=0.0"},
        {D(2024, 4, 10), "1:0.0/0.0=5000.0 2:0.0/1180.0=-1180.0 3:0.0/0.0=0.0 "
                         "101:1180.0/0.0=3180.0 102:0.0/0.0=-3000.0 103:0.0/0.0=10000.0 "
                         "104:0.0/0.0=-14000.0 105:0.0/0.0=0.0 106:0.0/0.0=0.0"},
        // Mid-year.
        {D(2024, 9, 30), "1:1000.0/2000.0=4000.0 2:0.0/1180.0=-1180.0 3:2500.0/0.0=2500.0 "
                         "101:1180.0/1000.0=2180.0 102:0.0/2500.0=-5500.0 "
                         "103:1500.0/0.0=11500.0 104:0.0/0.0=-14000.0 105:500.0/0.0=500.0 "
                         "106:0.0/0.0=0.0"},
        // The year's last day, which holds the last voucher.
        {D(2025, 3, 31), "1:1000.0/2000.0=4000.0 2:180.0/1180.0=-1000.0 3:2750.0/400.0=2350.0 "
                         "101:1180.0/1180.0=2000.0 102:2400.0/2750.0=-3350.0 "
                         "103:1500.0/2000.0=9500.0 104:0.0/300.0=-14300.0 105:800.0/0.0=800.0 "
                         "106:0.0/0.0=0.0"},
    };
    // Read before the first fill, to be compared after the last one.
    const QString placeholders = PlaceholderRows();
    // The cases share one work table, so a fill that left the preceding date's rows in place would
    // fail the string comparison.
    for (const AsOnCase& c : cases) {
        SCOPED_TRACE(c.asOn.toString(Qt::ISODate).toStdString());
        {
            // The hold must stay in a variable: its end at the closing brace of this block is what
            // frees the flag for the check after it.
            const auto held = FillTrialBalanceUpto(c.asOn);
            ASSERT_TRUE(held);
            EXPECT_TRUE(held->Taken());
            EXPECT_FALSE(IsTrialBalanceTempFree());
            EXPECT_EQ(Table(), QString::fromLatin1(c.rows));
            // The sum is rounded because binary fractions may leave a trace. A sum over no rows is
            // null and would also read as 0, so it is the comparison with c.rows that proves the
            // table is filled.
            EXPECT_EQ(Value(QStringLiteral("select round(sum(CuBal), 4) from "
                                           "tbl_TempTrialBalanceUpto"))
                          .toDouble(),
                      0.0);
            // Debits must equal credits apart from the opening balances. On 31-03-2025 both
            // columns add up to 9810.
            EXPECT_EQ(Value(QStringLiteral("select round(sum(DbAmt) - sum(CrAmt), 4) from "
                                           "tbl_TempTrialBalanceUpto"))
                          .toDouble(),
                      0.0);
        }
        EXPECT_TRUE(IsTrialBalanceTempFree());
    }
    EXPECT_EQ(PlaceholderRows(), placeholders);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(TrialBalanceUpto, RowsCarryTheGroupAndCategoryAndLeaveOutTheJournalAccount)
{
    // The journal's pseudo account exists while an on-screen ledger reads the ledger.
    Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name) values (-1, 'JOURNAL ENTRY')"));
    // The hold is a temporary that ends with this statement; the rows stay for the reads below.
    ASSERT_TRUE(FillTrialBalanceUpto(YearEndDate));
    const QList<QVariantMap> rows =
        ReadRows(Db(), QStringLiteral("select * from tbl_TempTrialBalanceUpto where AccCode in "
                                      "(-1, 1, 104, 105) order by AccCode"));
    // Four codes are asked for and three come back, because -1 has no row. The assertion also
    // protects the indexing in the loop.
    ASSERT_EQ(rows.size(), 3);
    // In the order AccName, GroupCode, GroupName, CategoryCode, CategoryName, OpBal. The balance
    // is text here and is turned into a number for its comparison.
    const char* expected[][6] = {
        {"CASH", "CASH", "CASH-IN-HAND", "1003", "Balance Sheet", "5000"},
        {"CAPITAL A/C", "CAPT", "CAPITAL", "1003", "Balance Sheet", "-14000"},
        {"RENT", "EXPS", "INDIRECT EXPENSES", "1002", "Profit & Loss Account", "0"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]["AccName"].toString(), QString::fromLatin1(expected[i][0]));
        EXPECT_EQ(rows[i]["GroupCode"].toString(), QString::fromLatin1(expected[i][1]));
        EXPECT_EQ(rows[i]["GroupName"].toString(), QString::fromLatin1(expected[i][2]));
        EXPECT_EQ(rows[i]["CategoryCode"].toString(), QString::fromLatin1(expected[i][3]));
        EXPECT_EQ(rows[i]["CategoryName"].toString(), QString::fromLatin1(expected[i][4]));
        EXPECT_EQ(rows[i]["OpBal"].toDouble(), QString::fromLatin1(expected[i][5]).toDouble());
    }
    // The query itself also gives the linked party code that the multi-company trial balance
    // reads.
    Command query(Db(), QStringLiteral("qry_TrialBalanceUpto"));
    query.Parameter(QStringLiteral("AsOnDate")) = YearEndDate;
    Recordset rs = query.Execute();
    // Accounts 1 to 3 and 101 to 106. The pseudo account is still in the master at this point, so
    // the query itself leaves it out.
    EXPECT_EQ(rs.RecordCount(), 9);
    EXPECT_EQ(rs.Fields(QStringLiteral("QofPartyCode")).Value().toInt(), -1);
}

TEST_F(TrialBalanceUpto, SumsThatNetToNothingReadAsZero)
{
    // In binary 0.1 + 0.2 is slightly more than 0.3, so account 106, debited with both and
    // credited with 0.3, would keep a trace of about 5.6e-17 if its balance were not rounded.
    // EXPECT_EQ on doubles allows no such trace.
    Post("JOU", 2, D(2024, 11, 1), {{106, -1, 0.1, 0}, {106, -1, 0.2, 0}, {104, -1, 0, 0.3}});
    Post("JOU", 3, D(2024, 11, 2), {{104, -1, 0.3, 0}, {106, -1, 0, 0.3}});
    ASSERT_TRUE(FillTrialBalanceUpto(YearEndDate));
    EXPECT_EQ(Value(QStringLiteral("select CuBal from tbl_TempTrialBalanceUpto where AccCode = "
                                   "106"))
                  .toDouble(),
              0.0);
    // The 0.3 credited and debited here cancels out, which leaves the year's own closing figure:
    // -14000 less 300.
    EXPECT_EQ(Value(QStringLiteral("select CuBal from tbl_TempTrialBalanceUpto where AccCode = "
                                   "104"))
                  .toDouble(),
              -14300.0);
}

TEST_F(TrialBalanceUpto, AnotherUsersFillIsNeitherReplacedNorHandedOver)
{
    // This hold ends at once; otherwise the other connection could not take the flag below.
    ASSERT_TRUE(FillTrialBalanceUpto(D(2024, 9, 30)));
    const QString theirs = Table();
    auto otherPc = OtherPc();
    // The other PC is this same running program, so its hold counts as live.
    TempTableInUseGuard other(*otherPc, TrialBalanceUptoFlag());
    ASSERT_TRUE(other.Taken());
    EXPECT_FALSE(IsTrialBalanceTempFree());

    // The answer is queued before the call that shows the box. Even after Retry the fill gives up:
    // one box is shown and no hold is returned.
    boxes->Answer(vbRetry);
    EXPECT_FALSE(FillTrialBalanceUpto(YearEndDate));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Report In Use. Please Retry..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Report"));
    EXPECT_EQ(boxes->Shown()[0].buttons, vbRetryCancel);
    EXPECT_EQ(Table(), theirs);

    // Frees the flag while the guard is still in scope. The new fill then replaces the September
    // rows, for instance account 2 goes from -1180 to -1000.
    other.Release();
    EXPECT_TRUE(FillTrialBalanceUpto(YearEndDate));
    EXPECT_NE(Table(), theirs);
}

TEST_F(TrialBalanceUpto, AReadLoginFillsTheWorkTable)
{
    // The login changes before the fill, so the work table is written under the read login and
    // must still get its nine rows.
    LoginReadOnly();
    ASSERT_TRUE(FillTrialBalanceUpto(YearEndDate));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_TempTrialBalanceUpto")), 9);
}

TEST_F(TrialBalanceUpto, AFailedFillKeepsTheTableAndFreesTheFlag)
{
    // A good fill first, so that there are rows the failing one could destroy.
    ASSERT_TRUE(FillTrialBalanceUpto(YearEndDate));
    const QString before = Table();
    // A broken stored query stands for any engine error part-way through the fill.
    Exec(QStringLiteral("update sys_StoredQueries set Sql = 'SELECT * FROM no_such_table' where "
                        "Name = 'qry_TrialBalanceUpto'"));
    // The error must reach the caller. The older rows must survive it, and the flag must be free
    // although no hold was ever returned.
    EXPECT_ANY_THROW((void)FillTrialBalanceUpto(D(2024, 9, 30)));
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(IsTrialBalanceTempFree());
}

TEST_F(TrialBalanceUpto, OpeningBalanceOnADateCountsOnlyTheDaysBefore)
{
    Command query(Db(), QStringLiteral("qry_OpeningBalanceOn"));
    // Unlike AsOnDate, this date is itself left out. Account 101 stands at 2000 + 1180 = 3180,
    // without the receipt of this day.
    query.Parameter(QStringLiteral("FromDate")) = D(2024, 6, 1); // the cash receipt's own day
    Recordset rs = query.Execute();
    QStringList got;
    for (; !rs.Eof(); rs.MoveNext())
        got << rs.Fields(QStringLiteral("AccCode")).Value().toString() + u':' +
                   QString::number(rs.Fields(QStringLiteral("OpBal")).Value().toDouble());
    // The sort is by text, and digits come before the colon, so "106:0" stands ahead of "1:5000".
    got.sort();
    EXPECT_EQ(got.join(u' '), QStringLiteral("101:3180 102:-5500 103:10000 104:-14000 105:0 "
                                             "106:0 1:5000 2:-1180 3:2500"));
}

} // namespace
