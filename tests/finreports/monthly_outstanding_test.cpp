// The party-by-month outstanding matrix: its month columns and where each party's bills fall.
#include "OutStandingFixture.h"

#include "finreports/outstanding/frmOutStandingDueMonthlyReports.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"

#include <QRadioButton>

namespace {

class MonthlyOutStanding : public OutStandingFixture
{
protected:
    frmOutStandingDueMonthlyReports& Open()
    {
        SaleOrPurchase = QStringLiteral("Sales");
        frmOutStandingDueMonthlyReports& form = frmOutStandingDueMonthlyReports::Get();
        form.Show();
        return form;
    }
};

TEST_F(MonthlyOutStanding, MonthColumnsEndWithTheUpToMonth)
{
    frmOutStandingDueMonthlyReports& form = Open();
    struct Case
    {
        QDate upTo;
        QDate bucket1, bucket2, bucket13;
        const char *label1, *label2, *label13;
    };
    for (const Case& c : {Case{{2011, 3, 31},
                               {2010, 3, 31},
                               {2010, 4, 1},
                               {2011, 3, 1},
                               "Prior Apr10",
                               "Apr 10",
                               "Mar 11"},
                          Case{{2011, 1, 15},
                               {2010, 1, 31},
                               {2010, 2, 1},
                               {2011, 1, 1},
                               "Prior Feb10",
                               "Feb 10",
                               "Jan 11"}}) {
        form.dtTo->setDate(c.upTo);
        form.BuildMonthColumns();
        EXPECT_EQ(form.MonthBucketDates[1], c.bucket1);
        EXPECT_EQ(form.MonthBucketDates[2], c.bucket2);
        EXPECT_EQ(form.MonthBucketDates[13], c.bucket13);
        EXPECT_EQ(form.MonthBucketLabels[1], c.label1);
        EXPECT_EQ(form.MonthBucketLabels[2], c.label2);
        EXPECT_EQ(form.MonthBucketLabels[13], c.label13);
    }
}

TEST_F(MonthlyOutStanding, BillsFallIntoTheirMonths)
{
    frmOutStandingDueMonthlyReports& form = Open();
    Click(form, QStringLiteral("cmdReport"));
    const QList<QVariantMap> rows = ReadRows(
        Db(),
        QStringLiteral("select * from tbl_TempOutStandingSalPurMonthly order by TempTableRowNo"));
    ASSERT_EQ(rows.size(), 2);
    // AMIT SILK: bill 125 of May 2010. BHARAT FAB: the opening bill of March 2010 before the
    // twelve months, bill 126 of June 2010.
    EXPECT_EQ(rows[0].value("AccName").toString(), "AMIT SILK");
    EXPECT_EQ(rows[0].value("Month3").toDouble(), 5000);
    EXPECT_EQ(rows[0].value("LedgerBal").toDouble(), 5000);
    EXPECT_EQ(rows[1].value("Month1").toDouble(), 1000);
    EXPECT_EQ(rows[1].value("Month4").toDouble(), 5000);
    double others = 0;
    for (const QVariantMap& row : rows)
        for (int k = 1; k <= 13; ++k)
            others += row.value(QStringLiteral("Month%1").arg(k)).toDouble();
    EXPECT_EQ(others, 11000);
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->PageText(0).join('\n').contains("OutStanding Sales Monthly Report"));
    EXPECT_EQ(Value("select TempOutStandingSalPur || TempOutStandingSalPurMonthly "
                    "from tbl_TempTablesInUse")
                  .toString(),
              "NONO");

    // Picked parties only, names bound as they stand.
    form.SelectivePartiesFlag = QStringLiteral("YES");
    form.optNameWise->setChecked(false);
    SelectedNames.assign(2, QString());
    SelectedNames[1] = QStringLiteral("BHARAT FAB");
    SelectedCount = 1;
    SelectionMode = QStringLiteral("NotSelected");
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(
        Value("select group_concat(AccName) from tbl_TempOutStandingSalPurMonthly").toString(),
        "AMIT SILK");
}

// A receipt or payment dated on the "As On" day counts in the month of its bill, in both layouts
// of both sides: sale bill 125 of May 2010 (10000, due 09-06-2010) received 3000 on 01-06-2010
// stands at 7000 in May's column as on that day; purchase bill 125 of May 2010 (8000) paid 3000 on
// 10-06-2010 at 5000. Bill 127 of July 2010 (3000), cleared by its receipt of 01-08-2010, is still
// owed in full as on 01-06-2010: July's column of the outstanding layout holds it (it falls due
// after the "Due As On" day).
TEST_F(MonthlyOutStanding, ASettlementOnTheAsOnDayCounts)
{
    struct Case
    {
        const char* side;
        const char* layout;
        QDate asOn;
        qlonglong party;
        double may;
        const char* printed; // party, ledger balance, before April 2010, April, May...
    };
    const std::vector<Case> cases = {
        {"Sales",
         "optOutStanding",
         {2010, 6, 1},
         101,
         7000,
         "AMIT SILK|7000.00|||7000||3000||||||||"},
        {"Sales", "optDue", {2010, 6, 1}, 101, 7000, "AMIT SILK|7000.00|||7000||||||||||"},
        {"Purchase",
         "optOutStanding",
         {2010, 6, 10},
         201,
         5000,
         "CHIRAG YARN|7000.00|||5000||||||||||"},
        {"Purchase", "optDue", {2010, 6, 10}, 201, 5000, "CHIRAG YARN|7000.00|||5000||||||||||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.layout);
        SaleOrPurchase = QString::fromLatin1(c.side);
        frmOutStandingDueMonthlyReports& form = frmOutStandingDueMonthlyReports::Get();
        form.Show();
        Click(form, QString::fromLatin1(c.layout));
        form.dtAsOn->setDate(c.asOn);
        form.dtDueAsOn->setDate({2010, 6, 30});
        Click(form, QStringLiteral("cmdReport"));
        EXPECT_EQ(Value("select Month3 from tbl_TempOutStandingSalPurMonthly where AccCode = ?",
                        {c.party})
                      .toDouble(),
                  c.may);
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        ASSERT_TRUE(report);
        const QString printed = QString::fromLatin1(c.printed);
        EXPECT_EQ(report->PageText(0).filter(printed.section(u'|', 0, 0)), QStringList{printed});
        form.UnloadWithoutAsking();
    }
}

// The monthly matrix counts a cleared bill as the outstanding does: what was left on it in its
// month's column until the day it was cleared, in both layouts and for a picked party alone. May
// 2010 is Month3 of the year's matrix. DEEPAK MILLS: P52 (52500) paid on 30-05-2010 by the payment
// that cleared it; P9 (900) marked on the form, never paid, cleared on every day. EKTA SAREES:
// S67 (67200) cleared by its receipt of 30-05-2010; S40 (4000) marked on the form, received 3990
// on 05-06-2010. A party with nothing owed has no line.
TEST_F(MonthlyOutStanding, ABillClearedOnADayCountsInItsMonthUntilThatDay)
{
    AddClearedBills();
    struct Case
    {
        const char* side;
        const char* party;
        QDate asOn;
        const char* printed; // the party's line, or none
    };
    const std::vector<Case> cases = {
        {"Purchase", "DEEPAK MILLS", {2010, 5, 29}, "DEEPAK MILLS|53400.00|||52500||||||||||"},
        {"Purchase", "DEEPAK MILLS", {2010, 5, 30}, nullptr},
        {"Purchase", "DEEPAK MILLS", {2010, 6, 30}, nullptr},
        {"Sales", "EKTA SAREES", {2010, 5, 29}, "EKTA SAREES|71200.00|||71200||||||||||"},
        {"Sales", "EKTA SAREES", {2010, 5, 30}, "EKTA SAREES|4000.00|||4000||||||||||"},
        {"Sales", "EKTA SAREES", {2010, 6, 4}, "EKTA SAREES|4000.00|||4000||||||||||"},
        {"Sales", "EKTA SAREES", {2010, 6, 5}, nullptr},
    };
    for (const Case& c : cases) {
        for (const char* layout : {"optOutStanding", "optDue"}) {
            for (const bool picked : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 as on %3 picked %4")
                                 .arg(QString::fromLatin1(c.side), QString::fromLatin1(layout),
                                      c.asOn.toString(Qt::ISODate))
                                 .arg(picked)
                                 .toStdString());
                SaleOrPurchase = QString::fromLatin1(c.side);
                frmOutStandingDueMonthlyReports& form = frmOutStandingDueMonthlyReports::Get();
                form.Show();
                Click(form, QString::fromLatin1(layout));
                form.dtAsOn->setDate(c.asOn);
                form.dtDueAsOn->setDate(c.asOn);
                if (picked) {
                    form.SelectivePartiesFlag = QStringLiteral("YES");
                    SelectedNames = {QString(), QString::fromLatin1(c.party)};
                    SelectedCount = 1;
                    SelectionMode = QStringLiteral("Selected");
                }
                Click(form, QStringLiteral("cmdReport"));
                const QString party = QString::fromLatin1(c.party);
                const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
                if (c.printed) {
                    ASSERT_TRUE(report);
                    EXPECT_EQ(report->PageText(0).filter(party),
                              QStringList{QString::fromLatin1(c.printed)});
                } else {
                    EXPECT_EQ(Count("select count(*) from tbl_TempOutStandingSalPurMonthly where "
                                    "AccName = ?",
                                    {party}),
                              0);
                    if (report)
                        EXPECT_TRUE(report->PageText(0).filter(party).isEmpty());
                }
                form.UnloadWithoutAsking();
            }
        }
    }
}

} // namespace
