// The takas grid of the taka challan entry: takas typed by number against the stock,
// picked by the multiple selection or taken without stock; lines removed and added; the totals.
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "weaving/common/StockFormKit.h"
#include "weaving/despatch/common/TakaAmounts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString LinesTitle = QStringLiteral("Challan Entry");
// Said both when a number is typed and when the lines are checked at save.
const QString TakaInGrid = QStringLiteral("This Taka No. Already Selected or Despatched....");
// The challan number is appended straight after the trailing space.
const QString TakaDespatched = QStringLiteral("This Taka No. Despatched. In Challan No: ");
const QString NotNumericValue = QStringLiteral("Please Enter A Numeric Value...");

QPushButton* LineButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = Named<QPushButton>(parent, name);
    button->setText(caption);
    // In a QDialog an auto-default button can be pressed by Enter, and Enter belongs to the grid
    // box and the prefix box here.
    button->setAutoDefault(false);
    return button;
}

// A sum of cells kept exact to `decimals` places.
double LinesSum(const FlexGrid& grid, int col, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    qint64 sum = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        sum += std::llround(ValueOfText(grid.TextMatrix(r, col)) * scale);
    return double(sum) / scale;
}

} // namespace

// Builds the tools, the grid, the floating box and the totals, then the GridLineEntry that drives
// them. That one comes last because it is given the grid and the box, which must exist by then.
void frmLoomsChallanEntry::BuildLinesFrame(QVBoxLayout* layout)
{
    auto* frame = new QGroupBox(QStringLiteral("Takas Details"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(2);
    auto* tools = new QHBoxLayout;
    txtTakaPrefix = Named<QLineEdit>(frame, QStringLiteral("txtTakaPrefix"));
    txtTakaPrefix->setMaximumWidth(120);
    chkTakaNowise = Named<QCheckBox>(frame, QStringLiteral("chkTakaNowise"));
    chkTakaNowise->setText(QStringLiteral("&Taka No. Wise With Stock"));
    cmdGetTakaNo = LineButton(frame, QStringLiteral("cmdGetTakaNo"), QStringLiteral("&Taka Stock"));
    cmdSelectTakas =
        LineButton(frame, QStringLiteral("cmdSelectTakas"), QStringLiteral("S&elect Takas"));
    cmdTrnNew = LineButton(frame, QStringLiteral("cmdTrnNew"), QStringLiteral("&Add Taka Details"));
    cmdTrnDelete =
        LineButton(frame, QStringLiteral("cmdTrnDelete"), QStringLiteral("&Delete Taka Details"));
    // Each typed taka is looked up in the stock as it stands at that moment, so the stock is never
    // stale and "Stock Refresh" has nothing left to refill; the button stays where users look.
    cmdRefreshStock =
        LineButton(this, QStringLiteral("cmdRefreshStock"), QStringLiteral("Stock Refresh"));
    tools->addWidget(new QLabel(QStringLiteral("Taka Prefix :"), frame));
    tools->addWidget(txtTakaPrefix);
    tools->addWidget(chkTakaNowise);
    tools->addWidget(cmdGetTakaNo);
    tools->addWidget(cmdSelectTakas);
    tools->addWidget(cmdTrnNew);
    tools->addWidget(cmdTrnDelete);
    tools->addWidget(cmdRefreshStock);
    frameLayout->addLayout(tools);

    MSHFlexGrid1 = Named<FlexGrid>(frame, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setMinimumSize(700, 120);
    frameLayout->addWidget(MSHFlexGrid1);
    txtGridTextBox = Named<QLineEdit>(frame, QStringLiteral("txtGridTextBox"));

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Totals :"), frame));
    auto total = [&](const char* name) {
        auto* box = Named<QLineEdit>(frame, QString::fromLatin1(name));
        box->setReadOnly(true);
        // The totals are only shown, so the Tab key passes them by.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(120);
        totals->addWidget(box);
        return box;
    };
    txtTakasTot = total("txtTakasTot");
    txtMtrsTot = total("txtMtrsTot");
    txtWtTot = total("txtWtTot");
    txtAmtTot = total("txtAmtTot");
    totals->addStretch();
    frameLayout->addLayout(totals);
    layout->addWidget(frame, 1);

    GridLineOptions grid;
    grid.Style = LineEntryStyle::FloatingBox;
    const int right = flexAlignRightCenter;
    // The entries stand in the order of the Column enum, and a column added to one must be added
    // to the other. Width 0 hides a column, yet its cells are still used: item code, rate and
    // amount are filled, totalled and billed from there.
    grid.Columns = {
        {QString(), 0, flexAlignCenterCenter}, {QStringLiteral("Sr No"), 550, right},
        {QStringLiteral("Taka No."), 2125},    {QStringLiteral("Item Code"), 0, right},
        {QStringLiteral("Item Name"), 2000},   {QStringLiteral("Mtrs"), 1100, right},
        {QStringLiteral("Wt"), 1100, right},   {QStringLiteral("Rate"), 0, right},
        {QStringLiteral("Amount"), 0, right},  {QStringLiteral("Remarks"), 0},
    };
    grid.KeyColumn = colTakaNo;
    grid.NumberColumn = colSrNo;
    grid.DeleteKeyColumn = colSrNo;
    grid.FirstColumn = colTakaNo;
    // A cell painted pure white sends the box back to the line's taka number.
    grid.SendBackColour = QColor(0xFF, 0xFF, 0xFF);
    grid.Title = LinesTitle;
    grid.AddAnother = QStringLiteral("Add Another Taka...?");
    // The form is passed twice: first as the form, then as the GridLineRules whose EnterOnColumn,
    // LeaveOnColumn, ValidateLine and AfterTotals it overrides.
    lines_ = new GridLineEntry(*this, *MSHFlexGrid1, grid, *this, txtGridTextBox);
}

// Connects the grid's box, the tool buttons and the record commands to the methods below.
// BuildLinesFrame must have run first, since it makes these widgets.
void frmLoomsChallanEntry::WireLines()
{
    // The item is picked from the list, never typed.
    On(txtGridTextBox).KeyPress([this](int& KeyAscii) {
        // Enter (13) and Escape (27) go through, as Enter opens the item list; on this column
        // other characters are dropped by setting KeyAscii to 0.
        if (MSHFlexGrid1->Col() != colItemName || KeyAscii == 13 || KeyAscii == 27)
            return;
        KeyAscii = 0;
        MsgBox(QStringLiteral("Please Select From List By Pressing The Enter Key..."),
               vbInformation);
        txtGridTextBox->clear();
    });
    On(txtTakaPrefix).KeyDown([this](int& KeyCode, int) {
        if (KeyCode == vbKeyReturn) {
            // The key is used up here, so Enter does nothing further after the prefix is taken.
            KeyCode = 0;
            TakaPrefixEntered();
        }
    });
    On(cmdTrnNew).Click([this] { AddTakaLine(); });
    On(cmdTrnDelete).Click([this] { DeleteTakaLine(); });
    On(cmdGetTakaNo).Click([] {
        HelpListKey = QStringLiteral("LoomsChallanTakaNo");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
    });
    On(cmdSelectTakas).Click([] {
        ReportKey = QStringLiteral("LoomsChallanEntrySelectTakas");
        SelectTakasMode = QStringLiteral("YES");
        frmMultipleSelection::ShowDialog();
        // Cleared here as well as in GetSelectiveData, so the mode does not stay set when the
        // selection ends without handing anything back.
        SelectTakasMode.clear();
    });
    // Save and Update store the lines as shown, without the rows that hold no taka.
    Record().BeforeCommand = [this](int index) {
        if (index == RecordEntryForm::cmdSave || index == RecordEntryForm::cmdUpdate)
            DropEmptyLines();
        else if (index == RecordEntryForm::cmdReports) {
            txtGridTextBox->hide();
            ShowReportForm(withoutStock_ ? QStringLiteral("frmLoomsTakaDespatchWithoutStockReport")
                                         : QStringLiteral("frmLoomsTakaDespatchReport"));
        } else if (index == RecordEntryForm::cmdSearch) {
            txtGridTextBox->hide();
            SearchChallan();
        }
    };
}

// ---- Typing -------------------------------------------------------------------------------------

void frmLoomsChallanEntry::OpenTakaCell(int row)
{
    FlexGrid& grid = *MSHFlexGrid1;
    grid.SetRow(row);
    grid.SetCol(colTakaNo);
    lines_->MoveGridTextBox();
    if (grid.TextMatrix(row, colTakaNo).trimmed().isEmpty())
        txtGridTextBox->setText(txtTakaPrefix->text());
    txtGridTextBox->setCursorPosition(txtGridTextBox->text().size());
}

int frmLoomsChallanEntry::NextTakaRow(int row)
{
    FlexGrid& grid = *MSHFlexGrid1;
    if (!lines_->IsEmptyLine(grid.Rows() - 1)) {
        lines_->AddLine();
        GridTotals();
    }
    return std::min(row + 1, grid.Rows() - 1);
}

// Numbers are compared by TakaKey and not by their raw text. The result is the uppermost matching
// row, or 0 for none, which cannot be a line because row 0 is the heading.
int frmLoomsChallanEntry::FindTakaInGrid(const QString& takaNo) const
{
    const QString key = TakaKey(takaNo);
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
        if (TakaKey(MSHFlexGrid1->TextMatrix(r, colTakaNo)) == key)
            return r;
    return 0;
}

QHash<QString, int> frmLoomsChallanEntry::FirstLineOfEachTaka() const
{
    QHash<QString, int> first;
    // The walk goes upwards because insert replaces an earlier entry: for a taka on rows 5 and 2,
    // row 5 goes in first and row 2 then takes its place. This gives the same row as
    // FindTakaInGrid.
    for (int r = MSHFlexGrid1->Rows() - 1; r >= 1; --r)
        first.insert(TakaKey(MSHFlexGrid1->TextMatrix(r, colTakaNo)), r); // the upper one stays
    return first;
}

// Overwrites all the line's cells but the marker and the remarks. Metres and rate must be written
// before the amount, which is worked out from those two cells as rounded for display.
void frmLoomsChallanEntry::FillFromStock(int row, const TakaInStock& taka)
{
    FlexGrid& grid = *MSHFlexGrid1;
    grid.SetTextMatrix(row, colSrNo, QString::number(row));
    grid.SetTextMatrix(row, colTakaNo, taka.TakaNo);
    grid.SetTextMatrix(row, colItemCode, taka.ItemCode);
    grid.SetTextMatrix(row, colItemName, taka.ItemName);
    grid.SetTextMatrix(row, colMtrs, FormatNumber(taka.Mtrs, 2));
    grid.SetTextMatrix(row, colWt, FormatNumber(taka.Wt, 3));
    grid.SetTextMatrix(row, colRate, RateText(taka.GreySaleRate));
    grid.SetTextMatrix(row, colAmount,
                       TakaAmount(grid.TextMatrix(row, colMtrs), grid.TextMatrix(row, colRate))
                           .ToText(2)); // the line reads as shown: metres x rate
}

// Every Enter in the box goes by this form's column rules.
bool frmLoomsChallanEntry::EnterOnColumn(int col)
{
    Q_UNUSED(col);
    EnterInGridBox();
    return true;
}

// Leaving the box writes as Enter does, without moving on; the item comes only from its list.
bool frmLoomsChallanEntry::LeaveOnColumn(int col)
{
    switch (col) {
    // The result is not needed: a refused number has been reported and nothing written, and the
    // box is not moved on as it is in EnterTakaNo.
    case colTakaNo:
        TakeTakaNo();
        return true;
    case colItemName:
        return true;
    case colMtrs:
        if (WriteMtrs())
            GridTotals();
        return true;
    case colWt:
        if (WriteWt())
            GridTotals();
        return true;
    default:
        return false;
    }
}

// The steps on one line run from taka number to item where needed, then metres, weight and the
// next line. A value that is refused leaves the box where it is.
void frmLoomsChallanEntry::EnterInGridBox()
{
    FlexGrid& grid = *MSHFlexGrid1;
    GridTotals();
    const int row = grid.Row();
    const QString text = txtGridTextBox->text().trimmed();
    switch (grid.Col()) {
    case colTakaNo:
        EnterTakaNo();
        return;
    case colItemName:
        HelpListKey = QStringLiteral("LoomsChallanItem");
        if (RecordEntryForm::ShowHelp())
            RecordEntryForm::ShowHelp()();
        return;
    case colMtrs:
        if (!WriteMtrs())
            return;
        // The column is changed before the box is moved, because MoveGridTextBox works from the
        // grid's current cell.
        grid.SetCol(colWt);
        txtGridTextBox->clear();
        lines_->MoveGridTextBox();
        GridTotals();
        return;
    case colWt: {
        if (!WriteWt())
            return;
        GridTotals();
        // Weight is the last visible cell to type, so on a line above the last one Enter goes
        // straight to the next line's taka. The question about another taka comes only on the last
        // line.
        if (row < grid.Rows() - 1) {
            OpenTakaCell(row + 1);
            return;
        }
        if (MsgBox(QStringLiteral("Add Another Taka...?"), vbYesNo + vbQuestion,
                   QStringLiteral("Add Record")) != vbYes) {
            txtGridTextBox->hide();
            GridTotals();
            Record().FocusSaveElseUpdate();
            return;
        }
        const int added = lines_->AddLine();
        grid.SetTextMatrix(added, colRate, grid.TextMatrix(1, colRate));
        txtGrayCode->setText(grid.TextMatrix(1, colItemCode));
        txtGrayName->setText(grid.TextMatrix(1, colItemName));
        txtGrayRate->setText(grid.TextMatrix(1, colRate));
        GridTotals();
        OpenTakaCell(added);
        return;
    }
    case colRate: {
        const QString rate = text.isEmpty() ? QStringLiteral("0") : text;
        if (!IsNumericText(rate)) {
            MsgBox(NotNumericValue, vbInformation);
            txtGridTextBox->clear();
            return;
        }
        // The typed rate is used and not the cell, which has not been given the new rate at this
        // point. An empty box counts as 0, which makes the amount 0.00.
        grid.SetTextMatrix(row, colAmount,
                           TakaAmount(grid.TextMatrix(row, colMtrs), rate).ToText(2));
        lines_->MoveTextBoxToNextCol();
        GridTotals();
        return;
    }
    default:
        lines_->MoveTextBoxToNextCol();
        return;
    }
}

// Works on the current row and leaves the cell alone whenever it returns false. Empty and zero are
// turned down without a message, text that is no number with one.
bool frmLoomsChallanEntry::WriteMtrs()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const int row = grid.Row();
    const QString text = txtGridTextBox->text().trimmed();
    if (text.isEmpty())
        return false; // metres are required
    if (!IsNumericText(text)) {
        MsgBox(NotNumericValue, vbInformation);
        txtGridTextBox->clear();
        return false;
    }
    if (ValueOfText(text) == 0)
        return false;
    txtGridTextBox->setText(FormatNumber(ValueOfText(text), 2));
    // The rounded text goes to the cell, and the amount is worked out from that same text: 100.5
    // is stored as 100.50, and at a rate of 20 the amount is 2010.00.
    grid.SetTextMatrix(row, colMtrs, txtGridTextBox->text());
    // Corrected metres carry their amount along.
    if (!grid.TextMatrix(row, colRate).trimmed().isEmpty())
        grid.SetTextMatrix(
            row, colAmount,
            TakaAmount(txtGridTextBox->text(), grid.TextMatrix(row, colRate)).ToText(2));
    return true;
}

// Unlike metres, weight may be left empty: that clears the cell and still returns true, so the
// entry moves on. A number is written with three decimals, 12.5 as 12.500.
bool frmLoomsChallanEntry::WriteWt()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const QString text = txtGridTextBox->text().trimmed();
    if (!text.isEmpty() && !IsNumericText(text)) {
        MsgBox(NotNumericValue, vbInformation);
        txtGridTextBox->clear();
        return false;
    }
    grid.SetTextMatrix(grid.Row(), colWt,
                       text.isEmpty() ? QString() : FormatNumber(ValueOfText(text), 3));
    return true;
}

// TakeTakaNo does the checking and writing; this method only decides where the box goes next.
void frmLoomsChallanEntry::EnterTakaNo()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const int row = grid.Row();
    switch (TakeTakaNo()) {
    case TakaTaken::None:
        return;
    case TakaTaken::OnThisLine:
        // Confirmed on its own line: on to the next one.
        OpenTakaCell(NextTakaRow(row));
        return;
    case TakaTaken::FromStock:
        // With the box ticked a taka from stock is taken complete, and the next number can be
        // typed at once. Otherwise the box stops on the metres so they can be corrected.
        if (chkTakaNowise->isChecked()) {
            OpenTakaCell(NextTakaRow(row));
        } else {
            grid.SetCol(colMtrs);
            lines_->MoveGridTextBox();
        }
        return;
    case TakaTaken::WithoutStock:
        // On the first line the item is picked from the list.
        grid.SetCol(row > 1 ? colMtrs : colItemName);
        txtGridTextBox->clear();
        lines_->MoveGridTextBox();
        return;
    }
}

// The checks run in a fixed order: another line of this grid, another challan in the file, this
// line itself, then the stock. Cells are written only after all refusals are past, so None means
// the line is unchanged.
frmLoomsChallanEntry::TakaTaken frmLoomsChallanEntry::TakeTakaNo()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const QString number = txtGridTextBox->text().trimmed();
    if (number.isEmpty())
        return TakaTaken::None;
    const int row = grid.Row();
    const int found = FindTakaInGrid(number);
    // 0 means the number is new to the grid, and a match on the current row is the line being
    // confirmed; only a match on a different row is a duplicate.
    if (found != 0 && found != row) {
        MsgBox(TakaInGrid, vbCritical, LinesTitle);
        return TakaTaken::None;
    }
    // Without stock a taka is taken as typed: no stock, no other challan to look at.
    const std::optional<QString> challan =
        withoutStock_ ? std::nullopt : ChallanOfTaka(*CompanyConnection, number);
    if (challan) {
        MsgBox(TakaDespatched + *challan, vbOKOnly, QString());
        return TakaTaken::None;
    }
    // Returning here keeps metres and weight that were corrected by hand, which FillFromStock
    // would overwrite with the stock's figures.
    if (found == row)
        return TakaTaken::OnThisLine;
    // Every typed number is looked up in the stock as it stands now, whichever challan is shown.
    if (const std::optional<TakaInStock> taka =
            withoutStock_ ? std::nullopt : TakaInStockNow(*CompanyConnection, number)) {
        FillFromStock(row, *taka);
        GridTotals();
        return TakaTaken::FromStock;
    }
    if (!withoutStock_) {
        MsgBox(QStringLiteral("This Taka No. Is Not In Stock..."), vbOKOnly, LinesTitle);
        // Ticked, only takas in stock are accepted. Unticked, the message is a notice and the
        // number is still taken as typed.
        if (chkTakaNowise->isChecked())
            return TakaTaken::None;
    }
    // Taken without stock: the item of the line above.
    grid.SetTextMatrix(row, colSrNo, QString::number(row));
    grid.SetTextMatrix(row, colTakaNo, number);
    if (row > 1) {
        grid.SetTextMatrix(row, colItemCode, grid.TextMatrix(row - 1, colItemCode));
        grid.SetTextMatrix(row, colItemName, grid.TextMatrix(row - 1, colItemName));
    }
    GridTotals();
    return TakaTaken::WithoutStock;
}

void frmLoomsChallanEntry::ItemPicked(const QString& code, const QString& name)
{
    FlexGrid& grid = *MSHFlexGrid1;
    const int row = std::max(grid.Row(), 1);
    grid.SetTextMatrix(row, colItemCode, code);
    grid.SetTextMatrix(row, colItemName, name);
    grid.SetCol(colMtrs);
    txtGridTextBox->clear();
    lines_->MoveGridTextBox();
}

// The prefix goes into the cell itself, so that the box has it when it opens there. An empty
// prefix writes nothing and just opens the taka column of the current line.
void frmLoomsChallanEntry::TakaPrefixEntered()
{
    FlexGrid& grid = *MSHFlexGrid1;
    const QString prefix = txtTakaPrefix->text();
    // The prefix starts an empty first line; a filled one keeps its taka.
    if (!prefix.isEmpty() && grid.TextMatrix(1, colTakaNo).trimmed().isEmpty())
        grid.SetTextMatrix(1, colTakaNo, prefix);
    grid.SetRow(std::max(grid.Row(), 1));
    grid.SetCol(colTakaNo);
    lines_->MoveGridTextBox();
    txtGridTextBox->setCursorPosition(txtGridTextBox->text().size());
}

void frmLoomsChallanEntry::AddTakaLine()
{
    OpenTakaCell(lines_->AddLine());
}

void frmLoomsChallanEntry::DeleteTakaLine()
{
    // The box is hidden before the row goes, as it floats over a cell that is about to be removed
    // or shifted.
    txtGridTextBox->hide();
    lines_->DeleteLine(MSHFlexGrid1->Row());
}

void frmLoomsChallanEntry::DropEmptyLines()
{
    FlexGrid& grid = *MSHFlexGrid1;
    txtGridTextBox->hide();
    // Rows are removed from the bottom up because each removal shifts the ones below. With rows 2
    // and 4 of 4 empty, row 4 goes first, then row 2, and old row 3 becomes row 2. One line stays
    // even when all are empty.
    for (int r = grid.Rows() - 1; r >= 1; --r)
        if (lines_->IsEmptyLine(r) && grid.Rows() > 2)
            grid.RemoveItem(r);
    lines_->FillTheRowNo();
    GridTotals();
}

// ---- Select Takas -------------------------------------------------------------------------------

void frmLoomsChallanEntry::GetSelectiveData()
{
    QStringList names;
    // Counting starts at 1, as slot 0 holds no taka. The second limit guards against a count
    // larger than the list: a count of 3 with a list of 3 entries reads slots 1 and 2.
    for (int i = 1; i <= SelectedCount && i < int(SelectedNames.size()); ++i)
        names << SelectedNames[i];
    LoadSelectedTakas(names, SelectionMode != QLatin1String("NotSelected"));
    SelectTakasMode.clear();
}

// The takas on the grid are gathered first and given to SelectedStockTakas; what it returns is
// added below them. An empty list is reported and leaves the grid untouched.
void frmLoomsChallanEntry::LoadSelectedTakas(const QStringList& names, bool selected)
{
    if (names.isEmpty()) {
        MsgBox(QStringLiteral("No Takas Selected..."), vbCritical, LinesTitle);
        return;
    }
    FlexGrid& grid = *MSHFlexGrid1;
    // Takas already on the grid are not taken twice.
    QSet<QString> shown;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!lines_->IsEmptyLine(r))
            shown.insert(TakaKey(grid.TextMatrix(r, colTakaNo)));
    const QList<TakaInStock> takas = SelectedStockTakas(*CompanyConnection, names, selected, shown);
    txtGridTextBox->hide();
    // The earlier drawing state is remembered and put back, so a caller that had already turned
    // drawing off does not find it on. Drawing is off meanwhile to avoid a repaint for each taka.
    const bool redraw = grid.updatesEnabled();
    grid.SetRedraw(false);
    for (const TakaInStock& taka : takas) {
        int row = grid.Rows() - 1;
        // An empty last row is filled before a new one is added, so no gap is left in front of the
        // picked takas.
        if (!lines_->IsEmptyLine(row))
            row = lines_->AddLine();
        FillFromStock(row, taka);
    }
    grid.SetRedraw(redraw);
    GridTotals();
}

// ---- Totals and the line check ------------------------------------------------------------------

void frmLoomsChallanEntry::GridTotals()
{
    lines_->GridTotals();
}

// Works out all four totals afresh from the cells, so it does not matter which change came before.
// The taka count is of rows under the heading, and a blank row counts until DropEmptyLines removes
// it.
void frmLoomsChallanEntry::AfterTotals()
{
    const FlexGrid& grid = *MSHFlexGrid1;
    // A total that has not changed is left alone: a box given its text again is painted again.
    const auto show = [](QLineEdit* box, const QString& total) {
        if (box->text() != total)
            box->setText(total);
    };
    show(txtTakasTot, QString::number(grid.Rows() - 1));
    show(txtMtrsTot, FormatNumber(LinesSum(grid, colMtrs, 2), 2));
    show(txtWtTot, FormatNumber(LinesSum(grid, colWt, 3), 3));
    show(txtAmtTot, FormatNumber(LinesSum(grid, colAmount, 2), 2));
}

// Adds to the message instead of stopping at the first problem, so one check can report several,
// each with its row number. Empty lines are passed over.
void frmLoomsChallanEntry::ValidateLine(int row, QString& message)
{
    const FlexGrid& grid = *MSHFlexGrid1;
    if (lines_->IsEmptyLine(row))
        return;
    const QString at = QStringLiteral("  Row No. = %1").arg(row) + MsgLineBreak;
    const QString takaNo = grid.TextMatrix(row, colTakaNo).trimmed();
    for (const int col : {int(colMtrs), int(colWt)}) {
        const QString text = grid.TextMatrix(row, col).trimmed();
        if (!text.isEmpty() && !IsNumericText(text))
            message += NotNumericValue + at;
    }
    // With the prepared map the check is one lookup, otherwise the grid is walked. For the same
    // taka on rows 2 and 5, both ways give 2: row 2 passes and row 5 is refused.
    const int first =
        firstLineOfTaka_ ? firstLineOfTaka_->value(TakaKey(takaNo)) : FindTakaInGrid(takaNo);
    if (first != row)
        message += TakaInGrid + at;
    if (withoutStock_)
        return;
    // The shown challan's number goes along here, unlike in TakeTakaNo, because the lines of a
    // challan being updated may already be in the file.
    if (const auto challan = ChallanOfTaka(*CompanyConnection, takaNo, ShownSrNo()))
        message += TakaDespatched + *challan + at;
}
