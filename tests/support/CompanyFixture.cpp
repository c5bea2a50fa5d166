/*
 * Makes and opens the database files a test works on, all found through the program folder, and
 * reads query results into plain maps. A company file must be made before it is opened. The open
 * functions hand out shared connections, which the caller keeps for as long as they are needed.
 */
#include "CompanyFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ProgramFolder.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"

#include <QDir>
#include <QFile>

QString MakeCompanyFile(const QString& folder)
{
    const QString dir = ProgramFolderFile(folder);
    QDir().mkpath(dir);
    const QString target = dir + QStringLiteral("/DATA.Ruvo");
    // QFile::copy does not overwrite, so making the same folder's file twice throws.
    if (!QFile::copy(ProgramFolderFile(QString::fromLatin1(kTemplateFileName)), target))
        throw DbError(QStringLiteral("cannot copy the template to %1").arg(target));
    return target;
}

std::shared_ptr<Connection> OpenCompanyFile(const QString& folder, bool readOnlyLogin)
{
    auto connection = std::make_shared<Connection>();
    connection->Open(JetConnectString(ProgramFolderFile(folder + QStringLiteral("\\DATA.Ruvo")),
                                      AppSettings::DbPassword()));
    connection->SetReadOnlyLogin(readOnlyLogin);
    return connection;
}

std::shared_ptr<Connection> OpenCompanyList()
{
    auto connection = std::make_shared<Connection>();
    connection->Open(OdbcConnectString(QStringLiteral("DAVAVORADID"),
                                       ProgramFolderFile(QString::fromLatin1(kCompanyListFileName)),
                                       AppSettings::DbPassword()));
    return connection;
}

void WorkInProgramFolder(const QString& home)
{
    // Set first, because the company list is then looked up in this folder. The last two lines
    // fill program-wide variables, so this changes state for the whole process.
    ProgramFolder::SetPath(home);
    DbPassword = AppSettings::DbPassword();
    CompanyListConnection = OpenCompanyList();
}

QList<QVariantMap> ReadRows(Connection& connection, const QString& sql, const QVariantList& params)
{
    QList<QVariantMap> rows;
    Recordset rs;
    rs.Open(sql, connection, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Keyed by field name: if a join returns two columns of one name, the later value replaces
        // the earlier.
        QVariantMap row;
        for (int i = 0; i < rs.FieldCount(); ++i)
            row.insert(rs.FieldName(i), rs.Fields(i).Value());
        rows << row;
    }
    return rows;
}
