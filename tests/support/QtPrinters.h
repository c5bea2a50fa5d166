// Readable failure messages for Qt values in test assertions.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

// A value with its type: "-300 (double)", "not carried (QString)"; "(invalid)" for none.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    if (!value.isValid())
        *out << "(invalid)";
    else
        *out << value.toString().toStdString() << " (" << value.typeName() << ')';
}

// A stored row: each column with its value, in the order of the names.
inline void PrintTo(const QVariantMap& row, std::ostream* out)
{
    *out << '{';
    for (auto it = row.begin(); it != row.end(); ++it)
        *out << (it == row.begin() ? "" : ", ") << it.key().toStdString() << ": "
             << it.value().toString().toStdString();
    *out << '}';
}
