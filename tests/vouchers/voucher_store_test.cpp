// The ledger rows of cash and bank vouchers: what each book posts with its add/less lines, how the
// rows read back, numbering, rewriting and removing a voucher, and the balance check.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "vouchers/CashBankVoucher.h"
#include "vouchers/VoucherStore.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

// The date, cheque number, BVno and Discr are fixed here because the row count in
// WritesExactRowsAndReadsBack spells the same values out in its SQL; a change to one must be made
// in both places. Add/less lines left out stay at their defaults and post nothing.
CashBankVoucher Make(const QString& type, qlonglong party, qlonglong cashBank, double amount,
                     std::array<AddLessLine, 5> addLess = {})
{
    CashBankVoucher v;
    v.Type = type;
    v.Date = QDate(2024, 7, 15);
    v.PartyCode = party;
    v.CashBankCode = cashBank;
    v.Amount = amount;
    v.ChqDdNo = QStringLiteral("000211");
    v.BVno = QStringLiteral("B-7");
    v.Discr = QStringLiteral("PART PAYMENT");
    v.AddLess = addLess;
    return v;
}

// The expected rows are listed in posting order as row number, account, opposite account, debit
// and credit. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct PostingCase
{
    const char* name;
    CashBankVoucher voucher;
    Rows ledger;
};

class VoucherPosting : public CashBankFixture, public ::testing::WithParamInterface<PostingCase>
{
};

// The sign of an add/less amount and the kind of book together pick the side. In CIR and BSB a
// positive amount debits its account and credits the party, while CEP and BCB do the reverse; a
// negative amount swaps the two sides, so stored debits and credits are never negative. For
// example, -25.5 of bank charges on a deposit credits the charges account 25.5 and debits the
// party 25.5.
const std::vector<PostingCase>& PostingCases()
{
    static const std::vector<PostingCase> cases = {
        {"ReceiptWithDiscountAllowed",
         Make("CIR", kParty, kCash, 500, {{{kDiscount, 10}}}),
         {{1, kParty, kCash, 0, 500},
          {2, kCash, kParty, 500, 0},
          {3, kDiscount, kParty, 10, 0},
          {4, kParty, kDiscount, 0, 10}}},
        {"ReceiptWithNegativeAddLess",
         Make("CIR", kParty, kCash, 500, {{{kDiscount, -10}}}),
         {{1, kParty, kCash, 0, 500},
          {2, kCash, kParty, 500, 0},
          {3, kDiscount, kParty, 0, 10},
          {4, kParty, kDiscount, 10, 0}}},
        {"PaymentWithDiscountReceivedOnLineFive",
         Make("CEP", kParty, kCash, 300, {{{}, {}, {}, {}, {kDiscount, 10}}}),
         {{1, kParty, kCash, 300, 0},
          {2, kCash, kParty, 0, 300},
          {3, kDiscount, kParty, 0, 10},
          {4, kParty, kDiscount, 10, 0}}},
        {"DepositWithBankChargesAndRoundOff",
         Make("BSB", kParty, kBank, 1000, {{{kBankCharges, -25.5}, {kRoundOff, 0.5}}}),
         {{1, kParty, kBank, 0, 1000},
          {2, kBank, kParty, 1000, 0},
          {3, kBankCharges, kParty, 0, 25.5},
          {4, kParty, kBankCharges, 25.5, 0},
          {5, kRoundOff, kParty, 0.5, 0},
          {6, kParty, kRoundOff, 0, 0.5}}},
        {"ChequeWithNegativeAddLess",
         Make("BCB", kParty2, kBank, 750.25, {{{kShortPaid, -15}}}),
         {{1, kParty2, kBank, 750.25, 0},
          {2, kBank, kParty2, 0, 750.25},
          {3, kShortPaid, kParty2, 15, 0},
          {4, kParty2, kShortPaid, 0, 15}}},
        {"LinesWithoutAccountOrAmountWriteNothing",
         Make("CIR", kParty, kCash, 0, {{{kDiscount, 0}, {0, 40}}}),
         {{1, kParty, kCash, 0, 0}, {2, kCash, kParty, 0, 0}}},
    };
    return cases;
}

} // namespace

// The expected number 1 relies on each case starting with no voucher of its type in the ledger.
// SaveVoucher writes the number it gives back into the voucher passed to it.
TEST_P(VoucherPosting, WritesExactRowsAndReadsBack)
{
    const PostingCase& c = GetParam();
    Voucher ledger = CashBankLedger(c.voucher);
    SaveVoucher(Db(), ledger);
    EXPECT_EQ(ledger.SrNo, 1);
    EXPECT_EQ(Ledger(c.voucher.Type, 1), c.ledger);

    // Every row carries the voucher's texts; the cheque only in the bank books.
    const bool bank = CashBankBookOf(c.voucher.Type)->Bank;
    // The count must equal the number of expected rows, so a single row with a differing text
    // fails the case. IFNULL makes a missing cheque number compare as empty text.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = ? AND SrNo = 1 AND Date = "
                    "'2024-07-15' AND BVno = 'B-7' AND Discr = 'PART PAYMENT' AND "
                    "IFNULL(ChqDdNo, '') = ?",
                    {c.voucher.Type, bank ? QStringLiteral("000211") : QString()}),
              qlonglong(c.ledger.size()));

    const std::optional<Voucher> stored = LoadVoucher(Db(), c.voucher.Type, 1);
    ASSERT_TRUE(stored);
    const std::optional<CashBankVoucher> back = CashBankFromLedger(*stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PartyCode, c.voucher.PartyCode);
    EXPECT_EQ(back->CashBankCode, c.voucher.CashBankCode);
    EXPECT_DOUBLE_EQ(back->Amount, c.voucher.Amount);
    // The lines that were written come back in order, with the sign they were entered with.
    std::vector<AddLessLine> written;
    for (const AddLessLine& line : c.voucher.AddLess)
        if (line.IsSet())
            written.push_back(line);
    // Unset lines are not stored, so their positions are lost: a discount entered on line five
    // posts as rows 3 and 4 and comes back on line one. Lines past the written ones must come back
    // as defaults.
    for (std::size_t i = 0; i < back->AddLess.size(); ++i) {
        const AddLessLine expected = i < written.size() ? written[i] : AddLessLine{};
        EXPECT_EQ(back->AddLess[i].AccCode, expected.AccCode) << "line " << i + 1;
        EXPECT_DOUBLE_EQ(back->AddLess[i].Amount, expected.Amount) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Books, VoucherPosting, ::testing::ValuesIn(PostingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashBankFixture, NumbersRunPerBookAndReuseTheHighestAfterItsDelete)
{
    Voucher a = CashBankLedger(Make("CIR", kParty, kCash, 100));
    Voucher b = CashBankLedger(Make("CIR", kParty2, kCash, 200));
    Voucher c = CashBankLedger(Make("CEP", kParty, kCash, 50));
    SaveVoucher(Db(), a);
    SaveVoucher(Db(), b);
    SaveVoucher(Db(), c);
    EXPECT_EQ(a.SrNo, 1);
    EXPECT_EQ(b.SrNo, 2);
    EXPECT_EQ(c.SrNo, 1);

    DeleteVoucher(Db(), QStringLiteral("CIR"), 2);
    EXPECT_TRUE(Ledger("CIR", 2).empty());
    EXPECT_EQ(Ledger("CIR", 1).size(), 2u);
    EXPECT_EQ(Ledger("CEP", 1).size(), 2u);
    // With 2 deleted the highest CIR number left is 1, so the next voucher gets 2 again.
    Voucher d = CashBankLedger(Make("CIR", kParty, kCash, 300));
    SaveVoucher(Db(), d);
    EXPECT_EQ(d.SrNo, 2);
}

TEST_F(CashBankFixture, ReplaceKeepsTheNumberAndDropsTheOldRows)
{
    Voucher first = CashBankLedger(Make("BCB", kParty, kBank, 100, {{{kDiscount, 5}}}));
    SaveVoucher(Db(), first);
    // Run before the second voucher is saved, so only the first one's rows are marked reconciled.
    // The replacement must then lose the mark, as its rows are written afresh.
    Db().Execute(QStringLiteral("UPDATE tbl_TrnMan SET Reconciled = 1, ReconciledDate = "
                                "'2024-07-20' WHERE Type = 'BCB'"));
    Voucher other = CashBankLedger(Make("BCB", kParty2, kBank, 40));
    SaveVoucher(Db(), other);

    // Without the discount the voucher shrinks from four rows to two, so an old row 3 or 4 left
    // behind would show up in the comparison.
    Voucher changed = CashBankLedger(Make("BCB", kParty, kBank, 120));
    changed.SrNo = first.SrNo;
    ASSERT_TRUE(ReplaceVoucher(Db(), changed));
    EXPECT_EQ(Ledger("BCB", 1), (Rows{{1, kParty, kBank, 120, 0}, {2, kBank, kParty, 0, 120}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'BCB' AND SrNo = 1 AND "
                    "Reconciled = 0 AND ReconciledDate IS NULL"),
              2);
    EXPECT_EQ(Ledger("BCB", 2).size(), 2u);

    // Replacing a number that is not stored returns false and must not create the voucher.
    Voucher gone = changed;
    gone.SrNo = 9;
    EXPECT_FALSE(ReplaceVoucher(Db(), gone));
    EXPECT_TRUE(Ledger("BCB", 9).empty());
}

TEST_F(CashBankFixture, AVoucherThatDoesNotBalanceWritesNothing)
{
    Voucher stored = CashBankLedger(Make("CIR", kParty, kCash, 100));
    SaveVoucher(Db(), stored);

    Voucher lopsided;
    lopsided.Type = QStringLiteral("JOU");
    lopsided.Date = QDate(2024, 7, 15);
    // Built by hand, one paisa apart, since CashBankLedger posts each amount to both sides.
    lopsided.Rows = {{kParty, -1, 100, 0}, {kDiscount, -1, 0, 99.99}};
    EXPECT_THROW(SaveVoucher(Db(), lopsided), DbError);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'JOU'"), 0);

    // Amounts are kept in paise, so thirds that add up on paper balance here too.
    Voucher thirds = lopsided;
    // In binary 0.1 + 0.2 is slightly more than 0.3, so comparing the raw doubles would refuse
    // this voucher; both sides round to 30 paise.
    thirds.Rows = {{kParty, -1, 0.1 + 0.2, 0}, {kDiscount, -1, 0, 0.3}};
    SaveVoucher(Db(), thirds);

    // The party's credit drops to 90 against the cash debit of 100. The refused replacement must
    // leave the stored rows in place, not just skip writing new ones.
    stored.Rows[0].Camt = 90;
    EXPECT_THROW(ReplaceVoucher(Db(), stored), DbError);
    EXPECT_EQ(Ledger("CIR", 1), (Rows{{1, kParty, kCash, 0, 100}, {2, kCash, kParty, 100, 0}}));
}
