// Delete guards of the masters: the tables whose rows name a record, each with the reason a
// refused delete gives. A table this build does not have yet holds no rows that could name it.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class Connection;

struct RecordUse
{
    const char* Table;
    const char* Column;
    const char* Reason; // "" when the form's refusal names no reason
};

// True when no table names `key`. Otherwise false, with the reason of every table that does
// appended to `reasons`, each followed by CR LF.
bool NoRecordUses(Connection& connection, const std::vector<RecordUse>& uses, const QVariant& key,
                  QString& reasons);
