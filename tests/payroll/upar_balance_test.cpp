// Employees' upar balances: the two modes over the vouchers, the rounding of the balance and of
// attendance amounts, and a report's fill that another PC holds or that fails half-way.
#include "support/MastersFixture.h"

#include "payroll/common/PayrollAmounts.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/data/TempTableInUseGuard.h"

#include <QDate>

namespace {

class UparBalance : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar) values "
             "(1, 'RAMU', 1, 1000), (2, 'SHYAM', 1, 75.25)");
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
             "values (1, '2026-05-10', 1, 500, 0), (2, '2026-05-20', 1, 0, 200)");
    }

    // Fills in a transaction of its own, as every caller does, and reads RAMU's row.
    QVariantMap Fill(const QDate& from, const QDate& to, const QString& mode)
    {
        Transaction fill(Db());
        FillUparBalanceAsOn(Db(), from, to, mode);
        fill.Commit();
        return ReadRows(Db(), "select * from tbl_TempEmployeeUparBalanceAsOn where Code = 1")
            .value(0);
    }
};

TEST_F(UparBalance, AsOnADateAndBetweenTwoDates)
{
    const QString asOn = UparAsOnDateMode();
    const QString between = UparOnlyBetweenFromAndToMode();
    struct Case
    {
        QDate from, to;
        QString mode;
        double paid, returned, balance;
    } cases[] = {
        // The from date plays no part as on a date.
        {{2026, 5, 14}, {2026, 5, 15}, asOn, 500, 0, 1500},
        {{2026, 5, 16}, {2026, 5, 31}, asOn, 500, 200, 1300},
        {{2026, 5, 16}, {2026, 5, 31}, between, 0, 200, -200},
        // A voucher on either end of the range counts.
        {{2026, 5, 10}, {2026, 5, 20}, between, 500, 200, 300},
        {{2026, 5, 1}, {2026, 5, 9}, asOn, 0, 0, 1000},
    };
    for (const Case& c : cases) {
        const QVariantMap row = Fill(c.from, c.to, c.mode);
        SCOPED_TRACE(c.to.toString(Qt::ISODate).toStdString() + " " + c.mode.toStdString());
        EXPECT_EQ(row.value("Name").toString(), "RAMU");
        EXPECT_EQ(row.value("OpUpar").toDouble(), 1000);
        EXPECT_EQ(row.value("TotPaidAmt").toDouble(), c.paid);
        EXPECT_EQ(row.value("TotRecdAmt").toDouble(), c.returned);
        EXPECT_EQ(row.value("BalanceAsOn").toDouble(), c.balance);
    }
    // Every employee has a row, one without vouchers too: his opening upar.
    EXPECT_EQ(ReadRows(Db(), "select Code, TotPaidAmt, TotRecdAmt, BalanceAsOn from "
                             "tbl_TempEmployeeUparBalanceAsOn order by Code")
                  .value(1),
              (QVariantMap{
                  {"Code", 2}, {"TotPaidAmt", 0.0}, {"TotRecdAmt", 0.0}, {"BalanceAsOn", 75.25}}));
}

// One rule for the upar report, the wage reports and year end: the balance to the paisa, each
// amount first rounded to the paisa (halves away from zero), never to whole rupees.
TEST_F(UparBalance, BalancesAreKeptToThePaisa)
{
    const struct
    {
        double op, paid, returned;
        bool withOpening;
        double balance;
    } cases[] = {
        {1000, 200.50, 0, true, 1200.50}, {250.50, 0, 0, true, 250.50},
        {251.50, 0, 0, true, 251.50},     {0.10, 0.20, 0.30, true, 0},
        {100.25, 0.25, 0, true, 100.50},  {1000, 0.5, 0, false, 0.50},
        {0, 0, 12.5, false, -12.50},      {0.1, 0.2, 0, true, 0.30},
        {0, 1.15, 0.65, false, 0.50},     {100.005, 0, 0, true, 100.01},
        {0, 0, 0.005, false, -0.01},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UparBalanceOf(c.op, c.paid, c.returned, c.withOpening), c.balance)
            << c.op << " + " << c.paid << " - " << c.returned;
}

TEST_F(UparBalance, AmountsAreExactToThePaisa)
{
    const struct
    {
        double quantity, rate, amount;
    } cases[] = {
        {12.50, 3, 37.5}, {1.5, 133.33, 200.00},   {0.5, 0.01, 0.01}, {26, 451.37, 11735.62},
        {1.005, 1, 1.01}, {-0.5, 0.01, -0.01},     {0, 500, 0},       {31, 0.1, 3.1},
        {2.675, 1, 2.68}, {300, 333.333, 99999.9}, {3, 0.335, 1.01},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountToPaise(c.quantity, c.rate), c.amount) << c.quantity << " x " << c.rate;
    double total = 0;
    for (int i = 0; i < 1000; ++i)
        total = AddToPaise(total, 0.1);
    EXPECT_EQ(total, 100.0);
}

TEST_F(UparBalance, AReportRunHoldsTheTableAndAnotherPcIsTurnedAway)
{
    {
        std::unique_ptr<TempTableInUseGuard> ours =
            FillUparBalancesForReport(Db(), {}, QDate(2026, 5, 31), UparAsOnDateMode());
        ASSERT_TRUE(ours);
        EXPECT_TRUE(boxes->Shown().empty());
        // Until our report has run, another PC's fill is refused and our rows stay.
        auto otherPc = OtherPc();
        EXPECT_FALSE(IsUparTempTableFree(*otherPc));
        boxes->Answer(vbCancel);
        EXPECT_FALSE(
            FillUparBalancesForReport(*otherPc, {}, QDate(2026, 5, 15), UparAsOnDateMode()));
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].prompt, "Report In Use. Please Retry...");
        EXPECT_EQ(boxes->Shown()[0].title, "Report");
        EXPECT_EQ(boxes->Shown()[0].buttons, vbRetryCancel);
        EXPECT_EQ(Value("select BalanceAsOn from tbl_TempEmployeeUparBalanceAsOn where Code = 1"),
                  1300.0);
    }
    EXPECT_TRUE(IsUparTempTableFree(Db()));
}

TEST_F(UparBalance, AFailedFillKeepsTheLastBalancesAndSaysSo)
{
    ASSERT_TRUE(FillUparBalancesForReport(Db(), {}, QDate(2026, 5, 31), UparAsOnDateMode()));
    // The second employee's row cannot be written.
    Exec("create trigger fail_second before insert on tbl_TempEmployeeUparBalanceAsOn "
         "when new.Code = 2 begin select raise(abort, 'disk trouble'); end");
    EXPECT_FALSE(FillUparBalancesForReport(Db(), {}, QDate(2026, 5, 15), UparAsOnDateMode()));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].prompt.startsWith("Upar Balances Not Calculated..."));
    EXPECT_FALSE(boxes->Shown()[0].prompt.contains("disk trouble")); // no engine text
    EXPECT_EQ(ReadRows(Db(), "select Code, BalanceAsOn from tbl_TempEmployeeUparBalanceAsOn "
                             "order by Code"),
              (QList<QVariantMap>{{{"Code", 1}, {"BalanceAsOn", 1300.0}},
                                  {{"Code", 2}, {"BalanceAsOn", 75.25}}}));
    EXPECT_TRUE(IsUparTempTableFree(Db()));
}

TEST_F(UparBalance, NoEmployeeSaysNoRecordsAndTheRunGoesOn)
{
    Exec("delete from tbl_LoomsEmployeeMaster");
    EXPECT_TRUE(FillUparBalancesForReport(Db(), {}, QDate(2026, 5, 31), UparAsOnDateMode()));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, "No Records Found...");
    EXPECT_EQ(Count("select count(*) from tbl_TempEmployeeUparBalanceAsOn"), 0);
    EXPECT_TRUE(FillUparBalancesForReport(Db(), {}, QDate(2026, 5, 31), UparAsOnDateMode()));
}

} // namespace
