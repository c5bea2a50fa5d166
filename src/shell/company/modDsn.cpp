#include "shell/company/modDsn.h"

#include "platform/system/OdbcIni.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"

void CreateCompanyDsn(const QString& name)
{
    const QString dsn = name.trimmed();
    // The company-list source names no file: its connect string carries the path itself.
    const QString dbq =
        DsnCreatingName == QLatin1String("DAVAVORADID")
            ? QString()
            : ProgramFolder::Path() + QLatin1Char('\\') + dsn + QStringLiteral("\\DATA.Ruvo");
    if (!OdbcIni(ProgramFolder::Path()).WriteDataSource(dsn, dbq))
        MsgBox(QStringLiteral("Can't create database ODBC."), vbOKCancel + vbCritical);
}
