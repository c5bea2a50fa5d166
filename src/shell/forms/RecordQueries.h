// Small reads the record-entry forms make over and over: one value, one row, one column, whether
// any row matches. Values are always bound parameters.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class Connection;

// The first row of the query as column name -> value, or nothing when it returns no row.
std::optional<QVariantMap> FirstRow(Connection& connection, const QString& sql,
                                    const QVariantList& params = {});
// The first column of every row.
QVariantList FirstColumn(Connection& connection, const QString& sql,
                         const QVariantList& params = {});
// The first column of the first row; a null QVariant when there is no row.
QVariant FirstValue(Connection& connection, const QString& sql, const QVariantList& params = {});
// True when the query returns a row.
bool AnyRow(Connection& connection, const QString& sql, const QVariantList& params = {});

// True when another row of the table than `key` (null for a new record) has the name. Names are
// stored trimmed and their columns compare without regard to case, so `name` is trimmed here.
bool NameTaken(Connection& connection, const QString& table, const QString& name,
               const QVariant& key, const QString& nameColumn = QStringLiteral("Name"),
               const QString& keyColumn = QStringLiteral("Code"));
