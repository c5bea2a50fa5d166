// The bill summaries: the bill type, the party and item picks, the orders and their report files,
// and the validation, each run read back from its laid-out pages.
#include "SalePurchaseFixture.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryWithItemReport.h"
#include "finreports/salepurchase/frmSaleSummaryReport.h"
#include "finreports/salepurchase/frmSaleSummaryWithItemReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/PickList.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// Drives the four summary forms through their buttons and options, then checks the text of the
// report that was laid out. Open shows a form and hands back its BillSummaryReport, the type the
// four forms share, and Bills, SubHeader and FileName read that object's latest report. Picks are
// queued with PickInDialog before the click on the selective button that uses them. Dates and
// options stay on the form between the runs of a test, so a later run has to set back whatever an
// earlier one narrowed.
class BillSummary : public SalePurchaseFixture
{
protected:
    // The reference belongs to the form that F::Get() gives, so it must not be used once that form
    // is unloaded. Clicks still go through F::Get(), as they find a control by its name on the
    // form.
    template <class F> BillSummaryReport& Open()
    {
        F& form = F::Get();
        form.Show();
        return *form.Summary;
    }

    // Each detail line's bill number and party.
    QStringList Bills(BillSummaryReport& summary)
    {
        QStringList bills;
        for (const QString& line :
             LinesOf(summary.Report->CrystalReport1(), int(ReportLineKind::Detail))) {
            // Cell 0 is the bill number and cell 2 the party, joined as "9 ALPHA TRADERS". value()
            // gives an empty string for a cell that is not there, so a short line shows up as a
            // failed comparison and not as a crash. A report with items has a line per item, so a
            // bill can come more than once.
            const QStringList cells = line.split(u'|');
            bills << cells.value(0) + u' ' + cells.value(2);
        }
        return bills;
    }

    // The heading is found by its "(From " part, and only the first cell of that line is kept.
    // With no such line the result is empty.
    QString SubHeader(BillSummaryReport& summary)
    {
        for (const QString& line : ReportLines(summary.Report->CrystalReport1()))
            if (line.contains("(From "))
                return line.section(u'|', 0, 0);
        return {};
    }

    QString FileName(BillSummaryReport& summary)
    {
        // LastReport() is null until a report has been laid out, which gives an empty name here.
        // Otherwise only the part after the last slash is kept, so the tests do not depend on the
        // folder.
        const LaidOutReport* report = summary.Report->CrystalReport1().LastReport();
        return report ? report->fileName.section(u'/', -1) : QString();
    }
};

TEST_F(BillSummary, SaleSummaryOfPickedPartiesAndABillType)
{
    BillSummaryReport& summary = Open<frmSaleSummaryReport>();
    Click(frmSaleSummaryReport::Get(), QStringLiteral("OptTAX"));
    // CASH is picked as well, so that bill 11 is missing below because of its bill type and not
    // because of the pick.
    PickInDialog({"ALPHA TRADERS", "CASH"});
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdSelectiveParty"));
    EXPECT_FALSE(summary.optAllParty->isChecked());
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdReport"));
    // The cash bill is a retail bill; the return sale is not a sale.
    EXPECT_EQ(Bills(summary), QStringList{"9 ALPHA TRADERS"});
    EXPECT_EQ(SubHeader(summary),
              "Selective Parties   (TAX-Invoice Date Wise)   (From 01-Apr-10 to 31-Mar-11)");
    EXPECT_EQ(FileName(summary), "80.rpt");
    const QStringList totals =
        LinesOf(summary.Report->CrystalReport1(), int(ReportLineKind::ReportTotals));
    ASSERT_EQ(totals.size(), 1);
    // With one bill in the report the totals are that bill's own figures: 2000 + 80 + 20 = 2100.
    EXPECT_EQ(totals[0], "Grand Totals : |2000.00|0.00|80.00|20.00|0.00|2100.00");

    // The picks served that run: Reports again without a pick is refused.
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts().back(), "No Parties Selected...\r\n\r");
}

TEST_F(BillSummary, NotSelectedPartiesAndTheOrders)
{
    BillSummaryReport& summary = Open<frmSaleSummaryReport>();
    // The false turns the pick round: every party but ALPHA TRADERS is reported, so bill 9 drops
    // out while the heading still says "Selective Parties".
    PickInDialog({"ALPHA TRADERS"}, false);
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdSelectiveParty"));
    summary.optInvoiceNoWise->setChecked(true);
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(Bills(summary), (QStringList{"10 BETA FABRICS", "11 CASH", "12 GAMMA & CO"}));
    EXPECT_EQ(SubHeader(summary),
              "Selective Parties   (All-Invoice No. Wise)   (From 01-Apr-10 to 31-Mar-11)");

    // Party-wise: file 81, a heading and totals per party.
    summary.optPartyWise->setChecked(true);
    // The earlier picks served only the run before, so the choice goes back to all parties, and
    // bill 9 returns.
    summary.optAllParty->setChecked(true);
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(FileName(summary), "81.rpt");
    EXPECT_EQ(Bills(summary),
              (QStringList{"9 ALPHA TRADERS", "10 BETA FABRICS", "11 CASH", "12 GAMMA & CO"}));
    // Four parties with one bill each give four group footers.
    EXPECT_EQ(LinesOf(summary.Report->CrystalReport1(), int(ReportLineKind::GroupFooter)).size(),
              4);
}

// The From and To dates typed as people type dates choose the bills, and the heading names them.
TEST_F(BillSummary, TheDatesTypedChooseTheBills)
{
    struct TypedPeriod
    {
        const char* from;
        const char* to;
        QStringList bills;
        const char* period;
    };
    // Dates are read day first, so "5/4/10" is 5 April and not 4 May, with slash, dot, hyphen or
    // space between the parts and a year of two or four digits. The first case starts and ends on
    // one day and still finds bills 9 and 10, so both ends belong to the period.
    const TypedPeriod cases[] = {
        {"5/4/10", "5.4.2010", {"9 ALPHA TRADERS", "10 BETA FABRICS"}, "05-Apr-10 to 05-Apr-10"},
        {"06-Apr-10", "20 May 10", {"11 CASH", "12 GAMMA & CO"}, "06-Apr-10 to 20-May-10"},
        {"10-05-10", "19-May-2010", {"11 CASH"}, "10-May-10 to 19-May-10"},
    };
    BillSummaryReport& summary = Open<frmSaleSummaryReport>();
    frmSaleSummaryReport& form = frmSaleSummaryReport::Get();
    for (const TypedPeriod& c : cases) {
        SCOPED_TRACE(c.from);
        // Going to dtTo and back with Backtab enters dtFrom by the keyboard. The form stays open
        // for all the cases, so each typed date has to replace what the field held.
        Focus(form, QStringLiteral("dtTo"));
        Press(Qt::Key_Backtab);
        ASSERT_EQ(FocusedName(), "dtFrom");
        TypeKeys(QString::fromLatin1(c.from));
        // A completed date must not move the focus on by itself, or the Tab that follows would
        // leave dtTo as well.
        EXPECT_EQ(FocusedName(), "dtFrom");
        Press(Qt::Key_Tab);
        ASSERT_EQ(FocusedName(), "dtTo");
        TypeKeys(QString::fromLatin1(c.to));
        EXPECT_EQ(FocusedName(), "dtTo");
        // No Tab follows the To date, so the report has to take the text just typed while dtTo was
        // still being edited.
        Click(form, QStringLiteral("cmdReport"));
        EXPECT_EQ(Bills(summary), c.bills);
        EXPECT_EQ(SubHeader(summary),
                  QStringLiteral("All Parties   (All-Invoice Date Wise)   (From ") + c.period +
                      ")");
    }
}

TEST_F(BillSummary, ValidationMessages)
{
    BillSummaryReport& summary = Open<frmSaleSummaryReport>();
    // 1 March 2010 lies before the From date the form opens with, 1 April 2010.
    summary.dtTo->setDate(QDate(2010, 3, 1));
    Click(frmSaleSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(boxes->Prompts(), QStringList{"(To Date) cannot be Lesser than (From Date)..."});
    EXPECT_EQ(boxes->Shown().back().title, "Reports");
    // A refused run lays out nothing. This holds as a check because no earlier run in this test
    // used the form.
    EXPECT_EQ(summary.Report->CrystalReport1().LastReport(), nullptr);

    BillSummaryReport& items = Open<frmSaleSummaryWithItemReport>();
    ChooseSelectiveKeepingPicks(frmSaleSummaryWithItemReport::Get(),
                                QStringLiteral("cmdSelectiveParty"));
    ChooseSelectiveKeepingPicks(frmSaleSummaryWithItemReport::Get(),
                                QStringLiteral("cmdSelectiveItem"));
    Click(frmSaleSummaryWithItemReport::Get(), QStringLiteral("cmdReport"));
    // Both missing picks are told in one prompt, parties first, each message with its own "\r\n\r"
    // ending.
    EXPECT_EQ(boxes->Prompts().back(), "No Parties Selected...\r\n\rNo Items Selected...\r\n\r");
    EXPECT_EQ(items.Report->CrystalReport1().LastReport(), nullptr);
}

TEST_F(BillSummary, WithItemsPickedPartiesItemWise)
{
    BillSummaryReport& summary = Open<frmSaleSummaryWithItemReport>();
    PickInDialog({"ALPHA TRADERS", "GAMMA & CO"});
    Click(frmSaleSummaryWithItemReport::Get(), QStringLiteral("cmdSelectiveParty"));
    summary.optItemWise->setChecked(true);
    Click(frmSaleSummaryWithItemReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(FileName(summary), "259.rpt");
    EXPECT_EQ(SubHeader(summary), "Selective Parties & All Items   (Item Wise)   (From 01-Apr-10 "
                                  "to 31-Mar-11)");
    // Grouped by item; the return sale line of ALPHA is not a sale.
    EXPECT_EQ(Bills(summary), (QStringList{"9 ALPHA TRADERS", "9 ALPHA TRADERS", "12 GAMMA & CO"}));
    // The three detail lines fall under two items, so there are two footers, in the order of the
    // groups.
    EXPECT_EQ(LinesOf(summary.Report->CrystalReport1(), int(ReportLineKind::GroupFooter)),
              (QStringList{"Totals : |1.00|50.000|1000.00", "Totals : |2.00|120.000|1300.00"}));

    // Picked items, all parties: only those items' lines.
    ProcessEvents();
    // Back to all parties, so that the item pick alone narrows the report. Bill 10 belongs to a
    // party that was not among the earlier picks.
    summary.optAllParty->setChecked(true);
    summary.optInvoiceDateWise->setChecked(true);
    PickInDialog({"COTTON 40"});
    Click(frmSaleSummaryWithItemReport::Get(), QStringLiteral("cmdSelectiveItem"));
    Click(frmSaleSummaryWithItemReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(FileName(summary), "258.rpt");
    EXPECT_EQ(Bills(summary), QStringList{"10 BETA FABRICS"});
}

TEST_F(BillSummary, GeneralPurchaseSummaryOfPickedPartiesOverApril)
{
    PurchaseSummaryKey = QStringLiteral("GPR");
    // The caption and title checked below depend on the key, so a form already loaded is dropped
    // and opens anew under "GPR".
    if (frmPurchaseSummaryReport::IsLoaded())
        frmPurchaseSummaryReport::Get().Unload();
    BillSummaryReport& summary = Open<frmPurchaseSummaryReport>();
    EXPECT_EQ(frmPurchaseSummaryReport::Get().Caption(), "General Purchase Summary Report");
    EXPECT_EQ(frmPurchaseSummaryReport::Get().lblTitle->text(), "General Pur. Summary Report");
    summary.dtTo->setDate(QDate(2010, 4, 30));
    // BETA FABRICS is picked too but has no general purchase in April, so only G-1 is listed.
    PickInDialog({"GAMMA & CO", "BETA FABRICS"});
    Click(frmPurchaseSummaryReport::Get(), QStringLiteral("cmdSelectiveParty"));
    Click(frmPurchaseSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(Bills(summary), QStringList{"G-1 GAMMA & CO"});
    EXPECT_EQ(SubHeader(summary), "Selective Parties   (Invoice Date Wise)   (From 01-Apr-10 to "
                                  "30-Apr-10)");
    EXPECT_TRUE(
        ReportLines(summary.Report->CrystalReport1()).contains("General Purchase Summary Report"));

    // Purchases of every party but BETA FABRICS, party-wise: file 63.
    PurchaseSummaryKey = QStringLiteral("PUR");
    // The form is not reloaded after the key changes to "PUR", so the run itself must follow the
    // new key. The To date goes back to the year's end because the April limit would still apply.
    summary.dtTo->setDate(YearEndDate);
    summary.optPartyWise->setChecked(true);
    PickInDialog({"BETA FABRICS"}, false);
    Click(frmPurchaseSummaryReport::Get(), QStringLiteral("cmdSelectiveParty"));
    Click(frmPurchaseSummaryReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(FileName(summary), "63.rpt");
    // P-7 is left out as a bill of BETA FABRICS, and G-1 because it is a general purchase.
    EXPECT_EQ(Bills(summary), QStringList{"P-8 ALPHA TRADERS"});
}

TEST_F(BillSummary, PurchaseSummaryWithItemsLeavesOutGeneralPurchases)
{
    BillSummaryReport& summary = Open<frmPurchaseSummaryWithItemReport>();
    EXPECT_EQ(frmPurchaseSummaryWithItemReport::Get().lblTitle->text(),
              "Pur. Summary (With Item) Rep.");
    Click(frmPurchaseSummaryWithItemReport::Get(), QStringLiteral("cmdReport"));
    EXPECT_EQ(FileName(summary), "64.rpt");
    // P-7 has two item lines and so appears twice. G-1 is absent although all parties over the
    // whole year are reported.
    EXPECT_EQ(Bills(summary),
              (QStringList{"P-7 BETA FABRICS", "P-7 BETA FABRICS", "P-8 ALPHA TRADERS"}));
}

} // namespace
