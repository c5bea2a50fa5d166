// A report reading its record source from a real company data file through the connect string:
// a table, a view, and a stored query whose parameter comes from a formula.
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class DbReportSourceTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        m_file = MakeCompanyFile("Co1");
        auto cn = OpenCompanyFile("Co1");
        cn->Execute(
            "CREATE TABLE tbl_RptFixture (SrNo INTEGER, Name TEXT, BillDate TEXT, Amount REAL)");
        cn->Execute("INSERT INTO tbl_RptFixture VALUES (1, 'ALPHA', '2010-04-01', 100), "
                    "(2, 'BETA', '2010-06-15', 250.5), (3, 'O''NEIL', '2011-01-10', NULL)");
        cn->Execute("CREATE VIEW qry_RptFixtureView AS SELECT SrNo, Name, BillDate, Amount FROM "
                    "tbl_RptFixture");
        cn->Execute("INSERT INTO sys_StoredQueries (Name, Sql) VALUES ('qry_RptFixtureFrom', "
                    "'SELECT * FROM tbl_RptFixture WHERE BillDate >= :FromDate')");
        QDir(Home()).mkpath("RPTFILES");
    }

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

    QStringList Run(const QString& file, const QString& selection, const QString& from = {})
    {
        ReportControl CrystalReport1;
        CrystalReport1.Connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
        CrystalReport1.ReportFileName = Home() + "\\RPTFiles\\" + file;
        CrystalReport1.Formulas(0) = "Title='Shree'";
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
    EXPECT_EQ(Run("1.rpt", "{tbl_RptFixture.BillDate} in Date (2010,04,01) to Date (2010,12,31)"),
              (QStringList{"Shree", "Name|Date|Amount", "ALPHA|01-Apr-10|100.00",
                           "BETA|15-Jun-10|250.50", "Total|350.50"}));
    EXPECT_EQ(Run("2.rpt", "IsNull({qry_RptFixtureView.Amount})"),
              (QStringList{"Shree", "Name|Date|Amount", "O'NEIL|10-Jan-11|", "Total|0.00"}));
    EXPECT_EQ(Run("3.rpt", "{@Title}={@Title}", "2010-06-01"),
              (QStringList{"Shree", "Name|Date|Amount", "BETA|15-Jun-10|250.50",
                           "O'NEIL|10-Jan-11|", "Total|250.50"}));
}

TEST_F(DbReportSourceTest, AMissingSourceIsShownWithTheFileAndTheSource)
{
    WriteReport("4.rpt", "qry_NotThere");
    BoxScript boxes;
    ReportControl CrystalReport1;
    CrystalReport1.Connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
    CrystalReport1.ReportFileName = Home() + "\\RPTFILES\\4.rpt";
    EXPECT_FALSE(CrystalReport1.Run());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(
        boxes.Shown()[0].prompt.contains("4.rpt: the record source qry_NotThere cannot be read"))
        << boxes.Shown()[0].prompt.toStdString();
}

} // namespace
