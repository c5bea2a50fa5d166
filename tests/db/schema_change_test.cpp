// What a connection keeps of a file (compiled statements, their columns, its look-ups of tables)
// follows the file: another PC (a second connection, or a program of its own) changes the schema
// as a newer build does when it opens the company, a rollback takes a change back, or the
// connection is opened on another file.
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbCounters.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const kOtherPcFile = "RUVO_TEST_SCHEMA_OTHER_PC_FILE";
const char* const kOtherPcSql = "RUVO_TEST_SCHEMA_OTHER_PC_SQL";

// One ledger row of 250 debit, a view of it, and nothing else the tests do not make.
const QString kMakeLedger =
    QStringLiteral("DROP VIEW IF EXISTS qry_Trn; DROP TABLE IF EXISTS tbl_Trn; "
                   "CREATE TABLE tbl_Trn (SrNo INTEGER, Damt REAL, Camt REAL); "
                   "INSERT INTO tbl_Trn VALUES (1, 250, 0); "
                   "CREATE VIEW qry_Trn AS SELECT SrNo, Damt, Camt FROM tbl_Trn");

class SchemaChange : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        file = MakeCompanyFile(QStringLiteral("ABC"));
        thisPc = OpenCompanyFile(QStringLiteral("ABC"));
        otherPc = OpenCompanyFile(QStringLiteral("ABC"));
        thisPc->Execute(kMakeLedger);
    }

    // The columns' names, in order, between commas.
    static QString Names(const Recordset& rs)
    {
        QStringList names;
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.FieldName(i);
        return names.join(u',');
    }
    QString ResultNames(const QString& sql)
    {
        QStringList names;
        for (const Connection::ResultColumn& c : thisPc->ResultColumns(sql))
            names << c.name;
        return names.join(u',');
    }
    // What `table` is to this PC: "1" or "0" for whether it exists, then for whether it is a table
    // with rowids.
    QString Seen(const char* table)
    {
        const QString name = QString::fromLatin1(table);
        return QStringLiteral("%1%2")
            .arg(int(thisPc->TableExists(name)))
            .arg(int(thisPc->IsRowidTable(name)));
    }

    QString file;
    std::shared_ptr<Connection> thisPc;
    std::shared_ptr<Connection> otherPc;
};

// Another PC as a program of its own: run by the tests below with the company file and the
// statements it runs on it.
TEST_F(SchemaChange, AsAnotherPcChangesTheSchemaOfTheFileItIsGiven)
{
    const QString given = qEnvironmentVariable(kOtherPcFile);
    if (given.isEmpty())
        GTEST_SKIP() << "run by AReportPrintsEachFigureUnderItsColumnAfterAnotherProgram...";
    Connection pc;
    pc.Open(JetConnectString(given, AppSettings::DbPassword()));
    pc.Execute(qEnvironmentVariable(kOtherPcSql));
}

::testing::AssertionResult ChangedByAnotherProgram(const QString& file, const QString& sql)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOtherPcFile), file);
    env.insert(QString::fromLatin1(kOtherPcSql), sql);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=SchemaChange."
                                  "AsAnotherPcChangesTheSchemaOfTheFileItIsGiven")});
    process.waitForFinished(60000);
    const QString said = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !said.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return ::testing::AssertionFailure() << said.toStdString();
    return ::testing::AssertionSuccess();
}

// Each change is made by the other PC after this PC has run the query once (and kept it
// compiled); this PC's next record set on the same text has the columns the file has now, each
// value under its own name, and is written back through when it reads one table. Nothing is
// compiled again by the program for it, nor thrown.
TEST_F(SchemaChange, ARecordsetReadsTheColumnsTheFileHasNow)
{
    struct Case
    {
        const char* sql;
        const char* change; // run by the other PC
        const char* names;  // this PC's columns after the change
        bool writable;
    };
    const Case cases[] = {
        // The views made again in another order, as a newer build makes them.
        {"SELECT * FROM qry_Trn",
         "DROP VIEW qry_Trn; CREATE VIEW qry_Trn AS SELECT SrNo, Camt, Damt FROM tbl_Trn",
         "SrNo,Camt,Damt", false},
        {"SELECT * FROM qry_Trn WHERE SrNo = 1",
         "DROP VIEW qry_Trn; CREATE VIEW qry_Trn AS SELECT SrNo, Damt, Camt, 'BEING SALE' AS "
         "Narration FROM tbl_Trn",
         "SrNo,Damt,Camt,Narration", false},
        // A table read with its rowid, given a column, or made again in another order.
        {"SELECT * FROM tbl_Trn", "ALTER TABLE tbl_Trn ADD COLUMN Narration TEXT",
         "SrNo,Damt,Camt,Narration", true},
        {"SELECT * FROM tbl_Trn",
         "DROP VIEW qry_Trn; DROP TABLE tbl_Trn; CREATE TABLE tbl_Trn (SrNo INTEGER, Camt REAL, "
         "Damt REAL); INSERT INTO tbl_Trn (SrNo, Damt, Camt) VALUES (1, 250, 0)",
         "SrNo,Camt,Damt", true},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        thisPc->Execute(kMakeLedger);
        Recordset before;
        before.Open(sql, *thisPc);
        ASSERT_EQ(Names(before), QStringLiteral("SrNo,Damt,Camt")) << c.sql;

        otherPc->Execute(QString::fromLatin1(c.change));
        const DbCounts start = DbCounters::Now();
        Recordset rs;
        rs.Open(sql, *thisPc);
        const DbCounts opened = DbCounters::Now() - start;
        EXPECT_EQ(Names(rs), QString::fromLatin1(c.names)) << c.sql << " after " << c.change;
        ASSERT_EQ(rs.RecordCount(), 1) << c.sql;
        EXPECT_EQ(rs.Fields(QStringLiteral("Damt")).toDouble(), 250.0) << c.sql;
        EXPECT_EQ(rs.Fields(QStringLiteral("Camt")).toDouble(), 0.0) << c.sql;
        EXPECT_EQ(rs.IsUpdatable(), c.writable) << c.sql;
        EXPECT_EQ(opened.Compiled, 0u) << c.sql;
        EXPECT_EQ(opened.Errors, 0u) << c.sql;
        if (c.writable) {
            rs.Fields(QStringLiteral("Damt")) = 300;
            rs.Update();
            EXPECT_EQ(otherPc->Scalar(QStringLiteral("SELECT Damt || '/' || Camt FROM tbl_Trn"))
                          .toString(),
                      QStringLiteral("300.0/0.0"))
                << c.sql;
        }
    }
}

// A column added inside a transaction that was rolled back is not offered afterwards, by a
// record set or by the columns of a query, on the same PC.
TEST_F(SchemaChange, AColumnOfARolledBackTransactionIsNotOffered)
{
    const QString sql = QStringLiteral("SELECT * FROM tbl_Trn");
    {
        Transaction made(*thisPc);
        thisPc->Execute(QStringLiteral("ALTER TABLE tbl_Trn ADD COLUMN Narration TEXT"));
        Recordset rs;
        rs.Open(sql, *thisPc);
        EXPECT_TRUE(rs.HasField(QStringLiteral("Narration")));
        EXPECT_EQ(ResultNames(sql), QStringLiteral("SrNo,Damt,Camt,Narration"));
    } // rolled back
    EXPECT_EQ(ResultNames(sql), QStringLiteral("SrNo,Damt,Camt"));
    Recordset rs;
    rs.Open(sql, *thisPc);
    EXPECT_EQ(Names(rs), QStringLiteral("SrNo,Damt,Camt"));
    EXPECT_EQ(rs.Fields(QStringLiteral("Damt")).toDouble(), 250.0);
}

// The columns of a query, read without running it, are the file's after the other PC changes
// the view; asked again with no change, they are not compiled again.
TEST_F(SchemaChange, TheColumnsOfAQueryAreTheFilesNow)
{
    const QString sql = QStringLiteral("SELECT * FROM qry_Trn");
    EXPECT_EQ(ResultNames(sql), QStringLiteral("SrNo,Damt,Camt"));
    otherPc->Execute(QStringLiteral(
        "DROP VIEW qry_Trn; CREATE VIEW qry_Trn AS SELECT Camt, Damt, SrNo FROM tbl_Trn"));
    EXPECT_EQ(ResultNames(sql), QStringLiteral("Camt,Damt,SrNo"));
    const DbCounts start = DbCounters::Now();
    EXPECT_EQ(ResultNames(sql), QStringLiteral("Camt,Damt,SrNo"));
    EXPECT_EQ((DbCounters::Now() - start).Compiled, 0u);
    otherPc->Execute(QStringLiteral("DROP VIEW qry_Trn; CREATE VIEW qry_Trn AS SELECT Camt, Damt, "
                                    "SrNo, 'BEING SALE' AS Narration FROM tbl_Trn"));
    EXPECT_EQ(ResultNames(sql), QStringLiteral("Camt,Damt,SrNo,Narration"));
}

// A change made in a transaction and rolled back takes the schema's version back; the next change
// committed, on this PC or the other, brings the version the rolled-back one had. The look-ups
// made inside the transaction are not taken for the file's then.
TEST_F(SchemaChange, TableLookUpsFollowARollbackAndTheNextChange)
{
    for (Connection* committer : {thisPc.get(), otherPc.get()}) {
        thisPc->Execute(kMakeLedger);
        qint64 versionInside = 0;
        {
            Transaction made(*thisPc);
            thisPc->Execute(QStringLiteral("CREATE TABLE tbl_Later (Code INTEGER)"));
            thisPc->Execute(QStringLiteral("DROP VIEW qry_Trn"));
            EXPECT_EQ(Seen("tbl_Later"), QStringLiteral("11"));
            EXPECT_EQ(Seen("qry_Trn"), QStringLiteral("00"));
            versionInside = thisPc->Scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
        } // rolled back
        committer->Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS tbl_One (Code INTEGER); "
                                          "CREATE TABLE IF NOT EXISTS tbl_Two (Code INTEGER)"));
        ASSERT_EQ(thisPc->Scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(),
                  versionInside);
        EXPECT_EQ(Seen("tbl_Later"), QStringLiteral("00"));
        EXPECT_EQ(Seen("qry_Trn"), QStringLiteral("10"));
        EXPECT_EQ(Seen("tbl_Two"), QStringLiteral("11"));
        committer->Execute(QStringLiteral("DROP TABLE tbl_One; DROP TABLE tbl_Two"));
    }
}

// A statement still running when its connection is closed is not kept for the file opened next
// on that connection: the next read of the same text reads the new file.
TEST_F(SchemaChange, AStatementRunningWhenItsFileClosesServesNoOtherFile)
{
    MakeCompanyFile(QStringLiteral("XYZ"));
    OpenCompanyFile(QStringLiteral("XYZ"))
        ->Execute(QStringLiteral("CREATE TABLE tbl_Trn (SrNo INTEGER, Damt REAL, Camt REAL); "
                                 "INSERT INTO tbl_Trn VALUES (7, 0, 90)"));
    const QString sql = QStringLiteral("SELECT SrNo, Camt FROM tbl_Trn");
    Connection pc;
    pc.Open(JetConnectString(file, AppSettings::DbPassword()));
    EXPECT_TRUE(pc.TableExists(QStringLiteral("qry_Trn")));
    {
        Statement running = pc.Prepare(sql);
        ASSERT_TRUE(running.Step());
        pc.Close();
        pc.Open(
            JetConnectString(Home() + QStringLiteral("/XYZ/DATA.Ruvo"), AppSettings::DbPassword()));
    } // given back to the connection, now on XYZ
    Recordset rs;
    rs.Open(sql, pc);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("SrNo")).toInt(), 7);
    EXPECT_EQ(rs.Fields(QStringLiteral("Camt")).toDouble(), 90.0);
    EXPECT_EQ(pc.Scalar(sql).toInt(), 7);
    EXPECT_FALSE(pc.TableExists(QStringLiteral("qry_Trn")));
}

// A work table read on a part at a time, as a report shown while it is written: after the other
// PC adds a column, the rows read on are the columns read first; after it makes the table again
// in another order, the read on is refused aloud rather than a figure shown under another's name.
TEST_F(SchemaChange, AWorkTableReadOnKeepsItsColumns)
{
    thisPc->Execute(QStringLiteral("CREATE TABLE tbl_TempTrn (SrNo INTEGER, Damt REAL, Camt REAL); "
                                   "INSERT INTO tbl_TempTrn VALUES (1, 250, 0)"));
    const ReportDefinition def = ParseReportDefinition(
        R"({"source": "tbl_TempTrn", "columns": [{"field": "Damt", "width": 20},
                                                 {"field": "Camt", "width": 20}]})",
        QStringLiteral("trn.rpt"));
    const ReportFormulaValues formulas(def);
    PackedReportSource rows(
        OdbcConnectString(QStringLiteral("ABC"), file, AppSettings::DbPassword()), def, formulas);
    ASSERT_TRUE(rows.Follows());
    EXPECT_EQ(rows.ReadOn(), 1);

    otherPc->Execute(QStringLiteral("ALTER TABLE tbl_TempTrn ADD COLUMN Narration TEXT; "
                                    "INSERT INTO tbl_TempTrn VALUES (2, 0, 90, 'BEING PAID')"));
    EXPECT_EQ(rows.ReadOn(), 1);
    const RecordTable table = rows.Table();
    EXPECT_EQ(table.fields.join(u','), QStringLiteral("SrNo,Damt,Camt"));
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Row(1), (QVariantList{2, 0.0, 90.0}));

    otherPc->Execute(
        QStringLiteral("DROP TABLE tbl_TempTrn; CREATE TABLE tbl_TempTrn (SrNo INTEGER, Camt REAL, "
                       "Damt REAL); INSERT INTO tbl_TempTrn (rowid, SrNo, Camt, Damt) VALUES (3, "
                       "3, 0, 40)"));
    QString refused;
    try {
        rows.ReadOn();
    } catch (const ReportError& e) {
        refused = e.Message();
    }
    EXPECT_EQ(refused,
              QStringLiteral("Report file trn.rpt: the record source tbl_TempTrn cannot be "
                             "read: Its columns were changed while it was read. Please "
                             "run the report again..."));
    EXPECT_EQ(rows.Table().RowCount(), 2);
}

// A report over the view prints the debit as a debit after another program, as a PC with a newer
// build opening the company, makes the view again with its columns in another order; the same
// with a selection formula, which is run inside the source's SQL.
TEST_F(SchemaChange, AReportPrintsEachFigureUnderItsColumnAfterAnotherProgramMakesTheViewAgain)
{
    QDir(Home()).mkpath(QStringLiteral("RPTFILES"));
    QFile rpt(HomeFile(QStringLiteral("RPTFILES/1.rpt")));
    ASSERT_TRUE(rpt.open(QIODevice::WriteOnly));
    rpt.write(R"({"source": "qry_Trn",
                  "columns": [{"field": "SrNo", "caption": "No", "width": 10},
                              {"field": "Damt", "caption": "Debit", "width": 20, "format": "#0.00"},
                              {"field": "Camt", "caption": "Credit", "width": 20, "format": "#0.00"}]})");
    rpt.close();
    // Reports read through this PC's connection, as through the open company's.
    struct ReadThrough
    {
        explicit ReadThrough(Connection* reading)
            : kept(SetReportConnectionFinder([reading](const QString& connect) -> Connection* {
                  return reading->IsOpenOn(connect) ? reading : nullptr;
              }))
        {
        }
        ~ReadThrough() { SetReportConnectionFinder(kept); }
        ReportConnectionFinder kept;
    } readThrough(thisPc.get());
    const auto printed = [&](const QString& selection) {
        ReportControl CrystalReport1;
        CrystalReport1.Connect =
            OdbcConnectString(QStringLiteral("ABC"), file, AppSettings::DbPassword());
        CrystalReport1.ReportFileName = Home() + QStringLiteral("\\RPTFILES\\1.rpt");
        CrystalReport1.SelectionFormula = selection;
        return CrystalReport1.LayOut().PageText(0).join(u'\n').toStdString();
    };
    const QString selected = QStringLiteral("{qry_Trn.Damt} > 100");
    const std::string page = "No|Debit|Credit\n1|250.00|0.00";
    EXPECT_EQ(printed(QString()), page);
    EXPECT_EQ(printed(selected), page);

    EXPECT_TRUE(ChangedByAnotherProgram(
        file, QStringLiteral("DROP VIEW qry_Trn; CREATE VIEW qry_Trn AS SELECT Camt, Damt, SrNo "
                             "FROM tbl_Trn")));
    EXPECT_EQ(printed(QString()), page);
    EXPECT_EQ(printed(selected), page);
}

} // namespace
