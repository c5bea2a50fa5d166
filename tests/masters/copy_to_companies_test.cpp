// New groups, accounts, items and item groups reach the other companies of the year: each one in
// its own transaction, codes that name other masters taken over by name, failures named together.
#include "MastersFixture.h"

#include "masters/frmAccountMaster.h"
#include "masters/frmGroupMaster.h"
#include "masters/frmItemGroupMaster.h"
#include "masters/frmItemMaster.h"
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a company list around the open company ABC in which DEF and JKL are meant to receive
// copies and the others each have one reason not to. Tests save through a master form and then
// read the other companies' files; def stays open on DEF for the whole test, while CountIn asks
// for a file by its folder name.
class CopyToCompanies : public MastersFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the statements below need its company file and
        // program folder.
        MastersFixture::SetUp();
        DbPassword = AppSettings::DbPassword();
        UserRights = QStringLiteral("Write");
        CompanyType = QStringLiteral("LOOMSJOBWORK");
        CompanyFolder = QStringLiteral("ABC");
        // Copies go only to companies whose FromDate equals this date, which is what separates OLD
        // from the rest.
        YearStartDate = QDate(2026, 4, 1);
        CompanyListConnection = OpenCompanyList();
        AddCompany("ABC", "2026-04-01", "YES");
        AddCompany("DEF", "2026-04-01", "YES"); // same year: receives
        AddCompany("JKL", "2026-04-01", "YES"); // same year, lacks the item group
        AddCompany("OLD", "2025-04-01", "YES"); // another year
        AddCompany("NOF", "2026-04-01", "NO");  // folder gone
        AddCompany("BAD", "2026-04-01", "YES"); // a file that cannot be opened
        // OLD and NOF get real files although they should never be written. A count of zero there
        // then shows that they were skipped, not that there was nothing to write to.
        for (const char* folder : {"DEF", "JKL", "OLD", "NOF"})
            MakeCompanyFile(QString::fromLatin1(folder));
        MakeCompanyFile(QStringLiteral("BAD"));
        QFile bad(ProgramFolderFile(QStringLiteral("BAD/DATA.Ruvo")));
        // Truncating replaces the good file made just above with plain text, so the file is found
        // but cannot be opened as a database.
        bad.open(QIODevice::WriteOnly | QIODevice::Truncate);
        bad.write("not a data file at all, only some text to stand in for a damaged one");
        bad.close();

        // YARN is code 1 here, but in DEF code 1 is GREY and "Yarn" is 4. An item copied with its
        // group code unchanged would land in GREY, so the tests can tell mapping by name from
        // plain copying.
        Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (1, 'YARN')"));
        def = OpenCompanyFile(QStringLiteral("DEF"));
        def->Execute(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values "
                                    "(1, 'GREY'), (4, 'Yarn')"));
        // The existing item 3 makes 4 the next item code in DEF, different from the code given
        // here.
        def->Execute(QStringLiteral("insert into tbl_ItemMaster (Code, Name, ItemGroupCode) "
                                    "values (3, 'OLD ITEM', 1)"));
    }

    void TearDown() override
    {
        // Both connections are released before the base fixture clears away what it set up, in the
        // reverse of the order they were opened.
        def.reset();
        CompanyListConnection.reset();
        MastersFixture::TearDown();
    }

    // The folder name doubles as the company name, so messages can be matched by folder. The last
    // argument is the text YES or NO, not a number.
    void AddCompany(const char* folder, const char* from, const char* exists)
    {
        CompanyListConnection->Execute(
            QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, "
                           "FolderExists) values (?, ?, ?, ?)"),
            {QString::fromLatin1(folder), QString::fromLatin1(folder), QString::fromLatin1(from),
             QString::fromLatin1(exists)});
    }

    qlonglong CountIn(const char* folder, const QString& sql)
    {
        return OpenCompanyFile(QString::fromLatin1(folder))->Scalar(sql).toLongLong();
    }

    std::shared_ptr<Connection> def;
};

TEST_F(CopyToCompanies, ItemGoesToTheYearsCompaniesWithItsGroupMappedByName)
{
    frmItemMaster& form = frmItemMaster::Get();
    form.Show();
    // New is not clicked: with no items stored the form already stands on a new record, and the
    // item saved gets code 1.
    Focus(form, QStringLiteral("txtName"));
    TypeKeys(QStringLiteral("cotton 40s"));
    HelpListKey = QStringLiteral("ItemMasterGroup");
    form.FindRecord(QStringLiteral("1"));
    form.txtSalRate->setText(QStringLiteral("120.5"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("1"));

    const QList<QVariantMap> there =
        ReadRows(*def, QStringLiteral("select * from tbl_ItemMaster where Name = 'COTTON 40S'"));
    ASSERT_EQ(there.size(), 1);
    EXPECT_EQ(there[0].value("Code").toLongLong(), 4);          // DEF's next code
    EXPECT_EQ(there[0].value("ItemGroupCode").toLongLong(), 4); // DEF's "Yarn"
    EXPECT_EQ(there[0].value("SaleRate").toDouble(), 120.5);
    EXPECT_EQ(there[0].value("Takafixmtrs").toDouble(), 110.0);

    // JKL has no such group: refused and nothing written; BAD cannot be opened. One message.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    // Two companies fail for different reasons and still share one box. BAD is listed before JKL
    // although it was added after it.
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("Item 'COTTON 40S' Not Copied To :\r\nBAD : Company Could Not Be "
                             "Opened\r\nJKL : Item Group 'YARN' Not Found"));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Item Master"));
    EXPECT_EQ(CountIn("JKL", QStringLiteral("select count(*) from tbl_ItemMaster")), 0);
    EXPECT_EQ(CountIn("OLD", QStringLiteral("select count(*) from tbl_ItemMaster")), 0);
    EXPECT_EQ(CountIn("NOF", QStringLiteral("select count(*) from tbl_ItemMaster")), 0);
    // The save here stands.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tbl_ItemMaster")), 1);
}

TEST_F(CopyToCompanies, ACompanyHoldingTheNameKeepsItsRow)
{
    // Marks the damaged company's folder as gone, so it is passed over and any message that still
    // appears comes from the case under test.
    CompanyListConnection->Execute(
        QStringLiteral("update CompanyMaster set FolderExists = 'NO' where FolderName = 'BAD'"));
    frmItemGroupMaster& form = frmItemGroupMaster::Get();
    form.Show();
    Click(form, QStringLiteral("cmd(0)"));
    // DEF already holds GREY, so it keeps its two groups and reports nothing. JKL has none and
    // gives the new group its own code 1, although 1 is YARN here.
    TypeKeys(QStringLiteral(" grey "));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(def->Scalar(QStringLiteral("select count(*) from tbl_ItemGroupMaster")).toInt(), 2);
    EXPECT_EQ(CountIn("JKL", QStringLiteral("select count(*) from tbl_ItemGroupMaster where "
                                            "Code = 1 and Name = 'grey'")),
              1);
}

TEST_F(CopyToCompanies, AccountTakesTheNextCodeThereWithItsPlaceholderRow)
{
    CompanyListConnection->Execute(
        QStringLiteral("update CompanyMaster set FolderExists = 'NO' where FolderName = 'BAD'"));
    // Account 140 makes the next code in DEF 141, while the same account is saved here as 101.
    def->Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                                "(140, 'SOMEONE', '6500')"));
    frmAccountMaster& form = frmAccountMaster::Get();
    form.Show();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("shah traders"));
    HelpListKey = QStringLiteral("AccountMasterGroup");
    form.FindRecord(QStringLiteral("6500"));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("101"));
    EXPECT_TRUE(boxes->Shown().empty());
    const QVariant code = def->Scalar(
        QStringLiteral("select Code from tbl_AccountMaster where Name = 'SHAH TRADERS'"));
    EXPECT_EQ(code.toLongLong(), 141);
    // The placeholder row has to carry the code given in DEF; a row written under 101 would belong
    // to no copied account.
    EXPECT_EQ(def->Scalar(QStringLiteral("select count(*) from tbl_TrnMan where AccCode = 141 and "
                                         "Type = 'ZZZ' and Damt = 0 and Camt = 0"))
                  .toInt(),
              1);
}

TEST_F(CopyToCompanies, GroupKeepsItsTypedCodeOrIsRefusedWhereTheCodeIsTaken)
{
    CompanyListConnection->Execute(
        QStringLiteral("update CompanyMaster set FolderExists = 'NO' where FolderName = 'BAD'"));
    // DEF uses 7000 for a group of another name. Group codes are typed by the user, so the copy is
    // refused there instead of being given a new number as accounts and items are.
    def->Execute(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                                "('7000', 'DEPOSITS', '1003')"));
    frmGroupMaster& form = frmGroupMaster::Get();
    form.Show();
    Click(form, QStringLiteral("cmd(0)"));
    TypeKeys(QStringLiteral("7000"));
    Press(Qt::Key_Return);
    TypeKeys(QStringLiteral("loans"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(
        boxes->Shown()[0].prompt,
        QStringLiteral("Group 'LOANS' Not Copied To :\r\nDEF : Code 7000 Already Used There"));
    // The refusal in DEF does not hold back JKL, which still receives the group under the typed
    // code.
    EXPECT_EQ(CountIn("JKL", QStringLiteral("select count(*) from tbl_GroupMaster where Code = "
                                            "'7000' and Name = 'LOANS' and Sequence = 8")),
              1);
}

TEST_F(CopyToCompanies, ReadLoginCopiesNothing)
{
    UserRights = QStringLiteral("Read");
    Exec(QStringLiteral("insert into tbl_ItemGroupMaster (Code, Name) values (2, 'WASTE')"));
    frmItemGroupMaster& form = frmItemGroupMaster::Get();
    form.Show();
    // Called directly rather than through Save, so what is tested is the copy's own look at the
    // user's rights. BAD is still in the list, so the absence of any message shows that the copy
    // stopped before trying the companies.
    form.CopyItemGroupToAllCompany(); // the shown group, as after a save
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(CountIn("JKL", QStringLiteral("select count(*) from tbl_ItemGroupMaster")), 0);
    // UserRights is a global, so the write right is put back before the test ends.
    UserRights = QStringLiteral("Write");
}

} // namespace
