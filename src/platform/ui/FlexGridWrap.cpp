// The wrap: texts of a wrapped column shown on at most two lines, titles kept to their own lines,
// and the lines made as high as their wrapped texts need.
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"
#include "platform/ui/TextEnds.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

namespace {

// The lines a grid shows wholly in view at the least, a wrapped text taking one line of them
// where two would leave fewer.
constexpr int kLinesInView = 3;

// The text of a cell of a wrapped column as it is shown: on one line where it fits its room, else
// on `lines` (one or two), wrapped at a blank, what the last line cannot hold left out of its
// middle, so that the text's beginning and its end both show.
QString InTwoLines(const QFontMetricsF& metrics, const QString& text, qreal room, int lines)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    if (lines < 2)
        return TextByItsEnds(metrics, text, room);
    qsizetype cut = -1; // the blank that ends the first line
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!text[i].isSpace() || text[i - 1].isSpace())
            continue;
        if (metrics.horizontalAdvance(text.left(i)) > room)
            break;
        cut = i;
    }
    if (cut < 0) // a first word wider than the room
        return TextByItsEnds(metrics, text, room);
    return text.left(cut) + QChar::LineSeparator +
           TextByItsEnds(metrics, text.mid(cut).trimmed(), room);
}

// A title's own lines (its parts between line breaks: CR LF, LF, CR or a line separator), each on
// one line, shortened in its middle where longer than the room.
QString TitleOnItsLines(const QFontMetricsF& metrics, const QString& title, qreal room)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}]"));
    QStringList lines = title.split(breaks);
    for (QString& line : lines)
        line = metrics.horizontalAdvance(line.trimmed()) <= room
                   ? line.trimmed()
                   : TextByItsEnds(metrics, line.trimmed(), room);
    return lines.join(QChar::LineSeparator);
}

} // namespace

QString FlexGrid::ShownAs(const QString& text, int row, int col) const
{
    const bool title = row < fixedRows_;
    if (title ? !titleLinesKept_ : !ColWordWrap(col))
        return text;
    // The room as the style lays the text out, to the fraction of a pixel: the pixel CellTextRoom
    // keeps for a width rounded up is not needed, half of it kept for the shaping of the text.
    const QFontMetricsF metrics(font());
    const qreal room = CellTextRoom(columnWidth(col)) + 0.5;
    return title ? TitleOnItsLines(metrics, text, room)
                 : InTwoLines(metrics, text, room, textLines_);
}

void FlexGrid::SetTitleLinesKept(bool kept)
{
    if (kept == titleLinesKept_)
        return;
    titleLinesKept_ = kept;
    for (int c = 0; c < Cols(); ++c)
        WidenToTitles(c);
    viewport()->update();
    titles_->viewport()->update();
}

void FlexGrid::SetColWordWrap(int col, bool wrap)
{
    if (wrap == ColWordWrap(col))
        return;
    if (wrap)
        wrappedCols_.insert(col);
    else
        wrappedCols_.remove(col);
    FitWrappedLines();
    viewport()->update();
}

int FlexGrid::SingleLineHeight() const
{
    return std::max(verticalHeader()->defaultSectionSize(), ToPixels(rowHeightMin_));
}

void FlexGrid::UpdateTextLines()
{
    // Lines of two text lines where three of them show beneath the titles above a scroll bar
    // across, else of one.
    const int twoLines = SingleLineHeight() + fontMetrics().lineSpacing();
    const int room =
        height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height() - TitlesHeight();
    const int lines = room >= kLinesInView * twoLines ? 2 : 1;
    if (lines == textLines_)
        return;
    textLines_ = lines;
    FitWrappedLines();
    viewport()->update();
}

void FlexGrid::FitWrappedLines()
{
    if (wrappedCols_.isEmpty() || fitLater_)
        return;
    // A line of a fill not yet in view keeps the height of one text line until it comes into
    // view, and is fitted then (MakeLine).
    for (int r = fixedRows_; r < Rows(); ++r)
        if (!Waiting(r))
            FitWrappedLine(r);
}

int FlexGrid::WrappedTextLines(int row) const
{
    // A text longer than its column shows on two lines where the grid has room (the class comment).
    for (const int col : wrappedCols_)
        if (col < Cols() && !isColumnHidden(col) &&
            CellWidths(row, col).whole > CellTextRoom(columnWidth(col)))
            return textLines_;
    return 1;
}

int FlexGrid::LineHeightFor(int lines) const
{
    // A line of one text line is as high as the grid's lines are; the second text line adds its
    // height.
    return SingleLineHeight() + (lines - 1) * fontMetrics().lineSpacing();
}

void FlexGrid::FitWrappedLine(int row)
{
    if (wrappedCols_.isEmpty() || row < fixedRows_ || row >= Rows() || isRowHidden(row))
        return;
    const int lines = WrappedTextLines(row);
    const int height = LineHeightFor(lines);
    if (rowHeight(row) != height && (lines > 1 || rowHeight(row) > SingleLineHeight()))
        setRowHeight(row, height);
}

int FlexGrid::RowHeight(int row) const
{
    if (Waiting(row))
        const_cast<FlexGrid*>(this)->MakeLine(row); // fitted to its texts
    return isRowHidden(row) ? 0 : ToTwips(rowHeight(row));
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    MakeLine(row); // fitted to its texts first, as every line written is
    ForgetScans(); // a line hidden or shown again
    setRowHidden(row, twips == 0);
    if (twips > 0) {
        int height = ToPixels(std::max(twips, rowHeightMin_));
        // A line whose wrapped text takes two text lines is not made lower than they need.
        if (row >= fixedRows_ && !wrappedCols_.isEmpty())
            if (const int lines = WrappedTextLines(row); lines > 1)
                height = std::max(height, LineHeightFor(lines));
        setRowHeight(row, height);
    }
    if (row < fixedRows_)
        for (int c = 0; c < columnCount(); ++c)
            WidenToTitles(c);
    UpdateTitles();
}

void FlexGrid::SetRowHeightMin(int twips)
{
    rowHeightMin_ = twips;
    verticalHeader()->setMinimumSectionSize(ToPixels(twips));
    EnsureCells();
    FillCells();
    UpdateTextLines();
}
