// The names picked in the multiple-selection dialog, kept as names rather than as condition text:
// a query takes them as bound parameters, so a picked name holding a quote selects exactly that
// name and can never change what the query does.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

struct NamePicks
{
    QStringList Names;
    bool Selected = true; // "Selected": one of the names; "NotSelected": none of them

    // The first result set of the dialog (SelectedNames 1..SelectedCount, SelectionMode), or the
    // second (SelectedNames2, SelectedCount2, SelectionMode2).
    static NamePicks FromSelection(bool secondSet = false);

    bool IsEmpty() const { return Names.isEmpty(); }

    // "column IN (?, ?)" or "column NOT IN (?, ?)", the names appended to params; "" when empty.
    QString SqlTerm(const QString& column, QVariantList& params) const;
    // The selective condition of a selection formula over fieldText ("{qry_X.AccName} "), each
    // name quoted: "{qry_X.AccName}  = 'A' or {qry_X.AccName}  = 'B'".
    QString FormulaCondition(const QString& fieldText) const;
};
