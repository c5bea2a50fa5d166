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

// Beams and cartons as the stored queries of the beam entry and the carton balance give them.
const QString Fixture = QStringLiteral(R"(
CREATE TABLE fixture_Beams (BeamNo TEXT, YarnName TEXT, LotNo TEXT, Ends INTEGER, Takas INTEGER,
    Length REAL, NetWt REAL, GreyName TEXT, BeamPosition TEXT, JbwkBeamIssuePartyCode INTEGER);
CREATE TABLE fixture_Cartons (CartonNo TEXT, ItemCode INTEGER, ItemName TEXT, LotNo TEXT,
    Denier TEXT, SOrZ TEXT, Cheese INTEGER, GrossWt REAL, TareWt REAL, NetWt REAL, IssuedDate TEXT);
CREATE VIEW qry_LoomBeamEntryReport AS
SELECT BeamNo, YarnName, LotNo, Ends FROM fixture_Beams;
CREATE VIEW qry_LoomsBeamRegister AS
SELECT b.BeamNo AS BeamNo, b.YarnName AS YarnName, b.LotNo AS LotNo, b.Ends AS Ends,
       b.Takas AS Takas, b.Length AS Length, b.NetWt AS NetWt, b.GreyName AS GreyName,
       b.BeamPosition AS BeamPosition, b.JbwkBeamIssuePartyCode AS JbwkBeamIssuePartyCode,
       d.BeamDespPartyCode AS BeamDespPartyCode
FROM fixture_Beams b LEFT JOIN qry_LoomsBeamDespatched d ON d.BeamNo = b.BeamNo;
CREATE VIEW qry_LoomsYarnCartonWiseBal AS
SELECT c.CartonNo AS CartonNo, c.ItemCode AS ItemCode, c.ItemName AS ItemName, c.LotNo AS LotNo,
       c.Denier AS Denier, c.SOrZ AS SOrZ, c.Cheese AS Cheese, c.GrossWt AS GrossWt,
       c.TareWt AS TareWt, c.NetWt AS NetWt, COALESCE(c.IssuedDate, d.ChallanDate) AS RetOrIssueDate
FROM fixture_Cartons c LEFT JOIN qry_LoomsYarnCartonDespatched d ON d.CartonNo = c.CartonNo;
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
         {std::pair{kYarn, "POLY 80/36"}, std::pair{kOtherYarn, "VISCOSE 120"}})
        Exec(QStringLiteral("insert into tbl_ItemMaster (Code, Name) values (?, ?)"),
             {code, QString::fromLatin1(name)});
}

void DespatchFixture::AddBeam(const QString& beamNo, double length, double netWt, int takas,
                              const QString& position, const QVariant& jobworker)
{
    Exec(QStringLiteral("insert into fixture_Beams values (?, 'POLY 80/36', 'L7', 4800, ?, ?, ?, "
                        "'GREY 44', ?, ?)"),
         {beamNo, takas, length, netWt, position, jobworker});
}

void DespatchFixture::AddCarton(const QString& cartonNo, double gross, double tare, int cheese,
                                const QString& item)
{
    Exec(QStringLiteral("insert into fixture_Cartons values (?, ?, ?, 'LOT-9', '80', 'S', ?, ?, "
                        "?, ?, NULL)"),
         {cartonNo, item == QLatin1String("POLY 80/36") ? kYarn : kOtherYarn, item, cheese, gross,
          tare, gross - tare});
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
