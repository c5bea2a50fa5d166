// Cash bills are paid when they are made: the outstanding, due and monthly outstanding lists and
// the marking of bills as cleared show the credit bills only, over a generated half year of cash
// and credit bills of both sides.
#include "OutStandingFixture.h"

#include "finreports/outstanding/frmOutStandingDueMonthlyReports.h"
#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "yearend/frmMarkOutStandingAsCleared.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Runs the report and marking forms as a user would, by setting the globals that choose side and
// mode, showing the form and clicking its controls, then checks the outcome in the database. The
// two list tests read the temporary tables the reports fill and also search the printed pages for
// the cash account's name. The marking test reads the form's grid and counts the marks left in the
// bill tables. The globals are set before the form is fetched, and each pass of a loop unloads its
// form before the next begins.
class CashBills : public OutStandingFixture
{
protected:
    // The base fixture goes first, because the bills are added to the database that Db() gives.
    void SetUp() override
    {
        OutStandingFixture::SetUp();
        AddCashAndCreditBills(Db());
    }

    // The printed pages of the form's last report, as one text.
    static QString Printed(const ReportControl& control)
    {
        // With no report the placeholder text comes back instead of a null access. It holds no
        // "CASH" either, so a caller that checks only for absence cannot tell it from a good page.
        const LaidOutReport* report = control.LastReport();
        if (!report)
            return QStringLiteral("(no report)");
        QStringList lines;
        for (int page = 0; page < int(report->pages.size()); ++page)
            lines << report->PageText(page);
        return lines.join(u'\n');
    }
};

TEST_F(CashBills, OutstandingAndDueListTheCreditBillsOnly)
{
    struct Case
    {
        const char* side;
        const char* choice;
        double balances; // the bills' balances added up
        // Bills are counted apart from their balances because a settled bill is listed but adds
        // nothing: sales under optAll has 8 bills and still 23150.
        int bills;       // bills listed
    };
    // Sales: 125 5000, OB1 1000, 126 5000 and S-2, S-4, S-6 (12150); "All" adds the settled 127
    // and 128. Due by 31-08-2010: 125, OB1, 126, S-2 and S-4. Purchases: 125 5000, 77 1500 and
    // P-2, P-4, P-6; due by 31-08-2010: 125, P-2 and P-4.
    const std::vector<Case> cases = {
        {"Sales", "optOutStanding", 23150, 6}, {"Sales", "optDue", 17100, 5},
        {"Sales", "optAll", 23150, 8},         {"Purchase", "optOutStanding", 18650, 5},
        {"Purchase", "optDue", 11100, 3},      {"Purchase", "optAll", 18650, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.choice);
        SaleOrPurchase = QString::fromLatin1(c.side);
        ReportKey = QStringLiteral("OutStandingDueAll");
        frmOutStandingDueReports& form = frmOutStandingDueReports::Get();
        form.Show();
        Click(form, QString::fromLatin1(c.choice));
        // The date is set in each case but narrows optDue alone. For sales, 23150 - 17100 = 6050
        // is the balance of S-6, which is outstanding but not yet due on this day.
        form.dtDueAsOn->setDate({2010, 8, 31});
        Click(form, QStringLiteral("cmdReport"));
        EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where AccCode = 1"), 0);
        EXPECT_DOUBLE_EQ(
            Value("select sum(TotBillWiseBalAmt) from tbl_TempOutStandingSalPur").toDouble(),
            c.balances);
        // Joining the three columns counts a bill once however many rows it fills. A null in one
        // of them makes the whole key null, and count(distinct) passes over it.
        EXPECT_EQ(Count("select count(distinct Type || SrNo || InvoiceNo) from "
                        "tbl_TempOutStandingSalPur"),
                  c.bills);
        const QString printed = Printed(form.Report->CrystalReport1());
        EXPECT_FALSE(printed.contains(QStringLiteral("CASH"))) << printed.toStdString();
        // A party's name must be found as well, since the check for CASH would also pass on an
        // empty page or on no report.
        EXPECT_TRUE(printed.contains(QStringLiteral("CHIRAG YARN")) ||
                    printed.contains(QStringLiteral("AMIT SILK")))
            << printed.toStdString();
        form.UnloadWithoutAsking();
    }
}

TEST_F(CashBills, MonthlyOutstandingHasNoCashRow)
{
    struct Case
    {
        const char* side;
        QStringList parties;
        double total;
    };
    for (const Case& c : {Case{"Sales", {"AMIT SILK", "BHARAT FAB"}, 23150},
                          Case{"Purchase", {"AMIT SILK", "CHIRAG YARN"}, 18650}}) {
        SCOPED_TRACE(c.side);
        SaleOrPurchase = QString::fromLatin1(c.side);
        frmOutStandingDueMonthlyReports& form = frmOutStandingDueMonthlyReports::Get();
        form.Show();
        Click(form, QStringLiteral("cmdReport"));
        // The names are joined in row order, so an extra party, a missing one or a changed order
        // fails the comparison.
        EXPECT_EQ(Value("select group_concat(AccName, ',') from (select AccName from "
                        "tbl_TempOutStandingSalPurMonthly order by TempTableRowNo)")
                      .toString(),
                  c.parties.join(u','));
        double total = 0;
        // The total adds all thirteen month columns of each row, with a null month as 0, and must
        // equal the optOutStanding balance of the same side: 23150 for sales, 18650 for purchases.
        for (const QVariantMap& row :
             ReadRows(Db(), QStringLiteral("select * from tbl_TempOutStandingSalPurMonthly")))
            for (int k = 1; k <= 13; ++k)
                total += row.value(QStringLiteral("Month%1").arg(k)).toDouble();
        EXPECT_DOUBLE_EQ(total, c.total);
        EXPECT_FALSE(Printed(form.Report->CrystalReport1()).contains(QStringLiteral("CASH")));
        form.UnloadWithoutAsking();
    }
}

// The cash account has no bill to mark on either side; Clear then marks nothing. A credit party's
// list is as it was.
TEST_F(CashBills, MarkOutStandingOffersNoCashBill)
{
    for (const char* key : {"MarkOutStdSalesAsCleared", "MarkOutStdPurchaseAsCleared"}) {
        SCOPED_TRACE(key);
        OnlineEditKey = QString::fromLatin1(key);
        frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
        form.Show();
        form.txtCode->setText(QStringLiteral("1"));
        form.txtName->setText(QStringLiteral("CASH"));
        EXPECT_TRUE(form.MSHFlexGrid1->TextMatrix(1, 2).isEmpty())
            << form.MSHFlexGrid1->TextMatrix(1, 2).toStdString();
        Click(form, QStringLiteral("cmdClear"));
        form.Unload();
    }
    // The counts cover whole tables, not just the cash account, so a mark wrongly put on another
    // party's bill would show here too.
    EXPECT_EQ(Count("select count(*) from tbl_SalMan where MarkOutStandingCleared = 'Yes'"), 1);
    EXPECT_EQ(Count("select count(*) from tbl_PurMan where MarkOutStandingCleared = 'Yes'"), 0);
    EXPECT_EQ(Count("select count(*) from tbl_OpSalPurBillWisePendingTrn where "
                    "MarkOutStandingCleared = 'Yes'"),
              0);

    OnlineEditKey = QStringLiteral("MarkOutStdPurchaseAsCleared");
    frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
    form.Show();
    form.txtCode->setText(QStringLiteral("201"));
    form.txtName->setText(QStringLiteral("CHIRAG YARN"));
    QStringList bills;
    for (int r = 1; r < form.MSHFlexGrid1->Rows(); ++r)
        bills << form.MSHFlexGrid1->TextMatrix(r, 2);
    // Bill 77 belongs to the other purchase party: these four come to 17150, and its 1500 makes up
    // the 18650 outstanding.
    EXPECT_EQ(bills, (QStringList{"125", "P-2", "P-4", "P-6"}));
}

} // namespace
