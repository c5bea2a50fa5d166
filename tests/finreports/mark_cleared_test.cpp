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
