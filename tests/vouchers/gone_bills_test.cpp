// A voucher settles only bills that are still the party's when it is written: a bill another PC
// deleted after the grid listed it (while the user answered a question) stops the save or the
// update inside its transaction, with a message naming the bill, and nothing is stored. A stored
// settlement whose bill was taken away from outside is said so when the voucher is shown, and is
// not written back.
#include "ClearedMarksFixture.h"

#include "bills/sale/SaleBillStore.h"
#include "support/ChildProgram.h"

#include <gtest/gtest.h>
#include <iostream>

namespace cleared_marks {

// Another PC deletes a sale bill by the sale book's own delete: <program folder> <serial>.
int DeleteSaleBillOfAnotherPc(const QStringList& args)
{
    try {
        WorkInProgramFolder(args.at(0));
        auto company = OpenCompanyFile(QStringLiteral("CASHBANK"));
        DeleteSaleBill(*company, QStringLiteral("SAL"), args.at(1).toLongLong());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "delete: " << e.what() << std::endl;
        return 1;
    }
}
const ChildRoutine deleteSaleBillChild("DeleteSaleBillOfAnotherPc", DeleteSaleBillOfAnotherPc);

class GoneBills : public ClearedMarks
{
protected:
    // What another PC does meanwhile: deletes sale bill `srNo`, as a program of its own.
    std::function<void()> AnotherPcDeletes(qlonglong srNo)
    {
        return [this, srNo] {
            ChildProgram otherPc(QStringLiteral("DeleteSaleBillOfAnotherPc"),
                                 {Home(), QString::number(srNo)});
            EXPECT_TRUE(otherPc.Finished()) << otherPc.Said().toStdString();
        };
    }

    static QString Refusal(const char* bill)
    {
        return QStringLiteral("Bill %1 Is No Longer A Bill Of This Party (Deleted Or Changed On "
                              "Another PC). Voucher Not Saved...")
            .arg(QString::fromLatin1(bill));
    }

    qlonglong Receipts() { return Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'"); }
};

// PC B types a receipt of 70,000.00 for RAMA against S-2 (serial 8, 120,000.00); while B answers
// "Mark OutStanding As Clear....?", PC C deletes S-2. B's save is refused naming S-2 and stores
// nothing: the next bill, which takes serial 8, owes all of its 90,000.00. The receipt stays on
// the screen; without the line it is saved, settling nothing.
TEST_F(GoneBills, ASaveSettlingABillAnotherPcDeletedStoresNothing)
{
    AddSaleBill(8, QStringLiteral("S-2"), QDate(2024, 11, 20), 120000);
    frmCashBankEntry& form = TypeSettling(
        kReceipt, QStringLiteral("70000"),
        {{QStringLiteral("S-2"), {QStringLiteral("70000"), vbYes}}}, AnotherPcDeletes(8));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_SalMan"), 0);
    Press(Qt::Key_S, Qt::AltModifier);

    EXPECT_EQ(boxes->Prompts().last(), Refusal("S-2"));
    EXPECT_EQ(Receipts(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay"), 0);
    EXPECT_TRUE(form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled());
    EXPECT_EQ(form.txtAmount->text().toDouble(), 70000);

    AddSaleBill(8, QStringLiteral("S-NEW"), QDate(2024, 12, 2), 90000);
    EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-NEW 90000.00")});

    DeleteLine(form, QStringLiteral("S-2"));
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Receipts(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay"), 0);
    EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-NEW 90000.00")});
}

// A stored receipt settles S-1 and S-2 in part; its narration is changed and, while the user
// answers "Are You Sure..?", another PC deletes S-2 (its settlements go with it). The update is
// refused naming S-2: the receipt is as it was, settling S-1 alone, and nothing names S-2.
TEST_F(GoneBills, AnUpdateSettlingABillAnotherPcDeletedChangesNothing)
{
    AddSaleBill(4, QStringLiteral("S-1"), QDate(2024, 10, 5), 50000);
    AddSaleBill(8, QStringLiteral("S-2"), QDate(2024, 11, 20), 120000);
    const qlonglong srNo = SaveSettling(kReceipt, QStringLiteral("100000"),
                                        {{QStringLiteral("S-1"), {QStringLiteral("30000"), vbNo}},
                                         {QStringLiteral("S-2"), {QStringLiteral("70000"), vbNo}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();

    frmCashBankEntry& form = Reopen(kReceipt, srNo);
    Retype(form, QStringLiteral("txtVBNo"), QStringLiteral("R-9"));
    boxes->Answer(vbYes, AnotherPcDeletes(8)); // "Are You Sure..?"
    Press(Qt::Key_U, Qt::AltModifier);

    EXPECT_EQ(boxes->Prompts().last(), Refusal("S-2"));
    EXPECT_EQ(Settled(kReceipt, srNo),
              (std::vector<std::pair<QString, double>>{{QStringLiteral("S-1"), 30000}}));
    EXPECT_EQ(Value("SELECT coalesce(BVno, '') FROM tbl_TrnMan WHERE Type = 'CIR' AND SrNo = ? "
                    "AND TrnSrno = 1",
                    {srNo})
                  .toString(),
              QString());
    EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-1 20000.00")});
}

// S-2 is taken out of the file from outside, or given to another party, leaving the receipt's
// settlement of it. Shown, the receipt says so; an update of it as it stands is refused; with
// S-2's line deleted it is stored.
TEST_F(GoneBills, AVoucherShownWithAGoneBillSaysSo)
{
    const std::pair<const char*, QString> cases[] = {
        {"deleted", QStringLiteral("DELETE FROM tbl_SalMan WHERE SrNo = 8")},
        {"another party's",
         QStringLiteral("UPDATE tbl_SalMan SET AccCode = %1 WHERE SrNo = 8").arg(kParty2)},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        AddSaleBill(4, QStringLiteral("S-1"), QDate(2024, 10, 5), 50000);
        AddSaleBill(8, QStringLiteral("S-2"), QDate(2024, 11, 20), 120000);
        const qlonglong srNo =
            SaveSettling(kReceipt, QStringLiteral("100000"),
                         {{QStringLiteral("S-1"), {QStringLiteral("30000"), vbNo}},
                          {QStringLiteral("S-2"), {QStringLiteral("70000"), vbNo}}});
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        Db().Execute(edit);

        frmCashBankEntry& form = Reopen(kReceipt, srNo);
        EXPECT_EQ(boxes->Prompts().last(),
                  QStringLiteral("Bill S-2 Settled By This Voucher Is No Longer A Bill Of This "
                                 "Party. Delete Its Line Before Updating..."));
        UpdateByKeys();
        EXPECT_EQ(boxes->Prompts().last(), Refusal("S-2"));
        EXPECT_EQ(Settled(kReceipt, srNo).size(), 2u);

        DeleteLine(form, QStringLiteral("S-2"));
        UpdateByKeys();
        EXPECT_EQ(Settled(kReceipt, srNo),
                  (std::vector<std::pair<QString, double>>{{QStringLiteral("S-1"), 30000}}));
        EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-1 20000.00")});
        frmCashBankEntry::Get().Unload();
        for (const char* sql : {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'",
                                "DELETE FROM tbl_OutStandingRecPay", "DELETE FROM tbl_SalMan"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

} // namespace cleared_marks
