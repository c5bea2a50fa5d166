// The sale summary with items prints what took each bill line from its quantity x rate to its
// amount, as the invoice does: a line less 12.5 % reads "100.250 | 2.350 | 12.50 | | 206.14"
// (235.59 less 29.45), an amount typed over the worked one shows what was taken off under "Less"
// (10 at 150.00 typed as 1,482.75: 17.25; 100.25 at 0.333 typed as 34.00 above its 33.38:
// -0.62), and a line that is its quantity x rate shows neither. Each of the three layouts (by
// date, under each item, under each party) is run through the summary's form, and read at the
// preview's and the PDF's scale.
#include "SalePurchaseFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "finreports/salepurchase/BillSummaryReport.h"
#include "finreports/salepurchase/frmSaleSummaryWithItemReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "support/PrintedPage.h"

namespace {

class PrintedLineLess : public SalePurchaseFixture
{
protected:
    // June's bill "S-62" to ALPHA TRADERS, saved as the sale form saves it, its lines as listed.
    void SetUp() override
    {
        SalePurchaseFixture::SetUp();
        SaleBill sale;
        sale.Date = QDate(2010, 6, 10);
        sale.BVno = QStringLiteral("S-62");
        sale.AccCode = 10;
        sale.BookCode = 2;
        sale.SalePurchaseTaxTypeCode = 1;
        const auto line = [](double quantity, double rate, double discount, double typed) {
            SaleLine l;
            l.ItemCode = 1;
            l.Pieces = 1;
            l.Quantity = quantity;
            l.Rate = rate;
            l.ItemDiscount = discount;
            l.Amount = typed ? typed : SaleLineAmount(quantity, rate, discount);
            return l;
        };
        sale.Lines = {line(100.25, 2.35, 12.5, 0), line(10, 150, 0, 1482.75),
                      line(10, 150, 2, 1482.75), line(100.25, 0.333, 0, 34), line(10, 150, 0, 0)};
        RecomputeSaleBill(sale, SaleSettings::FromCompany());
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), sale, message)) << message.toStdString();
    }
};

TEST_F(PrintedLineLess, TheSaleSummaryWithItemsPrintsWhatTookALineToItsAmount)
{
    const QStringList expected = {
        "100.250|2.350|12.50||206.14",   // 235.59 less 12.5 %
        "10.000|150.000||17.25|1482.75", // 1,500.00 typed over
        "10.000|150.000||17.25|1482.75", // less 2 % would give 1,470.00: typed over
        "100.250|0.333||-0.62|34.00",    // 33.38 typed over above its worth
        "10.000|150.000|||1500.00",
    };
    const QStringList columns{"Quantity", "Rate", "LineDisPer", "LineLess", "Amount"};
    for (const char* order : {"optInvoiceDateWise", "optItemWise", "optPartyWise"}) {
        SCOPED_TRACE(order);
        if (frmSaleSummaryWithItemReport::IsLoaded())
            frmSaleSummaryWithItemReport::Get().Unload();
        auto& form = frmSaleSummaryWithItemReport::Get();
        form.Show();
        form.Summary->dtFrom->setDate(QDate(2010, 6, 1));
        form.Summary->dtTo->setDate(QDate(2010, 6, 30));
        Click(form, QString::fromLatin1(order));
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.Summary->Report->CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(scale.where);
            const PrintedPage page(AsDrawn(*report, scale.pixelsPerMm));
            EXPECT_EQ(page.Rows(columns, {ReportLineKind::Detail}), expected);
            for (const PrintedPage::Line& line : page.Lines())
                for (const QString& cell : line.cells)
                    EXPECT_FALSE(cell.contains(QChar(0x2026))) << cell.toStdString();
        }
    }
}

} // namespace
