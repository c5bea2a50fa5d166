// The engine reads a report's rows through the indexes of its source: the day book of a day and an
// invoice seek their rows (they do not walk the year and drop what the selection refuses), and the
// ledger and cash book fills reach an account's rows by its index. The planner's choice is read
// with EXPLAIN QUERY PLAN on the company file the program makes.
#include "finreports/books/TempLedgerFill.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/DbReportSource.h"
#include "shell/reporting/FormulaText.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace {

class ReportSourcePlanTest : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        MakeCompanyFile(QStringLiteral("Co1"));
        cn = OpenCompanyFile(QStringLiteral("Co1"));
    }

    ReportSourceQuery EngineQuery(const QString& source, const QString& selection)
    {
        const ReportDefinition def = ParseReportDefinition(
            QStringLiteral(R"({"source": "%1", "columns": [{"field": "Date"}]})")
                .arg(source)
                .toUtf8(),
            QStringLiteral("plan.rpt"));
        return DbReportSourceQuery(*cn, def, ReportFormulaValues(def), selection);
    }

    // The plan's lines, e.g. "SEARCH t USING INDEX idx_TrnMan_Date (Date>? AND Date<?)".
    QStringList Plan(const QString& sql, const QVariantMap& params)
    {
        QStringList lines;
        Recordset rs;
        rs.Open(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, *cn, params);
        for (; !rs.Eof(); rs.MoveNext())
            lines << rs.Fields(QStringLiteral("detail")).Value().toString();
        return lines;
    }

    std::shared_ptr<Connection> cn;
};

// A step that reads a whole ledger or bill table from the table itself.
bool WalksATable(const QStringList& plan)
{
    for (const QString& step : plan) {
        const QStringList words = step.split(u' ');
        if (words.value(0) != QLatin1String("SCAN") || step.contains(QLatin1String("INDEX")))
            continue;
        for (const char* table : {"t", "tbl_TrnMan", "tbl_SalMan", "tbl_SalTrn"}) {
            if (words.value(1).compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

TEST_F(ReportSourcePlanTest, TheDayBookAndTheInvoiceSeekTheirRows)
{
    struct Case
    {
        const char* book;
        QString source;
        QString selection;
        const char* uses;
    };
    const QDate day(2011, 9, 14);
    const Case cases[] = {
        {"day book of one day", QStringLiteral("qry_JournalReport"),
         FormulaDateRange(QStringLiteral("{qry_JournalReport.Date}"), day, day),
         "INDEX idx_TrnMan_Date (Date>? AND Date<?)"},
        {"one invoice", QStringLiteral("qry_Invoice"),
         QStringLiteral("{qry_Invoice.SerialNo} >=") + FormulaNumber(5) +
             QStringLiteral(" and {qry_Invoice.SerialNo} <= ") + FormulaNumber(5) +
             QStringLiteral(" and {qry_Invoice.Type} = 'SAL'"),
         // by the bills' or their lines' (Type, SrNo) index, whichever the planner starts from
         "TypeSrNo (Type=? AND SrNo>? AND SrNo<?)"},
    };
    for (const Case& c : cases) {
        const ReportSourceQuery query = EngineQuery(c.source, c.selection);
        const QStringList plan = Plan(query.sql, query.params);
        EXPECT_FALSE(WalksATable(plan)) << c.book << ": " << plan.join(u'\n').toStdString();
        EXPECT_TRUE(plan.join(u'\n').contains(QLatin1String(c.uses)))
            << c.book << ": " << plan.join(u'\n').toStdString();
    }
}

TEST_F(ReportSourcePlanTest, TheLedgerAndCashBookFillsReachAnAccountByItsIndex)
{
    TempLedgerRequest ledger;
    ledger.accounts = TempLedgerRequest::Accounts::Selected;
    ledger.names = QStringList{QStringLiteral("BUSY PARTY")};
    ledger.from = QDate(2011, 4, 1);
    ledger.to = QDate(2012, 3, 31);
    TempLedgerRequest cash = ledger;
    cash.accounts = TempLedgerRequest::Accounts::Cash;
    cash.names.clear();
    for (const TempLedgerRequest& request : {ledger, cash}) {
        QVariantMap params;
        const QString sql = TempLedgerFillSql(request, &params);
        const QStringList plan = Plan(sql, params);
        EXPECT_FALSE(WalksATable(plan)) << plan.join(u'\n').toStdString();
        EXPECT_TRUE(plan.join(u'\n').contains(
            QLatin1String("INDEX idx_TrnMan_AccCodeDate (AccCode=? AND Date>? AND Date<?)")))
            << plan.join(u'\n').toStdString();
    }
}

// The filter is pushed into the source, and the rows still come in the source's own order.
TEST_F(ReportSourcePlanTest, APushedSelectionKeepsTheSourcesOrder)
{
    cn->Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name) VALUES (201, 'A'), "
                               "(202, 'B')"));
    // Written out of order: the day book orders by date, voucher, debits first.
    cn->Execute(QStringLiteral(
        "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, Damt, Camt) VALUES "
        "(7, 'JOU', '2011-09-14', 202, 0, 50), (3, 'JOU', '2011-09-14', 201, 0, 20), "
        "(7, 'JOU', '2011-09-14', 201, 50, 0), (3, 'JOU', '2011-09-14', 202, 20, 0), "
        "(1, 'JOU', '2011-09-13', 201, 10, 0), (2, 'SAL', '2011-09-14', 201, 5, 0)"));
    const QDate day(2011, 9, 14);
    const ReportSourceQuery query =
        EngineQuery(QStringLiteral("qry_JournalReport"),
                    FormulaDateRange(QStringLiteral("{qry_JournalReport.Date}"), day, day));
    Recordset rs;
    rs.Open(query.sql, *cn, query.params);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        rows << rs.Fields(QStringLiteral("SrNo")).Value().toString() + u'/' +
                    rs.Fields(QStringLiteral("Name")).Value().toString();
    }
    EXPECT_EQ(rows, (QStringList{"3/B", "3/A", "7/A", "7/B"}));
}

} // namespace
