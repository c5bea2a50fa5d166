// The balance the ledger keeps per account stays the summed balance through every kind of write
// that reaches the ledger: a cash receipt saved, changed and deleted on its form, a journal, a
// merge of two accounts, and rows that are not whole paise.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FormHost.h"
#include "shell/data/AccountBalance.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/KeptBalances.h"
#include "vouchers/VoucherStore.h"
#include "vouchers/frmCashBankEntry.h"
#include "yearend/MergeCodes.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class KeptBalance : public CashBankFixture
{
protected:
    void SetUp() override
    {
        CashBankFixture::SetUp();
        YearStartDate = QDate::currentDate().addMonths(-6);
        YearEndDate = QDate::currentDate().addMonths(6);
        boxes = std::make_unique<BoxScript>();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
        boxes.reset();
        CashBankFixture::TearDown();
    }

    qlonglong KeptRows(qlonglong code)
    {
        return Count(QStringLiteral("SELECT coalesce(sum(RowCount), 0) FROM sys_AccountBalance "
                                    "WHERE AccCode = ?"),
                     {code});
    }

    Voucher Journal(qlonglong debit, qlonglong credit, double amount)
    {
        Voucher v;
        v.Type = QStringLiteral("JOU");
        v.Date = QDate::currentDate();
        v.Rows = {{debit, credit, amount, 0, {}, {}, {}}, {credit, debit, 0, amount, {}, {}, {}}};
        return v;
    }

    std::unique_ptr<BoxScript> boxes;
};

TEST_F(KeptBalance, FollowsACashReceiptSavedChangedAndDeletedOnItsForm)
{
    CashBankBook = QStringLiteral("CashReceipts");
    frmCashBankEntry& form = frmCashBankEntry::Get();
    form.Show();
    Activate(form);
    form.DTPicker1->SetValue(QDate::currentDate());
    form.txtRecCode->setText(QString::number(kParty));
    form.txtAmount->setText(QStringLiteral("500.25"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    {
        SCOPED_TRACE("saved");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 500.25);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), -500.25);
    }

    // Another amount and another party: the update moves the rows off the first party.
    form.txtRecCode->setText(QString::number(kParty2));
    form.txtAmount->setText(QStringLiteral("450.10"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    {
        SCOPED_TRACE("changed");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 450.10);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 0.0);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty2), -450.10);
    }

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    ASSERT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type = 'CIR'")), 0);
    {
        SCOPED_TRACE("deleted");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 0.0);
    }
}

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
    const QDate day = QDate::currentDate();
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
