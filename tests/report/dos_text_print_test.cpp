// The character-printer text writer, byte for byte: print tabs, fixed fields, page breaks, and
// the viewer step.
#include "platform/system/ExternalProgram.h"
#include "platform/system/ProgramFolder.h"
#include "shell/reporting/DosPrintViewer.h"
#include "shell/reporting/DosTextPrint.h"
#include "support/BoxScript.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the text a character printer would receive and the step that opens it in a viewer. The
// writer tests open a writer on a temporary folder, print through it and compare the exact bytes,
// either from the closed file or from the writer's buffer; expected lines are joined with CR LF,
// and control characters stay single bytes in Latin-1. The viewer tests put a recording function
// in place of the program runner, so no program starts and the call itself can be examined. That
// runner is shared state, which each of them puts back.
QByteArray Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

TEST(DosTextPrint, TabsFieldsAndControlBytes)
{
    QTemporaryDir dir;
    DosTextPrint w;
    w.Open(dir.path());
    // A tab to a column already written goes on at that column of the next line.
    w.Tab(3).Text("ab").Tab(5).Text("c").Tab(5).Text("d").EndLine();
    // Amounts right-aligned in their fields; one wider than its field is written whole.
    w.Text("|")
        .Tab(5)
        .Amount(5, 12)
        .Amount(-1234.5, 9)
        .Tab(30)
        .Amount(1234567890.0, 12)
        .Text("|")
        .EndLine();
    // The control byte takes up a column: 0x0f stands in column 1, so Tab(4) adds two blanks, not
    // three, before the X.
    w.Control(15).Tab(4).Text("X").Control(18).EndLine();
    // Column 1 is already written when Tab(1) comes, so y moves to the next line.
    w.Text("x").Tab(1).Text("y").EndLine();
    QString error;
    ASSERT_TRUE(w.Close(&error)) << error.toStdString();
    QFile f(dir.filePath("1.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In the amount line, Tab(5) leaves three blanks after the bar and 5.00 is padded to 12
    // places. 1234567890.00 has 13 characters, one more than its field, and pushes the closing bar
    // along.
    EXPECT_EQ(f.readAll(), QByteArray("  abc\r\n"
                                      "    d\r\n"
                                      "|           5.00 -1234.50    1234567890.00|\r\n"
                                      "\x0f  X\x12\r\n"
                                      "x\r\n"
                                      "y\r\n"));
}

TEST(DosTextPrint, FullPageEndsWithRuleAndFormFeedThenTheHeader)
{
    QTemporaryDir dir;
    DosTextPrint w;
    w.Open(dir.path());
    // The header function prints through the same writer, and PageNo already gives the new page
    // when it runs.
    w.SetPageHeader([&] {
        w.PrintLine("Page " + QString::number(w.PageNo()));
        w.PrintRule(5);
    });
    // The header function runs at page breaks, not for the first page, so the test prints that
    // heading itself.
    w.PrintLine("Page 1");
    w.PrintRule(5);
    QStringList expected = {"Page 1", "-----"};
    for (int i = 1; i <= 60; ++i) {
        w.PrintLine(QStringLiteral("L%1").arg(i));
        // Two heading lines and L1 to L57 make 59 lines; the rule is the 60th, so the break comes
        // before L58.
        if (i == 58)
            expected << QString(79, '-') << "\x0c"
                     << "Page 2"
                     << "-----";
        expected << QStringLiteral("L%1").arg(i);
    }
    // Page 2 holds its two heading lines and L58, L59 and L60.
    EXPECT_EQ(w.LineNo(), 5);
    // A forced break counts one line that is not written.
    w.ForcePageBreak();
    expected << QString(79, '-') << "\x0c"
             << "Page 3"
             << "-----";
    // Two heading lines plus the one that is counted but not written.
    EXPECT_EQ(w.LineNo(), 3);
    EXPECT_EQ(w.PageNo(), 3);
    w.PrintLine("after");
    expected << "after";
    EXPECT_EQ(w.Bytes(), Lines(expected));
}

TEST(DosTextPrint, InvoicePagesEndWithTheFormFeedAlone)
{
    QTemporaryDir dir;
    // With these options the form feed comes after 59 lines and no rule is drawn, so the 60th x
    // opens the second page.
    DosTextPrint w(DosTextPrint::Options{0, 59});
    w.Open(dir.path());
    QStringList expected;
    for (int i = 1; i <= 60; ++i) {
        w.PrintLine("x");
        if (i == 60)
            expected << "\x0c";
        expected << "x";
    }
    EXPECT_EQ(w.Bytes(), Lines(expected));
}

TEST(DosTextPrint, FileNumbersAndHeadingColumns)
{
    QTemporaryDir dir;
    {
        DosTextPrint first, second;
        first.Open(dir.path());
        second.Open(dir.path());
        EXPECT_EQ(first.FileName(), QStringLiteral("1.TXT"));
        EXPECT_EQ(second.FileName(), QStringLiteral("2.TXT"));
        EXPECT_EQ(second.FilePath(), QDir(dir.path()).filePath("2.TXT"));
        // Closing the first writer frees its number while the second still holds 2, so the third
        // gets 1.TXT again.
        ASSERT_TRUE(first.Close());
        DosTextPrint third;
        third.Open(dir.path());
        EXPECT_EQ(third.FileName(), QStringLiteral("1.TXT"));
    }
    EXPECT_EQ(DoubleWidthColumn(79, 20), 10);
    EXPECT_EQ(DoubleWidthColumn(79, 21), 9);
    // Forty double-width characters need 80 columns, more than the 79 there are, and the result
    // stays at column 1.
    EXPECT_EQ(DoubleWidthColumn(79, 40), 1);
    EXPECT_EQ(CentredColumn(79, 20), 30); // 29.5 goes to the even 30
    EXPECT_EQ(CentredColumn(79, 18), 30); // 30.5 goes to the even 30
    // (135 - 10) / 2 is 62.5, and the half goes to the even 62.
    EXPECT_EQ(CentredColumn(135, 10), 62);
    // A positive number keeps a blank where the minus sign would stand, and both forms end with a
    // blank.
    EXPECT_EQ(PrintedNumber(2), QStringLiteral(" 2 "));
    EXPECT_EQ(PrintedNumber(-3), QStringLiteral("-3 "));
}

// Adds nothing to the program folder fixture; it gives the viewer tests a suite name of their own.
class DosPrintViewerTest : public ProgramFolderFixture
{
};

TEST_F(DosPrintViewerTest, CopiesTheViewerIntoTheCompanyFolderAndStartsIt)
{
    const QString company = HomeFile("Co1");
    QDir().mkpath(company);
    std::vector<ProgramCall> started;
    // The function holds a reference to the local list, so the old runner must be back before the
    // test ends.
    const auto oldRunner = SetProgramRunner([&](const ProgramCall& call) {
        started.push_back(call);
        return ProgramResult{true, false, -1};
    });
    // The first half needs the viewer to be absent: the user gets a message and nothing is
    // started.
    QFile::remove(HomeFile("Browse.com"));
    {
        BoxScript boxes;
        EXPECT_FALSE(ShowDosPrintFile(company, "1.TXT"));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].prompt,
                  QStringLiteral("(Browse.com) which is required is not present..."));
        EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Reports"));
        EXPECT_EQ(boxes.Shown()[0].icon, vbCritical);
    }
    EXPECT_TRUE(started.empty());

    QFile viewer(HomeFile("Browse.com"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write("viewer");
    // Closing writes the buffered bytes to disk, so the copy made next is complete.
    viewer.close();
    EXPECT_TRUE(ShowDosPrintFile(company, "1.TXT"));
    const QString local = QDir(company).filePath("Browse.com");
    EXPECT_TRUE(QFile::exists(local));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, local);
    EXPECT_EQ(started[0].arguments, QStringList{"1.TXT"});
    // The argument is a bare file name, so the viewer finds 1.TXT only when started in the company
    // folder.
    EXPECT_EQ(started[0].workingFolder, company);
    EXPECT_EQ(started[0].windowStyle, vbMaximizedFocus);
    SetProgramRunner(oldRunner);
}

// A program folder without its own viewer (`--home DIR`) takes the one installed beside the
// program.
TEST_F(DosPrintViewerTest, TakesTheViewerBesideTheProgramWhenTheFolderHasNone)
{
    const QString company = HomeFile("Co1");
    QDir().mkpath(company);
    QFile::remove(HomeFile("Browse.com"));
    QTemporaryDir installed;
    QFile viewer(QDir(installed.path()).filePath("Browse.com"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write("installed viewer");
    viewer.close();
    // The installed path outlives the test, so it is kept here and restored before the first
    // ASSERT that could leave early.
    const QString previous = ProgramFolder::InstalledPath();
    ProgramFolder::SetInstalledPath(installed.path());
    std::vector<ProgramCall> started;
    const auto oldRunner = SetProgramRunner([&](const ProgramCall& call) {
        started.push_back(call);
        return ProgramResult{true, false, -1};
    });
    EXPECT_TRUE(ShowDosPrintFile(company, "1.TXT"));
    SetProgramRunner(oldRunner);
    ProgramFolder::SetInstalledPath(previous);
    ASSERT_EQ(started.size(), 1u);
    QFile local(QDir(company).filePath("Browse.com"));
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_EQ(local.readAll(), QByteArray("installed viewer"));
    // The installed viewer goes straight to the company folder; the program folder is not given a
    // copy.
    EXPECT_FALSE(QFile::exists(HomeFile("Browse.com")));
}

} // namespace
