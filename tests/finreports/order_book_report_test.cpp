// The order book report: the orders chosen by party, item, status and order date, the party list
// and its check, and the dates' check.
#include "ReportFormFixture.h"

#include "finreports/salepurchase/frmOrderBookReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormHost.h"

#include <QRadioButton>
#include <gmock/gmock.h>

using ::testing::Contains;

namespace {

// Runs the order book form against a small company file and reads back what it laid out. SetUp
// leaves two parties and two items but no orders, so a test that needs orders calls AddOrders
// before Open, and then Printed turns a click on the report button into a list of order numbers.
class OrderBookReport : public ReportFormFixture
{
protected:
    void SetUp() override
    {
        ReportFormFixture::SetUp();
        // The doubled quote is SQL's escape: the stored name is O'NEIL MILLS, which sorts before
        // SHAH TRADERS.
        Exec(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                            "(101, 'SHAH TRADERS', '6500'), (102, 'O''NEIL MILLS', '6500')"));
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values "
                            "(1, 'POLY 75'), (2, 'COTTON 40')"));
    }

    // Each order differs in what can select it: A-1 is part completed, A-2 fully completed, B-1
    // belongs to the other party, and A-3 is dated two days after the range that Open sets.
    void AddOrders()
    {
        Exec(QStringLiteral(
            "insert into tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, ItemCode, TotalQty, "
            "CompletQty, Rate, OrderComplet) values "
            "(1, 'A-1', '2010-04-05', 101, 1, 500, 120, 12.5, 'NO'), "
            "(2, 'A-2', '2010-06-01', 101, 2, 300, 300, 20, 'YES'), "
            "(3, 'B-1', '2010-07-15', 102, 1, 250, 0, 13, 'NO'), "
            "(4, 'A-3', '2011-04-02', 101, 1, 100, 0, 12, 'NO')"));
    }

    frmOrderBookReport& Open()
    {
        frmOrderBookReport& form = frmOrderBookReport::Get();
        form.Show();
        form.dtFrom->setDate(QDate(2010, 4, 1));
        form.dtTo->setDate(QDate(2011, 3, 31));
        return form;
    }

    // The orders the report printed, by number, from its detail lines.
    QStringList Printed(frmOrderBookReport& form)
    {
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.CrystalReport1->LastReport();
        // An empty list can mean no report or a report without detail lines, so a test that must
        // tell these apart reads LastReport itself.
        if (!report)
            return {};
        QStringList orders;
        for (const LaidOutPage& page : report->pages)
            for (const LaidOutLine& line : page.lines)
                if (line.kind == ReportLineKind::Detail && !line.cells.empty())
                    orders << line.cells.front().text;
        return orders;
    }
};

TEST_F(OrderBookReport, PartyItemStatusAndOrderDateChooseTheOrders)
{
    AddOrders();
    frmOrderBookReport& form = Open();
    EXPECT_TRUE(form.optAllOrder->isChecked());
    EXPECT_EQ(Printed(form), (QStringList{"B-1", "A-1", "A-2"})); // by party, A-3 out of range
    const QStringList page = form.CrystalReport1->LastReport()->PageText(0);
    EXPECT_THAT(page, Contains(QStringLiteral("SHREE TEXTILES")));
    EXPECT_FALSE(page.filter(QStringLiteral("(From 01-Apr-10 to 31-Mar-11)")).isEmpty());

    form.dbcParty->SetText(QStringLiteral("SHAH TRADERS"));
    form.optPendingOrder->setChecked(true);
    EXPECT_EQ(Printed(form), QStringList{"A-1"});
    const QStringList pending = form.CrystalReport1->LastReport()->PageText(0);
    // Of 500 ordered, 120 are completed, so the line shows 380 still to come.
    EXPECT_FALSE(
        pending.filter(QStringLiteral("A-1|05-Apr-10|POLY 75|500.000|12.500|120.000|380.000|NO"))
            .isEmpty())
        << pending.join(u'\n').toStdString();

    // The party chosen above still applies, so this picks among the orders of SHAH TRADERS alone.
    form.optCompletOrder->setChecked(true);
    EXPECT_EQ(Printed(form), QStringList{"A-2"});

    // A name with a quote selects its own orders and nothing else.
    form.dbcParty->SetText(QStringLiteral("O'NEIL MILLS"));
    form.optAllOrder->setChecked(true);
    EXPECT_EQ(Printed(form), QStringList{"B-1"});

    form.dbcParty->SetText(QString());
    form.dbcItem->SetText(QStringLiteral("POLY 75"));
    // With the party emptied, both parties' orders return; the later end date lets in A-3 of 2
    // April 2011, while the item keeps out A-2.
    form.dtTo->setDate(QDate(2011, 4, 30));
    EXPECT_EQ(Printed(form), (QStringList{"B-1", "A-1", "A-3"}));
}

TEST_F(OrderBookReport, ListsHoldTheOrdersPartiesAndItemsAndAPartyMustBeOneOfThem)
{
    AddOrders();
    frmOrderBookReport& form = Open();
    // Each party and item is listed once, although SHAH TRADERS has three orders.
    EXPECT_EQ(form.dbcParty->count(), 2);
    EXPECT_EQ(form.dbcItem->count(), 2);

    Focus(form, QStringLiteral("dbcParty"));
    form.dbcParty->SetText(QStringLiteral("NOBODY"));
    // The answer is queued before the focus moves, because leaving the party box is what raises
    // the message.
    boxes->Answer(vbOK);
    Focus(form, QStringLiteral("dbcItem"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Invalid Name..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Report"));
    EXPECT_EQ(FocusedName(), QStringLiteral("dbcParty"));

    // An item not in the list may be left: it matches no order.
    form.dbcParty->SetText(QString());
    // Focus can move on now because an emptied party passes the check.
    Focus(form, QStringLiteral("dbcItem"));
    form.dbcItem->SetText(QStringLiteral("SILK"));
    Focus(form, QStringLiteral("dbcParty"));
    // Shown keeps earlier boxes, so a count still at 1 means that leaving the item raised none.
    EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST_F(OrderBookReport, AnEmptyBookOpensWithEmptyListsAndReversedDatesAreRefused)
{
    frmOrderBookReport& form = Open();
    // The party and item tables are filled by SetUp, so empty lists show that the choices come
    // from the orders.
    EXPECT_EQ(form.dbcParty->count(), 0);
    EXPECT_EQ(form.dbcItem->count(), 0);
    form.dtFrom->setDate(QDate(2011, 1, 1));
    form.dtTo->setDate(QDate(2010, 12, 31));
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Reports"));
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("(To Date) cannot be Lesser than (From Date)...\r\n\r"));
    // The refusal comes before anything is laid out, even an empty report.
    EXPECT_EQ(form.CrystalReport1->LastReport(), nullptr);
}

} // namespace
