// Grids and data combos bound to a recordset of the data file.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Binding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cn.OpenFile(dir.filePath("bind.Ruvo"), true);
        cn.Execute("CREATE TABLE tbl_Party (Code INTEGER, Name TEXT, OpDate TEXT)");
        cn.Execute("INSERT INTO tbl_Party VALUES (?, ?, ?)", {101, "RAM", "2011-04-01"});
        cn.Execute("INSERT INTO tbl_Party VALUES (?, ?, ?)", {102, "SHYAM", QVariant()});
        rs.Open("SELECT Code, Name, OpDate FROM tbl_Party ORDER BY Code", cn);
    }
    QTemporaryDir dir;
    Connection cn;
    Recordset rs;
};

TEST_F(Binding, GridTakesFieldNamesAsTitlesAndShowsDatesAsDates)
{
    FlexGrid grid;
    rs.MoveLast();
    grid.SetDataSource(rs);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Name");
    EXPECT_EQ(grid.TextMatrix(1, 1), "101");
    EXPECT_EQ(grid.TextMatrix(1, 3), "01-Apr-11");
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    EXPECT_EQ(rs.AbsolutePosition(), 1); // the cursor is back on the first row
}

TEST_F(Binding, DataComboListsOneFieldAndBindsAnother)
{
    DataCombo dbcParty;
    dbcParty.SetListField("name"); // field names match without regard to case
    dbcParty.SetBoundColumn("CODE");
    dbcParty.SetRowSource(rs);
    ASSERT_EQ(dbcParty.count(), 2);
    dbcParty.SetText("SHYAM");
    EXPECT_EQ(dbcParty.BoundText().toInt(), 102);
}

} // namespace
