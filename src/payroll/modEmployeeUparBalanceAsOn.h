// Employees' upar balances, the one computation that the wage reports, the upar report and year
// end share: one row per employee in the work table tbl_TempEmployeeUparBalanceAsOn, with the
// balance as on a date or the movement between two dates, to the paisa (UparBalanceOf).
//
// A report holds the work table's flag from its fill until its report has run, so another PC's
// fill cannot replace the balances it prints; each run passes its own form's mode. Year end reads
// the same sums straight from the query (no work table, so no flag) and carries each balance on
// the same rule.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class Connection;
class TempTableInUseGuard;

// The two modes: the balance as on the upper date (opening upar and everything up to it), or the
// movement between the two dates without the opening upar.
QString UparAsOnDateMode();             // "AsOnDate"
QString UparOnlyBetweenFromAndToMode(); // "OnlyBetweenFromAndToDates"
// The in-use flag of the work table.
QString UparBalanceFlag(); // "TempEmployeeUparBalanceAsOn"

// One employee's row of qry_EmployeeUparBalanceAsOn: his opening upar and what he was paid out
// and paid back in the range (0 when nothing).
struct UparSums
{
    QVariant Code;
    QVariant Name;
    double OpUpar = 0;
    double Paid = 0;
    double Returned = 0;
};

// The query's rows for the range and mode, one per employee in code order; in the "AsOnDate" mode
// the lower date is 1 January 1980 whatever `from` is.
std::vector<UparSums> ReadUparSums(Connection& connection, const QDate& from, const QDate& to,
                                   const QString& mode);

// Empties and refills the work table for the range and mode. In the "AsOnDate" mode the lower
// date is 1 January 1980 whatever `from` is. The caller holds the flag and runs this inside a
// transaction of its own (a DbError leaves it to roll back). Returns the number of employees.
int FillUparBalanceAsOn(Connection& connection, const QDate& from, const QDate& to,
                        const QString& mode);

// False when another run holds the work table.
bool IsUparTempTableFree(Connection& connection);

// A report's fill: takes the flag ("Report In Use. Please Retry...", Retry and Cancel, title
// "Report", when another run holds it), fills in one transaction and, when no employee exists,
// says "No Records Found..." (the run goes on with an empty table). A failed fill is rolled back
// and reported. Returns the held flag, to keep until the report has run; null when the run must
// stop. Every box is shown after the transaction has ended.
std::unique_ptr<TempTableInUseGuard> FillUparBalancesForReport(Connection& connection,
                                                               const QDate& from, const QDate& to,
                                                               const QString& mode);
