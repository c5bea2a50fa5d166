// The copy of a newly saved master (account group, account, item, item group) into every other
// company of the installation whose financial year starts on the open company's first day and
// whose folder exists. A company that already has a master of the same name (trimmed, without
// regard to case) keeps it unchanged. Each receiving company is written in its own transaction:
// it gets the whole master (and its extra rows) or nothing. Codes that point to other masters are
// mapped to the receiving company's master of the same name; when it has none, the copy to that
// company is refused. Companies that could not be served are named together in one message at the
// end; the save in the open company stands either way. A "Read" login copies nothing.
#pragma once

#include "shell/forms/RecordEntryFields.h"
#include "shell/forms/RecordEntryOptions.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class Connection;

// A column naming another master: the code in the open company, taken over by name.
struct CodeByName
{
    QString Column;  // e.g. "ItemGroupCode"
    QString Table;   // the master it names, e.g. "tbl_ItemGroupMaster"
    QString Caption; // how the refusal names that master, e.g. "Item Group"
    QVariant Code;   // the code in the open company; null or empty is written as it stands
};

struct MasterCopy
{
    QString Table;   // e.g. "tbl_ItemMaster"
    QString Caption; // e.g. "Item", for the refusal texts
    QString Name;    // the saved name, trimmed
    KeyRule Key = KeyRule::NextFromOne;
    QVariant TypedKey;    // the key for KeyRule::Typed
    ColumnValues Columns; // every written column but Code (mapped ones are replaced)
    std::vector<CodeByName> Mapped;
    // Rows written with the master in the receiving company (the account's placeholder ledger
    // row), given that company's connection and the master's key there.
    std::function<void(Connection&, const QVariant&)> WriteWith;
};

// Copies the master into the other companies of the year; returns the failures, one line per
// company not served ("" when there are none).
QString CopyToOtherCompanies(const MasterCopy& copy);

// The copy, then the failures shown in one box titled `title`.
void CopyToOtherCompaniesAndReport(const MasterCopy& copy, const QString& title);
