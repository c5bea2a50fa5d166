// Saving, reading back, rewriting and deleting sale bills, with their exact ledger rows.
#include "SaleFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/data/AccountBalance.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "support/KeptBalances.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Rows = std::vector<LedgerRow>;

// One row of the table test: how to build a bill, the settings to compute it under, and the
// results expected from saving it. The expected figures are written out as literals, so a mistake
// in the amount code can't hide by appearing on both sides of a comparison.
struct SaleBillCase
{
    const char* name;
    // A function rather than a finished bill, because recomputing and saving both write into the
    // bill. Each run starts from a new one and the shared table stays unchanged.
    std::function<SaleBill()> make;
    SaleSettings settings;
    // The invoice total after rounding to a whole number, with halves going to the even neighbour:
    // 1055.50 becomes 1056.
    double total;
    // Each row reads account, opposite account, debit, credit. The rows are compared as a vector,
    // so their order counts: the party first, then the sale book, then the taxes.
    Rows ledger;
    double orderCompleted; // ORD-1 starts at 10
};

SaleSettings WithFreight()
{
    SaleSettings s;
    s.VatCountWithFreight = QStringLiteral("YES");
    return s;
}

// A line with a percentage discount and no pieces, so it adds nothing to an order's completed
// count. The amount is set in a second step because it is worked out from the other three values:
// 10 x 25.50 = 255, less 2% = 249.90.
SaleLine Discounted(double quantity, double rate, double discount)
{
    SaleLine line{.ItemCode = 1, .Quantity = quantity, .Rate = rate, .ItemDiscount = discount};
    line.Amount = SaleLineAmount(quantity, rate, discount);
    return line;
}

const std::vector<SaleBillCase>& SaleCases()
{
    using F = SaleFixture;
    // Built once, on the first call. The lambdas only describe the bills, and none is made until
    // its test runs.
    static const std::vector<SaleBillCase> cases = {
        {"CreditWithDiscountFreightVatAndAdditionalVat",
         [] {
             // VAT is taken on 1000 - 13 - 0.50 = 986.50, leaving out the 20 of freight. The total
             // is 1020 - 13 - 0.50 + 39 + 10 = 1055.50, rounded to 1056. The sale book gets what
             // is left after the taxes, 1056 - 39 - 10 = 1007, so it absorbs the freight, the
             // discount and the rounding and the voucher balances.
             SaleBill b = F::Bill("101", {F::Line(10, 100, 4)});
             b.AgentCode = kAgent;
             b.DisPer = 1.25; // on 1020: 12.75 -> 13
             b.FreightAmt = 20;
             b.AddLess = -0.5;
             b.VAT = {kVatAccount, 4, 0};     // 986.50 x 4% = 39.46 -> 39
             b.VATADD = {kAVatAccount, 1, 0}; // 9.865 -> 9.87 -> 10
             return b;
         },
         SaleSettings(),
         1056, // 1055.50 to even
         {{kParty, kSaleBook, 1056, 0},
          {kSaleBook, kParty, 0, 1007},
          {kVatAccount, kParty, 0, 39},
          {kAVatAccount, kParty, 0, 10}},
         10},
        {"CashBill",
         [] {
             // A cash bill differs only in its party: the cash account takes the debit, and
             // without taxes there are just two rows.
             SaleBill b = F::Bill("102", {F::Line(5, 20)});
             b.AccCode = kCash;
             return b;
         },
         SaleSettings(),
         100,
         {{kCash, kSaleBook, 100, 0}, {kSaleBook, kCash, 0, 100}},
         10},
        {"ReturnPostsTheOtherSides",
         [] {
             // The type RSL swaps debit and credit on every row. The party is credited with 105,
             // while the sale book and the VAT account are debited with 100 and 5.
             SaleBill b = F::Bill("R1", {F::Line(2, 50)}, QStringLiteral("RSL"));
             b.VAT = {kVatAccount, 5, 0};
             return b;
         },
         SaleSettings(),
         105,
         {{kParty, kSaleBook, 0, 105}, {kSaleBook, kParty, 100, 0}, {kVatAccount, kParty, 5, 0}},
         10},
        {"OrderLineAddsItsPieces",
         [] {
             // Only the first line has pieces, so the order goes from 10 to 50. The order number's
             // trailing space must not stop it from matching ORD-1. The 0.10 gained by rounding
             // 749.90 up to 750 goes to the sale book.
             SaleBill b = F::Bill("103", {F::Line(100, 5, 40), Discounted(10, 25.5, 2)});
             b.OrdNo = QStringLiteral("ORD-1 ");
             return b;
         },
         SaleSettings(),
         750, // 500 + 249.90 = 749.90
         {{kParty, kSaleBook, 750, 0}, {kSaleBook, kParty, 0, 750}},
         50},
        {"SalesTaxHasItsOwnAccountAndLeavesTheTotal",
         [] {
             // Sales tax is worked out on the amount including VAT but isn't added to what the
             // party owes. It is carved out of the sale book's share instead: 1040 - 40 - 42 =
             // 958.
             SaleBill b = F::Bill("104", {F::Line(10, 100)});
             b.VAT = {kVatAccount, 4, 0};           // 40
             b.SalesTax = {kSalesTaxAccount, 4, 0}; // 1040 x 4% = 41.60 -> 42
             return b;
         },
         SaleSettings(),
         1040,
         {{kParty, kSaleBook, 1040, 0},
          {kSaleBook, kParty, 0, 958},
          {kVatAccount, kParty, 0, 40},
          {kSalesTaxAccount, kParty, 0, 42}},
         10},
        {"VatCountsFreight",
         [] {
             // The VAT base is 1000 - 50 + 100 = 1050. Without the setting it would be 950 and the
             // VAT 38, so the case fails if the setting is ignored.
             SaleBill b = F::Bill("105", {F::Line(10, 100)});
             b.DisAmt = 50;
             b.FreightAmt = 100;
             b.VAT = {kVatAccount, 4, 0}; // 1050 x 4% = 42
             return b;
         },
         WithFreight(),
         1092,
         {{kParty, kSaleBook, 1092, 0}, {kSaleBook, kParty, 0, 1050}, {kVatAccount, kParty, 0, 42}},
         10},
        {"ExciseDutyIsPostedToItsAccount",
         [] {
             // The duty is given as an amount with a zero rate, and recomputing must leave it at
             // 30. Like sales tax it stays inside the total, so the sale book drops to 970.
             SaleBill b = F::Bill("106", {F::Line(10, 100)});
             b.ExciseSED = {kExciseAccount, 0, 30};
             return b;
         },
         SaleSettings(),
         1000,
         {{kParty, kSaleBook, 1000, 0},
          {kSaleBook, kParty, 0, 970},
          {kExciseAccount, kParty, 0, 30}},
         10},
    };
    return cases;
}

// WithParamInterface adds the parameter to a fixture that already exists. TestWithParam would
// bring in a second Test base class beside the fixture's own.
class SaleBillTable : public SaleFixture, public ::testing::WithParamInterface<SaleBillCase>
{
};

// Follows one bill through the whole round trip: compute, save, check the rows in the database,
// then load it again and compare it with the bill in memory.
TEST_P(SaleBillTable, SavedAndReadBackWithItsLedgerRows)
{
    const SaleBillCase& c = GetParam();
    SaleBill bill = c.make();
    // The cases fill in only what a user would enter. The tax amounts and the total come from this
    // call, so it has to run before the save.
    RecomputeSaleBill(bill, c.settings);
    QString message;
    ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << message.toStdString();
    // The save writes the serial number it assigned back into the caller's bill.
    EXPECT_EQ(bill.SrNo, 1);

    EXPECT_EQ(Ledger(bill.Type, 1), c.ledger);
    // The party's ledger row also carries the printed bill number, so the voucher can be traced to
    // its bill without a join.
    EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceNo FROM tbl_TrnMan WHERE Type = ? AND SrNo = 1 "
                                   "AND AccCode = ?"),
                    {bill.Type, bill.AccCode})
                  .toString(),
              bill.BVno);
    // Checked for every case. Bills without an order number must leave the order at its starting
    // 10.
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), c.orderCompleted);

    const std::optional<SaleBill> stored = LoadSaleBill(Db(), bill.Type, 1);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->InvoiceAmt, c.total);
    EXPECT_EQ(stored->BVno, bill.BVno);
    EXPECT_EQ(stored->Date, bill.Date);
    EXPECT_EQ(stored->AccCode, bill.AccCode);
    EXPECT_EQ(stored->AgentCode, bill.AgentCode);
    EXPECT_DOUBLE_EQ(stored->BasicAmt, bill.BasicAmt);
    EXPECT_DOUBLE_EQ(stored->VAT.Amt, bill.VAT.Amt);
    // A tax account is stored only along with an amount. A bill without VAT reads back with code
    // 0.
    EXPECT_EQ(stored->VAT.Code, bill.VAT.Amt != 0 ? kVatAccount : 0);
    EXPECT_EQ(stored->SalesTax.Code, bill.SalesTax.Code);
    ASSERT_EQ(stored->Lines.size(), bill.Lines.size());
    for (size_t i = 0; i < bill.Lines.size(); ++i) {
        EXPECT_EQ(stored->Lines[i].ItemCode, bill.Lines[i].ItemCode);
        // The lines made by Discounted set only an item code, so for them the name has to be found
        // from that code on the way back.
        EXPECT_EQ(stored->Lines[i].ItemName, QStringLiteral("GREY POPLIN"));
        EXPECT_DOUBLE_EQ(stored->Lines[i].Amount, bill.Lines[i].Amount);
        EXPECT_DOUBLE_EQ(stored->Lines[i].ItemDiscount, bill.Lines[i].ItemDiscount);
    }
    // The highest row number equals the number of lines, which fits numbering from 1 without gaps.
    EXPECT_EQ(Count(QStringLiteral("SELECT RowNo FROM tbl_SalTrn WHERE Type = ? AND SrNo = 1 "
                                   "ORDER BY RowNo DESC LIMIT 1"),
                    {bill.Type}),
              qlonglong(bill.Lines.size()));
    EXPECT_TRUE(
        Value(QStringLiteral("SELECT AmountInWords FROM tbl_SalMan WHERE Type = ?"), {bill.Type})
            .toString()
            .startsWith(QStringLiteral("Rupees ")));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// A new case needs a name that follows the same rule.
INSTANTIATE_TEST_SUITE_P(Bills, SaleBillTable, ::testing::ValuesIn(SaleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using SaleStore = SaleFixture;

// The day after the year for the bill and the day before it for the challan are refused with
// every other finding; the year's last and first day are not.
TEST_F(SaleStore, EveryFailedRuleIsReportedAtOnceAndNothingIsWritten)
{
    // The bill number, party, sale book and lines are left empty on purpose, as each of them has
    // its own message.
    SaleBill bill;
    bill.Date = QDate(2025, 4, 1);
    bill.ChlDt = QDate(2024, 3, 31);
    // Each tax gets an amount but no account code, and that combination is what the account
    // messages report. The bill isn't recomputed, so the amounts reach the save just as they are
    // set here.
    bill.VAT.Amt = 10;
    bill.VATADD.Amt = 5;
    bill.SalesTax.Amt = 3;
    bill.ExciseSED.Amt = 1;
    bill.ExciseAED.Amt = 1;
    bill.ExciseNCCD.Amt = 1;
    // The messages come in a fixed order, which differs from the order of the assignments above:
    // sales tax is reported after the three excise duties.
    const QString others = QStringLiteral("Bill No. Not Entered...\r\n\n"
                                          "Party Not Entered...\r\n\n"
                                          "Sale Book Not Entered...\r\n\n"
                                          "VAT Account Not Entered...\r\n\n"
                                          "Additional VAT Account Not Entered...\r\n\n"
                                          "Excise (SED) Account Not Entered...\r\n\n"
                                          "Excise (AED) Account Not Entered...\r\n\n"
                                          "Excise (NCCD) Account Not Entered...\r\n\n"
                                          "Sales-Tax Account Not Entered...\r\n\n"
                                          "Transactions Not Entered...\r\n\n");
    QString message;
    EXPECT_FALSE(SaveSaleBill(Db(), bill, message));
    EXPECT_EQ(message, QStringLiteral("Date (Bill) Out Of Range...\r\n\n"
                                      "Date (Challan) Out Of Range...\r\n\n") +
                           others);
    // The last day of the year for the bill and the first for the challan. Both limits are
    // inclusive, so only the two date messages disappear.
    bill.Date = QDate(2025, 3, 31);
    bill.ChlDt = QDate(2024, 4, 1);
    message.clear();
    EXPECT_FALSE(SaveSaleBill(Db(), bill, message));
    EXPECT_EQ(message, others);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type <> 'ZZZ'")), 0);
}

TEST_F(SaleStore, BillNumbersAreOneSeriesOverSaleAndReturn)
{
    QString message;
    SaleBill sale = Bill(QStringLiteral("A1"), {Line(1, 10)});
    RecomputeSaleBill(sale, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), sale, message));
    // Both the case of the letter and the bill type differ, and the number still counts as taken.
    SaleBill ret = Bill(QStringLiteral("a1"), {Line(1, 10)}, QStringLiteral("RSL"));
    RecomputeSaleBill(ret, SaleSettings());
    EXPECT_FALSE(SaveSaleBill(Db(), ret, message));
    EXPECT_EQ(message, QStringLiteral("This Bill No. Already Exists...\r\n\n"));

    // A return bill with the sale bill's serial number is no excuse to take its bill number.
    ret.BVno = QStringLiteral("B1");
    ASSERT_TRUE(SaveSaleBill(Db(), ret, message));
    // Sale and return now both have serial number 1. When an update looks for other bills with the
    // same number, it must recognise its own bill by type and serial number together.
    EXPECT_EQ(ret.SrNo, 1);
    ret.BVno = QStringLiteral("A1");
    EXPECT_FALSE(UpdateSaleBill(Db(), ret, message));
    EXPECT_EQ(message, QStringLiteral("This Bill No. Already Exists...\r\n\n"));
    // Its own number passes.
    ret.BVno = QStringLiteral("B1");
    EXPECT_TRUE(UpdateSaleBill(Db(), ret, message));
}

// Three sales take 1 to 3 and the return still gets 1. With one shared series it would have been
// 4.
TEST_F(SaleStore, SerialNumbersRunPerType)
{
    QString message;
    for (const char* no : {"1", "2", "3"}) {
        SaleBill b = Bill(QString::fromLatin1(no), {Line(1, 10)});
        RecomputeSaleBill(b, SaleSettings());
        ASSERT_TRUE(SaveSaleBill(Db(), b, message));
    }
    SaleBill ret = Bill(QStringLiteral("R1"), {Line(1, 10)}, QStringLiteral("RSL"));
    RecomputeSaleBill(ret, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), ret, message));
    EXPECT_EQ(ret.SrNo, 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT max(SrNo) FROM tbl_SalMan WHERE Type = 'SAL'")), 3);
}

TEST_F(SaleStore, UpdateKeepsSrNoReplacesRowsAndKeepsSettlements)
{
    QString message;
    // This bill is here to be left alone. It puts the edited bill at serial number 2 and would
    // lose its rows if the update cleared them by type only.
    SaleBill first = Bill(QStringLiteral("201"), {Line(1, 10)});
    RecomputeSaleBill(first, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), first, message));
    SaleBill bill = Bill(QStringLiteral("202"), {Line(10, 100, 40), Line(5, 100, 5)});
    bill.OrdNo = QStringLiteral("ORD-1");
    bill.VAT = {kVatAccount, 4, 0};
    RecomputeSaleBill(bill, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), bill, message));
    ASSERT_EQ(bill.SrNo, 2);
    // 10 at the start plus 40 and 5 pieces.
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 55);
    // A settlement of 500 against the bill, written straight into the table. An update replaces
    // the bill's lines and ledger rows but must keep this row, since it records a payment and not
    // part of the bill.
    Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                "PartyCode, RecPayAmount, RecPaySrNo, RecPayType) VALUES (2, "
                                "'SAL', 101, 500, 7, 'CIR')"));
    // The bill was marked as cleared meanwhile; an update keeps the mark, as the form's does.
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = 'Yes' WHERE "
                                "Type = 'SAL' AND SrNo = 2"));

    // One line in place of two, another party and no VAT. Leftovers of the old bill would show up
    // as extra rows or as a stored VAT code.
    bill.Lines = {Line(3, 100, 30)};
    bill.AccCode = kParty2;
    bill.VAT = {};
    RecomputeSaleBill(bill, SaleSettings());
    ASSERT_TRUE(UpdateSaleBill(Db(), bill, message)) << message.toStdString();
    EXPECT_EQ(bill.SrNo, 2);

    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 2),
              (Rows{{kParty2, kSaleBook, 300, 0}, {kSaleBook, kParty2, 0, 300}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalTrn WHERE Type = 'SAL' AND SrNo = "
                                   "2")),
              1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan WHERE Type = 'SAL'")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT VATCode FROM tbl_SalMan WHERE SrNo = 2")), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE Type = "
                                   "'SAL' AND SrNo = 2"))
                  .toString(),
              QStringLiteral("Yes"));
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 40); // 10 + 30, the old 45 taken back
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_OutStandingRecPay")), 1);
    // The other bill is untouched.
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1).size(), 2u);
}

// The balances the ledger keeps for the party, the sale book and the tax accounts follow a bill
// with taxes as it is saved, changed and deleted.
TEST_F(SaleStore, KeptBalancesFollowABillWithTaxesSavedChangedAndDeleted)
{
    QString message;
    SaleBill bill = Bill(QStringLiteral("301"), {Line(10, 100, 4)});
    bill.VAT = {kVatAccount, 4, 0};
    bill.VATADD = {kAVatAccount, 1, 0};
    RecomputeSaleBill(bill, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << message.toStdString();
    {
        // The braces end the trace with its stage, so a failure names only the stage it happened
        // in.
        SCOPED_TRACE("saved");
        ExpectKeptBalancesTrue(Db());
        // A credit balance is negative: 4% and 1% of 1000, posted to the credit side.
        EXPECT_EQ(AccountCurrentBalance(Db(), kVatAccount), -40.0);
        EXPECT_EQ(AccountCurrentBalance(Db(), kAVatAccount), -10.0);
    }

    bill.Lines = {Line(3, 100, 30)};
    bill.AccCode = kParty2;
    bill.VATADD = {};
    // The VAT rate is still 4 from the first save. Recomputing replaces the old amount of 40 with
    // 4% of 300 = 12, which gives the party 312.
    RecomputeSaleBill(bill, SaleSettings());
    ASSERT_TRUE(UpdateSaleBill(Db(), bill, message)) << message.toStdString();
    {
        SCOPED_TRACE("changed");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kVatAccount), -12.0);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty2), 312.0);
    }

    // The serial number kept in the bill since the first save is still the right key, because an
    // update doesn't change it.
    DeleteSaleBill(Db(), bill.Type, bill.SrNo);
    {
        SCOPED_TRACE("deleted");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kSaleBook), 0.0);
    }
}

TEST_F(SaleStore, UpdatingABillRemovedMeanwhileWritesNothing)
{
    QString message;
    SaleBill bill = Bill(QStringLiteral("301"), {Line(1, 10)});
    RecomputeSaleBill(bill, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), bill, message));
    // The delete goes through a second connection, so the bill held here knows nothing of it. The
    // temporary pointer keeps that connection open until the call has finished.
    DeleteSaleBill(*OtherPc(), QStringLiteral("SAL"), 1);
    // The update has to find out for itself that the row is gone. It reports this through the
    // message, and must not bring the bill back by inserting it again.
    EXPECT_FALSE(UpdateSaleBill(Db(), bill, message));
    EXPECT_EQ(message, QStringLiteral("This Record Has Been Deleted / Does Not Exists...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 0);
}

// Both bills get serial number 1, so a delete that left the type out of any of its conditions
// would damage the return.
TEST_F(SaleStore, DeletingSaleNLeavesReturnNWhole)
{
    QString message;
    SaleBill sale = Bill(QStringLiteral("401"), {Line(2, 10, 2)});
    sale.OrdNo = QStringLiteral("ORD-1");
    SaleBill ret = Bill(QStringLiteral("R401"), {Line(1, 10)}, QStringLiteral("RSL"));
    for (SaleBill* b : {&sale, &ret}) {
        RecomputeSaleBill(*b, SaleSettings());
        ASSERT_TRUE(SaveSaleBill(Db(), *b, message));
        ASSERT_EQ(b->SrNo, 1);
    }
    // 10 plus the sale's 2 pieces. The return names no order.
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 12);
    Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                "RecPayAmount) VALUES (1, 'SAL', 5), (1, 'RSL', 3)"));
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("SAL"), 1));

    DeleteSaleBill(Db(), QStringLiteral("SAL"), 1);

    EXPECT_FALSE(LoadSaleBill(Db(), QStringLiteral("SAL"), 1));
    EXPECT_TRUE(Ledger(QStringLiteral("SAL"), 1).empty());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalTrn WHERE Type = 'SAL'")), 0);
    // Unlike an update, a delete also removes the settlements of the bill. The row for RSL with
    // the same serial number stays, as the last check shows.
    EXPECT_FALSE(BillHasSettlements(Db(), QStringLiteral("SAL"), 1));
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 10);

    const auto stored = LoadSaleBill(Db(), QStringLiteral("RSL"), 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Lines.size(), 1u);
    EXPECT_EQ(Ledger(QStringLiteral("RSL"), 1),
              (Rows{{kParty, kSaleBook, 0, 10}, {kSaleBook, kParty, 10, 0}}));
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("RSL"), 1));
}

TEST_F(SaleStore, AnErrorBetweenTheLinesAndTheLedgerLeavesNothingWritten)
{
    QString message;
    // Saved before the trigger exists, so that there is a complete bill for the failing update to
    // work on.
    SaleBill kept = Bill(QStringLiteral("501"), {Line(1, 10, 1)});
    kept.OrdNo = QStringLiteral("ORD-1");
    RecomputeSaleBill(kept, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), kept, message));
    // A TEMP trigger exists only on this connection. In SQLite, ABORT undoes just the failing
    // statement and leaves the transaction open, so the bill, its lines and the order count
    // disappear only if the save rolls back itself.
    Db().Execute(QStringLiteral("CREATE TEMP TRIGGER fail_ledger BEFORE INSERT ON tbl_TrnMan "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    SaleBill bill = Bill(QStringLiteral("502"), {Line(1, 10, 5)});
    bill.OrdNo = QStringLiteral("ORD-1");
    RecomputeSaleBill(bill, SaleSettings());
    EXPECT_THROW(SaveSaleBill(Db(), bill, message), DbError);
    // After a failed save the bill must not keep a serial number, or the caller could take it for
    // a stored one.
    EXPECT_EQ(bill.SrNo, 0);

    // Two lines with 10 pieces in place of one line with 1. A half-finished update would show as
    // two rows, or as 20 completed instead of 11.
    kept.Lines = {Line(9, 10, 9), Line(1, 1, 1)};
    RecomputeSaleBill(kept, SaleSettings());
    EXPECT_THROW(UpdateSaleBill(Db(), kept, message), DbError);

    // No transaction may stay open after the two failures, or later work on this connection would
    // end up inside it.
    EXPECT_EQ(Db().TransLevel(), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalTrn")), 1);
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1),
              (Rows{{kParty, kSaleBook, 10, 0}, {kSaleBook, kParty, 0, 10}}));
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 11);
}

TEST_F(SaleStore, TwoPcsSavingAtOnceGetDifferentSerialNumbers)
{
    constexpr int kEach = 25;
    // Each thread opens its own connection and fills its own vector, so no lock is needed here.
    // The prefix keeps the bill numbers apart, because a number used twice would be refused for
    // that reason alone.
    auto save = [this](QString prefix, std::vector<qlonglong>* numbers) {
        std::shared_ptr<Connection> pc = OtherPc();
        for (int i = 0; i < kEach; ++i) {
            SaleBill b = Bill(prefix + QString::number(i), {Line(1, 10)});
            RecomputeSaleBill(b, SaleSettings());
            QString message;
            // A refused save adds nothing to the vector. It shows up in the size check after the
            // threads have ended.
            if (SaveSaleBill(*pc, b, message))
                numbers->push_back(b.SrNo);
        }
    };
    std::vector<qlonglong> a, b;
    std::thread first(save, QStringLiteral("A"), &a);
    std::thread second(save, QStringLiteral("B"), &b);
    // Both threads must be finished before the vectors are read.
    first.join();
    second.join();
    // An ASSERT, because the loop below indexes 50 entries and must not run on a shorter list.
    ASSERT_EQ(a.size() + b.size(), size_t(2 * kEach));
    std::vector<qlonglong> all = a;
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    // Once sorted, the numbers must be exactly 1 to 50, which rules out both duplicates and gaps.
    for (int i = 0; i < 2 * kEach; ++i)
        EXPECT_EQ(all[size_t(i)], i + 1);
    // 50 bills with two rows each, the party's and the sale book's.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type = 'SAL'")),
              4 * kEach);
}

TEST_F(SaleStore, AReadLoginCannotSaveUpdateOrDelete)
{
    QString message;
    SaleBill stored = Bill(QStringLiteral("601"), {Line(1, 10)});
    RecomputeSaleBill(stored, SaleSettings());
    ASSERT_TRUE(SaveSaleBill(Db(), stored, message));

    std::shared_ptr<Connection> reader = OtherPc(true);
    SaleBill bill = Bill(QStringLiteral("602"), {Line(1, 10)});
    RecomputeSaleBill(bill, SaleSettings());
    // Missing rights arrive as an exception, not as false with a message like the entry rules. The
    // text matters too, so a plain EXPECT_THROW isn't enough, and ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        SaveSaleBill(*reader, bill, message);
        ADD_FAILURE() << "a Read login saved a bill";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(),
                  QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    }
    stored.Lines = {Line(2, 10)};
    EXPECT_THROW(UpdateSaleBill(*reader, stored, message), DbError);
    EXPECT_THROW(DeleteSaleBill(*reader, QStringLiteral("SAL"), 1), DbError);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalTrn")), 1);
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1).size(), 2u);
}

// A few hundred bills of every shape: each one balances and its party row carries its total.
TEST_F(SaleStore, GeneratedBillsAllBalance)
{
    // The fixed seed gives the same bills on every run, so a failure can be repeated.
    QRandomGenerator random(20240610);
    // bounded(1.0) stays below 1, so before rounding a value can equal low but not high.
    auto pick = [&random](double low, double high) {
        return low + (high - low) * random.bounded(1.0);
    };
    QString message;
    int saved = 0;
    // One outer transaction around all the saves, so each save has to work nested inside a
    // transaction it didn't start.
    Db().BeginTrans();
    for (int n = 0; n < 300; ++n) {
        SaleBill b = Bill(QStringLiteral("G%1").arg(n), {},
                          random.bounded(4) == 0 ? QStringLiteral("RSL") : QStringLiteral("SAL"));
        const int lines = 1 + int(random.bounded(8));
        // Quantities and rates have three decimals, so the line amounts are rarely whole and the
        // rounding gets real work. About a third of the lines have a discount of up to 10%.
        for (int i = 0; i < lines; ++i)
            b.Lines.push_back(Discounted(std::round(pick(0, 500) * 1000) / 1000,
                                         std::round(pick(1, 400) * 1000) / 1000,
                                         random.bounded(3) == 0 ? std::round(pick(0, 10)) : 0));
        b.FreightAmt = random.bounded(2) ? std::round(pick(0, 300) * 100) / 100 : 0;
        b.DisPer = random.bounded(3) == 0 ? std::round(pick(0, 8) * 100) / 100 : 0;
        b.AddLess = random.bounded(3) == 0 ? std::round(pick(-50, 50) * 100) / 100 : 0;
        if (random.bounded(2))
            b.VAT = {kVatAccount, std::round(pick(0, 12.5) * 100) / 100, 0};
        if (random.bounded(3) == 0)
            b.VATADD = {kAVatAccount, std::round(pick(0, 2.5) * 100) / 100, 0};
        if (random.bounded(5) == 0)
            b.SalesTax = {kSalesTaxAccount, 4, 0};
        SaleSettings settings;
        settings.SaleExcSTDisOnPer =
            random.bounded(4) == 0 ? QStringLiteral("NO") : QStringLiteral("YES");
        settings.VatCountWithFreight =
            random.bounded(2) ? QStringLiteral("YES") : QStringLiteral("NO");
        // Replaces any VAT rate chosen above with a fixed amount and a zero rate. It has to come
        // after the setting is drawn and before the bill is recomputed.
        if (settings.SaleExcSTDisOnPer == QLatin1String("NO"))
            b.VAT = {kVatAccount, 0, std::round(pick(0, 90) * 100) / 100};
        RecomputeSaleBill(b, settings);
        ASSERT_TRUE(SaveSaleBill(Db(), b, message)) << message.toStdString();
        ++saved;
    }
    Db().CommitTrans();

    // Joined on type and serial number, as a sale and a return can share the number. The total
    // repeats on each ledger row of a bill, so max just picks that one value.
    const QList<QVariantMap> vouchers = ReadRows(
        Db(), QStringLiteral("SELECT tbl_TrnMan.Type, tbl_TrnMan.SrNo, sum(Damt) AS D, "
                             "sum(Camt) AS C, max(tbl_SalMan.InvoiceAmt) AS Total, count(*) AS N "
                             "FROM tbl_TrnMan JOIN tbl_SalMan ON tbl_SalMan.Type = tbl_TrnMan.Type "
                             "AND tbl_SalMan.SrNo = tbl_TrnMan.SrNo GROUP BY tbl_TrnMan.Type, "
                             "tbl_TrnMan.SrNo"));
    // A bill whose ledger rows were missing would drop out of the join and make this count too
    // small.
    ASSERT_EQ(vouchers.size(), saved);
    for (const QVariantMap& v : vouchers) {
        const double d = v.value(QStringLiteral("D")).toDouble();
        const double c = v.value(QStringLiteral("C")).toDouble();
        const double total = v.value(QStringLiteral("Total")).toDouble();
        // The sums are floating-point, so they are compared with a small tolerance instead of
        // exactly.
        EXPECT_NEAR(d, c, 1e-6) << v.value(QStringLiteral("Type")).toString().toStdString()
                                << v.value(QStringLiteral("SrNo")).toLongLong();
        // The party's row is the debit side of a sale and the credit side of a return. Since both
        // sides were just found equal, comparing the debit sum with the total covers both types.
        EXPECT_NEAR(d, total, 1e-6);
    }
}

} // namespace
