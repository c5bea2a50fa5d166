// The settlement grid lists a party's bills oldest first, whatever order they were entered in and
// whatever their serial numbers and bill numbers: the amount the grid proposes goes to the oldest
// bill. The bills here were entered out of date order, and their entry, serial, number and date
// orders all differ.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Results.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// A namespace of its own: the folder's tests are built as one unit.
namespace settlement_order {

enum Column
{
    colDate = 2,
    colBillNo = 3,
    colBalance = 8,
};

struct Bill
{
    qlonglong srNo;
    const char* number;
    QDate date;
    double amount;
};

// Entered in this order. By date: B-3, B-1, B-2, B-4 (then the newest, a general purchase on the
// purchase side); by serial number B-4, B-1, B-2, B-3; by bill number B-1, B-2, B-3, B-4; as
// entered B-2, B-4, B-3, B-1.
const Bill kBills[] = {
    {3, "B-2", QDate(2024, 8, 10), 840.40},
    {1, "B-4", QDate(2024, 9, 15), 1500.10},
    {4, "B-3", QDate(2024, 6, 1), 235.00},
    {2, "B-1", QDate(2024, 7, 5), 1000.00},
};
const QStringList kOldestFirst{"B-3", "B-1", "B-2", "B-4"};

class SettlementOrder : public CashBankWindowFixture
{
};

TEST_F(SettlementOrder, TheGridListsTheOldestBillFirstAndTheAmountGoesToIt)
{
    struct Case
    {
        const char* book;
        const char* type;
        const char* pick;
        bool purchase;
    };
    const Case cases[] = {
        {"CashReceipts", "CIR", "cmdGetRecName", false},
        {"CashPayments", "CEP", "cmdGetPaidName", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        for (const Bill& b : kBills) {
            const QString number = QString::fromLatin1(b.number);
            if (c.purchase)
                AddPurchaseBill(b.srNo, number, b.date, b.amount);
            else
                AddSaleBill(b.srNo, number, b.date, b.amount);
        }
        QStringList expected = kOldestFirst;
        if (c.purchase) {
            // The newest bill is a general purchase of serial number 1: a type that sorts
            // before "PUR" and a serial number that sorts first.
            Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                        "BookCode, InvoiceAmt) VALUES (1, 'GPR', '2024-10-02', "
                                        "'A-9', ?, 3, 76.40)"),
                         {kParty});
            expected << QStringLiteral("A-9");
        }

        frmCashBankEntry& form = Open(c.book);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        form.DTPicker1->SetValue(QDate(2024, 12, 31));
        Pick(form, QString::fromLatin1(c.pick), QStringLiteral("RAMA"));
        TypeKeys(QStringLiteral("235"));
        Press(Qt::Key_O, Qt::AltModifier);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"))
            << boxes->Prompts().join(u'|').toStdString();

        const FlexGrid& grid = *form.MSHFlexGrid1;
        QStringList listed;
        QStringList dates;
        for (int r = 1; r < grid.Rows(); ++r) {
            listed << grid.TextMatrix(r, colBillNo);
            dates << grid.TextMatrix(r, colDate);
        }
        EXPECT_EQ(listed, expected);
        QStringList oldestFirst{"01-Jun-24", "05-Jul-24", "10-Aug-24", "15-Sep-24"};
        if (c.purchase)
            oldestFirst << QStringLiteral("02-Oct-24");
        EXPECT_EQ(dates, oldestFirst);
        EXPECT_EQ(grid.TextMatrix(1, colBalance), QStringLiteral("235.00"));

        // The whole receipt is proposed against the first bill listed and taken there, clearing
        // it; the next bill is offered nothing.
        EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("235.00"));
        boxes->Answer(vbYes); // "Mark OutStanding As Clear....?"
        Press(Qt::Key_Return);
        EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0.00"));
        Press(Qt::Key_S, Qt::AltModifier);
        const qlonglong srNo = form.txtSrNo->text().toLongLong();
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        const std::vector<Settlement> settled =
            LoadSettlements(Db(), QString::fromLatin1(c.type), srNo);
        ASSERT_EQ(settled.size(), 1u);
        EXPECT_EQ(settled[0].BillNo, QStringLiteral("B-3"));
        EXPECT_EQ(settled[0].SalPurSrNo, 4);
        EXPECT_DOUBLE_EQ(settled[0].Amount, 235);
        EXPECT_TRUE(settled[0].Clear);
        form.Unload();
    }
}

} // namespace settlement_order
