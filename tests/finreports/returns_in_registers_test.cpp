// Every register and report that lists sales or purchases, run over a year that holds a return of
// every kind beside the bills: an inter-state return sale through an agent on the month's last
// day, a cash return sale, and a return purchase with its VAT and TDS through the same agent. Each
// report's printed figures are those of the bills it is for: the VAT registers net the returns as
// credit notes, the return books list them, and every report of sales or purchases leaves them out.
#include "SalePurchaseFixture.h"

#include "finreports/salepurchase/BillSummaryReport.h"
#include "finreports/salepurchase/VATReturnReport.h"
#include "finreports/salepurchase/frmAgentWiseReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryWithItemReport.h"
#include "finreports/salepurchase/frmSalePurchaseBookReport.h"
#include "finreports/salepurchase/frmSalePurchaseMonthlyReports.h"
#include "finreports/salepurchase/frmSalePurchaseTaxMonthlyReport.h"
#include "finreports/salepurchase/frmSalePurchaseTaxReport.h"
#include "finreports/salepurchase/frmSaleSummaryReport.h"
#include "finreports/salepurchase/frmSaleSummaryWithItemReport.h"
#include "finreports/salepurchase/frmVATForm201B.h"
#include "finreports/salepurchase/frmVATform201A.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/PrintedPage.h"

#include <QRadioButton>
#include <functional>

namespace {

// Prints the sale and purchase reports over one set of bills and returns, and compares the cells
// under chosen columns with figures worked out by hand. SetUp adds three returns to the fixture's
// bills; the helpers each open one family of report form, choose its options, click the report
// button and hand back the last laid-out report. Printed then turns that report into rows of text
// for comparison. The report choice travels through global keys, so a key is set before its form
// is opened. The second test runs the graphs from their menu entries over the same data.
class ReturnsAmongTheBills : public SalePurchaseFixture
{
protected:
    // Beside the fixture's bills:
    //   RSL 2 "R2" 30-04-10 BETA FABRICS, book SALES, agent AB, CST form
    //       COTTON 40  1 pc 20 @ 25 = 500; central sales tax 2% 10, invoice 510
    //   RSL 3 "15" 31-05-10 CASH, book SALES (EXPORT), VAT form
    //       GREY 44  2 @ 50 = 100; VAT 4% 4, invoice 104
    //   RPR 2 "R-2" 31-05-10 ALPHA TRADERS, book PURCHASE, agent AB, VAT form
    //       GREY 44  5 @ 40 = 200; VAT 4% 8, TDS 1% 2, invoice 206
    // each posted as the bill forms post a return.
    void SetUp() override
    {
        // The fixture's own bills come first; the rows below take SrNo 2 and 3 so as to stand
        // beside them.
        SalePurchaseFixture::SetUp();
        // The agent code is 21 on the first return and 0 on the second, so only the first could
        // wrongly turn up among agent AB's sales.
        Exec(QStringLiteral(
            "insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, BookCode, VATPer, "
            "VATAmt, STPer, STAmt, BasicAmt, VATBaseAmt, InvoiceAmt, SalePurchaseTaxTypeCode, "
            "DiscountOption) values "
            "(2, 'RSL', '2010-04-30', 'R2', 11, 21, 2, 0, 0, 2, 10, 500, 500, 510, 2, 1), "
            "(3, 'RSL', '2010-05-31', '15', 1, 0, 4, 4, 4, 0, 0, 100, 100, 104, 1, 1)"));
        // Lines belong to their bill by SrNo and Type together, so both have to match the rows
        // inserted above.
        Exec(QStringLiteral(
            "insert into tbl_SalTrn (SrNo, Type, RowNo, ItemCode, Pieces, Quantity, Rate, Amount) "
            "values (2, 'RSL', 1, 2, 1, 20, 25, 500), (3, 'RSL', 1, 3, 0, 2, 50, 100)"));
        // TDS is taken off the invoice while VAT is added: 200 + 8 - 2 = 206.
        Exec(QStringLiteral(
            "insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, AgentCode, BookCode, "
            "BasicAmt, VATBaseAmt, VATPer, VATAmt, TDSPer, TDSAmt, InvoiceAmt, "
            "SalePurchaseTaxTypeCode) values "
            "(2, 'RPR', '2010-05-31', 'R-2', 10, 21, 3, 200, 200, 4, 8, 1, 2, 206, 1)"));
        Exec(QStringLiteral(
            "insert into tbl_PurTrn (SrNo, Type, RowNo, ItemCode, Quantity, Rate, Amount) "
            "values (2, 'RPR', 1, 3, 5, 40, 200)"));
        // Each voucher balances. A return sale credits the party and debits the sales book and the
        // tax: 510 = 500 + 10. The return purchase runs the other way, with account 30 carrying
        // TDS as a debit and VAT as a credit in one row: 206 + 2 = 200 + 8.
        Exec(QStringLiteral(
            "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
            "(2, 'RSL', '2010-04-30', 11, 2, 0, 510), (2, 'RSL', '2010-04-30', 2, 11, 500, 0), "
            "(2, 'RSL', '2010-04-30', 30, 11, 10, 0), "
            "(3, 'RSL', '2010-05-31', 1, 4, 0, 104), (3, 'RSL', '2010-05-31', 4, 1, 100, 0), "
            "(3, 'RSL', '2010-05-31', 30, 1, 4, 0), "
            "(2, 'RPR', '2010-05-31', 10, 3, 206, 0), (2, 'RPR', '2010-05-31', 3, 10, 0, 200), "
            "(2, 'RPR', '2010-05-31', 30, 10, 2, 8)"));
    }

    // The figures printed under `columns` on each line of the kind, joined by "|".
    static QStringList Printed(const LaidOutReport& report, const QStringList& columns,
                               ReportLineKind kind)
    {
        const PrintedPage page(report);
        QStringList rows;
        for (const PrintedPage::Line& line : page.Lines()) {
            // Lines of another kind, and those not laid out in columns, have no cells to compare
            // and are passed over.
            if (line.kind != kind || !line.InColumns())
                continue;
            // An empty cell still takes its place between the bars, so a bill without central
            // sales tax reads "9|2000.00||2100.00". A blank is thus told apart from a printed
            // 0.00.
            QStringList cells;
            for (const QString& column : columns)
                cells << page.Cell(line, column);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // One form prints all four books, and the key alone tells which. Every book of accounts is
    // chosen, so returns in SALES and SALES (EXPORT) both count. The sale books stop to ask a
    // question, whose answer has to be ready before the button is clicked.
    const LaidOutReport* Book(const char* key, bool saleBook)
    {
        ReportKey = QString::fromLatin1(key);
        auto& form = Fresh<frmSalePurchaseBookReport>();
        Click(form, QStringLiteral("optAllBook"));
        if (saleBook)
            boxes->Answer(vbNo); // "Purchase Rate Required?"
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1().LastReport();
    }

    // An empty agent name stands for every agent, as the totals case shows: 3300.00 basic, against
    // 2300.00 for AB's two bills. Bills without an agent stay out even then, so cash bill 11 is
    // missing: 3921 - 520 = 3401.
    static const LaidOutReport* Agent(const char* agent, bool itemWise)
    {
        auto& form = Fresh<frmAgentWiseReport>();
        form.dbcAgent->SetText(QString::fromLatin1(agent));
        Click(form,
              itemWise ? QStringLiteral("optWiseItemWise") : QStringLiteral("optWiseBillWise"));
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1().LastReport();
    }

    // For the four summary forms, whose report control is reached through the Summary member they
    // share. Without an option the form prints with the choices it opens with.
    template <class F> static const LaidOutReport* Summary(const char* option = nullptr)
    {
        auto& form = Fresh<F>();
        if (option)
            Click(form, QString::fromLatin1(option));
        Click(form, QStringLiteral("cmdReport"));
        return form.Summary->Report->CrystalReport1().LastReport();
    }

    // The key tells sales from purchases, since the same form class serves both; the option picks
    // summary or bills.
    template <class F> static const LaidOutReport* Tax(const char* key, const char* option)
    {
        ReportKey = QString::fromLatin1(key);
        auto& form = Fresh<F>();
        Click(form, QString::fromLatin1(option));
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1().LastReport();
    }

    // Both VAT forms keep their report control behind the Return member and need no choice before
    // printing.
    template <class F> static const LaidOutReport* VATRegister()
    {
        auto& form = Fresh<F>();
        Click(form, QStringLiteral("cmdReport"));
        return form.Return->Report->CrystalReport1().LastReport();
    }
};

TEST_F(ReturnsAmongTheBills, EachReportNetsListsOrLeavesOutTheReturnsAsItIsFor)
{
    // The Summary helper sets no key of its own, so this one has to stand before the loop reaches
    // the purchase summaries.
    PurchaseSummaryKey = QStringLiteral("PUR");
    // The order of names in these lists is the order of the figures in each expected row; changing
    // one means changing the other.
    const QStringList saleTaxes{"TaxableAmt", "VATAmt", "VATADDAmt", "CSTAmt", "InvoiceAmt"};
    const QStringList purchaseTaxes{"TaxableAmt", "VATAmt", "VATADDAmt", "TDSAmt", "InvoiceAmt"};
    const QStringList billAmounts{"BasicAmt",  "DisAmt", "VATAmt",
                                  "VATADDAmt", "STAmt",  "InvoiceAmt"};
    const QStringList bookAmounts{"Pieces", "Qty", "SaleAmt", "PartyAmt"};
    // The expected figures tie up across reports. Form 201A's invoices net the returns: 2100 +
    // 1020 - 510 + 520 - 104 + 281 - 104 = 3203. The sale book keeps the four bills, 3921, and the
    // return sale book the three returns, 510 + 104 + 104 = 718, so 3921 - 718 is again 3203.
    const struct
    {
        const char* report;
        // Held as a function and run only inside the loop, because the helpers set global keys and
        // open forms; building the table must not print anything. The Book cases capture the
        // fixture since that helper uses its message boxes.
        std::function<const LaidOutReport*()> run;
        QStringList columns;
        // Picks the level of the paper to compare: single bills, group footers or the closing
        // totals. Each case looks at one level only.
        ReportLineKind kind;
        // Purchases come to two different sums on purpose. The summaries and the purchase book
        // give 1030 + 312 = 1342, while the tax reports also count bill G-1 of 200, giving 1542.
        // Neither includes the returns R-1 and R-2.
        QStringList printed;
    } cases[] = {
        // The VAT registers: each return a credit note, its every tax negative.
        {"Form 201A's bills",
         [] { return VATRegister<frmVATform201A>(); },
         {"BillNo", "TaxableAmt", "CSTAmt", "InvoiceAmt"},
         ReportLineKind::Detail,
         {"9|2000.00||2100.00", "10|1000.00|20.00|1020.00", "R2|-500.00|-10.00|-510.00",
          "11|500.00||520.00", "R1|-100.00||-104.00", "12|270.00||281.00", "15|-100.00||-104.00"}},
        {"Form 201A's totals",
         [] { return VATRegister<frmVATform201A>(); },
         saleTaxes,
         ReportLineKind::ReportTotals,
         {"3070.00|103.00|20.00|10.00|3203.00"}},
        {"Form 201B's return",
         [] { return VATRegister<frmVATForm201B>(); },
         {"BillNo", "TaxableAmt", "VATAmt", "TDSAmt", "InvoiceAmt"},
         ReportLineKind::Detail,
         {"P-7|1000.00|40.00|10.00|1030.00", "G-1|200.00|||200.00", "R-1|-100.00|-4.00||-104.00",
          "P-8|300.00|12.00||312.00", "R-2|-200.00|-8.00|-2.00|-206.00"}},
        {"Form 201B's totals",
         [] { return VATRegister<frmVATForm201B>(); },
         purchaseTaxes,
         ReportLineKind::ReportTotals,
         {"1200.00|40.00|0.00|8.00|1232.00"}},

        // The return books list the returns, every book's; the sale and purchase books none.
        {"sale book",
         [this] { return Book("SaleBookReport", true); },
         bookAmounts,
         ReportLineKind::ReportTotals,
         {"3.00|220.000|3770.00|3921.00"}},
        {"return sale book",
         [this] { return Book("ReturnSaleBookReport", true); },
         bookAmounts,
         ReportLineKind::ReportTotals,
         {"1.00|32.000|700.00|718.00"}},
        {"purchase book",
         [this] { return Book("PurchaseBookReport", false); },
         {"Qty", "SaleAmt", "PartyAmt"},
         ReportLineKind::ReportTotals,
         {"140.000|1300.00|1342.00"}},
        {"return purchase book",
         [this] { return Book("ReturnPurchaseBookReport", false); },
         {"BVno", "Qty", "SaleAmt", "PartyAmt"},
         ReportLineKind::Detail,
         {"R-1|10.000|100.00|104.00", "R-2|5.000|200.00|206.00"}},

        // The agent's sales: the return through him is no sale of his.
        {"agent AB's bills",
         [] { return Agent("AB", false); },
         {"BillNo", "EntryTotQuantity", "BasicAmt", "InvoiceAmt"},
         ReportLineKind::Detail,
         {"9|150.000|2000.00|2100.00", "12|20.000|300.00|281.00"}},
        {"every agent's bills",
         [] { return Agent("", false); },
         {"EntryTotQuantity", "BasicAmt", "InvoiceAmt"},
         ReportLineKind::ReportTotals,
         {"210.000|3300.00|3401.00"}},
        {"agent AB's items",
         [] { return Agent("AB", true); },
         {"Pieces", "Quantity", "Amount"},
         ReportLineKind::ReportTotals,
         {"3.00|170.000|2300.00"}},

        // The summaries, the tax reports and the monthly figures are of sales and purchases.
        {"sale summary",
         [] { return Summary<frmSaleSummaryReport>("OptAll"); },
         billAmounts,
         ReportLineKind::ReportTotals,
         {"3800.00|30.00|111.00|20.00|20.00|3921.00"}},
        {"retail sale summary",
         [] { return Summary<frmSaleSummaryReport>("OptReatils"); },
         {"BillNo", "BasicAmt", "VATAmt", "InvoiceAmt"},
         ReportLineKind::Detail,
         {"11|500.00|20.00|520.00"}},
        {"sale summary with items",
         [] { return Summary<frmSaleSummaryWithItemReport>(); },
         {"Pieces", "Quantity", "Amount"},
         ReportLineKind::ReportTotals,
         {"3.00|220.000|3800.00"}},
        {"purchase summary",
         [] { return Summary<frmPurchaseSummaryReport>(); },
         {"BasicAmt", "VATAmt", "TDSAmt", "InvoiceAmt"},
         ReportLineKind::ReportTotals,
         {"1300.00|52.00|10.00|1342.00"}},
        {"purchase summary with items",
         [] { return Summary<frmPurchaseSummaryWithItemReport>(); },
         {"Quantity", "Amount"},
         ReportLineKind::ReportTotals,
         {"140.000|1300.00"}},
        {"sale tax summary",
         [] { return Tax<frmSalePurchaseTaxReport>("SaleTaxReport", "optSummary"); },
         {"TaxTypeName", "TotBasicAmt", "TotSaleTaxAmt", "TotInvoiceAmt"},
         ReportLineKind::Detail,
         {"CST|1000.00|20.00|1020.00", "VAT|2800.00||2901.00"}},
        {"sale tax bills",
         [] { return Tax<frmSalePurchaseTaxReport>("SaleTaxReport", "optDetailed"); },
         billAmounts,
         ReportLineKind::ReportTotals,
         {"3800.00|30.00|111.00|20.00|20.00|3921.00"}},
        {"purchase tax summary",
         [] { return Tax<frmSalePurchaseTaxReport>("PurchaseTaxReport", "optSummary"); },
         {"TotBasicAmt", "TotInvoiceAmt"},
         ReportLineKind::ReportTotals,
         {"1500.00|1542.00"}},
        {"purchase tax bills",
         [] { return Tax<frmSalePurchaseTaxReport>("PurchaseTaxReport", "optDetailed"); },
         {"BasicAmt", "VATAmt", "InvoiceAmt"},
         ReportLineKind::ReportTotals,
         {"1500.00|52.00|1542.00"}},
        {"monthly sale tax",
         [] { return Tax<frmSalePurchaseTaxMonthlyReport>("SaleTaxMonthlyReport", "optDetailed"); },
         {"InvoiceAmt", "TaxName1", "TaxName2"},
         ReportLineKind::GroupFooter,
         {"3120.00|1020.00|2100.00", "801.00|0.00|801.00"}},
        {"monthly purchase tax",
         [] {
             // The footers are April and May. In April the two tax columns share out the invoices,
             // 200 + 1030 = 1230, where 200 is the untaxed bill G-1; May has 312 under the second
             // alone.
             return Tax<frmSalePurchaseTaxMonthlyReport>("PurchaseTaxMonthlyReport", "optDetailed");
         },
         {"InvoiceAmt", "TaxName1", "TaxName2"},
         ReportLineKind::GroupFooter,
         {"1230.00|200.00|1030.00", "312.00|0.00|312.00"}},
        {"monthly figures",
         [] {
             // Group footers are nested here, so a month's total follows its parts. April has 1230
             // of purchases and 3120 of sales, together 4350. May has 312 of purchases and its
             // sales in two groups, 281 and 520, together 1113.
             auto& form = Fresh<frmSalePurchaseMonthlyReports>();
             Click(form, QStringLiteral("cmdReport"));
             return form.CrystalReport1().LastReport();
         },
         {"Qty", "Amount"},
         ReportLineKind::GroupFooter,
         {"115.000|1230.00", "190.000|3120.00", "305.000|4350.00", "30.000|312.00", "20.000|281.00",
          "10.000|520.00", "60.000|1113.00"}},
    };
    // The cases run one after another in the same program state, so each helper sets the key and
    // options its own report depends on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // The list of shown boxes grows over all the cases. Its length before the run marks where
        // this case's own prompts begin.
        const size_t shown = boxes->Shown().size();
        const LaidOutReport* report = c.run();
        // A report that was not printed usually left a message instead, so the prompts are added
        // to the failure. The assertion ends the whole test, and the later cases do not run.
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_TRUE(SameRows(Printed(*report, c.columns, c.kind), c.printed));
        // Only the sale books ask (whether to print the purchase rate).
        for (size_t i = shown; i < boxes->Shown().size(); ++i)
            EXPECT_EQ(boxes->Shown()[i].prompt, "Purchase Rate Required?");
    }
}

// The graphs of monthly sales and purchases: a month's bar or slice is the month's bills, the
// returns left out.
TEST_F(ReturnsAmongTheBills, TheMonthlyGraphsLeaveOutTheReturns)
{
    const struct
    {
        const char* leaf;
        // Invoice amounts with the tax in them: April's sales are 2100 + 1020 = 3120 and May's 520
        // + 281 = 801. Had the return of 510 been netted, April would read 2610.
        std::vector<double> months; // April, May
    } cases[] = {
        {"mnuGraphbarMonthlySalesAnalysis", {3120, 801}},
        {"mnuGraphpaiMonthlySalesAnalysis", {3120, 801}},
        {"mnuGraphbarMonthlyPurchaseAnalysis", {1230, 312}},
        {"mnuGraphpaiMonthlyPurchaseAnalysis", {1230, 312}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaf);
        // The menu entry is looked up by name and checked before its leaf is used, so a renamed
        // entry fails with the name in the trace.
        const MenuEntry* entry = FindMenuEntry(QString::fromLatin1(c.leaf));
        ASSERT_NE(entry, nullptr);
        RunLeaf(entry->leaf);
        // Graphs started from the menu print through the main window's report control, not through
        // one belonging to a report form.
        const LaidOutReport* report = mdimain::Get().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        // Labels and values are gathered side by side from every chart on every page, so a stray
        // extra chart or slice would show up as a longer list.
        QStringList labels;
        std::vector<double> values;
        for (const LaidOutPage& page : report->pages)
            for (const LaidOutChart& chart : page.charts)
                for (const auto& item : chart.items) {
                    labels << item.label;
                    values.push_back(item.value);
                }
        // Exactly two months are expected: those without bills get no bar or slice.
        EXPECT_EQ(labels, (QStringList{"Apr-10", "May-10"}));
        // Comparing doubles exactly is sound here because the sums are whole numbers, which a
        // double holds without rounding.
        EXPECT_EQ(values, c.months);
    }
}

} // namespace
