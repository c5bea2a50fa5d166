// Every register that prints a bill line's rate reads it as the bill keeps it, to three decimals:
// a sale line of 1,234,567.891 at 0.333 makes 411,111.11, which a rate printed 0.33 would not
// give (411,111.40), and a purchase line of 100.25 at 2.345 makes 235.09, not 100.25 x 2.35 =
// 235.59. Each book, summary and agent's file is run through its own form over June's two bills,
// and the bill's line read at the preview's and the PDF's scale: quantity, rate and amount whole.
#include "SalePurchaseFixture.h"

#include "bills/purchase/PurchaseBill.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "finreports/salepurchase/BillSummaryReport.h"
#include "finreports/salepurchase/frmAgentWiseReport.h"
#include "finreports/salepurchase/frmPurchaseSummaryWithItemReport.h"
#include "finreports/salepurchase/frmSalePurchaseBookReport.h"
#include "finreports/salepurchase/frmSaleSummaryWithItemReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "support/PrintedPage.h"

#include <QFile>
#include <functional>

namespace {

const QDate kJuneFirst(2010, 6, 1);
const QDate kJuneLast(2010, 6, 30);

// The sale line and the purchase line as the bills keep them, and as they must print: the line's
// amount, and the bill's book amount (the bill's total in whole rupees, as its book received it).
struct BillLine
{
    double quantity, rate;
    const char* printedQty;
    const char* printedRate;
    const char* printedAmount;
    const char* printedBookAmount;
};
constexpr BillLine kSaleLine{1234567.891, 0.333, "1234567.891", "0.333", "411111.11", "411111.00"};
constexpr BillLine kPurchaseLine{100.25, 2.345, "100.250", "2.345", "235.09", "235.00"};

class PrintedLineRates : public SalePurchaseFixture
{
protected:
    // June's bills, saved as the bill forms save them: a credit sale "S-61" to ALPHA TRADERS
    // through agent AB (POLY 75, 3 pieces), a purchase "P-61" from BETA FABRICS (COTTON 40, 2
    // pieces) and the same as a general purchase "G-61"; no taxes, so the book amount is the
    // line's.
    void SetUp() override
    {
        SalePurchaseFixture::SetUp();
        SaleBill sale;
        sale.Date = QDate(2010, 6, 10);
        sale.BVno = QStringLiteral("S-61");
        sale.AccCode = 10;
        sale.AgentCode = 21;
        sale.BookCode = 2;
        sale.SalePurchaseTaxTypeCode = 1;
        SaleLine line;
        line.ItemCode = 1;
        line.Pieces = 3;
        line.Quantity = kSaleLine.quantity;
        line.Rate = kSaleLine.rate;
        line.Amount = SaleLineAmount(line.Quantity, line.Rate, 0);
        sale.Lines = {line};
        RecomputeSaleBill(sale, SaleSettings::FromCompany());
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), sale, message)) << message.toStdString();

        PurchaseBill purchase;
        purchase.Date = QDate(2010, 6, 12);
        purchase.BVno = QStringLiteral("P-61");
        purchase.AccCode = 11;
        purchase.BookCode = 3;
        purchase.SalePurchaseTaxTypeCode = 1;
        PurchaseLine pl;
        pl.ItemCode = 2;
        pl.Pieces = 2;
        pl.Quantity = kPurchaseLine.quantity;
        pl.Rate = kPurchaseLine.rate;
        pl.Amount = PurchaseLineAmount(pl.Quantity, pl.Rate);
        purchase.Lines = {pl};
        purchase.BasicAmt = pl.Amount;
        purchase.InvoiceAmt = PurchaseBillTotal(purchase);
        ASSERT_TRUE(SavePurchaseBill(Db(), purchase, message)) << message.toStdString();
        purchase.Type = QStringLiteral("GPR");
        purchase.SrNo = 0;
        purchase.BVno = QStringLiteral("G-61");
        ASSERT_TRUE(SavePurchaseBill(Db(), purchase, message)) << message.toStdString();
    }

    // The book of the key over June, with the options clicked and the questions answered.
    const LaidOutReport* Book(const char* key, const QStringList& clicks, int answer = 0)
    {
        ReportKey = QString::fromLatin1(key);
        auto& form = Fresh<frmSalePurchaseBookReport>();
        form.dtFrom->setDate(kJuneFirst);
        form.dtTo->setDate(kJuneLast);
        for (const QString& option : clicks)
            Click(form, option);
        if (answer)
            boxes->Answer(answer);
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1().LastReport();
    }

    template <class F> static const LaidOutReport* Summary(const char* order)
    {
        auto& form = Fresh<F>();
        form.Summary->dtFrom->setDate(kJuneFirst);
        form.Summary->dtTo->setDate(kJuneLast);
        Click(form, QString::fromLatin1(order));
        Click(form, QStringLiteral("cmdReport"));
        return form.Summary->Report->CrystalReport1().LastReport();
    }

    static const LaidOutReport* AgentItems()
    {
        auto& form = Fresh<frmAgentWiseReport>();
        form.dtFrom->setDate(kJuneFirst);
        form.dtTo->setDate(kJuneLast);
        form.dbcAgent->SetText(QStringLiteral("AB"));
        Click(form, QStringLiteral("optWiseItemWise"));
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1().LastReport();
    }
};

TEST_F(PrintedLineRates, EveryRegisterPrintsTheLinesRateAsTheBillKeepsIt)
{
    // The figures the test reads are the bills' own: quantity x rate, to the paisa.
    EXPECT_EQ(PrintedFigure(kSaleLine.quantity * kSaleLine.rate), kSaleLine.printedAmount);
    EXPECT_EQ(PrintedFigure(kPurchaseLine.quantity * kPurchaseLine.rate),
              kPurchaseLine.printedAmount);

    const QStringList bookColumns{"Qty", "Rate", "SaleAmt"};
    const QStringList lineColumns{"Quantity", "Rate", "Amount"};
    const QStringList partyAmtNo{"optPartyAmtNo"};
    const QStringList generalNoHead{"optAllBook"}; // "Expense Head Required" No
    struct Case
    {
        const char* file;
        std::function<const LaidOutReport*()> run;
        const BillLine& line;
        const QStringList& columns;
        const char* company = "ACCOUNT";
        const char* profile = "";
    };
    const Case cases[] = {
        {"75.rpt", [&] { return Book("SaleBookReport", {}, vbNo); }, kSaleLine, bookColumns},
        {"77.rpt", [&] { return Book("SaleBookReport", {}, vbYes); }, kSaleLine, bookColumns},
        {"accsalepurchasebookprofile.rpt", [&] { return Book("SaleBookReport", {}, vbNo); },
         kSaleLine, bookColumns, "ACCOUNT", "Oskivel Petrochemicals"},
        {"73.rpt", [&] { return Book("SaleBookReport", partyAmtNo); }, kSaleLine, bookColumns},
        {"70.rpt", [&] { return Book("SaleBookReport", {}); }, kSaleLine, bookColumns, "Prepress"},
        {"69.rpt", [&] { return Book("SaleBookReport", partyAmtNo); }, kSaleLine, bookColumns,
         "Prepress"},
        {"76.rpt", [&] { return Book("SaleBookReport", {}, vbYes); }, kSaleLine, bookColumns,
         "LOOMSJOBWORK"},
        {"75.rpt", [&] { return Book("PurchaseBookReport", {}); }, kPurchaseLine, bookColumns},
        {"73.rpt", [&] { return Book("PurchaseBookReport", partyAmtNo); }, kPurchaseLine,
         bookColumns},
        {"12.rpt", [&] { return Book("GeneralPurchaseBookReport", generalNoHead); }, kPurchaseLine,
         bookColumns},
        {"10.rpt", [&] { return Book("GeneralPurchaseBookReport", generalNoHead + partyAmtNo); },
         kPurchaseLine, bookColumns},
        {"258.rpt", [] { return Summary<frmSaleSummaryWithItemReport>("optInvoiceDateWise"); },
         kSaleLine, lineColumns},
        {"259.rpt", [] { return Summary<frmSaleSummaryWithItemReport>("optItemWise"); }, kSaleLine,
         lineColumns},
        {"260.rpt", [] { return Summary<frmSaleSummaryWithItemReport>("optPartyWise"); }, kSaleLine,
         lineColumns},
        {"64.rpt", [] { return Summary<frmPurchaseSummaryWithItemReport>("optInvoiceNoWise"); },
         kPurchaseLine, lineColumns},
        {"65.rpt", [] { return Summary<frmPurchaseSummaryWithItemReport>("optItemWise"); },
         kPurchaseLine, lineColumns},
        {"66.rpt", [] { return Summary<frmPurchaseSummaryWithItemReport>("optPartyWise"); },
         kPurchaseLine, lineColumns},
        {"89.rpt", [] { return AgentItems(); }, kSaleLine, lineColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.company);
        CompanyType = QString::fromLatin1(c.company);
        ProfileType = QString::fromLatin1(c.profile);
        const LaidOutReport* report = c.run();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(report->fileName.section(u'/', -1), c.file);
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(scale.where);
            const PrintedPage page(AsDrawn(*report, scale.pixelsPerMm));
            std::vector<const PrintedPage::Line*> lines = page.LinesWith(c.line.printedQty);
            std::erase_if(lines, [](const PrintedPage::Line* line) {
                return line->kind != ReportLineKind::Detail;
            });
            ASSERT_EQ(lines.size(), 1u) << page.Rows(c.columns).join(u'\n').toStdString();
            const PrintedPage::Line& line = *lines.front();
            EXPECT_EQ(page.Cell(line, c.columns[1]), c.line.printedRate);
            EXPECT_EQ(page.Cell(line, c.columns[2]),
                      &c.columns == &bookColumns ? c.line.printedBookAmount : c.line.printedAmount);
            for (const QString& cell : line.cells)
                EXPECT_FALSE(cell.contains(QChar(0x2026))) << cell.toStdString();
        }
    }
}

// The books' text file prints the quantity and the rate to as many decimals, in their 12
// characters; the book amount is the bill's.
TEST_F(PrintedLineRates, TheBooksTextFilePrintsTheRateAsTheBillKeepsIt)
{
    Book("SaleBookReport", {"optDosPrint"});
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const QStringList bill = lines.filter(QStringLiteral("POLY 75"));
    ASSERT_EQ(bill.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(bill[0].mid(80, 12), QStringLiteral(" 1234567.891"));
    EXPECT_EQ(bill[0].mid(94, 12), QStringLiteral("       0.333"));
    EXPECT_EQ(bill[0].mid(108, 12), QStringLiteral("   411111.00"));
}

} // namespace
