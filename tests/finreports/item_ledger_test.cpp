// The item stock ledger and the date-wise item balance: opening stock, running balances, returns,
// items without movements, the layouts and the invalid choices.
#include "ReportFormFixture.h"

#include "finreports/books/ItemLedgerFill.h"
#include "finreports/books/frmItemDateWiseBalanceReport.h"
#include "finreports/books/frmItemLedgerReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "support/PrintedTotals.h"

#include <QDialog>
#include <QListWidget>
#include <QRadioButton>

namespace {

class ItemLedger : public ReportFormFixture
{
protected:
    void SetUp() override
    {
        ReportFormFixture::SetUp();
        YearStartDate = QDate(2010, 4, 1);
        YearEndDate = QDate(2011, 3, 31);
        Exec("insert into tbl_AccountMaster (Code, Name, GrpCode) values (101, 'AMIT SILK', "
             "'6500'), "
             "(201, 'CHIRAG YARN', '6000')");
        Exec("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')");
        // POLY: opening 10, bought 4 before the report's dates; CREPE: opening only; NYLON: none.
        Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, OpQuantity, PurchaseRate) "
             "values (1, 'POLY', 1, 10, 2.5), (2, 'CREPE', 1, 7, 1), (3, 'NYLON', 1, 0, 1)");
        Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'PUR', '2010-04-10', 'P1', 201), (2, 'PUR', '2010-05-02', 'P2', 201), "
             "(1, 'RPR', '2010-05-03', 'R1', 201)");
        Exec("insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(1, 'PUR', 1, 1, 4), (2, 'PUR', 1, 1, 5.5), (1, 'RPR', 1, 1, 2)");
        Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode) values "
             "(1, 'SAL', '2010-05-03', 'S1', 101), (1, 'RSL', '2010-05-20', 'RS1', 101)");
        Exec("insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Quantity) values "
             "(1, 'SAL', 1, 1, 3), (1, 'RSL', 1, 1, 1)");
    }

    QStringList Lines()
    {
        QStringList lines;
        for (const QVariantMap& row :
             ReadRows(Db(), "select * from tbl_TempItemLedger order by TempTableRowNo"))
            lines << QStringLiteral("%1 %2 %3 +%4 -%5 =%6 op%7 v%8 d%9")
                         .arg(row.value("ItemName").toString(), row.value("Date").toString(),
                              row.value("PartyName").toString(), row.value("Purchased").toString(),
                              row.value("Sold").toString(), row.value("Balance").toString(),
                              row.value("OpStk").toString(), row.value("BalanceAmount").toString(),
                              row.value("DateWiseBalance").toString());
        return lines;
    }
};

TEST_F(ItemLedger, LedgerRunsFromTheOpeningStockAtFrom)
{
    FillItemLedger(Db(), {2010, 5, 1}, {2011, 3, 31}, {});
    // POLY opens at 10 + 4 bought before From; the return purchase lowers, the sale return
    // raises the balance; the last line is valued at the purchase rate. CREPE prints its opening
    // stock alone; NYLON, with none, prints nothing.
    EXPECT_EQ(Lines(), (QStringList{
                           "CREPE   + - = op7 v7 d",
                           "POLY 2010-05-02 CHIRAG YARN +5.5 -0 =19.5 op14 v d",
                           "POLY 2010-05-03 AMIT SILK +0 -3 =16.5 op v d",
                           "POLY 2010-05-03 (RPR)  CHIRAG YARN +-2 -0 =14.5 op v d",
                           "POLY 2010-05-20 (RSL)  AMIT SILK +0 --1 =15.5 op v38.75 d",
                       }));
    EXPECT_EQ(Value("select BalCarry from tbl_TempItemLedger where TempTableRowNo = 2").toString(),
              "Stock Brought Forward...      14");
    EXPECT_EQ(ItemOpeningStock(Db(), 1, {2011, 3, 31}), 15.5);

    // Picked items only; a pick list left empty fills nothing.
    FillItemLedger(Db(), {2010, 5, 1}, {2011, 3, 31}, {false, {"CREPE"}, true});
    EXPECT_EQ(Count("select count(*) from tbl_TempItemLedger"), 1);
    EXPECT_EQ(FillItemLedger(Db(), {2010, 5, 1}, {2011, 3, 31}, {false, {}, true}), 0);
}

TEST_F(ItemLedger, DateWiseBalanceClosesEachDay)
{
    FillItemDateWiseBalance(Db(), {2010, 5, 1}, {2011, 3, 31}, {});
    EXPECT_EQ(Lines(), (QStringList{
                           "POLY 2010-05-02 CHIRAG YARN +5.5 -0 =19.5 op14 v d19.5",
                           "POLY 2010-05-03 AMIT SILK +0 -3 =16.5 op v d",
                           "POLY 2010-05-03 (R)  CHIRAG YARN +0 -2 =14.5 op v d14.5",
                           "POLY 2010-05-20 (R)  AMIT SILK +1 -0 =15.5 op v d15.5",
                       }));
    frmItemDateWiseBalanceReport& form = frmItemDateWiseBalanceReport::Get();
    form.Show();
    form.dtFrom->setDate({2010, 5, 1});
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->recordCount, 4);
    EXPECT_EQ(Value("select TempItemLedgerInUse from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(ItemLedger, EveryLayoutPrintsAndDateWiseWithoutDetailsIsRefused)
{
    frmItemLedgerReports& form = frmItemLedgerReports::Get();
    form.Show();
    struct Case
    {
        bool itemWise, details, newPage, group;
    };
    for (bool itemWise : {true, false})
        for (bool details : {true, false})
            for (bool newPage : {true, false})
                for (bool group : {true, false}) {
                    SCOPED_TRACE(QStringLiteral("%1%2%3%4")
                                     .arg(itemWise)
                                     .arg(details)
                                     .arg(newPage)
                                     .arg(group)
                                     .toStdString());
                    Click(form, itemWise ? "optItemWise" : "optDateWise");
                    Click(form, details ? "optDetailYes" : "optDetailNo");
                    Click(form, newPage ? "optNewPageYes" : "optNewPageNo");
                    Click(form, group ? "optGroupYes" : "optGroupNo");
                    EXPECT_EQ(form.dtFrom->isEnabled(), itemWise || details || newPage);
                    const bool refused = !itemWise && !details;
                    if (itemWise && !details && !newPage && !group)
                        boxes->Answer(vbYes); // "Summary Report?"
                    const size_t shown = boxes->Shown().size();
                    Click(form, QStringLiteral("cmdReport"));
                    if (refused) {
                        EXPECT_EQ(boxes->Prompts().back(),
                                  "Invalid Selection. No Report Available...");
                        continue;
                    }
                    ASSERT_TRUE(form.Report->CrystalReport1().LastReport())
                        << boxes->Prompts().join('|').toStdString();
                    for (size_t i = shown; i < boxes->Shown().size(); ++i)
                        EXPECT_EQ(boxes->Shown()[i].prompt, "Summary Report?");
                }
}

// "All Item Wise" is a choice the keys keep: Tab from it to the sort options passes "&Selective
// Items" and clears nothing, and the report runs for every item. Picking an item with the button
// clears it; the report then prints that item alone, and the next run, the picks over, names the
// want of a pick rather than finding no records.
TEST_F(ItemLedger, AllItemWiseIsClearedByAPickNotByTabPassingTheSelectButton)
{
    ReportKey = QStringLiteral("ItemLedgerReport"); // as "&Stock Reports" opens the form
    frmItemLedgerReports& form = frmItemLedgerReports::Get();
    form.Show();
    const auto printedItems = [&form] {
        QStringList items;
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        if (!report)
            return items;
        const PrintedPage page(*report);
        for (const PrintedPage::Line& line : page.Lines())
            for (const char* item : {"POLY", "CREPE"})
                if ((line.cells + line.spread).contains(QLatin1String(item)) &&
                    !items.contains(QLatin1String(item)))
                    items << QLatin1String(item);
        return items;
    };
    Focus(form, QStringLiteral("optAllItem"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdSelectiveItems"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("optItemWise"));
    EXPECT_TRUE(form.optAllItem->isChecked());
    const qsizetype mark = boxes->Prompts().size();
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
    EXPECT_EQ(printedItems(), QStringList({"CREPE", "POLY"}));

    DialogScript dialogs;
    dialogs.Act([](QDialog& dialog) {
        auto& list = Control<QListWidget>(dialog, QStringLiteral("List1"));
        const auto items = list.findItems(QStringLiteral("POLY"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        items.front()->setSelected(true);
        Click(dialog, QStringLiteral("cmdExit"));
    });
    Click(form, QStringLiteral("cmdSelectiveItems"));
    EXPECT_FALSE(form.optAllItem->isChecked());
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
    EXPECT_EQ(printedItems(), QStringList({"POLY"}));

    Click(form, QStringLiteral("cmdReport"));
    // The line break after the words is the one the last form loaded set.
    ASSERT_EQ(boxes->Prompts().mid(mark).size(), 1);
    EXPECT_EQ(boxes->Prompts().mid(mark).front().trimmed(), QStringLiteral("No Items Selected..."));
}

// An item's value prints to the paisa (its stock at the purchase rate, halves away from zero) and
// a group's value adds the printed values: three qualities of 100.25 at 2.35 are 235.59 each and
// 706.77 together, where their unrounded values add to 706.7625.
TEST_F(ItemLedger, GroupValueAddsThePrintedValues)
{
    Exec("insert into tbl_ItemGroupMaster (Code, Name) values (2, 'GREY')");
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, OpQuantity, PurchaseRate) values "
         "(11, 'GREY A', 2, 100.25, 2.35), (12, 'GREY B', 2, 100.25, 2.35), "
         "(13, 'GREY C', 2, 100.25, 2.35)");
    frmItemLedgerReports& form = frmItemLedgerReports::Get();
    form.Show();
    form.dtFrom->setDate({2010, 5, 1});
    for (const char* option : {"optItemWise", "optDetailYes", "optNewPageNo", "optGroupYes"})
        Click(form, option);
    Click(form, QStringLiteral("cmdReport"));
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    ASSERT_TRUE(report) << boxes->Prompts().join('|').toStdString();
    const PrintedPage page(*report);
    QStringList grey;
    for (const QString& row : page.Rows({"Value"}))
        if (row.contains("GREY") || row.contains("235.59") || row.contains("706"))
            grey << row;
    QStringList expected{"GREY"};
    for (const char* item : {"GREY A", "GREY B", "GREY C"})
        expected << QString::fromLatin1(item) + "|Stock Brought Forward...      100.25"
                 << "235.59"
                 << "Item Totals : |235.59";
    expected << "Group Value : |706.77";
    EXPECT_TRUE(SameRows(grey, expected));
    EXPECT_EQ(TotalsApartFromTheirLines(*report), QStringList());
}

} // namespace
