// Long names in a grid: a wrapped column shows a name on two lines at most (one where the grid is
// too low for three such lines), its middle left out so that its beginning and its end show; a
// grid that keeps its titles to their own lines shortens a name in a title the same way and never
// a figure, and draws it so.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include "support/FormDriver.h"
#include "support/PaintedText.h"

#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QChar Ellipsis(0x2026);

QStringList ShownLines(const FlexGrid& grid, int row, int col)
{
    return grid.ShownText(row, col).split(QChar::LineSeparator);
}

// A grid of a number, a name column that wraps, 140 px wide, and an amount.
struct NameGrid
{
    explicit NameGrid(int height)
    {
        grid.resize(420, height);
        grid.SetRows(6);
        grid.SetCols(3);
        grid.SetColWidth(1, 140 * 15);
        grid.SetColWordWrap(1, true);
        grid.show();
        QApplication::processEvents();
    }
    int Single() const { return grid.rowHeight(5); } // an empty line
    int Lines(int row) const
    {
        return 1 + (grid.rowHeight(row) - Single()) / grid.fontMetrics().lineSpacing();
    }
    FlexGrid grid;
};

TEST(GridNames, AWrappedNameShowsOnTwoLinesAtMostWithItsBeginningAndItsEnd)
{
    NameGrid fixture(300);
    FlexGrid& grid = fixture.grid;
    const struct
    {
        const char* name;
        int lines;
        bool shortened;
    } cases[] = {
        {"RAMA TEXTILE", 1, false},
        {"SHREE LAXMI NARAYAN TEXTILES", 2, false},
        {"SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS VAPI", 2, true},
        {"SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS PUNE", 2, true},
    };
    const int room = grid.CellTextRoom(grid.columnWidth(1));
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const int row = i + 1;
        grid.SetTextMatrix(row, 1, name);
        const QStringList lines = ShownLines(grid, row, 1);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(fixture.Lines(row), c.lines) << "the line's height";
        for (const QString& line : lines)
            EXPECT_LE(grid.fontMetrics().horizontalAdvance(line), room) << line.toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')).contains(Ellipsis), c.shortened);
        EXPECT_TRUE(lines.first().startsWith(QLatin1String("SHREE")) || c.lines == 1);
        EXPECT_TRUE(lines.last().endsWith(name.section(u' ', -1)));
        EXPECT_EQ(grid.TextMatrix(row, 1), name) << "the text stays whole";
        shown << lines.join(QLatin1Char('/'));
    }
    EXPECT_NE(shown[2], shown[3]) << "names alike but for their last word show apart";
}

// In a grid too low for three lines of two text lines a name keeps to one line; made higher, its
// lines take two again.
TEST(GridNames, AGridTooLowForThreeLinesOfTwoShowsNamesOnOneLine)
{
    NameGrid fixture(90);
    FlexGrid& grid = fixture.grid;
    const QString name = QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS VAPI");
    grid.SetTextMatrix(1, 1, name);
    QStringList lines = ShownLines(grid, 1, 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("SH")) &&
                lines[0].endsWith(QLatin1String("VAPI")))
        << lines[0].toStdString();
    EXPECT_EQ(fixture.Lines(1), 1);

    grid.resize(420, 300);
    QApplication::processEvents();
    lines = ShownLines(grid, 1, 1);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(fixture.Lines(1), 2);
}

// A title kept to its lines: the name shortened in its middle, the total whole beneath it, the
// column not widened for the name, the row as the form made it.
TEST(GridNames, AKeptTitleShortensItsNameAndNeverItsTotal)
{
    FlexGrid grid;
    grid.resize(420, 200);
    grid.SetCols(3);
    grid.SetTitleLinesKept(true);
    const int figure = grid.ColumnWidthFor(
        grid.fontMetrics().horizontalAdvance(QStringLiteral("Totals = 9999.99")));
    grid.SetColWidth(1, figure * 15);
    grid.SetRowHeight(0, grid.TitleRowHeight(2) * 15);
    const int width = grid.columnWidth(1);
    const QString title =
        QStringLiteral("MOHAMMED ISMAIL ABDULKARIM SHAIKH NOORUDDIN ANSARI\r\nTotals = 1000.25");
    grid.SetTextMatrix(0, 1, title);
    EXPECT_EQ(grid.columnWidth(1), width);
    const QStringList lines = ShownLines(grid, 0, 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("MO")) && lines[0].contains(Ellipsis) &&
                lines[0].endsWith(QLatin1String("ANSARI")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Totals = 1000.25"));
    EXPECT_EQ(grid.TextMatrix(0, 1), title);

    // As drawn: the two lines of the title row, as the grid means to show them.
    grid.show();
    QApplication::processEvents();
    const QTableView* titles = GridTitles(grid);
    ASSERT_NE(titles, nullptr);
    const QRect cell = titles->visualRect(titles->model()->index(0, 1))
                           .translated(titles->pos() + titles->viewport()->pos());
    EXPECT_EQ(PaintedLinesIn(PaintedTexts(grid), cell), ShownLines(grid, 0, 1));
}

// A form that sizes its lines after writing them (or shows again a line it hid) leaves a long
// name both its text lines; a line of short names takes the height the form gives it.
TEST(GridNames, ALineSizedByTheFormKeepsTheTwoTextLinesOfItsName)
{
    NameGrid fixture(300);
    FlexGrid& grid = fixture.grid;
    grid.SetTextMatrix(1, 1, QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS VAPI"));
    grid.SetTextMatrix(2, 1, QStringLiteral("RAMA TEXTILE"));
    ASSERT_EQ(fixture.Lines(1), 2);
    const int twoLines = grid.rowHeight(1);
    for (const int twips : {285, 0, 285}) {
        grid.SetRowHeight(1, twips);
        grid.SetRowHeight(2, twips);
    }
    EXPECT_EQ(grid.rowHeight(1), twoLines);
    EXPECT_EQ(grid.rowHeight(2), ToPixels(285));
    grid.SetRowHeight(1, 1200);
    EXPECT_EQ(grid.rowHeight(1), ToPixels(1200)) << "higher than two text lines, as the form asks";
}

} // namespace
