/*
 * Tests the stored list of companies without any form: rows are inserted, read, listed and changed
 * through CompanyList, and the results are checked by reading back. All of it works on the global
 * CompanyListConnection, which the fixture opens for each test and releases afterwards. Whether a
 * company is listed depends on a flag kept in its row, so a change on disk shows only after
 * RefreshFolderExists has run.
 */
#include "platform/db/Connection.h"
#include "shell/company/CompanyList.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class CompanyListTest : public ProgramFolderFixture
{
protected:
    // The base fixture goes first because the list is opened in the program folder it prepares.
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        CompanyListConnection = OpenCompanyList();
    }
    // Reverse order of SetUp: the shared connection is released before the base fixture takes its
    // folder down.
    void TearDown() override
    {
        CompanyListConnection.reset();
        ProgramFolderFixture::TearDown();
    }

    // The year ends one day before the same date a year later, so 2011-04-01 gives 2012-03-31.
    // With withFolder false the row is stored but no directory is made, which is the state of a
    // company whose folder has been lost.
    void AddCompany(const QString& folder, const QString& name, const QDate& from,
                    bool withFolder = true)
    {
        CompanyList::Insert(CompanyRow::NewCompany(folder, name, from, from.addYears(1).addDays(-1),
                                                   QStringLiteral("ACCOUNT"), QDate(2011, 5, 2)));
        if (withFolder)
            QDir(Home()).mkdir(folder);
    }
};

TEST_F(CompanyListTest, ListsNewestYearFirstThenByNameOnlyWithFolders)
{
    AddCompany(QStringLiteral("B10"), QStringLiteral("BETA"), QDate(2010, 4, 1));
    AddCompany(QStringLiteral("A11"), QStringLiteral("ALPHA"), QDate(2011, 4, 1));
    AddCompany(QStringLiteral("B11"), QStringLiteral("BETA"), QDate(2011, 4, 1));
    // By year and name this row would come first, so its absence from the list can only be due to
    // the missing folder.
    AddCompany(QStringLiteral("GONE"), QStringLiteral("AAA"), QDate(2011, 4, 1), false);
    CompanyList::RefreshFolderExists();
    EXPECT_EQ(CompanyList::ListedFolders(),
              QStringList({QStringLiteral("A11"), QStringLiteral("B11"), QStringLiteral("B10")}));
    // A row whose folder is gone is not listed but still known.
    EXPECT_TRUE(CompanyList::HasRow(QStringLiteral("GONE")));
    EXPECT_FALSE(CompanyList::HasRow(QStringLiteral("NONE")));

    // The folder removed by hand drops the company out; made again, it comes back.
    QDir(HomeFile(QStringLiteral("B10"))).removeRecursively();
    // GONE now leads the list because the order within a year follows the company name: AAA comes
    // before ALPHA, although the folder A11 comes before GONE.
    QDir(Home()).mkdir(QStringLiteral("GONE"));
    CompanyList::RefreshFolderExists();
    EXPECT_EQ(CompanyList::ListedFolders(),
              QStringList({QStringLiteral("GONE"), QStringLiteral("A11"), QStringLiteral("B11")}));
}

TEST_F(CompanyListTest, NewCompanyRowReadsBackWithItsStartingValues)
{
    AddCompany(QStringLiteral("ABC"), QStringLiteral("ABC TEXTILES"), QDate(2011, 4, 1));
    // The row was stored as ABC and is looked up as abc: the folder name is matched without regard
    // to case.
    const std::optional<CompanyRow> row = CompanyList::Read(QStringLiteral("abc"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->CompanyName, QStringLiteral("ABC TEXTILES"));
    EXPECT_EQ(row->FromDate, QDate(2011, 4, 1));
    EXPECT_EQ(row->ToDate, QDate(2012, 3, 31));
    EXPECT_EQ(row->ProfileType, QStringLiteral("(NONE)"));
    EXPECT_EQ(row->City, QStringLiteral("KAVEL"));
    EXPECT_EQ(row->TINDated, QDate(2011, 5, 2));
    EXPECT_EQ(row->SaleQtyUnit, QStringLiteral("Quantity"));
    EXPECT_EQ(row->RateFrom, QStringLiteral("ItemMaster"));
    EXPECT_EQ(row->SaleExcSTDisOnPer, QStringLiteral("YES"));
    EXPECT_EQ(row->ItemWiseSaleDiscount, QStringLiteral("NO"));
    EXPECT_EQ(row->BackupNo, 0);
    EXPECT_TRUE(row->ChallanTerms.isEmpty());

    // A BackupNo without a value counts as 0.
    CompanyListConnection->Execute(QStringLiteral("update CompanyMaster set BackupNo = NULL"));
    EXPECT_EQ(CompanyList::Read(QStringLiteral("ABC"))->BackupNo, 0);
    // A backup's number: the row's raised by one, each claim its own.
    EXPECT_EQ(CompanyList::ClaimBackupNo(QStringLiteral("ABC")), 1);
    EXPECT_EQ(CompanyList::ClaimBackupNo(QStringLiteral("ABC")), 2);
    EXPECT_EQ(CompanyList::Read(QStringLiteral("ABC"))->BackupNo, 2);
}

TEST_F(CompanyListTest, FolderNamesTravelAsValuesNeverAsSql)
{
    // Pasted into a quoted SQL literal, this text would make the condition true for every row:
    // HasRow would find a company, and SetPassword would write to ABC. Bound as a value it matches
    // no row.
    const QString odd = QStringLiteral("X' OR '1'='1");
    AddCompany(QStringLiteral("ABC"), QStringLiteral("ABC"), QDate(2011, 4, 1));
    EXPECT_FALSE(CompanyList::HasRow(odd));
    CompanyList::SetPassword(odd, QStringLiteral("PasswordAdministrator"), QStringLiteral("h"));
    EXPECT_TRUE(CompanyList::Read(QStringLiteral("ABC"))->PasswordAdministrator.isEmpty());
    // A claim for a folder that has no row throws instead of handing out a number, and the number
    // of ABC stays at 0.
    EXPECT_THROW(CompanyList::ClaimBackupNo(odd), std::runtime_error);
    EXPECT_EQ(CompanyList::Read(QStringLiteral("ABC"))->BackupNo, 0);
    // A column name cannot be bound as a value, so SetPassword checks it instead. CompanyName is a
    // real column but not a password column, and is refused.
    EXPECT_THROW(CompanyList::SetPassword(QStringLiteral("ABC"), QStringLiteral("CompanyName"),
                                          QStringLiteral("h")),
                 std::invalid_argument);
}

} // namespace
