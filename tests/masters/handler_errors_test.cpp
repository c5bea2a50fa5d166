// An error inside an event handler, in the program's own event loop: a file held by another PC
// and a damaged page. The error is shown in the system's words, titled by its form, nothing is
// left half-done, and the program and its forms go on.
#include "MastersFixture.h"

#include "masters/frmGroupMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/globals/Connections.h"

#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class HandlerErrors : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        busyTimeout = Connection::BusyTimeout();
        Connection::SetBusyTimeout(200);
        Exec(QStringLiteral("insert into tbl_GroupMaster (Code, Name, Category) values "
                            "('0100', 'CAPITAL', '1003'), ('0200', 'EXPENSES', '1002')"));
    }
    void TearDown() override
    {
        Connection::SetBusyTimeout(busyTimeout);
        MastersFixture::TearDown();
    }
    // Runs `action` from the event loop, as a user's click or key arrives, until it is done.
    static void InEventLoop(const std::function<void()>& action)
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            action();
            loop.quit();
        });
        QTimer::singleShot(0, &loop, [&] { loop.quit(); }); // also when the action failed
        loop.exec();
    }
    int busyTimeout = 0;
};

TEST_F(HandlerErrors, NextWhileAnotherPcHoldsTheFileShowsInUseAndKeepsTheForm)
{
    frmGroupMaster& form = frmGroupMaster::Get();
    form.Show();
    ASSERT_EQ(form.txtCode->text(), QStringLiteral("0100"));
    auto otherPc = OtherPc();
    otherPc->Execute(QStringLiteral("BEGIN EXCLUSIVE"));

    InEventLoop([&] { QTest::mouseClick(form.cmd(4), Qt::LeftButton); });
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              QStringLiteral("The company file is in use on another computer. Please retry..."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Group Master"));
    EXPECT_EQ(boxes->Shown()[0].icon, vbCritical);
    EXPECT_TRUE(frmGroupMaster::IsLoaded());
    EXPECT_EQ(Db().TransLevel(), 0);

    // The other PC lets go: the same button works.
    otherPc->Execute(QStringLiteral("ROLLBACK"));
    InEventLoop([&] { QTest::mouseClick(form.cmd(4), Qt::LeftButton); });
    EXPECT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("0200"));
}

TEST_F(HandlerErrors, AHandlerErrorRollsBackWhatItBegan)
{
    // A handler that began a transaction and failed before ending it leaves no write lock.
    frmGroupMaster& form = frmGroupMaster::Get();
    form.Show();
    form.On(form.txtName).DblClick([&] {
        Db().BeginTrans();
        Exec(QStringLiteral("delete from tbl_GroupMaster"));
        throw DbError(QStringLiteral("Something failed."));
    });
    InEventLoop([&] { QTest::mouseDClick(form.txtName, Qt::LeftButton); });
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, QStringLiteral("Something failed."));
    EXPECT_EQ(boxes->Shown()[0].title, QStringLiteral("Group Master"));
    EXPECT_EQ(Db().TransLevel(), 0);
    EXPECT_EQ(OtherPc()->Scalar(QStringLiteral("select count(*) from tbl_GroupMaster")).toInt(),
              Count(QStringLiteral("select count(*) from tbl_GroupMaster")));
    EXPECT_GE(Count(QStringLiteral("select count(*) from tbl_GroupMaster")), 2);
}

TEST_F(HandlerErrors, AFormWhoseLoadMeetsADamagedPageIsUnloaded)
{
    // Overwrite the first page of the group table with rubbish, as a failing disk would.
    const int page = Value(QStringLiteral("select rootpage from sqlite_master where name = "
                                          "'tbl_GroupMaster'"))
                         .toInt();
    const int pageSize = Value(QStringLiteral("pragma page_size")).toInt();
    const QString file = Db().DataFile();
    CompanyConnection.reset();
    {
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::ReadWrite));
        data.seek(qint64(page - 1) * pageSize);
        data.write(QByteArray(pageSize, '\x5a'));
    }
    CompanyConnection = OpenCompanyFile(QStringLiteral("ABC"));

    InEventLoop([] { frmGroupMaster::Get().Show(); });
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].prompt.startsWith(QStringLiteral("The company file is damaged")))
        << boxes->Shown()[0].prompt.toStdString();
    ProcessEvents();
    EXPECT_FALSE(frmGroupMaster::IsLoaded());
    EXPECT_TRUE(FormHost::LoadedForms().empty());
}

} // namespace
