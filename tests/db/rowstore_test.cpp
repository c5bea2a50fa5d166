// The packed rows every recordset and report holds: texts that repeat down a column kept once,
// numbers in as few bytes as they need, and every value read back exactly as SQLite gave it.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowStore.h"
#include "platform/db/Statement.h"

#include <bit>
#include <cmath>

namespace {

// Same type, same null-ness and the same value; a real to the bit (-0.0 is not 0.0).
::testing::AssertionResult Same(const QVariant& got, const QVariant& want)
{
    if (got.typeId() != want.typeId() || got.isNull() != want.isNull())
        return ::testing::AssertionFailure()
               << "type " << got.typeName() << " for " << want.typeName();
    if (want.typeId() == QMetaType::Double) {
        if (std::bit_cast<quint64>(got.toDouble()) != std::bit_cast<quint64>(want.toDouble()))
            return ::testing::AssertionFailure()
                   << qPrintable(QString::number(got.toDouble(), 'g', 17)) << " for "
                   << qPrintable(QString::number(want.toDouble(), 'g', 17));
        return ::testing::AssertionSuccess();
    }
    if (got != want)
        return ::testing::AssertionFailure() << qPrintable(got.toString().left(40)) << " for "
                                             << qPrintable(want.toString().left(40));
    return ::testing::AssertionSuccess();
}

class RowStoreTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("ABC"));
        cn = OpenCompanyFile(QStringLiteral("ABC"));
    }

    // Fills `store` with the rows of `sql` and returns them as the statement gave them.
    std::vector<QVariantList> Fill(RowStore& store, const QString& sql)
    {
        Statement stmt = cn->Prepare(sql);
        store.Reset(stmt.ColumnCount());
        std::vector<QVariantList> rows;
        while (stmt.Step()) {
            QVariantList row;
            for (int c = 0; c < stmt.ColumnCount(); ++c)
                row << stmt.Value(c);
            rows.push_back(row);
            store.Append(stmt, 0);
        }
        return rows;
    }

    // Every row of `store` read every way, against `want`.
    static void ExpectRows(const RowStore& store, const std::vector<QVariantList>& want)
    {
        ASSERT_EQ(store.Rows(), int(want.size()));
        for (int r = 0; r < store.Rows(); ++r) {
            const QVariantList& row = want[std::size_t(r)];
            const QVariantList all = store.RowValues(r);
            ASSERT_EQ(all.size(), row.size()) << "row " << r;
            for (int col = 0; col < int(row.size()); ++col) {
                ASSERT_TRUE(Same(store.ValueAt(r, col), row[col])) << "row " << r << " col " << col;
                ASSERT_TRUE(Same(all[col], row[col])) << "row " << r << " col " << col;
            }
            // As a recordset reads its current row: the last value first, then every one.
            const int last = int(row.size()) - 1;
            ASSERT_TRUE(Same(store.Value(r, last), row[last])) << "row " << r;
            for (int col = 0; col <= last; ++col)
                ASSERT_TRUE(Same(store.Value(r, col), row[col])) << "row " << r << " col " << col;
        }
        // As a report reads them: into one list, the texts made once for the reader, from the
        // last row back so that each text is read again once made.
        RowTexts texts;
        QVariantList into;
        for (int r = store.Rows() - 1; r >= 0; --r) {
            const QVariantList& row = want[std::size_t(r)];
            store.RowValues(r, &into, 1, &texts);
            ASSERT_EQ(into.size(), row.size()) << "row " << r;
            for (int col = 0; col < int(row.size()); ++col)
                ASSERT_TRUE(Same(into[col], row[col])) << "row " << r << " col " << col;
        }
    }

    // Puts the row of `sql` in place of row `row` and of `want`'s.
    void Replace(RowStore& store, std::vector<QVariantList>& want, int row, const QString& sql)
    {
        Statement stmt = cn->Prepare(sql);
        ASSERT_TRUE(stmt.Step());
        QVariantList values;
        for (int c = 0; c < stmt.ColumnCount(); ++c)
            values << stmt.Value(c);
        store.Load(row, stmt, 0);
        want[std::size_t(row)] = values;
    }

    std::shared_ptr<Connection> cn;
};

TEST_F(RowStoreTest, EveryValueReadsBackAsTheEngineGaveItByEveryWayOfReading)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> values; // the rows of one column, as SQL
    };
    const Case cases[] = {
        {"nulls and empty texts", {"NULL", "''", "'A'", "NULL", "''", "'AB'", "'AB'", "NULL"}},
        {"long texts, once and repeated",
         {"replace(hex(zeroblob(150)), '0', 'x')", "replace(hex(zeroblob(10000)), '0', 'y')",
          "replace(hex(zeroblob(150)), '0', 'x')", "replace(hex(zeroblob(1572864)), '0', 'z')",
          "replace(hex(zeroblob(1572864)), '0', 'z')"}},
        {"unicode", {"'सूरत'", "'Ünïcödé ✓'", "'😀'", "'सूरत'", "'😀'", "'ગુજરાતી ₹'"}},
        {"repeated and distinct texts in one column",
         {"'SURAT'", "'MUMBAI'", "'SURAT'", "'SURAT'", "'DELHI'", "'MUMBAI'", "'surat'"}},
        {"number-like texts stay texts", {"'0123'", "'12.50'", "'12.50'", "'1e3'", "'-0'"}},
        // Bill and voucher numbers are held as the numbers they spell, and still read as texts.
        {"texts of digits among other texts, NULL and numbers",
         {"'0'",
          "'7'",
          "'123456'",
          "123456",
          "'123456'",
          "'007'",
          "'00'",
          "'0123456'",
          "'12 '",
          "' 12'",
          "'+5'",
          "'1e3'",
          "'-3'",
          "''",
          "'١٢٣'",
          "'１２３'",
          "NULL",
          "12.5",
          "'SURAT'",
          "'255'",
          "'256'",
          "'65536'",
          "'16777216'",
          "'4294967295'",
          "'4294967296'",
          "'9876543210'",
          "'9999999999999999999'",
          "'18446744073709551615'",
          "'18446744073709551616'",
          "'123456789012345678901234567890'",
          "x'313233'",
          "'99'",
          "'99'",
          "123456.0"}},
        {"integers of every size",
         {"0", "1", "-1", "127", "-128", "128", "-129", "32767", "-32769", "8388607", "8388608",
          "-8388608", "-8388609", "2147483647", "2147483648", "-2147483649", "-9223372036854775808",
          "9223372036854775807"}},
        {"reals",
         {"0.0",         "-0.0",         "3.0",       "-3.0",         "0.5",   "0.29",
          "12.34",       "-50.25",       "0.1 + 0.2", "1.005",        "0.001", "19999999.99",
          "20000000.01", "-21474836.47", "8388608.5", "2147483648.0", "1e300", "-1e-300",
          "4.9e-324",    "9e999",        "-9e999"}},
        {"blobs", {"x'00ff'", "x'00ff'", "zeroblob(0)", "x'41'", "NULL"}},
        {"every kind in one column", {"1", "1.25", "'AB'", "x'4142'", "NULL", "'AB'", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList rows;
        for (const char* value : c.values)
            rows << u'(' + QString::fromUtf8(value) + u')';
        RowStore store;
        // The value, a text listed in its own column, and the value again past it.
        const auto want = Fill(store, QStringLiteral("WITH t(v) AS (VALUES %1) SELECT v, "
                                                     "'after', v FROM t")
                                          .arg(rows.join(u',')));
        ASSERT_EQ(store.Rows(), int(want.size()));
        ASSERT_EQ(store.Rows(), rows.size());
        for (int r = 0; r < store.Rows(); ++r) {
            const QVariantList all = store.RowValues(r);
            ASSERT_EQ(all.size(), 3);
            for (int col = 0; col < 3; ++col) {
                const QVariant& expected = want[std::size_t(r)][col];
                EXPECT_TRUE(Same(store.ValueAt(r, col), expected)) << "row " << r << " col " << col;
                EXPECT_TRUE(Same(all[col], expected)) << "row " << r << " col " << col;
            }
            // In the order a form reads its row: a later column, then an earlier one.
            EXPECT_TRUE(Same(store.Value(r, 2), want[std::size_t(r)][2])) << "row " << r;
            EXPECT_TRUE(Same(store.Value(r, 0), want[std::size_t(r)][0])) << "row " << r;
        }
    }
}

// Past the first 65,536 texts of a column its list is weighed: one of long texts met twice each
// keeps growing (and its numbers take three bytes), one of texts met once stops taking them.
TEST_F(RowStoreTest, TextsRepeatedOrNotReadBackPastEveryChangeOfHowTheyAreKept)
{
    const int count = 140000;
    RowStore store;
    Fill(store,
         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 140000) SELECT printf('%-50s', 'T' || (i / 2)), 'INV' || i, "
                        "CASE WHEN i <= 100000 THEN 'SURAT' ELSE 'NEW ' || (i % 7) END, "
                        "printf('PARTY %04d TEXTILES', i % 300), i FROM n"));
    ASSERT_EQ(store.Rows(), count);
    for (int r = 0; r < count; r += (r < 65000 || r > 75000) ? 97 : 1) {
        const int i = r + 1;
        ASSERT_EQ(store.ValueAt(r, 0), QVariant(QStringLiteral("T%1").arg(i / 2).leftJustified(50)))
            << r;
        ASSERT_EQ(store.ValueAt(r, 1), QVariant(QStringLiteral("INV%1").arg(i))) << r;
        ASSERT_EQ(store.ValueAt(r, 2), QVariant(i <= 100000 ? QStringLiteral("SURAT")
                                                            : QStringLiteral("NEW %1").arg(i % 7)))
            << r;
        ASSERT_EQ(store.ValueAt(r, 3),
                  QVariant(QStringLiteral("PARTY %1 TEXTILES").arg(i % 300, 4, 10, QChar(u'0'))))
            << r;
        ASSERT_EQ(store.ValueAt(r, 4), QVariant(qlonglong(i))) << r;
    }
    const QVariantList last = store.RowValues(count - 1);
    EXPECT_EQ(last[0].toString().trimmed(), QStringLiteral("T70000"));
    EXPECT_EQ(last[1], QVariant(QStringLiteral("INV140000")));
}

// A reader of the rows keeps the texts it read: rows added after it began, with texts the column
// had not listed yet, read back as they were given.
TEST_F(RowStoreTest, AReadersTextsFollowTheRowsAddedAfterItBegan)
{
    RowStore store;
    std::vector<QVariantList> want =
        Fill(store, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                   "n WHERE i < 40) SELECT 'PARTY ' || (i % 4), 'CITY ' || (i % "
                                   "3), i FROM n"));
    RowTexts texts;
    QVariantList into;
    for (int r = 0; r < store.Rows(); ++r)
        store.RowValues(r, &into, 0, &texts);
    Statement more = cn->Prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 41 UNION ALL SELECT i + 1 FROM n WHERE i < 80) SELECT "
        "'PARTY ' || (i % 9), 'CITY ' || (i % 3), i FROM n"));
    while (more.Step()) {
        want.push_back({more.Value(0), more.Value(1), more.Value(2)});
        store.Append(more, 0);
    }
    for (int r = 0; r < store.Rows(); ++r) {
        store.RowValues(r, &into, 0, &texts);
        ASSERT_EQ(into, want[std::size_t(r)]) << "row " << r;
    }
}

TEST_F(RowStoreTest, RepeatedTextsAreHeldInLessThanHalfTheirBytes)
{
    const int count = 200000;
    RowStore store;
    Fill(store, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 200000) SELECT printf('%-80s', 'PARTY ' || (i % 300)) "
                               "FROM n"));
    ASSERT_EQ(store.Rows(), count);
    EXPECT_LT(store.Bytes(), std::size_t(count) * 80 / 2);
    EXPECT_EQ(store.ValueAt(count - 1, 0).toString().trimmed(), QStringLiteral("PARTY 200"));
    // Filled again after a requery: the same rows, from the list made anew.
    Fill(store, QStringLiteral("SELECT 'PARTY 1', 'X' UNION ALL SELECT 'PARTY 2', 'PARTY 1'"));
    EXPECT_EQ(store.RowValues(1),
              (QVariantList{QStringLiteral("PARTY 2"), QStringLiteral("PARTY 1")}));
}

// Bill and voucher numbers that seldom repeat cost their list nothing: each is held as the
// number it spells, in fewer bytes than its digits, and read back as the same text. Telephone
// numbers, past 4 bytes, take 8 once the column's list has stopped taking them.
TEST_F(RowStoreTest, TextsOfDigitsAreHeldInFewerBytesThanTheirDigitsAndReadBackAsTexts)
{
    RowStore store;
    const auto want =
        Fill(store, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 200000) SELECT CAST(100000 + i AS TEXT), "
                                   "CAST(i * 7 AS TEXT), CAST(i * 7919 % 1000003 AS TEXT), "
                                   "CAST(4294967295 - i AS TEXT), CAST(9800000000 + i AS TEXT), "
                                   "CAST(i AS TEXT), CAST(500000 + i / 2 AS TEXT) FROM n"));
    ASSERT_EQ(store.Rows(), 200000);
    std::size_t digits = 0;
    for (const QVariantList& row : want)
        for (const QVariant& value : row)
            digits += std::size_t(value.toString().size());
    EXPECT_LT(store.Bytes(), digits);
    for (int r = 0; r < store.Rows(); r += r < 5000 ? 1 : 89) {
        const QVariantList all = store.RowValues(r);
        for (int col = 0; col < 7; ++col) {
            const QVariant& expected = want[std::size_t(r)][col];
            ASSERT_TRUE(Same(store.ValueAt(r, col), expected)) << "row " << r << " col " << col;
            ASSERT_TRUE(Same(store.Value(r, col), expected)) << "row " << r << " col " << col;
            ASSERT_TRUE(Same(all[col], expected)) << "row " << r << " col " << col;
        }
    }
    EXPECT_EQ(store.RowValues(199999),
              (QVariantList{QStringLiteral("300000"), QStringLiteral("1400000"),
                            QString::number(200000LL * 7919 % 1000003),
                            QStringLiteral("4294767295"), QStringLiteral("9800200000"),
                            QStringLiteral("200000"), QStringLiteral("600000")}));
}

// A row loaded again from its statement takes its new value, whichever way the old and the new
// one are held, and the rows around it keep theirs.
TEST_F(RowStoreTest, ARowLoadedAgainChangesBetweenTextsOfDigitsAndOtherValues)
{
    RowStore store;
    Fill(store, QStringLiteral("SELECT '123456', 'SURAT', '77' UNION ALL "
                               "SELECT '123457', 'SURAT', '78'"));
    const QVariantList other = store.RowValues(1);
    const char* const values[] = {"'A-123456'", "'123456'",     "'0123456'", "123456",
                                  "NULL",       "'4294967296'", "'123456'"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // What a form read last of the row, past its first text kept in the row.
        ASSERT_TRUE(store.Value(0, 2).isValid());
        Statement stmt = cn->Prepare(QStringLiteral("SELECT %1, 'PUNE', '79'").arg(value));
        ASSERT_TRUE(stmt.Step());
        const QVariantList want = {stmt.Value(0), stmt.Value(1), stmt.Value(2)};
        store.Load(0, stmt, 0);
        EXPECT_TRUE(Same(store.Value(0, 2), want[2]));
        for (int col = 0; col < 3; ++col) {
            EXPECT_TRUE(Same(store.Value(0, col), want[col])) << col;
            EXPECT_TRUE(Same(store.ValueAt(0, col), want[col])) << col;
            EXPECT_TRUE(Same(store.RowValues(0)[col], want[col])) << col;
        }
        EXPECT_EQ(store.RowValues(1), other);
    }
}

// A row written through gets its own new value: the text it shared with other rows stays theirs.
TEST_F(RowStoreTest, AnUpdateChangesTheSharedTextOfItsOwnRowOnlyAndNewRowsFollowTheRepeats)
{
    cn->Execute(QStringLiteral("CREATE TABLE tbl_TestCities (Code INTEGER, City TEXT)"));
    cn->Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 2000) INSERT INTO tbl_TestCities SELECT i, 'SURAT' "
                               "FROM n"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Code, City FROM tbl_TestCities ORDER BY Code"), *cn);
    ASSERT_TRUE(rs.Find(QStringLiteral("Code"), 3));
    rs.Fields(QStringLiteral("City")) = QStringLiteral("MUMBAI");
    rs.Update();

    rs.AddNew();
    rs.Fields(QStringLiteral("Code")) = 2001;
    rs.Fields(QStringLiteral("City")) = QStringLiteral("SURAT");
    rs.Update();
    rs.AddNew();
    rs.Fields(QStringLiteral("Code")) = 2002;
    rs.Fields(QStringLiteral("City")) = QStringLiteral("PUNE");
    rs.Update();

    for (int pass = 0; pass < 2; ++pass) { // as held, then as read again
        SCOPED_TRACE(pass);
        ASSERT_EQ(rs.RecordCount(), 2002);
        QStringList cities;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const int code = rs.Fields(0).toInt();
            if (code <= 4 || code >= 2000)
                cities << rs.Fields(1).toString();
            else
                ASSERT_EQ(rs.Fields(1).toString(), QStringLiteral("SURAT")) << code;
        }
        EXPECT_EQ(cities.join(u','), QStringLiteral("SURAT,SURAT,MUMBAI,SURAT,SURAT,SURAT,PUNE"));
        rs.MoveFirst();
        ASSERT_TRUE(rs.Find(QStringLiteral("City"), QStringLiteral("pune")));
        EXPECT_EQ(rs.Fields(0).toInt(), 2002);
        rs.Requery();
    }
}

// A row is found by its chunk's number and where it starts there. 40,000 rows run from the small
// first chunk over several 2 MiB ones, with a row of 3 MiB (a chunk of its own) among them; rows
// are replaced by longer ones; then a refill of other lengths takes the kept chunks again, the
// long row's chunk for ordinary rows.
TEST_F(RowStoreTest, RowsOverManyChunksReadBackAfterALongRowAReplacementAndARefill)
{
    RowStore store;
    auto want =
        Fill(store, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 40000) SELECT i, CASE WHEN i = 20000 THEN "
                                   "replace(hex(zeroblob(1572864)), '0', 'L') ELSE "
                                   "printf('%-200s', 'ROW ' || i) END, 'PARTY ' || (i % 50), "
                                   "i * 0.25 FROM n"));
    ASSERT_GT(store.Bytes(), std::size_t(10) << 20);
    ExpectRows(store, want);

    Replace(store, want, 5,
            QStringLiteral("SELECT 6, replace(hex(zeroblob(1572864)), '0', 'M'), 'X', 0.5"));
    Replace(store, want, 39999,
            QStringLiteral("SELECT -1, printf('%-1000s', 'LONGER'), 'PARTY 1', 1e300"));
    Replace(store, want, 19999, QStringLiteral("SELECT 20000, 'SHORT NOW', NULL, NULL"));
    ExpectRows(store, want);

    want =
        Fill(store, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 70000) SELECT i * 3, printf('%-150s', 'LINE ' || i), "
                                   "'CITY ' || (i % 7), i FROM n"));
    ExpectRows(store, want);
}

// Past the chunks a store can number it refuses a row, and what it holds stays as it was.
TEST_F(RowStoreTest, AStoreOutOfChunksRefusesTheRowAndKeepsTheRest)
{
    RowStore store(3); // the small first chunk and two of 2 MiB
    Statement stmt = cn->Prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "SELECT i, printf('%-1000s', 'ROW ' || i) FROM n"));
    store.Reset(stmt.ColumnCount());
    std::vector<QVariantList> want;
    bool refused = false;
    while (!refused && stmt.Step()) {
        try {
            store.Append(stmt, 0);
            want.push_back({stmt.Value(0), stmt.Value(1)});
        } catch (const std::bad_alloc&) {
            refused = true;
        }
    }
    ASSERT_TRUE(refused);
    EXPECT_GT(want.size(), std::size_t(4000)); // the chunks were filled before the refusal
    EXPECT_LT(want.size(), std::size_t(4300));
    ExpectRows(store, want);

    // A replacement that needs a new chunk is refused too, and the row keeps its old value.
    Statement longer = cn->Prepare(QStringLiteral("SELECT 0, printf('%-3000000s', 'X')"));
    ASSERT_TRUE(longer.Step());
    EXPECT_THROW(store.Load(1, longer, 0), std::bad_alloc);
    ExpectRows(store, want);
}

} // namespace
