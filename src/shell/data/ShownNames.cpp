/*
 * Keeps picked names in one process-wide hash, keyed by file, table and code, where a later name
 * replaces the earlier one.
 */
#include "shell/data/ShownNames.h"

#include <QHash>

namespace {

QHash<QString, QString>& Names()
{
    static QHash<QString, QString> names;
    return names;
}

QString NameKey(const QString& file, const QString& table, const QString& code)
{
    // The line breaks keep the parts apart: table "ab" with code "c" differs from "a" with "bc".
    return file + u'\n' + table.toLower() + u'\n' + code.trimmed();
}

} // namespace

void RememberShownName(const QString& file, const QString& table, const QString& code,
                       const QString& name)
{
    if (!code.trimmed().isEmpty() && !name.trimmed().isEmpty())
        Names().insert(NameKey(file, table, code), name.trimmed());
}

QString ShownName(const QString& file, const QString& table, const QString& code)
{
    return Names().value(NameKey(file, table, code));
}
