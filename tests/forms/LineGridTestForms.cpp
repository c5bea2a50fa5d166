/*
 * Builds two line-entry forms, each pairing a grid with a GridLineEntry that gets its layout from
 * GridLineOptions and calls back into the form to check a line. One form types into a single box
 * laid over the current cell, the other into a row of boxes whose contents move to and from the
 * grid. Boxes are made before the options, which take their pointers.
 */
#include "LineGridTestForms.h"

#include "platform/ui/NamedWidget.h"
#include "shell/globals/Results.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Box(QWidget* form, QLayout* layout, const char* name)
{
    auto* box = Named<QLineEdit>(form, QString::fromLatin1(name));
    layout->addWidget(box);
    return box;
}

} // namespace

frmFloatingGridTestForm::frmFloatingGridTestForm()
{
    SetCaption(QStringLiteral("Purchase Entry"));
    auto* layout = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    layout->addWidget(MSHFlexGrid1);
    // Left out of the layout because it is laid over the current cell. Made between the grid and
    // the totals, it also sits there in Qt's default tab order.
    txtGridTextBox = Named<QLineEdit>(this, QStringLiteral("txtGridTextBox"));
    txtPiecesTot = Box(this, layout, "txtPiecesTot");
    txtQtyTot = Box(this, layout, "txtQtyTot");
    txtAmtTot = Box(this, layout, "txtAmtTot");
    cmdSave = Named<QPushButton>(this, QStringLiteral("cmdSave"));
    cmdSave->setText(QStringLiteral("&Save"));
    layout->addWidget(cmdSave);
    On(cmdSave).Click([this] {
        // Clearing first keeps a second press from adding to the first; SavedLine's index is then
        // the column number.
        SavedLine.clear();
        for (int c = 0; c < MSHFlexGrid1->Cols(); ++c)
            SavedLine << MSHFlexGrid1->TextMatrix(1, c);
    });

    GridLineOptions options;
    options.Style = LineEntryStyle::FloatingBox;
    // Column numbers used below and in the callbacks are positions in this list. Width 0 hides a
    // column, so Enter in 3 goes on to 5; the last figure is the decimals, so 40.5 in column 5 is
    // stored as 40.500.
    options.Columns = {
        {QString(), 285},
        {QStringLiteral("Code"), 0, flexAlignRightCenter},
        {QStringLiteral("Name"), 1250},
        {QStringLiteral("Pics"), 450, flexAlignRightCenter, 0},
        {QStringLiteral("Yarn Base"), 0},
        {QStringLiteral("Net Wt."), 1200, flexAlignRightCenter, 3},
        {QStringLiteral("Amount"), 1200, flexAlignRightCenter, 2},
    };
    options.KeyColumn = 2;
    options.NumberColumn = 0;
    options.FirstColumn = 2;
    options.Totals = {{3, TotalKind::Whole, txtPiecesTot},
                      {5, TotalKind::Exact, txtQtyTot, 3},
                      {6, TotalKind::Currency, txtAmtTot, 2}};
    options.Title = QStringLiteral("Purchase Entry");
    options.AddAnother = QStringLiteral("Add Another Carton...?");
    options.DeleteKeyInBox = true;
    Lines = new GridLineEntry(*this, *MSHFlexGrid1, options, *this, txtGridTextBox);
    Lines->ClearGrid();
    Lines->FillTheRowNo();
}

void frmFloatingGridTestForm::ValidateLine(int row, QString& message)
{
    // Appends, so a check over several lines names each bad one; a name of blanks counts as
    // missing.
    if (MSHFlexGrid1->TextMatrix(row, 2).trimmed().isEmpty())
        message += QStringLiteral("Item Not Entered...  Row No. = %1").arg(row) + MsgLineBreak;
}

void frmFloatingGridTestForm::LineAppended(int row)
{
    // Needs row 2 or later, as row 0 holds the headings.
    MSHFlexGrid1->SetTextMatrix(row, 2, MSHFlexGrid1->TextMatrix(row - 1, 2));
}

frmLineBoxesTestForm::frmLineBoxesTestForm()
{
    SetCaption(QStringLiteral("Sale Entry"));
    auto* layout = new QVBoxLayout(this);
    MSHFlexGrid1 = Named<FlexGrid>(this, QStringLiteral("MSHFlexGrid1"));
    layout->addWidget(MSHFlexGrid1);
    txtItmCode = Box(this, layout, "txtItmCode");
    txtItmName = Box(this, layout, "txtItmName");
    txtPieces = Box(this, layout, "txtPieces");
    txtQty = Box(this, layout, "txtQty");
    txtItmAmt = Box(this, layout, "txtItmAmt");
    txtPiecesTot = Box(this, layout, "txtPiecesTot");
    txtQtyTot = Box(this, layout, "txtQtyTot");
    txtAmtTot = Box(this, layout, "txtAmtTot");

    GridLineOptions options;
    options.Style = LineEntryStyle::LineBoxes;
    options.Columns = {
        {QString(), 285},
        {QStringLiteral("Code"), 675, flexAlignLeftCenter, -1, txtItmCode},
        {QStringLiteral("Name"), 1600, flexAlignLeftCenter, -1, txtItmName},
        {QStringLiteral("Pieces"), 700, flexAlignRightCenter, 0, txtPieces},
        {QStringLiteral("Quantity"), 900, flexAlignRightCenter, 3, txtQty},
        {QStringLiteral("Amount"), 1200, flexAlignRightCenter, 2, txtItmAmt},
        {QStringLiteral("RowNo"), 0},
    };
    options.KeyColumn = 1;
    // Column 0 marks the line now in the boxes, so numbers go to the hidden column 6.
    options.NumberColumn = 6;
    options.MarkColumn = 0;
    // Without decimals a total shows only the digits it needs: 10.5 and 2 give 12.5, not 12.500.
    options.Totals = {{3, TotalKind::Whole, txtPiecesTot},
                      {4, TotalKind::Exact, txtQtyTot},
                      {5, TotalKind::Currency, txtAmtTot}};
    options.Title = QStringLiteral("Sale Entry (Items)");
    Lines = new GridLineEntry(*this, *MSHFlexGrid1, options, *this);
    layout->addWidget(Lines->LineButtonPanel());
    Lines->ClearGrid();
}

// The row is ignored because the entry is still in the boxes. Only empty text is missing, so a
// quantity of 0 passes.
void frmLineBoxesTestForm::ValidateLine(int, QString& message)
{
    if (txtQty->text().isEmpty())
        message += QStringLiteral("Quantity Not Entered...") + MsgLineBreak;
    if (txtItmAmt->text().isEmpty())
        message += QStringLiteral("Item Amount Not Entered...") + MsgLineBreak;
    if (txtItmCode->text().isEmpty())
        message += QStringLiteral("Item Not Entered...") + MsgLineBreak;
}
