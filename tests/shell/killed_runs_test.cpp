// A year end or a backup killed part-way (kill -9, as when a PC is switched off mid-run) leaves
// its temporary copies of the company's data behind; the program's next start, or the next run of
// the same kind, removes them, and never what a run of another program (another PC) at work on the
// same program folder is using.
#include "ShellFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Archive.h"
#include "platform/system/RunLock.h"
#include "shell/company/CompanyBackup.h"
#include "shell/company/CompanyList.h"
#include "shell/company/StartUpMends.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/ChildProgram.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/OtherPcBackup.h"
#include "yearend/YearEnd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>

namespace {

const QString kCompany = QStringLiteral("ABC");

// The points of a year end's last step, as a child is told to wait at them.
QString NamingPoint(YearEnd::Naming point)
{
    switch (point) {
    case YearEnd::Naming::Noted:
        return QStringLiteral("noted");
    case YearEnd::Naming::Named:
        return QStringLiteral("named");
    case YearEnd::Naming::Listed:
        return QStringLiteral("listed");
    }
    return {};
}

// The child's year end: <home> <closing folder> <new folder> <where it waits: a progress step,
// or a point of the naming>.
int YearEndOfAnotherProgram(const QStringList& args)
{
    try {
        WorkInProgramFolder(args[0]);
        const std::optional<CompanyRow> row = CompanyList::Read(args[1]);
        auto closing = OpenCompanyFile(args[1]);
        const QString waitAt = args[3];
        YearEnd run({closing.get(), CompanyListConnection.get(), args[1], row->FromDate,
                     row->ToDate, DbPassword},
                    args[2], [&](int step) {
                        if (QString::number(step) == waitAt)
                            PauseAt(waitAt);
                    });
        run.WatchNaming([&](YearEnd::Naming point) {
            if (NamingPoint(point) == waitAt)
                PauseAt(waitAt);
        });
        run.Run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "year end: " << e.what() << std::endl;
        return 1;
    }
}
const ChildRoutine yearEndChild("YearEndOfAnotherProgram", YearEndOfAnotherProgram);

class KilledRuns : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(target_.isValid());
        DbPassword = AppSettings::DbPassword();
        MakeCompanyFile(kCompany);
        auto company = OpenCompanyFile(kCompany);
        company->Execute("update tbl_CompanyInformationMaster set Add1 = 'BACKED UP'");
        company->Execute("insert into tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, "
                         "Damt, Camt) values (1, 1, 'CIR', '2023-05-01', 1, 1, 100, 0)");
        CompanyListConnection = OpenCompanyList(); // a backup takes its number there
        CompanyListConnection->Execute(
            "insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
            "CompanyType, BackupNo, FolderExists) values ('ABC', 'ABC TEXTILES', "
            "'2023-04-01', '2024-03-31', 'ACCOUNT', 0, 'YES')");
    }

    // Starts the program again, as far as its start-up routine.
    static void StartAgain()
    {
        StartUp();
        ProcessEvents();
    }

    // What runs left: hidden year-end folders and their lock files in the program folder, the
    // company's backup staging, and files of the target folder other than whole archives.
    QStringList LeftBehind() const
    {
        QStringList left;
        for (const QString& entry : QDir(Home()).entryList(
                 {QStringLiteral(".yearend-*")}, QDir::AllEntries | QDir::Hidden | QDir::System))
            left << entry;
        if (QFileInfo::exists(HomeFile("ABC/BackupTemp")))
            left << QStringLiteral("ABC/BackupTemp");
        for (const QString& entry :
             QDir(target_.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!entry.endsWith(QStringLiteral(".Zip")))
                left << QStringLiteral("target/") + entry;
        return left;
    }

    // The hidden folders of year ends under way or left.
    QStringList YearEndFolders() const
    {
        return QDir(Home()).entryList({QStringLiteral(".yearend-*")},
                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    bool HasCompanyRow(const QString& folder) const
    {
        return OpenCompanyList()
                   ->Scalar("select count(*) from CompanyMaster where FolderName = ?", {folder})
                   .toInt() == 1;
    }

    // A whole archive of the company, as the unpacked copy shows it.
    bool HoldsTheCompany(const QString& archive) const
    {
        return ZipEntryNames(archive) == QStringList{kCompany};
    }

    // A year end of this program, as the form runs it, into `folder`.
    void RunAYearEnd(const QString& folder)
    {
        CompanyListConnection = OpenCompanyList();
        auto closing = OpenCompanyFile(kCompany);
        const std::optional<CompanyRow> row = CompanyList::Read(kCompany);
        YearEnd({closing.get(), CompanyListConnection.get(), kCompany, row->FromDate, row->ToDate,
                 AppSettings::DbPassword()},
                folder)
            .Run();
    }

    QString Target() const { return target_.path(); }

    QTemporaryDir target_;
};

// Killed at any of its steps, a year end leaves its hidden folder with the copy of the company;
// the next start or the next year end removes it, and the killed run made no company.
TEST_F(KilledRuns, AKilledYearEndLeavesNothingOnceTheProgramStartsAgain)
{
    // A folder left by a year end of a build that held no lock.
    QDir(Home()).mkdir(".yearend-Old123");
    QFile(HomeFile(".yearend-Old123/DATA.Ruvo")).open(QIODevice::WriteOnly);

    struct Case
    {
        int killedAt;   // the progress at which it is killed
        bool nextRun;   // started again by the next year end, else by the program's start
        QString killed; // the folder the killed run was to make
    };
    const Case cases[] = {{20, false, "NEXT1"},  // the folder made, the copy about to be taken
                          {50, false, "NEXT2"},  // the copy taken, its carries under way
                          {100, false, "NEXT3"}, // the copy finished, not yet named
                          {50, true, "NEXT4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "killed at " << c.killedAt);
        ChildProgram child("YearEndOfAnotherProgram",
                           {Home(), kCompany, c.killed, QString::number(c.killedAt)});
        ASSERT_TRUE(child.WaitUntilAt(QString::number(c.killedAt))) << child.Said().toStdString();
        child.Kill();
        const QStringList folders = YearEndFolders();
        ASSERT_FALSE(folders.isEmpty());
        if (c.killedAt > 20)
            EXPECT_TRUE(QFileInfo::exists(HomeFile(folders.first() + "/DATA.Ruvo")));

        if (c.nextRun) {
            RunAYearEnd(QStringLiteral("NEXTRUN"));
            EXPECT_TRUE(QFileInfo::exists(HomeFile("NEXTRUN/DATA.Ruvo")));
            EXPECT_TRUE(HasCompanyRow(QStringLiteral("NEXTRUN")));
        } else {
            StartAgain();
        }
        EXPECT_EQ(LeftBehind(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(HomeFile(c.killed)));
        EXPECT_FALSE(HasCompanyRow(c.killed));
    }
}

// Killed in its last step (the folder taking its name, the company list its row), a year end
// leaves, once the program starts again, the new company whole (folder and row) or nothing of it,
// and a run again under the same name goes through when nothing is left.
TEST_F(KilledRuns, AYearEndKilledAsItNamesTheCompanyLeavesBothOrNeither)
{
    struct Case
    {
        QString killedAt;
        bool made; // the folder and the row are there after the start
    };
    const Case cases[] = {{"100", false},    // the copy finished, not yet named
                          {"noted", false},  // about to take its name
                          {"named", false},  // named, its row not yet committed
                          {"listed", true}}; // the row committed
    for (const Case& c : cases) {
        SCOPED_TRACE(("killed at " + c.killedAt).toStdString());
        const QString folder = QStringLiteral("NEXT") + c.killedAt.toUpper();
        ChildProgram child("YearEndOfAnotherProgram", {Home(), kCompany, folder, c.killedAt});
        ASSERT_TRUE(child.WaitUntilAt(c.killedAt)) << child.Said().toStdString();
        child.Kill();

        StartAgain();
        EXPECT_EQ(QFileInfo::exists(HomeFile(folder + "/DATA.Ruvo")), c.made);
        EXPECT_EQ(HasCompanyRow(folder), c.made);
        EXPECT_EQ(QDir(Home()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(folder),
                  c.made);
        EXPECT_EQ(LeftBehind(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(HomeFile(folder + "/.yearend-naming")));

        // Run again under the same name: refused only where the company was made.
        try {
            RunAYearEnd(folder);
            EXPECT_FALSE(c.made) << "a second company under the name";
        } catch (const YearEndRefused& refused) {
            EXPECT_TRUE(c.made) << refused.Message.toStdString();
            EXPECT_EQ(refused.Message, QStringLiteral("This Folder Name Already Exists..."));
        }
        EXPECT_TRUE(QFileInfo::exists(HomeFile(folder + "/DATA.Ruvo")));
        EXPECT_TRUE(HasCompanyRow(folder));
        EXPECT_EQ(LeftBehind(), QStringList());
    }
}

// A year end of another program waiting between naming its folder and committing its row keeps
// the folder through the mends of this program's start; let go, it finishes with both. (Waiting,
// it holds the company list's write lock, which the rest of the start would wait for.)
TEST_F(KilledRuns, AYearEndAtWorkAsItNamesTheCompanyKeepsItThroughAStart)
{
    ChildProgram yearEnd("YearEndOfAnotherProgram", {Home(), kCompany, "OTHERPC", "named"});
    ASSERT_TRUE(yearEnd.WaitUntilAt("named")) << yearEnd.Said().toStdString();
    RemoveLeftRunsOfEveryKind();
    MendWhatKilledRunsLeft(*OpenCompanyList());
    EXPECT_TRUE(QFileInfo::exists(HomeFile("OTHERPC/DATA.Ruvo")));

    yearEnd.Go();
    EXPECT_TRUE(yearEnd.Finished()) << yearEnd.Said().toStdString();
    EXPECT_TRUE(QFileInfo::exists(HomeFile("OTHERPC/DATA.Ruvo")));
    EXPECT_FALSE(QFileInfo::exists(HomeFile("OTHERPC/.yearend-naming")));
    EXPECT_TRUE(HasCompanyRow(QStringLiteral("OTHERPC")));
    EXPECT_EQ(LeftBehind(), QStringList());
}

// Killed while it copies, while it writes the archive, or with the archive written but not yet in
// place: the earlier archive stays whole, and the next start or the next backup removes the
// staging and the unfinished archive, which the killed run left in the company's folder and in
// the target folder.
TEST_F(KilledRuns, AKilledBackupLeavesNothingOnceTheProgramStartsAgain)
{
    const QString archive = CompanyBackup::Run(kCompany, Target());
    ASSERT_TRUE(HoldsTheCompany(archive));

    struct Case
    {
        int killedAt;
        bool nextRun;
        QString inTarget; // what it has left in the target by then
    };
    const Case cases[] = {{10, false, {}},                      // copying the company
                          {51, false, "ABC.*.Zip.*.partial.*"}, // the archiver writing
                          {100, false, "ABC.*.Zip.*.partial"},  // the archive not yet in place
                          {100, true, "ABC.*.Zip.*.partial"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "killed at " << c.killedAt);
        ChildProgram child(kOtherPcBackup,
                           {Home(), kCompany, Target(), QString::number(c.killedAt)});
        ASSERT_TRUE(child.WaitUntilAt(QString::number(c.killedAt))) << child.Said().toStdString();
        child.Kill();
        const QStringList left = LeftBehind();
        EXPECT_TRUE(left.contains("ABC/BackupTemp")) << left.join(' ').toStdString();
        const QStringList inTarget =
            QDir(Target()).entryList({QStringLiteral("ABC.*.Zip.*")}, QDir::Files);
        EXPECT_EQ(inTarget,
                  c.inTarget.isEmpty() ? QStringList() : QDir(Target()).entryList({c.inTarget}))
            << left.join(' ').toStdString();
        EXPECT_EQ(inTarget.size(), c.inTarget.isEmpty() ? 0 : 1);
        EXPECT_TRUE(HoldsTheCompany(archive));

        if (c.nextRun)
            CompanyBackup::Run(kCompany, Target());
        else
            StartAgain();
        EXPECT_EQ(LeftBehind(), QStringList());
        EXPECT_TRUE(HoldsTheCompany(archive));
    }
}

// On a file system that can neither rename without replacing nor link, a backup claims its
// archive's name with an empty file before the archive takes it. Killed in between, it leaves that
// empty file: the next start or the next backup removes it, and never a claim a live run holds
// nor a file with anything in it.
TEST_F(KilledRuns, AnArchiveNameClaimedByAKilledRunIsRemovedWhileEmpty)
{
    const auto claimedEmpty = [&] {
        QStringList empty;
        for (const QFileInfo& file :
             QDir(Target()).entryInfoList({QStringLiteral("ABC.*.Zip")}, QDir::Files))
            if (file.size() == 0)
                empty << file.fileName();
        return empty;
    };
    struct Case
    {
        bool nextRun; // cleaned up by the next backup, else by the program's start
        bool written; // something was written into the claimed file before the clean-up
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "next run " << c.nextRun << ", written " << c.written);
        ChildProgram child(kOtherPcBackup, {Home(), kCompany, Target(), "claimed"});
        ASSERT_TRUE(child.WaitUntilAt("claimed")) << child.Said().toStdString();
        const QStringList claimed = claimedEmpty();
        ASSERT_EQ(claimed.size(), 1);
        const QString claim = Target() + QLatin1Char('/') + claimed.first();

        // The live run's claim stays through a start and a backup of this program.
        StartAgain();
        EXPECT_TRUE(HoldsTheCompany(CompanyBackup::Run(kCompany, Target())));
        EXPECT_EQ(claimedEmpty(), claimed);

        child.Kill();
        if (c.written) {
            QFile file(claim);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("PK");
        }
        if (c.nextRun)
            EXPECT_TRUE(HoldsTheCompany(CompanyBackup::Run(kCompany, Target())));
        else
            StartAgain();
        EXPECT_EQ(QFileInfo::exists(claim), c.written);
        EXPECT_EQ(LeftBehind(), QStringList());
        QFile::remove(claim);
    }
}

// A year end and a backup of another program, waiting part-way, keep their files through this
// program's start, its own year end and its own backup of the same company to the same archive;
// let go, they finish, and nothing is left.
TEST_F(KilledRuns, ARunAtWorkInAnotherProgramKeepsItsFiles)
{
    ChildProgram yearEnd("YearEndOfAnotherProgram", {Home(), kCompany, "OTHERPC", "50"});
    ASSERT_TRUE(yearEnd.WaitUntilAt("50")) << yearEnd.Said().toStdString();
    ChildProgram backup(kOtherPcBackup, {Home(), kCompany, Target(), "51"});
    ASSERT_TRUE(backup.WaitUntilAt("51")) << backup.Said().toStdString();
    const QStringList atWork = LeftBehind();
    ASSERT_EQ(YearEndFolders().size(), 1) << atWork.join(' ').toStdString();
    const QString otherYearEnd = YearEndFolders().first();

    StartAgain();
    RunAYearEnd(QStringLiteral("THISPC"));
    const QString archive = CompanyBackup::Run(kCompany, Target());
    EXPECT_EQ(LeftBehind(), atWork);
    EXPECT_TRUE(QFileInfo::exists(HomeFile(otherYearEnd + "/DATA.Ruvo")));
    EXPECT_TRUE(QFileInfo::exists(HomeFile("THISPC/DATA.Ruvo")));
    EXPECT_TRUE(HoldsTheCompany(archive));

    yearEnd.Go();
    backup.Go();
    EXPECT_TRUE(yearEnd.Finished()) << yearEnd.Said().toStdString();
    EXPECT_TRUE(backup.Finished()) << backup.Said().toStdString();
    EXPECT_TRUE(QFileInfo::exists(HomeFile("OTHERPC/DATA.Ruvo")));
    EXPECT_TRUE(HasCompanyRow(QStringLiteral("OTHERPC")));
    EXPECT_TRUE(HoldsTheCompany(archive));
    EXPECT_EQ(LeftBehind(), QStringList());
}

} // namespace
