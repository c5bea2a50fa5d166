// A saved taka challan as a form showed it, and whether the file still holds it so. A bill made
// from a challan ("&Make Bill", the transfer into another company) bills the challan the user saw:
// the check runs inside the bill's writing transaction, so that a taka taken back, or the challan
// changed or deleted on another PC since it was shown, stops the bill instead of billing takas the
// challan no longer holds (and that may be despatched and billed again).
#pragma once

#include "shell/helpers/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Connection;

struct ChallanTaka
{
    QString TakaNo; // trimmed
    qlonglong ItemCode = 0;
    Money Mtrs; // to the centimetre, as stored

    bool operator==(const ChallanTaka&) const = default;
};

struct ChallanAsShown
{
    QString HeaderTable; // the challan's book: tbl_LoomsChallanMan or the without-stock one
    QString LineTable;
    qlonglong SrNo = 0; // 0 while the challan is not saved
    QString ChallanNo;  // trimmed
    QDate ChallanDate;
    qlonglong PartyCode = 0;
    qlonglong BrokerCode = 0;       // 0 when the challan has none
    std::vector<ChallanTaka> Takas; // in line order

    bool operator==(const ChallanAsShown&) const = default;

    // Each taka's metres as text, for TakasAmount; and their total.
    QStringList TakaMtrs() const;
    Money MtrsTotal() const;
};

// The challan `srNo` of the book as the file holds it now; nothing when it is no longer stored.
// Read by its serial and its lines' serial index only.
std::optional<ChallanAsShown> StoredChallan(Connection& connection, const QString& headerTable,
                                            const QString& lineTable, qlonglong srNo);

// Empty when the file holds the challan as `shown`; else why a bill may not be made from it.
QString ChallanChangedRefusal(Connection& connection, const ChallanAsShown& shown);
