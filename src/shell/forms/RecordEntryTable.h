// The rows of a record-entry form's table as its options describe them: the data file, the key
// column, the scope columns that every row of the form shares (a bill form's type) and the filter.
// Every statement the protocol runs on the table is made here; values are always bound.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QByteArray>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class RecordEntryTable
{
public:
    explicit RecordEntryTable(const RecordEntryOptions& options) : m_options(options) {}

    Connection& Db() const;
    // The table's name.
    const QString& Name() const { return m_options.Table; }

    // The moves read one key at a time through the key's index, never the list of every key:
    // the stored key equal to `key` (compared as text, as shown) among the form's rows, or null;
    QVariant Find(const QVariant& key) const;
    // the first or last key in the order of the moves, null when the form has no row;
    QVariant EndKey(bool last) const;
    // the key `step` (-1 or +1) on from `key` in that order, null past either end (`key` itself
    // need not be there any more).
    QVariant NeighbourKey(const QVariant& key, int step) const;
    // Whether the form has no row.
    bool Empty() const { return EndKey(false).isNull(); }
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

    // The record of `key` as the file holds it: a digest of its row and of every row of its line
    // tables (LineTables), each read through its key's index, but OthersColumns; empty when the
    // row is not stored.
    QByteArray State(const QVariant& key) const;

private:
    // The keys of the form's rows in an order of its own (OrderBy: the company list), which the
    // key's index does not give.
    QVariantList OrderedKeys() const;
    // One key: the form's rows under the extra condition `term` on the key (none when empty), by
    // the key ascending or descending.
    QVariant OneKey(const QString& term, const QVariant& key, bool descending) const;

    // " where ..." over the scope, the key (when `withKey`) and the filter (when `filtered`), and
    // its parameters in order.
    QString Condition(bool filtered, bool withKey, QVariantList& params,
                      const QVariant& key = {}) const;

    const RecordEntryOptions& m_options;
};
