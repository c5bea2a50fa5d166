// Every grid of every form, opened at its own size in a main window of 1024 x 768, with four lines
// whose names take the longest a master allows: the grid shows at least three of the lines wholly
// in view (or as many as it shows with short names, where that is fewer), and each name is drawn
// with its beginning and its end on at most two lines of its cell.
#include "MainWindowFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "support/PaintedText.h"

#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSet>

namespace {

// The names of the four lines, alike but for their last word: parties and the like of 50
// letters and items of 40, or both of 12.
QString NameOf(int line, bool item, bool longNames)
{
    static const char* const parties[] = {"VAPI", "PUNE", "AGRA", "UNAI"};
    if (!longNames)
        return QStringLiteral("%1 %2")
            .arg(item ? "POLY VISC" : "RAMA TEXT")
            .arg(line + 1, 2, 10, QLatin1Char('0'));
    return item ? QStringLiteral("POLYESTER VISCOSE FANCY SUITING LOT %1").arg(1001 + line)
                : QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS %1")
                      .arg(QLatin1String(parties[line]));
}

bool ItemColumn(const QString& title)
{
    static const QRegularExpression items(QStringLiteral("item|yarn"),
                                          QRegularExpression::CaseInsensitiveOption);
    return title.contains(items);
}

// The shown columns a user types a name into, read from their titles.
QList<int> NameColumns(const FlexGrid& grid)
{
    static const QRegularExpression names(
        QStringLiteral("name|party|agent|item|yarn|description|remarks|grade|shade|design"),
        QRegularExpression::CaseInsensitiveOption);
    QList<int> cols;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c) && grid.TextMatrix(0, c).contains(names))
            cols << c;
    return cols;
}

// Whether the line shows whole below the titles.
bool WhollyInView(const FlexGrid& grid, int row)
{
    int titles = 0;
    for (int r = 0; r < grid.FixedRows(); ++r)
        if (!grid.isRowHidden(r))
            titles += grid.rowHeight(r);
    const int top = grid.rowViewportPosition(row);
    return !grid.isRowHidden(row) && top >= titles &&
           top + grid.rowHeight(row) <= grid.viewport()->height();
}

// The lines below the titles shown whole, the grid scrolled to its top.
int LinesWhollyInView(FlexGrid& grid)
{
    grid.SetTopRow(grid.FixedRows());
    int whole = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (WhollyInView(grid, r))
            ++whole;
    return whole;
}

class GridLinesWalkTest : public MainWindowFixture
{
protected:
    static constexpr int kLines = 4;

    // The four lines written with names of the length asked for; the grid's lines wholly in view.
    static int WriteLines(Form& form, FlexGrid& grid, const QList<int>& cols, bool longNames)
    {
        if (grid.Rows() < grid.FixedRows() + kLines)
            grid.SetRows(grid.FixedRows() + kLines);
        for (int line = 0; line < kLines; ++line)
            for (const int c : cols)
                grid.SetTextMatrix(grid.FixedRows() + line, c,
                                   NameOf(line, ItemColumn(grid.TextMatrix(0, c)), longNames));
        Settle(&form);
        return LinesWhollyInView(grid);
    }

    // Where a long name is not drawn as it should be: on at most two lines of its cell, with its
    // first letters and its last word, so that it tells apart from the names of the other lines,
    // alike but for their last word. Read from what the grid draws, scrolled to its top.
    static QStringList NamesCut(FlexGrid& grid, const QList<int>& cols)
    {
        QStringList faults;
        grid.SetTopRow(grid.FixedRows());
        const QList<PaintedText> painted = PaintedTexts(grid);
        for (const int c : cols) {
            QStringList drawn;
            for (int line = 0; line < kLines; ++line) {
                const int row = grid.FixedRows() + line;
                const QString name = grid.TextMatrix(row, c);
                const QRect cell =
                    grid.visualRect(grid.model()->index(row, c)).translated(grid.viewport()->pos());
                if (!WhollyInView(grid, row))
                    continue; // the lines in view are counted apart
                const QStringList shown = PaintedLinesIn(painted, cell);
                const QString begins =
                    shown.value(0).section(QChar(0x2026), 0, 0).section(QLatin1Char(' '), 0, 0);
                drawn << shown.join(QLatin1Char(' '));
                if (shown.isEmpty() || shown.size() > 2 || begins.size() < 2 ||
                    !name.startsWith(begins) ||
                    !shown.last().endsWith(name.section(QLatin1Char(' '), -1)))
                    faults << QStringLiteral("column \"%1\" (%4 px) draws \"%2\" as \"%3\"")
                                  .arg(grid.TextMatrix(0, c), name,
                                       shown.join(QLatin1String(" / ")))
                                  .arg(grid.columnWidth(c));
            }
            if (QSet<QString>(drawn.cbegin(), drawn.cend()).size() < drawn.size())
                faults << QStringLiteral("column \"%1\" draws names alike: %2")
                              .arg(grid.TextMatrix(0, c), drawn.join(QLatin1String(" | ")));
        }
        return faults;
    }
};

TEST_F(GridLinesWalkTest, EveryGridShowsThreeLinesOfLongNames)
{
    LogIn();
    QStringList faults;
    int walked = 0;
    for (const QString& formName : FormsToWalk()) {
        Form* form = OpenAndSettle(formName);
        if (!form || !form->SubWindow())
            continue;
        for (FlexGrid* grid : form->findChildren<FlexGrid*>()) {
            const QList<int> cols = NameColumns(*grid);
            if (!grid->isVisible() || grid->Rows() <= grid->FixedRows() || cols.isEmpty())
                continue;
            const QString where = formName + QLatin1Char(' ') + grid->objectName();
            const int shortLines = WriteLines(*form, *grid, cols, false);
            const int longLines = WriteLines(*form, *grid, cols, true);
            ++walked;
            if (longLines < std::min(3, shortLines))
                faults << QStringLiteral("%1: %2 lines wholly in view with long names, %3 with "
                                         "short ones; line heights %4, titles %5, grid %6 px")
                              .arg(where)
                              .arg(longLines)
                              .arg(shortLines)
                              .arg(grid->rowHeight(grid->FixedRows()))
                              .arg(grid->rowHeight(0))
                              .arg(grid->viewport()->height());
            for (const QString& cut : NamesCut(*grid, cols))
                faults << where + QLatin1String(": ") + cut;
        }
        if (formName != QLatin1String("Form1"))
            form->UnloadWithoutAsking();
        ProcessEvents();
    }
    EXPECT_GE(walked, 15) << "the walk reached too few grids to tell";
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

} // namespace
