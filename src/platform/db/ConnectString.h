// The connect strings the system builds, read back: the ODBC form
// "DSN=..;DBQ=<file>;DriverId=25;FIL=MS Access;...;PWD=<password>;UID=admin;" and the OLE DB form
// "Provider=...;Data Source=<file>;Jet OLEDB:Database Password=<password>". Keys are matched
// without regard to case; a key given twice keeps its last value.
#pragma once
#include <QMap>
#include <QString>

struct ConnectString
{
    QString DataFile; // DBQ or Data Source, as written (a Windows-style path)
    QString Password; // PWD or Jet OLEDB:Database Password
    QString Dsn;      // DSN, when given
    bool HasPassword = false;

    static ConnectString Parse(const QString& text);
};
