#include "GeneratedMillFixture.h"

#include "support/CompanyFixture.h"
#include "support/MillYear.h"

#include "platform/report/ReportControl.h"
#include "shell/globals/Company.h"

#include <QWidget>

void GeneratedMillFixture::SetUp()
{
    MillReportsFixture::SetUp();
    YearStartDate = QDate(2024, 4, 1);
    YearEndDate = QDate(2025, 3, 31);
    GenerateMillYear(Db(), {4, 90, Start(), 3});
    // The grey sells at a rate, so that every taka has a value.
    Exec("update tbl_ItemMaster set SaleRate = 42.75 where Code = 900");
    // The opening cartons were bought at a rate.
    Exec("update tbl_LoomsYarnOpStkCartonWise set Rate = 180.5, Amount = round(NetWt * 180.5, 2)");
    // Beams in the store: received on 1 May, two on 16 June (one of them sold the same day) and
    // one on 17 June, none loaded.
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LotNo, BeamRecdDate, BeamPosition, Ends, "
         "Length, Takas, NetWt, ItemCodeForYarn, ItemCodeForGrey, BeamCompleted) values "
         "(901, 'GS1', 'GL2', '2024-05-01', 'Not Loaded', 3600, 850.5, 8, 70, 901, 900, 'NO'), "
         "(902, 'GS2', 'GL2', '2024-06-16', 'Not Loaded', 4200, 1200, 12, 90, 901, 900, 'NO'), "
         "(903, 'GS3', 'GL2', '2024-06-16', 'Not Loaded', 4000, 990.25, 10, 80, 901, 900, 'NO'), "
         "(904, 'GS4', 'GL2', '2024-06-17', 'Not Loaded', 4000, 1000, 10, 80, 901, 900, 'NO')");
    Exec("insert into tbl_LoomsBeamDespChlMan (SrNo, ChallanNo, ChallanDate, PartyCode) values "
         "(1, 'BD1', '2024-06-16', 950)");
    Exec("insert into tbl_LoomsBeamDespChlTrn (SrNo, RowNo, BeamNo, Takas, Mtrs) values "
         "(1, 1, 'GS3', 10, 990.25)");
}

const LaidOutReport* GeneratedMillFixture::RunReport(QWidget& form, ReportControl& control)
{
    const ReportPages* before = control.LastPages();
    Click(form, QStringLiteral("cmdReport"));
    return control.LastPages() == before ? nullptr : control.LastReport();
}

QList<QVariantMap> GeneratedMillFixture::Entries(const QString& sql, const QVariantList& params)
{
    return ReadRows(Db(), sql, params);
}
