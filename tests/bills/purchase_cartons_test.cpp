// Weaving purchase bills on the purchase store: yarn cartons for lines, the excise duties in the
// ledger, the order's net weight, and the carton checks across the mill.
#include "SaleFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/PurchaseLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/globals/Results.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace yarn_purchase {

using Rows = std::vector<LedgerRow>;

// The account the tests put in bill.Excise, named after the "Excise (BED)" wording of the store's
// message. It is the same number as kExciseAccount, so a row posted to one is a row posted to the
// other.
constexpr qlonglong kBedAccount = kExciseAccount;

// Works out the net weight and amount from the weights given: gross 25.5 less tare 0.5 is 25, and
// at 180 that is 4500. The denier, the S twist and the 12 cheeses are checked as literals when the
// ledger cases read a line back, so changing them here breaks that test.
PurchaseLine Carton(const QString& cartonNo, double gross, double tare, double rate)
{
    PurchaseLine line{.ItemCode = 2, .Pieces = 1, .Rate = rate};
    line.YarnBase = QStringLiteral("POLY");
    line.Denier = QStringLiteral("80/72");
    line.LotNo = QStringLiteral("L-9");
    line.Grade = QStringLiteral("AA");
    line.SorZ = QStringLiteral("S");
    line.CartonNo = cartonNo;
    line.Cheese = 12;
    line.GrossWt = gross;
    line.TareWt = tare;
    line.Quantity = gross - tare;
    line.Amount = PurchaseLineAmount(line.Quantity, rate);
    return line;
}

// A weaving bill dated 10-Jun-2024 from kParty into the purchase book; its sub-total from the
// lines, its total from its parts, as the form leaves them.
PurchaseBill YarnBill(const QString& billNo, std::vector<PurchaseLine> lines,
                      const QString& type = QStringLiteral("PUR"))
{
    // BasicAmt and InvoiceAmt are not worked out here. Callers first add taxes, freight or an
    // order number, then run Total or Saved, because the total depends on those parts.
    PurchaseBill bill;
    // Marks the bill as one whose lines are cartons. The flag must survive storage, as the ledger
    // cases expect it to be set on the loaded bill.
    bill.Cartons = true;
    bill.Type = type;
    bill.Date = QDate(2024, 6, 10);
    for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
        *date = bill.Date;
    bill.BVno = billNo;
    bill.AccCode = kParty;
    bill.BookCode = kPurchaseBook;
    bill.Lines = std::move(lines);
    return bill;
}

// Sets the sub-total first, since the invoice total is built on it: 50,000 with duties of 4000 and
// 400 and VAT of 2000 and 500 gives 56,900. It sums the line amounts as they stand, so it must run
// again after a line or tax changes.
void Total(PurchaseBill& bill)
{
    double basic = 0;
    for (const PurchaseLine& line : bill.Lines)
        basic += line.Amount;
    bill.BasicAmt = basic;
    bill.InvoiceAmt = PurchaseBillTotal(bill);
}

class Cartons : public SaleFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below already work through Db(). The
        // tables need just the two columns that the tests insert into, and a table that exists is
        // left as it is.
        SaleFixture::SetUp();
        // The mill's carton movements, where this build's company file lacks them.
        for (const char* table : {"tbl_LoomsYarnOpStkCartonWise", "tbl_LoomsYarnIssueEntry",
                                  "tbl_LoomsJbwkYarnIssueTrn", "tbl_LoomsYarnDespChlTrn"})
            Db().Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SrNo INTEGER, CartonNo "
                                        "TEXT)")
                             .arg(QString::fromLatin1(table)));
    }

    // Takes the bill by value and returns the saved copy, which carries the serial number the
    // store gave it; the caller's own object stays without one. EXPECT is used because ASSERT
    // cannot be used in a function that returns a value, so after a refusal the test goes on.
    PurchaseBill Saved(PurchaseBill bill)
    {
        Total(bill);
        QString message;
        EXPECT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
        return bill;
    }
};

// One bill with the total and ledger it must produce. Each row reads account, opposite account,
// debit, credit, and the whole list is compared, so the order of the rows counts as well as their
// amounts.
struct LedgerCase
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<PurchaseBill()> make;
    double total;
    Rows ledger;
};

const std::vector<LedgerCase>& LedgerCases()
{
    static const std::vector<LedgerCase> cases = {
        {"VatOnlyPostsThreeRows",
         [] {
             PurchaseBill b = YarnBill("Y-1", {Carton("1041", 25.5, 0.5, 180)}); // 4500
             // A tax is given as account, rate and amount. The amount is typed in, not derived: 4
             // % of 4500 is 180, which makes the total 4680.
             b.VAT = {kVatAccount, 4, 180};
             return b;
         },
         4680,
         {{kParty, kPurchaseBook, 0, 4680},
          {kPurchaseBook, kParty, 4500, 0},
          {kVatAccount, kParty, 180, 0}}},
        {"WithoutTaxesPostsTwoRows",
         [] { return YarnBill("Y-2", {Carton("1042", 25.5, 0.5, 180)}); },
         4500,
         {{kParty, kPurchaseBook, 0, 4500}, {kPurchaseBook, kParty, 4500, 0}}},
        {"DutiesAndVatOnFiftyThousand",
         [] {
             PurchaseBill b = YarnBill("Y-3", {Carton("2001", 250, 0, 200)}); // 50,000
             // Each tax with an account of its own gets its own debit row, leaving the bare
             // sub-total in the book: 56,500 less 4000, 2000 and 500 is 50,000.
             b.Excise = {kBedAccount, 8, 4000};
             b.VAT = {kVatAccount, 4, 2000};
             b.VATADD = {kAVatAccount, 1, 500};
             return b;
         },
         56500,
         {{kParty, kPurchaseBook, 0, 56500},
          {kPurchaseBook, kParty, 50000, 0},
          {kBedAccount, kParty, 4000, 0},
          {kVatAccount, kParty, 2000, 0},
          {kAVatAccount, kParty, 500, 0}}},
        {"AdditionalDutyOctroiAndFreightStayInTheBook",
         [] {
             PurchaseBill b = YarnBill("Y-4", {Carton("2002", 250, 0, 200)});
             b.Excise = {kBedAccount, 8, 4000};
             // Account 0 means this duty, 10 % of the 4000 excise, has no row of its own. Its 400
             // stays in the purchase book: 56,900 less 4000, 2000 and 500 is 50,400. The cash case
             // below shows the same for octroi and freight.
             b.ExciseAED = {0, 10, 400};
             b.VAT = {kVatAccount, 4, 2000};
             b.VATADD = {kAVatAccount, 1, 500};
             return b;
         },
         56900,
         {{kParty, kPurchaseBook, 0, 56900},
          {kPurchaseBook, kParty, 50400, 0},
          {kBedAccount, kParty, 4000, 0},
          {kVatAccount, kParty, 2000, 0},
          {kAVatAccount, kParty, 500, 0}}},
        {"CashBillFromTheCashAccount",
         [] {
             PurchaseBill b = YarnBill("Y-5", {Carton("3001", 10, 0, 101.25)}); // 1012.50
             b.AccCode = kCash;
             // 1012.50 with 10 octroi and 20 freight is 1042.50, rounded to 1043. No tax row takes
             // a share, so the book is debited the full 1043 and the rounding lands there too.
             b.OctroiAmt = 10;
             b.FreightAmt = 20;
             return b;
         },
         1043, // 1042.50, halves away from zero
         {{kCash, kPurchaseBook, 0, 1043}, {kPurchaseBook, kCash, 1043, 0}}},
    };
    return cases;
}

class CartonLedger : public Cartons, public ::testing::WithParamInterface<LedgerCase>
{
};

// Runs each case through save, load and update. The ledger is compared after the save and again
// after the update, so a field lost in loading that affects posting shows up as a changed row.
TEST_P(CartonLedger, SavedAndReadBackWithExactRows)
{
    const LedgerCase& c = GetParam();
    PurchaseBill bill = Saved(c.make());
    EXPECT_DOUBLE_EQ(bill.InvoiceAmt, c.total);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), bill.SrNo), c.ledger);

    // The literal 1 relies on each case starting with no purchase bills, so that the one it saves
    // takes the first number.
    const std::optional<PurchaseBill> stored = LoadPurchaseBill(Db(), QStringLiteral("PUR"), 1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Cartons);
    EXPECT_DOUBLE_EQ(stored->InvoiceAmt, c.total);
    EXPECT_EQ(stored->Excise.Code, bill.Excise.Code);
    EXPECT_DOUBLE_EQ(stored->Excise.Amt, bill.Excise.Amt);
    EXPECT_DOUBLE_EQ(stored->ExciseAED.Amt, bill.ExciseAED.Amt);
    EXPECT_DOUBLE_EQ(stored->OctroiAmt, bill.OctroiAmt);
    // Stops the test here if the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(stored->Lines.size(), 1u);
    const PurchaseLine& line = stored->Lines.front();
    const PurchaseLine& typed = bill.Lines.front();
    EXPECT_EQ(line.CartonNo, typed.CartonNo);
    EXPECT_EQ(line.Denier, QStringLiteral("80/72"));
    EXPECT_EQ(line.SorZ, QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(line.GrossWt, typed.GrossWt);
    EXPECT_DOUBLE_EQ(line.TareWt, typed.TareWt);
    EXPECT_DOUBLE_EQ(line.Quantity, typed.Quantity);
    EXPECT_DOUBLE_EQ(line.Amount, typed.Amount);
    EXPECT_DOUBLE_EQ(line.Cheese, 12);

    // A stored bill with duties rewrites to the same rows.
    PurchaseBill again = *stored;
    QString message;
    // The carton is already stored under this bill, so a successful update also shows that the
    // duplicate check leaves out the bill's own lines.
    ASSERT_TRUE(UpdatePurchaseBill(Db(), again, message)) << message.toStdString();
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1), c.ledger);
}

INSTANTIATE_TEST_SUITE_P(Bills, CartonLedger, ::testing::ValuesIn(LedgerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cartons, NetWeightTimesRateAndTheDutiesRoundAsTheBillDoes)
{
    const PurchaseLine line = Carton("1", 25.5, 0.5, 180);
    EXPECT_DOUBLE_EQ(line.Quantity, 25.0);
    EXPECT_DOUBLE_EQ(line.Amount, 4500.0);
    // The tax rounds a half to the even rupee, 12.50 to 12, while the bill total rounds a half
    // away from zero, 1042.50 to 1043. The two rules must not be merged.
    EXPECT_DOUBLE_EQ(PurchaseTaxAmount(1250, 1), 12); // 12.50, half to even
    PurchaseBill bill = YarnBill("R", {line});
    // Set by hand instead of through Total, to give round figures: 1000 less the discount of 100
    // is 900, and the flag adds the freight of 50 to make 950.
    bill.BasicAmt = 1000;
    bill.DisAmt = 100;
    bill.FreightAmt = 50;
    EXPECT_DOUBLE_EQ(PurchaseVatBase(bill, false), 900);
    EXPECT_DOUBLE_EQ(PurchaseVatBase(bill, true), 950);
}

TEST_F(Cartons, AReturnPostsTheOtherSidesAndNeedsTheCartonInStock)
{
    Saved(YarnBill("P-1", {Carton("5001", 10, 0, 100), Carton("5002", 10, 0, 100)}));
    // Puts 5002 in the issue table, so it has been bought but is no longer in stock. 5001 stays
    // available for the return that must succeed.
    Db().Execute(
        QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, CartonNo) VALUES (1, '5002')"));

    PurchaseBill gone = YarnBill("R-1", {Carton("5002", 10, 0, 100)}, QStringLiteral("RPR"));
    Total(gone);
    QString message;
    EXPECT_FALSE(SavePurchaseBill(Db(), gone, message));
    EXPECT_EQ(message, QStringLiteral("This Carton No. Already Issued / Returned...\r\n\n"));

    PurchaseBill back = YarnBill("R-2", {Carton("5001", 10, 0, 100)}, QStringLiteral("RPR"));
    back.VAT = {kVatAccount, 4, 40};
    Total(back);
    ASSERT_TRUE(SavePurchaseBill(Db(), back, message)) << message.toStdString();
    // A return debits the party and credits the book and VAT, the reverse of a purchase. It is
    // number 1 although a purchase 1 exists, since each type is numbered separately and the
    // refused return used up no number.
    EXPECT_EQ(Ledger(QStringLiteral("RPR"), 1), (Rows{{kParty, kPurchaseBook, 1040, 0},
                                                      {kPurchaseBook, kParty, 0, 1000},
                                                      {kVatAccount, kParty, 0, 40}}));
    // Rewriting the return keeps its own carton.
    ASSERT_TRUE(UpdatePurchaseBill(Db(), back, message)) << message.toStdString();
    // No carton goes back twice.
    PurchaseBill twice = YarnBill("R-3", {Carton("5001", 10, 0, 100)}, QStringLiteral("RPR"));
    Total(twice);
    // 5001 now stands on return R-2, so a second return of it is refused as a duplicate, with a
    // different message from that of an issued carton.
    EXPECT_FALSE(SavePurchaseBill(Db(), twice, message));
    EXPECT_TRUE(message.contains(QStringLiteral("Already Exists In Purchase / Return Entry")));
}

TEST_F(Cartons, TheLineChecksAreReportedTogetherBeforeTheHeader)
{
    Db().Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsYarnOpStkCartonWise (SrNo, CartonNo) VALUES (1, 'OP-1')"));
    Db().Execute(QStringLiteral(
        "INSERT INTO tbl_LoomsJbwkYarnIssueTrn (SrNo, CartonNo) VALUES (1, 'JW-1')"));
    Saved(YarnBill("P-1", {Carton("BOUGHT", 10, 0, 100)}));

    // A line left at its defaults fails four checks at once: item, carton number, net weight and
    // amount. Those messages carry the row number.
    PurchaseLine empty;
    // Rows 2 to 4 each clash with one of the places filled above: opening stock, jobwork issue and
    // purchase. Rows 5 and 6 share a number, and each of them reports it, so the grid message
    // comes twice.
    PurchaseBill bill =
        YarnBill("", {empty, Carton("OP-1", 1, 0, 1), Carton("JW-1", 1, 0, 1),
                      Carton("BOUGHT", 1, 0, 1), Carton("D", 1, 0, 1), Carton("D", 1, 0, 1)});
    bill.AccCode = 0; // header failures are not reached
    Total(bill);
    QString message;
    EXPECT_FALSE(SavePurchaseBill(Db(), bill, message));
    EXPECT_EQ(message, QStringLiteral("Item Not Entered...  Row No. = 1\r\n\n"
                                      "Carton No. Not Entered...  Row No. = 1\r\n\n"
                                      "Net Wt. Not Entered...  Row No. = 1\r\n\n"
                                      "Item Amount Not Entered...  Row No. = 1\r\n\n"
                                      "This Carton No. Already Exists In Opening Entry...\r\n\n"
                                      "This Carton No. Already Exists In Yarn Issue Entry "
                                      "(Jobwork)...\r\n\n"
                                      "This Carton No. Already Exists In Purchase / Return "
                                      "Entry...\r\n\n"
                                      "This Carton No. Already Exists (In the Grid)...\r\n\n"
                                      "This Carton No. Already Exists (In the Grid)...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 1);

    // Good lines: the header is checked, the duties' accounts and the additional VAT's included.
    PurchaseBill header = YarnBill("", {Carton("NEW", 1, 0, 1)});
    // The amounts are set while the account codes stay empty, which is what the header check
    // objects to. The additional VAT is reported under the plain "VAT Account" message.
    header.Excise.Amt = 5;
    header.ExciseSED.Amt = 5;
    header.VATADD.Amt = 5;
    header.InvDocumentTypeCode = 0;
    Total(header);
    EXPECT_FALSE(SavePurchaseBill(Db(), header, message));
    EXPECT_EQ(message, QStringLiteral("Bill No. Not Entered...\r\n\n"
                                      "Document Type Not Entered...\r\n\n"
                                      "Excise (BED) Account Not Entered...\r\n\n"
                                      "Excise (SED) Account Not Entered...\r\n\n"
                                      "VAT Account Not Entered...\r\n\n"));
}

TEST_F(Cartons, ACartonThatLeftTheStockLocksItsBill)
{
    PurchaseBill bill = Saved(YarnBill("P-1", {Carton("7001", 10, 0, 100)}));
    PurchaseBill other = Saved(YarnBill("P-2", {Carton("7002", 10, 0, 100)}));
    Db().Execute(
        QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, CartonNo) VALUES (1, '7001')"));

    QString message;
    EXPECT_FALSE(DeletePurchaseBill(Db(), QStringLiteral("PUR"), bill.SrNo, message));
    EXPECT_EQ(message, QStringLiteral("Deletion Denied...\r\n\nThis Carton No. Already Exists In "
                                      "Yarn Issue Entry...\r\n\n"));
    // The stored carton 7001 has left the stock, so a change that would drop it from its bill is
    // refused, even though the new number 7009 is unused.
    PurchaseBill renumbered = bill;
    renumbered.Lines.front().CartonNo = QStringLiteral("7009");
    EXPECT_FALSE(UpdatePurchaseBill(Db(), renumbered, message));
    EXPECT_EQ(message, QStringLiteral("This Carton No. Already Issued / Returned...\r\n\n"));
    // Its weight may still be mended under the same number.
    PurchaseBill mended = bill;
    mended.Lines.front().Rate = 101;
    // Changing the rate does not rework the amount, so 10 x 101 is written by hand before Total
    // adds up the lines.
    mended.Lines.front().Amount = 1010;
    Total(mended);
    EXPECT_TRUE(UpdatePurchaseBill(Db(), mended, message)) << message.toStdString();

    // A carton named by a return bill locks its purchase too.
    Saved(YarnBill("R-1", {Carton("7002", 10, 0, 100)}, QStringLiteral("RPR")));
    EXPECT_FALSE(DeletePurchaseBill(Db(), QStringLiteral("PUR"), other.SrNo, message));
    EXPECT_EQ(message, QStringLiteral("Deletion Denied...\r\n\nThis Carton No. Already Issued / "
                                      "Returned...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 2);

    // The return itself may go, and then its purchase.
    EXPECT_TRUE(DeletePurchaseBill(Db(), QStringLiteral("RPR"), 1, message));
    // The order matters: this same deletion was refused above while the return still named carton
    // 7002.
    EXPECT_TRUE(DeletePurchaseBill(Db(), QStringLiteral("PUR"), other.SrNo, message));
    EXPECT_TRUE(Ledger(QStringLiteral("PUR"), other.SrNo).empty());
}

// A return numbered as a purchase it did not come from: each bill's cartons are its own. The return
// is rewritten although its carton came on another purchase, and the purchase of its number, whose
// carton is in stock, is rewritten and deleted although the return's carton has left.
TEST_F(Cartons, APurchaseAndAReturnOfOneNumberEachKeepTheirOwnCartons)
{
    PurchaseBill first = Saved(YarnBill("P-1", {Carton("8001", 10, 0, 100)}));
    Saved(YarnBill("P-2", {Carton("8002", 10, 0, 100), Carton("8003", 10, 0, 100)}));
    PurchaseBill back = Saved(YarnBill("R-1", {Carton("8002", 10, 0, 100)}, QStringLiteral("RPR")));
    // The test depends on both bills having number 1 under different types. Without that clash the
    // steps below would prove nothing, so it stops here.
    ASSERT_EQ(first.SrNo, 1);
    ASSERT_EQ(back.SrNo, 1);

    QString message;
    back.Lines.front().Rate = 101;
    back.Lines.front().Amount = 1010;
    Total(back);
    EXPECT_TRUE(UpdatePurchaseBill(Db(), back, message)) << message.toStdString();
    first.Lines.front().Rate = 102;
    first.Lines.front().Amount = 1020;
    Total(first);
    EXPECT_TRUE(UpdatePurchaseBill(Db(), first, message)) << message.toStdString();
    EXPECT_TRUE(DeletePurchaseBill(Db(), QStringLiteral("PUR"), 1, message))
        << message.toStdString();
    // The return's line must outlive the deletion of purchase 1. Lines belong to a type and number
    // together; deleting by number alone would take this one as well. The rate of 101 shows that
    // its update was stored.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn WHERE Type = 'RPR' AND SrNo = "
                                   "1 AND CartonNo = '8002' AND Rate = 101")),
              1);
}

TEST_F(Cartons, TheOrderCountsTheNetWeightThroughSaveUpdateAndDelete)
{
    ASSERT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 10);
    // Net weights are 100.5 - 0.05 = 100.45 and 23, together 123.45, on top of the 10 the order
    // already has.
    PurchaseBill bill =
        YarnBill("O-1", {Carton("8001", 100.5, 0.05, 10), Carton("8002", 23, 0, 10)});
    bill.OrdNo = QStringLiteral("ORD-1");
    bill = Saved(bill);
    EXPECT_NEAR(Completed(QStringLiteral("ORD-1")), 10 + 123.45, 1e-9);

    bill.Lines.pop_back();
    Total(bill);
    QString message;
    // The update must take off the bill's old weight before adding the new. Adding alone would
    // leave 10 + 123.45 + 100.45 instead of 110.45.
    ASSERT_TRUE(UpdatePurchaseBill(Db(), bill, message)) << message.toStdString();
    EXPECT_NEAR(Completed(QStringLiteral("ORD-1")), 10 + 100.45, 1e-9);

    ASSERT_TRUE(DeletePurchaseBill(Db(), QStringLiteral("PUR"), bill.SrNo, message));
    EXPECT_NEAR(Completed(QStringLiteral("ORD-1")), 10, 1e-9);
}

TEST_F(Cartons, TwoPcsCannotBuyOneCarton)
{
    std::shared_ptr<Connection> other = OtherPc();
    PurchaseBill first = YarnBill("A-1", {Carton("9001", 10, 0, 100)});
    PurchaseBill second = YarnBill("B-1", {Carton("9001", 10, 0, 100)});
    // The party and bill number differ from the first bill's, so the carton is the only thing the
    // two share and the only reason for a refusal.
    second.AccCode = kParty2;
    Total(first);
    Total(second);
    QString message;
    ASSERT_TRUE(SavePurchaseBill(Db(), first, message));
    EXPECT_FALSE(SavePurchaseBill(*other, second, message));
    EXPECT_EQ(message,
              QStringLiteral("This Carton No. Already Exists In Purchase / Return Entry...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn WHERE CartonNo = '9001'")), 1);
}

TEST_F(Cartons, AnInjectedErrorOrAReadLoginWritesNothing)
{
    PurchaseBill bill = YarnBill("E-1", {Carton("9101", 10, 0, 100)});
    bill.OrdNo = QStringLiteral("ORD-1");
    Total(bill);
    QString message;
    // A broken rule returns false with a message, but a database failure throws. Here the
    // connection with the read login cannot write.
    EXPECT_THROW(SavePurchaseBill(*OtherPc(true), bill, message), DbError);
    // The bill names ORD-1, so saving it updates the order book and sets off this trigger. A
    // temporary trigger exists only on the connection that made it.
    Db().Execute(QStringLiteral("CREATE TEMP TRIGGER fail_order BEFORE UPDATE ON tbl_OrderBook "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(SavePurchaseBill(Db(), bill, message), DbError);
    // Level 0 shows that the failed save left no transaction open. The empty tables and the
    // unchanged order below show that everything it had written was rolled back.
    EXPECT_EQ(Db().TransLevel(), 0);
    for (const char* table : {"tbl_PurMan", "tbl_PurTrn"})
        EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table)), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type = 'PUR'")), 0);
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 10);
}

// Weaving bills of every kind and shape: each balances and its party row carries its total.
TEST_F(Cartons, EveryGeneratedBillBalances)
{
    // The fixed seed gives the same 300 bills on each run, so a failing bill number can be
    // reproduced.
    QRandomGenerator random(23);
    const QString types[] = {QStringLiteral("PUR"), QStringLiteral("GPR")};
    // Makes a tax whose amount agrees with its rate. About one in three has rate 0; the others run
    // from 0.00 to 14.99 %.
    auto maybe = [&random](qlonglong account, double base) {
        const double per = random.bounded(3) == 0 ? 0 : random.bounded(1500) / 100.0;
        return BillTax{account, per, PurchaseTaxAmount(base, per)};
    };
    // Counts on across all the bills, since a repeated carton number would be refused as a
    // duplicate.
    int carton = 0;
    for (int i = 0; i < 300; ++i) {
        std::vector<PurchaseLine> lines;
        for (int n = 1 + random.bounded(4); n > 0; --n) {
            // Gross lies between 1 and 60.999 and tare stays below a tenth of it: for 25.5 it is
            // at most 2.549. The net weight is therefore always above zero, as the line check
            // requires.
            const double gross = 1 + random.bounded(60000) / 1000.0;
            lines.push_back(Carton(QString::number(++carton), gross,
                                   random.bounded(int(gross * 100)) / 1000.0,
                                   1 + random.bounded(40000) / 100.0));
        }
        PurchaseBill bill = YarnBill(QStringLiteral("G%1").arg(i), lines, types[i % 2]);
        // Needed first for the sub-total that the taxes are worked on. The invoice total it sets
        // is still without them and is worked out again once all the parts are in.
        Total(bill);
        bill.Excise = maybe(kBedAccount, bill.BasicAmt);
        bill.ExciseSED = maybe(kSalesTaxAccount, bill.BasicAmt);
        bill.ExciseAED = maybe(0, bill.Excise.Amt + bill.ExciseSED.Amt);
        bill.VAT = maybe(kVatAccount, bill.BasicAmt);
        bill.VATADD = maybe(kAVatAccount, bill.BasicAmt);
        bill.OctroiAmt = random.bounded(10000) / 100.0;
        bill.FreightAmt = random.bounded(10000) / 100.0;
        bill.DisAmt = random.bounded(5000) / 100.0;
        bill.InvoiceAmt = PurchaseBillTotal(bill);
        QString message;
        ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();

        const Rows rows = Ledger(bill.Type, bill.SrNo);
        double debit = 0, credit = 0;
        for (const auto& [account, against, d, c] : rows) {
            debit += d;
            credit += c;
        }
        EXPECT_NEAR(debit, credit, 0.001) << "bill " << i;
        // The party's row comes first, and for both types used here its credit is the whole
        // invoice total.
        const auto& [account, against, d, c] = rows.front();
        EXPECT_EQ(account, kParty);
        EXPECT_DOUBLE_EQ(c, bill.InvoiceAmt) << i;
    }
}

} // namespace yarn_purchase
