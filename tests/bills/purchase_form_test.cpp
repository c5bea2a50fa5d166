// The purchase form driven from the keyboard: purchase, cash purchase, general purchase and return
// purchase bills typed through the pick lists and line buttons, saved, changed and deleted, with
// the exact ledger rows they leave.
#include "SaleFixture.h"

#include "bills/purchase/PurchaseBillStore.h"
#include "bills/purchase/frmPurchaseEntry.h"
#include "platform/db/Connection.h"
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
#include "support/PickList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

class PurchaseForm : public BillFormFixture
{
protected:
    void SetUp() override
    {
        BillFormFixture::SetUp();
        AccountsYearAroundToday();
    }

    frmPurchaseEntry& Open(const char* kind, const char* payMode = "Credit")
    {
        PurchaseKind = QString::fromLatin1(kind);
        PurchasePayMode = QString::fromLatin1(payMode);
        frmPurchaseEntry& form = frmPurchaseEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // Opens a look-up with its button and picks the row whose name begins with `name`.
    void Pick(frmPurchaseEntry& form, const QString& button, const QString& name)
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
    void TypeLine(frmPurchaseEntry& form, const QString& item, const QString& pieces,
                  const QString& qty, const QString& rate, bool another)
    {
        Pick(form, QStringLiteral("cmdGetItemName"), item);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtPieces"));
        TypeKeys(pieces);
        Press(Qt::Key_Return);
        TypeKeys(qty);
        Press(Qt::Key_Return);
        TypeKeys(rate);
        Press(Qt::Key_Return); // amount
        Press(Qt::Key_Return); // remarks
        boxes->Answer(vbNo);   // "Enter A New Line?"
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdTrnSave"));
        boxes->Answer(another ? vbYes : vbNo);
        Press(Qt::Key_Return);
    }

    QString Text(frmPurchaseEntry& form, const char* box)
    {
        return Control<QLineEdit>(form, QString::fromLatin1(box)).text();
    }
};

TEST_F(PurchaseForm, ACreditPurchaseTypedFromTheKeyboardPostsItsLedgerRows)
{
    frmPurchaseEntry& form = Open("Pur");
    EXPECT_EQ(form.Caption(), QStringLiteral("Purchase Entry"));
    EXPECT_EQ(Text(form, "txtType"), QStringLiteral("PUR"));
    EXPECT_EQ(Text(form, "txtBookCode"), QStringLiteral("3"));
    EXPECT_EQ(Text(form, "txtInvDocTypeName"), QStringLiteral("INVOICE"));
    EXPECT_TRUE(Text(form, "txtPartyCode").isEmpty());

    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("s-10"));
    EXPECT_EQ(Text(form, "txtBillNo"), QStringLiteral("S-10"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    EXPECT_EQ(Text(form, "txtPartyCode"), QStringLiteral("101"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));

    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("4"), QStringLiteral("60"),
             QStringLiteral("100"), true);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdTrnNew"));
    Press(Qt::Key_Return); // "Ne&w Item Details"
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("YARN"), QStringLiteral("1"), QStringLiteral("2.5"),
             QStringLiteral("1600"), false);
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdTDSName"));
    EXPECT_EQ(Text(form, "txtAmtTot"), QStringLiteral("10000.00"));
    EXPECT_EQ(Text(form, "txtPiecesTot"), QStringLiteral("5"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 8), QStringLiteral("2"));

    // TDS 2 %, VAT 4 %, additional VAT 1 % on the sub-total; each pick moves to its rate.
    Pick(form, QStringLiteral("cmdTDSName"), QStringLiteral("TDS"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtTDSPer"));
    TypeKeys(QStringLiteral("2"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtTDSAmt"), QStringLiteral("200.00"));
    Pick(form, QStringLiteral("cmdGetVATName"), QStringLiteral("VAT"));
    TypeKeys(QStringLiteral("4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("400.00"));
    Pick(form, QStringLiteral("cmdGetVATADDName"), QStringLiteral("ADDL"));
    TypeKeys(QStringLiteral("1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("10300.00"));

    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1), (Rows{{kParty, kPurchaseBook, 0, 10300},
                                                      {kPurchaseBook, kParty, 10000, 0},
                                                      {kTdsAccount, kParty, 0, 200},
                                                      {kVatAccount, kParty, 400, 0},
                                                      {kAVatAccount, kParty, 100, 0}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurTrn WHERE Type = 'PUR'")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT BVno FROM tbl_PurMan")).toString(),
              QStringLiteral("S-10"));
    EXPECT_TRUE(form.cmd(0)->isEnabled());
    EXPECT_FALSE(form.cmd(1)->isEnabled());
    EXPECT_EQ(form.lblPartyStatus->text(), QStringLiteral("Credit"));
    EXPECT_EQ(Text(form, "txtPartyCurBal"), QStringLiteral("10300.00"));
}

TEST_F(PurchaseForm, ACashPurchaseStartsWithTheCashAccountAndGoesToTheItems)
{
    frmPurchaseEntry& form = Open("Pur", "Cash");
    EXPECT_EQ(Text(form, "txtPartyCode"), QStringLiteral("1"));
    EXPECT_EQ(Text(form, "txtPartyName"), QStringLiteral("CASH"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("C1"));
    Focus(form, QStringLiteral("dtBillDt"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("2.01"),
             QStringLiteral("50"), false);
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("101.00")); // 100.50, halves away
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1),
              (Rows{{kCash, kPurchaseBook, 0, 101}, {kPurchaseBook, kCash, 101, 0}}));
}

// From the bill date by Enter alone: the party list opens, the party is picked, and the bill goes
// on to its items; a return purchase as a purchase does, so that the next Enter opens the items.
TEST_F(PurchaseForm, AfterThePartyAReturnGoesOnToTheItemsAsAPurchaseDoes)
{
    for (const char* kind : {"Pur", "ReturnPurchase"}) {
        SCOPED_TRACE(kind);
        frmPurchaseEntry& form = Open(kind, kind == std::string("Pur") ? "Credit" : "");
        Type(form, QStringLiteral("txtBillNo"), QStringLiteral("B1"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("dtBillDt"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
        Press(Qt::Key_Return);
        ASSERT_TRUE(frmHelp::IsLoaded());
        EXPECT_EQ(HelpListKey, QStringLiteral("PurchaseEntryPartyName"));
        PickFromHelp(QStringLiteral("SITA"));
        Activate(form);
        EXPECT_EQ(Text(form, "txtPartyCode"), QString::number(kParty2));
        EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));

        Press(Qt::Key_Return);
        ASSERT_TRUE(frmHelp::IsLoaded());
        EXPECT_EQ(HelpListKey, QStringLiteral("PurchaseEntryItem"));
        PickFromHelp(QStringLiteral("GREY"));
        Activate(form);
        EXPECT_EQ(Text(form, "txtItmName"), QStringLiteral("GREY POPLIN"));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtPieces"));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(PurchaseForm, AGeneralPurchaseBooksAnExpenseWithTds)
{
    frmPurchaseEntry& form = Open("GenPur", "");
    EXPECT_EQ(form.Caption(), QStringLiteral("General Purchase Entry"));
    EXPECT_EQ(form.lblBookExpCode->text(), QStringLiteral("Expense Code :"));
    EXPECT_TRUE(Text(form, "txtBookCode").isEmpty());
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("G1"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetBookName"));
    Pick(form, QStringLiteral("cmdGetBookName"), QStringLiteral("REPAIRS"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("0"), QStringLiteral("1"),
             QStringLiteral("1000"), false);
    Pick(form, QStringLiteral("cmdTDSName"), QStringLiteral("TDS"));
    TypeKeys(QStringLiteral("2"));
    Press(Qt::Key_Return); // 20.00
    Press(Qt::Key_Return); // TDS amount
    TypeKeys(QStringLiteral("50"));
    Press(Qt::Key_Return); // freight
    TypeKeys(QStringLiteral("30"));
    Press(Qt::Key_Return); // discount
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetVATName"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1000.00"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Ledger(QStringLiteral("GPR"), 1), (Rows{{kParty2, kExpenseAccount, 0, 1000},
                                                      {kExpenseAccount, kParty2, 1020, 0},
                                                      {kTdsAccount, kParty2, 0, 20}}));
}

// What the user types over an amount worked out from its rate stands, on each kind of purchase
// bill: 10 x 100 with TDS 2 % (20.00) typed over as 15 and VAT 4 % (40.00) typed over as 0, which
// takes the VAT account off the bill. A second line and a new freight move the additional VAT,
// which follows its rate on the sub-total, and the total, never the typed TDS; so does a line
// changed when the bill is opened again and updated.
TEST_F(PurchaseForm, AnAmountTypedOverItsRateStandsAndTheTotalFollowsIt)
{
    struct Kind
    {
        const char* kind;
        const char* payMode;
        const char* type;
        qlonglong party, book;
        bool isReturn;
    };
    for (const Kind& k : {Kind{"Pur", "Credit", "PUR", kParty, kPurchaseBook, false},
                          Kind{"Pur", "Cash", "PUR", kCash, kPurchaseBook, false},
                          Kind{"GenPur", "", "GPR", kParty, kExpenseAccount, false},
                          Kind{"ReturnPurchase", "", "RPR", kParty, kPurchaseBook, true}}) {
        SCOPED_TRACE(std::string(k.kind) + " " + k.payMode);
        frmPurchaseEntry& form = Open(k.kind, k.payMode);
        if (!Text(form, "txtSrNo").isEmpty())
            Click(form, QStringLiteral("cmd(0)"));
        Type(form, QStringLiteral("txtBillNo"), QString::fromLatin1(k.type) + k.payMode);
        if (k.party != kCash)
            Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
        if (k.book == kExpenseAccount)
            Pick(form, QStringLiteral("cmdGetBookName"), QStringLiteral("REPAIRS"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("10"),
                 QStringLiteral("100"), false);

        form.SSTab1->setCurrentIndex(1);
        Pick(form, QStringLiteral("cmdTDSName"), QStringLiteral("TDS"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtTDSPer"));
        TypeKeys(QStringLiteral("2"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtTDSAmt"));
        EXPECT_EQ(Text(form, "txtTDSAmt"), QStringLiteral("20.00"));
        TypeKeys(QStringLiteral("15"));
        Press(Qt::Key_Return); // freight
        TypeKeys(QStringLiteral("40"));
        Press(Qt::Key_Return); // discount
        TypeKeys(QStringLiteral("30"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtTDSAmt"), QStringLiteral("15.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("995.00"));
        Pick(form, QStringLiteral("cmdGetVATName"), QStringLiteral("VAT"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATPer"));
        TypeKeys(QStringLiteral("4"));
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATAmt"));
        EXPECT_EQ(Text(form, "txtVATAmt"), QStringLiteral("40.00"));
        TypeKeys(QStringLiteral("0"));
        Press(Qt::Key_Return);
        EXPECT_EQ(ValueOfText(Text(form, "txtVATCode")), 0);
        EXPECT_EQ(Text(form, "txtVATName"), QString());
        Pick(form, QStringLiteral("cmdGetVATADDName"), QStringLiteral("ADDL"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtVATADDPer"));
        TypeKeys(QStringLiteral("1"));
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("10.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1005.00"));

        // A line of 500 and freight 60: TDS stands (its rate would give 30.00), the additional
        // VAT follows: 15.00; the total is 1500 - 15 + 15 + 60 - 30.
        form.SSTab1->setCurrentIndex(0);
        Click(form, QStringLiteral("cmdTrnNew"));
        TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("500"), false);
        form.SSTab1->setCurrentIndex(1);
        Type(form, QStringLiteral("txtFreightAmt"), QStringLiteral("60"));
        Focus(form, QStringLiteral("txtDisAmt"));
        EXPECT_EQ(Text(form, "txtTDSAmt"), QStringLiteral("15.00"));
        EXPECT_EQ(ValueOfText(Text(form, "txtVATAmt")), 0);
        EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("15.00"));
        EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1530.00"));

        Click(form, QStringLiteral("cmd(1)"));
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        const QString type = QString::fromLatin1(k.type);
        auto stored = [&] {
            return FirstRow(
                       Db(),
                       QStringLiteral("SELECT TDSCode, TDSPer, TDSAmt, VATCode, VATAmt, "
                                      "VATADDCode, VATADDAmt, FreightAmt, DisAmt, BasicAmt, "
                                      "InvoiceAmt FROM tbl_PurMan WHERE Type = ? AND SrNo = ?"),
                       {type, srNo})
                .value_or(QVariantMap());
        };
        // The book takes the total less the taxes charged, plus the TDS held back.
        auto ledger = [&](double total, double avat) {
            const double in = k.isReturn ? 0 : 1;
            const double book = total - avat + 15;
            return Rows{{k.party, k.book, total * (1 - in), total * in},
                        {k.book, k.party, book * in, book * (1 - in)},
                        {kTdsAccount, k.party, 15 * (1 - in), 15 * in},
                        {kAVatAccount, k.party, avat * in, avat * (1 - in)}};
        };
        EXPECT_EQ(stored(), (QVariantMap{{"TDSCode", kTdsAccount},
                                         {"TDSPer", 2.0},
                                         {"TDSAmt", 15.0},
                                         {"VATCode", 0},
                                         {"VATAmt", 0.0},
                                         {"VATADDCode", kAVatAccount},
                                         {"VATADDAmt", 15.0},
                                         {"FreightAmt", 60.0},
                                         {"DisAmt", 30.0},
                                         {"BasicAmt", 1500.0},
                                         {"InvoiceAmt", 1530.0}}));
        EXPECT_EQ(Ledger(type, srNo), ledger(1530, 15));

        // Opened again, its second line 2 x 500: TDS stands, the additional VAT follows (20.00).
        FormHost::DestroyAll();
        ProcessEvents();
        frmPurchaseEntry& again = Open(k.kind, k.payMode);
        Click(again, QStringLiteral("cmd(8)"));
        ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
        ClickCell(*again.MSHFlexGrid1, 2, 2);
        Type(again, QStringLiteral("txtQty"), QStringLiteral("2"));
        Focus(again, QStringLiteral("txtRate"));
        Click(again, QStringLiteral("cmdTrnUpdate"));
        EXPECT_EQ(Text(again, "txtTDSAmt"), QStringLiteral("15.00"));
        EXPECT_EQ(Text(again, "txtVATADDAmt"), QStringLiteral("20.00"));
        EXPECT_EQ(Text(again, "txtBillAmtTot"), QStringLiteral("2035.00"));
        boxes->Answer(vbYes);
        Click(again, QStringLiteral("cmd(2)"));
        const QVariantMap updated = stored();
        EXPECT_EQ(updated.value(QStringLiteral("TDSAmt")).toDouble(), 15);
        EXPECT_EQ(updated.value(QStringLiteral("VATADDAmt")).toDouble(), 20);
        EXPECT_EQ(updated.value(QStringLiteral("InvoiceAmt")).toDouble(), 2035);
        EXPECT_EQ(Ledger(type, srNo), ledger(2035, 20));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A bill typed from the keyboard with a value of its own in every date and amount box it shows (a
// line amount typed over quantity x rate among them) is stored with each, shows each when the form
// is opened on it again, and an update without a change rewrites the very same header, lines and
// ledger rows.
TEST_F(PurchaseForm, EveryDateAndAmountOfABillSurvivesSaveReopenAndUpdate)
{
    const QDate billDate = QDate::currentDate().addDays(-12);
    frmPurchaseEntry& form = Open("Pur");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("RT-5"));
    const std::vector<BillDate> dates = ChooseBillDates(form, billDate);
    form.SSTab1->setCurrentIndex(0);
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    Pick(form, QStringLiteral("cmdGetAgentName"), QStringLiteral("GOPAL"));
    // 12.5 x 80.25 is 1003.125: 1003.13; then 2.5 x 310, typed over as 770.
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("2"), QStringLiteral("12.5"),
             QStringLiteral("80.25"), true);
    Press(Qt::Key_Return); // "Ne&w Item Details"
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("YARN"));
    for (const char* typed : {"1", "2.5", "310"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("775.00"));
    TypeKeys(QStringLiteral("770"));
    Press(Qt::Key_Return); // remarks
    boxes->Answer(vbNo);   // "Enter A New Line?"
    Press(Qt::Key_Return);
    boxes->Answer(vbNo); // "Add Another Item?"
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("1773.13"));

    // TDS 1 % (17.73: 18.00) typed over as 17.50; freight 22.75; discount 12.40; VAT 5 % (88.66:
    // 89.00) typed over as 88.50; additional VAT 1 %: 18.00. The total 1872.48 is 1872.
    form.SSTab1->setCurrentIndex(1);
    const std::pair<const char*, const char*> taxes[] = {
        {"txtTDSPer", "1"},    {"txtTDSAmt", "17.5"}, {"txtFreightAmt", "22.75"},
        {"txtDisAmt", "12.4"}, {"txtVATPer", "5"},    {"txtVATAmt", "88.5"},
        {"txtVATADDPer", "1"}, {"txtVATADDAmt", ""}};
    Pick(form, QStringLiteral("cmdTDSName"), QStringLiteral("TDS"));
    Pick(form, QStringLiteral("cmdGetVATName"), QStringLiteral("VAT"));
    Pick(form, QStringLiteral("cmdGetVATADDName"), QStringLiteral("ADDL"));
    for (const auto& [box, value] : taxes)
        Type(form, QString::fromLatin1(box), QString::fromLatin1(value));
    EXPECT_EQ(Text(form, "txtVATADDAmt"), QStringLiteral("18.00"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1872.00"));

    form.SSTab1->setCurrentIndex(2);
    Type(form, QStringLiteral("txtLRNo"), QStringLiteral("LR-5"));
    Type(form, QStringLiteral("txtDueDays"), QStringLiteral("30"));
    Click(form, QStringLiteral("cmd(1)"));
    const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
    ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();

    const QList<QVariantMap> saved =
        StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo);
    // The header, two lines, and the party, book, TDS, VAT and additional VAT rows.
    ASSERT_EQ(saved.size(), 8);
    ExpectDatesStored(saved[0], dates);
    EXPECT_EQ(Columns(saved[0], {"DueDays", "TDSPer", "TDSAmt", "FreightAmt", "DisAmt", "VATPer",
                                 "VATAmt", "VATADDPer", "VATADDAmt", "BasicAmt", "InvoiceAmt"}),
              (QVariantMap{{"DueDays", 30},
                           {"TDSPer", 1.0},
                           {"TDSAmt", 17.5},
                           {"FreightAmt", 22.75},
                           {"DisAmt", 12.4},
                           {"VATPer", 5.0},
                           {"VATAmt", 88.5},
                           {"VATADDPer", 1.0},
                           {"VATADDAmt", 18.0},
                           {"BasicAmt", 1773.13},
                           {"InvoiceAmt", 1872.0}}));
    auto line = [](const QVariantMap& row) {
        return QVariantList{row.value("Pieces"), row.value("Quantity"), row.value("Rate"),
                            row.value("Amount")};
    };
    EXPECT_EQ(line(saved[1]), (QVariantList{2, 12.5, 80.25, 1003.13}));
    EXPECT_EQ(line(saved[2]), (QVariantList{1, 2.5, 310, 770}));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), srNo), (Rows{{kParty, kPurchaseBook, 0, 1872},
                                                         {kPurchaseBook, kParty, 1783, 0},
                                                         {kTdsAccount, kParty, 0, 17.5},
                                                         {kVatAccount, kParty, 88.5, 0},
                                                         {kAVatAccount, kParty, 18, 0}}));

    // In the same sitting, "&Update" at once stores the bill as the save did.
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo),
              saved)
        << boxes->Prompts().join(u'|').toStdString();

    // Opened again on the bill, every box shows what was typed.
    FormHost::DestroyAll();
    ProcessEvents();
    frmPurchaseEntry& again = Open("Pur");
    ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
    ExpectDatesShown(again, dates);
    EXPECT_EQ(Text(again, "txtDueDate"), FormatDate(billDate.addDays(30)));
    QStringList shown;
    for (const char* box :
         {"txtDueDays", "txtTDSPer", "txtTDSAmt", "txtFreightAmt", "txtDisAmt", "txtVATPer",
          "txtVATAmt", "txtVATADDPer", "txtVATADDAmt", "txtBillAmtTot"})
        shown << Text(again, box);
    EXPECT_EQ(shown, (QStringList{"30", "1.00", "17.50", "22.75", "12.40", "5.00", "88.50", "1.00",
                                  "18.00", "1872.00"}));
    QStringList cells;
    for (int row : {1, 2})
        for (int col : {4, 5, 6, 7})
            cells << again.MSHFlexGrid1->TextMatrix(row, col);
    EXPECT_EQ(cells,
              (QStringList{"2", "12.500", "80.250", "1003.13", "1", "2.500", "310.000", "770.00"}));

    // Updated as it stands: the same rows.
    boxes->Answer(vbYes);
    Click(again, QStringLiteral("cmd(2)"));
    EXPECT_EQ(StoredRows(QStringLiteral("tbl_PurMan"), QStringLiteral("tbl_PurTrn"), "PUR", srNo),
              saved);
}

// The challan and order pickers are hidden and start on today; a bill dated inside a year that
// excludes today is still saved.
TEST_F(PurchaseForm, ABillIsSavedInAYearWithoutToday)
{
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    frmPurchaseEntry& form = Open("Pur");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("OLD-1"));
    form.dtBillDt->SetValue(QDate(2024, 7, 1));
    Focus(form, QStringLiteral("dtBillDt"));
    Press(Qt::Key_Return); // leaves the date: the L.R date follows it
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("RAMA"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("1"), QStringLiteral("1"),
             QStringLiteral("10"), false);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT LRDt FROM tbl_PurMan")).toString(),
              QStringLiteral("2024-07-01"));
}

TEST_F(PurchaseForm, SaveRefusesWithEveryMessageAtOnce)
{
    frmPurchaseEntry& form = Open("Pur");
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Bill No. Not Entered...\r\n\nParty Not Entered...\r\n\n"
                             "Transactions Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Purchase Entry"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan")), 0);
    // The focus goes to the box the first finding names, not back to Save.
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    TypeKeys(QStringLiteral("B-9"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPartyName"));
}

TEST_F(PurchaseForm, TheLineBoxesFollowTheGridAndTheLineCheck)
{
    frmPurchaseEntry& form = Open("Pur");
    Click(form, QStringLiteral("cmdTrnSave"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Item Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Purchase Entry (Items)"));

    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("10"), true);
    Click(form, QStringLiteral("cmdTrnNew"));
    // The first grid focus after New does not bring the only line back into the boxes.
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    EXPECT_TRUE(Text(form, "txtItmCode").isEmpty());
    Focus(form, QStringLiteral("txtPieces"));
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(Text(form, "txtItmCode"), QStringLiteral("1"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 0), QStringLiteral("***"));

    // Removing the only line leaves a titled grid and totals of 0.
    Click(form, QStringLiteral("cmdTrnDelete"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(0, 2), QStringLiteral("Name"));
    EXPECT_TRUE(form.MSHFlexGrid1->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(Text(form, "txtAmtTot"), QStringLiteral("0.00"));
    EXPECT_EQ(Text(form, "txtBillAmtSub"), QStringLiteral("0.00"));
}

// A minus typed or pasted into a line's pieces, quantity, rate or amount is refused with a message
// and leaves the box empty; goods going back are a return purchase.
TEST_F(PurchaseForm, ANegativeLineNumberIsRefusedWithAMessage)
{
    frmPurchaseEntry& form = Open("Pur");
    ExpectNegativeLineNumbersRefused(form, *boxes, QStringLiteral("Purchase Entry (Items)"));
}

// A stored line whose amount is not its quantity times its rate (the supplier's bill: 100.25 kg at
// 2.35 is 235.5875, billed 235.00) keeps it when the line is chosen and its boxes are passed
// through; a changed rate works it again: 100.25 at 2.40 is 240.60.
TEST_F(PurchaseForm, AStoredLineAmountStandsUntilItsQuantityOrRateChanges)
{
    PurchaseBill bill =
        OneLinePurchase(QStringLiteral("PUR"), QStringLiteral("P7"), kParty, 1, 100.25, 2.35);
    bill.Lines[0].Amount = bill.BasicAmt = bill.InvoiceAmt = 235;
    QString message;
    ASSERT_TRUE(SavePurchaseBill(Db(), bill, message)) << message.toStdString();
    const auto stored = [this] {
        return Value(QStringLiteral("SELECT Amount FROM tbl_PurTrn")).toDouble();
    };

    frmPurchaseEntry& form = Open("Pur");
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.00"));
    Focus(form, QStringLiteral("txtPieces"));
    for (const char* box : {"txtPieces", "txtQty", "txtRate"}) {
        ASSERT_EQ(FocusedName(), QString::fromLatin1(box));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("235.00"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return); // the form's Update
    EXPECT_DOUBLE_EQ(stored(), 235);
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("235.00"));

    ClickCell(*form.MSHFlexGrid1, 1, 2);
    Retype(form, QStringLiteral("txtRate"), QStringLiteral("2.4"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("240.60"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(stored(), 240.6) << boxes->Prompts().join(u'|').toStdString();
}

// A rate keeps the three decimals it was typed with, as on the sale form: 1,234,567.891 at 0.333
// is 411,111.11, where 0.33 would make it 407,407.40. The item's purchase rate proposes 0.333;
// typed, left, put in the grid, saved, shown again, passed through and updated, it stays 0.333.
TEST_F(PurchaseForm, ARateTypedWithThreeDecimalsIsKeptWhereverItGoes)
{
    Db().Execute(QStringLiteral("UPDATE tbl_ItemMaster SET PurchaseRate = 0.333 WHERE Code = 1"));
    const auto stored = [this] {
        return std::pair{
            Value(QStringLiteral("SELECT Rate FROM tbl_PurTrn WHERE Type = 'GPR'")).toDouble(),
            Value(QStringLiteral("SELECT Amount FROM tbl_PurTrn WHERE Type = 'GPR'")).toDouble()};
    };
    frmPurchaseEntry& form = Open("GenPur", "");
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("G7"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    Pick(form, QStringLiteral("cmdGetBookName"), QStringLiteral("REPAIRS"));
    Pick(form, QStringLiteral("cmdGetItemName"), QStringLiteral("GREY"));
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.333"));
    for (const char* typed : {"0", "1234567.891", "0.333"}) {
        TypeKeys(QString::fromLatin1(typed));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(FocusedName(), QStringLiteral("txtItmAmt"));
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.333"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("411111.11"));
    Press(Qt::Key_Return); // remarks
    boxes->Answer(vbNo);   // "Enter A New Line?"
    Press(Qt::Key_Return);
    boxes->Answer(vbNo); // "Add Another Item?"
    Press(Qt::Key_Return);
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 6), QStringLiteral("0.333"));
    EXPECT_EQ(Text(form, "txtAmtTot"), QStringLiteral("411111.11"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("411111.00"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"))
        << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(stored(), std::pair(0.333, 411111.11));

    // Shown again: the grid and the boxes show 0.333; passing through every line box and updating
    // the line and the bill stores nothing different.
    Click(form, QStringLiteral("cmd(7)"));
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 6), QStringLiteral("0.333"));
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.333"));
    Focus(form, QStringLiteral("txtPieces"));
    for (const char* box : {"txtPieces", "txtQty", "txtRate"}) {
        ASSERT_EQ(FocusedName(), QString::fromLatin1(box));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(Text(form, "txtRate"), QStringLiteral("0.333"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("411111.11"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return); // the form's Update
    EXPECT_EQ(stored(), std::pair(0.333, 411111.11)) << boxes->Prompts().join(u'|').toStdString();
}

// Stored bills for the update and delete tests: PUR 1 (with settlements), PUR 2, RPR 1.
class PurchaseFormWithBills : public PurchaseForm
{
protected:
    void SetUp() override
    {
        PurchaseForm::SetUp();
        QString message;
        auto make = [](const char* no, const char* type, double amount) {
            PurchaseBill b;
            b.Type = QString::fromLatin1(type);
            b.Date = QDate::currentDate();
            b.BVno = QString::fromLatin1(no);
            b.AccCode = kParty;
            b.BookCode = kPurchaseBook;
            b.Lines = {{.ItemCode = 1, .Quantity = 1, .Rate = amount, .Amount = amount}};
            b.BasicAmt = b.InvoiceAmt = amount;
            return b;
        };
        PurchaseBill first = make("P1", "PUR", 1000);
        PurchaseBill second = make("P2", "PUR", 50);
        PurchaseBill ret = make("R1", "RPR", 30);
        for (PurchaseBill* b : {&first, &second, &ret})
            ASSERT_TRUE(SavePurchaseBill(Db(), *b, message)) << message.toStdString();
        Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                    "RecPayAmount) VALUES (1, 'PUR', 100), (1, 'RPR', 10)"));
    }
};

TEST_F(PurchaseFormWithBills, UpdateRewritesTheShownBillUnderItsSerialNumber)
{
    frmPurchaseEntry& form = Open("Pur");
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("1000.00"));
    ClickCell(*form.MSHFlexGrid1, 1, 2);
    EXPECT_EQ(Text(form, "txtQty"), QStringLiteral("1.000"));
    Type(form, QStringLiteral("txtQty"), QStringLiteral("2"));
    Focus(form, QStringLiteral("txtRate"));
    EXPECT_EQ(Text(form, "txtItmAmt"), QStringLiteral("2000.00"));
    Click(form, QStringLiteral("cmdTrnUpdate"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmd(2)"));
    EXPECT_EQ(Text(form, "txtBillAmtTot"), QStringLiteral("2000.00"));

    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_EQ(Ledger(QStringLiteral("PUR"), 1),
              (Rows{{kParty, kPurchaseBook, 0, 2000}, {kPurchaseBook, kParty, 2000, 0}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 2);
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("PUR"), 1));
}

TEST_F(PurchaseFormWithBills, DeletingPurchaseOneAsksTwiceAndLeavesReturnOne)
{
    frmPurchaseEntry& form = Open("Pur");
    boxes->Answer(vbYes).Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Payments have been Paid against this Invoice. Are You Sure You Want "
                             "To Delete?"));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 2);

    boxes->Answer(vbYes).Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2")); // the next bill is shown
    EXPECT_FALSE(LoadPurchaseBill(Db(), QStringLiteral("PUR"), 1));
    EXPECT_TRUE(Ledger(QStringLiteral("PUR"), 1).empty());
    EXPECT_FALSE(BillHasSettlements(Db(), QStringLiteral("PUR"), 1));
    EXPECT_TRUE(LoadPurchaseBill(Db(), QStringLiteral("RPR"), 1));
    EXPECT_EQ(Ledger(QStringLiteral("RPR"), 1).size(), 2u);
    EXPECT_TRUE(BillHasSettlements(Db(), QStringLiteral("RPR"), 1));
}

// Search finds a bill number among the bills of the form's kind only: a return's number on the
// purchase form, or a purchase's on the return form, is not there (each kind has a bill 1), and
// the bill shown stays.
TEST_F(PurchaseFormWithBills, SearchFindsABillNumberOfItsOwnKindOnly)
{
    struct Case
    {
        const char* kind;
        const char* payMode;
        const char* billNo; // found: its serial number below
        const char* srNo;
        const char* otherKinds; // a bill of another kind
    };
    const Case cases[] = {{"Pur", "Credit", "P2", "2", "R1"},
                          {"ReturnPurchase", "", "R1", "1", "P1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        frmPurchaseEntry& form = Open(c.kind, c.payMode);
        ExpectSearch(form, QString::fromLatin1(c.billNo), QString::fromLatin1(c.srNo),
                     QString::fromLatin1(c.otherKinds),
                     QStringLiteral("This Bill Number Does Not Exists..."));
        form.Unload();
    }
}

// "&Reports" on a shown bill opens the book of the form's kind: the purchase book from the credit
// and cash forms, the return purchase book and the general purchase book from theirs.
TEST_F(PurchaseFormWithBills, ReportsOpensTheBookOfTheFormsKind)
{
    PurchaseBill general;
    general.Type = QStringLiteral("GPR");
    general.Date = QDate::currentDate();
    general.BVno = QStringLiteral("G1");
    general.AccCode = kParty;
    general.BookCode = kExpenseAccount;
    general.Lines = {{.ItemCode = 1, .Quantity = 1, .Rate = 75, .Amount = 75}};
    general.BasicAmt = general.InvoiceAmt = 75;
    QString message;
    ASSERT_TRUE(SavePurchaseBill(Db(), general, message)) << message.toStdString();
    std::vector<KindsBook> kinds = kPurchaseBooks;
    kinds.push_back({"GenPur", "", "General Purchase Book Reports"});
    ExpectTheBookOfEachKind(kinds, [this](const char* kind, const char* payMode) -> Form& {
        return Open(kind, payMode);
    });
}

TEST_F(PurchaseFormWithBills, TheReturnFormKeepsReturnBillsWhateverTheSelectorSaysLater)
{
    frmPurchaseEntry& form = Open("ReturnPurchase", "");
    EXPECT_EQ(form.Caption(), QStringLiteral("Return Purchase Entry"));
    EXPECT_EQ(Text(form, "txtBillNo"), QStringLiteral("R1"));

    PurchaseKind = QStringLiteral("Pur"); // another opener changes the selector meanwhile
    Click(form, QStringLiteral("cmd(0)"));
    Type(form, QStringLiteral("txtBillNo"), QStringLiteral("R2"));
    Pick(form, QStringLiteral("cmdGetPartyName"), QStringLiteral("SITA"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetItemName"));
    TypeLine(form, QStringLiteral("GREY"), QStringLiteral("2"), QStringLiteral("2"),
             QStringLiteral("50"), false);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2"));
    EXPECT_EQ(Ledger(QStringLiteral("RPR"), 2),
              (Rows{{kParty2, kPurchaseBook, 100, 0}, {kPurchaseBook, kParty2, 0, 100}}));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_PurMan WHERE Type = 'PUR'")), 2);
}

} // namespace
