// The grid: its cells, hidden columns and rows, readable colours, bound titles, and the floating
// text box that follows the current cell.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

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

} // namespace
