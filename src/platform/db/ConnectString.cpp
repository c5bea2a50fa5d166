/*
 * Splits a connect string at its semicolons into lower-case keys and trimmed values, then picks
 * out the few the program uses.
 */
#include "platform/db/ConnectString.h"

#include <QStringList>

ConnectString ConnectString::Parse(const QString& text)
{
    QMap<QString, QString> values;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        values.insert(pair.left(eq).trimmed().toLower(), pair.mid(eq + 1).trimmed());
    }
    ConnectString result;
    result.DataFile =
        values.value(QStringLiteral("dbq"), values.value(QStringLiteral("data source")));
    result.Dsn = values.value(QStringLiteral("dsn"));
    // The last key present wins, so a string with both PWD and Password takes Password. An empty
    // value still sets HasPassword.
    for (const QString& key : {QStringLiteral("pwd"), QStringLiteral("jet oledb:database password"),
                               QStringLiteral("password")}) {
        if (values.contains(key)) {
            result.Password = values.value(key);
            result.HasPassword = true;
        }
    }
    return result;
}
