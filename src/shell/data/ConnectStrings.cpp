/*
 * Builds the two database connect strings by plain joining, with nothing quoted or checked, so
 * each argument lands in the string exactly as passed.
 */
#include "shell/data/ConnectStrings.h"

QString OdbcConnectString(const QString& dsnName, const QString& dataFile, const QString& password)
{
    return QStringLiteral("DSN=") + dsnName + QStringLiteral(";DBQ=") + dataFile +
           QStringLiteral(";DriverId=25;FIL=MS Access;MaxBufferSize=2048;PageTimeout=5;PWD=") +
           password + QStringLiteral(";UID=admin;");
}

QString JetConnectString(const QString& dataFile, const QString& password)
{
    // The password comes last with no semicolon after it, unlike the ODBC string, where UID
    // follows.
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data "
                          "Source=") +
           dataFile + QStringLiteral(";Jet OLEDB:Database Password=") + password;
}
