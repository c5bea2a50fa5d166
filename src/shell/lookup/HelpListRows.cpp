/*
 * Runs a pick-list query and holds its result in memory. ReadHelpListRows moves the fields and
 * records out of the reader, then turns the named columns into dates in place. Record pairs one
 * row's values with the field names.
 */
#include "shell/lookup/HelpListRows.h"

#include "platform/db/DbError.h"
#include "platform/db/RecordRows.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"

QVariantMap HelpListRows::Record(int index) const
{
    QVariantMap record;
    if (index < 0 || index >= Records.size())
        return record;
    const QVariantList& values = Records[index];
    for (int f = 0; f < Fields.size() && f < values.size(); ++f)
        record.insert(Fields[f], values[f]);
    return record;
}

QString ListReadFailedMessage()
{
    return QStringLiteral("The list could not be read because of an error in the program.");
}

HelpListRows ReadHelpListRows(Connection& connection, const HelpQuery& query,
                              const QList<int>& dateColumns)
{
    RecordRows read;
    try {
        Recordset rs;
        rs.Open(query.Sql, connection, query.Parameters);
        read = ReadRecordRows(rs);
    } catch (const DbError& error) {
        // Other kinds pass through unchanged; General gets the list's message but keeps its SQL,
        // kind and detail.
        if (error.ErrorKind() != DbError::Kind::General)
            throw;
        throw DbError(ListReadFailedMessage(), error.Sql(), error.ErrorKind(), error.Detail());
    }
    HelpListRows rows{std::move(read.fieldNames), std::move(read.records)};
    if (dateColumns.isEmpty())
        return rows;
    for (QVariantList& values : rows.Records) {
        for (const int f : dateColumns) {
            if (f < 0 || f >= values.size() || values[f].isNull())
                continue;
            // Ten characters hold a yyyy-MM-dd date, so a time after it is cut off; text that does
            // not parse keeps its value.
            const QDate date = QDate::fromString(PlainText(values[f]).left(10), Qt::ISODate);
            if (date.isValid())
                values[f] = date;
        }
    }
    return rows;
}
