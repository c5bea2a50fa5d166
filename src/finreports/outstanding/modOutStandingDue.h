// Bill-wise outstanding: the fill of the work table tbl_TempOutStandingSalPur from the outstanding
// stored queries, shared by the outstanding report, its monthly matrix and the year end.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// What the outstanding stored queries are asked: receipts or payments up to UptoRecPayDt, bills
// dated up to UptoInvoiceDt and due up to UptoDueDt, whose balance is greater than the threshold.
struct OutStandingArgs
{
    QDate UptoRecPayDt;
    QDate UptoInvoiceDt;
    QDate UptoDueDt;
    double Threshold = 0;
    QString SaleOrPurchase; // "Sales" or "Purchase"
};

// The due-date limit that stands for none.
QDate NoDueDateLimit();
// The threshold of the "All" choice: every bill, cleared or pending.
constexpr double kAllBillsThreshold = -1000000000.0;

// Appends the rows of the side's outstanding query, run on `source`, to the work table of
// `target`: TempTableRowNo from 1, the bill's amount, total and balance on its first row only,
// every receipt or payment on a row of its own. `companyName` goes into CompanyName, and with
// `withAge` each row gets AboveBillDays (today less the bill date). Returns the rows written.
int AppendOutStandingRows(Connection& source, Connection& target, const OutStandingArgs& args,
                          const QString& companyName, bool withAge);

// Empties the work table of `connection` and fills it from its own data; the caller holds the
// flag TempOutStandingSalPur.
int RefillOutStandingRows(Connection& connection, const OutStandingArgs& args,
                          const QString& companyName, bool withAge);

// The fill for other callers: takes the flag TempOutStandingSalPur, refills the table (without
// company name or age) and gives the flag back on every path. False, after the "Report In Use.
// Please Retry..." box, when another PC holds the table.
bool FillOutStandingSalPur(const QDate& uptoRecPayDt, const QDate& uptoInvoiceDt,
                           const QDate& uptoDueDt, double threshold, const QString& saleOrPurchase);

// True when no PC holds the outstanding work table.
bool IsOutStandingTempFree();
