// The weaving purchase form driven from the keyboard: cartons typed on the carton grid through its
// floating box, the next carton proposed, the taxes, and the bill saved through the purchase store
// with its exact rows; the form opened by its menu kinds.
#include "SaleFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/PurchaseLedger.h"
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"
#include "finreports/salepurchase/VATReturnReport.h"
#include "finreports/salepurchase/frmVATForm201B.h"
#include "masters/MasterUses.h"
#include "masters/frmInvoiceDocumentTypeMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LedgerVoucher.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

class LoomsPurchaseForm : public SaleFixture
{
protected:
    void SetUp() override
    {
        SaleFixture::SetUp();
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        RateFrom = QStringLiteral("ItemMaster");
        YearStartDate = QDate::currentDate().addMonths(-6);
        YearEndDate = QDate::currentDate().addMonths(6);
        for (const char* table : {"tbl_LoomsYarnOpStkCartonWise", "tbl_LoomsYarnIssueEntry",
                                  "tbl_LoomsJbwkYarnIssueTrn", "tbl_LoomsYarnDespChlTrn"})
            Db().Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SrNo INTEGER, CartonNo "
                                        "TEXT)")
                             .arg(QString::fromLatin1(table)));
        // The supplier buys under a tax form of its own.
        Db().Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_SalePurchaseTaxMaster (Code, Name, "
                                    "SalePer, PurchasePer) VALUES (7, 'FORM C', 2, 2)"));
        Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 7 WHERE "
                                    "Code = ?"),
                     {kParty});
        Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 180 WHERE Code = 2"));
        boxes = std::make_unique<BoxScript>();
    }
    void TearDown() override
    {
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        boxes.reset();
        SaleFixture::TearDown();
    }

    // A stored weaving bill of one carton (25.5 - 0.5 kg at 180) from kParty, dated today unless
    // a date is given.
    PurchaseBill StoredBill(const QString& type, const QString& billNo, const QString& carton,
                            const QString& orderNo = {}, const QDate& date = {})
    {
        PurchaseBill bill;
        bill.Cartons = true;
        bill.Type = type;
        bill.Date = date.isValid() ? date : QDate::currentDate();
        for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
            *date = bill.Date;
        bill.BVno = billNo;
        bill.AccCode = kParty;
        bill.BookCode = kPurchaseBook;
        bill.OrdNo = orderNo;
        PurchaseLine line{.ItemCode = 2, .Pieces = 1, .Rate = 180};
        line.CartonNo = carton;
        line.Cheese = 12;
        line.GrossWt = 25.5;
        line.TareWt = 0.5;
        line.Quantity = 25;
        line.Amount = 4500;
        bill.Lines = {line};
        bill.BasicAmt = 4500;
        bill.InvoiceAmt = PurchaseBillTotal(bill);
        QString message;
        EXPECT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
        return bill;
    }

    frmPurchaseEntryLooms& Open(const char* kind, const char* payMode = "Credit")
    {
        PurchaseKind = QString::fromLatin1(kind);
        PurchasePayMode = QString::fromLatin1(payMode);
        frmPurchaseEntryLooms& form = frmPurchaseEntryLooms::Get();
        form.Show();
        Activate(form);
        return form;
    }

    void Pick(frmPurchaseEntryLooms& form, const char* field, qlonglong code)
    {
        form.HelpForField = QString::fromLatin1(field);
        form.FindRecord(QString::number(code));
    }

    // A new bill's head typed: its number `billNo`, kParty and kAgent picked, and item 2 for the
    // first carton; the box then waits on the carton's next column.
    void TypeCartonBillHead(frmPurchaseEntryLooms& form, const QString& billNo)
    {
        Type(form, QStringLiteral("txtBillNo"), billNo);
        Pick(form, "PartyName", kParty);
        Pick(form, "AgentName", kAgent);
        form.FindRecordCartonItem(QStringLiteral("2"));
    }

    // A new bill `billNo` from kParty through kAgent, typed on the grid: one carton `carton` of
    // `kg` of item 2 at its purchase rate, and no other.
    void TypeOneCartonBill(frmPurchaseEntryLooms& form, const QString& billNo,
                           const QString& carton, const QString& kg)
    {
        TypeCartonBillHead(form, billNo);
        TypeCells({QString(), QString(), QString(), QString(), QString(), QString(), carton,
                   QString(), kg, QString()});
        boxes->Answer(vbNo); // "Add Another Carton...?"
        Press(Qt::Key_Return);
    }

    // Types the rest of a carton from the box on column `from` on: each value then Enter.
    void TypeCells(const QStringList& values)
    {
        for (const QString& value : values) {
            TypeKeys(value);
            Press(Qt::Key_Return);
        }
    }

    std::unique_ptr<BoxScript> boxes;
};

TEST_F(LoomsPurchaseForm, ACartonBillTypedOnTheGridIsSavedWithItsRows)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    EXPECT_EQ(form.Caption(), QStringLiteral("Purchase Entry"));
    EXPECT_EQ(form.txtType->text(), QStringLiteral("PUR"));
    EXPECT_EQ(form.txtBookCode->text(), QStringLiteral("3"));
    // The first bill of the file is a bill of entry.
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("BILL OF ENTRY"));

    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("y-1"));
    Pick(form, "PartyName", kParty);
    EXPECT_EQ(form.txtSalePurTaxTypeName->text(), QStringLiteral("FORM C"));
    Pick(form, "AgentName", kAgent);
    // After the agent the box waits on the first carton's item.
    ASSERT_TRUE(form.txtGridTextBox->isVisible());
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 2);
    form.FindRecordCartonItem(QStringLiteral("2"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 15), QStringLiteral("180.000"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 3);
    // Remarks, pieces, denier, lot, grade, twist, carton, cheese, net weight, rate, amount.
    TypeCells({QStringLiteral("fresh"), QString(), QStringLiteral("80/72"), QStringLiteral("L-9"),
               QStringLiteral("AA"), QStringLiteral("S"), QStringLiteral("1041"),
               QStringLiteral("12"), QStringLiteral("25"), QStringLiteral("180")});
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 4), QStringLiteral("0"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 14), QStringLiteral("25.000"));
    EXPECT_EQ(LeadingValue(form.MSHFlexGrid1->TextMatrix(1, 16)), 4500);
    boxes->Answer(vbYes); // "Add Another Carton...?"
    Press(Qt::Key_Return);
    // The next carton proposes 1042 with the same item, yarn and rate, and waits on its number.
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 10), QStringLiteral("1042"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 6), QStringLiteral("80/72"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 15), QStringLiteral("180.000"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 10);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("1042"));
    Press(Qt::Key_Return);
    TypeCells({QStringLiteral("11"), QStringLiteral("24.5"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.txtQtyTot->text(), QStringLiteral("49.500"));
    EXPECT_EQ(form.txtBillAmtSub->text(), QStringLiteral("8910.00"));

    // VAT 4 % on the sub-total.
    Pick(form, "VATName", kVatAccount);
    form.txtVATPer->setText(QStringLiteral("4"));
    form.txtVATPer->setFocus();
    form.txtFreightAmt->setFocus();
    ProcessEvents();
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("356.00"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("9266.00"));

    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 1);
    const qlonglong srNo = Value(QStringLiteral("SELECT SrNo FROM tbl_PurMan")).toLongLong();
    EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceAmt FROM tbl_PurMan")).toDouble(), 9266);
    EXPECT_EQ(Value(QStringLiteral("SELECT SalePurchaseTaxTypeCode FROM tbl_PurMan")).toLongLong(),
              7);
    EXPECT_EQ(Value(QStringLiteral("SELECT AgentCode FROM tbl_PurMan")).toLongLong(), kAgent);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurTrn WHERE SrNo = ? AND CartonNo IN "
                                   "('1041', '1042') AND Denier = '80/72' AND ItemCode = 2"),
                    {srNo}),
              2);
    EXPECT_EQ(Value(QStringLiteral("SELECT SUM(Quantity) FROM tbl_PurTrn")).toDouble(), 49.5);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 9266},
                                                         {kPurchaseBook, kParty, 8910, 0},
                                                         {kVatAccount, kParty, 356, 0}}));
    // The saved bill is shown again, its cartons on the grid.
    EXPECT_EQ(form.txtSrNo->text(), QString::number(srNo));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 10), QStringLiteral("1042"));

    // The same carton cannot be bought twice: the line check refuses it at the amount column.
    form.Record().cmd(0)->click();
    EXPECT_EQ(form.txtOctroiAmt->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtVATCode->text(), QString::number(kVatAccount)); // from the last bill
    Pick(form, "PartyName", kParty);
    Pick(form, "AgentName", kAgent);
    form.FindRecordCartonItem(QStringLiteral("2"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("1041"), QString(), QStringLiteral("20"), QString()});
    boxes->Answer(vbOK);
    Press(Qt::Key_Return);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_TRUE(boxes->Shown().back().prompt.contains(
        QStringLiteral("This Carton No. Already Exists In Purchase / Return Entry...")));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 16); // the row stays as typed
}

// The duties from their rates, each on its own base: BED, SED and NCCD on the sub-total, AED on
// BED and SED, octroi on the sub-total with the duties and VAT. The duty and octroi boxes are
// kept hidden on this form; the test shows them to type them as a user would.
TEST_F(LoomsPurchaseForm, DutiesAreWorkedOnTheirBasesAndTheTotalCanBeTypedOver)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 200 WHERE Code = 2"));
    // One carton of 50 kg at 200: the sub-total 10000.00.
    TypeOneCartonBill(form, QStringLiteral("D-1"), QStringLiteral("5001"), QStringLiteral("50"));
    ASSERT_EQ(form.txtBillAmtSub->text(), QStringLiteral("10000.00"));
    Pick(form, "VATName", kVatAccount);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
    TypeKeys(QStringLiteral("4"));
    Press(Qt::Key_Return);
    ASSERT_EQ(form.txtVATAmt->text(), QStringLiteral("400.00"));

    for (QWidget* box : std::initializer_list<QWidget*>{
             form.txtExcPer, form.txtExcAmt, form.txtExciseSEDPer, form.txtExciseSEDAmt,
             form.txtExciseAEDPer, form.txtExciseAEDAmt, form.txtExciseNCCDPer,
             form.txtExciseNCCDAmt, form.txtOctroiPer, form.txtOctroiAmt})
        box->setVisible(true);
    Pick(form, "ExciseName", kExciseAccount);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtExcPer"));
    // Each rate, then the next box: BED 8 %, AED 2 %, NCCD 1 %, octroi 2 %, freight 100.
    const std::pair<const char*, const char*> typed[] = {
        {"txtExcPer", "8"},    {"txtExciseAEDPer", "2"}, {"txtExciseNCCDPer", "1"},
        {"txtOctroiPer", "2"}, {"txtFreightAmt", "100"}, {"txtDisAmt", ""}};
    for (const auto& [name, value] : typed) {
        Focus(form, QString::fromLatin1(name));
        TypeKeys(QString::fromLatin1(value));
    }
    EXPECT_EQ(QStringList({form.txtExcAmt->text(), form.txtExciseAEDAmt->text(),
                           form.txtExciseNCCDAmt->text(), form.txtOctroiAmt->text()}),
              QStringList({"800.00", "16.00", "100.00", "226.00"}));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("11642.00"));

    // BED and SED typed over: AED follows its rate on them. 2 % of BED 812.50 is 16.25: 16.00;
    // with SED 25.00 beside it, 16.75: 17.00.
    const auto retype = [&form](const char* box, const char* value) {
        Focus(form, QString::fromLatin1(box));
        Press(Qt::Key_End);
        for (qsizetype i = Control<QLineEdit>(form, QString::fromLatin1(box)).text().size(); i > 0;
             --i)
            Press(Qt::Key_Backspace);
        TypeKeys(QString::fromLatin1(value));
        Focus(form, QStringLiteral("txtExciseNCCDPer"));
    };
    retype("txtExcAmt", "812.50");
    EXPECT_EQ(form.txtExciseAEDAmt->text(), QStringLiteral("16.00"));
    retype("txtExciseSEDAmt", "25");
    EXPECT_EQ(form.txtExciseAEDAmt->text(), QStringLiteral("17.00"));
    retype("txtExcAmt", "800");
    retype("txtExciseSEDAmt", "0");
    EXPECT_EQ(form.txtExciseAEDAmt->text(), QStringLiteral("16.00"));
    ASSERT_EQ(form.txtBillAmtTot->text(), QStringLiteral("11642.00"));

    // The total typed over, in whole rupees; Enter goes on to the despatch page.
    Focus(form, QStringLiteral("txtBillAmtTot"));
    form.txtBillAmtTot->selectAll();
    TypeKeys(QStringLiteral("11650.6"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtOrdNo"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("11651.00"));
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
        << boxes->Prompts().join('|').toStdString();
    const qlonglong srNo = Value(QStringLiteral("SELECT SrNo FROM tbl_PurMan")).toLongLong();
    EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceAmt FROM tbl_PurMan")).toDouble(), 11651);
    EXPECT_EQ(Value(QStringLiteral("SELECT ExciseAEDAmt + OctroiAmt FROM tbl_PurMan")).toDouble(),
              242);
    // The book takes what the total holds beyond the accounts' rows.
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 11651},
                                                         {kPurchaseBook, kParty, 10451, 0},
                                                         {kExciseAccount, kParty, 800, 0},
                                                         {kVatAccount, kParty, 400, 0}}));
}

// What the user types over an amount worked out from its rate stands. On a carton of 50 kg at 200,
// VAT 4 % (400.00) typed over as 0 takes its account off the bill; chosen again and typed over as
// 350 it stands through a new freight and a changed carton rate, while the additional VAT follows
// its rate on the sub-total and freight (the company counts freight). So it does when the bill is
// opened again, its rate changed and the bill updated.
TEST_F(LoomsPurchaseForm, AnAmountTypedOverItsRateStandsAndTheTotalFollowsIt)
{
    VatCountWithFreight = QStringLiteral("YES");
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 200 WHERE Code = 2"));
    frmPurchaseEntryLooms& form = Open("Pur");
    TypeOneCartonBill(form, QStringLiteral("T-1"), QStringLiteral("8001"), QStringLiteral("50"));
    ASSERT_EQ(form.txtBillAmtSub->text(), QStringLiteral("10000.00"));

    Pick(form, "VATName", kVatAccount);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
    TypeKeys(QStringLiteral("4"));
    Focus(form, QStringLiteral("txtVATAmt"));
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("400.00"));
    TypeKeys(QStringLiteral("0"));
    Pick(form, "VATADDName", kAVatAccount);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtVATADDPer"));
    EXPECT_EQ(ValueOfText(form.txtVATCode->text()), 0);
    EXPECT_EQ(form.txtVATName->text(), QString());
    TypeKeys(QStringLiteral("1"));
    Focus(form, QStringLiteral("txtFreightAmt"));
    EXPECT_EQ(form.txtVATADDAmt->text(), QStringLiteral("100.00"));
    TypeKeys(QStringLiteral("100"));
    Focus(form, QStringLiteral("txtDisAmt"));
    EXPECT_EQ(form.txtVATADDAmt->text(), QStringLiteral("101.00"));
    // VAT chosen again: leaving its rate works it out (4 % of 10100), then it is typed over.
    Pick(form, "VATName", kVatAccount);
    Focus(form, QStringLiteral("txtVATAmt"));
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("404.00"));
    TypeKeys(QStringLiteral("350"));
    Focus(form, QStringLiteral("txtDisAmt"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("10551.00"));

    // The carton's rate becomes 210: 10500.00; VAT stands, additional VAT is 1 % of 10600.
    const auto carton = [](frmPurchaseEntryLooms& shown, const char* rate) {
        shown.SSTab1->setCurrentIndex(0);
        Focus(shown, QStringLiteral("MSHFlexGrid1"));
        shown.MSHFlexGrid1->SetCol(15);
        Press(Qt::Key_Escape);
        ASSERT_TRUE(shown.txtGridTextBox->hasFocus());
        shown.txtGridTextBox->selectAll();
        TypeKeys(QString::fromLatin1(rate));
        Press(Qt::Key_Return);
    };
    carton(form, "210");
    EXPECT_EQ(form.txtBillAmtSub->text(), QStringLiteral("10500.00"));
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("350.00"));
    EXPECT_EQ(form.txtVATADDAmt->text(), QStringLiteral("106.00"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("11056.00"));

    form.Record().cmd(1)->click();
    ProcessEvents();
    const qlonglong srNo = form.txtSrNo->text().toLongLong();
    ASSERT_NE(srNo, 0) << boxes->Prompts().join('|').toStdString();
    auto stored = [&] {
        return FirstRow(Db(),
                        QStringLiteral("SELECT VATCode, VATPer, VATAmt, VATADDCode, VATADDAmt, "
                                       "FreightAmt, BasicAmt, InvoiceAmt FROM tbl_PurMan WHERE "
                                       "Type = 'PUR' AND SrNo = ?"),
                        {srNo})
            .value_or(QVariantMap());
    };
    EXPECT_EQ(stored(), (QVariantMap{{"VATCode", kVatAccount},
                                     {"VATPer", 4.0},
                                     {"VATAmt", 350.0},
                                     {"VATADDCode", kAVatAccount},
                                     {"VATADDAmt", 106.0},
                                     {"FreightAmt", 100.0},
                                     {"BasicAmt", 10500.0},
                                     {"InvoiceAmt", 11056.0}}));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 11056},
                                                         {kPurchaseBook, kParty, 10600, 0},
                                                         {kVatAccount, kParty, 350, 0},
                                                         {kAVatAccount, kParty, 106, 0}}));

    // Opened again, the rate becomes 220: VAT stands, additional VAT is 1 % of 11100.
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntryLooms& again = Open("Pur");
    ASSERT_EQ(again.txtSrNo->text(), QString::number(srNo));
    carton(again, "220");
    EXPECT_EQ(again.txtVATAmt->text(), QStringLiteral("350.00"));
    EXPECT_EQ(again.txtVATADDAmt->text(), QStringLiteral("111.00"));
    EXPECT_EQ(again.txtBillAmtTot->text(), QStringLiteral("11561.00"));
    boxes->Answer(vbYes);
    again.Record().cmd(2)->click();
    ProcessEvents();
    EXPECT_EQ(stored().value(QStringLiteral("InvoiceAmt")).toDouble(), 11561);
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 11561},
                                                         {kPurchaseBook, kParty, 11100, 0},
                                                         {kVatAccount, kParty, 350, 0},
                                                         {kAVatAccount, kParty, 111, 0}}));
}

// A weaving bill's VAT and additional VAT are worked on its sub-total less the discount, with the
// freight where the company counts it, and the bill keeps that base: Form 201B prints it as the
// bill's taxable amount beside the VAT charged on it. One carton of 25 kg at 180 (4500.00), VAT
// 4 % and additional VAT 1 %, then a discount of 100 and freight of 200: on 4600 where the
// company counts the freight (184.00 and 46.00), on 4400 where it does not (176.00 and 44.00).
TEST_F(LoomsPurchaseForm, Form201BPrintsTheVatBaseEachSwitchOfTheFreightGave)
{
    ReadyToPrint(Home(), QStringLiteral("SALES"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET LSTNo = '24190100777' WHERE "
                                "Code = ?"),
                 {kParty});
    struct Case
    {
        const char* freightInVat; // VatCountWithFreight
        const char* billNo;
        const char* carton;
        const char* printed; // bill, taxable amount, rate, VAT, additional VAT, total
    };
    const Case cases[] = {{"YES", "F-1", "9301", "F-1|4600.00|4.00|184.00|46.00|4830.00"},
                          {"NO", "F-2", "9302", "F-2|4400.00|4.00|176.00|44.00|4820.00"}};
    frmPurchaseEntryLooms& form = Open("Pur");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freightInVat);
        VatCountWithFreight = QString::fromLatin1(c.freightInVat);
        if (!form.txtSrNo->text().isEmpty())
            form.Record().cmd(0)->click();
        TypeOneCartonBill(form, QString::fromLatin1(c.billNo), QString::fromLatin1(c.carton),
                          QStringLiteral("25"));
        ASSERT_EQ(form.txtBillAmtSub->text(), QStringLiteral("4500.00"));
        Pick(form, "VATName", kVatAccount);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
        TypeKeys(QStringLiteral("4"));
        Pick(form, "VATADDName", kAVatAccount);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATADDPer"));
        TypeKeys(QStringLiteral("1"));
        Type(form, QStringLiteral("txtDisAmt"), QStringLiteral("100"));
        Type(form, QStringLiteral("txtFreightAmt"), QStringLiteral("200"));
        form.Record().cmd(1)->click();
        ProcessEvents();
        ASSERT_NE(form.txtSrNo->text().toLongLong(), 0) << boxes->Prompts().join('|').toStdString();
    }
    VatCountWithFreight = QStringLiteral("NO");

    frmVATForm201B& vat = frmVATForm201B::Get();
    vat.Show();
    Activate(vat);
    Click(vat, QStringLiteral("cmdReport"));
    const LaidOutReport* report = vat.Return->Report->CrystalReport1().LastReport();
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const PrintedPage page(*report);
    EXPECT_TRUE(
        SameRows(page.Rows({"Invoice No.", "Taxable Amt.", "Rate %", "VAT", "Add. VAT", "Total"},
                           {ReportLineKind::Detail}),
                 {cases[0].printed, cases[1].printed}));
    EXPECT_TRUE(SameRows(
        page.Rows({"Taxable Amt.", "VAT", "Add. VAT", "Total"}, {ReportLineKind::ReportTotals}),
        {"Totals : |9000.00|360.00|90.00|9650.00"}));
    EXPECT_EQ(page.LinesWith(QStringLiteral("24190100777")).size(), 2u);
}

// A bill typed from the keyboard with a value of its own in every date and amount box it shows, its
// cartons' weights and rates among them, is stored with each, shows each when the form is opened
// on it again, and an update without a change rewrites the very same header, lines and ledger rows.
TEST_F(LoomsPurchaseForm, EveryDateAndAmountOfABillSurvivesSaveReopenAndUpdate)
{
    const QDate billDate = QDate::currentDate().addDays(-5);
    frmPurchaseEntryLooms& form = Open("Pur");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("RT-3"));
    const std::vector<BillDate> dates = ChooseBillDates(form, billDate);
    form.SSTab1->setCurrentIndex(0);
    Pick(form, "PartyName", kParty);
    Pick(form, "AgentName", kAgent);
    form.FindRecordCartonItem(QStringLiteral("2"));
    // 25.25 kg at 181.50 is 4582.875: 4582.88; the next carton 24.5 kg at the same rate, 4446.75.
    TypeCells({QStringLiteral("fresh"), QStringLiteral("3"), QStringLiteral("80/72"),
               QStringLiteral("L-9"), QStringLiteral("AA"), QStringLiteral("S"),
               QStringLiteral("9101"), QStringLiteral("12"), QStringLiteral("25.25"),
               QStringLiteral("181.5")});
    boxes->Answer(vbYes); // "Add Another Carton...?"
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // the carton number proposed, 9102
    TypeCells({QStringLiteral("11"), QStringLiteral("24.5"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    ASSERT_EQ(form.txtBillAmtSub->text(), QStringLiteral("9029.63"));

    // Freight 55.50; discount 20.25; VAT 4 % of 9009.38 (360.38: 360.00) typed over as 359.50;
    // additional VAT 1 %: 90.00. The total 9514.38 is 9514.
    form.SSTab1->setCurrentIndex(1);
    Pick(form, "VATName", kVatAccount);
    Pick(form, "VATADDName", kAVatAccount);
    const std::pair<const char*, const char*> charges[] = {
        {"txtFreightAmt", "55.5"}, {"txtDisAmt", "20.25"}, {"txtVATPer", "4"},
        {"txtVATAmt", "359.5"},    {"txtVATADDPer", "1"},  {"txtVATADDAmt", ""}};
    for (const auto& [box, value] : charges)
        Type(form, QString::fromLatin1(box), QString::fromLatin1(value));
    EXPECT_EQ(form.txtVATADDAmt->text(), QStringLiteral("90.00"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("9514.00"));
    form.SSTab1->setCurrentIndex(2);
    Type(form, QStringLiteral("txtLRNo"), QStringLiteral("LR-3"));
    Type(form, QStringLiteral("txtDueDays"), QStringLiteral("45"));
    form.Record().cmd(1)->click();
    ProcessEvents();
    const qlonglong srNo = form.txtSrNo->text().toLongLong();
    ASSERT_NE(srNo, 0) << boxes->Prompts().join('|').toStdString();

    const QList<QVariantMap> saved =
        StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo);
    // The header, two cartons, and the party, book, VAT and additional VAT rows.
    ASSERT_EQ(saved.size(), 7);
    ExpectDatesStored(saved[0], dates);
    EXPECT_EQ(Columns(saved[0], {"DueDays", "FreightAmt", "DisAmt", "VATPer", "VATAmt", "VATADDPer",
                                 "VATADDAmt", "BasicAmt", "InvoiceAmt"}),
              (QVariantMap{{"DueDays", 45},
                           {"FreightAmt", 55.5},
                           {"DisAmt", 20.25},
                           {"VATPer", 4.0},
                           {"VATAmt", 359.5},
                           {"VATADDPer", 1.0},
                           {"VATADDAmt", 90.0},
                           {"BasicAmt", 9029.63},
                           {"InvoiceAmt", 9514.0}}));
    auto carton = [](const QVariantMap& row) {
        return QVariantList{row.value("CartonNo"), row.value("Pieces"), row.value("Cheese"),
                            row.value("Quantity"), row.value("Rate"),   row.value("Amount")};
    };
    EXPECT_EQ(carton(saved[1]), (QVariantList{"9101", 3, 12, 25.25, 181.5, 4582.88}));
    EXPECT_EQ(carton(saved[2]), (QVariantList{"9102", 3, 11, 24.5, 181.5, 4446.75}));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 9514},
                                                         {kPurchaseBook, kParty, 9064.5, 0},
                                                         {kVatAccount, kParty, 359.5, 0},
                                                         {kAVatAccount, kParty, 90, 0}}));

    // In the same sitting, "&Update" at once stores the bill as the save did.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo),
              saved)
        << boxes->Prompts().join(u'|').toStdString();

    // Opened again on the bill, every box shows what was typed.
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntryLooms& again = Open("Pur");
    ASSERT_EQ(again.txtSrNo->text(), QString::number(srNo));
    ExpectDatesShown(again, dates);
    EXPECT_EQ(again.txtDueDate->text(), FormatDate(billDate.addDays(45)));
    QStringList shown;
    for (const QLineEdit* box :
         {again.txtDueDays, again.txtFreightAmt, again.txtDisAmt, again.txtVATPer, again.txtVATAmt,
          again.txtVATADDPer, again.txtVATADDAmt, again.txtBillAmtTot})
        shown << box->text();
    EXPECT_EQ(shown,
              (QStringList{"45", "55.50", "20.25", "4.00", "359.50", "1.00", "90.00", "9514.00"}));
    QStringList cells;
    for (int col : {4, 11, 14, 15, 16})
        cells << again.MSHFlexGrid1->TextMatrix(1, col);
    EXPECT_EQ(cells, (QStringList{"3", "12", "25.250", "181.500", "4582.88"}));

    // Updated as it stands: the same rows.
    boxes->Answer(vbYes);
    again.Record().cmd(2)->click();
    ProcessEvents();
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo),
              saved);
}

// A carton's amount typed over the worked one (100.25 kg at 2.35 is 235.5875, 235.59; typed 235)
// stands when the box passes its net weight and rate again; a changed rate works it again: 100.25
// kg at 2.40, 240.60.
TEST_F(LoomsPurchaseForm, ACartonAmountTypedOverStandsUntilItsWeightOrRateChanges)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    FlexGrid& grid = *form.MSHFlexGrid1;
    TypeCartonBillHead(form, QStringLiteral("Y-7"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("7001"), QString(), QStringLiteral("100.25")});
    form.txtGridTextBox->selectAll();
    TypeCells({QStringLiteral("2.35")});
    ASSERT_EQ(grid.Col(), 16);
    EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), 235.59);
    form.txtGridTextBox->selectAll();
    boxes->Answer(vbNo); // "Add Another Carton...?"
    TypeCells({QStringLiteral("235")});
    EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), 235);

    // Back over the net weight and the rate, nothing changed.
    form.SSTab1->setCurrentIndex(0);
    ClickCell(grid, 1, 14);
    Press(Qt::Key_Escape);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.Col(), 16);
    EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), 235);

    ClickCell(grid, 1, 15);
    Press(Qt::Key_Escape);
    form.txtGridTextBox->selectAll();
    TypeCells({QStringLiteral("2.4")});
    EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), 240.6);
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_PurTrn")).toDouble(), 240.6);
}

// A carton's rate keeps the three decimals it was typed with: three cartons of 25.47, 25.47 and
// 25.46 kg at 0.333 come to 8.48 each, 25.44 (at 0.33 they would make 25.22). The item's rate
// proposes 0.333, the next carton takes it, the bill saves it, and shown again, passed through
// and updated, the bill keeps it and its amounts.
TEST_F(LoomsPurchaseForm, ACartonRateTypedWithThreeDecimalsIsKeptWhereverItGoes)
{
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 0.333 WHERE Code = 2"));
    const auto stored = [this] {
        QStringList rows;
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Rate, Amount FROM tbl_PurTrn ORDER BY RowNo"), Db());
        for (; !rs.Eof(); rs.MoveNext())
            rows << QString::number(rs.Fields(0).Value().toDouble()) + u' ' +
                        QString::number(rs.Fields(1).Value().toDouble());
        return rows;
    };
    const QStringList kept = {"0.333 8.48", "0.333 8.48", "0.333 8.48"};

    frmPurchaseEntryLooms& form = Open("Pur");
    FlexGrid& grid = *form.MSHFlexGrid1;
    TypeCartonBillHead(form, QStringLiteral("Y-9"));
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("0.333"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("8001"), QString(), QStringLiteral("25.47")});
    form.txtGridTextBox->selectAll();
    TypeCells({QStringLiteral("0.333")});
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("0.333"));
    boxes->Answer(vbYes); // "Add Another Carton...?"
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // carton 8002 as proposed
    TypeCells({QString(), QStringLiteral("25.47"), QString()});
    EXPECT_EQ(grid.TextMatrix(2, 15), QStringLiteral("0.333"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // carton 8003
    TypeCells({QString(), QStringLiteral("25.46"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.TextMatrix(row, 16), QStringLiteral("8.48")) << row;
    EXPECT_EQ(form.txtBillAmtSub->text(), QStringLiteral("25.44"));
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(stored(), kept);
    EXPECT_EQ(Value(QStringLiteral("SELECT BasicAmt FROM tbl_PurMan")).toDouble(), 25.44);

    // Shown again, every rate through the box and Enter, then Update: nothing changes.
    form.Record().cmd(7)->click();
    ProcessEvents();
    form.SSTab1->setCurrentIndex(0);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid.TextMatrix(row, 15), QStringLiteral("0.333")) << row;
        ClickCell(grid, row, 15);
        Press(Qt::Key_Escape);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0.333"));
        Press(Qt::Key_Return);
        EXPECT_EQ(grid.TextMatrix(row, 15), QStringLiteral("0.333")) << row;
        EXPECT_EQ(grid.TextMatrix(row, 16), QStringLiteral("8.48")) << row;
    }
    boxes->Answer(vbYes);
    form.Record().cmd(2)->click();
    ProcessEvents();
    EXPECT_EQ(stored(), kept) << boxes->Prompts().join(u'|').toStdString();
}

// A carton rate keeps three decimals: one of four typed is refused aloud, its text left in the
// cell's box; an item's rate stored with four before the rule is proposed whole and named when
// it is passed, never rounded to another rate without a word.
TEST_F(LoomsPurchaseForm, ACartonRateOfAFourthDecimalIsRefusedAloudAndNeverRounded)
{
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 0.3335 WHERE Code = 2"));
    frmPurchaseEntryLooms& form = Open("Pur");
    FlexGrid& grid = *form.MSHFlexGrid1;
    TypeCartonBillHead(form, QStringLiteral("Y-8"));
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("0.3335"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("8001"), QString(), QStringLiteral("100.25")});
    const qsizetype mark = boxes->Prompts().size();
    Press(Qt::Key_Return); // the proposed rate passed
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Rate Cannot Have More Than 3 Decimals...")});
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0.3335"));
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("0.3335"));

    form.txtGridTextBox->selectAll();
    TypeKeys(QStringLiteral("0.1235"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().mid(mark).size(), 2);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0.1235"));

    form.txtGridTextBox->selectAll();
    TypeCells({QStringLiteral("0.333")});
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("0.333"));
    EXPECT_EQ(grid.TextMatrix(1, 16), QStringLiteral("33.38"));
}

// A cash bill's party is the cash account, which brings its own tax form as a picked party does;
// the bill is saved under it.
TEST_F(LoomsPurchaseForm, ACashBillTakesTheCashAccountsTaxForm)
{
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 7 WHERE "
                                "Code = ?"),
                 {kCash});
    frmPurchaseEntryLooms& form = Open("Pur", "Cash");
    ASSERT_EQ(form.txtPartyCode->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtSalePurTaxTypeCode->text(), QStringLiteral("7"));
    EXPECT_EQ(form.txtSalePurTaxTypeName->text(), QStringLiteral("FORM C"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("C-1"));
    Pick(form, "AgentName", kAgent);
    form.FindRecordCartonItem(QStringLiteral("2"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("6001"), QString(), QStringLiteral("25"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
        << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT AccCode FROM tbl_PurMan")).toLongLong(), kCash);
    EXPECT_EQ(Value(QStringLiteral("SELECT SalePurchaseTaxTypeCode FROM tbl_PurMan")).toLongLong(),
              7);
}

// The carton page keeps the item's stock and the totals of cheeses, gross and tare weights out of
// sight, with their captions, and works them out all the same; the pieces, net weight and amount
// totals show.
TEST_F(LoomsPurchaseForm, TheCartonPageHidesTheItemStockAndTheWeightTotalsItWorksOut)
{
    StoredBill(QStringLiteral("PUR"), QStringLiteral("S-1"), QStringLiteral("7001"));
    frmPurchaseEntryLooms& form = Open("Pur");
    const auto captionShown = [](const QLineEdit* box, const char* caption) {
        bool shown = false;
        for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>())
            shown |= label->text() == QString::fromLatin1(caption) && label->isVisible();
        return shown;
    };
    const std::pair<QLineEdit*, const char*> hidden[] = {{form.txtItmStk, "Item Stock:"},
                                                         {form.txtCheeseTot, "Cheese :"},
                                                         {form.txtGrossWtTot, "G.Wt :"},
                                                         {form.txtTareWtTot, "T.Wt :"}};
    for (const auto& [box, caption] : hidden) {
        EXPECT_FALSE(box->isVisible()) << caption;
        EXPECT_FALSE(captionShown(box, caption)) << caption;
    }
    const std::pair<QLineEdit*, const char*> shown[] = {
        {form.txtPiecesTot, "Pcs:"}, {form.txtQtyTot, "N. Wt :"}, {form.txtAmtTot, "Amt :"}};
    for (const auto& [box, caption] : shown) {
        EXPECT_TRUE(box->isVisible()) << caption;
        EXPECT_TRUE(captionShown(box, caption)) << caption;
    }
    form.Record().cmd(0)->click(); // a new bill after the stored one
    TypeCartonBillHead(form, QStringLiteral("S-2"));
    EXPECT_EQ(form.txtItmStk->text(), QStringLiteral("25.000"));
    // Remarks, pieces, denier, lot, grade, twist, carton, cheese, net weight, rate, amount.
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("7002"), QStringLiteral("12"), QStringLiteral("25"), QString()});
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    TypeCells({QString(), QStringLiteral("11"), QStringLiteral("24.5"), QString()});
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    // The weights of the cartons: their columns are not shown.
    form.MSHFlexGrid1->SetTextMatrix(1, 12, QStringLiteral("25.500"));
    form.MSHFlexGrid1->SetTextMatrix(1, 13, QStringLiteral("0.500"));
    form.MSHFlexGrid1->SetTextMatrix(2, 12, QStringLiteral("25.000"));
    form.MSHFlexGrid1->SetTextMatrix(2, 13, QStringLiteral("0.500"));
    form.Cartons().GridTotals();
    EXPECT_EQ(QStringList({form.txtCheeseTot->text(), form.txtGrossWtTot->text(),
                           form.txtTareWtTot->text(), form.txtQtyTot->text()}),
              QStringList({"23", "50.500", "1.000", "49.500"}));
    // A stored bill shown: its own totals, no item's stock.
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
    form.Record().cmd(6)->click();
    ProcessEvents();
    ASSERT_EQ(form.txtBillNo->text(), QStringLiteral("S-1"));
    EXPECT_EQ(QStringList({form.txtItmStk->text(), form.txtCheeseTot->text(),
                           form.txtGrossWtTot->text(), form.txtTareWtTot->text()}),
              QStringList({"", "12", "25.500", "0.500"}));
}

// A carton's gross and tare weights typed on the grid give its net weight in the column's own
// "#0.000", however large: a lakh of kilograms reads as its digits.
TEST_F(LoomsPurchaseForm, TheNetWeightOfTypedWeightsReadsAsItsDigits)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    TypeOneCartonBill(form, QStringLiteral("W-1"), QStringLiteral("8001"), QStringLiteral("25"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    const struct
    {
        int col;
        const char* typed;
        const char* net;
    } steps[] = {{12, "100000", "100000.000"},
                 {13, "0", "100000.000"},
                 {12, "1234567.5", "1234567.500"},
                 {13, "0.1", "1234567.400"},
                 {12, "25.3", "25.200"}};
    for (const auto& step : steps) {
        grid.SetRow(1);
        grid.SetCol(step.col);
        form.Cartons().MoveGridTextBox();
        form.txtGridTextBox->setFocus();
        form.txtGridTextBox->clear();
        TypeKeys(QString::fromLatin1(step.typed));
        Press(Qt::Key_Return);
        EXPECT_EQ(grid.TextMatrix(1, 14), QString::fromLatin1(step.net)) << step.typed;
    }
}

// The menus, the pad and the on-screen ledger open this form on its kind.
TEST_F(LoomsPurchaseForm, ReturnAndCashKindsFollowTheSelectors)
{
    frmPurchaseEntryLooms& ret = Open("ReturnPurchase", "");
    EXPECT_EQ(ret.Caption(), QStringLiteral("Return Purchase Entry"));
    EXPECT_EQ(ret.txtType->text(), QStringLiteral("RPR"));
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntryLooms& cash = Open("Pur", "Cash");
    EXPECT_EQ(cash.txtPartyCode->text(), QStringLiteral("1"));
    EXPECT_EQ(cash.txtBookCode->text(), QStringLiteral("3"));
}

// Search finds a bill number among the bills of the form's kind only: a return's number on the
// purchase forms, or a purchase's on the return form, is not there and the bill shown stays. Each
// kind has bills of serial numbers 1 and 2, so a search among the other kind's bills would show one
// of this kind.
TEST_F(LoomsPurchaseForm, SearchFindsABillNumberOfItsOwnKindOnly)
{
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"), QStringLiteral("5001"));
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-2"), QStringLiteral("5002"));
    StoredBill(QStringLiteral("RPR"), QStringLiteral("R-1"), QStringLiteral("5001"));
    StoredBill(QStringLiteral("RPR"), QStringLiteral("R-2"), QStringLiteral("5002"));
    struct Case
    {
        const char* kind;
        const char* payMode;
        const char* billNo; // found: its serial number below
        const char* srNo;
        const char* otherKinds; // a bill of the other kind
    };
    const Case cases[] = {{"Pur", "Credit", "Y-2", "2", "R-1"},
                          {"Pur", "Cash", "Y-2", "2", "R-1"},
                          {"ReturnPurchase", "", "R-2", "2", "Y-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.billNo);
        frmPurchaseEntryLooms& form = Open(c.kind, c.payMode);
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1")); // each kind's first bill
        ExpectSearch(form, *boxes, QString::fromLatin1(c.billNo), QString::fromLatin1(c.srNo),
                     QString::fromLatin1(c.otherKinds),
                     QStringLiteral("This Bill Number Does Not Exists..."));
        form.Unload();
        ProcessEvents();
    }
}

// "&Reports" on a shown bill opens the book of the form's kind: the purchase book from the credit
// and cash forms, the return purchase book from the return form.
TEST_F(LoomsPurchaseForm, ReportsOpensTheBookOfTheFormsKind)
{
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"), QStringLiteral("5001"));
    StoredBill(QStringLiteral("RPR"), QStringLiteral("R-1"), QStringLiteral("5001"));
    ExpectTheBookOfEachKind(kPurchaseBooks, [this](const char* kind, const char* payMode) -> Form& {
        return Open(kind, payMode);
    });
}

// Every way in reaches this form on its kind: the three purchase leaves, the pad's purchase button
// and a ledger row of a purchase or a return.
TEST_F(LoomsPurchaseForm, EveryOpenerShowsTheFormOnItsKind)
{
    const PurchaseBill bought = StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"), "5001");
    const PurchaseBill returned =
        StoredBill(QStringLiteral("RPR"), QStringLiteral("R-1"), QStringLiteral("5001"));
    UserRights = QStringLiteral("Write");
    mdimain& main = mdimain::Get();
    main.resize(1024, 768);
    main.show();
    DisableMainMenus();
    HideTypeMenus();
    GateMenusForOpenCompany();

    struct Case
    {
        const char* name;
        std::function<void()> open;
        const char* caption;
        const char* type;
        QString payMode; // the pay mode the opener set ("-" for none)
        QString srNo;    // the bill shown: the last of its kind, or the ledger row's
    };
    const Case cases[] = {
        {"credit leaf", [&] { main.ChooseMenu(QStringLiteral("mnuCreditPurchaseEntry")); },
         "Purchase Entry", "PUR", QStringLiteral("Credit"), QString::number(bought.SrNo)},
        {"cash leaf", [&] { main.ChooseMenu(QStringLiteral("mnuCashPurchaseEntry")); },
         "Purchase Entry", "PUR", QStringLiteral("Cash"), QString::number(bought.SrNo)},
        {"return leaf", [&] { main.ChooseMenu(QStringLiteral("mnuReturnPurchaseEntry")); },
         "Return Purchase Entry", "RPR", QString(), QString::number(returned.SrNo)},
        {"pad",
         [] {
             Form1::Get().Show();
             Click(Form1::Get(), QStringLiteral("Command1"));
         },
         "Purchase Entry", "PUR", QStringLiteral("Credit"), QString::number(bought.SrNo)},
        {"ledger row of a purchase",
         [&] {
             OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("PUR"),
                               QString::number(bought.SrNo));
         },
         "Purchase Entry", "PUR", QStringLiteral("-"), QString::number(bought.SrNo)},
        {"ledger row of a return",
         [&] {
             OpenLedgerVoucher(LedgerOpener::OnLineLedger, QStringLiteral("RPR"),
                               QString::number(returned.SrNo));
         },
         "Return Purchase Entry", "RPR", QStringLiteral("-"), QString::number(returned.SrNo)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (frmPurchaseEntryLooms::IsLoaded())
            frmPurchaseEntryLooms::Get().Unload();
        ProcessEvents();
        c.open();
        ProcessEvents();
        ASSERT_TRUE(frmPurchaseEntryLooms::IsLoaded());
        frmPurchaseEntryLooms& form = frmPurchaseEntryLooms::Get();
        EXPECT_EQ(form.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(form.txtType->text(), QString::fromLatin1(c.type));
        if (c.payMode != QLatin1String("-"))
            EXPECT_EQ(PurchasePayMode, c.payMode);
        EXPECT_EQ(form.txtSrNo->text(), c.srNo);
        EXPECT_EQ(form.txtBookCode->text(), QStringLiteral("3"));
    }
    EXPECT_TRUE(boxes->Shown().empty());
}

// The bill of entry the form proposes for the first bill is the master's type 2; a type the user
// adds to the master afterwards takes the next code, and the saved bill and the next one still
// read BILL OF ENTRY.
TEST_F(LoomsPurchaseForm, TheProposedBillOfEntryIsTheMastersType)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("BILL OF ENTRY"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Name FROM tbl_InvoiceDocumentTypeMaster WHERE Code = "
                                   "2"))
                  .toString(),
              QStringLiteral("BILL OF ENTRY"));
    TypeOneCartonBill(form, QStringLiteral("E-1"), QStringLiteral("8001"), QStringLiteral("25"));
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Value(QStringLiteral("SELECT InvDocumentTypeCode FROM tbl_PurMan")).toLongLong(), 2);

    frmInvoiceDocumentTypeMaster& docs = frmInvoiceDocumentTypeMaster::Get();
    docs.Show();
    Activate(docs);
    Type(docs, QStringLiteral("txtName"), QStringLiteral("CREDIT NOTE"));
    Click(docs, QStringLiteral("cmd(1)"));
    EXPECT_EQ(docs.txtCode->text(), QStringLiteral("3"));
    docs.Unload();
    ProcessEvents();

    Activate(form);
    form.Record().cmd(0)->click();
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("BILL OF ENTRY"));
    form.Record().FindRecord(Value(QStringLiteral("SELECT SrNo FROM tbl_PurMan")).toString());
    EXPECT_EQ(form.txtBillNo->text(), QStringLiteral("E-1"));
    EXPECT_EQ(form.txtInvDocTypeName->text(), QStringLiteral("BILL OF ENTRY"));
}

// A weaving bill holds every master it names: its accounts, its item, its tax form and its
// document type cannot be deleted while it stands, and can once it is deleted.
TEST_F(LoomsPurchaseForm, AWeavingBillHoldsTheMastersItNames)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_InvoiceDocumentTypeMaster (Code, Name) VALUES "
                                "(5, 'DEBIT NOTE')"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                "(160, 'SED PAYABLE', 6000)"));
    // Only the bill names the tax form and the party.
    Db().Execute(QStringLiteral("DELETE FROM tbl_OrderBook"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 0"));
    PurchaseBill bill;
    bill.Cartons = true;
    bill.Type = QStringLiteral("PUR");
    bill.Date = QDate::currentDate();
    for (QDate* date : {&bill.LRDt, &bill.ChlDt, &bill.OrdDt})
        *date = bill.Date;
    bill.BVno = QStringLiteral("G-1");
    bill.AccCode = kParty;
    bill.AgentCode = kAgent;
    bill.BookCode = kPurchaseBook;
    bill.InvDocumentTypeCode = 5;
    bill.SalePurchaseTaxTypeCode = 7;
    bill.Excise = {kExciseAccount, 8, 360};
    bill.ExciseSED = {160, 2, 90};
    bill.VAT = {kVatAccount, 4, 180};
    bill.VATADD = {kAVatAccount, 1, 45};
    PurchaseLine line{.ItemCode = 2, .Pieces = 1, .Rate = 180};
    line.CartonNo = QStringLiteral("6001");
    line.GrossWt = 25;
    line.Quantity = 25;
    line.Amount = 4500;
    bill.Lines = {line};
    bill.BasicAmt = 4500;
    bill.InvoiceAmt = PurchaseBillTotal(bill);
    QString message;
    ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();

    auto masters = [&](bool held) {
        const std::vector<qlonglong> accounts = {kParty, kAgent,      kPurchaseBook, kExciseAccount,
                                                 160,    kVatAccount, kAVatAccount};
        for (qlonglong account : accounts) {
            EXPECT_EQ(MasterInUse(Db(), AccountUses(), account), held) << account;
        }
        EXPECT_EQ(MasterInUse(Db(), ItemUses(), 2), held);
        EXPECT_EQ(MasterInUse(Db(), SalePurchaseTaxUses(), 7), held);
        frmInvoiceDocumentTypeMaster& docs = frmInvoiceDocumentTypeMaster::Get();
        docs.Show();
        docs.FindRecord(QStringLiteral("5"));
        boxes->Answer(vbYes);
        Click(docs, QStringLiteral("cmd(5)"));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_InvoiceDocumentTypeMaster "
                                       "WHERE Code = 5")),
                  held ? 1 : 0);
        if (held)
            EXPECT_EQ(boxes->Shown().back().prompt,
                      QStringLiteral("Deletion Denied...\r\nExists In Purchase Entry...\r\n"));
        docs.Unload(); // on type 5, or on type 2 (the one before it) once 5 is gone
    };
    masters(true);
    // The bill is deleted through its form.
    frmPurchaseEntryLooms& form = Open("Pur");
    form.Record().FindRecord(QString::number(bill.SrNo));
    ASSERT_EQ(form.txtSrNo->text(), QString::number(bill.SrNo));
    boxes->Answer(vbYes);
    form.Record().cmd(5)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 0);
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?" on the new bill
    form.Unload();
    masters(false);
}

// The order's completed quantity follows the bill through the form's save, update and delete;
// a bill whose carton has gone to a department is refused deletion with the finding.
TEST_F(LoomsPurchaseForm, TheOrderFollowsTheBillAndAnIssuedCartonHoldsIt)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, "
                                "ItemCode, TotalQty, CompletQty, Rate, OrderComplet) VALUES (2, "
                                "'YO-7', '2024-05-01', ?, 2, 1000, 100, 180, 'NO')"),
                 {kParty});
    frmPurchaseEntryLooms& form = Open("Pur");
    TypeOneCartonBill(form, QStringLiteral("O-1"), QStringLiteral("7001"), QStringLiteral("30"));
    form.txtOrdNo->setText(QStringLiteral("YO-7"));
    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1);
    EXPECT_EQ(Completed(QStringLiteral("YO-7")), 130);

    // The net weight changed on the grid and the bill updated: the order holds the new weight.
    form.MSHFlexGrid1->SetTextMatrix(1, 14, QStringLiteral("28.000"));
    form.MSHFlexGrid1->SetTextMatrix(1, 16, QStringLiteral("5040"));
    boxes->Answer(vbYes);
    form.Record().cmd(2)->click();
    ProcessEvents();
    EXPECT_EQ(Value(QStringLiteral("SELECT Quantity FROM tbl_PurTrn")).toDouble(), 28);
    EXPECT_EQ(Completed(QStringLiteral("YO-7")), 128);

    // The carton issued to a department: the bill cannot be deleted, and is refused before the
    // user is asked whether to delete it.
    Db().Execute(QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, "
                                "DeptCode) VALUES (1, ?, '7001', 1)"),
                 {QDate::currentDate()});
    const std::size_t before = boxes->Shown().size();
    form.Record().cmd(5)->click();
    ProcessEvents();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1);
    ASSERT_EQ(boxes->Shown().size(), before + 1) << boxes->Prompts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->Shown().back().prompt.startsWith(QStringLiteral("Deletion Denied...")));
    // The finding follows.
    EXPECT_GT(boxes->Shown().back().prompt.trimmed().size(),
              QStringLiteral("Deletion Denied...").size())
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(Completed(QStringLiteral("YO-7")), 128);

    Db().Execute(QStringLiteral("DELETE FROM tbl_LoomsYarnIssueEntry"));
    boxes->Answer(vbYes);
    form.Record().cmd(5)->click();
    ProcessEvents();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 0);
    EXPECT_EQ(Completed(QStringLiteral("YO-7")), 100);
}

// The item column and a return's carton column are filled from their lists only; a return's
// carton list offers the cartons still in stock and its pick moves on to the cheese.
TEST_F(LoomsPurchaseForm, ListOnlyColumnsAndTheReturnCartonList)
{
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"), QStringLiteral("8001"));
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-2"), QStringLiteral("8002"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, "
                                "DeptCode) VALUES (1, ?, '8002', 1)"),
                 {QDate::currentDate()});

    frmPurchaseEntryLooms& form = Open("ReturnPurchase", "");
    Pick(form, "PartyName", kParty);
    form.HelpForField = QStringLiteral("AgentName");
    form.JumpToNextField();
    ASSERT_EQ(form.MSHFlexGrid1->Col(), 2);
    TypeKeys(QStringLiteral("y"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Please Pressing The Enter Key...."));
    EXPECT_EQ(form.txtGridTextBox->text(), QString());

    form.FindRecordCartonItem(QStringLiteral("2"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString()});
    ASSERT_EQ(form.MSHFlexGrid1->Col(), 10);
    TypeKeys(QStringLiteral("8"));
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Please Pressing The Enter Key..."));
    EXPECT_EQ(form.txtGridTextBox->text(), QString());
    // Alt with a letter stays the form's shortcut.
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(boxes->Shown().size(), 2u);

    Press(Qt::Key_Return);
    ASSERT_TRUE(frmHelp::IsLoaded());
    EXPECT_EQ(frmHelp::Get().Caption(), QStringLiteral("Select Carton No....."));
    FlexGrid& list = Control<FlexGrid>(frmHelp::Get(), QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(list.Rows(), 2); // 8002 has gone to a department
    EXPECT_EQ(list.TextMatrix(1, 0), QStringLiteral("8001"));
    EXPECT_EQ(list.TextMatrix(1, 1), QStringLiteral("25.000"));
    PickFromHelp(QStringLiteral("8"));
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 10), QStringLiteral("8001"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 11);
    EXPECT_TRUE(form.txtGridTextBox->hasFocus());

    // A purchase bill's carton column takes typing.
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntryLooms& purchase = Open("Pur");
    purchase.Record().cmd(0)->click();
    Pick(purchase, "PartyName", kParty);
    Pick(purchase, "AgentName", kAgent);
    purchase.FindRecordCartonItem(QStringLiteral("2"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString()});
    TypeKeys(QStringLiteral("9001"));
    EXPECT_EQ(purchase.txtGridTextBox->text(), QStringLiteral("9001"));
    EXPECT_EQ(boxes->Shown().size(), 2u);
}

// The narration lists this form shares with the general purchase form fill this form; the order
// list offers the party's open orders.
TEST_F(LoomsPurchaseForm, SharedNarrationsFillThisFormAndTheOrderListThePartysOrders)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_NarrationMaster (Code, Name) VALUES (1, "
                                "'SHREE ROADWAYS')"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_OrderBook (SrNo, OrderNo, OrderDate, PartyCode, "
                                "ItemCode, TotalQty, CompletQty, Rate, OrderComplet) VALUES (2, "
                                "'YO-9', '2024-05-01', ?, 2, 1000, 0, 180, 'NO')"),
                 {kParty});
    frmPurchaseEntryLooms& form = Open("Pur");
    Pick(form, "PartyName", kParty);
    form.SSTab1->setCurrentIndex(2);
    ProcessEvents();
    Click(form, QStringLiteral("cmdNarrationTransporter"));
    PickFromHelp(QStringLiteral("SHREE"));
    EXPECT_EQ(form.txtTpt->text(), QStringLiteral("SHREE ROADWAYS"));
    form.cmdNarrationLRNo->click();
    PickFromHelp(QStringLiteral("SHREE"));
    EXPECT_EQ(form.txtLRNo->text(), QStringLiteral("SHREE ROADWAYS"));
    Click(form, QStringLiteral("cmdNarrationOrderNo"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    EXPECT_EQ(Control<FlexGrid>(frmHelp::Get(), QStringLiteral("MSHFlexGrid1")).TextMatrix(1, 0),
              QStringLiteral("ORD-1"));
    PickFromHelp(QStringLiteral("YO"));
    EXPECT_EQ(form.txtOrdNo->text(), QStringLiteral("YO-9"));
    EXPECT_TRUE(form.txtOrdNo->hasFocus());
}

// A refused Save puts the focus where its first finding is corrected: the bill number, the party,
// the first carton's item, the carton cell a line finding names, the VAT account on its page.
TEST_F(LoomsPurchaseForm, ARefusedSaveTakesTheFocusToTheBoxOfItsFirstFinding)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    auto save = [&form] {
        Focus(form, QStringLiteral("cmd(1)"));
        form.Record().cmd(1)->click();
        ProcessEvents();
    };
    save();
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    TypeKeys(QStringLiteral("Y-5"));
    save();
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Pick(form, "PartyName", kParty);
    save();
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 2);

    // A carton without its net weight: the net weight of its row.
    form.FindRecordCartonItem(QStringLiteral("2"));
    form.MSHFlexGrid1->SetTextMatrix(1, 10, QStringLiteral("3001"));
    save();
    EXPECT_TRUE(boxes->Shown().back().prompt.startsWith(
        QStringLiteral("Net Wt. Not Entered...  Row No. = 1")));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.MSHFlexGrid1->Row(), 1);
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 14);

    // A VAT amount without its account: the VAT pick, its page shown.
    form.MSHFlexGrid1->SetTextMatrix(1, 14, QStringLiteral("25.000"));
    form.MSHFlexGrid1->SetTextMatrix(1, 16, QStringLiteral("4500"));
    form.txtVATAmt->setText(QStringLiteral("100"));
    save();
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("VAT Account Not Entered...\r\n\n"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetVATName"));
    // The same words for an additional VAT without its account: its own pick.
    Pick(form, "VATName", kVatAccount);
    form.txtVATADDAmt->setText(QStringLiteral("50"));
    save();
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetVATADDName"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 0);
}

// Enter walks the tax page through both VAT amounts and the total, then the despatch page to
// Save; a VAT amount typed over the computed one moves the total, the due days the due date.
TEST_F(LoomsPurchaseForm, EnterWalksTheTaxesAndTheDespatchPageToSave)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    TypeOneCartonBill(form, QStringLiteral("E-1"), QStringLiteral("4001"), QStringLiteral("25"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtFreightAmt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtDisAmt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetVATName"));
    Pick(form, "VATName", kVatAccount);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
    TypeKeys(QStringLiteral("4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtVATAmt"));
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("180.00"));
    TypeKeys(QStringLiteral("175"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("4675.00"));

    // Each Enter from here, and where the focus lands.
    const char* const walk[] = {"cmdGetVATADDName", nullptr,    "txtVATADDAmt",
                                "txtBillAmtTot",    "txtOrdNo", "txtLRNo",
                                "dtLRDt",           "txtTpt",   "txtDueDays"};
    for (const char* expected : walk) {
        if (!expected) { // the additional VAT is typed as a rate
            Focus(form, QStringLiteral("txtVATADDPer"));
            continue;
        }
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QString::fromLatin1(expected));
    }
    EXPECT_EQ(form.SSTab1->currentIndex(), 2);
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("175.00"));
    TypeKeys(QStringLiteral("30"));
    EXPECT_EQ(form.txtDueDate->text(), FormatDate(QDate::currentDate().addDays(30)));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
}

// A bill without VAT keeps no VAT account, so the next bill is proposed the account and rate of
// the bill of the highest serial that carried VAT (4 %): not the first bill's (2 %), nor that of
// a return entered after them under serial 1 (5 %); a carton typed on it charges nothing until the
// rate box is left.
TEST_F(LoomsPurchaseForm, TheLastVatIsProposedAndChargedOnlyWhenItsRateIsLeft)
{
    const auto vat = [this](const char* billNo, int per) {
        Db().Execute(QStringLiteral("UPDATE tbl_PurMan SET VATCode = ?, VATPer = ?, VATAmt = ? "
                                    "WHERE BVno = ?"),
                     {kVatAccount, per, 45 * per, QString::fromLatin1(billNo)});
    };
    StoredBill(QStringLiteral("PUR"), QStringLiteral("V-1"), QStringLiteral("3001"));
    vat("V-1", 2);
    StoredBill(QStringLiteral("PUR"), QStringLiteral("V-2"), QStringLiteral("3002"));
    vat("V-2", 4);
    StoredBill(QStringLiteral("PUR"), QStringLiteral("V-3"), QStringLiteral("3003"));
    StoredBill(QStringLiteral("RPR"), QStringLiteral("R-1"), QStringLiteral("3001"));
    vat("R-1", 5);
    // The document type follows the bill of the highest serial, with or without VAT.
    Db().Execute(QStringLiteral("UPDATE tbl_PurMan SET InvDocumentTypeCode = 2 WHERE BVno = "
                                "'V-3'"));

    frmPurchaseEntryLooms& form = Open("Pur");
    form.Record().cmd(0)->click();
    EXPECT_EQ(form.txtInvDocTypeCode->text(), QStringLiteral("2"));
    EXPECT_EQ(form.txtVATCode->text(), QString::number(kVatAccount));
    EXPECT_EQ(form.txtVATPer->text(), QStringLiteral("4.00"));
    TypeOneCartonBill(form, QStringLiteral("V-4"), QStringLiteral("3004"), QStringLiteral("25"));
    EXPECT_EQ(form.txtBillAmtSub->text(), QStringLiteral("4500.00"));
    EXPECT_EQ(ValueOfText(form.txtVATAmt->text()), 0);
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("4500.00"));
    Focus(form, QStringLiteral("txtVATPer"));
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtVATAmt->text(), QStringLiteral("180.00"));
    EXPECT_EQ(form.txtBillAmtTot->text(), QStringLiteral("4680.00"));
}

// A minus typed into a carton's net weight or rate is refused with a message; the cell keeps
// nothing of it and the box waits for the weight again.
TEST_F(LoomsPurchaseForm, ANegativeWeightOrRateIsRefusedWithAMessage)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    TypeCartonBillHead(form, QStringLiteral("N-1"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("5001"), QString()});
    ASSERT_EQ(form.MSHFlexGrid1->Col(), 14);
    for (const auto& [col, what] : {std::pair{14, "Net Wt."}, std::pair{15, "Rate"}}) {
        SCOPED_TRACE(what);
        const size_t shown = boxes->Shown().size();
        TypeCells({QStringLiteral("-25")});
        ASSERT_EQ(boxes->Shown().size(), shown + 1);
        EXPECT_EQ(boxes->Shown().back().prompt,
                  QString::fromLatin1(what) +
                      QStringLiteral(" Cannot Be Negative...\r\n\nGoods Coming Back Are Entered "
                                     "As A Return Bill."));
        EXPECT_EQ(form.MSHFlexGrid1->Col(), col);
        EXPECT_EQ(form.txtGridTextBox->text(), QString());
        EXPECT_GE(LeadingValue(form.MSHFlexGrid1->TextMatrix(1, col)), 0);
        TypeCells({QStringLiteral("25")});
    }
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 14), QStringLiteral("25.000"));
    EXPECT_EQ(LeadingValue(form.MSHFlexGrid1->TextMatrix(1, 16)), 625);
}

// Enter on the agent list's empty search box goes on to the first carton's item, on its page.
// From the bill date by Enter alone: the party list opens, the party is picked, and the bill goes
// on to its agent; a return purchase as a purchase does, so that the next Enter opens the agents
// and not the party list again.
TEST_F(LoomsPurchaseForm, AfterThePartyAReturnGoesOnToTheAgentAsAPurchaseDoes)
{
    // The list offers the purchase parties.
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES (951, "
                                "'KRISHNA YARNS', '6000')"));
    for (const char* kind : {"Pur", "ReturnPurchase"}) {
        SCOPED_TRACE(kind);
        frmPurchaseEntryLooms& form = Open(kind, kind == std::string("Pur") ? "Credit" : "");
        Focus(form, QStringLiteral("txtBillNo"));
        TypeKeys(QStringLiteral("B1"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
        Press(Qt::Key_Return);
        ASSERT_TRUE(frmHelp::IsLoaded());
        Activate(frmHelp::Get());
        PickFromHelp(QStringLiteral("KRISHNA"));
        Activate(form);
        EXPECT_EQ(form.txtPartyCode->text(), QStringLiteral("951"));
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetAgentName"));

        Press(Qt::Key_Return);
        ASSERT_TRUE(frmHelp::IsLoaded());
        EXPECT_EQ(HelpListKey, QStringLiteral("LoomsPurchaseEntryAgentName"));
        Activate(frmHelp::Get());
        SkipInHelp();
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(LoomsPurchaseForm, SkippingTheAgentListOpensTheFirstCartonsItem)
{
    frmPurchaseEntryLooms& form = Open("ReturnPurchase", "");
    form.SSTab1->setCurrentIndex(1);
    Click(form, QStringLiteral("cmdGetAgentName"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    SkipInHelp();
    ProcessEvents();
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(form.MSHFlexGrid1->Col(), 2);
    EXPECT_TRUE(form.txtGridTextBox->hasFocus());
}

// A shown bill's cartons are reached from the keyboard: the grid shows the box, Escape gives it
// the focus. A carton issued meanwhile keeps its number; a rate changed is updated with its amount.
TEST_F(LoomsPurchaseForm, AShownBillsCartonsAreChangedFromTheKeyboard)
{
    const PurchaseBill stored =
        StoredBill(QStringLiteral("PUR"), QStringLiteral("K-1"), QStringLiteral("5101"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, "
                                "DeptCode) VALUES (1, ?, '5101', 1)"),
                 {QDate::currentDate()});
    frmPurchaseEntryLooms& form = Open("Pur");
    ASSERT_EQ(form.txtSrNo->text(), QString::number(stored.SrNo));
    EXPECT_FALSE(form.txtGridTextBox->isVisible());
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    EXPECT_TRUE(form.txtGridTextBox->isVisible());

    form.MSHFlexGrid1->SetCol(10);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(form.txtGridTextBox->hasFocus());
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("5101"));
    form.txtGridTextBox->selectAll();
    TypeKeys(QStringLiteral("5999"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("This Carton No. Already Issued / Returned"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 10), QStringLiteral("5101"));

    Press(Qt::Key_Escape);
    form.MSHFlexGrid1->SetCol(15);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(form.txtGridTextBox->hasFocus());
    form.txtGridTextBox->selectAll();
    TypeKeys(QStringLiteral("185"));
    Press(Qt::Key_Return);
    EXPECT_EQ(LeadingValue(form.MSHFlexGrid1->TextMatrix(1, 16)), 4625);
    const qsizetype mark = boxes->Shown().size();
    boxes->Answer(vbYes);
    form.Record().cmd(2)->click();
    ProcessEvents();
    // The weaving purchase asks in its own words.
    EXPECT_EQ(boxes->Prompts().mid(mark).value(0), QStringLiteral("Are you sure..?"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Rate FROM tbl_PurTrn")).toDouble(), 185);
    EXPECT_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_PurTrn")).toDouble(), 4625);
    EXPECT_EQ(Value(QStringLiteral("SELECT CartonNo FROM tbl_PurTrn")).toString(),
              QStringLiteral("5101"));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), stored.SrNo),
              (Rows{{kParty, kPurchaseBook, 0, 4625}, {kPurchaseBook, kParty, 4625, 0}}));
}

// A carton row added by a mistaken Yes is removed from the keyboard (Escape to the grid, Home to
// the line's number, Delete) and the bill is saved; a rate typed on a cell reading "0.000" replaces
// it.
TEST_F(LoomsPurchaseForm, AMistakenCartonRowIsRemovedByKeyboardAndTheBillSaved)
{
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 0 WHERE Code = 2"));
    frmPurchaseEntryLooms& form = Open("Pur");
    FlexGrid& grid = *form.MSHFlexGrid1;
    TypeCartonBillHead(form, QStringLiteral("M-1"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("1041"), QString(), QStringLiteral("25")});
    ASSERT_EQ(grid.Col(), 15);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0.000"));
    TypeCells({QStringLiteral("120")});
    EXPECT_EQ(grid.TextMatrix(1, 15), QStringLiteral("120.000"));
    EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), 3000);
    boxes->Answer(vbYes); // "Add Another Carton...?", by mistake
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.Rows(), 3);

    Press(Qt::Key_Escape);
    ASSERT_TRUE(grid.hasFocus());
    Press(Qt::Key_Home);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(form.txtGridTextBox->isVisible());
    Press(Qt::Key_Delete);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("3000.00"));

    form.Record().cmd(1)->click();
    ProcessEvents();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
        << boxes->Prompts().join(" | ").toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurTrn")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Rate FROM tbl_PurTrn")).toDouble(), 120);
}

// A carton's net weight typed and left by Tab, without Enter, is the bill's when "&Save" is
// clicked: the line's amount and the bill's total follow it, as Enter would have them. Escape
// instead takes the typed weight back: the cell, the amount and the total keep what they were,
// Escape on the grid gives the box back over the weight, and the bill is saved with it.
TEST_F(LoomsPurchaseForm, ANetWeightLeftByTabIsSavedWithItsAmountAndEscapeTakesItBack)
{
    struct Case
    {
        Qt::Key leave;
        const char* cell; // the net weight cell after leaving
        double amount;
    };
    const Case cases[] = {{Qt::Key_Tab, "30.000", 5400}, {Qt::Key_Escape, "25.000", 4500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave == Qt::Key_Tab ? "Tab" : "Escape");
        frmPurchaseEntryLooms& form = Open("Pur");
        FlexGrid& grid = *form.MSHFlexGrid1;
        TypeCartonBillHead(form, QStringLiteral("N-1"));
        TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
                   QStringLiteral("1041"), QString()});
        ASSERT_EQ(grid.Col(), 14);
        TypeKeys(QStringLiteral("25"));
        Press(Qt::Key_Return);
        ASSERT_EQ(form.txtBillAmtSub->text(), QStringLiteral("4500.00"));
        // Back on the weight (a click on it, Escape into the box), typed over.
        ClickCell(grid, 1, 14);
        Press(Qt::Key_Escape);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        TypeKeys(QStringLiteral("30"));
        Press(c.leave);
        EXPECT_EQ(grid.TextMatrix(1, 14), QString::fromLatin1(c.cell));
        EXPECT_EQ(LeadingValue(grid.TextMatrix(1, 16)), c.amount);
        EXPECT_EQ(LeadingValue(form.txtBillAmtSub->text()), c.amount);
        if (c.leave == Qt::Key_Escape) {
            EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
            Press(Qt::Key_Escape);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
            EXPECT_EQ(grid.Col(), 14);
            EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("25.000"));
        }
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan")), 1)
            << boxes->Prompts().join(" | ").toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT Quantity FROM tbl_PurTrn")).toDouble(),
                  LeadingValue(QString::fromLatin1(c.cell)));
        EXPECT_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_PurTrn")).toDouble(), c.amount);
        EXPECT_EQ(Value(QStringLiteral("SELECT InvoiceAmt FROM tbl_PurMan")).toDouble(), c.amount);
        FormHost::DestroyAll();
        ProcessEvents();
        for (const char* table : {"tbl_PurMan", "tbl_PurTrn", "tbl_TrnMan"})
            Db().Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
}

// Three cartons typed, the tax page reached by No, the carton page again: the grid takes the
// focus with the box over its current cell; Up, Page Up and Ctrl+Home stop on the first carton
// with the box along; Home then Delete removes the carton the user sees and the next one takes
// its place, the box over it; the last carton removed leaves the one above current; the amounts
// read "#0.00" before the bill is saved.
TEST_F(LoomsPurchaseForm, TheCartonBoxFollowsTheCurrentCellAndARemovedCartonLeavesALine)
{
    frmPurchaseEntryLooms& form = Open("Pur");
    FlexGrid& grid = *form.MSHFlexGrid1;
    QLineEdit& box = *form.txtGridTextBox;
    TypeCartonBillHead(form, QStringLiteral("W-5"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString(),
               QStringLiteral("1041"), QString(), QStringLiteral("32.083"), QStringLiteral("180")});
    EXPECT_EQ(grid.TextMatrix(1, 16), QStringLiteral("5774.94"));
    for (const char* weight : {"36.455", "25"}) {
        boxes->Answer(vbYes);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return); // the carton number proposed
        TypeCells({QString(), QString::fromLatin1(weight), QString()});
    }
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(grid.TextMatrix(3, 16), QStringLiteral("4500.00"));

    form.SSTab1->setCurrentIndex(0);
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), grid.CellRectInParent());
    for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_PageUp}) {
        Press(key);
        EXPECT_GE(grid.Row(), 1);
        EXPECT_EQ(box.geometry(), grid.CellRectInParent());
        EXPECT_EQ(box.text(), grid.Text());
    }
    EXPECT_EQ(grid.Row(), 1);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(box.text(), grid.Text());
    Press(Qt::Key_Escape);

    Press(Qt::Key_Home);
    ASSERT_EQ(grid.Col(), 1);
    Press(Qt::Key_Delete);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("1042"));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), grid.CellRectInParent());
    // A second Delete waits for the line's number to be chosen again.
    Press(Qt::Key_Delete);
    EXPECT_EQ(grid.Rows(), 3);

    Press(Qt::Key_Down);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("1042"));
    EXPECT_EQ(form.txtAmtTot->text(), QStringLiteral("6561.90"));
}

// Delete on the line's number of a carton that has been issued keeps the line and says why; on
// any other column it does nothing.
TEST_F(LoomsPurchaseForm, AnIssuedCartonsLineIsNotRemovedByTheDeleteKey)
{
    const PurchaseBill stored =
        StoredBill(QStringLiteral("PUR"), QStringLiteral("K-2"), QStringLiteral("5201"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_LoomsYarnIssueEntry (SrNo, IssueDate, CartonNo, "
                                "DeptCode) VALUES (1, ?, '5201', 1)"),
                 {QDate::currentDate()});
    frmPurchaseEntryLooms& form = Open("Pur");
    ASSERT_EQ(form.txtSrNo->text(), QString::number(stored.SrNo));
    FlexGrid& grid = *form.MSHFlexGrid1;
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    grid.SetCol(10);
    Press(Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("5201"));
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Prompts().join(" | ").toStdString();
    Press(Qt::Key_Home);
    ASSERT_EQ(grid.Col(), 1);
    boxes->Answer(vbOK);
    Press(Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("5201"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Deletion Denied..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Purchase Entry"));
}

// A carton goes back to its supplier on or after the day its bill brought it in: a return typed
// on the grid and dated the day before is refused with the carton and that day named, nothing
// stored, the focus on the bill date; dated the bill's own day it is saved.
TEST_F(LoomsPurchaseForm, AReturnDatedBeforeTheBillThatBroughtItsCartonIsRefused)
{
    const QDate bought = QDate::currentDate().addDays(-10);
    StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"), QStringLiteral("8001"), {}, bought);
    // A general purchase numbered as the carton's bill, dated before it, does not bring it.
    Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                "InvDocumentTypeCode) SELECT 1, 'GPR', ?, 'G-1', AccCode, "
                                "InvDocumentTypeCode FROM tbl_PurMan WHERE Type = 'PUR'"),
                 {bought.addDays(-5)});
    frmPurchaseEntryLooms& form = Open("ReturnPurchase", "");
    TypeCartonBillHead(form, QStringLiteral("R-1"));
    TypeCells({QString(), QString(), QString(), QString(), QString(), QString()});
    Press(Qt::Key_Return); // the cartons in stock
    PickFromHelp(QStringLiteral("8001"));
    TypeCells({QString(), QStringLiteral("25"), QString()});
    boxes->Answer(vbNo); // "Add Another Carton...?"
    Press(Qt::Key_Return);
    ASSERT_EQ(form.MSHFlexGrid1->TextMatrix(1, 10), QStringLiteral("8001"));

    const auto save = [&form](const QDate& date) {
        form.dtBillDt->SetValue(date);
        Focus(form, QStringLiteral("cmd(1)"));
        form.Record().cmd(1)->click();
        ProcessEvents();
    };
    const qsizetype mark = boxes->Shown().size();
    save(bought.addDays(-1));
    ASSERT_EQ(boxes->Shown().size(), std::size_t(mark + 1));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Carton No. 8001 Came In On %1. It Cannot Move Before That Date...")
                      .arg(FormatDate(bought)) +
                  QStringLiteral("\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurMan WHERE Type = 'RPR'")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_PurTrn WHERE Type = 'RPR'")), 0);

    save(bought);
    EXPECT_EQ(Value(QStringLiteral("SELECT Date FROM tbl_PurMan WHERE Type = 'RPR'")),
              QVariant(bought.toString(Qt::ISODate)))
        << boxes->Prompts().join(" | ").toStdString();
}

// A bill whose carton has already gone back to the supplier may not be dated after that day: an
// update to the day after is refused with the carton and the return's day named and the stored
// bill left as it was; dated the return's own day it is updated.
TEST_F(LoomsPurchaseForm, ABillDatedAfterItsCartonWasReturnedIsRefused)
{
    const QDate bought = QDate::currentDate().addDays(-10), returned = bought.addDays(2);
    const PurchaseBill stored = StoredBill(QStringLiteral("PUR"), QStringLiteral("Y-1"),
                                           QStringLiteral("8001"), {}, bought);
    StoredBill(QStringLiteral("RPR"), QStringLiteral("R-1"), QStringLiteral("8001"), {}, returned);
    frmPurchaseEntryLooms& form = Open("Pur");
    ASSERT_EQ(form.txtSrNo->text(), QString::number(stored.SrNo));
    // A refused update is refused before it is asked for.
    const auto update = [&form, this](const QDate& date, bool refused) {
        form.dtBillDt->SetValue(date);
        Focus(form, QStringLiteral("cmd(2)"));
        if (!refused)
            boxes->Answer(vbYes); // "Are you sure..?"
        form.Record().cmd(2)->click();
        ProcessEvents();
    };
    const auto storedRows = [this, &stored] {
        return StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR",
                          stored.SrNo);
    };
    const auto before = storedRows();
    update(returned.addDays(1), true);
    EXPECT_EQ(
        boxes->Shown().back().prompt,
        QStringLiteral("Carton No. 8001 Moved On %1. This Entry Cannot Be Dated After That...")
                .arg(FormatDate(returned)) +
            QStringLiteral("\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    EXPECT_EQ(storedRows(), before);

    update(returned, false);
    EXPECT_EQ(Value(QStringLiteral("SELECT Date FROM tbl_PurMan WHERE Type = 'PUR'")),
              QVariant(returned.toString(Qt::ISODate)))
        << boxes->Prompts().join(" | ").toStdString();
}

} // namespace
