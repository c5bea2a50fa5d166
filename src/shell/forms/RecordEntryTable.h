// The rows of a record-entry form's table as its options describe them: the data file, the key
// column, the scope columns that every row of the form shares (a bill form's type) and the filter.
// Every statement the protocol runs on the table is made here; values are always bound.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QVariantList>
#include <QVariantMap>
#include <optional>

class RecordEntryTable
{
public:
    explicit RecordEntryTable(const RecordEntryOptions& options) : m_options(options) {}

    Connection& Db() const;

    // The keys of the form's rows in the order of the moves.
    QVariantList Keys() const;
    // The row of a key, every column.
    std::optional<QVariantMap> Row(const QVariant& key) const;
    // Whether a row of the scope already holds the key, whatever the form's filter.
    bool HasKey(const QVariant& key) const;
    // The key a new row gets by the form's key rule (never called for typed keys).
    QVariant NextKey() const;

    // The writes; Update and Delete return the number of rows they changed, 0 when the row is gone.
    void Insert(const QVariant& key, const ColumnValues& columns) const;
    int Update(const QVariant& key, const ColumnValues& columns) const;
    int Delete(const QVariant& key) const;

private:
    // " where ..." over the scope, the key (when `withKey`) and the filter (when `filtered`), and
    // its parameters in order.
    QString Condition(bool filtered, bool withKey, QVariantList& params,
                      const QVariant& key = {}) const;

    const RecordEntryOptions& m_options;
};
