// The record-entry protocol's writes on a form keyed by type and serial number: the scope keeps
// the form to its own type, the update rewrites the dependent rows in its own transaction, and
// the checks (the form's rules, the delete guard, "is the row still there") hold at the moment of
// writing, whatever another PC did while the question was open.
#include "MastersFixture.h"
#include "ScopedBillTestForm.h"

#include "masters/frmGroupMaster.h"
#include "platform/db/Connection.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class RecordEntryWrites : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        frmScopedBillTestForm::CreateTables(Db());
        // Bills of another type share the serial numbers and must never be touched.
        for (int srNo = 1; srNo <= 5; ++srNo)
            AddBill(QStringLiteral("RSL"), srNo, QStringLiteral("R%1").arg(srNo));
        ResetSaleBills();
    }

    void ResetSaleBills()
    {
        for (const char* table : {"tbl_TestBillMan", "tbl_TestBillTrn", "tbl_TestBillUse"})
            Exec(QStringLiteral("delete from %1 where Type = 'SAL'").arg(QLatin1String(table)));
        AddBill(QStringLiteral("SAL"), 1, QStringLiteral("S1"));
        AddBill(QStringLiteral("SAL"), 2, QStringLiteral("S2"));
    }

    void AddBill(const QString& type, int srNo, const QString& billNo)
    {
        Exec(QStringLiteral("insert into tbl_TestBillMan (Type, SrNo, BVno) values (?, ?, ?)"),
             {type, srNo, billNo});
        Exec(QStringLiteral("insert into tbl_TestBillTrn (Type, SrNo, RowNo, BVno) values (?, ?, "
                            "1, ?)"),
             {type, srNo, billNo});
    }

    frmScopedBillTestForm& Open()
    {
        frmScopedBillTestForm& form = frmScopedBillTestForm::Get();
        form.Show();
        return form;
    }

    // The stored bills as "type/srno/billno", header and line side by side.
    QStringList Bills(const QString& table)
    {
        QStringList rows;
        const auto read = ReadRows(
            Db(), QStringLiteral("select Type, SrNo, BVno from %1 order by Type, SrNo").arg(table));
        for (const auto& row : read)
            rows << QStringLiteral("%1/%2/%3")
                        .arg(row.value("Type").toString(), row.value("SrNo").toString(),
                             row.value("BVno").toString());
        return rows;
    }
    QStringList SaleBills() { return Bills(QStringLiteral("tbl_TestBillMan")).filter("SAL/"); }
    QStringList SaleLines() { return Bills(QStringLiteral("tbl_TestBillTrn")).filter("SAL/"); }
    QStringList ReturnBills() { return Bills(QStringLiteral("tbl_TestBillMan")).filter("RSL/"); }
};

TEST_F(RecordEntryWrites, AFormKeyedByTypeAndSerialSeesNumbersAndDeletesOnlyItsOwnType)
{
    const QStringList returns = ReturnBills();
    frmScopedBillTestForm& form = Open();
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    Click(form, QStringLiteral("cmd(8)"));
    EXPECT_EQ(form.txtBillNo->text(), QStringLiteral("S2"));

    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("S3"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("3")); // not 6: the return bills are not its

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(SaleBills(), (QStringList{"SAL/1/S1", "SAL/2/S2"}));
    EXPECT_EQ(SaleLines(), SaleBills());
    EXPECT_EQ(ReturnBills(), returns);
    EXPECT_EQ(Count("select count(*) from tbl_TestBillTrn where Type = 'RSL'"), 5);
}

TEST_F(RecordEntryWrites, UpdateRewritesTheLinesInItsOwnTransaction)
{
    struct Case
    {
        bool rewriteFails;
        QStringList bills; // the sale bills afterwards, header and lines alike
    };
    const Case cases[] = {
        {false, {"SAL/1/S1", "SAL/2/S2-A"}},
        {true, {"SAL/1/S1", "SAL/2/S2"}}, // nothing of the update is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewriteFails);
        frmScopedBillTestForm& form = Open();
        Click(form, QStringLiteral("cmd(4)"));
        form.FailRewrite = c.rewriteFails;
        Type(form, QStringLiteral("txtBillNo"), QStringLiteral("-A"));
        boxes->Answer(vbYes);
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(SaleBills(), c.bills) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(SaleLines(), c.bills);
        EXPECT_EQ(Db().TransLevel(), 0);
        if (c.rewriteFails)
            EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("The lines could not be written."));
        FormHost::DestroyAll();
        ProcessEvents();
        ResetSaleBills();
    }
}

// What another PC does while the user reads the question; the protocol's checks run after it,
// inside the writing transaction.
TEST_F(RecordEntryWrites, ChecksHoldAtTheMomentOfWriting)
{
    struct Case
    {
        const char* name;
        int button; // 2 Update, 5 Delete
        const char* otherPc;
        QString message;
        QStringList bills;
        bool checkedInTransaction; // the form's rule or delete guard ran and refused
    };
    const QString gone = QStringLiteral("This Record Has Been Deleted / Does Not Exists...");
    const Case cases[] = {
        {"UpdateOfABillDeletedMeanwhile",
         2,
         "delete from tbl_TestBillMan where Type = 'SAL' and SrNo = 2",
         gone,
         {"SAL/1/S1"},
         true},
        {"DeleteOfABillDeletedMeanwhile",
         5,
         "delete from tbl_TestBillMan where Type = 'SAL' and SrNo = 2",
         gone,
         {"SAL/1/S1"},
         false},
        {"UpdateToABillNumberTakenMeanwhile",
         2,
         "insert into tbl_TestBillMan (Type, SrNo, BVno) values ('SAL', 9, 'S2-A')",
         QStringLiteral("Bill No. Already Exists...\r\n\n"),
         {"SAL/1/S1", "SAL/2/S2", "SAL/9/S2-A"},
         true},
        {"DeleteOfABillUsedMeanwhile",
         5,
         "insert into tbl_TestBillUse (Type, SrNo) values ('SAL', 2)",
         QStringLiteral("Deletion Denied..."),
         {"SAL/1/S1", "SAL/2/S2"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmScopedBillTestForm& form = Open();
        Click(form, QStringLiteral("cmd(4)"));
        Type(form, QStringLiteral("txtBillNo"), QStringLiteral("-A"));
        const qsizetype mark = boxes->Prompts().size();
        const QString otherPc = QString::fromLatin1(c.otherPc);
        boxes->Answer(vbYes, [this, otherPc] { OtherPc()->Execute(otherPc); });
        Click(form, QStringLiteral("cmd(%1)").arg(c.button));

        const QStringList prompts = boxes->Prompts().mid(mark);
        ASSERT_EQ(prompts.size(), 2) << prompts.join(u'|').toStdString();
        EXPECT_EQ(prompts.at(1), c.message);
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Sale Entry"));
        EXPECT_EQ(SaleBills(), c.bills);
        EXPECT_EQ(Db().TransLevel(), 0);
        if (c.checkedInTransaction)
            EXPECT_GT(c.button == 5 ? form.LevelOfDeleteGuard : form.LevelOfValidation, 0);

        FormHost::DestroyAll();
        ProcessEvents();
        ResetSaleBills();
    }
}

// A typed key another PC stored since the code box was left is refused in the form's words, not
// the engine's, and the typed values stay for the user to change.
TEST_F(RecordEntryWrites, ATypedKeyTakenMeanwhileIsRefusedInTheFormsWords)
{
    frmGroupMaster& form = frmGroupMaster::Get();
    form.Show();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("7700"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("MILL STORES"));
    OtherPc()->Execute(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                                      "('7700', 'OTHER PC', '1003')"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(boxes->Prompts().isEmpty());
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("Code Already Exists...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Group Master"));
    EXPECT_EQ(form.txtName->text(), QStringLiteral("MILL STORES"));
    EXPECT_TRUE(form.cmd(1)->isEnabled());
    EXPECT_EQ(Value("select Name from tbl_GroupMaster where Code = '7700'"),
              QStringLiteral("OTHER PC"));
}

} // namespace
