// The rows of one reading of a pick-list list, held in memory in the grid's order, so that a
// picked grid row is its record by position.
#pragma once

#include "shell/lookup/HelpListQuery.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class Connection;

struct HelpListRows
{
    QStringList Fields;
    QList<QVariantList> Records;

    bool IsEmpty() const { return Records.isEmpty(); }
    // The record of a data row (0 for the first), its fields by name; empty when out of range.
    QVariantMap Record(int index) const;
};

// What a list says when it cannot be read for a fault of the program: nothing was being saved.
QString ListReadFailedMessage();

// Runs the query on the connection; a fault of the program is reported in a list's words. Date
// columns are read as dates, so the grid shows them in the user's short date format.
HelpListRows ReadHelpListRows(Connection& connection, const HelpQuery& query,
                              const QList<int>& dateColumns = {});
