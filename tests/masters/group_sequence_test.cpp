// Group print sequence: moving groups up and down renumbers every group 1 to n.
#include "MastersFixture.h"

#include "masters/frmGroupSequenceMaster.h"
#include "platform/ui/FlexGrid.h"

namespace {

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
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("Group Name"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.TextMatrix(3, 3), QStringLiteral("Balance Sheet"));

    ClickCell(grid, 3, 2);
    Click(form, QStringLiteral("cmdUp"));
    EXPECT_EQ(StoredOrder(), (QStringList{"A=1", "C=2", "B=3"}));
    EXPECT_EQ(grid.Row(), 2);
    Click(form, QStringLiteral("cmdUp"));
    Click(form, QStringLiteral("cmdUp"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("You Are Already On The First Row...")});
    EXPECT_EQ(StoredOrder(), (QStringList{"C=1", "A=2", "B=3"}));

    ClickCell(grid, 3, 2);
    Click(form, QStringLiteral("cmdDown"));
    EXPECT_EQ(boxes->Prompts().last(), QStringLiteral("You Are Already On The Last Row..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Group Sequence Master"));
    EXPECT_EQ(StoredOrder(), (QStringList{"C=1", "A=2", "B=3"}));
}

TEST_F(GroupSequence, WithoutGroupsTheMovesChangeNothing)
{
    frmGroupSequenceMaster& form = Open();
    EXPECT_EQ(form.MSHFlexGrid1->Rows(), 1);
    Click(form, QStringLiteral("cmdUp"));
    Click(form, QStringLiteral("cmdDown"));
    EXPECT_TRUE(boxes->Shown().empty());
}

} // namespace
