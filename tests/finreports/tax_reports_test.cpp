// The tax reports (totals per tax form and the bills by tax form), the monthly tax report with a
// column per tax form, and the monthly sale and purchase figures, read back from their work
// tables and laid-out pages.
#include "SalePurchaseFixture.h"

#include "finreports/salepurchase/frmSalePurchaseMonthlyReports.h"
#include "finreports/salepurchase/frmSalePurchaseTaxMonthlyReport.h"
#include "finreports/salepurchase/frmSalePurchaseTaxReport.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// Drives the tax and monthly figure forms through their own controls and checks both ends of a
// run: the rows left in the work table and the lines laid out in the report control. Open loads a
// form under a report key, which decides between sales and purchases on the tax forms. A test then
// sets options and dates and clicks cmdReport, and Rows reads the work table back as text. A
// refused run shows as a prompt in boxes. The bills come from the fixture, apart from those
// NineTaxForms adds.
class TaxReports : public SalePurchaseFixture
{
protected:
    // The key has to be in place before the form is fetched and shown. A form still loaded from an
    // earlier run is unloaded first, so that Get does not hand back an instance carrying that
    // run's options and dates.
    template <class F> F& Open(const char* key)
    {
        ReportKey = QString::fromLatin1(key);
        if (F::IsLoaded())
            F::Get().Unload();
        F& form = F::Get();
        form.Show();
        return form;
    }

    // Each row becomes one string, its cells joined by "|" in the order the query names them. A
    // null and an empty text both leave nothing between the bars, so "2|10|1020|1020||" ends in
    // two blank cells. Rows stay in the order the query returns them, and the comparisons depend
    // on that order.
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        Recordset rs;
        rs.Open(sql, Db());
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Fields(i).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Bills in June under seven more tax forms, so that the period holds nine.
    void NineTaxForms()
    {
        for (int code = 3; code <= 9; ++code) {
            Exec(QStringLiteral("insert into tbl_SalePurchaseTaxMaster (Code, Name) values (?, ?)"),
                 {code, QStringLiteral("FORM %1").arg(code)});
            // SrNo and BVno are both 100 plus the code, so FORM 3 has bill 103 and FORM 9 has bill
            // 109. With one bill to a form, deleting that bill takes the form out of the period.
            Exec(QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, "
                                "BookCode, InvoiceAmt, SalePurchaseTaxTypeCode) values (?, 'SAL', "
                                "'2010-06-01', ?, 10, 2, 10, ?)"),
                 {100 + code, QString::number(100 + code), code});
        }
    }
};

TEST_F(TaxReports, SaleTaxSummaryTotalsEachTaxFormOfTheSales)
{
    auto& form = Open<frmSalePurchaseTaxReport>("SaleTaxReport");
    EXPECT_EQ(form.Caption(), "Sale-Tax Reports");
    EXPECT_FALSE(form.FramePurGenPur->isEnabled());
    EXPECT_TRUE(form.optSummary->isChecked());
    Click(form, QStringLiteral("cmdReport"));
    // CST: bill "10"; VAT: "9", "11" and "12" (the return sale is not a sale).
    EXPECT_EQ(Rows(QStringLiteral("select * from tbl_TempSalePurchaseTaxSummary")),
              (QStringList{"CST|1000|20|0|0|0|1020", "VAT|2800|0|0|30|0|2901"}));
    // The grand totals add the two rows above: 1000 + 2800 = 3800 and 1020 + 2901 = 3921. The
    // printed columns do not follow the work table's order: the 30 of VAT is printed before the 20
    // of CST.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::ReportTotals)),
              QStringList{"Grand Totals : |3800.00|30.00|20.00|0.00|0.00|3921.00"});
    const QStringList page = ReportLines(form.CrystalReport1());
    EXPECT_TRUE(page.contains("Sale - Tax (Summary)"));
    EXPECT_TRUE(page.contains("From 01-Apr-10 To 31-Mar-11|Page 1 of 1"));
    // The run has to hand its work table back when it is done, which the flag shows by reading
    // "NO".
    EXPECT_EQ(Value(QStringLiteral("select TempSalePurchaseTaxSummaryInUse from "
                                   "tbl_TempTablesInUse"))
                  .toString(),
              "NO");

    // The detailed report lists the bills under their tax form.
    Click(form, QStringLiteral("optDetailed"));
    Click(form, QStringLiteral("cmdReport"));
    // The groups come in the order CST, VAT, and their last figures, 1020 and 2901, must agree
    // with the summary.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)),
              (QStringList{"Totals : |1000.00|0.00|0.00|0.00|20.00|1020.00",
                           "Totals : |2800.00|30.00|111.00|20.00|0.00|2901.00"}));
}

TEST_F(TaxReports, EmptyPeriodAndDatesOutsideTheYear)
{
    auto& form = Open<frmSalePurchaseTaxReport>("SaleTaxReport");
    form.dtFrom->setDate(QDate(2010, 7, 1));
    form.dtTo->setDate(QDate(2010, 7, 31));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList{"No Records Found..."});
    EXPECT_EQ(form.CrystalReport1().LastReport(), nullptr);

    // dtTo still stands at 31-Jul-10, so this date breaks two rules at once: it lies past the
    // year's end of 31-Mar-11 and it is later than dtTo. Both messages arrive in a single box.
    form.dtFrom->setDate(QDate(2011, 5, 1));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().back(), "Date (From) Out Of Range...\r\n\n(To Date) cannot be "
                                       "Lesser than (From Date)...");
}

TEST_F(TaxReports, MonthlySaleTaxPutsEachBillInTheColumnOfItsTaxForm)
{
    auto& form = Open<frmSalePurchaseTaxMonthlyReport>("SaleTaxMonthlyReport");
    EXPECT_EQ(form.Caption(), "Sales-Tax (Monthly Report)");
    EXPECT_TRUE(form.optAmount->isChecked());
    Click(form, QStringLiteral("optDetailed"));
    Click(form, QStringLiteral("cmdReport"));
    // The names are read from index 1, so that TaxNames[n] goes with the work table's column
    // TaxName n. Entries past the last tax form in use stay empty.
    EXPECT_EQ(form.TaxNames[1], "CST");
    EXPECT_EQ(form.TaxNames[2], "VAT");
    EXPECT_TRUE(form.TaxNames[3].isEmpty());
    // A bill's amount stands in InvoiceAmt and again under its own tax form: bill 10 has 1020
    // under TaxName1, which is CST, and blanks in the other columns.
    EXPECT_EQ(
        Rows(QStringLiteral("select TempTableRowNo, BillNo, InvoiceAmt, TaxName1, TaxName2, "
                            "TaxName3 from tbl_TempSalePurchaseTaxMonthly order by "
                            "TempTableRowNo")),
        (QStringList{"1|9|2100||2100|", "2|10|1020|1020||", "3|11|520||520|", "4|12|281||281|"}));
    // The tax columns carry their names; the six without a tax form are left out.
    const QStringList captions =
        LinesOf(form.CrystalReport1(), int(ReportLineKind::ColumnCaptions));
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions[0], "Date|Bill No.|Party|Total|...................CST|"
                           "...................VAT");
    // April is 2100 + 1020 = 3120 and May is 520 + 281 = 801. May has no CST bill, and its total
    // prints as 0.00 although the cells in the work table are blank.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)),
              (QStringList{"Month Totals : |3120.00|1020.00|2100.00",
                           "Month Totals : |801.00|0.00|801.00"}));
    EXPECT_TRUE(
        ReportLines(form.CrystalReport1()).contains("Sales-Tax Monthly Amount Report (Detailed)"));

    // Quantity, summary: one line a month.
    Click(form, QStringLiteral("optQuantity"));
    Click(form, QStringLiteral("optSummary"));
    Click(form, QStringLiteral("cmdReport"));
    // The same form is run again, so the figures must now be quantities with nothing left over
    // from the amounts: 40 + 150 = 190 for April.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)),
              (QStringList{"Apr-2010|190.00|40.00|150.00", "May-2010|30.00|0.00|30.00"}));
    EXPECT_EQ(Value(QStringLiteral("select TempSalePurchaseTaxMonthly from tbl_TempTablesInUse"))
                  .toString(),
              "NO");
}

TEST_F(TaxReports, MonthlyTaxReportTakesEightTaxFormsAndRefusesNine)
{
    NineTaxForms();
    auto& form = Open<frmSalePurchaseTaxMonthlyReport>("SaleTaxMonthlyReport");
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(),
              QStringList{"There Are More Than 8 TaxNames And Since It Will No Fit In The Report, "
                          "The Report Cannot Be Generated...\r\n\r"});
    EXPECT_EQ(form.CrystalReport1().LastReport(), nullptr);

    // FORM 9 stays in the master table, but its only bill is gone, so it no longer counts. The
    // limit of eight applies to tax forms with bills in the period, not to those on file.
    Exec(QStringLiteral("delete from tbl_SalMan where SrNo = 109"));
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_NE(form.CrystalReport1().LastReport(), nullptr);
    EXPECT_EQ(form.TaxNameCount, 8);
    // The columns follow the names in alphabetical order: CST in 1, FORM 3 to FORM 8 in 2 to 7,
    // VAT in 8. Bill 103 belongs to FORM 3 in column 2, so both tax columns read below are blank
    // for it.
    EXPECT_EQ(form.TaxNames[8], "VAT");
    EXPECT_EQ(Rows(QStringLiteral("select BillNo, TaxName1, TaxName8 from "
                                  "tbl_TempSalePurchaseTaxMonthly where BillNo in ('10', '12', "
                                  "'103')")),
              (QStringList{"10|1020|", "12||281", "103||"}));
}

TEST_F(TaxReports, MonthlyFiguresByMonthAndBook)
{
    auto& form = Open<frmSalePurchaseMonthlyReports>("");
    EXPECT_EQ(form.Caption(), "Sale Purchase Account Monthly Reports");
    // A bill on either end of the period is taken.
    form.FromDt->setDate(QDate(2010, 4, 5));
    form.ToDt->setDate(QDate(2010, 5, 10));
    Click(form, QStringLiteral("cmdReport"));
    // Purchases first (not the return), then sales (not the return).
    EXPECT_EQ(Rows(QStringLiteral("select BookName, Date, Qty, Amount from "
                                  "tbl_TempSalePurchaseMonthlyReports order by rowid")),
              (QStringList{"PURCHASE|2010-04-20|110|1030", "PURCHASE|2010-04-21|5|200",
                           "PURCHASE|2010-05-03|30|312", "SALES|2010-04-05|150|2100",
                           "SALES|2010-04-05|40|1020", "SALES (EXPORT)|2010-05-10|10|520"}));

    form.ToDt->setDate(YearEndDate);
    Click(form, QStringLiteral("cmdReport"));
    // Running to the year's end brings in one more May sale, 281 for a quantity of 20. Book lines
    // and month totals are both group footers, so they come interleaved: 115 + 190 = 305 and 1230
    // + 3120 = 4350 close April.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)),
              (QStringList{"    PURCHASE|115.000|1230.00", "    SALES|190.000|3120.00",
                           "Month Totals : |305.000|4350.00", "    PURCHASE|30.000|312.00",
                           "    SALES|20.000|281.00", "    SALES (EXPORT)|10.000|520.00",
                           "Month Totals : |60.000|1113.00"}));
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupHeader)),
              (QStringList{"Apr-2010", "May-2010"}));

    // This date lies inside the year but before FromDt, which is still 5-Apr-10, so the message is
    // about the order of the dates alone.
    form.ToDt->setDate(QDate(2010, 4, 1));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().back(), "(To Date) cannot be Lesser than (From Date)...");
}

TEST_F(TaxReports, PurchaseTaxReportsFollowThePurchaseChoice)
{
    auto& form = Open<frmSalePurchaseTaxReport>("PurchaseTaxReport");
    EXPECT_EQ(form.Caption(), "Purchase-Tax Reports");
    EXPECT_TRUE(form.FramePurGenPur->isEnabled());
    EXPECT_TRUE(form.optPurGenPurBoth->isChecked());
    // "Both": purchases and general purchases, not the return.
    Click(form, QStringLiteral("cmdReport"));
    // VAT is the two purchases, 1030 + 312 = 1342, and CST is the general purchase of 200.
    EXPECT_EQ(Rows(QStringLiteral("select TaxTypeName, TotBasicAmt, TotInvoiceAmt from "
                                  "tbl_TempSalePurchaseTaxSummary")),
              (QStringList{"CST|200|200", "VAT|1300|1342"}));

    Click(form, QStringLiteral("optDetailed"));
    Click(form, QStringLiteral("optOnlyGenPurchase"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith("67.rpt"));
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::Detail)),
              QStringList{"21-Apr-10|G-1|GAMMA & CO|200.00|200.00"});
    Click(form, QStringLiteral("optPurGenPurBoth"));
    Click(form, QStringLiteral("cmdReport"));
    // Going back to both kinds lists P-7, P-8 and G-1 again, so the narrower choice does not
    // stick.
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::Detail)).size(), 3);
}

TEST_F(TaxReports, MonthlyPurchaseTaxInQuantities)
{
    auto& form = Open<frmSalePurchaseTaxMonthlyReport>("PurchaseTaxMonthlyReport");
    EXPECT_EQ(form.Caption(), "Purchase-Tax (Monthly Report)");
    Click(form, QStringLiteral("optQuantity"));
    Click(form, QStringLiteral("cmdReport"));
    // With quantities chosen, InvoiceAmt and the tax columns hold quantities in place of money:
    // P-7, worth 1030, appears as 110.
    EXPECT_EQ(Rows(QStringLiteral("select TempTableRowNo, BillNo, EffectiveBillNo, InvoiceAmt, "
                                  "TaxName1, TaxName2 from tbl_TempSalePurchaseTaxMonthly order "
                                  "by TempTableRowNo")),
              (QStringList{"1|P-7||110||110", "2|G-1||5|5|", "3|P-8||30||30"}));
    // The test never picks a layout, so "(Summary)" in the title is the form's default. The work
    // table holds a row for each bill even so.
    EXPECT_TRUE(ReportLines(form.CrystalReport1())
                    .contains("Purchase-Tax Monthly Quantity Report (Summary)"));
}

} // namespace
