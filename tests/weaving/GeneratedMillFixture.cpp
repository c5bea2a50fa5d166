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

    // The mill's staff: a warper and a drawer for every beam woven here, a master, a mendor and a
    // folder paid on the metres of the grey, two day-wage helpers; some with upar.
    Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (950, 'GEN STAFF'), "
         "(951, 'GEN HELPER')");
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar, "
         "SalaryPerDay) values (950, 'GEN WARPER', 950, 250, 0), (951, 'GEN DRAWER', 950, 0, 0), "
         "(952, 'GEN MASTER', 950, 1200.5, 0), (953, 'GEN MENDOR', 950, 0, 0), "
         "(954, 'GEN FOLDER', 950, 75.25, 0), (955, 'GEN HELPER A', 951, 100, 350), "
         "(956, 'GEN HELPER B', 951, 0, 412.5)");
    Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt, "
         "Remarks) values (9001, '2024-05-02', 950, 500, 0, ''), (9002, '2024-06-10', 950, 0, "
         "120.5, ''), (9003, '2024-04-20', 952, 1000.25, 0, ''), (9004, '2024-05-15', 955, 300, 0, "
         "''), (9005, '2024-06-16', 956, 150.75, 0, '')");
    Exec("update tbl_LoomsBeamEntry set EmployeeCodeForWarper = 950, WarperDate = BeamRecdDate, "
         "WarperRate = 2.25, EmployeeCodeForDrawer = 951, DrawerDate = date(BeamRecdDate, "
         "'+1 day'), DrawerRate = 45.5 where BeamNo like 'GB%'");
    Exec("update tbl_ItemMaster set MasterLabourCost = 0.35, MendorLabourCost = 0.125, "
         "FolderLabourCost = 0.075 where Code = 900");
    // The weavers are paid a week after a taka is folded.
    Exec("update tbl_LoomsProductionMan set SalaryDate = date(FoldingDate, '+7 days')");
    // The helpers' attendance: A on two days of three, B every day, half a day on every fourth.
    Exec("with recursive d(n) as (select 0 union all select n + 1 from d where n < 89) insert "
         "into tbl_AttendanceMan (SrNo, AttenDt) select n + 1, date('2024-04-01', '+' || n || ' "
         "days') from d");
    Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt) "
         "select SrNo, 1, 955, 1, 1, 350, 350 from tbl_AttendanceMan where (SrNo - 1) % 3 <> 2 "
         "union all select SrNo, 2, 956, case when (SrNo - 1) % 4 = 0 then 0.5 else 1 end, 1, "
         "412.5, case when (SrNo - 1) % 4 = 0 then 206.25 else 412.5 end from "
         "tbl_AttendanceMan");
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

bool GeneratedMillFixture::TextBefore(const QString& a, const QString& b)
{
    return a.toCaseFolded() < b.toCaseFolded();
}

QString GeneratedMillFixture::PrintedDate(const QString& stored)
{
    const QDate date = QDate::fromString(stored.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd-MMM-yy")) : QString();
}
