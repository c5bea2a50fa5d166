// Every grid of every form, opened at its own size in a main window of 1024 x 768, with four lines
// whose names take the longest a master allows: the grid shows at least three of the lines wholly
// in view (or as many as it shows with short names, where that is fewer), and each name shows its
// beginning and its end on at most two lines of its cell.
#include "MainWindowFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"

#include <QMdiSubWindow>
#include <QRegularExpression>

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

// The lines below the titles shown whole, the grid scrolled to its top.
int LinesWhollyInView(FlexGrid& grid)
{
    grid.SetTopRow(grid.FixedRows());
    int titles = 0;
    for (int r = 0; r < grid.FixedRows(); ++r)
        if (!grid.isRowHidden(r))
            titles += grid.rowHeight(r);
    int whole = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.isRowHidden(r))
            continue;
        const int top = grid.rowViewportPosition(r);
        if (top >= titles && top + grid.rowHeight(r) <= grid.viewport()->height())
            ++whole;
    }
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

    // Where a long name does not show as it should: on at most two lines, with its first letters
    // and its last word.
    static QStringList NamesCut(const FlexGrid& grid, const QList<int>& cols)
    {
        QStringList faults;
        for (int line = 0; line < kLines; ++line) {
            for (const int c : cols) {
                const int row = grid.FixedRows() + line;
                const QString name = grid.TextMatrix(row, c);
                const QStringList shown = grid.ShownText(row, c).split(QChar::LineSeparator);
                const QString begins = shown.first().section(QChar(0x2026), 0, 0);
                if (shown.size() > 2 || begins.size() < 2 || !name.startsWith(begins) ||
                    !shown.last().endsWith(name.section(QLatin1Char(' '), -1)))
                    faults << QStringLiteral("column \"%1\" (%4 px) shows \"%2\" as \"%3\"")
                                  .arg(grid.TextMatrix(0, c), name,
                                       shown.join(QLatin1String(" / ")))
                                  .arg(grid.columnWidth(c));
            }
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
