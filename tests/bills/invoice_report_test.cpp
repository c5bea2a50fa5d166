// Invoices through the report engine: the sale form's "&Print" laying out the shown bill, the
// serial range and its checks, the party ticks, the continuous-paper layout and the PDF export.
#include "InvoiceFixture.h"

#include "bills/invoice/InvoiceAutoPrint.h"
#include "bills/invoice/frmInvoice.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/frmSaleEntry.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRenderer.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::Not;

namespace {

class InvoiceReport : public InvoiceFixture
{
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        ItemWiseSaleDiscount = QStringLiteral("YES");
        RateFrom = QStringLiteral("ItemMaster");
    }

    frmSaleEntry& OpenSaleForm()
    {
        SaleKind = QStringLiteral("Credit");
        frmSaleEntry& form = frmSaleEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // Prints the range from the invoice form itself and returns the laid-out report.
    const LaidOutReport* PrintRange(const QString& from, const QString& to)
    {
        frmInvoice& form = frmInvoice::Get();
        form.Show();
        Type(form, QStringLiteral("txtFrom"), from);
        Type(form, QStringLiteral("txtTo"), to);
        Click(form, QStringLiteral("cmdReport"));
        return form.CrystalReport1->LastReport();
    }
};

// From the party "..." to "&Print": the invoice's preview opens and closes on Escape, and the
// focus comes back to "&Print" with no green left on the party "...".
TEST_F(InvoiceReport, PrintFromThePartyPickLeavesNoGreenBehind)
{
    frmSaleEntry& sale = OpenSaleForm();
    Focus(sale, QStringLiteral("cmdGetPartyName"));
    EXPECT_EQ(GreenControls(sale), QStringList({QStringLiteral("cmdGetPartyName")}));
    Click(sale, QStringLiteral("cmdInvoice"));
    ASSERT_NE(frmInvoice::Get().CrystalReport1->LastReport(), nullptr);
    ProcessEvents();
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdFirstPage")); // in the preview
    Press(Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdInvoice"));
    EXPECT_EQ(GreenControls(sale), QStringList());

    Focus(sale, QStringLiteral("cmdGetPartyName"));
    EXPECT_EQ(GreenControls(sale), QStringList({QStringLiteral("cmdGetPartyName")}));
}

// On plain paper (129) and on continuous paper (269) alike, the whole bill.
TEST_F(InvoiceReport, PrintOnTheSaleFormLaysOutTheShownBillAndHidesItself)
{
    frmSaleEntry& sale = OpenSaleForm();
    ASSERT_EQ(sale.txtSrNo->text(), QStringLiteral("1"));
    for (const auto& [paper, file] : {std::pair{"NO", "129.rpt"}, std::pair{"YES", "269.rpt"}}) {
        SCOPED_TRACE(file);
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        Click(sale, QStringLiteral("cmdInvoice"));

        ASSERT_TRUE(frmInvoice::IsLoaded());
        frmInvoice& invoice = frmInvoice::Get();
        EXPECT_FALSE(invoice.isVisible());
        EXPECT_TRUE(InvoiceAutoPrint.isEmpty());
        EXPECT_EQ(LoomsInvoiceFlag, QStringLiteral("NO"));
        EXPECT_EQ(invoice.txtFrom->text(), QStringLiteral("1"));
        EXPECT_EQ(invoice.txtTo->text(), QStringLiteral("1"));
        const LaidOutReport* report = invoice.CrystalReport1->LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(QLatin1String(file)));
        EXPECT_EQ(report->recordCount, 2); // the sale's two lines; return 1 is not a sale
        ASSERT_EQ(report->pages.size(), 1u);

        const QStringList page = report->PageText(0);
        for (const char* line :
             {"MANUFACTURERS OF GREY FABRICS", "SHREE TEXTILES", "12, TEXTILE MARKET", "RING ROAD",
              "SURAT", "Phone : 0261-2345678", "TIN No. : 24190100123  Dated : 01-Apr-08",
              "CST No. : 24690100123  Dated : 02-Apr-08", "TAX INVOICE",
              // party, bill and despatch
              "M/s. RAMA TEXTILES", "MARKET ROAD", "Invoice No. :", "A-1", "10-Jun-24",
              "C-7  Dt. 09-Jun-24", "ORD-1  Dt. 01-May-24", "GOPAL BROKER", "1 of 1",
              // lines under the unit captions
              "Sr.|Description of Goods|Takas|Mtrs|Rate/Mtr|Disc. %|Less|Amount",
              "1|GREY POPLIN|4|10.000|100.000|||1000.00", "2|YARN 80S|1|2.500|310.000|||775.00",
              // totals, taxes and the words
              "Total", "5", "12.500", "1775.00", "Discount 1.25 %", "- 22.00", "Freight", "20.00",
              "VAT PAYABLE", "@ 4.00 %", "70.00", "ADDL VAT", "@ 1.00 %", "18.00", "ROUND OFF",
              "-0.50", "Bill Amount :", "1860.00", "Rupees One Thousand Eight Hundred Sixty Only",
              "Due Date : 10-Jul-24", "For  SHREE TEXTILES", "Authorised Signatory"})
            EXPECT_THAT(page, Contains(QString::fromLatin1(line))) << line;
        // Taxes the bill does not carry leave no line.
        EXPECT_THAT(page, Not(Contains(QStringLiteral("Excise Duty"))));
        EXPECT_THAT(page, Not(Contains(QStringLiteral("999.00"))));
    }

    // The sale form takes the invoice form with it when it closes.
    Click(sale, QStringLiteral("cmdExit"));
    EXPECT_FALSE(frmInvoice::IsLoaded());
}

// Where the bill amount is the total rounded to whole rupees, the invoice shows the rounding, so
// that its figures add up: 11082.04 + VAT 554.00 - 0.04 = 11636.00, and 1000.60 + 0.40 = 1001.00.
// A bill that needed no rounding (sale 2) prints no such line, on either paper. Sale 1's rounding
// is worked on its own lines, not on those of return 1 beside it.
TEST_F(InvoiceReport, TheRoundingToWholeRupeesIsPrintedAsARoundOffLine)
{
    SaleBill taxed = Bill(QStringLiteral("A-3"), {Line(1, 11082.04)});
    taxed.VAT = {kVatAccount, 5, 0};
    const qlonglong taxedNo = Save(taxed);
    const qlonglong upNo = Save(Bill(QStringLiteral("A-4"), {Line(2, 500.30)}));
    struct Case
    {
        qlonglong srNo;
        QStringList printed; // the total, the VAT, the round off and the bill amount, in order
    };
    const Case cases[] = {
        {taxedNo,
         {"11082.04", "VAT PAYABLE", "@ 5.00 %", "554.00", "Round Off", "-0.04", "11636.00"}},
        {upNo, {"1000.60", "Round Off", "0.40", "1001.00"}},
        {2, {"1040.00"}},
        {1, {"1775.00", "Round Off", "-0.50", "1860.00"}},
    };
    for (const char* paper : {"NO", "YES"}) {
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << paper << " bill " << c.srNo);
            frmInvoice& form = frmInvoice::Get();
            form.Show();
            form.txtFrom->setText(QString::number(c.srNo));
            form.txtTo->setText(QString::number(c.srNo));
            Click(form, QStringLiteral("cmdReport"));
            const LaidOutReport* report = form.CrystalReport1->LastReport();
            ASSERT_NE(report, nullptr);
            const QStringList page = report->PageText(0);
            // In the order they print: the round off's figure is the one after its caption.
            qsizetype at = -1;
            for (const QString& text : c.printed) {
                at = page.indexOf(text, at + 1);
                EXPECT_GE(at, 0) << text.toStdString()
                                 << " in order in: " << page.join(u'|').toStdString();
                if (at < 0)
                    break;
            }
            if (!c.printed.contains(QStringLiteral("Round Off")))
                EXPECT_THAT(page, Not(Contains(QStringLiteral("Round Off"))));
        }
    }
}

// A printed line reads as the bill holds it: quantity x rate, less the line's discount per cent or
// the amount it shows under "Less", to the paise, gives the amount printed beside them; a line
// shows the one or the other, never both. The detail lines of a page that do not:
// "1|GREY POPLIN|4|10.000|100.000|||1000.00" reads 10 x 100 = 1000.00.
QStringList LinesNotAddingUp(const QStringList& page)
{
    QStringList faults;
    for (const QString& row : page) {
        const QStringList cells = row.split(u'|');
        bool numbered = false; // a line under its number, not the captions
        if (cells.size() > 1)
            cells[0].toInt(&numbered);
        if (!numbered)
            continue;
        if (cells.size() != 8) {
            faults << row + QStringLiteral(" is not number, item, pieces, quantity, rate, "
                                           "discount, less, amount");
            continue;
        }
        if (!cells[5].isEmpty() && !cells[6].isEmpty()) {
            faults << row + QStringLiteral(" takes off a discount and an amount both");
            continue;
        }
        const double quantity = cells[3].toDouble();
        const double rate = cells[4].toDouble();
        const double discount = cells[5].isEmpty() ? 0 : cells[5].toDouble();
        const double less = cells[6].isEmpty() ? 0 : cells[6].toDouble();
        const double worked = std::round(quantity * rate * (100 - discount)) / 100 - less;
        if (std::abs(worked - cells[7].toDouble()) > 0.001)
            faults << row + QStringLiteral(" works out to ") + QString::number(worked, 'f', 2);
    }
    return faults;
}

// 1,234,567.891 m at 0.333 is 411,111.11, which 0.33 would make 3,703.71 less; 100.25 m at 2.35
// less 12.5 % is 206.14, which without its discount reads 235.59. Each line prints its rate to the
// three decimals the bill keeps and its discount, whole on either paper, in the preview and in the
// PDF, and every line of every bill adds up.
TEST_F(InvoiceReport, EachLinePrintsTheRateAndDiscountThatMakeItsAmount)
{
    SaleBill bill =
        Bill(QStringLiteral("A-5"), {Line(1234567.891, 0.333), Line(100.25, 2.35, 3, 2)});
    bill.Lines[1].ItemDiscount = 12.5;
    for (SaleLine& line : bill.Lines)
        line.Amount = SaleLineAmount(line.Quantity, line.Rate, line.ItemDiscount);
    const qlonglong srNo = Save(bill);
    ASSERT_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_SalTrn WHERE SrNo = ? AND RowNo = 2 AND "
                                   "Type = 'SAL'"),
                    {srNo})
                  .toDouble(),
              206.14);

    for (const auto& [paper, file] : {std::pair{"NO", "129.rpt"}, std::pair{"YES", "269.rpt"}}) {
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        frmInvoice& form = frmInvoice::Get();
        form.Show();
        form.txtFrom->setText(QStringLiteral("1"));
        form.txtTo->setText(QString::number(srNo));
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.CrystalReport1->LastReport();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(file)));
        ASSERT_EQ(report->pages.size(), 3u);
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(testing::Message() << file << " " << scale.where);
            const LaidOutReport drawn = AsDrawn(*report, scale.pixelsPerMm);
            const QStringList page = drawn.PageText(2);
            EXPECT_THAT(page,
                        Contains(QStringLiteral("1|GREY POPLIN||1234567.891|0.333|||411111.11")));
            EXPECT_THAT(page, Contains(QStringLiteral("2|YARN 80S|3|100.250|2.350|12.50||206.14")));
            for (const char* total : {"1234668.141", "411317.25", "411317.00"})
                EXPECT_THAT(page, Contains(QString::fromLatin1(total))) << total;
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(LinesNotAddingUp(drawn.PageText(p)), QStringList()) << "page " << p + 1;
        }
    }
}

// An amount typed over a line's worked one prints what took the line to it: 10 at 150.00 typed
// over as 1,482.75 shows "Less" 17.25; with a discount of 2 % (1,470.00) typed over as 1,482.75
// it shows 17.25 and no discount, which would not give it; one typed above its worth, 100.25 m at
// 0.333 (33.38) as 34.00, shows -0.62. A line worked by its discount shows the discount alone. On
// either paper, at either scale, every line reads as its parts and the captions print whole.
TEST_F(InvoiceReport, ALineWhoseAmountWasTypedOverShowsWhatTookItThere)
{
    SaleBill bill = Bill(QStringLiteral("A-6"), {Line(10, 150, 1), Line(10, 150, 1),
                                                 Line(100.25, 0.333, 1), Line(100.25, 2.35, 1)});
    bill.Lines[1].ItemDiscount = 2;
    bill.Lines[3].ItemDiscount = 12.5;
    for (SaleLine& line : bill.Lines)
        line.Amount = SaleLineAmount(line.Quantity, line.Rate, line.ItemDiscount);
    bill.Lines[0].Amount = bill.Lines[1].Amount = 1482.75;
    bill.Lines[2].Amount = 34;
    const qlonglong srNo = Save(bill);
    const QStringList expected = {"1|GREY POPLIN|1|10.000|150.000||17.25|1482.75",
                                  "2|GREY POPLIN|1|10.000|150.000||17.25|1482.75",
                                  "3|GREY POPLIN|1|100.250|0.333||-0.62|34.00",
                                  "4|GREY POPLIN|1|100.250|2.350|12.50||206.14"};
    const QString captions = QStringLiteral("Sr.|Description of Goods|Takas|Mtrs|Rate/Mtr|Disc. %|"
                                            "Less|Amount");

    for (const auto& [paper, file] : {std::pair{"NO", "129.rpt"}, std::pair{"YES", "269.rpt"}}) {
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        frmInvoice& form = frmInvoice::Get();
        form.Show();
        form.txtFrom->setText(QString::number(srNo));
        form.txtTo->setText(QString::number(srNo));
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.CrystalReport1->LastReport();
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(file)));
        for (const DrawnScale& scale : kDrawnScales) {
            SCOPED_TRACE(testing::Message() << file << " " << scale.where);
            const LaidOutReport drawn = AsDrawn(*report, scale.pixelsPerMm);
            const QStringList page = drawn.PageText(0);
            EXPECT_THAT(page, Contains(captions));
            for (const QString& line : expected)
                EXPECT_THAT(page, Contains(line)) << line.toStdString();
            EXPECT_EQ(LinesNotAddingUp(page), QStringList());
        }
    }
}

// On the sale form by keys: sale 1's first line, 10 at 100.00, typed over as 982.75 and the bill
// updated, prints with "Less" 17.25 under "&Print" on either paper.
TEST_F(InvoiceReport, AnAmountTypedOverOnTheSaleFormPrintsWhatItTookOff)
{
    frmSaleEntry& sale = OpenSaleForm();
    ASSERT_EQ(sale.txtSrNo->text(), QStringLiteral("1"));
    ClickCell(*sale.MSHFlexGrid1, 1, 2);
    Retype(sale, QStringLiteral("txtItmAmt"), QStringLiteral("982.75"));
    Press(Qt::Key_Return);
    Click(sale, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes); // "Are You Sure..?"
    Click(sale, QStringLiteral("cmd(2)"));
    ASSERT_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_SalTrn WHERE Type = 'SAL' AND SrNo = 1 "
                                   "AND RowNo = 1"))
                  .toDouble(),
              982.75)
        << boxes->Prompts().join(u'|').toStdString();
    for (const char* paper : {"NO", "YES"}) {
        SCOPED_TRACE(paper);
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        Click(sale, QStringLiteral("cmdInvoice"));
        const LaidOutReport* report = frmInvoice::Get().CrystalReport1->LastReport();
        ASSERT_NE(report, nullptr);
        const QStringList page = report->PageText(0);
        EXPECT_THAT(page, Contains(QStringLiteral("1|GREY POPLIN|4|10.000|100.000||17.25|982.75")));
        EXPECT_THAT(page, Contains(QStringLiteral("2|YARN 80S|1|2.500|310.000|||775.00")));
        EXPECT_EQ(LinesNotAddingUp(page), QStringList());
    }
}

TEST_F(InvoiceReport, ARangePrintsSaleBillsOnlyEachOnItsOwnPages)
{
    // Return 1 shares sale 1's serial number: it is neither printed nor counted.
    const LaidOutReport* report = PrintRange(QStringLiteral("1"), QStringLiteral("2"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->recordCount, 3);
    ASSERT_EQ(report->pages.size(), 2u);
    EXPECT_THAT(report->PageText(0), Contains(QStringLiteral("A-1")));
    const QStringList second = report->PageText(1);
    EXPECT_THAT(second, Contains(QStringLiteral("A-2")));
    EXPECT_THAT(second, Contains(QStringLiteral("1|GREY POPLIN|2|40.000|26.000|||1040.00")));
    EXPECT_THAT(second, Contains(QStringLiteral("1 of 1")));
    EXPECT_THAT(second, Not(Contains(QStringLiteral("@ 4.00 %"))));
    for (int p = 0; p < 2; ++p)
        EXPECT_THAT(report->PageText(p), Not(Contains(QStringLiteral("R-1"))));
}

TEST_F(InvoiceReport, UntickedPartyBoxesLeaveOutTheNameOrTheAddress)
{
    frmSaleEntry& sale = OpenSaleForm();
    sale.chkPrnName->setChecked(false);
    Click(sale, QStringLiteral("cmdInvoice"));
    QStringList page = frmInvoice::Get().CrystalReport1->LastReport()->PageText(0);
    EXPECT_THAT(page, Not(Contains(QStringLiteral("M/s. RAMA TEXTILES"))));
    EXPECT_THAT(page, Contains(QStringLiteral("MARKET ROAD")));

    sale.chkPrnName->setChecked(true);
    sale.chkPrnAdd->setChecked(false);
    Click(sale, QStringLiteral("cmdInvoice"));
    page = frmInvoice::Get().CrystalReport1->LastReport()->PageText(0);
    EXPECT_THAT(page, Contains(QStringLiteral("M/s. RAMA TEXTILES")));
    EXPECT_THAT(page, Not(Contains(QStringLiteral("MARKET ROAD"))));
}

// On either paper each of the party's lines follows its tick: the name "&Party Name", each of the
// three address lines "&Party Add.", in every pair of ticks.
TEST_F(InvoiceReport, EachPartyLineFollowsItsTickOnEitherPaper)
{
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET Add1 = 'MARKET ROAD', Add2 = "
                                "'NEAR STATION', Add3 = 'NAVSARI' WHERE Code = ?"),
                 {kParty});
    frmSaleEntry& sale = OpenSaleForm();
    for (const auto& [paper, file] : {std::pair{"NO", "129.rpt"}, std::pair{"YES", "269.rpt"}}) {
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        for (const bool name : {true, false})
            for (const bool address : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << file << " name " << name << " address " << address);
                sale.chkPrnName->setChecked(name);
                sale.chkPrnAdd->setChecked(address);
                Click(sale, QStringLiteral("cmdInvoice"));
                const LaidOutReport* report = frmInvoice::Get().CrystalReport1->LastReport();
                ASSERT_NE(report, nullptr);
                EXPECT_TRUE(report->fileName.endsWith(QLatin1String(file)));
                const QStringList page = report->PageText(0);
                EXPECT_EQ(page.contains(QStringLiteral("M/s. RAMA TEXTILES")), name);
                for (const char* line : {"MARKET ROAD", "NEAR STATION", "NAVSARI"})
                    EXPECT_EQ(page.contains(QString::fromLatin1(line)), address) << line;
            }
    }
}

TEST_F(InvoiceReport, ContinuousPaperLayoutWhenTheCompanyPrintsOnIt)
{
    DoseBaseSaleBillPrint = QStringLiteral("YES");
    const LaidOutReport* report = PrintRange(QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("269.rpt")));
    EXPECT_THAT(report->PageText(0), Contains(QStringLiteral("Bill Amount :")));
    EXPECT_THAT(report->PageText(0), Contains(QStringLiteral("1860.00")));
}

TEST_F(InvoiceReport, AnAccountCompanyPrintsTheSameInvoice)
{
    CompanyType = QStringLiteral("ACCOUNT");
    ProfileType.clear();
    const LaidOutReport* report = PrintRange(QStringLiteral("2"), QStringLiteral("2"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("129.rpt")));
    EXPECT_THAT(report->PageText(0), Contains(QStringLiteral("Rupees One Thousand Fourty Only")));
}

TEST_F(InvoiceReport, OneInvoiceExportsToPdf)
{
    const LaidOutReport* report = PrintRange(QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_NE(report, nullptr);
    const QString path = HomeFile(QStringLiteral("invoice.pdf"));
    QString error;
    ASSERT_TRUE(ExportReportPdf(*report, path, &error)) << error.toStdString();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

struct RangeCase
{
    const char* from;
    const char* to;
    QStringList messages;
};

TEST_F(InvoiceReport, TheRangeCheckNamesEachFault)
{
    const QString blank = QStringLiteral("Cannot Enter Blank Serial Numbers...");
    const QString reversed =
        QStringLiteral("Serial No. (From) cannot be greater than Serial No. (To)...");
    const std::vector<RangeCase> cases = {
        {"5", "3", {reversed}},
        {"5", "", {blank, reversed}},
        {"", "", {blank}},
        {"0", "0", {}},
    };
    frmInvoice& form = frmInvoice::Get();
    for (const RangeCase& c : cases) {
        form.txtFrom->setText(QString::fromLatin1(c.from));
        form.txtTo->setText(QString::fromLatin1(c.to));
        const bool passed = form.ValidateReport();
        EXPECT_EQ(passed, c.messages.isEmpty()) << c.from << ".." << c.to;
        QStringList expected;
        for (const QString& m : c.messages)
            expected << m + QStringLiteral("\r\n\n");
        EXPECT_EQ(form.ValidationMessage, expected.join(QString())) << c.from << ".." << c.to;
    }

    // The refusal is shown and nothing is laid out.
    form.Show();
    EXPECT_FALSE(form.cmdOnline->isEnabled());
    EXPECT_EQ(form.cmdOnline->text(), QStringLiteral("&Online Editing"));
    form.txtFrom->setText(QStringLiteral("5"));
    form.txtTo->setText(QStringLiteral("3"));
    Click(form, QStringLiteral("cmdReport"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Invoice Printing"));
    EXPECT_EQ(boxes->Shown()[0].prompt, reversed + QStringLiteral("\r\n\n"));
    EXPECT_EQ(form.CrystalReport1->LastReport(), nullptr);
}

TEST_F(InvoiceReport, RangeBoxesHoldWholePositiveNumbers)
{
    frmInvoice& form = frmInvoice::Get();
    form.Show();
    Type(form, QStringLiteral("txtFrom"), QStringLiteral("4a"));
    EXPECT_EQ(form.txtFrom->text(), QString());
    Type(form, QStringLiteral("txtFrom"), QStringLiteral("-7"));
    EXPECT_EQ(form.txtFrom->text(), QStringLiteral("7"));
    // Leaving an empty box fills it with 0; coming back empties it for typing.
    Focus(form, QStringLiteral("txtTo"));
    EXPECT_EQ(form.txtTo->text(), QString());
    Focus(form, QStringLiteral("txtFrom"));
    EXPECT_EQ(form.txtTo->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtFrom->text(), QStringLiteral("7"));
}

} // namespace

// The second of two bills printed together, with lines worked by their discount on both: A-8's
// second line, 100.25 m at 2.35 less 12.5 % (206.14) typed over as 210.00, shows "Less" 25.59 off
// its 235.59 and no discount, as does its third, 10 at 150.00 less 2 % (1,470.00) typed over as
// 1,490.00, with 10.00, and its fourth, less 10 % typed over above its worth as 1,510.00, with
// -10.00; each of A-7's lines and A-8's first shows its discount alone.
TEST_F(InvoiceReport, TheSecondBillsTypedOverLinesShowTheirLessBesideDiscountedLines)
{
    SaleBill first = Bill(QStringLiteral("A-7"), {Line(100.25, 2.35, 1), Line(10, 150, 1)});
    first.Lines[0].ItemDiscount = 12.5;
    first.Lines[1].ItemDiscount = 2;
    SaleBill second = first;
    second.BVno = QStringLiteral("A-8");
    second.Lines.insert(second.Lines.begin(), Line(10, 150, 1));
    second.Lines[0].ItemDiscount = 5;
    second.Lines.push_back(Line(10, 150, 1));
    second.Lines[3].ItemDiscount = 10;
    for (SaleBill* bill : {&first, &second})
        for (SaleLine& line : bill->Lines)
            line.Amount = SaleLineAmount(line.Quantity, line.Rate, line.ItemDiscount);
    second.Lines[1].Amount = 210;
    second.Lines[2].Amount = 1490;
    second.Lines[3].Amount = 1510;
    const qlonglong from = Save(first);
    const qlonglong to = Save(second);
    ASSERT_EQ(to, from + 1);
    const QStringList firstLines = {"1|GREY POPLIN|1|100.250|2.350|12.50||206.14",
                                    "2|GREY POPLIN|1|10.000|150.000|2.00||1470.00"};
    const QStringList secondLines = {"1|GREY POPLIN|1|10.000|150.000|5.00||1425.00",
                                     "2|GREY POPLIN|1|100.250|2.350||25.59|210.00",
                                     "3|GREY POPLIN|1|10.000|150.000||10.00|1490.00",
                                     "4|GREY POPLIN|1|10.000|150.000||-10.00|1510.00"};

    for (const auto& [paper, file] : {std::pair{"NO", "129.rpt"}, std::pair{"YES", "269.rpt"}}) {
        SCOPED_TRACE(file);
        DoseBaseSaleBillPrint = QString::fromLatin1(paper);
        const LaidOutReport* report = PrintRange(QString::number(from), QString::number(to));
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(file)));
        ASSERT_EQ(report->pages.size(), 2u);
        for (int p = 0; p < 2; ++p) {
            const QStringList page = report->PageText(p);
            for (const QString& line : p == 0 ? firstLines : secondLines)
                EXPECT_THAT(page, Contains(line)) << "page " << p + 1 << ": " << line.toStdString();
            EXPECT_EQ(LinesNotAddingUp(page), QStringList()) << "page " << p + 1;
        }
        FormHost::DestroyAll();
        ProcessEvents();
    }
}
