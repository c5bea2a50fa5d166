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

namespace {

// The jobwork beam issue lines, which no entry of the file makes yet.
const QString Fixture = QStringLiteral(R"(
CREATE TABLE tbl_LoomsJbwkBeamIssueTrn (SrNo INTEGER, BeamNo TEXT, PartyCode INTEGER);
)");

} // namespace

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
    QList<SchemaFragment> fragments = SchemaFragments(QStringLiteral("company"));
    fragments << SchemaFragment{QStringLiteral("zz_fixture.sql"), Fixture};
    // The file keeps the compiled schema's mark, so that another connection opening it (a second
    // PC, the report engine) does not apply the compiled schema again and drop the fixture.
    const QVariant compiled = Value(QStringLiteral("select Hash from sys_Schema"));
    ApplySchema(Db(), QStringLiteral("company"), fragments);
    Exec(QStringLiteral("update sys_Schema set Hash = ?"), {compiled});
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
    if (!jobworker.isNull())
        Exec(QStringLiteral("insert into tbl_LoomsJbwkBeamIssueTrn values (1, ?, ?)"),
             {beamNo, jobworker});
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
