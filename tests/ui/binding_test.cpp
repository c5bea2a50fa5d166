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

// Round lakhs, crores and negative balances of a REAL column read as the figures, bound to a grid
// or listed in a combo, and a recordset's field turned to text reads the same.
TEST_F(Binding, RealFiguresShowInPlainDigits)
{
    cn.Execute("CREATE TABLE tbl_Balance (Name TEXT, Balance REAL)");
    const struct
    {
        double value;
        const char* shown;
    } cases[] = {{100000, "100000"},       {200000, "200000"},   {1000000, "1000000"},
                 {1234567.5, "1234567.5"}, {-118770, "-118770"}, {0.00001, "0.00001"}};
    for (const auto& c : cases)
        cn.Execute("INSERT INTO tbl_Balance VALUES (?, ?)", {c.shown, c.value});
    Recordset balances;
    balances.Open("SELECT Name, Balance FROM tbl_Balance ORDER BY rowid", cn);
    FlexGrid grid;
    grid.SetDataSource(balances);
    DataCombo dbcBalance;
    dbcBalance.SetListField("Balance");
    dbcBalance.SetRowSource(balances);
    ASSERT_EQ(grid.Rows(), 1 + int(std::size(cases)));
    ASSERT_EQ(dbcBalance.count(), int(std::size(cases)));
    balances.MoveFirst();
    for (int i = 0; i < int(std::size(cases)); ++i, balances.MoveNext()) {
        const QString shown = QString::fromLatin1(cases[i].shown);
        EXPECT_EQ(grid.TextMatrix(1 + i, 2), shown);
        EXPECT_EQ(dbcBalance.itemText(i), shown);
        EXPECT_EQ(balances.Fields("Balance").toString(), shown);
    }
    // A bound value given as its text finds its row.
    dbcBalance.SetBoundText(QStringLiteral("100000"));
    EXPECT_EQ(dbcBalance.currentText(), QStringLiteral("100000"));
}

} // namespace
