// Party-wise item rates: a rate saved and found again, one row per party and item, the rate boxes
// and the deletes.
#include "support/MastersFixture.h"

#include "masters/frmAccItemRateMaster.h"
#include "platform/db/Connection.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class RateMaster : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                            "(101, 'SHAH TRADERS', '6500'), (102, 'PATEL MILLS', '6500')"));
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')"));
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) values "
                            "(1, 'POLY 75', 1), (2, 'COTTON 40', 1)"));
    }

    frmAccItemRateMaster& Open()
    {
        frmAccItemRateMaster& form = frmAccItemRateMaster::Get();
        form.Show();
        return form;
    }

    // The party and item as their pick lists hand them back, then the rates from the keyboard.
    void EnterRate(frmAccItemRateMaster& form, const char* party, const char* partyName,
                   const char* item, const char* itemName, const QString& sale,
                   const QString& purchase)
    {
        if (form.cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.txtAccCode->setText(QString::fromLatin1(party));
        form.txtAccName->setText(QString::fromLatin1(partyName));
        form.txtItemCode->setText(QString::fromLatin1(item));
        form.txtItemName->setText(QString::fromLatin1(itemName));
        Focus(form, QStringLiteral("txtSaleRate"));
        TypeKeys(sale);
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtPurchaseRate"));
        TypeKeys(purchase);
        Press(Qt::Key_Return);
        Click(form, QStringLiteral("cmd(1)"));
    }
};

TEST_F(RateMaster, ARateIsSavedAndFoundAgain)
{
    frmAccItemRateMaster& form = Open();
    EXPECT_EQ(form.txtSrNo->text(), QString());
    EnterRate(form, "101", "SHAH TRADERS", "1", "POLY 75", "12.5", "12.5");
    ASSERT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtSaleRate->text(), QStringLiteral("12.5000"));
    EXPECT_EQ(form.txtPurchaseRate->text(), QStringLiteral("12.50"));
    EnterRate(form, "102", "PATEL MILLS", "1", "POLY 75", "13", "11");
    EnterRate(form, "101", "SHAH TRADERS", "2", "COTTON 40", "20", "18");
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccItemRateMaster")), 3);

    form.Unload();
    frmAccItemRateMaster& again = Open();
    again.FindRecord(QStringLiteral("2"));
    EXPECT_EQ(again.txtAccName->text(), QStringLiteral("PATEL MILLS"));
    EXPECT_EQ(again.txtItemName->text(), QStringLiteral("POLY 75"));
    EXPECT_EQ(again.txtSaleRate->text(), QStringLiteral("13"));
    EXPECT_EQ(Value(QStringLiteral("select SaleRate from qry_AccountItemRateMasterReport where "
                                   "AccName = 'SHAH TRADERS' and ItemName = 'COTTON 40'"))
                  .toDouble(),
              20.0);
}

// Either rate keeps the three decimals a rate keeps: 0.333 leaves its box, is stored and is shown
// again as 0.333 (not 0.33); 0.3335 is refused aloud when the box is left, the box keeping what was
// typed and the focus.
TEST_F(RateMaster, EachRateKeepsThreeDecimalsAndRefusesAFourthAloud)
{
    struct Box
    {
        const char* box;
        const char* message;
        const char* column;
        const char* shown; // 0.333 shown again
    };
    for (const Box& b :
         {Box{"txtSaleRate", "Sale Rate Cannot Have More Than 3 Decimals...", "SaleRate", "0.333"},
          Box{"txtPurchaseRate", "Purchase Rate Cannot Have More Than 3 Decimals...",
              "PurchaseRate", "0.333"}}) {
        SCOPED_TRACE(b.box);
        Exec(QStringLiteral("delete from tbl_AccItemRateMaster"));
        const qsizetype mark = boxes->Prompts().size();
        frmAccItemRateMaster& form = Open(); // on a new record: the table is empty
        const QString box = QString::fromLatin1(b.box);
        Retype(form, box, QStringLiteral("0.3335"));
        Press(Qt::Key_Return);
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList{QString::fromLatin1(b.message)});
        EXPECT_EQ(FocusedName(), box);
        EXPECT_EQ(Control<QLineEdit>(form, box).text(), QStringLiteral("0.3335"));
        Retype(form, box, QStringLiteral("0"));

        const bool sale = box == QLatin1String("txtSaleRate");
        EnterRate(form, "101", "SHAH TRADERS", "1", "POLY 75", sale ? "0.333" : "12.5",
                  sale ? "12.5" : "0.333");
        EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(Value(QStringLiteral("select %1 from tbl_AccItemRateMaster")
                            .arg(QString::fromLatin1(b.column)))
                      .toDouble(),
                  0.333);
        form.Unload();
        frmAccItemRateMaster& again = Open();
        again.FindRecord(QStringLiteral("1"));
        EXPECT_EQ(Control<QLineEdit>(again, box).text(), QString::fromLatin1(b.shown));
        again.Unload();
    }
}

// A rate stored with four decimals before the rule is shown whole and kept by an update that
// leaves it alone; typed afresh, it is refused at the save as where it is typed.
TEST_F(RateMaster, AFinerRateStoredBeforeIsShownWholeAndKeptUntilChanged)
{
    Exec(QStringLiteral("insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate, "
                        "PurchaseRate) values (1, 101, 1, 0.3335, 0.1234)"));
    frmAccItemRateMaster& form = Open();
    EXPECT_EQ(form.txtSaleRate->text(), QStringLiteral("0.3335"));
    EXPECT_EQ(form.txtPurchaseRate->text(), QStringLiteral("0.1234"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Are you sure..?")});
    EXPECT_EQ(Value(QStringLiteral("select SaleRate from tbl_AccItemRateMaster")).toDouble(),
              0.3335);

    // The same rate as a new row for another party is refused whole, naming the box.
    const qsizetype mark = boxes->Prompts().size();
    Click(form, QStringLiteral("cmd(0)"));
    form.txtAccCode->setText(QStringLiteral("102"));
    form.txtAccName->setText(QStringLiteral("PATEL MILLS"));
    form.txtItemCode->setText(QStringLiteral("1"));
    form.txtItemName->setText(QStringLiteral("POLY 75"));
    form.txtSaleRate->setText(QStringLiteral("0.3335"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Sale Rate Cannot Have More Than 3 Decimals...\r\n\n")});
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccItemRateMaster")), 1);
}

TEST_F(RateMaster, OneRowPerPartyAndItem)
{
    frmAccItemRateMaster& form = Open();
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Account Not Entered...\r\n\nItem Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Account-Item Rate Master"));

    EnterRate(form, "101", "SHAH TRADERS", "1", "POLY 75", "10", "9");
    EnterRate(form, "101", "SHAH TRADERS", "1", "POLY 75", "11", "9");
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Rate For This Account and Item Already Exists...\r\n\n"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccItemRateMaster")), 1);

    // The stored row updated under its own party and item passes.
    boxes->Answer(vbYes); // leave the unsaved new row
    Click(form, QStringLiteral("cmd(6)"));
    form.txtSaleRate->setText(QStringLiteral("10.75"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Value(QStringLiteral("select SaleRate from tbl_AccItemRateMaster")).toDouble(),
              10.75);
}

TEST_F(RateMaster, DeletesMeetNoGuard)
{
    Exec(QStringLiteral("insert into tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, SaleRate) "
                        "values (1, 101, 1, 5)"));
    frmAccItemRateMaster& form = Open();
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_AccItemRateMaster")), 0);
    EXPECT_EQ(form.txtSrNo->text(), QString());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
}

} // namespace
