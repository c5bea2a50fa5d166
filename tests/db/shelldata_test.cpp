// The shell's data helpers: the work-table guard, serial numbers, paths and the program folder.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"
#include <QCoreApplication>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Transaction.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/data/SqlHelpers.h"
#include "shell/data/TempTableInUseGuard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ShellDataTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the company file is made in the folder it sets up.
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
    }
    // Reads the flag as it is stored; the column is joined into the SQL because a name cannot be
    // bound. It may say YES where IsTempTableInUse says free, as that one also considers whether
    // the holder is still there.
    QString Flag(const QString& column)
    {
        return cn
            ->Scalar(QStringLiteral("SELECT ") + column +
                     QStringLiteral(" FROM tbl_TempTablesInUse"))
            .toString();
    }
    std::shared_ptr<Connection> cn;
};

TEST_F(ShellDataTest, WorkTableGuardIsTakenOnceAndGivenBackOnEveryPath)
{
    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"), true); // a Read login may run reports
    {
        TempTableInUseGuard first(*cn, QStringLiteral("templedgerinuse"));
        ASSERT_TRUE(first.Taken());
        EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("YES"));
        // The first guard spelled the flag in lower case and this one is still refused, so both
        // spellings mean one flag. A different flag of the same row can be taken meanwhile.
        TempTableInUseGuard second(*otherPc, QStringLiteral("TempLedgerInUse"));
        EXPECT_FALSE(second.Taken());
        EXPECT_EQ(TempTableInUseGuard::InUseMessage(),
                  QStringLiteral("Report In Use. Please Retry..."));
        TempTableInUseGuard another(*otherPc, QStringLiteral("TempItemLedgerInUse"));
        EXPECT_TRUE(another.Taken());
    }
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("NO"));
    EXPECT_EQ(Flag(QStringLiteral("TempItemLedgerInUse")), QStringLiteral("NO"));

    try {
        // The guard is declared before the transaction. When the INSERT throws, the transaction is
        // therefore destroyed first, and the guard gives the flag back outside of it.
        TempTableInUseGuard guard(*otherPc, QStringLiteral("TempLedgerInUse"));
        ASSERT_TRUE(guard.Taken());
        Transaction fill(*otherPc);
        otherPc->Execute(QStringLiteral("INSERT INTO tbl_NoSuchWorkTable VALUES (1)"));
        fill.Commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("NO"));
    EXPECT_TRUE(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse")).Taken());
}

TEST_F(ShellDataTest, WorkTableGuardTakesOnlyRealFlagsOutsideTransactions)
{
    EXPECT_THROW(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse = 'NO'; --")), DbError);
    // A plain guard refuses to work inside a transaction, where others would not see the flag
    // until the commit and a rollback would undo it. The InFill form is for that case and in turn
    // needs an open transaction.
    cn->BeginTrans();
    EXPECT_THROW(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse")), DbError);
    cn->RollbackTrans();
}

// Taken inside the fill's transaction, the flag commits with the filled rows: another PC sees it
// once the fill commits, a fill that rolls back leaves it free, and it is given back as usual.
TEST_F(ShellDataTest, AFlagTakenInsideTheFillCommitsWithIt)
{
    using InFill = TempTableInUseGuard::InFill;
    EXPECT_THROW(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse"), InFill{}), DbError);
    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
    {
        Transaction fill(*cn);
        TempTableInUseGuard flag(*cn, QStringLiteral("TempLedgerInUse"), InFill{});
        ASSERT_TRUE(flag.Taken());
        cn->Execute(QStringLiteral("INSERT INTO tbl_TempLedger (TempTableRowNo) VALUES (1)"));
        // The flag is written but not yet committed, so another connection still reads it as free.
        EXPECT_FALSE(IsTempTableInUse(*otherPc, QStringLiteral("TempLedgerInUse")));
        fill.Commit();
        EXPECT_TRUE(IsTempTableInUse(*otherPc, QStringLiteral("TempLedgerInUse")));
        EXPECT_FALSE(TempTableInUseGuard(*otherPc, QStringLiteral("TempLedgerInUse")).Taken());
    }
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("NO"));
    {
        Transaction fill(*cn);
        TempTableInUseGuard flag(*cn, QStringLiteral("TempLedgerInUse"), InFill{});
        ASSERT_TRUE(flag.Taken());
        fill.Rollback();
        EXPECT_FALSE(IsTempTableInUse(*otherPc, QStringLiteral("TempLedgerInUse")));
    }
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("NO"));
    // The one row is from the committed fill: giving the flag back does not empty the work table.
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempLedger")).toInt(), 1);
}

TEST_F(ShellDataTest, AFlagIsFreeOnlyOnceItsHolderIsGone)
{
    // Another program on this computer takes the flag and keeps running.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The child opens its own connection, because an SQLite connection must not be carried
        // across a fork.
        auto mine = OpenCompanyFile(QStringLiteral("ABC"));
        TempTableInUseGuard guard(*mine, QStringLiteral("TempLedgerInUse"));
        const char taken = guard.Taken() ? 'Y' : 'N';
        (void)!write(ready[1], &taken, 1);
        pause(); // until it is killed, holding the flag
        _exit(0);
    }
    char taken = 0;
    // The read waits for the child's answer, so the checks below cannot run before the child has
    // tried for the flag.
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'Y');

    // Held by a live program: not ours to take, and opening the company leaves it.
    EXPECT_FALSE(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse")).Taken());
    FreeAbandonedTempTableFlags(*cn);
    EXPECT_TRUE(IsTempTableInUse(*cn, QStringLiteral("TempLedgerInUse")));

    // The program dies without giving it back: the flag is free to take, and is freed at open.
    kill(other, SIGKILL);
    // SIGKILL lets no destructor run, so the guard cannot give the flag back. Waiting for the
    // child also removes its entry from the process table; until then its process number would
    // still exist.
    waitpid(other, nullptr, 0);
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("YES"));
    EXPECT_FALSE(IsTempTableInUse(*cn, QStringLiteral("TempLedgerInUse")));
    {
        TempTableInUseGuard guard(*cn, QStringLiteral("TempLedgerInUse"));
        EXPECT_TRUE(guard.Taken());
    }
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("NO"));
    close(ready[0]);
    close(ready[1]);
}

TEST_F(ShellDataTest, OpeningFreesAbandonedFlagsAndKeepsLiveOnes)
{
    // Holders on another computer count as gone once they stop renewing their hold.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Sets a flag and writes the owner row that goes with it. TakenAt and Heartbeat get the same
    // time, so the hold was last renewed when it was taken.
    const auto hold = [&](const char* flag, const QString& host, qint64 pid, const QDateTime& at) {
        cn->Execute(QStringLiteral("UPDATE tbl_TempTablesInUse SET %1 = 'YES'")
                        .arg(QString::fromLatin1(flag)));
        cn->Execute(QStringLiteral("INSERT INTO tbl_TempTableOwners (Flag, RunId, Host, Pid, "
                                   "ProcessStart, TakenAt, Heartbeat) VALUES (?, 'run', ?, ?, "
                                   "'x', ?, ?)"),
                    {QString::fromLatin1(flag), host, pid, DbDateTime(at), DbDateTime(at)});
    };
    const QString otherPc = QStringLiteral("ANOTHER-PC");
    // For another computer the age of the heartbeat decides: 60 seconds is within the limit, 60
    // seconds past the limit is not. On this computer the process itself counts, so the third hold
    // is freed although its heartbeat is fresh.
    hold("TempLedgerInUse", otherPc, 4242, now.addSecs(-60));
    hold("TempItemLedgerInUse", otherPc, 4242,
         now.addSecs(-TempTableInUseGuard::kOtherComputerStaleSeconds - 60));
    hold("TempLoomsTakaStock", QSysInfo::machineHostName(), 999999999, now); // no such process
    cn->Execute(QStringLiteral("UPDATE tbl_TempTablesInUse SET TempLoomsTakaVariation = 'YES', "
                               "TempMultiTrialBalanceUpto = 'YES'")); // an older program's flags

    FreeAbandonedTempTableFlags(*cn);
    EXPECT_EQ(Flag(QStringLiteral("TempLedgerInUse")), QStringLiteral("YES"));
    EXPECT_EQ(Flag(QStringLiteral("TempItemLedgerInUse")), QStringLiteral("NO"));
    EXPECT_EQ(Flag(QStringLiteral("TempLoomsTakaStock")), QStringLiteral("NO"));
    // Neither this flag nor TempMultiTrialBalanceUpto has an owner row, yet this one is freed and
    // the other stays YES. A flag without an owner is thus not freed in every case.
    EXPECT_EQ(Flag(QStringLiteral("TempLoomsTakaVariation")), QStringLiteral("NO"));
    EXPECT_EQ(Flag(QStringLiteral("TempMultiTrialBalanceUpto")), QStringLiteral("YES"));
    EXPECT_EQ(
        cn->Scalar(QStringLiteral("SELECT group_concat(Flag) FROM tbl_TempTableOwners")).toString(),
        QStringLiteral("TempLedgerInUse"));
    EXPECT_FALSE(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse")).Taken());
}

TEST_F(ShellDataTest, NextNumberIsLastPlusOne)
{
    // A two-column table replaces the ledger, so the test starts without rows and can insert bare
    // numbers.
    cn->Execute(QStringLiteral("DROP TABLE IF EXISTS tbl_TrnMan"));
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TrnMan (SrNo INTEGER, Type TEXT)"));
    EXPECT_EQ(NextNumber(*cn, QStringLiteral("tbl_TrnMan"), QStringLiteral("SrNo")), 1);
    cn->Execute(QStringLiteral("INSERT INTO tbl_TrnMan VALUES (7, 'CIR'), (3, 'JOU')"));
    // The number follows the highest one, not the count of rows: 7 and 3 give 8. With the
    // condition on JOU only the 3 is looked at, which gives 4.
    EXPECT_EQ(NextNumber(*cn, QStringLiteral("tbl_TrnMan"), QStringLiteral("SrNo")), 8);
    EXPECT_EQ(NextNumber(*cn, QStringLiteral("tbl_TrnMan"), QStringLiteral("SrNo"),
                         QStringLiteral("Type = ?"), {QStringLiteral("JOU")}),
              4);
    EXPECT_THROW(NextNumber(*cn, QStringLiteral("tbl_TrnMan"), QStringLiteral("SrNo) FROM x --")),
                 DbError);
}

TEST(SystemPathTest, MatchesEachPartWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("RPTFILES/Sub")));
    QFile file(dir.path() + QStringLiteral("/RPTFILES/Sub/48.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString root = dir.path();
    struct Case
    {
        QString given;
        QString real;
    };
    // Backslashes become slashes, and each part that exists takes its spelling on disk. In the
    // first case 48.rpt is not directly in RPTFILES, so the name stays as given. In the third,
    // rptfiles is found as RPTFILES, but New does not exist, so it and x.TXT are kept as written.
    // The last case drops the doubled slash and the one at the end.
    const Case cases[] = {
        {root + QStringLiteral("\\RPTFILES\\48.rpt"), root + QStringLiteral("/RPTFILES/48.rpt")},
        {root + QStringLiteral("\\RPTFiles\\sub\\48.RPT"),
         root + QStringLiteral("/RPTFILES/Sub/48.rpt")},
        {root + QStringLiteral("\\rptfiles\\New\\x.TXT"),
         root + QStringLiteral("/RPTFILES/New/x.TXT")},
        {root + QStringLiteral("/RPTFILES//Sub/"), root + QStringLiteral("/RPTFILES/Sub")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemPath(c.given), c.real) << c.given.toStdString();
}

TEST(ProgramFolderTest, HomeComesFromTheCommandLineThenTheEnvironment)
{
    // The path is shared by the whole process, so it is put back at the end for the tests that run
    // later.
    const QString before = ProgramFolder::Path();
    // Set before the first Init, so the first two results show that the command line wins over the
    // environment.
    qputenv("RUVO_HOME", "/tmp/ruvo-env-home");
    ProgramFolder::Init(
        {QStringLiteral("ruvo"), QStringLiteral("--home"), QStringLiteral("/tmp/a/../b")});
    // The path is cleaned as well: "a/.." cancels out here, and the slash at the end of /tmp/c/
    // goes below.
    EXPECT_EQ(ProgramFolder::Path(), QStringLiteral("/tmp/b"));
    ProgramFolder::Init({QStringLiteral("ruvo"), QStringLiteral("--home=/tmp/c/")});
    EXPECT_EQ(ProgramFolder::Path(), QStringLiteral("/tmp/c"));
    ProgramFolder::Init({QStringLiteral("ruvo")});
    EXPECT_EQ(ProgramFolder::Path(), QStringLiteral("/tmp/ruvo-env-home"));
    qunsetenv("RUVO_HOME");
    ProgramFolder::Init({QStringLiteral("ruvo")});
    EXPECT_EQ(ProgramFolder::Path(), QCoreApplication::applicationDirPath());
    ProgramFolder::SetPath(before);
}

} // namespace
