// The order book form: orders typed from the keyboard, the checks on save and update, the
// received quantity added on update, the completed quantity a sale bill adds, delete and search.
#include "SaleFixture.h"

#include "bills/orderbook/frmOrderBook.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Results.h"
#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the order book form as a user would, by clicks, keys and scripted message boxes, and then
// checks both the controls and the rows of tbl_OrderBook. Each test starts from the fixture's
// single order, ORD-1 with serial number 1, and adds rows before Open, so the form finds them when
// it loads. A box's answer is scripted before the click that raises the box.
class OrderBook : public BillFormFixture
{
protected:
    // Shows the form before activating it, since key presses and the focus checks need it to be
    // the active window.
    frmOrderBook& Open()
    {
        frmOrderBook& form = frmOrderBook::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // Clicks a lookup button, filters the help form by name and takes the match with Enter in the
    // grid. It returns void because ASSERT_TRUE needs that; a failed ASSERT_TRUE leaves only Pick,
    // and the calling test runs on. The order form is activated again at the end so that the
    // caller can check where the focus went.
    void Pick(frmOrderBook& form, const QString& button, const QString& name)
    {
        Click(form, button);
        ASSERT_TRUE(frmHelp::IsLoaded()) << button.toStdString();
        frmHelp& help = frmHelp::Get();
        Type(help, QStringLiteral("txt1"), name);
        Focus(help, QStringLiteral("MSHFlexGrid1"));
        Press(Qt::Key_Return);
        ProcessEvents();
        Activate(form);
    }

    // Collects the indexes of the enabled cmd buttons in ascending order, so expected lists must
    // be ascending too. A new order gives 1 and 6, a shown order the other nine of 0 to 10.
    static QList<int> EnabledButtons(frmOrderBook& form)
    {
        QList<int> enabled;
        for (int i = 0; i <= 10; ++i)
            if (form.cmd(i)->isEnabled())
                enabled << i;
        return enabled;
    }

    // An order: serial number, number, party, item, ordered and completed quantity.
    void AddOrder(int srNo, const char* orderNo, double total, double completed)
    {
        // Writes the row directly, past the form's checks. The four bound values follow the order
        // of the question marks; party 102, item 2, rate 300 and 'NO' are the same for each added
        // order.
        Db().Execute(
            QStringLiteral("INSERT INTO tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, "
                           "ItemCode, TotalQty, CompletQty, Rate, OrderComplet) VALUES "
                           "(?, ?, '2024-05-02', 102, 2, ?, ?, 300, 'NO')"),
            {srNo, QString::fromLatin1(orderNo), total, completed});
    }

    // The column name goes in through arg because a placeholder can stand only for a value; the
    // serial number is bound.
    QVariant Column(const QString& column, int srNo)
    {
        return Value(QStringLiteral("SELECT %1 FROM tbl_OrderBook WHERE SrNo = ?").arg(column),
                     {srNo});
    }
};

TEST_F(OrderBook, AnOrderTypedFromTheKeyboardIsSavedUnderTheNextSerialNumber)
{
    frmOrderBook& form = Open();
    EXPECT_EQ(form.txtOrderNo->text(), QStringLiteral("ORD-1")); // opens on the first order
    EXPECT_EQ(Control<QPushButton>(form, QStringLiteral("cmd(3)")).text(), QStringLiteral("&Pre"));
    EXPECT_EQ(Control<QPushButton>(form, QStringLiteral("cmd(4)")).text(), QStringLiteral("&Next"));
    EXPECT_EQ(Control<QGroupBox>(form, QStringLiteral("fraPreview")).title(),
              QStringLiteral("Pre..."));
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtOrderNo"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    EXPECT_EQ(form.txtCompletQty->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtPendingQty->text(), QStringLiteral("0"));

    // The blanks around the number must not reach the table: the row below is expected to hold
    // ORD-2 without them.
    TypeKeys(QStringLiteral(" ORD-2 "));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtOrderDt"));
    // The date is left as the new order offers it, which is why today's date is expected in the
    // row.
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    EXPECT_EQ(form.txtPartyCode->text(), QStringLiteral("102"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    EXPECT_EQ(form.txtItemName->text(), QStringLiteral("GREY POPLIN"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtTotalQty"));
    // TypeKeys writes to whatever has the focus, so each Enter has to move on to the next field
    // before the following text is typed.
    TypeKeys(QStringLiteral("750"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("310.5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtRecevSendQty"));
    // The received quantity is passed over with Enter, so both it and the completed quantity are
    // stored as 0.
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("by rail"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    // Enter on the focused save button saves at once; no box is expected on this path.
    Press(Qt::Key_Return);

    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));
    const auto row =
        ReadRows(Db(), QStringLiteral("SELECT * FROM tbl_OrderBook WHERE SrNo = 2")).value(0);
    EXPECT_EQ(row.value("OrderNo").toString(), QStringLiteral("ORD-2"));
    EXPECT_EQ(row.value("OrderDate").toString(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(row.value("PartyCode").toLongLong(), 102);
    EXPECT_EQ(row.value("ItemCode").toLongLong(), 1);
    EXPECT_EQ(row.value("TotalQty").toDouble(), 750);
    EXPECT_EQ(row.value("Rate").toDouble(), 310.5);
    EXPECT_EQ(row.value("CompletQty").toDouble(), 0);
    EXPECT_EQ(row.value("ReceSendQty").toDouble(), 0);
    EXPECT_EQ(row.value("Remarks").toString(), QStringLiteral("by rail"));
    EXPECT_EQ(row.value("OrderComplet").toString(), QStringLiteral("NO"));
    EXPECT_EQ(EnabledButtons(form), (QList<int>{0, 2, 3, 4, 5, 7, 8, 9, 10}));
}

TEST_F(OrderBook, AnOrderNeedsItsNumberPartyAndItemAndANumberOfItsOwn)
{
    AddOrder(2, "ORD-2", 100, 0);
    frmOrderBook& form = Open();
    Click(form, QStringLiteral("cmd(0)"));
    boxes->Answer(vbOK);
    // All three omissions are reported in one box, in the order number, party, item.
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Order Book"));
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Order No. Not Entered...\r\n\nParty Not Entered...\r\n\n"
                             "Item Not Entered...\r\n\n"));

    // Another order's number, in another case and with blanks around it.
    form.txtOrderNo->setText(QStringLiteral(" ord-2"));
    // With party and item filled, only the duplicate number is left to refuse the save.
    form.txtPartyCode->setText(QStringLiteral("101"));
    form.txtItemCode->setText(QStringLiteral("1"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[1].prompt, QStringLiteral("This Order No. Already Exists...\r\n\n"));
    // Still ORD-1 and ORD-2: neither refused save has added a row.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OrderBook")), 2);

    // A shown order keeps its own number on update, but cannot take another's.
    boxes->Answer(vbYes);
    // Answering Yes drops the unsaved order and brings back ORD-1, which the updates below rely
    // on.
    Click(form, QStringLiteral("cmd(6)"));
    ASSERT_EQ(form.txtOrderNo->text(), QStringLiteral("ORD-1"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    // Two refusals came before, so 2 + 2 = 4 shows that keeping its own number raised no duplicate
    // message.
    EXPECT_EQ(boxes->Shown().size(), 4u); // the refresh and update questions
    form.txtOrderNo->setText(QStringLiteral("ORD-2"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("This Order No. Already Exists...\r\n\n"));
    EXPECT_EQ(Column(QStringLiteral("OrderNo"), 1).toString(), QStringLiteral("ORD-1"));
}

TEST_F(OrderBook, UpdateAddsTheReceivedQuantityToWhatIsStoredNow)
{
    // The form loads ORD-1 with 10 completed and 490 pending, 500 in total, and still shows these
    // figures when the bill below changes the row.
    frmOrderBook& form = Open();
    EXPECT_EQ(form.txtCompletQty->text(), QStringLiteral("10"));
    EXPECT_EQ(form.txtPendingQty->text(), QStringLiteral("490"));

    // Meanwhile a sale bill quoting the order is saved on another PC: its 40 pieces count.
    SaleBill bill = Bill(QStringLiteral("S-9"), {Line(40, 25, 40)});
    bill.OrdNo = QStringLiteral("ORD-1");
    // The bill's amounts are computed before it is saved through the second connection.
    RecomputeSaleBill(bill, SaleSettings());
    QString message;
    ASSERT_TRUE(SaveSaleBill(*OtherPc(), bill, message)) << message.toStdString();

    Type(form, QStringLiteral("txtRecevSendQty"), QStringLiteral("25"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Are you sure..?"));
    // 10 stored at first + 40 from the bill + 25 received = 75. Adding to the 10 that the form had
    // loaded would give 35 and lose the bill's pieces.
    EXPECT_EQ(Column(QStringLiteral("CompletQty"), 1).toDouble(), 75);
    EXPECT_EQ(Column(QStringLiteral("ReceSendQty"), 1).toDouble(), 0);
    EXPECT_EQ(form.txtCompletQty->text(), QStringLiteral("75"));
    // 500 ordered - 75 completed = 425.
    EXPECT_EQ(form.txtPendingQty->text(), QStringLiteral("425"));
    // The quantity is taken: a second update adds nothing more.
    EXPECT_EQ(form.txtRecevSendQty->text(), QStringLiteral("0"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(Column(QStringLiteral("CompletQty"), 1).toDouble(), 75);
}

TEST_F(OrderBook, DeleteAsksAndShowsTheNeighbourOrStartsANewOrder)
{
    AddOrder(2, "ORD-2", 100, 0);
    frmOrderBook& form = Open();
    // No cancels and says so in a plain box.
    boxes->Answer(vbNo);
    // One click raises two boxes, the question and then the notice, and both orders stay in the
    // table.
    Click(form, QStringLiteral("cmd(5)"));
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Delete Current Record"));
    EXPECT_EQ(boxes->Shown()[1].prompt, QStringLiteral("Nothing To Delete.."));
    EXPECT_EQ(boxes->Shown()[1].buttons, vbOKOnly);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OrderBook")), 2);
    EXPECT_EQ(form.txtOrderNo->text(), QStringLiteral("ORD-1"));

    boxes->Answer(vbYes);
    // Deleting ORD-1 moves the form to ORD-2, so the next delete removes the last order and leaves
    // a blank new one.
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(form.txtOrderNo->text(), QStringLiteral("ORD-2"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OrderBook")), 0);
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
}

TEST_F(OrderBook, AnEmptyBookOpensOnANewOrderAndNewKeepsTheCompletedTick)
{
    // The fixture's order goes first, so serial number 1 is free for ORD-5.
    Db().Execute(QStringLiteral("DELETE FROM tbl_OrderBook"));
    AddOrder(1, "ORD-5", 100, 100);
    // AddOrder stores 'NO', so the tick is set here; without a WHERE this reaches the whole table,
    // which holds only ORD-5.
    Db().Execute(QStringLiteral("UPDATE tbl_OrderBook SET OrderComplet = 'YES'"));
    frmOrderBook& form = Open();
    EXPECT_TRUE(form.chkOrderCompleted->isChecked());
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_TRUE(form.chkOrderCompleted->isChecked());
    // The form is destroyed so that the next Open loads from the emptied table. The reference form
    // must not be used after this.
    FormHost::DestroyAll();
    ProcessEvents();

    Db().Execute(QStringLiteral("DELETE FROM tbl_OrderBook"));
    frmOrderBook& empty = Open();
    EXPECT_TRUE(empty.txtSrNo->text().isEmpty());
    EXPECT_EQ(EnabledButtons(empty), (QList<int>{1, 6}));
}

TEST_F(OrderBook, SearchFindsAnOrderByNumberAndKeepsTheShownOneOtherwise)
{
    AddOrder(2, "ORD-2", 100, 0);
    frmOrderBook& form = Open();
    // Scripts the text for the input box that the search button raises.
    boxes->Type(QStringLiteral("ORD-2"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));

    boxes->Type(QStringLiteral("NONE"));
    // An unknown number brings a message and leaves the order found before, serial number 2, on
    // the form.
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("This Order Number Does Not Exists..."));
    EXPECT_EQ(form.txtSrNo->text(), QStringLiteral("2"));

    // Enter on the remarks of a shown order goes to Update.
    Focus(form, QStringLiteral("txtRemarks"));
    // For a new order the same key leads to cmd(1); for a shown order that button is disabled and
    // cmd(2) takes the focus.
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(2)"));
}

} // namespace
