// The lists of the on-screen entry list, one per OnlineEditKey: what each lists (a row per entry
// line, SrNo first), from which tables, and how the report form that opened it narrows and orders
// it: its dtFrom and dtTo, the text of its dbcCombo1 (bound, never spliced) compared with the
// column of its chosen "Select Particular" option, and the order of its chosen sort option.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QWidget;

struct OnLineList
{
    const char* ReportForm; // the report form whose controls narrow the list
    QString Columns;        // the select list
    QString From;           // the FROM clause
    QStringList Needs;      // the tables and views it reads: a list lists nothing without them
    QString DateColumn;     // "" for a list without dates
    // The particular options and the columns their text selects on; an option "" applies
    // whenever the combo holds a text.
    std::vector<std::pair<const char*, QString>> Particulars;
    // The sort options and their order; an option "" is the one order of the list.
    std::vector<std::pair<const char*, QStringList>> Orders;
};

// The list of a key; nullptr for a key the list does not know.
const OnLineList* FindOnLineList(const QString& key);
QStringList OnLineListKeys();

// The order of a text column by its length, then as text: numbers written as text sort as
// numbers (9, 10, 100), as they would padded with zeros in front.
QString ZeroPaddedKey(const QString& column);

// The query of a list as the report form's controls narrow and order it, the values of its
// parameters appended to params; "" when the report form is not open or a table is missing.
QString OnLineListQuery(const OnLineList& list, const QWidget& reportForm, QVariantList& params);
