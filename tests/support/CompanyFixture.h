// Company data files for tests: made from the template of the program folder, opened with the
// connect strings the system builds, and read back row by row.
#pragma once
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class Connection;

// Copies the program folder's template DATA.Ruvo into <program folder>/<folder>/DATA.Ruvo and
// returns the copy's path.
QString MakeCompanyFile(const QString& folder);

// Opens a company's data file with the OLE DB connect string the system uses; `readOnlyLogin`
// gives the connection of a "Read" login.
std::shared_ptr<Connection> OpenCompanyFile(const QString& folder, bool readOnlyLogin = false);

// Opens the company list dlf.Ruvo with the ODBC connect string the system uses.
std::shared_ptr<Connection> OpenCompanyList();

// In a child program (ChildProgram.h): works in the program folder `home` its test gave, with the
// company list open as start-up leaves it.
void WorkInProgramFolder(const QString& home);

// Every row of a query, each as a map of field name to value.
QList<QVariantMap> ReadRows(Connection& connection, const QString& sql,
                            const QVariantList& params = {});
