// A "Read" login's connection changes no file by any statement: only reads, transactions and
// the work tables with their flags get through.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "shell/data/ProgramFiles.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Checks a Read connection from both sides: one test feeds it statements that must be refused, the
// other runs statements that must succeed. Both work on a company file that SetUp builds afresh
// through a writing connection, so the tables they name exist. The refusal test also takes SHA-256
// digests of the company file and the company list before the statements and after the reader is
// released, so a change that no query would show still fails it.
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, whereas a real digest has 32 bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class ReadGuardTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        file = MakeCompanyFile(QStringLiteral("ABC"));
        auto writer = OpenCompanyFile(QStringLiteral("ABC"));
        // One business table with a single row and an index, and one work table left empty; both
        // tests count on exactly this content.
        writer->Execute(
            QStringLiteral("CREATE TABLE tbl_Party (Code INTEGER, Name TEXT);"
                           "CREATE INDEX ix_PartyName ON tbl_Party (Name);"
                           "INSERT INTO tbl_Party VALUES (1, 'A');"
                           "CREATE TABLE tbl_TempGuardTest (TempTableRowNo INTEGER, Name TEXT);"));
    }
    QString file;
};

TEST_F(ReadGuardTest, EveryStatementKindThatChangesAFileIsRefused)
{
    // The second argument, true, asks for the Read login; SetUp leaves it out to get a connection
    // that may write.
    auto reader = OpenCompanyFile(QStringLiteral("ABC"), true);
    const QString list = ProgramFolderFile(QString::fromLatin1(kCompanyListFileName));
    // Hashed once the reader is open, so only what happens from here on counts as a change.
    const QByteArray before = FileHash(file);
    const QByteArray listBefore = FileHash(list);

    const QStringList refused = {
        // business rows
        QStringLiteral("INSERT INTO tbl_Party VALUES (2, 'B')"),
        QStringLiteral("UPDATE tbl_Party SET Name = 'Z'"),
        QStringLiteral("DELETE FROM tbl_Party"),
        QStringLiteral("REPLACE INTO tbl_Party VALUES (1, 'Z')"),
        // the flags' own row and the flag table itself
        QStringLiteral("DELETE FROM tbl_TempTablesInUse"),
        QStringLiteral("INSERT INTO tbl_TempTablesInUse DEFAULT VALUES"),
        QStringLiteral("DROP TABLE tbl_TempTablesInUse"),
        QStringLiteral("ALTER TABLE tbl_TempTablesInUse ADD COLUMN X TEXT"),
        // schema of business tables
        QStringLiteral("CREATE TABLE tbl_New (A INTEGER)"),
        QStringLiteral("CREATE INDEX ix_New ON tbl_Party (Code)"),
        QStringLiteral("DROP INDEX ix_PartyName"),
        QStringLiteral("DROP TABLE tbl_Party"),
        QStringLiteral("ALTER TABLE tbl_Party ADD COLUMN X TEXT"),
        QStringLiteral("ALTER TABLE tbl_Party RENAME TO tbl_Gone"),
        QStringLiteral("CREATE VIEW qry_New AS SELECT 1"),
        QStringLiteral("CREATE TEMP TABLE tbl_New (A INTEGER)"),
        // a trigger planted for the next Write login, even on a work table
        QStringLiteral(
            "CREATE TRIGGER trg_Plant AFTER INSERT ON tbl_TempGuardTest BEGIN DELETE FROM "
            "tbl_Party; END"),
        QStringLiteral("CREATE TEMP TRIGGER trg_Temp AFTER INSERT ON main.tbl_TempGuardTest BEGIN "
                       "DELETE FROM tbl_Party; END"),
        // pragmas that set a value
        QStringLiteral("PRAGMA journal_mode = WAL"),
        QStringLiteral("PRAGMA user_version = 99"),
        QStringLiteral("PRAGMA writable_schema = 1"),
        QStringLiteral("PRAGMA application_id = 7"),
        QStringLiteral("PRAGMA optimize"),
        QStringLiteral("PRAGMA incremental_vacuum"),
        // the engine's catalogue and statistics
        QStringLiteral("ANALYZE"),
        QStringLiteral("REINDEX"),
        QStringLiteral("VACUUM"),
        // another file
        QStringLiteral("ATTACH '%1' AS list").arg(list),
        QStringLiteral("DETACH list"),
    };
    for (const QString& sql : refused) {
        try {
            reader->Execute(sql);
            // Does not stop the loop, so a single run lists every statement that was let through.
            ADD_FAILURE() << "allowed: " << sql.toStdString();
        } catch (const DbError& e) {
            // The text is compared because a bare throw proves little: DETACH list would fail
            // anyway with nothing attached under that name, but not with this message.
            EXPECT_EQ(e.Text().toStdString(),
                      "You Have Read Only Rights. Changes Cannot Be Saved...")
                << sql.toStdString() << ": " << e.what();
        }
    }
    // The catalogue is closed to every login (defensive mode), so no message of rights here.
    EXPECT_THROW(reader->Execute(QStringLiteral("UPDATE sqlite_master SET sql = 'x' WHERE name = "
                                                "'tbl_Party'")),
                 DbError);
    // Refused inside a transaction too, and the transaction still ends cleanly.
    reader->BeginTrans();
    EXPECT_THROW(reader->Execute(QStringLiteral("DELETE FROM tbl_Party")), DbError);
    reader->RollbackTrans();
    EXPECT_EQ(reader->TransLevel(), 0);

    // The reader is let go before hashing, so that anything written while it closes would show up
    // in the digests.
    reader.reset();
    EXPECT_EQ(FileHash(file), before);
    // The list is the file the ATTACH statement named.
    EXPECT_EQ(FileHash(list), listBefore);
}

// The try block wraps the whole body, so a refusal anywhere ends the test and reports the
// statement that caused it.
TEST_F(ReadGuardTest, ReadsTransactionsAndWorkTablesGetThrough)
try {
    auto reader = OpenCompanyFile(QStringLiteral("ABC"), true);
    EXPECT_EQ(reader->Scalar(QStringLiteral("SELECT Name FROM tbl_Party")).toString(),
              QStringLiteral("A"));
    EXPECT_FALSE(reader->ColumnNames(QStringLiteral("tbl_Party")).isEmpty());
    EXPECT_FALSE(reader->Scalar(QStringLiteral("PRAGMA user_version")).isNull());
    reader->Execute(QStringLiteral("SAVEPOINT a; RELEASE a"));
    reader->BeginTrans();
    reader->Execute(QStringLiteral("INSERT INTO tbl_TempGuardTest VALUES (1, 'x')"));
    reader->Execute(QStringLiteral("UPDATE tbl_TempGuardTest SET Name = 'y'"));
    // Matches no row, since the only one has number 1: the delete must be permitted, yet the row
    // stays for the last check.
    reader->Execute(QStringLiteral("DELETE FROM tbl_TempGuardTest WHERE TempTableRowNo = 2"));
    // The flag row may be updated, though inserting, deleting or altering the table is refused.
    reader->Execute(QStringLiteral("UPDATE tbl_TempTablesInUse SET TempLedgerInUse = 'NO'"));
    reader->CommitTrans();
    reader->Execute(QStringLiteral("CREATE TABLE tbl_TempScratch (A INTEGER)"));
    reader->Execute(QStringLiteral("CREATE INDEX ix_TempScratch ON tbl_TempScratch (A)"));
    // Takes its index along, which frees both names for the temporary pair below.
    reader->Execute(QStringLiteral("DROP TABLE tbl_TempScratch"));
    // A work table of this connection alone.
    reader->Execute(QStringLiteral("CREATE TEMP TABLE tbl_TempScratch (A INTEGER)"));
    // SQLite takes the schema on the index name, not on the table name after ON.
    reader->Execute(QStringLiteral("CREATE INDEX temp.ix_TempScratch ON tbl_TempScratch (A)"));
    reader->Execute(QStringLiteral("INSERT INTO temp.tbl_TempScratch VALUES (1)"));
    reader->Execute(QStringLiteral("DELETE FROM temp.tbl_TempScratch"));
    // Inserted as x, updated to y, untouched by the delete and then committed.
    EXPECT_EQ(reader->Scalar(QStringLiteral("SELECT Name FROM tbl_TempGuardTest")).toString(),
              QStringLiteral("y"));
} catch (const DbError& e) {
    FAIL() << e.what() << " in " << e.Sql().toStdString();
}

} // namespace
