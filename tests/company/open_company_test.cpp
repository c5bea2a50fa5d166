/*
 * Checks what opening a company does to its data file and to the globals that the rest of the
 * program reads. SetUp creates ABC with an Administrator and a Read password; a test then changes
 * the file through a connection of its own and logs in again with Reopen. The outcome is read
 * through CompanyConnection, the connect strings and the boxes shown. Failures are covered too: a
 * missing linked database still lets the company open, a missing data file does not.
 */
#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OpenCompanyTest : public CompanyFormFixture
{
protected:
    void SetUp() override
    {
        CompanyFormFixture::SetUp();
        BoxScript boxes;
        CreateCompany("ABC TEXTILES", "ABC", "adm");
        SetLevelPassword("ABC", "PasswordRead", "r");
    }

    // Logs into ABC again, as after "Change Companys".
    void Reopen(BoxScript& boxes, const QString& password = "adm")
    {
        // The argument is not used here. Asking for it makes sure that the caller has a BoxScript
        // alive while the login may show boxes.
        Q_UNUSED(boxes);
        FormHost::DestroyAll();
        // Without this the login could meet the connection of the time before, and the steps done
        // on opening are what the tests look at.
        CompanyConnection.reset();
        ShowCompany("ABC");
        ASSERT_TRUE(Login(password));
    }

    void LinkTo(const QString& path, const QString& folder)
    {
        // This connection is local and closes on return, so the link is stored before the next
        // login reads it.
        auto company = OpenCompanyFile("ABC");
        company->Execute("update tbl_CompanyInformationMaster set QofPath = ?, QofFolderName = ?",
                         {path, folder});
    }
};

TEST_F(OpenCompanyTest, OpenResetsTheWorkTableFlagsAndTheSmallCompanyTables)
{
    {
        // The block closes this connection before the login. The flags are left as if another
        // session had not finished, and the tax table is emptied so that the opening has to fill
        // it.
        auto company = OpenCompanyFile("ABC");
        company->Execute("update tbl_TempTablesInUse set TempLedgerInUse = 'YES', "
                         "TempLoomsTakaVariation = 'YES', TempMultiTrialBalanceUpto = 'YES'");
        company->Execute("delete from tbl_InvoiceTaxInformationMaster");
    }
    BoxScript boxes;
    Reopen(boxes);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();
    const QList<QVariantMap> flags =
        ReadRows(*CompanyConnection, "select * from tbl_TempTablesInUse");
    ASSERT_EQ(flags.size(), 1);
    // Each column of the single row is checked, so a flag added to the table later is covered as
    // well. TempMultiTrialBalanceUpto is the one that opening leaves alone; TempLedgerInUse, for
    // one, goes from YES back to NO.
    for (auto it = flags[0].begin(); it != flags[0].end(); ++it)
        EXPECT_EQ(it.value().toString(), it.key() == "TempMultiTrialBalanceUpto" ? "YES" : "NO")
            << it.key().toStdString();

    const QList<QVariantMap> terms = ReadRows(*CompanyConnection, "select * from tbl_CompanyTerms");
    ASSERT_EQ(terms.size(), 1);
    EXPECT_EQ(terms[0]["CompanyFolder"].toString(), "ABC");
    EXPECT_EQ(terms[0]["Terms"].toString(), "Terms");

    // The global connection is looked up at each call, so the count after Reopen runs on the new
    // connection.
    const auto taxRows = [] {
        return CompanyConnection->Scalar("select count(*) from tbl_InvoiceTaxInformationMaster")
            .toInt();
    };
    EXPECT_EQ(taxRows(), 1);
    Reopen(boxes);
    // Opening adds the row only where it is missing; a second opening must not make it two.
    EXPECT_EQ(taxRows(), 1);

    EXPECT_EQ(CompanyConnectString,
              "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" +
                  CurrentDataFilePath + ";Jet OLEDB:Database Password=" + DbPassword);
    EXPECT_TRUE(ReportConnect.startsWith("DSN=ABC;DBQ=" + CurrentDataFilePath + ";"));
    EXPECT_TRUE(LinkedPartyDbPath.isEmpty());
}

TEST_F(OpenCompanyTest, ReadLoginChangesNoBusinessData)
{
    BoxScript boxes;
    // The level of the password decides what the connection lets through: business tables are
    // refused, work tables stay writable because reports fill them.
    Reopen(boxes, "r");
    EXPECT_EQ(UserRights, "Read");
    EXPECT_THROW(CompanyConnection->Execute("update tbl_CompanyInformationMaster set Add1 = 'X'"),
                 DbError);
    EXPECT_NO_THROW(
        CompanyConnection->Execute("update tbl_TempTablesInUse set TempLedgerInUse = 'YES'"));
}

TEST_F(OpenCompanyTest, LinkedPartyDatabaseOpensOrIsReportedOnce)
{
    QTemporaryDir office;
    QDir(office.path()).mkpath("F1");
    {
        // A small file of the companion program's tables.
        Connection qof;
        // The second argument lets the file be created, as it does not exist yet. The block closes
        // it before the company links to it.
        qof.OpenFile(office.filePath("F1/Qof.Ruvo"), true);
        qof.Execute("create table tbl_PartyMaster (Code integer, Name text, ComingFromVek text);"
                    "create table tbl_ItemMaster (Code integer, Name text, ComingFromVek text);"
                    "insert into tbl_PartyMaster values (7, 'RAM TRADERS', 'NO')");
    }
    const QString message = "Not Connected With Quillora Office. Check Quillora Office Path In "
                            "COMPANY INFORMATION MASTER...";

    // The path and the folder are stored apart and joined on opening: the office path, F1, then
    // Qof.Ruvo.
    LinkTo(office.path(), "F1");
    BoxScript boxes;
    Reopen(boxes);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();
    EXPECT_FALSE(LinkedPartyDbPath.isEmpty());
    ASSERT_TRUE(LinkedPartyConnection);
    EXPECT_EQ(
        LinkedPartyConnection->Scalar("select Name from tbl_PartyMaster where Code = 7").toString(),
        "RAM TRADERS");

    // A folder without the file: one message, and the company opens without the link.
    LinkTo(office.path(), "F2");
    Reopen(boxes);
    // The same script has been listening since the first Reopen, so one prompt in all means that
    // the good link was silent and the bad one was reported once.
    EXPECT_EQ(boxes.Prompts(), QStringList({message}));
    EXPECT_EQ(boxes.Shown()[0].icon, 0);
    EXPECT_TRUE(LinkedPartyDbPath.isEmpty());
    EXPECT_TRUE(CompanyConnection->IsOpen());
    // Trying the link must not leave a new empty database behind.
    EXPECT_FALSE(QFileInfo::exists(office.filePath("F2/Qof.Ruvo")));
}

TEST_F(OpenCompanyTest, MissingDataFileLeavesTheUserAtTheCompanyList)
{
    // The company stays in the list; only its file is gone, so the password is still asked for.
    QFile::remove(HomeFile("ABC/DATA.Ruvo"));
    BoxScript boxes;
    ShowCompany("ABC");
    EXPECT_FALSE(Login("adm"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // This failure stops the login and carries the critical icon, unlike the missing link, which
    // is shown with icon 0.
    EXPECT_EQ(boxes.Shown()[0].icon, vbCritical);
    // Neither a connection nor rights may remain, or later code would take the company for open.
    EXPECT_FALSE(CompanyConnection);
    EXPECT_TRUE(UserRights.isEmpty());
}

} // namespace
