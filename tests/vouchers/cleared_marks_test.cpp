// A bill marked cleared by a voucher's settlement is marked for as long as that settlement stands:
// a line deleted from the stored voucher's grid and the voucher updated, or the voucher deleted,
// puts the bill back into the outstanding, the bill lists and the year end's carried bills. A mark
// set on the mark-as-cleared form stays through any update or delete of the vouchers that settled
// the bill. Files of earlier versions give a settled bill's mark to its last settlement.
#include "ClearedMarksFixture.h"

#include "vouchers/Settlements.h"

#include <gtest/gtest.h>

namespace cleared_marks {

// A receipt settles S-1 and S-2 of one party in full, each answered Yes; on the
// stored voucher S-2's line is deleted with the Delete key and the voucher updated. S-2 (a bill of
// the year or an opening bill, on the sales or the purchase side) owes its 120,000.00 again in the
// outstanding, in the bills the next voucher is offered and in the bills the year end carries;
// S-1 stays cleared.
TEST_F(ClearedMarks, ABillTakenOffAVoucherComesBackToTheOutstanding)
{
    struct Case
    {
        const char* name;
        const Book& book;
        const char* first;
        const char* second;
        bool secondIsOpening;
    };
    const Case cases[] = {
        {"sale bills", kReceipt, "S-1", "S-2", false},
        {"purchase bills", kCheque, "P-1", "P-2", false},
        {"an opening bill", kReceipt, "S-1", "Op S-2", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Book& book = c.book;
        const QString first = QString::fromLatin1(c.first);
        const QString second = QString::fromLatin1(c.second);
        AddBill(book, 7, first, QDate(2024, 10, 5), 50000);
        if (c.secondIsOpening)
            AddOpeningBill(book, second, QDate(2024, 2, 20), 120000);
        else
            AddBill(book, 3, second, QDate(2024, 11, 20), 120000);

        const qlonglong srNo = SaveSettling(book, QStringLiteral("170000"),
                                            {{first, {QStringLiteral("50000"), vbYes}},
                                             {second, {QStringLiteral("120000"), vbYes}}});
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        QStringList both{first, second};
        both.sort();
        EXPECT_EQ(Marked(book), both);

        frmCashBankEntry& form = Reopen(book, srNo);
        FlexGrid& grid = *form.MSHFlexGrid1;
        const int row = RowOf(grid, second, colBillNo);
        ASSERT_GT(row, 0);
        EXPECT_EQ(grid.TextMatrix(row, colClear), QStringLiteral("Yes"));
        grid.SetRow(row);
        grid.SetCol(colBalance);
        grid.setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Delete);
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, colBillNo), first);
        EXPECT_EQ(form.txtPayAmount->text(), QStringLiteral("50000.00"));
        EXPECT_EQ(form.txtExtraAmount[0]->text(), QStringLiteral("0.00"));
        UpdateByKeys();

        EXPECT_EQ(Settled(book, srNo), (std::vector<std::pair<QString, double>>{{first, 50000}}));
        EXPECT_EQ(Marked(book), QStringList{first});
        EXPECT_EQ(Outstanding(book), QStringList{second + QStringLiteral(" 120000.00")});
        EXPECT_EQ(Offered(book), QStringList{second + QStringLiteral(" 120000.00")});
        // Opened again, the voucher shows S-1 cleared by it; a further update keeps the mark.
        frmCashBankEntry& again = Reopen(book, srNo);
        EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, colClear), QStringLiteral("Yes"));
        UpdateByKeys();
        EXPECT_EQ(Marked(book), QStringList{first});
        frmCashBankEntry::Get().Unload();

        const QStringList carried = Carried(book, QStringLiteral("NEXT%1").arg(++run));
        EXPECT_EQ(carried.filter(first), QStringList());
        ASSERT_EQ(carried.filter(second).size(), 1) << carried.join(u'|').toStdString();
        EXPECT_TRUE(carried.filter(second).front().endsWith(QStringLiteral(" 120000.00")))
            << carried.join(u'|').toStdString();

        for (const char* sql :
             {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'", "DELETE FROM tbl_OutStandingRecPay",
              "DELETE FROM tbl_SalMan", "DELETE FROM tbl_PurMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingTrn"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

// A receipt deleted whole takes the marks it set with its settlements: S-1, settled in part and
// cleared by it, owes its full amount again; S-2, settled in part and not cleared, too.
TEST_F(ClearedMarks, ADeletedVoucherTakesItsMarksWithIt)
{
    AddSaleBill(4, QStringLiteral("S-1"), QDate(2024, 10, 5), 2000.35);
    AddSaleBill(2, QStringLiteral("S-2"), QDate(2024, 11, 20), 1500.10);
    const qlonglong srNo = SaveSettling(kReceipt, QStringLiteral("3000"),
                                        {{QStringLiteral("S-1"), {QStringLiteral("2000"), vbYes}},
                                         {QStringLiteral("S-2"), {QStringLiteral("1000"), vbNo}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(Marked(kReceipt), QStringList{QStringLiteral("S-1")});
    EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-2 500.10")});

    Reopen(kReceipt, srNo);
    DeleteByKeys();
    EXPECT_TRUE(Settled(kReceipt, srNo).empty());
    EXPECT_TRUE(Ledger(QStringLiteral("CIR"), srNo).empty());
    EXPECT_EQ(Marked(kReceipt), QStringList());
    EXPECT_EQ(Outstanding(kReceipt),
              (QStringList{QStringLiteral("S-1 2000.35"), QStringLiteral("S-2 1500.10")}));
    EXPECT_EQ(Offered(kReceipt),
              (QStringList{QStringLiteral("S-1 2000.35"), QStringLiteral("S-2 1500.10")}));
}

// Marks set on the mark-as-cleared form are the form's: S-1, settled in part by the receipt and
// then cleared on the form; S-2, cleared by the receipt, unmarked and marked again on the form;
// Op S-3, an opening bill cleared by the receipt and marked again on the form. The receipt
// updated, then deleted, leaves all three marked and out of the outstanding; its grid shows none
// of them as cleared by it.
TEST_F(ClearedMarks, AMarkSetOnTheFormOutlivesTheVoucher)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate(2024, 10, 5), 900);
    AddSaleBill(2, QStringLiteral("S-2"), QDate(2024, 11, 20), 400);
    AddOpeningBill(kReceipt, QStringLiteral("Op S-3"), QDate(2024, 3, 2), 250);
    const qlonglong srNo =
        SaveSettling(kReceipt, QStringLiteral("1000"),
                     {{QStringLiteral("S-1"), {QStringLiteral("350"), vbNo}},
                      {QStringLiteral("S-2"), {QStringLiteral("400"), vbYes}},
                      {QStringLiteral("Op S-3"), {QStringLiteral("250"), vbYes}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    MarkOnTheForm(kReceipt, QStringLiteral("S-1"), true);
    MarkOnTheForm(kReceipt, QStringLiteral("S-2"), false);
    MarkOnTheForm(kReceipt, QStringLiteral("S-2"), true);
    MarkOnTheForm(kReceipt, QStringLiteral("Op S-3"), true);
    const QStringList all{QStringLiteral("Op S-3"), QStringLiteral("S-1"), QStringLiteral("S-2")};
    EXPECT_EQ(Marked(kReceipt), all);

    frmCashBankEntry& form = Reopen(kReceipt, srNo);
    for (int r = 1; r < form.MSHFlexGrid1->Rows(); ++r)
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(r, colClear), QString()) << r;
    Retype(form, QStringLiteral("txtVBNo"), QStringLiteral("R-7"));
    UpdateByKeys();
    EXPECT_EQ(Settled(kReceipt, srNo).size(), 3u);
    EXPECT_EQ(Marked(kReceipt), all);

    Reopen(kReceipt, srNo);
    DeleteByKeys();
    EXPECT_TRUE(Settled(kReceipt, srNo).empty());
    EXPECT_EQ(Marked(kReceipt), all);
    EXPECT_EQ(Outstanding(kReceipt), QStringList());
    EXPECT_EQ(Offered(kReceipt), QStringList());
}

// A file of the version before marks had an owner: the mark of a settled bill is given to its
// last settlement (by date, then as written), that of a bill no voucher settled to nobody. Sale
// bill 5 and purchase bill 5 share a serial number, opening bills Op A and Op B a record; only the
// marked ones count. Deleting the last settlement then takes the mark off; deleting an earlier one
// does not.
TEST_F(ClearedMarks, AnEarlierFileGivesEachMarkToTheLastSettlementOfItsBill)
{
    AddSaleBill(5, QStringLiteral("S-5"), QDate(2024, 5, 1), 1000);
    AddSaleBill(6, QStringLiteral("S-6"), QDate(2024, 5, 2), 600);
    AddSaleBill(7, QStringLiteral("S-7"), QDate(2024, 5, 3), 700);
    AddPurchaseBill(5, QStringLiteral("P-5"), QDate(2024, 5, 1), 800);
    Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                "PartyCode) VALUES (1, 'OpSales', ?)"),
                 {kParty});
    Db().Execute(QStringLiteral(
        "INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, BillAmt, "
        "MarkOutStandingCleared) VALUES (1, 1, 'OpSales', 'Op A', '2024-01-01', 300, 'Yes'), "
        "(1, 2, 'OpSales', 'Op B', '2024-01-02', 200, NULL)"));
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = 'Yes' WHERE SrNo "
                                "IN (5, 7)"));
    // Bill, type, voucher, its date; written in this order.
    const struct
    {
        qlonglong bill;
        const char* billType;
        const char* billNo;
        qlonglong voucher;
        const char* voucherType;
        const char* date;
    } settlements[] = {
        {5, "SAL", "S-5", 3, "CIR", "2024-08-01"}, // S-5's last day, not its last written
        {5, "SAL", "S-5", 1, "CIR", "2024-06-01"},
        {5, "PUR", "P-5", 4, "CEP", "2024-09-01"},
        {6, "SAL", "S-6", 2, "CIR", "2024-07-01"},
        {1, "OpSales", "Op A", 5, "CIR", "2024-06-01"},
        {1, "OpSales", "Op B", 6, "CIR", "2024-09-01"},
        {5, "SAL", "S-5", 8, "CIR", "2024-08-01"}, // S-5's last
        {5, "SAL", "S-5", 7, "CIR", "2024-07-15"}, // written last, dated earlier
    };
    for (const auto& s : settlements)
        Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                    "BillNo, PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, "
                                    "RecPayType) VALUES (?, ?, ?, ?, ?, 100, ?, ?)"),
                     {s.bill, QString::fromLatin1(s.billType), QString::fromLatin1(s.billNo),
                      kParty, QString::fromLatin1(s.date), s.voucher,
                      QString::fromLatin1(s.voucherType)});
    // The file as the earlier version left it: no column of owners, version 16.
    Db().Execute(QStringLiteral("ALTER TABLE tbl_OutStandingRecPay DROP COLUMN MarkedCleared"));
    Db().Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    Db().Execute(QStringLiteral("PRAGMA user_version = 16"));
    CompanyConnection.reset();
    CompanyConnection = OpenCompanyFile(QStringLiteral("CASHBANK"));

    EXPECT_EQ(Value("SELECT group_concat(RecPayType || RecPaySrNo, ' ') FROM (SELECT * FROM "
                    "tbl_OutStandingRecPay WHERE MarkedCleared = 'YES' ORDER BY rowid)")
                  .toString(),
              QStringLiteral("CIR5 CIR8"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE MarkedCleared = 'NO'"), 6);

    // Once applied, the version is recorded: opening again gives no mark anew.
    Db().Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                "RecPaySrNo = 5"));
    Db().Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    CompanyConnection.reset();
    CompanyConnection = OpenCompanyFile(QStringLiteral("CASHBANK"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE MarkedCleared = 'YES'"), 1);

    // An earlier settlement's delete leaves S-5 owing more while CIR 8 holds it cleared: the
    // mark stays only as kept.
    const std::vector<HeldMark> held = MarksLeftOwing(Db(), QStringLiteral("CIR"), 3, {});
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].BillNo, QStringLiteral("S-5"));
    EXPECT_EQ(held[0].VoucherType + QString::number(held[0].VoucherSrNo), QStringLiteral("CIR8"));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 3, held);
    EXPECT_EQ(Marked(kReceipt),
              (QStringList{QStringLiteral("Op A"), QStringLiteral("S-5"), QStringLiteral("S-7")}));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 7,
                      MarksLeftOwing(Db(), QStringLiteral("CIR"), 7, {}));
    EXPECT_EQ(Marked(kReceipt),
              (QStringList{QStringLiteral("Op A"), QStringLiteral("S-5"), QStringLiteral("S-7")}));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 8);
    EXPECT_EQ(Marked(kReceipt), (QStringList{QStringLiteral("Op A"), QStringLiteral("S-7")}));
}

// S-5 (85,250.00) is settled 50,000.00 by CR-3 and the remaining 35,250.00 by CR-4, each answered
// Yes in the end (CR-3's line answered again on the stored voucher). CR-3 deleted, S-5 would stay
// cleared by CR-4's mark while it owes 50,000.00: the user is asked, naming CR-4, and by default
// S-5 owes 50,000.00 in the outstanding, the bills the next receipt is offered and the year end's
// carried bills; kept, it stays cleared.
TEST_F(ClearedMarks, ABillLeftOwingByADeletedVoucherKeepsAnotherVouchersMarkOnlyWhenAsked)
{
    int run = 0;
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        AddSaleBill(5, QStringLiteral("S-5"), QDate(2024, 9, 10), 85250);
        const qlonglong cr3 =
            SaveSettling(kReceipt, QStringLiteral("50000"),
                         {{QStringLiteral("S-5"), {QStringLiteral("50000"), vbNo}}});
        const qlonglong cr4 =
            SaveSettling(kReceipt, QStringLiteral("35250"),
                         {{QStringLiteral("S-5"), {QStringLiteral("35250"), vbYes}}});
        ASSERT_GT(cr4, cr3) << boxes->Prompts().join(u'|').toStdString();
        frmCashBankEntry& form = OpenBook(kReceipt);
        Press(Qt::Key_F, Qt::AltModifier);
        ASSERT_EQ(form.txtSrNo->text(), QString::number(cr3));
        Reanswer(form, QStringLiteral("S-5"), QStringLiteral("50000"), vbYes);
        UpdateByKeys();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE MarkedCleared = 'YES'"),
                  2);
        EXPECT_EQ(Outstanding(kReceipt), QStringList());

        boxes->Answer(vbYes).Answer(keep ? vbYes : vbNo);
        Press(Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(boxes->Prompts().last(),
                  QStringLiteral("Bill S-5 Is Marked Cleared By Voucher CIR %1, But Will Owe What "
                                 "This Voucher Paid Of It. Keep It Marked Cleared....?")
                      .arg(cr4));
        EXPECT_TRUE(Settled(kReceipt, cr3).empty());
        const QStringList owing =
            keep ? QStringList() : QStringList{QStringLiteral("S-5 50000.00")};
        EXPECT_EQ(Marked(kReceipt), keep ? QStringList{QStringLiteral("S-5")} : QStringList());
        EXPECT_EQ(Outstanding(kReceipt), owing);
        EXPECT_EQ(Offered(kReceipt), owing);
        CloseAfterDelete();
        const QStringList carried = Carried(kReceipt, QStringLiteral("OWING%1").arg(++run));
        EXPECT_EQ(carried.filter(QStringLiteral("S-5 ")).size(), keep ? 0 : 1)
            << carried.join(u'|').toStdString();
        EXPECT_EQ(carried.filter(QStringLiteral("S-5 50000.00")).size(), keep ? 0 : 1)
            << carried.join(u'|').toStdString();

        for (const char* sql : {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'",
                                "DELETE FROM tbl_OutStandingRecPay", "DELETE FROM tbl_SalMan"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

// Bills of two kinds share a serial: a general purchase and a purchase (serial 5), an opening
// bill and a sale (serial 1, both numbered 101, the number of last year's bill carried and of this
// year's). V1 settles one in full and clears it, V2 the other. V1 deleted, its bill owes its
// amount again, whichever kind it is; the other stays cleared by V2, and nobody is asked.
TEST_F(ClearedMarks, ADeletedVouchersBillIsNotHeldByABillOfAnotherKindSharingItsSerial)
{
    struct Case
    {
        const char* name;
        const Book& book;
        const char* deleted; // V1's bill, as SaveSettling names it
        const char* kept;    // V2's
        const char* owing;   // what the outstanding shows once V1 is deleted
    };
    const Case cases[] = {
        {"a general purchase beside a purchase", kCheque, "GPR G-5", "PUR P-5", "G-5 4000.00"},
        {"a purchase beside a general purchase", kCheque, "PUR P-5", "GPR G-5", "P-5 6000.00"},
        {"an opening bill beside a sale", kReceipt, "OpSales 101", "SAL 101", "101 3000.00"},
        {"a sale beside an opening bill", kReceipt, "SAL 101", "OpSales 101", "101 7000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Book& book = c.book;
        if (book.purchase) {
            AddGeneralPurchase(book, 5, QStringLiteral("G-5"), QDate(2024, 8, 1), 4000);
            AddBill(book, 5, QStringLiteral("P-5"), QDate(2024, 8, 2), 6000);
        } else {
            AddOpeningBill(book, QStringLiteral("101"), QDate(2024, 2, 20), 3000);
            AddBill(book, 1, QStringLiteral("101"), QDate(2024, 10, 5), 7000);
        }
        const QString deleted = QString::fromLatin1(c.deleted);
        const QString kept = QString::fromLatin1(c.kept);
        const QString owing = QString::fromLatin1(c.owing);
        const QString amount = owing.section(u' ', 1);
        const QString otherAmount = QString::number(10000 - amount.toDouble(), 'f', 2);
        const qlonglong v1 = SaveSettling(book, amount, {{deleted, {amount, vbYes}}});
        const qlonglong v2 = SaveSettling(book, otherAmount, {{kept, {otherAmount, vbYes}}});
        ASSERT_GT(v2, v1) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Marked(book).size(), 2);
        EXPECT_EQ(Outstanding(book), QStringList());

        frmCashBankEntry& form = OpenBook(book);
        Press(Qt::Key_F, Qt::AltModifier);
        ASSERT_EQ(form.txtSrNo->text(), QString::number(v1));
        const qsizetype asked = boxes->Prompts().size();
        DeleteByKeys();
        EXPECT_EQ(boxes->Prompts().size(), asked + 1) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Marked(book), QStringList{kept.section(u' ', 1)});
        EXPECT_EQ(Outstanding(book), QStringList{owing});
        EXPECT_EQ(Offered(book), QStringList{owing});
        CloseAfterDelete();

        for (const char* sql :
             {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'", "DELETE FROM tbl_OutStandingRecPay",
              "DELETE FROM tbl_SalMan", "DELETE FROM tbl_PurMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingTrn"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

} // namespace cleared_marks
