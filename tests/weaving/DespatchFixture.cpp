#include "DespatchFixture.h"
#include "support/ReportFiles.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanyFixture.h"
#include "yearend/YearEnd.h"

void DespatchFixture::SetUp()
{
    MastersFixture::SetUp();
    InstallReportFiles(Home());
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC"), ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                          AppSettings::DbPassword());
    mdimain::Get().show();
    mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
    for (const auto& [code, name] :
         {std::pair{kParty, "ALPHA TRADERS"}, std::pair{kOtherParty, "BETA FABRICS"}})
        Exec(
            QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, "
                           "SalePurchaseTaxCode, InvSupplierTypeCode) values (?, ?, '6500', 1, 1)"),
            {code, QString::fromLatin1(name)});
    for (const auto& [code, name] :
         {std::pair{kYarn, "POLY 80/36"}, std::pair{kOtherYarn, "VISCOSE 120"},
          std::pair{kGrey, "WOVEN GREY 44"}})
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (?, ?)"),
             {code, QString::fromLatin1(name)});
}

void DespatchFixture::AddBeam(const QString& beamNo, double length, double netWt, int takas,
                              const QString& position, const QVariant& jobworker)
{
    Exec(QStringLiteral("insert into tbl_LoomsBeamEntry (BeamNo, LotNo, BeamRecdDate, Ends, Takas, "
                        "Length, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamPosition, "
                        "BeamCompleted) values (?, 'L7', '2024-04-02', 4800, ?, ?, ?, ?, ?, ?, "
                        "'NO')"),
         {beamNo, takas, length, netWt, kYarn, kGrey, position});
    if (jobworker.isNull())
        return;
    // Sent on a jobwork issue challan of its own.
    const QVariant srNo =
        Value(QStringLiteral("select coalesce(max(SrNo), 0) + 1 from tbl_LoomsJbwkBeamIssueMan"));
    Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueMan (SrNo, ChallanNo, ChallanDate, "
                        "PartyCode) values (?, 'JW-' || ?, '2024-04-03', ?)"),
         {srNo, srNo, jobworker});
    Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueTrn (SrNo, RowNo, BeamNo, Takas, Mtrs, "
                        "NetWt, BeamPosition, BeamCompleted) values (?, 1, ?, ?, ?, ?, '', '')"),
         {srNo, beamNo, takas, length, netWt});
}

void DespatchFixture::AddCarton(const QString& cartonNo, double gross, double tare, int cheese,
                                const QString& item)
{
    Exec(QStringLiteral("insert into tbl_LoomsYarnOpStkCartonWise (SrNo, ItemCode, CartonNo, "
                        "Denier, LotNo, SorZ, Cheese, GrossWt, TareWt, NetWt) values ((select "
                        "coalesce(max(SrNo), 0) + 1 from tbl_LoomsYarnOpStkCartonWise), ?, ?, "
                        "'80', 'LOT-9', 'S', ?, ?, ?, ?)"),
         {item == QLatin1String("POLY 80/36") ? kYarn : kOtherYarn, cartonNo, cheese, gross, tare,
          gross - tare});
}

QList<QVariantMap> DespatchFixture::Rows(const QString& sql, const QVariantList& params)
{
    return ReadRows(Db(), sql, params);
}

QStringList DespatchFixture::Line(const FlexGrid& grid, int row)
{
    QStringList cells;
    for (int c = 1; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

void DespatchFixture::TearDown()
{
    CompanyListConnection.reset();
    MastersFixture::TearDown();
}

std::shared_ptr<Connection> DespatchFixture::RunYearEnd()
{
    CompanyListConnection = OpenCompanyList();
    CompanyListConnection->Execute(
        QStringLiteral("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                       "CompanyType, PasswordAdministrator, PasswordRead, BackupNo, FolderExists) "
                       "values ('ABC', 'SHREE TEXTILES', ?, ?, 'LOOMSWITHJOBWORK', "
                       "'$argon2id$admin', '$argon2id$read', 4, 'YES')"),
        {YearStartDate, YearEndDate});
    YearEnd(YearEndSource{CompanyConnection.get(), CompanyListConnection.get(),
                          QStringLiteral("ABC"), YearStartDate, YearEndDate,
                          AppSettings::DbPassword()},
            QStringLiteral("ABC2025"))
        .Run();
    return OpenCompanyFile(QStringLiteral("ABC2025"));
}
