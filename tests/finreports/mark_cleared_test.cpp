// Marking bills as cleared: the party's bills of the year and the opening ones, one bill marked or
// unmarked at a time, and the outstanding list that leaves a cleared bill out.
#include "OutStandingFixture.h"

#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "yearend/frmMarkOutStandingAsCleared.h"

#include <QLineEdit>

namespace {

class MarkCleared : public OutStandingFixture
{
protected:
    frmMarkOutStandingAsCleared& Open(const char* key, const char* code, const char* name)
    {
        OnlineEditKey = QString::fromLatin1(key);
        frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
        form.Show();
        form.txtCode->setText(QString::fromLatin1(code));
        form.txtName->setText(QString::fromLatin1(name));
        return form;
    }

    int RowOf(FlexGrid& grid, const QString& bill)
    {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 2) == bill)
                return r;
        return -1;
    }
};

TEST_F(MarkCleared, ClearAndUnclearOneBillOfOneParty)
{
    // Party 201 also has a purchase bill numbered 125: only the sale bill of party 101 is marked.
    frmMarkOutStandingAsCleared& form = Open("MarkOutStdSalesAsCleared", "101", "AMIT SILK");
    EXPECT_EQ(form.Caption(), "Mark OutStanding Sales");
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_EQ(grid.Rows(), 3); // bills 125 and 127
    const int row = RowOf(grid, QStringLiteral("125"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid.TextMatrix(row, 3), "10000.00");
    grid.SetRow(row);
    Click(form, QStringLiteral("cmdClear"));
    EXPECT_EQ(grid.TextMatrix(RowOf(grid, "125"), 4), "Yes");
    EXPECT_EQ(Value("select MarkOutStandingCleared from tbl_SalMan where BVno = '125'").toString(),
              "Yes");
    EXPECT_TRUE(Value("select MarkOutStandingCleared from tbl_PurMan where BVno = '125'").isNull());
    // Bill 125's last receipt is of 05-04-2011: cleared from that day, owed before it.
    EXPECT_TRUE(
        FillOutStandingSalPur(QDate(2011, 4, 5), YearEndDate, NoDueDateLimit(), 0, "Sales"));
    EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where AccCode = 101"), 0);
    EXPECT_TRUE(FillOutStandingSalPur(YearEndDate, YearEndDate, NoDueDateLimit(), 0, "Sales"));
    EXPECT_EQ(Value("select TotBillWiseBalAmt from tbl_TempOutStandingSalPur where AccCode = 101")
                  .toDouble(),
              5000);

    grid.SetRow(RowOf(grid, "125"));
    Click(form, QStringLiteral("cmdUnClear"));
    EXPECT_EQ(Value("select MarkOutStandingCleared from tbl_SalMan where BVno = '125'").toString(),
              "");
}

TEST_F(MarkCleared, OpeningBillIsMarkedWithinItsParty)
{
    // Another party's opening bill with the same number stays as it was, and so does a supplier's
    // opening bill of that number under the purchase record numbered as the party's sales record;
    // the party's own purchase record is numbered as the other party's sales record.
    Exec("insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode) values "
         "(2, 'OpSales', 101), (1, 'OpPurchase', 201), (2, 'OpPurchase', 102)");
    Exec("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, "
         "BillAmt) values (2, 1, 'OpSales', 'OB1', '2010-02-01', 700), (1, 1, 'OpPurchase', "
         "'OB1', '2010-02-01', 300)");
    frmMarkOutStandingAsCleared& form = Open("MarkOutStdSalesAsCleared", "102", "BHARAT FAB");
    form.dtFrom->setDate(QDate(2010, 1, 1));
    form.txtCode->setText(QStringLiteral("102 "));
    form.txtCode->setText(QStringLiteral("102"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRow(RowOf(grid, "OB1"));
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 5), "OpSales");
    Click(form, QStringLiteral("cmdClear"));
    EXPECT_EQ(Count("select count(*) from tbl_OpSalPurBillWisePendingTrn where SrNo = 1 and "
                    "MarkOutStandingCleared = 'Yes'"),
              2);
    EXPECT_EQ(Count("select count(*) from tbl_OpSalPurBillWisePendingTrn where SrNo = 2 and "
                    "MarkOutStandingCleared = 'Yes'"),
              0);
    EXPECT_EQ(Count("select count(*) from tbl_OpSalPurBillWisePendingTrn where Type = "
                    "'OpPurchase' and MarkOutStandingCleared = 'Yes'"),
              0);
}

TEST_F(MarkCleared, PartyWithoutBillsShowsNothingAndClearDoesNothing)
{
    frmMarkOutStandingAsCleared& form = Open("MarkOutStdPurchaseAsCleared", "102", "BHARAT FAB");
    EXPECT_TRUE(form.MSHFlexGrid1->TextMatrix(1, 0).isEmpty());
    Click(form, QStringLiteral("cmdClear"));
    EXPECT_EQ(Count("select count(*) from tbl_PurMan where MarkOutStandingCleared = 'Yes'"), 0);
}

} // namespace

// A general purchase bill is a bill of the supplier's like a purchase bill: Clear and UnClear
// mark it, and a cleared one leaves the outstanding list. Another supplier's bill of the same
// number keeps its mark.
TEST_F(MarkCleared, PurchaseAndGeneralPurchaseBillsAreMarked)
{
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt) values "
         "(1, 'GPR', '2010-10-01', 'G-5', 201, 640), (2, 'GPR', '2010-10-02', 'G-5', 101, 90)");
    frmMarkOutStandingAsCleared& form = Open("MarkOutStdPurchaseAsCleared", "201", "CHIRAG YARN");
    FlexGrid& grid = *form.MSHFlexGrid1;
    struct Case
    {
        const char* bill;
        const char* type;
        int srNo;
    };
    for (const Case& c : {Case{"125", "PUR", 1}, Case{"G-5", "GPR", 1}}) {
        SCOPED_TRACE(c.bill);
        const QVariantList key{QString::fromLatin1(c.type), c.srNo};
        const QString mark = QStringLiteral(
            "select MarkOutStandingCleared from tbl_PurMan where Type = ? and SrNo = ?");
        ASSERT_GT(RowOf(grid, QString::fromLatin1(c.bill)), 0);
        EXPECT_EQ(grid.TextMatrix(RowOf(grid, QString::fromLatin1(c.bill)), 5), c.type);
        grid.SetRow(RowOf(grid, QString::fromLatin1(c.bill)));
        Click(form, QStringLiteral("cmdClear"));
        EXPECT_EQ(grid.TextMatrix(RowOf(grid, QString::fromLatin1(c.bill)), 4), "Yes");
        EXPECT_EQ(Value(mark, key).toString(), "Yes");
        EXPECT_TRUE(
            FillOutStandingSalPur(YearEndDate, YearEndDate, NoDueDateLimit(), 0, "Purchase"));
        EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where AccCode = 201 and "
                        "InvoiceNo = ?",
                        {QString::fromLatin1(c.bill)}),
                  0);

        grid.SetRow(RowOf(grid, QString::fromLatin1(c.bill)));
        Click(form, QStringLiteral("cmdUnClear"));
        EXPECT_EQ(grid.TextMatrix(RowOf(grid, QString::fromLatin1(c.bill)), 4), "");
        EXPECT_EQ(Value(mark, key).toString(), "");
    }
    EXPECT_TRUE(Value("select MarkOutStandingCleared from tbl_PurMan where AccCode = 101 and "
                      "BVno = 'G-5'")
                    .isNull());
}

// The screen shows AMIT SILK's bill 125 of 10000.00 (serial 1) while another PC changes it; Clear
// (or UnClear) then marks the bill shown only while the file holds it as shown. Deleted with a new
// bill of the same number stored in its place, renumbered, dated otherwise, of another amount or
// moved to another party: nothing is marked, the user is told so and sees the bills as they are
// now. A mark another PC set meanwhile is no change of the bill: UnClear takes it off.
TEST_F(MarkCleared, ClearMarksTheBillShownOrSaysItIsGoneOrChanged)
{
    const QString gone = QStringLiteral("This Bill Has Been Deleted Or Changed On Another PC Since "
                                        "It Was Shown. Nothing Is Marked: The Bills Are Shown "
                                        "Again...");
    struct Case
    {
        const char* name;
        const char* meanwhile;
        const char* button;
        bool marked;
    };
    const Case cases[] = {
        {"deleted, a new bill 125 stored",
         "delete from tbl_SalMan where Type = 'SAL' and SrNo = 1; insert into tbl_SalMan (SrNo, "
         "Type, Date, BVno, AccCode, InvoiceAmt) values (5, 'SAL', '2010-05-10', '125', 101, 500)",
         "cmdClear", false},
        {"renumbered", "update tbl_SalMan set BVno = '125A' where Type = 'SAL' and SrNo = 1",
         "cmdClear", false},
        {"dated otherwise",
         "update tbl_SalMan set Date = '2010-05-11' where Type = 'SAL' and SrNo = 1", "cmdClear",
         false},
        {"another amount",
         "update tbl_SalMan set InvoiceAmt = 9000 where Type = 'SAL' and SrNo = 1", "cmdClear",
         false},
        {"another party", "update tbl_SalMan set AccCode = 102 where Type = 'SAL' and SrNo = 1",
         "cmdClear", false},
        {"marked meanwhile",
         "update tbl_SalMan set MarkOutStandingCleared = 'Yes' where Type = 'SAL' and SrNo = 1",
         "cmdUnClear", true},
    };
    auto otherPc = OtherPc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("delete from tbl_SalMan where Type = 'SAL' and SrNo in (1, 5)");
        Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, "
             "DueDays) values (1, 'SAL', '2010-05-10', '125', 101, 103, 10000, 30)");
        frmMarkOutStandingAsCleared& form = Open("MarkOutStdSalesAsCleared", "101", "AMIT SILK");
        form.FillGrid();
        FlexGrid& grid = *form.MSHFlexGrid1;
        const int row = RowOf(grid, QStringLiteral("125"));
        ASSERT_GT(row, 0);
        ASSERT_EQ(grid.TextMatrix(row, 3), "10000.00");
        grid.SetRow(row);
        const qsizetype before = boxes->Prompts().size();
        for (const QString& statement : QString::fromLatin1(c.meanwhile).split(u';'))
            otherPc->Execute(statement);
        Click(form, QString::fromLatin1(c.button));
        const QStringList told = boxes->Prompts().mid(before);
        const QString mark = Value("select coalesce(max(MarkOutStandingCleared), '') from "
                                   "tbl_SalMan where Type = 'SAL' and SrNo in (1, 5)")
                                 .toString();
        if (c.marked) {
            EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
            EXPECT_EQ(mark, "");
        } else {
            EXPECT_EQ(told, QStringList{gone});
            EXPECT_EQ(mark, "");
            // The bills as the file holds them now.
            const int now = RowOf(grid, QStringLiteral("125"));
            EXPECT_EQ(now > 0 ? grid.TextMatrix(now, 3) + u' ' + grid.TextMatrix(now, 0)
                              : QString(),
                      Value("select printf('%.2f', InvoiceAmt) || ' ' || SrNo from tbl_SalMan "
                            "where Type = 'SAL' and AccCode = 101 and BVno = '125'")
                          .toString());
        }
    }
}

// One Clear marks one bill: of CHIRAG YARN's two purchase bills numbered 125, and of the opening
// bills OB9 of the supplier's two opening records (two accounts merged), only the one shown on the
// row Clear was pressed on.
TEST_F(MarkCleared, OneClearMarksOneBill)
{
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt) values "
         "(3, 'PUR', '2010-12-01', '125', 201, 600)");
    Exec("insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode) values "
         "(3, 'OpPurchase', 201), (4, 'OpPurchase', 201)");
    Exec("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, "
         "BillAmt) values (3, 1, 'OpPurchase', 'OB9', '2010-02-01', 300), (4, 1, 'OpPurchase', "
         "'OB9', '2010-02-01', 300)");
    frmMarkOutStandingAsCleared& form = Open("MarkOutStdPurchaseAsCleared", "201", "CHIRAG YARN");
    form.dtFrom->setDate(QDate(2010, 1, 1));
    form.FillGrid();
    FlexGrid& grid = *form.MSHFlexGrid1;
    const auto rowOf = [&](const char* srNo, const char* bill) {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == QLatin1String(srNo) &&
                grid.TextMatrix(r, 2) == QLatin1String(bill))
                return r;
        return -1;
    };
    for (const auto& [srNo, bill] : {std::pair{"3", "125"}, std::pair{"4", "OB9"}}) {
        ASSERT_GT(rowOf(srNo, bill), 0) << bill;
        grid.SetRow(rowOf(srNo, bill));
        Click(form, QStringLiteral("cmdClear"));
    }
    EXPECT_EQ(Value("select group_concat(SrNo || ':' || coalesce(MarkOutStandingCleared, ''), ' ') "
                    "from (select SrNo, MarkOutStandingCleared from tbl_PurMan where Type = 'PUR' "
                    "and AccCode = 201 order by SrNo)")
                  .toString(),
              "1: 3:Yes");
    EXPECT_EQ(Value("select group_concat(SrNo || ':' || coalesce(MarkOutStandingCleared, ''), ' ') "
                    "from (select SrNo, MarkOutStandingCleared from "
                    "tbl_OpSalPurBillWisePendingTrn where BillNo = 'OB9' order by SrNo)")
                  .toString(),
              "3: 4:Yes");
}
