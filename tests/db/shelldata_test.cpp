// The shell's data helpers: the work-table guard, serial numbers, paths and the program folder.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"
#include <QCoreApplication>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"
#include "shell/data/SqlHelpers.h"
#include "shell/data/TempTableInUseGuard.h"

#include <QDir>
#include <QFile>

namespace {

class ShellDataTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
    }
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
    cn->BeginTrans();
    EXPECT_THROW(TempTableInUseGuard(*cn, QStringLiteral("TempLedgerInUse")), DbError);
    cn->RollbackTrans();
}

TEST_F(ShellDataTest, OpeningResetsEveryFlagButTheMultiCompanyTrialBalance)
{
    cn->Execute(
        QStringLiteral("UPDATE tbl_TempTablesInUse SET TempLedgerInUse = 'YES', "
                       "TempLoomsTakaVariation = 'YES', TempMultiTrialBalanceUpto = 'YES'"));
    EXPECT_TRUE(IsTempTableInUse(*cn, QStringLiteral("TempLedgerInUse")));
    ResetTempTableFlags(*cn);
    EXPECT_FALSE(IsTempTableInUse(*cn, QStringLiteral("TempLedgerInUse")));
    EXPECT_EQ(Flag(QStringLiteral("TempLoomsTakaVariation")), QStringLiteral("NO"));
    EXPECT_EQ(Flag(QStringLiteral("TempMultiTrialBalanceUpto")), QStringLiteral("YES"));
}

TEST_F(ShellDataTest, NextNumberIsLastPlusOne)
{
    cn->Execute(QStringLiteral("DROP TABLE IF EXISTS tbl_TrnMan"));
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TrnMan (SrNo INTEGER, Type TEXT)"));
    EXPECT_EQ(NextNumber(*cn, QStringLiteral("tbl_TrnMan"), QStringLiteral("SrNo")), 1);
    cn->Execute(QStringLiteral("INSERT INTO tbl_TrnMan VALUES (7, 'CIR'), (3, 'JOU')"));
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
    const QString before = ProgramFolder::Path();
    qputenv("RUVO_HOME", "/tmp/ruvo-env-home");
    ProgramFolder::Init(
        {QStringLiteral("ruvo"), QStringLiteral("--home"), QStringLiteral("/tmp/a/../b")});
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
