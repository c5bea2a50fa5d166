#include "shell/forms/GridLineEntry.h"

#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

GridLineEntry::GridLineEntry(Form& form, FlexGrid& grid, GridLineOptions options,
                             GridLineRules& rules, QLineEdit* floatingBox)
    : QObject(&form), m_form(form), m_grid(grid), m_options(std::move(options)), m_rules(rules),
      m_box(floatingBox)
{
    if (m_options.Style == LineEntryStyle::FloatingBox)
        HookFloatingBox();
    else
        HookLineBoxes();
}

// ---- The grid and its lines --------------------------------------------------------------------

void GridLineEntry::GridDimAndTitle()
{
    const int cols = static_cast<int>(m_options.Columns.size());
    m_grid.SetCols(cols);
    if (m_grid.Rows() < 2)
        m_grid.SetRows(2);
    m_grid.SetFixedRows(1);
    if (m_options.RowHeightMin > 0)
        m_grid.SetRowHeightMin(m_options.RowHeightMin);
    // The line's number and key stay in view while a later cell of a wide line is typed.
    m_grid.SetFrozenCols(std::max(m_options.KeyColumn, m_options.NumberColumn) + 1);
    for (int c = 0; c < cols; ++c) {
        const GridColumn& column = m_options.Columns[c];
        m_grid.SetTextMatrix(0, c, column.Title);
        m_grid.SetColWidth(c, column.Width);
        m_grid.SetColAlignment(c, column.Alignment);
    }
}

void GridLineEntry::ClearGrid()
{
    m_shownRow = -1;
    // Every line of the last fill goes, with its colours, height and hiding: one empty line stays.
    // The lines go first, so that the columns' titles, widths and alignments are set on that line
    // alone rather than on every line of the fill before.
    m_grid.ResetLines(1);
    GridDimAndTitle();
    m_grid.SetRow(1);
    m_grid.SetCol(m_options.FirstColumn);
}

void GridLineEntry::FillTheRowNo()
{
    if (m_options.NumberColumn < 0)
        return;
    // A line that has its number already is left as it is: a cell written anew is measured again.
    // The last line's number first: the column widens once, to the widest number, rather than at
    // each further digit, each time fitting every line to the columns anew.
    for (int r = m_grid.Rows() - 1; r >= 1; --r) {
        const QString number = QString::number(r);
        if (m_grid.TextMatrix(r, m_options.NumberColumn) != number)
            m_grid.SetTextMatrix(r, m_options.NumberColumn, number);
    }
}

bool GridLineEntry::IsEmptyLine(int row) const
{
    return m_grid.TextMatrix(row, m_options.KeyColumn).trimmed().isEmpty();
}

int GridLineEntry::LineCount() const
{
    const int rows = DataRows();
    return rows == 1 && IsEmptyLine(1) ? 0 : std::max(rows, 0);
}

int GridLineEntry::AddLine()
{
    int row = 1;
    if (LineCount() > 0 || DataRows() < 1) {
        m_grid.SetRows(m_grid.Rows() + 1);
        row = m_grid.Rows() - 1;
    }
    if (m_options.NumberColumn >= 0)
        m_grid.SetTextMatrix(row, m_options.NumberColumn, QString::number(row));
    return row;
}

int GridLineEntry::AppendLine()
{
    const int row = AddLine();
    m_rules.LineAppended(row);
    return row;
}

int GridLineEntry::InsertLine(int row)
{
    if (LineCount() == 0 || row >= m_grid.Rows())
        return AddLine();
    const int at = std::max(row, 1);
    m_grid.AddItem(QString(), at);
    FillTheRowNo();
    return at;
}

void GridLineEntry::DeleteLine(int row)
{
    if (row < 1 || row >= m_grid.Rows())
        return;
    m_shownRow = -1; // the rows below move up
    QStringList cells;
    for (int c = 0; c < m_grid.Cols(); ++c)
        cells << m_grid.TextMatrix(row, c);
    if (DataRows() <= 1) {
        ClearGrid();
    } else {
        m_grid.RemoveItem(row);
        // The line that took its place (or the last) is current, on the first column typed: a
        // Delete pressed again on a line's hidden number waits for the user to choose the line.
        m_grid.SetRow(std::min(row, m_grid.Rows() - 1));
        m_grid.SetCol(m_options.FirstColumn);
    }
    FillTheRowNo();
    GridTotals();
    m_rules.LineDeleted(cells);
    // The box shown, or the grid holding the focus, follows the line now current: the box does
    // not stay over the line that went (its number, its text).
    if (m_box && (m_box->isVisible() || GridHoldsFocus(m_grid)))
        ShowBoxOverCurrentCell();
}

bool GridLineEntry::DeleteCurrentLineAsked()
{
    const int row = m_grid.Row();
    if (row < 1 || LineCount() == 0 || !m_rules.VerifyGridTable(row))
        return false;
    if (MsgBox(QStringLiteral("Delete Entire Row No. = %1 ?").arg(row),
               vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Delete Current Row")) != vbYes)
        return false;
    DeleteLine(row);
    return true;
}

void GridLineEntry::LoadLines(const QList<QStringList>& lines, int firstColumn)
{
    const bool redraw = m_grid.updatesEnabled();
    m_grid.SetRedraw(false);
    ClearGrid();
    m_grid.FillLines(lines, firstColumn);
    FillTheRowNo();
    GridTotals();
    m_grid.SetRedraw(redraw);
    // Stored lines are shown to be worked on (New, Update, Delete), whatever state the line
    // buttons were left in by the record shown or typed before.
    if (m_options.Style == LineEntryStyle::LineBoxes)
        SetLineButtons(LineCount() == 0);
}

// ---- Totals and the line check -----------------------------------------------------------------

namespace {

// An exact total in plain digits, no trailing zeros ("12.5", "2469134.91").
QString PlainText(Money value)
{
    QString text = value.ToText(Money::kDecimals);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

void GridLineEntry::GridTotals()
{
    for (const GridTotal& total : m_options.Totals) {
        qint32 whole = 0;
        Money exact;
        qint64 currency = 0; // in ten-thousandths, as a currency total keeps it
        for (int r = 1; r < m_grid.Rows(); ++r) {
            const double value = ValueOfText(m_grid.TextMatrix(r, total.Column));
            switch (total.Kind) {
            case TotalKind::Whole:
                whole = static_cast<qint32>(std::nearbyint(double(whole) + value));
                break;
            case TotalKind::Exact:
                exact += Money::FromDouble(value);
                break;
            case TotalKind::Currency:
                currency += static_cast<qint64>(std::nearbyint(value * 10000.0));
                break;
            }
        }
        if (total.Kind == TotalKind::Exact) {
            total.Box->setText(total.Decimals >= 0 ? exact.ToText(total.Decimals)
                                                   : PlainText(exact));
            continue;
        }
        const double sum =
            total.Kind == TotalKind::Currency ? double(currency) / 10000.0 : double(whole);
        total.Box->setText(total.Decimals >= 0 ? FormatNumber(sum, total.Decimals)
                                               : QString::number(sum, 'g', 15));
    }
    m_rules.AfterTotals();
}

bool GridLineEntry::ValidateGrid()
{
    GridValidationMessage.clear();
    if (m_options.Style == LineEntryStyle::LineBoxes) {
        m_rules.ValidateLine(-1, GridValidationMessage);
    } else {
        for (int r = 1; r < m_grid.Rows(); ++r)
            m_rules.ValidateLine(r, GridValidationMessage);
    }
    return GridValidationMessage.isEmpty();
}

bool GridLineEntry::CheckGrid()
{
    if (ValidateGrid())
        return true;
    MsgBox(GridValidationMessage, vbCritical, m_options.Title);
    return false;
}
