// Group print sequence: moving groups up and down renumbers every group 1 to n.
#include "MastersFixture.h"

#include "masters/frmGroupSequenceMaster.h"
#include "platform/ui/FlexGrid.h"

#include <QHeaderView>

namespace {

// Drives the group sequence window by its buttons and compares two results after each move: the
// rows of the grid and the Sequence values stored in the table. SetUp empties the group table, so
// a test that needs groups inserts them first and then calls Open. From there ClickCell chooses a
// row, Click moves it, and StoredOrder reads the outcome back from the database, not from the
// form.
class GroupSequence : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec(QStringLiteral("delete from tbl_GroupMaster"));
    }
    // Group codes in their stored print order.
    QStringList StoredOrder()
    {
        QStringList codes;
        // Code breaks ties, so groups that share a Sequence still come back in a fixed order.
        for (const QVariantMap& row :
             ReadRows(Db(), QStringLiteral("select Code, Sequence from tbl_GroupMaster order by "
                                           "Sequence, Code")))
            codes << row.value("Code").toString() + u'=' + row.value("Sequence").toString();
        return codes;
    }
    frmGroupSequenceMaster& Open()
    {
        frmGroupSequenceMaster& form = frmGroupSequenceMaster::Get();
        form.Show();
        return form;
    }
};

TEST_F(GroupSequence, MovesRenumberEveryGroupInTheOrderShown)
{
    // Gaps and repeats in the stored sequence: the grid shows the query's order.
    Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
                        "('A', 'ASSETS', '1003', 5), ('B', 'BANKS', '1003', 5), "
                        "('C', 'CAPITAL', '1003', 9)"));
    frmGroupSequenceMaster& form = Open();
    FlexGrid& grid = *form.MSHFlexGrid1;
    // Row 0 holds the headings, so the groups start at row 1 and C, third in the query's order, is
    // on row 3.
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Group Name"));
    // The grid shows the position 3, not the stored 9.
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.TextMatrix(3, 3), QStringLiteral("Balance Sheet"));

    ClickCell(grid, 3, 2);
    Click(form, QStringLiteral("cmdUp"));
    // One step swaps C with B, and the stored 5, 5, 9 become 1, 2, 3 for A, C, B.
    EXPECT_EQ(StoredOrder(), (QStringList{"A=1", "C=2", "B=3"}));
    // The chosen row follows the moved group, so the next click on cmdUp moves C again without a
    // new ClickCell.
    EXPECT_EQ(grid.Row(), 2);
    Click(form, QStringLiteral("cmdUp"));
    // C reached row 1 with the click before, so this one brings the message and leaves the stored
    // order alone.
    Click(form, QStringLiteral("cmdUp"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("You Are Already On The First Row...")});
    EXPECT_EQ(StoredOrder(), (QStringList{"C=1", "A=2", "B=3"}));

    // Row 3 now holds B, the last group.
    ClickCell(grid, 3, 2);
    Click(form, QStringLiteral("cmdDown"));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("You Are Already On The Last Row..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Group Sequence Master"));
    EXPECT_EQ(StoredOrder(), (QStringList{"C=1", "A=2", "B=3"}));
}

// The window shows every column whole, a name longer than its column widens the column, and the
// group a move leaves chosen is the whole row.
TEST_F(GroupSequence, TheColumnsShowWholeAndTheChosenGroupIsItsRow)
{
    const QString longName = QStringLiteral("SUNDRY CREDITORS FOR YARN AND BEAMS OUTSIDE");
    Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
                        "('A', 'ASSETS', '1003', 1), ('B', ?, '1003', 2)"),
         {longName});
    frmGroupSequenceMaster& form = Open();
    FlexGrid& grid = *form.MSHFlexGrid1;
    int columns = 0;
    // A column of width 0 or less adds nothing to the total.
    for (int c = 0; c < grid.Cols(); ++c)
        columns += grid.ColWidth(c) > 0 ? grid.columnWidth(c) : 0;
    EXPECT_GE(grid.viewport()->width(), columns) << "the window is " << form.width() << " wide";
    EXPECT_GE(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(longName));

    ClickCell(grid, 1, 2);
    Click(form, QStringLiteral("cmdDown"));
    ASSERT_EQ(grid.Row(), 2);
    for (int c = 1; c < grid.Cols(); ++c)
        EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(2, c))) << c;
    EXPECT_FALSE(grid.selectionModel()->isSelected(grid.model()->index(1, 2)));
}

TEST_F(GroupSequence, WithoutGroupsTheMovesChangeNothing)
{
    frmGroupSequenceMaster& form = Open();
    // The one row left is the headings.
    EXPECT_EQ(form.MSHFlexGrid1->Rows(), 1);
    Click(form, QStringLiteral("cmdUp"));
    Click(form, QStringLiteral("cmdDown"));
    // An empty grid brings neither the first row message nor the last row one.
    EXPECT_TRUE(boxes->Shown().empty());
}

} // namespace
