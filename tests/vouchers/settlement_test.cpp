// The party's pending bills as the settlement grid reads them, and what a voucher's settlements
// write, mark and leave behind.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "shell/globals/Company.h"
#include "vouchers/Settlements.h"

#include <gtest/gtest.h>

namespace {

// Bill number, type, amount, settled, balance.
using BillRow = std::tuple<QString, QString, double, double, double>;

std::vector<BillRow> SettlementRows(const std::vector<PendingBill>& bills)
{
    std::vector<BillRow> rows;
    for (const PendingBill& b : bills)
        rows.emplace_back(b.InvoiceNo, b.Type, b.InvoiceAmt, b.Settled, b.Balance);
    return rows;
}

class PendingBillsTest : public CashBankFixture
{
protected:
    void SetUp() override
    {
        CashBankFixture::SetUp();
        // Sale bills of the party: part paid, fully paid, marked cleared, unpaid, and one
        // dated after the cut-off; a return and another party's bill are never offered.
        AddSaleBill(1, QStringLiteral("101"), QDate(2024, 5, 1), 1000);
        AddSaleBill(2, QStringLiteral("102"), QDate(2024, 6, 1), 500);
        AddSaleBill(3, QStringLiteral("103"), QDate(2024, 6, 10), 300);
        AddSaleBill(4, QStringLiteral("104"), QDate(2024, 7, 1), 250);
        AddSaleBill(5, QStringLiteral("105"), QDate(2025, 2, 1), 90);
        AddSaleBill(6, QStringLiteral("106"), QDate(2024, 6, 1), 800, kParty2);
        Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = 'Yes' WHERE "
                                    "SrNo = 3"));
        Db().Execute(QStringLiteral("INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, "
                                    "InvoiceAmt) VALUES (1, 'RSL', '2024-05-02', 'R1', ?, 50)"),
                     {kParty});
        Settle(1, QStringLiteral("SAL"), QStringLiteral("101"), 400, 7, QDate(2024, 5, 20));
        Settle(2, QStringLiteral("SAL"), QStringLiteral("102"), 300, 7, QDate(2024, 6, 20));
        Settle(2, QStringLiteral("SAL"), QStringLiteral("102"), 200, 8, QDate(2024, 6, 25));
        Settle(3, QStringLiteral("SAL"), QStringLiteral("103"), 100, 8, QDate(2024, 6, 25));
        // A receipt after the cut-off date counts only up to its own date.
        Settle(4, QStringLiteral("SAL"), QStringLiteral("104"), 50, 9, QDate(2025, 3, 1));

        // Opening bills: part received before the year and by a voucher since; one cleared.
        Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                    "PartyCode) VALUES (1, 'OpSales', ?), (1, 'OpPurchase', ?)"),
                     {kParty, kParty});
        Db().Execute(QStringLiteral(
            "INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, "
            "DueDate, BillAmt, RecPayAmt, MarkOutStandingCleared) VALUES "
            "(1, 1, 'OpSales', 'Op 55', '2023-12-01', '2024-01-01', 700, 200, NULL), "
            "(1, 2, 'OpSales', 'Op 56', '2023-12-05', '2024-01-05', 100, 0, 'Yes'), "
            "(1, 1, 'OpPurchase', 'Op 55', '2023-11-01', '2023-12-01', 640, 40, NULL)"));
        Settle(1, QStringLiteral("OpSales"), QStringLiteral("Op 55"), 100, 7, QDate(2024, 5, 20));

        // Purchase bills: a general purchase and a return among them.
        AddPurchaseBill(1, QStringLiteral("P-1"), QDate(2024, 5, 3), 900);
        Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                    "InvoiceAmt) VALUES (1, 'GPR', '2024-05-04', 'G-1', ?, 120), "
                                    "(1, 'RPR', '2024-05-05', 'RP-1', ?, 60)"),
                     {kParty, kParty});
        Settle(1, QStringLiteral("PUR"), QStringLiteral("P-1"), 150, 3, QDate(2024, 5, 30), "CEP");
    }

    void Settle(qlonglong srNo, const QString& type, const QString& billNo, double amount,
                qlonglong voucher, const QDate& date, const char* voucherType = "CIR")
    {
        Db().Execute(
            QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                           "BillNo, PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, "
                           "RecPayType) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {srNo, type, billNo, kParty, date, amount, voucher, QString::fromLatin1(voucherType)});
    }

    static CashBankBookInfo Book(const char* book)
    {
        return *CashBankBookOf(QString::fromLatin1(book));
    }

    // A voucher of the party, as a settlement's write needs it.
    static CashBankVoucher Voucher(const char* type, qlonglong srNo, const QDate& date)
    {
        CashBankVoucher voucher;
        voucher.Type = QString::fromLatin1(type);
        voucher.SrNo = srNo;
        voucher.Date = date;
        voucher.PartyCode = kParty;
        return voucher;
    }

    // A voucher of the party dated 1 August 2024.
    static CashBankVoucher Voucher(const char* type, qlonglong srNo)
    {
        return Voucher(type, srNo, QDate(2024, 8, 1));
    }
};

} // namespace

TEST_F(PendingBillsTest, SalesBooksOfferTheOpenBillsOfTheParty)
{
    const std::vector<BillRow> expected = {
        {QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
        {QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600},
        {QStringLiteral("104"), QStringLiteral("SAL"), 250, 50, 200},
        {QStringLiteral("105"), QStringLiteral("SAL"), 90, 0, 90},
    };
    for (const char* book : {"CashReceipts", "SlipBook"})
        EXPECT_EQ(SettlementRows(PendingBills(Db(), Book(book), kParty, YearEndDate)), expected)
            << book;

    const std::vector<PendingBill> bills =
        PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate);
    EXPECT_EQ(bills[1].SrNo, 1);
    EXPECT_EQ(bills[1].InvDate, QDate(2024, 5, 1));
    EXPECT_EQ(bills[1].AccCode, kParty);
    EXPECT_EQ(bills[1].AccName, QStringLiteral("RAMA TEXTILES"));
}

TEST_F(PendingBillsTest, CutOffDateLimitsBillsAndSettlements)
{
    const std::vector<BillRow> expected = {
        {QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
        {QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600},
        {QStringLiteral("104"), QStringLiteral("SAL"), 250, 0, 250},
    };
    EXPECT_EQ(SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, QDate(2024, 12, 31))),
              expected);
    // With no floor every bill shows, the paid and the cleared ones at balance 0.
    EXPECT_EQ(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate, -1e9).size(), 7u);
}

// The cut-off day itself: bill 105 of 01-02-2025 is offered from that day on, and the receipt of
// 01-03-2025 on bill 104 counts from that day on.
TEST_F(PendingBillsTest, ABillOrAReceiptOnTheCutOffDayCounts)
{
    const BillRow op55{QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400};
    const BillRow bill101{QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600};
    const BillRow bill105{QStringLiteral("105"), QStringLiteral("SAL"), 90, 0, 90};
    const struct
    {
        QDate cutOff;
        std::vector<BillRow> offered;
    } cases[] = {
        {QDate(2025, 1, 31),
         {op55, bill101, {QStringLiteral("104"), QStringLiteral("SAL"), 250, 0, 250}}},
        {QDate(2025, 2, 1),
         {op55, bill101, {QStringLiteral("104"), QStringLiteral("SAL"), 250, 0, 250}, bill105}},
        {QDate(2025, 3, 1),
         {op55, bill101, {QStringLiteral("104"), QStringLiteral("SAL"), 250, 50, 200}, bill105}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, c.cutOff)),
                  c.offered)
            << c.cutOff.toString(Qt::ISODate).toStdString();
}

TEST_F(PendingBillsTest, PurchaseBooksOfferPurchaseAndGeneralPurchaseBills)
{
    const std::vector<BillRow> expected = {
        {QStringLiteral("Op 55"), QStringLiteral("OpPurchase"), 640, 40, 600},
        {QStringLiteral("P-1"), QStringLiteral("PUR"), 900, 150, 750},
        {QStringLiteral("G-1"), QStringLiteral("GPR"), 120, 0, 120},
    };
    for (const char* book : {"CashPayments", "ChequeBook"})
        EXPECT_EQ(SettlementRows(PendingBills(Db(), Book(book), kParty, YearEndDate)), expected)
            << book;
    EXPECT_TRUE(PendingBills(Db(), Book("ChequeBook"), kParty2, YearEndDate).empty());
}

TEST_F(PendingBillsTest, SettlementsWriteMarkAndGoWithTheirVoucherOnly)
{
    const CashBankVoucher receipt = Voucher("CIR", 12);
    WriteSettlements(Db(), receipt,
                     {{1, QStringLiteral("SAL"), QStringLiteral(" 101 "), 500, true},
                      {1, QStringLiteral("OpSales"), QStringLiteral("Op 55"), 400, true},
                      {4, QStringLiteral("SAL"), QStringLiteral("104"), 120, false}});

    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPaySrNo = 12 AND "
                    "RecPayType = 'CIR' AND PartyCode = ? AND RecPayDate = '2024-08-01'",
                    {kParty}),
              3);
    EXPECT_EQ(Value("SELECT BillNo FROM tbl_OutStandingRecPay WHERE RecPaySrNo = 12 AND "
                    "SalPurSrNo = 1 AND SalPurType = 'SAL'")
                  .toString(),
              QStringLiteral("101"));
    // Only the bills asked for are marked: not the return, not the other party's bill, not the
    // purchase-side opening bill of the same number.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_SalMan WHERE MarkOutStandingCleared = 'Yes'"), 2);
    EXPECT_EQ(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 1 AND Type = "
                    "'SAL'")
                  .toString(),
              QStringLiteral("Yes"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OpSalPurBillWisePendingTrn WHERE "
                    "MarkOutStandingCleared = 'Yes'"),
              2);
    EXPECT_TRUE(Value("SELECT MarkOutStandingCleared FROM tbl_OpSalPurBillWisePendingTrn WHERE "
                      "Type = 'OpPurchase'")
                    .isNull());
    EXPECT_EQ(SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate)),
              (std::vector<BillRow>{{QStringLiteral("104"), QStringLiteral("SAL"), 250, 170, 80},
                                    {QStringLiteral("105"), QStringLiteral("SAL"), 90, 0, 90}}));

    const std::vector<Settlement> back = LoadSettlements(Db(), QStringLiteral("CIR"), 12);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1].SalPurType, QStringLiteral("OpSales"));
    EXPECT_DOUBLE_EQ(back[2].Amount, 120);

    EXPECT_EQ(std::vector<bool>({back[0].Clear, back[1].Clear, back[2].Clear}),
              std::vector<bool>({true, true, false}));

    // Removing the voucher's settlements leaves the others' and takes off the marks it set, of
    // its bills only: bill 103 and opening bill Op 56 were marked without it and stay marked.
    DeleteSettlements(Db(), QStringLiteral("CIR"), 12);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPaySrNo = 12"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay"), 7);
    EXPECT_EQ(Value("SELECT group_concat(BVno) FROM tbl_SalMan WHERE MarkOutStandingCleared = "
                    "'Yes'")
                  .toString(),
              QStringLiteral("103"));
    EXPECT_EQ(Value("SELECT group_concat(BillNo) FROM tbl_OpSalPurBillWisePendingTrn WHERE "
                    "MarkOutStandingCleared = 'Yes'")
                  .toString(),
              QStringLiteral("Op 56"));
    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
                              {QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600},
                              {QStringLiteral("104"), QStringLiteral("SAL"), 250, 50, 200},
                              {QStringLiteral("105"), QStringLiteral("SAL"), 90, 0, 90}}));
}

// A payment settling general purchase bills: the second bill of serial number 1 (a purchase bill
// holds it too) is paid in part and a second general purchase bill in full and marked; each
// settlement and mark keeps to its own bill, and going with the voucher leaves the others.
TEST_F(PendingBillsTest, APaymentSettlesGeneralPurchaseBillsApartFromThePurchaseOfTheirNumber)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                "InvoiceAmt) VALUES (2, 'GPR', '2024-06-04', 'G-2', ?, 80)"),
                 {kParty});
    const CashBankVoucher payment = Voucher("CEP", 21);
    WriteSettlements(Db(), payment,
                     {{1, QStringLiteral("GPR"), QStringLiteral("G-1"), 70, false},
                      {2, QStringLiteral("GPR"), QStringLiteral("G-2"), 80, true}});

    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("CashPayments"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpPurchase"), 640, 40, 600},
                              {QStringLiteral("P-1"), QStringLiteral("PUR"), 900, 150, 750},
                              {QStringLiteral("G-1"), QStringLiteral("GPR"), 120, 70, 50}}));
    EXPECT_EQ(Value("SELECT group_concat(Type || ' ' || SrNo) FROM tbl_PurMan WHERE "
                    "MarkOutStandingCleared = 'Yes'")
                  .toString(),
              QStringLiteral("GPR 2"));
    const std::vector<Settlement> back = LoadSettlements(Db(), QStringLiteral("CEP"), 21);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::make_tuple(back[0].SalPurType, back[0].SalPurSrNo, back[0].Amount),
              std::make_tuple(QStringLiteral("GPR"), qlonglong(1), 70.0));
    EXPECT_EQ(std::make_tuple(back[1].SalPurType, back[1].SalPurSrNo, back[1].Clear),
              std::make_tuple(QStringLiteral("GPR"), qlonglong(2), true));

    DeleteSettlements(Db(), QStringLiteral("CEP"), 21);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_PurMan WHERE MarkOutStandingCleared = 'Yes'"), 0);
    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("CashPayments"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpPurchase"), 640, 40, 600},
                              {QStringLiteral("P-1"), QStringLiteral("PUR"), 900, 150, 750},
                              {QStringLiteral("G-1"), QStringLiteral("GPR"), 120, 0, 120},
                              {QStringLiteral("G-2"), QStringLiteral("GPR"), 80, 0, 80}}));
}

// A receipt settling the second opening bill of the party's record, beside the first of the same
// record and serial number: the amount received and the mark go to the bill by its number, and
// going with the voucher takes off its own mark only.
TEST_F(PendingBillsTest, AReceiptSettlesThePartysSecondOpeningBillByItsNumber)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, "
                                "BillNo, BillDate, DueDate, BillAmt, RecPayAmt) VALUES (1, 3, "
                                "'OpSales', 'Op 57', '2023-12-20', '2024-01-20', 300, 0)"));
    const CashBankVoucher receipt = Voucher("CIR", 31);
    WriteSettlements(Db(), receipt,
                     {{1, QStringLiteral("OpSales"), QStringLiteral("Op 57"), 300, true}});

    const auto opening = [&] {
        std::vector<BillRow> rows;
        for (const BillRow& row :
             SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate, -1)))
            if (std::get<1>(row) == QStringLiteral("OpSales"))
                rows.push_back(row);
        return rows;
    };
    EXPECT_EQ(opening(), (std::vector<BillRow>{
                             {QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
                             {QStringLiteral("Op 56"), QStringLiteral("OpSales"), 100, 0, 0},
                             {QStringLiteral("Op 57"), QStringLiteral("OpSales"), 300, 300, 0}}));
    EXPECT_EQ(Value("SELECT group_concat(BillNo) FROM tbl_OpSalPurBillWisePendingTrn WHERE "
                    "MarkOutStandingCleared = 'Yes' ORDER BY BillNo")
                  .toString(),
              QStringLiteral("Op 56,Op 57"));

    DeleteSettlements(Db(), QStringLiteral("CIR"), 31);
    EXPECT_EQ(Value("SELECT group_concat(BillNo) FROM tbl_OpSalPurBillWisePendingTrn WHERE "
                    "MarkOutStandingCleared = 'Yes'")
                  .toString(),
              QStringLiteral("Op 56"));
    EXPECT_EQ(opening(), (std::vector<BillRow>{
                             {QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
                             {QStringLiteral("Op 56"), QStringLiteral("OpSales"), 100, 0, 0},
                             {QStringLiteral("Op 57"), QStringLiteral("OpSales"), 300, 0, 300}}));
}

// A stored receipt rewritten with its second line as it was shown: while the receipt was on the
// screen another PC's mark-as-cleared screen took that bill's mark off. The unchanged line keeps
// the mark as the file holds it (none, the bill owes again), the line answered anew sets its own.
TEST_F(PendingBillsTest, AnUnchangedSecondLineKeepsTheMarkTheFileHoldsNow)
{
    const CashBankVoucher receipt = Voucher("CIR", 40);
    WriteSettlements(Db(), receipt,
                     {{4, QStringLiteral("SAL"), QStringLiteral("104"), 100, true},
                      {5, QStringLiteral("SAL"), QStringLiteral("105"), 40, true}});
    // The other PC takes bill 105 off the cleared bills.
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = NULL WHERE SrNo = "
                                "5 AND Type = 'SAL'"));
    Db().Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                "SalPurSrNo = 5 AND SalPurType = 'SAL'"));

    ReplaceSettlements(Db(), receipt,
                       {{4, QStringLiteral("SAL"), QStringLiteral("104"), 150, true, false},
                        {5, QStringLiteral("SAL"), QStringLiteral("105"), 40, true, true}},
                       {});
    EXPECT_EQ(Value("SELECT group_concat(BVno) FROM (SELECT BVno FROM tbl_SalMan WHERE "
                    "MarkOutStandingCleared = 'Yes' ORDER BY SrNo)")
                  .toString(),
              QStringLiteral("103,104"));
    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
                              {QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600},
                              {QStringLiteral("105"), QStringLiteral("SAL"), 90, 40, 50}}));
    const std::vector<Settlement> back = LoadSettlements(Db(), QStringLiteral("CIR"), 40);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(std::vector<bool>({back[0].Clear, back[1].Clear}), std::vector<bool>({true, false}));
    EXPECT_DOUBLE_EQ(back[0].Amount, 150);
}

// A payment settles purchase P-1 in part and, on its second line, general purchase G-1 in full,
// clearing it: both are written and G-1 alone is marked (not P-1 of the same serial, nor sale
// bill 1). The purchase books then offer P-1 with what it still owes, and no more G-1; the
// payment's settlements removed, G-1 owes its 120.00 again.
TEST_F(PendingBillsTest, APaymentSettlesAndClearsAGeneralPurchaseBill)
{
    const CashBankVoucher payment = Voucher("CEP", 14, QDate(2024, 8, 2));
    WriteSettlements(Db(), payment,
                     {{1, QStringLiteral("PUR"), QStringLiteral("P-1"), 300, false},
                      {1, QStringLiteral("GPR"), QStringLiteral("G-1"), 120, true}});

    EXPECT_EQ(Value("SELECT group_concat(SalPurType || ' ' || BillNo || ' ' || RecPayAmount || ' "
                    "' || MarkedCleared, ', ') FROM tbl_OutStandingRecPay WHERE RecPaySrNo = 14 "
                    "AND RecPayType = 'CEP'")
                  .toString(),
              QStringLiteral("PUR P-1 300.0 NO, GPR G-1 120.0 YES"));
    EXPECT_EQ(Value("SELECT group_concat(Type || ' ' || BVno) FROM tbl_PurMan WHERE "
                    "MarkOutStandingCleared = 'Yes'")
                  .toString(),
              QStringLiteral("GPR G-1"));
    EXPECT_EQ(Value("SELECT group_concat(BVno) FROM tbl_SalMan WHERE MarkOutStandingCleared = "
                    "'Yes'")
                  .toString(),
              QStringLiteral("103"));
    const std::vector<BillRow> owed = {
        {QStringLiteral("Op 55"), QStringLiteral("OpPurchase"), 640, 40, 600},
        {QStringLiteral("P-1"), QStringLiteral("PUR"), 900, 450, 450},
    };
    EXPECT_EQ(SettlementRows(PendingBills(Db(), Book("ChequeBook"), kParty, YearEndDate)), owed);

    DeleteSettlements(Db(), QStringLiteral("CEP"), 14);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_PurMan WHERE MarkOutStandingCleared = 'Yes'"), 0);
    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("ChequeBook"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpPurchase"), 640, 40, 600},
                              {QStringLiteral("P-1"), QStringLiteral("PUR"), 900, 150, 750},
                              {QStringLiteral("G-1"), QStringLiteral("GPR"), 120, 0, 120}}));
}

// Receipt 12 settles sale bill 101 in part (500.00, cleared), Op 55 (300.00, cleared) and Op 57
// (100.00) of one opening record, and 40.00 of bill 105, whose other 50.00 receipt 13 pays and
// clears. Another PC's mark-as-cleared screen then takes 101's mark off and clears Op 57.
// Receipt 12 updated with those lines as they were and not answered again (the grid still showing
// the marks it read) asks about no mark and writes none: 101 owes its 100.00, Op 55's mark stays
// the receipt's, Op 57's the screen's and 105's receipt 13's. Deleted, the receipt takes Op 55's
// mark; 105 would owe the 40.00 it paid, and is asked about by naming receipt 13.
TEST_F(PendingBillsTest, UnchangedLinesKeepTheMarksTheFileHoldsNow)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, "
                                "BillNo, BillDate, DueDate, BillAmt, RecPayAmt) VALUES (1, 3, "
                                "'OpSales', 'Op 57', '2023-12-09', '2024-01-09', 300, 0)"));
    const CashBankVoucher receipt = Voucher("CIR", 12, QDate(2024, 8, 1));
    WriteSettlements(Db(), receipt,
                     {{1, QStringLiteral("SAL"), QStringLiteral("101"), 500, true},
                      {1, QStringLiteral("OpSales"), QStringLiteral("Op 55"), 300, true},
                      {1, QStringLiteral("OpSales"), QStringLiteral("Op 57"), 100, false},
                      {5, QStringLiteral("SAL"), QStringLiteral("105"), 40, false}});
    WriteSettlements(Db(), Voucher("CIR", 13, QDate(2025, 2, 10)),
                     {{5, QStringLiteral("SAL"), QStringLiteral("105"), 50, true}});
    // What the screen writes: the bill's mark, and no settlement's hold of it.
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = NULL WHERE Type "
                                "= 'SAL' AND SrNo = 1"));
    Db().Execute(QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET "
                                "MarkOutStandingCleared = 'Yes' WHERE Type = 'OpSales' AND "
                                "BillNo = 'Op 57'"));
    Db().Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                "(SalPurType = 'SAL' AND SalPurSrNo = 1) OR (SalPurType = "
                                "'OpSales' AND BillNo = 'Op 57')"));

    // The lines as the grid read them before the screen's change.
    std::vector<Settlement> shown = {
        {1, QStringLiteral("SAL"), QStringLiteral("101"), 500, true, true},
        {1, QStringLiteral("OpSales"), QStringLiteral("Op 55"), 300, true, true},
        {1, QStringLiteral("OpSales"), QStringLiteral("Op 57"), 100, false, true},
        {5, QStringLiteral("SAL"), QStringLiteral("105"), 40, false, true}};
    EXPECT_TRUE(MarksLeftOwing(Db(), QStringLiteral("CIR"), 12, shown).empty());
    ReplaceSettlements(Db(), receipt, shown);

    const auto clears = [this] {
        QStringList lines;
        for (const Settlement& s : LoadSettlements(Db(), QStringLiteral("CIR"), 12))
            lines << s.BillNo + (s.Clear ? QStringLiteral(" cleared") : QString());
        return lines.join(QStringLiteral(", "));
    };
    EXPECT_EQ(clears(), QStringLiteral("101, Op 55 cleared, Op 57, 105"));
    EXPECT_EQ(Value("SELECT group_concat(BillNo) FROM tbl_OpSalPurBillWisePendingTrn WHERE Type "
                    "= 'OpSales' AND MarkOutStandingCleared = 'Yes'")
                  .toString(),
              QStringLiteral("Op 55,Op 56,Op 57"));
    EXPECT_EQ(SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate)),
              (std::vector<BillRow>{{QStringLiteral("101"), QStringLiteral("SAL"), 1000, 900, 100},
                                    {QStringLiteral("104"), QStringLiteral("SAL"), 250, 50, 200}}));

    const std::vector<HeldMark> held = MarksLeftOwing(Db(), QStringLiteral("CIR"), 12, {});
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(KeepHeldMarkQuestion(held[0]),
              QStringLiteral("Bill 105 Is Marked Cleared By Voucher CIR 13, But Will Owe What "
                             "This Voucher Paid Of It. Keep It Marked Cleared....?"));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 12);
    EXPECT_EQ(
        SettlementRows(PendingBills(Db(), Book("CashReceipts"), kParty, YearEndDate)),
        (std::vector<BillRow>{{QStringLiteral("Op 55"), QStringLiteral("OpSales"), 700, 300, 400},
                              {QStringLiteral("101"), QStringLiteral("SAL"), 1000, 400, 600},
                              {QStringLiteral("104"), QStringLiteral("SAL"), 250, 50, 200},
                              {QStringLiteral("105"), QStringLiteral("SAL"), 90, 50, 40}}));
}
