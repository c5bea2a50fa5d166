#include "shell/lookup/HelpListRows.h"

#include "platform/db/Recordset.h"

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

HelpListRows ReadHelpListRows(Connection& connection, const HelpQuery& query,
                              const QList<int>& dateColumns)
{
    Recordset rs;
    rs.Open(query.Sql, connection, query.Parameters);
    HelpListRows rows;
    const int fields = rs.FieldCount();
    for (int f = 0; f < fields; ++f)
        rows.Fields << rs.FieldName(f);
    rows.Records.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList values;
        values.reserve(fields);
        for (int f = 0; f < fields; ++f) {
            QVariant value = rs.Fields(f).Value();
            if (dateColumns.contains(f) && !value.isNull()) {
                const QDate date = QDate::fromString(value.toString().left(10), Qt::ISODate);
                if (date.isValid())
                    value = date;
            }
            values << value;
        }
        rows.Records << values;
    }
    return rows;
}
