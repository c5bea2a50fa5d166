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

// Runs the query on the connection. Date columns are read as dates, so the grid shows them in
// the user's short date format.
HelpListRows ReadHelpListRows(Connection& connection, const HelpQuery& query,
                              const QList<int>& dateColumns = {});
