// The grid: its cells, hidden columns and rows, readable colours, bound titles, and the floating
// text box that follows the current cell.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A line-entry form: the grid, and one text box floated over the cell being edited.
class frmGridLines : public FormOf<frmGridLines>
{
public:
    FlexGrid* MSHFlexGrid1 = new FlexGrid(this);
    QLineEdit* txtGrid = new QLineEdit(this);
    QStringList log;

    frmGridLines()
    {
        setObjectName(QStringLiteral("frmGridLines"));
        resize(500, 300);
        MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
        MSHFlexGrid1->setGeometry(20, 10, 400, 200);
        txtGrid->setObjectName(QStringLiteral("txtGrid"));
        MSHFlexGrid1->SetRows(30);
        MSHFlexGrid1->SetCols(4);
        MSHFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("Item"));
        On(MSHFlexGrid1)
            .RowColChange([this] {
                log << QStringLiteral("rowcol %1,%2")
                           .arg(MSHFlexGrid1->Row())
                           .arg(MSHFlexGrid1->Col());
                MoveGridTextBox();
            })
            .DblClick([this] { log << QStringLiteral("dblclick"); })
            .MouseUp([this](int Button, int, int, int) {
                log << QStringLiteral("mouseup %1").arg(Button);
            });
    }

    void MoveGridTextBox()
    {
        txtGrid->setGeometry(MSHFlexGrid1->CellRectInParent());
        txtGrid->setText(MSHFlexGrid1->Text());
        txtGrid->show();
    }
};

class Grid : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FormHost::DestroyAll();
        ProcessEvents();
    }
};

TEST_F(Grid, FloatingBoxFollowsTheCell)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetTextMatrix(2, 2, QStringLiteral("12.50"));

    ClickCell(grid, 2, 2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(form.txtGrid->geometry(), grid.CellRectInParent());
    EXPECT_EQ(form.txtGrid->text(), "12.50");
    // The twips geometry is the same cell, relative to the grid.
    EXPECT_EQ(grid.CellLeft() / 15 + grid.x(), form.txtGrid->x());
    EXPECT_EQ(grid.CellTop() / 15 + grid.y(), form.txtGrid->y());
    EXPECT_EQ(grid.CellWidth() / 15, form.txtGrid->width());

    // Moving by code raises the event too; scrolling moves the cell up the screen.
    const int topBefore = grid.CellTop();
    grid.SetTopRow(10);
    EXPECT_EQ(grid.TopRow(), 10);
    grid.SetRow(12);
    EXPECT_EQ(form.txtGrid->geometry(), grid.CellRectInParent());
    EXPECT_LT(grid.CellTop(), topBefore + 10 * grid.RowHeight(1));

    DoubleClickCell(grid, 12, 2);
    RightClickCell(grid, 12, 1);
    EXPECT_TRUE(form.log.contains("dblclick"));
    EXPECT_TRUE(form.log.contains("mouseup 2"));
    EXPECT_EQ(form.log.first(), "rowcol 2,2");
}

TEST_F(Grid, TitlesStayInViewWhileRowsScrollBeneathThem)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetRowHeight(0, 500); // a two-line title
    grid.SetWordWrap(true);
    grid.SetRow(1);
    const int firstRowTop = grid.CellTop();

    grid.SetTopRow(10);
    grid.SetRow(10);
    EXPECT_EQ(grid.TopRow(), 10);
    EXPECT_EQ(grid.CellTop(), firstRowTop); // right below the titles, where row 1 was

    // Moving up with the keyboard brings the row above down from beneath the titles.
    Focus(form, "MSHFlexGrid1");
    Press(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 9);
    EXPECT_EQ(grid.CellTop(), firstRowTop);
    EXPECT_EQ(form.txtGrid->geometry(), grid.CellRectInParent());

    // A click on a title does not pick the row hidden beneath it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      QPoint(grid.columnViewportPosition(2) + 5, 5));
    EXPECT_EQ(grid.Row(), 9);
}

// A line wider than the grid: while a later cell of it is typed, the line's number and key stay
// in view at the left; the key made current again scrolls the grid back to show it where it is.
TEST_F(Grid, FrozenColumnsStayInViewWhileALaterCellIsTyped)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetCols(14);
    for (int c = 0; c < 14; ++c)
        grid.SetColWidth(c, c < 3 ? 800 : 1200);
    grid.SetFrozenCols(3);
    grid.SetTextMatrix(1, 2, QStringLiteral("C-105"));
    // The view drawn over the left of the cells, showing the frozen key column.
    const auto keyKeptInView = [&grid] {
        for (const QTableView* view : grid.findChildren<const QTableView*>()) {
            if (view->isVisible() && view->height() > grid.rowHeight(0) &&
                view->x() == grid.viewport()->x() && !view->isColumnHidden(2) &&
                view->width() >= view->columnViewportPosition(2) + view->columnWidth(2))
                return true;
        }
        return false;
    };

    grid.SetRow(1);
    grid.SetCol(12);
    form.MoveGridTextBox();
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0) << "the line is wider than the grid";
    EXPECT_TRUE(keyKeptInView());
    // The box over the typed cell lies right of the kept columns, not beneath them.
    EXPECT_GE(form.txtGrid->x() - grid.x() - grid.viewport()->x(),
              grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2));

    grid.SetCol(2);
    form.MoveGridTextBox();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(form.txtGrid->geometry(), grid.CellRectInParent());
    EXPECT_EQ(form.txtGrid->text(), QStringLiteral("C-105"));
}

// Across a line wider than the grid by the keys, the cells stop only where a column begins at the
// kept columns' edge: the current cell shows whole, no column shows cut beneath the kept ones, and
// the titles stand over their columns, up to the last one.
TEST_F(Grid, ScrolledAcrossNoColumnShowsCutBeneathTheKeptColumns)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetCols(9);
    // 26 + 60 kept, then 160 and six of 70: wider than the grid shows.
    const int widths[] = {390, 900, 2400, 1050, 1050, 1050, 1050, 1050, 1050};
    for (int c = 0; c < 9; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetTextMatrix(0, c, QStringLiteral("T%1").arg(c));
    }
    grid.SetFrozenCols(2);
    ProcessEvents();
    const int kept = grid.columnWidth(0) + grid.columnWidth(1);
    const QTableView* titles = GridTitles(grid);
    ASSERT_NE(titles, nullptr);

    Focus(form, "MSHFlexGrid1");
    grid.SetRow(1);
    grid.SetCol(2);
    for (int col = 3; col < 9; ++col) {
        Press(Qt::Key_Right);
        ProcessEvents();
        ASSERT_EQ(grid.Col(), col);
        SCOPED_TRACE("column " + std::to_string(col));
        const int scrolled = grid.horizontalScrollBar()->value();
        const int left = grid.columnViewportPosition(col);
        EXPECT_GE(left, scrolled > 0 ? kept : 0);
        EXPECT_LE(left + grid.columnWidth(col), grid.viewport()->width());
        for (int c = 2; c < 9 && scrolled > 0; ++c) {
            const int at = grid.columnViewportPosition(c);
            EXPECT_FALSE(at < kept && at + grid.columnWidth(c) > kept)
                << "column " << c << " at " << at;
        }
        EXPECT_EQ(titles->columnViewportPosition(col), left) << "its title";
    }
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0) << "the last column needs the grid scrolled";
}

TEST_F(Grid, HiddenColumnsAndRowsKeepTheirData)
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(1, 2, QStringLiteral("101"));
    grid.SetColWidth(2, 0);
    grid.SetRowHeight(1, 0);
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_EQ(grid.RowHeight(1), 0);
    EXPECT_EQ(grid.TextMatrix(1, 2), "101");
    grid.SetColWidth(2, 1500);
    EXPECT_EQ(grid.ColWidth(2), 1500);
}

// A column a form sets a few twips wide keeps its value out of sight, title and all, as one of
// width 0 does, while a narrow column wider than that still shows its title whole. The keys move
// from a cell of a hidden column as from the first shown one, and never onto a hidden one.
TEST_F(Grid, AColumnSetAFewTwipsWideStaysOutOfSightAndTheKeysPassIt)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    grid.SetDataSource({"Type", "SrNo", "TrnDate", "Code", "Party"},
                       {{"SAL", 1, "2024-06-10", 2, "SALE ACCOUNT"},
                        {"CIR", 1, "2024-06-15", 1, "CASH"},
                        {"JOU", 4, "2024-09-30", -1, "JOURNAL ENTRY"}});
    const int widths[] = {0, 5, 8, 900, 119, 120};
    for (int c = 0; c < 6; ++c)
        grid.SetColWidth(c, widths[c]);
    for (int c : {0, 1, 2, 4}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(grid.isColumnHidden(c));
        EXPECT_EQ(grid.ColWidth(c), widths[c]);
    }
    EXPECT_EQ(grid.TextMatrix(2, 1), "CIR");
    EXPECT_EQ(grid.TextMatrix(3, 4), "-1");
    // 120 twips is the narrowest width shown: the column widens to show its title and cells.
    EXPECT_FALSE(grid.isColumnHidden(5));
    EXPECT_GE(grid.columnWidth(5), grid.fontMetrics().horizontalAdvance("JOURNAL ENTRY"));
    // Given room again, a column shows.
    grid.SetColWidth(4, 600);
    EXPECT_FALSE(grid.isColumnHidden(4));
    EXPECT_EQ(grid.ColWidth(4), 600);
    grid.SetColWidth(4, 8);

    // The grid stands on the first field, which is hidden: Down moves to the next line in the
    // first shown column, Right passes the hidden column, Left stops at the first shown one.
    ASSERT_EQ(grid.Row(), 1);
    ASSERT_EQ(grid.Col(), 1);
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    form.log.clear();
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(form.log, QStringList{"rowcol 2,3"});
    Press(Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 5);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 3);
    grid.SetCol(2);
    Press(Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 3);
}

TEST_F(Grid, ColoursReadBackAsSet)
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetRow(1);
    grid.SetCol(1);
    EXPECT_FALSE(grid.CellBackColor().isValid());
    grid.SetCellBackColor(Qt::white);
    EXPECT_EQ(grid.CellBackColor(), QColor(Qt::white)); // a set white is not the default
    EXPECT_FALSE(grid.CellBackColorAt(2, 1).isValid());
    grid.SetCellForeColorAt(2, 1, Qt::red);
    EXPECT_EQ(grid.CellForeColorAt(2, 1), QColor(Qt::red));
    grid.Clear();
    EXPECT_FALSE(grid.CellBackColorAt(1, 1).isValid());
}

TEST_F(Grid, RowsAreAddedRemovedAndBound)
{
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(1);
    grid.AddItem(QStringLiteral("1\tCOTTON\t12"));
    grid.AddItem(QStringLiteral("0\tSILK"), 1);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), "SILK");
    EXPECT_EQ(grid.TextMatrix(2, 2), "12");
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "COTTON");
    EXPECT_THROW(grid.RemoveItem(5), std::out_of_range);

    grid.SetDataSource({"Code", "Name", "OpenDate"},
                       {{101, "RAM", QDate(2011, 4, 1)}, {102, QVariant(), QVariant()}});
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 4); // the fixed column stays in front of the fields
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");
    EXPECT_EQ(grid.TextMatrix(0, 3), "OpenDate");
    EXPECT_EQ(grid.TextMatrix(1, 2), "RAM");
    EXPECT_EQ(grid.TextMatrix(1, 3), "01-Apr-11");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
}

// A grid filled again from ResetLines keeps nothing of the fill before: no text, colour, height
// or hidden line, bound rows included; the keys move on from the first line it leaves current.
TEST_F(Grid, AGridFilledAgainKeepsNothingOfTheFillBefore)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    const auto lines = [&grid] {
        QStringList shown;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            shown << cells.join(u'|');
        }
        return shown;
    };
    for (int r = 1; r < grid.Rows(); ++r)
        grid.SetTextMatrix(r, 1, QStringLiteral("OLD %1").arg(r));
    grid.SetCellBackColorAt(1, 2, Qt::yellow);
    grid.SetCellForeColorAt(2, 2, Qt::red);
    grid.SetRowHeight(1, 0);
    grid.SetRowHeight(2, 900);
    ClickCell(grid, 5, 2);
    form.log.clear();

    grid.ResetLines(3);
    EXPECT_EQ(lines(), QStringList(3, "|||"));
    EXPECT_EQ(grid.TextMatrix(0, 1), "Item") << "the titles stay";
    for (int r = 1; r <= 2; ++r) {
        EXPECT_FALSE(grid.CellBackColorAt(r, 2).isValid()) << r;
        EXPECT_FALSE(grid.CellForeColorAt(r, 2).isValid()) << r;
        EXPECT_EQ(grid.RowHeight(r), grid.RowHeight(3)) << r;
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.currentRow(), 1);
    Focus(form, QStringLiteral("MSHFlexGrid1"));
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);

    // None left means one empty line, or none where no line is asked to stay.
    grid.ResetLines(0);
    EXPECT_EQ(lines(), QStringList{"|||"});
    EXPECT_EQ(grid.Row(), 1);
    grid.ResetLines(0, 0);
    EXPECT_EQ(grid.Rows(), 1);

    // Bound rows go the same way.
    grid.SetDataSource({"Code", "Name"}, {{101, "RAM"}, {102, "SITA"}});
    grid.ResetLines(1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
}

// A refill starts from ResetLines: whichever line was current, cells or bound, the current cell
// goes to the first line of the new fill (never by way of a title row), and the lines are as many
// as asked, empty, at least the minimum.
TEST_F(Grid, LinesResetForARefillLeaveTheFirstLineCurrent)
{
    auto& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    struct Case
    {
        const char* label;
        bool bound;
        int lines, minimum, rows;
    };
    const Case cases[] = {
        {"cells to fewer", false, 3, 1, 4},
        {"cells to none", false, 0, 1, 2},
        {"cells to none, none kept", false, 0, 0, 1},
        {"bound to fewer", true, 2, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.bound) {
            grid.SetDataSource({"Code", "Name"},
                               {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
        } else {
            grid.ResetLines(6);
            grid.SetTextMatrix(5, 1, QStringLiteral("OLD"));
        }
        grid.SetRow(5);
        grid.SetCol(2);
        form.log.clear();
        grid.ResetLines(c.lines, c.minimum);
        EXPECT_EQ(grid.Rows(), c.rows);
        for (int r = 1; r < grid.Rows(); ++r)
            for (int col = 0; col < grid.Cols(); ++col)
                EXPECT_EQ(grid.TextMatrix(r, col), QString()) << r << "," << col;
        const int first = grid.Rows() > 1 ? 1 : 0;
        EXPECT_EQ(grid.Row(), first);
        EXPECT_EQ(grid.Col(), 2);
        EXPECT_EQ(form.log, QStringList(QStringLiteral("rowcol %1,2").arg(first)));
        if (first == 1)
            EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 2));
    }
    // A refill while the first line is current leaves it current and tells the form of no move.
    grid.ResetLines(4);
    grid.SetRow(1);
    form.log.clear();
    grid.ResetLines(2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 2));
    EXPECT_EQ(form.log, QStringList());
}

// Bound rows are shown through a model, not cells: the grid reads, moves, clicks, sizes and hides
// as with cells, and writing turns the rows into cells with nothing lost.
TEST_F(Grid, BoundRowsBehaveAsCellsAndBecomeCellsWhenWritten)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    QList<QVariantList> records;
    for (int i = 1; i <= 20000; ++i)
        records << QVariantList{i, QStringLiteral("PARTY %1").arg(i), QStringLiteral("2011-04-01")};
    grid.SetDataSource({"Code", "Name", "OpDate"}, records);
    form.log.clear();

    ASSERT_EQ(grid.Rows(), 20001);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
    EXPECT_EQ(grid.TextMatrix(20000, 2), "PARTY 20000");
    EXPECT_EQ(grid.TextMatrix(3, 3), "01-Apr-11");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    EXPECT_EQ(grid.TextMatrix(20001, 1), "");
    EXPECT_EQ(grid.item(1, 1), nullptr);
    EXPECT_FALSE(grid.CellBackColorAt(1, 1).isValid());

    ClickCell(grid, 2, 2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(form.txtGrid->text(), "PARTY 2");
    Press(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    DoubleClickCell(grid, 4, 1);
    EXPECT_TRUE(form.log.contains("dblclick"));
    grid.SetRow(19999);
    EXPECT_EQ(grid.Text(), "19999");

    grid.SetColWidth(1, 0);
    grid.SetRowHeight(2, 0);
    grid.SetCols(5); // one more column, still bound
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.item(1, 1), nullptr);

    grid.SetTextMatrix(5, 4, QStringLiteral("NOTE"));
    ASSERT_NE(grid.item(1, 1), nullptr);
    EXPECT_EQ(grid.Rows(), 20001);
    EXPECT_EQ(grid.TextMatrix(0, 3), "OpDate");
    EXPECT_EQ(grid.TextMatrix(20000, 2), "PARTY 20000");
    EXPECT_EQ(grid.TextMatrix(5, 4), "NOTE");
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.RowHeight(2), 0);
    EXPECT_EQ(grid.Row(), 19999);

    // Bound again, then cut to two rows: the first rows stay as they were.
    grid.SetDataSource({"Code", "Name"}, records.mid(0, 3));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Row(), 1);
    grid.SetRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 2), "PARTY 1");
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

// Rows bound, then turned into cells (a minimum row height does that), then bound again: the grid
// shows exactly its rows, no empty ones under them.
TEST_F(Grid, AGridShowsItsRowsAndNoEmptyOnesWhicheverWayItHoldsThem)
{
    frmGridLines& form = frmGridLines::Get();
    form.Show();
    FlexGrid& grid = *form.MSHFlexGrid1;
    const QList<QVariantList> records{{1, QStringLiteral("C-101")}, {1, QStringLiteral("C-102")}};
    auto shown = [&grid] { return grid.verticalHeader()->count(); };
    for (int fill = 1; fill <= 2; ++fill) {
        grid.SetDataSource({"SrNo", "CartonNo"}, records);
        EXPECT_EQ(shown(), 3) << "bound, fill " << fill;
        grid.SetRowHeightMin(grid.RowHeight(1) * 2);
        ASSERT_EQ(grid.Rows(), 3);
        EXPECT_EQ(shown(), 3) << "as cells, fill " << fill;
        EXPECT_EQ(grid.TextMatrix(2, 2), "C-102");
    }
}

// A fill of lines in one pass leaves the grid as a refill that writes each text in turn does:
// texts (those past the last column dropped), each cell's alignment and colours, the columns
// widened to their texts, the lines of long names grown to two text lines, the rows' least height,
// and the current cell.
TEST(GridFill, AFillOfLinesLeavesTheGridAsWritingEachTextDoes)
{
    const auto makeGrid = [] {
        auto grid = std::make_unique<FlexGrid>();
        grid->resize(520, 300);
        grid->SetCols(6);
        grid->SetRows(3);
        grid->SetColWidth(1, 800);
        grid->SetColWidth(2, 140 * 15);
        grid->SetColWordWrap(2, true);
        grid->SetColWidth(3, 400); // narrower than its figures: widened to them
        grid->SetColAlignment(4, flexAlignRightCenter);
        grid->SetColWidth(5, 0); // out of sight, its texts kept
        grid->SetTextMatrix(0, 2, QStringLiteral("Party"));
        grid->SetCellBackColorAt(1, 3, Qt::yellow);
        grid->SetTextMatrix(2, 1, QStringLiteral("OLD"));
        grid->show();
        QApplication::processEvents();
        grid->SetRow(2);
        grid->SetCol(3);
        return grid;
    };
    const QString longName = QStringLiteral("SHREE LAXMI NARAYAN SAREE EMPORIUM SILK MILLS");
    // Names of one length and of different widths, each line holding the one text (as the lines
    // of a stored entry share a repeated name) or a copy of it.
    const QString narrowName = QStringLiteral("LILLI JILL TEXTILE MILLS IIIIIIIIIII");
    const QString wideName = QStringLiteral("MOWWM WOMB WEAVERS GROUP WWWWWWWWWWW");
    const QString copy = QString(narrowName.constData(), narrowName.size());
    const struct
    {
        const char* label;
        int rowHeightMin;
        int firstCol;
        QList<QStringList> lines;
    } cases[] = {
        {"names, figures and words",
         0,
         1,
         {{"1", longName, "1234567.25", "ABC", "HIDDEN"},
          {"2", "RAMA TEXT", "0.10", "12.50"},
          {"3", longName + " VAPI", "ABC", "2.35", "X", "PAST THE LAST COLUMN"}}},
        {"from a later column, rows higher than a line", 600, 2, {{longName, "76.40"}, {"A"}}},
        {"no lines: one empty line", 0, 1, {}},
        {"repeated names, and a wider one of the same length between them",
         0,
         1,
         {{"1", narrowName, narrowName, "1.00"},
          {"2", narrowName, narrowName, "2.00"},
          {"3", wideName, narrowName, "3.00"},
          {"4", copy, wideName, "4.00"},
          {"5", narrowName, copy, "5.00"},
          {"6", wideName, longName, "6.00"},
          {"7", copy, narrowName, "7.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto written = makeGrid();
        const auto filled = makeGrid();
        for (FlexGrid* grid : {written.get(), filled.get()})
            if (c.rowHeightMin > 0)
                grid->SetRowHeightMin(c.rowHeightMin);
        written->ResetLines(int(c.lines.size()));
        for (int r = 0; r < c.lines.size(); ++r)
            for (int i = 0; i < c.lines[r].size() && c.firstCol + i < written->Cols(); ++i)
                written->SetTextMatrix(r + 1, c.firstCol + i, c.lines[r][i]);
        filled->FillLines(c.lines, c.firstCol);
        QApplication::processEvents();

        ASSERT_EQ(filled->Rows(), written->Rows());
        if (c.lines.size() == 3) {
            EXPECT_GT(filled->RowHeight(1), filled->RowHeight(2)) << "a long name takes two lines";
            EXPECT_GT(filled->ColWidth(3), 400) << "widened to its figures";
        }
        EXPECT_EQ(filled->Row(), written->Row());
        EXPECT_EQ(filled->Col(), written->Col());
        for (int col = 0; col < written->Cols(); ++col)
            EXPECT_EQ(filled->ColWidth(col), written->ColWidth(col)) << "column " << col;
        for (int r = 0; r < written->Rows(); ++r) {
            EXPECT_EQ(filled->RowHeight(r), written->RowHeight(r)) << "row " << r;
            for (int col = 0; col < written->Cols(); ++col) {
                SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(r).arg(col).toStdString());
                EXPECT_EQ(filled->TextMatrix(r, col), written->TextMatrix(r, col));
                EXPECT_EQ(filled->ShownText(r, col), written->ShownText(r, col));
                EXPECT_EQ(filled->CellBackColorAt(r, col), written->CellBackColorAt(r, col));
                const QTableWidgetItem* a = filled->item(r, col);
                const QTableWidgetItem* b = written->item(r, col);
                ASSERT_TRUE(a && b);
                EXPECT_EQ(a->textAlignment(), b->textAlignment());
                EXPECT_EQ(a->background(), b->background());
                EXPECT_EQ(a->flags(), b->flags());
            }
        }
    }
}

// A fill measures each text of a column once, however its lines repeat it: in runs (a quality's
// takas one after another), taking turns line by line (takas of several qualities listed by
// number), or as copies of one another rather than one shared text. Each name is wider than its
// column, so that none is passed over as surely fitting.
TEST(GridFill, AFillMeasuresEachTextOfAColumnOnce)
{
    const QStringList names = {QStringLiteral("SHREE LAXMI NARAYANA GEORGETTE SAREE GREY No 01"),
                               QStringLiteral("SHREE LAXMI NARAYANA GEORGETTE SAREE GREY No 02"),
                               QStringLiteral("SHREE LAXMI NARAYANA GEORGETTE SAREE GREY No 03")};
    constexpr int kLines = 300;
    const auto lines = [&](auto nameOfLine) {
        QList<QStringList> made;
        for (int i = 0; i < kLines; ++i)
            made << QStringList{QString::number(i + 1), nameOfLine(i)};
        return made;
    };
    const struct
    {
        const char* label;
        QList<QStringList> lines;
    } cases[] = {
        {"in runs", lines([&](int i) { return names[i * 3 / kLines]; })},
        {"taking turns", lines([&](int i) { return names[i % 3]; })},
        {"copies taking turns",
         lines([&](int i) { return QString(names[i % 3].constData(), names[i % 3].size()); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FlexGrid grid;
        grid.resize(400, 300);
        grid.SetCols(3);
        grid.SetColWidth(1, 600);
        grid.SetColWidth(2, 1200);
        const qint64 before = FlexGrid::TextsMeasured();
        grid.FillLines(c.lines, 1);
        EXPECT_EQ(FlexGrid::TextsMeasured() - before, names.size());
        // Widened to the widest name, as a column is to its texts.
        EXPECT_GT(grid.ColWidth(2), 1200);
        EXPECT_EQ(grid.TextMatrix(kLines, 2), c.lines.back()[1]);
    }
}

} // namespace
