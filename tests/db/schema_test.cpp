// The compiled schema: the program's files made on a first start, and applied again, idempotently,
// to files of older builds.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "shell/data/AccountBalance.h"
#include "shell/data/ProgramFiles.h"
#include "support/KeptBalances.h"

#include "support/BuildPaths.h"
#include <QFile>
#include <QRegularExpression>

namespace {

using SchemaTest = ProgramFolderFixture;

// Returns one column's definition as SQLite stored it, without the column's name. It relies on
// each column standing on its own line after two spaces, the layout ApplySchema gives the
// statement. The line "  Name TEXT NOT NULL DEFAULT 'a,b' COLLATE NOCASE," becomes "TEXT NOT NULL
// DEFAULT 'a,b' COLLATE NOCASE": the comma at the end goes, the one inside the default stays. A
// column that is not found gives an empty string, so the comparison fails.
QString Collation(Connection& cn, const QString& table, const QString& column)
{
    return cn.Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {table})
        .toString()
        .section(QStringLiteral("\n  ") + column + QLatin1Char(' '), 1)
        .section(u'\n', 0, 0)
        .remove(QRegularExpression(QStringLiteral(",$")))
        .trimmed();
}

TEST_F(SchemaTest, FirstStartMakesTheProgramFiles)
{
    for (const char* name : {"dlf.Ruvo", "DATA.Ruvo", "TT.Ruvo"})
        EXPECT_TRUE(QFile::exists(HomeFile(QString::fromLatin1(name)))) << name;

    auto list = OpenCompanyList();
    const QStringList columns = list->ColumnNames(QStringLiteral("CompanyMaster"));
    EXPECT_EQ(columns.size(), 37);
    EXPECT_TRUE(columns.contains(QStringLiteral("DoseBaseSaleBillPrint")));
    EXPECT_EQ(list->ColumnNames(QStringLiteral("tbl_MultiCompAccMst")).size(), 14);

    MakeCompanyFile(QStringLiteral("ABC"));
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    const QStringList flags = company->ColumnNames(QStringLiteral("tbl_TempTablesInUse"));
    EXPECT_EQ(flags.size(), 37);
    EXPECT_EQ(flags.last(), QStringLiteral("TempMultiTrialBalanceUpto"));
    // The flags are columns of one row, which the guard's tests read and set without a WHERE. So
    // exactly one row must exist, and it must start with its flags at 'NO'.
    EXPECT_EQ(company
                  ->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempTablesInUse WHERE "
                                          "TempLedgerInUse = 'NO' AND "
                                          "TempMultiTrialBalanceUpto = 'NO'"))
                  .toInt(),
              1);
    EXPECT_EQ(company->Scalar(QStringLiteral("SELECT count(*) FROM tbl_CompanyTerms")).toInt(), 1);
    EXPECT_EQ(
        company->Scalar(QStringLiteral("SELECT count(*) FROM tbl_InvoiceTaxInformationMaster"))
            .toInt(),
        0);
    EXPECT_TRUE(company->TableExists(QStringLiteral("tbl_CompanyInformationMaster")));

    // A second start changes nothing and adds no second row.
    EnsureProgramFiles();
    EXPECT_EQ(company->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempTablesInUse")).toInt(),
              1);
}

// Each column is a case for the code that splits and extends the definitions: Name has a comma
// inside its default, "Range" a quoted name and a length, Exact its own collation. Amt is not
// text, and PRIMARY KEY (Code) is a constraint, not a column.
TEST_F(SchemaTest, TextColumnsCompareWithoutRegardToCaseUnlessTheFragmentSaysOtherwise)
{
    const QString file = HomeFile(QStringLiteral("t.Ruvo"));
    Connection cn;
    cn.OpenFile(file, true);
    ApplySchema(
        cn, QStringLiteral("test"),
        {{QStringLiteral("a.sql"),
          QStringLiteral("CREATE TABLE tbl_X (Code INTEGER, Name TEXT NOT NULL DEFAULT 'a,b', "
                         "\"Range\" VARCHAR(20), Exact TEXT COLLATE BINARY, Amt REAL,\n"
                         "  PRIMARY KEY (Code));")}});
    EXPECT_EQ(Collation(cn, QStringLiteral("tbl_X"), QStringLiteral("Name")),
              QStringLiteral("TEXT NOT NULL DEFAULT 'a,b' COLLATE NOCASE"));
    EXPECT_EQ(Collation(cn, QStringLiteral("tbl_X"), QStringLiteral("\"Range\"")),
              QStringLiteral("VARCHAR(20) COLLATE NOCASE"));
    EXPECT_EQ(Collation(cn, QStringLiteral("tbl_X"), QStringLiteral("Exact")),
              QStringLiteral("TEXT COLLATE BINARY"));
    EXPECT_EQ(Collation(cn, QStringLiteral("tbl_X"), QStringLiteral("Amt")),
              QStringLiteral("REAL"));
    // The same value goes into both text columns, so only the collation makes the counts differ:
    // 'ABC' finds 'Abc' in Name and nothing in Exact.
    cn.Execute(QStringLiteral("INSERT INTO tbl_X (Code, Name, Exact) VALUES (1, 'Abc', 'Abc')"));
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_X WHERE Name = 'ABC'")).toInt(),
              1);
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_X WHERE Exact = 'ABC'")).toInt(),
              0);
}

TEST_F(SchemaTest, AnOlderFileGainsWhatANewerBuildAdds)
{
    const QString file = HomeFile(QStringLiteral("old.Ruvo"));
    const SchemaFragment v1{
        QStringLiteral("m.sql"),
        QStringLiteral("CREATE TABLE tbl_ItemMaster (Code INTEGER, Name TEXT);\n"
                       "CREATE VIEW qry_Items AS SELECT Name FROM tbl_ItemMaster;")};
    // Against v1 this adds two columns and an index, changes qry_Items and adds a view with a
    // parameter. qry_Items reads from qry_AllItems, which stands in the later fragment v2b, so
    // making the views once in the order of the text is not enough.
    const SchemaFragment v2{
        QStringLiteral("m.sql"),
        QStringLiteral("CREATE TABLE tbl_ItemMaster (Code INTEGER, Name TEXT, Rate REAL DEFAULT 0, "
                       "Unit TEXT);\n"
                       "CREATE INDEX ix_ItemName ON tbl_ItemMaster (Name);\n"
                       "-- a view built on a view of a later fragment is made after it\n"
                       "CREATE VIEW qry_Items AS SELECT Name, Rate FROM qry_AllItems;\n"
                       "CREATE VIEW qry_ItemsFrom AS SELECT Name FROM tbl_ItemMaster WHERE Code >= "
                       ":FromCode;")};
    const SchemaFragment v2b{
        QStringLiteral("n.sql"),
        QStringLiteral("CREATE VIEW qry_AllItems AS SELECT * FROM tbl_ItemMaster;")};
    {
        Connection cn;
        cn.OpenFile(file, true);
        ApplySchema(cn, QStringLiteral("test"), {v1});
        // Rows put in before the change show that the columns are added to the existing table and
        // its data is kept.
        cn.Execute(QStringLiteral("INSERT INTO tbl_ItemMaster VALUES (1, 'GREY'), (2, 'YARN')"));
    }
    Connection cn;
    cn.OpenFile(file);
    ApplySchema(cn, QStringLiteral("test"), {v2, v2b});
    ApplySchema(cn, QStringLiteral("test"), {v2, v2b}); // again: nothing changes
    EXPECT_EQ(cn.ColumnNames(QStringLiteral("tbl_ItemMaster")),
              (QStringList{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Rate"),
                           QStringLiteral("Unit")}));
    // v1's qry_Items had no Rate, so this query can only run on the new definition, which gets
    // Rate through qry_AllItems. The older rows take the added column's default of 0.
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT sum(Rate) FROM qry_Items")).toDouble(), 0.0);
    EXPECT_EQ(
        cn.Scalar(QStringLiteral("SELECT count(*) FROM tbl_ItemMaster WHERE Unit IS NULL")).toInt(),
        2);
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                       "'ix_ItemName'"))
                  .toInt(),
              1);
    // SQLite allows no parameters in a view, so qry_ItemsFrom is kept as a stored query, which
    // Command finds by its name. With FromCode = 2 the condition Code >= 2 leaves out GREY (1) and
    // keeps YARN (2).
    Command cmd(cn, QStringLiteral("qry_ItemsFrom"));
    cmd.Parameter(QStringLiteral("FromCode")) = 2;
    Recordset rs = cmd.Execute();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), QStringLiteral("YARN"));
}

TEST_F(SchemaTest, OpeningACompanyFileOfAnOlderBuildBringsItUpToDate)
{
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    {
        // What an older build left: a column missing and an older schema recorded.
        Connection cn;
        cn.OpenFile(file);
        cn.Execute(
            QStringLiteral("ALTER TABLE tbl_TempTablesInUse DROP COLUMN TempLoomsTakaVariation"));
        // Only the hash is changed and the version stays current, so a differing hash alone has to
        // make the opening apply the schema.
        cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    }
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_TRUE(company->ColumnNames(QStringLiteral("tbl_TempTablesInUse"))
                    .contains(QStringLiteral("TempLoomsTakaVariation")));
    // The row was there before the column came back, so its 'NO' comes from the column's default.
    EXPECT_EQ(
        company->Scalar(QStringLiteral("SELECT TempLoomsTakaVariation FROM tbl_TempTablesInUse")),
        QVariant(QStringLiteral("NO")));
}

// Both fragments begin with a statement that succeeds, so tbl_A must be taken back when a later
// one fails. In the second, the first round can make only qry_A, as qry_B is built on it. The next
// round makes nothing new, because qry_A has no column Nope, and the rounds have to end there with
// an error.
TEST_F(SchemaTest, AFaultyFragmentChangesNothing)
{
    // A statement that fails, and a view that no round of views can make (its column is nowhere,
    // while the view it is built on is made).
    const char* faults[] = {
        "CREATE TABLE tbl_A (Code INTEGER);\nINSERT INTO tbl_Nowhere VALUES (1);",
        "CREATE TABLE tbl_A (Code INTEGER);\nCREATE VIEW qry_B AS SELECT Nope FROM qry_A;\n"
        "CREATE VIEW qry_A AS SELECT Code FROM tbl_A;",
    };
    int n = 0;
    for (const char* fault : faults) {
        const QString file = HomeFile(QStringLiteral("bad%1.Ruvo").arg(++n));
        Connection cn;
        cn.OpenFile(file, true);
        try {
            ApplySchema(cn, QStringLiteral("test"),
                        {{QStringLiteral("bad.sql"), QString::fromLatin1(fault)}});
            ADD_FAILURE() << "a faulty fragment was applied: " << fault;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().startsWith(QStringLiteral("Schema bad.sql:")))
                << e.Text().toStdString();
            // The error has to name the real cause. For the second fragment that is the column
            // Nope, found in the last round, and not the absence of qry_A that qry_B met at first.
            EXPECT_TRUE(e.Text().contains(QStringLiteral("Nope")) == (n == 2))
                << e.Text().toStdString();
        }
        EXPECT_FALSE(cn.TableExists(QStringLiteral("tbl_A"))) << fault;
    }
}

} // namespace

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SchemaTest, WhatTheFragmentsNoLongerNameIsDroppedAndAChangedIndexIsMadeAgain)
{
    const QString file = HomeFile(QStringLiteral("evolve.Ruvo"));
    // The query with :C is kept in sys_StoredQueries and not as a view. The trigger has semicolons
    // between BEGIN and END, so the statements cannot be split at every semicolon.
    const SchemaFragment v1{
        QStringLiteral("m.sql"),
        QStringLiteral("CREATE TABLE tbl_Item (Code INTEGER, Name TEXT, Unit TEXT);\n"
                       "CREATE INDEX ix_ItemName ON tbl_Item (Name);\n"
                       "CREATE INDEX ix_ItemUnit ON tbl_Item (Unit);\n"
                       "CREATE VIEW qry_Kept AS SELECT Name FROM tbl_Item;\n"
                       "CREATE VIEW qry_Gone AS SELECT Code FROM tbl_Item;\n"
                       "CREATE VIEW qry_GoneFrom AS SELECT Name FROM tbl_Item WHERE Code > :C;\n"
                       "CREATE TRIGGER trg_Gone AFTER INSERT ON tbl_Item BEGIN UPDATE tbl_Item "
                       "SET Unit = 'MTR' WHERE rowid = NEW.rowid; END;")};
    // SQLite treats IX_ITEMNAME and ix_ItemName as one name, so the added column Code changes that
    // index and does not make a second one. ix_ItemUnit differs from v1 by spaces alone, which
    // must not count as a change.
    const SchemaFragment v2{
        QStringLiteral("m.sql"),
        QStringLiteral("CREATE TABLE tbl_Item (Code INTEGER, Name TEXT, Unit TEXT);\n"
                       "create index IX_ITEMNAME on tbl_Item(Name, Code);\n"
                       "CREATE INDEX ix_ItemUnit ON tbl_Item ( Unit );\n"
                       "CREATE VIEW qry_Kept AS SELECT Name FROM tbl_Item;")};
    Connection cn;
    cn.OpenFile(file, true);
    ApplySchema(cn, QStringLiteral("test"), {v1});
    // Someone's own trigger, planted behind the program's back, goes too.
    cn.Execute(QStringLiteral("CREATE TRIGGER trg_Planted AFTER DELETE ON tbl_Item BEGIN DELETE "
                              "FROM tbl_Item; END"));
    // SQLite keeps the text of a CREATE INDEX as it was written. Had v2's statement been run, the
    // text would hold "( Unit )" in place of "(Unit)", so equal text afterwards shows that the
    // index was left alone.
    const QString unitIndex = cn.Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE "
                                                       "name = 'ix_ItemUnit'"))
                                  .toString();
    ApplySchema(cn, QStringLiteral("test"), {v2});

    // Lists the names of one type in lower case, because an index made again may be stored under
    // its new spelling. Rows without SQL are the indexes SQLite makes by itself for keys, and are
    // left out.
    const auto names = [&](const char* type) {
        QStringList found;
        for (const QVariantMap& row :
             ReadRows(cn,
                      QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND sql IS "
                                     "NOT NULL ORDER BY name"),
                      {QString::fromLatin1(type)}))
            found << row.value(QStringLiteral("name")).toString().toLower();
        return found;
    };
    EXPECT_EQ(names("view"), QStringList{QStringLiteral("qry_kept")});
    EXPECT_EQ(names("trigger"), QStringList());
    EXPECT_EQ(names("index"),
              (QStringList{QStringLiteral("ix_itemname"), QStringLiteral("ix_itemunit")}));
    // qry_GoneFrom does not appear among the views, so that it is gone shows only here.
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT count(*) FROM sys_StoredQueries")).toInt(), 0);
    // There is one row for each column of the index: 2 for Name and Code, where v1's index gives
    // 1.
    EXPECT_EQ(
        cn.Scalar(QStringLiteral("SELECT count(*) FROM pragma_index_info('ix_ItemName')")).toInt(),
        2);
    // The same definition written differently is left alone.
    EXPECT_EQ(cn.Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ix_ItemUnit'"))
                  .toString(),
              unitIndex);
}

TEST_F(SchemaTest, AFileOfANewerVersionIsRefusedAndLeftAsItWas)
{
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    {
        // What a newer program leaves: a higher version and a schema this one does not know.
        Connection cn;
        cn.OpenFile(file);
        // The differing hash would make an opening apply the schema, and that would drop
        // qry_Newer, which no fragment names. The version, one above this program's own, has to be
        // checked before that.
        cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'newer'"));
        cn.Execute(QStringLiteral("CREATE VIEW qry_Newer AS SELECT 1 AS One"));
        cn.Execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    }
    // Read after the scope has closed the connection, so that nothing of the setup is still to be
    // written.
    const QByteArray before = FileBytes(file);
    try {
        OpenCompanyFile(QStringLiteral("ABC"));
        FAIL() << "a newer file was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.ErrorKind(), DbError::Kind::NewerFile);
        EXPECT_TRUE(e.Text().contains(QStringLiteral("newer version of the program")))
            << e.Text().toStdString();
    }
    EXPECT_EQ(FileBytes(file), before);
}

TEST_F(SchemaTest, ACompanyFileOfAnEarlierSchemaOpensWithItsData)
{
    // Kept from an earlier build: a fragment that cannot bring it up to date fails here.
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    // The new file serves only for its path. It has to go first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(file);
    ASSERT_TRUE(
        QFile::copy(RuvoSourceDir() + QStringLiteral("/tests/data/company-schema-1.Ruvo"), file));
    // QFile::copy takes over the permissions of its source, which may be read-only, and bringing
    // the file up to date has to write to it.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_EQ(SchemaVersionOf(*company), kSchemaVersion);
    EXPECT_EQ(company->Scalar(QStringLiteral("SELECT Name FROM tbl_AccountMaster WHERE Code = 4"))
                  .toString(),
              QStringLiteral("SHREE TEXTILES"));
    // Debits and credits still cancel out, so the change of schema did not lose or alter one side
    // of an entry.
    EXPECT_EQ(
        company->Scalar(QStringLiteral("SELECT sum(Damt) - sum(Camt) FROM tbl_TrnMan")).toDouble(),
        0.0);
    // The codes the forms propose stand in their masters.
    EXPECT_EQ(company
                  ->Scalar(QStringLiteral("SELECT group_concat(Code || ' ' || Name, ', ') FROM "
                                          "(SELECT * FROM tbl_InvoiceDocumentTypeMaster ORDER BY "
                                          "Code)"))
                  .toString(),
              QStringLiteral("1 INVOICE, 2 BILL OF ENTRY"));
    EXPECT_EQ(
        company->Scalar(QStringLiteral("SELECT Name FROM tbl_LoomsGradeMaster WHERE Code = 1"))
            .toString(),
        QStringLiteral("NONE"));
    // Every stored query of today's schema stands and runs on it.
    for (const QVariantMap& row :
         ReadRows(*company, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"))) {
        const QString view = row.value(QStringLiteral("name")).toString();
        // SQLite checks the tables and columns of a view when it is used, not when it is made, so
        // each view has to be run.
        EXPECT_NO_THROW(company->Scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(view)))
            << view.toStdString();
    }
}

// A company file of the schema before grade 1 "NONE" stood in the grade master: opening it gives
// the grade where code 1 is free and no grade is called so, and leaves the user's grades as they
// are (the file opens whatever they hold).
TEST_F(SchemaTest, AnOlderCompanyFileGetsGradeOneWhereItIsFree)
{
    struct Case
    {
        const char* before; // the user's grades, as SQL values
        const char* after;
    };
    // With no grades, or only code 2, code 1 is free and NONE is added. FRESH at code 1 holds the
    // place and stays. A grade "none" at code 3 leaves code 1 free but has the name already,
    // compared without regard to case, so nothing is added.
    const Case cases[] = {
        {"", "1 NONE"},
        {"(2, 'FRESH')", "1 NONE, 2 FRESH"},
        {"(1, 'FRESH')", "1 FRESH"},
        {"(3, 'none')", "3 none"},
    };
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    // The cases share one file, and each opening brings it up to date, so every pass clears the
    // grades and sets the hash and version back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        {
            Connection cn;
            cn.OpenFile(file);
            cn.Execute(QStringLiteral("DELETE FROM tbl_LoomsGradeMaster"));
            // With no grades given, the INSERT would end at "VALUES", which is a syntax error.
            if (*c.before)
                cn.Execute(QStringLiteral("INSERT INTO tbl_LoomsGradeMaster (Code, Name) VALUES ") +
                           QString::fromLatin1(c.before));
            cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
            cn.Execute(QStringLiteral("PRAGMA user_version = 11"));
        }
        auto company = OpenCompanyFile(QStringLiteral("ABC"));
        EXPECT_EQ(company
                      ->Scalar(QStringLiteral("SELECT group_concat(Code || ' ' || Name, ', ') FROM "
                                              "(SELECT * FROM tbl_LoomsGradeMaster ORDER BY Code)"))
                      .toString(),
                  QString::fromLatin1(c.after));
    }
}

// A company file of the schema before the kept account balances, its ledger written by that
// program: opening it fills the balances from the rows, and the ledger keeps them from then on.
TEST_F(SchemaTest, AnOlderCompanyFileGetsItsAccountBalancesFilledWhenOpened)
{
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    {
        Connection cn;
        cn.OpenFile(file);
        // The ledger's triggers have to go before the table of balances: an INSERT that fires a
        // trigger writing to a dropped table fails. Their names are read from sqlite_master, so
        // the test needs no list of them.
        QStringList triggers;
        for (const QVariantMap& row :
             ReadRows(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                         "AND tbl_name = 'tbl_TrnMan'")))
            triggers << row.value(QStringLiteral("name")).toString();
        ASSERT_FALSE(triggers.isEmpty());
        for (const QString& trigger : triggers)
            cn.Execute(QStringLiteral("DROP TRIGGER %1").arg(trigger));
        cn.Execute(QStringLiteral("DROP TABLE sys_AccountBalance"));
        cn.Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                  "VALUES (101, 'RAMA TEXTILES', '6500', 100.50), "
                                  "(102, 'SITA FABRICS', '6500', 0), (103, 'NO ROWS', '6500', 7)"));
        // The ZZZ rows have no number, date or amount and add nothing to a balance. Account 103
        // gets no row at all.
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) VALUES "
            "(NULL, 'ZZZ', NULL, 101, NULL, 0, 0), (NULL, 'ZZZ', NULL, 102, NULL, 0, 0), "
            "(1, 'SAL', '2024-05-01', 101, 2, 1050.75, 0), (1, 'SAL', '2024-05-01', 2, 101, 0, "
            "1050.75), (1, 'CIR', '2024-06-01', 101, 1, 0, 500), (1, 'CIR', '2024-06-01', 1, 101, "
            "500, 0), (2, 'JOU', '2024-06-02', 102, 1, 0.004, 0)"));
        cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
        cn.Execute(QStringLiteral("PRAGMA user_version = 7"));
    }
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_EQ(SchemaVersionOf(*company), kSchemaVersion);
    ExpectKeptBalancesTrue(*company);
    // The opening balance counts in: 100.50 + 1050.75 - 500 = 651.25. For 102 the debit of 0.004
    // is below half a hundredth and the balance is exactly 0.0. 103 has an opening balance of 7
    // but no ledger row, so it gives no value rather than 7.
    EXPECT_EQ(AccountCurrentBalance(*company, 101), 651.25);
    EXPECT_EQ(AccountCurrentBalance(*company, 102), 0.0);
    EXPECT_EQ(AccountCurrentBalance(*company, 103), std::nullopt);

    company->Execute(QStringLiteral("INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, "
                                    "RefAccCode, Damt, Camt) VALUES (2, 'CIR', '2024-06-05', 101, "
                                    "1, 0, 51.25)"));
    ExpectKeptBalancesTrue(*company);
    // The file is not opened again in between, so the INSERT itself has to move the balance:
    // 651.25 - 51.25 = 600.
    EXPECT_EQ(AccountCurrentBalance(*company, 101), 600.0);
}

// A company file of the schema before the bills kept the base of their VAT: opening it gives each
// bill the base from its stored amounts, with the freight where the bill's VAT was charged on it,
// and the VAT registers print it.
TEST_F(SchemaTest, AnOlderCompanyFileGetsTheVATBaseOfItsBillsWhenOpened)
{
    const QString file = MakeCompanyFile(QStringLiteral("ABC"));
    {
        Connection cn;
        cn.OpenFile(file);
        // The views go first, because SQLite refuses to drop a column that a view still names.
        cn.Execute(QStringLiteral("DROP VIEW qry_VATSaleBook"));
        cn.Execute(QStringLiteral("DROP VIEW qry_VATPurchaseBook"));
        cn.Execute(QStringLiteral("ALTER TABLE tbl_SalMan DROP COLUMN VATBaseAmt"));
        cn.Execute(QStringLiteral("ALTER TABLE tbl_PurMan DROP COLUMN VATBaseAmt"));
        // Sale: a discount and a deduction; freight in the VAT (1,250 at 5% = 62, to the even
        // rupee); freight left out of it; a return. Purchase: the general form's sub-total alone;
        // a weaving bill (a carton line) with and without the freight in its VAT.
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, BasicAmt, DisAmt, "
            "AddLess, FreightAmt, VATPer, VATAmt, InvoiceAmt) VALUES "
            "(1, 'SAL', '2024-05-01', '1', 1, 2, 1000, 25, -17.5, 0, 5, 48, 1005), "
            "(2, 'SAL', '2024-05-02', '2', 1, 2, 1000, 0, 0, 250, 5, 62, 1312), "
            "(3, 'SAL', '2024-05-03', '3', 1, 2, 1000, 0, 0, 250, 5, 50, 1300), "
            "(1, 'RSL', '2024-05-04', 'R1', 1, 2, 100, 0, 0, 0, 5, 5, 105)"));
        cn.Execute(QStringLiteral(
            "INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, BookCode, BasicAmt, DisAmt, "
            "FreightAmt, VATPer, VATAmt, InvoiceAmt) VALUES "
            "(1, 'PUR', '2024-05-01', 'P1', 1, 3, 2000, 250, 175.5, 5, 100, 2026), "
            "(2, 'PUR', '2024-05-02', 'W1', 1, 3, 2000, 100, 100, 5, 100, 2100), "
            "(3, 'PUR', '2024-05-03', 'W2', 1, 3, 2000, 100, 100, 5, 95, 2095), "
            "(1, 'RPR', '2024-05-04', 'D1', 1, 3, 100, 0, 0, 5, 5, 105)"));
        // Sales and returns are numbered apart, as PUR 1 and RPR 1 show, so a line belongs to its
        // bill by SrNo and Type together. The empty carton number of P1 and the NULL of D1 both
        // count as no carton.
        cn.Execute(QStringLiteral("INSERT INTO tbl_PurTrn (SrNo, Type, RowNo, ItemCode, CartonNo) "
                                  "VALUES (1, 'PUR', 1, 1, ''), (2, 'PUR', 1, 1, 'C1'), "
                                  "(3, 'PUR', 1, 1, 'C2'), (1, 'RPR', 1, 1, NULL)"));
        cn.Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
        cn.Execute(QStringLiteral("PRAGMA user_version = 9"));
    }
    auto company = OpenCompanyFile(QStringLiteral("ABC"));
    EXPECT_EQ(SchemaVersionOf(*company), kSchemaVersion);
    QStringList sales;
    for (const QVariantMap& row :
         ReadRows(*company, QStringLiteral("SELECT BillNo || ' ' || printf('%.2f', "
                                           "TaxableAmt) AS Bill FROM qry_VATSaleBook "
                                           "ORDER BY BillDate")))
        sales << row.value(QStringLiteral("Bill")).toString();
    // Bill 1 is 1000 - 25 - 17.5 = 957.50. Bills 2 and 3 have the same amounts, and the stored VAT
    // decides: 5% of 1250 is 62.5, which fits 62, so the freight is in; 5% of 1000 is 50, so it is
    // out. The return R1 is printed as a negative amount.
    EXPECT_EQ(sales, (QStringList{"1 957.50", "2 1250.00", "3 1000.00", "R1 -100.00"}));
    QStringList purchases;
    for (const QVariantMap& row :
         ReadRows(*company, QStringLiteral("SELECT BillNo || ' ' || printf('%.2f', TaxableAmt) AS "
                                           "Bill FROM qry_VATPurchaseBook ORDER BY BillDate")))
        purchases << row.value(QStringLiteral("Bill")).toString();
    // P1 keeps its basic amount, whose 5% is the stored 100; its discount and freight do not
    // count. For the weaving bills the discount counts and the VAT decides on the freight: W1 is
    // 2000 - 100 + 100 = 2000 with a VAT of 100, W2 is 2000 - 100 = 1900 with 95.
    EXPECT_EQ(purchases, (QStringList{"P1 2000.00", "W1 2000.00", "W2 1900.00", "D1 -100.00"}));
}

} // namespace
