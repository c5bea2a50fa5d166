/*
 * Builds on the sale fixture by filling in the company details and unit captions, then stores
 * three bills through the real recompute and save functions. The base SetUp must run first, since
 * it opens the company that the report files and bills belong to. TearDown goes the opposite way
 * and leaves the connection to the base class.
 */
#include "InvoiceFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"

void InvoiceFixture::SetUp()
{
    SaleFixture::SetUp();
    ReadyToPrint(Home(), QStringLiteral("SALES"));
    CompanyType = QStringLiteral("LOOMSJOBWORK");
    ProfileType = QStringLiteral("(NONE)");
    DoseBaseSaleBillPrint = QStringLiteral("NO");
    CompanyBusinessType = QStringLiteral("MANUFACTURERS OF GREY FABRICS");
    CompanyAdd1 = QStringLiteral("12, TEXTILE MARKET");
    CompanyAdd2 = QStringLiteral("RING ROAD");
    CompanyCity = QStringLiteral("SURAT");
    CompanyPhone = QStringLiteral("0261-2345678");
    CompanyTINNo = QStringLiteral("24190100123");
    CompanyTINDated = QDate(2008, 4, 1);
    CompanyCSTNo = QStringLiteral("24690100123");
    CompanyCSTDated = QDate(2008, 4, 2);
    SaleQtyUnit = QStringLiteral("Mtrs");
    SaleRateUnit = QStringLiteral("Rate/Mtr");
    SalePiecesUnit = QStringLiteral("Takas");
    boxes = std::make_unique<BoxScript>();

    // Line works out the amounts: 10 x 100 = 1000 and 2.5 x 310 = 775, so the lines total 1775
    // before discount and other charges. The second line uses item 2.
    SaleBill first = Bill(QStringLiteral("A-1"), {Line(10, 100, 4), Line(2.5, 310, 1, 2)});
    first.AgentCode = kAgent;
    first.DisPer = 1.25;
    first.FreightAmt = 20;
    first.AddLess = -0.5;
    first.AddLessNarration = QStringLiteral("ROUND OFF");
    first.VAT = {kVatAccount, 4, 0};
    first.VATADD = {kAVatAccount, 1, 0};
    first.ChlNo = QStringLiteral("C-7");
    first.ChlDt = QDate(2024, 6, 9);
    first.OrdNo = QStringLiteral("ORD-1");
    first.OrdDt = QDate(2024, 5, 1);
    first.DueDays = 30;
    first.Lines[0].Description = QStringLiteral("BALE 14");
    Save(first);
    Save(Bill(QStringLiteral("A-2"), {Line(40, 26, 2)}));
    Save(Bill(QStringLiteral("R-1"), {Line(3, 999, 1, 2)}, QStringLiteral("RSL")));
}

void InvoiceFixture::TearDown()
{
    // Open forms go first, while the box script and the company connection still exist for
    // whatever their closing sets off.
    FormHost::DestroyAll();
    ProcessEvents();
    boxes.reset();
    SaleFixture::TearDown();
}

qlonglong InvoiceFixture::Save(SaleBill bill)
{
    // Works on the by-value copy, so the caller's bill keeps its old amounts and serial number;
    // the number comes back only as the return value.
    RecomputeSaleBill(bill, SaleSettings());
    QString message;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failed save the caller still gets a number.
    EXPECT_TRUE(SaveSaleBill(Db(), bill, message)) << message.toStdString();
    return bill.SrNo;
}
