/*
 * Turns a laid-out report into lines of text by report column, and makes and compares rows of such
 * text. The constructor does all the reading: it works out where each column stands, then parts
 * every page into header texts, repeated headings and body lines. The other methods only look up
 * what it kept, and every kept line has one cell for each column, so an index from Column fits any
 * of them. The functions outside the class need no PrintedPage; AsDrawn gives a report that can be
 * read through one in its turn.
 */
#include "support/PrintedPage.h"

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportRenderer.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Cells of one column share its left edge and its width to within this.
constexpr double kSameMm = 0.01;

bool PrintedBody(ReportLineKind kind)
{
    // A kind not named here counts as body, so a new kind would show up among the lines.
    return kind != ReportLineKind::PageHeader && kind != ReportLineKind::PageFooter &&
           kind != ReportLineKind::ColumnCaptions;
}

} // namespace

bool PrintedPage::Line::InColumns() const
{
    for (const QString& cell : cells) {
        if (!cell.isEmpty())
            return true;
    }
    return false;
}

PrintedPage::PrintedPage(const LaidOutReport& report)
    : m_file(QFileInfo(report.fileName).fileName())
{
    ReportDefinition def;
    try {
        def = LoadReportDefinition(report.fileName);
    } catch (const std::exception& e) {
        // The object stays usable but empty: Rows gives no rows, and each later Column call adds a
        // failure of its own.
        ADD_FAILURE() << m_file.toStdString() << ": " << e.what();
        return;
    }
    // Left edges are worked out as running sums: with a margin of 10 and widths of 20 and 30 the
    // columns start at 10 and 30, and a third one under the first takes 10 again without moving x.
    // The host is sought among the names read so far, so it must come before the column that names
    // it.
    std::vector<double> columnX;
    double x = def.marginLeft;
    for (const ReportColumn& col : def.columns) {
        // A column under another stands in its place.
        const int host = col.under.isEmpty() ? -1 : int(m_names.indexOf(col.under));
        columnX.push_back(host >= 0 ? columnX[size_t(host)] : x);
        if (host < 0)
            x += col.width;
        m_names << col.name;
        m_fields << col.field;
        m_captions << col.caption;
    }
    // The cell's own column index wins; without one, place and width decide. The first match is
    // taken, so a column under another of the same width yields to its host. A result of -1 sends
    // the text to the spread texts.
    const auto columnOf = [&](const LaidOutCell& cell) {
        if (cell.column >= 0)
            return cell.column;
        for (size_t c = 0; c < def.columns.size(); ++c) {
            if (std::abs(cell.x - columnX[c]) < kSameMm &&
                std::abs(cell.width - def.columns[c].width) < kSameMm)
                return int(c);
        }
        return -1;
    };
    for (int p = 0; p < int(report.pages.size()); ++p) {
        QStringList header;
        std::vector<Line> headings;
        for (const LaidOutLine& laid : report.pages[size_t(p)].lines) {
            if (laid.rule)
                continue;
            if (laid.kind == ReportLineKind::PageHeader) {
                for (const LaidOutCell& cell : laid.cells) {
                    if (!cell.text.isEmpty())
                        header << cell.text;
                }
                continue;
            }
            if (!PrintedBody(laid.kind))
                continue;
            Line line;
            line.page = p;
            line.kind = laid.kind;
            // Every column gets a blank first, which lets RowsOf index the cells without a check
            // of its own.
            for (int c = 0; c < int(def.columns.size()); ++c)
                line.cells << QString();
            for (const LaidOutCell& cell : laid.cells) {
                const int c = columnOf(cell);
                if (c >= 0)
                    line.cells[c] = cell.text;
                else if (!cell.text.isEmpty())
                    line.spread << cell.text;
            }
            (laid.repeated ? headings : m_lines).push_back(std::move(line));
        }
        // Both lists grow by one entry on every page, even an empty one, because the page number
        // is their index. Body lines run on through all pages in m_lines and carry their page
        // themselves.
        m_headers.push_back(header);
        m_headings.push_back(std::move(headings));
    }
}

QStringList PrintedPage::Header(int page) const
{
    return page >= 0 && page < int(m_headers.size()) ? m_headers[size_t(page)] : QStringList();
}

int PrintedPage::Column(const QString& column) const
{
    // All names are tried before any field, and all fields before any caption, so a name beats an
    // equal caption of an earlier column. The match is exact, case included.
    for (const QStringList* names : {&m_names, &m_fields, &m_captions}) {
        const int at = int(names->indexOf(column));
        if (at >= 0)
            return at;
    }
    ADD_FAILURE() << m_file.toStdString() << " has no column " << column.toStdString();
    return -1;
}

QString PrintedPage::Cell(const Line& line, const QString& column) const
{
    const int c = Column(column);
    return c >= 0 && c < int(line.cells.size()) ? line.cells[c] : QString();
}

QStringList PrintedPage::Rows(const QStringList& columns,
                              std::initializer_list<ReportLineKind> kinds) const
{
    return RowsOf(m_lines, columns, kinds);
}

QStringList PrintedPage::Heading(int page, const QStringList& columns) const
{
    return page >= 0 && page < int(m_headings.size())
               ? RowsOf(m_headings[std::size_t(page)], columns, {})
               : QStringList();
}

QStringList PrintedPage::RowsOf(const std::vector<Line>& lines, const QStringList& columns,
                                std::initializer_list<ReportLineKind> kinds) const
{
    // Columns are looked up once, before the lines, so an unknown one fails the test once and then
    // reads as blank in each row.
    std::vector<int> at;
    for (const QString& column : columns)
        at.push_back(Column(column));
    QStringList rows;
    for (const Line& line : lines) {
        if (kinds.size() > 0 && std::find(kinds.begin(), kinds.end(), line.kind) == kinds.end())
            continue;
        QStringList row = line.spread;
        // Any column of the report counts here, not just the requested ones: a line printing only
        // in another column gives "||" over three requested columns. A line of spread texts alone
        // gets no bars.
        if (line.InColumns()) {
            for (int c : at)
                row << (c >= 0 ? line.cells[c] : QString());
        }
        // A text wrapped in its column reads as it was before it was broken at its blanks.
        rows << row.join(u'|').replace(u'\n', u' ');
    }
    return rows;
}

std::vector<const PrintedPage::Line*> PrintedPage::LinesWith(const QString& text) const
{
    // The pointers lead into m_lines, so they must not outlive this object.
    std::vector<const Line*> found;
    for (const Line& line : m_lines) {
        bool holds = false;
        for (const QStringList* texts : {&line.spread, &line.cells}) {
            for (const QString& t : *texts)
                holds = holds || t.contains(text);
        }
        if (holds)
            found.push_back(&line);
    }
    return found;
}

LaidOutReport AsDrawn(const LaidOutReport& report, double pixelsPerMm)
{
    LaidOutReport drawn = report;
    for (LaidOutPage& page : drawn.pages) {
        // The parts are collected before any cell is rewritten, since TextsDrawn reads this same
        // page. A cell without a drawn part keeps its laid-out text.
        std::map<std::pair<int, int>, QStringList> shown; // by line and cell, a part a line
        for (const DrawnText& part : TextsDrawn(report, page, pixelsPerMm))
            shown[{part.line, part.cell}] << part.shown;
        for (const auto& [place, parts] : shown)
            page.lines[std::size_t(place.first)].cells[std::size_t(place.second)].text =
                parts.join(u'\n');
    }
    return drawn;
}

::testing::AssertionResult SameRows(const QStringList& printed, const QStringList& expected)
{
    if (printed == expected)
        return ::testing::AssertionSuccess();
    // When one list is the beginning of the other, this ends at the shorter one's size: with three
    // rows printed and the first two expected, row 3 is named and marked in the printed list only.
    qsizetype first = 0;
    while (first < printed.size() && first < expected.size() && printed[first] == expected[first])
        ++first;
    auto failure = ::testing::AssertionFailure();
    failure << "the printed rows differ from row " << first + 1 << "\nprinted:\n";
    for (qsizetype i = 0; i < printed.size(); ++i)
        failure << (i == first ? "> " : "  ") << printed[i].toStdString() << '\n';
    failure << "expected:\n";
    for (qsizetype i = 0; i < expected.size(); ++i)
        failure << (i == first ? "> " : "  ") << expected[i].toStdString() << '\n';
    return failure;
}

namespace {

bool BeginsWithFigure(const QString& piece)
{
    return !piece.isEmpty() &&
           (piece[0].isDigit() || (piece.size() > 1 && piece[0] == u'-' && piece[1].isDigit()));
}

// Whether the occurrence of `piece` at `at` stands whole in `text`.
bool StandsWhole(const QString& text, const QString& piece, qsizetype at)
{
    if (BeginsWithFigure(piece) && at > 0) {
        const QChar before = text[at - 1];
        if (before.isDigit() || before == u'-' || before == u'+' || before == u'.' ||
            before == u',')
            return false;
    }
    // Calling back() needs a piece that is not empty, which Holds sees to.
    const qsizetype end = at + piece.size();
    if (piece.back().isDigit() && end < text.size()) {
        const QChar after = text[end];
        if (after.isDigit())
            return false;
        // Closing punctuation is let through: "780" stands whole in "780." but not in "780.5".
        if ((after == u'.' || after == u',') && end + 1 < text.size() && text[end + 1].isDigit())
            return false;
    }
    return true;
}

bool Holds(const QString& text, const QString& piece)
{
    if (piece.isEmpty())
        return true;
    // A refused occurrence does not end the search: "780.00" in "1780.00 780.00" is refused at 1,
    // after a digit, and found at 8.
    for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + 1))
        if (StandsWhole(text, piece, at))
            return true;
    return false;
}

} // namespace

::testing::AssertionResult HoldsWhole(const QString& text, const QString& piece)
{
    if (Holds(text, piece))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << piece.toStdString() << "\" does not stand whole in:\n"
           << text.toStdString();
}

QString LineHoldingAll(const QStringList& lines, const QStringList& pieces)
{
    // With no pieces every line qualifies, and the first is returned.
    for (const QString& line : lines)
        if (std::all_of(pieces.begin(), pieces.end(),
                        [&line](const QString& piece) { return Holds(line, piece); }))
            return line;
    return QString();
}

QString PrintedRow(const QStringList& columns, const QString& spread,
                   const std::map<QString, QString>& cells)
{
    // A blank text for an unknown column passes; any other fails the test and is left out of the
    // row.
    for (const auto& [column, text] : cells) {
        if (!text.isEmpty() && !columns.contains(column))
            ADD_FAILURE() << "no column " << column.toStdString() << " among the printed rows'";
    }
    QStringList row;
    if (!spread.isEmpty())
        row << spread;
    // Bars appear only when a requested column has text, so a group's name line stays the bare
    // spread text.
    bool inColumns = false;
    for (const QString& column : columns) {
        const auto found = cells.find(column);
        row << (found != cells.end() ? found->second : QString());
        inColumns = inColumns || !row.back().isEmpty();
    }
    return inColumns ? row.join(u'|') : spread;
}

QString PrintedFigure(double value, int decimals)
{
    // The nudge points away from zero on both sides: at two decimals 2.675 becomes 268 units and
    // prints "2.68", and -2.675 prints "-2.68".
    const double scale = std::pow(10.0, decimals);
    // Half-way rounds away from zero, as the amount was typed (2.675 is held as 2.67499...).
    const double units = std::round(value * scale + (value >= 0 ? 1e-6 : -1e-6));
    // Negative zero equals 0 as well, so -0.004 prints "0.00" without a minus.
    if (units == 0)
        return QString::number(0.0, 'f', decimals);
    return QString::number(units / scale, 'f', decimals);
}

QString PrintedFigureOrBlank(double value, int decimals)
{
    // The printed texts are compared, not the values: at two decimals 0.004 is blank while 0.005
    // prints "0.01".
    const QString figure = PrintedFigure(value, decimals);
    return figure == PrintedFigure(0, decimals) ? QString() : figure;
}

QString PrintedSided(double value, const QString& debit, const QString& credit, int decimals)
{
    // The side follows the rounded figure: -500 gives "500.00 Cr", but -0.004 has lost its minus
    // and gives "0.00 Dr".
    const QString figure = PrintedFigure(value, decimals);
    const bool below = figure.startsWith(u'-');
    return (below ? figure.mid(1) : figure) + u' ' + (below ? credit : debit);
}
