// The carton grid of the weaving purchase form: what Enter does in each column (the item list,
// the weights and the amount, the carton number of a locked carton kept), the carton proposed for
// a new row, and the line checks, which are the purchase store's own.
#include "bills/purchaselooms/frmPurchaseEntryLooms.h"

#include "bills/common/BillBoxes.h"
#include "bills/common/BillRows.h"
#include "bills/purchase/PurchaseCartons.h"
#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "weaving/common/MovementDates.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

void frmPurchaseEntryLooms::MoveGridTextBox()
{
    if (MSHFlexGrid1->Row() >= 1 && MSHFlexGrid1->TextMatrix(MSHFlexGrid1->Row(), 0).isEmpty())
        MSHFlexGrid1->SetTextMatrix(MSHFlexGrid1->Row(), 0, QString::number(MSHFlexGrid1->Row()));
    cartons_->MoveGridTextBox();
    CartonBeforeEdit =
        MSHFlexGrid1->Col() == 10 ? MSHFlexGrid1->TextMatrix(MSHFlexGrid1->Row(), 10) : QString();
}

// A carton line's finding ("Net Wt. Not Entered...  Row No. = 2") opens the floating box on the
// cell it names; a bill without cartons opens it on the first carton's item.
QWidget* frmPurchaseEntryLooms::BoxNamedBy(const QString& finding)
{
    static const QRegularExpression rowNo(QStringLiteral(R"(Row No\. = (\d+))"));
    const std::pair<const char*, int> cells[] = {{"Item Not Entered", 2},
                                                 {"Carton No. Not Entered", 10},
                                                 {"Net Wt. Not Entered", 14},
                                                 {"Item Amount Not Entered", 16},
                                                 {"Transactions Not Entered", 2}};
    for (const auto& [start, col] : cells) {
        if (!finding.startsWith(QLatin1String(start)))
            continue;
        const QRegularExpressionMatch match = rowNo.match(finding);
        const int row = match.hasMatch() ? match.captured(1).toInt() : 1;
        if (row < 1 || row >= MSHFlexGrid1->Rows())
            return nullptr;
        SSTab1->setCurrentIndex(0);
        MSHFlexGrid1->SetRow(row);
        MSHFlexGrid1->SetCol(col);
        MoveGridTextBox();
        return txtGridTextBox;
    }
    // A carton moved before the bill's date or returned before it came in: the date is mended.
    if (IsMovementDateFinding(finding))
        return BoxOfFinding(finding, {{"", dtBillDt}});
    if (QWidget* box = BoxOfFinding(finding, {{"VAT Account Not Entered",
                                               MissingVatPick(cmdGetVATName, cmdGetVATADDName)}}))
        return box;
    return BillFormOf::BoxNamedBy(finding);
}

// The whole grid is checked by the store's line checks, once, as the save will check it.
void frmPurchaseEntryLooms::ValidateLine(int row, QString& message)
{
    if (row != 1)
        return;
    ValidatePurchaseCartons(*CompanyConnection, BillFromBoxes(), message);
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        if (RateTooFine(LeadingValue(MSHFlexGrid1->TextMatrix(r, 15)))) {
            AppendFailure(message, RateTooFineMessage(QStringLiteral("Rate")));
            break;
        }
}

bool frmPurchaseEntryLooms::VerifyGridTable(int row)
{
    return !PurchaseCartonLocked(*CompanyConnection, MSHFlexGrid1->TextMatrix(row, 10).trimmed());
}

void frmPurchaseEntryLooms::DeletionDenied(int)
{
    MsgBox(QStringLiteral("Deletion Denied..."), vbCritical, QStringLiteral("Purchase Entry"));
}

void frmPurchaseEntryLooms::CartonAmountShown()
{
    cartonAmountRow_ = MSHFlexGrid1->Row();
    cartonAmount_->Shown();
}

void frmPurchaseEntryLooms::SetLineAmount(int row)
{
    MSHFlexGrid1->SetTextMatrix(
        row, 16,
        MoneyText(PurchaseLineAmount(LeadingValue(MSHFlexGrid1->TextMatrix(row, 14)),
                                     LeadingValue(MSHFlexGrid1->TextMatrix(row, 15)))));
}

// A weight or the rate: the number formatted, the net weight computed from it, or the amount when
// the net weight or the rate changed (passing through keeps an amount typed or stored), the
// totals. A negative number is refused: goods going back are a return purchase.
bool frmPurchaseEntryLooms::WriteWeight(int col)
{
    const QString text = txtGridTextBox->text().trimmed();
    if (!text.isEmpty() && !IsNumericText(text)) {
        MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
        txtGridTextBox->clear();
        return false;
    }
    if (ValueOfText(text) < 0) {
        txtGridTextBox->clear();
        MsgBox(NegativeLineMessage(MSHFlexGrid1->TextMatrix(0, col)), vbExclamation,
               QStringLiteral("Purchase Entry (Items)"));
        return false;
    }
    // A rate of more decimals than a rate keeps is refused as typed, the text left for correction.
    if (col == 15 && RateTooFine(ValueOfText(text))) {
        MsgBox(RateTooFineMessage(QStringLiteral("Rate")), vbInformation,
               QStringLiteral("Purchase Entry (Items)"));
        return false;
    }
    const int row = MSHFlexGrid1->Row();
    txtGridTextBox->setText(FormatNumber(ValueOfText(text), col == 15 ? kRateDecimals : 3));
    MSHFlexGrid1->SetText(txtGridTextBox->text());
    if (col == 12 || col == 13)
        MSHFlexGrid1->SetTextMatrix(
            row, 14,
            FormatNumber(LeadingValue(MSHFlexGrid1->TextMatrix(row, 12)) -
                             LeadingValue(MSHFlexGrid1->TextMatrix(row, 13)),
                         3));
    else
        cartonAmount_->PartLeft();
    cartons_->GridTotals();
    return true;
}

// The carton number as typed; a carton that has left the stock keeps its number.
void frmPurchaseEntryLooms::WriteCartonNo()
{
    const int row = MSHFlexGrid1->Row();
    if (billType_ == QLatin1String("PUR") && !CartonBeforeEdit.isEmpty() &&
        txtGridTextBox->text().trimmed() != CartonBeforeEdit &&
        PurchaseCartonLocked(*CompanyConnection, CartonBeforeEdit)) {
        MsgBox(QStringLiteral("This Carton No. Already Issued / Returned"), vbCritical);
        txtGridTextBox->setText(CartonBeforeEdit);
    }
    MSHFlexGrid1->SetTextMatrix(row, 10, txtGridTextBox->text().trimmed());
    txtGridTextBox->setText(MSHFlexGrid1->TextMatrix(row, 10));
}

bool frmPurchaseEntryLooms::EnterOnColumn(int col)
{
    if (col == 2) {
        HelpListKey = QStringLiteral("LoomsPurchaseEntryItem");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
        HelpForField = QStringLiteral("ItemName");
        return true;
    }
    if (col == 10 && billType_ == QLatin1String("RPR")) {
        HelpListKey = QStringLiteral("RetPurEntLoomsCartonNo");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
        return true;
    }
    if (col == 10) {
        WriteCartonNo();
    } else if (col >= 12 && col <= 15) {
        if (!WriteWeight(col))
            return true;
    } else {
        return false;
    }
    cartons_->MoveTextBoxToNextCol();
    CartonBeforeEdit.clear();
    return true;
}

// The item and a returned carton come from their lists only (the kit keeps typing out of them).
bool frmPurchaseEntryLooms::LeaveOnColumn(int col)
{
    if (col == 10 && billType_ != QLatin1String("RPR"))
        WriteCartonNo();
    else if (col >= 12 && col <= 15)
        WriteWeight(col);
    else
        return false;
    return true;
}

// A carton appended after the last takes the item, its yarn and the rate from the row above, and
// proposes the next carton number.
void frmPurchaseEntryLooms::LineAppended(int row)
{
    FlexGrid& grid = *MSHFlexGrid1;
    for (int col : {1, 2, 4, 5, 6, 7, 8, 9, 15})
        grid.SetTextMatrix(row, col, grid.TextMatrix(row - 1, col));
    const qlonglong above = qlonglong(LeadingValue(grid.TextMatrix(row - 1, 10)));
    grid.SetTextMatrix(row, 10, QString::number(above + 1));
    CartonAmountShown();
}

// The carton that took the removed one's place stands on its own weight and rate.
void frmPurchaseEntryLooms::LineDeleted(const QStringList&)
{
    CartonAmountShown();
}

void frmPurchaseEntryLooms::LinesDone()
{
    SSTab1->setCurrentIndex(1);
    RecordEntryForm::FocusIfUsable(txtFreightAmt);
}

void frmPurchaseEntryLooms::AfterTotals()
{
    txtBillAmtSub->setText(FormatNumber(LeadingValue(txtAmtTot->text()), 2));
    CalcBillTotal();
}

// The item picked for the current carton: its code and name, and its purchase rate.
void frmPurchaseEntryLooms::FindRecordCartonItem(const QString& tag)
{
    const auto item = FirstRow(
        *CompanyConnection,
        QStringLiteral("SELECT Code, Name, PurchaseRate FROM tbl_ItemMaster WHERE Code = ?"),
        {tag.toLongLong()});
    if (!item)
        return;
    FlexGrid& grid = *MSHFlexGrid1;
    const int row = grid.Row();
    const qlonglong code = item->value(QStringLiteral("Code")).toLongLong();
    grid.SetTextMatrix(row, 1, QString::number(code));
    grid.SetTextMatrix(row, 2, PlainText(item->value(QStringLiteral("Name"))));
    if (code != 0) {
        QVariant rate;
        if (RateFrom == QLatin1String("ItemMaster"))
            rate = item->value(QStringLiteral("PurchaseRate"));
        else if (RateFrom == QLatin1String("AccItemRateMaster") &&
                 !txtPartyCode->text().isEmpty() &&
                 CompanyConnection->TableExists(QStringLiteral("tbl_AccItemRateMaster")))
            rate = FirstValue(*CompanyConnection,
                              QStringLiteral("SELECT PurchaseRate FROM tbl_AccItemRateMaster "
                                             "WHERE AccCode = ? AND ItemCode = ?"),
                              {txtPartyCode->text().toLongLong(), code});
        // The rate whole: one stored with more decimals than a rate keeps is named by the check.
        grid.SetTextMatrix(row, 15, RateShown(rate.toDouble(), kRateDecimals));
    }
    txtItmCode->setText(QString::number(code));
    GetCurrentStock();
    grid.SetCol(3);
    txtGridTextBox->clear();
    MoveGridTextBox();
}

void frmPurchaseEntryLooms::FindReturnCarton(const QString& cartonNo)
{
    MSHFlexGrid1->SetTextMatrix(MSHFlexGrid1->Row(), 10, cartonNo);
    MSHFlexGrid1->SetCol(11);
    txtGridTextBox->clear();
    MoveGridTextBox();
}
