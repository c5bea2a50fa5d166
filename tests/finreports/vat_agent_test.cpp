// The VAT return registers and the agent-wise sales, read back from their laid-out pages.
#include "SalePurchaseFixture.h"

#include "finreports/salepurchase/VATReturnReport.h"
#include "finreports/salepurchase/frmAgentWiseReport.h"
#include "finreports/salepurchase/frmVATForm201B.h"
#include "finreports/salepurchase/frmVATform201A.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QLineEdit>
#include <QRadioButton>
#include <tuple>

namespace {

// Drives the report forms as a user would and compares the text of the pages they lay out. A test
// gets the form, shows it, sets its controls, clicks cmdReport and then reads the report control
// by kind of line: detail, group footer or report totals. The two VAT forms both work through a
// VATReturnReport held in Return, while the agent form has its own report control. Filters stay
// set between clicks on the same form, so later steps in a test build on earlier ones.
class VATReturns : public SalePurchaseFixture
{
};

TEST_F(VATReturns, Form201AListsTheSaleBillsOfTheTaxPeriod)
{
    // Set ahead of the report because its heading prints both values.
    CompanyTINNo = QStringLiteral("24123456789");
    CompanyBusinessType = QStringLiteral("Traders");
    frmVATform201A& form = frmVATform201A::Get();
    form.Show();
    VATReturnReport& vat = *form.Return;
    EXPECT_EQ(form.Caption(), "VAT Form201A");
    // The defaults before anything is touched: today as the print date and the whole financial
    // year as the period.
    EXPECT_EQ(vat.dtDisplay->date(), QDate::currentDate());
    EXPECT_EQ(vat.dtFrom->date(), YearStartDate);
    EXPECT_EQ(vat.dtTo->date(), YearEndDate);
    EXPECT_EQ(vat.txtPlace->text(), "KAVEL");

    // Only the end of the period moves; the start stays at the year's first day, hence "From
    // 01-Apr-10" below.
    vat.dtTo->setDate(QDate(2010, 4, 30));
    vat.dtDisplay->setDate(QDate(2010, 5, 12));
    // The apostrophe must reach the page unchanged.
    vat.txtPlace->setText(QStringLiteral("KAVEL'S SURAT"));
    Click(form, QStringLiteral("cmdReport"));
    const ReportControl& control = vat.Report->CrystalReport1();
    // Stops the test here if no report was made, since the next line dereferences the pointer.
    ASSERT_NE(control.LastReport(), nullptr);
    EXPECT_TRUE(control.LastReport()->fileName.endsWith("/vatform201a.rpt"));
    const QStringList page = ReportLines(control);
    EXPECT_TRUE(page.contains("Name of the dealer : SHREE TEXTILES|TIN : 24123456789"));
    EXPECT_TRUE(page.contains("Business : Traders|Tax period : From 01-Apr-10 to 30-Apr-10"));
    EXPECT_TRUE(page.contains("Place : KAVEL'S SURAT|Signature of the dealer"));
    EXPECT_TRUE(page.contains("Date : 12-May-10"));
    // Empty cells and zero amounts are missing from a detail line, so lines differ in length,
    // though a rate of 0.00 is printed. Bill 9: 2000 at 4 % is 80, and with the further 20 it
    // comes to 2100.
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::Detail)),
              (QStringList{"05-Apr-10|9|ALPHA TRADERS|TIN-A|2000.00|4.00|80.00|20.00|2100.00",
                           "05-Apr-10|10|BETA FABRICS|TIN-B|1000.00|0.00|20.00|1020.00"}));
    // The two amounts of 20.00 are separate columns, one filled by each bill: 3000 + 80 + 20 + 20
    // = 3120.
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::ReportTotals)),
              QStringList{"Totals : |3000.00|80.00|20.00|20.00|3120.00"});

    // May: bill "12" taxed on its discounted 270, the return as a credit note.
    vat.dtFrom->setDate(QDate(2010, 5, 1));
    vat.dtTo->setDate(QDate(2010, 5, 31));
    Click(form, QStringLiteral("cmdReport"));
    // The cash sale has no TIN cell. The return's amounts are negative, so they reduce the totals:
    // 500 - 100 + 270 = 670 and 20 - 4 + 11 = 27.
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::Detail)),
              (QStringList{"10-May-10|11|CASH|500.00|4.00|20.00|520.00",
                           "15-May-10|R1|ALPHA TRADERS|TIN-A|-100.00|4.00|-4.00|-104.00",
                           "20-May-10|12|GAMMA & CO|TIN-G|270.00|4.00|11.00|281.00"}));
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::ReportTotals)),
              QStringList{"Totals : |670.00|27.00|0.00|0.00|697.00"});

    // The start is still 1 May, so this end date falls before it. The list holds just this one
    // prompt, so the two earlier reports raised none.
    vat.dtTo->setDate(QDate(2010, 3, 31));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList{"(To Date) cannot be Lesser than (From Date)..."});
}

// The two menu items set the report key of their register as they open it.
TEST_F(VATReturns, TheMenuItemsSetTheirReportKeys)
{
    // Each entry gives the menu leaf, the report key it must set and the name of the form it must
    // open.
    for (const auto& [leaf, key, form] :
         {std::tuple{"mnuVATform201A", "SaleVATReport", "frmVATform201A"},
          std::tuple{"mnuForm201B", "PurchaseVATReport", "frmVATForm201B"}}) {
        SCOPED_TRACE(leaf);
        // Cleared on each pass, so a key left by the preceding item cannot satisfy the check.
        ReportKey.clear();
        const MenuEntry* entry = FindMenuEntry(QString::fromLatin1(leaf));
        ASSERT_NE(entry, nullptr);
        RunLeaf(entry->leaf);
        EXPECT_EQ(ReportKey, QString::fromLatin1(key));
        // The form is looked up by name in the directory, and must be found before its loaded
        // state can be asked.
        ASSERT_NE(FindForm(form), nullptr);
        EXPECT_TRUE(FindForm(form)->isLoaded());
    }
}

TEST_F(VATReturns, Form201BListsThePurchaseBills)
{
    frmVATForm201B& form = frmVATForm201B::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "VAT Form201 B");
    // The dates are left at their defaults, so bills of both April and May appear.
    Click(form, QStringLiteral("cmdReport"));
    const ReportControl& control = form.Return->Report->CrystalReport1();
    ASSERT_NE(control.LastReport(), nullptr);
    EXPECT_TRUE(control.LastReport()->fileName.endsWith("/vatform201b.rpt"));
    // The return purchase stands with its amounts negative.
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::Detail)),
              (QStringList{"20-Apr-10|P-7|BETA FABRICS|TIN-B|1000.00|4.00|40.00|10.00|1030.00",
                           "21-Apr-10|G-1|GAMMA & CO|TIN-G|200.00|0.00|200.00",
                           "22-Apr-10|R-1|BETA FABRICS|TIN-B|-100.00|4.00|-4.00|-104.00",
                           "03-May-10|P-8|ALPHA TRADERS|TIN-A|300.00|4.00|12.00|312.00"}));
    // The return purchase is subtracted here too: 1000 + 200 - 100 + 300 = 1400, and 40 - 4 + 12 =
    // 48.
    EXPECT_EQ(LinesOf(control, int(ReportLineKind::ReportTotals)),
              QStringList{"Totals : |1400.00|48.00|0.00|10.00|1438.00"});
}

// Opens the agent report and reduces its detail lines to the part that tells which bills were
// selected.
class AgentWise : public SalePurchaseFixture
{
protected:
    frmAgentWiseReport& Open()
    {
        frmAgentWiseReport& form = frmAgentWiseReport::Get();
        form.Show();
        return form;
    }
    QStringList Bills(frmAgentWiseReport& form)
    {
        QStringList bills;
        // section counts from 0, so 1 to 2 are the second and third cells: the bill number and the
        // party. The order of the page is kept, and the tests compare it.
        for (const QString& line : LinesOf(form.CrystalReport1(), int(ReportLineKind::Detail)))
            bills << line.section(u'|', 1, 2);
        return bills;
    }
};

TEST_F(AgentWise, EveryAgentsSalesWhenNoneIsPicked)
{
    frmAgentWiseReport& form = Open();
    EXPECT_EQ(form.Caption(), "Agent (Brokerage) Report");
    EXPECT_TRUE(form.optWiseBillWise->isChecked());
    // The lists are read when the user looks at them, not to open the form.
    EXPECT_FALSE(form.dbcAgent->ListRead());
    EXPECT_FALSE(form.dbcBook->ListRead());
    // Opening the list reads it, so this has to follow the two ListRead checks.
    EXPECT_EQ(OpenedList(*form.dbcAgent), (QStringList{"AB", "ABC"}));
    Click(form, QStringLiteral("cmdReport"));
    // The cash sale had no agent; the return is no sale.
    EXPECT_EQ(Bills(form), (QStringList{"9|ALPHA TRADERS", "12|GAMMA & CO", "10|BETA FABRICS"}));
    // With nothing picked, the agent and book names in the heading are blank and the period is the
    // whole year.
    EXPECT_TRUE(ReportLines(form.CrystalReport1())
                    .contains("Agent :   Book :    (From 01-Apr-10 to 31-Mar-11)|Page 1 of 1"));
}

TEST_F(AgentWise, AnAgentWhoseNameBeginsAnothersSelectsOnlyHisOwnSales)
{
    frmAgentWiseReport& form = Open();
    // "AB" is also the start of "ABC", so the name must be matched as a whole; a match on the
    // beginning would bring in bill 10 as well.
    form.dbcAgent->SetText(QStringLiteral("AB"));
    form.dbcBook->SetText(QStringLiteral("SALES"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_EQ(Bills(form), (QStringList{"9|ALPHA TRADERS", "12|GAMMA & CO"}));

    // Only the layout changes. The agent and book stay picked, so the item-wise report covers the
    // same selection and ends in a single agent's footer.
    Click(form, QStringLiteral("optWiseItemWise"));
    Click(form, QStringLiteral("cmdReport"));
    EXPECT_TRUE(form.CrystalReport1().LastReport()->fileName.endsWith("89.rpt"));
    EXPECT_EQ(LinesOf(form.CrystalReport1(), int(ReportLineKind::GroupFooter)),
              QStringList{"Agent Totals : |3.00|170.000|2300.00"});
}

TEST_F(AgentWise, ANameNotInTheListIsRefusedWhenLeavingTheCombo)
{
    frmAgentWiseReport& form = Open();
    // Typing alone raises nothing that is checked here; it is the move to dtFrom that triggers the
    // check of the name.
    Type(form, QStringLiteral("dbcAgent"), QStringLiteral("XYZ"));
    Focus(form, QStringLiteral("dtFrom"));
    EXPECT_EQ(boxes->Prompts(), QStringList{"Invalid Agent..."});
    EXPECT_EQ(boxes->Shown().back().title, "Report");
    // The refusal puts the focus back on the combo, so the user cannot go on with the unknown
    // name.
    EXPECT_EQ(FocusedName(), "dbcAgent");
}

} // namespace
