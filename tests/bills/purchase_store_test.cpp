// Saving, reading back, rewriting and deleting purchase bills, with their exact ledger rows.
#include "SaleFixture.h"

#include "bills/common/BillRows.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/PurchaseLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

// Amount comes from PurchaseLineAmount, so a test line can't disagree with its own quantity and
// rate. Item code 1 is the item read back as GREY POPLIN in the table test.
PurchaseLine PLine(double quantity, double rate, double pieces = 0)
{
    return PurchaseLine{.ItemCode = 1,
                        .Pieces = pieces,
                        .Quantity = quantity,
                        .Rate = rate,
                        .Amount = PurchaseLineAmount(quantity, rate)};
}

// A bill dated 10-Jun-2024 from kParty into the purchase book, its sub-total from the lines and
// its taxes from their rates, as the form leaves them.
PurchaseBill PBill(const QString& billNo, std::vector<PurchaseLine> lines,
                   const QString& type = QStringLiteral("PUR"))
{
    // Amounts and SrNo are left as the struct has them. A caller sets accounts and tax rates next
    // and then runs Total; a bill saved without that step would lack its sub-total and total.
    PurchaseBill bill;
    bill.Type = type;
    bill.Date = QDate(2024, 6, 10);
    bill.LRDt = bill.Date;
    bill.BVno = billNo;
    bill.AccCode = kParty;
    // The GPR type is booked to an expense account instead of the purchase book, so its second
    // ledger row names kExpenseAccount.
    bill.BookCode = type == QLatin1String("GPR") ? kExpenseAccount : kPurchaseBook;
    bill.Lines = std::move(lines);
    return bill;
}

// Call it after the lines and tax rates are set, and again after changing them. The order matters:
// the taxes are taken from BasicAmt, and the total from both. For 100 x 100 with TDS 2, VAT 4 and
// VATADD 1, the sub-total is 10000, the taxes are 200, 400 and 100, and the total is 10000 + 400 +
// 100 - 200 = 10300. A tax with a rate of 0 keeps the amount it already has.
void Total(PurchaseBill& bill)
{
    double basic = 0;
    for (const PurchaseLine& line : bill.Lines)
        basic += line.Amount;
    bill.BasicAmt = basic;
    for (BillTax* tax : {&bill.TDS, &bill.VAT, &bill.VATADD})
        if (tax->Per != 0)
            tax->Amt = PurchaseTaxAmount(bill.BasicAmt, tax->Per);
    bill.InvoiceAmt = PurchaseBillTotal(bill);
}

// The bill is built by a function, so a test gets its own copy to total and save. The total and
// ledger rows are worked out by hand, not taken from the code under test. A row reads account,
// opposite account, debit, credit, and the vector comparison makes row order count.
struct BillCase
{
    const char* name;
    std::function<PurchaseBill()> make;
    double total;
    Rows ledger;
};

const std::vector<BillCase>& Cases()
{
    // Built on the first call and shared afterwards, which is why the reference handed out stays
    // valid.
    static const std::vector<BillCase> cases = {
        {"PurchaseWithTdsVatAndAdditionalVat",
         [] {
             // The debits are 10000 + 400 + 100 = 10500, and the credits are 10300 for the party
             // plus 200 TDS. TDS lowers what the party is owed, so it stands on the party's side.
             PurchaseBill b = PBill("S-101", {PLine(100, 100, 10)});
             b.AgentCode = kAgent;
             b.TDS = {kTdsAccount, 2, 0};     // 200
             b.VAT = {kVatAccount, 4, 0};     // 400
             b.VATADD = {kAVatAccount, 1, 0}; // 100
             return b;
         },
         10300,
         {{kParty, kPurchaseBook, 0, 10300},
          {kPurchaseBook, kParty, 10000, 0},
          {kTdsAccount, kParty, 0, 200},
          {kVatAccount, kParty, 400, 0},
          {kAVatAccount, kParty, 100, 0}}},
        {"CashPurchaseWithoutTaxesPostsTwoRows",
         [] {
             // 2.5 x 10 + 1 x 75.5 = 100.50. The book row carries the rounded 101 and not the
             // sub-total, otherwise the two rows would differ by 0.50. Taxes that are not set post
             // no row.
             PurchaseBill b = PBill("C-1", {PLine(2.5, 10), PLine(1, 75.5)});
             b.AccCode = kCash;
             return b;
         },
         101, // 100.50, halves away from zero
         {{kCash, kPurchaseBook, 0, 101}, {kPurchaseBook, kCash, 101, 0}}},
        {"GeneralPurchaseWithTdsFreightAndDiscount",
         [] {
             // The total is 1000 + 40 + 10 + 50 - 30 - 20 = 1050. Freight and discount get no rows
             // of their own: the book takes 1000 + 50 - 30 = 1020, and both sides come to 1070.
             PurchaseBill b = PBill("G-7", {PLine(1, 1000)}, QStringLiteral("GPR"));
             b.TDS = {kTdsAccount, 2, 0};     // 20
             b.VAT = {kVatAccount, 4, 0};     // 40
             b.VATADD = {kAVatAccount, 1, 0}; // 10
             b.FreightAmt = 50;
             b.DisAmt = 30;
             return b;
         },
         1050,
         {{kParty, kExpenseAccount, 0, 1050},
          {kExpenseAccount, kParty, 1020, 0}, // the freight less the discount is in the book
          {kTdsAccount, kParty, 0, 20},
          {kVatAccount, kParty, 40, 0},
          {kAVatAccount, kParty, 10, 0}}},
        {"ReturnPurchasePostsTheOtherSides",
         [] {
             // The same figures as the first case, so the total is again 10300; only debit and
             // credit change places in each row.
             PurchaseBill b = PBill("R-1", {PLine(100, 100)}, QStringLiteral("RPR"));
             b.TDS = {kTdsAccount, 2, 0};
             b.VAT = {kVatAccount, 4, 0};
             b.VATADD = {kAVatAccount, 1, 0};
             return b;
         },
         10300,
         {{kParty, kPurchaseBook, 10300, 0},
          {kPurchaseBook, kParty, 0, 10000},
          {kTdsAccount, kParty, 200, 0},
          {kVatAccount, kParty, 0, 400},
          {kAVatAccount, kParty, 0, 100}}},
        {"VatRoundsToWholeRupeesHalfToEven",
         [] {
             // A tax of 12.50 goes down to 12, while the bill total of 100.50 in the cash case
             // goes up to 101: the two roundings follow different rules and must not be merged.
             PurchaseBill b = PBill("V-1", {PLine(1, 100)});
             b.VAT = {kVatAccount, 12.5, 0}; // 12.50 -> 12
             return b;
         },
         112,
         {{kParty, kPurchaseBook, 0, 112},
          {kPurchaseBook, kParty, 100, 0},
          {kVatAccount, kParty, 12, 0}}},
    };
    return cases;
}

// Adds the BillCase parameter to the shared fixture. The tests expect SrNo 1 for the bill they
// save, so they rely on starting without purchase bills.
class PurchaseBillTable : public SaleFixture, public ::testing::WithParamInterface<BillCase>
{
};

TEST_P(PurchaseBillTable, SavedAndReadBackWithItsLedgerRows)
{
    const BillCase& c = GetParam();
    PurchaseBill bill = c.make();
    Total(bill);
    QString message;
    // An assertion and not an expectation, because the checks below need a saved bill.
    ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
    // Saving writes the new number back into the caller's bill.
    EXPECT_EQ(bill.SrNo, 1);
    EXPECT_EQ(Ledger(bill.Type, 1), c.ledger);
    // The bill number is stored in the InvoiceNo column of the ledger, looked up here on the row
    // of the bill's own party.
    EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceNo FROM tbl_TrnMan WHERE Type = ? AND SrNo = 1 "
                                   "AND AccCode = ?"),
                    {bill.Type, bill.AccCode})
                  .toString(),
              bill.BVno);

    const std::optional<PurchaseBill> stored = LoadPurchaseBill(Db(), bill.Type, 1);
    ASSERT_TRUE(stored);
    // Compared with the hand-worked total, not with bill.InvoiceAmt, so an error in
    // PurchaseBillTotal shows up here too.
    EXPECT_DOUBLE_EQ(stored->InvoiceAmt, c.total);
    EXPECT_EQ(stored->BVno, bill.BVno);
    EXPECT_EQ(stored->Date, bill.Date);
    EXPECT_EQ(stored->AccCode, bill.AccCode);
    EXPECT_EQ(stored->AgentCode, bill.AgentCode);
    EXPECT_EQ(stored->BookCode, bill.BookCode);
    EXPECT_DOUBLE_EQ(stored->BasicAmt, bill.BasicAmt);
    // The three taxes are compared as pairs of pointers, so account, rate and amount are checked
    // for unused taxes as well.
    for (auto [s, b] : {std::pair{&stored->TDS, &bill.TDS}, std::pair{&stored->VAT, &bill.VAT},
                        std::pair{&stored->VATADD, &bill.VATADD}}) {
        EXPECT_DOUBLE_EQ(s->Amt, b->Amt);
        EXPECT_EQ(s->Code, b->Code);
        EXPECT_DOUBLE_EQ(s->Per, b->Per);
    }
    EXPECT_DOUBLE_EQ(stored->FreightAmt, bill.FreightAmt);
    EXPECT_DOUBLE_EQ(stored->DisAmt, bill.DisAmt);
    ASSERT_EQ(stored->Lines.size(), bill.Lines.size());
    for (size_t i = 0; i < bill.Lines.size(); ++i) {
        // PLine sets no name; loading has to supply it from the item code.
        EXPECT_EQ(stored->Lines[i].ItemName, QStringLiteral("GREY POPLIN"));
        EXPECT_DOUBLE_EQ(stored->Lines[i].Quantity, bill.Lines[i].Quantity);
        EXPECT_DOUBLE_EQ(stored->Lines[i].Amount, bill.Lines[i].Amount);
    }
    // The highest RowNo must equal the number of lines: 2 for the two-line cash bill, 1 for the
    // others.
    EXPECT_EQ(
        Count(QStringLiteral("SELECT max(RowNo) FROM tbl_PurTrn WHERE Type = ?"), {bill.Type}),
        qlonglong(bill.Lines.size()));
    EXPECT_EQ(Count(QStringLiteral("SELECT DiscountOption FROM tbl_PurMan")), 1);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Bills, PurchaseBillTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using PurchaseStore = SaleFixture;

// The day after the year for the bill and the day before it for the lorry receipt are refused
// with every other finding; the year's last and first day are not.
TEST_F(PurchaseStore, EveryFailedRuleIsReportedAtOnceAndNothingIsWritten)
{
    PurchaseBill bill;
    bill.Date = QDate(2025, 4, 1);
    bill.LRDt = QDate(2024, 3, 31);
    // Set to 0 explicitly because the value the struct starts with passes this rule, as the bills
    // from PBill show.
    bill.InvDocumentTypeCode = 0;
    // Amounts without an account code trigger the account rules. VAT and VATADD share one message
    // text, which is why it appears twice in the expected string.
    bill.VAT.Amt = 10;
    bill.VATADD = {0, 1, 5};
    bill.TDS.Amt = 3;
    const QString others = QStringLiteral("Bill No. Not Entered...\r\n\n"
                                          "Document Type Not Entered...\r\n\n"
                                          "Party Not Entered...\r\n\n"
                                          "Purchase Book Not Entered...\r\n\n"
                                          "VAT Account Not Entered...\r\n\n"
                                          "VAT Account Not Entered...\r\n\n"
                                          "TDS Account Not Entered...\r\n\n"
                                          "Transactions Not Entered...\r\n\n");
    QString message;
    EXPECT_FALSE(SavePurchaseBill(Db(), bill, message));
    EXPECT_EQ(message, QStringLiteral("Date (Bill) Out Of Range...\r\n\n"
                                      "Date (L.R) Out Of Range...\r\n\n") +
                           others);
    // Both ends of the year, 1 April 2024 and 31 March 2025, count as inside it, so only the two
    // date messages disappear.
    bill.Date = QDate(2025, 3, 31);
    bill.LRDt = QDate(2024, 4, 1);
    // Emptied so that text from the first attempt can't be mistaken for the result of the second.
    message.clear();
    EXPECT_FALSE(SavePurchaseBill(Db(), bill, message));
    EXPECT_EQ(message, others);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 0);
    // Rows of type ZZZ are left out, so the zero speaks for the other types only.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type <> 'ZZZ'")), 0);
}

// The challan and order pickers are hidden and stay on the day the bill was begun; a bill dated
// inside the year is saved even when that day lies outside it.
TEST_F(PurchaseStore, ABillOfAYearWithoutTodayIsSaved)
{
    PurchaseBill bill = PBill("Y-1", {PLine(1, 10)});
    bill.ChlDt = QDate(2026, 12, 14);
    bill.OrdDt = QDate(2026, 12, 14);
    Total(bill);
    QString message;
    EXPECT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
}

TEST_F(PurchaseStore, ABillNumberIsUniquePerSupplierOverEveryPurchaseType)
{
    QString message;
    PurchaseBill first = PBill("INV-9", {PLine(1, 10)});
    Total(first);
    ASSERT_TRUE(SavePurchaseBill(Db(), first, message));

    for (const char* type : {"PUR", "GPR", "RPR"}) {
        // Spaces and lower case are deliberate: the number must match INV-9 after trimming and
        // without regard to case. Only one bill is stored, a PUR, so the GPR and RPR rounds show
        // that the check crosses types.
        PurchaseBill again = PBill(" inv-9 ", {PLine(1, 10)}, QString::fromLatin1(type));
        Total(again);
        EXPECT_FALSE(SavePurchaseBill(Db(), again, message)) << type;
        EXPECT_EQ(message, QStringLiteral("This Bill No. Already Exists For This Party...\r\n\n"));
    }
    // Another supplier may have the same number.
    PurchaseBill other = PBill("INV-9", {PLine(1, 10)}, QStringLiteral("RPR"));
    other.AccCode = kParty2;
    Total(other);
    ASSERT_TRUE(SavePurchaseBill(Db(), other, message)) << message.toStdString();
    // Numbers run separately per type, so the first stored RPR gets 1 although PUR 1 exists, and
    // the refused RPR above used up no number.
    EXPECT_EQ(other.SrNo, 1);

    // A stored bill is not its own duplicate; taking the first supplier's number is refused.
    EXPECT_TRUE(UpdatePurchaseBill(Db(), other, message)) << message.toStdString();
    // The clash is now with the PUR bill, so an update too has to look beyond its own type.
    other.AccCode = kParty;
    EXPECT_FALSE(UpdatePurchaseBill(Db(), other, message));
    EXPECT_EQ(message, QStringLiteral("This Bill No. Already Exists For This Party...\r\n\n"));
}

TEST_F(PurchaseStore, UpdateKeepsSrNoAndSettlementsAndRewritesOnlyItsOwnType)
{
    QString message;
    PurchaseBill pur = PBill("U-1", {PLine(10, 100)});
    PurchaseBill ret = PBill("U-2", {PLine(1, 100)}, QStringLiteral("RPR"));
    // Both bills get SrNo 1, so a statement that filtered on SrNo without Type would hit the other
    // bill as well.
    for (PurchaseBill* b : {&pur, &ret}) {
        Total(*b);
        ASSERT_TRUE(SavePurchaseBill(Db(), *b, message));
        ASSERT_EQ(b->SrNo, 1);
    }
    Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                "RecPayAmount) VALUES (1, 'PUR', 500)"));
    // The bill was marked as cleared meanwhile; an update keeps the mark, as the form's does.
    Db().Execute(QStringLiteral("UPDATE tbl_PurMan SET MarkOutStandingCleared = 'Yes' WHERE "
                                "Type = 'PUR' AND SrNo = 1"));

    // One line becomes two: 3 x 100 + 2 x 50 = 400, TDS at 1 is 4, and the party is credited 396.
    pur.Lines = {PLine(3, 100), PLine(2, 50)};
    pur.AccCode = kParty2;
    pur.TDS = {kTdsAccount, 1, 0};
    Total(pur);
    ASSERT_TRUE(UpdatePurchaseBill(Db(), pur, message)) << message.toStdString();
    EXPECT_EQ(pur.SrNo, 1);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1), (Rows{{kParty2, kPurchaseBook, 0, 396},
                                                      {kPurchaseBook, kParty2, 400, 0},
                                                      {kTdsAccount, kParty2, 0, 4}}));
    // Two rows and not three: the old line is replaced, not added to.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn WHERE Type = 'PUR'")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 1);
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("PUR"), 1));
    EXPECT_EQ(Value(QStringLiteral("SELECT MarkOutStandingCleared FROM tbl_PurMan WHERE Type = "
                                   "'PUR' AND SrNo = 1"))
                  .toString(),
              QStringLiteral("Yes"));
    // The return with the same SrNo keeps its rows, with the party on the debit side.
    EXPECT_EQ(Ledger(QStringLiteral("RPR"), 1),
              (Rows{{kParty, kPurchaseBook, 100, 0}, {kPurchaseBook, kParty, 0, 100}}));
}

TEST_F(PurchaseStore, DeleteRemovesOnlyItsOwnTypesRows)
{
    QString message;
    for (const char* type : {"PUR", "GPR", "RPR"}) {
        PurchaseBill b = PBill(QStringLiteral("D-") + QString::fromLatin1(type), {PLine(1, 10)},
                               QString::fromLatin1(type));
        Total(b);
        ASSERT_TRUE(SavePurchaseBill(Db(), b, message));
        ASSERT_EQ(b.SrNo, 1);
    }
    // Two settlements with the same number and different types, so the delete must match on both
    // columns.
    Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                "RecPayAmount) VALUES (1, 'GPR', 5), (1, 'PUR', 3)"));

    DeletePurchaseBill(Db(), QStringLiteral("GPR"), 1);

    EXPECT_FALSE(LoadPurchaseBill(Db(), QStringLiteral("GPR"), 1));
    EXPECT_TRUE(Ledger(QStringLiteral("GPR"), 1).empty());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn WHERE Type = 'GPR'")), 0);
    EXPECT_FALSE(BillHasSettlements(Db(), QStringLiteral("GPR"), 1));
    for (const char* type : {"PUR", "RPR"}) {
        const auto kept = LoadPurchaseBill(Db(), QString::fromLatin1(type), 1);
        ASSERT_TRUE(kept) << type;
        EXPECT_EQ(kept->Lines.size(), 1u);
        // Without taxes a bill has just its party row and its book row.
        EXPECT_EQ(Ledger(QString::fromLatin1(type), 1).size(), 2u);
    }
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("PUR"), 1));

    // A bill removed meanwhile (from another PC) is not reported deleted.
    EXPECT_FALSE(DeletePurchaseBill(Db(), QStringLiteral("GPR"), 1, message));
    EXPECT_EQ(message, QStringLiteral("This Record Has Been Deleted / Does Not Exists...\r\n\n"));
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("PUR"), 1));
}

TEST_F(PurchaseStore, AnInjectedErrorLeavesNothingWritten)
{
    QString message;
    PurchaseBill kept = PBill("E-1", {PLine(1, 10)});
    Total(kept);
    ASSERT_TRUE(SavePurchaseBill(Db(), kept, message));
    // Created after the first bill is saved, because it blocks each later insert into the ledger
    // on this connection. ABORT undoes just the failing statement in SQLite, so bill and line rows
    // written earlier disappear only if the store rolls its transaction back.
    Db().Execute(QStringLiteral("CREATE TEMP TRIGGER fail_ledger BEFORE INSERT ON tbl_TrnMan "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    PurchaseBill bill = PBill("E-2", {PLine(1, 10), PLine(2, 10)});
    Total(bill);
    EXPECT_THROW(SavePurchaseBill(Db(), bill, message), DbError);
    // A failed save must leave the caller's bill unnumbered, or it would pass for a stored one.
    EXPECT_EQ(bill.SrNo, 0);
    // The changed bill would be worth 90, so the 10 in the ledger check below proves the old rows
    // came back.
    kept.Lines = {PLine(9, 10)};
    Total(kept);
    EXPECT_THROW(UpdatePurchaseBill(Db(), kept, message), DbError);

    // A level above 0 would mean a transaction was left open on the connection.
    EXPECT_EQ(Db().TransLevel(), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn")), 1);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1),
              (Rows{{kParty, kPurchaseBook, 0, 10}, {kPurchaseBook, kParty, 10, 0}}));
}

TEST_F(PurchaseStore, AReadLoginCannotSaveUpdateOrDelete)
{
    QString message;
    PurchaseBill stored = PBill("RO-1", {PLine(1, 10)});
    Total(stored);
    ASSERT_TRUE(SavePurchaseBill(Db(), stored, message));
    // A second connection to the same data. The bill to update and delete is saved through Db()
    // beforehand, since this login can't write it.
    std::shared_ptr<Connection> reader = OtherPc(true);
    PurchaseBill bill = PBill("RO-2", {PLine(1, 10)});
    Total(bill);
    EXPECT_THROW(SavePurchaseBill(*reader, bill, message), DbError);
    EXPECT_THROW(UpdatePurchaseBill(*reader, stored, message), DbError);
    EXPECT_THROW(DeletePurchaseBill(*reader, QStringLiteral("PUR"), 1), DbError);
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 1);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1).size(), 2u);
}

// Bills of every kind and shape, typed totals included: each one balances, its party row carries
// its total and its TDS sits on the party's side.
TEST_F(PurchaseStore, EveryGeneratedBillBalances)
{
    // The fixed seed repeats the same sequence, so a bill number printed by a failure can be found
    // again.
    QRandomGenerator random(19);
    const QString types[] = {QStringLiteral("PUR"), QStringLiteral("GPR"), QStringLiteral("RPR")};
    // Gives about one tax in three a rate of 0 and the rest 0.00 to 14.99. The amount stays 0
    // until Total works it out.
    auto maybe = [&random](qlonglong account) {
        return BillTax{account, random.bounded(3) == 0 ? 0 : random.bounded(1500) / 100.0, 0};
    };
    for (int i = 0; i < 300; ++i) {
        std::vector<PurchaseLine> lines;
        for (int n = 1 + random.bounded(5); n > 0; --n)
            lines.push_back(PLine(random.bounded(100000) / 1000.0, random.bounded(50000) / 100.0,
                                  random.bounded(20)));
        // The index makes each number unique, as the duplicate rule spans the types for one party.
        // Taking i modulo 3 gives 100 bills of each type.
        PurchaseBill bill = PBill(QStringLiteral("G%1").arg(i), lines, types[i % 3]);
        bill.TDS = maybe(kTdsAccount);
        bill.VAT = maybe(kVatAccount);
        bill.VATADD = maybe(kAVatAccount);
        bill.FreightAmt = random.bounded(10000) / 100.0;
        bill.DisAmt = random.bounded(5000) / 100.0;
        Total(bill);
        // Done after Total, which would overwrite it. The party row must follow the typed figure,
        // and the remaining rows must still balance it.
        if (random.bounded(10) == 0)
            bill.InvoiceAmt += 1; // a total typed over the computed one
        QString message;
        ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();

        const Rows rows = Ledger(bill.Type, bill.SrNo);
        double debit = 0, credit = 0;
        for (const auto& [account, against, d, c] : rows) {
            debit += d;
            credit += c;
            // TDS is a credit on a purchase and a debit on a return. A return with no TDS must
            // post no such row, since a zero debit would fail here.
            if (account == kTdsAccount)
                EXPECT_EQ(d == 0, !bill.IsReturn()) << i;
        }
        // The sums are floating point, so a small tolerance replaces exact equality.
        EXPECT_NEAR(debit, credit, 0.001) << "bill " << i;
        // The party row is expected first, the order the table cases also fix.
        const auto& [account, against, d, c] = rows.front();
        EXPECT_EQ(account, kParty);
        EXPECT_DOUBLE_EQ(bill.IsReturn() ? d : c, bill.InvoiceAmt) << i;
    }
}

} // namespace
