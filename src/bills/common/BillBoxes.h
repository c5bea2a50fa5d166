// What the bill forms do alike with their boxes: pages laid out as captioned rows, pick buttons,
// number boxes cleaned while typed and formatted when left, and the read-outs that follow a pick
// (an account's name and balance, an item's stock and batch).
#pragma once

#include "shell/data/AccountBalance.h" // the balance beside an account box

#include <QColor>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class Connection;
class FlexGrid;
class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Display boxes the user does not type into keep colours of their own.
inline const QColor LightOrange(255, 224, 192);
inline const QColor Grey(128, 128, 128);
inline const QColor Silver(192, 192, 192);

// A page laid out as rows of captioned controls.
class BillRowsLayout
{
public:
    explicit BillRowsLayout(QWidget* page);
    // One row: a caption, then the controls side by side (a null control leaves its column empty).
    void Add(const QString& caption, std::initializer_list<QWidget*> controls);
    // The same with a caption label of the form's own (one whose text changes).
    void Add(QWidget* caption, std::initializer_list<QWidget*> controls);
    void AddWide(QWidget* control, int span = 6);
    // A control of the rows over `columns` columns from its own, standing at their left.
    void Span(QWidget* control, int columns);
    // A row whose controls stand side by side on a line of their own, after the caption (none:
    // from the first column), their widths apart from the columns of the other rows; a stretch
    // before the control at `stretchAt` pushes the rest to the right.
    void AddLine(QWidget* caption, std::initializer_list<QWidget*> controls, int stretchAt = -1);
    // The room between two columns.
    void SetColumnGap(int pixels);

private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

// Tight spacing, narrow code boxes and amount boxes and a short line grid, so that a bill form
// fits a 1024 x 768 main window.
void CompactBillLayout(QBoxLayout* outer, std::initializer_list<QLineEdit*> codes,
                       std::initializer_list<QLineEdit*> amounts, FlexGrid* grid);

// A "..." button (or one with its own caption) that Enter clicks when it has the focus.
QPushButton* BillButton(QWidget* parent, const QString& name, const QString& caption = "...");

// The look-up button (`names[0]`), hidden code box, shown-only name box, rate box and amount box
// of an account-bound tax (`names[1..4]`).
void MakeTaxBoxes(QWidget* page, const char* const (&names)[5], QPushButton*& pick,
                  QLineEdit*& code, QLineEdit*& name, QLineEdit*& per, QLineEdit*& amt);

// Text that is no number empties the box; a negative number loses its sign.
void CleanPositive(QLineEdit* box);
// The pieces, quantity, rate or amount of a bill line (`what`): as CleanPositive, but a minus sign
// is refused with a message titled `title` and the box emptied, so that a line never sells 5
// where -5 was typed. Goods coming back have their own return bills.
void CleanLineNumber(QLineEdit* box, const QString& what, const QString& title);
// The message of that refusal.
QString NegativeLineMessage(const QString& what);
// An empty box counts as 0 and is shown so once left.
void ZeroWhenEmpty(QLineEdit* box);
// ZeroWhenEmpty, then the number in the format "#0", "#0.00", ... (`decimals`).
void FormatBox(QLineEdit* box, int decimals);
// A line's rate box left: FormatBox to the decimals a rate keeps; a rate the form proposed with
// more (a party's or an item's rate stored before the rule) stays whole, for the line's check to
// name, and is never rounded without a word.
void FormatRateBox(QLineEdit* box);
// A bill total typed over the computed one: whole rupees (halves away from zero), shown "#0.00"
// as every amount beside it is.
void FormatWholeRupees(QLineEdit* box);

// The account's name; empty when there is no such account.
QString AccountName(Connection& connection, qlonglong code);
// The sale / purchase tax form an account names: its Code, Name and SalePer; none when the account
// names no tax form that exists.
struct PartyTaxForm
{
    qlonglong Code = 0;
    QString Name;
    double SalePer = 0;
};
std::optional<PartyTaxForm> TaxFormOfParty(Connection& connection, qlonglong account);
// The item's stock into `stock`: opening + purchases + returns in - sales - returns out, "#0.000";
// emptied when no item is given or the stock query has no row for it (an item no
// longer in the master), so that it never shows the stock of the item shown before.
void ShowItemStock(const QLineEdit* itemCode, QLineEdit* stock);
// Batch number, expiry date and manufacturer of a chemist's item into the three boxes; emptied
// when no item is given, left when the item has none.
void ShowItemBatch(const QLineEdit* itemCode, QLineEdit* batch, QLineEdit* expiry,
                   QLineEdit* manufacturer);
