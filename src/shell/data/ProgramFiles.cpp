/*
 * Keeps the program folder's data files present and current, pairing each file name with the
 * schema kind it is made from.
 */
#include "shell/data/ProgramFiles.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"

#include <QFileInfo>

QString ProgramFolderFile(const QString& name)
{
    return SystemPath(ProgramFolder::Path() + QLatin1Char('\\') + name);
}

void EnsureProgramFiles()
{
    const std::pair<const char*, const char*> files[] = {
        {kCompanyListFileName, kCompanyListSchema},
        {kTemplateFileName, kCompanySchema},
        {kTransferFileName, kTransferSchema},
    };
    // Nothing is caught here, so the first file that throws ends the loop and the files after it
    // stay untouched.
    for (const auto& [name, kind] : files) {
        const QString path = ProgramFolderFile(QString::fromLatin1(name));
        if (!QFileInfo::exists(path)) {
            CreateDataFile(path, QString::fromLatin1(kind));
            continue;
        }
        Connection connection;
        connection.OpenFile(path); // opening applies this build's schema
    }
}
