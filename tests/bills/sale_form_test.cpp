// The sale form driven from the keyboard: credit, cash and return bills typed through the pick
// lists and line buttons, saved, changed and deleted, with the exact ledger rows they leave.
#include "SaleFixture.h"

#include "bills/invoice/frmInvoice.h"
#include "bills/purchase/PurchaseBillStore.h"
#include "bills/sale/SaleBillStore.h"
#include "bills/sale/frmSaleEntry.h"
#include "masters/MasterUses.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/frmHelp.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "vouchers/VoucherStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using Rows = std::vector<LedgerRow>;

class SaleForm : public BillFormFixture
{
protected:
    void SetUp() override
    {
        BillFormFixture::SetUp();
        AccountsYearAroundToday();
        ProfileType.clear();
        ItemWiseSaleDiscount = QStringLiteral("YES");
    }

    frmSaleEntry& Open(const char* kind)
    {
        SaleKind = QString::fromLatin1(kind);
        frmSaleEntry& form = frmSaleEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // Opens a look-up with its button and picks the row whose name begins with `name`.
    void Pick(frmSaleEntry& form, const QString& button, const QString& name)
    {
        Click(form, button);
        ASSERT_TRUE(frmHelp::IsLoaded()) << button.toStdString();
        frmHelp& help = frmHelp::Get();
        Type(help, QStringLiteral("txt1"), name);
        Focus(help, QStringLiteral("MSHFlexGrid1"));
        Press(Qt::Key_Return);
        ProcessEvents();
        Activate(form);
    }

    // Types one line from the item look-up to "Sa&ve Item Details", answering "Add Another Item?".
    // `lineDiscount`: the company gives discounts by line, and the rate is followed by their box.
    void TypeLine(frmSaleEntry& form, const QString& item, const QString& pieces,
                  const QString& qty, const QString& rate, bool another, bool lineDiscount = true)
    {
        Pick(form, QStringLiteral("cmdGetItemName"), item);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtPieces"));
        TypeKeys(pieces);
        Press(Qt::Key_Return);
        TypeKeys(qty);
        Press(Qt::Key_Return);
        TypeKeys(rate);
        Press(Qt::Key_Return);
        if (lineDiscount) {
            EXPECT_EQ(FocusedName(), QStringLiteral("txtItmDiscount"));
            Press(Qt::Key_Return);
        }
        EXPECT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
        Press(Qt::Key_Return); // remarks
        Press(Qt::Key_Return); // "Sa&ve Item Details"
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdTrnSave"));
        boxes->Answer(another ? vbYes : vbNo);
        Press(Qt::Key_Return);
    }

    QString Text(frmSaleEntry& form, const char* box)
    {
        return Control<QLineEdit>(form, QString::fromLatin1(box)).text();
    }
};

TEST_F(SaleForm, ACreditBillTypedFromTheKeyboardPostsItsLedgerRows)
{
    frmSaleEntry& form = Open("Credit");
    EXPECT_EQ(form.Caption(), QStringLiteral("Sale Entry (Credit)"));
    // The header's captions as the bill gives them.
    QStringList captions;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->isVisibleTo(&form))
            captions << label->text();
    for (const char* caption : {"Party Name :", "Agent Name :", "Book Name :", "Current Balance :"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(Text(form, "txtBookCode"), QStringLiteral("2"));
    EXPECT_TRUE(Text(form, "txtPartyCode").isEmpty());

    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("a-1"));
    EXPECT_EQ(Text(form, "txtBillNo"), QStringLiteral("A-1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    EXPECT_EQ(Text(form, "txtPartyCode"), QStringLiteral("101"));
    EXPECT_EQ(Text(form, "txtPartyName"), QStringLiteral("RAMA TEXTILES"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));

    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("4"), QStringLiteral("10"),
             QStringLiteral("100"), true);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdTrnNew"));
    Press(Qt::Key_Return); // "Ne&w Item Details"
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("YARN"), QStringLiteral("1"), QStringLiteral("2.5"),
             QStringLiteral("10"), false);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
    // The totals read as the columns they add up, and the sub-total as the amounts beside it.
    EXPECT_EQ(Text(form, "txtAmtTot"), QStringLiteral("1025.00"));
    EXPECT_EQ(Text(form, "txtQtyTot"), QStringLiteral("12.500"));
    EXPECT_EQ(Text(form, "txtPiecesTot"), QStringLiteral("5"));
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("1025.00"));

    // VAT 4 % on account 150; the total follows.
    form.SSTab1->setCurrentIndex(1);
    Pick(form, QStringLiteral("cmdGetExcName"), QStringLiteral("VAT"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
    TypeKeys(QStringLiteral("4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("41.00"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1066.00"));

    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1), (Rows{{kParty, kSaleBook, 1066, 0},
                                                      {kSaleBook, kParty, 0, 1025},
                                                      {kVatAccount, kParty, 0, 41}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalTrn WHERE Type = 'SAL' AND SrNo = "
                                   "1")),
              2);
    EXPECT_EQ(Value(QStringLiteral("SELECT BVno FROM tbl_SalMan")).toString(),
              QStringLiteral("A-1"));
    EXPECT_TRUE(form.cmd(0)->isEnabled());
    EXPECT_FALSE(form.cmd(1)->isEnabled());
    EXPECT_TRUE(form.cmdInvoice->isEnabled());
    EXPECT_EQ(Text(form, "txtAgentCurBal"), QString()) << "the bill names no agent";
}

// The quantity total is the sum of the lines to the last gram, on the form as on the invoice:
// 123456.789 and 0.001 m make 123456.790 (not 123456.789), and with 2345678.120 m more they make
// 2469134.910 (not 2469134.750).
TEST_F(SaleForm, TheQuantityTotalIsTheSumOfTheLinesOnTheFormAndTheInvoice)
{
    ReadyToPrint(Home(), QStringLiteral("SALES"));
    frmSaleEntry& form = Open("Credit");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("Q-1"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    const struct
    {
        const char* qty;
        const char* total;
    } lines[] = {
        {"123456.789", "123456.789"}, {"0.001", "123456.790"}, {"2345678.12", "2469134.910"}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.qty);
        if (&line != lines)
            Click(form, QStringLiteral("cmdTrnNew"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QString::fromLatin1(line.qty),
                 QStringLiteral("1"), false);
        EXPECT_EQ(Text(form, "txtQtyTot"), QString::fromLatin1(line.total));
    }
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"))
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT sum(Quantity) FROM tbl_SalTrn")).toDouble(),
                     2469134.91);

    Click(form, QStringLiteral("cmdInvoice"));
    ASSERT_TRUE(frmInvoice::IsLoaded());
    const LaidOutReport* report = frmInvoice::Get().CrystalReport1->LastReport();
    ASSERT_NE(report, nullptr);
    const QStringList page = report->PageText(0);
    EXPECT_TRUE(page.contains(QStringLiteral("2469134.910"))) << page.join(u'\n').toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("2469134.750")));
}

// The item's stock counts every movement, each to the gram, as the item ledger and the stock
// carried to the next year count them: the poplin's opening 50.5 m, 1000 m bought, 20.125 m on a
// general purchase, 100.25 m returned to the supplier, 1002.5 m sold and 3.371 m returned by a
// buyer leave -28.754 (each movement left out, or counted the wrong way, shows another figure; a
// whole-number stock shows -29). The yarn's own purchase counts only for the yarn. Shown on the
// item picked and again on its line in the grid.
TEST_F(SaleForm, TheItemStockCountsEveryMovementToTheGram)
{
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET OpQuantity = 50.5 WHERE Code = 1"));
    QString message;
    auto buy = [&](const char* type, const char* billNo, qlonglong item, double quantity) {
        PurchaseBill bill = OneLinePurchase(QString::fromLatin1(type), QString::fromLatin1(billNo),
                                            kParty2, item, quantity, 20);
        ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << type << message.toStdString();
    };
    auto sell = [&](const char* type, const char* billNo, double quantity) {
        SaleBill bill =
            Bill(QString::fromLatin1(billNo), {Line(quantity, 30)}, QString::fromLatin1(type));
        bill.Date = QDate::currentDate();
        bill.BasicAmt = bill.InvoiceAmt = bill.Lines.front().Amount;
        ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << type << message.toStdString();
    };
    buy("PUR", "P-1", 1, 1000);
    buy("GPR", "G-1", 1, 20.125);
    buy("RPR", "R-1", 1, 100.25);
    buy("PUR", "P-2", 2, 7);
    sell("SAL", "S-1", 1002.5);
    sell("RSL", "SR-1", 3.371);

    frmSaleEntry& form = Open("Credit");
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    EXPECT_EQ(Text(form, "txtItmStk"), QStringLiteral("-28.754"));

    Click(form, QStringLiteral("cmd(8)")); // the stored sale
    ASSERT_EQ(Text(form, "txtBillNo"), QStringLiteral("S-1"));
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(Text(form, "txtItmStk"), QStringLiteral("-28.754"));
}

// The amounts of a bill build on each other: the discount on the sub-total with the freight, VAT
// and additional VAT on the sub-total less the discount (with the freight where the company counts
// it). A line of 10 x 100 with freight 100, discount 10 % (110.00), VAT 5 % and additional VAT
// 1 %; then a second line of 5 x 100: every amount that follows its rate moves with the line, each
// worked on the others as they now stand (the discount 160.00 before the VAT on 1340 or 1440).
// Where the company types the discount and VAT as amounts (and gives no discount by line), those
// stand through the line and only the additional VAT follows. The stored VAT base is the one the
// VAT was worked on.
TEST_F(SaleForm, EveryAmountFollowsTheLinesWorkedOnTheAmountsBeforeIt)
{
    struct Case
    {
        const char* name;
        const char* vatWithFreight; // VatCountWithFreight
        const char* byRates;        // SaleExcSTDisOnPer
        const char* lineDiscounts;  // ItemWiseSaleDiscount
        double dis1, vat1, avat1, total1;
        double dis2, vat2, avat2, total2, vatBase2;
    };
    const Case cases[] = {
        // 10 % of 1100 is 110; 5 % of 890 is 44.50: 44.00; 1 % 8.90: 9.00. Then 10 % of 1600
        // is 160; 5 % of 1340 is 67.00, 1 % 13.40: 13.00.
        {"FreightOutOfVat", "NO", "YES", "YES", 110, 44, 9, 1043, 160, 67, 13, 1520, 1340},
        // 5 % of 990 is 49.50: 50.00; 1 % 9.90: 10.00. Then 5 % of 1440 is 72.00, 1 % 14.40.
        {"FreightInVat", "YES", "YES", "YES", 110, 50, 10, 1050, 160, 72, 14, 1526, 1440},
        // Discount 110 and VAT 44 typed; 1 % of 890 and then of 1390: 9.00 and 14.00.
        {"AmountsTyped", "NO", "NO", "NO", 110, 44, 9, 1043, 110, 44, 14, 1548, 1390},
    };
    // The party sells under a tax form of its own.
    Db().Execute(QStringLiteral("INSERT INTO tbl_SalePurchaseTaxMaster (Code, Name, SalePer, "
                                "PurchasePer) VALUES (3, 'VAT 5%', 5, 5)"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 3 WHERE "
                                "Code = ?"),
                 {kParty});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VatCountWithFreight = QString::fromLatin1(c.vatWithFreight);
        SaleExcSTDisOnPer = QString::fromLatin1(c.byRates);
        ItemWiseSaleDiscount = QString::fromLatin1(c.lineDiscounts);
        const bool byRates = SaleExcSTDisOnPer != QLatin1String("NO");
        const bool lineDiscounts = ItemWiseSaleDiscount != QLatin1String("NO");
        frmSaleEntry& form = Open("Credit");
        if (!Text(form, "txtSrNo").isEmpty())
            Click(form, QStringLiteral("cmd(0)"));
        Type(form, QStringLiteral("txtBillNo"), QString::number(&c - cases + 1));
        Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
        EXPECT_EQ(Text(form, "txtSalePurTaxTypeName"), QStringLiteral("VAT 5%"));
        Pick(form, QStringLiteral("cmdGetAgentName"), QStringLiteral("GOPAL"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
                 QStringLiteral("100"), false, lineDiscounts);

        form.SSTab1->setCurrentIndex(1);
        Type(form, QStringLiteral("txtFreightAmt"), QStringLiteral("100"));
        if (byRates) {
            Press(Qt::Key_Return);
            ASSERT_EQ(FocusedName(), QStringLiteral("txtDisPer"));
            TypeKeys(QStringLiteral("10"));
            Press(Qt::Key_Return);
        } else {
            // The rates of the discount and VAT are not for typing: their amounts are.
            EXPECT_FALSE(form.txtDisPer->isEnabled());
            EXPECT_FALSE(form.txtVATPer->isEnabled());
            Type(form, QStringLiteral("txtDisAmt"), QStringLiteral("110"));
        }
        Pick(form, QStringLiteral("cmdGetExcName"), QStringLiteral("VAT"));
        if (byRates) {
            ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
            TypeKeys(QStringLiteral("5"));
            Press(Qt::Key_Return);
        } else {
            Type(form, QStringLiteral("txtVATAmt"), QStringLiteral("44"));
        }
        Pick(form, QStringLiteral("cmdGetAExcName"), QStringLiteral("ADDL"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATADDPer"));
        TypeKeys(QStringLiteral("1"));
        Press(Qt::Key_Return);
        const auto amounts = [&] {
            return QStringList{Text(form, "txtDisAmt"), Text(form, "txtVATAmt"),
                               Text(form, "txtVATADDAmt"), Text(form, "txtBillAmtTot")};
        };
        EXPECT_EQ(amounts(), (QStringList{MoneyText(c.dis1), MoneyText(c.vat1), MoneyText(c.avat1),
                                          MoneyText(c.total1)}));

        form.SSTab1->setCurrentIndex(0);
        Click(form, QStringLiteral("cmdTrnNew"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("5"),
                 QStringLiteral("100"), false, lineDiscounts);
        EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("1500.00"));
        EXPECT_EQ(amounts(), (QStringList{MoneyText(c.dis2), MoneyText(c.vat2), MoneyText(c.avat2),
                                          MoneyText(c.total2)}));

        Click(form, QStringLiteral("cmd(1)"));
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Ledger(QStringLiteral("SAL"), srNo),
                  (Rows{{kParty, kSaleBook, c.total2, 0},
                        {kSaleBook, kParty, 0, c.total2 - c.vat2 - c.avat2},
                        {kVatAccount, kParty, 0, c.vat2},
                        {kAVatAccount, kParty, 0, c.avat2}}));
        EXPECT_EQ(Value(QStringLiteral("SELECT VATBaseAmt FROM tbl_SalMan WHERE Type = 'SAL' AND "
                                       "SrNo = ?"),
                        {srNo})
                      .toDouble(),
                  c.vatBase2);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A new bill takes its proposals from the bill of the highest serial of either kind: the number
// after its number, its VAT accounts and rates; and, where the agent follows the party's last
// bill, the agent of that party's bill of the highest serial. The bills were entered in an order
// of their own, and the last entered (a return), the latest dated, the highest bill number, the
// lowest serial and, for the agent, another party's later bill each give another figure.
TEST_F(SaleForm, ANewBillProposesFromTheBillOfTheHighestSerial)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                                "(104, 'HARI AGENCY', '6000'), (105, 'MOHAN AGENCY', '6000')"));
    Db().Execute(QStringLiteral("INSERT INTO tbl_TrnMan (Type, AccCode, Damt, Camt) VALUES "
                                "('ZZZ', 104, 0, 0), ('ZZZ', 105, 0, 0)"));
    struct Stored
    {
        const char* type;
        const char* billNo;
        int daysAgo;
        qlonglong party;
        qlonglong agent;
        double vatPer; // on account 150; 5 % also brings 1 % on 151
    };
    // In the order entered: SAL 1, 2 and 3, then RSL 1.
    const Stored bills[] = {
        {"SAL", "60", 1, kParty, kAgent, 4}, // the highest number
        {"SAL", "8", 3, kParty, 104, 0},     // RAMA's highest serial
        {"SAL", "21", 2, kParty2, 105, 5},   // the highest serial
        {"RSL", "35", 0, kParty, kAgent, 2}, // entered last, the latest date
    };
    for (const Stored& b : bills) {
        SaleBill bill =
            Bill(QString::fromLatin1(b.billNo), {Line(10, 100)}, QString::fromLatin1(b.type));
        bill.Date = QDate::currentDate().addDays(-b.daysAgo);
        bill.AccCode = b.party;
        bill.AgentCode = b.agent;
        bill.BasicAmt = 1000;
        if (b.vatPer != 0)
            bill.VAT = {kVatAccount, b.vatPer, 10 * b.vatPer};
        if (b.vatPer == 5)
            bill.VATADD = {kAVatAccount, 1, 10};
        bill.InvoiceAmt = 1000 + bill.VAT.Amt + bill.VATADD.Amt;
        QString message;
        ASSERT_TRUE(SaveSaleBill(Db(), bill, message)) << b.billNo << message.toStdString();
    }
    ProfileType = QStringLiteral("Vorath Textiles"); // the agent follows the party's last bill

    frmSaleEntry& form = Open("Credit");
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(Text(form, "txtBillNo"), QStringLiteral("22"));
    EXPECT_EQ(Text(form, "txtVATCode"), QString::number(kVatAccount));
    EXPECT_EQ(Text(form, "txtVATPer"), QStringLiteral("5.00"));
    EXPECT_EQ(Text(form, "txtVATADDCode"), QString::number(kAVatAccount));
    EXPECT_EQ(Text(form, "txtVATADDPer"), QStringLiteral("1.00"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    EXPECT_EQ(Text(form, "txtAgentCode"), QStringLiteral("104"));
    EXPECT_EQ(Text(form, "txtAgentName"), QStringLiteral("HARI AGENCY"));
}

// After a bill charged OUTPUT VAT 5 % on account 150 and additional VAT 1 % on 151, SITA (tax form
// 0 %) and RAMA (5 %) buy. Each new bill proposes both accounts and rates but charges neither until
// the user chooses its rate: SITA's bill is saved at 9000 without VAT and stays so when its line
// changes; RAMA's VAT rate is chosen by leaving its box (450), and from then on the VAT follows
// the lines, while the additional VAT, never chosen, stays off the bill.
TEST_F(SaleForm, AProposedVatRateChargesNothingUntilTheUserChoosesIt)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_SalePurchaseTaxMaster (Code, Name, SalePer, "
                                "PurchasePer) VALUES (2, 'VAT 0%', 0, 0), (3, 'VAT 5%', 5, 5)"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 2 WHERE "
                                "Code = ?"),
                 {kParty2});
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 3 WHERE "
                                "Code = ?"),
                 {kParty});
    SaleBill taxed = Bill(QStringLiteral("1"), {Line(10, 100)});
    taxed.Date = QDate::currentDate();
    taxed.VAT = {kVatAccount, 5, 50};
    taxed.VATADD = {kAVatAccount, 1, 10};
    taxed.BasicAmt = 1000;
    taxed.InvoiceAmt = 1060;
    QString message;
    ASSERT_TRUE(SaveSaleBill(Db(), taxed, message)) << message.toStdString();

    frmSaleEntry& form = Open("Credit");
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(Text(form, "txtVATCode"), QString::number(kVatAccount));
    EXPECT_EQ(Text(form, "txtVATPer"), QStringLiteral("5.00"));
    EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
    EXPECT_EQ(Text(form, "txtVATADDCode"), QString::number(kAVatAccount));
    EXPECT_EQ(Text(form, "txtVATADDPer"), QStringLiteral("1.00"));
    EXPECT_EQ(ValueOfText(Text(form, "txtVATADDAmt")), 0);
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("2"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    EXPECT_EQ(Text(form, "txtSalePurTaxTypeName"), QStringLiteral("VAT 0%"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
             QStringLiteral("900"), false);
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("9000.00"));
    EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("9000.00"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 2),
              (Rows{{kParty2, kSaleBook, 9000, 0}, {kSaleBook, kParty2, 0, 9000}}));
    // Shown again, its line doubled: still no VAT.
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    Type(form, QStringLiteral("txtQty"), QStringLiteral("20"));
    Focus(form, QStringLiteral("txtRate"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("18000.00"));
    EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
    EXPECT_EQ(ValueOfText(Text(form, "txtVATADDAmt")), 0);
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("18000.00"));

    // SITA's bill keeps no VAT account; RAMA's is proposed the one of the last bill with VAT, and
    // the user passes through the rate box to choose it.
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(Text(form, "txtVATCode"), QString::number(kVatAccount));
    EXPECT_EQ(Text(form, "txtVATName"), QStringLiteral("VAT PAYABLE"));
    EXPECT_EQ(Text(form, "txtVATPer"), QStringLiteral("5.00"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("3"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
             QStringLiteral("900"), false);
    EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
    form.SSTab1->setCurrentIndex(1);
    Focus(form, QStringLiteral("txtVATPer"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("450.00"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("9450.00"));
    form.SSTab1->setCurrentIndex(0);
    Click(form, QStringLiteral("cmdTrnNew"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("1"),
             QStringLiteral("100"), false);
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("455.00"));
    EXPECT_EQ(ValueOfText(Text(form, "txtVATADDAmt")), 0);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 3), (Rows{{kParty, kSaleBook, 9555, 0},
                                                      {kSaleBook, kParty, 0, 9100},
                                                      {kVatAccount, kParty, 0, 455}}));
}

// What the user types over an amount worked out from its rate stands, on each kind of sale bill:
// 10 x 100 with a 2 % discount (20.00) typed over as 25 is a bill of 975.00; VAT 5 % typed over as
// 0 takes its account off the bill. A second line, freight and add/less move the additional VAT,
// which follows its rate, and the total, never the typed discount; leaving the discount rate box
// makes the discount follow its rate again (27.00) until it is typed over once more. The bill
// opened again keeps the typed discount through a changed line and an update.
TEST_F(SaleForm, AnAmountTypedOverItsRateStandsAndTheTotalFollowsIt)
{
    struct Kind
    {
        const char* kind;
        const char* type;
        qlonglong party;
        bool isReturn;
    };
    for (const Kind& k : {Kind{"Credit", "SAL", kParty, false}, Kind{"Cash", "SAL", kCash, false},
                          Kind{"ReturnSales", "RSL", kParty, true}}) {
        SCOPED_TRACE(k.kind);
        frmSaleEntry& form = Open(k.kind);
        if (!Text(form, "txtSrNo").isEmpty())
            Click(form, QStringLiteral("cmd(0)"));
        Type(form, QStringLiteral("txtBillNo"), QString::fromLatin1(k.kind).left(2));
        if (k.party != kCash)
            Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
                 QStringLiteral("100"), false);

        form.SSTab1->setCurrentIndex(1);
        Focus(form, QStringLiteral("txtDisPer"));
        TypeKeys(QStringLiteral("2"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtDisAmt"));
        EXPECT_EQ(Text(form, "txtDisAmt"), QStringLiteral("20.00"));
        TypeKeys(QStringLiteral("25"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtDisAmt"), QStringLiteral("25.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("975.00"));

        // VAT 5 % of 975 is 48.75, 49.00; typed over as 0 it leaves no VAT account.
        Pick(form, QStringLiteral("cmdGetExcName"), QStringLiteral("VAT"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
        TypeKeys(QStringLiteral("5"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATAmt"));
        EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("49.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1024.00"));
        TypeKeys(QStringLiteral("0"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("0.00"));
        EXPECT_EQ(ValueOfText(Text(form, "txtVATCode")), 0);
        EXPECT_EQ(Text(form, "txtVATName"), QString());
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("975.00"));
        // Additional VAT 1 % of 975 is 9.75, 10.00, and follows its rate.
        Pick(form, QStringLiteral("cmdGetAExcName"), QStringLiteral("ADDL"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATADDPer"));
        TypeKeys(QStringLiteral("1"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("10.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("985.00"));

        // A line of 300, freight 40 and add/less 100: the discount stands (its rate would give
        // 26.80, 27.00), the additional VAT follows: 1 % of 1300 - 25 + 100 is 13.75, 14.00.
        form.SSTab1->setCurrentIndex(0);
        Click(form, QStringLiteral("cmdTrnNew"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("300"), false);
        form.SSTab1->setCurrentIndex(1);
        Type(form, QStringLiteral("txtFreightAmt"), QStringLiteral("40"));
        Type(form, QStringLiteral("txtAddLess"), QStringLiteral("100"));
        Focus(form, QStringLiteral("txtVATADDPer"));
        EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("1300.00"));
        EXPECT_EQ(Text(form, "txtDisAmt"), QStringLiteral("25.00"));
        EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
        EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("14.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1429.00"));

        // Leaving the discount rate again: the discount is its rate's, until typed over again.
        Focus(form, QStringLiteral("txtDisPer"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtDisAmt"), QStringLiteral("27.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1427.00"));
        TypeKeys(QStringLiteral("25"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1429.00"));

        Click(form, QStringLiteral("cmd(1)"));
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        const QString type = QString::fromLatin1(k.type);
        auto stored = [&] {
            return FirstRow(Db(),
                            QStringLiteral("SELECT DisPer, DisAmt, VATCode, VATAmt, VATADDCode, "
                                           "VATADDAmt, FreightAmt, AddLess, BasicAmt, InvoiceAmt "
                                           "FROM tbl_SalMan WHERE Type = ? AND SrNo = ?"),
                            {type, srNo})
                .value_or(QVariantMap());
        };
        auto ledger = [&](double total, double avat) {
            const double book = total - avat;
            return k.isReturn ? Rows{{k.party, kSaleBook, 0, total},
                                     {kSaleBook, k.party, book, 0},
                                     {kAVatAccount, k.party, avat, 0}}
                              : Rows{{k.party, kSaleBook, total, 0},
                                     {kSaleBook, k.party, 0, book},
                                     {kAVatAccount, k.party, 0, avat}};
        };
        EXPECT_EQ(stored(), (QVariantMap{{"DisPer", 2.0},
                                         {"DisAmt", 25.0},
                                         {"VATCode", 0},
                                         {"VATAmt", 0.0},
                                         {"VATADDCode", kAVatAccount},
                                         {"VATADDAmt", 14.0},
                                         {"FreightAmt", 40.0},
                                         {"AddLess", 100.0},
                                         {"BasicAmt", 1300.0},
                                         {"InvoiceAmt", 1429.0}}));
        EXPECT_EQ(Ledger(type, srNo), ledger(1429, 14));

        // Opened again, its second line 2 x 300: the typed discount stands; the additional VAT
        // follows: 1 % of 1600 - 25 + 100 is 16.75, 17.00.
        FormHost::DestroyAll();
        ProcessEvents();
        frmSaleEntry& again = Open(k.kind);
        Click(again, QStringLiteral("cmd(8)"));
        ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
        EXPECT_EQ(Text(again, "txtDisAmt"), QStringLiteral("25.00"));
        ClickCell(*again.MSHFlexGrid1, 2, 2);
        Type(again, QStringLiteral("txtQty"), QStringLiteral("2"));
        Focus(again, QStringLiteral("txtRate"));
        Click(again, QStringLiteral("cmdTrnUpdate"));
        EXPECT_EQ(Text(again, "txtDisAmt"), QStringLiteral("25.00"));
        EXPECT_EQ(Text(again, "txtVATADDAmt"), QStringLiteral("17.00"));
        EXPECT_EQ(Text(again, "txtBillAmtTot"), QStringLiteral("1732.00"));
        boxes->Answer(vbYes);
        Click(again, QStringLiteral("cmd(2)"));
        QVariantMap updated = stored();
        EXPECT_EQ(updated.value(QStringLiteral("DisAmt")).toDouble(), 25);
        EXPECT_EQ(updated.value(QStringLiteral("VATADDAmt")).toDouble(), 17);
        EXPECT_EQ(updated.value(QStringLiteral("InvoiceAmt")).toDouble(), 1732);
        EXPECT_EQ(Ledger(type, srNo), ledger(1732, 17));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A bill typed from the keyboard with a value of its own in every date and amount box is stored
// with each, shows each when the form is opened on it again, and an update without a change
// rewrites the very same header, lines and ledger rows.
TEST_F(SaleForm, EveryDateAndAmountOfABillSurvivesSaveReopenAndUpdate)
{
    const QDate billDate = QDate::currentDate().addDays(-9);
    frmSaleEntry& form = Open("Credit");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("RT-9"));
    const std::vector<BillDate> dates = ChooseBillDates(form, billDate);
    form.SSTab1->setCurrentIndex(0);
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    Pick(form, QStringLiteral("cmdGetAgentName"), QStringLiteral("GOPAL"));
    // 12.5 x 80.25 less 2 % is 983.0625: 983.06; then 7 x 45.
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    for (const char* typed : {"4", "12.5", "80.25", "2"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("983.06"));
    Press(Qt::Key_Return); // remarks
    Press(Qt::Key_Return); // "Sa&ve Item Details"
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // "Ne&w Item Details"
    TypeLine(form, QStringLiteral("YARN"), QStringLiteral("3"), QStringLiteral("7"),
             QStringLiteral("45"), false);
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("1298.06"));

    // Freight 35.50; discount 1.5 % (20.00) typed over as 18.75; add/less -3.25; VAT 5 % (64.00)
    // typed over as 63.50; additional VAT 1 %: 12.76, 13.00.
    form.SSTab1->setCurrentIndex(1);
    const std::pair<const char*, const char*> charges[] = {{"txtFreightAmt", "35.5"},
                                                           {"txtDisPer", "1.5"},
                                                           {"txtDisAmt", "18.75"},
                                                           {"txtAddLess", "3.25"}};
    for (const auto& [box, value] : charges)
        Type(form, QString::fromLatin1(box), QString::fromLatin1(value));
    Press(Qt::Key_Home); // a lone minus is no number: the sign goes before the amount typed
    TypeKeys(QStringLiteral("-"));
    Pick(form, QStringLiteral("cmdGetExcName"), QStringLiteral("VAT"));
    TypeKeys(QStringLiteral("5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("64.00"));
    TypeKeys(QStringLiteral("63.5"));
    Press(Qt::Key_Return);
    Pick(form, QStringLiteral("cmdGetAExcName"), QStringLiteral("ADDL"));
    TypeKeys(QStringLiteral("1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("13.00"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1388.00"));

    form.SSTab1->setCurrentIndex(2);
    Type(form, QStringLiteral("txtOrdNo"), QStringLiteral("PO-9"));
    Type(form, QStringLiteral("txtLRNo"), QStringLiteral("LR-4"));
    Type(form, QStringLiteral("txtDueDays"), QStringLiteral("21"));
    Click(form, QStringLiteral("cmd(1)"));
    const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
    ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();

    const QList<QVariantMap> saved =
        StoredRows(QStringLiteral("tbl_SalMan"), QStringLiteral("tbl_SalTrn"), "SAL", srNo);
    // The header, two lines, and the party, book, VAT and additional VAT rows.
    ASSERT_EQ(saved.size(), 7);
    ExpectDatesStored(saved[0], dates);
    EXPECT_EQ(Columns(saved[0], {"DueDays", "FreightAmt", "DisPer", "DisAmt", "AddLess", "VATPer",
                                 "VATAmt", "VATADDPer", "VATADDAmt", "BasicAmt", "InvoiceAmt"}),
              (QVariantMap{{"DueDays", 21},
                           {"FreightAmt", 35.5},
                           {"DisPer", 1.5},
                           {"DisAmt", 18.75},
                           {"AddLess", -3.25},
                           {"VATPer", 5.0},
                           {"VATAmt", 63.5},
                           {"VATADDPer", 1.0},
                           {"VATADDAmt", 13.0},
                           {"BasicAmt", 1298.06},
                           {"InvoiceAmt", 1388.0}}));
    auto line = [](const QVariantMap& row) {
        return QVariantList{row.value("Pieces"), row.value("Quantity"), row.value("Rate"),
                            row.value("ItemDiscount"), row.value("Amount")};
    };
    EXPECT_EQ(line(saved[1]), (QVariantList{4, 12.5, 80.25, 2, 983.06}));
    EXPECT_EQ(line(saved[2]), (QVariantList{3, 7, 45, 0, 315}));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), srNo), (Rows{{kParty, kSaleBook, 1388, 0},
                                                         {kSaleBook, kParty, 0, 1311.5},
                                                         {kVatAccount, kParty, 0, 63.5},
                                                         {kAVatAccount, kParty, 0, 13}}));

    // In the same sitting, "&Update" at once stores the bill as the save did.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_SalMan"), QStringLiteral("tbl_SalTrn"), "SAL", srNo),
              saved)
        << boxes->Prompts().join(u'|').toStdString();

    // Opened again on the bill, every box shows what was typed.
    FormHost::DestroyAll();
    ProcessEvents();
    frmSaleEntry& again = Open("Credit");
    ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
    ExpectDatesShown(again, dates);
    EXPECT_EQ(Text(again, "txtDueDate"), FormatDate(billDate.addDays(21)));
    QStringList shown;
    for (const char* box :
         {"txtDueDays", "txtFreightAmt", "txtDisPer", "txtDisAmt", "txtAddLess", "txtVATPer",
          "txtVATAmt", "txtVATADDPer", "txtVATADDAmt", "txtBillAmtTot"})
        shown << Text(again, box);
    EXPECT_EQ(shown, (QStringList{"21", "35.50", "1.50", "18.75", "-3.25", "5.00", "63.50", "1.00",
                                  "13.00", "1388.00"}));
    QStringList cells;
    for (int col : {4, 5, 6, 9, 7})
        cells << again.MSHFlexGrid1->TextMatrix(1, col);
    EXPECT_EQ(cells, (QStringList{"4", "12.500", "80.250", "2.00", "983.06"}));

    // Updated as it stands: the same rows.
    boxes->Answer(vbYes);
    Click(again, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_SalMan"), QStringLiteral("tbl_SalTrn"), "SAL", srNo),
              saved);
}

// A minus typed or pasted into a line's pieces, quantity, rate or amount is refused with a message
// and leaves the box empty: a line never sells 5 where -5 was meant. Returns have their own bills.
TEST_F(SaleForm, ANegativeLineNumberIsRefusedWithAMessage)
{
    frmSaleEntry& form = Open("Credit");
    ExpectNegativeLineNumbersRefused(form, *boxes, QStringLiteral("Sale Entry (Items)"));
    // The line discount, a percentage, only loses its sign as before.
    Focus(form, QStringLiteral("txtItmDiscount"));
    TypeKeys(QStringLiteral("-5"));
    EXPECT_EQ(Text(form, "txtItmDiscount"), QStringLiteral("5"));
}

// Every party deals under a tax form with a sale-tax rate. The sales-tax boxes are not shown, so
// the rate must not reach the bill: each kind of sale saves with the party and book rows alone.
// The line, 165.5 x 27.31 = 4519.805, ends in half a paisa and goes up to 4519.81 and 4520.
TEST_F(SaleForm, ATaxedPartysCreditCashAndReturnSalesSaveWithoutAHiddenSalesTax)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_SalePurchaseTaxMaster (Code, Name, SalePer, "
                                "PurchasePer) VALUES (2, 'CST 2%', 2, 2)"));
    Db().Execute(QStringLiteral("UPDATE tbl_SalePurchaseTaxMaster SET SalePer = 4 WHERE Code = 1"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 2"));
    Db().Execute(QStringLiteral("UPDATE tbl_AccountMaster SET SalePurchaseTaxCode = 1 WHERE "
                                "Code = 1"));
    struct Kind
    {
        const char* kind;
        const char* type;
        qlonglong party;
        double partyDebit, partyCredit;
    };
    for (const Kind& k :
         {Kind{"Credit", "SAL", kParty, 4520, 0}, Kind{"Cash", "SAL", kCash, 4520, 0},
          Kind{"ReturnSales", "RSL", kParty, 0, 4520}}) {
        SCOPED_TRACE(k.kind);
        frmSaleEntry& form = Open(k.kind);
        if (!Text(form, "txtSrNo").isEmpty())
            Click(form, QStringLiteral("cmd(0)"));
        Type(form, QStringLiteral("txtBillNo"), QString::fromLatin1(k.kind).left(2));
        if (k.party != kCash) {
            Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
            EXPECT_EQ(Text(form, "txtSalePurTaxTypeName"), QStringLiteral("CST 2%"));
        }
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("165.5"),
                 QStringLiteral("27.31"), false);
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("4520.00"));
        EXPECT_EQ(ValueOfText(Text(form, "txtStAmt")), 0);
        const qlonglong before = boxes->Shown().size();
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(qlonglong(boxes->Shown().size()), before)
            << boxes->Prompts().join(u'|').toStdString();
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        const QString type = QString::fromLatin1(k.type);
        EXPECT_EQ(Ledger(type, srNo), (Rows{{k.party, kSaleBook, k.partyDebit, k.partyCredit},
                                            {kSaleBook, k.party, k.partyCredit, k.partyDebit}}));
        EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_SalTrn WHERE Type = ? AND "
                                              "SrNo = ?"),
                               {type, srNo})
                             .toDouble(),
                         4519.81);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// An amount typed over the line's worked one stands while quantity, rate and discount are passed
// through, before the line is saved and once it is chosen again; changing one of them works it
// again. 100.25 m at 2.35 is 235.5875, 235.59, typed over as 235.00; at 2.40 it is 240.60, with a
// 0.10 % discount 240.36; typed over as 240.00, then 76.40 m: 183.17664, 183.18.
TEST_F(SaleForm, AnAmountTypedOverALineStandsUntilItsQuantityRateOrDiscountChanges)
{
    frmSaleEntry& form = Open("Credit");
    FlexGrid& grid = *form.MSHFlexGrid1;
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("T1"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    // Enter on each box the focus should be in, without typing.
    const auto passThrough = [](std::initializer_list<const char*> path) {
        for (const char* box : path) {
            ASSERT_EQ(FocusedName(), QString::fromLatin1(box));
            Press(Qt::Key_Return);
        }
    };
    for (const char* typed : {"1", "100.25", "2.35", ""}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.59"));
    Retype(form, QStringLiteral("txtItmAmt"), QStringLiteral("235"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.00"));

    Focus(form, QStringLiteral("txtQty"));
    passThrough({"txtQty", "txtRate", "txtItmDiscount", "txtItmAmt"});
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.00"));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmdTrnSave"));
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("235.00"));

    // Chosen again from the grid and passed through from the pieces on: the line keeps it.
    ClickCell(grid, 1, 2);
    Focus(form, QStringLiteral("txtPieces"));
    passThrough({"txtPieces", "txtQty", "txtRate", "txtItmDiscount", "txtItmAmt"});
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.00"));

    // A changed rate, then a changed discount, work it again.
    Retype(form, QStringLiteral("txtRate"), QStringLiteral("2.4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("240.60"));
    TypeKeys(QStringLiteral("0.1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("240.36"));
    Retype(form, QStringLiteral("txtItmAmt"), QStringLiteral("240"));
    Focus(form, QStringLiteral("txtRate"));
    passThrough({"txtRate", "txtItmDiscount"});
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("240.00"));
    Retype(form, QStringLiteral("txtQty"), QStringLiteral("76.4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("183.18"));

    Click(form, QStringLiteral("cmdTrnUpdate"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"))
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT Amount FROM tbl_SalTrn")).toDouble(), 183.18);
}

// Stored bills for the update and delete tests: SAL 1 (with VAT and an order), SAL 2, RSL 1.
class SaleFormWithBills : public SaleForm
{
protected:
    void SetUp() override
    {
        SaleForm::SetUp();
        QString message;
        SaleBill first = Bill(QStringLiteral("S1"), {Line(10, 100, 40)});
        first.Date = QDate::currentDate();
        first.OrdNo = QStringLiteral("ORD-1");
        first.VAT = {kVatAccount, 4, 40};
        first.InvoiceAmt = 1040;
        first.BasicAmt = 1000;
        SaleBill second = Bill(QStringLiteral("S2"), {Line(1, 50)});
        second.Date = QDate::currentDate();
        second.BasicAmt = second.InvoiceAmt = 50;
        SaleBill ret = Bill(QStringLiteral("R1"), {Line(1, 30)}, QStringLiteral("RSL"));
        ret.Date = QDate::currentDate();
        ret.BasicAmt = ret.InvoiceAmt = 30;
        for (SaleBill* b : {&first, &second, &ret})
            ASSERT_TRUE(SaveSaleBill(Db(), *b, message)) << message.toStdString();
        Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                    "RecPayAmount) VALUES (1, 'SAL', 100), (1, 'RSL', 10)"));
    }
};

TEST_F(SaleFormWithBills, UpdateRewritesTheShownBillUnderItsSerialNumber)
{
    frmSaleEntry& form = Open("Credit");
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("40.00"));
    EXPECT_EQ(Text(form, "txtOrdNo"), QStringLiteral("ORD-1"));
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 50);

    // The line's quantity becomes 20 and its pieces 30.
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(Text(form, "txtQty"), QStringLiteral("10.000"));
    Type(form, QStringLiteral("txtPieces"), QStringLiteral("30"));
    Type(form, QStringLiteral("txtQty"), QStringLiteral("20"));
    Focus(form, QStringLiteral("txtRate"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(2)"));
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("80.00"));

    // The bill has receipts and its total changed: asked twice.
    boxes->Answer(vbYes).Answer(vbYes);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().mid(boxes->Prompts().size() - 2),
              (QStringList{QStringLiteral("Are You Sure..?"),
                           QStringLiteral("Payments have been Received against this Invoice. The "
                                          "Party or the Bill Amount has changed. Are You Sure "
                                          "You Want To Update?")}));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1), (Rows{{kParty, kSaleBook, 2080, 0},
                                                      {kSaleBook, kParty, 0, 2000},
                                                      {kVatAccount, kParty, 0, 80}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan WHERE Type = 'SAL'")), 2);
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 40); // 10 + 30
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("SAL"), 1));
}

// The line grid by keys: the title row is never made current, Tab and Shift+Tab leave the grid,
// Update writes the line the boxes show, a removed line leaves the one that took its place current
// and shown, and a line button with no line chosen says so.
TEST_F(SaleFormWithBills, TheLineGridKeepsALineCurrentAndTabLeavesIt)
{
    frmSaleEntry& form = Open("Credit");
    FlexGrid& grid = *form.MSHFlexGrid1;
    Click(form, QStringLiteral("cmdTrnNew")); // the stored bill's second line
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("2"), QStringLiteral("5"),
             QStringLiteral("100"), false);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(ValueOfText(Text(form, "txtQtyTot")), 15);
    const qsizetype asked = boxes->Shown().size(); // "Add Another Item?"

    ClickCell(grid, 2, 2);
    for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Up})
        Press(key);
    EXPECT_EQ(grid.Row(), 1);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(Text(form, "txtQty"), QStringLiteral("10.000"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(FocusedName(), QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(grid.Row(), 1);
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    Press(Qt::Key_Tab);
    EXPECT_NE(FocusedName(), QStringLiteral("MSHFlexGrid1"));

    // Line 1's quantity corrected through the boxes.
    Type(form, QStringLiteral("txtQty"), QStringLiteral("20"));
    Focus(form, QStringLiteral("txtRate"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(boxes->Shown().size(), asked) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(ValueOfText(Text(form, "txtQtyTot")), 25);

    // Line 1 removed: the line that took its place is current, not yet chosen; Update and Delete
    // say so and change nothing until it is.
    Click(form, QStringLiteral("cmdTrnDelete"));
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 0), QString());
    EXPECT_EQ(ValueOfText(Text(form, "txtQtyTot")), 5);
    for (const char* button : {"cmdTrnUpdate", "cmdTrnDelete"}) {
        boxes->Answer(vbOK);
        Click(form, QString::fromLatin1(button));
        ASSERT_GT(boxes->Shown().size(), asked) << button;
        EXPECT_EQ(boxes->Shown().back().prompt,
                  QStringLiteral("Please Choose A Line In The Grid First..."));
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(ValueOfText(Text(form, "txtQtyTot")), 5);
    }
    ClickCell(grid, 1, 2);
    EXPECT_EQ(Text(form, "txtQty"), QStringLiteral("5.000"));
    Click(form, QStringLiteral("cmdTrnDelete"));
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(ValueOfText(Text(form, "txtQtyTot")), 0);
}

// A bill marked as cleared, updated unchanged through the form and then through the store, is
// stored alike both times, the mark kept: the form and the store write a bill by one path.
TEST_F(SaleFormWithBills, AClearedBillUpdatedThroughTheFormOrTheStoreIsStoredAlike)
{
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = 'Yes' WHERE "
                                "Type = 'SAL' AND SrNo = 2"));
    const auto header = [this] {
        return FirstRow(Db(), QStringLiteral("SELECT * FROM tbl_SalMan WHERE Type = 'SAL' AND "
                                             "SrNo = 2"));
    };
    frmSaleEntry& form = Open("Credit");
    Click(form, QStringLiteral("cmd(4)")); // Next: bill 2
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("2"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    const std::optional<QVariantMap> byForm = header();
    ASSERT_TRUE(byForm);
    EXPECT_EQ(byForm->value(QStringLiteral("MarkOutStandingCleared")).toString(),
              QStringLiteral("Yes"));
    const Rows ledgerByForm = Ledger(QStringLiteral("SAL"), 2);
    EXPECT_EQ(ledgerByForm.size(), 2u);

    QString message;
    std::optional<SaleBill> bill = LoadSaleBill(Db(), QStringLiteral("SAL"), 2);
    ASSERT_TRUE(bill);
    ASSERT_TRUE(UpdateSaleBill(Db(), *bill, message)) << message.toStdString();
    EXPECT_EQ(header(), byForm);
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 2), ledgerByForm);
}

TEST_F(SaleFormWithBills, DeletingSaleOneAsksTwiceAndLeavesReturnOne)
{
    frmSaleEntry& form = Open("Credit");
    boxes->Answer(vbYes).Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Payments have been Received against this Invoice. Are You Sure You "
                             "Want To Delete?"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan WHERE Type = 'SAL'")), 2);

    boxes->Answer(vbYes).Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2")); // the next bill is shown
    EXPECT_FALSE(LoadSaleBill(Db(), QStringLiteral("SAL"), 1));
    EXPECT_TRUE(Ledger(QStringLiteral("SAL"), 1).empty());
    EXPECT_FALSE(BillHasSettlements(Db(), QStringLiteral("SAL"), 1));
    EXPECT_DOUBLE_EQ(Completed(QStringLiteral("ORD-1")), 10);
    EXPECT_TRUE(LoadSaleBill(Db(), QStringLiteral("RSL"), 1));
    EXPECT_EQ(Ledger(QStringLiteral("RSL"), 1).size(), 2u);
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("RSL"), 1));
}

// Search finds a bill number among the bills of the form's kind only: the sale bills and the return
// bills are numbered apart (each has a bill 1), so a return's number on the sale form, or a sale's
// on the return form, is not there and the bill shown stays.
TEST_F(SaleFormWithBills, SearchFindsABillNumberOfItsOwnKindOnly)
{
    struct Case
    {
        const char* kind;
        const char* billNo; // found: its serial number below
        const char* srNo;
        const char* otherKinds; // a bill of the other kind
    };
    const Case cases[] = {{"Credit", "S2", "2", "R1"}, {"ReturnSales", "R1", "1", "S1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        frmSaleEntry& form = Open(c.kind);
        ExpectSearch(form, QString::fromLatin1(c.billNo), QString::fromLatin1(c.srNo),
                     QString::fromLatin1(c.otherKinds),
                     QStringLiteral("Bill Number Does Not Exists..."));
        form.Unload();
    }
}

// "&Reports" opens the sale book from the sale form and from the return form alike.
TEST_F(SaleFormWithBills, ReportsOpensTheSaleBookFromEitherForm)
{
    for (const char* kind : {"Credit", "ReturnSales"}) {
        SCOPED_TRACE(kind);
        frmSaleEntry& form = Open(kind);
        ExpectBookReport(form, QStringLiteral("Sale Book Reports"));
        form.Unload();
    }
}

TEST_F(SaleFormWithBills, TheReturnFormKeepsReturnBillsWhateverTheSelectorSaysLater)
{
    frmSaleEntry& form = Open("ReturnSales");
    EXPECT_EQ(form.Caption(), QStringLiteral("Return Sales Entry"));
    EXPECT_EQ(form.lblTitle->text(), QStringLiteral("Return Sales Entry"));
    EXPECT_FALSE(form.cmdInvoice->isVisibleTo(&form));
    EXPECT_FALSE(form.chkPrnName->isVisibleTo(&form));
    EXPECT_EQ(Text(form, "txtBillNo"), QStringLiteral("R1"));

    SaleKind = QStringLiteral("Credit"); // another opener changes the selector meanwhile
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("R2"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("2"), QStringLiteral("2"),
             QStringLiteral("50"), false);
    form.SSTab1->setCurrentIndex(1);
    // The VAT rate proposed from the last bill with VAT is not chosen: the return carries none.
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2"));
    EXPECT_EQ(Ledger(QStringLiteral("RSL"), 2),
              (Rows{{kParty2, kSaleBook, 0, 100}, {kSaleBook, kParty2, 100, 0}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan WHERE Type = 'SAL'")), 2);
}

// A bill date that cannot be is shown as typed and refused aloud, whatever the typist presses to
// move on: the date stays, the focus stays in the picker, the party is not asked for and the form
// does not close. Esc takes back the date shown; a date typed after the message is the date the
// bill is saved under.
TEST_F(SaleForm, AnImpossibleBillDateIsRefusedAloudAndTheBillKeepsTheDateTyped)
{
    const QDate today = QDate::currentDate();
    const QDate billDate = today.addDays(-3);
    frmSaleEntry& form = Open("ReturnSales");
    const auto& dtBillDt = Control<DTPicker>(form, QStringLiteral("dtBillDt"));
    Retype(form, QStringLiteral("txtBillNo"), QStringLiteral("SR/1"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    TypeKeys(QStringLiteral("31-04-26"));
    EXPECT_EQ(dtBillDt.text(), QStringLiteral("31-Apr-26"));

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [] { Press(Qt::Key_Return); }},
        {"Tab", [] { Press(Qt::Key_Tab); }},
        {"Shift+Tab", [] { Press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the party's button",
         [&form] { PointAndClick(form, QStringLiteral("cmdGetPartyName")); }},
        {"Alt+X", [] { Press(Qt::Key_X, Qt::AltModifier); }}, // "E&xit"
    };
    std::size_t told = 0;
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        leave();
        ASSERT_EQ(boxes->Shown().size(), ++told);
        EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Not A Valid Date..."));
        EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Return Sales Entry"));
        EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
        EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
        EXPECT_EQ(dtBillDt.Value(), QVariant(today));
        EXPECT_EQ(dtBillDt.text(), QStringLiteral("31-Apr-26"));
        EXPECT_FALSE(frmHelp::IsLoaded());
        EXPECT_TRUE(form.isVisible());
    }
    Press(Qt::Key_Escape);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    EXPECT_EQ(dtBillDt.text(), FormatDate(today));

    TypeKeys(QStringLiteral("31-04-26"));
    Press(Qt::Key_Return);
    ASSERT_EQ(boxes->Shown().size(), ++told);
    TypeKeys(QStringLiteral("%1-%2-%3")
                 .arg(billDate.day())
                 .arg(billDate.month())
                 .arg(billDate.year() % 100, 2, 10, QLatin1Char('0')));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    EXPECT_EQ(dtBillDt.Value(), QVariant(billDate));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
             QStringLiteral("100"), false);
    Click(form, QStringLiteral("cmd(1)"));
    const std::optional<SaleBill> saved = LoadSaleBill(Db(), QStringLiteral("RSL"), 1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BVno, QStringLiteral("SR/1"));
    EXPECT_EQ(saved->Date, billDate);
    EXPECT_EQ(boxes->Prompts().filter(QStringLiteral("Not A Valid Date...")).size(),
              qsizetype(told));
}

TEST_F(SaleForm, ACashBillStartsWithTheCashAccountAndGoesToTheItems)
{
    frmSaleEntry& form = Open("Cash");
    EXPECT_EQ(form.Caption(), QStringLiteral("Sale Entry (Cash)"));
    EXPECT_EQ(Text(form, "txtPartyCode"), QStringLiteral("1"));
    EXPECT_EQ(Text(form, "txtPartyName"), QStringLiteral("CASH"));
    EXPECT_EQ(form.lblPartyStatus->text(), QStringLiteral("Nill"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("C1"));
    Focus(form, QStringLiteral("dtBillDt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("3"),
             QStringLiteral("25.5"), false);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Ledger(QStringLiteral("SAL"), 1),
              (Rows{{kCash, kSaleBook, 76, 0}, {kSaleBook, kCash, 0, 76}})); // 76.50 to even
    EXPECT_EQ(form.lblPartyStatus->text(), QStringLiteral("Debit"));
    EXPECT_EQ(Text(form, "txtPartyCurBal"), QStringLiteral("76.00"));
}

TEST_F(SaleForm, SaveRefusesWithEveryMessageAtOnce)
{
    frmSaleEntry& form = Open("Credit");
    Control<QLineEdit>(form, QStringLiteral("txtBillNo")).clear();
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Bill No. Not Entered...\r\n\nParty Not Entered...\r\n\n"
                             "Transactions Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Sale Entry"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 0);
    // The focus goes to the box the first finding names, not back to Save.
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    TypeKeys(QStringLiteral("B-9"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
}

TEST_F(SaleForm, AReadLoginIsToldAndNothingIsWritten)
{
    CompanyConnection = OtherPc(true);
    frmSaleEntry& form = Open("Credit");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("9"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("1"),
             QStringLiteral("10"), false);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_TRUE(Text(form, "txtSrNo").isEmpty());
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_SalMan")), 0);
}

// A master picked on PC A and deleted on PC B before A saves (nothing stored named it, so B's
// delete guard let it go): the save is refused naming the master, nothing is written, and the
// trial balance over the accounts the file holds still tallies. A party moved onto a stored bill
// and an item on a new bill's last line through the form; a purchase bill's party and a journal's
// last account through the stores the other forms write with.
TEST_F(SaleForm, ASaveNamingAMasterAnotherPcDeletedIsRefused)
{
    const qlonglong gamma = 110, gammaCloth = 9;
    const auto addMasters = [&] {
        Db().Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_AccountMaster (Code, Name, GrpCode) "
                                    "VALUES (?, 'GAMMA MILLS', '6500')"),
                     {gamma});
        Db().Execute(QStringLiteral("INSERT OR IGNORE INTO tbl_ItemMaster (Code, Name, SaleRate) "
                                    "VALUES (?, 'GAMMA CLOTH', 10)"),
                     {gammaCloth});
    };
    auto otherPc = OtherPc();
    // PC B deletes the master as its form does: only while nothing stored names it.
    const auto deleteOnOtherPc = [&](const char* table, qlonglong code) {
        const auto& uses =
            QLatin1String(table) == QLatin1String("tbl_AccountMaster") ? AccountUses() : ItemUses();
        ASSERT_FALSE(MasterInUse(*otherPc, uses, code)) << table;
        otherPc->Execute(QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(QLatin1String(table)),
                         {code});
    };
    const auto heldBalance = [&] {
        return Value(QStringLiteral("SELECT round(coalesce(sum(Damt), 0) - coalesce(sum(Camt), 0), "
                                    "2) FROM tbl_TrnMan t WHERE EXISTS (SELECT 1 FROM "
                                    "tbl_AccountMaster a WHERE a.Code = t.AccCode)"))
            .toDouble();
    };
    const auto rows = [&](const char* table) {
        return Count(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    };

    // The stored bill S2 to RAMA, shown; its party moved to GAMMA MILLS on the form.
    addMasters();
    frmSaleEntry& form = Open("Credit");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("S2"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
             QStringLiteral("100"), false);
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    const QList<QVariantMap> stored = StoredRows(
        QStringLiteral("tbl_SalMan"), QStringLiteral("tbl_SalTrn"), QStringLiteral("SAL"), 1);

    struct Case
    {
        const char* name;
        std::function<QString()> save; // what the user is told
        const char* refusal;
    };
    const Case cases[] = {
        {"a stored sale bill moved to a party",
         [&] {
             Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("GAMMA"));
             EXPECT_EQ(Text(form, "txtPartyName"), QStringLiteral("GAMMA MILLS"));
             deleteOnOtherPc("tbl_AccountMaster", gamma);
             boxes->Answer(vbYes); // "Are You Sure..?"
             Click(form, QStringLiteral("cmd(2)"));
             return boxes->Shown().back().prompt;
         },
         "Party GAMMA MILLS Has Been Deleted On Another PC. Not Saved..."},
        {"a new sale bill's last line's item",
         [&] {
             Click(form, QStringLiteral("cmd(0)"));
             Type(form, QStringLiteral("txtBillNo"), QStringLiteral("S3"));
             Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
             TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
                      QStringLiteral("100"), true);
             Press(Qt::Key_Return); // "Ne&w Item Details"
             TypeLine(form, QStringLiteral("GAMMA"), QStringLiteral("1"), QStringLiteral("5"),
                      QStringLiteral("10"), false);
             deleteOnOtherPc("tbl_ItemMaster", gammaCloth);
             Click(form, QStringLiteral("cmd(1)"));
             return boxes->Shown().back().prompt;
         },
         "Item GAMMA CLOTH Has Been Deleted On Another PC. Not Saved..."},
        {"a purchase bill's party",
         [&] {
             PurchaseBill bill =
                 OneLinePurchase(QStringLiteral("PUR"), QStringLiteral("P-1"), gamma, 1, 10, 50);
             deleteOnOtherPc("tbl_AccountMaster", gamma);
             QString message;
             EXPECT_FALSE(PurchaseBills().Save(Db(), bill, message));
             return message;
         },
         "Party GAMMA MILLS Has Been Deleted On Another PC. Not Saved...\r\n\n"},
        {"a journal's last account",
         [&] {
             Voucher journal{.Type = QStringLiteral("JRN"),
                             .Date = QDate::currentDate(),
                             .Rows = {VoucherRow{.AccCode = kExpenseAccount, .Damt = 500},
                                      VoucherRow{.AccCode = kParty, .Camt = 250},
                                      VoucherRow{.AccCode = gamma, .Camt = 250}}};
             deleteOnOtherPc("tbl_AccountMaster", gamma);
             try {
                 SaveVoucher(Db(), journal);
             } catch (const DbError& error) {
                 return error.Text();
             }
             return QString();
         },
         "Account GAMMA MILLS Has Been Deleted On Another PC. Not Saved..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addMasters();
        const qlonglong bills = rows("tbl_SalMan"), lines = rows("tbl_SalTrn"),
                        purchases = rows("tbl_PurMan"), ledger = rows("tbl_TrnMan");
        EXPECT_EQ(c.save(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(rows("tbl_SalMan"), bills);
        EXPECT_EQ(rows("tbl_SalTrn"), lines);
        EXPECT_EQ(rows("tbl_PurMan"), purchases);
        EXPECT_EQ(rows("tbl_TrnMan"), ledger);
        EXPECT_EQ(StoredRows(QStringLiteral("tbl_SalMan"), QStringLiteral("tbl_SalTrn"),
                             QStringLiteral("SAL"), 1),
                  stored);
        EXPECT_EQ(heldBalance(), 0);
    }
    // Codes of none (no agent) name nothing, and a master still held is saved as ever.
    PurchaseBill bill =
        OneLinePurchase(QStringLiteral("PUR"), QStringLiteral("P-2"), kParty, 1, 10, 50);
    QString message;
    EXPECT_TRUE(PurchaseBills().Save(Db(), bill, message)) << message.toStdString();
    EXPECT_EQ(heldBalance(), 0);
}

} // namespace

// Whichever kind of bill the form keeps, a stored bill is shown with its line buttons on its lines
// (New, Update, Delete) and a new bill with them on the line being typed (Save, Refresh); coming
// back from a new bill to a stored one turns them back.
TEST_F(SaleFormWithBills, AStoredBillOpensWithItsLineButtonsOnItsLines)
{
    const auto lineButtons = [](frmSaleEntry& form) {
        QString states;
        for (const char* button :
             {"cmdTrnNew", "cmdTrnSave", "cmdTrnUpdate", "cmdTrnDelete", "cmdTrnRefresh"})
            states += Control<QPushButton>(form, QString::fromLatin1(button)).isEnabled()
                          ? QLatin1Char('1')
                          : QLatin1Char('0');
        return states;
    };
    const QString onTheLines = QStringLiteral("10110"), typingALine = QStringLiteral("01001");
    for (const char* kind : {"Credit", "Cash", "ReturnSales"}) {
        SCOPED_TRACE(kind);
        frmSaleEntry& form = Open(kind);
        ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
        EXPECT_EQ(lineButtons(form), onTheLines);

        ASSERT_EQ(FocusedName(), QStringLiteral("cmd(0)"));
        Press(Qt::Key_Return); // "&New"
        EXPECT_EQ(Text(form, "txtSrNo"), QString());
        EXPECT_EQ(lineButtons(form), typingALine);

        Focus(form, QStringLiteral("cmd(6)"));
        boxes->Answer(vbYes);  // "Want To Continue Without Saving...?"
        Press(Qt::Key_Return); // "Re&fresh"
        EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
        EXPECT_EQ(lineButtons(form), onTheLines);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

namespace {

// The party's rate proposed for an item reaches the line whole: one of three decimals is taken,
// one stored with four before the rule (0.3335) stands whole in the rate box, its amount worked
// on it (100.25 m pay 33.43, not 33.48 at 0.334), and the line is refused naming the rate until
// the user types a rate a line keeps.
TEST_F(SaleForm, APartysRateReachesTheLineWholeAndAFinerOneIsNamed)
{
    RateFrom = QStringLiteral("AccItemRateMaster");
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccItemRateMaster (SrNo, AccCode, ItemCode, "
                                "SaleRate, PurchaseRate) VALUES (1, ?, 1, 0.3335, 0), "
                                "(2, ?, 2, 0.333, 0)"),
                 {kParty, kParty});
    frmSaleEntry& form = Open("Credit");
    FlexGrid& grid = *form.MSHFlexGrid1;
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("R-1"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));

    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("YARN"));
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.333"));
    Press(Qt::Key_Escape);
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.3335"));
    const auto line = [&grid] {
        QStringList cells;
        for (int c = 1; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(1, c);
        return cells;
    };
    TypeKeys(QStringLiteral("1"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("100.25"));
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtRate"));
    Press(Qt::Key_Return); // passed without a word: the form proposed it
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.3335"));
    Press(Qt::Key_Return); // discount
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("33.43"));
    const qsizetype mark = boxes->Prompts().size();
    Click(form, QStringLiteral("cmdTrnSave"));
    EXPECT_EQ(boxes->Prompts().mid(mark),
              QStringList{QStringLiteral("Rate Cannot Have More Than 3 Decimals...\r\n\n")});
    EXPECT_FALSE(line().contains(QStringLiteral("100.250")));

    Focus(form, QStringLiteral("txtRate"));
    Control<QLineEdit>(form, QStringLiteral("txtRate")).selectAll();
    TypeKeys(QStringLiteral("0.333"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("33.38"));
    boxes->Answer(vbNo); // "Add Another Item?"
    Click(form, QStringLiteral("cmdTrnSave"));
    EXPECT_TRUE(line().contains(QStringLiteral("0.333"))) << line().join('|').toStdString();
    EXPECT_TRUE(line().contains(QStringLiteral("33.38"))) << line().join('|').toStdString();
}

} // namespace
