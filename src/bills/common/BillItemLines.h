// The item lines of the sale and purchase bill forms, on the shared line grid: the line boxes and
// the remarks box moved into the grid by the five line buttons, the line check, "Add Another
// Item?" answered by the New button, the only line brought back into the boxes when the grid takes
// the focus, the totals and the sub-total they make.
#pragma once

#include "bills/common/LineAmount.h"
#include "shell/forms/GridLineEntry.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class FlexGrid;
class Form;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The boxes of an item line and of its totals.
struct BillItemBoxes
{
    QPushButton* ItemPick; // where New puts the focus
    QLineEdit* Code;
    QLineEdit* Name;
    QPlainTextEdit* Remarks;
    QLineEdit* Pieces;
    QLineEdit* Quantity;
    QLineEdit* Rate;
    QLineEdit* Amount;
    QLineEdit* PiecesTotal;
    QLineEdit* QuantityTotal;
    QLineEdit* AmountTotal;
};

struct BillItemOptions
{
    QString Title;        // of the line check's box, e.g. "Purchase Entry (Items)"
    QString RemarksTitle; // the remarks column's title
    int RateDecimals = 2;
    QString UpdateCaption;               // of the line button Update; empty for the shared one
    std::vector<GridColumn> MoreColumns; // hidden columns after the line number
    // No further line: where the focus goes.
    std::function<void()> LinesDone;
    // After the totals were written (the sub-total takes the plain sum of the amounts).
    std::function<void()> AfterTotals;
    // The boxes show data row `row`, or were emptied (-1).
    std::function<void(int row)> BoxesShown;
};

class BillItemLines : public QObject, private GridLineRules
{
public:
    // Update of a line moves the focus to the form's record button Update (cmd(2)).
    BillItemLines(Form& form, FlexGrid& grid, const BillItemBoxes& boxes, BillItemOptions options);

    GridLineEntry& Entry() { return *entry_; }
    QPushButton* Button(GridLineEntry::LineButton which) const { return entry_->Button(which); }

    // The line amount worked by `work` from quantity, rate and `moreParts` (a line discount) when
    // one of them changed since the line was shown or the amount last worked (LineAmount); the
    // form calls AmountPartLeft when it leaves one of them, after its format.
    void KeepAmount(std::vector<const QLineEdit*> moreParts, std::function<void()> work);
    void AmountPartLeft();

private:
    void ValidateLine(int row, QString& message) override;
    void LinesDone() override;
    void AfterTotals() override;
    void LineBoxesShown(int row) override;
    void LineUpdated(int row) override;

    BillItemBoxes boxes_;
    BillItemOptions options_;
    Form& form_;
    GridLineEntry* entry_;
    std::unique_ptr<LineAmount> amount_;
};
