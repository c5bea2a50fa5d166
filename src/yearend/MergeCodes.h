// Folding one master code into another: every row that names the existing code is made to name
// the replacement, in one transaction, and the existing master row goes.
#pragma once

#include <QString>
#include <QVariant>

class Connection;

// The kinds of the merge form: "Accounts", "Groups", "ItemsGroups", "Items", "SalePurchaseTax",
// and "LoomsBeamNo" (a beam number renamed throughout). Another kind changes nothing.
//
// Every column that refers to the kind's code is rewritten (a table or column this data file does
// not have is passed over). The existing account's opening balance and the existing item's
// opening quantity are added to the replacement's, and the existing code's opening placeholder
// ledger and bill rows are removed, so the replacement keeps only its own. Values are bound,
// never spliced into the statements. All or nothing: an error rolls every statement back.
void MergeCodes(Connection& connection, const QString& kind, const QVariant& existing,
                const QVariant& replacement);
