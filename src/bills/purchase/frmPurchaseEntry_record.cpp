// The purchase form as a record-entry form: its options, the new bill and what it proposes,
// showing a stored bill, the writes (which the shared protocol makes in one transaction with the
// bill's lines and ledger rows), and the rules of its line grid.
#include "bills/purchase/frmPurchaseEntry.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillForm.h"
#include "bills/purchase/PurchaseBillStore.h"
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

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

qlonglong CodeOf(const QLineEdit* box)
{
    return static_cast<qlonglong>(LeadingValue(box->text()));
}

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

} // namespace

// ---- The bill and the boxes ---------------------------------------------------------------------

PurchaseBill frmPurchaseEntry::BillFromBoxes() const
{
    PurchaseBill bill;
    bill.Type = billType_;
    ReadHeaderBoxes(bill);
    // A document type whose name is not shown counts as not entered.
    bill.InvDocumentTypeCode = txtInvDocTypeName->text().isEmpty() ? 0 : CodeOf(txtInvDocTypeCode);
    bill.TDS = BillTax{CodeOf(txtTDSCode), ValueOf(txtTDSPer), ValueOf(txtTDSAmt)};
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row) {
        if (lines_->Entry().IsEmptyLine(row))
            continue;
        PurchaseLine line;
        line.ItemCode = qlonglong(LeadingValue(MSHFlexGrid1->TextMatrix(row, 1)));
        line.ItemName = MSHFlexGrid1->TextMatrix(row, 2);
        line.Description = MSHFlexGrid1->TextMatrix(row, 3);
        line.Pieces = LeadingValue(MSHFlexGrid1->TextMatrix(row, 4));
        line.Quantity = LeadingValue(MSHFlexGrid1->TextMatrix(row, 5));
        line.Rate = LeadingValue(MSHFlexGrid1->TextMatrix(row, 6));
        line.Amount = LeadingValue(MSHFlexGrid1->TextMatrix(row, 7));
        bill.Lines.push_back(line);
    }
    return bill;
}

// Every box, hidden ones included, takes the shown bill's value, so that an update never writes
// back what the bill shown before had.
void frmPurchaseEntry::ShowBill(const PurchaseBill& bill)
{
    showing_ = true;
    txtInvDocTypeCode->setText(QString::number(bill.InvDocumentTypeCode));
    txtInvDocTypeName->setText(DocumentTypeName(bill.InvDocumentTypeCode));
    ShowBillAccounts(bill);

    Lines().BlankGridTextBoxes();
    auto tax = [](const BillTax& t, QLineEdit* code, QLineEdit* name, QLineEdit* per,
                  QLineEdit* amt) {
        code->setText(QString::number(t.Code));
        name->setText(t.Code == 0 ? QString() : AccountName(*CompanyConnection, t.Code));
        per->setText(MoneyText(t.Code == 0 ? 0 : t.Per));
        amt->setText(MoneyText(t.Code == 0 ? 0 : t.Amt));
    };
    tax(bill.TDS, txtTDSCode, txtTDSName, txtTDSPer, txtTDSAmt);
    tax(bill.VAT, txtVATCode, txtVATName, txtVATPer, txtVATAmt);
    tax(bill.VATADD, txtVATADDCode, txtVATADDName, txtVATADDPer, txtVATADDAmt);
    txtFreightAmt->setText(MoneyText(bill.FreightAmt));
    txtDisAmt->setText(MoneyText(bill.DisAmt));
    ShowDespatch(bill);
    UpdateDueDate();

    QList<QStringList> rows;
    for (const PurchaseLine& line : bill.Lines)
        rows << QStringList{QString::number(line.ItemCode),
                            line.ItemName,
                            line.Description,
                            FormatNumber(line.Pieces, 0),
                            FormatNumber(line.Quantity, 3),
                            RateText(line.Rate),
                            MoneyText(line.Amount)};
    Lines().LoadLines(rows);
    // The stored total is shown, even where the lines would add up to another.
    txtBillAmtTot->setText(MoneyText(bill.InvoiceAmt));
    amounts_->FollowAsShown();
    showing_ = false;
}

// ---- Record-entry fields ------------------------------------------------------------------------

void frmPurchaseEntry::ClearFields()
{
    showing_ = true;
    SSTab1->setCurrentIndex(0);
    txtBillNo->clear();
    // The document type of the last purchase bill of any kind, type 1 (the master's "INVOICE")
    // for the first or where the master no longer holds the last one's; with neither in the
    // master both boxes stay empty for the user to pick one.
    const QVariant last =
        FirstValue(*CompanyConnection, QStringLiteral("SELECT InvDocumentTypeCode FROM tbl_PurMan "
                                                      "ORDER BY SrNo DESC, rowid DESC LIMIT 1"));
    qlonglong docType = last.isNull() ? 1 : last.toLongLong();
    QString docName = DocumentTypeName(docType);
    if (docName.isEmpty()) {
        docType = 1;
        docName = DocumentTypeName(docType);
    }
    txtInvDocTypeCode->setText(docName.isEmpty() ? QString() : QString::number(docType));
    txtInvDocTypeName->setText(docName);
    const QDate today = QDate::currentDate();
    dtBillDt->SetValue(today);
    for (QLineEdit* box :
         {txtPartyCode, txtPartyName, txtPartyCurBal, txtAgentCode, txtAgentName, txtAgentCurBal,
          txtBookCode, txtBookName, txtBookCurBal, txtItmStk, txtPiecesTot, txtQtyTot, txtAmtTot})
        box->clear();
    for (QLabel* status : {lblPartyStatus, lblAgentStatus, lblBookStatus})
        status->clear();
    Lines().BlankGridTextBoxes();
    Lines().ClearGrid();
    Lines().SetLineButtons(true);
    txtBillAmtSub->setText(QStringLiteral("0"));
    for (QLineEdit* code : {txtTDSCode, txtVATCode, txtVATADDCode})
        code->setText(QStringLiteral("0"));
    for (QLineEdit* name : {txtTDSName, txtVATName, txtVATADDName})
        name->clear();
    for (QLineEdit* zero : {txtTDSPer, txtTDSAmt, txtVATPer, txtVATAmt, txtVATADDPer, txtVATADDAmt,
                            txtFreightAmt, txtDisAmt, txtBillAmtTot, txtDueDays})
        zero->setText(QStringLiteral("0"));
    amounts_->NoneFollow();
    for (QLineEdit* box : {txtChlNo, txtOrdNo, txtLRNo, txtTpt})
        box->clear();
    for (DTPicker* date : {dtChlDt, dtOrdDt, dtLRDt})
        date->SetValue(today);
    UpdateDueDate();
    // A purchase or return proposes the purchase book, and a cash purchase the cash account; a
    // general purchase leaves the expense account to the user.
    if (kind_ != QLatin1String("GenPur")) {
        DefaultBookCodeName();
        if (PurchasePayMode == QLatin1String("Cash"))
            DefaultPartyCodeName();
    }
    showing_ = false;
}

bool frmPurchaseEntry::ConfirmDelete(const QVariant& key)
{
    return ConfirmSettledBillDelete(*CompanyConnection, billType_, key.toLongLong(),
                                    QStringLiteral("Payments have been Paid against this Invoice. "
                                                   "Are You Sure You Want To Delete?"));
}

void frmPurchaseEntry::AfterSave()
{
    SSTab1->setCurrentIndex(0);
    Record().LoadRecord();
}

// Reports and Search of this form are its own: the purchase book of its kind, and a bill by its
// number.
void frmPurchaseEntry::BeforeCommand(int index)
{
    if (index == RecordEntryForm::cmdReports)
        ShowBookReport(
            kind_ == QLatin1String("GenPur")           ? QStringLiteral("GeneralPurchaseBookReport")
            : kind_ == QLatin1String("ReturnPurchase") ? QStringLiteral("ReturnPurchaseBookReport")
                                                       : QStringLiteral("PurchaseBookReport"));
    else if (index == RecordEntryForm::cmdSearch)
        SearchBillNumber(Record(), QStringLiteral("tbl_PurMan"), billType_,
                         QStringLiteral("This Bill Number Does Not Exists..."));
}
