// The rows of the opening pending bills: a record per party and side in
// tbl_OpSalPurBillWisePendingMan, its bills in tbl_OpSalPurBillWisePendingTrn. The entry form
// writes the record through the record-entry protocol and its bills through here, inside the same
// transaction; the checks that read other records run inside it too.
//
// Bills whose agent names no account (the year end carries a bill without an agent over with agent
// 0) are not among the lines the form shows, and an update keeps them: it replaces only the shown
// lines and numbers the kept ones after them.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;

namespace OpeningPending {

struct Bill
{
    qlonglong AgentCode = 0;
    QString BillNo;
    QDate BillDate; // invalid: stored empty
    QDate DueDate;  // invalid: stored empty
    double BillAmt = 0;
    QDate RecPayDate; // invalid: stored empty
    double RecPayAmt = 0;
    QString Remarks;
};

// The shown bills of a record in line order, each as the grid's cells from the agent code on:
// agent code, agent name, bill number, bill date, due date (dates in the short date format), bill
// amount, date and amount received or paid (amounts "#0.00"), remarks.
QList<QStringList> ShownBills(Connection& connection, const QString& type, qlonglong srNo);

// The serial number of the party's record of this side; null when it has none.
QVariant RecordOfParty(Connection& connection, const QString& type, qlonglong partyCode);
// Whether another record of this side than `srNo` (null for a new record) holds the party.
bool PartyTaken(Connection& connection, const QString& type, qlonglong partyCode,
                const QVariant& srNo);
// Whether a bill of either side, other than the lines this record is about to replace, holds the
// bill number. `srNo` is null for a new record.
bool BillNoTaken(Connection& connection, const QString& billNo, const QString& type,
                 const QVariant& srNo);

// Appends the bills of a new record, RowNo 1 upwards.
void WriteBills(Connection& connection, const QString& type, qlonglong srNo,
                const std::vector<Bill>& bills);
// Update: removes the shown bills of the record, writes `bills` in their place and numbers the
// kept ones after them.
void ReplaceShownBills(Connection& connection, const QString& type, qlonglong srNo,
                       const std::vector<Bill>& bills);
// Delete: removes every bill of the record.
void DeleteBills(Connection& connection, const QString& type, qlonglong srNo);

} // namespace OpeningPending
