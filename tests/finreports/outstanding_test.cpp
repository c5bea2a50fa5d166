// The bill-wise outstanding report: which bills each choice lists, with what figures, the party
// and age selections, the multi-company list, and the work table's flag.
#include "OutStandingFixture.h"

#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"
#include "platform/ui/DTPicker.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/CompanyFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

class OutStanding : public OutStandingFixture
{
protected:
    // The work table as "bill: amount/total/balance receipt-date receipt" lines, in fill order.
    QStringList Rows()
    {
        QStringList lines;
        for (const QVariantMap& row :
             ReadRows(Db(), QStringLiteral("select * from tbl_TempOutStandingSalPur "
                                           "order by TempTableRowNo"))) {
            const auto amount = [&](const char* field) {
                const QVariant v = row.value(QString::fromLatin1(field));
                return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble());
            };
            lines << QStringLiteral("%1 %2: %3/%4/%5 %6 %7")
                         .arg(row.value("AccName").toString(), row.value("InvoiceNo").toString(),
                              amount("InvoiceAmt"), amount("TotBillWiseRecPayAmt"),
                              amount("TotBillWiseBalAmt"), row.value("RecPayDate").toString(),
                              amount("RecPayAmt"));
        }
        return lines;
    }

    int Printed(frmOutStandingDueReports& form)
    {
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        return report ? report->recordCount : -1;
    }
};

TEST_F(OutStanding, OutstandingListsOpenBillsWithEveryReceipt)
{
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    EXPECT_EQ(form.Caption(), "Out-Standing Sales Reports");
    EXPECT_FALSE(form.dtDueAsOn->isEnabled());
    Click(form, QStringLiteral("cmdReport"));

    // The cleared bill 127 and the fully received 128 are left out; the receipt after the As On
    // date does not count. The opening bill's receipts before the year stand as its first rows.
    EXPECT_EQ(Rows(), (QStringList{
                          "AMIT SILK 125: 10000/5000/5000 2010-06-01 3000",
                          "AMIT SILK 125: -/-/- 2010-07-01 2000",
                          "BHARAT FAB OB1: 4000/3000/1000 2010-03-15 1000",
                          "BHARAT FAB OB1: -/-/- 2010-03-20 500",
                          "BHARAT FAB OB1: -/-/- 2010-04-20 1500",
                          "BHARAT FAB 126: 5000/0/5000  -",
                      }));
    EXPECT_EQ(Printed(form), 6);
    EXPECT_EQ(Value("select LedgerBal from tbl_TempOutStandingSalPur where AccCode = 101 "
                    "and TempTableRowNo = 1")
                  .toDouble(),
              5000);
    EXPECT_EQ(Value("select AboveBillDays from tbl_TempOutStandingSalPur where InvoiceNo = '126'")
                  .toLongLong(),
              QDate(2010, 6, 1).daysTo(QDate::currentDate()));
    EXPECT_EQ(Value("select distinct CompanyName from tbl_TempOutStandingSalPur").toString(),
              "SHREE TEXTILES");
    EXPECT_EQ(Value("select TempOutStandingSalPur from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(OutStanding, ChoicesAndDatesChooseTheBills)
{
    struct Case
    {
        const char* choice;
        QDate asOn;
        QDate dueAsOn;
        QStringList bills; // distinct bill numbers listed, in order
    };
    const std::vector<Case> cases = {
        {"optAll", {2011, 3, 31}, {}, {"125", "127", "OB1", "126", "128"}},
        // Bill 125 falls due on the "Due As On" day; 126 on 31-07-2010.
        {"optDue", {2011, 3, 31}, {2010, 6, 9}, {"125", "OB1"}},
        // Received only up to 15-06-2010: bill 128 was not yet paid, nor 127, which its receipt
        // of 01-08-2010 cleared.
        {"optOutStanding", {2010, 6, 15}, {}, {"125", "127", "OB1", "126", "128"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        frmOutStandingDueReports& form = OpenOutStanding("Sales");
        Click(form, QString::fromLatin1(c.choice));
        form.dtAsOn->setDate(c.asOn);
        if (c.dueAsOn.isValid())
            form.dtDueAsOn->setDate(c.dueAsOn);
        Click(form, QStringLiteral("cmdReport"));
        QStringList bills;
        for (const QVariantMap& row :
             ReadRows(Db(), QStringLiteral("select InvoiceNo from tbl_TempOutStandingSalPur "
                                           "order by TempTableRowNo")))
            if (bills.isEmpty() || bills.last() != row.value("InvoiceNo").toString())
                bills << row.value("InvoiceNo").toString();
        EXPECT_EQ(bills, c.bills);
        form.Unload();
    }
    // Received up to 15-06-2010 leaves bill 125 with only its first receipt.
    EXPECT_EQ(
        Value("select TotBillWiseBalAmt from tbl_TempOutStandingSalPur where InvoiceNo = '125'")
            .toDouble(),
        7000);
}

// A receipt or payment dated on the "As On" day counts, in every layout of the form: sale bill
// 125 of 10000 received 3000 on 01-06-2010 stands at 7000 as on that day; purchase bill 125 of
// 8000 paid 3000 on 10-06-2010 at 5000. The age selection picks bill 125 by its age in days, and
// the multi-company list reads this company from the company list.
TEST_F(OutStanding, ASettlementOnTheAsOnDayCountsInEveryLayout)
{
    CompanyListConnection = OpenCompanyList();
    CompanyFolder = QStringLiteral("ABC");
    CompanyListConnection->Execute(
        QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                       "FolderExists) values ('ABC', 'SHREE TEXTILES', '2010-04-01', "
                       "'2011-03-31', 'YES')"));
    struct Case
    {
        const char* side;
        const char* layout; // the option clicked
        QDate asOn;
        double received, balance;
        const char* printed; // bill amount, received and balance as the bill's line prints them
    };
    const std::vector<Case> cases = {
        {"Sales", "optOutStanding", {2010, 6, 1}, 3000, 7000, "10000.00|3000.00|7000.00"},
        {"Sales", "optDue", {2010, 6, 1}, 3000, 7000, "10000.00|3000.00|7000.00"},
        {"Sales", "optAll", {2010, 6, 1}, 3000, 7000, "10000.00|3000.00|7000.00"},
        {"Sales", "OptSelectDays", {2010, 6, 1}, 3000, 7000, "10000.00|3000.00|7000.00"},
        {"Sales", "optMultiYes", {2010, 6, 1}, 3000, 7000, "10000.00|3000.00|7000.00"},
        {"Purchase", "optOutStanding", {2010, 6, 10}, 3000, 5000, "8000.00|3000.00|5000.00"},
        {"Purchase", "optDue", {2010, 6, 10}, 3000, 5000, "8000.00|3000.00|5000.00"},
        {"Purchase", "optAll", {2010, 6, 10}, 3000, 5000, "8000.00|3000.00|5000.00"},
        {"Purchase", "OptSelectDays", {2010, 6, 10}, 3000, 5000, "8000.00|3000.00|5000.00"},
        {"Purchase", "optMultiYes", {2010, 6, 10}, 3000, 5000, "8000.00|3000.00|5000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.layout);
        frmOutStandingDueReports& form = OpenOutStanding(c.side);
        Click(form, QString::fromLatin1(c.layout));
        form.dtAsOn->setDate(c.asOn);
        form.dtDueAsOn->setDate({2010, 6, 30});
        const QDate billDate =
            QString::fromLatin1(c.side) == "Sales" ? QDate(2010, 5, 10) : QDate(2010, 5, 1);
        const QString age = QString::number(billDate.daysTo(QDate::currentDate()));
        if (QString::fromLatin1(c.layout) == "OptSelectDays") {
            form.txtFromDays->setText(age);
            form.txtToDays->setText(age);
        }
        Click(form, QStringLiteral("cmdReport"));
        const QList<QVariantMap> bill =
            ReadRows(Db(), QStringLiteral("select TotBillWiseRecPayAmt, TotBillWiseBalAmt from "
                                          "tbl_TempOutStandingSalPur where InvoiceNo = '125' "
                                          "and InvoiceAmt is not null"));
        ASSERT_EQ(bill.size(), 1);
        EXPECT_EQ(bill[0].value("TotBillWiseRecPayAmt").toDouble(), c.received);
        EXPECT_EQ(bill[0].value("TotBillWiseBalAmt").toDouble(), c.balance);
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        QStringList printed;
        for (int page = 0; page < int(report->pages.size()); ++page)
            printed << report->PageText(page);
        const QStringList line = printed.filter(QStringLiteral("|125|"));
        ASSERT_EQ(line.size(), 1) << printed.join(u'\n').toStdString();
        EXPECT_TRUE(line[0].contains(QString::fromLatin1(c.printed))) << line[0].toStdString();
        form.UnloadWithoutAsking();
    }
    CompanyListConnection.reset();
}

// Bill 130 of 1000.32 was paid by 1000.02 and 0.30, which add up in binary to a hair below it: the
// bill is settled and is not listed with a balance of 0.00.
TEST_F(OutStanding, ABillPaidToThePaisaIsNotOutstanding)
{
    Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, DueDays) "
         "values (6, 'SAL', '2010-09-01', '130', 101, 0, 1000.32, 0)");
    Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, "
         "RecPayDate, RecPayAmount, RecPaySrNo, RecPayType) values "
         "(6, 'SAL', '130', 101, '2010-09-05', 1000.02, 7, 'CIR'), "
         "(6, 'SAL', '130', 101, '2010-09-06', 0.3, 8, 'CIR')");
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    Click(form, QStringLiteral("optOutStanding"));
    form.dtAsOn->setDate({2011, 3, 31});
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPur where InvoiceNo = '130'"), 0);
    EXPECT_GT(Count("select count(*) from tbl_TempOutStandingSalPur"), 0);
}

TEST_F(OutStanding, PurchaseSideKeepsItsOwnBillsAndCreditBalance)
{
    frmOutStandingDueReports& form = OpenOutStanding("Purchase");
    EXPECT_EQ(form.lblAsOn->text(), "Paid As On :");
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(Rows(), (QStringList{"AMIT SILK 77: 1500/0/1500  -",
                                   "CHIRAG YARN 125: 8000/3000/5000 2010-06-10 3000"}));
    EXPECT_EQ(
        Value("select LedgerBal from tbl_TempOutStandingSalPur where AccCode = 201").toDouble(),
        7000);
}

// An opening purchase record numbered as the opening sales record (1), its bill numbered as the
// sales record's bill too (as year end carries a sale and a purchase of one bill number): each side
// lists its own opening bill, with what was paid or received on it before the year, and never the
// other side's; so does the side's stored outstanding query. A general purchase numbered as purchase
// 1 lists with its own payment, and purchase 1 with its own.
TEST_F(OutStanding, OpeningBillsOfBothSidesUnderOneNumberEachListOnTheirOwnSide)
{
    Exec("insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, TotalPartyAmt, "
         "TotalRecPayAmt) values (1, 'OpPurchase', 201, 2500, 400)");
    Exec("insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, BillNo, "
         "BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt) values (1, 1, 'OpPurchase', 0, "
         "'OB1', '2010-02-01', '2010-02-01', 2500, '2010-03-10', 400)");
    Exec("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
         "(1, 'GPR', '2010-08-01', 'G1', 201, 600, 0)");
    Exec("insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, RecPayDate, "
         "RecPayAmount, RecPaySrNo, RecPayType) values (1, 'GPR', 'G1', 201, '2010-08-10', 100, 7, "
         "'CEP')");
    struct Case
    {
        const char* side;
        QStringList rows;
        const char* query;
        const char* settled; // the query's columns of the total settled, the date and the amount
        const char* date;
        const char* amount;
        QStringList stored;
    };
    const Case cases[] = {
        {"Sales",
         {"AMIT SILK 125: 10000/5000/5000 2010-06-01 3000", "AMIT SILK 125: -/-/- 2010-07-01 2000",
          "BHARAT FAB OB1: 4000/3000/1000 2010-03-15 1000", "BHARAT FAB OB1: -/-/- 2010-03-20 500",
          "BHARAT FAB OB1: -/-/- 2010-04-20 1500", "BHARAT FAB 126: 5000/0/5000  -"},
         "qry_OutStandingSalesReport",
         "TotBillWiseRecAmt",
         "RecDate",
         "RecAmt",
         {"AMIT SILK 125: 5000/5000 2010-06-01 3000", "AMIT SILK 125: 5000/5000 2010-07-01 2000",
          "BHARAT FAB OB1: 3000/1000 2010-03-15 1000", "BHARAT FAB OB1: 3000/1000 2010-03-20 500",
          "BHARAT FAB OB1: 3000/1000 2010-04-20 1500", "BHARAT FAB 126: 0/5000  -"}},
        {"Purchase",
         {"AMIT SILK 77: 1500/0/1500  -", "CHIRAG YARN OB1: 2500/400/2100 2010-03-10 400",
          "CHIRAG YARN 125: 8000/3000/5000 2010-06-10 3000",
          "CHIRAG YARN G1: 600/100/500 2010-08-10 100"},
         "qry_OutStandingPurchaseReport",
         "TotBillWisePaidAmt",
         "PaidDate",
         "PaidAmt",
         {"AMIT SILK 77: 0/1500  -", "CHIRAG YARN OB1: 400/2100 2010-03-10 400",
          "CHIRAG YARN 125: 3000/5000 2010-06-10 3000", "CHIRAG YARN G1: 100/500 2010-08-10 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        frmOutStandingDueReports& form = OpenOutStanding(c.side);
        Click(form, QStringLiteral("cmdReport"));
        EXPECT_EQ(Rows(), c.rows);
        form.Unload();

        Command query(Db(), QString::fromLatin1(c.query));
        for (const char* date : {"UptoRecPayDt", "UptoInvoiceDt", "UptoDueDt"})
            query.Parameter(QString::fromLatin1(date)) = YearEndDate;
        query.Parameter(QStringLiteral("ToTreatFinalBillWiseBalAmtGreaterThan")) = 0;
        QStringList stored;
        for (Recordset rs = query.Execute(); !rs.Eof(); rs.MoveNext()) {
            const auto field = [&](const char* name) {
                const QVariant v = rs.Fields(QString::fromLatin1(name)).Value();
                return v.isNull() ? QStringLiteral("-") : PlainText(v);
            };
            stored << QStringLiteral("%1 %2: %3/%4 %5 %6")
                          .arg(field("AccName"), field("InvoiceNo"), field(c.settled),
                               field("ToTreatFinalBillWiseBalAmt"),
                               PlainText(rs.Fields(QString::fromLatin1(c.date)).Value()),
                               field(c.amount));
        }
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(OutStanding, PartyAndAgeSelectionsLimitThePrint)
{
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    // Bills of an age in days: only bill 126.
    const int age = int(QDate(2010, 6, 1).daysTo(QDate::currentDate()));
    Click(form, QStringLiteral("OptSelectDays"));
    EXPECT_TRUE(form.txtFromDays->isEnabled());
    form.txtFromDays->setText(QString::number(age));
    form.txtToDays->setText(QString::number(age));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(Printed(form), 1);

    // Picked parties: the days choice goes back to all bills.
    Click(form, QStringLiteral("optDue"));
    EXPECT_FALSE(form.OptSelectDays->isEnabled());
    Click(form, QStringLiteral("optOutStanding"));
    form.SelectivePartiesFlag = QStringLiteral("YES");
    SelectedNames.assign(3, QString());
    SelectedNames[1] = QStringLiteral("AMIT SILK");
    SelectedCount = 1;
    SelectionMode = QStringLiteral("Selected");
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(Printed(form), 2);
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_TRUE(form.SelectivePartiesFlag.isEmpty());

    // Selective Parties with nothing picked is refused.
    form.SelectivePartiesFlag = QStringLiteral("YES");
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt, "No Parties Selected...\r\n\r");
    EXPECT_EQ(boxes->Shown().back().title, "OutStanding Reports");
}

TEST_F(OutStanding, DayBoxesTakeWholeDaysOnly)
{
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    Click(form, QStringLiteral("OptSelectDays"));
    form.txtFromDays->setText(QStringLiteral("a"));
    EXPECT_EQ(form.txtFromDays->text(), "0");
    form.txtFromDays->setText(QStringLiteral("-15"));
    EXPECT_EQ(form.txtFromDays->text(), "15");
}

TEST_F(OutStanding, AnotherPcHoldingTheTableLeavesItAlone)
{
    Exec("insert into tbl_TempOutStandingSalPur (TempTableRowNo, InvoiceNo) values (1, 'KEEP')");
    auto other = OtherPc();
    TempTableInUseGuard held(*other, QStringLiteral("TempOutStandingSalPur"));
    ASSERT_TRUE(held.Taken());
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    boxes->Answer(vbCancel).Answer(vbRetry);
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().back(), "Report In Use. Please Retry...");
    EXPECT_EQ(Value("select InvoiceNo from tbl_TempOutStandingSalPur").toString(), "KEEP");
    EXPECT_FALSE(FillOutStandingSalPur(YearEndDate, YearEndDate, NoDueDateLimit(), 0,
                                       QStringLiteral("Sales")));
}

TEST_F(OutStanding, MultiCompanyListsEveryCompanyOfTheYear)
{
    // Three companies of the year in the company list: this one, one without open bills and one
    // with the same bills.
    MakeCompanyFile(QStringLiteral("EMPTY"));
    MakeCompanyFile(QStringLiteral("TWIN"));
    {
        auto twin = OpenCompanyFile(QStringLiteral("TWIN"));
        AddBills(*twin);
    }
    CompanyListConnection = OpenCompanyList();
    CompanyFolder = QStringLiteral("ABC");
    for (const auto& [folder, name] :
         {std::pair{"ABC", "A SHREE TEXTILES"}, {"EMPTY", "B EMPTY MILLS"}, {"TWIN", "C TWIN"}})
        CompanyListConnection->Execute(
            QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                           "FolderExists) values (?, ?, '2010-04-01', '2011-03-31', 'YES')"),
            {QString::fromLatin1(folder), QString::fromLatin1(name)});
    frmOutStandingDueReports& form = OpenOutStanding("Sales");
    Click(form, QStringLiteral("optMultiYes"));
    Click(form, QStringLiteral("cmdReport"));
    const QList<QVariantMap> rows = ReadRows(
        Db(), QStringLiteral("select CompanyName, TempTableRowNo from tbl_TempOutStandingSalPur "
                             "order by rowid"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0].value("CompanyName").toString(), "A SHREE TEXTILES");
    EXPECT_EQ(rows[6].value("CompanyName").toString(), "C TWIN");
    EXPECT_EQ(rows[6].value("TempTableRowNo").toInt(), 1);
    CompanyListConnection.reset();
}

// The report's headings and cells read whole on the preview's page at 100 %: "Total Received
// Amt......" and "Cleared" are not cut to "...ceived Amt......" and "Clear...".
TEST_F(OutStanding, HeadingsAndCellsShowWholeOnThePreview)
{
    const double pixelsPerMm = QWidget().logicalDpiX() / 25.4;
    for (const char* side : {"Sales", "Purchase"}) {
        SCOPED_TRACE(side);
        frmOutStandingDueReports& form = OpenOutStanding(side);
        Click(form, QStringLiteral("optAll"));
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        ASSERT_FALSE(report->pages.empty());
        EXPECT_EQ(CutCells(*report, report->pages.front(), pixelsPerMm), QStringList());
        form.UnloadWithoutAsking();
    }
}

} // namespace
