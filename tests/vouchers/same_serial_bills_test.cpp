// Each kind of bill numbers its serials from 1, and an opening record holds several bills of one
// party: a bill is found, marked and settled by its kind and serial, and an opening bill by its
// number within its record as well, so that a bill of another kind at the same serial, or
// another bill of the same record, is left alone.
#include "ClearedMarksFixture.h"

#include "platform/system/RegionalFormats.h"

#include <gtest/gtest.h>

namespace cleared_marks {

namespace {

const int colDate = 2;
const int colInvoiceAmt = 6;
const int colSettled = 7;

} // namespace

class SameSerialBills : public ClearedMarks
{
};

// SITA's purchase bill P-2 and general purchase bill G-2 both carry serial 2. A cheque settles
// 30,000.00 of one of them and clears it; the mark-as-cleared screen then Clears and UnClears the
// other. The first keeps its mark, and the cheque its hold on it: deleting the cheque puts it back
// into the outstanding at its full amount.
TEST_F(SameSerialBills, TheScreenMarksOnlyTheBillOfItsKind)
{
    struct Case
    {
        const char* settled; // by the cheque, cleared by it
        const char* screen;  // cleared and uncleared on the screen
    };
    for (const Case& c : {Case{"P-2", "G-2"}, Case{"G-2", "P-2"}}) {
        SCOPED_TRACE(c.screen);
        const QString settled = QString::fromLatin1(c.settled);
        const QString screen = QString::fromLatin1(c.screen);
        AddBill(kCheque, 2, QStringLiteral("P-2"), QDate(2024, 10, 5), 120000);
        AddGeneralPurchase(kCheque, 2, QStringLiteral("G-2"), QDate(2024, 11, 20), 40000);
        const QStringList owed{QStringLiteral("G-2 40000.00"), QStringLiteral("P-2 120000.00")};
        const qlonglong srNo = SaveSettling(kCheque, QStringLiteral("30000"),
                                            {{settled, {QStringLiteral("30000"), vbYes}}});
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Marked(kCheque), QStringList{settled});

        MarkOnTheForm(kCheque, screen, true);
        EXPECT_EQ(Marked(kCheque), (QStringList{QStringLiteral("G-2"), QStringLiteral("P-2")}));
        EXPECT_EQ(Outstanding(kCheque), QStringList());
        MarkOnTheForm(kCheque, screen, false);
        EXPECT_EQ(Marked(kCheque), QStringList{settled});
        EXPECT_EQ(Outstanding(kCheque), owed.filter(screen));

        Reopen(kCheque, srNo);
        DeleteByKeys();
        EXPECT_EQ(Marked(kCheque), QStringList());
        EXPECT_EQ(Outstanding(kCheque), owed);
        CloseAfterDelete();
        for (const char* sql : {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'",
                                "DELETE FROM tbl_OutStandingRecPay", "DELETE FROM tbl_PurMan"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

// RAMA's opening record (serial 1) holds OB-1, OB-2 (120.00 of it received before the year) and
// OB-3; sale bill S-1 is serial 1 of the sale bills. An earlier receipt settled 100.00 of OB-3.
// A receipt settles OB-2 (and clears it), OB-3 and S-1. Shown again, each of its lines shows its
// own bill: date, amount, what was settled of it besides, what it owed before this receipt, and
// the amount this receipt settled; only OB-2 is marked cleared.
TEST_F(SameSerialBills, AStoredReceiptShowsEachOpeningBillOfItsRecord)
{
    Db().Execute("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, "
                 "TotalPartyAmt) VALUES (1, 'OpSales', ?, 1700)",
                 {kParty});
    Db().Execute("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, "
                 "BillDate, BillAmt, RecPayAmt) VALUES (1, 1, 'OpSales', 'OB-1', '2024-01-10', "
                 "300, 0), (1, 2, 'OpSales', 'OB-2', '2024-02-10', 500, 120), (1, 3, 'OpSales', "
                 "'OB-3', '2024-03-10', 900, 0)");
    AddBill(kReceipt, 1, QStringLiteral("S-1"), QDate(2024, 10, 5), 700);
    ASSERT_GT(SaveSettling(kReceipt, QStringLiteral("100"),
                           {{QStringLiteral("OB-3"), {QStringLiteral("100"), vbNo}}}),
              0);
    const qlonglong srNo = SaveSettling(kReceipt, QStringLiteral("900"),
                                        {{QStringLiteral("OB-2"), {QStringLiteral("200"), vbYes}},
                                         {QStringLiteral("OB-3"), {QStringLiteral("400"), vbNo}},
                                         {QStringLiteral("S-1"), {QStringLiteral("300"), vbNo}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(Marked(kReceipt), QStringList{QStringLiteral("OB-2")});

    frmCashBankEntry& form = Reopen(kReceipt, srNo);
    const FlexGrid& grid = *form.MSHFlexGrid1;
    const auto line = [&](const QString& bill) {
        const int row = RowOf(grid, bill, colBillNo);
        if (row < 0)
            return QStringLiteral("no line");
        QStringList cells;
        for (int col :
             {colDate, colInvoiceAmt, colSettled, int(colBalance), int(colAdjusted), int(colClear)})
            cells << grid.TextMatrix(row, col);
        return cells.join(u' ');
    };
    struct Expected
    {
        const char* bill;
        QDate date;
        const char* figures; // amount, settled besides, owed before, this receipt's, Bill Clear
    };
    const Expected lines[] = {
        {"OB-2", QDate(2024, 2, 10), "500.00 120.00 380.00 200.00 Yes"},
        {"OB-3", QDate(2024, 3, 10), "900.00 100.00 800.00 400.00 "},
        {"S-1", QDate(2024, 10, 5), "700.00 0.00 700.00 300.00 "},
    };
    for (const Expected& e : lines)
        EXPECT_EQ(line(QString::fromLatin1(e.bill)),
                  FormatDate(e.date) + u' ' + QString::fromLatin1(e.figures))
            << e.bill;
    EXPECT_EQ(grid.Rows(), 4);
}

} // namespace cleared_marks
