/*
 * Lays out bill pages row by row, builds their boxes and buttons, turns typed text into clean
 * numbers and fills read-only boxes from the database. The layout keeps a running row counter, so
 * rows stand in the order of the calls that add them. The number helpers build on one another: the
 * rate and whole-rupee formats both go through FormatBox, which first turns an empty box into 0.
 * The stock and batch read-outs take the item from its code box and query CompanyConnection, while
 * the account look-ups run on the connection they are given.
 */
#include "bills/common/BillBoxes.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/NameBox.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/RateDecimals.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Constructing the grid with the page makes it the page's layout and the page its owner, so the
// page must not have a layout yet.
BillRowsLayout::BillRowsLayout(QWidget* page) : page_(page), grid_(new QGridLayout(page)) {}

void BillRowsLayout::Add(const QString& caption, std::initializer_list<QWidget*> controls)
{
    Add(new QLabel(caption, page_), controls);
}

void BillRowsLayout::Add(QWidget* caption, std::initializer_list<QWidget*> controls)
{
    grid_->addWidget(caption, row_, 0);
    int col = 1;
    for (QWidget* control : controls) {
        // The column moves on even for a null control: {a, null, b} puts a in column 1 and b in
        // column 3, in line with the rows above and below.
        if (control)
            grid_->addWidget(control, row_, col);
        ++col;
    }
    ++row_;
}

void BillRowsLayout::AddWide(QWidget* control, int span)
{
    grid_->addWidget(control, row_++, 0, 1, span);
}

// The control must already stand in the grid itself; one placed by AddLine sits in a nested
// layout, where indexOf does not find it.
void BillRowsLayout::Span(QWidget* control, int columns)
{
    int row = 0, column = 0, rows = 0, spanned = 0;
    // The position is read before removeWidget, because the grid forgets it afterwards. Left
    // alignment then keeps the control at its own width instead of filling the wider cell.
    grid_->getItemPosition(grid_->indexOf(control), &row, &column, &rows, &spanned);
    grid_->removeWidget(control);
    grid_->addWidget(control, row, column, 1, columns, Qt::AlignLeft);
}

void BillRowsLayout::AddLine(QWidget* caption, std::initializer_list<QWidget*> controls,
                             int stretchAt)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (QWidget* control : controls) {
        // With three controls and stretchAt 1, the first stays at the left and the other two move
        // to the right edge.
        if (at++ == stretchAt)
            line->addStretch(1);
        line->addWidget(control);
    }
    // Without a stretch position the spare width goes after the last control, which packs them all
    // to the left.
    if (stretchAt < 0)
        line->addStretch(1);
    const int first = caption ? 1 : 0;
    if (caption)
        grid_->addWidget(caption, row_, 0);
    // A column span of -1 runs the line to the grid's right edge, so its controls do not widen the
    // columns of other rows.
    grid_->addLayout(line, row_++, first, 1, -1);
}

void BillRowsLayout::SetColumnGap(int pixels)
{
    grid_->setHorizontalSpacing(pixels);
}

void CompactBillLayout(QBoxLayout* outer, std::initializer_list<QLineEdit*> codes,
                       std::initializer_list<QLineEdit*> amounts, FlexGrid* grid)
{
    outer->setSpacing(2);
    outer->setContentsMargins(6, 4, 6, 4);
    for (QLineEdit* box : codes)
        box->setMaximumWidth(50);
    for (QLineEdit* box : amounts)
        box->setMaximumWidth(110);
    // Rows one line of text high, and room for the title row and three whole lines: none shows
    // cut at the grid's foot.
    const int row = grid->fontMetrics().height() + 6;
    // The minimum is set along with the default because a header holds its sections to that
    // minimum. With a font 16 high a row is 22, and a frame 1 wide makes the grid 22 * 4 + 2 = 90
    // high.
    grid->verticalHeader()->setMinimumSectionSize(row);
    grid->verticalHeader()->setDefaultSectionSize(row);
    grid->setFixedHeight(row * 4 + 2 * grid->frameWidth());
}

QPushButton* BillButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named<QPushButton>(parent, name);
    button->setText(caption);
    if (caption == QLatin1String("..."))
        NarrowToCaption(button);
    button->setAutoDefault(true); // Enter on a focused button is its click
    return button;
}

// Creates the five widgets on the page and hands them back through the reference parameters.
// Placing them in a layout and connecting the button are left to the caller.
void MakeTaxBoxes(QWidget* page, const char* const (&names)[5], QPushButton*& pick,
                  QLineEdit*& code, QLineEdit*& name, QLineEdit*& per, QLineEdit*& amt)
{
    auto box = [page](const char* boxName) {
        return Named<QLineEdit>(page, QString::fromLatin1(boxName));
    };
    pick = BillButton(page, QString::fromLatin1(names[0]));
    code = box(names[1]);
    code->setVisible(false);
    name = box(names[2]);
    name->setReadOnly(true);
    SetBackColor(*name, LightOrange);
    ShowWholeNames(name);
    per = box(names[3]);
    amt = box(names[4]);
}

// A number not below 0 keeps its text exactly as typed, so trailing zeros survive. If this runs
// from the box's own change signal, its edit brings it back once, and that second pass finds
// nothing more to change.
void CleanPositive(QLineEdit* box)
{
    const QString text = box->text();
    if (!IsNumericText(text)) {
        if (!text.isEmpty())
            box->clear();
        return;
    }
    const double value = ValueOfText(text);
    // Fifteen significant digits give back the decimal as typed, without binary rounding noise:
    // -12.5 becomes 12.5.
    if (value < 0)
        box->setText(QString::number(-value, 'g', 15));
}

QString NegativeLineMessage(const QString& what)
{
    return what + QStringLiteral(" Cannot Be Negative...\r\n\nGoods Coming Back Are Entered As A "
                                 "Return Bill.");
}

void CleanLineNumber(QLineEdit* box, const QString& what, const QString& title)
{
    // The sign is tested before the number is parsed, so a lone "-" already brings the message;
    // CleanPositive would empty the box without a word.
    if (box->text().trimmed().startsWith(u'-')) {
        box->clear();
        MsgBox(NegativeLineMessage(what), vbExclamation, title);
        return;
    }
    CleanPositive(box);
}

void ZeroWhenEmpty(QLineEdit* box)
{
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
}

void FormatBox(QLineEdit* box, int decimals)
{
    // Filling in the 0 first means an empty box left with 2 decimals ends as 0.00.
    ZeroWhenEmpty(box);
    box->setText(FormatNumberText(box->text(), decimals));
}

void FormatRateBox(QLineEdit* box)
{
    // The test reads the text as it stands, before FormatBox could round the extra decimals away.
    if (!RateTooFine(ValueOfText(box->text())))
        FormatBox(box, kRateDecimals);
}

void FormatWholeRupees(QLineEdit* box)
{
    // Two passes: the first rounds to whole rupees, the second only adds the decimals. 1234.5
    // becomes 1235 and then 1235.00; a single pass with 2 decimals would keep the 50 paise.
    FormatBox(box, 0);
    box->setText(FormatNumberText(box->text(), 2));
}

QString AccountName(Connection& cn, qlonglong code)
{
    // A code of 0 or below matches nothing, even if the table holds such a row.
    return PlainText(
        FirstValue(cn,
                   QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code > 0 AND "
                                  "Code = ?"),
                   {code}));
}

std::optional<PartyTaxForm> TaxFormOfParty(Connection& cn, qlonglong account)
{
    // The inner join yields no row when the account is unknown or its tax code matches no form,
    // and both cases return nullopt. Only the tax form's columns are selected, so Code and Name
    // below are the form's, not the account's.
    const auto form = FirstRow(
        cn,
        QStringLiteral("SELECT tbl_SalePurchaseTaxMaster.Code, tbl_SalePurchaseTaxMaster.Name, "
                       "tbl_SalePurchaseTaxMaster.SalePer FROM tbl_AccountMaster INNER JOIN "
                       "tbl_SalePurchaseTaxMaster ON tbl_AccountMaster.SalePurchaseTaxCode = "
                       "tbl_SalePurchaseTaxMaster.Code WHERE tbl_AccountMaster.Code = ?"),
        {account});
    if (!form)
        return std::nullopt;
    return PartyTaxForm{form->value(QStringLiteral("Code")).toLongLong(),
                        PlainText(form->value(QStringLiteral("Name"))),
                        form->value(QStringLiteral("SalePer")).toDouble()};
}

void ShowItemStock(const QLineEdit* itemCode, QLineEdit* stock)
{
    // An item without a stock (none picked, or one no longer in the master) shows none, not the
    // stock of the item shown before.
    stock->clear();
    // CompanyConnection must be set by now; it is dereferenced before the item code is looked at.
    Connection& cn = *CompanyConnection;
    if (itemCode->text().isEmpty() || !cn.TableExists(QStringLiteral("qry_CurrentStockFinal")))
        return;
    const auto row =
        FirstRow(cn, QStringLiteral("SELECT * FROM qry_CurrentStockFinal WHERE Code = ?"),
                 {itemCode->text().toLongLong()});
    if (!row)
        return;
    // Summed exactly and shown to the gram, as the item ledger and the stock carried to the next
    // year show it: 1000 in and 1002.5 out is -2.500.
    auto quantity = [&row](const char* column) {
        // Each column becomes Money before the sum, so errors of binary fractions cannot add up
        // across the five terms.
        return Money::FromDouble(row->value(QString::fromLatin1(column)).toDouble());
    };
    stock->setText((quantity("OpQuantity") + quantity("TotPurchaseQty") +
                    quantity("TotReturnSaleQty") - quantity("TotSaleQty") -
                    quantity("TotReturnPurchaseQty"))
                       .ToText(3));
}

void ShowItemBatch(const QLineEdit* itemCode, QLineEdit* batch, QLineEdit* expiry,
                   QLineEdit* manufacturer)
{
    if (itemCode->text().isEmpty()) {
        for (QLineEdit* box : {batch, expiry, manufacturer})
            box->clear();
        return;
    }
    Connection& cn = *CompanyConnection;
    // No query or no row for the item returns before a box is touched, unlike ShowItemStock, which
    // empties its box first.
    if (!cn.TableExists(QStringLiteral("qry_ChemistsItemHelp")))
        return;
    const auto row =
        FirstRow(cn, QStringLiteral("SELECT * FROM qry_ChemistsItemHelp WHERE Code = ?"),
                 {itemCode->text().toLongLong()});
    if (!row)
        return;
    batch->setText(PlainText(row->value(QStringLiteral("Batch No"))));
    expiry->setText(PlainText(row->value(QStringLiteral("Expiry Date"))));
    manufacturer->setText(PlainText(row->value(QStringLiteral("Manufacturer"))));
}
