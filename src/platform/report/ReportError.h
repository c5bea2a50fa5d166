// The one error type of the report engine: a missing report file, an unknown formula or field, a
// selection formula that does not parse. Its text names the file, formula or place, so that the
// user is told what to fix and the report does not run.
#pragma once
#include <QString>
#include <stdexcept>

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};
