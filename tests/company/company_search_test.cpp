// Search on the company list form: the pick-list dialog lists the companies, the user types the
// beginning of a name, and the picked company is the one the form then shows.
#include "CompanyFormFixture.h"

#include "platform/ui/FlexGrid.h"
#include "shell/lookup/frmHelp.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class CompanySearchTest : public CompanyFormFixture
{
};

TEST_F(CompanySearchTest, ThePickedCompanyIsShownByItsFolder)
{
    CreateCompany("MAHAVIR SILK", "MAHAVIR", "admin1");
    CreateCompany("MAHAVIR SILK", "MAHAVIR2", "admin2"); // one name, two folders
    CreateCompany("ZENITH MILLS", "ZENITH", "admin3");
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Click(form, "cmd(10)");
    ASSERT_TRUE(frmHelp::IsLoaded());
    frmHelp& help = frmHelp::Get();
    Type(help, "txt1", "mah");
    auto& grid = Control<FlexGrid>(help, "MSHFlexGrid1");
    ASSERT_EQ(grid.Rows(), 3);
    const QString second = grid.TextMatrix(2, 1);
    DoubleClickCell(grid, 2, 0);
    EXPECT_FALSE(frmHelp::IsLoaded());
    EXPECT_EQ(Control<QLineEdit>(form, "txtFolderName").text(), second);
}

} // namespace
