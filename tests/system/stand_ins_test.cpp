// The stand-ins for what the program got from the system: data sources, external programs,
// archives, and the viewer's reading of character-printer files.
#include "platform/system/Archive.h"
#include "platform/system/ExternalProgram.h"
#include "platform/system/OdbcIni.h"
#include "platform/textview/PrinterText.h"
#include "platform/textview/TextViewer.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/ProgramRecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Opening for writing empties a file that exists, so a test can call this again to replace the
// contents. A failed ASSERT leaves only this helper; the calling test is marked failed but runs
// on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(OdbcIni, WritesEachSourceOnceWithItsKeys)
{
    QTemporaryDir folder;
    OdbcIni ini(folder.path());
    ASSERT_TRUE(ini.WriteDataSource("DAVAVORADID", ""));
    ASSERT_TRUE(ini.WriteDataSource("  ABC ", folder.filePath("ABC/DATA.Ruvo")));
    // Names are trimmed and compared without regard to case: "  ABC " and "abc" are one source,
    // listed once as "ABC".
    ASSERT_TRUE(ini.WriteDataSource("abc", folder.filePath("ABC/DATA.Ruvo")));

    EXPECT_EQ(ini.DataSourceNames(), (QStringList{"DAVAVORADID", "ABC"}));
    EXPECT_EQ(ini.Dbq("DAVAVORADID"), "");
    EXPECT_EQ(ini.Dbq("ABC"), folder.filePath("ABC/DATA.Ruvo"));
    EXPECT_EQ(ini.Value("ABC", "DriverId"), "25");
    EXPECT_EQ(ini.Value("ABC", "FIL"), "MS Access;");
    EXPECT_EQ(ini.Value("ABC\\Engines\\Jet", "MaxBufferSize"), "2048");
    EXPECT_EQ(ini.Value("ODBC Data Sources", "ABC"), "Microsoft Access Driver (*.mdb)");

    // Keys written by hand survive a rewrite.
    QFile file(ini.FilePath());
    // Each hand edit closes the file before `ini` is used again, as QFile may still hold the bytes
    // in its buffer.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[Other]\nKey=kept\n");
    file.close();
    ASSERT_TRUE(ini.WriteDataSource("ABC", "x"));
    EXPECT_EQ(ini.Value("Other", "Key"), "kept");

    // A source registered again as it stands (every start does so) leaves the file as it is: a
    // note, which a rewrite would drop, stays.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("; a note\n");
    file.close();
    // Both sources are repeated with the values they hold by now: "x" from the rewrite above and
    // the empty path from the first call.
    EXPECT_TRUE(ini.WriteDataSource("ABC", "x"));
    EXPECT_TRUE(ini.WriteDataSource("DAVAVORADID", ""));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("; a note\n"));
    file.close();
    EXPECT_TRUE(ini.WriteDataSource("ABC", "y")); // a change is written
    EXPECT_EQ(ini.Dbq("ABC"), "y");
}

TEST(ExternalProgram, TestsRecordTheCallsAndAMissingProgramSaysSo)
{
    QTemporaryDir folder;
    // An empty file is enough: the recorder takes the call in place of a real start, but the
    // program still has to exist.
    WriteFile(folder.filePath("Browse.com"), "");
    ProgramRecorder programs;
    BoxScript boxes;

    const ProgramResult shown =
        RunProgram({folder.filePath("Browse.com"), {"12.TXT"}, folder.path(), vbMaximizedFocus, 0});
    EXPECT_TRUE(shown.started);
    // ASSERT rather than EXPECT, since the next lines index the first call and would read past the
    // end of an empty list.
    ASSERT_EQ(programs.Calls().size(), 1u);
    EXPECT_EQ(programs.Calls()[0].arguments, QStringList{"12.TXT"});
    EXPECT_EQ(programs.Calls()[0].windowStyle, vbMaximizedFocus);

    // calc.exe was never created, so no second call is recorded, and the box names the file
    // without its folder.
    const ProgramResult missing =
        RunProgram({folder.filePath("calc.exe"), {}, {}, vbNormalFocus, 0});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(programs.Calls().size(), 1u);
    EXPECT_EQ(boxes.Prompts(), QStringList{"(calc.exe) which is required is not present."});
}

TEST(ExternalProgram, ABoundedWaitEndsAHungProgram)
{
    QTemporaryDir folder;
    const QString script = folder.filePath("slow.sh");
    // No recorder is in scope here, so the script really runs. Its exit code is 3 because a result
    // left at 0 would then not pass.
    WriteFile(script, "#!/bin/sh\nexit 3\n");
    // The script needs the execute right to start and the write right to be replaced below;
    // rewriting its contents keeps both.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ProgramResult quick = RunProgram({script, {}, folder.path(), vbHide, 10000});
    EXPECT_TRUE(quick.finished);
    EXPECT_EQ(quick.exitCode, 3);

    WriteFile(script, "#!/bin/sh\nsleep 30\n");
    // The script sleeps 30 seconds against a wait of 200 milliseconds, so the call comes back with
    // the program started but not finished.
    const ProgramResult hung = RunProgram({script, {}, folder.path(), vbHide, 200});
    EXPECT_TRUE(hung.started);
    EXPECT_FALSE(hung.finished);
}

TEST(Archive, PacksTheFolderButTheArchiver)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("ABC"), QByteArray(5000, 'x'));
    WriteFile(folder.filePath("PKZIP.EXE"), "tool");
    const QString zip = folder.filePath("Backup.Zip");
    QString error;
    // The archive is written into the very folder it packs, yet the list below holds only ABC: the
    // archive leaves itself out, and "pkzip.exe" excludes PKZIP.EXE whatever the case.
    ASSERT_TRUE(ZipFolder(folder.path(), zip, {"pkzip.exe"}, &error)) << error.toStdString();
    EXPECT_EQ(ZipEntryNames(zip), QStringList{"ABC"});
    EXPECT_GT(QFileInfo(zip).size(), 0);

    // The system's own unzip reads it back whole.
    QProcess unzip;
    unzip.start("unzip", {"-p", zip, "ABC"});
    // Where unzip is not installed the process does not start, and this check is skipped rather
    // than failed.
    if (unzip.waitForStarted()) {
        unzip.waitForFinished();
        EXPECT_EQ(unzip.readAllStandardOutput(), QByteArray(5000, 'x'));
    }

    EXPECT_FALSE(WriteZip(zip, {{folder.filePath("gone"), "gone"}}, &error));
    EXPECT_TRUE(error.contains("gone"));
}

// Files of every kind come back from the archive byte for byte, each entry deflated and its CRC
// the one its reader checks: none, a few bytes, and one of several megabytes that mixes what
// compresses with what does not.
TEST(Archive, EveryEntryUnpacksToTheBytesPacked)
{
    QTemporaryDir folder;
    QByteArray large;
    // Each block is 2048 bytes of one letter and 2048 of scattered values, so 700 blocks make
    // 2,867,200 bytes. The largest product sum is about 220 million, well inside an int.
    for (int block = 0; block < 700; ++block) {
        large += QByteArray(2048, char('a' + block % 26));
        for (int i = 0; i < 2048; ++i)
            large += char((block * 7919 + i * 104729) >> 3);
    }
    const QList<std::pair<QString, QByteArray>> files = {
        {"EMPTY", QByteArray()}, {"SMALL", "ledger"}, {"LARGE", large}};
    std::vector<ZipEntry> entries;
    for (const auto& [name, bytes] : files) {
        WriteFile(folder.filePath(name), bytes);
        entries.push_back({folder.filePath(name), name});
    }
    const QString zip = folder.filePath("All.Zip");
    QString error;
    ASSERT_TRUE(WriteZip(zip, entries, &error)) << error.toStdString();
    EXPECT_LT(QFileInfo(zip).size(), large.size());

    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    ASSERT_TRUE(archive) << code;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        zip_stat_t stat;
        ASSERT_EQ(zip_stat(archive, name.toUtf8().constData(), 0, &stat), 0);
        EXPECT_EQ(stat.size, zip_uint64_t(bytes.size()));
        // The empty and the six-byte file must be deflated as well, not merely stored.
        EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
        zip_file_t* entry = zip_fopen(archive, name.toUtf8().constData(), 0);
        ASSERT_TRUE(entry);
        // One byte more than expected is asked for, so an entry that is too long shows in `n`, and
        // the read reaches the entry's end, where libzip compares the CRC.
        QByteArray read(bytes.size() + 1, '\0');
        const zip_int64_t n = zip_fread(entry, read.data(), zip_uint64_t(read.size()));
        EXPECT_EQ(zip_fclose(entry), 0); // 0: the CRC matched
        EXPECT_TRUE(n == bytes.size() && read.left(int(n)) == bytes);
    }
    zip_close(archive);
}

// A file is packed a slice at a time into its entry's one deflated stream. Whatever the slice's
// size against the file's (one byte over, an exact multiple, a byte a slice) and whatever its
// bytes deflate to (runs of one byte, text, bytes that do not compress), each slice's stream ends
// where the next one's goes on, and the entry unpacks to the file with its CRC.
TEST(Archive, AFileInManySlicesIsOneStreamThatUnpacksWhole)
{
    QTemporaryDir folder;
    QByteArray text;
    for (int row = 0; text.size() < 300000; ++row)
        text += QStringLiteral("%1,JOUR,2011-04-01,%2,%3.00\n")
                    .arg(row)
                    .arg(row * 7919 % 2000)
                    .arg(row * 104729 % 100000)
                    .toLatin1();
    QByteArray noise(200000, '\0');
    // A fixed seed gives the same noise on every run. The unsigned product wraps by definition,
    // and the top byte is taken because the low bits of such a generator repeat after a short
    // cycle.
    quint32 seed = 12345;
    for (char& byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 24);
    }
    const QByteArray mixed = text.left(70000) + noise.left(50000) + QByteArray(60000, 'z') + text;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        size_t sliceBytes;
    };
    // The sizes put the last slice in different states: 100,000 bytes by 777 leave 544 for a 129th
    // slice, 40,000 by 8000 make five full ones with nothing over, and `mixed` by its size less
    // one leaves a single byte.
    const Case cases[] = {{"text in slices of 4099", text, 4099},
                          {"text in slices of 64 KB", text, 65536},
                          {"noise in slices of 10,000", noise, 10000},
                          {"one byte in runs", QByteArray(100000, 'a'), 777},
                          {"mixed in slices of 1000", mixed, 1000},
                          {"mixed one byte over a slice", mixed, size_t(mixed.size() - 1)},
                          {"text an exact multiple", text.left(40000), 8000},
                          {"a byte a slice", text.left(3000), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.filePath("DATA"), c.bytes);
        SetArchiveSliceBytesForTests(c.sliceBytes);
        const QString zip = folder.filePath("Sliced.Zip");
        QString error;
        const bool written = WriteZip(zip, {{folder.filePath("DATA"), "DATA"}}, &error);
        // The slice size is shared by the whole program, so it is put back before the ASSERT,
        // which on failure leaves the test and would hand a tiny slice to the tests after it.
        SetArchiveSliceBytesForTests(4 << 20);
        ASSERT_TRUE(written) << error.toStdString();
        int code = 0;
        zip_t* archive =
            zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        ASSERT_TRUE(archive) << code;
        zip_file_t* entry = zip_fopen(archive, "DATA", 0);
        ASSERT_TRUE(entry);
        QByteArray read(c.bytes.size() + 1, '\0');
        const zip_int64_t n = zip_fread(entry, read.data(), zip_uint64_t(read.size()));
        EXPECT_EQ(zip_fclose(entry), 0); // 0: the CRC matched
        EXPECT_TRUE(n == c.bytes.size() && read.left(int(n)) == c.bytes) << n;
        zip_close(archive);
    }
}

TEST(TextView, PagesSplitAtFormFeedsWithoutPrinterBytes)
{
    // The literal is split after "\x01" because a hex escape takes every hex digit that follows,
    // and the B of "BIG" is one.
    const char raw[] = "\x1b@\x0f"
                       "LEDGER\r\n-----\r\n\x12\x0c"
                       "\x0e"
                       "PAGE 2\x14\r\n\x1bW\x01"
                       "BIG\x1bW\x00\r\n\x0c";
    // The size comes from the array, less its closing zero: the data has a zero byte of its own
    // after the last "W", where a length found by searching for the end would stop.
    const QByteArray file(raw, sizeof raw - 1);
    const QStringList pages = PrinterPages(file);
    // The form feed at the very end closes the second page and opens no empty third one, though an
    // empty file still counts as one page.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], "LEDGER\n-----\n");
    // The byte after "\x1bW" belongs to the command and goes with it, so neither the 1 nor the 0
    // is left around "BIG".
    EXPECT_EQ(pages[1], "PAGE 2\nBIG\n");
    EXPECT_EQ(PrinterPages("").size(), 1);
}

TEST(TextView, ViewerTurnsPagesFromTheKeyboard)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("12.TXT"), "one\x0ctwo\x0cthree");
    TextViewer viewer;
    ASSERT_TRUE(viewer.Open(folder.filePath("12.TXT")));
    viewer.show();
    // The key presses below name no widget, so the viewer must be active and hold the focus before
    // they are sent.
    Activate(viewer);
    viewer.setFocus();
    EXPECT_EQ(viewer.PageCount(), 3);
    EXPECT_EQ(viewer.PageText(), "one");
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageDown);
    // Two presses already reach the third page; this one checks that the viewer stays on the last
    // page.
    Press(Qt::Key_PageDown);
    EXPECT_EQ(viewer.CurrentPage(), 3);
    EXPECT_EQ(viewer.PageText(), "three");
    Press(Qt::Key_PageUp);
    EXPECT_EQ(viewer.PageText(), "two");
    EXPECT_FALSE(viewer.Open(folder.filePath("missing.TXT")));
}

} // namespace
