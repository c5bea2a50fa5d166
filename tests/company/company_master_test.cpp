/*
 * Drives the company master form the way a user would: creating a company, logging in to it,
 * moving through the list and correcting a row. Each action is checked on several sides, namely
 * the widgets, the message boxes, the row read through CompanyList and the files under the program
 * folder. The form and the connections are globals that outlive a single step, so tests that need
 * a fresh form call FormHost::DestroyAll or Unload first. Scripted answers and dialog actions must
 * be queued before the click that needs them.
 */
#include "CompanyFormFixture.h"
#include <QDialog>

#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/company/CompanyRules.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"

#include "platform/ui/DTPicker.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class CompanyMasterTest : public CompanyFormFixture
{
protected:
    // Collects the names in index order, so an expected list must be ascending, with cmd(10) last.
    // Comparing the whole list also catches a button that is enabled when it should not be.
    QStringList EnabledButtons(QWidget& form)
    {
        QStringList enabled;
        for (int i = 0; i <= 10; ++i) {
            const QString name = QStringLiteral("cmd(%1)").arg(i);
            if (Control<QPushButton>(form, name).isEnabled())
                enabled << name;
        }
        return enabled;
    }
    QString Text(QWidget& form, const QString& name)
    {
        return Control<QLineEdit>(form, name).text();
    }
};

TEST_F(CompanyMasterTest, EmptyListOpensOnANewRecord)
{
    BoxScript boxes;
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    EXPECT_EQ(EnabledButtons(form), QStringList({"cmd(1)", "cmd(6)"}));
    EXPECT_FALSE(Control<QPushButton>(form, "cmdExit").isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "Command2").isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(form, "txtCompanyPassword").isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(form, "txtFolderName").isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(form, "optLoomsWithJobwork").isChecked());
    // The expected dates come from the same rules applied to today's date, so the test holds in
    // whatever year it runs.
    const QDate start = CompanyRules::DefaultYearStart(QDate::currentDate());
    EXPECT_EQ(Control<DTPicker>(form, "dtFrom").date(), start);
    EXPECT_EQ(Control<DTPicker>(form, "dtTo").date(), CompanyRules::YearEndFor(start));

    // Changing the first day moves the last day with it.
    Control<DTPicker>(form, "dtFrom").setDate(QDate(2011, 6, 15));
    // One year on, less a day: 2011-06-15 gives 2012-06-14. The form does this for a start on any
    // day, not just for 1 April.
    EXPECT_EQ(Control<DTPicker>(form, "dtTo").date(), QDate(2012, 6, 14));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CompanyMasterTest, CreatingACompanyMakesItsFolderDataFileAndRow)
{
    BoxScript boxes;
    CreateCompany(QStringLiteral("abc textiles"), QStringLiteral("ABC11"), QStringLiteral("s3cret"),
                  QDate(2011, 4, 1));
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();

    EXPECT_TRUE(QFileInfo::exists(HomeFile("ABC11/DATA.Ruvo")));
    const std::optional<CompanyRow> row = CompanyList::Read("ABC11");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CompanyName, "ABC TEXTILES"); // upper-cased as typed
    EXPECT_EQ(row->FromDate, QDate(2011, 4, 1));
    EXPECT_EQ(row->ToDate, QDate(2012, 3, 31));
    EXPECT_EQ(row->CompanyType, "LOOMSJOBWORK");
    EXPECT_EQ(row->FolderExists, "YES");
    // Creating a company sets the administrator password alone. The read and write levels stay
    // empty until they are given one.
    EXPECT_TRUE(row->PasswordRead.isEmpty());
    EXPECT_TRUE(row->PasswordWrite.isEmpty());
    // The password is not stored as plain text, so it can be checked only through
    // CompanyPassword::Matches and not by comparing strings.
    EXPECT_FALSE(row->PasswordAdministrator.contains("s3cret"));
    EXPECT_TRUE(CompanyPassword::Matches("s3cret", row->PasswordAdministrator));

    // The form now shows the new company, ready for its login.
    frmCompanyMaster& form = frmCompanyMaster::Get();
    EXPECT_EQ(EnabledButtons(form),
              QStringList({"cmd(0)", "cmd(2)", "cmd(3)", "cmd(4)", "cmd(7)", "cmd(8)", "cmd(10)"}));
    EXPECT_TRUE(Control<QPushButton>(form, "cmdExit").isEnabled());
    EXPECT_TRUE(Control<QPushButton>(form, "Command2").isEnabled());
    // The folder name is what the row is looked up by and where the data file lies, so it can be
    // entered only while the record is new.
    EXPECT_FALSE(Control<QLineEdit>(form, "txtFolderName").isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(form, "txtCompanyPassword").isEnabled());
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC11");
}

TEST_F(CompanyMasterTest, CancelledPasswordCreatesNothing)
{
    BoxScript boxes;
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    Type(form, "txtCompanyName", "ABC");
    Type(form, "txtFolderName", "ABC");
    DialogScript dialogs;
    // The dialog opens and closes inside the click on cmd(1), so its steps have to be registered
    // beforehand. After the mismatch the dialog is still open, which is why cmdCancel can be
    // clicked next.
    dialogs.Act([](QDialog& dialog) {
        // Two different passwords are refused; then the user gives up.
        Type(dialog, "txtPassword", "one");
        Type(dialog, "txtRetypePassword", "two");
        Click(dialog, "cmdOK");
        Click(dialog, "cmdCancel");
    });
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes.Prompts(), QStringList({"Password (Administrator) Mismatched..."}));
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC")));
    EXPECT_FALSE(CompanyList::HasRow("ABC"));
    // The form is still on the new record, so the user can save again.
    EXPECT_TRUE(Control<QPushButton>(form, "cmd(1)").isEnabled());
}

TEST_F(CompanyMasterTest, SaveListsEveryFailedRuleAndWritesNothing)
{
    // This directory has no row in the list, so the refusal of TAKEN below has to come from
    // looking at the disk.
    QDir(Home()).mkdir("TAKEN");
    // One save attempt and the full text of the box it must raise. Each failed rule adds its own
    // line ending in br, so the message also fixes the order of the rules.
    struct Case
    {
        const char* name;
        const char* folder;
        QDate from, to;
        QString message;
    };
    const QString br = "\r\n\n";
    const Case cases[] = {
        // An empty folder box finds the program folder itself: that line alone.
        {"", "", QDate(2011, 4, 1), QDate(2012, 3, 31), "This Folder Name Already Exists..." + br},
        {"", "NEW", QDate(2012, 4, 1), QDate(2012, 3, 31),
         "FROM Date Cannot Be Greater Than TO Date..." + br + "Company Name Not Entered..." + br},
        {"ABC", "TAKEN", QDate(2011, 4, 1), QDate(2012, 3, 31),
         "This Folder Name Already Exists..." + br},
        // A pasted path never reaches the file system.
        {"ABC", "../ABC", QDate(2011, 4, 1), QDate(2012, 3, 31),
         "Cannot Enter This Character..." + br},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        BoxScript boxes;
        frmCompanyMaster& form = frmCompanyMaster::Get();
        form.Show();
        Control<QLineEdit>(form, "txtCompanyName").setText(c.name);
        // setText sends no key strokes, so the filter that drops characters during typing does not
        // run, and the save itself has to refuse the path.
        Control<QLineEdit>(form, "txtFolderName").setText(c.folder);
        // dtFrom must be set before dtTo because changing it moves dtTo. In the second case the
        // start 2012-04-01 first pushes the end to 2013-03-31, and the next line puts it back to
        // 2012-03-31. In the other order the range would be valid and the date rule would not
        // fire.
        Control<DTPicker>(form, "dtFrom").setDate(c.from);
        Control<DTPicker>(form, "dtTo").setDate(c.to);
        form.SaveRecord();
        // However many rules fail, they share one box: the second case breaks two rules and still
        // shows a single message.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].prompt, c.message);
        EXPECT_EQ(boxes.Shown()[0].title, "Company Master");
        EXPECT_EQ(boxes.Shown()[0].icon, vbCritical);
        // Unloading lets the next case start on a new form instead of the boxes and dates left by
        // this one.
        form.Unload();
    }
    EXPECT_TRUE(CompanyList::ListedFolders().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Home() + "/../ABC"));
}

TEST_F(CompanyMasterTest, FolderBoxTakesLettersDigitsAndBlanksUpToFifteen)
{
    BoxScript boxes;
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    // The hyphen and the underscore are dropped as they are typed, each with its own message. The
    // blank and the digit stay, which gives "ABC 1".
    Type(form, "txtFolderName", "A-B_C 1");
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC 1");
    EXPECT_EQ(boxes.Prompts(),
              QStringList({"Cannot Enter This Character...", "Cannot Enter This Character..."}));

    // Sixteen characters are refused when the box is left, and the focus goes back.
    Control<QLineEdit>(form, "txtFolderName").setText("ABCDEFGHIJKLMNOP");
    // The length is checked when the focus leaves the box, so text that did not come through the
    // keyboard is caught as well.
    Focus(form, "txtCompanyName");
    EXPECT_EQ(boxes.Prompts().last(), "Cannot Enter More Than 15 Characters...");
    EXPECT_EQ(FocusedName(), "txtFolderName");
    Control<QLineEdit>(form, "txtFolderName").setText("ABCDEFGHIJKLMNO");
    // The script keeps the earlier messages, so the test compares counts: exactly fifteen
    // characters must add no new box.
    const auto before = boxes.Shown().size();
    Focus(form, "txtCompanyName");
    EXPECT_EQ(boxes.Shown().size(), before);
}

TEST_F(CompanyMasterTest, FolderOfAnUnlistedRowIsRefusedWhenLeft)
{
    BoxScript boxes;
    CreateCompany("OLD", "OLD", "pw");
    // Only the directory goes; the row stays in the list table. The refusal below therefore comes
    // from the row, since nothing is left on disk to find.
    QDir(HomeFile("OLD")).removeRecursively();
    FormHost::DestroyAll();
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show(); // empty list again: the removed company is not listed
    Type(form, "txtFolderName", "OLD");
    Focus(form, "txtCompanyName");
    EXPECT_EQ(boxes.Prompts().last(),
              "This Folder Already Exists / Or Has Been Created Earlier...");
    EXPECT_EQ(FocusedName(), "txtFolderName");
}

// A password to log in with and the UserRights value expected afterwards.
struct LoginCase
{
    const char* password;
    const char* rights; // "" : refused
};

TEST_F(CompanyMasterTest, PasswordDecidesTheAccessLevel)
{
    {
        // The inner block ends this script before the loop below creates its own for each case.
        BoxScript boxes;
        CreateCompany("ABC TEXTILES", "ABC", "adm", QDate(2011, 4, 1));
    }
    SetLevelPassword("ABC", "PasswordRead", "r");
    SetLevelPassword("ABC", "PasswordWrite", "w");
    const LoginCase cases[] = {
        {"r", "Read"}, {"w", "Write"}, {"adm", "Administrator"}, {"", ""}, {"x", ""}};
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.password);
        BoxScript boxes;
        FormHost::DestroyAll();
        // A login leaves its connection in this global. Without the reset, the refused cases that
        // follow "adm" would still see the connection opened by it and fail the check for none.
        CompanyConnection.reset();
        ShowCompany("ABC");
        const bool in = Login(c.password);
        // UserRights is not reset by the test. After "adm" it holds Administrator, so the refused
        // cases also show that a failed login clears the rights of the one before.
        EXPECT_EQ(UserRights, QString::fromLatin1(c.rights));
        EXPECT_EQ(in, *c.rights != '\0');
        if (in) {
            EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();
            ASSERT_TRUE(CompanyConnection && CompanyConnection->IsOpen());
            // Only the Read level opens the data file read-only; Write and Administrator must get
            // a connection that can write.
            EXPECT_EQ(CompanyConnection->IsReadOnlyLogin(), UserRights == "Read");
        } else {
            EXPECT_EQ(boxes.Prompts(), QStringList({"Password Does Not Tally..."}));
            EXPECT_EQ(boxes.Shown()[0].title, "Password");
            EXPECT_FALSE(CompanyConnection);
            EXPECT_TRUE(frmCompanyMaster::IsLoaded());
        }
    }

    // Read and Write with one password give Write: the last match wins.
    SetLevelPassword("ABC", "PasswordRead", "same");
    SetLevelPassword("ABC", "PasswordWrite", "same");
    BoxScript boxes;
    // A new form is needed here too, so that it loads the passwords just written to the row.
    FormHost::DestroyAll();
    ShowCompany("ABC");
    ASSERT_TRUE(Login("same"));
    EXPECT_EQ(UserRights, "Write");
}

TEST_F(CompanyMasterTest, LoginCopiesTheRowIntoTheCompanyGlobals)
{
    BoxScript boxes;
    CreateCompany("ABC TEXTILES", "ABC", "adm", QDate(2011, 4, 1));
    // The values are written straight to the table before the form shows the company, so the
    // globals can get them only by way of the row. CompanyType, for one, is LOOMSJOBWORK in a
    // company made by the form and ACCOUNT here. The statement needs no condition because the
    // table has a single row.
    CompanyListConnection->Execute(
        "update CompanyMaster set CompanyType = 'ACCOUNT', Add1 = 'MILL ROAD', City = 'SURAT', "
        "Terms = 'Net 30', ChallanTerms = 'CT', JobWorkTerms = 'JT', TINNo = '24', "
        "RateFrom = 'AccItemRateMaster', SerialWiseTakaNo = 'YES', SaleQtyUnit = 'Mtrs'");
    ShowCompany("ABC");
    ASSERT_TRUE(Login("adm"));
    EXPECT_EQ(CompanyType, "ACCOUNT");
    // ProfileType was not touched by the update, so this is the value the new row started with.
    EXPECT_EQ(ProfileType, "(NONE)");
    EXPECT_EQ(YearStartDate, QDate(2011, 4, 1));
    EXPECT_EQ(YearEndDate, QDate(2012, 3, 31));
    EXPECT_EQ(CompanyFolder, "ABC");
    EXPECT_EQ(CompanyDsnName, "ABC");
    EXPECT_EQ(CompanyAdd1, "MILL ROAD");
    EXPECT_EQ(CompanyCity, "SURAT");
    EXPECT_EQ(CompanyTerms, "Net 30");
    EXPECT_EQ(CompanyChallanTerms, "CT");
    EXPECT_EQ(CompanyJobWorkTerms, "JT");
    EXPECT_EQ(CompanyTINNo, "24");
    EXPECT_EQ(RateFrom, "AccItemRateMaster");
    EXPECT_EQ(SerialWiseTakaNo, "YES");
    EXPECT_EQ(SaleQtyUnit, "Mtrs");
    // Canonical paths remove links and relative parts, so two spellings of the same file compare
    // equal.
    EXPECT_EQ(QFileInfo(CompanyConnection->DataFile()).canonicalFilePath(),
              QFileInfo(HomeFile("ABC/DATA.Ruvo")).canonicalFilePath());
}

TEST_F(CompanyMasterTest, ListShowsTheNewestYearFirstAndMovesStopAtItsEnds)
{
    BoxScript boxes;
    CreateCompany("OLD YEAR", "ABC10", "a", QDate(2010, 4, 1));
    CreateCompany("NEW YEAR", "ABC11", "a", QDate(2011, 4, 1));
    // Creating a company leaves the form on it. Opening a new form shows instead where a freshly
    // loaded list starts.
    FormHost::DestroyAll();
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC11");
    EXPECT_TRUE(Control<QPushButton>(form, "cmd(0)").isEnabled());
    // cmd(3) steps back, cmd(4) steps forward and cmd(7) returns to the top. A step past either
    // end gives a message and leaves the record where it is.
    Click(form, "cmd(3)");
    EXPECT_EQ(boxes.Prompts().last(), "This is first record...");
    Click(form, "cmd(4)");
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC10");
    EXPECT_EQ(Text(form, "txtCompanyName"), "OLD YEAR");
    Click(form, "cmd(4)");
    EXPECT_EQ(boxes.Prompts().last(), "This is Last record...");
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC10");
    Click(form, "cmd(7)");
    EXPECT_EQ(Text(form, "txtFolderName"), "ABC11");
}

TEST_F(CompanyMasterTest, CorrectingARowNeedsItsAdministratorPassword)
{
    BoxScript boxes;
    CreateCompany("ABC", "ABC", "adm", QDate(2011, 4, 1));
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Control<QLineEdit>(form, "txtCompanyName").setText("ABC SILK");
    // With the password box empty the update stops before the question whether to go on, so no
    // answer is queued for this click.
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes.Prompts().last(), "Password Does Not Tally...");
    EXPECT_EQ(CompanyList::Read("ABC")->CompanyName, "ABC");

    // The name is set again so that the second attempt does not depend on what the refused one
    // left in the box.
    Control<QLineEdit>(form, "txtCompanyName").setText("ABC SILK");
    Type(form, "txtCompanyPassword", "adm");
    boxes.Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes.Shown().back().title, "Update Current Company");
    EXPECT_EQ(CompanyList::Read("ABC")->CompanyName, "ABC SILK");
}

} // namespace

namespace {

// A company is its folder, its data file and its row, or none of them: a template that cannot be
// copied leaves no folder and no row, and the form stays on the new record to try again.
TEST_F(CompanyMasterTest, AFailedCopyOfTheTemplateLeavesNoFolderAndNoRow)
{
    BoxScript boxes;
    // Moving the template aside makes the copy fail after the name and password have been
    // accepted. ASSERT is used because the rest proves nothing if the rename did not work.
    ASSERT_TRUE(QFile::rename(HomeFile("DATA.Ruvo"), HomeFile("DATA.Ruvo.away")));
    CreateCompany("ABC", "ABC", "adm", QDate(2011, 4, 1));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].prompt.startsWith("The template"))
        << boxes.Prompts()[0].toStdString();
    EXPECT_EQ(boxes.Shown()[0].title, "Company Master");
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC")));
    EXPECT_FALSE(CompanyList::HasRow("ABC"));
    EXPECT_TRUE(Control<QPushButton>(frmCompanyMaster::Get(), "cmd(1)").isEnabled());

    // With the template back the same folder name is free and the company is made.
    ASSERT_TRUE(QFile::rename(HomeFile("DATA.Ruvo.away"), HomeFile("DATA.Ruvo")));
    // The form stayed on the new record with the first attempt's text in it, so both boxes are
    // emptied before CreateCompany fills them again.
    Control<QLineEdit>(frmCompanyMaster::Get(), "txtCompanyName").clear();
    Control<QLineEdit>(frmCompanyMaster::Get(), "txtFolderName").clear();
    CreateCompany("ABC", "ABC", "adm", QDate(2011, 4, 1));
    // The count is still one, the message from the failed attempt: the second creation raised no
    // box.
    EXPECT_EQ(boxes.Shown().size(), 1u) << boxes.Prompts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(HomeFile("ABC/DATA.Ruvo")));
    EXPECT_TRUE(CompanyList::HasRow("ABC"));
}

} // namespace
