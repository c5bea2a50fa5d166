// A voucher settles no more of a bill than the bill owes when the voucher is written: another PC
// may have paid the bill, or lowered it, since the grid listed it. The save or update is refused
// naming the bill and what it owes now, nothing is written, and the grid shows every bill as it
// stands now with the amounts typed kept, the box open over the bill to type its amount again.
// A stored voucher's own earlier settlement is not counted against it.
#include "ClearedMarksFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace cleared_marks {

class SettledMeanwhile : public ClearedMarks
{
protected:
    // Another PC's voucher of the book, serial `srNo`, settling `amount` of the bill of that
    // type and serial: written through the voucher's own write path on a connection of its own.
    void AnotherPcSettles(const Book& book, qlonglong srNo, const QString& type, qlonglong billSrNo,
                          const QString& billNo, double amount)
    {
        std::shared_ptr<Connection> otherPc = OtherPc();
        Transaction transaction(*otherPc);
        CashBankVoucher v;
        v.Type = QString::fromLatin1(book.type);
        v.SrNo = srNo;
        v.Date = kVoucherDay;
        v.PartyCode = book.party;
        ReplaceSettlements(*otherPc, v, {{billSrNo, type, billNo, amount, false}});
        transaction.Commit();
    }

    // The refusal naming the bill, what it owes now and what this voucher settles of it.
    static QString Refusal(const char* bill, const char* owes, const char* settles)
    {
        return QStringLiteral("Bill %1 Now Owes %2, Less Than The %3 This Voucher Settles Of It "
                              "(Paid Or Changed On Another PC). Voucher Not Saved...\r\n\n")
            .arg(QString::fromLatin1(bill), QString::fromLatin1(owes),
                 QString::fromLatin1(settles));
    }

    // A grid line as the user reads it: bill, invoice amount, settled by others, balance,
    // amount adjusted.
    static QString Line(const FlexGrid& grid, const QString& bill)
    {
        const int row = RowOf(grid, bill, colBillNo);
        if (row < 0)
            return QStringLiteral("no line");
        QStringList cells;
        for (int col : {int(colBillNo), 6, 7, int(colBalance), int(colAdjusted)})
            cells << grid.TextMatrix(row, col);
        return cells.join(u' ');
    }

    qlonglong Vouchers(const Book& book)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = ?"),
                     {QString::fromLatin1(book.type)});
    }
};

// A new voucher of 100,000.00 settles 30,000.00 of the first bill (7) and 70,000.00 of the
// second (3, of 120,000.00). Before it is saved, another PC pays 100,000.00 of the second bill,
// or lowers it to 50,000.00 (of a payment; of a receipt, the sale side). The save is refused
// naming the second bill; nothing is stored; the grid shows the bill's amount, what others
// settled and its balance as they stand now, the 70,000.00 typed still there and the box over
// it. Typed again at exactly what the bill owes, the voucher is saved.
TEST_F(SettledMeanwhile, ASaveAboveWhatTheBillOwesNowIsRefused)
{
    struct Case
    {
        const char* name;
        const Book& book;
        const char* type;
        const char* first;
        const char* second;
        const char* change; // another PC's change, or nullptr: its voucher pays 100,000.00
        const char* line;   // the second bill's line shown after the refusal
        const char* owes;
    };
    const Case cases[] = {
        {"a payment, the second bill paid", kCheque, "PUR", "P-1", "P-2", nullptr,
         "P-2 120000.00 100000.00 20000.00 70000.00", "20000.00"},
        {"a payment, the second bill lowered", kCheque, "PUR", "P-1", "P-2",
         "UPDATE tbl_PurMan SET InvoiceAmt = 50000 WHERE Type = 'PUR' AND SrNo = 3",
         "P-2 50000.00 0.00 50000.00 70000.00", "50000.00"},
        {"a receipt, the second bill paid", kReceipt, "SAL", "S-1", "S-2", nullptr,
         "S-2 120000.00 100000.00 20000.00 70000.00", "20000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Book& book = c.book;
        const QString first = QString::fromLatin1(c.first);
        const QString second = QString::fromLatin1(c.second);
        AddBill(book, 7, first, QDate(2024, 10, 5), 50000);
        AddBill(book, 3, second, QDate(2024, 11, 20), 120000);
        frmCashBankEntry& form = TypeSettling(
            book, QStringLiteral("100000"),
            {{first, {QStringLiteral("30000"), vbNo}}, {second, {QStringLiteral("70000"), vbNo}}});
        if (c.change)
            OtherPc()->Execute(QString::fromLatin1(c.change));
        else
            AnotherPcSettles(book, 90, QString::fromLatin1(c.type), 3, second, 100000);
        Press(Qt::Key_S, Qt::AltModifier);

        EXPECT_EQ(boxes->Prompts().last(), Refusal(c.second, c.owes, "70000.00"));
        EXPECT_EQ(Vouchers(book), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPaySrNo <> 90"), 0);
        const FlexGrid& grid = *form.MSHFlexGrid1;
        EXPECT_EQ(Line(grid, second), QString::fromLatin1(c.line));
        EXPECT_EQ(Line(grid, first), first + QStringLiteral(" 50000.00 0.00 50000.00 30000.00"));
        EXPECT_EQ(form.txtSelectedBillsAmount->text(),
                  (Money(50000) + Money::FromText(QString::fromLatin1(c.owes))).ToText(2));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(grid.Row(), RowOf(grid, second, colBillNo));
        EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("70000.00"));

        form.txtGridTextBox->selectAll();
        TypeKeys(QString::fromLatin1(c.owes));
        boxes->Answer(vbNo); // "Mark OutStanding As Clear....?"
        Press(Qt::Key_Return);
        Press(Qt::Key_S, Qt::AltModifier);
        const qlonglong srNo = form.txtSrNo->text().toLongLong();
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Settled(book, srNo),
                  (std::vector<std::pair<QString, double>>{
                      {first, 30000}, {second, QString::fromLatin1(c.owes).toDouble()}}));
        EXPECT_EQ(Outstanding(book), QStringList{first + QStringLiteral(" 20000.00")});

        frmCashBankEntry::Get().Unload();
        for (const char* sql :
             {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'", "DELETE FROM tbl_OutStandingRecPay",
              "DELETE FROM tbl_SalMan", "DELETE FROM tbl_PurMan"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

// Cheque V settles 70,000.00 of P-2 (120,000.00); another PC then pays the 50,000.00 P-2 still
// owes. V's update keeping its 70,000.00 is stored: its own settlement is not counted against it.
// Its amount raised to 70,000.01 is refused: P-2 owes 70,000.00 besides the other payment, the
// line shows so, and V still settles 70,000.00.
TEST_F(SettledMeanwhile, AnUpdateIsNotCountedAgainstItsOwnSettlement)
{
    AddBill(kCheque, 3, QStringLiteral("P-2"), QDate(2024, 11, 20), 120000);
    const qlonglong srNo = SaveSettling(kCheque, QStringLiteral("70000"),
                                        {{QStringLiteral("P-2"), {QStringLiteral("70000"), vbNo}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    const std::vector<std::pair<QString, double>> stored{{QStringLiteral("P-2"), 70000}};

    frmCashBankEntry& form = Reopen(kCheque, srNo);
    AnotherPcSettles(kCheque, 90, QStringLiteral("PUR"), 3, QStringLiteral("P-2"), 50000);
    Retype(form, QStringLiteral("txtVBNo"), QStringLiteral("V-9"));
    UpdateByKeys();
    EXPECT_EQ(
        Value("SELECT BVno FROM tbl_TrnMan WHERE Type = 'BCB' AND SrNo = ? AND TrnSrno = 1", {srNo})
            .toString(),
        QStringLiteral("V-9"));
    EXPECT_EQ(Settled(kCheque, srNo), stored);

    Reanswer(form, QStringLiteral("P-2"), QStringLiteral("70000.01"), vbNo);
    Press(Qt::Key_U, Qt::AltModifier); // refused before "Are You Sure..?"
    EXPECT_EQ(boxes->Prompts().last(), Refusal("P-2", "70000.00", "70000.01"));
    EXPECT_EQ(Line(*form.MSHFlexGrid1, QStringLiteral("P-2")),
              QStringLiteral("P-2 120000.00 50000.00 70000.00 70000.01"));
    EXPECT_EQ(Settled(kCheque, srNo), stored);
    EXPECT_EQ(Outstanding(kCheque), QStringList());
}

// The write path every voucher is stored through refuses a settlement above what the bill owes
// with nothing written, whoever calls it: a bill of the year, and the second and third bills of
// one opening record (each owes its own amount less what was settled of it before the year). A
// line that showed what the bill owes and was typed above it is refused only once the bill owes
// less than the line showed.
TEST_F(SettledMeanwhile, TheWriteItselfRefusesASettlementAboveWhatTheBillOwes)
{
    AddBill(kReceipt, 1, QStringLiteral("S-1"), QDate(2024, 10, 5), 900);
    Db().Execute("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, "
                 "TotalPartyAmt) VALUES (1, 'OpSales', ?, 1700)",
                 {kParty});
    Db().Execute("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, "
                 "BillDate, BillAmt, RecPayAmt) VALUES (1, 1, 'OpSales', 'OB-1', '2024-01-10', "
                 "300, 0), (1, 2, 'OpSales', 'OB-2', '2024-02-10', 500, 120), (1, 3, 'OpSales', "
                 "'OB-3', '2024-03-10', 900, 0)");
    AnotherPcSettles(kReceipt, 90, QStringLiteral("OpSales"), 1, QStringLiteral("OB-3"), 100);
    struct Case
    {
        Settlement line;
        const char* refusal; // nullptr: stored
    };
    const Case cases[] = {
        {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 900.01, false},
         "Bill S-1 Now Owes 900.00, Less Than The 900.01 This Voucher Settles Of It (Paid Or "
         "Changed On Another PC). Voucher Not Saved..."},
        {{1, QStringLiteral("OpSales"), QStringLiteral("OB-2"), 380.01, false},
         "Bill OB-2 Now Owes 380.00, Less Than The 380.01 This Voucher Settles Of It (Paid Or "
         "Changed On Another PC). Voucher Not Saved..."},
        {{1, QStringLiteral("OpSales"), QStringLiteral("OB-3"), 800.01, false},
         "Bill OB-3 Now Owes 800.00, Less Than The 800.01 This Voucher Settles Of It (Paid Or "
         "Changed On Another PC). Voucher Not Saved..."},
        {{1, QStringLiteral("OpSales"), QStringLiteral("OB-2"), 380, false}, nullptr},
        {{1, QStringLiteral("OpSales"), QStringLiteral("OB-3"), 800, false}, nullptr},
        {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), -50, false}, nullptr},
        // A line typed above the balance it showed, the bill owing what it showed: the user's.
        {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 950, false, false, 900}, nullptr},
        {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 950, false, false, 900.01},
         "Bill S-1 Now Owes 900.00, Less Than The 950.00 This Voucher Settles Of It (Paid Or "
         "Changed On Another PC). Voucher Not Saved..."},
    };
    qlonglong srNo = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.BillNo.toStdString() + ' ' + std::to_string(c.line.Amount));
        CashBankVoucher v;
        v.Type = QStringLiteral("CIR");
        v.SrNo = ++srNo;
        v.Date = kVoucherDay;
        v.PartyCode = kParty;
        QString refusal;
        {
            Transaction transaction(Db());
            try {
                ReplaceSettlements(Db(), v, {c.line});
                transaction.Commit();
            } catch (const DbError& error) {
                refusal = error.Text();
            }
        }
        EXPECT_EQ(refusal, c.refusal ? QString::fromLatin1(c.refusal) : QString());
        EXPECT_EQ(LoadSettlements(Db(), v.Type, v.SrNo).size(), c.refusal ? 0u : 1u);
        Db().Execute("DELETE FROM tbl_OutStandingRecPay WHERE RecPaySrNo <> 90");
    }
}

} // namespace cleared_marks
