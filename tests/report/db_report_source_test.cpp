// A report reading its record source from a real company data file through the connect string:
// a table, a view, and a stored query whose parameter comes from a formula.
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/RecordSelection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportEngine.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks how a report gets its rows out of a company database: which source is read, which part of
// the selection formula is handed to SQL, which columns are fetched and what the pages then show.
// The fixture builds company Co1 with a small table, a view on it and a stored query, and its
// helpers write a report file and lay it out through the report control. The later tests skip the
// control and call the reader directly, comparing a narrowed read with a full one. Most build
// their own tables in the same company file, whose path SetUp keeps for the connect strings.
class DbReportSourceTest : public ProgramFolderFixture
{
protected:
    // The base set-up has to run first, because the company file and the report folder are made
    // inside the program folder it prepares.
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        m_file = MakeCompanyFile("Co1");
        auto cn = OpenCompanyFile("Co1");
        // BillDate is text in year-month-day form, so comparing the texts also compares the dates.
        // The stored query's >= test relies on this.
        cn->Execute(
            "CREATE TABLE tbl_RptFixture (SrNo INTEGER, Name TEXT, BillDate TEXT, Amount REAL)");
        // The third row carries two edge cases at once: a quote inside the name and a null amount.
        // The doubled quote is SQL's way of writing O'NEIL.
        cn->Execute("INSERT INTO tbl_RptFixture VALUES (1, 'ALPHA', '2010-04-01', 100), "
                    "(2, 'BETA', '2010-06-15', 250.5), (3, 'O''NEIL', '2011-01-10', NULL)");
        cn->Execute("CREATE VIEW qry_RptFixtureView AS SELECT SrNo, Name, BillDate, Amount FROM "
                    "tbl_RptFixture");
        // A stored query is a row of sys_StoredQueries, not a database object. Its :FromDate has
        // no value here; a report has to name it under "parameters" and supply it through the
        // formula of the same name.
        cn->Execute("INSERT INTO sys_StoredQueries (Name, Sql) VALUES ('qry_RptFixtureFrom', "
                    "'SELECT * FROM tbl_RptFixture WHERE BillDate >= :FromDate')");
        // Opening a QFile for writing does not create missing folders, so WriteReport depends on
        // this one being there.
        QDir(Home()).mkpath("RPTFILES");
    }

    // Puts source and extra into the JSON as raw text. An extra must therefore be a complete
    // member ending in its own comma, as in "parameters": ["FromDate"], or the text no longer
    // parses. The ASSERT leaves just this helper when the file cannot be opened; the calling test
    // goes on.
    void WriteReport(const QString& name, const QString& source, const QString& extra = {})
    {
        QFile f(HomeFile("RPTFILES/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"source": "%1", "formulas": {"Title": "", "FromDate": ""}, %2
              "pageHeader": ["{@Title}"],
              "columns": [{"field": "Name", "caption": "Name", "width": 40},
                          {"field": "BillDate", "caption": "Date", "width": 25, "format": "date"},
                          {"field": "Amount", "caption": "Amount", "width": 30, "format": "#0.00", "total": true}]})")
                    .arg(source, extra)
                    .toUtf8());
    }

    // Lays out the report as a form would, by setting the control's properties, and returns the
    // lines of the first page with cells joined by "|". Title is set in each run, so "Shree" heads
    // the expected pages.
    QStringList Run(const QString& file, const QString& selection, const QString& from = {})
    {
        ReportControl CrystalReport1;
        CrystalReport1.Connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
        // The path uses backslashes and spells the folder RPTFiles, while SetUp created RPTFILES.
        // On a case-sensitive file system the control has to resolve both differences to find the
        // report.
        CrystalReport1.ReportFileName = Home() + "\\RPTFiles\\" + file;
        CrystalReport1.Formulas(0) = "Title='Shree'";
        // Without a date, formula slot 1 stays unset and FromDate keeps the value given in the
        // report definition.
        if (!from.isEmpty())
            CrystalReport1.Formulas(1) = "FromDate='" + from + "'";
        CrystalReport1.SelectionFormula = selection;
        const LaidOutReport r = CrystalReport1.LayOut();
        return r.PageText(0);
    }

    QString m_file;
};

TEST_F(DbReportSourceTest, ReadsTablesViewsAndStoredQueries)
{
    WriteReport("1.rpt", "tbl_RptFixture");
    WriteReport("2.rpt", "qry_RptFixtureView");
    WriteReport("3.rpt", "qry_RptFixtureFrom", R"("parameters": ["FromDate"],)");
    // The range ends with 2010, so O'NEIL of January 2011 drops out and the total is 100 + 250.5 =
    // 350.50.
    EXPECT_EQ(Run("1.rpt", "{tbl_RptFixture.BillDate} in Date (2010,04,01) to Date (2010,12,31)"),
              (QStringList{"Shree", "Name|Date|Amount", "ALPHA|01-Apr-10|100.00",
                           "BETA|15-Jun-10|250.50", "Total|350.50"}));
    // The null amount prints as an empty cell, not as 0.00, and adds nothing to the total.
    EXPECT_EQ(Run("2.rpt", "IsNull({qry_RptFixtureView.Amount})"),
              (QStringList{"Shree", "Name|Date|Amount", "O'NEIL|10-Jan-11|", "Total|0.00"}));
    // {@Title}={@Title} holds for every row, so the query's parameter does all the filtering:
    // 2010-06-15 and 2011-01-10 are not before 2010-06-01, while ALPHA's 2010-04-01 is.
    EXPECT_EQ(Run("3.rpt", "{@Title}={@Title}", "2010-06-01"),
              (QStringList{"Shree", "Name|Date|Amount", "BETA|15-Jun-10|250.50",
                           "O'NEIL|10-Jan-11|", "Total|250.50"}));
}

TEST_F(DbReportSourceTest, AMissingSourceIsShownWithTheFileAndTheSource)
{
    WriteReport("4.rpt", "qry_NotThere");
    // Must exist before Run, since it takes the message box that the failing report shows and
    // keeps its text for the checks.
    BoxScript boxes;
    ReportControl CrystalReport1;
    CrystalReport1.Connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    CrystalReport1.ReportFileName = Home() + "\\RPTFILES\\4.rpt";
    EXPECT_FALSE(CrystalReport1.Run());
    // An ASSERT, because the next check indexes the first box and must not run on an empty list.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(
        boxes.Shown()[0].prompt.contains("4.rpt: the record source qry_NotThere cannot be read"))
        << boxes.Shown()[0].prompt.toStdString();
}

// Rows of a column of any type: mixed numbers and texts, names with letters outside ASCII and
// LIKE's own wildcards, date-times, nulls; and a column that keeps numbers as numbers (Qty), with
// a text that is no number and nulls.
void AddPushFixture(Connection& cn)
{
    // Code and Note have no declared type, so SQLite stores what it is given: 1 stays a number and
    // "2" stays a text. In Qty, declared INTEGER, the text "4" becomes the number 4, while "x1"
    // stays a text and 2.5 stays a real.
    cn.Execute(
        "CREATE TABLE tbl_Push (Name TEXT, Code, Amount REAL, BillDate TEXT, Note, Qty INTEGER)");
    // With these indexes SQLite may fetch a range in index order instead of table order. The
    // push-down test compares ordered lists, so a read that let the order change would fail there.
    cn.Execute("CREATE INDEX idx_Push_Qty ON tbl_Push (Qty)");
    cn.Execute("CREATE INDEX idx_Push_BillDate ON tbl_Push (BillDate)");
    // QChar(0x212A) is the Kelvin sign, whose lower case is the plain letter k. It is there for
    // the selections on 'k', where a match that folds ASCII letters alone would lose the row.
    const QVariantList rows[] = {
        {"ALPHA", 1, 100.0, "2010-04-01", "a", 1},
        {"alpha", "2", 50.5, "2010-04-01 10:30:00", QVariant(), 2},
        {"BETA", 3, QVariant(), "2010-06-15", "10%_off", QVariant()},
        {QString::fromUtf8("Ämsel"), 4, 0.0, "2011-01-10", "x", 0},
        {QString::fromUtf8("ämsel"), "12", -5.0, "2011-03-31", "y", -3},
        {"O'NEIL", "abc", 250.0, QVariant(), "z", "x1"},
        {QVariant(), QVariant(), 75.0, "2011-04-01", "K", 7},
        {"GAMMA_1", 6.5, 10.0, "garbage", "", 2.5},
        {"gamma%", 7, 20.0, "2010-05-02", "ok", "4"},
        {QString(QChar(0x212A)), 8, 30.0, "2010-05-02", QVariant(), 12},
        {"", 9, 40.0, "2010-12-31T23:59", QVariant(), QVariant()},
        {" 12", 12.0, 1.0, "2010-04-30", "b", 3},
    };
    // The values are bound, not written into the statement, so each keeps its variant type. That
    // is what leaves numbers and texts mixed in Code.
    for (const QVariantList& row : rows)
        cn.Execute("INSERT INTO tbl_Push VALUES (?, ?, ?, ?, ?, ?)", row);
}

// Reads the table once whole and once per formula, then runs the engine's own test over both
// results. The SQL condition may let too many rows through, since the engine filters again, but a
// row it wrongly drops is lost and shows up as a difference.
TEST_F(DbReportSourceTest, PushedSelectionReadsFewerRowsAndSelectsTheSameOnes)
{
    {
        auto cn = OpenCompanyFile("Co1");
        AddPushFixture(*cn);
    }
    const ReportDefinition def = ParseReportDefinition(
        R"({"source": "tbl_Push", "formulas": {"Title": "", "Party": "BETA"},
            "calculated": {"Twice": "{Amount} * 2"}, "columns": [{"field": "Name"}]})",
        "push.rpt");
    const ReportFormulaValues formulas(def);
    const QString connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    // The null selection pushes nothing, so this is the whole table, the baseline for both the
    // matches and the row counts.
    const RecordTable all = ReadDbReportSource(connect, def, formulas, QString());
    ASSERT_EQ(all.rows.size(), 12u);

    struct Case
    {
        const char* formula;
        bool narrows; // the SQL reads fewer rows than the table holds
    };
    // An "or" can narrow the read if both sides can be put into SQL: {Amount} + 1 > 50 cannot, so
    // that case expects all 12 rows. An "and" can narrow by one side alone, as {Code} < 8 may do
    // beside the calculated Twice.
    const Case cases[] = {
        {"{Name} = 'ALPHA'", true},
        {"{Name} = '\u00e4msel'", false},
        {"{Name} = 'k'", true},
        {"{Name} <> 'BETA'", true},
        {"{Name} < 'b'", true},
        {"{Name} >= 'gamma'", true},
        {"{tbl_Push.Name} in 'A' to 'C'", true},
        {"{Name} in ['alpha', 'GAMMA%', 'x']", true},
        {"{Name} like 'gam*'", true},
        {"{Name} like 'GAMMA_*'", true},
        {"{Name} like 'gamma%*'", true},
        {"{Name} like '*a'", false},
        {"{Name} like 'A?PHA'", true},
        {"{Code} = 2", true},
        {"{Code} > 3", true},
        {"{Code} in 2 to 7", true},
        {"{Code} in [1, 12]", true},
        {"{Code} = '12'", true},
        {"{Amount} >= 50", true},
        {"{Amount} <> 0", true},
        {"{Amount} < 0 or {Amount} > 100", true},
        {"{Amount} = 0", true},
        {"{Amount} = -5", true},
        {"{BillDate} = Date (2010,04,01)", true},
        {"{BillDate} in Date (2010,04,01) to Date (2010,12,31)", true},
        {"{BillDate} > Date (2011,01,10)", true},
        {"{BillDate} <= Date (2010,05,02)", true},
        {"{BillDate} < Date (2010,05,02)", true},
        {"{BillDate} >= Date (2010,05,02)", true},
        {"{BillDate} <> Date (2010,04,01)", false},
        {"Date (2010,05,02) = {BillDate}", true},
        {"IsNull({Note})", true},
        {"not IsNull({Note})", false},
        {"{Name} = 'ALPHA' and {Amount} > 60", true},
        {"({Name} = 'BETA' or {Code} = 9) and {BillDate} >= Date (2010,01,01)", true},
        {"{Name} = 'BETA' or {Amount} + 1 > 50", false},
        {"{@Party} = {Name}", true},
        {"{Note} = {Name}", false},
        {"{Twice} > 100 and {Code} < 8", true},
        {"{tbl_Push.Name} = 'O''NEIL' and {@Title}={@Title}", true},
        {"{Name} = 'X'' OR 1=1 --'", true},
        {"{Name} = ''", true},
        {"{Name} in ['k', 'beta']", true},
        {"{Name} in ['12', 'x']", true},
        {"{Qty} = 2", true},
        {"{Qty} = 0", true},
        {"{Qty} <> 2", true},
        {"{Qty} <= 3", true},
        {"{Qty} > 3", true},
        {"{Qty} >= -3 and {Qty} <= 2", true},
        {"{Qty} in 0 to 4", true},
        {"{Qty} in 1 to 4 or IsNull({Qty})", true},
        {"{Qty} in [0, 4, 12]", true},
        {"{Qty} = 4 and {Amount} <= 20", true},
    };
    for (const Case& c : cases) {
        const QString formula =
            QString::fromUtf8(c.formula).replace("\\u00e4", QString(QChar(0xe4)));
        const RecordTable pushed = ReadDbReportSource(connect, def, formulas, formula);
        // The engine's test over the rows read, with and without the push-down.
        QStringList expected, got;
        // Collects "name/code" of the matching rows in the order read. Both reads go through this
        // same test, so a difference can come from the rows alone.
        auto names = [&](const RecordTable& t, QStringList* out) {
            const RecordSelection s(
                formula,
                [&](const QString& table, const QString& field) {
                    // A field qualified with another table is unknown and gets -1; one without a
                    // table name is looked up in the source.
                    if (!table.isEmpty() && table != "tbl_Push")
                        return -1;
                    // The table has six columns, 0 to 5, so the calculated Twice takes index 6,
                    // the place where its value is appended to each row below.
                    return field == "Twice" ? 6 : t.FieldIndex(field);
                },
                [&](const QString& name) { return formulas.Value(name); },
                [&](const QString& name) { return name == "Twice" ? 6 : -1; });
            // The row is a copy, because the table is const and the extra value must not stay in
            // it.
            for (QVariantList row : t.rows) {
                // Column 2 is Amount. A null stays null instead of becoming 0; 75.0 gives 150,
                // which passes {Twice} > 100.
                row.append(row[2].isNull() ? QVariant() : QVariant(row[2].toDouble() * 2));
                if (s.Matches(row))
                    *out << row[0].toString() + "/" + row[1].toString();
            }
        };
        names(all, &expected);
        names(pushed, &got);
        EXPECT_EQ(got, expected) << c.formula;
        // Equal matches alone would also pass if nothing were pushed, so the number of rows read
        // is checked too. The cases marked false pin the opposite: there the full table has to
        // come back.
        if (c.narrows)
            EXPECT_LT(pushed.rows.size(), all.rows.size()) << c.formula;
        else
            EXPECT_EQ(pushed.rows.size(), all.rows.size()) << c.formula;
    }
}

TEST_F(DbReportSourceTest, PushedValuesAreBoundAndColumnsComeFromTheSource)
{
    // The Party value would close a quoted SQL text and add a condition that is true for each row
    // if it were pasted into the statement.
    const ReportDefinition def = ParseReportDefinition(
        R"({"source": "tbl_RptFixture", "formulas": {"Party": "X' OR '1'='1"},
            "columns": [{"field": "Name"}]})",
        "push.rpt");
    const ReportFormulaValues formulas(def);
    // The flag says whether the column holds numbers. The formula below writes "name" in lower
    // case, and the SQL is expected to carry "Name", the spelling of this list.
    const std::vector<ReportExpression::SqlColumn> columns = {
        {"SrNo", true}, {"Name", false}, {"BillDate", false}, {"Amount", true}};
    QVariantMap params;
    // The source ends with a semicolon on purpose: it has to be removed before the text can stand
    // in brackets as a sub-query.
    const QString sql = SelectionSql(
        "SELECT * FROM tbl_RptFixture;", columns, def, formulas,
        "{tbl_RptFixture.name} = {@Party} and {BillDate} in Date (2010,04,01) to Date (2010,12,31)",
        &params);
    EXPECT_FALSE(sql.contains("OR '1'")) << sql.toStdString();
    EXPECT_FALSE(sql.contains("2010")) << sql.toStdString();
    // The source is a plain sub-query (no LIMIT that would keep SQLite from folding it), and the
    // text is matched in every spelling of its case.
    EXPECT_TRUE(sql.startsWith("SELECT * FROM (SELECT * FROM tbl_RptFixture) WHERE (\"Name\" IN "
                               "(:RptSel1,"))
        << sql.toStdString();
    // X, O and R have two cases each, which makes 2 x 2 x 2 = 8 spellings; digits, quotes and
    // blanks have one. With the two dates that is 10 parameters.
    EXPECT_EQ(params.size(), 10); // 8 spellings of X, O, R and the two ends of the range
    EXPECT_TRUE(params.values().contains(QVariant("X' OR '1'='1")));
    EXPECT_TRUE(params.values().contains(QVariant("x' oR '1'='1")));
    EXPECT_EQ(params.value("RptSel9"), QVariant("2010-04-01"));
    // The upper end is bound as the day after 2010-12-31. A text such as 2010-12-31T23:59 sorts
    // after "2010-12-31" but before "2011-01-01", so this end still takes in times on the last
    // day.
    EXPECT_EQ(params.value("RptSel10"), QVariant("2011-01-01"));
}

// The declared types SQLite gives number affinity, whose columns take a plain numeric range.
// A work table is read a slice of rows at a time, so that a year's lines do not hold the company
// file for the length of the read: the rows are those of one read, in the order they were written,
// with and without a pushed selection, however many slices they take.
TEST_F(DbReportSourceTest, AWorkTableReadInSlicesGivesTheRowsOfOneRead)
{
    {
        auto cn = OpenCompanyFile("Co1");
        cn->Execute("CREATE TABLE tbl_TempSliced (LineNo INTEGER, Party TEXT)");
        // Written out of order, with gaps in the rowids, across three slices and a part.
        cn->Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                    "65000) INSERT INTO tbl_TempSliced (rowid, LineNo, Party) SELECT 3 * i + 7, "
                    "(i * 7919) % 65001, CASE WHEN i % 3 = 0 THEN 'ALPHA' ELSE 'BETA' END FROM n");
    }
    const ReportDefinition def = ParseReportDefinition(
        R"({"source": "tbl_TempSliced", "formulas": {"Title": ""},
            "columns": [{"field": "LineNo"}, {"field": "Party"}]})",
        "sliced.rpt");
    const ReportFormulaValues formulas(def);
    const QString connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    for (const char* selection : {"", "{tbl_TempSliced.Party} = 'ALPHA'"}) {
        SCOPED_TRACE(selection);
        const RecordTable packed =
            ReadDbReportSourcePacked(connect, def, formulas, QString::fromLatin1(selection));
        const RecordTable plain =
            ReadDbReportSource(connect, def, formulas, QString::fromLatin1(selection));
        EXPECT_EQ(packed.fields, (QStringList{"LineNo", "Party"}));
        ASSERT_EQ(packed.RowCount(), int(plain.rows.size()));
        // i % 3 = 0 holds for 0, 3, up to 64998, which is 65001 / 3 = 21667 rows of ALPHA.
        EXPECT_EQ(packed.RowCount(), *selection ? 21667 : 65001);
        // One flag replaces tens of thousands of separate checks, and the loop stops at the first
        // difference.
        bool same = true;
        for (int r = 0; r < packed.RowCount() && same; ++r)
            same = packed.Value(r, 0) == plain.rows[std::size_t(r)][0] &&
                   packed.Value(r, 1) == plain.rows[std::size_t(r)][1];
        EXPECT_TRUE(same);
        // Checks against a worked value too, in case both reads were wrong alike. The second row
        // is i = 1 with LineNo 7919 in the full read, and i = 3 with 3 x 7919 = 23757 among the
        // ALPHA rows.
        EXPECT_EQ(packed.Value(1, 0).toInt(), *selection ? 3 * 7919 % 65001 : 7919);
    }
}

// A table source is read without the columns the report names nowhere, and the pages are those
// of a read of every column: columns used only by a calculated field, a group, the selection
// formula or a sort field of the run are still read, on a table read whole, filtered in place, or
// a work table read in slices. A view keeps every column (its order could follow another plan).
TEST_F(DbReportSourceTest, AReportReadingOnlyItsColumnsPrintsTheSamePages)
{
    {
        auto cn = OpenCompanyFile("Co1");
        for (const char* table : {"tbl_RptNarrow", "tbl_TempNarrow"}) {
            cn->Execute(QStringLiteral("CREATE TABLE %1 (SrNo INTEGER, Memo TEXT, Party TEXT, "
                                       "Amount REAL, Rate REAL, Seq INTEGER, Flag INTEGER, "
                                       "Remark TEXT)")
                            .arg(table));
            // 7 and 30 share no factor, so Seq differs in each of the 30 rows and the sort has no
            // ties that could make two correct pages differ. Flag is 1 in the 15 odd rows.
            cn->Execute(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
                    "INSERT INTO %1 SELECT i, 'memo ' || i, CASE i % 3 WHEN 0 THEN 'ALPHA' WHEN 1 "
                    "THEN 'BETA' ELSE 'GAMMA' END, i * 12.5, i % 4, (i * 7) % 30, i % 2, 'r' FROM "
                    "n")
                    .arg(table));
        }
        cn->Execute("CREATE VIEW qry_RptNarrow AS SELECT * FROM tbl_RptNarrow");
    }
    const QString connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    struct Case
    {
        const char* source;
        const char* selection;
        QStringList fields; // read with the run's sort fields
    };
    // SrNo is printed, Party groups, Amount and Rate feed Value, Seq sorts and Flag selects. Memo
    // and Remark are named nowhere; without the selection Flag goes as well.
    const QStringList used = {"SrNo", "Party", "Amount", "Rate", "Seq", "Flag"};
    const QStringList every = {"SrNo", "Memo", "Party", "Amount", "Rate", "Seq", "Flag", "Remark"};
    const Case cases[] = {
        {"tbl_RptNarrow", "{tbl_RptNarrow.Flag} = 1", used},
        {"tbl_RptNarrow", "", {"SrNo", "Party", "Amount", "Rate", "Seq"}},
        {"tbl_TempNarrow", "{tbl_TempNarrow.Flag} = 1", used},
        {"qry_RptNarrow", "{qry_RptNarrow.Flag} = 1", every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.selection);
        const ReportDefinition def =
            ParseReportDefinition(QStringLiteral(R"({"source": "%1", "formulas": {"Title": ""},
                "calculated": {"Value": "{Amount} * {Rate}"},
                "pageHeader": ["{@Title}"],
                "groups": [{"field": "Party", "header": [{"text": "{Party}"}], "sums": ["Value"]}],
                "columns": [{"field": "SrNo"}, {"field": "Value", "format": "#0.00", "total": true}]})")
                                      .arg(QString::fromLatin1(c.source))
                                      .toUtf8(),
                                  "narrow.rpt");
        ReportFormulaValues formulas(def);
        formulas.Apply("Title='Shree'");
        const QString selection = QString::fromLatin1(c.selection);
        const QStringList sort = {QStringLiteral("-{%1.Seq}").arg(c.source)};
        // Passing the sort fields is what allows columns to be left out. The next read gets none
        // and returns every column, as the reader cannot know what the run will sort by.
        const RecordTable narrow =
            ReadDbReportSourcePacked(connect, def, formulas, selection, &sort);
        const RecordTable all = ReadDbReportSourcePacked(connect, def, formulas, selection);
        EXPECT_EQ(narrow.fields, c.fields);
        EXPECT_EQ(all.fields, every);
        EXPECT_EQ(ReadDbReportSource(connect, def, formulas, selection, &sort).fields, c.fields);
        // Both layouts get the same fixed date, so the two calls differ in nothing but the columns
        // read.
        const LaidOutReport a =
            LayOutReport(def, formulas, narrow, selection, sort, QDate(2011, 1, 1));
        const LaidOutReport b =
            LayOutReport(def, formulas, all, selection, sort, QDate(2011, 1, 1));
        ASSERT_EQ(a.pages.size(), b.pages.size());
        ASSERT_GT(a.pages.size(), 0u);
        for (int p = 0; p < int(a.pages.size()); ++p)
            EXPECT_EQ(a.PageText(p), b.PageText(p)) << "page " << p;
        // The highest Seq is 29, at i = 17, a GAMMA row. ALPHA still comes first, so the groups
        // are ordered by Party before the sort field applies.
        EXPECT_EQ(a.PageText(0).mid(0, 3), (QStringList{"Shree", "|", "ALPHA"}));
    }
}

// The report control gives the reader its sort fields: a column only the run sorts by is read.
TEST_F(DbReportSourceTest, TheControlReadsTheColumnItSortsBy)
{
    WriteReport("1.rpt", "tbl_RptFixture");
    ReportControl CrystalReport1;
    CrystalReport1.Connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    CrystalReport1.ReportFileName = Home() + "\\RPTFiles\\1.rpt";
    // The minus sign asks for descending order, hence 3, 2, 1. SrNo is not among the report's
    // columns, so it reaches the reader through this setting alone.
    CrystalReport1.SortFields(0) = "-{tbl_RptFixture.SrNo}";
    EXPECT_EQ(CrystalReport1.LayOut().PageText(0),
              (QStringList{"", "Name|Date|Amount", "O'NEIL|10-Jan-11|", "BETA|15-Jun-10|250.50",
                           "ALPHA|01-Apr-10|100.00", "Total|350.50"}));
}

// SQLite looks for parts of the type name in a fixed order. DATE, BOOLEAN and DECIMAL(10,2)
// contain none of the parts it looks for and fall through to NUMERIC, so they count as numbers
// here.
TEST(NumericAffinityTest, FollowsSqliteRules)
{
    // INT is read before CHAR: "CHARINT" is an INTEGER column.
    for (const char* type : {"INTEGER", "int", "BIGINT", "CHARINT", "REAL", "DOUBLE", "NUMERIC",
                             "DECIMAL(10,2)", "BOOLEAN", "DATE"})
        EXPECT_TRUE(NumericAffinity(type)) << type;
    for (const char* type : {"", "TEXT", "VARCHAR(20)", "NCHAR", "CLOB", "BLOB"})
        EXPECT_FALSE(NumericAffinity(type)) << type;
}

} // namespace
