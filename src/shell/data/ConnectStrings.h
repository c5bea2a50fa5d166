// The connect strings the system builds and passes around (to Connection::Open and to the report
// control's Connect).
#pragma once
#include <QString>

// "DSN=<dsn>;DBQ=<file>;DriverId=25;FIL=MS
// Access;MaxBufferSize=2048;PageTimeout=5;PWD=<pwd>;UID=admin;"
QString OdbcConnectString(const QString& dsnName, const QString& dataFile, const QString& password);

// "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=<file>;Jet
// OLEDB:Database Password=<pwd>"
QString JetConnectString(const QString& dataFile, const QString& password);
