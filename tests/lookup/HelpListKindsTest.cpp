// Lists that behave apart from the plain name lists: the company list (folder key, dates), the
// taka view (typing hides rows; a pick only hides the dialog) and the open-order list (reads the
// caller's party; closes at once when the party has no open order).
#include "LookupFixture.h"

#include "platform/ui/FlexGrid.h"
#include "shell/lookup/frmHelp.h"

namespace {

// Fixture with the listed tables in place and the caller form already shown. A test sets
// HelpListKey before showing frmHelp, because the key decides which list the dialog loads.
class HelpListKinds : public LookupFixture
{
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        CreateListedTables();
        caller_ = &frmLookupCaller::Get();
        caller_->Show();
    }
    static FlexGrid& Grid(frmHelp& help) { return Control<FlexGrid>(help, "MSHFlexGrid1"); }
    // Filtering hides a row by giving it height 0 and leaves its number alone, so the result holds
    // the original row numbers. Row 0 is the header.
    static QList<int> VisibleRows(frmHelp& help)
    {
        QList<int> rows;
        for (int r = 1; r < Grid(help).Rows(); ++r)
            if (Grid(help).RowHeight(r) > 0)
                rows << r;
        return rows;
    }
    frmLookupCaller* caller_ = nullptr;
};

TEST_F(HelpListKinds, TheCompanyListHandsBackTheFolderAndShowsShortDates)
{
    CompanyListConnection->Execute(
        "insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, FolderExists) "
        "values ('SHREE25', 'SHREE TEXTILES', '2025-04-01', '2026-03-31', 'YES'), "
        "('SHREE24', 'SHREE TEXTILES', '2024-04-01', '2025-03-31', 'YES'), "
        "('GONE', 'GONE LTD', '2024-04-01', '2025-03-31', 'NO')");
    RegisterHandBack("CompanyMaster", TagThen(&frmLookupCaller::FindRecord));
    HelpListKey = "CompanyMaster";
    frmHelp& help = frmHelp::Get();
    help.Show();
    ASSERT_EQ(Grid(help).Rows(), 3);                   // the company without its folder is left out
    EXPECT_EQ(Grid(help).TextMatrix(1, 1), "SHREE25"); // the latest year first
    EXPECT_EQ(Grid(help).TextMatrix(1, 2), DisplayText(QDate(2025, 4, 1)));
    // At 96 dpi a pixel is 15 twips, so 4000 twips is 266.67 pixels and can come back as 3990 or
    // 4005.
    EXPECT_NEAR(Grid(help).ColWidth(1), 4000, 15); // twips, at whole pixels

    // The click is on column 0, but the pick hands back the folder name, which stands in column 1.
    DoubleClickCell(Grid(help), 2, 0);
    EXPECT_EQ(caller_->TagsReceived, QStringList{"SHREE24"});
}

TEST_F(HelpListKinds, TheTakaViewHidesRowsAsTheUserTypesAndStaysLoadedAfterAPick)
{
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, Mtrs) values "
                               "('101', 1), ('112', 2), ('120', 3), ('201', 4)");
    // Taka 121 also begins with 12, so it would show under the filter typed below if its
    // DespatchedSrNo did not keep it out.
    CompanyConnection->Execute("insert into qry_LoomsTakaStockReport (TakaNo, DespatchedSrNo) "
                               "values ('121', 9)");
    HelpListKey = "LoomsChallanTakaNo";
    frmHelp& help = frmHelp::Get();
    help.Show();
    ASSERT_EQ(Grid(help).Rows(), 5); // the despatched taka is not in stock
    Type(help, "txt1", "12");
    EXPECT_EQ(VisibleRows(help), QList<int>{3});
    // The box now holds just 1, so 101, 112 and 120 in rows 1 to 3 are visible and 201 stays
    // hidden.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(VisibleRows(help), (QList<int>{1, 2, 3}));

    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_TRUE(frmHelp::IsLoaded());
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(Control<QLineEdit>(help, "txt1").text(), "");
    EXPECT_EQ(VisibleRows(help).size(), 4);

    // Shown again for another list, the dialog shows that list.
    HelpListKey = "SaleEntryAgentName";
    // The pick only hid the dialog, so the reference help is still good, and Show must pick up the
    // new key.
    frmHelp::Get().Show();
    EXPECT_EQ(help.ListKey(), "SaleEntryAgentName");
    EXPECT_EQ(help.Caption(), "Select Account Name.....");
}

TEST_F(HelpListKinds, OpenOrdersNeedTheCallersPartyAndCloseWhenItHasNone)
{
    // Only A1 is open for party 7: A2 is complete and B1 belongs to party 8. Party 9 has no orders
    // at all.
    CompanyConnection->Execute(
        "insert into tbl_OrderBook (OrderNo, Rate, PartyCode, OrderComplet) "
        "values ('A1', 10, 7, 'NO'), ('A2', 11, 7, 'YES'), ('B1', 12, 8, 'NO')");
    RegisterHandBack(
        "SaleOrderNo",
        {.Target = LoadedForm<frmLookupCaller>(),
         .Pick = [](QWidget& form,
                    const LookupPick& pick) { SetControlText(form, "txtNext", pick.Cell(0)); },
         .Skip = {},
         .ListParameters =
             [](QWidget& form) {
                 // Read from the box when the list is shown, so a new text in txtCode counts at
                 // the next Show.
                 return QVariantMap{
                     {"PartyCode", static_cast<frmLookupCaller&>(form).txtCode->text()}};
             }});
    HelpListKey = "SaleOrderNo";
    frmHelp::Get().Show();
    ASSERT_TRUE(frmHelp::IsLoaded()) << "no party: the dialog stays with its empty grid";
    EXPECT_EQ(Grid(frmHelp::Get()).TextMatrix(1, 0), "");
    frmHelp::Get().Unload();
    ProcessEvents();

    // A missing party keeps the dialog open, but a given party with no rows makes Show close it,
    // so no reference to the form is kept here.
    caller_->txtCode->setText("9");
    frmHelp::Get().Show();
    EXPECT_FALSE(frmHelp::IsLoaded()) << "a party without open orders gets no list";
    ProcessEvents();

    caller_->txtCode->setText("7");
    frmHelp& help = frmHelp::Get();
    help.Show();
    ASSERT_EQ(Grid(help).Rows(), 2);
    DoubleClickCell(Grid(help), 1, 0);
    EXPECT_EQ(caller_->txtNext->text(), "A1");
}

} // namespace
