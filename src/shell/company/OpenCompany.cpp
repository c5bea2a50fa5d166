#include "shell/company/OpenCompany.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/system/SystemPath.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/modDsn.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"

#include <QFileInfo>

namespace {

// Puts the company's small shell tables in their known state: every work-table flag whose holder
// is gone free (a flag another PC's running report holds stays its), tbl_CompanyTerms holding this
// company's folder and terms, and one row in tbl_InvoiceTaxInformationMaster. A file that lacks
// the single row of a table gets it.
void ResetCompanyTables(Connection& company)
{
    Transaction transaction(company);
    if (company.Scalar(QStringLiteral("select count(*) from tbl_TempTablesInUse")).toInt() == 0)
        company.Execute(QStringLiteral("insert into tbl_TempTablesInUse default values"));
    FreeAbandonedTempTableFlags(company);

    if (company.Scalar(QStringLiteral("select count(*) from tbl_CompanyTerms")).toInt() == 0)
        company.Execute(QStringLiteral("insert into tbl_CompanyTerms (CompanyFolder, Terms) "
                                       "values (?, ?)"),
                        {CompanyFolder, CompanyTerms});
    else
        company.Execute(QStringLiteral("update tbl_CompanyTerms set CompanyFolder = ?, Terms = ?"),
                        {CompanyFolder, CompanyTerms});

    if (company.Scalar(QStringLiteral("select count(*) from tbl_InvoiceTaxInformationMaster"))
            .toInt() == 0)
        company.Execute(QStringLiteral("insert into tbl_InvoiceTaxInformationMaster "
                                       "(SubCompanyName) values ('')"));
    transaction.Commit();
}

QString LinkedPartyPathOf(Connection& company)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from tbl_CompanyInformationMaster"), company);
    if (rs.Eof())
        return {};
    const QString path = rs.Fields(QStringLiteral("QofPath")).toString();
    if (path.isEmpty())
        return {};
    return path + QLatin1Char('\\') + rs.Fields(QStringLiteral("QofFolderName")).toString() +
           QLatin1Char('\\') + QString::fromLatin1(kLinkedPartyFileName);
}

} // namespace

void OpenLinkedPartyDb()
{
    try {
        LinkedPartyDbPath = LinkedPartyPathOf(*CompanyConnection);
        if (LinkedPartyDbPath.isEmpty())
            return;
        auto linked = std::make_shared<Connection>();
        linked->Open(OdbcConnectString(CompanyDsnName, LinkedPartyDbPath, DbPassword));
        // A file that is there but is not the companion program's party database is no link.
        linked->Scalar(QStringLiteral("select count(*) from tbl_PartyMaster"));
        LinkedPartyConnection = std::move(linked);
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Not Connected With Quillora Office. Check Quillora Office Path In "
                              "COMPANY INFORMATION MASTER..."),
               vbOKOnly);
        LinkedPartyDbPath.clear();
    }
}

namespace {

// Reports on the open company's file read through its connection, whose schema is read already,
// rather than a connection of their own each run; one run inside an open transaction opens its own,
// which reads what is committed.
const bool g_reportsReadThroughTheCompany = [] {
    SetReportConnectionFinder([](const QString& connect) -> Connection* {
        Connection* company = CompanyConnection.get();
        if (company && company->TransLevel() == 0 && company->IsOpenOn(connect))
            return company;
        return nullptr;
    });
    return true;
}();

} // namespace

void OpenCompanyDatabase()
{
    CompanyConnection = std::make_shared<Connection>();

    const QString dsnName = CompanyDsnName.trimmed();
    DsnCreatingName = dsnName;
    CreateCompanyDsn(dsnName);
    DsnCreatingName.clear();

    ReportConnect = OdbcConnectString(CompanyDsnName, CurrentDataFilePath, DbPassword);
    CompanyConnectString = JetConnectString(CurrentDataFilePath, DbPassword);
    CompanyConnection->Open(CompanyConnectString);

    OpenLinkedPartyDb();
    if (mdimain& main = mdimain::Get(); !main.isVisible())
        main.show();
    ResetCompanyTables(*CompanyConnection);
    // A "Read" login changes no business data, whatever form or pad it reaches.
    CompanyConnection->SetReadOnlyLogin(UserRights == QLatin1String("Read"));

    GateMenusForOpenCompany();
}
