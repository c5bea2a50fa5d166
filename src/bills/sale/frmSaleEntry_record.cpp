// The sale form as a record-entry form: its options, the new bill and what it proposes, showing a
// stored bill, and the writes, which the shared protocol makes in one transaction with the bill's
// lines, ledger rows and order quantity.
#include "bills/invoice/InvoiceAutoPrint.h"
#include "bills/sale/frmSaleEntry.h"
#include "platform/system/PlainNumber.h"
#include "shell/lookup/LedgerVoucher.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The cast drops any fraction, so a value of 12.7 would give code 12.
qlonglong CodeOf(const QLineEdit* box)
{
    return static_cast<qlonglong>(LeadingValue(box->text()));
}

double ValueOf(const QLineEdit* box)
{
    return LeadingValue(box->text());
}

// Written as bare digits without group separators: 12345 becomes "12345". The look-ups read the
// code boxes back with toLongLong, which would turn "12,345" into 0.
QString CodeText(qlonglong code)
{
    return QString::number(code);
}

} // namespace

// Sets up the form for its company type, its settings and its kind of bill, with the shared
// Record().Form_Load() in the middle.
void frmSaleEntry::Form_Load()
{
    if (CompanyType == QLatin1String("LOOMSJOBWORK")) {
        // The boxes are only hidden, not removed, so code that fills or reads them keeps working
        // for this company type.
        for (QWidget* w : std::initializer_list<QWidget*>{txtBatchNo, txtExpiryDate, txtMfgName,
                                                          lblBatchNo, lblExpiryDate, lblMfgName})
            w->setVisible(false);
        optGreySale->setChecked(true);
    }
    // Only the entry box goes. The discount column of the grid stays, and BillFromBoxes still
    // reads it, so a discount already stored on a line survives an update.
    if (ItemWiseSaleDiscount == QLatin1String("NO")) {
        lblItmDiscount->setVisible(false);
        txtItmDiscount->setVisible(false);
    }
    // billType_ is the value stored as the bill's Type, and the queries that look for a bill of
    // this kind use it. kind_ steers only captions, visible boxes and defaults.
    txtType->setText(billType_);
    if (kind_ == QLatin1String("Cash")) {
        SetCaption(QStringLiteral("Sale Entry (Cash)"));
    } else if (kind_ == QLatin1String("ReturnSales")) {
        SetCaption(QStringLiteral("Return Sales Entry"));
        lblTitle->setText(QStringLiteral("Return Sales Entry"));
        for (QWidget* w : std::initializer_list<QWidget*>{chkPrnName, chkPrnAdd, cmdInvoice})
            w->setVisible(false);
    } else {
        SetCaption(QStringLiteral("Sale Entry (Credit)"));
    }
    // This is discount option 1, the same one BillFromBoxes falls back to when neither of the
    // other two is chosen.
    optBasicAmt->setChecked(true);
    Record().Form_Load();
    // With this setting the user types VAT, sales tax and discount as amounts. The percentages are
    // locked, and the amount boxes are opened and given the normal entry colour.
    if (SaleExcSTDisOnPer == QLatin1String("NO")) {
        for (QLineEdit* rate : {txtVATPer, txtStPer, txtDisPer})
            rate->setEnabled(false);
        for (QLineEdit* amount : {txtVATAmt, txtStAmt, txtDisAmt}) {
            amount->setEnabled(true);
            SetBackColor(*amount, QApplication::palette().color(QPalette::Base));
        }
        // Enabling the boxes is not enough: amounts_ has to know that these three are typed, so
        // that it does not work them out from a percentage.
        amounts_->AlwaysTyped({txtVATAmt, txtStAmt, txtDisAmt});
    }
    chkPrnName->setChecked(true);
    chkPrnAdd->setChecked(true);
    MsgLineBreak = QStringLiteral("\r\n\n");
    TakeOpeningFocus();
}

void frmSaleEntry::Form_QueryUnload(int& Cancel)
{
    // When the record entry refuses to close, Cancel is set and nothing below runs, so the invoice
    // form stays open along with this one.
    if (Record().Form_QueryUnload()) {
        Cancel = 1;
        return;
    }
    // The invoice form printing this form's bills closes with it.
    if (const FormHooks* invoice = FindForm(QStringLiteral("frmInvoice"));
        invoice && invoice->isLoaded())
        invoice->get().Unload();
    LedgerOpenerClosed();
}

// ---- The bill and the boxes ---------------------------------------------------------------------

SaleBill frmSaleEntry::BillFromBoxes() const
{
    // The counterpart of ShowBill: whatever is read from a box here has to be put there first. A
    // field handled in only one of the two would be lost, or carried over from another bill, on
    // update.
    SaleBill bill;
    bill.Type = billType_;
    ReadHeaderBoxes(bill);
    // Code, percentage and amount are read independently. The amount is not worked out again from
    // the percentage, so a typed 12.34 beside 5 percent is kept as 12.34.
    auto tax = [](const QLineEdit* code, const QLineEdit* per, const QLineEdit* amt) {
        return SaleTax{CodeOf(code), ValueOf(per), ValueOf(amt)};
    };
    bill.SalesTax = tax(txtSalesTaxCode, txtStPer, txtStAmt);
    bill.ExciseSED = tax(txtExciseSEDCode, txtExciseSEDPer, txtExciseSEDAmt);
    bill.ExciseAED = tax(txtExciseAEDCode, txtExciseAEDPer, txtExciseAEDAmt);
    bill.ExciseNCCD = tax(txtExciseNCCDCode, txtExciseNCCDPer, txtExciseNCCDAmt);
    bill.OctroiPer = ValueOf(txtOctroiPer);
    bill.OctroiAmt = ValueOf(txtOctroiAmt);
    bill.DisPer = ValueOf(txtDisPer);
    bill.AddLessNarration = txtAddLessNarration->text();
    bill.AddLess = ValueOf(txtAddLess);
    bill.SalePurchaseTaxTypeCode = CodeOf(txtSalePurTaxTypeCode);
    // 3 is the full amount, 2 the discounted basic amount and 1 the basic amount, which is also
    // the result when no button is checked. ShowBill maps the same three numbers back.
    bill.DiscountOption = optFullAmt->isChecked() ? 3 : optBasicAmtDiscounted->isChecked() ? 2 : 1;
    // An empty picker gives an invalid time, which stands for no removal time; ShowBill turns it
    // back into an empty picker.
    bill.RemovalTime = dtRemovalTm->Value().toTime();
    bill.VehicleNo = txtVehicleNo->text();
    bill.DeliveryPartyName = txtDeliveryPartyName->text();
    bill.DeliveryPartyAdd1 = txtDeliveryPartyAdd1->text();
    bill.DeliveryPartyAdd2 = txtDeliveryPartyAdd2->text();
    bill.DeliveryPartyAdd3 = txtDeliveryPartyAdd3->text();
    // With neither button checked the text is empty.
    bill.GreyYarnSale = optGreySale->isChecked()   ? QStringLiteral("Grey")
                        : optYarnSale->isChecked() ? QStringLiteral("Yarn")
                                                   : QString();
    // Row 0 is the heading. A row without an item code in column 1 is no line and is passed over,
    // even if other columns hold text, so the bill can have fewer lines than the grid has rows.
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row) {
        if (MSHFlexGrid1->TextMatrix(row, 1).isEmpty())
            continue;
        SaleLine line;
        line.ItemCode = qlonglong(LeadingValue(MSHFlexGrid1->TextMatrix(row, 1)));
        line.ItemName = MSHFlexGrid1->TextMatrix(row, 2);
        line.Description = MSHFlexGrid1->TextMatrix(row, 3);
        line.Pieces = LeadingValue(MSHFlexGrid1->TextMatrix(row, 4));
        line.Quantity = LeadingValue(MSHFlexGrid1->TextMatrix(row, 5));
        line.Rate = LeadingValue(MSHFlexGrid1->TextMatrix(row, 6));
        line.Amount = LeadingValue(MSHFlexGrid1->TextMatrix(row, 7));
        // Column 8 is skipped because it holds the line number, which the grid assigns itself.
        // Columns 9 and 10 are the hidden ones added by MakeLines, in the order given there:
        // discount, then takas weight.
        line.ItemDiscount = LeadingValue(MSHFlexGrid1->TextMatrix(row, 9));
        line.TakasWt = LeadingValue(MSHFlexGrid1->TextMatrix(row, 10));
        bill.Lines.push_back(line);
    }
    return bill;
}

// Every box, hidden ones included, takes the shown bill's value, so that an update never writes
// back what the bill shown before had.
void frmSaleEntry::ShowBill(const SaleBill& bill)
{
    // Holds back the rate proposal of ItemNameChanged until the last box is filled. The flag is
    // cleared only at the end, so a return added in between would leave the proposals switched
    // off.
    showing_ = true;
    // Must come before the accounts are shown: a change of the party code runs PartyCodeChanged,
    // which for a stored bill writes shownTaxType_ into the tax form boxes and would otherwise use
    // the previous bill's.
    shownTaxType_ = bill.SalePurchaseTaxTypeCode;
    ShowBillAccounts(bill);

    Lines().BlankGridTextBoxes();
    // The last parameter is the account's name. Code 0 means no account, so the name is emptied
    // instead of keeping the one shown before.
    auto tax = [](const SaleTax& t, QLineEdit* code, QLineEdit* name, QLineEdit* per,
                  QLineEdit* amt, const QString& table) {
        code->setText(CodeText(t.Code));
        name->setText(t.Code == 0 ? QString() : table);
        per->setText(MoneyText(t.Per));
        amt->setText(MoneyText(t.Amt));
    };
    // Code 0 is answered without a query, which spares a trip to the database for each tax the
    // bill does not carry.
    auto nameOf = [](qlonglong code) {
        if (code == 0)
            return QString();
        return PlainText(FirstValue(
            *CompanyConnection, QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = ?"),
            {code}));
    };
    tax(bill.VAT, txtVATCode, txtVATName, txtVATPer, txtVATAmt, nameOf(bill.VAT.Code));
    tax(bill.VATADD, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt,
        nameOf(bill.VATADD.Code));
    tax(bill.SalesTax, txtSalesTaxCode, txtSaleTaxName, txtStPer, txtStAmt,
        nameOf(bill.SalesTax.Code));
    tax(bill.ExciseSED, txtExciseSEDCode, txtExciseSEDName, txtExciseSEDPer, txtExciseSEDAmt,
        nameOf(bill.ExciseSED.Code));
    tax(bill.ExciseAED, txtExciseAEDCode, txtExciseAEDName, txtExciseAEDPer, txtExciseAEDAmt,
        nameOf(bill.ExciseAED.Code));
    tax(bill.ExciseNCCD, txtExciseNCCDCode, txtExciseNCCDName, txtExciseNCCDPer, txtExciseNCCDAmt,
        nameOf(bill.ExciseNCCD.Code));
    txtOctroiPer->setText(MoneyText(bill.OctroiPer));
    txtOctroiAmt->setText(MoneyText(bill.OctroiAmt));
    txtFreightAmt->setText(MoneyText(bill.FreightAmt));
    txtDisPer->setText(MoneyText(bill.DisPer));
    txtDisAmt->setText(MoneyText(bill.DisAmt));
    txtAddLessNarration->setText(bill.AddLessNarration);
    txtAddLess->setText(MoneyText(bill.AddLess));
    // The same numbers as in BillFromBoxes: 1 basic, 2 discounted basic, 3 full amount.
    optBasicAmt->setChecked(bill.DiscountOption == 1);
    optBasicAmtDiscounted->setChecked(bill.DiscountOption == 2);
    optFullAmt->setChecked(bill.DiscountOption == 3);
    ShowDespatch(bill);
    // A bill stored without a time gets an empty picker, not midnight, so an update does not
    // invent a removal time.
    dtRemovalTm->SetValue(bill.RemovalTime.isValid() ? QVariant(bill.RemovalTime) : QVariant());
    txtVehicleNo->setText(bill.VehicleNo);
    UpdateDueDate();
    txtDeliveryPartyName->setText(bill.DeliveryPartyName);
    txtDeliveryPartyAdd1->setText(bill.DeliveryPartyAdd1);
    txtDeliveryPartyAdd2->setText(bill.DeliveryPartyAdd2);
    txtDeliveryPartyAdd3->setText(bill.DeliveryPartyAdd3);
    optGreySale->setChecked(bill.GreyYarnSale == QLatin1String("Grey"));
    optYarnSale->setChecked(bill.GreyYarnSale == QLatin1String("Yarn"));
    txtSalePurTaxTypeCode->setText(CodeText(bill.SalePurchaseTaxTypeCode));
    txtSalePurTaxTypeName->setText(PlainText(
        FirstValue(*CompanyConnection,
                   QStringLiteral("SELECT Name FROM tbl_SalePurchaseTaxMaster WHERE Code = ?"),
                   {bill.SalePurchaseTaxTypeCode})));

    // The ten values go into columns 1 to 10, in the order BillFromBoxes reads them: the item code
    // at position 0 here is column 1 there. Adding or moving a column means changing both places
    // and MakeLines.
    QList<QStringList> rows;
    for (const SaleLine& line : bill.Lines)
        rows << QStringList{CodeText(line.ItemCode),
                            line.ItemName,
                            line.Description,
                            FormatNumber(line.Pieces, 0),
                            FormatNumber(line.Quantity, 3),
                            FormatNumber(line.Rate, kRateDecimals),
                            MoneyText(line.Amount),
                            QString(), // the line number, numbered by the grid
                            MoneyText(line.ItemDiscount),
                            FormatNumber(line.TakasWt, 3)};
    Lines().LoadLines(rows);
    // The stored total is shown, even where a recomputation would differ.
    txtBillAmtTot->setText(MoneyText(bill.InvoiceAmt));
    // Called once the percentages and amounts are all in place, because it takes its cue from what
    // the boxes show.
    amounts_->FollowAsShown();
    showing_ = false;
}

// ---- Record-entry fields ------------------------------------------------------------------------

void frmSaleEntry::ClearFields()
{
    // Set for the same reason as in ShowBill: emptying and refilling the item boxes must not start
    // a rate proposal.
    showing_ = true;
    madeFrom_ = nullptr;
    // A new bill is not stored yet, so there is nothing to print. LoadFields and AfterSave switch
    // the button on again.
    cmdInvoice->setEnabled(false);
    SSTab1->setCurrentIndex(0);
    // The next bill number follows the last bill of either kind.
    const auto last = FirstRow(*CompanyConnection,
                               QStringLiteral("SELECT BVno FROM tbl_SalMan ORDER BY SrNo DESC, "
                                              "rowid DESC LIMIT 1"));
    // If the last bill has number 41, the box proposes 42. With no bill at all it stays empty for
    // the user to start the numbering. It is only a proposal: the number may already be taken,
    // which BillNoLeft checks when the box is left.
    txtBillNo->setText(
        last ? CodeText(qlonglong(LeadingValue(PlainText(last->value(QStringLiteral("BVno"))))) + 1)
             : QString());
    const QDate today = QDate::currentDate();
    dtBillDt->SetValue(today);
    for (QLineEdit* box : {txtPartyCode, txtPartyName, txtPartyCurBal, txtAgentCode, txtAgentName,
                           txtAgentCurBal, txtBookCode, txtBookName, txtBookCurBal})
        box->clear();
    for (QLabel* status : {lblPartyStatus, lblAgentStatus, lblBookStatus})
        status->clear();
    // Forgets the tax form of the bill shown before, so that it cannot reach the new one.
    shownTaxType_ = 0;
    Lines().BlankGridTextBoxes();
    for (QLineEdit* box : {txtPieces, txtQty, txtRate, txtItmDiscount, txtItmAmt})
        box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {txtPiecesTot, txtQtyTot, txtAmtTot})
        box->clear();
    Lines().ClearGrid();
    txtBillAmtSub->setText(QStringLiteral("0"));
    // These codes are set to 0 rather than emptied, the value ShowBill treats as no account.
    for (QLineEdit* code : {txtVATCode, txtVATADDCode, txtExciseSEDCode, txtExciseAEDCode,
                            txtExciseNCCDCode, txtSalesTaxCode})
        code->setText(QStringLiteral("0"));
    for (QLineEdit* name :
         {txtVATName, txtVATADDName, txtExciseSEDName, txtExciseAEDName, txtExciseNCCDName,
          txtSaleTaxName, txtAddLessNarration, txtSalePurTaxTypeCode, txtSalePurTaxTypeName})
        name->clear();
    for (QLineEdit* zero : {txtVATPer, txtVATAmt, txtVATADDPer, txtVATADDAmt, txtExciseSEDPer,
                            txtExciseSEDAmt, txtExciseAEDPer, txtExciseAEDAmt, txtExciseNCCDPer,
                            txtExciseNCCDAmt, txtStPer, txtStAmt, txtOctroiPer, txtOctroiAmt,
                            txtFreightAmt, txtDisPer, txtDisAmt, txtAddLess, txtBillAmtTot})
        zero->setText(QStringLiteral("0"));
    // Has to follow the loops above, which would wipe the proposed accounts and set the proposed
    // rates back to 0.
    ProposeTaxes();
    // Comes after the rates are proposed, so that a proposed percentage does not yet draw an
    // amount after it.
    amounts_->NoneFollow();

    txtChlNo->clear();
    for (DTPicker* date : {dtChlDt, dtOrdDt, dtLRDt})
        date->SetValue(today);
    // Unlike the dates above, the removal time starts empty, and BillFromBoxes then reads it as no
    // time.
    dtRemovalTm->SetValue(QVariant());
    for (QLineEdit* box : {txtVehicleNo, txtOrdNo, txtLRNo, txtTpt, txtDeliveryPartyName,
                           txtDeliveryPartyAdd1, txtDeliveryPartyAdd2, txtDeliveryPartyAdd3})
        box->clear();
    // The two belong together: 0 due days make the bill due on its own date, which for a new bill
    // is today.
    txtDueDays->setText(QStringLiteral("0"));
    txtDueDate->setText(FormatDate(today));
    optGreySale->setChecked(true);
    Lines().SetLineButtons(true);
    // Only a cash bill proposes a party; the book is proposed for every kind.
    if (kind_ == QLatin1String("Cash"))
        DefaultPartyCodeName();
    DefaultBookCodeName();
    showing_ = false;
}

// A new bill proposes the VAT accounts and rates of the last bill of either kind that carried VAT
// (a bill without VAT keeps no account or rate, so the one after it would otherwise lose them);
// the amounts stay 0 until the user chooses the rate by leaving its box (RateAmounts).
void frmSaleEntry::ProposeTaxes()
{
    // The left joins keep the bill in the result even if one of its accounts no longer exists; an
    // inner join would drop it and an older bill would be taken instead. A bill with only
    // additional VAT qualifies too. The highest SrNo wins, then the highest rowid.
    const auto last = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT tbl_SalMan.VATCode, a.Name AS VATName, tbl_SalMan.VATPer, "
                       "tbl_SalMan.VATADDCode, b.Name AS VATADDName, tbl_SalMan.VATADDPer, "
                       "c.Name AS STName, tbl_SalMan.STPer FROM tbl_SalMan "
                       "LEFT JOIN tbl_AccountMaster AS a ON tbl_SalMan.VATCode = a.Code "
                       "LEFT JOIN tbl_AccountMaster AS b ON tbl_SalMan.VATADDCode = b.Code "
                       "LEFT JOIN tbl_AccountMaster AS c ON tbl_SalMan.STCode = c.Code "
                       "WHERE tbl_SalMan.VATCode <> 0 OR tbl_SalMan.VATADDCode <> 0 "
                       "ORDER BY tbl_SalMan.SrNo DESC, tbl_SalMan.rowid DESC LIMIT 1"));
    // Without such a bill the zeros and empty names set by ClearFields stand.
    if (!last)
        return;
    auto value = [&last](const char* column) { return last->value(QString::fromLatin1(column)); };
    txtVATCode->setText(CodeText(value("VATCode").toLongLong()));
    txtVATName->setText(PlainText(value("VATName")));
    txtVATPer->setText(MoneyText(value("VATPer").toDouble()));
    txtVATADDCode->setText(CodeText(value("VATADDCode").toLongLong()));
    txtVATADDName->setText(PlainText(value("VATADDName")));
    txtVATADDPer->setText(MoneyText(value("VATADDPer").toDouble()));
    // The sales-tax boxes are kept hidden: they take no rate the user cannot see or change.
    if (!txtStPer->isHidden()) {
        txtSaleTaxName->setText(PlainText(value("STName")));
        txtStPer->setText(MoneyText(value("STPer").toDouble()));
    }
}

// The shown bill can be printed (its lines, shown by the line grid, set the line buttons).
void frmSaleEntry::LoadFields(const QVariantMap& row)
{
    // The base class shows the bill first; the invoice button is switched on only after that, when
    // txtSrNo is ready to be handed to PrintInvoice.
    BillFormOf::LoadFields(row);
    cmdInvoice->setEnabled(true);
}

bool frmSaleEntry::ConfirmDelete(const QVariant& key)
{
    // The bill is identified by its type together with its SrNo, as in ConfirmUpdate. The result
    // is the answer for the caller: false stops the delete.
    return ConfirmSettledBillDelete(*CompanyConnection, billType_, key.toLongLong(),
                                    QStringLiteral("Payments have been Received against this "
                                                   "Invoice. Are You Sure You Want To Delete?"));
}

// Receipts set against a bill stay with it through an update; when its party or total changes
// they may no longer fit, so the user is asked first.
bool frmSaleEntry::ConfirmUpdate(const QVariant& key)
{
    // True lets the update go ahead. The question is reached only when receipts exist and the
    // party or the total differs from what is stored.
    const qlonglong srNo = key.toLongLong();
    if (!BillHasSettlements(*CompanyConnection, billType_, srNo))
        return true;
    // Read from the database before anything is written, as it is the only record of the old party
    // and total once the boxes have been edited.
    const std::optional<SaleBill> stored = LoadSaleBill(*CompanyConnection, billType_, srNo);
    const SaleBill shown = BillToWrite(key);
    // The totals are compared exactly: 1180.00 against 1180.00 passes silently, 1180.01 asks. A
    // bill that is no longer found raises no question here.
    if (!stored || (stored->AccCode == shown.AccCode && stored->InvoiceAmt == shown.InvoiceAmt))
        return true;
    // The second button, No, is the default, so pressing Enter by habit does not confirm the
    // update.
    return MsgBox(QStringLiteral("Payments have been Received against this Invoice. The Party or "
                                 "the Bill Amount has changed. Are You Sure You Want To Update?"),
                  vbYesNo + vbQuestion + vbDefaultButton2,
                  QStringLiteral("Update Current Record")) == vbYes;
}

void frmSaleEntry::AfterSave()
{
    SSTab1->setCurrentIndex(0);
    cmdInvoice->setEnabled(true);
    // Comes last, so the boxes end up showing the bill as stored and not as typed.
    Record().LoadRecord();
}

// Reports and Search of this form are its own: the sale book, and a bill by its number.
void frmSaleEntry::BeforeCommand(int index)
{
    // Only these two commands are handled here; any other index passes through without effect.
    if (index == RecordEntryForm::cmdReports)
        ShowBookReport(QStringLiteral("SaleBookReport"));
    else if (index == RecordEntryForm::cmdSearch)
        SearchBillNumber(Record(), QStringLiteral("tbl_SalMan"), billType_,
                         QStringLiteral("Bill Number Does Not Exists..."));
}

// The shown bill printed at once: the invoice form gets the bill as its range and its report
// button is pressed; it prints and hides itself.
void frmSaleEntry::PrintInvoice()
{
    // Set before the form is opened, so the invoice form finds it in place from its first moment.
    LoomsInvoiceFlag = QStringLiteral("NO");
    Form* invoice = ShowFormByName(QStringLiteral("frmInvoice"));
    if (!invoice)
        return;
    // Set only after the form is known to exist; otherwise the flag would stay on YES with nothing
    // there to act on it.
    InvoiceAutoPrint = QStringLiteral("YES");
    // Both ends of the range get the same SrNo, for example 87 to 87, so just this bill is
    // printed. It is the SrNo and not the bill number, which bills of another type may share.
    for (const char* box : {"txtFrom", "txtTo"})
        if (auto* range = invoice->findChild<QLineEdit*>(QString::fromLatin1(box)))
            range->setText(txtSrNo->text());
    if (auto* report = invoice->findChild<QPushButton*>(QStringLiteral("cmdReport"))) {
        // Focus moves first, so that the box left behind finishes its own leave handling before
        // the report starts. The click then runs the button's handlers before it returns.
        report->setFocus(Qt::OtherFocusReason);
        report->click();
    }
}

// ---- Header fields ------------------------------------------------------------------------------

// Leaving the bill number of a new bill warns at once when a bill of this kind has it already.
void frmSaleEntry::BillNoLeft()
{
    // An enabled Save button marks a bill not stored yet; for a stored bill the query would find
    // the bill itself. Bills of another type may use the same number. This is an early warning
    // that returns the focus and does not itself prevent saving.
    if (Record().cmd(RecordEntryForm::cmdSave)->isEnabled() && !txtBillNo->text().isEmpty() &&
        AnyRow(*CompanyConnection,
               QStringLiteral("SELECT SrNo FROM tbl_SalMan WHERE Type = ? AND BVno = ?"),
               {billType_, txtBillNo->text()})) {
        MsgBox(QStringLiteral("This Bill No. Already Exists..."), vbCritical,
               QStringLiteral("Sale Master"));
        RecordEntryForm::FocusIfUsable(txtBillNo);
    }
    // For these company types the challan number is copied from the bill number. The list is close
    // to kAgentFromLastBill but also has ONLYLOOMS, so the two cannot be merged.
    static const QStringList challanTypes = {"LOOMS", "ONLYLOOMS", "LOOMSJOBWORK", "CLOTHTRADING"};
    if (challanTypes.contains(CompanyType) || ProfileType == QLatin1String("Vorath Textiles"))
        txtChlNo->setText(txtBillNo->text());
}

// The party's tax form: the stored one for a shown bill, the party's own for a new bill (with its
// sales-tax rate when the sales-tax boxes are shown).
void frmSaleEntry::PartyCodeChanged()
{
    // ClearFields empties the party code, and there is no tax form to look up for that.
    if (txtPartyCode->text().isEmpty())
        return;
    // A filled txtSrNo marks a stored bill. It keeps the tax form it was saved with, even when the
    // party is changed, and the party's own form is not consulted.
    if (!txtSrNo->text().isEmpty()) {
        txtSalePurTaxTypeCode->setText(CodeText(shownTaxType_));
        txtSalePurTaxTypeName->setText(PlainText(
            FirstValue(*CompanyConnection,
                       QStringLiteral("SELECT Name FROM tbl_SalePurchaseTaxMaster WHERE Code = ?"),
                       {shownTaxType_})));
        return;
    }
    // A party without a tax form leaves the boxes as they are, including a form the user has
    // already picked.
    const auto form = TaxFormOfParty(*CompanyConnection, CodeOf(txtPartyCode));
    if (!form)
        return;
    txtSalePurTaxTypeCode->setText(QString::number(form->Code));
    txtSalePurTaxTypeName->setText(form->Name);
    if (!txtStPer->isHidden())
        txtStPer->setText(MoneyText(form->SalePer));
}
