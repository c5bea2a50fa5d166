// The one error of the data layer: every failure of a connection, statement or recordset throws
// it, with a text meant to be shown to the user as it stands.
#pragma once
#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString& text, const QString& sql = {})
        : std::runtime_error(text.toStdString()), m_text(text), m_sql(sql)
    {
    }

    QString Text() const { return m_text; }
    // The statement that failed, when there was one (for a developer, not for the message box).
    QString Sql() const { return m_sql; }

private:
    QString m_text;
    QString m_sql;
};
