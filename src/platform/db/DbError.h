// The one error of the data layer: every failure of a connection, statement or recordset throws
// it, with a text meant to be shown to the user as it stands. The engine's own words never reach
// that text: they are kept in Detail() for a developer.
#pragma once
#include "platform/db/DbCounters.h"

#include <QString>
#include <stdexcept>

class DbError : public std::runtime_error
{
public:
    // What went wrong, for code that answers some failures in its own way.
    enum class Kind
    {
        General,       // anything else, a fault of the program among them
        Busy,          // another PC holds the file past the busy timeout
        Damaged,       // the file is damaged, or is not a data file at all
        DiskFull,      // no room left on the disk
        FileAccess,    // the file or its folder cannot be read or written
        ReadOnlyLogin, // a "Read" login tried to change data
        Constraint,    // a row broke a unique key or a required column
        NotSaved,      // the transaction was lost (rolled back by the engine, or left half-open)
        NewerFile,     // the file was written by a newer program
    };

    explicit DbError(const QString& text, const QString& sql = {}, Kind kind = Kind::General,
                     const QString& detail = {})
        : std::runtime_error(
              (detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')'))
                  .toStdString()),
          m_text(text), m_sql(sql), m_kind(kind), m_detail(detail)
    {
        DbCounters::CountError();
    }

    QString Text() const { return m_text; }
    // The statement that failed, when there was one (for a developer, not for the message box).
    QString Sql() const { return m_sql; }
    Kind ErrorKind() const { return m_kind; }
    // The engine's own text, when the error came from it (for a developer, not for the box).
    QString Detail() const { return m_detail; }

private:
    QString m_text;
    QString m_sql;
    Kind m_kind;
    QString m_detail;
};
