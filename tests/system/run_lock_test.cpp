// What the removal of left runs takes and what it leaves: the files of a run whose lock is free
// go; a run whose lock is held keeps everything; a lock file's list of files never removes a file
// that is not the run's; a file of another PC's run in a folder this PC cannot see stays listed.
#include "platform/system/RunLock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void PutFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class RunLockTest : public ::testing::Test
{
protected:
    QString Area() const { return area_.path(); }
    QString Out() const { return out_.path(); }
    QString AreaFile(const QString& name) const { return area_.filePath(name); }
    QString OutFile(const QString& name) const { return out_.filePath(name); }

    // A run left by a killed program: its folder, and its lock file with what it lists.
    void LeaveARun(const QString& name, const QByteArray& lockFile)
    {
        QDir(Area()).mkdir(name);
        PutFile(AreaFile(name + "/DATA.Ruvo"));
        PutFile(AreaFile(name + ".lock"), lockFile);
    }

    QTemporaryDir area_, out_;
};

TEST_F(RunLockTest, ALeftRunGoesWithTheFilesItListedAndNothingElse)
{
    const QByteArray thisPc = QSysInfo::machineHostName().toUtf8();
    // Killed after it listed its archive: the archive and the writer's temporary beside it go,
    // and so does a listed file that does not carry the run's name: not one of its own.
    LeaveARun(".run-Killed01", thisPc + "\n" + OutFile("A.1.Zip.run-Killed01.partial").toUtf8() +
                                   "\n" + OutFile("A.1.Zip").toUtf8() + "\n");
    PutFile(OutFile("A.1.Zip.run-Killed01.partial"));
    PutFile(OutFile("A.1.Zip.run-Killed01.partial.x7Yz"));
    PutFile(OutFile("A.1.Zip"));
    PutFile(OutFile("A.1.Zip.run-Other001.partial"));
    // Left by a build that made no lock file.
    QDir(Area()).mkdir(".run-NoLock01");
    // A lone lock file (killed before it made its folder).
    PutFile(AreaFile(".run-Lone0001.lock"), thisPc + "\n");
    // Another PC's run listed an archive on that PC's own disk: its lock file stays for it; this
    // PC's own run listing a folder that is gone is done with.
    LeaveARun(".run-OtherPc1",
              "ANOTHER-PC\n" + OutFile("gone/A.2.Zip.run-OtherPc1.partial").toUtf8());
    LeaveARun(".run-ThisPc01",
              thisPc + "\n" + OutFile("gone/A.2.Zip.run-ThisPc01.partial").toUtf8());
    // Entries that are not runs of this kind.
    PutFile(AreaFile("DATA.Ruvo"));
    QDir(Area()).mkdir("ABC");

    RemoveLeftRuns(Area(), ".run-");
    EXPECT_EQ(EntriesOf(Area()), QStringList({".run-OtherPc1.lock", "ABC", "DATA.Ruvo"}));
    EXPECT_EQ(EntriesOf(Out()), QStringList({"A.1.Zip", "A.1.Zip.run-Other001.partial"}));
}

TEST_F(RunLockTest, ARunAtWorkKeepsItsFilesUntilItEnds)
{
    QString error;
    std::unique_ptr<RunLock> run = RunLock::Claim(Area(), ".run-", &error);
    ASSERT_TRUE(run) << error.toStdString();
    ASSERT_TRUE(QDir().mkdir(run->FolderPath()));
    PutFile(run->FolderPath() + "/DATA.Ruvo");
    const QString archive = OutFile("A.1.Zip." + run->Name() + ".partial");
    ASSERT_TRUE(run->Record(archive));
    PutFile(archive);
    EXPECT_FALSE(run->Record(OutFile("A.1.Zip"))); // not a file of the run's own
    const QStringList atWork = EntriesOf(Area());
    EXPECT_EQ(atWork, QStringList({run->Name(), run->Name() + ".lock"}));

    // The lock belongs to the run's open file, so even a cleaner of the same program cannot
    // take it.
    RemoveLeftRuns(Area(), ".run-");
    EXPECT_EQ(EntriesOf(Area()), atWork);
    EXPECT_TRUE(QFile::exists(archive));

    run.reset();
    EXPECT_EQ(EntriesOf(Area()), QStringList());
    EXPECT_EQ(EntriesOf(Out()), QStringList());
}

} // namespace
