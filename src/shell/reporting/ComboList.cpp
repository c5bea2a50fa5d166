/*
 * Fills a combo's drop-down list from a query on the company's database, either at once or through
 * a reader the combo calls later. A failed or empty query leaves an empty list, and the text
 * already in the combo is kept in every case.
 */
#include "shell/reporting/ComboList.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "shell/globals/Connections.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

void ReadComboList(DataCombo& combo, const QString& sql, const QString& column)
{
    // Saved first and put back last, since clearing or refilling the list can change the text.
    const QString text = combo.Text();
    QStringList names;
    QList<QVariantList> records;
    try {
        Recordset rs;
        rs.Open(sql, *CompanyConnection);
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.Fields(i).Name();
        while (!rs.Eof()) {
            QVariantList record;
            for (int i = 0; i < rs.FieldCount(); ++i)
                record << rs.Fields(i).Value();
            records << record;
            rs.MoveNext();
        }
    } catch (const DbError&) {
        // The list's source is kept by a part of the program this file does not have yet.
        records.clear();
    }
    // Without a column the first one of the query is used. A requested name is matched in any
    // letter case, and one the query does not return leaves field empty, which empties the list
    // below.
    QString field = column.isEmpty() ? names.value(0) : QString();
    for (const QString& name : names)
        if (!column.isEmpty() && name.compare(column, Qt::CaseInsensitive) == 0)
            field = name;
    if (records.isEmpty() || field.isEmpty()) {
        combo.SetListField(QString());
        combo.SetBoundColumn(QString());
        combo.clear();
    } else {
        combo.SetListField(field);
        combo.SetBoundColumn(field);
        combo.SetRowSource(names, records);
    }
    combo.SetText(text);
}

void ComboListWhenWanted(DataCombo& combo, const QString& sql, const QString& column)
{
    // The strings are captured by value because the reader can run after this call has returned.
    combo.SetListReader([sql, column](DataCombo& wanted) { ReadComboList(wanted, sql, column); });
}
