// The data sources the program writes, kept in odbc.ini of the program folder: a section per
// source with the keys UID, DBQ, Driver, FIL, DriverId, SafeTransactions, a section
// "<name>\Engines\Jet" with the engine keys, and the source's line under [ODBC Data Sources].
// Writing rewrites these keys and leaves any others in place; names match without regard to case.
#pragma once
#include <QString>
#include <QStringList>

class OdbcIni
{
public:
    explicit OdbcIni(const QString& programFolder);

    // The file's path.
    QString FilePath() const { return path_; }

    // Writes the data source name (trimmed) for the data file dbq ("" for none). False with the
    // reason in error when the file cannot be written.
    bool WriteDataSource(const QString& name, const QString& dbq, QString* error = nullptr);

    // The names under [ODBC Data Sources].
    QStringList DataSourceNames() const;
    // A key of a section; empty when either is missing.
    QString Value(const QString& section, const QString& key) const;
    // The data file of a source: its DBQ.
    QString Dbq(const QString& name) const { return Value(name, QStringLiteral("DBQ")); }

private:
    QString path_;
};
