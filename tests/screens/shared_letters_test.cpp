// Letters that several controls of a window own, pressed as a user presses them in the main window:
// the focus moves between the owners and none is pressed, unless the window names the owner, which
// then never clears or changes a field.
#include "MainWindowFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/FormDriver.h"
#include "weaving/reports/frmOnLine.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

class SharedLetters : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
    }

    static QString Checked(Form& form, const QStringList& options)
    {
        QStringList checked;
        for (const QString& name : options)
            if (Control<QRadioButton>(form, name).isChecked())
                checked << name;
        return checked.join(QLatin1Char(' '));
    }

    // Bills "A-1" and "A-2" of the sale form, each with a line (the party saved with the first).
    static void SaveTwoSaleBills()
    {
        SaveASaleBill();
        SaleBill bill;
        bill.Date = YearStartDate;
        bill.BVno = QStringLiteral("A-2");
        bill.AccCode = 101;
        bill.BookCode = 2;
        bill.Lines = {{.ItemCode = 1, .Quantity = 5, .Rate = 100, .Amount = 500}};
        RecomputeSaleBill(bill, SaleSettings::FromCompany());
        QString message;
        EXPECT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
    }

    // Bills "P-1" and "P-2" of the purchase form as the weaving company opens it (its general
    // purchases), each with a line.
    static void SaveTwoPurchaseBills()
    {
        CompanyConnection->Execute(
            QStringLiteral("insert or ignore into tbl_AccountMaster (Code, Name, GrpCode) values "
                           "(101, 'RAMA TEXTILES', 6500)"));
        for (const char* no : {"P-1", "P-2"}) {
            PurchaseBill bill;
            bill.Type = PurchaseTypeOfKind(QStringLiteral("GenPur"));
            bill.Date = YearStartDate;
            bill.BVno = QString::fromLatin1(no);
            bill.AccCode = 101;
            bill.BookCode = 3;
            bill.Lines = {{.ItemCode = 1, .Quantity = 1, .Rate = 1000, .Amount = 1000}};
            bill.BasicAmt = bill.InvoiceAmt = 1000;
            QString message;
            EXPECT_TRUE(SavePurchaseBill(*CompanyConnection, bill, message))
                << message.toStdString();
        }
    }
};

// Group Master names "&Previous" and "Nex&t" for the letters of its options "&Profit && Loss
// Account" and "&Trading Account": Alt+T and Alt+P walk the groups, and each group shows the
// category it is stored with.
TEST_F(SharedLetters, AltPAndAltTOnGroupMasterMoveAndLeaveTheCategory)
{
    CompanyConnection->Execute(QStringLiteral("delete from tbl_GroupMaster"));
    CompanyConnection->Execute(
        QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                       "('0100', 'CAPITAL ACCOUNT', '1003'), ('0200', 'SUNDRY DEBTORS', '1003')"));
    Form* form = OpenAsAUserDoes(QStringLiteral("frmGroupMaster"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    const QStringList options = {QStringLiteral("optCategory(0)"), QStringLiteral("optCategory(1)"),
                                 QStringLiteral("optCategory(2)")};
    auto& code = Control<QLineEdit>(*form, QStringLiteral("txtCode"));
    ASSERT_EQ(code.text(), QStringLiteral("0100"));
    Focus(*form, QStringLiteral("txtName"));
    Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(code.text(), QStringLiteral("0200"));
    EXPECT_EQ(Checked(*form, options), QStringLiteral("optCategory(2)"));
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(code.text(), QStringLiteral("0100"));
    EXPECT_EQ(Checked(*form, options), QStringLiteral("optCategory(2)"));
    EXPECT_EQ(CompanyConnection
                  ->Scalar(QStringLiteral("select count(*) from tbl_GroupMaster "
                                          "where Category = '1003'"))
                  .toInt(),
              2);
}

// Upar Reports gives "D" to the options "&Date Wise Report" and "&Detailed": Alt+D moves the focus
// to the one and then the other and selects neither (no refusal of the date-wise report is
// shown). "E" is "&Emloyee Wise Report" and "&Editing Entry", which the report names: Alt+E opens
// the list for editing and leaves the options as they were.
TEST_F(SharedLetters, AltDOnUparReportsSelectsNoOptionAndAltEOpensTheListForEditing)
{
    Form* report = OpenAsAUserDoes(QStringLiteral("frmEmployeeUparReport"));
    ASSERT_NE(report, nullptr);
    Settle(report);
    const QStringList options = {QStringLiteral("optEmployeeWise"), QStringLiteral("optDateWise"),
                                 QStringLiteral("optDetailed"), QStringLiteral("optSummary")};
    const QString before = Checked(*report, options);
    ASSERT_EQ(before, QStringLiteral("optEmployeeWise optDetailed"));
    Focus(*report, QStringLiteral("dtTo"));
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_D, Qt::AltModifier);
        reached << FocusedName();
    }
    EXPECT_EQ(reached, (QStringList{QStringLiteral("optDateWise"), QStringLiteral("optDetailed"),
                                    QStringLiteral("optDateWise")}));
    EXPECT_EQ(Checked(*report, options), before);
    EXPECT_EQ(boxes->Prompts(), QStringList());

    Press(Qt::Key_E, Qt::AltModifier);
    ProcessEvents();
    EXPECT_TRUE(frmOnLine::IsLoaded() && frmOnLine::Get().isVisible());
    EXPECT_EQ(Checked(*report, options), before);
}

struct NewBesideNext
{
    const char* form;
    const char* records; // two records, each with its own `?` for the date
    const char* keyBox;
    const char* first; // what the key box shows as the form opens
};

// Beam Entry and Order Book caption their Next "&Next", whose letter is also "&New": Alt+N moves
// the focus between the two and presses neither (no other record is shown, no "This is Last
// record..."), so that New is reached by its letter and pressed as the user means.
TEST_F(SharedLetters, AltNMovesBetweenNewAndNextAndPressesNeither)
{
    const NewBesideNext cases[] = {
        {"frmLoomsBeamEntry",
         "insert into tbl_LoomsBeamEntry (SrNo, BeamNo, BeamRecdDate, BeamPosition, Length, Takas, "
         "BeamCompleted) values (1, 'B-1', ?, 'Not Loaded', 500, 5, 'NO'), (2, 'B-2', ?, "
         "'Not Loaded', 500, 5, 'NO')",
         "txtBeamNo", "B-1"},
        {"frmOrderBook",
         "insert into tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, ItemCode, TotalQty) "
         "values (1, 'O-1', ?, 1, 1, 10), (2, 'O-2', ?, 1, 1, 20)",
         "txtOrderNo", "O-1"},
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (const NewBesideNext& c : cases) {
        SCOPED_TRACE(c.form);
        CompanyConnection->Execute(QString::fromLatin1(c.records), {today, today});
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        Settle(form);
        auto& key = Control<QLineEdit>(*form, QString::fromLatin1(c.keyBox));
        ASSERT_EQ(key.text(), QString::fromLatin1(c.first));
        Focus(*form, QStringLiteral("txtRemarks"));
        QStringList reached;
        for (int i = 0; i < 3; ++i) {
            Press(Qt::Key_N, Qt::AltModifier);
            reached << FocusedName();
        }
        EXPECT_EQ(reached, (QStringList{QStringLiteral("cmd(0)"), QStringLiteral("cmd(4)"),
                                        QStringLiteral("cmd(0)")}));
        EXPECT_EQ(key.text(), QString::fromLatin1(c.first));
        EXPECT_EQ(boxes->Prompts(), QStringList());
        // The user presses the one the letter reached: New starts a record.
        Press(Qt::Key_Space);
        EXPECT_TRUE(Control<QPushButton>(*form, QStringLiteral("cmd(1)")).isEnabled());
        EXPECT_EQ(Control<QLineEdit>(*form, QStringLiteral("txtSrNo")).text(), QString());
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

struct MoveBeforeDelete
{
    const char* form;
    std::function<void()> saveTwoBills;
    const char* headers; // the bills' header table
    Qt::Key move;        // the letter of the move that goes from the first bill to the second
    const char* clash;   // what else owns it
};

// A move's letter shows the other bill, also where a tab page or a line button shares it, so that
// the Alt+D after it deletes the bill the user sees: the purchase's "Nex&t" over the tab "&Tax
// Details", the sale's "&Last" over its line button "De&lete Item Details" (over a bill with
// lines).
TEST_F(SharedLetters, AMoveTakesItsLetterSoThatDeleteRemovesTheBillShown)
{
    const MoveBeforeDelete cases[] = {
        {"frmSaleEntry", SaveTwoSaleBills, "tbl_SalMan", Qt::Key_L, "De&lete Item Details"},
        {"frmPurchaseEntry", SaveTwoPurchaseBills, "tbl_PurMan", Qt::Key_T, "&Tax Details"},
    };
    for (const MoveBeforeDelete& c : cases) {
        SCOPED_TRACE(c.form);
        c.saveTwoBills();
        Form* form = OpenAsAUserDoes(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        Settle(form);
        auto& billNo = Control<QLineEdit>(*form, QStringLiteral("txtBillNo"));
        const QString first = billNo.text();
        ASSERT_EQ(first.right(1), QStringLiteral("1"));
        Focus(*form, QStringLiteral("txtBillNo"));
        Press(c.move, Qt::AltModifier);
        const QString second = billNo.text();
        EXPECT_EQ(second.right(1), QStringLiteral("2"))
            << "Alt+" << char(c.move) << " went to " << c.clash << " instead";
        boxes->Answer(vbYes);
        Press(Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(CompanyConnection
                      ->Scalar(QStringLiteral("select group_concat(BVno) from %1")
                                   .arg(QLatin1String(c.headers)))
                      .toString(),
                  first);
        form->UnloadWithoutAsking();
        ProcessEvents();
    }
}

} // namespace
