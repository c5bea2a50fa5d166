/*
 * Runs the company information form and the company list search against real data files in the
 * program folder. The first test shares the global CompanyConnection with the form: it empties the
 * table, drives the boxes and buttons by name, then reads the table back with SQL to see what was
 * stored. The second goes from the company master form to the lookup form and back. Answers to
 * message boxes are queued before the click that raises them.
 */
#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "shell/company/frmCompanyInformation.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "support/CompanyFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using CompanyInformationTest = CompanyFormFixture;

TEST_F(CompanyInformationTest, FirstUpdateMakesTheRowTrimmedAndLeavesTheLinkEmpty)
{
    MakeCompanyFile("ABC");
    CompanyConnection = OpenCompanyFile("ABC");
    // With no row in the table, the first update has to insert one, and until then cmd(2) is the
    // only enabled button.
    CompanyConnection->Execute("delete from tbl_CompanyInformationMaster");

    BoxScript boxes;
    frmCompanyInformation& form = frmCompanyInformation::Get();
    form.Show();
    EXPECT_TRUE(Control<QLineEdit>(form, "txtAdd1").text().isEmpty());
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Control<QPushButton>(form, QStringLiteral("cmd(%1)").arg(i)).isEnabled(), i == 2);

    Type(form, "txtAdd1", "  12 MILL ROAD ");
    Type(form, "txtCity", "SURAT ");
    // Answering No writes nothing and leaves the box as typed, blanks included. Trimming shows in
    // the box only after a confirmed update.
    boxes.Answer(vbNo);
    Click(form, "cmd(2)");
    EXPECT_EQ(
        CompanyConnection->Scalar("select count(*) from tbl_CompanyInformationMaster").toInt(), 0);
    EXPECT_EQ(Control<QLineEdit>(form, "txtAdd1").text(), "  12 MILL ROAD ");

    boxes.Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes.Shown().back().prompt, "Are you sure..?");
    EXPECT_EQ(boxes.Shown().back().title, "Update Current Record");
    const QList<QVariantMap> rows =
        ReadRows(*CompanyConnection, "select * from tbl_CompanyInformationMaster");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["Add1"].toString(), "12 MILL ROAD");
    EXPECT_EQ(rows[0]["City"].toString(), "SURAT");
    EXPECT_TRUE(rows[0]["QofPath"].toString().isEmpty());
    EXPECT_EQ(Control<QLineEdit>(form, "txtAdd1").text(), "12 MILL ROAD");

    // A second update changes the same row and keeps the link to the companion program.
    CompanyConnection->Execute("update tbl_CompanyInformationMaster set QofPath = '/office'");
    // QofPath was changed in the table behind the open form, so an update that wrote the whole row
    // back from the form's own values would lose it.
    Control<QLineEdit>(form, "txtPhone").setText("2345");
    boxes.Answer(vbYes);
    Click(form, "cmd(2)");
    const QList<QVariantMap> after =
        ReadRows(*CompanyConnection, "select * from tbl_CompanyInformationMaster");
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0]["Phone"].toString(), "2345");
    EXPECT_EQ(after[0]["QofPath"].toString(), "/office");
}

TEST_F(CompanyInformationTest, CompanyListSearchShowsThePickedCompany)
{
    BoxScript boxes;
    CreateCompany("OLD YEAR", "ABC10", "a", QDate(2010, 4, 1));
    CreateCompany("NEW YEAR", "ABC11", "a", QDate(2011, 4, 1));
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Click(form, "cmd(7)");
    EXPECT_EQ(Control<QLineEdit>(form, "txtFolderName").text(), "ABC11");
    Click(form, "cmd(10)");
    ASSERT_TRUE(frmHelp::IsLoaded());
    Type(frmHelp::Get(), "txt1", "OLD");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Control<QLineEdit>(form, "txtFolderName").text(), "ABC10");
    EXPECT_EQ(Control<QLineEdit>(form, "txtCompanyName").text(), "OLD YEAR");
    // The pick travels through this global, and it has to be empty again once the form has taken
    // the company.
    EXPECT_TRUE(HelpListKey.isEmpty());
}

} // namespace
