// Missing sale bill numbers: the gaps between numeric bill numbers, with the dates around them.
#include "ReportFormFixture.h"

#include "finreports/salepurchase/frmMissingSalesBillNo.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "support/CompanyFixture.h"

namespace {

// Seeds sale bills, has the missing-number report fill its work table, and reads that table back
// as short strings to compare. AddBills gives each bill a date of its own, so the dates beside a
// gap tell which two bills enclose it.
class MissingBills : public ReportFormFixture
{
protected:
    void AddBills(const QStringList& numbers, const QString& type = QStringLiteral("SAL"))
    {
        // Numbering goes on from the bills of this type already stored, so a second call repeats
        // no SrNo. The serial is also the day of May 2010, which limits a type to 31 bills.
        int srNo = int(Count("select count(*) from tbl_SalMan where Type = ?", {type}));
        for (const QString& number : numbers)
            Exec("insert into tbl_SalMan (SrNo, Type, Date, BVno) values (?, ?, ?, ?)",
                 {++srNo, type, QStringLiteral("2010-05-%1").arg(srNo, 2, 10, QChar('0')), number});
    }
    QStringList Gaps()
    {
        QStringList gaps;
        for (const QVariantMap& row :
             ReadRows(Db(), "select * from tbl_TempMissingBillNo order by TempTableRowNo"))
            gaps << QStringLiteral("%1 %2..%3")
                        .arg(row.value("MissingBillNo").toString(),
                             row.value("ShouldBeFromDate").toString(),
                             row.value("ShouldBeToDate").toString());
        return gaps;
    }
};

TEST_F(MissingBills, GapsBetweenNumericSaleBills)
{
    // Entered out of order; a lettered number and a return sale number are not part of the series.
    AddBills({"1", "2", "5", "6", "12", "9", "10", "11", "A15"});
    AddBills({"3"}, QStringLiteral("RSL"));
    frmMissingSalesBillNo& form = frmMissingSalesBillNo::Get();
    form.Show();
    Click(form, QStringLiteral("cmdReport"));
    // Bill 2 was entered second and bill 5 third, so 3 and 4 lie between 2 May and 3 May. The RSL
    // bill numbered 3 does not fill the gap.
    EXPECT_EQ(Gaps(), (QStringList{"3 2010-05-02..2010-05-03", "4 2010-05-02..2010-05-03",
                                   "7 2010-05-04..2010-05-06", "8 2010-05-04..2010-05-06"}));
    const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->recordCount, 4);
    EXPECT_EQ(Value("select TempMissingBillNo from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(MissingBills, NoGapNoRows)
{
    // A lone 7 leaves no gap: the series starts at its lowest bill, not at 1.
    for (const QStringList& numbers : {QStringList{}, QStringList{"7"}, QStringList{"8", "9"}}) {
        Exec("delete from tbl_SalMan");
        AddBills(numbers);
        EXPECT_EQ(frmMissingSalesBillNo::FillMissingBillNos(Db()), 0);
        EXPECT_TRUE(Gaps().isEmpty());
    }
}

} // namespace
