// "&Make Bill" of the taka challan entry: a new credit sale bill in this company's sale form,
// pre-filled with the challan's party, broker, challan details and one line for all its takas.
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include "bills/sale/frmSaleEntry.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/mainwindow/CenterInMainWindow.h"
#include "weaving/despatch/common/ChallanBillTransfer.h"
#include "weaving/despatch/common/TakaAmounts.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Title over both refusals of MakeBill; TransferBill reports its outcome under a differently
// worded title.
const QString BillTransferTitle = QStringLiteral("Transfer Challan's Bill To Another Company");

} // namespace

QStringList frmLoomsChallanEntry::TakaMtrs() const
{
    QStringList mtrs;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        mtrs << MSHFlexGrid1->TextMatrix(r, colMtrs);
    return mtrs;
}

// The one rate of the transfer frame goes over the metres of all lines. The lines' own Rate cells
// are not read, so the result can differ from txtAmtTot, which adds up the line amounts.
Money frmLoomsChallanEntry::BillAmount() const
{
    return TakasAmount(TakaMtrs(), txtGrayRate->text());
}

void frmLoomsChallanEntry::FillGridInSaleEntry()
{
    frmSaleEntry& sale = frmSaleEntry::Get();
    GridLineEntry& lines = sale.Lines();
    lines.ClearGrid();
    FlexGrid& grid = *sale.MSHFlexGrid1;
    const FlexGrid& takas = *MSHFlexGrid1;
    grid.SetTextMatrix(1, 1, takas.TextMatrix(1, colItemCode));
    grid.SetTextMatrix(1, 2, takas.TextMatrix(1, colItemName));
    grid.SetTextMatrix(1, 3, takas.TextMatrix(1, colRemarks));
    // Rows() counts the heading too: a grid of 13 rows gives 12 takas.
    grid.SetTextMatrix(1, 4, QString::number(takas.Rows() - 1));
    // The total is shown with two decimals and goes to the bill with three: 250.50 becomes
    // 250.500.
    grid.SetTextMatrix(1, 5, FormatNumber(ValueOfText(txtMtrsTot->text()), 3));
    grid.SetTextMatrix(1, 6, txtGrayRate->text().trimmed());
    grid.SetTextMatrix(1, 7, BillAmount().ToText(2)); // money, as a line typed on the bill
    grid.SetTextMatrix(1, 8, QStringLiteral("1"));
}

// Takes a copy of the challan that stays as it is when the form moves on. MakeBill compares it
// with the file, and TransferBill hands it over with the bill.
ChallanAsShown frmLoomsChallanEntry::ChallanShown() const
{
    ChallanAsShown challan;
    challan.HeaderTable = HeaderTable();
    challan.LineTable = LineTable();
    challan.SrNo = ShownSrNo().toLongLong();
    challan.ChallanNo = txtChallanNo->text().trimmed();
    challan.ChallanDate = dtChallanDt->date();
    challan.PartyCode = qlonglong(LeadingValue(txtPartyCode->text()));
    challan.BrokerCode = qlonglong(LeadingValue(txtBrokerCode->text()));
    const FlexGrid& grid = *MSHFlexGrid1;
    // Empty lines are left out, so a blank row waiting for a taka does not become part of the
    // copy.
    for (int r = 1; r < grid.Rows(); ++r)
        if (!lines_->IsEmptyLine(r))
            challan.Takas.push_back(
                {grid.TextMatrix(r, colTakaNo).trimmed(),
                 qlonglong(LeadingValue(grid.TextMatrix(r, colItemCode))),
                 Money::FromText(grid.TextMatrix(r, colMtrs).trimmed()).Rounded(2)});
    return challan;
}

// Every refusal comes before the sale form is touched; after that the order is open the form,
// start a record, fill the fields, then total the grid.
void frmLoomsChallanEntry::MakeBill()
{
    if (txtGrayRate->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please Enter Gray Rate And Then Proceed With Transfer..."),
               vbInformation, BillTransferTitle);
        return;
    }
    // The bill is made from the challan shown, as long as the file holds it so: checked now, and
    // again inside the sale bill's writing transaction when it is saved.
    const ChallanAsShown shown = ChallanShown();
    const QString changed = ChallanChangedRefusal(*CompanyConnection, shown);
    if (!changed.isEmpty()) {
        MsgBox(changed, vbCritical, BillTransferTitle);
        return;
    }
    // Unload can be turned down, so IsLoaded is asked a second time; without that the bill on
    // screen would be overwritten.
    if (frmSaleEntry::IsLoaded()) {
        frmSaleEntry::Get().Unload();
        if (frmSaleEntry::IsLoaded())
            return; // the bill on screen was kept
    }
    SaleKind = QStringLiteral("Credit");
    frmSaleEntry& sale = frmSaleEntry::Get();
    sale.Show();
    CenterInMainWindow(sale);
    // The new record is started before any field is filled, so nothing AddRecord does to the
    // fields can undo the challan's values.
    sale.Record().AddRecord();
    // The copy is captured by value because the check runs later, when this form may show another
    // challan or be closed.
    sale.MadeFrom(
        [shown](Connection& connection) { return ChallanChangedRefusal(connection, shown); });
    sale.txtPartyCode->setText(txtPartyCode->text());
    sale.txtPartyName->setText(txtPartyName->text());
    sale.txtAgentCode->setText(txtBrokerCode->text());
    sale.txtAgentName->setText(txtBrokerName->text());
    sale.txtChlNo->setText(txtChallanNo->text());
    sale.dtChlDt->setDate(dtChallanDt->date());
    sale.dtRemovalTm->SetValue(dtRemovalTm->Value());
    sale.txtVehicleNo->setText(txtVehicleNo->text());
    FillGridInSaleEntry();
    sale.Lines().GridTotals();
    GridLineEntry& lines = sale.Lines();
    // The line is already in the grid, so the buttons are set for a finished line: New, Update and
    // Delete on, Save and Refresh off.
    lines.Button(GridLineEntry::btnNew)->setEnabled(true);
    lines.Button(GridLineEntry::btnUpdate)->setEnabled(true);
    lines.Button(GridLineEntry::btnDelete)->setEnabled(true);
    lines.Button(GridLineEntry::btnSave)->setEnabled(false);
    lines.Button(GridLineEntry::btnRefresh)->setEnabled(false);
}

// Makes no check of its own here: the challan as shown and this company's connection go to
// TransferChallanBill, and its outcome is told whether it succeeded or not.
void frmLoomsChallanEntry::TransferBill()
{
    ChallanBill challan;
    challan.Folder = txtTransferToAnotherCmpPath->text();
    challan.GreyName = txtGrayName->text();
    challan.GreyRate = txtGrayRate->text();
    challan.Challan = ChallanShown();
    const TransferOutcome outcome = TransferChallanBill(challan, *CompanyConnection);
    MsgBox(outcome.Message, outcome.Icon == TransferIcon::Error ? vbCritical : vbInformation,
           QStringLiteral("Transfer Challan Bill To Another Company"));
}
