// A copy of a data file as it stood at one moment, taken a slice at a time while another
// connection goes on saving: its saves go through between the slices, and the copy is still the
// file of that moment to the byte.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FileSnapshot.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace file_snapshot_test {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList KeepFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*-pages.*")}, QDir::Files);
}

// A save by a program that writes the file past the keeping (the system's own file system, as
// programs of a build before it do).
void SaveWithoutKeeping(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, "unix"),
        SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class FileSnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        file_ = folder_.filePath(QStringLiteral("DATA.Ruvo"));
        // A saving PC that waited for the copy would fail at once.
        busyTimeout_ = Connection::BusyTimeout();
        Connection::SetBusyTimeout(0);
        FileSnapshot::SetSliceBytesForTests(64 * 1024);
        writer_.OpenFile(file_, true);
        writer_.Execute(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA auto_vacuum=NONE;"
                                       "CREATE TABLE Rows (Id INTEGER PRIMARY KEY, V INTEGER, "
                                       "Pad BLOB)"));
        Transaction fill(writer_);
        for (int id = 1; id <= 3000; ++id)
            writer_.Execute(QStringLiteral("INSERT INTO Rows VALUES (?, ?, randomblob(600))"),
                            {id, id});
        fill.Commit();
        copier_.OpenFile(file_);
    }
    void TearDown() override
    {
        Connection::SetBusyTimeout(busyTimeout_);
        FileSnapshot::SetSliceBytesForTests(4 << 20);
    }

    // A snapshot of the file as it stands now, and the file's bytes now to hold it to.
    std::unique_ptr<FileSnapshot> Snapshot(const QString& tag, QByteArray& bytesNow)
    {
        copier_.HoldRead();
        auto snapshot = std::make_unique<FileSnapshot>(copier_, tag);
        bytesNow = FileBytes(file_);
        copier_.LetGoOfRead();
        return snapshot;
    }

    // A save that changes every page, then one that makes the file smaller, then one that makes
    // it grow again; each goes through at once or throws.
    void SaveEverywhere(int round)
    {
        {
            Transaction save(writer_);
            writer_.Execute(QStringLiteral("UPDATE Rows SET V = V + ?"), {round});
            save.Commit();
        }
        {
            Transaction save(writer_);
            writer_.Execute(QStringLiteral("DELETE FROM Rows WHERE Id % 3 = ?"), {round % 3});
            save.Commit();
        }
        writer_.Execute(QStringLiteral("VACUUM"));
        Transaction save(writer_);
        for (int id = 0; id < 200; ++id)
            writer_.Execute(QStringLiteral("INSERT INTO Rows (V, Pad) VALUES (?, randomblob(900))"),
                            {round});
        save.Commit();
    }

    QTemporaryDir folder_;
    QString file_;
    int busyTimeout_ = 0;
    Connection writer_;
    Connection copier_;
};

TEST_F(FileSnapshotTest, SavesBetweenTheSlicesGoThroughAndEachCopyHoldsItsOwnMoment)
{
    QByteArray firstMoment;
    QByteArray secondMoment;
    auto first = Snapshot(QStringLiteral("first"), firstMoment);
    SaveEverywhere(1);
    auto second = Snapshot(QStringLiteral("second"), secondMoment);
    ASSERT_NE(firstMoment, secondMoment);
    EXPECT_EQ(KeepFiles(folder_.path()).size(), 2);

    // The other PC saves after the first slice of each copy, and again before its last.
    int saves = 0;
    const auto copy = [&](FileSnapshot& snapshot, const QString& target) {
        int slices = 0;
        snapshot.CopyTo(target, [&](double done) {
            if (++slices == 1 || (done < 1 && done > 0.8)) {
                ASSERT_NO_THROW(SaveEverywhere(2 + saves));
                ++saves;
            }
        });
    };
    const QString firstCopy = folder_.filePath(QStringLiteral("first.copy"));
    const QString secondCopy = folder_.filePath(QStringLiteral("second.copy"));
    ASSERT_NO_THROW(copy(*second, secondCopy));
    ASSERT_NO_THROW(copy(*first, firstCopy));
    EXPECT_GE(saves, 4);

    EXPECT_TRUE(FileBytes(firstCopy) == firstMoment);
    EXPECT_TRUE(FileBytes(secondCopy) == secondMoment);
    EXPECT_TRUE(KeepFiles(folder_.path()).isEmpty());
    Connection opened;
    opened.OpenFile(firstCopy);
    EXPECT_EQ(opened.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(opened.Scalar(QStringLiteral("SELECT sum(V) FROM Rows")).toLongLong(),
              3000LL * 3001 / 2);
}

TEST_F(FileSnapshotTest, ACopyWhoseKeptPagesAreLostFailsAndGoesNoFurther)
{
    QByteArray moment;
    auto snapshot = Snapshot(QStringLiteral("lost"), moment);
    const QString keepFile = FileSnapshot::KeepFileOf(copier_, QStringLiteral("lost"));
    ASSERT_TRUE(QFile::exists(keepFile));
    int slices = 0;
    try {
        snapshot->CopyTo(folder_.filePath(QStringLiteral("lost.copy")), [&](double) {
            if (++slices == 1) {
                SaveEverywhere(1);
                // A writer that could not keep what it overwrote empties the keep file.
                QFile::resize(keepFile, 0);
            }
        });
        FAIL() << "the copy went on without what the save overwrote";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(), "The data file could not be copied.");
    }
    EXPECT_EQ(slices, 1);
    snapshot.reset();
    EXPECT_TRUE(KeepFiles(folder_.path()).isEmpty());
}

// A copy learns of every save made past the keeping, whenever it came: before any save that kept,
// between two of them, or after the last; it fails, saying why, instead of writing a copy of no one
// moment. One made only by saves that kept goes through (above).
TEST_F(FileSnapshotTest, ACopyFailsWhenASaveDidNotKeepWhatItChanged)
{
    struct Case
    {
        const char* name;
        bool keptBefore; // a save that keeps comes before the one that does not
        bool keptAfter;  // and one after it
    };
    const Case cases[] = {{"alone", false, false},
                          {"first", false, true},
                          {"between", true, true},
                          {"last", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray moment;
        auto snapshot = Snapshot(QString::fromLatin1(c.name), moment);
        int slices = 0;
        try {
            snapshot->CopyTo(folder_.filePath(QStringLiteral("torn.copy")), [&](double) {
                if (++slices != 2)
                    return;
                if (c.keptBefore)
                    SaveEverywhere(1);
                // Rewrites rows in their pages, before and past where the copy stands.
                SaveWithoutKeeping(file_, "UPDATE Rows SET V = V + 1");
                if (c.keptAfter)
                    SaveEverywhere(2);
            });
            ADD_FAILURE() << "the copy holds no one moment and was taken for whole";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains("changed during the copy")) << e.what();
        }
        snapshot.reset();
        EXPECT_TRUE(KeepFiles(folder_.path()).isEmpty());
    }
}

// A tool that writes the file past the keeping (the engine's own shell) is killed inside a
// transaction whose pages overflowed its cache into the file; the next read of the file rolls the
// dead transaction's journal back: the copy's own read, or a save's, which then goes on to change
// every page. What the roll-back overwrites was never committed: the copy holds the pages as the
// journal kept them, the file as it stood. The tool comes after the copy's first slice, so it
// overwrites pages the copy has read and pages it has not.
TEST_F(FileSnapshotTest, AWriterKilledInsideItsTransactionLeavesTheCopyOnlyWhatWasCommitted)
{
    struct Case
    {
        const char* name;
        bool saveRollsBack; // a save reads the file first, rolls back, and saves
    };
    for (const Case& c : {Case{"the copy rolls back", false}, Case{"a save rolls back", true}}) {
        SCOPED_TRACE(c.name);
        QByteArray moment;
        auto snapshot = Snapshot(QString::fromLatin1(c.name).replace(' ', '-'), moment);
        const QString copyFile = folder_.filePath(QStringLiteral("killed-writer.copy"));
        int slices = 0;
        bool killed = false;
        ASSERT_NO_THROW(snapshot->CopyTo(copyFile, [&](double) {
            if (++slices != 1)
                return;
            QProcess tool;
            tool.start(QStringLiteral("sqlite3"), {file_});
            ASSERT_TRUE(tool.waitForStarted());
            tool.write(".timeout 5000\n"
                       "PRAGMA cache_size = 8;\n"
                       "BEGIN;\n"
                       "UPDATE Rows SET V = V + 1000000, Pad = randomblob(600);\n"
                       "SELECT 'inside';\n");
            ASSERT_TRUE(tool.waitForReadyRead(30000));
            ASSERT_EQ(tool.readAllStandardOutput().trimmed(), "inside");
            // The pages it changed are in the file, and its journal beside it.
            ASSERT_TRUE(FileBytes(file_) != moment);
            ASSERT_TRUE(QFileInfo::exists(file_ + QStringLiteral("-journal")));
            tool.kill();
            killed = tool.waitForFinished(10000);
            if (c.saveRollsBack)
                ASSERT_NO_THROW(SaveEverywhere(1));
        }));
        ASSERT_TRUE(killed);
        EXPECT_GT(slices, 2);
        EXPECT_TRUE(FileBytes(copyFile) == moment);
        Connection opened;
        opened.OpenFile(copyFile);
        EXPECT_EQ(opened.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        EXPECT_EQ(opened.Scalar(QStringLiteral("SELECT max(V) FROM Rows")).toLongLong(), 3000);
        opened.Close();
        snapshot.reset();
        EXPECT_TRUE(KeepFiles(folder_.path()).isEmpty());
    }
}

// What a save keeps for, among the keep files beside the file: the copies whose entries are in the
// copying folder and held by their copy. A keep file with no entry is none of its business (it
// reads no folder but that one). A copy whose entry's lock is free ended without cleaning up (its
// process was killed): the save removes its keep file and its entry, and keeps nothing for it.
TEST_F(FileSnapshotTest, ASaveKeepsOnlyForCopiesAtWork)
{
    QByteArray moment;
    auto live = Snapshot(QStringLiteral("live"), moment);
    const QString copying = file_ + QStringLiteral("-copying");
    const QString liveKeep = FileSnapshot::KeepFileOf(copier_, QStringLiteral("live"));
    ASSERT_TRUE(QFileInfo::exists(copying + QStringLiteral("/live")));

    const auto keepFileOfSize = [&](const QString& tag) {
        const QString path = FileSnapshot::KeepFileOf(copier_, tag);
        QFile keep(path);
        EXPECT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("RuvoKeep");
        const qint64 size = QFileInfo(file_).size();
        keep.write(reinterpret_cast<const char*>(&size), sizeof size);
        return path;
    };
    // Left by a copy killed before its end: its entry is there, its lock free.
    const QString killedKeep = keepFileOfSize(QStringLiteral("killed"));
    QFile(copying + QStringLiteral("/killed")).open(QIODevice::WriteOnly);
    // A keep file no entry names.
    const QString strayKeep = keepFileOfSize(QStringLiteral("stray"));

    SaveEverywhere(1);
    EXPECT_GT(QFileInfo(liveKeep).size(), 16);
    EXPECT_FALSE(QFileInfo::exists(killedKeep));
    EXPECT_FALSE(QFileInfo::exists(copying + QStringLiteral("/killed")));
    EXPECT_EQ(QFileInfo(strayKeep).size(), 16);
    QFile::remove(strayKeep);

    // The live copy ended: its entry, its keep file and the copying folder are gone.
    ASSERT_NO_THROW(live->CopyTo(folder_.filePath(QStringLiteral("live.copy"))));
    EXPECT_TRUE(FileBytes(folder_.filePath(QStringLiteral("live.copy"))) == moment);
    live.reset();
    EXPECT_TRUE(KeepFiles(folder_.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copying));
}

} // namespace file_snapshot_test
