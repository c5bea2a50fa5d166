// The grid's measuring: its texts' widths, the columns widened to their titles and cells, the
// room taken from wrapping columns, and the size the grid asks for.
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/PlainTextWidths.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <atomic>

int FlexGrid::TitleLines(const QString& title, int width) const
{
    const QFontMetrics metrics(font());
    const int room = CellTextRoom(width);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    int lines = 0;
    for (const QString& part : title.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : part.split(blanks, Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room)
                return 0;
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                ++lines;
                current = word;
            } else {
                current = longer;
            }
        }
        ++lines;
    }
    return lines;
}

int FlexGrid::TitleRowHeight(int lines) const
{
    return lines * QFontMetrics(font()).height() + (showGrid() ? 1 : 0);
}

bool FlexGrid::TitleFits(const QString& title, int width, int height) const
{
    const int lines = TitleLines(title, width);
    return lines > 0 && TitleRowHeight(lines) <= height;
}

// A column is as wide as its titles need to show whole: a title row of one line takes each title
// on one line, a higher one lets a title wrap at its blanks ("Sr No", "Takas" and "Pootha" showed
// cut).
void FlexGrid::WidenToTitles(int col)
{
    if (titleLinesKept_ || isColumnHidden(col) || col >= columnCount())
        return;
    int needed = columnWidth(col);
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
        const QString title = TextMatrix(r, col).trimmed();
        if (isRowHidden(r) || title.isEmpty())
            continue;
        while (!TitleFits(title, needed, rowHeight(r)) && needed < 2000)
            ++needed;
    }
    if (needed > columnWidth(col)) {
        setColumnWidth(col, needed);
        UpdateTitles();
    }
}

namespace {

// Columns narrower than this are a form's way of keeping a value out of sight: they are not
// widened to their cells.
constexpr int kNarrowestWidened = 8;
// The rows looked at when a whole column is widened.
constexpr int kRowsWidenedTo = 2000;
// The texts whose widths a grid keeps, past those held by its cells (names, items and figures
// repeat from line to line).
constexpr int kTextsMeasuredKept = 20000;
// The widest a grid asks to be, in pixels.
constexpr int kWidestHint = 720;
// The widest a grid insists on before its window is shown: what a window of the 1024-pixel main
// window has room for beside its frame and any form's margins. A grid whose columns need more
// scrolls across.
constexpr int kWidestMinimum = 940;

std::atomic<qint64> textsMeasured{0};

} // namespace

int FlexGrid::CellTextRoom(int width) const
{
    const int line = showGrid() ? 1 : 0;
    return width - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) -
           line - 1;
}

FlexGrid::TextWidths FlexGrid::CellWidths(int row, int col) const
{
    if (Waiting(row)) {
        const QString* text = WaitingTextAt(row, col);
        return text ? Measured(*text) : TextWidths{};
    }
    auto* cell = Bound() ? nullptr : dynamic_cast<GridCell*>(Cell(row, col));
    const QString text = cell ? cell->text() : TextMatrix(row, col);
    if (cell && cell->generation == measures_ && cell->measured == text)
        return {cell->whole, cell->word};
    const TextWidths widths = Measured(text);
    if (cell) {
        cell->measured = text;
        cell->generation = measures_;
        cell->whole = widths.whole;
        cell->word = widths.word;
    }
    return widths;
}

PlainTextWidths& FlexGrid::PlainWidths() const
{
    if (measured_.generation != measures_ || measured_.texts.size() > kTextsMeasuredKept ||
        measured_.words.size() > kTextsMeasuredKept) {
        measured_.texts.clear();
        measured_.words.clear();
        measured_.generation = measures_;
        measured_.plain.reset();
    }
    if (!measured_.plain)
        measured_.plain = PlainTextWidths::Of(font());
    return *measured_.plain;
}

qint64 FlexGrid::TextsMeasured()
{
    return textsMeasured.load(std::memory_order_relaxed);
}

FlexGrid::TextWidths FlexGrid::Measured(const QString& text) const
{
    if (text.isEmpty())
        return {};
    textsMeasured.fetch_add(1, std::memory_order_relaxed);
    // Plain texts (figures, dates, Latin names) are worked from their letters' widths, unshaped.
    if (TextWidths widths; PlainWidths().Measure(text, widths.whole, widths.word))
        return widths;
    if (const auto found = measured_.texts.constFind(text); found != measured_.texts.cend())
        return *found;
    const QFontMetrics metrics = fontMetrics();
    TextWidths widths{metrics.horizontalAdvance(text), 0};
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); })) {
        widths.word = widths.whole; // one word
    } else {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
            auto known = measured_.words.find(word);
            if (known == measured_.words.end())
                known = measured_.words.insert(word, metrics.horizontalAdvance(word));
            widths.word = std::max(widths.word, *known);
        }
    }
    measured_.texts.insert(text, widths);
    return widths;
}

bool FlexGrid::WidensToCells(int col) const
{
    return !wordWrap() && col >= 0 && col < Cols() && !isColumnHidden(col) &&
           columnWidth(col) >= kNarrowestWidened;
}

void FlexGrid::WidenToCell(int row, int col)
{
    if (WidensToCells(col))
        WidenToText(col, CellWidths(row, col));
}

void FlexGrid::WidenToText(int col, TextWidths text)
{
    if (text.whole == 0)
        return;
    if (ColWordWrap(col))
        WidenFor(col, text.word, text.word);
    else if (text.whole > CellTextRoom(columnWidth(col)))
        WidenFor(col, text.whole, text.word);
}

void FlexGrid::WidenColumnTo(int col, int width)
{
    if (!WidensToCells(col))
        return;
    const int room = CellTextRoom(width);
    WidenFor(col, room, room);
}

void FlexGrid::WidenToCells(int col)
{
    if (!WidensToCells(col))
        return;
    int whole = 0;
    int word = 0;
    const int rows = std::min(Rows(), fixedRows_ + kRowsWidenedTo);
    for (int r = fixedRows_; r < rows; ++r) {
        if (isRowHidden(r))
            continue;
        const TextWidths text = CellWidths(r, col);
        word = std::max(word, text.word);
        if (!ColWordWrap(col))
            whole = std::max(whole, text.whole);
    }
    WidenFor(col, std::max(whole, word), word);
}

void FlexGrid::WidenFor(int col, int whole, int word)
{
    const int room = CellTextRoom(columnWidth(col));
    int needed = ColWordWrap(col) ? word : whole;
    if (needed <= room)
        return;
    bool wrapped = false;
    if (!Bound() && KeptToItsWidth()) {
        // Kept to its width: the column takes the room the grid has beside its columns, its
        // texts wrapping at their blanks; a word longer still takes room from the columns whose
        // texts wrap.
        int spare = std::max(0, width() - ColumnsWidth());
        if (needed - room > spare && !ColWordWrap(col) && word < whole) {
            wrappedCols_.insert(col);
            wrapped = true;
            needed = std::max(word, std::min(whole, room + spare));
        }
        if (needed - room > spare)
            wrapped = RoomFromWrappingColumns(col, needed - room - spare) > 0 || wrapped;
    }
    if (needed > room) {
        setColumnWidth(col, columnWidth(col) + needed - room);
        UpdateTitles();
        updateGeometry();
    }
    if (wrapped) {
        FitWrappedLines();
        viewport()->update();
    }
}

int FlexGrid::NarrowestWrapped(int col) const
{
    WordsScan scan;
    if (const auto kept = wordScans_.constFind(col); kept != wordScans_.cend()) {
        scan = *kept;
    } else {
        const int rows = std::min(Rows(), fixedRows_ + kRowsWidenedTo);
        for (int r = fixedRows_; r < rows; ++r) {
            if (isRowHidden(r))
                continue;
            // Once a text and a blank are found, a waiting line's plain text can only widen the
            // widest word: only its words that may are measured.
            if (scan.texts && scan.blanks && Waiting(r)) {
                const QString* waiting = WaitingTextAt(r, col);
                if (!waiting || PlainWidths().RaiseWidestWord(*waiting, scan.widestWord))
                    continue;
            }
            const TextWidths text = CellWidths(r, col);
            if (text.whole == 0)
                continue;
            scan.texts = true;
            scan.blanks = scan.blanks || text.word < text.whole;
            scan.widestWord = std::max(scan.widestWord, text.word);
        }
        wordScans_.insert(col, scan);
    }
    int narrowest = kNarrowestWidened;
    if (scan.texts)
        narrowest = std::max(narrowest, ColumnWidthFor(scan.widestWord));
    const bool blanks = scan.blanks;
    if (!blanks && !ColWordWrap(col))
        return columnWidth(col); // texts of one word (figures, codes): it gives nothing
    // The least width from `narrowest` on at which every title fits: a title wraps to no more
    // lines as its column widens, so the widths are halved rather than walked a pixel at a time.
    const auto titlesFit = [&](int width) {
        for (int r = 0; r < fixedRows_ && r < Rows(); ++r) {
            const QString title = TextMatrix(r, col).trimmed();
            if (!titleLinesKept_ && !isRowHidden(r) && !title.isEmpty() &&
                !TitleFits(title, width, rowHeight(r)))
                return false;
        }
        return true;
    };
    const int width = columnWidth(col);
    if (narrowest >= width || titlesFit(narrowest))
        return narrowest;
    if (!titlesFit(width - 1))
        return width;
    int low = narrowest;  // does not fit
    int high = width - 1; // fits
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (titlesFit(middle) ? high : low) = middle;
    }
    return high;
    return narrowest;
}

int FlexGrid::RoomFromWrappingColumns(int col, int needed)
{
    QHash<int, int> narrowest;
    for (int c = 0; c < Cols(); ++c)
        if (c != col && !isColumnHidden(c))
            narrowest.insert(c, NarrowestWrapped(c));
    int found = 0;
    // The widest that can give first, a pixel at a time, so that the columns wrapping end as
    // wide as each other allows.
    QHash<int, int> widths;
    for (auto it = narrowest.cbegin(); it != narrowest.cend(); ++it)
        widths.insert(it.key(), columnWidth(it.key()));
    for (; found < needed; ++found) {
        int giving = -1;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            if (it.value() > narrowest.value(it.key()) &&
                (giving < 0 || it.value() > widths.value(giving)))
                giving = it.key();
        if (giving < 0)
            break;
        --widths[giving];
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        if (it.value() == columnWidth(it.key()))
            continue;
        wrappedCols_.insert(it.key());
        setColumnWidth(it.key(), it.value());
    }
    return found;
}

bool FlexGrid::KeptToItsWidth() const
{
    if (!placed_ || !isVisible())
        return false;
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (const auto* window = qobject_cast<const QMdiSubWindow*>(p))
            return window->mdiArea() && window->isVisible();
    return false;
}

int FlexGrid::ColumnsWidth() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

int FlexGrid::ColumnsHintWidth() const
{
    return std::min(ColumnsWidth(), kWidestHint);
}

int FlexGrid::WidestRoom() const
{
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        const auto* window = qobject_cast<const QMdiSubWindow*>(p);
        if (!window)
            continue;
        const QMdiArea* area = window->mdiArea();
        if (!area || !window->isVisible() || window->isMaximized())
            break;
        const int room = width() + FormHost::RoomAcross(*area) - window->width();
        return KeptToItsWidth() ? std::min(width(), room) : room;
    }
    return kWidestMinimum;
}

QSize FlexGrid::minimumSizeHint() const
{
    // Columns that need more than the window can give scroll across whatever it gives: they ask
    // for no more than a window of a 1024 x 768 screen has room for.
    const int columns = ColumnsWidth();
    const int room = WidestRoom();
    const int width = columns <= room ? columns : std::min({columns, kWidestMinimum, room});
    QSize hint = QTableWidget::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

QSize FlexGrid::sizeHint() const
{
    QSize hint = QTableWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), ColumnsHintWidth()));
    return hint;
}

int FlexGrid::ColWidth(int col) const
{
    return isColumnHidden(col) ? narrowCols_.value(col, 0) : ToTwips(columnWidth(col));
}

void FlexGrid::SetColWidth(int col, int twips)
{
    // A column made narrower than any column the grid widens keeps its value out of sight: it is
    // hidden, as one of width 0 is, rather than widened to its title.
    const bool narrow = twips > 0 && ToPixels(twips) < kNarrowestWidened;
    setColumnHidden(col, twips == 0 || narrow);
    if (narrow)
        narrowCols_.insert(col, twips);
    else
        narrowCols_.remove(col);
    if (twips > 0 && !narrow)
        setColumnWidth(col, ToPixels(twips));
    WidenToTitles(col);
    WidenToCells(col);
    if (ColWordWrap(col))
        FitWrappedLines();
    UpdateTitles();
    updateGeometry(); // the grid asks for the width of its columns
}
