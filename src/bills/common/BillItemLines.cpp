/*
 * Sets up the shared line grid for bill items and answers its callbacks. The constructor describes
 * columns, totals and buttons to a GridLineEntry and passes itself as the rules object; from then
 * on the entry calls back here to check a line, and after lines are shown, updated or totalled.
 * What differs between bill forms goes through the optional functions in options_, each tested
 * before it is called. The amount keeper exists only after KeepAmount, so the methods that use it
 * do nothing before that.
 */
#include "bills/common/BillItemLines.h"

#include "bills/common/BillRows.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The form is the Qt parent and so deletes this object. The options argument is moved from before
// the body runs, so the body has to read options_.
BillItemLines::BillItemLines(Form& form, FlexGrid& grid, const BillItemBoxes& boxes,
                             BillItemOptions options)
    : QObject(&form), boxes_(boxes), options_(std::move(options)), form_(form)
{
    GridLineOptions o;
    o.Style = LineEntryStyle::LineBoxes;
    // The order matters: KeyColumn, NumberColumn, MarkColumn and Totals below refer to these
    // columns by position, counted from 0. Code is 1, Pieces 4, Quantity 5, Amount 7 and RowNo 8,
    // so a column put in between means changing those numbers too.
    o.Columns = {
        {QString(), 285},
        {QStringLiteral("Code"), 675, flexAlignLeftCenter, -1, boxes.Code},
        {QStringLiteral("Name"), 2900, flexAlignLeftCenter, -1, boxes.Name},
        {options_.RemarksTitle, 900, flexAlignLeftCenter, -1, nullptr, boxes.Remarks},
        {QStringLiteral("Pieces"), 1200, flexAlignRightCenter, 0, boxes.Pieces},
        {QStringLiteral("Quantity"), 1200, flexAlignRightCenter, 3, boxes.Quantity},
        {QStringLiteral("Rate"), 1200, flexAlignRightCenter, options_.RateDecimals, boxes.Rate},
        {QStringLiteral("Amount"), 1200, flexAlignRightCenter, 2, boxes.Amount},
        {QStringLiteral("RowNo"), 0},
    };
    // Added behind RowNo, so the fixed positions stay valid and the first extra column is number
    // 9.
    o.Columns.insert(o.Columns.end(), options_.MoreColumns.begin(), options_.MoreColumns.end());
    o.KeyColumn = 1;
    o.NumberColumn = 8;
    o.MarkColumn = 0;
    // The totals read as the columns they add up: quantities "#0.000", amounts "#0.00".
    o.Totals = {{4, TotalKind::Whole, boxes.PiecesTotal},
                {5, TotalKind::Exact, boxes.QuantityTotal, 3},
                {7, TotalKind::Currency, boxes.AmountTotal, 2}};
    o.Title = options_.Title;
    o.AddAnother = QStringLiteral("Add Another Item?");
    o.AddAnotherTitle = QStringLiteral("Save Transaction");
    o.AddAnotherDefaultNo = true;
    o.AnotherLineByNewButton = true;
    o.NewLineFocus = boxes.ItemPick;
    o.LoadOnlyLineOnFocus = true;
    if (!options_.UpdateCaption.isEmpty())
        o.ButtonCaptions[GridLineEntry::btnUpdate] = options_.UpdateCaption;
    entry_ = new GridLineEntry(form, grid, o, *this);
    // The loop relies on the line buttons having consecutive enum values from btnNew to
    // btnRefresh. In a Qt dialog, an auto-default button that has the focus is pressed by Enter.
    for (int b = GridLineEntry::btnNew; b <= GridLineEntry::btnRefresh; ++b)
        entry_->Button(GridLineEntry::LineButton(b))->setAutoDefault(true);
    entry_->ClearGrid();
}

// A box holding "0" passes; only an empty one is missing. A rate of more decimals than a rate
// keeps (proposed from a rate stored before the rule) is named, so that the line never holds a
// rate other than the one it prints.
void BillItemLines::ValidateLine(int, QString& message)
{
    // Each rule appends its message instead of returning, so the user sees all failures of the
    // line at once.
    if (boxes_.Quantity->text().isEmpty())
        AppendFailure(message, QStringLiteral("Quantity Not Entered..."));
    if (boxes_.Amount->text().isEmpty())
        AppendFailure(message, QStringLiteral("Item Amount Not Entered..."));
    if (boxes_.Code->text().isEmpty())
        AppendFailure(message, QStringLiteral("Item Not Entered..."));
    if (boxes_.Rate && RateTooFine(ValueOfText(boxes_.Rate->text())))
        AppendFailure(message, RateTooFineMessage(QStringLiteral("Rate")));
}

void BillItemLines::LinesDone()
{
    if (options_.LinesDone)
        options_.LinesDone();
}

void BillItemLines::AfterTotals()
{
    if (options_.AfterTotals)
        options_.AfterTotals();
}

void BillItemLines::KeepAmount(std::vector<const QLineEdit*> moreParts, std::function<void()> work)
{
    // Quantity and rate come first, then the form's own parts in the order given. With quantity
    // 10, rate 25.5 and a discount of 5 the values read are 10, 25.5, 5.
    moreParts.insert(moreParts.begin(), {boxes_.Quantity, boxes_.Rate});
    // The list of boxes moves into the function that reads them and so outlives this call, but the
    // boxes themselves are only pointed to and must live as long as amount_.
    amount_ = std::make_unique<LineAmount>(
        [parts = std::move(moreParts)] {
            std::vector<double> values;
            for (const QLineEdit* part : parts)
                values.push_back(ValueOfText(part->text()));
            return values;
        },
        std::move(work));
    // Takes what the boxes hold now as the starting point for noticing a change.
    amount_->Shown();
}

void BillItemLines::AmountPartLeft()
{
    if (amount_)
        amount_->PartLeft();
}

void BillItemLines::LineBoxesShown(int row)
{
    // The starting point is taken again for every line shown or emptied; otherwise the parts of
    // the previous line would be compared with those of this one.
    if (amount_)
        amount_->Shown();
    if (options_.BoxesShown)
        options_.BoxesShown(row);
}

void BillItemLines::LineUpdated(int)
{
    // The button is found by its object name at run time, so renaming cmd(2) on the form would not
    // show up when compiling.
    RecordEntryForm::FocusIfUsable(form_.findChild<QPushButton*>(QStringLiteral("cmd(2)")));
}
