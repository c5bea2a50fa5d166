// Giving a finished file its name where the file system offers only the claim of the name by an
// empty file: the claim holds the name for its placing alone, and what a killed placing left is
// removed only while it is empty and no one holds it.
#include "platform/system/FilePlacing.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace file_placing_test {

void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(FilePlacing, AClaimHeldByItsPlacingStaysAndADeadEmptyOneGoes)
{
    QTemporaryDir dir;
    const QString from = dir.filePath("A.1.Zip.run-Ab12.partial");
    const QString to = dir.filePath("A.1.Zip");
    PutFile(from, "PK archive");

    PlacingSeam& seam = PlacingSeamOfTests();
    const auto restore = qScopeGuard([&seam] { seam = PlacingSeam(); });
    seam.claimOnly = true;
    QStringList recorded;
    bool removedWhileHeld = true;
    qint64 claimedSize = -1;
    seam.claimed = [&](const QString& name) {
        claimedSize = QFileInfo(name).size();
        removedWhileHeld = RemoveDeadClaim(name);
    };
    EXPECT_EQ(PlaceUnderNewName(from, to, nullptr,
                                [&](const QString& name) {
                                    recorded << name;
                                    return true;
                                }),
              Placing::Placed);
    EXPECT_EQ(recorded, QStringList({to}));
    EXPECT_EQ(claimedSize, 0);
    EXPECT_FALSE(removedWhileHeld);
    EXPECT_EQ(Bytes(to), "PK archive");
    EXPECT_FALSE(QFileInfo::exists(from));

    // A name taken is left as it is; a claim that cannot be recorded is not made.
    PutFile(from, "PK second");
    EXPECT_EQ(PlaceUnderNewName(from, to), Placing::NameTaken);
    EXPECT_EQ(PlaceUnderNewName(from, dir.filePath("A.2.Zip"), nullptr,
                                [](const QString&) { return false; }),
              Placing::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("A.2.Zip")));

    // Left behind: an empty claim goes, a file with anything in it stays.
    PutFile(dir.filePath("A.3.Zip"), "");
    EXPECT_TRUE(RemoveDeadClaim(dir.filePath("A.3.Zip")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("A.3.Zip")));
    EXPECT_FALSE(RemoveDeadClaim(to));
    EXPECT_EQ(Bytes(to), "PK archive");
    EXPECT_FALSE(RemoveDeadClaim(dir.filePath("A.4.Zip")));
}

} // namespace file_placing_test
