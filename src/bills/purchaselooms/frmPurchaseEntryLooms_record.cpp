// The weaving purchase form as a record-entry form: the bill read from and shown in its boxes, a
// new bill and what it proposes, the look-ups and their hand-backs, the Enter order.
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/LookupCallback.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Reads the number through a double and casts it, so a fraction is dropped, not rounded: a leading
// value of 12.7 gives code 12. Whole codes up to 2^53 come through a double exactly.
qlonglong CodeOf(const QLineEdit* box)
{
    return static_cast<qlonglong>(LeadingValue(box->text()));
}

// Reads as CodeOf does but keeps the fraction, which rates, weights and amounts need. A rate of
// 12.5 read through CodeOf would become 12.
double ValueOf(const QLineEdit* box)
{
    return LeadingValue(box->text());
}

// A document type's name is the master's, whatever the form proposes; empty for a code the master
// does not hold.
QString DocumentTypeName(qlonglong code)
{
    return PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT Name FROM tbl_InvoiceDocumentTypeMaster WHERE Code = ?"), {code}));
}

// The purchase tax form's name; empty for none.
QString TaxFormName(qlonglong code)
{
    // Code 0 stands for no tax form, so it is answered here without a query.
    if (code == 0)
        return {};
    return PlainText(FirstValue(
        *CompanyConnection,
        QStringLiteral("SELECT Name FROM tbl_SalePurchaseTaxMaster WHERE Code = ?"), {code}));
}

} // namespace

// The pick list hands the weaving purchase form's picks back here.
static const LookupHandBackTable loomsPurchaseHandBacks{
    // Enter on the empty search box moves past the field (the agent: to the first carton's item).
    {"LoomsPurchaseEntry", TagThen(&frmPurchaseEntryLooms::FindRecord,
                                   SkipCall(&frmPurchaseEntryLooms::JumpToNextField))},
    {"LoomsPurchaseEntryAgentName", TagThen(&frmPurchaseEntryLooms::FindRecord,
                                            SkipCall(&frmPurchaseEntryLooms::JumpToNextField))},
    {"LoomsPurchaseEntryVATName", TagThen(&frmPurchaseEntryLooms::FindRecord,
                                          SkipCall(&frmPurchaseEntryLooms::JumpToNextField))},
    {"LoomsPurchaseEntryAVATName", TagThen(&frmPurchaseEntryLooms::FindRecord,
                                           SkipCall(&frmPurchaseEntryLooms::JumpToNextField))},
    {"LoomsPurchaseEntryItem",
     TagThen<frmPurchaseEntryLooms>(&frmPurchaseEntryLooms::FindRecordCartonItem)},
    {"InvDocTypePurLooms",
     FillBoxes<frmPurchaseEntryLooms>({{1, "txtInvDocTypeCode"}, {0, "txtInvDocTypeName"}},
                                      "dtBillDt", SkipFocus(QStringLiteral("dtBillDt")))},
    {"RetPurEntLoomsCartonNo", TagThen(&frmPurchaseEntryLooms::FindReturnCarton)},
    {"PurchaseOrderNo",
     [] {
         // The entry is built in a lambda that is called on the spot, because ListParameters has
         // to be set on the hand-back before it goes into the table.
         LookupHandBack back =
             FillBoxes<frmPurchaseEntryLooms>({{0, "txtOrdNo"}}, "txtOrdNo", {}, true);
         // The party code is taken from its box when the parameters are asked for, not when this
         // table is built, so the list gets the party then on the form. The cast is unchecked: the
         // form passed in must be a frmPurchaseEntryLooms.
         back.ListParameters = [](QWidget& form) {
             return QVariantMap{{QStringLiteral("PartyCode"),
                                 static_cast<frmPurchaseEntryLooms&>(form).txtPartyCode->text()}};
         };
         return back;
     }()},
    {"PurchaseEntryTaxTypeLooms",
     FillBoxes<frmPurchaseEntryLooms>({{1, "txtSalePurTaxTypeCode"}, {0, "txtSalePurTaxTypeName"}},
                                      "txtBillAmtTot")},
};

// ---- The bill and the boxes ---------------------------------------------------------------------

PurchaseBill frmPurchaseEntryLooms::BillFromBoxes() const
{
    // Gathers the whole bill from the form and recomputes nothing: each amount read here is taken
    // as its box or cell shows it, so a figure typed over by hand goes into the bill as typed.
    // ShowBill is the way back, and a field added to one has to be added to the other.
    PurchaseBill bill;
    bill.Type = billType_;
    bill.Cartons = true;
    // Fills the part of the bill that is not read line by line below.
    ReadHeaderBoxes(bill);
    // The name box decides. Once the name is emptied the type counts as 0, even if the hidden or
    // shown code box still holds the number of the type picked before.
    bill.InvDocumentTypeCode = txtInvDocTypeName->text().isEmpty() ? 0 : CodeOf(txtInvDocTypeCode);
    bill.Excise = BillTax{CodeOf(txtExciseCode), ValueOf(txtExcPer), ValueOf(txtExcAmt)};
    bill.ExciseSED =
        BillTax{CodeOf(txtExciseSEDCode), ValueOf(txtExciseSEDPer), ValueOf(txtExciseSEDAmt)};
    // This duty and the NCCD below it have no account box, so their code is a fixed 0 and just the
    // rate and the amount are read. ShowBill has to allow for that 0.
    bill.ExciseAED = BillTax{0, ValueOf(txtExciseAEDPer), ValueOf(txtExciseAEDAmt)};
    bill.ExciseNCCD = BillTax{0, ValueOf(txtExciseNCCDPer), ValueOf(txtExciseNCCDAmt)};
    bill.OctroiPer = ValueOf(txtOctroiPer);
    bill.OctroiAmt = ValueOf(txtOctroiAmt);
    bill.SalePurchaseTaxTypeCode = CodeOf(txtSalePurTaxTypeCode);
    // Maps the three option buttons to the stored number: optBasicAmtDiscounted is 2, optFullAmt
    // is 3, and anything else is 1. ShowBill maps the numbers back the same way, with every value
    // other than 2 and 3 falling to optBasicAmt.
    bill.DiscountOption = optBasicAmtDiscounted->isChecked() ? 2 : optFullAmt->isChecked() ? 3 : 1;
    const FlexGrid& grid = *MSHFlexGrid1;
    // Row 0 holds the headings, so lines start at row 1. Empty lines are passed over, so a line's
    // place in bill.Lines can be lower than its grid row: with row 2 empty, row 3 becomes the
    // second line.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (cartons_->IsEmptyLine(row))
            continue;
        // The column numbers below are the grid's fixed layout, 1 for the item code up to 16 for
        // the amount. ShowBill lists the same sixteen values in the same order, so moving a column
        // means changing both.
        auto cell = [&grid, row](int col) { return grid.TextMatrix(row, col); };
        auto number = [&cell](int col) { return LeadingValue(cell(col)); };
        PurchaseLine line;
        // The code comes out of the grid as text and then as a double, and the cast makes it a
        // whole number again, as CodeOf does for a box.
        line.ItemCode = qlonglong(number(1));
        line.ItemName = cell(2);
        line.Description = cell(3);
        line.Pieces = number(4);
        line.YarnBase = cell(5);
        line.Denier = cell(6);
        line.LotNo = cell(7);
        line.Grade = cell(8);
        line.SorZ = cell(9);
        // The carton number alone is trimmed, so a stray space around it does not make it a
        // different number. The other texts are kept just as the cells hold them.
        line.CartonNo = cell(10).trimmed();
        line.Cheese = number(11);
        line.GrossWt = number(12);
        line.TareWt = number(13);
        line.Quantity = number(14);
        line.Rate = number(15);
        line.Amount = number(16);
        bill.Lines.push_back(line);
    }
    return bill;
}

// Every box, hidden ones included, takes the shown bill's value.
void frmPurchaseEntryLooms::ShowBill(const PurchaseBill& bill)
{
    // The flag stays up while the boxes are filled and is lowered by the last statement. A return
    // added in between would have to lower it too, or the form would go on as if a bill were still
    // being shown.
    showing_ = true;
    txtInvDocTypeCode->setText(QString::number(bill.InvDocumentTypeCode));
    txtInvDocTypeName->setText(DocumentTypeName(bill.InvDocumentTypeCode));
    ShowBillAccounts(bill);
    // Shows one tax that has an account. With code 0 the name is left empty without a look-up, and
    // the rate and amount are shown as zero whatever the bill holds: code 0 with a rate of 12.5
    // shows a rate of zero.
    auto tax = [](const BillTax& t, QLineEdit* code, QLineEdit* name, QLineEdit* per,
                  QLineEdit* amt) {
        code->setText(QString::number(t.Code));
        name->setText(t.Code == 0 ? QString() : AccountName(*CompanyConnection, t.Code));
        per->setText(MoneyText(t.Code == 0 ? 0 : t.Per));
        amt->setText(MoneyText(t.Code == 0 ? 0 : t.Amt));
    };
    tax(bill.Excise, txtExciseCode, txtExciseName, txtExcPer, txtExcAmt);
    tax(bill.ExciseSED, txtExciseSEDCode, txtExciseSEDName, txtExciseSEDPer, txtExciseSEDAmt);
    tax(bill.VAT, txtVATCode, txtVATName, txtVATPer, txtVATAmt);
    tax(bill.VATADD, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt);
    // These two duties are set directly and not through the lambda above. Their code is always 0
    // when BillFromBoxes reads them, so the lambda would show their stored figures as zero.
    txtExciseAEDPer->setText(MoneyText(bill.ExciseAED.Per));
    txtExciseAEDAmt->setText(MoneyText(bill.ExciseAED.Amt));
    txtExciseNCCDPer->setText(MoneyText(bill.ExciseNCCD.Per));
    txtExciseNCCDAmt->setText(MoneyText(bill.ExciseNCCD.Amt));
    txtOctroiPer->setText(MoneyText(bill.OctroiPer));
    txtOctroiAmt->setText(MoneyText(bill.OctroiAmt));
    txtFreightAmt->setText(MoneyText(bill.FreightAmt));
    // The discount is shown by its stored amount alone. The percentage starts at 0 for a shown
    // bill, so the box does not keep the rate of the bill shown before.
    txtDisPer->setText(QStringLiteral("0"));
    txtDisAmt->setText(MoneyText(bill.DisAmt));
    (bill.DiscountOption == 2   ? optBasicAmtDiscounted
     : bill.DiscountOption == 3 ? optFullAmt
                                : optBasicAmt)
        ->setChecked(true);
    // No tax form is shown as an empty code box, not as "0". Reading it back relies on
    // LeadingValue, as for every other code box.
    txtSalePurTaxTypeCode->setText(bill.SalePurchaseTaxTypeCode == 0
                                       ? QString()
                                       : QString::number(bill.SalePurchaseTaxTypeCode));
    txtSalePurTaxTypeName->setText(TaxFormName(bill.SalePurchaseTaxTypeCode));
    ShowDespatch(bill);

    // Each row starts with the item code, which belongs in grid column 1, and follows the column
    // order BillFromBoxes reads. Pieces and cheese are formatted with no decimals and the three
    // weights with three, so what is read back later is the value at that precision.
    QList<QStringList> rows;
    for (const PurchaseLine& line : bill.Lines)
        rows << QStringList{QString::number(line.ItemCode),
                            line.ItemName,
                            line.Description,
                            FormatNumber(line.Pieces, 0),
                            line.YarnBase,
                            line.Denier,
                            line.LotNo,
                            line.Grade,
                            line.SorZ,
                            line.CartonNo,
                            FormatNumber(line.Cheese, 0),
                            FormatNumber(line.GrossWt, 3),
                            FormatNumber(line.TareWt, 3),
                            FormatNumber(line.Quantity, 3),
                            RateText(line.Rate),
                            MoneyText(line.Amount)};
    txtItmStk->clear(); // the stock of the item last picked on another bill
    // The lines go into the grid before CartonAmountShown is called, so that it meets the rows of
    // this bill and not those of the one before.
    cartons_->LoadLines(rows);
    CartonAmountShown();
    // The edit box lies over a grid cell. Left visible, it would stay over the new bill's grid
    // with the text of a cell from the old one.
    txtGridTextBox->hide();
    SSTab1->setCurrentIndex(0);
    // The stored total is shown, even where the parts would add up to another.
    txtBillAmtTot->setText(MoneyText(bill.InvoiceAmt));
    // Comes after every rate, amount and the total are in their boxes, so that what is taken over
    // as shown is this bill and not a half-filled form.
    amounts_->FollowAsShown();
    showing_ = false;
}

// ---- Record-entry fields ------------------------------------------------------------------------

void frmPurchaseEntryLooms::ClearFields()
{
    // As in ShowBill, the flag covers the whole filling and is lowered at the very end, after the
    // proposed book, party and tax form are in place.
    showing_ = true;
    SSTab1->setCurrentIndex(0);
    txtBillNo->clear();
    // The document type of the last purchase bill; type 2 (the master's "BILL OF ENTRY") for the
    // first. A code the master does not hold leaves both boxes empty.
    const QVariant last =
        FirstValue(*CompanyConnection, QStringLiteral("SELECT InvDocumentTypeCode FROM tbl_PurMan "
                                                      "ORDER BY SrNo DESC, rowid DESC LIMIT 1"));
    // The value is null both when there is no bill yet and when the last bill's column is null;
    // either way type 2 is proposed. A stored 0 is not null, so it is looked up as code 0 and does
    // not turn into 2.
    const qlonglong docType = last.isNull() ? 2 : last.toLongLong();
    const QString docName = DocumentTypeName(docType);
    txtInvDocTypeCode->setText(docName.isEmpty() ? QString() : QString::number(docType));
    txtInvDocTypeName->setText(docName);
    // The date is read once and used for the bill, challan, order and LR dates and for the due
    // date, so they agree even if midnight passes while the form is being cleared.
    const QDate today = QDate::currentDate();
    dtBillDt->SetValue(today);
    // These boxes are emptied and not set to 0. For the tax form that matters: empty is how
    // ShowBill also shows a bill without one.
    for (QLineEdit* box :
         {txtPartyCode, txtPartyName, txtPartyCurBal, txtAgentCode, txtAgentName, txtAgentCurBal,
          txtBookCode, txtBookName, txtBookCurBal, txtItmStk, txtPiecesTot, txtQtyTot, txtAmtTot,
          txtCheeseTot, txtGrossWtTot, txtTareWtTot, txtSalePurTaxTypeCode, txtSalePurTaxTypeName})
        box->clear();
    for (QLabel* status : {lblPartyStatus, lblAgentStatus, lblBookStatus})
        status->clear();
    cartons_->ClearGrid();
    CartonAmountShown();
    // Clearing the grid leaves its first line to be numbered here; column 0 holds the line number
    // and is not part of the line BillFromBoxes reads.
    MSHFlexGrid1->SetTextMatrix(1, 0, QStringLiteral("1"));
    txtGridTextBox->hide();
    txtBillAmtSub->setText(QStringLiteral("0"));
    // The tax account codes stand at 0 for no account, the value for which ShowBill and
    // TakeLastVat leave the name empty.
    for (QLineEdit* code : {txtExciseCode, txtExciseSEDCode, txtVATCode, txtVATADDCode})
        code->setText(QStringLiteral("0"));
    for (QLineEdit* name : {txtExciseName, txtExciseSEDName, txtVATName, txtVATADDName})
        name->clear();
    // Octroi is emptied too: a value left from the bill shown before would enter this total
    // unseen.
    for (QLineEdit* zero : {txtExcPer, txtExcAmt, txtExciseSEDPer, txtExciseSEDAmt, txtExciseAEDPer,
                            txtExciseAEDAmt, txtExciseNCCDPer, txtExciseNCCDAmt, txtVATPer,
                            txtVATAmt, txtVATADDPer, txtVATADDAmt, txtOctroiPer, txtOctroiAmt,
                            txtFreightAmt, txtDisPer, txtDisAmt, txtBillAmtTot, txtDueDays})
        zero->setText(QStringLiteral("0"));
    // Discount option 1, the one BillFromBoxes gives when neither of the other two buttons is
    // checked.
    optBasicAmt->setChecked(true);
    // Has to come after the codes and rates are set to 0 above, which would otherwise wipe out the
    // proposed VAT accounts and rates.
    TakeLastVat();
    amounts_->NoneFollow();
    for (QLineEdit* box : {txtChlNo, txtOrdNo, txtLRNo, txtTpt})
        box->clear();
    for (DTPicker* date : {dtChlDt, dtOrdDt, dtLRDt})
        date->SetValue(today);
    // Due days were set to 0 above, so the due date of a new bill is the bill date, today.
    txtDueDate->setText(FormatDate(today));
    // A general purchase starts with book and party empty. The other kinds get the default book,
    // and when the pay mode is cash the default party as well.
    if (kind_ != QLatin1String("GenPur")) {
        DefaultBookCodeName();
        if (PurchasePayMode == QLatin1String("Cash")) {
            DefaultPartyCodeName();
            // Looks the form up by the code in txtPartyCode, so the party has to be proposed
            // first.
            TakePartyTaxForm(); // the cash account's tax form, as a picked party's
        }
    }
    showing_ = false;
}

// The VAT accounts and rates of the last purchase bill that carried VAT are proposed (a bill
// without VAT keeps no account or rate); their amounts wait until a rate box is left.
void frmPurchaseEntryLooms::TakeLastVat()
{
    // One row is enough if either of the two accounts is set, so the bill found may carry VAT
    // without additional VAT or the reverse. The highest SrNo wins, and rowid settles bills that
    // share one.
    const auto last = FirstRow(*CompanyConnection,
                               QStringLiteral("SELECT VATCode, VATPer, VATADDCode, VATADDPer FROM "
                                              "tbl_PurMan WHERE VATCode <> 0 OR VATADDCode <> 0 "
                                              "ORDER BY SrNo DESC, rowid DESC LIMIT 1"));
    // With no such bill the zeros and empty names ClearFields has just set remain.
    if (!last)
        return;
    // Copies one account and its rate from the row found. A code of 0 skips the name look-up and
    // leaves the name empty, so a bill with VATCode 7 and VATADDCode 0 proposes a name for the
    // first account only.
    auto take = [&last](const char* code, const char* per, QLineEdit* codeBox, QLineEdit* nameBox,
                        QLineEdit* perBox) {
        const qlonglong c = last->value(QString::fromLatin1(code)).toLongLong();
        codeBox->setText(QString::number(c));
        nameBox->setText(c == 0 ? QString() : AccountName(*CompanyConnection, c));
        perBox->setText(FormatNumber(last->value(QString::fromLatin1(per)).toDouble(), 2));
    };
    take("VATCode", "VATPer", txtVATCode, txtVATName, txtVATPer);
    take("VATADDCode", "VATADDPer", txtVATADDCode, txtVATADDName, txtVATADDPer);
}

// The bill type goes along with the key, so the check is made for this form's type of bill. The
// helper's answer is returned unchanged.
bool frmPurchaseEntryLooms::ConfirmDelete(const QVariant& key)
{
    return ConfirmSettledBillDelete(*CompanyConnection, billType_, key.toLongLong(),
                                    QStringLiteral("Payments have been Paid against this Invoice. "
                                                   "Are You Sure You Want To Delete?"));
}

// Loads the record again after a save, so the boxes show the bill as it was stored and not as it
// was typed. The carton page is brought to the front first.
void frmPurchaseEntryLooms::AfterSave()
{
    SSTab1->setCurrentIndex(0);
    Record().LoadRecord();
}

void frmPurchaseEntryLooms::AfterUpdate()
{
    Record().LoadRecord();
}

// Runs from the hook set in WireLookups and acts on the reports and search commands alone; any
// other index passes through with nothing done. Return purchases have a book report of their own,
// while the other kinds share one.
void frmPurchaseEntryLooms::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdReports)
        ShowBookReport(kind_ == QLatin1String("ReturnPurchase")
                           ? QStringLiteral("ReturnPurchaseBookReport")
                           : QStringLiteral("PurchaseBookReport"));
    else if (index == RecordEntryForm::cmdSearch)
        SearchBillNumber(Record(), QStringLiteral("tbl_PurMan"), billType_,
                         QStringLiteral("This Bill Number Does Not Exists..."));
}

// ---- Look-ups -----------------------------------------------------------------------------------

void frmPurchaseEntryLooms::WireLookups()
{
    // Each row gives the button, the tag of its pick list and the field being picked. Party, book
    // and both excise accounts share one tag, so FindRecord can tell them apart only by the field
    // name in HelpForField. Rows with nullptr need no field name.
    WirePickButtons(this, HelpForField,
                    {
                        {cmdGetPartyName, "LoomsPurchaseEntry", "PartyName"},
                        {cmdGetAgentName, "LoomsPurchaseEntryAgentName", "AgentName"},
                        {cmdGetBookName, "LoomsPurchaseEntry", "BookName"},
                        {cmdGetExcName, "LoomsPurchaseEntry", "ExciseName"},
                        {cmdGetExciseSED, "LoomsPurchaseEntry", "ExciseSEDName"},
                        {cmdGetVATName, "LoomsPurchaseEntryVATName", "VATName"},
                        {cmdGetVATADDName, "LoomsPurchaseEntryAVATName", "VATADDName"},
                        {cmdGetInvDocTypeName, "InvDocTypePurLooms", nullptr},
                        {cmdSalePurTaxType, "PurchaseEntryTaxTypeLooms", nullptr},
                        {cmdNarrationBillNo, "NarrationPurchaseEntryBillNo", nullptr},
                        {cmdNarrationChNo, "NarrationPurchaseEntryChNo", nullptr},
                        {cmdNarrationLRNo, "NarrationPurchaseEntryLRNo", nullptr},
                        {cmdNarrationTransporter, "NarrationPurchaseEntryTransporter", nullptr},
                        {cmdNarrationOrderNo, "PurchaseOrderNo", nullptr},
                    });
    connect(cmdClearAgent, &QPushButton::clicked, this, [this] { ClearAgent(); });
    Record().BeforeCommand = [this](int index) { BeforeCommand(index); };
}

// Takes the picked account's code as the tag, reads the account once, and puts code and name into
// the boxes of the field HelpForField names. A tag that is not a number converts to 0, which the
// query's Code > 0 turns away, so no box is changed.
void frmPurchaseEntryLooms::FindRecord(const QString& tag)
{
    const auto account = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT Code, Name FROM tbl_AccountMaster WHERE Code > 0 AND Code = ?"),
        {tag.toLongLong()});
    // Emptied before the account is checked, so the key does not linger when the pick finds
    // nothing.
    HelpListKey.clear();
    if (!account)
        return;
    const QString code = PlainText(account->value(QStringLiteral("Code")));
    const QString name = PlainText(account->value(QStringLiteral("Name")));
    // One row per field that can be picked. A null next means the loop moves no focus: the agent
    // is moved on by JumpToNextField at the end, and the book makes no move here.
    struct Target
    {
        const char* field;
        QLineEdit* code;
        QLineEdit* name;
        bool balance;
        QWidget* next;
    };
    // A purchase and a return purchase go on to their agent; a general purchase to its book.
    QWidget* afterParty =
        kind_ == QLatin1String("GenPur") ? cmdGetBookName : static_cast<QWidget*>(cmdGetAgentName);
    const Target targets[] = {
        {"PartyName", txtPartyCode, txtPartyName, true, afterParty},
        {"AgentName", txtAgentCode, txtAgentName, true, nullptr},
        {"BookName", txtBookCode, txtBookName, true, nullptr},
        {"ExciseName", txtExciseCode, txtExciseName, false, txtExcPer},
        {"ExciseSEDName", txtExciseSEDCode, txtExciseSEDName, false, txtExciseSEDPer},
        {"VATName", txtVATCode, txtVATName, false, txtVATPer},
        {"VATADDName", txtVATADDCode, txtVATADDName, false, txtVATADDPer},
    };
    for (const Target& t : targets) {
        if (HelpForField != QLatin1String(t.field))
            continue;
        t.code->setText(code);
        t.name->setText(name);
        // Asked for after the code is in its box, and for party, agent and book alone; the tax
        // accounts have no balance box on this form.
        if (t.balance)
            GetCurBalance();
        if (t.next)
            RecordEntryForm::FocusIfUsable(t.next);
    }
    // Waits until the loop has put the new party's code in its box, because the tax form is looked
    // up by that code.
    if (HelpForField == QLatin1String("PartyName"))
        TakePartyTaxForm();
    // After the agent the user goes on with the carton's item.
    if (HelpForField == QLatin1String("AgentName"))
        JumpToNextField();
}

// Proposes the tax form that belongs to the party in txtPartyCode, for a picked party and for the
// default cash party alike. When none is found, both boxes keep what they held.
void frmPurchaseEntryLooms::TakePartyTaxForm()
{
    const auto form = TaxFormOfParty(*CompanyConnection, CodeOf(txtPartyCode));
    if (!form)
        return;
    txtSalePurTaxTypeCode->setText(QString::number(form->Code));
    txtSalePurTaxTypeName->setText(form->Name);
}

// Reached in two ways: from the pick list when its search is skipped, and from FindRecord once an
// agent has been picked. HelpForField must still name the field that was being picked.
void frmPurchaseEntryLooms::JumpToNextField()
{
    if (HelpForField == QLatin1String("AgentName")) {
        SSTab1->setCurrentIndex(0); // the cartons' page, wherever the agent was picked from
        // Column 2 is the item name. Only the column is set, so the row stays the one the grid is
        // on.
        MSHFlexGrid1->SetCol(2);
        txtGridTextBox->clear();
        MoveGridTextBox();
        return;
    }
    // Party and book have no entry, so skipping their list moves no focus from here. The four tax
    // accounts go on to their rate boxes.
    const std::pair<const char*, QWidget*> next[] = {
        {"ExciseName", txtExcPer},
        {"ExciseSEDName", txtExciseSEDPer},
        {"VATName", txtVATPer},
        {"VATADDName", txtVATADDPer},
    };
    for (const auto& [field, target] : next)
        if (HelpForField == QLatin1String(field))
            RecordEntryForm::FocusIfUsable(target);
}

// Works the other way round from FindRecord: the code already in the box is the source and the
// name is looked up from it. HelpForField again picks the pair of boxes, and a name it does not
// match changes nothing.
void frmPurchaseEntryLooms::DisplayName()
{
    const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> boxes[] = {
        {"PartyName", {txtPartyCode, txtPartyName}},
        {"AgentName", {txtAgentCode, txtAgentName}},
        {"BookName", {txtBookCode, txtBookName}},
        {"ExciseName", {txtExciseCode, txtExciseName}},
        {"ExciseSEDName", {txtExciseSEDCode, txtExciseSEDName}},
        {"VATName", {txtVATCode, txtVATName}},
        {"VATADDName", {txtVATADDCode, txtVATADDName}},
    };
    for (const auto& [field, pair] : boxes) {
        if (HelpForField != QLatin1String(field))
            continue;
        pair.second->setText(AccountName(*CompanyConnection, pair.first->text().toLongLong()));
        // Called for whichever field matched, the tax accounts included, unlike in FindRecord.
        GetCurBalance();
    }
}

// ---- Keys ---------------------------------------------------------------------------------------

void frmPurchaseEntryLooms::WireKeys()
{
    // This list serves twice: as part of the boxes handed to HighlightOnFocus for emptying, and as
    // the boxes whose text is cleaned on each change.
    const std::vector<QLineEdit*> zeroEmptied = {txtExcPer,        txtExciseSEDPer, txtExciseAEDPer,
                                                 txtExciseNCCDPer, txtOctroiPer,    txtOctroiAmt,
                                                 txtFreightAmt,    txtDisPer,       txtDisAmt,
                                                 txtVATPer,        txtVATADDPer,    txtDueDays};
    std::vector<QLineEdit*> emptiedOnArrival = zeroEmptied;
    // The two VAT amounts and the total are added for the emptying alone; they do not get the
    // CleanPositive handler below.
    emptiedOnArrival.insert(emptiedOnArrival.end(), {txtVATAmt, txtVATADDAmt, txtBillAmtTot});
    HighlightOnFocus(*this, {txtBillNo,       dtBillDt,        cmdGetPartyName,  cmdGetAgentName,
                             cmdGetBookName,  cmdGetExcName,   txtExcPer,        cmdGetExciseSED,
                             txtExciseSEDPer, txtExciseAEDPer, txtExciseNCCDPer, txtOctroiPer,
                             txtOctroiAmt,    txtFreightAmt,   txtDisPer,        txtDisAmt,
                             cmdGetVATName,   txtVATPer,       txtVATAmt,        cmdGetVATADDName,
                             txtVATADDPer,    txtVATADDAmt,    txtBillAmtTot,    cmdSalePurTaxType,
                             txtOrdNo,        dtOrdDt,         txtLRNo,          dtLRDt,
                             txtTpt,          txtDueDays},
                     emptiedOnArrival);
    UpperCaseKeys(*this, {txtBillNo, txtTpt, txtGridTextBox});
    // The box pointer is captured by value, because the handlers run long after the loop variable
    // and both lists are gone.
    for (QLineEdit* box : zeroEmptied)
        On(box).Change([box] { CleanPositive(box); });
    // The due date follows the due days as they are typed; leaving them formats them.
    On(txtDueDays).Change([this] {
        // Cleaned first, so that the due date is worked out from the cleaned number of days and
        // not from the raw keystrokes.
        CleanPositive(txtDueDays);
        UpdateDueDate();
    });
    // Formatting waits until the box is left, since rewriting the text at each key would get in
    // the way of typing.
    On(txtDueDays).LostFocus([this] { FormatBox(txtDueDays, 0); });
    // Enter walks the bill: the duties, octroi, freight and discount, VAT and additional VAT with
    // their amounts, the total, then the despatch page to Save. A hidden target is no move.
    EnterMoves(*this, {
                          {txtBillNo, dtBillDt},
                          {txtExcPer, txtExcAmt},
                          {txtExcAmt, cmdGetExciseSED},
                          {txtExciseSEDPer, txtExciseSEDAmt},
                          {txtExciseSEDAmt, txtExciseAEDPer},
                          {txtExciseAEDPer, txtExciseAEDAmt},
                          {txtExciseAEDAmt, txtExciseNCCDPer},
                          {txtExciseNCCDPer, txtExciseNCCDAmt},
                          {txtExciseNCCDAmt, txtOctroiPer},
                          {txtOctroiPer, txtOctroiAmt},
                          {txtOctroiAmt, txtFreightAmt},
                          {txtFreightAmt, txtDisAmt},
                          {txtDisAmt, cmdGetVATName},
                          {optBasicAmt, txtDisPer},
                          {optBasicAmtDiscounted, txtDisPer},
                          {optFullAmt, txtDisPer},
                          {txtVATPer, txtVATAmt},
                          {txtVATAmt, cmdGetVATADDName},
                          {txtVATADDPer, txtVATADDAmt},
                          {txtVATADDAmt, txtBillAmtTot},
                          {txtChlNo, dtChlDt},
                          {dtChlDt, txtOrdNo},
                          {txtOrdNo, txtLRNo},
                          {dtOrdDt, txtLRNo},
                          {txtLRNo, dtLRDt},
                          {dtLRDt, txtTpt},
                          {txtTpt, txtDueDays},
                      });
    // A new cash purchase already has its party proposed by ClearFields, so Enter passes over the
    // party and goes to the agent. In all other cases the party comes next.
    OnEnter(*this, dtBillDt, [this] {
        if (PurchaseKind == QLatin1String("Pur") && PurchasePayMode == QLatin1String("Cash"))
            RecordEntryForm::FocusIfUsable(cmdGetAgentName);
        else
            RecordEntryForm::FocusIfUsable(cmdGetPartyName);
    });
    OnEnter(*this, txtBillAmtTot, [this] {
        // The page is switched before the focus is set, because a box on a page that is not in
        // front is not visible and could not take it.
        SSTab1->setCurrentIndex(2);
        RecordEntryForm::FocusIfUsable(txtOrdNo);
    });
    // The end of the Enter path: from here the focus goes to the button that stores the bill.
    OnEnter(*this, txtDueDays, [this] { Record().FocusSaveElseUpdate(); });
    // Enter on the tab strip starts the page's Enter path at its first shown control (the duties,
    // octroi and the challan are kept without being shown); on the carton page it does nothing.
    OnEnter(*this, SSTab1, [this] {
        if (SSTab1->currentIndex() == 1)
            FocusFirstUsable({cmdGetExcName, txtExcPer, txtExcAmt, cmdGetExciseSED, txtExciseSEDPer,
                              txtExciseSEDAmt, txtExciseAEDPer, txtExciseAEDAmt, txtExciseNCCDPer,
                              txtExciseNCCDAmt, txtOctroiPer, txtOctroiAmt, txtFreightAmt});
        else if (SSTab1->currentIndex() == 2)
            FocusFirstUsable({txtChlNo, dtChlDt, txtOrdNo});
    });
    // Tab follows Enter; on the carton page it reaches the grid, then the box over its cell.
    BillTabOrder(*this, *SSTab1,
                 {txtBillNo, cmdNarrationBillNo, cmdGetInvDocTypeName, dtBillDt, cmdGetPartyName,
                  cmdGetAgentName, cmdClearAgent, cmdGetBookName},
                 {{MSHFlexGrid1, txtGridTextBox},
                  {cmdGetExcName,     txtExcPer,        txtExcAmt,       cmdGetExciseSED,
                   txtExciseSEDPer,   txtExciseSEDAmt,  txtExciseAEDPer, txtExciseAEDAmt,
                   txtExciseNCCDPer,  txtExciseNCCDAmt, txtOctroiPer,    txtOctroiAmt,
                   txtFreightAmt,     txtDisAmt,        optBasicAmt,     optBasicAmtDiscounted,
                   optFullAmt,        txtDisPer,        cmdGetVATName,   txtVATPer,
                   txtVATAmt,         cmdGetVATADDName, txtVATADDPer,    txtVATADDAmt,
                   cmdSalePurTaxType, txtBillAmtTot},
                  {txtChlNo, cmdNarrationChNo, dtChlDt, txtOrdNo, cmdNarrationOrderNo, dtOrdDt,
                   txtLRNo, cmdNarrationLRNo, dtLRDt, txtTpt, cmdNarrationTransporter, txtDueDays}},
                 *Record().ButtonPanel());
    On(dtBillDt).LostFocus([this] { BillDateLeft(); });
    // The box reached from the grid (Escape) on a carton number remembers the stored number, as
    // when Enter brings it there: a carton that has left the stock keeps its number.
    On(txtGridTextBox).GotFocus([this] {
        // Column 10 is the carton number, as BillFromBoxes reads it. Row 0 is the heading row, so
        // its text is not remembered as a carton.
        if (MSHFlexGrid1->Col() == 10 && MSHFlexGrid1->Row() >= 1)
            CartonBeforeEdit = MSHFlexGrid1->TextMatrix(MSHFlexGrid1->Row(), 10);
    });

    // The duties, octroi, freight, discount and total take the keys of a number only.
    NumericKeysOnly(*this, {txtExcAmt, txtExciseSEDPer, txtExciseSEDAmt, txtExciseAEDPer,
                            txtExciseAEDAmt, txtExciseNCCDPer, txtExciseNCCDAmt, txtOctroiPer,
                            txtOctroiAmt, txtFreightAmt, txtDisAmt, txtBillAmtTot});
}
