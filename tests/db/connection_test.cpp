// Opening data files by the system's connect strings, statements and transactions.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Each test starts with a company file ABC, an open connection to it in cn and an extra table
// tbl_Party. Tests that need "another PC" open a second connection to the same file.
class ConnectionTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
        // Many tests insert without naming columns, so the order Code, Name, OpBal must stay.
        // NOCASE makes names compare as they do in the tables of the schema.
        cn->Execute(
            QStringLiteral("CREATE TABLE tbl_Party (Code INTEGER, Name TEXT COLLATE NOCASE, "
                           "OpBal REAL)"));
    }
    int Count(const QString& table)
    {
        // The text is joined into the statement as it is, so a caller may add a condition, as in
        // "tbl_Party WHERE OpBal = 10".
        return cn->Scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }
    std::shared_ptr<Connection> cn;
};

// A function whose own statement calls a function: each call keeps its own arguments.
Connection* g_nested = nullptr;

QVariant TimesTen(const QVariantList& arguments)
{
    return arguments.value(0).toLongLong() * 10;
}

// The inner statement runs between taking the call and reading the arguments for the sum. If both
// calls shared one argument list, the sum would be wrong. g_nested has to point to an open
// connection first.
QVariant SumWithInnerCall(const QVariantList& arguments)
{
    const qlonglong inner =
        g_nested->Scalar(QStringLiteral("SELECT TestTimesTen(?)"), {arguments.value(0)})
            .toLongLong();
    return arguments.value(0).toLongLong() + arguments.value(1).toLongLong() + inner;
}

// The constants exist only to run the registration while the program loads, so both functions are
// known before SetUp opens a connection. The number is the count of arguments.
const bool kTimesTen = RegisterSqlFunction("TestTimesTen", 1, &TimesTen);
const bool kSumWithInnerCall = RegisterSqlFunction("TestSumWithInnerCall", 2, &SumWithInnerCall);

// Runs f at once and gives back the text of its DbError, or "(no error)" if it ends normally.
// Other exceptions pass through and fail the test.
QString Expect(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError& e) {
        return e.Text();
    }
    return QStringLiteral("(no error)");
}

TEST_F(ConnectionTest, OpensBothConnectStringFormsWithWindowsStylePaths)
{
    // The system builds "<program folder>\abc\Data.RUvo": any case, backslashes.
    const QString file = Home() + QStringLiteral("\\abc\\Data.RUvo");
    const QString password = AppSettings::DbPassword();
    // The third string has lower-case keywords and no driver part, so keywords must be read
    // without regard to case.
    for (const QString& connect : {OdbcConnectString(QStringLiteral("ABC"), file, password),
                                   JetConnectString(file, password),
                                   QStringLiteral("dsn=ABC;dbq=%1;pwd=%2;").arg(file, password)}) {
        Connection c;
        c.Open(connect);
        EXPECT_TRUE(c.IsOpen());
        // The path comes back with the spelling it has on disk, not the one in the connect string.
        EXPECT_EQ(c.DataFile(), HomeFile(QStringLiteral("ABC/DATA.Ruvo")));
        // The row proves that the existing file was opened and not a new empty one.
        EXPECT_EQ(c.Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempTablesInUse")).toInt(), 1);
    }
}

TEST_F(ConnectionTest, RefusesMissingFileWrongPasswordAndForeignFile)
{
    const QString password = AppSettings::DbPassword();
    const QString missing = Home() + QStringLiteral("\\XYZ\\DATA.Ruvo");
    // One object takes all the failed openings, so a failure must also leave it fit for the next
    // try.
    Connection c;
    EXPECT_TRUE(Expect([&] {
                    c.Open(JetConnectString(missing, password));
                }).startsWith(QStringLiteral("Could not find file")));
    // SQLite can create a missing file on opening; a mistyped folder must not gain an empty
    // company.
    EXPECT_FALSE(QFile::exists(HomeFile(QStringLiteral("XYZ/DATA.Ruvo"))));

    const QString file = HomeFile(QStringLiteral("ABC/DATA.Ruvo"));
    EXPECT_EQ(Expect([&] { c.Open(JetConnectString(file, password + QLatin1Char('x'))); }),
              QStringLiteral("Not a valid password."));
    // A connect string without a password is refused like one with a wrong password.
    EXPECT_EQ(Expect([&] { c.Open(QStringLiteral("DSN=ABC;DBQ=%1;UID=admin;").arg(file)); }),
              QStringLiteral("Not a valid password."));
    EXPECT_FALSE(c.IsOpen());

    QFile text(HomeFile(QStringLiteral("notes.Ruvo")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    EXPECT_TRUE(Expect([&] {
                    c.Open(JetConnectString(text.fileName(), password));
                }).startsWith(QStringLiteral("Unrecognized database format")));
}

TEST_F(ConnectionTest, OpeningTellsABusyFileFromADamagedOne)
{
    const QString password = AppSettings::DbPassword();
    const QString file = HomeFile(QStringLiteral("ABC/DATA.Ruvo"));
    const int timeout = Connection::BusyTimeout();
    // The waiting time holds for all connections, so the old value is kept and put back at the
    // end.
    Connection::SetBusyTimeout(200);
    // An opening that succeeds returns General, so it can be taken neither for a busy file nor for
    // a damaged one.
    const auto failure = [&](const QString& path) -> std::pair<DbError::Kind, QString> {
        try {
            Connection c;
            c.Open(JetConnectString(path, password));
        } catch (const DbError& e) {
            return {e.ErrorKind(), e.Text()};
        }
        return {DbError::Kind::General, QStringLiteral("(no error)")};
    };

    // Another PC in the middle of writing: the file waits, then says it is in use.
    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
    // An exclusive lock shuts out readers as well. A reserved lock would let the opening through,
    // as the test of the large fill shows.
    otherPc->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const auto busy = failure(file);
    otherPc->Execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(busy.first, DbError::Kind::Busy);
    EXPECT_EQ(busy.second,
              QStringLiteral("The company file is in use on another computer. Please retry..."));

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The three files have no bytes, plain text, and a correct SQLite signature followed by
    // nonsense. The signature is 15 characters and a zero byte; the zero is added apart because a
    // literal would end there.
    const QList<Case> notData = {{"empty.Ruvo", QByteArray()},
                                 {"text.Ruvo", QByteArray(4096, 'x')},
                                 {"header.Ruvo", QByteArray("SQLite format 3") + QByteArray(1, 0) +
                                                     QByteArray(200, '\xff')}};
    for (const Case& c : notData) {
        QFile out(HomeFile(QString::fromLatin1(c.name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        const auto result = failure(out.fileName());
        EXPECT_EQ(result.first, DbError::Kind::Damaged) << c.name;
        EXPECT_TRUE(result.second.startsWith(QStringLiteral("Unrecognized database format")))
            << c.name << ": " << result.second.toStdString();
        // Opening must not turn the file into a database: the sizes stay 0, 4096 and 216 bytes.
        EXPECT_EQ(QFileInfo(out.fileName()).size(), c.bytes.size()) << c.name;
    }
    Connection::SetBusyTimeout(timeout);
}

// A query that fails for a fault of the program says the file could not be read; only a write
// says its entry was not saved.
TEST_F(ConnectionTest, AFailedReadIsNotToldAsAnEntryNotSaved)
{
    // The four statements fail for the same reason, an unknown column. WITH can lead into a SELECT
    // or an INSERT, so the first word alone does not tell a read from a write.
    const QString read =
        QStringLiteral("The company file could not be read because of an error in the program. "
                       "Nothing was changed.");
    const QString written = QStringLiteral("The company file could not be read or written because "
                                           "of an error in the program. The entry was not saved.");
    // statement, what the user is told
    const std::vector<std::pair<QString, QString>> cases = {
        {"SELECT NoSuchColumn FROM tbl_Party", read},
        {"WITH p AS (SELECT NoSuchColumn FROM tbl_Party) SELECT * FROM p", read},
        {"UPDATE tbl_Party SET NoSuchColumn = 1", written},
        {"WITH p AS (SELECT 1 AS x) INSERT INTO tbl_Party (NoSuchColumn) SELECT x FROM p", written},
    };
    // A C++17 lambda cannot capture a structured binding directly, hence the copy made by sql =
    // sql.
    for (const auto& [sql, told] : cases)
        EXPECT_EQ(Expect([&, sql = sql] { cn->Execute(sql); }), told) << sql.toStdString();
}

// A large fill (some 13 MB of work-table rows, far more than SQLite's default page cache) keeps to
// its reserved lock until it commits: another PC opens the file and reads while it runs.
TEST_F(ConnectionTest, AnotherPcReadsWhileALargeFillRuns)
{
    const int timeout = Connection::BusyTimeout();
    Connection::SetBusyTimeout(200);
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TempFill (RowNo INTEGER, Line TEXT)"));
    // This row is stored before the transaction begins, so the other connection has something
    // committed to find.
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'CASH', 0)"));
    {
        Transaction fill(*cn);
        // n counts from 1 to 60000 and printf pads each number to 200 digits, which makes about 12
        // MB of text. If pages went to the file before the commit, the lock would have to become
        // exclusive and the other PC would be told that the file is in use.
        cn->Execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
            "INSERT INTO tbl_TempFill SELECT i, printf('%0200d', i) FROM n"));
        QString read;
        // The opening is inside the guarded call too, since it reads the file and would be the
        // first to meet a lock.
        const QString error = Expect([&] {
            auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
            read = otherPc->Scalar(QStringLiteral("SELECT Name FROM tbl_Party WHERE Code = 1"))
                       .toString();
        });
        EXPECT_EQ(error, QStringLiteral("(no error)"));
        EXPECT_EQ(read, QStringLiteral("CASH"));
        // The other connection ended with the lambda, so no reader is left to hold up the commit.
        fill.Commit();
    }
    Connection::SetBusyTimeout(timeout);
    EXPECT_EQ(Count(QStringLiteral("tbl_TempFill")), 60000);
}

TEST_F(ConnectionTest, PasswordIsAStoredSettingNotALiteral)
{
    // The password is nine small letters. The second call has to return the same ones: a password
    // made anew would no longer open the files already written with the first.
    const QString first = AppSettings::DbPassword();
    EXPECT_EQ(first.size(), 9);
    for (const QChar c : first)
        EXPECT_TRUE(c >= u'a' && c <= u'z');
    EXPECT_EQ(AppSettings::DbPassword(), first);
    EXPECT_TRUE(QFile(AppSettings::FilePath()).exists());
}

TEST_F(ConnectionTest, BoundTextIsNeverSQL)
{
    // The name holds both kinds of quotes and a complete DROP statement, so it would end the
    // literal and run if it were ever joined into the SQL.
    const QString name = QStringLiteral("O'Brien \"&\" Sons'; DROP TABLE tbl_Party; --");
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (?, ?, ?)"), {101, name, 12.5});
    // Named values are matched without regard to case and with or without the colon: "name" fills
    // :Name and ":Bal" fills :Bal. An empty QVariant is stored as NULL.
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (:Code, :Name, :Bal)"),
                QVariantMap{{QStringLiteral("Code"), 102},
                            {QStringLiteral("name"), name},
                            {QStringLiteral(":Bal"), QVariant()}});
    EXPECT_EQ(Count(QStringLiteral("tbl_Party")), 2);
    EXPECT_EQ(
        cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_Party WHERE Name = ?"), {name}).toInt(),
        2);
    EXPECT_TRUE(
        cn->Scalar(QStringLiteral("SELECT OpBal FROM tbl_Party WHERE Code = 102")).isNull());
    // SQLite itself would treat a parameter without a value as NULL and simply find no rows; here
    // it is an error that names the parameter.
    EXPECT_EQ(Expect([&] {
                  cn->Execute(QStringLiteral("SELECT * FROM tbl_Party WHERE Code = :Code"),
                              QVariantMap{});
              }),
              QStringLiteral("Parameter Code has no value."));
}

TEST_F(ConnectionTest, DatesAreStoredAsIsoText)
{
    cn->Execute(QStringLiteral("CREATE TABLE tbl_D (D TEXT, T TEXT)"));
    // A date is written as year, month and day; a date-time adds a blank and the time with
    // seconds, so 21:05 becomes 21:05:00.
    cn->Execute(QStringLiteral("INSERT INTO tbl_D VALUES (?, ?)"),
                {QDate(2011, 4, 1), QDateTime(QDate(2011, 4, 1), QTime(21, 5))});
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT D FROM tbl_D")).toString(),
              QStringLiteral("2011-04-01"));
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT T FROM tbl_D")).toString(),
              QStringLiteral("2011-04-01 21:05:00"));
    EXPECT_EQ(ToDate(cn->Scalar(QStringLiteral("SELECT D FROM tbl_D"))), QDate(2011, 4, 1));
    // ISO texts sort in calendar order, so BETWEEN works on the text column. Both ends count: 1
    // April is found as the upper one.
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_D WHERE D BETWEEN ? AND ?"),
                         {QDate(2011, 3, 31), QDate(2011, 4, 1)})
                  .toInt(),
              1);
}

// A stored date reads back as the date it names, whatever its text: the stored form by its
// digits, a date-time by its day, and text that is no date of the calendar as no date.
TEST(DateValueTest, StoredTextsReadBackAsTheirDates)
{
    // An invalid QDate stands for "no date". 2023 is no leap year, QDate knows no year 0, and
    // "2011-4-01" lacks a digit. Only the first ten characters matter, so the time in "2011-04-01
    // 21:05:00" is passed over.
    const struct
    {
        const char* text;
        QDate date;
    } cases[] = {
        {"2011-04-01", QDate(2011, 4, 1)},
        {"2024-12-31", QDate(2024, 12, 31)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2023-02-29", QDate()},
        {"2024-13-01", QDate()},
        {"2024-04-00", QDate()},
        {"0000-01-01", QDate()},
        {"2011-04-01 21:05:00", QDate(2011, 4, 1)},
        {"2011-4-01", QDate()},
        {"2011/04/01", QDate()},
        {"20x1-04-01", QDate()},
        {"", QDate()},
        {"0999-06-15", QDate(999, 6, 15)},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ToDate(text), c.date) << c.text;
        // The same answer as the format parser gives.
        EXPECT_EQ(ToDate(text), QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")))
            << c.text;
    }
    // A column without a value gives no date either, instead of some default day.
    EXPECT_EQ(ToDate(QVariant()), QDate());
}

TEST_F(ConnectionTest, RollbackLeavesNothingBehind)
{
    {
        Transaction t(*cn);
        cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'A', 0)"));
        cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (2, 'B', 0)"));
        // no Commit: the guard rolls back, as when a save throws half-way
    }
    // The level has to be back at 0, or the next transaction would count as a nested one and its
    // commit would not reach the file.
    EXPECT_EQ(cn->TransLevel(), 0);
    EXPECT_EQ(Count(QStringLiteral("tbl_Party")), 0);

    // The first insert succeeds and the second throws, so Commit is never reached. The guard is
    // destroyed as the exception leaves the block and takes the first row back.
    EXPECT_THROW(
        {
            Transaction t(*cn);
            cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'A', 0)"));
            cn->Execute(QStringLiteral("INSERT INTO tbl_NoSuchTable VALUES (1)"));
            t.Commit();
        },
        DbError);
    EXPECT_EQ(Count(QStringLiteral("tbl_Party")), 0);

    // The file on disk agrees: another connection sees nothing either.
    auto other = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_EQ(other->Scalar(QStringLiteral("SELECT count(*) FROM tbl_Party")).toInt(), 0);
}

TEST_F(ConnectionTest, NestedTransactionInnerRollbackKeepsOuterWork)
{
    // The level runs 1, 2, back to 1 at the rollback, 2 again, then 1 and 0 with the two commits.
    // Only the last one makes the rows permanent.
    cn->BeginTrans();
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'OUTER', 0)"));
    cn->BeginTrans();
    EXPECT_EQ(cn->TransLevel(), 2);
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (2, 'INNER', 0)"));
    // Undoes row 2 alone; the outer transaction stays open with row 1 in it.
    cn->RollbackTrans();
    cn->BeginTrans();
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (3, 'KEPT', 0)"));
    cn->CommitTrans();
    cn->CommitTrans();
    EXPECT_EQ(cn->TransLevel(), 0);
    // The inner SELECT puts the rows in order first, because group_concat joins them as they
    // arrive.
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT group_concat(Name, ',') FROM (SELECT Name FROM "
                                        "tbl_Party ORDER BY Code)"))
                  .toString(),
              QStringLiteral("OUTER,KEPT"));
    // A commit without an open transaction is an error, so an unpaired call does not pass
    // unnoticed.
    EXPECT_THROW(cn->CommitTrans(), DbError);
}

TEST_F(ConnectionTest, ReadLoginMayWriteWorkTablesOnly)
{
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'A', 0)"));
    cn->Execute(
        QStringLiteral("CREATE TABLE tbl_TempGuardTest (TempTableRowNo INTEGER, Name TEXT)"));
    // The second argument opens the file as a Read login does.
    auto reader = OpenCompanyFile(QStringLiteral("ABC"), true);

    // The last statement writes the table name in capitals and takes its rows from a SELECT, so
    // the guard must look at the table written to, whatever the spelling.
    for (const char* sql :
         {"INSERT INTO tbl_Party VALUES (2, 'B', 0)", "UPDATE tbl_Party SET Name = 'Z'",
          "DELETE FROM tbl_Party", "insert into TBL_PARTY select * from tbl_Party"}) {
        EXPECT_EQ(Expect([&] { reader->Execute(QString::fromLatin1(sql)); }),
                  QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."))
            << sql;
    }
    EXPECT_EQ(reader->Scalar(QStringLiteral("SELECT Name FROM tbl_Party")).toString(),
              QStringLiteral("A"));

    // Both tables written here have names that begin with tbl_Temp; the Read login needs them for
    // its reports.
    reader->Execute(QStringLiteral("INSERT INTO tbl_TempGuardTest VALUES (1, 'x')"));
    reader->Execute(QStringLiteral("UPDATE tbl_TempTablesInUse SET TempLedgerInUse = 'NO'"));
    reader->Execute(QStringLiteral("DELETE FROM tbl_TempGuardTest"));
    EXPECT_EQ(reader->Scalar(QStringLiteral("SELECT count(*) FROM tbl_Party")).toInt(), 1);

    // The guard is a switch on the connection, not a property of the opened file, so the same
    // connection can write once it is off.
    reader->SetReadOnlyLogin(false);
    reader->Execute(QStringLiteral("UPDATE tbl_Party SET Name = 'Z'"));
}

TEST_F(ConnectionTest, TextComparesWithoutRegardToCase)
{
    // Company files' own tables get NOCASE from the schema; the list's key is one of them.
    auto list = OpenCompanyList();
    list->Execute(
        QStringLiteral("INSERT INTO CompanyMaster (FolderName, CompanyName) VALUES (?, ?)"),
        {QStringLiteral("Abc"), QStringLiteral("Shree Textiles")});
    // Stored as "Abc" and found as "ABC", so a folder typed in any case leads to its row.
    EXPECT_EQ(list->Scalar(QStringLiteral("SELECT CompanyName FROM CompanyMaster WHERE FolderName "
                                          "= ?"),
                           {QStringLiteral("ABC")})
                  .toString(),
              QStringLiteral("Shree Textiles"));
    // The key is unique without regard to case as well: "abc" collides with "Abc", and one folder
    // cannot be listed twice.
    EXPECT_THROW(list->Execute(QStringLiteral("INSERT INTO CompanyMaster (FolderName) VALUES "
                                              "('abc')")),
                 DbError);
    EXPECT_EQ(list->Scalar(QStringLiteral("SELECT count(*) FROM CompanyMaster WHERE CompanyName "
                                          "LIKE 'shree%'"))
                  .toInt(),
              1);
}

TEST_F(ConnectionTest, CompactsAndCopiesAnOpenFile)
{
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'A', 5)"));
    const QString compacted = HomeFile(QStringLiteral("ABC/NewDATA.Ruvo"));
    // cn still has the file open, so compacting must work beside an open connection.
    Connection::CompactDatabase(HomeFile(QStringLiteral("ABC/DATA.Ruvo")), compacted);
    // The target exists since the call before and is refused rather than overwritten.
    EXPECT_THROW(Connection::CompactDatabase(HomeFile(QStringLiteral("ABC/DATA.Ruvo")), compacted),
                 DbError);
    const QString copy = HomeFile(QStringLiteral("copy.Ruvo"));
    cn->BackupTo(copy);
    for (const QString& file : {compacted, copy}) {
        Connection c;
        // Both copies open with the usual password, so it has to be carried over along with the
        // data.
        c.Open(JetConnectString(file, AppSettings::DbPassword()));
        EXPECT_EQ(c.Scalar(QStringLiteral("SELECT Name FROM tbl_Party")).toString(),
                  QStringLiteral("A"));
    }
}

TEST_F(ConnectionTest, RunsSeveralStatementsWithoutParameters)
{
    // The semicolon inside 'A;B' and the comment after the first statement must not be taken for
    // the end or the start of a statement.
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'A;B', 0); -- one\n"
                               "INSERT INTO tbl_Party VALUES (2, 'C', 0);"));
    EXPECT_EQ(Count(QStringLiteral("tbl_Party")), 2);
    // Values can be bound to one statement only. The whole text is refused before anything runs,
    // so even the first DELETE, which fits row 1, removes nothing.
    EXPECT_THROW(cn->Execute(QStringLiteral("DELETE FROM tbl_Party WHERE Code = ?; DELETE FROM "
                                            "tbl_Party"),
                             {1}),
                 DbError);
    EXPECT_EQ(Count(QStringLiteral("tbl_Party")), 2);
}

} // namespace

// Another company's file read for a report: the same checks as an open, and nothing written.
TEST_F(ConnectionTest, OpenForReadingWritesNothing)
{
    const QString file = HomeFile(QStringLiteral("ABC/DATA.Ruvo"));
    const QString password = AppSettings::DbPassword();
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party VALUES (1, 'SHAH', 10)"));
    // Gives the file the version number of an older schema, to be compared after the reading.
    cn->Execute(QStringLiteral("PRAGMA user_version = 1"));
    Connection reader;
    // The same object is opened with the right password next, so a refused opening must leave it
    // usable.
    EXPECT_EQ(Expect([&] { reader.OpenForReading(JetConnectString(file, password + 'x')); }),
              QStringLiteral("Not a valid password."));
    reader.OpenForReading(JetConnectString(file, password));
    EXPECT_EQ(reader.Scalar(QStringLiteral("SELECT Name FROM tbl_Party")).toString(),
              QStringLiteral("SHAH"));
    // The wording of the error is left open; what counts is that the write does not succeed.
    EXPECT_NE(Expect([&] { reader.Execute(QStringLiteral("UPDATE tbl_Party SET OpBal = 0")); }),
              QStringLiteral("(no error)"));
    // The schema of an older file is left as it is.
    EXPECT_EQ(reader.Scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // Counted through cn, a separate connection, to see the file itself and not the view of the
    // reader.
    EXPECT_EQ(Count(QStringLiteral("tbl_Party WHERE OpBal = 10")), 1);
}

// What a connection found of a name stands only while the schema does: a table made, dropped or
// rolled back here, or made by another PC, is seen at the next look-up.
TEST_F(ConnectionTest, SchemaLookUpsFollowEveryChangeToTheSchema)
{
    // Gives two digits: the first says whether the name exists, the second whether it is a table
    // with row ids. "11" is an ordinary table, "10" a view or a table WITHOUT ROWID, "00" an
    // unknown name.
    const auto seen = [&](const char* name) {
        const QString n = QString::fromLatin1(name);
        return QStringLiteral("%1%2").arg(int(cn->TableExists(n))).arg(int(cn->IsRowidTable(n)));
    };
    cn->Execute(QStringLiteral("CREATE VIEW qry_Party AS SELECT Code FROM tbl_Party"));
    cn->Execute(QStringLiteral("CREATE TABLE tbl_Keyed (Code INTEGER PRIMARY KEY, Name TEXT) "
                               "WITHOUT ROWID"));
    EXPECT_EQ(seen("TBL_PARTY"), QStringLiteral("11"));
    EXPECT_EQ(seen("qry_party"), QStringLiteral("10"));
    EXPECT_EQ(seen("tbl_Keyed"), QStringLiteral("10"));
    // Asked before the table exists, so that a remembered "not there" has to be given up when the
    // table is made further down.
    EXPECT_EQ(seen("tbl_Later"), QStringLiteral("00"));

    cn->Execute(QStringLiteral("DROP TABLE tbl_Party"));
    EXPECT_EQ(seen("tbl_Party"), QStringLiteral("00"));
    {
        Transaction made(*cn);
        cn->Execute(QStringLiteral("CREATE TABLE tbl_Later (Code INTEGER)"));
        // The connection sees its own uncommitted table, and after the rollback it must forget it
        // again.
        EXPECT_EQ(seen("tbl_Later"), QStringLiteral("11"));
    } // rolled back
    EXPECT_EQ(seen("tbl_Later"), QStringLiteral("00"));

    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
    otherPc->Execute(QStringLiteral("CREATE TABLE tbl_Later (Code INTEGER)"));
    // cn has run no statement that changed the schema, so it has to notice the change from the
    // file.
    EXPECT_EQ(seen("tbl_Later"), QStringLiteral("11"));
}

TEST_F(ConnectionTest, AFunctionCalledOnEveryRowKeepsItsArgumentsThroughAFunctionItCalls)
{
    auto other = OpenCompanyFile(QStringLiteral("ABC"));
    // A borrowed pointer: other owns the connection and has to live until the query is done.
    g_nested = other.get();
    cn->Execute(QStringLiteral("INSERT INTO tbl_Party (Code, OpBal) VALUES (2, 3), (4, 5)"));
    // The first row gives 2 + 3 + 2 * 10 = 25, the second 4 + 5 + 4 * 10 = 49. Two rows show that
    // the arguments are also right when the function is called again within one query.
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT group_concat(TestSumWithInnerCall(Code, OpBal), "
                                        "' ') FROM (SELECT * FROM tbl_Party ORDER BY Code)"))
                  .toString(),
              QStringLiteral("25 49"));
    // Cleared before other goes out of scope, so that no pointer to a closed connection is left
    // behind.
    g_nested = nullptr;
}
