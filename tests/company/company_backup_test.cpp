#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/Archive.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/MousePointer.h"
#include "shell/company/CompanyBackup.h"
#include "shell/company/CompanyList.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/ucProgressBar.h"
#include "support/ChildProgram.h"
#include "support/CompanyFixture.h"
#include "support/OtherPcBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

namespace {

// The one entry of an archive, unpacked into a file.
bool Unpack(const QString& archive, const QString& entry, const QString& file)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return false;
    zip_file_t* in = zip_fopen(zip, entry.toUtf8().constData(), 0);
    QFile out(file);
    bool ok = in && out.open(QIODevice::WriteOnly);
    char buffer[8192];
    zip_int64_t n = 0;
    while (ok && (n = zip_fread(in, buffer, sizeof buffer)) > 0)
        ok = out.write(buffer, n) == n;
    if (in)
        zip_fclose(in);
    zip_close(zip);
    return ok && n == 0;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CompanyBackupTest : public CompanyFormFixture
{
protected:
    void SetUp() override
    {
        CompanyFormFixture::SetUp();
        BoxScript boxes;
        CreateCompany("ABC TEXTILES", "ABC", "adm");
        EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();
        auto company = OpenCompanyFile("ABC");
        company->Execute("update tbl_CompanyInformationMaster set Add1 = 'BACKED UP'");
    }

    // Opens the backup frame on the target folder and starts the backup.
    void StartBackup(BoxScript& boxes, const QString& folder, int answer = vbYes)
    {
        frmCompanyMaster& form = frmCompanyMaster::Get();
        if (!Control<QGroupBox>(form, "backupframe").isVisible())
            Click(form, "Command2");
        EXPECT_TRUE(Control<QGroupBox>(form, "backupframe").isVisible());
        Control<DirListBox>(form, "Dir1").SetPath(folder);
        boxes.Answer(answer);
        Click(form, "cmdBackup");
    }

    // An entry of the cash book saved on `company`.
    static void SaveEntry(Connection& company, int srNo, double amount)
    {
        company.Execute("insert into tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, RefAccCode, "
                        "Damt, Camt) values (?, 1, 'CIR', '2023-05-01', 1, 1, ?, 0)",
                        {srNo, amount});
    }

    // The ledger rows the company held in an archive (-1 when it cannot be unpacked).
    int LedgerRows(const QString& archive) const
    {
        const QString unpacked = target_.filePath("unpacked.Ruvo");
        QFile::remove(unpacked);
        if (!Unpack(archive, "ABC", unpacked))
            return -1;
        Connection copy;
        copy.OpenFile(unpacked);
        const int rows = copy.Scalar("select count(*) from tbl_TrnMan").toInt();
        copy.Close();
        QFile::remove(unpacked);
        return rows;
    }

    QTemporaryDir target_;
};

TEST_F(CompanyBackupTest, ArchiveCarriesTheNextNumberAndTheDataFile)
{
    CompanyListConnection->Execute("update CompanyMaster set BackupNo = 4");
    QDir(HomeFile("ABC")).mkdir("BackupTemp"); // left over from an interrupted backup
    QFile(HomeFile("ABC/BackupTemp/old.txt")).open(QIODevice::WriteOnly);

    BoxScript boxes;
    StartBackup(boxes, target_.path());
    const QString archive = target_.filePath("ABC.5.Zip");
    ASSERT_EQ(boxes.Shown().size(), 2u) << boxes.Prompts().join('|').toStdString();
    EXPECT_EQ(boxes.Shown()[0].title, " Current Company BackUp");
    EXPECT_EQ(boxes.Shown()[1].prompt,
              "This Company Has been Successfully BackedUp At:- " + archive);
    EXPECT_EQ(boxes.Shown()[1].title, "BackUp Current Company");
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 5);
    EXPECT_EQ(ZipEntryNames(archive), QStringList({"ABC"}));
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/BackupTemp")));

    // The archive holds the company's data as it was.
    const QString unpacked = target_.filePath("unpacked.Ruvo");
    ASSERT_TRUE(Unpack(archive, "ABC", unpacked));
    Connection copy;
    copy.OpenFile(unpacked);
    EXPECT_EQ(copy.Scalar("select Add1 from tbl_CompanyInformationMaster").toString(), "BACKED UP");

    frmCompanyMaster& form = frmCompanyMaster::Get();
    EXPECT_EQ(Control<QPushButton>(form, "cmdBackup").text(), "Start &Backup");
    EXPECT_FALSE(HourglassShown());
    EXPECT_EQ(Control<ucProgressBar>(form, "pbBackup").Value(), 100);
    EXPECT_TRUE(
        Control<FileListBox>(form, "File1").findItems("ABC.5.Zip", Qt::MatchExactly).size());

    // The next backup takes the next number; a row without a number starts from 1.
    StartBackup(boxes, target_.path());
    EXPECT_TRUE(QFileInfo::exists(target_.filePath("ABC.6.Zip")));
    CompanyListConnection->Execute("update CompanyMaster set BackupNo = NULL");
    StartBackup(boxes, target_.path());
    EXPECT_TRUE(QFileInfo::exists(target_.filePath("ABC.1.Zip")));
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 1);

    // A number set back meets the archive an earlier backup left under its name: that archive
    // stays as it is, and the backup takes the next free number and names it.
    const QByteArray earlier = FileBytes(target_.filePath("ABC.1.Zip"));
    CompanyListConnection->Execute("update CompanyMaster set BackupNo = 0");
    StartBackup(boxes, target_.path());
    EXPECT_EQ(boxes.Shown().back().prompt,
              "This Company Has been Successfully BackedUp At:- " + target_.filePath("ABC.2.Zip"));
    EXPECT_EQ(FileBytes(target_.filePath("ABC.1.Zip")), earlier);
    EXPECT_EQ(ZipEntryNames(target_.filePath("ABC.2.Zip")), QStringList({"ABC"}));
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 2);
}

// Two PCs back the company up into one folder at once: the first waits with its copy taken while
// a third PC saves an entry and the second backs up whole through the form. Each archive has a
// number of its own and holds what its run copied, and each user is told the name of his own.
TEST_F(CompanyBackupTest, TwoBackupsAtOnceEachKeepTheirOwnArchive)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("delete from tbl_TrnMan");
    for (int srNo = 1; srNo <= 4; ++srNo)
        SaveEntry(*company, srNo, 100);

    // The first waits once its copy is taken, before it packs it.
    ChildProgram first(kOtherPcBackup, {Home(), "ABC", target_.path(), "50"});
    ASSERT_TRUE(first.WaitUntilAt("50")) << first.Said().toStdString();
    SaveEntry(*company, 5, 700);
    BoxScript boxes;
    StartBackup(boxes, target_.path());
    first.Go();
    ASSERT_TRUE(first.Finished()) << first.Said().toStdString();

    const QString firstArchive = target_.filePath("ABC.1.Zip");
    const QString secondArchive = target_.filePath("ABC.2.Zip");
    EXPECT_TRUE(first.Said().contains("told " + firstArchive + "\n")) << first.Said().toStdString();
    EXPECT_EQ(boxes.Shown().back().prompt,
              "This Company Has been Successfully BackedUp At:- " + secondArchive);
    EXPECT_EQ(QDir(target_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"ABC.1.Zip", "ABC.2.Zip"}));
    EXPECT_EQ(LedgerRows(firstArchive), 4);
    EXPECT_EQ(LedgerRows(secondArchive), 5);
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 2);
}

// Of two backups at once, the one that claims its number first holds the earlier data: the first
// waits with its number claimed while the second backs up whole through the form, and a third PC
// then saves an entry, waiting for no one. The first still copies the company as it stood when
// its number was claimed, so number 2 never holds less than number 1.
TEST_F(CompanyBackupTest, AHigherNumberHoldsTheLaterCopy)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("delete from tbl_TrnMan");
    for (int srNo = 1; srNo <= 4; ++srNo)
        SaveEntry(*company, srNo, 100);
    company.reset();

    ChildProgram first(kOtherPcBackup, {Home(), "ABC", target_.path(), "10"});
    ASSERT_TRUE(first.WaitUntilAt("10")) << first.Said().toStdString();
    BoxScript boxes;
    StartBackup(boxes, target_.path());
    const QString firstArchive = target_.filePath("ABC.1.Zip");
    const QString secondArchive = target_.filePath("ABC.2.Zip");
    EXPECT_EQ(boxes.Shown().back().prompt,
              "This Company Has been Successfully BackedUp At:- " + secondArchive);

    const int busyTimeout = Connection::BusyTimeout();
    Connection::SetBusyTimeout(0);
    bool savedBetween = true;
    try {
        SaveEntry(*OpenCompanyFile("ABC"), 5, 700);
    } catch (const DbError&) {
        savedBetween = false;
    }
    Connection::SetBusyTimeout(busyTimeout);
    first.Go();
    ASSERT_TRUE(first.Finished()) << first.Said().toStdString();
    EXPECT_TRUE(first.Said().contains("told " + firstArchive + "\n")) << first.Said().toStdString();

    EXPECT_EQ(LedgerRows(secondArchive), 4);
    EXPECT_EQ(LedgerRows(firstArchive), 4);
    EXPECT_TRUE(savedBetween);
}

// Another PC saves while a backup copies the company: its saves go through between the copy's
// slices at once, and the archive holds the company as it stood when the backup took its number,
// whole and sound.
TEST_F(CompanyBackupTest, SavesDuringTheCopyGoThroughAndTheArchiveHoldsOneMoment)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("delete from tbl_TrnMan");
    company->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "6000) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, "
                     "Camt, Discr) SELECT i, 1, 'JOUR', '2011-04-01', 1, i, 0, hex(randomblob(40)) "
                     "FROM n");
    const qlonglong total = company->Scalar("select sum(Damt) from tbl_TrnMan").toLongLong();
    company.reset();

    // The other PC's copy goes in slices of 16 KB and waits a fifth of the way through.
    ChildProgram backup(kOtherPcBackup, {Home(), "ABC", target_.path(), "16", "16384"});
    ASSERT_TRUE(backup.WaitUntilAt("16")) << backup.Said().toStdString();

    // Saves that change pages before and after where the copy stands, and one that shrinks the
    // file, each made at once or not at all.
    const int busyTimeout = Connection::BusyTimeout();
    Connection::SetBusyTimeout(0);
    int saved = 0;
    try {
        auto other = OpenCompanyFile("ABC");
        other->Execute("update tbl_TrnMan set Damt = Damt + 1");
        ++saved;
        other->Execute("delete from tbl_TrnMan where SrNo % 2 = 0");
        ++saved;
        other->Execute("vacuum");
        ++saved;
        SaveEntry(*other, 7001, 700);
        ++saved;
    } catch (const DbError& e) {
        ADD_FAILURE() << "a save waited for the backup: " << e.what();
    }
    Connection::SetBusyTimeout(busyTimeout);
    backup.Go();
    ASSERT_TRUE(backup.Finished()) << backup.Said().toStdString();
    EXPECT_EQ(saved, 4);

    const QString archive = target_.filePath("ABC.1.Zip");
    const QString unpacked = target_.filePath("unpacked.Ruvo");
    ASSERT_TRUE(Unpack(archive, "ABC", unpacked));
    Connection copy;
    copy.OpenFile(unpacked);
    EXPECT_EQ(copy.Scalar("pragma integrity_check").toString(), "ok");
    EXPECT_EQ(copy.Scalar("select count(*) from tbl_TrnMan").toInt(), 6000);
    EXPECT_EQ(copy.Scalar("select sum(Damt) from tbl_TrnMan").toLongLong(), total);
    EXPECT_EQ(copy.Scalar("select Add1 from tbl_CompanyInformationMaster").toString(), "BACKED UP");
    EXPECT_TRUE(QDir(HomeFile("ABC")).entryList({"*-pages.*"}, QDir::Files).isEmpty());
}

// The engine's own shell, writing the company past the program, is killed inside a transaction
// whose rows overflowed its cache into the file while another PC's backup copies it. The backup's
// next read rolls the dead transaction back; the archive holds what was committed, not one of the
// rows the shell never committed.
TEST_F(CompanyBackupTest, AWriterKilledDuringTheCopyLeavesTheArchiveOnlyWhatWasCommitted)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("delete from tbl_TrnMan");
    company->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "6000) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, "
                     "Camt, Discr) SELECT i, 1, 'JOUR', '2011-04-01', 1, i, 0, hex(randomblob(40)) "
                     "FROM n");
    const qlonglong total = company->Scalar("select sum(Damt) from tbl_TrnMan").toLongLong();
    company.reset();

    ChildProgram backup(kOtherPcBackup, {Home(), "ABC", target_.path(), "16", "16384"});
    ASSERT_TRUE(backup.WaitUntilAt("16")) << backup.Said().toStdString();
    QProcess shell;
    shell.start("sqlite3", {HomeFile("ABC/DATA.Ruvo")});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write(".timeout 5000\n"
                "PRAGMA cache_size = 8;\n"
                "BEGIN;\n"
                "UPDATE tbl_TrnMan SET Damt = Damt + 1000;\n"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                "INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, Camt, Discr) "
                "SELECT 10000 + i, 1, 'JOUR', '2011-04-02', 1, 1, 0, hex(randomblob(40)) FROM n;\n"
                "SELECT 'inside';\n");
    ASSERT_TRUE(shell.waitForReadyRead(60000));
    ASSERT_EQ(shell.readAllStandardOutput().trimmed(), "inside");
    ASSERT_TRUE(QFileInfo::exists(HomeFile("ABC/DATA.Ruvo-journal")));
    shell.kill();
    ASSERT_TRUE(shell.waitForFinished(10000));

    backup.Go();
    ASSERT_TRUE(backup.Finished()) << backup.Said().toStdString();
    const QString unpacked = target_.filePath("unpacked.Ruvo");
    ASSERT_TRUE(Unpack(target_.filePath("ABC.1.Zip"), "ABC", unpacked));
    Connection copy;
    copy.OpenFile(unpacked);
    EXPECT_EQ(copy.Scalar("pragma integrity_check").toString(), "ok");
    EXPECT_EQ(copy.Scalar("select count(*) from tbl_TrnMan").toInt(), 6000);
    EXPECT_EQ(copy.Scalar("select sum(Damt) from tbl_TrnMan").toLongLong(), total);
}

// A backup whose program dies while it copies (killed, or its PC switched off) leaves its keep
// file; the next save on any PC finds its run over, removes the keep file, and keeps nothing more
// for a copy nobody reads. A backup still at work is kept for, and goes on to a whole archive.
TEST_F(CompanyBackupTest, ASaveLetsGoOfTheKeepFileOfABackupThatDied)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "3000) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, "
                     "Camt, Discr) SELECT i, 1, 'JOUR', '2011-04-01', 1, i, 0, hex(randomblob(40)) "
                     "FROM n");
    const auto keepFiles = [&] {
        return QDir(HomeFile("ABC")).entryInfoList({"*-pages.*"}, QDir::Files);
    };
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "at work");
        ChildProgram backup(kOtherPcBackup, {Home(), "ABC", target_.path(), "16", "16384"});
        ASSERT_TRUE(backup.WaitUntilAt("16")) << backup.Said().toStdString();
        ASSERT_EQ(keepFiles().size(), 1);
        const QString keepFile = keepFiles().first().filePath();
        if (killed)
            backup.Kill();

        for (int srNo = 1; srNo <= 20; ++srNo)
            SaveEntry(*company, 9000 + srNo, 5);
        if (killed) {
            EXPECT_TRUE(keepFiles().isEmpty());
            EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/DATA.Ruvo-copying")));
            continue;
        }
        EXPECT_GT(QFileInfo(keepFile).size(), 16);
        backup.Go();
        ASSERT_TRUE(backup.Finished()) << backup.Said().toStdString();
        EXPECT_TRUE(keepFiles().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/DATA.Ruvo-copying")));
    }
}

// A PC still running a build that writes past the keeping saves while another PC's backup copies
// the company: the backup finds a change it was not kept, and fails aloud without an archive
// rather than pack a copy of no one moment.
TEST_F(CompanyBackupTest, ABackupFailsAloudWhenASaveWasNotKeptForIt)
{
    auto company = OpenCompanyFile("ABC");
    company->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "3000) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, "
                     "Camt, Discr) SELECT i, 1, 'JOUR', '2011-04-01', 1, i, 0, hex(randomblob(40)) "
                     "FROM n");
    company.reset();
    ChildProgram backup(kOtherPcBackup, {Home(), "ABC", target_.path(), "16", "16384"});
    ASSERT_TRUE(backup.WaitUntilAt("16")) << backup.Said().toStdString();

    // The older build's save: the same file, through the system's own file system.
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(HomeFile("ABC/DATA.Ruvo")).constData(), &older,
                              SQLITE_OPEN_READWRITE, "unix"),
              SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(older, "update tbl_TrnMan set Damt = Damt + 1", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(older);

    backup.Go();
    EXPECT_FALSE(backup.Finished());
    EXPECT_TRUE(backup.Said().contains("changed during the copy")) << backup.Said().toStdString();
    EXPECT_FALSE(backup.Said().contains("told ")) << backup.Said().toStdString();
    EXPECT_TRUE(QDir(target_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/BackupTemp")));
    EXPECT_TRUE(QDir(HomeFile("ABC")).entryList({"*-pages.*"}, QDir::Files).isEmpty());
}

TEST_F(CompanyBackupTest, DeclinedRootOrFailedBackupWritesNoArchive)
{
    BoxScript boxes;
    StartBackup(boxes, target_.path(), vbNo);
    EXPECT_EQ(boxes.Prompts(), QStringList({"...Are You Sure?"}));

    StartBackup(boxes, QDir::rootPath());
    EXPECT_EQ(boxes.Prompts().last(), "Cannot Save In The Root Folder Of Any Drive");

    // A target folder that disappears before the backup starts: a message, no archive, no number.
    const QString gone = target_.filePath("gone");
    QDir().mkdir(gone);
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Control<DirListBox>(form, "Dir1").SetPath(gone);
    QDir(gone).removeRecursively();
    boxes.Answer(vbYes);
    Click(form, "cmdBackup");
    EXPECT_EQ(boxes.Shown().back().title, "BackUp");
    EXPECT_FALSE(QFileInfo::exists(gone));

    EXPECT_TRUE(QDir(target_.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 0);
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/BackupTemp")));
    EXPECT_EQ(Control<QPushButton>(form, "cmdBackup").text(), "Start &Backup");
    EXPECT_FALSE(HourglassShown());

    // Close gives the record buttons and the login back.
    Click(form, "Command3");
    EXPECT_FALSE(Control<QGroupBox>(form, "backupframe").isVisible());
    EXPECT_TRUE(Control<QPushButton>(form, "cmdExit").isEnabled());
    EXPECT_TRUE(Control<QPushButton>(form, "cmd(0)").isEnabled());
    EXPECT_FALSE(Control<QPushButton>(form, "cmd(1)").isEnabled());
}

// A backup that fails after it took its number, at any stage, leaves the number to the next one:
// four failed runs and then one that goes through make ABC.1.Zip. A number another backup claimed
// after it is not given back over that one's.
TEST_F(CompanyBackupTest, AFailedBackupLeavesItsNumberToTheNext)
{
    struct Case
    {
        const char* stage;
        int atStep; // the progress step at which the run fails
    };
    const Case cases[] = {
        {"number claimed", 10}, {"compacting", 40}, {"packing", 90}, {"naming the archive", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const auto failAt = [&](int step) {
            if (step == c.atStep)
                throw std::runtime_error("the disk is full");
        };
        EXPECT_THROW(CompanyBackup::Run("ABC", target_.path(), failAt), std::runtime_error);
        EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 0);
    }
    EXPECT_TRUE(QDir(target_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(CompanyBackup::Run("ABC", target_.path()), target_.filePath("ABC.1.Zip"));
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 1);

    // Another backup claims number 3 while the run holding 2 copies; the run then fails.
    int otherNo = 0;
    const auto otherClaimsThenFail = [&](int step) {
        if (step != 10)
            return;
        otherNo = CompanyList::ClaimBackupNo("ABC");
        throw std::runtime_error("the disk is full");
    };
    EXPECT_THROW(CompanyBackup::Run("ABC", target_.path(), otherClaimsThenFail),
                 std::runtime_error);
    EXPECT_EQ(otherNo, 3);
    EXPECT_EQ(CompanyList::Read("ABC")->BackupNo, 3);
}

TEST_F(CompanyBackupTest, AKilledOrFailedBackupKeepsTheEarlierArchive)
{
    // A company large enough that a backup takes a while to copy, compact and pack.
    auto company = OpenCompanyFile("ABC");
    company->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "20000) INSERT INTO tbl_TrnMan (SrNo, TrnSrno, Type, Date, AccCode, Damt, "
                     "Camt, Discr) SELECT i, 1, 'JOUR', '2011-04-01', 1, i, 0, hex(randomblob(40)) "
                     "FROM n");
    const QString archive = CompanyBackup::Run("ABC", target_.path());
    const auto holdsTheCompany = [&] {
        const QString unpacked = target_.filePath("check.Ruvo");
        QFile::remove(unpacked);
        if (!Unpack(archive, "ABC", unpacked))
            return false;
        Connection copy;
        copy.OpenFile(unpacked);
        return copy.Scalar("select Add1 from tbl_CompanyInformationMaster").toString() ==
                   "BACKED UP" &&
               copy.Scalar("select count(*) from tbl_TrnMan where Type = 'JOUR'").toInt() == 20000;
    };
    ASSERT_TRUE(holdsTheCompany());

    // Killed at any moment: the archive of that name is the earlier one or the whole new one.
    for (const int delayMs : {2, 10, 40, 80, 150, 300}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                // A connection is not carried across fork: the child opens the list again.
                CompanyListConnection = OpenCompanyList();
                CompanyBackup::Run("ABC", target_.path());
            } catch (...) {
            }
            _exit(0);
        }
        usleep(delayMs * 1000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_TRUE(holdsTheCompany()) << "killed after " << delayMs << " ms";
    }

    // A target that loses the new archive before it is put in place: the run fails and the
    // earlier one stays.
    const QByteArray before = FileBytes(archive);
    const auto loseTheNewArchive = [&](int step) {
        if (step == 100)
            for (const QString& partial : QDir(target_.path()).entryList({"*.partial"}))
                QFile::remove(target_.filePath(partial));
    };
    EXPECT_THROW(CompanyBackup::Run("ABC", target_.path(), loseTheNewArchive), std::exception);
    EXPECT_EQ(FileBytes(archive), before);

    // The next run clears what the killed ones left: whole archives stay, each under a number.
    CompanyBackup::Run("ABC", target_.path());
    QFile::remove(target_.filePath("check.Ruvo"));
    const QRegularExpression numbered(QStringLiteral("^ABC\\.[0-9]+\\.Zip$"));
    for (const QString& name : QDir(target_.path()).entryList(QDir::Files | QDir::Hidden)) {
        EXPECT_TRUE(numbered.match(name).hasMatch()) << name.toStdString();
        EXPECT_EQ(ZipEntryNames(target_.filePath(name)), QStringList({"ABC"}));
    }
    EXPECT_FALSE(QFileInfo::exists(HomeFile("ABC/BackupTemp")));
    EXPECT_TRUE(QDir(HomeFile("ABC")).entryList({"*-pages.*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(holdsTheCompany());
}

} // namespace
