// The sale form's item lines: typed into the line boxes, moved into the grid by the five line
// buttons, read back from the grid, and summed into the sub-total.
#include "bills/sale/frmSaleEntry.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

enum Column
{
    colMark = 0,
    colCode = 1,
    colName = 2,
    colRemarks = 3,
    colPieces = 4,
    colQuantity = 5,
    colRate = 6,
    colAmount = 7,
    colRowNo = 8,
    colDiscount = 9,
    colTakasWt = 10,
    kColumns = 11
};

} // namespace

void frmSaleEntry::WireLines()
{
    connect(cmdTrnNew, &QPushButton::clicked, this, [this] { NewLine(); });
    connect(cmdTrnSave, &QPushButton::clicked, this, [this] { SaveLine(); });
    connect(cmdTrnUpdate, &QPushButton::clicked, this, [this] { UpdateLine(); });
    connect(cmdTrnDelete, &QPushButton::clicked, this, [this] { DeleteLine(); });
    connect(cmdTrnRefresh, &QPushButton::clicked, this, [this] { RefreshLine(); });
    On(MSHFlexGrid1).RowColChange([this] {
        if (MSHFlexGrid1->Row() >= 1)
            CopyRowToBoxes(MSHFlexGrid1->Row());
    });
    On(MSHFlexGrid1).GotFocus([this] {
        if (SkipGridFocusLoad != QLatin1String("YES") && MSHFlexGrid1->Rows() == 2 &&
            !MSHFlexGrid1->TextMatrix(1, colCode).isEmpty())
            CopyRowToBoxes(MSHFlexGrid1->Row());
        SkipGridFocusLoad.clear();
    });
}

void frmSaleEntry::GridDimAndTitle()
{
    static const int widths[kColumns] = {285, 675, 2900, 900, 1200, 1200, 1200, 1200, 0, 0, 0};
    static const char* const titles[kColumns] = {"",       "Code",         "Name",   "Remarks",
                                                 "Pieces", "Quantity",     "Rate",   "Amount",
                                                 "RowNo",  "ItemDiscount", "TakasWt"};
    if (MSHFlexGrid1->Rows() < 2)
        MSHFlexGrid1->SetRows(2);
    MSHFlexGrid1->SetCols(kColumns);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(0);
    for (int col = 0; col < kColumns; ++col) {
        MSHFlexGrid1->SetColWidth(col, widths[col]);
        MSHFlexGrid1->SetTextMatrix(0, col, QString::fromLatin1(titles[col]));
    }
}

void frmSaleEntry::ClearGrid()
{
    MSHFlexGrid1->SetRows(2);
    MSHFlexGrid1->Clear();
    GridDimAndTitle();
}

void frmSaleEntry::BlankGridTextBoxes()
{
    for (QLineEdit* box : {txtItmCode, txtItmName, txtExpectedFinalRate, txtTakasWt, txtPieces,
                           txtQty, txtRate, txtItmDiscount, txtItmAmt, txtItmStk})
        box->clear();
    txtDescription->clear();
}

void frmSaleEntry::GridTotals()
{
    double pieces = 0;
    float quantity = 0; // the quantity total is kept in single precision
    double amount = 0;
    for (int row = 1; row < MSHFlexGrid1->Rows(); ++row) {
        pieces =
            RoundToWholeRupees(pieces + LeadingValue(MSHFlexGrid1->TextMatrix(row, colPieces)));
        quantity += float(LeadingValue(MSHFlexGrid1->TextMatrix(row, colQuantity)));
        amount += LeadingValue(MSHFlexGrid1->TextMatrix(row, colAmount));
    }
    txtPiecesTot->setText(QString::number(qlonglong(pieces)));
    txtQtyTot->setText(QString::number(quantity, 'g', 7));
    txtAmtTot->setText(QString::number(std::round(amount * 10000) / 10000, 'g', 15));
    txtBillAmtSub->setText(txtAmtTot->text());
}

void frmSaleEntry::LoadGrid()
{
    SetLineButtons(!MSHFlexGrid1->TextMatrix(1, colCode).isEmpty());
}

bool frmSaleEntry::ValidateGrid()
{
    GridValidationMessage.clear();
    if (txtQty->text().isEmpty())
        GridValidationMessage += QStringLiteral("Quantity Not Entered...") + MsgLineBreak;
    if (txtItmAmt->text().isEmpty())
        GridValidationMessage += QStringLiteral("Item Amount Not Entered...") + MsgLineBreak;
    if (txtItmCode->text().isEmpty())
        GridValidationMessage += QStringLiteral("Item Not Entered...") + MsgLineBreak;
    return GridValidationMessage.isEmpty();
}

// Browsing: New, Update and Delete; entering a line: Save and Refresh.
void frmSaleEntry::SetLineButtons(bool browsing)
{
    cmdTrnNew->setEnabled(browsing);
    cmdTrnSave->setEnabled(!browsing);
    cmdTrnUpdate->setEnabled(browsing);
    cmdTrnDelete->setEnabled(browsing);
    cmdTrnRefresh->setEnabled(!browsing);
}

namespace {

void WriteRow(frmSaleEntry& f, int row)
{
    FlexGrid& g = *f.MSHFlexGrid1;
    g.SetTextMatrix(row, colCode, f.txtItmCode->text());
    g.SetTextMatrix(row, colName, f.txtItmName->text());
    g.SetTextMatrix(row, colRemarks, f.txtDescription->toPlainText());
    g.SetTextMatrix(row, colPieces, FormatNumber(LeadingValue(f.txtPieces->text()), 0));
    g.SetTextMatrix(row, colQuantity, FormatNumber(LeadingValue(f.txtQty->text()), 3));
    g.SetTextMatrix(row, colRate, FormatNumber(LeadingValue(f.txtRate->text()), 3));
    g.SetTextMatrix(row, colAmount, FormatNumber(LeadingValue(f.txtItmAmt->text()), 2));
    g.SetTextMatrix(row, colRowNo, QString::number(row));
    g.SetTextMatrix(row, colDiscount, FormatNumber(LeadingValue(f.txtItmDiscount->text()), 2));
    g.SetTextMatrix(row, colTakasWt, FormatNumber(LeadingValue(f.txtTakasWt->text()), 3));
}

} // namespace

void frmSaleEntry::SaveLine()
{
    if (!ValidateGrid()) {
        MsgBox(GridValidationMessage, vbCritical, QStringLiteral("Sale Entry (Items)"));
        return;
    }
    if (!MSHFlexGrid1->TextMatrix(1, colCode).isEmpty())
        MSHFlexGrid1->SetRows(MSHFlexGrid1->Rows() + 1);
    WriteRow(*this, MSHFlexGrid1->Rows() - 1);
    GridTotals();
    SetLineButtons(true);
    if (MsgBox(QStringLiteral("Add Another Item?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Save Transaction")) == vbYes) {
        RecordEntryForm::FocusIfUsable(cmdTrnNew);
    } else if (CompanyType == QLatin1String("LOOMSJOBWORK")) {
        SSTab1->setCurrentIndex(1);
        RecordEntryForm::FocusIfUsable(txtFreightAmt);
    } else {
        Record().FocusSaveElseUpdate();
    }
}

void frmSaleEntry::UpdateLine()
{
    if (!ValidateGrid()) {
        MsgBox(GridValidationMessage, vbCritical, QStringLiteral("Sale Entry (Items)"));
        return;
    }
    const int row = MSHFlexGrid1->Row();
    if (row < 1)
        return;
    WriteRow(*this, row);
    MSHFlexGrid1->SetTextMatrix(row, colMark, QStringLiteral("***"));
    GridTotals();
    RecordEntryForm::FocusIfUsable(Record().cmd(RecordEntryForm::cmdUpdate));
}

void frmSaleEntry::DeleteLine()
{
    const int row = MSHFlexGrid1->Row();
    if (MSHFlexGrid1->Rows() == 2 && row == 1)
        ClearGrid();
    else if (row >= 1)
        MSHFlexGrid1->RemoveItem(row);
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        MSHFlexGrid1->SetTextMatrix(
            r, colRowNo,
            MSHFlexGrid1->TextMatrix(r, colCode).isEmpty() ? QString() : QString::number(r));
    BlankGridTextBoxes();
    for (QLineEdit* total : {txtPiecesTot, txtQtyTot, txtAmtTot})
        total->clear();
    if (MSHFlexGrid1->Rows() > 2 || (!MSHFlexGrid1->TextMatrix(1, colQuantity).isEmpty() &&
                                     !MSHFlexGrid1->TextMatrix(1, colRate).isEmpty())) {
        GridTotals();
    } else {
        for (QLineEdit* total : {txtPiecesTot, txtQtyTot, txtAmtTot})
            total->setText(QStringLiteral("0"));
    }
}

namespace {

void ResetLineBoxes(frmSaleEntry& f)
{
    for (QLineEdit* box : {f.txtItmCode, f.txtItmName, f.txtExpectedFinalRate, f.txtTakasWt})
        box->clear();
    f.txtDescription->clear();
    for (QLineEdit* box : {f.txtPieces, f.txtQty, f.txtRate, f.txtItmDiscount, f.txtItmAmt})
        box->setText(QStringLiteral("0"));
}

} // namespace

void frmSaleEntry::NewLine()
{
    RecordEntryForm::FocusIfUsable(cmdGetItemName);
    ResetLineBoxes(*this);
    txtPiecesTot->setText(QStringLiteral("0"));
    txtQtyTot->setText(QStringLiteral("0"));
    SetLineButtons(false);
    SkipGridFocusLoad = QStringLiteral("YES");
}

void frmSaleEntry::RefreshLine()
{
    SetLineButtons(true);
    ResetLineBoxes(*this);
    txtItmStk->clear();
    SkipGridFocusLoad = QStringLiteral("YES");
}

void frmSaleEntry::CopyRowToBoxes(int row)
{
    const FlexGrid& g = *MSHFlexGrid1;
    txtItmCode->setText(g.TextMatrix(row, colCode));
    txtItmName->setText(g.TextMatrix(row, colName));
    txtDescription->setPlainText(g.TextMatrix(row, colRemarks));
    txtPieces->setText(g.TextMatrix(row, colPieces));
    txtQty->setText(g.TextMatrix(row, colQuantity));
    txtRate->setText(g.TextMatrix(row, colRate));
    txtItmAmt->setText(g.TextMatrix(row, colAmount));
    txtItmDiscount->setText(g.TextMatrix(row, colDiscount));
    txtTakasWt->setText(g.TextMatrix(row, colTakasWt));
    for (int r = 1; r < g.Rows(); ++r)
        MSHFlexGrid1->SetTextMatrix(r, colMark, QString());
    MSHFlexGrid1->SetTextMatrix(row, colMark, QStringLiteral("***"));
    GetCurrentStock();
}
