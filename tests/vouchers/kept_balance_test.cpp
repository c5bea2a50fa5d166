// The balance the ledger keeps per account stays the summed balance through journals, a merge of
// two accounts, and rows that are not whole paise. (The cash form's own writes: cashbank_form_test;
// a sale bill: sale_store_test; the year end and an older file: year_end_test, schema_test.)
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "shell/data/AccountBalance.h"
#include "support/KeptBalances.h"
#include "vouchers/VoucherStore.h"
#include "yearend/MergeCodes.h"

#include <gtest/gtest.h>

namespace {

class KeptBalance : public CashBankFixture
{
protected:
    qlonglong KeptRows(qlonglong code)
    {
        return Count(QStringLiteral("SELECT coalesce(sum(RowCount), 0) FROM sys_AccountBalance "
                                    "WHERE AccCode = ?"),
                     {code});
    }

    static Voucher Journal(qlonglong debit, qlonglong credit, double amount)
    {
        Voucher v;
        v.Type = QStringLiteral("JOU");
        v.Date = QDate(2024, 6, 1);
        v.Rows = {{debit, credit, amount, 0, {}, {}, {}}, {credit, debit, 0, amount, {}, {}, {}}};
        return v;
    }
};

TEST_F(KeptBalance, FollowsJournalsAndAMergeOfTwoAccounts)
{
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = 1000 WHERE Code = ?"),
                 {kParty});
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = -250.50 WHERE Code = ?"),
                 {kParty2});
    Voucher first = Journal(kParty, kDiscount, 120.35);
    SaveVoucher(Db(), first);
    Voucher second = Journal(kParty2, kBankCharges, 80.05);
    SaveVoucher(Db(), second);
    ExpectKeptBalancesTrue(Db());

    // Accounts and amounts changed: each side leaves its old account.
    Voucher changed = Journal(kShortPaid, kParty, 99.99);
    changed.SrNo = first.SrNo;
    ASSERT_TRUE(ReplaceVoucher(Db(), changed));
    {
        SCOPED_TRACE("journal replaced");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 900.01);
        EXPECT_EQ(AccountCurrentBalance(Db(), kDiscount), 0.0);
    }

    // The merged-away account's rows and opening balance go to the one kept: one kept balance,
    // the sum of the two.
    MergeCodes(Db(), QStringLiteral("Accounts"), kParty2, kParty);
    {
        SCOPED_TRACE("merged");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(KeptRows(kParty2), 0);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty2), std::nullopt);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 729.56); // 900.01 - 250.50 + 80.05
    }

    DeleteVoucher(Db(), QStringLiteral("JOU"), second.SrNo);
    {
        SCOPED_TRACE("journal deleted");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 649.51);
    }
}

// Rows an import or an older program left with fractions of a paisa: the balance is the rounded
// sum of the amounts as they stand (0.004 + 0.003 = 0.007 -> 0.01), where rounding each row
// first would give 0.00; once those rows are gone the kept paise answer again.
TEST_F(KeptBalance, RowsOfFractionsOfAPaisaGiveTheRoundedSumOfTheirAmounts)
{
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) VALUES "
        "(900, 'JOU', ?, ?, ?, ?, ?)");
    const QDate day(2024, 6, 1);
    Db().Execute(insert, {day, kBankCharges, kRoundOff, 0.004, 0});
    Db().Execute(insert, {day, kBankCharges, kRoundOff, 0.003, 0});
    Db().Execute(insert, {day, kRoundOff, kBankCharges, 0, 0.007});
    Db().Execute(insert, {day, kParty, kBankCharges, 10.125, 0});
    ExpectKeptBalancesTrue(Db());
    EXPECT_EQ(AccountCurrentBalance(Db(), kBankCharges), 0.01);
    EXPECT_EQ(AccountCurrentBalance(Db(), kRoundOff), -0.01);
    EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 10.13); // half a paisa away from zero

    // An opening balance with a fraction of a paisa is summed with the rows likewise.
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET OpBal = 0.003 WHERE Code = ?"),
                 {kCash});
    Db().Execute(insert, {day, kCash, kBankCharges, 0.004, 0});
    EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 0.01);

    Db().Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE SrNo = 900 AND Type = 'JOU'"));
    ExpectKeptBalancesTrue(Db());
    EXPECT_EQ(Count(QStringLiteral("SELECT sum(OddRows) FROM sys_AccountBalance")), 0);
    EXPECT_EQ(AccountCurrentBalance(Db(), kBankCharges), 0.0);
}

} // namespace
