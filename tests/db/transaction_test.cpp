// Transactions that cannot fail silently: a commit either commits or throws, and a transaction
// the engine rolled back by itself is noticed at every level and leaves the connection sound.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <atomic>
#include <thread>

namespace {

class TransactionTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
        // A row with Code 0 makes the engine roll the whole transaction back by itself, as a
        // full disk or an I/O error would.
        cn->Execute(
            QStringLiteral("CREATE TABLE tbl_Entry (Code INTEGER, Name TEXT);"
                           "CREATE TRIGGER trg_Lose BEFORE INSERT ON tbl_Entry WHEN NEW.Code = 0 "
                           "BEGIN SELECT RAISE(ROLLBACK, 'lost'); END;"));
    }
    void Insert(int code)
    {
        cn->Execute(QStringLiteral("INSERT INTO tbl_Entry VALUES (?, 'x')"), {code});
    }
    int Rows()
    {
        return OpenCompanyFile(QStringLiteral("ABC"))
            ->Scalar(QStringLiteral("SELECT count(*) FROM tbl_Entry"))
            .toInt();
    }
    static DbError::Kind KindOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const DbError& e) {
            return e.ErrorKind();
        }
        ADD_FAILURE() << "no error";
        return DbError::Kind::General;
    }
    std::shared_ptr<Connection> cn;
};

TEST_F(TransactionTest, CommitWithAnInnerLevelLeftOpenThrowsAndSavesNothing)
{
    {
        Transaction entry(*cn);
        Insert(1);
        cn->BeginTrans(); // a step that forgot to end its level
        Insert(2);
        EXPECT_EQ(KindOf([&] { entry.Commit(); }), DbError::Kind::NotSaved);
    }
    EXPECT_EQ(cn->TransLevel(), 0);
    EXPECT_EQ(Rows(), 0);
    // The connection is sound: the next entry is a real transaction again and commits.
    Transaction next(*cn);
    Insert(3);
    next.Commit();
    EXPECT_EQ(Rows(), 1);
}

TEST_F(TransactionTest, AnAutomaticRollbackIsNoticedAtEveryLevel)
{
    // The error is swallowed on purpose, as careless code would: nothing may then run outside
    // the lost transaction, and nothing may report the entry as saved.
    Transaction outer(*cn);
    Insert(1);
    {
        Transaction inner(*cn);
        Insert(2);
        EXPECT_EQ(KindOf([&] { Insert(0); }), DbError::Kind::NotSaved);
        EXPECT_EQ(KindOf([&] { Insert(3); }), DbError::Kind::NotSaved);
        EXPECT_EQ(KindOf([&] { cn->BeginTrans(); }), DbError::Kind::NotSaved);
        EXPECT_EQ(KindOf([&] { inner.Commit(); }), DbError::Kind::NotSaved);
    }
    EXPECT_EQ(cn->TransLevel(), 1);
    EXPECT_EQ(KindOf([&] { outer.Commit(); }), DbError::Kind::NotSaved);
    EXPECT_EQ(cn->TransLevel(), 0);
    EXPECT_EQ(Rows(), 0);

    // The numbering protection is back: a new entry takes the write lock, so another PC cannot
    // begin one at the same time.
    Transaction next(*cn);
    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
    const int timeout = Connection::BusyTimeout();
    Connection::SetBusyTimeout(100);
    auto other = std::make_shared<Connection>();
    other->OpenFile(cn->DataFile());
    EXPECT_EQ(KindOf([&] { other->BeginTrans(); }), DbError::Kind::Busy);
    Connection::SetBusyTimeout(timeout);
    Insert(4);
    next.Commit();
    EXPECT_EQ(Rows(), 1);
}

TEST_F(TransactionTest, RollbackAllEndsEveryLevel)
{
    cn->BeginTrans();
    Insert(1);
    cn->BeginTrans();
    Insert(2);
    Connection::RollbackAllConnections();
    EXPECT_EQ(cn->TransLevel(), 0);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(TransactionTest, ConcurrentSmallSavesAllSucceedWithinTheBusyTimeout)
{
    // Eight PCs saving in turn, each save a serial number drawn inside its transaction: none may
    // be starved past the timeout, and no number may be drawn twice.
    cn->Execute(QStringLiteral("CREATE TABLE tbl_Bill (SrNo INTEGER UNIQUE, Pc INTEGER)"));
    constexpr int kPcs = 8;
    constexpr int kSaves = 25;
    std::atomic<int> failures{0};
    std::vector<std::thread> pcs;
    const QString file = cn->DataFile();
    for (int pc = 0; pc < kPcs; ++pc) {
        pcs.emplace_back([&, pc] {
            Connection c;
            c.OpenFile(file);
            for (int i = 0; i < kSaves; ++i) {
                try {
                    Transaction save(c);
                    const int next =
                        c.Scalar(QStringLiteral("SELECT IFNULL(MAX(SrNo), 0) + 1 FROM tbl_Bill"))
                            .toInt();
                    c.Execute(QStringLiteral("INSERT INTO tbl_Bill VALUES (?, ?)"), {next, pc});
                    save.Commit();
                } catch (const DbError&) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& t : pcs)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT count(DISTINCT SrNo) FROM tbl_Bill")).toInt(),
              kPcs * kSaves);
}

} // namespace
