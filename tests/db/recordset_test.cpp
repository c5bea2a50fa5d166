// The client-side cursor: moves, finds, and writing back through a single-table recordset.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbCounters.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowReader.h"
#include "platform/system/PlainNumber.h"

#include <cmath>
#include <limits>

namespace {

class RecordsetTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
        // A table of the test's own shape in place of the company's account table.
        cn->Execute(QStringLiteral("DROP TABLE IF EXISTS tbl_AccountMaster"));
        cn->Execute(QStringLiteral("CREATE TABLE tbl_AccountMaster (Code INTEGER, Name TEXT "
                                   "COLLATE NOCASE, OpBal REAL DEFAULT 0, City TEXT)"));
        cn->Execute(QStringLiteral("INSERT INTO tbl_AccountMaster VALUES (1, 'CASH', 0, NULL), "
                                   "(2, 'SALES', 0, ''), (101, 'Ravi Traders', -50.25, 'SURAT')"));
    }
    QString Names(Recordset& rs, const QString& field = QStringLiteral("Name"))
    {
        QStringList names;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            names << rs.Fields(field).toString();
        return names.join(u',');
    }
    std::shared_ptr<Connection> cn;
};

TEST_F(RecordsetTest, MovesOverHeldRows)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AccountMaster ORDER BY Code"), *cn);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.FieldName(1), QStringLiteral("Name"));
    EXPECT_EQ(rs.Fields(QStringLiteral("NAME")).toString(), QStringLiteral("CASH"));

    rs.MoveLast();
    EXPECT_EQ(rs.Fields(QStringLiteral("code")).toInt(), 101);
    EXPECT_EQ(rs.Fields(2).toDouble(), -50.25);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), Recordset::kPosEof);
    EXPECT_THROW(rs.Fields(QStringLiteral("Name")).Value(), DbError);
    rs.MoveNext(); // stays at EOF
    EXPECT_TRUE(rs.Eof());
    rs.MovePrevious();
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_THROW(rs.Fields(QStringLiteral("Nope")), DbError);

    Recordset empty;
    empty.Open(QStringLiteral("SELECT * FROM tbl_AccountMaster WHERE Code < 0"), *cn);
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.RecordCount(), 0);
}

TEST_F(RecordsetTest, NullStaysDistinctFromZeroAndEmptyText)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Code, City, OpBal FROM tbl_AccountMaster ORDER BY Code"), *cn);
    EXPECT_TRUE(rs.Fields(QStringLiteral("City")).isNull());
    EXPECT_FALSE(rs.Fields(QStringLiteral("OpBal")).isNull());
    rs.MoveNext();
    EXPECT_FALSE(rs.Fields(QStringLiteral("City")).isNull());
    EXPECT_EQ(rs.Fields(QStringLiteral("City")).toString(), QString());
}

TEST_F(RecordsetTest, FindsFromTheCurrentRowWithoutRegardToCase)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AccountMaster ORDER BY Code"), *cn);
    EXPECT_TRUE(rs.Find(QStringLiteral("Name"), QStringLiteral("ravi traders")));
    EXPECT_EQ(rs.Fields(QStringLiteral("Code")).toInt(), 101);
    EXPECT_TRUE(rs.Find(QStringLiteral("Code"), 101)); // the current row counts
    EXPECT_FALSE(rs.Find(QStringLiteral("Code"), 1));  // it lies behind
    EXPECT_TRUE(rs.Eof());
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("Code"), QStringLiteral("2")));
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("City"), QVariant()));
    EXPECT_EQ(rs.Fields(QStringLiteral("Code")).toInt(), 1);
}

TEST_F(RecordsetTest, WritesThroughByRowid)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Code, Name AS PartyName, OpBal, City FROM tbl_AccountMaster "
                           "WHERE Code > ? ORDER BY Code"),
            *cn, {1});
    ASSERT_TRUE(rs.IsUpdatable());

    rs.AddNew();
    rs.Fields(QStringLiteral("Code")) = 102;
    rs.Fields(QStringLiteral("PartyName")) = QStringLiteral("New Party");
    rs.Fields(QStringLiteral("City")) = QVariant(); // stays NULL
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields(QStringLiteral("PartyName")).toString(), QStringLiteral("New Party"));
    EXPECT_EQ(rs.Fields(QStringLiteral("OpBal")).toDouble(), 0.0); // the column's default came back

    rs.MoveFirst();
    ASSERT_TRUE(rs.Find(QStringLiteral("Code"), 101));
    rs.Fields(QStringLiteral("OpBal")) = QStringLiteral("75.5");
    rs.Fields(QStringLiteral("City")) = QVariant();
    rs.MoveNext(); // a move saves the pending edit
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT OpBal FROM tbl_AccountMaster WHERE Code = 101")),
              QVariant(75.5));
    EXPECT_TRUE(
        cn->Scalar(QStringLiteral("SELECT City FROM tbl_AccountMaster WHERE Code = 101")).isNull());

    rs.MoveFirst();
    rs.Fields(QStringLiteral("PartyName")) = QStringLiteral("Cancelled");
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields(QStringLiteral("PartyName")).toString(), QStringLiteral("SALES"));

    rs.Delete(); // SALES
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(QStringLiteral("Code")).toInt(), 101);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT group_concat(Code) FROM (SELECT Code FROM "
                                        "tbl_AccountMaster ORDER BY Code)"))
                  .toString(),
              QStringLiteral("1,101,102"));

    rs.Requery();
    EXPECT_EQ(Names(rs, QStringLiteral("PartyName")), QStringLiteral("Ravi Traders,New Party"));
}

TEST_F(RecordsetTest, DeletingTheLastRowLeavesTheCursorAtEofAndRequerySeesOtherWriters)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AccountMaster ORDER BY Code"), *cn);
    rs.MoveLast();
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(QStringLiteral("Code")).toInt(), 2);

    auto otherPc = OpenCompanyFile(QStringLiteral("ABC"));
    otherPc->Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name) VALUES (?, ?)"),
                     {150, QStringLiteral("Added Elsewhere")});
    EXPECT_EQ(rs.RecordCount(), 2); // the held rows stay as they were read
    rs.Requery();
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(Names(rs), QStringLiteral("CASH,SALES,Added Elsewhere"));
}

TEST_F(RecordsetTest, HoldsLargeResultsWhole)
{
    cn->Execute(
        QStringLiteral("CREATE TABLE tbl_TestLargeRows (SrNo INTEGER, Discr TEXT, Damt REAL)"));
    cn->Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 5000) INSERT INTO tbl_TestLargeRows SELECT i, 'Bill ' || i, "
                       "CASE WHEN i % 10 = 0 THEN NULL ELSE i * 0.5 END FROM n"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT SrNo, Discr, Damt FROM tbl_TestLargeRows ORDER BY SrNo"), *cn);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(rs.RecordCount(), 5000);
        qlonglong serials = 0;
        int nulls = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int srNo = rs.Fields(0).toInt();
            serials += srNo;
            nulls += rs.Fields(2).isNull() ? 1 : 0;
            ASSERT_EQ(rs.Fields(1).toString(), QStringLiteral("Bill %1").arg(srNo));
        }
        EXPECT_EQ(serials, 5000LL * 5001 / 2);
        EXPECT_EQ(nulls, 500 - pass); // the last row was NULL until the first pass set it
        rs.MoveLast();
        EXPECT_EQ(rs.Fields(1).toString(), QStringLiteral("Bill 5000"));
        rs.Fields(2) = 1.25; // written through in the store's later chunks too
        rs.Update();
        EXPECT_EQ(rs.Fields(2).toDouble(), 1.25);
        rs.Requery(); // fills the same memory again
    }
}

// A long text, with letters past ASCII.
QString LongText()
{
    return QString(200, u'x') + QStringLiteral("ગુજરાતી ₹");
}

// Values of every kind and size, kept every way the held rows keep one: small numbers in few
// bytes, whole reals as integers, amounts in paise, texts with their length or listed, digits as
// their number, texts longer than a block of the store, dates, NULL and a blob.
QVariantList KeptEveryWay()
{
    const QString longText = LongText();
    const QString hugeText(3 << 20, u'y'); // longer than a block of the store
    return {
        QVariant(),
        qlonglong(0),
        qlonglong(-1),
        qlonglong(127),
        qlonglong(-128),
        qlonglong(128),
        qlonglong(-32769),
        qlonglong(2147483648LL),
        qlonglong(-(1LL << 40)),
        std::numeric_limits<qlonglong>::min(),
        0.0,
        -0.0,
        125.0,
        -3.0,
        100.25,
        2147483648.0,
        -2147483648.0,
        1e15,
        QString(),
        QStringLiteral("SAL"),
        longText,
        hugeText,
        qlonglong(70000),
        -50.07,
        0.35, // 35 paise: kept as 35 and read back as 35 / 100, not 35 * 0.01
        0.1 + 0.2,
        2147483648.5,
        1e300,
        QStringLiteral("A"),
        QStringLiteral("12345"),
        QStringLiteral("0042"),
        QStringLiteral("98765432109876543210"),
        QStringLiteral("12.5"),
        QStringLiteral("2024-04-01"),
        QStringLiteral("2024-04-02"), // as long as the text before it
        QStringLiteral("2025-03-31 10:15:00"),
        QStringLiteral("ગુજરાતી ₹"),
        QByteArray("\0\1\2", 3),
    };
}

// The held rows are packed (small numbers in few bytes, whole reals as integers, texts with their
// length), so every kind and size of value must come back as SQLite gave it, in its own type.
TEST_F(RecordsetTest, EveryValueComesBackAsStoredInItsOwnType)
{
    const QString longText = LongText();
    const QVariantList values = KeptEveryWay();
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TestValues (Slot INTEGER, V)"));
    for (int i = 0; i < values.size(); ++i)
        cn->Execute(QStringLiteral("INSERT INTO tbl_TestValues VALUES (?, ?)"), {i, values[i]});

    Recordset rs;
    rs.Open(QStringLiteral("SELECT Slot, V, Slot AS Again FROM tbl_TestValues ORDER BY Slot"), *cn);
    ASSERT_EQ(rs.RecordCount(), values.size());
    for (const QVariant& expected : values) {
        const int slot = rs.Fields(0).toInt();
        const QVariant value = rs.Fields(QStringLiteral("v")).Value();
        EXPECT_EQ(value.typeId(), expected.typeId()) << slot;
        EXPECT_EQ(value, expected) << slot;
        if (expected.typeId() == QMetaType::Double)
            EXPECT_EQ(std::signbit(value.toDouble()), std::signbit(expected.toDouble())) << slot;
        EXPECT_EQ(rs.Fields(2).toInt(), slot); // the value after a long one is found too
        rs.MoveNext();
    }

    // A row written through comes back in place of the one read, whatever its new length.
    rs.MoveFirst();
    ASSERT_TRUE(rs.Find(QStringLiteral("Slot"), 19)); // "SAL"
    rs.Fields(QStringLiteral("V")) = longText;
    rs.Update();
    rs.MovePrevious();
    EXPECT_EQ(rs.Fields(1).Value(), QVariant(QString()));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(1).Value(), QVariant(longText));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields(1).Value(), QVariant(longText));
}

// A field read as a text, a whole number, a number or a date gives what its value converts to,
// however the value is kept in the held rows (a listed text, digits kept as their number, an
// amount kept in paise, a text too short for the list), and the edited value while an edit holds
// the field.
TEST_F(RecordsetTest, TypedReadsGiveWhatTheValueConvertsTo)
{
    const QVariantList values = KeptEveryWay();
    // Each value on three rows: a text met again is read from the column's list.
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TestValues (Slot INTEGER, V)"));
    for (int i = 0; i < 3 * values.size(); ++i)
        cn->Execute(QStringLiteral("INSERT INTO tbl_TestValues VALUES (?, ?)"),
                    {i, values[i % values.size()]});

    Recordset rs;
    rs.Open(QStringLiteral("SELECT Slot, V FROM tbl_TestValues ORDER BY Slot"), *cn);
    ASSERT_EQ(rs.RecordCount(), 3 * values.size());
    for (; !rs.Eof(); rs.MoveNext()) {
        const Field field = rs.Fields(1);
        const QVariant value = field.Value();
        const int slot = rs.Fields(0).toInt();
        EXPECT_EQ(field.toString(), PlainText(value)) << slot;
        EXPECT_EQ(field.toLongLong(), value.toLongLong()) << slot;
        const double number = field.toDouble();
        EXPECT_EQ(number, value.toDouble()) << slot;
        EXPECT_EQ(std::signbit(number), std::signbit(value.toDouble())) << slot;
        EXPECT_EQ(field.toDate(), ToDate(value)) << slot;
    }
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields(1).toDate(), QDate());

    // While an edit holds the field, the edited value is read.
    rs.MoveFirst();
    ASSERT_TRUE(
        rs.Find(QStringLiteral("Slot"), values.indexOf(QVariant(QStringLiteral("2024-04-01")))));
    rs.Fields(QStringLiteral("V")) = QStringLiteral("2025-01-02");
    EXPECT_EQ(rs.Fields(1).toDate(), QDate(2025, 1, 2));
    EXPECT_EQ(rs.Fields(1).toString(), QStringLiteral("2025-01-02"));
    rs.Fields(QStringLiteral("V")) = 7.5;
    EXPECT_EQ(rs.Fields(1).toDouble(), 7.5);
    rs.CancelUpdate();
    EXPECT_EQ(rs.Fields(1).toDate(), QDate(2024, 4, 1));

    // No current row: refused as a read of the value is.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_THROW(rs.Fields(1).toDouble(), DbError);
    EXPECT_THROW(rs.Fields(1).toString(), DbError);
}

TEST_F(RecordsetTest, FieldNamesResolveWithoutRegardToCaseFirstColumnFirst)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Code, Name, OpBal AS Name, City FROM tbl_AccountMaster ORDER BY "
                           "Code DESC"),
            *cn);
    // The same name spelled several ways, as literals and as text built at run time, and names
    // that fall on one slot of the resolved names.
    for (const QString& name : {QStringLiteral("Name"), QStringLiteral("NAME"),
                                QStringLiteral("na") + QStringLiteral("me")})
        EXPECT_EQ(rs.Fields(name).toString(), QStringLiteral("Ravi Traders")) << name.toStdString();
    EXPECT_EQ(rs.Fields(QStringLiteral("City")).toString(), QStringLiteral("SURAT"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Code")).toInt(), 101);
    EXPECT_EQ(rs.Fields(QStringLiteral("code")).toInt(), 101);
    EXPECT_FALSE(rs.HasField(QStringLiteral("OpBal"))); // renamed by the query
    EXPECT_FALSE(rs.HasField(QString()));
    EXPECT_THROW(rs.Fields(QStringLiteral("Cit")), DbError);

    // Another query on the same recordset resolves its own names.
    rs.Open(QStringLiteral("SELECT City AS Name, Code FROM tbl_AccountMaster WHERE Code = 101"),
            *cn);
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("SURAT"));
    EXPECT_FALSE(rs.HasField(QStringLiteral("City")));
}

// A loop reads many fields by name on every row: each name keeps to its own column however many
// are asked, in whatever order, and names past those kept still resolve.
TEST_F(RecordsetTest, ManyFieldsReadByNameRowAfterRow)
{
    constexpr int kColumns = 90;
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns << QStringLiteral("Code * %1 AS Field%1").arg(c);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM tbl_AccountMaster ORDER BY Code")
                .arg(columns.join(QLatin1Char(','))),
            *cn);
    ASSERT_GE(rs.RecordCount(), 2);
    for (int pass = 0; pass < 2; ++pass) {
        rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            const qlonglong code = rs.Fields(QStringLiteral("field1")).toLongLong();
            for (int c = kColumns - 1; c >= 0; --c) {
                const QString name =
                    (c % 2 ? QStringLiteral("FIELD%1") : QStringLiteral("Field%1")).arg(c);
                ASSERT_EQ(rs.Fields(name).toLongLong(), code * c) << name.toStdString();
                EXPECT_FALSE(rs.HasField(name + QStringLiteral("x")));
            }
        }
    }
}

TEST_F(RecordsetTest, QueriesOverSeveralTablesOrGroupsAreReadOnly)
{
    cn->Execute(QStringLiteral("DROP TABLE IF EXISTS tbl_TrnMan"));
    cn->Execute(
        QStringLiteral("CREATE TABLE tbl_TrnMan (SrNo INTEGER, AccCode INTEGER, Damt REAL)"));
    cn->Execute(QStringLiteral("INSERT INTO tbl_TrnMan VALUES (1, 101, 10), (2, 101, 5)"));
    for (const char* sql :
         {"SELECT a.Name, t.Damt FROM tbl_AccountMaster a JOIN tbl_TrnMan t ON t.AccCode = a.Code",
          "SELECT AccCode, sum(Damt) AS Total FROM tbl_TrnMan GROUP BY AccCode",
          "SELECT AccCode FROM tbl_TrnMan GROUP BY AccCode",
          "SELECT DISTINCT AccCode FROM tbl_TrnMan"}) {
        Recordset rs;
        rs.Open(QString::fromLatin1(sql), *cn);
        EXPECT_FALSE(rs.IsUpdatable()) << sql;
        EXPECT_THROW(rs.Fields(0) = 1, DbError) << sql;
    }
    Recordset aliased;
    aliased.Open(QStringLiteral("SELECT t.* FROM tbl_TrnMan AS t WHERE t.SrNo = 2"), *cn);
    ASSERT_TRUE(aliased.IsUpdatable());
    aliased.Fields(QStringLiteral("Damt")) = 7;
    aliased.Update();
    EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT sum(Damt) FROM tbl_TrnMan")).toDouble(), 17.0);
}

// Whether a query can carry its table's rowid is read from the query itself: each statement is
// compiled once, a second open compiles nothing, and no error is made on the way. A writable one
// writes the row its rowid names.
TEST_F(RecordsetTest, KnowsFromTheQueryWhetherItWritesThrough)
{
    cn->Execute(QStringLiteral("DROP TABLE IF EXISTS tbl_TrnMan"));
    cn->Execute(
        QStringLiteral("CREATE TABLE tbl_TrnMan (SrNo INTEGER, AccCode INTEGER, Damt REAL)"));
    cn->Execute(QStringLiteral("INSERT INTO tbl_TrnMan VALUES (1, 2, 10), (2, 101, 5)"));
    cn->Execute(QStringLiteral("CREATE VIEW qry_Accounts AS SELECT * FROM tbl_AccountMaster"));
    struct Case
    {
        const char* sql;
        bool writable;
    };
    // Every query's first row is account 101's, its first column the name.
    const Case cases[] = {
        {"SELECT Name, City FROM tbl_AccountMaster WHERE Code = 101", true},
        {"SELECT a.Name FROM tbl_AccountMaster a WHERE a.Code = 101", true},
        {"SELECT a.Name, a.OpBal FROM tbl_AccountMaster AS a WHERE a.Code = ?", true},
        {"select \"Name\" from \"tbl_AccountMaster\" where \"Code\" = 101", true},
        {"SELECT [Acc Alias].Name FROM [TBL_ACCOUNTMASTER] AS [Acc Alias] WHERE Code = 101", true},
        {"SELECT Name FROM main.tbl_AccountMaster WHERE Code = 101", true},
        {"SELECT Name /* , City */ FROM -- the masters\n tbl_AccountMaster WHERE Code = 101", true},
        // Joined under its own name, the table's rowid is named by the table.
        {"SELECT tbl_AccountMaster.Name FROM tbl_TrnMan t JOIN tbl_AccountMaster ON "
         "tbl_AccountMaster.Code = t.AccCode AND 'a, b' <> '' WHERE t.SrNo = 2",
         true},
        {"SELECT tbl_AccountMaster.Name FROM tbl_AccountMaster, tbl_TrnMan t WHERE t.AccCode = "
         "tbl_AccountMaster.Code AND t.SrNo = 2",
         true},
        // Aliased in a join, or not a table of the FROM clause: read-only.
        {"SELECT a.Name FROM tbl_TrnMan t LEFT JOIN tbl_AccountMaster a ON a.Code = t.AccCode "
         "WHERE t.SrNo = 2",
         false},
        {"SELECT a.Name FROM tbl_AccountMaster a, tbl_TrnMan t WHERE t.AccCode = a.Code AND "
         "t.SrNo = 2",
         false},
        {"SELECT a.Name, t.Damt FROM tbl_AccountMaster a JOIN tbl_TrnMan t ON t.AccCode = a.Code "
         "WHERE t.SrNo = 2",
         false},
        {"SELECT Name FROM qry_Accounts WHERE Code = 101", false},
        {"WITH c AS (SELECT * FROM tbl_AccountMaster) SELECT Name FROM c WHERE Code = 101", false},
        {"SELECT Name FROM (SELECT * FROM tbl_AccountMaster) WHERE Code = 101", false},
        {"SELECT s.Name FROM (SELECT * FROM tbl_AccountMaster) AS s WHERE s.Code = 101", false},
        {"SELECT Name FROM tbl_AccountMaster WHERE Code IN (SELECT AccCode FROM tbl_TrnMan WHERE "
         "SrNo = 2)",
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        const QVariantList params = sql.contains(u'?') ? QVariantList{101} : QVariantList{};
        Recordset rs;
        const DbCounts before = DbCounters::Now();
        rs.Open(sql, *cn, params);
        const DbCounts first = DbCounters::Now() - before;
        EXPECT_EQ(rs.IsUpdatable(), c.writable) << c.sql;
        EXPECT_EQ(first.Opens, 1u) << c.sql;
        EXPECT_EQ(first.OpenErrors, 0u) << c.sql;
        EXPECT_LE(first.OpenCompiled, c.writable ? 2u : 1u) << c.sql;
        ASSERT_FALSE(rs.Eof()) << c.sql;
        EXPECT_EQ(rs.Fields(0).toString(),
                  n == 0 ? QStringLiteral("Ravi Traders") : QStringLiteral("Name %1").arg(n - 1))
            << c.sql;

        const QString name = QStringLiteral("Name %1").arg(n);
        if (c.writable) {
            rs.Fields(0) = name;
            rs.Update();
            ++n;
        } else {
            EXPECT_THROW(rs.Fields(0) = name, DbError) << c.sql;
        }
        const QString stored =
            n == 0 ? QStringLiteral("Ravi Traders") : QStringLiteral("Name %1").arg(n - 1);
        EXPECT_EQ(cn->Scalar(QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = 101"))
                      .toString(),
                  stored)
            << c.sql;

        const DbCounts again = DbCounters::Now();
        Recordset second;
        second.Open(sql, *cn, params);
        const DbCounts reopened = DbCounters::Now() - again;
        EXPECT_EQ(reopened.Compiled, 0u) << c.sql;
        EXPECT_EQ(reopened.Errors, 0u) << c.sql;
        EXPECT_EQ(second.IsUpdatable(), c.writable) << c.sql;
    }
}

TEST_F(RecordsetTest, ReadLoginRecordsetRefusesBusinessWrites)
{
    auto reader = OpenCompanyFile(QStringLiteral("ABC"), true);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM tbl_AccountMaster"), *reader);
    rs.Fields(QStringLiteral("Name")) = QStringLiteral("X");
    try {
        rs.Update();
        FAIL() << "a Read login changed a master";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(),
                  QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    }
    rs.CancelUpdate();

    Recordset flags;
    flags.Open(QStringLiteral("SELECT * FROM tbl_TempTablesInUse"), *reader);
    flags.Fields(QStringLiteral("TempLedgerInUse")) = QStringLiteral("YES");
    flags.Update();
    EXPECT_EQ(reader->Scalar(QStringLiteral("SELECT TempLedgerInUse FROM tbl_TempTablesInUse")),
              QVariant(QStringLiteral("YES")));
}

TEST_F(RecordsetTest, CommandRunsStoredQueriesByName)
{
    cn->Execute(QStringLiteral("CREATE VIEW qry_Parties AS SELECT Name FROM tbl_AccountMaster "
                               "WHERE Code > 100"));
    cn->Execute(QStringLiteral("INSERT INTO sys_StoredQueries (Name, Sql) VALUES (?, ?)"),
                {QStringLiteral("qry_AccountsFrom"),
                 QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code >= :FromCode ORDER "
                                "BY Code")});
    Command view(*cn, QStringLiteral("qry_Parties"));
    Recordset parties = view.Execute();
    EXPECT_EQ(Names(parties), QStringLiteral("Ravi Traders"));

    Command cmd(*cn, QStringLiteral("qry_AccountsFrom"));
    cmd.Parameter(QStringLiteral("FromCode")) = 2;
    Recordset rs = cmd.Execute();
    EXPECT_EQ(Names(rs), QStringLiteral("SALES,Ravi Traders"));

    Command missing(*cn, QStringLiteral("qry_Nothing"));
    EXPECT_THROW(missing.Execute(), DbError);
}

// A query read once, in order, gives every value as a recordset's field reads it; a text met again
// on the next row is the same text, not another made; a name not among the columns is refused.
TEST_F(RecordsetTest, ReaderReadsEveryValueAsTheRecordsetDoes)
{
    const QVariantList values = KeptEveryWay();
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TestValues (Slot INTEGER, V)"));
    for (int i = 0; i < 2 * values.size(); ++i)
        cn->Execute(QStringLiteral("INSERT INTO tbl_TestValues VALUES (?, ?)"),
                    {i, values[i / 2]}); // each value on two rows running
    cn->Execute(QStringLiteral("INSERT INTO sys_StoredQueries (Name, Sql) VALUES (?, ?)"),
                {QStringLiteral("qry_ValuesFrom"),
                 QStringLiteral("SELECT Slot, V, V AS Again FROM tbl_TestValues WHERE Slot >= "
                                ":FromSlot ORDER BY Slot")});
    Command command(*cn, QStringLiteral("qry_ValuesFrom"));
    command.Parameter(QStringLiteral("FromSlot")) = 0;
    Recordset rs = command.Execute();
    RowReader rows = command.Read();
    const int value = rows.Column(QStringLiteral("v"));
    const int again = rows.Column(QStringLiteral("AGAIN"));
    EXPECT_EQ(value, 1);
    EXPECT_THROW(rows.Column(QStringLiteral("Nothing")), DbError);
    int read = 0;
    QString before;
    for (; rows.Next(); rs.MoveNext(), ++read) {
        ASSERT_FALSE(rs.Eof());
        const Field field = rs.Fields(1);
        const int slot = int(rows.Integer(0));
        EXPECT_EQ(slot, read);
        const QString text = rows.Text(value);
        EXPECT_EQ(text, field.toString()) << slot;
        EXPECT_EQ(text.isNull(), field.toString().isNull()) << slot;
        EXPECT_EQ(rows.Integer(value), field.toLongLong()) << slot;
        EXPECT_EQ(rows.Number(value), field.toDouble()) << slot;
        EXPECT_EQ(std::signbit(rows.Number(value)), std::signbit(field.toDouble())) << slot;
        EXPECT_EQ(rows.Date(value), field.toDate()) << slot;
        EXPECT_EQ(rows.Text(again), text) << slot;
        if (slot % 2 == 1 && values[slot / 2].typeId() == QMetaType::QString && !text.isEmpty())
            EXPECT_TRUE(text.isSharedWith(before)) << slot;
        before = text;
    }
    EXPECT_EQ(read, 2 * values.size());
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rows.Next()); // done stays done

    command.Parameter(QStringLiteral("FromSlot")) = 1000;
    RowReader none = command.Read();
    EXPECT_EQ(none.Column(QStringLiteral("Slot")), 0);
    EXPECT_FALSE(none.Next());
}

} // namespace
